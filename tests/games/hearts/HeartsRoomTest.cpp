// The Hearts room on fake services: whole games played by autoplay, the
// person's clicks and the refusals, the standings, New Game, and saving and
// opening a game.
#include <string>
#include <vector>

#include "FakeServices.h"
#include "HeartsTestSupport.h"
#include "MemorySave.h"
#include "TableFixture.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsSettings.h"
#include "games/hearts/HeartsStandings.h"
#include "games/hearts/HeartsTable.h"
#include "games/hearts/RoomHearts.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "scene/kelEvent.h"
#include "table/BoardSave.h"
#include "table/TableHooks.h"

using namespace hearts_test;

namespace {

// Random draws from a seeded generator.
class SeededServices : public FakeServices {
public:
    // SetUp seeds it with 17, so the draws the room makes through the services are the same on
    // each run.
    Random random;
    int RandomBelow(int n) override { return static_cast<int>(random.Below(static_cast<uint32_t>(n))); }
};

// Runs a real Game and Hearts room on fake services and moves time forward by hand. Tests drive it
// through Pass and Until, click through the card helpers, and read the result from the state, the
// player's settings block and the recorded sounds and message boxes.
class HeartsRoomTest : public ::testing::Test {
protected:
    // The data, the pictures, the save factory and the room registration must be in place before
    // the Game is created and first updated, because that is when the room is entered.
    void SetUp() override {
        fake.random.Seed(17);
        SetSeedOverride(true, 5);
        // Characters 0 to 9 are stored as records 1 to 10. Faces and mouths are ten numbers apart
        // for three sets each, so character 9 has faces 6090 to 6092 and mouths 6190 to 6192, and
        // no two pictures share a number.
        for (int k = 0; k < 10; ++k) {
            RecordSpec spec;
            spec.face = 6000 + 10 * k;
            spec.mouth = 6100 + 10 * k;
            spec.syncBase = 10000;
            spec.name = "Char" + std::to_string(k);
            fake.AddData(5, k + 1, RecordBytes(spec));
            for (int set = 0; set < 3; ++set) {
                fake.AddSprite(spec.face + set, {{Cel(100, 84)}});
                fake.AddSprite(spec.mouth + set, {{Cel(40, 20)}});
            }
        }
        for (int pic : {25201, 25202, 25211, 27657, 25203, 1428, 2385, 1038})
            fake.AddSprite(pic, {{Cel(98, 42)}});
        // One picture for each of the 52 cards.
        for (int face = 2800; face < 2852; ++face)
            fake.AddSprite(face, {{Cel(56, 80)}});
        fake.AddSprite(27001, {{Cel(56, 80)}});
        fake.AddSprite(27200, {{Cel(152, 158)}});
        fake.AddSprite(27198, {{Cel(80, 24), Cel(80, 24), Cel(80, 24), Cel(80, 24)}});
        TableServices().makeBoardSave = [] { return static_cast<BoardSave*>(new MemorySave); };
        // The stored save is shared by all the tests in the program, so what an earlier test saved
        // has to go.
        MemorySave::Stored().clear();
        InstallHearts();
        fake.ini["Room"] = kRoomHearts;
        game = new Game;
        game->Record().SetName("Tester");
        game->Record().SetI32(urec::kSpeed, speed);
        // The first update enters the room; the game object behind it is asked for only after two
        // more.
        Pass();
        room = CurrentRoomHearts();
        ASSERT_NE(room, nullptr);
        Passes(2);
        hearts = room->GetGame();
        ASSERT_NE(hearts, nullptr);
    }
    void TearDown() override {
        // The game goes first, while the services and the registration it was built on are still
        // there. The rest puts back settings that are global to the program and would otherwise
        // reach the next test.
        delete game;
        RegisterGameRoom(kRoomHearts, nullptr);
        TableServices().makeBoardSave = nullptr;
        SetSeedOverride(false, 0);
    }
    void Pass() {
        // Both clocks move before the update, so the update sees a new tick and 17 more
        // milliseconds, about one frame at 60 a second.
        ++fake.ticks;
        fake.ms += 17;
        game->Update();
    }
    void Passes(int n) {
        for (int i = 0; i < n; ++i)
            Pass();
    }
    // Passes until the condition holds; false after the limit.
    template <class F>
    bool Until(F done, int limit = 20000) {
        // The condition is tested before each pass, so one that already holds costs no time, and
        // once more after the last pass.
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Pass();
        }
        return done();
    }
    const uint8_t* Block() { return game->Record().Block(kRoomHearts); }
    HeartsState& State() { return hearts->State(); }
    bool PersonToPlay() {
        // Seat 0 is the person. Being the acting seat isn't enough: the passing must be over and
        // the person must have no card on the trick yet.
        return hearts->HumanMayAct() && State().AllPassed() && State().actingSeat == 0 &&
               State().seats[0].played == kNoCard;
    }
    bool PersonToPass() { return hearts->HumanMayAct() && hearts->TrayShown(); }
    HeartsCard* Card(const std::string& name) { return hearts->GetDeck()->FindCode(C(name)); }
    // Gives the first card in hand order that the condition accepts, or null if there is none, so
    // callers have to check before clicking it.
    HeartsCard* CardOfPerson(std::function<bool(uint8_t)> pick) {
        const HeartsSeat& s = State().seats[0];
        for (int i = 0; i < s.count; ++i)
            if (pick(s.hand[i]))
                return hearts->GetDeck()->FindCode(s.hand[i]);
        return nullptr;
    }
    // A left-button event (a move carries no button) sent to a card.
    static void LeftMouse(HeartsCard* card, int type, int x, int y) {
        kelEvent e;
        e.type = type;
        e.modifiers = type == EVT_MOUSE_MOVE ? 0 : MOD_LEFT_BUTTON;
        e.x = x;
        e.y = y;
        card->HandleEvent(&e);
    }
    // A press of the right button with no release. During the passing it selects the card, and
    // during play it plays it.
    void RightClick(HeartsCard* card) {
        kelEvent e;
        e.type = EVT_MOUSE_DOWN;
        e.modifiers = MOD_RIGHT_BUTTON;
        e.x = card->GetLeft() + 5;
        e.y = card->GetTop() + 5;
        card->HandleEvent(&e);
    }

