// The launcher of network games:
//
//   netplay host GAME SEATS [--name NAME] [--broker HOST:PORT --admin FILE] [--cafile FILE]
//                           [--listen ADDRESS --cert FILE --key FILE]
//   netplay join INVITATION [--name NAME] [--cafile FILE]
//   netplay make-game DIR GAME SEATS [--port PORT] [--host HOST]
//                                    [--cert FILE --key FILE --cafile FILE]
//                                    [--broker HOST:PORT --admin FILE]
//   netplay free-port [ADDRESS]
//   netplay wait-port PORT [ADDRESS]
//   netplay clear-presence LAUNCHFILE SERVICEFILE
//   netplay raw LAUNCHFILE [--id-of SEAT] [--send BYTES COUNT] [--for SECONDS]
//
// "host" creates a game of Hearts, Spades, Bridge, Euchre, Pinochle, Gin
// Rummy ("gin", two seats) or Cribbage (two seats) for SEATS people with one
// credential per seat, starts a broker of its own on this machine unless
// --broker names one the players already run (its dynamic-security
// administrator's "USER PASSWORD" line in the file --admin), checks that
// its own seat gets in, prints one invitation per other seat and starts
// this machine's program into the waiting room. "join" checks the
// invitation's seat on its broker and starts a program for it. Each program
// runs in a folder of its own under the data folder ("net/GAME-SEAT"); the
// host's broker files ("net/GAME") go when its broker stops, and the seats'
// accounts on a broker of the players when the game's last program ends.
// "make-game" writes a game's broker files (or, with --broker, creates its
// seats on that broker) and the seats' launch files (DIR/seatN/netgame.ini)
// without starting anything, and prints the broker's port (the tests use
// it); "free-port" prints a free port of an address (loopback by default);
// "wait-port" waits up to ten seconds for a program to listen on a port.
// "clear-presence" clears a seat's presence on the broker with the game's
// service account (SERVICEFILE, "USER PASSWORD") while the seat's program
// stays connected, and "raw" is a bare client with a seat's credential that
// claims another seat's client id or sends frames of BYTES bytes and says
// what its connection got (the tests use both).
#include <arpa/inet.h>
#include <fcntl.h>
#include <mosquitto.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "network/Launch.h"
#include "network/LaunchCheck.h"
#include "network/NetworkText.h"
#include "players/PlayerFiles.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"

extern char** environ;

namespace {

using Strings = std::vector<std::string>;

std::string Option(Strings& args, const char* name, const char* fallback = "") {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) {
            std::string v = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            return v;
        }
    return fallback;
}

bool WriteFile(const std::string& path, const std::string& text, mode_t mode) {
    std::string tmp = path + ".new";
    unlink(tmp.c_str());
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    if (fd < 0)
        return false;
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = close(fd) == 0 && ok;
    ok = ok && rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok)
        unlink(tmp.c_str());
    return ok;
}

bool MakeFolder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST; }

// The "USER PASSWORD" line of a file.
bool ReadCredential(const std::string& file, std::string* user, std::string* password) {
    char u[128] = "", p[128] = "";
    FILE* f = std::fopen(file.c_str(), "r");
    bool read = f && std::fscanf(f, "%127s %127s", u, p) == 2;
    if (f)
        std::fclose(f);
    *user = u;
    *password = p;
    return read;
}

// A reason of the connection checks (or of the broker's set-up) as a line of
// the terminal.
void SayProblem(std::string reason) {
    if (!reason.empty())
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    std::fprintf(stderr, "netplay: %s\n", reason.c_str());
}

// Runs a program with an argument vector (no shell) and waits for it.
int Run(const Strings& argv, const char* folder = nullptr) {
    std::vector<char*> v;
    for (const std::string& a : argv)
        v.push_back(const_cast<char*>(a.c_str()));
    v.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (folder && chdir(folder) != 0)
            _exit(127);
        execvp(v[0], v.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The addresses of host, for a stream socket.
addrinfo* Resolve(const char* host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, std::to_string(port).c_str(), &hints, &found) != 0)
        return nullptr;
    return found;
}

// A port nothing uses on the address.
int FreePort(const std::string& address = "127.0.0.1") {
    addrinfo* found = Resolve(address.c_str(), 0);
    int port = -1;
    for (addrinfo* a = found; a && port < 0; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd < 0)
            continue;
        sockaddr_storage bound{};
        socklen_t n = sizeof bound;
        if (bind(fd, a->ai_addr, a->ai_addrlen) == 0 && getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &n) == 0)
            port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                     : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
        close(fd);
    }
    if (found)
        freeaddrinfo(found);
    return port;
}

// True when something accepts a connection at host:port within waitMs.
bool Answers(const char* host, int port, int waitMs = 3000) {
    addrinfo* found = Resolve(host, port);
    bool ok = false;
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
            continue;
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            ok = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int error = 0;
            socklen_t n = sizeof error;
            ok = poll(&p, 1, waitMs) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &n) == 0 && error == 0;
        }
        close(fd);
    }
    if (found)
        freeaddrinfo(found);
    return ok;
}

bool Listening(const std::string& address, int port) { return Answers(address.c_str(), port, 200); }

bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }

std::string ProgramFolder() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = 0;
    std::string p = path;
    return p.substr(0, p.find_last_of('/'));
}

std::string DataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
    return base + "/zevracards";
}

// The game a text names, as the service's option spells it.
const char* GameOption(const std::string& text) {
    std::string t;
    for (char c : text)
        t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "hearts")
        return "Hearts";
    if (t == "spades")
        return "Spades";
    if (t == "bridge")
        return "Bridge";
    if (t == "euchre")
        return "Euchre";
    if (t == "gin")
        return "Gin Rummy";
    if (t == "pinochle")
        return "Pinochle";
    if (t == "cribbage")
        return "Cribbage";
    return nullptr;
}

