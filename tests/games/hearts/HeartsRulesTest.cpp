// The codes, the legality of plays, tricks, passing, turns and scoring.
#include <functional>

#include "HeartsTestSupport.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsRules.h"
#include "games/hearts/HeartsSettings.h"
#include "platform/Random.h"
#include "shell/UserRecord.h"

using namespace hearts_test;

// Checks the rules side of a four-seat hearts game: card codes, legal plays, turn order, passing,
// tricks, scoring and the block of options and counts. Most tests take a HeartsState from InPlay,
// overwrite hands, pile or options, and compare what one or a few calls return and leave behind. A
// full hand keeps one order: deal to the end, pass or skip passing, then for each trick update the
// acting seat before every play, and score, gather and collect once all have played. Passing is
// defined on table positions, which are mapped back to seats.
TEST(HeartsCodes, CardsPositionsAndPictures) {
    // The high hex digit of a code is the suit and the low one the rank, with jack to ace as 11 to
    // 14. So 0x4C is suit 4 with rank 12, and 0x3E is suit 3 with rank 14.
    EXPECT_EQ(kQueenOfSpades, 0x4C);
    EXPECT_EQ(kTwoOfClubs, 0x22);
    EXPECT_EQ(C("AH"), 0x3E);
    EXPECT_EQ(CardRank(C("10D")), 10);
    EXPECT_EQ(CardSuit(C("10D")), DIAMONDS);
    struct {
        const char* card;
        const char* text;
        int picture;   // in the set of base 2800: rows spades, clubs, diamonds, hearts from the ace
    } cases[] = {
        {"AS", "AS", 2800}, {"KS", "KS", 2812}, {"2C", "2C", 2814}, {"AD", "AD", 2826},
        {"10H", "10H", 2848}, {"QH", "QH", 2850}, {"JC", "JC", 2823},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Name(C(c.card)), c.text);
        // The picture is the base, plus 13 for each row above, plus the place in the row, where
        // the ace is 0. For 10H that is 2800 + 39 + 9 = 2848, and for JC 2800 + 13 + 10 = 2823.
        EXPECT_EQ(CardFacePicture(2800, C(c.card)), c.picture) << c.card;
    }
    EXPECT_FALSE(IsCard(0));
    // The ace counts as 14 only, so rank 1 is refused just like 15, one past the top. The last
    // check has a valid rank and fails on the suit alone.
    EXPECT_FALSE(IsCard(CardCode(1, SPADES)));
    EXPECT_FALSE(IsCard(CardCode(15, SPADES)));
    EXPECT_FALSE(IsCard(CardCode(5, 5)));
    const char* names[] = {"SOUTH", "WEST", "NORTH", "EAST", "Error", "Error"};
    // The last two values lie just outside 0 to 3 on either side and must give the error text
    // instead of reading past the names.
    int positions[] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(PositionName(positions[i]), names[i]);
    // Left is the next position, right three on, across two on.
    EXPECT_EQ(PassTargetPosition(SOUTH, PASS_LEFT), WEST);
    EXPECT_EQ(PassTargetPosition(SOUTH, PASS_RIGHT), EAST);
    EXPECT_EQ(PassTargetPosition(WEST, PASS_ACROSS), EAST);
    // Positions wrap round: one on from EAST (3) is SOUTH (0).
    EXPECT_EQ(PassTargetPosition(EAST, PASS_LEFT), SOUTH);
    EXPECT_EQ(PassTargetPosition(EAST, PASS_NONE), -1);
}

TEST(HeartsCodes, TheBuiltDeckAndItsShuffle) {
    HeartsState s;
    EXPECT_EQ(s.deck[0], C("AS"));
    EXPECT_EQ(s.deck[51], C("2D"));
    Random r;
    r.Seed(3);
    uint8_t deck[52];
    std::memcpy(deck, s.deck, 52);
    ShuffleDeck(deck, r);
    // Indexed by the raw card code, which is a byte, so 256 entries cover any value. With 52 cards
    // and no repeat, the shuffle has neither doubled nor lost a card.
    bool seen[256] = {};
    for (uint8_t c : deck) {
        EXPECT_FALSE(seen[c]);
        seen[c] = true;
    }
    // The fixed seed makes this repeatable; with a free seed an unchanged order would be possible,
    // if hardly likely.
    EXPECT_NE(std::memcmp(deck, s.deck, 52), 0);
}

