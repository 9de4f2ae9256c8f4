/*
 * Runs the on-screen controls for laying cards in the crib, pressing Go, and reading or entering a
 * count. The tray records the chosen cards in the current seat's state and enables its OK at two
 * cards, which passes control to the game. A count dialog is filled, then shown, and its OK either
 * starts the peg script or moves the room script on by speech or timer. The muggins dialog
 * compares the typed points with the true ones and leads to the itemised count or to a muggins
 * call. The game is looked up at each use and may be null, and both dialogs answer themselves
 * under autoplay.
 */
#include "games/cribbage/CribbageDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "games/cribbage/CribbageGame.h"
#include "games/cribbage/CribbagePlayer.h"
#include "games/cribbage/CribbageTable.h"
#include "network/TREL.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace crib;

namespace {

constexpr int kDialogOkPicture = 25009;
// A title's font, and its narrow face for a name too wide for it.
constexpr int kTitleFont = 2, kNarrowTitleFont = 15;
constexpr int kSoundTray = 4020;
// With autoplay on, a dialog answers itself after this many ticks.
constexpr int kAutoplayTicks = 20;

}  // namespace

void SetTitleNaming(kelDialogBox* dialog, const char* name, const char* after) {
    dialog->SetTitle("", kTitleFont);
    if (kelText* t = dialog->GetTitle())
        t->SetNameToFit("", name, after, kTitleFont, kNarrowTitleFont);
}

// ---- the tray ------------------------------------------------------------------------

CribTray::~CribTray() { delete ok_; }

void CribTray::Setup() {
    if (!IsInitialised())
        InitAt(kPicture, 227, 162, 1);
    nextX_ = kCardX;
    nextY_ = kCardY;
    count_ = 0;
    if (!ok_ && (ok_ = new CribOkayButton)) {
        ok_->SetView(kOkPicture);
        ok_->InitButton(0, 0);
        ok_->kelView::InitAt(kOkPicture, 263, 285, 2);
        ok_->SetHotkey('o');
    }
    if (ok_)
        ok_->Disable();
    Hide();
}

// The OK is a view of its own, so showing or hiding the tray has to be passed on to it.
void CribTray::Show() {
    kelView::Show();
    if (ok_)
        ok_->Show();
}

void CribTray::Hide() {
    kelView::Hide();
    if (ok_)
        ok_->Hide();
}

void CribTray::AddCard(CribCard* card) {
    Cribbage_Game* game = CurrentCribbageGame();
    if (!game || !card || count_ >= 2)
        return;
    game->PlaySoundA(kSoundTray);
    nextX_ = kCardX;
    CribHand* hand = game->HandOf(game->GetCurrentIndex());
    // Cards in the tray stay in the hand and are marked by inTray. The new card is not marked yet,
    // so this loop finds just the earlier one, puts it at x 277 and leaves 292 for the newcomer.
    if (count_ == 1 && hand)
        for (int i = 0; i < hand->Count(); ++i) {
            CribCard* c = hand->CardAt(i);
            if (c && c->inTray) {
                c->MoveCard(kCardX, kCardY, 0, nullptr);
                c->SetPriority(11);
                nextX_ = kCardX + 15;
            }
        }
    card->inTray = 1;
    ++count_;
    card->SetPriority(count_ + 10);
    card->MoveCard(nextX_, nextY_, 0, nullptr);
    SeatState& seat = game->State().Current();
    int index = hand ? hand->IndexOf(card) : -1;
    // A discard slot below 0 is free. Slots hold the card's index in the hand, not in the deck.
    int slot = seat.discard[0] < 0 ? 0 : 1;
    seat.discard[slot] = index;
    seat.discardRank[slot] = card->GetRank();
    game->SyncTray();
    if (count_ == 2 && ok_)
        ok_->Enable();
    game->SetBusy(0);
    if (hand)
        hand->Relayout(game->RankOrder(), 0);
}

