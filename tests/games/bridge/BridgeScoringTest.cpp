// Rubber, four-deal and simplified scoring, and the rubber summary of saved
// games.
#include "BridgeTestSupport.h"
#include "games/bridge/BridgeRubber.h"
#include "shell/UserRecord.h"

using namespace bridge_test;

namespace {

const BridgeSide kNS = BridgeSide::Side0;
const BridgeSide kEW = BridgeSide::Side1;

// "4S", "1NTX", "3NTXX".
BridgeContract ContractOf(const std::string& text) {
    std::string bid = text;
    BridgeDoubling doubling = BridgeDoubling::Undoubled;
    if (bid.size() > 2 && bid.compare(bid.size() - 2, 2, "XX") == 0) {
        doubling = BridgeDoubling::Redoubled;
        bid.resize(bid.size() - 2);
    } else if (bid.back() == 'X') {
        doubling = BridgeDoubling::Doubled;
        bid.pop_back();
    }
    BridgeContract c;
    c.Set(doubling, CallOfText(bid).Bid());
    return c;
}

// Starts a rubber with seat 4 dealing.
template <typename R>
R Started() {
    R r;
    r.Reset();
    r.StartRubber(BridgeSeat::Seat4);
    return r;
}

void Score(BridgeRubber& r, BridgeSide side, const std::string& contract, int tricks) {
    r.ScoreDeal(side, ContractOf(contract), tricks, nullptr, nullptr);
}

void PassOut(BridgeRubber& r) { r.ScoreDeal(kNS, BridgeContract(), 0, nullptr, nullptr); }

}  // namespace

TEST(BridgeRubberScoring, ContractsMadeAndDefeated) {
    struct {
        const char* contract;
        int tricks;
        bool vulnerable;   // the declaring side has a game already
        int trick, over, under, doubled, slam;
        bool game;
    } cases[] = {
        {"4S", 11, false, 120, 30, 0, 0, 0, true},
        {"1NTX", 7, false, 80, 0, 0, 50, 0, false},
        {"1NTXX", 7, false, 160, 0, 0, 100, 0, true},
        {"3NT", 9, false, 100, 0, 0, 0, 0, true},
        {"2C", 10, false, 40, 40, 0, 0, 0, false},
        {"6NT", 12, true, 190, 0, 0, 0, 750, true},
        {"7NT", 13, false, 220, 0, 0, 0, 1000, true},
        {"7S", 13, true, 210, 0, 0, 0, 1500, true},
        {"6D", 12, false, 120, 0, 0, 0, 500, true},
        {"2HX", 10, true, 120, 400, 0, 50, 0, true},
        {"1DXX", 9, false, 80, 400, 0, 100, 0, false},
        {"4S", 6, false, 0, 0, 200, 0, 0, false},      // four down
        {"4SX", 6, false, 0, 0, 800, 0, 0, false},     // four down doubled
        {"4SX", 7, false, 0, 0, 500, 0, 0, false},
        {"4SX", 9, false, 0, 0, 100, 0, 0, false},
        {"4SX", 8, true, 0, 0, 500, 0, 0, false},
        {"1NTXX", 6, true, 0, 0, 400, 0, 0, false},    // one down redoubled vulnerable
        {"3NTXX", 5, false, 0, 0, 1600, 0, 0, false},
        {"2H", 6, true, 0, 0, 200, 0, 0, false},
    };
    for (const auto& c : cases) {
        BridgeRubber r = Started<BridgeRubber>();
        if (c.vulnerable) {
            Score(r, kNS, "3NT", 9);  // deal 1: a game for side 0
            ASSERT_TRUE(r.IsVulnerable(kNS));
        }
        const int deal = r.DealNumber();
        Score(r, kNS, c.contract, c.tricks);
        EXPECT_EQ(r.DealTrickScore(deal, kNS), c.trick) << c.contract << " " << c.tricks;
        EXPECT_EQ(r.DealOvertricks(deal, kNS), c.over) << c.contract << " " << c.tricks;
        EXPECT_EQ(r.DealUndertricks(deal, kEW), c.under) << c.contract << " " << c.tricks;
        EXPECT_EQ(r.DealUndertricks(deal, kNS), 0);
        EXPECT_EQ(r.DealDoubledBonus(deal, kNS), c.doubled) << c.contract;
        EXPECT_EQ(r.DealSlamBonus(deal, kNS), c.slam) << c.contract;
        EXPECT_EQ(r.MadeGameAt(deal, kNS), c.game) << c.contract << " " << c.tricks;
        EXPECT_EQ(r.DealNumber(), deal + 1);
    }
}

