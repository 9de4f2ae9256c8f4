#pragma once
// The start room (room 9000 while it is the player's home): one button per
// game, buttons for the cabin, space, the internet games, Customize and the
// face maker, a turning globe and a slide show. With nobody signed in it
// opens the sign-in dialog instead. The game choice (room 9014) offers only
// "play" and "internet".
#include "controls/kelButton.h"
#include "scene/kelCycle.h"
#include "shell/rooms/SpecialRoom.h"

class kelCheckBox;
class kelEvent;
class kelProp;

// Targets besides the games 0..13.
enum : int {
    TARGET_CUSTOMIZE = -1,
    TARGET_FACE_MAKER = -2,
};

class GameButton : public kelButton {
public:
    explicit GameButton(int target) : target_(target) {}
    int HandleEvent(kelEvent* event) override;
    void Click() override;
    int GetTarget() const { return target_; }

private:
    int target_;
};

class InternetGlobe : public kelProp {
public:
    int HandleEvent(kelEvent* event) override;
};

// Fades a prop out, shows its next cel and fades it in again, for ever; one
// alpha step every cycle-speed ticks.
class FadeCycle : public kelCycle {
public:
    static constexpr int kCels = 7;
    FadeCycle() { direction_ = -1; }
    void Update() override;
    int GetStep() const { return direction_; }
};

class Room0 : public SpecialRoom {
public:
    static constexpr int kButtons = 19;
    static constexpr int kGameButtons = 18;   // positions whose overlap counts
    enum : int { POS_CABIN = 14, POS_SPACE = 15, POS_INTERNET = 16, POS_CUSTOMIZE = 17, POS_FACE_MAKER = 18 };
    struct ButtonSlot {
        int target, cel;
    };
    static const ButtonSlot kSlots[kButtons];

    Room0();
    ~Room0() override;
    void Init() override;

    // Signs the player named by the setting "LastLogin" in again; false when
    // no player file carries that name.
    static bool RestoreLastLogin();

    GameButton* GetButton(int position) const { return buttons_[position]; }
    kelProp* GetGlobe() const { return globe_; }
    kelProp* GetSlideShow() const { return slides_; }

private:
    GameButton* buttons_[kButtons] = {};
    kelProp* globe_ = nullptr;
    kelProp* slides_ = nullptr;
};

class GameChoiceButton : public kelButton {
public:
    explicit GameChoiceButton(int choice) : choice_(choice) {}
    void Click() override;

private:
    int choice_;
};

class Room0Minus1 : public SpecialRoom {
public:
    Room0Minus1();
    ~Room0Minus1() override;
    void Init() override;

    GameChoiceButton* GetChoice(int choice) const { return choices_[choice]; }
    kelProp* GetGlobe() const { return globe_; }
    kelCheckBox* GetCheckBox() const { return check_; }

private:
    GameChoiceButton* choices_[2] = {};
    kelProp* globe_ = nullptr;
    kelCheckBox* check_ = nullptr;
};

// The start room while it is the current room.
Room0* CurrentStartRoom();
