// Partner's weak two-bid and responder's 2NT ask: the opener's feature and
// responder's decision. O is the opened suit, F the suit of the answer.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

constexpr When Feature(BridgeRank rank, BridgeSuit s) { return When().Holds(BridgeCard(rank, s)).Len(s, 3); }

// The opener's answer: three of O with a minimum, else the first side suit
// (a, b, c in order) holding its ace, else its king, with three cards.
constexpr auto FeatureAnswer(BridgeSuit o, BridgeSuit a, BridgeSuit b, BridgeSuit c) {
    return std::to_array<Clause>({
        {When().Hcp(0, 8), SuitBid(3, o)},
        {Feature(BridgeRank::Ace, a), SuitBid(3, a)},
        {Feature(BridgeRank::King, a), SuitBid(3, a)},
        {Feature(BridgeRank::Ace, b), SuitBid(3, b)},
        {Feature(BridgeRank::King, b), SuitBid(3, b)},
        {Feature(BridgeRank::Ace, c), SuitBid(3, c)},
        {Feature(BridgeRank::King, c), SuitBid(3, c)},
        {When(), k3N},
    });
}
constexpr auto k2D2N = FeatureAnswer(kDiamonds, kClubs, kHearts, kSpades);
constexpr auto k2H2N = FeatureAnswer(kHearts, kClubs, kDiamonds, kSpades);
constexpr auto k2S2N = FeatureAnswer(kSpades, kClubs, kDiamonds, kHearts);

// Responder after 2D – 2NT and the answer.
constexpr When kDiamondGame = When().Hcp(17).Len(kDiamonds, 4);
constexpr Clause k2D2N3C[] = {
    {kDiamondGame.PartScore(40), k3D},
    {kDiamondGame.PartScore(20), k4D},
    {kDiamondGame, k5D},
    {When().Len(kClubs, 6), k5C},
    {When().Len(kClubs, 4).PartScore(40), kPass},
    {When(), k3N},
};

constexpr auto MajorFeatureOverDiamonds(BridgeSuit f) {
    return std::to_array<Clause>({
        {kDiamondGame.PartScore(20), k4D},
        {kDiamondGame, k5D},
        {When().Len(f, 5), SuitBid(4, f)},
        {When().Len(f, 4).PartScore(10), kPass},
        {When(), k3N},
    });
}
constexpr auto k2D2N3H = MajorFeatureOverDiamonds(kHearts);
constexpr auto k2D2N3S = MajorFeatureOverDiamonds(kSpades);

constexpr Clause k2D2N3N[] = {
    {kDiamondGame.PartScore(20), k4D},
    {kDiamondGame, k5D},
    {When(), kPass},
};

// Responder after a minor answer F over 2H or 2S; a and b the suits that
// are neither O nor F, covered with 3 HCP or at most one card each.
constexpr auto MinorFeature(BridgeSuit o, BridgeSuit f, BridgeSuit a, BridgeSuit b) {
    return std::to_array<Clause>({
        {When().Len(f, 6), SuitBid(5, f)},
        {When().Len(f, 5).PartScore(40), kPass},
        {When().Len(o, 2).ShortOrStrong(a, b, 3).PartScore(10), SuitBid(3, o)},
        {When().Len(o, 2).ShortOrStrong(a, b, 3), SuitBid(4, o)},
        {When().Len(f, 4).PartScore(40), kPass},
        {When(), k3N},
    });
}
constexpr auto k2H2N3C = MinorFeature(kHearts, kClubs, kDiamonds, kSpades);
constexpr auto k2S2N3C = MinorFeature(kSpades, kClubs, kDiamonds, kHearts);
constexpr auto k2S2N3D = MinorFeature(kSpades, kDiamonds, kClubs, kHearts);

// 2H – 2NT – 3D – ?: no part-score passes.
constexpr Clause k2H2N3D[] = {
    {When().Len(kDiamonds, 6), k5D},
    {When().Len(kHearts, 2).ShortOrStrong(kClubs, kSpades, 3).PartScore(10), k3H},
    {When().Len(kHearts, 2).ShortOrStrong(kClubs, kSpades, 3), k4H},
    {When(), k3N},
};

// 2H – 2NT – 3S – ?, 2S – 2NT – 3H – ?
constexpr Clause k2H2N3S[] = {
    {When().Len(kSpades, 5), k4S},
    {When().Len(kSpades, 4).PartScore(10), kPass},
    {When().Len(kHearts, 2).ShortOrStrong(kClubs, kDiamonds, 3), k4H},
    {When().Len(kSpades, 3).PartScore(10), kPass},
    {When(), k3N},
};

constexpr Clause k2S2N3H[] = {
    {When().Len(kHearts, 5), k4H},
    {When().Len(kHearts, 4).PartScore(10), kPass},
    {When().Len(kSpades, 2).ShortOrStrong(kClubs, kDiamonds, 3).PartScore(10), k3S},
    {When().Len(kSpades, 2).ShortOrStrong(kClubs, kDiamonds, 3), k4S},
    {When(), k3N},
};

// The opener's minimum (three of O) and 3NT.
constexpr auto GameWithSupport(BridgeSuit o, int length) {
    return IfElse(When().Len(o, length), SuitBid(4, o), kPass);
}
constexpr auto k2H2N3H = GameWithSupport(kHearts, 3);
constexpr auto k2S2N3S = GameWithSupport(kSpades, 3);
constexpr auto k2H2N3N = GameWithSupport(kHearts, 2);
constexpr auto k2S2N3N = GameWithSupport(kSpades, 2);

}  // namespace

void RegisterWeakTwoFeatureAsk(BidRules& rules) {
    rules.Add("2D-2N", ClauseRule<k2D2N>);
    rules.Add("2H-2N", ClauseRule<k2H2N>);
    rules.Add("2S-2N", ClauseRule<k2S2N>);
    rules.Add("2D-2N-3C", ClauseRule<k2D2N3C>);
    rules.Add("2D-2N-3H", ClauseRule<k2D2N3H>);
    rules.Add("2D-2N-3S", ClauseRule<k2D2N3S>);
    rules.Add("2D-2N-3N", ClauseRule<k2D2N3N>);
    rules.Add("2H-2N-3C", ClauseRule<k2H2N3C>);
    rules.Add("2H-2N-3D", ClauseRule<k2H2N3D>);
    rules.Add("2S-2N-3C", ClauseRule<k2S2N3C>);
    rules.Add("2S-2N-3D", ClauseRule<k2S2N3D>);
    rules.Add("2H-2N-3S", ClauseRule<k2H2N3S>);
    rules.Add("2S-2N-3H", ClauseRule<k2S2N3H>);
    rules.Add("2H-2N-3H", ClauseRule<k2H2N3H>);
    rules.Add("2S-2N-3S", ClauseRule<k2S2N3S>);
    rules.Add("2H-2N-3N", ClauseRule<k2H2N3N>);
    rules.Add("2S-2N-3N", ClauseRule<k2S2N3N>);
}
