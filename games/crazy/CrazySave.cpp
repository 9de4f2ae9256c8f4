// The 396-byte saved block of Crazy Eights, little-endian:
//   13 255 | 66 preGame | 67 dealer | 68 current | 69 the lifted two rule
//   (a byte the block leaves free: 1 lifted, any other value not) | 70 the kept field (16-bit) |
//   74 the deck's 52 codes in deck order | 126 top index (signed) |
//   128 four seat records of 58 bytes, north, south, east, west: position,
//   not human, score (16-bit), card played, 52 hand codes (0 after the last)
//   | 360 dealDone (32-bit) | 364 talon top | 366 talon count | 368 passes |
//   370 penalty | 372 skipNext (32-bit) | 376 twos in a row | 378 direction
//   | 380 current suit | 382 variant (low byte) | 384 winning score |
//   386 players | 388 the four reserved values (16-bit each).
#include <cstdio>
#include <cstring>

#include "games/crazy/CrazyRules.h"
#include "shell/UserRecord.h"

namespace crazy {

namespace {

// Byte offsets from the start of the block. The writer, the checker and the reader all use them,
// so changing one makes blocks already written unreadable.
constexpr int kMarker = 13;
constexpr int kPreGame = 66;
constexpr int kDealer = 67;
constexpr int kCurrent = 68;
constexpr int kTwoRuleLifted = 69;
constexpr int kKept = 70;
constexpr int kDeck = 74;
constexpr int kTop = 126;
constexpr int kSeatRecords = 128;
// Four records of 58 bytes from 128 end at 360, just where kDealDone begins.
constexpr int kSeatRecordSize = 58;
constexpr int kDealDone = 360;
constexpr int kTalonTop = 364;
constexpr int kTalonCount = 366;
constexpr int kPasses = 368;
constexpr int kPenalty = 370;
constexpr int kSkipNext = 372;
constexpr int kTwos = 376;
constexpr int kDirection = 378;
constexpr int kSuit = 380;
constexpr int kVariant = 382;
constexpr int kWinning = 384;
constexpr int kPlayers = 386;
constexpr int kReserved = 388;

// Offsets in a seat record.
constexpr int kSeatPosition = 0;
constexpr int kSeatNotHuman = 1;
constexpr int kSeatScore = 2;
constexpr int kSeatPlayed = 4;
// A full hand takes bytes 5 to 56 of the record, which leaves one byte over.
constexpr int kSeatHand = 5;

// Seat 3, for example, starts at 128 + 58 * 3 = 302. The seat is not tested here; the callers loop
// over 0 to kSeats - 1.
const uint8_t* SeatRecord(const uint8_t* block, int seat) { return block + kSeatRecords + kSeatRecordSize * seat; }
uint8_t* SeatRecord(uint8_t* block, int seat) { return block + kSeatRecords + kSeatRecordSize * seat; }

// The hand codes of a seat record up to the first 0 (at most 52).
int HandLength(const uint8_t* record) {
    int n = 0;
    // The count is tested before the byte is read, because a hand of 52 cards has no ending 0 to
    // stop at.
    while (n < kDeckSize && record[kSeatHand + n] != kNoCard)
        ++n;
    return n;
}

// Gives back false so that a check can refuse in one statement. A why that is not null needs room
// for 96 bytes; a longer text is cut to fit.
bool Refuse(char* why, const char* text) {
    if (why)
        std::snprintf(why, 96, "%s", text);
    return false;
}

}  // namespace

// Copies the rules' fields into b, which must have room for kSaveSize bytes, and leaves the rules
// unchanged.
void CrazyRules::WriteSaveBlock(uint8_t* b) const {
    // Clearing comes first because several bytes below are written only in some cases: the 0 that
    // ends a short hand, for one, comes from here.
    std::memset(b, 0, kSaveSize);
    b[kMarker] = 255;
    b[kPreGame] = static_cast<uint8_t>(preGame_);
    // A dealer or current seat that is not valid leaves its byte at 0, so it reads back as seat 0.
    if (ValidSeat(dealer_))
        b[kDealer] = static_cast<uint8_t>(dealer_);
    if (ValidSeat(current_))
        b[kCurrent] = static_cast<uint8_t>(current_);
    b[kTwoRuleLifted] = twoRuleSuspended_ ? 1 : 0;
    rec::SetI16(b + kKept, keptField_);
    for (int i = 0; i < kDeckSize; ++i)
        b[kDeck + i] = deck_[i];
    // An empty stock has top -1, which is stored as 255; the cast to int8_t on the reading side
    // turns it into -1 again.
    b[kTop] = static_cast<uint8_t>(static_cast<int8_t>(deckTop_));
    for (int s = 0; s < kSeats; ++s) {
        uint8_t* r = SeatRecord(b, s);
        const CrazySeat& seat = seats_[s];
        r[kSeatPosition] = static_cast<uint8_t>(s);
        // The stored flag is the reverse of the field: 0 for a person, 1 for any other seat.
        r[kSeatNotHuman] = seat.human ? 0 : 1;
        rec::SetI16(r + kSeatScore, seat.score);
        r[kSeatPlayed] = seat.cardPlayed;
        for (int i = 0; i < seat.hand.count; ++i)
            r[kSeatHand + i] = seat.hand.cards[i];
    }
    rec::SetI32(b + kDealDone, dealDone_);
    b[kTalonTop] = talonTop_;
    rec::SetI16(b + kTalonCount, talonCount_);
    rec::SetI16(b + kPasses, passes_);
    rec::SetI16(b + kPenalty, penaltyCards_);
    rec::SetI32(b + kSkipNext, skipNext_);
    rec::SetI16(b + kTwos, twosInRow_);
    rec::SetI16(b + kDirection, direction_);
    rec::SetI16(b + kSuit, currentSuit_);
    b[kVariant] = static_cast<uint8_t>(variant_);
    rec::SetI16(b + kWinning, winningScore_);
    rec::SetI16(b + kPlayers, static_cast<int16_t>(playerCount_));
    for (int i = 0; i < 4; ++i)
        rec::SetI16(b + kReserved + 2 * i, reserved_[i]);
}

// Tells whether a block can be loaded, writing nothing but the reason into why. It stops at the
// first failure, and the order matters: the number of players decides which seats are in play, the
// deck test lets the stock be marked, and the stock and hands together give the size the talon
// must have.
bool CrazyRules::CheckSaveBlock(const uint8_t* b, int size, char* why) {
    if (!b || size != kSaveSize)
        return Refuse(why, "the block is not 396 bytes");
    int players = rec::GetI16(b + kPlayers);
    if (players < 2 || players > 4)
        return Refuse(why, "the number of players is not 2 to 4");
    // Two players sit north and south, a third adds east and a fourth west.
    auto inPlay = [players](int seat) { return seat == NORTH || seat == SOUTH || (seat == EAST && players >= 3) ||
                                               (seat == WEST && players >= 4); };
    if (b[kDealer] >= kSeats || !inPlay(b[kDealer]) || b[kCurrent] >= kSeats || !inPlay(b[kCurrent]))
        return Refuse(why, "the dealer or the current seat is not in play");
    if (b[kPreGame] > 1)
        return Refuse(why, "a flag is neither 0 nor 1");
    int top = static_cast<int8_t>(b[kTop]);
    if (top < -1 || top >= kDeckSize)
        return Refuse(why, "the deck's top index is outside -1..51");
    // Where each card is: the stock (deck positions 0..top), one hand, or
    // the talon (the rest).
    enum : int8_t { UNSEEN = 0, IN_STOCK = 1, IN_HAND = 2 };
    bool seen[kDeckSize] = {};
    // Fifty-two positions with a valid card in each and no repeats mean that each card is there
    // exactly once. The next loop relies on this when it uses CardIndex as an array index without
    // a test.
    for (int i = 0; i < kDeckSize; ++i) {
        int card = CardIndex(b[kDeck + i]);
        if (card < 0 || seen[card])
            return Refuse(why, "the deck is not the 52 cards");
        seen[card] = true;
    }
    int8_t place[kDeckSize] = {};
    // A top of 20 marks the 21 cards at positions 0 to 20; a top of -1 marks none.
    for (int i = 0; i <= top; ++i)
        place[CardIndex(b[kDeck + i])] = IN_STOCK;
    int inHands = 0;
    for (int s = 0; s < kSeats; ++s) {
        const uint8_t* r = SeatRecord(b, s);
        int16_t score = rec::GetI16(r + kSeatScore);
        if (score < 0)
            return Refuse(why, "a score is below 0");
        if (r[kSeatPlayed] != kNoCard && !IsCard(r[kSeatPlayed]))
            return Refuse(why, "a played card is no card");
        int n = HandLength(r);
        if (n > 0 && !inPlay(s))
            return Refuse(why, "a seat out of play holds cards");
        for (int i = 0; i < n; ++i) {
            int card = CardIndex(r[kSeatHand + i]);
            if (card < 0)
                return Refuse(why, "a hand holds a byte that is no card");
            // Catches a card that is still in the stock, in an earlier seat's hand, or twice in
            // the same hand.
            if (place[card] != UNSEEN)
                return Refuse(why, "a card is in two places");
            place[card] = IN_HAND;
        }
        inHands += n;
    }
    int talon = rec::GetI16(b + kTalonCount);
    if (talon < 0 || talon > kDeckSize)
        return Refuse(why, "the talon count is outside 0..52");
    // Whatever is in neither the stock nor a hand must be in the talon. With top 30 the stock has
    // 31 cards; with 10 more in the hands the count must be 52 - 31 - 10 = 11.
    if (talon != kDeckSize - (top + 1) - inHands)
        return Refuse(why, "the talon count does not match the cards left");
    uint8_t talonTop = b[kTalonTop];
    // Either the talon is empty and has no top card, or both are there.
    if ((talon == 0) != (talonTop == kNoCard))
        return Refuse(why, "the talon's top card and its count disagree");
    // IsCard is asked first because CardIndex of a byte that is no card can be negative, as the
    // tests above show, and would index outside place.
    if (talonTop != kNoCard && (!IsCard(talonTop) || place[CardIndex(talonTop)] != UNSEEN))
        return Refuse(why, "the talon's top card is elsewhere");
    int32_t dealDone = rec::GetI32(b + kDealDone), skip = rec::GetI32(b + kSkipNext);
    if (dealDone < 0 || dealDone > 1 || skip < 0 || skip > 1)
        return Refuse(why, "a flag is neither 0 nor 1");
    int passes = rec::GetI16(b + kPasses), penalty = rec::GetI16(b + kPenalty), twos = rec::GetI16(b + kTwos);
    if (passes < 0 || passes > players || penalty < 0 || penalty > 8 || twos < 0 || twos > 4)
        return Refuse(why, "passes, penalty or twos out of range");
    int direction = rec::GetI16(b + kDirection), suit = rec::GetI16(b + kSuit);
    if (direction < 0 || direction > 1 || suit < 0 || suit > 3)
        return Refuse(why, "the direction or the suit is out of range");
    // Only an eight names a suit of its own.
    if (talonTop != kNoCard && RankOf(talonTop) != EIGHT && SuitOf(talonTop) != suit)
        return Refuse(why, "the suit is not the talon's top card's");
    if (!IsWinningScore(rec::GetI16(b + kWinning)))
        return Refuse(why, "the winning score is not 100, 200, 300 or 400");
    // Read as a signed byte, the same way ReadSaveBlock takes it.
    int variant = static_cast<int8_t>(b[kVariant]);
    if (variant != 0 && variant != 1)
        return Refuse(why, "the variant is neither 0 nor 1");
    return true;
}

// Replaces the state of the hand with the block's. It does not repeat the range tests, so
// CheckSaveBlock has to accept the block first. With null options the variant, winning score, draw
// mode and rule flags stay as they were.
void CrazyRules::ReadSaveBlock(const uint8_t* b, CrazyOptions* options) {
    // The block holds no announcements, so those still waiting from the hand being replaced are
    // dropped.
    EmptyQueue();
    // The mask keeps the seat within 0 to 3, the range of seats_.
    dealer_ = b[kDealer] & 3;
    current_ = b[kCurrent] & 3;
    // The block has no previous dealer, so the present one stands in.
    previousDealer_ = dealer_;
    playerCount_ = rec::GetI16(b + kPlayers);
    for (int i = 0; i < 4; ++i)
        reserved_[i] = rec::GetI16(b + kReserved + 2 * i);
    dealDone_ = rec::GetI32(b + kDealDone);
    keptField_ = rec::GetI16(b + kKept);
    deckTop_ = static_cast<int8_t>(b[kTop]);
    passes_ = rec::GetI16(b + kPasses);
    penaltyCards_ = rec::GetI16(b + kPenalty);
    skipNext_ = rec::GetI32(b + kSkipNext);
    twosInRow_ = rec::GetI16(b + kTwos);
    direction_ = rec::GetI16(b + kDirection);
    currentSuit_ = rec::GetI16(b + kSuit);
    twoRuleSuspended_ = b[kTwoRuleLifted] == 1 ? 1 : 0;
    // Three options are overwritten with the block's values, so the caller's options agree with
    // the restored game afterwards.
    if (options) {
        options->players = static_cast<int16_t>(playerCount_);
        options->winningScore = rec::GetI16(b + kWinning);
        options->variant = static_cast<int8_t>(b[kVariant]);
    }
    for (int i = 0; i < kDeckSize; ++i)
        deck_[i] = b[kDeck + i];
    for (int s = 0; s < kSeats; ++s) {
        const uint8_t* r = SeatRecord(b, s);
        CrazySeat& seat = seats_[s];
        seat.score = rec::GetI16(r + kSeatScore);
        // Append adds to what is there, so the old hand must go first.
        seat.hand.Clear();
        seat.cardPlayed = IsCard(r[kSeatPlayed]) ? r[kSeatPlayed] : kNoCard;
        int n = HandLength(r);
        for (int i = 0; i < n; ++i)
            if (IsCard(r[kSeatHand + i]))
                seat.hand.Append(r[kSeatHand + i]);
    }
    talonCount_ = rec::GetI16(b + kTalonCount);
    talonTop_ = IsCard(b[kTalonTop]) ? b[kTalonTop] : kNoCard;
    // Takes over the options just filled in. The draw mode is not in the block, so the caller's
    // own setting holds for the restored game.
    if (options) {
        variant_ = options->variant;
        winningScore_ = options->winningScore;
        drawMode_ = options->drawMode;
        SetRuleFlags(variant_);
    }
    SeatPlayers(playerCount_);
    preGame_ = b[kPreGame];
    // Neither this flag nor queueRunning_ is stored; a restored hand starts as not over and with
    // no queue running.
    handOver_ = 0;
    queueRunning_ = 0;
}

// With an eight on the talon the state STATE_RESUME is returned, and the room script then reaches
// ResumeAtFirstHuman through the game. With any other top card it is called here at once and its
// state is handed back.
int CrazyRules::ResumeState() {
    if (RankOf(talonTop_) == EIGHT)
        return STATE_RESUME;
    return ResumeAtFirstHuman();
}

}  // namespace crazy
