#pragma once
// The rules object of the pinochle table: it carries a game of one of the
// five types from hand to hand through its steps (the deal, the auction and
// trump, the dix, the melds, the tricks, the Two-Hand stock, the score, the
// end of the game), which the table script calls by number. Every decision
// of a seat, the local person's, a computer seat's or another machine's,
// is a move that goes through SendMove128 and ApplyMove. The state is a
// PinochleState; what is shown of it is the PinochleView's business (a game
// without a table shows nothing and runs its steps at once).
#include <cstdint>

#include "games/pinochle/PinochleAI.h"
#include "games/pinochle/PinochleRecord.h"
#include "games/pinochle/PinochleState.h"
#include "games/pinochle/PinochleView.h"
#include "scene/kelObject.h"

class Random;
class TREL;
class kelScript;

namespace pinochle {

// The table script's states.
enum TableState : int {
    ST_CREATE = 0,
    ST_NEXT_STEP = 1,
    ST_TALK = 2,
    ST_GATHER = 3,
    ST_CLOSE_TRICK = 4,
    ST_MELDS_TWOHAND = 5,
    ST_DRAW = 6,
    ST_NEXT_TURN = 7,
    ST_IDLE = 8,
    ST_SHUFFLE_SOUND = 9,
    ST_DEAL = 10,
    ST_ASK_MELD = 11,
    ST_ASK_BID = 12,
    ST_ASK_PLAY = 13,
    ST_CARD_ARRIVED = 14,
    ST_END_HAND_1 = 15,
    ST_END_HAND_2 = 16,
    ST_EXCHANGE_DIX = 17,
    ST_AFTER_DRAW = 18,
    ST_WAIT_DRAW = 19,
    ST_AFTER_DIX = 20,
};

// The characters' speech events.
enum SpeechEvent : int {
    PSL_GAMEOVER = 0,
    PSL_GETGOING = 1,
    PSL_BID = 2,
    PSL_CHOOSETRUMP = 3,
    PSL_MELD = 4,
    PSL_CARDPLAYED = 5,
    PSL_TRICKOVER = 6,
    PSL_HANDOVER = 7,
    PSL_DIX = 8,
};

// The meld display of the local person.
enum MeldPhase : int { MELD_PHASE_NONE = 0, MELD_PHASE_MELDING = 1, MELD_PHASE_REVIEW = 2 };

class PinochleGame : public kelObject {
public:
    explicit PinochleGame(PinochleView* view = nullptr);
    ~PinochleGame() override;
    PinochleGame(const PinochleGame&) = delete;
    PinochleGame& operator=(const PinochleGame&) = delete;

    PinochleState& State() { return state_; }
    const PinochleState& State() const { return state_; }
    PinochleAI& AI() { return ai_; }
    PinochleView& View() { return *view_; }
    kelScript* Script() const { return script_; }
    void SetScript(kelScript* script) { script_ = script; }
    // The generator of the deck's shuffles (seeded once when the game is made).
    Random& Shuffler() { return *shuffler_; }

    // ---- setting up ----
    void BuildTable();
    void SetUpSeats();
    void ApplyGameType(int type);
    // The type a new game takes outside network play: the player file's,
    // or this one without a player (a game without a table).
    void SetDefaultType(int type) { defaultType_ = static_cast<int16_t>(type); }
    void NewGame();
    void ConfirmNewGame();

    // ---- the steps, by table state ----
    void NextStep(bool shuffle);
    void NextTurn();
    void TalkPending();
    void GatherTrick();
    void CloseTrick();
    void ShowMeldsTwoHand();
    void DrawFromStock();
    void WaitForDraw();
    void AfterDraw();
    void ExchangeDix();
    void AfterDix();
    void EndOfHand(int step);
    void CardArrived();
    // One card of the deal (the deal script's state 1); false when the card
    // is placed at once (the script is then cued).
    bool DealNextCard(kelScript* script);
    bool DealOver() const { return !state_.HasMoreToDeal(); }
    // The seat the next card goes to.
    int DealReceiver() const { return dealReceiver_; }
    void BeginDeal();
    // The last card has arrived: the person's hand face up.
    void FinishDeal();
    // Every card at once (a game without a table).
    void DealAll();

    // ---- the phases ----
    void AskBid(bool delay);
    void ComputerBid();
    void AskTrump();
    void DixTurn();
    void TradeDix();
    void OfferDixTwoHand();
    void AskMeld(bool delay);
    void ComputerMeld();
    void SendMeld(int seat);
    void EndMelding();
    void AskPlay(bool delay);
    void ComputerPlay();
    void GameOver();
    void PlayAgain();
    // A character's remark about event, then the caller goes on to next
    // after ticks.
    void Talk(int event, kelScript* caller, int next, int ticks, int index = 0);

    // ---- moves ----
    void SendMove128(uint8_t type, const uint8_t* data);
    void SendMove(uint8_t type, uint8_t value);
    void SendPlay(uint8_t code, uint8_t index);
    void ApplyMove(const PinochleMove& move);
    // Whether the move can be applied now (a received move's check).
    bool AcceptsMove(const PinochleMove& move) const;
    void BuildStateWithMove(const PinochleMove& move, uint8_t* record) const;