// ---- a game's credentials ---------------------------------------------------------------

struct GameSetup {
    std::string id;
    std::string option;
    int seats = 0;
    std::string host = "127.0.0.1";
    int port = 0;
    bool tls = false;
    std::string caFile;   // the authority the launcher's own connections trust
    std::vector<std::string> passwords;
    std::string servicePassword;
};

bool NewGame(GameSetup* g) {
    char id[13];
    if (!net::RandomToken(id, 12))
        return false;
    g->id = id;
    g->passwords.clear();
    for (int i = 0; i < g->seats; ++i) {
        char password[25];
        if (!net::RandomToken(password, 24))
            return false;
        g->passwords.push_back(password);
    }
    char service[25];
    if (!net::RandomToken(service, 24))
        return false;
    g->servicePassword = service;
    return true;
}

net::Launch SeatLaunch(const GameSetup& g, int seat, const std::string& name) {
    net::Launch l;
    std::snprintf(l.host, sizeof l.host, "%s", g.host.c_str());
    l.port = g.port;
    l.tls = g.tls;
    std::snprintf(l.game, sizeof l.game, "%s", g.id.c_str());
    l.player = seat;
    std::snprintf(l.password, sizeof l.password, "%s", g.passwords[static_cast<size_t>(seat)].c_str());
    std::snprintf(l.name, sizeof l.name, "%s", name.c_str());
    std::snprintf(l.caFile, sizeof l.caFile, "%s", g.caFile.c_str());
    if (seat == 0) {
        std::snprintf(l.option, sizeof l.option, "%s", g.option.c_str());
        l.seats = g.seats;
    }
    return l;
}

std::string Invitation(const GameSetup& g, int seat) {
    char text[400];
    net::FormatInvitation(SeatLaunch(g, seat, ""), text, sizeof text);
    return text;
}

std::string ServiceUser(const GameSetup& g) { return g.id + "-service"; }

// One account of a game on its broker, and what it may read and write.
struct Right {
    bool read, write;
    std::string topic;
};
struct Account {
    std::string user, password;
    std::vector<Right> rights;
};

// A seat reads the game and publishes only under its own topics; the
// creator also writes the game's status and may eject. A seat's probe
// account (the seat's password) reads only that seat's presence and uses a
// topic of its own. The service's account watches and clears presences and
// alone writes the players' chat topics (lines of the gathering place).
std::vector<Account> Accounts(const GameSetup& g) {
    std::vector<Account> accounts;
    std::string root = "zc/" + g.id + "/";
    char user[80];
    for (int i = 0; i < g.seats; ++i) {
        std::string own = root + "p/" + std::to_string(i) + "/";
        const std::string& password = g.passwords[static_cast<size_t>(i)];
        net::SeatUser(g.id.c_str(), i, user, sizeof user);
        Account seat{user, password, {{true, false, root + "#"}, {false, true, own + "presence"}, {false, true, own + "frame"}}};
        if (i == 0) {
            seat.rights.push_back({false, true, own + "admin"});
            seat.rights.push_back({false, true, root + "info"});
        }
        accounts.push_back(seat);
        net::ProbeUser(g.id.c_str(), i, user, sizeof user);
        accounts.push_back({user, password, {{true, false, own + "presence"}, {true, true, root + "probe/" + std::to_string(i)}}});
    }
    accounts.push_back({ServiceUser(g), g.servicePassword,
                        {{true, false, root + "#"}, {false, true, root + "p/+/chat"}, {false, true, root + "p/+/presence"}}});
    return accounts;
}

// The broker files of a game of its own broker: configuration, password
// file (hashed by mosquitto_passwd), access rules and the service's
// credential. Every client's id is its user name, so that nobody can take
// another's connection with its id, and no packet may be bigger than the
// largest of the game's.
bool WriteBrokerFiles(const GameSetup& g, const std::string& folder, const std::string& listen,
                      const std::string& cert, const std::string& key) {
    if (!MakeFolder(folder))
        return false;
    std::string passwords, acl;
    for (const Account& a : Accounts(g)) {
        passwords += a.user + ":" + a.password + "\n";
        acl += "user " + a.user + "\n";
        for (const Right& r : a.rights)
            acl += std::string("topic ") + (r.read && r.write ? "readwrite " : r.read ? "read " : "write ") + r.topic + "\n";
    }
    std::string passwd = folder + "/passwd", aclFile = folder + "/acl";
    if (!WriteFile(passwd, passwords, 0600) || !WriteFile(aclFile, acl, 0600) ||
        !WriteFile(folder + "/service", ServiceUser(g) + " " + g.servicePassword + "\n", 0600))
        return false;
    if (Run({"mosquitto_passwd", "-U", passwd}) != 0) {
        unlink(passwd.c_str());
        std::fprintf(stderr, "netplay: mosquitto_passwd could not hash the passwords\n");
        return false;
    }
    // The broker runs as the user who starts it (as root it would change to
    // its own user, who can't read this folder).
    const struct passwd* user = getpwuid(geteuid());
    std::string conf = "# The broker of one network game (written by netplay).\n"
                       "user " + std::string(user && user->pw_name ? user->pw_name : "mosquitto") + "\n"
                       "per_listener_settings false\n"
                       "set_tcp_nodelay true\n"
                       "allow_anonymous false\n"
                       "persistence false\n"
                       "max_packet_size " + std::to_string(net::kMaxPacketSize) + "\n"
                       "password_file " + passwd + "\n"
                       "acl_file " + aclFile + "\n"
                       "log_dest file " + folder + "/mosquitto.log\n"
                       "log_type error\nlog_type warning\nlog_type notice\n"
                       "listener " + std::to_string(g.port) + " " + listen + "\n"
                       // A setting of the listener (before it, it would open
                       // the default listener on every address).
                       "use_username_as_clientid true\n";
    if (!cert.empty())
        conf += "certfile " + cert + "\nkeyfile " + key + "\ntls_version tlsv1.2\n";
    return WriteFile(folder + "/mosquitto.conf", conf, 0600);
}

