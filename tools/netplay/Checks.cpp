/*
 * Answers, before a launch, whether the game, address, display, invitation and seat will do,
 * mostly as a reason that is empty when all is well. The game questions read one table, kGames,
 * through FindGame. The network questions resolve a host and try its addresses in turn until one
 * works, closing each socket again. The display check reads the environment and looks for a socket
 * file, and SeatGetsIn leaves the question to net::CheckSeat and prints its reason.
 */
#include "tools/netplay/Checks.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "network/LaunchCheck.h"

namespace netplay {

namespace {

struct NetworkGame {
    const char* word;     // as "./play host" takes it
    const char* option;   // as the service's option spells it
    // Both ends count; equal ones mean a fixed number of seats.
    int fewest, most;
};

// Words must be lower case, as FindGame lowers only the text it is given. NetworkGames lists a row
// as "2 seats" when most is 2 and as "2 to 4" otherwise, so a row with another range needs a
// change there too.
constexpr NetworkGame kGames[] = {
    {"hearts", "Hearts", 2, 4},     {"spades", "Spades", 2, 4}, {"bridge", "Bridge", 2, 4},
    {"euchre", "Euchre", 2, 4},     {"pinochle", "Pinochle", 2, 4}, {"gin", "Gin Rummy", 2, 2},
    {"cribbage", "Cribbage", 2, 2},
};

std::string Lower(const std::string& text) {
    std::string t;
    for (char c : text)
        t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// Matches the word, not the option's spelling: "GIN" is found, "Gin Rummy" is not.
const NetworkGame* FindGame(const std::string& text) {
    for (const NetworkGame& g : kGames)
        if (Lower(text) == g.word)
            return &g;
    return nullptr;
}

// The addresses of host, for a stream socket.
addrinfo* Resolve(const char* host, int port) {
    addrinfo hints{};
    // Takes IPv4 and IPv6 alike. The caller frees the list with freeaddrinfo; null means that
    // nothing was found.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, std::to_string(port).c_str(), &hints, &found) != 0)
        return nullptr;
    return found;
}

bool IsSocket(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// An unset variable and an empty one look the same to the callers.
std::string Variable(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A Wayland display as its client library finds one: a socket handed over,
// or WAYLAND_DISPLAY's socket (wayland-0 by default) in XDG_RUNTIME_DIR.
bool WaylandDisplay() {
    if (!Variable("WAYLAND_SOCKET").empty())
        return true;
    std::string name = Variable("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    // An absolute name is the socket's own path and needs no XDG_RUNTIME_DIR.
    if (name[0] == '/')
        return IsSocket(name);
    std::string runtime = Variable("XDG_RUNTIME_DIR");
    return !runtime.empty() && IsSocket(runtime + "/" + name);
}

// at must lie inside t.
bool Blank(const std::string& t, size_t at) { return std::strchr(" \t\r\n", t[at]) != nullptr; }

// The quote (or blank) text begins (end false) or ends with: its length, 0
// when there is none.
size_t QuoteAt(const std::string& text, bool end) {
    // Some entries are several bytes long, so the length is returned for the caller to erase a
    // whole quote and not a part of one.
    static const char* const kQuotes[] = {"\"", "'", "`", "\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x98",
                                          "\xE2\x80\x99", "\xE2\x80\x9E", "\xC2\xAB", "\xC2\xBB", "\xC2\xA0"};
    if (!text.empty() && Blank(text, end ? text.size() - 1 : 0))
        return 1;
    for (const char* q : kQuotes) {
        size_t n = std::strlen(q);
        if (text.size() >= n && text.compare(end ? text.size() - n : 0, n, q) == 0)
            return n;
    }
    return 0;
}

// The length of a leading "seat N:" (any case), 0 when there is none.
size_t SeatPrefix(const std::string& text) {
    // "Seat 2: abc" gives 7, up to and including the colon; the blank after it is left to
    // CleanInvitation's next round. Without a digit or the colon, as in "seat: abc", the result is
    // 0 and the text stays whole.
    if (Lower(text.substr(0, 4)) != "seat")
        return 0;
    size_t at = 4;
    while (at < text.size() && Blank(text, at))
        ++at;
    size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    return at > digits && at < text.size() && text[at] == ':' ? at + 1 : 0;
}

}  // namespace

// The pointer leads into the constant table, so it stays valid and is not to be freed.
const char* GameOption(const std::string& text) {
    const NetworkGame* g = FindGame(text);
    return g ? g->option : nullptr;
}

std::string NetworkGames() {
    std::string twoToFour, two;
    for (const NetworkGame& g : kGames) {
        std::string& list = g.most == 2 ? two : twoToFour;
        list += std::string(list.empty() ? "" : ", ") + g.word;
    }
    return twoToFour + " (2 to 4 seats), " + two + " (2 seats)";
}

// *seats is written only when the result is "", so the caller's value survives a refusal.
std::string SeatsProblem(const std::string& game, const std::string& text, int* seats) {
    const NetworkGame* g = FindGame(game);
    std::string games = "; the network games are " + NetworkGames();
    if (!g)
        return "\"" + game + "\" is no network game" + games;
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    // *end is non-zero when something follows the number, as in "3x". A number too big for long
    // comes back as its limit and fails the range test, which also makes the cast to int below
    // lossless.
    if (text.empty() || !end || *end || n < g->fewest || n > g->most) {
        std::string range = g->fewest == g->most ? std::to_string(g->most)
                                                 : std::to_string(g->fewest) + " to " + std::to_string(g->most);
        return std::string("a network game of ") + g->option + " has " + range + " seats, not " + text + games;
    }
    *seats = static_cast<int>(n);
    return "";
}

int FreePort(const std::string& address, std::string* why) {
    // Port 0 lets the system choose a free port at bind.
    addrinfo* found = Resolve(address.c_str(), 0);
    int port = -1, error = 0;
    for (addrinfo* a = found; a && port < 0; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd < 0) {
            error = errno;
            continue;
        }
        sockaddr_storage bound{};
        socklen_t n = sizeof bound;
        // getsockname tells which port was chosen; the address family decides which structure
        // holds it.
        if (bind(fd, a->ai_addr, a->ai_addrlen) == 0 && getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &n) == 0)
            port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                     : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
        else
            error = errno;
        // The port is given up here, so that a program started later can listen on it.
        close(fd);
    }
    if (found)
        freeaddrinfo(found);
    // error is from the last address that failed, and matters only when none gave a port.
    if (port < 0 && why) {
        if (!found)
            *why = "the address " + address + " can't be found";
        else if (error == EADDRNOTAVAIL)
            *why = "this machine has no address " + address +
                   ": --listen takes one of its own (\"ip -brief address\" lists them)";
        else
            *why = "no port of " + address + " can be listened on: " + std::strerror(error);
    }
    return port;
}

// waitMs holds for each address, so a name with several of them can take longer in all.
bool Answers(const char* host, int port, int waitMs) {
    addrinfo* found = Resolve(host, port);
    bool ok = false;
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        // Non-blocking, so that connect returns at once and poll sets the limit on the wait.
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
            continue;
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            ok = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int error = 0;
            socklen_t n = sizeof error;
            // A refused connection wakes poll as well, so SO_ERROR has to tell success from
            // failure.
            ok = poll(&p, 1, waitMs) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &n) == 0 && error == 0;
        }
        close(fd);
    }
    if (found)
        freeaddrinfo(found);
    return ok;
}

