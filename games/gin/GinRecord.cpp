/*
 * Translates the game state and the moves to and from the bytes of the record, and judges whether
 * incoming bytes can be used. An incoming move passes through RecordMove and then CheckMove, which
 * tests it against the current state without changing it. An incoming snapshot must pass
 * CheckState before ReadState, because ReadState uses the hands' positions as deck indexes without
 * testing them. PutMove fills bytes 13 to 69 and WriteState those from 70 on, so neither disturbs
 * the other's part or the session header before them.
 */
#include "games/gin/GinRecord.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "shell/UserRecord.h"

namespace gin {

namespace {

// Refuse has no other knowledge of the caller's buffer, so a non-null why must point to at least
// this many bytes; longer text is cut.
constexpr int kWhySize = 96;
constexpr int kFlow = 70;
// The snapshot starts right after the move: type byte 13, plus 1, plus 56 data bytes gives 70.
constexpr int kDeck = 75;
constexpr int kPile = 127;
constexpr int kUpCard = 179;
constexpr int kOptions = 182;
constexpr int kManualSort = 188;
constexpr int kSeatHand = 14;
// A game ends at 100, and no hand brings more than 250.
constexpr int kMostGameScore = 999;
constexpr int kMostHandWins = 200;
constexpr int kMostGames = 99;

// The result is false in every case, so a check can refuse and explain in one return statement. A
// null why drops the text but not the refusal.
__attribute__((format(printf, 2, 3))) bool Refuse(char* why, const char* format, ...) {
    if (why) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(why, kWhySize, format, args);
        va_end(args);
    }
    return false;
}

// Signed and Position are a pair for "none": -1 is stored as 255, and 255 reads back as -1.
int Signed(uint8_t b) { return static_cast<int8_t>(b); }
uint8_t Position(int p) { return p < 0 ? 255 : static_cast<uint8_t>(p); }

// A list of positions ended by 255 (or the array's end): how many, or -1
// when a position is past 51 or follows a 255.
int ListCount(const uint8_t* list, int size) {
    // The first loop finds the end, the second also looks behind it. For 5, 255, 9, 255 n is 1,
    // and the 9 at index 2 makes the result -1.
    int n = 0;
    while (n < size && list[n] != 255)
        ++n;
    for (int i = 0; i < size; ++i)
        if ((i < n && list[i] > 51) || (i >= n && list[i] != 255))
            return -1;
    return n;
}

bool ZeroFrom(const GinMove& m, int from, int to = kMoveDataSize) {
    for (int i = from; i < to; ++i)
        if (m.data[i])
            return false;
    return true;
}

}  // namespace

// ---- moves --------------------------------------------------------------------------------

GinMove GinMove::Settings(int gameType) {
    GinMove m;
    m.type = MOVE_SETTINGS;
    // data[n] is record byte 14 + n, so index 52 lands on byte 66.
    m.data[52] = static_cast<uint8_t>(gameType);
    return m;
}

GinMove GinMove::Deal(const uint8_t* codes) {
    GinMove m;
    m.type = MOVE_DEAL;
    std::memcpy(m.data, codes, kDeckSize);
    return m;
}

GinMove GinMove::Pass() {
    GinMove m;
    m.type = MOVE_PASS;
    return m;
}

GinMove GinMove::GetCard(int source) {
    GinMove m;
    m.type = MOVE_GETCARD;
    m.data[53] = static_cast<uint8_t>(source);
    return m;
}

GinMove GinMove::Discard(uint8_t code, bool knock) {
    GinMove m;
    m.type = MOVE_DISCARD;
    m.data[54] = code;
    m.data[55] = knock ? 1 : 0;
    return m;
}

// Nothing is judged here: an unknown type is copied as it came and is refused by the default case
// of CheckMove.
GinMove RecordMove(const uint8_t* record) {
    GinMove m;
    m.type = record[kRecordMove];
    std::memcpy(m.data, record + kRecordMove + 1, kMoveDataSize);
    return m;
}

void PutMove(const GinMove& move, uint8_t* record) {
    record[kRecordMove] = move.type;
    std::memcpy(record + kRecordMove + 1, move.data, kMoveDataSize);
}

