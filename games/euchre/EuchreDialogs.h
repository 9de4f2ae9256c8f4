#pragma once
// What the person takes part in between the deal and the first lead: the
// first-round dialog (pass, order or pick up the turned card, alone), the
// second-round dialog that names trump, and the scripts around them: the
// deal one card at a time and the turned card carried to the dealer.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "scene/kelScript.h"

class Euchre_Game;
class kelCheckBox;
class kelGroupBox;
class kelText;

class EuchrePassButton : public kelButton {
public:
    void Click() override;
};

class EuchreTakeItUpButton : public kelButton {
public:
    void Click() override;
};

// A suit button knows its suit by where it stands.
class SuitTrumpButton : public kelButton {
public:
    void Click() override;
    static int SuitAt(int x, int y);
};

class PassTakeOrAloneDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25220;

    PassTakeOrAloneDialog();
    ~PassTakeOrAloneDialog() override;
    // The take button reads "Pick It Up" for the dealer, else "Order It Up".
    void Fill(bool dealer);
    void Show();
    bool AloneChecked() const;
    kelCheckBox* GetAlone() const { return alone_; }
    EuchreTakeItUpButton* GetTake() const { return take_; }
    EuchrePassButton* GetPass() const { return pass_; }

private:
    kelCheckBox* alone_ = nullptr;
    EuchrePassButton* pass_ = nullptr;
    EuchreTakeItUpButton* take_ = nullptr;
};

class PickTrumpDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 27685;

    explicit PickTrumpDialog(Euchre_Game* game);
    ~PickTrumpDialog() override;
    void Fill();
    // Pass is left out for a stuck dealer; the turned-down suit is grayed.
    void Show(bool offerPass, int turnedDownSuit);
    // The room waits while the dialog is up: autoplay chooses from here.
    void Update() override;
    bool AloneChecked() const;
    kelCheckBox* GetAlone() const { return alone_; }
    EuchrePassButton* GetPass() const { return pass_; }
    SuitTrumpButton* GetSuitButton(int suit) const;

private:
    Euchre_Game* game_;
    EuchrePassButton* pass_ = nullptr;
    SuitTrumpButton* suits_[4] = {};
    kelGroupBox* group_ = nullptr;
    kelText* patch_ = nullptr;
    kelCheckBox* alone_ = nullptr;
};

// Deals one card at a time from the seat after the dealer until the dealer
// has his fifth, then lays the hands out and moves the room script on.
class EuchreDealScript : public kelScript {
public:
    explicit EuchreDealScript(kelScript* roomScript) : kelScript(nullptr), roomScript_(roomScript) {}
    void SetState(int state) override;

private:
    kelScript* roomScript_;
};

// Carries the turned card into the dealer's hand and asks for the discard.
class MoveTopCardToHand : public kelScript {
public:
    explicit MoveTopCardToHand(kelScript* roomScript) : kelScript(nullptr), roomScript_(roomScript) {}
    void SetState(int state) override;

private:
    kelScript* roomScript_;
};
