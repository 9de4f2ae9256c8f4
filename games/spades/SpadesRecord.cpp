/*
 * Turns the table state into a fixed-layout byte record and back, with an optional move travelling
 * in the same record. WriteRecord packs the state as it stands before the move; ReadRecord unpacks
 * it into a copy, checks ranges and consistency, then has CheckMove test the enclosed move against
 * that copy, and only then hands the copy to the caller. Neither applies the move, which
 * RecordMove extracts. The byte offsets in writer, reader and RecordsEqual must change together.
 * Refusals return false with a short reason, which the caller may decline by passing null.
 */
#include "games/spades/SpadesRecord.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "shell/UserRecord.h"

namespace spades {

namespace {

// Size the buffer behind a non-null why must have, since Refuse is given only the pointer.
constexpr int kWhySize = 96;

// Reads a byte as signed, so 0xFF becomes -1, which marks a spent deck in deckTop, while an
// oversized value such as 200 turns negative and fails the range checks.
int Signed(uint8_t b) { return static_cast<int8_t>(b); }
// The game's 16-bit fields travel as their low byte, sign-extended; the
// hand number stops at 127 so that it never wraps back to a first hand.
int LowByteField(int v) { return static_cast<int8_t>(static_cast<uint8_t>(v)); }
// Read back, such a field's high byte is the low byte's sign.
bool IsLowByteField(const uint8_t* p) { return p[1] == (p[0] & 0x80 ? 0xFF : 0x00); }
// A game ends at 500 or -300, and no hand moves a score by more than 600.
constexpr int kScoreLimit = 1100;

// Always returns false, so a check can report and leave in one return statement. Text beyond the
// buffer is cut off by vsnprintf.
__attribute__((format(printf, 2, 3))) bool Refuse(char* why, const char* format, ...) {
    if (why) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(why, kWhySize, format, args);
        va_end(args);
    }
    return false;
}

}  // namespace

// Fills the record from kRecordReplacement on; any bytes before that offset stay as the caller
// left them. The record must have room for kRecordSize bytes.
void WriteRecord(const SpadesState& state, uint8_t replacement, const SpadesMove* move, uint8_t* record) {
    // Clearing first gives the gaps, the empty hand slots and, with a null move, the move's bytes
    // a definite zero. ReadRecord depends on this, as it takes a zero hand byte for an empty slot.
    std::memset(record + kRecordReplacement, 0, kRecordSize - kRecordReplacement);
    record[kRecordReplacement] = replacement;
    if (move) {
        record[kRecordMove] = move->type;
        std::memcpy(record + kRecordMove + 1, move->data, kMoveDataSize);
    }
    uint8_t* g = record + kRecordGame;
    g[0] = static_cast<uint8_t>(state.dealer);
    g[1] = static_cast<uint8_t>(state.leader);
    rec::SetI16(g + 2, static_cast<int16_t>(LowByteField(state.spare)));
    // Without the cap, hand 130 would travel as -126 and be refused by ReadRecord.
    rec::SetI16(g + 4, static_cast<int16_t>(LowByteField(state.handNumber > 127 ? 127 : state.handNumber)));
    g[6] = static_cast<uint8_t>(state.trickNumber);
    g[7] = static_cast<uint8_t>(state.deckTop);
    g[8] = static_cast<uint8_t>(state.humanHasBid);
    for (int i = 0; i < kSeats; ++i) {
        const SpadesSeat& s = state.seats[i];
        uint8_t* b = record + kRecordSeats + kSeatBlockSize * i;
        b[0] = static_cast<uint8_t>(s.position);
        b[1] = static_cast<uint8_t>(s.kind);
        b[2] = static_cast<uint8_t>(s.bid);
        b[3] = static_cast<uint8_t>(s.tricks);
        b[4] = static_cast<uint8_t>(s.bags);
        b[5] = s.doubleNil ? 1 : 0;
        // The score goes out as a full 16-bit value, since scores such as 500 don't fit the single
        // byte used for the smaller counts.
        rec::SetI16(b + 6, s.score);
        b[8] = s.trickCard;
        rec::SetI16(b + 10, s.spare);
        // The 13 hand slots fill bytes 12 to 24 of the seat's block.
        for (int c = 0; c < s.count && c < kHandSize; ++c)
            b[12 + c] = s.hand[c];
        // Suits count from 1, so their flags land in bytes 26 to 29 and byte 25 stays zero.
        for (int suit = 1; suit <= 4; ++suit)
            b[25 + suit] = s.voidShown[suit] ? 1 : 0;
    }
}

