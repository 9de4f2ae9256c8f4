// The rules that set the kinds apart: what their piles take, the deals that
// lay cards out themselves (kings to the bottom, aces first, starters), the
// foundations started by their first card, the reserve whose cards are
// played from where they lie, options applied at once or by a new deal, and
// wins read back from saved games with their scores; a card released
// where it was lifted, which stays.
#include "SolFixture.h"
#include "games/solitaire/BakersDozen.h"
#include "games/solitaire/Calculation.h"

using namespace sol_test;

namespace {

[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

class KindRulesTest : public SolitaireTest {
protected:
    bool Takes(int to, SolCard* card) { return Sol()->WouldAccept(Pile(to), card); }
    // A card's history says a move was made: the game is under way.
    void MarkAMove() {
        for (int i = 0; i < Sol()->PileCount(); ++i)
            if (SolCard* top = Top(i)) {
                top->RecordMove();
                return;
            }
        ClickStock();
    }
    // The piles and the order of the deck.
    std::string Deal() const {
        std::string out = Layout();
        for (int i = 0; i < 52; ++i)
            out += " " + Name(Sol()->Card(i));
        return out;
    }
    uint8_t At(const std::string& name) const { return static_cast<uint8_t>(Sol()->DeckPositionOf(Find(name))); }
    // A saved game of the running kind whose piles hold the cards given,
    // every other pile place empty, every card face up, a move made.
    std::vector<uint8_t> Crafted(const std::vector<std::pair<int, std::vector<std::string>>>& places, int pileBytes,
                                 int score) {
        std::vector<uint8_t> bytes = Save();
        size_t common = bytes.size() - 640;
        for (int i = 0; i < pileBytes; ++i)
            bytes[static_cast<size_t>(i)] = 255;
        for (const auto& [offset, names] : places)
            for (size_t j = 0; j < names.size(); ++j)
                bytes[static_cast<size_t>(offset) + j] = At(names[j]);
        for (int i = 0; i < 52; ++i) {
            bytes[common + 53 + static_cast<size_t>(i)] = 1;
            bytes[common + 105 + static_cast<size_t>(i)] = 1;
            bytes[common + 576 + static_cast<size_t>(i)] = 1;
        }
        bytes[common + 628] = 0;
        bytes[common + 629] = static_cast<uint8_t>(score);
        bytes[common + 630] = 0xFF;
        bytes[common + 631] = 0;
        return bytes;
    }
    // The names of a suit from the king down to the ace.
    static std::vector<std::string> KingDown(char suit, int from = 13, int to = 1) {
        static const char* const kRanks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        std::vector<std::string> out;
        for (int r = from; r >= to; --r)
            out.push_back(std::string(kRanks[r]) + suit);
        return out;
    }
    std::string Standings() const {
        return Sol()->GetStandings() ? std::string(Sol()->GetStandings()->TitleText()) + " " +
                                           Sol()->GetStandings()->ScoreText()
                                     : "";
    }
};

}  // namespace

TEST_F(KindRulesTest, WhatThePilesOfEachKindTake) {
    struct Case {
        int kind, options;
        int setPile;          // this pile's top card becomes setName first
        const char* setName;
        int from;             // the top card of this pile becomes card
        const char* card;
        int to;
        bool taken;
    } const cases[] = {
        // Aces Up: discarded under a higher card of its suit on another
        // column (aces high); the waste takes a card unless it is out of play.
        {100, 0, 1, "AS", 0, "KS", 5, true},
        {100, 0, 1, "KS", 0, "AS", 5, false},
        {100, 0, 1, "9H", 0, "5H", 5, true},
        {100, 0, 1, "9D", 0, "5H", 5, false},
        {100, 0, -1, "", 0, "5H", 4, true},
        {100, 1, -1, "", 0, "5H", 4, false},
        // Baker's Dozen: down in any suit; foundations from the ace.
        {101, 0, 1, "8S", 0, "7H", 1, true},
        {101, 0, 1, "8S", 0, "6H", 1, false},
        {101, 0, -1, "", 0, "2S", 13, false},
        // Beleaguered Castle: foundations in any suit, in suit by option.
        {102, 0, 1, "8S", 0, "7H", 1, true},
        {102, 0, -1, "", 0, "2C", 8, true},
        {102, 1, -1, "", 0, "2C", 8, false},
        {102, 1, -1, "", 0, "2S", 8, true},
        // Bristol: the reserves take nothing.
        {104, 0, 1, "8S", 0, "7H", 1, true},
        {104, 0, -1, "", 0, "5H", 8, false},
        {104, 0, -1, "", 0, "AS", 11, true},
        // Eight Off and Seahaven Towers: down in suit; a cell takes any card.
        {109, 0, 1, "8S", 0, "7S", 1, true},
        {109, 0, 1, "8S", 0, "7H", 1, false},
        {109, 0, -1, "", 0, "7H", 8, true},
        {123, 0, 1, "8S", 0, "7S", 1, true},
        {123, 0, 1, "8S", 0, "7H", 1, false},
        {123, 0, -1, "", 0, "QH", 12, true},
        // Flower Garden: a king also on an ace.
        {111, 0, 1, "AS", 0, "KH", 1, true},
        {111, 0, 1, "8S", 0, "7H", 1, true},
        {111, 0, 1, "8S", 0, "9H", 1, false},
        // Fortress: up or down in any suit, king and ace neighbours.
        {112, 0, 1, "QH", 0, "KS", 1, true},
        {112, 0, 1, "KH", 0, "QS", 1, true},
        {112, 0, 1, "AH", 0, "KS", 1, true},
        {112, 0, 1, "KH", 0, "AS", 1, true},
        {112, 0, 1, "5H", 0, "7S", 1, false},
        // Scorpion: down in suit, a king onto the ace of its suit.
        {122, 0, 4, "AS", 5, "KS", 4, true},
        {122, 0, 4, "AS", 5, "KH", 4, false},
        {122, 0, 4, "8S", 5, "7S", 4, true},
        {122, 0, 4, "8S", 5, "7H", 4, false},
        // Shamrocks: onto a fan of fewer than three cards, up or down.
        {124, 0, 13, "AS", 0, "KH", 13, true},
        {124, 0, 13, "AS", 0, "2H", 13, true},
        {124, 0, 13, "AS", 0, "3H", 13, false},
        {124, 0, 1, "8S", 0, "7H", 1, false},
        // Strategy: the turned card on any column; no foundation meanwhile.
        {127, 0, -1, "", 8, "5H", 0, true},
        {127, 0, -1, "", 8, "2S", 9, false},
        // Yukon: down in another suit, or in the other colour by option.
        {129, 0, 1, "7S", 2, "6C", 1, true},
        {129, 0, 1, "7S", 2, "6S", 1, false},
        {129, 1, 1, "7S", 2, "6C", 1, false},
        {129, 1, 1, "7S", 2, "6H", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " options " << c.options << ": " << c.card
                                        << " onto pile " << c.to);
        ChooseWith(c.kind, c.options);
        if (c.setPile >= 0)
            Recode(Top(c.setPile), c.setName);
        Recode(Top(c.from), c.card);
        SolCard* card = Top(c.from);
        EXPECT_EQ(Takes(c.to, card), c.taken);
        DragTo(card, c.to);
        EXPECT_EQ(Top(c.to) == card, c.taken);
    }
}

TEST_F(KindRulesTest, BakersDozenPutsFaceUpKingsUnderTheirColumns) {
    struct Case {
        const char* dealt[4];   // bottom first; "-" before a name: face down
        const char* after[4];
    } const cases[] = {
        {{"-7S", "KS", "7H", "KD"}, {"KD", "KS", "-7S", "7H"}},
        {{"KS", "7H", "KD", "QC"}, {"KD", "KS", "7H", "QC"}},
        {{"-KS", "7H", "KD", "2C"}, {"KD", "-KS", "7H", "2C"}},
        // With two cards face down the last one left on top shows.
        {{"-7S", "-2C", "KS", "KD"}, {"KD", "KS", "-7S", "2C"}},
    };
    ChooseWith(101, 0);
    for (const Case& c : cases) {
        SolHand* column = Pile(0);
        for (int j = 0; j < 4; ++j) {
            std::string name = c.dealt[j];
            bool down = name[0] == '-';
            Recode(column->CardAt(j), down ? name.substr(1) : name);
            if (down)
                column->CardAt(j)->ShowBack();
            else
                column->CardAt(j)->ShowFace();
        }
        static_cast<BakersDozen*>(Sol())->KingsToTheBottom(0);
        for (int j = 0; j < 4; ++j) {
            std::string name = c.after[j];
            bool down = name[0] == '-';
            SolCard* card = column->CardAt(j);
            EXPECT_EQ(Name(card), down ? name.substr(1) : name) << c.dealt[0] << " card " << j;
            EXPECT_EQ(card->IsFaceUp(), !down) << c.dealt[0] << " card " << j;
            EXPECT_EQ(card->GetY(), column->OutlineY() + 17 * j);
            EXPECT_EQ(card->GetPriority(), j + 5);
        }
    }
}

TEST_F(KindRulesTest, BeleagueredCastleStartsWithTheAcesHome) {
    ChooseWith(102, 0);
    EXPECT_EQ(Sol()->Score(), 4);
    const char* const aces[4] = {"AS", "AC", "AD", "AH"};
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Names(8 + s), std::vector<std::string>{aces[s]}) << "foundation " << 8 + s;
    for (int r = 0; r < 8; ++r)
        for (int j = 0; j < 6; ++j)
            EXPECT_TRUE(Pile(r)->CardAt(j)->IsFaceUp());
}

