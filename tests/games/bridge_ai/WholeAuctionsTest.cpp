// Whole auctions bid by four computer seats on seeded deals: every call is
// legal, every auction ends as the rules of the game end it, and most sides
// with the values for game bid one. Each auction is written to
// bridge-auctions.log in the working directory (build/ under CTest); a
// summary is printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "games/bridge/BridgeDeal.h"
#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

int HcpOf(const BridgeHand& hand) {
    return 4 * hand.CountRank(BridgeRank::Ace) + 3 * hand.CountRank(BridgeRank::King) +
           2 * hand.CountRank(BridgeRank::Queen) + hand.CountRank(BridgeRank::Jack);
}

const char* SeatName(BridgeSeat s) {
    return s == BridgeSeat::Seat4 ? "N" : s == BridgeSeat::Seat3 ? "E" : s == BridgeSeat::Seat2 ? "S" : "W";
}

TEST(WholeAuctions, SeededDealsEndLegally) {
    constexpr uint32_t kDeals = 3000;
    std::FILE* log = std::fopen("bridge-auctions.log", "w");
    ASSERT_NE(log, nullptr);
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
    std::map<std::string, int> byKind;
    int longest = 0;
    int gameValues = 0, gamesBid = 0;  // sides with 26 HCP and no part-score
    std::string oddities;
    for (uint32_t seed = 1; seed <= kDeals; ++seed) {
        const BridgeDealCode deal = BridgeDealCode::OfSeed(seed);
        // Vulnerability and part-scores by the seed: each side's state
        // from two bits.
        BiddingScore sides[2];
        for (int s = 0; s < 2; ++s) {
            sides[s].weVulnerable = int(seed >> (2 + s) & 1);
            sides[s].ourPartScore = (seed >> (4 + 2 * s) & 3) == 3 ? 40 : (seed >> (4 + 2 * s) & 3) == 2 ? 20 : 0;
        }
        for (int s = 0; s < 2; ++s)
            sides[s].theyVulnerable = sides[1 - s].weVulnerable;
        BridgeAuction auction;
        auction.Start(BridgeSeat::FromCode(int(seed & 3)));
        std::string calls;
        while (auction.IsOpen() && auction.Count() < 100) {
            const BridgeSeat seat = auction.NextCaller();
            int ratings[kCallCount];
            const BridgeCall call = ai.RateCalls(deal.HandOf(seat), auction, nullptr,
                                                 sides[seat.Side() == BridgeSide::Side0 ? 0 : 1], ratings);
            ASSERT_TRUE(auction.IsLegal(call)) << "deal " << seed << " after " << calls;
            calls += (calls.empty() ? "" : " ") + Text(call);
            auction.AddCall(call);
        }
        ASSERT_FALSE(auction.IsOpen()) << "deal " << seed << " did not end: " << calls;
        longest = std::max(longest, auction.Count());
        int hcp[2] = {0, 0};
        for (int code = 0; code < 4; ++code) {
            const BridgeSeat seat = BridgeSeat::FromCode(code);
            hcp[seat.Side() == BridgeSide::Side0 ? 0 : 1] += HcpOf(deal.HandOf(seat));
        }
        int gameSide = -1;
        for (int s = 0; s < 2; ++s)
            if (hcp[s] >= 26 && sides[s].ourPartScore == 0)
                gameSide = s;
        gameValues += gameSide >= 0;
        std::string contract = "passed out";
        std::string kind = "passed out";
        if (!auction.Contract().IsNone()) {
            const BridgeSeat declarer = auction.Declarer();
            const int level = auction.Contract().Bid().Level().Number();
            const int strain = auction.Contract().Bid().Strain().Number();
            const int side = declarer.Side() == BridgeSide::Side0 ? 0 : 1;
            contract = Text(BridgeCall(auction.Contract().Bid())) + std::string(" by ") + SeatName(declarer);
            if (auction.Contract().Doubling() == BridgeDoubling::Doubled)
                contract += " doubled";
            else if (auction.Contract().Doubling() == BridgeDoubling::Redoubled)
                contract += " redoubled";
            const bool game = strain == 5 ? level >= 3 : strain >= 3 ? level >= 4 : level >= 5;
            kind = level == 7 ? "grand slam" : level == 6 ? "small slam" : game ? "game" : "part-score";
            gamesBid += game && side == gameSide;
            char buf[160];
            if ((level >= 6 && hcp[side] < 29) || (!game && hcp[side] >= 30 && sides[side].ourPartScore == 0)) {
                std::snprintf(buf, sizeof buf, "  deal %u: %s with %d HCP: %s\n", seed, contract.c_str(), hcp[side],
                              calls.c_str());
                oddities += buf;
            }
        } else if (hcp[0] >= 26 || hcp[1] >= 26) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "  deal %u: passed out with %d/%d HCP\n", seed, hcp[0], hcp[1]);
            oddities += buf;
        }
        ++byKind[kind];
        std::fprintf(log, "deal %u dealer %s ns %s%d ew %s%d hcp %d/%d: %s -> %s\n", seed,
                     SeatName(BridgeSeat::FromCode(int(seed & 3))), sides[0].weVulnerable ? "vul " : "",
                     sides[0].ourPartScore, sides[1].weVulnerable ? "vul " : "", sides[1].ourPartScore, hcp[0], hcp[1],
                     calls.c_str(), contract.c_str());
    }
    std::fclose(log);
    std::printf("%u deals bid to the end (longest auction %d calls):", kDeals, longest);
    for (const auto& [kind, n] : byKind)
        std::printf(" %s %d,", kind.c_str(), n);
    std::printf("\n%d of %d sides with 26 HCP or more and no part-score bid game or more", gamesBid, gameValues);
    std::printf("\nslams below 29 HCP, part-scores from 30 HCP without a part-score, passed-out 26 HCP:\n%s",
                oddities.c_str());
    EXPECT_GE(2 * gamesBid, gameValues);
}

}  // namespace
