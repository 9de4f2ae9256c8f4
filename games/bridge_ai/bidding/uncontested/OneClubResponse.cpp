// 1C – ?: responder's first call after our one-club opening.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// A weak hand with seven clubs and a singleton or void.
constexpr When kWeakClubs = When().Hcp(0, 6).Len(kClubs, 7).ShortestAtMost(1);
// The extra condition matters for a vulnerable hand with 0 to 3 HCP, which fails it. With 4 to 6
// HCP the vulnerability makes no difference.
constexpr When kClubsGame = kWeakClubs.If(NotVulnerableOrFourPoints, "not vulnerable or 4+ HCP");

// A weak hand stops at the lowest club bid that completes 100 points: 2C at 60, 3C at 40, 4C at
// 20, otherwise 5C. After the RateAndGoOn clause, a hand with 0 to 3 HCP can match just the
// closing pass. Hearts are tested before spades at equal length and quality, and 1D comes before a
// five-card major that lacks 5 HCP in its suit.
constexpr Clause kRespondToOneClub[] = {
    {When().Hcp(17).Len(kHearts, 5), k2H},
    {When().Hcp(17).Len(kSpades, 5), k2S},
    {When().Hcp(17).Len(kDiamonds, 5), k2D},
    SettledBid(kClubsGame.PartScore(60), k2C),
    SettledBid(kClubsGame.PartScore(40), k3C),
    SettledBid(kClubsGame.PartScore(20), k4C),
    SettledBid(kClubsGame, k5C),
    RateAndGoOn(kWeakClubs, k5C, 1),
    {When().Len(kClubs, 5).Hcp(16), k3N},
    {When().Hcp(6).Len(kHearts, 6), k1H},
    {When().Hcp(6).Len(kSpades, 6), k1S},
    {When().Hcp(6).Len(kHearts, 5).Hcp(kHearts, 5), k1H},
    {When().Hcp(6).Len(kSpades, 5).Hcp(kSpades, 5), k1S},
    {When().Len(kClubs, 5).Hcp(13, 15), k2N},
    {When().Len(kDiamonds, 4).Hcp(6), k1D},
    {When().Hcp(6).Len(kHearts, 5), k1H},
    {When().Hcp(6).Len(kSpades, 5), k1S},
    {When().Hcp(6).Len(kHearts, 4), k1H},
    {When().Hcp(6).Len(kSpades, 4), k1S},
    SettledBid(When().Len(kClubs, 5).Hcp(11, 12).PartScore(60), k2C),
    SettledBid(When().Len(kClubs, 5).Hcp(11, 12), k3C),
    SettledBid(When().Hcp(6, 10).Len(kClubs, 5), k2C),
    {When().Hcp(6, 10), k1N},
    {When(), kPass},
};

void RespondToOneClub(BiddingContext& c) { RunClauses(c, kRespondToOneClub); }

}  // namespace

// The key is our opening alone, so the rule makes responder's first call.
void RegisterOneClubResponse(BidRules& rules) { rules.Add("1C", RespondToOneClub); }
