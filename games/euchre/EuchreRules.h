#pragma once
// The state of a Euchre table without its pictures, and the rules that
// carry a hand from the deal through the two bidding rounds, the pick-up
// and discard, the five tricks and the score. Cards are named by their
// position in the deck (0..23); the deck holds each position's card code.
// The game object lays the table's pictures out from this state; the
// computer player and the state record read and write it.
#include <cstdint>

#include "games/euchre/EuchreCodes.h"

class Random;

namespace euchre {

struct EuchreSeat {
    int8_t position = 0;
    int8_t computer = 0;   // 1 a computer character, 0 a person
    int8_t skill = 1;      // 0 Beginner, 1 Intermediate, 2 Advanced (1 for a person)
    int8_t count = 0;
    // The hand in its order: deck positions, and for each the suit list it
    // was sorted into and the value it was sorted by.
    uint8_t hand[kMaxHand] = {};
    int8_t listSuit[kMaxHand] = {};
    int8_t sortValue[kMaxHand] = {};
    int32_t tricks = 0;
    int32_t lastPoints = 0;
    int32_t points = 0;    // the team's, kept equal on both partners
    int32_t bids = 0;
    int32_t ready = 0;
    int32_t hasDiscarded = 0;
    int32_t played = 0;
    int32_t voids[4] = {};
    // The strength the seat's last computer bid decision found.
    int32_t bidStrength = -1;

    int IndexOf(uint8_t card) const;
    bool Holds(uint8_t card) const { return IndexOf(card) >= 0; }
    void SetVoid(int suit) {
        if (IsSuit(suit))
            voids[suit] = 1;
    }
    bool IsVoid(int suit) const { return !IsSuit(suit) || voids[suit] != 0; }
};

// The trick being played and what the hand's tricks showed so far.
struct EuchreTrick {
    uint8_t cards[kSeats] = {kNoCard, kNoCard, kNoCard, kNoCard};
    int8_t seats[kSeats] = {-1, -1, -1, -1};
    int32_t count = 0;
    uint8_t winningCard = kNoCard;
    int32_t suitLeader[4] = {-1, -1, -1, -1};   // the seat that last led the suit
    int32_t reserved = 0;
    int32_t tricksPlayed = 0;
    int32_t ledSuit = -1;
    int32_t bestLed = 0;
    int32_t winner = 0;
    int32_t bestTrump = 0;
    int32_t currentWinner = 0;
    int32_t size = 0;       // 4, or 3 when the maker plays alone
    int32_t trump = -1;

    void Reset();
    bool IsFull() const { return size > 0 && count >= size; }
};

// Why a card may not be played.
enum PlayRefusal : int { PLAY_OK = 0, PLAY_MUST_FOLLOW = 1, PLAY_NOT_HELD = 2 };

// What the bid just processed leads to (the room script's next state).
enum BidOutcome : int {
    BID_NEXT_BIDDER,   // a pass: the next seat bids
    BID_THROWN_IN,     // everybody passed twice: no score, the next seat deals
    BID_ALONE,         // the maker plays alone: the partner sits out first
    BID_PICK_UP,       // the dealer picks the turned card up
    BID_PLAY,          // a suit was named: play begins
};

// What a trick that was just completed means for the talk.
enum TrickRemark : int {
    TRICK_NO_REMARK = 0,
    TRICK_MAKERS_THIRD = 8,    // the makers' third trick, before the last
    TRICK_DEFENDERS_THIRD = 9, // the makers are euchred
    TRICK_MAKERS_LAST = 11,    // the makers' third trick was the fifth
};

struct HandScore {
    int scoringSeat = 0;    // the South or the West seat
    int teamTricks = 0;
    int points = 0;
    bool makers = false;    // the scoring team made trump
    bool gameOver = false;
    bool southReached = false;
};

struct EuchreState {
    uint8_t deck[kDeckSize];       // the card code of each deck position
    int32_t deckTop = kDeckSize - 1;
    EuchreSeat seats[kSeats];
    EuchreTrick trick;
    uint8_t played[kTricks * kSeats] = {};   // the completed tricks' cards, in order
    int32_t playedCount = 0;
    int32_t current = kNoSeat;
    int32_t maker = kNoSeat;
    int32_t dealer = kNoSeat;
    uint8_t rightBower = kNoCard, leftBower = kNoCard;
    uint8_t upCard = kNoCard;
    uint8_t dealerDiscard = kNoCard;
    uint8_t discardMark = kNoCard;   // the card the dealer chose to discard
    int32_t preGame = 0;
    int32_t awaitingHuman = 0;
    int32_t cardMoving = 0;
    int32_t dealComplete = 0;
    int32_t alone = 0;
    int32_t newGame = 1;
    int32_t gameOver = 0;
    int32_t round = 1;
    int32_t bid = kPass;
    int32_t target = 5;
    int32_t sortMode = 1;
    int32_t stickTheDealer = 0;

