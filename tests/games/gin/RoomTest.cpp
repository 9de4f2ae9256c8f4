// The Gin Rummy room on fake services: the up-card offer and its buttons,
// the person's clicks and drags, the standings dialog's rows and titles,
// the drawn hand, the menus' New Game, the Rules page's changes, the card
// pictures and the saved state.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ComputerCharacterBytes.h"
#include "FakeServices.h"
#include "games/gin/GinPieces.h"
#include "games/gin/GinScoreDialog.h"
#include "games/gin/GinTREL.h"
#include "games/gin/GinTable.h"
#include "games/gin/RoomGin.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "tests/games/gin/GinCardNames.h"

using namespace gin;

namespace {

// These two are globals because the message box observer is a plain function and cannot reach the
// fixture. They keep their values from test to test, so SetUp resets both.
std::vector<std::string> boxes;
int boxAnswer = IDOK;

// Stands in for the person at a message box: it keeps the text for the test to compare and gives
// boxAnswer at once. Returning true reports the box as answered, so no test waits for a click.
bool AnswerBox(const char* text, const char*, uint32_t, int* answer) {
    boxes.push_back(text);
    *answer = boxAnswer;
    return true;
}

// Runs a whole Game with the Gin Rummy room on fake services. Time moves only when a test calls
// Pass or Until, so a test can read the state directly after a click and before any animation goes
// on. The table's state is open to the tests, which also rewrite hands and scores to reach rare
// endings quickly.
class GinRoom : public ::testing::Test {
protected:
    // Pictures, character data and the choice of room have to be in the fake services, and the Gin
    // room installed, before the Game is made. The room itself is there after the first pass,
    // which is why the check for it comes last.
    void SetUp() override {
        boxes.clear();
        boxAnswer = IDOK;
        SetMessageBoxObserver(AnswerBox);
        // The same seed for each test makes the shuffles, and with them the deals, repeat from run
        // to run.
        SetSeedOverride(true, 31);
        ApplicationRandom()->Seed(31);
        // Ten computer characters, with data numbers 1 to 10. Each has three picture sets in two
        // sizes, numbered in steps of ten: character 4, set 2 has 6042 and 6142.
        for (int k = 0; k < 10; ++k) {
            fake.AddData(5, k + 1, ComputerCharacterBytes(k));
            for (int set = 0; set < 3; ++set) {
                fake.AddSprite(6000 + 10 * k + set, {{Cel(100, 84)}});
                fake.AddSprite(6100 + 10 * k + set, {{Cel(40, 20)}});
            }
        }
        for (int pic : {25201, 25202, 25211, 27657, 25203, 1428, 2385, 1038})
            fake.AddSprite(pic, {{Cel(98, 42)}});
        // Two complete card faces of 52 pictures each, so that a test can switch from one to the
        // other.
        for (int base : {2800, 27127})
            for (int pic = base; pic < base + 52; ++pic)
                fake.AddSprite(pic, {{Cel(56, 80)}});
        for (int pic : {27001, 27002})
            fake.AddSprite(pic, {{Cel(56, 80)}});
        for (int pic : {27629, 27630, 27631, 27754, 27755, 27756})
            fake.AddSprite(pic, {{Cel(67, 84)}});
        for (int pic : {27195, 27197})
            fake.AddSprite(pic, {{Cel(80, 30), Cel(80, 30), Cel(80, 30), Cel(80, 30)}});
        fake.AddSprite(25009, {{Cel(74, 24), Cel(74, 24), Cel(74, 24), Cel(74, 24)}});
        fake.AddSprite(GinScoreDialog::kPicture, {{Cel(470, 240)}});
        for (int pic : {2288, 27641, 27642, 27643, 27644})
            fake.AddSprite(pic, {{Cel(13, 13)}});
        fake.ini["Room"] = kRoomGinRummy;
        InstallGinRummy();
        game = new Game;
        // The speed is set before the first pass, so the room starts with it.
        game->Record().SetI32(urec::kSpeed, 0);
        Pass();
        ASSERT_NE(Room(), nullptr);
    }
    // The game goes first, while the fake services it was built on still exist, and then the
    // observer and the seed override are taken back so that nothing reaches the next test.
    void TearDown() override {
        delete game;
        SetMessageBoxObserver(nullptr);
        SetSeedOverride(false, 0);
    }
    static FakeCel Cel(int w, int h) {
        FakeCel c;
        c.width = w;
        c.height = h;
        return c;
    }

