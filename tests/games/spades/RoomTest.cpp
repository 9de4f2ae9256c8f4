// The Spades room on fake services: the blind double nil offer, hand
// layouts, the score panel, the standings, statistics, saved games and the
// person's cards under the mouse.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ComputerCharacterBytes.h"
#include "FakeServices.h"
#include "controls/kelButton.h"
#include "games/spades/RoomSpades.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesTable.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/Character.h"

using namespace spades;

namespace {

// The text of each message box and debug line, in order. They are globals because the observers
// are plain functions without captures and can't reach the fixture. SetUp empties them for each
// test.
std::vector<std::string> boxes;
std::vector<std::string> debug;

// Notes the text and answers OK at once, so no test waits for somebody to press a button.
bool AnswerBox(const char* text, const char*, uint32_t, int* answer) {
    boxes.push_back(text);
    *answer = IDOK;
    return true;
}

// Runs the real Game and room on fake services. Time moves in Pass alone, so between two passes a
// test can look at the state, or change it, without the game going on.
class SpadesRoom : public ::testing::Test {
protected:
    void SetUp() override {
        boxes.clear();
        debug.clear();
        SetMessageBoxObserver(AnswerBox);
        SetDebugSink([](const char* text) { debug.push_back(text); });
        // A fixed seed gives the same deal in each run. Some tests rely on what it deals, such as
        // a spade in the person's hand.
        SetSeedOverride(true, 21);
        ApplicationRandom()->Seed(21);
        // Ten computer characters, each with a data block and three pairs of pictures: for k = 2
        // and set = 1 the numbers are 6021 and 6121.
        for (int k = 0; k < 10; ++k) {
            fake.AddData(5, k + 1, ComputerCharacterBytes(k));
            for (int set = 0; set < 3; ++set) {
                fake.AddSprite(6000 + 10 * k + set, {{Cel(100, 84)}});
                fake.AddSprite(6100 + 10 * k + set, {{Cel(40, 20)}});
            }
        }
        for (int pic : {25201, 25202, 25211, 27657, 25203, 1428, 2385, 1038})
            fake.AddSprite(pic, {{Cel(98, 42)}});
        // One picture for each of the 52 cards, then two card backs. All are 56 by 80, the size
        // the play area test uses for its rectangles.
        for (int pic = 2800; pic < 2852; ++pic)
            fake.AddSprite(pic, {{Cel(56, 80)}});
        for (int pic : {27001, 27002})
            fake.AddSprite(pic, {{Cel(56, 80)}});
        fake.AddSprite(25196, {{Cel(292, 86)}});
        fake.AddSprite(25198, {{Cel(19, 30), Cel(19, 30), Cel(19, 30), Cel(19, 30)}});
        fake.AddSprite(25195, {{Cel(120, 24), Cel(120, 24), Cel(120, 24), Cel(120, 24)}});
        fake.AddSprite(2288, {{Cel(40, 44)}});
        // The room choice, the sprites and InstallSpades must all be in place before the Game is
        // made, since its first pass already has to bring up the Spades room.
        fake.ini["Room"] = kRoomSpades;
        InstallSpades();
        game = new Game;
        Pass();
        ASSERT_NE(Room(), nullptr);
        ASSERT_NE(Spades(), nullptr);
    }
    void TearDown() override {
        // The game goes first, while the observers and fake services it may call still exist. The
        // hooks and the seed override are global and would carry over into the next test if they
        // weren't reset.
        delete game;
        SetMessageBoxObserver(nullptr);
        SetDebugSink(nullptr);
        SetSeedOverride(false, 0);
    }

