// The doubler's rebid after partner advanced our takeout double with 2NT:
// 3NT when strong with every unbid suit covered, pass a balanced hand, else
// a six-card unbid suit; over a weak two only the 3NT test.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// Turns strings of unbid suit letters into clause lists at compile time, then ties each list to
// the auction patterns that leave just those suits unbid. Clause order settles hands that fit
// several lines, so the game test stands first and a line without conditions last. The table of
// patterns reaches the rule set only through the registration function at the end.
constexpr bool Has(const char* suits, char s) {
    for (const char* p = suits; *p; ++p)
        if (*p == s)
            return true;
    return false;
}

// `unbid`: the suits neither opponent bid, as letters.
constexpr ClauseList<8> OverOneLevel(const char* unbid) {
    ClauseList<8> k;
    // Requirements pile up on this one value, so 3NT needs all of them together: "SH" ends as 15
    // HCP, plus 2 points and 2 cards in each major.
    When covered = When().Hcp(15);
    for (const char* p = unbid; *p; ++p)
        covered = covered.Hcp(SuitOfLetter(*p), 2).Len(SuitOfLetter(*p), 2);
    // The 3NT test must precede the balanced pass, or a strong balanced hand with the suits
    // covered would pass.
    k.Add(covered, k3N).Add(When().Balanced(), kPass);
    // This order is fixed whatever the order of the letters: "SHD" yields hearts, spades,
    // diamonds.
    for (const char s : {'H', 'S', 'D', 'C'})
        if (Has(unbid, s)) {
            const BridgeSuit suit = SuitOfLetter(s);
            const When six = When().Len(suit, 6);
            // Hearts are tested before spades, so the extra condition is added only when spades
            // are a choice too; for "HD" length alone decides.
            k.Add(s == 'H' && Has(unbid, 'S') ? six.Preferred(kHearts) : six, SuitBid(3, suit));
        }
    return k.Add(When(), kPass);
}

// Asks 3 points in each unbid suit, against 2 above, but nothing of its length. For "SC", 16 HCP
// with only 2 of them in clubs is a pass.
constexpr ClauseList<2> OverWeakTwo(const char* unbid) {
    When covered = When().Hcp(15);
    for (const char* p = unbid; *p; ++p)
        covered = covered.Hcp(SuitOfLetter(*p), 3);
    return ClauseList<2>().Add(covered, k3N).Add(When(), kPass);
}

constexpr auto kSpadesHeartsDiamonds = OverOneLevel("SHD");
constexpr auto kSpadesHeartsClubs = OverOneLevel("SHC");
constexpr auto kSpadesDiamondsClubs = OverOneLevel("SDC");
constexpr auto kHeartsDiamondsClubs = OverOneLevel("HDC");
constexpr auto kSpadesHearts = OverOneLevel("SH");
constexpr auto kSpadesDiamonds = OverOneLevel("SD");
constexpr auto kSpadesClubs = OverOneLevel("SC");
constexpr auto kHeartsDiamonds = OverOneLevel("HD");
constexpr auto kHeartsClubs = OverOneLevel("HC");
constexpr auto kDiamondsClubs = OverOneLevel("DC");
constexpr auto kWeakSpadesHeartsClubs = OverWeakTwo("SHC");
constexpr auto kWeakSpadesClubs = OverWeakTwo("SC");
constexpr auto kWeakHeartsClubs = OverWeakTwo("HC");
constexpr auto kWeakSpadesDiamondsClubs = OverWeakTwo("SDC");
constexpr auto kWeakDiamondsClubs = OverWeakTwo("DC");
constexpr auto kWeakHeartsDiamondsClubs = OverWeakTwo("HDC");

// The opening bid picks the builder, not the level reached: (1C) X (2D) uses a one-level list,
// (2D) X (2H) a weak one.
const AuctionEntry kEntries[] = {
    {"(1C) [P (P)] X (P) 2NT (P)", ClauseRule<kSpadesHeartsDiamonds>},
    {"(1C) X (1D) 2NT (3C/3D/P/3H/3S)", ClauseRule<kSpadesHearts>},
    {"(1C) X (1H) 2NT (3C/3D/3H/P/3S)", ClauseRule<kSpadesDiamonds>},
    {"(1C) X (1S) 2NT (3C/3D/3H/3S/P)", ClauseRule<kHeartsDiamonds>},
    {"(1C) X (2D) 2NT (P)", ClauseRule<kSpadesHearts>},
    {"(1C) X (2H) 2NT (P)", ClauseRule<kSpadesDiamonds>},
    {"(1C) X (2S) 2NT (P)", ClauseRule<kHeartsDiamonds>},
    {"(1D) [P (P)] X (P) 2NT (P)", ClauseRule<kSpadesHeartsClubs>},
    {"(1D) X (2C) 2NT (P)", ClauseRule<kSpadesHearts>},
    {"(1D) X (1H) 2NT (3C/3D/3H/P/3S)", ClauseRule<kSpadesClubs>},
    {"(1D) X (1S) 2NT (3C/3D/3H/3S/P)", ClauseRule<kHeartsClubs>},
    {"(1D) X (2H) 2NT (P)", ClauseRule<kSpadesClubs>},
    {"(1D) X (2S) 2NT (P)", ClauseRule<kHeartsClubs>},
    {"(1H) [P (P)] X (P) 2NT (P)", ClauseRule<kSpadesDiamondsClubs>},
    {"(1H) X (1S) 2NT (3C/3D/3H/3S/P)", ClauseRule<kDiamondsClubs>},
    {"(1H) X (2C) 2NT (3C/3D/3H/3S/P)", ClauseRule<kSpadesDiamonds>},
    {"(1H) X (2D) 2NT (3C/3D/3H/3S/P)", ClauseRule<kSpadesClubs>},
    {"(1H) X (2S) 2NT (3C/3D/3H/3S/P)", ClauseRule<kDiamondsClubs>},
    {"(1S) [P (P)] X (P) 2NT (P)", ClauseRule<kHeartsDiamondsClubs>},
    {"(1S) X (2C) 2NT (3C/3D/3H/3S/P)", ClauseRule<kHeartsDiamonds>},
    {"(1S) X (2D) 2NT (3C/3D/3H/3S/P)", ClauseRule<kHeartsClubs>},
    {"(1S) X (2H) 2NT (3C/3D/3H/3S/P)", ClauseRule<kDiamondsClubs>},
    {"(2D) [P (P)] X (P) 2NT (P)", ClauseRule<kWeakSpadesHeartsClubs>},
    {"(2D) X (2H) 2NT (P)", ClauseRule<kWeakSpadesClubs>},
    {"(2D) X (2S) 2NT (P)", ClauseRule<kWeakHeartsClubs>},
    {"(2H) [P (P)] X (P) 2NT (P)", ClauseRule<kWeakSpadesDiamondsClubs>},
    {"(2H) X (2S) 2NT (P)", ClauseRule<kWeakDiamondsClubs>},
    {"(2S) [P (P)] X (P) 2NT (P)", ClauseRule<kWeakHeartsDiamondsClubs>},
};

const AuctionTable kTable("X 2NT", AuctionTable::kNotHandled, kEntries);

}  // namespace

void RegisterDoublerRebidAfterTwoNotrump(BidRules& rules) { AddAuctionTable<kTable>(rules); }
