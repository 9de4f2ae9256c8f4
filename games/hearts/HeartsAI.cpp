#include "games/hearts/HeartsAI.h"

#include <cstring>

#include "platform/Debug.h"
#include "platform/Random.h"
#include "scene/SceneServices.h"

using namespace hearts;

namespace {
int Min(int a, int b) { return a < b ? a : b; }

// The pile grows only when a trick is collected, and most decisions see the
// pile the one before saw: its bits and counts are kept with the cards they
// were taken from.
struct PileTaken {
    int count = -1;
    uint8_t cards[kDeckSize] = {};
    uint64_t bits = 0;
    int bySuit[5] = {};
};
PileTaken g_pileTaken;
}  // namespace

struct HeartsAI::FollowAnalysis {
    int led = 0;           // L
    int n = 0;             // my cards of L
    int above = 0;         // of them above the trick high
    int below = 0;
    bool last = false;
    bool allVoid = false;
    bool pointsSafe = false;
    bool sureWin = false;
    int aboveMine = 0;
    int P = 0;             // points on the trick
    int T = 0;             // points taken
    int suspect = kNoSeat;
    bool suspectIsMe = false;
    bool suspectPlayed = false;
    bool defendNeeded = false;
    bool spadeDanger = false;
    int trickHigh = 0;
    int trickHighSeat = -1;
    int longest = 0;
};

HeartsAI::Known HeartsAI::known_;

HeartsAI::HeartsAI() = default;

int HeartsAI::RandomBelow(int n) {
    if (n <= 0)
        return 0;
    if (!random_)
        return scene::RandomBelow(n);
    return static_cast<int>(random_->Below(static_cast<uint32_t>(n)));
}

void HeartsAI::Evaluate(HeartsState& state, int seat, int skill) {
    state_ = &state;
    me_ = seat & 3;
    skill_ = skill;
    TakeCards();
}

void HeartsAI::TakeCards() {
    known_ = Known();
    if (!state_)
        return;
    auto take = [](const uint8_t* cards, int n, uint64_t* bits, int* bySuit) {
        for (int i = 0; i < n; ++i) {
            const uint8_t c = cards[i];
            if (c == kNoCard || CardSuit(c) < 1 || CardSuit(c) > 4)
                continue;
            *bits |= Bit(c);
            ++bySuit[CardSuit(c)];
        }
    };
    const HeartsSeat& me = Me();
    take(me.hand, me.count, &known_.hand, known_.handSuit);
    const int piled = state_->pileCount;
    if (piled >= 0 && piled <= kDeckSize) {
        PileTaken& kept = g_pileTaken;
        if (piled != kept.count || std::memcmp(kept.cards, state_->pile, static_cast<size_t>(piled)) != 0) {
            kept = PileTaken();
            kept.count = piled;
            std::memcpy(kept.cards, state_->pile, static_cast<size_t>(piled));
            take(state_->pile, piled, &kept.bits, kept.bySuit);
        }
        known_.pile = kept.bits;
        std::memcpy(known_.pileSuit, kept.bySuit, sizeof known_.pileSuit);
    } else {
        take(state_->pile, piled, &known_.pile, known_.pileSuit);
    }
    for (const HeartsSeat& s : state_->seats)
        take(&s.played, 1, &known_.trick, known_.trickSuit);
}

int HeartsAI::UnknownRanks(int suit, int low, int high) const {
    if (low < 2)
        low = 2;
    if (high > ACE)
        high = ACE;
    if (low > high)
        return 0;
    if (suit < 1 || suit > 4)
        return high - low + 1;
    const uint64_t ranks = ((uint64_t{1} << (high + 1)) - 1) & ~((uint64_t{1} << low) - 1);
    const uint64_t known = known_.hand | known_.pile | known_.trick;
    return __builtin_popcountll((ranks << ((suit - 1) * 16)) & ~known);
}

// ---- common measures -----------------------------------------------------------------

bool HeartsAI::OnTrick(uint8_t code) const { return code != kNoCard && (known_.trick & Bit(code)) != 0; }

int HeartsAI::TrickCountSuit(int suit) const { return suit >= 1 && suit <= 4 ? known_.trickSuit[suit] : 0; }

bool HeartsAI::Outstanding(uint8_t code) const {
    return ((known_.hand | known_.pile | known_.trick) & Bit(code)) == 0;
}

int HeartsAI::HigherOutstanding(int suit, int rank) const { return UnknownRanks(suit, rank + 1, ACE); }

int HeartsAI::LowerOutstanding(int suit, int rank) const { return UnknownRanks(suit, 2, rank - 1); }