TEST_F(KindRulesTest, CalculationBuildsEachFoundationByItsStep) {
    ChooseWith(105, 0);
    // The starters lie beside the foundations and never move.
    const char* const starters[4] = {"AS", "2C", "3D", "4H"};
    const int rows[4] = {20, 111, 202, 293};
    for (int s = 0; s < 4; ++s) {
        SolCard* starter = Find(starters[s]);
        EXPECT_TRUE(starter->IsPlaced() && starter->IsFaceUp() && starter->IsVisible()) << starters[s];
        EXPECT_EQ(starter->GetX(), 540);
        EXPECT_EQ(starter->GetY(), rows[s]);
        Drag(starter, -400, 0);
        EXPECT_EQ(starter->GetX(), 540);
    }
    // Foundation 9 runs by fours past the king, any suit.
    ClickStock();
    Recode(Top(5), "7S");
    DragTo(Top(5), 9);
    EXPECT_EQ(Pile(9)->Count(), 0) << "a 7 does not start the fours";
    const char* const run[] = {"8H", "QH", "3H", "7H", "JH", "2H", "6H", "10H", "AH", "5H", "9H", "KH"};
    for (const char* name : run) {
        if (Top(5) == nullptr)
            ClickStock();
        Recode(Top(5), name);
        SolCard* card = Top(5);
        DragTo(card, 9);
        EXPECT_EQ(Top(9), card) << name;
    }
    // A foundation topped by a king takes nothing more.
    ClickStock();
    SolCard* hand = Top(5);
    for (const char* name : {"AC", "2S", "3S", "4S", "5C", "6C", "7C", "8C", "9C", "10C", "JC", "QC", "KC"}) {
        Recode(hand, name);
        EXPECT_FALSE(Takes(9, hand)) << name;
    }
    // Column cards go only to a foundation.
    DragTo(hand, 0);
    ASSERT_EQ(Top(0), hand);
    EXPECT_FALSE(Takes(1, hand));
    EXPECT_FALSE(Takes(5, hand));
    // The 48 other cards home are a win of 52.
    EXPECT_EQ(Sol()->Score(), 12 + 4);
    Sol()->SetFoundationCount(48);
    EXPECT_TRUE(Sol()->IsWon());
    EXPECT_EQ(Sol()->Score(), 52);
}

