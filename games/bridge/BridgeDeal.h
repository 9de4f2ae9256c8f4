#pragma once
// Deals made from a 32-bit seed. Saved deals and the network game's deal
// move carry only the seed and every table makes the same four hands from
// it, so the generator (DealRandom.h) is part of the file and wire formats.
#include <cstdint>

#include "games/bridge/BridgeAuction.h"
#include "games/bridge/BridgeHand.h"
#include "games/bridge/DealRandom.h"

// Seeds DealRandom with the calendar time in seconds and returns the seed.
uint32_t SeedDealFromClock();
inline void SeedDeal(uint32_t seed) { DealRandom::Seed(seed); }

// Who holds each card: four words, spades, hearts, diamonds, clubs; bits 2r
// and 2r+1 (r 0 the two .. 12 the ace) hold the seat code of the holder, and
// bits 26-31 are 0. A new code holds 0x80000000 in each word: no deal yet.
class BridgeDealCode {
public:
    BridgeDealCode() = default;

    static constexpr uint32_t kNoDeal = 0x80000000u;

    // Shuffles with DealRandom and deals 13 cards to each seat (positions
    // 0-12 seat 4, 13-25 seat 3, 26-38 seat 2, 39-51 seat 1).
    void Deal();
    // The deal of a seed: SeedDeal(seed) then Deal().
    static BridgeDealCode OfSeed(uint32_t seed);

    bool IsDealt() const;
    uint32_t Word(int suitIndex) const { return words_[suitIndex & 3]; }
    void SetWord(int suitIndex, uint32_t word) { words_[suitIndex & 3] = word; }
    // The holder of a card (the card's own suit and rank, with their
    // fall-backs).
    BridgeSeat HolderOf(BridgeCard card) const;
    // The seat's 13 cards, spades two to ace, then hearts, diamonds, clubs,
    // all held. Only of a dealt code.
    BridgeHand HandOf(BridgeSeat seat) const;
    // HandOf, sorted for display.
    BridgeHand SortedHandOf(BridgeSeat seat) const;

    bool operator==(const BridgeDealCode& o) const;
    bool operator!=(const BridgeDealCode& o) const { return !(*this == o); }

private:
    uint32_t words_[4] = {kNoDeal, kNoDeal, kNoDeal, kNoDeal};
};

// The card numbered 0..51 in a deal: suit index c / 13 (0 spades .. 3
// clubs), rank index c % 13 (0 the two .. 12 the ace).
constexpr BridgeCard BridgeCardOfNumber(int c) {
    return BridgeCard(BridgeRank(uint8_t(c % 13 + 1)), BridgeSuit(uint8_t((4 - c / 13) << 4)));
}