    // One step of the program: the tick counter and the millisecond clock move together, as both
    // may be read, and then the game updates once.
    void Pass() {
        ++fake.ticks;
        fake.ms += 17;
        game->Update();
    }
    // Runs passes until the condition holds. It is tested before the first pass, so a condition
    // that is already true returns without moving time; a test that expects a change must wait for
    // something not yet true. The limit turns a stuck game into a failed test instead of an
    // endless loop.
    bool Until(const std::function<bool()>& done, int limit = 100000) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Pass();
        }
        return done();
    }
    // Gives null when there is no room or when the room is of another type. T passes that null on,
    // but S does not check it, so S needs a table that exists.
    RoomGin* Room() { return dynamic_cast<RoomGin*>(game->GetRoom()); }
    GinTable* T() { return Room() ? Room()->GetTable() : nullptr; }
    GinState& S() { return T()->State(); }
    // True when the game really waits for the person in this flow state. The state alone is not
    // enough, because it can be set while cards still move: an offer or a draw also needs
    // mayTakeDiscard, and a discard needs all eleven cards in the hand.
    bool PersonTo(int flow) {
        return T() && T()->PersonMayAct() && S().flow == flow &&
               (flow == FLOW_OFFER || flow == FLOW_DRAW ? S().mayTakeDiscard != 0
                                                         : S().seats[0].hand.Count() == kHandCapacity);
    }
    bool PersonToDiscard() { return PersonTo(FLOW_TAKEN_UP) || PersonTo(FLOW_DRAWN); }
    GinCard* Card(uint8_t code) { return T()->GetDeck()->FindCode(code); }
    // Finds the picture piece for the card now at place i. Places shift when a card is drawn,
    // discarded or sorted, so tests that follow one card keep the pointer.
    GinCard* HandCard(int i) { return Card(S().seats[0].hand.At(i).code); }
    static int Mouse(kelFeature* f, int type, int modifiers, int x, int y) {
        kelEvent ev;
        ev.type = type;
        ev.modifiers = modifiers;
        ev.x = x;
        ev.y = y;
        return f->HandleEvent(&ev);
    }
    // Hand cards lie 15 pixels apart and cover each other, so the point 3 pixels in from the left
    // edge is on the strip of the card that stays visible. Button down and up come at the same
    // point, which makes this a click and not a drag.
    void Click(kelFeature* f, int modifiers = MOD_LEFT_BUTTON) {
        int x = f->GetLeft() + 3, y = f->GetTop() + 10;
        Mouse(f, EVT_MOUSE_DOWN, modifiers, x, y);
        Mouse(f, EVT_MOUSE_UP, modifiers, x, y);
    }
    // The person takes the up card and the flow waits for its discard.
    void TakeUpCardAndWait() {
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // and its own checks will fail as well.
        ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
        Click(Card(S().UpCard()));
        ASSERT_TRUE(Until([&] { return PersonToDiscard(); }));
    }
    // Changes the hand in the state alone. The deck order, the pile and the card pieces on the
    // table stay as dealt, so the named cards may also be elsewhere; this serves for scoring and
    // knocking, not for a snapshot.
    void SetHand(int seat, const char* names) {
        S().seats[seat].hand.Clear();
        for (uint8_t c : Cards(names))
            S().seats[seat].hand.Add(c, false);
    }
    GinScoreDialog* Dialog() { return T()->GetScoreDialog(); }

    FakeServices fake;
    Game* game = nullptr;
};

}  // namespace