// Copies the move out without checking it; CheckMove decides whether it fits a state.
SpadesMove RecordMove(const uint8_t* record) {
    SpadesMove m;
    m.type = record[kRecordMove];
    std::memcpy(m.data, record + kRecordMove + 1, kMoveDataSize);
    return m;
}

// Tests a move against the state it would be applied to and changes nothing. The bid and play
// cases judge the acting seat, so state.actingSeat must be up to date before the call.
bool CheckMove(const SpadesState& state, const SpadesMove& move, bool network, char* why) {
    // True when the data bytes from the given index to the end are zero; a move with stray data
    // after its last used byte is refused.
    auto unusedZero = [&](int from) {
        for (int i = from; i < kMoveDataSize; ++i)
            if (move.data[i])
                return false;
        return true;
    };
    switch (move.type) {
    case MOVE_NONE:
        return unusedZero(0) || Refuse(why, "data in an empty move");
    // Data bytes 0 to 3 hold the characters, 4 to 7 the kinds and 8 to 11 the positions, one per
    // seat, with one more value up to 9 in byte 12. It is accepted only in the first hand before
    // the deal.
    case MOVE_SEED: {
        if (!network)
            return Refuse(why, "a seating move outside a network game");
        if (state.handNumber != 1 || state.trickNumber != 0)
            return Refuse(why, "a seating move in hand %d, trick %d", state.handNumber, state.trickNumber);
        for (const SpadesSeat& s : state.seats)
            if (s.count != 0 || s.trickCard)
                return Refuse(why, "a seating move once cards are dealt");
        // One bit per position: all four different give 1 + 2 + 4 + 8 = 15. Positions 0, 1, 1, 3
        // give only 11, so a duplicate shows up as a missing bit.
        int positions = 0;
        for (int s = 0; s < kSeats; ++s) {
            int character = move.data[s], kind = move.data[4 + s], position = move.data[8 + s];
            if (!(character <= 9 || character == 100) || kind > 3 || position > 3)
                return Refuse(why, "seat %d of a seating move is out of range", s);
            positions |= 1 << position;
        }
        if (positions != 15 || move.data[12] > 9 || !unusedZero(13))
            return Refuse(why, "a seating move with bad positions or data");
        return true;
    }
    case MOVE_DEAL: {
        if (state.trickNumber != 0)
            return Refuse(why, "a deal during trick %d", state.trickNumber);
        // Indexed by the raw byte, hence 256 entries. With 52 valid codes and no repeats, the deal
        // must be a complete deck.
        bool seen[256] = {};
        for (int i = 0; i < kDeckSize; ++i) {
            uint8_t c = move.data[i];
            if (!IsCardCode(c) || seen[c])
                return Refuse(why, "deal byte %d (%d) is no card or a second copy", i, c);
            seen[c] = true;
        }
        return true;
    }
    // Bidding takes place in trick 1, after the deal and before the first card, and each seat bids
    // once.
    case MOVE_BID: {
        const SpadesSeat& s = state.seats[state.actingSeat & 3];
        if (state.trickNumber != 1 || state.IsDealing() || s.HasBid())
            return Refuse(why, "a bid while seat %d is not to bid", state.actingSeat);
        if (!IsBidValue(move.data[0]) || !unusedZero(1))
            return Refuse(why, "a bid of %d", move.data[0]);
        return true;
    }
    // Needs all four bids in and no card from the acting seat on the table yet. IsLegalPlay has
    // the last word on the card itself; its reason code is not passed on.
    case MOVE_PLAY: {
        int reason = 0;
        if (state.trickNumber < 1 || state.trickNumber > 13 || state.IsDealing() || !state.AllBid())
            return Refuse(why, "a play outside the play of a hand");
        if (state.seats[state.actingSeat & 3].trickCard || !unusedZero(1))
            return Refuse(why, "a play for seat %d, which has played", state.actingSeat);
        if (!state.IsLegalPlay(state.actingSeat, move.data[0], &reason))
            return Refuse(why, "seat %d can't play card %d", state.actingSeat, move.data[0]);
        return true;
    }
    default:
        return Refuse(why, "an unknown move type %d", move.type);
    }
}

