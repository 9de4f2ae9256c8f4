// The Memory Match room on fake services: the score texts, a click's turn
// over the cards with and without animations, the standings and the
// statistics of both kinds of game, the banner, the peek and the blackout
// screens, new games from the menu and from Player Setup, settings applied
// during a game, and a saved game opened through the room.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "MemorySave.h"
#include "MemoryTestSupport.h"
#include "TableFixture.h"
#include "games/memory/MemoryGame.h"
#include "games/memory/MemoryRoom.h"
#include "games/memory/MemoryScreens.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "scene/kelEvent.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/BoardSave.h"
#include "table/Character.h"
#include "table/TableHooks.h"

using namespace memory;
using namespace memorytest;

namespace {

// Runs a real MemoryRoom inside a real Game, moved on by counted passes and clicks on cards, and
// compares the rules, the cards, the texts and the player's record block with what is expected.
// The fixture prepares sprites, hooks, record and seats, lets Configure change the options, and
// passes until the room script waits for a card; the tests start from there. Draws come from a
// seeded generator, message boxes are answered from a global, and the fake clock moves only in
// Pass, so a run can be repeated.
class SeededServices : public FakeServices {
public:
    Random random;
    // Random::Below works on unsigned numbers, so n must not be negative: a negative bound would
    // become a huge one.
    int RandomBelow(int n) override { return static_cast<int>(random.Below(static_cast<uint32_t>(n))); }
};

// Read at the moment a box comes up, so a test sets it before the step that asks.
int g_boxAnswer = IDYES;
std::vector<std::string> g_boxes;

// Keeps each text before answering, so a test can check how many questions came as well as their
// words.
bool AnswerBox(const char* text, const char*, uint32_t, int* answer) {
    g_boxes.push_back(text);
    *answer = g_boxAnswer;
    return true;
}

class MemoryRoomTest : public ::testing::Test {
protected:
    // The sprites, the save hook and the room are registered before the Game is made, and the
    // record, the seat and the options are set before the first Pass. The room is fetched only
    // after that pass.
    void SetUp() override {
        g_boxes.clear();
        g_boxAnswer = IDYES;
        SetMessageBoxObserver(AnswerBox);
        fake.random.Seed(5);
        SetSeedOverride(true, 3);
        AddTableCharacters(fake, 10000, 1, 42);
        // A back lies at twice its colour number, so eight cels hold colours 0 to 3.
        fake.AddSprite(kBackPicture, {std::vector<FakeCel>(8, Cel(64, 64))});
        // The four face pictures of FacePicture(0) to FacePicture(3). The wild card can be drawn
        // as cel 19, so each needs twenty cels.
        for (int face : {2465, 2466, 2467, 2524})
            fake.AddSprite(face, {std::vector<FakeCel>(20, Cel(64, 64))});
        fake.AddSprite(2468, {std::vector<FakeCel>(8, Cel(640, 480))});
        for (int picture : {2523, 2527, 2528, 2529, 2288})
            fake.AddSprite(picture, {{Cel(20, 20)}});
        fake.AddSprite(25009, {std::vector<FakeCel>(4, Cel(74, 24))});
        fake.AddSprite(25200, {{Cel(240, 330)}});
        fake.AddSprite(15052, {{Cel(354, 206)}});
        TableServices().makeBoardSave = [] { return static_cast<BoardSave*>(new MemorySave); };
        MemorySave::Stored().clear();
        InstallMemoryMatch();
        fake.ini["Room"] = kRoomMemoryMatch;
        game = new Game;
        Game::InitUserRecord(&game->Record());
        game->Record().SetName("Tester");
        // The wait after a match grows with this setting (9 x 2 + 30 ticks at 2, in a test below),
        // so 0 keeps the turns short.
        game->Record().SetI32(urec::kSpeed, 0);
        SignIn(0, "Tester");
        Configure();
        Pass();
        room = CurrentMemoryRoom();
        // A fatal failure in SetUp makes gtest skip the test's body, so the tests use room without
        // checking it.
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(Until([&] { return Waiting(); }));
    }
    // The game goes first, while the services and hooks it was made with still exist; then the
    // globals are put back, as they would outlive this test.
    void TearDown() override {
        delete game;
        RegisterGameRoom(kRoomMemoryMatch, nullptr);
        TableServices().makeBoardSave = nullptr;
        SetSeedOverride(false, 0);
        SetMessageBoxObserver(nullptr);
    }
    virtual void Configure() {}
    // Writes the seat record only and does not tell the room; with a game already open, the seats
    // must still be committed.
    void SignIn(int seat, const char* name) {
        SeatRecord& s = game->Seat(seat);
        s.kind = kSeatHuman;
        s.picture = 1;
        s.SetName(name);
    }
    // One tick of the game, 17 ms being about a sixtieth of a second; sixty passes are therefore a
    // second of play.
    void Pass() {
        ++fake.ticks;
        fake.ms += 17;
        game->Update();
    }
    void Passes(int n) {
        for (int i = 0; i < n; ++i)
            Pass();
    }
    // The condition is tested before each pass, so one that already holds costs no time, and once
    // more after the last pass.
    template <class F>
    bool Until(F done, int limit = 20000) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Pass();
        }
        return done();
    }
    MemoryGame* G() { return room->GetGame(); }
    MemoryRules& R() { return G()->Rules(); }
    uint8_t* Block() { return game->Record().Block(kGame); }
    int State() { return room->GetScript() ? room->GetScript()->GetState() : -1; }
    // The room script waits in state 9 with nothing due.
    bool Waiting() {
        kelScript* s = room->GetScript();
        // The state alone is not enough: a script below it, a running timer or the rules' lock
        // would still be finishing something, and a click made while the rules are locked is
        // ignored. G() comes first because R() goes through it.
        return G() && s && s->GetState() == MEMORY_WAIT && !s->GetScript() && s->GetTimer() == 0 && !R().Locked();
    }
    // A click on the card of a deck index, as the mouse gives it.
    int Click(int index) {
        MemoryCard* card = G()->Card(index);
        // The index may be -1, which CardOf gives for the partner of a lone wild card; a null card
        // counts as a click not taken.
        if (!card)
            return 0;
        kelEvent e;
        e.type = EVT_MOUSE_DOWN;
        e.modifiers = MOD_LEFT_BUTTON;
        // Five pixels inside the card's corner and on its own plane. The event goes straight to
        // this card, so nothing lying over it can take the click.
        e.x = card->GetLeft() + 5;
        e.y = card->GetTop() + 5;
        e.plane = card->GetPlane();
        return card->HandleEvent(&e);
    }
    // Game over is accepted too, since a won game does not return to waiting. A failed ASSERT
    // leaves only this helper; the test that called it goes on.
    void TakeTurn(int a, int b) {
        Click(a);
        Click(b);
        ASSERT_TRUE(Until([&] { return Waiting() || State() == MEMORY_GAME_OVER; }, 3000))
            << "state " << State() << " cards " << a << " " << b << " left " << R().LayoutCount();
    }
    // The clicks of a match (or of the lone wild card).
    void MatchClicks() {
        // Ordinary pairs go first, which keeps the wild cards for the end, where they match each
        // other. A wild card used earlier would take a third card along and spoil the counts the
        // tests rely on.
        for (int i = 0; i < R().DeckCount(); ++i)
            if (R().OnBoard(i) && !R().IsWild(i)) {
                Click(i);
                Click(CardOf(R(), R().Pair(i), i));
                return;
            }
        int wild = CardOf(R(), kWildPair);
        Click(wild);
        Click(CardOf(R(), kWildPair, wild));
    }
    void MatchOnce() {
        MatchClicks();
        ASSERT_TRUE(Until([&] { return Waiting() || State() == MEMORY_GAME_OVER; }, 3000));
    }
    // Every pair of the round matched; the last turn's clicks only.
    void EndRound() {
        int round = R().Round();
        // From 16 cards this stops at 2. The last pair is left out because MatchOnce would pass on
        // until the next round waits, beyond the banner or peek that the caller wants to see.
        while (R().LayoutCount() > 3)
            MatchOnce();
        while (R().Round() == round) {
            MatchClicks();
            // Stops on the very pass that raises the round number, so the new round's opening is
            // still to come.
            for (int i = 0; i < 200 && R().Round() == round && !Waiting(); ++i)
                Pass();
        }
    }
    // Needs two different ordinary pairs on the board; otherwise TwoDifferent leaves -1 in b.
    void MissOnce() {
        int a, b;
        TwoDifferent(R(), &a, &b);
        TakeTurn(a, b);
    }
    const char* ScoreText(int seat) { return G()->Seat(seat)->GetScoreText()->GetText(); }
    // Visible texts only, in the dialog's own order, and an empty list when there is no dialog.
    std::vector<std::string> StandingsLines() {
        std::vector<std::string> out;
        MemoryStandingsDialog* d = G()->GetStandings();
        for (int i = 0; d && i < MemoryStandingsDialog::kTexts; ++i)
            if (d->Text(i) && d->Text(i)->IsVisible())
                out.push_back(d->Text(i)->GetText());
        return out;
    }
    bool Played(int number) {
        for (const SoundCall& s : fake.sounds)
            if (s.number == number)
                return true;
        return false;
    }

    SeededServices fake;
    // Deleted by TearDown; room is only borrowed and must not be used after that.
    Game* game = nullptr;
    MemoryRoom* room = nullptr;
};