// The last line of the broker's log (or of what it printed) that tells an
// error, without its time stamp; "" when there is none.
std::string LastBrokerError(const std::string& folder) {
    std::string last;
    for (const char* name : {"/mosquitto.err", "/mosquitto.log"}) {
        FILE* f = std::fopen((folder + name).c_str(), "r");
        if (!f)
            continue;
        char line[1024];
        while (std::fgets(line, sizeof line, f)) {
            std::string text = line;
            text.erase(text.find_last_not_of("\r\n") + 1);
            size_t colon = text.find(": ");
            if (colon != std::string::npos && text.find_first_not_of("0123456789") == colon)
                text = text.substr(colon + 2);
            if (text.compare(0, 6, "Error:") == 0)
                last = text;
        }
        std::fclose(f);
    }
    return last;
}

// Starts the game's own broker and waits until it listens on the address;
// a broker that ends or doesn't listen is told with its last error line.
pid_t StartBroker(const std::string& folder, const std::string& listen, int port) {
    std::string conf = folder + "/mosquitto.conf", err = folder + "/mosquitto.err";
    std::vector<std::string> args = {"mosquitto", "-c", conf};
    std::vector<char*> v;
    for (std::string& a : args)
        v.push_back(a.data());
    v.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "mosquitto", &files, nullptr, v.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&files);
    if (pid <= 0) {
        std::fprintf(stderr, "netplay: the broker (mosquitto) could not be started\n");
        return -1;
    }
    bool ended = false, listening = false;
    for (int i = 0; i < 200 && !ended && !listening; ++i) {
        ended = waitpid(pid, nullptr, WNOHANG) == pid;
        listening = !ended && Listening(listen, port);
        if (!ended && !listening)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    if (listening)
        return pid;
    if (!ended) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::string why = LastBrokerError(folder);
    std::fprintf(stderr, "netplay: the broker (mosquitto) %s %s:%d%s%s\n", ended ? "ended before it listened on" : "did not listen on",
                 listen.c_str(), port, why.empty() ? "" : ": ", why.c_str());
    return -1;
}

// ---- a broker the players already run: dynamic security ----------------------------------

struct AdminAccount {
    std::string user, password;
};

// The administrator's "USER PASSWORD" line of the file.
bool ReadAdmin(const std::string& file, AdminAccount* admin) {
    if (file.empty() || !ReadCredential(file, &admin->user, &admin->password)) {
        std::fprintf(stderr, "netplay: --broker needs --admin FILE with the broker's \"USER PASSWORD\"\n");
        return false;
    }
    return true;
}

// Ends a connection of the launcher's own, its DISCONNECT sent.
void Disconnect(mosquitto* m) {
    mosquitto_disconnect(m);
    mosquitto_loop(m, 10, 1);
    mosquitto_destroy(m);
}

struct Control {
    bool connected = false, subscribed = false, answered = false;
    std::string response;
    net::ConnectTrace trace;
};

void ControlConnected(mosquitto* m, void* user, int rc) {
    auto* c = static_cast<Control*>(user);
    c->trace.connack = rc;
    c->connected = rc == 0;
    if (rc == 0)
        mosquitto_subscribe(m, nullptr, "$CONTROL/dynamic-security/v1/response", 1);
}

void ControlSubscribed(mosquitto*, void* user, int, int, const int*) { static_cast<Control*>(user)->subscribed = true; }

void ControlDisconnected(mosquitto*, void* user, int) {
    auto* c = static_cast<Control*>(user);
    if (c->trace.connack < 0)
        c->trace.closed = true;
}

void ControlMessage(mosquitto*, void* user, const mosquitto_message* msg) {
    auto* c = static_cast<Control*>(user);
    c->response.assign(static_cast<const char*>(msg->payload), static_cast<size_t>(msg->payloadlen));
    c->answered = true;
}

void ControlLog(mosquitto*, void* user, int level, const char* text) {
    net::TraceLog(&static_cast<Control*>(user)->trace, level, text);
}

// The text of the first "error" of a dynamic-security response.
std::string ResponseError(const std::string& response) {
    size_t at = response.find("\"error\"");
    if (at == std::string::npos)
        return "";
    size_t open = response.find('"', response.find(':', at) + 1);
    size_t close = open == std::string::npos ? open : response.find('"', open + 1);
    return close == std::string::npos ? "an error" : response.substr(open + 1, close - open - 1);
}

