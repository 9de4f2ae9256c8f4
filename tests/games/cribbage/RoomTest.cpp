// The Cribbage room on fake services: whole games by autoplay with their
// standings and statistics, the tray, pegging by the mouse with its
// refusals, the Go button, the itemised count and the muggins entry, his
// heels, and saving and opening a game.
#include <cstring>
#include <string>
#include <vector>

#include "CribbageTestSupport.h"
#include "FakeServices.h"
#include "MemorySave.h"
#include "TableFixture.h"
#include "games/cribbage/CribbageDialogs.h"
#include "games/cribbage/CribbageGame.h"
#include "games/cribbage/CribbagePlayer.h"
#include "games/cribbage/CribbageRecord.h"
#include "games/cribbage/CribbageStandings.h"
#include "games/cribbage/CribbageTREL.h"
#include "games/cribbage/CribbageTable.h"
#include "games/cribbage/RoomCrib.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Script.h"
#include "players/PlayerSetup.h"
#include "scene/kelEvent.h"
#include "scene/kelText.h"
#include "table/BoardSave.h"
#include "table/TableHooks.h"

using namespace crib_test;

namespace {

// Draws asked of the services come from this one generator, which SetUp seeds with a fixed number,
// so each test starts from the same sequence of draws.
class SeededServices : public FakeServices {
public:
    Random random;
    int RandomBelow(int n) override { return static_cast<int>(random.Below(static_cast<uint32_t>(n))); }
};

// Reads a statistic out of the player's settings block by its byte offset. The copy through memcpy
// needs no alignment of the offset and takes the value in the machine's own byte order.
int32_t Stat(const uint8_t* block, int offset) {
    int32_t v;
    std::memcpy(&v, block + offset, 4);
    return v;
}

// SetUp builds a Game in the Cribbage room and runs it to the person's discard prompt, where each
// test begins. A test then goes on from that hand, or puts a state of its own in place with
// Restore. Time moves only when Pass is called, so a test drives the flow with Until and checks
// the state between passes.
class CribbageRoomTest : public ::testing::Test {
protected:
    // A static inside a function can be reached by the sink lambdas in SetUp, which capture
    // nothing and so have no fixture to refer to. The list outlives a test, and SetUp empties it
    // for the next one.
    static std::vector<std::string>& Debug() {
        static std::vector<std::string> lines;
        return lines;
    }
    void SetUp() override {
        Debug().clear();
        SetDebugSink([](const char* text) { Debug().push_back(text); });
        // The script log's lines get a line end added here, so the dump after a failed start can
        // print lines of both sinks with the same format.
        SetScriptLogSink([](const char* line) { Debug().push_back(std::string(line) + "\n"); });
        fake.random.Seed(11);
        SetSeedOverride(true, 7);
        // Ten characters, with picture numbers ten apart so that the three sets of each stay clear
        // of the next: character 3 has faces 6030 to 6032 and mouths 6130 to 6132. The last face,
        // 6092, is still below the first mouth, 6100. The autoplay test recognises a computer
        // winner by the "Char" at the start of these names.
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
        for (int face = 2800; face < 2852; ++face)
            fake.AddSprite(face, {{Cel(56, 80)}});
        fake.AddSprite(27001, {{Cel(56, 80)}});
        // Each row is a picture number followed by the two sizes given to its single cel.
        const int pictures[][3] = {{27647, 124, 405}, {27629, 67, 84},  {27628, 56, 80},  {27199, 152, 154},
                                   {27675, 100, 32},  {27680, 180, 32}, {27681, 180, 50}, {27682, 180, 68},
                                   {27679, 190, 172}, {27677, 190, 226}, {27676, 190, 298}, {27678, 190, 108},
                                   {25182, 460, 184}, {2288, 24, 26},   {27645, 16, 30},  {27648, 16, 30}};
        for (const auto& p : pictures)
            fake.AddSprite(p[0], {{Cel(p[1], p[2])}});
        for (int pic : {27646, 27649})
            fake.AddSprite(pic, {{Cel(11, 13, -5, -6), Cel(11, 13, -5, -6), Cel(11, 13, -5, -6)}});
        for (int pic : {27198, 27650, 25009})
            fake.AddSprite(pic, {{Cel(74, 24), Cel(74, 24), Cel(74, 24), Cel(74, 24)}});
        // Saving and opening go to a buffer in memory, which the save test reads and replaces
        // through MemorySave::Stored. The cast makes BoardSave* the lambda's return type.
        TableServices().makeBoardSave = [] { return static_cast<BoardSave*>(new MemorySave); };
        // The stored bytes are static and would otherwise carry over from the test before.
        MemorySave::Stored().clear();
        InstallCribbage();
        // Set before the Game is made, since nothing later in SetUp names the room to open.
        fake.ini["Room"] = kRoomCribbage;
        game = new Game;
        game->Record().SetName("Tester");
        game->Seat(0).kind = kSeatHuman;
        game->Seat(0).SetName("Tester");
        game->Record().SetI32(urec::kSpeed, 0);
        // The room is looked up only after a first update of the game.
        Pass();
        room = CurrentRoomCrib();
        // A fatal failure here ends SetUp and googletest skips the test's body, but TearDown still
        // runs.
        ASSERT_NE(room, nullptr);
        crib = room->GetGame();
        ASSERT_NE(crib, nullptr);
        // Cards are dealt and the script reaches the prompt within the default limit of passes. If
        // it doesn't, the failure added below is not a fatal one, so the test's body still runs
        // after the dump.
        bool ok = Until([&] { return PersonToDiscard(); });
        if (!ok) {
            char text[2000];
            crib->Describe(text, sizeof text);
            // The game's script may be waiting on a script of its own. Its state and timer are
            // printed beside the outer ones, with -9 where there is no inner script.
            kelScript* sub = crib->Script() ? crib->Script()->GetScript() : nullptr;
            ADD_FAILURE() << "state " << crib->ScriptState() << " may " << crib->HumanMayAct() << " ticks " << fake.ticks
                          << " sub " << (sub ? sub->GetState() : -9) << " timer " << (sub ? sub->GetTimer() : -9)
                          << " roomtimer " << crib->Script()->GetTimer() << "\n" << text;
            // Only the last 60 lines are printed; the comparison with 60 keeps the unsigned
            // subtraction from wrapping when there are fewer.
            for (size_t i = Debug().size() > 60 ? Debug().size() - 60 : 0; i < Debug().size(); ++i)
                std::fprintf(stderr, "%s", Debug()[i].c_str());
        }
    }
    // The game goes first, while the sinks and table services it was built with are still in
    // place. The rest is shared by the whole process, so it is put back for the tests that follow.
    // Deleting a null game, after a SetUp that stopped early, does nothing.
    void TearDown() override {
        delete game;
        SetDebugSink(nullptr);
        SetScriptLogSink(nullptr);
        RegisterGameRoom(kRoomCribbage, nullptr);
        TableServices().makeBoardSave = nullptr;
        SetSeedOverride(false, 0);
    }
    // One frame: the clocks advance before the update, so the game sees new time at each pass. At
    // 17 ms a pass, 60 passes are about one second of play.
    void Pass() {
        ++fake.ticks;
        fake.ms += 17;
        game->Update();
    }
    // The condition is tested before each pass, so one that already holds costs no time, and once
    // more after the last pass. A limit of 50 thus allows 50 passes and 51 tests; the default of
    // 20000 is 340 seconds of game time.
    template <class F>
    bool Until(F done, int limit = 20000) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Pass();
        }
        return done();
    }
    // The player's settings and statistics for this room, not the saved-game block that Restore
    // fills through crib->Block(). The tests use byte 2 as the rank order, byte 4 as the track and
    // byte 5 as the seven game match. The counters are 32-bit values: games at 8, games won at 12,
    // matches at 20, matches won at 24 and double skunks at 32.
    uint8_t* Block() { return game->Record().Block(kRoomCribbage); }
    CribState& S() { return crib->State(); }
    bool PersonToDiscard() {
        return crib->ScriptState() == CS_PROMPT_DISCARD && crib->HumanMayAct() && crib->GetTray() &&
               crib->GetTray()->IsVisible();
    }
    // The Go button counts as the person's turn too, because HumanMayAct is false when no card
    // fits and Go is the one move left. The wait also lasts until no inner script is running, so a
    // test doesn't act in the middle of one.
    bool PersonToPlay() {
        return crib->ScriptState() == CS_PEG_TURN && S().current == 0 && !(crib->Script()->GetScript()) &&
               (crib->HumanMayAct() || (crib->GetGoButton() && crib->GetGoButton()->IsEnabled()));
    }
    // A hand holds deck positions, not card codes, and CardAt takes a position. The code of a card
    // is found in S().deck at that position.
    CribCard* Card(int seat, int index) { return crib->GetDeck()->CardAt(S().seats[seat].hand[index]); }
    // Finds the card by its code wherever it lies in the deck, so it serves for either hand, the
    // crib or the starter. The result is null if no position holds the code.
    CribCard* CardNamed(const char* name) {
        for (int p = 0; p < kDeckSize; ++p)
            if (S().deck[p] == C(name))
                return crib->GetDeck()->CardAt(p);
        return nullptr;
    }
    // The event goes straight to the card's own handler, so no search for the topmost card under
    // the mouse comes into it.
    static void Mouse(CribCard* card, int type, int modifiers, int x, int y) {
        kelEvent e;
        e.type = type;
        e.modifiers = modifiers;
        e.x = x;
        e.y = y;
        card->HandleEvent(&e);
    }
    static void RightClick(CribCard* card) {
        Mouse(card, EVT_MOUSE_DOWN, MOD_RIGHT_BUTTON, card->GetLeft() + 3, card->GetTop() + 5);
    }
    // Picks the card up by its corner and lets it go at (x, y).
    static void Drag(CribCard* card, int x, int y) {
        // The grab point, just inside the corner, is worked out before the press, while the card
        // is still at rest.
        int gx = card->GetLeft() + 3, gy = card->GetTop() + 5;
        Mouse(card, EVT_MOUSE_DOWN, MOD_LEFT_BUTTON, gx, gy);
        Mouse(card, EVT_MOUSE_MOVE, 0, x, y);
        Mouse(card, EVT_MOUSE_UP, MOD_LEFT_BUTTON, x, y);
    }
    // The game rebuilt from a state, as opening a saved game does.
    void Restore(const CribState& s) {
        // The state passes through the 144-byte block, so only what the block holds reaches the
        // game. The count of the pile, for one, is replayed from the played cards on reading, so a
        // state given here must have a pile that agrees with them.
        WriteBlock(s, crib->Block());
        crib->RestoreSnapshot(true);
    }
    // A pegging state with seat 0 (the person) to play and seat 1 the
    // computer dealer, the cards played so far given by hand index.
    CribState PeggingState(std::initializer_list<const char*> mine, std::initializer_list<const char*> theirs,
                           const char* starter, std::vector<std::pair<int, const char*>> played = {},
                           std::initializer_list<const char*> cribCards = {"2D", "3D", "4D", "6D"}) {
        CribState s = Pegging(mine, theirs, starter, cribCards);
        // Catches a card named twice: PlaceCards would put its code at two positions and leave
        // another card out. The default crib takes the 2, 3, 4 and 6 of diamonds, so a test that
        // wants one of these in a hand or as the starter has to name another crib.
        EXPECT_TRUE(IsPermutation(s.deck));
        s.restoring = 1;
        // The seat is set for each play instead of being passed on by the turn rules, so a list
        // may give one seat two cards running, as happens after a Go.
        for (auto& [seat, card] : played) {
            s.current = seat;
            s.PlayCard(IndexOf(s, seat, card));
        }
        s.restoring = 0;
        s.current = 0;
        // The pile is built again from the played cards, whatever PlayCard left in it. With the
        // queen, nine and jack it goes 10, 19, 29; a three after that would make 32, so the count
        // would be reset first and stand at 3. After an exact 31 any card starts a new count in
        // the same way.
        s.pile = PileState();
        for (int i = 0; i < s.playedCount; ++i) {
            int rank = CardRank(s.CodeAt(s.played[i]));
            if (s.pile.count + CountValue(rank) > 31)
                s.pile.ResetCount();
            s.pile.Push(rank);
        }
        // The button belongs to a seat that cannot play, as the table shows it, so a restored
        // state agrees with one reached by playing.
        s.goButton = !s.CanPlay(0);
        return s;
    }

    // The services are a member, so they live on until after TearDown has deleted the game. The
    // fixture owns only game; room and crib are looked up from it and must not be used once it is
    // deleted.
    SeededServices fake;
    Game* game = nullptr;
    RoomCrib* room = nullptr;
    Cribbage_Game* crib = nullptr;
};

}  // namespace

