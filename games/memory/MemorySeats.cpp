/*
 * Shows what the players of a memory game see beside the board and writes their statistics. The
 * seats, lights and tick counter are driven from outside through small calls that tolerate missing
 * objects. The standings dialog has an order: Build copies the figures into text slots and
 * remembers the player count, ShowDialog then reveals the controls that count calls for, and OK or
 * the autoplay timeout leads through Click to Close, which hides the dialog and cues the caller.
 * Slot numbers are shared between Build's layout, ShowDialog's visibility test and its log.
 */
#include "games/memory/MemorySeats.h"

#include <cstdio>

#include "controls/EditBox.h"
#include "games/memory/MemoryRules.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "table/Character.h"

using namespace memory;

namespace {
constexpr int kFigure = ALIGN_RIGHT | ALIGN_TOP;
}  // namespace

// ---- the seats ------------------------------------------------------------------------

MemoryPlayer::~MemoryPlayer() {
    delete scoreText_;
    delete character_;
}

void MemoryPlayer::Init(int seat) {
    // Keeps the index into kSeatX at 0 or 1, whatever number comes in.
    seat &= 1;
    // Objects are made once, so a second Init hides them again but does not move the character to
    // another seat.
    if (!character_)
        character_ = new BoardCharacter(kSeatX[seat], kSeatY, seat == 1 ? CHAR_ALT_VIEWS : 0, nullptr);
    // The score text is placed from the plaque's plate, so the character has to exist first;
    // without a plaque scoreText_ stays null and the score methods return early.
    if (!scoreText_ && character_ && character_->GetPlaque()) {
        Plaque* plaque = character_->GetPlaque();
        scoreText_ = new kelText;
        if (scoreText_)
            scoreText_->Setup(4, "", plaque->GetWidth() - 12, 15, plaque->PlateX() + 8, plaque->PlateY() + 23, 201,
                              ALIGN_HCENTER | ALIGN_VCENTER);
    }
    if (scoreText_)
        scoreText_->Show();
    Hide();
}

void MemoryPlayer::Show() {
    if (character_)
        character_->Show();
    if (scoreText_)
        scoreText_->Show();
}

void MemoryPlayer::Hide() {
    if (character_)
        character_->Hide(1);
    if (scoreText_)
        scoreText_->Hide();
}

void MemoryPlayer::ShowSoloScore(int matches, int misses) {
    if (!scoreText_)
        return;
    char text[32] = "";
    // 3 matches and 2 misses read "3 for 5"; with no try yet the text is emptied, which also wipes
    // an earlier game's score.
    if (matches + misses > 0)
        std::snprintf(text, sizeof text, "%d for %d", matches, matches + misses);
    scoreText_->SetText(text);
}

void MemoryPlayer::ShowMatches(int n) {
    if (!scoreText_)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "Matches: %d", n);
    scoreText_->SetText(text);
}

void MemoryPlayer::RecordSoloGame(int score) {
    if (!character_)
        return;
    // The figures are changed in the character's own block, and SaveGameBlock comes last so that
    // it covers all the changes. An equal score leaves the high score untouched.
    uint8_t* block = character_->GameBlock();
    PutI32(block, kSoloGamesField, GetI32(block, kSoloGamesField) + 1);
    PutI32(block, kSoloTotalField, GetI32(block, kSoloTotalField) + score);
    if (score > GetI32(block, kSoloHighField))
        PutI32(block, kSoloHighField, score);
    character_->SaveGameBlock();
}

void MemoryPlayer::RecordTwoPlayerGame(int isWin) {
    if (!character_)
        return;
    uint8_t* block = character_->GameBlock();
    PutI32(block, kTwoPlayerGamesField, GetI32(block, kTwoPlayerGamesField) + 1);
    if (isWin == 1)
        PutI32(block, kTwoPlayerWinsField, GetI32(block, kTwoPlayerWinsField) + 1);
    character_->SaveGameBlock();
}

// ---- the triplet lights ---------------------------------------------------------------

