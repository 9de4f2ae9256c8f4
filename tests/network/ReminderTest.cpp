// Reminders and their answers: the move of the player to act counts
// whichever machine's reminder it answers, never a record another seat sends
// again; an asking machine gets at most one answer a second, holding only
// the records it asked for; answers are lost before moves in a full share of
// the receive queue.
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

class ReminderTest : public session_test::SessionFixture {
protected:
    // Players 0, 1 and 2 play; this machine is `me`.
    void Seat(int me) {
        service().present[2] = true;
        Connect(me);
    }
    std::vector<uint8_t> Reminder(int player, int state) {
        return Params("PLAYERNUM\x01" + std::to_string(player) + "\x01STATENUM\x01" + std::to_string(state));
    }
    int Sent(int type) const {
        int n = 0;
        for (int t : fake::TheService().SentTypes())
            n += t == type ? 1 : 0;
        return n;
    }
};

// The player to act sends its move only as the answer to another machine's
// reminder: this machine takes it, whether its own latest reminder named
// another player or it sent none.
TEST_F(ReminderTest, AMoveThatAnswersAnotherMachineIsTaken) {
    for (bool remindedAnother : {true, false}) {
        SCOPED_TRACE(remindedAnother ? "this machine's reminder named player 0" : "no reminder from this machine");
        Seat(2);
        if (remindedAnother) {
            game->acting = 0;
            for (int i = 0; i < 50; ++i)
                Pass(250);
            ASSERT_EQ(service().SentTypes()[0], net::SM_WAITINGFORYOURMOVE);
            DeliverState(0, 1, 0, 1);
            Pass(1100);
            ASSERT_EQ(session->StateNumber(), 1);
        }
        game->acting = 1;
        int32_t next = session->StateNumber() + 1;
        DeliverState(1, next, game->value, 1, net::SM_PREVSTATE);
        Pass(1100);
        Pass(1100);
        EXPECT_EQ(session->StateNumber(), next);
        EXPECT_EQ(game->value, next);
        EXPECT_FALSE(DebugSaid("not an answer to this machine"));
        EXPECT_TRUE(clock.boxes.empty());
        EndSession();
    }
}

// Player 0, whom this machine reminded last, sends the next state while
// player 1 is to act: a move of its own making, or a record naming player 1
// (the sender byte is not its own). Neither is taken; player 1's own move
// then is.
TEST_F(ReminderTest, ARecordAnotherSeatSendsIsNeverTheMove) {
    Seat(2);
    game->acting = 0;
    for (int i = 0; i < 50; ++i)
        Pass(250);
    ASSERT_EQ(service().SentTypes()[0], net::SM_WAITINGFORYOURMOVE);
    game->acting = 1;
    service().Deliver(0, net::SM_PREVSTATE, fake::Record(1, 0, 0, 1));
    service().Deliver(0, net::SM_PREVSTATE, fake::Record(1, 1, 0, 1));
    service().Deliver(0, net::SM_NEWSTATE, fake::Record(1, 1, 0, 1));
    for (int i = 0; i < 4; ++i)
        Pass(1100);
    EXPECT_EQ(session->StateNumber(), 0);
    EXPECT_EQ(game->applied, 0);
    EXPECT_TRUE(DebugSaid("state 1 from player 0, who is not to act, dropped"));
    EXPECT_EQ(fake::TestEnvironment::DebugCount("naming player 1 came from player 0"), 2);
    DeliverState(1, 1, 0, 1, net::SM_PREVSTATE);
    Pass(1100);
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(game->value, 1);
}

// The move of the player to act in an answer goes through the same checks
// as a new state: one that doesn't follow from this game, or the snapshot
// with no move, is dropped and counts as a disagreement.
TEST_F(ReminderTest, AnAnsweredMoveIsChecked) {
    Seat(2);
    game->acting = 1;
    game->value = 4;
    DeliverState(1, 1, 9, 1, net::SM_PREVSTATE);
    Pass(1100);
    DeliverState(1, 1, 4, 0, net::SM_PREVSTATE);
    Pass(1100);
    EXPECT_EQ(session->StateNumber(), 0);
    EXPECT_EQ(game->value, 4);
    EXPECT_EQ(game->setStates, 0);
    EXPECT_TRUE(DebugSaid("state 1 from player 1 does not follow from this game: dropped"));
    EXPECT_TRUE(DebugSaid("state 1 from player 1 carries no move: dropped"));
}

// 4,000 reminders in 20 seconds from player 2, at state 0, and one a second
// from player 0 at state 3: each asker gets one answer a second at most, the
// flood holding up neither; player 2's answer holds this machine's states 1
// and 2, the ones it waits for from this machine (state 3 is player 0's),
// never its later state 4, which answers player 0.
TEST_F(ReminderTest, EachAskerGetsOneAnswerASecondWithWhatItAskedFor) {
    Seat(1);
    for (int n : {1, 2, 4}) {
        if (n == 4) {
            game->acting = 0;
            DeliverState(0, 3, 2, 1);
            Pass(1100);
            ASSERT_EQ(session->StateNumber(), 3);
        }
        game->acting = 1;
        session->SendNewState(fake::Record(n, 1, n - 1, 1).data());
        game->value = n;
    }
    game->acting = 0;
    service().sent.clear();
    clock.Advance(1100);
    for (int second = 0; second < 20; ++second) {
        for (int i = 0; i < 200; ++i)
            service().Deliver(2, net::SM_WAITINGFORYOURMOVE, Reminder(1, 0));
        service().Deliver(0, net::SM_WAITINGFORYOURMOVE, Reminder(1, 3));
        for (int pass = 0; pass < 5; ++pass)
            Pass(200);
    }
    // Each answer to player 2 holds states 1 and 2, each one to player 0
    // state 4.
    std::vector<int> records(5, 0);
    for (const std::vector<uint8_t>& f : service().sent)
        if (f[4] == net::SM_PREVSTATE)
            ++records[f[5]];
    EXPECT_GE(records[1], 15);
    EXPECT_LE(records[1], 21);
    EXPECT_EQ(records[2], records[1]);
    EXPECT_EQ(records[3], 0);
    EXPECT_GE(records[4], 1);
    EXPECT_LE(records[4], 21);
    EXPECT_EQ(Sent(net::SM_PREVSTATE), records[1] + records[2] + records[4]);
    EXPECT_TRUE(DebugSaid("a reminder of player 2 within a second of the last answer: not answered"));
}

