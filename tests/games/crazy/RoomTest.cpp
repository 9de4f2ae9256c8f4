// The Crazy Eights room on fake services: whole hands, the person's clicks
// and the refusals, the hands' rows and columns, the stock and the talon,
// the standings, the suit dialog, new card backs, the pictures without
// animations, changes of the players before and during a game, and the
// saved game through the room.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CrazyTestSupport.h"
#include "FakeServices.h"
#include "MemorySave.h"
#include "TableFixture.h"
#include "games/crazy/CrazyDialogs.h"
#include "games/crazy/CrazyGame.h"
#include "games/crazy/RoomCrazy.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "scene/kelEvent.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/BoardSave.h"
#include "table/Character.h"
#include "table/TableHooks.h"

using namespace crazy;
using namespace crazytest;

namespace {

// Draws through the services come from a seeded generator, so with the fixed seed given in SetUp
// each run gets the same characters and choices.
class SeededServices : public FakeServices {
public:
    Random random;
    int RandomBelow(int n) override { return static_cast<int>(random.Below(static_cast<uint32_t>(n))); }
};

// Kept at namespace scope because the observers set here are plain functions without captures.
// SetUp empties boxes before each test; debugLines is emptied by the test that reads it.
std::vector<std::string> boxes;
std::vector<std::string> debugLines;

// Notes the text and answers IDOK at once, so a box raised during a pass never holds up the test.
// A test that needs another answer sets its own observer and puts this one back.
bool AnswerBox(const char* text, const char*, uint32_t, int* answer) {
    boxes.push_back(text);
    *answer = IDOK;
    return true;
}

class CrazyRoomTest : public ::testing::Test {
protected:
    // The order matters: the services, sprites and room registration must be ready before the Game
    // is made, and the record, the seat and Configure must be done before the first Pass, which
    // makes the room. The game object inside the room may come some passes later, hence the wait
    // at the end.
    void SetUp() override {
        boxes.clear();
        SetMessageBoxObserver(AnswerBox);
        fake.random.Seed(23);
        SetSeedOverride(true, 9);
        AddTableCharacters(fake, 10000, 1, 42);
        // The persons' pictures.
        for (int face = 1517; face <= 1552; ++face)
            fake.AddSprite(face, {{Cel(100, 84)}});
        // One picture for each of the 52 cards, 2800 to 2851.
        for (int face = 2800; face < 2852; ++face)
            fake.AddSprite(face, {{Cel(56, 80)}});
        for (int back : {27001, 27002})
            fake.AddSprite(back, {{Cel(56, 80)}});
        for (int edge : {27629, 27630, 27631})
            fake.AddSprite(edge, {{Cel(67, 84)}});
        fake.AddSprite(27628, {{Cel(56, 80)}});
        // The count of cels matters to the tests without animations: 21 here means the last cel is
        // 20, the 27 of the markers below end at 26, and the 3 of the pictures after them end at
        // 2.
        fake.AddSprite(27633, {std::vector<FakeCel>(21, Cel(60, 46))});
        for (int marker = 27659; marker <= 27674; ++marker)
            fake.AddSprite(marker, {std::vector<FakeCel>(27, Cel(56, 80))});
        for (int picture = 2470; picture <= 2476; ++picture)
            fake.AddSprite(picture, {std::vector<FakeCel>(3, Cel(96, 96))});
        for (int button : {27686, 27687, 27688, 27691})
            fake.AddSprite(button, {std::vector<FakeCel>(4, Cel(55, 55))});
        fake.AddSprite(25009, {std::vector<FakeCel>(4, Cel(74, 24))});
        fake.AddSprite(25213, {{Cel(136, 164)}});
        fake.AddSprite(25214, {{Cel(332, 266)}});
        fake.AddSprite(2288, {{Cel(24, 26)}});
        // Saved games go to memory instead of a file. The stored bytes are static and outlive a
        // test, so they are cleared here.
        TableServices().makeBoardSave = [] { return static_cast<BoardSave*>(new MemorySave); };
        MemorySave::Stored().clear();
        InstallCrazyEights();
        fake.ini["Room"] = kRoomCrazyEights;
        game = new Game;
        Game::InitUserRecord(&game->Record());
        game->Record().SetName("Tester");
        game->Record().SetI32(urec::kSpeed, 0);
        SignIn(0, "Tester");
        Configure();
        Pass();
        room = CurrentRoomCrazy();
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(Until([&] { return Crazy() != nullptr; }));
    }
    // The game goes first, while the services and the room registration it was built on still
    // stand. The rest is global state that would otherwise leak into the next test.
    void TearDown() override {
        delete game;
        RegisterGameRoom(kRoomCrazyEights, nullptr);
        TableServices().makeBoardSave = nullptr;
        SetSeedOverride(false, 0);
        SetMessageBoxObserver(nullptr);
    }
    // The test's own options before the room is made.
    virtual void Configure() {}
    // The index is the game's seat, not the position at the Crazy Eights table: the person signed
    // in at 0 plays SOUTH, and one signed in at 1 plays NORTH.
    void SignIn(int seat, const char* name) {
        SeatRecord& s = game->Seat(seat);
        s.kind = kSeatHuman;
        s.picture = 1;
        s.SetName(name);
    }
    // One turn of the main loop: a tick, 17 ms of fake time and one update. Nothing here waits for
    // a real clock, so long stretches of play run as fast as the code allows.
    void Pass() {
        ++fake.ticks;
        fake.ms += 17;
        game->Update();
    }
    // Checks the condition before each pass and once more after the last, so a condition that
    // already holds costs no pass and a stuck game gives false instead of hanging. The default
    // 20000 passes are 340 seconds of fake time. The condition may itself act or count, since it
    // runs once between passes.
    template <class F>
    bool Until(F done, int limit = 20000) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Pass();
        }
        return done();
    }
    // Null until the room has made its game. R() uses the result unchecked, which holds in the
    // test bodies because SetUp waits for the game and a fatal failure there keeps the body from
    // running.
    CrazyGame* Crazy() { return room ? room->GetGame() : nullptr; }
    CrazyRules& R() { return Crazy()->Rules(); }
    uint8_t* Block() { return game->Record().Block(kRoomCrazyEights); }
    // Reads a fresh copy out of the user record's block. Changing the copy does nothing until
    // SetOptions writes it back, and a running room is then told through SettingsChanged.
    CrazyOptions Options() { return CrazyOptions::Read(Block()); }
    void SetOptions(const CrazyOptions& o) { o.Write(Block()); }
    // The -1 covers the moments when the room has no script, so polling from Until can't
    // dereference null.
    int State() { return room->GetScript() ? room->GetScript()->GetState() : -1; }
    bool PersonToPlay() { return State() == STATE_HUMAN_TURN && Crazy()->CanHumanAct(); }
    bool Played(int number) {
        for (const SoundCall& s : fake.sounds)
            if (s.number == number)
                return true;
        return false;
    }
    // The point lies 3 pixels inside the card's top left corner. Neighbours in a hand are 20
    // pixels apart across or 17 down, so that corner stays clear of the next card.
    kelEvent Mouse(int type, CrazyCard* card, int modifiers) {
        kelEvent e;
        e.type = type;
        e.x = card->GetX() + 3;
        e.y = card->GetY() + 3;
        e.modifiers = modifiers;
        e.plane = card->GetPlane();
        return e;
    }
    // The first card in hand order whose playability matches, or null when there is none. Tests
    // use the null as a reason to go on waiting.
    CrazyCard* PersonsCard(bool playable) {
        const HandCodes& h = R().Seat(SOUTH).hand;
        for (int i = 0; i < h.count; ++i)
            if (R().IsPlayable(SOUTH, h.cards[i]) == playable)
                return Crazy()->GetDeck()->FindCode(h.cards[i]);
        return nullptr;
    }

    SeededServices fake;
    Game* game = nullptr;
    RoomCrazy* room = nullptr;
};

}  // namespace

