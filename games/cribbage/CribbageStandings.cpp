/*
 * Shows the score panel between hands and at the end of a game. Fill reads the game's state and
 * builds the controls on its first run, then only refreshes them; Show displays them and notes the
 * tick from which Update times the automatic OK. The OK button closes the dialog and, if the game
 * is over, sends the game on to a new hand. Closing and destruction both report to the game
 * through StandingsClosed, so it can be told twice about one dialog.
 */
#include "games/cribbage/CribbageStandings.h"

#include <cstdio>

#include "controls/EditBox.h"
#include "controls/kelCheckBox.h"
#include "games/cribbage/CribbageDialogs.h"
#include "games/cribbage/CribbageGame.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "table/Character.h"

namespace {
constexpr int kOkPicture = 25009;
constexpr int kAutoplayTicks = 30;
constexpr int kRowY[2] = {83, 104};
// The rows' font (the winner's is 19) and its narrow face.
constexpr int kNameFont = 4, kNarrowNameFont = 13;
}  // namespace

CribStandingsDialog::~CribStandingsDialog() {
    delete ok_;
    delete box_;
    for (kelText* t : heads_)
        delete t;
    for (auto& row : cells_)
        for (kelText* t : row)
            delete t;
    delete winner_;
    if (Cribbage_Game* game = CurrentCribbageGame())
        game->StandingsClosed(this);
}

// May be called again on the same dialog: each control is created only while its pointer is null.
// Without a current game it changes nothing.
void CribStandingsDialog::Fill() {
    Cribbage_Game* game = CurrentCribbageGame();
    if (!game)
        return;
    const crib::CribState& st = game->State();
    gameOver_ = st.gameOver != 0;
    // During play this gives seat 1 whenever seat 0 has not won, so it means something only
    // together with gameOver_, which the title and the row fonts test first.
    int winner = st.seats[0].HasWon() ? 0 : 1;
    if (gameOver_) {
        char name[BoardCharacter::kNameWidth] = "";
        if (BoardCharacter* c = game->Character(winner))
            CopySeatName(c, name);
        SetTitleNaming(this, name, " Wins");
    } else {
        SetTitle("Current Standings", 2);
    }
    if (!ok_ && (ok_ = new CribDialogOkayButton(this))) {
        AddButton(ok_, kOkPicture, 325, 140, 3, "OK", 2, 3, -1);
        ok_->SetHotkey(13);
        ok_->Enable();
    }
    if (!box_ && (box_ = new kelGroupBox))
        AddGroupBox(box_, "Player", 5, 22, 50, 372, 77, 3);
    if (!heads_[0] && (heads_[0] = new kelText))
        AddText(heads_[0], "Score", 4, 60, 15, 175, 58, 4, ALIGN_LEFT | ALIGN_TOP);
    if (!heads_[1] && (heads_[1] = new kelText))
        AddText(heads_[1], "Points Remaining", 4, 120, 15, 273, 59, 4, ALIGN_LEFT | ALIGN_TOP);
    for (int row = 0; row < 2; ++row) {
        // The rows run opposite to the seats: row 0 is seat 1 and row 1 is seat 0.
        int seat = 1 - row;
        int font = gameOver_ && seat == winner ? 19 : kNameFont;
        rowFonts_[row] = font;
        char name[BoardCharacter::kNameWidth] = "";
        if (BoardCharacter* c = game->Character(seat))
            CopySeatName(c, name);
        char score[16], remaining[16];
        std::snprintf(score, sizeof score, "%d", st.seats[seat].score);
        // AddScore keeps a score between 0 and kGameHole, so this does not fall below zero.
        std::snprintf(remaining, sizeof remaining, "%d", crib::kGameHole - st.seats[seat].score);
        const char* texts[3] = {name, score, remaining};
        const int x[3] = {36, 185, 305};
        const int width[3] = {120, 60, 60};
        for (int col = 0; col < 3; ++col) {
            // A reference to the array's pointer, so that a text created here is kept in cells_
            // for the next Fill and for the destructor.
            kelText*& t = cells_[row][col];
            if (!t && (t = new kelText))
                AddText(t, "", font, width[col], 28, x[col], kRowY[row] - 6, 4,
                        (col ? ALIGN_HCENTER : ALIGN_LEFT) | ALIGN_TOP);
            if (!t)
                continue;
            if (col == 0) {
                // A name too wide for its cell takes the plain or the narrow
                // face, then ends in "...".
                t->SetNameToFit(texts[col], font, font == kNameFont ? kNarrowNameFont : kNameFont);
            } else {
                t->SetFont(font);
                t->SetText(texts[col]);
            }
        }
    }
    if (!winner_ && (winner_ = new kelView)) {
        winner_->SetPlane(this);
        winner_->InitAt(kWinnerPicture, 157, 73, 5);
        winner_->Hide();
    }
    // Seat 0 is in the lower row, so its win puts the mark at 95 and otherwise it sits at 73,
    // beside the upper row. Show decides whether it is seen.
    if (winner_)
        winner_->SetPosition(157, st.seats[0].HasWon() ? 95 : 73);
}

