#pragma once
// Cards by name for the Euchre tests: "JC", "10H", "AS".
#include <cstring>
#include <initializer_list>
#include <string>

#include "games/euchre/EuchreRules.h"

namespace euchre_test {

inline uint8_t Code(const char* name) {
    std::string n = name;
    char s = n.back();
    std::string r = n.substr(0, n.size() - 1);
    int rank = r == "J" ? 11 : r == "Q" ? 12 : r == "K" ? 13 : r == "A" ? 14 : std::stoi(r);
    int suit = s == 'S' ? 0 : s == 'C' ? 1 : s == 'D' ? 2 : 3;
    return euchre::CardCode(rank, suit);
}

inline uint8_t Card(const euchre::EuchreState& s, const char* name) { return s.FindCard(Code(name)); }

inline std::string Name(const euchre::EuchreState& s, uint8_t card) {
    char out[4];
    euchre::CardName(s.Code(card), out);
    return out;
}

// The seat's hand replaced by the cards named, added as dealt.
inline void Give(euchre::EuchreState& s, int seat, std::initializer_list<const char*> cards) {
    s.seats[seat].count = 0;
    for (const char* c : cards)
        s.AddToHand(seat, Card(s, c), false);
}

inline std::string HandText(const euchre::EuchreState& s, int seat) {
    std::string out;
    for (int i = 0; i < s.seats[seat].count; ++i) {
        if (!out.empty())
            out += " ";
        out += Name(s, s.seats[seat].hand[i]);
    }
    return out;
}

// Trump made by seat maker (bowers known, trick size by alone).
inline void MakeTrump(euchre::EuchreState& s, int trump, int maker, bool alone = false) {
    s.trick.trump = trump;
    s.maker = maker;
    s.alone = alone ? 1 : 0;
    s.trick.size = alone ? 3 : 4;
    s.SetBowers();
}

}  // namespace euchre_test