TEST(BridgeRubberScoring, GamesMarkersVulnerabilityAndPartScores) {
    BridgeRubber r = Started<BridgeRubber>();
    EXPECT_EQ(r.Status(), BridgeRubber::kInProgress);
    Score(r, kNS, "4S", 11);
    // Entries 30 in category 2 and 120 in category 1, in that order.
    ASSERT_EQ(r.EntryCount(), 2);
    EXPECT_EQ(r.Entry(0), (30u << 16) | 0x2000 | 1);
    EXPECT_EQ(r.Entry(1), (120u << 16) | 0x1000 | 1);
    EXPECT_EQ(r.GameTwoMarker(), 2);
    EXPECT_TRUE(r.IsVulnerable(kNS));
    EXPECT_FALSE(r.IsVulnerable(kEW));
    EXPECT_EQ(r.GameCount(kNS), 1);
    EXPECT_FALSE(r.WasVulnerable(1, kNS));
    EXPECT_TRUE(r.WasVulnerable(2, kNS));

    // Side 1 makes the first game: vulnerable, side 0's part-score wiped.
    BridgeRubber s = Started<BridgeRubber>();
    Score(s, kNS, "2C", 8);
    EXPECT_EQ(s.PartScore(kNS), 40);
    Score(s, kEW, "4H", 10);
    EXPECT_EQ(s.GameTwoMarker(), -3);
    EXPECT_TRUE(s.IsVulnerable(kEW));
    EXPECT_EQ(s.PartScore(kNS), 0);
    EXPECT_EQ(s.PartScore(kEW), 0);
    EXPECT_EQ(s.TrickScoreInGame(1, kNS), 40);
    EXPECT_EQ(s.TrickScoreInGame(1, kEW), 120);
    Score(s, kNS, "2S", 8);
    EXPECT_EQ(s.PartScore(kNS), 60);
    EXPECT_EQ(s.TrickScoreBefore(3, kNS), 0);
    EXPECT_EQ(s.TrickScoreBefore(4, kNS), 60);
    // Side 0 completes game 2 (one game all): the game-3 marker, side 0's sign.
    Score(s, kNS, "2S", 8);
    EXPECT_EQ(s.GameThreeMarker(), 5);
    EXPECT_TRUE(s.MadeGameAt(4, kNS));
    EXPECT_FALSE(s.MadeGameAt(3, kNS));
    EXPECT_EQ(s.TrickScoreInGame(2, kNS), 120);
    EXPECT_EQ(s.TrickScoreInGame(3, kNS), 0);
    // During game 2 only the maker of game 1 was vulnerable.
    EXPECT_TRUE(s.WasVulnerable(4, kEW));
    EXPECT_FALSE(s.WasVulnerable(4, kNS));
    EXPECT_TRUE(s.WasVulnerable(5, kNS));
    // Game 3 and the rubber, two games to one: 500.
    Score(s, kEW, "3NT", 9);
    EXPECT_TRUE(s.IsFinished());
    EXPECT_TRUE(s.IsOver());
    EXPECT_EQ(s.DealRubberBonus(5, kEW), 500);
    EXPECT_EQ(s.GameCount(kEW), 2);
    EXPECT_EQ(s.GameCount(kNS), 1);

    // Two games to none: 700.
    BridgeRubber t = Started<BridgeRubber>();
    Score(t, kEW, "3NT", 9);
    Score(t, kEW, "5C", 11);
    EXPECT_EQ(t.DealRubberBonus(2, kEW), 700);
    EXPECT_EQ(t.Status(), BridgeRubber::kFinished);
    EXPECT_EQ(t.TotalScore(kEW), 100 + 100 + 700);
    EXPECT_EQ(t.TotalScore(kNS), 0);
}

