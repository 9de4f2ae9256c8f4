// Klondike in the solitaire room: the deal, the stock with its option and
// its reset, Undo of turns and resets, a revealed card, and a saved game.
#include "SolFixture.h"
#include "games/solitaire/Klondike.h"

using namespace sol_test;

namespace {

// GoogleTest takes ownership of the environment, so nothing here deletes it. The initialiser runs
// before main, which registers it in time for the first test; the pointer itself is never read,
// hence maybe_unused.
[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

// Each test starts on a fresh Klondike table. Piles 0 to 6 are the columns, 7 to 10 the
// foundations and 11 the waste; the stock is no pile and is reached through the game. Where a test
// needs certain cards it recodes dealt ones, so that the outcome does not hang on the shuffle.
class KlondikeTest : public SolitaireTest {
protected:
    // Tests that never call Choose rely on this kind being on the table already.
    int StartKind() override { return 116; }
    Stock* TheStock() const { return Sol()->GetStock(); }
    SolHand* Waste() const { return Pile(Klondike::kWaste); }
    // A game without a reset button counts as not showing one, so the pointer is tested first.
    bool ResetShown() const { return Sol()->GetResetButton() && Sol()->GetResetButton()->IsVisible(); }
};

}  // namespace

// The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 52 - 28 = 24 for the stock.
TEST_F(KlondikeTest, DealsSevenColumnsAndLeavesTwentyFourInTheStock) {
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(Pile(i)->Count(), i + 1) << "column " << i;
        for (int j = 0; j <= i; ++j)
            EXPECT_EQ(Pile(i)->CardAt(j)->IsFaceUp(), j == i) << "column " << i << " card " << j;
    }
    for (int f = 7; f < 12; ++f)
        EXPECT_EQ(Pile(f)->Count(), 0) << f;
    EXPECT_EQ(TheStock()->GetCount(), 24);
    EXPECT_TRUE(TheStock()->IsVisible());
    EXPECT_EQ(TheStock()->GetTurnCount(), 3);
    EXPECT_FALSE(ResetShown());
    EXPECT_TRUE(MenuGrayed(Solitaire_Game::kUndoCommand));
    EXPECT_TRUE(Sol()->IsPreGame());
}

TEST_F(KlondikeTest, FlipOneEmptiesTheStockAfterTwentyFourClicksWithoutAReset) {
    // A kind's settings word has the index kind - 100, here 16. Its top byte is the option: 1
    // turns one card a click, 0 turns three. Choose follows because a new game reads the word.
    SetBlockWord(116 - 100, 0x01000000u);   // option 0 of Klondike
    Choose(116);
    EXPECT_EQ(TheStock()->GetTurnCount(), 1);
    for (int click = 1; click <= 24; ++click) {
        ClickStock();
        EXPECT_EQ(Waste()->Count(), click);
        EXPECT_EQ(TheStock()->GetCount(), 24 - click);
        EXPECT_FALSE(ResetShown()) << "click " << click;
    }
    EXPECT_FALSE(TheStock()->IsVisible());
    EXPECT_FALSE(Sol()->MovesAvailable() && TheStock()->GetCount() > 0);
    // Three at a time, the eighth click empties it and the reset appears.
    SetBlockWord(116 - 100, 0);
    Choose(116);
    // 24 / 3 = 8 clicks. The reset is looked for before each click, so it must still be hidden
    // when the last three cards are waiting.
    for (int click = 1; click <= 8; ++click) {
        EXPECT_FALSE(ResetShown());
        ClickStock();
    }
    EXPECT_EQ(Waste()->Count(), 24);
    EXPECT_TRUE(ResetShown());
}

TEST_F(KlondikeTest, UndoPutsAThreeCardTurnBackAndItTurnsAgainTheSame) {
    ClickStock();
    std::vector<std::string> turned = Names(Klondike::kWaste);
    ASSERT_EQ(turned.size(), 3u);
    EXPECT_EQ(TheStock()->GetCount(), 21);
    EXPECT_FALSE(MenuGrayed(Solitaire_Game::kUndoCommand));
    Click(Sol()->GetUndoButton());
    EXPECT_EQ(Waste()->Count(), 0);
    EXPECT_EQ(TheStock()->GetCount(), 24);
    // The cards are looked up by name because they have left the waste: back in the stock, a card
    // is neither visible nor placed on a pile.
    for (const std::string& name : turned) {
        EXPECT_FALSE(Find(name)->IsVisible()) << name;
        EXPECT_FALSE(Find(name)->IsPlaced()) << name;
    }
    EXPECT_TRUE(MenuGrayed(Solitaire_Game::kUndoCommand));
    // Undo has to restore the order within the stock as well as its count, or this turn would show
    // other cards or the same ones reversed.
    ClickStock();
    EXPECT_EQ(Names(Klondike::kWaste), turned);
}

