/*
 * Turns a table's state into fixed byte layouts and back, and decides whether received bytes or
 * moves may be applied. PackSnapshot writes the 124 bytes that WriteRecord and PackSaveBlock both
 * embed, while ReadSnapshot and CheckSaveBlock both go through CheckSnapshot first. The checks run
 * from single bytes to relations between fields, because later ones index arrays with values that
 * earlier ones have bounded. A refusal puts its reason in why and returns false at the first fault
 * found, before any state is changed. CheckMove judges a move only against the state it is given,
 * so it has to run before that move is applied.
 */
#include "games/euchre/EuchreRecord.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace euchre {

namespace {

// Snapshot offsets.
constexpr int kCodes = 0;
constexpr int kMarked = 24;
constexpr int kHands = 25;
constexpr int kTrickCounts = 45;
constexpr int kLastPoints = 49;
constexpr int kPoints = 53;
constexpr int kVoids = 57;
constexpr int kPlayed = 73;
// Five tricks of four cards fill 20 slots, so a full hand still leaves a 255 at the end.
constexpr int kPlayedSlots = 21;
// Three slots are enough, because CheckSnapshot accepts only a trick that is still short of its
// size of three or four cards.
constexpr int kTrickCards = 94;
constexpr int kFlags = 97;   // preGame, awaitingHuman, dealComplete, alone, newGame, gameOver
constexpr int kRound = 103;
constexpr int kBid = 104;
constexpr int kTrick = 105;  // reserved, tricks played, led, winning card, best led, winner, trump,
                             // best trump, current winner, size
constexpr int kDiscardSuit = 115;
constexpr int kSeatsAt = 116;   // current, maker, dealer
constexpr int kCardsAt = 119;   // right bower, left bower, up card, dealer's discard
constexpr int kTarget = 123;

// Save block offsets after the snapshot.
constexpr int kSaveSort = 124;
constexpr int kSaveStick = 125;
// Nine words of four bytes run from 128 to 163 and so end exactly at kSaveSize. Bytes 126 and 127
// before them stay zero.
constexpr int kSaveWords = 128;   // preGame, awaitingHuman, cardMoving, dealComplete, alone,
                                  // newGame, gameOver, round, bid

uint8_t Seat8(int seat) { return seat >= 0 && seat < kSeats ? static_cast<uint8_t>(seat) : kNoCard; }
// Only 255 turns into kNoSeat. Other bytes pass unchanged, so a value has to be range-checked
// before it is used as a seat index.
int SeatOf(uint8_t b) { return b == kNoCard ? kNoSeat : b; }
// Brings back the -1 that stands for no suit: it is stored as 255 and would otherwise read as a
// large positive number.
int8_t Signed(uint8_t b) { return static_cast<int8_t>(b); }

// Lowest byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0, and -1 as
// four bytes of 255.
void Put32(uint8_t* p, int32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
// Each byte is widened to unsigned before the shift, since a byte of 128 or more moved up by 24
// bits would not fit a signed int.
int32_t Get32(const uint8_t* p) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(v);
}

bool Refuse(char* why, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Gives false in every case, so a check can return the refusal directly. A null why is allowed and
// drops the text; otherwise the buffer must hold 96 bytes, and a longer text is cut to fit.
bool Refuse(char* why, const char* format, ...) {
    if (why) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(why, 96, format, args);
        va_end(args);
    }
    return false;
}

// The dealer holds the turned card as a sixth card: ordered up, not yet
// laid away, and not sitting out.
bool DealerHoldsSix(const EuchreState& s) {
    // The dealer is known to be a seat before he is used as an index. PackSnapshot leaves the
    // turned card out on this condition, and ReadSnapshot puts it back on a matching one, so the
    // two must be changed together.
    return s.bid == kTakeItUp && s.maker >= 0 && s.dealer >= 0 && s.upCard != kNoCard &&
           s.dealerDiscard == kNoCard && s.seats[s.dealer].count == kMaxHand && s.seats[s.dealer].Holds(s.upCard);
}

}  // namespace

