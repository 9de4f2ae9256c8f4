#pragma once
// How the bridge table asks a computer seat for its decisions. The table
// makes one BridgeComputerPlayer for every single decision (a call, the
// opening lead or a card), asks it once and deletes it. The computer bridge
// player installs its maker with SetBridgeComputerMaker (program/Parts.cpp);
// until one is installed the table uses a plain stand-in.
#include <memory>

#include "games/bridge/BridgeAuction.h"
#include "games/bridge/BridgeHand.h"
#include "games/bridge/BridgePlay.h"
#include "games/bridge/BridgeRubber.h"

class BridgeComputerPlayer {
public:
    virtual ~BridgeComputerPlayer() = default;

    // The call for the auction's next caller, whose thirteen cards are
    // `hand`. It must be legal (BridgeAuction::IsLegal); an illegal answer is
    // made a pass.
    virtual BridgeCall ChooseCall(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber& rubber) = 0;
    // The opening lead from `hand`, the thirteen cards of the declarer's
    // left-hand opponent. A card not in the hand is replaced by its first
    // card.
    virtual BridgeCard ChooseOpeningLead(const BridgeHand& hand, const BridgeAuction& auction,
                                         const BridgeRubber& rubber) = 0;
    // The card for BridgePlay::PlayerToPlay of the play record (declarer,
    // dummy or defender). A card that is not held or does not follow suit is
    // replaced by the first legal held card.
    virtual BridgeCard ChooseCard(const BridgePlay& play, const BridgeAuction& auction, const BridgeRubber& rubber) = 0;
};

// Makes the player for one decision at skill level 1..3 (3 when the seat's
// character has skill 2 or in a network game, 2 for skill 1, else 1);
// null when it can't.
using BridgeComputerMaker = BridgeComputerPlayer* (*)(int skillLevel);

// Installs the maker (null: back to the stand-in).
void SetBridgeComputerMaker(BridgeComputerMaker maker);
// The installed maker's player, or the stand-in when none is installed or
// the maker answers null.
std::unique_ptr<BridgeComputerPlayer> MakeBridgeComputerPlayer(int skillLevel);

// The stand-in: opens one of its longest suit with 13 or more high-card
// points when nobody has bid, raises its partner's opening to game with 13
// or more when the opponents have not bid, and otherwise passes; it leads
// and plays its lowest legal card.
class BridgeStandInPlayer : public BridgeComputerPlayer {
public:
    BridgeCall ChooseCall(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber& rubber) override;
    BridgeCard ChooseOpeningLead(const BridgeHand& hand, const BridgeAuction& auction,
                                 const BridgeRubber& rubber) override;
    BridgeCard ChooseCard(const BridgePlay& play, const BridgeAuction& auction, const BridgeRubber& rubber) override;
};

// The decision of a player for the table, checked: a legal call, a card of
// the hand, a legal held card of the seat to play.
BridgeCall ChooseCheckedCall(BridgeComputerPlayer& player, const BridgeHand& hand, const BridgeAuction& auction,
                             const BridgeRubber& rubber);
BridgeCard ChooseCheckedLead(BridgeComputerPlayer& player, const BridgeHand& hand, const BridgeAuction& auction,
                             const BridgeRubber& rubber);
BridgeCard ChooseCheckedCard(BridgeComputerPlayer& player, const BridgePlay& play, const BridgeAuction& auction,
                             const BridgeRubber& rubber);