// Compares whole lines, so "90" is not found inside "-90".
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& s : lines)
        if (s == line)
            return true;
    return false;
}

TEST_F(MemoryRoomTest, ASoloGameOfTheDefaultsWaitsForTheFirstCard) {
    EXPECT_EQ(R().Players(), 1);
    EXPECT_EQ(R().Grid(), 0);
    EXPECT_EQ(R().Difficulty(), 1);
    EXPECT_EQ(R().LayoutCount(), 16);
    EXPECT_EQ(room->IsPreGame(), 1);
    EXPECT_STREQ(ScoreText(0), "");
    EXPECT_TRUE(Played(MemoryRoom::kRoundSound));
    // Each card at its place of the 4 x 4 grid, face down.
    MemoryCard* topLeft = G()->Card(15);
    // The deal starts from the end of the deck, so index 15 of 16 is the first card laid, at the
    // grid's origin.
    EXPECT_EQ(topLeft->GetX(), 180);
    EXPECT_EQ(topLeft->GetY(), 75);
    EXPECT_FALSE(topLeft->IsFaceUp());
    EXPECT_EQ(topLeft->GetView(), kBackPicture);
    EXPECT_TRUE(G()->GetLights() != nullptr);
    EXPECT_EQ(G()->GetTimer()->running, 0);
}

