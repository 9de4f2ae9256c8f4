#include "platform/SafeFile.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/Debug.h"

namespace {

// Whether an existing file at path may be replaced, and its permissions.
// A missing file may be made.
bool MayReplace(const char* path, bool* exists, mode_t* mode) {
    struct stat st;
    *exists = false;
    if (lstat(path, &st) != 0) {
        if (errno == ENOENT)
            return true;
        DebugPrintf("Can't look at %s.\n", path);
        return false;
    }
    *exists = true;
    *mode = st.st_mode & 07777;
    if (!S_ISREG(st.st_mode)) {
        DebugPrintf("%s is not a plain file: not written.\n", path);
        return false;
    }
    int fd = open(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if ((st.st_mode & S_IWUSR) == 0 || fd < 0) {
        if (fd >= 0)
            close(fd);
        DebugPrintf("%s is read-only: not written.\n", path);
        return false;
    }
    close(fd);
    return true;
}

// A temporary is "NAME.zctemp.XXXXXX" beside the file NAME.
constexpr char kTempMark[] = ".zctemp.";
constexpr size_t kTempMarkLength = sizeof kTempMark - 1;
constexpr size_t kTempRandom = 6;
// A temporary this old is no write in progress but one a crash left behind.
constexpr time_t kStaleSeconds = 600;

std::string FolderOf(const char* path) {
    std::string folder(path);
    size_t slash = folder.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
}

bool IsTemporaryName(const char* name) {
    size_t n = std::strlen(name);
    if (n <= kTempMarkLength + kTempRandom)
        return false;
    const char* random = name + n - kTempRandom;
    if (std::memcmp(random - kTempMarkLength, kTempMark, kTempMarkLength) != 0)
        return false;
    for (const char* p = random; *p; ++p)
        if (!((*p >= '0' && *p <= '9') || (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')))
            return false;
    return true;
}

// Flushes the folder entry of path, so a rename or link survives a power cut.
bool SyncFolderOf(const char* path) {
    std::string folder = FolderOf(path);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems can't flush a folder; that is no failure of ours.
    bool ok = fsync(fd) == 0 || errno == EINVAL;
    close(fd);
    return ok;
}

bool WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The bytes go to a temporary file of the same folder, flushed, then take
// the name: renamed over an old file, or linked to a free name only.
bool WriteThroughTemp(const char* path, const void* data, size_t size, bool replace) {
    if (!path || !*path)
        return false;
    bool exists = false;
    mode_t mode = 0;
    if (replace && !MayReplace(path, &exists, &mode))
        return false;
    RemoveStaleTemporaries(FolderOf(path).c_str());
    std::string temp = std::string(path) + kTempMark + std::string(kTempRandom, 'X');
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        DebugPrintf("Can't create a file beside %s.\n", path);
        return false;
    }
    if (!exists) {
        // The permissions a plainly created file would have.
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    bool ok = WriteAll(fd, data, size) && fsync(fd) == 0;
    if (close(fd) != 0)
        ok = false;
    if (!ok) {
        unlink(temp.c_str());
        DebugPrintf("Writing %s failed.\n", path);
        return false;
    }
    if (replace) {
        if (std::rename(temp.c_str(), path) != 0) {
            unlink(temp.c_str());
            DebugPrintf("Writing %s failed.\n", path);
            return false;
        }
    } else {
        // A link fails when the name exists: the new file never replaces another.
        ok = link(temp.c_str(), path) == 0;
        unlink(temp.c_str());
        if (!ok) {
            DebugPrintf("The file %s exists already.\n", path);
            return false;
        }
    }
    if (!SyncFolderOf(path)) {
        DebugPrintf("Flushing the folder of %s failed.\n", path);
        return false;
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const char* path, const void* data, size_t size) {
    return WriteThroughTemp(path, data, size, true);
}

bool CreateFileAtomically(const char* path, const void* data, size_t size) {
    return WriteThroughTemp(path, data, size, false);
}

long ReadFileStart(const char* path, void* out, size_t size) {
    if (!path)
        return -1;
    int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    char* p = static_cast<char*>(out);
    size_t got = 0;
    while (got < size) {
        ssize_t n = read(fd, p + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    return static_cast<long>(got);
}

void RemoveStaleTemporaries(const char* folder) {
    if (!folder || !*folder)
        return;
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return;
    }
    const time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        // Only plain files of ours, never a link or what it names.
        struct stat st;
        if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != geteuid() || now - st.st_mtime < kStaleSeconds)
            continue;
        if (unlinkat(fd, entry->d_name, 0) == 0)
            DebugPrintf("Removed the stale temporary %s/%s.\n", folder, entry->d_name);
    }
    closedir(dir);
}

bool NameTaken(const char* path) {
    struct stat st;
    return path && lstat(path, &st) == 0;
}
