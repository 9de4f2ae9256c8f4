#pragma once
// Room 11: the pinochle table. Its script creates the game and its table
// and runs the game's steps by number; the room answers the menus, the
// player dialogs, the saved games and the settings for the game.
#include "games/pinochle/PinochleScript.h"
#include "table/BoardRoom.h"

namespace pinochle {
class PinochleGame;
class PinochleTable;
}  // namespace pinochle

class RoomPinochle : public BoardRoom {
public:
    RoomPinochle();
    ~RoomPinochle() override;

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
    bool GetAutoplay() const override;
    int DescribeState(char* out, int size) override;

    pinochle::PinochleGame* GetGame() const { return game_; }
    pinochle::PinochleTable* GetTable() const { return table_; }
    // The table script's first state: the game and its table.
    void CreateGame(kelScript* script);

private:
    pinochle::PinochleTable* table_ = nullptr;
    pinochle::PinochleGame* game_ = nullptr;
    bool autoplay_ = false;
};

class RoomPinochleScript : public pinochle::PinochleTableScript {
public:
    explicit RoomPinochleScript(RoomPinochle* room) : PinochleTableScript(nullptr), room_(room) {}

protected:
    void CreateGame() override;
    void PlayShuffle() override;
    void Deal() override;

private:
    RoomPinochle* room_;
};

// The current pinochle room, or null.
RoomPinochle* CurrentPinochleRoom();

// Room 11 joins the room factory, Pinochle the network games.
void InstallPinochle();
