/*
 * Plays the game's side of VGameHost with plain public fields. Tests set the fields that the
 * queries return, and read back from the vectors what the platform sent, in order of arrival. No
 * method here empties a vector, so a test that wants only new entries clears it itself.
 */
#pragma once
// A game stand-in that records what the platform hands it.
#include <vector>

#include "platform/GameHost.h"
#include "platform/Rect.h"

class RecordingHost : public VGameHost {
public:
    void Run() override {}
    bool HasRoom() override { return room; }
    int RoomNumber() override { return roomNumber; }
    bool HasModalPlane() override { return modal; }
    void DeliverEvent(const PlatformEvent& e) override { events.push_back(e); }
    void DrawRoom(int l, int t, int r, int b) override { drawn.push_back(Rect{l, t, r, b}); }
    bool Quit(bool force) override {
        // The answer repeats force, so an unforced quit is recorded and refused.
        quits.push_back(force);
        return force;
    }
    void ShowNormalCursor() override { ++normalCursor; }
    void MenuCommand(uint32_t command) override { commands.push_back(command); }
    bool NetworkRemark(int number) override {
        remarks.push_back(number);
        return network;
    }
    bool TakeRoomChangedMark() override {
        // Reading takes the mark: a second call returns false until a test sets it again.
        bool m = mark;
        mark = false;
        return m;
    }
    int HomeRoom() override { return home; }
    bool NetworkGameActive() override { return network; }

    bool room = true, modal = false, mark = false, network = false;
    int roomNumber = 1, home = 9000;
    std::vector<PlatformEvent> events;
    std::vector<Rect> drawn;
    std::vector<bool> quits;
    std::vector<uint32_t> commands;
    std::vector<int> remarks;
    int normalCursor = 0;
};
