#pragma once
// War on the table: the rules (WarRules) shown through the 52 card sprites,
// the two seats with their piles and tanks, the craters, the explosions,
// the helicopter and the victory letters. The room script (RoomWar) calls
// one step per state; each decision's steps are then played out one at a
// time (RunNextStep), each showing what the rules decided.
#include <cstdint>

#include "games/war/WarFlight.h"
#include "games/war/WarPieces.h"
#include "games/war/WarRules.h"
#include "games/war/WarSeats.h"
#include "games/war/WarTanks.h"
#include "table/MyCardGame.h"

class BoardCharacter;
class BoardRoom;
class BoardSave;
class kelSound;

class WarGame : public MyCardGame, public WarPileInput {
public:
    static constexpr int kPlayCard = 40109;
    static constexpr int kCardSound = 4020;
    static constexpr int kShuffleSound = 4001;
    static constexpr int kVictorySound = 4039;
    static constexpr int kDesertTerrain = 4056;
    static constexpr int kRockyTerrain = 4055;
    static constexpr int kAutoplayTicks = 20;

    // The room shows the game; its sound channels are the room's.
    WarGame(BoardRoom* room, kelSound* const* explosions, kelSound* const* tankChannels);
    ~WarGame() override;

    war::WarRules& Rules() { return rules_; }
    const war::WarRules& Rules() const { return rules_; }
    WarPlayer* Seat(int seat) const { return seats_[seat & 1]; }
    BoardCharacter* Character(int seat) const { return seats_[seat & 1] ? seats_[seat & 1]->GetCharacter() : nullptr; }
    WarDeck* GetDeck() const { return deck_; }
    WarHand* GetTable() const { return table_; }
    Helicopter* GetHelicopter() const { return helicopter_; }
    WarLetters* GetLetters() const { return letters_; }
    CraterSet* GetCraters() const { return craters_; }
    WarStandingsDialog* GetStandings() const { return standings_; }
    Tank* TankAt(int position) const;
    WarCard* Card(uint8_t code) const { return deck_ ? deck_->FindCode(code) : nullptr; }
    kelScript* RoomScript() const;
    uint8_t* SaveRecord() { return record_; }
    bool StepsRunning() const { return stepsRunning_; }
    void SetStepsRunning(bool on) { stepsRunning_ = on; }

    // ---- the game (the room script's states) ----
    void Setup();                 // 0
    void NewGame();               // 1
    void NextTurn();              // 2
    void Deal();                  // 3
    void ComputerPlays();         // 5
    void Resolve();               // 6
    void PlayTopCard();           // 200
    void StartTurn();
    // The person's play (the menu item and the space bar); false when not now.
    bool PlayCard();
    // 1 when it ran a step, 0 when the queue was done.
    int RunNextStep(int nextState);
    void EnableInput(int on);
    bool IsHumanTurn() const;
    void ApplySettings();
    void RecordStatistics();
    void ShowStandings();
    void RefreshCounts();
    void ShowTurnCharacter();
    void StopAll();
    void ConfirmNewGame();
    void CommitSeats();
    void CardBackChanged(int backPicture);
    void CardFacesChanged();
    void Speak(int situation, int generic, kelScript* caller);
    void Next(int state, int ticks = 0);

    // ---- WarPileInput ----
    bool CanHumanPlay() override;
    WarHand* CurrentPile() override;
    void PlayFromPile() override;

    // ---- the saved game ----
    void PackState();
    void UnpackState();

    // ---- the harness ----
    void SetAutoplay(bool on) { autoplay_ = on; }
    bool Autoplay() const { return autoplay_; }
    void AutoplayStep();
    int DescribeState(char* out, int size) const;
    void Log(const char* text) const;

private:
    void SetupSeats();
    void SetupTanks();
    void SetupHelicopter();
    void SetupStacks();
    void BuildDeck();
    void HideAllCards();
    // The seats' piles and the table as the rules hold them.
    void SyncLists();
    void ReadSeatKinds();
    void UpdateShadows();
    void ApplyMarkings(int tanks);
    void ShowTanks();
    void PlaceCard(const war::PlayResult& played);
    void FlyBy(const war::WarStep& step, kelScript* caller);
    void VictoryFlight(kelScript* caller);
    war::WarOptions Options() const;
    const char* SeatName(int seat) const;

    BoardRoom* room_;
    war::WarRules rules_;
    WarStage stage_;
    WarDeck* deck_ = nullptr;
    WarPlayer* seats_[2] = {};
    WarHand* table_ = nullptr;
    Helicopter* helicopter_ = nullptr;
    WarLetters* letters_ = nullptr;
    CraterSet* craters_ = nullptr;
    kelView* effects_[3] = {};
    WarStandingsDialog* standings_ = nullptr;
    uint8_t record_[war::kSaveSize] = {};
    bool inputOn_ = false;
    bool stepsRunning_ = false;
    BoardCharacter* turnShown_ = nullptr;
    bool autoplay_ = false;
    int32_t autoplayTick_ = -1;
    int loggedDecisions_ = 0;
};

// The one War game, or null.
WarGame* CurrentWarGame();
