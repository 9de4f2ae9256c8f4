#pragma once
// The cabin (room 9012): a cabin interior in the season of the date or of
// the player's choice, seen from three viewpoints. The screen edges turn
// between them (and leave for the start room), the objects on the table and
// shelves start the games they stand for.
#include "scene/kelScript.h"
#include "shell/rooms/SpecialRoom.h"

class kelEvent;
class kelProp;
class kelView;

class RoomCabin : public SpecialRoom {
public:
    enum Viewpoint : int { VIEW_A = 0, VIEW_B = 1, VIEW_C = 2 };
    // ChangeViewpoint's reasons.
    enum : int { TURN_LEFT = 1, TURN_WINDOW = 2, TURN_RIGHT = 3 };

    struct SeasonPictures {
        int view[3];     // the backgrounds of viewpoints A, B, C
        int propInA, propInB, propB;
        int room, song;
    };
    static const SeasonPictures kSeasons[4];

    static constexpr int kGameAreas = 14;
    // The game an area stands for and its corners.
    struct GameArea {
        int game;
        Corner corners[4];
    };
    static const GameArea kAreas[kGameAreas];
    static const Corner kLeftEdge[4];
    static const Corner kRightEdge[4];
    static const Corner kWindow[4];

    RoomCabin();
    ~RoomCabin() override;
    void Init() override;
    int HandleEvent(kelEvent* event) override;

    void SetSeasonPictures();
    void ShowViewpoint();
    void ChangeViewpoint(int how);
    void TrackPointer(int x, int y, bool hover);
    // After the season setting changed; the caller computes the season first.
    void Redress();

    int GetViewpoint() const { return viewpoint_; }
    const SeasonPictures& Pictures() const { return kSeasons[season_ & 3]; }
    kelView* GetBackgroundView() const { return background_; }
    kelProp* GetPropA() const { return propA_; }
    kelProp* GetPropB() const { return propB_; }
    kelView* GetHighlight() const { return highlight_; }
    // The grayed cover over the object of a game that has no room yet
    // (null for a game that has one).
    kelView* GetCover(int area) const { return covers_[area]; }
    bool IsPressed() const { return pressed_; }

    // The game area that holds the point in the current viewpoint, -1 none.
    int GameAreaAt(int x, int y) const;

private:
    void PlayAmbient(int pan);
    void PropAInA();
    // Shows the covers of the current viewpoint's objects, hides the others.
    void ShowCovers();

    kelView* background_ = nullptr;
    kelProp* propA_ = nullptr;
    kelProp* propB_ = nullptr;
    kelView* highlight_ = nullptr;
    kelView* covers_[kGameAreas] = {};
    int viewpoint_ = VIEW_A;
    bool pressed_ = false;
};

// The room's script only keeps its state.
class RoomCabinScript : public kelScript {};

// The cabin while it is the current room.
RoomCabin* CurrentCabin();
