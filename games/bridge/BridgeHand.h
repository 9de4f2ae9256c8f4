#pragma once
// A seat's thirteen cards during a deal, its shape, and the hidden hand the
// computer player deals again at random when it samples layouts.
#include <cstdint>

#include "games/bridge/BridgeCards.h"

class BridgeHandShape;

// Thirteen card slots: the played cards first, in the order played, then the
// held cards. played + held never passes 13; the callers that add cards see
// to that (AddCard refuses a fourteenth).
class BridgeHand {
public:
    BridgeHand() = default;

    // No cards (the slots keep their bytes).
    void Clear() { played_ = 0; held_ = 0; }
    // The card becomes the last held card.
    void AddCard(BridgeCard card);
    // Moves a held card to the end of the played cards; the first held card
    // takes the played card's old slot. A card not held changes nothing.
    void PlayCard(BridgeCard card);
    // The last played card becomes the first held card.
    void UnplayLast();
    // Every card held again, the formerly played ones first in playing order.
    void TakeBackAll() { held_ = uint8_t(held_ + played_); played_ = 0; }
    // Forgets the held cards; the played ones stay.
    void DropHeld() { held_ = 0; }
    // Sorts the held cards: diamonds, clubs, hearts, spades, each two to ace.
    void SortForDisplay();

    bool HasPlayed(BridgeCard card) const;
    bool HasHeld(BridgeCard card) const;
    bool Contains(BridgeCard card) const { return HasPlayed(card) || HasHeld(card); }
    int PlayedCount() const { return played_; }
    int HeldCount() const { return held_; }
    // Slot i - 1, i from 1 over all cards (for i up to the played count, the
    // card played to trick i); the no-card value outside 1..13.
    BridgeCard Card(int i) const { return i >= 1 && i <= 13 ? cards_[i - 1] : BridgeCard(); }
    // The i-th held card, i from 1; the no-card value past the held cards.
    BridgeCard HeldCard(int i) const { return i >= 1 && i <= held_ ? cards_[played_ + i - 1] : BridgeCard(); }
    BridgeCardSet PlayedCards() const;
    BridgeCardSet HeldCards() const;
    BridgeHolding HeldHolding(BridgeSuit suit) const;
    int HeldInSuit(BridgeSuit suit) const;
    // Cards of the suit, played or held, of rank ten or higher.
    int HonoursInSuit(BridgeSuit suit) const;
    // Cards of the rank, played or held.
    int CountRank(BridgeRank rank) const;
    // The shape of all cards, played and held.
    BridgeHandShape Shape() const;

    // The same played and held counts, and the same cards in each part (the
    // order within a part does not matter).
    bool operator==(const BridgeHand& other) const;
    bool operator!=(const BridgeHand& other) const { return !(*this == other); }

private:
    int Total() const { return played_ + held_; }

    BridgeCard cards_[13];
    uint8_t played_ = 0;
    uint8_t held_ = 0;
};

// Suit lengths: a sorted word (nibble 0 the longest .. nibble 3 the
// shortest) and a by-suit word (nibble 0 spades, 1 hearts, 2 diamonds, 3
// clubs). New: 0xFFFF in both.
class BridgeHandShape {
public:
    constexpr BridgeHandShape() = default;
    // From a by-suit word; the sorted word follows from it.
    static BridgeHandShape OfSuitLengths(uint16_t bySuit);

    constexpr uint16_t SortedWord() const { return sorted_; }
    constexpr uint16_t BySuitWord() const { return bySuit_; }
    constexpr int Longest() const { return sorted_ & 15; }
    constexpr int SecondLongest() const { return sorted_ >> 4 & 15; }
    constexpr int ThirdLongest() const { return sorted_ >> 8 & 15; }
    constexpr int Shortest() const { return sorted_ >> 12 & 15; }
    // Spades nibble 0, hearts 1, diamonds 2, anything else clubs (3).
    constexpr int SuitLength(BridgeSuit suit) const {
        const int n = suit == BridgeSuit::Spades ? 0 : suit == BridgeSuit::Hearts ? 1 : suit == BridgeSuit::Diamonds ? 2 : 3;
        return bySuit_ >> (4 * n) & 15;
    }
    // 4-3-3-3, 4-4-3-2 and 5-3-3-2.
    constexpr bool IsBalanced() const { return Longest() < 6 && Shortest() > 1 && ThirdLongest() > 2; }

private:
    uint16_t sorted_ = 0xFFFF;
    uint16_t bySuit_ = 0xFFFF;
};

// A hand whose cards are only guessed, with the suits the seat has shown to
// be void in (clubs 1, diamonds 2, hearts 4, spades 8).
class BridgeHiddenHand : public BridgeHand {
public:
    BridgeHiddenHand() = default;
    // A copy of the hand with no void flags.
    explicit BridgeHiddenHand(const BridgeHand& hand) : BridgeHand(hand) {}

    // A suit value other than clubs, diamonds and hearts is taken as spades.
    void SetVoid(BridgeSuit suit, bool on);
    bool IsVoid(BridgeSuit suit) const { return (voids_ & VoidBit(suit)) != 0; }
    uint8_t VoidFlags() const { return voids_; }
    // Pools the held cards of both hands and deals them back at random with
    // DealRandom: a suit one hand is void in goes whole to the other, every
    // other card by an even (this hand) or odd (the other) draw, a hand that
    // has 13 cards getting no more. The void flags must agree with a real
    // layout.
    void Redeal(BridgeHiddenHand& other);

private:
    static constexpr uint8_t VoidBit(BridgeSuit s) {
        return s == BridgeSuit::Clubs ? 1 : s == BridgeSuit::Diamonds ? 2 : s == BridgeSuit::Hearts ? 4 : 8;
    }
    uint8_t voids_ = 0;
};
