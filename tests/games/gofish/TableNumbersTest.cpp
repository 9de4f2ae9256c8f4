// The numbers of Go Fish: card pictures, rank names, the question's lines,
// memory limits, the options block, and where the table puts cards.
#include <gtest/gtest.h>

#include <cstring>

#include "FishTestSupport.h"
#include "games/gofish/FishCodes.h"
#include "games/gofish/FishDialogs.h"
#include "games/gofish/FishLayout.h"

using namespace fish;
using fishtest::Card;

TEST(FishCodes, CardPicturesOfBothStyles) {
    // Regular cards: the ace of suit 4 is the face set's first picture.
    EXPECT_EQ(FaceView(false, 2800, Card("AS")), 2800);
    EXPECT_EQ(FaceCel(false, Card("AS")), 0);
    // Suit 1 is the third row: its king is base + 2 * 13 + 12.
    EXPECT_EQ(FaceView(false, 27023, Card("KD")), 27023 + 38);
    EXPECT_EQ(FaceView(false, 2800, Card("2C")), 2800 + 13 + 1);
    EXPECT_EQ(FaceView(false, 2800, Card("10H")), 2800 + 39 + 9);
    // Fish cards: one picture, the cel by row and rank.
    EXPECT_EQ(FaceView(true, 2800, Card("KD")), 2530);
    EXPECT_EQ(FaceCel(true, Card("KD")), 38);
    EXPECT_EQ(FaceCel(true, Card("AS")), 0);
    EXPECT_EQ(BackView(true, 27001), 2531);
    EXPECT_EQ(BackView(false, 27001), 27001);
}

TEST(FishCodes, CodesNamesAndLines) {
    EXPECT_EQ(CardCode(12, 3), 0x3C);
    EXPECT_TRUE(IsCard(0x12));
    EXPECT_TRUE(IsCard(0x4E));
    EXPECT_FALSE(IsCard(0x11));
    EXPECT_FALSE(IsCard(0x0E));
    EXPECT_FALSE(IsCard(kNoCard));
    char name[8];
    struct Rank {
        int rank;
        const char* name;
    };
    for (Rank r : {Rank{2, "2"}, Rank{10, "10"}, Rank{11, "Jack"}, Rank{12, "Queen"}, Rank{13, "King"}, Rank{14, "Ace"}}) {
        RankName(r.rank, name);
        EXPECT_STREQ(name, r.name);
    }
    EXPECT_EQ(RankLine(14), 0);
    EXPECT_EQ(RankLine(2), 1);
    EXPECT_EQ(RankLine(13), 12);
    // The name lines: Bart to Elayne 3, Roswell to Robin 3, Jasper to Ethel 1.
    EXPECT_EQ(NameLine(0, 1), 3);
    EXPECT_EQ(NameLine(9, 8), 3);
    EXPECT_EQ(NameLine(4, 6), 1);
    EXPECT_EQ(NameLine(7, 5), 8);
    EXPECT_EQ(NameLine(3, 3), -1);
    EXPECT_EQ(NameLine(10, 1), -1);
    EXPECT_EQ(MemoryLimit(0), 4);
    EXPECT_EQ(MemoryLimit(1), 9);
    EXPECT_EQ(MemoryLimit(2), 100);
}

TEST(FishCodes, TheOptionsBlock) {
    uint8_t block[FishOptions::kBytes];
    std::memset(block, 0xAA, sizeof block);
    FishOptions o;
    o.players = 3;
    o.reserved = 0x0107;
    o.fishCards = 0;
    o.balloons = 1;
    o.gamesPlayed = 12;
    o.gameWins = 5;
    o.Write(block);
    const uint8_t expected[20] = {3, 0, 7, 1, 0, 0, 0, 0, 1, 0, 0, 0, 12, 0, 0, 0, 5, 0, 0, 0};
    EXPECT_EQ(std::memcmp(block, expected, 20), 0);
    FishOptions back = FishOptions::Read(block);
    EXPECT_EQ(back.players, 3);
    EXPECT_EQ(back.gameWins, 5);
}

// A player count outside 2..4 reads as the default, 4; the other fields
// keep their values.
TEST(FishCodes, APlayerCountOutOfRangeReadsAsTheDefault) {
    struct Case {
        int16_t stored;
        int players;
    } cases[] = {{1, 4}, {0, 4}, {5, 4}, {-2, 4}, {300, 4}, {2, 2}, {3, 3}, {4, 4}};
    for (const Case& c : cases) {
        FishOptions o;
        o.reserved = 7;
        o.fishCards = 0;
        o.balloons = 0;
        o.gamesPlayed = 12;
        o.gameWins = 5;
        uint8_t block[FishOptions::kBytes];
        o.Write(block);
        block[0] = static_cast<uint8_t>(c.stored & 0xFF);
        block[1] = static_cast<uint8_t>(c.stored >> 8 & 0xFF);
        FishOptions back = FishOptions::Read(block);
        EXPECT_EQ(back.players, c.players) << c.stored;
        EXPECT_EQ(back.reserved, 7);
        EXPECT_EQ(back.fishCards, 0);
        EXPECT_EQ(back.balloons, 0);
        EXPECT_EQ(back.gamesPlayed, 12);
        EXPECT_EQ(back.gameWins, 5);
    }
}

