/*
 * Converts a CribState to and from a fixed block of bytes, and builds, checks, stores and prints
 * the moves that go with the block in a record. WriteBlock and ReadBlock share the offsets of
 * BlockOffset, so a new field needs a place in both and a test in CheckBlock. ReadBlock runs
 * CheckBlock first and fills the state once it passes. CheckMove judges a move against a state,
 * and RecordsEqual compares two records while leaving out the bytes that may differ between
 * machines.
 */
#include "games/cribbage/CribbageRecord.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace crib {

namespace {

// Lists take a fixed number of slots and the two seats' fields are adjacent, so seat s is at
// offset + s, or + 6 * s for hands and + 4 * s for pegs. Seat 1's hand is at 80 + 6 = 86, up to
// byte 91, just before B_GO at 92.
enum BlockOffset : int {
    B_GAME_NUMBER = 0,
    B_HANDS_DEALT = 4,
    B_DEALER = 8,
    B_CURRENT = 9,
    B_STARTER = 10,
    B_GO_BUTTON = 11,
    B_CODES = 12,
    B_TRAY = 64,
    B_PLAYED = 66,
    B_CRIB = 76,
    B_HANDS = 80,
    B_GO = 92,
    B_CRIB_DONE = 94,
    B_UNPLAYED = 96,
    B_FRONT_PEG = 98,
    B_DISCARD1 = 100,
    B_DISCARD2 = 102,
    B_TRACK = 104,
    B_BOTTOM = 106,
    B_SCORE = 108,
    B_RANK1 = 110,
    B_RANK2 = 112,
    B_GAME_WINS = 114,
    B_PEG_HOLES = 116,
    B_PEG_PRIORITIES = 124,
    B_FLOOR = 132,
    B_POINTS = 134,
    B_LAST_CARD = 136,
    B_OPTIONS = 138,
};

// Stores the low byte first whatever the machine's own byte order; 258 becomes 2, 1, 0, 0. The
// shift works on the unsigned value, so negative numbers are split the same way.
void PutInt(uint8_t* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t GetInt(const uint8_t* p) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(u);
}

// A negative value becomes kNone, and ReadBlock turns that back into -1 for the starter and the
// discard indexes.
uint8_t Byte(int v) { return v < 0 ? kNone : static_cast<uint8_t>(v); }

// Pads with kNone, since the block stores no lengths and ListLength finds them from the first
// kNone.
void PutList(uint8_t* out, int slots, const uint8_t* items, int n) {
    for (int i = 0; i < slots; ++i)
        out[i] = i < n ? items[i] : kNone;
}

// Returns false in every case so that a check can return it directly. A caller that wants the
// reason gives a buffer of at least 128 bytes; null skips the text.
bool Fail(char* why, const char* text) {
    if (why)
        std::snprintf(why, 128, "%s", text);
    return false;
}

// A list of positions, filled from the front: its length, or -1 when an
// entry is out of range or follows a gap.
int ListLength(const uint8_t* list, int slots) {
    // n stops at the first kNone. The second pass then refuses bad positions before it and
    // anything but kNone after it: 40, kNone, 41 has n = 1 and fails at the third slot.
    int n = 0;
    while (n < slots && list[n] != kNone)
        ++n;
    for (int i = 0; i < slots; ++i) {
        if (i < n && list[i] >= kDeckSize)
            return -1;
        if (i >= n && list[i] != kNone)
            return -1;
    }
    return n;
}

bool InList(const uint8_t* list, int n, int position) {
    for (int i = 0; i < n; ++i)
        if (list[i] == position)
            return true;
    return false;
}

}  // namespace

// ---- moves ---------------------------------------------------------------------------

CribMove CribMove::Seed(const CribOptions& o, int seed) {
    // Carries four of the options and the seed; muggins and the seven-game match are not part of
    // this move.
    CribMove m;
    m.bytes[0] = MOVE_SEEDAI;
    m.bytes[1] = static_cast<uint8_t>(o.rankOrder);
    m.bytes[2] = static_cast<uint8_t>(o.pegColour);
    m.bytes[3] = static_cast<uint8_t>(o.track);
    m.bytes[4] = static_cast<uint8_t>(o.firstDealer);
    m.bytes[5] = static_cast<uint8_t>(seed);
    return m;
}

