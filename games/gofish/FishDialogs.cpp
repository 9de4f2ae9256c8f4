/*
 * Builds, fills and closes the standings dialog. Build copies the data and creates the controls
 * once; Present then writes names, books and marks from that copy and shows them, so Build must
 * come first. Update runs while the dialog is up and, under autoplay, presses OK itself, which
 * reports to the game through the same Click a player uses.
 */
#include "games/gofish/FishDialogs.h"

#include <cstdio>
#include <string>

#include "controls/EditBox.h"
#include "games/gofish/FishPieces.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"

using namespace fish;

namespace {
constexpr int kOKPicture = 25009;
constexpr int kRowY[4] = {90, 125, 160, 195};
constexpr int kScoreWidth = 20;   // the score column, for two digits
}  // namespace

void FishStandingsTitle(int winners, const char* name, const char* verb, char* out, int size) {
    if (winners <= 0)
        std::snprintf(out, static_cast<size_t>(size), "Current Standings");
    else if (winners == 1)
        std::snprintf(out, static_cast<size_t>(size), "Game Over -- %s %s!", name, verb);
    else
        std::snprintf(out, static_cast<size_t>(size), "It's a Tie!");
}

void FishStandingsOKButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (FishTableInput* game = FishInput())
        game->StandingsClosed();
}

FishStandingsDialog::FishStandingsDialog() : kelDialogBox(0, true) {}

// Controls that Build didn't create are still null, and deleting null does nothing.
FishStandingsDialog::~FishStandingsDialog() {
    delete ok_;
    delete frame_;
    delete winsHeading_;
    delete scoreHeading_;
    for (int r = 0; r < 4; ++r) {
        delete names_[r];
        delete scores_[r];
        for (int j = 0; j < 3; ++j) {
            delete slots_[r][j];
            delete marks_[r][j];
        }
    }
}

void FishStandingsDialog::Build(const FishStandingsData& data) {
    data_ = data;
    SetTitle(data_.title, 2);
    // A winner's name too wide for the title takes the narrow face, then
    // ends in "...": the verb after it stays.
    const std::string title = data_.title, before = "Game Over -- ";
    // Looks for the winner whose name directly follows the prefix. In "Game Over -- Anna wins!"
    // the prefix has 13 characters and the name 4, so the text from character 17 on is passed as
    // the tail to keep. Other titles fail the prefix test and stay as they are.
    for (int r = 0; r < 4 && GetTitle(); ++r) {
        std::string name = data_.names[r];
        if (r < data_.players && data_.handWins[r] >= kWinsForGame && title.compare(0, before.size(), before) == 0 &&
            title.compare(before.size(), name.size(), name) == 0) {
            GetTitle()->SetNameToFit(before.c_str(), name.c_str(), title.c_str() + before.size() + name.size(), 2, 15);
            break;
        }
    }
    // The null checks let Build run again with new data without adding the button or the frame
    // twice.
    if (!ok_) {
        ok_ = new FishStandingsOKButton;
        if (ok_) {
            AddButton(ok_, kOKPicture, 241, 230, 3, "OK", 2, 3, -1);
            ok_->SetHotkey(13);
            ok_->SetAltHotkey(32);
            ok_->Enable();
        }
    }
    if (!frame_) {
        frame_ = new kelGroupBox;
        if (frame_)
            AddGroupBox(frame_, "Players", 5, 22, 40, 288, 186, 3);
    }
    auto text = [this](kelText*& t, const char* s, int font, int width, int x, int y, int priority) {
        PlaceText(t, s, font, width, 15, x, y, priority, ALIGN_LEFT | ALIGN_TOP);
    };
    // The heading's box ends inside the dialog (the words are short).
    text(winsHeading_, "Hands Won", 4, 120, 205, 61, 3);
    text(scoreHeading_, "Score This Hand", 4, 200, 80, 61, 3);
    // The books stand right-aligned under the end of their heading, so a
    // name has the room up to them.
    int scoreRight = scoreHeading_ ? 80 + scoreHeading_->GetLineWidth() : 150;
    for (int r = 0; r < 4; ++r) {
        int y = kRowY[r];
        text(names_[r], "", 4, scoreRight - kScoreWidth - 3 - 33, 33, y, 4);
        PlaceText(scores_[r], "", 4, kScoreWidth, 15, scoreRight - kScoreWidth, y, 4, ALIGN_RIGHT | ALIGN_TOP);
        for (int j = 0; j < 3; ++j) {
            // The slots stand at x 182, 223 and 264. Each mark sits 2 pixels further right with a
            // higher priority, so it lies over its slot.
            View(slots_[r][j], kSlotPicture, 182 + 41 * j, y - 10, 4);
            View(marks_[r][j], kMarkPicture, 184 + 41 * j, y - 10, 5);
        }
    }
}

