// Gin Rummy melds and deadwood: sets and runs, the arrangement chosen,
// lay-offs on the knocker's melds, the groups and the end-of-hand order.
#include <gtest/gtest.h>

#include "tests/games/gin/GinCardNames.h"
#include "games/gin/GinMelds.h"

using namespace gin;

// CardCode puts the suit in the high four bits and the rank in the low four: the queen of hearts
// is 3 * 16 + 12 = 0x3C. IsCardCode must therefore check both halves: 0x0E has rank 14 and 0x41
// has suit 4, and both are refused.
TEST(GinCards, CodesValuesAndNames) {
    EXPECT_EQ(CardCode(12, HEARTS), 0x3C);
    EXPECT_EQ(RankOf(C("QH")), 12);
    EXPECT_EQ(SuitOf(C("QH")), HEARTS);
    EXPECT_EQ(CodeValue(C("AS")), 1);
    EXPECT_EQ(CodeValue(C("9D")), 9);
    EXPECT_EQ(CodeValue(C("KC")), 10);
    EXPECT_FALSE(IsCardCode(0x0E));
    EXPECT_FALSE(IsCardCode(0x41));
    EXPECT_FALSE(IsCardCode(kNoCard));
    const struct {
        int rank;
        const char* name;
        const char* upCard;
    } ranks[] = {{1, "01", "A"}, {9, "09", "9"}, {10, "10", "10"}, {11, "Ja", "J"}, {12, "Qu", "Q"},
                 {13, "Ki", "K"}, {-1, "??", "?"}};
    for (const auto& r : ranks) {
        EXPECT_STREQ(RankName(r.rank), r.name);
        // Four bytes hold the longest text, "10", with its terminator.
        char text[4];
        UpCardRankText(r.rank, text);
        EXPECT_STREQ(text, r.upCard) << r.rank;
    }
    EXPECT_STREQ(SuitName(SPADES), "Sp");
    EXPECT_STREQ(SuitName(HEARTS), "He");
    EXPECT_EQ(SuitLetter(CLUBS), 'C');
    EXPECT_EQ(SuitLetter(DIAMONDS), 'D');
}

// Passing false to Add inserts the card in rank-then-suit order; passing true appends it whatever
// its rank, so the 2C lands at index 5 behind the king.
TEST(GinMelds, AddingKeepsRankThenSuitOrderUnlessAtTheEnd) {
    MeldHand h;
    for (uint8_t c : Cards("7H KS 7S AD 7C"))
        h.Add(c, false);
    uint8_t codes[kHandCapacity];
    ASSERT_EQ(h.Codes(codes), 5);
    EXPECT_EQ(std::vector<uint8_t>(codes, codes + 5), Cards("AD 7S 7C 7H KS"));
    h.Add(C("2C"), true);
    EXPECT_EQ(h.At(5).code, C("2C"));
    // A card already held is refused even when its first copy stands out of order at the end.
    EXPECT_FALSE(h.Add(C("2C"), false));
    h.Move(5, 0);
    EXPECT_EQ(h.At(0).code, C("2C"));
    EXPECT_EQ(h.At(1).code, C("AD"));
}

// Keeping the four sevens together would leave 5S and 6S, 11 points. Lending the 7S to the run 5S
// 6S 7S melds all six cards, since 7C 7D 7H still make a set.
TEST(GinMelds, SetOfFourSharingItsCardWithARunMeldsEverything) {
    MeldHand h = HandOf("5S 6S 7S 7H 7D 7C");
    h.Evaluate(nullptr);
    EXPECT_EQ(h.Deadwood(), 0);
    EXPECT_EQ(h.SetCount(), 1);
    // The size still counts the 7S, although the run has taken it.
    EXPECT_EQ(h.SetSize(0), 4);
    EXPECT_EQ(CardIn(h, "7S").meldId, CardIn(h, "5S").meldId);
    // A set's meld id is 100 plus its rank.
    EXPECT_EQ(CardIn(h, "7H").meldId, 107);
    EXPECT_EQ(CardIn(h, "7C").meldId, 107);
    // The fourth card of the set in hand order carries the extra flag.
    EXPECT_EQ(CardIn(h, "7H").extra, 1);
}

