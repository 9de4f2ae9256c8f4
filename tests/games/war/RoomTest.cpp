// The War room on fake services: the space bar and the Play Card item take
// the person's card only while the person is to play, a game runs to its
// standings, the standings of a won and of a tied game, and a saved game
// opened through the room.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "MemorySave.h"
#include "TableFixture.h"
#include "games/war/WarGame.h"
#include "games/war/WarRoom.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "players/LoginDialog.h"
#include "players/PlayerSetup.h"
#include "scene/kelEvent.h"
#include "scene/kelPlane.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/UserRecord.h"
#include "table/BoardSave.h"
#include "table/Character.h"
#include "table/TableHooks.h"

using namespace war;

namespace {

// Runs the War room on fake services, with a seeded random source and a clock the tests move by
// hand. The fixture installs the room, seats a person in seat 0 and updates the game until the
// room waits for that person's card, so each test starts there. Tests then act through the space
// bar, the menu hook or the save record, and Until runs passes while the table plays out its
// steps. The table services, hooks and room registration outlive a single game, so TearDown resets
// them.
class SeededServices : public FakeServices {
public:
    Random random;
    int RandomBelow(int n) override { return static_cast<int>(random.Below(static_cast<uint32_t>(n))); }
};

class WarRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeding comes before the game exists, so each test sees the same deal and the same
        // draws.
        fake.random.Seed(5);
        AddTableCharacters(fake, 10000, 1, 42);
        for (int picture : {2288, 2386, 2387, 2388, 2389, 2390, 2395})
            fake.AddSprite(picture, {std::vector<FakeCel>(12, Cel(20, 20))});
        for (int tank : {2391, 2392, 2393, 2394, 2399, 2400, 2401, 2402})
            fake.AddSprite(tank, {std::vector<FakeCel>(21, Cel(72, 84))});
        fake.AddSprite(25009, {std::vector<FakeCel>(4, Cel(74, 24))});
        fake.AddSprite(25182, {{Cel(420, 180)}});
        // The cast gives the lambda the base pointer as its return type, not MemorySave's.
        TableServices().makeBoardSave = [] { return static_cast<BoardSave*>(new MemorySave); };
        // The stored saves are static and shared between tests, so one left by an earlier test has
        // to go before the room opens.
        MemorySave::Stored().clear();
        InstallWar();
        fake.ini["Room"] = kRoomWar;
        game = new Game;
        Game::InitUserRecord(&game->Record());
        game->Record().SetName("Tester");
        game->Record().SetI32(urec::kSpeed, 0);
        SeatRecord& s = game->Seat(0);
        s.kind = kSeatHuman;
        s.picture = 1;
        s.SetName("Tester");
        // The first update opens the room named in the ini. The person's name and seat are filled
        // in before it, and only after it is there a current War room to fetch.
        Pass();
        room = CurrentRoomWar();
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    }
    void TearDown() override {
        // The game goes first, while the fake services it runs on and the hooks are still in
        // place.
        delete game;
        RegisterGameRoom(kRoomWar, nullptr);
        Hooks().warPlayCard = nullptr;
        TableServices().makeBoardSave = nullptr;
    }
    void Pass() {
        ++fake.ticks;
        // A pass is one tick and 17 ms, about a sixtieth of a second.
        fake.ms += 17;
        game->Update();
    }
    template <class F>
    bool Until(F done, int limit = 20000) {
        // The condition is tested before each pass, so one that already holds costs no time. The
        // limit turns a game that hangs into a failed check.
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Pass();
        }
        return done();
    }
    WarGame* G() { return room->GetGame(); }
    const WarRules& R() { return G()->Rules(); }
    int State() { return room->GetScript() ? room->GetScript()->GetState() : -1; }
    // The script's state alone is not enough: the game itself must also accept a card from the
    // person.
    bool PersonToPlay() { return G() && State() == STATE_HUMAN && G()->CanHumanPlay(); }
    int Space() {
        kelEvent e;
        e.type = EVT_CHAR;
        e.key = ' ';
        // The result is 1 if the room took the key and 0 if it ignored it.
        return room->HandleEvent(&e);
    }

    SeededServices fake;
    Game* game = nullptr;
    RoomWar* room = nullptr;
};