// The short wait suits StartBroker, which asks again and again while the broker comes up.
bool Listening(const std::string& address, int port) { return Answers(address.c_str(), port, 200); }

bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }

std::string DisplayProblem() {
    std::string asked = Variable("SDL_VIDEODRIVER");
    std::string drivers = asked.empty() ? "x11,wayland" : asked;
    // One driver a round: "x11,wayland" is read at 0 and at 4, then at becomes 12, past the size
    // of 11, and the loop ends.
    for (size_t at = 0; at <= drivers.size();) {
        size_t comma = drivers.find(',', at);
        std::string driver = Lower(drivers.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        at = comma == std::string::npos ? drivers.size() + 1 : comma + 1;
        // One usable driver is enough. A driver other than these two is taken at its word, and an
        // empty entry counts for nothing.
        if (driver == "x11" ? !Variable("DISPLAY").empty() : driver == "wayland" ? WaylandDisplay() : !driver.empty())
            return "";
    }
    return "there is no display for the game's window (DISPLAY and WAYLAND_DISPLAY name none" +
           (asked.empty() ? std::string() : ", and SDL_VIDEODRIVER is " + asked) +
           "): start it in a terminal of the desktop, or log in with ssh -X";
}

std::string CleanInvitation(const Strings& words) {
    std::string text;
    for (const std::string& w : words)
        text += (text.empty() ? "" : " ") + w;
    // Quotes, blanks and the prefix can be nested, so rounds go on until one removes nothing.
    // "seat 2: abc" in double quotes loses the quotes first, then "seat 2:", then the blank, which
    // leaves abc.
    for (bool changed = true; changed;) {
        // The prefix is looked for only when no quote leads, since both lengths count from the
        // start of the text.
        size_t front = QuoteAt(text, false), prefix = front ? 0 : SeatPrefix(text);
        text.erase(0, front + prefix);
        // Measured after the front is cut, so that a text of a single quote isn't cut twice, which
        // would take the erase position below zero.
        size_t back = QuoteAt(text, true);
        text.erase(text.size() - back);
        changed = front + prefix + back > 0;
    }
    return text;
}

bool SeatGetsIn(const net::Launch& launch) {
    net::SeatCheck look = net::CheckSeat(launch, 8000, 2000);
    // Free is the one result that lets the seat in; with the others the reason is printed here, so
    // the caller needn't tell it again.
    if (look.look != net::SeatLook::Free)
        SayProblem(look.reason);
    return look.look == net::SeatLook::Free;
}

}  // namespace netplay