TEST(GinMelds, SixCardRunSharesOneIdAndFlagsItsUpperCards) {
    MeldHand h = HandOf("4H 5H 6H 7H 8H 9H");
    h.Evaluate(nullptr);
    EXPECT_EQ(h.Deadwood(), 0);
    for (const char* name : {"4H", "5H", "6H", "7H", "8H", "9H"})
        EXPECT_EQ(CardIn(h, name).runId, HEARTS + 1) << name;
    for (const char* name : {"4H", "5H", "6H"})
        EXPECT_EQ(CardIn(h, name).extra, 0) << name;
    for (const char* name : {"7H", "8H", "9H"})
        EXPECT_EQ(CardIn(h, name).extra, 1) << name;
}

TEST(GinMelds, SeparateRunsOfASuitGetIdsTenApart) {
    MeldHand h = HandOf("AD 2D 3D 6D 7D 8D JD QD KD");
    h.Evaluate(nullptr);
    EXPECT_EQ(CardIn(h, "2D").runId, DIAMONDS + 1);
    // Each further run of the same suit adds ten to the id, counting up from the lowest run.
    EXPECT_EQ(CardIn(h, "7D").runId, DIAMONDS + 11);
    EXPECT_EQ(CardIn(h, "QD").runId, DIAMONDS + 21);
    EXPECT_EQ(h.Deadwood(), 0);
}

TEST(GinMelds, DeadwoodCountsCourtsTenAndAcesOne) {
    const struct {
        const char* hand;
        int deadwood;
        int highest;
        const char* highestCard;
    } cases[] = {
        {"2S 3S 4S 5C 5D 5H JS QH KD", 30, 10, "JS"},
        {"2S 3S 4S 5C 5D 5H 8D 9D 10D AC", 1, 1, "AC"},
        {"AS AC AD KH", 10, 10, "KH"},
        {"AS 3C 5D 7H 9S JC", 35, 10, "JC"},
        {"QS KS AS", 21, 10, "QS"},   // aces are low: Q-K-A is no run
    };
    for (const auto& c : cases) {
        MeldHand h = HandOf(c.hand);
        h.Evaluate(nullptr);
        EXPECT_EQ(h.Deadwood(), c.deadwood) << c.hand;
        // When several loose cards share the highest value, the first in hand order is reported:
        // JS before QH and KD in the first case.
        EXPECT_EQ(h.HighestDeadwoodValue(), c.highest) << c.hand;
        EXPECT_EQ(h.HighestDeadwoodCard(), C(c.highestCard)) << c.hand;
        // With no knocker's hand passed to Evaluate nothing can be laid off, so both totals agree.
        EXPECT_EQ(h.DeadwoodBeforeLayOffs(), c.deadwood) << c.hand;
    }
}

// The run J-Q-K leaves KC and KD, the set of kings leaves JS and QS: 20 either way. A later
// arrangement replaces an earlier one on a tie, so the set wins.
TEST(GinMelds, EqualDeadwoodGoesToTheSetsArrangementTriedLater) {
    MeldHand h = HandOf("JS QS KS KC KD");
    h.Evaluate(nullptr);
    EXPECT_EQ(h.Deadwood(), 20);
    EXPECT_EQ(CardIn(h, "KS").meldId, 113);
    // A meld id of 0 marks deadwood, even for a card that could have formed a run.
    EXPECT_EQ(CardIn(h, "JS").meldId, 0);
    EXPECT_EQ(h.HighestDeadwoodCard(), C("JS"));
}

TEST(GinMelds, TwoSetsOfFourGiveTheirSpadesToARun) {
    // 3S-5S (or 3S-6S) and the other fives and sixes as sets leave the
    // 7H; of the equal arrangements the last tried keeps the sixes whole.
    MeldHand h = HandOf("3S 4S 5S 5C 5D 5H 6S 6C 6D 6H 7H");
    h.Evaluate(nullptr);
    EXPECT_EQ(h.SetCount(), 2);
    // Keeping both sets whole would strand 3S and 4S beside the 7H, for 14 instead of 7.
    EXPECT_EQ(h.Deadwood(), 7);
    EXPECT_EQ(CardIn(h, "5S").meldId, CardIn(h, "3S").meldId);
    EXPECT_EQ(CardIn(h, "6S").meldId, 106);
    EXPECT_EQ(CardIn(h, "5H").meldId, 105);
    EXPECT_EQ(h.HighestDeadwoodCard(), C("7H"));
}

