/*
 * Shows the standings after a hand, game or match as a table of labels and one column per seat,
 * with all figures taken from the table's state. Open drives it: Build creates the controls, Fill
 * writes the texts and decides what is to be seen, and only then is anything shown. Fill records
 * its decisions in rowShown_, showSuit_ and showWinner_, which Open applies after showing the
 * dialog. The OK button and autoplay both end in Close, which tells the table whether to continue.
 */
#include "games/gin/GinScoreDialog.h"

#include <cstdio>

#include "controls/EditBox.h"
#include "games/gin/GinTableView.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "table/BoardRoom.h"

using namespace gin;

namespace {

constexpr int kX = 85, kY = 50;
// Column 0 holds the labels and column seat + 1 a seat's figures.
constexpr int kColumnX[GinScoreDialog::kColumns] = {22, 172, 282};
constexpr int kColumnWidth[GinScoreDialog::kColumns] = {150, 90, 90};
constexpr int kRowY[GinScoreDialog::kRows] = {34, 50, 63, 78, 91, 104, 119, 134, 147, 160, 173, 188, 203, 216};
constexpr int kSeparatorY[GinScoreDialog::kSeparators] = {45, 74, 114, 130, 184, 199};
constexpr int kSeparatorRight = 375;
constexpr int kTextHeight = 10;
constexpr int kTableFont = 4, kNarrowTableFont = 13;
constexpr int kWinnerMark = 2288;
constexpr int kSoundShutout = 4031;
// Suit pictures by suit (spades, clubs, diamonds, hearts).
constexpr int kSuitViews[kSuits] = {27644, 27641, 27642, 27643};

// Fill and HideRow address rows by their index here, so a row added or moved also changes the
// numbers in Fill and the heights in kRowY. The label of row 4 may be replaced by Fill.
const char* const kLabels[GinScoreDialog::kRows] = {
    "",                  "Layoff Points",   "Deadwood",     "Deadwood Points",     "Gin Bonus",
    "Spades Bonus",      "Points for Hand", "Points for All Hands", "Hands Won",   "Game Bonus",
    "Shutout Bonus",     "Game Total",      "Match Total",  "Games Won in Match",
};

// out must hold at least 16 bytes, which is enough for any 32-bit int with its sign and
// terminator.
void Number(char* out, int value) { std::snprintf(out, 16, "%d", value); }

}  // namespace

void GinScoresOKButton::Click() {
    if (dialog_)
        dialog_->Close();
}

GinScoreDialog::GinScoreDialog(GinTableView* table, bool cont, bool handResult)
    : kelDialogBox(0, true), table_(table), continue_(cont), handResult_(handResult) {}

GinScoreDialog::~GinScoreDialog() {
    delete ok_;
    for (auto& row : cells_)
        for (kelText* t : row)
            delete t;
    for (kelGroupBox* g : separators_)
        delete g;
    delete suit_;
    delete winner_;
    // The table is looked up afresh and may be gone. After Close this is a second notice for the
    // same dialog, now with false, so ScoreDialogClosed has to cope with both.
    if (GinTableView* t = CurrentGinTableView())
        t->ScoreDialogClosed(this, false);
}

// Gives an empty string for a bad index, a cell not built or a null text, so the result can be
// printed without a test.
const char* GinScoreDialog::Cell(int row, int column) const {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns || !cells_[row][column])
        return "";
    const char* t = cells_[row][column]->GetText();
    return t ? t : "";
}

bool GinScoreDialog::RowShown(int row) const { return row >= 0 && row < kRows && rowShown_[row]; }

void GinScoreDialog::Open() {
    SetPicture(kPicture);
    Build();
    MoveTo(kX, kY);
    Fill();
    Show();
    for (auto& row : cells_)
        for (kelText* t : row)
            if (t)
                t->Show();
    // HideRow only empties the figures of a row; its label in column 0 was shown by the loop above
    // and is hidden here.
    for (int r = 0; r < kRows; ++r)
        if (!rowShown_[r] && cells_[r][0])
            cells_[r][0]->Hide();
    for (kelGroupBox* g : separators_)
        if (g)
            g->Show();
    if (ok_)
        ok_->Show();
    if (suit_ && showSuit_)
        suit_->Show();
    if (winner_ && showWinner_)
        winner_->Show();
    // Update counts the autoplay delay from this tick.
    shownTick_ = GameTick();
    if (ScriptLogActive()) {
        char line[160];
        std::snprintf(line, sizeof line, "gin: standings \"%s\"", title_);
        ScriptLog(line);
        for (int r = 1; r < kRows; ++r)
            if (rowShown_[r]) {
                std::snprintf(line, sizeof line, "gin: row %s | %s | %s", Cell(r, 0), Cell(r, 1), Cell(r, 2));
                ScriptLog(line);
            }
    }
}

