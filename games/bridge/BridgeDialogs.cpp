/*
 * Builds, fills and runs the bridge dialogs from the deal history of the current game. Build makes
 * the controls hidden, and a later show or refresh call rewrites their text from the history and
 * reveals what is wanted, so Build has to come first. Clicks go the other way: a button calls its
 * dialog, and the bidding box turns the click into a move for the game. The score sheet works in
 * two steps, UpdateSheet deciding the figures and the winner marker and ShowSheet putting them up,
 * so it needs them in that order. The game is looked up at each use and may be absent.
 */
#include "games/bridge/BridgeDialogs.h"

#include <cstdio>
#include <cstring>

#include "games/bridge/BridgeGame.h"
#include "os/Os.h"
#include "scene/kelEvent.h"
#include "scene/kelScript.h"
#include "scene/kelText.h"
#include "table/BoardRoom.h"

namespace {

constexpr int kOkButton = 25009;
constexpr int kSecondButton = 25010;
constexpr int kLeftCentred = ALIGN_LEFT | ALIGN_VCENTER;      // 17
constexpr int kRightCentred = ALIGN_RIGHT | ALIGN_VCENTER;    // 18
constexpr int kCentred = ALIGN_HCENTER | ALIGN_VCENTER;       // 48
// The score sheet's row labels, in the condensed face of the same size when
// a label is too wide for its box ("Over/Undertricks:").
constexpr int kLabelFont = 4;
constexpr int kNarrowLabelFont = 13;
// The winners' running total, bold or narrow bold, and the pixels between
// the winner marker's ink and it.
constexpr int kTotalFont = 2;
constexpr int kNarrowTotalFont = 15;
constexpr int kMarkerGap = 2;

// The view starts hidden, so nothing appears until its dialog asks for it. The pointer handed back
// is only for later use by the dialog and must not be deleted by it, as the plane does that.
kelView* NewView(kelPlane* plane, int picture, int x, int y, int priority) {
    auto* v = new kelView;
    if (!v)
        return nullptr;
    v->SetPlane(plane);
    v->InitAt(picture, x, y, priority);
    v->Hide();
    return v;
}

// Width and x give the box in which the alignment places the text. With right alignment the text
// ends at x + width, as 7 + 88 = 95 for the labels of the score sheet.
kelText* NewText(kelDialogBox* dialog, const char* text, int font, int width, int x, int y, int alignment) {
    auto* t = new kelText;
    if (!t)
        return nullptr;
    dialog->AddText(t, text, font, width, 15, x, y, 3, alignment);
    t->Hide();
    return t;
}

// Takes null, so callers can pass controls that were not created without testing each one.
void ShowIf(kelFeature* f, bool on) {
    if (!f)
        return;
    if (on)
        f->Show();
    else
        f->Hide();
}

// Gives an empty string for a missing control or a missing text, so callers can print or
// dereference the result without a test.
const char* TextOf(const kelText* t) { return t && t->GetText() ? t->GetText() : ""; }

// Sixteen bytes hold the longest 32-bit number, the eleven characters of -2147483648, with its
// terminator.
void SetNumber(kelText* t, int value) {
    if (!t)
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    t->SetText(text);
}

}  // namespace

// ---- the bidding box ------------------------------------------------------------------------

int BridgeCallButton::HandleEvent(kelEvent* event) {
    // Click has no event to read, so the keys held at the release are kept here. That is done
    // before the base class handles the event, so a click made during that handling already sees
    // them.
    if (event->type == EVT_MOUSE_UP)
        modifiers_ = event->modifiers;
    return kelButton::HandleEvent(event);
}

// Comparing with the whole mask asks for both keys; a plain nonzero test would accept either one.
// The live keyboard is asked too, which covers a click that came without a mouse release.
void BridgeCallButton::Click() {
    // Ctrl and Shift held now: as the release said, or as the keyboard is.
    const bool ctrlShift = (modifiers_ & (MOD_CONTROL | MOD_SHIFT)) == (MOD_CONTROL | MOD_SHIFT) ||
                           (os::KeyIsDown(VK_CONTROL) && os::KeyIsDown(VK_SHIFT));
    // Used up by this click, so that a later one made without the mouse does not inherit the old
    // keys.
    modifiers_ = 0;
    if (dialog_)
        dialog_->Called(code_, ctrlShift);
}

