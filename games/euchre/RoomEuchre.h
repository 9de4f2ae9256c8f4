#pragma once
// Room 6: the Euchre table. It creates and owns the Euchre game, runs it
// through its room script (one game operation per state) and answers the
// menus, the player dialogs, the Rules dialog and the saved games for it.
#include "scene/kelScript.h"
#include "table/BoardRoom.h"

class Euchre_Game;

class RoomEuchre : public BoardRoom {
public:
    RoomEuchre();
    ~RoomEuchre() override;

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
    void ShowSeatExtras(int index) override;
    void CommitSeats() override;
    void RemoveSeatExtras() override {}
    // Euchre has no per-seat options.
    void PrepareSeatOptions(int index) override;
    void ApplySeatOptions(int) override {}
    void RemoveSeatOptions(int) override {}
    int IsPreGame() override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override { return autoplay_; }
    int DescribeState(char* out, int size) override;

    Euchre_Game* GetGame() const { return game_; }

private:
    Euchre_Game* game_ = nullptr;
    bool autoplay_ = false;
};

// Each state runs the game operation of that number.
class RoomEuchreScript : public kelScript {
public:
    explicit RoomEuchreScript(RoomEuchre* room) : room_(room) {}
    void SetState(int state) override;

private:
    RoomEuchre* room_;
};

// The current Euchre room, or null.
RoomEuchre* CurrentEuchreRoom();

// Room 6 joins the room factory, Euchre the network games.
void InstallEuchre();
