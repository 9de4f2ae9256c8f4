// The rules of Crazy Eights on card codes: codes and options, sorted hands,
// the deal and the order of play, legal cards, the very crazy cards, the
// announcements they queue, passing and scoring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrazyTestSupport.h"
#include "games/crazy/CrazyCodes.h"
#include "games/crazy/CrazyRules.h"
#include "shell/UserRecord.h"

using namespace crazy;
using namespace crazytest;

namespace {

CrazyOptions VeryCrazy(int players = 4) {
    CrazyOptions o;
    o.variant = 1;
    o.players = static_cast<int16_t>(players);
    return o;
}

// Hands set outright (the deal's cards left where they were).
void SetHand(CrazyRules& r, int seat, const std::vector<std::string>& names) {
    r.Seat(seat).hand.Clear();
    for (const std::string& n : names)
        r.Seat(seat).hand.AddSorted(Card(n));
}

std::vector<CrazyEvent> AllEvents(const CrazyRules& r) {
    std::vector<CrazyEvent> out;
    for (int i = 0; i < r.EventCount(); ++i)
        out.push_back(r.EventAt(i));
    return out;
}

// The events queued, without the remark on the hand's first play.
std::vector<CrazyEvent> Events(const CrazyRules& r) {
    std::vector<CrazyEvent> out;
    for (const CrazyEvent& e : AllEvents(r))
        if (!(e.kind == EVENT_SPEECH && e.b == SAY_FIRST_PLAY))
            out.push_back(e);
    return out;
}

// The turn of the seat given, as the room script begins it: the seat
// before it ends its turn.
int TurnOf(CrazyRules& r, int seat) {
    int before = seat;
    // Walk backward: the seat whose next player is seat.
    for (int s = 0; s < kSeats; ++s)
        if (r.Seat(s).active && r.NextPlayer(s) == seat)
            before = s;
    r.SetCurrent(before);
    r.BeginTurn();
    return r.TurnStep();
}

}  // namespace

TEST(CrazyCodes, PointsNamesAndPositions) {
    struct Card_ {
        const char* name;
        int points;
    } cards[] = {{"8S", 50}, {"8H", 50}, {"KH", 10}, {"QS", 10}, {"JD", 10}, {"AS", 1},
                 {"3C", 3},  {"10D", 10}, {"2H", 2}};
    for (const Card_& c : cards) {
        EXPECT_EQ(CardPoints(Card(c.name)), c.points) << c.name;
        char name[4];
        CardName(Card(c.name), name);
        EXPECT_STREQ(name, c.name);
    }
    EXPECT_EQ(CardPoints(kNoCard), 0);
    EXPECT_FALSE(IsCard(kNoCard));
    EXPECT_FALSE(IsCard(CardCode(14, 0)));
    EXPECT_FALSE(IsCard(CardCode(5, 4)));
    // Clockwise north, east, south, west; reversed north, west, south, east.
    const int clockwise[4][2] = {{NORTH, EAST}, {EAST, SOUTH}, {SOUTH, WEST}, {WEST, NORTH}};
    for (const auto& c : clockwise) {
        EXPECT_EQ(PositionAfter(c[0], 0), c[1]);
        EXPECT_EQ(PositionAfter(c[1], 1), c[0]);
    }
    EXPECT_EQ(NamedSuitSituation(SPADES), 185);
    EXPECT_EQ(NamedSuitSituation(CLUBS), 187);
    EXPECT_EQ(NamedSuitSituation(DIAMONDS), 192);
    EXPECT_EQ(NamedSuitSituation(HEARTS), 190);
}

TEST(CrazyCodes, OptionsBlockLayout) {
    uint8_t block[CrazyOptions::kBytes] = {};
    CrazyOptions o;
    o.variant = 1;
    o.drawMode = 1;
    o.players = 3;
    o.winningScore = 200;
    o.gamesPlayed = 7;
    o.wins = 300;
    o.Write(block);
    const uint8_t expected[20] = {1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 200, 0, 7, 0, 0, 0, 44, 1, 0, 0};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(block[i], expected[i]) << i;
    CrazyOptions back = CrazyOptions::Read(block);
    EXPECT_EQ(back.players, 3);
    EXPECT_EQ(back.winningScore, 200);
    EXPECT_EQ(back.wins, 300);
    // The defaults: normal, manual, four players, game to 400.
    CrazyOptions d;
    EXPECT_EQ(d.variant, 0);
    EXPECT_EQ(d.drawMode, 0);
    EXPECT_EQ(d.players, 4);
    EXPECT_EQ(d.winningScore, 400);
}


