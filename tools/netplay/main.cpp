// The launcher of network games:
//
//   netplay host GAME SEATS [--name NAME] [--broker HOST:PORT --admin FILE]
//                           [--listen ADDRESS --cert FILE --key FILE]
//   netplay join INVITATION [--name NAME] [--cafile FILE]
//   netplay make-game DIR GAME SEATS [--port PORT] [--host HOST]
//                                    [--cert FILE --key FILE --cafile FILE]
//                                    [--broker HOST:PORT --admin FILE]
//   netplay free-port
//   netplay wait-port PORT
//   netplay clear-presence LAUNCHFILE
//
// "host" creates a game of Hearts, Spades, Bridge, Euchre, Pinochle, Gin
// Rummy ("gin", two seats) or Cribbage (two seats) for SEATS people with one
// credential per seat, starts a broker of its own on this machine unless
// --broker names one the players already run (its dynamic-security
// administrator's "USER PASSWORD" line in the file --admin), prints one
// invitation per other seat and starts this machine's program into the
// waiting room. "join" starts a program for an invitation. Each program
// runs in a folder of its own under the data folder ("net/GAME-SEAT").
// "make-game" writes a game's broker files (or, with --broker, creates its
// seats on that broker) and the seats' launch files (DIR/seatN/netgame.ini)
// without starting anything, and prints the broker's port (the tests use
// it); "free-port" prints a free port of the loopback
// address; "wait-port" waits up to ten seconds for a program to listen on
// a loopback port. "clear-presence" clears a seat's presence on the broker
// with the seat's credential while its program stays connected (the tests
// use it: the others then go on without that seat).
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

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "network/Launch.h"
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

pid_t Start(const Strings& argv) {
    std::vector<char*> v;
    for (const std::string& a : argv)
        v.push_back(const_cast<char*>(a.c_str()));
    v.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, v[0], nullptr, nullptr, v.data(), environ) != 0)
        return -1;
    return pid;
}

int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    close(fd);
    return port;
}

bool Listening(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

// True when something accepts a connection at host:port within three seconds.
bool Answers(const char* host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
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
            ok = poll(&p, 1, 3000) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &n) == 0 && error == 0;
        }
        close(fd);
    }
    freeaddrinfo(found);
    return ok;
}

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
    std::vector<std::string> passwords;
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

// The seat's rights: read the game, publish only under its own topics; the
// creator also writes the game's status and may eject.
std::string AclLines(const GameSetup& g, int seat) {
    std::string root = "zc/" + g.id + "/";
    std::string own = root + "p/" + std::to_string(seat) + "/";
    std::string acl = "user " + g.id + "-" + std::to_string(seat) + "\n";
    acl += "topic read " + root + "#\n";
    acl += "topic write " + own + "presence\n";
    acl += "topic write " + own + "frame\n";
    if (seat == 0) {
        acl += "topic write " + own + "admin\n";
        acl += "topic write " + root + "info\n";
    }
    return acl;
}

// The broker files of a game of its own broker: configuration, password
// file (hashed by mosquitto_passwd) and access rules.
bool WriteBrokerFiles(const GameSetup& g, const std::string& folder, const std::string& listen,
                      const std::string& cert, const std::string& key) {
    if (!MakeFolder(folder))
        return false;
    std::string passwords, acl;
    for (int i = 0; i < g.seats; ++i) {
        passwords += g.id + "-" + std::to_string(i) + ":" + g.passwords[static_cast<size_t>(i)] + "\n";
        acl += AclLines(g, i);
    }
    // The service's own account: it alone writes the players' chat topics
    // (lines of the gathering place); its password stays in this folder.
    char service[25];
    if (!net::RandomToken(service, 24))
        return false;
    passwords += g.id + "-service:" + std::string(service) + "\n";
    acl += "user " + g.id + "-service\ntopic read zc/" + g.id + "/#\ntopic write zc/" + g.id + "/p/+/chat\n";
    std::string passwd = folder + "/passwd", aclFile = folder + "/acl";
    if (!WriteFile(passwd, passwords, 0600) || !WriteFile(aclFile, acl, 0600) ||
        !WriteFile(folder + "/service", g.id + "-service " + std::string(service) + "\n", 0600))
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
                       "password_file " + passwd + "\n"
                       "acl_file " + aclFile + "\n"
                       "log_dest file " + folder + "/mosquitto.log\n"
                       "log_type error\nlog_type warning\nlog_type notice\n"
                       "listener " + std::to_string(g.port) + " " + listen + "\n";
    if (!cert.empty())
        conf += "certfile " + cert + "\nkeyfile " + key + "\ntls_version tlsv1.2\n";
    return WriteFile(folder + "/mosquitto.conf", conf, 0600);
}

