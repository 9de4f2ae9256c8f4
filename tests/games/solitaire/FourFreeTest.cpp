// Four Free in the solitaire room: the deal, right clicks home, drops by the
// largest overlap, what a column and a cell refuse, and whole games won by
// the autoplay with their standings and statistics.
#include <regex>

#include "SolFixture.h"
#include "games/solitaire/FreeCell.h"

using namespace sol_test;

namespace {

using FourFreeTest = SolitaireTest;

constexpr int kCell = FreeCell::kFirstCell;
constexpr int kHome = FreeCell::kFirstFoundation;

}  // namespace

TEST_F(FourFreeTest, DealsEveryCardFaceUpOnEightColumns) {
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(Pile(i)->Count(), i < 4 ? 7 : 6) << "column " << i;
        for (int j = 0; j < Pile(i)->Count(); ++j)
            EXPECT_TRUE(Pile(i)->CardAt(j)->IsFaceUp());
    }
    for (int p = kCell; p < 16; ++p)
        EXPECT_EQ(Pile(p)->Count(), 0);
    EXPECT_EQ(Sol()->GetStock(), nullptr);
    EXPECT_EQ(CurrentGame()->GetRoomNumber(), kRoomSolitaire);
}

TEST_F(FourFreeTest, ARightClickSendsACardHome) {
    Recode(Top(0), "AS");
    Recode(Top(1), "2S");
    fake.sounds.clear();
    RightClick(Top(0));
    EXPECT_EQ(Names(kHome), std::vector<std::string>{"AS"});
    EXPECT_EQ(Sol()->Score(), 1);
    ASSERT_FALSE(fake.sounds.empty());
    EXPECT_EQ(fake.sounds.front().number, Solitaire_Game::kSoundHome);
    // Home even though an empty column would take it; the lowest
    // foundation that takes it.
    RightClick(Top(1));
    EXPECT_EQ(Names(kHome), (std::vector<std::string>{"AS", "2S"}));
    // A card under others stays.
    SolCard* buried = Pile(2)->CardAt(0);
    RightClick(buried);
    EXPECT_EQ(Pile(2)->CardAt(0), buried);
    EXPECT_EQ(Sol()->Score(), 2);
}

TEST_F(FourFreeTest, ADropGoesOnlyToTheLargestOverlap) {
    Recode(Top(5), "7H");
    Recode(Top(0), "8S");
    Recode(Top(1), "8C");
    SolCard* seven = Top(5);
    int homeX = seven->GetX(), homeY = seven->GetY();
    // Over column 0 by 36 columns of pixels, over column 1 by 18.
    Drag(seven, Top(0)->GetX() + 20 - homeX, Top(0)->GetY() + 12 - homeY);
    EXPECT_EQ(Top(0), seven);
    EXPECT_EQ(Pile(1)->Top()->GetRank(), 8);
    Click(Sol()->GetUndoButton());
    ASSERT_TRUE(UntilPlay());
    ASSERT_EQ(Top(5), seven);
    // Column 0 refuses; column 1 would take it, but only the larger overlap
    // is tried: the card goes back to its place.
    Recode(Top(0), "9S");
    Drag(seven, Top(0)->GetX() + 20 - homeX, Top(0)->GetY() + 12 - homeY);
    EXPECT_EQ(Top(5), seven);
    EXPECT_EQ(seven->GetX(), homeX);
    EXPECT_EQ(seven->GetY(), homeY);
    EXPECT_EQ(Sol()->GetDeck()->GetMoveCounter(), 0);
    // Released over its own column it stays there too.
    Drag(seven, 0, 30);
    EXPECT_EQ(Top(5), seven);
    EXPECT_EQ(seven->GetY(), homeY);
}

TEST_F(FourFreeTest, OnlySingleCardsMoveAndACellHoldsOne) {
    Recode(Pile(3)->CardAt(5), "5D");
    Recode(Top(3), "4C");
    Recode(Top(4), "6S");
    SolCard* five = Pile(3)->CardAt(5);
    DragTo(five, 4);
    EXPECT_EQ(Pile(3)->CardAt(5), five) << "a run is not lifted";
    EXPECT_EQ(Sol()->GetDeck()->GetMoveCounter(), 0);
    SolCard* a = Top(6);
    SolCard* b = Top(7);
    DragTo(a, kCell);
    EXPECT_EQ(Top(kCell), a);
    DragTo(b, kCell);
    EXPECT_EQ(Top(7), b) << "the cell is taken";
}