// Sends dynamic-security commands to the broker of g as its administrator
// and waits for the answer; false, with what went wrong told, when the
// administrator is refused, nothing answers, the broker gives no
// dynamic-security answer or the plugin refuses a command.
bool RunDynsec(const GameSetup& g, const AdminAccount& admin, const std::string& commands, const char* what) {
    mosquitto_lib_init();
    Control control;
    mosquitto* m = mosquitto_new(nullptr, true, &control);
    if (!m)
        return false;
    mosquitto_connect_callback_set(m, ControlConnected);
    mosquitto_subscribe_callback_set(m, ControlSubscribed);
    mosquitto_disconnect_callback_set(m, ControlDisconnected);
    mosquitto_message_callback_set(m, ControlMessage);
    mosquitto_log_callback_set(m, ControlLog);
    mosquitto_username_pw_set(m, admin.user.c_str(), admin.password.c_str());
    net::Launch at;
    std::snprintf(at.host, sizeof at.host, "%s", g.host.c_str());
    at.port = g.port;
    at.tls = g.tls;
    std::snprintf(at.caFile, sizeof at.caFile, "%s", g.caFile.c_str());
    std::string why;
    bool ok = !g.tls || net::UseTls(m, g.caFile.c_str());
    if (!ok)
        why = "the certificate authority file \"" + g.caFile + "\" can't be read";
    if (ok) {
        errno = 0;
        control.trace.connectResult = mosquitto_connect(m, g.host.c_str(), g.port, 30);
        control.trace.connectErrno = errno;
        ok = control.trace.connectResult == MOSQ_ERR_SUCCESS;
    }
    auto loopUntil = [&](const bool& done, int ms) {
        for (int i = 0; ok && !done && i < ms / 20; ++i)
            ok = mosquitto_loop(m, 20, 1) == MOSQ_ERR_SUCCESS;
        return ok && done;
    };
    std::string address = net::BrokerAddress(g.host.c_str(), g.port);
    bool connected = loopUntil(control.connected, 5000);
    if (!connected && why.empty()) {
        net::ConnectTrace& t = control.trace;
        if (t.connack > 0)
            why = "the broker at " + address + " refused its administrator \"" + admin.user +
                  "\" (not authorised): check the --admin file";
        else if (t.tlsError.empty() && !(g.tls && t.closed))
            why = "no broker answers at " + address;
        else
            why = net::DescribeFailure(t, at);
    }
    if (connected && !(loopUntil(control.subscribed, 5000) &&
                       mosquitto_publish(m, nullptr, "$CONTROL/dynamic-security/v1", static_cast<int>(commands.size()),
                                         commands.data(), 1, false) == MOSQ_ERR_SUCCESS &&
                       loopUntil(control.answered, 5000)))
        why = "the broker at " + address + " gave no dynamic-security answer: it needs the dynamic-security plugin";
    if (why.empty() && !ResponseError(control.response).empty())
        why = "the broker's dynamic-security plugin refused " + std::string(what) + ": " + ResponseError(control.response);
    Disconnect(m);
    if (!why.empty())
        SayProblem(why);
    return why.empty();
}

std::string RoleName(const std::string& user) { return "zc-" + user; }

// A role and a client per account (the client bound to its user name as
// its client id), through the broker's dynamic-security plugin.
bool CreateDynsecClients(const GameSetup& g, const AdminAccount& admin) {
    std::string commands = "{\"commands\":[";
    bool first = true;
    for (const Account& a : Accounts(g)) {
        std::string role = RoleName(a.user);
        auto acl = [&](const char* type, const std::string& topic) {
            return std::string(",{\"command\":\"addRoleACL\",\"rolename\":\"") + role + "\",\"acltype\":\"" + type +
                   "\",\"topic\":\"" + topic + "\",\"allow\":true}";
        };
        commands += std::string(first ? "" : ",") + "{\"command\":\"createRole\",\"rolename\":\"" + role + "\"}";
        first = false;
        for (const Right& r : a.rights) {
            if (r.read)
                commands += acl("subscribePattern", r.topic) + acl("publishClientReceive", r.topic);
            if (r.write)
                commands += acl("publishClientSend", r.topic);
        }
        commands += ",{\"command\":\"createClient\",\"username\":\"" + a.user + "\",\"clientid\":\"" + a.user +
                    "\",\"password\":\"" + a.password + "\",\"roles\":[{\"rolename\":\"" + role + "\"}]}";
    }
    commands += "]}";
    return RunDynsec(g, admin, commands, "the game's accounts");
}

// The game's clients and roles go from the broker.
bool DeleteDynsecClients(const GameSetup& g, const AdminAccount& admin) {
    std::string commands = "{\"commands\":[";
    bool first = true;
    for (const Account& a : Accounts(g)) {
        commands += std::string(first ? "" : ",") + "{\"command\":\"deleteClient\",\"username\":\"" + a.user +
                    "\"},{\"command\":\"deleteRole\",\"rolename\":\"" + RoleName(a.user) + "\"}";
        first = false;
    }
    commands += "]}";
    return RunDynsec(g, admin, commands, "to delete the game's accounts");
}

// The game's seats on a broker the players already run ("HOST:PORT"),
// through its administrator.
bool UseBrokerOfPlayers(const std::string& broker, const AdminAccount& admin, GameSetup* g) {
    size_t colon = broker.rfind(':');
    g->host = broker.substr(0, colon);
    if (g->host.size() > 2 && g->host.front() == '[' && g->host.back() == ']')
        g->host = g->host.substr(1, g->host.size() - 2);
    g->port = colon == std::string::npos ? 1883 : std::atoi(broker.substr(colon + 1).c_str());
    g->tls = !g->caFile.empty() || !IsLoopback(g->host);
    return CreateDynsecClients(*g, admin);
}

// ---- the broker after the creator's program has ended --------------------------------------

struct SeatWatch {
    std::string prefix;  // "zc/GAME/p/"
    bool subscribed = false;
    std::vector<bool> present;
};

void WatchConnected(mosquitto* m, void* user, int rc) {
    auto* w = static_cast<SeatWatch*>(user);
    if (rc == 0)
        mosquitto_subscribe(m, nullptr, (w->prefix + "+/presence").c_str(), 1);
}

void WatchSubscribed(mosquitto*, void* user, int, int, const int*) { static_cast<SeatWatch*>(user)->subscribed = true; }

// A seat's retained presence: its name while its program is connected, empty
// once it has left (the will clears it when the connection breaks).
void WatchMessage(mosquitto*, void* user, const mosquitto_message* msg) {
    auto* w = static_cast<SeatWatch*>(user);
    std::string topic = msg->topic ? msg->topic : "";
    if (topic.size() != w->prefix.size() + 10 || topic.compare(0, w->prefix.size(), w->prefix) != 0)
        return;
    int seat = topic[w->prefix.size()] - '0';
    if (seat >= 0 && seat < static_cast<int>(w->present.size()))
        w->present[static_cast<size_t>(seat)] = msg->payloadlen > 0;
}