void CribTray::RemoveCard(CribCard* card) {
    Cribbage_Game* game = CurrentCribbageGame();
    if (!game || !card || !card->inTray)
        return;
    // Cleared before the loop below, so that the loop moves just the card that remains.
    card->inTray = 0;
    if (count_ > 0)
        --count_;
    nextX_ = kCardX;
    game->PlaySoundA(kSoundTray);
    CribHand* hand = game->HandOf(game->GetCurrentIndex());
    if (count_ == 1 && hand)
        for (int i = 0; i < hand->Count(); ++i)
            if (CribCard* c = hand->CardAt(i); c && c->inTray)
                c->MoveCard(kCardX, kCardY, 0, nullptr);
    SeatState& seat = game->State().Current();
    int index = hand ? hand->IndexOf(card) : -1;
    // Frees the slot without shifting the other one: {3, 5} becomes {-1, 5} when card 3 leaves,
    // and the next AddCard fills slot 0 again. discardRank keeps its old value, so it means
    // something only while discard is 0 or more.
    for (int slot = 0; slot < 2; ++slot)
        if (seat.discard[slot] == index && index >= 0)
            seat.discard[slot] = -1;
    game->SyncTray();
    if (hand) {
        // The hand's count still includes cards in the tray. Six cards with one left in the tray
        // give 6 - 1 + 5 = 10, just under the 11 of the first tray card.
        card->SetPriority(hand->Count() - count_ + 5);
        // The hand's next place is read before AdvanceCursor is called; Relayout then arranges the
        // hand as a whole.
        card->MoveCard(hand->GetNextX(), hand->GetNextY(), BoardRoom::SpeedDelay(3), nullptr);
        hand->AdvanceCursor();
        hand->Relayout(game->RankOrder(), BoardRoom::SpeedDelay(3));
    }
    // At most one card can be left here, so the OK goes off without a test.
    if (ok_)
        ok_->Disable();
}

void CribTray::PlaceCards() {
    Cribbage_Game* game = CurrentCribbageGame();
    if (!game)
        return;
    const CribState& st = game->State();
    count_ = 0;
    nextX_ = kCardX;
    for (int i = 0; i < st.trayCount; ++i) {
        // The state's tray holds deck indexes, unlike the seat's discards, which index the hand.
        CribCard* c = game->GetDeck() ? game->GetDeck()->CardAt(st.tray[i]) : nullptr;
        if (!c)
            continue;
        c->inTray = 1;
        ++count_;
        c->SetPriority(count_ + 10);
        // Placed by tray position, not by count_, so an entry without a card leaves its place
        // empty.
        c->MoveCard(kCardX + 15 * i, kCardY, 0, nullptr);
    }
    if (ok_) {
        if (count_ == 2)
            ok_->Enable();
        else
            ok_->Disable();
    }
}

void CribOkayButton::Click() {
    Cribbage_Game* game = CurrentCribbageGame();
    CribTray* tray = game ? game->GetTray() : nullptr;
    // Tests the count itself, so a click gets no further with fewer than two cards, whatever state
    // the button is in.
    if (!tray || tray->Count() != 2)
        return;
    game->TrayOkay();
}

void GoButton::Click() {
    if (Cribbage_Game* game = CurrentCribbageGame())
        game->GoPressed();
}

// ---- the itemised count --------------------------------------------------------------

CribHandScoreDialog::~CribHandScoreDialog() {
    delete ok_;
    for (kelText* t : texts_)
        delete t;
    // Close reports to the game too, so a dialog that is closed and later deleted reports twice.
    if (Cribbage_Game* game = CurrentCribbageGame())
        game->CountDialogClosed(this);
}

