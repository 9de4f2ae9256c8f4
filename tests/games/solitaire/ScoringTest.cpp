// The kinds that score by hands and lines: Cribbage Square's rows and
// hands with the starter, Poker Square's lines, Slide's triples, Bowling's
// frames and sheets, and Spiderette's cleared columns; each game's end, its
// title, score and average.
#include "SolFixture.h"
#include "games/solitaire/Bowling.h"
#include "games/solitaire/BowlingSheet.h"
#include "games/solitaire/CribSquare.h"
#include "games/solitaire/PokrSquare.h"
#include "games/solitaire/Slide.h"
#include "games/solitaire/Spider.h"

using namespace sol_test;

namespace {

[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

class ScoringTest : public SolitaireTest {
protected:
    // The next card the stock turns.
    SolCard* NextStockCard() {
        for (int i = Sol()->GetDeck()->GetTop(); i >= 0; --i)
            if (!Sol()->Card(i)->IsPlaced())
                return Sol()->Card(i);
        return nullptr;
    }
    // The grid's cells laid with the names but the last, which comes from
    // the current pile by a drag; the standings follow.
    void FillGrid(int current, const std::vector<std::string>& grid, const std::string& starter) {
        int cells = static_cast<int>(grid.size());
        Recode(Top(current), grid.back());
        if (!starter.empty())
            Recode(NextStockCard(), starter);
        for (int i = 0; i + 1 < cells; ++i)
            Lay(i, {grid[static_cast<size_t>(i)]});
        // The last drag ends the game: the standings come, no waiting.
        SolCard* card = Top(current);
        SolHand* cell = Pile(cells - 1);
        int x = card->GetLeft() + 20, y = card->GetTop() + 8;
        int dx = cell->OutlineX() - card->GetX(), dy = cell->OutlineY() - card->GetY();
        Mouse(EVT_MOUSE_DOWN, x, y, MOD_LEFT_BUTTON);
        Mouse(EVT_MOUSE_MOVE, x + dx, y + dy, MOD_LEFT_BUTTON);
        Mouse(EVT_MOUSE_UP, x + dx, y + dy, MOD_LEFT_BUTTON);
        Pass();
    }
    // The title and score of the standings at the end; they are closed.
    std::pair<std::string, std::string> EndStandings() {
        EXPECT_TRUE(Until([&] { return Sol()->GetStandings() != nullptr; }));
        if (!Sol()->GetStandings())
            return {};
        std::pair<std::string, std::string> shown{Sol()->GetStandings()->TitleText(),
                                                  Sol()->GetStandings()->ScoreText()};
        Sol()->GetStandings()->GetOK()->Click();
        Pass();
        EXPECT_TRUE(UntilPlay());
        return shown;
    }
    uint32_t Stats(int kind) const { return BlockWord(30 + kind - 100); }
};

int g_setupOpened = 0;

// One ball: the bowler's next frame when its frame is over.
void Bowl(Bowler* b, int pins) {
    b->RecordBall(pins);
    if (!b->AdvanceBall())
        b->NextFrame();
}

}  // namespace

TEST_F(ScoringTest, CribbageSquareRowsDuringPlay) {
    struct Case {
        std::vector<std::string> row;
        int score;
    } const cases[] = {
        {{"5S", "5H", "5D", "JC"}, 14},   // four fifteens and three fives
        {{"4S", "5H", "6D", "6C"}, 12},   // two runs of three, a pair, two fifteens
        {{"2S", "2H", "9D", "KC"}, 2},
        {{"3H", "7H", "9H", "KH"}, 4},    // a flush of the four cells
    };
    for (const Case& c : cases) {
        Choose(CribSquare::kKind);
        for (int i = 0; i < 4; ++i) {
            Recode(Top(CribSquare::kCurrent), c.row[static_cast<size_t>(i)]);
            DragTo(Top(CribSquare::kCurrent), i);
        }
        EXPECT_EQ(Sol()->Score(), c.score) << c.row[0] << c.row[1] << c.row[2] << c.row[3];
        EXPECT_FALSE(Sol()->gameOver);
    }
}

TEST_F(ScoringTest, CribbageSquareEndsAWinAt75) {
    struct Case {
        std::vector<std::string> grid;
        std::string starter;
        const char* title;
        int score;
    } const cases[] = {
        // Rows 12, 12, 16, 5; columns 5, 5, 9, 10.
        {{"8H", "10S", "9C", "6S", "3S", "2C", "AH", "AS", "10D", "JC", "10H", "9S", "4S", "4D", "JH", "5H"},
         "9H", "Game Over", 74},
        // Rows 9, 14, 4, 7; columns 7, 12, 8, 14.
        {{"JH", "10H", "10C", "6C", "5S", "5D", "KH", "8H", "9C", "10S", "9S", "7C", "3C", "4H", "10D", "8C"},
         "5H", "Winner", 75},
    };
    uint32_t played = Stats(CribSquare::kKind) >> 16;
    for (const Case& c : cases) {
        Choose(CribSquare::kKind);
        FillGrid(CribSquare::kCurrent, c.grid, c.starter);
        EXPECT_EQ(Name(Top(CribSquare::kCurrent)), c.starter);
        auto [title, score] = EndStandings();
        EXPECT_EQ(title, c.title) << c.score;
        EXPECT_EQ(score, std::to_string(c.score));
        EXPECT_EQ(Stats(CribSquare::kKind) >> 16, ++played);
    }
    // The average of 74 and 75.
    EXPECT_EQ(Stats(CribSquare::kKind) & 0xFFFF, 74u);
}

TEST_F(ScoringTest, PokerSquareLines) {
    struct Case {
        std::vector<int> ranks, suits;
        int points;
    } const cases[] = {
        {{13, 12, 11, 10, 1}, {0, 1, 2, 3, 0}, 25},   // K Q J 10 A mixed
        {{13, 12, 11, 10, 1}, {2, 2, 2, 2, 2}, 100},  // the same suited
        {{1, 2, 3, 4, 5}, {0, 1, 0, 2, 3}, 25},
        {{12, 11, 10, 9, 8}, {3, 3, 3, 3, 3}, 60},
        {{1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, 60},
        {{7, 7, 7, 7, 2}, {0, 1, 2, 3, 0}, 30},
        {{7, 7, 7, 2, 2}, {0, 1, 2, 3, 0}, 20},
        {{2, 5, 9, 11, 13}, {1, 1, 1, 1, 1}, 10},
        {{7, 7, 7, 2, 3}, {0, 1, 2, 3, 0}, 15},
        {{7, 7, 3, 2, 3}, {0, 1, 2, 3, 0}, 5},
        {{7, 7, 4, 2, 3}, {0, 1, 2, 3, 0}, 2},
        {{13, 12, 11, 10, 2}, {0, 1, 2, 3, 0}, 0},
        {{2, 1, 13, 12, 11}, {0, 1, 2, 3, 0}, 0},   // no corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(PokrSquare::LinePoints(c.ranks.data(), c.suits.data()), c.points)
            << c.ranks[0] << " " << c.ranks[1] << " " << c.ranks[2] << " " << c.ranks[3] << " " << c.ranks[4];
}

TEST_F(ScoringTest, PokerSquareEndsAWinAt100) {
    struct Case {
        std::vector<std::string> grid;
        const char* title;
        int score;
    } const cases[] = {
        // Rows 0, 15, 15, 2, 15; columns 25, 15, 5, 5, 2.
        {{"10C", "3D", "5D", "8C", "AD", "KH", "KC", "9H", "6D", "KS", "JS", "6H", "5S",
          "6C",  "6S", "QH", "3C", "JD", "QS", "AS", "9C", "3H", "9S", "QC", "9D"},
         "Game Over", 99},
        // A royal flush in row 0, nothing else.
        {{"10S", "JS", "QS", "KS", "AS", "2H", "4C", "5H", "8S", "7D", "3C", "2C", "7S",
          "5C",  "10D", "4S", "6H", "AH", "9S", "8C", "6C", "9D", "KD", "JH", "QD"},
         "Winner", 100},
    };
    for (const Case& c : cases) {
        Choose(PokrSquare::kKind);
        FillGrid(PokrSquare::kCurrent, c.grid, "");
        EXPECT_EQ(Pile(PokrSquare::kCurrent)->Count(), 0) << "no card turned after the last cell";
        auto [title, score] = EndStandings();
        EXPECT_EQ(title, c.title) << c.score;
        EXPECT_EQ(score, std::to_string(c.score));
    }
    EXPECT_EQ(Stats(PokrSquare::kKind), 0x00020000u | 99u);
}

TEST_F(ScoringTest, SlideScoresTheKthTripleKTimesItsRank) {
    struct Case {
        std::vector<int> ranks;   // the triples in the order they left
        int score;
        const char* title;
    } const cases[] = {
        {{2, 5, 13}, 51, "Game Over"},
        {{2, 6, 9, 10, 11, 12, 13}, 299, "Game Over"},
        {{1, 7, 9, 10, 11, 12, 13}, 300, "Winner"},
    };
    static const char* const kRanks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (const Case& c : cases) {
        Choose(Slide::kKind);
        ClearTable();
        std::vector<std::string> home;
        for (int r : c.ranks)
            for (const char* suit : {"S", "H", "D"})
                home.push_back(std::string(kRanks[r]) + suit);
        for (size_t k = 0; k < home.size(); k += 9)
            Lay(Slide::kFirstFoundation + static_cast<int>(k / 9),
                std::vector<std::string>(home.begin() + static_cast<long>(k),
                                         home.begin() + static_cast<long>(std::min(k + 9, home.size()))));
        EXPECT_EQ(Sol()->Score(), c.score);
        // Everything else on the waste: the stock and the turned card used up.
        std::vector<std::string> rest;
        for (int i = 0; i < 52; ++i)
            if (!Sol()->Card(i)->GetPile())
                rest.push_back(Name(Sol()->Card(i)));
        Lay(Slide::kWaste, rest);
        ASSERT_EQ(Sol()->GetStock()->GetCount(), 0);
        Sol()->GoTo(SOL_PLAY);
        auto [title, score] = EndStandings();
        EXPECT_EQ(title, c.title) << c.score;
        EXPECT_EQ(score, std::to_string(c.score));
    }
}

TEST_F(ScoringTest, SlideTriplesLeaveAndOneUndoBringsThemBack) {
    Choose(Slide::kKind);
    // Slots 0 and 6 of column 0 hold sevens; the turned card makes three.
    Recode(Top(0), "7S");
    Recode(Top(6), "7H");
    SolCard* under = Top(12);
    Recode(Top(Slide::kTurned), "7D");
    SolCard* seven = Top(Slide::kTurned);
    // The third seven goes to slot 12, first emptied: its card to the waste.
    Lay(Slide::kWaste, {Name(under)});
    int stock = Sol()->GetStock()->GetCount();
    DragTo(seven, 12);
    EXPECT_EQ(Pile(0)->Count() + Pile(6)->Count() + Pile(12)->Count(), 0);
    EXPECT_EQ(Names(Slide::kFirstFoundation), (std::vector<std::string>{"7S", "7H", "7D"}));
    EXPECT_EQ(Sol()->Score(), 7);
    EXPECT_EQ(Sol()->GetStock()->GetCount(), stock - 1);
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Names(0), std::vector<std::string>{"7S"});
    EXPECT_EQ(Names(6), std::vector<std::string>{"7H"});
    EXPECT_EQ(Pile(12)->Count(), 0);
    EXPECT_EQ(Top(Slide::kTurned), seven);
    EXPECT_EQ(Sol()->GetStock()->GetCount(), stock);
    EXPECT_EQ(Sol()->Score(), 0);
}

// The first card turned and the deal's triples taken home belong to the
// deal: nothing to take back, and the game has not begun.
TEST_F(ScoringTest, SlideBeginsWithItsFirstCardTurnedAndNothingToUndo) {
    Choose(Slide::kKind);
    ASSERT_NE(Top(Slide::kTurned), nullptr);
    EXPECT_EQ(Sol()->GetStock()->GetCount(), 27);
    EXPECT_TRUE(Sol()->IsPreGame());
    EXPECT_EQ(Sol()->GetDeck()->GetMoveCounter(), 0);
    std::string dealt = Layout();
    Click(Sol()->GetUndoButton());
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Layout(), dealt);
    EXPECT_EQ(Sol()->GetStock()->GetCount(), 27);
}

TEST_F(ScoringTest, SlideArrowsPushARowAlong) {
    Choose(Slide::kKind);
    SolCard* row[6];
    for (int k = 0; k < 6; ++k)
        row[k] = Top(k);
    SolCard* in = Top(Slide::kTurned);
    // A left arrow on the full first row: slot 5's card leaves, the rest
    // move right, the turned card enters at slot 0.
    Click(As<Slide>()->Button(0));
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Top(0), in);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Top(k + 1), row[k]) << k;
    EXPECT_FALSE(row[5]->GetPile() == Pile(5));
    EXPECT_NE(Top(Slide::kTurned), nullptr) << "the next card is turned";
    // The right arrow of the same row pushes slot 0's card out.
    SolCard* next = Top(Slide::kTurned);
    Click(As<Slide>()->Button(4));
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Top(5), next);
    EXPECT_EQ(Top(0), row[0]);
    EXPECT_FALSE(in->GetPile() == Pile(0));
}

