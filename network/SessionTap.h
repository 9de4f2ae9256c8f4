#pragma once
// A look into the session for the harness's network commands, which play a
// hostile program with this seat's own credentials: the tap sees each frame
// before the session sends it (and may keep it back) and each received
// message before the session handles it. No tap is set outside the harness.
#include <cstdint>

class Message;

struct SessionTap {
    // False: the frame is not sent.
    bool (*sending)(int type, const uint8_t* payload, int length) = nullptr;
    void (*handling)(const Message& message) = nullptr;
};

void SetSessionTap(const SessionTap& tap);
const SessionTap& CurrentSessionTap();

// The harness command that holds this machine's moves back (network/Withheld.cpp).
void InstallWithheldMoves();
// The harness command that sends this machine's moves otherwise (network/HostileMoves.cpp).
void InstallHostileMoves();