    int speed = 0;
    SeededServices fake;
    // Owned by the fixture and deleted in TearDown. The room and the Hearts game below are
    // borrowed from it and are not deleted here.
    Game* game = nullptr;
    RoomHearts* room = nullptr;
    HeartsGame* hearts = nullptr;
};

}  // namespace

// Plays three games in a row in one room and checks the scoring from outside, by following the
// totals from one standings dialog to the next.
TEST_F(HeartsRoomTest, AutoplayPlaysWholeGames) {
    room->SetAutoplay(true);
    for (int round = 0; round < 3; ++round) {
        int previous[4] = {0, 0, 0, 0};
        int hands = 0, moons = 0, gamesBefore = BlockValue(Block(), BLOCK_GAMES);
        int moonsBefore = BlockValue(Block(), BLOCK_MOONS);
        std::string lastTitle;
        bool over = false;
        while (!over) {
            ASSERT_TRUE(Until([&] { return hearts->GetStandings() != nullptr; })) << "round " << round;
            HeartsStandingsDialog* d = hearts->GetStandings();
            lastTitle = d->GetTitleText();
            ++hands;
            // The points are read while the dialog is up, before the next hand clears them.
            int sum = 0, shooter = -1;
            for (int i = 0; i < 4; ++i) {
                sum += State().seats[i].handPoints;
                if (State().seats[i].handPoints == 26)
                    shooter = i;
            }
            EXPECT_EQ(sum, 26) << "hand " << hands;
            int highest = 0;
            for (int i = 0; i < 4; ++i) {
                int gain = State().seats[i].total - previous[i];
                // Without a shooter each seat gains its own points. If seat 2 has taken all 26, it
                // gains 0 and the other three gain 26 each.
                int expected = shooter < 0 ? State().seats[i].handPoints : i == shooter ? 0 : 26;
                EXPECT_EQ(gain, expected) << "hand " << hands << " seat " << i;
                previous[i] = State().seats[i].total;
                highest = std::max(highest, previous[i]);
            }
            // The settings block counts the person's moons only, so those of the computer seats
            // are left out.
            moons += shooter == 0 ? 1 : 0;
            over = highest > 99;
            // The title must start with "Game Over" exactly when some total has reached 100; rfind
            // with position 0 looks at the start of the text only.
            EXPECT_EQ(lastTitle.rfind("Game Over", 0) == 0, over) << lastTitle;
            if (!over) {
                EXPECT_EQ(lastTitle, "Hand Results");
            }
            // Autoplay closes it.
            ASSERT_TRUE(Until([&] { return hearts->GetStandings() == nullptr; }, 200));
        }
        // A seat gains at most 26 points a hand, so three hands give 78 at most and the fourth is
        // the first that can reach 100.
        EXPECT_GE(hands, 4);
        EXPECT_EQ(BlockValue(Block(), BLOCK_GAMES), gamesBefore + 1);
        EXPECT_EQ(BlockValue(Block(), BLOCK_MOONS), moonsBefore + moons);
        // The next game starts from nothing.
        ASSERT_TRUE(Until([&] { return State().trickNumber == 1; }, 2000));
        for (const HeartsSeat& s : State().seats)
            EXPECT_EQ(s.total, 0);
        EXPECT_EQ(State().handNumber, 1);
    }
    int wins = BlockValue(Block(), BLOCK_WINS);
    EXPECT_LE(wins, 3);
    // The lowest winning score stands at 100 until the person wins. A winner's total lies below
    // that, so the first win must lower it.
    if (wins > 0)
        EXPECT_LT(BlockValue(Block(), BLOCK_LOWEST_WIN), 100);
    else
        EXPECT_EQ(BlockValue(Block(), BLOCK_LOWEST_WIN), 100);
}

