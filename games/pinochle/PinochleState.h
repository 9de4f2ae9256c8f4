#pragma once
// The state of a pinochle table without its pictures: the deck's cards with
// their holders and meld marks, the four seats with their hands, meld lists,
// bids and scores and what their plays revealed, the trick pile, and the
// rules that carry a hand from the deal through the auction, trump, the dix,
// the melds and the tricks to the score. The game (PinochleGame) drives its
// steps and the table's pictures follow it; the meld finder, the computer
// player and the state record read and write it.
#include <cstdint>

#include "games/pinochle/PinochleCodes.h"

class Random;

namespace pinochle {

constexpr int kSeats = 4;
constexpr int kMaxDeck = 80;
constexpr int kMaxHand = 20;
constexpr int kMaxMelds = 12;
// The largest meld number a card's mark byte holds.
constexpr int kMaxMeldNumber = 31;

// The classes of meld a card may serve in once each.
enum MarkKind : int { MARK_SEQUENCE = 1, MARK_GROUP = 2, MARK_SPECIAL = 3 };

struct PinCard {
    int8_t rank = -1, suit = -1;
    int8_t holder = -1;         // the seat whose hand holds it, -1 none
    uint8_t meldNumber = 0;     // 0: never melded this hand
    uint8_t sequence = 0, group = 0, special = 0;
    uint8_t selected = 0;       // chosen for a meld
    uint8_t keep = 0;           // the computer player's own mark

    uint8_t Code() const { return rank < 0 || suit < 0 ? 0 : CardCode(rank, suit); }
    int GetPower() const { return Power(rank); }
    bool Is(int r, int s) const { return (r == 0 || rank == r) && (s == 0 || suit == s); }
    bool Marked(int kind) const {
        return kind == MARK_SEQUENCE ? sequence != 0 : kind == MARK_GROUP ? group != 0 : kind == MARK_SPECIAL && special != 0;
    }
    void SetMark(int kind, bool on);
    void ClearMelds() { meldNumber = sequence = group = special = 0; }
    // meld number << 3 | special << 2 | group << 1 | sequence
    uint8_t PackMark() const {
        return static_cast<uint8_t>((meldNumber & 31) << 3 | (special ? 4 : 0) | (group ? 2 : 0) | (sequence ? 1 : 0));
    }
    void UnpackMark(uint8_t mark) {
        meldNumber = static_cast<uint8_t>(mark >> 3);
        special = mark >> 2 & 1;
        group = mark >> 1 & 1;
        sequence = mark & 1;
    }
};

struct MeldEntry {
    int8_t reserved = 0;
    int8_t multiplier = 0;
    int8_t suit = 0;
    int8_t type = 0;
};

struct PinSeat {
    int16_t index = -1;
    int16_t position = -1;
    int16_t kind = -1;          // 0 a person, otherwise the computer's skill kind
    int8_t meldCount = 0;
    MeldEntry melds[kMaxMelds];
    int16_t hand[kMaxHand] = {};   // deck indices in hand order
    int16_t count = 0;
    int16_t played = -1;        // deck index of the card in the current trick
    int32_t dealersNine = 0;
    int32_t melded = 0;
    int32_t passed = 0;
    int32_t hasBid = 0;
    int32_t dixHandled = 0;
    int16_t bid = 90;
    int16_t meldTotal = 0;
    int16_t handScore = 0;
    int16_t counters = 0;       // points taken in tricks
    int16_t gameScore = 0;
    int16_t reserved = 0;       // carried in the state record, always 0
    int16_t trumpChoice = 0;
    int32_t trumpRemark = 0, contractRemark = 0, meldRemark = 0;
    int32_t networkEnd = 0;
    int32_t sameCard[5] = {};
    int32_t voids[5] = {};
    int16_t highestPossible[5] = {6, 6, 6, 6, 6};
    uint8_t meldCounter = 0;    // the hand's count of meld groups
    int32_t readyAgain = 0;

