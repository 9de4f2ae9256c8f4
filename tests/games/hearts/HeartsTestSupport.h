#pragma once
// Cards by name ("QS", "10H"), hands set directly, and a state in the
// middle of a hand for the rules, computer-player and record tests.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "games/hearts/HeartsState.h"

namespace hearts_test {

using namespace hearts;

inline uint8_t C(const std::string& name) {
    std::string rank = name.substr(0, name.size() - 1);
    char suitLetter = name.back();
    int suit = suitLetter == 'D' ? DIAMONDS : suitLetter == 'C' ? CLUBS : suitLetter == 'H' ? HEARTS : SPADES;
    int r = rank == "J" ? JACK : rank == "Q" ? QUEEN : rank == "K" ? KING : rank == "A" ? ACE : std::stoi(rank);
    return CardCode(r, suit);
}

inline std::string Name(uint8_t code) {
    char t[4];
    CardText(code, t);
    return t;
}

inline void SetHand(HeartsState& s, int seat, std::initializer_list<const char*> cards) {
    HeartsSeat& h = s.seats[seat];
    std::memset(h.hand, 0, sizeof h.hand);
    h.count = 0;
    for (const char* c : cards)
        h.InsertSorted(C(c));
}

inline void SetPile(HeartsState& s, std::initializer_list<const char*> cards) {
    s.pileCount = 0;
    for (const char* c : cards)
        s.pile[s.pileCount++] = C(c);
}

// A state in play: every seat passed and typed (seat 0 a person), trick
// number and leader as given, the deck dealt.
inline HeartsState InPlay(int trick, int leader) {
    HeartsState s;
    s.StartGame(HeartsOptions());
    s.deckTop = -1;
    s.trickNumber = static_cast<int16_t>(trick);
    s.leader = static_cast<int16_t>(leader);
    s.dealer = 0;
    for (int i = 0; i < kSeats; ++i) {
        s.seats[i].type = static_cast<int16_t>(i == 0 ? 0 : 3);
        s.seats[i].passed = 1;
    }
    return s;
}

// One of the 32 combinations of the five rules options, by its bits:
// queen breaks, hearts first, passing alternates, always left, two leads.
inline HeartsOptions OptionsOf(int combination) {
    HeartsOptions o;
    o.queenBreaks = combination & 1;
    o.heartsFirst = (combination >> 1) & 1;
    o.passAlternates = (combination >> 2) & 1;
    o.passLeft = (combination >> 3) & 1;
    o.twoLeads = (combination >> 4) & 1;
    return o;
}

// Plays cards to the trick in turn from the leader (the cards must be held).
inline void PlayAlong(HeartsState& s, std::initializer_list<const char*> cards) {
    for (const char* c : cards) {
        s.UpdateActingSeat();
        ASSERT_TRUE(s.PlayToTrick(C(c))) << c;
    }
    s.UpdateActingSeat();
}

}  // namespace hearts_test
