// The computer player: which card each skill plays, the suit it names
// after an eight, and how the skills fare over whole games.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CrazyTestSupport.h"
#include "games/crazy/CrazyAI.h"
#include "games/crazy/CrazyRun.h"
#include "platform/Random.h"

using namespace crazy;
using namespace crazytest;

namespace {

// A table where the current seat holds the cards given, the talon shows
// top and the current suit is suit; the next seat holds nextCards cards.
struct Table {
    std::vector<std::string> hand;
    std::string top;
    int suit = -1;   // the top card's suit unless given
    int skill = 1;
    bool veryCrazy = false;
    int nextCards = 5;
    int stock = 10;
};

class ComputerTest : public ::testing::Test {
protected:
    void SetUp() override { Dice::Reset(); }

    uint8_t Choose(const Table& s, int* suitAfter = nullptr) {
        CrazyRules r(1, Dice::Below);
        Deal d;
        d.players = 2;
        d.options.variant = s.veryCrazy ? 1 : 0;
        d.starter = s.top;
        DealStacked(r, d);
        r.SetCurrent(NORTH);
        r.Seat(NORTH).skill = s.skill;
        r.Seat(NORTH).hand.Clear();
        for (const std::string& n : s.hand)
            r.Seat(NORTH).hand.AddSorted(Card(n));
        while (r.Seat(SOUTH).hand.count > s.nextCards)
            r.Seat(SOUTH).hand.Remove(r.Seat(SOUTH).hand.At(0));
        r.SetDeckTop(s.stock - 1);
        if (s.suit >= 0)
            r.SetCurrentSuit(s.suit);
        CrazyAI ai(Dice::Below);
        uint8_t card = ai.ChooseCard(r);
        if (suitAfter)
            *suitAfter = r.CurrentSuit();
        return card;
    }
};

}  // namespace

TEST_F(ComputerTest, RankOrSuitByTheSkill) {
    struct Case {
        std::vector<std::string> hand;
        std::string top;
        int skill;
        std::string played;
    } cases[] = {
        // Beginner and intermediate: the rank card first.
        {{"9S", "5H", "6H", "7H"}, "9H", 0, "9S"},
        {{"9S", "5H", "6H", "7H"}, "9H", 1, "9S"},
        // Advanced: the rank card when it holds at least as many of the
        // rank as of the suit, else the lowest of the suit.
        {{"9S", "5H", "6H", "7H"}, "9H", 2, "5H"},
        {{"9S", "9C", "5H", "6H"}, "9H", 2, "9C"},
        {{"9S", "5H"}, "9H", 2, "9S"},
        // Nothing of rank or suit: an eight; nothing at all: a draw.
        {{"8C", "3S", "4S"}, "9H", 0, "8C"},
        {{"8C", "3S", "4S"}, "9H", 2, "8C"},
        {{"3S", "4S"}, "9H", 1, ""},
        {{"3S", "4S"}, "9H", 2, ""},
    };
    for (const Case& c : cases) {
        Table s;
        s.hand = c.hand;
        s.top = c.top;
        s.skill = c.skill;
        uint8_t card = Choose(s);
        char name[4];
        CardName(card, name);
        EXPECT_EQ(card == kNoCard ? std::string() : std::string(name), c.played)
            << "skill " << c.skill << " on " << c.top;
    }
}

TEST_F(ComputerTest, AfterAnEightTheRankTestLooksForEightsAndTheSuitTestForTheNamedSuit) {
    Table s;
    s.hand = {"3H", "8C", "4D"};
    s.top = "8S";
    s.suit = DIAMONDS;
    s.skill = 1;
    // The rank search finds the eight first.
    EXPECT_EQ(Choose(s), Card("8C"));
    s.hand = {"3H", "4D", "5S"};
    EXPECT_EQ(Choose(s), Card("4D"));
    s.skill = 2;
    s.hand = {"3H", "8C", "4D", "5D"};
    EXPECT_EQ(Choose(s), Card("4D"));
}

TEST_F(ComputerTest, TheEightNamesTheSuitHeldMostUnlessTheFirstDrawIsAbove70) {
    struct Case {
        std::vector<int> draws;
        std::vector<std::string> hand;
        int suit;
    } cases[] = {
        // 70 and below: the most held (lowest suit on ties), the eight left out.
        {{70}, {"8H", "2H", "3H", "4D", "5D", "6S"}, DIAMONDS},
        {{0}, {"8D", "2H", "4D", "5D", "6S", "7S"}, SPADES},
        {{30}, {"8C", "2H", "3H", "4C", "5C"}, CLUBS},
        // Above 70: a random suit still held: 0..24 spades, 25..49
        // diamonds, 50..75 hearts, 76..99 clubs, drawn again until held.
        {{71, 10, 80, 60}, {"8S", "2H", "3C"}, CLUBS},
        {{99, 55}, {"8S", "2H", "3C"}, HEARTS},
        {{71, 30, 0}, {"8H", "2S", "3S", "4S"}, SPADES},
        // The last card: spades.
        {{0}, {"8H"}, SPADES},
        {{90}, {"8H"}, SPADES},
    };
    for (const Case& c : cases) {
        Dice::Reset(c.draws);
        CrazyAI ai(Dice::Below);
        HandCodes h;
        for (const std::string& n : c.hand)
            h.AddSorted(Card(n));
        int suit = ai.ChooseSuit(SuitOf(Card(c.hand[0])), h);
        EXPECT_EQ(suit, c.suit) << c.hand[0] << " first draw " << c.draws[0];
    }
}