    // ---- the record ----
    void GetCurrentState(uint8_t* record) const;
    // The network glue's name for it.
    void WriteNetState(uint8_t* record) const { GetCurrentState(record); }
    // Checks and reads a record (a resynchronisation); false when refused.
    bool RestoreState(const uint8_t* record);
    bool CheckRecord(const uint8_t* record) const;
    void SaveState();
    bool CheckSavedState(const uint8_t* record) const;
    bool LoadSavedState();
    uint8_t* SaveBuffer() { return saveBuffer_; }

    // ---- network play ----
    TREL* Session() const;
    bool IsNetworkGame() const { return Session() != nullptr; }
    bool IsMyTurn() const;
    int GetActingPlayer() const;
    int ScreenPosition(int position) const;
    bool IsLocalHuman(int seat) const;
    void SetReady(bool on);
    int IsReady() const { return ready_; }
    int PlayAgainFlag() const { return playAgain_; }
    bool PlayerReady(int seat);
    bool PlayerLeft(int seat);
    void PlayerPicture(int seat, int picture);
    void SendPlayerInfo();
    // The name of the network game's master (the waiting text).
    const char* MasterName() const;

    // ---- the local person ----
    bool AcceptsHumanInput() const;
    int AwaitingInput() const { return awaitingInput_; }
    void SetAwaitingInput(bool on) { awaitingInput_ = on ? 1 : 0; }
    // The person plays the card (a deck index) at once when it may.
    void HumanPlay(int card);
    void ShowInvalidPlay(int reason);
    // The dragged card's rectangle lies in the middle of the table.
    static bool IsInPlayArea(int left, int top, int right, int bottom);
    int MeldPhaseNow() const { return meldPhase_; }
    void SetMeldPhase(int phase) { meldPhase_ = phase; }
    int ReviewedSeat() const { return reviewedSeat_; }
    void SetReviewedSeat(int seat) { reviewedSeat_ = seat; }
    // The meld panel's Add: one meld of the selected cards.
    int HumanAddMeld();
    // The meld panel's Done.
    void HumanFinishMelding();
    // The Two-Hand Done: false while the person still melds.
    bool HumanTwoHandDone();
    void HumanTradesDix(bool yes);
    const char* Message() const { return message_; }
    // The title of the meld panel for the seat.
    void MeldTitle(int seat, char* out, int size) const;
    int PendingSpeech() const { return pendingSpeech_; }
    void SetPendingSpeech(int event) { pendingSpeech_ = static_cast<int16_t>(event); }

    // ---- the computer player ----
    int Skill(int seat) const;
    void SetSeatSkill(int seat, int skill) { skills_[seat & 3] = static_cast<int16_t>(skill); }
    // Every seat a computer seat (a game without a table plays itself).
    void SetAllComputers(bool on) { allComputers_ = on; }
    // The seat's card by the computer player, legal (-1 when none).
    int ComputerCard(int seat);

    // ---- the account of the game for the scenario runner ----
    int DescribeState(char* out, int size) const;
    void LogLine(const char* text) const;

    // Every state step of a game without a table has run (a test's check).
    bool GameEnded() const { return gameEnded_ != 0; }

private:
    void Cue(int next, int ticks);
    void FindSeatToAct() { state_.FindSeatToAct(); }
    bool CheckAuction();
    void ApplyDeal(const PinochleMove& move);
    void ApplyBid(const PinochleMove& move);
    void ApplyTrump(const PinochleMove& move);
    void ApplyMeld(const PinochleMove& move);
    void ApplyPlay(const PinochleMove& move);
    void ApplySeating(const PinochleMove& move);
    void ScoreAndCount();
    void CountGame(bool played, bool victory);
    void TwoHandMeld();
    void StopEverything();
    void RememberMove(const char* text);

    PinochleState state_;
    PinochleAI ai_;
    PinochleView* view_;
    PinochleView* ownView_ = nullptr;
    kelScript* script_ = nullptr;
    Random* shuffler_ = nullptr;
    char message_[96] = "";
    int meldPhase_ = MELD_PHASE_NONE;
    int reviewedSeat_ = -1;
    int16_t pendingSpeech_ = -1;
    int32_t awaitingInput_ = 0;
    int32_t ready_ = 0;
    int32_t playAgain_ = 0;
    // A network game's seats are set (by the seating move or a whole
    // state taken from the others).
    bool seated_ = false;
    int16_t defaultType_ = PGT_TEAMAUCTION;
    int16_t skills_[kSeats] = {1, 1, 1, 1};
    int dealReceiver_ = 0;
    int drawn_[2] = {-1, -1};
    int32_t gameEnded_ = 0;
    bool allComputers_ = false;
    uint8_t saveBuffer_[kRecordSize] = {};
    static constexpr int kMoveLog = 4;
    char moveLog_[kMoveLog][96] = {};
};

// The one game, or null.
PinochleGame* CurrentPinochleGame();

}  // namespace pinochle
