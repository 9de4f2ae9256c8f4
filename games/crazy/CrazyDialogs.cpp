/*
 * Shows the suit choice and the standings, and presses their buttons itself under autoplay. Build
 * makes the controls and fills the texts, Open shows them and notes the tick, and Update measures
 * the waiting time from that tick. Build must come before Open, which shows only controls that
 * exist. A click hides a dialog without deleting it, so the choice or the rows can still be read
 * afterwards and the dialog can be opened again. The suit dialog is also reached through one
 * file-wide pointer.
 */
#include "games/crazy/CrazyDialogs.h"

#include <cstdio>

#include "controls/EditBox.h"
#include "platform/Debug.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"

namespace {

// The name column, up to the points column (at 131), and the font of a
// name too wide for it in the table font.
constexpr int kNameWidth = 96;
constexpr int kNarrowFont = 13;

SuitDialog* g_suitDialog = nullptr;

constexpr int kOKPicture = 25009;

struct SuitButtonPlace {
    int suit, picture, x, y;
};
// Row i holds suit i. The buttons form a square with spades and hearts in the upper row, diamonds
// and clubs in the lower.
const SuitButtonPlace kSuitButtons[4] = {
    {0, 27691, 10, 36},
    {1, 27686, 70, 97},
    {2, 27687, 10, 97},
    {3, 27688, 70, 36},
};

const char* const kSuitNames[4] = {"spades", "clubs", "diamonds", "hearts"};

}  // namespace

SuitDialog* CurrentSuitDialog() { return g_suitDialog; }

// ---- the suit dialog ------------------------------------------------------------------

void SuitButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (!dialog_)
        return;
    dialog_->Hide();
    // The suit stays stored in the dialog, where GetChosenSuit finds it after the dialog is
    // hidden.
    dialog_->SetChosenSuit(suit_);
    if (ScriptLogActive()) {
        char line[48];
        // The mask keeps the index inside the four names.
        std::snprintf(line, sizeof line, "crazy: suit chosen %s", kSuitNames[suit_ & 3]);
        ScriptLog(line);
    }
}

SuitDialog::SuitDialog() : kelDialogBox(0, true) { g_suitDialog = this; }

SuitDialog::~SuitDialog() {
    // Each slot is taken by reference, so the member itself becomes null and not a copy of it.
    for (SuitButton*& b : buttons_) {
        delete b;
        b = nullptr;
    }
    // Only a pointer to this dialog is cleared; one that a newer dialog has set stays.
    if (g_suitDialog == this)
        g_suitDialog = nullptr;
}

void SuitDialog::Build() {
    SetDragBarHeight(22);
    for (int i = 0; i < 4; ++i) {
        // Buttons made earlier are kept, so Build may be called again.
        if (buttons_[i])
            continue;
        const SuitButtonPlace& p = kSuitButtons[i];
        buttons_[i] = new SuitButton(this, p.suit);
        AddButton(buttons_[i], p.picture, p.x, p.y, 3, nullptr, -1, -1, -1);
    }
    SetTitle("Choose a Suit", 2);
}

// The chosen suit is not reset here: until a button is clicked, GetChosenSuit still gives the
// former one. An autoSuit of -1 leaves the choice to the person.
void SuitDialog::Open(int autoSuit) {
    Show();
    for (SuitButton* b : buttons_)
        if (b)
            b->Show();
    autoSuit_ = autoSuit;
    shownTick_ = GameTick();
    if (ScriptLogActive())
        ScriptLog("crazy: the person's suit");
}

SuitButton* SuitDialog::ButtonOf(int suit) const {
    for (SuitButton* b : buttons_)
        if (b && b->GetSuit() == suit)
            return b;
    return nullptr;
}

