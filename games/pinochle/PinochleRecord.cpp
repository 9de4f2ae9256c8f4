/*
 * Turns a PinochleState into a fixed byte record and back, and checks moves against a state.
 * WriteRecord lays out the game fields, the seat blocks and the deck with an empty move, which
 * SetRecordMove can fill in. ReadRecord goes the other way on a copy: it checks ranges, rebuilds
 * the cards from the deck, hands them to the seats, tests the auction flags and the stored move,
 * and only then replaces the caller's state. CheckMove judges a move by the phase of the hand and
 * the seat to act. Failed checks give their reason through Refuse.
 */
#include "games/pinochle/PinochleRecord.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "shell/UserRecord.h"

namespace pinochle {

namespace {

// The room a caller must provide behind why; a longer reason is cut to fit, with its closing zero.
constexpr int kWhySize = 96;

// The result is false in every case, so a check can end in "return Refuse(...)" or "ok ||
// Refuse(...)". A null why skips the text. The attribute lets the compiler match the arguments
// with the format string, which is parameter 2.
__attribute__((format(printf, 2, 3))) bool Refuse(char* why, const char* format, ...) {
    if (why) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(why, kWhySize, format, args);
        va_end(args);
    }
    return false;
}

int I16(const uint8_t* p) { return rec::GetI16(p); }
int I32(const uint8_t* p) { return rec::GetI32(p); }
bool Flag(uint8_t b) { return b <= 1; }
bool Flag32(const uint8_t* p) { return I32(p) == 0 || I32(p) == 1; }

// Scores stay far inside 16 bits: no hand moves a score by more than this.
constexpr int kScoreLimit = 30000;

// A list is a count byte followed by kMaxMelds entries of four bytes: reserved, multiplier, suit
// and type. Entry 2 therefore starts at p + 9.
bool CheckMeldList(const uint8_t* p, char* why, const char* what) {
    int count = p[0];
    if (count > kMaxMelds)
        return Refuse(why, "%s: meld count %d", what, count);
    for (int i = 0; i < kMaxMelds; ++i) {
        const uint8_t* e = p + 1 + 4 * i;
        int reserved = static_cast<int8_t>(e[0]), mult = static_cast<int8_t>(e[1]);
        int suit = static_cast<int8_t>(e[2]), type = static_cast<int8_t>(e[3]);
        if (i >= count) {
            // Slots past the count must be zero, so a given list has just one form in bytes.
            if (reserved || mult || suit || type)
                return Refuse(why, "%s: meld entry %d past the count", what, i);
            continue;
        }
        if (reserved != 0 || type < 0 || type >= kMeldTypes || suit < 0 || suit > SPADES)
            return Refuse(why, "%s: meld entry %d", what, i);
        // An empty entry inside the count is allowed, but only without multiplier and suit. A real
        // meld stands for one to four copies.
        if (type == MELD_EMPTY ? (mult != 0 || suit != 0) : (mult < 1 || mult > 4))
            return Refuse(why, "%s: meld entry %d multiplier %d", what, i, mult);
    }
    return true;
}

int MeldListTotal(const uint8_t* p) {
    int total = 0;
    // The offsets skip the count byte: for entry 1 the type is p[8] and the multiplier p[6]. The
    // second bound keeps the reads inside the list even when the count is too large.
    for (int i = 0; i < p[0] && i < kMaxMelds; ++i)
        total += MeldValue(static_cast<int8_t>(p[4 + 4 * i]), static_cast<int8_t>(p[2 + 4 * i]));
    return total;
}

// The melds of a meld list are made of cards the seat holds, a card
// serving in one meld of each class at most: the runs, royal marriages and
// marriages (the sequence class), the arounds (the group class), the
// pinochles and nines of trump (the special class). In the auction types
// the list starts empty, a reduced run becomes a run and no nine is
// traded.
bool MeldsHeld(const PinochleState& st, int seat, const uint8_t* list, char* why) {
    int held[ACE + 1][SPADES + 1] = {};
    const PinSeat& s = st.seats[seat & 3];
    for (int i = 0; i < s.count; ++i) {
        const PinCard& c = st.cards[s.hand[i]];
        // The range test also keeps the indexes inside held.
        if (c.rank >= NINE && c.rank <= ACE && c.suit >= DIAMONDS && c.suit <= SPADES)
            ++held[c.rank][c.suit];
    }
    int trump = st.trumpSuit;
    int runs = 0, royals = 0, marriages[SPADES + 1] = {}, arounds[ACE + 1] = {}, pinochles = 0, nines = 0;
    for (int i = 0; i < list[0] && i < kMaxMelds; ++i) {
        const uint8_t* e = list + 1 + 4 * i;
        // The list must have passed CheckMeldList before, because suit and type lead to array
        // indexes below.
        int mult = static_cast<int8_t>(e[1]), suit = static_cast<int8_t>(e[2]), type = static_cast<int8_t>(e[3]);
        bool inTrump = suit == trump;
        switch (type) {
        case MELD_EMPTY: break;
        // A run in another suit counts as 99 copies, more than a hand can hold, so the comparisons
        // below turn it down without an exit of their own.
        case MELD_RUN: runs += inTrump ? mult : 99; break;
        case MELD_ROYAL_MARRIAGE: royals += inTrump ? mult : 99; break;
        case MELD_MARRIAGE: marriages[suit] += inTrump || suit == NO_SUIT ? 99 : mult; break;
        case MELD_ACES:
        case MELD_KINGS:
        case MELD_QUEENS:
        case MELD_JACKS: arounds[AroundRank(type)] += suit == NO_SUIT ? mult : 99; break;
        case MELD_PINOCHLE: pinochles += suit == NO_SUIT ? mult : 99; break;
        case MELD_DIX: nines += inTrump ? mult : 99; break;
        default: return Refuse(why, "meld %d: a %d in an auction game", i, type);
        }
    }
    // This has to come first: the && chain then stops before a trump outside the four suits is
    // used as an index.
    bool ok = trump >= DIAMONDS && trump <= SPADES;
    ok = ok && held[ACE][trump] >= runs && held[TEN][trump] >= runs && held[JACK][trump] >= runs;
    // Runs and royal marriages are in one class, so their needs add up. Two runs and one royal
    // marriage take three kings and three queens of trump, but only two aces.
    ok = ok && held[KING][trump] >= runs + royals && held[QUEEN][trump] >= runs + royals;
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        ok = ok && held[KING][suit] >= marriages[suit] && held[QUEEN][suit] >= marriages[suit];
        // Arounds are a class of their own, so they are compared with the full holding and not
        // with what runs and marriages leave over. Two sets of kings around need two kings in
        // every suit.
        for (int rank = JACK; rank <= ACE; ++rank)
            ok = ok && held[rank][suit] >= arounds[rank];
    }
    ok = ok && held[QUEEN][SPADES] >= pinochles && held[JACK][DIAMONDS] >= pinochles && held[NINE][trump] >= nines;
    return ok || Refuse(why, "melds of seat %d not in its hand", seat);
}