// The Undo button looks as its menu item is: grayed before the first move
// and again once everything is taken back.
TEST_F(KlondikeTest, TheUndoButtonLooksGrayedWhileItsMenuItemIs) {
    // Both sides are checked at each stage, because the button's look and the menu item's state
    // could drift apart.
    kelButton* undo = Sol()->GetUndoButton();
    ASSERT_TRUE(MenuGrayed(Solitaire_Game::kUndoCommand));
    EXPECT_EQ(undo->GetButtonState(), BUTTON_DISABLED);
    ClickStock();
    ASSERT_FALSE(MenuGrayed(Solitaire_Game::kUndoCommand));
    EXPECT_NE(undo->GetButtonState(), BUTTON_DISABLED);
    Click(undo);
    ASSERT_TRUE(MenuGrayed(Solitaire_Game::kUndoCommand));
    EXPECT_EQ(undo->GetButtonState(), BUTTON_DISABLED);
}

TEST_F(KlondikeTest, ResetThenUndoRebuildsTheWaste) {
    ClickStock();
    std::vector<std::string> first = Names(Klondike::kWaste);
    // Counting starts at 2 because one click is already made: eight clicks of three cards fill the
    // waste with 24.
    for (int click = 2; click <= 8; ++click)
        ClickStock();
    std::vector<std::string> waste = Names(Klondike::kWaste);
    ASSERT_EQ(waste.size(), 24u);
    ASSERT_TRUE(ResetShown());
    Click(Sol()->GetResetButton());
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Waste()->Count(), 0);
    EXPECT_EQ(TheStock()->GetCount(), 24);
    EXPECT_FALSE(ResetShown());
    // The stock turns in the order of the first pass.
    ClickStock();
    EXPECT_EQ(Names(Klondike::kWaste), first);
    // The first Undo takes back the turn of three, the second the reset itself, so the whole waste
    // must return in its old order.
    CtrlZ();
    CtrlZ();
    EXPECT_EQ(Names(Klondike::kWaste), waste);
    EXPECT_EQ(Name(Waste()->Top()), waste.back());
    EXPECT_TRUE(Waste()->Top()->IsVisible());
    // With the reset undone the stock is empty again, and the button must come back or the player
    // could not start the next pass.
    EXPECT_EQ(TheStock()->GetCount(), 0);
    EXPECT_TRUE(ResetShown());
}

TEST_F(KlondikeTest, AMoveRevealsTheCardUnderItAndUndoHidesItAgain) {
    // A red seven on a black eight is a legal move, whatever was dealt.
    Recode(Top(0), "8S");
    Recode(Top(1), "7H");
    SolCard* under = Pile(1)->CardAt(0);
    ASSERT_FALSE(under->IsFaceUp());
    // The pointer is kept because Top(1) names another card once the seven has gone.
    SolCard* seven = Top(1);
    DragTo(seven, 0);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"8S", "7H"}));
    EXPECT_EQ(Pile(1)->Count(), 1);
    EXPECT_TRUE(under->IsFaceUp());
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Pile(1)->Count(), 2);
    EXPECT_EQ(Top(1), seven);
    EXPECT_FALSE(under->IsFaceUp());
    EXPECT_EQ(seven->GetX(), Pile(1)->OutlineX());
    // Card 0 lies at the pile's outline and card 1 lies 17 px lower; Undo must restore the exact
    // place as well as the pile.
    EXPECT_EQ(seven->GetY(), Pile(1)->OutlineY() + 17);
}

