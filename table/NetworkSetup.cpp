/*
 * Lets four names be swapped between seat places by dragging, then packs the result into 52 bytes.
 * Build makes the parts, Show reveals them, the names' mouse handling edits the shared choices,
 * and Start stores the checked choice, hides the dialog and hands the bytes to the deriving class.
 * While a name is dragged the swap is only a preview on screen; the positions change on release
 * over another seat's place. The choices object is not owned and must outlive the dialog.
 */
#include "table/NetworkSetup.h"

#include <cstring>

#include "controls/kelCheckBox.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"
#include "table/ZevraCard.h"

namespace {

constexpr int kDialogPriority = 1000;
constexpr int kSkillPriority = 1003;
constexpr int kBoxPriority = 1002;
constexpr int kNamePriority = 1003;
constexpr int kCharacters = 10;

struct Place {
    int x, y;
};
const Place kLabels[4] = {{225, 268}, {25, 170}, {225, 75}, {425, 170}};
// Indexed by seat in the same order as the labels and position names: South, West, North, East.
const Place kBoxes[4] = {{200, 230}, {85, 165}, {200, 100}, {315, 165}};
const char* const kPositionNames[4] = {"South", "West", "North", "East"};
const char* const kSkillNames[3] = {"Beginner", "Intermediate", "Advanced"};

}  // namespace

const char* NetworkSetupDialog::ChoiceCaption() { return "Computer Skill Level"; }

// An index outside 0 to 2 gives the last label.
const char* NetworkSetupDialog::ChoiceLabel(int i) { return kSkillNames[i >= 0 && i < 3 ? i : 2]; }

void NetworkSetupButton::Click() {
    if (dialog_)
        dialog_->Start();
}

// ---- dragging a name --------------------------------------------------------------------

int NetworkSetupText::HandleEvent(kelEvent* event) {
    // Without a dialog there are no choices to share, so the event is left alone.
    if (event->claimed || !dialog_)
        return 0;
    NetworkSetupChoices& c = dialog_->Choices();
    kelView* box = dialog_->Box(seat_);
    if (event->type == EVT_MOUSE_DOWN && (event->modifiers & MOD_LEFT_BUTTON) && !dragging_ &&
        HitTest(event->x, event->y)) {
        event->claimed = 1;
        dragging_ = 1;
        c.startX = static_cast<int16_t>(GetLeft());
        c.startY = static_cast<int16_t>(GetTop());
        // The grab offset keeps the pointer at the same spot of the name: a left edge at 85
        // pressed at x 100 gives 15, so a move to x 130 puts the edge at 115.
        c.grabX = static_cast<int16_t>(event->x - c.startX);
        c.grabY = static_cast<int16_t>(event->y - c.startY);
        c.target = -1;
    } else if (event->type == EVT_MOUSE_MOVE && dragging_) {
        int x = event->x - c.grabX, y = event->y - c.grabY;
        SetPosition(x, y);
        if (box)
            box->SetPosition(x, y);
        int w = GetWidth(), h = GetHeight();
        // One seat at a time can be the target. While there is none, the first other seat whose
        // box is overlapped is taken, and its name and box move to the place the drag started
        // from.
        if (c.target < 0) {
            for (int s = 0; s < 4; ++s) {
                kelView* other = dialog_->Box(s);
                NetworkSetupText* name = dialog_->Name(s);
                if (s == seat_ || !other || !name)
                    continue;
                int bx = other->GetLeft(), by = other->GetTop();
                // The dragged name's width and height serve for the other box too, since Build
                // lays out each name with the size of its box.
                if (RectsOverlap(x, y, x + w, y + h, bx, by, bx + w, by + h)) {
                    c.target = static_cast<int16_t>(s);
                    c.targetX = static_cast<int16_t>(bx);
                    c.targetY = static_cast<int16_t>(by);
                    name->SetPosition(c.startX, c.startY);
                    other->SetPosition(c.startX, c.startY);
                    break;
                }
            }
        } else if (!RectsOverlap(x, y, x + w, y + h, c.targetX, c.targetY, c.targetX + w, c.targetY + h)) {
            // Once the dragged name has left the target's old place, the target's name and box go
            // back there. A new target is looked for at the next mouse move, not in this one.
            if (NetworkSetupText* name = dialog_->Name(c.target))
                name->SetPosition(c.targetX, c.targetY);
            if (kelView* other = dialog_->Box(c.target))
                other->SetPosition(c.targetX, c.targetY);
            c.target = -1;
        }
    } else if (event->type == EVT_MOUSE_UP && dragging_) {
        event->claimed = 1;
        // Released over no other seat: name and box return to the start and the positions stay as
        // they were.
        if (c.target < 0) {
            SetPosition(c.startX, c.startY);
            if (box)
                box->SetPosition(c.startX, c.startY);
        } else {
            SetPosition(c.targetX, c.targetY);
            if (box)
                box->SetPosition(c.targetX, c.targetY);
            // The array is indexed by the name's seat and holds its place, so swapping two entries
            // stays right after earlier drags. From 0, 1, 2, 3, dropping seat 0's name on seat 2
            // gives 2, 1, 0, 3.
            int16_t mine = c.positions[seat_];
            c.positions[seat_] = c.positions[c.target];
            c.positions[c.target] = mine;
            c.target = -1;
        }
        dragging_ = 0;
    }
    return event->claimed;
}