void GinScoreDialog::Build() {
    const GinState& s = table_->State();
    char title[96];
    if (s.options.gameType == OKLAHOMA_GIN) {
        char rank[4];
        UpCardRankText(s.upRank, rank);
        std::snprintf(title, sizeof title, "Standings -- Oklahoma Gin: Upcard = %s", rank);
        if (s.upRank != -1 && s.upSuit >= 0 && s.upSuit < kSuits) {
            suit_ = new kelView;
            if (suit_) {
                suit_->SetPlane(this);
                // The x is a first guess from the title's width, 6 pixels farther right for the
                // two-digit 10; it is replaced below by the end of the real title text.
                suit_->InitAt(kSuitViews[s.upSuit], s.upRank == 10 ? 241 : 235, 7, 10);
                suit_->Hide();
                showSuit_ = true;
            }
        }
    } else {
        std::snprintf(title, sizeof title, "Standings -- Gin Rummy");
    }
    std::snprintf(title_, sizeof title_, "%s", title);
    SetTitle(title_, 2);
    if (kelText* t = GetTitle()) {
        // The suit picture follows the title's text.
        if (suit_)
            suit_->SetPosition(t->GetLeft() + t->GetLineWidth() + 3, 7);
    }

    ok_ = new GinScoresOKButton(this);
    if (ok_) {
        AddButton(ok_, 25009, 380, 204, 3, "OK", 2, 3, -1);
        ok_->SetHotkey(13);
        ok_->SetAltHotkey(32);
        ok_->Enable();
    }
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            cells_[r][c] = new kelText;
            if (!cells_[r][c])
                continue;
            const char* text = c == 0 ? kLabels[r] : (r == 0 ? table_->SeatName(c - 1) : "");
            kelText* t = cells_[r][c];
            AddText(t, text, kTableFont, kColumnWidth[c], kTextHeight, kColumnX[c], kRowY[r], 3,
                    c == 0 ? ALIGN_LEFT | ALIGN_VCENTER : ALIGN_HCENTER | ALIGN_VCENTER);
            // A font taller than the row's 10 pixels keeps the row's middle.
            int line = t->GetLineHeight();
            if (line > kTextHeight) {
                // A 14-pixel line in the row at y 34 gets height 14 and moves up (14 - 10) / 2 =
                // 2, to y 32.
                t->SetHeight(line);
                t->SetPosition(kColumnX[c], kRowY[r] - (line - kTextHeight) / 2);
            }
            // A seat's name heads its column on one line.
            if (r == 0 && c > 0)
                t->SetNameToFit(text, kTableFont, kNarrowTableFont);
            // Every row starts as shown and Fill only takes rows away, so Fill has to run after
            // Build.
            rowShown_[r] = true;
        }
    for (int i = 0; i < kSeparators; ++i) {
        separators_[i] = new kelGroupBox;
        // The line under the names starts at 170, clear of the label column; all of them end at x
        // 375, so the widths are 205 and 355.
        int x = i == 0 ? 170 : 20;
        if (separators_[i])
            AddGroupBox(separators_[i], nullptr, 5, x, kSeparatorY[i], kSeparatorRight - x, 2, 2);
    }
    winner_ = new kelView;
    if (winner_) {
        winner_->SetPlane(this);
        winner_->InitAt(kWinnerMark, 0, 0, 10);
        winner_->Hide();
    }
}

// Unlike Cell this does not test the indexes, so callers must pass a row and column of the table.
void GinScoreDialog::SetCell(int row, int column, const char* text) {
    if (kelText* t = cells_[row][column])
        t->SetText(text);
}

void GinScoreDialog::HideRow(int row) {
    rowShown_[row] = false;
    for (int c = 1; c < kColumns; ++c)
        SetCell(row, c, "");
}