namespace {
struct PlayCase {
    const char* what;
    // Runs on a fresh state at trick 1 with seat 1 leading, so a case spells out only what differs
    // from that.
    std::function<void(HeartsState&)> setup;
    int seat;
    const char* card;
    bool accepted;
    int reason;
};
}  // namespace

TEST(HeartsRules, WhichCardsMayBePlayed) {
    const PlayCase cases[] = {
        {"the two of clubs must lead the first trick",
         [](HeartsState& s) { SetHand(s, 1, {"2C", "5C", "9D"}); }, 1, "5C", false, PLAY_LEAD_TWO_OF_CLUBS},
        {"it may", [](HeartsState& s) { SetHand(s, 1, {"2C", "5C"}); }, 1, "2C", true, PLAY_OK},
        {"without the rule the leader leads anything",
         [](HeartsState& s) {
             s.options.twoLeads = 0;
             // The hand still holds 2C, so the 9D is accepted because of the option and not for
             // want of the card.
             SetHand(s, 1, {"2C", "5C", "9D"});
         },
         1, "9D", true, PLAY_OK},
        {"a follower must follow suit",
         [](HeartsState& s) {
             SetHand(s, 1, {"2C"});
             SetHand(s, 2, {"3C", "5D"});
             PlayAlong(s, {"2C"});
         },
         2, "5D", false, PLAY_MUST_FOLLOW},
        {"a heart may not be discarded on the first trick",
         [](HeartsState& s) {
             SetHand(s, 1, {"2C"});
             SetHand(s, 2, {"3H", "5D"});
             // Seat 2 has no club and so may discard, but the 5D is there as a harmless choice,
             // which keeps the heart barred.
             PlayAlong(s, {"2C"});
         },
         2, "3H", false, PLAY_NO_HEART_FIRST_TRICK},
        {"unless the hand holds nothing else",
         [](HeartsState& s) {
             SetHand(s, 1, {"2C"});
             SetHand(s, 2, {"3H", "5H"});
             // Both cards are hearts, so a refusal would leave the seat with no play at all. The
             // bar gives way when nothing else can be played.
             PlayAlong(s, {"2C"});
         },
         2, "3H", true, PLAY_OK},
        {"the queen of spades may not be discarded on the first trick",
         [](HeartsState& s) {
             SetHand(s, 1, {"2C"});
             SetHand(s, 2, {"QS", "5D"});
             PlayAlong(s, {"2C"});
         },
         2, "QS", false, PLAY_NO_QUEEN_FIRST_TRICK},
        {"with the queen and one heart only, the queen may go",
         [](HeartsState& s) {
             SetHand(s, 1, {"2C"});
             SetHand(s, 2, {"QS", "5H"});
             // Neither card would be allowed by itself, so the bar is lifted for both. The next
             // case plays the other card from the same hand.
             PlayAlong(s, {"2C"});
         },
         2, "QS", true, PLAY_OK},
        {"and so may the heart",
         [](HeartsState& s) {
             SetHand(s, 1, {"2C"});
             SetHand(s, 2, {"QS", "5H"});
             PlayAlong(s, {"2C"});
         },
         2, "5H", true, PLAY_OK},
        {"when the queen does not break hearts it is an ordinary card",
         [](HeartsState& s) {
             s.options.queenBreaks = 0;
             SetHand(s, 1, {"2C"});
             SetHand(s, 2, {"QS", "5D"});
             // The 5D could be discarded instead, so this shows the queen's own bar has gone, not
             // that she was forced out.
             PlayAlong(s, {"2C"});
         },
         2, "QS", true, PLAY_OK},
        {"hearts in the first trick allowed",
         [](HeartsState& s) {
             s.options.heartsFirst = 1;
             SetHand(s, 1, {"2C"});
             SetHand(s, 2, {"QS", "3H", "5D"});
             PlayAlong(s, {"2C"});
         },
         2, "3H", true, PLAY_OK},
        {"a heart may not lead before hearts are broken",
         [](HeartsState& s) {
             // Any trick after the first turns off the first-trick bars. With no heart played so
             // far and a diamond to lead instead, only the rule on breaking hearts is left to
             // refuse the 4H.
             s.trickNumber = 3;
             SetHand(s, 1, {"4H", "5D"});
         },
         1, "4H", false, PLAY_HEARTS_NOT_BROKEN},
        {"after a heart was played to an earlier trick it may",
         [](HeartsState& s) {
             s.trickNumber = 3;
             SetHand(s, 1, {"4H", "5D"});
             // The hand is the same as in the case before; the 9H in the pile alone turns the
             // refusal into an acceptance.
             SetPile(s, {"2C", "3C", "9H", "4C"});
         },
         1, "4H", true, PLAY_OK},
        {"the queen in the pile breaks them",
         [](HeartsState& s) {
             s.trickNumber = 3;
             SetHand(s, 1, {"4H", "5D"});
             SetPile(s, {"2S", "3S", "QS", "4S"});
         },
         1, "4H", true, PLAY_OK},
        {"unless the queen does not break hearts",
         [](HeartsState& s) {
             s.options.queenBreaks = 0;
             s.trickNumber = 3;
             SetHand(s, 1, {"4H", "5D"});
             SetPile(s, {"2S", "3S", "QS", "4S"});
         },
         1, "4H", false, PLAY_HEARTS_NOT_BROKEN},
        {"a hand of hearts only leads one at once",
         [](HeartsState& s) {
             s.trickNumber = 3;
             SetHand(s, 1, {"4H", "5H"});
         },
         1, "4H", true, PLAY_OK},
        {"and so does a hand of hearts and the queen",
         [](HeartsState& s) {
             s.trickNumber = 3;
             // The queen does not count as another choice here: a hand of nothing but hearts and
             // the queen may open hearts itself.
             SetHand(s, 1, {"4H", "QS"});
         },
         1, "4H", true, PLAY_OK},
        {"a card the seat does not hold", [](HeartsState& s) { SetHand(s, 1, {"2C"}); }, 1, "3C", false, 0},
        {"a leader without the two of clubs (a damaged record) leads anything",
         [](HeartsState& s) { SetHand(s, 1, {"5C", "9D"}); }, 1, "9D", true, PLAY_OK},
        {"a spade led to the first trick: the queen is the only spade and must follow",
         [](HeartsState& s) {
             s.options.twoLeads = 0;
             SetHand(s, 1, {"5S"});
             // Following suit comes before the first-trick bar. The queen is the only spade, so
             // barring her would leave no legal card, since 3H and 5D do not follow.
             SetHand(s, 2, {"QS", "3H", "5D"});
             PlayAlong(s, {"5S"});
         },
         2, "QS", true, PLAY_OK},
        {"and the other cards still may not be discarded",
         [](HeartsState& s) {
             s.options.twoLeads = 0;
             SetHand(s, 1, {"5S"});
             SetHand(s, 2, {"QS", "3H", "5D"});
             PlayAlong(s, {"5S"});
         },
         2, "5D", false, PLAY_MUST_FOLLOW},
        {"a heart led to the first trick is followed with a heart",
         [](HeartsState& s) {
             s.options.twoLeads = 0;
             SetHand(s, 1, {"9H"});
             SetHand(s, 2, {"3H", "5D"});
             PlayAlong(s, {"9H"});
         },
         2, "3H", true, PLAY_OK},
        {"a discard of points is refused while a clean card may go",
         [](HeartsState& s) {
             s.options.twoLeads = 0;
             SetHand(s, 1, {"9H"});
             // With no heart in hand this is a discard, not a follow, so the first-trick bar
             // applies as long as the 5D can go.
             SetHand(s, 2, {"QS", "5D"});
             PlayAlong(s, {"9H"});
         },
         2, "QS", false, PLAY_NO_QUEEN_FIRST_TRICK},
    };
    for (const PlayCase& c : cases) {
        // A new state for each case keeps options and piles set by one setup from reaching the
        // next.
        HeartsState s = InPlay(1, 1);
        c.setup(s);
        // Starts at a value that no case expects, so the check below also proves that CheckPlay
        // writes a reason each time, on acceptance and for a card not held too.
        int reason = -1;
        EXPECT_EQ(s.CheckPlay(c.seat, C(c.card), &reason), c.accepted) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }
    EXPECT_STREQ(RefusalText(PLAY_LEAD_TWO_OF_CLUBS), "You must lead the 2 of Clubs.");
    EXPECT_STREQ(RefusalText(PLAY_MUST_FOLLOW), "You must follow suit.");
    EXPECT_STREQ(RefusalText(PLAY_HEARTS_NOT_BROKEN), "You can't lead a heart until hearts have been broken.");
    EXPECT_STREQ(RefusalText(PLAY_NO_HEART_FIRST_TRICK), "You cannot play a heart in the first trick.");
    EXPECT_STREQ(RefusalText(PLAY_NO_QUEEN_FIRST_TRICK), "You cannot play the queen of spades in the first trick.");
}