// Every code of the type's deck, each as often as the deck holds it.
bool CheckDeckCodes(const uint8_t* codes, int type, char* why, const char* what) {
    int counts[256] = {};
    for (int i = 0; i < DeckSize(type); ++i) {
        if (!IsCardCode(codes[i], type))
            return Refuse(why, "%s: card %d has code %d", what, i, codes[i]);
        // As many codes are read as the deck has cards, so when none goes over its number of
        // copies, none can be short either.
        if (++counts[codes[i]] > Copies(type))
            return Refuse(why, "%s: card code %d more than %d times", what, codes[i], Copies(type));
    }
    return true;
}

// The auction's flags fit the phase of the hand: a seat has bid or passed,
// not both; the high bid is the bid winner's, a raise of the opening by
// tens; the auction starts once every card is dealt; trump is named only
// once one bid stands and the three others have passed, and nothing is
// melded or played before. Types without an auction
// have no bids. Between two hands (trick 0) the last hand's flags remain.
bool CheckAuctionFlags(const PinochleState& st, char* why) {
    int bids = 0, passes = 0;
    for (int i = 0; i < st.SeatCount(); ++i) {
        const PinSeat& s = st.seats[i];
        if (s.hasBid && s.passed)
            return Refuse(why, "seat %d has bid and passed", i);
        bids += s.hasBid != 0;
        passes += s.passed != 0;
    }
    if (!st.IsAuction()) {
        if (bids || passes || st.bidWinner != -1 || st.highBid != -1)
            return Refuse(why, "bids in a game without an auction");
        return true;
    }
    if (st.trickNumber == 0)
        return true;
    int opening = OpeningHighBid(st.type);
    // With no bid the winner is -1 and the high bid is still the opening value. Otherwise the
    // winner's seat must have its bid flag set; the test for a negative winner comes before the
    // index, and ReadRecord has checked the upper end.
    if (bids == 0 ? st.bidWinner != -1 || st.highBid != opening
                  : st.bidWinner < 0 || !st.seats[st.bidWinner].hasBid || st.highBid <= opening || st.highBid % 10)
        return Refuse(why, "high bid %d of seat %d with %d bids", st.highBid, st.bidWinner, bids);
    if (passes > 3 || bids + passes > st.SeatCount())
        return Refuse(why, "%d bids and %d passes", bids, passes);
    if (st.trumpNamed) {
        // A seat cannot have both flags, so one bid and three passes account for all four seats.
        if (bids != 1 || passes != 3 || st.trumpSuit < DIAMONDS || st.trumpSuit > SPADES)
            return Refuse(why, "trump %d named with %d bids and %d passes", st.trumpSuit, bids, passes);
        return true;
    }
    // Until trump is named the hand stays in trick 1 with an empty pile, and a bid or pass while
    // the stock still has cards is refused.
    if (st.trickNumber != 1 || st.pileCount || (st.StockHasCards() && bids + passes))
        return Refuse(why, "trick %d before trump is named", st.trickNumber);
    for (int i = 0; i < st.SeatCount(); ++i)
        if (st.seats[i].melded || st.seats[i].played >= 0)
            return Refuse(why, "seat %d melded or played before trump is named", i);
    return true;
}

}  // namespace