bool CheckMove(const GinState& s, const GinMove& m, char* why) {
    const Seat& seat = s.CurrentSeat();
    switch (m.type) {
    case MOVE_NONE:
        return Refuse(why, "a snapshot without a move");
    case MOVE_SETTINGS:
        // A network game is always plain Gin Rummy.
        if ((m.GameType() != GIN_RUMMY && m.GameType() != OKLAHOMA_GIN) || (s.network && m.GameType() != GIN_RUMMY))
            return Refuse(why, "settings of game type %d", m.GameType());
        // The two ranges leave out just data[52], the game type; a nonzero byte anywhere else
        // refuses the move.
        if (s.flow != FLOW_IDLE || !ZeroFrom(m, 0, 52) || !ZeroFrom(m, 53))
            return Refuse(why, "settings in flow state %d or with other data", s.flow);
        if (!s.settingsDue)
            return Refuse(why, "settings in the middle of a match");
        return true;
    case MOVE_DEAL: {
        if (s.flow != FLOW_IDLE || s.cardsDealt != 0)
            return Refuse(why, "a deal in flow state %d", s.flow);
        if (s.settingsDue)
            return Refuse(why, "a deal before the match's settings");
        // Indexed by the raw byte, hence 256 entries. With 52 bytes that are all card codes and
        // all different, no card can be missing.
        bool seen[256] = {};
        for (int i = 0; i < kDeckSize; ++i) {
            uint8_t c = m.data[i];
            if (!IsCardCode(c) || seen[c])
                return Refuse(why, "deal byte %d (%d) is no card or a second copy", i, c);
            seen[c] = true;
        }
        return ZeroFrom(m, kDeckSize) || Refuse(why, "a deal with other data");
    }
    case MOVE_PASS:
        if (s.flow != FLOW_OFFER || !ZeroFrom(m, 0))
            return Refuse(why, "a pass in flow state %d", s.flow);
        return true;
    case MOVE_GETCARD: {
        int source = m.Source();
        // While the up card is on offer only the pile may be taken from; the stock opens in
        // FLOW_DRAW.
        bool may = (s.flow == FLOW_OFFER && source == FROM_PILE) ||
                   (s.flow == FLOW_DRAW && (source == FROM_PILE || source == FROM_STOCK));
        if (!may || seat.hand.Count() != kHandSize || !ZeroFrom(m, 0, 53) || !ZeroFrom(m, 54))
            return Refuse(why, "a card from source %d in flow state %d", source, s.flow);
        if ((source == FROM_PILE && s.pileCount == 0) || (source == FROM_STOCK && s.top < 0))
            return Refuse(why, "a card from an empty source %d", source);
        return true;
    }
    case MOVE_DISCARD:
        if (s.flow != FLOW_TAKEN_UP && s.flow != FLOW_DRAWN)
            return Refuse(why, "a discard in flow state %d", s.flow);
        // The hand must hold its extra card, and the discard must be in it, before DeadwoodWithout
        // is asked about the rest of the hand below.
        if (seat.hand.Count() != kHandCapacity || seat.hand.IndexOf(m.Code()) < 0)
            return Refuse(why, "a discard of %d, not in the 11-card hand", m.Code());
        if (m.data[55] > 1 || !ZeroFrom(m, 0, 54))
            return Refuse(why, "a discard with other data");
        // The knocker's own machine refuses a knock the limit does not allow
        // before the discard is sent.
        if (m.Knock() && s.network) {
            // Deadwood is counted for the cards that stay after the discard. With a limit of 10, a
            // count of 10 may knock and 11 is refused.
            int deadwood = s.DeadwoodWithout(m.Code());
            if (deadwood > s.knockLimit)
                return Refuse(why, "a knock with %d deadwood over the limit %d", deadwood, s.knockLimit);
        }
        return true;
    default:
        return Refuse(why, "a move of type %d", m.type);
    }
}