bool AnySeatPresent(const SeatWatch& w) {
    for (bool p : w.present)
        if (p)
            return true;
    return false;
}

// Keeps the game's broker (or its accounts on the players' broker) while the
// programs of other seats are still connected to it, so that they play on
// without the creator: watches the seats' presence with the service's
// account until none is left, the own broker (broker > 0) has ended or it
// can't be reached. The connection trusts the authority the host was given.
void WaitForOtherSeats(const GameSetup& g, pid_t broker) {
    mosquitto_lib_init();
    SeatWatch watch;
    watch.prefix = "zc/" + g.id + "/p/";
    watch.present.assign(static_cast<size_t>(g.seats), false);
    std::string user = ServiceUser(g);
    mosquitto* m = mosquitto_new(user.c_str(), true, &watch);
    if (!m)
        return;
    mosquitto_connect_callback_set(m, WatchConnected);
    mosquitto_subscribe_callback_set(m, WatchSubscribed);
    mosquitto_message_callback_set(m, WatchMessage);
    mosquitto_username_pw_set(m, user.c_str(), g.servicePassword.c_str());
    bool ok = !g.tls || net::UseTls(m, g.caFile.c_str());
    ok = ok && mosquitto_connect(m, g.host.c_str(), g.port, 30) == MOSQ_ERR_SUCCESS;
    auto running = [&] { return broker <= 0 || waitpid(broker, nullptr, WNOHANG) == 0; };
    // The retained presences come right after the subscription.
    auto start = std::chrono::steady_clock::now();
    while (ok && std::chrono::steady_clock::now() - start < std::chrono::seconds(5) &&
           (!watch.subscribed || std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)))
        ok = mosquitto_loop(m, 100, 1) == MOSQ_ERR_SUCCESS;
    if (ok && AnySeatPresent(watch)) {
        std::printf("The others play on; %s when their programs have ended.\n",
                    broker > 0 ? "this broker stops" : "the game's accounts go from the broker");
        std::fflush(stdout);
    }
    while (ok && AnySeatPresent(watch) && running())
        ok = mosquitto_loop(m, 200, 1) == MOSQ_ERR_SUCCESS;
    mosquitto_disconnect(m);
    mosquitto_destroy(m);
}

// ---- an instance of the program -----------------------------------------------------------

// The instance's own program folder (the program linked in, its own
// settings file naming the player) and data folder (the resources, the
// player file, the launch file).
bool PrepareInstance(const std::string& folder, const net::Launch& launch, std::string* program,
                     std::string* data) {
    std::string bin = folder + "/bin";
    *data = folder + "/data";
    if (!MakeFolder(folder) || !MakeFolder(bin) || !MakeFolder(*data))
        return false;
    std::string source = ProgramFolder() + "/zevracards";
    *program = bin + "/zevracards";
    unlink(program->c_str());
    if (link(source.c_str(), program->c_str()) != 0 && Run({"cp", source, *program}) != 0)
        return false;
    std::string help = bin + "/help";
    unlink(help.c_str());
    if (symlink((ProgramFolder() + "/help").c_str(), help.c_str()) != 0 && errno != EEXIST)
        std::fprintf(stderr, "netplay: no help pages for the instance\n");
    // The player file and the settings hold the name as the program's text.
    char person[urec::kNameWidth];
    CleanRemoteText(launch.name, sizeof launch.name, person, urec::kNameWidth - 1);
    if (!WriteFile(bin + "/KORVANTE.INI", std::string("[Settings]\nLastLogin=") + person + "\n", 0600))
        return false;
    std::string resources = DataFolder() + "/resource";
    struct stat st;
    if (stat(resources.c_str(), &st) != 0)
        resources = ProgramFolder() + "/../resource";
    std::string link = *data + "/resource";
    unlink(link.c_str());
    if (symlink(resources.c_str(), link.c_str()) != 0)
        return false;
    std::string faces = DataFolder() + "/facemaker";
    if (stat(faces.c_str(), &st) == 0) {
        std::string facesLink = *data + "/facemaker";
        unlink(facesLink.c_str());
        if (symlink(faces.c_str(), facesLink.c_str()) != 0)
            std::fprintf(stderr, "netplay: no face folder for the instance\n");
    }
    if (!net::WriteLaunchFile((*data + "/" + net::kLaunchFile).c_str(), launch))
        return false;
    // The player the program restores at a network launch.
    char here[4096];
    if (!getcwd(here, sizeof here) || chdir(data->c_str()) != 0)
        return false;
    bool ok = FindPlayerSlot(person, true, nullptr) >= 0;
    if (!ok) {
        UserRecord record;
        Game::InitUserRecord(&record);
        record.SetName(person);
        record.SetPicture(0);
        int slot = FindFreePlayerSlot();
        ok = slot >= 0 && CreatePlayerFile(slot, &record);
    }
    if (chdir(here) != 0)
        ok = false;
    return ok;
}

