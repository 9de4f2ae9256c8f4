/*
 * Builds what one seat of War shows on the table, and the dialog that closes a game. A seat's
 * Setup and the dialog's Build create only the objects still missing, so repeated calls refresh a
 * seat or dialog instead of doubling its parts. The dialog has to be filled by Build before
 * ShowDialog makes its parts visible. A click on OK, by the player or by Update in autoplay, leads
 * to Close, which hides the dialog and cues the waiting script.
 */
#include "games/war/WarSeats.h"

#include <cstdio>

#include "controls/EditBox.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "table/Character.h"

// ---- a seat ---------------------------------------------------------------------------------

WarPlayer::~WarPlayer() {
    delete pile_;
    // SetTanks only stores the pointer, so the seat owns the group it was given and nobody else
    // may delete it.
    delete tanks_;
    delete countText_;
}

void WarPlayer::Setup() {
    bool upper = IsUpper();
    // The place is set first because the character below is constructed at GetCharacterX and
    // GetCharacterY.
    SetCharacterPlace(30, upper ? 2 : 309);
    if (!pile_)
        pile_ = new WarHand;
    if (pile_)
        pile_->SetOwnerSeat(upper ? 1 : 0);
    if (!character_) {
        SetCharacter(new BoardCharacter(GetCharacterX(), GetCharacterY(), 0, nullptr));
        if (character_)
            character_->Show();
    }
    // A seat without a character counts as not computer-played, so the flag is 0.
    SetComputerFlag(character_ && !character_->IsHuman() ? 1 : 0);
    // The count text is positioned from the character's plaque. Without a character or plaque none
    // is made, and a later Setup tries again.
    if (!countText_ && character_ && character_->GetPlaque()) {
        Plaque* plaque = character_->GetPlaque();
        countText_ = new kelText;
        if (countText_) {
            // The text starts with whatever count_ holds: "0" at first, or the last number
            // ShowCount wrote. The box is 12 narrower than the plaque and starts 8 to the right of
            // its x.
            countText_->Setup(4, count_, plaque->GetWidth() - 12, 15, plaque->PlateX() + 8, plaque->PlateY() + 23, 510,
                              ALIGN_HCENTER | ALIGN_VCENTER);
            countText_->Show();
        }
    }
    PlaceCharacter();
}

void WarPlayer::PlaceCharacter() {
    if (character_)
        character_->SetPosition(GetCharacterX(), GetCharacterY());
}

void WarPlayer::ShowCount(int cards) {
    // The buffer is written even while there is no text, so a text made later by Setup starts with
    // the current number. It has room for seven characters; snprintf cuts anything longer.
    std::snprintf(count_, sizeof count_, "%d", cards);
    if (countText_)
        countText_->SetText(count_);
}

void WarPlayer::StopTankScripts() {
    if (tanks_)
        tanks_->StopScripts();
}

// ---- the standings --------------------------------------------------------------------------

void WarDialogOkayButton::Click() {
    if (dialog_)
        dialog_->Close();
}

WarStandingsDialog::WarStandingsDialog() : kelDialogBox(0, true) {}

WarStandingsDialog::~WarStandingsDialog() {
    delete ok_;
    delete group_;
    for (kelText*& t : captions_) {
        delete t;
        t = nullptr;
    }
    for (auto& row : cells_)
        for (kelText*& t : row) {
            delete t;
            t = nullptr;
        }
    delete victory_;
}

