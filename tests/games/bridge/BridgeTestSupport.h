#pragma once
// Cards and hands written as text: "AS", "10H", "2C"; a hand as
// "S A 8 4, H 5 4, D 10 7 4, C A K Q 7 5".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/bridge/BridgeAuction.h"
#include "games/bridge/BridgeCards.h"
#include "games/bridge/BridgeHand.h"

namespace bridge_test {

inline BridgeSuit SuitOf(char c) {
    switch (c) {
    case 'C': return BridgeSuit::Clubs;
    case 'D': return BridgeSuit::Diamonds;
    case 'H': return BridgeSuit::Hearts;
    default: return BridgeSuit::Spades;
    }
}

// "A", "K", "Q", "J", "10" or "T", "9" .. "2".
inline BridgeRank RankOf(const std::string& r) {
    if (r == "A") return BridgeRank::Ace;
    if (r == "K") return BridgeRank::King;
    if (r == "Q") return BridgeRank::Queen;
    if (r == "J") return BridgeRank::Jack;
    if (r == "10" || r == "T") return BridgeRank::Ten;
    return BridgeRank(uint8_t(std::stoi(r) - 1));
}

inline BridgeCard Card(const std::string& text) {
    return BridgeCard(RankOf(text.substr(0, text.size() - 1)), SuitOf(text.back()));
}

// The cards of a hand description, in the order written.
inline BridgeHand HandOfText(const std::string& text) {
    BridgeHand hand;
    BridgeSuit suit = BridgeSuit::Spades;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != ',')
            ++j;
        const std::string word = text.substr(i, j - i);
        if (word == "S" || word == "H" || word == "D" || word == "C")
            suit = SuitOf(word[0]);
        else
            hand.AddCard(BridgeCard(RankOf(word), suit));
        i = j;
    }
    return hand;
}

inline BridgeCall Bid(int level, BridgeStrain strain) {
    return BridgeCall(BridgeBid(BridgeLevel(uint8_t(level << 4)), strain));
}

// "1S", "2NT", "P", "X", "XX".
inline BridgeCall CallOfText(const std::string& t) {
    if (t == "P") return BridgeCall(BridgeCallKind::Pass);
    if (t == "X") return BridgeCall(BridgeCallKind::Double);
    if (t == "XX") return BridgeCall(BridgeCallKind::Redouble);
    const int level = t[0] - '0';
    const std::string s = t.substr(1);
    const BridgeStrain strain = s == "C" ? BridgeStrain::Clubs : s == "D" ? BridgeStrain::Diamonds
                              : s == "H" ? BridgeStrain::Hearts : s == "S" ? BridgeStrain::Spades : BridgeStrain::NoTrump;
    return Bid(level, strain);
}

// Starts the auction and makes the calls of a text like "1S P 2H P".
inline void MakeCalls(BridgeAuction& a, BridgeSeat dealer, const std::string& calls) {
    a.Start(dealer);
    size_t i = 0;
    while (i < calls.size()) {
        size_t j = calls.find(' ', i);
        if (j == std::string::npos)
            j = calls.size();
        if (j > i)
            a.AddCall(CallOfText(calls.substr(i, j - i)));
        i = j + 1;
    }
}

}  // namespace bridge_test
