#pragma once
// The poker table on screen: the table's rules (PokerTable), its computer
// players and the hand driver, shown through eight seats, the 52 card
// sprites, the pot with its chips, the pot and hand texts, and the play
// dialogs of the room. The two scripts of a hand run the driver's steps.
#include <cstdint>

#include "games/poker/PokerDriver.h"
#include "scene/kelObject.h"
#include "scene/kelScript.h"

class BoardCharacter;
class PokerCardActor;
class PokerGame;
class PokerPlayer;
class PokerStandingsDialog;
class RoomPoker;
class kelText;
class kelView;

// What the hand shows, drawn on the table.
class PokerTableView : public poker::PokerView {
public:
    explicit PokerTableView(PokerGame* game) : game_(game) {}
    void TableReset(bool withPot) override;
    void HandTextChanged() override;
    void DealerMarker() override;
    void DeckRestarted() override;
    void ShowPot(int32_t amount) override;
    void ChipSound() override;
    void BankrollChanged(int seat) override;
    void ShowAction(int seat, int code, int32_t amount) override;
    void ClearAction(int seat) override;
    void CardDealt(int seat, uint8_t code, bool faceUp, bool reshuffled) override;
    void LayOutHand(int seat) override;
    void ShowHand(int seat, bool faceUp) override;
    void HideCards(int seat) override;
    void CardsDiscarded(int seat, const uint8_t* codes, int count, bool faceUp) override;
    void SetTurn(int seat) override;
    void ShowHandName(int seat, HandCategory category) override;
    void WinnerMarker(int seat) override;
    void Say(const poker::Remark& remark) override;
    void OpenPlayDialog(int32_t bankroll, int32_t toCall, bool canRaise, bool canCheck, int raiseCheck) override;
    void OpenBetDialog(bool raise, int32_t bankroll, int32_t minimum, int32_t maximum) override;
    void OpenDiscardDialog(int seat, int maxMarks) override;
    int Answer(int dialog) override;
    void SetAnswer(int dialog, int value) override;
    int32_t BetAmount() override;
    void ReadDiscardMarks(int32_t marks[5]) override;
    int ThinkTicks() override;

private:
    PokerGame* game_;
    int lastLoggedSeat_ = -1, lastLoggedCode_ = 0;
};

class PokerGame : public kelObject {
public:
    static constexpr int kPotPlaque = 25208;
    static constexpr int kFirstChip = 31026;
    static constexpr int kMaxChips = 50;
    static constexpr int kSoundDeal = 4002;
    static constexpr int kSoundShuffle = 4019;
    static constexpr int kSoundChips = 4022;

    explicit PokerGame(RoomPoker* room);
    ~PokerGame() override;
    PokerGame(const PokerGame&) = delete;
    PokerGame& operator=(const PokerGame&) = delete;

    poker::PokerTable& Table() { return table_; }
    const poker::PokerTable& Table() const { return table_; }
    poker::PokerAI& AI() { return ai_; }
    poker::PokerDriver& Driver() { return driver_; }
    PokerPlayer* Player(int seat) const { return seat >= 0 && seat < poker::kSeats ? players_[seat] : nullptr; }
    BoardCharacter* SeatCharacter(int seat) const;
    PokerCardActor* Actor(uint8_t code) const;
    RoomPoker* GetRoom() const { return room_; }
    // The running hand script (the room script's sub-script), or null.
    kelScript* HandScript() const;

    // ---- the game ----
    void Build();
    void NewGame();
    void ConfirmNewGame();
    // Seats and characters for the number of players (2..8).
    void SeatPlayers(int players);
    void ShowSeats();
    // The ante or sit-out of the person: counted, then the deal starts.
    void StartHand(bool playerAntes);
    void ResetTable(bool withPot);
    // The hand script removed, every card stopped, every character silent.
    void StopHand();
    bool CheckGameOver();
    void SayGameOverRemark(kelScript* caller);
    // The standings: the menu's, or the final ones with the result.
    void OpenStandings(const char* title);
    PokerStandingsDialog* GetStandings() const { return standings_; }
    void StandingsClosed(PokerStandingsDialog* dialog);

    // ---- the table's pictures ----
    void UpdateHandText();
    void ShowPot(int32_t amount);
    void UpdatePotText();
    void HidePot();
    void AddPotChip(int32_t amount);
    void RemovePotChips();
    void PlaySound(int number);
    void RefreshBankroll(int seat);
    // The seat's cards in their order, faces as they are.
    void PlaceCards(int seat);
    void ShowHand(int seat, bool faceUp);
    void HideCards(int seat);
    void DealOneCard(int seat, uint8_t code, bool faceUp, bool reshuffled);
    void RefreshCardBacks();
    void RefreshCardFaces();
    void UpdateDealOrigin();
    const char* PotText() const;
    const char* HandText() const;
    int ChipCount() const { return chipCount_; }
    bool PotShown() const;

    // ---- the saved game ----
    uint8_t* SavedImage() { return saved_; }
    void PackGameState();
    // Rebuilds the table from the checked record; false when it is refused.
    bool UnpackGameState();

    // ---- the harness ----
    void SetAutoplay(bool on) { autoplay_ = on; }
    bool Autoplay() const { return autoplay_; }
    // With autoplay on: the person's dialogs answered as a click would.
    void AutoplayStep();
    int DescribeState(char* out, int size) const;
    void Log(const char* text) const;

private:
    friend class PokerTableView;
    void CreateSeats();

    RoomPoker* room_;
    poker::PokerTable table_;
    poker::PokerAI ai_;
    PokerTableView view_;
    poker::PokerDriver driver_;
    PokerPlayer* players_[poker::kSeats] = {};
    PokerCardActor* actors_[kPokerDeckSize] = {};
    kelText* potText_ = nullptr;
    kelText* handText_ = nullptr;
    kelView* potPlaque_ = nullptr;
    kelView* chips_[kMaxChips] = {};
    int16_t chipCount_ = 0;
    PokerStandingsDialog* standings_ = nullptr;
    int32_t dealX_ = 320, dealY_ = 200;
    uint8_t saved_[poker::kSavedSize] = {};
    bool autoplay_ = false;
    int32_t autoplayTick_ = 0;
    int autoplayBetTries_ = 0;
};

// The deal of a hand: dealer, shuffle, antes and five cards each.
class DealDrawScript : public kelScript {
public:
    explicit DealDrawScript(PokerGame* game) : game_(game) {}
    void SetState(int state) override;

private:
    PokerGame* game_;
};

// The play of a hand: two betting rounds around the draw, then the
// showdown or the uncontested win.
class PokerDrawPlayScript : public kelScript {
public:
    explicit PokerDrawPlayScript(PokerGame* game) : game_(game) {}
    void SetState(int state) override;

private:
    PokerGame* game_;
};

// The one table, or null.
PokerGame* CurrentPokerGame();