TEST(BridgeRubberScoring, HonoursForEitherSide) {
    const BridgeSeat seats[] = {BridgeSeat::Seat4, BridgeSeat::Seat3, BridgeSeat::Seat2, BridgeSeat::Seat1};
    struct {
        const char* contract;
        BridgeSide declarers;
        int tricks;
        const char* hands[4];   // seats 4, 3, 2, 1
        int ns, ew;             // honours of each side
    } cases[] = {
        // A defender with four trump honours scores, also when the contract fails.
        {"4H", kNS, 8, {"H 10 2", "H A K Q J", "H 9", "H 8"}, 0, 100},
        {"4H", kNS, 10, {"H 10 2", "H A K Q J", "H 9", "H 8"}, 0, 100},
        {"1H", kEW, 7, {"H A K Q J 10", "S 2", "S 3", "S 4"}, 150, 0},
        {"3NT", kNS, 9, {"S A, H A, D A, C A", "S 2", "S 3", "S 4"}, 150, 0},
        {"3NT", kNS, 9, {"S A, H A, D A", "C A", "S 3", "S 4"}, 0, 0},
        {"2S", kEW, 8, {"H A K Q J", "S A K Q", "S J", "S 10"}, 0, 0},
    };
    for (const auto& c : cases) {
        BridgeHand hands[4];
        for (int i = 0; i < 4; ++i)
            hands[i] = HandOfText(c.hands[i]);
        BridgeRubber r = Started<BridgeRubber>();
        r.ScoreDeal(c.declarers, ContractOf(c.contract), c.tricks, hands, seats);
        EXPECT_EQ(r.DealHonours(1, kNS), c.ns) << c.contract << " " << c.hands[0];
        EXPECT_EQ(r.DealHonours(1, kEW), c.ew) << c.contract << " " << c.hands[0];
    }
}

TEST(BridgeRubberScoring, PassedOutDealsUndoEndAndResume) {
    BridgeRubber r = Started<BridgeRubber>();
    PassOut(r);
    EXPECT_EQ(r.EntryCount(), 0);
    EXPECT_EQ(r.Dealer(), BridgeSeat::Seat3);
    EXPECT_EQ(r.DealNumber(), 2);
    EXPECT_TRUE(r.IsDealUnscored(1));
    EXPECT_EQ(r.DealerOf(3), BridgeSeat::Seat2);
    EXPECT_EQ(r.DealerOf(4), BridgeSeat::Seat1);
    EXPECT_EQ(r.DealerOf(5), BridgeSeat::Seat4);

    // Undoing the deal that made the first game.
    Score(r, kNS, "4S", 10);
    EXPECT_EQ(r.GameTwoMarker(), 3);
    r.UndoDeal();
    EXPECT_EQ(r.GameTwoMarker(), 0);
    EXPECT_FALSE(r.IsVulnerable(kNS));
    EXPECT_EQ(r.EntryCount(), 0);
    EXPECT_EQ(r.DealNumber(), 2);

    // Undoing the rubber-taking deal.
    Score(r, kNS, "4S", 10);
    Score(r, kNS, "4S", 10);
    EXPECT_TRUE(r.IsFinished());
    r.UndoDeal();
    EXPECT_TRUE(r.IsInProgress());
    EXPECT_EQ(r.GameCount(kNS), 1);
    EXPECT_EQ(r.TotalRubberBonus(kNS), 0);
    EXPECT_EQ(r.DealNumber(), 3);

    // Ending with a game for side 0 and a part-score of 60 for side 1.
    Score(r, kEW, "2S", 8);
    r.EndRubber();
    EXPECT_EQ(r.Status(), BridgeRubber::kEndedEarly);
    EXPECT_TRUE(r.IsOver());
    EXPECT_FALSE(r.IsFinished());
    EXPECT_EQ(r.DealRubberBonus(0, kNS), 300);
    EXPECT_EQ(r.DealRubberBonus(0, kEW), 100);
    r.ResumeRubber();
    EXPECT_TRUE(r.IsInProgress());
    EXPECT_EQ(r.TotalRubberBonus(kNS) + r.TotalRubberBonus(kEW), 0);
    // No bonus when both or neither have a part-score.
    Score(r, kNS, "1C", 7);
    r.EndRubber();
    EXPECT_EQ(r.DealRubberBonus(0, kNS), 300);
    EXPECT_EQ(r.DealRubberBonus(0, kEW), 0);

    // Copies and equality.
    BridgeRubber copy;
    copy = r;
    EXPECT_TRUE(copy == r);
    copy.ResumeRubber();
    EXPECT_TRUE(copy != r);
    BridgeRubber a, b;
    a.StartRubber(BridgeSeat::Seat1);
    a.Reset();
    EXPECT_TRUE(a == b);
}

