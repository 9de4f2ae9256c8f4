/*
 * Runs the real programs around netplay for the tests: it shells out to netplay, mosquitto and
 * openssl, and speaks MQTT through libmosquitto. A game's folder is made first, then a broker is
 * started from the configuration in it, and then clients connect with the launches read back from
 * it. Failures come back as false, an empty string or -1, so that the calling test can report
 * them. Folders, brokers and clients are released by their destructors. Messages arrive on
 * libmosquitto's own thread and are handed to the test under one lock.
 */
#include "tests/netplay/Kit.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

extern char** environ;

namespace kit {

namespace {
// Guards the heard list of all Peers: the message callback appends to it on the library's thread
// while the test reads it.
std::mutex g_heard;
}

std::string FreePort(const std::string& address) {
    std::string port = Capture(Netplay() + " free-port " + address);
    // Cuts the newline the command prints: in "1883\n" the last other character is at 3, so
    // erasing starts at 4. With no output npos + 1 wraps to 0 and the result is "".
    port.erase(port.find_last_not_of("\n") + 1);
    return port;
}

TempDir::TempDir(const std::string& name) {
    // The process id keeps test processes running side by side out of each other's folders; a
    // leftover from an earlier process with the same id is deleted next.
    path = fs::temp_directory_path() / ("zc-netplay-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
}

TempDir::~TempDir() { fs::remove_all(path); }

// True once the process is spawned and wait-port has succeeded. If only the wait fails, pid stays
// set, so Stop still ends the broker.
bool Broker::Start(const fs::path& conf, const std::string& port, const std::string& address) {
    std::string c = conf.string();
    char* argv[] = {const_cast<char*>("mosquitto"), const_cast<char*>("-c"), c.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    bool ok = posix_spawnp(&pid, "mosquitto", &files, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    std::string wait = Netplay() + " wait-port " + port + (address == "127.0.0.1" ? "" : " " + address);
    return ok && std::system(wait.c_str()) == 0;
}

// Waiting for the process reaps it and means it has ended on return, so a test can start a broker
// on the same port again. Resetting pid makes a second call, such as the destructor's, do nothing;
// kill with -1 would signal every process it may.
void Broker::Stop() {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

std::string MakeGame(const fs::path& dir, const std::string& args) {
    std::string port = Capture(Netplay() + " make-game " + dir.string() + " " + args);
    port.erase(port.find_last_not_of("\n") + 1);
    return port;
}

net::Launch SeatOf(const fs::path& game, int seat) {
    net::Launch l;
    net::ReadLaunchFile((game / ("seat" + std::to_string(seat)) / net::kLaunchFile).c_str(), &l);
    return l;
}

bool OwnGame(const fs::path& dir, const std::string& args, Broker* broker) {
    std::string port = MakeGame(dir, args);
    return !port.empty() && broker->Start(dir / "broker" / "mosquitto.conf", port);
}

std::string Invite(const net::Launch& l) {
    char text[400];
    net::FormatInvitation(l, text, sizeof text);
    return text;
}

// Counts newlines, so an unfinished last line doesn't count: "a\nb" gives 1.
int Lines(const std::string& text) {
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

std::vector<std::string> NetFolders(const fs::path& home) {
    std::vector<std::string> names;
    // With an error code a missing folder gives an empty list instead of an exception.
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(home / "zevracards" / "net", error))
        names.push_back(e.path().filename().string());
    return names;
}

bool DynsecBroker::Start(const fs::path& dir) {
    std::string plugin = testnetplay::DynamicSecurityPlugin();
    if (plugin.empty())
        return false;
    port = FreePort();
    fs::path config = dir / "dynsec.json";
    if (std::system(("mosquitto_ctrl dynsec init " + config.string() + " admin s3cret >/dev/null").c_str()) != 0)
        return false;
    FILE* f = std::fopen((dir / "dynsec.conf").c_str(), "w");
    if (!f)
        return false;
    // A mosquitto started by root switches to the configured user; naming the account the test
    // runs as keeps the files in dir within its reach.
    const struct passwd* user = getpwuid(geteuid());
    std::fprintf(f, "user %s\nlistener %s 127.0.0.1\nallow_anonymous false\npersistence false\nplugin %s\n"
                    "plugin_opt_config_file %s\nlog_dest file %s\n",
                 user ? user->pw_name : "mosquitto", port.c_str(), plugin.c_str(), config.c_str(),
                 (dir / "dynsec.log").c_str());
    // Closing flushes the text, which must be on disk before the broker reads it.
    std::fclose(f);
    admin = dir / "admin";
    f = std::fopen(admin.c_str(), "w");
    if (!f)
        return false;
    std::fprintf(f, "admin s3cret\n");
    std::fclose(f);
    return broker.Start(dir / "dynsec.conf", port);
}

// The address goes into subjectAltName, where TLS clients look for an IP address. -nodes leaves
// the key unencrypted, so the broker needs no passphrase.
bool SelfSigned(const fs::path& dir, const std::string& name, const std::string& ip) {
    std::string make = "cd " + dir.string() + " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                       "-nodes -days 1 -subj /CN=" + ip + " -addext subjectAltName=IP:" + ip + " -keyout " + name +
                       ".key -out " + name + ".pem 2>/dev/null";
    return std::system(make.c_str()) == 0;
}

// Makes the authority, then a request for the server, then signs it. The address comes from
// server.ext because signing a request this way doesn't copy extensions from the request by
// default.
bool AuthorityAndServer(const fs::path& dir, const std::string& ip) {
    std::string d = "cd " + dir.string() + " && ";
    std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    std::string make =
        d + "openssl req -x509 " + ec + " -days 1 -subj /CN=Test-Authority -keyout ca.key -out ca.pem 2>/dev/null && " +
        "openssl req " + ec + " -subj /CN=" + ip + " -keyout server.key -out server.csr 2>/dev/null && " +
        "printf 'subjectAltName=IP:" + ip + "\\n' > server.ext && " +
        "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 1 -extfile server.ext "
        "-out server.pem 2>/dev/null";
    return std::system(make.c_str()) == 0;
}

void KillChild(pid_t parent, const std::string& name) {
    pid_t child = ChildNamed(parent, name);
    if (child > 0)
        kill(child, SIGKILL);
}

int WaitExit(pid_t pid, int ms) {
    int status = 0;
    // On a timeout the program is looked up and killed while its parent still runs, since it is
    // found through that parent. The last wait blocks until the parent is gone. A process ended by
    // a signal also gives -1.
    if (!WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, ms)) {
        pid_t program = ChildNamed(pid, "zevracards");
        if (program > 0)
            kill(program, SIGKILL);
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string InvitationOf(const fs::path& home, int seat) {
    std::string text = ReadText(home / "netplay.out");
    std::string mark = "seat " + std::to_string(seat) + ": ";
    size_t at = text.find(mark);
    // Without the newline the line may be only half written, so it counts as not there yet.
    if (at == std::string::npos || text.find('\n', at) == std::string::npos)
        return "";
    return text.substr(at + mark.size(), text.find('\n', at) - at - mark.size());
}

bool SeatsCome(const fs::path& hostHome, const net::Launch& seat, const std::vector<int>& seats, int ms) {
    std::string service = ReadText(hostHome / "zevracards" / "net" / seat.game / "broker" / "service");
    size_t blank = service.find(' ');
    if (blank == std::string::npos)
        return false;
    std::string user = service.substr(0, blank);
    // For "svc pw12\n" the blank is at 3 and the newline at 8, so 4 characters are taken. Without
    // a newline the huge length is cut at the end of the text.
    std::string password = service.substr(blank + 1, service.find('\n') - blank - 1);
    Peer watch;
    if (!watch.Connect(seat, user, user, password))
        return false;
    watch.Subscribe(Topic(seat, "p/+/presence"));
    bool come = WaitFor([&] {
        for (int s : seats)
            if (watch.Heard(Topic(seat, "p/" + std::to_string(s) + "/presence")).empty())
                return false;
        return true;
    }, ms);
    watch.Vanish();
    return come;
}

bool Peer::Connect(const net::Launch& l, const std::string& id, const std::string& user, const std::string& password,
                   const std::string& nonce) {
    mosquitto_lib_init();
    // The library makes up an id when given null, which it allows only with a clean session.
    // Passing this lets the captureless callbacks reach the Peer, which must therefore stay where
    // it is.
    m = mosquitto_new(id.empty() ? nullptr : id.c_str(), true, this);
    mosquitto_connect_callback_set(m, [](mosquitto*, void* self, int rc) {
        static_cast<Peer*>(self)->connack = rc;
        static_cast<Peer*>(self)->connected = rc == 0;
    });
    mosquitto_disconnect_callback_set(m, [](mosquitto*, void* self, int) { static_cast<Peer*>(self)->closed = true; });
    mosquitto_message_callback_set(m, [](mosquitto*, void* self, const mosquitto_message* msg) {
        std::lock_guard<std::mutex> hold(g_heard);
        static_cast<Peer*>(self)->heard.emplace_back(
            msg->topic, std::string(static_cast<const char*>(msg->payload), static_cast<size_t>(msg->payloadlen)));
    });
    mosquitto_username_pw_set(m, user.c_str(), password.c_str());
    if (l.tls)
        mosquitto_tls_set(m, l.caFile, nullptr, nullptr, nullptr, nullptr);
    std::string presence = Topic(l, "p/" + std::to_string(l.player) + "/presence");
    // The will travels in the connection request, so it is set before connecting. Its empty
    // retained payload clears the seat's presence when the client is lost.
    if (!nonce.empty())
        mosquitto_will_set(m, presence.c_str(), 0, nullptr, 1, true);
    if (mosquitto_connect(m, l.host, l.port, 30) != MOSQ_ERR_SUCCESS || mosquitto_loop_start(m) != 0)
        return false;
    // A refusal (connack above 0) or a closed connection ends the wait early; connack is -1 until
    // the broker answers.
    if (!WaitFor([this] { return connected || closed || connack > 0; }) || !connected)
        return false;
    if (!nonce.empty())
        Publish(presence, nonce + " Bert", true);
    return true;
}

void Peer::Subscribe(const std::string& topic) { mosquitto_subscribe(m, nullptr, topic.c_str(), 1); }

void Peer::Publish(const std::string& topic, const std::string& payload, bool retain) {
    mosquitto_publish(m, nullptr, topic.c_str(), static_cast<int>(payload.size()), payload.data(), 1, retain);
}

// "" means either nothing heard or an empty last payload, as when a presence is cleared.
std::string Peer::Heard(const std::string& topic) {
    std::lock_guard<std::mutex> hold(g_heard);
    std::string last;
    for (const auto& h : heard)
        if (h.first == topic)
            last = h.second;
    return last;
}

void Peer::Vanish() {
    if (!m)
        return;
    // Stops the thread without a disconnect message, so the broker sees a lost client and
    // publishes its will.
    mosquitto_loop_stop(m, true);
    mosquitto_destroy(m);
    m = nullptr;
}

Peer::~Peer() {
    if (m) {
        // Disconnecting properly makes the broker drop the will, and lets the thread end by
        // itself, which the unforced stop waits for.
        mosquitto_disconnect(m);
        mosquitto_loop_stop(m, false);
        mosquitto_destroy(m);
    }
}

// Seat 1 of game abcdef is "abcdef-1".
std::string SeatUser(const net::Launch& l, int seat) { return std::string(l.game) + "-" + std::to_string(seat); }

std::string Topic(const net::Launch& l, const std::string& tail) { return std::string("zc/") + l.game + "/" + tail; }

}  // namespace kit
