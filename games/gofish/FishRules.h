#pragma once
// The rules of Go Fish on card codes alone: the deck and its top index, the
// four seats with their sorted hands, books and hand wins, the pond, the
// memory of what every seat showed it holds, the turn with its ask, and the
// 329-byte saved state. The table (FishGame) calls these steps from its
// room script and shows what they changed; nothing here draws.
#include <cstdint>

#include "games/gofish/FishCodes.h"
#include "platform/Random.h"

namespace fish {

// A hand kept sorted by rank (a card goes before the first card of a
// strictly higher rank).
struct FishHandCodes {
    uint8_t cards[kDeckSize] = {};
    int count = 0;

    void Clear() { count = 0; }
    uint8_t At(int i) const { return i >= 0 && i < count ? cards[i] : kNoCard; }
    int IndexOf(uint8_t code) const;
    bool Holds(uint8_t code) const { return IndexOf(code) >= 0; }
    int CountRank(int rank) const;
    // The card's index after it is put in its place.
    int InsertSorted(uint8_t code);
    // As it is (a saved hand's order); false when full.
    bool Append(uint8_t code);
    bool Remove(uint8_t code);
    // The rank of the first four cards of one rank, 0 for none.
    int FindBook() const;
};

struct FishSeat {
    int16_t position = -1;
    int16_t style = -1;
    int16_t books = 0;
    int16_t handWins = 0;
    int32_t inPlay = 0;
    // Who sits there (the table sets these from the characters).
    int32_t human = 0;
    int32_t skill = 1;
    FishHandCodes hand;
};

// A remark: who says which situation (generic ones below 100), the second
// situation and the chance of taking it, and the importance.
struct Remark {
    int seat = kNoSeat;
    int first = SAY_NONE;
    int second = SAY_NONE;
    double chance = 0;
    double importance = 0;
    bool Said() const { return seat != kNoSeat && first != SAY_NONE; }
};

class FishRules {
public:
    static constexpr int kSaveSize = 329;
    static constexpr int kMaxTaken = 3;
    // The application's draws below n (0 for n <= 0).
    using Dice = int (*)(int n);

    // The deck's generator is seeded once; dice give the other draws
    // (RandomBelow when none).
    explicit FishRules(int32_t deckSeed, Dice dice = nullptr);

    // ---- the game and its hands ----
    // Input phase 0, dealer 0, hand number 0, pre-game 1, the options, no
    // hand wins.
    void NewGame(const FishOptions& options);
    // A new hand: the deck shuffled with its top at 51, the seats placed
    // for the player count, hands, books, memory and pond emptied, the
    // dealer moved on once the game is under way; the dealer's turn.
    void SetUpHand();
    void SeatPlayers();
    // The next seat in play after seat (3 wraps to 0).
    int NextSeat(int seat) const;
    // The turn moves to the next seat in play that holds cards; false (the
    // turn unchanged) when none does within four seats.
    bool AdvanceTurn();
    void SetTurn(int seat);
    // Cards dealt in all: 7 each with two players, else 5 each.
    int CardsToDeal() const { return playerCount_ * (playerCount_ == 2 ? 7 : 5); }
    // The deck's top card into the seat's hand; kNoCard when none is left.
    uint8_t DealCardTo(int seat);
    // What is left of the deck becomes the pond (the top card first).
    void FillPond();

    // ---- a turn ----
    // No ask yet; a person's turn waits for the choice.
    void BeginAsk();
    // Seat's player chooser may be clicked: a computer seat 1..3 in play
    // with cards.
    bool CanBeAsked(int seat) const;
    void SetAskedSeat(int seat) { askedSeat_ = static_cast<int16_t>(seat); }
    void SetAskedRank(int rank) { askedRank_ = static_cast<int16_t>(rank); }
    // The ask made: the memory ages and marks the asker; a person's first
    // ask ends the pre-game.
    void Ask();
    // The asked seat's cards of the asked rank; none marks the asked seat
    // as lacking the rank.
    bool CollectAskedCards();
    int TakenCount() const;
    uint8_t Taken(int i) const { return i >= 0 && i < kMaxTaken ? taken_[i] : kNoCard; }
    // The take begins: the memory notes it and the cards leave the asked
    // hand.
    void BeginTake();
    // Taken card i into the asker's hand; its index there, -1 when none.
    int GiveTaken(int i);
    void SetTurnPasses(int on) { turnPasses_ = on ? 1 : 0; }
    int PondCount() const { return pondCount_; }
    uint8_t PondAt(int i) const { return i >= 0 && i < pondCount_ ? pond_[i] : kNoCard; }
    // The pond's last card into the fisher's hand (the pond keeps its
    // count until TakeFromPond); kNoCard when the pond is empty.
    uint8_t DrawFromPond(int fisher);
    // The drawn card is shown: the asked rank keeps the current player's
    // turn; any other card wipes the fisher's has-none marks.
    void RevealDrawn(int fisher, uint8_t code);
    void TakeFromPond(uint8_t code);
    // The rank of a book in the seat's hand, 0 for none.
    int FindBook(int seat) const { return ValidSeat(seat) ? seats_[seat].hand.FindBook() : 0; }
    // The four cards of the rank leave the hand; the seat's books + 1.
    void LayDownBook(int seat, int rank, uint8_t out[4]);
    // The book is down: the seat is known not to hold its rank.
    void BookDone(int seat, int rank) { SetMemory(rank, seat, -1); }
    bool AllCardsGone() const;
    // Some seat still holds cards.
    bool AnyCardsHeld() const;
    void FindLeaders(int flags[kSeats]) const;
    // Every other seat has fewer books.
    bool IsLeader(int seat) const;
    // The leading seats in play win the hand.
    void AwardHand();
    // The first seat with three hand wins, kNoSeat for none.
    int GameWinner() const;

