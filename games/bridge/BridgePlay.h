#pragma once
// The card play of one deal: the four hands, the trump, the opening leader,
// the current trick and place in it and the winner of every trick. It knows
// whose turn it is, what follows suit and who won, and takes cards back one
// at a time. The computer player copies it to play out sampled layouts.
//
//   state   bits 0-1 phase (1 dealt, 2 ready, 3 playing, 0 over), bits 2-3
//           the place in the trick (cards already played to it), bits 4-7
//           the trick number 1..13
//   tricks  bits 0-1 the opening leader, bits 2k and 2k+1 the winner of
//           trick k (seat codes), bits 29-31 the trump (0 clubs, 1 diamonds,
//           2 hearts, 3 spades, 4 no trump; other codes read as no trump)
//   hands   seats 4, 3, 2 and 1, in that order
#include <cstdint>

#include "games/bridge/BridgeAuction.h"
#include "games/bridge/BridgeHand.h"

class BridgePlay {
public:
    enum Phase : int { kOver = 0, kDealt = 1, kReady = 2, kPlaying = 3 };

    BridgePlay() = default;

    // Phase 1 (dealt); the four hands emptied.
    void Reset();
    // Copies the hand into the seat's slot; phase 1.
    void SetHand(BridgeSeat seat, const BridgeHand& hand);
    // Copies the hand part of two hidden hands; the phase is unchanged.
    void SetTwoHands(BridgeSeat seatA, const BridgeHiddenHand& a, BridgeSeat seatB, const BridgeHiddenHand& b);
    // Phase 2 (ready): trick 1, place 0, with the leader and the trump.
    void Start(BridgeSeat openingLeader, BridgeStrain trump);
    // Plays the card for the player to play (no legality test) and, on the
    // fourth card, settles the trick: the highest trump, else the highest
    // card of the suit led.
    void PlayCard(BridgeCard card);
    // Takes back the last card played; nothing before the first card.
    void TakeBackCard();

    int Phase() const { return state_ & 3; }
    bool IsOver() const { return Phase() == kOver; }
    bool IsStarted() const { return Phase() == kReady || Phase() == kPlaying; }
    // Started, or dealt with all four hands holding 13 cards.
    bool IsDealt() const;
    // The follow-suit test for the player to play: a card of another suit
    // than the one led only with none of that suit held. The card's presence
    // in the hand is not tested.
    bool IsLegal(BridgeCard card) const;
    int TrickNumber() const { return state_ >> 4 & 15; }
    int PlaceInTrick() const { return state_ >> 2 & 3; }
    // The opening leader for trick 1, else the winner of trick n - 1.
    BridgeSeat Leader(int n) const;
    BridgeSeat TrickWinner(int k) const { return BridgeSeat::FromCode(int(tricks_ >> (2 * (k & 15)) & 3)); }
    BridgeSeat PlayerToPlay() const;
    // Completed tricks the seat has won (all 13 once the play is over).
    int TricksTaken(BridgeSeat seat) const;
    // The card the seat played to trick n.
    BridgeCard CardPlayed(int n, BridgeSeat seat) const { return HandOf(seat).Card(n); }
    // Seats 4, 3, 2; any other value gives seat 1's hand.
    const BridgeHand& HandOf(BridgeSeat seat) const { return hands_[Slot(seat)]; }
    BridgeHand& HandOf(BridgeSeat seat) { return hands_[Slot(seat)]; }
    BridgeHand SortedHandOf(BridgeSeat seat) const;
    BridgeStrain Trump() const;
    uint8_t StateByte() const { return state_; }
    uint32_t TricksWord() const { return tricks_; }

    // Different phases differ; two dealt records are equal; otherwise the
    // trump and the opening leader agree (while playing also the trick and
    // place) and so do the four hands.
    bool operator==(const BridgePlay& other) const;
    bool operator!=(const BridgePlay& other) const { return !(*this == other); }

private:
    static constexpr int Slot(BridgeSeat seat) { return seat.IsSeat() ? seat.Code() : 3; }
    void SetState(int phase, int place, int trick) { state_ = uint8_t((phase & 3) | (place & 3) << 2 | (trick & 15) << 4); }
    BridgeSeat OpeningLeader() const { return BridgeSeat::FromCode(int(tricks_ & 3)); }

    uint8_t state_ = kDealt;
    uint32_t tricks_ = 0;
    BridgeHand hands_[4];
};