TEST_F(CrazyRoomTest, AGameStartsWithFourSeatsTheNorthEastSouthWestCharactersAndSouthDealing) {
    ASSERT_TRUE(Until([&] { return R().DealDone() != 0; }));
    EXPECT_EQ(R().Dealer(), SOUTH);
    EXPECT_EQ(R().PlayerCount(), 4);
    EXPECT_TRUE(Crazy()->Character(SOUTH)->IsHuman());
    for (int seat : {NORTH, EAST, WEST})
        EXPECT_TRUE(Crazy()->Character(seat)->IsComputer()) << seat;
    EXPECT_STREQ(Crazy()->Player(SOUTH)->GetScoreLabel()->GetText(), "Score: 0");
    EXPECT_EQ(room->IsPreGame(), 1);
    ASSERT_TRUE(Until([&] { return R().TalonCount() == 1; }));
    // Four players get five cards each, so two hands make 10. The stock is then 52 less the 20
    // dealt and the starter, 31.
    EXPECT_EQ(R().Seat(SOUTH).hand.count + R().Seat(NORTH).hand.count, 10);
    EXPECT_EQ(R().StockCount(), 52 - 20 - 1);
}

TEST_F(CrazyRoomTest, ARightClickOnACardThatCantBePlayedSoundsAndChangesNothing) {
    // The condition plays as well as waits: when every card in the person's hand could be played
    // there is nothing to refuse, so it draws one and lets the game run on until an unplayable
    // card turns up.
    ASSERT_TRUE(Until([&] {
        if (PersonToPlay() && PersonsCard(false))
            return true;
        if (PersonToPlay()) {
            // Nothing to refuse yet: the person draws and the game goes on.
            Crazy()->DrawFromStock();
        }
        return false;
    }));
    CrazyCard* card = PersonsCard(false);
    ASSERT_NE(card, nullptr);
    uint8_t block[CrazyRules::kSaveSize], after[CrazyRules::kSaveSize];
    // The whole save block is compared before and after, so a change to any saved part of the
    // rules' state shows up, not just a change in the hand.
    R().WriteSaveBlock(block);
    int x = card->GetX(), y = card->GetY();
    fake.sounds.clear();
    kelEvent e = Mouse(EVT_MOUSE_DOWN, card, MOD_RIGHT_BUTTON);
    EXPECT_EQ(card->HandleEvent(&e), 1);
    EXPECT_TRUE(Played(4023));
    R().WriteSaveBlock(after);
    EXPECT_EQ(std::vector<uint8_t>(block, block + sizeof block), std::vector<uint8_t>(after, after + sizeof after));
    EXPECT_EQ(card->GetX(), x);
    EXPECT_EQ(card->GetY(), y);
    EXPECT_EQ(State(), STATE_HUMAN_TURN);
    // Dragged and let go: the card that can't be played flies back to its place and priority.
    int priority = card->GetPriority();
    // The press lifts the card to the drag priority, and the move carries it away from the hand.
    // The release reuses the move's event with only its type changed, so the card is let go at
    // 330, 200. No pass runs before the checks: the card must be back when the release returns.
    e = Mouse(EVT_MOUSE_DOWN, card, MOD_LEFT_BUTTON);
    card->HandleEvent(&e);
    EXPECT_EQ(card->GetPriority(), CrazyCard::kDragPriority);
    e = Mouse(EVT_MOUSE_MOVE, card, MOD_LEFT_BUTTON);
    e.x = 330;
    e.y = 200;
    card->HandleEvent(&e);
    e.type = EVT_MOUSE_UP;
    card->HandleEvent(&e);
    EXPECT_EQ(card->GetX(), x);
    EXPECT_EQ(card->GetY(), y);
    EXPECT_EQ(card->GetPriority(), priority);
    R().WriteSaveBlock(after);
    EXPECT_EQ(std::vector<uint8_t>(block, block + sizeof block), std::vector<uint8_t>(after, after + sizeof after));
}

