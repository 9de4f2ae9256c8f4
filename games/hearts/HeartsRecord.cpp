/*
 * Converts a table's state to and from the fixed-layout record and decides whether a record or a
 * move can be accepted. WriteRecord copies the state out, and WriteRecordWithMove adds a move to
 * that snapshot. ReadRecord goes the other way: it fills a copy of the state, rebuilds what the
 * record does not hold, has CheckMove test the move against that copy, and assigns the copy only
 * at the end. RecordsEqual compares two records and DescribeMove words a move. Writer, reader and
 * comparison each spell out the byte offsets, so a layout change has to reach all three.
 */
#include "games/hearts/HeartsRecord.h"

#include <cstdio>
#include <cstring>

#include "shell/UserRecord.h"

namespace hearts {

namespace {

// The low byte of the value, sign-extended.
void PutLow16(uint8_t* p, int value) { rec::SetI16(p, static_cast<int8_t>(value & 0xFF)); }
// Reads the byte as signed, so a stored 255 comes back as -1, the deck top once all cards are
// dealt.
int8_t Byte(const uint8_t* record, int offset) { return static_cast<int8_t>(record[offset]); }

// Always returns false, so a failed test can write its message and leave in one statement. A null
// why drops the text; otherwise the buffer needs room for 128 bytes, terminator included.
bool Refuse(char* why, const char* text) {
    if (why)
        std::snprintf(why, 128, "%s", text);
    return false;
}

// As Refuse, with the index of the seat block (0 to 3) put before the text.
bool RefuseSeat(char* why, int seat, const char* text) {
    if (why)
        std::snprintf(why, 128, "seat %d: %s", seat, text);
    return false;
}

bool IsFlag(int v) { return v == 0 || v == 1; }

// A 16-bit field written from its low byte: the high byte is the low
// byte's sign, so the value lies within -128 to 127.
bool IsLowByteField(const uint8_t* p) { return p[1] == (p[0] & 0x80 ? 0xFF : 0x00); }

bool AllZero(const uint8_t* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i])
            return false;
    return true;
}

// 52 distinct cards.
bool IsPermutation(const uint8_t* codes) {
    // Indexed by the card code itself; 256 entries cover every value a byte can have.
    bool seen[256] = {};
    for (int i = 0; i < kDeckSize; ++i) {
        if (!IsCard(codes[i]) || seen[codes[i]])
            return false;
        seen[codes[i]] = true;
    }
    return true;
}

// Hand 1 of a game before its deal: no card held or played.
bool BeforeFirstDeal(const HeartsState& state) {
    if (state.handNumber != 1 || state.trickNumber != 0)
        return false;
    for (const HeartsSeat& s : state.seats)
        if (s.count != 0 || s.played != kNoCard)
            return false;
    return true;
}

}  // namespace

HeartsMove HeartsMove::Deal(const uint8_t* deck) {
    HeartsMove m;
    m.type = MOVE_DEAL;
    std::memcpy(m.data, deck, kDeckSize);
    return m;
}

// The options stand in the same order as in record bytes 74 to 78. CheckMove compares these five
// bytes with those of a received move, so the order is part of the format.
HeartsMove HeartsMove::Settings(const HeartsOptions& o) {
    HeartsMove m;
    m.type = MOVE_SETTINGS;
    m.data[0] = static_cast<uint8_t>(o.queenBreaks ? 1 : 0);
    m.data[1] = static_cast<uint8_t>(o.heartsFirst ? 1 : 0);
    m.data[2] = static_cast<uint8_t>(o.passAlternates ? 1 : 0);
    m.data[3] = static_cast<uint8_t>(o.passLeft ? 1 : 0);
    m.data[4] = static_cast<uint8_t>(o.twoLeads ? 1 : 0);
    return m;
}