int RunInstance(const std::string& program, const std::string& data) {
    pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        if (chdir(data.c_str()) != 0)
            _exit(127);
        execl(program.c_str(), program.c_str(), "-startNetGame", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The player's name: --name, or the user's name (the account's when USER
// is not set); in UTF-8 (Latin-1 bytes taken as such), cut to the
// characters a player record holds, so that the program finds the player it
// was started for.
std::string PlayerName(Strings& args) {
    static_assert(kNetworkNameChars == urec::kNameWidth - 1, "a network name is a player record's name");
    const char* user = std::getenv("USER");
    std::string fallback = user && *user ? user : "";
    if (fallback.empty()) {
        const struct passwd* account = getpwuid(geteuid());
        fallback = account && account->pw_name && *account->pw_name ? account->pw_name : "Player";
    }
    std::string typed = Option(args, "--name", fallback.c_str());
    char name[sizeof net::Launch::name];
    NetworkName(typed.c_str(), static_cast<int>(typed.size()), name, sizeof name);
    return name;
}

// A path as the launcher's own folder names it: the programs run in folders
// of their own.
std::string Absolute(const std::string& path) {
    if (path.empty() || path[0] == '/')
        return path;
    char here[4096];
    if (!getcwd(here, sizeof here))
        return path;
    return std::string(here) + "/" + path;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: netplay host GAME SEATS [--name NAME] [--broker HOST:PORT --admin FILE] [--cafile FILE]\n"
                 "                               [--listen ADDRESS --cert FILE --key FILE]\n"
                 "       netplay join INVITATION [--name NAME] [--cafile FILE]\n"
                 "       netplay make-game DIR GAME SEATS [--port PORT] [--host HOST]\n"
                 "                                        [--cert FILE --key FILE --cafile FILE]\n"
                 "                                        [--broker HOST:PORT --admin FILE]\n"
                 "       netplay free-port [ADDRESS]\n"
                 "       netplay wait-port PORT [ADDRESS]\n"
                 "       netplay clear-presence LAUNCHFILE SERVICEFILE\n"
                 "       netplay raw LAUNCHFILE [--id-of SEAT] [--send BYTES COUNT] [--for SECONDS]\n");
    return 2;
}

// A bare connection of the tools' own: a credential, the launch's TLS, and
// what became of it.
struct Bare {
    bool connected = false;
    bool failed = false;
    bool closed = false;
    int connack = -1;
    int published = 0;
    std::string heard;   // the last message's payload

    static void OnConnect(mosquitto*, void* self, int rc) {
        auto* b = static_cast<Bare*>(self);
        b->connack = rc;
        b->connected = rc == 0;
        b->failed = rc != 0;
    }
    static void OnDisconnect(mosquitto*, void* self, int) { static_cast<Bare*>(self)->closed = true; }
    static void OnPublish(mosquitto*, void* self, int) { ++static_cast<Bare*>(self)->published; }
    static void OnMessage(mosquitto*, void* self, const mosquitto_message* msg) {
        static_cast<Bare*>(self)->heard.assign(static_cast<const char*>(msg->payload),
                                                static_cast<size_t>(msg->payloadlen > 0 ? msg->payloadlen : 0));
    }

    mosquitto* Open(const net::Launch& launch, const std::string& id, const std::string& user,
                    const std::string& password) {
        mosquitto_lib_init();
        mosquitto* m = mosquitto_new(id.c_str(), true, this);
        if (!m)
            return nullptr;
        mosquitto_connect_callback_set(m, OnConnect);
        mosquitto_disconnect_callback_set(m, OnDisconnect);
        mosquitto_publish_callback_set(m, OnPublish);
        mosquitto_message_callback_set(m, OnMessage);
        mosquitto_username_pw_set(m, user.c_str(), password.c_str());
        if (launch.tls)
            net::UseTls(m, launch.caFile);
        bool ok = mosquitto_connect(m, launch.host, launch.port, 30) == MOSQ_ERR_SUCCESS;
        for (int i = 0; ok && i < 500 && !connected && !failed && !closed; ++i)
            ok = mosquitto_loop(m, 10, 1) == MOSQ_ERR_SUCCESS;
        return m;
    }
    // Runs the connection for ms (or until it ends).
    void Run(mosquitto* m, int ms) {
        for (int i = 0; i < ms / 10 && !closed; ++i)
            if (mosquitto_loop(m, 10, 1) != MOSQ_ERR_SUCCESS)
                closed = true;
    }
};

// A seat's topic "zc/GAME/p/SEAT/WHAT" of the launch's game.
std::string SeatTopic(const net::Launch& launch, int seat, const char* what) {
    return std::string("zc/") + launch.game + "/p/" + std::to_string(seat) + "/" + what;
}

int ClearPresence(const Strings& args) {
    net::Launch launch;
    std::string user, password;
    if (args.size() != 2 || !net::ReadLaunchFile(args[0].c_str(), &launch) || !ReadCredential(args[1], &user, &password))
        return Usage();
    Bare state;
    mosquitto* m = state.Open(launch, user, user, password);
    if (!m)
        return 1;
    std::string topic = SeatTopic(launch, launch.player, "presence");
    bool ok = state.connected && mosquitto_publish(m, nullptr, topic.c_str(), 0, nullptr, 1, true) == MOSQ_ERR_SUCCESS;
    for (int i = 0; ok && i < 500 && state.published == 0 && !state.closed; ++i)
        ok = mosquitto_loop(m, 10, 1) == MOSQ_ERR_SUCCESS;
    ok = ok && state.published > 0;
    Disconnect(m);
    if (!ok)
        std::fprintf(stderr, "netplay: the seat's presence was not cleared\n");
    return ok ? 0 : 1;
}

// A bare client with a seat's credential. With --id-of it first reads that
// seat's presence and then claims, one after the other, each client id that
// seat's program might have (its user name followed by the presence's word,
// and its user name); else it uses its own. It sends COUNT frames of BYTES
// bytes whose header claims all of them on its seat's frame topic, stays
// SECONDS on each connection, and prints what each connection got.
int Raw(Strings args) {
    std::string idOf = Option(args, "--id-of", "");
    std::string seconds = Option(args, "--for", "3");
    std::string bytes, count;
    for (size_t i = 0; i + 2 < args.size(); ++i)
        if (args[i] == "--send") {
            bytes = args[i + 1];
            count = args[i + 2];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 3);
            break;
        }
    net::Launch launch;
    if (args.size() != 1 || !net::ReadLaunchFile(args[0].c_str(), &launch))
        return Usage();
    char user[64], victim[64];
    net::SeatUser(launch.game, launch.player, user, sizeof user);
    Strings ids = {user};
    int claimed = idOf.empty() ? launch.player : std::atoi(idOf.c_str());
    if (!idOf.empty()) {
        net::SeatUser(launch.game, claimed, victim, sizeof victim);
        Bare reader;
        mosquitto* m = reader.Open(launch, user, user, launch.password);
        std::string presence = SeatTopic(launch, claimed, "presence");
        if (m && reader.connected) {
            mosquitto_subscribe(m, nullptr, presence.c_str(), 1);
            for (int i = 0; i < 200 && reader.heard.empty() && !reader.closed; ++i)
                mosquitto_loop(m, 10, 1);
        }
        if (m)
            Disconnect(m);
        std::string word = reader.heard.substr(0, reader.heard.find(' '));
        ids = {victim};
        if (!word.empty())
            ids.insert(ids.begin(), std::string(victim) + "-" + word);
    }
    for (const std::string& id : ids) {
        Bare state;
        mosquitto* m = state.Open(launch, id, user, launch.password);
        if (!m)
            return 1;
        if (state.connected)
            std::printf("raw: connected, claiming the client id %s of seat %d\n", id.c_str(), claimed + 1);
        else
            std::printf("raw: refused (%d), claiming the client id %s of seat %d\n", state.connack, id.c_str(), claimed + 1);
        std::fflush(stdout);
        long size = std::atol(bytes.c_str());
        if (state.connected && size >= 5) {
            std::vector<uint8_t> frame(static_cast<size_t>(size), 'x');
            uint32_t payload = static_cast<uint32_t>(size - 5);
            for (int i = 0; i < 4; ++i)
                frame[static_cast<size_t>(i)] = static_cast<uint8_t>(payload >> (8 * i));
            frame[4] = 128;
            std::string topic = SeatTopic(launch, launch.player, "frame");
            // (a broker that refuses the packet closes the connection as it
            // comes: the library then reports the send as failed)
            int tries = std::atoi(count.c_str()), sent = 0;
            for (int i = 0; i < tries && !state.closed; ++i)
                if (mosquitto_publish(m, nullptr, topic.c_str(), static_cast<int>(size), frame.data(), 1, false) ==
                    MOSQ_ERR_SUCCESS)
                    ++sent;
            std::printf("raw: sent %d of %d frames of %ld bytes\n", sent, tries, size);
            std::fflush(stdout);
        }
        if (state.connected) {
            state.Run(m, std::atoi(seconds.c_str()) * 1000);
            std::printf(state.closed ? "raw: the broker closed the connection\n" : "raw: still connected\n");
            std::fflush(stdout);
        }
        Disconnect(m);
    }
    return 0;
}

// The seats of a game: 2 to 4, Gin Rummy and Cribbage 2 only.
bool ParseSeats(const std::string& game, const std::string& text, int* seats) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    const char* option = GameOption(game);
    bool twoOnly = option && (std::strcmp(option, "Gin Rummy") == 0 || std::strcmp(option, "Cribbage") == 0);
    if (!end || *end || n < 2 || n > net::kMaxSeats || (twoOnly && n != 2))
        return false;
    *seats = static_cast<int>(n);
    return true;
}