    // The deck as built: position 0 the ace of hearts, 23 the nine of
    // spades; the seats at South, West, North, East.
    EuchreState();

    // ---- cards ----
    uint8_t Code(uint8_t card) const { return card < kDeckSize ? deck[card] : 0; }
    int Trump() const { return trick.trump; }
    bool BowersKnown() const { return rightBower != kNoCard; }
    // The left bower belongs to the trump suit in every rule.
    int EffectiveSuit(uint8_t card) const;
    bool IsTrump(uint8_t card) const { return Trump() >= 0 && EffectiveSuit(card) == Trump(); }
    // 16 the right bower, 15 the left (once the bowers are known), else the rank.
    int Value(uint8_t card, bool bowerAware = true) const;
    // The position of the card with that code, kNoCard when none.
    uint8_t FindCard(uint8_t code) const;

    // ---- seats ----
    int SeatAtPosition(int position) const;
    int Next(int seat) const { return SeatAtPosition(NextPosition(seats[seat & 3].position)); }
    int Partner(int seat) const { return SeatAtPosition(PartnerPosition(seats[seat & 3].position)); }
    bool IsMakersTeam(int seat) const { return maker >= 0 && (seat == maker || seat == Partner(maker)); }
    int TeamTricks(int seat) const { return seats[seat & 3].tricks + seats[Partner(seat)].tricks; }
    // Points capped at the target.
    int Points(int seat) const;
    // The seat that sits out: the lone maker's partner, else -1.
    int SittingOut() const { return alone && maker >= 0 ? Partner(maker) : kNoSeat; }
    // -1 advances to the next seat clockwise (the lone maker's partner
    // skipped); a seat index makes that seat current.
    void SetCurrentPlayer(int seat);

    // ---- hands ----
    // The card joins the hand; with sort mode 1 or 2 the hand is rebuilt
    // from its suit lists (Hearts, Clubs, Diamonds, Spades; ascending or
    // descending), trumpAware putting the left bower among the trumps.
    void AddToHand(int seat, uint8_t card, bool trumpAware);
    bool RemoveFromHand(int seat, uint8_t card);
    // Every card added again trump-aware (nothing with sort mode 0).
    void Resort(int seat);
    // Cards of that effective suit in the hand.
    int CountFollowing(int seat, int suit) const;

    // ---- the steps of a hand ----
    // Options bytes 0..2 of the game block; a network game plays to 5 with
    // stick the dealer whatever the bytes say.
    void ReadRules(const uint8_t* block, bool network);
    // The seats' hands and this hand's fields emptied (points too on a new
    // game); the deck top back to 23.
    void BeginHand();
    void Shuffle(Random& random);
    // The next dealer clockwise, or for the room's first hand the seat after
    // firstDraw (0..3); current = dealer.
    void ChooseDealer(int firstDraw);
    // The seat that receives the card after the one to seat.
    static int NextDealSeat(int seat) { return (seat + 1) & 3; }
    // The deck's top card to the seat; kNoCard when none is left.
    uint8_t DealTo(int seat);
    // The next card of the deck turned up.
    void TurnUpCard();
    // The bid and alone flag of the current seat processed.
    BidOutcome ProcessBid();
    // For a lone hand: whether the dealer (an opponent) still picks up.
    bool SetUpLoneHand();
    // The turned card into the dealer's hand.
    void PickUpCard();
    // The dealer lays the card away; the seat that leads becomes current.
    bool Discard(uint8_t card);
    // Human hands sorted trump-aware.
    void StartPlay();
    PlayRefusal CheckPlay(int seat, uint8_t card) const;
    // Current plays the card: it leaves the hand and joins the trick.
    bool PlayCard(uint8_t card);
    TrickRemark CompleteTrick();
    // The trick's cards to the played cards, current to the winner (or on to
    // the next seat while the trick is not full); true after the fifth trick.
    bool NextTrick();
    HandScore ScoreHand();
    // The seat at South and the seat at West (the scoring seats).
    int SouthSeat() const { return SeatAtPosition(SOUTH); }
    int WestSeat() const { return SeatAtPosition(WEST); }

    // The trick's fields after a card of seat (the winner, the led suit,
    // the voids it showed).
    void AddToTrick(uint8_t card, int seat);
    void SetBowers();
};

// Five passes of swaps, each position with one drawn below 23 (the deck's
// shuffle on its list of cards).
void ShuffleCodes(uint8_t* deck, Random& random);

}  // namespace euchre
