#pragma once
// Room 8: the War table. The room owns the game (WarGame) and the sound
// channels of the battle (three for explosions, one per tank); its script
// runs the game state by state; it answers the menus, the player dialogs
// and the saved games for the game.
#include <cstdint>

#include "scene/kelScript.h"
#include "table/MyCardRoom.h"

class WarGame;
class kelSound;

class RoomWar : public MyCardRoom {
public:
    static constexpr int kMenu = 121;

    RoomWar();
    ~RoomWar() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void Update() override;
    int CanIdleChatter() override { return 0; }
    void CardBackChanged(int backPicture) override;
    void CardFacesChanged(int faceBase) override;
    void SaveGameDialog(int mode) override;
    void WriteSaveSeats() override;
    void PackGameState() override;
    void UnpackGameState() override;
    bool CheckSavedGame(const uint8_t* data, int size) override;
    void ShowStandings() override;
    void SettingsChanged() override;
    void NewGame() override;
    void RecordSeats() override;
    void ShowSeatExtras(int) override {}
    void CommitSeats() override;
    void PrepareSeatOptions(int index) override;
    int IsPreGame() override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override { return autoplay_; }
    int DescribeState(char* out, int size) override;

    // The game (made once) and the saved-game object, then its set-up.
    void CreateGame();
    WarGame* GetGame() const { return game_; }

private:
    WarGame* game_ = nullptr;
    kelSound* explosions_[3] = {};
    kelSound* tankChannels_[6] = {};
    bool autoplay_ = false;
};

// The cycle of a game (war::State): each state calls one step of the game.
class RoomWarScript : public kelScript {
public:
    explicit RoomWarScript(RoomWar* room) : room_(room) {}
    void SetState(int state) override;

private:
    RoomWar* room_;
};

// The current War room, or null.
RoomWar* CurrentRoomWar();

// Room 8 joins the room factory; the Play Card command reaches the game.
void InstallWar();
