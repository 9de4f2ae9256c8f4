#pragma once
// Room 4: the Old Maid table. The room owns the table (OldMaidTable) and
// runs its flow script; it answers the menus, the player dialogs, the saved
// games and the rules page for the game.
#include <cstdint>

#include "scene/kelScript.h"
#include "table/BoardRoom.h"

class OldMaidTable;

class RoomOldMaid : public BoardRoom {
public:
    static constexpr int kMenu = 105;

    RoomOldMaid();
    ~RoomOldMaid() override;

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
    void ClearSeat(int) override {}
    void RecordSeats() override;
    void SeatRefreshed(int) override {}
    void ShowSeatExtras(int) override {}
    void CommitSeats() override;
    void RemoveSeatExtras() override {}
    void PrepareSeatOptions(int index) override;
    void ApplySeatOptions(int) override {}
    void RemoveSeatOptions(int) override {}
    int IsPreGame() override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override { return autoplay_; }
    int DescribeState(char* out, int size) override;

    // The table (made once), a new hand, the saved-game object.
    void StartGame();
    OldMaidTable* GetTable() const { return table_; }

private:
    OldMaidTable* table_ = nullptr;
    bool autoplay_ = false;
};

// The flow of a game: states 0 to 15 (oldmaid::State).
class RoomOldMaidScript : public kelScript {
public:
    explicit RoomOldMaidScript(RoomOldMaid* room) : room_(room) {}
    void SetState(int state) override;

private:
    RoomOldMaid* room_;
};

// The current Old Maid room, or null.
RoomOldMaid* CurrentRoomOldMaid();

// Room 4 joins the room factory.
void InstallOldMaid();