CribMove CribMove::Deal(const uint8_t codes[kDeckSize]) {
    CribMove m;
    m.bytes[0] = MOVE_DEAL;
    std::memcpy(m.bytes + 1, codes, kDeckSize);
    return m;
}

CribMove CribMove::Discard(int seat, int first, int second) {
    CribMove m;
    m.bytes[0] = MOVE_PLAY;
    m.bytes[1] = PLAY_CRIB;
    // These are indexes into the seat's hand, not deck positions. The seat goes along because
    // CheckMove does not ask that a discard come from the current seat.
    m.bytes[2] = Byte(first);
    m.bytes[3] = Byte(second);
    m.bytes[4] = Byte(seat);
    return m;
}

// No seat is sent: CheckMove reads the card index against the hand of the current seat.
CribMove CribMove::Peg(int handIndex) {
    CribMove m;
    m.bytes[0] = MOVE_PLAY;
    m.bytes[1] = PLAY_PEG;
    m.bytes[2] = Byte(handIndex);
    return m;
}

CribMove CribMove::Go() {
    CribMove m;
    m.bytes[0] = MOVE_PLAY;
    m.bytes[1] = PLAY_GO;
    return m;
}

// ---- the block -----------------------------------------------------------------------

void WriteBlock(const CribState& st, uint8_t block[kBlockSize]) {
    std::memset(block, 0, kBlockSize);
    PutInt(block + B_GAME_NUMBER, st.gameNumber);
    PutInt(block + B_HANDS_DEALT, st.handsDealt);
    block[B_DEALER] = Byte(st.Dealer());
    block[B_CURRENT] = static_cast<uint8_t>(st.current & 1);
    block[B_STARTER] = Byte(st.starter);
    block[B_GO_BUTTON] = st.goButton ? 1 : 0;
    std::memcpy(block + B_CODES, st.deck, kDeckSize);
    uint8_t tray[2];
    // The tray is gathered by walking up the deck, not in the order the cards were chosen, because
    // CheckLists accepts it only in rising positions. Cards chosen at 45 and then 41 are stored as
    // 41, 45.
    int trayCount = 0;
    for (int p = 0; p < kDeckSize && trayCount < 2; ++p)
        if (st.InTray(p))
            tray[trayCount++] = static_cast<uint8_t>(p);
    PutList(block + B_TRAY, 2, tray, trayCount);
    PutList(block + B_PLAYED, 10, st.played, st.playedCount);
    PutList(block + B_CRIB, 4, st.crib, st.cribCount);
    for (int s = 0; s < kSeats; ++s) {
        const SeatState& seat = st.seats[s];
        PutList(block + B_HANDS + 6 * s, 6, seat.hand, seat.count);
        block[B_GO + s] = seat.goFlag ? 1 : 0;
        block[B_CRIB_DONE + s] = seat.cribDone ? 1 : 0;
        block[B_UNPLAYED + s] = Byte(seat.unplayed);
        block[B_FRONT_PEG + s] = static_cast<uint8_t>(seat.frontPeg & 1);
        block[B_DISCARD1 + s] = Byte(seat.discard[0]);
        block[B_DISCARD2 + s] = Byte(seat.discard[1]);
        block[B_TRACK + s] = static_cast<uint8_t>(seat.track & 1);
        block[B_BOTTOM + s] = seat.bottom ? 1 : 0;
        block[B_SCORE + s] = Byte(seat.score);
        block[B_RANK1 + s] = Byte(seat.discardRank[0]);
        block[B_RANK2 + s] = Byte(seat.discardRank[1]);
        block[B_GAME_WINS + s] = Byte(seat.gameWins);
        for (int k = 0; k < kPegs; ++k) {
            block[B_PEG_HOLES + 4 * s + k] = Byte(seat.pegHole[k]);
            // Keeps the low eight bits. The marker's 500 is stored as 500 - 256 = 244, so
            // ReadBlock sets that one to 500 itself instead of reading it.
            block[B_PEG_PRIORITIES + 4 * s + k] = static_cast<uint8_t>(seat.pegPriority[k] & 0xFF);
        }
        block[B_FLOOR + s] = Byte(seat.opponentFloor);
        block[B_POINTS + s] = Byte(seat.points);
        block[B_LAST_CARD + s] = seat.lastCard ? 1 : 0;
    }
    const CribOptions& o = st.options;
    block[B_OPTIONS + 0] = static_cast<uint8_t>(o.muggins);
    block[B_OPTIONS + 1] = static_cast<uint8_t>(o.firstDealer);
    block[B_OPTIONS + 2] = static_cast<uint8_t>(o.rankOrder);
    block[B_OPTIONS + 3] = static_cast<uint8_t>(o.pegColour);
    block[B_OPTIONS + 4] = static_cast<uint8_t>(o.track);
    block[B_OPTIONS + 5] = static_cast<uint8_t>(o.sevenGameMatch);
}

