#pragma once
// The connections of a network game's programs to the broker, and a look
// at a launch's seat before a program plays it. The look is one connection
// with the seat's probe account (the seat's own password and the launch's
// TLS settings) that leaves no will and takes nobody's place: it tells
// whether the seat is free, played by another program, or why the broker
// can't be reached with that launch, in one sentence for a box or the
// launcher's terminal line.
#include <string>

#include "network/Frame.h"
#include "network/Launch.h"

struct mosquitto;

namespace net {

// The largest MQTT packet of a game: a PUBLISH of the largest frame on the
// longest topic ("zc/GAME/p/N/presence"), with its fixed header (a byte and
// a two-byte remaining length), the topic's length, the packet id and the
// MQTT v5 properties' length. Every CONNECT the programs send is smaller.
constexpr int kLongestTopic = 3 + kGameIdMax + 13;
constexpr int kMaxPacketSize = 1 + 2 + 2 + kLongestTopic + 2 + 1 + kMaxFrame;

constexpr char kSeatTaken[] = "This seat of the network game is already being played by another program.";

// A connection of the game: MQTT v5 with no waiting to fill packets, the
// credential, and TLS with the launch's certificate authority (the
// system's when it names none). False, with the reason, when TLS can't be
// set up.
bool ConfigureConnection(mosquitto* m, const Launch& launch, const char* user, std::string* why);
// TLS that trusts the certificate authority file caFile, or this machine's
// authorities when caFile is empty; false when they can't be read.
bool UseTls(mosquitto* m, const char* caFile);
// Why the certificate authority file caFile (this machine's authorities
// when empty) was not taken: it can't be read, or it holds no certificate.
std::string CaFileProblem(const char* caFile);
// Connects, announcing kMaxPacketSize as the largest packet this end takes,
// so that the broker passes nothing bigger on.
int ConnectLimited(mosquitto* m, const char* host, int port, int keepAlive);

// What a connection attempt saw, for the sentence that says why it failed.
struct ConnectTrace {
    int connectResult = 0;   // mosquitto_connect's result
    int connectErrno = 0;
    int connack = -1;        // CONNACK's code; -1 while none came
    bool closed = false;     // the connection ended before any CONNACK
    bool timedOut = false;
    std::string tlsError;    // the first TLS error the library logged
};
// For a log callback: keeps the first TLS error line.
void TraceLog(ConnectTrace* trace, int level, const char* text);
std::string DescribeFailure(const ConnectTrace& trace, const Launch& launch);
// The broker's address as the sentences write it ("HOST:PORT").
std::string BrokerAddress(const char* host, int port);
// "No game answers at HOST:PORT; ..."
std::string NothingListening(const char* host, int port);
// Whether what listens at host:port begins a TLS handshake (no credential is
// sent).
bool SpeaksTls(const char* host, int port);

enum class SeatLook { Free, Held, Failed };
struct SeatCheck {
    SeatLook look = SeatLook::Failed;
    std::string reason;   // for Held and Failed
};
// A seat whose presence a program that ended has left behind is free once
// the broker has sent that program's will: a presence that stays for
// heldWaitMs counts as held.
SeatCheck CheckSeat(const Launch& launch, int connectWaitMs, int heldWaitMs);

}  // namespace net