TEST_F(MemoryRoomTest, AMissReadsZeroForOneAndTheTimeRunsFromTheFirstCard) {
    Passes(100);
    // A hundred passes without a click must leave the time at 0.
    EXPECT_EQ(G()->GetTimer()->ticks, 0);
    MissOnce();
    EXPECT_STREQ(ScoreText(0), "0 for 1");
    EXPECT_EQ(room->IsPreGame(), 0);
    EXPECT_EQ(G()->GetTimer()->running, 1);
    EXPECT_GT(G()->GetTimer()->ticks, 0);
    MatchOnce();
    // Matches for turns taken: one match after one miss.
    EXPECT_STREQ(ScoreText(0), "1 for 2");
}

TEST_F(MemoryRoomTest, ClickingTheSameCardTwiceDoesNothing) {
    int a = R().LayoutAt(0);
    EXPECT_EQ(Click(a), 1);
    EXPECT_EQ(Click(a), 0);
    EXPECT_EQ(R().FirstCard(), a);
    // The repeated click must not fill the second place, or a card would match itself.
    EXPECT_EQ(R().SecondCard(), kNoCard);
}

TEST_F(MemoryRoomTest, WithoutAnimationsACardShowsAtOnceAndAMatchGoesAfterItsWait) {
    game->Record().SetI32(urec::kAnimations, 0);
    game->Record().SetI32(urec::kSpeed, 2);
    int a = R().LayoutAt(0), b = CardOf(R(), R().Pair(a), a);
    Click(a);
    EXPECT_TRUE(G()->Card(a)->IsFaceUp());
    EXPECT_EQ(G()->Card(a)->GetView(), FacePicture(1));
    Click(b);
    // 9 x 2 + 30 ticks, then the pair is gone without fading.
    Passes(9 * 2 + 30 - 2);
    // 46 passes after the click, two short of the 48-tick wait.
    EXPECT_TRUE(G()->Card(a)->IsVisible());
    EXPECT_EQ(G()->Card(a)->GetAlpha(), 255);
    // Fifty passes in all, two beyond the wait. The margin on both sides allows for the pass on
    // which the script changes state.
    Passes(4);
    EXPECT_FALSE(G()->Card(a)->IsVisible());
    EXPECT_FALSE(R().OnBoard(b));
}

