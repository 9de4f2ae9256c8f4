// The kinds played by clicks: Pyramid's pairs and kings, its talon and waste
// list, Triplets' runs of three and its score, Nestor's pairs; each Undo
// takes a whole play back.
#include "SolFixture.h"
#include "games/solitaire/Gaps.h"
#include "games/solitaire/Nestor.h"
#include "games/solitaire/Pyramid.h"
#include "games/solitaire/Triplets.h"

using namespace sol_test;

namespace {

// The initialiser runs before main, so the environment is registered before gtest starts the
// tests; gtest takes ownership of the object. The pointer is never read, hence maybe_unused.
[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

}  // namespace

// The four aliases below name this one class. TEST_F builds the suite name from the alias, so the
// tests report under their own game while sharing ClickOn.
class ClickFixture : public SolitaireTest {
protected:
    // A press and release on the card's top strip.
    void ClickOn(SolCard* card) {
        // The coordinates are taken once, before the first event, so move, press and release all
        // hit the same point even if the card reacts in between.
        int x = card->GetLeft() + 10, y = card->GetTop() + 8;
        Mouse(EVT_MOUSE_MOVE, x, y, 0);
        Mouse(EVT_MOUSE_DOWN, x, y, MOD_LEFT_BUTTON);
        Mouse(EVT_MOUSE_UP, x, y, MOD_LEFT_BUTTON);
        Pass();
        // ASSERT_TRUE returns from ClickOn only. When play does not resume the failure is
        // recorded, but the calling test runs on to its next line.
        ASSERT_TRUE(UntilPlay());
    }
};

using PyramidTest = ClickFixture;
using TripletsTest = ClickFixture;
using NestorTest = ClickFixture;
using GapsTest = ClickFixture;

TEST_F(PyramidTest, AKingGoesHomeWithOneClickEvenWhileAnotherCardIsSelected) {
    Choose(Pyramid::kKind);
    // CardAt counts row by row from the tip, so row r starts at r(r-1)/2: row 6 at 15, row 7 at
    // 21. A card at i in row r lies under i+r and i+r+1, which makes 21 and 22 the covers of 15.
    SolHand* pyramid = Pile(Pyramid::kPyramid);
    // Row 7's first card is a king, its second a five.
    Recode(pyramid->CardAt(21), "KS");
    Recode(pyramid->CardAt(22), "5H");
    ClickOn(pyramid->CardAt(22));
    ASSERT_EQ(Name(As<Pyramid>()->Selected()), "5H");
    // Held by pointer, because index 21 belongs to another card once the king has left the pile.
    SolCard* king = pyramid->CardAt(21);
    ClickOn(king);
    EXPECT_EQ(Names(Pyramid::kFoundation), std::vector<std::string>{"KS"});
    EXPECT_EQ(As<Pyramid>()->Selected(), nullptr);
    EXPECT_EQ(Sol()->Score(), 1);
    // The card it covered in row 6 is now half free.
    EXPECT_EQ(pyramid->CardAt(15)->coveredBy[0], nullptr);
    EXPECT_NE(pyramid->CardAt(15)->coveredBy[1], nullptr);
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Pile(Pyramid::kFoundation)->Count(), 0);
    EXPECT_EQ(pyramid->PositionOf(king) >= 0, true);
    EXPECT_EQ(pyramid->CardAt(15)->coveredBy[0], king);
}

