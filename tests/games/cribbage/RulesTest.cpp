// The rules of the hand on the state: the dealer, the deal, laying away, the
// cut, pegging with Go, the show, the end of a game and the pegs.
#include "CribbageTestSupport.h"
#include "games/cribbage/CribbageBoard.h"

using namespace crib_test;

TEST(CribbageRules, FirstDealerByTheOption) {
    // "You": seat 0 deals the first hand of odd games, seat 1 of even ones;
    // "Opponent" the reverse.
    for (int game = 1; game <= 4; ++game)
        for (int rule = 0; rule <= 1; ++rule) {
            CribState s;
            s.options.firstDealer = rule;
            s.gameNumber = game;
            s.NewHand();
            s.ChooseDealer(0);
            int expected = (game % 2 == 1) == (rule == 0) ? 0 : 1;
            EXPECT_EQ(s.Dealer(), expected) << "game " << game << " rule " << rule;
            EXPECT_EQ(s.current, expected);
            // The next hand the other seat deals.
            s.NewHand();
            s.ChooseDealer(0);
            EXPECT_EQ(s.Dealer(), 1 - expected);
        }
    CribState r;
    r.options.firstDealer = 2;
    r.NewHand();
    r.ChooseDealer(1);
    EXPECT_EQ(r.Dealer(), 1);
}