    // One frame: a tick and 17 ms of fake time, then one update of the game.
    void Pass() {
        ++fake.ticks;
        fake.ms += 17;
        game->Update();
    }
    // Passes until the condition holds (false when it never did).
    bool Until(const std::function<bool()>& done, int limit = 200000) {
        // The condition is tested before each pass, so one that already holds costs no time. The
        // default limit is 200000 * 17 ms, about 57 minutes of game time.
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Pass();
        }
        return done();
    }
    // Null while there is no room or the room is of another kind. Spades() passes the null on, but
    // S() and the helpers built on it need the room to be open.
    RoomSpades* Room() { return dynamic_cast<RoomSpades*>(game->GetRoom()); }
    SpadesGame* Spades() { return Room() ? Room()->GetGame() : nullptr; }
    // A live reference into the running game: it changes with each pass, and writing to it changes
    // the game. Tests that need the old values copy it.
    SpadesState& S() { return Spades()->State(); }
    bool PersonToBid() { return Spades()->CanHumanAct() && !S().seats[0].HasBid(); }
    // The bid separates the two waits. The empty trick card makes sure the person still has to
    // play to this trick.
    bool PersonToPlay() { return Spades()->CanHumanAct() && S().seats[0].HasBid() && !S().seats[0].trickCard; }
    SpadesHand* HandOf(int seat) { return Spades()->Player(seat)->GetHand(); }
    std::string Label(int seat) { return Spades()->Player(seat)->GetLabel()->GetText(); }
    // -1 is Show Hand, 0 the nil or double nil button, and 1 to 13 the plain bids.
    void Click(int value) { Spades()->GetBidButton(value)->Click(); }
    // A mouse event at (x, y) handed to the card; what the card answers.
    static int Mouse(SpadesCard* c, int type, int modifiers, int x, int y) {
        kelEvent ev;
        ev.type = type;
        ev.modifiers = modifiers;
        ev.x = x;
        ev.y = y;
        return c->HandleEvent(&ev);
    }
    int FaceUp(int seat) {
        int n = 0;
        for (int i = 0; i < HandOf(seat)->Count(); ++i)
            n += HandOf(seat)->Card(i)->IsFaceUp() ? 1 : 0;
        return n;
    }
    // The person bids n (after Show Hand) and play goes on to its first card.
    void BidAndWaitToPlay(int n) {
        // A failed ASSERT in here leaves this helper but not the calling test, which goes on with
        // its next line.
        ASSERT_TRUE(Until([&] { return PersonToBid(); }));
        // Show Hand must come first, because the buttons 1 to 13 are disabled while the blind
        // offer stands.
        Click(-1);
        Click(n);
        ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    }

    // A member, so it lives until after TearDown has deleted the game that uses it.
    FakeServices fake;
    Game* game = nullptr;
};

}  // namespace

TEST_F(SpadesRoom, TheBlindDoubleNilOfferHidesTheCardsUntilShowHand) {
    ASSERT_TRUE(Until([&] { return PersonToBid(); }));
    SpadesGame* g = Spades();
    EXPECT_EQ(HandOf(0)->Count(), 13);
    EXPECT_EQ(FaceUp(0), 0) << "the person has not seen the hand";
    EXPECT_TRUE(g->GetBidPanel()->IsVisible());
    EXPECT_TRUE(g->GetBidButton(-1)->IsVisible());
    EXPECT_TRUE(g->GetBidButton(-1)->IsEnabled());
    EXPECT_STREQ(g->GetBidButton(0)->GetLabelText(), "Bid Double Nil");
    // During the blind offer the number buttons are shown but can't be pressed. The choice is
    // between double nil unseen and looking at the cards.
    for (int n = 1; n <= 13; ++n) {
        EXPECT_TRUE(g->GetBidButton(n)->IsVisible());
        EXPECT_FALSE(g->GetBidButton(n)->IsEnabled()) << n;
    }
    // Looking ends the offer: the cards turn up, the numbers come to life, and button 0 now bids a
    // plain nil.
    Click(-1);
    EXPECT_EQ(FaceUp(0), 13);
    EXPECT_FALSE(g->GetBidButton(-1)->IsEnabled());
    EXPECT_STREQ(g->GetBidButton(0)->GetLabelText(), "Bid Nil");
    for (int n = 1; n <= 13; ++n)
        EXPECT_TRUE(g->GetBidButton(n)->IsEnabled()) << n;
    Click(4);
    EXPECT_EQ(S().seats[0].bid, 4);
    EXPECT_EQ(Label(0), "Bid: 4  Taken: 0");
    EXPECT_FALSE(g->GetBidPanel()->IsVisible());
    EXPECT_FALSE(g->GetBidButton(7)->IsVisible());
    // The flag that the saved record carries in byte 74.
    EXPECT_EQ(S().humanHasBid, 1);
    EXPECT_EQ(Room()->IsPreGame(), 0);
}