// A seat that has set three cards aside gives its ten hand cards and then those three, so the
// total stays 13. ReadRecord relies on this order to split them again. The initial fill leaves
// zeros after the last card.
void CollectHandCodes(const HeartsSeat& seat, uint8_t out[kHandSize]) {
    std::memset(out, 0, kHandSize);
    int n = 0;
    for (int i = 0; i < seat.count && n < kHandSize; ++i)
        out[n++] = seat.hand[i];
    for (int i = 0; i < seat.selected && n < kHandSize; ++i)
        out[n++] = seat.selection[i];
}

// Only the listed offsets are written: in each seat block bytes 9, 26 and 31 keep what the buffer
// held, and RecordsEqual leaves them out for that reason.
void WriteRecord(const HeartsState& state, uint8_t replacement, uint8_t* record) {
    record[kRecordReplacement] = replacement;
    record[kRecordMove] = MOVE_NONE;
    record[66] = static_cast<uint8_t>(state.dealer);
    record[67] = static_cast<uint8_t>(state.leader);
    // These fields keep only the low byte, with its sign in the high byte: 125 is stored as 7D 00
    // and -1 as FF FF. A value above 127 would come back negative, and ReadRecord's ranges stay
    // below that.
    PutLow16(record + 68, state.spare);
    PutLow16(record + 70, state.handNumber);
    record[72] = static_cast<uint8_t>(state.trickNumber);
    record[73] = static_cast<uint8_t>(state.deckTop);
    const HeartsOptions& o = state.options;
    record[74] = static_cast<uint8_t>(o.queenBreaks ? 1 : 0);
    record[75] = static_cast<uint8_t>(o.heartsFirst ? 1 : 0);
    record[76] = static_cast<uint8_t>(o.passAlternates ? 1 : 0);
    record[77] = static_cast<uint8_t>(o.passLeft ? 1 : 0);
    record[78] = static_cast<uint8_t>(o.twoLeads ? 1 : 0);
    record[79] = static_cast<uint8_t>(state.humanHasMoved ? 1 : 0);
    for (int i = 0; i < kSeats; ++i) {
        const HeartsSeat& s = state.seats[i];
        uint8_t* b = record + kRecordSeats + kSeatBlockSize * i;
        b[0] = static_cast<uint8_t>(s.position);
        b[1] = static_cast<uint8_t>(s.type);
        PutLow16(b + 2, s.lastTrickPoints);
        PutLow16(b + 4, s.handPoints);
        PutLow16(b + 6, s.total);
        b[8] = s.played;
        // Unlike the points, this field is written with all 16 bits, but ReadRecord accepts only 0
        // in it.
        rec::SetI16(b + 10, s.reserved);
        CollectHandCodes(s, b + 12);
        b[25] = static_cast<uint8_t>(s.passed ? 1 : 0);
        // Suits count from 1, so the flags fall on bytes 27 to 30 of the block.
        for (int suit = 1; suit <= 4; ++suit)
            b[26 + suit] = static_cast<uint8_t>(s.voids[suit] ? 1 : 0);
    }
}

// The state must be the one before the move is applied, because ReadRecord checks the move against
// the snapshot it arrives with. The copy covers all 52 data bytes, so nothing of an earlier move
// stays in the buffer.
void WriteRecordWithMove(const HeartsState& state, uint8_t replacement, const HeartsMove& move, uint8_t* record) {
    WriteRecord(state, replacement, record);
    record[kRecordMove] = move.type;
    std::memcpy(record + kRecordMove + 1, move.data, kMoveDataSize);
}

// Takes the bytes as they are, without looking at the type; ReadRecord passes the result to
// CheckMove before it accepts the record.
HeartsMove RecordMove(const uint8_t* record) {
    HeartsMove m;
    m.type = record[kRecordMove];
    std::memcpy(m.data, record + kRecordMove + 1, kMoveDataSize);
    return m;
}

// ---- reading -------------------------------------------------------------------------

