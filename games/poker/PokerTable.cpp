/*
 * Keeps the state of a poker game and applies its rules without drawing anything. Each PokerSeat
 * holds one player's money, hand and style, and PokerTable moves cards from the deck into the
 * hands, on to the discards, and back into play when the deck runs out. CreateSeats prepares all
 * seats and SeatPlayers then decides which computer seats take part; moves act on the current
 * seat, so that has to be set before ApplyMove. Shuffles use the deck's own generator, while
 * styles, the first dealer and bet sizes draw from the RandomFn. Between hands the lasting state
 * goes into a 44-byte record that is checked before it is read back.
 */
#include "games/poker/PokerTable.h"

#include <cstdio>
#include <cstring>

#include "platform/Random.h"
#include "shell/GameOptions.h"
#include "shell/UserRecord.h"

namespace poker {

namespace {

// Gives the application's generator the RandomFn signature; the constructor falls back on it when
// no function is passed.
int ApplicationBelow(int n) { return ::RandomBelow(n); }

// Clamps a 64-bit sum to 32 bits, so 2147483647 + 1 stays 2147483647 instead of wrapping to a
// negative amount. Callers have to widen before they add, or the overflow happens before this is
// reached.
int32_t Saturate(int64_t v) {
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

using rec::GetI16;
using rec::GetI32;
using rec::SetI32;
void SetI16(uint8_t* b, int v) { rec::SetI16(b, static_cast<int16_t>(v)); }

}  // namespace

// ---- moves and money -------------------------------------------------------------------

PokerMove PokerMove::Action(int32_t amount, int action) {
    PokerMove m;
    m.type = 'L';
    // The amount fills bytes 0 to 3, which leaves byte 4 for the action; ApplyMove reads them from
    // the same places.
    SetI32(m.data, amount);
    m.data[4] = static_cast<uint8_t>(action);
    return m;
}

// Any nonzero mark becomes 1. Mark 0 stands for position 4 of the hand and mark 4 for position 0,
// so marks {1, 0, 0, 0, 1} throw away the two ends.
PokerMove PokerMove::Discard(const int32_t marks[5]) {
    PokerMove m;
    m.type = 'M';
    for (int i = 0; i < 5; ++i)
        m.data[i] = marks[i] ? 1 : 0;
    return m;
}

void FormatMoney(int64_t amount, char* out, int size) {
    if (!out || size <= 0)
        return;
    const char* sign = amount < 0 ? "-" : "";
    // Adding 1 before the negation keeps the lowest 64-bit value from overflowing: -5 becomes 4,
    // then 5.
    uint64_t a = amount < 0 ? static_cast<uint64_t>(-(amount + 1)) + 1 : static_cast<uint64_t>(amount);
    auto n = static_cast<size_t>(size);
    // The lower groups are padded to three digits, so 1005 gives $1,005 and not $1,5.
    if (a >= 1000000)
        std::snprintf(out, n, "%s$%llu,%.3u,%.3u", sign, static_cast<unsigned long long>(a / 1000000),
                      static_cast<unsigned>(a % 1000000 / 1000), static_cast<unsigned>(a % 1000));
    else if (a >= 1000)
        std::snprintf(out, n, "%s$%u,%.3u", sign, static_cast<unsigned>(a / 1000), static_cast<unsigned>(a % 1000));
    else
        std::snprintf(out, n, "%s$%u", sign, static_cast<unsigned>(a));
}

// ---- a seat ----------------------------------------------------------------------------

int32_t PokerSeat::AddToBankroll(int64_t amount) {
    // Only the 32-bit range limits the result, not zero: taking more than the seat has leaves a
    // negative bankroll.
    bankroll_ = Saturate(static_cast<int64_t>(bankroll_) + amount);
    return bankroll_;
}

// Making a seat a computer seat resets its money to 5000, so a bankroll that is to be restored
// must be set after the kind. The other kinds leave the money alone.
void PokerSeat::SetSeatKind(int32_t kind) {
    kind_ = kind;
    if (kind == SEAT_COMPUTER)
        bankroll_ = kStartingBankroll;
}

void PokerSeat::AddCardToFront(uint8_t code) {
    if (cardCount_ >= kMaxHandCards)
        return;
    // Runs from the back, because going forward would copy the first card over all the others.
    for (int i = cardCount_; i > 0; --i)
        cards_[i] = cards_[i - 1];
    cards_[0] = code;
    ++cardCount_;
}

// The cards behind position i move down by one. Whoever removes several by position must therefore
// start with the highest, as ApplyMove does.
uint8_t PokerSeat::RemoveCardAt(int i) {
    if (i < 0 || i >= cardCount_)
        return kNoPokerCard;
    uint8_t code = cards_[i];
    for (int j = i; j + 1 < cardCount_; ++j)
        cards_[j] = cards_[j + 1];
    --cardCount_;
    return code;
}

void PokerSeat::SortHand() {
    auto greater = [](uint8_t a, uint8_t b) {
        // The low four bits of a card code are the rank and the high four the suit; the suit
        // decides only between equal ranks.
        int ra = a & 0x0F, rb = b & 0x0F;
        return ra > rb || (ra == rb && (a & 0xF0) > (b & 0xF0));
    };
    int n = cardCount_;
    for (int pass = 0; pass < n; ++pass)
        for (int j = 0; j + 1 < n; ++j)
            if (greater(cards_[j], cards_[j + 1])) {
                // The smaller card goes to the very front instead of changing places with its
                // neighbour. After step j the largest of the cards up to j + 1 still stands at j +
                // 1, so each pass settles one more card at the end. With ranks 3, 1, 2 the first
                // pass gives 1, 3, 2 and then 2, 1, 3, and the second 1, 2, 3.
                uint8_t moved = cards_[j + 1];
                for (int k = j + 1; k > 0; --k)
                    cards_[k] = cards_[k - 1];
                cards_[0] = moved;
            }
}

PokerHand PokerSeat::GetHand() const {
    PokerHand hand;
    for (int i = 0; i < cardCount_; ++i) {
        PokerCard c = PokerCard::FromCode(cards_[i]);
        hand.Add(PokerCard(c.GetRank(), c.GetSuit()));
    }
    return hand;
}

void PokerSeat::ChoosePersonality(RandomFn random) {
    // A draw of 0 to 9 becomes style 1 to 10; without a generator the seat gets style 1.
    int r = random ? random(10) : 0;
    SetStyle(r + 1);
}

void PokerSeat::SetStyle(int style) {
    FillBetSizeTable(style, &betSizes_);
    FillBettingTable(style, &betting_);
}

// Picks one of five ways to size a bet between m and M, weighted by style and size class. With m =
// 50, M = 250, style 1 and class 1, f is 100: a draw of 0 or 1 bets 50, 2 to 29 bets 50 or 100, 30
// to 69 bets 100 to 200, 70 to 89 bets 150 to 250, and 90 or more bets 250.
int32_t PokerSeat::ChooseBetAmount(int32_t m, int32_t M, RandomFn random) {
    auto R = [random](int32_t n) -> int32_t {
        // The bound is cut to 16 bits, so ranges have to stay within 32767. A bound of 0 draws 0,
        // which gives the lowest multiple when f / m rounds down to nothing.
        auto bound = static_cast<int16_t>(n);
        return bound <= 0 || !random ? 0 : random(bound);
    };
    int32_t f = 4 * M / 10;
    int k = betSizeClass_;
    if (k == 4)
        return M;
    // A seat whose class was not set still has 0 and bets like class 3.
    if (k < 1 || k > 3)
        k = 3;
    // The steps below divide by m, so it must be at least 1.
    if (m <= 0)
        m = 1;
    int r = R(100);
    int p1 = betSizes_.Chance(1, k), p2 = betSizes_.Chance(2, k);
    int p3 = betSizes_.Chance(3, k), p4 = betSizes_.Chance(4, k);
    if (r < p1)
        return m;
    // Taking off each chance that did not apply lets the next test compare with its own chance
    // instead of a running total.
    r -= p1;
    if (r < p2)
        return m * (R(f / m) + 1);
    r -= p2;
    if (r < p3) {
        // Adding two draws favours the middle: with h = 2 the multiples 2, 3, 3 and 4 are equally
        // likely, so 3m comes up half the time.
        int32_t h = f / m;
        int32_t a = R(h);
        int32_t b = R(h);
        return m * (a + b + 2);
    }
    r -= p3;
    if (r < p4)
        return f + m * (R((M - f) / m) + 1);
    return M;
}

// Any class other than 1 or 2 reads the large value, including 4, the class that bets the maximum.
int PokerSeat::GetBetMargin(int sizeClass) const {
    return sizeClass == 1 ? betting_.smallBetMargin : sizeClass == 2 ? betting_.mediumBetMargin : betting_.largeBetMargin;
}

int PokerSeat::GetBetChance(int sizeClass) const {
    return sizeClass == 1 ? betting_.smallBetChance : sizeClass == 2 ? betting_.mediumBetChance : betting_.largeBetChance;
}

int PokerSeat::GetWinChance(int handClass) const {
    return handClass >= 0 && handClass < kWinChanceClasses ? betting_.winChance[handClass] : 0;
}

// ---- the table -------------------------------------------------------------------------

PokerTable::PokerTable(int32_t deckSeed, RandomFn random) : random_(random ? random : ApplicationBelow) {
    // With a generator of its own, the deck's order depends on the seed and the shuffles made so
    // far, not on how often the computer players draw random numbers.
    deckRandom_ = new Random;
    if (deckRandom_)
        deckRandom_->Seed(deckSeed);
    // The deck as built: every card put at the front, clubs to spades and
    // deuce to ace, so the ace of spades comes first.
    int k = 0;
    for (int suit = 0x10; suit <= 0x40; suit += 0x10)
        for (int rank = 0; rank <= 12; ++rank)
            deck_[kPokerDeckSize - 1 - k++] = static_cast<uint8_t>(suit + rank);
    for (int s = 0; s < kSeats; ++s)
        seats_[s].SetSeatIndex(s);
    SetLimitLevel(1);
    // Drawn before anyone is seated, so this may name an empty seat; AdvanceDealer moves on to one
    // that is in the hand.
    dealer_ = R(8);
}

PokerTable::~PokerTable() { delete deckRandom_; }

// Draws a style for the human seat first and then for the others in seating order, so a RandomFn
// with a fixed sequence gives the same styles again. Bankrolls are not touched here: neither the
// human nor the empty kind sets one.
void PokerTable::CreateSeats() {
    PokerSeat& human = seats_[kHumanSeat];
    human.SetSeatIndex(kHumanSeat);
    for (int o = 0; o < kSeats; ++o)
        human.ClearOpponentCounts(o);
    human.ChoosePersonality(random_);
    human.SetSeatKind(SEAT_HUMAN);
    human.SetHandStatus(ACTIVE);
    for (int s : kSeatingOrder) {
        PokerSeat& seat = seats_[s];
        seat.SetSeatIndex(s);
        for (int o = 0; o < kSeats; ++o)
            seat.ClearOpponentCounts(o);
        seat.ChoosePersonality(random_);
        seat.SetSeatKind(SEAT_EMPTY);
        seat.SetHandStatus(NOT_IN_HAND);
    }
}

void PokerTable::SeatPlayers(int players) {
    if (players < 2)
        players = 2;
    if (players > kSeats)
        players = kSeats;
    int i = 0;
    // The human takes one place, so players - 1 computer seats are filled: with 3 players, seats 0
    // and 1. Their bankrolls go back to 5000 through SetSeatKind.
    for (int s : kSeatingOrder)
        seats_[s].SetSeatKind(i++ < players - 1 ? SEAT_COMPUTER : SEAT_EMPTY);
    // Has to follow the loop above, as IsEmpty reads the kinds just set.
    for (PokerSeat& seat : seats_)
        seat.SetHandStatus(seat.IsEmpty() ? NOT_IN_HAND : ACTIVE);
}

void PokerTable::SetStartingBankrolls() {
    for (PokerSeat& seat : seats_)
        if (!seat.IsEmpty())
            seat.SetBankroll(kStartingBankroll);
}

int PokerTable::HumanSeat() const {
    for (int s = 0; s < kSeats; ++s)
        if (seats_[s].GetSeatKind() == SEAT_HUMAN)
            return s;
    return -1;
}

int PokerTable::SeatOfPotIndex(int potIndex) const {
    for (int s = 0; s < kSeats; ++s)
        if (seats_[s].GetPotIndex() == potIndex)
            return s;
    return 0;
}

// Goes round the table once at most. Folded and all-in seats can still become dealer, and the
// dealer stays when no other seat qualifies.
void PokerTable::AdvanceDealer() {
    int old = dealer_;
    for (int s = NextSeat(old); s != old; s = NextSeat(s))
        if (!seats_[s].IsEmpty() && seats_[s].GetHandStatus() != NOT_IN_HAND) {
            dealer_ = s;
            return;
        }
}

int PokerTable::CountOccupied() const {
    int n = 0;
    for (const PokerSeat& seat : seats_)
        if (!seat.IsEmpty())
            ++n;
    return n;
}

void PokerTable::SeatsByBankroll(int order[kSeats]) const {
    for (int i = 0; i < kSeats; ++i)
        order[i] = seats_[i].IsEmpty() ? -1 : i;
    for (int pass = 0; pass < kSeats; ++pass)
        for (int j = 0; j < kSeats - 1; ++j) {
            int a = order[j], b = order[j + 1];
            // Only a strictly poorer seat moves back, which keeps ties in seat order, and empty
            // seats sink to the end. Bankrolls of 4000, none and 6000 in seats 0 to 2 give 2, 0,
            // -1.
            bool swap = (a < 0 && b >= 0) ||
                        (a >= 0 && b >= 0 && seats_[a].GetBankroll() < seats_[b].GetBankroll());
            if (swap) {
                order[j] = b;
                order[j + 1] = a;
            }
        }
}

// With no other seat holding money the reference is taken as 0: nobody is
// far ahead of nothing, and nobody is far behind.
bool PokerTable::IsFarAhead(int s) const {
    int32_t best = 0;
    bool any = false;
    for (int o = 0; o < kSeats; ++o)
        if (o != s && !seats_[o].IsEmpty() && seats_[o].GetBankroll() > 0 && (!any || seats_[o].GetBankroll() > best)) {
            best = seats_[o].GetBankroll();
            any = true;
        }
    if (!any)
        return false;
    // The lead over the richest other seat must be more than a third of that seat's money: against
    // 6000, a bankroll of 8000 is not enough and 8001 is.
    return static_cast<int64_t>(Seat(s).GetBankroll()) - best > best / 3;
}

bool PokerTable::IsFarBehind(int s) const {
    int32_t poorest = 0;
    bool any = false;
    for (int o = 0; o < kSeats; ++o)
        if (o != s && !seats_[o].IsEmpty() && seats_[o].GetBankroll() > 0 &&
            (!any || seats_[o].GetBankroll() < poorest)) {
            poorest = seats_[o].GetBankroll();
            any = true;
        }
    if (!any)
        return false;
    int32_t own = Seat(s).GetBankroll();
    // Here the third is taken from the seat's own money: with 3000 it is far behind once the
    // poorest other seat with money holds 4001. A seat with 0 is behind as soon as anyone else has
    // money.
    return static_cast<int64_t>(poorest) - own > own / 3;
}

void PokerTable::SetLimitLevel(int level) {
    level_ = level;
    static const int32_t kAnte[4] = {100, 200, 300, 500};
    static const int32_t kMin[4] = {50, 100, 200, 500};
    static const int32_t kBefore[4] = {250, 500, 1000, 2500};
    static const int32_t kAfter[4] = {500, 1000, 2000, 5000};
    // Level 1 and any number outside 2 to 4 use the first column. Level 3 gives ante 300, smallBet
    // 750, minBet 200 and maximums of 1000 and 2000.
    int i = level >= 2 && level <= 4 ? level - 1 : 0;
    limits_.chipUnit = 1;
    limits_.ante = kAnte[i];
    limits_.smallBet = (i + 1) * 250;
    limits_.minBet = kMin[i];
    limits_.maxBeforeDraw = kBefore[i];
    limits_.maxAfterDraw = kAfter[i];
}

bool PokerTable::AdjustLimits() {
    int64_t sum = 0;
    int n = 0;
    // Broke seats are left out so that they do not pull the average down: 9000, 9000 and 0 average
    // 9000, which is level 3.
    for (const PokerSeat& seat : seats_)
        if (!seat.IsEmpty() && seat.HasChips(GetChipUnit())) {
            sum += seat.GetBankroll();
            ++n;
        }
    int64_t average = n ? sum / n : 0;
    // An average of exactly 6000 is still level 1. The level can also fall; the new limits then
    // apply, but the result is false.
    int level = average > 10000 ? 4 : average > 8000 ? 3 : average > 6000 ? 2 : 1;
    int old = level_;
    SetLimitLevel(level);
    return level > old;
}

void PokerTable::LengthLine(char* out, int size) const {
    if (!out || size <= 0)
        return;
    if (lengthMode_ == 0)
        std::snprintf(out, static_cast<size_t>(size), "Take it all to win.");
    else
        std::snprintf(out, static_cast<size_t>(size), "Hand %d of %d", handCounter_ ? handCounter_ : 1, HandLimit());
}

// ---- cards -----------------------------------------------------------------------------

void PokerTable::RestartDeck(bool shuffle) {
    // Mixes the order left by the last shuffle, not a newly built deck. Without the shuffle, the
    // same cards come again in the same order.
    if (shuffle && deckRandom_)
        for (int pass = 0; pass < 5; ++pass)
            for (int j = 0; j < kPokerDeckSize; ++j) {
                int k = static_cast<int>(deckRandom_->Below(kPokerDeckSize - 1));
                uint8_t t = deck_[j];
                deck_[j] = deck_[k];
                deck_[k] = t;
            }
    dealPosition_ = 0;
}

// Deals from the deck until it is used up and from the discards after that. The discards are
// shuffled as soon as the last deck card is out, so they are ready for the next call.
uint8_t PokerTable::DealCardTo(int s, bool* reshuffled) {
    if (reshuffled)
        *reshuffled = false;
    PokerSeat& seat = Seat(s);
    if (seat.IsEmpty())
        return kNoPokerCard;
    uint8_t code;
    bool fromDeck = dealPosition_ < kPokerDeckSize;
    if (fromDeck) {
        code = deck_[dealPosition_];
    } else {
        if (discardDealPosition_ >= discardSize_)
            return kNoPokerCard;
        code = discards_[discardDealPosition_];
    }
    seat.AddCardToFront(code);
    bool reshuffle = false;
    if (fromDeck) {
        reshuffle = ++dealPosition_ == kPokerDeckSize;
    } else {
        // discardCount_ marks the end of the batch that was shuffled. If 7 cards were shuffled and
        // 3 thrown away since, the seventh card dealt causes a shuffle of those 3, and the mark
        // moves to 10.
        reshuffle = ++discardDealPosition_ == discardCount_;
    }
    if (reshuffle) {
        ReshuffleDiscards();
        if (reshuffled)
            *reshuffled = true;
    }
    return code;
}

// Mixes only the discards not dealt yet, from discardDealPosition_ on; the ones before it are
// already in hands again.
void PokerTable::ReshuffleDiscards() {
    int s = discardDealPosition_, n = discardSize_;
    if (deckRandom_)
        for (int pass = 0; pass < 5; ++pass)
            for (int j = s; j < n; ++j) {
                int bound = n - 1 - s;
                int k = s + static_cast<int>(bound > 0 ? deckRandom_->Below(static_cast<uint32_t>(bound)) : 0);
                uint8_t t = discards_[j];
                discards_[j] = discards_[k];
                discards_[k] = t;
            }
    discardCount_ = n;
}

void PokerTable::AddDiscard(uint8_t code) {
    if (discardSize_ < kPokerDeckSize && IsCardCode(code))
        discards_[discardSize_++] = code;
}

void PokerTable::ClearDiscards() {
    discardSize_ = 0;
    discardDealPosition_ = 0;
    discardCount_ = 0;
}

// The deck position stays where it was, so a new hand also needs RestartDeck.
void PokerTable::ResetCards(bool withPot) {
    for (PokerSeat& seat : seats_)
        seat.ClearCards();
    ClearDiscards();
    if (withPot)
        pot_.Free();
}

bool PokerTable::ApplyMove(const PokerMove& move, uint8_t* discarded, int* discardedCount) {
    PokerSeat& seat = Seat(currentSeat_);
    if (discardedCount)
        *discardedCount = 0;
    if (move.type == 'L') {
        // Only notes what the seat wants to do; no money moves here.
        seat.pendingAmount = GetI32(move.data);
        seat.pendingAction = move.data[4];
        return true;
    }
    if (move.type != 'M')
        return false;
    seat.discardCount = 0;
    for (int i = 0; i < 5; ++i) {
        if (!move.data[i])
            continue;
        // Going from position 4 down to 0 means that a removal does not shift the cards still to
        // be checked. In a hand of five, flags 0 and 4 leave the former positions 1 to 3.
        uint8_t code = seat.RemoveCardAt(4 - i);
        if (code == kNoPokerCard)
            continue;
        AddDiscard(code);
        // Codes are handed out only when both pointers are given, and the array needs room for
        // five.
        if (discarded && discardedCount)
            discarded[(*discardedCount)++] = code;
        ++seat.discardCount;
    }
    return true;
}

// ---- the end of a game -----------------------------------------------------------------

bool PokerTable::IsGameOver(char* text, int size, bool* playerWins) const {
    // The order of the tests decides the outcome: a broke human loses first, then opponents
    // without money mean a win, and the hand limit counts only after that. While the game goes on,
    // text is left empty.
    auto say = [&](const char* t) {
        if (text && size > 0)
            std::snprintf(text, static_cast<size_t>(size), "%s", t);
    };
    say("");
    if (playerWins)
        *playerWins = false;
    int32_t mine = seats_[kHumanSeat].GetBankroll();
    if (mine <= 0) {
        say("You are Out of Money -- Game Over");
        return true;
    }
    bool othersHold = false, someoneAhead = false;
    for (int s = 0; s < kSeats; ++s) {
        if (s == kHumanSeat || seats_[s].IsEmpty())
            continue;
        othersHold = othersHold || seats_[s].GetBankroll() > 0;
        // Strictly more, so a tie for the most money at the hand limit is a win for the human.
        someoneAhead = someoneAhead || seats_[s].GetBankroll() > mine;
    }
    if (!othersHold) {
        say("You Win!");
        if (playerWins)
            *playerWins = true;
        return true;
    }
    if (lengthMode_ == 0 || handCounter_ < HandLimit())
        return false;
    if (someoneAhead) {
        say("Game Over");
        return true;
    }
    say("You Win!");
    if (playerWins)
        *playerWins = true;
    return true;
}

void PokerTable::RecordGameResult(uint8_t* block, bool playerWins) const {
    if (!block)
        return;
    SetI32(block + 4, Saturate(static_cast<int64_t>(GetI32(block + 4)) + 1));
    if (playerWins)
        SetI32(block + 8, Saturate(static_cast<int64_t>(GetI32(block + 8)) + 1));
    // Counts the money against the starting 5000: a stored net of 200 and a final bankroll of 7500
    // give 2700, and going broke takes off 5000. The cast makes the whole sum 64-bit before it is
    // clamped.
    int64_t net = static_cast<int64_t>(GetI32(block + 12)) + seats_[kHumanSeat].GetBankroll() - kStartingBankroll;
    SetI32(block + 12, Saturate(net));
}

// ---- the saved record ------------------------------------------------------------------

void PokerTable::PackSaved(uint8_t out[kSavedSize]) const {
    // Clears bytes 6 and 7 too, which no field uses. An empty seat is stored as -1 to tell it from
    // a broke one with 0.
    std::memset(out, 0, kSavedSize);
    SetI16(out + 0, dealer_);
    SetI16(out + 2, lengthMode_);
    SetI16(out + 4, level_);
    SetI32(out + 8, handCounter_);
    for (int s = 0; s < kSeats; ++s)
        SetI32(out + 12 + 4 * s, seats_[s].IsEmpty() ? -1 : seats_[s].GetBankroll());
}

bool PokerTable::CheckSaved(const uint8_t* data, int size) {
    if (!data || size != kSavedSize)
        return false;
    int dealer = GetI16(data + 0), mode = GetI16(data + 2), level = GetI16(data + 4);
    int32_t counter = GetI32(data + 8);
    if (dealer < 0 || dealer > 7 || mode < 0 || mode > 2 || level < 1 || level > 4)
        return false;
    int limit = mode == 0 ? 0 : mode == 1 ? 25 : 50;
    // A game that has reached its limit is over and cannot be resumed, so with 25 hands the
    // counter may be 0 to 24.
    if (counter < 0 || (limit && counter >= limit))
        return false;
    bool occupied[kSeats];
    for (int s = 0; s < kSeats; ++s) {
        int32_t b = GetI32(data + 12 + 4 * s);
        if (b != -1 && (b < 0 || b > kMaxSavedBankroll))
            return false;
        occupied[s] = b != -1;
    }
    if (!occupied[kHumanSeat] || !occupied[dealer])
        return false;
    // Seating fills the computer seats in order: an occupied seat never
    // follows an empty one.
    bool gap = false;
    // Starts at 1 for the human, whose seat was checked above. Seats 0, 1 and 3 with seat 2 empty
    // are refused, and so is a human alone.
    int players = 1;
    for (int s : kSeatingOrder) {
        if (occupied[s] && gap)
            return false;
        gap = gap || !occupied[s];
        players += occupied[s] ? 1 : 0;
    }
    return players >= 2;
}

// Copies into the plain record only after every check has passed; seating the players from it is
// left to the caller.
bool PokerTable::ReadSaved(const uint8_t* data, int size, SavedPoker* out) {
    if (!out || !CheckSaved(data, size))
        return false;
    out->dealer = GetI16(data + 0);
    out->lengthMode = GetI16(data + 2);
    out->level = GetI16(data + 4);
    out->handCounter = GetI32(data + 8);
    for (int s = 0; s < kSeats; ++s)
        out->bankrolls[s] = GetI32(data + 12 + 4 * s);
    return true;
}

// Without a block the defaults are a full table of eight and, below, a game played to the end.
int PlayersOfBlock(const uint8_t* block) { return block ? ReadOption(block, poker_option::kPlayers) : kSeats; }

int LengthModeOfBlock(const uint8_t* block) { return block ? ReadOption(block, poker_option::kLengthMode) : 0; }

}  // namespace poker
