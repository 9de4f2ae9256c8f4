/*
 * Plays a deal card by card as a small state machine: the hands are set, Start fixes the leader
 * and trump, PlayCard and TakeBackCard step forward and back, and the fourth card of trick 13 ends
 * the play. The player to play is not stored but worked out from the trick's leader, who won the
 * trick before, and the place in the trick. Played cards are read back from the hands by trick
 * number, so hands and state have to move together.
 */
#include "games/bridge/BridgePlay.h"

void BridgePlay::Reset() {
    SetState(kDealt, PlaceInTrick(), TrickNumber());
    for (auto& h : hands_)
        h.Clear();
}

void BridgePlay::SetHand(BridgeSeat seat, const BridgeHand& hand) {
    hands_[Slot(seat)] = hand;
    SetState(kDealt, PlaceInTrick(), TrickNumber());
}

void BridgePlay::SetTwoHands(BridgeSeat seatA, const BridgeHiddenHand& a, BridgeSeat seatB, const BridgeHiddenHand& b) {
    hands_[Slot(seatA)] = static_cast<const BridgeHand&>(a);
    hands_[Slot(seatB)] = static_cast<const BridgeHand&>(b);
}

void BridgePlay::Start(BridgeSeat openingLeader, BridgeStrain trump) {
    const uint32_t trumpCode = uint32_t(trump.Number() - 1);
    // Assigning the whole word also clears the trick winners of an earlier play.
    tricks_ = uint32_t(openingLeader.Code()) | trumpCode << 29;
    SetState(kReady, 0, 1);
}

bool BridgePlay::IsDealt() const {
    // Hands shrink once play begins, so the count of 13 is tested in the dealt phase alone; a
    // finished play gives false.
    if (IsStarted())
        return true;
    if (Phase() != kDealt)
        return false;
    for (const auto& h : hands_)
        if (h.HeldCount() != 13)
            return false;
    return true;
}

BridgeStrain BridgePlay::Trump() const {
    switch (tricks_ & 0xE0000000u) {
    case 0x00000000u: return BridgeStrain::Clubs;
    case 0x20000000u: return BridgeStrain::Diamonds;
    case 0x40000000u: return BridgeStrain::Hearts;
    case 0x60000000u: return BridgeStrain::Spades;
    default: return BridgeStrain::NoTrump;
    }
}

BridgeSeat BridgePlay::Leader(int n) const { return n <= 1 ? OpeningLeader() : TrickWinner(n - 1); }

BridgeSeat BridgePlay::PlayerToPlay() const {
    const BridgeSeat leader = Leader(TrickNumber());
    switch (PlaceInTrick()) {
    case 0: return leader;
    case 1: return leader.Next();
    case 2: return leader.Partner();
    default: return leader.Previous();
    }
}

int BridgePlay::TricksTaken(BridgeSeat seat) const {
    // The current trick is still open, and its winner bits may be left over from a trick taken
    // back, so the count stops one short of it.
    const int n = IsOver() ? 13 : TrickNumber() - 1;
    int taken = 0;
    for (int k = 1; k <= n; ++k)
        if (TrickWinner(k) == seat)
            ++taken;
    return taken;
}

bool BridgePlay::IsLegal(BridgeCard card) const {
    if (PlaceInTrick() == 0)
        return true;
    const BridgeSuit led = CardPlayed(TrickNumber(), Leader(TrickNumber())).Suit();
    return card.Suit() == led || HandOf(PlayerToPlay()).HeldInSuit(led) == 0;
}

void BridgePlay::PlayCard(BridgeCard card) {
    const int trick = TrickNumber();
    const int place = PlaceInTrick();
    // This has to come before SetState, because PlayerToPlay reads the place that SetState
    // changes.
    HandOf(PlayerToPlay()).PlayCard(card);
    if (place < 3) {
        SetState(kPlaying, place + 1, trick);
        return;
    }
    // The fourth card: the highest trump, else the highest card of the suit led.
    const BridgeSeat order[4] = {BridgeSeat::Seat4, BridgeSeat::Seat3, BridgeSeat::Seat2, BridgeSeat::Seat1};
    // Finds the highest card of one suit in the trick. Starting from the two with >= lets a lone
    // two win, and winner stays untouched when no card matches, so a trick without trumps falls
    // through to the suit led.
    auto best = [&](BridgeSuit suit, BridgeSeat* winner) {
        bool found = false;
        BridgeRank top = BridgeRank::Two;
        for (const BridgeSeat s : order) {
            const BridgeCard c = CardPlayed(trick, s);
            if (c.Suit() == suit && c.Rank() >= top) {
                top = c.Rank();
                *winner = s;
                found = true;
            }
        }
        return found;
    };
    BridgeSeat winner = Leader(trick);
    const BridgeStrain trump = Trump();
    if (trump == BridgeStrain::NoTrump || !best(trump.Suit(), &winner))
        best(CardPlayed(trick, Leader(trick)).Suit(), &winner);
    const int shift = 2 * trick;
    // Trick 3 uses bits 6 and 7, trick 13 bits 26 and 27, still below the trump. The pair is
    // cleared first since a trick taken back leaves its old winner there.
    tricks_ = (tricks_ & ~(3u << shift)) | uint32_t(winner.Code()) << shift;
    if (trick >= 13)
        SetState(kOver, 0, 13);
    else
        SetState(kPlaying, 0, trick + 1);
}

void BridgePlay::TakeBackCard() {
    const int trick = TrickNumber();
    const int place = PlaceInTrick();
    switch (Phase()) {
    case kOver:
        SetState(kPlaying, 3, 13);
        HandOf(Leader(13).Previous()).UnplayLast();
        return;
    case kPlaying:
        break;
    default:
        return;
    }
    if (place == 0) {
        if (trick <= 1)
            return;
        // With nothing played to the current trick, the last card is the fourth of the trick
        // before, and that came from the seat before its leader.
        HandOf(Leader(trick - 1).Previous()).UnplayLast();
        SetState(kPlaying, 3, trick - 1);
        return;
    }
    const BridgeSeat leader = Leader(trick);
    if (place == 1) {
        HandOf(leader).UnplayLast();
        // Taking back the opening lead restores the ready phase that Start sets.
        SetState(trick == 1 ? kReady : kPlaying, 0, trick);
    } else {
        HandOf(place == 2 ? leader.Next() : leader.Partner()).UnplayLast();
        SetState(kPlaying, place - 1, trick);
    }
}

BridgeHand BridgePlay::SortedHandOf(BridgeSeat seat) const {
    BridgeHand hand = HandOf(seat);
    hand.SortForDisplay();
    return hand;
}

bool BridgePlay::operator==(const BridgePlay& other) const {
    if (Phase() != other.Phase())
        return false;
    if (Phase() == kDealt)
        return true;
    if (Trump() != other.Trump() || OpeningLeader() != other.OpeningLeader())
        return false;
    // Ready is fixed at trick 1 and over at trick 13, both at place 0, so trick and place need
    // comparing only while playing. Trick winners are left out, as their bits can be stale after a
    // take-back.
    if (Phase() == kPlaying && (TrickNumber() != other.TrickNumber() || PlaceInTrick() != other.PlaceInTrick()))
        return false;
    for (int i = 0; i < 4; ++i)
        if (hands_[i] != other.hands_[i])
            return false;
    return true;
}
