/*
 * Holds the whole table of a pinochle game as plain data and moves it forward one step at a time.
 * Hands, the undealt stock and the turned-up card all refer to cards by index into one shared
 * array, so a card's rank, holder and marks live in a single place. SetType builds the deck and
 * seating for a variant; after that a hand runs from BeginHand through ApplyDeal and repeated
 * DealCard calls to bids, trump, the dix exchange and melds. FindSeatToAct derives whose turn it
 * is from the flags those steps leave behind, so a step that fails to set its flag stalls the turn
 * order.
 */
#include "games/pinochle/PinochleState.h"

#include <cstring>

#include "platform/Debug.h"
#include "platform/Random.h"

namespace pinochle {

// ---- cards and seats -------------------------------------------------------------------

void PinCard::SetMark(int kind, bool on) {
    // Stored as exactly 0 or 1; a kind other than the three tested leaves the card unchanged.
    uint8_t v = on ? 1 : 0;
    if (kind == MARK_SEQUENCE)
        sequence = v;
    else if (kind == MARK_GROUP)
        group = v;
    else if (kind == MARK_SPECIAL)
        special = v;
}

// Turns a card index into its place in this hand, or -1 when the hand does not hold it. The result
// shifts whenever a card is inserted or removed, so it must not be kept across such calls.
int PinSeat::IndexInHand(int card) const {
    for (int i = 0; i < count; ++i)
        if (hand[i] == card)
            return i;
    return -1;
}

// Returns the multiplier of the first entry with this type and suit, and 0 when there is none. The
// index pointer is optional and receives -1 on a miss.
int PinSeat::FindMeldEntry(int type, int suit, int* index) const {
    for (int i = 0; i < meldCount && i < kMaxMelds; ++i)
        if (melds[i].type == type && melds[i].suit == suit) {
            if (index)
                *index = i;
            return melds[i].multiplier;
        }
    if (index)
        *index = -1;
    return 0;
}

void PinSeat::ClearMelds() {
    meldCount = 0;
    // Every slot is blanked, not just the first meldCount, because WriteMeld copies all the slots
    // and would otherwise send entries from an earlier hand.
    for (MeldEntry& m : melds)
        m = MeldEntry{};
}

void PinSeat::ResetForHand() {
    handScore = counters = meldTotal = 0;
    // 0 is a valid card index, so "nothing played" has to be -1; AllPlayed and FindSeatToAct test
    // for a negative value.
    played = -1;
    melded = passed = hasBid = dixHandled = dealersNine = 0;
    trumpRemark = contractRemark = meldRemark = 0;
    meldCounter = 0;
    ClearMelds();
    count = 0;
    // Five slots because suits are used directly as indexes and 0 stands for "any suit" in the
    // searches below.
    for (int s = 0; s <= 4; ++s) {
        voids[s] = 0;
        highestPossible[s] = 6;
        sameCard[s] = 0;
    }
}

// ---- the state -------------------------------------------------------------------------

PinochleState::PinochleState() {
    for (int i = 0; i < kSeats; ++i)
        seats[i].index = static_cast<int16_t>(i);
    SetType(PGT_TEAMAUCTION);
}

void PinochleState::SetType(int newType) {
    // The type must be stored first: the deck, the seating and the opening bid are all derived
    // from it. An unknown type falls back to team auction.
    type = static_cast<int16_t>(IsGameType(newType) ? newType : PGT_TEAMAUCTION);
    BuildDeck();
    PlaceSeats();
    highBid = static_cast<int16_t>(OpeningHighBid(type));
}

// Lays the cards out copy by copy, then by suit and ascending rank, so equal cards of different
// copies have different indexes. The hands are emptied as well, since the indexes they held now
// name other cards.
void PinochleState::BuildDeck() {
    deckSize = static_cast<int16_t>(DeckSize(type));
    int n = 0;
    for (int copy = 0; copy < Copies(type); ++copy)
        for (int suit = DIAMONDS; suit <= SPADES; ++suit)
            for (int rank = LowestRank(type); rank <= ACE; ++rank) {
                PinCard& c = cards[n++];
                c = PinCard{};
                c.rank = static_cast<int8_t>(rank);
                c.suit = static_cast<int8_t>(suit);
            }
    // Slots beyond this variant's deck are blanked so that nothing remains of a larger deck used
    // before.
    for (int i = n; i < kMaxDeck; ++i)
        cards[i] = PinCard{};
    // The stock is the index range 0 to deckTop and is dealt from the high end down; -1 means it
    // is empty.
    deckTop = static_cast<int16_t>(deckSize - 1);
    pileCount = 0;
    turnedUp = -1;
    for (PinSeat& s : seats) {
        s.count = 0;
        s.played = -1;
    }
}

void PinochleState::PlaceSeats() {
    for (int i = 0; i < kSeats; ++i) {
        seats[i].index = static_cast<int16_t>(i);
        seats[i].position = static_cast<int16_t>(i);
    }
    // Two-Hand play alternates between SOUTH and NORTH in NextPosition, so the second seat has to
    // sit at NORTH for SeatAtPosition to find it.
    if (IsTwoHand()) {
        seats[1].position = NORTH;
        seats[2].position = WEST;
    }
}

int PinochleState::NextPosition(int position) const {
    if (IsTwoHand())
        return position == SOUTH ? NORTH : SOUTH;
    // The mask wraps position 3 round to 0.
    return (position + 1) & 3;
}

int PinochleState::SeatAtPosition(int position) const {
    for (int i = 0; i < SeatCount(); ++i)
        if (seats[i].position == position)
            return i;
    // A position that no active seat occupies yields seat 0 rather than an error, so a caller
    // cannot tell a miss from a real seat 0.
    return 0;
}

// Without partnerships a seat is its own partner. Otherwise the partner sits two positions on:
// position 3 gives (3 + 2) & 3 = 1.
int PinochleState::Partner(int seat) const {
    if (!IsPartnership())
        return seat & 3;
    return SeatAtPosition((seats[seat & 3].position + 2) & 3);
}

int PinochleState::RightOpponent(int seat) const {
    if (IsTwoHand())
        return NextSeat(seat);
    // Adding 3 modulo 4 steps one position back without going negative: position 0 gives 3.
    return SeatAtPosition((seats[seat & 3].position + 3) & 3);
}

// ---- card searches ---------------------------------------------------------------------

int PinochleState::FindFree(int rank, int suit) const {
    // Free means no holder, which includes the turned-up card, since DealCard leaves its holder at
    // -1. Searching from the top finds the copy with the highest index.
    for (int i = deckSize - 1; i >= 0; --i)
        if (cards[i].holder < 0 && cards[i].rank == rank && cards[i].suit == suit)
            return i;
    return -1;
}

// Looks only at the undealt part of the deck, so cards already dealt or turned up do not count.
bool PinochleState::DeckContains(int rank, int suit) const {
    for (int i = 0; i <= deckTop && i < deckSize; ++i)
        if (cards[i].Is(rank, suit))
            return true;
    return false;
}

// Returns an index into the card array, not a place in the hand; -1 when the seat lacks the card.
// With two equal copies the first in hand order is returned.
int PinochleState::FindCard(int seat, int rank, int suit) const {
    const PinSeat& s = seats[seat & 3];
    for (int i = 0; i < s.count; ++i)
        if (cards[s.hand[i]].Is(rank, suit))
            return s.hand[i];
    return -1;
}

int PinochleState::FindSelected(int seat, int rank, int suit) const {
    const PinSeat& s = seats[seat & 3];
    for (int i = 0; i < s.count; ++i)
        if (cards[s.hand[i]].Is(rank, suit) && cards[s.hand[i]].selected)
            return s.hand[i];
    return -1;
}

// Skips copies already used in this kind of meld, so that a second copy can be found. If one of
// two equal queens is marked as part of a sequence, a search for that kind returns the other,
// while a search for another kind may still return the first.
int PinochleState::FindUnmarked(int seat, int rank, int suit, int kind) const {
    const PinSeat& s = seats[seat & 3];
    for (int i = 0; i < s.count; ++i) {
        const PinCard& c = cards[s.hand[i]];
        if (c.rank == rank && c.suit == suit && !c.Marked(kind))
            return s.hand[i];
    }
    return -1;
}

int PinochleState::FindMarked(int seat, int rank, int suit, int kind) const {
    const PinSeat& s = seats[seat & 3];
    for (int i = 0; i < s.count; ++i) {
        const PinCard& c = cards[s.hand[i]];
        if (c.rank == rank && c.suit == suit && c.Marked(kind))
            return s.hand[i];
    }
    return -1;
}

int PinochleState::CountInSuit(int seat, int suit) const {
    const PinSeat& s = seats[seat & 3];
    int n = 0;
    for (int i = 0; i < s.count; ++i)
        n += cards[s.hand[i]].suit == suit;
    return n;
}

// Suit 0 searches the whole hand. The scan runs from the end and replaces the best only on a
// strictly greater power, so among equals the card latest in the hand wins. An empty hand or a
// missing suit gives -1.
int PinochleState::Highest(int seat, int suit) const {
    const PinSeat& s = seats[seat & 3];
    int best = -1, bestPower = -1;
    for (int i = s.count - 1; i >= 0; --i) {
        const PinCard& c = cards[s.hand[i]];
        if ((suit == 0 || c.suit == suit) && c.GetPower() > bestPower) {
            best = s.hand[i];
            bestPower = c.GetPower();
        }
    }
    return best;
}

// Mirrors Highest, with the same scan from the end, so equal cards again resolve to the one latest
// in the hand.
int PinochleState::Lowest(int seat, int suit) const {
    const PinSeat& s = seats[seat & 3];
    int best = -1, bestPower = 99;
    for (int i = s.count - 1; i >= 0; --i) {
        const PinCard& c = cards[s.hand[i]];
        if ((suit == 0 || c.suit == suit) && c.GetPower() < bestPower) {
            best = s.hand[i];
            bestPower = c.GetPower();
        }
    }
    return best;
}

// Keeps the hand ordered by suit, then by rising power, and records the new holder. A full hand or
// a negative card is ignored without notice, and the holder then stays as it was.
void PinochleState::InsertSorted(int seat, int card) {
    PinSeat& s = seats[seat & 3];
    if (s.count >= kMaxHand || card < 0)
        return;
    const PinCard& c = cards[card];
    // Defaults to the end, for a card that sorts after everything held. The strict comparison
    // below also puts a card behind its equal copy.
    int at = s.count;
    for (int i = 0; i < s.count; ++i) {
        const PinCard& h = cards[s.hand[i]];
        if (h.suit > c.suit || (h.suit == c.suit && h.GetPower() > c.GetPower())) {
            at = i;
            break;
        }
    }
    // Shifting starts at the end so that no entry is overwritten before it has been moved.
    for (int i = s.count; i > at; --i)
        s.hand[i] = s.hand[i - 1];
    s.hand[at] = static_cast<int16_t>(card);
    ++s.count;
    cards[card].holder = static_cast<int8_t>(seat & 3);
}

// Closes the gap and so preserves the sort order. The card's holder is not changed; the caller
// sets it, as ExchangeDix does.
bool PinochleState::RemoveFromHand(int seat, int card) {
    PinSeat& s = seats[seat & 3];
    int at = s.IndexInHand(card);
    if (at < 0)
        return false;
    for (int i = at; i + 1 < s.count; ++i)
        s.hand[i] = s.hand[i + 1];
    --s.count;
    return true;
}

int PinochleState::CountSelected(int seat) const { return CountSelectedInSuit(seat, 0); }

// Suit 0 counts selected cards of every suit, which is how CountSelected uses it.
int PinochleState::CountSelectedInSuit(int seat, int suit) const {
    const PinSeat& s = seats[seat & 3];
    int n = 0;
    for (int i = 0; i < s.count; ++i)
        n += cards[s.hand[i]].selected && (suit == 0 || cards[s.hand[i]].suit == suit);
    return n;
}

int PinochleState::CountSelectedOfRank(int seat, int rank) const {
    const PinSeat& s = seats[seat & 3];
    int n = 0;
    for (int i = 0; i < s.count; ++i)
        n += cards[s.hand[i]].selected && cards[s.hand[i]].rank == rank;
    return n;
}

void PinochleState::SetAllSelected(int seat, bool on) {
    const PinSeat& s = seats[seat & 3];
    for (int i = 0; i < s.count; ++i)
        cards[s.hand[i]].selected = on ? 1 : 0;
}

// ---- phases ----------------------------------------------------------------------------

bool PinochleState::AllMelded() const {
    for (int i = 0; i < SeatCount(); ++i)
        if (!seats[i].melded)
            return false;
    return true;
}

bool PinochleState::AllPlayed() const {
    for (int i = 0; i < SeatCount(); ++i)
        if (seats[i].played < 0)
            return false;
    return true;
}

// Sums the flag over all four seats rather than SeatCount, so it suits the four-handed variants.
bool PinochleState::AllHadDixTurn() const {
    int n = 0;
    for (const PinSeat& s : seats)
        n += s.dixHandled;
    return n == 4;
}

// Two-Hand stops dealing once deckTop reaches 22, which leaves the 23 cards at indexes 0 to 22 as
// the stock. With 48 cards that is after 25: both hands of 12 and the turned-up card. The other
// variants deal the deck out.
bool PinochleState::HasMoreToDeal() const { return IsTwoHand() ? deckTop > 22 : deckTop >= 0; }

// The checks run in the order of the phases: deal, auction, dix exchange, naming trump, melding,
// play. The first phase with a seat still pending decides, so moving a block changes the flow of
// the game.
void PinochleState::FindSeatToAct() {
    int n = SeatCount();
    // NewGame leaves trickNumber at 0 and ApplyDeal sets it to 1, so before the first deal the
    // dealer acts.
    if ((StockHasCards() && !IsTwoHand()) || trickNumber == 0) {
        seatToAct = dealer;
        return;
    }
    if (IsAuction()) {
        // Bidding goes on from the seat after the high bidder, or from the leader while nobody has
        // bid. With seat 2 high and seat 3 passed, the turn goes to seat 0. When everyone but the
        // high bidder has passed, no seat matches and the later phases are tried.
        int s = bidWinner < 0 ? leader : NextSeat(bidWinner);
        for (int k = 0; k < n; ++k, s = NextSeat(s))
            if (!seats[s].passed && s != bidWinner) {
                seatToAct = static_cast<int16_t>(s);
                return;
            }
    }
    if (type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) {
        int s = leader;
        for (int k = 0; k < n; ++k, s = NextSeat(s))
            if (!seats[s].dixHandled) {
                seatToAct = static_cast<int16_t>(s);
                return;
            }
    }
    if (!IsTwoHand()) {
        // Must come before the meld search, which would otherwise hand the turn to the leader
        // before the bid winner has named trump.
        if (IsAuction() && !trumpNamed && bidWinner >= 0) {
            seatToAct = bidWinner;
            return;
        }
        int s = leader;
        for (int k = 0; k < n; ++k, s = NextSeat(s))
            if (!seats[s].melded) {
                seatToAct = static_cast<int16_t>(s);
                return;
            }
    }
    int s = leader;
    for (int k = 0; k < n; ++k, s = NextSeat(s))
        if (seats[s].played < 0) {
            seatToAct = static_cast<int16_t>(s);
            return;
        }
    // Everyone has played. In Two-Hand the trick winner acts next, with the leader as fallback
    // when there is no winner; the other variants report seat 0.
    if (IsTwoHand()) {
        int w = TrickWinner();
        seatToAct = static_cast<int16_t>(w >= 0 ? SeatAtPosition(seats[w].position) : leader);
    } else {
        seatToAct = 0;
    }
}

// ---- steps -----------------------------------------------------------------------------

void PinochleState::NewGame() {
    pileCount = 0;
    for (int i = 0; i < deckSize; ++i) {
        cards[i].holder = -1;
        cards[i].ClearMelds();
        cards[i].selected = cards[i].keep = 0;
    }
    for (PinSeat& s : seats) {
        s.ClearScore();
        s.ResetForHand();
    }
    handNumber = 1;
    trickNumber = 0;
    trumpNamed = 0;
    highBid = static_cast<int16_t>(OpeningHighBid(type));
    bidWinner = -1;
    dealer = 0;
    leader = 1;
    humanActed = 0;
    turnedUp = -1;
    trickWinner = -1;
    deckTop = static_cast<int16_t>(deckSize - 1);
}

// Scores are cleared only on the first hand, so they carry over between hands. Meld marks on the
// cards are not reset here; ApplyDeal and ClearCardMelds do that.
void PinochleState::BeginHand() {
    if (handNumber == 1)
        for (PinSeat& s : seats)
            s.ClearScore();
    bidDumped = 0;
    for (PinSeat& s : seats)
        s.ResetForHand();
    for (int i = 0; i < deckSize; ++i)
        cards[i].holder = -1;
    pileCount = 0;
    turnedUp = -1;
    deckTop = static_cast<int16_t>(deckSize - 1);
}

void PinochleState::ClearCardMelds() {
    for (int i = 0; i < deckSize; ++i) {
        cards[i].ClearMelds();
        cards[i].selected = cards[i].keep = 0;
    }
}

// Overwrites rank and suit of each card from the given codes, so codes must hold at least deckSize
// bytes. Because the stock is dealt from the top, the last code is the first card dealt.
void PinochleState::ApplyDeal(const uint8_t* codes) {
    trickNumber = 1;
    // Only the first hand fixes the dealer at SOUTH; later hands use the dealer already set. The
    // leader follows from the dealer and so is computed after it.
    if (handNumber == 1)
        dealer = static_cast<int16_t>(SeatAtPosition(SOUTH));
    leader = static_cast<int16_t>(NextSeat(dealer));
    for (int i = 0; i < deckSize; ++i) {
        PinCard& c = cards[i];
        c.rank = static_cast<int8_t>(CodeRank(codes[i]));
        c.suit = static_cast<int8_t>(CodeSuit(codes[i]));
        c.holder = -1;
        c.ClearMelds();
        c.selected = c.keep = 0;
    }
    deckTop = static_cast<int16_t>(deckSize - 1);
    turnedUp = -1;
}

// Takes the top card of the stock and either puts it in the receiver's hand or turns it up for
// trump. With an empty stock it returns a default DealtCard and changes nothing.
DealtCard PinochleState::DealCard(int receiver) {
    DealtCard out;
    if (deckTop < 0 || deckTop >= deckSize)
        return out;
    int card = deckTop--;
    out.card = card;
    out.receiver = receiver;
    PinSeat& r = seats[receiver & 3];
    PinSeat& d = seats[dealer & 3];
    PinCard& c = cards[card];
    // In Two-Hand the card dealt to the non-dealer beyond a full hand is the trump card. A nine
    // there earns the dealer 10 points, and the card takes the dealer's next meld number, which
    // stops rising at kMaxMeldNumber.
    if (IsTwoHand() && r.count >= HandSize() && receiver != dealer) {
        out.turnedUp = true;
        trumpSuit = c.suit;
        turnedUp = static_cast<int16_t>(card);
        if (c.rank == NINE) {
            out.nine = true;
            AddMeld(*this, dealer, MELD_DIX, trumpSuit, true);
            if (d.meldCounter < kMaxMeldNumber)
                ++d.meldCounter;
            d.meldTotal = static_cast<int16_t>(d.meldTotal + 10);
            c.meldNumber = d.meldCounter;
            c.special = 1;
        }
    } else if ((type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) && receiver == dealer &&
               r.count == HandSize() - 1) {
        // Here the dealer's own last card is turned up, so the dealer stays one card short until
        // ExchangeDix moves it into the hand. A nine is worth 10 points at once.
        out.turnedUp = true;
        trumpSuit = c.suit;
        turnedUp = static_cast<int16_t>(card);
        if (c.rank == NINE) {
            out.nine = true;
            r.dealersNine = 1;
            AddMeld(*this, receiver, MELD_TRADED_NINE, trumpSuit, true);
            r.meldTotal = static_cast<int16_t>(r.meldTotal + 10);
            c.special = 1;
        }
    }
    // The turned-up card belongs to no hand yet; turnedUp is what keeps track of it.
    if (out.turnedUp)
        c.holder = -1;
    else
        InsertSorted(receiver, card);
    return out;
}

// Zero is a pass and any other value a bid for the seat to act. A pass clears hasBid even after an
// earlier bid, so hasBid marks those still in the auction, while highBid and bidWinner remain with
// the last bidder.
void PinochleState::ApplyBid(int value) {
    PinSeat& s = seats[seatToAct & 3];
    if (value != 0) {
        s.passed = 0;
        s.hasBid = 1;
        bidWinner = seatToAct;
        highBid = static_cast<int16_t>(value);
        s.bid = static_cast<int16_t>(value);
    } else {
        s.passed = 1;
        s.hasBid = 0;
    }
}

// The auction is over when one bidder remains against three passes. With no bids, three passes are
// enough to dump the bid, without waiting for the fourth seat.
AuctionResult PinochleState::CheckAuction() const {
    int bids = 0, passes = 0;
    for (int i = 0; i < SeatCount(); ++i) {
        bids += seats[i].hasBid != 0;
        passes += seats[i].passed != 0;
    }
    if (bids == 0 && (passes == 3 || passes == 4)) {
        // In double pack a dumped bid needs a king and queen of one suit in the dealer's hand;
        // without such a marriage the hand is dealt again.
        if (type == PGT_DOUBLEPACK) {
            bool marriage = false;
            for (int suit = DIAMONDS; suit <= SPADES && !marriage; ++suit)
                marriage = FindCard(dealer, KING, suit) >= 0 && FindCard(dealer, QUEEN, suit) >= 0;
            if (!marriage)
                return AUCTION_REDEAL;
        }
        return AUCTION_DUMPED;
    }
    return bids == 1 && passes == 3 ? AUCTION_OVER : AUCTION_GOES_ON;
}

void PinochleState::ApplyTrump(int suit) {
    trumpSuit = static_cast<int16_t>(suit);
    trumpNamed = 1;
}

// Returns the card that entered the hand, or -1 when nothing was exchanged. nineOut receives the
// traded nine and stays -1 when the dealer simply picks up the turned-up card.
int PinochleState::ExchangeDix(int p, int* nineOut) {
    if (nineOut)
        *nineOut = -1;
    int up = turnedUp;
    if (up < 0)
        return -1;
    PinSeat& s = seats[p & 3];
    if (p != dealer || IsTwoHand()) {
        int nine = FindCard(p, NINE, trumpSuit);
        if (nine < 0)
            return -1;
        // The nine leaves before the turned-up card enters, because InsertSorted would silently
        // refuse a card for a hand at its limit. The nine then becomes the new turned-up card,
        // without a holder.
        RemoveFromHand(p, nine);
        InsertSorted(p, up);
        cards[nine].holder = -1;
        turnedUp = static_cast<int16_t>(nine);
        s.dealersNine = 1;
        s.meldTotal = static_cast<int16_t>(s.meldTotal + 10);
        AddMeld(*this, p, MELD_TRADED_NINE, trumpSuit, !IsTwoHand());
        if (nineOut)
            *nineOut = nine;
        return up;
    }
    // The dealer outside Two-Hand takes the card without giving one back, which fills the place
    // DealCard left open. No points are added here: those for a turned-up nine were credited at
    // the deal.
    InsertSorted(p, up);
    if (cards[up].rank == NINE)
        cards[up].special = 1;
    turnedUp = -1;
    return up;
}

// Packs a seat's melds into bytes: the count, four bytes per meld slot, the total with its low
// byte first, the counter, then three bytes per card from offset 52. A hand of 12 therefore needs
// 52 + 36 = 88 bytes.
void PinochleState::WriteMeld(int seat, uint8_t* data) const {
    const PinSeat& s = seats[seat & 3];
    data[0] = static_cast<uint8_t>(s.meldCount);
    for (int i = 0; i < kMaxMelds; ++i) {
        data[1 + 4 * i] = static_cast<uint8_t>(s.melds[i].reserved);
        data[2 + 4 * i] = static_cast<uint8_t>(s.melds[i].multiplier);
        data[3 + 4 * i] = static_cast<uint8_t>(s.melds[i].suit);
        data[4 + 4 * i] = static_cast<uint8_t>(s.melds[i].type);
    }
    data[49] = static_cast<uint8_t>(s.meldTotal & 0xFF);
    data[50] = static_cast<uint8_t>(s.meldTotal >> 8 & 0xFF);
    data[51] = s.meldCounter;
    for (int j = 0; j < s.count && j < HandSize(); ++j) {
        const PinCard& c = cards[s.hand[j]];
        data[52 + 3 * j] = c.Code();
        data[53 + 3 * j] = c.meldNumber;
        // Bit 0 is sequence, bit 1 group and bit 2 special; ApplyMeld unpacks the same bits. A
        // card in a sequence and a special meld gives 1 + 4 = 5.
        data[54 + 3 * j] = static_cast<uint8_t>((c.sequence ? 1 : 0) | (c.group ? 2 : 0) | (c.special ? 4 : 0));
    }
}

// Reads the layout of WriteMeld into the seat to act. A seat that has already melded is left
// untouched and false is returned, so a repeated message has no effect.
bool PinochleState::ApplyMeld(const uint8_t* data) {
    PinSeat& s = seats[seatToAct & 3];
    if (s.melded)
        return false;
    // Clamped because the count comes from the data and later bounds the loops over the meld list.
    s.meldCount = static_cast<int8_t>(data[0] > kMaxMelds ? kMaxMelds : data[0]);
    for (int i = 0; i < kMaxMelds; ++i) {
        s.melds[i].reserved = static_cast<int8_t>(data[1 + 4 * i]);
        s.melds[i].multiplier = static_cast<int8_t>(data[2 + 4 * i]);
        s.melds[i].suit = static_cast<int8_t>(data[3 + 4 * i]);
        s.melds[i].type = static_cast<int8_t>(data[4 + 4 * i]);
    }
    s.meldTotal = static_cast<int16_t>(data[49] | data[50] << 8);
    s.meldCounter = data[51];
    // Marks are matched by place in the hand, and the card code in the data is not compared.
    // Writer and reader must therefore hold the same cards in the same order.
    for (int j = 0; j < s.count && j < HandSize(); ++j) {
        PinCard& c = cards[s.hand[j]];
        c.meldNumber = data[53 + 3 * j];
        c.sequence = data[54 + 3 * j] & 1;
        c.group = data[54 + 3 * j] >> 1 & 1;
        c.special = data[54 + 3 * j] >> 2 & 1;
    }
    s.melded = 1;
    return true;
}

// ---- the meld list ---------------------------------------------------------------------

void AddMeld(PinochleState& state, int seat, int type, int suit, bool merge) {
    PinSeat& s = state.seats[seat & 3];
    if (s.meldCount > kMaxMelds)
        s.meldCount = kMaxMelds;
    // Turns one royal marriage in trump into a run, so the marriage is not counted beside the run
    // that contains it. Without such a marriage nothing is recorded.
    if (type == MELD_REDUCED_RUN && !state.IsTwoHand()) {
        int royal = -1;
        for (int i = 0; i < s.meldCount; ++i)
            if (s.melds[i].type == MELD_ROYAL_MARRIAGE && s.melds[i].suit == state.trumpSuit &&
                s.melds[i].multiplier > 0) {
                royal = i;
                break;
            }
        if (royal < 0)
            return;
        --s.melds[royal].multiplier;
        int run = -1;
        for (int i = 0; i < s.meldCount; ++i)
            if (s.melds[i].type == MELD_RUN && s.melds[i].suit == state.trumpSuit && s.melds[i].multiplier > 0) {
                run = i;
                break;
            }
        int target;
        // With no run yet, a marriage entry at 2 drops to 1 and the run gets a new entry. A
        // marriage entry at 1 drops to 0 and its slot is reused for the run.
        if (run < 0) {
            if (s.melds[royal].multiplier > 0) {
                if (s.meldCount >= kMaxMelds) {
                    DebugPrintf("PINOCHLE: meld list of seat %d is full; the run is not recorded\n", seat);
                    // Gives back the marriage taken off above, so that a full list ends up
                    // unchanged.
                    ++s.melds[royal].multiplier;
                    return;
                }
                target = s.meldCount++;
                s.melds[target] = MeldEntry{};
            } else {
                target = royal;
                s.melds[target].multiplier = 0;
            }
        } else {
            // An existing run is raised, for example from 1 to 2. A used-up marriage is blanked in
            // place and meldCount stays, so the entries after it keep their indexes.
            target = run;
            if (s.melds[royal].multiplier == 0)
                s.melds[royal] = MeldEntry{};
        }
        s.melds[target].type = MELD_RUN;
        s.melds[target].suit = static_cast<int8_t>(suit);
        ++s.melds[target].multiplier;
        return;
    }
    int index = -1;
    for (int i = 0; i < s.meldCount; ++i)
        if (s.melds[i].type == type && s.melds[i].suit == suit && s.melds[i].multiplier > 0) {
            index = i;
            break;
        }
    // An entry holds at most 4. Once the first match has reached that, or when merge is false, the
    // meld gets an entry of its own as long as there is room.
    if (index >= 0 && merge && s.melds[index].multiplier < 4) {
        ++s.melds[index].multiplier;
        return;
    }
    if (s.meldCount >= kMaxMelds) {
        // Never past the twelfth entry: merged into one of the kind when
        // there is one, else not recorded.
        if (index >= 0 && s.melds[index].multiplier < 4) {
            DebugPrintf("PINOCHLE: meld list of seat %d is full; meld %d merged\n", seat, type);
            ++s.melds[index].multiplier;
        } else {
            DebugPrintf("PINOCHLE: meld list of seat %d is full; meld %d not recorded\n", seat, type);
        }
        return;
    }
    MeldEntry& m = s.melds[s.meldCount++];
    m = MeldEntry{};
    m.multiplier = 1;
    m.suit = static_cast<int8_t>(suit);
    m.type = static_cast<int8_t>(type);
}

// Adds the values up from the meld list and does not read the running meldTotal.
int PinochleState::TotalMeld(int seat) const {
    const PinSeat& s = seats[seat & 3];
    int total = 0;
    for (int i = 0; i < s.meldCount && i < kMaxMelds; ++i)
        total += MeldValue(s.melds[i].type, s.melds[i].multiplier);
    return total;
}

// Makes five passes, swapping each card with a randomly chosen one. Whole cards are exchanged,
// marks and holder included, so indexes held in a hand would afterwards name other cards; shuffle
// before dealing.
void ShuffleCards(PinochleState& state, ::Random& random) {
    int count = state.deckSize;
    if (count < 2)
        return;
    for (int pass = 0; pass < 5; ++pass)
        for (int j = 0; j < count; ++j) {
            int a = static_cast<int>(random.Below(static_cast<uint32_t>(count - 1)));
            PinCard held = state.cards[j];
            state.cards[j] = state.cards[a];
            state.cards[a] = held;
        }
}

}  // namespace pinochle
