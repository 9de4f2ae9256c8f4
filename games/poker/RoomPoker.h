#pragma once
// Room 9: the poker table. The room owns the table (PokerGame), the four
// play dialogs and the answers the person gives in them; its script runs
// the game from hand to hand; it saves and opens games between hands and
// answers the menus, Player Setup and the settings for the table.
#include <cstdint>

#include "scene/kelScript.h"
#include "table/BoardRoom.h"

class AnteDialog;
class BetDialog;
class DiscardDialog;
class MakePlayDialog;
class PokerGame;

class RoomPoker : public BoardRoom {
public:
    static constexpr int kMenu = 115;
    static constexpr int kAnswerSlots = 20;

    RoomPoker();
    ~RoomPoker() override;

    void Init() override;
    void Update() override;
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
    void CommitSeats() override;
    void PrepareSeatOptions(int index) override;
    int IsPreGame() override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override;
    int DescribeState(char* out, int size) override;

    PokerGame* GetGame() const { return game_; }
    void CreateGame();
    // Makes the dialog the first time and resets its answer; the ante
    // dialog (4) is also shown.
    void PreparePlayDialog(int index);
    void HidePlayDialogs();
    AnteDialog* GetAnteDialog() const { return ante_; }
    MakePlayDialog* GetPlayDialog() const { return play_; }
    BetDialog* GetBetDialog() const { return bet_; }
    DiscardDialog* GetDiscardDialog() const { return discard_; }
    int Answer(int index) const { return index >= 0 && index < kAnswerSlots ? answers_[index] : -1; }
    void SetAnswer(int index, int value);
    int32_t* DiscardMarks() { return discardMarks_; }
    // Cues the running hand script.
    void CueHand();

    // The table waits for the person's ante.
    static bool AnteWaiting();
    static void SetAnteWaiting(bool on);

private:
    AnteDialog* ante_ = nullptr;
    MakePlayDialog* play_ = nullptr;
    BetDialog* bet_ = nullptr;
    DiscardDialog* discard_ = nullptr;
    PokerGame* game_ = nullptr;
    int16_t answers_[kAnswerSlots] = {};
    int32_t discardMarks_[5] = {};
    bool autoplay_ = false;
};

// The game from hand to hand: 0 the game made, 1 a hand's play started
// after its deal, 2 the end tested, 3 and 4 the final standings.
class RoomPokerScript : public kelScript {
public:
    explicit RoomPokerScript(RoomPoker* room) : room_(room) {}
    void SetState(int state) override;

private:
    RoomPoker* room_;
};

// The current poker room, or null.
RoomPoker* CurrentRoomPoker();

// Room 9 joins the room factory.
void InstallPoker();