bool ReadRecord(const uint8_t* record, bool network, HeartsState* state, char* why) {
    if (!record || !state)
        return Refuse(why, "no record");
    // All work is done on this copy, so any refusal below leaves the caller's state unchanged.
    // Starting from the present state also keeps the deck order, which the record does not carry
    // and the pile needs later.
    HeartsState s = *state;
    uint8_t replacement = record[kRecordReplacement];
    // 255 is accepted everywhere, an index from 0 to 9 only in a network game. The value is
    // checked but not stored in the state.
    if (replacement != kNoNetworkReplacement && !(network && replacement <= 9))
        return Refuse(why, "replacement character out of range");
    int dealer = Byte(record, 66), leader = Byte(record, 67);
    if (dealer < 0 || dealer > 3 || leader < 0 || leader > 3)
        return Refuse(why, "dealer or leader out of range");
    int hand = rec::GetI16(record + 70);
    if (!IsLowByteField(record + 70) || hand < 1 || hand > 126)
        return Refuse(why, "hand number out of range");
    int spare = rec::GetI16(record + 68);
    if (spare != 1 && spare != -1)
        return Refuse(why, "spare field out of range");
    // Trick 0 is a hand not yet begun, 1 to 13 are the tricks and 14 is a hand played out. The
    // deck top runs from 51 down to -1.
    int trick = Byte(record, 72);
    int top = Byte(record, 73);
    if (trick < 0 || trick > 14)
        return Refuse(why, "trick number out of range");
    if (top < -1 || top > 51)
        return Refuse(why, "deck top out of range");
    for (int o = 74; o <= 79; ++o)
        if (!IsFlag(record[o]))
            return Refuse(why, "an option or flag is not 0 or 1");
    s.dealer = static_cast<int16_t>(dealer);
    s.leader = static_cast<int16_t>(leader);
    s.spare = static_cast<int16_t>(spare);
    s.handNumber = static_cast<int16_t>(hand);
    s.trickNumber = static_cast<int16_t>(trick);
    s.deckTop = static_cast<int16_t>(top);
    s.options.queenBreaks = record[74];
    s.options.heartsFirst = record[75];
    s.options.passAlternates = record[76];
    s.options.passLeft = record[77];
    s.options.twoLeads = record[78];
    s.humanHasMoved = record[79];
    // The direction is not in the record and is worked out from the hand number. With alternating
    // passes, hands 1 to 4 give 0 to 3 and hand 5 gives 0 again; otherwise it is always left.
    s.passDirection =
        static_cast<int16_t>(s.options.passAlternates && !s.options.passLeft ? (hand - 1) % 4 : PASS_LEFT);

    // Marks each card found in a hand or on the trick, across all four seats. It catches a card
    // that appears twice, and later it tells which cards belong in the pile.
    bool held[256] = {};
    bool positions[4] = {};
    int codeCount[kSeats] = {};
    uint8_t codes[kSeats][kHandSize];
    int cardsOut = 0, onTrick = 0, handPointsSum = 0, pointsOut = 0;
    for (int i = 0; i < kSeats; ++i) {
        const uint8_t* b = record + kRecordSeats + kSeatBlockSize * i;
        int position = static_cast<int8_t>(b[0]);
        int type = static_cast<int8_t>(b[1]);
        // Each position may be taken once. Outside a network game the position must also equal the
        // block's index.
        if (position < 0 || position > 3 || positions[position] || (!network && position != i))
            return RefuseSeat(why, i, "position out of range or taken twice");
        positions[position] = true;
        // Outside a network game seat 0, and only seat 0, must have type 0.
        if (type < 0 || type > 3 || (!network && (i == 0) != (type == 0)))
            return RefuseSeat(why, i, "type out of range");
        int last = rec::GetI16(b + 2), points = rec::GetI16(b + 4), total = rec::GetI16(b + 6);
        if (!IsLowByteField(b + 2) || !IsLowByteField(b + 4) || last < 0 || last > 26 || points < 0 ||
            points > 26 || last > points)
            return RefuseSeat(why, i, "points out of range");
        // A game ends once a total passes 99, so none is ever above 99 + 26.
        if (!IsLowByteField(b + 6) || total < 0 || total > 125)
            return RefuseSeat(why, i, "total out of range");
        if (rec::GetI16(b + 10) != 0)
            return RefuseSeat(why, i, "reserved field is not 0");
        handPointsSum += points;
        uint8_t played = b[8];
        // The card on the trick counts as out, like those in the hands: it joins held and its
        // points go into pointsOut.
        if (played != kNoCard) {
            if (!IsCard(played) || held[played])
                return RefuseSeat(why, i, "bad card on the trick");
            held[played] = true;
            ++onTrick;
            pointsOut += CardPoints(played);
        }
        int n = 0;
        for (int k = 0; k < kHandSize; ++k) {
            uint8_t c = b[12 + k];
            if (c == kNoCard)
                continue;
            // n counts the cards found so far, so a valid card sits at k == n. With cards at 0 and
            // 1 and a gap at 2, a card at 3 meets n == 2 and is refused.
            if (k > n)
                return RefuseSeat(why, i, "a card after the end of the hand");
            if (!IsCard(c) || held[c])
                return RefuseSeat(why, i, "bad or repeated card in the hand");
            held[c] = true;
            codes[i][n++] = c;
            pointsOut += CardPoints(c);
        }
        codeCount[i] = n;
        cardsOut += n;
        if (!IsFlag(b[25]))
            return RefuseSeat(why, i, "passed flag is not 0 or 1");
        for (int suit = 1; suit <= 4; ++suit)
            if (!IsFlag(b[26 + suit]))
                return RefuseSeat(why, i, "void flag is not 0 or 1");
        HeartsSeat& seat = s.seats[i];
        seat.position = static_cast<int16_t>(position);
        seat.type = static_cast<int16_t>(type);
        seat.lastTrickPoints = static_cast<int16_t>(last);
        seat.handPoints = static_cast<int16_t>(points);
        seat.total = static_cast<int16_t>(total);
        seat.reserved = 0;
        seat.played = played;
        seat.passed = b[25];
        for (int suit = 1; suit <= 4; ++suit)
            seat.voids[suit] = b[26 + suit];
        // The record has no place for these two, so they start afresh instead of keeping the
        // values of the state being replaced.
        seat.moonSuspect = kNoSeat;
        seat.ready = 0;
    }

    bool allPassed = true;
    for (const HeartsSeat& seat : s.seats)
        if (!seat.passed)
            allPassed = false;
    bool exchangePending = false;
    // The trick number, the deck top and the passed flags select one of four phases: outside a
    // hand, dealing, passing, or play. The order of the tests matters, as each branch relies on
    // the earlier ones having failed.
    if (trick == 0 || trick == 14) {
        if (trick == 14 && !network)
            return Refuse(why, "a hand that is over");
        if (cardsOut != 0 || onTrick != 0)
            return Refuse(why, "cards in hand outside a hand");
    } else if (top >= 0) {
        if (!network)
            return Refuse(why, "a deal under way");
        // Cards above the deck top have been dealt: a top of 51 means none are out, and a top of
        // 39 means 12 are.
        if (cardsOut != kDeckSize - 1 - top || onTrick != 0)
            return Refuse(why, "dealt cards do not match the deck top");
    } else if (!allPassed) {
        if (trick != 1 || onTrick != 0 || !s.IsPassingHand())
            return Refuse(why, "passing outside the passing phase");
        if (handPointsSum != 0)
            return Refuse(why, "points taken before the first trick");
        // Every seat has 13 codes here whether it has passed or not, because the selection is
        // written after the hand.
        for (int i = 0; i < kSeats; ++i)
            if (codeCount[i] != kHandSize)
                return RefuseSeat(why, i, "a hand of the wrong size while passing");
        exchangePending = true;
    } else {
        // Each finished trick takes four cards out of play, so at trick 3 the hands and the trick
        // together hold 52 - 8 = 44.
        if (cardsOut + onTrick != kDeckSize - 4 * (trick - 1))
            return Refuse(why, "cards do not fit the trick number");
        // Four cards on the trick, waiting to be collected, are accepted only in a network game.
        if (onTrick > (network ? 4 : 3))
            return Refuse(why, "a complete trick");
        // Walks the table from the leader. The first onTrick seats must have a card down and the
        // others none, so a gap in the order of play is refused. At trick 3 a seat holds 11 cards,
        // or 10 once it has played.
        int seat = leader;
        for (int k = 0; k < kSeats; ++k, seat = s.NextSeat(seat)) {
            bool shouldHave = k < onTrick;
            if ((s.seats[seat].played != kNoCard) != shouldHave)
                return RefuseSeat(why, seat, "trick cards out of turn");
            if (codeCount[seat] != 14 - trick - (shouldHave ? 1 : 0))
                return RefuseSeat(why, seat, "a hand of the wrong size");
        }
        // The deck is worth 26 points, so what is neither in a hand nor on the trick must have
        // been taken. If 20 points are still out, the seats' hand points must add up to 6. In a
        // network game with four cards down, the sum may also include the current trick, which
        // covers a record made after that trick was scored.
        int pilePoints = 26 - pointsOut;
        int trickPoints = s.TrickPoints();
        if (handPointsSum != pilePoints && !(network && onTrick == 4 && handPointsSum == pilePoints + trickPoints))
            return Refuse(why, "points taken do not match the tricks played");
    }
    // The branches for dealing and for the time outside a hand put no limit on this sum, so it is
    // checked here.
    if (handPointsSum > 26)
        return Refuse(why, "more than 26 points taken");

    // Hands (in order), selections, pile.
    for (int i = 0; i < kSeats; ++i) {
        HeartsSeat& seat = s.seats[i];
        std::memset(seat.hand, 0, sizeof seat.hand);
        seat.count = 0;
        std::memset(seat.selection, 0, sizeof seat.selection);
        seat.selected = 0;
        int n = codeCount[i];
        // While passing is open, a seat that has passed has its last three codes as the selection:
        // 10 of the 13 go to the hand and 3 to the selection. In the other phases all codes belong
        // to the hand.
        int inHand = exchangePending && seat.passed ? n - 3 : n;
        for (int k = 0; k < inHand; ++k)
            if (!seat.InsertSorted(codes[i][k]))
                return RefuseSeat(why, i, "bad hand");
        for (int k = inHand; k < n; ++k)
            seat.selection[seat.selected++] = codes[i][k];
    }
    s.pileCount = 0;
    // During a deal the pile stays empty, since the cards missing from the hands are still in the
    // deck. Once the deck top is -1, each card not marked in held has been played and collected.
    if (top == -1)
        for (int d = 0; d < kDeckSize; ++d)
            if (!held[s.deck[d]])
                s.pile[s.pileCount++] = s.deck[d];
    // The record has neither the previous leader nor the acting seat. The first is set to the
    // present leader, and the second is worked out after the hands and flags are in place.
    s.previousLeader = s.leader;
    s.UpdateActingSeat();

    // The move is tested against the newly read copy, not the caller's state, and a bad move
    // refuses the whole record.
    HeartsMove move = RecordMove(record);
    if (move.type != MOVE_NONE && !CheckMove(s, move, network, why))
        return false;
    *state = s;
    return true;
}

