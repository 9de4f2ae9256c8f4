#pragma once
// The poker table without its pictures: eight seats with their money,
// cards, personalities and opponent counts, the deck in deal order with a
// generator of its own, the discards, the pot, the limits by level, the
// dealer, the game length and the hand counter; the seating, the deal, the
// moves, the end of a game and the saved record. Five card draw, high hand
// wins, spread limit, no wild cards and no opening requirement.
#include <cstdint>

#include "games/poker/OpponentCounts.h"
#include "games/poker/PokerCards.h"
#include "games/poker/PokerHand.h"
#include "games/poker/PokerPot.h"
#include "games/poker/PokerStyles.h"

class Random;

namespace poker {

constexpr int kSeats = 8;
constexpr int kHumanSeat = 5;
constexpr int32_t kStartingBankroll = 5000;
constexpr int kRaiseCap = 3;
constexpr int kMaxHandCards = 8;
constexpr int kSavedSize = 44;
constexpr int kBlockBytes = 16;
constexpr int32_t kMaxSavedBankroll = 40000000;

enum SeatKind : int32_t { SEAT_EMPTY = 0, SEAT_COMPUTER = 1, SEAT_HUMAN = 2 };
enum HandStatus : int32_t { NOT_IN_HAND = 0, ACTIVE = 1, ALL_IN = 2, FOLDED = 3 };

// Action codes of a bet move: what a seat does in a betting round.
enum BetChoice : int32_t { FOLD = 0, CHECK = 1, BET = 2, CALL = 3, RAISE = 4 };

// Every random number of the table and the computer players, 0 to n - 1
// (0 for n <= 0); the application's generator unless a test sets one.
using RandomFn = int (*)(int n);

// Seats that seating gives players 2 to 8: the computer seats in order.
constexpr int kSeatingOrder[7] = {0, 1, 2, 3, 4, 6, 7};

// A bet action or a discard, applied to the current seat.
struct PokerMove {
    uint8_t type = 0;      // 'L' a bet action, 'M' a discard
    uint8_t data[5] = {};  // 'L': amount (32-bit, low byte first) and action; 'M': flag i discards position 4 - i
    static PokerMove Action(int32_t amount, int action);
    static PokerMove Discard(const int32_t marks[5]);
};

struct PokerLimits {
    int32_t chipUnit = 1;
    int32_t ante = 100;
    int32_t smallBet = 250;
    int32_t minBet = 50;
    int32_t maxBeforeDraw = 250;
    int32_t maxAfterDraw = 500;
};

// The saved record's fields; a bankroll of -1 is an empty seat.
struct SavedPoker {
    int dealer = 0;
    int lengthMode = 0;
    int level = 1;
    int32_t handCounter = 0;
    int32_t bankrolls[kSeats] = {};
    int Occupied() const {
        int n = 0;
        for (int32_t b : bankrolls)
            n += b != -1 ? 1 : 0;
        return n;
    }
};

// "$999", "$1,000", "$1,000,000" (negative amounts keep their sign).
void FormatMoney(int64_t amount, char* out, int size);

class PokerSeat {
public:
    int GetSeat() const { return seat_; }
    void SetSeatIndex(int seat) { seat_ = seat; }

    // ---- money and state ----
    int32_t GetBankroll() const { return bankroll_; }
    void SetBankroll(int32_t amount) { bankroll_ = amount; }
    int32_t AddToBankroll(int64_t amount);
    int32_t TakeFromBankroll(int64_t amount) { return AddToBankroll(-amount); }
    bool HasChips(int32_t chipUnit = 1) const { return bankroll_ >= chipUnit; }
    int32_t GetSeatKind() const { return kind_; }
    // A computer seat starts with the starting bankroll.
    void SetSeatKind(int32_t kind);
    bool IsEmpty() const { return kind_ == SEAT_EMPTY; }
    int32_t GetHandStatus() const { return status_; }
    void SetHandStatus(int32_t status) { status_ = status; }
    int GetPotIndex() const { return potIndex_; }
    void SetPotIndex(int index) { potIndex_ = index; }
    int32_t GetChosenAmount() const { return chosenAmount_; }
    void SetChosenAmount(int32_t amount) { chosenAmount_ = amount; }
    int GetBetSizeClass() const { return betSizeClass_; }
    void SetBetSizeClass(int sizeClass) { betSizeClass_ = static_cast<int16_t>(sizeClass); }

    // Cards thrown away at this hand's draw; -1 until the seat has drawn.
    int32_t discardCount = 0;
    // The last bet move of the seat.
    uint8_t pendingAction = 0;
    int32_t pendingAmount = 0;

    // ---- cards (position 0 is the newest card until the hand is sorted) ----
    int CardCount() const { return cardCount_; }
    uint8_t CardAt(int i) const { return i >= 0 && i < cardCount_ ? cards_[i] : kNoPokerCard; }
    void AddCardToFront(uint8_t code);
    uint8_t RemoveCardAt(int i);
    void ClearCards() { cardCount_ = 0; }
    // Rank, then suit, ascending.
    void SortHand();
    PokerHand GetHand() const;

