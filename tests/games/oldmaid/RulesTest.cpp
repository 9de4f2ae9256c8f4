// The rules of Old Maid on card codes: the two decks and their deals, the
// dealer's rotation, pairs, a computer's draw and where its card goes, the
// old maid card, the end of a hand and of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/oldmaid/OldMaidRun.h"

using namespace oldmaid;

namespace {

void Deal(OldMaidRules& r) {
    int seat = OldMaidRules::NextSeatIndex(r.Dealer());
    while (!r.DealComplete())
        if (r.DealNextCard(seat) == kNoCard)
            break;
        else
            seat = OldMaidRules::NextSeatIndex(seat);
}

std::vector<int> Counts(const OldMaidRules& r) {
    std::vector<int> n;
    for (int s = 0; s < kSeats; ++s)
        n.push_back(r.HandCount(s));
    return n;
}

}  // namespace

TEST(OldMaidRules, TheStandardDeckDealsTheDealerTwelveAndTheTrollDeckGivesTheNextSeatFourteen) {
    OldMaidRules r(3, 4);
    r.Start(DECK_STANDARD, 1);
    EXPECT_EQ(r.DeckCount(), 51);
    EXPECT_EQ(r.Dealer(), 0);
    EXPECT_EQ(r.Current(), 1);
    Deal(r);
    EXPECT_EQ(Counts(r), (std::vector<int>{12, 13, 13, 13}));
    EXPECT_EQ(r.Phase(), PHASE_FIRST_PAIRS);
    for (int s = 0; s < kSeats; ++s)
        for (int i = 0; i < r.HandCount(s); ++i) {
            EXPECT_NE(r.Seat(s).hand.At(i), kTrollCode);
            EXPECT_NE(r.Seat(s).hand.At(i), kRemovableQueen);
        }
    // The next hand: dealer 1, the troll deck: seat 2 gets 14.
    r.Start(DECK_TROLL, 1);
    EXPECT_EQ(r.DeckCount(), 53);
    EXPECT_EQ(r.Dealer(), 1);
    EXPECT_EQ(r.Current(), 2);
    Deal(r);
    EXPECT_EQ(Counts(r), (std::vector<int>{13, 13, 14, 13}));
    // And back to the standard deck, the dealer moving on round the table.
    r.Start(DECK_STANDARD, 1);
    r.Start(DECK_STANDARD, 1);
    EXPECT_EQ(r.Dealer(), 3);
    r.Start(DECK_STANDARD, 1);
    EXPECT_EQ(r.Dealer(), 0);
}

TEST(OldMaidRules, TheOldMaidCard) {
    OldMaidRules r(1, 1);
    r.Start(DECK_TROLL, 1);
    EXPECT_TRUE(r.IsOldMaid(kTrollCode));
    EXPECT_FALSE(r.IsOldMaid(CardCode(kQueen, 2)));
    r.Start(DECK_STANDARD, 1);
    EXPECT_FALSE(r.IsOldMaid(CardCode(kQueen, 2)));
    // A queen pair thrown away by the person's clicks marks nothing; by
    // the automatic removal the odd queen becomes the old maid.
    r.Seat(1).hand.Append(CardCode(kQueen, 0));
    r.Seat(1).hand.Append(CardCode(kQueen, 2));
    r.ThrowPair(1, CardCode(kQueen, 0), CardCode(kQueen, 2), false);
    EXPECT_FALSE(r.IsOldMaid(CardCode(kQueen, 3)));
    r.Seat(1).hand.Append(CardCode(kQueen, 0));
    r.Seat(1).hand.Append(CardCode(kQueen, 2));
    r.ThrowPair(1, CardCode(kQueen, 0), CardCode(kQueen, 2), true);
    EXPECT_TRUE(r.IsOldMaid(CardCode(kQueen, 3)));
    EXPECT_EQ(r.Seat(1).noPairYet, 0);
    EXPECT_EQ(r.Seat(1).foundPair, 0);   // the first pairs: no found-a-pair
}

TEST(OldMaidRules, PairsAreTheFirstTwoOfARank) {
    OldMaidRules r(1, 1);
    r.Start(DECK_TROLL, 1);
    for (uint8_t c : {CardCode(5, 0), CardCode(9, 1), kTrollCode, CardCode(9, 3), CardCode(5, 2)})
        r.Seat(2).hand.Append(c);
    int i = -1, j = -1;
    ASSERT_TRUE(r.FindPair(2, &i, &j));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(j, 4);
    r.ThrowPair(2, r.Seat(2).hand.At(i), r.Seat(2).hand.At(j), true);
    ASSERT_TRUE(r.FindPair(2, &i, &j));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(j, 2);
    r.ThrowPair(2, r.Seat(2).hand.At(i), r.Seat(2).hand.At(j), true);
    EXPECT_FALSE(r.FindPair(2, &i, &j));
}