bool CheckMove(const HeartsState& state, const HeartsMove& move, bool network, char* why) {
    const uint8_t* d = move.data;
    // Found afresh from the state instead of read from actingSeat, so the check does not depend on
    // that field being up to date.
    int acting = state.FindActingSeat();
    switch (move.type) {
    case MOVE_NONE:
        return true;
    case MOVE_SEEDAI: {
        if (!network)
            return Refuse(why, "SEEDAI outside a network game");
        if (!BeforeFirstDeal(state))
            return Refuse(why, "SEEDAI after the first deal");
        // The data holds four characters at 0 to 3, four types at 4 to 7, four positions at 8 to
        // 11 and the replacement index at 12. The positions must be 0 to 3 in some order, each
        // used once.
        bool positions[4] = {};
        for (int i = 0; i < kSeats; ++i) {
            if (d[i] > 9 && d[i] != 100)
                return Refuse(why, "SEEDAI: character out of range");
            if (d[4 + i] > 3)
                return Refuse(why, "SEEDAI: type out of range");
            if (d[8 + i] > 3 || positions[d[8 + i]])
                return Refuse(why, "SEEDAI: positions are not the four seats");
            positions[d[8 + i]] = true;
        }
        if (d[12] > 9)
            return Refuse(why, "SEEDAI: replacement index out of range");
        if (!AllZero(d + 13, kMoveDataSize - 13))
            return Refuse(why, "SEEDAI: unused bytes set");
        return true;
    }
    case MOVE_SETTINGS:
        for (int i = 0; i < 5; ++i)
            if (!IsFlag(d[i]))
                return Refuse(why, "SETTINGS: an option is not 0 or 1");
        if (!AllZero(d + 5, kMoveDataSize - 5))
            return Refuse(why, "SETTINGS: unused bytes set");
        // A network game plays with its fixed options, set before hand 1.
        if (network) {
            // Building the expected move with Settings keeps this test in step with the byte order
            // used when sending.
            HeartsMove fixed = HeartsMove::Settings(HeartsOptions::Network());
            if (std::memcmp(d, fixed.data, 5) != 0)
                return Refuse(why, "SETTINGS: not the options of a network game");
            if (!BeforeFirstDeal(state))
                return Refuse(why, "SETTINGS after the first deal");
        }
        return true;
    case MOVE_DEAL:
        if (state.trickNumber != 0)
            return Refuse(why, "DEAL outside the start of a hand");
        for (const HeartsSeat& s : state.seats)
            if (s.count != 0 || s.played != kNoCard)
                return Refuse(why, "DEAL while cards are held");
        // A deal fills all 52 data bytes, so there are no unused ones to test as in the other
        // moves.
        if (!IsPermutation(d))
            return Refuse(why, "DEAL: the cards are not the 52 cards");
        return true;
    case MOVE_PASS: {
        if (state.IsDealing() || state.trickNumber != 1 || state.AllPassed() || !state.IsPassingHand())
            return Refuse(why, "PASS outside the passing phase");
        const HeartsSeat& s = state.seats[acting];
        if (s.passed)
            return Refuse(why, "PASS for a seat that passed");
        for (int i = 0; i < 3; ++i) {
            // A card already set aside is listed in the selection, apart from the hand, so either
            // place counts as holding it.
            if (!IsCard(d[i]) || (!s.Holds(d[i]) && !s.HasSelected(d[i])))
                return Refuse(why, "PASS: a card the seat does not hold");
            // Compares each card with those before it, so naming one held card twice cannot make
            // up the three.
            for (int k = 0; k < i; ++k)
                if (d[k] == d[i])
                    return Refuse(why, "PASS: a card passed twice");
        }
        if (!AllZero(d + 3, kMoveDataSize - 3))
            return Refuse(why, "PASS: unused bytes set");
        return true;
    }
    case MOVE_PLAY: {
        if (state.IsDealing() || state.trickNumber < 1 || state.trickNumber > 13 || !state.AllPassed())
            return Refuse(why, "PLAY outside the play");
        const HeartsSeat& s = state.seats[acting];
        if (s.played != kNoCard)
            return Refuse(why, "PLAY for a seat that played");
        // CheckPlay needs somewhere to put its reason; the refusal text here does not use it.
        int reason;
        if (!IsCard(d[0]) || !s.Holds(d[0]))
            return Refuse(why, "PLAY: a card the seat does not hold");
        if (!state.CheckPlay(acting, d[0], &reason))
            return Refuse(why, "PLAY: a card the rules refuse");
        if (!AllZero(d + 1, kMoveDataSize - 1))
            return Refuse(why, "PLAY: unused bytes set");
        return true;
    }
    default:
        return Refuse(why, "unknown move type");
    }
}