TEST_F(KindRulesTest, EliminatorBuildsRoundTheCornerAndScoresTheEmptyFoundations) {
    ChooseWith(110, 0);
    Recode(Top(0), "AS");
    RightClick(Top(0));
    ASSERT_EQ(Names(5), std::vector<std::string>{"AS"});
    Recode(Top(1), "KD");
    DragTo(Top(1), 5);
    Recode(Top(2), "AC");
    DragTo(Top(2), 5);
    EXPECT_EQ(Names(5), (std::vector<std::string>{"AS", "KD", "AC"})) << "a king on an ace, an ace on a king";
    // The reserve is out of play without its option.
    EXPECT_FALSE(Takes(4, Top(3)));
    EXPECT_FALSE(Pile(4)->GetOutline()->IsVisible());
    ChooseWith(110, 2);
    EXPECT_TRUE(Pile(4)->GetOutline()->IsVisible());
    SolCard* card = Top(3);
    DragTo(card, 4);
    ASSERT_EQ(Top(4), card);
    EXPECT_FALSE(Takes(0, card));
    EXPECT_TRUE(Takes(6, card));
    // Every card home on five of the eight foundations: 52 + 3 x 10.
    std::vector<std::pair<int, std::vector<std::string>>> homes;
    const char suits[4] = {'S', 'C', 'D', 'H'};
    for (int s = 0; s < 4; ++s)
        homes.push_back({53 + 52 * s, KingDown(suits[s])});
    homes[3].second.resize(7);
    homes.push_back({53 + 52 * 4, KingDown('H', 6, 1)});
    Open(Crafted(homes, 576, 52));
    ASSERT_TRUE(Until([&] { return Sol()->GetStandings() != nullptr; }));
    EXPECT_EQ(Standings(), "Winner 82");
    EXPECT_EQ(Sol()->Score(), 82);
}