int MakeGame(Strings args) {
    GameSetup g;
    std::string port = Option(args, "--port", "");
    g.host = Option(args, "--host", "127.0.0.1");
    std::string cert = Absolute(Option(args, "--cert", ""));
    std::string key = Absolute(Option(args, "--key", ""));
    g.caFile = Absolute(Option(args, "--cafile", ""));
    std::string broker = Option(args, "--broker", "");
    std::string admin = Absolute(Option(args, "--admin", ""));
    g.tls = !cert.empty();
    if (g.tls != !key.empty() || (!IsLoopback(g.host) && !g.tls))
        return Usage();
    if (args.size() != 3 || !GameOption(args[1]) || !ParseSeats(args[1], args[2], &g.seats))
        return Usage();
    g.option = GameOption(args[1]);
    g.port = port.empty() ? FreePort(g.host) : std::atoi(port.c_str());
    if (g.port <= 0 || !NewGame(&g))
        return 1;
    if (!MakeFolder(args[0]))
        return 1;
    char absolute[4096];
    if (!realpath(args[0].c_str(), absolute))
        return 1;
    std::string dir = absolute;
    AdminAccount adminAccount;
    if (!broker.empty()) {
        if (!ReadAdmin(admin, &adminAccount) || !UseBrokerOfPlayers(broker, adminAccount, &g) ||
            !MakeFolder(dir + "/broker") ||
            !WriteFile(dir + "/broker/service", ServiceUser(g) + " " + g.servicePassword + "\n", 0600))
            return 1;
    } else if (!WriteBrokerFiles(g, dir + "/broker", g.host, cert, key)) {
        return 1;
    }
    for (int i = 0; i < g.seats; ++i) {
        std::string seat = dir + "/seat" + std::to_string(i);
        net::Launch launch = SeatLaunch(g, i, "Player " + std::to_string(i + 1));
        if (!MakeFolder(seat) || !net::WriteLaunchFile((seat + "/" + net::kLaunchFile).c_str(), launch))
            return 1;
    }
    std::printf("%d\n", g.port);
    return 0;
}

// Whether the launch's seat gets in, told on the terminal when it doesn't.
bool SeatGetsIn(const net::Launch& launch) {
    net::SeatCheck look = net::CheckSeat(launch, 8000, 2000);
    if (look.look != net::SeatLook::Free)
        SayProblem(look.reason);
    return look.look == net::SeatLook::Free;
}