// The game holds a plain pointer to the dialog and deletes it in its own destructor. Having it
// forget the pointer here prevents a second delete if the dialog goes first; the other dialogs do
// the same.
BridgeCallDialog::~BridgeCallDialog() {
    if (BridgeGame* game = CurrentBridgeGame())
        game->ForgetDialog(this);
}

// Buttons are stored by bid code: 0 pass, 1 double, 2 redouble, then 3 + 5 * (level - 1) + s. So 3
// NT (level 3, s 4) is 3 + 10 + 4 = 17 and 7 NT is 37, the last index below kCalls.
void BridgeCallDialog::Build() {
    for (int k = 0; k < kSymbols; ++k) {
        // The 28 symbols are four columns of seven levels. For k = 16 the column is 2 and the
        // level 3, which puts the symbol at x 33 + 74 = 107 and y 42 + 42 = 84. No-trump has a
        // text label instead.
        const int u = k / 7, level = k % 7 + 1;
        symbols_[k] = NewView(this, BridgeGame::kSuitSymbol + u, 33 + 37 * u, 42 + 21 * (level - 1), 10);
    }
    auto add = [&](int code, int view, int x, int y, const char* label, int font) {
        auto* b = new BridgeCallButton(code, this);
        if (!b)
            return;
        // A button is made enabled but hidden; ShowBox settles both for each turn. If creation
        // failed, the entry in buttons_ stays null, which the users of the array test.
        AddButton(b, view, x, y, 3, label, font, font, -1);
        b->Enable();
        b->Hide();
        buttons_[code] = b;
    };
    add(0, kOkButton, 133, 201, "PASS", 2);
    if (buttons_[0])
        buttons_[0]->SetHotkey(13);
    // DOUBLE and Redouble share one spot, so during an auction ShowBox hides at least one of them.
    add(1, kSecondButton, 133, 227, "DOUBLE", 2);
    add(2, kSecondButton, 133, 227, "Redouble", 2);
    for (int level = 1; level <= 7; ++level)
        for (int s = 0; s < 5; ++s) {
            char label[8];
            // Suit bids carry blanks after the level, leaving room for the separate symbol view,
            // which stands 15 pixels in from the left of the button.
            if (s == 4)
                std::snprintf(label, sizeof label, "%d NT", level);
            else
                std::snprintf(label, sizeof label, "%d    ", level);
            add(3 + 5 * (level - 1) + s, kBidButton, 18 + 37 * s, 39 + 21 * (level - 1), label, 4);
        }
    for (int i = 0; i < 3; ++i) {
        labels_[i] = NewText(this, "", 4, 100, 18, 201 + 16 * i, kLeftCentred);
        values_[i] = NewText(this, "", 4, 80, 0, 201 + 16 * i, kRightCentred);
    }
}

// Everything is first shown and enabled, then the calls that are illegal now are taken away, so
// nothing disabled on an earlier turn stays so by mistake. Without an auction there is nothing to
// test against and the box stays with all its buttons on.
void BridgeCallDialog::ShowBox() {
    BridgeGame* game = CurrentBridgeGame();
    const DealHistory* h = game ? &game->History() : nullptr;
    const BridgeAuction* a = h ? h->CurrentAuction() : nullptr;
    const BridgeRubber* r = h ? h->CurrentRubber() : nullptr;
    Show();
    if (a && r) {
        // "We" is the side about to call, not the side at the bottom of the screen, so the figures
        // change places as the turn passes.
        const BridgeSide we = a->NextCaller().Side(), they = we.Other();
        static const char* const kNames[3] = {"We:", "They:", "Vul:"};
        for (int i = 0; i < 3; ++i)
            if (labels_[i])
                labels_[i]->SetText(kNames[i]);
        SetNumber(values_[0], r->PartScore(we));
        SetNumber(values_[1], r->PartScore(they));
        const bool weVul = r->IsVulnerable(we), theyVul = r->IsVulnerable(they);
        if (values_[2])
            values_[2]->SetText(weVul && theyVul ? "Both" : weVul ? "We" : theyVul ? "They" : "None");
    }
    for (int i = 0; i < 3; ++i) {
        ShowIf(labels_[i], true);
        ShowIf(values_[i], true);
    }
    for (kelView* s : symbols_)
        ShowIf(s, true);
    for (BridgeCallButton* b : buttons_)
        if (b) {
            b->Enable();
            b->Show();
        }
    if (!a)
        return;
    auto disable = [&](int code, bool hide) {
        if (BridgeCallButton* b = buttons_[code]) {
            b->Disable();
            if (hide)
                b->Hide();
        }
    };
    if (!a->IsLegal(BridgeCall(BridgeCallKind::Pass)))
        disable(0, false);
    // The rules of bridge let a caller double or redouble, not both at once. A legal redouble
    // hides DOUBLE; otherwise Redouble goes, and DOUBLE goes as well if it is illegal, leaving the
    // spot empty.
    if (a->IsLegal(BridgeCall(BridgeCallKind::Redouble))) {
        disable(1, true);
    } else {
        disable(2, true);
        if (!a->IsLegal(BridgeCall(BridgeCallKind::Double)))
            disable(1, true);
    }
    // Illegal bids are disabled but stay visible, so the grid of levels and strains keeps its
    // shape.
    for (int code = 3; code < kCalls; ++code)
        if (!a->IsLegal(BridgeCallOfBidCode(code)))
            disable(code, false);
}