TEST_F(MemoryRoomTest, TheSoloStandingsShowTheScoreBreakdownAndTheTime) {
    // Restoring a position made by hand gives exact counts without playing a whole game.
    SavedMemory s;
    s.grid = 2;
    s.difficulty = 3;
    // At 6 x 6 and the hardest deck a match is worth 20, a triplet 30 and a miss -10: 18 matches
    // give 360, 3 triplets 90 and 10 misses -100, together 350.
    s.matches[0] = 18;
    s.misses = 10;
    s.triplets = 3;
    s.preGame = 0;
    R().Restore(s);
    // Sixty ticks a second: 7500 ticks are 125 seconds, or 2 minutes 5.
    G()->GetTimer()->ticks = 60 * 125;
    G()->GameOver();
    std::vector<std::string> lines = StandingsLines();
    EXPECT_STREQ(G()->GetStandings()->GetTitleText(), "Game Over");
    for (const char* line : {"Grid size:  6 x 6", "Deck difficulty:  Brain Strain", "For each match:  20",
                             "For each triplet:  30", "For each miss:  -10", "360", "90", "-100", "350", "Total:"})
        EXPECT_TRUE(Has(lines, line)) << line;
    EXPECT_STREQ(G()->GetStandings()->GetElapsed()->GetText(), "Elapsed time:  2 min.   5 sec.");
    EXPECT_EQ(GetI32(Block(), kSoloGamesField), 1);
    EXPECT_EQ(GetI32(Block(), kSoloTotalField), 350);
    EXPECT_EQ(GetI32(Block(), kSoloHighField), 350);
}

TEST_F(MemoryRoomTest, ANegativeScoreLowersTheTotalAndLeavesTheHighScore) {
    // Figures from earlier games, so that adding to them can be told from overwriting them.
    PutI32(Block(), kSoloGamesField, 2);
    PutI32(Block(), kSoloHighField, 40);
    PutI32(Block(), kSoloTotalField, 70);
    SavedMemory s;
    s.matches[0] = 8;
    s.misses = 20;
    s.preGame = 0;
    R().Restore(s);
    G()->GameOver();
    // 4 x 4 Medium: 32 - 40.
    EXPECT_EQ(GetI32(Block(), kSoloGamesField), 3);
    // 70 less 8 is 62, while the high score of 40 stays because -8 is below it.
    EXPECT_EQ(GetI32(Block(), kSoloTotalField), 62);
    EXPECT_EQ(GetI32(Block(), kSoloHighField), 40);
    EXPECT_TRUE(Has(StandingsLines(), "-8"));
}

TEST_F(MemoryRoomTest, AWholeSoloGameEndsWithTheStandingsAndANewGameAfterOK) {
    for (int turns = 0; State() != MEMORY_GAME_OVER; ++turns) {
        MatchOnce();
        // A 4 x 4 deck is cleared in eight matches; the bound only stops a game that hangs.
        ASSERT_LT(turns, 20) << "left " << R().LayoutCount() << " state " << State() << " locked " << R().Locked()
                             << " first " << R().FirstCard();
    }
    ASSERT_TRUE(Until([&] { return G()->GetStandings() && G()->GetStandings()->IsShown(); }));
    EXPECT_EQ(GetI32(Block(), kSoloGamesField), 1);
    // Every match in a row: a triplet for each three.
    EXPECT_EQ(R().Triplets(), R().Matches(0) / 3);
    // Eight matches without a miss make 8 / 3 = 2 triplets, with one light lit for each.
    EXPECT_EQ(G()->GetLights()->GetLit(), R().Triplets());
    // The standings must stay for a second without input; only OK starts the next game.
    Passes(60);
    EXPECT_EQ(State(), MEMORY_GAME_OVER);
    G()->GetStandings()->GetOK()->Click();
    ASSERT_TRUE(Until([&] { return Waiting(); }));
    EXPECT_EQ(R().LayoutCount(), 16);
    EXPECT_EQ(R().Matches(0), 0);
}

TEST_F(MemoryRoomTest, NewGameFromTheMenuAsksFirst) {
    MissOnce();
    g_boxAnswer = IDNO;
    room->NewGame();
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "Are you sure you want to start\na new game?");
    // The answer No keeps the game, with its one miss still counted.
    EXPECT_EQ(R().Misses(), 1);
    // Yes while a match fades: the match is dropped, a new round starts.
    int a = R().LayoutAt(0);
    Click(a);
    Click(CardOf(R(), R().Pair(a), a));
    // Makes sure the match is really still being shown; without a script running here, the rest
    // would not test the interruption.
    ASSERT_NE(room->GetScript()->GetScript(), nullptr);
    g_boxAnswer = IDYES;
    room->NewGame();
    // Checked before any pass: the script is dropped inside NewGame itself.
    EXPECT_EQ(room->GetScript()->GetScript(), nullptr);
    EXPECT_EQ(R().Misses(), 0);
    ASSERT_TRUE(Until([&] { return Waiting(); }));
    EXPECT_EQ(R().LayoutCount(), 16);
}

