// The Hearts computer player's lead: which suit and card it opens a trick with.
#include "games/hearts/HeartsAI.h"

#include <cstring>

#include "platform/Debug.h"
#include "platform/Random.h"
#include "scene/SceneServices.h"

using namespace hearts;

namespace {
int Min(int a, int b) { return a < b ? a : b; }
}  // namespace

// ---- leading -------------------------------------------------------------------------

bool HeartsAI::HeartsMayBeLead() const {
    // Hearts may be led once they are broken or when nothing else is left. With queenBreaks the
    // queen of spades counts as no alternative: four hearts and the queen in a hand of five pass
    // the last test.
    const HeartsSeat& me = Me();
    if (state_->HeartsBroken())
        return true;
    int hearts = MyCount(HEARTS);
    if (hearts == me.count)
        return true;
    return state_->options.queenBreaks && HoldsQueen() && hearts + 1 == me.count;
}

uint8_t HeartsAI::LeadCard(int suit, int mode) {
    switch (mode) {
    case LEAD_HIGHEST:
        return NthHighest(suit, 1);
    case LEAD_SECOND_HIGHEST:
        return MyCount(suit) == 1 ? NthHighest(suit, 1) : NthHighest(suit, 2);
    case LEAD_LOWEST:
        return NthLowest(suit, 1);
    case LEAD_SECOND_LOWEST:
        return MyCount(suit) == 1 ? NthLowest(suit, 1) : NthLowest(suit, 2);
    case LEAD_SAFE:
        return SafeLead();
    default:
        return kNoCard;
    }
}

// The second mode is tried when the first yields no card, or yields the queen with avoidQueen set.
// Its result is returned unchecked, so avoidQueen is a preference and the queen can still come
// back.
uint8_t HeartsAI::PickLead(int suit, int first, int second, bool avoidQueen) {
    uint8_t card = LeadCard(suit, first);
    if (card == kNoCard || (avoidQueen && card == kQueenOfSpades))
        card = second == kNone ? kNoCard : LeadCard(suit, second);
    return card;
}

// Looks for a lead that another hand can still beat, starting from the lowest card. It relies on
// heartsMayLead_, so AnalyseLead must have run for this decision.
uint8_t HeartsAI::SafeLead() {
    const HeartsSeat& me = Me();
    bool mayLead = heartsMayLead_;
    uint8_t candidate = mayLead ? LowestCard() : LowestNotOfSuit(HEARTS);
    int position = 0;
    // A card with nothing higher outstanding would win the trick, so the search moves on through
    // the hand, passing over hearts while they may not be led.
    while (candidate != kNoCard && HigherOutstanding(CardSuit(candidate), CardRank(candidate)) == 0) {
        candidate = kNoCard;
        while (++position < me.count) {
            if (!mayLead && IsHeart(me.hand[position]))
                continue;
            candidate = me.hand[position];
            break;
        }
    }
    if (candidate == kNoCard)
        candidate = LowestCard();
    // With neither king nor ace outstanding, a led queen would come back to this seat with her
    // points. Another suit is taken if there is one.
    if (candidate == kQueenOfSpades && HigherOutstanding(SPADES, QUEEN) == 0) {
        uint8_t other = LowestNotOfSuit(SPADES);
        candidate = other != kNoCard ? other : LowestCard();
    }
    // The fallback to the lowest card ignores the rule on hearts, so it is applied again here. A
    // heart stays only when the hand has nothing else.
    if (IsHeart(candidate) && !mayLead) {
        uint8_t other = LowestNotOfSuit(HEARTS);
        if (other != kNoCard)
            candidate = other;
    }
    // Only the suit of the candidate counts in the end: its lowest card is led, which can be
    // beaten wherever the candidate could.
    return candidate == kNoCard ? kNoCard : NthLowest(CardSuit(candidate), 1);
}

bool HeartsAI::CanLeadSafely(int suit, bool bestVariant) {
    // Suit 0 stands for "no suit" in the lead measures, so callers may hand over secondValid_ and
    // the like untested.
    if (suit < 1 || suit > 4 || MyCount(suit) == 0)
        return false;
    if (suit == HEARTS && !heartsMayLead_)
        return false;
    int extra = bestVariant && !QueenGone() ? 3 : 1;
    // Enough cards of the suit must be out for the others to follow. With three waiting, no safe
    // opponents and an empty trick, 4 are needed, or 6 for the best variant while the queen is not
    // in the pile.
    int need = WaitingCount() - SafeOpponents() - state_->CardsOnTrick() + extra;
    if (OutstandingCount(suit) < need)
        return false;
    return NoDumpDanger(suit);
}