TEST_F(KindRulesTest, ScorpionDealsItsStockOntoTheFirstThreeColumnsAndWinsInFourSuits) {
    ChooseWith(122, 0);
    std::vector<int> before;
    for (int c = 0; c < 7; ++c)
        before.push_back(Pile(c)->Count());
    ClickStock();
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(Pile(c)->Count(), before[static_cast<size_t>(c)] + (c < 3 ? 1 : 0)) << "column " << c;
    EXPECT_EQ(Sol()->GetStock()->GetCount(), 0);
    // A face-up card moves with everything on it, in whatever order.
    SolCard* deep = Pile(4)->CardAt(2);
    Recode(deep, "9H");
    Recode(Top(6), "10H");
    DragTo(deep, 6);
    EXPECT_EQ(Pile(4)->Count(), 2);
    EXPECT_EQ(Pile(6)->Count(), 12);
    EXPECT_EQ(Pile(6)->CardAt(7), deep);
    // Four suits from the king down: a win of 52.
    Open(Crafted({{0, KingDown('S')}, {22, KingDown('C')}, {44, KingDown('D')}, {66, KingDown('H')}}, 154, 0));
    ASSERT_TRUE(Until([&] { return Sol()->GetStandings() != nullptr; }));
    EXPECT_EQ(Standings(), "Winner 52");
}

TEST_F(KindRulesTest, ScorpionsStockTurnsNoCardOntoAFullColumn) {
    ChooseWith(122, 0);
    std::vector<std::string> more;
    for (int c = 3; c < 7; ++c)
        for (int j = 0; j < Pile(c)->Count(); ++j)
            more.push_back(Name(Pile(c)->CardAt(j)));
    more.resize(22 - static_cast<size_t>(Pile(1)->Count()));
    Lay(1, more);
    ASSERT_EQ(Pile(1)->Count(), 22);
    ASSERT_EQ(Sol()->GetStock()->GetCount(), 3);
    ClickStock();
    int onColumns = 0;
    for (int c = 0; c < 7; ++c) {
        EXPECT_LE(Pile(c)->Count(), 22) << "column " << c;
        onColumns += Pile(c)->Count();
    }
    EXPECT_EQ(onColumns + Sol()->GetStock()->GetCount(), 52) << "the cards not turned stay in the stock";
    std::vector<uint8_t> bytes = Save();
    EXPECT_TRUE(room->CheckSavedGame(bytes.data(), static_cast<int>(bytes.size())));
}