TEST_F(SpadesRoom, BiddingDoubleNilBlind) {
    ASSERT_TRUE(Until([&] { return PersonToBid(); }));
    EXPECT_EQ(Room()->IsPreGame(), 1);
    // Button 0 pressed without Show Hand bids double nil. It is kept as bid 0 with doubleNil set,
    // and the label marks it with a D.
    Click(0);
    EXPECT_EQ(S().seats[0].bid, 0);
    EXPECT_EQ(S().seats[0].doubleNil, 1);
    EXPECT_EQ(Label(0), "Bid: 0D  Taken: 0");
    EXPECT_EQ(FaceUp(0), 13) << "laid out face up once the bid is made";
    // A second click of a hidden button bids nothing more.
    Click(5);
    EXPECT_EQ(S().seats[0].bid, 0);
}

TEST_F(SpadesRoom, HandsAreLaidOutAndCentredAsTheyShrink) {
    BidAndWaitToPlay(3);
    SpadesHand* south = HandOf(0);
    ASSERT_EQ(south->Count(), 13);
    // Cards are 20 px apart, so thirteen run from x = 185 to 425.
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(south->Card(i)->GetX(), 185 + 20 * i);
        EXPECT_EQ(south->Card(i)->GetY(), 290);
    }
    // The cards overlap, so each must lie in front of the one before it, leaving a 20 px strip of
    // the covered card in view.
    EXPECT_GT(south->Card(0)->GetPriority(), 111) << "in front of the person's picture";
    EXPECT_GT(south->Card(12)->GetPriority(), south->Card(11)->GetPriority());
    // West has played to trick 1: twelve cards, 5 px lower.
    SpadesHand* west = HandOf(1);
    ASSERT_EQ(west->Count(), 12);
    // West's hand runs downwards in steps of 17: twelve cards from y = 130 to 130 + 187 = 317.
    EXPECT_EQ(west->Card(0)->GetX(), 85);
    EXPECT_EQ(west->Card(0)->GetY(), 130);
    EXPECT_EQ(west->Card(11)->GetY(), 130 + 17 * 11);

    // The person plays: twelve cards start 9 px further right.
    uint8_t code = Spades()->ComputerCard(0);
    // Takes effect at once: the hand is down to twelve and laid out again with no pass in between.
    // Letting the computer choose saves the test from looking for a legal card.
    Spades()->SendCardMove(MOVE_PLAY, code);
    ASSERT_EQ(south->Count(), 12);
    EXPECT_EQ(south->Card(0)->GetX(), 194);
    SpadesCard* played = Spades()->CardOf(code);
    EXPECT_TRUE(played->IsFaceUp());
    // Below the priority of the cards in the hand, which is above 111, so the hand stays in front
    // of the table.
    EXPECT_EQ(played->GetPriority(), 100);

    // Descending: the same sorted hand from its last card to its first.
    rec::SetI32(game->Record().Block(kRoomSpades) + spades_block::kRankOrder, 0);
    Room()->SettingsChanged();
    // The indices still follow the sorted hand; only places and priorities are reversed. Card 11
    // is now leftmost and lies behind card 0 at the right end, 194 + 220 = 414.
    EXPECT_EQ(south->Card(11)->GetX(), 194);
    EXPECT_EQ(south->Card(0)->GetX(), 194 + 20 * 11);
    EXPECT_GT(south->Card(11)->GetPriority() + 0, 0);
    EXPECT_LT(south->Card(11)->GetPriority(), south->Card(0)->GetPriority());
    EXPECT_EQ(FaceUp(0), 12);
    EXPECT_EQ(FaceUp(1), 0);
}

