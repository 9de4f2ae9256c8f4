// The network session against a fake game service: binding the libraries,
// the frames it sends, numbered states with the future queue and the
// resynchronisation, the players, and the refusals of hostile peers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeService.h"
#include "SessionFixture.h"
#include "network/Frame.h"
#include "network/Message.h"
#include "network/NetworkText.h"
#include "network/TREL.h"

namespace {

const char kResync[] =
    "Ben: Due to a network error, your game has gotten out of step with that of your opponent(s).  It will be "
    "updated now to resynchronize.";

using session_test::DebugSaid;
using session_test::Params;
using SessionTest = session_test::SessionFixture;

// ---- frames and parameters -----------------------------------------------------------

TEST_F(SessionTest, ReminderFrameBytes) {
    Connect(1);
    game->acting = 3;
    session->AdvanceStateNumber();
    for (int i = 0; i < 56; ++i)
        session->AdvanceStateNumber();
    session->SendWaitingForYourMove();
    ASSERT_EQ(service().sent.size(), 1u);
    const std::string payload = "PLAYERNUM\x01" "3\x01" "STATENUM\x01" "57";
    std::vector<uint8_t> expected = {24, 0, 0, 0, 0x12};
    expected.insert(expected.end(), payload.begin(), payload.end());
    expected.push_back(0);
    EXPECT_EQ(expected.size(), 29u);
    EXPECT_EQ(service().sent[0], expected);
}

TEST(Frame, LengthsAreChecked) {
    uint8_t out[net::kMaxFrame + 10];
    uint8_t payload[net::kMaxFrame] = {};
    EXPECT_EQ(net::BuildFrame(19, nullptr, 0, out, sizeof out), 5);
    EXPECT_EQ(net::BuildFrame(16, payload, 1019, out, sizeof out), 1024);
    EXPECT_EQ(net::BuildFrame(16, payload, 1020, out, sizeof out), -1);
    const uint8_t tooLong[4] = {0xFC, 0x03, 0, 0};   // 1020
    const uint8_t negative[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    const uint8_t longest[4] = {0xFB, 0x03, 0, 0};   // 1019
    EXPECT_EQ(net::FramePayloadLength(tooLong, 4), -1);
    EXPECT_EQ(net::FramePayloadLength(negative, 4), -1);
    EXPECT_EQ(net::FramePayloadLength(longest, 4), 1019);
    EXPECT_EQ(net::FramePayloadLength(longest, 3), -1);
}

TEST(Frame, ParametersMatchWholeNamesWithinThePayload) {
    std::string text = std::string("PLAYERNUMBER\x01") + "5\x01PLAYERNUM\x01-7\x01" + "STRING\x01" + std::string(300, 'x') +
                       "\x01SOUND\x01" "205";
    std::vector<uint8_t> p(text.begin(), text.end());   // no final zero: the payload's end ends it
    bool found = false;
    EXPECT_EQ(net::ParameterInt(p.data(), static_cast<int>(p.size()), "PLAYERNUM", &found), -7);
    EXPECT_TRUE(found);
    EXPECT_EQ(net::ParameterInt(p.data(), static_cast<int>(p.size()), "SOUND"), 205);
    char value[net::kFieldChars + 1];
    EXPECT_TRUE(net::FindParameter(p.data(), static_cast<int>(p.size()), "STRING", value));
    EXPECT_EQ(std::string(value), std::string(127, 'x'));
    EXPECT_FALSE(net::FindParameter(p.data(), static_cast<int>(p.size()), "PLAYER", value));
    EXPECT_EQ(net::ParameterInt(p.data(), static_cast<int>(p.size()), "COUNT", &found), 0);
    EXPECT_FALSE(found);
}

TEST(Frame, ParameterBufferGrowsAndKeepsOrder) {
    net::ParameterBuffer b;
    for (int i = 0; i < 120; ++i)
        ASSERT_TRUE(b.AddInt(("P" + std::to_string(i)).c_str(), i * 1000));
    EXPECT_GT(b.Length(), 1000);
    EXPECT_EQ(b.Capacity() % 1000, 0);
    EXPECT_EQ(b.Data()[b.Length() - 1], 0);
    EXPECT_EQ(net::ParameterInt(b.Data(), b.Length(), "P0"), 0);
    EXPECT_EQ(net::ParameterInt(b.Data(), b.Length(), "P119"), 119000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.Data()), 9), std::string("P0\x01" "0\x01P1\x01" "1"));
}

TEST(Frame, NumbersOutsideTheirRangeAreRefused) {
    std::vector<uint8_t> p = Params("SOUND\x01" "201\x01" "GENDER\x01" "15\x01" "COUNT\x01" "-1");
    Message m(0, net::MSG_SOUND, p.data(), static_cast<int>(p.size()));
    int v = -7;
    EXPECT_FALSE(ReadIntParameter(&m, "SOUND", 202, 211, &v));
    EXPECT_FALSE(ReadIntParameter(&m, "GENDER", 0, 14, &v));
    EXPECT_FALSE(ReadIntParameter(&m, "PLAYERNUM", 0, 8, &v));
    EXPECT_EQ(v, -7);
    EXPECT_TRUE(ReadIntParameter(&m, "COUNT", -1, 8, &v));
    EXPECT_EQ(v, -1);
    // The lenient reading: missing or out of range gives the lowest value.
    EXPECT_EQ(GetMessageIntParameter(&m, "PLAYERNUM", 0, 8), 0);
    EXPECT_EQ(GetMessageIntParameter(&m, "GENDER", 0, 14), 0);
    char remote[16];
    CleanRemoteText("Bob\x1b]0;x\x07\tEve", 64, remote, 8);
    EXPECT_STREQ(remote, "Bob]0;xE");
}