TEST_F(GinRoom, TheFirstOfferGoesToThePersonWithTheUpCardAndPass) {
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
    EXPECT_EQ(S().dealer, 1) << "the computer deals the first hand at one machine";
    EXPECT_EQ(S().current, 0);
    // 52 cards less two hands of ten and the up card leave 31.
    EXPECT_EQ(S().StockCount(), 31);
    EXPECT_TRUE(T()->GetPassButton()->IsEnabled());
    EXPECT_FALSE(T()->GetKnockButton()->IsEnabled());
    EXPECT_EQ(T()->GetPassButton()->GetX(), 100);
    EXPECT_EQ(T()->GetPassButton()->GetY(), 200);
    EXPECT_EQ(T()->GetKnockButton()->GetY(), 150);
    GinCard* up = Card(S().UpCard());
    EXPECT_EQ(up->GetX(), 350);
    EXPECT_EQ(up->GetY(), 150);
    EXPECT_TRUE(up->IsFaceUp());
    GinStock* stock = T()->GetStock();
    EXPECT_EQ(stock->GetThickness()->GetView(), 27629);
    EXPECT_EQ(stock->GetThickness()->GetX(), 240);
    EXPECT_EQ(stock->GetX(), 251);
    // Both hands step 15 pixels per card, the person's from 205 and the computer's from 240. The
    // person's cards are face up and the computer's face down.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(HandCard(i)->GetX(), 205 + 15 * i);
        EXPECT_EQ(HandCard(i)->GetY(), 300);
        EXPECT_TRUE(HandCard(i)->IsFaceUp());
        EXPECT_GT(HandCard(i)->GetPriority(), 111) << "in front of the person's picture";
        EXPECT_FALSE(Card(S().seats[1].hand.At(i).code)->IsFaceUp());
        EXPECT_EQ(Card(S().seats[1].hand.At(i).code)->GetX(), 240 + 15 * i);
    }
    EXPECT_EQ(Room()->IsPreGame(), 1);

    // A right click on a card of ten does nothing; the stock is refused.
    Click(HandCard(3), MOD_RIGHT_BUTTON);
    EXPECT_EQ(S().seats[0].hand.Count(), 10);
    // The refusal comes in a message box and leaves the flow as it was, so the offer still stands
    // for the pass below.
    Click(stock);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "You must pass or take the upcard.");
    EXPECT_EQ(S().flow, FLOW_OFFER);

    // Pass: the offer goes to the computer, the button grays.
    T()->GetPassButton()->Click();
    // No pass runs between the click and these checks: the turn and the button change within the
    // click itself.
    EXPECT_FALSE(T()->GetPassButton()->IsEnabled());
    EXPECT_EQ(S().current, 1);
    EXPECT_EQ(S().seats[0].mayTakeUpCard, 0);
}

// A discard depends on where the dragged card lies and not on where the mouse is. The card is held
// 3 pixels from its left edge and 10 from its top, and that offset stays during the drag.
TEST_F(GinRoom, DiscardsByDragOntoThePileOrByRightClick) {
    TakeUpCardAndWait();
    EXPECT_TRUE(T()->GetKnockButton()->IsEnabled());
    EXPECT_FALSE(T()->GetPassButton()->IsEnabled());
    GinCard* card = HandCard(0);
    int x = card->GetX(), y = card->GetY();
    // Dropped beside the pile it goes back.
    Mouse(card, EVT_MOUSE_DOWN, MOD_LEFT_BUTTON, x + 3, y + 10);
    EXPECT_TRUE(card->IsDragging());
    // Let go at 500, 200 the card's corner is at 497, 190, well to the right of the pile, whose
    // card covers x from 350 to 406.
    Mouse(card, EVT_MOUSE_MOVE, 0, 500, 200);
    Mouse(card, EVT_MOUSE_UP, MOD_LEFT_BUTTON, 500, 200);
    EXPECT_FALSE(card->IsDragging());
    EXPECT_EQ(card->GetX(), x);
    EXPECT_EQ(card->GetY(), y);
    EXPECT_EQ(S().seats[0].hand.Count(), 11);
    // A corner over the pile discards it.
    Mouse(card, EVT_MOUSE_DOWN, MOD_LEFT_BUTTON, x + 3, y + 10);
    // At 300, 90 the 56 by 80 card covers x from 297 to 353 and y from 80 to 160. The pile starts
    // at 350, 150, so they share a corner of 3 by 10 pixels, and that is enough although the mouse
    // itself is outside the pile.
    Mouse(card, EVT_MOUSE_MOVE, 0, 300, 90);
    Mouse(card, EVT_MOUSE_UP, MOD_LEFT_BUTTON, 300, 90);
    EXPECT_EQ(S().seats[0].hand.Count(), 10);
    EXPECT_EQ(S().UpCard(), card->Code());
    EXPECT_FALSE(T()->GetKnockButton()->IsEnabled());

    // The next discard by a right click.
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_DRAW); }));
    // Draws through the table rather than by a click on the stock; the wait that follows lets the
    // card reach the hand.
    T()->DrawFromStock();
    ASSERT_TRUE(Until([&] { return PersonToDiscard(); }));
    GinCard* other = HandCard(5);
    Click(other, MOD_RIGHT_BUTTON);
    EXPECT_EQ(S().UpCard(), other->Code());
    EXPECT_EQ(S().seats[0].hand.Count(), 10);
}