bool HeartsAI::KnowsVoid(int seat, int suit) {
    if (skill_ == 0)
        return RandomBelow(2) != 0;
    if (seat < 0 || seat >= kSeats || suit < 1 || suit > 4 || !state_)
        return false;
    return state_->seats[seat].voids[suit] != 0;
}

bool HeartsAI::AllOthersVoid(int suit) const { return MyCount(suit) + PileCount(suit) == 13; }

bool HeartsAI::KnownVoid(int seat, int suit) { return KnowsVoid(seat, suit) || AllOthersVoid(suit); }

int HeartsAI::WaitingCount() const {
    if (!state_)
        return kSeats;
    int n = 0;
    for (const HeartsSeat& s : state_->seats)
        if (s.played == kNoCard)
            ++n;
    return n;
}

int HeartsAI::VoidCountAmongWaiting(int suit) {
    TakeCards();   // the state may have moved on since the last decision
    return WaitingVoids(suit);
}

int HeartsAI::WaitingVoids(int suit) {
    if (!state_)
        return 0;
    int n = 0;
    for (int i = 0; i < kSeats; ++i)
        if (state_->seats[i].played == kNoCard && KnownVoid(i, suit))
            ++n;
    return n;
}

int HeartsAI::PointsTaken() const { return PileCount(HEARTS) + (QueenGone() ? 13 : 0); }

int HeartsAI::TrickHigh() const {
    int led = state_->LedSuit();
    int high = 0;
    for (const HeartsSeat& s : state_->seats)
        if (s.played != kNoCard && CardSuit(s.played) == led && CardRank(s.played) > high)
            high = CardRank(s.played);
    return high;
}

int HeartsAI::TrickHighSeat() const { return state_->TrickWinner(); }

bool HeartsAI::SureWinner(int rank, int suit) const {
    return suit == state_->LedSuit() && rank >= TrickHigh() && HigherOutstanding(suit, rank) == 0;
}

int HeartsAI::AllPointsHolder() const {
    int taken = PointsTaken();
    for (int i = 0; i < kSeats; ++i)
        if (state_->seats[i].handPoints == taken)
            return i;
    return kNoSeat;
}

bool HeartsAI::HolderInPlay(int holder) const {
    if (holder < 0)
        return false;
    return state_->TrickPoints() == 0 || state_->seats[holder].played == kNoCard || holder == TrickHighSeat();
}

int HeartsAI::SafeOpponents() {
    int n = 0;
    for (int i = 0; i < kSeats; ++i) {
        if (i == me_ || state_->seats[i].played != kNoCard)
            continue;
        if (KnownVoid(i, HEARTS) && (HoldsQueen() || QueenGone() || KnownVoid(i, SPADES)))
            ++n;
    }
    return n;
}

bool HeartsAI::MayDumpPoints(int seat) {
    if (!KnownVoid(seat, HEARTS))
        return true;
    return !HoldsQueen() && !QueenGone() && !KnownVoid(seat, SPADES);
}

bool HeartsAI::NoDumpDanger(int suit) {
    for (int i = 0; i < kSeats; ++i) {
        if (i == me_ || state_->seats[i].played != kNoCard)
            continue;
        if (KnownVoid(i, suit) && MayDumpPoints(i))
            return false;
    }
    return true;
}

int HeartsAI::SuitValue(int suit) {
    int n = MyCount(suit);
    int rest = 13 - PileCount(suit) - TrickCountSuit(suit) - n;
    int w = WaitingCount();
    if (suit != HEARTS && n > 0 && rest / n >= w)
        return 9;
    if (n == 0)
        return 11;
    if (rest == 0)
        return 10;
    int k = Min(w - WaitingVoids(suit) - 1, rest);
    int per = k == 0 ? 3 : rest / k;
    int m = Min(per, n);
    int top = 0, missed = 0, seen = 0, run = 1;
    for (int r = ACE; r >= 2; --r) {
        uint8_t code = CardCode(r, suit);
        if (OnTrick(code))
            continue;
        if (Outstanding(code)) {
            ++missed;
            run = 0;
            continue;
        }
        top += run;
        if (++seen == m)
            break;
    }
    return top - missed;
}

void HeartsAI::ComputeSuitValues() {
    for (int suit = DIAMONDS; suit <= SPADES; ++suit)
        values_[suit] = SuitValue(suit);
}