// A field out of range reads as its default (four players, game to 400);
// the other fields keep their values.
TEST(CrazyCodes, OptionsOutOfRangeReadAsTheirDefaults) {
    struct Case {
        int at;
        int16_t stored;
        int players, winningScore;
    } cases[] = {
        {10, -1, 3, 400},  {10, 0, 3, 400},   {10, 1, 3, 400},   {10, 250, 3, 400},
        {10, 500, 3, 400}, {10, 100, 3, 100}, {10, 300, 3, 300}, {8, 1, 4, 200},
        {8, 5, 4, 200},    {8, -2, 4, 200},   {8, 2, 2, 200},
    };
    for (const Case& c : cases) {
        uint8_t block[CrazyOptions::kBytes] = {};
        rec::SetI32(block, 1);
        rec::SetI32(block + 4, 1);
        rec::SetI16(block + 8, 3);
        rec::SetI16(block + 10, 200);
        rec::SetI32(block + 12, 7);
        rec::SetI32(block + 16, 5);
        rec::SetI16(block + c.at, c.stored);
        CrazyOptions o = CrazyOptions::Read(block);
        EXPECT_EQ(o.players, c.players) << c.at << " " << c.stored;
        EXPECT_EQ(o.winningScore, c.winningScore) << c.at << " " << c.stored;
        EXPECT_EQ(o.variant, 1);
        EXPECT_EQ(o.drawMode, 1);
        EXPECT_EQ(o.gamesPlayed, 7);
        EXPECT_EQ(o.wins, 5);
    }
}
TEST(CrazyHand, EachSuitStaysTogetherInAscendingRankAndANewSuitStartsAtTheFront) {
    HandCodes h;
    for (const char* n : {"5S", "KS", "3C", "AS", "9C", "2H", "JS", "AC", "8S"})
        h.AddSorted(Card(n));
    EXPECT_EQ(Names(h), (std::vector<std::string>{"2H", "AC", "3C", "9C", "AS", "5S", "8S", "JS", "KS"}));
    EXPECT_EQ(h.FindRank(8), Card("8S"));
    EXPECT_EQ(h.FindSuit(CLUBS), Card("AC"));
    EXPECT_EQ(h.FindRankSuit(11, SPADES), Card("JS"));
    EXPECT_EQ(h.FindRankSuit(11, CLUBS), kNoCard);
    EXPECT_EQ(h.CountSuit(SPADES), 5);
    EXPECT_EQ(h.CountRank(1), 2);
    EXPECT_TRUE(h.Remove(Card("9C")));
    EXPECT_FALSE(h.Remove(Card("9C")));
    EXPECT_EQ(h.count, 8);
}

TEST(CrazyDeal, TwoPlayersGetSevenCardsThreeOrFourGetFive) {
    struct Case {
        int players, cards;
        bool east, west;
    } cases[] = {{2, 7, false, false}, {3, 5, true, false}, {4, 5, true, true}};
    for (const Case& c : cases) {
        CrazyRules r(11);
        CrazyOptions o;
        o.players = static_cast<int16_t>(c.players);
        r.NewGame();
        r.PrepareTable(o, c.players);
        r.StartHand();
        // The first hand of a game is dealt by south.
        EXPECT_EQ(r.Dealer(), SOUTH);
        int receiver = r.NextPlayer(r.Dealer());
        while (!r.DealDone()) {
            ASSERT_NE(r.DealCardTo(receiver), kNoCard);
            receiver = r.NextPlayer(receiver);
        }
        EXPECT_EQ(r.Seat(NORTH).hand.count, c.cards);
        EXPECT_EQ(r.Seat(SOUTH).hand.count, c.cards);
        EXPECT_EQ(r.Seat(EAST).hand.count, c.east ? c.cards : 0);
        EXPECT_EQ(r.Seat(WEST).hand.count, c.west ? c.cards : 0);
        EXPECT_EQ(r.Seat(EAST).active, c.east ? 1 : 0);
        EXPECT_EQ(r.Seat(WEST).active, c.west ? 1 : 0);
        EXPECT_EQ(r.StockCount(), 52 - c.players * c.cards);
        // The next hand is dealt by the next seat in play after south.
        r.PrepareTable(o, c.players);
        r.StartHand();
        EXPECT_EQ(r.Dealer(), c.west ? WEST : NORTH);
        EXPECT_EQ(r.Seat(NORTH).hand.count, 0);
    }
}