TEST_F(PyramidTest, PairsOfThirteenCoveredCardsAndUndo) {
    Choose(Pyramid::kKind);
    SolHand* pyramid = Pile(Pyramid::kPyramid);
    // Cards 26 and 27 are the two covers of card 20, the last of row 6. Six and seven make 13, as
    // do queen (12) and ace (1), so the second pair can only be played after the first.
    Recode(pyramid->CardAt(26), "6D");
    Recode(pyramid->CardAt(27), "7C");
    Recode(pyramid->CardAt(20), "QH");
    Recode(Pile(1)->Top(), "AS");
    SolCard* covered = pyramid->CardAt(20);
    // A covered card answers no click.
    ClickOn(covered);
    EXPECT_EQ(As<Pyramid>()->Selected(), nullptr);
    SolCard* six = pyramid->CardAt(26);
    SolCard* seven = pyramid->CardAt(27);
    ClickOn(six);
    ClickOn(six);
    EXPECT_EQ(As<Pyramid>()->Selected(), nullptr) << "a second click lets go";
    ClickOn(six);
    ClickOn(seven);
    EXPECT_EQ(Names(Pyramid::kFoundation), (std::vector<std::string>{"6D", "7C"}));
    // The queen is free now, and goes with the reserve's ace.
    ClickOn(covered);
    ClickOn(Pile(1)->Top());
    EXPECT_EQ(Pile(Pyramid::kFoundation)->Count(), 4);
    EXPECT_EQ(Pile(1)->Count(), 0);
    // One Undo, one pair.
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Names(Pyramid::kFoundation), (std::vector<std::string>{"6D", "7C"}));
    EXPECT_EQ(Names(1), std::vector<std::string>{"AS"});
    // Undo has to restore the place on the table as well as the pile; these are the coordinates of
    // the last card of row 6.
    EXPECT_EQ(covered->GetX(), 401);
    EXPECT_EQ(covered->GetY(), 181);
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Pile(Pyramid::kFoundation)->Count(), 0);
    EXPECT_EQ(pyramid->Count(), 28);
    // The covering links come back to the same card objects and in the same slots, left cover
    // first. Without them the queen would count as free again.
    EXPECT_EQ(covered->coveredBy[0], six);
    EXPECT_EQ(covered->coveredBy[1], seven);
}

TEST_F(PyramidTest, CoveredCardsFaceDownTurnUpWhenFreed) {
    // A kind's options sit in the top byte of its block word, so this is option value 1. It is set
    // before Choose so that the deal follows it: rows 1 to 6 face down, the seven cards of row 7
    // face up.
    SetBlockWord(Pyramid::kKind - 100, 0x01000000u);
    Choose(Pyramid::kKind);
    SolHand* pyramid = Pile(Pyramid::kPyramid);
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(pyramid->CardAt(i)->IsFaceUp(), i >= 21) << i;
    Recode(pyramid->CardAt(21), "KS");
    Recode(pyramid->CardAt(22), "KH");
    ClickOn(pyramid->CardAt(21));
    EXPECT_FALSE(pyramid->CardAt(15)->IsFaceUp());
    // The pile has closed up after the first king, so index 21 is now the king of hearts, formerly
    // at 22. Card 15 keeps its index because only later cards left.
    ClickOn(pyramid->CardAt(21));
    EXPECT_TRUE(pyramid->CardAt(15)->IsFaceUp());
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_FALSE(pyramid->CardAt(15)->IsFaceUp());
}

TEST_F(PyramidTest, AStockTurnMovesTheTalonCardDownAndUndoBringsBothBack) {
    Choose(Pyramid::kKind);
    ClickStock();
    SolCard* first = Pile(Pyramid::kTalon)->Top();
    ASSERT_NE(first, nullptr);
    // The talon holds one card here, so the second turn pushes the first card to the waste. That
    // is two card moves in one play, and the single Undo below must reverse both.
    ClickStock();
    SolCard* second = Pile(Pyramid::kTalon)->Top();
    EXPECT_EQ(Pile(Pyramid::kTalon)->Count(), 1);
    EXPECT_EQ(Pile(Pyramid::kWaste)->Top(), first);
    EXPECT_EQ(Sol()->GetStock()->GetCount(), 15);
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Pile(Pyramid::kTalon)->Top(), first);
    EXPECT_EQ(Pile(Pyramid::kWaste)->Count(), 0);
    EXPECT_FALSE(second->IsPlaced());
    EXPECT_EQ(Sol()->GetStock()->GetCount(), 16);
    // A talon card played home before a turn stays home when the turn is
    // taken back.
    Recode(first, "KD");
    ClickOn(first);
    ASSERT_EQ(Names(Pyramid::kFoundation), std::vector<std::string>{"KD"});
    // The talon is empty at this turn, so nothing goes to the waste and the Undo has only the
    // newly turned card to return.
    ClickStock();
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Names(Pyramid::kFoundation), std::vector<std::string>{"KD"});
    EXPECT_EQ(Pile(Pyramid::kTalon)->Count(), 0);
}