// The box is hidden before the move goes out, so ClickCall finds it closed and cannot send a
// second call for the same turn. The debug toggle works only outside network games, and the call
// itself is made either way.
void BridgeCallDialog::Called(int code, bool ctrlShift) {
    BridgeGame* game = CurrentBridgeGame();
    if (!game)
        return;
    if (ctrlShift && !game->NetworkGame())
        game->ToggleDebug();
    Hide();
    game->SetStarted(true);
    BoardRoom::EnableSaveMenu(0);
    game->SendMove(BridgeMove::Bid(code));
}

// Does nothing when the code is out of range or when the button or the box could not be clicked by
// a person. It passes false for Ctrl and Shift, so it cannot switch debugging.
void BridgeCallDialog::ClickCall(int code) {
    BridgeCallButton* b = Button(code);
    if (b && b->IsEnabled() && b->IsVisible() && IsShown())
        Called(code, false);
}

const char* BridgeCallDialog::LabelText(int line) const { return line >= 0 && line < 3 ? TextOf(labels_[line]) : ""; }

const char* BridgeCallDialog::ValueText(int line) const { return line >= 0 && line < 3 ? TextOf(values_[line]) : ""; }

// ---- the auction ----------------------------------------------------------------------------

void BridgeAuctionOkayButton::Click() {
    // Only hides: the dialog stays built for the next time.
    if (dialog_)
        dialog_->Hide();
}

// One flag picks the form: modal means seven rows, an OK button and no scrolling, otherwise five
// rows that follow the newest calls. The row count must not exceed kMaxRows, which sizes the cell
// arrays.
BridgeAuctionDialog::BridgeAuctionDialog(int unused, bool modal)
    : kelDialogBox(unused, modal), rows_(modal ? 7 : 5), scrolls_(!modal), hasOk_(modal) {}

BridgeAuctionDialog::~BridgeAuctionDialog() {
    if (BridgeGame* game = CurrentBridgeGame())
        game->ForgetDialog(this);
}

void BridgeAuctionDialog::Build() {
    static const char* const kHeaders[4] = {"West", "North", "East", "South"};
    static const int kHeaderX[4] = {27, 70, 116, 155};
    for (int c = 0; c < 4; ++c)
        headers_[c] = NewText(this, kHeaders[c], 4, 115, kHeaderX[c], 34, kLeftCentred);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < 4; ++c) {
            calls_[r][c] = NewText(this, "", 4, 44, 19 + 43 * c, 49 + 15 * r, kCentred);
            suits_[r][c] = NewView(this, BridgeGame::kSuitSymbol + 2, 40 + 43 * c, 51 + 15 * r, 3);
        }
    // Placed under the last row: with five rows that row is at y 49 + 60 = 109 and the line at
    // 125, with seven it is at 139 and the line at 165.
    debug_ = NewText(this, "", 4, 120, 9, hasOk_ ? 165 : 125, kCentred);
    if (hasOk_) {
        ok_ = new BridgeAuctionOkayButton(this);
        if (ok_) {
            ok_->SetHotkey(13);
            AddButton(ok_, kOkButton, 124, 166, 3, "OK", 2, 3, -1);
            ok_->Hide();
        }
    }
}