// Fills the measures that the other lead methods read, so it has to run before them. It takes
// values_ as already computed for this hand.
void HeartsAI::AnalyseLead() {
    const HeartsSeat& me = Me();
    heartsMayLead_ = HeartsMayBeLead();
    spadeDanger_ = SpadeDanger(false);
    longestSuit_ = 0;
    int most = -1;
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        if (suit == HEARTS && !heartsMayLead_)
            continue;
        if (MyCount(suit) > most) {
            most = MyCount(suit);
            longestSuit_ = suit;
        }
    }
    // The suits by value, the void ones (and hearts that may not be led)
    // first and then replaced by the next suit that counts.
    int value[4];
    bool excluded[4];
    for (int i = 0; i < 4; ++i) {
        suitOrder_[i] = i + 1;
        bool out = MyCount(i + 1) == 0 || (i + 1 == HEARTS && !heartsMayLead_);
        value[i] = out ? -99 : values_[i + 1];
    }
    // Sorts by rising value, so the suit of least value comes first. The -99 entries lead the
    // order as long as real values stay above that.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (value[j] < value[i]) {
                int v = value[i], s = suitOrder_[i];
                value[i] = value[j];
                suitOrder_[i] = suitOrder_[j];
                value[j] = v;
                suitOrder_[j] = s;
            }
    // The flags go by position in the sorted order, not by suit, so they can only be set after the
    // sort.
    for (int i = 0; i < 4; ++i) {
        int suit = suitOrder_[i];
        excluded[i] = MyCount(suit) == 0 || (suit == HEARTS && !heartsMayLead_);
    }
    bestValid_ = 0;
    secondValid_ = 0;
    for (int i = 0; i < 4; ++i)
        if (!excluded[i]) {
            bestValid_ = suitOrder_[i];
            secondValid_ = i + 1 < 4 ? suitOrder_[i + 1] : 0;
            break;
        }
    // Leaves duplicates on purpose: two excluded entries before clubs and spades become clubs,
    // clubs, clubs, spades. ShooterLead can then walk all four entries without meeting an excluded
    // suit, unless no suit may be led.
    for (int i = 0; i < 4; ++i) {
        if (!excluded[i])
            continue;
        for (int j = i + 1; j < 4; ++j)
            if (!excluded[j]) {
                suitOrder_[i] = suitOrder_[j];
                break;
            }
    }
    suspectedByOthers_ = false;
    for (int i = 0; i < kSeats; ++i)
        if (i != me_ && state_->seats[i].moonSuspect == me_)
            suspectedByOthers_ = true;
    highestSpade_ = me.HighestRankOf(SPADES);
    // A led king or ace could catch the queen, and the queen herself could win, so spades are open
    // only once she is gone or when the highest one held is below her.
    bool spadesMayLead = QueenGone() || highestSpade_ < QUEEN;
    bool otherLead = MyCount(CLUBS) > 0 || MyCount(DIAMONDS) > 0 ||
                     (MyCount(SPADES) > 0 && spadesMayLead);
    // Hearts are forced here when they are all that is left to lead, but they can also come out of
    // the other branch as the longest suit.
    if (heartsMayLead_ && MyCount(HEARTS) > 0 && !otherLead)
        bestLeadSuit_ = HEARTS;
    else
        bestLeadSuit_ = longestSuit_;
    masterSuit_ = 0;
    if (spadesMayLead && HigherOutstanding(SPADES, highestSpade_) == 0)
        masterSuit_ = SPADES;
    else if (HigherOutstanding(CLUBS, me.HighestRankOf(CLUBS)) == 0)
        masterSuit_ = CLUBS;
    else if (HigherOutstanding(DIAMONDS, me.HighestRankOf(DIAMONDS)) == 0)
        masterSuit_ = DIAMONDS;
    exitSuit_ = 0;
    int bestScore = 0;
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        int n = MyCount(suit);
        if (n == 0)
            continue;
        if (suit == HEARTS && !(me.HighestRankOf(HEARTS) < 7 && heartsMayLead_))
            continue;
        if (suit == SPADES && !spadesMayLead)
            continue;
        int h = OutstandingCount(suit);
        int w = WaitingCount();
        for (int i = 0; i < kSeats; ++i) {
            if (i == me_ || state_->seats[i].played != kNoCard)
                continue;
            // An opponent without this suit, without hearts and unable to hold the queen can
            // neither follow nor add points, so it is not counted among those drawing cards.
            if (KnownVoid(i, suit) && KnownVoid(i, HEARTS) && (HoldsQueen() || QueenGone() || KnownVoid(i, SPADES)))
                --w;
        }
        // Weighs the cards still out against those that leading all n cards would draw. With 9 out
        // and 3 waiting, a single card scores 9 - 3 = 6, two score 3 and three score 0, which is
        // not enough to be chosen.
        int score = h - n * Min(h, w);
        if (score > bestScore) {
            bestScore = score;
            exitSuit_ = suit;
        }
    }
}

