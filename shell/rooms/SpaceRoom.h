#pragma once
// Space (room 9010): a space station with one planet button per game. A
// planet chosen shows its preview and title; "go to" flies there. The edges
// turn to two more scenes, one with the door back to the start room, while
// an astronaut drifts and the station's lights blink in the main scene.
#include "controls/kelButton.h"
#include "scene/kelMotion.h"
#include "scene/kelScript.h"
#include "shell/rooms/SpecialRoom.h"

class kelActor;
class kelEvent;
class kelProp;
class kelView;

class NewGameButton : public kelButton {
public:
    explicit NewGameButton(int game) : game_(game) {}
    void Click() override;
    int GetGame() const { return game_; }

private:
    int game_;
};

class DoorButton : public kelButton {
public:
    void Click() override;
};

class GoToButton : public kelButton {
public:
    void Click() override;
};

class RoomSpaceScript : public kelScript {
public:
    void SetState(int state) override;
};

// Drifts the astronaut to one random point after another.
class AstronautMotion : public kelMoveTo {
public:
    AstronautMotion(int x, int y) : kelMoveTo(nullptr, x, y) {}
    void MotionDone() override;
};

class RoomSpace : public SpecialRoom {
public:
    enum : int { SCENE_MAIN = 4027, SCENE_DOOR = 4030, SCENE_THIRD = 4031 };
    enum : int { TURN_LEFT = 1, TURN_RIGHT = 2 };
    static constexpr int kButtons = 14;
    static constexpr int kAmbientProps = 8;

    struct ButtonPlace {
        int game, x, y;
    };
    static const ButtonPlace kButtonPlaces[kButtons];
    struct Planet {
        int picture, x, y, titleCel;
    };
    static const Planet kPlanets[kButtons];   // by game number
    static const int kAmbientPictures[kAmbientProps];
    static const Corner kLeftEdge[4];
    static const Corner kRightEdge[4];

    RoomSpace();
    ~RoomSpace() override;
    void Init() override;
    int HandleEvent(kelEvent* event) override;

    void SelectGame(int game);
    void ShowPlanet(int game);
    void ChangeScene(int picture, int how);
    void WanderAstronaut();
    void AnimateStation();

    int GetScene() const { return GetPicture(); }
    int GetSelectedGame() const { return selected_; }
    NewGameButton* GetGameButton(int position) const { return buttons_[position]; }
    kelProp* GetAmbientProp(int index) const { return props_[index]; }
    GoToButton* GetGoToButton() const { return goTo_; }
    DoorButton* GetDoorButton() const { return doorButton_; }
    kelProp* GetDoorProp() const { return door_; }
    kelActor* GetPlanet() const { return planet_; }
    kelView* GetPlanetFrame() const { return frame_; }
    kelView* GetTitle() const { return title_; }
    kelView* GetBackdrop() const { return backdrop_; }
    kelActor* GetAstronaut() const { return astronaut_; }
    kelView* GetForeground() const { return foreground_; }
    int GetScriptState() const;

private:
    void ShowMainScene();

    NewGameButton* buttons_[kButtons] = {};
    kelProp* props_[kAmbientProps] = {};
    GoToButton* goTo_ = nullptr;
    DoorButton* doorButton_ = nullptr;
    kelProp* door_ = nullptr;
    kelActor* planet_ = nullptr;
    kelView* frame_ = nullptr;
    kelView* title_ = nullptr;
    kelView* backdrop_ = nullptr;
    kelActor* astronaut_ = nullptr;
    kelView* foreground_ = nullptr;
    bool pressed_ = false;
    int selected_ = -1;
};

// Space while it is the current room.
RoomSpace* CurrentSpace();
