#pragma once
// Room 13: the Go Fish table. The room owns the game (FishGame) and runs its
// turn script; it answers the menus, the player dialogs, the saved games
// and the rules page for the game.
#include <cstdint>

#include "scene/kelScript.h"
#include "table/BoardRoom.h"

class FishGame;

class FishRoom : public BoardRoom {
public:
    static constexpr int kMenu = 122;
    static constexpr int kBackground = 2454;

    FishRoom();
    ~FishRoom() override;

    void Init() override;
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

    // The game (made once), a new game and its first hand, the saved-game
    // object.
    void SetUpGame();
    FishGame* GetGame() const { return game_; }

private:
    FishGame* game_ = nullptr;
    bool autoplay_ = false;
};

// The turn script: states 0 to 20 (fish::State), each one step of the game.
class FishRoomScript : public kelScript {
public:
    explicit FishRoomScript(FishRoom* room) : room_(room) {}
    void SetState(int state) override;

private:
    FishRoom* room_;
};

// The current Go Fish room, or null.
FishRoom* CurrentFishRoom();

// Room 13 joins the room factory.
void InstallGoFish();