void SuitDialog::Update() {
    kelDialogBox::Update();
    // Opened at tick 100, the dialog is clicked by the first update at tick 130 or later, provided
    // it is still shown.
    if (autoSuit_ < 0 || !IsShown() || TickDiff(GameTick(), shownTick_) < kAutoplayTicks)
        return;
    SuitButton* b = ButtonOf(autoSuit_);
    // Cleared before the click, so that later updates do not click again.
    autoSuit_ = -1;
    if (b)
        b->Click();
}

// ---- the standings --------------------------------------------------------------------

void CrazyDialogOkayButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (dialog_)
        dialog_->Close();
}

CrazyStandingsDialog::CrazyStandingsDialog() : kelDialogBox(0, true) {}

CrazyStandingsDialog::~CrazyStandingsDialog() {
    delete ok_;
    delete group_;
    delete pointsHeading_;
    delete scoreHeading_;
    delete winner_;
    for (int i = 0; i < 4; ++i) {
        delete names_[i];
        delete points_[i];
        delete scores_[i];
    }
}

void CrazyStandingsDialog::Build(const CrazyStandingsData& data) {
    // Open needs the player count and the hand-over flag later, so the whole data is copied.
    data_ = data;
    winnerShown_ = 0;
    // The range test also guards the index into the names. A winner takes precedence over a hand
    // in which all passed, and otherwise the title gives the score played for.
    if (data.winner >= 0 && data.winner < 4) {
        std::snprintf(title_, sizeof title_, "%s %s!", data.names[data.winner], data.winVerb);
        winnerShown_ = 1;
        // The winner's picture is made the first time there is a winner and kept after that;
        // winnerShown_ decides in Open whether it appears.
        if (!winner_) {
            winner_ = new kelView;
            if (winner_) {
                winner_->SetPlane(this);
                winner_->InitAt(kWinnerPicture, 218, 62, 5);
                winner_->Hide();
            }
        }
    } else if (data.allPassed) {
        std::snprintf(title_, sizeof title_, "Game Over -- All Passed");
    } else {
        std::snprintf(title_, sizeof title_, "Current Standings -- Game to %hd", data.winningScore);
    }
    SetTitle(title_, 2);
    // Highest score first: four passes over the three neighbouring pairs.
    for (int i = 0; i < 4; ++i)
        order_[i] = i;
    // Scores 40, 90, 90, 10 for north, south, east, west give the order south, east, north, west.
    // The strict comparison never swaps equal scores. Open shows the first rows only, as many as
    // there are players, so it relies on unused seats sorting last; with scores of 0 their higher
    // seat numbers see to that.
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 0; i < 3; ++i)
            if (data.scores[order_[i]] < data.scores[order_[i + 1]]) {
                int t = order_[i];
                order_[i] = order_[i + 1];
                order_[i + 1] = t;
            }
    if (!ok_) {
        ok_ = new CrazyDialogOkayButton(this);
        if (ok_) {
            AddButton(ok_, kOKPicture, 241, 230, 3, "OK", 2, 3, -1);
            ok_->SetHotkey(13);
            ok_->Enable();
        }
    }
    if (!group_) {
        group_ = new kelGroupBox;
        if (group_) {
            group_->SetPlane(this);
            group_->SetCaption("Players");
            group_->SetCaptionFont(5);
            group_->SetPosition(22, 40);
            group_->SetSize(288, 186);
            group_->SetPriority(3);
            group_->Init();
        }
    }
    // The pointer comes by reference, so that PlaceText can set the member itself.
    auto text = [this](kelText*& t, const char* s, int font, int width, int x, int y, int alignment) {
        PlaceText(t, s, font, width, 15, x, y, 3, alignment);
    };
    // The headings' boxes end inside the dialog (the words are short).
    text(pointsHeading_, "Points in hand", 4, 100, 115, 61, ALIGN_LEFT | ALIGN_TOP);
    text(scoreHeading_, "Current score", 4, 100, 217, 61, ALIGN_LEFT | ALIGN_TOP);
    for (int p = 0; p < 4; ++p) {
        // The rows lie 19 apart, at y 75, 94, 113 and 132.
        int seat = order_[p], y = p * 19 + 75;
        // The cells keep the full texts for RowText and the script log, even when the name on the
        // screen is shortened.
        std::snprintf(cells_[p][0], sizeof cells_[p][0], "%s", data.names[seat]);
        std::snprintf(cells_[p][1], sizeof cells_[p][1], "%hd", data.points[seat]);
        std::snprintf(cells_[p][2], sizeof cells_[p][2], "%hd", data.scores[seat]);
        // The name ends where the points column begins: a long one is set
        // narrow, and ends in "..." when it is still too wide.
        text(names_[p], cells_[p][0], 4, kNameWidth, 33, y, ALIGN_LEFT | ALIGN_TOP);
        if (names_[p])
            names_[p]->SetNameToFit(cells_[p][0], 4, kNarrowFont);
        // Centred where the narrow columns of 20 would centre them, wide
        // enough for a score of five digits.
        text(points_[p], cells_[p][1], 4, 40, 131, y, ALIGN_HCENTER | ALIGN_VCENTER);
        text(scores_[p], cells_[p][2], 4, 40, 235, y, ALIGN_HCENTER | ALIGN_VCENTER);
    }
}

