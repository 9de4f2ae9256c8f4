#pragma once
// The rules and state object of a Hearts table (game 2, room 2): the state
// with its seats, the deck, the pile of collected tricks, the pass tray and
// the computer player. Every change of the game is a move (deal, pass,
// play, settings) that SendMove applies the same way whoever made it: a
// click, the computer player, or a record read back. The room script enters
// the steps of the game flow (BeginHand, NextTurn, ...) from its states.
#include <cstdint>

#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsRecord.h"
#include "games/hearts/HeartsState.h"
#include "scene/kelObject.h"

class HeartsCard;
class HeartsDeck;
class HeartsSetupDialog;
class HeartsHand;
class HeartsPlayer;
class HeartsStandingsDialog;
class HeartsTray;
class RoomHearts;
class kelScript;
class kelText;
class kelView;

// States of the room script.
enum HeartsScriptState : int {
    HS_SETUP = 0,
    HS_BEGIN_HAND = 1,
    HS_GATHER = 2,
    HS_AFTER_TRICK = 3,
    HS_COLLECT = 4,
    HS_NEXT_TURN = 5,
    HS_SHUFFLE = 6,
    HS_DEAL = 7,
    HS_PASS = 8,
    HS_PLAY = 9,
    HS_AFTER_PLAY = 10,
    HS_RESTART = 11,
    HS_FINISH_PASSING = 12,
    HS_AFTER_GAME_OVER = 13,
    HS_STANDINGS = 14,
};

class HeartsGame : public kelObject {
public:
    static constexpr int kWaitPicture = 25086;
    static constexpr int kStandingsPicture = 15052;
    static constexpr int kMoveLog = 80;

    explicit HeartsGame(RoomHearts* room);
    ~HeartsGame() override;
    HeartsGame(const HeartsGame&) = delete;
    HeartsGame& operator=(const HeartsGame&) = delete;

    // ---- the game flow ----
    void Setup();
    void StartGame();
    // The menu's New Game: asks first unless the room is pre-game.
    void NewGame();
    void BeginHand(int shuffle);
    void NextTurn();
    void RequestPass(int deferred);
    void RequestPlay(int deferred);
    void ExchangePassedCards();
    void FinishPassing();
    void SkipPassing();
    void GatherTrick();
    void CollectTrick();
    void EndHeartsHand(int step);
    void GameOver();
    void RestartGame();
    // The state after the deal script dealt its last card.
    void DealDone();

    // ---- legality ----
    bool CheckPlay(HeartsCard* card, int* reason);
    void ShowInvalidPlay(int reason);

    // ---- moves ----
    void SendMove(const hearts::HeartsMove& move);
    void SendCardMove(uint8_t type, uint8_t code);
    // False (nothing changed) for a move the state refuses.
    bool ApplyMove(const hearts::HeartsMove& move);
    void WriteNetState(uint8_t* record) const;
    // Checks the record and rebuilds the table from it; false (nothing
    // changed) when refused, with a debug line.
    bool ReadNetState(const uint8_t* record);
    // The record this machine sends for a move: in a network game the
    // session's header numbered one higher, the snapshot, then the move.
    void BuildStateWithMove(const hearts::HeartsMove& move, uint8_t* out) const;
    bool IsMyTurn() const;
    // The player whose machine moves for the acting seat: its own player
    // while that one plays, else the lowest player still playing; -1 when
    // none is. 0 outside network games.
    int GetActingPlayer() const;
    int FirstConnectedPlayer() const;
    void SetReadyForMessages(int flag);
    int IsReadyForMessages() const { return readyForMessages_; }
    int WaitingForAll() const { return waitingForAll_; }

    // ---- network players ----
    // The seat of that player is ready for the next game; true when every
    // seat was and the next game started.
    bool PlayerReady(int player);
    // A player left: a computer character takes the seat (or, before the
    // game was set up, the seats are filled at once). Always true.
    bool PlayerLeft(int player);
    // The picture a player's message 129 gives its seat.
    void PlayerPicture(int player, int picture);
    // The own picture to the own seat and to the others (message 129).
    void SendPlayerInfo();
    void OpenSetupDialog();
    void CloseSetupDialog();
    void SetupDialogClosed(HeartsSetupDialog* dialog);
    HeartsSetupDialog* GetSetupDialog() const { return setupDialog_; }

