#pragma once
// The rules of Crazy Eights on card codes alone: the deck and its top
// index, the four seats with their sorted hands and scores, the talon, the
// turn and its special cards, the announcements a play queues, scoring and
// the saved block. The table (CrazyGame) calls one step per state of its
// room script and shows what the step changed; the steps answer the state
// the script goes on with. Nothing here draws.
#include <cstdint>

#include "games/crazy/CrazyCodes.h"
#include "platform/Random.h"

namespace crazy {

// A hand kept sorted: each suit together in ascending rank, a suit new to
// the hand at the front.
struct HandCodes {
    uint8_t cards[kDeckSize] = {};
    int count = 0;

    void Clear() { count = 0; }
    uint8_t At(int i) const { return i >= 0 && i < count ? cards[i] : kNoCard; }
    int IndexOf(uint8_t code) const;
    bool Holds(uint8_t code) const { return IndexOf(code) >= 0; }
    // Inserts the card in its sorted place; its index there.
    int AddSorted(uint8_t code);
    // Appends the card as it is (a saved hand's order); false when full.
    bool Append(uint8_t code);
    bool Remove(uint8_t code);
    // The first card of a rank, a suit, or that card (kNoCard for none).
    uint8_t FindRank(int rank) const;
    uint8_t FindSuit(int suit) const;
    uint8_t FindRankSuit(int rank, int suit) const;
    int CountRank(int rank) const;
    int CountSuit(int suit) const;
    int Points() const;
};

struct CrazySeat {
    int32_t active = 0;
    int32_t isTurn = 0;
    int32_t wentOut = 0;
    // Who sits there (the table sets these from the characters).
    int32_t human = 0;
    int32_t skill = 1;
    int16_t score = 0;
    uint8_t cardPlayed = kNoCard;
    HandCodes hand;
};

// One announcement: kind 5 to 10 with its arguments and its speaker (a
// position, or NO_SEAT for a random computer seat or none).
struct CrazyEvent {
    int32_t kind = 0;
    int32_t a = -1;
    int32_t b = -1;
    int32_t waits = 1;
    int32_t seat = NO_SEAT;
};

// Cards to draw and the state after them.
struct DrawOrder {
    int next = STATE_HUMAN_TURN;
    int cards = 0;
};

class CrazyRules {
public:
    static constexpr int kQueueSize = 20;
    static constexpr int kSaveSize = 396;
    // The application's draws below n (0 for n <= 0).
    using Dice = int (*)(int n);

    // The deck's generator is seeded once with the seed given; dice give
    // the other random choices (RandomBelow when none).
    explicit CrazyRules(int32_t deckSeed, Dice dice = nullptr);

    // ---- the game ----
    // Scores 0, no previous dealer, preGame 1.
    void NewGame();
    // The table of a hand: the number of players (2..4) and the seats in
    // play, the options, the deck shuffled with its top index at 51.
    void PrepareTable(const CrazyOptions& options, int players);
    // Active seats: 2 south and north, 3 with east, 4 all; every seat's
    // turn, went-out flag and played card cleared.
    void SeatPlayers(int players);
    void ReadOptions(const CrazyOptions& options);
    void SetRuleFlags(int variant) { ruleFlags_ = variant ? kVeryCrazyRules : RULE_PLAIN; }
    // A hand from its fields to its dealer (PrepareTable first).
    void StartHand();
    void AdvanceDealer();
    // The deck's top card into the receiver's hand; the card, kNoCard when
    // the deck is empty.
    uint8_t DealCardTo(int receiver);
    // Cards each seat gets: 7 with two players, else 5.
    int CardsPerHand() const { return playerCount_ == 2 ? 7 : 5; }
    // The deck's top card onto the talon; the starter's suit is the
    // current suit (a starter has no other effect).
    uint8_t TurnStarter();

    // ---- a turn ----
    // Step 1 of the start of a turn: the next seat in play takes the turn.
    void BeginTurn();
    // Step 3: skipped, penalty, pass, draw, or the choice of a person or a
    // computer.
    int TurnStep();
    // The person's turn: automatic drawing, the pass, or -1 (wait).
    int BeginHumanTurn();
    // The draw of the current seat; next 103 with no cards when it must pass.
    DrawOrder Draw(bool fromClick);
    DrawOrder TakePenalty();
    // One card of the stock into the current hand; kNoCard when empty.
    uint8_t DrawOne();
    int Pass();
    int EndSkippedTurn();
    // The card leaves the current hand onto the talon.
    void PlayCard(uint8_t code);
    // The state after the card landed: 105 (the person names a suit) or 7.
    int CardLanded();
    // The person named a suit after an eight.
    void AnnounceHumanSuit(int suit);
    // An opened game: the saved current seat takes the turn again, the
    // person's input on when it is a person's (4), else the computer's (5).
    int ResumeAtFirstHuman();
    // The announcements are played out: 10 when the hand is over, else 2.
    int QueueDone();

    // ---- legality ----
    bool IsPlayable(int seat, uint8_t code) const;
    bool HasPlayable(int seat) const;
    // Counts a pass when the stock is empty and nothing can be played.
    bool MustPass();
    // Stock empty and no playable card.
    bool IsBlocked(int seat) const;

    // ---- the end of a hand ----
    void ScoreHand();
    int HandValue(int seat) const;
    // First seat in play, north, south, east, west, at the winning score.
    int Winner() const;
    int PlayerWhoWentOut() const;
    bool SomeoneWentOut() const;
    bool AllPassed() const { return passes_ >= playerCount_; }

