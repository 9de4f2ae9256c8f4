// The rules of War on card codes: the deal and the turns, the table
// positions, battles and wars with the face-down count, the streaks, the
// ends of a game, the step queue that shows each decision, and a long war
// of repeated ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "WarTestSupport.h"
#include "games/war/WarRules.h"
#include "games/war/WarRun.h"

using namespace war;
using namespace wartest;

namespace {

class WarRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dice::Reset();
        r.Setup();
        WarOptions o;
        r.ApplySettings(o);
        // No harmless shots unless a test asks for them.
        r.Environment().attitude = 0;
    }
    void Target(int winning) {
        WarOptions o;
        o.winning = winning;
        r.ApplySettings(o);
    }
    WarRules r{17, Dice::Below};
    Driver d{r};
};

TEST_F(WarRulesTest, ANewGameDealsTwentySixEachAndTheUpperSeatPlaysFirst) {
    r.NewGame();
    r.Deal();
    EXPECT_EQ(r.Seat(UPPER).pile.size(), 26u);
    EXPECT_EQ(r.Seat(LOWER).pile.size(), 26u);
    EXPECT_EQ(r.CardsDealt(), 52);
    EXPECT_EQ(r.DeckTop(), -1);
    std::set<uint8_t> all(r.Seat(UPPER).pile.begin(), r.Seat(UPPER).pile.end());
    all.insert(r.Seat(LOWER).pile.begin(), r.Seat(LOWER).pile.end());
    EXPECT_EQ(all.size(), 52u);
    for (uint8_t c : all) {
        EXPECT_GE(CodeRank(c), 2);
        EXPECT_LE(CodeRank(c), 14);
    }
    // The deal takes the upper seat's cards from the top of the deck.
    EXPECT_EQ(r.Seat(UPPER).pile.front(), r.DeckCodes()[51]);
    EXPECT_EQ(r.NextTurn(), STATE_COMPUTER);
    EXPECT_EQ(r.Current(), UPPER);
    EXPECT_EQ(r.Battle().lastResult, -1);
}

TEST_F(WarRulesTest, ABattleCardGoesToItsPlaceAndTheHigherTakesBoth) {
    d.Start({9}, {4});
    d.Step();   // the upper seat's turn
    PlayResult up = r.PlayTopCard();
    EXPECT_TRUE(up.played);
    EXPECT_EQ(up.x, 110);
    EXPECT_EQ(up.y, 140);
    EXPECT_TRUE(up.faceUp);
    EXPECT_EQ(up.fromY, 137);
    EXPECT_EQ(r.Resolve(), STATE_STEPS);
    EXPECT_EQ(r.Battle().decisions, 0);
    // The game's first card, a computer's: the remark on the first play.
    ASSERT_EQ(r.StepCount(), 1);
    EXPECT_TRUE(d.Speaks(-1, 36));
    r.RunAllSteps();
    EXPECT_EQ(r.NextTurn(), STATE_COMPUTER);
    PlayResult low = r.PlayTopCard();
    EXPECT_EQ(low.x, 110);
    EXPECT_EQ(low.y, 226);
    EXPECT_EQ(low.fromY, 222);
    r.Resolve();
    EXPECT_EQ(r.Battle().decisions, 1);
    EXPECT_EQ(r.Battle().upperTaken, 1);
    EXPECT_EQ(r.Battle().lastResult, 0);
    // The winner's pile has both cards before their steps run.
    EXPECT_EQ(r.Seat(UPPER).pile.size(), 27u);
    EXPECT_EQ(r.Seat(LOWER).pile.size(), 25u);
    EXPECT_TRUE(r.Table().empty());
}