TEST_F(CrazyRoomTest, ClicksOnCardsOfOtherSeatsOrWhileTheComputersPlayDoNothing) {
    // Either state means that a play is under way and the person can't act, so even a card of the
    // person's own must ignore the click.
    ASSERT_TRUE(Until([&] { return State() == STATE_COMPUTER_TURN || State() == STATE_CARD_LANDED; }));
    const HandCodes& h = R().Seat(SOUTH).hand;
    ASSERT_GT(h.count, 0);
    CrazyCard* mine = Crazy()->GetDeck()->FindCode(h.cards[0]);
    kelEvent e = Mouse(EVT_MOUSE_DOWN, mine, MOD_RIGHT_BUTTON);
    int count = h.count;
    mine->HandleEvent(&e);
    EXPECT_EQ(R().Seat(SOUTH).hand.count, count);
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    const HandCodes& west = R().Seat(WEST).hand;
    CrazyCard* theirs = Crazy()->GetDeck()->FindCode(west.cards[0]);
    e = Mouse(EVT_MOUSE_DOWN, theirs, MOD_RIGHT_BUTTON);
    // The result 0 means the card left the event alone. The person's own unplayable card gives 1
    // instead, because there the click is taken and refused.
    EXPECT_EQ(theirs->HandleEvent(&e), 0);
    EXPECT_EQ(R().Seat(WEST).hand.count, west.count);
}