TEST_F(WarRoomTest, TheSpaceBarPlaysThePersonsCardOnlyWhileThePersonIsToPlay) {
    // The upper seat played first; the person is below.
    EXPECT_EQ(R().Current(), LOWER);
    // Each seat was dealt 26 cards, and the upper one has laid its first.
    EXPECT_EQ(R().Seat(UPPER).pile.size(), 25u);
    EXPECT_TRUE(R().PreGame());
    EXPECT_EQ(Space(), 1);
    EXPECT_EQ(R().Seat(LOWER).pile.size(), 25u);
    EXPECT_FALSE(R().PreGame());
    // The card is on its way: neither the key nor the menu item plays again.
    EXPECT_EQ(Space(), 0);
    EXPECT_EQ(Hooks().warPlayCard(), 0);
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    EXPECT_EQ(Hooks().warPlayCard(), 1);
}

TEST_F(WarRoomTest, AGamePlayedToItsEndShowsTheStandingsAndCountsThePersonsGame) {
    G()->SetAutoplay(true);
    // A whole game needs far more passes than a single turn, hence the larger limit. The dialog
    // pointer stays null until the standings are made, so it is tested first.
    ASSERT_TRUE(Until([&] { return G()->GetStandings() && G()->GetStandings()->IsShown(); }, 400000));
    WarStandingsDialog* d = G()->GetStandings();
    BoardCharacter* victor = G()->Character(R().Victor());
    ASSERT_NE(victor, nullptr);
    if (R().Tied()) {
        EXPECT_STREQ(d->GetTitleText(), "Tied game!");
    } else {
        std::string title = d->GetTitleText();
        // Searching backwards from position 0 can match just at the start, so this asks whether
        // the title begins with the victor's name and a space.
        EXPECT_EQ(title.rfind(std::string(victor->GetName()) + " ", 0), 0u) << title;
        EXPECT_EQ(title.back(), '!');
        EXPECT_STREQ(d->Cell(0, 0), victor->GetName());
        EXPECT_TRUE(d->VictoryShown());
    }
    // Battles lost count the wars the seat did not take.
    const WarBattle& b = R().Battle();
    // Row 0 of the standings is the victor's, so its battles lost are the wars less those the
    // victor took: 5 wars with 3 taken would show 2.
    int firstWars = R().Victor() == UPPER ? b.upperWars : b.lowerWars;
    EXPECT_EQ(std::stoi(d->Cell(0, 2)), b.wars - firstWars);
    const uint8_t* block = game->Record().Block(kGame);
    // Offset 20 counts games played and offset 24 the person's wins. The person has the lower
    // seat, so a tie or an upper victory raises just the first.
    EXPECT_EQ(GetI32(block, 20), 1);
    EXPECT_EQ(GetI32(block, 24), !R().Tied() && R().Victor() == LOWER ? 1 : 0);
}

TEST_F(WarRoomTest, TheStandingsOfAWonAndOfATiedGame) {
    WarStandingsDialog d;
    d.SetPicture(WarStandingsDialog::kPicture);
    WarStandingsData won;
    std::strcpy(won.names[0], "Bart");
    std::strcpy(won.names[1], "Tester");
    won.tanks[0] = 2;
    won.battlesLost[0] = 1;
    won.battlesLost[1] = 3;
    d.Build(won);
    d.ShowDialog();
    EXPECT_STREQ(d.GetTitleText(), "Bart Wins!");
    EXPECT_TRUE(d.VictoryShown());
    EXPECT_STREQ(d.Cell(0, 1), "2");
    EXPECT_STREQ(d.Cell(1, 2), "3");
    WarStandingsData tied;
    tied.tied = true;
    // The same dialog is filled again, so the winner's title and the victory sign of the first
    // build must not survive into the tied one.
    d.Build(tied);
    d.ShowDialog();
    EXPECT_STREQ(d.GetTitleText(), "Tied game!");
    EXPECT_FALSE(d.VictoryShown());
    d.Close();
}