// Autoplay under every combination of the rules options: every game ends
// and no play is ever refused (no "Invalid Play" box, empty or not).
TEST_F(HeartsRoomTest, AutoplayFinishesGamesUnderEveryRulesCombination) {
    room->SetAutoplay(true);
    for (int combination = 0; combination < 32; ++combination) {
        // The five options are either on or off, which gives the 32 combinations.
        HeartsOptions o = OptionsOf(combination);
        WriteOptions(game->Record().Block(kRoomHearts), o);
        // From the second combination on someone has moved, so NewGame asks first. The yes lets it
        // go ahead, and clearing the list afterwards removes that question, so a box found later
        // comes from the play.
        fake.messageBoxAnswer = IDYES;
        room->NewGame();
        fake.messageBoxes.clear();
        ASSERT_EQ(State().options, o);
        int games = BlockValue(Block(), BLOCK_GAMES);
        // The count of games goes up only at the end of a game, so a hand that got stuck would run
        // into the limit and show its options, hand and trick.
        ASSERT_TRUE(Until([&] { return BlockValue(Block(), BLOCK_GAMES) > games; }, 60000))
            << "options " << combination << " hand " << State().handNumber << " trick " << State().trickNumber;
        // The text after the check is put together only if the check fails, and then the list has
        // a first entry.
        EXPECT_TRUE(fake.messageBoxes.empty()) << "options " << combination << ": " << fake.messageBoxes[0];
    }
}

