#pragma once
// Room 2: the Hearts table. The room owns its game and runs the game flow
// from its script; it answers the table operations of the menus and dialogs
// (saving and opening games, card pictures, settings, standings, seats).
#include "scene/kelScript.h"
#include "table/BoardRoom.h"

class HeartsGame;

class RoomHearts : public BoardRoom {
public:
    static constexpr int kMenu = 109;

    RoomHearts();
    ~RoomHearts() override;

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
    void PrepareSeatOptions(int index) override;
    int IsPreGame() override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override;
    int DescribeState(char* out, int size) override;

    HeartsGame* GetGame() const { return game_; }
    // The room script makes the game in its first state.
    void SetGame(HeartsGame* game) { game_ = game; }

private:
    HeartsGame* game_ = nullptr;
    bool autoplay_ = false;
};

// The game flow: states 0 to 14 enter the game's steps.
class RoomHeartsScript : public kelScript {
public:
    explicit RoomHeartsScript(RoomHearts* room) : room_(room) {}
    void SetState(int state) override;

private:
    RoomHearts* room_;
};

// Deals the deck one card at a time from the top, from the seat after the
// dealer clockwise; run as the room script's sub-script.
class HeartsDealScript : public kelScript {
public:
    explicit HeartsDealScript(HeartsGame* game) : game_(game) {}
    void SetState(int state) override;

private:
    HeartsGame* game_;
    int receiver_ = 0;
};

// The current Hearts room, null while none exists.
RoomHearts* CurrentRoomHearts();

// Room 2 joins the room factory.
void InstallHearts();