TEST_F(MemoryRoomTest, ANewGridBeforeTheFirstCardStartsANewGameAndAColourGoesOnAtOnce) {
    PutI32(Block(), kGridField, 1);
    room->SettingsChanged();
    // The old game may still look as if it is waiting, so the grid is part of the condition.
    ASSERT_TRUE(Until([&] { return Waiting() && R().Grid() == 1; }));
    EXPECT_EQ(R().LayoutCount(), 24);
    MissOnce();
    // A turn has now been played, so the grid must stay at 1 while the colour is taken.
    PutI32(Block(), kGridField, 2);
    PutI32(Block(), kColourField, 2);
    room->SettingsChanged();
    Passes(5);
    EXPECT_EQ(R().Grid(), 1);
    // Colour 2 has its back at cel 4, two cels to a colour.
    EXPECT_EQ(G()->Card(R().LayoutAt(0))->GetCel(), 4);
}

TEST_F(MemoryRoomTest, SavedGameOpensWithItsGridLightsAndTime) {
    MatchOnce();
    MatchOnce();
    MatchOnce();
    MissOnce();
    // A time that is easy to recognise when the game is opened again.
    G()->GetTimer()->ticks = 777;
    room->PackGameState();
    // The game must be packed before this. Mode 0 fills the store and mode 2, below, reads it back
    // for UnpackGameState.
    room->SaveGameDialog(0);
    ASSERT_EQ(MemorySave::Stored().size(), static_cast<size_t>(kSaveSize));
    std::vector<uint8_t> saved = MemorySave::Stored();
    // The saved game was 4 x 4 Medium; the player has since chosen 6 x 6 Hard.
    PutI32(Block(), kGridField, 2);
    PutI32(Block(), kDifficultyField, 2);
    room->NewGame();
    ASSERT_TRUE(Until([&] { return Waiting(); }));
    EXPECT_EQ(R().Grid(), 2);
    ASSERT_TRUE(room->CheckSavedGame(saved.data(), kSaveSize));
    room->SaveGameDialog(2);
    room->UnpackGameState();
    // Opening the game puts its own grid and difficulty back into the player's block, over the
    // choices made since.
    EXPECT_EQ(GetI32(Block(), kGridField), 0);
    EXPECT_EQ(GetI32(Block(), kDifficultyField), 1);
    ASSERT_TRUE(Until([&] { return Waiting(); }));
    EXPECT_EQ(R().Grid(), 0);
    // Three matches of ordinary pairs take 6 of the 16 cards.
    EXPECT_EQ(R().LayoutCount(), 10);
    EXPECT_EQ(R().Triplets(), 1);
    EXPECT_EQ(G()->GetLights()->GetLit(), 1);
    EXPECT_STREQ(ScoreText(0), "3 for 4");
    EXPECT_EQ(G()->GetTimer()->running, 1);
    // The clock runs again during the passes before the wait, so it may already be past 777.
    EXPECT_GE(G()->GetTimer()->ticks, 777);
    // Cards taken before the save must stay hidden, and the others must show, at the same deck
    // indexes.
    for (int i = 0; i < R().DeckCount(); ++i)
        EXPECT_EQ(G()->Card(i)->IsVisible(), R().OnBoard(i));
}

TEST_F(MemoryRoomTest, AGameSavedBeforeItsFirstCardStaysPreGame) {
    room->PackGameState();
    room->SaveGameDialog(0);
    room->SaveGameDialog(2);
    room->UnpackGameState();
    ASSERT_TRUE(Until([&] { return Waiting(); }));
    EXPECT_EQ(room->IsPreGame(), 1);
    // If the opened game counted as under way, these passes would show in the timer.
    Passes(50);
    EXPECT_EQ(G()->GetTimer()->ticks, 0);
}

TEST_F(MemoryRoomTest, ASecondPlayerMakesItHeadToHeadAndLeavingMakesItSoloAgain) {
    SignIn(1, "Bea");
    room->RecordSeats();
    // Player Setup's OK with a second person seated.
    room->Seat(1).kind = kSeatHuman;
    room->Seat(1).SetName("Bea");
    room->CommitSeats();
    ASSERT_TRUE(Until([&] { return Waiting(); }));
    EXPECT_EQ(R().Players(), 2);
    // Triplets are counted in solo games only, so two players have no lights.
    EXPECT_EQ(G()->GetLights(), nullptr);
    EXPECT_STREQ(ScoreText(0), "Matches: 0");
    EXPECT_STREQ(ScoreText(1), "Matches: 0");
    // The same count again restarts nothing.
    MissOnce();
    room->CommitSeats();
    // A restart would have put the misses back to 0.
    EXPECT_EQ(R().Misses(), 1);
}