void PackSnapshot(const EuchreState& s, int discardSuit, uint8_t* out) {
    std::memset(out, 0, kSnapshotSize);
    for (int i = 0; i < kDeckSize; ++i)
        out[kCodes + i] = s.deck[i];
    out[kMarked] = s.discardMark;
    // Decided once before the hands are written, because a hand has only five slots in the layout.
    bool six = DealerHoldsSix(s);
    for (int seat = 0; seat < kSeats; ++seat) {
        const EuchreSeat& p = s.seats[seat];
        uint8_t* h = out + kHands + 5 * seat;
        std::memset(h, kNoCard, 5);
        int n = 0;
        for (int i = 0; i < p.count && n < 5; ++i) {
            // Leaving the turned card out keeps the other five cards in a closed run. If it were
            // listed, CheckEveryCardOnce would see it taken with nothing laid away and refuse the
            // snapshot.
            if (six && seat == s.dealer && p.hand[i] == s.upCard)
                continue;
            h[n++] = p.hand[i];
        }
        out[kTrickCounts + seat] = static_cast<uint8_t>(p.tricks);
        out[kLastPoints + seat] = static_cast<uint8_t>(p.lastPoints);
        // The score comes from Points() and not from the seat's points field, as CheckSnapshot
        // refuses a score above the target.
        out[kPoints + seat] = static_cast<uint8_t>(s.Points(seat));
        // Suit is the outer index here: suit 2 of seat 3 lands at 57 + 8 + 3 = 68. ReadSnapshot
        // uses the same formula.
        for (int suit = 0; suit < 4; ++suit)
            out[kVoids + 4 * suit + seat] = p.voids[suit] ? 1 : 0;
    }
    // Filled with 255 first, so the slots after the last card read as empty and not as card 0.
    std::memset(out + kPlayed, kNoCard, kPlayedSlots);
    for (int i = 0; i < s.playedCount && i < kPlayedSlots; ++i)
        out[kPlayed + i] = s.played[i];
    std::memset(out + kTrickCards, kNoCard, 3);
    for (int i = 0; i < s.trick.count && i < 3; ++i)
        out[kTrickCards + i] = s.trick.cards[i];
    // The order must match the pointer list in ReadSnapshot. Any nonzero flag is written as 1,
    // because the check refuses larger values.
    const int32_t flags[6] = {s.preGame, s.awaitingHuman, s.dealComplete, s.alone, s.newGame, s.gameOver};
    for (int i = 0; i < 6; ++i)
        out[kFlags + i] = flags[i] ? 1 : 0;
    out[kRound] = static_cast<uint8_t>(s.round);
    out[kBid] = static_cast<uint8_t>(s.bid);
    // Suits that are not set go out as 255 through the cast and come back as -1 through Signed.
    // The remaining fields are read back as plain unsigned bytes.
    const EuchreTrick& t = s.trick;
    out[kTrick + 0] = static_cast<uint8_t>(t.reserved);
    out[kTrick + 1] = static_cast<uint8_t>(t.tricksPlayed);
    out[kTrick + 2] = static_cast<uint8_t>(t.ledSuit);
    out[kTrick + 3] = t.winningCard;
    out[kTrick + 4] = static_cast<uint8_t>(t.bestLed);
    out[kTrick + 5] = static_cast<uint8_t>(t.winner);
    out[kTrick + 6] = static_cast<uint8_t>(t.trump);
    out[kTrick + 7] = static_cast<uint8_t>(t.bestTrump);
    out[kTrick + 8] = static_cast<uint8_t>(t.currentWinner);
    out[kTrick + 9] = static_cast<uint8_t>(t.size);
    out[kDiscardSuit] = static_cast<uint8_t>(discardSuit);
    // Seat8 turns a seat outside the table into 255, the same mark that a missing card has.
    out[kSeatsAt + 0] = Seat8(s.current);
    out[kSeatsAt + 1] = Seat8(s.maker);
    out[kSeatsAt + 2] = Seat8(s.dealer);
    out[kCardsAt + 0] = s.rightBower;
    out[kCardsAt + 1] = s.leftBower;
    out[kCardsAt + 2] = s.upCard;
    out[kCardsAt + 3] = s.dealerDiscard;
    // The target is stored as a choice number, so it must pass through TargetOfChoice before it is
    // compared with points.
    out[kTarget] = static_cast<uint8_t>(ChoiceOfTarget(s.target));
}