// Remote text keeps what the program's fonts draw: printable ASCII and the
// Latin-1 characters 0xA0 to 0xFF (in UTF-8, or as one byte each, as the
// program types them, but for 0xFE and 0xFF, which UTF-8 never has); C1
// controls, malformed UTF-8 and characters the fonts lack become "?".
TEST(Frame, RemoteTextLosesC1ControlsAndMalformedUtf8) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case kCases[] = {
        {"caf\xe9 \xbd", "caf\xe9 \xbd"},            // Latin-1, as typed here
        {"Jos\xc3\xa9", "Jos\xe9"},                  // UTF-8 of a Latin-1 letter
        {"a\x85z\x9b[2J", "a?z?[2J"},                // C1 bytes
        {"\xc2\x9b" "1m", "?1m"},                    // a C1 control in UTF-8
        {"\xe2\x82\xac" "5", "?5"},                // a character the fonts lack
        {"\xc0\xaf\xed\xa0\x80x", "??x"},             // overlong, surrogate
        {"\xf0\x9f\x82\xa1!", "?!"},                 // a four-byte character
        {"\xe9\xa9", "?"},                           // a sequence cut short
        {"\xfe" "a\xff" "b\xfe\xff", "?a?b??"},      // bytes UTF-8 never has
        {"\xc3\xbe\xc3\xbf\xfd", "\xfe\xff\xfd"},     // thorn and y diaeresis in UTF-8
    };
    for (const Case& c : kCases) {
        char out[32];
        CleanRemoteText(c.in, 64, out, 30);
        EXPECT_STREQ(out, c.out) << c.in;
    }
}

// ---- binding the libraries -----------------------------------------------------------