// The player to act makes its moves between floods of answers and chat lines
// from another seat and from itself: a full share of the receive queue loses
// the sender's chat lines first, then its answers, never a move.
TEST_F(ReminderTest, AFullShareLosesAnswersBeforeMoves) {
    Seat(1);
    game->acting = 0;
    for (int n = 1; n <= 3; ++n) {
        for (int i = 0; i < 300; ++i) {
            service().Deliver(0, net::SM_PREVSTATE, fake::Record(0, 0, 0, 1));
            service().Deliver(0, net::MSG_CHAT, Params("flood"));
            service().Deliver(2, net::SM_PREVSTATE, fake::Record(0, 2, 0, 1));
        }
        DeliverState(0, n, n - 1, 1);
    }
    for (int i = 0; i < 200; ++i)
        Pass(250);
    EXPECT_EQ(session->StateNumber(), 3);
    EXPECT_EQ(game->value, 3);
    EXPECT_TRUE(DebugSaid("receive queue full for player 0, message type 128 dropped"));
    EXPECT_TRUE(DebugSaid("receive queue full for player 0, message type 17 dropped"));
    EXPECT_TRUE(DebugSaid("receive queue full for player 2, message type 17 dropped"));
    EXPECT_FALSE(DebugSaid("message type 16 dropped"));
}

// The player to act fills its share of the receive queue with records that
// can't be the next state (passed ones, ones of the current number, far
// ones over 25 numbers, as new states or answers; at most four different
// ones of a number ahead), then makes its move, as a new state or only as an
// answer: the move is taken, the fillers are lost.
TEST_F(ReminderTest, AShareFullOfStatesNotNextKeepsTheMove) {
    struct Case {
        const char* what;
        int32_t number;
        int filler;
        int move;
        int numbers;
        int different;
    } cases[] = {
        {"passed states", 0, net::SM_NEWSTATE, net::SM_NEWSTATE, 1, 100},
        {"the current number", 1, net::SM_NEWSTATE, net::SM_NEWSTATE, 1, 4},
        {"far states", 50, net::SM_NEWSTATE, net::SM_NEWSTATE, 25, 100},
        {"far states, the move as an answer", 50, net::SM_NEWSTATE, net::SM_PREVSTATE, 25, 100},
        {"far answers, the move as an answer", 50, net::SM_PREVSTATE, net::SM_PREVSTATE, 25, 100},
        {"passed answers, the move as an answer", 0, net::SM_PREVSTATE, net::SM_PREVSTATE, 1, 100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Seat(1);
        game->acting = 0;
        DeliverState(0, 1, 0, 1);
        Pass(1100);
        ASSERT_EQ(session->StateNumber(), 1);
        for (int i = 0; i < 100; ++i)
            service().Deliver(0, k.filler, fake::Record(k.number + i % k.numbers, 0, i % k.different, 1));
        DeliverState(0, 2, 1, 1, k.move);
        for (int i = 0; i < 200; ++i)
            Pass(250);
        EXPECT_EQ(session->StateNumber(), 2);
        EXPECT_EQ(game->value, 2);
        EXPECT_TRUE(DebugSaid("receive queue full for player 0, message type " + std::to_string(k.filler) +
                              " dropped"));
        EndSession();
    }
}

// The player to act sends other records numbered as its move (each failing
// the checks), then the move, to a machine that handles each message as it
// comes and to one that handles them all at once: both decide alike. Some
// different ones, or any number of copies of one, leave the move taken;
// past 24 different ones its further records of that number are refused
// and the seat is given up after 30 seconds.
TEST_F(ReminderTest, OtherRecordsNumberedNextAreDecidedAlike) {
    struct Case {
        const char* what;
        int others;
        bool copies;
        bool taken;
    } cases[] = {
        {"three different records", 3, false, true},
        {"20 different records", 20, false, true},
        {"100 copies of one record", 100, true, true},
        {"100 different records", 100, false, false},
    };
    for (const Case& k : cases)
        for (bool slow : {false, true}) {
            SCOPED_TRACE(std::string(k.what) + (slow ? ", all handled at once" : ", each handled as it comes"));
            Seat(1);
            game->acting = 0;
            DeliverState(0, 1, 0, 1);
            Pass(1100);
            ASSERT_EQ(session->StateNumber(), 1);
            for (int i = 0; i < k.others; ++i) {
                service().Deliver(0, net::SM_NEWSTATE, fake::Record(2, 0, k.copies ? 9 : 9 + i, 1));
                if (!slow)
                    Pass(100);
            }
            DeliverState(0, 2, 1, 1);
            for (int i = 0; i < 200; ++i)
                Pass(250);
            EXPECT_EQ(session->StateNumber(), k.taken ? 2 : 1);
            EXPECT_EQ(game->value, k.taken ? 2 : 1);
            EXPECT_EQ(Boxes("The moves sent for Ann don't fit this game, so Ann can't go on in it."),
                      k.taken ? 0 : 1);
            EndSession();
        }
}

}  // namespace
