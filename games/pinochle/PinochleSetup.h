#pragma once
// The "Network Game Setup" dialog of Pinochle: the seats arranged by
// dragging the names, the game type (Team Auction or Double Pack) chosen,
// and Start sends the seating move ('S').
#include "table/NetworkSetup.h"

namespace pinochle {

class PinochleGame;

class PinochleSetupButton : public NetworkSetupButton {
public:
    using NetworkSetupButton::NetworkSetupButton;
};

class PinochleSetupText : public NetworkSetupText {
public:
    using NetworkSetupText::NetworkSetupText;
};

class PinochleSetupDialog : public NetworkSetupDialog {
public:
    static constexpr int kPicture = 25002;

    explicit PinochleSetupDialog(PinochleGame* game);
    // Skill level 3, Team Auction and the positions 0 to 3, at every opening.
    static void ResetChoices();
    int GameType() const;

protected:
    const char* ChoiceCaption() override { return "Pinochle Game Type"; }
    int ChoiceCount() override { return 2; }
    const char* ChoiceLabel(int i) override { return i == 0 ? "Team Auction" : "Double Pack"; }
    int ChoiceChecked() override;
    void Chosen(int value) override;
    const char* SeatName(int seat) override;
    bool SeatHoldsPerson(int seat) override;
    int PlayerCount() override;
    void SendSeeding(const uint8_t data[52]) override;

private:
    PinochleGame* game_;
};

}  // namespace pinochle
