// The Gin Rummy computer player: knocking, the gin discard, taking the up
// card, the discard choice by skill, and whole hands between skills.
#include <gtest/gtest.h>

#include "games/gin/GinComputer.h"
#include "platform/Random.h"
#include "tests/games/gin/GinCardNames.h"

using namespace gin;

namespace {

// A table in the middle of a hand: seat 1 (the computer) holds the cards,
// the pile holds the up card (top first) and the rest.
struct Table {
    GinState s;
    explicit Table(const char* hand, const char* pile = "", int limit = 10) {
        s.StartMatch(Options{}, false);
        s.StartHand();
        s.seats[1].computer = 1;
        s.seats[1].opponent = 1;
        for (uint8_t c : Cards(hand))
            s.seats[1].hand.Add(c, false);
        std::vector<uint8_t> p = Cards(pile);
        for (size_t i = 0; i < p.size(); ++i)
            s.pile[s.pileCount++] = s.PositionOf(p[i]);
        s.knockLimit = s.knockLimitCopy = limit;
        s.current = 1;
        s.turnCounter = 2;
    }
    GinComputer Computer(int skill = 2) { return GinComputer(s, 1, skill); }
};

void Shuffled(uint8_t* deck, Random& r) {
    int n = 0;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            deck[n++] = CardCode(rank, suit);
    for (int i = n - 1; i > 0; --i) {
        int j = static_cast<int>(r.Below(static_cast<uint32_t>(i + 1)));
        std::swap(deck[i], deck[j]);
    }
}

}  // namespace

TEST(GinComputer, KnocksWhenTheRestAfterTheHighestCardIsWithinTheLimit) {
    const char* hand = "AS 2S 3S 4S 5S 6C 6D 6H 9H 3C 2D";
    Table t(hand, "", 10);
    DiscardChoice d = t.Computer().PickDiscard();
    EXPECT_EQ(d.deadwood, 14);
    EXPECT_EQ(d.highestDeadwood, 9);
    EXPECT_TRUE(d.knock);
    EXPECT_FALSE(d.gin);
    EXPECT_EQ(d.card, C("9H"));

    Table four(hand, "", 4);
    DiscardChoice n = four.Computer().PickDiscard();
    EXPECT_FALSE(n.knock);
    EXPECT_NE(n.card, kNoCard);
}

TEST(GinComputer, GinWithElevenCardsDiscardsAnExtraCard) {
    Table t("4H 5H 6H 7H 2S 2C 2D 2H JS JC JD");
    DiscardChoice d = t.Computer().PickDiscard();
    EXPECT_TRUE(d.knock);
    EXPECT_TRUE(d.gin);
    EXPECT_EQ(d.card, C("7H"));
    MeldHand rest = t.s.seats[1].hand;
    rest.Remove(d.card);
    rest.Evaluate(nullptr);
    EXPECT_EQ(rest.Deadwood(), 0);
}

TEST(GinComputer, TheFirstUpCardIsTakenForAPairARunOrALowAce) {
    const struct {
        const char* hand;
        const char* up;
        bool takes;
    } cases[] = {
        {"7S 7H 2C 4C 9D JD QS KH 10C 5S", "7D", true},    // a pair
        {"5D 6D 2C 4C 9S JS QS KH 10C AH", "7D", true},    // a run
        {"5D 8S 2C 4C 9S JS QS KH 10C AH", "6D", true},    // a loose neighbour
        {"2S 4S 6S 8S 10S 2H 4H 6H 8H 10H", "9C", false},  // nothing for a nine
        {"2S 4S 6S 8S 10S 2H 4H 6H 8H 10H", "3D", false},  // a three is never taken
    };
    for (const auto& c : cases) {
        Table t(c.hand, c.up);
        t.s.turnCounter = 0;
        EXPECT_EQ(t.Computer().WantsUpCard(), c.takes) << c.up;
    }
}

