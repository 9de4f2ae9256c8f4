/*
 * Holds the rules and bookkeeping of a Spades hand, from dealing and bidding through play to the
 * end-of-game test. BeginHand empties the hands, ApplyDeal installs a deck order and DealNext
 * hands cards out until deckTop reaches -1. ApplyBid and ApplyPlay then act for actingSeat, which
 * UpdateActingSeat works out from the bids and trick cards. EndTrick must run before CollectTrick,
 * because collecting clears the trick cards that decide the winner. Seats are found through their
 * table positions rather than their indexes, so turn order and partnerships follow position.
 */
#include "games/spades/SpadesState.h"

#include <cstdio>
#include <cstring>

#include "platform/Random.h"

namespace spades {

int CountSuit(const uint8_t* cards, int n, int suit) {
    int c = 0;
    for (int i = 0; i < n; ++i)
        c += CardSuit(cards[i]) == suit;
    return c;
}

int CountInRange(const uint8_t* cards, int n, int suit, int low, int high) {
    int c = 0;
    for (int i = 0; i < n; ++i)
        c += CardSuit(cards[i]) == suit && CardRank(cards[i]) >= low && CardRank(cards[i]) <= high;
    return c;
}

int RankSum(const uint8_t* cards, int n, int suit) {
    int sum = 0;
    for (int i = 0; i < n; ++i)
        if (CardSuit(cards[i]) == suit)
            sum += CardRank(cards[i]);
    return sum;
}

bool ContainsCard(const uint8_t* cards, int n, uint8_t code) {
    for (int i = 0; i < n; ++i)
        if (cards[i] == code)
            return true;
    return false;
}

// ---- SpadesSeat -------------------------------------------------------------------

int SpadesSeat::IndexOf(uint8_t code) const {
    for (int i = 0; i < count; ++i)
        if (hand[i] == code)
            return i;
    return -1;
}

// Stops at the first card that sorts after the new one and shifts the tail up one slot. The
// full-hand test comes first because that shift writes one byte past the current count.
bool SpadesSeat::InsertSorted(uint8_t code) {
    if (count >= kHandSize)
        return false;
    int at = 0;
    while (at < count && !CardAfter(hand[at], code))
        ++at;
    std::memmove(hand + at + 1, hand + at, static_cast<size_t>(count - at));
    hand[at] = code;
    ++count;
    return true;
}

// Closes the gap and zeroes the freed last slot. With 13 cards and a match at index 4, eight codes
// move down and hand[12] becomes 0.
bool SpadesSeat::Remove(uint8_t code) {
    int at = IndexOf(code);
    if (at < 0)
        return false;
    std::memmove(hand + at, hand + at + 1, static_cast<size_t>(count - at - 1));
    hand[--count] = 0;
    return true;
}

// 100 is stored as bid 0 with doubleNil set, so BidNil holds for both kinds of nil.
void SpadesSeat::SetBid(int value) {
    if (value >= kDoubleNilBid) {
        doubleNil = 1;
        bid = static_cast<int16_t>(value - kDoubleNilBid);
    } else {
        bid = static_cast<int16_t>(value);
    }
}

void SpadesSeat::ResetScore() {
    score = 0;
    bags = 0;
    ResetHand();
}

// Score, bags, position, kind and readyAgain survive, since they outlast a single hand.
void SpadesSeat::ResetHand() {
    doubleNil = 0;
    bid = kNoBid;
    tricks = 0;
    trickCard = 0;
    trumpRemarkMade = 0;
    trumpedThisTrick = 0;
    std::memset(voidShown, 0, sizeof voidShown);
    std::memset(hand, 0, sizeof hand);
    count = 0;
}

// Writes nothing when size is zero or less; longer text is cut to fit the buffer.
void SeatLabel(const SpadesSeat& seat, char* out, int size) {
    if (size <= 0)
        return;
    if (seat.bid == kNoBid)
        out[0] = 0;
    else
        std::snprintf(out, static_cast<size_t>(size), "Bid: %hd%s  Taken: %hd", seat.bid, seat.doubleNil ? "D" : "",
                      seat.tricks);
}

// ---- SpadesState ------------------------------------------------------------------

SpadesState::SpadesState() {
    int i = 0;
    for (int suit = SPADES; suit >= DIAMONDS; --suit)
        for (int rank = kAce; rank >= 2; --rank)
            deck[i++] = CardCode(rank, suit);
    for (int s = 0; s < kSeats; ++s)
        seats[s].position = static_cast<int16_t>(s);
}

// The mask wraps positions, so 4 means 0 and callers may add to a position freely. Seat 0 is the
// answer if no seat has the position.
int SpadesState::SeatAtPosition(int position) const {
    for (int s = 0; s < kSeats; ++s)
        if (seats[s].position == (position & 3))
            return s;
    return 0;
}

// The score lives only on the partnership's scoring seat and is clamped to the int16_t range
// instead of wrapping.
void SpadesState::SetTeamScore(int seat, int score, int bags) {
    SpadesSeat& s = seats[ScoringSeat(seat)];
    s.score = static_cast<int16_t>(score < -32768 ? -32768 : score > 32767 ? 32767 : score);
    s.bags = static_cast<int16_t>(bags);
}

// Nil and a missing bid both add 0, so a bid of 4 beside a partner's nil gives 4.
int SpadesState::TeamBid(int seat) const {
    const SpadesSeat& a = seats[seat & 3];
    const SpadesSeat& b = seats[PartnerSeat(seat)];
    return (a.bid > 0 ? a.bid : 0) + (b.bid > 0 ? b.bid : 0);
}

int SpadesState::TeamTricks(int seat) const { return seats[seat & 3].tricks + seats[PartnerSeat(seat)].tricks; }

bool SpadesState::AllBid() const {
    for (const SpadesSeat& s : seats)
        if (!s.HasBid())
            return false;
    return true;
}

bool SpadesState::AllPlayed() const {
    for (const SpadesSeat& s : seats)
        if (!s.trickCard)
            return false;
    return true;
}

bool SpadesState::SpadesBroken() const { return CountSuit(played, playedCount, SPADES) > 0; }

// A seat out of range or a card not in the hand returns false with PLAY_OK, so reason alone
// doesn't show that a play is allowed.
bool SpadesState::IsLegalPlay(int seat, uint8_t code, int* reason) const {
    *reason = PLAY_OK;
    if (seat < 0 || seat >= kSeats || !seats[seat].Holds(code))
        return false;
    const SpadesSeat& s = seats[seat];
    // The leader may open with an unbroken spade only when the whole hand is spades, as there is
    // nothing else to lead.
    if (seat == leader) {
        if (CardSuit(code) == SPADES && !SpadesBroken() && s.CountSuit(SPADES) < s.count) {
            *reason = PLAY_SPADES_UNBROKEN;
            return false;
        }
        return true;
    }
    // A lead suit of 0 means the leader hasn't played yet, and then no suit has to be followed.
    int lead = LeadSuit();
    if (lead && CardSuit(code) != lead && s.CountSuit(lead) > 0) {
        *reason = PLAY_MUST_FOLLOW;
        return false;
    }
    return true;
}

// With a heart led and the nine of hearts best, the king of hearts wins by rank and the two of
// spades wins as trump, but the ace of clubs loses.
bool SpadesState::Beats(uint8_t card, uint8_t best, int leadSuit) {
    if (CardSuit(card) == CardSuit(best))
        return CardRank(card) > CardRank(best);
    if (CardSuit(card) == SPADES)
        return true;
    return CardSuit(card) == leadSuit && CardSuit(best) != SPADES;
}

// Starts from the leader's card and visits the other three seats in turn order. Empty slots are
// skipped, so it also works on a trick in progress.
int SpadesState::TrickWinner() const {
    uint8_t best = seats[leader & 3].trickCard;
    if (!best)
        return -1;
    int lead = CardSuit(best);
    int winner = leader;
    int s = leader;
    for (int i = 0; i < 3; ++i) {
        s = NextSeat(s);
        uint8_t card = seats[s].trickCard;
        if (card && Beats(card, best, lead)) {
            best = card;
            winner = s;
        }
    }
    return winner;
}

// The dealer acts until the cards are out. After that the first seat from the leader without a bid
// acts, and only when all have bid does the search turn to seats without a trick card. With four
// cards down it falls back to seat 0.
void SpadesState::UpdateActingSeat() {
    if (deckTop != -1 || trickNumber == 0) {
        actingSeat = dealer;
        return;
    }
    int s = leader;
    for (int i = 0; i < kSeats; ++i, s = NextSeat(s)) {
        if (!seats[s].HasBid()) {
            actingSeat = static_cast<int16_t>(s);
            return;
        }
    }
    s = leader;
    for (int i = 0; i < kSeats; ++i, s = NextSeat(s)) {
        if (!seats[s].trickCard) {
            actingSeat = static_cast<int16_t>(s);
            return;
        }
    }
    actingSeat = 0;
}

void SpadesState::NewGame() {
    playedCount = 0;
    for (SpadesSeat& s : seats)
        s.ResetScore();
    handNumber = 1;
    trickNumber = 0;
    dealer = 0;
    leader = 1;
    humanHasBid = 0;
}

void SpadesState::BeginHand() {
    if (handNumber == 1)
        for (SpadesSeat& s : seats)
            s.ResetScore();
    for (SpadesSeat& s : seats)
        s.ResetHand();
    playedCount = 0;
    deckTop = 51;
}

// The first hand always has South's seat as dealer; later hands keep the dealer already set. The
// leader is the seat after the dealer.
void SpadesState::ApplyDeal(const uint8_t* codes) {
    trickNumber = 1;
    if (handNumber == 1)
        dealer = static_cast<int16_t>(SeatAtPosition(SOUTH));
    leader = static_cast<int16_t>(NextSeat(dealer));
    std::memcpy(deck, codes, kDeckSize);
    deckTop = 51;
}

// The first card (deckTop 51, dealt 0) goes one position past the dealer, and the fourth (deckTop
// 48, dealt 3) goes four past, which wraps to the dealer.
int SpadesState::DealSeat() const {
    int dealt = 51 - deckTop;
    return SeatAtPosition(seats[dealer & 3].position + 1 + dealt);
}

int SpadesState::DealNext(uint8_t* code) {
    if (deckTop < 0)
        return -1;
    // The seat must be read before deckTop drops, because DealSeat derives it from deckTop.
    int seat = DealSeat();
    *code = deck[deckTop--];
    if (!seats[seat].InsertSorted(*code))
        return -1;
    return seat;
}

void SpadesState::ApplyBid(int value) {
    SpadesSeat& s = seats[actingSeat & 3];
    if (s.kind == 0)
        humanHasBid = 1;
    if (!s.HasBid())
        s.SetBid(value);
}

// Checks only that the seat has no card down and holds this one; following suit and breaking
// spades are judged by IsLegalPlay.
bool SpadesState::ApplyPlay(uint8_t code) {
    int seat = actingSeat & 3;
    SpadesSeat& s = seats[seat];
    if (s.trickCard || !s.Holds(code))
        return false;
    bool broken = SpadesBroken();
    s.Remove(code);
    s.trickCard = code;
    if (seat != leader) {
        int lead = LeadSuit();
        if (lead && CardSuit(code) != lead)
            s.voidShown[lead] = 1;
    } else if (CardSuit(code) == SPADES && !broken) {
        // Under IsLegalPlay, leading an unbroken spade requires a hand of nothing but spades, so
        // the play reveals a void in the other three suits.
        s.voidShown[DIAMONDS] = s.voidShown[CLUBS] = s.voidShown[HEARTS] = 1;
    }
    return true;
}

int SpadesState::EndTrick() {
    int winner = TrickWinner();
    if (winner < 0)
        return -1;
    ++seats[winner].tricks;
    leader = static_cast<int16_t>(winner);
    return winner;
}

// Cards are stored starting from leader, which is the trick's winner once EndTrick has run.
// Collecting the thirteenth trick moves trickNumber to 14 and returns true.
bool SpadesState::CollectTrick() {
    int s = leader;
    for (int i = 0; i < kSeats; ++i, s = NextSeat(s)) {
        if (seats[s].trickCard && playedCount < kDeckSize)
            played[playedCount++] = seats[s].trickCard;
        seats[s].ClearTrickCard();
    }
    ++trickNumber;
    return trickNumber > 13;
}

bool SpadesState::GameEnded() const {
    int ns = TeamScore(SeatAtPosition(SOUTH)), ew = TeamScore(SeatAtPosition(EAST));
    return ns >= 500 || ns <= -300 || ew >= 500 || ew <= -300;
}

// False also covers a tie and an unfinished game, so GameEnded has to be asked as well. At 510 to
// 505 North-South win; at 500 each they don't.
bool SpadesState::NorthSouthWins() const {
    int ns = TeamScore(SeatAtPosition(SOUTH)), ew = TeamScore(SeatAtPosition(EAST));
    return (ns >= 500 && ns > ew) || (ew <= -300 && ew < ns);
}

// Makes 260 draws, and since it only swaps, the deck keeps the same set of cards.
void ShuffleDeck(uint8_t* deck, ::Random& random) {
    for (int pass = 0; pass < 5; ++pass) {
        for (int j = 0; j < kDeckSize; ++j) {
            int a = static_cast<int>(random.Below(kDeckSize - 1));
            uint8_t held = deck[j];
            deck[j] = deck[a];
            deck[a] = held;
        }
    }
}

}  // namespace spades
