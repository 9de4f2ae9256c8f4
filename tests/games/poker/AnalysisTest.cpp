// The computer players' reading of five cards: made-hand classes, drawing
// classes and the discards of each class and plan.
#include <gtest/gtest.h>

#include <string>

#include "PokerTestSupport.h"
#include "games/poker/PokerHand.h"

using pokertest::Hand;

namespace {

// The cards a class and plan keep, in hand order.
std::string Kept(const std::string& cards, HandClass c, DrawPlan plan) {
    PokerHand h = Hand(cards);
    int32_t marks[5];
    h.ChooseDiscards(c, marks, plan);
    std::string kept;
    for (int i = 0; i < 5; ++i)
        if (!marks[i])
            kept += (kept.empty() ? "" : " ") + cards.substr(static_cast<size_t>(3 * i), 2);
    return kept;
}

}  // namespace

TEST(HandClasses, MadeHands) {
    struct Case {
        const char* cards;
        HandClass c;
    } cases[] = {
        {"2S 5H 7D 9C TS", 0}, {"2S 5H 7D 9C JS", 1}, {"2S 5H 7D 9C QS", 2}, {"2S 5H 7D 9C KS", 3},
        {"2S 5H 7D 9C AS", 4}, {"2S 2H 7D 9C AS", 5}, {"JS JH 7D 9C AS", 14}, {"AS AH 7D 9C 2S", 17},
        {"TS TH 7D 7C AS", 18}, {"KS KH 7D 7C AS", 19}, {"AS AH 7D 7C 2S", 20}, {"TS TH TD 7C AS", 21},
        {"QS QH QD 7C AS", 22}, {"AS AH AD 7C 2S", 23}, {"AS 2H 3D 4C 5S", 24}, {"2H 5H 7H 9H JH", 25},
        {"2S 2H 2D 7C 7S", 26}, {"2S 2H 2D 2C 7S", 27}, {"TH JH QH KH AH", 28},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hand(c.cards).GetHandClass(), c.c) << c.cards;
}

TEST(HandClasses, Draws) {
    struct Case {
        const char* cards;
        HandClass c;
    } cases[] = {
        {"AS 2H 3D 4C 5S", -1},   // a straight
        {"2H 5H 7H 9H JH", -1},   // a made flush
        {"2H 3H 4H 5H 9S", 29},   // four of one suit first, though four in a row too
        {"9H TH JS QH KH", 29},   // a straight with four of one suit
        {"2H 3H 4H 5H 9H", 30},   // a flush holding four in a row
        {"AS 2H 3D 4C KS", 31},   {"JS QH KD AC 4S", 31}, {"2S 3H 4D 5C KS", 30},
        {"3S 4H 6D 7C 9S", 31},   {"3S 5H 6D 7C 9S", 31}, {"AS 2H 3D 4C 6S", 31},
        {"5S 6H 7D 8C 8S", 30},   {"2S 5H 8D JC KS", -1}, {"2S 2H 5D 5C 5S", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hand(c.cards).GetDrawClass(), c.c) << c.cards;
}

TEST(HandClasses, DiscardsByClassAndPlan) {
    using namespace draw_plan;
    struct Case {
        const char* cards;
        HandClass c;
        DrawPlan plan;
        const char* kept;
    } cases[] = {
        {"3S 5H 6D 7C 9S", 31, Normal, "5H 6D 7C 9S"},   // the higher window wins
        {"3S 4H 6D 7C 9S", 31, Normal, "3S 4H 6D 7C"},
        {"AS 2H 3D 4C 6S", 31, Normal, "2H 3D 4C 6S"},
        {"AS 2H 3D 4C KS", 31, Normal, "AS 2H 3D 4C"},
        {"JS QH KD AC 4S", 31, Normal, "JS QH KD AC"},
        {"2H 3H 4H 5H 9H", 30, Normal, "2H 3H 4H 5H"},
        {"5S 6H 7D 8C 8S", 30, Normal, "5S 6H 7D 8S"},
        {"2H 3H 4H 5H 9S", 29, Normal, "2H 3H 4H 5H"},
        {"2S 2H 2D 2C 7S", 27, DrawTwo, "2S 2H 2D 2C"},
        {"2S 2H 2D 2C 7S", 27, StandPat, "2S 2H 2D 2C 7S"},
        {"2S 2H 2D 7C 7S", 26, Normal, "2S 2H 2D 7C 7S"},
        {"TS TH TD 7C AS", 21, Normal, "TS TH TD AS"},
        {"TS TH TD 7C AS", 21, DrawTwo, "TS TH TD"},
        {"TS TH 7D 7C AS", 18, DrawOne, "TS TH 7D 7C"},
        {"JS JH 7D 9C AS", 14, Normal, "JS JH"},
        {"JS JH 7D 9C AS", 14, DrawOne, "JS JH 9C AS"},
        {"JS JH 7D 9C AS", 14, DrawTwo, "JS JH AS"},
        {"2S 5H 7D 9C KS", 3, Normal, "9C KS"},
        {"2S 5H 7D 9C KS", 3, DrawOne, "5H 7D 9C KS"},
        {"2S 5H 7D 9C KS", 3, DrawTwo, "7D 9C KS"},
        {"2S 5S 7D 9S KH", 3, DrawTwo, "2S 5S 9S"},     // three of one suit stay over the king
        {"2S 5S 7S 9S KH", 3, DrawTwo, "7S 9S KH"},     // four of one suit: the three highest
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kept(c.cards, c.c, c.plan), c.kept) << c.cards << " class " << c.c << " plan " << c.plan;
}

// No class and plan throws more than three cards.
TEST(HandClasses, AtMostThreeDiscards) {
    const char* hands[] = {"2S 5H 7D 9C KS", "JS JH 7D 9C AS", "TS TH 7D 7C AS", "TS TH TD 7C AS",
                           "3S 5H 6D 7C 9S", "2H 3H 4H 5H 9S", "2S 2H 2D 2C 7S", "AS 2H 3D 4C 5S"};
    for (const char* cards : hands) {
        PokerHand h = Hand(cards);
        for (HandClass c : {h.GetHandClass(), h.GetDrawClass()}) {
            if (c < 0)
                continue;
            for (DrawPlan plan : {draw_plan::Normal, draw_plan::StandPat, draw_plan::DrawOne, draw_plan::DrawTwo}) {
                int32_t marks[5];
                h.ChooseDiscards(c, marks, plan);
                int n = 0;
                for (int32_t m : marks)
                    n += m;
                EXPECT_LE(n, 3) << cards << " class " << c << " plan " << plan;
            }
        }
    }
}