// The cells are all hidden before any is filled, so calls of a longer earlier auction do not
// remain. Without a game or an auction the headers stand over an empty grid.
void BridgeAuctionDialog::Refresh() {
    BridgeGame* game = CurrentBridgeGame();
    Show();
    ShowIf(ok_, hasOk_);
    if (debug_) {
        if (game && game->Debug()) {
            char text[32];
            std::snprintf(text, sizeof text, "Debug: [%u]", unsigned(game->DealSeed()));
            debug_->SetText(text);
            debug_->Show();
        } else {
            debug_->Hide();
        }
    }
    for (kelText* h : headers_)
        ShowIf(h, true);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < 4; ++c) {
            ShowIf(calls_[r][c], false);
            ShowIf(suits_[r][c], false);
        }
    const BridgeAuction* a = game && game->History().AuctionCount() > 0 ? game->History().CurrentAuction() : nullptr;
    if (!a)
        return;
    // Columns: West (seat 1), North (4), East (3), South (2).
    static const uint8_t kSeatOfColumn[4] = {1, 4, 3, 2};
    auto columnOf = [](BridgeSeat s) { return s.Value() == 1 ? 0 : s.Value() == 4 ? 1 : s.Value() == 3 ? 2 : 3; };
    const int dealerColumn = columnOf(a->Dealer());
    // Counts the cells in use: the blanks before the dealer in the first row, the calls, and one
    // for the question mark while the auction is open. A dealer in column 2 with 20 calls and more
    // to come gives 2 + 20 + 1 = 23 cells, so 6 rows, and the five-row form skips 1.
    const int n = a->Count() + dealerColumn + (a->IsOpen() ? 1 : 0);
    const int needed = (n + 3) / 4;
    const int skip = scrolls_ && needed > rows_ ? needed - rows_ : 0;
    for (int c = 0; c < 4; ++c) {
        const BridgeSeat seat(kSeatOfColumn[c]);
        // Columns left of the dealer have no call in the first row, so theirs begin one row lower.
        // With the dealer in column 2 and no skip, column 0 gets b = 0 in row 0, a blank, and b =
        // 1, its first call, in row 1.
        const int o = dealerColumn > c ? 1 : 0;
        for (int j = 0; j < rows_; ++j) {
            const int b = j + 1 + skip - o;
            if (b < 1)
                continue;
            const int made = a->CallsMadeBy(seat);
            if (made >= b) {
                game->ShowCall(a->CallOf(seat, b), calls_[j][c], suits_[j][c]);
            } else if (a->IsOpen() && a->NextCaller() == seat && b == made + 1 && calls_[j][c]) {
                // The mark goes into the row just after the last call of the seat whose turn it
                // is. If that row lies past the end of the form that does not scroll, no mark is
                // shown.
                calls_[j][c]->SetText("?");
                calls_[j][c]->Show();
            }
        }
    }
}

// ---- the contract box -----------------------------------------------------------------------

BridgePlaySummaryDialog::~BridgePlaySummaryDialog() {
    if (BridgeGame* game = CurrentBridgeGame())
        game->ForgetDialog(this);
}

void BridgePlaySummaryDialog::Build() {
    contract_ = NewText(this, "", 2, 100, 29, 42, kLeftCentred);
    doubling_ = NewText(this, "", 2, 60, 60, 42, kCentred);
    symbol_ = NewView(this, BridgeGame::kSuitSymbol, 38, 44, 3);
    madeLabel_ = NewText(this, "MADE", 2, 100, 28, 64, kLeftCentred);
    lostLabel_ = NewText(this, "LOST", 2, 100, 84, 64, kLeftCentred);
    made_ = NewText(this, "", 4, 30, 28, 80, kCentred);
    lost_ = NewText(this, "", 4, 30, 84, 80, kCentred);
    debug_ = NewText(this, "", 4, 120, 5, 97, kCentred);
    symbolShown_ = true;
}

// The texts and symbolShown_ are brought up to date before the box appears. Refresh leaves the
// symbol hidden while the box is, so the symbol has to be shown again here.
void BridgePlaySummaryDialog::ShowSummary() {
    Refresh();
    Show();
    for (kelText* t : {contract_, doubling_, madeLabel_, lostLabel_, made_, lost_})
        ShowIf(t, true);
    ShowIf(symbol_, symbolShown_);
    BridgeGame* game = CurrentBridgeGame();
    ShowIf(debug_, game && game->Debug());
}

