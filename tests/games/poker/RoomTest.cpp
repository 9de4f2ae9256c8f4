// The poker room on fake services: the ante and its refusal, the play,
// bet and discard dialogs, the standings, the saved game and the end of a
// game.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "FreedBlocks.h"
#include "games/poker/PokerDialogs.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPieces.h"
#include "games/poker/PokerStandings.h"
#include "games/poker/RoomPoker.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "players/LoginDialog.h"
#include "players/PlayerSetup.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/Character.h"
#include "table/TableHooks.h"
#include "tests/support/TestFonts.h"
#include "tests/table/TableFixture.h"

using namespace poker;

namespace {

// One message box that reached AnswerBox. A null caption is stored as an empty string, so tests
// can compare both fields directly.
struct Box {
    std::string text, caption;
};
// Boxes in the order they came up. SetUp empties the list before the room is entered, so within a
// test its size counts every box since then, including any raised while the room was opening.
std::vector<Box> boxes;
int boxAnswer = IDOK;

// Stands in for the person at a message box: it records the text and caption and hands back
// boxAnswer, which is IDOK from SetUp on.
bool AnswerBox(const char* text, const char* caption, uint32_t, int* answer) {
    boxes.push_back({text, caption ? caption : ""});
    *answer = boxAnswer;
    return true;
}

// The table tests' room on fake services, with the poker room as room 9
// and the pictures its dialogs and pieces are measured by.
class PokerRoom : public TableTest {
protected:
    // The observer, the seeds, the pictures and the room number are all in place before
    // TableTest::SetUp, after which the poker room must already be the current one. Its PokerGame
    // may appear only some passes later, so the last step waits for it; without that wait T() and
    // NewGame would go through a null pointer.
    void SetUp() override {
        boxes.clear();
        boxAnswer = IDOK;
        SetMessageBoxObserver(AnswerBox);
        // The override and the application's generator both get the same fixed seed, so that the
        // shuffles and the computer players' choices do not change from run to run.
        SetSeedOverride(true, 21);
        ApplicationRandom()->Seed(21);
        for (int pic = 2800; pic < 2852; ++pic)
            fake.AddSprite(pic, {{Cel(56, 80)}});
        fake.AddSprite(27001, {{Cel(56, 80)}});
        for (int pic : {25009, 25010})
            fake.AddSprite(pic, {{Cel(74, 24), Cel(74, 24), Cel(74, 24), Cel(74, 24)}});
        // Each row is a picture number followed by the two dimensions of its single cel.
        const int dialogs[][3] = {{25190, 112, 98}, {25191, 262, 138}, {25199, 262, 110}, {25192, 304, 172},
                                  {25193, 330, 190}, {25200, 240, 330}};
        for (const auto& d : dialogs)
            fake.AddSprite(d[0], {{Cel(d[1], d[2])}});
        std::vector<std::vector<FakeCel>> chips(8, {Cel(36, 36), Cel(36, 36)});
        fake.AddSprite(25194, chips);
        fake.AddSprite(25208, {{Cel(150, 38)}});
        for (int pic = 31026; pic <= 31033; ++pic)
            fake.AddSprite(pic, {{Cel(20, 15)}});
        InstallPoker();
        roomNumber = kRoomPoker;
        TableTest::SetUp();
        ASSERT_NE(Room(), nullptr);
        ASSERT_TRUE(Until([&] { return Poker() != nullptr; }));
    }
    // The base tears down first, while the observer is still installed, so a box raised on the way
    // out is still answered by AnswerBox. The observer and the seed override outlive the fixture
    // object and are therefore put back by hand.
    void TearDown() override {
        TableTest::TearDown();
        SetMessageBoxObserver(nullptr);
        SetSeedOverride(false, 0);
    }
    // Passes until the condition holds or the passes run out.
    bool Until(const std::function<bool()>& done, int limit = 100000) {
        // The condition is tested before each pass, so one that already holds costs no pass, and
        // at most limit passes are made. It is evaluated once more for the return value, so a
        // condition that acts, such as one that clicks a button, must tolerate being run again
        // after it has come true.
        int passes = 0;
        while (!done() && passes++ < limit)
            Pass();
        return done();
    }
    // Null when the current room is of another type, which is how a test sees that the poker room
    // has been left. The game itself must exist.
    RoomPoker* Room() { return dynamic_cast<RoomPoker*>(game->GetRoom()); }
    // Null both outside the poker room and while the room has not made its game yet, so it can
    // serve as a wait condition.
    PokerGame* Poker() { return Room() ? Room()->GetGame() : nullptr; }
    // Has no null check of its own: call it only once Poker() gives a game.
    PokerTable& T() { return Poker()->Table(); }
    uint8_t* Block() { return game->Record().Block(kRoomPoker); }
    // Stores the count as a 16-bit number, low byte first. The table is not reseated by this; the
    // count takes effect when the next game starts.
    void SetPlayers(int n) {
        Block()[0] = static_cast<uint8_t>(n);
        Block()[1] = 0;
    }
    // A new game with the players and length mode stored in the block.
    void NewGame(int players, int mode = 0) {
        SetPlayers(players);
        Block()[2] = static_cast<uint8_t>(mode);
        // The hand in progress is stopped before the table is set up anew, so that no running
        // script goes on with the old seats. The pass afterwards gives the room a turn to bring up
        // its ante dialog.
        Poker()->StopHand();
        Poker()->NewGame();
        Pass();
    }
    // The dialog pointer can be null as well as hidden, and both count as not shown.
    bool AnteShown() { return Room()->GetAnteDialog() && Room()->GetAnteDialog()->IsShown(); }
    bool PlayShown() { return Room()->GetPlayDialog() && Room()->GetPlayDialog()->IsShown(); }
};

}  // namespace

