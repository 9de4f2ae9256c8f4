// Our 2D, 2H or 2S overcall, direct or balancing: the overcaller's second
// call after partner's answer. Most auctions pass partner's call.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/LaterCallsClauses.h"

namespace {

using namespace later_calls;

// Partner's 2NT: 3NT with 15 HCP and 3 HCP in the suits named.
constexpr auto kGameClubs = NotrumpGame({kClubs});
// As after 2C, the guards are the side suits the opponents have not shown. Clubs are in each list
// because no 2NT auction listed with these rules has a club bid.
constexpr auto kGameSpadesClubs = NotrumpGame({kSpades, kClubs});
constexpr auto kGameHeartsClubs = NotrumpGame({kHearts, kClubs});
constexpr auto kGameDiamondsClubs = NotrumpGame({kDiamonds, kClubs});
// Partner's 2NT after our cue bid of their major.
constexpr auto kMinorSuitAnswer = SuitOrElse(kClubs, 5, k3C, k3D);
// Strength alone decides, with no heart test: 15 HCP bids 4H and 14 passes.
const Clause kHeartGameOnStrength[] = {{When().Hcp(15), k4H}, {When(), kPass}};
// Unlike the rule above, this one also wants three cards in the suit, so both tests must hold for
// game.
constexpr auto kHeartGameOrPass = GameOrPass(kHearts, 3);
constexpr auto kSpadeGameOrPass = GameOrPass(kSpades, 3);

// Only 2H over a 1S opening can be raised, to 3H or, with 15 HCP, to 4H, and both need three
// hearts. After (1D) or (1NT) partner's 2H is passed.
const AuctionEntry kTwoDiamondTwoHeartEntries[] = {
    {"(1D) 2D (P/X) 2H (P)", nullptr},
    {"(1D/1NT) 2D (P) 2H (X)", nullptr},
    {"(1NT) P (P) 2D (P) 2H (X)", nullptr},
    {"(1NT) [P (P)] 2D (P) 2H (P)", nullptr},
    {"(1S) [P (P)] 2D (P) 2H (P)", ClauseRule<kHeartsGameTry>},
};
// The spade counterpart, raised only after a 1H opening. Their 2H may come between without
// changing the rule.
const AuctionEntry kTwoDiamondTwoSpadeEntries[] = {
    {"(1D) 2D (P/2H) 2S (X)", nullptr},
    {"(1D) 2D (P/X) 2S (P)", nullptr},
    {"(1D/1NT) 2D (2H) 2S (P)", nullptr},
    {"(1NT) P (P) 2D (2H) 2S (P)", nullptr},
    {"(1NT) [P (P)] 2D (P) 2S (P)", nullptr},
    {"(1H) [P (P)] 2D (P/2H) 2S (P)", ClauseRule<kSpadesGameTry>},
};
// After (1D) 2D the 2NT is passed, doubled or not. After a major opening clubs must be guarded,
// and the other major too unless they doubled 2D or bid that major: (1S) 2D (2H) 2NT asks only for
// clubs, (1S) 2D (2S) 2NT for hearts and clubs.
const AuctionEntry kTwoDiamondTwoNotrumpEntries[] = {
    {"(1D) 2D (P/2H/2S) 2NT (X)", nullptr},
    {"(1D) 2D (P/X/2H/2S) 2NT (P)", nullptr},
    {"(1H) [P (P)] 2D (P) 2NT (P)", ClauseRule<kGameSpadesClubs>},
    {"(1H) [P (P)] 2D (X) 2NT (P)", ClauseRule<kGameClubs>},
    {"(1H) 2D (2H) 2NT (P)", ClauseRule<kGameSpadesClubs>},
    {"(1H) 2D (2S) 2NT (P)", ClauseRule<kGameClubs>},
    {"(1S) [P (P)] 2D (P) 2NT (P)", ClauseRule<kGameHeartsClubs>},
    {"(1S) [P (P)] 2D (X) 2NT (P)", ClauseRule<kGameClubs>},
    {"(1S) 2D (2H) 2NT (P)", ClauseRule<kGameClubs>},
    {"(1S) 2D (2S) 2NT (P)", ClauseRule<kGameHeartsClubs>},
};
// Only the 1D opening is listed, so partner's 3C after 2D over another opening is not handled.
const AuctionEntry kTwoDiamondThreeClubEntries[] = {
    {"(1D) 2D (P/X/2H/2S/2NT) 3C (P)", nullptr},
    {"(1D) 2D (P/2H/2S/2NT) 3C (X)", nullptr},
};
// The doubled row leaves out (X) over 2D, just as the 3C rows above do.
const AuctionEntry kTwoDiamondThreeHeartEntries[] = {
    {"(1D) 2D (P/X/2H/2S/2NT/3C/3D) 3H (P)", nullptr},
    {"(1D) 2D (P/2H/2S/2NT/3C/3D) 3H (X)", nullptr},
};
// The opening decides what 2S gets: over (2D) it may be raised to 3S or 4S with three spades,
// while over (1H) or (1NT) it is passed with any hand.
const AuctionEntry kTwoHeartTwoSpadeEntries[] = {
    {"(2D) [P (P)] 2H (P) 2S (P)", ClauseRule<kSpadesGameTry>},
    {"(1H/1NT) [P (P)] 2H (P/X) 2S (P/X)", nullptr},
};
// After our cue bid of hearts the 2NT is answered in a minor and is not passed: five clubs bid 3C,
// any other hand 3D, so four clubs with five diamonds gives 3D. After (1S) our hearts were an
// ordinary overcall and 2NT may become 3NT.
const AuctionEntry kTwoHeartTwoNotrumpEntries[] = {
    {"(1H) [P (P)] 2H (P/X) 2NT (P/X)", ClauseRule<kMinorSuitAnswer>},
    {"(1S) [P (P)] 2H (P) 2NT (P)", ClauseRule<kGameDiamondsClubs>},
    {"(1S) 2H (2S) 2NT (P)", ClauseRule<kGameDiamondsClubs>},
};
// After the cue bid partner's 3C ends our bidding, even when it is doubled.
const AuctionEntry kTwoHeartThreeClubEntries[] = {{"(1H) [P (P)] 2H (P/X) 3C (P/X)", nullptr}};
const AuctionEntry kTwoHeartThreeDiamondEntries[] = {{"(1H) [P (P)] 2H (P/X) 3D (P/X)", nullptr}};
// The two rows use different tests: after (1S) 15 HCP is enough for 4H, while after (2D) three
// hearts are needed as well.
const AuctionEntry kTwoHeartThreeHeartEntries[] = {
    {"(1S) 2H (P/2S/2NT/3C) 3H (P)", ClauseRule<kHeartGameOnStrength>},
    {"(2D) 2H (P/2S/2NT/3C/3D) 3H (P)", ClauseRule<kHeartGameOrPass>},
};
// Their 2S or 3H in between is listed only for the direct seat; the balancing row wants a pass
// over 2H.
const AuctionEntry kTwoHeartThreeSpadeEntries[] = {
    {"(1H) 2H (P/2S/3H) 3S (P/X)", nullptr},
    {"(1H) P (P) 2H (P) 3S (P/X)", nullptr},
};
// The cue bid of spades uses the same minor answer as that of hearts: 3C with five clubs, else 3D.
const AuctionEntry kTwoSpadeTwoNotrumpEntries[] = {
    {"(1S) [P (P)] 2S (P/X) 2NT (P/X)", ClauseRule<kMinorSuitAnswer>},
};
const AuctionEntry kTwoSpadeThreeClubEntries[] = {{"(1S) [P (P)] 2S (P/X) 3C (P/X)", nullptr}};
const AuctionEntry kTwoSpadeThreeDiamondEntries[] = {{"(1S) [P (P)] 2S (P/X) 3D (P/X)", nullptr}};
// With spades as their suit, 3H is partner's choice of a suit and is passed.
const AuctionEntry kTwoSpadeThreeHeartEntries[] = {{"(1S) [P (P)] 2S (P/X) 3H (P/X)", nullptr}};
// Their 3H has its own row because it is listed only as a raise of a 2H opening; (2D) 2S (3H) 3S
// is not handled. Both rows need 15 HCP and three spades for 4S.
const AuctionEntry kTwoSpadeThreeSpadeEntries[] = {
    {"(2D/2H) 2S (P/2NT/3C/3D) 3S (P)", ClauseRule<kSpadeGameOrPass>},
    {"(2H) 2S (3H) 3S (P)", ClauseRule<kSpadeGameOrPass>},
};

using T = AuctionTable;
// The tables run by our overcall, then by partner's answer. Those without rows, such as 2D 3D and
// 2D 3S, answer kNotHandled in every auction.
const T kTwoDiamondDoubleTable("2D X", T::kNotHandled);
const T kTwoDiamondRedoubleTable("2D XX", T::kNotHandled);
const T kTwoDiamondTwoHeartTable("2D 2H", T::kNotHandled, kTwoDiamondTwoHeartEntries);
const T kTwoDiamondTwoSpadeTable("2D 2S", T::kNotHandled, kTwoDiamondTwoSpadeEntries);
const T kTwoDiamondTwoNotrumpTable("2D 2NT", T::kNotHandled, kTwoDiamondTwoNotrumpEntries);
const T kTwoDiamondThreeClubTable("2D 3C", T::kNotHandled, kTwoDiamondThreeClubEntries);
const T kTwoDiamondThreeDiamondTable("2D 3D", T::kNotHandled);
const T kTwoDiamondThreeHeartTable("2D 3H", T::kNotHandled, kTwoDiamondThreeHeartEntries);
const T kTwoDiamondThreeSpadeTable("2D 3S", T::kNotHandled);
const T kTwoHeartDoubleTable("2H X", T::kNotHandled);
const T kTwoHeartRedoubleTable("2H XX", T::kNotHandled);
const T kTwoHeartTwoSpadeTable("2H 2S", T::kNotHandled, kTwoHeartTwoSpadeEntries);
const T kTwoHeartTwoNotrumpTable("2H 2NT", T::kNotHandled, kTwoHeartTwoNotrumpEntries);
const T kTwoHeartThreeClubTable("2H 3C", T::kNotHandled, kTwoHeartThreeClubEntries);
const T kTwoHeartThreeDiamondTable("2H 3D", T::kNotHandled, kTwoHeartThreeDiamondEntries);
const T kTwoHeartThreeHeartTable("2H 3H", T::kNotHandled, kTwoHeartThreeHeartEntries);
const T kTwoHeartThreeSpadeTable("2H 3S", T::kNotHandled, kTwoHeartThreeSpadeEntries);
const T kTwoSpadeDoubleTable("2S X", T::kNotHandled);
const T kTwoSpadeRedoubleTable("2S XX", T::kNotHandled);
const T kTwoSpadeTwoNotrumpTable("2S 2NT", T::kNotHandled, kTwoSpadeTwoNotrumpEntries);
const T kTwoSpadeThreeClubTable("2S 3C", T::kNotHandled, kTwoSpadeThreeClubEntries);
const T kTwoSpadeThreeDiamondTable("2S 3D", T::kNotHandled, kTwoSpadeThreeDiamondEntries);
const T kTwoSpadeThreeHeartTable("2S 3H", T::kNotHandled, kTwoSpadeThreeHeartEntries);
const T kTwoSpadeThreeSpadeTable("2S 3S", T::kNotHandled, kTwoSpadeThreeSpadeEntries);

}  // namespace

// A new answer needs its table both defined above and named in this list, since defining it alone
// registers nothing.
void RegisterLaterCallsAfterTwoLevelOvercall(BidRules& rules) {
    AddAuctionTables<kTwoDiamondDoubleTable, kTwoDiamondRedoubleTable, kTwoDiamondTwoHeartTable,
                     kTwoDiamondTwoSpadeTable, kTwoDiamondTwoNotrumpTable, kTwoDiamondThreeClubTable,
                     kTwoDiamondThreeDiamondTable, kTwoDiamondThreeHeartTable, kTwoDiamondThreeSpadeTable,
                     kTwoHeartDoubleTable, kTwoHeartRedoubleTable, kTwoHeartTwoSpadeTable, kTwoHeartTwoNotrumpTable,
                     kTwoHeartThreeClubTable, kTwoHeartThreeDiamondTable, kTwoHeartThreeHeartTable,
                     kTwoHeartThreeSpadeTable, kTwoSpadeDoubleTable, kTwoSpadeRedoubleTable, kTwoSpadeTwoNotrumpTable,
                     kTwoSpadeThreeClubTable, kTwoSpadeThreeDiamondTable, kTwoSpadeThreeHeartTable,
                     kTwoSpadeThreeSpadeTable>(rules);
}