TEST(GinMelds, ThreeSetsAreTriedAsSetsOnly) {
    MeldHand h = HandOf("7S 7C 7D 8S 8C 8H 9S 9D 9H KS");
    h.Evaluate(nullptr);
    EXPECT_EQ(h.SetCount(), 3);
    EXPECT_EQ(h.Deadwood(), 10);
    // The 8S stays in its set although 7S 8S 9S would also be a run.
    EXPECT_EQ(CardIn(h, "8S").meldId, 108);
}

// The cards are appended unsorted, so the run 5S 6S 7S and the set of the other sevens have to be
// found among scattered positions, leaving only the king.
TEST(GinMelds, EvaluatingAnArrangedHandKeepsItsOrder) {
    MeldHand h;
    for (uint8_t c : Cards("KD 5S 7C 6S 7D 7S 7H"))
        h.Add(c, true);
    h.Evaluate(nullptr);
    EXPECT_EQ(h.Deadwood(), 10);
    EXPECT_EQ(h.At(0).code, C("KD"));
    EXPECT_EQ(h.At(0).meldId, 0);
    EXPECT_EQ(h.At(1).meldId, CardIn(h, "6S").meldId);
}

namespace {
// The knocker's hand evaluated and grouped, then the defender's with lay-offs.
struct Knock {
    MeldHand knocker, defender;
    Knock(const char* k, const char* d) : knocker(HandOf(k)), defender(HandOf(d)) {
        // The order matters: grouping works from the meld ids Evaluate assigns, and the defender's
        // lay-offs need the knocker's finished groups.
        knocker.Evaluate(nullptr);
        knocker.GroupMelds();
        defender.Evaluate(&knocker);
    }
};
}  // namespace

TEST(GinMelds, TwoBelowARunLaysOffOnlyWithTheCardBetween) {
    Knock with("5S 6S 7S 8C 8D 8H JC JD JH 2H", "3S 4S KC KD KH QC QD QH 9D 9C");
    // A card laid off takes the meld id of the knocker's meld it joins, here that of the run 5S 6S
    // 7S.
    EXPECT_EQ(CardIn(with.defender, "3S").meldId, CardIn(with.knocker, "5S").meldId);
    EXPECT_EQ(CardIn(with.defender, "4S").meldId, CardIn(with.knocker, "5S").meldId);
    EXPECT_EQ(CardIn(with.defender, "3S").layOffGroup, 2);   // after the sets of 8s and jacks
    EXPECT_EQ(with.defender.Deadwood(), 18);
    // The total before lay-offs still counts 3S and 4S: 3 + 4 + 9 + 9 = 25, against 18 after them.
    EXPECT_EQ(with.defender.DeadwoodBeforeLayOffs(), 25);

    // Without the 4S the 3S cannot reach the run, so 3 + 2 + 9 + 9 = 23 stays.
    Knock without("5S 6S 7S 8C 8D 8H JC JD JH 2H", "3S 2D KC KD KH QC QD QH 9D 9C");
    EXPECT_EQ(CardIn(without.defender, "3S").meldId, 0);
    EXPECT_EQ(without.defender.Deadwood(), 23);
}

TEST(GinMelds, CardsLayOffOnSetsAndAboveRuns) {
    // The 8S fits the set of 8s (the first group) and lets the 9S go two
    // above the spade run.
    Knock k("5S 6S 7S 8C 8D 8H JC JD JH 2H", "8S 9S QC QD QH KS KC KD AC 2D");
    EXPECT_EQ(CardIn(k.defender, "8S").meldId, 108);
    EXPECT_EQ(CardIn(k.defender, "9S").meldId, CardIn(k.knocker, "5S").meldId);
    EXPECT_EQ(k.defender.Deadwood(), 3);
    Knock sets("5S 6S 7S 8C 8D 8H JC JD JH 2H", "8S JS 2C 2D 2H 4C 4D 4H 6C 6D");
    EXPECT_EQ(CardIn(sets.defender, "JS").meldId, 111);
    EXPECT_EQ(CardIn(sets.defender, "8S").meldId, 108);
    // Only 6C and 6D remain, 12 points; the laid-off 8S and JS add 8 + 10 to the earlier total.
    EXPECT_EQ(sets.defender.Deadwood(), 12);
    EXPECT_EQ(sets.defender.DeadwoodBeforeLayOffs(), 30);
}