TEST(GinComputer, ALoneAceUpCardIsTakenTwoTimesInThree) {
    ApplicationRandom()->Seed(7);
    int taken = 0;
    const int trials = 3000;
    for (int i = 0; i < trials; ++i) {
        Table t("2S 4S 6S 8S 10S 2H 4H 6H 8H 10H", "AD");
        t.s.turnCounter = 0;
        taken += t.Computer().WantsUpCard();
    }
    EXPECT_GT(taken, trials * 60 / 100);
    EXPECT_LT(taken, trials * 73 / 100);
}

TEST(GinComputer, APassedUpCardIsNotTakenBack) {
    Table t("7S 7H 2C 4C 9D JD QS KH 10C 5S", "7D");
    t.s.seats[1].passedCard = C("7D");
    EXPECT_FALSE(t.Computer().WantsUpCard());
    EXPECT_EQ(t.s.seats[1].passedCard, kNoCard);
    // Offered again later, it counts as any card.
    EXPECT_TRUE(t.Computer().WantsUpCard());
}

TEST(GinComputer, ALowUpCardThatLetsItKnockIsTaken) {
    // 6C 6D 6H, 2S 3S 4S, 9D 10D JD melded; KS loose: with the 5 of
    // hearts and the king discarded the hand knocks with 5.
    Table t("6C 6D 6H 2S 3S 4S 9D 10D JD KS", "5H");
    t.Computer().PickDiscard();   // an evaluation, as after a turn
    t.s.turnCounter = 4;
    EXPECT_TRUE(t.Computer().WantsUpCard());
    Table high("6C 6D 6H 2S 3S 4S 9D 10D JD KS", "8H");
    high.Computer().PickDiscard();
    high.s.turnCounter = 4;
    EXPECT_FALSE(high.Computer().WantsUpCard());
}

TEST(GinComputer, TheDiscardKeepsPairsAndNeighbours) {
    // Melds: 2S 3S 4S, 8C 8D 8H. Loose: 5D 5H (a pair), 10D, QH, KC.
    Table t("2S 3S 4S 8C 8D 8H 5D 5H 10D QH KC", "");
    DiscardChoice d = t.Computer(2).PickDiscard();
    EXPECT_FALSE(d.knock);
    EXPECT_TRUE(d.card != C("5D") && d.card != C("5H")) << int(d.card);
}

TEST(GinComputer, ABeginnerScoresOnlyTheFirstCandidate) {
    const char* hand = "9C 5D 5H 2S 3S 4S 8C 8D 8H JS QS";
    for (int skill : {0, 1}) {
        Table t(hand, "");
        GinComputer computer = t.Computer(skill);
        MeldHand& h = t.s.seats[1].hand;
        h.Evaluate(nullptr);
        int candidates[kHandCapacity];
        int n = computer.CollectDiscardCandidates(candidates);
        ASSERT_EQ(n, 5);   // 5D 5H 9C JS QS in hand order
        computer.ScoreKeepValue(candidates, n);
        // The second five pairs with the first.
        EXPECT_EQ(CardIn(h, "5H").keepScore, skill == 0 ? 0 : 2) << skill;
        // The first candidate (5D) is scored at every skill.
        EXPECT_EQ(CardIn(h, "5D").keepScore, 2) << skill;
    }
}

TEST(GinComputer, DangerousCardsAreKeptWhenSaferOnesExist) {
    Table t("2S 3S 4S 8C 8D 8H JS QS KS 5D KH", "");
    MeldHand& h = t.s.seats[1].hand;
    h.Evaluate(nullptr);
    GinComputer computer = t.Computer();
    int candidates[kHandCapacity];
    int n = computer.CollectDiscardCandidates(candidates);
    ASSERT_EQ(n, 2);
    h.At(candidates[0]).dangerScore = 20;
    h.At(candidates[1]).dangerScore = 3;
    EXPECT_EQ(computer.DropDangerousCandidates(candidates, n), 1);
    EXPECT_EQ(h.At(candidates[0]).code, C("KH"));
    h.At(candidates[0]).dangerScore = 25;
    int both[2] = {h.IndexOf(C("5D")), h.IndexOf(C("KH"))};
    h.At(both[0]).dangerScore = 21;
    EXPECT_EQ(computer.DropDangerousCandidates(both, 2), 2);
}