TEST_F(ScoringTest, BowlingFramesAndMarks) {
    struct Case {
        const char* what;
        std::vector<int> balls;
        std::vector<int> totals;   // of frames 0.. as far as given
        std::vector<const char*> tenth;
    } const cases[] = {
        {"twelve strikes", std::vector<int>(12, 10), {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, {"X", "X", "X"}},
        {"strike, strike, 0, 0", {10, 10, 0, 0}, {20, 30, 30}, {}},
        {"0 0, strike, strike, 5 3", {0, 0, 10, 10, 5, 3}, {0, 25, 43, 51}, {}},
        {"a spare and a strike in the tenth", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 3, 10},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 20}, {"7", "/", "X"}},
    };
    for (const Case& c : cases) {
        Choose(Bowling::kKind);
        Bowler* b = As<Bowling>()->BowlerAt(0);
        for (int pins : c.balls)
            Bowl(b, pins);
        for (size_t f = 0; f < c.totals.size(); ++f) {
            EXPECT_EQ(b->FrameScore(static_cast<int>(f)), c.totals[f]) << c.what << " frame " << f;
            kelText* total = b->Sheet()->Mark(f < 9 ? 3 * static_cast<int>(f) + 2 : 30);
            ASSERT_NE(total, nullptr) << c.what << " frame " << f;
            EXPECT_EQ(std::string(total->GetText()), std::to_string(c.totals[f])) << c.what << " frame " << f;
        }
        for (size_t k = 0; k < c.tenth.size(); ++k) {
            kelText* mark = b->Sheet()->Mark(27 + static_cast<int>(k));
            ASSERT_NE(mark, nullptr) << c.what;
            EXPECT_STREQ(mark->GetText(), c.tenth[k]) << c.what << " ball " << k;
        }
    }
    // The marks of the second case: X, X, 0 and 0.
    Choose(Bowling::kKind);
    Bowler* b = As<Bowling>()->BowlerAt(0);
    for (int pins : {10, 10, 0, 0})
        Bowl(b, pins);
    EXPECT_STREQ(b->Sheet()->Mark(0)->GetText(), "X");
    EXPECT_STREQ(b->Sheet()->Mark(3)->GetText(), "X");
    EXPECT_STREQ(b->Sheet()->Mark(6)->GetText(), "0");
    EXPECT_STREQ(b->Sheet()->Mark(7)->GetText(), "0");
}