void CrazyStandingsDialog::Open(bool autoplay) {
    Show();
    if (ok_)
        ok_->Show();
    if (group_)
        group_->Show();
    if (scoreHeading_)
        scoreHeading_->Show();
    if (pointsHeading_) {
        // Points in hand belong to a finished hand, so their heading and column stay hidden when
        // the standings are opened during play.
        if (data_.handOver)
            pointsHeading_->Show();
        else
            pointsHeading_->Hide();
    }
    for (int p = 0; p < 4; ++p) {
        bool shown = p < data_.players;
        for (kelText* t : {names_[p], scores_[p]})
            if (t) {
                if (shown)
                    t->Show();
                else
                    t->Hide();
            }
        if (points_[p]) {
            if (shown && data_.handOver)
                points_[p]->Show();
            else
                points_[p]->Hide();
        }
    }
    if (winner_) {
        if (winnerShown_)
            winner_->Show();
        else
            winner_->Hide();
    }
    // These go by seat number, not by sorted row.
    DebugPrintf("westPlayer score: %hd\n", data_.scores[3]);
    DebugPrintf("northPlayer score: %hd\n", data_.scores[0]);
    DebugPrintf("eastPlayer score: %hd\n", data_.scores[2]);
    DebugPrintf("southPlayer score: %hd\n", data_.scores[1]);
    autoplay_ = autoplay;
    shownTick_ = GameTick();
    if (ScriptLogActive()) {
        char line[128];
        std::snprintf(line, sizeof line, "crazy: standings \"%s\"", title_);
        ScriptLog(line);
        for (int p = 0; p < data_.players && p < 4; ++p) {
            std::snprintf(line, sizeof line, "crazy: standings %s | %s | %s", cells_[p][0],
                          data_.handOver ? cells_[p][1] : "-", cells_[p][2]);
            ScriptLog(line);
        }
    }
}

void CrazyStandingsDialog::Update() {
    kelDialogBox::Update();
    if (autoplay_ && IsShown() && TickDiff(GameTick(), shownTick_) >= kAutoplayTicks && ok_) {
        // Cleared first, so the button is pressed once for each opening.
        autoplay_ = false;
        ok_->Click();
    }
}

// The dialog and its controls stay in memory for the next Build.
void CrazyStandingsDialog::Close() { Hide(); }

const char* CrazyStandingsDialog::RowText(int row, int column) const {
    return row >= 0 && row < 4 && column >= 0 && column < 3 ? cells_[row][column] : "";
}

bool CrazyStandingsDialog::RowShown(int row) const { return row >= 0 && row < 4 && names_[row] && names_[row]->IsVisible(); }

bool CrazyStandingsDialog::PointsShown() const { return pointsHeading_ && pointsHeading_->IsVisible(); }
