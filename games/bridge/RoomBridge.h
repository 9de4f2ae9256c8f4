#pragma once
// Room 10: the bridge table. Its script reads the deal history's step and
// does the room's side of it (dialogs, speech, the turn highlight, card
// faces, waits), asks for the next call or card from the right source and
// moves the history on. The room answers the menus, the player dialogs,
// the saved games and the settings for the game.
#include <cstdint>

#include "scene/kelScript.h"
#include "table/BoardRoom.h"

class BridgeGame;

class RoomBridge : public BoardRoom {
public:
    RoomBridge();
    ~RoomBridge() override;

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
    void ShowStandings() override;
    void SettingsChanged() override;
    void NewGame() override;
    void RecordSeats() override;
    void CommitSeats() override;
    void PrepareSeatOptions(int index) override;
    int IsPreGame() override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override { return autoplay_; }
    int DescribeState(char* out, int size) override;

    BridgeGame* GetGame() const { return game_; }
    // The first state of the script: the game and its table.
    void CreateGame();

private:
    void RefreshCardPictures();

    BridgeGame* game_ = nullptr;
    bool autoplay_ = false;
    uint8_t saveBuffer_[76] = {};
};

class RoomBridgeScript : public kelScript {
public:
    explicit RoomBridgeScript(RoomBridge* room) : room_(room) {}
    void SetState(int state) override;

private:
    void Dispatch(BridgeGame* game);
    RoomBridge* room_;
};

RoomBridge* CurrentBridgeRoom();

// Room 10 joins the room factory; the Actions menu reaches its game.
void InstallBridge();