TEST(OldMaidRules, AComputersDrawnCardGoesAfterAnyButTheLast) {
    // Into n cards the card lands after index 0..n-2: never first or last.
    OldMaidRules r(1, 77);
    r.Start(DECK_TROLL, 1);
    r.SetCurrent(1);
    std::vector<int> seen(6, 0);
    for (int round = 0; round < 400; ++round) {
        r.Seat(0).hand.Clear();
        r.Seat(1).hand.Clear();
        for (int k = 0; k < 5; ++k)
            r.Seat(1).hand.Append(CardCode(2 + k, 0));
        r.Seat(0).hand.Append(kTrollCode);
        int at = r.Draw(kTrollCode, true);
        ++seen[at];
        EXPECT_EQ(r.Seat(1).hand.At(at), kTrollCode);
        EXPECT_EQ(r.HandCount(0), 0);
    }
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[5], 0);
    for (int k = 1; k <= 4; ++k)
        EXPECT_GT(seen[k], 50) << k;
    // A hand of one: the card goes last; an empty hand: the only card.
    r.Seat(1).hand.Clear();
    r.Seat(1).hand.Append(CardCode(3, 1));
    r.Seat(0).hand.Append(kTrollCode);
    EXPECT_EQ(r.Draw(kTrollCode, true), 1);
    r.Seat(1).hand.Clear();
    r.Seat(0).hand.Append(kTrollCode);
    EXPECT_EQ(r.Draw(kTrollCode, true), 0);
    // The person's drawn card is appended.
    for (int k = 0; k < 3; ++k)
        r.Seat(1).hand.Append(CardCode(4 + k, 2));
    r.Seat(0).hand.Append(CardCode(9, 2));
    EXPECT_EQ(r.Draw(CardCode(9, 2), false), 4);
    // The computer draws any card of its source with equal chance.
    std::vector<int> picks(4, 0);
    for (int k = 0; k < 400; ++k)
        ++picks[r.ComputerPickIndex(4)];
    for (int p : picks)
        EXPECT_GT(p, 60);
    EXPECT_EQ(r.ComputerPickIndex(1), 0);
}

TEST(OldMaidRules, OneCardLeftEndsTheHandWithTheFirstSeatHoldingOneTheLoser) {
    OldMaidRules r(1, 1);
    r.Start(DECK_TROLL, 1);
    r.Seat(2).hand.Append(kTrollCode);
    r.Seat(3).hand.Append(CardCode(4, 0));
    EXPECT_EQ(r.EndOfHandCheck(), -1);
    r.Seat(3).hand.Clear();
    EXPECT_EQ(r.EndOfHandCheck(), 2);
    EXPECT_EQ(r.Seat(2).trollMarks, 1);
    EXPECT_EQ(r.HandLoser(), 2);
    // The troll marks stay from hand to hand; the flags do not.
    r.Seat(2).cantLose = 1;
    r.Start(DECK_TROLL, 1);
    EXPECT_EQ(r.Seat(2).trollMarks, 1);
    EXPECT_EQ(r.Seat(2).cantLose, 0);
    EXPECT_EQ(r.Seat(2).noPairYet, 1);
}

TEST(OldMaidRun, HandsEndWithOneCardAndGamesAtTheThirdMark) {
    for (int choice : {DECK_STANDARD, DECK_TROLL})
        for (int seed = 1; seed <= 6; ++seed) {
            OldMaidRules r(seed, seed * 31);
            r.Seat(0).human = seed % 2;
            int loser = PlayGame(r, choice);
            ASSERT_GE(loser, 0) << choice << " " << seed;
            for (int s = 0; s < kSeats; ++s)
                EXPECT_EQ(r.Seat(s).trollMarks, 0);
            EXPECT_EQ(r.Dealer(), -1);
            EXPECT_EQ(r.CountCards(), 1);
            // The last card: the troll card, or with the standard deck a queen.
            uint8_t last = kNoCard;
            for (int s = 0; s < kSeats; ++s)
                if (r.HandCount(s) == 1)
                    last = r.Seat(s).hand.At(0);
            if (choice == DECK_TROLL)
                EXPECT_EQ(last, kTrollCode);
            else
                EXPECT_EQ(RankOf(last), kQueen);
        }
}

TEST(OldMaidTexts, LosersAndVerbs) {
    char title[64];
    StandingsTitle("Marvin", 3, title, sizeof title);
    EXPECT_STREQ(title, "Marvin Loses!");
    StandingsTitle("You", 3, title, sizeof title);
    EXPECT_STREQ(title, "You Lose!");
    StandingsTitle("you", 3, title, sizeof title);
    EXPECT_STREQ(title, "you Loses!");
    StandingsTitle("Marvin", 2, title, sizeof title);
    EXPECT_STREQ(title, "Standings");
    StandingsTitle(nullptr, 0, title, sizeof title);
    EXPECT_STREQ(title, "Standings");
    EXPECT_STREQ(LoseVerb("You", false), "lose");
    EXPECT_STREQ(LoseVerb("Ethel", false), "loses");
}

TEST(OldMaidCodes, FacesSeatsAndTrolls) {
    EXPECT_EQ(FacePicture(2800, CardCode(kAce, 0)), 2800);
    EXPECT_EQ(FacePicture(2800, CardCode(kQueen, 1)), 2800 + 13 + 11);
    EXPECT_EQ(FacePicture(27023, CardCode(2, 3)), 27023 + 39 + 1);
    EXPECT_EQ(FacePicture(2800, kTrollCode), 27194);
    EXPECT_EQ(kTrollCode, CardCode(kTrollRank, kTrollSuit));
    EXPECT_EQ(SourceSeat(0), 3);
    EXPECT_EQ(SourceSeat(1), 0);
    EXPECT_EQ(SeatLayout(0).handY, 300);
    EXPECT_EQ(SeatLayout(3).flags, 4);
    EXPECT_EQ(SeatLayout(1).spotBY, 215);
    EXPECT_EQ(TrollSprite(3, false), 1315);
    EXPECT_EQ(TrollSprite(3, true), 1430);
    EXPECT_EQ(TrollSprite(0, true), 1314);
    EXPECT_EQ(TrollSprite(7, true), 1481);
    EXPECT_EQ(TrollSprite(10, false), 0);
    uint8_t block[OldMaidOptions::kBytes];
    OldMaidOptions o;
    o.deck = 1;
    o.hints = 0;
    o.gamesPlayed = 7;
    o.gamesTrolled = 2;
    o.Write(block);
    const uint8_t expected[16] = {1, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_TRUE(std::equal(block, block + 16, expected));
}
