/*
 * Shows the player's name, score and time in a dialog, and starts the next game when it closes on
 * one that is over or was resigned. Build creates the parts and fills the text buffers, so it
 * comes before Show, which also stamps the tick that Update counts from. The OK button and the
 * timeout in Update both lead to Close, whose work is done only once.
 */
#include "games/solitaire/SolStandings.h"

#include <cstdio>

#include "controls/EditBox.h"
#include "games/solitaire/SolitaireGame.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "table/Character.h"

void SolDialogOkayButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (dialog_)
        dialog_->Close();
}

SolStandingsDialog::SolStandingsDialog(Solitaire_Game* game, bool final)
    : kelDialogBox(true), game_(game), final_(final) {
    SetPicture(kPicture);
}

// Close and Detach both clear game_, so the game is told here only when the dialog is destroyed
// without either.
SolStandingsDialog::~SolStandingsDialog() {
    if (game_)
        game_->StandingsClosed(this);
}

void SolStandingsDialog::Build() {
    if (!game_)
        return;
    SetDragBarHeight(25);
    // A dialog opened during play turns final if the game has ended by now; the title and Close
    // both depend on it.
    if (!final_ && game_->gameOver)
        final_ = true;
    bool won = final_ && game_->HasWon();
    std::snprintf(title_, sizeof title_, "%s", won ? "Winner" : final_ ? "Game Over" : "Current Standings");
    SetTitle(title_, 2);
    if (!ok_) {
        ok_ = new SolDialogOkayButton(this);
        if (ok_) {
            ok_->SetHotkey(13);
            AddButton(ok_, kOKPicture, 325, 140, 3, "OK", 2, 3, 2);
            ok_->Enable();
        }
    }
    group_ = new kelGroupBox;
    if (group_) {
        group_->SetPlane(this);
        group_->Init();
        group_->SetCaptionFont(5);
        group_->SetCaption("Player");
        group_->SetPriority(3);
        group_->SetPosition(22, 50);
        group_->SetSize(372, 77);
        group_->Init();
    }
    if (BoardCharacter* player = game_->Character(0)) {
        char name[BoardCharacter::kNameWidth] = {};
        player->CopyName(name);
        name[BoardCharacter::kNameWidth - 1] = 0;
        std::snprintf(name_, sizeof name_, "%s", name);
    }
    game_->ScoreText(score_, sizeof score_);
    if (!(game_->gameOver && final_))
        game_->ClockMark(0);
    std::snprintf(time_, sizeof time_, "%d min.   %d sec.", game_->ClockMinutes(), game_->ClockSeconds());
    struct Line {
        const char* text;
        int x, y, w, h, priority;
    };
    // The last three rows point into name_, score_ and time_, which therefore have to be filled
    // before this.
    const Line lines[5] = {
        {"            Score", 140, 59, 150, 30, 3}, {"Time", 320, 59, 80, 30, 3}, {name_, 36, 86, 144, 15, 4},
        {score_, 183, 86, 60, 15, 4},           {time_, 300, 86, 150, 15, 4},
    };
    for (int i = 0; i < 5; ++i) {
        texts_[i] = new kelText;
        if (texts_[i])
            AddText(texts_[i], lines[i].text, 4, lines[i].w, lines[i].h, lines[i].x, lines[i].y, lines[i].priority,
                    ALIGN_LEFT | ALIGN_TOP);
    }
    // The name keeps clear of the score at 183: in the narrow face, then
    // cut with "...", when it is too wide.
    if (texts_[2])
        texts_[2]->SetNameToFit(name_, 4, 13);
}

void SolStandingsDialog::Show() {
    kelDialogBox::Show();
    if (ok_)
        ok_->Show();
    if (group_)
        group_->Show();
    for (kelText* t : texts_)
        if (t)
            t->Show();
    shownTick_ = GameTick();
    if (ScriptLogActive()) {
        char line[200];
        std::snprintf(line, sizeof line, "standings: %s | %s | %s | %s", title_, name_, score_, time_);
        ScriptLog(line);
    }
}

void SolStandingsDialog::Update() {
    kelDialogBox::Update();
    // A negative standingsAutoClose keeps the dialog open until it is clicked, and shownTick_
    // stays -1 until Show has run.
    if (closing_ || !game_ || game_->standingsAutoClose < 0 || shownTick_ == -1 || !ok_)
        return;
    if (TickDiff(GameTick(), shownTick_) >= game_->standingsAutoClose)
        ok_->Click();
}

void SolStandingsDialog::Close() {
    if (closing_)
        return;
    // Set before NewGame, so that a call back into Close returns at once and Update clicks no
    // more.
    closing_ = true;
    Solitaire_Game* game = game_;
    // The local copy stays usable even if game_ is cleared on the way, as Detach does.
    if (game && (game->gameOver || final_))
        game->NewGame();
    Dispose();
    if (game)
        game->StandingsClosed(this);
    game_ = nullptr;
}
