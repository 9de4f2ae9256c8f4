#pragma once
// The rooms that frame the program: the intro (which has no movie to show
// and goes on to the game choice), the scrolling credits and the closing
// picture that ends the program.
#include "scene/kelRoom.h"
#include "scene/kelScript.h"
#include "shell/rooms/SpecialRoom.h"

class kelEvent;
class kelView;

// Room 9002.
class RoomIntro : public kelRoom {
public:
    RoomIntro();
    ~RoomIntro() override;
    void Init() override;
    int HandleEvent(kelEvent* event) override;

    static bool SkipRequested();
    static void RequestSkip();
};

class RoomIntroScript : public kelScript {
public:
    void SetState(int state) override;
};

// Room 9006.
class RoomCredits : public SpecialRoom {
public:
    static constexpr int kStartY = 400;
    static constexpr int kRestartY = 380;
    static constexpr int kStep = 2;
    static constexpr int kStepTicks = 6;

    RoomCredits();
    ~RoomCredits() override;
    void Init() override;
    int HandleEvent(kelEvent* event) override;

    kelView* GetCreditsView() const { return credits_; }
    // The scroll position of the credits picture (x is always 10).
    static int ScrollY();

private:
    friend class RoomCreditsScript;
    kelView* credits_ = nullptr;
    kelView* top_ = nullptr;
    kelView* bottom_ = nullptr;
};

class RoomCreditsScript : public kelScript {
public:
    void SetState(int state) override;
};

// Room 9004.
class RoomEnd : public kelRoom {
public:
    RoomEnd();
    ~RoomEnd() override;
    void Init() override;
    int HandleEvent(kelEvent* event) override;
};

class RoomEndScript : public kelScript {
public:
    void SetState(int state) override;
};

RoomCredits* CurrentCreditsRoom();
