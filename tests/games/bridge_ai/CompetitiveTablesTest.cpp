// The competitive situation tables: the auctions their entries list, and
// that every registered table lists only auctions the dispatcher sends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/bridge_ai/bidding/BidRules.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveFamilies.h"
#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

std::vector<uint32_t> TheirCodes(const char* pattern) {
    std::string error;
    std::vector<uint32_t> codes;
    for (const ListedAuction& a : ExpandAuction(pattern, &error))
        codes.push_back(a.theirCode);
    EXPECT_EQ(error, "") << pattern;
    return codes;
}

TEST(AuctionPatterns, CodesOfTheListedAuctions) {
    // The opponents' codes as the tables of the doubler's rebids print them.
    EXPECT_EQ(TheirCodes("(1C) X (1D) 1H (2C/2D/1S/1NT/3C/3D/2S/2NT/P) ?"),
              (std::vector<uint32_t>{0x121, 0x122, 0x124, 0x125, 0x126, 0x127, 0x129, 0x12A, 0x12E}));
    EXPECT_EQ(TheirCodes("(1C) X (1D) 1S (3H or 3S)"), (std::vector<uint32_t>{0x12D8, 0x12D9}));
    EXPECT_EQ(TheirCodes("(1C) X (XX) P (P)"), (std::vector<uint32_t>{0x1CE}));
    EXPECT_EQ(TheirCodes("(2D) X (P) 3D (P or X)"), (std::vector<uint32_t>{0x7EE, 0x7EB}));
    // With and without the bracketed calls; our codes with a leading pass.
    std::string error;
    const std::vector<ListedAuction> both = ExpandAuction("(1C) [P (P)] X (P) 1H (P)", &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].theirCode, 0x1EEu);
    EXPECT_EQ(both[0].ourCode, 0xB3u);
    EXPECT_EQ(both[1].theirCode, 0x1EEEu);
    EXPECT_EQ(both[1].ourCode, 0xEB3u);
    EXPECT_FALSE(both[1].weOpened);
    // Every legal call up to 3NT: pass, the redouble and 1H .. 3NT.
    const std::vector<uint32_t> upTo = TheirCodes("1C (1D) X (any call up to 3NT)");
    EXPECT_EQ(upTo.size(), 15u);
    EXPECT_EQ(upTo.front(), 0x2Eu);
    EXPECT_EQ(upTo[1], 0x2Cu);
    EXPECT_EQ(upTo.back(), 0x2DAu);
    EXPECT_EQ(TheirCodes("1D (X) 2C (Pass, or any bid from 2D up to 4NT)").size(), 15u);
    // Their second call below 2C (pass or 1D .. 1NT), then pass, double or 2D .. 7NT.
    EXPECT_EQ(TheirCodes("1C (X) XX (any call) 2C (any call)").size(), 5u * 31u);
}

TEST(AuctionPatterns, FaultsAreReported) {
    const char* faulty[] = {
        "(1C) (P)",           // out of turn
        "(1C) X (1B)",        // no such call
        "(1C) X (P) 1C",      // no legal auction
        "(1C) [P (P) X",      // an open bracket
        "P (1C)",             // the opening is a bid
        "(1C) X (any bid from 3D up to 2D)",
    };
    for (const char* p : faulty) {
        std::string error;
        ExpandAuction(p, &error);
        EXPECT_NE(error, "") << p;
    }
}

TEST(AuctionPatterns, TablesRunTheirEntries) {
    static int ran = 0;
    static const AuctionEntry entries[] = {
        {"(1C) X (P)", [](BiddingContext&) { ran = 1; }},
        {"(1C) X (XX)", nullptr},
    };
    const AuctionTable listing("X", AuctionTable::kNotHandled, entries);
    const AuctionTable passing("X", AuctionTable::kRatePass, entries);
    Evaluated e("S:KQ74 H:AJ83 D:952 C:63", 'N', "1C X P");
    EXPECT_EQ(listing.Run(e.context), 1);
    EXPECT_EQ(ran, 1);
    Evaluated r("S:KQ74 H:AJ83 D:952 C:63", 'N', "1C X XX");
    EXPECT_EQ(listing.Run(r.context), 1);
    EXPECT_EQ(r.context.ratings[kPass], 3);
    Evaluated none("S:KQ74 H:AJ83 D:952 C:63", 'N', "1C X 1D");
    EXPECT_EQ(listing.Run(none.context), 0);
    EXPECT_EQ(none.context.ratings[kPass], 0);
    EXPECT_EQ(passing.Run(none.context), 1);
    EXPECT_EQ(none.context.ratings[kPass], 3);
    EXPECT_EQ(listing.Faults(), "");
}

// Every registered table reads, lists each code once, and lists only
// auctions whose family the dispatcher gives that very table.
TEST(CompetitiveTables, EveryListedAuctionReachesItsTable) {
    BidRules::Program();
    for (const AuctionTable* t : AuctionTables()) {
        EXPECT_EQ(t->Faults(), "") << t->Name();
        for (size_t i = 0; i < t->EntryCount(); ++i)
            for (const ListedAuction& a : ExpandAuction(t->Entry(i).auction, nullptr)) {
                const CompetitiveFamily* f = CompetitiveFamilyFor(a.ourCode, a.theirCode);
                ASSERT_NE(f, nullptr) << t->Entry(i).auction;
                EXPECT_STREQ(f->name, t->Name()) << t->Entry(i).auction;
            }
    }
}

}  // namespace
