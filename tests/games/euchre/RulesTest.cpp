// The Euchre rules without a table: scoring of a hand and the capped total,
// following suit with the bowers, tricks, known voids, trump-aware sorting,
// the bidding rounds with their outcomes, lone hands and the deal.
#include <gtest/gtest.h>

#include "EuchreCards.h"
#include "games/euchre/EuchreCodes.h"
#include "games/euchre/EuchreRules.h"
#include "platform/Random.h"

using namespace euchre;
using namespace euchre_test;

namespace {

// Seats of a local game: 0 South, 1 West, 2 North, 3 East.
constexpr int kSouth = 0, kWest = 1, kNorth = 2, kEast = 3;

// A suit's partner of the same colour decides which jack is the left bower. A card code keeps the
// rank in the low four bits and the suit above them, so the ace of hearts is 3 * 16 + 14 = 0x3E.
// The target is stored as a choice from 0 to 2, not as points.
TEST(EuchreCodes, SuitsColoursPositionsAndNames) {
    EXPECT_EQ(SameColourSuit(SPADES), CLUBS);
    EXPECT_EQ(SameColourSuit(HEARTS), DIAMONDS);
    EXPECT_EQ(Colour(CLUBS), 1);
    EXPECT_EQ(Colour(DIAMONDS), 2);
    // Clockwise: North, East, South, West.
    EXPECT_EQ(NextPosition(NORTH), EAST);
    EXPECT_EQ(NextPosition(EAST), SOUTH);
    EXPECT_EQ(NextPosition(SOUTH), WEST);
    EXPECT_EQ(NextPosition(WEST), NORTH);
    EXPECT_EQ(PartnerPosition(NORTH), SOUTH);
    EXPECT_EQ(PartnerPosition(EAST), WEST);
    char name[4];
    CardName(CardCode(11, CLUBS), name);
    EXPECT_STREQ(name, "JC");
    CardName(CardCode(10, HEARTS), name);
    EXPECT_STREQ(name, "10H");
    EXPECT_EQ(CardCode(14, HEARTS), 0x3E);
    EXPECT_EQ(TargetOfChoice(0), 5);
    EXPECT_EQ(TargetOfChoice(1), 7);
    EXPECT_EQ(TargetOfChoice(2), 10);
}

// Cards are handled elsewhere by their position in this deck, so a new state must hold 24
// different valid codes in a known order. The array seen is indexed by the code itself, hence its
// 256 entries.
TEST(EuchreRules, TheDeckHoldsTheTwentyFourCardsAndTheLocalSeatsSitSouthWestNorthEast) {
    EuchreState s;
    EXPECT_EQ(s.deck[0], CardCode(14, HEARTS));
    EXPECT_EQ(s.deck[23], CardCode(9, SPADES));
    bool seen[256] = {};
    for (uint8_t code : s.deck) {
        EXPECT_TRUE(IsCardCode(code));
        EXPECT_FALSE(seen[code]);
        seen[code] = true;
    }
    EXPECT_EQ(s.seats[kSouth].position, SOUTH);
    EXPECT_EQ(s.seats[kWest].position, WEST);
    EXPECT_EQ(s.seats[kNorth].position, NORTH);
    EXPECT_EQ(s.seats[kEast].position, EAST);
    // Seen by seat index the next seat is seat + 1; partners sit across.
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(s.Next(seat), (seat + 1) % 4);
        EXPECT_EQ(s.Partner(seat), (seat + 2) % 4);
    }
}

// ---- scoring -------------------------------------------------------------------------------

struct ScoreCase {
    // The scoring seat stands for its team: South for South and North, West for West and East,
    // even when North or East made the trump.
    int maker;
    bool alone;
    int southTricks, northTricks, westTricks, eastTricks;
    int scoringSeat;
    int points;
};