TEST(BridgeFourDeal, VulnerabilityBonusesAndTheEnd) {
    BridgeFourDealRubber r = Started<BridgeFourDealRubber>();
    // Deal 1 nobody; deals 2 and 3 the dealer's side; deal 4 both.
    EXPECT_FALSE(r.WasVulnerable(1, kNS));
    EXPECT_FALSE(r.WasVulnerable(1, kEW));
    EXPECT_TRUE(r.WasVulnerable(2, kEW));   // seat 3 deals deal 2
    EXPECT_FALSE(r.WasVulnerable(2, kNS));
    EXPECT_TRUE(r.WasVulnerable(3, kNS));   // seat 2 deals deal 3
    EXPECT_TRUE(r.WasVulnerable(4, kNS));
    EXPECT_TRUE(r.WasVulnerable(4, kEW));

    Score(r, kNS, "4S", 10);
    EXPECT_EQ(r.DealTrickScore(1, kNS), 120);
    EXPECT_EQ(r.DealRubberBonus(1, kNS), 300);
    EXPECT_EQ(r.GameThreeMarker(), 2);
    // A passed-out deal is not counted: same deal number, same dealer.
    PassOut(r);
    EXPECT_EQ(r.DealNumber(), 2);
    EXPECT_EQ(r.Dealer(), BridgeSeat::Seat3);
    // Sixty on deal 2, two spades on deal 3 complete a game (deal 3 by seat
    // 2, side 0 vulnerable: 500).
    Score(r, kNS, "2S", 8);
    EXPECT_EQ(r.PartScore(kNS), 60);
    EXPECT_EQ(r.DealRubberBonus(2, kNS), 0);
    Score(r, kNS, "2S", 8);
    EXPECT_EQ(r.DealRubberBonus(3, kNS), 500);
    EXPECT_EQ(r.GameThreeMarker(), 4);
    EXPECT_EQ(r.PartScore(kNS), 0);
    EXPECT_EQ(r.GameCount(kNS), 2);
    // Four spades on deal 4: 500.
    Score(r, kNS, "4S", 10);
    EXPECT_EQ(r.DealRubberBonus(4, kNS), 500);
    EXPECT_TRUE(r.IsOver());
    EXPECT_TRUE(r.IsFinished());
    EXPECT_EQ(r.Status(), BridgeRubber::kFinished);

    // Undoing deal 4, then deal 3: the game's first deal goes back to 2.
    r.UndoDeal();
    EXPECT_EQ(r.DealNumber(), 4);
    EXPECT_TRUE(r.IsInProgress());
    EXPECT_EQ(r.GameThreeMarker(), 4);
    r.UndoDeal();
    EXPECT_EQ(r.GameThreeMarker(), 2);
    EXPECT_EQ(r.PartScore(kNS), 60);
    EXPECT_EQ(r.TrickScoreBefore(3, kNS), 60);
    EXPECT_FALSE(r.IsDealUnscored(7));
}

TEST(BridgeFourDeal, FourthDealBonusAndDefeat) {
    BridgeFourDealRubber r = Started<BridgeFourDealRubber>();
    Score(r, kEW, "1C", 7);
    Score(r, kEW, "1C", 7);
    Score(r, kEW, "1C", 7);
    EXPECT_EQ(r.PartScore(kEW), 60);
    // Two hearts on deal 4 with no part-score before: 60 and 100 (deal 0).
    Score(r, kNS, "2H", 8);
    EXPECT_EQ(r.DealTrickScore(4, kNS), 60);
    EXPECT_EQ(r.DealRubberBonus(0, kNS), 100);
    EXPECT_TRUE(r.IsOver());
    // Undoing deal 4 removes the bonus and all its entries.
    r.UndoDeal();
    EXPECT_EQ(r.DealRubberBonus(0, kNS), 0);
    EXPECT_EQ(r.DealTrickScore(4, kNS), 0);
    EXPECT_EQ(r.DealNumber(), 4);
    // A defeated contract on deal 4 ends the rubber with no bonus.
    Score(r, kEW, "3NT", 8);
    EXPECT_TRUE(r.IsOver());
    EXPECT_EQ(r.DealUndertricks(4, kNS), 100);   // deal 4: vulnerable
    EXPECT_EQ(r.TotalRubberBonus(kEW) + r.TotalRubberBonus(kNS), 0);
    EXPECT_EQ(r.TrickScoreInGame(1, kEW), 20);
    EXPECT_EQ(r.TrickScoreInGame(5, kEW), 0);
}

