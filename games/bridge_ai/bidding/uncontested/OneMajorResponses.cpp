// 1H – ? and 1S – ?: responder's first call after our one-of-a-major opening.
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// Chooses responder's first call to 1H or 1S by running one ordered table for each major. Strong
// five-card suits come first, then weak hands with a long fit, then ordinary raises, notrump and
// new suits, with a pass as the last resort. This predicate feeds the weak-fit clauses:
// vulnerable, they need at least 6 HCP to take the game route, while a weaker vulnerable hand only
// has the game bid rated and reads on. Part-score clauses stand above their general forms, because
// a lower contract may already complete game.
bool NotVulnerableOrSixPoints(const BiddingContext& c) { return !WeVul(c) || c.hcp >= 6; }

// A weak hand with five cards in partner's major m and a singleton or void.
constexpr When WeakFit(BridgeSuit m) { return When().Hcp(0, 10).Len(m, 5).ShortestAtMost(1); }
// Builds on WeakFit, so its 0 to 10 HCP, five trumps and short suit still apply; clauses add
// part-score limits to the result.
constexpr When GameInFit(BridgeSuit m) {
    return WeakFit(m).If(NotVulnerableOrSixPoints, "not vulnerable or 6+ HCP");
}

// The raise to 2H on 6 to 10 HCP excludes four spades. A 10-count with three hearts and four
// spades therefore skips it and is caught by the 10 to 12 clauses, bidding 3H, or 2H with a part
// score of 40, before 1S is considered.
constexpr Clause kRespondToOneHeart[] = {
    {When().Hcp(17).Len(kSpades, 5), k2S},
    {When().Hcp(17).Len(kClubs, 5), k3C},
    {When().Hcp(17).Len(kDiamonds, 5), k3D},
    RateAndGoOn(WeakFit(kHearts).WeVul().Hcp(0, 5), k4H, 1),
    SettledBid(GameInFit(kHearts).PartScore(40), k2H),
    SettledBid(GameInFit(kHearts).PartScore(10), k3H),
    SettledBid(GameInFit(kHearts), k4H),
    SettledBid(When().Hcp(6, 10).Len(kSpades, 0, 3).Len(kHearts, 3), k2H),
    {When().Hcp(6, 10).Len(kSpades, 0, 3), k1N},
    {When().Balanced().Len(kHearts, 2, 2).Hcp(15, 17).PartScore(60), k1N},
    {When().Balanced().Len(kHearts, 2, 2).Hcp(15, 17), k3N},
    {When().Hcp(13).Len(kHearts, 3), k2N},
    SettledBid(When().Hcp(10, 12).Len(kHearts, 3).PartScore(40), k2H),
    SettledBid(When().Hcp(10, 12).Len(kHearts, 3), k3H),
    {When().Len(kSpades, 4).Hcp(6), k1S},
    {When().Len(kClubs, 4).Hcp(11), k2C},
    {When().Len(kDiamonds, 4).Hcp(11), k2D},
    {When(), kPass},
};

// Here 2NT needs four trumps, not three. A 13-count with exactly three spades still finds a call:
// its ten other cards must include a suit of four, which the new-suit clauses bid, clubs before
// diamonds before hearts.
constexpr Clause kRespondToOneSpade[] = {
    {When().Hcp(17).Len(kHearts, 5), k3H},
    {When().Hcp(17).Len(kClubs, 5), k3C},
    {When().Hcp(17).Len(kDiamonds, 5), k3D},
    RateAndGoOn(WeakFit(kSpades).WeVul().Hcp(0, 5), k4S, 1),
    SettledBid(GameInFit(kSpades).PartScore(40), k2S),
    SettledBid(GameInFit(kSpades).PartScore(10), k3S),
    SettledBid(GameInFit(kSpades), k4S),
    SettledBid(When().Hcp(6, 10).Len(kSpades, 3), k2S),
    {When().Hcp(6, 10).Len(kHearts, 0, 3), k1N},
    {When().Balanced().Len(kSpades, 2, 2).Hcp(15, 17).PartScore(60), k1N},
    {When().Balanced().Len(kSpades, 2, 2).Hcp(15, 17), k3N},
    {When().Hcp(13).Len(kSpades, 4), k2N},
    SettledBid(When().Hcp(10, 12).Len(kSpades, 3).PartScore(40), k2S),
    SettledBid(When().Hcp(10, 12).Len(kSpades, 3), k3S),
    {When().Len(kClubs, 4).Hcp(11), k2C},
    {When().Len(kDiamonds, 4).Hcp(11), k2D},
    {When().Len(kHearts, 4).Hcp(11), k2H},
    {When(), kPass},
};

void RespondToOneHeart(BiddingContext& c) { RunClauses(c, kRespondToOneHeart); }
void RespondToOneSpade(BiddingContext& c) { RunClauses(c, kRespondToOneSpade); }

}  // namespace

void RegisterOneMajorResponses(BidRules& rules) {
    rules.Add("1H", RespondToOneHeart);
    rules.Add("1S", RespondToOneSpade);
}