void HeartsAI::ComputeSpadeMeasures() {
    const HeartsSeat& me = Me();
    queens_ = IHold(kQueenOfSpades) ? 1 : 0;
    kings_ = IHold(CardCode(KING, SPADES)) ? 1 : 0;
    aces_ = IHold(CardCode(ACE, SPADES)) ? 1 : 0;
    lowSpades_ = MyCount(SPADES) - queens_ - kings_ - aces_;
    if (queens_)
        highSpadeClass_ = 1 + kings_ + aces_;
    else
        highSpadeClass_ = kings_ || aces_ ? 1 : 0;
    auto average = [&me](int suit) {
        int n = 0, sum = 0;
        for (int i = 0; i < me.count; ++i)
            if (CardSuit(me.hand[i]) == suit) {
                ++n;
                sum += CardRank(me.hand[i]);
            }
        return n ? sum / n : 0;
    };
    averageClub_ = average(CLUBS);
    averageDiamond_ = average(DIAMONDS);
}

bool HeartsAI::SpadeDanger(bool followForm) {
    if (QueenGone() || !(queens_ || kings_ || aces_))
        return false;
    int n = 0;
    if (followForm) {
        n = 1;
        for (int i = 0; i < kSeats; ++i)
            if (i != me_ && state_->seats[i].played == kNoCard && !KnowsVoid(i, SPADES))
                ++n;
    } else {
        for (int i = 0; i < kSeats; ++i)
            if (!KnowsVoid(i, SPADES))
                ++n;
    }
    int h = OutstandingCount(SPADES);
    n = Min(n, h + 1);
    if (n <= 0)
        return false;
    return h / n >= lowSpades_ + (queens_ ? kings_ + aces_ : 0);
}

bool HeartsAI::CanShootMoon(int seat) {
    TakeCards();
    const HeartsSeat& s = state_->seats[seat & 3];
    if (s.handPoints < PointsTaken())
        return false;
    if (s.handPoints > 19)
        return true;
    int low = s.LowestRankOf(HEARTS);
    bool good;
    int higher = HigherOutstanding(HEARTS, low);
    if (higher == 0) {
        good = true;
    } else {
        int run = 0;
        for (int r = ACE; r >= 2; --r) {
            uint8_t code = CardCode(r, HEARTS);
            if (!s.Holds(code) && !InPile(code))
                break;
            ++run;
        }
        good = higher / 2 < run;
    }
    int v = values_[HEARTS];
    if (v < 0 || !good)
        return false;
    if (v > 8)
        v = 0;
    int floor = -2 * v - 2;
    return values_[CLUBS] >= floor && values_[DIAMONDS] >= floor && values_[SPADES] >= floor;
}

// ---- moon tracking -------------------------------------------------------------------

void HeartsAI::UpdateMoonSuspect(HeartsState& state, int observer, int subject) {
    observer &= 3;
    subject &= 3;
    Evaluate(state, subject, skills_[observer]);
    if (skill_ == 0)
        return;
    ComputeSuitValues();
    HeartsSeat& o = state.seats[observer];
    const char* observerName = PositionName(o.position);
    const char* subjectName = PositionName(state.seats[subject].position);
    if (observer == subject) {
        if (CanShootMoon(subject) && skill_ == 2) {
            o.moonSuspect = static_cast<int16_t>(observer);
            DebugPrintf("HEARTS: %s is going to try to shoot the moon\n", observerName);
        } else if (o.moonSuspect == observer) {
            o.moonSuspect = kNoSeat;
            DebugPrintf("HEARTS: %s is NO LONGER going to try to shoot the moon\n", observerName);
        }
        return;
    }
    if (o.moonSuspect == observer)
        return;
    const HeartsSeat& s = state.seats[subject];
    if (s.handPoints == PointsTaken()) {
        int played = PileCount(HEARTS) + (QueenGone() ? 1 : 0);
        if (played > 5)
            o.moonSuspect = static_cast<int16_t>(subject);
        if (state.CardsOnTrick() == 1 && s.played != kNoCard) {
            uint8_t led = s.played;
            int suit = CardSuit(led);
            if (suit == HEARTS) {
                int below = 0;
                for (int r = 2; r < CardRank(led); ++r) {
                    uint8_t code = CardCode(r, HEARTS);
                    if (!InPile(code) && !OnTrick(code))
                        ++below;
                }
                if (below > 5)
                    o.moonSuspect = static_cast<int16_t>(subject);
            }
            if (suit == SPADES && CardRank(led) >= QUEEN && !QueenGone())
                o.moonSuspect = static_cast<int16_t>(subject);
            bool othersVoid = true;
            for (int i = 0; i < kSeats; ++i)
                if (i != subject && !KnowsVoid(i, suit))
                    othersVoid = false;
            if (othersVoid || OutstandingCount(suit) == 0)
                o.moonSuspect = static_cast<int16_t>(subject);
        }
        if (o.moonSuspect != kNoSeat)
            DebugPrintf("HEARTS: %s thinks %s will try to shoot the moon\n", observerName,
                        PositionName(state.seats[o.moonSuspect].position));
    } else if (o.moonSuspect == subject) {
        DebugPrintf("HEARTS: %s NO LONGER thinks %s will try to shoot the moon\n", observerName, subjectName);
        o.moonSuspect = kNoSeat;
    }
}