TEST_F(GinRoom, AGameEndShowsItsBonusesInTheStandings) {
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
    T()->StopAnimations();
    GinState& s = S();
    // With 90 points this hand must take seat 0 past 100 and end the game. Seat 1 has won hands
    // too, so no shutout is due.
    s.seats[0].gameScore = 90;
    s.seats[0].handWins = 3;
    s.seats[1].gameScore = 40;
    s.seats[1].handWins = 2;
    // Seat 0 has gin: two runs of three and one of four. Seat 1 keeps sets of queens and kings and
    // has 5 + 8 + 2 + 3 = 18 left over. The 5S and 8C would fit seat 0's runs, but nothing may be
    // laid off on gin, so the full 18 counts.
    SetHand(0, "2S 3S 4S 5C 6C 7C 8D 9D 10D JD");
    SetHand(1, "5S 8C QD QC QH KS KC KD 2H 3H");
    s.current = 0;
    // The order matters: the knock is declared, resolved, both hands are evaluated, and then
    // ScoreHand adds up what those steps left in the state.
    s.Knock();
    ASSERT_EQ(s.ResolveKnock(), 1);
    s.EvaluateBothHands();
    s.ScoreHand();
    // Clears what the deal played, so the list holds just the dialog's sounds.
    fake.sounds.clear();
    T()->ShowScoreDialog(1, 1);
    GinScoreDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->Cell(4, 0), "Gin Bonus");
    EXPECT_STREQ(d->Cell(4, 1), "25");
    EXPECT_STREQ(d->Cell(4, 2), "");
    EXPECT_STREQ(d->Cell(2, 2), "18");
    // 18 points and the gin bonus of 25 make 43, and 90 + 43 = 133. The fourth hand win comes from
    // this hand.
    EXPECT_STREQ(d->Cell(6, 1), "43");
    EXPECT_STREQ(d->Cell(7, 1), "133");
    EXPECT_STREQ(d->Cell(8, 1), "4");
    EXPECT_STREQ(d->Cell(9, 1), "100 + (4 x 25)");
    EXPECT_STREQ(d->Cell(9, 2), "2 x 25");
    EXPECT_TRUE(d->RowShown(9));
    EXPECT_FALSE(d->RowShown(10)) << "no shutout";
    // The winner's game points and bonuses less the loser's: 133 + 100 + 4 x 25 - 40 - 2 x 25 =
    // 243. The loser's column shows 0 rather than a negative number.
    EXPECT_STREQ(d->Cell(11, 1), std::to_string(133 + 100 + 100 - 40 - 50).c_str());
    EXPECT_STREQ(d->Cell(11, 2), "0");
    EXPECT_FALSE(d->RowShown(5));
    EXPECT_TRUE(d->RowShown(1));
    EXPECT_STREQ(d->Cell(1, 1), "") << "no lay-off points on gin";
    EXPECT_STREQ(d->Cell(3, 2), "") << "the loser's deadwood points are 0";
    EXPECT_TRUE(d->GetWinnerMark()->IsVisible());
    std::string title = d->TitleText();
    EXPECT_EQ(title, std::string(T()->SeatName(0)) + " wins the game!");
    for (const SoundCall& c : fake.sounds)
        EXPECT_NE(c.number, 4031);
    d->Close();
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(GinRoom, AShutoutPlaysItsSoundAndShowsItsBonus) {
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
    T()->StopAnimations();
    GinState& s = S();
    // The same hands as in the test before, but seat 1 has neither points nor hand wins in this
    // game, which is what makes it a shutout.
    s.seats[0].gameScore = 90;
    s.seats[0].handWins = 3;
    SetHand(0, "2S 3S 4S 5C 6C 7C 8D 9D 10D JD");
    SetHand(1, "5S 8C QD QC QH KS KC KD 2H 3H");
    s.current = 0;
    s.Knock();
    s.ResolveKnock();
    s.EvaluateBothHands();
    s.ScoreHand();
    fake.sounds.clear();
    T()->ShowScoreDialog(1, 1);
    GinScoreDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->RowShown(10));
    // 233 is the winner's 133 game points plus 100. The loser's cell in row 9 is a plain 0, since
    // there are no hand wins to multiply.
    EXPECT_STREQ(d->Cell(10, 1), "233");
    EXPECT_STREQ(d->Cell(9, 2), "0");
    bool played = false;
    for (const SoundCall& c : fake.sounds)
        played |= c.number == 4031;
    EXPECT_TRUE(played);
}