TEST_F(HeartsRoomTest, ThePersonPassesAndPlaysByClicking) {
    ASSERT_TRUE(Until([&] { return PersonToPass(); }));
    HeartsOKButton* ok = hearts->GetTray()->GetButton();
    const HeartsSeat& me = State().seats[0];
    // The codes are copied before the first click, because each selected card leaves the hand and
    // moves the places after it.
    uint8_t chosen[3] = {me.hand[12], me.hand[11], me.hand[10]};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ok->IsEnabled());
        RightClick(hearts->GetDeck()->FindCode(chosen[i]));
    }
    EXPECT_TRUE(ok->IsEnabled());
    EXPECT_EQ(me.selected, 3);
    // A fourth card is not taken.
    RightClick(hearts->GetDeck()->FindCode(me.hand[0]));
    EXPECT_EQ(me.selected, 3);
    EXPECT_EQ(me.count, 10);
    // Marks where the sounds of the click and the exchange begin, so the same numbers heard
    // earlier aren't taken for them.
    size_t before = fake.sounds.size();
    ok->Click();
    EXPECT_FALSE(hearts->TrayShown());
    ASSERT_TRUE(Until([&] { return State().AllPassed(); }));
    int receiver = State().SeatAtPosition(PassTargetPosition(SOUTH, PASS_LEFT));
    ASSERT_TRUE(Until([&] { return State().trickNumber == 1 && State().seats[receiver].count == 13; }));
    // The OK click (4014) and the exchange (4020) are both heard: the one
    // does not stop the other. Play ids count the plays from 1.
    int click = 0, exchange = 0;
    // Index i in the list belongs to play id i + 1. Only the first play of each number is kept,
    // with 0 meaning not found yet.
    for (size_t i = before; i < fake.sounds.size(); ++i) {
        if (fake.sounds[i].number == 4014 && !click)
            click = static_cast<int>(i) + 1;
        if (fake.sounds[i].number == 4020 && !exchange)
            exchange = static_cast<int>(i) + 1;
    }
    ASSERT_GT(click, 0);
    ASSERT_GT(exchange, click);
    for (int stopped : fake.stoppedPlayIds)
        EXPECT_NE(stopped, click);
    // The computer seat may already have led or followed with a card it was given, so a card on
    // the trick counts as received too.
    for (uint8_t c : chosen)
        EXPECT_TRUE(State().seats[receiver].Holds(c) || State().seats[receiver].played == c);

    // The two of clubs leads; the person follows.
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    // The person leads only when holding the two of clubs, so which branch runs depends on the
    // deal. Both first try a wrong card, check the refusal and then play a card that is allowed.
    if (State().leader == 0) {
        HeartsCard* wrong = CardOfPerson([](uint8_t c) { return c != kTwoOfClubs; });
        RightClick(wrong);
        ASSERT_FALSE(fake.messageBoxes.empty());
        EXPECT_EQ(fake.messageBoxes.back(), "You must lead the 2 of Clubs.");
        RightClick(Card("2C"));
    } else {
        int led = State().LedSuit();
        HeartsCard* off = CardOfPerson([&](uint8_t c) { return CardSuit(c) != led; });
        // Playing off suit is refused only while the hand still has a card of the led suit;
        // without one there is nothing to test.
        if (off && State().seats[0].CountSuit(led) > 0) {
            RightClick(off);
            ASSERT_FALSE(fake.messageBoxes.empty());
            EXPECT_EQ(fake.messageBoxes.back(), "You must follow suit.");
            EXPECT_EQ(State().seats[0].played, kNoCard);
        }
        HeartsCard* card = CardOfPerson([&](uint8_t c) {
            int reason;
            return State().CheckPlay(0, c, &reason);
        });
        ASSERT_NE(card, nullptr);
        RightClick(card);
    }
    EXPECT_NE(State().seats[0].played, kNoCard);
    EXPECT_TRUE(State().humanHasMoved);
    EXPECT_FALSE(room->IsPreGame());
}