// Random hands played out with random legal cards, under every
// combination of the five options: whoever is to play always has a legal
// card.
TEST(HeartsRules, EveryHandAlwaysHasALegalCard) {
    Random r;
    // A fixed seed repeats the same deals and plays, so the options, deal and trick printed on
    // failure can be reached again.
    r.Seed(11);
    for (int combination = 0; combination < 32; ++combination) {
        // Five on/off options give 2 to the power 5 = 32 combinations, and each number from 0 to
        // 31 selects one.
        HeartsOptions o = OptionsOf(combination);
        for (int deal = 0; deal < 150; ++deal) {
            HeartsState s;
            for (int i = 0; i < kSeats; ++i)
                s.seats[i].type = 3;
            s.StartGame(o);
            s.BeginHand();
            uint8_t deck[kDeckSize];
            std::memcpy(deck, s.deck, kDeckSize);
            ShuffleDeck(deck, r);
            s.ApplyDeal(deck);
            // Deals until a negative result says no card is left. While cards remain to be dealt
            // the acting seat is the dealer, so play cannot start before this ends.
            while (s.DealNext(nullptr) >= 0) {
            }
            s.SkipPassing();
            // Each pass plays one trick and ends with the number one higher, so the loop stops at
            // 14, after the thirteenth.
            while (s.trickNumber <= 13) {
                while (!s.AllPlayed()) {
                    // Must be renewed before every card: PlayToTrick is given no seat, only a
                    // card, and the legal cards have to be worked out for the seat whose turn it
                    // is.
                    s.UpdateActingSeat();
                    int seat = s.actingSeat;
                    const HeartsSeat& h = s.seats[seat];
                    uint8_t legal[kHandSize];
                    int n = 0, reason;
                    for (int i = 0; i < h.count; ++i)
                        if (s.CheckPlay(seat, h.hand[i], &reason))
                            legal[n++] = h.hand[i];
                    // Has to stop the test rather than only note the failure, because the random
                    // pick below needs at least one card to choose from.
                    ASSERT_GT(n, 0) << "options " << combination << " deal " << deal << " trick " << s.trickNumber
                                    << " seat " << seat;
                    EXPECT_NE(s.FirstLegalCard(seat), kNoCard);
                    ASSERT_TRUE(s.PlayToTrick(legal[r.Below(static_cast<uint32_t>(n))]));
                }
                // Scoring comes first, while the four cards are still in front of the seats;
                // gathering then hands the lead to the winner, and collecting moves the trick to
                // the pile.
                s.ScoreTrick();
                s.GatherTrick();
                s.CollectTrick();
            }
        }
    }
}