TEST_F(GinRoom, ATiedMatchOfGamesHasNoWinner) {
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
    T()->StopAnimations();
    GinState& s = S();
    // In this match type the match ends after a set number of games. One win and two wins make the
    // three games, so the match is over.
    s.options.matchType = 1;
    s.options.gamesInMatch = 3;
    s.gameWinner = 1;
    s.gameLoser = 0;
    s.seats[0].gameWins = 1;
    s.seats[1].gameWins = 2;
    // Seat 1 won more games, yet equal totals make a tie: this kind of match goes by points and
    // not by games won.
    s.seats[0].matchTotal = s.seats[1].matchTotal = 412;
    s.seats[1].handWinner = 1;
    T()->ShowScoreDialog(1, 1);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_STREQ(Dialog()->TitleText(), "It's a tied match!");
    EXPECT_FALSE(Dialog()->GetWinnerMark()->IsVisible());
}

TEST_F(GinRoom, CurrentStandingsLeavesOutTheHandAndDoesNotGoOn) {
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
    Room()->ShowStandings();
    GinScoreDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->Continues());
    EXPECT_STREQ(d->TitleText(), "Standings -- Gin Rummy");
    // Rows 1 to 6 belong to a single hand and rows 9 to 11 to the end of a game, so neither group
    // has anything to show in the middle of a hand.
    for (int r : {1, 2, 3, 4, 5, 6, 9, 10, 11})
        EXPECT_FALSE(d->RowShown(r)) << r;
    for (int r : {7, 8, 12, 13})
        EXPECT_TRUE(d->RowShown(r)) << r;
    EXPECT_STREQ(d->Cell(0, 1), T()->SeatName(0));
    EXPECT_STREQ(d->Cell(0, 2), T()->SeatName(1));
    EXPECT_FALSE(d->GetWinnerMark()->IsVisible());
    d->Close();
    // A pass after closing gives the flow a chance to move, so the check shows that this dialog
    // really does not push it on.
    Pass();
    EXPECT_EQ(S().flow, FLOW_OFFER) << "its OK lets nothing go on";
    EXPECT_TRUE(T()->PersonMayAct());
}

TEST_F(GinRoom, OklahomaStandingsShowTheUpCard) {
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
    S().options.gameType = OKLAHOMA_GIN;
    // Before an up card is turned the rank is -1; the title then shows a question mark and no suit
    // picture is made.
    S().upRank = -1;
    Room()->ShowStandings();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_STREQ(Dialog()->TitleText(), "Standings -- Oklahoma Gin: Upcard = ?");
    EXPECT_EQ(Dialog()->GetSuitView(), nullptr);
    // The first dialog has to be gone before the second can be built from the new rank and suit.
    Dialog()->Close();
    Pass();
    S().upRank = 10;
    S().upSuit = HEARTS;
    Room()->ShowStandings();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_STREQ(Dialog()->TitleText(), "Standings -- Oklahoma Gin: Upcard = 10");
    ASSERT_NE(Dialog()->GetSuitView(), nullptr);
    EXPECT_EQ(Dialog()->GetSuitView()->GetView(), 27643);
    EXPECT_TRUE(Dialog()->GetSuitView()->IsVisible());
}

TEST_F(GinRoom, TwoCardsLeftInTheStockDrawTheHand) {
    TakeUpCardAndWait();
    Click(HandCard(0), MOD_RIGHT_BUTTON);
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_DRAW); }));
    // Positions 0 to 2 are left. The draw takes one, and with two remaining the discard that
    // follows ends the hand instead of giving the computer a turn.
    S().top = 2;   // three cards in the stock
    T()->DrawFromStock();
    ASSERT_TRUE(Until([&] { return PersonToDiscard(); }));
    // Kept for the check below: a drawn hand has no winner to pass the deal to.
    int dealer = S().dealer;
    Click(HandCard(0), MOD_RIGHT_BUTTON);
    ASSERT_TRUE(Until([&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes[0],
              "Draw hand.\nThere are only two cards left in the stock, so no one wins any points in this hand.");
    // Waits for the next hand's offer, whichever seat it is put to.
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER) || (S().flow == FLOW_OFFER && S().current == 1); }));
    EXPECT_EQ(S().dealer, dealer) << "dealt again by the same dealer";
    EXPECT_EQ(S().seats[0].handPoints + S().seats[1].handPoints, 0);
}

