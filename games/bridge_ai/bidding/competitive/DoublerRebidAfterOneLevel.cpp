// The doubler's rebid after our takeout double of a one-level opening and
// partner's answer: a pass of the redoubled opening, or a one-level advance.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// Left in the redoubled opening: the ladder over 6, 5 and 4, else `fallback`.
constexpr ClauseList<14> Escape(std::initializer_list<LadderStep> row, int fallback) {
    // The longest suit wins, because every suit is tried at six cards before any is tried at five.
    // The unconditional clause must stay last: it matches any hand. It is reached with at most
    // three cards in each of the three suits of the row, so at least 13 - 9 = 4 cards lie in the
    // opened suit.
    return ClauseList<14>().Ladder({6, 5, 4}, row).Add(When(), fallback);
}

// Over 1C the other three suits can all be bid at the one level. From 1D upwards, a suit ranking
// below the opening has to be shown at the two level.
constexpr auto kEscapeOneClub = Escape({{kHearts, k1H, true}, {kSpades, k1S}, {kDiamonds, k1D}}, k1D);
constexpr auto kEscapeOneDiamond = Escape({{kHearts, k1H, true}, {kSpades, k1S}, {kClubs, k2C}}, k2C);
constexpr auto kEscapeOneHeart = Escape({{kSpades, k1S}, {kDiamonds, k2D, true}, {kClubs, k2C}}, k2C);
constexpr auto kEscapeOneSpade = Escape({{kHearts, k2H}, {kDiamonds, k2D, true}, {kClubs, k2C}}, k2C);

// (1C) X (P) 1D (P): five-card and six-card majors spades first, four and
// three cards hearts first when preferred.
const Clause kOneDiamondAdvance[] = {
    {When().Len(kDiamonds, 5), k2D},
    {When().Len(kDiamonds, 3), kPass},
    {When().Len(kSpades, 6), k1S},
    {When().Len(kHearts, 6), k1H},
    {When().Len(kSpades, 5), k1S},
    {When().Len(kHearts, 5), k1H},
    {When().Len(kHearts, 4).Preferred(kHearts), k1H},
    {When().Len(kSpades, 4), k1S},
    {When().Len(kHearts, 3).Preferred(kHearts), k1H},
    {When().Len(kSpades, 3), k1S},
    {When(), k2C},
};

// Partner's one-level major `a` with the opponents silent.
constexpr ClauseList<12> OneLevelAdvanceRebid(BridgeSuit a, std::initializer_list<LadderStep> row, int fallback) {
    // Five cards in partner's major raise it and three or four pass, so the ladder is reached with
    // two at most. If both suits of the row are also shorter than three, the opened suit holds at
    // least 13 - 6 = 7 cards, which is why each fallback below bids that suit.
    return ClauseList<12>()
        .Add(When().Len(a, 5), SuitBid(2, a))
        .Add(When().Len(a, 3), kPass)
        .Ladder({6, 5, 4, 3}, row)
        .Add(When(), fallback);
}

constexpr auto kHeartsOverClubs = OneLevelAdvanceRebid(kHearts, {{kSpades, k1S}, {kDiamonds, k2D}}, k2C);
constexpr auto kHeartsOverDiamonds = OneLevelAdvanceRebid(kHearts, {{kSpades, k1S}, {kClubs, k2C}}, k2D);
constexpr auto kSpadesOverClubs = OneLevelAdvanceRebid(kSpades, {{kHearts, k2H}, {kDiamonds, k2D}}, k2C);
constexpr auto kSpadesOverDiamonds = OneLevelAdvanceRebid(kSpades, {{kHearts, k2H}, {kClubs, k2C}}, k2D);
constexpr auto kSpadesOverHearts = OneLevelAdvanceRebid(kSpades, {{kDiamonds, k2D, true}, {kClubs, k2C}}, k2H);

// Partner's one-level major after the opener's partner bid.
const Clause kHeartsWithFour[] = {{When().Len(kHearts, 4), k2H}, {When(), kPass}};
// Three cards are not enough to raise here: with 4-3 support for the bid major the hand passes.
const Clause kSpadesWithFour[] = {{When().Len(kSpades, 4), k2S}, {When(), kPass}};

// Calls in parentheses are the opponents'. The bracketed passes are optional, so one entry serves
// both a direct double and a double after two passes.
const AuctionEntry kPassEntries[] = {
    {"(1C) [P (P)] X (XX) P (P)", ClauseRule<kEscapeOneClub>},
    {"(1D) [P (P)] X (XX) P (P)", ClauseRule<kEscapeOneDiamond>},
    {"(1H) [P (P)] X (XX) P (P)", ClauseRule<kEscapeOneHeart>},
    {"(1S) [P (P)] X (XX) P (P)", ClauseRule<kEscapeOneSpade>},
};

// Only a 1C opening leaves room for a 1D advance, hence the single entry.
const AuctionEntry kOneDiamondEntries[] = {
    {"(1C) [P (P)] X (P) 1D (P)", ClauseRule<kOneDiamondAdvance>},
};

// The choice of clauses turns on the opener's partner: after his pass the doubler may pass, raise
// or show another suit, while after his 1D the doubler just raises or passes.
const AuctionEntry kOneHeartEntries[] = {
    {"(1C) [P (P)] X (P) 1H (P)", ClauseRule<kHeartsOverClubs>},
    {"(1D) [P (P)] X (P) 1H (P)", ClauseRule<kHeartsOverDiamonds>},
    {"(1C) X (1D) 1H (2C/2D/1S/1NT/3C/3D/2S/2NT/P)", ClauseRule<kHeartsWithFour>},
};

const AuctionEntry kOneSpadeEntries[] = {
    {"(1C) [P (P)] X (P) 1S (P)", ClauseRule<kSpadesOverClubs>},
    {"(1D) [P (P)] X (P) 1S (P)", ClauseRule<kSpadesOverDiamonds>},
    {"(1H) [P (P)] X (P) 1S (P)", ClauseRule<kSpadesOverHearts>},
    {"(1C) X (1D) 1S (2C/2D/1NT/3C/3D/2H/2S/2NT/P/3H/3S)", ClauseRule<kSpadesWithFour>},
    {"(1C) X (1H) 1S (2C/2D/2H/1NT/3C/3D/3H/2S/2NT/P/3S)", ClauseRule<kSpadesWithFour>},
    {"(1D) X (1H) 1S (P)", ClauseRule<kSpadesWithFour>},
};

// The name spells our side's two calls without the opponents' and is the key of the lookup. An
// auction that fits no entry gives kNotHandled.
const AuctionTable kPassTable("X P", AuctionTable::kNotHandled, kPassEntries);
const AuctionTable kOneDiamondTable("X 1D", AuctionTable::kNotHandled, kOneDiamondEntries);
const AuctionTable kOneHeartTable("X 1H", AuctionTable::kNotHandled, kOneHeartEntries);
const AuctionTable kOneSpadeTable("X 1S", AuctionTable::kNotHandled, kOneSpadeEntries);

}  // namespace

// One table for each answer of partner. The tables are template arguments, so they have to be
// objects of static storage such as the ones above, not locals of this function.
void RegisterDoublerRebidAfterOneLevel(BidRules& rules) {
    AddAuctionTable<kPassTable>(rules);
    AddAuctionTable<kOneDiamondTable>(rules);
    AddAuctionTable<kOneHeartTable>(rules);
    AddAuctionTable<kOneSpadeTable>(rules);
}
