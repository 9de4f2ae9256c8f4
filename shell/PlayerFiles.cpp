#include "shell/PlayerFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Debug.h"
#include "shell/UserRecord.h"

namespace {

// The bytes go to a temporary file of the same folder, flushed, then take
// the name: renamed over an old file, or linked to a free name only.
bool WriteThroughTemp(const char* path, const void* data, size_t size, bool replace) {
    if (!path || !*path)
        return false;
    std::string temp = std::string(path) + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        DebugPrintf("Can't create a file beside %s.\n", path);
        return false;
    }
    // The new file gets the permissions a plainly created one would have.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    bool ok = true;
    while (ok && left > 0) {
        ssize_t n = write(fd, p, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && fsync(fd) != 0)
        ok = false;
    if (close(fd) != 0)
        ok = false;
    if (!ok) {
        unlink(temp.c_str());
        DebugPrintf("Writing %s failed.\n", path);
        return false;
    }
    if (replace) {
        if (std::rename(temp.c_str(), path) == 0)
            return true;
        unlink(temp.c_str());
        DebugPrintf("Writing %s failed.\n", path);
        return false;
    }
    // A link fails when the name exists: the new file never replaces another.
    ok = link(temp.c_str(), path) == 0;
    if (!ok)
        DebugPrintf("The file %s exists already.\n", path);
    unlink(temp.c_str());
    return ok;
}

}  // namespace

bool WriteFileAtomically(const char* path, const void* data, size_t size) {
    return WriteThroughTemp(path, data, size, true);
}

bool CreateFileAtomically(const char* path, const void* data, size_t size) {
    return WriteThroughTemp(path, data, size, false);
}

int PlayerFileSlot(const char* fileName) {
    if (!fileName || std::strncmp(fileName, "user", 4) != 0)
        return -1;
    const char* p = fileName + 4;
    int n = 0, digits = 0;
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
