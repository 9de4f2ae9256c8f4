#include "platform/Debug.h"

#include <cstdarg>
#include <cstdio>

namespace {
DebugSink g_sink = nullptr;
}

void SetDebugSink(DebugSink sink) { g_sink = sink; }

void WriteDebugString(const char* text) {
    if (g_sink)
        g_sink(text);
}

void DebugPrintf(const char* format, ...) {
    char line[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(line, sizeof line, format, ap);
    va_end(ap);
    WriteDebugString(line);
}