TEST(CrazyTurns, OrderOfPlayForEachNumberOfPlayers) {
    struct Case {
        int players, direction;
        std::vector<int> order;
    } cases[] = {
        {4, 0, {NORTH, EAST, SOUTH, WEST, NORTH}},
        {4, 1, {NORTH, WEST, SOUTH, EAST, NORTH}},
        // West empty: north, east, south; reversed north, south, east.
        {3, 0, {NORTH, EAST, SOUTH, NORTH}},
        {3, 1, {NORTH, SOUTH, EAST, NORTH}},
        {2, 0, {NORTH, SOUTH, NORTH}},
        {2, 1, {NORTH, SOUTH, NORTH}},
    };
    for (const Case& c : cases) {
        CrazyRules r(1);
        Deal d;
        d.players = c.players;
        d.options = VeryCrazy(c.players);
        // A king reverses the play; the direction counts from then on.
        d.hands[NORTH] = {"KC", "3D", "4D", "5D", "6D"};
        d.starter = "9C";
        DealStacked(r, d);
        if (c.direction) {
            r.SetCurrent(NORTH);
            r.PlayCard(Card("KC"));
            r.CardLanded();
            EXPECT_EQ(r.Direction(), 1);
        }
        for (size_t i = 0; i + 1 < c.order.size(); ++i)
            EXPECT_EQ(r.NextPlayer(c.order[i]), c.order[i + 1]) << c.players << " players, from " << c.order[i];
    }
}

TEST(CrazyTurns, AnEightIsAlwaysPlayableAndTheNamedSuitRules) {
    CrazyRules r(2);
    Deal d;
    d.hands[NORTH] = {"8D", "8H", "3S", "KC", "4S"};
    d.starter = "9C";
    DealStacked(r, d);
    r.SetCurrent(NORTH);
    EXPECT_TRUE(r.IsPlayable(NORTH, Card("8D")));
    EXPECT_TRUE(r.IsPlayable(NORTH, Card("KC")));
    EXPECT_FALSE(r.IsPlayable(NORTH, Card("3S")));
    // A computer names hearts with its eight.
    r.SetCurrentSuit(HEARTS);
    r.PlayCard(Card("8D"));
    EXPECT_EQ(r.CardLanded(), STATE_QUEUE);
    EXPECT_EQ(r.CurrentSuit(), HEARTS);
    // On an eight: another eight by rank, the named suit, nothing else.
    EXPECT_TRUE(r.IsPlayable(NORTH, Card("8H")));
    EXPECT_FALSE(r.IsPlayable(NORTH, Card("KC")));
    EXPECT_FALSE(r.IsPlayable(NORTH, Card("3S")));
    EXPECT_TRUE(r.IsPlayable(NORTH, Card("2H")));
    // A person's eight goes to the suit dialog.
    r.Seat(NORTH).human = 1;
    r.PlayCard(Card("8H"));
    EXPECT_EQ(r.CardLanded(), STATE_SUIT_DIALOG);
    r.AnnounceHumanSuit(SPADES);
    EXPECT_EQ(r.CurrentSuit(), SPADES);
    EXPECT_TRUE(r.IsPlayable(NORTH, Card("3S")));
}