// Bytes 0 to 2 of the player's block: a winning choice outside 0..2 plays
// to 5 points, a rank order outside 0..2 is "Ascending" (1), a nonzero
// stick byte sticks the dealer; a network game plays to 5 and sticks.
TEST(EuchreRules, OptionsOutOfRangeReadAsTheirDefaults) {
    // In these rows a stick byte of 1 sticks the dealer in a local game, and 0 and 9 do not. The
    // last row is a network game: its valid target choice 2 is overridden with 5, and the dealer
    // is stuck although its byte is 0.
    struct Case {
        uint8_t block[3];
        bool network;
        int target, sortMode, stick;
    } cases[] = {
        {{2, 2, 1}, false, 10, 2, 1}, {{3, 2, 1}, false, 5, 2, 1}, {{255, 2, 1}, false, 5, 2, 1},
        {{1, 3, 0}, false, 7, 1, 0},  {{1, 255, 0}, false, 7, 1, 0}, {{1, 0, 9}, false, 7, 0, 0},
        {{2, 7, 0}, true, 5, 1, 1},
    };
    for (const Case& c : cases) {
        // The remaining nine bytes are zero; the three under test are the first.
        uint8_t block[12] = {c.block[0], c.block[1], c.block[2]};
        EuchreState s;
        s.ReadRules(block, c.network);
        EXPECT_EQ(s.target, c.target) << int(c.block[0]) << " " << int(c.block[1]) << " " << int(c.block[2]);
        EXPECT_EQ(s.sortMode, c.sortMode) << int(c.block[0]) << " " << int(c.block[1]) << " " << int(c.block[2]);
        EXPECT_EQ(s.stickTheDealer, c.stick) << int(c.block[0]) << " " << int(c.block[1]) << " " << int(c.block[2]);
    }
}

// Three or four tricks earn the makers 1 point and all five earn 2, or 4 for a maker alone. Makers
// with fewer than three give the defenders 2. Tricks are added up over both partners, so North's 2
// and South's 3 are a march.
TEST(EuchreRules, AHandScoresByTheMakersTricks) {
    const ScoreCase cases[] = {
        {kSouth, false, 2, 1, 1, 1, kSouth, 1},   // makers take 3
        {kSouth, false, 3, 1, 1, 0, kSouth, 1},   // makers take 4
        {kNorth, false, 3, 2, 0, 0, kSouth, 2},   // a march
        {kSouth, true, 5, 0, 0, 0, kSouth, 4},    // alone, all five
        {kSouth, true, 3, 0, 1, 1, kSouth, 1},    // alone, three
        {kSouth, false, 1, 1, 2, 1, kWest, 2},    // euchred: the defenders score 2
        {kWest, false, 3, 2, 0, 0, kSouth, 2},    // the defenders take all five
        {kEast, false, 1, 1, 2, 1, kWest, 1},     // East-West make it
        {kEast, true, 0, 0, 0, 5, kWest, 4},      // East alone marches
        {kEast, true, 2, 1, 0, 2, kSouth, 2},     // a lone maker euchred
    };
    for (const ScoreCase& c : cases) {
        EuchreState s;
        // Starting a new game clears the points, so the total after one hand is that hand's score.
        s.newGame = 1;
        s.BeginHand();
        MakeTrump(s, HEARTS, c.maker, c.alone);
        s.seats[kSouth].tricks = c.southTricks;
        s.seats[kNorth].tricks = c.northTricks;
        s.seats[kWest].tricks = c.westTricks;
        s.seats[kEast].tricks = c.eastTricks;
        HandScore h = s.ScoreHand();
        // The number in a failure message shows the row: 130 is maker 1 with three tricks for
        // South and none for West.
        SCOPED_TRACE(c.maker * 100 + c.southTricks * 10 + c.westTricks);
        EXPECT_EQ(h.scoringSeat, c.scoringSeat);
        EXPECT_EQ(h.points, c.points);
        // Both partners carry the team's points, and a change to scoring must keep them equal. The
        // other team's last score has to be 0, not a value left from an earlier hand.
        int partner = s.Partner(c.scoringSeat);
        EXPECT_EQ(s.seats[c.scoringSeat].points, c.points);
        EXPECT_EQ(s.seats[partner].points, c.points);
        EXPECT_EQ(s.seats[partner].lastPoints, c.points);
        EXPECT_EQ(s.seats[s.Next(c.scoringSeat)].points, 0);
        EXPECT_EQ(s.seats[s.Next(c.scoringSeat)].lastPoints, 0);
    }
}