// All checks run on a copy, so a refused record leaves *state exactly as it was. The network flag
// relaxes the seating rules and permits a seating move.
bool ReadRecord(const uint8_t* record, bool network, SpadesState* state, char* why) {
    // Starting from the present state keeps what the record doesn't carry, notably the deck's
    // order, which the list of played cards is rebuilt from below.
    SpadesState s = *state;
    const uint8_t* g = record + kRecordGame;
    s.dealer = static_cast<int16_t>(Signed(g[0]));
    s.leader = static_cast<int16_t>(Signed(g[1]));
    s.spare = rec::GetI16(g + 2);
    s.handNumber = rec::GetI16(g + 4);
    s.trickNumber = static_cast<int16_t>(Signed(g[6]));
    s.deckTop = static_cast<int16_t>(Signed(g[7]));
    s.humanHasBid = Signed(g[8]);
    if (s.dealer < 0 || s.dealer > 3 || s.leader < 0 || s.leader > 3)
        return Refuse(why, "dealer %d or leader %d is no seat", s.dealer, s.leader);
    if (s.handNumber < 1 || s.handNumber > 127 || s.trickNumber < 0 || s.trickNumber > 13)
        return Refuse(why, "hand %d or trick %d out of range", s.handNumber, s.trickNumber);
    // Once trick 1 begins the deck must be spent, which is -1; before the deal any top from -1 to
    // 51 will do.
    if (s.deckTop < -1 || s.deckTop > 51 || (s.trickNumber > 0 && s.deckTop != -1))
        return Refuse(why, "deck top %d in trick %d", s.deckTop, s.trickNumber);
    if (s.humanHasBid != 0 && s.humanHasBid != 1)
        return Refuse(why, "byte 74 is %d", s.humanHasBid);
    // The 16-bit fields must be sign-extended bytes: FF FF is a valid -1, but a low byte of 80
    // with a high byte of 00 is refused. The spare field has to be exactly 1.
    if (!IsLowByteField(g + 2) || !IsLowByteField(g + 4) || s.spare != 1)
        return Refuse(why, "the game fields at 68 and 70 are out of range");

    // Shared by all four seats, so a card that turns up twice is caught whether the copies lie in
    // one hand, two hands or on the table.
    bool held[256] = {};
    int positions = 0, tricks = 0;
    for (int i = 0; i < kSeats; ++i) {
        const uint8_t* b = record + kRecordSeats + kSeatBlockSize * i;
        SpadesSeat& seat = s.seats[i];
        seat.position = static_cast<int16_t>(Signed(b[0]));
        seat.kind = static_cast<int16_t>(Signed(b[1]));
        seat.bid = static_cast<int16_t>(Signed(b[2]));
        seat.tricks = static_cast<int16_t>(Signed(b[3]));
        seat.bags = static_cast<int16_t>(Signed(b[4]));
        seat.doubleNil = Signed(b[5]);
        seat.score = rec::GetI16(b + 6);
        seat.trickCard = b[8];
        seat.spare = rec::GetI16(b + 10);
        // These marks are not in the record, so they start again from zero instead of keeping
        // values from the state being replaced.
        seat.trumpRemarkMade = 0;
        seat.trumpedThisTrick = 0;
        seat.readyAgain = 0;
        // Outside a network game each seat sits at its own index, and the next check demands that
        // seat 0 alone has kind 0. In a network game positions may be permuted and any seat may
        // have kind 0.
        if (seat.position < 0 || seat.position > 3 || (!network && seat.position != i))
            return Refuse(why, "seat %d has position %d", i, seat.position);
        positions |= 1 << seat.position;
        if (seat.kind < 0 || seat.kind > 3 || (!network && (seat.kind == 0) != (i == 0)))
            return Refuse(why, "seat %d has kind %d", i, seat.kind);
        // Double nil can't go with a bid of 1 or more.
        if (seat.bid < -1 || seat.bid > 13 || (seat.doubleNil != 0 && seat.doubleNil != 1) ||
            (seat.doubleNil && seat.bid > 0))
            return Refuse(why, "seat %d has bid %d", i, seat.bid);
        if (seat.tricks < 0 || seat.tricks > 13 || seat.bags < 0 || seat.bags > 9)
            return Refuse(why, "seat %d has %d tricks or bad bags", i, seat.tricks);
        if (seat.score < -kScoreLimit || seat.score > kScoreLimit || seat.spare != 0)
            return Refuse(why, "seat %d has score %d or spare field %d", i, seat.score, seat.spare);
        tricks += seat.tricks;
        seat.count = 0;
        std::memset(seat.hand, 0, sizeof seat.hand);
        for (int c = 0; c < kHandSize; ++c) {
            uint8_t code = b[12 + c];
            if (!code)
                continue;
            // Hands must be packed from slot 0 and sorted by CardAfter. With slot 1 empty and a
            // card in slot 2, c is 2 but count is 1, so the gap is refused. Testing the gap first
            // also ensures that hand[c - 1] is a filled slot when it is compared.
            if (c != seat.count || !IsCardCode(code) || held[code] || (c > 0 && !CardAfter(code, seat.hand[c - 1])))
                return Refuse(why, "card %d of seat %d is out of place", c, i);
            held[code] = true;
            seat.hand[seat.count++] = code;
        }
        if (seat.trickCard) {
            if (!IsCardCode(seat.trickCard) || held[seat.trickCard])
                return Refuse(why, "seat %d has a bad trick card %d", i, seat.trickCard);
            held[seat.trickCard] = true;
        }
        for (int suit = 1; suit <= 4; ++suit) {
            seat.voidShown[suit] = b[25 + suit];
            if (b[25 + suit] > 1)
                return Refuse(why, "seat %d has a bad void byte for suit %d", i, suit);
        }
    }
    if (positions != 15)
        return Refuse(why, "two seats share a position");

    if (s.trickNumber == 0) {
        for (const SpadesSeat& seat : s.seats)
            if (seat.count || seat.trickCard || seat.HasBid() || seat.tricks)
                return Refuse(why, "cards or bids before the deal");
    } else {
        int played = 0;
        for (int i = 0; i < kSeats; ++i) {
            const SpadesSeat& seat = s.seats[i];
            // A card on the table still counts as the seat's own for this trick: in trick 5 each
            // seat has 14 - 5 = 9, either nine in hand or eight in hand and one played.
            if (seat.count + (seat.trickCard ? 1 : 0) != 14 - s.trickNumber)
                return Refuse(why, "seat %d holds the wrong number of cards in trick %d", i, s.trickNumber);
            played += seat.trickCard ? 1 : 0;
        }
        // The trick in progress belongs to nobody yet, so in trick 5 the four seats together must
        // have taken 4.
        if (tricks != s.trickNumber - 1)
            return Refuse(why, "%d tricks taken before trick %d", tricks, s.trickNumber);
        // Missing bids are acceptable only in trick 1 while no card has been played.
        if (!s.AllBid() && (s.trickNumber != 1 || played))
            return Refuse(why, "bidding in trick %d", s.trickNumber);
        // The cards on the table run from the leader on.
        int seat = s.leader;
        // With leader 2 and two cards played, seat 2 and the seat after it must show a card and
        // the other two must not.
        for (int i = 0; i < kSeats; ++i, seat = s.NextSeat(seat))
            if ((i < played) != (s.seats[seat].trickCard != 0))
                return Refuse(why, "the trick on the table does not start with the leader");
    }

    // The played cards, in deck order; the deck keeps its own order.
    s.playedCount = 0;
    // Whatever is neither in a hand nor on the table has been played. At the start of trick 5 the
    // hands hold 36 cards, which leaves 16.
    if (s.deckTop == -1)
        for (int i = 0; i < kDeckSize; ++i)
            if (!held[s.deck[i]])
                s.played[s.playedCount++] = s.deck[i];

    // The acting seat is not in the record either and has to be worked out from the fields just
    // read, before CheckMove judges the move by it.
    s.UpdateActingSeat();
    SpadesMove move = RecordMove(record);
    if (!CheckMove(s, move, network, why))
        return false;
    *state = s;
    return true;
}