// Entering the room with an untouched block gives the defaults: eight players and a game without a
// hand limit. The second half starts a game of three players and 25 hands, which fills seats 0, 1
// and 5. Seat 2 is therefore empty and its bankroll text is blank rather than "$0".
TEST_F(PokerRoom, AGameWaitsForTheAnte) {
    EXPECT_TRUE(AnteShown());
    EXPECT_TRUE(RoomPoker::AnteWaiting());
    EXPECT_STREQ(Room()->GetAnteDialog()->GetTitle()->GetText(), "Ante");
    EXPECT_STREQ(Poker()->HandText(), "Take it all to win.");
    EXPECT_EQ(Room()->IsPreGame(), 1);
    EXPECT_EQ(T().CountOccupied(), 8);
    // Something hides the ante dialog: it comes back by itself.
    Room()->GetAnteDialog()->Hide();
    Pass();
    EXPECT_TRUE(AnteShown());
    NewGame(3, 1);
    EXPECT_EQ(T().CountOccupied(), 3);
    // No hand has been played and the counter is still 0, but the line already names the hand
    // about to start.
    EXPECT_STREQ(Poker()->HandText(), "Hand 1 of 25");
    EXPECT_TRUE(Poker()->Player(0)->GetCharacter()->IsComputer());
    EXPECT_TRUE(Poker()->Player(2)->GetCharacter()->IsEmpty());
    EXPECT_STREQ(Poker()->Player(0)->BankrollText(), "$5,000");
    EXPECT_STREQ(Poker()->Player(2)->BankrollText(), "");
}

// With two players the person has a single opponent, so sitting out would leave nobody to play
// against. The refusal must change nothing: the ante dialog stays up and the hand counter stays at
// 0. With three players the same click is accepted, adds no second box and starts hand 1.
TEST_F(PokerRoom, SittingOutAgainstOneOpponentIsRefused) {
    NewGame(2);
    Room()->GetAnteDialog()->GetSitOut()->Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You cannot sit out when playing Poker against just one opponent.");
    EXPECT_EQ(boxes[0].caption, "Cannot Sit Out");
    EXPECT_TRUE(AnteShown());
    EXPECT_EQ(T().GetHandCounter(), 0);
    NewGame(3);
    Room()->GetAnteDialog()->GetSitOut()->Click();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(AnteShown());
    EXPECT_EQ(T().GetHandCounter(), 1);
    // The ante dialog's answer for sitting out is 2.
    EXPECT_EQ(Room()->Answer(play_dialog::Ante), 2);
    // Only the two computer players are dealt in. Waiting for five cards at seat 0 as well makes
    // sure the deal has gone round before the person's seat is checked for having none.
    ASSERT_TRUE(Until([&] { return Poker()->Driver().dealtCount == 2 && T().Seat(0).CardCount() == 5; }));
    EXPECT_EQ(T().Seat(kHumanSeat).GetHandStatus(), NOT_IN_HAND);
    EXPECT_EQ(T().Seat(kHumanSeat).CardCount(), 0);
}