TEST_F(CrazyRoomTest, ThirteenCardsFillALineAndTheFourteenthStartsAnotherByTheSeat) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    struct Case {
        int seat;
        int dx, dy;   // where the fourteenth card lies from the first
    } cases[] = {
        {SOUTH, 0, 17},    // the first line rises above the last
        {NORTH, 0, 17},    // a second line below
        {EAST, -20, 0},    // a further column, leftward
        {WEST, 20, 0},     // a further column, rightward
    };
    for (const Case& c : cases) {
        CrazyHand* hand = Crazy()->Player(c.seat)->GetHand();
        HandCodes codes;
        // Fourteen different cards: i from 0 to 12 gives ranks 1 to 13 of suit 0, and i = 13 gives
        // rank 1 of suit 1. Only the hand on the table is set from them, while the rules keep the
        // cards they dealt.
        for (int i = 0; i < 14; ++i)
            codes.Append(CardCode(i % 13 + 1, i / 13));
        hand->Sync(codes, *Crazy()->GetDeck());
        hand->LayOut(true);
        CrazyCard* first = hand->Card(0);
        CrazyCard* thirteenth = hand->Card(12);
        CrazyCard* fourteenth = hand->Card(13);
        const CrazyPlayer::Place& place = CrazyPlayer::PlaceOf(c.seat);
        int along = place.spread == SPREAD_RIGHT ? thirteenth->GetX() - first->GetX() : thirteenth->GetY() - first->GetY();
        // Thirteen cards have twelve gaps, so the line is 240 pixels long across or 204 down.
        EXPECT_EQ(along, 12 * (place.spread == SPREAD_RIGHT ? 20 : 17)) << c.seat;
        EXPECT_EQ(fourteenth->GetX() - first->GetX(), c.dx) << c.seat;
        EXPECT_EQ(fourteenth->GetY() - first->GetY(), c.dy) << c.seat;
        // South is the one hand that grows away from its origin: the newest line takes handY and
        // the full line moves up 17. The other seats keep their first line at the origin and add
        // the next beside or below it.
        if (c.seat == SOUTH) {
            // South's last line lies at the hand's origin.
            EXPECT_EQ(fourteenth->GetY(), place.handY);
            EXPECT_EQ(first->GetY(), place.handY - 17);
        } else {
            EXPECT_EQ(first->GetX(), place.handX);
            EXPECT_EQ(first->GetY(), place.handY);
        }
    }
}

// The picture drawn last over a point of the table.
int PictureOnTopAt(FakeServices& fake, Game* game, int x, int y) {
    // Only the one pixel is redrawn, and the calls are recorded in drawing order, so the last one
    // covering the point is what the player sees. Right and bottom edges are exclusive. The result
    // is -1 when nothing covers the point.
    fake.draws.clear();
    game->DrawRoom(x, y, x + 1, y + 1);
    int top = -1;
    for (const SpriteDrawCall& d : fake.draws)
        if (x >= d.dst.left && x < d.dst.right && y >= d.dst.top && y < d.dst.bottom)
            top = d.number;
    return top;
}

TEST_F(CrazyRoomTest, ThePersonsCardsLieInFrontOfThePersonsPicture) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    CrazyHand* hand = Crazy()->Player(SOUTH)->GetHand();
    BoardCharacter* person = Crazy()->Character(SOUTH);
    ASSERT_GE(hand->Count(), 5);
    ASSERT_NE(person->GetFaceView(), 0);
    int overlapping = 0;
    for (int i = 0; i < hand->Count(); ++i) {
        CrazyCard* card = hand->Card(i);
        // A point of the card that the next card leaves uncovered, low
        // enough to lie over the picture when the card is beside it.
        int x = card->GetX() + 10, y = card->GetY() + 40;
        // Counts the points that fall within the 100 pixel width of the person's picture and below
        // its top. Without at least one, the loop would prove nothing about which of the two lies
        // in front.
        if (x >= person->GetX() && x < person->GetX() + 100 && y >= person->GetY())
            ++overlapping;
        EXPECT_EQ(PictureOnTopAt(fake, game, x, y), card->GetFacePicture()) << i;
    }
    EXPECT_GT(overlapping, 0);
    // A card drawn from the stock lands in front too.
    Crazy()->DrawFromStock();
    ASSERT_TRUE(Until([&] { return PersonToPlay() || State() == STATE_COMPUTER_TURN; }));
    for (int i = 0; i < hand->Count(); ++i)
        EXPECT_GT(hand->Card(i)->GetPriority(), person->GetPlaque()->GetPriority()) << i;
    // A right click where a card lies over the picture plays that card.
    ASSERT_TRUE(Until([&] { return PersonToPlay() && PersonsCard(true); }));
    // Looks for a playable card whose tested point is at or right of the picture's left edge. The
    // click goes to the room rather than to the card, so the room's own dispatch has to find the
    // card in front of the picture.
    CrazyCard* playable = nullptr;
    for (int i = 0; i < hand->Count() && !playable; ++i) {
        CrazyCard* c = hand->Card(i);
        if (c->GetX() + 10 >= person->GetX() && Crazy()->IsPlayable(c))
            playable = c;
    }
    EXPECT_NE(playable, nullptr);
    if (playable) {
        kelEvent e = Mouse(EVT_MOUSE_DOWN, playable, MOD_RIGHT_BUTTON);
        e.x = playable->GetX() + 10;
        e.y = playable->GetY() + 40;
        room->HandleEvent(&e);
        EXPECT_EQ(R().Seat(SOUTH).cardPlayed, playable->Code());
    }
}