TEST_F(KindRulesTest, SpiderettesFinishedSuitIsOnNoPileOfItsSavedGame) {
    ChooseWith(126, 0);
    ClearTable();
    for (const std::string& name : KingDown('S'))
        Find(name)->SetPlaced(true);
    Lay(0, KingDown('C'));
    Lay(1, KingDown('D'));
    Lay(2, KingDown('H'));
    ASSERT_EQ(Sol()->GetStock()->GetCount(), 0);
    std::vector<uint8_t> finished = Save();
    EXPECT_TRUE(room->CheckSavedGame(finished.data(), static_cast<int>(finished.size())));
    // A suit part finished, part in the stock, is no game's.
    Find("AS")->SetPlaced(false);
    Lay(3, {});
    ASSERT_EQ(Sol()->GetStock()->GetCount(), 1);
    std::vector<uint8_t> split = Save();
    EXPECT_FALSE(room->CheckSavedGame(split.data(), static_cast<int>(split.size())));
}

TEST_F(KindRulesTest, AcesUpIsWonWithAnAceLeftInEachColumn) {
    ChooseWith(100, 0);
    EXPECT_EQ(Sol()->Score(), 0) << "before the first move";
    std::vector<std::string> discards;
    for (char suit : {'S', 'C', 'D', 'H'})
        for (const std::string& name : KingDown(suit, 13, 2))
            discards.push_back(name);
    Open(Crafted({{0, {"AS"}}, {13, {"AC"}}, {26, {"AD"}}, {39, {"AH"}}, {57, discards}}, 112, 48));
    ASSERT_TRUE(Until([&] { return Sol()->GetStandings() != nullptr; }));
    EXPECT_EQ(Standings(), "Winner 52");
}

TEST_F(KindRulesTest, GolfWithSixColumnsSavesSixCardsAColumnAndOpensSo) {
    ChooseWith(115, 1);
    ClickStock();
    std::string saved = Layout();
    std::vector<uint8_t> bytes = Save();
    ASSERT_EQ(bytes.size(), 792u);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(bytes[static_cast<size_t>(6 * i + j)], Sol()->DeckPositionOf(Pile(i)->CardAt(j)));
    EXPECT_EQ(bytes[36], Sol()->DeckPositionOf(Top(7)));
    EXPECT_EQ(bytes[37], 255);
    EXPECT_EQ(bytes[152 + 632], 1) << "the option byte";
    // Opened over a game of seven columns, it plays six again.
    ChooseWith(115, 0);
    ASSERT_EQ(Pile(6)->Count(), 5);
    Open(bytes);
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Layout(), saved);
    EXPECT_EQ(BlockWord(15) >> 24, 1u);
    EXPECT_FALSE(Pile(6)->GetOutline()->IsVisible());
    EXPECT_EQ(Sol()->GetStock()->GetCount(), 15);
}

TEST_F(KindRulesTest, GolfPlaysOneRankUpOrDownAndNothingOnAKingByOption) {
    struct Case {
        int options;
        const char* top;
        const char* card;
        bool taken;
    } const cases[] = {
        {0, "AS", "2C", true},  {0, "2S", "AC", true},  {0, "KS", "AC", false},
        {0, "AS", "KC", false}, {0, "KS", "QC", true},  {2, "KS", "QC", false},
    };
    for (const Case& c : cases) {
        ChooseWith(115, c.options);
        ClickStock();
        Recode(Top(7), c.top);
        Recode(Top(0), c.card);
        EXPECT_EQ(Takes(7, Top(0)), c.taken) << c.card << " on " << c.top << " options " << c.options;
        EXPECT_FALSE(Takes(1, Top(0)));
    }
}