// ---- writing ---------------------------------------------------------------------------

void WriteRecord(const PinochleState& st, uint8_t replacement, uint8_t* record) {
    // The record starts out without a move; SetRecordMove adds one afterwards. Bytes that belong
    // to no field keep what the caller's buffer held.
    record[kRecordReplacement] = replacement;
    record[kRecordMove] = MOVE_NONE;
    std::memset(record + kRecordMove + 1, 0, kMoveDataSize);
    record[142] = static_cast<uint8_t>(st.dealer);
    record[143] = static_cast<uint8_t>(st.leader);
    rec::SetI16(record + 144, st.carried);
    rec::SetI16(record + 146, st.handNumber);
    record[148] = static_cast<uint8_t>(st.trickNumber);
    record[149] = static_cast<uint8_t>(st.deckTop);
    int handSize = st.HandSize();
    for (int i = 0; i < st.SeatCount(); ++i) {
        const PinSeat& s = st.seats[i];
        uint8_t* b = record + kRecordSeats + kSeatBlockSize * i;
        b[0] = static_cast<uint8_t>(s.position);
        b[1] = static_cast<uint8_t>(s.kind);
        rec::SetI16(b + 2, s.handScore);
        rec::SetI16(b + 4, s.gameScore);
        // Code 0 stands for no card. The index is tested with >= 0 because 0 is a valid place in
        // the deck.
        b[6] = s.played >= 0 ? st.cards[s.played].Code() : 0;
        rec::SetI16(b + 8, s.reserved);
        // The area is cleared to its full length first: the reader takes the first zero as the end
        // of the hand, so a short hand must leave no old codes behind it.
        std::memset(b + 10, 0, static_cast<size_t>(handSize));
        for (int j = 0; j < s.count && j < handSize; ++j)
            b[10 + j] = st.cards[s.hand[j]].Code();
        rec::SetI16(b + 30, s.meldTotal);
        rec::SetI16(b + 32, s.counters);
        // Suits are stored from 1 to 4, which leaves out slot 0 of these arrays. Suit 3 puts
        // sameCard at b + 48, voids at b + 68 and highestPossible at b + 82.
        for (int suit = 1; suit <= 4; ++suit) {
            rec::SetI32(b + 40 + 4 * (suit - 1), s.sameCard[suit]);
            rec::SetI32(b + 60 + 4 * (suit - 1), s.voids[suit]);
            rec::SetI16(b + 78 + 2 * (suit - 1), s.highestPossible[suit]);
        }
        b[86] = s.melded ? 1 : 0;
        b[87] = s.passed ? 1 : 0;
        b[88] = s.hasBid ? 1 : 0;
        b[89] = s.dixHandled ? 1 : 0;
        b[90] = static_cast<uint8_t>(s.meldCount);
        for (int m = 0; m < kMaxMelds; ++m) {
            b[91 + 4 * m] = static_cast<uint8_t>(s.melds[m].reserved);
            b[92 + 4 * m] = static_cast<uint8_t>(s.melds[m].multiplier);
            b[93 + 4 * m] = static_cast<uint8_t>(s.melds[m].suit);
            b[94 + 4 * m] = static_cast<uint8_t>(s.melds[m].type);
        }
        b[139] = s.meldCounter;
        // Marks run parallel to the codes: b[140 + j] belongs to the card at b[10 + j].
        std::memset(b + 140, 0, static_cast<size_t>(handSize));
        for (int j = 0; j < s.count && j < handSize; ++j)
            b[140 + j] = st.cards[s.hand[j]].PackMark();
    }
    rec::SetI16(record + 792, st.trumpSuit);
    rec::SetI16(record + 794, st.bidWinner);
    rec::SetI16(record + 796, st.highBid);
    record[798] = static_cast<uint8_t>(st.type);
    record[799] = st.trumpNamed ? 1 : 0;
    record[800] = st.turnedUp >= 0 ? st.cards[st.turnedUp].Code() : 0;
    record[801] = st.trickWinner >= 0 ? static_cast<uint8_t>(st.trickWinner) : kNoTrickWinner;
    // The deck is written in its own order. Hands hold only codes, so the reader needs this list
    // to turn each code back into a card index.
    for (int i = 0; i < st.deckSize; ++i)
        record[kRecordDeck + i] = st.cards[i].Code();
}

