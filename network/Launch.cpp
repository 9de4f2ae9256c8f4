/*
 * Turns invitations and launch files into a Launch and back, and hands one accepted launch over
 * inside the program. ReadLaunchFile loads the text and ParseLaunchText reads its keys, passing
 * the invitation line to ParseInvitation; WriteLaunchFile goes the other way through
 * FormatInvitation. The parsers work on a local Launch and copy it out only on success, so a
 * failure leaves the caller's untouched. StoreValidatedLaunch and TakeValidatedLaunch share the
 * three variables below, and a store must come before a take.
 */
#include "network/Launch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "network/NetworkText.h"

namespace net {

namespace {

// There is room for one launch: storing a second replaces the first, and the first one's token
// stops working.
Launch g_validated;
uint8_t g_token[20] = {};
bool g_haveValidated = false;

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool IsHostChar(char c) { return IsAlnum(c) || c == '.' || c == '-' || c == '_'; }

// Only digits pass, so signs and blanks are refused. Five digits at most keep v to 99999, so it
// can't overflow before the range check.
bool ParsePort(const char* s, int n, int* out) {
    if (n < 1 || n > 5)
        return false;
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
    }
    if (v < 1 || v > 65535)
        return false;
    *out = v;
    return true;
}

// Copies the next ':'-separated field of at most max characters.
const char* Field(const char* p, char* out, int max) {
    int n = 0;
    while (*p && *p != ':') {
        // The test comes before the write, so at most max characters are stored and out needs max
        // + 1 bytes for the zero.
        if (n >= max)
            return nullptr;
        out[n++] = *p++;
    }
    out[n] = 0;
    // At the end of the text the pointer stays on the zero, so a missing field reads as empty and
    // the caller's check refuses it: "zc1:host" fails at its port.
    return *p == ':' ? p + 1 : p;
}

// Only the end of the line is trimmed, which also removes the '\r' of a file with Windows line
// ends.
void Trim(char* s) {
    size_t n = std::strlen(s);
    while (n && (s[n - 1] == '\n' || s[n - 1] == '\r' || s[n - 1] == ' ' || s[n - 1] == '\t'))
        s[--n] = 0;
}

}  // namespace

// Empty text is refused, and so is the first character past maxLength. A token can't hold a ':',
// so it fits in an invitation as one field.
bool IsToken(const char* text, int maxLength) {
    int n = 0;
    for (; text[n]; ++n)
        if (!IsAlnum(text[n]) || n >= maxLength)
            return false;
    return n > 0;
}

void SeatUser(const char* game, int player, char* out, int size) { std::snprintf(out, static_cast<size_t>(size), "%s-%d", game, player); }

void ProbeUser(const char* game, int player, char* out, int size) {
    std::snprintf(out, static_cast<size_t>(size), "%s-%d-probe", game, player);
}

bool ParseInvitation(const char* text, Launch* out, bool* noSuchSeat) {
    if (noSuchSeat)
        *noSuchSeat = false;
    if (!text || !out)
        return false;
    // Starting from the caller's launch keeps the fields an invitation doesn't carry, such as the
    // name or the caFile, which the launch file may have set on an earlier line.
    Launch l = *out;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (std::strncmp(p, "zc1:", 4) == 0) {
        l.tls = false;
        p += 4;
    } else if (std::strncmp(p, "zct1:", 5) == 0) {
        l.tls = true;
        p += 5;
    } else {
        return false;
    }
    if (*p == '[') {
        // The address is end - p - 1 characters long, 3 for "[::1]:". It must leave room for the
        // zero in host, and the bracket must be followed by the port's ':'.
        const char* end = std::strchr(p, ']');
        if (!end || end[1] != ':' || end - p - 1 < 2 || end - p - 1 >= static_cast<long>(sizeof l.host))
            return false;
        std::memcpy(l.host, p + 1, static_cast<size_t>(end - p - 1));
        l.host[end - p - 1] = 0;
        for (const char* c = l.host; *c; ++c)
            if (!std::isxdigit(static_cast<unsigned char>(*c)) && *c != ':' && *c != '.')
                return false;
        p = end + 2;
    } else {
        p = Field(p, l.host, sizeof l.host - 1);
        if (!p || !l.host[0])
            return false;
        for (const char* c = l.host; *c; ++c)
            if (!IsHostChar(*c))
                return false;
    }
    char port[8], seat[4];
    // Six characters are let through, one more than a port may have; ParsePort then refuses them.
    p = Field(p, port, 6);
    if (!p || !ParsePort(port, static_cast<int>(std::strlen(port)), &l.port))
        return false;
    p = Field(p, l.game, kGameIdMax);
    if (!p || !IsToken(l.game, kGameIdMax))
        return false;
    p = Field(p, seat, 2);
    if (!p || seat[0] < '0' || seat[0] > '9' || seat[1])
        return false;
    l.player = seat[0] - '0';
    p = Field(p, l.password, kPasswordMax);
    if (!p || *p || !IsToken(l.password, kPasswordMax))
        return false;
    // The seat is checked last, so *noSuchSeat is set only when the rest is well formed: seats 4
    // to 9 set it, while "12" has already failed as a field.
    if (l.player >= kMaxSeats) {
        if (noSuchSeat)
            *noSuchSeat = true;
        return false;
    }
    *out = l;
    return true;
}

