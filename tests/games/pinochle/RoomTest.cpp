// The pinochle room on fake services: the bidding and trump dialogs, the
// refused plays, the Two-Hand deal, the meld panel and the standings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ComputerCharacterBytes.h"
#include "FakeServices.h"
#include "PinochleTestSupport.h"
#include "games/pinochle/PinochleCards.h"
#include "games/pinochle/PinochleDialogs.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleMeldPanel.h"
#include "games/pinochle/PinochleStandings.h"
#include "games/pinochle/PinochleTable.h"
#include "games/pinochle/RoomPinochle.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/Character.h"
#include "tests/support/TestFonts.h"

using namespace pinochle;

namespace {

// One message box the game raised, kept as strings so that a test can check the wording after the
// call has returned.
struct Box {
    std::string text, caption;
};
// At file scope because AnswerBox is a free function with no fixture to reach. Start empties it,
// so a count of 1 later in a test means one box since that start or the last clear.
std::vector<Box> boxes;

// Stands in for the person at a message box: it records the box, answers IDYES and returns true. A
// null caption is stored as an empty string, since building a std::string from null is undefined.
bool AnswerBox(const char* text, const char* caption, uint32_t, int* answer) {
    boxes.push_back({text, caption ? caption : ""});
    *answer = IDYES;
    return true;
}

class PinochleRoomTest : public ::testing::Test {
protected:
    void SetUp() override { Start(PGT_TEAMAUCTION); }
    // Builds the fake resources and a new game of the given type, then runs one pass. It
    // overwrites the game pointer, and SetUp has already made a game, so a test that calls it
    // again must delete the old game first. The ASSERT at its end leaves Start, not the test that
    // called it.
    void Start(int type, const char* player = nullptr) {
        boxes.clear();
        SetMessageBoxObserver(AnswerBox);
        // A fixed seed makes the deal and the computer players' choices repeat from run to run.
        SetSeedOverride(true, 31);
        ApplicationRandom()->Seed(31);
        // Ten computer characters: data ids run from 1 while k runs from 0, and each has three
        // pictures in both sizes. For k = 3 and set = 2 the ids are 6032 and 6132.
        for (int k = 0; k < 10; ++k) {
            fake.AddData(5, k + 1, ComputerCharacterBytes(k));
            for (int set = 0; set < 3; ++set) {
                fake.AddSprite(6000 + 10 * k + set, {{Cel(100, 84)}});
                fake.AddSprite(6100 + 10 * k + set, {{Cel(40, 20)}});
            }
        }
        for (int pic : {25201, 25202, 25211, 27657, 25203, 1428, 2385, 1038})
            fake.AddSprite(pic, {{Cel(98, 42)}});
        // Card-sized pictures, ids 2800 to 2851. The layout test below takes the same 56 by 80 as
        // the size of a card.
        for (int pic = 2800; pic < 2852; ++pic)
            fake.AddSprite(pic, {{Cel(56, 80)}});
        for (int pic : {27001, 2412})
            fake.AddSprite(pic, {{Cel(56, 80)}});
        fake.AddSprite(25009, {{Cel(74, 24), Cel(74, 24), Cel(74, 24), Cel(74, 24)}});
        for (int pic : {27686, 27687, 27688, 27691})
            fake.AddSprite(pic, {{Cel(50, 55), Cel(50, 55), Cel(50, 55), Cel(50, 55)}});
        // Sixteen cels in one loop, numbered 0 to 15; the meld tile test expects numbers up to 13,
        // so a shorter strip would not hold them.
        std::vector<FakeCel> tiles;
        for (int i = 0; i < 16; ++i)
            tiles.push_back(Cel(46, 26, 1, 30));
        fake.AddSprite(25311, {tiles});
        fake.AddSprite(25312, {{Cel(300, 148)}});
        fake.AddSprite(25199, {{Cel(262, 110)}});
        fake.AddSprite(27685, {{Cel(160, 220)}});
        fake.AddSprite(25196, {{Cel(292, 86)}});
        fake.AddSprite(25209, {{Cel(300, 354)}});
        fake.AddSprite(15053, {{Cel(500, 190)}});
        fake.AddSprite(2288, {{Cel(24, 26)}});
        fake.ini["Room"] = kRoomPinochle;
        InstallPinochle();
        game = new Game;
        if (player)
            game->Record().SetName(player);
        // The type goes into the record before the first pass, as the player's name does, so that
        // both are in place when the room starts to run. It is stored as 16 bits and unchecked
        // here, which lets a test pass in 9.
        rec::SetI16(game->Record().Block(kRoomPinochle) + kBlockGameType, static_cast<int16_t>(type));
        Pass();
        ASSERT_NE(Room(), nullptr);
    }
    // The game goes first, while the observer and the fake services it may still call are in
    // place; fake is a member and is destroyed after TearDown.
    void TearDown() override {
        delete game;
        SetMessageBoxObserver(nullptr);
        SetSeedOverride(false, 0);
    }
    // One frame: a tick and 17 ms, about 60 frames a second. The clock moves before Update, so the
    // game sees the new time in the same pass.
    void Pass() {
        ++fake.ticks;
        fake.ms += 17;
        game->Update();
    }
    // Runs frames until the condition holds. It tests before each pass, so a condition already
    // true costs no game time, and once more after the last one. The default limit is 200,000
    // passes of 17 ms, nearly 57 minutes of game time, so a stuck game fails the test instead of
    // hanging it.
    bool Until(const std::function<bool()>& done, int limit = 200000) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Pass();
        }
        return done();
    }
    // Null when the current room is of another kind. G and T pass that null on, but S dereferences
    // G, so it needs a room with a game in it.
    RoomPinochle* Room() { return dynamic_cast<RoomPinochle*>(game->GetRoom()); }
    PinochleGame* G() { return Room() ? Room()->GetGame() : nullptr; }
    PinochleTable* T() { return Room() ? Room()->GetTable() : nullptr; }
    PinochleState& S() { return G()->State(); }
    bool PersonBids() { return G() && T()->BiddingDialog() && T()->BiddingDialog()->IsShown(); }
    // True when the game is waiting for a card from seat 0: input is open, it is that seat's turn
    // and its played card is still negative, meaning none. Outside Two-Hand all melds must also be
    // in, and no meld phase may be running.
    bool PersonPlays() {
        return G() && G()->AcceptsHumanInput() && S().seatToAct == 0 && S().seats[0].played < 0 &&
               (S().IsTwoHand() || S().AllMelded()) && G()->MeldPhaseNow() == MELD_PHASE_NONE;
    }

    FakeServices fake;
    Game* game = nullptr;
};

}  // namespace