// ---- cards of the hand ---------------------------------------------------------------

uint8_t HeartsAI::NthHighest(int suit, int n) const {
    const HeartsSeat& me = Me();
    for (int i = me.count - 1; i >= 0; --i)
        if (CardSuit(me.hand[i]) == suit && --n <= 0)
            return me.hand[i];
    return kNoCard;
}

uint8_t HeartsAI::NthLowest(int suit, int n) const {
    const HeartsSeat& me = Me();
    for (int i = 0; i < me.count; ++i)
        if (CardSuit(me.hand[i]) == suit && --n <= 0)
            return me.hand[i];
    return kNoCard;
}

uint8_t HeartsAI::LowestCard() const {
    const HeartsSeat& me = Me();
    uint8_t best = kNoCard;
    for (int i = 0; i < me.count; ++i)
        if (best == kNoCard || CardRank(me.hand[i]) < CardRank(best))
            best = me.hand[i];
    return best;
}

uint8_t HeartsAI::LowestNotOfSuit(int suit) const {
    const HeartsSeat& me = Me();
    uint8_t best = kNoCard;
    for (int i = 0; i < me.count; ++i)
        if (CardSuit(me.hand[i]) != suit && (best == kNoCard || CardRank(me.hand[i]) < CardRank(best)))
            best = me.hand[i];
    return best;
}

// ---- the play ------------------------------------------------------------------------

uint8_t HeartsAI::ChoosePlay(HeartsState& state, int seat) {
    seat &= 3;
    for (int s = 0; s < kSeats; ++s)
        UpdateMoonSuspect(state, seat, s);
    Evaluate(state, seat, skills_[seat]);
    ComputeSuitValues();
    const HeartsSeat& me = Me();
    if (me.count == 0)
        return kNoCard;
    if (me.count == 1)
        return me.hand[0];
    ComputeSpadeMeasures();
    if (state.CardsOnTrick() > 0)
        return ChooseFollow();
    if (me.count == 13 && state.options.twoLeads)
        return IHold(kTwoOfClubs) ? kTwoOfClubs : kNoCard;
    return ChooseLead();
}

// ---- following -----------------------------------------------------------------------

uint8_t HeartsAI::FollowCard(int suit, int mode) {
    const HeartsSeat& me = Me();
    int high = TrickHigh();
    switch (mode) {
    case FOLLOW_HIGHEST_HEART:
        return NthHighest(HEARTS, 1);
    case FOLLOW_HIGH_BELOW_QUEEN:
        if (suit == SPADES) {
            for (int i = me.count - 1; i >= 0; --i)
                if (CardSuit(me.hand[i]) == SPADES && CardRank(me.hand[i]) < QUEEN)
                    return me.hand[i];
            return kNoCard;
        }
        return NthHighest(suit, 1);
    case FOLLOW_LOWEST_SAFE:
    case FOLLOW_LOWEST_ANY: {
        static const int kSafeOrder[3] = {DIAMONDS, CLUBS, SPADES};
        static const int kAnyOrder[4] = {DIAMONDS, CLUBS, HEARTS, SPADES};
        const int* order = mode == FOLLOW_LOWEST_SAFE ? kSafeOrder : kAnyOrder;
        int n = mode == FOLLOW_LOWEST_SAFE ? 3 : 4;
        for (int rank = 2; rank <= ACE; ++rank)
            for (int k = 0; k < n; ++k) {
                uint8_t code = CardCode(rank, order[k]);
                if (IHold(code) && !(mode == FOLLOW_LOWEST_SAFE && code == kQueenOfSpades))
                    return code;
            }
        return kNoCard;
    }
    case FOLLOW_QUEEN_OR_HEART:
        return HoldsQueen() ? kQueenOfSpades : NthHighest(HEARTS, 1);
    case FOLLOW_QUEEN:
        return HoldsQueen() ? kQueenOfSpades : kNoCard;
    case FOLLOW_HIGHEST:
        return NthHighest(suit, 1);
    case FOLLOW_SECOND_HIGHEST:
        return MyCount(suit) == 1 ? NthHighest(suit, 1) : NthHighest(suit, 2);
    case FOLLOW_LOWEST:
        return NthLowest(suit, 1);
    case FOLLOW_SECOND_LOWEST:
        return MyCount(suit) == 1 ? NthLowest(suit, 1) : NthLowest(suit, 2);
    case FOLLOW_QUEEN_OR_SPADE:
        return HoldsQueen() ? kQueenOfSpades : NthHighest(SPADES, 1);
    case FOLLOW_LOWEST_ABOVE:
        for (int i = 0; i < me.count; ++i)
            if (CardSuit(me.hand[i]) == suit && CardRank(me.hand[i]) > high)
                return me.hand[i];
        return kNoCard;
    case FOLLOW_HIGHEST_BELOW:
        for (int i = me.count - 1; i >= 0; --i)
            if (CardSuit(me.hand[i]) == suit && CardRank(me.hand[i]) < high)
                return me.hand[i];
        return kNoCard;
    case FOLLOW_LOWEST_SURE:
        for (int i = 0; i < me.count; ++i)
            if (CardSuit(me.hand[i]) == suit && SureWinner(CardRank(me.hand[i]), suit))
                return me.hand[i];
        return kNoCard;
    default:
        return kNoCard;
    }
}

