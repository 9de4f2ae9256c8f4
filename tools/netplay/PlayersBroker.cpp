/*
 * Makes and deletes a game's accounts on a running broker by sending its dynamic-security plugin
 * one batch of JSON commands and reading the answer. Creating and deleting both walk Accounts and
 * name roles through RoleName, so they speak of the same clients and roles as long as the setup is
 * unchanged. Both go through RunDynsec, which connects, subscribes, publishes and waits, while the
 * mosquitto callbacks report progress in a Control. UseBrokerOfPlayers settles the address and the
 * TLS choice that the later calls and the seats' launches use.
 */
#include "tools/netplay/PlayersBroker.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "network/LaunchCheck.h"
#include "tools/netplay/Checks.h"

namespace netplay {

namespace {

// How far one RunDynsec exchange has come. The callbacks run inside mosquitto_loop on the caller's
// own thread, so plain fields are enough.
struct Control {
    bool connected = false, subscribed = false, answered = false;
    std::string response;
    net::ConnectTrace trace;
};

void ControlConnected(mosquitto* m, void* user, int rc) {
    auto* c = static_cast<Control*>(user);
    c->trace.connack = rc;
    c->connected = rc == 0;
    // The subscription waits for an accepted connection; a refused one leaves only its code in the
    // trace.
    if (rc == 0)
        mosquitto_subscribe(m, nullptr, "$CONTROL/dynamic-security/v1/response", 1);
}

void ControlSubscribed(mosquitto*, void* user, int, int, const int*) { static_cast<Control*>(user)->subscribed = true; }

void ControlDisconnected(mosquitto*, void* user, int) {
    auto* c = static_cast<Control*>(user);
    // A close after the broker's reply to the connection is no connection failure, so only one
    // before it is noted.
    if (c->trace.connack < 0)
        c->trace.closed = true;
}

void ControlMessage(mosquitto*, void* user, const mosquitto_message* msg) {
    auto* c = static_cast<Control*>(user);
    // The payload has no terminating null, so its length decides. A later message replaces an
    // earlier one.
    c->response.assign(static_cast<const char*>(msg->payload), static_cast<size_t>(msg->payloadlen));
    c->answered = true;
}

void ControlLog(mosquitto*, void* user, int level, const char* text) {
    net::TraceLog(&static_cast<Control*>(user)->trace, level, text);
}

// The text of the first "error" of a dynamic-security response.
std::string ResponseError(const std::string& response) {
    // A plain text search, not a JSON parser. In {"error":"Denied"} the key is found at 1, the
    // colon at 8 and the quotes at 9 and 16, which gives the 6 characters of Denied. An error
    // whose text can't be cut out still comes back as "an error", so it isn't taken for success.
    size_t at = response.find("\"error\"");
    if (at == std::string::npos)
        return "";
    size_t open = response.find('"', response.find(':', at) + 1);
    size_t close = open == std::string::npos ? open : response.find('"', open + 1);
    return close == std::string::npos ? "an error" : response.substr(open + 1, close - open - 1);
}

// Sends dynamic-security commands to the broker of g as its administrator
// and waits for the answer; "" when it came without an error, else what
// went wrong: the administrator is refused, nothing answers, the broker
// gives no dynamic-security answer or the plugin refuses a command.
std::string RunDynsec(const GameSetup& g, const AdminAccount& admin, const std::string& commands, const char* what) {
    mosquitto_lib_init();
    Control control;
    mosquitto* m = mosquitto_new(nullptr, true, &control);
    if (!m)
        return "the launcher's connection to the broker could not be made";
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
    // TLS has to be set up before connecting. If that fails, ok stays false and the later steps
    // fall through to Disconnect.
    bool ok = !g.tls || net::UseTls(m, g.caFile.c_str());
    if (!ok)
        why = net::CaFileProblem(g.caFile.c_str());
    if (ok) {
        // Cleared so that an older error isn't taken for the reason of this connection's failure.
        errno = 0;
        control.trace.connectResult = mosquitto_connect(m, g.host.c_str(), g.port, 30);
        control.trace.connectErrno = errno;
        ok = control.trace.connectResult == MOSQ_ERR_SUCCESS;
    }
    // Each turn waits up to 20 ms, so 5000 ms allow 250 turns. done is a reference because the
    // callbacks change it during the loop. An error clears ok for good, and later waits then
    // return at once.
    auto loopUntil = [&](const bool& done, int ms) {
        for (int i = 0; ok && !done && i < ms / 20; ++i)
            ok = mosquitto_loop(m, 20, 1) == MOSQ_ERR_SUCCESS;
        return ok && done;
    };
    std::string address = net::BrokerAddress(g.host.c_str(), g.port);
    bool connected = loopUntil(control.connected, 5000);
    // A reason already found, such as an unusable CA file, is kept.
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
    // The subscription must be confirmed before the commands go out, or the answer could pass by
    // before the launcher listens for it.
    if (connected && !(loopUntil(control.subscribed, 5000) &&
                       mosquitto_publish(m, nullptr, "$CONTROL/dynamic-security/v1", static_cast<int>(commands.size()),
                                         commands.data(), 1, false) == MOSQ_ERR_SUCCESS &&
                       loopUntil(control.answered, 5000)))
        why = "the broker at " + address + " gave no dynamic-security answer: it needs the dynamic-security plugin";
    if (why.empty() && !ResponseError(control.response).empty())
        why = "the broker's dynamic-security plugin refused " + std::string(what) + ": " + ResponseError(control.response);
    Disconnect(m);
    return why;
}

// The user ID-service gets the role zc-ID-service. DeleteCommand passes "$c" through here, so that
// the shell fills in the user.
std::string RoleName(const std::string& user) { return "zc-" + user; }

// A role and a client per account (the client bound to its user name as
// its client id), through the broker's dynamic-security plugin.
std::string CreateDynsecClients(const GameSetup& g, const AdminAccount& admin) {
    // Order matters within the batch: a role exists before its rights are added and before a
    // client is given it. Names, topics and passwords are put into the JSON unescaped, so they
    // must hold no quotes or backslashes.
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
            // Reading takes two rights, one to subscribe and one to receive what is published. The
            // service's account, with one topic to read and two to write, therefore comes to 1 + 2
            // + 2 + 1 = 6 commands.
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

// The shell command that deletes the game's clients and roles with
// mosquitto_ctrl, its administrator's password read from the --admin file.
std::string DeleteCommand(const GameSetup& g, const AdminAccount& admin) {
    // awk fetches the password when the command is run, so the printed line doesn't show it.
    std::string ctrl = "mosquitto_ctrl -h " + ShellWord(g.host) + " -p " + std::to_string(g.port) + " -u " +
                       ShellWord(admin.user) + " -P \"$(awk '{print $2}' " + ShellWord(admin.file) + ")\"";
    // Without a CA file of its own the command names the system's certificate folder, so that
    // mosquitto_ctrl still speaks TLS.
    if (g.tls)
        ctrl += g.caFile.empty() ? " --capath /etc/ssl/certs" : " --cafile " + ShellWord(g.caFile);
    std::string clients;
    for (const Account& a : Accounts(g))
        clients += " " + a.user;
    return "d() { " + ctrl + " dynsec \"$@\"; }; for c in" + clients + "; do d deleteClient $c; d deleteRole " +
           RoleName("$c") + "; done";
}

}  // namespace

bool ReadAdmin(const std::string& file, AdminAccount* admin) {
    // Kept for DeleteCommand, which names this file if the accounts can't be deleted later.
    admin->file = file;
    if (file.empty() || !ReadCredential(file, &admin->user, &admin->password)) {
        std::fprintf(stderr, "netplay: --broker needs --admin FILE with the broker's \"USER PASSWORD\"\n");
        return false;
    }
    return true;
}

void Disconnect(mosquitto* m) {
    mosquitto_disconnect(m);
    // One more turn of the loop lets the DISCONNECT go out before the client is destroyed.
    mosquitto_loop(m, 10, 1);
    mosquitto_destroy(m);
}

std::string DeleteDynsecClients(const GameSetup& g, const AdminAccount& admin) {
    std::string commands = "{\"commands\":[";
    bool first = true;
    for (const Account& a : Accounts(g)) {
        commands += std::string(first ? "" : ",") + "{\"command\":\"deleteClient\",\"username\":\"" + a.user +
                    "\"},{\"command\":\"deleteRole\",\"rolename\":\"" + RoleName(a.user) + "\"}";
        first = false;
    }
    commands += "]}";
    std::string why = RunDynsec(g, admin, commands, "to delete the game's accounts");
    if (why.empty())
        return "";
    // The caller prints this as one line, so the command stands last, where it can be copied
    // whole.
    return why + ", so the game's clients and roles stay on it; once it answers, delete them with: " +
           DeleteCommand(g, admin);
}

// "HOST:PORT", a v6 address in brackets.
bool UseBrokerOfPlayers(const std::string& broker, const AdminAccount& admin, GameSetup* g) {
    // The last colon parts the port: "[::1]:1884" gives the host ::1 and port 1884. Without a
    // colon the whole text is the host, and the port is MQTT's usual 1883.
    size_t colon = broker.rfind(':');
    g->host = broker.substr(0, colon);
    if (g->host.size() > 2 && g->host.front() == '[' && g->host.back() == ']')
        g->host = g->host.substr(1, g->host.size() - 2);
    g->port = colon == std::string::npos ? 1883 : std::atoi(broker.substr(colon + 1).c_str());
    // Only a loopback broker without a CA file is spoken to without TLS. This is settled before
    // CreateDynsecClients, whose connection already depends on it.
    g->tls = !g->caFile.empty() || !IsLoopback(g->host);
    std::string why = CreateDynsecClients(*g, admin);
    if (!why.empty())
        SayProblem(why);
    return why.empty();
}

}  // namespace netplay