TEST_F(SpadesRoom, ThePlayAreaIncludesItsEdges) {
    // The whole card must lie within x 145..482 and y 109..296. The first two cases touch two
    // edges each, and the other four are one pixel beyond the left, right, top and bottom.
    struct {
        int l, t, r, b;
        bool inside;
    } const cases[] = {
        {145, 109, 201, 189, true},  {426, 216, 482, 296, true},  {144, 150, 200, 230, false},
        {427, 150, 483, 230, false}, {200, 108, 256, 188, false}, {200, 217, 256, 297, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpadesGame::InPlayArea(c.l, c.t, c.r, c.b), c.inside) << c.l << "," << c.t;
}

TEST_F(SpadesRoom, ThePersonsCardsAnswerTheMouseOnlyOnItsTurn) {
    ASSERT_TRUE(Until([&] { return PersonToBid(); }));
    SpadesCard* card = HandOf(0)->Card(0);
    // The right button plays a card without a drag. During the bidding the press is still claimed,
    // but the card stays in the hand.
    EXPECT_EQ(Mouse(card, EVT_MOUSE_DOWN, MOD_RIGHT_BUTTON, card->GetX() + 3, card->GetY() + 10), 1)
        << "a press over a card is claimed";
    EXPECT_EQ(card->GetOwner(), 0);
    EXPECT_FALSE(S().seats[0].trickCard) << "no play during the bidding";

    Click(-1);
    Click(2);
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    // A card of another suit than the lead, when the hand has the lead suit,
    // is refused with a box; a legal card is played.
    int lead = S().LeadSuit();
    const SpadesSeat& me = S().seats[0];
    SpadesCard* wrong = nullptr;
    SpadesCard* right = nullptr;
    for (int i = 0; i < HandOf(0)->Count(); ++i) {
        SpadesCard* c = HandOf(0)->Card(i);
        int reason;
        if (S().IsLegalPlay(0, c->GetCode(), &reason))
            right = right ? right : c;
        else if (me.CountSuit(lead))
            wrong = wrong ? wrong : c;
    }
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(wrong || !me.CountSuit(lead));
    if (wrong) {
        Mouse(wrong, EVT_MOUSE_DOWN, MOD_RIGHT_BUTTON, wrong->GetX() + 3, wrong->GetY() + 10);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "You must follow suit.");
        EXPECT_FALSE(S().seats[0].trickCard);
    }
    // A left-button drag dropped outside the middle goes back to its place.
    int x = right->GetX(), y = right->GetY();
    Mouse(right, EVT_MOUSE_DOWN, MOD_LEFT_BUTTON, x + 3, y + 10);
    EXPECT_TRUE(right->IsDragging());
    Mouse(right, EVT_MOUSE_MOVE, 0, 30, 440);
    // The card keeps the offset at which it was gripped: the press was 3 px from its left edge, so
    // a mouse at 30 puts the card at 27, left of the play area.
    EXPECT_EQ(right->GetX(), 27);
    Mouse(right, EVT_MOUSE_UP, MOD_LEFT_BUTTON, 30, 440);
    EXPECT_FALSE(right->IsDragging());
    EXPECT_EQ(right->GetX(), x);
    EXPECT_EQ(right->GetY(), y);
    EXPECT_FALSE(S().seats[0].trickCard);
    // Dropped in the middle, it is played.
    Mouse(right, EVT_MOUSE_DOWN, MOD_LEFT_BUTTON, x + 3, y + 10);
    // Puts the card at 297, 190 to 353, 270, well within the play area, so letting go plays it.
    Mouse(right, EVT_MOUSE_MOVE, 0, 300, 200);
    Mouse(right, EVT_MOUSE_UP, MOD_LEFT_BUTTON, 300, 200);
    EXPECT_EQ(S().seats[0].trickCard, right->GetCode());
}