TEST_F(SessionTest, BindingFailures) {
    struct Case {
        const char* what;
        void (*prepare)();
        const char* box;
    };
    const Case kCases[] = {
        {"no validation library", [] { net::UnregisterLinkedLibrary("TNWValid.DLL"); },
         "Internet features can't be found.  Re-run Setup."},
        {"validation says no", [] { fake::TheService().validation = -1; }, nullptr},
        {"no client library", [] { net::UnregisterLinkedLibrary("TembraNW.DLL"); }, "TembraNW.DLL could not be found."},
        {"a required entry point missing", [] { fake::InstallWithout("WasGameRunning"); }, nullptr},
        {"InitializeDLL fails", [] { fake::TheService().initialize = 0; }, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        fake::Install();
        clock.boxes.clear();
        c.prepare();
        TREL* s = new TREL("ZevraCard2", " -startNetGame");
        EXPECT_FALSE(s->IsConnected());
        EXPECT_EQ(s->CheckConnection(), 0);
        if (c.box)
            EXPECT_EQ(clock.boxes, std::vector<std::string>{c.box});
        else
            EXPECT_TRUE(clock.boxes.empty());
        delete s;
    }
    fake::InstallWithout("GetGatheringPlaceHwnd");
    TREL* optional = new TREL("ZevraCard2", " -startNetGame");
    EXPECT_TRUE(optional->IsConnected());
    EXPECT_TRUE(fake::TheService().quitRefusedWhileValidating);
    EXPECT_FALSE(TRELValidating());
    delete optional;
    EXPECT_EQ(fake::TheService().closes, 1);
}

// ---- numbered states -----------------------------------------------------------------

TEST_F(SessionTest, NextTwoStatesComeOneSecondApart) {
    Connect(1);
    game->acting = 0;
    DeliverState(0, 1, 0, 1);
    DeliverState(0, 2, 1, 1);
    Pass();
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(game->value, 1);
    Pass(200);   // the second is taken from the queue of messages and waits
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(session->FutureStateCount(), 1);
    Pass(740);   // 940 ms after the first
    EXPECT_EQ(session->StateNumber(), 1);
    Pass(70);    // 1,010 ms after the first
    EXPECT_EQ(session->StateNumber(), 2);
    EXPECT_EQ(game->value, 2);
    EXPECT_EQ(session->FutureStateCount(), 0);
    EXPECT_TRUE(clock.boxes.empty());
}

// The player to act sends its move and then another state of the same
// number while the move still waits: the move is taken, the other passed,
// whether it comes as the next state or behind the move in the queue.
TEST_F(SessionTest, ASecondDifferentStateOfTheSameNumberIsDropped) {
    Connect(1);
    game->acting = 0;
    DeliverState(0, 1, 0, 1);
    DeliverState(0, 2, 1, 1);    // the move, waiting for its second
    DeliverState(0, 2, 40, 1);   // forged totals, same number
    Pass();   // one message a pass
    Pass(200);
    Pass(200);
    EXPECT_EQ(session->FutureStateCount(), 2);
    DeliverState(0, 3, 2, 1);
    DeliverState(0, 3, 40, 1);
    Pass(200);
    Pass(200);
    EXPECT_EQ(session->FutureStateCount(), 4);
    for (int i = 0; i < 12; ++i)
        Pass(200);
    EXPECT_EQ(session->StateNumber(), 3);
    EXPECT_EQ(game->value, 3);
    EXPECT_EQ(session->FutureStateCount(), 0);
    // Read once the sender's own waited long enough: it still goes behind
    // that one, and is passed there.
    DeliverState(0, 4, 3, 1);
    DeliverState(0, 5, 4, 1);
    Pass();
    Pass(200);
    EXPECT_EQ(session->StateNumber(), 4);
    DeliverState(0, 5, 40, 1);
    Pass(1100);
    Pass(200);
    EXPECT_EQ(session->StateNumber(), 5);
    EXPECT_EQ(game->value, 5);
    EXPECT_EQ(game->applied, 5);
    EXPECT_EQ(game->setStates, 0);
    EXPECT_TRUE(clock.boxes.empty());
}

// A watching machine takes the snapshot of the player to act.
TEST_F(SessionTest, StuckFutureStateResynchronisesAWatcherAfterTenSeconds) {
    service().wasRunning = 1;
    Connect(1);
    DeliverState(0, 3, 7, 1);   // 1 and 2 were lost
    Pass();
    EXPECT_EQ(session->FutureStateNumber(0), 3);
    for (int i = 0; i < 40; ++i)
        Pass(250);   // 10 s with the state at the head
    EXPECT_EQ(session->StateNumber(), 0);
    Pass(250);
    Pass(250);
    EXPECT_EQ(session->StateNumber(), 3);
    EXPECT_EQ(game->value, 8);   // the snapshot, then its move
    EXPECT_EQ(Boxes(kResync), 1);
}

TEST_F(SessionTest, AHigherWatcherGivesWayAtTheSameNumber) {
    for (int me : {1, 0}) {
        SCOPED_TRACE(me);
        service().wasRunning = 1;
        Connect(me);
        int other = 1 - me;
        session->AdvanceStateNumber();
        game->value = 4;
        DeliverState(other, 1, 9, 0);
        Pass();
        EXPECT_EQ(game->value, me == 1 ? 9 : 4);
        EXPECT_EQ(Boxes(kResync), me == 1 ? 1 : 0);
        delete session;
        session = nullptr;
        fake::Install();
        clock.boxes.clear();
    }
}

TEST_F(SessionTest, JoiningMachineSendsNoStates) {
    service().wasRunning = 1;
    Connect(1);
    ASSERT_TRUE(session->IsJoining());
    auto record = fake::Record(1, 1, 0, 1);
    session->SendNewState(record.data());
    session->SendPrevState(record.data());
    session->SendWaitingForYourMove();
    // A reminder that names this machine is not answered either.
    service().Deliver(0, net::SM_WAITINGFORYOURMOVE, Params("PLAYERNUM\x01" "1\x01" "STATENUM\x01" "0"));
    for (int i = 0; i < 60; ++i)
        Pass(250);
    for (int t : service().SentTypes())
        EXPECT_TRUE(t != net::SM_NEWSTATE && t != net::SM_PREVSTATE && t != net::SM_WAITINGFORYOURMOVE) << t;
    EXPECT_EQ(session->StateNumber(), 0);
}

TEST_F(SessionTest, ReminderAndItsAnswer) {
    Connect(1);
    game->acting = 0;
    for (int i = 0; i < 50; ++i)
        Pass(250);
    std::vector<int> types = service().SentTypes();
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types[0], net::SM_WAITINGFORYOURMOVE);
    // The reminded player answers with its move.
    DeliverState(0, 1, 0, 1, net::SM_PREVSTATE);
    Pass();
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(game->value, 1);
    // This machine makes a move; reminded of the state before it, it sends
    // that move again.
    game->acting = 1;
    session->SendNewState(fake::Record(2, 1, 1, 1).data());
    game->value = 2;
    service().sent.clear();
    game->acting = 0;
    clock.Advance(1100);
    service().Deliver(0, net::SM_WAITINGFORYOURMOVE, Params("PLAYERNUM\x01" "1\x01" "STATENUM\x01" "1"));
    Pass();
    ASSERT_EQ(service().SentTypes(), std::vector<int>{net::SM_PREVSTATE});
    EXPECT_EQ(service().sent[0][5 + fake::kValue], 1);
    EXPECT_EQ(service().sent[0][5 + fake::kMove], 1);
}

// ---- a state is taken only as a move of this machine's own game ----------------------

// The player to act sends the next state with a snapshot this game is not
// in (forged totals), or this game's snapshot with no move: both are
// dropped, never taken as the game; its move itself is taken.
TEST_F(SessionTest, ANextStateThatDoesNotFollowFromThisGameIsDropped) {
    Connect(1);
    game->acting = 0;
    game->value = 4;
    DeliverState(0, 1, 9, 1);
    Pass();
    DeliverState(0, 1, 4, 0);
    Pass(1100);
    EXPECT_EQ(session->StateNumber(), 0);
    EXPECT_EQ(game->value, 4);
    EXPECT_EQ(game->setStates, 0);
    EXPECT_TRUE(clock.boxes.empty());
    EXPECT_TRUE(DebugSaid("state 1 from player 0 does not follow from this game: dropped"));
    EXPECT_TRUE(DebugSaid("state 1 from player 0 carries no move: dropped"));
    DeliverState(0, 1, 4, 1);
    Pass(1100);
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(game->value, 5);
}

