/*
 * Sends each debug line to the sink and, if the setting asks for it, to a log file opened on the
 * first such line. The setting and the file handle are kept between calls until ResetDebugLog
 * forgets them.
 */
#include "platform/Debug.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/AppServices.h"

const char kDebugLogName[] = "DEBUGLOG.TXT";

namespace {
DebugSink g_sink = nullptr;
bool g_keyRead = false;
int g_toFile = 0;
int g_fd = -1;
bool g_openFailed = false;
}  // namespace

void SetDebugSink(DebugSink sink) { g_sink = sink; }

void ResetDebugLog() {
    if (g_fd >= 0)
        close(g_fd);
    g_fd = -1;
    g_keyRead = false;
    g_toFile = 0;
    g_openFailed = false;
}

void WriteDebugString(const char* text) {
    if (!text)
        return;
    // The sink is the debugger here: it hears every line.
    if (g_sink)
        g_sink(text);
    // The setting counts as read only once the application has answered; until then lines reach
    // just the sink and the next one asks again.
    if (!g_keyRead) {
        if (!AppSettingInt("DebugStringToFile", 0, &g_toFile))
            return;
        g_keyRead = true;
    }
    if (!g_toFile)
        return;
    if (g_fd < 0 && !g_openFailed) {
        // Emptied by the first line of a run; never through a symbolic link.
        g_fd = open(kDebugLogName, O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        // The failure is remembered so that later lines do not retry the open.
        if (g_fd < 0)
            g_openFailed = true;
    }
    if (g_fd >= 0) {
        size_t n = std::strlen(text);
        while (n > 0) {
            // write may take fewer bytes than asked, so the rest is sent in further rounds.
            ssize_t w = write(g_fd, text, n);
            if (w <= 0)
                break;
            text += w;
            n -= static_cast<size_t>(w);
        }
    }
}

void DebugPrintf(const char* format, ...) {
    char line[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(line, sizeof line, format, ap);
    va_end(ap);
    WriteDebugString(line);
}
