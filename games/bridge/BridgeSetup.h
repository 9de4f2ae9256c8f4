#pragma once
// The setup dialog of a network bridge game, on the machine that starts it:
// the four players' names on four places around a table, rearranged by
// dragging, and Start, which sends the seating with the computer characters
// and a first dealer drawn at random as the SEEDAI move.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "scene/kelText.h"

class kelView;

// The place (0 South, 1 West, 2 North, 3 East) of each player's name: one
// table for the program, 0, 1, 2, 3 when the dialog opens.
int16_t* BridgeSeatTable();

class BridgeSetupText : public kelText {
public:
    explicit BridgeSetupText(int player) : player_(int16_t(player)) {}
    int HandleEvent(kelEvent* event) override;
    // A rectangle of the name's size at (x, y) touches or overlaps the
    // name, or has its centre inside it.
    bool OverlapsAt(int x, int y);
    int Player() const { return player_; }
    bool Dragging() const { return dragging_ != 0; }

private:
    int16_t player_;
    int32_t dragging_ = 0;
};

class BridgeSetupButton : public kelButton {
public:
    void Click() override;
};

class BridgeSetupDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25002;
    static constexpr int kPlate = 1038;

    BridgeSetupDialog() : kelDialogBox(0, true) {}
    ~BridgeSetupDialog() override;

    void Build();
    void ShowAll();
    BridgeSetupText* Name(int player) const { return player >= 0 && player < 4 ? names_[player] : nullptr; }
    kelView* Plate(int player) const { return player >= 0 && player < 4 ? plates_[player] : nullptr; }
    BridgeSetupButton* StartButton() const { return start_; }
    // A name and its plate moved together (the name's corner at x, y).
    void MoveName(int player, int x, int y);

private:
    kelText* title_ = nullptr;
    kelText* instruction_ = nullptr;
    BridgeSetupButton* start_ = nullptr;
    kelText* labels_[4] = {};
    kelView* plates_[4] = {};
    BridgeSetupText* names_[4] = {};
};

// Opens the dialog (the seat table reset), or deletes it.
void OpenBridgeSetupDialog();
void CloseBridgeSetupDialog();
BridgeSetupDialog* CurrentBridgeSetupDialog();
