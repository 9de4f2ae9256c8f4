/*
 * Shows the scores of a Hearts game in a dialog, either during a hand, after it or at the end of
 * the game. Build sorts the four table positions by total, fills cells_ with the texts and creates
 * the controls from them; Show makes them visible and notes the tick. Update uses that tick to
 * press OK by itself in autoplay. Every way of pressing OK leads through Click to Close, which
 * moves the game on if the hand is finished.
 */
#include "games/hearts/HeartsStandings.h"

#include <cstdio>
#include <cstring>

#include "controls/EditBox.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsTable.h"
#include "platform/Script.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace hearts;

namespace {
constexpr int kOKView = 25009;
constexpr int kWinnerPicture = 2288;
}  // namespace

void HeartsStandingsOKButton::Click() {
    // Set before Close, which disposes of the dialog this button belongs to.
    SetButtonState(BUTTON_NORMAL);
    if (dialog_)
        dialog_->Close();
}

HeartsStandingsDialog::HeartsStandingsDialog(HeartsGame* game) : kelDialogBox(true), game_(game) {}

HeartsStandingsDialog::~HeartsStandingsDialog() {
    delete ok_;
    delete group_;
    for (kelText*& h : headers_) {
        delete h;
        h = nullptr;
    }
    delete winner_;
    for (auto& row : rows_)
        for (kelText*& t : row) {
            delete t;
            t = nullptr;
        }
    // Close reports to StandingsClosed as well, so the game can hear of the same dialog twice.
    if (game_)
        game_->StandingsClosed(this);
}

void HeartsStandingsDialog::Build() {
    if (!game_)
        return;
    const HeartsState& state = game_->State();
    // Positions by total, a stable bubble sort.
    int order[4] = {0, 1, 2, 3};
    // The order array holds table positions, not seat numbers, so each one is converted before its
    // total is read.
    auto totalAt = [&state](int position) { return state.seats[state.SeatAtPosition(position)].total; };
    // Lowest total first, as the lowest wins. Totals of 30, 12, 30 and 5 give the order 3, 1, 0,
    // 2: the strict comparison leaves the two 30s in position order.
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < 3 - pass; ++i)
            if (totalAt(order[i]) > totalAt(order[i + 1])) {
                int t = order[i];
                order[i] = order[i + 1];
                order[i + 1] = t;
            }
    int highest = 0;
    for (const HeartsSeat& s : state.seats)
        if (s.total > highest)
            highest = s.total;
    // The game ends once any total reaches 100. A tie concerns the two lowest totals only: 50, 50,
    // 60 and 104 is a tie.
    bool over = highest > 99;
    bool tie = totalAt(order[0]) == totalAt(order[1]);
    char names[4][BoardCharacter::kNameWidth] = {};
    BoardCharacter* characters[4] = {};
    for (int i = 0; i < 4; ++i) {
        int seat = state.SeatAtPosition(order[i]);
        HeartsPlayer* p = game_->Player(seat);
        characters[i] = p ? p->GetCharacter() : nullptr;
        // A network game's people go by their network names (the name buffer
        // holds the local player's for every one of them).
        if (characters[i] && NetworkSessionExists())
            std::snprintf(names[i], sizeof names[i], "%s", characters[i]->GetName());
        else if (characters[i])
            characters[i]->CopyName(names[i]);
        // CopyName is given no buffer size, so the last byte is forced to end the string. An empty
        // seat keeps the zeroed buffer and shows a blank name.
        names[i][BoardCharacter::kNameWidth - 1] = 0;
        std::snprintf(cells_[i][0], sizeof cells_[i][0], "%s", names[i]);
        std::snprintf(cells_[i][1], sizeof cells_[i][1], "%hd", static_cast<short>(state.seats[seat].handPoints));
        std::snprintf(cells_[i][2], sizeof cells_[i][2], "%hd", static_cast<short>(state.seats[seat].total));
    }
    // Created hidden; the end of Build shows it only when the game has a single winner.
    winner_ = new kelView;
    if (winner_) {
        winner_->SetPlane(this);
        winner_->InitAt(kWinnerPicture, 246, 64, 100);
        winner_->Hide();
    }
    // A hand has 13 tricks, so a higher trick number means it is over.
    if (!over)
        std::snprintf(title_, sizeof title_, "%s", state.trickNumber > 13 ? "Hand Results" : "Current Standings");
    else if (tie)
        std::snprintf(title_, sizeof title_, "Game Over -- It's a Tie!");
    else
        std::snprintf(title_, sizeof title_, "Game Over -- %s %s!", names[0], BoardRoom::WinVerb(characters[0], 1));
    SetTitle(title_, 2);
    ok_ = new HeartsStandingsOKButton(this);
    if (ok_) {
        ok_->SetHotkey(13);
        AddButton(ok_, kOKView, 262, 168, 3, "OK", 2, 3, 2);
    }
    group_ = new kelGroupBox;
    if (group_) {
        group_->SetPlane(this);
        group_->Init();
        group_->SetCaptionFont(5);
        group_->SetCaption("Players");
        group_->SetPriority(3);
        group_->SetPosition(22, 44);
        group_->SetSize(309, 109);
        group_->Init();
    }
    static const char* const kHeaders[2] = {"Points Taken", "Total Points"};
    static const int kHeaderX[2] = {155, 256};
    // Wide enough for each header on one line, and inside the dialog.
    for (int h = 0; h < 2; ++h) {
        headers_[h] = new kelText;
        AddText(headers_[h], kHeaders[h], 4, 90, 15, kHeaderX[h], 56, 3, ALIGN_LEFT | ALIGN_TOP);
    }
    static const int kX[3] = {33, 183, 276};
    int width[3] = {130, 75, 75};
    // The figures line up by their right edges, under their header's.
    for (int c = 1; c < 3; ++c)
        if (headers_[c - 1] && headers_[c - 1]->GetLineWidth() > 0)
            width[c] = kHeaderX[c - 1] + headers_[c - 1]->GetLineWidth() - kX[c];
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) {
            rows_[i][c] = new kelText;
            // Only the first row of a game won outright is set in font 2; a tie leaves all rows
            // alike.
            int font = i == 0 && over && !tie ? 2 : 4;
            AddText(rows_[i][c], cells_[i][c], font, width[c], 15, kX[c], 75 + 19 * i, 3,
                    (c == 0 ? ALIGN_LEFT : ALIGN_RIGHT) | ALIGN_TOP);
            // A name too wide for its column takes the narrow face, then
            // ends in "...".
            if (c == 0 && rows_[i][c])
                rows_[i][c]->SetNameToFit(cells_[i][c], font, font == 2 ? 15 : 13);
        }
    if (over && !tie && winner_)
        winner_->Show();
}