TEST_F(PinochleRoomTest, BiddingDialog) {
    ASSERT_TRUE(Until([&] { return PersonBids(); }));
    PinHumanBiddingDialog* d = T()->BiddingDialog();
    // The tests below are relative to the high bid, because computer seats may have bid first.
    // With a high bid of 120 the dialog proposes 130, two Add 10 clicks make it 150, and Reset
    // returns it to 130.
    int high = S().highBid;
    EXPECT_EQ(S().seats[0].bid, high + 10);
    EXPECT_EQ(std::string(d->AmountText()), std::to_string(high + 10));
    EXPECT_FALSE(d->Button(1)->IsEnabled()) << "Reset starts disabled";
    std::string title = d->GetTitle()->GetText();
    // A negative bidWinner means nobody has bid yet, so the title has no bid to report. Otherwise
    // seat 2, across from the person at seat 0, is the partner and seats 1 and 3 are opponents.
    if (S().bidWinner < 0) {
        EXPECT_EQ(title, "Bid:           ");
    } else {
        EXPECT_EQ(title, "Bid:           " + std::string(S().bidWinner == 2 ? "Partner's" : "Opponent's") +
                             " bid is " + std::to_string(high));
    }
    d->Button(0)->Click();
    d->Button(0)->Click();
    EXPECT_EQ(S().seats[0].bid, high + 30);
    EXPECT_TRUE(d->Button(1)->IsEnabled());
    d->Button(1)->Click();
    EXPECT_EQ(S().seats[0].bid, high + 10);
    EXPECT_FALSE(d->Button(1)->IsEnabled());
    // A bid equal to the high bid is refused and the dialog stays.
    S().seats[0].bid = static_cast<int16_t>(high);
    // The bid was written straight into the state because Reset goes no lower than high + 10, so
    // the buttons cannot propose an equal bid.
    d->Button(2)->Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You must bid higher.");
    EXPECT_EQ(boxes[0].caption, "Invalid Bid");
    EXPECT_TRUE(d->IsShown());
    // Pass sends 0 and leaves the proposed bid at the high bid.
    d->Button(0)->Click();
    // The Add 10 click before this lifted the bid from high to high + 10. The bid being back at
    // high afterwards is therefore the work of Pass, not a leftover of the refused bid.
    d->Button(3)->Click();
    EXPECT_FALSE(d->IsShown());
    EXPECT_EQ(S().seats[0].passed, 1);
    EXPECT_EQ(S().seats[0].bid, high);
    EXPECT_EQ(std::string(T()->StatusText(0)), "Pass");
}

