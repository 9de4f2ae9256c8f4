#pragma once
// The computer bridge player at the table: the seam's player for one
// decision, answered by the SAYC player of the skill level.
#include "games/bridge/BridgeComputer.h"
#include "games/bridge_ai/BridgePlayerAI.h"

class BridgeAIComputerPlayer : public BridgeComputerPlayer {
public:
    explicit BridgeAIComputerPlayer(int skillLevel) : ai_(BridgeSkillLevel(skillLevel)) {}

    BridgeCall ChooseCall(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber& rubber) override {
        return ai_.ChooseCall(hand, auction, rubber);
    }
    BridgeCard ChooseOpeningLead(const BridgeHand& hand, const BridgeAuction& auction,
                                 const BridgeRubber& rubber) override {
        return ai_.ChooseOpeningLead(hand, auction, rubber);
    }
    BridgeCard ChooseCard(const BridgePlay& play, const BridgeAuction& auction, const BridgeRubber& rubber) override {
        return ai_.ChooseCard(play, auction, rubber);
    }

    BridgeSAYCPlayerAI& AI() { return ai_; }

private:
    BridgeSAYCPlayerAI ai_;
};

// Installs the maker of these players (program/Parts.cpp).
void InstallBridgeAI();