TEST(CrazyTurns, AStarterEightHasNoEffect) {
    for (const char* starter : {"8H", "2C", "JD", "QS", "KH"}) {
        CrazyRules r(3);
        Deal d;
        d.options = VeryCrazy();
        d.starter = starter;
        DealStacked(r, d);
        EXPECT_EQ(r.CurrentSuit(), SuitOf(Card(starter))) << starter;
        EXPECT_EQ(r.TalonTop(), Card(starter));
        EXPECT_EQ(r.TalonCount(), 1);
        EXPECT_EQ(r.PenaltyCards(), 0);
        EXPECT_EQ(r.SkipNext(), 0);
        EXPECT_EQ(r.Direction(), 0);
        EXPECT_EQ(r.TwosInRow(), 0);
        EXPECT_EQ(r.EventCount(), 0);
        // The seat after the dealer plays first, with no penalty or skip.
        r.BeginTurn();
        EXPECT_EQ(r.Current(), WEST);
        int step = r.TurnStep();
        EXPECT_TRUE(step == STATE_COMPUTER_TURN || step == STATE_DRAW) << starter;
    }
}

TEST(CrazyVeryCrazy, TwosInARowRaiseThePenaltyToTwiceTheRun) {
    CrazyRules r(4);
    Deal d;
    d.options = VeryCrazy();
    // The play goes west, north, east, south after south's deal.
    d.hands[WEST] = {"2S", "3D", "4D", "5D", "6D"};
    d.hands[NORTH] = {"2C", "3S", "4H", "5H", "6H"};
    d.hands[EAST] = {"2D", "7D", "9D", "10D", "JH"};
    d.hands[SOUTH] = {"2H", "7C", "9S", "10S", "JC"};
    d.starter = "5S";
    DealStacked(r, d);
    const int seats[4] = {WEST, NORTH, EAST, SOUTH};
    const char* twos[4] = {"2S", "2C", "2D", "2H"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TurnOf(r, seats[i]), STATE_COMPUTER_TURN) << i;
        // With twos pending only a two may be played: not north's spade.
        if (i == 1) {
            EXPECT_TRUE(r.IsPlayable(NORTH, Card("2C")));
            EXPECT_FALSE(r.IsPlayable(NORTH, Card("3S")));
        }
        r.PlayCard(Card(twos[i]));
        r.CardLanded();
        std::vector<CrazyEvent> e = Events(r);
        ASSERT_GE(e.size(), 1u);
        EXPECT_EQ(e[0].kind, EVENT_TWO);
        EXPECT_EQ(e[0].a, 2 * (i + 1));
        EXPECT_EQ(r.TwosInRow(), i + 1);
        // The next seat holding a two must answer it: no penalty yet.
        EXPECT_EQ(r.PenaltyCards(), i < 3 ? 0 : 8) << i;
        r.QueueDone();
    }
    // West holds no two: it draws the eight cards and plays on.
    int before = r.Seat(WEST).hand.count;
    EXPECT_EQ(TurnOf(r, WEST), STATE_PENALTY);
    DrawOrder order = r.TakePenalty();
    EXPECT_EQ(order.cards, 8);
    EXPECT_EQ(order.next, STATE_COMPUTER_TURN);
    for (int i = 0; i < order.cards; ++i)
        r.DrawOne();
    EXPECT_EQ(r.Seat(WEST).hand.count, before + 8);
    EXPECT_EQ(r.PenaltyCards(), 0);
}

TEST(CrazyVeryCrazy, APersonHoldingATwoMayTakeThePenaltyByDrawing) {
    CrazyRules r(5);
    Deal d;
    d.options = VeryCrazy(2);
    d.players = 2;
    // North deals the second hand; here south deals and north plays first.
    d.hands[NORTH] = {"2S", "3D", "4D", "5D", "6D", "7D", "9D"};
    d.hands[SOUTH] = {"2C", "3S", "4H", "5H", "6H", "7H", "9H"};
    d.starter = "10S";
    DealStacked(r, d, {SOUTH});
    TurnOf(r, NORTH);
    r.PlayCard(Card("2S"));
    r.CardLanded();
    r.QueueDone();
    EXPECT_EQ(TurnOf(r, SOUTH), STATE_HUMAN_TURN);
    EXPECT_FALSE(r.IsPlayable(SOUTH, Card("3S")));
    // The stock clicked: two cards, then any legal card.
    DrawOrder order = r.Draw(true);
    EXPECT_EQ(order.cards, 2);
    EXPECT_EQ(order.next, STATE_HUMAN_TURN);
    EXPECT_EQ(r.TwoRuleSuspended(), 1);
    EXPECT_TRUE(r.IsPlayable(SOUTH, Card("3S")));
    r.PlayCard(Card("3S"));
    r.CardLanded();
    EXPECT_EQ(r.TwosInRow(), 0);
    EXPECT_EQ(r.TwoRuleSuspended(), 0);
}