// Add 10 stops before a bid would pass 32,760.
TEST_F(PinochleRoomTest, AddTenStopsAtTheHighestBid) {
    ASSERT_TRUE(Until([&] { return PersonBids(); }));
    PinHumanBiddingDialog* d = T()->BiddingDialog();
    // Set just below the limit to save thousands of clicks: 32,740 goes to 32,750 and then 32,760.
    // One more step would be 32,770, beyond the 32,767 that a 16-bit bid can hold.
    S().seats[0].bid = 32740;
    d->Button(0)->Click();
    EXPECT_EQ(S().seats[0].bid, 32750);
    EXPECT_TRUE(d->Button(0)->IsEnabled());
    d->Button(0)->Click();
    EXPECT_EQ(S().seats[0].bid, 32760);
    EXPECT_FALSE(d->Button(0)->IsEnabled());
    // A click on the disabled button must change nothing, so the limit does not rest on the
    // button's look alone.
    d->Button(0)->Click();
    EXPECT_EQ(S().seats[0].bid, 32760);
    // Reset gives Add 10 back.
    d->Button(1)->Click();
    EXPECT_TRUE(d->Button(0)->IsEnabled());
    EXPECT_EQ(S().seats[0].bid, S().highBid + 10);
}

TEST_F(PinochleRoomTest, FirstBidsAndTheTrumpDialog) {
    // The person bids at once when asked: the first bid of the game is 100.
    ASSERT_TRUE(Until([&] { return PersonBids(); }));
    PinHumanBiddingDialog* d = T()->BiddingDialog();
    // A lower bound, not an exact value, since seats that bid earlier may have raised the price.
    EXPECT_GE(S().seats[0].bid, 100);
    // Bid high enough that the others pass.
    S().seats[0].bid = 990;
    d->Button(2)->Click();
    // The bid is in the state as soon as the click returns, with no pass between; the other seats
    // answer during the Until below.
    EXPECT_EQ(S().bidWinner, 0);
    EXPECT_EQ(std::string(T()->StatusText(0)), "Bid: 990");
    // The dialog is made when it is needed, so the pointer is tested before IsShown.
    ASSERT_TRUE(Until([&] { return T()->TrumpDialog() && T()->TrumpDialog()->IsShown(); }));
    PinTrumpDialog* t = T()->TrumpDialog();
    EXPECT_EQ(std::string(G()->Message()), "You won the bid, now select the trump suit.");
    EXPECT_EQ(t->ButtonOf(HEARTS)->GetHotkey(), 'h');
    EXPECT_EQ(t->ButtonOf(SPADES)->GetHotkey(), 's');
    t->ButtonOf(HEARTS)->Click();
    EXPECT_EQ(S().trumpSuit, HEARTS);
    EXPECT_TRUE(S().trumpNamed);
    // Choosing a suit also closes the dialog: the table gives null at once, and t must not be used
    // after this.
    EXPECT_EQ(T()->TrumpDialog(), nullptr);
    EXPECT_EQ(std::string(T()->StatusText(0)), "Trump: hearts");
    EXPECT_TRUE(T()->TrumpView()->IsVisible());
    EXPECT_EQ(T()->TrumpView()->GetView(), 27688);
    EXPECT_EQ(T()->TrumpView()->GetX(), 0);
    EXPECT_EQ(T()->TrumpView()->GetY(), 85);
}