TEST_F(CrazyRoomTest, TheStockShowsItsEdgeByItsCountAndGoesWhenEmpty) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    CrazyStock* stock = Crazy()->GetStock();
    kelView* edge = stock->GetThicknessView();
    // The counts stand on both sides of each change of picture: 2 to 5 cards, 6 to 10, and from 11
    // on. A single card shows no edge. With each thicker edge the stock moves 2 pixels right and 2
    // up, as from 257, 159 at five cards to 259, 157 at six.
    struct Case {
        int cards, picture, x, y;
        bool edgeShown;
    } cases[] = {
        {1, 27629, 261, 155, false}, {2, 27631, 257, 159, true}, {5, 27631, 257, 159, true},
        {6, 27630, 259, 157, true},  {10, 27630, 259, 157, true}, {11, 27629, 261, 155, true},
    };
    for (const Case& c : cases) {
        // The deck's top is an index, so c.cards cards mean a top of c.cards - 1, and an empty
        // stock is -1.
        R().SetDeckTop(c.cards - 1);
        EXPECT_EQ(stock->CardCount(), c.cards);
        stock->Refresh();
        EXPECT_TRUE(stock->IsVisible()) << c.cards;
        EXPECT_EQ(edge->GetView(), c.picture) << c.cards;
        EXPECT_EQ(edge->GetX(), 250) << c.cards;
        EXPECT_EQ(edge->IsVisible(), c.edgeShown) << c.cards;
        EXPECT_EQ(stock->GetX(), c.x) << c.cards;
        EXPECT_EQ(stock->GetY(), c.y) << c.cards;
    }
    R().SetDeckTop(-1);
    EXPECT_EQ(stock->CardCount(), 0);
    stock->Refresh();
    EXPECT_TRUE(stock->IsHidden());
    EXPECT_TRUE(edge->IsHidden());
}

// From the start of a new game until the starter lies on the talon: the
// stock's edge shows only under the stock, and neither shows while the
// cards are dealt (the last hand's stock had cards left).
TEST_F(CrazyRoomTest, TheStockStaysAwayUntilTheDealIsDone) {
    // The counting sits inside the condition, so every pass is looked at and a fault is reported
    // once with its number of passes. The stock may not exist yet, which counts as not shown. A
    // failed ASSERT here leaves only the lambda, and the test goes on.
    auto watch = [&](const char* from) {
        int edgeAlone = 0, duringDeal = 0;
        ASSERT_TRUE(Until([&] {
            CrazyStock* stock = Crazy()->GetStock();
            kelView* edge = stock ? stock->GetThicknessView() : nullptr;
            bool stockShown = stock && stock->IsVisible(), edgeShown = edge && edge->IsVisible();
            edgeAlone += edgeShown && !stockShown ? 1 : 0;
            duringDeal += !R().DealDone() && (stockShown || edgeShown) ? 1 : 0;
            return R().DealDone() && R().TalonCount() == 1;
        })) << from;
        EXPECT_EQ(edgeAlone, 0) << from << ": passes with the edge and no stock";
        EXPECT_EQ(duringDeal, 0) << from << ": passes with the stock shown during the deal";
    };
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    // Any box that NewGame raises is answered with Yes, which the usual observer's OK would not
    // be.
    SetMessageBoxObserver([](const char*, const char*, uint32_t, int* answer) {
        *answer = IDYES;
        return true;
    });
    room->NewGame();
    SetMessageBoxObserver(AnswerBox);
    // Waits for the old deal to be dropped first. The last hand may still have its deal done and
    // one card on the talon, and then watch would stop at its first look.
    ASSERT_TRUE(Until([&] { return !R().DealDone(); }));
    watch("a new game");
    // Fewer players before the person's first play deal a new game too.
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    CrazyOptions o = Options();
    o.players = 3;
    SetOptions(o);
    room->SettingsChanged();
    ASSERT_TRUE(Until([&] { return !R().DealDone(); }));
    watch("fewer players");
}

