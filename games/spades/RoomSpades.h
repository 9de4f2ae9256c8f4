#pragma once
// Room 3: the Spades table. Its script creates the game and runs it through
// the numbered steps of a hand; the room answers the menus, the player
// dialogs, the saved games and the settings for it.
#include "scene/kelScript.h"
#include "table/BoardRoom.h"

class SpadesGame;

class RoomSpades : public BoardRoom {
public:
    RoomSpades();
    ~RoomSpades() override;

    void Init() override;
    void Update() override;
    int CanIdleChatter() override;
    int IsCharacterBusy(BoardCharacter* character) override;
    void CardBackChanged(int backPicture) override;
    void CardFacesChanged(int faceBase) override;
    void SaveGameDialog(int mode) override;
    void WriteSaveSeats() override;
    void PackGameState() override;
    void UnpackGameState() override;
    bool CheckSavedGame(const uint8_t* data, int size) override;
    void SettingsChanged() override;
    void NewGame() override;
    void RecordSeats() override;
    void CommitSeats() override;
    int IsPreGame() override;
    // Spades has no per-seat options.
    void PrepareSeatOptions(int index) override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override;
    int DescribeState(char* out, int size) override;

    SpadesGame* GetGame() const { return game_; }
    // The room script's first state.
    void CreateGame();

private:
    SpadesGame* game_ = nullptr;
    bool autoplay_ = false;
};

class RoomSpadesScript : public kelScript {
public:
    explicit RoomSpadesScript(RoomSpades* room) : room_(room) {}
    void SetState(int state) override;

private:
    RoomSpades* room_;
};

// The current Spades room, or null.
RoomSpades* CurrentSpadesRoom();

// Room 3 joins the room factory.
void InstallSpades();