PinochleMove RecordMove(const uint8_t* record) {
    PinochleMove m;
    m.type = record[kRecordMove];
    std::memcpy(m.data, record + kRecordMove + 1, kMoveDataSize);
    return m;
}

void SetRecordMove(uint8_t* record, const PinochleMove& move) {
    record[kRecordMove] = move.type;
    std::memcpy(record + kRecordMove + 1, move.data, kMoveDataSize);
}

// ---- reading ---------------------------------------------------------------------------

bool ReadRecord(const uint8_t* record, bool network, PinochleState* state, char* why) {
    int type = record[798];
    if (!IsGameType(type) || (network && !IsAuctionType(type)))
        return Refuse(why, "game type %d", type);
    // All work is done on a copy, so a refusal at any later point leaves the caller's state as it
    // was. Fields that the record does not carry keep their present values.
    PinochleState st = *state;
    st.type = static_cast<int16_t>(type);
    st.deckSize = static_cast<int16_t>(DeckSize(type));
    int seatCount = SeatCount(type), handSize = CardsPerHand(type);

    int dealer = record[142], leader = record[143];
    if (dealer >= seatCount || leader >= seatCount)
        return Refuse(why, "dealer %d, leader %d", dealer, leader);
    // The deck top is a signed byte: 255 reads as -1, which means that the stock is used up.
    int hand = I16(record + 146), trick = record[148], top = static_cast<int8_t>(record[149]);
    // The trick number may go one past the last trick, so Two-Hand with its 24 tricks accepts 0 to
    // 25.
    int tricks = type == PGT_TWOHANDPINOCHLE ? 24 : handSize;
    if (hand < 1 || trick > tricks + 1 || top < -1 || top >= st.deckSize)
        return Refuse(why, "hand %d, trick %d, deck top %d", hand, trick, top);
    int trump = I16(record + 792), winner = I16(record + 794), high = I16(record + 796);
    if (trump < NO_SUIT || trump > SPADES || winner < -1 || winner >= seatCount || high < -1 || high > 32760 ||
        !Flag(record[799]))
        return Refuse(why, "trump %d, bid winner %d, high bid %d", trump, winner, high);
    int trickWinner = record[801];
    if (trickWinner != kNoTrickWinner && trickWinner >= seatCount)
        return Refuse(why, "trick winner %d", trickWinner);
    // This must come before the cards are rebuilt, since the loop below takes rank and suit from
    // these codes without testing them.
    if (!CheckDeckCodes(record + kRecordDeck, type, why, "deck"))
        return false;

    st.dealer = static_cast<int16_t>(dealer);
    st.leader = static_cast<int16_t>(leader);
    st.carried = static_cast<int16_t>(I16(record + 144));
    st.handNumber = static_cast<int16_t>(hand);
    st.trickNumber = static_cast<int16_t>(trick);
    st.deckTop = static_cast<int16_t>(top);
    st.trumpSuit = static_cast<int16_t>(trump);
    st.bidWinner = static_cast<int16_t>(winner);
    st.highBid = static_cast<int16_t>(high);
    st.trumpNamed = record[799];
    for (int i = 0; i < kMaxDeck; ++i) {
        PinCard& c = st.cards[i];
        // Wipes the holders and marks that came with the copied state. Otherwise cards held in the
        // old state would not be free for the hands read below.
        c = PinCard{};
        if (i < st.deckSize) {
            c.rank = static_cast<int8_t>(CodeRank(record[kRecordDeck + i]));
            c.suit = static_cast<int8_t>(CodeSuit(record[kRecordDeck + i]));
        }
    }
    // A held card is the free card of its code nearest the deck's end; it
    // must lie above the deck top (the stock holds the others).
    auto take = [&](uint8_t code, int holder, int* out) -> bool {
        if (!IsCardCode(code, type))
            return Refuse(why, "seat %d holds code %d", holder, code);
        int c = st.FindFree(CodeRank(code), CodeSuit(code));
        // Cards 0 to top are still in the stock: with a top of 11, index 12 is the first that a
        // seat can hold.
        if (c < 0 || c <= top)
            return Refuse(why, "seat %d holds card %d that is not out of the deck", holder, code);
        // Setting the holder at once makes the next take of the same code find another copy.
        st.cards[c].holder = static_cast<int8_t>(holder);
        *out = c;
        return true;
    };
    st.turnedUp = -1;
    if (type == PGT_TWOHANDPINOCHLE && record[800]) {
        int c = -1;
        // The turned-up card is claimed before the hands, with seat 1 as a temporary holder, so
        // that no hand can claim it too. The holder is reset once all seats are read.
        if (!take(record[800], 1, &c))
            return false;
        st.turnedUp = static_cast<int16_t>(c);
    }
    bool positions[4] = {};
    for (int i = 0; i < seatCount; ++i) {
        const uint8_t* b = record + kRecordSeats + kSeatBlockSize * i;
        PinSeat& s = st.seats[i];
        int position = b[0], kind = static_cast<int8_t>(b[1]);
        // The position is bounded before it is used as an index. No two seats may share one, and
        // Two-Hand uses only SOUTH and NORTH.
        if (position > 3 || positions[position] || (type == PGT_TWOHANDPINOCHLE && position != SOUTH && position != NORTH))
            return Refuse(why, "seat %d at position %d", i, position);
        positions[position] = true;
        if (kind < 0 || kind > 3)
            return Refuse(why, "seat %d kind %d", i, kind);
        int handScore = I16(b + 2), gameScore = I16(b + 4), meldTotal = I16(b + 30), counters = I16(b + 32);
        if (handScore < -kScoreLimit || handScore > kScoreLimit || gameScore < -kScoreLimit || gameScore > kScoreLimit ||
            meldTotal < 0 || meldTotal > kScoreLimit || counters < 0 || counters > 600)
            return Refuse(why, "seat %d scores", i);
        // The four bytes are melded, passed, hasBid and dixHandled, which are copied below without
        // a further test.
        for (int f = 86; f <= 89; ++f)
            if (!Flag(b[f]))
                return Refuse(why, "seat %d flag at %d", i, f);
        for (int suit = 1; suit <= 4; ++suit) {
            int high = I16(b + 78 + 2 * (suit - 1));
            if (!Flag32(b + 40 + 4 * (suit - 1)) || !Flag32(b + 60 + 4 * (suit - 1)) || high < -1 || high > 6)
                return Refuse(why, "seat %d suit %d", i, suit);
        }
        if (!CheckMeldList(b + 90, why, "seat meld list"))
            return false;
        if (b[139] > kMaxMeldNumber)
            return Refuse(why, "seat %d meld counter %d", i, b[139]);
        s.index = static_cast<int16_t>(i);
        s.position = static_cast<int16_t>(position);
        s.kind = static_cast<int16_t>(kind);
        s.handScore = static_cast<int16_t>(handScore);
        s.gameScore = static_cast<int16_t>(gameScore);
        s.meldTotal = static_cast<int16_t>(meldTotal);
        s.counters = static_cast<int16_t>(counters);
        s.melded = b[86];
        s.passed = b[87];
        s.hasBid = b[88];
        s.dixHandled = b[89];
        s.reserved = static_cast<int16_t>(I16(b + 8));
        s.played = -1;
        // The played card has left the hand but still belongs to the seat. It is claimed first,
        // and a twin in the hand then gets a different copy.
        if (b[6]) {
            int c = -1;
            if (!take(b[6], i, &c))
                return false;
            s.played = static_cast<int16_t>(c);
        }
        s.count = 0;
        int n = 0;
        // The first zero ends the hand. What follows must be zero in both rows, codes as well as
        // marks.
        while (n < handSize && b[10 + n])
            ++n;
        for (int j = n; j < handSize; ++j)
            if (b[10 + j] || b[140 + j])
                return Refuse(why, "seat %d: bytes after its last card", i);
        // A card on the table uses up one place: with a hand size of 12, a seat that has played
        // can hold at most 11.
        if (n + (s.played >= 0 ? 1 : 0) > handSize)
            return Refuse(why, "seat %d holds %d cards", i, n);
        for (int j = 0; j < n; ++j) {
            int c = -1;
            if (!take(b[10 + j], i, &c))
                return false;
            // The hand in hand order, as the players' machines keep it.
            if (j > 0) {
                // The order is by suit and then by rising power, and equal neighbours pass because
                // the deck holds copies. It matters since a play names its card by its place in
                // the hand.
                const PinCard& p = st.cards[s.hand[j - 1]];
                const PinCard& q = st.cards[c];
                if (p.suit > q.suit || (p.suit == q.suit && p.GetPower() > q.GetPower()))
                    return Refuse(why, "seat %d: hand out of order", i);
            }
            s.hand[s.count++] = static_cast<int16_t>(c);
            st.cards[c].UnpackMark(b[140 + j]);
        }
        s.meldCounter = b[139];
        s.meldCount = static_cast<int8_t>(b[90]);
        for (int m = 0; m < kMaxMelds; ++m) {
            s.melds[m].reserved = static_cast<int8_t>(b[91 + 4 * m]);
            s.melds[m].multiplier = static_cast<int8_t>(b[92 + 4 * m]);
            s.melds[m].suit = static_cast<int8_t>(b[93 + 4 * m]);
            s.melds[m].type = static_cast<int8_t>(b[94 + 4 * m]);
        }
        for (int suit = 1; suit <= 4; ++suit) {
            s.sameCard[suit] = I32(b + 40 + 4 * (suit - 1));
            s.voids[suit] = I32(b + 60 + 4 * (suit - 1));
            s.highestPossible[suit] = static_cast<int16_t>(I16(b + 78 + 2 * (suit - 1)));
        }
    }
    // The temporary holder is no longer needed; from here the turned-up card belongs to no seat.
    if (st.turnedUp >= 0)
        st.cards[st.turnedUp].holder = -1;
    st.trickWinner = static_cast<int16_t>(trickWinner == kNoTrickWinner ? -1 : trickWinner);
    st.pileCount = 0;
    // The pile is not in the record. Once the stock is gone, a card that no seat holds and that is
    // not turned up counts as played. Cards in s.played still have a holder and stay out. The
    // result is in deck order, not in the order of play.
    if (top == -1)
        for (int i = 0; i < st.deckSize; ++i) {
            bool held = st.cards[i].holder >= 0 || i == st.turnedUp;
            if (!held)
                st.pile[st.pileCount++] = static_cast<int16_t>(i);
        }
    if (!CheckAuctionFlags(st, why))
        return false;
    // CheckMove judges the stored move by seatToAct, so the seat must be worked out from the
    // finished state first.
    st.FindSeatToAct();
    PinochleMove move = RecordMove(record);
    if (move.type != MOVE_NONE && !CheckMove(st, move, network, why))
        return false;
    *state = st;
    return true;
}