// Drives the bet dialog alone, without a hand. The arguments of Show are the bankroll, the
// minimum, the maximum and the amount to start from; a left click on a chip adds its value and a
// right click takes it off.
TEST_F(PokerRoom, BetDialogAmounts) {
    Room()->PreparePlayDialog(play_dialog::Bet);
    BetDialog* d = Room()->GetBetDialog();
    ASSERT_NE(d, nullptr);
    d->SetBetLabel();
    d->Show(5000, 50, 250, 0);
    EXPECT_STREQ(d->AmountLabel(), "Bet Amount:");
    EXPECT_STREQ(d->AmountText(), "");
    EXPECT_STREQ(d->BankrollText(), "$5,000");
    d->GetChip(0)->Click();   // $1 brings it to the minimum
    EXPECT_STREQ(d->AmountText(), "$50 (Min)");
    // Chip 3 is worth $100. From $50 the clicks give $150, then $250, and the third would give
    // $350 but is held at the maximum.
    const char* hundreds[] = {"$150", "$250 (Max)", "$250 (Max)"};
    for (const char* text : hundreds) {
        d->GetChip(3)->Click();
        EXPECT_STREQ(d->AmountText(), text);
    }
    // The bankroll shown is what remains after the bet: 5,000 - 250 = 4,750.
    EXPECT_STREQ(d->BankrollText(), "$4,750");
    d->GetClear()->Click();
    EXPECT_STREQ(d->AmountText(), "");
    EXPECT_STREQ(d->BankrollText(), "$5,000");
    // $60 with a minimum of $50: taking off $25 clears it, taking off $5 leaves $55.
    d->Show(5000, 50, 250, 60);
    d->GetChip(2)->RightClick();
    EXPECT_EQ(d->GetAmount(), 0);
    EXPECT_EQ(d->GetBankrollLeft(), 5000);
    d->Show(5000, 50, 250, 60);
    d->GetChip(1)->RightClick();
    EXPECT_STREQ(d->AmountText(), "$55");
    // The minimum equal to the maximum reads "(Max)".
    d->Show(5000, 100, 100, 0);
    d->GetChip(4)->Click();
    EXPECT_STREQ(d->AmountText(), "$100 (Max)");
    // Less left than the minimum: the chips stop there and OK refuses.
    d->Show(30, 50, 250, 0);
    // The bankroll of $30 caps the amount before the maximum of $250 does. Since 30 is below the
    // minimum of 50, OK keeps the dialog open and leaves the answer at 0; Cancel is still a way
    // out.
    d->GetChip(7)->Click();
    EXPECT_EQ(d->GetAmount(), 30);
    d->GetOK()->Click();
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(Room()->Answer(play_dialog::Bet), 0);
    d->GetCancel()->Click();
    EXPECT_FALSE(d->IsShown());
    EXPECT_EQ(Room()->Answer(play_dialog::Bet), play_dialog::Cancel);
    d->Show(1000, 50, 250, 0);
    // The label can be changed while the dialog is already up.
    d->SetRaiseLabel();
    EXPECT_STREQ(d->AmountLabel(), "Raise Amount:");
    // One $100 chip from nothing is already above the minimum of $50, so it is not adjusted, and
    // OK accepts it.
    d->GetChip(3)->Click();
    d->GetOK()->Click();
    EXPECT_FALSE(d->IsShown());
    EXPECT_EQ(Room()->Answer(play_dialog::Bet), play_dialog::OK);
    EXPECT_EQ(d->GetAmount(), 100);
}