namespace {

struct Lists {
    int hands[2], crib, played, tray;
};

bool CheckLists(const uint8_t* b, bool network, Lists* n, char* why) {
    for (int s = 0; s < kSeats; ++s)
        if ((n->hands[s] = ListLength(b + B_HANDS + 6 * s, 6)) < 0)
            return Fail(why, "a hand holds a position out of range");
    if ((n->crib = ListLength(b + B_CRIB, 4)) < 0)
        return Fail(why, "the crib holds a position out of range");
    if ((n->played = ListLength(b + B_PLAYED, 10)) < 0 || n->played > 8)
        return Fail(why, "the played cards are out of range");
    if ((n->tray = ListLength(b + B_TRAY, 2)) < 0)
        return Fail(why, "the tray holds a position out of range");
    int h0 = n->hands[0], h1 = n->hands[1], c = n->crib;
    // A block is accepted before the deal, after it, after one seat's discards or after both, and
    // the crib must hold as many cards as the hands gave up. A half-finished deal, such as 3 and 3
    // cards, is refused.
    bool phase = (c == 0 && ((h0 == 0 && h1 == 0) || (h0 == 6 && h1 == 6))) ||
                 (c == 2 && ((h0 == 4 && h1 == 6) || (h0 == 6 && h1 == 4))) || (c == 4 && h0 == 4 && h1 == 4);
    if (!phase)
        return Fail(why, "the hands and the crib do not fit a hand");
    // The dealt cards are the top twelve of the deck, the starter the next.
    bool seen[kDeckSize] = {};
    const uint8_t* groups[3] = {b + B_HANDS, b + B_HANDS + 6, b + B_CRIB};
    int sizes[3] = {h0, h1, c};
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < sizes[g]; ++i) {
            int p = groups[g][i];
            if (seen[p])
                return Fail(why, "a card lies in two places");
            if (p < kDeckSize - 12)
                return Fail(why, "a dealt card is not from the top of the deck");
            seen[p] = true;
        }
    int starter = b[B_STARTER];
    // A missing starter passes in each phase, but a starter needs a full crib and must be at
    // position 52 - 13 = 39. The next test then ties played cards to the cut.
    if (starter != kNone && (c != 4 || starter != kDeckSize - 13))
        return Fail(why, "the starter does not fit the hand");
    if (n->played && starter == kNone)
        return Fail(why, "cards are played before the cut");
    // Outside a network game a block with all eight cards played is refused. A network game may
    // seed its next hand in that state, as CheckMove allows.
    if (!network && n->played == 8)
        return Fail(why, "every card is played");
    for (int i = 0; i < n->played; ++i) {
        int p = b[B_PLAYED + i];
        if (!InList(b + B_HANDS, h0, p) && !InList(b + B_HANDS + 6, h1, p))
            return Fail(why, "a played card is in no hand");
        if (InList(b + B_PLAYED, i, p))
            return Fail(why, "a card is played twice");
    }
    if (n->tray && c == 4)
        return Fail(why, "the tray holds cards after the discards");
    for (int s = 0; s < kSeats; ++s) {
        const uint8_t* hand = b + B_HANDS + 6 * s;
        int d1 = b[B_DISCARD1 + s], d2 = b[B_DISCARD2 + s];
        if ((d1 != kNone && d1 >= 6) || (d2 != kNone && d2 >= 6) || (d1 != kNone && d1 == d2))
            return Fail(why, "a discard index is out of range");
        if (n->hands[s] != 6)
            continue;
        // A seat that is still to lay away has chosen just its tray cards.
        int inTray = 0;
        for (int i = 0; i < n->tray; ++i)
            if (InList(hand, 6, b[B_TRAY + i]))
                ++inTray;
        int chosen = (d1 != kNone) + (d2 != kNone);
        // Equal counts here, together with two different indexes that each point at a tray card
        // below, pair the two up one to one. With one card of this seat in the tray, exactly one
        // index must be set.
        if (chosen != inTray)
            return Fail(why, "the discard indexes do not match the tray");
        if ((d1 != kNone && !InList(b + B_TRAY, n->tray, hand[d1])) ||
            (d2 != kNone && !InList(b + B_TRAY, n->tray, hand[d2])))
            return Fail(why, "the discard indexes do not match the tray");
    }
    for (int i = 0; i < n->tray; ++i) {
        int p = b[B_TRAY + i];
        // The positions must rise strictly, so this also refuses the same card twice.
        if (i && p <= b[B_TRAY + i - 1])
            return Fail(why, "the tray is not in deck order");
        // The holder must still have six cards, because a seat that has laid away is down to four.
        // The last test then asks that the first tray card is from the same hand as the second.
        int holder = InList(b + B_HANDS, h0, p) ? 0 : InList(b + B_HANDS + 6, h1, p) ? 1 : -1;
        if (holder < 0 || n->hands[holder] != 6)
            return Fail(why, "a tray card is in no hand that lays away");
        if (i && !InList(b + B_HANDS + 6 * holder, 6, b[B_TRAY]))
            return Fail(why, "the tray holds cards of both seats");
    }
    return true;
}