// ---- comparing and describing --------------------------------------------------------

bool RecordsEqual(const uint8_t* a, const uint8_t* b) {
    // Both bytes of each 16-bit field are listed. The option bytes 74 to 78 and byte 79 are left
    // out, so records that differ only there compare equal.
    static const int kBytes[] = {12, 66, 67, 68, 69, 70, 71, 72, 73};
    for (int o : kBytes)
        if (a[o] != b[o])
            return false;
    for (int i = 0; i < kSeats; ++i) {
        const uint8_t* x = a + kRecordSeats + kSeatBlockSize * i;
        const uint8_t* y = b + kRecordSeats + kSeatBlockSize * i;
        static const int kSeatBytes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 25, 27, 28, 29, 30};
        for (int o : kSeatBytes)
            if (x[o] != y[o])
                return false;
        // The loop above has already found byte 25 the same in both records, so looking at one
        // side is enough. Before a seat passes, cards set aside are written after the hand, so the
        // same 13 cards may come in a different order and each code is looked up anywhere in the
        // other block.
        if (x[25]) {
            if (std::memcmp(x + 12, y + 12, kHandSize) != 0)
                return false;
        } else {
            for (int k = 0; k < kHandSize; ++k)
                if (!ContainsCard(y + 12, kHandSize, x[12 + k]))
                    return false;
        }
    }
    return true;
}