namespace {

// A run of card positions: cards first, then 255s; every card unused so far.
bool ReadCards(const uint8_t* in, int slots, int* count, bool* used, const char* what, char* why) {
    *count = 0;
    // After the first 255 no card may follow: 7, 9, 255 counts two cards, while 7, 255, 9 is
    // refused. ReadSnapshot depends on this, since it stops reading the played cards and the trick
    // at the first 255.
    bool ended = false;
    for (int i = 0; i < slots; ++i) {
        uint8_t c = in[i];
        if (c == kNoCard) {
            ended = true;
            continue;
        }
        // The range is tested before the card is used as an index into used.
        if (ended || c >= kDeckSize)
            return Refuse(why, "%s: card %d at %d", what, c, i);
        // The caller passes the same used array for the hands, the played cards and the trick, so
        // a card repeated between two of them is caught as well as one repeated within a run.
        if (used[c])
            return Refuse(why, "%s: card %d held twice", what, c);
        used[c] = true;
        ++*count;
    }
    return true;
}

// Every card of the deck in one place: the kitty (positions 0..2) stays in
// the deck; the turned card (3) lies on the deck, or the dealer took it;
// the dealt cards (4..23) are in the hands, the played cards, the trick or
// laid away by the dealer. Before the turn-up only the top cards dealt so
// far are out of the deck. listed: the cards in hands, played and trick.
bool CheckEveryCardOnce(const uint8_t* in, const bool* listed, int count, char* why) {
    constexpr uint8_t kTurned = 3;
    uint8_t up = in[kCardsAt + 2], discard = in[kCardsAt + 3], marked = in[kMarked];
    if (up == kNoCard) {
        if (discard != kNoCard)
            return Refuse(why, "card %d laid away with no turned card", discard);
        // Cards leave the deck from the highest position down. With five cards listed they have to
        // be 19 to 23, and positions 0 to 18 must be unlisted.
        for (int i = 0; i < kDeckSize; ++i)
            if (listed[i] != (i >= kDeckSize - count))
                return Refuse(why, "card %d out of the deck order", i);
    } else {
        // Three kitty cards lie below it, so the turned card can only be position 3.
        if (up != kTurned)
            return Refuse(why, "turned card %d", up);
        for (int i = 0; i < kTurned; ++i)
            if (listed[i] || discard == i)
                return Refuse(why, "kitty card %d in play", i);
        if (discard != kNoCard && listed[discard])
            return Refuse(why, "laid-away card %d in play", discard);
        // Each of the twenty dealt cards must be listed or be the one laid away; a gap would mean
        // that a card had vanished from the game.
        for (int i = kTurned + 1; i < kDeckSize; ++i)
            if (!listed[i] && discard != i)
                return Refuse(why, "dealt card %d nowhere", i);
        // Taking the turned card and laying one away count as a single exchange. If the dealer
        // takes 3 and lays away 9, then 3 is listed and discard is 9. If he lays away 3 itself it
        // is listed nowhere, yet still counts as taken.
        bool taken = listed[kTurned] || discard == kTurned;
        if (taken != (discard != kNoCard))
            return Refuse(why, "the turned card taken %d with laid-away card %d", taken, discard);
        if (taken && Signed(in[kBid]) != kTakeItUp)
            return Refuse(why, "the turned card taken on bid %d", Signed(in[kBid]));
    }
    if (marked != kNoCard) {
        // The dealer's choice to lay away, from his hand or the turned card.
        int dealer = SeatOf(in[kSeatsAt + 2]);
        // A dealer with six cards has the turned card left out of his listed hand, so a mark on it
        // is accepted here without being found among his five.
        bool his = marked == up && !listed[up];
        for (int i = 0; dealer >= 0 && i < 5; ++i)
            his = his || in[kHands + 5 * dealer + i] == marked;
        if (dealer < 0 || !his || discard != kNoCard)
            return Refuse(why, "marked card %d", marked);
    }
    return true;
}

// With playPhase false this accepts any stage of a hand; with true it also demands the play phase.
// Nothing is written except why, so it can be run on bytes that may yet be refused.
bool CheckSnapshot(const uint8_t* in, bool playPhase, char* why) {
    bool seen[256] = {};
    for (int i = 0; i < kDeckSize; ++i) {
        uint8_t code = in[kCodes + i];
        if (!IsCardCode(code) || seen[code])
            return Refuse(why, "deck code %d at %d", code, i);
        seen[code] = true;
    }
    // Shared by the ReadCards calls below and then handed to CheckEveryCardOnce as the list of
    // cards in play.
    bool used[kDeckSize] = {};
    int held = 0, counts[kSeats] = {};
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!ReadCards(in + kHands + 5 * seat, 5, &counts[seat], used, "hand", why))
            return false;
        held += counts[seat];
    }
    int played = 0, inTrick = 0;
    if (!ReadCards(in + kPlayed, kPlayedSlots, &played, used, "played cards", why) ||
        !ReadCards(in + kTrickCards, 3, &inTrick, used, "trick", why))
        return false;
    int tricks = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        // These are the widest limits in any game. The points are held against the chosen target
        // further down, after the target byte itself has been checked.
        if (in[kTrickCounts + seat] > kTricks || in[kLastPoints + seat] > 4 || in[kPoints + seat] > 10)
            return Refuse(why, "seat %d scores", seat);
        tricks += in[kTrickCounts + seat];
    }
    for (int i = 0; i < 16; ++i)
        if (in[kVoids + i] > 1)
            return Refuse(why, "void flag %d", i);
    for (int i = 0; i < 6; ++i)
        if (in[kFlags + i] > 1)
            return Refuse(why, "flag %d", i);
    int round = in[kRound], bid = Signed(in[kBid]);
    if (round < 1 || round > 3 || !IsBid(bid))
        return Refuse(why, "round %d bid %d", round, bid);
    const uint8_t* t = in + kTrick;
    // A trick size of 0 means that no size has been set; 3 belongs to a lone maker and 4 to a full
    // table.
    int tricksPlayed = t[1], led = Signed(t[2]), trump = Signed(t[6]), size = t[9];
    if (t[0] != 0 || tricksPlayed > kTricks || led < -1 || led > 3 || trump < -1 || trump > 3 || t[4] > 16 ||
        t[5] > 3 || t[7] > 16 || t[8] > 3 || (size != 0 && size != 3 && size != 4))
        return Refuse(why, "trick fields");
    if (t[3] != kNoCard && t[3] >= kDeckSize)
        return Refuse(why, "winning card %d", t[3]);
    // Each finished trick is credited to one seat, so the seats' counts must add up to the tricks
    // played.
    if (tricks != tricksPlayed)
        return Refuse(why, "%d tricks taken of %d played", tricks, tricksPlayed);
    // After two finished tricks of size 4 there must be exactly 8 played cards and at most 3 in
    // the trick. With size 0 both piles have to be empty.
    if (played != tricksPlayed * size || (size && inTrick >= size) || (!size && (played || inTrick)))
        return Refuse(why, "%d played cards, %d in the trick, trick size %d", played, inTrick, size);
    // A led suit and cards in the trick go together, in both directions. After the last trick of
    // the hand this is no longer required.
    if ((inTrick == 0) != (led < 0) && tricksPlayed < kTricks)
        return Refuse(why, "led suit %d with %d cards", led, inTrick);
    int discardSuit = Signed(in[kDiscardSuit]);
    if (discardSuit < -1 || discardSuit > 3)
        return Refuse(why, "discard suit %d", discardSuit);
    for (int i = 0; i < 3; ++i)
        if (in[kSeatsAt + i] != kNoCard && in[kSeatsAt + i] > 3)
            return Refuse(why, "seat byte %d", i);
    for (int i = 0; i < 4; ++i)
        if (in[kCardsAt + i] != kNoCard && in[kCardsAt + i] >= kDeckSize)
            return Refuse(why, "card byte %d", i);
    if (in[kMarked] != kNoCard && in[kMarked] >= kDeckSize)
        return Refuse(why, "marked card %d", in[kMarked]);
    // The seat, card and mark bytes were bounded just above, because this check uses the discard
    // and the dealer as indexes.
    if (!CheckEveryCardOnce(in, used, held + played + inTrick, why))
        return false;
    if (in[kTarget] > 2)
        return Refuse(why, "target choice %d", in[kTarget]);
    for (int seat = 0; seat < kSeats; ++seat)
        if (in[kPoints + seat] > TargetOfChoice(in[kTarget]))
            return Refuse(why, "seat %d above the target", seat);
    // The bowers are the jacks of trump and of its colour.
    auto positionOf = [in](uint8_t code) {
        for (int i = 0; i < kDeckSize; ++i)
            if (in[kCodes + i] == code)
                return static_cast<uint8_t>(i);
        return kNoCard;
    };
    // The bowers are worked out again from the deck and trump and must match the stored bytes.
    // With hearts as trump, the right bower is the jack of hearts and the left is the jack of
    // diamonds. Without trump both must be 255.
    uint8_t right = trump >= 0 ? positionOf(CardCode(kJack, trump)) : kNoCard;
    uint8_t left = trump >= 0 ? positionOf(CardCode(kJack, SameColourSuit(trump))) : kNoCard;
    if (in[kCardsAt] != right || in[kCardsAt + 1] != left)
        return Refuse(why, "bowers %d %d for trump %d", in[kCardsAt], in[kCardsAt + 1], trump);
    int maker = SeatOf(in[kSeatsAt + 1]);
    // Trump and maker come into being with the same bid, so one without the other is refused.
    if ((trump >= 0) != (maker >= 0))
        return Refuse(why, "maker %d with trump %d", maker, trump);
    if (!playPhase)
        return true;
    // A saved game holds a hand in its play phase.
    int current = SeatOf(in[kSeatsAt]), dealer = SeatOf(in[kSeatsAt + 2]);
    bool alone = in[kFlags + 3] != 0;
    // The trick size has to agree with the alone flag, and at least one trick must be left to
    // play.
    if (trump < 0 || current < 0 || dealer < 0 || size != (alone ? 3 : 4) || tricksPlayed >= kTricks)
        return Refuse(why, "not in the play phase");
    // The sum is 20, with the laid-away card not counted. A dealer who still holds six also comes
    // to five listed cards, so this count alone cannot show whether he has discarded.
    if (held + played + inTrick != kTricks * kSeats || in[kMarked] != kNoCard)
        return Refuse(why, "%d cards in play", held + played + inTrick);
    if (bid == kTakeItUp && in[kCardsAt + 3] == kNoCard) {
        // Ordered up: laid away unless the dealer sits out for a lone maker.
        if (!alone)
            return Refuse(why, "the dealer has not discarded");
    }
    return true;
}

}  // namespace

