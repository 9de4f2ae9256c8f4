#pragma once
// The person's bidding dialog (Add 10, Reset, Bid, Pass) and trump dialog
// (the four suits) at the pinochle table. Each turns the person's choice
// into the game's BID or TRUMP move.
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class kelText;

namespace pinochle {

class PinochleGame;
class PinHumanBiddingDialog;
class PinTrumpDialog;

// Which of the four it is, the button learns from its place in the dialog.
class PinochleHumanBiddingButton : public kelButton {
public:
    explicit PinochleHumanBiddingButton(PinHumanBiddingDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    PinHumanBiddingDialog* dialog_;
};

class PinHumanBiddingDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25199;
    static constexpr int kButtonView = 25009;
    // A bid never passes this (it stays far inside 16 bits).
    static constexpr int kHighestBid = 32760;

    explicit PinHumanBiddingDialog(PinochleGame* game) : kelDialogBox(0, false), game_(game) {}
    ~PinHumanBiddingDialog() override;

    void Build();
    void Show();
    void Hide();
    // The proposed bid shown in the amount text.
    void ShowAmount();
    PinochleGame* Game() const { return game_; }
    // The buttons: 0 Add 10, 1 Reset, 2 Bid, 3 Pass.
    PinochleHumanBiddingButton* Button(int i) const { return i >= 0 && i < 4 ? buttons_[i] : nullptr; }
    const char* AmountText() const;

private:
    PinochleGame* game_;
    PinochleHumanBiddingButton* buttons_[4] = {};
    kelText* caption_ = nullptr;
    kelText* amount_ = nullptr;
};

class PinTrumpButton : public kelButton {
public:
    explicit PinTrumpButton(PinTrumpDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    PinTrumpDialog* dialog_;
};

class PinTrumpDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 27685;

    explicit PinTrumpDialog(PinochleGame* game) : kelDialogBox(0, true), game_(game) {}
    ~PinTrumpDialog() override;

    void Build();
    void Show();
    void SetMessage(const char* text);
    PinochleGame* Game() const { return game_; }
    // The suit buttons: 0 diamonds, 1 spades, 2 hearts, 3 clubs (their places).
    PinTrumpButton* Button(int i) const { return i >= 0 && i < 4 ? buttons_[i] : nullptr; }
    // The button of a suit (1..4).
    PinTrumpButton* ButtonOf(int suit) const;
    // The table's slot that holds the open dialog (cleared with it).
    void SetSlot(PinTrumpDialog** slot) { slot_ = slot; }
    // Called at every update of the open dialog (the table's autoplay; the
    // room does not update under a modal dialog).
    using UpdateHook = void (*)(void* context);
    void SetUpdateHook(UpdateHook hook, void* context) {
        hook_ = hook;
        hookContext_ = context;
    }
    void Update() override;
    // Disposed, and the slot cleared.
    void Close();

private:
    PinochleGame* game_;
    PinTrumpDialog** slot_ = nullptr;
    UpdateHook hook_ = nullptr;
    void* hookContext_ = nullptr;
    PinTrumpButton* buttons_[4] = {};
    kelText* message_ = nullptr;
};

// The trump picture of a suit (also the trump dialog's buttons).
int TrumpPicture(int suit);

}  // namespace pinochle