// Two games run in one table session, so the second round also shows that closing the standings
// clears the scores and that each game adds exactly one to the statistics.
TEST_F(CribbageRoomTest, AutoplayPlaysWholeGamesWithStandingsAndStatistics) {
    room->SetAutoplay(true);
    for (int round = 0; round < 2; ++round) {
        // Read before the game ends, as the counters have already gone up by the time the
        // standings are open.
        int played = Stat(Block(), 8), won = Stat(Block(), 12);
        ASSERT_TRUE(Until([&] { return crib->GetStandings() != nullptr; }, 400000)) << round;
        CribStandingsDialog* d = crib->GetStandings();
        int winner = S().seats[0].score == 121 ? 0 : 1;
        EXPECT_EQ(S().seats[winner].score, 121);
        EXPECT_LT(S().seats[1 - winner].score, 121);
        std::string title = d->TitleText();
        EXPECT_NE(title.find(" Wins"), std::string::npos) << title;
        // A search backwards from position 0 can match only at the start, so this tests how the
        // title begins.
        EXPECT_EQ(title.rfind(winner == 0 ? "Tester" : "Char", 0), 0u) << title;
        EXPECT_TRUE(d->WinnerShown());
        // The opponent is in the upper row and the person in the lower one: row 0 is seat 1, at
        // 73, and row 1 is seat 0, at 95. The winner's row has font 19 and the other font 4.
        EXPECT_EQ(d->WinnerY(), winner == 0 ? 95 : 73);
        EXPECT_EQ(d->RowFont(winner == 0 ? 1 : 0), 19);
        EXPECT_EQ(d->RowFont(winner == 0 ? 0 : 1), 4);
        char remaining[16];
        // The points seat 1 still needs, which is row 0's third cell. At 97 it reads 24, and at
        // 121, when the computer has won, it reads 0.
        std::snprintf(remaining, sizeof remaining, "%d", 121 - S().seats[1].score);
        EXPECT_STREQ(d->CellText(0, 2), remaining);
        EXPECT_EQ(Stat(Block(), 8), played + 1);
        EXPECT_EQ(Stat(Block(), 12), won + (winner == 0 ? 1 : 0));
        // Autoplay closes it and the next game starts from nothing.
        ASSERT_TRUE(Until([&] { return crib->GetStandings() == nullptr; }, 300));
        // Both conditions are needed: the hand count says that this is the first hand of a game,
        // and the cards say that its deal has begun.
        ASSERT_TRUE(Until([&] { return S().handsDealt == 1 && S().seats[0].count > 0; }, 3000));
        EXPECT_EQ(S().seats[0].score, 0);
        EXPECT_EQ(S().seats[1].score, 0);
        EXPECT_EQ(S().gameNumber, 2 + round);
    }
}