// With a valid buffer the text is always terminated, cut to size if need be; an unknown type gives
// an empty string.
void DescribeMove(const GinMove& m, char* out, int size) {
    if (!out || size <= 0)
        return;
    char card[4];
    switch (m.type) {
    case MOVE_NONE:
        std::snprintf(out, static_cast<size_t>(size), "NONE");
        break;
    case MOVE_SETTINGS:
        std::snprintf(out, static_cast<size_t>(size), "GMG_SETTINGS: gameType = %hd", static_cast<short>(m.GameType()));
        break;
    case MOVE_DEAL:
        std::snprintf(out, static_cast<size_t>(size), "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd",
                      static_cast<short>(m.data[0]), static_cast<short>(m.data[1]), static_cast<short>(m.data[2]),
                      static_cast<short>(m.data[3]));
        break;
    case MOVE_PASS:
        std::snprintf(out, static_cast<size_t>(size), "PASS: ");
        break;
    case MOVE_GETCARD:
        std::snprintf(out, static_cast<size_t>(size), "GMG_GETCARD: %s", m.Source() ? "stock" : "pile");
        break;
    case MOVE_DISCARD:
        CardName(m.Code(), card);
        std::snprintf(out, static_cast<size_t>(size), "GMG_DISCARD: %s%s", card, m.Knock() ? " knock" : "");
        break;
    default:
        out[0] = 0;
        break;
    }
}

// ---- the snapshot -------------------------------------------------------------------------

void WriteState(const GinState& s, uint8_t* r) {
    // Clearing first makes the gaps between fields zero, so equal states give equal bytes there.
    // Bytes 0 to 69, the header and the move, stay as they are.
    std::memset(r + kFlow, 0, kRecordSize - kFlow);
    r[kFlow] = static_cast<uint8_t>(s.flow);
    r[kFlow + 1] = static_cast<uint8_t>(s.mayTakeDiscard);
    r[kFlow + 2] = static_cast<uint8_t>(s.current);
    r[kFlow + 3] = static_cast<uint8_t>(s.dealer);
    r[kFlow + 4] = Position(s.top);
    std::memcpy(r + kDeck, s.deck, kDeckSize);
    for (int i = 0; i < kDeckSize; ++i)
        r[kPile + i] = i < s.pileCount ? Position(s.pile[i]) : 255;
    r[kUpCard] = s.pileCount ? Position(s.pile[0]) : 255;
    r[kUpCard + 1] = static_cast<uint8_t>(s.upRank);
    r[kUpCard + 2] = static_cast<uint8_t>(s.upSuit);
    r[kOptions] = static_cast<uint8_t>(s.options.gameType);
    r[kOptions + 1] = static_cast<uint8_t>(s.options.matchType);
    r[kOptions + 2] = static_cast<uint8_t>(s.options.gamesInMatch);
    rec::SetI16(r + kOptions + 4, static_cast<int16_t>(s.options.matchTarget));
    r[kManualSort] = static_cast<uint8_t>(s.options.manualSort);
    for (int seat = 0; seat < kSeats; ++seat) {
        const Seat& st = s.seats[seat];
        uint8_t* b = r + kRecordSeats + kSeatBlockSize * seat;
        b[0] = static_cast<uint8_t>(st.computer);
        rec::SetI16(b + 2, static_cast<int16_t>(st.gameScore));
        rec::SetI16(b + 4, static_cast<int16_t>(st.handWins));
        // The byte has the opposite sense of the field: 1 means the seat may no longer take the up
        // card. ReadState turns it back.
        b[6] = st.mayTakeUpCard ? 0 : 1;
        rec::SetI16(b + 8, static_cast<int16_t>(st.gameTotal));
        rec::SetI16(b + 10, static_cast<int16_t>(st.matchTotal));
        rec::SetI16(b + 12, static_cast<int16_t>(st.gameWins));
        // Hands are stored as deck positions, not codes, so that CheckState can account for each
        // card once across stock, pile and hands.
        for (int k = 0; k < kHandCapacity; ++k)
            b[kSeatHand + k] = k < st.hand.Count() ? Position(s.PositionOf(st.hand.At(k).code)) : 255;
    }
}

Options RecordOptions(const uint8_t* r) {
    Options o;
    o.gameType = Signed(r[kOptions]);
    o.matchType = Signed(r[kOptions + 1]);
    o.gamesInMatch = Signed(r[kOptions + 2]);
    o.matchTarget = rec::GetI16(r + kOptions + 4);
    o.manualSort = Signed(r[kManualSort]);
    return o;
}

