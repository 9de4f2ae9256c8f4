#pragma once
// The "Network Game Setup" dialog of Euchre: the creator drags the players'
// names between the seats; Start draws the computer characters and sends
// the Euchre seating move ('g'), which also names the dealer.
#include "table/NetworkSetup.h"

class Euchre_Game;

class EuchreSetupButton : public NetworkSetupButton {
public:
    using NetworkSetupButton::NetworkSetupButton;
};

class EuchreSetupText : public NetworkSetupText {
public:
    using NetworkSetupText::NetworkSetupText;
};

class EuchreSetupDialog : public NetworkSetupDialog {
public:
    explicit EuchreSetupDialog(Euchre_Game* game);
    ~EuchreSetupDialog() override;
    // Skill Advanced and each seat at its present position, at every opening.
    static void ResetChoices(const int16_t positions[4]);
    // With autoplay on, Start after half a second.
    void Update() override;

protected:
    bool OffersSkill() const override { return false; }
    const char* SeatName(int seat) override;
    bool SeatHoldsPerson(int seat) override;
    int PlayerCount() override;
    void SendSeeding(const uint8_t data[52]) override;

private:
    Euchre_Game* game_;
    int32_t shownTick_ = -1;
};
