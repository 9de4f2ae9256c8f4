// The computer player: its pass, the leads and follows the rules name, the
// moon suspicions, and whole games of four computer seats.
#include <string>
#include <vector>

#include "HeartsTestSupport.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsPlayout.h"
#include "games/hearts/HeartsRules.h"
#include "platform/Debug.h"
#include "platform/Random.h"

using namespace hearts_test;

namespace {

// Puts the computer player into hand-made positions and checks the cards it passes or plays, its
// moon suspicions and what it knows of void suits, then lets it play whole games. Positions are
// written straight into HeartsState, so the pile and the seats' points have to be kept in
// agreement by each test. Suspicions are read both from the state and from the debug lines, which
// a sink collects in one list shared by the tests. The whole games report each hand to a callback
// that checks the scoring.
std::vector<std::string>& DebugLines() {
    static std::vector<std::string> lines;
    return lines;
}

class HeartsAITest : public ::testing::Test {
protected:
    void SetUp() override {
        random.Seed(11);
        ai.SetRandom(&random);
        DebugLines().clear();
        // The sink is a plain function that cannot capture the fixture, which is why the lines
        // live in a static list. That list outlives each test and has to be cleared in SetUp.
        SetDebugSink([](const char* text) { DebugLines().push_back(text); });
    }
    void TearDown() override { SetDebugSink(nullptr); }

    // Compares whole lines, so the expected text needs its closing newline.
    bool Logged(const std::string& line) const {
        for (const std::string& l : DebugLines())
            if (l == line)
                return true;
        return false;
    }

    // Seat 2 with a full hand before the pass.
    std::vector<std::string> PassOf(std::initializer_list<const char*> hand) {
        HeartsState s;
        s.StartGame(HeartsOptions());
        // The hand is set directly instead of being dealt, so the trick number and the used-up
        // deck are filled in by hand to match.
        s.trickNumber = 1;
        s.deckTop = -1;
        SetHand(s, 2, hand);
        uint8_t out[3];
        ai.ChoosePass(s, 2, out);
        std::vector<std::string> names;
        for (uint8_t c : out)
            names.push_back(Name(c));
        return names;
    }

    // Declared before the player, which is given its address, so it is built first and destroyed
    // last.
    Random random;
    HeartsAI ai;
};

}  // namespace

TEST_F(HeartsAITest, PassesItsHighHearts) {
    auto pass = PassOf({"10H", "QH", "KH", "AH", "2C", "3C", "4C", "5C", "6C", "2D", "3D", "4D", "2S"});
    // Of the four high hearts the lower three go, and the ace stays.
    EXPECT_EQ(pass, (std::vector<std::string>{"10H", "QH", "KH"}));
}

TEST_F(HeartsAITest, PassesTheQueenAndAShortSuitWhole) {
    for (int seed = 1; seed <= 6; ++seed) {
        random.Seed(seed);
        auto pass = PassOf({"QS", "2S", "2H", "3H", "5C", "9C", "2D", "3D", "4D", "5D", "6D", "7D", "8D"});
        // The queen leaves two places, just enough to empty the two clubs. The hearts are also two
        // cards, but they are low and stay. Six seeds give the same pass, so it does not hang on
        // chance.
        EXPECT_EQ(pass, (std::vector<std::string>{"QS", "5C", "9C"})) << seed;
    }
}

TEST_F(HeartsAITest, AnyPassIsThreeDistinctCardsOfTheHand) {
    HeartsState base;
    for (int round = 0; round < 200; ++round) {
        HeartsState s;
        s.StartGame(HeartsOptions());
        uint8_t deck[52];
        // Copied anew from an untouched state, so each shuffle starts from the same order. The
        // generator runs on between rounds, which makes the deals differ.
        std::memcpy(deck, base.deck, 52);
        ShuffleDeck(deck, random);
        s.ApplyDeal(deck);
        while (s.DealNext(nullptr) >= 0) {
        }
        int seat = round % 4;
        // Seat and skill run through cycles of 4 and 3, so all 12 pairings come up many times in
        // 200 rounds.
        ai.SetSkill(seat, round % 3);
        uint8_t out[3];
        ai.ChoosePass(s, seat, out);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(s.seats[seat].Holds(out[i])) << round;
            for (int k = 0; k < i; ++k)
                EXPECT_NE(out[i], out[k]) << round;
        }
    }
}

TEST_F(HeartsAITest, LeadsTheTwoOfClubs) {
    HeartsState s = InPlay(1, 3);
    SetHand(s, 3, {"2C", "AC", "KD", "AD", "2H", "QH", "KH", "AH", "3S", "4S", "5S", "KS", "AS"});
    EXPECT_EQ(Name(ai.ChoosePlay(s, 3)), "2C");
}

TEST_F(HeartsAITest, DropsTheQueenUnderAKingOrAceLead) {
    for (const char* lead : {"KS", "AS"}) {
        HeartsState s = InPlay(5, 1);
        SetHand(s, 1, {lead, "2D"});
        SetHand(s, 2, {"QS", "3S", "9S", "5D", "7D", "8C", "9C", "4H", "6H"});
        PlayAlong(s, {lead});
        // The king or ace already beats the queen, so seat 2 can shed her without taking the
        // trick.
        EXPECT_EQ(Name(ai.ChoosePlay(s, 2)), "QS") << lead;
    }
}