// ---- moves -----------------------------------------------------------------------------

bool CheckMove(const PinochleState& st, const PinochleMove& move, bool network, char* why,
               const SessionSeats* session) {
    // Bytes that a move does not use must be zero; from = 0 asks for a wholly empty move.
    auto zeroFrom = [&](int from) {
        for (int i = from; i < kMoveDataSize; ++i)
            if (move.data[i])
                return false;
        return true;
    };
    int seat = st.seatToAct;
    const PinSeat& s = st.seats[seat & 3];
    switch (move.type) {
    case GMPI_SETNEXTAI: {
        if (!network)
            return Refuse(why, "seating outside a network game");
        if (session && session->seated)
            return Refuse(why, "a second seating");
        bool places[4] = {};
        for (int i = 0; i < 4; ++i) {
            int who = move.data[i], kind = move.data[4 + i], place = move.data[8 + i];
            // A seat has either a computer character from 0 to 9 or 100 for a person, and the kind
            // must agree: 100 goes with kind 0, the others with kinds 1 to 3. No place may be
            // given twice.
            if ((who > 9 && who != 100) || kind > 3 || (who == 100) != (kind == 0) || place > 3 || places[place])
                return Refuse(why, "seating of seat %d", i);
            places[place] = true;
            // The comparison with the players present is made only when the caller passes a
            // session.
            if (session && !session->Fits(i, who == 100))
                return Refuse(why, "seating of seat %d against the session's players", i);
        }
        if (move.data[12] > 9 || !IsAuctionType(move.data[13]) || !zeroFrom(14))
            return Refuse(why, "seating: replacement %d, game type %d", move.data[12], move.data[13]);
        return true;
    }
    case GMPI_SETTINGS:
        // Zeros, before the first deal of a game.
        if (st.trickNumber != 0 || st.handNumber != 1 || !zeroFrom(0))
            return Refuse(why, "settings in hand %d, trick %d", st.handNumber, st.trickNumber);
        return true;
    case GMPI_DEAL:
        if (st.trickNumber != 0)
            return Refuse(why, "a deal in trick %d", st.trickNumber);
        if (!CheckDeckCodes(move.data, st.type, why, "deal"))
            return false;
        return zeroFrom(st.deckSize) || Refuse(why, "deal: bytes after the deck");
    case GMPI_BID: {
        int bid = move.Value16();
        // The seat that holds the high bid cannot bid over itself, and one that has passed is out
        // of the auction.
        if (!st.IsAuction() || st.trickNumber < 1 || st.StockHasCards() || st.trumpNamed || s.passed ||
            seat == st.bidWinner)
            return Refuse(why, "a bid out of turn");
        // A bid of 0 is a pass. Any other must go up from the high bid by tens: over 250, both 260
        // and 300 are fine, but 255 is refused.
        if (bid != 0 && (bid <= st.highBid || bid > 32760 || bid < 0 || (bid - st.highBid) % 10))
            return Refuse(why, "a bid of %d over %d", bid, st.highBid);
        // Everybody else passed without a bid: the dealer is held to the
        // opening bid.
        if (st.CheckAuction() == AUCTION_DUMPED && bid != st.highBid + 10)
            return Refuse(why, "a bid of %d for the dumped %d", bid, st.highBid + 10);
        return zeroFrom(2) || Refuse(why, "bid: unused bytes");
    }
    case GMPI_CHOOSETRUMP: {
        int t = move.data[0];
        if (!st.IsAuction() || st.trumpNamed || st.bidWinner != seat || t < DIAMONDS || t > SPADES || !zeroFrom(1))
            return Refuse(why, "trump %d", t);
        // Double-pack demands a king and queen of the suit in the bid winner's hand.
        if (st.type == PGT_DOUBLEPACK && (st.FindCard(seat, KING, t) < 0 || st.FindCard(seat, QUEEN, t) < 0))
            return Refuse(why, "trump %d without its marriage", t);
        return true;
    }
    case GMPI_MELD: {
        if (st.IsTwoHand() || s.melded || st.trickNumber < 1 || st.StockHasCards() || (st.IsAuction() && !st.trumpNamed))
            return Refuse(why, "a meld out of turn");
        if (!CheckMeldList(move.data, why, "meld"))
            return false;
        if (st.IsAuction() && !MeldsHeld(st, seat, move.data, why))
            return false;
        // The total follows the 49 bytes of the list, low byte first: 220 and 5 make 5 * 256 + 220
        // = 1500. It must equal the sum worked out from the list, so the sender's figure is not
        // taken on its own.
        int total = static_cast<int16_t>(move.data[49] | move.data[50] << 8);
        if (total != MeldListTotal(move.data) || move.data[51] > kMaxMeldNumber)
            return Refuse(why, "meld total %d, counter %d", total, move.data[51]);
        int n = s.count < st.HandSize() ? s.count : st.HandSize();
        // Each held card has three bytes from 52 on: code, meld number and mark, so the third card
        // starts at 58. The codes must match this hand place by place, which needs the same hand
        // order on both sides.
        for (int j = 0; j < n; ++j) {
            if (move.data[52 + 3 * j] != st.cards[s.hand[j]].Code() || move.data[53 + 3 * j] > kMaxMeldNumber ||
                move.data[54 + 3 * j] > 7)
                return Refuse(why, "meld card %d", j);
        }
        return zeroFrom(52 + 3 * n) || Refuse(why, "meld: bytes after the hand");
    }
    case GMPI_PLAY: {
        int index = move.data[1];
        if (st.trickNumber < 1 || st.HasMoreToDeal())
            return Refuse(why, "a play out of turn");
        // The index is bounded by the count before it reaches the hand. Asking for both the code
        // and the place catches a sender whose hand is in a different order.
        if (s.played >= 0 || index >= s.count || move.data[0] != st.cards[s.hand[index]].Code() || !zeroFrom(2))
            return Refuse(why, "play of card %d at %d", move.data[0], index);
        if (!st.IsTwoHand() && (!st.AllMelded() || (st.IsAuction() && !st.trumpNamed)))
            return Refuse(why, "a play before the melds");
        // Legality comes last, when the index is known to name a card in the hand.
        if (st.RulesApply() && !st.IsLegalPlay(s.hand[index], nullptr))
            return Refuse(why, "an illegal play");
        return true;
    }
    default:
        return Refuse(why, "move type %d", move.type);
    }
}