uint8_t HeartsAI::PickFollow(int suit, int first, int second) {
    uint8_t card = FollowCard(suit, first);
    if (card == kNoCard || (second != kNone && card == kQueenOfSpades))
        card = second == kNone ? card : FollowCard(suit, second);
    return card;
}

int HeartsAI::DumpScore(int suit) {
    const HeartsSeat& me = Me();
    int x = WaitingCount() - 1 - SafeOpponents();
    int score = 0;
    int k = 0;
    for (int i = 0; i < me.count; ++i) {
        if (CardSuit(me.hand[i]) != suit)
            continue;
        ++k;
        int y = LowerOutstanding(suit, CardRank(me.hand[i]));
        if (k == 1) {
            if (x <= y)
                score = y - x + 1;
        } else if (k <= 4) {
            if (y - 1 - k * x >= 0)
                score += y - k * x;
        }
    }
    return score == 1 ? 0 : score;
}

int HeartsAI::KeepScore(int suit, bool spadeDanger, int heartsDump) {
    int mine = MyCount(suit);
    if (mine == 0 || (suit == SPADES && spadeDanger) || (suit == HEARTS && heartsDump != 0))
        return 0;
    int safe = SafeOpponents();
    int voidWaiting = 0;
    for (int i = 0; i < kSeats; ++i)
        if (i != me_ && state_->seats[i].played == kNoCard && KnownVoid(i, suit))
            ++voidWaiting;
    if (voidWaiting > safe)
        return 0;
    int x = WaitingCount() - safe;
    int h = OutstandingCount(suit);
    int onTrick = suit == state_->LedSuit() ? TrickCountSuit(suit) : 0;
    if (x > 1 && mine <= (h + onTrick) / x)
        return h + onTrick - mine * x;
    return 0;
}