    // ---- the memory ----
    int Memory(int rank, int seat) const;
    void SetMemory(int rank, int seat, int value);
    void AgeMemory();
    void ClearMemory();
    // A card nobody has seen: the seat's has-none marks become 0.
    void ForgetMissing(int seat);
    void RecordTake(int asker, int asked, int rank);

    // ---- the remarks (FishGame::Speak's choice) ----
    // The remark of a kind, the caller's details given: the cards handed
    // over (kind 3), the fisher's cards (kind 4). Draws the second choice of
    // a lucky draw on every call, and a random computer seat when the
    // person's turn has no speaker of its own.
    Remark ChooseRemark(int kind, int cards = 0);

    // ---- the saved state (329 bytes) ----
    void Pack(uint8_t* block) const;
    // Whether the bytes are a game this table can go on with; nothing
    // changes. why (when given, 96 bytes) tells the first fault.
    static bool CheckSaved(const uint8_t* block, int size, char* why = nullptr);
    // The options a saved game carries (players, reserved, styles); the
    // statistics of options stay.
    static void SavedOptions(const uint8_t* block, FishOptions* options);
    // The game from a checked block: a new game and hand with the saved
    // options, then every saved field.
    void Unpack(const uint8_t* block);

    // ---- fields ----
    uint8_t DeckCard(int i) const { return i >= 0 && i < kDeckSize ? deck_[i] : kNoCard; }
    int DeckTop() const { return deckTop_; }
    void SetDeck(const uint8_t* codes);   // tests
    void SetDeckTop(int top) { deckTop_ = top; }
    void Shuffle();
    FishSeat& Seat(int seat) { return seats_[seat & 3]; }
    const FishSeat& Seat(int seat) const { return seats_[seat & 3]; }
    static bool ValidSeat(int seat) { return seat >= 0 && seat < kSeats; }
    bool InPlay(int seat) const { return ValidSeat(seat) && seats_[seat].inPlay != 0; }
    bool IsHuman(int seat) const { return ValidSeat(seat) && seats_[seat].human != 0; }
    int HandCount(int seat) const { return ValidSeat(seat) ? seats_[seat].hand.count : 0; }
    int Turn() const { return turn_; }
    int Dealer() const { return dealer_; }
    int HandNumber() const { return handNumber_; }
    int PlayerCount() const { return playerCount_; }
    int Reserved() const { return reserved_; }
    int FishCards() const { return fishCards_; }
    void SetFishCards(int32_t on) { fishCards_ = on; }
    int Balloons() const { return balloons_; }
    void SetBalloons(int32_t on) { balloons_ = on; }
    int InputPhase() const { return inputPhase_; }
    void SetInputPhase(int phase) { inputPhase_ = static_cast<int16_t>(phase); }
    int PreGame() const { return preGame_; }
    int TurnPasses() const { return turnPasses_; }
    int AskedSeat() const { return askedSeat_; }
    int AskedRank() const { return askedRank_; }
    int Draw(int n) const;

private:
    Random deckRandom_;
    Dice dice_;
    uint8_t deck_[kDeckSize] = {};
    int32_t deckTop_ = -1;
    FishSeat seats_[kSeats];
    uint8_t pond_[kDeckSize] = {};
    int32_t pondCount_ = 0;
    int16_t memory_[kRanks][kSeats] = {};
    uint8_t taken_[kMaxTaken] = {kNoCard, kNoCard, kNoCard};
    int16_t askedSeat_ = kNoSeat;
    int16_t askedRank_ = 0;
    int16_t playerCount_ = 4;
    int16_t turn_ = 0;
    int16_t dealer_ = 0;
    int16_t handNumber_ = 0;
    int8_t reserved_ = 0;
    int32_t fishCards_ = 1;
    int32_t balloons_ = 1;
    int16_t inputPhase_ = INPUT_NONE;
    int32_t preGame_ = 1;
    int32_t turnPasses_ = 0;
};

}  // namespace fish