TEST_F(HeartsAITest, FollowsLowUnderAPointedTrick) {
    // Hearts led with points on the trick: a card below the trick's high.
    HeartsState s = InPlay(6, 1);
    SetPile(s, {"2C", "3C", "4C", "5C", "2H", "6C", "7C", "8C"});
    // Matches the pile, whose only heart is the 2H.
    s.seats[0].handPoints = 1;
    SetHand(s, 1, {"9H", "2D"});
    SetHand(s, 2, {"3H", "KH", "5D"});
    PlayAlong(s, {"9H"});
    // Both hearts are legal, but the KH would beat the 9H and take the points.
    EXPECT_EQ(Name(ai.ChoosePlay(s, 2)), "3H");
}

TEST_F(HeartsAITest, SuspectsASeatThatTakesEveryPointAndDropsIt) {
    ai.SetSkill(1, 1);
    HeartsState s = InPlay(6, 0);
    SetPile(s, {"2H", "3H", "4H", "5H", "6H", "7H", "2C", "3C"});
    s.seats[3].handPoints = 6;
    // The second argument is the seat that does the suspecting, the third the seat being judged.
    // Six hearts are out and all 6 points lie with seat 3.
    ai.UpdateMoonSuspect(s, 1, 3);
    EXPECT_EQ(s.seats[1].moonSuspect, 3);
    EXPECT_TRUE(Logged("HEARTS: WEST thinks EAST will try to shoot the moon\n"));
    // Another seat takes points: the suspicion goes.
    s.pile[s.pileCount++] = C("8H");
    // Seven points are out now and seat 3 has only 6 of them, so it can no longer take them all.
    s.seats[2].handPoints = 1;
    ai.UpdateMoonSuspect(s, 1, 3);
    EXPECT_EQ(s.seats[1].moonSuspect, kNoSeat);
    EXPECT_TRUE(Logged("HEARTS: WEST NO LONGER thinks EAST will try to shoot the moon\n"));
    // Five hearts are not enough; a Beginner never suspects.
    HeartsState t = InPlay(6, 0);
    SetPile(t, {"2H", "3H", "4H", "5H", "6H", "2C", "3C", "4C"});
    t.seats[3].handPoints = 5;
    ai.UpdateMoonSuspect(t, 1, 3);
    EXPECT_EQ(t.seats[1].moonSuspect, kNoSeat);
    ai.SetSkill(1, 0);
    ai.UpdateMoonSuspect(s, 1, 3);
    // The same position that raised the suspicion at skill 1 is built again, so only the skill can
    // account for the different answer.
    SetPile(s, {"2H", "3H", "4H", "5H", "6H", "7H", "2C", "3C"});
    s.seats[2].handPoints = 0;
    ai.UpdateMoonSuspect(s, 1, 3);
    EXPECT_EQ(s.seats[1].moonSuspect, kNoSeat);
}

TEST_F(HeartsAITest, AnExpertWithTwentyPointsGoesForTheMoon) {
    HeartsState s = InPlay(9, 0);
    SetPile(s, {"2H", "3H", "4H", "5H", "6H", "7H", "9H", "QS"});
    // Seven hearts and the queen of spades make 7 + 13 = 20, so seat 2 has every point taken so
    // far.
    s.seats[2].handPoints = 20;
    SetHand(s, 2, {"2D", "3C", "4S", "8H"});
    ai.SetSkill(2, 1);
    ai.UpdateMoonSuspect(s, 2, 2);
    EXPECT_EQ(s.seats[2].moonSuspect, kNoSeat);
    ai.SetSkill(2, 2);
    ai.UpdateMoonSuspect(s, 2, 2);
    // A seat that suspects itself is one that is trying for the moon.
    EXPECT_EQ(s.seats[2].moonSuspect, 2);
    EXPECT_TRUE(Logged("HEARTS: NORTH is going to try to shoot the moon\n"));
    s.pile[s.pileCount++] = C("10H");   // a point for another seat
    s.seats[1].handPoints = 1;
    ai.UpdateMoonSuspect(s, 2, 2);
    EXPECT_EQ(s.seats[2].moonSuspect, kNoSeat);
    EXPECT_TRUE(Logged("HEARTS: NORTH is NO LONGER going to try to shoot the moon\n"));
}

TEST_F(HeartsAITest, ABeginnerGuessesVoidsAnew) {
    HeartsState s = InPlay(3, 0);
    ai.SetSkill(0, 0);
    ai.Evaluate(s, 0, 0);
    int yes = 0;
    // Nothing changes between the calls, so a mix of yes and no means that each call guesses
    // afresh. The seed fixed in SetUp makes the mix repeatable.
    for (int i = 0; i < 64; ++i)
        yes += ai.KnowsVoid(1, CLUBS) ? 1 : 0;
    EXPECT_GT(yes, 0);
    EXPECT_LT(yes, 64);
    ai.Evaluate(s, 0, 1);
    // Set after Evaluate and still seen below, so KnowsVoid reads the state itself and the state
    // must outlive the questions.
    s.seats[1].voids[CLUBS] = 1;
    EXPECT_TRUE(ai.KnowsVoid(1, CLUBS));
    EXPECT_FALSE(ai.KnowsVoid(1, DIAMONDS));
}