// Decides by the seat's own moon suspect: itself leads to ShooterLead, another seat to leads that
// try the master suit first, and nobody to the ordinary order of exit suit, then best lead suit.
uint8_t HeartsAI::ChooseLead() {
    AnalyseLead();
    const HeartsSeat& me = Me();
    int suspect = me.moonSuspect;
    if (suspect == me_)
        return ShooterLead();
    if (suspect != kNoSeat) {
        if (masterSuit_)
            return QueenGone() ? PickLead(masterSuit_, LEAD_HIGHEST, kNone, false)
                               : PickLead(masterSuit_, LEAD_SECOND_HIGHEST, LEAD_HIGHEST, false);
        if (exitSuit_)
            return CanLeadSafely(exitSuit_, false) ? PickLead(exitSuit_, LEAD_HIGHEST, kNone, false)
                                                   : PickLead(exitSuit_, LEAD_LOWEST, kNone, false);
        if (bestLeadSuit_ == HEARTS)
            return MyCount(HEARTS) == me.count ? NthLowest(HEARTS, 1) : SafeLead();
        if (bestLeadSuit_ == SPADES && highestSpade_ == QUEEN)
            return NthLowest(SPADES, 1);
        return CanLeadSafely(bestLeadSuit_, false) ? PickLead(bestLeadSuit_, LEAD_HIGHEST, kNone, false) : SafeLead();
    }
    if (exitSuit_) {
        int suit = exitSuit_;
        if (CanLeadSafely(suit, false))
            return suit == HEARTS ? NthLowest(suit, 1) : NthHighest(suit, 1);
        int lowest = me.LowestRankOf(suit);
        bool queenOut = !QueenGone() && !HoldsQueen();
        // If the queen is in another hand and a lower card of the suit is out, the low lead might
        // still win and collect her, so this branch is passed over.
        if (!(queenOut && LowerOutstanding(suit, lowest) > 0)) {
            if ((suit != HEARTS || lowest < 6) &&
                (HigherOutstanding(suit, lowest) > 0 || OutstandingCount(suit) > 7))
                return PickLead(suit, LEAD_LOWEST, LEAD_LOWEST, true);
        }
    }
    if (bestLeadSuit_ == HEARTS)
        return MyCount(HEARTS) == me.count ? NthLowest(HEARTS, 1) : SafeLead();
    // Holding the queen or higher, the seat leads a low spade that can be beaten and keeps the
    // high ones back.
    if (bestLeadSuit_ == SPADES && highestSpade_ >= QUEEN && me.LowestRankOf(SPADES) < QUEEN &&
        HigherOutstanding(SPADES, me.LowestRankOf(SPADES)) > 0)
        return NthLowest(SPADES, 1);
    return CanLeadSafely(bestLeadSuit_, true) ? PickLead(bestLeadSuit_, LEAD_HIGHEST, kNone, false) : SafeLead();
}

uint8_t HeartsAI::ShooterLead() {
    const HeartsSeat& me = Me();
    int hearts = MyCount(HEARTS);
    // Running hearts from the top requires control of spades too: the queen gone, no spades held,
    // or even the lowest spade unbeatable.
    if (hearts > 0 && heartsMayLead_ && (state_->options.heartsFirst || state_->trickNumber > 1)) {
        int lowestSpade = me.LowestRankOf(SPADES);
        bool controlSpades =
            QueenGone() || MyCount(SPADES) == 0 || HigherOutstanding(SPADES, lowestSpade) == 0;
        if (controlSpades) {
            int divisor = WaitingCount() - WaitingVoids(HEARTS) - 1;
            // Estimates how many top hearts must hold. With 3 waiting, no voids and 8 hearts out,
            // 8 / 2 + 1 = 5, so the fifth highest must be unbeatable. A divisor of 0, when only
            // one waiting seat may have hearts, gives 0 and the run starts at once.
            int d = divisor != 0 ? OutstandingCount(HEARTS) / divisor + 1 : 0;
            if (d > hearts)
                d = hearts;
            bool run = d <= 0;
            if (!run) {
                uint8_t card = NthHighest(HEARTS, d);
                run = card != kNoCard && HigherOutstanding(HEARTS, CardRank(card)) == 0;
            }
            if (run)
                return NthHighest(HEARTS, 1);
        }
    }
    if (suspectedByOthers_) {
        for (int i = 0; i < 3; ++i) {
            int suit = suitOrder_[i];
            if (!CanLeadSafely(suit, false))
                continue;
            if (suit != HEARTS)
                return NthLowest(suit, 1);
            // Stays in range because the loop ends at index 2. Hearts are put off for the next
            // suit if that one is safe, otherwise they are led from the top.
            int next = suitOrder_[i + 1];
            return CanLeadSafely(next, false) ? NthLowest(next, 1) : NthHighest(HEARTS, 1);
        }
        int fourth = suitOrder_[3];
        if (CanLeadSafely(fourth, false))
            return fourth == HEARTS ? NthHighest(HEARTS, 1) : NthLowest(fourth, 1);
        return NthHighest(fourth, 1);
    }
    if (bestValid_ == HEARTS) {
        if (CanLeadSafely(secondValid_, false))
            return PickLead(secondValid_, LEAD_LOWEST, LEAD_SECOND_LOWEST, true);
        return PickLead(HEARTS, LEAD_SECOND_HIGHEST, kNone, false);
    }
    if (CanLeadSafely(bestValid_, false))
        return PickLead(bestValid_, LEAD_LOWEST, LEAD_SECOND_LOWEST, true);
    // No safe low lead exists, so the highest card goes, or the second highest if the highest is
    // the queen of spades.
    return PickLead(bestValid_, LEAD_HIGHEST, LEAD_SECOND_HIGHEST, true);
}
