// Hand values, the evaluator over every five-card hand against a reference
// ranking written here, and the card sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "PokerTestSupport.h"
#include "games/poker/PokerCards.h"
#include "games/poker/PokerHand.h"

using pokertest::Hand;

namespace {

// The ordinary ranking of five cards: category 0 (high card) to 8 (straight
// flush), then the ranks by group size and rank, an ace-to-five straight
// topped by its five.
int64_t ReferenceKey(const uint8_t c[5]) {
    // The low nibble runs from 0 for a deuce to 12 for an ace, so adding 2 gives ranks 2 to 14.
    // The high nibble is the suit, and a flush needs it equal in all five.
    int ranks[5];
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        ranks[i] = (c[i] & 0x0F) + 2;
        flush = flush && (c[i] & 0xF0) == (c[0] & 0xF0);
    }
    int count[15] = {};
    for (int r : ranks)
        ++count[r];
    std::vector<std::pair<int, int>> groups;   // (size, rank)
    for (int r = 2; r <= 14; ++r)
        if (count[r])
            groups.push_back({count[r], r});
    // Sorting backwards puts the largest group first and the higher rank first among equal sizes.
    // K K A 9 5 becomes (2,13), (1,14), (1,9), (1,5), so the pair leads although the ace is
    // higher.
    std::sort(groups.rbegin(), groups.rend());
    bool straight = false;
    int top = 0;
    // Five groups mean five different ranks, and then a spread of exactly 4 leaves no gap. Without
    // this check a hand with a pair could pass for a straight.
    if (groups.size() == 5) {
        if (groups[0].second - groups[4].second == 4) {
            straight = true;
            top = groups[0].second;
        } else if (groups[0].second == 14 && groups[1].second == 5) {
            // With ace and five on top of five distinct ranks, the other three can only be 4, 3
            // and 2. The straight counts as five high, so it ranks below 2 to 6.
            straight = true;
            top = 5;
        }
    }
    // The order of the tests matters: straight flush comes before flush and straight, and a full
    // house before three of a kind. Looking at groups[1] is in range because five cards cannot
    // share one rank.
    int category;
    if (straight && flush)
        category = 8;
    else if (groups[0].first == 4)
        category = 7;
    else if (groups[0].first == 3 && groups[1].first == 2)
        category = 6;
    else if (flush)
        category = 5;
    else if (straight)
        category = 4;
    else if (groups[0].first == 3)
        category = 3;
    else if (groups[0].first == 2 && groups[1].first == 2)
        category = 2;
    else if (groups[0].first == 2)
        category = 1;
    else
        category = 0;
    int64_t key = category;
    // A straight is ranked by its top alone. The shift by 20 leaves room for five 4-bit fields, as
    // in the other branch, so that the category always outweighs the ranks. The ace-to-five
    // straight gives 0x400005.
    if (straight) {
        key = key << 20 | top;
        return key;
    }
    for (const auto& g : groups)
        key = key << 4 | g.second;
    // Hands with fewer groups are filled with zeros to five fields, so keys of all categories have
    // the same width. K K A 9 5 gives 0x1DE950.
    for (size_t i = groups.size(); i < 5; ++i)
        key <<= 4;
    return key;
}

}  // namespace

// The byte holds the category in its high nibble and the top rank in its low one, and the word up
// to four kickers, four bits each. Kings with A 9 5 are 0x2D and 0xE950; a straight needs no
// kickers and leaves the word 0.
TEST(HandValues, PackedExamples) {
    struct Case {
        const char* cards;
        uint8_t byte;
        uint16_t word;
    } cases[] = {
        {"KS KH AD 9C 5S", 0x2D, 0xE950}, {"KS KH AD 9C 4S", 0x2D, 0xE940}, {"KS KH QD QC AS", 0x4D, 0xCE00},
        {"AS 2H 3D 4C 5S", 0x65, 0x0000}, {"AH KH 9H 5H 3H", 0x9E, 0xD953}, {"2S 2H 2D KC KS", 0xA2, 0xD000},
    };
    for (const Case& c : cases) {
        HandValue v = Hand(c.cards).Evaluate();
        EXPECT_EQ(v.Byte(), c.byte) << c.cards;
        EXPECT_EQ(v.Word(), c.word) << c.cards;
    }
    // The two hands differ only in the last kicker used, 5 against 4, so the word has to take part
    // in the comparison.
    EXPECT_GT(Hand("KS KH AD 9C 5S").Evaluate(), Hand("KS KH AD 9C 4S").Evaluate());
    EXPECT_LT(Hand("AS 2H 3D 4C 5S").Evaluate(), Hand("2S 3H 4D 5C 6S").Evaluate());
}