bool RecordsEqual(const uint8_t* a, const uint8_t* b) {
    // Only the listed bytes are compared at the game level; trump, the bids, the turned-up card
    // and the deck do not take part.
    static const int kGame[] = {12, 142, 143, 144, 145, 146, 147, 148, 149, 798};
    for (int i : kGame)
        if (a[i] != b[i])
            return false;
    // The game type at 798 was found equal just above, so this hand size holds for both records.
    int handSize = CardsPerHand(a[798]);
    for (int s = 0; s < kSeats; ++s) {
        const uint8_t* x = a + kRecordSeats + kSeatBlockSize * s;
        const uint8_t* y = b + kRecordSeats + kSeatBlockSize * s;
        static const int kSeat[] = {0, 1, 2, 3, 4, 5, 6, 87, 8, 9};
        for (int i : kSeat)
            if (x[i] != y[i])
                return false;
        if (x[87] && std::memcmp(x + 10, y + 10, static_cast<size_t>(handSize)) != 0)
            return false;
        // These are the values kept per suit: four of 16 bits at 78 for highestPossible, and four
        // of 32 bits each at 40 for sameCard and at 60 for voids.
        if (std::memcmp(x + 78, y + 78, 8) != 0 || std::memcmp(x + 40, y + 40, 16) != 0 ||
            std::memcmp(x + 60, y + 60, 16) != 0)
            return false;
    }
    return true;
}