// A state at this machine's own number that differs from its game is
// dropped, whichever player sends it.
TEST_F(SessionTest, AStateAtTheCurrentNumberThatDiffersIsDropped) {
    for (int me : {1, 0}) {
        SCOPED_TRACE(me);
        Connect(me);
        int other = 1 - me;
        game->acting = other;
        session->AdvanceStateNumber();
        game->value = 4;
        DeliverState(other, 1, 9, 0);
        Pass();
        DeliverState(other, 1, 9, 1);
        Pass(1100);
        EXPECT_EQ(game->value, 4);
        EXPECT_EQ(game->setStates, 0);
        EXPECT_TRUE(clock.boxes.empty());
        delete session;
        session = nullptr;
        fake::Install();
    }
}

// The player to act sends a state five ahead: the machine never jumps to
// it; with the queue stuck it reminds the player to act, and once the
// states in between come the queued one follows them as its move.
TEST_F(SessionTest, AStateFarAheadIsNeverJumpedTo) {
    Connect(1);
    game->acting = 0;
    DeliverState(0, 5, 4, 1);
    for (int i = 0; i < 100; ++i)
        Pass(250);
    EXPECT_EQ(session->StateNumber(), 0);
    EXPECT_EQ(game->value, 0);
    EXPECT_EQ(game->setStates, 0);
    EXPECT_TRUE(clock.boxes.empty());
    int reminders = 0;
    for (int t : service().SentTypes())
        reminders += t == net::SM_WAITINGFORYOURMOVE ? 1 : 0;
    EXPECT_GE(reminders, 2);
    for (int n = 1; n <= 4; ++n)
        DeliverState(0, n, n - 1, 1);
    for (int i = 0; i < 30; ++i)
        Pass(250);
    EXPECT_EQ(session->StateNumber(), 5);
    EXPECT_EQ(game->value, 5);
    EXPECT_EQ(game->setStates, 0);
}

// A forged state of the next number comes before the real one, from the
// player to act: it does not hold the real one up.
TEST_F(SessionTest, AForgedEarlyStateDoesNotBlockTheRealOne) {
    Connect(1);
    game->acting = 0;
    DeliverState(0, 1, 0, 1);
    DeliverState(0, 2, 40, 1);
    DeliverState(0, 2, 1, 1);
    DeliverState(0, 3, 2, 1);
    for (int i = 0; i < 16; ++i)
        Pass(250);
    EXPECT_EQ(session->StateNumber(), 3);
    EXPECT_EQ(game->value, 3);
    EXPECT_EQ(game->setStates, 0);
    EXPECT_TRUE(clock.boxes.empty());
}

// The machine reminds the player to act, who answers with its three moves
// since: all three are taken, in order.
TEST_F(SessionTest, AnAnswerOfSeveralStatesIsTakenInOrder) {
    Connect(1);
    game->acting = 0;
    for (int i = 0; i < 50; ++i)
        Pass(250);
    ASSERT_FALSE(service().SentTypes().empty());
    ASSERT_EQ(service().SentTypes()[0], net::SM_WAITINGFORYOURMOVE);
    for (int n = 1; n <= 3; ++n)
        DeliverState(0, n, n - 1, 1, net::SM_PREVSTATE);
    for (int i = 0; i < 16; ++i)
        Pass(250);
    EXPECT_EQ(session->StateNumber(), 3);
    EXPECT_EQ(game->value, 3);
    EXPECT_EQ(game->applied, 3);
    EXPECT_EQ(game->setStates, 0);
    EXPECT_TRUE(clock.boxes.empty());
}

// An answer that crosses the state it answers with: the record that made
// this machine's state, once more, is no other state.
TEST_F(SessionTest, TheRecordOfTheCurrentStateAgainIsIgnored) {
    Connect(1);
    game->acting = 0;
    for (int i = 0; i < 50; ++i)
        Pass(250);
    DeliverState(0, 1, 0, 1);
    Pass();
    ASSERT_EQ(session->StateNumber(), 1);
    DeliverState(0, 1, 0, 1, net::SM_PREVSTATE);
    Pass(1100);
    EXPECT_EQ(game->value, 1);
    EXPECT_FALSE(DebugSaid("NOT EQUAL"));
}