TEST(GinComputer, CardsARefusedKnockShowedAreDangerous) {
    // The person holds 6D and 8D: a 7D would give it a run.
    Table t("2S 3S 4S 8C 8H 8S JS QS KS 7D KH", "");
    for (uint8_t c : Cards("6D 8D"))
        t.s.revealed[t.s.revealedCount++] = c;
    MeldHand& h = t.s.seats[1].hand;
    h.Evaluate(nullptr);
    GinComputer computer = t.Computer();
    int candidates[kHandCapacity];
    int n = computer.CollectDiscardCandidates(candidates);
    computer.ScoreDanger(candidates, n);
    EXPECT_EQ(CardIn(h, "7D").dangerScore, 16);
    EXPECT_LT(CardIn(h, "KH").dangerScore, 16);
}

TEST(GinComputer, WholeHandsEndInAKnockOrADrawnHand) {
    Random r;
    r.Seed(5);
    ApplicationRandom()->Seed(5);
    const int skills[2] = {2, 2};
    int knocked = 0;
    for (int hand = 0; hand < 50; ++hand) {
        GinState s;
        s.StartMatch(Options{}, false);
        s.seats[0].computer = s.seats[1].computer = 1;
        uint8_t deck[kDeckSize];
        Shuffled(deck, r);
        HandOutcome o;
        if (PlayComputerHand(s, deck, skills, &o)) {
            ++knocked;
            EXPECT_GE(o.winner, 0);
            EXPECT_EQ(s.seats[0].hand.Count() + s.seats[1].hand.Count(), 20);
            EXPECT_GT(s.seats[o.winner].handPoints, 0);
        } else {
            EXPECT_LE(s.StockCount(), kDrawnStock);
        }
        EXPECT_EQ(s.seats[0].hand.Count() + s.seats[1].hand.Count() + s.pileCount + s.StockCount(), 52);
    }
    EXPECT_GT(knocked, 25);
}

TEST(GinComputer, TheAdvancedPlayerBeatsTheBeginnerOverAThousandHands) {
    Random r;
    r.Seed(1000);
    ApplicationRandom()->Seed(1000);
    int points[2] = {0, 0}, wins[2] = {0, 0};
    GinState s;
    s.StartMatch(Options{}, false);
    for (int hand = 0; hand < 1000; ++hand) {
        // The advanced player sits in seat 0 in even hands, seat 1 in odd.
        int strong = hand & 1;
        int skills[2];
        skills[strong] = 2;
        skills[1 - strong] = 0;
        uint8_t deck[kDeckSize];
        Shuffled(deck, r);
        s.ResetGameScores();
        HandOutcome o;
        if (!PlayComputerHand(s, deck, skills, &o))
            continue;
        int who = o.winner == strong ? 0 : 1;
        points[who] += s.seats[o.winner].handPoints;
        ++wins[who];
    }
    EXPECT_GT(points[0], points[1]);
    EXPECT_GT(wins[0], wins[1]);
    RecordProperty("advanced_points", points[0]);
    RecordProperty("beginner_points", points[1]);
}

TEST(GinComputer, ACoinOfItsOwnDecidesALowFirstUpCard) {
    // A low up card on the first turns is taken on a coin flip: with a
    // generator of its own the computer flips that one, so its play does not
    // follow what else drew from the shared generator meanwhile.
    for (int32_t seed = 1; seed <= 24; ++seed) {
        Table t("5C 7D 9H JC KD 4H 6C 8D 10H QC", "AS");
        t.s.turnCounter = 0;
        Random coin, same;
        coin.Seed(seed);
        same.Seed(seed);
        GinComputer computer(t.s, 1, 2, &coin);
        EXPECT_EQ(computer.WantsUpCard(), same.Below(3) != 0) << seed;
    }
}