class MemoryHeadToHeadTest : public MemoryRoomTest {
protected:
    // Runs before the first Pass, so the room opens with two players and the chosen peek option.
    void Configure() override {
        SignIn(1, "Bea");
        PutI32(Block(), kPeekField, peek);
    }
    int peek = 0;
};

TEST_F(MemoryHeadToHeadTest, TheWinnerIsTheSeatWithMoreMatches) {
    EXPECT_EQ(R().Players(), 2);
    // More matches in seat 1 than in seat 0, so the title must name Bea and not the signed-in
    // player.
    SavedMemory s;
    s.players = 2;
    s.matches[0] = 12;
    s.matches[1] = 20;
    s.preGame = 0;
    R().Restore(s);
    G()->GameOver();
    EXPECT_STREQ(G()->GetStandings()->GetTitleText(), "Game Over - Bea Wins");
    std::vector<std::string> lines = StandingsLines();
    EXPECT_EQ(lines, (std::vector<std::string>{"Players", "Matches", "Tester", "12", "Bea", "20"}));
    EXPECT_EQ(GetI32(Block(), kTwoPlayerGamesField), 1);
    // The block belongs to Tester, who lost: the game is counted, the win is not.
    EXPECT_EQ(GetI32(Block(), kTwoPlayerWinsField), 0);
}

TEST_F(MemoryHeadToHeadTest, EveryRoundWithoutPeekStartsWithTheBannerForThreeSeconds) {
    // The first round's banner has come and gone; the next round's comes.
    EndRound();
    ASSERT_TRUE(Until([&] { return room->GetBanner()->IsShown(); }));
    std::string text = room->GetBanner()->GetText();
    EXPECT_NE(text.find("\nbegins this round"), std::string::npos);
    // Counts the passes while the banner shows; at sixty a second, three seconds are 180, give or
    // take the passes at either end.
    int shown = 0;
    while (room->GetBanner()->IsShown()) {
        Pass();
        ++shown;
    }
    EXPECT_NEAR(shown, 180, 2);
    // Hidden as the seat's turn begins.
    EXPECT_EQ(State(), MEMORY_TURN);
    // Three passes at most, so nothing else may hold up the first card once the banner has gone.
    EXPECT_TRUE(Until([&] { return Waiting(); }, 3));
}

class MemoryPeekTest : public MemoryHeadToHeadTest {
protected:
    void Configure() override {
        // Must be set before the base Configure, which writes it into the block.
        peek = 1;
        MemoryHeadToHeadTest::Configure();
    }
};

TEST_F(MemoryPeekTest, RoundsPeekAndEveryThirdIsABlackout) {
    // Rounds 2 to 4 put the blackout of round 3 between two ordinary peeks.
    for (int round = 2; round <= 4; ++round) {
        EndRound();
        ASSERT_EQ(R().Round(), round);
        // Gathered over the passes, since each screen has come and gone by the time the room
        // waits.
        bool peekScreen = false, blackout = false, faceUp = false;
        ASSERT_TRUE(Until([&] {
            kelScript* sub = room->GetScript()->GetScript();
            // With no script below, the cast of a null pointer gives null, and the flag keeps its
            // value.
            peekScreen = peekScreen || dynamic_cast<PeekScreenScript*>(sub);
            blackout = blackout || dynamic_cast<BlackOutScript*>(sub);
            // Looks at a card only in the peek state with no screen script running, so the cards
            // themselves are being shown.
            if (State() == MEMORY_PEEK && !sub && R().LayoutCount() > 0)
                faceUp = faceUp || G()->Card(R().LayoutAt(0))->IsFaceUp();
            return Waiting();
        }));
        EXPECT_EQ(blackout, round == 3) << round;
        EXPECT_EQ(peekScreen, round != 3) << round;
        EXPECT_EQ(faceUp, round != 3) << round;
        // Whatever the round showed, the cards are face down again before the first click.
        EXPECT_FALSE(G()->Card(R().LayoutAt(0))->IsFaceUp());
    }
}

}  // namespace