TEST_F(PyramidTest, WithoutAWastePileTheSavedGameKeepsEveryTalonCard) {
    // Option value 8 plays without a waste pile: each turn adds to the talon, and five turns leave
    // five cards there.
    SetBlockWord(Pyramid::kKind - 100, 0x08000000u);
    Choose(Pyramid::kKind);
    for (int k = 0; k < 5; ++k)
        ClickStock();
    ASSERT_EQ(Pile(Pyramid::kTalon)->Count(), 5);
    EXPECT_EQ(Pile(Pyramid::kWaste)->Count(), 0);
    std::string saved = Layout();
    room->PackGameState();
    room->SaveGameDialog(1);
    const std::vector<uint8_t>& bytes = MemorySave::Stored();
    // The save holds one byte per talon card from offset 324, its position in the deck. Five cards
    // fill 324 to 328, and 255, which no deck position can reach, marks the next entry as empty.
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(bytes[324 + j], Sol()->DeckPositionOf(Pile(Pyramid::kTalon)->CardAt(j))) << j;
    EXPECT_EQ(bytes[329], 255);
    // One more turn makes the table differ from the save, so the final comparison passes only if
    // loading really restored the layout.
    ClickStock();
    room->SaveGameDialog(2);
    room->UnpackGameState();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Layout(), saved);
}

TEST_F(TripletsTest, RunsOfThreeRoundTheCorner) {
    // Ranks run from 1 for the ace to 13 for the king, and the order of the three does not matter:
    // 6, 4, 5 counts. A run may pass the corner, as 13, 1, 2 does, but may not skip a rank: 12, 1,
    // 2 lacks the king.
    struct Case {
        int a, b, c;
        bool triplet;
    } const cases[] = {
        {12, 13, 1, true},  {13, 1, 2, true},   {11, 12, 1, false}, {4, 5, 6, true},  {6, 4, 5, true},
        {4, 5, 5, false},   {4, 6, 8, false},   {1, 2, 3, true},    {11, 12, 13, true}, {12, 1, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Triplets::IsTripletOfRanks(c.a, c.b, c.c), c.triplet) << c.a << " " << c.b << " " << c.c;
}

TEST_F(TripletsTest, ThreeClicksSendATripletHomeAndOneUndoBringsItBack) {
    Choose(Triplets::kKind);
    Recode(Top(0), "QS");
    Recode(Top(1), "KD");
    Recode(Top(2), "AH");
    Recode(Top(3), "JC");
    // J-Q-A is no triplet: the selection starts again from the last card.
    ClickOn(Top(3));
    ClickOn(Top(0));
    ClickOn(Top(2));
    EXPECT_EQ(Pile(Triplets::kFoundation)->Count(), 0);
    EXPECT_EQ(Name(As<Triplets>()->FirstSelected()), "AH");
    EXPECT_EQ(As<Triplets>()->SecondSelected(), nullptr);
    // The ace is still selected, so queen and king complete 1, 12, 13. The foundation receives the
    // cards in the order they were clicked, not by rank.
    ClickOn(Top(0));
    SolCard* king = Top(1);
    ClickOn(king);
    EXPECT_EQ(Names(Triplets::kFoundation), (std::vector<std::string>{"AH", "QS", "KD"}));
    EXPECT_EQ(Sol()->Score(), 3);
    EXPECT_EQ(Pile(1)->Count(), 2);
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Pile(Triplets::kFoundation)->Count(), 0);
    EXPECT_EQ(Top(1), king);
    EXPECT_EQ(Name(Top(0)), "QS");
    EXPECT_EQ(Name(Top(2)), "AH");
    EXPECT_EQ(Sol()->Score(), 0);
}