TEST_F(ScoringTest, BowlingWinsAt230) {
    struct Case {
        std::vector<int> balls;
        const char* title;
        int score;
    } const cases[] = {
        {{10, 10, 10, 10, 10, 10, 10, 10, 0, 5, 0, 9}, "Game Over", 229},
        {{10, 10, 10, 10, 10, 10, 10, 10, 0, 6, 0, 8}, "Winner", 230},
    };
    for (const Case& c : cases) {
        Choose(Bowling::kKind);
        Bowler* b = As<Bowling>()->BowlerAt(0);
        for (int pins : c.balls)
            Bowl(b, pins);
        EXPECT_EQ(As<Bowling>()->FinalScore(), c.score);
        Sol()->gameOver = 1;
        Sol()->GoTo(SOL_PLAY);
        auto [title, score] = EndStandings();
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(score, std::to_string(c.score));
    }
    EXPECT_EQ(Stats(Bowling::kKind), 0x00020000u | 229u);
}

TEST_F(ScoringTest, BowlingBallsEndAsTheirPilesFill) {
    Choose(Bowling::kKind);
    Bowling* bowling = As<Bowling>();
    Bowler* b = bowling->BowlerAt(0);
    // A seven on pin 4: lower pins take only lower ranks, higher pins higher.
    ClickStock();
    Recode(Top(Bowling::kBall), "7S");
    DragTo(Top(Bowling::kBall), 4);
    ASSERT_EQ(Names(4), std::vector<std::string>{"7S"});
    ClickStock();
    Recode(Top(Bowling::kBall), "8H");
    SolCard* eight = Top(Bowling::kBall);
    DragTo(eight, 3);
    EXPECT_EQ(Pile(3)->Count(), 0) << "an eight left of the seven";
    DragTo(eight, 5);
    EXPECT_EQ(Names(5), std::vector<std::string>{"8H"});
    // Another seven only on the seven's pin.
    ClickStock();
    Recode(Top(Bowling::kBall), "7D");
    DragTo(Top(Bowling::kBall), 6);
    EXPECT_EQ(Pile(6)->Count(), 0);
    DragTo(Top(Bowling::kBall), 4);
    EXPECT_EQ(Pile(4)->Count(), 2);
    // Three cards on the first waste pile end ball 0 with two pins down.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b->Ball(), 0);
        ClickStock();
        SolCard* card = Top(Bowling::kBall);
        DragTo(card, Bowling::kFirstWaste);
        ASSERT_EQ(card->GetPile(), Pile(Bowling::kFirstWaste)) << k;
    }
    EXPECT_EQ(b->Ball(), 1);
    EXPECT_EQ(b->BallPins(0), 2);
    EXPECT_STREQ(b->Sheet()->Mark(0)->GetText(), "2");
    EXPECT_TRUE(MenuGrayed(Solitaire_Game::kUndoCommand)) << "no undo into a ball that is over";
    EXPECT_TRUE(MenuGrayed(40017)) << "Bowling is never saved";
}