    // ---- seats ----
    int NextPlayer(int seat) const;
    bool HasSeveralHumans() const;
    bool IsHuman(int seat) const { return ValidSeat(seat) && seats_[seat].human != 0; }
    bool IsComputer(int seat) const { return ValidSeat(seat) && seats_[seat].active && !seats_[seat].human; }
    int RandomComputerSeat();
    CrazySeat& Seat(int seat) { return seats_[seat & 3]; }
    const CrazySeat& Seat(int seat) const { return seats_[seat & 3]; }
    static bool ValidSeat(int seat) { return seat >= 0 && seat < kSeats; }

    // ---- the announcement queue ----
    void QueueSpeech(int seat, int situation, int generic);
    void QueueSuitAnnouncement(int suit);
    void QueueEvent(int kind, int a);
    // The next event, false when the queue is played out.
    bool NextEvent(CrazyEvent* out);
    void EmptyQueue() { eventCount_ = eventRead_ = 0; }
    int EventCount() const { return eventCount_; }
    const CrazyEvent& EventAt(int i) const { return events_[i < 0 ? 0 : i % kQueueSize]; }

    // ---- the saved block (396 bytes) ----
    // Every field of the block from the game; the buffer is cleared first.
    void WriteSaveBlock(uint8_t* block) const;
    // Whether a block holds a game this table can go on with; nothing
    // changes. why (when given, 96 bytes) tells the first fault.
    static bool CheckSaveBlock(const uint8_t* block, int size, char* why = nullptr);
    // The game from a checked block; the options it carries go into
    // options (players, winning score, variant; the rest kept).
    void ReadSaveBlock(const uint8_t* block, CrazyOptions* options);
    // The state a reopened game goes on in: 108 when the talon shows an
    // eight, else 4 or 5 for the current seat.
    int ResumeState();

    // ---- fields ----
    uint8_t DeckCard(int i) const { return i >= 0 && i < kDeckSize ? deck_[i] : kNoCard; }
    int DeckTop() const { return deckTop_; }
    void SetDeckTop(int top) { deckTop_ = top; }
    // Cards left to draw.
    int StockCount() const { return deckTop_ + 1; }
    void Shuffle();
    // The deck in the given order (tests).
    void SetDeck(const uint8_t* codes);
    uint8_t TalonTop() const { return talonTop_; }
    int TalonCount() const { return talonCount_; }
    int Dealer() const { return dealer_; }
    int PreviousDealer() const { return previousDealer_; }
    int Current() const { return current_; }
    void SetCurrent(int seat) { current_ = seat; }
    int PlayerCount() const { return playerCount_; }
    int WinningScore() const { return winningScore_; }
    int Variant() const { return variant_; }
    int DrawMode() const { return drawMode_; }
    int RuleFlags() const { return ruleFlags_; }
    int Passes() const { return passes_; }
    int PenaltyCards() const { return penaltyCards_; }
    int SkipNext() const { return skipNext_; }
    int TwosInRow() const { return twosInRow_; }
    int TwoRuleSuspended() const { return twoRuleSuspended_; }
    int Direction() const { return direction_; }
    int CurrentSuit() const { return currentSuit_; }
    void SetCurrentSuit(int suit) { currentSuit_ = static_cast<int16_t>(suit & 3); }
    int DealDone() const { return dealDone_; }
    int DealtCount() const { return dealtCount_; }
    int PreGame() const { return preGame_; }
    void ClearPreGame() { preGame_ = 0; }
    int HandOver() const { return handOver_; }
    int HumanInput() const { return humanInput_; }
    void SetHumanInput(int on) { humanInput_ = on ? 1 : 0; }
    int FirstPlayMade() const { return firstPlayMade_; }
    int QueueRunning() const { return queueRunning_; }
    void SetQueueRunning(int on) { queueRunning_ = on; }

private:
    void ApplySpecialCard(int rank, int suit);
    void QueuePlayRemark(int rank, int suit);
    void AwardHandPoints();
    bool HoldsTwo(int seat) const { return ValidSeat(seat) && seats_[seat].hand.CountRank(TWO) > 0; }

    Random deckRandom_;
    Dice dice_;
    uint8_t deck_[kDeckSize] = {};
    int32_t deckTop_ = -1;
    CrazySeat seats_[kSeats];
    int32_t dealer_ = SOUTH;
    int32_t previousDealer_ = NO_SEAT;
    int32_t current_ = SOUTH;
    int16_t reserved_[4] = {1, 0, 1, 1};
    uint8_t talonTop_ = kNoCard;
    int16_t talonCount_ = 0;
    int32_t twoRuleSuspended_ = 0;
    int32_t playerCount_ = 4;
    int16_t winningScore_ = 400;
    int32_t variant_ = 0;
    int32_t drawMode_ = 0;
    int32_t dealDone_ = 0;
    int16_t dealtCount_ = 0;
    int16_t keptField_ = 1;   // copied into and out of saved games
    int32_t ruleFlags_ = RULE_PLAIN;
    int16_t passes_ = 0;
    int16_t penaltyCards_ = 0;
    int32_t skipNext_ = 0;
    int16_t twosInRow_ = 0;
    int16_t direction_ = 0;
    int16_t currentSuit_ = 0;
    int32_t firstPlayMade_ = 0;
    int32_t queueRunning_ = 0;
    int32_t preGame_ = 1;
    int32_t handOver_ = 0;
    int32_t humanInput_ = 0;
    CrazyEvent events_[kQueueSize];
    int32_t eventCount_ = 0;
    int32_t eventRead_ = 0;
};

}  // namespace crazy
