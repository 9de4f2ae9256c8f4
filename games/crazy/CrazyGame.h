#pragma once
// Crazy Eights on the table: the rules (CrazyRules) and the computer player
// shown through the four seats, the 52 card sprites, the stock, the talon,
// the markers and the dialogs. The room script calls one step per state;
// each step asks the rules, shows what changed and sets the script's next
// state. The deal, the starter and the draws are the sub-scripts below.
#include <cstdint>

#include "games/crazy/CrazyAI.h"
#include "games/crazy/CrazyAnimations.h"
#include "games/crazy/CrazyPieces.h"
#include "games/crazy/CrazyRules.h"
#include "table/MyCardGame.h"

class BoardCharacter;
class BoardRoom;
class CrazyStandingsDialog;
class SuitDialog;
class kelScript;
class kelSound;

class CrazyGame : public MyCardGame, public CrazyTableInput {
public:
    static constexpr int kGame = 7;
    static constexpr int kSaveSize = crazy::CrazyRules::kSaveSize;
    static constexpr int kSoundDeal = 4001;
    static constexpr int kSoundCard = 4002;
    static constexpr int kSoundLanded = 4017;
    static constexpr int kSoundRefused = 4023;
    // Ticks after a card lands and after the announcements.
    static constexpr int kLandedTicks = 45;
    static constexpr int kQueueTicks = 40;

    // The room shows the game; ownSound is the room's own sound.
    CrazyGame(BoardRoom* room, kelSound* ownSound);
    ~CrazyGame() override;

    crazy::CrazyRules& Rules() { return rules_; }
    const crazy::CrazyRules& Rules() const { return rules_; }
    CrazyPlayer* Player(int position) const { return position >= 0 && position < 4 ? seats_[position] : nullptr; }
    BoardCharacter* Character(int position) const;
    CrazyDeck* GetDeck() const { return deck_; }
    CrazyStock* GetStock() const { return stock_; }
    CrazyTalon* GetTalon() const { return talon_; }
    CrazyTurnIndicator* GetTurnIndicator() const { return indicator_; }
    CrazyEight* GetEightMarker() const { return eight_; }
    kelView* GetMorphView() const { return morph_; }
    kelActor* GetAnimationActor() const { return animation_; }
    SuitDialog* GetSuitDialog() const { return suitDialog_; }
    CrazyStandingsDialog* GetStandings() const { return standings_; }
    uint8_t* SaveBuffer() { return saveBuffer_; }
    kelScript* RoomScript() const;

    // ---- the game (the room script's states) ----
    // State 0: the table of a new game; scores 0, south deals first.
    void CreateGame();
    void PrepareTable();
    int ReadPlayerCount();
    void StartHand();                 // 1
    void StartTurn();                 // 2
    void BeginHumanTurn();            // 4
    void BeginComputerTurn();         // 5
    void CardLanded();                // 6
    void StartQueue();                // 7
    void PlayQueue();                 // 8
    void ScoreHand();                 // 10
    void FinishHand();                // 11
    void StartStarter();              // 100
    void Draw(bool fromClick);        // 101, and clicks on the stock
    void TakePenalty();               // 102
    void Pass();                      // 103
    void EndSkippedTurn();            // 104
    void ShowSuitDialog();            // 105
    void SuitChosen();                // 106
    void ResumeAtFirstHuman();        // 108
    void PlayCard(CrazyCard* card) override;
    // 1 when an event was started, 0 when the queue is played out.
    int PlayNextEvent(int state);
    void Speak(int seat, int situation, int generic, kelScript* caller);
    void StopAll();
    void ConfirmNewGame();
    void UpdateScoreLabels();
    void LayOutHands();
    void UpdateTurnMarker();
    void ShowStandings();
    void RecordStatistics();
    void SetHumanInput(int on);
    bool HotSeat() const { return rules_.HasSeveralHumans(); }

