// Claims that this machine's seat was given up: a move taken here that shows
// it played by a computer, or a give-up notice. A dropped record claims
// nothing; the machine leaves only when every other person says so and there
// are two of them at least; the only other person who says so loses its own
// seat to a computer player instead. This machine is player 1 (Ben).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeService.h"
#include "SessionFixture.h"
#include "network/Frame.h"
#include "network/TREL.h"

namespace {

using session_test::DebugSaid;
using session_test::Params;

const char kGone[] = "You are no longer in this network game: the other players have gone on without you.";
const char kAnnClaims[] = "Ann says you are no longer in this game, so Ann can't go on in it.";

class SeatClaimTest : public session_test::SessionFixture {
protected:
    // Players 0 to people - 1 play; this machine is player 1.
    void Seat(int people) {
        for (int p = 0; p < 8; ++p)
            service().present[p] = p < people;
        Connect(1);
    }
    // The player makes the next move, showing this machine's seat played by
    // a computer or not; taken here.
    void Move(int from, bool claims) {
        game->acting = from;
        std::vector<uint8_t> r = fake::Record(session->StateNumber() + 1, from, game->value, 1);
        r[fake::kReplaced] = claims ? 2 : 0;
        service().Deliver(from, net::SM_NEWSTATE, r);
        Pass(1100);
    }
    void Notice(int from, const std::string& parameters) {
        service().Deliver(from, net::MSG_SEAT_GIVEN_UP, Params(parameters));
        Pass(1100);
    }
    void NoticeOnMe(int from) { Notice(from, "PLAYERNUM\x01" "1"); }
    // The players named in the give-up notices this machine sent.
    std::vector<std::string> NoticesSent() const {
        std::vector<std::string> named;
        for (const auto& f : fake::TheService().sent)
            if (f.size() > 5 && f[4] == net::MSG_SEAT_GIVEN_UP)
                named.emplace_back(f.begin() + 5, f.end() - 1);
        return named;
    }
    bool Playing() const { return session->GetGameTREL() == game; }
};

// A record this machine drops shows nothing, whatever it says of this seat:
// between two, or of three once the third has gone, the machine plays on.
TEST_F(SeatClaimTest, ADroppedRecordClaimsNothing) {
    struct Case {
        const char* what;
        int number;   // past the current state
        int type;
        int acting;
        int value;    // the game's counter is 0
    };
    const Case cases[] = {
        {"a next state that does not follow", 1, net::SM_NEWSTATE, 0, 9},
        {"a previous state far ahead", 40, net::SM_PREVSTATE, 0, 0},
        {"a new state far ahead", 40, net::SM_NEWSTATE, 0, 0},
        {"a state at the current number", 0, net::SM_NEWSTATE, 0, 9},
        {"a next state while this machine is to act", 1, net::SM_NEWSTATE, 1, 0},
    };
    for (bool thirdLeft : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (thirdLeft ? ", of three once the third left" : ", between two"));
            Seat(thirdLeft ? 3 : 2);
            if (thirdLeft) {
                service().present[2] = false;
                Pass();
                ASSERT_EQ(game->removed, std::vector<int>{2});
            }
            game->acting = c.acting;
            std::vector<uint8_t> r = fake::Record(c.number, 0, c.value, 1);
            r[fake::kReplaced] = 2;
            for (int i = 0; i < 3; ++i) {
                service().Deliver(0, c.type, r);
                Pass(1100);
            }
            ASSERT_TRUE(Playing());
            EXPECT_TRUE(clock.boxes.empty());
            EXPECT_EQ(session->StateNumber(), 0);
            EXPECT_FALSE(session->HasLeft(0));
            Move(0, false);
            EXPECT_EQ(session->StateNumber(), 1);
            EndSession();
        }
    }
}

// The only other person says this machine's seat is a computer's, in a move
// taken here or in a notice: that person's seat goes to a computer player,
// with a box, that person is told, and this machine plays on.
TEST_F(SeatClaimTest, TheOnlyOtherPersonsClaimGivesUpItsOwnSeat) {
    for (bool byNotice : {false, true}) {
        for (bool thirdLeft : {false, true}) {
            SCOPED_TRACE(std::string(byNotice ? "a notice" : "a move") + (thirdLeft ? ", of three" : ", of two"));
            Seat(thirdLeft ? 3 : 2);
            if (thirdLeft) {
                service().present[2] = false;
                Pass();
            }
            if (byNotice)
                NoticeOnMe(0);
            else
                Move(0, true);
            Pass();
            ASSERT_TRUE(Playing());
            EXPECT_EQ(clock.boxes, std::vector<std::string>{kAnnClaims});
            EXPECT_EQ(game->removed, thirdLeft ? (std::vector<int>{2, 0}) : (std::vector<int>{0}));
            EXPECT_TRUE(session->HasLeft(0));
            EXPECT_EQ(NoticesSent(), std::vector<std::string>{"PLAYERNUM\x01" "0"});
            // What it sends now is not this game's.
            int applied = game->applied;
            Move(0, false);
            EXPECT_EQ(game->applied, applied);
            EXPECT_EQ(clock.boxes.size(), 1u);
            EndSession();
        }
    }
}