TEST(HandValues, OrderAndFields) {
    HandValue v;
    v.Set(hand_category::Straight, 14);
    EXPECT_EQ(v.Byte(), 0x6E);
    EXPECT_EQ(v.GetCategory(), hand_category::Straight);
    EXPECT_EQ(v.GetTopRank(), 14);
    // A value that was never set ranks below that of an empty hand, so even a hand without cards
    // beats it.
    EXPECT_LT(HandValue(), Hand("").Evaluate());
    HandValue a, b;
    a.Set(hand_category::HighCard, 13, 11, 9, 5, 3);
    b.Set(hand_category::HighCard, 13, 11, 9, 5, 2);
    EXPECT_GT(a, b);
    HandValue c = a;
    // Equal values must be neither greater nor less, while >= holds both ways.
    EXPECT_FALSE(a > c);
    EXPECT_FALSE(c > a);
    EXPECT_TRUE(a >= c && c >= a);
    // The bytes are equal, so the first kicker decides: an ace with nothing after it beats a king
    // followed by three nines.
    HandValue high(0x2D, 0xE000), low(0x2D, 0xD999);
    EXPECT_GT(high, low);
    // The ace has two rank values, 1 and 14, and both map to index 12. The deuce maps to 0.
    EXPECT_EQ(RankValueToRank(1), 12);
    EXPECT_EQ(RankValueToRank(14), 12);
    EXPECT_EQ(RankValueToRank(2), 0);
    EXPECT_STREQ(HandCategoryName(0x50), "3 Of A Kind");
    EXPECT_STREQ(HandCategoryName(0xC0), "Straight Flush");
    // The name is looked up by the category alone. A full byte such as 0xCE, with the top rank in
    // its low nibble, finds nothing and gives null.
    EXPECT_EQ(HandCategoryName(0xCE), nullptr);
}

// Straights and flushes need five cards, so 2H 3H 4H 5H is only a high card. Groups count at any
// size, unused kickers stay 0, and the order in which the cards are given has no effect.
TEST(Evaluator, SmallAndOddSets) {
    struct Case {
        const char* cards;
        HandCategory category;
        int top, k1, k2, k3, k4;
    } cases[] = {
        {"", hand_category::HighCard, 0, 0, 0, 0, 0},
        {"AS", hand_category::HighCard, 14, 0, 0, 0, 0},
        {"KS KH", hand_category::Pair, 13, 0, 0, 0, 0},
        {"KS KH 2D", hand_category::Pair, 13, 2, 0, 0, 0},
        {"TS TH TD 4C", hand_category::ThreeOfAKind, 10, 4, 0, 0, 0},
        {"KS KH QD QC", hand_category::TwoPair, 13, 12, 0, 0, 0},
        {"KS KH KD KC", hand_category::FourOfAKind, 13, 0, 0, 0, 0},
        {"KS KH KD KC 2S", hand_category::FourOfAKind, 13, 2, 0, 0, 0},
        {"2H 3H 4H 5H", hand_category::HighCard, 5, 4, 3, 2, 0},
        {"AH KH 9H 5H 3C", hand_category::HighCard, 14, 13, 9, 5, 3},
        {"QS KH AD 2C 3S", hand_category::HighCard, 14, 13, 12, 3, 2},
        {"AS 2H 3D 4C 5S", hand_category::Straight, 5, 0, 0, 0, 0},
        {"2S 3H 4D 5C 6S", hand_category::Straight, 6, 0, 0, 0, 0},
        {"TS JH QD KC AS", hand_category::Straight, 14, 0, 0, 0, 0},
        {"AH KH QH JH 9H", hand_category::Flush, 14, 13, 12, 11, 9},
        {"AH 2H 3H 4H 5H", hand_category::StraightFlush, 5, 0, 0, 0, 0},
        {"TH JH QH KH AH", hand_category::StraightFlush, 14, 0, 0, 0, 0},
        {"KS KH KD 2C 2S", hand_category::FullHouse, 13, 2, 0, 0, 0},
        {"2S 2H 2D KC KS", hand_category::FullHouse, 2, 13, 0, 0, 0},
        {"AS AH AD 2C 3S", hand_category::ThreeOfAKind, 14, 3, 2, 0, 0},
        {"AS AH 2D 2C 3S", hand_category::TwoPair, 14, 2, 3, 0, 0},
        {"JS JH QD QC AS", hand_category::TwoPair, 12, 11, 14, 0, 0},
    };
    for (const Case& c : cases) {
        HandValue v = Hand(c.cards).Evaluate();
        EXPECT_EQ(v.GetCategory(), c.category) << c.cards;
        EXPECT_EQ(v.GetTopRank(), c.top) << c.cards;
        EXPECT_EQ(v.GetKicker1(), c.k1) << c.cards;
        EXPECT_EQ(v.GetKicker2(), c.k2) << c.cards;
        EXPECT_EQ(v.GetKicker3(), c.k3) << c.cards;
        EXPECT_EQ(v.GetKicker4(), c.k4) << c.cards;
    }
    EXPECT_EQ(Hand("TH JH QH KH AH").Evaluate().Byte(), 0xCE);
}