bool CheckSeats(const uint8_t* b, char* why) {
    int won = 0;
    for (int s = 0; s < kSeats; ++s) {
        if (b[B_GO + s] > 1 || b[B_CRIB_DONE + s] > 1 || b[B_FRONT_PEG + s] > 1 || b[B_LAST_CARD + s] > 1)
            return Fail(why, "a seat flag is out of range");
        if (b[B_UNPLAYED + s] > 6)
            return Fail(why, "an unplayed count is out of range");
        // The tracks are opposite: option 0 gives the seats 0 and 1, option 1 gives them 1 and 0.
        if (b[B_TRACK + s] != (s == 0 ? b[B_OPTIONS + 4] : 1 - b[B_OPTIONS + 4]))
            return Fail(why, "a track does not match the options");
        if (b[B_BOTTOM + s] != (s == 0 ? 1 : 0))
            return Fail(why, "a bottom flag is wrong");
        if (b[B_SCORE + s] > kGameHole)
            return Fail(why, "a score is above 121");
        if (b[B_SCORE + s] == kGameHole)
            ++won;
        if (b[B_RANK1 + s] > 13 || b[B_RANK2 + s] > 13)
            return Fail(why, "a discard rank is out of range");
        if (b[B_GAME_WINS + s] > kMatchWins)
            return Fail(why, "game wins are out of range");
        const uint8_t* holes = b + B_PEG_HOLES + 4 * s;
        if (holes[PEG_FRONT_A] > kGameHole || holes[PEG_FRONT_B] > kGameHole)
            return Fail(why, "a peg hole is above 121");
        if (holes[PEG_GAME] > kMatchWins || holes[PEG_MARKER] != 0)
            return Fail(why, "a game peg is out of range");
        if (b[B_FLOOR + s] < 1 || b[B_FLOOR + s] > 32)
            return Fail(why, "an opponent floor is out of range");
        // 29 is the highest score a cribbage hand can reach.
        if (b[B_POINTS + s] > 29)
            return Fail(why, "a seat's points are out of range");
    }
    if (won > 1)
        return Fail(why, "both seats have won");
    return true;
}

}  // namespace

bool CheckBlock(const uint8_t* b, bool network, char* why) {
    int32_t gameNumber = GetInt(b + B_GAME_NUMBER), handsDealt = GetInt(b + B_HANDS_DEALT);
    // The largest int is left out, so adding one to an accepted game number cannot overflow.
    if (gameNumber < 1 || gameNumber >= 0x7FFFFFFF)
        return Fail(why, "the game number is out of range");
    if (handsDealt < 0 || handsDealt > 10000)
        return Fail(why, "the hand count is out of range");
    if (b[B_DEALER] > 1 && b[B_DEALER] != kNone)
        return Fail(why, "the dealer is out of range");
    if (b[B_CURRENT] > 1 || b[B_GO_BUTTON] > 1)
        return Fail(why, "the current seat or the Go button is out of range");
    // Checked before the lists, because a position in a list names one card only if the deck holds
    // each card once.
    if (!IsPermutation(b + B_CODES))
        return Fail(why, "the card codes are not the deck");
    const uint8_t* o = b + B_OPTIONS;
    if (o[0] > 1 || o[1] > 2 || o[2] > 2 || o[3] > 1 || o[4] > 1 || o[5] > 1)
        return Fail(why, "an option is out of range");
    Lists n = {};
    if (!CheckLists(b, network, &n, why))
        return false;
    // One hand is enough to test, since CheckLists has already refused blocks where one seat has
    // cards and the other none.
    if (n.hands[0] && (b[B_DEALER] > 1 || handsDealt < 1))
        return Fail(why, "cards are dealt without a dealer");
    return CheckSeats(b, why);
}