TEST_F(CribbageRoomTest, TheTrayTakesTwoCardsAndItsOkSendsThem) {
    CribTray* tray = crib->GetTray();
    CribOkayButton* ok = tray->GetButton();
    EXPECT_FALSE(ok->IsEnabled());
    RightClick(Card(0, 0));
    EXPECT_EQ(tray->Count(), 1);
    EXPECT_FALSE(ok->IsEnabled());
    // With one card in the tray a click on OK must have no effect, so the hand still has all six
    // cards.
    ok->Click();
    EXPECT_EQ(S().seats[0].count, 6);
    CribCard* second = Card(0, 5);
    Drag(second, tray->GetLeft() + 70, tray->GetTop() + 60);
    EXPECT_EQ(tray->Count(), 2);
    EXPECT_TRUE(ok->IsEnabled());
    EXPECT_EQ(S().trayCount, 2);
    // A third card dropped on the full tray goes back into the hand.
    CribCard* third = Card(0, 2);
    Drag(third, tray->GetLeft() + 70, tray->GetTop() + 60);
    EXPECT_EQ(tray->Count(), 2);
    EXPECT_FALSE(third->inTray);
    EXPECT_EQ(third->GetY(), 341);
    // Right-clicking a tray card takes it out again, and OK is disabled.
    RightClick(second);
    EXPECT_EQ(tray->Count(), 1);
    EXPECT_FALSE(second->inTray);
    EXPECT_FALSE(ok->IsEnabled());
    RightClick(second);
    ASSERT_TRUE(ok->IsEnabled());
    // The deck positions are noted before OK, because the hand shrinks to four cards and its
    // indices no longer mean the same cards afterwards.
    uint8_t first = S().seats[0].hand[0], last = S().seats[0].hand[5];
    ok->Click();
    // Four cards in the crib means that the computer has laid away as well; the cut of the starter
    // follows.
    ASSERT_TRUE(Until([&] { return S().cribCount == 4 && S().starter >= 0; }));
    EXPECT_TRUE(S().InCrib(first));
    EXPECT_TRUE(S().InCrib(last));
    EXPECT_EQ(S().seats[0].count, 4);
    EXPECT_EQ(S().preGame, 0);
}