TEST_F(CrazyRoomTest, StandingsFromTheMenuInAHandShowNoPointsAndTiesKeepTheSeatOrder) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    // North and east tie at 40, so the rows must run south 90, north 40, east 40, west 12: highest
    // first, and equal scores in seat order.
    R().Seat(NORTH).score = 40;
    R().Seat(SOUTH).score = 90;
    R().Seat(EAST).score = 40;
    R().Seat(WEST).score = 12;
    room->ShowStandings();
    CrazyStandingsDialog* d = Crazy()->GetStandings();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsShown());
    EXPECT_STREQ(d->GetTitleText(), "Current Standings -- Game to 400");
    EXPECT_FALSE(d->PointsShown());
    const int order[4] = {SOUTH, NORTH, EAST, WEST};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(d->SeatOfRow(row), order[row]) << row;
        EXPECT_TRUE(d->RowShown(row));
    }
    // The second argument is the column: 0 holds the name and 2 the score.
    EXPECT_STREQ(d->RowText(0, 2), "90");
    EXPECT_STREQ(d->RowText(1, 0), Crazy()->Character(NORTH)->GetName());
    EXPECT_FALSE(d->WinnerShown());
    d->GetOK()->Click();
    EXPECT_FALSE(d->IsShown());
}

TEST_F(CrazyRoomTest, TheSuitDialogClosesOnlyWithASuit) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    Crazy()->ShowSuitDialog();
    SuitDialog* d = Crazy()->GetSuitDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsShown());
    EXPECT_STREQ(d->GetTitle()->GetText(), "Choose a Suit");
    // Escape goes straight to the dialog, and a pass follows so that a close put off to the next
    // update would be noticed too.
    kelEvent esc;
    esc.type = EVT_CHAR;
    esc.key = 27;
    d->HandleEvent(&esc);
    Pass();
    EXPECT_TRUE(d->IsShown());
    d->ButtonOf(HEARTS)->Click();
    EXPECT_FALSE(d->IsShown());
    EXPECT_EQ(d->GetChosenSuit(), HEARTS);
    // Suit, x and y of each button: spades and hearts in the upper row, diamonds and clubs in the
    // lower.
    const int suits[4][3] = {{SPADES, 10, 36}, {CLUBS, 70, 97}, {DIAMONDS, 10, 97}, {HEARTS, 70, 36}};
    for (const auto& s : suits) {
        SuitButton* b = d->ButtonOf(s[0]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetX(), s[1]);
        EXPECT_EQ(b->GetY(), s[2]);
    }
}

TEST_F(CrazyRoomTest, ANewCardBackReachesFaceDownCardsAndTheStockOnly) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    // The second of the two backs that SetUp gives a sprite.
    room->CardBackChanged(27002);
    for (int seat = 0; seat < 4; ++seat) {
        CrazyHand* hand = Crazy()->Player(seat)->GetHand();
        for (int i = 0; i < hand->Count(); ++i) {
            CrazyCard* c = hand->Card(i);
            // South's cards are face up and must keep their faces. Of the other seats only the
            // active ones are checked, and those must show the new back.
            if (seat == SOUTH) {
                EXPECT_TRUE(c->IsFaceUp());
                EXPECT_EQ(c->GetView(), c->GetFacePicture());
            } else if (R().Seat(seat).active) {
                EXPECT_FALSE(c->IsFaceUp());
                EXPECT_EQ(c->GetView(), 27002);
            }
        }
    }
    EXPECT_EQ(Crazy()->GetStock()->GetView(), 27002);
}

TEST_F(CrazyRoomTest, WithoutAnimationsThePicturesStandAtOnce) {
    game->Record().SetI32(urec::kAnimations, 0);
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    kelScript* script = room->GetScript();
    // The stage is put together from the game's own views, so each effect can be started directly
    // without waiting for a card that calls for it.
    CrazyStage stage;
    stage.animation = Crazy()->GetAnimationActor();
    stage.morph = Crazy()->GetMorphView();
    // The eight's marker at its last cel, the caller cued.
    script->ClearTimer();
    Crazy()->GetEightMarker()->ShowSuit(DIAMONDS, stage, script);
    // Cel 26 is the last of the marker's 27, and it must stand there before any pass has run. The
    // timer was cleared just before, so a value other than 0 shows that the effect cued its
    // caller.
    EXPECT_EQ(stage.morph->GetCel(), 26);
    EXPECT_TRUE(stage.morph->IsVisible());
    EXPECT_NE(script->GetTimer(), 0);
    // A reverse: the indicator at its last cel, the picture's third cel.
    Crazy()->GetTurnIndicator()->Rotate(1, nullptr, nullptr);
    EXPECT_EQ(Crazy()->GetTurnIndicator()->GetCel(), 20);
    script->ClearTimer();
    // This effect is a script and does its work in an update, so it gets one pass before the
    // checks.
    stage.animation->SetScript(new VeryCrazyAnimationScript(kPictureReverse, stage, script));
    Pass();
    EXPECT_EQ(stage.animation->GetCel(), 2);
    EXPECT_TRUE(stage.animation->IsVisible());
    EXPECT_NE(script->GetTimer(), 0);
}

