// Whole auctions bid by four computer seats on seeded deals: every call is
// legal, every auction ends as the rules of the game end it, and most sides
// with the values for game bid one; in the auctions where both sides call,
// the contracts are sensible ones. Each auction is written to a log in a
// temporary folder, kept (its path printed) when the test fails; a summary
// is printed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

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

// The auctions of one test, written to a file of a temporary folder of
// its own; removed afterwards unless the test failed.
class AuctionLog {
public:
    explicit AuctionLog(const char* name) {
        char folder[] = "/tmp/zc_auctions_XXXXXX";
        if (!mkdtemp(folder))
            return;
        folder_ = folder;
        path_ = folder_ + "/" + name;
        file_ = std::fopen(path_.c_str(), "w");
    }
    ~AuctionLog() {
        if (file_)
            std::fclose(file_);
        if (folder_.empty())
            return;
        if (::testing::Test::HasFailure()) {
            std::printf("the auctions are in %s\n", path_.c_str());
            return;
        }
        std::remove(path_.c_str());
        rmdir(folder_.c_str());
    }
    std::FILE* File() const { return file_; }

private:
    std::string folder_, path_;
    std::FILE* file_ = nullptr;
};

const char* SeatName(BridgeSeat s) {
    return s == BridgeSeat::Seat4 ? "N" : s == BridgeSeat::Seat3 ? "E" : s == BridgeSeat::Seat2 ? "S" : "W";
}

// One seeded deal bid to the end by four computer seats at the top skill,
// vulnerability and part-scores taken from the seed's bits.
struct BidDeal {
    BridgeDealCode deal;
    BiddingScore sides[2];  // north-south, east-west
    BridgeAuction auction;
    std::string calls;
    int hcp[2] = {0, 0};
};

int SideOf(BridgeSeat s) { return s.Side() == BridgeSide::Side0 ? 0 : 1; }

// False (with a failure) when a call is illegal or the auction does not end.
bool Bid(uint32_t seed, BridgeSAYCPlayerAI& ai, BidDeal& d) {
    d.deal = BridgeDealCode::OfSeed(seed);
    // Each side's state from two bits.
    for (int s = 0; s < 2; ++s) {
        d.sides[s].weVulnerable = int(seed >> (2 + s) & 1);
        d.sides[s].ourPartScore = (seed >> (4 + 2 * s) & 3) == 3 ? 40 : (seed >> (4 + 2 * s) & 3) == 2 ? 20 : 0;
    }
    for (int s = 0; s < 2; ++s)
        d.sides[s].theyVulnerable = d.sides[1 - s].weVulnerable;
    d.auction.Start(BridgeSeat::FromCode(int(seed & 3)));
    while (d.auction.IsOpen() && d.auction.Count() < 100) {
        const BridgeSeat seat = d.auction.NextCaller();
        int ratings[kCallCount];
        const BridgeCall call = ai.RateCalls(d.deal.HandOf(seat), d.auction, nullptr, d.sides[SideOf(seat)], ratings);
        if (!d.auction.IsLegal(call)) {
            ADD_FAILURE() << "deal " << seed << " after " << d.calls;
            return false;
        }
        d.calls += (d.calls.empty() ? "" : " ") + Text(call);
        d.auction.AddCall(call);
    }
    if (d.auction.IsOpen()) {
        ADD_FAILURE() << "deal " << seed << " did not end: " << d.calls;
        return false;
    }
    for (int code = 0; code < 4; ++code) {
        const BridgeSeat seat = BridgeSeat::FromCode(code);
        d.hcp[SideOf(seat)] += HcpOf(d.deal.HandOf(seat));
    }
    return true;
}

std::string ContractText(const BridgeAuction& auction) {
    if (auction.Contract().IsNone())
        return "passed out";
    std::string contract =
        Text(BridgeCall(auction.Contract().Bid())) + std::string(" by ") + SeatName(auction.Declarer());
    if (auction.Contract().Doubling() == BridgeDoubling::Doubled)
        contract += " doubled";
    else if (auction.Contract().Doubling() == BridgeDoubling::Redoubled)
        contract += " redoubled";
    return contract;
}