// Shows the play dialog with chosen numbers instead of playing up to them. The first two arguments
// of Show are the bankroll and the amount to call; they decide the texts, the picture, the height
// of the buttons and whether raising is possible.
TEST_F(PokerRoom, PlayDialogByTheTurn) {
    Room()->PreparePlayDialog(play_dialog::MakePlay);
    MakePlayDialog* d = Room()->GetPlayDialog();
    ASSERT_NE(d, nullptr);
    // A bankroll below the amount to call: it is the amount shown, and no raise.
    d->Show(80, 100, true, false, 0);
    EXPECT_STREQ(d->CallText(), "$80");
    EXPECT_STREQ(d->BankrollText(), "$80");
    EXPECT_STREQ(d->GetCallCheck()->GetLabelText(), "Call");
    EXPECT_STREQ(d->GetRaiseOpen()->GetLabelText(), "Raise...");
    EXPECT_FALSE(d->GetRaiseOpen()->IsEnabled());
    EXPECT_EQ(d->GetPicture(), MakePlayDialog::kPicture);
    EXPECT_EQ(d->GetCallCheck()->GetY(), 101);
    // Nothing to call: the short picture, the buttons higher, Check and Open.
    d->Show(1234567, 0, false, true, -1);
    EXPECT_EQ(d->GetPicture(), MakePlayDialog::kCheckPicture);
    EXPECT_EQ(d->GetFold()->GetY(), 74);
    EXPECT_STREQ(d->GetCallCheck()->GetLabelText(), "Check");
    EXPECT_STREQ(d->GetRaiseOpen()->GetLabelText(), "Open...");
    EXPECT_TRUE(d->GetRaiseOpen()->IsEnabled());
    EXPECT_STREQ(d->CallText(), "");
    EXPECT_STREQ(d->BankrollText(), "$1,234,567");
    // There is nothing to call, yet opening still needs the minimum bet, and $40 does not cover
    // $50.
    d->Show(40, 0, false, true, -1);
    EXPECT_FALSE(d->GetRaiseOpen()->IsEnabled()) << "below the minimum bet of $50";
    // A bankroll of $1,005 covers the $100 call and leaves enough to raise. The text also checks
    // that the zeros after the comma are kept.
    d->Show(1005, 100, true, false, -1);
    EXPECT_STREQ(d->BankrollText(), "$1,005");
    EXPECT_TRUE(d->GetRaiseOpen()->IsEnabled());
    // Folding closes the dialog and leaves 3 as its answer.
    d->GetFold()->Click();
    EXPECT_FALSE(d->IsShown());
    EXPECT_EQ(Room()->Answer(play_dialog::MakePlay), 3);
}

TEST_F(PokerRoom, DiscardMarksAtMostThree) {
    Room()->GetAnteDialog()->GetAnte()->Click();
    // The condition does the playing: each time the play dialog is up it clicks Call or Check, so
    // the person never folds or raises and stays in the hand until the discard dialog appears. The
    // computer players take their turns in between, hence the larger number of passes.
    ASSERT_TRUE(Until(
        [&] {
            if (PlayShown())
                Room()->GetPlayDialog()->GetCallCheck()->Click();
            return Room()->GetDiscardDialog() && Room()->GetDiscardDialog()->IsShown();
        },
        400000))
        << "the person checks or calls to the draw";
    DiscardDialog* d = Room()->GetDiscardDialog();
    // Four cards are clicked but only three can be marked, so the fourth click has no effect and
    // card 3 keeps the label "Hold" and a mark of 0.
    for (int i = 0; i < 4; ++i)
        d->GetCard(i)->Click();
    EXPECT_EQ(d->MarkedCount(), 3);
    EXPECT_STREQ(d->LabelText(3), "Hold");
    EXPECT_EQ(Room()->DiscardMarks()[3], 0);
    // Taking the mark off card 0 frees a place, which card 3 can now take. Cards 1, 2 and 3 end up
    // marked.
    d->GetCard(0)->Click();
    d->GetCard(3)->Click();
    EXPECT_EQ(d->MarkedCount(), 3);
    EXPECT_STREQ(d->LabelText(0), "Hold");
    EXPECT_STREQ(d->LabelText(3), "Discard");
    // Button 3 is hand position 1, button 1 position 3, button 2 position 2.
    uint8_t kept[2] = {T().Seat(kHumanSeat).CardAt(0), T().Seat(kHumanSeat).CardAt(4)};
    // Button i shows hand position 4 - i, so the unmarked buttons 0 and 4 are positions 4 and 0.
    // Their card codes had to be read before this click, because discarding moves the remaining
    // cards to other positions.
    d->GetOK()->Click();
    EXPECT_FALSE(d->IsShown());
    ASSERT_TRUE(Until([&] { return T().Seat(kHumanSeat).discardCount == 3; }));
    // The kept cards are looked for by code over the whole hand, as their positions have changed
    // and replacement cards may already have been dealt.
    bool stillHeld[2] = {false, false};
    for (int i = 0; i < T().Seat(kHumanSeat).CardCount(); ++i)
        for (int k = 0; k < 2; ++k)
            stillHeld[k] = stillHeld[k] || T().Seat(kHumanSeat).CardAt(i) == kept[k];
    EXPECT_TRUE(stillHeld[0] && stillHeld[1]);
}