TEST_F(PinochleRoomTest, InvalidPlays) {
    ASSERT_TRUE(Until([&] { return PersonBids(); }));
    // Both switches are turned on so that the bidding and melding run without the person, and both
    // are turned off before the first card so that the game then waits for seat 0.
    T()->SetAutoplay(true);
    Room()->SetAutoplay(true);
    ASSERT_TRUE(Until([&] { return S().AllMelded() && G()->MeldPhaseNow() == MELD_PHASE_NONE; }));
    Room()->SetAutoplay(false);
    T()->SetAutoplay(false);
    ASSERT_TRUE(Until([&] { return PersonPlays(); }));
    // Every refusal, by the rules' reason, with its text and caption.
    const char* texts[4] = {"You must follow suit.", "You must beat the highest card in the lead suit.",
                            "You must play a trump.", "You must beat the highest trump."};
    // Calls the refusal directly with each reason, so all four texts are checked whatever cards
    // this deal gave. The reason is the index into texts: 2 gives "You must play a trump."
    for (int reason = 0; reason < 4; ++reason) {
        boxes.clear();
        G()->ShowInvalidPlay(reason);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, texts[reason]);
        EXPECT_EQ(boxes[0].caption, "Invalid Play");
    }
    // An illegal card of the person's hand is refused and stays.
    boxes.clear();
    // A reference into the live state, so south.count read after HumanPlay shows whether the card
    // left the hand.
    const PinSeat& south = S().seats[0];
    int illegal = -1;
    for (int i = 0; i < south.count && illegal < 0; ++i)
        if (!S().IsLegalPlay(south.hand[i], nullptr))
            illegal = south.hand[i];
    // Every card in the hand may be legal, for instance when the person leads; the refusal is then
    // not tried.
    if (illegal >= 0) {
        int count = south.count;
        G()->HumanPlay(illegal);
        EXPECT_EQ(south.count, count);
        EXPECT_EQ(boxes.size(), 1u);
    }
    // The computer's own choice for seat 0 supplies a legal card without the test repeating the
    // rules.
    int legal = G()->ComputerCard(0);
    G()->HumanPlay(legal);
    EXPECT_EQ(S().seats[0].played, legal);
}

TEST_F(PinochleRoomTest, TwoHandDealTurnsUpTrumpBesideTheStock) {
    Room()->SetAutoplay(false);
    delete game;
    game = nullptr;
    Start(PGT_TWOHANDPINOCHLE);
    ASSERT_TRUE(Until([&] { return S().trickNumber == 1 && !S().HasMoreToDeal() && T()->Character(0); }));
    EXPECT_EQ(S().seats[0].count, 12);
    EXPECT_EQ(S().seats[1].count, 12);
    // deckTop is the index of the top card, so one more is the count. Of 48 cards, 24 are dealt
    // and one is turned up, which leaves 23.
    EXPECT_EQ(S().deckTop + 1, 23);
    ASSERT_GE(S().turnedUp, 0);
    // Cards slide to their places, so positions are read after the movement has stopped.
    ASSERT_TRUE(Until([&] { return !T()->Cards()->AnyMoving(); }));
    PinochleCard* up = T()->CardActor(S().turnedUp);
    EXPECT_EQ(up->GetX(), 520);
    EXPECT_EQ(up->GetY(), 140);
    EXPECT_TRUE(up->IsFaceUp());
    EXPECT_TRUE(T()->StockPile()->IsVisible());
    EXPECT_FALSE(T()->ScorePanel()->IsVisible());
    EXPECT_TRUE(T()->Character(2)->IsEmpty()) << "seats 2 and 3 sit out";
    // A turned-up nine of trumps gives the dealer 10 points at once. Whether one turns up depends
    // on the deal, hence the condition.
    if (S().cards[S().turnedUp].rank == NINE) {
        EXPECT_EQ(S().seats[S().dealer].meldTotal, 10);
    }
}

TEST_F(PinochleRoomTest, AGameTypeOutOfRangePlaysTheDefaultAndSettingsKeepTheDeal) {
    delete game;
    game = nullptr;
    Start(9);
    ASSERT_TRUE(Until([&] { return PersonBids(); }));
    EXPECT_EQ(S().type, PGT_TEAMAUCTION);
    // The hand is still in its bidding stage, where a change of settings could restart it; the
    // same card count and an open bidding dialog show that it does not.
    ASSERT_TRUE(Room()->IsPreGame());
    const int dealt = S().seats[0].count;
    Room()->SettingsChanged();
    EXPECT_EQ(S().seats[0].count, dealt);
    EXPECT_TRUE(PersonBids());
}