TEST(BridgeSimplified, CountsTheDealsScored) {
    BridgeSimplifiedRubber a = Started<BridgeSimplifiedRubber>();
    BridgeSimplifiedFourDealRubber b = Started<BridgeSimplifiedFourDealRubber>();
    for (BridgeRubber* r : {static_cast<BridgeRubber*>(&a), static_cast<BridgeRubber*>(&b)}) {
        Score(*r, kNS, "1C", 7);
        PassOut(*r);
        Score(*r, kNS, "1D", 7);
    }
    EXPECT_EQ(a.DealsScored(), 3);
    EXPECT_EQ(b.DealsScored(), 2);
    a.UndoDeal();
    b.UndoDeal();
    EXPECT_EQ(a.DealsScored(), 2);
    EXPECT_EQ(b.DealsScored(), 1);
}

namespace {

RubberSummary SummaryOf(std::initializer_list<int32_t> values) {
    RubberSummary s;
    int i = 0;
    for (int32_t v : values)
        s.fields[i++] = v;
    while (i < RubberSummary::kFields)
        s.fields[i++] = 0;
    return s;
}

}  // namespace

TEST(BridgeSummary, ChecksReplaceBadRecords) {
    struct {
        std::initializer_list<int32_t> values;
        bool passes;
    } cases[] = {
        {{2}, true},
        {{19}, true},
        {{20}, false},
        {{-1}, false},
        {{1, 45}, false},
        {{1, -10}, false},
        {{1, 120, 0, 40, 70}, true},
        {{1, 120, 120}, false},                        // both made game 1
        {{1, 50, 0, 30}, false},                       // game 1 unfinished, a game-2 value
        {{1, 50, 0, 0, 0, 20}, false},                 // ... a game-3 value
        {{1, 120, 0, 30, 0, 20}, false},               // game 2 unfinished, a game-3 value
        {{1, 120, 0, 0, 100, 100}, false},             // game 2 finished, game 3 made
        {{1, 120, 0, 0, 100, 40, 50}, true},
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 50}, false},  // overtricks and undertricks
        {{13, 60, 0, 0, 80}, true},                    // four-deal, two deals played
        {{9, 60, 40}, false},                          // both sides on one deal
        {{9, 0, 0, 0, 0, 0, 0, 1000000}, false},       // beyond any rubber
        // No rubber gives these: a side with two games and the rubber going
        // on; more trick points in a game than its contracts reach (90, then
        // seven notrump redoubled); four-deal scores on deals not yet played.
        {{1, 120, 0, 110, 0}, false},
        {{1, 0, 120, 60, 100}, false},
        {{1, 120, 0, 0, 110, 60, 90}, true},
        {{1, 70000}, false},
        {{1, 970, 90}, true},
        {{1, 980}, false},
        {{1, 120, 0, 0, 990}, false},
        {{13, 880, 0, 0, 880}, true},
        {{13, 0, 980}, false},
        {{9, 60, 0, 0, 80}, false},                    // one deal played, a second one scored
        {{5, 60}, false},                              // no deal played
        {{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50}, false},
        {{9, 0, 0, 0, 0, 0, 0, 50}, false},            // points before the only deal
        {{9, 0, 0, 0, 0, 0, 0, 0, 0, 30}, true},       // that deal's overtricks
        {{17, 0, 100, 90, 0, 0, 0, 50, 50}, true},     // three deals played
    };
    for (const auto& c : cases) {
        RubberSummary s = SummaryOf(c.values);
        const int32_t first = s.fields[0];
        EXPECT_EQ(s.Validate(), c.passes) << first << " " << s.fields[1];
        if (!c.passes) {
            // A fresh record: a dealer, a four-deal marker when it had one.
            const bool fourDeal = first > 3;
            EXPECT_GE(s.fields[0], fourDeal ? 4 : 0);
            EXPECT_LE(s.fields[0], fourDeal ? 7 : 3);
            for (int i = 1; i < RubberSummary::kFields; ++i)
                EXPECT_EQ(s.fields[i], 0);
        }
    }
    RubberSummary fresh;
    EXPECT_GE(fresh.fields[0], 0);
    EXPECT_LE(fresh.fields[0], 3);
    EXPECT_FALSE(fresh.IsFourDeal());
    EXPECT_TRUE(SummaryOf({4}).IsFourDeal());
    EXPECT_TRUE(SummaryOf({19}).IsFourDeal());
    EXPECT_FALSE(SummaryOf({20}).IsFourDeal());
}