TEST(FishLayout, HandsCentreWrapAndStack) {
    // The bottom hand of 12: moved right by 5, 20 px a card.
    for (int i = 0; i < 12; ++i) {
        CardSpot s = HandCardSpot(POS_BOTTOM, 185, 290, 1, 12, i, true);
        EXPECT_EQ(s.x, 185 + 5 + 20 * i);
        EXPECT_EQ(s.y, 290);
        EXPECT_EQ(s.priority, 2 * i + 20 + kBottomLift);
    }
    EXPECT_EQ(HandCardSpot(POS_BOTTOM, 185, 290, 1, 13, 0, true).x, 185);
    // A side hand of 12 moves down 5.
    EXPECT_EQ(HandCardSpot(POS_LEFT, 85, 125, 0, 12, 3, true).y, 125 + 5 + 17 * 3);
    EXPECT_EQ(HandCardSpot(POS_LEFT, 85, 125, 0, 12, 3, true).x, 85);
    // The top hand is not centred.
    EXPECT_EQ(HandCardSpot(POS_TOP, 240, 15, 1, 5, 0, true).x, 240);
    // Fourteen at the bottom: a second row 20 px higher, behind the first.
    CardSpot first = HandCardSpot(POS_BOTTOM, 185, 290, 1, 14, 0, true);
    CardSpot wrapped = HandCardSpot(POS_BOTTOM, 185, 290, 1, 14, 13, true);
    EXPECT_EQ(wrapped.x, 185);
    EXPECT_EQ(wrapped.y, 270);
    EXPECT_EQ(first.priority, 80 + kBottomLift);
    EXPECT_EQ(wrapped.priority, 54 + kBottomLift);
    EXPECT_LT(wrapped.priority, first.priority);
    // Side seats wrap to the right, the top seat downwards.
    CardSpot side = HandCardSpot(POS_RIGHT, 500, 125, 0, 14, 13, true);
    EXPECT_EQ(side.x, 520);
    EXPECT_EQ(side.y, 125);
    CardSpot top = HandCardSpot(POS_TOP, 240, 15, 1, 14, 13, true);
    EXPECT_EQ(top.x, 240);
    EXPECT_EQ(top.y, 35);
}

TEST(FishLayout, BooksSeatsAndHeldOutCards) {
    const int bookX[4] = {390, 330, 270, 210};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(BookCardX(k), bookX[k]);
    EXPECT_EQ(kBookCardY, 160);
    // Two players: the opponent's cards are held out along x around 296.
    EXPECT_EQ(TakeCardX(POS_TOP, 2, 1), 286);
    EXPECT_EQ(TakeCardX(POS_TOP, 2, 2), 306);
    EXPECT_EQ(TakeCardY(POS_TOP, 2, 1), 25);
    EXPECT_EQ(TakeCardX(POS_BOTTOM, 3, 1), 272);
    EXPECT_EQ(TakeCardX(POS_BOTTOM, 3, 3), 312);
    EXPECT_EQ(TakeCardY(POS_BOTTOM, 3, 2), 280);
    EXPECT_EQ(TakeCardX(POS_LEFT, 1, 1), 95);
    EXPECT_EQ(TakeCardY(POS_RIGHT, 3, 1), 140);
    EXPECT_EQ(TakeCardX(POS_BOTTOM, 4, 1), 0);
    EXPECT_EQ(SeatLayout(POS_RIGHT).characterX, 530);
    EXPECT_TRUE(SeatLayout(POS_RIGHT).altViews);
    EXPECT_EQ(SeatLayout(POS_TOP).balloonY, -33);
    int dx, dy;
    BalloonTextOffset(4, &dx, &dy);
    EXPECT_EQ(dx, 76);
    EXPECT_EQ(dy, 55);
}

TEST(FishTexts, ScoresAndStandingsTitles) {
    char score[16];
    ScoreText(0, score);
    EXPECT_STREQ(score, "Score: 0");
    ScoreText(13, score);
    EXPECT_STREQ(score, "Score: 13");
    char title[64];
    FishStandingsTitle(0, "", "", title, sizeof title);
    EXPECT_STREQ(title, "Current Standings");
    FishStandingsTitle(1, "You", "Win", title, sizeof title);
    EXPECT_STREQ(title, "Game Over -- You Win!");
    FishStandingsTitle(1, "Gax", "Wins", title, sizeof title);
    EXPECT_STREQ(title, "Game Over -- Gax Wins!");
    FishStandingsTitle(2, "You", "Win", title, sizeof title);
    EXPECT_STREQ(title, "It's a Tie!");
}