void CribStandingsDialog::Show() {
    kelDialogBox::Show();
    if (ok_)
        ok_->Show();
    if (box_)
        box_->Show();
    for (kelText* t : heads_)
        if (t)
            t->Show();
    for (auto& row : cells_)
        for (kelText* t : row)
            if (t)
                t->Show();
    if (winner_) {
        if (gameOver_)
            winner_->Show();
        else
            winner_->Hide();
    }
    // Starts the autoplay delay; each new Show starts it afresh.
    shownTick_ = GameTick();
    if (Cribbage_Game* game = CurrentCribbageGame()) {
        char line[128];
        std::snprintf(line, sizeof line, "cribbage: standings \"%s\" %s %s, %s %s", TitleText(), CellText(0, 0),
                      CellText(0, 1), CellText(1, 0), CellText(1, 1));
        game->Log(line);
    }
}

// With autoplay on, presses the same OK button a person would, once kAutoplayTicks have passed
// since Show, so both ways of closing take the same path.
void CribStandingsDialog::Update() {
    kelDialogBox::Update();
    Cribbage_Game* game = CurrentCribbageGame();
    if (game && game->GetAutoplay() && IsShown() && !IsDisposed() &&
        TickDiff(GameTick(), shownTick_) >= kAutoplayTicks && ok_)
        ok_->Click();
}

// The disposed test makes a second call do nothing, so StandingsClosed is reported once from here.
void CribStandingsDialog::Close() {
    if (IsDisposed())
        return;
    Dispose();
    if (Cribbage_Game* game = CurrentCribbageGame())
        game->StandingsClosed(this);
}

void CribDialogOkayButton::Click() {
    if (!dialog_ || dialog_->IsDisposed())
        return;
    SetButtonState(BUTTON_NORMAL);
    Cribbage_Game* game = CurrentCribbageGame();
    // Read before Close, because closing reports to the game, which may then change its state. It
    // is true only when a game exists, so the GoTo below needs no null test of its own.
    bool over = game && game->State().gameOver;
    dialog_->Close();
    if (over)
        game->GoTo(CS_START_HAND, 0);
}

// Gives an empty string instead of null, as CellText does, because Show passes both to a %s
// format.
const char* CribStandingsDialog::TitleText() const {
    return GetTitle() && GetTitle()->GetText() ? GetTitle()->GetText() : "";
}

const char* CribStandingsDialog::CellText(int row, int column) const {
    kelText* t = row >= 0 && row < 2 && column >= 0 && column < 3 ? cells_[row][column] : nullptr;
    return t && t->GetText() ? t->GetText() : "";
}

int CribStandingsDialog::RowFont(int row) const { return row >= 0 && row < 2 ? rowFonts_[row] : -1; }

bool CribStandingsDialog::WinnerShown() const { return winner_ && winner_->IsVisible(); }

int CribStandingsDialog::WinnerY() const { return winner_ ? winner_->GetY() : -1; }
