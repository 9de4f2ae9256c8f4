#pragma once
// The "Network Game Setup" dialog of Hearts: its Start sends the Hearts
// seating move ('N').
#include "table/NetworkSetup.h"

class HeartsGame;

class HeartsSetupButton : public NetworkSetupButton {
public:
    using NetworkSetupButton::NetworkSetupButton;
};

class HeartsSetupText : public NetworkSetupText {
public:
    using NetworkSetupText::NetworkSetupText;
};

class HeartsSetupDialog : public NetworkSetupDialog {
public:
    explicit HeartsSetupDialog(HeartsGame* game);
    ~HeartsSetupDialog() override;
    // Skill Advanced and the positions 0 to 3, at every opening.
    static void ResetChoices();

protected:
    const char* SeatName(int seat) override;
    bool SeatHoldsPerson(int seat) override;
    int PlayerCount() override;
    void SendSeeding(const uint8_t data[52]) override;

private:
    HeartsGame* game_;
};