bool ReadSnapshot(const uint8_t* in, EuchreState* s, int* discardSuit, char* why) {
    if (!CheckSnapshot(in, false, why))
        return false;
    // Starting from the caller's state keeps what the snapshot does not carry, such as the sort
    // mode and the kind and skill of each seat.
    EuchreState r = *s;
    for (int i = 0; i < kDeckSize; ++i)
        r.deck[i] = in[kCodes + i];
    const uint8_t* t = in + kTrick;
    // The trick's cards are appended through its count further down, so the reset has to come
    // first.
    r.trick.Reset();
    r.trick.trump = Signed(t[6]);
    r.current = SeatOf(in[kSeatsAt]);
    r.maker = SeatOf(in[kSeatsAt + 1]);
    r.dealer = SeatOf(in[kSeatsAt + 2]);
    r.rightBower = in[kCardsAt];
    r.leftBower = in[kCardsAt + 1];
    r.upCard = in[kCardsAt + 2];
    r.dealerDiscard = in[kCardsAt + 3];
    r.discardMark = in[kMarked];
    // Same order as the flags array in PackSnapshot. cardMoving has no byte in the snapshot and
    // keeps the caller's value.
    int32_t* flags[6] = {&r.preGame, &r.awaitingHuman, &r.dealComplete, &r.alone, &r.newGame, &r.gameOver};
    for (int i = 0; i < 6; ++i)
        *flags[i] = in[kFlags + i];
    r.round = in[kRound];
    r.bid = Signed(in[kBid]);
    int dealt = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        EuchreSeat& p = r.seats[seat];
        p.count = 0;
        for (int i = 0; i < 5; ++i)
            if (in[kHands + 5 * seat + i] != kNoCard)
                r.AddToHand(seat, in[kHands + 5 * seat + i], false);
        dealt += p.count;
        p.tricks = in[kTrickCounts + seat];
        p.lastPoints = in[kLastPoints + seat];
        p.points = in[kPoints + seat];
        for (int suit = 0; suit < 4; ++suit)
            p.voids[suit] = in[kVoids + 4 * suit + seat];
        // These have no bytes in the snapshot and start again at zero, whereas hasDiscarded is
        // worked out from the dealer's laid-away card.
        p.bids = p.played = p.ready = 0;
        p.hasDiscarded = seat == r.dealer && r.dealerDiscard != kNoCard;
    }
    r.playedCount = 0;
    for (int i = 0; i < kPlayedSlots && in[kPlayed + i] != kNoCard; ++i)
        r.played[r.playedCount++] = in[kPlayed + i];
    for (int i = 0; i < 3 && in[kTrickCards + i] != kNoCard; ++i)
        r.trick.cards[r.trick.count++] = in[kTrickCards + i];
    r.trick.reserved = 0;
    r.trick.tricksPlayed = t[1];
    r.trick.ledSuit = Signed(t[2]);
    r.trick.winningCard = t[3];
    r.trick.bestLed = t[4];
    r.trick.winner = t[5];
    r.trick.bestTrump = t[7];
    r.trick.currentWinner = t[8];
    r.trick.size = t[9];
    r.target = TargetOfChoice(in[kTarget]);
    // The turned card back as the dealer's sixth when he has not laid
    // one away yet.
    if (r.bid == kTakeItUp && r.maker >= 0 && r.dealer >= 0 && r.upCard != kNoCard && r.dealerDiscard == kNoCard &&
        r.dealer != r.SittingOut() && r.seats[r.dealer].count == kHandSize && r.trick.tricksPlayed == 0 &&
        r.trick.count == 0) {
        bool placed = false;
        for (int seat = 0; seat < kSeats; ++seat)
            placed = placed || r.seats[seat].Holds(r.upCard);
        if (!placed) {
            r.AddToHand(r.dealer, r.upCard, false);
            ++dealt;
        }
    }
    // Below the turned card lies the kitty; before the turn-up the cards
    // dealt so far have left the top of the deck.
    r.deckTop = r.upCard == kNoCard ? kDeckSize - 1 - (dealt + r.playedCount + r.trick.count) : 2;
    // Needs the current seat, maker, alone flag and trick cards already in place, because the
    // seats are derived from them.
    PlaceRestoredTrick(&r);
    *s = r;
    if (discardSuit)
        *discardSuit = Signed(in[kDiscardSuit]);
    return true;
}