TEST_F(WarRoomTest, ASavedGameOpensWithThePersonToPlayAgain) {
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(Space(), 1);
        ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    }
    room->PackGameState();
    // This is a copy because the record belongs to the game and the test later writes the bytes
    // back into it.
    std::vector<uint8_t> saved(G()->SaveRecord(), G()->SaveRecord() + kSaveSize);
    EXPECT_EQ(saved[12], 0xFF);
    EXPECT_EQ(saved[13], 0xFF);
    ASSERT_TRUE(room->CheckSavedGame(saved.data(), kSaveSize));
    std::vector<uint8_t> piles[2] = {R().Seat(0).pile, R().Seat(1).pile};
    // One more turn changes the live piles, so that finding the old ones again proves they came
    // from the record.
    ASSERT_EQ(Space(), 1);
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    std::memcpy(G()->SaveRecord(), saved.data(), kSaveSize);
    room->UnpackGameState();
    EXPECT_EQ(R().Seat(0).pile, piles[0]);
    EXPECT_EQ(R().Seat(1).pile, piles[1]);
    // Ten passes are enough just if opening the record leads straight back to the person's turn.
    EXPECT_TRUE(Until([&] { return PersonToPlay(); }, 10));
    // A damaged record is refused before anything changes.
    saved[74] = saved[75];
    // Checking is separate from unpacking, so a refused record does not touch the running game.
    // Here one byte made equal to its neighbour is enough for a refusal.
    EXPECT_FALSE(room->CheckSavedGame(saved.data(), kSaveSize));
}

TEST_F(WarRoomTest, AWinningOutsideItsChoicesIsSavedAndOpenedAsNineWars) {
    ASSERT_TRUE(Until([&] { return PersonToPlay(); }));
    uint8_t* block = game->Record().Block(kGame);
    // Offset 16 of the block is the "Winning" option. The 7 is packed as 2, the nine-war choice,
    // and opening the record writes that 2 back into the block.
    PutI32(block, 16, 7);
    room->PackGameState();
    std::vector<uint8_t> saved(G()->SaveRecord(), G()->SaveRecord() + kSaveSize);
    EXPECT_EQ(saved[636], 2);
    ASSERT_TRUE(room->CheckSavedGame(saved.data(), kSaveSize));
    room->UnpackGameState();
    EXPECT_EQ(GetI32(block, 16), 2);
}

// A shown text of the page that reads exactly this.
bool ShowsText(kelPlane* page, const char* text) {
    kelList& features = page->Features();
    for (int i = 0; i < features.Count(); ++i) {
        // Features that are not text give null from the cast and are passed over. A hidden caption
        // does not count as shown either.
        auto* t = dynamic_cast<kelText*>(features.Get<kelFeature>(i));
        if (t && t->IsVisible() && std::strcmp(t->GetText(), text) == 0)
            return true;
    }
    return false;
}

// War's seats have no game options: neither the person's settings page nor
// a computer seat's shows the "Game Piece" caption, the person's page not
// its dividers either, and a computer seat's page no skill levels.
TEST_F(WarRoomTest, ThePlayerSettingsPagesHaveNoGamePieceArea) {
    TableServices().hideSeatOptions = HideCurrentSeatOptions;
    TableServices().hideGamePieceControls = HideCurrentGamePieceControls;
    MultiPlayerDialog* setup = OpenPlayerSetup();
    ASSERT_NE(setup, nullptr);
    // Row 0 opens the person's page and row 1 a computer seat's.
    for (int row : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        setup->SetSelectedRow(row);
        setup->SettingsClicked();
        LoginDialog* page = CurrentLoginDialog();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->IsHuman(), row == 0);
        EXPECT_FALSE(ShowsText(page, "Game Piece"));
        if (page->IsHuman()) {
            // A divider may be missing or merely hidden; both count as not shown.
            for (int i = 0; i < 2; ++i)
                EXPECT_FALSE(page->GetDivider(i) && page->GetDivider(i)->IsVisible()) << "divider " << i;
        } else {
            for (int level = 0; level < 3; ++level)
                EXPECT_FALSE(page->GetSkillButton(level)->IsVisible()) << level;
        }
        page->GetQuitButton()->Click();
        // The pass lets the click take effect before the next row opens its page.
        Pass();
    }
    setup->GetCancelButton()->Click();
    Pass();
    // TearDown does not reset these two hooks, so the test does it to keep them from later tests.
    TableServices().hideSeatOptions = nullptr;
    TableServices().hideGamePieceControls = nullptr;
}

}  // namespace
