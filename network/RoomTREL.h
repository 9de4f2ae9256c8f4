#pragma once
// Room 9008, the network waiting room: it creates (or resets) the session,
// waits until the game service starts the game, attaches the glue of the
// game the service names and moves on to that game's room; when the
// session can't be set up or ends, it goes home.
#include "scene/kelRoom.h"
#include "scene/kelScript.h"

class GameTREL;
class kelText;
class kelView;

class RoomTREL : public kelRoom {
public:
    static constexpr int kRoomNumber = 9008;
    static constexpr int kPicture = 4053;
    static constexpr int kMenu = 113;
    static constexpr int kBackdrop = 25086;

    explicit RoomTREL(int returnRoom);
    ~RoomTREL() override;

    void Init() override;
    void Update() override;

    int GetReturnRoom() const { return returnRoom_; }
    // The glue of the game the service's option "game" names, the return
    // room set to its game number; null for a text not in the table.
    GameTREL* CreateGameTREL();
    void SetStatus(const char* text);
    kelText* GetStatus() const { return status_; }
    void ShowParts();

private:
    int returnRoom_;
    kelView* backdrop_ = nullptr;
    kelText* status_ = nullptr;
};

class RoomTRELScript : public kelScript {
public:
    explicit RoomTRELScript(RoomTREL* room) : kelScript(nullptr), room_(room) {}
    void SetState(int state) override;

private:
    RoomTREL* room_;
};

// The filter the client library asks whether this program plays a game.
int AcceptNetworkGame(const char* gameName);
// The game number of an option text of the table (-1 for any other).
int NetworkGameNumber(const char* option);