void PlaceRestoredTrick(EuchreState* s) {
    EuchreTrick& t = s->trick;
    int out = s->SittingOut();
    // Runs Next backwards by trying each seat. Where no seat leads to the wanted one, it steps
    // back by one around the table, so 0 gives 3.
    auto before = [s](int seat) {
        for (int p = 0; p < kSeats; ++p)
            if (s->Next(p) == seat)
                return p;
        return (seat + 3) & 3;
    };
    // Works from the last card to the first, as the seat to play follows the one who played last.
    // If Next runs 0, 1, 2, 3 and current is 2 with two cards down, the second card goes to seat 1
    // and the first to seat 0.
    int seat = before(s->current >= 0 ? s->current : 0);
    for (int i = t.count - 1; i >= 0; --i) {
        if (seat == out)
            seat = before(seat);
        t.seats[i] = static_cast<int8_t>(seat);
        seat = before(seat);
    }
    // The snapshot has no leader for each suit, so only the led suit gets one back: the seat of
    // the trick's first card.
    for (int& leader : t.suitLeader)
        leader = -1;
    if (t.count > 0 && IsSuit(t.ledSuit))
        t.suitLeader[t.ledSuit] = t.seats[0];
}

void WriteRecord(const EuchreState& s, int discardSuit, uint8_t replacement, const EuchreMove* move,
                 uint8_t* record) {
    record[kRecordReplacement] = replacement;
    // Clears the type and all 24 data bytes, 13 to 37, so that a record without a move carries
    // nothing left over from an earlier use of the buffer.
    std::memset(record + kRecordMove, 0, 1 + kMoveDataSize);
    if (move) {
        record[kRecordMove] = move->type;
        std::memcpy(record + kRecordMove + 1, move->data, kMoveDataSize);
    }
    PackSnapshot(s, discardSuit, record + kRecordSnapshot);
    // The snapshot ends at byte 161, and the two options it lacks follow directly after it.
    record[kRecordSortMode] = static_cast<uint8_t>(s.sortMode);
    record[kRecordStick] = static_cast<uint8_t>(s.stickTheDealer);
}