TEST_F(HeartsRoomTest, NewGameAsksOnceAPersonHasMoved) {
    EXPECT_TRUE(room->IsPreGame());
    room->NewGame();   // asks nothing while pre-game
    EXPECT_TRUE(fake.messageBoxes.empty());
    // Autoplay moves for the person, and that counts as the person having moved, which is what
    // makes NewGame ask.
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] { return State().humanHasMoved != 0; }));
    room->SetAutoplay(false);
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    fake.messageBoxAnswer = IDNO;
    room->NewGame();
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0], "Are you sure you want to start\na new game?");
    // After a no the hand goes on where it was, with the person still to play.
    EXPECT_TRUE(PersonToPlay());
    fake.messageBoxAnswer = IDYES;
    room->NewGame();
    EXPECT_EQ(State().trickNumber, 0);
    EXPECT_FALSE(State().humanHasMoved);
    EXPECT_TRUE(room->IsPreGame());
}

TEST_F(HeartsRoomTest, StandingsFromTheMenuDuringAHand) {
    ASSERT_TRUE(Until([&] { return PersonToPass(); }));
    room->ShowStandings();
    ASSERT_NE(hearts->GetStandings(), nullptr);
    EXPECT_STREQ(hearts->GetStandings()->GetTitleText(), "Current Standings");
    EXPECT_STREQ(hearts->GetStandings()->RowText(0, 0), "Tester");
    // The click only asks the dialog to close; it is gone after the next update.
    hearts->GetStandings()->GetOK()->Click();
    Pass();
    EXPECT_EQ(hearts->GetStandings(), nullptr);
    EXPECT_TRUE(PersonToPass());   // the hand goes on
}

// Saves in the fourth trick, plays on to the seventh under another rule, and opens the save again.
// The record written at the time of saving is what the reopened game is measured against.
TEST_F(HeartsRoomTest, SavingAndOpeningAGame) {
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] { return State().trickNumber == 4; }));
    room->SetAutoplay(false);
    // Waits for the person's turn, so no card is on the move while the state is packed and the
    // state holds still between packing and comparing.
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    room->PackGameState();
    room->SaveGameDialog(0);
    uint8_t saved[kRecordSize] = {};
    hearts->WriteNetState(saved);
    HeartsOptions options = State().options;
    // Play on, change the rules, then open the saved game.
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] { return State().trickNumber == 7; }));
    room->SetAutoplay(false);
    // The opposite of the saved rule, so the check on the options below can only succeed if
    // opening the game puts the saved value back.
    SetBlockValue(game->Record().Block(kRoomHearts), BLOCK_QUEEN_BREAKS, !options.queenBreaks);
    room->WriteSaveSeats();
    room->SaveGameDialog(2);
    room->UnpackGameState();
    uint8_t now[kRecordSize] = {};
    hearts->WriteNetState(now);
    // The first 12 bytes are not part of what is compared in a state record.
    EXPECT_EQ(std::memcmp(saved + 12, now + 12, kRecordSize - 12), 0);
    EXPECT_EQ(ReadOptions(Block()), options);   // the game's rules back in the settings
    EXPECT_TRUE(PersonToPlay());
    // The game goes on from there.
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] { return State().trickNumber == 5; }));

    // A damaged file is refused, with a debug line, and changes nothing.
    static std::string debug;
    debug.clear();
    SetDebugSink([](const char* text) { debug += text; });
    // Byte 72 is the trick number and 20 lies beyond the end of a hand, so the reader refuses the
    // record for that reason.
    MemorySave::Stored()[72] = 20;
    // The game has moved on since the save, so the state is taken again here as the one the
    // refused file must leave alone.
    hearts->WriteNetState(saved);
    fake.messageBoxes.clear();
    room->SaveGameDialog(2);
    room->UnpackGameState();
    SetDebugSink(nullptr);
    EXPECT_NE(debug.find("HEARTS: state record refused: trick number out of range"), std::string::npos) << debug;
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0], "Unable to open the game.");
    hearts->WriteNetState(now);
    EXPECT_EQ(std::memcmp(saved + 12, now + 12, kRecordSize - 12), 0);
}