void GinScoreDialog::Fill() {
    const GinState& s = table_->State();
    char v[32];
    // -1 stands for a hand that nobody won; the bonus rows below test for it before using it as a
    // seat index.
    int winner = s.seats[0].handWinner ? 0 : (s.seats[1].handWinner ? 1 : -1);
    bool gameEnd = s.gameWinner >= 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const Seat& st = s.seats[seat];
        int c = seat + 1;
        // A value not to be shown leaves an empty cell, so no lay-off points are blank while a
        // deadwood of 0 is printed as 0.
        auto put = [&](int row, int value, bool shown) {
            v[0] = 0;
            if (shown)
                Number(v, value);
            SetCell(row, c, v);
        };
        put(1, st.layOffPoints, st.layOffPoints > 0);
        put(2, st.deadwood, true);
        put(3, st.deadwoodPoints, st.deadwoodPoints != 0);
        put(6, st.handPoints, true);
        put(7, st.gameScore, true);
        put(8, st.handWins, true);
        put(11, st.gameTotal, gameEnd);
        put(12, st.matchTotal, true);
        put(13, st.gameWins, true);
        // With the line bonus the game winner's cell shows the parts, not their sum: a bonus of
        // 100 and 3 hands won read "100 + (3 x 25)". The loser then gets "3 x 25" for 3 hands, or
        // 0 without that bonus.
        if (gameEnd && seat == s.gameWinner) {
            if (st.lineBonus)
                std::snprintf(v, sizeof v, "%d + (%d x 25)", st.gameBonus, st.handWins);
            else
                Number(v, st.gameBonus);
        } else if (gameEnd) {
            if (st.lineBonus)
                std::snprintf(v, sizeof v, "%d x 25", st.handWins);
            else
                std::snprintf(v, sizeof v, "0");
        } else {
            v[0] = 0;
        }
        SetCell(9, c, v);
    }
    // One row serves both bonuses, with its label set to fit; gin goes first if both are set. Only
    // the hand winner's column gets a figure.
    if (winner >= 0 && (s.seats[winner].ginBonus || s.seats[winner].undercutBonus)) {
        bool gin = s.seats[winner].ginBonus != 0;
        SetCell(4, 0, gin ? "Gin Bonus" : "Undercut Bonus");
        Number(v, gin ? s.seats[winner].ginBonus : s.seats[winner].undercutBonus);
        SetCell(4, winner + 1, v);
    } else {
        HideRow(4);
    }
    if (winner >= 0 && s.seats[winner].spadesBonus) {
        Number(v, s.seats[winner].spadesBonus);
        SetCell(5, winner + 1, v);
    } else {
        HideRow(5);
    }
    if (gameEnd && s.seats[s.gameWinner].shutoutBonus) {
        Number(v, s.seats[s.gameWinner].shutoutBonus);
        SetCell(10, s.gameWinner + 1, v);
        if (BoardRoom* room = CurrentBoardRoom())
            if (kelSound* sound = room->GetSoundA())
                sound->Play(kSoundShutout, -1, nullptr);
    } else {
        HideRow(10);
    }
    if (!gameEnd) {
        HideRow(9);
        HideRow(11);
    }
    if (!handResult_) {
        // Without a hand result just the running figures remain: points for all hands, hands won,
        // match total and games won. The return keeps the title from Build.
        for (int r : {1, 2, 3, 4, 5, 6, 9, 10, 11})
            HideRow(r);
        return;
    }
    // The winner line.
    bool matchOver = gameEnd && s.IsMatchOver();
    const char* word = matchOver ? "match" : (gameEnd ? "game" : "hand");
    // The widest result that has just been decided names the winner: match before game before
    // hand. A negative MatchWinner is a tie.
    int who = matchOver ? s.MatchWinner() : (gameEnd ? s.gameWinner : winner);
    char line[96];
    if (who < 0 && matchOver) {
        std::snprintf(line, sizeof line, "It's a tied match!");
    } else {
        std::snprintf(line, sizeof line, "%s wins the %s!", who >= 0 ? table_->SeatName(who) : "", word);
        if (winner_ && who >= 0 && cells_[12][who + 1]) {
            kelText* total = cells_[12][who + 1];
            // The mark sits at the upper left of the winner's match total, 7 pixels in and 7 above
            // its corner.
            winner_->SetPosition(total->GetLeft() + 7, total->GetTop() - 7);
            showWinner_ = true;
        }
    }
    // Until an Oklahoma game ends, the title goes on showing the up card, so the winner line is
    // dropped there; the mark set above still points out the winner.
    if (s.options.gameType == OKLAHOMA_GIN && !gameEnd)
        return;
    // The new title no longer names the up card, so its suit picture must not be shown beside it.
    // Open reads the flag after Fill.
    showSuit_ = false;
    std::snprintf(title_, sizeof title_, "%s", line);
    SetTitle(title_, 2);
}

void GinScoreDialog::Update() {
    kelDialogBox::Update();
    GinTableView* t = CurrentGinTableView();
    // Under autoplay nobody presses OK, so the dialog closes itself once 30 ticks have passed
    // since Open.
    if (!closed_ && t && t->Autoplay() && IsShown() && TickDiff(GameTick(), shownTick_) >= 30)
        Close();
}

void GinScoreDialog::Close() {
    if (closed_)
        return;
    // Set before anything else, so a second call from the button or from Update does nothing. The
    // object is still used after Dispose, which therefore must not delete it at once.
    closed_ = true;
    Hide();
    Dispose();
    if (GinTableView* t = CurrentGinTableView())
        t->ScoreDialogClosed(this, continue_);
}