TEST_F(GinRoom, NewGameAnsweredNoChangesNothing) {
    // The hand has to be under way, with eleven cards held, so that a refused new game can be seen
    // to leave it alone.
    TakeUpCardAndWait();
    boxAnswer = IDNO;
    Room()->NewGame();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Are you sure you want to start a new game?");
    EXPECT_TRUE(PersonToDiscard());
    // The same question answered with yes deals afresh: the hand is back to ten cards and a new
    // offer is open.
    boxAnswer = IDYES;
    Room()->NewGame();
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
    EXPECT_EQ(S().seats[0].hand.Count(), 10);
}

TEST_F(GinRoom, RulesChangesWaitForTheNextMatchButSortingDoesNot) {
    TakeUpCardAndWait();
    Click(HandCard(0), MOD_RIGHT_BUTTON);
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_DRAW); }));
    S().seats[0].gameScore = 10;   // play has begun
    // Block gives the room's own part of the user record, so writing there is what the Rules page
    // does; the room takes notice when SettingsChanged is called. Byte 0 is the game type and byte
    // 1 manual sorting.
    uint8_t* b = game->Record().Block(kRoomGinRummy);
    b[0] = OKLAHOMA_GIN;
    Room()->SettingsChanged();
    EXPECT_EQ(S().options.gameType, GIN_RUMMY);
    EXPECT_EQ(S().flow, FLOW_DRAW);
    // Manual sorting keeps the person's order; switched off, the hand sorts.
    b[1] = 1;
    Room()->SettingsChanged();
    EXPECT_EQ(S().options.manualSort, 1);
    // Puts the first card last, so the hand is surely out of order and the sorting below has work
    // to do.
    S().seats[0].hand.Move(0, 9);
    EXPECT_FALSE(S().seats[0].hand.IsSorted());
    b[1] = 0;
    Room()->SettingsChanged();
    EXPECT_TRUE(S().seats[0].hand.IsSorted());
    // The pieces must follow the new order too: the card now first in the hand lies at the first
    // place.
    EXPECT_EQ(HandCard(0)->GetX(), 205);
}

TEST_F(GinRoom, ARulesChangeBeforePlayStartsANewMatchComparingTheTargetsSixteenBits) {
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
    uint8_t* b = game->Record().Block(kRoomGinRummy);
    // Bytes 6 and 7 are not part of the target.
    b[6] = 0x12;
    b[7] = 0x34;
    // With those two bytes alone changed the match must go on. A comparison of 32 bits would see a
    // new target here and deal again.
    Room()->SettingsChanged();
    EXPECT_EQ(S().flow, FLOW_OFFER) << "nothing changed";
    EXPECT_TRUE(T()->PersonMayAct());
    b[0] = OKLAHOMA_GIN;
    Room()->SettingsChanged();
    Pass();
    // The flow was already in an offer before the change, so the game type checked after this wait
    // is what shows that a new match began.
    ASSERT_TRUE(Until([&] { return S().flow == FLOW_OFFER && S().upRank > 0; }));
    EXPECT_EQ(S().options.gameType, OKLAHOMA_GIN);
}

TEST_F(GinRoom, ANewCardBackReachesTheStockAndTheFaceDownCards) {
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
    // The new picture number goes into the record and also to the room in the call, as with a
    // choice made in the menus.
    game->Record().SetI32(urec::kCardBack, 27002);
    Room()->CardBackChanged(27002);
    EXPECT_EQ(T()->GetStock()->GetView(), 27002);
    GinCard* north = Card(S().seats[1].hand.At(0).code);
    EXPECT_EQ(north->GetView(), 27002);
    EXPECT_NE(HandCard(0)->GetView(), 27002);
    game->Record().SetI32(urec::kCardFaces, 27127);
    Room()->CardFacesChanged(27127);
    // A face's pictures run by suit and then by rank from 1: rank 10 of suit 2 in this set is
    // 27127 + 26 + 9 = 27162.
    EXPECT_EQ(HandCard(0)->GetView(), 27127 + S().seats[0].hand.At(0).Suit() * 13 + S().seats[0].hand.At(0).Rank() - 1);
}