TEST(HeartsRules, TheTrickGoesToTheHighestCardOfTheLedSuit) {
    HeartsState s = InPlay(4, 2);
    SetHand(s, 2, {"5D"});
    SetHand(s, 3, {"KD"});
    SetHand(s, 0, {"AS"});
    SetHand(s, 1, {"9D"});
    // With no card led there is no winner, and -1 cannot be mistaken for a seat.
    EXPECT_EQ(s.TrickWinner(), -1);
    PlayAlong(s, {"5D", "KD", "AS", "9D"});
    // Seat 2 leads, so the cards fall to seats 2, 3, 0 and 1. The AS has the highest rank but is
    // off suit, so the KD of seat 3 wins.
    EXPECT_EQ(s.TrickWinner(), 3);
    EXPECT_EQ(s.FindActingSeat(), 0);   // all played
    EXPECT_EQ(s.ScoreTrick(), 3);
    s.GatherTrick();
    EXPECT_EQ(s.leader, 3);
    EXPECT_EQ(s.previousLeader, 2);
    EXPECT_FALSE(s.CollectTrick());
    EXPECT_EQ(s.trickNumber, 5);
    EXPECT_EQ(s.pileCount, 4);
    EXPECT_EQ(s.pile[0], C("KD"));   // from the new leader on
}