TEST_F(HeartsRoomTest, DraggingACard) {
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] { return State().trickNumber == 3; }));
    room->SetAutoplay(false);
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    HeartsCard* card = CardOfPerson([&](uint8_t c) {
        int reason;
        return State().CheckPlay(0, c, &reason);
    });
    ASSERT_NE(card, nullptr);
    auto mouse = [&](int type, int x, int y) { LeftMouse(card, type, x, y); };
    // Kept from before the drag, because a card that is let go over the hand must return to its
    // place and to its old drawing order.
    int x = card->GetX(), y = card->GetY(), priority = card->GetPriority();
    // Let go over the hand: the card goes back and nothing is played.
    mouse(EVT_MOUSE_DOWN, x + 5, y + 5);
    EXPECT_TRUE(card->IsDragging());
    // The card keeps its distance from the pointer: it was grabbed 5 to the right of its edge, so
    // a pointer at x + 25 puts it at x + 20.
    mouse(EVT_MOUSE_MOVE, x + 25, y + 10);
    EXPECT_EQ(card->GetX(), x + 20);
    mouse(EVT_MOUSE_UP, x + 25, y + 10);
    EXPECT_FALSE(card->IsDragging());
    EXPECT_EQ(card->GetX(), x);
    EXPECT_EQ(card->GetY(), y);
    EXPECT_EQ(card->GetPriority(), priority);
    EXPECT_EQ(State().seats[0].played, kNoCard);
    // Let go in the middle of the table: it is played.
    mouse(EVT_MOUSE_DOWN, x + 5, y + 5);
    // Far enough from the hand for the release to count as a play. The card was chosen as a legal
    // one, so no refusal box may appear.
    mouse(EVT_MOUSE_MOVE, 300, 200);
    mouse(EVT_MOUSE_UP, 300, 200);
    EXPECT_EQ(State().seats[0].played, card->Code());
    EXPECT_TRUE(fake.messageBoxes.empty());
}

TEST_F(HeartsRoomTest, ADragGoesOnWhileTheComputerSeatsPass) {
    // Right after the deal the three computer seats before the person make
    // their passes one by one; a card dragged meanwhile is not dropped.
    ASSERT_TRUE(Until([&] { return PersonToPass(); }));
    // The test means something only if the computer seats still have their passes to make after
    // the person may already act.
    ASSERT_FALSE(State().seats[1].passed);
    HeartsCard* card = hearts->GetDeck()->FindCode(State().seats[0].hand[5]);
    ASSERT_NE(card, nullptr);
    auto mouse = [&](int type, int x, int y) { LeftMouse(card, type, x, y); };
    int x = card->GetLeft() + 5, y = card->GetTop() + 5;
    mouse(EVT_MOUSE_DOWN, x, y);
    ASSERT_TRUE(card->IsDragging());
    for (int i = 0; i < 2000 && !State().seats[3].passed; ++i) {
        // Sweeps the pointer from the card towards the middle of the table and starts again each
        // 50 passes: at i = 25 it is halfway. Multiplying before dividing matters, since i % 50 /
        // 50 alone would be 0 in whole numbers.
        mouse(EVT_MOUSE_MOVE, x + (300 - x) * (i % 50) / 50, y + (200 - y) * (i % 50) / 50);
        Pass();
    }
    ASSERT_TRUE(State().seats[3].passed);
    ASSERT_TRUE(Until([&] { return PersonToPass(); }));
    EXPECT_TRUE(card->IsDragging());
    mouse(EVT_MOUSE_MOVE, 300, 200);
    mouse(EVT_MOUSE_UP, 300, 200);
    EXPECT_FALSE(card->IsDragging());
    // While cards are being passed, a card let go in the middle is selected for the pass instead
    // of being played.
    EXPECT_TRUE(State().seats[0].HasSelected(card->Code()));
}