// The queen, nine and jack make 29. The king would take the count to 39 and has to go back, while
// the ace makes 30 and is allowed. The same drop point is used for both, so only the count can
// explain the difference.
TEST_F(CribbageRoomTest, APlayPastThirtyOneOrOffTheTableGoesBack) {
    Restore(PeggingState({"KS", "3C", "9S", "AC"}, {"QC", "QD", "JC", "2C"}, "5H",
                         {{1, "QC"}, {0, "9S"}, {1, "JC"}}));
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    ASSERT_EQ(S().pile.count, 29);
    CribCard* king = CardNamed("KS");
    int x = king->GetX(), y = king->GetY();
    Drag(king, 290, 292);
    Pass();
    EXPECT_FALSE(S().IsPlayed(S().seats[0].hand[IndexOf(S(), 0, "KS")]));
    EXPECT_EQ(king->GetX(), x);
    EXPECT_EQ(king->GetY(), y);
    // A card that fits, let go away from the play area, returns too.
    CribCard* ace = CardNamed("AC");
    int ax = ace->GetX();
    Drag(ace, 60, 100);
    Pass();
    EXPECT_EQ(ace->GetX(), ax);
    EXPECT_EQ(S().playedCount, 3);
    Drag(ace, 290, 292);
    // The accepted play is not complete when the mouse is let go; it takes some passes to reach
    // the state.
    ASSERT_TRUE(Until([&] { return S().playedCount == 4; }, 50));
    EXPECT_EQ(S().pile.count, 30);
    // Cards of the other seat never answer the mouse.
    EXPECT_FALSE(crib->CanTouchCard(CardNamed("2C")));
}

