// The solitaire room: its questions, resigning and the result recorded once,
// the kinds menu, Undo held back while a card moves, and saved games that
// are refused before anything of them is used.
#include "SolFixture.h"
#include "games/solitaire/SolKinds.h"
#include "games/solitaire/FreeCell.h"
#include "games/solitaire/Klondike.h"
#include "games/solitaire/SolKinds.h"

using namespace sol_test;

namespace {

using RoomTest = SolitaireTest;

class MovingRoomTest : public SolitaireTest {
protected:
    void SetUp() override {
        speed = 4;
        SolitaireTest::SetUp();
    }
};

}  // namespace

TEST_F(RoomTest, NewGameAsksWithTheKindsName) {
    std::string before = Layout();
    fake.answers = {IDNO};
    game->MenuCommand(57600);
    Pass();
    ASSERT_EQ(fake.texts.size(), 1u);
    EXPECT_EQ(fake.texts[0], "Start a new game?");
    EXPECT_EQ(fake.captions[0], "Four Free");
    EXPECT_EQ(Layout(), before);
    fake.answers = {IDYES};
    game->MenuCommand(57600);
    Pass();
    ASSERT_TRUE(UntilPlay());
    EXPECT_NE(Layout(), before);
    Choose(116);
    game->MenuCommand(57600);
    Pass();
    EXPECT_EQ(fake.captions.back(), "Klondike");
}

TEST_F(RoomTest, ResigningCountsAGamePlayedOnlyAndOnlyOnce) {
    fake.answers = {IDNO};
    Click(Sol()->GetResignButton());
    ASSERT_EQ(fake.texts.size(), 1u);
    EXPECT_EQ(fake.texts[0], "Are you sure you want to resign this game?");
    EXPECT_EQ(fake.captions[0], "Resign");
    EXPECT_EQ(Sol()->GetStandings(), nullptr);
    EXPECT_EQ(BlockWord(43), 0u);

    fake.answers = {IDYES};
    Click(Sol()->GetResignButton());
    SolStandingsDialog* standings = Sol()->GetStandings();
    ASSERT_NE(standings, nullptr);
    EXPECT_STREQ(standings->TitleText(), "Game Over");
    EXPECT_EQ(BlockWord(43), 0x00010000u);
    EXPECT_TRUE(MenuGrayed(Solitaire_Game::kStandingsCommand));
    // The current standings, asked again while the dialog is open, neither
    // open a second dialog nor count the game again.
    game->MenuCommand(40185);
    Sol()->ShowStandings(true);
    EXPECT_EQ(Sol()->GetStandings(), standings);
    EXPECT_EQ(BlockWord(43), 0x00010000u);
    // OK starts the next game.
    standings->GetOK()->Click();
    Pass();
    ASSERT_TRUE(UntilPlay());
    EXPECT_TRUE(Sol()->IsPreGame());
    EXPECT_FALSE(MenuGrayed(Solitaire_Game::kStandingsCommand));
    // During a game the current standings record nothing, and OK goes on.
    Recode(Top(0), "AS");
    RightClick(Top(0));
    game->MenuCommand(40185);
    ASSERT_NE(Sol()->GetStandings(), nullptr);
    EXPECT_STREQ(Sol()->GetStandings()->TitleText(), "Current Standings");
    EXPECT_STREQ(Sol()->GetStandings()->ScoreText(), "1");
    Sol()->GetStandings()->GetOK()->Click();
    Pass();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Sol()->Score(), 1);
    EXPECT_EQ(BlockWord(43), 0x00010000u);
}

// Scorpion, Pyramid and Spiderette are won with empty columns or an empty
// pyramid, as every table is before its deal: a game resigned then is lost.
TEST_F(RoomTest, AGameResignedBeforeItsDealIsOverIsNotAWin) {
    for (int kind : {122, 121, 126}) {
        SCOPED_TRACE(kind);
        game->MenuCommand(SolitaireKindCommand(kind));
        Pass();
        ASSERT_TRUE(Sol()->IsBusy());
        fake.answers = {IDYES};
        Click(Sol()->GetResignButton());
        SolStandingsDialog* standings = Sol()->GetStandings();
        ASSERT_NE(standings, nullptr);
        EXPECT_STREQ(standings->TitleText(), "Game Over");
        EXPECT_EQ(BlockWord(30 + kind - 100), 0x00010000u);
        standings->GetOK()->Click();
        Pass();
        ASSERT_TRUE(UntilPlay());
        EXPECT_TRUE(Sol()->IsPreGame());
    }
}

TEST_F(RoomTest, TheKindsMenuOffersTheKindsThatExist) {
    // All thirty kinds are offered.
    for (int kind = 100; kind < 130; ++kind)
        EXPECT_FALSE(MenuGrayed(SolitaireKindCommand(kind))) << kind;
    for (int kind = 100; kind < 130; ++kind)
        EXPECT_EQ(MenuGrayed(SolitaireKindCommand(kind)), !sol::KindExists(kind)) << kind;
    // "&Settings..." only for the kinds with options.
    Hooks().showRules = [] {};
    for (int kind : {116, 129, 123, 113}) {
        Choose(kind);
        EXPECT_EQ(MenuGrayed(Solitaire_Game::kSettingsCommand), kind == 113 || kind == 123) << kind;
    }
    EXPECT_EQ(fake.caption.find("Four Free") != std::string::npos, true) << fake.caption;
}