// ---- a broker the players already run: dynamic security ----------------------------------

struct Control {
    bool connected = false, answered = false;
    std::string response;
};

void ControlConnected(mosquitto* m, void* user, int rc) {
    auto* c = static_cast<Control*>(user);
    c->connected = rc == 0;
    if (rc == 0)
        mosquitto_subscribe(m, nullptr, "$CONTROL/dynamic-security/v1/response", 1);
}

void ControlMessage(mosquitto*, void* user, const mosquitto_message* msg) {
    auto* c = static_cast<Control*>(user);
    c->response.assign(static_cast<const char*>(msg->payload), static_cast<size_t>(msg->payloadlen));
    c->answered = true;
}

// Creates a role and a client per seat through the broker's dynamic-security
// plugin, logged in as its administrator.
bool CreateDynsecClients(const GameSetup& g, const std::string& adminUser, const std::string& adminPassword,
                         const std::string& cafile) {
    mosquitto_lib_init();
    Control control;
    mosquitto* m = mosquitto_new(nullptr, true, &control);
    if (!m)
        return false;
    mosquitto_connect_callback_set(m, ControlConnected);
    mosquitto_message_callback_set(m, ControlMessage);
    mosquitto_username_pw_set(m, adminUser.c_str(), adminPassword.c_str());
    if (g.tls)
        mosquitto_tls_set(m, cafile.empty() ? nullptr : cafile.c_str(), cafile.empty() ? "/etc/ssl/certs" : nullptr,
                          nullptr, nullptr, nullptr);
    bool ok = mosquitto_connect(m, g.host.c_str(), g.port, 30) == MOSQ_ERR_SUCCESS &&
              mosquitto_loop_start(m) == MOSQ_ERR_SUCCESS;
    auto wait = [&](bool* flag) {
        for (int i = 0; i < 500 && !*flag; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return *flag;
    };
    ok = ok && wait(&control.connected);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::string root = "zc/" + g.id + "/";
    std::string commands = "{\"commands\":[";
    for (int i = 0; i < g.seats && ok; ++i) {
        std::string user = g.id + "-" + std::to_string(i);
        std::string role = "zc-" + user;
        std::string own = root + "p/" + std::to_string(i) + "/";
        auto acl = [&](const char* type, const std::string& topic) {
            return std::string("{\"command\":\"addRoleACL\",\"rolename\":\"") + role + "\",\"acltype\":\"" + type +
                   "\",\"topic\":\"" + topic + "\",\"allow\":true},";
        };
        commands += "{\"command\":\"createRole\",\"rolename\":\"" + role + "\"},";
        commands += acl("subscribePattern", root + "#");
        commands += acl("publishClientReceive", root + "#");
        commands += acl("publishClientSend", own + "presence");
        commands += acl("publishClientSend", own + "frame");
        if (i == 0) {
            commands += acl("publishClientSend", own + "admin");
            commands += acl("publishClientSend", root + "info");
        }
        commands += "{\"command\":\"createClient\",\"username\":\"" + user + "\",\"password\":\"" +
                    g.passwords[static_cast<size_t>(i)] + "\",\"roles\":[{\"rolename\":\"" + role + "\"}]}";
        commands += i + 1 < g.seats ? "," : "";
    }
    commands += "]}";
    ok = ok && mosquitto_publish(m, nullptr, "$CONTROL/dynamic-security/v1", static_cast<int>(commands.size()),
                                 commands.data(), 1, false) == MOSQ_ERR_SUCCESS;
    ok = ok && wait(&control.answered) && control.response.find("\"error\"") == std::string::npos;
    mosquitto_disconnect(m);
    mosquitto_loop_stop(m, false);
    mosquitto_destroy(m);
    if (!ok)
        std::fprintf(stderr, "netplay: the broker did not create the seats' clients\n");
    return ok;
}

// The game's seats on a broker the players already run ("HOST:PORT"),
// through its administrator named in the file admin ("USER PASSWORD").
bool UseBrokerOfPlayers(const std::string& broker, const std::string& admin, const std::string& cafile,
                        GameSetup* g) {
    size_t colon = broker.rfind(':');
    g->host = broker.substr(0, colon);
    g->port = colon == std::string::npos ? 1883 : std::atoi(broker.substr(colon + 1).c_str());
    g->tls = !cafile.empty() || !IsLoopback(g->host);
    char user[128] = "", password[128] = "";
    FILE* f = admin.empty() ? nullptr : std::fopen(admin.c_str(), "r");
    bool read = f && std::fscanf(f, "%127s %127s", user, password) == 2;
    if (f)
        std::fclose(f);
    if (!read) {
        std::fprintf(stderr, "netplay: --broker needs --admin FILE with the broker's \"USER PASSWORD\"\n");
        return false;
    }
    return CreateDynsecClients(*g, user, password, cafile);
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

// Keeps the game's own broker while the programs of other seats are still
// connected to it, so that they play on without the creator: watches the
// seats' presence with the service's account (folder/service) until none is
// left, the broker has ended or it can't be reached.
void WaitForOtherSeats(const GameSetup& g, const std::string& folder, const std::string& cert, pid_t broker) {
    char user[128] = "", password[128] = "";
    FILE* f = std::fopen((folder + "/service").c_str(), "r");
    bool read = f && std::fscanf(f, "%127s %127s", user, password) == 2;
    if (f)
        std::fclose(f);
    if (!read)
        return;
    mosquitto_lib_init();
    SeatWatch watch;
    watch.prefix = "zc/" + g.id + "/p/";
    watch.present.assign(static_cast<size_t>(g.seats), false);
    mosquitto* m = mosquitto_new(nullptr, true, &watch);
    if (!m)
        return;
    mosquitto_connect_callback_set(m, WatchConnected);
    mosquitto_subscribe_callback_set(m, WatchSubscribed);
    mosquitto_message_callback_set(m, WatchMessage);
    mosquitto_username_pw_set(m, user, password);
    if (g.tls)
        mosquitto_tls_set(m, cert.c_str(), nullptr, nullptr, nullptr, nullptr);
    bool ok = mosquitto_connect(m, g.host.c_str(), g.port, 30) == MOSQ_ERR_SUCCESS;
    // The retained presences come right after the subscription.
    auto start = std::chrono::steady_clock::now();
    while (ok && std::chrono::steady_clock::now() - start < std::chrono::seconds(5) &&
           (!watch.subscribed || std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)))
        ok = mosquitto_loop(m, 100, 1) == MOSQ_ERR_SUCCESS;
    if (ok && AnySeatPresent(watch)) {
        std::printf("The others play on; this broker stops when their programs have ended.\n");
        std::fflush(stdout);
    }
    while (ok && AnySeatPresent(watch) && waitpid(broker, nullptr, WNOHANG) == 0)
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
    if (!WriteFile(bin + "/KORVANTE.INI", std::string("[Settings]\nLastLogin=") + launch.name + "\n", 0600))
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
    bool ok = FindPlayerSlot(launch.name, true, nullptr) >= 0;
    if (!ok) {
        UserRecord record;
        Game::InitUserRecord(&record);
        record.SetName(launch.name);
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

// The player's name: --name, or the user's name; cut to what a player
// record holds, so that the program finds the player it was started for.
std::string PlayerName(Strings& args) {
    const char* user = std::getenv("USER");
    std::string name = Option(args, "--name", user && *user ? user : "Player");
    size_t width = urec::kNameWidth - 1;
    if (name.size() > width)
        name.resize(width);
    return name;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: netplay host GAME SEATS [--name NAME] [--broker HOST:PORT --admin FILE] [--cafile FILE]\n"
                 "                               [--listen ADDRESS --cert FILE --key FILE]\n"
                 "       netplay join INVITATION [--name NAME] [--cafile FILE]\n"
                 "       netplay make-game DIR GAME SEATS [--port PORT] [--host HOST]\n"
                 "                                        [--cert FILE --key FILE --cafile FILE]\n"
                 "                                        [--broker HOST:PORT --admin FILE]\n"
                 "       netplay free-port\n"
                 "       netplay wait-port PORT\n"
                 "       netplay clear-presence LAUNCHFILE\n");
    return 2;
}

struct Publisher {
    bool connected = false;
    bool failed = false;
    bool published = false;
};

int ClearPresence(const Strings& args) {
    net::Launch launch;
    if (args.size() != 1 || !net::ReadLaunchFile(args[0].c_str(), &launch))
        return Usage();
    mosquitto_lib_init();
    char user[64];
    net::SeatUser(launch.game, launch.player, user, sizeof user);
    char token[13] = "";
    net::RandomToken(token, 12);
    std::string id = std::string(user) + "-clear-" + token;
    Publisher state;
    mosquitto* m = mosquitto_new(id.c_str(), true, &state);
    if (!m)
        return 1;
    mosquitto_connect_callback_set(m, [](mosquitto*, void* self, int rc) {
        auto* p = static_cast<Publisher*>(self);
        p->connected = rc == 0;
        p->failed = rc != 0;
    });
    mosquitto_publish_callback_set(m, [](mosquitto*, void* self, int) { static_cast<Publisher*>(self)->published = true; });
    mosquitto_username_pw_set(m, user, launch.password);
    if (launch.tls)
        mosquitto_tls_set(m, launch.caFile[0] ? launch.caFile : nullptr, launch.caFile[0] ? nullptr : "/etc/ssl/certs",
                          nullptr, nullptr, nullptr);
    bool ok = mosquitto_connect(m, launch.host, launch.port, 30) == MOSQ_ERR_SUCCESS;
    for (int i = 0; ok && i < 500 && !state.connected && !state.failed; ++i)
        ok = mosquitto_loop(m, 10, 1) == MOSQ_ERR_SUCCESS;
    std::string topic = std::string("zc/") + launch.game + "/p/" + std::to_string(launch.player) + "/presence";
    ok = ok && state.connected && mosquitto_publish(m, nullptr, topic.c_str(), 0, nullptr, 1, true) == MOSQ_ERR_SUCCESS;
    for (int i = 0; ok && i < 500 && !state.published; ++i)
        ok = mosquitto_loop(m, 10, 1) == MOSQ_ERR_SUCCESS;
    ok = ok && state.published;
    mosquitto_disconnect(m);
    mosquitto_loop(m, 10, 1);
    mosquitto_destroy(m);
    if (!ok)
        std::fprintf(stderr, "netplay: the seat's presence was not cleared\n");
    return ok ? 0 : 1;
}

// The seats of a game: 2 to 4, Gin Rummy and Cribbage 2 only.
bool ParseSeats(const std::string& game, const std::string& text, int* seats) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    const char* option = GameOption(game);
    bool twoOnly = option && (std::strcmp(option, "Gin Rummy") == 0 || std::strcmp(option, "Cribbage") == 0);
    if (!end || *end || n < 2 || n > 4 || (twoOnly && n != 2))
        return false;
    *seats = static_cast<int>(n);
    return true;
}

int MakeGame(Strings args) {
    GameSetup g;
    std::string port = Option(args, "--port", "");
    g.host = Option(args, "--host", "127.0.0.1");
    std::string cert = Option(args, "--cert", "");
    std::string key = Option(args, "--key", "");
    std::string cafile = Option(args, "--cafile", "");
    std::string broker = Option(args, "--broker", "");
    std::string admin = Option(args, "--admin", "");
    g.tls = !cert.empty();
    if (g.tls != !key.empty() || (!IsLoopback(g.host) && !g.tls))
        return Usage();
    if (args.size() != 3 || !GameOption(args[1]) || !ParseSeats(args[1], args[2], &g.seats))
        return Usage();
    g.option = GameOption(args[1]);
    g.port = port.empty() ? FreePort() : std::atoi(port.c_str());
    if (g.port <= 0 || !NewGame(&g))
        return 1;
    if (!MakeFolder(args[0]))
        return 1;
    char absolute[4096];
    if (!realpath(args[0].c_str(), absolute))
        return 1;
    std::string dir = absolute;
    if (!broker.empty() ? !UseBrokerOfPlayers(broker, admin, cafile, &g)
                        : !WriteBrokerFiles(g, dir + "/broker", g.host, cert, key))
        return 1;
    for (int i = 0; i < g.seats; ++i) {
        std::string seat = dir + "/seat" + std::to_string(i);
        net::Launch launch = SeatLaunch(g, i, "Player " + std::to_string(i + 1));
        std::snprintf(launch.caFile, sizeof launch.caFile, "%s", cafile.c_str());
        if (!MakeFolder(seat) || !net::WriteLaunchFile((seat + "/" + net::kLaunchFile).c_str(), launch))
            return 1;
    }
    std::printf("%d\n", g.port);
    return 0;
}

int Host(Strings args) {
    GameSetup g;
    std::string name = PlayerName(args);
    std::string broker = Option(args, "--broker", "");
    std::string admin = Option(args, "--admin", "");
    std::string cafile = Option(args, "--cafile", "");
    std::string listen = Option(args, "--listen", "127.0.0.1");
    std::string cert = Option(args, "--cert", "");
    std::string key = Option(args, "--key", "");
    if (args.size() != 2 || !GameOption(args[0]) || !ParseSeats(args[0], args[1], &g.seats))
        return Usage();
    g.option = GameOption(args[0]);
    if (!NewGame(&g))
        return 1;
    std::string games = DataFolder() + "/net";
    if (!MakeFolder(DataFolder()) || !MakeFolder(games))
        return 1;
    pid_t brokerPid = -1;
    if (!broker.empty()) {
        if (!UseBrokerOfPlayers(broker, admin, cafile, &g))
            return 1;
    } else {
        if (!IsLoopback(listen) && (cert.empty() || key.empty())) {
            std::fprintf(stderr, "netplay: a broker on %s needs TLS: give --cert and --key\n", listen.c_str());
            return 2;
        }
        g.host = IsLoopback(listen) ? "127.0.0.1" : listen;
        g.tls = !cert.empty();
        g.port = FreePort();
        std::string folder = games + "/" + g.id;
        if (g.port <= 0 || !MakeFolder(folder) || !WriteBrokerFiles(g, folder + "/broker", listen, cert, key))
            return 1;
        brokerPid = Start({"mosquitto", "-c", folder + "/broker/mosquitto.conf"});
        for (int i = 0; i < 200 && brokerPid > 0 && !Listening(g.port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        if (brokerPid <= 0) {
            std::fprintf(stderr, "netplay: the broker (mosquitto) did not start\n");
            return 1;
        }
    }
    std::printf("A game of %s for %d people. Send each friend one of these lines; they start it with\n"
                "./play join LINE\n\n",
                g.option.c_str(), g.seats);
    for (int i = 1; i < g.seats; ++i)
        std::printf("  seat %d: %s\n", i + 1, Invitation(g, i).c_str());
    std::printf("\n");
    std::fflush(stdout);
    net::Launch launch = SeatLaunch(g, 0, name);
    if (!cafile.empty())
        std::snprintf(launch.caFile, sizeof launch.caFile, "%s", cafile.c_str());
    std::string program, data;
    int result = 1;
    if (PrepareInstance(games + "/" + g.id + "-0", launch, &program, &data))
        result = RunInstance(program, data);
    else
        std::fprintf(stderr, "netplay: could not prepare the program's folder\n");
    if (brokerPid > 0) {
        WaitForOtherSeats(g, games + "/" + g.id + "/broker", cert, brokerPid);
        kill(brokerPid, SIGTERM);
        waitpid(brokerPid, nullptr, 0);
    }
    return result;
}

int Join(Strings args) {
    std::string name = PlayerName(args);
    std::string cafile = Option(args, "--cafile", "");
    net::Launch launch;
    if (args.size() != 1 || !net::ParseInvitation(args[0].c_str(), &launch))
        return Usage();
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
        std::fprintf(stderr, "netplay: no game answers at %s:%d; is the host's \"./play host\" still running?\n",
                     launch.host, launch.port);
        return 1;
    }
    return RunInstance(program, data);
}

}  // namespace

int main(int argc, char** argv) {
    Strings args(argv + 1, argv + argc);
    if (args.empty())
        return Usage();
    std::string command = args[0];
    args.erase(args.begin());
    if (command == "free-port") {
        int port = FreePort();
        if (port <= 0)
            return 1;
        std::printf("%d\n", port);
        return 0;
    }
    if (command == "wait-port" && args.size() == 1) {
        int port = std::atoi(args[0].c_str());
        for (int i = 0; i < 400; ++i) {
            if (Listening(port))
                return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return 1;
    }
    if (command == "make-game")
        return MakeGame(args);
    if (command == "clear-presence")
        return ClearPresence(args);
    if (command == "host")
        return Host(args);
    if (command == "join")
        return Join(args);
    return Usage();
}