bool CheckState(const uint8_t* r, char* why) {
    // The deck top is read as signed because an empty stock is stored as 255 and must become -1; a
    // byte such as 200 becomes -56 and is refused.
    int flow = r[kFlow], current = r[kFlow + 2], dealer = r[kFlow + 3], top = Signed(r[kFlow + 4]);
    if (flow > FLOW_DRAWN)
        return Refuse(why, "flow state %d", flow);
    if (r[kFlow + 1] > 1 || current > 1 || dealer > 1 || top < -1 || top >= kDeckSize)
        return Refuse(why, "seats %d, %d or deck top %d out of range", current, dealer, top);
    bool seen[256] = {};
    for (int i = 0; i < kDeckSize; ++i) {
        uint8_t c = r[kDeck + i];
        if (!IsCardCode(c) || seen[c])
            return Refuse(why, "deck byte %d (%d) is no card or a second copy", i, c);
        seen[c] = true;
    }
    // Marks the deck positions already given a place. The stock is positions 0 to top, so a top of
    // 30 claims 31 cards and a top of -1 claims none.
    bool used[kDeckSize] = {};
    for (int p = 0; p <= top; ++p)
        used[p] = true;
    int placed = top + 1;
    // Claims each position of a list and fails on one already claimed. The callers test
    // ListCount's result first, which keeps every index within 0 to 51.
    auto take = [&](const uint8_t* list, int n) {
        for (int i = 0; i < n; ++i) {
            if (used[list[i]])
                return false;
            used[list[i]] = true;
        }
        placed += n;
        return true;
    };
    int pile = ListCount(r + kPile, kDeckSize);
    if (pile < 0 || !take(r + kPile, pile))
        return Refuse(why, "the pile holds a bad or second position");
    if (r[kUpCard] != (pile ? r[kPile] : 255))
        return Refuse(why, "the up card %d is not the pile's top", r[kUpCard]);
    int rank = Signed(r[kUpCard + 1]), suit = Signed(r[kUpCard + 2]);
    if (rank == 0 || rank < -1 || rank > kRanks || suit < -1 || suit >= kSuits)
        return Refuse(why, "up card rank %d, suit %d", rank, suit);
    Options o = RecordOptions(r);
    if (!o.InRange())
        return Refuse(why, "options out of range");
    int counts[kSeats];
    for (int seat = 0; seat < kSeats; ++seat) {
        const uint8_t* b = r + kRecordSeats + kSeatBlockSize * seat;
        int score = rec::GetI16(b + 2), wins = rec::GetI16(b + 4), total = rec::GetI16(b + 8);
        int match = rec::GetI16(b + 10), games = rec::GetI16(b + 12);
        if (b[0] > 1 || b[6] > 1 || score < 0 || score > kMostGameScore || wins < 0 || wins > kMostHandWins ||
            total < 0 || match < 0 || games < 0 || games > kMostGames)
            return Refuse(why, "seat %d's flags or scores out of range", seat);
        counts[seat] = ListCount(b + kSeatHand, kHandCapacity);
        if (counts[seat] < 0 || !take(b + kSeatHand, counts[seat]))
            return Refuse(why, "seat %d's hand holds a bad or second position", seat);
    }
    // No position can be claimed twice, so a total of 52 proves that each card has a place. Just
    // after a deal that is 31 in the stock, 1 on the pile and two hands of 10.
    if (placed != kDeckSize)
        return Refuse(why, "%d cards are in no place", kDeckSize - placed);
    int mine = counts[current], other = counts[1 - current];
    // During the deal the hands may still be growing, up to 10 each. Afterwards the waiting seat
    // holds exactly 10, and the current one may hold 11 only once it has taken a card.
    bool fits = flow == FLOW_IDLE ? mine <= kHandSize && other <= kHandSize
                                  : other == kHandSize && (mine == kHandSize ||
                                                           (mine == kHandCapacity && (flow == FLOW_TAKEN_UP || flow == FLOW_DRAWN)));
    if (!fits)
        return Refuse(why, "hands of %d and %d cards in flow state %d", mine, other, flow);
    return true;
}