void HeartsStandingsDialog::Show() {
    kelDialogBox::Show();
    if (ok_)
        ok_->Show();
    if (group_)
        group_->Show();
    for (kelText* h : headers_)
        if (h)
            h->Show();
    for (auto& row : rows_)
        for (kelText* t : row)
            if (t)
                t->Show();
    // Starts the autoplay wait; Update does nothing while this is -1.
    shownTick_ = GameTick();
    if (ScriptLogActive())
        LogLines();
}

const char* HeartsStandingsDialog::RowText(int row, int column) const {
    // Out of range gives an empty string rather than null, so callers can print the result
    // directly.
    if (row < 0 || row > 3 || column < 0 || column > 2)
        return "";
    return cells_[row][column];
}

void HeartsStandingsDialog::LogLines() const {
    char line[128];
    std::snprintf(line, sizeof line, "standings: %s", title_);
    ScriptLog(line);
    for (int i = 0; i < 4; ++i) {
        std::snprintf(line, sizeof line, "standings: %s | %s | %s", cells_[i][0], cells_[i][1], cells_[i][2]);
        ScriptLog(line);
    }
}

void HeartsStandingsDialog::Update() {
    kelDialogBox::Update();
    if (closing_ || !game_ || !game_->GetAutoplay() || shownTick_ == -1)
        return;
    // Takes the same path as a real click. It stays the last statement because the dialog may be
    // gone afterwards.
    if (TickDiff(GameTick(), shownTick_) >= kAutoplayTicks && ok_)
        ok_->Click();
}

void HeartsStandingsDialog::Close() {
    // Stops a second click, or an Update after closing, from ending the hand twice.
    if (closing_)
        return;
    closing_ = true;
    // Copied to a local because Dispose may destroy the dialog; after it, no member is read.
    HeartsGame* game = game_;
    // Standings opened in the middle of a hand close without affecting play.
    if (game && game->State().trickNumber > 13)
        game->EndHeartsHand(3);
    Dispose();
    if (game)
        game->StandingsClosed(this);
}