TEST(CrazyVeryCrazy, TheQueenOfSpadesMakesTheNextPlayerDrawFiveAndEndsHisTurn) {
    CrazyRules r(6);
    Deal d;
    d.options = VeryCrazy();
    d.hands[WEST] = {"QS", "3D", "4D", "5D", "6D"};
    d.starter = "5S";
    DealStacked(r, d);
    TurnOf(r, WEST);
    r.PlayCard(Card("QS"));
    r.CardLanded();
    EXPECT_EQ(r.PenaltyCards(), 5);
    std::vector<CrazyEvent> e = Events(r);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].kind, EVENT_QUEEN);
    // North, a computer, says so.
    EXPECT_EQ(e[1].kind, EVENT_SPEECH);
    EXPECT_EQ(e[1].seat, NORTH);
    EXPECT_EQ(e[1].a, 135);
    EXPECT_EQ(e[1].b, 226);
    r.QueueDone();
    int before = r.Seat(NORTH).hand.count;
    EXPECT_EQ(TurnOf(r, NORTH), STATE_PENALTY);
    DrawOrder order = r.TakePenalty();
    EXPECT_EQ(order.cards, 5);
    EXPECT_EQ(order.next, STATE_SKIPPED);
    for (int i = 0; i < order.cards; ++i)
        r.DrawOne();
    EXPECT_EQ(r.Seat(NORTH).hand.count, before + 5);
    EXPECT_EQ(r.EndSkippedTurn(), STATE_QUEUE);
    r.QueueDone();
    r.BeginTurn();
    EXPECT_EQ(r.Current(), EAST);
}

TEST(CrazyVeryCrazy, AJackSkipsTheNextPlayerWithTwoPlayersTheSameMovesAgain) {
    CrazyRules r(7);
    Deal d;
    d.players = 2;
    d.options = VeryCrazy(2);
    d.hands[NORTH] = {"JS", "3D", "4D", "5D", "6D", "7D", "9D"};
    d.starter = "5S";
    DealStacked(r, d, {SOUTH});
    TurnOf(r, NORTH);
    r.PlayCard(Card("JS"));
    r.CardLanded();
    EXPECT_EQ(r.SkipNext(), 1);
    std::vector<CrazyEvent> e = Events(r);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].kind, EVENT_JACK);
    // A computer's jack on a person: the computer says 138 (or generic 0).
    EXPECT_EQ(e[1].seat, NORTH);
    EXPECT_EQ(e[1].a, 138);
    EXPECT_EQ(e[1].b, 0);
    r.QueueDone();
    r.BeginTurn();
    EXPECT_EQ(r.Current(), SOUTH);
    EXPECT_EQ(r.TurnStep(), STATE_SKIPPED);
    r.EndSkippedTurn();
    r.QueueDone();
    r.BeginTurn();
    EXPECT_EQ(r.Current(), NORTH);
    EXPECT_EQ(r.SkipNext(), 0);
}

TEST(CrazyVeryCrazy, AKingReversesThePlayAndAComputerSaysOnlyItsLine) {
    CrazyRules r(8);
    Deal d;
    d.players = 3;
    d.options = VeryCrazy(3);
    d.hands[NORTH] = {"KS", "3D", "4D", "5D", "8C"};
    d.starter = "5S";
    DealStacked(r, d);
    EXPECT_EQ(r.NextPlayer(NORTH), EAST);
    TurnOf(r, NORTH);
    r.PlayCard(Card("KS"));
    r.CardLanded();
    EXPECT_EQ(r.Direction(), 1);
    EXPECT_EQ(r.NextPlayer(NORTH), SOUTH);
    std::vector<CrazyEvent> e = Events(r);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].kind, EVENT_KING);
    EXPECT_EQ(e[0].a, 1);
    EXPECT_EQ(e[1].kind, EVENT_SPEECH);
    EXPECT_EQ(e[1].seat, NORTH);
    EXPECT_EQ(e[1].a, 139);
    EXPECT_EQ(e[1].b, -1);
}