// Changes nothing when there is no auction. It may run while the box is hidden, as it sets texts
// and touches visibility only for the symbol.
void BridgePlaySummaryDialog::Refresh() {
    BridgeGame* game = CurrentBridgeGame();
    const BridgeAuction* a = game ? game->History().CurrentAuction() : nullptr;
    const BridgePlay* p = game ? game->History().CurrentPlay() : nullptr;
    if (!a)
        return;
    const BridgeContract c = a->Contract();
    const BridgeBid bid = c.Bid();
    char text[24];
    if (bid.Strain() == BridgeStrain::NoTrump) {
        symbolShown_ = false;
        std::snprintf(text, sizeof text, "%d NT", bid.Level().Number());
    } else {
        symbolShown_ = true;
        std::snprintf(text, sizeof text, "%d", bid.Level().Number());
        // Strain numbers of the suits start at 1, so the first suit takes the picture kSuitSymbol
        // itself.
        if (symbol_)
            symbol_->SetView(BridgeGame::kSuitSymbol + bid.Strain().Number() - 1);
    }
    if (contract_)
        contract_->SetText(text);
    // Without the IsShown test, refreshing a hidden box would ask for its symbol to be shown.
    ShowIf(symbol_, symbolShown_ && IsShown());
    const BridgeDoubling d = c.Doubling();
    const BridgeSeat declarer = a->Declarer();
    // Seat values are 1 West, 2 South, 3 East and 4 North, as in the columns of the auction;
    // anything else reads as West.
    const char letter = declarer.Value() == 4 ? 'N' : declarer.Value() == 3 ? 'E' : declarer.Value() == 2 ? 'S' : 'W';
    std::snprintf(text, sizeof text, "%s%c",
                  d == BridgeDoubling::Redoubled ? "REDBL " : d == BridgeDoubling::Doubled ? "DBL " : "     ", letter);
    if (doubling_)
        doubling_->SetText(text);
    // Counted by place on the screen: 0 and 2 are the bottom player and partner, 1 and 3 the
    // opponents. Both counts stay 0 when there is no play yet.
    int ours = 0, theirs = 0;
    if (p) {
        ours = p->TricksTaken(game->SeatAt(0)) + p->TricksTaken(game->SeatAt(2));
        theirs = p->TricksTaken(game->SeatAt(3)) + p->TricksTaken(game->SeatAt(1));
    }
    // The boxes follow the declarer, not the bottom player. If the opponents declare with ours 3
    // and theirs 5, made_ shows 5 and lost_ shows 3.
    const bool weDeclare = declarer.Side() == game->SeatAt(0).Side();
    SetNumber(made_, weDeclare ? ours : theirs);
    SetNumber(lost_, weDeclare ? theirs : ours);
    if (debug_) {
        std::snprintf(text, sizeof text, "Debug: [%u]", unsigned(game->DealSeed()));
        debug_->SetText(text);
    }
}

const char* BridgePlaySummaryDialog::ContractText() const { return TextOf(contract_); }
const char* BridgePlaySummaryDialog::DoublingText() const { return TextOf(doubling_); }
const char* BridgePlaySummaryDialog::MadeText() const { return TextOf(made_); }
const char* BridgePlaySummaryDialog::LostText() const { return TextOf(lost_); }

// ---- the score sheet ------------------------------------------------------------------------

void BridgeRubberScoreOkayButton::Click() {
    if (dialog_)
        dialog_->Close();
}

BridgeRubberScoreDialog::~BridgeRubberScoreDialog() {
    if (BridgeGame* game = CurrentBridgeGame())
        game->ForgetDialog(this);
}