TEST_F(KindRulesTest, StrategyTakesAPlacementBackWithItsTurnInOneUndo) {
    ChooseWith(127, 0);
    EXPECT_EQ(Sol()->Score(), 4);
    const char* const aces[4] = {"AS", "AC", "AD", "AH"};
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Names(9 + s), std::vector<std::string>{aces[s]});
    SolCard* first = Top(8);
    DragTo(first, 3);
    ASSERT_EQ(Top(3), first);
    SolCard* second = Top(8);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Sol()->GetStock()->GetCount(), 46);
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Pile(3)->Count(), 0);
    EXPECT_EQ(Top(8), first);
    EXPECT_FALSE(second->IsVisible());
    EXPECT_EQ(Sol()->GetStock()->GetCount(), 47);
    EXPECT_TRUE(MenuGrayed(Solitaire_Game::kUndoCommand));
    // "Only six columns": the last two take nothing and show no outline.
    ChooseWith(127, 1);
    EXPECT_FALSE(Takes(6, Top(8)));
    EXPECT_FALSE(Takes(7, Top(8)));
    EXPECT_FALSE(Pile(7)->GetOutline()->IsVisible());
    EXPECT_TRUE(Takes(5, Top(8)));
}

TEST_F(KindRulesTest, TheFirstFoundationCardSetsTheRankOfAll) {
    struct Case {
        int kind, firstFoundation, baseByte;
        bool undoFreesIt;
    } const cases[] = {{112, 10, 296, false}, {124, 18, 284, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        ChooseWith(c.kind, 0);
        Recode(Top(0), "6H");
        RightClick(Top(0));
        ASSERT_EQ(Names(c.firstFoundation), std::vector<std::string>{"6H"});
        Recode(Top(2), "7S");
        EXPECT_FALSE(Takes(c.firstFoundation + 1, Top(2)));
        Recode(Top(2), "6S");
        EXPECT_TRUE(Takes(c.firstFoundation + 1, Top(2)));
        Recode(Top(2), "7H");
        EXPECT_TRUE(Takes(c.firstFoundation, Top(2)));
        // Saved with the game.
        std::vector<uint8_t> bytes = Save();
        EXPECT_EQ(bytes[static_cast<size_t>(c.baseByte)], 6);
        Choose(c.kind);
        Open(bytes);
        ASSERT_TRUE(UntilPlay());
        Recode(Top(2), "7S");
        EXPECT_FALSE(Takes(c.firstFoundation + 1, Top(2)));
        std::vector<uint8_t> damaged = bytes;
        damaged[static_cast<size_t>(c.baseByte)] = 14;
        EXPECT_FALSE(room->CheckSavedGame(damaged.data(), static_cast<int>(damaged.size())));
        // Undo of the first card home: Shamrocks frees the rank, Fortress
        // keeps it until the next deal.
        Choose(c.kind);
        Recode(Top(0), "6H");
        RightClick(Top(0));
        CtrlZ();
        ASSERT_TRUE(UntilPlay());
        ASSERT_EQ(Pile(c.firstFoundation)->Count(), 0);
        Recode(Top(2), "7S");
        EXPECT_EQ(Takes(c.firstFoundation, Top(2)), c.undoFreesIt);
        // With "Only aces start foundations", only aces.
        ChooseWith(c.kind, 1);
        Recode(Top(0), "6H");
        EXPECT_FALSE(Takes(c.firstFoundation, Top(0)));
        Recode(Top(0), "AH");
        EXPECT_TRUE(Takes(c.firstFoundation, Top(0)));
    }
}

TEST_F(KindRulesTest, FlowerGardenPlaysAReserveCardFromWhereItLies) {
    ChooseWith(111, 0);
    SolHand* reserve = Pile(6);
    SolCard* card = reserve->CardAt(10);
    SolCard* left = reserve->CardAt(9);
    SolCard* right = reserve->CardAt(11);
    Recode(card, "AS");
    int x = card->GetX(), y = card->GetY(), priority = card->GetPriority();
    // Pressed on its uncovered edge, the card goes home alone.
    auto rightClickEdge = [&](SolCard* c) {
        Mouse(EVT_MOUSE_DOWN, c->GetLeft() + 6, c->GetTop() + 30, MOD_RIGHT_BUTTON);
        Mouse(EVT_MOUSE_UP, c->GetLeft() + 6, c->GetTop() + 30, MOD_RIGHT_BUTTON);
        Pass();
        ASSERT_TRUE(UntilPlay());
    };
    rightClickEdge(card);
    ASSERT_EQ(Names(7), std::vector<std::string>{"AS"});
    EXPECT_EQ(reserve->Count(), 21);
    EXPECT_EQ(left->GetX(), x - 20);
    EXPECT_EQ(right->GetX(), x + 20);
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(card->GetPile(), reserve);
    EXPECT_EQ(card->GetX(), x);
    EXPECT_EQ(card->GetY(), y);
    EXPECT_EQ(card->GetPriority(), priority);
    // After a saved game is opened the cards keep their spots for Undo.
    std::vector<uint8_t> bytes = Save();
    Choose(111);
    Open(bytes);
    ASSERT_TRUE(UntilPlay());
    reserve = Pile(6);
    card = Find("AS");
    ASSERT_EQ(card->GetPile(), reserve);
    rightClickEdge(card);
    ASSERT_EQ(Names(7), std::vector<std::string>{"AS"});
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(card->GetX(), x);
    EXPECT_EQ(card->GetY(), y);
    EXPECT_EQ(card->GetPriority(), priority);
    // Nothing is dropped on the reserve.
    EXPECT_FALSE(Takes(6, Top(0)));
}

TEST_F(KindRulesTest, AnOptionBeforeTheFirstMoveAppliesAtOnceOrDealsAgain) {
    struct Case {
        int kind, options;
        bool redeals;
    } const cases[] = {
        {101, 1, true}, {102, 1, false}, {104, 3, false}, {105, 1, true}, {109, 1, false}, {109, 2, true},
        {110, 3, false}, {111, 1, true}, {112, 3, false}, {115, 1, true}, {115, 2, false}, {122, 1, true},
        {122, 2, false}, {124, 1, false}, {127, 1, true}, {129, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " options " << c.options);
        ChooseWith(c.kind, 0);
        std::string before = Deal();
        SetBlockWord(c.kind - 100, static_cast<uint32_t>(c.options) << 24);
        room->SettingsChanged();
        Pass();
        ASSERT_TRUE(UntilPlay());
        EXPECT_EQ(Deal() != before, c.redeals);
        EXPECT_EQ(Sol()->GameOptions(), c.options);
        // After the first move a change waits for the next game.
        ChooseWith(c.kind, 0);
        MarkAMove();
        before = Layout();
        SetBlockWord(c.kind - 100, static_cast<uint32_t>(c.options) << 24);
        room->SettingsChanged();
        Pass();
        EXPECT_EQ(Layout(), before);
        EXPECT_EQ(Sol()->GameOptions(), 0);
    }
    // Applied at once, the option rules the deal on the table.
    ChooseWith(102, 0);
    SetBlockWord(102 - 100, 0x01000000u);
    room->SettingsChanged();
    Recode(Top(0), "2C");
    EXPECT_FALSE(Takes(8, Top(0))) << "the foundations build in suit now";
}

// Fortress's rows touch: the cards of one row lie a pixel over the next.
// A click or a small jiggle leaves a card where it lies even when the row
// below would take it; dragged onto that row, it goes.
TEST_F(KindRulesTest, ACardReleasedWhereItWasLiftedStaysThoughATouchingRowTakesIt) {
    Choose(112);
    Recode(Top(7), "9S");
    Recode(Top(6), "8D");
    SolCard* eight = Top(6);
    ASSERT_TRUE(Takes(7, eight));
    for (int dy : {0, 3}) {
        Drag(eight, 0, dy);
        EXPECT_EQ(Top(6), eight) << dy;
        EXPECT_EQ(Name(Top(7)), "9S") << dy;
        EXPECT_EQ(Sol()->GetDeck()->GetMoveCounter(), 0) << dy;
    }
    DragTo(eight, 7);
    EXPECT_EQ(Top(7), eight);
}
