/*
 * Builds, checks and shuffles the deck as card bytes and turns single cards into text and back.
 * CardText and ParseCard share the two letter tables, so a change to either table alters both
 * directions.
 */
#include "games/cribbage/CribbageCards.h"

#include <cstdio>
#include <cstring>

#include "platform/Random.h"
#include "table/Deck.h"

namespace crib {

namespace {
// The leading '?' puts each letter at the index of its rank, A at 1 and K at 13.
const char kRankLetters[] = "?A23456789TJQK";
const char kSuitLetters[] = "SCDH";
}  // namespace

void BuiltDeck(uint8_t deck[kDeckSize]) {
    int i = kDeckSize;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            deck[--i] = CardCode(rank, suit);
}

bool IsPermutation(const uint8_t deck[kDeckSize]) {
    bool seen[64] = {};
    for (int i = 0; i < kDeckSize; ++i) {
        uint8_t c = deck[i];
        if (!IsCard(c))
            return false;
        // The check above limits k to 3 * 16 + 13 = 61, inside the table. Fifty-two different
        // valid codes are then the whole deck.
        int k = CardSuit(c) * 16 + CardRank(c);
        if (seen[k])
            return false;
        seen[k] = true;
    }
    return true;
}

void ShuffleCodes(uint8_t deck[kDeckSize], Random& random) { ShuffleFivePasses(deck, kDeckSize, random); }

void CardText(uint8_t code, char* out) {
    if (!IsCard(code)) {
        std::strcpy(out, "??");
        return;
    }
    int rank = CardRank(code);
    if (rank == 10)
        std::snprintf(out, 4, "10%c", kSuitLetters[CardSuit(code)]);
    else
        std::snprintf(out, 4, "%c%c", kRankLetters[rank], kSuitLetters[CardSuit(code)]);
}

uint8_t ParseCard(const char* text) {
    if (!text)
        return kNone;
    size_t n = std::strlen(text);
    if (n < 2 || n > 3)
        return kNone;
    const char* suit = std::strchr(kSuitLetters, text[n - 1]);
    if (!suit || !*suit)
        return kNone;
    int rank = 0;
    if (n == 3) {
        if (text[0] != '1' || text[1] != '0')
            return kNone;
        rank = 10;
    } else {
        // Searching after the '?' rejects it as a rank. T is found at 10, so "TH" gives the same
        // card as "10H".
        const char* r = std::strchr(kRankLetters + 1, text[0]);
        if (!r || !*r)
            return kNone;
        rank = static_cast<int>(r - kRankLetters);
    }
    return CardCode(rank, static_cast<int>(suit - kSuitLetters));
}

}  // namespace crib