uint8_t HeartsAI::ChooseFollow() {
    const HeartsSeat& me = Me();
    FollowAnalysis f;
    heartsMayLead_ = HeartsMayBeLead();
    f.led = state_->LedSuit();
    f.n = MyCount(f.led);
    f.trickHigh = TrickHigh();
    f.trickHighSeat = TrickHighSeat();
    f.above = me.CountInRange(f.led, f.trickHigh + 1, ACE);
    f.below = f.n - f.above;
    f.last = WaitingCount() == 1;
    f.allVoid = true;
    if (OutstandingCount(f.led) > 0)
        for (int i = 0; i < kSeats; ++i)
            if (i != me_ && state_->seats[i].played == kNoCard && !KnownVoid(i, f.led))
                f.allVoid = false;
    int need = skill_ == 2 ? 6 : WaitingCount() - SafeOpponents();
    f.pointsSafe = f.last || (NoDumpDanger(f.led) && OutstandingCount(f.led) >= need);
    int myLowest = me.LowestRankOf(f.led);
    if (f.n > 0 && myLowest > f.trickHigh) {
        bool othersVoid = true;
        for (int i = 0; i < kSeats; ++i)
            if (i != me_ && state_->seats[i].played == kNoCard && !KnownVoid(i, f.led))
                othersVoid = false;
        f.sureWin = HigherOutstanding(f.led, myLowest) == 0 || othersVoid;
    }
    f.aboveMine = HigherOutstanding(f.led, me.HighestRankOf(f.led));
    f.P = state_->TrickPoints();
    f.T = PointsTaken();
    f.suspect = me.moonSuspect;
    f.suspectIsMe = f.suspect == me_;
    bool other = f.suspect != kNoSeat && !f.suspectIsMe;
    f.suspectPlayed = other && state_->seats[f.suspect].played != kNoCard;
    f.defendNeeded = (other && !KnownVoid(f.suspect, f.led)) ||
                     HigherOutstanding(f.led, f.trickHigh) > f.above;
    f.spadeDanger = SpadeDanger(true);
    int most = -1;
    for (int suit = DIAMONDS; suit <= SPADES; ++suit)
        if (MyCount(suit) > most) {
            most = MyCount(suit);
            f.longest = suit;
        }

    if (f.n == 0)
        return ChooseDiscard(f);
    int L = f.led;
    bool spades = L == SPADES;
    bool queenHere = spades && HoldsQueen();
    if (f.n == 1)
        return NthLowest(L, 1);
    if (spades && state_->trickNumber < 11 && f.trickHigh >= KING && HoldsQueen())
        return kQueenOfSpades;

    if (f.n == f.below) {
        if (f.suspectIsMe) {
            if (f.P < 1)
                return PickFollow(L, FOLLOW_LOWEST, FOLLOW_SECOND_LOWEST);
            return queenHere ? kQueenOfSpades : PickFollow(L, FOLLOW_HIGHEST);
        }
        if (f.suspect == kNoSeat)
            return queenHere ? kQueenOfSpades : PickFollow(L, FOLLOW_HIGHEST);
        if (f.P < 1) {
            if (f.trickHighSeat != f.suspect) {
                if (queenHere)
                    return kQueenOfSpades;
                return L != HEARTS ? PickFollow(L, FOLLOW_SECOND_HIGHEST, FOLLOW_HIGHEST)
                                   : PickFollow(L, FOLLOW_HIGHEST);
            }
            if (queenHere && f.spadeDanger)
                return kQueenOfSpades;
            return PickFollow(L, FOLLOW_SECOND_HIGHEST, FOLLOW_HIGHEST);
        }
        if (f.trickHighSeat == f.suspect)
            return PickFollow(L, FOLLOW_SECOND_HIGHEST, FOLLOW_LOWEST);
        return queenHere ? kQueenOfSpades : PickFollow(L, FOLLOW_HIGHEST);
    }

    if (f.n != f.above) {
        if (f.suspectIsMe) {
            if (f.P < 1)
                return f.pointsSafe ? PickFollow(L, FOLLOW_LOWEST, FOLLOW_SECOND_LOWEST)
                                    : PickFollow(L, FOLLOW_LOWEST_ABOVE, FOLLOW_HIGHEST);
            return !f.last && !f.allVoid ? PickFollow(L, FOLLOW_LOWEST_SURE, FOLLOW_HIGHEST)
                                         : PickFollow(L, FOLLOW_LOWEST_ABOVE);
        }
        if (f.suspect == kNoSeat) {
            if (f.P >= 1) {
                bool kingOrAce = IHold(CardCode(KING, SPADES)) || IHold(CardCode(ACE, SPADES));
                if (spades && f.last && kingOrAce && !HoldsQueen() && me.CountInRange(SPADES, 2, 11) < 2 &&
                    f.P < 13 && !QueenGone())
                    return PickFollow(L, FOLLOW_HIGHEST, FOLLOW_SECOND_HIGHEST);
                return PickFollow(L, FOLLOW_HIGHEST_BELOW);
            }
            if (!f.pointsSafe)
                return PickFollow(L, FOLLOW_HIGHEST_BELOW);
            if (!f.last && !f.allVoid) {
                if (!spades)
                    return PickFollow(L, FOLLOW_HIGHEST, FOLLOW_SECOND_HIGHEST);
                if (f.trickHigh < KING)
                    return PickFollow(L, FOLLOW_HIGH_BELOW_QUEEN, FOLLOW_HIGHEST);
                return HoldsQueen() ? PickFollow(L, FOLLOW_QUEEN) : PickFollow(L, FOLLOW_HIGHEST_BELOW);
            }
            if (spades && f.trickHigh > QUEEN && HoldsQueen())
                return kQueenOfSpades;
            return PickFollow(L, FOLLOW_HIGHEST, FOLLOW_SECOND_HIGHEST);
        }
        if (f.suspectPlayed) {
            if (f.P < 1)
                return f.trickHighSeat != f.suspect ? PickFollow(L, FOLLOW_HIGHEST_BELOW, FOLLOW_LOWEST_ABOVE)
                                                    : PickFollow(L, FOLLOW_LOWEST_ABOVE, FOLLOW_HIGHEST_BELOW);
            if (f.P <= 12)
                return f.trickHighSeat == f.suspect ? PickFollow(L, FOLLOW_LOWEST_ABOVE)
                                                    : PickFollow(L, FOLLOW_HIGHEST_BELOW);
            return f.T == 26 ? PickFollow(L, FOLLOW_LOWEST_ABOVE) : PickFollow(L, FOLLOW_HIGHEST_BELOW);
        }
        if (f.P < 1)
            return PickFollow(L, FOLLOW_HIGHEST_BELOW, FOLLOW_LOWEST);
        if (f.T > 23)
            return PickFollow(L, FOLLOW_HIGHEST);
        if (f.P > 12)
            return f.T < 25 ? PickFollow(L, FOLLOW_HIGHEST_BELOW) : PickFollow(L, FOLLOW_HIGHEST);
        if (f.aboveMine == 0)
            return PickFollow(L, FOLLOW_SECOND_HIGHEST, FOLLOW_HIGHEST);
        return PickFollow(L, FOLLOW_LOWEST_SURE, FOLLOW_HIGHEST);
    }

    // Every card of the led suit beats the trick.
    bool open = !f.last && !f.allVoid;
    if (f.suspectIsMe) {
        if (!open)
            return PickFollow(L, FOLLOW_LOWEST, FOLLOW_SECOND_LOWEST);
        if (!f.pointsSafe)
            return PickFollow(L, FOLLOW_LOWEST_SURE, FOLLOW_HIGHEST);
        if (f.P < 1)
            return PickFollow(L, FOLLOW_LOWEST, FOLLOW_SECOND_LOWEST);
        return PickFollow(L, FOLLOW_LOWEST_SURE, FOLLOW_HIGHEST);
    }
    if (f.suspect == kNoSeat) {
        if (f.P >= 1)
            return open && !f.sureWin ? PickFollow(L, FOLLOW_LOWEST, FOLLOW_SECOND_LOWEST)
                                      : PickFollow(L, FOLLOW_HIGHEST, FOLLOW_SECOND_HIGHEST);
        if (open) {
            if (!f.pointsSafe)
                return PickFollow(L, FOLLOW_LOWEST, FOLLOW_SECOND_LOWEST);
            if (!spades)
                return PickFollow(L, FOLLOW_HIGHEST, FOLLOW_SECOND_HIGHEST);
            return PickFollow(L, FOLLOW_HIGH_BELOW_QUEEN, FOLLOW_HIGHEST);
        }
        return PickFollow(L, FOLLOW_HIGHEST, FOLLOW_SECOND_HIGHEST);
    }
    if (f.suspectPlayed) {
        if (f.P >= 1)
            return open ? PickFollow(L, FOLLOW_LOWEST, FOLLOW_SECOND_LOWEST)
                        : PickFollow(L, FOLLOW_HIGHEST, FOLLOW_SECOND_HIGHEST);
        if (!f.pointsSafe)
            return PickFollow(L, FOLLOW_LOWEST, FOLLOW_SECOND_LOWEST);
        if (!spades)
            return PickFollow(L, FOLLOW_HIGHEST);
        return PickFollow(L, FOLLOW_LOWEST, FOLLOW_SECOND_LOWEST);
    }
    if (f.P >= 1) {
        if (f.aboveMine == 0)
            return PickFollow(L, FOLLOW_SECOND_HIGHEST, FOLLOW_HIGHEST);
        if (f.P < 13)
            return PickFollow(L, FOLLOW_LOWEST, FOLLOW_SECOND_LOWEST);
        if (state_->seats[f.suspect].handPoints < 10)
            return PickFollow(L, FOLLOW_LOWEST);
        return PickFollow(L, FOLLOW_HIGHEST);
    }
    if (f.aboveMine == 0)
        return PickFollow(L, FOLLOW_SECOND_HIGHEST, FOLLOW_HIGHEST);
    if (spades) {
        if (QueenGone())
            return PickFollow(L, FOLLOW_HIGHEST);
        if (!HoldsQueen())
            return PickFollow(L, FOLLOW_HIGH_BELOW_QUEEN, FOLLOW_LOWEST);
        return PickFollow(L, FOLLOW_LOWEST_SURE, FOLLOW_HIGHEST);
    }
    if (f.pointsSafe)
        return PickFollow(L, FOLLOW_SECOND_HIGHEST);
    if (!QueenGone() && !HoldsQueen())
        return PickFollow(L, FOLLOW_LOWEST);
    return PickFollow(L, FOLLOW_HIGHEST);
}