TEST(HeartsRules, PlayingShowsVoidsAndCountsPoints) {
    HeartsAI ai;
    Random r;
    ai.SetRandom(&r);
    HeartsState s = InPlay(5, 1);
    SetHand(s, 1, {"4H", "9H"});   // hearts only: may lead one unbroken
    SetHand(s, 2, {"QS", "2D"});
    SetHand(s, 3, {"5H", "2C"});
    SetHand(s, 0, {"KH", "3D"});
    int remark = -99;
    s.UpdateActingSeat();
    ASSERT_TRUE(PlayCard(s, ai, C("4H"), &remark));
    EXPECT_EQ(remark, REMARK_HEARTS_BROKEN);
    // Leading a heart before hearts are broken tells the table that the hand has nothing else, so
    // the seat is marked void in the three other suits at once.
    EXPECT_TRUE(s.seats[1].voids[DIAMONDS] && s.seats[1].voids[CLUBS] && s.seats[1].voids[SPADES]);
    EXPECT_FALSE(s.seats[1].voids[HEARTS]);
    s.UpdateActingSeat();
    ASSERT_TRUE(PlayCard(s, ai, C("QS"), &remark));
    EXPECT_EQ(remark, REMARK_QUEEN);
    // A discard gives away one suit only: seat 2 did not follow the heart.
    EXPECT_TRUE(s.seats[2].voids[HEARTS]);
    s.UpdateActingSeat();
    // A refused card leaves the turn where it was, so the next line can play for seat 3 without
    // updating the acting seat again.
    EXPECT_FALSE(PlayCard(s, ai, C("KH"), &remark));   // not this seat's card
    ASSERT_TRUE(PlayCard(s, ai, C("5H"), &remark));
    s.UpdateActingSeat();
    ASSERT_TRUE(PlayCard(s, ai, C("KH"), &remark));
    // Three hearts at 1 each and the queen at 13 make 16, all taken by seat 0 with the KH.
    EXPECT_EQ(s.TrickPoints(), 16);
    EXPECT_EQ(s.ScoreTrick(), 0);
    EXPECT_EQ(s.seats[0].handPoints, 16);
    EXPECT_EQ(s.seats[0].lastTrickPoints, 16);
    EXPECT_EQ(EndOfTrickRemark(s, 0), REMARK_BIG_TRICK);
}