// The name comes from state.actingSeat, so the state given must still have the seat that makes the
// move as its acting seat. An index outside the four seats prints "Error" instead of reading past
// the array.
void DescribeMove(const HeartsMove& move, const HeartsState& state, char* out, int size) {
    if (!out || size <= 0)
        return;
    // An unknown type writes nothing below, so this is what leaves the caller an empty string.
    out[0] = 0;
    int acting = state.actingSeat;
    const char* who = acting >= 0 && acting < kSeats ? PositionName(state.seats[acting].position) : "Error";
    const uint8_t* d = move.data;
    // Each card text gets four bytes, so CardText may write at most three characters and the
    // terminator.
    char c[3][4];
    switch (move.type) {
    case MOVE_NONE:
        std::snprintf(out, static_cast<size_t>(size), "NONE");
        break;
    case MOVE_SEEDAI:
        // The number printed as the seed is data byte 12, which CheckMove tests as the replacement
        // index.
        std::snprintf(out, static_cast<size_t>(size), "SEEDAI: seed = %hd", static_cast<short>(d[12]));
        break;
    case MOVE_SETTINGS:
        std::snprintf(out, static_cast<size_t>(size),
                      "SETTINGS: queenBreaks = %hd, heartsFirst = %hd, passAlternates = %hd, passLeft = %hd, "
                      "twoLeads = %hd",
                      static_cast<short>(d[0]), static_cast<short>(d[1]), static_cast<short>(d[2]),
                      static_cast<short>(d[3]), static_cast<short>(d[4]));
        break;
    case MOVE_DEAL:
        std::snprintf(out, static_cast<size_t>(size), "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, ...",
                      static_cast<short>(d[0]), static_cast<short>(d[1]), static_cast<short>(d[2]),
                      static_cast<short>(d[3]));
        break;
    case MOVE_PASS:
        for (int i = 0; i < 3; ++i)
            CardText(d[i], c[i]);
        std::snprintf(out, static_cast<size_t>(size), "PASS: %s: %s %s %s", who, c[0], c[1], c[2]);
        break;
    case MOVE_PLAY:
        CardText(d[0], c[0]);
        std::snprintf(out, static_cast<size_t>(size), "PLAY: %s: %s", who, c[0]);
        break;
    default:
        break;
    }
}

}  // namespace hearts