TEST_F(PinochleRoomTest, MeldTilesAndDescriptions) {
    ASSERT_TRUE(Until([&] { return PersonBids(); }));
    PinMeldDialog* panel = T()->MeldPanel();
    PinochleState& st = S();
    st.trumpSuit = SPADES;
    PinSeat& s = st.seats[1];
    s.ClearMelds();
    s.meldCount = 4;
    // The second field is how many times the meld is held and the third its suit, which is 0 here
    // for melds that belong to no single suit.
    s.melds[0] = MeldEntry{0, 1, 0, MELD_PINOCHLE};
    s.melds[1] = MeldEntry{0, 0, 0, MELD_EMPTY};
    s.melds[2] = MeldEntry{0, 2, 0, MELD_ACES};
    s.melds[3] = MeldEntry{0, 1, HEARTS, MELD_MARRIAGE};
    panel->ShowMelds(1);
    EXPECT_EQ(panel->Tile(0)->GetCel(), 11);
    EXPECT_FALSE(panel->SuitOverlay(0)->IsVisible());
    // Slots are filled without gaps: slot 1 shows melds[2] because melds[1] is empty, and slot 2
    // shows melds[3]. The double aces get a multiplier mark, the single marriage does not.
    EXPECT_EQ(panel->Tile(1)->GetCel(), 10);
    EXPECT_EQ(panel->SuitOverlay(1)->GetCel(), 4);
    EXPECT_EQ(panel->Multiplier(1)->GetCel(), 13);
    EXPECT_EQ(panel->Tile(2)->GetCel(), 9);
    EXPECT_EQ(panel->SuitOverlay(2)->GetCel(), 2);
    EXPECT_FALSE(panel->Multiplier(2)->IsVisible());
    EXPECT_FALSE(panel->Tile(3)->IsVisible()) << "the empty entry takes no slot";

    // The title for a computer seat by the phase and its total.
    char title[96];
    // Three cases of the title: not yet melded during review gives "Still Melding", a total of 0
    // while melding gives the bare name, and 250 gives the points.
    st.seats[3].meldTotal = 0;
    st.seats[3].melded = 0;
    G()->SetMeldPhase(MELD_PHASE_REVIEW);
    std::string name = T()->CharacterName(3);
    G()->MeldTitle(3, title, sizeof title);
    EXPECT_EQ(std::string(title), name + "'s Meld:  Still Melding");
    G()->SetMeldPhase(MELD_PHASE_MELDING);
    G()->MeldTitle(3, title, sizeof title);
    EXPECT_EQ(std::string(title), name + "'s Meld");
    st.seats[3].meldTotal = 250;
    G()->MeldTitle(3, title, sizeof title);
    EXPECT_EQ(std::string(title), name + "'s Meld:  250 Points");

    // A double run in spades: its text and its ten cards lit.
    // Seat 2 is given the ten cards of a double run in spades.
    for (int i = 0; i < st.seats[2].count; ++i)
        st.cards[st.seats[2].hand[i]].holder = -1;
    st.seats[2].count = 0;
    const char* run[] = {"AS", "AS", "10S", "10S", "KS", "KS", "QS", "QS", "JS", "JS"};
    for (const char* n : run) {
        int c = -1;
        // Takes the highest-numbered card of that face not already in seat 2's hand. That test is
        // what makes the second "AS" find the other ace of spades instead of the same one again.
        for (int i = st.deckSize - 1; i >= 0 && c < 0; --i)
            if (st.cards[i].Code() == C(n) && st.seats[2].IndexInHand(i) < 0)
                c = i;
        ASSERT_GE(c, 0);
        // A card held by another seat leaves that hand first, or it would be in two hands at once.
        if (st.cards[c].holder >= 0)
            st.RemoveFromHand(st.cards[c].holder, c);
        st.InsertSorted(2, c);
        st.cards[c].sequence = 1;
        // Meld numbers on cards count from 1, so this ties the card to melds[0].
        st.cards[c].meldNumber = 1;
    }
    st.seats[2].ClearMelds();
    st.seats[2].meldCount = 1;
    st.seats[2].melds[0] = MeldEntry{0, 2, SPADES, MELD_RUN};
    G()->SetMeldPhase(MELD_PHASE_REVIEW);
    G()->SetReviewedSeat(2);
    char text[96];
    // Writing the text also lights the cards of the meld, which the count below relies on.
    panel->DescribeMeld(2, 0, text, sizeof text);
    EXPECT_STREQ(text, "Double-Run in Spades.  1500 points!");
    int lit = 0;
    for (int i = 0; i < st.seats[2].count; ++i) {
        lit += T()->CardActor(st.seats[2].hand[i])->HighlightShown();
    }
    EXPECT_EQ(lit, 10);
    G()->SetMeldPhase(MELD_PHASE_NONE);
}