TEST_F(GinRoom, ShowAllCardsShowsTheComputersHand) {
    // Set after the room was made but before the cards are shown, which is still in time for the
    // deal.
    fake.ini["GinShowAllCards"] = 1;
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Card(S().seats[1].hand.At(i).code)->IsFaceUp());
}

TEST_F(GinRoom, TheStockLosesItsThicknessAtOneCardAndGoesWhenEmpty) {
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_OFFER); }));
    GinStock* stock = T()->GetStock();
    // The stock holds top + 1 cards, since top is the position of its last one. The cases are thus
    // 12, 10, 2, 1 and 0 cards: the thickness goes at one card, when nothing lies beneath it, and
    // the stock itself at none.
    const struct {
        int top, view;
        bool thickness, shown;
    } cases[] = {{11, 27629, true, true}, {9, 27630, true, true}, {1, 27631, true, true},
                 {0, 27631, false, true}, {-1, 27631, false, false}};
    for (const auto& c : cases) {
        S().top = c.top;
        // The test changes top behind the table's back, so the stock has to be told to look again.
        stock->UpdateLook();
        EXPECT_EQ(stock->GetThickness()->GetView(), c.view) << c.top;
        EXPECT_EQ(stock->GetThickness()->IsVisible(), c.thickness) << c.top;
        EXPECT_EQ(stock->IsVisible(), c.shown) << c.top;
    }
}

TEST_F(GinRoom, ASavedStateComesBackWithItsHandsAndScores) {
    TakeUpCardAndWait();
    Click(HandCard(0), MOD_RIGHT_BUTTON);
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_DRAW); }));
    S().seats[0].gameScore = 37;
    S().seats[1].matchTotal = 120;
    T()->PackState();
    uint8_t saved[kRecordSize];
    // The save buffer belongs to the table and is used again, so the test takes its own copy.
    std::memcpy(saved, T()->SaveBuffer(), kRecordSize);
    EXPECT_TRUE(Room()->CheckSavedGame(saved, kRecordSize));
    std::vector<uint8_t> hand(S().seats[0].hand.Count());
    S().seats[0].hand.Codes(hand.data());
    uint8_t up = S().UpCard();
    // Play on, then open the saved state again.
    T()->DrawFromStock();
    // Drawing makes eleven cards and a new flow state, so the checks below can fail if the saved
    // state is not really restored.
    ASSERT_TRUE(Until([&] { return PersonToDiscard(); }));
    std::memcpy(T()->SaveBuffer(), saved, kRecordSize);
    ASSERT_TRUE(T()->UnpackState());
    EXPECT_EQ(S().flow, FLOW_DRAW);
    EXPECT_EQ(S().UpCard(), up);
    EXPECT_EQ(S().seats[0].gameScore, 37);
    EXPECT_EQ(S().seats[1].matchTotal, 120);
    std::vector<uint8_t> back(S().seats[0].hand.Count());
    S().seats[0].hand.Codes(back.data());
    EXPECT_EQ(back, hand);
    // Restoring sets the state at once, but the table needs some passes before the person may act
    // and the pieces have settled.
    ASSERT_TRUE(Until([&] { return PersonTo(FLOW_DRAW); }));
    EXPECT_EQ(Card(up)->GetX(), 350);

    // A damaged copy is refused whole.
    saved[70] = 5;
    EXPECT_FALSE(Room()->CheckSavedGame(saved, kRecordSize));
    EXPECT_FALSE(Room()->CheckSavedGame(saved, kRecordSize - 1));
}