TEST(HeartsRules, TurnsGoClockwiseFromTheLeader) {
    HeartsState s = InPlay(1, 2);
    s.deckTop = 10;
    EXPECT_EQ(s.FindActingSeat(), s.dealer);   // still dealing
    s.deckTop = -1;
    for (HeartsSeat& seat : s.seats)
        seat.passed = 0;
    // With the deal done and passes still open, the turn goes to the first seat from 2 onwards
    // that has not passed. Once 2 and 3 have passed, it wraps round to 0.
    EXPECT_EQ(s.FindActingSeat(), 2);
    s.seats[2].passed = 1;
    s.seats[3].passed = 1;
    EXPECT_EQ(s.FindActingSeat(), 0);
    for (HeartsSeat& seat : s.seats)
        seat.passed = 1;
    SetHand(s, 2, {"2C"});
    SetHand(s, 3, {"3C"});
    // Only when all four have passed does the turn depend on the trick: first the leader, then the
    // next seat without a card on the table.
    EXPECT_EQ(s.FindActingSeat(), 2);
    PlayAlong(s, {"2C"});
    EXPECT_EQ(s.FindActingSeat(), 3);
    // Trick 0 means that play has not begun, and the turn falls back to the dealer, whatever else
    // is set.
    s.trickNumber = 0;
    EXPECT_EQ(s.FindActingSeat(), s.dealer);
}

TEST(HeartsRules, PassDirectionsByTheOptions) {
    struct {
        int alternates, left;
        bool passing[5];
        int direction[5];
    } cases[] = {
        {1, 0, {true, true, true, false, true}, {PASS_LEFT, PASS_RIGHT, PASS_ACROSS, PASS_NONE, PASS_LEFT}},
        {0, 1, {true, true, true, true, true}, {PASS_LEFT, PASS_LEFT, PASS_LEFT, PASS_LEFT, PASS_LEFT}},
        {0, 0, {false, false, false, false, false}, {PASS_LEFT, PASS_LEFT, PASS_LEFT, PASS_LEFT, PASS_LEFT}},
        // Both set: every hand passes left.
        {1, 1, {true, true, true, true, true}, {PASS_LEFT, PASS_LEFT, PASS_LEFT, PASS_LEFT, PASS_LEFT}},
    };
    for (const auto& c : cases) {
        HeartsOptions o;
        o.passAlternates = c.alternates;
        o.passLeft = c.left;
        HeartsState s;
        s.StartGame(o);
        // The fifth hand shows that the alternating cycle is four hands long: left, right, across,
        // none, then left again.
        for (int hand = 0; hand < 5; ++hand) {
            EXPECT_EQ(s.IsPassingHand(), c.passing[hand]) << c.alternates << c.left << " hand " << hand + 1;
            // The direction means something only on a passing hand, so the table entries for the
            // other hands are not compared.
            if (c.passing[hand]) {
                EXPECT_EQ(s.PassDirectionNow(), c.direction[hand]) << c.alternates << c.left << " hand " << hand + 1;
            }
            s.NextHand();
        }
    }
}

TEST(HeartsRules, PassedCardsReachTheirReceivers) {
    for (int direction : {PASS_LEFT, PASS_RIGHT, PASS_ACROSS}) {
        HeartsState s = InPlay(1, 1);
        s.passDirection = static_cast<int16_t>(direction);
        const char* hands[4][3] = {{"2D", "3D", "4D"}, {"2C", "3C", "4C"}, {"2H", "3H", "4H"}, {"2S", "3S", "4S"}};
        for (int i = 0; i < 4; ++i) {
            s.seats[i].passed = 0;
            // The AD goes to every hand and is taken away again from all but seat 0. That seat
            // thus keeps one card, and the cards it receives must be sorted in around it.
            SetHand(s, i, {hands[i][0], hands[i][1], hands[i][2], "AD"});
            if (i != 0)
                s.seats[i].Remove(C("AD"));
        }
        for (int k = 0; k < 4; ++k) {
            s.UpdateActingSeat();
            int seat = s.actingSeat;
            uint8_t codes[3] = {C(hands[seat][0]), C(hands[seat][1]), C(hands[seat][2])};
            ASSERT_TRUE(s.ApplyPass(codes));
            // The acting seat has not been updated yet, so this is a second pass by the same seat
            // and must be refused.
            EXPECT_FALSE(s.ApplyPass(codes));   // once only
        }
        EXPECT_TRUE(s.humanHasMoved);
        // Runs only after all four have passed, so no seat can pass on cards it has just received.
        s.ExchangePassedCards();
        for (int i = 0; i < 4; ++i) {
            // Directions count in positions, so the receiver is found by going from the giver's
            // position to the target position and back to a seat.
            int to = s.SeatAtPosition(PassTargetPosition(s.seats[i].position, direction));
            EXPECT_TRUE(s.seats[to].Holds(C(hands[i][0]))) << direction << " from " << i;
            EXPECT_EQ(s.seats[i].selected, 0);
        }
        EXPECT_EQ(s.seats[0].count, 4);
        for (int k = 1; k < s.seats[0].count; ++k)
            EXPECT_LT(s.seats[0].hand[k - 1], s.seats[0].hand[k]);   // inserted in order
    }
}