// The hand in the state stays in ascending order whatever the setting, so places 0 and 12 remain
// the lowest and highest card while their positions on the screen change over.
TEST_F(HeartsRoomTest, HandOrderAndCardPictures) {
    ASSERT_TRUE(Until([&] { return PersonToPass(); }));
    const HeartsSeat& me = State().seats[0];
    HeartsCard* low = hearts->GetDeck()->FindCode(me.hand[0]);
    HeartsCard* high = hearts->GetDeck()->FindCode(me.hand[12]);
    EXPECT_LT(low->GetX(), high->GetX());
    SetBlockValue(game->Record().Block(kRoomHearts), BLOCK_ASCENDING, 0);
    room->SettingsChanged();
    EXPECT_GT(low->GetX(), high->GetX());   // the highest card first
    EXPECT_EQ(high->GetX(), 185);
    // A new back shows on the cards face down only, a new face set on the
    // cards face up only.
    HeartsCard* hidden = hearts->GetDeck()->FindCode(State().seats[1].hand[0]);
    ASSERT_FALSE(hidden->IsFaceUp());
    int face = low->GetView();
    game->Record().SetI32(urec::kCardBack, 27002);
    // The new picture has to exist before the cards are told to show it.
    fake.AddSprite(27002, {{Cel(56, 80)}});
    room->CardBackChanged(27002);
    EXPECT_EQ(hidden->GetView(), 27002);
    EXPECT_EQ(low->GetView(), face);
    game->Record().SetI32(urec::kCardFaces, 27023);
    room->CardFacesChanged(27023);
    EXPECT_EQ(low->GetView(), CardFacePicture(27023, low->Code()));
    EXPECT_EQ(hidden->GetView(), 27002);
}

// Compares FindCode with a plain search through the deck. Shuffling and taking new codes both
// change which card shows a code, so an answer remembered from before would be wrong afterwards.
TEST_F(HeartsRoomTest, TheDeckFindsTheCardOfACodeAfterShufflesAndNewCodes) {
    HeartsDeck* deck = hearts->GetDeck();
    ASSERT_EQ(deck->Count(), 52);
    const uint8_t queen = C("QS"), two = C("2C");
    // The card showing the code, the first in list order, or null.
    auto showing = [&](uint8_t code) -> HeartsCard* {
        for (int i = 0; i < deck->Count(); ++i)
            if (deck->CardAt(i)->Code() == code)
                return deck->CardAt(i);
        return nullptr;
    };
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(deck->FindCode(queen), showing(queen));
        EXPECT_EQ(deck->FindCode(two), showing(two));
        deck->Shuffle();
    }
    // Code 0 means no card, so nothing may be found for it.
    EXPECT_EQ(deck->FindCode(0), nullptr);
    // Card i takes rank 2 + i % 13 of suit 1 + i / 13, then cards 3 and 10
    // both the five of diamonds: card 3 is found, the queen of diamonds
    // (card 10's) nowhere.
    const std::vector<std::string> diamonds = {"2D", "3D", "4D", "5D", "6D", "7D", "8D",
                                               "9D", "10D", "JD", "QD", "KD", "AD"};
    const char* suits = "DCHS";
    uint8_t codes[52];
    for (int i = 0; i < 52; ++i) {
        std::string name = diamonds[i % 13];
        // Only the last letter is replaced, so the two-digit ten works as well. Card 49 gets rank
        // place 10, the queen, and suit place 3, spades.
        name.back() = suits[i / 13];
        codes[i] = C(name);
    }
    codes[10] = codes[3];
    deck->TakeCodes(codes);
    EXPECT_EQ(deck->FindCode(C("5D")), deck->CardAt(3));
    // Asked a second time on purpose: with two cards showing the same code, a repeated search must
    // settle on the same one.
    EXPECT_EQ(deck->FindCode(C("5D")), deck->CardAt(3));
    EXPECT_EQ(deck->FindCode(C("QD")), nullptr);
    EXPECT_EQ(deck->FindCode(C("QS")), deck->CardAt(49));
}

