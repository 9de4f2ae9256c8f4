/*
 * Runs the human player's dialogs for the ante, the play of a turn, the discard and the bet
 * amount. Build creates the controls once, Show loads them with the state of the moment, and a
 * button's Click passes control back to its dialog. The dialog hides itself and stores a numbered
 * answer in the room. The play, discard and bet dialogs then cue the hand to go on, while the ante
 * dialog starts the hand directly. The discard marks live in the room, and the bet amount stays in
 * its dialog.
 */
#include "games/poker/PokerDialogs.h"

#include <cstdio>
#include <cstring>

#include "games/poker/PokerDriver.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPieces.h"
#include "games/poker/RoomPoker.h"
#include "platform/MessageBox.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/ZevraCard.h"

using namespace poker;

namespace {

constexpr int kOKPicture = 25009;
constexpr int kCancelPicture = 25010;
constexpr int kKeyEscape = 27;

// A labelled button of the dialog at (x, y): fonts 2, 3 and the disabled one.
template <class B>
B* MakeButton(kelDialogBox* dialog, B* button, int picture, int x, int y, const char* label, int disabledFont) {
    // A null button is handed back as null, which is why the Build methods test the result before
    // setting it up.
    if (!button)
        return nullptr;
    dialog->AddButton(button, picture, x, y, 1, label, 2, 3, disabledFont);
    return button;
}

void Money(int32_t amount, char* out, int size) { FormatMoney(amount, out, size); }

// May be null, so callers test it before storing an answer or cueing the hand.
RoomPoker* Room() { return CurrentRoomPoker(); }

}  // namespace

// ---- the ante ----------------------------------------------------------------------------

AnteDialog::~AnteDialog() {
    delete ante_;
    delete sitOut_;
}

void AnteDialog::Build() {
    ante_ = MakeButton(this, new AnteButton(this), kOKPicture, 12, 36, "Ante", 8);
    if (ante_) {
        ante_->SetStateCels(0, 1, 0, 0);
        // Each button has a letter from its label and a general key: space accepts, Escape sits
        // out.
        ante_->SetHotkey('a');
        ante_->SetAltHotkey(' ');
    }
    sitOut_ = MakeButton(this, new SitOutButton(this), kCancelPicture, 12, 62, "Sit Out", 8);
    if (sitOut_) {
        sitOut_->SetStateCels(0, 1, 0, 0);
        sitOut_->SetHotkey('s');
        sitOut_->SetAltHotkey(kKeyEscape);
    }
}

void AnteDialog::Show() {
    PokerDialogBox::Show();
    ShowFeature(ante_, true);
    ShowFeature(sitOut_, true);
}

void AnteDialog::Answer(int answer) {
    // The waiting flag, the dialog and the stored answer are settled before StartHand, which comes
    // last so that the hand does not begin with the question still open. Answer 1 antes and 2 sits
    // out.
    RoomPoker::SetAnteWaiting(false);
    Hide();
    if (RoomPoker* room = Room())
        room->SetAnswer(play_dialog::Ante, answer);
    // The clicked button would otherwise still look pressed when the dialog is next shown.
    if (ante_)
        ante_->SetButtonState(BUTTON_NORMAL);
    if (sitOut_)
        sitOut_->SetButtonState(BUTTON_NORMAL);
    BoardRoom::EnableSaveMenu(0);
    if (PokerGame* game = CurrentPokerGame())
        game->StartHand(answer == 1);
}

void AnteButton::Click() { dialog_->Answer(1); }