// Five tricks bring 2 points, and 4 + 2 = 6 is shown as 5. The score returned for the hand is
// still the full 2, so the cap applies to the total alone.
TEST(EuchreRules, TheShownTotalStopsAtTheTarget) {
    EuchreState s;
    s.target = 5;
    s.newGame = 1;
    s.BeginHand();
    s.seats[kSouth].points = s.seats[kNorth].points = 4;
    MakeTrump(s, SPADES, kSouth);
    s.seats[kSouth].tricks = 5;
    HandScore h = s.ScoreHand();
    EXPECT_EQ(h.points, 2);
    EXPECT_EQ(s.Points(kSouth), 5);
    EXPECT_EQ(s.Points(kNorth), 5);
    EXPECT_TRUE(h.gameOver);
    EXPECT_TRUE(h.southReached);
    EXPECT_EQ(s.gameOver, 1);
    // A new game starts the points again; a new hand keeps them.
    s.newGame = 0;
    s.BeginHand();
    EXPECT_EQ(s.Points(kSouth), 5);
    s.newGame = 1;
    s.BeginHand();
    EXPECT_EQ(s.Points(kSouth), 0);
}

// South made the trump but its team takes no trick, so West and East get 2 for the euchre, and 6 +
// 2 = 8 is held at 7. The game ends, while southReached stays false because the other team got
// there.
TEST(EuchreRules, TheWestTeamReachingTheTargetEndsTheGameWithoutSouth) {
    EuchreState s;
    s.target = 7;
    s.newGame = 1;
    s.BeginHand();
    s.seats[kWest].points = s.seats[kEast].points = 6;
    MakeTrump(s, SPADES, kSouth);
    s.seats[kEast].tricks = 3;
    HandScore h = s.ScoreHand();
    EXPECT_EQ(h.points, 2);
    EXPECT_TRUE(h.gameOver);
    EXPECT_FALSE(h.southReached);
    EXPECT_EQ(s.Points(kWest), 7);
}

// ---- following suit ------------------------------------------------------------------------

// West leads the card; spades are trump (the jack of clubs is the left bower).
EuchreState ClubsLed(const char* lead) {
    // The trump is set before the lead because it decides which suit the lead counts as. A jack of
    // clubs led here counts as a spade.
    EuchreState s;
    s.BeginHand();
    MakeTrump(s, SPADES, kNorth);
    Give(s, kWest, {lead, "9D", "10D", "QD", "KD"});
    // PlayCard takes no seat and plays from the current one, so West must be current first. The
    // last call then hands the turn to North.
    s.current = kWest;
    uint8_t card = Card(s, lead);
    s.PlayCard(card);
    s.AddToTrick(card, kWest);
    s.SetCurrentPlayer(-1);
    return s;
}

// With spades as trump the jack of clubs counts as a spade. While North holds the queen of clubs,
// the jack is refused like any off-suit card. CountFollowing agrees: no club and one spade in the
// second hand.
TEST(EuchreRules, TheLeftBowerCannotFollowItsPrintedSuit) {
    EuchreState s = ClubsLed("AC");
    EXPECT_EQ(s.current, kNorth);
    Give(s, kNorth, {"JC", "QC", "9H", "10H", "KH"});
    EXPECT_EQ(s.CheckPlay(kNorth, Card(s, "JC")), PLAY_MUST_FOLLOW);
    EXPECT_EQ(s.CheckPlay(kNorth, Card(s, "9H")), PLAY_MUST_FOLLOW);
    EXPECT_EQ(s.CheckPlay(kNorth, Card(s, "QC")), PLAY_OK);
    // Holding no other club, any card goes, the left bower too.
    Give(s, kNorth, {"JC", "9H", "10H", "KH", "AH"});
    EXPECT_EQ(s.CheckPlay(kNorth, Card(s, "JC")), PLAY_OK);
    EXPECT_EQ(s.CheckPlay(kNorth, Card(s, "9H")), PLAY_OK);
    EXPECT_EQ(s.CountFollowing(kNorth, CLUBS), 0);
    EXPECT_EQ(s.CountFollowing(kNorth, SPADES), 1);
    // The ace of clubs was played by West, so the answer is that North doesn't hold it, not that
    // North must follow.
    EXPECT_EQ(s.CheckPlay(kNorth, Card(s, "AC")), PLAY_NOT_HELD);
}

