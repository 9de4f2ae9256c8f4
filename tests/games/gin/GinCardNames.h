#pragma once
// Cards of the tests written by name: "10S", "AH", "JD"... and hands as
// lists of names.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "games/gin/GinMelds.h"

inline uint8_t C(const std::string& name) {
    std::string s = name;
    char suit = s.back();
    s.pop_back();
    int rank = s == "A" ? 1 : s == "J" ? 11 : s == "Q" ? 12 : s == "K" ? 13 : std::stoi(s);
    int su = suit == 'S' ? gin::SPADES : suit == 'C' ? gin::CLUBS : suit == 'D' ? gin::DIAMONDS : gin::HEARTS;
    return gin::CardCode(rank, su);
}

inline std::vector<uint8_t> Cards(const std::string& names) {
    std::istringstream in(names);
    std::vector<uint8_t> out;
    std::string name;
    while (in >> name)
        out.push_back(C(name));
    return out;
}

// A hand of those cards in rank-then-suit order.
inline gin::MeldHand HandOf(const std::string& names) {
    gin::MeldHand h;
    for (uint8_t c : Cards(names))
        h.Add(c, false);
    return h;
}

inline const gin::MeldCard& CardIn(const gin::MeldHand& h, const std::string& name) {
    static gin::MeldCard none;
    int i = h.IndexOf(C(name));
    return i >= 0 ? h.At(i) : none;
}