void BridgeRubberScoreDialog::Build() {
    ok_ = new BridgeRubberScoreOkayButton(this);
    if (ok_) {
        ok_->SetHotkey(13);
        AddButton(ok_, kOkButton, 143, 208, 3, "OK", 2, 3, -1);
        ok_->Hide();
    }
    we_ = NewText(this, "We", 4, 100, 123, 32, kLeftCentred);
    they_ = NewText(this, "They", 4, 100, 169, 32, kLeftCentred);
    static const char* const kLabels[6] = {"Rubber Bonus:",     "Slam Bonus:",     "Made Double:",
                                           "Honors:",           "Over/Undertricks:", "Prev. Over Line:"};
    for (int i = 0; i < kRows; ++i) {
        // Right-aligned at x 95, beginning no nearer than 3 pixels to the
        // edge of the sheet's well (at x 3): a wider label takes the
        // narrow font.
        labels_[i] = NewText(this, "", kLabelFont, 88, 7, 47 + 15 * i, kRightCentred);
        weValues_[i] = NewText(this, "0", 4, 94, 43, 47 + 15 * i, kRightCentred);
        theyValues_[i] = NewText(this, "0", 4, 94, 95, 47 + 15 * i, kRightCentred);
        // Rows from 6 on start without a label, because UpdateSheet names them by game or by deal
        // depending on the scoring.
        SetRowText(i, i < 6 ? kLabels[i] : "", "0", "0");
    }
    marker_ = NewView(this, kMarker, 0, 0, 30);
}

// The kind alone is not enough: a rubber neither in progress nor over uses the ordinary sheet. The
// count is tested before the current rubber is asked for.
bool BridgeRubberScoreDialog::FourDealForm() const {
    BridgeGame* game = CurrentBridgeGame();
    if (!game || game->History().RubberCount() == 0)
        return false;
    const BridgeRubber* r = game->History().CurrentRubber();
    return r && (r->IsInProgress() || r->IsOver()) && game->History().CurrentRubberKind() == kBridgeFourDealScoring;
}

// A request to continue sticks: showing the sheet again with false does not cancel it, and only
// Close clears it.
void BridgeRubberScoreDialog::ShowSheet(bool continueOnOk) {
    if (continueOnOk)
        continueOnOk_ = true;
    const bool fourDeal = FourDealForm();
    // The four-deal form has an eleventh row, so OK moves down by one row pitch, 208 + 15 = 223.
    // Row 10 is hidden in the other form.
    if (ok_)
        ok_->SetPosition(143, fourDeal ? 223 : 208);
    SetPicture(fourDeal ? BridgeGame::kPictureFourDealSheet : BridgeGame::kPictureScoreSheet);
    Show();
    ShowIf(ok_, true);
    for (int i = 0; i < kRows; ++i) {
        const bool on = fourDeal || i != 10;
        ShowIf(labels_[i], on);
        ShowIf(weValues_[i], on);
        ShowIf(theyValues_[i], on);
    }
    ShowIf(we_, true);
    ShowIf(they_, true);
    ShowIf(marker_, markerShown_);
}

// A null label keeps the present one, while an empty string blanks it. The font is fitted after
// each label change because the fit depends on the text. The row is not tested and must be below
// kRows.
void BridgeRubberScoreDialog::SetRowText(int row, const char* label, const char* we, const char* they) {
    if (label && labels_[row]) {
        labels_[row]->SetText(label);
        labels_[row]->SetFontToFit(kLabelFont, kNarrowLabelFont);
    }
    if (weValues_[row])
        weValues_[row]->SetText(we);
    if (theyValues_[row])
        theyValues_[row]->SetText(they);
}

void BridgeRubberScoreDialog::SetRow(int row, const char* label, int we, int they) {
    char a[16], b[16];
    std::snprintf(a, sizeof a, "%d", we);
    std::snprintf(b, sizeof b, "%d", they);
    SetRowText(row, label, a, b);
}