// Compares chosen bytes instead of whole records, so a difference elsewhere, such as in
// humanHasBid, doesn't make two records unequal.
bool RecordsEqual(const uint8_t* a, const uint8_t* b) {
    static const int kBytes[] = {12, 66, 67, 68, 69, 70, 71, 72, 73};
    for (int i : kBytes)
        if (a[i] != b[i])
            return false;
    for (int i = 0; i < kSeats; ++i) {
        const uint8_t* x = a + kRecordSeats + kSeatBlockSize * i;
        const uint8_t* y = b + kRecordSeats + kSeatBlockSize * i;
        // Covers block bytes 0 to 4, 6 to 8, 10 to 24 and 26 to 29, stepping over the double nil
        // flag in byte 5 and the unused bytes 9 and 25.
        if (std::memcmp(x, y, 5) || std::memcmp(x + 6, y + 6, 3) || std::memcmp(x + 10, y + 10, 15) ||
            std::memcmp(x + 26, y + 26, 4))
            return false;
    }
    return true;
}

// Writes one log line for the move. A bid or play is credited to the acting seat, so the state
// must be the one before the move is applied. A size of zero or less leaves out untouched, and an
// unknown type gives an empty string.
void DescribeMove(const SpadesMove& move, const SpadesState& state, char* out, int size) {
    size_t n = static_cast<size_t>(size > 0 ? size : 0);
    if (!n)
        return;
    const char* who = PositionName(state.seats[state.actingSeat & 3].position);
    char card[4];
    switch (move.type) {
    case MOVE_NONE:
        std::snprintf(out, n, "NONE");
        break;
    case MOVE_SEED:
        std::snprintf(out, n, "SEEDAI: seed = %hd", static_cast<short>(Signed(move.data[12])));
        break;
    case MOVE_DEAL:
        // Only the first four of the 52 cards are logged, as numbers, which keeps the line short.
        std::snprintf(out, n, "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd",
                      static_cast<short>(Signed(move.data[0])), static_cast<short>(Signed(move.data[1])),
                      static_cast<short>(Signed(move.data[2])), static_cast<short>(Signed(move.data[3])));
        break;
    case MOVE_BID:
        std::snprintf(out, n, "BID: %s: %hd", who, static_cast<short>(Signed(move.data[0])));
        break;
    case MOVE_PLAY:
        CardName(move.data[0], card);
        std::snprintf(out, n, "PLAY: %s: %s", who, card);
        break;
    default:
        out[0] = 0;
        break;
    }
}

}  // namespace spades