// The 5S would extend 2S 3S 4S and the 8C would extend 5C 6C 7C, but a knocker with no deadwood
// accepts no lay-offs, so both count in full.
TEST(GinMelds, NothingLaysOffOnGin) {
    Knock k("2S 3S 4S 5C 6C 7C 8D 9D 10D JD", "5S 8C QD QC QH KS KC KD 2H 3H");
    EXPECT_EQ(k.knocker.Deadwood(), 0);
    EXPECT_EQ(CardIn(k.defender, "5S").meldId, 0);
    EXPECT_EQ(k.defender.Deadwood(), 5 + 8 + 2 + 3);
}

TEST(GinMelds, GroupsAreSetsThenRunsByIdAndCoverHighRunIds) {
    // Three separate heart runs; the middle one gives its 6 to a set, so
    // the third run is found again among the loose cards with an id above
    // 29, and still forms a group that a card can be laid off on.
    MeldHand h = HandOf("AH 2H 3H 5H 6H 7H 9H 10H JH 6C 6D");
    h.Evaluate(nullptr);
    // Set or middle run, the cost is 12: the set of sixes strands 5H and 7H, the run would strand
    // 6C and 6D. The tie again goes to the set.
    EXPECT_EQ(h.Deadwood(), 12);
    EXPECT_EQ(CardIn(h, "6H").meldId, 106);
    EXPECT_EQ(CardIn(h, "2H").meldId, HEARTS + 1);
    EXPECT_EQ(CardIn(h, "10H").meldId, HEARTS + 21 + 10);
    h.GroupMelds();
    ASSERT_EQ(h.GroupCount(), 3);
    EXPECT_EQ(h.Group(0).count, 3);
    EXPECT_EQ(h.Group(0).codes[0], C("6C"));
    EXPECT_EQ(h.Group(1).codes[0], C("AH"));
    EXPECT_EQ(h.Group(2).codes[0], C("9H"));
    EXPECT_EQ(h.Group(2).codes[2], C("JH"));

    MeldHand defender = HandOf("QH 8C 8D 8S KS KC KD 4C 4D 4S");
    defender.Evaluate(&h);
    // The queen extends 9H 10H JH and takes that run's id, 3 + 21 + 10 = 34.
    EXPECT_EQ(CardIn(defender, "QH").meldId, HEARTS + 21 + 10);
    EXPECT_EQ(defender.Deadwood(), 0);
}

TEST(GinMelds, EndOfHandShowsOwnMeldsThenLayOffsThenDeadwood) {
    Knock k("5S 6S 7S 8C 8D 8H JC JD JH 2H", "3S 4S KC KD KH QC QD QH 9D 9C");
    // Knock groups only the knocker's hand, so the defender's is grouped here before its show
    // order is asked for.
    k.defender.GroupMelds();
    uint8_t codes[kHandCapacity];
    int steps[kHandCapacity];
    ASSERT_EQ(k.defender.ShowMeldsOrder(codes, steps), 10);
    // Sets of queens and kings, the lay-offs, a step, the deadwood.
    std::vector<uint8_t> order(codes, codes + 10);
    EXPECT_EQ(order, Cards("QC QD QH KC KD KH 3S 4S 9C 9D"));
    std::vector<int> at(steps, steps + 10);
    // Steps rise by one inside a group, jump by four from one group to the next (2 to 6, 8 to 12),
    // and by five before the deadwood (13 to 18).
    EXPECT_EQ(at, (std::vector<int>{0, 1, 2, 6, 7, 8, 12, 13, 18, 19}));

    ASSERT_EQ(k.knocker.ShowMeldsOrder(codes, steps), 10);
    EXPECT_EQ(std::vector<uint8_t>(codes, codes + 10), Cards("8C 8D 8H JC JD JH 5S 6S 7S 2H"));
}