TEST_F(TripletsTest, SeventeenTripletsWinAndAKingLeftOverScores156) {
    struct Case {
        const char* left;
        int score;
    } const cases[] = {{"KH", 156}, {"QH", 51}};
    for (const Case& c : cases) {
        Choose(Triplets::kKind);
        ClearTable();
        // Every card home but one, left alone on fan 0.
        std::vector<std::string> home;
        for (int i = 0; i < 52; ++i)
            if (Name(Sol()->Card(i)) != c.left)
                home.push_back(Name(Sol()->Card(i)));
        Lay(Triplets::kFoundation, home);
        Lay(0, {c.left});
        // The count is set by hand to match the 51 cards laid, 17 triplets of three. With a queen
        // left the score is one point a card, 51; with a king left it is 156.
        Sol()->SetFoundationCount(51);
        Sol()->GoTo(SOL_PLAY);
        Pass();
        ASSERT_TRUE(Until([&] { return Sol()->GetStandings() != nullptr; }));
        EXPECT_STREQ(Sol()->GetStandings()->TitleText(), "Winner") << c.left;
        EXPECT_EQ(Sol()->Score(), c.score) << c.left;
        EXPECT_STREQ(Sol()->GetStandings()->ScoreText(), std::to_string(c.score).c_str()) << c.left;
        // Closing the standings brings the room back to play, which the next case needs before it
        // can choose the game again.
        Sol()->GetStandings()->GetOK()->Click();
        Pass();
        ASSERT_TRUE(UntilPlay());
    }
}

TEST_F(NestorTest, TwoCardsOfARankGoTogetherAndComeBackTogether) {
    Choose(Nestor::kKind);
    Recode(Top(0), "9S");
    Recode(Top(Nestor::kFirstReserve + 2), "9D");
    Recode(Top(1), "4C");
    // Both cards are kept by pointer, since Top gives a different card, or none, once they are
    // played.
    SolCard* column = Top(0);
    SolCard* reserve = Top(Nestor::kFirstReserve + 2);
    // A buried card answers no click; a card of another rank takes the
    // selection.
    ClickOn(Pile(0)->CardAt(0));
    EXPECT_EQ(As<Nestor>()->Selected(), nullptr);
    ClickOn(column);
    ClickOn(Top(1));
    EXPECT_EQ(Name(As<Nestor>()->Selected()), "4C");
    // The four holds the selection now, so this click moves it back to the nine of spades, and the
    // nine of diamonds then completes the pair.
    ClickOn(column);
    ClickOn(reserve);
    EXPECT_EQ(Names(Nestor::kDiscard), (std::vector<std::string>{"9S", "9D"}));
    EXPECT_EQ(Pile(Nestor::kFirstReserve + 2)->Count(), 0);
    EXPECT_EQ(Sol()->Score(), 2);
    // A right click does nothing.
    RightClick(Top(1));
    EXPECT_EQ(Sol()->Score(), 2);
    // One Undo reaches the pair, which also shows that the right click left no move of its own to
    // take back.
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Top(0), column);
    EXPECT_EQ(Top(Nestor::kFirstReserve + 2), reserve);
    EXPECT_EQ(Pile(Nestor::kDiscard)->Count(), 0);
    EXPECT_EQ(Sol()->Score(), 0);
}