TEST_F(KlondikeTest, AnEmptiedColumnTakesOnlyAKing) {
    // Column 0 holds a single card, so moving its queen onto the black king empties it.
    Recode(Top(0), "QH");
    Recode(Top(1), "KS");
    SolCard* queen = Top(0);
    DragTo(queen, 1);
    ASSERT_EQ(Pile(0)->Count(), 0);
    Recode(Top(2), "JC");
    SolCard* jack = Top(2);
    DragTo(jack, 0);
    EXPECT_EQ(Pile(0)->Count(), 0) << "a jack on an empty column";
    EXPECT_EQ(Top(2), jack);
    Recode(Top(6), "KD");
    DragTo(Top(6), 0);
    EXPECT_EQ(Names(0), std::vector<std::string>{"KD"});
}

TEST_F(KlondikeTest, ASavedGameIs960BytesAndReopensAsItWas) {
    ClickStock();
    Recode(Top(0), "8S");
    Recode(Top(1), "7H");
    DragTo(Top(1), 0);
    std::string saved = Layout();
    // The menu command writes the game to the in-memory store, where its bytes can be read.
    game->MenuCommand(40017);
    const std::vector<uint8_t>& bytes = MemorySave::Stored();
    ASSERT_EQ(bytes.size(), 960u);
    // The common record fills the last 640 bytes: 960 - 640 = 320. Its first byte is the kind.
    EXPECT_EQ(bytes[320], 116) << "kind byte of the common record";
    // Column i card j at 52 + 20 i + j, the waste at 192, foundations empty.
    EXPECT_EQ(bytes[52], Sol()->DeckPositionOf(Pile(0)->CardAt(0)));
    EXPECT_EQ(bytes[53], Sol()->DeckPositionOf(Pile(0)->CardAt(1)));
    EXPECT_EQ(bytes[54], 255);
    // 52 + 20 * 6 + 6 = 178, the last card of the longest column. Cards are stored as deck
    // positions, and 255 marks a place without a card.
    EXPECT_EQ(bytes[52 + 20 * 6 + 6], Sol()->DeckPositionOf(Pile(6)->CardAt(6)));
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(bytes[192 + j], Sol()->DeckPositionOf(Waste()->CardAt(j)));
    EXPECT_EQ(bytes[195], 255);
    for (int k = 0; k < 52; ++k)
        EXPECT_EQ(bytes[k], 255);
    // One turn of three leaves 24 - 3 = 21.
    EXPECT_EQ(bytes[320 + 631], 21) << "stock count";
    // Twelve 4-byte x values, one per pile, start at 224; the y values follow at 224 + 48 = 272.
    // The waste is entry 11.
    EXPECT_EQ(rec::GetI32(&bytes[224 + 4 * 11]), Waste()->GetNextX());
    EXPECT_EQ(rec::GetI32(&bytes[272 + 4 * 1]), Pile(1)->GetNextY());

    // Play on, then open the saved game.
    ClickStock();
    ClickStock();
    ASSERT_NE(Layout(), saved);
    fake.answers = {IDYES};
    game->MenuCommand(57601);
    room->UnpackGameState();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Layout(), saved);
    EXPECT_EQ(TheStock()->GetCount(), 21);
    // The moves made before saving are not brought back, so a reopened game starts with nothing to
    // undo.
    EXPECT_TRUE(MenuGrayed(Solitaire_Game::kUndoCommand));
    EXPECT_EQ(Sol()->GetDeck()->GetMoveCounter(), 0);
    // The reopened game goes on: the next click turns the next three.
    ClickStock();
    EXPECT_EQ(Waste()->Count(), 6);
}

TEST_F(KlondikeTest, AnOptionChangedAfterTheFirstMoveWaitsForTheNextGame) {
    SetBlockWord(116 - 100, 0x01000000u);
    room->SettingsChanged();
    EXPECT_EQ(TheStock()->GetTurnCount(), 1) << "no move yet: it applies at once";
    ClickStock();
    SetBlockWord(116 - 100, 0);
    // A card has been turned by now, so the game in play keeps its one-card turn and the second
    // click brings the waste to 2, not 4.
    room->SettingsChanged();
    EXPECT_EQ(TheStock()->GetTurnCount(), 1);
    ClickStock();
    EXPECT_EQ(Waste()->Count(), 2);
    Choose(116);
    EXPECT_EQ(TheStock()->GetTurnCount(), 3);
}

