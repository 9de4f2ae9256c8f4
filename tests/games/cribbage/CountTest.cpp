// The counts of the show, the points of pegging plays, the itemised lines
// of a count and of a play, and the skunk of a finished game.
#include <cstring>

#include "CribbageTestSupport.h"
#include "games/cribbage/CribbageCount.h"

using namespace crib_test;

namespace {

HandBreakdown Count(std::initializer_list<const char*> names, bool crib = false) {
    std::vector<uint8_t> v = Cards(names);
    EXPECT_EQ(v.size(), 5u);
    return ScoreHand(v.data(), crib);
}

std::vector<std::string> Lines(const HandBreakdown& b) {
    std::vector<std::string> out;
    char text[32];
    for (int k = 0; CountLineText(b, k, text, sizeof text); ++k)
        out.push_back(text);
    return out;
}

// The points of each card pushed on a fresh pile, in order.
std::vector<int> PegSeries(std::initializer_list<int> ranks) {
    PileState pile;
    std::vector<int> points;
    for (int r : ranks) {
        if (pile.count + CountValue(r) > 31)
            pile.ResetCount();
        pile.Push(r);
        points.push_back(ScorePlay(pile).points);
    }
    return points;
}

}  // namespace

TEST(CribbageCount, ShowCountsOfTheRules) {
    struct Case {
        std::initializer_list<const char*> cards;
        int fifteens, pairs, runs, flush, nobs, total;
    };
    const Case cases[] = {
        // 5, 5, 10, J with a five of the jack's suit: fifteens 14, pairs 6, nobs.
        {{"5S", "5C", "10D", "JH", "5H"}, 14, 6, 0, 0, 1, 21},
        // Three fives and the jack with the fourth five of its suit: 29.
        {{"5S", "5C", "5D", "JH", "5H"}, 16, 12, 0, 0, 1, 29},
        // A double double run.
        {{"3S", "3C", "4D", "4H", "5S"}, 4, 4, 12, 0, 0, 20},
        // A double run of four.
        {{"3S", "4C", "5D", "6H", "6S"}, 6, 2, 8, 0, 0, 16},
        // Four sevens and an ace.
        {{"7S", "7C", "7D", "7H", "AS"}, 12, 12, 0, 0, 0, 24},
        // Three of a kind with a pair.
        {{"9S", "9C", "9D", "KH", "KS"}, 0, 8, 0, 0, 0, 8},
        // A run of five in one suit.
        {{"AD", "2D", "3D", "4D", "5D"}, 2, 0, 5, 5, 0, 12},
        // A triple run.
        {{"6S", "6C", "6D", "7H", "8S"}, 2, 6, 9, 0, 0, 17},
        // Nothing at all.
        {{"2S", "4C", "6D", "8H", "KS"}, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        HandBreakdown b = Count(c.cards);
        EXPECT_EQ(b.fifteens, c.fifteens) << *c.cards.begin();
        EXPECT_EQ(b.pairs, c.pairs) << *c.cards.begin();
        EXPECT_EQ(b.runs, c.runs) << *c.cards.begin();
        EXPECT_EQ(b.flush, c.flush) << *c.cards.begin();
        EXPECT_EQ(b.nobs, c.nobs) << *c.cards.begin();
        EXPECT_EQ(b.Total(), c.total) << *c.cards.begin();
    }
}

TEST(CribbageCount, FlushesInTheHandAndInTheCrib) {
    // Four of one suit: 4 in a hand even with another starter, 0 in the
    // crib; 5 in both with a starter of the suit.
    EXPECT_EQ(Count({"2H", "6H", "8H", "QH", "3S"}).flush, 4);
    EXPECT_EQ(Count({"2H", "6H", "8H", "QH", "3S"}, true).flush, 0);
    EXPECT_EQ(Count({"2H", "6H", "8H", "QH", "3H"}).flush, 5);
    EXPECT_EQ(Count({"2H", "6H", "8H", "QH", "3H"}, true).flush, 5);
    // Three of the suit and the starter make no flush.
    EXPECT_EQ(Count({"2H", "6H", "8S", "QH", "3H"}).flush, 0);
}

TEST(CribbageCount, NobsNeedsTheJackOfTheStartersSuit) {
    EXPECT_EQ(Count({"JD", "2S", "4C", "6H", "9D"}, true).nobs, 1);
    EXPECT_EQ(Count({"JD", "2S", "4C", "6H", "9S"}).nobs, 0);
    // The starter itself being a jack is no nobs.
    EXPECT_EQ(Count({"2S", "4C", "6H", "9D", "JD"}).nobs, 0);
}

TEST(CribbageCount, PeggingSeriesOfTheRules) {
    EXPECT_EQ(PegSeries({4, 6, 5, 4}), (std::vector<int>{0, 0, 5, 3}));
    EXPECT_EQ(PegSeries({3, 5, 4, 2, 1, 6}), (std::vector<int>{0, 0, 3, 4, 7, 6}));
    EXPECT_EQ(PegSeries({10, 5, 5, 5, 6}), (std::vector<int>{0, 2, 2, 6, 2}));
    // A ten after a pair of fives makes 20 and nothing.
    EXPECT_EQ(PegSeries({5, 5, 10}).back(), 0);
    EXPECT_EQ(PegSeries({2, 4, 3, 3, 3}), (std::vector<int>{0, 0, 3, 2, 8}));
    EXPECT_EQ(PegSeries({3, 3, 3, 3}), (std::vector<int>{0, 2, 6, 12}));
    // A pair made with a card that also makes 15 scores both.
    EXPECT_EQ(PegSeries({7, 4, 4}), (std::vector<int>{0, 0, 4}));
    // An interrupted run does not count.
    EXPECT_EQ(PegSeries({3, 4, 9, 5}).back(), 0);
}

TEST(CribbageCount, APairDoesNotCrossACountReset) {
    PileState pile;
    for (int r : {10, 10, 6, 5})
        pile.Push(r);
    ASSERT_EQ(pile.count, 31);
    pile.ResetCount();
    pile.Push(5);
    EXPECT_EQ(ScorePlay(pile).points, 0);
}

TEST(CribbageCount, TheEighthCard) {
    // The eighth card scores the last card unless it makes 31, which scores 2.
    PileState pile;
    for (int r : {10, 10, 1, 1, 2, 3, 4})
        pile.Push(r);
    pile.ResetCount();
    pile.Push(13);
    PegScore s = ScorePlay(pile);
    EXPECT_EQ(s.points, 1);
    EXPECT_EQ(s.parts.lastCard, 1);

    PileState full;
    for (int r : {1, 2, 3, 10})
        full.Push(r);
    full.ResetCount();
    for (int r : {10, 10, 1, 10})
        full.Push(r);
    ASSERT_EQ(full.count, 31);
    PegScore at31 = ScorePlay(full);
    EXPECT_EQ(at31.points, 2);
    EXPECT_EQ(at31.parts.thirtyOne, 2);
    EXPECT_EQ(at31.parts.lastCard, 0);
}

TEST(CribbageCount, PeggingEventsAndBubbleLines) {
    PileState fifteenPair;
    fifteenPair.Push(5);
    fifteenPair.Push(5);
    fifteenPair.Push(5);
    ASSERT_EQ(fifteenPair.count, 15);
    PegScore s = ScorePlay(fifteenPair);
    EXPECT_EQ(s.points, 8);
    ASSERT_EQ(s.eventCount, 2);
    EXPECT_EQ(s.events[0], EVENT_FIFTEEN);
    EXPECT_EQ(s.events[1], EVENT_TRIPLE);
    char lines[5][32];
    ASSERT_EQ(PegLines(s.parts, lines), 2);
    EXPECT_STREQ(lines[0], "Fifteen for 2");
    EXPECT_STREQ(lines[1], "Three of a kind for 6");

    PileState run;
    for (int r : {6, 4, 5})
        run.Push(r);
    PegScore r = ScorePlay(run);
    ASSERT_EQ(PegLines(r.parts, lines), 2);
    EXPECT_STREQ(lines[0], "Fifteen for 2");
    EXPECT_STREQ(lines[1], "Run of 3 for 3");
}

TEST(CribbageCount, ATrialPlayLeavesThePileAlone) {
    PileState pile;
    for (int r : {4, 6})
        pile.Push(r);
    PileState before = pile;
    EXPECT_EQ(TryPlay(pile, 5), 5);
    EXPECT_EQ(TryPlay(pile, 5, 4), 3);
    EXPECT_EQ(pile.count, before.count);
    EXPECT_EQ(pile.seriesLength, before.seriesLength);
    EXPECT_EQ(pile.playedCount, before.playedCount);
    EXPECT_EQ(0, std::memcmp(pile.ranks, before.ranks, sizeof pile.ranks));
}

TEST(CribbageCount, ItemisedLines) {
    // Three of a kind and a pair, no fifteens: the triple at 6, the pair at 8.
    EXPECT_EQ(Lines(Count({"9S", "9C", "9D", "KH", "KS"})),
              (std::vector<std::string>{"Three of a kind for 6", "Pair for 8"}));
    // 29: eight fifteens, four of a kind and nobs in ten lines.
    HandBreakdown best = Count({"5S", "5C", "5D", "JH", "5H"});
    EXPECT_EQ(CountLines(best), 10);
    std::vector<std::string> lines = Lines(best);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Fifteen for 2");
    EXPECT_EQ(lines[7], "Fifteen for 16");
    EXPECT_EQ(lines[8], "Four of a kind for 28");
    EXPECT_EQ(lines[9], "Nobs for 29");
    // A double double run: two fifteens, two pairs, four runs of three.
    HandBreakdown dd = Count({"3S", "3C", "4D", "4H", "5S"});
    EXPECT_EQ(CountLines(dd), 8);
    EXPECT_EQ(Lines(dd).back(), "Run of Three for 20");
    // A flush and a run of five.
    EXPECT_EQ(Lines(Count({"AD", "2D", "3D", "4D", "5D"})),
              (std::vector<std::string>{"Fifteen for 2", "Run of Five for 7", "Flush for 12"}));
    EXPECT_TRUE(Lines(Count({"2S", "4C", "6D", "8H", "KS"})).empty());
    // Line counts by the count's parts.
    HandBreakdown twoRunsOfFour;
    twoRunsOfFour.runs = 8;
    twoRunsOfFour.pairs = 2;
    EXPECT_EQ(CountLines(twoRunsOfFour), 3);
}

TEST(CribbageCount, SkunkBoundaries) {
    EXPECT_EQ(SkunkLevel(121, 91), 0);
    EXPECT_EQ(SkunkLevel(121, 90), 1);
    EXPECT_EQ(SkunkLevel(121, 61), 1);
    EXPECT_EQ(SkunkLevel(121, 60), 2);
    EXPECT_EQ(SkunkLevel(45, 121), 2);
    EXPECT_EQ(SkunkLevel(120, 60), 0);
}

TEST(CribbageCards, CodesAndTexts) {
    uint8_t deck[kDeckSize];
    BuiltDeck(deck);
    EXPECT_TRUE(IsPermutation(deck));
    EXPECT_EQ(deck[0], CardCode(KING, 3));
    EXPECT_EQ(deck[51], CardCode(ACE, 0));
    char t[4];
    CardText(CardCode(10, 0), t);
    EXPECT_STREQ(t, "10S");
    CardText(CardCode(JACK, 3), t);
    EXPECT_STREQ(t, "JH");
    EXPECT_EQ(ParseCard("QD"), CardCode(12, 2));
    EXPECT_EQ(ParseCard("1S"), kNone);
    EXPECT_EQ(CardValue(CardCode(KING, 1)), 10);
    EXPECT_EQ(CardValue(CardCode(7, 1)), 7);
    deck[3] = deck[4];
    EXPECT_FALSE(IsPermutation(deck));
}
