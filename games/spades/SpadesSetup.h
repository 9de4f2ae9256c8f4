#pragma once
// The "Network Game Setup" dialog of Spades: its Start sends the Spades
// seating move ('F').
#include "table/NetworkSetup.h"

class SpadesGame;

class SpadesSetupButton : public NetworkSetupButton {
public:
    using NetworkSetupButton::NetworkSetupButton;
};

class SpadesSetupText : public NetworkSetupText {
public:
    using NetworkSetupText::NetworkSetupText;
};

class SpadesSetupDialog : public NetworkSetupDialog {
public:
    explicit SpadesSetupDialog(SpadesGame* game);
    ~SpadesSetupDialog() override;
    // Skill Advanced and the positions 0 to 3, at every opening.
    static void ResetChoices();

protected:
    const char* SeatName(int seat) override;
    bool SeatHoldsPerson(int seat) override;
    int PlayerCount() override;
    void SendSeeding(const uint8_t data[52]) override;

private:
    SpadesGame* game_;
};