    // ---- the deal and the draws (sub-scripts) ----
    // Every card hidden, below the others by its place in the deck.
    void BeginDeal();
    void DealCardTo(int receiver, kelScript* script);
    void TurnStarter(kelScript* script);
    void StarterLanded();
    // A drawn card into the current hand; false when the stock is empty.
    bool DrawCard(kelScript* script);
    void DrawnCardLanded();
    void MoveCard(CrazyCard* card, int x, int y, kelScript* caller, int speedKind);

    // ---- seats, options and settings ----
    void SeatPlayers();
    // The seats' persons and skills told to the rules.
    void ReadSeatKinds();
    void ReadOptions();
    crazy::CrazyOptions Options() const;
    void WriteOptions(const crazy::CrazyOptions& options);
    void CommitSeats();
    void SettingsChanged();
    void CardBackChanged(int backPicture);
    void CardFacesChanged();

    // ---- the saved game ----
    void WriteSaveBlock();
    // The game from the save buffer (checked before).
    void RestoreGame();

    // ---- CrazyTableInput ----
    bool CanHumanAct() override;
    bool AwaitingCard() override;
    CrazyPlayer* CurrentPlayer() override { return Player(rules_.Current()); }
    bool CardPlayedThisTurn() override;
    bool IsPlayable(CrazyCard* card) override;
    void RefuseCard() override;
    void DrawFromStock() override;

    // ---- the harness ----
    void SetAutoplay(bool on);
    bool Autoplay() const { return autoplay_; }
    // With autoplay on: the person's card or draw, as a click would.
    void AutoplayStep();
    int DescribeState(char* out, int size) const;
    void Log(const char* text) const;
    const char* SeatName(int position) const;

private:
    void CreateStockAndTalon();
    void CreateMarkers();
    void GatherCards();
    void SyncHand(int position);
    CrazyStage Stage() const;
    void Next(int state, int ticks = 0);
    void ShowTurnMessage();
    // In hot seat, the person's hand turns face down after "Must Pass" or
    // "End of ...'s Turn".
    void HideHandAfter(bool mustPass);
    CrazyCard* Card(uint8_t code) const { return deck_ ? deck_->FindCode(code) : nullptr; }
    void StartHitScript(int cards);

    BoardRoom* room_;
    kelSound* ownSound_;
    crazy::CrazyRules rules_;
    CrazyAI* ai_ = nullptr;
    CrazyDeck* deck_ = nullptr;
    CrazyPlayer* seats_[4] = {};
    CrazyStock* stock_ = nullptr;
    CrazyTalon* talon_ = nullptr;
    CrazyTurnIndicator* indicator_ = nullptr;
    CrazyEight* eight_ = nullptr;
    kelActor* animation_ = nullptr;
    kelView* morph_ = nullptr;
    SuitDialog* suitDialog_ = nullptr;
    CrazyStandingsDialog* standings_ = nullptr;
    int16_t seatKinds_[4] = {102, 100, 102, 102};
    uint8_t saveBuffer_[kSaveSize] = {};
    CrazyCard* cardInFlight_ = nullptr;
    BoardCharacter* turnShown_ = nullptr;
    bool autoplay_ = false;
    int32_t autoplayTick_ = -1;
    int autoplaySuit_ = -1;
};

// The deal of a hand from the dealer, one card at a time.
class CrazyDealScript : public kelScript {
public:
    explicit CrazyDealScript(CrazyGame* game) : game_(game) {}
    void SetState(int state) override;

private:
    CrazyGame* game_;
    int receiver_ = crazy::NO_SEAT;
};

// The starter turned from the deck onto the talon.
class CrazyStarterScript : public kelScript {
public:
    explicit CrazyStarterScript(CrazyGame* game) : game_(game) {}
    void SetState(int state) override;

private:
    CrazyGame* game_;
};

// Cards drawn from the stock into the current hand.
class CrazyHitScript : public kelScript {
public:
    CrazyHitScript(CrazyGame* game, int cards) : game_(game), count_(static_cast<int16_t>(cards)) {}
    void SetState(int state) override;

private:
    CrazyGame* game_;
    int16_t count_;
    bool drew_ = false;
};

// The one game on the table, or null.
CrazyGame* CurrentCrazyGame();