// Reviewing a seat before its meld has come: nothing of what its computer
// player tried while bidding (the list and total it left) is shown.
TEST_F(PinochleRoomTest, ReviewBeforeASeatsMeldShowsStillMelding) {
    ASSERT_TRUE(Until([&] { return PersonBids(); }));
    PinMeldDialog* panel = T()->MeldPanel();
    PinochleState& st = S();
    PinSeat& s = st.seats[3];
    s.ClearMelds();
    s.meldCount = 2;
    s.melds[0] = MeldEntry{0, 1, SPADES, MELD_ROYAL_MARRIAGE};
    s.melds[1] = MeldEntry{0, 1, 0, MELD_ACES};
    // The total that goes with the list above: 40 for the royal marriage and 100 for the aces.
    s.meldTotal = 140;
    s.melded = 0;
    std::string name = T()->CharacterName(3);
    G()->SetMeldPhase(MELD_PHASE_REVIEW);
    G()->SetReviewedSeat(3);
    panel->Show();
    panel->ShowMelds(3);
    EXPECT_EQ(std::string(panel->TitleText()), name + "'s Meld:  Still Melding");
    EXPECT_FALSE(panel->Tile(0)->IsVisible());
    EXPECT_FALSE(panel->SuitOverlay(0)->IsVisible());
    // Its meld arrives.
    s.melded = 1;
    panel->ShowMelds(3);
    EXPECT_EQ(std::string(panel->TitleText()), name + "'s Meld:  140 Points");
    EXPECT_TRUE(panel->Tile(0)->IsVisible());
    EXPECT_TRUE(panel->Tile(1)->IsVisible());
    G()->EndMelding();
}

