/*
 * Measures open files and passes documents to the desktop's opener. OpenDocument compares the web
 * address first, since its slashes would fail the bare-name test, then looks for a regular file in
 * ProgramFolder.
 */
#include "platform/Util.h"

#include <sys/stat.h>

#include <cstring>

#include "os/Os.h"
#include "platform/Debug.h"
#include "platform/System.h"

const char kInternetGamesPage[] = "https://www.zevracards.example/internet-games/";

long FileLength(std::FILE* file) {
    if (!file)
        return -1;
    long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    // Read before seeking back; a failed ftell here comes out as -1.
    long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end;
}

bool OpenDocument(const char* name) {
    if (!name || !*name)
        return false;
    if (std::strcmp(name, kInternetGamesPage) == 0)
        return os::OpenDocument(name);
    // A bare file name of the program folder; no folder parts, nothing hidden.
    if (std::strchr(name, '/') || std::strchr(name, '\\') || name[0] == '.' || !ProgramFolder[0]) {
        DebugPrintf("OpenDocument: refused %s\n", name);
        return false;
    }
    char path[kMaxPath * 2];
    std::snprintf(path, sizeof path, "%s%s", ProgramFolder, name);
    struct stat st;
    // stat succeeds for a folder too, so S_ISREG is needed to refuse one.
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) {
        DebugPrintf("OpenDocument: no file %s\n", name);
        return false;
    }
    return os::OpenDocument(path);
}