    // ---- personality ----
    // Style 1 to 10 drawn; both tables filled from it.
    void ChoosePersonality(RandomFn random);
    void SetStyle(int style);
    int32_t ChooseBetAmount(int32_t minimum, int32_t maximum, RandomFn random);
    const BetSizeTable& GetBetSizeTable() const { return betSizes_; }
    const BettingTable& GetBettingTable() const { return betting_; }
    BettingTable& EditBettingTable() { return betting_; }

    int GetLooseness() const { return betting_.looseness; }
    double GetSuspicionThreshold() const { return betting_.suspicionThreshold / 100.0; }
    double GetEarlierRaiseWeight() const { return betting_.earlierRaiseWeight / 100.0; }
    double GetEarlierCallWeight() const { return betting_.earlierCallWeight / 100.0; }
    double GetRaiseWeight() const { return betting_.raiseWeight / 100.0; }
    double GetCallWeight() const { return betting_.callWeight / 100.0; }
    double GetStoodPatWeight() const { return betting_.stoodPatWeight / 100.0; }
    double GetDrewOneWeight() const { return betting_.drewOneWeight / 100.0; }
    double GetDrewTwoWeight() const { return betting_.drewTwoWeight / 100.0; }
    double GetDrewThreeWeight() const { return betting_.drewThreeWeight / 100.0; }
    int GetKeepCallingChance() const { return betting_.keepCallingChance; }
    int GetBetMargin(int sizeClass) const;
    int GetMarginSpread() const { return betting_.marginSpread; }
    int GetCallNoise() const { return betting_.callNoise; }
    int GetBetChance(int sizeClass) const;
    int GetStepDownChance() const { return betting_.stepDownChance; }
    int GetReplanChance() const { return betting_.replanChance; }
    int GetCheckBluffBonus() const { return betting_.checkBluffBonus; }
    int GetRaiseBluffPenalty() const { return betting_.raiseBluffPenalty; }
    int GetBluffiness() const { return betting_.bluffiness; }
    int GetWinChance(int handClass) const;
    int GetDrawTwoChance() const { return betting_.drawTwoChance; }

    // ---- what the seat counts of the others ----
    void ClearOpponentCounts(int opponent) { counts_.Clear(opponent); }
    void NoteOpponentDealt(int o, int n) { counts_.NoteDealt(o, n); }
    void NoteOpponentUncontestedWin(int o, int n) { counts_.NoteUncontestedWin(o, n); }
    void NoteOpponentShowdown(int o, int n) { counts_.NoteShowdown(o, n); }
    double EstimateUncontestedRate(int o, int n) const {
        return counts_.EstimateUncontestedRate(o, n, betting_.uncontestedPrior, betting_.priorWeight);
    }
    OpponentCounts& Counts() { return counts_; }

private:
    int seat_ = 1;
    int32_t bankroll_ = kStartingBankroll;
    int32_t kind_ = SEAT_HUMAN;
    int32_t status_ = ACTIVE;
    int potIndex_ = -1;
    int32_t chosenAmount_ = 0;
    int16_t betSizeClass_ = 0;
    uint8_t cards_[kMaxHandCards] = {};
    int cardCount_ = 0;
    BetSizeTable betSizes_;
    BettingTable betting_;
    OpponentCounts counts_;
};

class PokerTable {
public:
    // deckSeed seeds the deck's own generator (the calendar clock in the game).
    explicit PokerTable(int32_t deckSeed, RandomFn random = nullptr);
    ~PokerTable();
    PokerTable(const PokerTable&) = delete;
    PokerTable& operator=(const PokerTable&) = delete;

    int R(int n) const { return n <= 0 ? 0 : random_(n); }
    RandomFn GetRandom() const { return random_; }

    // ---- seats ----
    PokerSeat& Seat(int s) { return seats_[s & 7]; }
    const PokerSeat& Seat(int s) const { return seats_[s & 7]; }
    // Seat 5 the human in the hand, the others empty, every seat given a style.
    void CreateSeats();
    // Players 2 to 8 (clamped): the computer seats 0-4, 6, 7 in that order.
    void SeatPlayers(int players);
    void SetStartingBankrolls();
    int HumanSeat() const;
    bool IsHumanSeat(int s) const { return s >= 0 && s == HumanSeat(); }
    // The first seat with that pot index, seat 0 when none has it.
    int SeatOfPotIndex(int potIndex) const;
    static int NextSeat(int s) { return s >= 7 ? 0 : s + 1; }
    int GetCurrentSeat() const { return currentSeat_; }
    void SetCurrentSeat(int s) { currentSeat_ = s & 7; }
    int NextSeatAfterCurrent() const { return NextSeat(currentSeat_); }
    void AdvanceCurrentSeat() { currentSeat_ = NextSeat(currentSeat_); }
    int GetDealer() const { return dealer_; }
    void SetDealer(int s) { dealer_ = s & 7; }
    void AdvanceDealer();
    int CountOccupied() const;
    // Occupied seats by bankroll, highest first (ties in seat order), -1 after.
    void SeatsByBankroll(int order[kSeats]) const;
    bool IsFarAhead(int s) const;
    bool IsFarBehind(int s) const;

