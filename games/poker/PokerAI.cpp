/*
 * Decides bets and draws for the seat whose turn it is. A betting decision first refreshes that
 * seat's stored state: hand class, win estimate and, when a round opens or the field changes, its
 * plan. The plan then either acts at once, is chosen by weighing the estimate against the pot and
 * the bet margins, or is carried over from an earlier turn. The drawing decision shares the same
 * state, and its deceptive draws leave flags that steer the plan chosen later. BeginDecision must
 * run first, since the other steps read the seat through decider_.
 */
#include "games/poker/PokerAI.h"

namespace poker {

namespace bp = bet_plan;
namespace hc = hand_category;

namespace {

bool IsBluff(int plan) { return plan == bp::BluffSmall || plan == bp::BluffMedium || plan == bp::BluffLarge; }

// The size of a betting plan, its bluffing partner and the plan it steps
// down to; false for the other plans.
bool PlanPair(int plan, int* size, int* bluff, int* stepDown) {
    switch (plan) {
    case bp::BetLarge:
    case bp::BluffLarge:
        *size = 3, *bluff = bp::BluffLarge, *stepDown = bp::BetMedium;
        return true;
    case bp::BetMedium:
    case bp::BluffMedium:
        *size = 2, *bluff = bp::BluffMedium, *stepDown = bp::BetSmall;
        return true;
    case bp::BetSmall:
    case bp::BluffSmall:
        *size = 1, *bluff = bp::BluffSmall, *stepDown = bp::CallDown;
        return true;
    // The three outputs stay unset here, so a caller may read them only after true.
    default:
        return false;
    }
}

}  // namespace

bool PokerAI::IsOpponent(int seat) const {
    // An all-in seat has a status of its own and is not counted, so its betting does not enter the
    // estimate.
    return seat != table_.GetCurrentSeat() && table_.Seat(seat).GetHandStatus() == ACTIVE;
}

int PokerAI::ChooseBetHigh(int firstRound, int dealt, int inHand) {
    BeginDecision();
    BetDecisionState& s = S();
    PokerPot& pot = table_.Pot();
    // A matching round number means the seat has already acted in this round, so its plan and
    // allowance carry over.
    if (s.round == (firstRound ? 1 : 2)) {
        // Monster, Strong and CallDown survive a change in the number of players. Other plans go
        // back to Weigh, since their margins depend on that number.
        if (s.playersInHandSeen == inHand || s.plan == bp::Monster || s.plan == bp::Strong ||
            s.plan == bp::CallDown) {
            s.winEstimate = EstimateWinChance(firstRound, dealt);
        } else {
            s.playersInHandSeen = static_cast<int16_t>(inHand);
            UpdateHandClass(firstRound, inHand);
            s.winEstimate = EstimateWinChance(firstRound, dealt);
            s.plan = bp::Weigh;
        }
    } else {
        // The rolls come before UpdateHandClass, which may call EstimateWinChance and so needs
        // this hand's factors.
        if (firstRound)
            RollDecisionFactors();
        UpdateHandClass(firstRound, inHand);
        int raises = 0;
        for (int o = 0; o < kSeats; ++o)
            if (IsOpponent(o))
                raises += pot.GetHandRaises(table_.Seat(o).GetPotIndex());
        int penalty = decider_->GetRaiseBluffPenalty();
        // The difference of two like rolls centres on zero, and each opposing raise takes off c.
        // Rolls of 30 and 12 with two raises and c 3 leave 12. After the draw the old allowance is
        // only reduced further.
        if (firstRound) {
            int a = R(decider_->GetBluffiness());
            int b = R(decider_->GetBluffiness());
            int c = R(penalty + 1);
            s.bluffAllowance = static_cast<int16_t>(a - b - raises * c);
        } else {
            s.bluffAllowance = static_cast<int16_t>(s.bluffAllowance - raises * R(penalty + 1));
        }
        s.round = static_cast<int16_t>(firstRound ? 1 : 2);
        s.playersInHandSeen = static_cast<int16_t>(inHand);
        s.winEstimate = EstimateWinChance(firstRound, dealt);
        s.plan = bp::Weigh;
        switch (s.handClass) {
        case 28: s.plan = bp::Monster; break;
        case 27:
        case 26: s.plan = bp::Strong; break;
        case 25: if (R(5) < 4) s.plan = bp::Strong; break;
        case 24: if (R(5) < 3) s.plan = bp::Strong; break;
        default: break;
        }
    }

    bool canCheck = pot.CanCheck(), canRaise = pot.CanRaise();
    if (s.plan == bp::Monster) {
        decider_->SetBetSizeClass(3);
        if (canCheck) {
            // A check to hide the hand is considered only while some opponent has not yet checked.
            if (AllOthersChecked())
                return BET;
            return R(8) == 0 ? CHECK : BET;
        }
        return canRaise ? RAISE : CALL;
    }
    if (s.plan == bp::Strong) {
        decider_->SetBetSizeClass(3);
        if (canCheck) {
            if (AllOthersChecked())
                return BET;
            return R(5) == 0 ? CHECK : BET;
        }
        if (!canRaise)
            return CALL;
        // Both rolls must fall below the chance, so 30 per cent acts as about 9. The raise still
        // happens now; BetLarge takes effect on the next turn.
        int step = decider_->GetStepDownChance();
        if (R(100) < step && R(100) < step)
            s.plan = bp::BetLarge;
        return RAISE;
    }
    if (s.plan == bp::Weigh) {
        if (pot.FacesBet()) {
            double w = s.winEstimate;
            double c = pot.GetAmountToCall(), p = pot.GetTotal();
            auto m = static_cast<int16_t>(decider_->GetCallNoise() * (R(inHand - 1) + 1));
            int u = R(m) + R(m);
            u -= R(m);
            if (firstRound)
                u -= R(decider_->GetLooseness());
            // Keeps the threshold below at 0.05 or more, so a win estimate of zero still folds.
            if (u < -19)
                u = -19;
            // Compares win chance times pot over call with a noisy threshold near 1. A chance of
            // 0.25, a call of 10 and a pot of 60 give 1.5: u at 5 needs 1.25 and stays in, u at 12
            // needs 1.6 and folds.
            if (p <= 0 || w / (c / p) <= u / 20.0 + 1)
                return FOLD;
            // The hand is worth a call but no bet. CallDown stops the seat from weighing the odds
            // again on later turns of the round.
            if (!ChoosePlan(inHand)) {
                if (R(100) < decider_->GetKeepCallingChance())
                    s.plan = bp::CallDown;
                return CALL;
            }
        } else if (!ChoosePlan(inHand)) {
            return CHECK;
        }
    }
    int act = PlanAct(firstRound, inHand);
    return act >= 0 ? act : OtherwiseAct();
}

// A betting plan's turn: -1 when its chance does not come up.
int PokerAI::PlanAct(int firstRound, int inHand) {
    BetDecisionState& s = S();
    int size, bluff, stepDown;
    if (!PlanPair(s.plan, &size, &bluff, &stepDown))
        return -1;
    // The plan stays in place when the roll fails, so it can come up on a later turn.
    if (R(100) >= AdjustedBetChance(firstRound, size, inHand))
        return -1;
    PokerPot& pot = table_.Pot();
    bool canCheck = pot.CanCheck(), canRaise = pot.CanRaise();
    decider_->SetBetSizeClass(size);
    // A bluff has nothing to gain from a call, so it folds when it can neither bet nor raise.
    if (!canCheck && !canRaise && s.plan == bluff)
        return FOLD;
    // Prepares the seat's next turn; the size class set above still belongs to the old plan.
    if (R(100) < decider_->GetStepDownChance())
        s.plan = static_cast<int16_t>(stepDown);
    else if (R(100) < decider_->GetReplanChance())
        s.plan = bp::Weigh;
    if (canCheck)
        return BET;
    if (canRaise && R(3) != 0)
        return RAISE;
    if (size == 3)
        return CALL;
    return s.plan == bluff ? FOLD : CALL;
}

int PokerAI::OtherwiseAct() {
    BetDecisionState& s = S();
    bool canCheck = table_.Pot().CanCheck();
    // A bluff whose turn to bet did not come gives up against a bet instead of paying to see it.
    if (!canCheck && IsBluff(s.plan))
        return FOLD;
    if (R(100) < decider_->GetReplanChance())
        s.plan = bp::Weigh;
    return canCheck ? CHECK : CALL;
}

bool PokerAI::AllOthersChecked() {
    const PokerPot& pot = table_.Pot();
    // Expects exactly one check this round from each active opponent; with no such opponent the
    // answer is true.
    for (int o = 0; o < kSeats; ++o)
        if (IsOpponent(o) && pot.GetRoundChecks(table_.Seat(o).GetPotIndex()) != 1)
            return false;
    return true;
}

double PokerAI::EstimateWinChance(int firstRound, int n) {
    BetDecisionState& s = S();
    const PokerSeat& me = *decider_;
    const PokerPot& pot = table_.Pot();
    double t = me.GetWinChance(s.handClass) / 1000.0;
    double m = 1.0;
    // Starts from the class's table chance t and multiplies in one factor per opponent, so each
    // further opponent normally lowers the result.
    for (int o = 0; o < kSeats; ++o) {
        if (!IsOpponent(o))
            continue;
        double e = me.EstimateUncontestedRate(o, n) * s.opponentFactor[o];
        double p;
        // An opponent who often wins uncontested is taken to bet on weak hands, so its betting and
        // drawing do not lower p. A threshold of 1.5 with 5 players is passed above 0.30.
        if (n > 0 && e > me.GetSuspicionThreshold() / n) {
            p = t;
        } else {
            const PokerSeat& opp = table_.Seat(o);
            int i = opp.GetPotIndex();
            int hr = pot.GetHandRaises(i), hcalls = pot.GetHandCalls(i);
            double d;
            if (firstRound) {
                // Checks count as weakness only for an opponent who has neither raised nor called
                // in this hand.
                int k = hr == 0 && hcalls == 0 ? pot.GetHandChecks(i) : 0;
                d = 1 + me.GetRaiseWeight() * hr + me.GetCallWeight() * hcalls - me.GetLooseness() / 100.0 * k;
            } else {
                int rr = pot.GetRoundRaises(i), rc = pot.GetRoundCalls(i);
                double q = 0;
                switch (opp.discardCount) {
                case 0: q = me.GetStoodPatWeight(); break;
                case 1: q = me.GetDrewOneWeight(); break;
                case 2: q = me.GetDrewTwoWeight(); break;
                case 3: q = me.GetDrewThreeWeight(); break;
                default: break;
                }
                // Hand totals include this round, so the differences give the earlier betting.
                // This round's raises and calls count double, and q adds what the number of cards
                // drawn suggests.
                d = 1 + me.GetEarlierRaiseWeight() * (hr - rr) + me.GetEarlierCallWeight() * (hcalls - rc) +
                    me.GetRaiseWeight() * 2 * rr + me.GetCallWeight() * 2 * rc + q;
            }
            // d scales the chance of losing: t 0.8 and d 1.5 give 1 - 0.2 * 1.5 = 0.7.
            p = 1 - (1 - t) * d;
        }
        m *= p;
        // Clamped inside the loop, because p can be negative and two negative factors would
        // multiply to a positive chance.
        if (m < 0)
            m = 0;
    }
    // A draw is valued by its own chance alone, whatever the opponents have done.
    if (s.playingDraw)
        m = t;
    return m * s.winFactor;
}

void PokerAI::UpdateHandClass(int firstRound, int inHand) {
    BetDecisionState& s = S();
    PokerHand hand = decider_->GetHand();
    s.handClass = hand.GetHandClass();
    // Cleared before the comparison below, since EstimateWinChance skips the opponents while the
    // flag is set. The draw class wins only if its chance beats the made hand's estimate.
    s.playingDraw = 0;
    if (!firstRound)
        return;
    HandClass g = hand.GetDrawClass();
    if (g >= 0 && decider_->GetWinChance(g) / 1000.0 > EstimateWinChance(1, inHand)) {
        s.handClass = g;
        s.playingDraw = 1;
    }
}

bool PokerAI::ChoosePlan(int inHand) {
    BetDecisionState& s = S();
    const PokerPot& pot = table_.Pot();
    int x = 0;
    bool raised = false;
    for (int o = 0; o < kSeats; ++o)
        if (IsOpponent(o)) {
            int i = table_.Seat(o).GetPotIndex();
            x += pot.GetRoundChecks(i);
            raised = raised || pot.GetRoundRaises(i) > 0;
        }
    // One raise this round cancels the bonus earned from opponents' checks.
    if (raised)
        x = 0;
    int k = R(decider_->GetCheckBluffBonus() + 1);
    int allowance = s.bluffAllowance + x * k;
    double w = s.winEstimate;
    // The first 10 points of allowance have no effect; 30 adds 0.20 to the chance used for bluffs.
    double a = allowance <= 10 ? w : w + (allowance - 10) / 100.0;
    int spread = decider_->GetMarginSpread();
    int up = R(spread);
    int down = R(spread);
    // An even share of the pot with some noise: up 8, down 3 and 4 players give 1.05 / 4 = 0.2625.
    // Each size adds its own margin to it.
    double f = (1 + up / 100.0 - down / 100.0) / (inHand > 0 ? inHand : 1);
    double large = decider_->GetBetMargin(3) / 100.0 + f;
    double medium = decider_->GetBetMargin(2) / 100.0 + f;
    double small = decider_->GetBetMargin(1) / 100.0 + f;
    int16_t plan;
    // The order matters: true strength is tried before the padded chance, and a deceptive draw is
    // followed by a matching bluff unless the hand already earns as large a bet.
    if (w > large)
        plan = bp::BetLarge;
    else if (s.bluffedDraw)
        plan = bp::BluffLarge;
    else if (w > medium)
        plan = bp::BetMedium;
    else if (s.drewOne)
        plan = bp::BluffMedium;
    else if (w > small)
        plan = bp::BetSmall;
    else if (a > large)
        plan = bp::BluffLarge;
    else if (a > medium)
        plan = bp::BluffMedium;
    else if (a > small)
        plan = bp::BluffSmall;
    else
        return false;
    s.plan = plan;
    return true;
}

int PokerAI::AdjustedBetChance(int firstRound, int k, int inHand) {
    int v = decider_->GetBetChance(k);
    const PokerPot& pot = table_.Pot();
    if (!firstRound && pot.CanCheck())
        return v + (100 - v) / 2;
    // Own raises this round plus the players beyond two. With j at 3, a chance of 60 falls to 30
    // before the draw and to 20 after it.
    int j = pot.GetRoundRaises(decider_->GetPotIndex()) + inHand - 2;
    if (!firstRound) {
        if (j == 1) return v * 2 / 3;
        if (j == 2) return v / 2;
        if (j == 3) return v / 3;
        if (j >= 4) return v / 4;
        return v;
    }
    if (j == 2) return v * 2 / 3;
    if (j == 3) return v / 2;
    if (j >= 4) return v / 3;
    return v;
}

void PokerAI::RollDecisionFactors() {
    BetDecisionState& s = S();
    int w = R(21);
    w += R(21);
    w += R(21);
    w += R(21);
    // Summed rolls gather around the middle; a sum of 40 gives a factor of 1.00.
    s.winFactor = (w + 60) * 0.01;
    for (double& factor : s.opponentFactor) {
        int f = R(51);
        f += R(51);
        f += R(51);
        factor = (f + 25) * 0.01;
    }
}

void PokerAI::ChooseDiscardsHigh(int32_t marks[5], int inHand) {
    BeginDecision();
    PokerHand hand = decider_->GetHand();
    // A seat that bet before the draw keeps the factors rolled then.
    if (S().round != 1)
        RollDecisionFactors();
    UpdateHandClass(1, inHand);
    // Must follow UpdateHandClass, because playingDraw rules out a deceptive draw.
    DrawPlan plan = ChooseDrawPlan(hand);
    hand.ChooseDiscards(S().handClass, marks, plan);
}

DrawPlan PokerAI::ChooseDrawPlan(const PokerHand& hand) {
    BetDecisionState& s = S();
    // ChoosePlan reads both flags after the draw, so an old bluff must not linger.
    s.bluffedDraw = 0;
    s.drewOne = 0;
    if (s.playingDraw || decider_->GetHandStatus() == ALL_IN)
        return draw_plan::Normal;
    int bluff = decider_->GetBluffiness();
    switch (hand.Evaluate().GetCategory()) {
    case hc::FourOfAKind:
        return R(2) == 0 ? draw_plan::StandPat : draw_plan::Normal;
    case hc::ThreeOfAKind:
        return R(20) < decider_->GetDrawTwoChance() ? draw_plan::DrawTwo : draw_plan::Normal;
    case hc::TwoPair:
        // Both rolls must succeed: a bluffiness of 60 gives 0.1 * 0.3, about 3 per cent.
        if (R(600) < bluff && R(200) < bluff) {
            s.bluffedDraw = 1;
            return draw_plan::StandPat;
        }
        return draw_plan::Normal;
    case hc::Pair:
    case hc::HighCard:
        if (R(80) < decider_->GetDrawTwoChance())
            return draw_plan::DrawTwo;
        if (R(1200) < bluff && R(400) < bluff) {
            s.drewOne = 1;
            return draw_plan::DrawOne;
        }
        if (R(1200) < bluff && R(400) < bluff) {
            s.bluffedDraw = 1;
            return draw_plan::StandPat;
        }
        return draw_plan::Normal;
    default:
        return draw_plan::Normal;
    }
}

}  // namespace poker
