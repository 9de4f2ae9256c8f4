// Bridge moves from other machines through the session and the bridge
// glue: forged and damaged records are dropped; a seating move that fits is
// applied; a move that can't be and a snapshot that disagrees are dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeService.h"
#include "games/bridge/BridgeGame.h"
#include "games/bridge/BridgeTREL.h"
#include "network/Frame.h"
#include "network/TREL.h"

namespace {

int DebugCount(const std::string& text) { return fake::TestEnvironment::DebugCount(text); }

// Player 1 of three people, the bridge game on its table.
class BridgeGlueTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallBridgeNetwork();
        fake::TheService().me = 1;
        fake::TheService().present[2] = true;
        session = new TREL("ZevraCard2", " -startNetGame");
        ASSERT_TRUE(session->IsConnected());
        session->SetGameTREL(new BridgeTREL(session));
        session->RefreshPlayers();
        clock.Advance(5000);
        session->ResetTimers();
        clock.Advance(2000);
        game = new BridgeGame(nullptr);
        game->SetNetSession(CurrentBridgeNetSession());
        game->Start();
    }
    void TearDown() override {
        delete game;
        delete session;
    }
    // The record the sender would send for the move: this game's snapshot
    // as the next state.
    std::vector<uint8_t> Record(int sender, const BridgeMove& move) {
        std::vector<uint8_t> r(kBridgeStateSize, 0);
        game->BuildStateWithMove(move, r.data());
        const uint32_t n = uint32_t(session->StateNumber()) + 1;
        for (int i = 0; i < 4; ++i)
            r[size_t(i)] = uint8_t(n >> (8 * i));
        r[4] = uint8_t(sender);
        return r;
    }
    // The record from player `from`, handled while the game waits for it.
    void Deliver(int from, const std::vector<uint8_t>& record) {
        fake::TheService().Deliver(from, net::SM_NEWSTATE, record);
        game->SetReadyForMessages(true);
        for (int i = 0; i < 3; ++i) {
            clock.Advance(1100);
            session->Update();
        }
    }
    static BridgeMove Seating(uint8_t c0, uint8_t c3, const uint8_t seats[4]) {
        const uint8_t characters[4] = {c0, 1, 2, c3};
        return BridgeMove::SeedAI(characters, seats, 0, 1);
    }

    fake::TestEnvironment environment;
    fake::Clock& clock = environment.clock;
    TREL* session = nullptr;
    BridgeGame* game = nullptr;
};

const uint8_t kSeats[4] = {0, 1, 2, 3};

TEST_F(BridgeGlueTest, ForgedAndDamagedRecordsAreDropped) {
    // Before the set-up player 0 acts: player 2 may not seat the table, nor
    // send in player 0's name; a record a byte short is no record.
    Deliver(2, Record(2, Seating(4, 5, kSeats)));
    Deliver(2, Record(0, Seating(4, 5, kSeats)));
    std::vector<uint8_t> shorter = Record(0, Seating(4, 5, kSeats));
    shorter.pop_back();
    Deliver(0, shorter);
    EXPECT_EQ(DebugCount("who is not to act, dropped"), 1);
    EXPECT_EQ(DebugCount("came from player 2"), 1);
    EXPECT_EQ(DebugCount("state message of 159 bytes from player 0 dropped"), 1);
    EXPECT_FALSE(game->Seated());
    EXPECT_EQ(session->StateNumber(), 0);
    EXPECT_TRUE(clock.boxes.empty());

    // The seating that fits: player 1 sits West at the bottom, the
    // replacement index is the fourth character.
    Deliver(0, Record(0, Seating(4, 5, kSeats)));
    EXPECT_TRUE(game->Seated());
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(session->GetReplacementIndex(), 5);
    EXPECT_EQ(game->Orientation(), 1);
    EXPECT_EQ(game->SeatAt(0), BridgeSeat::Seat1);
    EXPECT_TRUE(clock.boxes.empty());
}

int Ended(const std::vector<std::string>& boxes) {
    int n = 0;
    for (const std::string& b : boxes)
        n += b == "Unable to synchronize bridge games.  Your game will be terminated." ? 1 : 0;
    return n;
}

// From player 0 but a move that can't be: the one computer seat's character
// again as the replacement, a seat taken twice, a first dealer past West, a
// move of no known type; after the seating, a second seating and a call
// before any deal. The move is dropped and the game goes on: the player to
// act can't end the others' games.
class BridgeGlueBadMove : public BridgeGlueTest, public ::testing::WithParamInterface<int> {};

TEST_P(BridgeGlueBadMove, IsDropped) {
    const uint8_t twice[4] = {0, 0, 2, 3};
    BridgeMove farDealer = Seating(4, 5, kSeats);
    farDealer.bytes[20] = 4;
    BridgeMove unknown;
    unknown.bytes[0] = 0x5F;
    const BridgeMove moves[] = {Seating(4, 4, kSeats), Seating(4, 5, twice), farDealer,
                                unknown,               Seating(6, 7, kSeats), BridgeMove::Bid(7)};
    const bool seatFirst = GetParam() >= 4;
    if (seatFirst)
        Deliver(0, Record(0, Seating(4, 5, kSeats)));
    const int before = session->StateNumber();
    Deliver(0, Record(0, moves[GetParam()]));
    EXPECT_EQ(DebugCount("was refused"), 1);
    EXPECT_EQ(session->StateNumber(), before);
    EXPECT_EQ(Ended(clock.boxes), 0);
    EXPECT_FALSE(game->Abandoned());
    EXPECT_EQ(game->Seated(), seatFirst);
}

INSTANTIATE_TEST_SUITE_P(Moves, BridgeGlueBadMove, ::testing::Range(0, 6));

// A record whose snapshot disagrees with this game is dropped: the game
// goes on.
TEST_F(BridgeGlueTest, ASnapshotThatDisagreesIsDropped) {
    Deliver(0, Record(0, Seating(4, 5, kSeats)));
    ASSERT_TRUE(game->Seated());
    // The sender's game has a deal this one does not have.
    std::vector<uint8_t> other = Record(0, BridgeMove::Deal(99));
    other[kBridgeStateSnapshot] = 0;
    Deliver(0, other);
    EXPECT_EQ(DebugCount("does not follow from this game: dropped"), 1);
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(Ended(clock.boxes), 0);
    EXPECT_FALSE(game->Abandoned());
    EXPECT_TRUE(game->ReadyForMessages());
}

}  // namespace