// Copies the bytes without judging them; CheckMove has to decide whether the result may be
// applied.
EuchreMove RecordMove(const uint8_t* record) {
    EuchreMove m;
    m.type = record[kRecordMove];
    std::memcpy(m.data, record + kRecordMove + 1, kMoveDataSize);
    return m;
}

bool CheckMove(const EuchreState& s, const EuchreMove& move, bool network, Awaiting awaiting, char* why,
               const SeatPlayers* players) {
    const uint8_t* d = move.data;
    // Bytes that a move type does not use must be zero, so a move has only one valid form.
    auto unusedZero = [d](int from) {
        for (int i = from; i < kMoveDataSize; ++i)
            if (d[i])
                return false;
        return true;
    };
    auto expect = [awaiting](Awaiting kind) { return awaiting == AWAIT_ANY || awaiting == kind; };
    switch (move.type) {
    case MOVE_SEEDAI: {
        // Outside a network game a seeding is accepted without looking at its bytes or at what is
        // awaited.
        if (!network)
            return true;
        // The first byte selects one of two layouts: a next-hand seeding has its dealer in byte 1,
        // a full seating has it in byte 13.
        bool nextHand = d[0] == kNextHandSeed;
        // A seating only starts a new game; any hand's start may be seeded.
        if (!(expect(AWAIT_SEED) && nextHand) && !expect(AWAIT_SETUP))
            return Refuse(why, "a seeding not expected");
        // The deal passes clockwise; only the room's first dealer is drawn.
        int dealer = nextHand ? d[1] : d[13];
        // A dealer above 3 is passed over here and refused by the range checks of its own layout
        // below. While no dealer is set, any seat may be named.
        if (dealer <= 3 && s.dealer >= 0 && dealer != s.Next(s.dealer))
            return Refuse(why, "dealer %d after dealer %d", dealer, s.dealer);
        if (nextHand) {
            if (d[1] > 3 || !unusedZero(2))
                return Refuse(why, "next-hand seeding bytes");
            return true;
        }
        bool position[4] = {};
        for (int i = 0; i < kSeats; ++i) {
            if (d[i] > 9 && d[i] != kHumanOccupant)
                return Refuse(why, "occupant %d of seat %d", d[i], i);
            // Skill 0 belongs to a human occupant and to nobody else; the other occupants need 1
            // to 3.
            if (d[4 + i] > 3 || (d[i] == kHumanOccupant) != (d[4 + i] == 0))
                return Refuse(why, "skill %d of seat %d", d[4 + i], i);
            // Tests the range before the lookup. Four seats with four different positions below 4
            // must use each position once.
            if (d[8 + i] > 3 || position[d[8 + i]])
                return Refuse(why, "position %d of seat %d", d[8 + i], i);
            position[d[8 + i]] = true;
            if (players && !players->Fits(i, d[i] == kHumanOccupant))
                return Refuse(why, "occupant %d of seat %d against the session's players", d[i], i);
        }
        if (d[12] > 9 || d[13] > 3 || !unusedZero(14))
            return Refuse(why, "replacement %d, dealer %d", d[12], d[13]);
        return true;
    }
    case MOVE_DEAL: {
        if (!expect(AWAIT_DEAL))
            return Refuse(why, "a deal not expected");
        // A deal fills all 24 data bytes with the deck's codes, so there are no unused bytes to
        // test.
        bool seen[256] = {};
        for (int i = 0; i < kDeckSize; ++i) {
            if (!IsCardCode(d[i]) || seen[d[i]])
                return Refuse(why, "deal code %d at %d", d[i], i);
            seen[d[i]] = true;
        }
        return true;
    }
    case MOVE_CHOOSETRUMP: {
        if (!expect(AWAIT_BID))
            return Refuse(why, "a bid not expected");
        int bid = static_cast<int8_t>(d[0]);
        if (!IsBid(bid) || d[1] > 1 || !unusedZero(2))
            return Refuse(why, "bid %d alone %d", bid, d[1]);
        // Also makes sure that a card is turned before its suit is looked up below.
        if (s.Trump() >= 0 || s.upCard == kNoCard || s.round < 1 || s.round > 2 || s.current < 0)
            return Refuse(why, "no bidding now");
        if (bid == kPass) {
            if (d[1])
                return Refuse(why, "a pass alone");
            if (s.round == 2 && s.stickTheDealer && s.current == s.dealer)
                return Refuse(why, "the stuck dealer passes");
            return true;
        }
        int upSuit = CardSuit(s.Code(s.upCard));
        // The first round can only order up the turned card. The second may name any suit but the
        // turned one: with a heart turned, hearts and taking it up are both refused.
        if (s.round == 1 ? bid != kTakeItUp : bid == kTakeItUp || bid == upSuit)
            return Refuse(why, "bid %d in round %d", bid, s.round);
        return true;
    }
    case MOVE_DISCARD: {
        if (!expect(AWAIT_DISCARD))
            return Refuse(why, "a discard not expected");
        // The move names a card by its code, not its position. FindCard gives the position, or
        // kNoCard, which is tested before Holds is asked.
        uint8_t card = s.FindCard(d[0]);
        if (s.dealer < 0 || s.seats[s.dealer].count != kMaxHand || card == kNoCard || !s.seats[s.dealer].Holds(card) ||
            !unusedZero(1))
            return Refuse(why, "discard %d", d[0]);
        return true;
    }
    case MOVE_PLAY: {
        if (!expect(AWAIT_PLAY))
            return Refuse(why, "a play not expected");
        uint8_t card = s.FindCard(d[0]);
        if (s.Trump() < 0 || s.current < 0 || s.current == s.SittingOut() || s.trick.IsFull() || card == kNoCard ||
            !unusedZero(1))
            return Refuse(why, "play %d", d[0]);
        // A hand above five cards means that the dealer has yet to lay one away, and play has to
        // wait for that.
        for (const EuchreSeat& p : s.seats)
            if (p.count > kHandSize)
                return Refuse(why, "a play before the discard");
        if (s.CheckPlay(s.current, card) != PLAY_OK)
            return Refuse(why, "card %d not playable by seat %d", d[0], s.current);
        return true;
    }
    default:
        return Refuse(why, "move type %d", move.type);
    }
}