TEST(BridgeSummary, WritingAndLoadingRubbers) {
    // Before the first deal: the dealer's code and 72 bytes of zeros.
    BridgeRubber r;
    r.StartRubber(BridgeSeat::Seat2);
    RubberSummary s;
    r.SaveSummary(s);
    uint8_t bytes[RubberSummary::kSize];
    s.Write(bytes);
    EXPECT_EQ(rec::GetI32(bytes), 2);
    for (int i = 4; i < RubberSummary::kSize; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    RubberSummary back;
    back.Read(bytes);
    EXPECT_EQ(back.fields[0], 2);

    // Game-1 values 120 and 0, game-2 values 40 and 70.
    BridgeRubber loaded;
    loaded.LoadSummary(SummaryOf({1, 120, 0, 40, 70}));
    EXPECT_TRUE(loaded.IsVulnerable(kNS));
    EXPECT_FALSE(loaded.IsVulnerable(kEW));
    EXPECT_EQ(loaded.GameTwoMarker(), 2);
    EXPECT_EQ(loaded.DealNumber(), 5);
    EXPECT_EQ(loaded.Dealer(), BridgeSeat::Seat3);
    ASSERT_EQ(loaded.EntryCount(), 3);
    EXPECT_EQ(loaded.Entry(0), (120u << 16) | 0x1000 | 1);
    EXPECT_EQ(loaded.Entry(1), (40u << 16) | 0x1000 | 2);
    EXPECT_EQ(loaded.Entry(2), (70u << 16) | 0x8000 | 0x1000 | 2);
    EXPECT_EQ(loaded.PartScore(kEW), 70);
    EXPECT_EQ(loaded.PartScore(kNS), 40);

    // A played rubber written and loaded keeps dealer, games and totals.
    BridgeRubber played;
    played.StartRubber(BridgeSeat::Seat1);
    Score(played, kEW, "4SX", 11);   // 240 + 100 overtrick + 50
    Score(played, kNS, "2D", 7);     // one down: 50 to side 1
    Score(played, kNS, "3NT", 10);   // 100 + 30
    played.SaveSummary(s);
    EXPECT_EQ(s.fields[0], played.Dealer().Code());
    BridgeRubber again;
    again.LoadSummary(s);
    EXPECT_EQ(again.Dealer(), played.Dealer());
    for (const BridgeSide side : {kNS, kEW}) {
        EXPECT_EQ(again.TotalScore(side), played.TotalScore(side));
        EXPECT_EQ(again.IsVulnerable(side), played.IsVulnerable(side));
        EXPECT_EQ(again.PartScore(side), played.PartScore(side));
        for (int g = 1; g <= 3; ++g)
            EXPECT_EQ(again.TrickScoreInGame(g, side), played.TrickScoreInGame(g, side));
    }
    EXPECT_EQ(again.DealOvertricks(4, kNS), 30);
}

TEST(BridgeSummary, WritingAndLoadingFourDealRubbers) {
    // First field 9: dealer code 1, one deal played.
    BridgeFourDealRubber r;
    r.LoadFourDealSummary(SummaryOf({9, 60}));
    EXPECT_EQ(r.FirstDealer(), BridgeSeat::Seat4);
    EXPECT_EQ(r.DealNumber(), 2);
    EXPECT_EQ(r.Dealer(), BridgeSeat::Seat3);
    EXPECT_EQ(r.PartScore(kNS), 60);

    BridgeFourDealRubber p = Started<BridgeFourDealRubber>();
    Score(p, kNS, "4S", 10);
    Score(p, kEW, "2H", 9);
    RubberSummary s;
    p.SaveFourDealSummary(s);
    EXPECT_EQ(s.fields[0], p.Dealer().Code() + 4 * 3);
    EXPECT_EQ(s.fields[1], 120);
    EXPECT_EQ(s.fields[4], 60);
    BridgeFourDealRubber q;
    q.LoadFourDealSummary(s);
    EXPECT_EQ(q.Dealer(), p.Dealer());
    EXPECT_EQ(q.DealNumber(), 3);
    EXPECT_EQ(q.GameThreeMarker(), 2);
    EXPECT_EQ(q.PartScore(kEW), 60);
    EXPECT_EQ(q.DealOvertricks(2, kEW), 30);

    // All four deals played: a fresh four-deal record.
    Score(p, kNS, "1C", 7);
    Score(p, kNS, "1C", 7);
    ASSERT_TRUE(p.IsOver());
    p.SaveFourDealSummary(s);
    EXPECT_TRUE(s.IsFourDeal());
    EXPECT_LE(s.fields[0], 7);
    EXPECT_EQ(s.fields[1], 0);
}