// Undoes the marks of an earlier winner first, then fills the sheet for one of three cases: no
// rubber, no deal scored yet, or the figures of the latest deal. The marker is only decided here
// and appears when ShowSheet runs.
void BridgeRubberScoreDialog::UpdateSheet() {
    markerShown_ = false;
    std::snprintf(title_, sizeof title_, "Rubber Score");
    SetTitle(title_, 2);
    // Both possible total rows are reset, since the earlier rubber may have used the other kind of
    // scoring.
    for (kelText* t : {we_, they_, weValues_[9], theyValues_[9], weValues_[10], theyValues_[10]})
        if (t)
            t->SetFont(4);
    BridgeGame* game = CurrentBridgeGame();
    const BridgeRubber* r = game ? game->History().CurrentRubber() : nullptr;
    const bool fourDeal = game && game->History().CurrentRubberKind() == kBridgeFourDealScoring;
    if (!r || !(r->IsInProgress() || r->IsOver())) {
        for (int i = 0; i < kRows; ++i)
            SetRowText(i, nullptr, "", "");
        SetRowText(4, "Over/Undertricks:", "", "");
        SetRowText(6, "Game 1:", "", "");
        SetRowText(7, "", "", "");
        SetRowText(8, "", "", "");
        SetRowText(9, "Running Total:", "", "");
        return;
    }
    const BridgeSide we = game->SeatAt(0).Side(), they = game->SeatAt(3).Side();
    const int n = r->DealsPlayed();
    // There is no latest deal to ask about, so this case returns before any of the per-deal
    // figures are read.
    if (n <= 0) {
        for (int i = 0; i < kRows; ++i)
            SetRowText(i, nullptr, "0", "0");
        SetRowText(4, "Over/Undertricks:", "0", "0");
        if (fourDeal) {
            SetRowText(6, "Hand 1:", "", "");
            for (int i = 7; i <= 9; ++i)
                SetRowText(i, "", "", "");
            SetRowText(10, "Running Total:", "0", "0");
        } else {
            SetRowText(6, "Game 1:", "0", "0");
            SetRowText(7, "", "", "");
            SetRowText(8, "", "", "");
            SetRowText(9, "Running Total:", "0", "0");
        }
        return;
    }
    // The rubber bonus is a running total, whereas the next four rows give the latest deal, number
    // n, alone.
    SetRow(0, nullptr, r->TotalRubberBonus(we), r->TotalRubberBonus(they));
    SetRow(1, nullptr, r->DealSlamBonus(n, we), r->DealSlamBonus(n, they));
    SetRow(2, nullptr, r->DealDoubledBonus(n, we), r->DealDoubledBonus(n, they));
    SetRow(3, nullptr, r->DealHonours(n, we), r->DealHonours(n, they));
    // One row serves both figures: undertricks if either side has any, otherwise overtricks.
    if (r->DealUndertricks(n, we) + r->DealUndertricks(n, they) < 1)
        SetRow(4, "Overtricks:", r->DealOvertricks(n, we), r->DealOvertricks(n, they));
    else
        SetRow(4, "Undertricks:", r->DealUndertricks(n, we), r->DealUndertricks(n, they));
    // What stood above the line before this deal: a total of 700 with 200 from this deal gives
    // 500.
    SetRow(5, nullptr, r->TotalAboveLine(we) - r->DealAboveLine(n, we), r->TotalAboveLine(they) - r->DealAboveLine(n, they));
    const int totalRow = fourDeal ? 10 : 9;
    SetRow(totalRow, "Running Total:", r->TotalScore(we), r->TotalScore(they));
    if (fourDeal) {
        if (labels_[6])
            labels_[6]->SetText("Deal 1:");
        // Rows 6 to 9 hold deals 1 to 4. Step k writes the score of deal k in row 5 + k and the
        // label of the next deal in row 6 + k. After one deal, row 6 has its score, row 7 reads
        // "Deal 2:" with blank values, and the rows below are blank.
        for (int k = 1; k <= 3; ++k) {
            char label[16];
            std::snprintf(label, sizeof label, "Deal %d:", k + 1);
            if (n >= k) {
                SetRow(5 + k, nullptr, r->TrickScoreInGame(k, we), r->TrickScoreInGame(k, they));
                if (labels_[6 + k])
                    labels_[6 + k]->SetText(label);
            } else {
                SetRowText(5 + k, nullptr, "", "");
                if (labels_[6 + k])
                    labels_[6 + k]->SetText("");
            }
        }
        if (n >= 4)
            SetRow(9, nullptr, r->TrickScoreInGame(4, we), r->TrickScoreInGame(4, they));
        else
            SetRowText(9, nullptr, "", "");
    } else {
        // The second game gets its row once one game is won. The third needs one game each with
        // the rubber still open, or three games; at 2 to 0 the rubber is finished and row 8 stays
        // blank.
        const int games = r->GameCount(we) + r->GameCount(they);
        SetRow(6, "Game 1:", r->TrickScoreInGame(1, we), r->TrickScoreInGame(1, they));
        if (games >= 1)
            SetRow(7, "Game 2:", r->TrickScoreInGame(2, we), r->TrickScoreInGame(2, they));
        else
            SetRowText(7, "", "", "");
        if (games >= 3 || (games == 2 && !r->IsFinished()))
            SetRow(8, "Game 3:", r->TrickScoreInGame(3, we), r->TrickScoreInGame(3, they));
        else
            SetRowText(8, "", "", "");
    }
    if (!r->IsFinished())
        return;
    const int weTotal = r->TotalScore(we), theyTotal = r->TotalScore(they);
    // Equal totals leave no winner, so there is no marker and the title tells of a tie.
    kelText* winner = weTotal > theyTotal ? weValues_[totalRow] : theyTotal > weTotal ? theyValues_[totalRow] : nullptr;
    if (winner) {
        winner->SetFont(kTotalFont);
        if (marker_) {
            // Beside the total, which stands at the right of its box: a total
            // that would run into the marker takes the narrow face, and one
            // still too wide moves the marker left.
            marker_->SetPosition(winner->GetLeft() + 48, winner->GetTop() - 10);
            scene::Rect drawn = marker_->GetDrawnRect(), opaque = marker_->GetOpaqueRect();
            // The opaque rectangle is measured from the corner of the drawn one, hence the added
            // left edge. A view without opaque pixels counts with its full width.
            int inkRight = opaque.IsEmpty() ? drawn.right : drawn.left + opaque.right;
            // Left edge of the right-aligned total: a box at 43 of width 94 with a line of 30
            // pixels starts at 107. It is a function because the line width changes with the font.
            auto figure = [winner] { return winner->GetLeft() + winner->GetBoxWidth() - winner->GetLineWidth(); };
            if (figure() - kMarkerGap < inkRight)
                winner->SetFont(kNarrowTotalFont);
            // Shifts the marker by just the overlap plus the gap: ink ending at 110 against a
            // total starting at 105 moves it 110 - 105 + 2 = 7 pixels.
            if (figure() - kMarkerGap < inkRight)
                marker_->SetPosition(winner->GetLeft() + 48 - (inkRight - figure() + kMarkerGap), winner->GetTop() - 10);
        }
        markerShown_ = true;
        std::snprintf(title_, sizeof title_, "Final Rubber Score - \"%s\" Win", weTotal > theyTotal ? "We" : "They");
        if (we_)
            we_->SetFont(weTotal > theyTotal ? 2 : 4);
        if (they_)
            they_->SetFont(weTotal > theyTotal ? 4 : 2);
    } else {
        std::snprintf(title_, sizeof title_, "Final Rubber Score - A Tie");
    }
    SetTitle(title_, 2);
}