bool ReadBlock(const uint8_t* b, bool network, CribState* st, char* why) {
    // Nothing in st is written before the whole block passes, so a refused block leaves the
    // caller's state as it was. After this the ListLength calls below cannot return -1.
    if (!CheckBlock(b, network, why))
        return false;
    CribState& s = *st;
    s.gameNumber = GetInt(b + B_GAME_NUMBER);
    s.handsDealt = GetInt(b + B_HANDS_DEALT);
    std::memcpy(s.deck, b + B_CODES, kDeckSize);
    const uint8_t* o = b + B_OPTIONS;
    s.options.muggins = o[0];
    s.options.firstDealer = o[1];
    s.options.rankOrder = o[2];
    s.options.pegColour = o[3];
    s.options.track = o[4];
    s.options.sevenGameMatch = o[5];
    s.current = b[B_CURRENT];
    s.starter = b[B_STARTER] == kNone ? -1 : b[B_STARTER];
    s.goButton = b[B_GO_BUTTON];
    s.cribCount = ListLength(b + B_CRIB, 4);
    std::memcpy(s.crib, b + B_CRIB, 4);
    s.trayCount = ListLength(b + B_TRAY, 2);
    std::memcpy(s.tray, b + B_TRAY, 2);
    for (int i = 0; i < kSeats; ++i) {
        SeatState& seat = s.seats[i];
        seat.count = ListLength(b + B_HANDS + 6 * i, 6);
        std::memcpy(seat.hand, b + B_HANDS + 6 * i, 6);
        seat.dealer = b[B_DEALER] == i ? 1 : 0;
        seat.goFlag = b[B_GO + i];
        seat.cribDone = b[B_CRIB_DONE + i];
        seat.unplayed = b[B_UNPLAYED + i];
        seat.frontPeg = b[B_FRONT_PEG + i];
        seat.discard[0] = b[B_DISCARD1 + i] == kNone ? -1 : b[B_DISCARD1 + i];
        seat.discard[1] = b[B_DISCARD2 + i] == kNone ? -1 : b[B_DISCARD2 + i];
        seat.track = b[B_TRACK + i];
        seat.bottom = b[B_BOTTOM + i];
        seat.score = b[B_SCORE + i];
        seat.discardRank[0] = b[B_RANK1 + i];
        seat.discardRank[1] = b[B_RANK2 + i];
        seat.gameWins = b[B_GAME_WINS + i];
        for (int k = 0; k < kPegs; ++k) {
            seat.pegHole[k] = b[B_PEG_HOLES + 4 * i + k];
            seat.pegPriority[k] = k == PEG_MARKER ? 500 : b[B_PEG_PRIORITIES + 4 * i + k];
        }
        seat.opponentFloor = b[B_FLOOR + i];
        seat.points = b[B_POINTS + i];
        seat.lastCard = b[B_LAST_CARD + i];
        seat.ready = 0;
    }
    // The pile again from the played cards, a new count where a card would
    // pass 31.
    s.playedCount = ListLength(b + B_PLAYED, 10);
    // The block has ten slots but CheckLists allows eight played cards, so eight are copied.
    std::memcpy(s.played, b + B_PLAYED, 8);
    s.pile = PileState();
    for (int i = 0; i < s.playedCount; ++i) {
        int rank = CardRank(s.deck[s.played[i]]);
        // Tested before the push: after 10, 10 and 10 a 5 would make 35, so the count is cleared
        // and the 5 opens the next one.
        if (CountValue(rank) + s.pile.count > 31)
            s.pile.ResetCount();
        s.pile.Push(rank);
    }
    // The count of a series that ended in a Go point is not kept: the seat
    // to act could not play at the replayed count, and it would have the Go
    // button enabled had it still to say Go.
    if (s.playedCount > 0 && !s.AllPlayed() && !s.CanPlay(s.current) && !s.goButton)
        s.pile.ResetCount();
    // Seat 0 answers for both, as the accepted phases give both seats cards or neither. With cards
    // dealt the top is position 39, the starter's place; otherwise it is 51.
    bool dealt = s.seats[0].count > 0;
    s.deckTop = dealt ? kDeckSize - 13 : kDeckSize - 1;
    s.dealComplete = dealt ? 1 : 0;
    // From here on the fields have no byte in the block; they get fixed values or are worked out
    // from the hand count and the crib.
    s.dealReceiver = 0;
    s.firstCountDone = 0;
    s.gameOver = 0;
    s.matchOver = 0;
    s.mugginsCredited = 0;
    s.restoring = 0;
    s.dealerByOption = s.handsDealt == 0 ? 1 : 0;
    // Holds until both seats have laid away in the first hand: handsDealt 1 with two cards in the
    // crib gives 1, with four it gives 0.
    s.preGame = s.handsDealt <= 1 && s.cribCount < kKept ? 1 : 0;
    return true;
}