TEST_F(GapsTest, AGapTakesTheNextCardOfItsSuitAndUndoPutsBothBack) {
    // With options 0 a card fits by either neighbour: 7H right of 6H, or 8C left of 9C. With
    // options 1 only the left neighbour counts, so 8C before 9C is refused. A lower card never
    // follows a higher one, as QS after KS shows.
    struct Case {
        int options;
        const char* left;    // the card left of the gap, or null
        const char* right;   // the card right of it, or null
        const char* card;
        bool fits;
    } const cases[] = {
        {0, "6H", nullptr, "7H", true},   {0, "6H", nullptr, "7D", false}, {0, "6H", nullptr, "8H", false},
        {0, nullptr, "9C", "8C", true},   {1, nullptr, "9C", "8C", false}, {1, "6H", "9C", "7H", true},
        {0, "KS", nullptr, "QS", false},
    };
    for (const Case& c : cases) {
        SetBlockWord(Gaps::kKind - 100, static_cast<uint32_t>(c.options) << 24);
        Choose(Gaps::kKind);
        // The gap at position 5 of row 1, the card to play in row 2.
        SolHand* row = Pile(1);
        SolCard* gap = Find("AS");
        if (row->CardAt(5) != gap) {
            // The ace of spades changes places with whatever lies there.
            SolCard* there = row->CardAt(5);
            ASSERT_FALSE(Gaps::IsGap(there));
            SolHand* gapRow = gap->GetPile();
            // Slot and coordinates are read before anything is overwritten. SetAt, SetPosition and
            // SetPile are each called for both cards, so that row, place on the table and owning
            // pile agree; the swap also works when both lie in row 1.
            int at = gapRow->PositionOf(gap);
            int gx = gap->GetX(), gy = gap->GetY();
            gapRow->SetAt(at, there);
            row->SetAt(5, gap);
            gap->SetPosition(there->GetX(), there->GetY());
            there->SetPosition(gx, gy);
            gap->SetPile(row);
            there->SetPile(gapRow);
        }
        // Its neighbours: the cards of the case, or twos, which nothing here
        // follows.
        ASSERT_FALSE(Gaps::IsGap(row->CardAt(4)));
        ASSERT_FALSE(Gaps::IsGap(row->CardAt(6)));
        Recode(row->CardAt(4), c.left ? c.left : "2D");
        Recode(row->CardAt(6), c.right ? c.right : "2C");
        // Slot 8 stands in when slot 7 holds a gap; the assertion below stops the test if that is
        // a gap too.
        SolCard* card = Pile(2)->CardAt(7);
        if (Gaps::IsGap(card))
            card = Pile(2)->CardAt(8);
        ASSERT_FALSE(Gaps::IsGap(card));
        Recode(card, c.card);
        EXPECT_EQ(As<Gaps>()->Fits(card, gap), c.fits) << c.card << " options " << c.options;
        // A play that fits swaps card and gap, so both x positions are noted first, to check the
        // exchange and then its Undo.
        int cardX = card->GetX(), gapX = gap->GetX();
        ClickOn(card);
        EXPECT_EQ(As<Gaps>()->Selected(), card);
        ClickOn(gap);
        if (!c.fits) {
            EXPECT_EQ(row->CardAt(5), gap) << c.card;
            EXPECT_EQ(As<Gaps>()->Selected(), card) << "the selection stays";
            continue;
        }
        EXPECT_EQ(row->CardAt(5), card) << c.card;
        EXPECT_EQ(card->GetX(), gapX);
        EXPECT_EQ(gap->GetX(), cardX);
        EXPECT_EQ(Pile(2)->PositionOf(gap) >= 0, true);
        CtrlZ();
        ASSERT_TRUE(UntilPlay());
        EXPECT_EQ(row->CardAt(5), gap);
        EXPECT_EQ(card->GetX(), cardX);
        EXPECT_EQ(gap->GetX(), gapX);
    }
}

TEST_F(GapsTest, ATwoIsSelectedButNeverMoves) {
    Choose(Gaps::kKind);
    SolCard* two = Pile(0)->CardAt(0);
    SolCard* gap = nullptr;
    for (int j = 0; j < 13 && !gap; ++j)
        if (Gaps::IsGap(Pile(1)->CardAt(j)))
            gap = Pile(1)->CardAt(j);
    ASSERT_NE(gap, nullptr);
    ClickOn(two);
    EXPECT_EQ(As<Gaps>()->Selected(), two);
    ClickOn(gap);
    EXPECT_EQ(Pile(0)->CardAt(0), two);
    // The refused move left the two selected, so this counts as the second click on it and lets it
    // go.
    ClickOn(two);
    EXPECT_EQ(As<Gaps>()->Selected(), nullptr);
}