// Every one of the 2,598,960 hands: the counts by category, 7,462 distinct
// values, and the values in the order of the reference ranking.
TEST(Evaluator, AllFiveCardHands) {
    std::map<HandCategory, int> byCategory;
    std::unordered_map<uint32_t, int64_t> keyOf;
    uint8_t deck[52];
    // Codes are built suit by suit, with suits 1 to 4 in the high nibble and ranks 0 to 12 in the
    // low one: i = 13 gives 0x20 and i = 51 gives 0x4C.
    for (int i = 0; i < 52; ++i)
        deck[i] = static_cast<uint8_t>((i / 13 + 1) * 0x10 + i % 13);
    int total = 0;
    bool consistent = true;
    uint8_t c[5];
    // Each index starts one past the one before, so every set of five cards comes up once and in
    // one order only.
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int d = b + 1; d < 52; ++d)
                for (int e = d + 1; e < 52; ++e)
                    for (int f = e + 1; f < 52; ++f) {
                        c[0] = deck[a], c[1] = deck[b], c[2] = deck[d], c[3] = deck[e], c[4] = deck[f];
                        PokerHand h;
                        for (uint8_t code : c)
                            h.AddCode(code);
                        HandValue v = h.Evaluate();
                        ++byCategory[v.GetCategory()];
                        int64_t key = ReferenceKey(c);
                        // emplace keeps the first key stored for a value and does not replace it.
                        // Later hands with the same value are compared with that key, and a
                        // difference clears the flag, which is checked once after the loops.
                        auto [it, added] = keyOf.emplace(v.Packed(), key);
                        if (!added && it->second != key)
                            consistent = false;
                        ++total;
                    }
    EXPECT_EQ(total, 2598960);
    EXPECT_TRUE(consistent) << "one value for hands the reference ranks differently";
    // The categories exclude each other: the 40 straight flushes are in neither the 5108 flushes
    // nor the 10200 straights, and the nine counts add up to the total.
    EXPECT_EQ(byCategory[hand_category::StraightFlush], 40);
    EXPECT_EQ(byCategory[hand_category::FourOfAKind], 624);
    EXPECT_EQ(byCategory[hand_category::FullHouse], 3744);
    EXPECT_EQ(byCategory[hand_category::Flush], 5108);
    EXPECT_EQ(byCategory[hand_category::Straight], 10200);
    EXPECT_EQ(byCategory[hand_category::ThreeOfAKind], 54912);
    EXPECT_EQ(byCategory[hand_category::TwoPair], 123552);
    EXPECT_EQ(byCategory[hand_category::Pair], 1098240);
    EXPECT_EQ(byCategory[hand_category::HighCard], 1302540);
    EXPECT_EQ(byCategory.size(), 9u);
    EXPECT_EQ(keyOf.size(), 7462u);
    std::vector<std::pair<uint32_t, int64_t>> sorted(keyOf.begin(), keyOf.end());
    std::sort(sorted.begin(), sorted.end());
    // After sorting by packed value the reference keys must rise strictly. An equal key would mean
    // that two values stand for hands of the same rank, so this checks for needless differences as
    // well as for order.
    for (size_t i = 1; i < sorted.size(); ++i)
        ASSERT_LT(sorted[i - 1].second, sorted[i].second) << std::hex << sorted[i - 1].first << " " << sorted[i].first;
}