bool RecordsEqual(const uint8_t* a, const uint8_t* b, bool seat0Empty) {
    // Both ends are included, hence the added 1.
    auto differ = [a, b](int from, int to) { return std::memcmp(a + from, b + from, static_cast<size_t>(to - from + 1)) != 0; };
    // Positions are those of the whole record, 38 above the snapshot's own: 155 is the maker (117)
    // and 141 the round (103).
    if (a[12] != b[12] || a[155] != b[155] || a[141] != b[141])
        return false;
    // The target and the stick option are compared only when the record names a replacement.
    if (a[12] != kNoReplacement && (a[161] != b[161] || a[163] != b[163]))
        return false;
    // Twelve bytes with each seat's tricks, last points and points.
    if (differ(83, 94))
        return false;
    if (seat0Empty)
        return true;
    // The deck codes, the played cards and the trick's cards, in that order. The listed hands, the
    // flags and the sort mode take no part in the comparison.
    return !differ(38, 61) && !differ(111, 131) && !differ(132, 134);
}

void DescribeMove(const EuchreMove& move, char* out, int size) {
    if (!out || size <= 0)
        return;
    const uint8_t* d = move.data;
    switch (move.type) {
    case MOVE_NONE:
        std::snprintf(out, static_cast<size_t>(size), "NONE");
        break;
    case MOVE_SEEDAI:
        // The byte is read as signed, so 255 is logged as -1.
        std::snprintf(out, static_cast<size_t>(size), "SEEDAI: seed = %hd", static_cast<short>(static_cast<int8_t>(d[0])));
        break;
    case MOVE_DEAL:
        std::snprintf(out, static_cast<size_t>(size), "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd ...",
                      static_cast<short>(d[0]), static_cast<short>(d[1]), static_cast<short>(d[2]),
                      static_cast<short>(d[3]));
        break;
    case MOVE_CHOOSETRUMP:
        std::snprintf(out, static_cast<size_t>(size), "CHOOSETRUMP: theBid = %hd, alone = %hd.",
                      static_cast<short>(static_cast<int8_t>(d[0])), static_cast<short>(d[1]));
        break;
    case MOVE_DISCARD:
        std::snprintf(out, static_cast<size_t>(size), "DISCARD: cardIndex = %hd", static_cast<short>(d[0]));
        break;
    case MOVE_PLAY:
        std::snprintf(out, static_cast<size_t>(size), "PLAY: cardIndex = %hd", static_cast<short>(d[0]));
        break;
    default:
        // An unknown type gives an empty text, so the buffer is terminated in every case.
        out[0] = 0;
        break;
    }
}