// ---- the dialog ---------------------------------------------------------------------------

NetworkSetupDialog::NetworkSetupDialog(NetworkSetupChoices* choices) : kelDialogBox(true), choices_(choices) {}

NetworkSetupDialog::~NetworkSetupDialog() {
    delete hint_;
    delete skillCaption_;
    delete group_;
    for (kelRadioButton*& b : skills_) {
        delete b;
        b = nullptr;
    }
    delete start_;
    for (int i = 0; i < 4; ++i) {
        delete labels_[i];
        delete boxes_[i];
        delete names_[i];
        labels_[i] = nullptr;
        boxes_[i] = nullptr;
        names_[i] = nullptr;
    }
}

void NetworkSetupDialog::Build() {
    SetTitle("Network Game Setup", 2);
    if ((hint_ = new kelText))
        AddText(hint_, "Drag players to change positions.", 2, 300, 15, 100, 40, kDialogPriority,
                ALIGN_HCENTER | ALIGN_VCENTER);
    if (OffersSkill() && (skillCaption_ = new kelText))
        AddText(skillCaption_, ChoiceCaption(), 2, 150, 15, 20, 260, kSkillPriority, ALIGN_LEFT | ALIGN_VCENTER);
    if (OffersSkill() && (group_ = new kelButtonGroup)) {
        group_->SetPlane(this);
        group_->Init();
        group_->SetPriority(kSkillPriority);
    }
    // The skills_ array has three slots, so a game offering more choices is cut to three. The loop
    // also needs the group, and makes no buttons without it.
    int count = ChoiceCount() < 3 ? ChoiceCount() : 3;
    for (int i = 0; i < count && group_; ++i)
        if ((skills_[i] = new kelRadioButton(i + 1)))
            AddRadioButton(skills_[i], group_, kRadio, 20, 280 + 20 * i, kSkillPriority, ChoiceLabel(i), 4, 4, 4,
                           ChoiceChecked() == i + 1, true);
    if ((start_ = new NetworkSetupButton(this))) {
        start_->SetHotkey(13);
        AddButton(start_, kStartView, 410, 320, kDialogPriority, "Start", 2, 3, 2);
        start_->Enable();
    }
    // The labels belong to the places and stay put when names and boxes are dragged.
    for (int p = 0; p < 4; ++p)
        if ((labels_[p] = new kelText))
            AddText(labels_[p], kPositionNames[p], 2, 50, 15, kLabels[p].x, kLabels[p].y, kDialogPriority,
                    ALIGN_HCENTER | ALIGN_VCENTER);
    for (int s = 0; s < 4; ++s) {
        if ((boxes_[s] = new kelView)) {
            boxes_[s]->SetPlane(this);
            boxes_[s]->InitAt(kNameBox, kBoxes[s].x, kBoxes[s].y, kBoxPriority);
            boxes_[s]->SetCel(0);
            boxes_[s]->Show();
        }
        // A box that is absent or reports no size leaves the name with 98 by 42.
        int w = boxes_[s] && boxes_[s]->GetWidth() > 0 ? boxes_[s]->GetWidth() : 98;
        int h = boxes_[s] && boxes_[s]->GetHeight() > 0 ? boxes_[s]->GetHeight() : 42;
        if ((names_[s] = new NetworkSetupText(this, s))) {
            AddText(names_[s], "", 4, w, h, kBoxes[s].x, kBoxes[s].y, kNamePriority, ALIGN_HCENTER | ALIGN_VCENTER);
            // A name too wide for its box takes the narrow face, else is cut.
            names_[s]->SetNameToFit(SeatHoldsPerson(s) ? SeatName(s) : "Computer", 4, 13);
        }
    }
}

