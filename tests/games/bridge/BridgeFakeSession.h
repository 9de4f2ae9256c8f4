/*
 * Stands in for the network layer beneath a bridge game. The getters answer from public fields
 * that a test sets directly, while the sending and logging calls append to vectors that the test
 * reads back. A state record is stamped by FillHeader and copied by SendNewState. MarkLeft and
 * IsPlaying share the playing array, so a departure lowers ConnectedCount while PlayerCount stays
 * as set.
 */
#pragma once
// A network game's session of the test's making: who plays, the records
// sent, the log lines and names it is given.
#include <cstdio>
#include <string>
#include <vector>

#include "games/bridge/BridgeGame.h"

namespace bridge_test {

class FakeSession : public BridgeNetSession {
public:
    int local = 0;
    int players = 2;
    bool playing[8] = {true, true, false, false, false, false, false, false};
    int replacement = -1;
    int state = 41;
    std::vector<std::vector<uint8_t>> sent;
    std::vector<std::string> log, names;
    std::vector<int> pictures;
    int setupOpened = 0, setupClosed = 0;

    FakeSession() : names(8) {}
    int LocalPlayer() const override { return local; }
    int PlayerCount() const override { return players; }
    bool IsPlaying(int p) const override { return p >= 0 && p < 8 && playing[p]; }
    int ReplacementIndex() const override { return replacement; }
    void SetReplacementIndex(int index) override { replacement = index; }
    // The number moves on with each header: from 41 the first record gets 41, the next 42. Only
    // the low byte is stored.
    void FillHeader(uint8_t* record) override {
        record[0] = uint8_t(state);
        record[4] = uint8_t(local);
        ++state;
    }
    // Copies kBridgeStateSize bytes, so the caller's buffer must hold that many and may be reused
    // afterwards.
    void SendNewState(const uint8_t* record) override { sent.emplace_back(record, record + kBridgeStateSize); }
    void PlayerName(int player, char* out, int size) const override {
        std::snprintf(out, size_t(size), "Player%d", player);
    }
    void Log(const char* text) override { log.push_back(text); }
    void OpenChatLog(int, int, int) override {}
    void SetChatBalloon(int, int, int, int) override {}
    void SendPicture(int picture) override { pictures.push_back(picture); }
    void OpenSetupDialog() override { ++setupOpened; }
    void CloseSetupDialog() override { ++setupClosed; }
    void MarkLeft(int player) override {
        if (player >= 0 && player < 8)
            playing[player] = false;
    }
    int ConnectedCount() const override {
        int n = 0;
        for (bool p : playing)
            n += p ? 1 : 0;
        return n;
    }
    void SetPlayerName(int player, const char* name) override { names[size_t(player & 7)] = name; }
};

}  // namespace bridge_test