int Host(Strings args) {
    GameSetup g;
    std::string name = PlayerName(args);
    std::string broker = Option(args, "--broker", "");
    std::string admin = Absolute(Option(args, "--admin", ""));
    g.caFile = Absolute(Option(args, "--cafile", ""));
    std::string listen = Option(args, "--listen", "127.0.0.1");
    std::string cert = Absolute(Option(args, "--cert", ""));
    std::string key = Absolute(Option(args, "--key", ""));
    if (args.size() != 2 || !GameOption(args[0]) || !ParseSeats(args[0], args[1], &g.seats))
        return Usage();
    g.option = GameOption(args[0]);
    if (!NewGame(&g))
        return 1;
    std::string games = DataFolder() + "/net";
    if (!MakeFolder(DataFolder()) || !MakeFolder(games))
        return 1;
    std::string folder = games + "/" + g.id;
    pid_t brokerPid = -1;
    AdminAccount adminAccount;
    if (!broker.empty()) {
        if (!ReadAdmin(admin, &adminAccount) || !UseBrokerOfPlayers(broker, adminAccount, &g))
            return 1;
    } else {
        if (!IsLoopback(listen) && (cert.empty() || key.empty())) {
            std::fprintf(stderr, "netplay: a broker on %s needs TLS: give --cert and --key\n", listen.c_str());
            return 2;
        }
        g.host = listen == "localhost" ? "127.0.0.1" : listen;
        g.tls = !cert.empty();
        // The host's own connections trust a self-signed certificate.
        if (g.tls && g.caFile.empty())
            g.caFile = cert;
        g.port = FreePort(listen);
        if (g.port <= 0 || !MakeFolder(folder) || !WriteBrokerFiles(g, folder + "/broker", listen, cert, key))
            return 1;
        brokerPid = StartBroker(folder + "/broker", listen, g.port);
    }
    // What stays of the game once it is over: the broker and its files, or
    // the seats' accounts on the players' broker.
    auto cleanUp = [&] {
        if (brokerPid > 0) {
            kill(brokerPid, SIGTERM);
            waitpid(brokerPid, nullptr, 0);
        }
        if (broker.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        } else {
            DeleteDynsecClients(g, adminAccount);
        }
    };
    net::Launch launch = SeatLaunch(g, 0, name);
    if ((broker.empty() && brokerPid <= 0) || !SeatGetsIn(launch)) {
        cleanUp();
        return 1;
    }
    std::printf("A game of %s for %d people. Send each friend one of these lines; they start it with\n"
                "./play join LINE\n\n",
                g.option.c_str(), g.seats);
    for (int i = 1; i < g.seats; ++i)
        std::printf("  seat %d: %s\n", i + 1, Invitation(g, i).c_str());
    std::printf("\n");
    std::fflush(stdout);
    std::string program, data;
    int result = 1;
    if (PrepareInstance(games + "/" + g.id + "-0", launch, &program, &data))
        result = RunInstance(program, data);
    else
        std::fprintf(stderr, "netplay: could not prepare the program's folder\n");
    WaitForOtherSeats(g, brokerPid);
    cleanUp();
    return result;
}

int Join(Strings args) {
    std::string name = PlayerName(args);
    std::string cafile = Absolute(Option(args, "--cafile", ""));
    net::Launch launch;
    if (args.size() != 1)
        return Usage();
    bool noSuchSeat = false;
    if (!net::ParseInvitation(args[0].c_str(), &launch, &noSuchSeat)) {
        if (noSuchSeat)
            std::fprintf(stderr, "netplay: the invitation names a seat no game has: a game has at most %d seats\n",
                         net::kMaxSeats);
        else
            std::fprintf(stderr, "netplay: that is not an invitation; an invitation looks like "
                                 "zc1:HOST:PORT:GAME:SEAT:PASSWORD (zct1: for a broker that speaks TLS), as "
                                 "\"./play host\" prints it\n");
        return 2;
    }
    std::snprintf(launch.name, sizeof launch.name, "%s", name.c_str());
    std::snprintf(launch.caFile, sizeof launch.caFile, "%s", cafile.c_str());
    std::string games = DataFolder() + "/net";
    if (!MakeFolder(DataFolder()) || !MakeFolder(games))
        return 1;
    std::string program, data;
    if (!PrepareInstance(games + "/" + launch.game + "-" + std::to_string(launch.player), launch, &program, &data)) {
        std::fprintf(stderr, "netplay: could not prepare the program's folder\n");
        return 1;
    }
    // The program itself would only go back to its start room.
    if (!Answers(launch.host, launch.port)) {
        SayProblem(net::NothingListening(launch.host, launch.port));
        return 1;
    }
    if (!SeatGetsIn(launch))
        return 1;
    return RunInstance(program, data);
}

}  // namespace

int main(int argc, char** argv) {
    Strings args(argv + 1, argv + argc);
    if (args.empty())
        return Usage();
    std::string command = args[0];
    args.erase(args.begin());
    if (command == "free-port" && args.size() <= 1) {
        int port = FreePort(args.empty() ? "127.0.0.1" : args[0]);
        if (port <= 0)
            return 1;
        std::printf("%d\n", port);
        return 0;
    }
    if (command == "wait-port" && (args.size() == 1 || args.size() == 2)) {
        int port = std::atoi(args[0].c_str());
        std::string address = args.size() == 2 ? args[1] : "127.0.0.1";
        for (int i = 0; i < 400; ++i) {
            if (Listening(address, port))
                return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return 1;
    }
    if (command == "make-game")
        return MakeGame(args);
    if (command == "clear-presence")
        return ClearPresence(args);
    if (command == "raw")
        return Raw(args);
    if (command == "host")
        return Host(args);
    if (command == "join")
        return Join(args);
    return Usage();
}