void NetworkSetupDialog::Show() {
    kelDialogBox::Show();
    // The three differ in type, so each is cast to the common base to go through one loop; parts
    // that were not made are null and skipped.
    for (kelFeature* f : {static_cast<kelFeature*>(hint_), static_cast<kelFeature*>(skillCaption_),
                          static_cast<kelFeature*>(start_)})
        if (f)
            f->Show();
    for (kelRadioButton* b : skills_)
        if (b)
            b->Show();
    for (int i = 0; i < 4; ++i) {
        if (labels_[i])
            labels_[i]->Show();
        if (boxes_[i])
            boxes_[i]->Show();
        if (names_[i])
            names_[i]->Show();
    }
}

void NetworkSetupDialog::DrawCharacters(int out[4]) {
    for (int k = 0; k < 4; ++k) {
        int r = scene::RandomBelow(kCharacters);
        // A taken number steps up by one, wrapping from 9 to 0. At most three are taken before it,
        // so a free one turns up within three steps and the limit of ten is not reached. Draws of
        // 4, 4, 9, 9 give 4, 5, 9, 0.
        for (int tries = 0; tries < 10; ++tries) {
            bool taken = false;
            for (int j = 0; j < k; ++j)
                taken = taken || out[j] == r;
            if (!taken)
                break;
            r = (r + 1) % kCharacters;
        }
        out[k] = r;
    }
}

// Bytes 0 to 3 hold each seat's character, 4 to 7 its skill, 8 to 11 its position, 12 the next
// character; the rest stay zero. With two players, skill 3 and 4, 5, 9, 0 drawn, the first eight
// bytes are 100, 100, 4, 5, 0, 0, 3, 3 and byte 12 is 9.
void NetworkSetupDialog::MakeSeeding(const NetworkSetupChoices& choices, int playerCount, uint8_t data[52]) {
    std::memset(data, 0, 52);
    int drawn[4];
    DrawCharacters(drawn);
    int next = 0;
    for (int s = 0; s < 4; ++s) {
        if (s < playerCount) {
            // 100 lies outside the drawn range of 0 to 9, so a person's seat can't be mistaken for
            // a character.
            data[s] = 100;
            data[4 + s] = 0;
        } else {
            data[s] = static_cast<uint8_t>(drawn[next++]);
            data[4 + s] = static_cast<uint8_t>(choices.skill);
        }
        // The mask keeps the position within 0 to 3.
        data[8 + s] = static_cast<uint8_t>(choices.positions[s] & 3);
    }
    // With a player count of 0 the four seats use up all the drawn characters, and the last one is
    // repeated here instead of reading past the array.
    data[12] = static_cast<uint8_t>(drawn[next < 4 ? next : 3]);
}

void NetworkSetupDialog::Start() {
    // The checked value has to be stored before MakeSeeding, which reads the skill from the
    // choices.
    if (group_)
        Chosen(group_->GetCheckedValue());
    if (start_)
        start_->SetButtonState(BUTTON_NORMAL);
    Hide();
    uint8_t data[52];
    MakeSeeding(*choices_, PlayerCount(), data);
    SendSeeding(data);
}