void DescribeMove(const PinochleMove& move, const PinochleState& st, const char* actor, char* out, int size) {
    if (!out || size <= 0)
        return;
    // A move type without a case below leaves this empty string as the description.
    out[0] = 0;
    // The name comes from the seat to act in st, so the caller must pass the state from before the
    // move is applied.
    const char* seat = PositionName(st.seats[st.seatToAct & 3].position);
    const uint8_t* d = move.data;
    switch (move.type) {
    case MOVE_NONE: std::snprintf(out, size, "NONE"); break;
    case GMPI_SETNEXTAI:
        std::snprintf(out, size, "SetNextAi SEEDAI: seed = %hd.  Game type is %s", static_cast<short>(d[12]),
                      d[13] == 1 ? "Team auction" : "Double-pack");
        break;
    case GMPI_SETTINGS:
        std::snprintf(out, size,
                      "SETTINGS: queenBreaks = %hd, heartsFirst = %hd, passAlternates = %hd, passLeft = %hd, "
                      "twoLeads = %hd",
                      static_cast<short>(d[0]), static_cast<short>(d[1]), static_cast<short>(d[2]),
                      static_cast<short>(d[3]), static_cast<short>(d[4]));
        break;
    case GMPI_DEAL:
        std::snprintf(out, size, "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd", static_cast<short>(d[0]),
                      static_cast<short>(d[1]), static_cast<short>(d[2]), static_cast<short>(d[3]));
        break;
    case GMPI_BID: std::snprintf(out, size, "BID: %s %d", seat, move.Value16()); break;
    case GMPI_CHOOSETRUMP: std::snprintf(out, size, "TRUMP: %s, chooses %s [%d]", seat, SuitName(d[0]), d[0]); break;
    case GMPI_PASS: {
        char a[8], b[8], c[8];
        CardName(d[0], a);
        CardName(d[1], b);
        CardName(d[2], c);
        std::snprintf(out, size, "PASS: %s: %s %s %s", seat, a, b, c);
        break;
    }
    case GMPI_MELD: std::snprintf(out, size, "MELD: %s %d", seat, move.Value16()); break;
    case GMPI_PLAY: {
        char card[8];
        CardName(d[0], card);
        // The actor may be null; an empty string takes its place because %s needs a valid pointer.
        std::snprintf(out, size, "PLAY: %s %s: %s", actor ? actor : "", seat, card);
        break;
    }
    default: break;
    }
}

}  // namespace pinochle