    int IndexInHand(int card) const;
    // First meld entry of the type and suit: its multiplier (0 when none)
    // and index (-1).
    int FindMeldEntry(int type, int suit, int* index) const;
    int LastMeldType() const { return meldCount > 0 ? melds[meldCount - 1].type : 0; }
    void ClearMelds();
    void ClearScore() { gameScore = 0; }
    void ResetForHand();
};

// Results of the auction check.
enum AuctionResult : int { AUCTION_GOES_ON = 0, AUCTION_OVER = 1, AUCTION_REDEAL = 2, AUCTION_DUMPED = 3 };

// One card of the deal, as PinochleState::DealCard gave it.
struct DealtCard {
    int card = -1;
    int receiver = -1;
    bool turnedUp = false;   // the trump card turned up, in no hand
    bool nine = false;       // a turned-up nine scored for the dealer
};

// Why a play is refused (the Invalid Play texts).
enum PlayRefusal : int { MUST_FOLLOW = 0, MUST_HEAD = 1, MUST_TRUMP = 2, MUST_OVERTRUMP = 3 };

struct PinochleState {
    int16_t type = PGT_TEAMAUCTION;
    PinCard cards[kMaxDeck];
    int16_t deckSize = 48;
    int16_t deckTop = 47;       // cards 0..deckTop are still in the deck
    PinSeat seats[kSeats];
    int16_t pile[kMaxDeck] = {};   // cards taken in tricks this hand
    int16_t pileCount = 0;
    int16_t seatToAct = 0;
    int16_t dealer = 0;
    int16_t leader = 1;
    int16_t prevLeader = 0;
    int16_t carried = 1;        // carried in the state record, read nowhere
    int16_t handNumber = 1;
    int16_t trickNumber = 0;
    int32_t trumpNamed = 0;
    int16_t trumpSuit = NO_SUIT;
    int16_t bidWinner = -1;
    int16_t highBid = 90;
    int16_t turnedUp = -1;      // deck index of the turned-up trump card
    int16_t trickWinner = -1;
    int32_t bidDumped = 0;
    int32_t humanActed = 0;

    // Seat i at position i (Two-Hand: seat 1 at 2), the deck of the type.
    PinochleState();

    // ---- the type ----
    int SeatCount() const { return pinochle::SeatCount(type); }
    int HandSize() const { return pinochle::CardsPerHand(type); }
    bool IsTwoHand() const { return type == PGT_TWOHANDPINOCHLE; }
    bool IsAuction() const { return IsAuctionType(type); }
    bool IsPartnership() const { return IsPartnershipType(type); }
    // A new deck of the type in its built order; seats placed for it.
    void SetType(int newType);
    void BuildDeck();
    // Seats 0..3 at positions 0..3; Two-Hand seat 0 at 0 and seat 1 at 2.
    void PlaceSeats();
    bool TakesPart(int seat) const { return seat >= 0 && seat < SeatCount(); }

    // ---- places round the table ----
    int NextPosition(int position) const;
    int SeatAtPosition(int position) const;
    int NextSeat(int seat) const { return SeatAtPosition(NextPosition(seats[seat & 3].position)); }
    int Partner(int seat) const;
    int LeftOpponent(int seat) const { return NextSeat(seat); }
    int RightOpponent(int seat) const;
    bool IsComputer(int seat) const { return seats[seat & 3].kind != 0; }

    // ---- cards ----
    PinCard& Card(int i) { return cards[i]; }
    const PinCard& Card(int i) const { return cards[i]; }
    int HandCard(int seat, int i) const { return seats[seat & 3].hand[i]; }
    // The card of that rank and suit without holder, from the last deck card down.
    int FindFree(int rank, int suit) const;
    bool DeckContains(int rank, int suit) const;
    // Hand searches (a rank or suit of 0 matches any).
    int FindCard(int seat, int rank, int suit) const;
    int FindSelected(int seat, int rank, int suit) const;
    int FindUnmarked(int seat, int rank, int suit, int kind) const;
    int FindMarked(int seat, int rank, int suit, int kind) const;
    int CountInSuit(int seat, int suit) const;
    // Highest or lowest power of the suit (any for 0), searching from the
    // last card and keeping the first found of a power; -1 when none.
    int Highest(int seat, int suit) const;
    int Lowest(int seat, int suit) const;
    void InsertSorted(int seat, int card);
    bool RemoveFromHand(int seat, int card);
    int CountSelected(int seat) const;
    int CountSelectedInSuit(int seat, int suit) const;
    int CountSelectedOfRank(int seat, int rank) const;
    void SetAllSelected(int seat, bool on);