TEST_F(CrazyRoomTest, IdleRemarksOnlyWhileThePersonPondersTheFirstPlay) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    // South deals, so other seats may have played before the person's first turn. Remarks are
    // expected only if the starter still lies alone on the talon.
    EXPECT_EQ(room->CanIdleChatter(), R().TalonCount() == 1 ? 1 : 0);
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] { return State() == STATE_COMPUTER_TURN; }));
    EXPECT_EQ(room->CanIdleChatter(), 0);
}

TEST_F(CrazyRoomTest, FewerPlayersBeforeThePersonsFirstPlayRestartTheGame) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    CrazyOptions o = Options();
    o.players = 2;
    SetOptions(o);
    room->SettingsChanged();
    // Both parts are needed: the new player count, and a talon with just the starter, which marks
    // the end of the new deal. Two players get seven cards each instead of five.
    ASSERT_TRUE(Until([&] { return R().PlayerCount() == 2 && R().TalonCount() == 1; }));
    EXPECT_EQ(R().Seat(NORTH).hand.count, 7);
    EXPECT_EQ(R().Seat(SOUTH).hand.count, 7);
    EXPECT_TRUE(Crazy()->Character(EAST)->IsEmpty());
    EXPECT_TRUE(Crazy()->Character(WEST)->IsEmpty());
    EXPECT_FALSE(Crazy()->Player(EAST)->GetScoreLabel()->IsVisible());
}

TEST_F(CrazyRoomTest, AGameSavedAndOpenedGoesOnAtTheSavedSeatWithItsOptions) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    // A score that no fresh game would have, so finding it again proves that the saved game came
    // back.
    R().Seat(EAST).score = 150;
    // Saving takes two steps in this order: the state is packed, then the dialog called with 1
    // stores it. Opening mirrors it: the dialog called with 2 fetches the bytes, then
    // UnpackGameState puts them into play.
    room->PackGameState();
    room->SaveGameDialog(1);
    std::vector<uint8_t> saved = MemorySave::Stored();
    ASSERT_EQ(saved.size(), static_cast<size_t>(CrazyRules::kSaveSize));
    // A damaged file is refused before anything changes.
    std::vector<uint8_t> bad = saved;
    // One changed byte is enough for a refusal, and so is a block one byte short. CheckSavedGame
    // only judges the bytes, so the game in play goes on.
    bad[126] = 60;
    EXPECT_FALSE(room->CheckSavedGame(bad.data(), static_cast<int>(bad.size())));
    EXPECT_FALSE(room->CheckSavedGame(saved.data(), static_cast<int>(saved.size()) - 1));
    // Play on, change the options, then open the saved game.
    Crazy()->DrawFromStock();
    ASSERT_TRUE(Until([&] { return State() != STATE_HUMAN_TURN; }));
    // Options unlike the saved ones, so the 400 and 0 expected later can only have come from the
    // opened game.
    CrazyOptions o = Options();
    o.winningScore = 100;
    o.variant = 1;
    SetOptions(o);
    ASSERT_TRUE(room->CheckSavedGame(saved.data(), static_cast<int>(saved.size())));
    room->SaveGameDialog(2);
    room->UnpackGameState();
    EXPECT_EQ(R().Seat(EAST).score, 150);
    EXPECT_EQ(Options().winningScore, 400);
    EXPECT_EQ(Options().variant, 0);
    EXPECT_EQ(R().Current(), SOUTH);
    // The short limit, 200 passes or 3.4 seconds of fake time, requires the game to resume at the
    // person's turn without a new deal.
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }, 200));
    uint8_t again[CrazyRules::kSaveSize];
    R().WriteSaveBlock(again);
    // Written again it is the same, but for the cards the other seats
    // played in their last turns (an open clears them).
    for (int seat = 0; seat < kSeats; ++seat)
        saved[static_cast<size_t>(128 + 58 * seat + 4)] = 0;
    // Compared byte by byte so that a failure names the offset. The seat records start at 128 and
    // are 58 bytes long, so the byte cleared above for seat 1 is 128 + 58 + 4 = 190.
    for (int i = 0; i < CrazyRules::kSaveSize; ++i)
        EXPECT_EQ(again[i], saved[static_cast<size_t>(i)]) << "byte " << i;
}

