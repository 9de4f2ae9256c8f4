// The computer player as the table asks it: the maker, the score it reads
// from the rubber, and whole deals played by all four seats.
#include <gtest/gtest.h>

#include <vector>

#include "games/bridge/BridgeComputer.h"
#include "games/bridge/BridgeDeal.h"
#include "games/bridge_ai/BridgeAIPlayer.h"
#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

TEST(TablePlayer, MakerGivesTheSAYCPlayer) {
    InstallBridgeAI();
    for (int skill = 1; skill <= 3; ++skill) {
        auto player = MakeBridgeComputerPlayer(skill);
        auto* ai = dynamic_cast<BridgeAIComputerPlayer*>(player.get());
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->AI().Skill().Value(), skill);
    }
    SetBridgeComputerMaker(nullptr);
    EXPECT_EQ(dynamic_cast<BridgeAIComputerPlayer*>(MakeBridgeComputerPlayer(3).get()), nullptr);
}

TEST(TablePlayer, ScoreFromTheRubber) {
    BridgeRubber rubber;
    rubber.StartRubber(BridgeSeat::Seat4);
    // North-South make 4S (a game), East-West 2H (60 below the line).
    rubber.ScoreDeal(BridgeSide::Side0, BridgeContract(uint8_t(0x88 + 0x44)), 10, nullptr, nullptr);
    rubber.ScoreDeal(BridgeSide::Side1, BridgeContract(uint8_t(0x88 + 0x23)), 8, nullptr, nullptr);
    const BiddingScore north = BiddingScoreOf(rubber, BridgeSeat::Seat4);
    EXPECT_EQ(north.weVulnerable, 1);
    EXPECT_EQ(north.theyVulnerable, 0);
    EXPECT_EQ(north.ourPartScore, 0);
    const BiddingScore east = BiddingScoreOf(rubber, BridgeSeat::Seat3);
    EXPECT_EQ(east.weVulnerable, 0);
    EXPECT_EQ(east.theyVulnerable, 1);
    EXPECT_EQ(east.ourPartScore, 60);
}

// Every call and card of one deal played by four computer seats through
// the table's checks; the checked decision must be the player's own.
std::vector<uint8_t> PlayDeal(uint32_t seed, int skill) {
    InstallBridgeAI();
    const BridgeDealCode deal = BridgeDealCode::OfSeed(seed);
    const BridgeRubber rubber;
    std::vector<uint8_t> record;
    BridgeAuction auction;
    auction.Start(BridgeSeat::FromCode(int(seed & 3)));
    while (auction.IsOpen() && auction.Count() < 60) {
        auto player = MakeBridgeComputerPlayer(skill);
        const BridgeHand hand = deal.HandOf(auction.NextCaller());
        const BridgeCall call = player->ChooseCall(hand, auction, rubber);
        EXPECT_TRUE(auction.IsLegal(call));
        record.push_back(call.Value());
        auction.AddCall(call);
    }
    EXPECT_FALSE(auction.IsOpen());
    if (auction.Contract().IsNone())
        return record;
    BridgePlay play;
    play.Reset();
    for (const BridgeSeat s : {BridgeSeat::Seat1, BridgeSeat::Seat2, BridgeSeat::Seat3, BridgeSeat::Seat4})
        play.SetHand(s, deal.HandOf(s));
    const BridgeSeat leader = auction.Declarer().Next();
    play.Start(leader, auction.Contract().Bid().Strain());
    {
        auto player = MakeBridgeComputerPlayer(skill);
        const BridgeCard lead = player->ChooseOpeningLead(play.HandOf(leader), auction, rubber);
        EXPECT_TRUE(play.HandOf(leader).HasHeld(lead));
        record.push_back(lead.Value());
        play.PlayCard(lead);
    }
    while (!play.IsOver()) {
        auto player = MakeBridgeComputerPlayer(skill);
        const BridgeCard card = player->ChooseCard(play, auction, rubber);
        EXPECT_TRUE(play.HandOf(play.PlayerToPlay()).HasHeld(card) && play.IsLegal(card));
        record.push_back(card.Value());
        play.PlayCard(card);
    }
    return record;
}

TEST(TablePlayer, WholeDealsReproducibleAtEachSkill) {
    // At each skill the first deal from seed 11 on that is not passed out
    // is played twice from the same generator state.
    for (int skill = 1; skill <= 3; ++skill) {
        std::vector<uint8_t> first;
        uint32_t seed = 11;
        for (; seed < 20 && first.size() <= 52; ++seed) {
            DealRandom::Seed(seed);
            first = PlayDeal(seed, skill);
        }
        ASSERT_GT(first.size(), 52u) << "skill " << skill;
        const uint32_t after = DealRandom::State();
        DealRandom::Seed(seed - 1);
        EXPECT_EQ(PlayDeal(seed - 1, skill), first) << "seed " << seed - 1 << " skill " << skill;
        EXPECT_EQ(DealRandom::State(), after);
    }
    SetBridgeComputerMaker(nullptr);
}

}  // namespace