// The queen, ace, jack and nine make 30, and the person has only the king and queen left, either
// of which would make 40.
TEST_F(CribbageRoomTest, TheGoButtonIsThePersonsOnlyMoveWhenNoCardFits) {
    Restore(PeggingState({"KS", "QH", "9S", "AC"}, {"QC", "QD", "JC", "2C"}, "5H",
                         {{1, "QC"}, {0, "AC"}, {1, "JC"}, {0, "9S"}}));
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    ASSERT_EQ(S().pile.count, 30);
    GoButton* go = crib->GetGoButton();
    ASSERT_TRUE(go->IsVisible());
    EXPECT_TRUE(go->IsEnabled());
    EXPECT_FALSE(crib->HumanMayAct());
    int before = S().seats[1].score;
    go->Click();
    EXPECT_FALSE(go->IsEnabled());
    // The computer cannot lay its deuce on 30 either: its Go gives it the
    // point for the last card, and the person leads the next count.
    ASSERT_TRUE(Until([&] { return S().seats[1].pegHole[0] == before + 1; }, 3000));
    EXPECT_EQ(S().seats[1].score, before + 1);
    EXPECT_EQ(S().pile.count, 0);
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }, 3000));
    EXPECT_EQ(S().current, 0);
    EXPECT_TRUE(crib->HumanMayAct());
}

// The jack makes fifteen with each of the four fives, and any three of the fives make another
// four, so eight lines take the count to 16. Four of a kind adds 12 for 28, and the jack of the
// starter's suit adds the last one.
TEST_F(CribbageRoomTest, TwentyNineOpensTheLargeCountInTenLines) {
    Restore(PeggingState({"5S", "5C", "5D", "JH"}, {"QC", "QD", "JC", "2C"}, "5H"));
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    // The script is sent straight to the count. No card has been pegged, and the hand is counted
    // as it was restored.
    crib->GoTo(CS_COUNT_HAND, 0);
    ASSERT_TRUE(Until([&] { return crib->GetCountDialog() != nullptr; }, 50));
    CribHandScoreDialog* d = crib->GetCountDialog();
    EXPECT_EQ(d->GetPicture(), CribHandScoreDialog::kLarge);
    EXPECT_EQ(d->Lines(), 10);
    EXPECT_STREQ(d->GetTitle()->GetText(), "Tester's Hand");
    EXPECT_STREQ(d->LineText(0), "Fifteen for 2");
    EXPECT_STREQ(d->LineText(8), "Four of a kind for 28");
    EXPECT_STREQ(d->LineText(9), "Nobs for 29");
    // The score is credited by the time the dialog is open; the peg moves only after OK.
    EXPECT_EQ(S().seats[0].score, 29);
    EXPECT_EQ(d->GetOk()->GetY(), 265);
    d->GetOk()->Click();
    ASSERT_TRUE(Until([&] { return S().seats[0].pegHole[0] == 29; }, 2000));
}

// The cards count 2, 4, 6, 8 and 10, all even, so no sum can be fifteen, and there is no pair, run
// or flush. The crib is given because the usual one holds the 6 of diamonds, which is in this
// hand.
TEST_F(CribbageRoomTest, NothingForZero) {
    Restore(PeggingState({"2S", "4C", "6D", "8H"}, {"QC", "QD", "JC", "2C"}, "KS", {}, {"9C", "9D", "10H", "10D"}));
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    crib->GoTo(CS_COUNT_HAND, 0);
    ASSERT_TRUE(Until([&] { return crib->GetCountDialog() != nullptr; }, 50));
    CribHandScoreDialog* d = crib->GetCountDialog();
    EXPECT_EQ(d->GetPicture(), CribHandScoreDialog::kSmall);
    EXPECT_EQ(d->GetTop(), 146);
    EXPECT_STREQ(d->LineText(0), "Nothing for Zero");
}

TEST_F(CribbageRoomTest, MugginsCreditsTheSmallerAndGivesTheRest) {
    // The person gets the smaller of the number typed and the true 12, and the opponent gets the
    // difference. Typing 8 leaves 4 unclaimed, which the opponent takes; typing 14 claims 2 too
    // many, which the opponent also takes.
    struct Case {
        const char* typed;
        int mine, theirs;
    };
    // The hand is worth 12 (7, 8, 7, 8 and a king).
    for (Case c : {Case{"8", 8, 4}, Case{"14", 12, 2}, Case{"12", 12, 0}}) {
        CribState s = PeggingState({"7S", "8S", "7C", "8C"}, {"QC", "QD", "JC", "2C"}, "KD");
        s.options.muggins = 1;
        Restore(s);
        ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
        crib->GoTo(CS_COUNT_HAND, 0);
        ASSERT_TRUE(Until([&] { return crib->GetMugginsDialog() != nullptr; }, 50)) << c.typed;
        MugginsScoreDialog* d = crib->GetMugginsDialog();
        EXPECT_STREQ(d->GetTitle()->GetText(), "Enter Hand Score");
        // Nothing is credited before the entry, unlike the count without muggins.
        EXPECT_EQ(S().seats[0].score, 0);
        auto type = [&](uint8_t key) {
            kelEvent e;
            e.type = EVT_CHAR;
            e.key = key;
            d->GetEdit()->HandleEvent(&e);
        };
        // Empty: OK does nothing. Letters are not typed; two digits at most.
        d->GetOk()->Click();
        EXPECT_EQ(crib->GetMugginsDialog(), d);
        // The letters and the minus sign leave no mark, and of the three nines the third is
        // refused.
        for (uint8_t k : {'a', 'Z', '-', '9', '9', '9'})
            type(k);
        EXPECT_STREQ(d->GetEdit()->GetText(), "99");
        // Character 8 is the backspace, sent once for each of the two digits.
        type(8);
        type(8);
        EXPECT_STREQ(d->GetEdit()->GetText(), "");
        for (const char* k = c.typed; *k; ++k)
            type(static_cast<uint8_t>(*k));
        d->GetOk()->Click();
        EXPECT_EQ(crib->GetMugginsDialog(), nullptr);
        EXPECT_EQ(S().seats[0].score, c.mine) << c.typed;
        EXPECT_EQ(S().seats[1].score, c.theirs) << c.typed;
        EXPECT_EQ(S().mugginsCredited, c.mine);
        // The itemised count follows (after the opponent's peg).
        ASSERT_TRUE(Until([&] { return crib->GetCountDialog() != nullptr; }, 2000)) << c.typed;
        crib->GetCountDialog()->GetOk()->Click();
        ASSERT_TRUE(Until([&] { return S().seats[0].pegHole[0] == c.mine; }, 2000)) << c.typed;
    }
}