// This is the other side of the rule: when trump is led, the left bower is the one card in North's
// hand that follows. In the second part the jack of clubs itself is led, and then the ace of clubs
// doesn't follow it.
TEST(EuchreRules, OnATrumpLeadTheLeftBowerFollowsAndMustBePlayed) {
    EuchreState s = ClubsLed("9S");
    Give(s, kNorth, {"JC", "9H", "10H", "KH", "AH"});
    EXPECT_EQ(s.trick.ledSuit, SPADES);
    EXPECT_EQ(s.CheckPlay(kNorth, Card(s, "JC")), PLAY_OK);
    EXPECT_EQ(s.CheckPlay(kNorth, Card(s, "9H")), PLAY_MUST_FOLLOW);
    // The left bower led counts as a trump lead.
    EuchreState t = ClubsLed("JC");
    EXPECT_EQ(t.trick.ledSuit, SPADES);
    Give(t, kNorth, {"AC", "9S", "10H", "KH", "AH"});
    EXPECT_EQ(t.CheckPlay(kNorth, Card(t, "AC")), PLAY_MUST_FOLLOW);
    EXPECT_EQ(t.CheckPlay(kNorth, Card(t, "9S")), PLAY_OK);
}

// The value bestTrump ranks the trumps of a trick: the plain rank for an ordinary trump, 15 for
// the left bower, 16 for the right, and 0 when no trump has been played.
struct TrickCase {
    const char* cards[4];   // played by West, North, East, South
    int winner;
    int bestTrump;
};

TEST(EuchreRules, TheHighestTrumpWinsElseTheHighestCardOfTheLedSuit) {
    const TrickCase cases[] = {
        {{"9C", "AC", "KC", "QC"}, kNorth, 0},
        {{"9C", "AC", "9S", "QC"}, kEast, 9},
        {{"9C", "AS", "JC", "QC"}, kEast, 15},         // the left bower over the ace
        {{"JC", "AS", "JS", "QS"}, kEast, 16},         // the right over the left
        {{"9H", "AD", "KD", "10H"}, kSouth, 0},        // off-suit aces take nothing
        {{"AH", "JD", "9S", "KH"}, kEast, 9},          // the jack of diamonds is no trump
    };
    for (const TrickCase& c : cases) {
        EuchreState s;
        s.BeginHand();
        MakeTrump(s, SPADES, kNorth);
        s.current = kWest;
        for (int i = 0; i < 4; ++i) {
            int seat = s.current;
            // Each seat is given just the card it is to play, so following suit can't get in the
            // way of the sequence in the table.
            Give(s, seat, {c.cards[i]});
            uint8_t card = Card(s, c.cards[i]);
            ASSERT_TRUE(s.PlayCard(card));
            s.AddToTrick(card, seat);
            s.SetCurrentPlayer(-1);
        }
        SCOPED_TRACE(c.cards[0]);
        EXPECT_TRUE(s.trick.IsFull());
        // In the second case East's nine of spades beats the ace of clubs, as any trump beats the
        // led suit. In the last case the jack of diamonds is neither trump nor a heart, so the
        // nine of spades wins there too.
        EXPECT_EQ(s.trick.winner, c.winner);
        EXPECT_EQ(s.trick.bestTrump, c.bestTrump);
    }
}

// The marks come from the play and not from the hand: South's hand is empty after the king of
// hearts, yet South isn't marked void in spades. For a skilled seat, discarding on a trick an
// opponent is winning counts as having no trump either.
TEST(EuchreRules, ShowingOutMarksTheLedSuitAndForASkilledSeatTrump) {
    EuchreState s = ClubsLed("AC");   // West leads, West winning
    s.seats[kNorth].skill = 1;
    s.seats[kEast].skill = 1;
    s.seats[kSouth].skill = 0;
    // North discards a heart while an opponent wins: void in clubs and trump.
    Give(s, kNorth, {"9H"});
    // PlayCard takes the card out of the hand and AddToTrick puts it on the table and records what
    // it shows. The winner at that moment matters, so the seats must play in turn.
    s.PlayCard(Card(s, "9H"));
    s.AddToTrick(Card(s, "9H"), kNorth);
    EXPECT_TRUE(s.seats[kNorth].IsVoid(CLUBS));
    EXPECT_TRUE(s.seats[kNorth].IsVoid(SPADES));
    EXPECT_FALSE(s.seats[kNorth].IsVoid(HEARTS));
    EXPECT_FALSE(s.seats[kNorth].IsVoid(DIAMONDS));
    // East discards while its partner West wins: void in clubs alone.
    Give(s, kEast, {"10H"});
    s.PlayCard(Card(s, "10H"));
    s.AddToTrick(Card(s, "10H"), kEast);
    EXPECT_TRUE(s.seats[kEast].IsVoid(CLUBS));
    EXPECT_FALSE(s.seats[kEast].IsVoid(SPADES));
    // A beginner who shows out is void in the led suit only.
    Give(s, kSouth, {"KH"});
    s.PlayCard(Card(s, "KH"));
    s.AddToTrick(Card(s, "KH"), kSouth);
    EXPECT_TRUE(s.seats[kSouth].IsVoid(CLUBS));
    EXPECT_FALSE(s.seats[kSouth].IsVoid(SPADES));
    // Trumping in marks the led suit only.
    EuchreState t = ClubsLed("AC");
    Give(t, kNorth, {"9S"});
    t.PlayCard(Card(t, "9S"));
    t.AddToTrick(Card(t, "9S"), kNorth);
    EXPECT_TRUE(t.seats[kNorth].IsVoid(CLUBS));
    EXPECT_FALSE(t.seats[kNorth].IsVoid(SPADES));
    EXPECT_EQ(t.trick.winner, kNorth);
}