TEST_F(MovingRoomTest, UndoWaitsWhileACardIsMoving) {
    // A first move, so there is something to undo.
    Recode(Top(0), "AS");
    Recode(Top(1), "2S");
    RightClick(Top(0));
    ASSERT_EQ(Sol()->Score(), 1);
    // The two flies home; Undo by every way is held back meanwhile.
    SolCard* two = Top(1);
    int x = two->GetLeft() + 20, y = two->GetTop() + 8;
    Mouse(EVT_MOUSE_DOWN, x, y, MOD_RIGHT_BUTTON);
    Mouse(EVT_MOUSE_UP, x, y, MOD_RIGHT_BUTTON);
    Pass();
    ASSERT_TRUE(Sol()->busy);
    ASSERT_NE(two->GetMotion(), nullptr);
    CtrlZ();
    Sol()->GetUndoButton()->Click();
    game->MenuCommand(Solitaire_Game::kUndoCommand);
    EXPECT_EQ(Sol()->GetDeck()->GetMoveCounter(), 1);
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Names(FreeCell::kFirstFoundation), (std::vector<std::string>{"AS", "2S"}));
    // While a card is dragged, Ctrl+Z is swallowed.
    SolCard* card = Top(3);
    Mouse(EVT_MOUSE_DOWN, card->GetLeft() + 20, card->GetTop() + 8, MOD_LEFT_BUTTON);
    Mouse(EVT_MOUSE_MOVE, card->GetLeft() + 40, card->GetTop() + 60, MOD_LEFT_BUTTON);
    CtrlZ();
    EXPECT_EQ(Sol()->Score(), 2);
    Mouse(EVT_MOUSE_UP, card->GetLeft() + 20, card->GetTop() + 8, MOD_LEFT_BUTTON);
    ASSERT_TRUE(UntilPlay());
    // Now it undoes: both cards of home come back one at a time.
    CtrlZ();
    EXPECT_EQ(Sol()->Score(), 1);
    EXPECT_EQ(Name(Top(1)), "2S");
}

TEST_F(RoomTest, ADamagedSavedGameIsRefusedAndTheGameKept) {
    game->MenuCommand(40017);
    const std::vector<uint8_t> good = MemorySave::Stored();
    ASSERT_EQ(good.size(), 968u);
    EXPECT_EQ(good[328], 113);
    Recode(Top(0), "AS");
    RightClick(Top(0));
    std::string kept = Layout();
    struct Damage {
        const char* what;
        int offset;
        int value;
    } const damages[] = {
        {"another kind", 328, 116},
        {"a card code twice", 328 + 2, -1},
        {"a deck position in two columns", 18, -2},
        {"a deck position in a column and a cell", 145, -3},
        {"a position past the deck", 0, 60},
        {"a card off the table", 328 + 160 + 3, 0x40},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> bad = good;
        if (d.value == -1)
            bad[static_cast<size_t>(d.offset)] = bad[328 + 1];
        else if (d.value == -2)
            bad[static_cast<size_t>(d.offset)] = bad[0];
        else if (d.value == -3)
            bad[145] = bad[0];
        else
            bad[static_cast<size_t>(d.offset)] = static_cast<uint8_t>(d.value);
        MemorySave::Stored() = bad;
        fake.texts.clear();
        fake.captions.clear();
        fake.answers = {IDYES};
        game->MenuCommand(57601);
        room->UnpackGameState();
        Pass();
        EXPECT_EQ(Layout(), kept) << d.what;
        ASSERT_FALSE(fake.texts.empty()) << d.what;
        EXPECT_EQ(fake.texts.back(), "Unable to open the game.") << d.what;
        EXPECT_EQ(fake.captions.back(), "Open Game") << d.what;
        EXPECT_FALSE(room->CheckSavedGame(bad.data(), static_cast<int>(bad.size()))) << d.what;
        EXPECT_EQ(Sol()->Score(), 1) << d.what;
    }
    // The undamaged one opens.
    EXPECT_TRUE(room->CheckSavedGame(good.data(), static_cast<int>(good.size())));
    EXPECT_FALSE(room->CheckSavedGame(good.data(), 960));
    MemorySave::Stored() = good;
    fake.answers = {IDYES};
    game->MenuCommand(57601);
    room->UnpackGameState();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Sol()->Score(), 0);
}

TEST_F(RoomTest, ChangingTheKindDuringAGameAsksFirst) {
    Recode(Top(0), "AS");
    RightClick(Top(0));
    fake.answers = {IDNO};
    game->MenuCommand(SolitaireKindCommand(116));
    Pass();
    ASSERT_FALSE(fake.texts.empty());
    EXPECT_EQ(fake.texts.back(), "You have a game of Four Free in progress.  Are you sure you want\nto leave?");
    EXPECT_EQ(fake.captions.back(), "Leaving");
    EXPECT_EQ(Sol()->Kind(), 113);
    EXPECT_EQ(Sol()->Score(), 1);
    fake.answers = {IDYES};
    game->MenuCommand(SolitaireKindCommand(116));
    Pass();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Sol()->Kind(), 116);
    EXPECT_EQ(SolitaireCurrentKind, 116);
    EXPECT_EQ(BlockWord(43), 0u) << "the left game counts nothing";
}
