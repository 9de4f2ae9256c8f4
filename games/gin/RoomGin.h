#pragma once
// Room 5: the Gin Rummy table. Its flow script creates the table and runs
// each hand through the table's numbered steps, with the deal script as
// its sub-script; the room answers the menus, the player dialogs, the saved
// games and the Rules page for it.
#include "scene/kelScript.h"
#include "table/BoardRoom.h"

class GinCard;
class GinTable;

class RoomGin : public BoardRoom {
public:
    RoomGin();
    ~RoomGin() override;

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
    void RecordSeats() override;
    void CommitSeats() override;
    // Gin Rummy has no per-seat options.
    void PrepareSeatOptions(int index) override;
    int IsPreGame() override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override { return autoplay_; }
    int DescribeState(char* out, int size) override;

    GinTable* GetTable() const { return table_; }
    // The flow script's first step: the table once, a new match.
    void CreateTable();

private:
    // Stops everything and starts a new match at the script's first state.
    void RestartMatch();

    GinTable* table_ = nullptr;
    bool autoplay_ = false;
};

class RoomGinScript : public kelScript {
public:
    explicit RoomGinScript(RoomGin* room) : room_(room) {}
    void SetState(int state) override;

private:
    RoomGin* room_;
};

// Ten cards to each seat one at a time, the non-dealer first.
class GinDealScript : public kelScript {
public:
    explicit GinDealScript(GinTable* table) : table_(table) {}
    void SetState(int state) override;

private:
    GinTable* table_;
    int32_t dealingSeat_ = 0;
    // The card on its way.
    GinCard* card_ = nullptr;
};

// The current Gin Rummy room, or null.
RoomGin* CurrentGinRoom();

// Room 5 joins the room factory, and Gin Rummy the network games.
void InstallGinRummy();
