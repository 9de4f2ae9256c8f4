#pragma once
// Memory Match on the table: the rules (MemoryRules) shown through the deck
// of card sprites, the two seats, the triplet lights and the standings. The
// room script (MemoryRoom) calls one step per state; a chosen card starts
// the script that settles the turn as the room script's sub-script.
#include <cstdint>

#include "games/memory/MemoryPieces.h"
#include "games/memory/MemoryRules.h"
#include "games/memory/MemorySeats.h"
#include "scene/kelScript.h"

class BoardCharacter;
class BoardRoom;
class BoardSave;
class kelSound;

// The room script's states.
enum MemoryState : int {
    MEMORY_NEW_GAME = 0,
    MEMORY_ROUND_SOUND = 1,
    MEMORY_CLEAR_TIME = 2,
    MEMORY_LAY_OUT = 3,
    MEMORY_BANNER = 4,
    MEMORY_PEEK = 5,
    MEMORY_PEEK_OVER = 6,
    MEMORY_SWITCH_TURN = 7,
    MEMORY_TURN = 8,
    MEMORY_WAIT = 9,
    MEMORY_SETTLED = 10,
    MEMORY_GAME_OVER = 11,
    MEMORY_AFTER_STANDINGS = 12,
    MEMORY_NEXT_GAME = 13,
};

class MemoryGame : public kelObject, public MemoryCardInput {
public:
    static constexpr int kWildSound = 4021;
    static constexpr int kMissSound = 4002;
    // Ticks between autoplay's clicks.
    static constexpr int kAutoplayTicks = 12;

    // The room shows the game; the timer is the room's.
    MemoryGame(BoardRoom* room, MemoryTimer* timer);
    ~MemoryGame() override;
    MemoryGame(const MemoryGame&) = delete;
    MemoryGame& operator=(const MemoryGame&) = delete;

    memory::MemoryRules& Rules() { return rules_; }
    const memory::MemoryRules& Rules() const { return rules_; }
    MemoryDeck* GetDeck() const { return deck_; }
    MemoryPlayer* Seat(int i) const { return seats_[i & 1]; }
    BoardCharacter* Character(int i) const { return seats_[i & 1] ? seats_[i & 1]->GetCharacter() : nullptr; }
    MemoryIndicator* GetLights() const { return lights_; }
    MemoryStandingsDialog* GetStandings() const { return standings_; }
    MemoryTimer* GetTimer() const { return timer_; }
    MemoryCard* Card(int index) const { return deck_ ? deck_->Card(index) : nullptr; }
    kelScript* RoomScript() const;
    uint8_t* SaveRecord() { return record_; }

    // ---- the game ----
    void NewGame();
    // No turn highlight, locked, a new game.
    void Restart();
    void NewRound();
    void ReadSettings();
    void SettingsChanged();
    void BuildDeck();
    void LayOut();
    void CardChosen(MemoryCard* card) override;
    bool IsLocked() override { return rules_.Locked(); }
    kelSound* FirstSound() override;
    void RemoveChosen();
    void ClearChosen();
    bool IsGameWon() const { return rules_.IsGameWon(); }
    bool IsRoundOver() const { return rules_.IsRoundOver(); }
    bool IsBlackoutRound() const { return memory::IsBlackoutRound(rules_.Round()); }
    int PeekTime() const { return memory::PeekTime(rules_.Round()); }
    void SwitchTurn() { rules_.SwitchTurn(); }
    MemoryPlayer* GetCurrentPlayer() const { return Seat(rules_.Current()); }
    void FlipAll(int faceUp);
    void GameOver();
    void ShowStandings();
    void SetLocked(int flag) { rules_.SetLocked(flag != 0); }
    int IsPreGame() const { return rules_.PreGame() ? 1 : 0; }
    bool HasWildCard() const { return rules_.WildDraw(); }
    void SetUpPlayers();
    // The current seat's score text.
    void UpdateScoreText();
    // The turn highlight on the current seat (head to head), or none.
    void HighlightTurn(bool on);
    // The room script to state, after ticks.
    void Next(int state, int ticks = 0);

    // ---- settling a turn (MatchScript, NoMatchScript) ----
    // The match fades out; the chosen cards leave the board.
    void FadeChosen(int alpha);
    int FirstCardAlpha() const;
    void HideChosen();
    void TurnChosenBack(bool animate);
    void MakeChosenSelectable();

    // ---- the saved game ----
    void PackState();
    void UnpackState();
    void WriteSaveSeats(BoardSave* save);

    // ---- the harness ----
    void SetAutoplay(bool on) { autoplay_ = on; }
    bool Autoplay() const { return autoplay_; }
    // With autoplay on and the game waiting for a card: the next card
    // clicked, chosen from the cards seen so far.
    void AutoplayStep();
    int DescribeState(char* out, int size) const;
    void Log(const char* text) const;

private:
    int AutoplayPick() const;
    void ClickCard(MemoryCard* card);

    BoardRoom* room_;
    MemoryTimer* timer_;
    memory::MemoryRules rules_;
    MemoryDeck* deck_ = nullptr;
    MemoryPlayer* seats_[2] = {};
    MemoryIndicator* lights_ = nullptr;
    kelSound* wildSound_ = nullptr;
    MemoryStandingsDialog* standings_ = nullptr;
    uint8_t record_[memory::kSaveSize] = {};
    bool autoplay_ = false;
    int32_t autoplayTick_ = -1;
    bool seen_[memory::kMaxCards] = {};
};

// The scripts that settle a turn, sub-scripts of the room script.
class MatchScript : public kelScript {
public:
    explicit MatchScript(MemoryGame* game) : game_(game) {}
    void SetState(int state) override;

private:
    MemoryGame* game_;
};

class NoMatchScript : public kelScript {
public:
    explicit NoMatchScript(MemoryGame* game) : game_(game) {}
    void SetState(int state) override;

private:
    MemoryGame* game_;
};

// The one Memory Match game, or null.
MemoryGame* CurrentMemoryGame();