uint8_t HeartsAI::ChooseDiscard(const FollowAnalysis& f) {
    const HeartsSeat& me = Me();
    int hearts = MyCount(HEARTS);
    int holder = AllPointsHolder();
    bool holderInPlay = HolderInPlay(holder) && holder != me_;
    int heartsDump = DumpScore(HEARTS);

    // The suit to dump: the best dump score, spades first, later suits
    // winning ties.
    int discardSuit = 0, dumpBest = 0;
    if (MyCount(SPADES) > 0) {
        discardSuit = SPADES;
        dumpBest = DumpScore(SPADES);
    }
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        if (MyCount(suit) == 0)
            continue;
        int score = DumpScore(suit);
        if (discardSuit == 0 || score >= dumpBest) {
            discardSuit = suit;
            dumpBest = score;
        }
    }

    if (f.suspectIsMe && f.P == 0 && FollowCard(0, FOLLOW_LOWEST_SAFE) != kNoCard) {
        int shooterSuit = 0;
        static const int kOrder[3] = {SPADES, CLUBS, DIAMONDS};
        for (int suit : kOrder)
            if (MyCount(suit) > 0 && (shooterSuit == 0 || values_[suit] < values_[shooterSuit]))
                shooterSuit = suit;
        if (shooterSuit == 0)
            shooterSuit = HEARTS;
        return PickFollow(shooterSuit, FOLLOW_LOWEST);
    }

    if (f.suspect == kNoSeat) {
        if (state_->trickNumber == 1 && !state_->options.heartsFirst) {
            int longest = 0, most = 0;
            static const int kOrder[3] = {DIAMONDS, CLUBS, SPADES};
            for (int suit : kOrder)
                if (MyCount(suit) > most) {
                    most = MyCount(suit);
                    longest = suit;
                }
            if (longest)
                return PickFollow(longest, FOLLOW_HIGHEST, FOLLOW_SECOND_HIGHEST);
            return PickFollow(HEARTS, FOLLOW_HIGHEST_HEART);
        }
        if (HoldsQueen())
            return kQueenOfSpades;
        if (f.spadeDanger)
            return PickFollow(SPADES, FOLLOW_QUEEN_OR_SPADE);
        if (heartsDump != 0) {
            if (holderInPlay && hearts > 2)
                return PickFollow(HEARTS, FOLLOW_SECOND_HIGHEST);
            return PickFollow(HEARTS, FOLLOW_HIGHEST_HEART);
        }
        // The pick: hearts, then spades by keep score.
        int pick = 0, taken = 0;
        bool ended = false;
        int ks = KeepScore(HEARTS, f.spadeDanger, heartsDump);
        if (ks != 0 && ks > taken) {
            bool blocked = (state_->options.heartsFirst || state_->trickNumber > 1) && holderInPlay &&
                           HigherOutstanding(HEARTS, me.HighestRankOf(HEARTS)) < 5;
            if (blocked) {
                ended = true;
            } else {
                pick = HEARTS;
                taken = ks;
            }
        }
        if (!ended) {
            ks = KeepScore(SPADES, f.spadeDanger, heartsDump);
            if (ks != 0 && ks > taken) {
                pick = SPADES;
                taken = ks;
            }
        }
        if (pick == 0)
            pick = discardSuit;
        if (pick == HEARTS && holderInPlay)
            return HigherOutstanding(HEARTS, me.HighestRankOf(HEARTS)) > 4
                       ? PickFollow(HEARTS, FOLLOW_HIGHEST_HEART)
                       : PickFollow(HEARTS, FOLLOW_SECOND_HIGHEST);
        if (holder != kNoSeat && holder != f.trickHighSeat && hearts > 0)
            return PickFollow(HEARTS, FOLLOW_HIGHEST_HEART);
        return PickFollow(pick, FOLLOW_HIGHEST);
    }

    bool suspectWaiting = f.suspectIsMe || state_->seats[f.suspect].played == kNoCard;
    if (suspectWaiting) {
        if (!f.defendNeeded) {
            if (HoldsQueen())
                return kQueenOfSpades;
            if (hearts > 0)
                return PickFollow(HEARTS, FOLLOW_HIGHEST_HEART);
        }
        return PickFollow(f.longest, FOLLOW_SECOND_HIGHEST);
    }
    if (f.suspect == f.trickHighSeat) {
        if (!QueenGone() && f.longest == SPADES && MyCount(SPADES) == 1 &&
            state_->seats[f.suspect].handPoints == 13)
            return PickFollow(0, FOLLOW_LOWEST_ANY);
        return PickFollow(f.longest, FOLLOW_SECOND_HIGHEST, FOLLOW_HIGHEST);
    }
    if (f.spadeDanger)
        return PickFollow(SPADES, FOLLOW_QUEEN_OR_SPADE);
    if (hearts > 0)
        return PickFollow(HEARTS, FOLLOW_HIGHEST_HEART);
    if (HoldsQueen())
        return kQueenOfSpades;
    return PickFollow(discardSuit, FOLLOW_HIGHEST);
}
