/*
 * Opens MQTT connections to a game's broker and puts what went wrong with one into a sentence for
 * the player. CheckSeat hands the library a Probe on its own stack, sets the client up through
 * ConfigureConnection and ConnectLimited, then drives mosquitto_loop itself, so the callbacks run
 * inside those library calls and fill the Probe between two rounds of its wait loops. When the
 * probe neither settles nor loses its connection, DescribeFailure reads the gathered ConnectTrace
 * and may open a second connection through SpeaksTls. The mosquitto library has to be initialised
 * before any of this is called.
 */
#include "network/LaunchCheck.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace net {

namespace {

constexpr char kSystemAuthorities[] = "/etc/ssl/certs";
constexpr int kKeepAlive = 30;

// The steady clock never runs back, so a change of the system's time neither shortens nor
// stretches a wait.
long long ElapsedMs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count();
}

// The sentence of a template with its "%1" and "%2" filled in.
std::string Fill(const char* text, const std::string& first, const std::string& second = "") {
    std::string out;
    for (const char* p = text; *p; ++p) {
        // At the last character p[1] is the closing zero, so a '%' at the very end is copied as it
        // stands. Filled-in text is not scanned again: a "%2" inside a file name stays.
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            out += p[1] == '1' ? first : second;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// A look at one seat: its presence, then the echo on the probe's own topic,
// which comes back after the retained presence.
struct Probe {
    std::string presence;
    std::string echo;
    // The message id of the echo's SUBSCRIBE. Real ids start at 1, so -1 matches no SUBACK.
    int echoSubscription = -1;
    bool connected = false;
    bool lost = false;       // the connection ended after it was accepted
    // Set by the empty echo; until then an empty holder doesn't yet mean a free seat.
    bool settled = false;
    std::string holder;      // the presence's text, empty when the seat is free
    ConnectTrace trace;

    // Runs for a refusal too: the code is stored before the return, so that DescribeFailure can
    // tell a refusal from silence.
    static void OnConnect(mosquitto* m, void* self, int rc) {
        auto* p = static_cast<Probe*>(self);
        p->trace.connack = rc;
        if (rc != 0)
            return;
        p->connected = true;
        // The presence has to be subscribed before the echo: the echo coming back proves something
        // about the presence only in this order.
        mosquitto_subscribe(m, nullptr, p->presence.c_str(), 1);
        mosquitto_subscribe(m, &p->echoSubscription, p->echo.c_str(), 1);
    }
    // An end after a refusal (connack above 0) sets neither flag, so the refusal stays the reason
    // that is told.
    static void OnDisconnect(mosquitto*, void* self, int) {
        auto* p = static_cast<Probe*>(self);
        if (p->connected)
            p->lost = true;
        else if (p->trace.connack < 0)
            p->trace.closed = true;
    }
    // Waits for the SUBACK of the echo's own subscription: a message published before it could
    // pass the broker unsubscribed and never come back. It is not retained, so nothing stays on
    // the topic for a later look.
    static void OnSubscribe(mosquitto* m, void* self, int id, int, const int*) {
        auto* p = static_cast<Probe*>(self);
        if (id == p->echoSubscription)
            mosquitto_publish(m, nullptr, p->echo.c_str(), 0, nullptr, 1, false);
    }
    static void OnMessage(mosquitto*, void* self, const mosquitto_message* m) {
        auto* p = static_cast<Probe*>(self);
        if (!m || !m->topic)
            return;
        // Runs again for each change of the presence. An empty payload empties holder, which is
        // how a seat becomes free while CheckSeat waits.
        if (p->presence == m->topic)
            p->holder.assign(static_cast<const char*>(m->payload), static_cast<size_t>(m->payloadlen > 0 ? m->payloadlen : 0));
        else if (p->echo == m->topic && m->payloadlen == 0)
            p->settled = true;
    }
    static void OnLog(mosquitto*, void* self, int level, const char* text) {
        TraceLog(&static_cast<Probe*>(self)->trace, level, text);
    }
};

// What an OpenSSL error line says, without its codes ("OpenSSL Error[0]:
// error:0A000126:SSL routines::unexpected eof while reading").
std::string TlsReason(const std::string& line) {
    // Takes what follows the last "::", or else the last single colon: "SSL routines:x:wrong
    // version number" gives "wrong version number". A line without a colon is returned whole.
    size_t at = line.rfind("::");
    if (at == std::string::npos)
        at = line.rfind(':');
    return at == std::string::npos ? line : line.substr(at + (line.compare(at, 2, "::") == 0 ? 2 : 1));
}

// done ends the wait, answered is the result: a connection that closes unanswered sets done alone.
struct TlsLook {
    bool answered = false;
    bool done = false;
};

}  // namespace

bool ConfigureConnection(mosquitto* m, const Launch& launch, const char* user, std::string* why) {
    // To be set before connecting: the packet size that ConnectLimited announces is a property of
    // MQTT v5.
    mosquitto_int_option(m, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    // Moves are small and answered at once: no waiting to fill packets.
    mosquitto_int_option(m, MOSQ_OPT_TCP_NODELAY, 1);
    if (mosquitto_username_pw_set(m, user, launch.password) != MOSQ_ERR_SUCCESS)
        return false;
    if (!launch.tls)
        return true;
    if (UseTls(m, launch.caFile))
        return true;
    if (why)
        *why = CaFileProblem(launch.caFile);
    return false;
}

std::string CaFileProblem(const char* caFile) {
    if (!caFile || !caFile[0])
        return "This machine's certificate authorities can't be read.";
    FILE* f = std::fopen(caFile, "r");
    if (!f)
        return Fill("The certificate authority file \"%1\" can't be read.", caFile);
    // (a PEM file; what a key file holds is told apart)
    char text[4096];
    // One byte is left for the closing zero that strstr needs, so at most the first 4095 bytes are
    // looked at.
    size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[n] = 0;
    // The markers leave out what stands before them, so "RSA PRIVATE KEY-----" matches too. A file
    // with both a key and a certificate is not called a key file.
    bool key = std::strstr(text, "PRIVATE KEY-----") && !std::strstr(text, "CERTIFICATE-----");
    return Fill(key ? "The certificate authority file \"%1\" holds no certificate but a private key."
                    : "The certificate authority file \"%1\" holds no certificate.",
                caFile);
}

bool UseTls(mosquitto* m, const char* caFile) {
    const char* ca = caFile && caFile[0] ? caFile : nullptr;
    // The library needs a file or a directory of authorities; exactly one of them is passed, and a
    // null caFile counts as an empty one.
    return mosquitto_tls_set(m, ca, ca ? nullptr : kSystemAuthorities, nullptr, nullptr, nullptr) == MOSQ_ERR_SUCCESS;
}

int ConnectLimited(mosquitto* m, const char* host, int port, int keepAlive) {
    mosquitto_property* properties = nullptr;
    mosquitto_property_add_int32(&properties, MQTT_PROP_MAXIMUM_PACKET_SIZE, kMaxPacketSize);
    int rc = mosquitto_connect_bind_v5(m, host, port, keepAlive, nullptr, properties);
    // The property list stays this function's own and is freed whether or not the connect
    // succeeded.
    mosquitto_property_free_all(&properties);
    return rc;
}

void TraceLog(ConnectTrace* trace, int level, const char* text) {
    // level is a bit mask, hence the test with &. Once a line is kept, later ones don't replace
    // it.
    if (!trace || !text || !(level & MOSQ_LOG_ERR) || !trace->tlsError.empty())
        return;
    if (std::strstr(text, "OpenSSL") || std::strstr(text, "CA certificates") || std::strstr(text, "TLS"))
        trace->tlsError = text;
}

std::string BrokerAddress(const char* host, int port) {
    // A colon in the host marks an IPv6 address, whose brackets keep it apart from the port: "::1"
    // with 1883 becomes "[::1]:1883".
    bool v6 = std::strchr(host, ':') != nullptr;
    return (v6 ? "[" : "") + std::string(host) + (v6 ? "]:" : ":") + std::to_string(port);
}

std::string NothingListening(const char* host, int port) {
    return Fill("No game answers at %1; is the host's \"./play host\" still running?", BrokerAddress(host, port));
}

bool SpeaksTls(const char* host, int port) {
    TlsLook look;
    mosquitto* m = mosquitto_new(nullptr, true, &look);
    if (!m)
        return false;
    // The CONNACK's code is ignored: a refusal, too, has come back through TLS.
    mosquitto_connect_callback_set(m, [](mosquitto*, void* self, int) {
        static_cast<TlsLook*>(self)->answered = true;
        static_cast<TlsLook*>(self)->done = true;
    });
    mosquitto_disconnect_callback_set(m, [](mosquitto*, void* self, int) { static_cast<TlsLook*>(self)->done = true; });
    // Only whether a handshake completes: the certificate is not looked at,
    // and no credential goes over this connection.
    bool ok = mosquitto_tls_set(m, nullptr, kSystemAuthorities, nullptr, nullptr, nullptr) == MOSQ_ERR_SUCCESS &&
              mosquitto_tls_opts_set(m, 0, nullptr, nullptr) == MOSQ_ERR_SUCCESS &&
              mosquitto_tls_insecure_set(m, true) == MOSQ_ERR_SUCCESS &&
              mosquitto_connect(m, host, port, kKeepAlive) == MOSQ_ERR_SUCCESS;
    // The three seconds begin after mosquitto_connect has returned; the time that call takes comes
    // on top.
    auto start = std::chrono::steady_clock::now();
    while (ok && !look.done && ElapsedMs(start) < 3000)
        ok = mosquitto_loop(m, 20, 1) == MOSQ_ERR_SUCCESS;
    mosquitto_destroy(m);
    return look.answered;
}

// The order of the tests matters: the specific causes come before the general ones that would also
// match. Can block for some seconds when it calls SpeaksTls.
std::string DescribeFailure(const ConnectTrace& t, const Launch& launch) {
    std::string at = BrokerAddress(launch.host, launch.port);
    // 0 is an accepted connection and -1 none answered; both go on to the tests below. Players
    // count from 0 but seats are shown from 1, so player 0 reads as seat 1.
    if (t.connack > 0)
        return Fill("The game at %1 refused the password of seat %2: the invitation is cut or mistyped, the "
                      "game has no such seat, or it has ended.",
                      at, std::to_string(launch.player + 1));
    // connectErrno has a meaning only when the library's result is MOSQ_ERR_ERRNO.
    if (t.connectResult == MOSQ_ERR_ERRNO && t.connectErrno == ECONNREFUSED)
        return NothingListening(launch.host, launch.port);
    if (t.connectResult == MOSQ_ERR_EAI || t.connectResult == MOSQ_ERR_LOOKUP)
        return Fill("The address %1 can't be found.", launch.host);
    if (t.tlsError.find("CA certificates") != std::string::npos)
        return CaFileProblem(launch.caFile);
    if (t.tlsError.find("certificate verify failed") != std::string::npos)
        return launch.caFile[0]
                   ? Fill("The certificate of the game at %1 is not one the certificate authority \"%2\" signed "
                            "for that address.",
                            at, launch.caFile)
                   : Fill("The game at %1 has a certificate no authority of this machine signed: join with "
                            "--cafile and the host's certificate.",
                            at);
    // Takes any TLS error left, so the two certificate cases must stay above it. A second
    // connection tells a failed handshake from a broker without TLS.
    if (launch.tls && (!t.tlsError.empty() || t.closed))
        return SpeaksTls(launch.host, launch.port)
                   ? Fill("The TLS handshake with the game at %1 failed: %2.", at, TlsReason(t.tlsError))
                   : Fill("The game at %1 does not speak TLS, but the invitation asks for it (zct1:).", at);
    // SpeaksTls stands last in the test, so its extra connection is made only after a plain one
    // was closed unanswered.
    if (!launch.tls && t.closed && SpeaksTls(launch.host, launch.port))
        return Fill("The game at %1 speaks TLS, but the invitation is for a plain connection (it begins with zc1:, "
                      "not zct1:).",
                      at);
    if (t.closed)
        return Fill("The game at %1 closed the connection.", at);
    return Fill("The game at %1 did not answer.", at);
}

SeatCheck CheckSeat(const Launch& launch, int connectWaitMs, int heldWaitMs) {
    SeatCheck result;
    char user[80];
    ProbeUser(launch.game, launch.player, user, sizeof user);
    Probe probe;
    // For player 2 the topics are "zc/GAME/p/2/presence" and "zc/GAME/probe/2".
    std::string root = std::string("zc/") + launch.game + "/";
    probe.presence = root + "p/" + std::to_string(launch.player) + "/presence";
    probe.echo = root + "probe/" + std::to_string(launch.player);
    // The probe's user name is its client id as well. A broker keeps one connection for a client
    // id, so a second look at the seat ends the first.
    mosquitto* m = mosquitto_new(user, true, &probe);
    if (!m) {
        result.reason = "The connection to the network game could not be made.";
        return result;
    }
    mosquitto_connect_callback_set(m, Probe::OnConnect);
    mosquitto_disconnect_callback_set(m, Probe::OnDisconnect);
    mosquitto_subscribe_callback_set(m, Probe::OnSubscribe);
    mosquitto_message_callback_set(m, Probe::OnMessage);
    mosquitto_log_callback_set(m, Probe::OnLog);
    std::string why;
    if (!ConfigureConnection(m, launch, user, &why)) {
        mosquitto_destroy(m);
        result.reason = why;
        return result;
    }
    // Cleared first and read right after the connect, so that neither an older error nor a later
    // call's is taken for this one.
    errno = 0;
    probe.trace.connectResult = ConnectLimited(m, launch.host, launch.port, kKeepAlive);
    probe.trace.connectErrno = errno;
    bool running = probe.trace.connectResult == MOSQ_ERR_SUCCESS;
    auto start = std::chrono::steady_clock::now();
    // A connection that breaks makes mosquitto_loop return an error, which ends the wait before
    // its time.
    while (running && !probe.settled && !probe.lost && ElapsedMs(start) < connectWaitMs)
        running = mosquitto_loop(m, 20, 1) == MOSQ_ERR_SUCCESS;
    if (probe.settled) {
        // The clock starts anew, so heldWaitMs doesn't shrink by the time the connect took. With
        // an empty holder the loop below doesn't run, and a free seat costs no wait.
        start = std::chrono::steady_clock::now();
        while (running && !probe.holder.empty() && !probe.lost && ElapsedMs(start) < heldWaitMs)
            running = mosquitto_loop(m, 20, 1) == MOSQ_ERR_SUCCESS;
        // A second look at the same seat at the same moment took this
        // connection's place: another program is starting for this seat.
        bool held = !probe.holder.empty() || probe.lost;
        result.look = held ? SeatLook::Held : SeatLook::Free;
        result.reason = held ? kSeatTaken : "";
    } else if (probe.lost) {
        result.look = SeatLook::Held;
        result.reason = kSeatTaken;
    } else {
        probe.trace.timedOut = running;
        // look keeps its default, Failed.
        result.reason = DescribeFailure(probe.trace, launch);
    }
    // The DISCONNECT may need some rounds of the loop to go out: at most ten, of 10 ms each. The
    // result is settled by now, so a lost that OnDisconnect sets here changes nothing.
    if (probe.connected && !probe.lost) {
        mosquitto_disconnect(m);
        for (int i = 0; i < 10 && mosquitto_loop(m, 10, 1) == MOSQ_ERR_SUCCESS; ++i) {
        }
    }
    mosquitto_destroy(m);
    return result;
}

}  // namespace net