MemoryIndicator::MemoryIndicator(int x, int y) {
    for (int i = 0; i < 6; ++i) {
        lights_[i] = new kelView;
        if (lights_[i]) {
            // Priorities fall from 2000 to 1995, so a light lies over its right-hand neighbour
            // where they overlap.
            lights_[i]->InitAt(kPicture, x + 15 * i, y + 20, 2000 - i);
            lights_[i]->SetCel(0);
            lights_[i]->Hide();
        }
    }
}

MemoryIndicator::~MemoryIndicator() {
    for (kelView*& light : lights_) {
        delete light;
        light = nullptr;
    }
}

// Takes the count back to zero without hiding a light, while HideAll hides them without touching
// the count; a dark row that starts from zero needs both.
void MemoryIndicator::Reset() {
    for (kelView* light : lights_)
        if (light)
            light->SetCel(0);
    lit_ = 0;
}

void MemoryIndicator::HideAll() {
    for (kelView* light : lights_)
        if (light)
            light->Hide();
}

void MemoryIndicator::LightNext(int withSound) {
    // lit_ is both the count and the index of the next light, so this test guards the array; a
    // seventh call neither lights nor plays.
    if (lit_ >= 6)
        return;
    if (withSound)
        if (kelGame* game = CurrentGame())
            if (kelSound* exclusive = game->GetSoundB())
                exclusive->Play(kSound);
    if (lights_[lit_])
        lights_[lit_]->Show();
    ++lit_;
}

// ---- the elapsed time -----------------------------------------------------------------

void MemoryTimer::Init() {
    kelProp::Init();
    if (!GetScript())
        SetScript(new kelScript);
}

void MemoryTimer::Update() {
    kelProp::Update();
    // Clearing running pauses the count and keeps ticks as they are.
    if (running)
        ++ticks;
}

// ---- the standings --------------------------------------------------------------------

void MemoryDialogOkayButton::Click() {
    if (dialog_)
        dialog_->Close();
}

MemoryStandingsDialog::MemoryStandingsDialog() : kelDialogBox(0, true) {}

MemoryStandingsDialog::~MemoryStandingsDialog() {
    delete ok_;
    for (kelGroupBox*& box : boxes_) {
        delete box;
        box = nullptr;
    }
    for (kelText*& t : texts_) {
        delete t;
        t = nullptr;
    }
    delete elapsed_;
    delete rule_;
}

// Fills one text slot, making its object on first use and reusing it later, so Build can run
// again. The string is kept in lines_, cut to 47 characters, because ShowDialog logs from there
// and Build refits the names from it.
void MemoryStandingsDialog::SetText(int i, const char* text, int x, int y, int width, int font, int alignment) {
    if (i < 0 || i >= kTexts)
        return;
    std::snprintf(lines_[i], sizeof lines_[i], "%s", text);
    if (!texts_[i]) {
        texts_[i] = new kelText;
        if (!texts_[i])
            return;
        texts_[i]->SetPlane(this);
    }
    texts_[i]->Setup(font, lines_[i], width, 15, x, y, 30, alignment);
}