// Creates a view only when the pointer is still null and leaves it hidden; Present decides which
// ones appear.
void FishStandingsDialog::View(kelView*& view, int picture, int x, int y, int priority) {
    if (view)
        return;
    view = new kelView;
    if (!view)
        return;
    view->SetPlane(this);
    view->InitAt(picture, x, y, priority);
    view->Hide();
}

void FishStandingsDialog::Present(bool autoplay) {
    Show();
    for (kelFeature* f : {static_cast<kelFeature*>(ok_), static_cast<kelFeature*>(frame_),
                          static_cast<kelFeature*>(winsHeading_), static_cast<kelFeature*>(scoreHeading_)})
        if (f)
            f->Show();
    bool logging = ScriptLogActive();
    char line[128];
    if (logging) {
        std::snprintf(line, sizeof line, "gofish: standings \"%s\"", data_.title);
        ScriptLog(line);
    }
    for (int r = 0; r < 4; ++r) {
        bool shown = r < data_.players;
        // Ends the name within its 16 bytes before it is used as a string.
        data_.names[r][15] = 0;
        if (names_[r]) {
            // A seat that has won the game gets its name in a different font from the others.
            if (data_.handWins[r] >= kWinsForGame)
                names_[r]->SetNameToFit(data_.names[r], 2, 15);
            else
                names_[r]->SetNameToFit(data_.names[r], 4, 13);
            names_[r]->Show();
        }
        // The text is cleared first, so that a row beyond the player count shows no number.
        scoreText_[r][0] = 0;
        if (shown)
            std::snprintf(scoreText_[r], sizeof scoreText_[r], "%hd", data_.books[r]);
        if (scores_[r]) {
            scores_[r]->SetText(scoreText_[r]);
            scores_[r]->Show();
        }
        for (int j = 0; j < 3; ++j) {
            if (slots_[r][j]) {
                if (shown)
                    slots_[r][j]->Show();
                else
                    slots_[r][j]->Hide();
            }
            if (marks_[r][j]) {
                // Two hand wins show marks 0 and 1 over three slots; wins beyond three add
                // nothing.
                if (shown && j < data_.handWins[r])
                    marks_[r][j]->Show();
                else
                    marks_[r][j]->Hide();
            }
        }
        if (logging && shown) {
            std::snprintf(line, sizeof line, "gofish: standings %s | books %s | hands won %d", data_.names[r],
                          scoreText_[r], data_.handWins[r]);
            ScriptLog(line);
        }
    }
    autoplay_ = autoplay;
    // Update measures the autoplay delay from this tick.
    shownTick_ = GameTick();
}

void FishStandingsDialog::Update() {
    kelDialogBox::Update();
    if (autoplay_ && IsShown() && TickDiff(GameTick(), shownTick_) >= kAutoplayTicks && ok_) {
        // Cleared before the click so that autoplay presses OK only once per Present. Shown at
        // tick 100, the dialog is closed at the first update from tick 130 on.
        autoplay_ = false;
        ok_->Click();
    }
}