// The spare nine of diamonds is not played, so it does no harm that all four hands are given it.
// It leaves each seat with a card after the trick.
TEST(EuchreRules, ATrickGoesToItsWinnerWhoLeadsNext) {
    EuchreState s;
    s.BeginHand();
    MakeTrump(s, HEARTS, kSouth);
    s.current = kWest;
    const char* cards[4] = {"9C", "AC", "KC", "QC"};
    for (const char* name : cards) {
        int seat = s.current;
        Give(s, seat, {name, "9D"});
        s.PlayCard(Card(s, name));
        s.AddToTrick(Card(s, name), seat);
        if (!s.trick.IsFull()) {
            // NextTrick serves both ends of a turn: with the trick unfinished it passes to the
            // next seat, and after CompleteTrick it clears the table and gives the lead to the
            // winner. It returns false here both times, since the hand goes on.
            EXPECT_FALSE(s.NextTrick());
        }
    }
    // CompleteTrick credits the trick and clears the led suit. The record of who first led clubs
    // outlives the trick, as the last check shows.
    EXPECT_EQ(s.CompleteTrick(), TRICK_NO_REMARK);
    EXPECT_EQ(s.seats[kNorth].tricks, 1);
    EXPECT_EQ(s.trick.ledSuit, -1);
    EXPECT_FALSE(s.NextTrick());
    EXPECT_EQ(s.current, kNorth);
    EXPECT_EQ(s.playedCount, 4);
    EXPECT_EQ(s.trick.count, 0);
    EXPECT_EQ(s.trick.suitLeader[CLUBS], kWest);
}

// A team's tricks are counted over both partners: South's 2 and North's new one make 3, and so do
// West's 1, East's 1 and West's new one. At two tricks each, the fifth is the makers' third as
// well, but it is reported as their last.
TEST(EuchreRules, TheThirdTrickOfATeamIsRemarked) {
    EuchreState s;
    s.BeginHand();
    MakeTrump(s, HEARTS, kSouth);
    s.seats[kSouth].tricks = 2;
    s.trick.tricksPlayed = 2;
    s.trick.winner = kNorth;
    EXPECT_EQ(s.CompleteTrick(), TRICK_MAKERS_THIRD);
    s.seats[kWest].tricks = 1;
    s.seats[kEast].tricks = 1;
    s.trick.winner = kWest;
    EXPECT_EQ(s.CompleteTrick(), TRICK_DEFENDERS_THIRD);
    EuchreState t;
    t.BeginHand();
    MakeTrump(t, HEARTS, kSouth);
    t.seats[kSouth].tricks = 2;
    t.seats[kWest].tricks = 2;
    t.trick.tricksPlayed = 4;
    t.trick.winner = kSouth;
    EXPECT_EQ(t.CompleteTrick(), TRICK_MAKERS_LAST);
}

// ---- sorting -------------------------------------------------------------------------------