TEST_F(CribbageRoomTest, HisHeelsPegsTwoForTheDealer) {
    CribState s = Pegging({"2S", "3S", "4S", "5S"}, {"6S", "7S", "8S", "9S"}, "JH", {"2D", "3D", "4D", "6D"});
    // Takes the state from Pegging back to the moment before the cut: no starter yet, and the jack
    // at position 39 on top of the deck. The dealer is current at this point; after the cut the
    // turn goes to seat 0, who leads.
    s.starter = -1;
    s.deckTop = 39;
    s.current = 1;
    Restore(s);
    ASSERT_TRUE(Until([&] { return S().starter >= 0; }, 200));
    EXPECT_EQ(S().seats[1].score, 2);
    EXPECT_EQ(S().current, 0);
    ASSERT_TRUE(Until([&] { return S().seats[1].pegHole[0] == 2; }, 2000));
}

TEST_F(CribbageRoomTest, SaveOpenSaveGivesTheSameBlock) {
    // At the discard, with a card in the tray.
    RightClick(Card(0, 3));
    room->PackGameState();
    // The argument 0 saves the packed state and 2 reads the stored one back, after which
    // UnpackGameState rebuilds the game from it.
    room->SaveGameDialog(0);
    // A copy, because the second save overwrites the stored bytes it is to be compared with.
    std::vector<uint8_t> first = MemorySave::Stored();
    ASSERT_EQ(first.size(), static_cast<size_t>(kBlockSize));
    char why[128] = "";
    EXPECT_TRUE(crib::CheckBlock(first.data(), false, why)) << why;
    EXPECT_TRUE(room->CheckSavedGame(first.data(), kBlockSize));
    room->SaveGameDialog(2);
    room->UnpackGameState();
    ASSERT_TRUE(Until([&] { return PersonToDiscard(); }, 200));
    EXPECT_EQ(crib->GetTray()->Count(), 1);
    room->PackGameState();
    room->SaveGameDialog(0);
    EXPECT_EQ(MemorySave::Stored(), first);
    // In the pegging, after a Go.
    Restore(PeggingState({"KS", "QH", "9S", "AC"}, {"QC", "QD", "JC", "2C"}, "5H",
                         {{1, "QC"}, {0, "AC"}, {1, "JC"}, {0, "9S"}}));
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    room->PackGameState();
    room->SaveGameDialog(0);
    std::vector<uint8_t> pegging = MemorySave::Stored();
    room->SaveGameDialog(2);
    room->UnpackGameState();
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    EXPECT_TRUE(crib->GetGoButton()->IsEnabled());
    room->PackGameState();
    room->SaveGameDialog(0);
    EXPECT_EQ(MemorySave::Stored(), pegging);
    // Opening a saved game takes its options into the player's settings.
    pegging[crib::kBlockSize - 4] = 2;   // rank order descending
    EXPECT_TRUE(room->CheckSavedGame(pegging.data(), kBlockSize));
    MemorySave::Stored() = pegging;
    room->SaveGameDialog(2);
    room->UnpackGameState();
    EXPECT_EQ(Block()[2], 2);
    // A damaged block is refused.
    pegging[20] = pegging[21];
    EXPECT_FALSE(room->CheckSavedGame(pegging.data(), kBlockSize));
    EXPECT_FALSE(room->CheckSavedGame(pegging.data(), kBlockSize - 1));
}