// Of three or four people, the machine leaves once every other person has
// said so, by notice or by a move taken here; a move that no longer shows it
// takes its player's word back, a notice stays.
TEST_F(SeatClaimTest, EveryOtherPersonMustSayItToMakeTheMachineLeave) {
    struct Claim {
        int from;
        bool notice;
        bool claims;
    };
    struct Case {
        const char* what;
        int people;
        std::vector<Claim> claims;
        bool leaves;
    };
    const Case cases[] = {
        {"three: one notice", 3, {{0, true, true}, {0, true, true}}, false},
        {"three: both notices", 3, {{0, true, true}, {2, true, true}}, true},
        {"three: a notice and a move", 3, {{2, false, true}, {0, true, true}}, true},
        {"three: a move taken back", 3, {{0, false, true}, {0, false, false}, {2, false, true}}, false},
        {"three: a notice stays", 3, {{0, true, true}, {0, false, false}, {2, false, true}}, true},
        {"four: two of three", 4, {{0, true, true}, {3, false, true}, {0, false, true}}, false},
        {"four: all three", 4, {{0, true, true}, {3, false, true}, {2, true, true}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seat(c.people);
        for (const Claim& claim : c.claims) {
            ASSERT_TRUE(Playing());
            if (claim.notice)
                NoticeOnMe(claim.from);
            else
                Move(claim.from, claim.claims);
        }
        Pass();
        EXPECT_EQ(!Playing(), c.leaves);
        EXPECT_EQ(clock.boxes, c.leaves ? std::vector<std::string>{kGone} : std::vector<std::string>{});
        EXPECT_TRUE(NoticesSent().empty());
        if (Playing()) {
            EXPECT_TRUE(game->removed.empty());
        }
        EndSession();
    }
}

// A notice counts only as its sender's word on this machine's own seat: one
// naming another seat, the sender's own, none or a seat past the players
// changes nothing here, and a watcher's counts for nothing.
TEST_F(SeatClaimTest, ANoticeIsOnlyItsSendersWordOnThisSeat) {
    Seat(3);
    Notice(0, "PLAYERNUM\x01" "2");
    Notice(2, "PLAYERNUM\x01" "2");
    Notice(0, "STATENUM\x01" "1");
    Notice(0, "PLAYERNUM\x01" "9");
    Notice(0, "PLAYERNUM\x01" "-1");
    EXPECT_TRUE(Playing());
    EXPECT_TRUE(game->removed.empty());
    EXPECT_TRUE(clock.boxes.empty());
    EXPECT_TRUE(DebugSaid("TREL: player 0 has given up the seat of player 2"));
    EXPECT_TRUE(DebugSaid("TREL: a give-up notice from player 0 names no player: ignored"));
    // A watcher: player 2's program comes back and watches.
    service().newPlayers.push_back(2);
    Pass();
    ASSERT_TRUE(session->IsPlayerJoining(2));
    NoticeOnMe(2);
    EXPECT_TRUE(DebugSaid("TREL: a give-up notice from player 2, who does not play, not counted"));
    NoticeOnMe(0);
    EXPECT_TRUE(Playing());
    // The only other person who plays is player 0: its word gives up its own seat.
    EXPECT_EQ(clock.boxes, std::vector<std::string>{kAnnClaims});
}

// A machine that gives up a player whose moves don't fit tells that
// player's machine.
TEST_F(SeatClaimTest, AGivenUpPlayerIsTold) {
    Seat(2);
    game->acting = 0;
    DeliverState(0, 1, 9, 1);
    for (int i = 0; i < 130; ++i)
        Pass(250);
    EXPECT_EQ(game->removed, std::vector<int>{0});
    EXPECT_EQ(NoticesSent(), std::vector<std::string>{"PLAYERNUM\x01" "0"});
}

}  // namespace