TEST(EuchreRules, TheLeftBowerJoinsTheTrumpsWhenPlayStarts) {
    // Mode 1 sorts each suit upwards, mode 2 downwards, and mode 0 keeps the cards as they came.
    // The jack of clubs sorts as a club when dealt. Once spades are trump it moves in with them,
    // above the ace: last in mode 1, first of the spades in mode 2.
    struct Case {
        int mode;
        const char* dealt;
        const char* played;
    };
    const Case cases[] = {
        {1, "KH JC 10D 9S AS", "KH 10D 9S AS JC"},
        {2, "KH JC 10D AS 9S", "KH 10D JC AS 9S"},
        {0, "JC AS KH 9S 10D", "JC AS KH 9S 10D"},
    };
    for (const Case& c : cases) {
        EuchreState s;
        // The mode must be set before the cards are given, because AddToHand already places each
        // card by it.
        s.sortMode = c.mode;
        s.BeginHand();
        Give(s, kSouth, {"JC", "AS", "KH", "9S", "10D"});
        EXPECT_EQ(HandText(s, kSouth), c.dealt);
        MakeTrump(s, SPADES, kSouth);
        // StartPlay sorts again, since the bowers aren't known while the cards are being dealt.
        s.StartPlay();
        EXPECT_EQ(HandText(s, kSouth), c.played) << c.mode;
    }
}

TEST(EuchreRules, OnlyThePeoplesHandsAreSortedAgainAtThePlay) {
    // A computer seat keeps its order from the deal, with the jack of clubs still among the clubs
    // although spades are trump. Code that remembers an index into such a hand is not upset by
    // StartPlay.
    EuchreState s;
    s.BeginHand();
    s.seats[kWest].computer = 1;
    Give(s, kWest, {"JC", "AS", "KH", "9S", "10D"});
    MakeTrump(s, SPADES, kSouth);
    s.StartPlay();
    EXPECT_EQ(HandText(s, kWest), "KH JC 10D 9S AS");
}

// ---- a hand from the deal ------------------------------------------------------------------

// A new game dealt by the dealer given, the nine of hearts turned up.
EuchreState Dealt(int dealer) {
    // The deck isn't shuffled, so each test can name the positions it expects. The dealer is left
    // as the current seat, and a caller must call SetCurrentPlayer(-1) to reach the first bidder.
    EuchreState s;
    s.newGame = 1;
    s.BeginHand();
    s.newGame = 0;
    s.dealer = dealer;
    s.current = dealer;
    for (int seat = EuchreState::NextDealSeat(dealer); !s.dealComplete; seat = EuchreState::NextDealSeat(seat))
        s.DealTo(seat);
    s.TurnUpCard();
    return s;
}

// Cards leave the deck from its end: positions 23 down to 4 are the twenty dealt, 3 is turned up,
// and 0 to 2 stay as the kitty, so deckTop is 2. With West dealing, North gets the first card and
// West the last.
TEST(EuchreRules, TheDealGivesFiveCardsEachTheDealerLastAndTurnsUpTheFourthCard) {
    EuchreState s = Dealt(kWest);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(s.seats[seat].count, 5);
    EXPECT_EQ(s.dealComplete, 1);
    EXPECT_EQ(s.upCard, 3);
    EXPECT_EQ(s.deckTop, 2);
    // The seat after the dealer took the first card (position 23).
    EXPECT_TRUE(s.seats[kNorth].Holds(23));
    EXPECT_TRUE(s.seats[kWest].Holds(4));
}

// The draw counts when there has been no dealer yet: 2 gives seat 3. Afterwards it is ignored. A
// draw of 0 would give West, but East has just dealt and so South is next.
TEST(EuchreRules, TheDealerMovesOnClockwiseAndTheFirstIsTheSeatAfterTheDraw) {
    EuchreState s;
    s.ChooseDealer(kNorth);
    EXPECT_EQ(s.dealer, kEast);
    EXPECT_EQ(s.current, kEast);
    s.ChooseDealer(0);
    EXPECT_EQ(s.dealer, kSouth);
}

// Eight passes are needed, four a round. The fourth opens round 2, checked at i == 3, and the
// eighth throws the hand in.
TEST(EuchreRules, EverybodyPassingTwiceThrowsTheHandIn) {
    EuchreState s = Dealt(kEast);
    s.SetCurrentPlayer(-1);
    EXPECT_EQ(s.current, kSouth);
    int outcomes = 0;
    BidOutcome last = BID_NEXT_BIDDER;
    for (int i = 0; i < 8; ++i) {
        s.bid = kPass;
        last = s.ProcessBid();
        ++outcomes;
        // The loop stops before moving the turn on, since after a thrown-in hand there is no next
        // bidder.
        if (last != BID_NEXT_BIDDER)
            break;
        if (i == 3) {
            EXPECT_EQ(s.round, 2);
        }
        s.SetCurrentPlayer(-1);
    }
    EXPECT_EQ(outcomes, 8);
    EXPECT_EQ(last, BID_THROWN_IN);
    EXPECT_EQ(s.round, 3);
    EXPECT_EQ(s.upCard, kNoCard);
    EXPECT_EQ(s.maker, kNoSeat);
    // No score, and the next seat deals.
    s.BeginHand();
    // The earlier dealer survives BeginHand. With East as the last dealer the deal goes to South,
    // and the points stay at 0 because nobody made trump.
    s.ChooseDealer(0);
    EXPECT_EQ(s.dealer, kSouth);
    for (const EuchreSeat& seat : s.seats)
        EXPECT_EQ(seat.points, 0);
}