void WarStandingsDialog::Build(const WarStandingsData& d) {
    // The flag is cleared on every Build because the victory picture outlives a game: after a win,
    // a tied game must make ShowDialog hide it again.
    victoryShown_ = 0;
    if (!d.tied) {
        // Row 0 is the victor's, so names[0] goes in the title: "Ann" with the default verb gives
        // "Ann Wins!".
        std::snprintf(title_, sizeof title_, "%s %s!", d.names[0], d.verb);
        victoryShown_ = 1;
        if (!victory_) {
            victory_ = new kelView;
            if (victory_) {
                victory_->SetPlane(this);
                victory_->InitAt(kVictoryPicture, 270, 70, 5);
            }
        }
        if (victory_)
            victory_->Hide();
    } else {
        std::snprintf(title_, sizeof title_, "Tied game!");
    }
    SetTitle(title_, 2);
    if (!ok_) {
        ok_ = new WarDialogOkayButton(this);
        if (ok_) {
            AddButton(ok_, kOKPicture, 325, 142, 3, "OK", 2, 3, -1);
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
            group_->SetPosition(22, 50);
            group_->SetSize(372, 77);
            group_->SetPriority(3);
            group_->Init();
        }
    }
    auto text = [this](kelText*& t, const char* s, int x, int y, int width, int alignment) {
        PlaceText(t, s, 4, width, 15, x, y, 4, alignment);
    };
    text(captions_[0], "Tanks", 176, 59, 60, ALIGN_LEFT | ALIGN_TOP);
    text(captions_[1], "Battles Lost", 281, 59, 70, ALIGN_LEFT | ALIGN_TOP);
    for (int row = 0; row < 2; ++row) {
        int y = row == 0 ? 83 : 104;
        std::snprintf(cellText_[row][0], sizeof cellText_[row][0], "%s", d.names[row]);
        std::snprintf(cellText_[row][1], sizeof cellText_[row][1], "%d", d.tanks[row]);
        std::snprintf(cellText_[row][2], sizeof cellText_[row][2], "%d", d.battlesLost[row]);
        // The name keeps clear of the tanks' figure at 187: in the narrow
        // face, then cut with "...", when it is too wide.
        text(cells_[row][0], cellText_[row][0], 33, y, 150, ALIGN_LEFT | ALIGN_TOP);
        // The name box runs from x 33 to 183, which leaves four before the tanks' figure at 187.
        if (cells_[row][0])
            cells_[row][0]->SetNameToFit(cellText_[row][0], 4, 13);
        text(cells_[row][1], cellText_[row][1], 187, y, 60, ALIGN_LEFT | ALIGN_TOP);
        text(cells_[row][2], cellText_[row][2], 305, y, 60, ALIGN_LEFT | ALIGN_TOP);
    }
}

void WarStandingsDialog::ShowDialog(bool autoplay) {
    Show();
    if (ok_)
        ok_->Show();
    if (group_)
        group_->Show();
    for (kelText* t : captions_)
        if (t)
            t->Show();
    for (auto& row : cells_)
        for (kelText* t : row)
            if (t)
                t->Show();
    if (victory_) {
        if (victoryShown_)
            victory_->Show();
        else
            victory_->Hide();
    }
    autoplay_ = autoplay;
    // Starts the clock that Update measures the autoplay delay against.
    shownTick_ = GameTick();
    if (ScriptLogActive()) {
        char line[160];
        std::snprintf(line, sizeof line, "war: standings \"%s\"", title_);
        ScriptLog(line);
        for (int row = 0; row < 2; ++row) {
            std::snprintf(line, sizeof line, "war: standings %s | tanks %s | battles lost %s", cellText_[row][0],
                          cellText_[row][1], cellText_[row][2]);
            ScriptLog(line);
        }
    }
}

void WarStandingsDialog::Update() {
    kelDialogBox::Update();
    // If autoplay is on and the dialog was shown at tick 1000, the first Update at tick 1030 or
    // later presses OK.
    if (autoplay_ && IsShown() && TickDiff(GameTick(), shownTick_) >= kAutoplayTicks && ok_) {
        // Cleared before the click so that one showing is answered only once.
        autoplay_ = false;
        ok_->Click();
    }
}

void WarStandingsDialog::Close() {
    // Hidden before the cue, so the script resumes with the dialog already gone.
    Hide();
    caller_.Cue();
}

const char* WarStandingsDialog::Cell(int row, int column) const {
    // A row or column out of range yields an empty string, as does a cell before the first Build.
    return row >= 0 && row < 2 && column >= 0 && column < 3 ? cellText_[row][column] : "";
}

bool WarStandingsDialog::VictoryShown() const { return victory_ && victory_->IsVisible(); }