TEST(HeartsRules, TheSelectionHoldsThreeCards) {
    HeartsState s = InPlay(1, 1);
    SetHand(s, 0, {"2D", "3D", "4D", "5D"});
    EXPECT_TRUE(s.ToggleSelection(0, C("3D")));
    EXPECT_TRUE(s.ToggleSelection(0, C("5D")));
    EXPECT_TRUE(s.ToggleSelection(0, C("2D")));
    // The selection is full, so the card stays in the hand, which the count of 1 below confirms.
    EXPECT_FALSE(s.ToggleSelection(0, C("4D")));   // a fourth
    EXPECT_EQ(s.seats[0].count, 1);
    EXPECT_TRUE(s.ToggleSelection(0, C("3D")));    // back into the hand, the rest move up
    EXPECT_EQ(s.seats[0].selected, 2);
    EXPECT_EQ(s.seats[0].selection[0], C("5D"));
    EXPECT_EQ(s.seats[0].selection[1], C("2D"));
    // The 3D goes back to its sorted place, ahead of the 4D that had stayed behind.
    EXPECT_EQ(s.seats[0].hand[0], C("3D"));
}

TEST(HeartsScoring, HandsAndTheEndOfTheGame) {
    struct {
        const char* what;
        int totals[4];
        // Each row adds up to 26, the points in a full deck: thirteen hearts and 13 for the queen.
        int points[4];
        int expected[4];
        bool over;
    } cases[] = {
        {"points go to their takers", {0, 0, 0, 0}, {3, 13, 10, 0}, {3, 13, 10, 0}, false},
        {"shooting the moon gives the others 26", {10, 20, 30, 40}, {0, 0, 26, 0}, {36, 46, 30, 66}, false},
        {"99 does not end the game", {90, 0, 0, 0}, {9, 17, 0, 0}, {99, 17, 0, 0}, false},
        {"100 does", {90, 0, 0, 0}, {10, 16, 0, 0}, {100, 16, 0, 0}, true},
        {"the moon can end it", {80, 0, 0, 0}, {0, 26, 0, 0}, {106, 0, 26, 26}, true},
    };
    for (const auto& c : cases) {
        // Trick 14 is the state after the thirteenth trick, with the hand ready to be added up.
        HeartsState s = InPlay(14, 0);
        for (int i = 0; i < 4; ++i) {
            s.seats[i].total = static_cast<int16_t>(c.totals[i]);
            s.seats[i].handPoints = static_cast<int16_t>(c.points[i]);
        }
        // A seat with all 26 points adds nothing to its own total, while the others gain 26 each.
        // In the last case seat 0 goes from 80 to 106 that way, and the limit is tested on these
        // new totals.
        EXPECT_EQ(s.EndHand(), c.over) << c.what;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.seats[i].total, c.expected[i]) << c.what << " seat " << i;
        // The deal moves on in every case, including those where the game is over.
        EXPECT_EQ(s.dealer, 1) << c.what;
    }
}