// The person's melds laid out (the four-seat review, and Two-Hand's hand
// with its melds) keep off the person's name plate and the dealer's mark
// over it, and each card lies over the one on its left so that its corner
// shows; beside east's hand (from x 500) in the four-seat games.
TEST_F(PinochleRoomTest, ThePersonsMeldsKeepOffThePlateAndTheDealersMark) {
    // Start does not add this picture. Added once, it serves all three cases, because fake
    // outlives each game.
    fake.AddSprite(27634, {{Cel(22, 26)}});
    // A hand to lay out: each group is one meld, and rest holds the cards in no meld. The hands
    // have 8, 17 and 12 cards.
    const struct Case {
        int type;
        std::vector<std::vector<const char*>> groups;
        std::vector<const char*> rest;
    } kCases[] = {
        {PGT_TEAMAUCTION, {{"KH", "QH"}, {"JC", "JD", "JH", "JS"}, {"QS", "JD"}}, {}},
        {PGT_DOUBLEPACK,
         {{"AS", "10S", "KS", "QS", "JS"}, {"AC", "AC", "AD", "AD", "AH", "AH", "AS", "AS"}, {"KH", "QH"}, {"KC", "QC"}},
         {}},
        {PGT_TWOHANDPINOCHLE, {{"KH", "QH"}, {"AC", "AD", "AH", "AS"}}, {"9C", "10C", "JC", "QS", "KS", "9D"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        delete game;
        game = nullptr;
        Start(c.type);
        Room()->SetAutoplay(false);
        ASSERT_TRUE(Until([&] { return T()->Character(0) && !S().HasMoreToDeal() && S().seats[0].count > 0; }));
        ASSERT_TRUE(Until([&] { return !T()->Cards()->AnyMoving(); }));
        PinochleState& st = S();
        PinSeat& s = st.seats[0];
        for (int i = 0; i < s.count; ++i)
            st.cards[s.hand[i]].holder = -1;
        s.count = 0;
        // Moves one card of the named face into the person's hand under a meld number. Faces may
        // repeat across groups: the "JD" of the second and third groups become two different
        // cards. The ASSERT leaves just this lambda, not the test.
        auto give = [&](const char* name, int meld) {
            int card = -1;
            for (int i = st.deckSize - 1; i >= 0 && card < 0; --i)
                if (st.cards[i].Code() == C(name) && s.IndexInHand(i) < 0)
                    card = i;
            ASSERT_GE(card, 0) << name;
            if (st.cards[card].holder >= 0)
                st.RemoveFromHand(st.cards[card].holder, card);
            st.InsertSorted(0, card);
            st.cards[card].meldNumber = static_cast<uint8_t>(meld);
        };
        // Groups are numbered from 1 because 0 marks a card in no meld, as the rest are given
        // below.
        for (size_t g = 0; g < c.groups.size(); ++g)
            for (const char* name : c.groups[g])
                give(name, int(g) + 1);
        for (const char* name : c.rest)
            give(name, 0);
        s.meldCounter = static_cast<uint8_t>(c.groups.size());
        T()->LayOutHand(0, c.type == PGT_TWOHANDPINOCHLE ? LAYOUT_MELDS_TWOHAND : LAYOUT_MELDS);
        // The mark has to be shown over the person before its position is read.
        Room()->ShowTurnMarker(T()->Character(0));
        Plaque* plaque = T()->Character(0)->GetPlaque();
        kelView* mark = Room()->GetTurnMarker();
        ASSERT_NE(plaque, nullptr);
        ASSERT_NE(mark, nullptr);
        struct Rect {
            int x, y, w, h;
            // Strict comparisons, so rectangles that merely touch do not meet: a card at x 444
            // ends at 500 and is clear of something that starts there.
            bool Meets(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
        };
        const Rect plate{plaque->PlateX(), plaque->PlateY(), plaque->GetWidth(), plaque->GetHeight()};
        const Rect dealer{mark->GetX(), mark->GetY(), mark->GetWidth(), mark->GetHeight()};
        std::vector<PinochleCard*> shown;
        for (int i = 0; i < s.count; ++i) {
            PinochleCard* card = T()->CardActor(s.hand[i]);
            ASSERT_NE(card, nullptr);
            if (!card->IsVisible())
                continue;
            shown.push_back(card);
            const Rect r{card->GetX(), card->GetY(), 56, 80};
            EXPECT_FALSE(r.Meets(plate)) << "a card at " << r.x << ", " << r.y << " on the plate";
            EXPECT_FALSE(r.Meets(dealer)) << "a card at " << r.x << ", " << r.y << " on the dealer's mark";
            if (c.type != PGT_TWOHANDPINOCHLE) {
                EXPECT_LE(r.x + r.w, 500) << "a card at " << r.x << ", " << r.y;
            }
        }
        // Hidden cards were skipped above, so this catches a layout that avoids the plate by not
        // showing a card.
        EXPECT_EQ(shown.size(), s.count);
        // Reading order, by row and then from left to right. Priority must rise strictly along it,
        // so each card covers its left neighbour and a lower row covers the one above.
        std::sort(shown.begin(), shown.end(), [](PinochleCard* a, PinochleCard* b) {
            return a->GetY() != b->GetY() ? a->GetY() < b->GetY() : a->GetX() < b->GetX();
        });
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_GT(shown[i]->GetPriority(), shown[i - 1]->GetPriority())
                << "the card at " << shown[i]->GetX() << ", " << shown[i]->GetY();
    }
}

TEST_F(PinochleRoomTest, StandingsTitlesAndTheWinnersMark) {
    ASSERT_TRUE(Until([&] { return PersonBids(); }));
    PinochleState& st = S();
    // Uses EXPECT because ASSERT returns without a value and cannot stand in a lambda that returns
    // a pointer.
    auto open = [&]() -> PinochleStandingsBase* {
        EXPECT_TRUE(T()->OpenStandings(false));
        return T()->Standings();
    };
    // Partners hold the same score, so both seats of a side are set together.
    st.seats[0].gameScore = st.seats[2].gameScore = 1020;
    st.seats[1].gameScore = st.seats[3].gameScore = 980;
    PinochleStandingsBase* d = open();
    std::string names = std::string(T()->CharacterName(0)) + " & " + T()->CharacterName(2);
    EXPECT_EQ(std::string(d->TitleText()), "Game Over -- " + names + " Win!");
    EXPECT_TRUE(d->MarkerShown());
    // The cast is unchecked and must match the game type: the partnership games use this dialog,
    // Four-Hand the one cast to further down.
    auto* p = static_cast<PinochleStandingsDialog*>(d);
    EXPECT_EQ(std::string(p->Label(5)), "Total Score");
    EXPECT_EQ(std::string(p->Value(5)), "1020");
    // The first row is labelled "Bid" when the bid winner's position is even, the person's side.
    // The label is empty for the other side or when nobody has bid.
    EXPECT_EQ(std::string(p->Label(0)), st.bidWinner >= 0 && st.seats[st.bidWinner].position % 2 == 0 ? "Bid" : "");
    d->OK()->Click();
    EXPECT_EQ(T()->Standings(), nullptr);
    Pass();

    // Double Pack ends at 3550, not below.
    st.type = PGT_DOUBLEPACK;
    st.seats[0].gameScore = st.seats[2].gameScore = 3400;
    st.seats[1].gameScore = st.seats[3].gameScore = 3549;
    d = open();
    EXPECT_EQ(std::string(d->TitleText()), "Scores");
    EXPECT_FALSE(d->MarkerShown());
    d->OK()->Click();
    Pass();

    // Four-Hand: two leaders at 1010 tie, listed in position order.
    st.type = PGT_FOURHANDPINOCHLE;
    // Seats 1 and 3 share the lead, so they fill rows 0 and 1 ahead of seat 2 with 900 and seat 0
    // with 700.
    const int totals[4] = {700, 1010, 900, 1010};
    for (int i = 0; i < 4; ++i)
        st.seats[i].gameScore = static_cast<int16_t>(totals[i]);
    d = open();
    auto* f = static_cast<PinochleFourHandStandingDialog*>(d);
    EXPECT_EQ(std::string(d->TitleText()), "Game Over -- It's a Tie!");
    EXPECT_FALSE(d->MarkerShown());
    EXPECT_EQ(std::string(f->Cell(0, 0)), T()->CharacterName(1));
    EXPECT_EQ(std::string(f->Cell(1, 0)), T()->CharacterName(3));
    EXPECT_EQ(std::string(f->Cell(0, 4)), "1010");
    d->OK()->Click();
    Pass();
    // Opened from the command during a hand: the current standings only.
    for (int i = 0; i < 4; ++i)
        st.seats[i].gameScore = 100;
    // A trick number in mid-hand selects the plain title, and closing the dialog must leave it
    // alone so that play goes on.
    st.trickNumber = 5;
    d = open();
    EXPECT_EQ(std::string(d->TitleText()), "Current Standings");
    d->OK()->Click();
    EXPECT_EQ(S().trickNumber, 5);
    st.type = PGT_TEAMAUCTION;
}

// A partnership's names on the score panel (90 wide): a name too long for
// the regular face (7 pixels a letter here) shows whole in the narrow one
// (5), and the partner's name follows on the second line.
TEST_F(PinochleRoomTest, ALongNameShowsWholeOnTheScorePanel) {
    delete game;
    game = nullptr;
    // The fonts must be in place before the game is built, so the game from SetUp is thrown away
    // first. Both widths use this one glyph picture.
    fake.AddSprite(1904, {{Cel(64, 16)}});
    for (int font : {2, PinochleTable::kScoreFont})
        fake.AddData(4, font, EvenFont(1904, 7));
    fake.AddData(4, PinochleTable::kNarrowScoreFont, EvenFont(1904, 5));
    // Fifteen letters: 105 pixels at 7 each, too wide for the 90 of the panel, but 75 at 5 each.
    Start(PGT_TEAMAUCTION, "Christabelmaria");
    ASSERT_TRUE(Until([&] { return PersonBids(); }));
    // Makes sure the name arrived uncut, so a short text on the panel could not be blamed on the
    // record.
    ASSERT_STREQ(T()->CharacterName(0), "Christabelmaria");
    EXPECT_EQ(std::string(T()->ScoreText(0)), std::string("Christabelmaria &\n") + T()->CharacterName(2));
    // The other side lists seat 3 before seat 1.
    EXPECT_EQ(std::string(T()->ScoreText(2)),
              std::string(T()->CharacterName(3)) + " &\n" + T()->CharacterName(1));
}

// The meld panel's instructions stay on the dark band behind them, which
// ends 8 pixels short of the buttons at the panel's x + 222, and keep 4
// pixels inside it.
TEST_F(PinochleRoomTest, TheMeldInstructionsKeepClearOfTheButtons) {
    PinMeldDialog* panel = T()->MeldPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->Instructions(), nullptr);
    // The casts give the list one element type, as the getters may return different button
    // classes.
    for (kelButton* b : {static_cast<kelButton*>(panel->AddMeldButton()), static_cast<kelButton*>(panel->DoneButton()),
                         static_cast<kelButton*>(panel->OKButton()), static_cast<kelButton*>(panel->TwoHandDoneButton())}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetX(), PinMeldDialog::kX + 222);
        // The 8 pixels are the gap after the band and the 4 the margin inside it, so the text may
        // reach x + 210 at most.
        EXPECT_LE(panel->Instructions()->GetRight(), b->GetX() - 8 - 4);
    }
}
