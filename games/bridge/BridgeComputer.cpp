#include "games/bridge/BridgeComputer.h"

#include <new>

namespace {

BridgeComputerMaker g_maker = nullptr;

int HighCardPoints(const BridgeHand& hand) {
    int hcp = 0;
    for (int i = 1; i <= 13; ++i) {
        const BridgeCard c = hand.Card(i);
        if (i > hand.PlayedCount() + hand.HeldCount())
            break;
        const int r = c.Rank().Value();
        hcp += r == 13 ? 4 : r == 12 ? 3 : r == 11 ? 2 : r == 10 ? 1 : 0;
    }
    return hcp;
}

// The lowest legal held card of the seat to play (by rank, then suit).
BridgeCard LowestLegal(const BridgePlay& play) {
    const BridgeHand& hand = play.HandOf(play.PlayerToPlay());
    BridgeCard best;
    for (int i = 1; i <= hand.HeldCount(); ++i) {
        const BridgeCard c = hand.HeldCard(i);
        if (!play.IsLegal(c))
            continue;
        // Equal ranks are settled by the card byte, whose high nibble is the suit, so the two of
        // clubs (0x11) goes before the two of diamonds (0x21).
        if (best.IsNone() || c.Rank() < best.Rank() || (c.Rank() == best.Rank() && c.Value() < best.Value()))
            best = c;
    }
    return best;
}

}  // namespace

void SetBridgeComputerMaker(BridgeComputerMaker maker) { g_maker = maker; }

std::unique_ptr<BridgeComputerPlayer> MakeBridgeComputerPlayer(int skillLevel) {
    std::unique_ptr<BridgeComputerPlayer> player;
    if (g_maker)
        player.reset(g_maker(skillLevel));
    // Covers both no maker and a maker that returned null.
    if (!player)
        player.reset(new (std::nothrow) BridgeStandInPlayer);
    return player;
}

BridgeCall BridgeStandInPlayer::ChooseCall(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber&) {
    const BridgeCall pass(BridgeCallKind::Pass);
    const int hcp = HighCardPoints(hand);
    if (hcp < 13)
        return pass;
    const BridgeSeat me = auction.NextCaller();
    if (auction.Contract().IsNone()) {
        const BridgeHandShape shape = hand.Shape();
        BridgeSuit longest = BridgeSuit::Spades;
        // The strict comparison keeps the earlier suit on a tie: with five spades and five hearts
        // it opens one spade.
        for (const BridgeSuit s : {BridgeSuit::Spades, BridgeSuit::Hearts, BridgeSuit::Diamonds, BridgeSuit::Clubs})
            if (shape.SuitLength(s) > shape.SuitLength(longest))
                longest = s;
        return BridgeCall(BridgeBid(BridgeLevel::One, longest.Strain()));
    }
    // Partner's opening, the only bid so far: raise to game.
    int bids = 0;
    for (int i = 1; i <= auction.Count(); ++i)
        if (auction.Call(i).IsBid())
            ++bids;
    // A single bid made by partner means that the opponents have not bid; a doubled contract is
    // left alone.
    if (bids != 1 || auction.LastBidder() != me.Partner() || auction.Contract().Doubling() != BridgeDoubling::Undoubled)
        return pass;
    const BridgeStrain strain = auction.Contract().Bid().Strain();
    // Four of a major, else three no trump: over one heart (0x13) the raise is 0x43, over one club
    // (0x11) it is 0x35.
    const BridgeBid game = strain == BridgeStrain::Spades || strain == BridgeStrain::Hearts
                               ? BridgeBid(BridgeLevel::Four, strain)
                               : BridgeBid(BridgeLevel::Three, BridgeStrain::NoTrump);
    return auction.IsLegal(BridgeCall(game)) ? BridgeCall(game) : pass;
}

BridgeCard BridgeStandInPlayer::ChooseOpeningLead(const BridgeHand& hand, const BridgeAuction&, const BridgeRubber&) {
    BridgeCard best;
    for (int i = 1; i <= hand.HeldCount(); ++i) {
        const BridgeCard c = hand.HeldCard(i);
        if (best.IsNone() || c.Rank() < best.Rank() || (c.Rank() == best.Rank() && c.Value() < best.Value()))
            best = c;
    }
    return best;
}

BridgeCard BridgeStandInPlayer::ChooseCard(const BridgePlay& play, const BridgeAuction&, const BridgeRubber&) {
    return LowestLegal(play);
}

BridgeCall ChooseCheckedCall(BridgeComputerPlayer& player, const BridgeHand& hand, const BridgeAuction& auction,
                             const BridgeRubber& rubber) {
    const BridgeCall call = player.ChooseCall(hand, auction, rubber);
    const uint8_t v = call.Value();
    // The byte must be a real call before its legality is asked, because BridgeCall::Bid() turns
    // odd bytes into ordinary bids: 0x1A would read as one no trump.
    const bool known = v == 0xB0 || v == 0xC0 || v == 0xD0 || (v >= 0x11 && v <= 0x75 && (v & 0x0F) >= 1 && (v & 0x0F) <= 5);
    return known && auction.IsLegal(call) ? call : BridgeCall(BridgeCallKind::Pass);
}

BridgeCard ChooseCheckedLead(BridgeComputerPlayer& player, const BridgeHand& hand, const BridgeAuction& auction,
                             const BridgeRubber& rubber) {
    const BridgeCard card = player.ChooseOpeningLead(hand, auction, rubber);
    // The no-card value decodes as the ace of spades, so the answer is looked up in the hand
    // before it is used.
    return hand.HasHeld(card) ? card : hand.HeldCard(1);
}

BridgeCard ChooseCheckedCard(BridgeComputerPlayer& player, const BridgePlay& play, const BridgeAuction& auction,
                             const BridgeRubber& rubber) {
    const BridgeCard card = player.ChooseCard(play, auction, rubber);
    const BridgeHand& hand = play.HandOf(play.PlayerToPlay());
    // The card must be both held and legal; either test failing leads to the search below.
    if (hand.HasHeld(card) && play.IsLegal(card))
        return card;
    for (int i = 1; i <= hand.HeldCount(); ++i)
        if (play.IsLegal(hand.HeldCard(i)))
            return hand.HeldCard(i);
    // Reached when no held card passes IsLegal, so that the function still returns an answer.
    return hand.HeldCard(1);
}