TEST_F(HeartsAITest, APileOfAsManyOtherCardsIsSeenAnew) {
    // Three clubs in hand and the other ten in the pile: every waiting seat
    // is void in clubs. A pile of ten diamonds instead leaves nobody void.
    HeartsState clubs = InPlay(11, 0);
    SetHand(clubs, 0, {"2C", "3C", "4C"});
    SetPile(clubs, {"5C", "6C", "7C", "8C", "9C", "10C", "JC", "QC", "KC", "AC"});
    HeartsState diamonds = clubs;
    // The hand and the pile's count of 10 stay the same and only the cards differ. A player that
    // compared counts alone would wrongly keep its earlier result.
    SetPile(diamonds, {"2D", "3D", "4D", "5D", "6D", "7D", "8D", "9D", "10D", "JD"});
    ai.Evaluate(clubs, 0, 1);
    EXPECT_EQ(ai.VoidCountAmongWaiting(CLUBS), 4);
    ai.Evaluate(diamonds, 0, 1);
    EXPECT_EQ(ai.VoidCountAmongWaiting(CLUBS), 0);
    // Going back to the first state must give 4 again, with nothing carried over from the
    // diamonds.
    ai.Evaluate(clubs, 0, 1);
    EXPECT_EQ(ai.VoidCountAmongWaiting(CLUBS), 4);
}

namespace {
// What CheckHand carries from hand to hand of one game. It needs a fresh one for each game,
// because previous must start at zero like the totals.
struct GameCheck {
    int hands = 0;
    int moons = 0;
    int previous[4] = {};
    bool bad = false;
    std::string why;
};

// Called by PlayGame with each hand's report. It returns true even for a bad hand; the failure
// travels in bad and why, where a later one overwrites the text of an earlier one.
bool CheckHand(const HeartsState& state, const HandReport& r, void* context) {
    auto* g = static_cast<GameCheck*>(context);
    ++g->hands;
    int sum = 0, shooter = -1;
    for (int i = 0; i < 4; ++i) {
        sum += r.points[i];
        // The 13 hearts and the 13 points of the queen make 26, so a seat with 26 has taken them
        // all.
        if (r.points[i] == 26)
            shooter = i;
    }
    if (sum != 26) {
        g->bad = true;
        g->why = "hand points add up to " + std::to_string(sum);
    }
    for (int i = 0; i < 4; ++i) {
        int gain = r.totals[i] - g->previous[i];
        // Without a shooter each seat gains its own points. If seat 2 takes all 26, it gains 0 and
        // the other three gain 26 each.
        int expected = shooter < 0 ? r.points[i] : i == shooter ? 0 : 26;
        if (gain != expected) {
            g->bad = true;
            g->why = "seat " + std::to_string(i) + " gained " + std::to_string(gain);
        }
        // Stored only after the gain is worked out, or each gain would come out as zero.
        g->previous[i] = r.totals[i];
    }
    g->moons += shooter >= 0 ? 1 : 0;
    (void)state;
    return true;
}
}  // namespace

TEST_F(HeartsAITest, WholeGamesOfComputerSeatsAddUpAndEndPastNinetyNine) {
    int moons = 0;
    for (int seed = 1; seed <= 24; ++seed) {
        random.Seed(seed);
        for (int i = 0; i < 4; ++i)
            ai.SetSkill(i, (seed + i) % 3);
        HeartsOptions o;
        // The options follow different divisors of the seed, so the games mix the rules. Seed 12,
        // for example, has no alternating pass, allows hearts first and does not have the two
        // lead.
        o.passAlternates = seed % 3 != 0;
        o.passLeft = seed % 5 == 0;
        o.heartsFirst = seed % 4 == 0;
        o.queenBreaks = seed % 7 != 0;
        o.twoLeads = seed % 6 != 0;
        HeartsState s;
        GameCheck g;
        int hands = PlayGame(s, ai, random, o, CheckHand, &g);
        EXPECT_FALSE(g.bad) << "seed " << seed << ": " << g.why;
        // The returned count must equal the number of reports, so no hand goes by unchecked.
        EXPECT_EQ(hands, g.hands);
        EXPECT_TRUE(s.GameEnded()) << seed;
        int over = 0;
        for (const HeartsSeat& seat : s.seats)
            over += seat.total > 99 ? 1 : 0;
        // The game may end only when some total has passed 99, and several seats can pass it in
        // the same hand.
        EXPECT_GE(over, 1);
        moons += g.moons;
    }
    // Each shot was scored as such by CheckHand; the players do try it.
    EXPECT_GT(moons, 0) << "somebody shoots the moon in two dozen games";
}
