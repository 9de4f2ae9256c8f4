#pragma once
// The computer players of the poker table: the betting decision (a win
// estimate from the hand class, the style, the opponents' betting and
// drawing and how often they take pots uncontested, a plan kept through
// the round, a bluff allowance, random factors rolled once a hand) and the
// drawing decision (the ordinary draw of the class, or now and then a
// deceptive one). Every decision is for the table's current seat.
#include <cstdint>

#include "games/poker/PokerTable.h"

namespace poker {

namespace bet_plan {
constexpr int16_t Weigh = 1;
constexpr int16_t CallDown = 2;
constexpr int16_t BetSmall = 3;
constexpr int16_t BetMedium = 4;
constexpr int16_t BetLarge = 5;
constexpr int16_t Monster = 6;
constexpr int16_t Strong = 7;
constexpr int16_t BluffSmall = 8;
constexpr int16_t BluffMedium = 9;
constexpr int16_t BluffLarge = 10;
}  // namespace bet_plan

// What a seat keeps from decision to decision.
struct BetDecisionState {
    int16_t round = 0;   // 0 none, 1 before the draw, 2 after it
    double winFactor = 1.0;
    double opponentFactor[kSeats] = {1, 1, 1, 1, 1, 1, 1, 1};
    int32_t playingDraw = 0;
    int16_t bluffAllowance = 0;
    double winEstimate = 0.0;
    int16_t playersInHandSeen = 0;
    int16_t plan = bet_plan::Weigh;
    int32_t bluffedDraw = 0;
    int32_t drewOne = 0;
    int16_t handClass = 0;
};

class PokerAI {
public:
    explicit PokerAI(PokerTable& table) : table_(table) {}

    // A BetChoice; sets the seat's bet-size class before a bet or raise.
    int ChooseBetHigh(int firstRound, int playersDealtIn, int playersInHand);
    // marks[i] 1: throw away the card at hand position i.
    void ChooseDiscardsHigh(int32_t marks[5], int playersInHand);

    // ---- the parts ----
    bool AllOthersChecked();
    double EstimateWinChance(int firstRound, int players);
    void UpdateHandClass(int firstRound, int playersInHand);
    bool ChoosePlan(int playersInHand);
    int AdjustedBetChance(int firstRound, int sizeClass, int playersInHand);
    void RollDecisionFactors();
    DrawPlan ChooseDrawPlan(const PokerHand& hand);

    BetDecisionState& State(int seat) { return states_[seat & 7]; }
    // Set on entry to each decision.
    PokerSeat* CurrentDecider() const { return decider_; }
    void BeginDecision() { decider_ = &table_.Seat(table_.GetCurrentSeat()); }

private:
    int R(int n) { return table_.R(n); }
    BetDecisionState& S() { return states_[table_.GetCurrentSeat() & 7]; }
    bool IsOpponent(int seat) const;
    int PlanAct(int firstRound, int playersInHand);
    int OtherwiseAct();

    PokerTable& table_;
    BetDecisionState states_[kSeats];
    PokerSeat* decider_ = nullptr;
};

}  // namespace poker