TEST_F(FourFreeTest, TheAutoplayWinsADealAndTheWinIsCounted) {
    ASSERT_EQ(BlockWord(43), 0u);
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] { return Sol()->GetStandings() != nullptr; }, 60000));
    SolStandingsDialog* standings = Sol()->GetStandings();
    EXPECT_STREQ(standings->TitleText(), "Winner");
    EXPECT_STREQ(standings->NameText(), "Tester");
    EXPECT_STREQ(standings->ScoreText(), "52");
    EXPECT_TRUE(std::regex_match(std::string(standings->TimeText()), std::regex("[0-9]+ min\\.   [0-9]+ sec\\.")))
        << standings->TimeText();
    EXPECT_EQ(BlockWord(43), 0x00010001u);
    EXPECT_TRUE(Sol()->IsWon());
    // The autoplay closes the standings and the next deal follows.
    ASSERT_TRUE(Until([&] { return Sol()->GetStandings() == nullptr; }, 200));
    ASSERT_TRUE(Until([&] { return Ready() && Sol()->IsPreGame(); }, 2000));
    EXPECT_EQ(Sol()->Score(), 0);
    room->SetAutoplay(false);
    EXPECT_EQ(BlockWord(43), 0x00010001u);
}

TEST_F(FourFreeTest, ADealWithoutMovesEndsAtOnceAsLost) {
    for (int cell = 0; cell < 3; ++cell)
        DragTo(Top(cell), kCell + cell);
    const char* cells[3] = {"9S", "9C", "9H"};
    for (int cell = 0; cell < 3; ++cell)
        Recode(Top(kCell + cell), cells[cell]);
    const char* tops[7] = {"KS", "KC", "KH", "KD", "3S", "3C", "5S"};
    for (int col = 0; col < 7; ++col)
        Recode(Top(col), tops[col]);
    Recode(Pile(7)->CardAt(Pile(7)->Count() - 2), "5C");
    Recode(Top(7), "9D");
    // A cell is free: the game goes on.
    EXPECT_TRUE(Sol()->MovesAvailable());
    EXPECT_EQ(Sol()->GetStandings(), nullptr);
    SolCard* nine = Top(7);
    int x = nine->GetLeft() + 20, y = nine->GetTop() + 8;
    Mouse(EVT_MOUSE_DOWN, x, y, MOD_LEFT_BUTTON);
    Mouse(EVT_MOUSE_MOVE, x + Pile(kCell + 3)->OutlineX() - nine->GetX(), y + 20 - nine->GetY(), MOD_LEFT_BUTTON);
    Mouse(EVT_MOUSE_UP, x + Pile(kCell + 3)->OutlineX() - nine->GetX(), y + 20 - nine->GetY(), MOD_LEFT_BUTTON);
    ASSERT_TRUE(Until([&] { return Sol()->GetStandings() != nullptr; }, 100));
    EXPECT_EQ(Top(kCell + 3), nine);
    EXPECT_FALSE(Sol()->MovesAvailable());
    EXPECT_STREQ(Sol()->GetStandings()->TitleText(), "Game Over");
    EXPECT_EQ(BlockWord(43), 0x00010000u);
}

TEST_F(FourFreeTest, ACardKeepsItsLast500MovesForUndo) {
    SolCard* card = Top(0);
    for (int k = 0; k < 501; ++k)
        DragTo(card, kCell + (k % 2));
    ASSERT_EQ(Top(kCell), card);
    EXPECT_EQ(card->HistoryCount(), 500);
    for (int k = 0; k < 501; ++k)
        Sol()->RequestUndo();
    // The first move has no entry left: the card stays where it put it.
    EXPECT_EQ(Top(kCell), card);
    EXPECT_EQ(card->HistoryCount(), 0);
    EXPECT_EQ(Sol()->GetDeck()->GetMoveCounter(), 0);
    EXPECT_TRUE(MenuGrayed(Solitaire_Game::kUndoCommand));
}