void BridgeRubberScoreDialog::Close() {
    Hide();
    if (!continueOnOk_)
        return;
    // Cleared before going on, so a later OK on a viewing sheet only hides it.
    continueOnOk_ = false;
    BridgeGame* game = CurrentBridgeGame();
    if (!game)
        return;
    game->EmptyHands();
    game->ShowPlaySummary(0);
    // Sets no state, so the script goes on with the one already chosen for it.
    if (kelScript* script = game->Script())
        script->SetTimer(0);
}

const char* BridgeRubberScoreDialog::Label(int row) const { return row >= 0 && row < kRows ? TextOf(labels_[row]) : ""; }
const char* BridgeRubberScoreDialog::WeValue(int row) const {
    return row >= 0 && row < kRows ? TextOf(weValues_[row]) : "";
}
const char* BridgeRubberScoreDialog::TheyValue(int row) const {
    return row >= 0 && row < kRows ? TextOf(theyValues_[row]) : "";
}

// Rows with label and values all empty are left out, and row 10 is read only in the four-deal
// form, the one that shows it.
void BridgeRubberScoreDialog::LogLines() const {
    char line[160];
    std::snprintf(line, sizeof line, "sheet \"%s\"", title_);
    BridgeGame::Log(line);
    const int last = FourDealForm() ? kRows : kRows - 1;
    for (int i = 0; i < last; ++i) {
        if (!*Label(i) && !*WeValue(i) && !*TheyValue(i))
            continue;
        std::snprintf(line, sizeof line, "sheet %s %s %s", Label(i), WeValue(i), TheyValue(i));
        BridgeGame::Log(line);
    }
}
