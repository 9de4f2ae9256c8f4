#pragma once
// Room 7: the Crazy Eights table. The room owns the game (CrazyGame) and
// its own sound beside the table's two; its script runs every hand state by
// state; it answers the menus, the player dialogs, the saved games and the
// rules page for the game.
#include <cstdint>

#include "scene/kelScript.h"
#include "table/MyCardRoom.h"

class CrazyGame;
class kelSound;

class RoomCrazy : public MyCardRoom {
public:
    static constexpr int kMenu = 114;

    RoomCrazy();
    ~RoomCrazy() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void Update() override;
    int CanIdleChatter() override;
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
    void ClearSeat(int index) override;
    void RecordSeats() override;
    void ShowSeatExtras(int index) override;
    void CommitSeats() override;
    void PrepareSeatOptions(int index) override;
    int IsPreGame() override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override { return autoplay_; }
    int DescribeState(char* out, int size) override;

    // The game (made once), with scores 0 and south to deal.
    void CreateGame();
    CrazyGame* GetGame() const { return game_; }
    kelSound* GetOwnSound() const { return ownSound_; }

private:
    CrazyGame* game_ = nullptr;
    kelSound* ownSound_ = nullptr;
    bool autoplay_ = false;
};

// The states of a hand (see CrazyRules' State): each calls one step of the
// game.
class RoomCrazyScript : public kelScript {
public:
    explicit RoomCrazyScript(RoomCrazy* room) : room_(room) {}
    void SetState(int state) override;

private:
    RoomCrazy* room_;
};

// The current Crazy Eights room, or null.
RoomCrazy* CurrentRoomCrazy();

// Room 7 joins the room factory.
void InstallCrazyEights();
