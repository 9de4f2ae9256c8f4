#pragma once
// What the launcher's tests share: temporary folders, brokers of their own
// on free loopback ports (the project's, one that speaks TLS, one with the
// dynamic-security plugin), certificates made with openssl, netplay run as
// a player would run it, and bare MQTT clients.
#include <mosquitto.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "network/Launch.h"
#include "tests/support/NetplayProcess.h"
#include "tests/support/TestText.h"

namespace kit {

namespace fs = std::filesystem;

inline std::string Capture(const std::string& command) { return testtext::CommandOutput(command); }
inline std::string ReadText(const fs::path& file) { return testtext::FileText(file.string()); }
inline bool WaitFor(const std::function<bool()>& done, int ms = 5000) { return testtext::WaitUntil(done, ms); }
inline std::string Netplay() { return testnetplay::NetplayPath(); }
std::string FreePort(const std::string& address = "127.0.0.1");

// A folder of its own under the system's temporary folder, gone at the end.
struct TempDir {
    explicit TempDir(const std::string& name);
    ~TempDir();
    fs::path path;
};

// A mosquitto of the test's own, stopped at the end.
struct Broker {
    bool Start(const fs::path& conf, const std::string& port, const std::string& address = "127.0.0.1");
    void Stop();
    ~Broker() { Stop(); }
    pid_t pid = -1;
};

// "netplay make-game DIR ARGS...": the broker's port, "" on failure.
std::string MakeGame(const fs::path& dir, const std::string& args);
net::Launch SeatOf(const fs::path& game, int seat);
// A game made by make-game in dir, its broker (the project's own) started.
bool OwnGame(const fs::path& dir, const std::string& args, Broker* broker);
// A launch's invitation line.
std::string Invite(const net::Launch& l);
int Lines(const std::string& text);
// The folders in the data folder's "net" of a player's home.
std::vector<std::string> NetFolders(const fs::path& home);

// A dynamic-security broker on a free loopback port; its administrator's
// "USER PASSWORD" file is dir/admin.
struct DynsecBroker {
    bool Start(const fs::path& dir);
    Broker broker;
    std::string port;
    fs::path admin;
};

// A self-signed certificate for an IP address (dir/NAME.pem, dir/NAME.key).
bool SelfSigned(const fs::path& dir, const std::string& name, const std::string& ip);
// A certificate authority (dir/ca.pem) and a server certificate for the
// address signed by it (dir/server.pem, dir/server.key).
bool AuthorityAndServer(const fs::path& dir, const std::string& ip);

// netplay as a player runs it, and a child of it by name (see
// tests/support/NetplayProcess.h).
using testnetplay::ChildNamed;
using testnetplay::StartNetplay;
// Ends the child of that name, when there is one.
void KillChild(pid_t parent, const std::string& name);
// Waits for it to end; its exit status, -1 when it had to be ended.
int WaitExit(pid_t pid, int ms);
// The line after "seat N: " in netplay's output, "" until it is there.
std::string InvitationOf(const fs::path& home, int seat);
// Whether a host's seats' presences have come, seen with its game's
// service account (its broker's files in the host's data folder).
bool SeatsCome(const fs::path& hostHome, const net::Launch& seat, const std::vector<int>& seats, int ms);

// A bare client with a credential; a seat's presence when nonce is given.
struct Peer {
    bool Connect(const net::Launch& l, const std::string& id, const std::string& user, const std::string& password,
                 const std::string& nonce = "");
    void Subscribe(const std::string& topic);
    void Publish(const std::string& topic, const std::string& payload, bool retain = false);
    void Vanish();
    ~Peer();
    mosquitto* m = nullptr;
    bool connected = false;
    bool closed = false;
    int connack = -1;
    std::vector<std::pair<std::string, std::string>> heard;   // topic, payload
    std::string Heard(const std::string& topic);                 // the last payload heard on topic
};

std::string SeatUser(const net::Launch& l, int seat);
std::string Topic(const net::Launch& l, const std::string& tail);

}  // namespace kit