TEST(CribbageRules, TheDealAlternatesFromTheNonDealer) {
    CribState s;
    s.NewHand();
    s.ChooseDealer(0);
    ASSERT_EQ(s.Dealer(), 0);
    uint8_t codes[kDeckSize];
    BuiltDeck(codes);
    s.ApplyDeal(codes);
    std::vector<int> receivers;
    for (int seat; (seat = s.DealNext()) >= 0;)
        receivers.push_back(seat);
    EXPECT_EQ(receivers, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_TRUE(s.dealComplete);
    EXPECT_EQ(s.deckTop, 39);
    // Each hand is in ascending rank order.
    for (int seat = 0; seat < 2; ++seat) {
        ASSERT_EQ(s.seats[seat].count, 6);
        for (int i = 1; i < 6; ++i)
            EXPECT_LE(CardRank(s.HandCode(seat, i - 1)), CardRank(s.HandCode(seat, i)));
    }
    // Seat 1 got the first card from the top (the ace of spades).
    EXPECT_TRUE(s.seats[1].Holds(51));
}

TEST(CribbageRules, LayingAwayTakesTheHigherIndexFirst) {
    CribState s = Dealt();
    uint8_t second = s.HandCode(1, 1), fifth = s.HandCode(1, 4);
    int moved[2];
    EXPECT_FALSE(s.ApplyDiscard(1, 2, 2, moved));
    EXPECT_FALSE(s.ApplyDiscard(1, 0, 6, moved));
    EXPECT_FALSE(s.ApplyDiscard(2, 0, 1, moved));
    ASSERT_TRUE(s.ApplyDiscard(1, 1, 4, moved));
    EXPECT_EQ(s.CodeAt(moved[0]), fifth);
    EXPECT_EQ(s.CodeAt(moved[1]), second);
    EXPECT_EQ(s.seats[1].discard[0], 4);
    EXPECT_EQ(s.seats[1].discard[1], 1);
    EXPECT_EQ(s.seats[1].count, 4);
    EXPECT_EQ(s.cribCount, 2);
    EXPECT_TRUE(s.seats[1].cribDone);
    // A seat lays away once.
    EXPECT_FALSE(s.ApplyDiscard(1, 0, 1, moved));
    EXPECT_LE(CardRank(s.CodeAt(s.crib[0])), CardRank(s.CodeAt(s.crib[1])));
}

TEST(CribbageRules, HisHeelsGivesTheDealerTwo) {
    CribState s = Pegging({"2S", "3S", "4S", "5S"}, {"6S", "7S", "8S", "9S"}, "JH");
    s.deckTop = 39;
    s.starter = -1;
    s.current = 1;
    EXPECT_TRUE(s.CutStarter());
    EXPECT_EQ(s.current, 0);
    EXPECT_EQ(s.seats[1].score, 2);
    EXPECT_EQ(s.seats[0].score, 0);
    EXPECT_EQ(s.starter, 39);

    CribState t = Pegging({"2S", "3S", "4S", "5S"}, {"6S", "7S", "8S", "9S"}, "QH");
    t.deckTop = 39;
    EXPECT_FALSE(t.CutStarter());
    EXPECT_EQ(t.seats[1].score, 0);
}

TEST(CribbageRules, GoGivesTheLastCardOfTheSeriesOnePoint) {
    // Seat 0 plays K, seat 1 Q (20), seat 0 10 (30); seat 1 cannot play its
    // 9 and says Go; seat 0 cannot play either and says Go: seat 0 played
    // the last card and gets 1, and seat 1 leads the new count.
    CribState s = Pegging({"KS", "10S", "AS", "2C"}, {"QS", "9S", "9C", "8C"}, "5D");
    ASSERT_TRUE(s.PlayCard(IndexOf(s, 0, "KS")));
    s.ScorePlay();
    s.NextPegTurn();
    EXPECT_EQ(s.current, 1);
    ASSERT_TRUE(s.PlayCard(IndexOf(s, 1, "QS")));
    s.ScorePlay();
    s.NextPegTurn();
    ASSERT_TRUE(s.PlayCard(IndexOf(s, 0, "10S")));
    s.ScorePlay();
    s.NextPegTurn();
    ASSERT_EQ(s.current, 1);
    EXPECT_FALSE(s.CanPlay(1));
    GoOutcome first = s.ApplyGo();
    EXPECT_EQ(first.scorer, -1);
    EXPECT_EQ(s.current, 0);
    EXPECT_EQ(s.seats[0].opponentFloor, 2);
    // Seat 0 still holds an ace: it plays it (31) for 2, no go point.
    EXPECT_TRUE(s.CanPlay(0));
    ASSERT_TRUE(s.PlayCard(IndexOf(s, 0, "AS")));
    PegScore p = s.ScorePlay();
    EXPECT_EQ(p.points, 2);
    EXPECT_EQ(s.pile.count, 31);
    GoOutcome after31 = s.NextPegTurn();
    EXPECT_EQ(after31.scorer, -1);
    // The seat after the 31 leads a new count.
    EXPECT_EQ(s.current, 1);
    EXPECT_EQ(s.pile.count, 0);
    EXPECT_EQ(s.seats[1].goFlag, 0);
}

TEST(CribbageRules, BothStuckGivesTheGoPoint) {
    CribState s = Pegging({"KS", "QS", "2C", "3C"}, {"JS", "9S", "9C", "8C"}, "5D");
    for (const char* card : {"KS", "JS"}) {
        ASSERT_TRUE(s.PlayCard(IndexOf(s, s.current, card)));
        s.ScorePlay();
        s.NextPegTurn();
    }
    ASSERT_TRUE(s.PlayCard(IndexOf(s, 0, "2C")));
    s.ScorePlay();
    s.NextPegTurn();
    ASSERT_EQ(s.current, 1);   // count 22
    ASSERT_TRUE(s.PlayCard(IndexOf(s, 1, "8C")));
    s.ScorePlay();
    s.NextPegTurn();           // count 30
    ASSERT_EQ(s.current, 0);
    EXPECT_EQ(s.ApplyGo().scorer, -1);
    ASSERT_EQ(s.current, 1);
    GoOutcome go = s.ApplyGo();
    EXPECT_EQ(go.scorer, 1);
    EXPECT_TRUE(go.endsTurn);
    EXPECT_EQ(s.seats[1].score, 1);
    EXPECT_EQ(s.pile.count, 0);
    // The peg move ends the turn: seat 0 leads the next series.
    s.SwitchTurn();
    EXPECT_EQ(s.current, 0);
    EXPECT_EQ(s.seats[0].goFlag, 0);
}

TEST(CribbageRules, TheEighthCardEndsThePegging) {
    CribState s = Pegging({"AS", "2S", "3S", "4S"}, {"AC", "2C", "3C", "4C"}, "KD");
    const char* order[] = {"AS", "AC", "2S", "2C", "3S", "3C", "4S", "4C"};
    int total[2] = {};
    for (const char* card : order) {
        int seat = s.current;
        ASSERT_TRUE(s.PlayCard(IndexOf(s, seat, card))) << card;
        total[seat] += s.ScorePlay().points;
        if (!s.AllPlayed())
            s.NextPegTurn();
    }
    EXPECT_TRUE(s.AllPlayed());
    // Seat 1's last four (count 20) scores the pair and the last card.
    EXPECT_EQ(s.seats[1].lastCard, 1);
    EXPECT_EQ(s.seats[1].points, 3);
    EXPECT_EQ(total[0], 0);
    EXPECT_EQ(total[1], 2 + 2 + 2 + 3);
}

TEST(CribbageRules, APlayPastThirtyOneIsRefused) {
    CribState s = Pegging({"KS", "QS", "JS", "AC"}, {"KC", "QC", "JC", "2C"}, "5D");
    for (const char* card : {"KS", "KC", "QS"}) {
        ASSERT_TRUE(s.PlayCard(IndexOf(s, s.current, card)));
        s.ScorePlay();
        s.NextPegTurn();
    }
    EXPECT_FALSE(s.CanPlayCard(s.seats[1].hand[IndexOf(s, 1, "QC")]));
    EXPECT_FALSE(s.PlayCard(IndexOf(s, 1, "QC")));
    EXPECT_EQ(s.pile.count, 30);
    // A played card can't be played again.
    s.SwitchTurn();
    EXPECT_FALSE(s.PlayCard(IndexOf(s, 0, "KS")));
}

TEST(CribbageRules, TheShowCountsHandsAndCrib) {
    CribState s = Pegging({"5S", "5C", "10D", "JH"}, {"2S", "4C", "6D", "8H"}, "5H", {"3H", "4H", "6H", "KH"});
    EXPECT_EQ(s.CountHandOf(0).Total(), 21);
    EXPECT_EQ(s.seats[0].points, 21);
    EXPECT_EQ(s.CountHandOf(1).Total(), 4 + 3);
    // The crib (seat 1 deals): 3, 4, 6, K of hearts and the five of hearts.
    HandBreakdown crib = s.CountCrib();
    EXPECT_EQ(crib.flush, 5);
    EXPECT_EQ(s.seats[1].points, crib.Total());
}

TEST(CribbageRules, ScoresStopAtTheGameHole) {
    CribState s;
    s.AddScore(0, 119);
    s.AddScore(0, 5);
    EXPECT_EQ(s.seats[0].score, 121);
    EXPECT_TRUE(s.seats[0].HasWon());
    EXPECT_EQ(s.Winner(), 0);
}

TEST(CribbageRules, TheEndOfAGameAndTheMatch) {
    struct Case {
        int loser, level;
    };
    for (Case c : {Case{90, 1}, Case{60, 2}, Case{91, 0}}) {
        CribState s;
        s.options.sevenGameMatch = 1;
        s.seats[1].score = 121;
        s.seats[0].score = c.loser;
        EXPECT_EQ(s.EndGame(1), c.level);
        EXPECT_EQ(s.seats[1].gameWins, 1 + c.level);
        EXPECT_EQ(s.seats[1].pegHole[PEG_GAME], 1 + c.level);
        EXPECT_FALSE(s.matchOver);
    }
    // Seven game points end the match; the count stops at 7 and the next
    // game clears both.
    CribState m;
    m.options.sevenGameMatch = 1;
    m.seats[0].gameWins = 5;
    m.seats[1].gameWins = 3;
    m.seats[0].score = 121;
    m.seats[1].score = 50;
    EXPECT_EQ(m.EndGame(0), 2);
    EXPECT_EQ(m.seats[0].gameWins, 7);
    EXPECT_TRUE(m.matchOver);
    m.StartNextGame(true);
    EXPECT_EQ(m.seats[0].gameWins, 0);
    EXPECT_EQ(m.seats[1].gameWins, 0);
    EXPECT_EQ(m.gameNumber, 2);
    EXPECT_EQ(m.handsDealt, 0);
    // Without match play the wins start from 0 in every game.
    CribState single;
    single.seats[0].gameWins = 3;
    single.NewHand();
    EXPECT_EQ(single.seats[0].gameWins, 0);
    CribState match;
    match.options.sevenGameMatch = 1;
    match.seats[0].gameWins = 3;
    match.NewHand();
    EXPECT_EQ(match.seats[0].gameWins, 3);
    EXPECT_EQ(match.seats[0].pegHole[PEG_GAME], 3);
}

TEST(CribbageRules, PegsLeapfrog) {
    CribState s;
    s.NewHand();
    SeatState& seat = s.seats[0];
    EXPECT_EQ(seat.pegHole[0], 0);
    EXPECT_EQ(seat.pegHole[1], 0);
    s.AddScore(0, 5);
    s.MovePeg(0);
    EXPECT_EQ(seat.pegHole[0], 5);
    EXPECT_EQ(seat.frontPeg, 1);
    s.AddScore(0, 3);
    s.MovePeg(0);
    EXPECT_EQ(seat.pegHole[1], 8);
    EXPECT_EQ(seat.pegHole[0], 5);
    EXPECT_EQ(seat.frontPeg, 0);
    // On the inner track the peg that reaches 37 over one at 36 lies under it.
    seat.track = 0;
    seat.pegHole[1] = 36;
    seat.score = 37;
    s.MovePeg(0);
    EXPECT_EQ(seat.pegPriority[0], 5);
    EXPECT_EQ(seat.pegPriority[1], 6);
}

TEST(CribbageBoard, HolesOfTheTracks) {
    EXPECT_EQ(BoardHole(1, 1).x, 495);
    EXPECT_EQ(BoardHole(1, 1).y, 323);
    EXPECT_EQ(BoardHole(0, 36).y, 43);
    EXPECT_EQ(BoardHole(1, 40).x, 532);
    EXPECT_EQ(BoardHole(1, 40).y, 1);
    EXPECT_EQ(BoardHole(0, 44).x, 569);
    EXPECT_EQ(BoardHole(1, 81).y, 333);
    EXPECT_EQ(BoardHole(0, 83).x, 558);
    EXPECT_EQ(BoardHole(0, 83).y, 346);
    EXPECT_EQ(BoardHole(1, 85).x, 534);
    EXPECT_EQ(BoardHole(1, 112).y, 115);
    EXPECT_EQ(BoardHole(0, 120).y, 53);
    EXPECT_EQ(BoardHole(0, 121).x, 539);
    EXPECT_EQ(BoardHole(1, 121).y, 33);
    EXPECT_EQ(HoleTableEntry(0).x, 495);
    EXPECT_EQ(HoleTableEntry(121).x, 507);
    EXPECT_EQ(HoleTableEntry(241).y, 33);
    EXPECT_EQ(PegStartHole(0, 2).y, 356);
    EXPECT_EQ(PegStartHole(1, 0).x, 495);
    EXPECT_EQ(GameCountHole(0, 7).x, 579);
    EXPECT_EQ(GameCountHole(1, 1).y, 381);
}

// Bytes 0 to 5 of the player's block: a byte out of range reads as its
// default (first dealer "You", rank order "Ascending", peg colour 0, the
// outer track); the other bytes keep their values.
TEST(CribbageRules, OptionsOutOfRangeReadAsTheirDefaults) {
    struct Case {
        int at;
        uint8_t stored;
        CribOptions expected;
    } cases[] = {
        {1, 3, {1, 0, 2, 1, 0, 1}},   {1, 255, {1, 0, 2, 1, 0, 1}}, {2, 3, {1, 2, 1, 1, 0, 1}},
        {2, 200, {1, 2, 1, 1, 0, 1}}, {3, 2, {1, 2, 2, 0, 0, 1}},   {3, 7, {1, 2, 2, 0, 0, 1}},
        {4, 2, {1, 2, 2, 1, 1, 1}},   {4, 255, {1, 2, 2, 1, 1, 1}}, {0, 0, {0, 2, 2, 1, 0, 1}},
        {5, 0, {1, 2, 2, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Muggins, "Random", "Descending", peg colour 1, the inner track,
        // the seven game match.
        uint8_t block[36] = {1, 2, 2, 1, 0, 1};
        block[c.at] = c.stored;
        CribOptions o = OptionsOfBlock(block);
        EXPECT_EQ(o, c.expected) << "byte " << c.at << " holding " << int(c.stored);
    }
}
