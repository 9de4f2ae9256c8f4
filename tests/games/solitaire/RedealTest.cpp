// The redeals of La Belle Lucie and Gaps: what is dealt again and what stays,
// the button going after the last one, and the count kept by a saved game.
#include "SolFixture.h"
#include "games/solitaire/Gaps.h"
#include "games/solitaire/LaBelleLucie.h"

using namespace sol_test;

namespace {

[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

using RedealTest = SolitaireTest;

}  // namespace

// With 20 cards home, 32 are left for the fans: ten fans of three, one of two, and five empty.
TEST_F(RedealTest, LaBelleLucieDealsTheFansAgainInThrees) {
    Choose(LaBelleLucie::kKind);
    ReDealButton* button = Sol()->GetRedealButton();
    ASSERT_TRUE(button && button->IsVisible());
    // Twenty cards home: the aces and the twos to fives.
    for (int f = 0; f < 4; ++f) {
        // The index is the suit number, so foundation f, which was dealt the ace of suit f, gets
        // the two to five of that same suit.
        const char suit = "SCDH"[f];
        Lay(LaBelleLucie::kFirstFoundation + f, {std::string("2") + suit, std::string("3") + suit,
                                                 std::string("4") + suit, std::string("5") + suit});
    }
    struct Redeal {
        // No card moves between the redeals, so the three rows of counts are equal; only the
        // button differs, as the third redeal is the last.
        std::vector<int> fans;   // cards per fan after it
        bool buttonAfter;
    } const redeals[] = {
        {{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 0, 0, 0, 0, 0}, true},
        {{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 0, 0, 0, 0, 0}, true},
        {{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 0, 0, 0, 0, 0}, false},
    };
    int made = 0;
    for (const Redeal& r : redeals) {
        Click(button);
        ASSERT_TRUE(UntilPlay());
        ++made;
        EXPECT_EQ(As<LaBelleLucie>()->RedealsMade(), made);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(Pile(i)->Count(), r.fans[static_cast<size_t>(i)]) << "redeal " << made << " fan " << i;
        // The ace and the four cards laid on it stay: a redeal gathers cards from the fans only.
        for (int f = 16; f < 20; ++f)
            EXPECT_EQ(Pile(f)->Count(), 5) << f;
        EXPECT_EQ(button->IsVisible(), r.buttonAfter) << made;
        // Nothing from before the redeal is taken back.
        EXPECT_EQ(Sol()->GetDeck()->GetMoveCounter(), 0);
        EXPECT_TRUE(MenuGrayed(Solitaire_Game::kUndoCommand));
        // A redeal counts as play, so the game is no longer untouched even though there is nothing
        // to undo.
        EXPECT_FALSE(Sol()->IsPreGame());
    }
    // The fans' cards spread 15 px down.
    EXPECT_EQ(Pile(0)->CardAt(2)->GetY() - Pile(0)->CardAt(1)->GetY(), 15);
}

TEST_F(RedealTest, LaBelleLucieKeepsItsRedealsInASavedGame) {
    SetBlockWord(LaBelleLucie::kKind - 100, 0x01000000u);   // only two redeals
    Choose(LaBelleLucie::kKind);
    Click(Sol()->GetRedealButton());
    ASSERT_TRUE(UntilPlay());
    room->PackGameState();
    room->SaveGameDialog(1);
    // The number of redeals made is saved just ahead of the common record, which starts at 328 in
    // this kind's 968 bytes.
    EXPECT_EQ(MemorySave::Stored()[324], 1);
    // This second redeal uses up the allowance and hides the button, so the checks after reopening
    // can tell a restored count from one left over.
    Click(Sol()->GetRedealButton());
    ASSERT_TRUE(UntilPlay());
    EXPECT_FALSE(Sol()->GetRedealButton()->IsVisible());
    room->SaveGameDialog(2);
    room->UnpackGameState();
    ASSERT_TRUE(UntilPlay());
    // With one of two redeals made, one is left and the button must show again.
    EXPECT_EQ(As<LaBelleLucie>()->RedealsMade(), 1);
    EXPECT_TRUE(Sol()->GetRedealButton()->IsVisible());
}

TEST_F(RedealTest, GapsKeepsARowsRunFromItsTwo) {
    SetBlockWord(Gaps::kKind - 100, 0x02000000u);   // two redeals
    Choose(Gaps::kKind);
    SolHand* row = Pile(0);
    const char suit = "SCDH"[row->CardAt(0)->GetSuit()];
    // The cards behind the two are about to be recoded into a run, which needs real cards there
    // and not gaps.
    for (int j = 1; j <= 3; ++j)
        ASSERT_FALSE(Gaps::IsGap(row->CardAt(j))) << j;
    Recode(row->CardAt(1), std::string("3") + suit);
    Recode(row->CardAt(2), std::string("4") + suit);
    // The run ends at the four.
    if (Name(row->CardAt(3)) == std::string("5") + suit)
        Recode(row->CardAt(3), suit == 'S' ? "KC" : "KS");
    // Pointers and x positions are both kept: the redeal must leave these very cards where they
    // lie, not deal equal ones in their place.
    std::vector<SolCard*> run = {row->CardAt(0), row->CardAt(1), row->CardAt(2)};
    std::vector<int> xs;
    for (SolCard* c : run)
        xs.push_back(c->GetX());
    EXPECT_GE(Sol()->Score(), 3);
    ReDealButton* button = Sol()->GetRedealButton();
    ASSERT_TRUE(button->IsVisible());
    // The option allows two redeals, so the button outlasts the first and goes with the second.
    for (int redeal = 1; redeal <= 2; ++redeal) {
        Click(button);
        ASSERT_TRUE(UntilPlay());
        for (size_t j = 0; j < run.size(); ++j) {
            EXPECT_EQ(row->CardAt(static_cast<int>(j)), run[j]) << redeal;
            EXPECT_EQ(run[j]->GetX(), xs[j]) << redeal;
        }
        // A gap is an ace that still holds its place, so each row counts 13 cards and 4 * 13 makes
        // the full deck.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(Pile(r)->Count(), 13) << r;
        EXPECT_EQ(As<Gaps>()->RedealsMade(), redeal);
        EXPECT_EQ(button->IsVisible(), redeal < 2);
    }
}

TEST_F(RedealTest, GapsKeepsItsRedealsInASavedGame) {
    SetBlockWord(Gaps::kKind - 100, 0x02000000u);
    Choose(Gaps::kKind);
    Click(Sol()->GetRedealButton());
    ASSERT_TRUE(UntilPlay());
    room->PackGameState();
    room->SaveGameDialog(1);
    // Taken before the second redeal changes the rows, so it describes the table that was saved.
    std::string saved = Layout();
    // The common record starts at 84 in this kind's 724 bytes (724 - 640), so the count lies at
    // byte 241 of the file.
    EXPECT_EQ(MemorySave::Stored()[84 + 157], 1) << "a reserved byte of the common record";
    Click(Sol()->GetRedealButton());
    ASSERT_TRUE(UntilPlay());
    room->SaveGameDialog(2);
    room->UnpackGameState();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Layout(), saved);
    EXPECT_EQ(As<Gaps>()->RedealsMade(), 1);
    EXPECT_TRUE(Sol()->GetRedealButton()->IsVisible());
    // Reopening has to give the aces their gap picture again; with their own faces they would look
    // like cards in the row.
    for (int i = 0; i < 52; ++i) {
        if (Sol()->Card(i)->GetRank() == 1) {
            EXPECT_EQ(Sol()->Card(i)->GetView(), Gaps::kGapPicture);
        }
    }
}