// Reminded at state 1, this machine sends again the states it made after
// it, in order, as they were sent.
TEST_F(SessionTest, AReminderIsAnsweredWithTheOwnStatesSince) {
    Connect(1);
    game->acting = 1;
    std::vector<std::vector<uint8_t>> own;
    for (int n = 1; n <= 3; ++n) {
        own.push_back(fake::Record(n, 1, n - 1, 1));
        session->SendNewState(own.back().data());
    }
    game->acting = 0;
    service().sent.clear();
    clock.Advance(1100);
    service().Deliver(0, net::SM_WAITINGFORYOURMOVE, Params("PLAYERNUM\x01" "1\x01" "STATENUM\x01" "1"));
    Pass();
    ASSERT_EQ(service().SentTypes(), (std::vector<int>{net::SM_PREVSTATE, net::SM_PREVSTATE}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(std::vector<uint8_t>(service().sent[i].begin() + 5, service().sent[i].end()), own[i + 1]);
}

// A reminder shows that another machine is ahead: this machine reminds
// the player to act at once instead of ignoring it.
TEST_F(SessionTest, AMachineBehindAPeerRemindsAtOnce) {
    Connect(1);
    game->acting = 0;
    service().Deliver(0, net::SM_WAITINGFORYOURMOVE, Params("PLAYERNUM\x01" "1\x01" "STATENUM\x01" "4"));
    Pass();
    Pass(1100);
    ASSERT_EQ(service().SentTypes(), std::vector<int>{net::SM_WAITINGFORYOURMOVE});
    const std::vector<uint8_t>& f = service().sent[0];
    EXPECT_EQ(net::ParameterInt(f.data() + 5, static_cast<int>(f.size()) - 5, "PLAYERNUM"), 0);
    EXPECT_EQ(net::ParameterInt(f.data() + 5, static_cast<int>(f.size()) - 5, "STATENUM"), 0);
}

// ---- hostile peers -------------------------------------------------------------------

TEST_F(SessionTest, StatesThatAreRefused) {
    Connect(1);
    game->acting = 0;
    // Wrong size, a sender byte that is not the sender, a player who is not
    // to act, a move the game refuses, and a previous state nobody asked for
    // from a player who is not to act.
    std::vector<uint8_t> shorter = fake::Record(1, 0, 0, 1);
    shorter.pop_back();
    service().Deliver(0, net::SM_NEWSTATE, shorter);
    service().Deliver(0, net::SM_NEWSTATE, fake::Record(1, 3, 0, 1));
    service().present[2] = true;
    session->RefreshPlayers();
    DeliverState(2, 1, 0, 1);
    DeliverState(0, 1, 0, 7);
    DeliverState(2, 1, 9, 0, net::SM_PREVSTATE);
    for (int i = 0; i < 8; ++i)
        Pass(1100);
    EXPECT_EQ(session->StateNumber(), 0);
    EXPECT_EQ(game->value, 0);
    EXPECT_EQ(game->applied, 0);
    EXPECT_TRUE(clock.boxes.empty());
    EXPECT_TRUE(DebugSaid("state message of 19 bytes from player 0 dropped"));
    EXPECT_TRUE(DebugSaid("naming player 3 came from player 0"));
    EXPECT_TRUE(DebugSaid("from player 2, who is not to act, dropped"));
    EXPECT_TRUE(DebugSaid("the move of state 1 was refused"));
    EXPECT_TRUE(DebugSaid("not an answer to this machine"));
}

// A peer that is not to act sends states of its own making: at this
// machine's number, far ahead, and as the answer to a reminder this machine
// has moved past. None replaces the game; nor does a state of the player to
// act that is not a move of this game.
TEST_F(SessionTest, OnlyThePlayerToActIsAdoptedInEveryBranch) {
    service().present[2] = true;
    Connect(2);
    game->acting = 0;
    session->AdvanceStateNumber();
    game->value = 4;
    DeliverState(1, 1, 9, 0);   // this machine's number, from a lower player
    Pass();
    EXPECT_EQ(game->value, 4);
    EXPECT_TRUE(DebugSaid("state 1 from player 1, who is not to act, not adopted"));
    DeliverState(1, 1, 9, 0, net::SM_PREVSTATE);
    Pass();
    EXPECT_EQ(game->value, 4);
    DeliverState(1, 7, 20, 1);   // far ahead
    for (int i = 0; i < 48; ++i)
        Pass(250);
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(game->value, 4);
    EXPECT_EQ(session->FutureStateCount(), 0);
    EXPECT_TRUE(DebugSaid("1 future states from players who are not to act dropped"));
    EXPECT_EQ(game->setStates, 0);
    EXPECT_TRUE(clock.boxes.empty());
    // Nor when that peer's turn has come meanwhile.
    DeliverState(1, 9, 20, 1);
    Pass();
    game->acting = 1;
    for (int i = 0; i < 48; ++i)
        Pass(250);
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(game->value, 4);
    EXPECT_EQ(session->FutureStateCount(), 0);
    game->acting = 0;
    // Behind a queued state of the other peer, the acting player's far
    // snapshot is not jumped to either, nor its snapshot at this number.
    DeliverState(1, 4, 30, 0);
    DeliverState(0, 6, 40, 0);
    for (int i = 0; i < 48; ++i)
        Pass(250);
    DeliverState(0, 1, 41, 0);
    Pass();
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(game->value, 4);
    EXPECT_EQ(game->setStates, 0);
    EXPECT_TRUE(clock.boxes.empty());
}

TEST_F(SessionTest, AnAnswerToAnOldReminderIsDropped) {
    service().present[2] = true;
    Connect(2);
    game->acting = 0;
    for (int i = 0; i < 50; ++i)
        Pass(250);
    ASSERT_EQ(service().SentTypes()[0], net::SM_WAITINGFORYOURMOVE);
    game->acting = 1;
    DeliverState(1, 1, 0, 1);
    Pass();
    ASSERT_EQ(session->StateNumber(), 1);
    ASSERT_EQ(game->value, 1);
    // Player 0 was reminded of state 0; this machine has moved on since.
    game->acting = 3;
    DeliverState(0, 1, 7, 0, net::SM_PREVSTATE);
    DeliverState(0, 2, 7, 0, net::SM_PREVSTATE);
    for (int i = 0; i < 8; ++i)
        Pass(1100);
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(game->value, 1);
    EXPECT_TRUE(clock.boxes.empty());
}

TEST_F(SessionTest, ResynchronisationRefusesBadSnapshotsAndLimitsItsBox) {
    service().wasRunning = 1;
    Connect(1);
    game->acting = 0;
    DeliverState(0, 1, 0xFF, 0);   // the game's checks refuse the snapshot
    Pass();
    EXPECT_EQ(session->StateNumber(), 0);
    EXPECT_EQ(game->setStates, 0);
    Pass(1100);
    DeliverState(0, 1, 3, 0);
    Pass();
    DeliverState(0, 2, 6, 0);
    Pass(1100);
    EXPECT_EQ(session->StateNumber(), 2);
    EXPECT_EQ(game->setStates, 2);
    EXPECT_EQ(Boxes(kResync), 1);   // twice within ten seconds, one box
    clock.Advance(10000);
    DeliverState(0, 3, 9, 0);
    Pass();
    EXPECT_EQ(Boxes(kResync), 2);
}

TEST_F(SessionTest, FramesOfTheWrongSizeShowOneBox) {
    Connect(1);
    std::vector<uint8_t> lying = {50, 0, 0, 0, 128, 'h', 'i', 0};   // says 50, holds 3
    std::vector<uint8_t> tooLong(8, 0xFF);
    for (int i = 0; i < 3; ++i) {
        service().DeliverRaw(0, lying);
        service().DeliverRaw(0, tooLong);
    }
    Pass();
    EXPECT_EQ(Boxes("Incorrect size of incoming message."), 1);
    EXPECT_EQ(session->ReceivedCount(), 6);
}

TEST_F(SessionTest, NumbersOutOfRange) {
    Connect(1);
    // A reminder naming player 99 counts as naming player 0, who is here:
    // this machine stays silent.
    service().Deliver(0, net::SM_WAITINGFORYOURMOVE, Params("PLAYERNUM\x01" "99\x01" "STATENUM\x01" "0"));
    Pass();
    EXPECT_TRUE(service().sent.empty());
    EXPECT_TRUE(DebugSaid("parameter: PLAYERNUM, got illegal value: 99"));
    // Once player 0 is gone every machine answers (with the states it made).
    service().present[0] = false;
    service().present[2] = true;
    session->RefreshPlayers();
    game->acting = 1;
    session->SendNewState(fake::Record(1, 1, 0, 1).data());
    game->acting = 2;
    clock.Advance(1100);
    service().Deliver(2, net::SM_WAITINGFORYOURMOVE, Params("PLAYERNUM\x01" "0\x01" "STATENUM\x01" "0"));
    Pass();
    EXPECT_EQ(service().SentTypes(), (std::vector<int>{net::SM_NEWSTATE, net::SM_PREVSTATE}));
}

TEST_F(SessionTest, EjectionCountsOnlyFromTheCreator) {
    Connect(1);
    service().present[2] = true;
    session->RefreshPlayers();
    service().Deliver(2, net::MSG_EJECT, Params("PLAYERNUM\x01" "1\x01" "COUNT\x01" "1"));
    Pass();
    EXPECT_EQ(session->GetGameTREL(), game);
    EXPECT_TRUE(clock.boxes.empty());
    service().Deliver(0, net::MSG_EJECT, Params("PLAYERNUM\x01" "1\x01" "COUNT\x01" "1"));
    Pass();
    EXPECT_EQ(session->GetGameTREL(), nullptr);
    EXPECT_EQ(clock.boxes, std::vector<std::string>{"You have been removed from the game by Ann."});
}

TEST_F(SessionTest, EjectingAsksAndNamesTheSlot) {
    Connect(0);
    service().me = 0;
    session->EjectPlayer("Ann");   // oneself: nothing
    session->EjectPlayer("Nobody");
    EXPECT_TRUE(clock.boxes.empty());
    session->EjectPlayer("Ben");
    ASSERT_EQ(clock.boxes, std::vector<std::string>{"Are you sure you want to force Ben to be ejected from the game?"});
    ASSERT_EQ(service().sent.size(), 1u);
    std::vector<uint8_t>& f = service().sent[0];
    EXPECT_EQ(f[4], net::MSG_EJECT);
    EXPECT_EQ(net::ParameterInt(f.data() + 5, static_cast<int>(f.size()) - 5, "PLAYERNUM"), 1);
    EXPECT_EQ(net::ParameterInt(f.data() + 5, static_cast<int>(f.size()) - 5, "COUNT"), 0);
}

// A version nobody asked for is shown once per player, naming the player
// as the program does elsewhere (counting from 1).
TEST_F(SessionTest, AVersionIsShownOncePerPlayer) {
    service().present[2] = true;
    Connect(1);
    for (int i = 0; i < 3; ++i) {
        service().Deliver(0, net::MSG_VERSION, Params("VERSION\x01" "9.9"));
        service().Deliver(2, net::MSG_VERSION, Params("VERSION\x01" "1.0\x85"));
    }
    for (int i = 0; i < 8; ++i)
        Pass();
    EXPECT_EQ(fake::TestEnvironment::DebugCount("Player 1 has version: 9.9"), 1);
    EXPECT_EQ(fake::TestEnvironment::DebugCount("Player 3 has version: 1.0?"), 1);
    EXPECT_EQ(fake::TestEnvironment::DebugCount("has version:"), 2);
}

TEST_F(SessionTest, RemoteLogOnlyWhenAllowed) {
    Connect(1);
    service().Deliver(0, net::MSG_LOG_REQUEST, Params("PLAYERNUM\x01" "1"));
    Pass();
    EXPECT_EQ(session->RemoteLogTarget(), -1);
    clock.ini["AllowRemoteLog"] = 1;
    service().Deliver(0, net::MSG_LOG_REQUEST, Params("PLAYERNUM\x01" "1"));
    Pass();
    EXPECT_EQ(session->RemoteLogTarget(), 0);
    service().sent.clear();
    session->Log("TREL: hello\n");
    ASSERT_EQ(service().SentTypes(), std::vector<int>{net::MSG_LOG_LINE});
}

TEST_F(SessionTest, FloodsAreBounded) {
    Connect(1);
    for (int i = 0; i < 2000; ++i)
        service().Deliver(0, net::MSG_PING_ANSWER, {0});
    game->ready = 0;
    for (int i = 0; i < 20; ++i)
        Pass();
    EXPECT_TRUE(DebugSaid("receive queue full"));
    // Each sender has its share of the future states; a full share keeps
    // the sender's nearest states, and the others' shares stay free.
    for (int i = 0; i < 400; ++i)
        session->AddFutureState(fake::Record(100 + i, 0, 0, 1).data(), net::SM_NEWSTATE);
    EXPECT_EQ(session->FutureStateCount(), TREL::kFutureStatesPerSender);
    EXPECT_TRUE(DebugSaid("future-state queue full"));
    session->AddFutureState(fake::Record(5, 0, 0, 1).data(), net::SM_NEWSTATE);
    EXPECT_EQ(session->FutureStateCount(), TREL::kFutureStatesPerSender);
    EXPECT_EQ(session->FutureStateNumber(0), 5);
    EXPECT_EQ(session->FutureStateNumber(TREL::kFutureStatesPerSender - 1), 100 + TREL::kFutureStatesPerSender - 2);
    session->AddFutureState(fake::Record(600, 1, 0, 1).data(), net::SM_NEWSTATE);
    EXPECT_EQ(session->FutureStateCount(), TREL::kFutureStatesPerSender + 1);
}

// Two players flood the chat while the one to act makes its moves between
// the lines: each sender has its own share of the receive queue, a full
// share loses its oldest chat lines first, and no move is lost.
TEST_F(SessionTest, AChatFloodLosesOnlyChatLines) {
    service().present[2] = true;
    Connect(1);
    game->acting = 0;
    for (int n = 1; n <= 3; ++n) {
        for (int i = 0; i < 1000; ++i) {
            service().Deliver(0, net::MSG_CHAT, Params("flood"));
            service().Deliver(2, net::MSG_CHAT, Params("flood"));
        }
        DeliverState(0, n, n - 1, 1);
    }
    for (int i = 0; i < 200; ++i)
        Pass(250);
    EXPECT_EQ(session->StateNumber(), 3);
    EXPECT_EQ(game->value, 3);
    EXPECT_TRUE(DebugSaid("receive queue full for player 2, message type 128 dropped"));
    EXPECT_FALSE(DebugSaid("message type 16 dropped"));
}

// ---- players -------------------------------------------------------------------------

// The others play this machine's seat: found in the moves of both other
// players, or in the service's word on the own seat; the machine leaves the
// game once, with a box, instead of resynchronising again and again.
TEST_F(SessionTest, AMachineWhoseSeatIsReplacedLeavesOnce) {
    const std::string kGone = "You are no longer in this network game: the other players have gone on without you.";
    for (bool byState : {true, false}) {
        SCOPED_TRACE(byState ? "the others' moves show it" : "the service says it");
        service().present[2] = byState;
        Connect(1);
        game->acting = 0;
        if (byState) {
            for (int from : {0, 2}) {
                game->acting = from;
                std::vector<uint8_t> r = fake::Record(session->StateNumber() + 1, from, game->value, 1);
                r[fake::kReplaced] = 2;
                for (int i = 0; i < 3 && session->GetGameTREL(); ++i) {
                    service().Deliver(from, net::SM_NEWSTATE, r);
                    Pass(1100);
                }
            }
        } else {
            service().present[1] = false;
            for (int i = 0; i < 3; ++i)
                Pass(1100);
        }
        EXPECT_EQ(session->GetGameTREL(), nullptr);   // closed: no resynchronisation box
        EXPECT_EQ(clock.boxes, std::vector<std::string>{kGone});
        delete session;
        session = nullptr;
        fake::Install();
        clock.boxes.clear();
    }
}

// Of three players, one says in the move it makes that this machine's seat
// is played by a computer: one player's word does not make this machine
// leave, nor does a record of the other's that is dropped; once the other's
// move says so too, it leaves.
TEST_F(SessionTest, OnePlayerAloneCannotMakeAMachineLeave) {
    service().present[2] = true;
    Connect(1);
    game->acting = 2;
    std::vector<uint8_t> r = fake::Record(1, 2, 0, 1);
    r[fake::kReplaced] = 2;
    service().Deliver(2, net::SM_NEWSTATE, r);
    Pass(1100);
    ASSERT_EQ(session->StateNumber(), 1);
    game->acting = 0;
    r = fake::Record(2, 0, 9, 1);   // does not follow
    r[fake::kReplaced] = 2;
    for (int i = 0; i < 3; ++i) {
        service().Deliver(0, net::SM_NEWSTATE, r);
        Pass(1100);
    }
    EXPECT_EQ(session->GetGameTREL(), game);
    EXPECT_TRUE(clock.boxes.empty());
    r[fake::kValue] = 1;
    service().Deliver(0, net::SM_NEWSTATE, r);
    Pass(1100);
    Pass(200);
    EXPECT_EQ(session->GetGameTREL(), nullptr);
    EXPECT_EQ(clock.boxes,
              std::vector<std::string>{"You are no longer in this network game: the other players have gone on without you."});
}

// The player to act sends only states that don't follow from this game:
// 30 seconds on, with nothing applied meanwhile, its seat is given to a
// computer player as if it had left, and what it sends is ignored. A player
// who only thinks long, or one who forges while another is to act, keeps
// its seat.
TEST_F(SessionTest, ThePlayerToActWhoseStatesNeverFollowIsGivenUp) {
    service().present[2] = true;
    Connect(1);
    game->acting = 0;
    game->nextAfterLeaver = 2;
    DeliverState(2, 1, 9, 1);
    for (int i = 0; i < 160; ++i)
        Pass(250);
    EXPECT_TRUE(game->removed.empty());
    DeliverState(0, 1, 9, 1);
    DeliverState(0, 1, 0, 9);
    for (int i = 0; i < 112; ++i)
        Pass(250);
    EXPECT_TRUE(game->removed.empty());
    for (int i = 0; i < 12; ++i)
        Pass(250);
    EXPECT_EQ(game->removed, std::vector<int>{0});
    EXPECT_EQ(clock.boxes, std::vector<std::string>{"The moves sent for Ann don't fit this game, so Ann can't go on in it."});
    DeliverState(0, 1, 0, 1);
    Pass(1100);
    EXPECT_EQ(session->StateNumber(), 0);
    EXPECT_EQ(game->applied, 0);
}

// Evidence of disagreement goes when a state is taken: a player who forges
// and then makes its move keeps its seat, however long it thinks after.
TEST_F(SessionTest, AMoveTakenClearsTheDisagreement) {
    Connect(1);
    game->acting = 0;
    DeliverState(0, 1, 9, 1);
    for (int i = 0; i < 80; ++i)
        Pass(250);
    DeliverState(0, 1, 0, 1);
    for (int i = 0; i < 160; ++i)
        Pass(250);
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_TRUE(game->removed.empty());
    EXPECT_TRUE(clock.boxes.empty());
}

TEST_F(SessionTest, PlayersWhoLeaveAndJoin) {
    Connect(1);
    EXPECT_EQ(session->PlayerCount(), 2);
    service().present[0] = false;
    Pass();   // the game gives the slot up
    EXPECT_EQ(game->removed, std::vector<int>{0});
    EXPECT_FALSE(session->IsPlayerPresent(0));
    EXPECT_EQ(session->PlayerCount(), 1);
    EXPECT_STREQ(session->PlayerName(0), "");
    // A player joins the running game and watches.
    service().present[0] = true;
    service().names[0] = "Ann\x07\x1b[2J";
    service().newPlayers.push_back(0);
    Pass();
    EXPECT_TRUE(session->IsPlayerPresent(0));
    EXPECT_TRUE(session->IsPlayerJoining(0));
    EXPECT_FALSE(session->IsActivePlayer(0));
    EXPECT_STREQ(session->PlayerName(0), "Ann[2J");
    EXPECT_EQ(session->PlayerCount(), 2);
    // A game that keeps its leavers keeps the slot present.
    game->keepsLeavers = 1;
    service().present[0] = false;
    Pass();
    EXPECT_TRUE(session->IsPlayerPresent(0));
}

// A player of the start whose program went before this machine's game
// began is there until its departure is seen, which then comes as on the
// machines that saw it play.
TEST_F(SessionTest, AStartPlayerGoneBeforeTheGameBeganLeavesLikeTheOthers) {
    service().startCount = 3;
    service().present[0] = false;
    service().present[2] = true;
    Connect(1);
    EXPECT_TRUE(session->IsPlayerPresent(0));
    EXPECT_STREQ(session->PlayerName(0), "Player 1");
    EXPECT_EQ(session->PlayerCount(), 3);
    Pass();
    EXPECT_EQ(game->removed, std::vector<int>{0});
}

// The player to act leaves; the next one has seen that already and sends
// its move before this machine has noticed: the departure comes first, then
// the move, which is taken.
TEST_F(SessionTest, AMoveMadeAfterADepartureWaitsForIt) {
    service().present[2] = true;
    Connect(1);
    game->acting = 0;
    game->nextAfterLeaver = 2;
    DeliverState(2, 1, 0, 1);
    service().present[0] = false;
    Pass();
    EXPECT_EQ(game->removed, std::vector<int>{0});
    Pass();
    EXPECT_EQ(session->StateNumber(), 1);
    EXPECT_EQ(game->value, 1);
    EXPECT_FALSE(DebugSaid("who is not to act"));
}

// A player's program dies and a new one takes the seat before this machine
// has looked: the seat is never seen empty. The old program leaves first
// (after its last move), then the new one watches; the game does not wait
// for the old program's moves.
TEST_F(SessionTest, AProgramBackBeforeItsDepartureWasSeenReplacesTheOldOne) {
    Connect(1);
    game->acting = 0;
    DeliverState(0, 1, 0, 1);   // the old program's last move
    service().names[0] = "Ann";
    service().newPlayers.push_back(0);
    Pass(1100);
    EXPECT_EQ(game->applied, 1);
    EXPECT_TRUE(game->removed.empty());
    EXPECT_TRUE(session->IsActivePlayer(0));
    Pass();
    EXPECT_EQ(game->removed, std::vector<int>{0});
    EXPECT_TRUE(session->IsPlayerPresent(0));
    EXPECT_TRUE(session->IsPlayerJoining(0));
    EXPECT_STREQ(session->PlayerName(0), "Ann");
    EXPECT_TRUE(service().newPlayers.empty());
    // The watcher's program stays: no second departure.
    for (int i = 0; i < 5; ++i)
        Pass();
    EXPECT_EQ(game->removed, std::vector<int>{0});
}

}  // namespace