TEST(WholeAuctions, SeededDealsEndLegally) {
    constexpr uint32_t kDeals = 3000;
    AuctionLog auctions("bridge-auctions.log");
    std::FILE* log = auctions.File();
    ASSERT_NE(log, nullptr);
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
    std::map<std::string, int> byKind;
    int longest = 0;
    int gameValues = 0, gamesBid = 0;  // sides with 26 HCP and no part-score
    std::string oddities;
    for (uint32_t seed = 1; seed <= kDeals; ++seed) {
        BidDeal d;
        ASSERT_TRUE(Bid(seed, ai, d));
        const BridgeAuction& auction = d.auction;
        const BiddingScore* sides = d.sides;
        const int* hcp = d.hcp;
        const std::string& calls = d.calls;
        longest = std::max(longest, auction.Count());
        int gameSide = -1;
        for (int s = 0; s < 2; ++s)
            if (hcp[s] >= 26 && sides[s].ourPartScore == 0)
                gameSide = s;
        gameValues += gameSide >= 0;
        std::string contract = "passed out";
        std::string kind = "passed out";
        if (!auction.Contract().IsNone()) {
            const int level = auction.Contract().Bid().Level().Number();
            const int strain = auction.Contract().Bid().Strain().Number();
            const int side = SideOf(auction.Declarer());
            contract = ContractText(auction);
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
    std::printf("%u deals bid to the end (longest auction %d calls):", kDeals, longest);
    for (const auto& [kind, n] : byKind)
        std::printf(" %s %d,", kind.c_str(), n);
    std::printf("\n%d of %d sides with 26 HCP or more and no part-score bid game or more", gamesBid, gameValues);
    std::printf("\nslams below 29 HCP, part-scores from 30 HCP without a part-score, passed-out 26 HCP:\n%s",
                oddities.c_str());
    EXPECT_GE(2 * gamesBid, gameValues);
}

// Auctions in which both sides made a call other than Pass: every call is
// legal, and the contracts are sensible: a suit contract has seven trumps
// between declarer and dummy, and a game or slam has the points (23 HCP) or
// the fit (nine trumps) for it, or is doubled (a sacrifice or a penalty).
TEST(WholeAuctions, ContestedDealsEndInSensibleContracts) {
    constexpr uint32_t kDeals = 20000;
    AuctionLog auctions("bridge-contested-auctions.log");
    std::FILE* log = auctions.File();
    ASSERT_NE(log, nullptr);
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
    int contested = 0, contracts = 0, doubled = 0, misfits = 0, thinGames = 0;
    std::map<std::string, int> byKind;
    std::string oddities;
    for (uint32_t seed = 1; seed <= kDeals; ++seed) {
        BidDeal d;
        ASSERT_TRUE(Bid(seed, ai, d));
        bool called[2] = {false, false};
        for (int i = 0; i < d.auction.Count(); ++i)
            if (Text(d.auction.Call(i + 1)) != "Pass")
                called[SideOf(d.auction.SeatOfIndex(i))] = true;
        if (!called[0] || !called[1])
            continue;
        ++contested;
        std::string note;
        std::string kind = "passed out";
        if (!d.auction.Contract().IsNone()) {
            ++contracts;
            const BridgeSeat declarer = d.auction.Declarer();
            const int side = SideOf(declarer);
            const BridgeStrain strain = d.auction.Contract().Bid().Strain();
            const int level = d.auction.Contract().Bid().Level().Number();
            const bool isDoubled = d.auction.Contract().Doubling() == BridgeDoubling::Doubled ||
                                   d.auction.Contract().Doubling() == BridgeDoubling::Redoubled;
            doubled += isDoubled;
            int fit = 13;
            if (strain != BridgeStrain::NoTrump) {
                const BridgeSuit trumps = strain.Suit();
                fit = d.deal.HandOf(declarer).Shape().SuitLength(trumps) +
                      d.deal.HandOf(declarer.Partner()).Shape().SuitLength(trumps);
            }
            const bool game =
                strain == BridgeStrain::NoTrump ? level >= 3 : strain.Number() >= 3 ? level >= 4 : level >= 5;
            kind = level >= 6 ? "slam" : game ? "game" : "part-score";
            if (fit < 7) {
                ++misfits;
                note = " (" + std::to_string(fit) + " trumps)";
            } else if (game && d.hcp[side] < 23 && fit < 9 && !isDoubled) {
                ++thinGames;
                note = " (" + std::to_string(d.hcp[side]) + " HCP, " + std::to_string(fit) + " trumps)";
            }
            if (!note.empty() && oddities.size() < 4000)
                oddities +=
                    "  deal " + std::to_string(seed) + ": " + ContractText(d.auction) + note + ": " + d.calls + "\n";
        }
        ++byKind[kind];
        std::fprintf(log, "deal %u dealer %s ns %s%d ew %s%d hcp %d/%d: %s -> %s%s\n", seed,
                     SeatName(BridgeSeat::FromCode(int(seed & 3))), d.sides[0].weVulnerable ? "vul " : "",
                     d.sides[0].ourPartScore, d.sides[1].weVulnerable ? "vul " : "", d.sides[1].ourPartScore, d.hcp[0],
                     d.hcp[1], d.calls.c_str(), ContractText(d.auction).c_str(), note.c_str());
    }
    std::printf("%d of %u deals contested:", contested, kDeals);
    for (const auto& [kind, n] : byKind)
        std::printf(" %s %d,", kind.c_str(), n);
    std::printf(" %d doubled\n%d contracts with fewer than seven trumps, %d games without 23 HCP or nine trumps:\n%s",
                doubled, misfits, thinGames, oddities.c_str());
    EXPECT_GT(contested, int(kDeals / 5));
    EXPECT_LE(20 * misfits, contracts);
    EXPECT_LE(20 * thinGames, contracts);
}

}  // namespace