TEST_F(KlondikeTest, TheWasteTheFoundationsAndTheirCardsRefuse) {
    // A column's card never goes to the waste.
    ClickStock();
    // Despite the variable's name this card is not recoded: it is whatever the deal put on top of
    // column 3.
    SolCard* seven = Top(3);
    DragTo(seven, Klondike::kWaste);
    EXPECT_EQ(Top(3), seven);
    EXPECT_EQ(Waste()->Count(), 3);
    // A foundation takes one card at a time: a two with an ace on it is not
    // taken even onto the ace of its suit.
    Recode(Top(0), "AD");
    // A right click sends the ace home, to the first foundation.
    RightClick(Top(0));
    ASSERT_EQ(Names(7), std::vector<std::string>{"AD"});
    Recode(Top(5), "2D");
    Recode(Top(6), "AS");
    SolCard* two = Top(5);
    // The black ace may lie on the red two. Dragging the two now lifts both cards, and that pair
    // is what the foundation must refuse.
    DragTo(Top(6), 5);
    ASSERT_EQ(Names(5).back(), "AS");
    DragTo(two, 7);
    EXPECT_EQ(Names(7), std::vector<std::string>{"AD"});
    EXPECT_EQ(Pile(5)->CardAt(Pile(5)->Count() - 2), two);
    // Foundation cards never leave.
    SolCard* ace = Top(7);
    DragTo(ace, 1);
    EXPECT_EQ(Top(7), ace);
}

TEST_F(KlondikeTest, TheLastClickTurnsWhatIsLeft) {
    ClickStock();
    // An ace sent home from the waste leaves 23 cards for the next pass, a number three does not
    // divide.
    Recode(Waste()->Top(), "AH");
    RightClick(Waste()->Top());
    ASSERT_EQ(Names(7), std::vector<std::string>{"AH"});
    while (TheStock()->GetCount() > 0)
        ClickStock();
    Click(Sol()->GetResetButton());
    ASSERT_TRUE(UntilPlay());
    ASSERT_EQ(TheStock()->GetCount(), 23);
    // Seven clicks turn 21 of the 23 cards; the eighth must turn the remaining two and still empty
    // the stock and show the reset.
    for (int click = 0; click < 7; ++click)
        ClickStock();
    EXPECT_EQ(TheStock()->GetCount(), 2);
    ClickStock();
    EXPECT_EQ(TheStock()->GetCount(), 0);
    EXPECT_EQ(Waste()->Count(), 23);
    EXPECT_FALSE(TheStock()->IsVisible());
    EXPECT_TRUE(ResetShown());
}

TEST_F(KlondikeTest, OpeningAGameTakesItsOptionAndItsTime) {
    // The low bits 0x1234 are a marker, to show later that opening a game replaces the option byte
    // alone.
    SetBlockWord(116 - 100, 0x01000000u | 0x1234u);
    Choose(116);
    ClickStock();
    for (int i = 0; i < 600; ++i)
        Pass();
    game->MenuCommand(40017);
    ASSERT_EQ(MemorySave::Stored().size(), 960u);
    EXPECT_EQ(MemorySave::Stored()[320 + 632], 1) << "the option byte";
    // The elapsed ticks are the last four bytes of the file, 956 to 959. The 600 passes give a
    // lower bound only, since the deal and the click take passes too.
    int32_t saved = rec::GetI32(&MemorySave::Stored()[320 + 636]);
    EXPECT_GE(saved, 600);
    // Another setting, a new game; the opened game brings its own back.
    SetBlockWord(116 - 100, 0x1234u);
    Choose(116);
    ASSERT_EQ(TheStock()->GetTurnCount(), 3);
    game->MenuCommand(57601);
    room->UnpackGameState();
    ASSERT_TRUE(UntilPlay());
    // The top byte comes from the saved game, which turned one card a click; the rest of the word
    // stays as it was.
    EXPECT_EQ(BlockWord(116 - 100), 0x01001234u) << "bits 0-23 kept";
    EXPECT_EQ(TheStock()->GetTurnCount(), 1);
    EXPECT_EQ(Waste()->Count(), 1);
    for (int i = 0; i < 120; ++i)
        Pass();
    game->MenuCommand(40185);
    ASSERT_NE(Sol()->GetStandings(), nullptr);
    // The clock goes on from the saved time, not from zero: the 120 passes come on top of it.
    EXPECT_GE(Sol()->ElapsedTicks(), saved + 120);
    // 3600 ticks make a minute, and the division drops the part of a minute left over.
    EXPECT_EQ(Sol()->ClockMinutes(), Sol()->ElapsedTicks() / 3600);
}