TEST_F(HeartsRoomTest, ChangedRulesBeforeAnyoneMoved) {
    ASSERT_TRUE(Until([&] { return PersonToPass(); }));
    uint8_t* block = game->Record().Block(kRoomHearts);
    // These two rules matter only once cards are played, so they can be taken over into a hand in
    // which nobody has moved.
    SetBlockValue(block, BLOCK_HEARTS_FIRST, 1);
    SetBlockValue(block, BLOCK_TWO_LEADS, 0);
    room->SettingsChanged();
    EXPECT_EQ(State().options.heartsFirst, 1);
    EXPECT_EQ(State().options.twoLeads, 0);
    EXPECT_TRUE(PersonToPass());   // the same hand goes on
    // Another way of passing starts a new game.
    SetBlockValue(block, BLOCK_PASS_ALTERNATES, 0);
    room->SettingsChanged();
    EXPECT_EQ(State().trickNumber, 0);
    EXPECT_EQ(State().options.passAlternates, 0);
    ASSERT_TRUE(Until([&] { return State().trickNumber == 1 && State().AllPassed(); }));
    EXPECT_FALSE(hearts->TrayShown());   // no passing
    EXPECT_EQ(State().seats[0].count, 13);
    // No question comes up, because nobody had moved in the game that was given up.
    EXPECT_TRUE(fake.messageBoxes.empty());
}

// The person's side is played by clicks alone, with autoplay off. Each step of the loop handles
// one thing the game waits for: a dialog, a pass or a play.
TEST_F(HeartsRoomTest, AWholeGamePlayedByClicks) {
    int gamesBefore = BlockValue(Block(), BLOCK_GAMES);
    int hands = 0;
    bool over = false;
    // A hand takes at most 15 steps, one pass, 13 plays and one dialog, so the limit leaves room
    // for more than 130 hands and only ends a game that doesn't finish.
    for (int step = 0; step < 2000 && !over; ++step) {
        ASSERT_TRUE(Until([&] { return PersonToPass() || PersonToPlay() || hearts->GetStandings(); }))
            << "hand " << hands << " trick " << State().trickNumber;
        if (HeartsStandingsDialog* d = hearts->GetStandings()) {
            ++hands;
            over = std::string(d->GetTitleText()).rfind("Game Over", 0) == 0;
            d->GetOK()->Click();
            // Lets the closed dialog go, so that the next step doesn't count the same hand again.
            Pass();
            continue;
        }
        if (PersonToPass()) {
            const HeartsSeat& me = State().seats[0];
            // Clicking the first place three times selects three different cards, as each selected
            // card leaves the hand and the next moves up.
            for (int i = 0; i < 3; ++i)
                RightClick(hearts->GetDeck()->FindCode(me.hand[0]));
            hearts->GetTray()->GetButton()->Click();
            continue;
        }
        // Takes the first card the rules allow. The hand must have one whenever the person is to
        // play, so null here is a failure.
        HeartsCard* card = CardOfPerson([&](uint8_t c) {
            int reason;
            return State().CheckPlay(0, c, &reason);
        });
        ASSERT_NE(card, nullptr);
        RightClick(card);
        EXPECT_EQ(State().seats[0].played, card->Code());
    }
    EXPECT_TRUE(over);
    EXPECT_GE(hands, 4);
    EXPECT_TRUE(fake.messageBoxes.empty());
    EXPECT_EQ(BlockValue(Block(), BLOCK_GAMES), gamesBefore + 1);
    // After the last dialog a new game starts by itself and is back at hand 1.
    ASSERT_TRUE(Until([&] { return State().trickNumber == 1; }, 2000));
    EXPECT_EQ(State().handNumber, 1);
}