// North orders the card up, so North is the maker, but the turn goes to West, who deals and has to
// discard. The bowers are already known at that point, so the discard can take them into account.
TEST(EuchreRules, OrderingUpMakesTheDealerPickUpAndDiscard) {
    EuchreState s = Dealt(kWest);
    uint8_t up = s.upCard;
    int upSuit = CardSuit(s.Code(up));
    s.SetCurrentPlayer(-1);
    s.bid = kTakeItUp;
    s.alone = 0;
    EXPECT_EQ(s.ProcessBid(), BID_PICK_UP);
    EXPECT_EQ(s.maker, kNorth);
    EXPECT_EQ(s.Trump(), upSuit);
    EXPECT_EQ(s.current, kWest);
    EXPECT_EQ(s.trick.size, 4);
    EXPECT_EQ(s.Code(s.rightBower), CardCode(11, upSuit));
    EXPECT_EQ(s.Code(s.leftBower), CardCode(11, SameColourSuit(upSuit)));
    s.PickUpCard();
    EXPECT_EQ(s.seats[kWest].count, 6);
    uint8_t away = s.seats[kWest].hand[0];
    // Discard also passes the turn on, so the leader is set without another call. The laid-away
    // card is remembered in dealerDiscard.
    EXPECT_TRUE(s.Discard(away));
    EXPECT_EQ(s.seats[kWest].count, 5);
    EXPECT_EQ(s.dealerDiscard, away);
    EXPECT_EQ(s.seats[kWest].hasDiscarded, 1);
    // The seat after the dealer leads.
    EXPECT_EQ(s.current, kNorth);
}

TEST(EuchreRules, NamingASuitInTheSecondRoundLetsTheSeatAfterTheDealerLead) {
    EuchreState s = Dealt(kSouth);
    s.SetCurrentPlayer(-1);
    // After four passes and four moves the turn is back at West, the first bidder, now in round 2.
    for (int i = 0; i < 4; ++i) {
        s.bid = kPass;
        s.ProcessBid();
        s.SetCurrentPlayer(-1);
    }
    ASSERT_EQ(s.round, 2);
    EXPECT_EQ(s.current, kWest);
    // West is passed over without a bid to let North name the suit. That keeps maker and leader
    // apart: North makes the trump, yet West leads as the seat after the dealer.
    s.SetCurrentPlayer(-1);
    s.bid = CLUBS;
    EXPECT_EQ(s.ProcessBid(), BID_PLAY);
    EXPECT_EQ(s.maker, kNorth);
    EXPECT_EQ(s.Trump(), CLUBS);
    EXPECT_EQ(s.current, kWest);
}

// South goes alone, so its partner North drops out, and North is also the dealer. SetUpLoneHand
// returns false because nobody picks up: North keeps five cards and the turned card isn't taken.
TEST(EuchreRules, TheDealersPartnerAloneLeavesTheUpCardAndTheDealerSitsOut) {
    EuchreState s = Dealt(kNorth);
    uint8_t up = s.upCard;
    s.SetCurrentPlayer(-1);
    ASSERT_EQ(s.current, kEast);
    s.bid = kPass;
    s.ProcessBid();
    s.SetCurrentPlayer(-1);
    ASSERT_EQ(s.current, kSouth);
    s.bid = kTakeItUp;
    s.alone = 1;
    // After ProcessBid the current seat is the one sitting out, not the leader. SetUpLoneHand has
    // to run before play to move it to West.
    EXPECT_EQ(s.ProcessBid(), BID_ALONE);
    EXPECT_EQ(s.trick.size, 3);
    EXPECT_EQ(s.current, kNorth);   // the partner who sits out
    EXPECT_EQ(s.SittingOut(), kNorth);
    EXPECT_FALSE(s.SetUpLoneHand());
    EXPECT_EQ(s.current, kWest);    // the seat after the maker leads
    EXPECT_FALSE(s.seats[kNorth].Holds(up));
    EXPECT_EQ(s.seats[kNorth].count, 5);
    // Play passes the dealer by.
    s.SetCurrentPlayer(-1);
    EXPECT_EQ(s.current, kEast);
    s.SetCurrentPlayer(-1);
    EXPECT_EQ(s.current, kSouth);
    s.SetCurrentPlayer(-1);
    EXPECT_EQ(s.current, kWest);
}

