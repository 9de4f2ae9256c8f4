// The bridge room's Actions menu and the player's statistics: a scored
// deal started over is taken back out of them.
#include "BridgeRoomFixture.h"

using namespace bridge_room_test;

TEST_F(BridgeRoomTest, ReplayingAScoredDealTakesItsStatisticsBack) {
    room->SetAutoplay(true);
    // A deal played out and scored (not passed out), its sheet on screen.
    ASSERT_TRUE(Until([&] { return bridge->Scored(); }, 200000));
    room->SetAutoplay(false);
    const int before = bridge->History().CurrentRubber()->DealsPlayed();
    const BridgeRubber* r = bridge->History().CurrentRubber();
    const int points = rec::GetI32(Block() + bridge_block::kNetPoints);
    const int deal = r->DealScore(before, BridgeSide::Side0) - r->DealScore(before, BridgeSide::Side1);
    fake.answers = {IDYES};
    bridge->ActionCommand(40103);
    EXPECT_FALSE(bridge->Scored());
    EXPECT_EQ(rec::GetI32(Block() + bridge_block::kNetPoints), points - deal);
    EXPECT_EQ(Step(), BridgeGameStep::kPlaySetUp);
    EXPECT_EQ(bridge->History().CurrentRubber()->DealsPlayed(), before - 1);
    // Played again and scored again: it counts once.
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] { return bridge->Scored(); }, 200000));
    const int again = bridge->History().CurrentRubber()->DealScore(before, BridgeSide::Side0) -
                      bridge->History().CurrentRubber()->DealScore(before, BridgeSide::Side1);
    EXPECT_EQ(rec::GetI32(Block() + bridge_block::kNetPoints), points - deal + again);
    EXPECT_EQ(bridge->History().CurrentRubber()->DealsPlayed(), before);
}

TEST_F(BridgeRoomTest, RedealingOrRebiddingAScoredDealTakesItsStatisticsBack) {
    // The deal that ends a rubber, scored, then started over with a new deal
    // or a new auction: neither the deal's points nor the rubber stay
    // counted; played again, the rubber counts once.
    for (const uint32_t command : {40101u, 40102u}) {
        SCOPED_TRACE(testing::Message() << "command " << command);
        rec::SetI32(Block() + bridge_block::kNetPoints, 0);
        rec::SetI32(Block() + bridge_block::kRubbersWon, 0);
        rec::SetI32(Block() + bridge_block::kRubbersLost, 0);
        room->SetAutoplay(true);
        int beforeLast = 0;
        ASSERT_TRUE(Until([&] {
            const BridgeRubber* r = bridge->History().CurrentRubber();
            if (!bridge->Scored())
                beforeLast = rec::GetI32(Block() + bridge_block::kNetPoints);
            return r && r->IsFinished() && bridge->Scored();
        }, 400000));
        room->SetAutoplay(false);
        const int rubbers = bridge->History().RubberCount();
        const int won = rec::GetI32(Block() + bridge_block::kRubbersWon);
        const int lost = rec::GetI32(Block() + bridge_block::kRubbersLost);
        ASSERT_EQ(won + lost, 1);
        fake.answers = {IDYES};
        bridge->ActionCommand(command);
        EXPECT_FALSE(bridge->Scored());
        EXPECT_EQ(rec::GetI32(Block() + bridge_block::kNetPoints), beforeLast);
        EXPECT_EQ(rec::GetI32(Block() + bridge_block::kRubbersWon) + rec::GetI32(Block() + bridge_block::kRubbersLost), 0);
        EXPECT_FALSE(bridge->History().CurrentRubber()->IsFinished());
        room->SetAutoplay(true);
        ASSERT_TRUE(Until([&] {
            const BridgeRubber* r = bridge->History().CurrentRubber();
            return r && r->IsFinished() && bridge->Scored();
        }, 400000));
        EXPECT_EQ(rec::GetI32(Block() + bridge_block::kRubbersWon) + rec::GetI32(Block() + bridge_block::kRubbersLost), 1);
        // On to the next rubber.
        ASSERT_TRUE(Until([&] { return bridge->History().RubberCount() == rubbers + 1; }, 20000));
    }
}
