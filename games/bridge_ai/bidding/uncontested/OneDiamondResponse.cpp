// 1D – ?: responder's first call after our one-diamond opening.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// A weak hand with six diamonds and a singleton or void.
constexpr When kWeakDiamonds = When().Hcp(0, 6).Len(kDiamonds, 6).ShortestAtMost(1);
// Vulnerable hands with 0 to 3 HCP drop out here; 4 to 6 HCP qualify at either vulnerability.
constexpr When kDiamondsGame = kWeakDiamonds.If(NotVulnerableOrFourPoints, "not vulnerable or 4+ HCP");

// The weak diamond clauses come before the majors, so 6 HCP with six diamonds, six spades and a
// single club goes to diamonds. The 2C clause near the end catches the remaining hands with 11 HCP
// or more: by then diamonds, hearts and spades have at most three cards each, which leaves at
// least four clubs. The closing pass is thus reached with 5 HCP or fewer.
constexpr Clause kRespondToOneDiamond[] = {
    {When().Hcp(17).Len(kHearts, 5), k2H},
    {When().Hcp(17).Len(kSpades, 5), k2S},
    {When().Hcp(17).Len(kClubs, 5), k3C},
    SettledBid(kDiamondsGame.PartScore(60), k2D),
    SettledBid(kDiamondsGame.PartScore(40), k3D),
    SettledBid(kDiamondsGame.PartScore(20), k4D),
    SettledBid(kDiamondsGame, k5D),
    RateAndGoOn(kWeakDiamonds, k5D, 1),
    {When().Len(kDiamonds, 4).Hcp(16), k3N},
    {When().Hcp(6).Len(kHearts, 6), k1H},
    {When().Hcp(6).Len(kSpades, 6), k1S},
    {When().Hcp(6).Len(kHearts, 5).Hcp(kHearts, 5), k1H},
    {When().Hcp(6).Len(kSpades, 5).Hcp(kSpades, 5), k1S},
    {When().Len(kDiamonds, 4).Hcp(13, 15), k2N},
    {When().Hcp(6).Len(kHearts, 5), k1H},
    {When().Hcp(6).Len(kSpades, 5), k1S},
    {When().Hcp(6).Len(kHearts, 4), k1H},
    {When().Hcp(6).Len(kSpades, 4), k1S},
    SettledBid(When().Len(kDiamonds, 4).Hcp(11, 12).PartScore(60), k2D),
    SettledBid(When().Len(kDiamonds, 4).Hcp(11, 12), k3D),
    SettledBid(When().Hcp(6, 10).Len(kDiamonds, 4), k2D),
    {When().Hcp(6, 10), k1N},
    {When().Len(kClubs, 4).Hcp(11), k2C},
    {When(), kPass},
};

void RespondToOneDiamond(BiddingContext& c) { RunClauses(c, kRespondToOneDiamond); }

}  // namespace

// Stored under the opening alone, before any response is part of the key.
void RegisterOneDiamondResponse(BidRules& rules) { rules.Add("1D", RespondToOneDiamond); }
