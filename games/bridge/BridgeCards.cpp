/*
 * Carries out the longer operations on ranks, holdings and card sets, and gives the letters of
 * ranks and suits. A card set works holding by holding, so union, removal and counting come down
 * to bit operations on four 16-bit words.
 */
#include "games/bridge/BridgeCards.h"

#include <bit>

// With the ace in the holding, the queen goes from order 3 to 2. The loop starts one above the
// rank, so the rank itself is not counted.
int BridgeRank::OrderSkipping(BridgeHolding holding) const {
    int above = 0;
    for (uint8_t r = uint8_t(value_ + 1); r <= 13; ++r)
        if (holding.Has(BridgeRank(r)))
            ++above;
    return Order() - above;
}

// A raw value can set bits 13 to 15, which stand for no rank; the mask keeps them out of the
// count.
int BridgeHolding::Count() const { return std::popcount(unsigned(bits_ & 0x1FFF)); }

// An empty holding answers like one that holds just the two, so test IsEmpty() where the
// difference matters.
BridgeRank BridgeHolding::Highest() const {
    for (int r = 13; r >= 1; --r)
        if (bits_ & (1u << (r - 1)))
            return BridgeRank(uint8_t(r));
    return BridgeRank::Two;
}

BridgeRank BridgeHolding::Lowest() const {
    for (int r = 1; r <= 13; ++r)
        if (bits_ & (1u << (r - 1)))
            return BridgeRank(uint8_t(r));
    return BridgeRank::Ace;
}

BridgeCardSet& BridgeCardSet::operator|=(const BridgeCardSet& o) {
    for (int i = 0; i < 4; ++i)
        holdings_[i] |= o.holdings_[i];
    return *this;
}

BridgeCardSet& BridgeCardSet::operator-=(const BridgeCardSet& o) {
    for (int i = 0; i < 4; ++i)
        holdings_[i] -= o.holdings_[i];
    return *this;
}

bool BridgeCardSet::operator==(const BridgeCardSet& o) const {
    for (int i = 0; i < 4; ++i)
        if (holdings_[i] != o.holdings_[i])
            return false;
    return true;
}

void BridgeCardSet::Clear() {
    for (auto& h : holdings_)
        h.Clear();
}

void BridgeCardSet::Fill() {
    for (auto& h : holdings_)
        h.Fill();
}

void BridgeCardSet::Add(BridgeCard card) { holdings_[Index(card.Suit())].Add(card.Rank()); }

int BridgeCardSet::Count() const {
    int n = 0;
    for (const auto& h : holdings_)
        n += h.Count();
    return n;
}

char BridgeRankLetter(BridgeRank rank) {
    static const char kLetters[] = "23456789TJQKA";
    return rank.Value() >= 1 && rank.Value() <= 13 ? kLetters[rank.Value() - 1] : '?';
}

char BridgeSuitLetter(BridgeSuit suit) {
    switch (suit.Value()) {
    case 0x10: return 'C';
    case 0x20: return 'D';
    case 0x30: return 'H';
    case 0x40: return 'S';
    default: return '?';
    }
}