// East goes alone and West sits out, so the dealer North still plays and must take the card and
// discard. Play then starts with the seat after the maker, (3 + 1) % 4 = South, and goes on to
// North and East.
TEST(EuchreRules, AnOpponentAloneLetsTheDealerPickUpAndTricksHoldThreeCards) {
    EuchreState s = Dealt(kNorth);
    s.SetCurrentPlayer(-1);
    ASSERT_EQ(s.current, kEast);
    s.bid = kTakeItUp;
    s.alone = 1;
    EXPECT_EQ(s.ProcessBid(), BID_ALONE);
    EXPECT_EQ(s.SittingOut(), kWest);
    EXPECT_TRUE(s.SetUpLoneHand());
    EXPECT_EQ(s.current, kNorth);
    s.PickUpCard();
    // Index 5 is the last of the six cards held after the pick-up; before it the hand ends at
    // index 4.
    EXPECT_TRUE(s.Discard(s.seats[kNorth].hand[5]));
    EXPECT_EQ(s.current, kSouth);   // the seat after the maker
    // Three cards fill a trick; West never plays.
    for (int i = 0; i < 3; ++i) {
        int seat = s.current;
        EXPECT_NE(seat, kWest);
        uint8_t card = kNoCard;
        // The first card that CheckPlay accepts is taken, so the later seats follow suit if they
        // can.
        for (int k = 0; k < s.seats[seat].count && card == kNoCard; ++k)
            if (s.CheckPlay(seat, s.seats[seat].hand[k]) == PLAY_OK)
                card = s.seats[seat].hand[k];
        ASSERT_TRUE(s.PlayCard(card));
        s.AddToTrick(card, seat);
        if (!s.trick.IsFull())
            s.NextTrick();
    }
    EXPECT_TRUE(s.trick.IsFull());
    EXPECT_EQ(s.trick.count, 3);
}

// The same state is read three times, so each reading must replace what the one before it set. A
// network game fixes the target and the stick rule but leaves the sort order to the player, which
// is why mode 2 is kept.
TEST(EuchreRules, RulesFromTheBlockAndTheForcedNetworkRules) {
    EuchreState s;
    const uint8_t block[3] = {2, 0, 1};
    s.ReadRules(block, false);
    EXPECT_EQ(s.target, 10);
    EXPECT_EQ(s.sortMode, 0);
    EXPECT_EQ(s.stickTheDealer, 1);
    const uint8_t other[3] = {1, 2, 0};
    s.ReadRules(other, true);
    EXPECT_EQ(s.target, 5);
    EXPECT_EQ(s.sortMode, 2);
    EXPECT_EQ(s.stickTheDealer, 1);
    const uint8_t bad[3] = {9, 7, 0};
    s.ReadRules(bad, false);
    EXPECT_EQ(s.target, 5);
    EXPECT_EQ(s.sortMode, 1);
}

// Equal seeds must give equal decks, as the order may depend on nothing but the generator. Finding
// all 24 different codes again in a deck of 24 also proves that none was lost or doubled.
TEST(EuchreRules, TheShuffleKeepsTheDeckAndFollowsItsGenerator) {
    EuchreState a, b;
    Random r1, r2;
    r1.Seed(5);
    r2.Seed(5);
    a.Shuffle(r1);
    b.Shuffle(r2);
    EXPECT_EQ(0, std::memcmp(a.deck, b.deck, kDeckSize));
    EuchreState fresh;
    EXPECT_NE(0, std::memcmp(a.deck, fresh.deck, kDeckSize));
    bool seen[256] = {};
    for (uint8_t code : a.deck)
        seen[code] = true;
    for (uint8_t code : fresh.deck)
        EXPECT_TRUE(seen[code]);
}

}  // namespace