TEST_F(ScoringTest, BowlingShowsTheInitialsAndTheyOpenThePlayerSetup) {
    game->Seat(0).SetName("jo");
    g_setupOpened = 0;
    Hooks().showPlayerSetup = [] { ++g_setupOpened; };
    Choose(Bowling::kKind);
    BowlingScoreSheet* sheet = As<Bowling>()->BowlerAt(0)->Sheet();
    ASSERT_NE(sheet->Name(), nullptr);
    EXPECT_STREQ(sheet->Name()->GetText(), "JO");
    EXPECT_TRUE(sheet->IsVisible());
    EXPECT_FALSE(As<Bowling>()->BowlerAt(1)->Sheet()->IsVisible()) << "an empty seat has no sheet";
    Click(sheet->Name());
    EXPECT_EQ(g_setupOpened, 1);
}

TEST_F(ScoringTest, SpideretteClearsAKingToAceColumnAndOneUndoBringsItBack) {
    struct Case {
        bool onFaceDown;   // the run lies on a face-down card
        int cleared;
    } const cases[] = {{false, 13}, {true, 0}};
    for (const Case& c : cases) {
        Choose(Spider::kKind);
        ClearTable();
        if (c.onFaceDown) {
            Lay(0, {"9S"});
            Pile(0)->CardAt(0)->ShowBack();
        }
        // King down to two of mixed suits, the ace on column 1.
        Lay(0, {"KS", "QH", "JD", "10C", "9H", "8S", "7D", "6C", "5H", "4S", "3D", "2C"});
        Lay(1, {"AH"});
        Lay(2, {"QC"});
        SolCard* ace = Top(1);
        DragTo(ace, 0);
        EXPECT_EQ(Pile(0)->Count(), c.onFaceDown ? 14 : 0);
        EXPECT_EQ(Sol()->GetFoundationCount(), c.cleared);
        if (!c.onFaceDown) {
            EXPECT_EQ(Sol()->Score(), 13);
            CtrlZ();
            ASSERT_TRUE(UntilPlay());
            EXPECT_EQ(Pile(0)->Count(), 12) << "all thirteen back, the ace on its column";
            EXPECT_EQ(Name(Top(0)), "2C");
            EXPECT_EQ(Name(Pile(0)->CardAt(0)), "KS");
            EXPECT_EQ(Top(1), ace);
            EXPECT_EQ(Sol()->GetFoundationCount(), 0);
            EXPECT_EQ(Sol()->GetDeck()->GetMoveCounter(), 0);
        }
    }
}