// ---- the record ----------------------------------------------------------------------

void WriteRecord(const CribState& state, uint8_t replacement, uint8_t* record) {
    record[kRecordReplacement] = replacement;
    // Sets the kind byte alone. CheckMove refuses MOVE_NONE, so a record that is to carry a move
    // needs PutMove after this call; done before it, the kind would be overwritten.
    record[kRecordMove] = MOVE_NONE;
    WriteBlock(state, record + kRecordBlock);
}

CribMove RecordMove(const uint8_t* record) {
    CribMove m;
    std::memcpy(m.bytes, record + kRecordMove, kMoveSize);
    return m;
}

void PutMove(const CribMove& move, uint8_t* record) { std::memcpy(record + kRecordMove, move.bytes, kMoveSize); }

bool CheckMove(const CribState& st, const CribMove& move, bool network, char* why) {
    const uint8_t* m = move.bytes;
    bool dealt = st.seats[0].count > 0 || st.seats[1].count > 0;
    switch (m[0]) {
    case MOVE_NONE:
        return Fail(why, "a snapshot without a move");
    case MOVE_SEEDAI:
        if (!network)
            return Fail(why, "a seeding outside a network game");
        if (m[1] > 2 || m[5] > 9)
            return Fail(why, "a seeding out of range");
        // A network game plays seat 0 with the first colour on the outer
        // track, seat 0 dealing the first hand of odd games.
        if (m[2] != 0 || m[3] != 1 || m[4] != 0)
            return Fail(why, "a seeding with options a network game does not play");
        // A hand is seeded after the show of the last (or as a game begins).
        if (st.handsDealt != 0 && !st.AllPlayed())
            return Fail(why, "a seeding in the middle of a hand");
        return true;
    case MOVE_DEAL:
        if (dealt || st.cribCount || st.playedCount || st.starter >= 0)
            return Fail(why, "a deal after the deal");
        if (st.handsDealt < 1 || st.Dealer() < 0)
            return Fail(why, "a deal before its hand began");
        if (!IsPermutation(m + 1))
            return Fail(why, "a deal that is not the deck");
        return true;
    case MOVE_PLAY:
        break;
    default:
        return Fail(why, "an unknown move");
    }
    switch (m[1]) {
    case PLAY_CRIB: {
        int seat = m[4];
        if (seat > 1)
            return Fail(why, "a discard of no seat");
        if (st.seats[seat].count != kDealt || st.cribCount > 2)
            return Fail(why, "a discard of a seat that laid away");
        if (m[2] >= kDealt || m[3] >= kDealt || m[2] == m[3])
            return Fail(why, "discard indexes out of range or repeated");
        // A seat that put cards in the tray lays those away.
        const SeatState& s = st.seats[seat];
        // A tray card of the other seat is passed over, and an empty tray allows any two cards. If
        // this seat has one card in the tray, that card must be among the two sent.
        for (int i = 0; i < st.trayCount; ++i)
            if (s.Holds(st.tray[i]) && st.tray[i] != s.hand[m[2]] && st.tray[i] != s.hand[m[3]])
                return Fail(why, "a discard of other cards than the seat's tray");
        return true;
    }
    case PLAY_PEG: {
        const SeatState& s = st.Current();
        // Both are tested, since a full crib may still be waiting for the starter to be cut.
        if (st.cribCount != kKept || st.starter < 0)
            return Fail(why, "a card played before the cut");
        if (m[2] >= s.count)
            return Fail(why, "a card index out of range");
        if (!st.CanPlayCard(s.hand[m[2]]))
            return Fail(why, "a card that was played or passes 31");
        return true;
    }
    case PLAY_GO:
        if (st.cribCount != kKept || st.starter < 0 || st.AllPlayed())
            return Fail(why, "a Go outside the pegging");
        if (st.CanPlay(st.current))
            return Fail(why, "a Go of a seat that can play");
        return true;
    default:
        return Fail(why, "an unknown play");
    }
}