TEST_F(SpadesRoom, LeadingASpadeBeforeSpadesAreBrokenIsRefused) {
    BidAndWaitToPlay(3);
    // Put the person on lead at the start of a trick with a spade and a heart.
    SpadesState& s = S();
    // With the table cleared, the leader and the acting seat must both be the person. The state
    // then describes a lead, and the rule about following suit can't be the one that refuses.
    for (SpadesSeat& seat : s.seats)
        seat.ClearTrickCard();
    s.leader = 0;
    s.actingSeat = 0;
    uint8_t spade = 0;
    // Finds the last spade in the hand; 0 means there is none.
    for (int i = 0; i < s.seats[0].count; ++i)
        if (CardSuit(s.seats[0].hand[i]) == SPADES)
            spade = s.seats[0].hand[i];
    ASSERT_NE(spade, 0) << "the seed gives the person a spade";
    SpadesCard* card = Spades()->CardOf(spade);
    Mouse(card, EVT_MOUSE_DOWN, MOD_RIGHT_BUTTON, card->GetX() + 3, card->GetY() + 10);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "You can't lead a spade until spades have been broken.");
}

TEST_F(SpadesRoom, TheScorePanelShowsNamesScoresAndBags) {
    SpadesGame* g = Spades();
    // Team 0 is South and North, team 1 West and East. The scores are set in the state, and the
    // panel shows them once UpdateScoreTexts has run.
    S().SetTeamScore(0, 72, 1);
    S().SetTeamScore(1, -20, 2);
    g->UpdateScoreTexts();
    std::string south = g->SeatName(0), north = g->SeatName(2), east = g->SeatName(3), west = g->SeatName(1);
    ASSERT_FALSE(north.empty());
    auto text = [&](int i) {
        // The texts are the room's features: find them by position.
        for (int k = 0; k < Room()->FirstPlane()->Features().Count(); ++k) {
            auto* t = dynamic_cast<kelText*>(Room()->FirstPlane()->Features().Get<kelFeature>(k));
            // The four texts by position: names and score of North-South in the upper row, of
            // East-West in the lower. Moving a text in the room means changing this table too.
            static const int xy[4][2] = {{11, 9}, {108, 9}, {11, 49}, {108, 49}};
            if (t && t->GetLeft() == xy[i][0] && t->GetTop() == xy[i][1])
                return std::string(t->GetText());
        }
        return std::string("(none)");
    };
    // One bag is written in the singular, and the second team has two bags to show the plural.
    EXPECT_EQ(text(1), "72\n1 bag");
    EXPECT_EQ(text(3), "-20\n2 bags");
    EXPECT_EQ(text(2), east + " &\n" + west);
    EXPECT_EQ(text(0).substr(text(0).find('\n')), "\n" + north);
}