TEST_F(CribbageRoomTest, TheSeatsHaveDifferentColoursAndTracks) {
    Block()[3] = 1;
    Block()[4] = 1;
    // SetUp has already dealt a hand, so the state is put back to one with no hand dealt before
    // the settings are applied.
    crib->State().handsDealt = 0;
    crib->State().preGame = 1;
    crib->SettingsChanged();
    EXPECT_EQ(S().seats[0].track, 1);
    // The settings are seat 0's; seat 1 gets the other track and the other colour.
    EXPECT_EQ(S().seats[1].track, 0);
    EXPECT_EQ(crib->Player(0)->PegColour(), 1);
    EXPECT_EQ(crib->Player(1)->PegColour(), 0);
    EXPECT_EQ(crib->Player(0)->GetPeg(0)->GetView(), CribPlayer::kPegPictures[1]);
    EXPECT_EQ(crib->Player(1)->GetPeg(3)->GetView(), CribPlayer::kMarkerPictures[0]);
}

TEST_F(CribbageRoomTest, PlayerSetupShowsEachSeatsColourAndTrackInItsRow) {
    Block()[4] = 1;
    crib->State().handsDealt = 0;
    crib->State().preGame = 1;
    crib->SettingsChanged();
    MultiPlayerDialog* setup = OpenPlayerSetup();
    ASSERT_NE(setup, nullptr);
    Pass();
    // Indexed by seat, not by the track's number: seat 0 has track 1, the outer one, and seat 1
    // has track 0.
    const char* const tracks[2] = {"Outer Track", "Inner Track"};
    for (int seat = 0; seat < 2; ++seat) {
        SCOPED_TRACE(seat);
        const CribSeatExtras& e = room->Extras(seat);
        // The dialog's rows have an order of their own, so the seat is turned into a row index
        // first.
        MultiPlayerBox* box = setup->GetBox(room->DialogSeatIndex(seat));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(e.caption, nullptr);
        ASSERT_NE(e.picture, nullptr);
        EXPECT_TRUE(e.caption->IsVisible());
        EXPECT_STREQ(e.caption->GetText(), tracks[seat]);
        // Drawn in front of the row's panel, not hidden behind it.
        EXPECT_GT(e.caption->GetPriority(), box->GetPriority());
        EXPECT_GT(e.picture->GetPriority(), box->GetPriority());
        EXPECT_EQ(e.picture->GetView(), CribPlayer::kMarkerPictures[room->SeatColour(seat)]);
    }
    setup->CancelClicked();
    Pass();
}

TEST_F(CribbageRoomTest, TwoPeopleAtOneComputerTakeTurns) {
    // The kind and name are set in two places, at the game's seat and on the character at the
    // table, before the table is taken as shared by two people.
    game->Seat(1).kind = kSeatHuman;
    game->Seat(1).SetName("Friend");
    crib->Player(1)->GetCharacter()->SetKind(KIND_HUMAN, 0);
    crib->Player(1)->GetCharacter()->SetOccupantName("Friend");
    ASSERT_TRUE(crib->IsHotSeat());
    // Drops the messages from SetUp's game, so that the last one in the list belongs to the new
    // game.
    fake.messageBoxes.clear();
    crib->SetRestartWithoutAsking();
    crib->NewGame();
    ASSERT_TRUE(Until([&] { return PersonToDiscard(); }));
    ASSERT_FALSE(fake.messageBoxes.empty());
    std::string first = fake.messageBoxes.back();
    EXPECT_EQ(first.rfind("Select your two crib cards ", 0), 0u) << first;
    // Either person may be asked first, so the test follows the current seat instead of assuming
    // one.
    int seat = S().current;
    // Every card of the other hand shows its back meanwhile.
    for (int i = 0; i < S().seats[1 - seat].count; ++i)
        EXPECT_FALSE(Card(1 - seat, i)->IsFaceUp());
    RightClick(Card(seat, 0));
    RightClick(Card(seat, 1));
    crib->GetTray()->GetButton()->Click();
    // The prompt is the same state for both people; only the change of seat tells the second from
    // the first.
    ASSERT_TRUE(Until([&] { return PersonToDiscard() && S().current != seat; }));
    EXPECT_NE(fake.messageBoxes.back(), first);
    // Nobody speaks in a game of two people: the flow never waits on it.
    RightClick(Card(1 - seat, 0));
    RightClick(Card(1 - seat, 1));
    crib->GetTray()->GetButton()->Click();
    ASSERT_TRUE(Until([&] { return crib->ScriptState() == CS_PEG_TURN && crib->HumanMayAct(); }));
    EXPECT_EQ(fake.messageBoxes.back().rfind("It's ", 0), 0u) << fake.messageBoxes.back();
}

