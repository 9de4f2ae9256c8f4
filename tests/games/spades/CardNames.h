#pragma once
// Cards of the tests written by name: "10S", "AH", "2D"...
#include <cstdint>
#include <string>

#include "games/spades/SpadesCodes.h"

inline uint8_t C(const std::string& name) {
    using namespace spades;
    std::string s = name;
    char suit = s.back();
    s.pop_back();
    int rank = s == "J" ? 11 : s == "Q" ? 12 : s == "K" ? 13 : s == "A" ? 14 : std::stoi(s);
    int su = suit == 'D' ? DIAMONDS : suit == 'C' ? CLUBS : suit == 'H' ? HEARTS : SPADES;
    return CardCode(rank, su);
}