void ReadState(const uint8_t* r, GinState* s) {
    // Runs before the record's values are stored, so that those are the ones that remain. With
    // settingsDue cleared, CheckMove then refuses new settings in the restored match.
    s->PrepareHand();
    s->settingsDue = 0;
    for (Seat& seat : s->seats)
        seat.ClearHandResult();
    s->flow = r[kFlow];
    s->mayTakeDiscard = r[kFlow + 1];
    s->current = r[kFlow + 2];
    s->dealer = r[kFlow + 3];
    s->top = Signed(r[kFlow + 4]);
    std::memcpy(s->deck, r + kDeck, kDeckSize);
    s->pileCount = ListCount(r + kPile, kDeckSize);
    for (int i = 0; i < s->pileCount; ++i)
        s->pile[i] = r[kPile + i];
    s->upRank = Signed(r[kUpCard + 1]);
    s->upSuit = Signed(r[kUpCard + 2]);
    // The limit is not in the record but follows from the up card's rank: an ace gives 0, no rank
    // (-1) gives 10, any other rank its card value.
    s->knockLimit = s->upRank == 1 ? 0 : (s->upRank < 1 ? 10 : CardValue(s->upRank));
    s->knockLimitCopy = s->knockLimit;
    // Cards in neither stock nor pile are in the hands: a top of 46 and an empty pile give 51 - 46
    // - 0 = 5. Once play has begun the deal counts as complete whatever the hands hold.
    int dealt = kDeckSize - 1 - s->top - s->pileCount;
    s->cardsDealt = s->flow != FLOW_IDLE || dealt > kDealtCards ? kDealtCards : dealt;
    s->dealDone = s->cardsDealt >= kDealtCards ? 1 : 0;
    // The dealer's opponent gets the first card and the seats alternate, so after 5 cards the next
    // one goes to the dealer.
    s->dealingSeat = s->cardsDealt % 2 == 0 ? GinState::OtherSeat(s->dealer) : s->dealer;
    for (int seat = 0; seat < kSeats; ++seat) {
        const uint8_t* b = r + kRecordSeats + kSeatBlockSize * seat;
        Seat& st = s->seats[seat];
        st.gameScore = rec::GetI16(b + 2);
        st.handWins = rec::GetI16(b + 4);
        st.mayTakeUpCard = b[6] ? 0 : 1;
        st.gameTotal = rec::GetI16(b + 8);
        st.matchTotal = rec::GetI16(b + 10);
        st.gameWins = rec::GetI16(b + 12);
        // The positions are looked up in s->deck, so the deck has to be copied before the hands
        // are rebuilt.
        st.hand.Clear();
        for (int k = 0; k < kHandCapacity && b[kSeatHand + k] != 255; ++k)
            st.hand.Add(s->deck[b[kSeatHand + k]], s->KeepsOrder(seat));
    }
}

bool StatesEqual(const uint8_t* a, const uint8_t* b) {
    // The may-take-discard byte at kFlow + 1 is not among those compared. The last two entries are
    // the halves of the 16-bit match target.
    for (int i : {kFlow, kFlow + 2, kFlow + 3, kFlow + 4, kUpCard, kOptions, kOptions + 1, kOptions + 2,
                  kOptions + 4, kOptions + 5})
        if (a[i] != b[i])
            return false;
    // Before the deal the deck is each machine's own shuffle and the up
    // card's rank not yet known everywhere.
    if (a[kFlow] != FLOW_IDLE &&
        (std::memcmp(a + kDeck, b + kDeck, kUpCard - kDeck) != 0 || std::memcmp(a + kUpCard + 1, b + kUpCard + 1, 2) != 0))
        return false;
    for (int seat = 0; seat < kSeats; ++seat) {
        const uint8_t* x = a + kRecordSeats + kSeatBlockSize * seat;
        const uint8_t* y = b + kRecordSeats + kSeatBlockSize * seat;
        if (x[0] != y[0] || std::memcmp(x + 2, y + 2, 4) != 0 || x[6] != y[6] || std::memcmp(x + 8, y + 8, 6) != 0)
            return false;
        // Tests that each card of one hand is also in the other, in any order. It is needed both
        // ways: 3 lies within 3, 9, but 3, 9 does not lie within 3.
        auto within = [](const uint8_t* from, const uint8_t* in) {
            for (int i = 0; i < kHandCapacity; ++i) {
                if (from[i] == 255)
                    continue;
                bool found = false;
                for (int k = 0; k < kHandCapacity && !found; ++k)
                    found = in[k] == from[i];
                if (!found)
                    return false;
            }
            return true;
        };
        if (!within(x + kSeatHand, y + kSeatHand) || !within(y + kSeatHand, x + kSeatHand))
            return false;
    }
    return true;
}

}  // namespace gin