TEST_F(CrazyRoomTest, ASavedGameWithAWinningScoreOutOfRangeIsRefusedAndLogged) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    room->PackGameState();
    room->SaveGameDialog(1);
    std::vector<uint8_t> saved = MemorySave::Stored();
    ASSERT_EQ(saved.size(), static_cast<size_t>(CrazyRules::kSaveSize));
    // Offset 384 holds the winning score as a 16-bit number, and 1 is not among the four allowed
    // values.
    rec::SetI16(saved.data() + 384, 1);
    debugLines.clear();
    SetDebugSink([](const char* text) { debugLines.push_back(text); });
    EXPECT_FALSE(room->CheckSavedGame(saved.data(), static_cast<int>(saved.size())));
    // The sink is removed before the ASSERT below, which could leave the test early and keep it
    // set for later ones.
    SetDebugSink(nullptr);
    ASSERT_EQ(debugLines.size(), 1u);
    EXPECT_EQ(debugLines[0], "Crazy Eights: refused the saved game: the winning score is not 100, 200, 300 or 400\n");
    EXPECT_EQ(Options().winningScore, 400);
}

class CrazyDamagedOptionsTest : public CrazyRoomTest {
protected:
    // Writes the raw fields of the options block instead of going through CrazyOptions. SetUp
    // calls this before the first pass, so the room starts from the damaged values and has to
    // settle on playable ones itself.
    void Configure() override {
        rec::SetI16(Block() + 8, 9);
        rec::SetI16(Block() + 10, -1);
    }
};

TEST_F(CrazyDamagedOptionsTest, AWinningScoreOutOfRangeIsPlayedTo400) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    EXPECT_EQ(R().WinningScore(), 400);
    EXPECT_EQ(R().PlayerCount(), 4);
}

TEST_F(CrazyRoomTest, AWholeGameByAutoplayCountsThePersonsGame) {
    room->SetAutoplay(true);
    // The standings don't exist until first needed, so they are checked for null before being
    // asked. Waiting for the winner to be shown means the game has come to its very end and not
    // just to the last hand.
    ASSERT_TRUE(Until([&] { return R().Winner() != NO_SEAT && Crazy()->GetStandings() &&
                                   Crazy()->GetStandings()->WinnerShown(); },
                      400000));
    const uint8_t* block = Block();
    // The block holds the person's games played at offset 12 and games won at 16. Autoplay may
    // lose, so the expected wins depend on who won.
    EXPECT_EQ(rec::GetI32(block + 12), 1);
    EXPECT_EQ(rec::GetI32(block + 16), R().Winner() == SOUTH ? 1 : 0);
    // The next game begins with every score 0 and south dealing.
    ASSERT_TRUE(Until([&] { return R().Seat(SOUTH).score == 0 && R().TalonCount() == 1; }, 20000));
    for (int seat = 0; seat < kSeats; ++seat)
        EXPECT_EQ(R().Seat(seat).score, 0) << seat;
    EXPECT_EQ(R().Dealer(), SOUTH);
}

// Two people share the screen: their hands lie face down except in their
// owner's turn, which a message begins.
class CrazyHotSeatTest : public CrazyRoomTest {
protected:
    // The second person must be signed in before the room is made, and takes the north seat.
    void Configure() override { SignIn(1, "Bea"); }
};

TEST_F(CrazyHotSeatTest, EveryPersonsHandIsHiddenButTheOneToPlay) {
    ASSERT_TRUE(Until([&] { return R().DealDone() != 0; }));
    EXPECT_TRUE(R().HasSeveralHumans());
    EXPECT_TRUE(Crazy()->Character(NORTH)->IsHuman());
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    // Either person may be first to play, so the expected name and the open hand follow the rules'
    // current seat.
    int current = R().Current();
    ASSERT_FALSE(boxes.empty());
    std::string name = Crazy()->Character(current)->GetName();
    EXPECT_EQ(boxes.back(), name + "'s turn.  Click OK to see " + name + "'s cards.");
    for (int seat : {NORTH, SOUTH}) {
        CrazyHand* hand = Crazy()->Player(seat)->GetHand();
        for (int i = 0; i < hand->Count(); ++i)
            EXPECT_EQ(hand->Card(i)->IsFaceUp(), seat == current) << seat << " card " << i;
    }
    // The person's card played: the hand turns face down at once.
    CrazyCard* card = nullptr;
    // An eight is passed over, since playing it would bring up the choice of a suit.
    const HandCodes& h = R().Seat(current).hand;
    for (int i = 0; i < h.count && !card; ++i)
        if (R().IsPlayable(current, h.cards[i]) && RankOf(h.cards[i]) != EIGHT)
            card = Crazy()->GetDeck()->FindCode(h.cards[i]);
    if (!card)
        GTEST_SKIP() << "no plain card to play";
    // No pass follows, so the hand must be turned down within PlayCard itself, before the other
    // person could see it.
    Crazy()->PlayCard(card);
    CrazyHand* hand = Crazy()->Player(current)->GetHand();
    for (int i = 0; i < hand->Count(); ++i)
        EXPECT_FALSE(hand->Card(i)->IsFaceUp()) << i;
}