    // ---- the hand's phases ----
    bool AllMelded() const;
    bool AllPlayed() const;
    bool AllHadDixTurn() const;
    bool HasMoreToDeal() const;
    bool StockHasCards() const { return deckTop >= 0; }
    // The dealer, the bidder, the seat with a dix turn, the seat to meld or
    // the seat to play, as the phase of the hand says.
    void FindSeatToAct();

    // ---- the trick ----
    int LeadSuit() const;
    bool IsTrump(int card) const { return card >= 0 && cards[card].suit == trumpSuit; }
    int HighestInTrick(int suit) const { return HighestBefore(suit, -1); }
    int HighestBefore(int suit, int seat) const;
    bool TrickTrumped() const;
    bool TrumpedBefore(int seat) const;
    bool LedTrump() const;
    bool Beats(int card, int winning) const;
    int TrickWinner() const { return WinnerBefore(-1); }
    int WinnerBefore(int seat) const;
    int WinningPowerInSuit() const;
    // How many seats have a card in the trick.
    int TrickPosition() const;
    bool IsLegalPlay(int card, int* reason) const;
    // The rules of following apply (Two-Hand: from trick 13).
    bool RulesApply() const { return !IsTwoHand() || trickNumber > 12; }
    // The first legal card of the seat's hand, -1 when none.
    int FirstLegalCard(int seat) const;

    // ---- scoring figures ----
    int CountersInPile() const;
    int CountersOut() const;
    bool IsBiddingSide(int seat) const;
    int TeamTotal(int seat) const;
    int TotalMeld(int seat) const;
    bool ContractMade(int seat) const;
    bool DefendersSet(int seat) const;
    bool OwnSideSet(int seat) const;
    bool IsAhead(int seat) const;
    bool IsPartnerWinning(int seat) const;

    // ---- steps ----
    // Scores, hands, trick and auction cleared for a new game.
    void NewGame();
    // The start of a hand (scores cleared on hand 1).
    void BeginHand();
    // Every card loses its meld number and marks.
    void ClearCardMelds();
    // The deal move: the deck takes the codes (deckSize of them).
    void ApplyDeal(const uint8_t* codes);
    // The dealer deals the top card to the receiver.
    DealtCard DealCard(int receiver);
    // The seat to act bids (0 passes).
    void ApplyBid(int value);
    AuctionResult CheckAuction() const;
    void ApplyTrump(int suit);
    // The dix turn's exchange for seat p: the first nine of trump and the
    // turned-up card trade places, or the dealer takes the turned-up card.
    // Gives the card that went into the hand (-1 when nothing moved) and the
    // nine that left it (-1 for the dealer).
    int ExchangeDix(int p, int* nineOut);
    // The seat to act's meld as the move carries it (Part of the MELD move).
    void WriteMeld(int seat, uint8_t* data) const;
    // False when the seat has melded (nothing changes).
    bool ApplyMeld(const uint8_t* data);
    // The seat plays the card at the hand index; false when it can't.
    bool ApplyPlay(int seat, int handIndex);
    // A seat's card into the trick, and what that tells of its hand.
    void NotePlay(int seat, int card);
    // The completed trick's counters go to the winner (and partner).
    void CountTrick();
    // The winner takes the trick and leads the next; gives the winner.
    int GatherTrick();
    // The trick goes to the pile; the trick number moves on.
    void CloseTrick();
    // The seat draws the stock's top card, or the turned-up card when the
    // stock is empty; gives the card (-1 when none).
    int DrawCard(int seat);
    void ScoreHand();
    bool GameOverReached() const;
    // The winner and whether it is a tie (the game over rule).
    int GameWinner(bool* tie) const;
    // The next hand after the standings.
    void NextHand();
};

// Five passes of swaps over the deck's cards (the deck's shuffle).
void ShuffleCards(PinochleState& state, ::Random& random);

// Adds a meld entry (the meld finder's recording, the dix trade, the deal's
// turned-up nine); a reduced run outside Two-Hand converts a royal
// marriage. Never more than 12 entries: a meld that would need a 13th is
// merged into an entry of its kind or refused with a debug line.
void AddMeld(PinochleState& state, int seat, int type, int suit, bool merge);

}  // namespace pinochle