TEST_F(SpadesRoom, TheStandingsTitleAndWinner) {
    SpadesGame* g = Spades();
    std::string ns = std::string(g->SeatName(0)) + " & " + g->SeatName(2);
    std::string ew = std::string(g->SeatName(3)) + " & " + g->SeatName(1);
    // At 499 the game goes on. At 510 against 320 it is won, and with both teams past 500 the
    // higher score wins or equal scores tie. Exactly -300 already loses. The marker shows when the
    // title names a single team, so not for a tie.
    struct {
        int ns, ew;
        std::string title;
        bool marker;
    } const cases[] = {
        {499, 480, "Scores", false},
        {510, 320, "Game Over -- " + ns + " Win!", true},
        {520, 530, "Game Over -- " + ew + " Win!", true},
        {510, 510, "Game Over -- It's a Tie!", false},
        {-300, 40, "Game Over -- " + ns + " Lose!", true},
        {100, -310, "Game Over -- " + ew + " Lose!", true},
    };
    for (const auto& c : cases) {
        S().SetTeamScore(0, c.ns, 0);
        S().SetTeamScore(1, c.ew, 0);
        // A new dialog for each case, filled from the scores just set, so nothing is left over
        // from the case before.
        SpadesStandingsDialog d(g);
        d.Fill();
        EXPECT_EQ(d.TitleText(), c.title);
        d.Show();
        EXPECT_EQ(d.GetMarker()->IsVisible(), c.marker) << c.title;
    }
}

TEST_F(SpadesRoom, TheComputerPlaysThePersonsHandToTheStandings) {
    Room()->SetAutoplay(true);
    ASSERT_TRUE(Until([&] { return Spades()->GetStandingsDialog() != nullptr; }));
    // Good only while the dialog is open. Once the next hand begins, GetStandingsDialog returns
    // null again.
    SpadesStandingsDialog* d = Spades()->GetStandingsDialog();
    EXPECT_EQ(std::string(d->TitleText()), "Scores");
    EXPECT_STREQ(d->LineText(0), "Score at start of hand:");
    EXPECT_STREQ(d->ValueText(0), "0");
    EXPECT_STREQ(d->LineText(5), "Score at end of hand:");
    EXPECT_EQ(std::to_string(S().TeamScore(0)), d->ValueText(5));
    EXPECT_STREQ(d->LineText(11), "Score at end of hand:");
    EXPECT_EQ(std::to_string(S().TeamScore(1)), d->ValueText(11));
    int unused = 0;
    for (int i = 0; i < 12; ++i)
        unused += !*d->LineText(i) && !*d->ValueText(i);
    EXPECT_GT(unused, 0) << "lines without text show no number";
    // The number moves past the last trick: after thirteen tricks it stands at 14 and the hands
    // are empty.
    EXPECT_EQ(S().trickNumber, 14);
    EXPECT_EQ(S().seats[0].count, 0);
    // Shown for half a second, then closed with OK: the next hand is dealt.
    ASSERT_TRUE(Until([&] { return S().handNumber == 2 && S().trickNumber == 1; }, 60000));
    EXPECT_EQ(Spades()->GetStandingsDialog(), nullptr);
    EXPECT_EQ(S().dealer, 1) << "the deal moves on";
}

// The first argument says that the game is over, the second that the person won. The hand that
// ends a game is reported twice, first as a hand and then as a game, and a nil must count in the
// first call alone.
TEST_F(SpadesRoom, NilStatisticsCountOncePerHand) {
    SpadesGame* g = Spades();
    BoardCharacter* person = g->Player(0)->GetCharacter();
    ASSERT_TRUE(person->IsHuman());
    uint8_t* block = person->GameBlock();
    // Reads the character's block afresh each time, so each check sees the latest call.
    auto at = [&](int offset) { return rec::GetI32(block + offset); };
    SpadesSeat& south = S().seats[0];
    south.SetBid(0);
    south.tricks = 0;
    g->UpdateStatistics(false, false);
    EXPECT_EQ(at(spades_block::kNilBid), 1);
    EXPECT_EQ(at(spades_block::kNilMade), 1);
    // The game ends after that hand: games and wins, not the nil again.
    g->UpdateStatistics(true, true);
    EXPECT_EQ(at(spades_block::kNilBid), 1);
    EXPECT_EQ(at(spades_block::kGamesPlayed), 1);
    EXPECT_EQ(at(spades_block::kWins), 1);
    south.SetBid(kDoubleNilBid);
    // Two tricks break the double nil: the bid is counted but not as made, and the plain nil
    // counter stays at 1.
    south.tricks = 2;
    g->UpdateStatistics(false, false);
    EXPECT_EQ(at(spades_block::kDoubleNilBid), 1);
    EXPECT_EQ(at(spades_block::kDoubleNilMade), 0);
    EXPECT_EQ(at(spades_block::kNilBid), 1);
    south.SetBid(3);
    g->UpdateStatistics(false, false);
    // A game played but not won: games go to 2 and wins stay at 1.
    g->UpdateStatistics(true, false);
    EXPECT_EQ(at(spades_block::kGamesPlayed), 2);
    EXPECT_EQ(at(spades_block::kWins), 1);
}