TEST(CrazyVeryCrazy, SpecialCardsAreOrdinaryInTheNormalGame) {
    for (const char* card : {"2S", "JS", "QS", "KS"}) {
        CrazyRules r(9);
        Deal d;
        d.hands[WEST] = {card, "3D", "4D", "5D", "6D"};
        d.starter = "5S";
        DealStacked(r, d);
        TurnOf(r, WEST);
        r.PlayCard(Card(card));
        r.CardLanded();
        EXPECT_EQ(r.PenaltyCards(), 0) << card;
        EXPECT_EQ(r.SkipNext(), 0) << card;
        EXPECT_EQ(r.Direction(), 0) << card;
        for (const CrazyEvent& e : Events(r))
            EXPECT_EQ(e.kind, EVENT_SPEECH) << card;
    }
}

TEST(CrazyAnnouncements, EightsFirstPlaysAndGoingOut) {
    CrazyRules r(10);
    Deal d;
    d.hands[WEST] = {"8H", "3D", "4D", "5D", "6D"};
    d.hands[NORTH] = {"7S", "3H", "4H", "5H", "6H"};
    d.starter = "5S";
    DealStacked(r, d, {SOUTH});
    // West, a computer, makes the hand's first play with an eight naming
    // clubs: generic 36, the suit marker, its suit line, and generic 0 for
    // an eight that leaves fewer than five cards.
    TurnOf(r, WEST);
    r.SetCurrentSuit(CLUBS);
    r.PlayCard(Card("8H"));
    EXPECT_EQ(r.CardLanded(), STATE_QUEUE);
    std::vector<CrazyEvent> e = AllEvents(r);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].kind, EVENT_SPEECH);
    EXPECT_EQ(e[0].a, -1);
    EXPECT_EQ(e[0].b, 36);
    EXPECT_EQ(e[1].kind, EVENT_SUIT);
    EXPECT_EQ(e[1].a, CLUBS);
    EXPECT_EQ(e[2].a, 187);
    EXPECT_EQ(e[2].seat, WEST);
    EXPECT_EQ(e[3].b, 0);
    for (const CrazyEvent& ev : e)
        EXPECT_EQ(ev.waits, 1);
    // The queue plays out in order and is emptied.
    CrazyEvent out;
    int played = 0;
    while (r.NextEvent(&out))
        ++played;
    EXPECT_EQ(played, 4);
    EXPECT_EQ(r.QueueDone(), STATE_START_TURN);
    EXPECT_EQ(r.EventCount(), 0);
    // North goes out with its last card: it says 10.
    TurnOf(r, NORTH);
    SetHand(r, NORTH, {"4C"});
    r.PlayCard(Card("4C"));
    EXPECT_EQ(r.CardLanded(), STATE_QUEUE);
    EXPECT_EQ(r.HandOver(), 1);
    e = Events(r);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].seat, NORTH);
    EXPECT_EQ(e[0].a, 10);
    EXPECT_EQ(r.QueueDone(), STATE_SCORE);
}

TEST(CrazyScoring, TheWinnerGainsWhatIsLeftInTheOtherHands) {
    CrazyRules r(12);
    Deal d;
    d.players = 4;
    DealStacked(r, d, {SOUTH});
    SetHand(r, SOUTH, {});
    r.Seat(SOUTH).wentOut = 1;
    SetHand(r, NORTH, {"8S"});
    SetHand(r, EAST, {"KH"});
    SetHand(r, WEST, {"3C"});
    r.ScoreHand();
    EXPECT_EQ(r.Seat(SOUTH).score, 63);
    EXPECT_EQ(r.Seat(NORTH).score, 0);
    EXPECT_EQ(r.HandValue(NORTH), 50);
    // Ties at the winning score go to the first seat north, south, east, west.
    r.Seat(NORTH).score = 400;
    r.Seat(SOUTH).score = 420;
    EXPECT_EQ(r.Winner(), NORTH);
    r.Seat(NORTH).score = 399;
    EXPECT_EQ(r.Winner(), SOUTH);
}

