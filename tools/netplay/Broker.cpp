#include "tools/netplay/Broker.h"

#include <fcntl.h>
#include <mosquitto.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include "network/LaunchCheck.h"
#include "tools/netplay/Checks.h"

namespace netplay {

namespace {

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

}  // namespace

// Every client's id is its user name, so that nobody can take another's
// connection with its id, and no packet may be bigger than the largest of
// the game's.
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

pid_t StartBroker(const std::string& folder, const std::string& listen, int port) {
    std::string conf = folder + "/mosquitto.conf", err = folder + "/mosquitto.err";
    char* argv[] = {const_cast<char*>("mosquitto"), const_cast<char*>("-c"), conf.data(), nullptr};
    pid_t launcher = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // (mosquitto takes SIGHUP as "read the configuration again")
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != launcher)
            _exit(127);
        ResetChildSignals();
        int out = open("/dev/null", O_WRONLY);
        int errors = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || errors < 0 || dup2(out, 1) < 0 || dup2(errors, 2) < 0)
            _exit(127);
        execvp(argv[0], argv);
        _exit(127);
    }
    if (pid < 0) {
        std::fprintf(stderr, "netplay: the broker (mosquitto) could not be started\n");
        return -1;
    }
    bool ended = false, listening = false;
    int status = 0;
    for (int i = 0; i < 200 && !ended && !listening; ++i) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        listening = !ended && Listening(listen, port);
        if (!ended && !listening)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    if (listening)
        return pid;
    if (!ended)
        StopBroker(pid);
    std::string why = LastBrokerError(folder);
    if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 127)
        std::fprintf(stderr, "netplay: the broker (mosquitto) could not be started\n");
    else
        std::fprintf(stderr, "netplay: the broker (mosquitto) %s %s:%d%s%s\n",
                     ended ? "ended before it listened on" : "did not listen on", listen.c_str(), port,
                     why.empty() ? "" : ": ", why.c_str());
    return -1;
}

void StopBroker(pid_t broker) {
    // (one that has ended is not signalled: its pid may be another's now)
    if (broker <= 0 || waitpid(broker, nullptr, WNOHANG) != 0)
        return;
    kill(broker, SIGTERM);
    while (waitpid(broker, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// The connection trusts the authority the host was given.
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

}  // namespace netplay
