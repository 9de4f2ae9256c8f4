// The games' side of network play: the seating move the setup dialog makes,
// and how two machines' records of a four-seat game compare.
#include <gtest/gtest.h>

#include <cstring>

#include "FakeService.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsRecord.h"
#include "games/hearts/HeartsTREL.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesRecord.h"
#include "games/spades/SpadesTREL.h"
#include "network/Install.h"
#include "network/RoomTREL.h"
#include "network/TREL.h"
#include "table/NetworkSetup.h"

namespace {

// Draws from a list, as RandomBelow would.
class Draws : public fake::Clock {
public:
    int RandomBelow(int n) override {
        int v = draws.empty() ? 0 : draws.front();
        if (!draws.empty())
            draws.erase(draws.begin());
        return v % n;
    }
    std::vector<int> draws;
};

TEST(NetworkSetup, SeatingMoveOfTwoPeople) {
    Draws draws;
    scene::Services* previous = scene::InstallServices(&draws);
    draws.draws = {7, 7, 8, 3};   // drawn: 7, 8 (7 taken), 9 (8 taken), 3
    NetworkSetupChoices choices;
    choices.skill = 2;
    std::swap(choices.positions[0], choices.positions[2]);   // seat 0 dragged onto seat 2's place
    uint8_t data[52];
    NetworkSetupDialog::MakeSeeding(choices, 2, data);
    const uint8_t kExpected[13] = {100, 100, 7, 8, 0, 0, 2, 2, 2, 1, 0, 3, 9};
    EXPECT_EQ(std::memcmp(data, kExpected, 13), 0);
    for (int i = 13; i < 52; ++i)
        EXPECT_EQ(data[i], 0) << i;
    // Four people: no computer seat; the first drawn comes in for a leaver.
    draws.draws = {4, 4, 4, 4};
    NetworkSetupDialog::MakeSeeding(NetworkSetupChoices(), 4, data);
    const uint8_t kFour[13] = {100, 100, 100, 100, 0, 0, 0, 0, 0, 1, 2, 3, 4};
    EXPECT_EQ(std::memcmp(data, kFour, 13), 0);
    scene::InstallServices(previous);
}

TEST(NetworkSetup, CharactersAreDistinct) {
    Draws draws;
    scene::Services* previous = scene::InstallServices(&draws);
    for (int first = 0; first < 10; ++first) {
        draws.draws = {first, first, first, first};
        int out[4];
        NetworkSetupDialog::DrawCharacters(out);
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_NE(out[a], out[b]) << first;
        EXPECT_EQ(out[3], (first + 3) % 10);
    }
    scene::InstallServices(previous);
}

// The fields a departure changes (the next replacement, a seat's type or
// kind) are those two machines may see a moment apart: they don't count;
// every other compared field does.
template <class Game, class Glue>
void DepartureFieldsDontCount(int recordSize, int seats, int seatSize, int comparedOffset) {
    Game game(nullptr);
    Glue glue(nullptr);
    std::vector<uint8_t> a(static_cast<size_t>(recordSize), 0), b;
    game.WriteNetState(a.data());
    b = a;
    EXPECT_TRUE(glue.EqualStates(a.data(), b.data()));
    b[12] = 3;
    b[seats + seatSize * 2 + 1] = 3;
    EXPECT_TRUE(glue.EqualStates(a.data(), b.data()));
    b[seats + seatSize * 2 + comparedOffset] = 0x2E;
    EXPECT_FALSE(glue.EqualStates(a.data(), b.data()));
}

TEST(NetworkGlue, DepartureFieldsDontCount) {
    DepartureFieldsDontCount<HeartsGame, HeartsTREL>(hearts::kRecordSize, hearts::kRecordSeats, hearts::kSeatBlockSize,
                                                     6);
    DepartureFieldsDontCount<SpadesGame, SpadesTREL>(spades::kRecordSize, spades::kRecordSeats, spades::kSeatBlockSize,
                                                     6);
}

// A record that makes a computer of the seat this game holds a person in
// shows that player replaced; one in which the seat is a person does not.
template <class Game, class Glue, class SeatPerson>
void SeatReplacedInRecord(int recordSize, int seats, int seatSize, SeatPerson seatPerson) {
    Game game(nullptr);
    Glue glue(nullptr);
    seatPerson(game, 0);
    seatPerson(game, 1);
    std::vector<uint8_t> theirs(static_cast<size_t>(recordSize), 0);
    game.WriteNetState(theirs.data());
    EXPECT_FALSE(glue.ShowsSeatReplaced(theirs.data(), 0));
    theirs[seats + 1] = 3;
    EXPECT_TRUE(glue.ShowsSeatReplaced(theirs.data(), 0));
    EXPECT_FALSE(glue.ShowsSeatReplaced(theirs.data(), 1));
    theirs[seats + 2 * seatSize + 1] = 3;   // a seat that holds no person here
    EXPECT_FALSE(glue.ShowsSeatReplaced(theirs.data(), 2));
    EXPECT_FALSE(glue.ShowsSeatReplaced(theirs.data(), 4));
}

TEST(NetworkGlue, ARecordShowsThePlayersSeatReplaced) {
    SeatReplacedInRecord<HeartsGame, HeartsTREL>(hearts::kRecordSize, hearts::kRecordSeats, hearts::kSeatBlockSize,
                                                 [](HeartsGame& g, int s) { g.State().seats[s].type = 0; });
    SeatReplacedInRecord<SpadesGame, SpadesTREL>(spades::kRecordSize, spades::kRecordSeats, spades::kSeatBlockSize,
                                                 [](SpadesGame& g, int s) { g.State().seats[s].kind = 0; });
}

// A seating move received from the player to act may not make a computer
// of a seat whose player plays: that would put the player out of its game.
template <class Game, class Glue, class Move>
void SeatingKeepsThePlayers(uint8_t seatingType, int recordSize, int moveOffset) {
    fake::TestEnvironment environment;
    InstallNetwork();
    fake::TheService().me = 1;
    TREL* session = new TREL("ZevraCard2", " -startNetGame");
    ASSERT_TRUE(session->IsConnected());
    auto* glue = new Glue(session);
    session->SetGameTREL(glue);
    session->RefreshPlayers();
    {
        Game game(nullptr);
        game.State().handNumber = 1;
        game.State().trickNumber = 0;
        std::vector<uint8_t> record(static_cast<size_t>(recordSize), 0);
        game.WriteNetState(record.data());
        record[static_cast<size_t>(moveOffset)] = seatingType;
        uint8_t* data = record.data() + moveOffset + 1;
        const uint8_t kOut[13] = {100, 4, 5, 6, 0, 3, 3, 3, 0, 1, 2, 3, 7};   // player 1's seat a computer
        std::memcpy(data, kOut, 13);
        EXPECT_EQ(glue->ApplyMove(record.data()), 0);
        EXPECT_TRUE(fake::TestEnvironment::DebugCount("makes a computer of the seat of player 1") > 0);
        const uint8_t kKept[13] = {100, 100, 5, 6, 0, 0, 3, 3, 0, 1, 2, 3, 7};
        std::memcpy(data, kKept, 13);
        EXPECT_EQ(glue->ApplyMove(record.data()), 1);
    }
    delete session;
}

TEST(NetworkGlue, ASeatingMoveKeepsEveryPlayerInItsSeat) {
    SeatingKeepsThePlayers<HeartsGame, HeartsTREL, hearts::HeartsMove>(hearts::MOVE_SEEDAI, hearts::kRecordSize,
                                                                      hearts::kRecordMove);
    SeatingKeepsThePlayers<SpadesGame, SpadesTREL, spades::SpadesMove>(spades::MOVE_SEED, spades::kRecordSize,
                                                                      spades::kRecordMove);
}

TEST(NetworkGlue, TheWaitingRoomMakesTheGamesItKnows) {
    InstallHeartsNetwork();
    InstallSpadesNetwork();
    EXPECT_TRUE(AcceptNetworkGame("Gin Rummy"));
    EXPECT_FALSE(AcceptNetworkGame("gin rummy"));
    EXPECT_EQ(NetworkGameNumber("Spades"), 3);
    EXPECT_NE(FindNetworkGame("Hearts"), nullptr);
    EXPECT_NE(FindNetworkGame("Spades"), nullptr);
    EXPECT_EQ(FindNetworkGame("hearts"), nullptr);
}

}  // namespace
