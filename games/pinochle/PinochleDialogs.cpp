/*
 * Asks the person for a bid and for the trump suit, and sends the answer to the game as a move.
 * The dialogs keep no copy of the choice in progress: the buttons change the bid of the seat to
 * act, or the trump suit, directly in the game state. Build creates the controls and must come
 * before Show, which enables them. A button finds out what it stands for from its own position, so
 * the place tables and the Click methods belong together. An accepted choice takes the dialog away
 * first and sends the move afterwards, since sending also applies it.
 */
#include "games/pinochle/PinochleDialogs.h"

#include <cstdio>

#include "games/pinochle/PinochleGame.h"
#include "os/Win.h"
#include "scene/kelText.h"

namespace pinochle {

namespace {

struct Place {
    int x, y;
    const char* label;
};
// The order gives the numbers used by Button(i), and the coordinates are compared again in
// PinochleHumanBiddingButton::Click. Moving a button here means changing the numbers there too.
const Place kBidButtons[4] = {{10, 38, "Add 10"}, {10, 80, "Reset"}, {90, 80, "Bid"}, {170, 80, "Pass"}};

struct SuitButton {
    int x, y, view, suit;
    char hotkey;
};
// The order gives the index for Button(i). PinTrumpButton::Click searches the same table by place,
// so no two entries may share a position. The picture numbers are repeated in TrumpPicture and
// have to agree with it.
const SuitButton kSuitButtons[4] = {
    {26, 95, 27687, DIAMONDS, 'd'}, {86, 95, 27691, SPADES, 's'}, {26, 156, 27688, HEARTS, 'h'}, {86, 156, 27686, CLUBS, 'c'}};

// A marriage is the king and queen of one suit in the same hand.
bool HoldsMarriage(const PinochleState& st, int seat, int suit) {
    return st.FindCard(seat, KING, suit) >= 0 && st.FindCard(seat, QUEEN, suit) >= 0;
}

}  // namespace

int TrumpPicture(int suit) {
    switch (suit) {
    case DIAMONDS: return 27687;
    case CLUBS: return 27686;
    case HEARTS: return 27688;
    case SPADES: return 27691;
    default: return 0;
    }
}

// ---- bidding ---------------------------------------------------------------------------

PinHumanBiddingDialog::~PinHumanBiddingDialog() {
    for (PinochleHumanBiddingButton*& b : buttons_) {
        delete b;
        b = nullptr;
    }
    delete caption_;
    delete amount_;
}

void PinHumanBiddingDialog::Build() {
    SetDragBarHeight(25);
    const PinochleState& st = game_->State();
    int seat = st.seatToAct;
    char title[96];
    // Build can run again for a later bid: the title and the amount are refreshed, while buttons
    // and texts that exist are kept.
    if (st.bidWinner != -1) {
        int partner = st.Partner(seat);
        // Partner gives the seat itself where there is no partner, so the two are compared before
        // the bid is credited to a partner.
        std::snprintf(title, sizeof title, "Bid:           %s bid is %d",
                      partner != seat && partner == st.bidWinner ? "Partner's" : "Opponent's", st.highBid);
    } else {
        std::snprintf(title, sizeof title, "Bid:           ");
    }
    SetTitle(title, 2);
    for (int i = 0; i < 4; ++i) {
        if (buttons_[i])
            continue;
        buttons_[i] = new PinochleHumanBiddingButton(this);
        if (!buttons_[i])
            continue;
        AddButton(buttons_[i], kButtonView, kBidButtons[i].x, kBidButtons[i].y, 3, kBidButtons[i].label, 2, 3, 8);
        buttons_[i]->InitButton(0, 0);
    }
    if (!caption_ && (caption_ = new kelText))
        AddText(caption_, "Bid:", 2, 70, 15, 120, 43, 3, ALIGN_LEFT | ALIGN_TOP);
    if (!amount_ && (amount_ = new kelText))
        AddText(amount_, "", 3, 70, 15, 170, 43, 3, ALIGN_LEFT | ALIGN_TOP);
    ShowAmount();
}

void PinHumanBiddingDialog::Show() {
    kelDialogBox::Show();
    for (PinochleHumanBiddingButton* b : buttons_)
        if (b) {
            b->Enable();
            b->Show();
        }
    // There is nothing to take back until Add 10 has been used, so Reset starts disabled. Click
    // enables it with the first raise.
    if (buttons_[1])
        buttons_[1]->Disable();
    PinSeat& s = game_->State().seats[game_->State().seatToAct];
    // Opening the dialog makes the seat undecided again, so seatToAct must already be the bidding
    // person.
    s.passed = 0;
    s.hasBid = 0;
    // The next step of 10 would pass the limit, so the button is off from the beginning.
    if (buttons_[0] && s.bid + 10 > kHighestBid)
        buttons_[0]->Disable();
    if (caption_)
        caption_->Show();
    if (amount_)
        amount_->Show();
}

void PinHumanBiddingDialog::Hide() { kelDialogBox::Hide(); }

void PinHumanBiddingDialog::ShowAmount() {
    if (!amount_)
        return;
    const PinochleState& st = game_->State();
    char text[16];
    std::snprintf(text, sizeof text, "%hd", static_cast<short>(st.seats[st.seatToAct].bid));
    amount_->SetText(text);
    amount_->Show();
}

const char* PinHumanBiddingDialog::AmountText() const { return amount_ && amount_->GetText() ? amount_->GetText() : ""; }

void PinochleHumanBiddingButton::Click() {
    PinochleGame* game = dialog_ ? dialog_->Game() : nullptr;
    if (!game)
        return;
    PinochleState& st = game->State();
    int seat = st.seatToAct;
    PinSeat& s = st.seats[seat];
    int x = GetX(), y = GetY();
    // These are the places from kBidButtons. Add 10 is alone in its row and needs no x.
    bool add = y == 38, reset = y == 80 && x == 10, bid = y == 80 && x == 90, pass = y == 80 && x == 170;
    if (add) {
        if (PinochleHumanBiddingButton* r = dialog_->Button(1))
            r->Enable();
        // The first test keeps the raise within the limit, and the second turns the button off as
        // soon as another raise would pass it. From 32750 one more step gives 32760, and then the
        // button is disabled.
        if (s.bid + 10 <= PinHumanBiddingDialog::kHighestBid)
            s.bid = static_cast<int16_t>(s.bid + 10);
        if (s.bid + 10 > PinHumanBiddingDialog::kHighestBid)
            Disable();
    } else if (reset) {
        Disable();
        // Reset goes to the lowest raise over the current high bid, not to the amount the dialog
        // opened with. With a high bid of 120 it shows 130.
        s.bid = static_cast<int16_t>(st.highBid + 10);
        if (PinochleHumanBiddingButton* a = dialog_->Button(0))
            a->Enable();
    } else if (bid) {
        // A refused bid returns before the dialog is hidden, so the person can change the amount
        // or pass.
        if (s.bid == st.highBid) {
            game->View().Message("You must bid higher.", "Invalid Bid", MB_OK | MB_TASKMODAL);
            return;
        }
        // In Double Pack a bidder must be able to name trump later, and PinTrumpButton::Click asks
        // for a marriage in the chosen suit. A hand without one in any suit is stopped here.
        if (st.type == PGT_DOUBLEPACK) {
            bool marriage = false;
            for (int suit = DIAMONDS; suit <= SPADES; ++suit)
                marriage = marriage || HoldsMarriage(st, seat, suit);
            if (!marriage) {
                game->View().Message("Your hand must contain a marriage.", "Invalid Bid", MB_OK | MB_TASKMODAL);
                return;
            }
        }
    }
    if (add || reset) {
        dialog_->ShowAmount();
        return;
    }
    if (!bid && !pass)
        return;
    // Raises that were tried but not bid are dropped, so the seat of a passing player does not
    // keep an amount above the high bid.
    if (pass && s.bid != st.highBid)
        s.bid = st.highBid;
    SetButtonState(BUTTON_NORMAL);
    dialog_->Hide();
    // A pass travels as a bid of 0 and not as a move type of its own. The value goes low byte
    // first: 500 is 0x01F4 and is sent as F4, 01.
    int value = bid ? s.bid : 0;
    uint8_t data[kMoveDataSize] = {};
    data[0] = static_cast<uint8_t>(value & 0xFF);
    data[1] = static_cast<uint8_t>(value >> 8 & 0xFF);
    game->SendMove128(GMPI_BID, data);
}

// ---- trump -----------------------------------------------------------------------------

PinTrumpDialog::~PinTrumpDialog() {
    for (PinTrumpButton*& b : buttons_) {
        delete b;
        b = nullptr;
    }
    delete message_;
    // The slot is cleared only while it still points here, so a newer dialog stored in it is left
    // alone.
    if (slot_ && *slot_ == this)
        *slot_ = nullptr;
}

void PinTrumpDialog::Build() {
    SetDragBarHeight(25);
    SetTitle("Choose Trump", 2);
    for (int i = 0; i < 4; ++i) {
        if (buttons_[i])
            continue;
        buttons_[i] = new PinTrumpButton(this);
        if (!buttons_[i])
            continue;
        AddButton(buttons_[i], kSuitButtons[i].view, kSuitButtons[i].x, kSuitButtons[i].y, 3, "", -1, -1, -1);
        buttons_[i]->InitButton(0, 0);
        buttons_[i]->SetHotkey(kSuitButtons[i].hotkey);
    }
    if (!message_ && (message_ = new kelText))
        AddText(message_, "You won the bid, now select the trump suit.", 2, 128, 64, 15, 35, 3, ALIGN_LEFT | ALIGN_TOP);
}

void PinTrumpDialog::Show() {
    kelDialogBox::Show();
    for (PinTrumpButton* b : buttons_)
        if (b) {
            b->Enable();
            b->Show();
        }
    if (message_)
        message_->Show();
}

void PinTrumpDialog::SetMessage(const char* text) {
    if (message_)
        message_->SetText(text);
}

PinTrumpButton* PinTrumpDialog::ButtonOf(int suit) const {
    for (int i = 0; i < 4; ++i)
        if (kSuitButtons[i].suit == suit)
            return buttons_[i];
    return nullptr;
}

void PinTrumpDialog::Update() {
    kelDialogBox::Update();
    // The base update can hide or dispose the dialog, so both are checked again before the hook
    // runs. The hook comes last because it may close the dialog itself.
    if (hook_ && IsShown() && !IsDisposed())
        hook_(hookContext_);
}

void PinTrumpDialog::Close() {
    if (slot_ && *slot_ == this)
        *slot_ = nullptr;
    // The table may be gone before the disposed dialog is deleted.
    slot_ = nullptr;
    Dispose();
}

void PinTrumpButton::Click() {
    PinochleGame* game = dialog_ ? dialog_->Game() : nullptr;
    if (!game)
        return;
    PinochleState& st = game->State();
    int suit = 0;
    // The suit is found by the button's place in the table. Zero means that no entry matched, and
    // the click is ignored.
    for (const SuitButton& b : kSuitButtons)
        if (b.x == GetX() && b.y == GetY())
            suit = b.suit;
    if (!suit)
        return;
    st.trumpSuit = static_cast<int16_t>(suit);
    if (st.type == PGT_DOUBLEPACK && st.bidWinner >= 0 && !HoldsMarriage(st, st.bidWinner, suit)) {
        game->View().Message("You must have a marriage in your trump suit.", "", MB_OK | MB_TASKMODAL);
        return;
    }
    SetButtonState(BUTTON_NORMAL);
    // The pointers needed after closing are held in locals, and the dialog is gone from the
    // table's slot before the move is applied and the game goes on.
    PinTrumpDialog* dialog = dialog_;
    dialog->Close();
    game->SendMove(GMPI_CHOOSETRUMP, static_cast<uint8_t>(suit));
}

}  // namespace pinochle