TEST_F(CribbageRoomTest, TheSeventhGamePointEndsTheMatch) {
    Block()[5] = 1;
    // The hand counts 29, as in the test of the large count, which gives 129 from 100; the score
    // stops at 121. Three game points on top of 5 would be 8, and the game peg stops at 7.
    CribState s = PeggingState({"5S", "5C", "5D", "JH"}, {"QC", "QD", "JC", "2C"}, "5H");
    s.options.sevenGameMatch = 1;
    s.seats[0].score = 100;
    s.seats[1].score = 55;
    s.seats[0].gameWins = 5;
    s.seats[0].pegHole[0] = 100;
    s.seats[0].frontPeg = 1;
    Restore(s);
    int matches = Stat(Block(), 20), matchWins = Stat(Block(), 24), doubles = Stat(Block(), 32);
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    crib->GoTo(CS_COUNT_HAND, 0);
    ASSERT_TRUE(Until([&] { return crib->GetCountDialog() != nullptr; }, 50));
    crib->GetCountDialog()->GetOk()->Click();
    // 29 takes the person past 121 with the opponent at 55: a double skunk,
    // three game points, the match (7) and its statistics.
    ASSERT_TRUE(Until([&] { return crib->GetStandings() != nullptr; }, 5000));
    EXPECT_EQ(S().seats[0].score, 121);
    // The peg still shows the finished match while the standings are open, although the wins
    // behind it are already back at 0.
    EXPECT_EQ(S().seats[0].pegHole[PEG_GAME], 7);
    // The seventh point ended the match: the counts start again.
    EXPECT_EQ(S().seats[0].gameWins, 0);
    EXPECT_EQ(Stat(Block(), 20), matches + 1);
    EXPECT_EQ(Stat(Block(), 24), matchWins + 1);
    EXPECT_EQ(Stat(Block(), 32), doubles + 1);
    EXPECT_STREQ(crib->GetStandings()->TitleText(), "Tester Wins");
    crib->GetStandings()->GetOk()->Click();
    // The next game begins the next match.
    ASSERT_TRUE(Until([&] { return S().handsDealt == 1 && S().seats[0].count > 0; }, 3000));
    EXPECT_EQ(S().seats[0].gameWins, 0);
    EXPECT_EQ(S().seats[1].gameWins, 0);
}

TEST_F(CribbageRoomTest, ReceivedMovesComeFromTheMachineOfTheirSeat) {
    CribbageTREL glue(nullptr);
    // The record is 68 bytes followed by the block of 144.
    EXPECT_EQ(glue.StateSize(), 212);
    uint8_t record[kRecordSize] = {};
    auto from = [&](int sender, const CribMove& move) {
        // Byte 4 of the record is the sender, which SenderMayMove weighs against the move written
        // after it.
        record[4] = static_cast<uint8_t>(sender);
        PutMove(move, record);
        return CribbageTREL::SenderMayMove(record);
    };
    // A lay-away comes from the seat's own machine.
    EXPECT_TRUE(from(0, CribMove::Discard(0, 4, 2)));
    EXPECT_TRUE(from(1, CribMove::Discard(1, 4, 2)));
    EXPECT_FALSE(from(1, CribMove::Discard(0, 4, 2)));
    // A play or Go from the current seat's.
    S().current = 0;
    EXPECT_TRUE(from(0, CribMove::Peg(1)));
    EXPECT_FALSE(from(1, CribMove::Peg(1)));
    EXPECT_FALSE(from(1, CribMove::Go()));
    // A deal from the acting machine (outside a network game, player 0).
    uint8_t codes[kDeckSize];
    BuiltDeck(codes);
    EXPECT_TRUE(from(0, CribMove::Deal(codes)));
    EXPECT_FALSE(from(3, CribMove::Deal(codes)));
    // A move the state refuses changes nothing: a lay-away at the person's
    // prompt with a repeated index.
    ASSERT_TRUE(PersonToDiscard());
    uint8_t before[kBlockSize], after[kBlockSize];
    WriteBlock(S(), before);
    PutMove(CribMove::Discard(0, 3, 3), record);
    // The last call of the helper left sender 3 in the record. With seat 0's own machine as
    // sender, the repeated index is what is wrong with the move.
    record[4] = 0;
    EXPECT_EQ(glue.ApplyMove(record), 0);
    WriteBlock(S(), after);
    EXPECT_EQ(0, std::memcmp(before, after, kBlockSize));
}

TEST_F(CribbageRoomTest, ARecordWithoutAMoveLeavesTheGameWaiting) {
    // A snapshot is not a move: applied as one it would leave the game
    // waiting for nothing.
    CribbageTREL glue(nullptr);
    ASSERT_TRUE(PersonToDiscard());
    uint8_t record[kRecordSize] = {};
    crib->WriteNetState(record);
    ASSERT_EQ(record[kRecordMove], MOVE_NONE);
    // Compared with the value after the refused move, so that a change in the readiness would
    // show, whichever value it has at the prompt.
    int ready = crib->IsReadyForMessages();
    EXPECT_EQ(glue.ApplyMove(record), 0);
    EXPECT_EQ(crib->IsReadyForMessages(), ready);
    EXPECT_TRUE(PersonToDiscard());
}

TEST_F(CribbageRoomTest, ARankOrderOutOfRangeSortsTheHandAscending) {
    // The rank orders run from 0 to 2, so 9 is none of them and 1, ascending, is taken instead.
    Block()[2] = 9;
    crib->SettingsChanged();
    EXPECT_EQ(crib->RankOrder(), 1);
}