TEST_F(WarRulesTest, APlainBattleQueuesItsMovesToTheWinnersPile) {
    d.Start({9}, {4});
    d.UntilDecision();
    std::vector<int> types = d.Types();
    // The remark on the first play and the battle's silent remark first.
    ASSERT_GE(types.size(), 8u);
    std::vector<int> tail(types.end() - 8, types.end());
    EXPECT_EQ(tail, (std::vector<int>{STEP_PAUSE, STEP_MOVE, STEP_HIDE, STEP_REFRESH, STEP_MOVE, STEP_HIDE, STEP_REFRESH,
                                      STEP_PAUSE}));
    const WarStep& move = r.StepAt(r.StepCount() - 7);
    EXPECT_EQ(move.a, 30);
    EXPECT_EQ(move.b, 137);
    EXPECT_EQ(move.c, 0);
    EXPECT_EQ(r.StepAt(r.StepCount() - 5).wait, 0);
    EXPECT_EQ(r.StepAt(r.StepCount() - 8).a, 20);
    EXPECT_TRUE(d.Speaks(207, -1));
}

TEST_F(WarRulesTest, EqualRanksStartAWarThatTheHigherFaceUpCardTakes) {
    // Tied fives, three face-down cards each, then a king beats a two.
    d.Start({5, 3, 3, 3, 13}, {5, 4, 4, 4, 2});
    d.UntilDecision();
    EXPECT_EQ(r.Battle().lastResult, -1);
    EXPECT_TRUE(r.WarLaying());
    EXPECT_EQ(r.FaceDownCount(), 3);
    EXPECT_TRUE(d.Speaks(178, -1));
    EXPECT_GE(d.CountOf(STEP_SOUND), 1);
    // The tied pair slides to x 210, the upper card above.
    std::vector<WarStep> moves;
    for (int i = 0; i < r.StepCount(); ++i)
        if (r.StepAt(i).type == STEP_MOVE)
            moves.push_back(r.StepAt(i));
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].a, 210);
    EXPECT_EQ(moves[0].b, 140);
    EXPECT_EQ(moves[1].b, 226);
    EXPECT_EQ(moves[0].c, 1);
    d.RunSteps();
    // The face-down cards lie at 150, 210, 270 above and below; the face-up
    // cards at 225.
    std::vector<std::pair<int, int>> places;
    int decisions = r.Battle().decisions;
    while (r.Battle().decisions == decisions) {
        int ran = d.Step();
        if (ran == STATE_HUMAN || ran == STATE_COMPUTER || ran == STATE_WAR_CARD)
            places.push_back({r.Table().front().x, r.Table().front().y});
    }
    std::vector<std::pair<int, int>> expected = {{150, 20},  {210, 20},  {270, 20},  {150, 337}, {210, 337},
                                                 {270, 337}, {225, 140}, {225, 226}};
    EXPECT_EQ(places, expected);
    EXPECT_EQ(r.Battle().wars, 1);
    EXPECT_EQ(r.Battle().upperWars, 1);
    EXPECT_EQ(r.Seat(UPPER).pile.size() + d.CountOf(STEP_COLLECT_UPPER), 26u + 5);
    d.RunSteps();
    EXPECT_EQ(r.Seat(UPPER).pile.size(), 31u);
}

TEST_F(WarRulesTest, AfterAWarEveryFaceDownCardIsShownBeforeItIsCollected) {
    d.Start({5, 3, 3, 3, 13}, {5, 4, 4, 4, 2});
    d.UntilDecision();
    d.RunSteps();
    d.UntilDecision();
    int faceUps = 0, firstCollect = -1;
    for (int i = 0; i < r.StepCount(); ++i) {
        const WarStep& s = r.StepAt(i);
        if (s.type == STEP_FACE_UP) {
            ++faceUps;
            EXPECT_EQ(r.StepAt(i + 1).type, STEP_PAUSE);
            EXPECT_EQ(r.StepAt(i + 1).a, 20);
        }
        if (s.type == STEP_COLLECT_UPPER && firstCollect < 0)
            firstCollect = i;
    }
    EXPECT_EQ(faceUps, 6);
    EXPECT_EQ(d.CountOf(STEP_COLLECT_UPPER), 10);
    EXPECT_EQ(d.CountOf(STEP_COLLECT_LOWER), 0);
    EXPECT_EQ(d.CountOf(STEP_DESTROY), 1);
    EXPECT_TRUE(d.Speaks(180, 0));
}