    // ---- the person's actions (a click or autoplay) ----
    // A card of the person's hand chosen to play: the move when legal, else
    // the reason's message.
    void HumanPlay(HeartsCard* card);
    // The tray's OK button.
    void TrayOK();
    bool HumanMayAct() const;
    bool IsLocalSeat(int seat) const;
    int LocalSeat() const;
    // The position on this machine's screen: turned in a network game so
    // that the own seat is at the bottom.
    int ScreenPosition(int position) const;

    // ---- the table ----
    void ShowTray(bool show);
    bool TrayShown() const;
    void ShowScores();
    void UpdateTurnCharacter();
    // Who says what about a situation; cues the caller in any case.
    void SayRemark(int situation, kelScript* caller, int minTicks, int index);
    void RecordStatistics(int gameEnded, int outrightWin);
    void OpenStandings();
    void StandingsClosed(HeartsStandingsDialog* dialog);
    HeartsStandingsDialog* GetStandings() const { return standings_; }
    // Every hand laid out, the trick cards at their spots.
    void LayoutTable();
    void StopEverything();
    bool AnyCardMoving() const;
    // Cards show the current back or face pictures again.
    void RefreshCardBacks();
    void RefreshCardFaces();
    // The room's changed settings: hand order, and the rules while pre-game.
    void SettingsChanged();
    bool AscendingOrder() const;

    // ---- saved games ----
    void PackGameState();
    bool UnpackGameState();
    // Whether the record would be read (nothing changes).
    bool CheckRecord(const uint8_t* record) const;
    uint8_t* SavedImage() { return image_; }

    // ---- the scenario runner ----
    void SetAutoplay(bool on);
    bool GetAutoplay() const { return autoplay_; }
    // Called every pass by the room: the person's decisions while autoplay
    // is on.
    void AutoplayStep();
    int Describe(char* out, int size) const;

    // ---- access ----
    hearts::HeartsState& State() { return state_; }
    const hearts::HeartsState& State() const { return state_; }
    HeartsDeck* GetDeck() const { return deck_; }
    HeartsPlayer* Player(int seat) const { return seat >= 0 && seat < 4 ? seats_[seat] : nullptr; }
    HeartsTray* GetTray() const { return tray_; }
    RoomHearts* GetRoom() const { return room_; }
    kelScript* Script() const;
    int PendingRemark() const { return pendingRemark_; }

private:
    friend struct HeartsSeatingCalls;

    void GoTo(int state, int ticks);
    void SkillsToAI();
    void ComputerPass();
    void ComputerPlay();
    void NoteMove(const hearts::HeartsMove& move);
    void ApplyDeal(const hearts::HeartsMove& move);
    void ApplyPass(const hearts::HeartsMove& move);
    void ApplyPlay(const hearts::HeartsMove& move);
    void OptionsFromSettings();
    void ApplySeeding(const hearts::HeartsMove& move);
    void ShowWaitText();

    RoomHearts* room_;
    hearts::HeartsState state_;
    HeartsDeck* deck_ = nullptr;
    HeartsPlayer* seats_[4] = {};
    HeartsHand* pile_ = nullptr;
    HeartsTray* tray_ = nullptr;
    HeartsAI* ai_ = nullptr;
    HeartsStandingsDialog* standings_ = nullptr;
    kelText* waitText_ = nullptr;
    kelView* waitPicture_ = nullptr;
    int32_t readyForMessages_ = 0;
    int32_t waitingForAll_ = 0;
    HeartsSetupDialog* setupDialog_ = nullptr;
    int32_t humanMayAct_ = 0;
    int16_t pendingRemark_ = -1;
    bool setUp_ = false;
    bool autoplay_ = false;
    int32_t autoplayWait_ = -1;
    uint8_t image_[hearts::kRecordSize] = {};
    char moveLog_[kMoveLog][128] = {};
    int moveLogCount_ = 0;
};

// The current Hearts game, null while none exists.
HeartsGame* CurrentHeartsGame();