TEST_F(ComputerTest, AnAdvancedSeatAttacksANextSeatWithFewCards) {
    struct Case {
        std::vector<std::string> hand;
        std::string top;
        int nextCards, stock;
        bool veryCrazy;
        std::string played;
    } cases[] = {
        // Very crazy, next seat with 3 cards, a two on the talon: a two.
        {{"5H", "6H", "2C"}, "2H", 3, 10, true, "2C"},
        // The same with 4 cards or in the normal game: the count rule.
        {{"5H", "6H", "2C"}, "2H", 4, 10, true, "5H"},
        {{"5H", "6H", "2C"}, "2H", 3, 10, false, "5H"},
        // The queen of spades on a spade or a queen while the stock has cards.
        {{"3S", "4S", "QS"}, "9S", 2, 10, true, "QS"},
        {{"3S", "4S", "QS"}, "9S", 2, 0, true, "3S"},
        // A jack or a king of the suit.
        {{"3D", "4D", "KD"}, "9D", 1, 10, true, "KD"},
        {{"3D", "JD", "KD"}, "9D", 1, 10, true, "JD"},
    };
    for (const Case& c : cases) {
        Table s;
        s.hand = c.hand;
        s.top = c.top;
        s.skill = 2;
        s.nextCards = c.nextCards;
        s.stock = c.stock;
        s.veryCrazy = c.veryCrazy;
        uint8_t card = Choose(s);
        char name[4];
        CardName(card, name);
        EXPECT_EQ(std::string(name), c.played) << c.top << " next " << c.nextCards;
    }
}

TEST_F(ComputerTest, WithTheStockDownToItsLastCardASeatWithoutPlayDrawsIt) {
    CrazyRules r(3, Dice::Below);
    Deal d;
    d.players = 2;
    d.hands[NORTH] = {"3D", "4D", "5D", "6D", "7D", "9D", "10D"};
    d.starter = "2S";
    d.stock = {"JS"};
    DealStacked(r, d);
    // The jack of spades is the stock's last card.
    uint8_t deck[kDeckSize];
    for (int i = 0; i < kDeckSize; ++i)
        deck[i] = r.DeckCard(i);
    for (int i = 0; i <= r.DeckTop(); ++i)
        if (deck[i] == Card("JS")) {
            deck[i] = deck[0];
            deck[0] = Card("JS");
        }
    r.SetDeck(deck);
    r.SetDeckTop(0);
    r.BeginTurn();
    ASSERT_EQ(r.Current(), NORTH);
    EXPECT_EQ(r.TurnStep(), STATE_DRAW);
    DrawOrder order = r.Draw(false);
    EXPECT_EQ(order.cards, 1);
    EXPECT_EQ(order.next, STATE_COMPUTER_TURN);
    EXPECT_EQ(r.DrawOne(), Card("JS"));
    EXPECT_EQ(r.StockCount(), 0);
    CrazyAI ai(Dice::Below);
    EXPECT_EQ(ai.ChooseCard(r), Card("JS"));
}

// The skills over 1,000 seeded games of two seats in the very crazy game
// (where the advanced seat's attacks count): the advanced seat takes more
// games than the beginner (about 55 in 100 over longer runs).
TEST(CrazyComputerGames, TheStrongestSkillBeatsTheWeakest) {
    ApplicationRandom()->Seed(78);
    CrazyRules r(1235);
    CrazyAI ai;
    CrazyOptions o;
    o.variant = 1;
    o.players = 2;
    int wins[2] = {};
    const int games = 1000;
    for (int g = 0; g < games; ++g) {
        // The skills change seats every game.
        int strong = g % 2 ? NORTH : SOUTH;
        for (int s = 0; s < kSeats; ++s) {
            r.Seat(s).human = 0;
            r.Seat(s).skill = s == strong ? 2 : 0;
        }
        int winner = PlayGame(r, ai, o);
        ASSERT_NE(winner, NO_SEAT);
        ++wins[winner == strong ? 0 : 1];
    }
    std::printf("advanced %d, beginner %d of %d games\n", wins[0], wins[1], games);
    EXPECT_GT(wins[0], wins[1]);
}