TEST(CrazyScoring, ABlockedHandEndsWhenEverySeatPassedAndScoresNothing) {
    CrazyRules r(13);
    Deal d;
    d.players = 3;
    d.hands[NORTH] = {"3D", "4D", "5D", "6D", "7D"};
    d.hands[EAST] = {"3H", "4H", "5H", "6H", "7H"};
    d.hands[SOUTH] = {"9D", "9H", "10D", "10H", "JD"};
    d.starter = "2S";
    DealStacked(r, d);
    r.SetDeckTop(-1);
    EXPECT_EQ(r.StockCount(), 0);
    EXPECT_TRUE(r.IsBlocked(NORTH));
    for (int turn = 0; turn < 3; ++turn) {
        r.BeginTurn();
        EXPECT_EQ(r.TurnStep(), STATE_PASS) << turn;
        EXPECT_EQ(r.Pass(), STATE_QUEUE);
        // Each computer that must pass says so (206).
        ASSERT_EQ(r.EventCount(), 1);
        EXPECT_EQ(r.EventAt(0).a, 206);
        EXPECT_EQ(r.QueueDone(), turn < 2 ? STATE_START_TURN : STATE_SCORE);
    }
    EXPECT_TRUE(r.AllPassed());
    EXPECT_EQ(r.PlayerWhoWentOut(), NO_SEAT);
    r.ScoreHand();
    for (int s = 0; s < kSeats; ++s)
        EXPECT_EQ(r.Seat(s).score, 0);
    // A draw from the empty stock is the pass, counted once.
    CrazyRules q(14);
    DealStacked(q, d);
    q.SetDeckTop(-1);
    q.BeginTurn();
    DrawOrder order = q.Draw(false);
    EXPECT_EQ(order.next, STATE_PASS);
    EXPECT_EQ(order.cards, 0);
    EXPECT_EQ(q.Passes(), 1);
    EXPECT_EQ(q.DrawOne(), kNoCard);
}

TEST(CrazyDrawing, APersonDrawsByClickingUnlessDrawingIsAutomatic) {
    for (int automatic : {0, 1}) {
        CrazyRules r(15);
        Deal d;
        d.players = 2;
        d.options.drawMode = automatic;
        d.hands[SOUTH] = {"3D", "4D", "5D", "6D", "7D", "9D", "10D"};
        d.starter = "2S";
        d.stock = {"JD", "5S"};
        DealStacked(r, d, {SOUTH});
        r.SetCurrent(NORTH);
        r.BeginTurn();
        ASSERT_EQ(r.Current(), SOUTH);
        EXPECT_EQ(r.TurnStep(), STATE_DRAW);
        DrawOrder order = r.Draw(false);
        EXPECT_EQ(order.cards, automatic ? 1 : 0);
        EXPECT_EQ(order.next, STATE_HUMAN_TURN);
        EXPECT_EQ(r.BeginHumanTurn(), automatic ? STATE_DRAW : -1);
        // A click on the stock always draws one.
        order = r.Draw(true);
        EXPECT_EQ(order.cards, 1);
        EXPECT_EQ(r.DrawOne(), Card("JD"));
        EXPECT_TRUE(r.Seat(SOUTH).hand.Holds(Card("JD")));
    }
}

TEST(CrazyPlay, APersonsFirstPlayEndsThePreGame) {
    CrazyRules r(16);
    Deal d;
    d.players = 2;
    d.hands[SOUTH] = {"3S", "4D", "5D", "6D", "7D", "9D", "10D"};
    d.starter = "2S";
    DealStacked(r, d, {SOUTH});
    EXPECT_EQ(r.PreGame(), 1);
    r.SetCurrent(NORTH);
    r.BeginTurn();
    EXPECT_EQ(r.TurnStep(), STATE_HUMAN_TURN);
    EXPECT_EQ(r.HumanInput(), 1);
    r.PlayCard(Card("3S"));
    EXPECT_EQ(r.PreGame(), 0);
    EXPECT_EQ(r.Seat(SOUTH).cardPlayed, Card("3S"));
    EXPECT_EQ(r.TalonTop(), Card("3S"));
    EXPECT_EQ(r.TalonCount(), 2);
    EXPECT_EQ(r.Seat(SOUTH).hand.count, 6);
}