void FormatInvitation(const Launch& l, char* out, int size) {
    // A ':' in the host means a v6 address, which needs the brackets or ParseInvitation would end
    // the host at its first colon.
    bool v6 = std::strchr(l.host, ':') != nullptr;
    std::snprintf(out, static_cast<size_t>(size), "%s:%s%s%s:%d:%s:%d:%s", l.tls ? "zct1" : "zc1", v6 ? "[" : "", l.host,
                  v6 ? "]" : "", l.port, l.game, l.player, l.password);
}

bool ReadLaunchFile(const char* path, Launch* out, const char** why) {
    FILE* f = path ? std::fopen(path, "r") : nullptr;
    if (!f) {
        if (why)
            *why = kNoLaunchFile;
        return false;
    }
    // A launch file is a few lines; anything much longer is not one.
    char text[8192];
    size_t n = std::fread(text, 1, sizeof text, f);
    // A full buffer may mean that more follows, so a file of exactly 8192 bytes is refused too.
    // The text has no terminating zero, so its size goes along to the parser.
    bool failed = std::ferror(f) != 0, whole = n < sizeof text && !failed;
    std::fclose(f);
    if (!whole && why)
        *why = failed ? kNoLaunchFile : "more than a launch file holds";
    return whole && ParseLaunchText(text, n, out, why);
}

bool ParseLaunchText(const char* text, size_t size, Launch* out, const char** why) {
    if (!text || !out)
        return false;
    Launch l;
    bool invitation = false;
    const char* bad = nullptr;
    char line[1024];
    size_t at = 0;
    while (!bad && at < size) {
        size_t end = at;
        while (end < size && text[end] != '\n')
            ++end;
        if (end - at >= sizeof line) {
            bad = "a line longer than 1,023 characters";
            break;
        }
        std::memcpy(line, text + at, end - at);
        line[end - at] = 0;
        at = end + 1;
        Trim(line);
        char* eq = std::strchr(line, '=');
        // Headings, comments and lines without '=' are passed over, and so are unknown keys below.
        // Blanks around the key aren't removed, so "Name =x" counts as an unknown key.
        if (!eq || line[0] == '[' || line[0] == ';' || line[0] == '#')
            continue;
        *eq = 0;
        const char* key = line;
        const char* value = eq + 1;
        if (std::strcmp(key, "Invitation") == 0) {
            invitation = ParseInvitation(value, &l);
            bad = invitation ? nullptr : "its invitation";
        } else if (std::strcmp(key, "Name") == 0) {
            bad = NetworkName(value, static_cast<int>(std::strlen(value)), l.name, sizeof l.name) ? nullptr
                                                                                              : "its player's name";
        } else if (std::strcmp(key, "Game") == 0) {
            bad = std::strlen(value) < sizeof l.option ? nullptr : "its game";
            if (!bad)
                std::snprintf(l.option, sizeof l.option, "%s", value);
        } else if (std::strcmp(key, "Seats") == 0) {
            char* end = nullptr;
            long seats = std::strtol(value, &end, 10);
            // end != value asks for at least one digit and *end == 0 for nothing after the number,
            // so "4x" and an empty value both fail.
            bool ok = end != value && *end == 0 && seats >= 2 && seats <= 8;
            l.seats = ok ? static_cast<int>(seats) : 0;
            bad = ok ? nullptr : "its number of seats";
        } else if (std::strcmp(key, "CAFile") == 0) {
            bad = std::strlen(value) < sizeof l.caFile ? nullptr : "its certificate authority file";
            if (!bad)
                std::snprintf(l.caFile, sizeof l.caFile, "%s", value);
        }
    }
    if (!bad && !invitation)
        bad = "no invitation";
    if (bad) {
        if (why)
            *why = bad;
        return false;
    }
    // The default name has to wait until all lines are read, as the seat comes from the
    // invitation, which may stand below. Seat 0 becomes "Player 1".
    if (!l.name[0])
        std::snprintf(l.name, sizeof l.name, "Player %d", l.player + 1);
    *out = l;
    return true;
}

