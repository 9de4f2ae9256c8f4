/*
 * Turns a player file name into its slot number, or -1 unless the name is spelled exactly as that
 * number would print.
 */
#include <cstdio>
#include <cstring>

#include "shell/UserRecord.h"

int PlayerFileSlot(const char* fileName) {
    if (!fileName || std::strncmp(fileName, "user", 4) != 0)
        return -1;
    const char* p = fileName + 4;
    int n = 0, digits = 0;
    // Three digits at most keep n below 1000, so it can't overflow.
    while (*p >= '0' && *p <= '9' && digits < 3) {
        n = n * 10 + (*p - '0');
        ++p;
        ++digits;
    }
    if (digits == 0 || std::strcmp(p, ".log") != 0 || n >= kMaxPlayerFiles)
        return -1;
    // Only the canonical spelling ("user7.log", not "user07.log").
    char canonical[16];
    std::snprintf(canonical, sizeof canonical, "user%d.log", n);
    return std::strcmp(canonical, fileName) == 0 ? n : -1;
}