TEST_F(WarRulesTest, TheFaceDownCountFollowsTheSmallerPile) {
    struct Case {
        int pileAfterTie, faceDown;
    } cases[] = {{3, 2}, {2, 1}, {1, 0}};
    for (Case c : cases) {
        d.Start({7}, {7});
        // The lower seat keeps only its tied card and c more.
        std::vector<uint8_t>& lower = r.Seat(LOWER).pile;
        std::vector<uint8_t>& upper = r.Seat(UPPER).pile;
        while (static_cast<int>(lower.size()) > c.pileAfterTie + 1) {
            upper.push_back(lower.back());
            lower.pop_back();
        }
        d.UntilDecision();
        EXPECT_EQ(r.FaceDownCount(), c.faceDown) << c.pileAfterTie;
        EXPECT_EQ(r.Battle().upper.placed, 3 - c.faceDown);
        EXPECT_FALSE(r.GameOver());
        // Both seats then lay that many face-down cards and one face up.
        d.RunSteps();
        int played = 0, decisions = r.Battle().decisions;
        while (r.Battle().decisions == decisions && d.state != STATE_END) {
            int ran = d.Step();
            played += ran == STATE_HUMAN || ran == STATE_COMPUTER || ran == STATE_WAR_CARD;
        }
        EXPECT_EQ(played, 2 * (c.faceDown + 1)) << c.pileAfterTie;
    }
}

TEST_F(WarRulesTest, ATieWithAnEmptyPileEndsTheGameTied) {
    d.Start({7}, {7});
    std::vector<uint8_t>& lower = r.Seat(LOWER).pile;
    while (lower.size() > 1) {
        r.Seat(UPPER).pile.push_back(lower.back());
        lower.pop_back();
    }
    d.UntilDecision();
    EXPECT_TRUE(r.GameOver());
    EXPECT_TRUE(r.Tied());
    EXPECT_EQ(r.FaceDownCount(), 0);
    EXPECT_TRUE(d.Speaks(38, -1));
    EXPECT_FALSE(d.Speaks(178, -1));
    d.RunSteps();
    EXPECT_EQ(d.state, STATE_END);
}

TEST_F(WarRulesTest, AFaceDownCountOfZeroWaitsForBothFaceUpCards) {
    d.Start({7, 12}, {7, 3});
    std::vector<uint8_t>& lower = r.Seat(LOWER).pile;
    while (lower.size() > 2) {
        r.Seat(UPPER).pile.push_back(lower.back());
        lower.pop_back();
    }
    // A person in the upper seat: its face-up card of the war is played for it.
    r.Seat(UPPER).computer = false;
    d.UntilDecision();
    ASSERT_EQ(r.FaceDownCount(), 0);
    d.RunSteps();
    EXPECT_EQ(d.state, STATE_NEXT_TURN);
    d.Step();
    EXPECT_EQ(d.state, STATE_WAR_CARD);
    d.Step();
    d.Step();
    EXPECT_EQ(r.Battle().decisions, 1);
    EXPECT_FALSE(r.WarLaying());
    d.RunSteps();
    d.Step();
    EXPECT_EQ(d.state, STATE_COMPUTER);
    d.UntilDecision();
    EXPECT_EQ(r.Battle().decisions, 2);
    EXPECT_EQ(r.Battle().upperWars, 1);
}

