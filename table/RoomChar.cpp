/*
 * Builds a test room around one computer character and turns button clicks into spoken lines. Init
 * makes the character, ten buttons and two number fields; a click finds the room through g_room
 * and calls one of its stepping methods. These change the shared situation_ and line_, refresh the
 * numbers where needed and end in Play, which passes both to the character. When a situation's
 * lines run out, the stepping methods go on by clicking other buttons of the room, so those clicks
 * follow the same path as the player's.
 */
#include "table/RoomChar.h"

#include <cstdio>

#include "controls/kelButton.h"
#include "scene/SceneServices.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/Character.h"
#include "table/TableHooks.h"

namespace {

RoomChar* g_room = nullptr;

constexpr int kButtonPicture = 25010;
constexpr int kPlayPicture = 25009;

// A button of the room: its action is one of the room's.
class RoomCharButton : public kelButton {
public:
    explicit RoomCharButton(int which) : which_(which) {}
    void Click() override;

private:
    int which_;
};

void RoomCharButton::Click() {
    // The button holds no pointer to its room, so a click that comes after the destructor has
    // cleared g_room does nothing.
    RoomChar* room = g_room;
    if (!room)
        return;
    switch (which_) {
    case RoomChar::CHAR_UP:
        room->NextCharacter(1);
        break;
    case RoomChar::CHAR_DOWN:
        room->NextCharacter(-1);
        break;
    case RoomChar::GROUP_UP_100:
        room->StepSituation(100);
        break;
    case RoomChar::GROUP_DOWN_100:
        room->StepSituation(-100);
        break;
    case RoomChar::GROUP_UP:
        room->StepSituation(1);
        break;
    case RoomChar::GROUP_DOWN:
        room->StepSituation(-1);
        break;
    case RoomChar::LINE_UP_CHAR:
        room->NextLineOrCharacter();
        break;
    case RoomChar::LINE_UP:
        room->NextLineOrSituation();
        break;
    case RoomChar::LINE_DOWN:
        room->PreviousLine();
        break;
    case RoomChar::PLAY:
        room->Play();
        break;
    default:
        break;
    }
}

struct ButtonSpec {
    const char* label;
    int x, y;
};
// The index is both the RoomChar::Button value and the action given to RoomCharButton, so the rows
// must keep the enum's order.
const ButtonSpec kSpecs[RoomChar::kButtons] = {
    {"Char U", 550, 275}, {"Char D", 550, 300}, {"SGU100", 10, 275}, {"SGD100", 10, 300}, {"SGU", 10, 375},
    {"SGD", 10, 400},     {"SU Char", 100, 350}, {"SU", 100, 375},   {"SD", 100, 400},    {"Play", 190, 375},
};

kelRoom* MakeRoomChar() { return new RoomChar; }

}  // namespace

RoomChar* CurrentRoomChar() { return g_room; }

void InstallTable() {
    RegisterGameRoom(kRoomLipSync, MakeRoomChar);
    // The hook looks at makeBoardSave each time it is called, so a layer that fills the entry
    // after InstallTable still counts.
    Hooks().savedGamesPresent = [] { return TableServices().makeBoardSave != nullptr; };
}

RoomChar::RoomChar() {
    g_room = this;
    SetBackground(kBackground);
}

RoomChar::~RoomChar() {
    // Cleared before the buttons are deleted, so CurrentRoomChar and Click can't reach a
    // half-destroyed room.
    g_room = nullptr;
    delete character_;
    for (kelButton*& b : buttons_) {
        delete b;
        b = nullptr;
    }
    delete situationText_;
    delete lineText_;
}

void RoomChar::Init() {
    BoardRoom::Init();
    int kind = scene::IniInt("RoomChar", KIND_RANDOM);
    int small = scene::IniInt("SmallChar", 0);
    int flags = CHAR_NO_PLATE | (small == 0 ? CHAR_BIG_PORTRAIT : 0);
    // A setting outside 0..9, such as 12 or -3, falls back to a random character.
    if (kind != KIND_RANDOM && (kind < 0 || kind > 9))
        kind = KIND_RANDOM;
    character_ = new BoardCharacter(250, 100, 0, kind, flags, 0, "");
    if (character_)
        character_->Show();
    for (int i = 0; i < kButtons; ++i) {
        auto* b = new RoomCharButton(i);
        buttons_[i] = b;
        if (!b)
            continue;
        b->SetLabelFonts(2, 3, -1);
        b->InitLabeled(2, kSpecs[i].label, i == PLAY ? kPlayPicture : kButtonPicture, kSpecs[i].x, kSpecs[i].y, 1);
        b->Show();
    }
    if (buttons_[PLAY]) {
        buttons_[PLAY]->SetHotkey('p');
        // 13 is the carriage return code, so Enter plays the line as well as P.
        buttons_[PLAY]->SetAltHotkey(13);
    }
    if (buttons_[LINE_UP])
        buttons_[LINE_UP]->SetHotkey(' ');
    situationText_ = new kelText;
    lineText_ = new kelText;
    if (situationText_) {
        // The "0" matches the starting situation_ and line_, which is why Init needs no
        // ShowNumbers call.
        situationText_->Setup(2, "0", 80, 20, 20, 425, 1, ALIGN_LEFT | ALIGN_TOP);
        situationText_->Show();
    }
    if (lineText_) {
        lineText_->Setup(2, "0", 80, 20, 110, 425, 1, ALIGN_LEFT | ALIGN_TOP);
        lineText_->Show();
    }
}

void RoomChar::ShowNumbers() {
    char text[16];
    if (situationText_) {
        std::snprintf(text, sizeof text, "%d", situation_);
        situationText_->SetText(text);
    }
    if (lineText_) {
        std::snprintf(text, sizeof text, "%d", line_);
        lineText_->SetText(text);
    }
}

void RoomChar::Play() {
    if (character_)
        character_->SayLine(situation_, line_, nullptr);
}

void RoomChar::NextCharacter(int step) {
    if (!character_)
        return;
    int kind = character_->IsComputer() ? character_->GetKind() : 0;
    // Adding 10 keeps the sum from going negative before the remainder: 0 - 1 + 10 gives 9, and 9
    // + 1 + 10 gives 0. A character that isn't a computer player counts as kind 0.
    kind = (kind + step + 10) % 10;
    character_->SetKind(kind, 0);
    character_->Show();
    Play();
}

void RoomChar::StepSituation(int step) {
    situation_ += step;
    // Stepping back stops at 0 and doesn't wrap: 30 - 100 ends at 0. The line restarts because
    // line numbers belong to one situation.
    if (situation_ < 0)
        situation_ = 0;
    line_ = 0;
    ShowNumbers();
    Play();
}

void RoomChar::NextLineOrCharacter() {
    if (character_ && line_ + 1 < character_->CountLines(situation_)) {
        ++line_;
        ShowNumbers();
        Play();
        return;
    }
    for (int which : {CHAR_UP, GROUP_UP, GROUP_DOWN})
        if (buttons_[which])
            buttons_[which]->Click();
}

void RoomChar::NextLineOrSituation() {
    if (character_ && line_ + 1 < character_->CountLines(situation_)) {
        ++line_;
        ShowNumbers();
        Play();
        return;
    }
    if (buttons_[GROUP_UP])
        buttons_[GROUP_UP]->Click();
}

void RoomChar::PreviousLine() {
    if (line_ > 0)
        --line_;
    ShowNumbers();
    Play();
}
