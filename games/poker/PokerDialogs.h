#pragma once
// The poker table's play dialogs: the ante (take part or sit out), the
// play of a betting turn (check or call, open or raise, fold), the bet
// built from chips, and the discard before the draw. They are made once by
// the room, hidden between uses, block nothing: a click hides the dialog,
// leaves the answer with the room and cues the running hand.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class kelText;
class kelView;
class AnteDialog;
class MakePlayDialog;
class DiscardDialog;
class BetDialog;

class PokerDialogBox : public kelDialogBox {
public:
    PokerDialogBox() : kelDialogBox(false) {}
};

// A button of a poker dialog: its dialog and one action.
template <class Dialog>
class PokerDialogButton : public kelButton {
public:
    explicit PokerDialogButton(Dialog* dialog) : dialog_(dialog) {}

protected:
    Dialog* dialog_;
};

class AnteButton : public PokerDialogButton<AnteDialog> {
public:
    using PokerDialogButton::PokerDialogButton;
    void Click() override;
};

class SitOutButton : public PokerDialogButton<AnteDialog> {
public:
    using PokerDialogButton::PokerDialogButton;
    void Click() override;
};

class AnteDialog : public PokerDialogBox {
public:
    static constexpr int kPicture = 25190;
    ~AnteDialog() override;
    void Build();
    void Show();
    // Ante (1) or sit out (2).
    void Answer(int answer);
    AnteButton* GetAnte() const { return ante_; }
    SitOutButton* GetSitOut() const { return sitOut_; }

private:
    AnteButton* ante_ = nullptr;
    SitOutButton* sitOut_ = nullptr;
};

class CallCheckButton : public PokerDialogButton<MakePlayDialog> {
public:
    using PokerDialogButton::PokerDialogButton;
    void Click() override;
};

class RaiseOpenButton : public PokerDialogButton<MakePlayDialog> {
public:
    using PokerDialogButton::PokerDialogButton;
    void Click() override;
};

class FoldButton : public PokerDialogButton<MakePlayDialog> {
public:
    using PokerDialogButton::PokerDialogButton;
    void Click() override;
};

class MakePlayDialog : public PokerDialogBox {
public:
    static constexpr int kPicture = 25191;
    static constexpr int kCheckPicture = 25199;
    ~MakePlayDialog() override;
    void Build();
    void Show(int32_t bankroll, int32_t toCall, bool raiseAllowed, bool nothingToCall, int raiseCheck);
    // 1 check or call, 2 open or raise, 3 fold.
    void Answer(kelButton* button, int answer);
    CallCheckButton* GetCallCheck() const { return callCheck_; }
    RaiseOpenButton* GetRaiseOpen() const { return raiseOpen_; }
    FoldButton* GetFold() const { return fold_; }
    const char* BankrollText() const;
    const char* CallText() const;

private:
    CallCheckButton* callCheck_ = nullptr;
    RaiseOpenButton* raiseOpen_ = nullptr;
    FoldButton* fold_ = nullptr;
    kelText* bankroll_ = nullptr;
    kelText* toCall_ = nullptr;
    kelText* bankrollLabel_ = nullptr;
    kelText* callLabel_ = nullptr;
};

class DiscardButton : public PokerDialogButton<DiscardDialog> {
public:
    DiscardButton(DiscardDialog* dialog, int index) : PokerDialogButton(dialog), index_(index) {}
    void Click() override;
    int GetIndex() const { return index_; }

private:
    int32_t index_;
};

class OKButton : public PokerDialogButton<DiscardDialog> {
public:
    using PokerDialogButton::PokerDialogButton;
    void Click() override;
};

class DiscardDialog : public PokerDialogBox {
public:
    static constexpr int kPicture = 25193;
    static constexpr int kMark = 31010;
    ~DiscardDialog() override;
    void Build();
    // The seat's five cards; at most maxMarks may be marked.
    void Show(int seat, int maxMarks);
    void Toggle(int index);
    void Confirm();
    // Button i shows the card at hand position 4 - i.
    DiscardButton* GetCard(int i) const { return i >= 0 && i < 5 ? cards_[i] : nullptr; }
    OKButton* GetOK() const { return ok_; }
    int MarkedCount() const { return marked_; }
    const char* LabelText(int i) const;

private:
    OKButton* ok_ = nullptr;
    DiscardButton* cards_[5] = {};
    kelText* labels_[5] = {};
    kelView* marks_[5] = {};
    int32_t maxMarks_ = 3;
    int32_t marked_ = 0;
};

// ---- the bet dialog ------------------------------------------------------------------

// A button of the bet dialog that adds its value to the amount (and takes
// it off on a right click), with no limit.
class ChipButton : public kelButton {
public:
    ChipButton(BetDialog* dialog, int32_t value) : value_(value), dialog_(dialog) {}
    void Click() override;
    void RightClick() override;
    int32_t GetValue() const { return value_; }

protected:
    int32_t value_;
    BetDialog* dialog_;
};

class BetOKButton : public ChipButton {
public:
    explicit BetOKButton(BetDialog* dialog) : ChipButton(dialog, 0) {}
    void Click() override;
};

class BetCancelButton : public ChipButton {
public:
    explicit BetCancelButton(BetDialog* dialog) : ChipButton(dialog, 0) {}
    void Click() override;
};

class BetClearButton : public ChipButton {
public:
    explicit BetClearButton(BetDialog* dialog) : ChipButton(dialog, 0) {}
    void Click() override;
};

// A chip: kept between the minimum and maximum and within the bankroll.
class BetDollarButton : public ChipButton {
public:
    using ChipButton::ChipButton;
    void Click() override;
    void RightClick() override;
};

class BetDialog : public PokerDialogBox {
public:
    static constexpr int kPicture = 25192;
    static constexpr int kChip = 25194;
    static constexpr int kChips = 8;
    ~BetDialog() override;
    void Build();
    void SetBetLabel();
    void SetRaiseLabel();
    void Show(int32_t bankroll, int32_t minimum, int32_t maximum, int32_t starting);
    int32_t GetAmount() const { return amount_; }
    int32_t GetBankrollLeft() const { return bankrollLeft_; }
    int32_t GetMinimum() const { return minimum_; }
    int32_t GetMaximum() const { return maximum_; }
    // The amount and bankroll left moved by v, both texts rewritten.
    void Move(int32_t v);
    void Rewrite();
    void Confirm();
    void Cancel();
    const char* AmountText() const;
    const char* BankrollText() const;
    const char* AmountLabel() const;
    BetDollarButton* GetChip(int i) const { return i >= 0 && i < kChips ? chips_[i] : nullptr; }
    BetOKButton* GetOK() const { return ok_; }
    BetCancelButton* GetCancel() const { return cancel_; }
    BetClearButton* GetClear() const { return clear_; }

private:
    kelText* amountText_ = nullptr;
    kelText* bankrollText_ = nullptr;
    kelText* amountLabel_ = nullptr;
    kelText* bankrollLabel_ = nullptr;
    int32_t amount_ = 0;
    int32_t bankrollLeft_ = 0;
    BetOKButton* ok_ = nullptr;
    int32_t minimum_ = 0;
    int32_t maximum_ = 0;
    BetCancelButton* cancel_ = nullptr;
    BetClearButton* clear_ = nullptr;
    BetDollarButton* chips_[kChips] = {};
};

// The amount texts of the bet dialog: "$250 (Max)", "$50 (Min)", "$1,250".
void BetAmountText(int32_t amount, int32_t minimum, int32_t maximum, char* out, int size);