TEST_F(WarRulesTest, StreaksMoveTanksForwardAndBack) {
    d.Start({14, 14, 14, 14, 13, 13, 13}, {2, 2, 2, 2, 3, 3, 3});
    std::vector<int> advances, retreats;
    for (int battle = 1; battle <= 7; ++battle) {
        d.UntilDecision();
        advances.push_back(d.CountOf(STEP_ADVANCE));
        retreats.push_back(d.CountOf(STEP_RETREAT));
        if (battle % 3 == 0) {
            EXPECT_TRUE(d.Speaks(182, -1));
        }
        d.RunSteps();
    }
    EXPECT_EQ(advances, (std::vector<int>{0, 0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(retreats, (std::vector<int>{0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(r.Seat(UPPER).streak, 7);
    // The advances moved upper tanks down, within their limit.
    int moved = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(r.Tank(i).y, kAdvanceUpper);
        moved += r.Tank(i).y > TankHome(i).y;
    }
    EXPECT_GE(moved, 1);
    for (int i = 3; i < 6; ++i)
        EXPECT_LE(r.Tank(i).y, kRetreatLower);
}

TEST_F(WarRulesTest, AdvanceAndRetreatStopAtTheirLimits) {
    r.NewGame();
    for (int i = 0; i < 60; ++i) {
        r.QueueStep(STEP_ADVANCE, 0);
        r.QueueStep(STEP_RETREAT, 1);
    }
    r.RunAllSteps();
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(r.Tank(i).y, 70);
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(r.Tank(i).y, 235);
    for (int i = 0; i < 60; ++i) {
        r.QueueStep(STEP_RETREAT, 0);
        r.QueueStep(STEP_ADVANCE, 1);
    }
    r.RunAllSteps();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.Tank(i).y, 9);
    for (int i = 3; i < 6; ++i)
        EXPECT_GE(r.Tank(i).y, 200);
}

TEST_F(WarRulesTest, AThreeWarGameEndsWhenTheThirdWarIsLost) {
    r.NewGame();
    for (int war = 1; war <= 3; ++war) {
        EXPECT_FALSE(r.GameOver()) << war;
        d.Start({6, 2, 2, 2, 14}, {6, 3, 3, 3, 4});
        for (int i = 0; i < 3; ++i)
            r.Tank(i).wreck = i < war - 1;
        r.Seat(LOWER).tanksLeft = static_cast<int16_t>(4 - war);
        d.UntilDecision();
        d.RunSteps();
        d.UntilDecision();
        EXPECT_EQ(r.GameOver(), war == 3);
        EXPECT_EQ(d.CountOf(STEP_RESERVE), 0);
        d.RunSteps();
    }
    EXPECT_TRUE(r.UpperVictor());
    EXPECT_FALSE(r.Tied());
    EXPECT_EQ(r.Seat(LOWER).tanksLeft, 0);
}

TEST_F(WarRulesTest, InANineWarGameSixLossesBringReserveTanks) {
    Target(2);
    d.Start({}, {});
    EXPECT_EQ(r.Seat(LOWER).tanksLeft, 9);
    std::vector<int> reserves;
    for (int loss = 1; loss <= 8; ++loss) {
        // Each war lost by the lower seat.
        std::vector<uint8_t> upper = {Card("6S"), Card("2S"), Card("2C"), Card("2D"), Card("AS")};
        std::vector<uint8_t> lower = {Card("6C"), Card("3S"), Card("3C"), Card("3D"), Card("4S")};
        std::vector<uint8_t> rest;
        for (int i = 0; i < kDeckSize; ++i) {
            uint8_t c = r.DeckCodes()[i];
            if (std::find(upper.begin(), upper.end(), c) == upper.end() &&
                std::find(lower.begin(), lower.end(), c) == lower.end())
                rest.push_back(c);
        }
        for (size_t i = 0; i < rest.size(); ++i)
            (i % 2 ? upper : lower).push_back(rest[i]);
        d.Piles(upper, lower);
        r.SetCurrent(LOWER);
        d.state = STATE_NEXT_TURN;
        d.UntilDecision();
        d.RunSteps();
        d.UntilDecision();
        reserves.push_back(d.CountOf(STEP_RESERVE));
        d.RunSteps();
        int live = 0;
        for (int i = 3; i < 6; ++i)
            live += !r.Tank(i).wreck;
        EXPECT_EQ(live, std::min<int>(r.Seat(LOWER).tanksLeft, 3)) << loss;
    }
    EXPECT_EQ(reserves, (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(r.Seat(LOWER).tanksLeft, 1);
    EXPECT_FALSE(r.GameOver());
}

TEST_F(WarRulesTest, ABattleLostWithTheLastCardEndsTheGame) {
    d.Start({}, {});
    std::vector<uint8_t> upper, lower = {Card("2H")};
    for (int i = 0; i < kDeckSize; ++i)
        if (r.DeckCodes()[i] != Card("2H"))
            upper.push_back(r.DeckCodes()[i]);
    // The upper seat's first card beats a two.
    std::iter_swap(upper.begin(), std::find(upper.begin(), upper.end(), Card("KH")));
    d.Piles(upper, lower);
    d.UntilDecision();
    EXPECT_TRUE(r.GameOver());
    EXPECT_TRUE(r.UpperVictor());
    EXPECT_TRUE(d.Speaks(10, -1));
    EXPECT_EQ(d.CountOf(STEP_VICTORY), 1);
    d.RunSteps();
    EXPECT_EQ(r.Seat(UPPER).pile.size(), 52u);
    EXPECT_EQ(d.state, STATE_END);
}

TEST_F(WarRulesTest, ASeatWithoutCardsAtItsTurnLosesTheGame) {
    d.Start({}, {});
    std::vector<uint8_t> all(r.DeckCodes(), r.DeckCodes() + kDeckSize);
    d.Piles(all, {});
    r.SetCurrent(UPPER);
    EXPECT_EQ(r.NextTurn(), STATE_WAR_CARD);
    PlayResult p = r.PlayTopCard();
    EXPECT_FALSE(p.played);
    EXPECT_TRUE(r.GameOver());
    EXPECT_TRUE(r.UpperVictor());
    EXPECT_EQ(d.CountOf(STEP_DESTROY), 3);
    EXPECT_EQ(d.CountOf(STEP_VICTORY), 0);
}

TEST_F(WarRulesTest, SkirmishChancesByAttitude) {
    struct Case {
        int attitude;
        Chances c;
    } cases[] = {{1, {10, 0, 0, 0}},    {4, {10, 0, 0, 0}},    {5, {30, 20, 8, 0}},   {9, {30, 20, 8, 0}},
                 {10, {30, 20, 50, 10}}, {14, {30, 20, 50, 10}}, {15, {80, 40, 50, 30}}, {16, {80, 40, 50, 30}}};
    for (Case c : cases) {
        Chances got = SkirmishChances(c.attitude, false);
        EXPECT_EQ(got.c1, c.c.c1) << c.attitude;
        EXPECT_EQ(got.c2, c.c.c2) << c.attitude;
        EXPECT_EQ(got.c3, c.c.c3) << c.attitude;
        EXPECT_EQ(got.c4, c.c.c4) << c.attitude;
        EXPECT_EQ(SkirmishChances(c.attitude, true).c1, 10);
        EXPECT_EQ(SkirmishChances(c.attitude, true).c2, 0);
    }
    // Draws against the chances: attitude 16, draws 79 (a shot), 39 (the
    // answer), 49 (a third), 29 (by the side that began).
    r.NewGame();
    r.Environment().attitude = 16;
    Dice::Reset({79, 39, 49, 29});
    r.QueueSkirmish(UPPER, 0, 0, 0, 0);
    ASSERT_EQ(r.StepCount(), 3);
    EXPECT_EQ(r.StepAt(0).a, 1);
    EXPECT_EQ(r.StepAt(1).a, 0);
    EXPECT_EQ(r.StepAt(2).a, 1);
    r.ClearSteps();
    Dice::Reset({80});
    r.QueueSkirmish(UPPER, 0, 0, 0, 0);
    EXPECT_EQ(r.StepCount(), 0);
}

TEST_F(WarRulesTest, WithoutAttitudeOrAnimationsOnlyTheDestroyingShotIsFired) {
    r.NewGame();
    for (int pass = 0; pass < 2; ++pass) {
        r.Environment().attitude = pass == 0 ? 0 : 16;
        r.Environment().animations = pass != 0 ? false : true;
        r.ClearSteps();
        r.QueueWarShots(1, LOWER);
        EXPECT_EQ(d.Types(), (std::vector<int>{STEP_DESTROY, STEP_PAUSE})) << pass;
        EXPECT_EQ(r.StepAt(0).a, 0);
    }
    // On a small machine a war's shots are one harmless shot in ten.
    r.Environment().animations = true;
    r.Environment().attitude = 16;
    r.Environment().lowMemory = true;
    r.ClearSteps();
    Dice::Reset({9});
    r.QueueWarShots(1, UPPER);
    EXPECT_EQ(d.Types(), (std::vector<int>{STEP_HARMLESS, STEP_DESTROY, STEP_PAUSE}));
    r.ClearSteps();
    Dice::Reset({10});
    r.QueueWarShots(1, UPPER);
    EXPECT_EQ(d.Types(), (std::vector<int>{STEP_DESTROY, STEP_PAUSE}));
}

TEST_F(WarRulesTest, NoHarmlessShotWhileAHundredCratersAreOnTheField) {
    r.NewGame();
    r.Environment().attitude = 16;
    for (int i = 0; i < 120; ++i)
        r.QueueStep(STEP_HARMLESS, i % 2);
    r.RunAllSteps();
    EXPECT_EQ(r.Craters(), 100);
    r.QueueSkirmish(LOWER, 100, 100, 100, 100);
    EXPECT_EQ(r.StepCount(), 0);
}

TEST_F(WarRulesTest, ShotsPickLiveTanksAndAHarmlessShotLandsOnTheField) {
    r.NewGame();
    Dice::Reset({10, 1, 60, 0, 5});
    r.QueueStep(STEP_DESTROY, 1);
    WarStep s;
    ASSERT_TRUE(r.NextStep(&s));
    // All three alive: below 50 picks between 0 and 1, a 1 the first.
    EXPECT_EQ(s.shooter, 0);
    // Then 60: between 4 and 5, a 0 the second.
    EXPECT_EQ(s.target, 5);
    EXPECT_TRUE(r.Tank(5).wreck);
    EXPECT_EQ(r.Seat(LOWER).tanksLeft, 2);
    r.ClearSteps();
    Dice::Reset({0, 0, 0, 24});
    r.QueueStep(STEP_HARMLESS, 0);
    ASSERT_TRUE(r.NextStep(&s));
    // Two alive of the lower row: a 0 picks the second (4); of the upper
    // row below 50 and a 0 the second of 0 and 1.
    EXPECT_EQ(s.shooter, 4);
    EXPECT_EQ(s.target, 1);
    EXPECT_EQ(AimFor(4, 1), 2);
    // Straight ahead from (421 + 46, 235 + 88) by 24 + 100.
    EXPECT_EQ(s.impactX, 467);
    EXPECT_EQ(s.impactY, 323 - 124);
    EXPECT_EQ(r.Craters(), 1);
}

TEST_F(WarRulesTest, AWarTakenAgainstThreeTanksOfSixFliesOverTheLoserWithItsSound) {
    Target(1);
    d.Start({6, 2, 2, 2, 4}, {6, 3, 3, 3, 14});
    r.Seat(UPPER).tanksLeft = 3;
    r.Tank(0).wreck = false;
    d.UntilDecision();
    d.RunSteps();
    d.UntilDecision();
    int flyBys = 0;
    for (int i = 0; i < r.StepCount(); ++i)
        if (r.StepAt(i).type == STEP_FLYBY) {
            ++flyBys;
            EXPECT_EQ(r.StepAt(i).a, 0);
            EXPECT_EQ(r.StepAt(i).b, 4072);
        }
    EXPECT_EQ(flyBys, 1);
    EXPECT_TRUE(d.Speaks(180, 0));
    EXPECT_EQ(d.CountOf(STEP_RESERVE), 0);
    // Helicopter off: no flights.
    r.SetHelicopter(false);
    d.RunSteps();
    d.Start({6, 2, 2, 2, 4}, {6, 3, 3, 3, 14});
    d.UntilDecision();
    d.RunSteps();
    d.UntilDecision();
    EXPECT_EQ(d.CountOf(STEP_FLYBY), 0);
}

TEST_F(WarRulesTest, TheLastWarFliesTheFinalPassAndTheVictoryFlight) {
    d.Start({6, 2, 2, 2, 14}, {6, 3, 3, 3, 4});
    r.Seat(LOWER).tanksLeft = 1;
    r.Tank(3).wreck = r.Tank(4).wreck = true;
    // The upper seat a computer of kind 1, the lower a person.
    r.Seat(UPPER).kind = 1;
    r.Seat(LOWER).computer = false;
    r.Seat(LOWER).kind = 100;
    d.UntilDecision();
    d.RunSteps();
    while (r.Battle().decisions < 2)
        d.Step();
    ASSERT_TRUE(r.GameOver());
    std::vector<int> types = d.Types();
    auto at = std::find(types.begin(), types.end(), static_cast<int>(STEP_FLYBY));
    ASSERT_NE(at, types.end());
    const WarStep& fly = r.StepAt(static_cast<int>(at - types.begin()));
    EXPECT_EQ(fly.a, 1);
    // The upper seat took the game and is a computer.
    EXPECT_EQ(fly.b, 4025);
    EXPECT_EQ(d.CountOf(STEP_VICTORY), 1);
    EXPECT_TRUE(d.Speaks(10, -1));
}

TEST_F(WarRulesTest, TheLeadRemarkNamesTheLeader) {
    r.NewGame();
    // The lower seat lost its third of six: 2 to 6, the upper (a computer) leads.
    Target(1);
    r.Seat(LOWER).tanksLeft = 3;
    Dice::Reset({10});
    r.QueueLeadRemark(LOWER);
    ASSERT_EQ(r.StepCount(), 1);
    EXPECT_EQ(r.StepAt(0).b, 12);
    r.ClearSteps();
    r.Seat(UPPER).computer = false;
    Dice::Reset({60});
    r.QueueLeadRemark(LOWER);
    EXPECT_EQ(r.StepAt(0).b, 16);
    r.ClearSteps();
    r.Seat(LOWER).tanksLeft = 7;
    r.QueueLeadRemark(LOWER);
    EXPECT_EQ(r.StepCount(), 0);
}

// Piles of equal ranks card for card: spades and clubs above, diamonds and
// hearts below, each rank twice in a row.
void EqualPiles(std::vector<uint8_t>* upper, std::vector<uint8_t>* lower) {
    upper->clear();
    lower->clear();
    for (int rank = 2; rank <= 14; ++rank) {
        upper->push_back(CardCode(rank, 0));
        upper->push_back(CardCode(rank, 1));
        lower->push_back(CardCode(rank, 2));
        lower->push_back(CardCode(rank, 3));
    }
}

TEST_F(WarRulesTest, ALongWarOfRepeatedTiesEndsTiedWithEveryCardOnTheTable) {
    // The battle ties, then every war's face-up pair (cards 4, 8 ... 24),
    // then the last pair with no face-down cards: the piles are empty.
    d.Start({}, {});
    std::vector<uint8_t> upper, lower;
    EqualPiles(&upper, &lower);
    d.Piles(upper, lower);
    r.Environment().attitude = 16;
    WarRunResult result = PlayOn(r, STATE_NEXT_TURN);
    EXPECT_TRUE(result.finished);
    EXPECT_TRUE(r.Tied());
    EXPECT_EQ(r.Battle().depth, 7);
    EXPECT_EQ(r.Battle().decisions, 8);
    EXPECT_EQ(r.Table().size(), 52u);
    // The face-down rows of the fifth tie lie 75 pixels further out (the
    // last two wars had no cards to lay face down).
    int lowest = 1000;
    for (const TableCard& t : r.Table())
        lowest = std::min<int>(lowest, t.y);
    EXPECT_EQ(lowest, 20 - 15 * 5);
}

TEST_F(WarRulesTest, AWarOfSevenTiesTakenAtLastShowsEveryStep) {
    d.Start({}, {});
    std::vector<uint8_t> upper, lower;
    EqualPiles(&upper, &lower);
    // The last pair differs: the upper ace against the lower king (the
    // lower ace lies face down instead).
    std::swap(lower[25], lower[23]);
    d.Piles(upper, lower);
    r.Environment().attitude = 16;
    WarRunResult result = PlayOn(r, STATE_NEXT_TURN);
    EXPECT_TRUE(result.finished);
    EXPECT_FALSE(r.Tied());
    EXPECT_TRUE(r.UpperVictor());
    EXPECT_EQ(r.Seat(UPPER).pile.size(), 52u);
    EXPECT_EQ(r.Battle().wars, 1);
    // One queue shows all 52 cards collected, more than 200 steps.
    EXPECT_GT(result.longestQueue, 200);
}

TEST_F(WarRulesTest, WholeGamesEndWithEveryCardAccountedFor) {
    r.Environment().attitude = 16;
    for (int game = 0; game < 40; ++game) {
        Target(game % 3);
        Dice::Reset({}, game % 7);
        WarRunResult res = PlayGame(r);
        ASSERT_TRUE(res.finished) << game;
        size_t cards = r.Table().size() + r.Seat(UPPER).pile.size() + r.Seat(LOWER).pile.size();
        EXPECT_EQ(cards, 52u) << game;
        if (!r.Tied()) {
            int loser = Other(r.Victor());
            EXPECT_TRUE(r.Seat(loser).tanksLeft == 0 || r.Seat(loser).pile.empty()) << game;
        }
    }
}

}  // namespace

// A "Tanks" or "Background" value out of range reads as its default (0);
// "Winning" counts any value but 0 and 1 as the 9-war game; the other
// fields keep their values.
TEST(WarOptionsBlock, OptionsOutOfRangeReadAsTheirDefaults) {
    struct Case {
        int at, stored;
        int tanks, background, helicopter, winning, target;
    } cases[] = {
        {4, 2, 0, 1, 0, 1, 6},   {4, -1, 0, 1, 0, 1, 6}, {8, 3, 1, 0, 0, 1, 6},  {8, -1, 1, 0, 0, 1, 6},
        {8, 2, 1, 2, 0, 1, 6},   {12, 5, 1, 1, 1, 1, 6}, {16, 2, 1, 1, 0, 2, 9}, {16, 7, 1, 1, 0, 2, 9},
        {16, -4, 1, 1, 0, 2, 9},
    };
    for (const Case& c : cases) {
        uint8_t block[28] = {};
        PutI32(block, 4, 1);
        PutI32(block, 8, 1);
        PutI32(block, 12, 0);
        PutI32(block, 16, 1);
        PutI32(block, c.at, c.stored);
        WarOptions o = WarOptions::Read(block);
        EXPECT_EQ(o.tanks, c.tanks) << c.at << " " << c.stored;
        EXPECT_EQ(o.background, c.background) << c.at << " " << c.stored;
        EXPECT_EQ(o.helicopter, c.helicopter) << c.at << " " << c.stored;
        EXPECT_EQ(o.winning, c.winning) << c.at << " " << c.stored;
        EXPECT_EQ(o.WarTarget(), c.target) << c.at << " " << c.stored;
    }
}