bool WriteLaunchFile(const char* path, const Launch& l) {
    char tmp[1100];
    std::snprintf(tmp, sizeof tmp, "%s.new", path);
    // A temporary file left by an interrupted write would make the O_EXCL open below fail, so it
    // is removed first.
    unlink(tmp);
    // The file holds the seat's password, so it gets its owner-only mode as it is created, not
    // afterwards.
    int fd = open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    char invitation[400], text[1400];
    FormatInvitation(l, invitation, sizeof invitation);
    int n = std::snprintf(text, sizeof text, "[Launch]\nInvitation=%s\nName=%s\n", invitation, l.name);
    if (l.option[0])
        n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "Game=%s\nSeats=%d\n", l.option, l.seats);
    if (l.caFile[0])
        n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "CAFile=%s\n", l.caFile);
    bool ok = n > 0 && n < static_cast<int>(sizeof text) && write(fd, text, static_cast<size_t>(n)) == n;
    // fsync and close stand before "&& ok" so that both run even after a failed write. The rename
    // comes last, so path keeps its old content until the new file is complete.
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (ok)
        ok = rename(tmp, path) == 0;
    if (!ok)
        unlink(tmp);
    return ok;
}

bool RandomToken(char* out, int n) {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    int fd = open("/dev/urandom", O_RDONLY);
    if (fd < 0)
        return false;
    uint8_t bytes[128];
    // A length outside 1 to 128 fails before the read, and so does a short read.
    bool ok = n > 0 && n <= static_cast<int>(sizeof bytes) && read(fd, bytes, static_cast<size_t>(n)) == n;
    close(fd);
    if (!ok)
        return false;
    for (int i = 0; i < n; ++i)
        out[i] = kChars[bytes[i] % 36];
    out[n] = 0;
    return true;
}

void StoreValidatedLaunch(const Launch& launch, uint8_t token[20]) {
    char random[17];
    if (!RandomToken(random, 16))
        std::snprintf(random, sizeof random, "%016lx", static_cast<unsigned long>(getpid()));
    std::memcpy(token, random, 16);
    // The token is 16 characters and this 4-byte tail, 20 bytes with no terminating zero, so it
    // has to be compared by length and not as a string.
    std::memcpy(token + 16, "ZCNW", 4);
    std::memcpy(g_token, token, 20);
    g_validated = launch;
    g_haveValidated = true;
}

bool TakeValidatedLaunch(const uint8_t token[20], Launch* out) {
    // A wrong token changes nothing, so the stored launch still waits for the right one.
    if (!g_haveValidated || !token || std::memcmp(token, g_token, 20) != 0)
        return false;
    *out = g_validated;
    // The launch is copied out before this, as the wipe clears the stored password. A second take
    // with the same token fails on the flag.
    g_haveValidated = false;
    std::memset(g_token, 0, sizeof g_token);
    std::memset(g_validated.password, 0, sizeof g_validated.password);
    return true;
}

}  // namespace net
