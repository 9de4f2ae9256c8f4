/*
 * Shows the table's betting limits and the players ranked by bankroll in a dialog that the game
 * fills, opens and is told about when it closes. Fill creates the controls on first use and only
 * refreshes them later, so it can run again on the same dialog; it must come before Open for the
 * rows to exist. Closing goes through Close, whether from the OK button or from autoplay, and
 * starts a new game if the current one is over. game_ doubles as the sign that the game still has
 * to be notified.
 */
#include "games/poker/PokerStandings.h"

#include <cstdio>

#include "controls/EditBox.h"
#include "games/poker/PokerGame.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "table/Character.h"

using namespace poker;

namespace {
constexpr int kPriority = 3;
constexpr int kOKPicture = 25009;
constexpr int kTitleFont = 2, kNarrowTitleFont = 15;
// The rows' fonts, the person's in bold, with their narrow faces.
constexpr int kRowFont = 4, kNarrowRowFont = 13, kPersonFont = 2, kNarrowPersonFont = 15;
}  // namespace

PokerStandingsDialog::~PokerStandingsDialog() {
    delete ok_;
    delete players_;
    for (kelText* t : info_)
        delete t;
    for (kelText* t : rows_)
        delete t;
    // Close clears game_, so this call is made only when the dialog is destroyed without having
    // been closed.
    if (game_)
        game_->StandingsClosed(this);
}

void PokerStandingsDialog::Fill(PokerGame* game) {
    game_ = game;
    if (!game)
        return;
    const PokerTable& t = game->Table();
    SetTitle("Current Standings", 2);
    char text[96], money[32];
    auto info = [&](int i, const char* s) {
        if (!info_[i]) {
            info_[i] = new kelText;
            if (info_[i])
                AddText(info_[i], s, 4, 200, 15, 33, 35 + 16 * i, kPriority, ALIGN_LEFT | ALIGN_TOP);
        } else {
            info_[i]->SetText(s);
        }
    };
    t.LengthLine(text, sizeof text);
    info(0, text);
    FormatMoney(t.GetMinBet(), money, sizeof money);
    std::snprintf(text, sizeof text, "Minimum bet: %s", money);
    info(1, text);
    FormatMoney(t.GetMaxBetBeforeDraw(), money, sizeof money);
    std::snprintf(text, sizeof text, "Maximum bet before draw: %s", money);
    info(2, text);
    FormatMoney(t.GetMaxBetAfterDraw(), money, sizeof money);
    std::snprintf(text, sizeof text, "Maximum bet after draw: %s", money);
    info(3, text);
    if (!ok_) {
        ok_ = new PokerStandingsOKButton(this);
        if (ok_) {
            AddButton(ok_, kOKPicture, 153, 293, kPriority, "OK", 2, 3, -1);
            ok_->SetHotkey(13);
            ok_->Enable();
        }
    }
    if (!players_) {
        players_ = new kelGroupBox;
        if (players_)
            AddGroupBox(players_, "Players", 5, 22, 110, 200, 165, kPriority);
    }
    int order[kSeats];
    // The seats come back in display order, and a negative entry leaves its row blank.
    t.SeatsByBankroll(order);
    for (int r = 0; r < kSeats; ++r) {
        const char* name = "";
        text[0] = 0;
        int font = kRowFont, narrowFont = kNarrowRowFont;
        if (order[r] >= 0) {
            BoardCharacter* c = game->SeatCharacter(order[r]);
            FormatMoney(t.Seat(order[r]).GetBankroll(), money, sizeof money);
            std::snprintf(text, sizeof text, ": %s", money);
            name = c ? c->GetName() : "";
            // The font is chosen anew on each fill, because the signed-in person's row moves as
            // the bankrolls change.
            if (c && c->IsSignedInUser()) {
                font = kPersonFont;
                narrowFont = kNarrowPersonFont;
            }
        }
        if (!rows_[r]) {
            rows_[r] = new kelText;
            // The row starts empty; its text is set below, by the same path for new and existing
            // rows.
            if (rows_[r])
                AddText(rows_[r], "", font, 175, 15, 33, 125 + 18 * r, kPriority, ALIGN_LEFT | ALIGN_TOP);
        }
        // The amount stays whole: a name too wide for the row is cut.
        if (rows_[r]) {
            if (order[r] >= 0)
                rows_[r]->SetNameToFit("", name, text, font, narrowFont);
            else
                rows_[r]->SetText("");
        }
    }
}

void PokerStandingsDialog::Open(const char* title) {
    // Without a title the one set by Fill stays.
    if (title) {
        SetTitle(title, kTitleFont);
        // A title too long for the bar ("You are Out of Money -- Game
        // Over") takes the narrow bold face rather than losing its end.
        if (kelText* bar = GetTitle()) {
            // The width has to be measured in the normal face, so the font is put back first in
            // case an earlier title left the narrow one.
            bar->SetFont(kTitleFont);
            bar->SetText(title);
            if (bar->GetLineWidth() >= bar->GetBoxWidth()) {
                bar->SetFont(kNarrowTitleFont);
                bar->SetTextToFit(title);
            }
        }
    }
    kelDialogBox::Show();
    if (ok_)
        ok_->Show();
    if (players_)
        players_->Show();
    for (kelText* t : info_)
        if (t)
            t->Show();
    for (kelText* t : rows_)
        if (t)
            t->Show();
    // Update counts the autoplay delay from this tick.
    shownTick_ = GameTick();
    if (game_) {
        char line[160];
        std::snprintf(line, sizeof line, "standings \"%s\"", TitleText());
        game_->Log(line);
        for (int r = 0; r < kSeats; ++r)
            if (RowText(r)[0]) {
                std::snprintf(line, sizeof line, "standings row %d: %s", r, RowText(r));
                game_->Log(line);
            }
    }
}

void PokerStandingsDialog::Update() {
    kelDialogBox::Update();
    // In autoplay nobody presses OK, so the dialog closes itself once 30 ticks have passed since
    // it was opened.
    if (game_ && game_->Autoplay() && IsShown() && !IsDisposed() && TickDiff(GameTick(), shownTick_) >= 30)
        Close();
}

// A second call does nothing, so the game is notified once. The game pointer is copied because
// game_ is cleared before the last step, which keeps the destructor from notifying again.
void PokerStandingsDialog::Close() {
    if (IsDisposed())
        return;
    Dispose();
    PokerGame* game = game_;
    if (game)
        game->StandingsClosed(this);
    game_ = nullptr;
    // The new game comes last, after the game has been told that this dialog is closed.
    if (game && game->Table().IsGameOver(nullptr, 0, nullptr))
        game->NewGame();
}

void PokerStandingsOKButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (dialog_)
        dialog_->Close();
}

const char* PokerStandingsDialog::TitleText() const {
    return GetTitle() && GetTitle()->GetText() ? GetTitle()->GetText() : "";
}

const char* PokerStandingsDialog::InfoText(int i) const {
    return i >= 0 && i < 4 && info_[i] && info_[i]->GetText() ? info_[i]->GetText() : "";
}

const char* PokerStandingsDialog::RowText(int r) const {
    return r >= 0 && r < kSeats && rows_[r] && rows_[r]->GetText() ? rows_[r]->GetText() : "";
}

// Gives -1 for a row that is out of range or not yet created.
int PokerStandingsDialog::RowFont(int r) const { return r >= 0 && r < kSeats && rows_[r] ? rows_[r]->GetFont() : -1; }
