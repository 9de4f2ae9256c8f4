#pragma once
// What the session tests run on: a connected session over the fake game
// service, with passes of the test's clock and states delivered from peers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeService.h"
#include "network/Frame.h"
#include "network/TREL.h"

namespace session_test {

inline bool DebugSaid(const std::string& text) { return fake::TestEnvironment::DebugCount(text) > 0; }

inline std::vector<uint8_t> Params(const std::string& text) {
    std::vector<uint8_t> p(text.begin(), text.end());
    p.push_back(0);
    return p;
}

class SessionFixture : public ::testing::Test {
protected:
    void TearDown() override {
        delete session;
        session = nullptr;
    }
    fake::Service& service() { return fake::TheService(); }

    // A connected session of player `me` with the fake game attached.
    void Connect(int me = 1) {
        service().me = me;
        session = new TREL("ZevraCard2", " -startNetGame");
        ASSERT_TRUE(session->IsConnected());
        game = new fake::Game(session);
        session->SetGameTREL(game);
        session->RefreshPlayers();
        clock.Advance(5000);
        session->ResetTimers();
        clock.Advance(2000);
    }
    // The session gone and the service fresh, for the next case of a table.
    void EndSession() {
        delete session;
        session = nullptr;
        fake::Install();
        clock.boxes.clear();
        fake::TestEnvironment::ClearDebug();
    }
    // One pass of the session, a poll's worth of time after the last.
    void Pass(uint32_t ms = 200) {
        clock.Advance(ms);
        session->Update();
    }
    void DeliverState(int from, int32_t number, int value, int move, int type = net::SM_NEWSTATE) {
        service().Deliver(from, type, fake::Record(number, from, value, move));
    }
    int Boxes(const std::string& text) const {
        int n = 0;
        for (const std::string& b : clock.boxes)
            n += b == text ? 1 : 0;
        return n;
    }

    fake::TestEnvironment environment;
    fake::Clock& clock = environment.clock;
    TREL* session = nullptr;
    fake::Game* game = nullptr;
};

}  // namespace session_test
