/*
 * Shows the standings after a hand and reports back to the table when they are closed. Build
 * copies the score data and makes the controls, and Fill then shows them from that copy, so
 * without a Build before it there is nothing to show. While the card is up, Update measures the
 * ticks since Fill and, under autoplay, presses OK itself. By hand or by autoplay, closing goes
 * through the OK button's Click, which tells the table input.
 */
#include "games/oldmaid/OldMaidDialogs.h"

#include <cstdio>

#include "controls/EditBox.h"
#include "games/oldmaid/OldMaidCodes.h"
#include "games/oldmaid/OldMaidPieces.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"

namespace {
constexpr int kOKPicture = 25009;
constexpr int kRowY[4] = {90, 120, 150, 180};
}  // namespace

void OMScoresOKButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (OldMaidTableInput* table = OldMaidInput())
        table->StandingsClosed();
}

OMScoreDialog::OMScoreDialog(bool resume) : kelDialogBox(0, true), resume_(resume) {}

OMScoreDialog::~OMScoreDialog() {
    delete ok_;
    delete group_;
    delete header_;
    for (int r = 0; r < 4; ++r) {
        delete names_[r];
        for (int j = 0; j < 3; ++j) {
            delete slots_[r][j];
            delete trolls_[r][j];
        }
    }
}

// Makes the view only while the pointer is still null, so a second Build keeps the views of the
// first. A new view starts hidden and waits for Fill.
void OMScoreDialog::View(kelView*& view, int picture, int x, int y, int priority) {
    if (view)
        return;
    view = new kelView;
    if (!view)
        return;
    view->SetPlane(this);
    view->InitAt(picture, x, y, priority);
    view->Hide();
}

void OMScoreDialog::Build(const OMScoreData& data) {
    data_ = data;
    SetDragBarHeight(30);
    SetTitle(data_.title, 2);
    if (!ok_) {
        ok_ = new OMScoresOKButton;
        if (ok_) {
            AddButton(ok_, kOKPicture, 241, 229, 3, "OK", 2, 3, -1);
            ok_->SetHotkey(13);
            ok_->SetAltHotkey(32);
            ok_->Enable();
        }
    }
    if (!group_) {
        group_ = new kelGroupBox;
        if (group_)
            AddGroupBox(group_, "Players", 5, 22, 50, 288, 166, 3);
    }
    auto text = [this](kelText*& t, const char* s, int width, int x, int y, int priority, int alignment) {
        PlaceText(t, s, 4, width, 15, x, y, priority, alignment);
    };
    // The header is centred over the troll slots, inside the group box.
    text(header_, "Times Turned Into Troll", 136, 172, 61, 3, ALIGN_HCENTER | ALIGN_TOP);
    for (int r = 0; r < 4; ++r) {
        int y = kRowY[r];
        text(names_[r], "", 150, 33, y, 4, ALIGN_LEFT | ALIGN_TOP);
        for (int j = 0; j < 3; ++j) {
            // The three slots sit at x 182, 223 and 264. A troll shares its slot's position with a
            // priority one higher.
            View(slots_[r][j], kSlotPicture, 182 + 41 * j, y - 10, 4);
            View(trolls_[r][j], kTrollPicture, 182 + 41 * j, y - 10, 5);
        }
    }
}

void OMScoreDialog::Fill(bool autoplay) {
    Show();
    for (kelFeature* f : {static_cast<kelFeature*>(ok_), static_cast<kelFeature*>(group_),
                          static_cast<kelFeature*>(header_)})
        if (f)
            f->Show();
    bool logging = ScriptLogActive();
    char line[128];
    if (logging) {
        std::snprintf(line, sizeof line, "oldmaid: standings \"%s\"", data_.title);
        ScriptLog(line);
    }
    for (int r = 0; r < 4; ++r) {
        // The copy is cut off by force, so a name that fills all 16 bytes can't run on into the
        // text or the log.
        data_.names[r][15] = 0;
        if (names_[r]) {
            if (data_.marks[r] >= oldmaid::kMarksForGame)
                names_[r]->SetNameToFit(data_.names[r], 2, 15);
            else
                names_[r]->SetNameToFit(data_.names[r], 4, 13);
            names_[r]->Show();
        }
        for (int j = 0; j < 3; ++j) {
            if (slots_[r][j])
                slots_[r][j]->Show();
            if (trolls_[r][j]) {
                // With 2 marks, trolls 0 and 1 show and troll 2 is hidden. The hiding matters when
                // the card is filled again with fewer marks.
                if (j < data_.marks[r])
                    trolls_[r][j]->Show();
                else
                    trolls_[r][j]->Hide();
            }
        }
        if (logging) {
            std::snprintf(line, sizeof line, "oldmaid: standings %s | trolls %d", data_.names[r], data_.marks[r]);
            ScriptLog(line);
        }
    }
    autoplay_ = autoplay;
    shownTick_ = GameTick();
}

void OMScoreDialog::Update() {
    kelDialogBox::Update();
    if (autoplay_ && IsShown() && TickDiff(GameTick(), shownTick_) >= kAutoplayTicks && ok_) {
        // Cleared before the click, so that later updates don't press OK a second time.
        autoplay_ = false;
        ok_->Click();
    }
}