// Storage grows in steps of seven: none for an empty set, 7 from the first card on, and 14 when
// the eighth is added. The earlier cards must survive the growth, with the new one at index 7.
TEST(CardSets, StorageContainsAndSuits) {
    PokerHand h;
    EXPECT_EQ(h.Capacity(), 0);
    h.AddCode(pokertest::Code("AS"));
    EXPECT_EQ(h.Capacity(), 7);
    for (const char* n : {"KS", "QS", "JS", "TS", "9S", "8S"})
        h.AddCode(pokertest::Code(n));
    EXPECT_EQ(h.Capacity(), 7);
    h.AddCode(pokertest::Code("7S"));
    EXPECT_EQ(h.Capacity(), 14);
    EXPECT_EQ(h.Count(), 8);
    EXPECT_EQ(h.At(7).GetCode(), pokertest::Code("7S"));
    PokerHand five = Hand("AH KH 9H 5H 3C");
    PokerHand copy = five;
    EXPECT_EQ(copy.Capacity(), 7);
    // Copying an empty set reserves no storage, whereas a copy of five cards has room for seven.
    EXPECT_EQ(PokerHand(PokerHand()).Capacity(), 0);
    EXPECT_TRUE(copy.Contains(PokerCard(PokerRank(PokerRank::Nine), PokerSuit(PokerSuit::Hearts))));
    // Rank and suit must both match: the hand has a nine and a club, but not the nine of clubs.
    EXPECT_FALSE(copy.Contains(PokerCard(PokerRank(PokerRank::Nine), PokerSuit(PokerSuit::Clubs))));
    EXPECT_EQ(copy.LongestSuit(), 4);
    EXPECT_EQ(PokerHand().LongestSuit(), 0);
}

TEST(Cards, CodesAndPictures) {
    PokerCard none;
    // A card without a value has the code 0xFF, which splits into rank 15 and suit 0xF0, both
    // outside the real ranks and suits.
    EXPECT_EQ(none.GetCode(), 255);
    EXPECT_EQ(none.GetRank().Index(), 15);
    EXPECT_EQ(none.GetSuit().Value(), 0xF0);
    PokerRank ace(PokerRank::Ace), king(PokerRank::King);
    EXPECT_EQ(ace.HighValue(), 14);
    // Only the ace has a separate low value, for the straight up to five; the king is 13 either
    // way.
    EXPECT_EQ(ace.LowValue(), 1);
    EXPECT_EQ(king.HighValue(), 13);
    EXPECT_EQ(king.LowValue(), 13);
    struct Case {
        const char* card;
        int picture;
    } cases[] = {{"AS", 2800}, {"KS", 2812}, {"2C", 2814}, {"KH", 2851}};
    // Rows of 13 start with the ace, so the deuce is in column 1: the deuce of clubs is 2800 + 13
    // + 1 and the king of hearts 2800 + 39 + 12.
    for (const Case& c : cases)
        EXPECT_EQ(poker::FacePicture(2800, pokertest::Code(c.card)), c.picture) << c.card;
    EXPECT_EQ(poker::FaceColumn(pokertest::Code("AD")), 0);
    EXPECT_EQ(poker::FaceColumn(pokertest::Code("KD")), 12);
    EXPECT_STREQ(poker::CardName(pokertest::Code("TD")), "TD");
}
