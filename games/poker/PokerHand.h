#pragma once
// A small set of card values to judge: the value of a five card draw hand
// (ace high, and low only in ace-to-five), the strength class of the made
// hand, the drawing hand it is, and which cards to throw away at the draw.
#include <cstdint>

#include "games/poker/HandValue.h"
#include "games/poker/PokerCards.h"

// 0..28 made hands (no pair by high card, pairs by rank, two pair, three of
// a kind, straight ... straight flush); 29..31 drawing hands; -1 none.
using HandClass = int16_t;

// How the seat draws to its class.
namespace draw_plan {
constexpr int16_t Normal = -1;
constexpr int16_t StandPat = 0;
constexpr int16_t DrawOne = 1;
constexpr int16_t DrawTwo = 2;
}  // namespace draw_plan
using DrawPlan = int16_t;

class PokerHand {
public:
    static constexpr int kInline = 7;

    PokerHand() = default;
    PokerHand(const PokerHand& other);
    PokerHand& operator=(const PokerHand& other);
    ~PokerHand();

    // Appends a copy; storage grows by seven cards at a time.
    PokerCard Add(PokerCard card) {
        if (!heap_ && count_ < kInline) {
            capacity_ = kInline;
            inline_[count_++] = card.GetCode();
            return card;
        }
        return AddToHeap(card);
    }
    void AddCode(uint8_t code) { Add(PokerCard::FromCode(code)); }
    bool Contains(PokerCard card) const;
    int16_t LongestSuit() const;
    HandValue Evaluate() const;

    int Count() const { return count_; }
    PokerCard At(int i) const { return i >= 0 && i < count_ ? PokerCard::FromCode(Cards()[i]) : PokerCard(); }
    // Room for this many cards (0 before the first).
    int Capacity() const { return capacity_; }

    // ---- analysis of five cards ----
    HandClass GetHandClass() const;
    HandClass GetDrawClass() const;
    // marks[i] 1: throw the card at position i away; at most three are marked.
    void ChooseDiscards(HandClass handClass, int32_t marks[5], DrawPlan plan) const;

private:
    PokerCard AddToHeap(PokerCard card);
    // The cards' code bytes.
    const uint8_t* Cards() const { return heap_ ? heap_ : inline_; }
    uint8_t* Cards() { return heap_ ? heap_ : inline_; }

    uint8_t inline_[kInline];
    uint8_t* heap_ = nullptr;
    int16_t capacity_ = 0;
    int16_t count_ = 0;
};