void CribHandScoreDialog::Fill(int lines, int isCrib) {
    Cribbage_Game* game = CurrentCribbageGame();
    if (!game)
        return;
    char name[BoardCharacter::kNameWidth] = "";
    if (BoardCharacter* c = game->Character(game->GetCurrentIndex()))
        CopySeatName(c, name);
    SetTitleNaming(this, name, isCrib ? "'s Crib" : "'s Hand");
    // The OK sits lower for longer counts. Text line k starts at 42 + 18 * k, so the seventh is at
    // 150, above an OK at 193.
    int y = lines <= 4 ? 139 : lines <= 7 ? 193 : 265;
    if (!ok_ && (ok_ = new CribScoreOkayButton(this))) {
        AddButton(ok_, kDialogOkPicture, 60, y, 3, "OK", 2, 3, -1);
        ok_->SetHotkey(13);
        ok_->Enable();
    }
    const HandBreakdown& b = game->HandBreakdown();
    lines_ = 0;
    total_ = b.Total();
    char text[32];
    // lines_ stays 0 here, which is how the OK button later knows that there is nothing to peg.
    if (lines <= 0) {
        if ((texts_[0] = new kelText))
            AddText(texts_[0], "Nothing for Zero", 2, 150, 15, 20, 42, 4, ALIGN_LEFT | ALIGN_TOP);
        return;
    }
    // The lines come from the breakdown until CountLineText returns false; the lines parameter
    // just picks the layout and the zero case.
    for (int k = 0; k < kMaxLines && CountLineText(b, k, text, sizeof text); ++k) {
        if ((texts_[k] = new kelText))
            AddText(texts_[k], text, 2, 150, 15, 20, 42 + 18 * k, 4, ALIGN_LEFT | ALIGN_TOP);
        ++lines_;
    }
}

void CribHandScoreDialog::Show() {
    kelDialogBox::Show();
    if (ok_)
        ok_->Show();
    for (kelText* t : texts_)
        if (t)
            t->Show();
    // Starts the autoplay delay that Update measures.
    shownTick_ = GameTick();
    if (Cribbage_Game* game = CurrentCribbageGame()) {
        char line[96];
        // A missing title text is logged as an empty string, since a null pointer must not reach
        // %s.
        std::snprintf(line, sizeof line, "cribbage: count \"%s\" %d",
                      GetTitle() && GetTitle()->GetText() ? GetTitle()->GetText() : "", total_);
        game->Log(line);
        for (int k = 0; k < kMaxLines; ++k)
            if (texts_[k]) {
                std::snprintf(line, sizeof line, "cribbage: count line %s", LineText(k));
                game->Log(line);
            }
    }
}

// Gives an empty string, not null, for an index out of range or a line that was not made.
const char* CribHandScoreDialog::LineText(int k) const {
    return k >= 0 && k < kMaxLines && texts_[k] && texts_[k]->GetText() ? texts_[k]->GetText() : "";
}

void CribHandScoreDialog::Update() {
    kelDialogBox::Update();
    Cribbage_Game* game = CurrentCribbageGame();
    // Clicking closes the dialog, and the IsDisposed test then stops a second answer on later
    // ticks.
    if (game && game->GetAutoplay() && IsShown() && !IsDisposed() &&
        TickDiff(GameTick(), shownTick_) >= kAutoplayTicks && ok_)
        ok_->Click();
}

void CribHandScoreDialog::Close() {
    if (IsDisposed())
        return;
    Dispose();
    if (Cribbage_Game* game = CurrentCribbageGame())
        game->CountDialogClosed(this);
}

void CribScoreOkayButton::Click() {
    Cribbage_Game* game = CurrentCribbageGame();
    if (!game || !dialog_ || dialog_->IsDisposed())
        return;
    SetButtonState(BUTTON_NORMAL);
    CribPlayer* current = game->Current();
    kelScript* room = game->Script();
    const CribState& st = game->State();
    bool human = current && current->IsHuman();
    // Read before Close, while the dialog still holds its count. For a person playing muggins the
    // credited points decide, so a hand with four lines but nothing credited moves no peg;
    // otherwise one line is enough.
    bool pegs = st.options.muggins && human ? st.mugginsCredited > 0 : dialog_->Lines() > 0;
    dialog_->Close();
    if (pegs) {
        if (room)
            room->SetScript(new MovePegScript(0, 0, 0));
        return;
    }
    // With nothing to peg, no peg script runs, so the room script is moved on here: a computer
    // player's zero is announced with the room script passed along, and in other cases a timer of
    // 30 is set.
    Game* shell = TheGame();
    if (shell && shell->SpeechOn() && current && !human)
        game->AnnounceScore(EVENT_ZERO, room);
    else if (room)
        room->SetTimer(30);
}

// ---- the muggins entry ---------------------------------------------------------------

