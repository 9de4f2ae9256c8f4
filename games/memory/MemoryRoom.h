#pragma once
// Room 12: the Memory Match table. The room owns the game (MemoryGame), the
// elapsed-time counter and the start banner; its script runs the turns and
// rounds state by state; it answers the menus, the player dialogs and the
// saved games for the game.
#include <cstdint>

#include "scene/kelScript.h"
#include "table/BoardRoom.h"

class MemoryGame;
class MemoryPlayerStart;
class MemoryTimer;

class MemoryRoom : public BoardRoom {
public:
    static constexpr int kMenu = 116;
    static constexpr int kRoundSound = 5034;
    static constexpr int kFaceDownSound = 4026;

    MemoryRoom();
    ~MemoryRoom() override;

    void Init() override;
    void Update() override;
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
    void ShowSeatExtras(int) override {}
    void CommitSeats() override;
    void PrepareSeatOptions(int index) override;
    int IsPreGame() override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override { return autoplay_; }
    int DescribeState(char* out, int size) override;

    // The game (made once) and a new game.
    void StartGame();
    // Whatever runs is dropped; a new game from the round's start.
    void RestartGame();
    MemoryGame* GetGame() const { return game_; }
    MemoryTimer* GetTimer() const { return timer_; }
    MemoryPlayerStart* GetBanner() const { return banner_; }

private:
    MemoryGame* game_ = nullptr;
    MemoryTimer* timer_ = nullptr;
    MemoryPlayerStart* banner_ = nullptr;
    bool autoplay_ = false;
};

// The turn and round cycle (MemoryState).
class MemoryRoomScript : public kelScript {
public:
    explicit MemoryRoomScript(MemoryRoom* room) : room_(room) {}
    void SetState(int state) override;

private:
    MemoryRoom* room_;
};

// The current Memory Match room, or null.
MemoryRoom* CurrentMemoryRoom();

// Room 12 joins the room factory.
void InstallMemoryMatch();