// The button shows from the start of a game, but a redeal waits until the
// deal is over and the game waits for the player.
TEST_F(RedealTest, TheRedealButtonWaitsForTheDeal) {
    SetBlockWord(Gaps::kKind - 100, 0x02000000u);   // two redeals
    for (int kind : {LaBelleLucie::kKind, Gaps::kKind}) {
        SCOPED_TRACE(kind);
        Choose(kind);
        // Choose has already waited for a finished deal, so a new game is started here and given a
        // single pass, which leaves its deal still running.
        game->MenuCommand(57600);
        Pass();
        ASSERT_TRUE(Sol()->IsBusy());
        ReDealButton* button = Sol()->GetRedealButton();
        ASSERT_TRUE(button && button->IsVisible());
        // The button is visible but the game is busy, so this click must neither redeal now nor be
        // kept for later.
        Click(button);
        ASSERT_TRUE(UntilPlay());
        // A redeal would have ended this state, so for both kinds it shows that the click did
        // nothing.
        EXPECT_TRUE(Sol()->IsPreGame());
        if (kind == LaBelleLucie::kKind) {
            EXPECT_EQ(As<LaBelleLucie>()->RedealsMade(), 0);
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(Pile(i)->Count(), 3) << "fan " << i;
            for (int f = 16; f < 20; ++f)
                EXPECT_EQ(Names(f), std::vector<std::string>{std::string("A") + "SCDH"[f - 16]}) << f;
        } else {
            // A fresh deal of this kind puts a two at the head of each row, so the interrupted
            // deal must have finished as usual.
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(Pile(r)->CardAt(0)->GetRank(), 2) << "row " << r;
        }
    }
}