void PackSaveBlock(const EuchreState& s, int discardSuit, uint8_t* out) {
    std::memset(out, 0, kSaveSize);
    PackSnapshot(s, discardSuit, out);
    out[kSaveSort] = static_cast<uint8_t>(s.sortMode);
    out[kSaveStick] = static_cast<uint8_t>(s.stickTheDealer);
    // Repeats the snapshot's flags, round and bid at full width and adds cardMoving, which the
    // snapshot does not have. CheckSaveBlock relies on this order, with the seven flags first.
    const int32_t words[9] = {s.preGame, s.awaitingHuman, s.cardMoving, s.dealComplete, s.alone,
                              s.newGame, s.gameOver,    s.round,      s.bid};
    for (int i = 0; i < 9; ++i)
        Put32(out + kSaveWords + 4 * i, words[i]);
}

bool CheckSaveBlock(const uint8_t* in, char* why) {
    if (!CheckSnapshot(in, true, why))
        return false;
    // PackSaveBlock leaves 126 and 127 at zero, so anything else there is refused.
    if (in[kSaveSort] > 2 || in[kSaveStick] > 1 || in[126] || in[127])
        return Refuse(why, "options %d %d", in[kSaveSort], in[kSaveStick]);
    for (int i = 0; i < 7; ++i) {
        int32_t v = Get32(in + kSaveWords + 4 * i);
        if (v != 0 && v != 1)
            return Refuse(why, "flag word %d is %d", i, v);
    }
    // Words 7 and 8 lie 28 and 32 bytes in. Only rounds 1 and 2 pass here, which is narrower than
    // the 1 to 3 that the snapshot byte allows.
    int32_t round = Get32(in + kSaveWords + 28), bid = Get32(in + kSaveWords + 32);
    if (round < 1 || round > 2 || !IsBid(bid))
        return Refuse(why, "round %d bid %d", round, bid);
    return true;
}

}  // namespace euchre