// The order of the arguments matters: the test for no replacement and the choice of skipped bytes
// look at a alone. The move slots are not compared.
bool RecordsEqual(const uint8_t* a, const uint8_t* b) {
    // Before this session's first seeding nothing of a hand is shared yet.
    if (a[kRecordReplacement] == kNoReplacement)
        return true;
    if (a[kRecordReplacement] != b[kRecordReplacement])
        return false;
    const uint8_t* x = a + kRecordBlock;
    const uint8_t* y = b + kRecordBlock;
    bool skip[kBlockSize] = {};
    // What only this machine's person has chosen: the cards in the tray,
    // the rank order the own hand is shown in, and, while the seats lay
    // away, the seat this machine shows as laying away and the choice of a
    // seat that has not yet sent it. The pegs' drawing order is the table's.
    skip[B_TRAY] = skip[B_TRAY + 1] = true;
    skip[B_OPTIONS + 2] = true;
    // Covers both seats: 2 * 4 bytes, from 124 to 131.
    for (int k = 0; k < 2 * kPegs; ++k)
        skip[B_PEG_PRIORITIES + k] = true;
    bool cribComplete = ListLength(x + B_CRIB, 4) == kKept;
    // A seat without six cards has laid away or has none dealt, so its discard bytes are compared.
    // With seat 0 at four cards and seat 1 at six, the discard bytes left out are seat 1's, at
    // offset + 1, along with B_CURRENT.
    for (int p = 0; p < kSeats; ++p) {
        if (ListLength(x + B_HANDS + 6 * p, 6) != kDealt)
            continue;
        if (!cribComplete)
            skip[B_CURRENT] = true;
        for (int offset : {B_CRIB_DONE, B_DISCARD1, B_DISCARD2, B_RANK1, B_RANK2})
            skip[offset + p] = true;
    }
    for (int i = 0; i < kBlockSize; ++i)
        if (!skip[i] && x[i] != y[i])
            return false;
    return true;
}

void DescribeMove(const CribMove& move, char* out, int size) {
    const uint8_t* m = move.bytes;
    // snprintf cuts the text to size and ends it with a zero, and writes nothing for size 0. A
    // negative size would become very large in this cast, so callers must not pass one.
    size_t n = static_cast<size_t>(size);
    switch (m[0]) {
    case MOVE_NONE:
        std::snprintf(out, n, "NONE");
        break;
    case MOVE_SEEDAI:
        std::snprintf(out, n, "SEEDAI: seed = %hd", static_cast<short>(m[5]));
        break;
    case MOVE_DEAL:
        std::snprintf(out, n, "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, ...", static_cast<short>(m[1]),
                      static_cast<short>(m[2]), static_cast<short>(m[3]), static_cast<short>(m[4]));
        break;
    case MOVE_PLAY:
        // The numbers printed for a discard or a pegged card are hand indexes, whereas a deal
        // prints the first four card codes of the shuffled deck.
        if (m[1] == PLAY_CRIB)
            std::snprintf(out, n, "PLAY TO CRIB: card1 = %hd, card2 = %hd", static_cast<short>(m[2]),
                          static_cast<short>(m[3]));
        else if (m[1] == PLAY_PEG)
            std::snprintf(out, n, "PLAY TO TRICK: card = %hd", static_cast<short>(m[2]));
        else if (m[1] == PLAY_GO)
            std::snprintf(out, n, "GO!");
        else
            std::snprintf(out, n, "PLAY: %hd", static_cast<short>(m[1]));
        break;
    default:
        if (size > 0)
            out[0] = 0;
        break;
    }
}

}  // namespace crib