TEST_F(SpadesRoom, ASavedGameKeepsDoubleNilAndReopens) {
    ASSERT_TRUE(Until([&] { return PersonToBid(); }));
    Click(0);   // blind double nil
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    SpadesGame* g = Spades();
    Room()->PackGameState();
    // Points at the game's own buffer, the one UnpackGameState reads back, so changing a byte here
    // changes the saved game.
    const uint8_t* saved = g->SaveBuffer();
    EXPECT_EQ(saved[76 + 5], 1) << "double nil in byte 5 of the person's seat";
    // A copy, since S() goes on changing as the game is played.
    SpadesState before = S();

    // Play on a little, then open the saved game.
    g->SendCardMove(MOVE_PLAY, g->ComputerCard(0));
    // Going on to trick 2 makes the running game differ from the saved one, so the checks below
    // can't pass by mere lack of change.
    ASSERT_TRUE(Until([&] { return S().trickNumber == 2 && PersonToPlay(); }));
    Room()->UnpackGameState();
    EXPECT_EQ(S().seats[0].bid, 0);
    EXPECT_EQ(S().seats[0].doubleNil, 1);
    EXPECT_EQ(Label(0), "Bid: 0D  Taken: 0");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(S().seats[i].count, before.seats[i].count);
        EXPECT_EQ(std::memcmp(S().seats[i].hand, before.seats[i].hand, 13), 0);
        EXPECT_EQ(S().seats[i].trickCard, before.seats[i].trickCard);
        // The hands on the screen must be rebuilt as well as the state, or cards played since the
        // save would still be missing.
        EXPECT_EQ(HandOf(i)->Count(), before.seats[i].count);
    }
    EXPECT_EQ(S().trickNumber, before.trickNumber);
    EXPECT_TRUE(PersonToPlay());
    EXPECT_EQ(FaceUp(0), 13);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SpadesRoom, ASavedGameInTheBiddingOffersTheBlindBidAgain) {
    ASSERT_TRUE(Until([&] { return PersonToBid(); }));
    Click(-1);   // the person has looked...
    // Saved after the person has looked but before any bid, so the record holds a hand without a
    // bid.
    Room()->PackGameState();
    Click(6);
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    Room()->UnpackGameState();
    // ...but the saved game knows nothing of it: the blind offer again.
    EXPECT_TRUE(PersonToBid());
    // The flag is set while the blind offer stands, before anything is bid. By itself it doesn't
    // mean that a double nil was made; HasBid has to be asked as well.
    EXPECT_EQ(S().seats[0].doubleNil, 1);
    EXPECT_EQ(FaceUp(0), 0);
    EXPECT_STREQ(Spades()->GetBidButton(0)->GetLabelText(), "Bid Double Nil");
}