    // ---- limits and length ----
    void SetLimitLevel(int level);
    int GetLimitLevel() const { return level_; }
    const PokerLimits& Limits() const { return limits_; }
    int32_t GetChipUnit() const { return limits_.chipUnit; }
    int32_t GetAnte() const { return limits_.ante; }
    int32_t GetSmallBet() const { return limits_.smallBet; }
    int32_t GetMinBet() const { return limits_.minBet; }
    int32_t GetMaxBetBeforeDraw() const { return limits_.maxBeforeDraw; }
    int32_t GetMaxBetAfterDraw() const { return limits_.maxAfterDraw; }
    // The level from the average bankroll; true when it went up.
    bool AdjustLimits();
    int GetLengthMode() const { return lengthMode_; }
    void SetLengthMode(int mode) { lengthMode_ = static_cast<int16_t>(mode); }
    // 25 or 50 hands; 0 when the game runs until one side is broke.
    int HandLimit() const { return lengthMode_ == 0 ? 0 : lengthMode_ == 1 ? 25 : 50; }
    int32_t GetHandCounter() const { return handCounter_; }
    void SetHandCounter(int32_t n) { handCounter_ = n; }
    // "Hand %d of %d" or "Take it all to win."
    void LengthLine(char* out, int size) const;

    // ---- cards ----
    // Five passes of swaps with the deck's generator when asked; the next
    // card dealt is then the one at index 0.
    void RestartDeck(bool shuffle);
    uint8_t DeckCard(int i) const { return i >= 0 && i < kPokerDeckSize ? deck_[i] : kNoPokerCard; }
    int GetDealPosition() const { return dealPosition_; }
    void ResetDealPosition() { dealPosition_ = 0; }
    // One card into the front of the seat's hand (none for an empty seat);
    // *reshuffled tells that the discards were shuffled to deal on.
    uint8_t DealCardTo(int s, bool* reshuffled);
    void ReshuffleDiscards();
    void AddDiscard(uint8_t code);
    int DiscardCount() const { return discardSize_; }
    uint8_t DiscardAt(int i) const { return i >= 0 && i < discardSize_ ? discards_[i] : kNoPokerCard; }
    void ClearDiscards();
    // Every hand emptied and the discards cleared; with the pot, the pot
    // emptied too.
    void ResetCards(bool withPot = false);
    // 'L' sets the current seat's pending action; 'M' takes the marked cards
    // out of its hand into the discards (out, in that order). False for
    // other types.
    bool ApplyMove(const PokerMove& move, uint8_t* discarded = nullptr, int* discardedCount = nullptr);

    PokerPot& Pot() { return pot_; }
    const PokerPot& Pot() const { return pot_; }

    // ---- the end of a game ----
    // text gets "You are Out of Money -- Game Over", "You Win!" or "Game Over".
    bool IsGameOver(char* text, int size, bool* playerWins) const;
    // Games played, wins and net winnings in the first 16 bytes of the
    // player's block (sums saturated to 32 bits).
    void RecordGameResult(uint8_t* block, bool playerWins) const;

    // ---- the saved record (44 bytes) ----
    void PackSaved(uint8_t out[kSavedSize]) const;
    // Whether the bytes are a table between two hands that seating could
    // have produced; nothing changes.
    static bool CheckSaved(const uint8_t* data, int size);
    // The fields of checked bytes; false (out untouched) when they are refused.
    static bool ReadSaved(const uint8_t* data, int size, SavedPoker* out);

private:
    PokerSeat seats_[kSeats];
    RandomFn random_;
    Random* deckRandom_ = nullptr;
    uint8_t deck_[kPokerDeckSize] = {};
    int dealPosition_ = 0;
    uint8_t discards_[kPokerDeckSize] = {};
    int discardSize_ = 0;
    int discardDealPosition_ = 0;
    int discardCount_ = 0;
    PokerPot pot_;
    int16_t lengthMode_ = 0;
    int32_t handCounter_ = 0;
    int level_ = 1;
    PokerLimits limits_;
    int currentSeat_ = 0;
    int dealer_ = 0;
};

// The number of players in the player's block, 8 when it is outside 2..8;
// the game length mode: 0 to the end, 1 25 hands, 2 (any other value) 50.
int PlayersOfBlock(const uint8_t* block);
int LengthModeOfBlock(const uint8_t* block);

}  // namespace poker