TEST_F(ScoringTest, BowlersTakeTurnsFrameByFrame) {
    SeatRecord& second = game->Seat(1);
    second.SetName("Bo");
    second.kind = kSeatHuman;
    second.picture = 4;
    Choose(Bowling::kKind);
    Bowling* bowling = As<Bowling>();
    ASSERT_EQ(bowling->BowlerCount(), 2);
    BowlingScoreSheet* sheets[2] = {bowling->BowlerAt(0)->Sheet(), bowling->BowlerAt(1)->Sheet()};
    EXPECT_TRUE(sheets[1]->IsVisible());
    EXPECT_STREQ(sheets[1]->Name()->GetText(), "BO");
    EXPECT_EQ(sheets[1]->GetY() - sheets[0]->GetY(), 50);
    EXPECT_FALSE(bowling->BowlerAt(2)->Sheet()->IsVisible());
    // The marker over bowler 0's sheet blinks.
    kelView* marker = bowling->Marker();
    EXPECT_EQ(marker->GetY(), sheets[0]->GetY());
    bool shown = marker->IsVisible();
    ASSERT_TRUE(Until([&] { return marker->IsVisible() != shown; }, 60));
    // A strike: every pin down by the first ball ends bowler 0's frame.
    static const char* const kPins[10] = {"AS", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S"};
    for (int p = 0; p < 10; ++p)
        Lay(p, {kPins[p]});
    Sol()->GoTo(SOL_PLAY);
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(bowling->BowlerAt(0)->BallPins(0, 0), 10);
    EXPECT_STREQ(sheets[0]->Mark(0)->GetText(), "X");
    EXPECT_EQ(bowling->CurrentBowler(), 1);
    EXPECT_EQ(bowling->BowlerAt(0)->Frame(), 1);
    EXPECT_EQ(bowling->BowlerAt(1)->Frame(), 0);
    EXPECT_EQ(marker->GetY(), sheets[1]->GetY());
    // A fresh rack for the next bowler.
    for (int p = 0; p < 13; ++p)
        EXPECT_EQ(Pile(p)->Count(), 0) << p;
    EXPECT_EQ(Sol()->GetStock()->GetCount(), 52);
}