// Three players sit at seats 0, 1 and 5. Sorted by bankroll the rows are seat 1 with $6,000, then
// seats 0 and 5 with $5,000 each, the lower seat number first. The rows from 3 on have no player
// and stay blank.
TEST_F(PokerRoom, StandingsFromTheMenu) {
    NewGame(3);
    T().Seat(0).SetBankroll(5000);
    T().Seat(1).SetBankroll(6000);
    T().Seat(5).SetBankroll(5000);
    Room()->ShowStandings();
    PokerStandingsDialog* d = Poker()->GetStandings();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->TitleText(), "Current Standings");
    EXPECT_STREQ(d->InfoText(0), "Take it all to win.");
    EXPECT_STREQ(d->InfoText(1), "Minimum bet: $50");
    EXPECT_STREQ(d->InfoText(2), "Maximum bet before draw: $250");
    EXPECT_STREQ(d->InfoText(3), "Maximum bet after draw: $500");
    std::string second = std::string(Poker()->SeatCharacter(0)->GetName()) + ": $5,000";
    EXPECT_EQ(std::string(d->RowText(1)), second) << "equal bankrolls in seat order";
    for (int r = 3; r < kSeats; ++r)
        EXPECT_STREQ(d->RowText(r), "") << r;
    // OK removes the dialog altogether, so GetStandings gives null again. Looking at the standings
    // must not disturb the game, so the ante dialog and the bankrolls are checked afterwards.
    d->GetOK()->Click();
    EXPECT_EQ(Poker()->GetStandings(), nullptr);
    EXPECT_TRUE(AnteShown()) << "the game goes on where it was";
    EXPECT_EQ(T().Seat(1).GetBankroll(), 6000);
}

TEST_F(PokerRoom, LeavingWithTheStandingsOpenTouchesNoFreedGame) {
    // Leaving the room, then closing the window, each with the standings
    // open: nothing the room freed is written afterwards.
    for (bool leave : {true, false}) {
        NewGame(3);
        Room()->ShowStandings();
        ASSERT_NE(Poker()->GetStandings(), nullptr);
        // The watch starts only when the standings are open, so that it covers just the teardown.
        freed_blocks::Watch();
        if (leave) {
            game->RequestRoom(TableTest::kRoom);
            // The room changes during the passes, not inside RequestRoom. The result is not
            // asserted here, so that the watch is stopped first even if the room never goes.
            Until([&] { return Room() == nullptr; }, 100);
        } else {
            // Deleting the game stands for closing the window. The pointer is cleared so that the
            // fixture's teardown does not meet a deleted game. This case comes last in the loop,
            // as no game is left to start another round.
            delete game;
            game = nullptr;
        }
        EXPECT_EQ(freed_blocks::Stop(), 0) << (leave ? "leaving the room" : "closing the window");
        if (leave) {
            ASSERT_EQ(Room(), nullptr);
            // The second round needs the poker room again, and NewGame needs its PokerGame, so the
            // test waits for both.
            game->RequestRoom(kRoomPoker);
            ASSERT_TRUE(Until([&] { return Poker() != nullptr; }));
        }
    }
}