// Lays out one of two forms by player count. A two-player call after a solo one leaves the higher
// slots in place, and ShowDialog hides them.
void MemoryStandingsDialog::Build(const MemoryStandingsData& d) {
    players_ = d.players;
    auto box = [this](int i, const char* caption, int x, int y, int w, int h) {
        bool made = false;
        if (!boxes_[i]) {
            boxes_[i] = new kelGroupBox;
            if (!boxes_[i])
                return;
            boxes_[i]->SetPlane(this);
            made = true;
        }
        boxes_[i]->SetCaption(caption);
        boxes_[i]->SetCaptionFont(5);
        boxes_[i]->SetPosition(x, y);
        boxes_[i]->SetSize(w, h);
        boxes_[i]->SetPriority(3);
        if (made)
            boxes_[i]->Init();
    };
    char t[48];
    const char* winnerName = nullptr;
    if (d.players == 1) {
        int f = ScoreFactor(d.grid, d.difficulty);
        // Both are whole numbers, rounded toward zero: a factor of 5 gives 7 for a triplet and 2
        // for a miss.
        int triplet = static_cast<int>(1.5 * f), miss = f / 2;
        std::snprintf(title_, sizeof title_, "Game Over");
        box(0, "Score Factors", 22, 44, 205, 100);
        static const char* const kGrids[3] = {"Grid size:  4 x 4", "Grid size:  6 x 4", "Grid size:  6 x 6"};
        static const char* const kDecks[4] = {"Deck difficulty:  Easy", "Deck difficulty:  Medium",
                                              "Deck difficulty:  Hard", "Deck difficulty:  Brain Strain"};
        // An index outside the table falls back to entry 1, which keeps the lookup in bounds.
        SetText(0, kGrids[d.grid >= 0 && d.grid <= 2 ? d.grid : 1], 33, 60, 190);
        SetText(1, kDecks[d.difficulty >= 0 && d.difficulty <= 3 ? d.difficulty : 1], 33, 75, 190);
        std::snprintf(t, sizeof t, "For each match:  %d", f);
        SetText(2, t, 33, 90, 190);
        std::snprintf(t, sizeof t, "For each triplet:  %d", triplet);
        SetText(3, t, 33, 105, 190);
        std::snprintf(t, sizeof t, "For each miss:  -%d", miss);
        SetText(4, t, 33, 120, 190);
        box(1, "Your Score", 22, 160, 205, 100);
        // Label, count, "x", factor, "=", points; each column as wide as
        // the gap to the next, so the table stays inside its box, and the
        // figures set to the right of their columns.
        const char* labels[3] = {"Matches:", "Triplets:", "Misses:"};
        int counts[3] = {d.matches[0], d.triplets, d.misses};
        // Triplet points are cut to a whole number after the multiplication: with f at 5, two
        // triplets give 15, not twice the displayed 7.
        int points[3] = {f * d.matches[0], static_cast<int>(d.triplets * 1.5 * f), -(d.misses * miss)};
        for (int row = 0; row < 3; ++row) {
            // Six slots a row: 5 to 10, 11 to 16, 17 to 22. The total takes 23 and 24, the last of
            // kTexts, and the log rows in ShowDialog use the same numbers.
            int y = 175 + 15 * row, base = 5 + 6 * row;
            SetText(base, labels[row], 33, y, 60);
            std::snprintf(t, sizeof t, "%d", counts[row]);
            SetText(base + 1, t, 93, y, 15, 4, kFigure);
            SetText(base + 2, "x", 113, y, 15);
            if (row == 0)
                std::snprintf(t, sizeof t, "%d", f);
            else if (row == 1)
                std::snprintf(t, sizeof t, "%d", triplet);
            else
                std::snprintf(t, sizeof t, "-%d", miss);
            SetText(base + 3, t, 128, y, 24, 4, kFigure);
            SetText(base + 4, "=", 158, y, 15);
            std::snprintf(t, sizeof t, "%d", points[row]);
            SetText(base + 5, t, 173, y, 45, 4, kFigure);
        }
        SetText(23, "Total:", 113, 235, 34);
        std::snprintf(t, sizeof t, "%d", SoloScore(d.grid, d.difficulty, d.matches[0], d.misses, d.triplets));
        SetText(24, t, 173, 235, 45, 2, kFigure);
        if (!rule_) {
            rule_ = new kelView;
            if (rule_) {
                rule_->SetPlane(this);
                rule_->InitAt(kRulePicture, 145, 225, 100);
            }
        }
        // Sixty ticks make a second: 7530 ticks are 125 seconds, shown as 2 min. 5 sec.
        int s = d.ticks / 60;
        std::snprintf(elapsedText_, sizeof elapsedText_, "Elapsed time:  %d min.   %d sec.", s / 60, s % 60);
        if (!elapsed_) {
            elapsed_ = new kelText;
            if (elapsed_)
                elapsed_->SetPlane(this);
        }
        if (elapsed_)
            elapsed_->Setup(4, elapsedText_, 200, 15, 33, 265, 30, ALIGN_LEFT | ALIGN_TOP);
    } else {
        // Seat 0 wins with strictly more matches; an equal count goes to seat 1.
        int winner = d.matches[1] < d.matches[0] ? 0 : 1;
        winnerName = d.names[winner];
        std::snprintf(title_, sizeof title_, "Game Over - %s Wins", winnerName);
        box(0, "Scores", 22, 44, 312, 110);
        SetText(0, "Players", 38, 60, 110);
        SetText(1, "Matches", 240, 60, 50);
        // Each name on one line up to the matches' column: in the narrow
        // face, then cut with "...", when it is too wide.
        SetText(2, d.names[0], 38, 90, 195);
        std::snprintf(t, sizeof t, "%d", d.matches[0]);
        SetText(3, t, 248, 90, 40, 4, kFigure);
        SetText(4, d.names[1], 38, 110, 195);
        for (int i : {2, 4})
            if (texts_[i])
                texts_[i]->SetNameToFit(lines_[i], 4, 13);
        std::snprintf(t, sizeof t, "%d", d.matches[1]);
        SetText(5, t, 248, 110, 40, 4, kFigure);
    }
    SetTitle(title_, 2);
    // A title too wide for its bar cuts the winner's name with "...".
    if (winnerName && GetTitle())
        GetTitle()->SetNameToFit("Game Over - ", winnerName, " Wins", 2, 15);
    if (!ok_) {
        ok_ = new MemoryDialogOkayButton(this);
        if (ok_) {
            AddButton(ok_, kOKPicture, 162, 291, 3, "OK", 2, 3, -1);
            ok_->SetHotkey(13);
            ok_->Enable();
        }
    }
    if (ok_) {
        if (d.players == 1)
            ok_->SetPosition(162, 291);
        else
            ok_->SetPosition(262, 168);
    }
}