TEST_F(SpadesRoom, ADamagedSavedGameIsRefusedAndTheGameGoesOn) {
    BidAndWaitToPlay(3);
    SpadesGame* g = Spades();
    Room()->PackGameState();
    SpadesState before = S();
    uint8_t* saved = g->SaveBuffer();
    // Breaks the saved record in a way the reader refuses, a card twice in one hand, while the
    // running game stays as it was.
    saved[76 + 13] = saved[76 + 12];   // a card twice
    Room()->UnpackGameState();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Unable to open the game.");
    // The refused record has left the hand alone, and the person can still play.
    EXPECT_EQ(std::memcmp(S().seats[0].hand, before.seats[0].hand, 13), 0);
    EXPECT_TRUE(PersonToPlay());
    bool logged = false;
    for (const std::string& line : debug)
        logged = logged || line.find("SPADES: refused the saved game") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SpadesRoom, ANewCardBackReskinsTheCardsFaceDown) {
    BidAndWaitToPlay(3);
    // The setting is written first and the room told afterwards. Cards lying face down, such as
    // North's, take the new back at once.
    game->Record().SetI32(urec::kCardBack, 27002);
    Room()->CardBackChanged(27002);
    EXPECT_EQ(HandOf(2)->Card(0)->GetView(), 27002);
    EXPECT_NE(HandOf(0)->Card(0)->GetView(), 27002) << "faces stay faces";
}

TEST_F(SpadesRoom, NewGameAsksFirst) {
    BidAndWaitToPlay(3);
    // Answers No, so the question is asked and the game must be left as it is.
    SetMessageBoxObserver([](const char* text, const char*, uint32_t, int* answer) {
        boxes.push_back(text);
        *answer = IDNO;
        return true;
    });
    Room()->NewGame();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Are you sure you want to start\na new game?");
    EXPECT_EQ(S().seats[0].bid, 3) << "No keeps the game";
    SetMessageBoxObserver([](const char* text, const char*, uint32_t, int* answer) {
        boxes.push_back(text);
        *answer = IDYES;
        return true;
    });
    Room()->NewGame();
    // Checked before any pass: NewGame itself clears the bids, sets the hand number back to 1 and
    // takes the cards out of the hands.
    EXPECT_EQ(S().seats[0].bid, kNoBid);
    EXPECT_EQ(S().handNumber, 1);
    EXPECT_EQ(HandOf(0)->Count(), 0);
    EXPECT_TRUE(Until([&] { return PersonToBid(); })) << "and a new hand is dealt";
}

TEST_F(SpadesRoom, AtASlowSpeedTheCardsGlide) {
    game->Record().SetI32(urec::kSpeed, 6);
    // deckTop falls to -1 as cards are dealt, so this stops with the deal under way and some cards
    // likely still moving.
    ASSERT_TRUE(Until([&] { return S().trickNumber == 1 && S().deckTop < 40; }));
    int gliding = 0;
    for (int i = 0; i < Spades()->GetDeck()->Count(); ++i)
        gliding += Spades()->GetDeck()->Card(i)->GetMotion() != nullptr;
    EXPECT_GT(gliding, 0) << "dealt cards glide to the hands";
    ASSERT_TRUE(Until([&] { return PersonToBid(); }));
    // Where the cursor put them, one after the other.
    for (int seat = 1; seat < 4; ++seat) {
        SpadesHand* hand = HandOf(seat);
        ASSERT_EQ(hand->Count(), 13);
        // Each card moves the hand's cursor on by one step along its spread: 13 * 20 = 260 px to
        // the right or 13 * 17 = 221 px down. The other coordinate stays put.
        EXPECT_EQ(hand->GetNextX(), hand->GetX() + (hand->GetSpread() == SPREAD_RIGHT ? 13 * 20 : 0));
        EXPECT_EQ(hand->GetNextY(), hand->GetY() + (hand->GetSpread() == SPREAD_DOWN ? 13 * 17 : 0));
    }
    Click(-1);
    Click(1);
    // The trick glides to its winner and is collected.
    Room()->SetAutoplay(true);
    // The trick number moves on only after the glide has ended and the four cards have been
    // collected, so a glide that never finished would run into the limit.
    ASSERT_TRUE(Until([&] { return S().trickNumber == 2; }));
    EXPECT_EQ(S().playedCount, 4);
}