TEST_F(PokerRoom, TheComputerPageHasNoSkillLevels) {
    // Adding a computer player, replacing one, and a computer seat's
    // settings: poker's characters have no skill to choose.
    TableServices().hideSeatOptions = HideCurrentSeatOptions;
    TableServices().hideGamePieceControls = HideCurrentGamePieceControls;
    NewGame(3);
    MultiPlayerDialog* setup = OpenPlayerSetup();
    ASSERT_NE(setup, nullptr);
    // Step 0 adds a player, step 1 replaces the one in row 1 and step 2 opens that row's settings.
    // Each way must lead to a computer player's page without skill buttons.
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // Rows count from 0, so with three occupied rows the selected row 3 is the first free one,
        // which makes the same button add instead of replace.
        setup->SetSelectedRow(step == 0 ? setup->CountOccupied() : 1);
        if (step < 2)
            setup->AddReplaceClicked();
        else
            setup->SettingsClicked();
        LoginDialog* page = CurrentLoginDialog();
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->IsHuman());
        if (step == 0) {
            EXPECT_STREQ(page->GetTitle()->GetText(), "Adding a Player to the Game");
        }
        EXPECT_TRUE(page->GetList()->IsVisible());
        for (int level = 0; level < 3; ++level)
            EXPECT_FALSE(page->GetSkillButton(level)->IsVisible()) << level;
        EXPECT_FALSE(page->GetApplyAll()->IsVisible());
        EXPECT_FALSE(page->GetGamePieceLabel()->IsVisible());
        // Each page is closed before the next step, so that CurrentLoginDialog then gives the page
        // opened by that step.
        page->GetQuitButton()->Click();
        Pass();
    }
    // The hooks are shared beyond this fixture, so they are cleared for the tests that follow.
    TableServices().hideSeatOptions = nullptr;
    TableServices().hideGamePieceControls = nullptr;
}

// Packs a game at the ante, plays on into a hand, then opens the packed image over it. Seats 0, 1,
// 2 and 5 are taken and hold 20,000 together, four times the starting bankroll. Seat 1 is broke
// but still seated, a difference the save has to keep.
TEST_F(PokerRoom, SavedAtTheAnteAndOpenedMidHand) {
    NewGame(4, 1);
    T().SetHandCounter(6);
    T().Seat(0).SetBankroll(3100);
    T().Seat(1).SetBankroll(0);
    T().Seat(2).SetBankroll(8800);
    T().Seat(5).SetBankroll(8100);
    T().SetDealer(2);
    T().SetLimitLevel(2);
    Room()->PackGameState();
    uint8_t saved[kSavedSize];
    // A copy is taken so that the image can be put back unchanged, whatever playing on does to the
    // game's own buffer.
    std::memcpy(saved, Poker()->SavedImage(), kSavedSize);
    EXPECT_TRUE(Room()->CheckSavedGame(saved, kSavedSize));
    // Play on into a hand, with the table changed, then open the save.
    SetPlayers(8);
    // The block now asks for eight players, so the checks below can tell that opening the save
    // writes its own four back.
    Room()->GetAnteDialog()->GetAnte()->Click();
    ASSERT_TRUE(Until([&] { return PlayShown() || T().Seat(kHumanSeat).CardCount() == 5; }, 400000));
    // UnpackGameState reads the game's own image, so the copy must be in place before the call.
    std::memcpy(Poker()->SavedImage(), saved, kSavedSize);
    Room()->UnpackGameState();
    EXPECT_TRUE(AnteShown());
    EXPECT_FALSE(PlayShown());
    // A save holds no hand in progress: the running one is dropped with its script and cards, and
    // the game stands at the ante again.
    EXPECT_EQ(Poker()->HandScript(), nullptr);
    EXPECT_EQ(T().GetHandCounter(), 6);
    EXPECT_EQ(T().GetDealer(), 2);
    EXPECT_EQ(T().GetLimitLevel(), 2);
    EXPECT_EQ(T().CountOccupied(), 4);
    EXPECT_EQ(T().Seat(2).GetBankroll(), 8800);
    EXPECT_EQ(T().Seat(1).GetBankroll(), 0);
    EXPECT_EQ(T().Seat(kHumanSeat).CardCount(), 0);
    EXPECT_EQ(PlayersOfBlock(Block()), 4);
    EXPECT_EQ(LengthModeOfBlock(Block()), 1);
    EXPECT_STREQ(Poker()->HandText(), "Hand 6 of 25");
    // The restored game plays on from its ante.
    Room()->GetAnteDialog()->GetAnte()->Click();
    // The restored counter is 6, and paying the ante starts hand 7.
    EXPECT_EQ(T().GetHandCounter(), 7);
    ASSERT_TRUE(Until([&] { return T().Seat(kHumanSeat).CardCount() == 5; }, 400000));
    EXPECT_EQ(Poker()->Driver().dealtCount, 3) << "the broke seat is not dealt in";
}