void SitOutButton::Click() {
    // Zeroed so that PlayersOfBlock reads defined bytes even when there is no game to fill the
    // block.
    uint8_t block[kBlockBytes] = {};
    if (Game* game = TheGame())
        Game::ReadGameBlock(kRoomPoker, &game->Record(), block, kBlockBytes);
    // With two players the other would have nobody to play. Returning without Answer keeps the
    // dialog open, so the player can still ante.
    if (PlayersOfBlock(block) == 2) {
        SetButtonState(BUTTON_NORMAL);
        ShowMessageBox(nullptr, "You cannot sit out when playing Poker against just one opponent.", "Cannot Sit Out",
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return;
    }
    dialog_->Answer(2);
}

// ---- the play of a turn ------------------------------------------------------------------

MakePlayDialog::~MakePlayDialog() {
    delete callCheck_;
    delete raiseOpen_;
    delete fold_;
    delete bankroll_;
    delete toCall_;
    delete bankrollLabel_;
    delete callLabel_;
}

void MakePlayDialog::Build() {
    callCheck_ = MakeButton(this, new CallCheckButton(this), kOKPicture, 22, 101, "Call", 8);
    raiseOpen_ = MakeButton(this, new RaiseOpenButton(this), kCancelPicture, 94, 101, "Raise...", 8);
    fold_ = MakeButton(this, new FoldButton(this), kCancelPicture, 166, 101, "Fold", 8);
    if (callCheck_) {
        callCheck_->SetHotkey('c');
        callCheck_->SetAltHotkey(' ');
    }
    if (raiseOpen_) {
        raiseOpen_->SetHotkey('r');
        // The same button reads "Open..." when there is nothing to call, hence the second key.
        raiseOpen_->SetAltHotkey('o');
    }
    if (fold_)
        fold_->SetHotkey('f');
    // The casts give the list a single element type, which the three different button classes
    // would not have by themselves.
    for (kelButton* b : {static_cast<kelButton*>(callCheck_), static_cast<kelButton*>(raiseOpen_),
                         static_cast<kelButton*>(fold_)})
        if (b) {
            b->SetStateCels(0, 1, 0, 0);
            b->Hide();
        }
    // Creates one text line, 15 high, and leaves it hidden until Show decides which lines are
    // needed.
    auto text = [this](kelText** t, const char* s, int font, int w, int x, int y, int align) {
        *t = new kelText;
        if (*t) {
            AddText(*t, s, font, w, 15, x, y, 1, align);
            (*t)->Hide();
        }
    };
    // The amounts stand at the right of their wells (from x 150), the
    // labels end a few pixels before the wells.
    text(&bankroll_, "", 2, 80, 150, 44, ALIGN_RIGHT | ALIGN_VCENTER);
    text(&toCall_, "", 2, 80, 150, 70, ALIGN_RIGHT | ALIGN_VCENTER);
    text(&bankrollLabel_, "Bankroll:", 4, 90, 56, 45, ALIGN_RIGHT | ALIGN_TOP);
    text(&callLabel_, "Amount to Call:", 4, 90, 56, 71, ALIGN_RIGHT | ALIGN_TOP);
}

void MakePlayDialog::Show(int32_t bankroll, int32_t toCall, bool raiseAllowed, bool nothingToCall, int raiseCheck) {
    // A player cannot be asked for more than they hold: a call of 50 with 30 left shows 30 and
    // leaves 0 for the raise test below.
    if (toCall > bankroll)
        toCall = bankroll;
    // Clears the answer of the previous turn so that it cannot be taken for this one.
    if (RoomPoker* room = Room())
        room->SetAnswer(play_dialog::MakePlay, 0);
    if (fold_)
        fold_->Enable();
    // With nothing to call the dialog uses another picture, and the buttons move up from 101 to 74
    // to fit it.
    int y = toCall == 0 ? 74 : 101;
    SetPicture(toCall == 0 ? kCheckPicture : kPicture);
    if (callCheck_) {
        callCheck_->SetPosition(22, y);
        callCheck_->SetLabel(toCall == 0 ? "Check" : "Call");
    }
    if (raiseOpen_)
        raiseOpen_->SetPosition(94, y);
    if (fold_)
        fold_->SetPosition(166, y);
    char money[32] = "";
    if (toCall_) {
        // Zero leaves the text empty instead of showing a zero amount; the bankroll below is
        // treated the same way.
        if (toCall != 0)
            Money(toCall, money, sizeof money);
        toCall_->SetText(money);
    }
    if (bankroll_) {
        money[0] = 0;
        if (bankroll >= 1)
            Money(bankroll, money, sizeof money);
        bankroll_->SetText(money);
    }
    if (raiseOpen_) {
        raiseOpen_->SetLabel(toCall == 0 ? "Open..." : "Raise...");
        // Without a game the minimum is 0, so the test below does not disable the button for lack
        // of money.
        int32_t minBet = CurrentPokerGame() ? CurrentPokerGame()->Table().GetMinBet() : 0;
        bool enabled;
        // With raiseCheck at -1, the money left after the call must cover the minimum bet: 100
        // less a call of 80 leaves 20, too little for a minimum of 25. Past that test, a player
        // with nothing to call can open regardless of raiseAllowed, while a raise needs both
        // raiseAllowed and a nonzero raiseCheck.
        if (raiseCheck == -1 && bankroll - toCall < minBet)
            enabled = false;
        else if (!nothingToCall)
            enabled = raiseCheck != 0 && raiseAllowed;
        else
            enabled = true;
        if (enabled)
            raiseOpen_->Enable();
        else
            raiseOpen_->Disable();
    }
    PokerDialogBox::Show();
    ShowFeature(callCheck_, true);
    ShowFeature(raiseOpen_, true);
    ShowFeature(fold_, true);
    ShowFeature(bankroll_, true);
    ShowFeature(bankrollLabel_, true);
    // The amount and its label appear together, and only when there is something to call.
    ShowFeature(toCall_, toCall > 0);
    ShowFeature(callLabel_, toCall > 0);
}

void MakePlayDialog::Answer(kelButton* button, int answer) {
    // Answer 1 is call or check, 2 raise or open, 3 fold. CueHand comes after the answer is
    // stored, so the hand finds it when it continues.
    Hide();
    RoomPoker* room = Room();
    if (room)
        room->SetAnswer(play_dialog::MakePlay, answer);
    if (button)
        button->SetButtonState(BUTTON_NORMAL);
    if (room)
        room->CueHand();
}

void CallCheckButton::Click() { dialog_->Answer(this, 1); }
void RaiseOpenButton::Click() { dialog_->Answer(this, 2); }
void FoldButton::Click() { dialog_->Answer(this, 3); }

const char* MakePlayDialog::BankrollText() const { return bankroll_ && bankroll_->GetText() ? bankroll_->GetText() : ""; }

const char* MakePlayDialog::CallText() const {
    // Gives an empty string for a hidden line too, so the result matches what the player sees.
    return toCall_ && toCall_->IsVisible() && toCall_->GetText() ? toCall_->GetText() : "";
}

// ---- the discard -------------------------------------------------------------------------

DiscardDialog::~DiscardDialog() {
    delete ok_;
    for (int i = 0; i < 5; ++i) {
        delete cards_[i];
        delete labels_[i];
        delete marks_[i];
    }
}

void DiscardDialog::Build() {
    for (int p = 0; p < 5; ++p) {
        // Controls are indexed in reverse of the hand: position 0, at the left, belongs to index
        // 4. Show uses the same mapping, and the two must change together.
        int i = 4 - p;
        int x = 14 + 61 * p;
        cards_[i] = new DiscardButton(this, i);
        if (cards_[i]) {
            // The card back only fills the place until Show puts in the face of the dealt card.
            AddButton(cards_[i], CurrentCardBack(), x, 33, 1, nullptr, -1, -1, -1);
            // A card face has one cel: every state shows it.
            cards_[i]->SetStateCels(0, 0, 0, 0);
            // Keys follow the screen, not the index: '1' is the leftmost card, whose index is 4.
            cards_[i]->SetHotkey('1' + p);
            cards_[i]->Hide();
        }
        labels_[i] = new kelText;
        if (labels_[i]) {
            AddText(labels_[i], "Hold", 2, 55, 25, x, 114, 1, ALIGN_HCENTER | ALIGN_VCENTER);
            labels_[i]->Hide();
        }
        marks_[i] = new kelView;
        if (marks_[i]) {
            marks_[i]->SetPlane(this);
            marks_[i]->InitAt(kMark, x, 33, 2);
            marks_[i]->Hide();
        }
    }
    ok_ = MakeButton(this, new OKButton(this), kOKPicture, 0, 0, "OK", 8);
    if (ok_) {
        // Placed only now because the button's size is needed: centred across the dialog, its
        // lower edge 15 above the bottom.
        ok_->SetPosition((GetWidth() - ok_->GetWidth()) / 2, GetHeight() - 15 - ok_->GetHeight());
        ok_->SetHotkey('o');
        ok_->SetAltHotkey(' ');
        ok_->Hide();
    }
}

void DiscardDialog::Show(int seat, int maxMarks) {
    maxMarks_ = maxMarks;
    // The counter, the room's marks, the labels and the mark pictures are all reset in this
    // method, so they start out agreeing.
    marked_ = 0;
    PokerGame* game = CurrentPokerGame();
    RoomPoker* room = Room();
    for (int p = 0; p < 5; ++p) {
        int i = 4 - p;
        // Without a game the code is kNoPokerCard and no actor is looked up, so the button keeps
        // the picture it had.
        uint8_t code = game ? game->Table().Seat(seat).CardAt(p) : kNoPokerCard;
        PokerCardActor* actor = game ? game->Actor(code) : nullptr;
        if (cards_[i]) {
            if (actor) {
                actor->UpdatePicture();
                cards_[i]->SetView(actor->GetFacePicture());
            }
            cards_[i]->SetButtonState(BUTTON_NORMAL);
        }
        if (room)
            room->DiscardMarks()[i] = 0;
        if (labels_[i])
            labels_[i]->SetText("Hold");
        ShowFeature(marks_[i], false);
    }
    PokerDialogBox::Show();
    ShowFeature(ok_, true);
    for (int i = 0; i < 5; ++i) {
        ShowFeature(cards_[i], true);
        ShowFeature(labels_[i], true);
    }
}

void DiscardDialog::Toggle(int i) {
    RoomPoker* room = Room();
    if (!room || i < 0 || i > 4)
        return;
    // A reference into the room's array, so the changes below are seen directly by whoever reads
    // the marks.
    int32_t& mark = room->DiscardMarks()[i];
    if (mark == 0) {
        // At the limit a new mark is refused, but a set one can still be taken off to make room.
        // marked_ must change with each mark, or the limit drifts.
        if (marked_ < maxMarks_) {
            ++marked_;
            if (labels_[i])
                labels_[i]->SetText("Discard");
            ShowFeature(marks_[i], true);
            mark = 1;
        }
    } else {
        --marked_;
        if (labels_[i])
            labels_[i]->SetText("Hold");
        ShowFeature(marks_[i], false);
        mark = 0;
    }
    // Sent even when the mark was refused: 1 to 5 names the card index plus one.
    room->SetAnswer(play_dialog::Discard, i + 1);
}

void DiscardDialog::Confirm() {
    // Takes down the pictures but leaves the marks in the room, since they are the player's actual
    // choice and OK only says that it is final.
    ShowFeature(ok_, false);
    for (int i = 0; i < 5; ++i) {
        ShowFeature(cards_[i], false);
        ShowFeature(labels_[i], false);
        ShowFeature(marks_[i], false);
    }
    Hide();
    RoomPoker* room = Room();
    if (room)
        room->SetAnswer(play_dialog::Discard, play_dialog::OK);
    if (ok_)
        ok_->SetButtonState(BUTTON_NORMAL);
    if (room)
        room->CueHand();
}

const char* DiscardDialog::LabelText(int i) const {
    return i >= 0 && i < 5 && labels_[i] && labels_[i]->GetText() ? labels_[i]->GetText() : "";
}

void DiscardButton::Click() {
    // Released at once, because the dialog stays open and the same card may be clicked again.
    SetButtonState(BUTTON_NORMAL);
    dialog_->Toggle(index_);
}

void OKButton::Click() { dialog_->Confirm(); }

// ---- the bet -----------------------------------------------------------------------------

void BetAmountText(int32_t amount, int32_t minimum, int32_t maximum, char* out, int size) {
    // Without a buffer there is not even room for the terminating zero.
    if (!out || size <= 0)
        return;
    // Amounts below 1 return this empty text, so an unmade bet shows as a blank.
    out[0] = 0;
    if (amount < 1)
        return;
    char money[32];
    FormatMoney(amount, money, sizeof money);
    // The maximum is tested first, so when both limits are equal the amount is marked "(Max)".
    const char* tail = amount == maximum ? " (Max)" : amount == minimum ? " (Min)" : "";
    std::snprintf(out, static_cast<size_t>(size), "%s%s", money, tail);
}

BetDialog::~BetDialog() {
    delete amountText_;
    delete bankrollText_;
    delete amountLabel_;
    delete bankrollLabel_;
    delete ok_;
    delete cancel_;
    delete clear_;
    for (BetDollarButton* c : chips_)
        delete c;
}

void BetDialog::Build() {
    ok_ = MakeButton(this, new BetOKButton(this), kOKPicture, 66, 136, "OK", 2);
    if (ok_) {
        ok_->SetHotkey('o');
        ok_->SetAltHotkey(' ');
    }
    cancel_ = MakeButton(this, new BetCancelButton(this), kCancelPicture, 140, 136, "Cancel", 2);
    if (cancel_)
        cancel_->SetHotkey(kKeyEscape);
    clear_ = MakeButton(this, new BetClearButton(this), kCancelPicture, 214, 136, "Clear", 2);
    if (clear_) {
        clear_->SetStateCels(0, 1, 1, 0);
        // Clears on '0', next to the digits 1 to 8 that add the chips.
        clear_->SetHotkey('0');
    }
    // The values, places and keys share one index: chip 2 is worth 25, is added with '3' and taken
    // back with '#', the same key shifted on a US keyboard.
    static const int32_t kValues[kChips] = {1, 5, 25, 100, 500, 1000, 5000, 25000};
    static const int kPlaces[kChips][2] = {{16, 38}, {57, 38}, {97, 38}, {137, 38},
                                           {16, 84}, {57, 84}, {97, 84}, {137, 84}};
    static const char kAdd[] = "12345678";
    static const char kTake[] = "!@#$%^&*";
    for (int i = 0; i < kChips; ++i) {
        chips_[i] = new BetDollarButton(this, kValues[i]);
        if (!chips_[i])
            continue;
        AddButton(chips_[i], kChip, kPlaces[i][0], kPlaces[i][1], 1, nullptr, -1, -1, -1);
        // One loop per chip, its cels the states.
        chips_[i]->SetLoop(i);
        chips_[i]->SetStateCels(0, 1, 1, 0);
        chips_[i]->SetRepeat(60, 6);
        chips_[i]->SetHotkey(kAdd[i]);
        chips_[i]->SetRightHotkey(kTake[i]);
    }
    auto text = [this](kelText** t, const char* s, int font, int w, int h, int x, int y, int align) {
        *t = new kelText;
        if (*t)
            AddText(*t, s, font, w, h, x, y, 1, align | ALIGN_VCENTER);
    };
    // The amounts stand at the right of their wells (x 197 to 293).
    text(&amountText_, "$0", 2, 90, 18, 200, 61, ALIGN_RIGHT);
    text(&bankrollText_, "$0", 2, 90, 18, 200, 102, ALIGN_RIGHT);
    // Left blank here; SetBetLabel or SetRaiseLabel must be called to say which kind of amount is
    // being asked for.
    text(&amountLabel_, "", 4, 90, 15, 192, 44, ALIGN_LEFT);
    text(&bankrollLabel_, "Bankroll:", 4, 90, 15, 192, 85, ALIGN_LEFT);
    amount_ = 0;
}

void BetDialog::SetBetLabel() {
    if (amountLabel_)
        amountLabel_->SetText("Bet Amount:");
}

void BetDialog::SetRaiseLabel() {
    if (amountLabel_)
        amountLabel_->SetText("Raise Amount:");
}

void BetDialog::Show(int32_t bankroll, int32_t minimum, int32_t maximum, int32_t starting) {
    // Capped before the subtraction below, so the money left does not start out negative.
    if (starting > bankroll)
        starting = bankroll;
    minimum_ = minimum;
    maximum_ = maximum;
    // amount_ and bankrollLeft_ add up to the bankroll from here on, and Move preserves that sum.
    bankrollLeft_ = bankroll - starting;
    amount_ = starting;
    if (RoomPoker* room = Room())
        room->SetAnswer(play_dialog::Bet, 0);
    // Rewrites the texts before the dialog appears, so amounts from the previous bet are not
    // shown.
    Rewrite();
    PokerDialogBox::Show();
    for (kelButton* b : {static_cast<kelButton*>(ok_), static_cast<kelButton*>(cancel_),
                         static_cast<kelButton*>(clear_)})
        ShowFeature(b, true);
    for (BetDollarButton* c : chips_)
        ShowFeature(c, true);
    ShowFeature(amountText_, true);
    ShowFeature(bankrollText_, true);
    ShowFeature(amountLabel_, true);
    ShowFeature(bankrollLabel_, true);
}

void BetDialog::Move(int32_t v) {
    // Applies no limits of its own: the dollar buttons fit v to the minimum, the maximum and the
    // bankroll before calling. With 20 bet and 80 left, a move of 5 gives 25 and 75.
    amount_ += v;
    bankrollLeft_ -= v;
    Rewrite();
}

void BetDialog::Rewrite() {
    char text[48];
    BetAmountText(amount_, minimum_, maximum_, text, sizeof text);
    if (amountText_) {
        amountText_->SetText(text);
        amountText_->Show();
    }
    if (bankrollText_) {
        // FormatMoney is used only from 1 up; an exhausted bankroll is written as "$0", unlike the
        // bet amount, which goes blank.
        if (bankrollLeft_ < 1)
            std::snprintf(text, sizeof text, "$0");
        else
            FormatMoney(bankrollLeft_, text, sizeof text);
        bankrollText_->SetText(text);
        bankrollText_->Show();
    }
}

void BetDialog::Confirm() {
    // An amount of 0 or below the minimum is not accepted: no answer is stored and the dialog
    // stays open.
    if (amount_ < 1 || amount_ < minimum_)
        return;
    Hide();
    RoomPoker* room = Room();
    // Stores only the fact of OK; the amount itself remains in amount_.
    if (room)
        room->SetAnswer(play_dialog::Bet, play_dialog::OK);
    if (ok_)
        ok_->SetButtonState(BUTTON_NORMAL);
    if (room)
        room->CueHand();
}

void BetDialog::Cancel() {
    // Follows the same steps as Confirm without testing the amount, so the player can leave
    // whatever has been entered.
    Hide();
    RoomPoker* room = Room();
    if (room)
        room->SetAnswer(play_dialog::Bet, play_dialog::Cancel);
    if (cancel_)
        cancel_->SetButtonState(BUTTON_NORMAL);
    if (room)
        room->CueHand();
}

const char* BetDialog::AmountText() const { return amountText_ && amountText_->GetText() ? amountText_->GetText() : ""; }

const char* BetDialog::BankrollText() const {
    return bankrollText_ && bankrollText_->GetText() ? bankrollText_->GetText() : "";
}

const char* BetDialog::AmountLabel() const {
    return amountLabel_ && amountLabel_->GetText() ? amountLabel_->GetText() : "";
}

void ChipButton::Click() { dialog_->Move(value_); }

void ChipButton::RightClick() { dialog_->Move(-value_); }

void BetOKButton::Click() { dialog_->Confirm(); }

void BetCancelButton::Click() { dialog_->Cancel(); }

void BetClearButton::Click() {
    // The button borrows the chip's move: with 75 bet the value becomes -75, which returns
    // everything to the bankroll. The minimum is not applied, so the amount really reaches 0. The
    // value then goes back to 0, as it fits only that one click.
    value_ = -dialog_->GetAmount();
    ChipButton::Click();
    value_ = 0;
}

void BetDollarButton::Click() {
    int32_t v = value_;
    int32_t amount = dialog_->GetAmount(), maximum = dialog_->GetMaximum();
    // A maximum of 0 means no upper limit. With 90 bet and a maximum of 100, a chip of 25 adds
    // only 10. From 0 with a minimum of 10, a chip of 5 adds 10, so the first click already makes
    // a valid bet.
    if (maximum > 0 && amount + v > maximum)
        v = maximum - amount;
    else if (amount + v < dialog_->GetMinimum())
        v = dialog_->GetMinimum() - amount;
    // Checked last, because lifting the bet to the minimum can ask for more than the player has
    // left.
    if (v > dialog_->GetBankrollLeft())
        v = dialog_->GetBankrollLeft();
    dialog_->Move(v);
}

void BetDollarButton::RightClick() {
    int32_t v = value_;
    int32_t amount = dialog_->GetAmount();
    // Keeps the amount from falling below 0 when the chip is worth more than the whole bet.
    if (v > amount)
        v = amount;
    // A bet that would land under the minimum is removed altogether: 12 less a chip of 5 is 7,
    // below a minimum of 10, so all 12 go back.
    if (amount - v < dialog_->GetMinimum())
        v = amount;
    dialog_->Move(-v);
}