int MugginsEditBox::HandleEvent(kelEvent* event) {
    // Key 8 is Backspace. Other unclaimed characters stop here, among them 13, the OK's hotkey,
    // and a key flagged as navigation does not count as a digit.
    if (event->type == EVT_CHAR && !event->claimed) {
        bool digit = !event->navigation && event->key >= '0' && event->key <= '9';
        if (!digit && event->key != 8)
            return 0;
    }
    return EditBox::HandleEvent(event);
}

MugginsScoreDialog::~MugginsScoreDialog() {
    delete ok_;
    delete label_;
    delete edit_;
    if (Cribbage_Game* game = CurrentCribbageGame())
        game->MugginsDialogClosed(this);
}

void MugginsScoreDialog::Fill(int truePoints, int isCrib) {
    // A second Fill reuses the controls already made and resets the points and title, but leaves
    // the text in the edit box alone.
    typed_ = -1;
    truePoints_ = truePoints;
    isCrib_ = isCrib;
    SetTitle(isCrib ? "Enter Crib Score" : "Enter Hand Score", 2);
    if (!ok_ && (ok_ = new MugginsOkayButton(this))) {
        AddButton(ok_, kDialogOkPicture, 60, 74, 3, "OK", 2, 3, -1);
        ok_->SetHotkey(13);
        ok_->Enable();
    }
    if (!label_ && (label_ = new kelText))
        AddText(label_, "Points:", 2, 60, 15, 15, 44, 4, ALIGN_LEFT | ALIGN_TOP);
    if (!edit_ && (edit_ = new MugginsEditBox))
        AddEditBox(edit_, "", 4, 60, 15, 65, 44, 4, 2, ALIGN_LEFT | ALIGN_TOP);
}

void MugginsScoreDialog::Show() {
    kelDialogBox::Show();
    if (ok_)
        ok_->Show();
    if (label_)
        label_->Show();
    if (edit_)
        edit_->Show();
    shownTick_ = GameTick();
    if (Cribbage_Game* game = CurrentCribbageGame())
        game->Log(isCrib_ ? "cribbage: muggins entry for the crib" : "cribbage: muggins entry for the hand");
}

int MugginsScoreDialog::ReadEntry() {
    const char* text = edit_ ? edit_->GetText() : nullptr;
    // An empty box must differ from a typed "0", which is a real claim of no points.
    typed_ = text && text[0] ? std::atoi(text) : -1;
    return typed_;
}

void MugginsScoreDialog::Update() {
    kelDialogBox::Update();
    Cribbage_Game* game = CurrentCribbageGame();
    if (game && game->GetAutoplay() && IsShown() && !IsDisposed() &&
        TickDiff(GameTick(), shownTick_) >= kAutoplayTicks && edit_ && ok_) {
        // Types the true points and clicks OK, so autoplay takes the same path as a person and
        // ends in the exact-match branch.
        char text[8];
        std::snprintf(text, sizeof text, "%d", truePoints_);
        edit_->SetText(text);
        ok_->Click();
    }
}

void MugginsScoreDialog::Close() {
    if (IsDisposed())
        return;
    Dispose();
    if (Cribbage_Game* game = CurrentCribbageGame())
        game->MugginsDialogClosed(this);
}

void MugginsOkayButton::Click() {
    Cribbage_Game* game = CurrentCribbageGame();
    if (!game || !dialog_ || dialog_->IsDisposed())
        return;
    SetButtonState(BUTTON_NORMAL);
    int typed = dialog_->ReadEntry();
    // An empty entry leaves the dialog open for another try.
    if (typed < 0)
        return;
    // Copied out first, so the dialog is not touched after Close.
    int truePoints = dialog_->TruePoints(), isCrib = dialog_->IsCrib();
    dialog_->Hide();
    dialog_->Close();
    game->SettleMuggins(typed, truePoints);
    // An exact claim goes on to the itemised count. Too high and too low are treated alike: with 8
    // true points, 6 and 10 both lead to the muggins call and the peg script.
    if (typed == truePoints) {
        game->ShowCount(isCrib);
        return;
    }
    game->AnnounceScore(EVENT_MUGGINS, nullptr);
    if (kelScript* room = game->Script())
        room->SetScript(new MovePegScript(0, 1, 1));
}
