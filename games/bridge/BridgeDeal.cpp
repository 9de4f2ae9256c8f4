/*
 * Turns a seed into four hands and reads them back. Seeding fixes the generator's sequence, Deal()
 * shuffles card numbers with it and packs each holder's seat code into two bits, and the hand
 * readers unpack those bits. The number and order of random draws decide the deal, so changing
 * either gives other hands for the same seed.
 */
#include "games/bridge/BridgeDeal.h"

#include "os/Os.h"

uint32_t SeedDealFromClock() {
    const uint32_t seed = uint32_t(os::CalendarTime());
    SeedDeal(seed);
    return seed;
}

void BridgeDealCode::Deal() {
    // The seat codes are ORed in below, so the no-deal marker must be cleared first.
    for (auto& w : words_)
        w = 0;
    int deck[52];
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    for (int n = 52; n >= 2; --n) {
        // m becomes the smallest power of two not below n. For n = 52 it is 64, and draws of 52 to
        // 63 are repeated instead of folded back, which would favour some positions.
        int m = 2;
        while (m < n)
            m *= 2;
        int r;
        do {
            r = DealRandom::Next() % m;
        } while (r >= n);
        const int t = deck[n - 1];
        deck[n - 1] = deck[r];
        deck[r] = t;
    }
    for (int i = 0; i < 52; ++i) {
        const int c = deck[i];
        // Card 14 is the three of hearts: word 1, bits 2 and 3. At position 30 its holder gets
        // code 30 / 13 = 2.
        words_[c / 13] |= uint32_t(i / 13) << (2 * (c % 13));
    }
}

BridgeDealCode BridgeDealCode::OfSeed(uint32_t seed) {
    BridgeDealCode code;
    SeedDeal(seed);
    code.Deal();
    return code;
}

bool BridgeDealCode::IsDealt() const {
    int counts[4] = {0, 0, 0, 0};
    for (const uint32_t w : words_) {
        // A new code fails here, since its marker is bit 31.
        if (w >> 26)
            return false;
        for (int r = 0; r < 13; ++r)
            ++counts[w >> (2 * r) & 3];
    }
    return counts[0] == 13 && counts[1] == 13 && counts[2] == 13 && counts[3] == 13;
}

BridgeSeat BridgeDealCode::HolderOf(BridgeCard card) const {
    // Spades (0x40) give word 0 and clubs (0x10) word 3.
    const int suitIndex = 4 - (card.Suit().Value() >> 4);
    const int rankIndex = card.Rank().Value() - 1;
    return BridgeSeat::FromCode(int(words_[suitIndex] >> (2 * rankIndex) & 3));
}

BridgeHand BridgeDealCode::HandOf(BridgeSeat seat) const {
    BridgeHand hand;
    const uint32_t code = uint32_t(seat.Code());
    for (int c = 0; c < 52; ++c)
        if ((words_[c / 13] >> (2 * (c % 13)) & 3) == code)
            hand.AddCard(BridgeCardOfNumber(c));
    return hand;
}

BridgeHand BridgeDealCode::SortedHandOf(BridgeSeat seat) const {
    BridgeHand hand = HandOf(seat);
    hand.SortForDisplay();
    return hand;
}

bool BridgeDealCode::operator==(const BridgeDealCode& o) const {
    for (int i = 0; i < 4; ++i)
        if (words_[i] != o.words_[i])
            return false;
    return true;
}