TEST_F(GinRoom, AKnockWithTooMuchDeadwoodIsRefusedAndPlayGoesOn) {
    TakeUpCardAndWait();
    // Without the QS seat 0 keeps three aces and a run of hearts, with 2 + 3 + 10 = 15 left over,
    // above the limit of 10. Seat 1 has 30 left over and so cannot undercut, which is why the
    // knock fails.
    SetHand(0, "AS AC AD 5H 6H 7H 8H 2C 3D KC QS");
    SetHand(1, "2S 3S 4S 5C 6C 7C 8C QD KD JS");
    T()->GetKnockButton()->Click();
    EXPECT_FALSE(T()->GetKnockButton()->IsEnabled());
    // The button just announces the knock. It waits in knockPending for the discard that goes with
    // it.
    EXPECT_EQ(S().knockPending, 1);
    GinCard* queen = Card(C("QS"));
    Click(queen, MOD_RIGHT_BUTTON);
    EXPECT_FALSE(queen->IsFaceUp()) << "a knock's discard lies face down";
    ASSERT_TRUE(Until([&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes[0], "Invalid knock.\nYour total deadwood must be 10 or less.  Your total deadwood is currently 15.");
    // The refusal cancels the knock but not the discard: the queen is turned up on the pile, the
    // other ten cards count as revealed, and the turn goes to the computer.
    EXPECT_TRUE(queen->IsFaceUp());
    EXPECT_EQ(S().knockPending, 0);
    EXPECT_EQ(S().revealedCount, 10);
    ASSERT_TRUE(Until([&] { return S().current == 1 && S().flow >= FLOW_DRAW; }));
    EXPECT_EQ(S().seats[0].handPoints + S().seats[1].handPoints, 0);
}

// The same knock with the same 15 points as in the test before, but here the computer has no
// deadwood: two runs and three nines. The knock is over the limit and still stands, without a
// message, because the defender undercuts it.
TEST_F(GinRoom, AKnockTheDefenderUndercutsStandsAndScoresTheUndercut) {
    TakeUpCardAndWait();
    SetHand(0, "AS AC AD 5H 6H 7H 8H 2C 3D KC QS");
    SetHand(1, "2S 3S 4S 5C 6C 7C 8C 9D 9S 9C");
    T()->GetKnockButton()->Click();
    Click(Card(C("QS")), MOD_RIGHT_BUTTON);
    ASSERT_TRUE(Until([&] { return Dialog() != nullptr; }));
    EXPECT_TRUE(boxes.empty());
    EXPECT_STREQ(Dialog()->Cell(4, 0), "Undercut Bonus");
    EXPECT_STREQ(Dialog()->Cell(4, 2), "25");
    EXPECT_STREQ(Dialog()->Cell(3, 2), "15");
    // The difference of 15 - 0 and the undercut bonus of 25 go to the defender, 40 in all.
    EXPECT_STREQ(Dialog()->Cell(6, 2), "40");
    EXPECT_EQ(S().dealer, 1) << "the hand's winner deals next";
    // OK lets the flow go on to the next hand.
    Dialog()->Close();
    // The state is scored and the next dealer known while the dialog is open; the next hand starts
    // once it is closed.
    ASSERT_TRUE(Until([&] { return S().flow == FLOW_OFFER; }));
    EXPECT_EQ(S().seats[1].gameScore, 40);
    const uint8_t* b = game->Record().Block(kRoomGinRummy);
    // The record counts the hand for the person, who scored nothing in it, so the average after
    // one hand is 0.
    EXPECT_EQ(rec::GetI32(b + block::kHandsRecorded), 1);
    EXPECT_EQ(rec::GetI32(b + block::kAverageHand), 0);
}

TEST_F(GinRoom, ARecordShowsTheSeatThatTheOthersGaveTheComputer) {
    // "the seat's computer flag = 1": the other machine's record with this
    // machine's person's seat played by the computer.
    ASSERT_TRUE(Until([&] { return T() && S().flow != FLOW_IDLE; }));
    // The question is answered from the record and this machine's own table, so no connection is
    // needed here.
    GinTREL glue(nullptr);
    uint8_t record[kRecordSize] = {};
    // The machine's own record serves as the other's: as written it matches the table, and then
    // one flag at a time is changed.
    T()->WriteNetState(record);
    EXPECT_FALSE(glue.ShowsSeatReplaced(record, 0));
    // The first byte of a seat's block is its computer flag. The person has seat 0 here, so a 1
    // there differs from this table and counts as a replacement.
    record[kRecordSeats] = 1;
    EXPECT_TRUE(glue.ShowsSeatReplaced(record, 0));
    // Seat 1 is the computer's here already.
    record[kRecordSeats + kSeatBlockSize] = 1;
    EXPECT_FALSE(glue.ShowsSeatReplaced(record, 1));
    // A seat number past the two seats gets a plain no.
    EXPECT_FALSE(glue.ShowsSeatReplaced(record, 2));
}