TEST(HeartsScoring, TheWinnerAndTies) {
    struct {
        int totals[4];
        int winner;
        bool tie;
    } cases[] = {
        {{40, 60, 101, 55}, 0, false},
        {{60, 40, 101, 55}, 1, false},
        // A tie names the first computer seat among the lowest.
        {{40, 60, 40, 101}, 2, true},
        {{60, 40, 101, 40}, 3, true},
        {{101, 102, 103, 104}, 0, false},
    };
    // The lowest total wins, even when all are past 100. Equal totals of 40 at seats 0 and 2 give
    // seat 2, and at seats 1 and 3 give seat 3.
    for (const auto& c : cases) {
        HeartsState s = InPlay(14, 0);
        for (int i = 0; i < 4; ++i)
            s.seats[i].total = static_cast<int16_t>(c.totals[i]);
        GameResult r = s.Result();
        EXPECT_EQ(r.winner, c.winner) << c.totals[0] << " " << c.totals[1];
        EXPECT_EQ(r.tie, c.tie);
        // A tie adds 100 to the winner's seat, so one number carries both facts: seat 2 winning a
        // tie gives 102.
        EXPECT_EQ(r.RemarkIndex(), c.winner + (c.tie ? 100 : 0));
    }
}

TEST(HeartsSettings, TheBlockOfThePlayerRecord) {
    uint8_t block[kGameBlockSize] = {};
    SetBlockValue(block, BLOCK_QUEEN_BREAKS, 7);   // any nonzero value counts as set
    SetBlockValue(block, BLOCK_PASS_LEFT, 1);
    // A starting value above the wins counted below, so that each one has something to beat.
    SetBlockValue(block, BLOCK_LOWEST_WIN, 100);
    HeartsOptions o = ReadOptions(block);
    EXPECT_EQ(o.queenBreaks, 1);
    EXPECT_EQ(o.heartsFirst, 0);
    EXPECT_EQ(o.passAlternates, 0);
    EXPECT_EQ(o.passLeft, 1);
    EXPECT_EQ(o.twoLeads, 0);
    // Default options replace those read above, clearing passLeft and setting passAlternates. The
    // lowest win in the same block must survive, as the check for 100 further down shows.
    WriteOptions(block, HeartsOptions());
    EXPECT_EQ(BlockValue(block, BLOCK_QUEEN_BREAKS), 1);
    EXPECT_EQ(BlockValue(block, BLOCK_PASS_ALTERNATES), 1);
    EXPECT_EQ(BlockValue(block, BLOCK_PASS_LEFT), 0);
    EXPECT_EQ(BlockValue(block, BLOCK_TWO_LEADS), 1);
    // A lost game raises only the number of games. Its 30 is below 100 but must not become the
    // lowest win.
    CountGame(block, false, 30);
    EXPECT_EQ(BlockValue(block, BLOCK_GAMES), 1);
    EXPECT_EQ(BlockValue(block, BLOCK_WINS), 0);
    EXPECT_EQ(BlockValue(block, BLOCK_LOWEST_WIN), 100);
    CountGame(block, true, 61);
    // 75 does not beat the 61 of the win before, so the lowest win stays while both counts go up.
    CountGame(block, true, 75);
    EXPECT_EQ(BlockValue(block, BLOCK_GAMES), 3);
    EXPECT_EQ(BlockValue(block, BLOCK_WINS), 2);
    EXPECT_EQ(BlockValue(block, BLOCK_LOWEST_WIN), 61);
    CountMoon(block);
    EXPECT_EQ(BlockValue(block, BLOCK_MOONS), 1);
    // Counts from a damaged file stop at their largest value.
    for (int offset : {BLOCK_GAMES, BLOCK_WINS, BLOCK_MOONS})
        SetBlockValue(block, offset, INT32_MAX);
    // One more would overflow a signed 32-bit count. The counts stay put, yet the lowest win is
    // still updated, from 61 to 40.
    CountGame(block, true, 40);
    CountMoon(block);
    for (int offset : {BLOCK_GAMES, BLOCK_WINS, BLOCK_MOONS})
        EXPECT_EQ(BlockValue(block, offset), INT32_MAX) << offset;
    EXPECT_EQ(BlockValue(block, BLOCK_LOWEST_WIN), 40);
}