void MemoryStandingsDialog::ShowDialog(bool autoplay) {
    Show();
    if (ok_)
        ok_->Show();
    // players_ comes from the last Build, which has to run before this.
    bool solo = players_ == 1;
    for (int i = 0; i < 2; ++i)
        if (boxes_[i]) {
            if (i == 0 || solo)
                boxes_[i]->Show();
            else
                boxes_[i]->Hide();
        }
    for (int i = 0; i < kTexts; ++i)
        if (texts_[i]) {
            // The two-player form uses slots 0 to 5; the rest may still hold texts of an earlier
            // solo game.
            if (solo || i < 6)
                texts_[i]->Show();
            else
                texts_[i]->Hide();
        }
    for (kelFeature* f : {static_cast<kelFeature*>(elapsed_), static_cast<kelFeature*>(rule_)})
        if (f) {
            if (solo)
                f->Show();
            else
                f->Hide();
        }
    autoplay_ = autoplay;
    shownTick_ = GameTick();
    if (ScriptLogActive()) {
        char line[96];
        std::snprintf(line, sizeof line, "memory: standings \"%s\"", title_);
        ScriptLog(line);
        // A line each for the texts of a row.
        auto row = [this, &line](int first, int count) {
            int n = std::snprintf(line, sizeof line, "memory: standings");
            // snprintf returns the length it wanted, not what fitted, so n can pass the buffer's
            // end; the test stops the loop before line + n is used out of range.
            for (int i = first; i < first + count && n < static_cast<int>(sizeof line); ++i)
                n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %s", lines_[i]);
            ScriptLog(line);
        };
        if (solo) {
            for (int i = 0; i < 5; ++i)
                row(i, 1);
            for (int r = 0; r < 3; ++r)
                row(5 + 6 * r, 6);
            row(23, 2);
        } else {
            for (int r = 0; r < 3; ++r)
                row(2 * r, 2);
        }
        if (solo) {
            std::snprintf(line, sizeof line, "memory: standings %s", elapsedText_);
            ScriptLog(line);
        }
    }
}

void MemoryStandingsDialog::Update() {
    kelDialogBox::Update();
    if (autoplay_ && IsShown() && TickDiff(GameTick(), shownTick_) >= kAutoplayTicks && ok_) {
        // Cleared before the click so the dialog closes itself once; the click takes the same path
        // as a player's OK.
        autoplay_ = false;
        ok_->Click();
    }
}

void MemoryStandingsDialog::Close() {
    // Hidden before the cue, so the caller resumes with the dialog already down.
    Hide();
    caller_.Cue();
}