TEST_F(PokerRoom, ALengthModeOutsideItsChoicesPlaysFiftyHandsAndSavesAGameThatOpens) {
    for (int stored : {3, 7, -1}) {
        NewGame(4);
        // Written as a full 16-bit value, since -1 needs both bytes and NewGame sets only the low
        // one. The game is then restarted so that it reads the stored mode.
        rec::SetI16(Block() + 2, static_cast<int16_t>(stored));
        Poker()->StopHand();
        Poker()->NewGame();
        Pass();
        EXPECT_EQ(T().HandLimit(), 50) << stored;
        Room()->PackGameState();
        // CheckSaved refuses a length mode of 3, so packing must not pass the stored value through
        // as it is.
        EXPECT_TRUE(Room()->CheckSavedGame(Poker()->SavedImage(), kSavedSize)) << stored;
    }
}

// The standings of a person who lost everything say so in full: a title
// too long for the bar in its font takes the narrow face.
TEST_F(PokerRoom, OutOfMoneyIsSaidInFullInTheStandingsTitle) {
    // The cel picture that both fonts below are made with.
    fake.AddSprite(1902, {{Cel(64, 16)}});
    fake.AddData(4, 2, EvenFont(1902, 7));    // 33 letters: 231, wider than the bar
    fake.AddData(4, 15, EvenFont(1902, 5));   // 165
    NewGame(2);
    T().Seat(0).SetBankroll(10000);
    T().Seat(5).SetBankroll(0);
    // The person has nothing left, so the ante leads to the final standings instead of a hand.
    Room()->GetAnteDialog()->GetAnte()->Click();
    ASSERT_TRUE(Until([&] { return Poker()->GetStandings() != nullptr; }, 400000));
    PokerStandingsDialog* d = Poker()->GetStandings();
    ASSERT_NE(d->GetTitle(), nullptr);
    EXPECT_STREQ(d->GetTitle()->GetText(), "You are Out of Money -- Game Over");
    // The narrow face gives 165 for the line. In the wide one it would be 231 and this check would
    // fail.
    EXPECT_LT(d->GetTitle()->GetLineWidth(), d->GetTitle()->GetBoxWidth());
}

// The broke seat 0 does not count: 15,000 over two players averages 7,500, above the 6,000 up to
// which the first limits hold. The ante click raises the limits to the second level and announces
// them before it returns.
TEST_F(PokerRoom, LimitsRiseForFewerPlayers) {
    NewGame(3);
    T().Seat(0).SetBankroll(0);
    T().Seat(1).SetBankroll(7000);
    T().Seat(5).SetBankroll(8000);
    Room()->GetAnteDialog()->GetAnte()->Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Limits Changed for Fewer Players");
    EXPECT_EQ(boxes[0].text,
              "Ante: $200\nMinimum bet: $100\nMaximum bet before draw: $500\nMaximum bet after draw: $1,000");
}

TEST_F(PokerRoom, TheEndOfAGame) {
    NewGame(2);
    // The record's block as it was before the end of the game, so that the statistics are checked
    // as differences.
    uint8_t before[16];
    std::memcpy(before, Block(), 16);
    T().Seat(0).SetBankroll(0);
    T().Seat(5).SetBankroll(10000);
    Room()->GetAnteDialog()->GetAnte()->Click();
    ASSERT_TRUE(Until([&] { return Poker()->GetStandings() != nullptr; }, 400000));
    PokerStandingsDialog* d = Poker()->GetStandings();
    EXPECT_STREQ(d->TitleText(), "You Win!");
    // Puts a 32-bit number together from four bytes, low byte first.
    auto get32 = [](const uint8_t* b) { return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24); };
    EXPECT_EQ(get32(Block() + 4), get32(before + 4) + 1);
    EXPECT_EQ(get32(Block() + 8), get32(before + 8) + 1);
    // Net winnings grow by the final bankroll less the starting one: 10,000 - 5,000.
    EXPECT_EQ(get32(Block() + 12), get32(before + 12) + 5000);
    // Closing the final standings starts a new game with fresh bankrolls and a counter of 0, which
    // then waits at the ante.
    d->GetOK()->Click();
    Pass();
    EXPECT_EQ(Poker()->GetStandings(), nullptr);
    EXPECT_TRUE(AnteShown()) << "a new game";
    EXPECT_EQ(T().Seat(0).GetBankroll(), kStartingBankroll);
    EXPECT_EQ(T().GetHandCounter(), 0);
}
