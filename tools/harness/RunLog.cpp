/*
 * Gathers lines in memory, moves them to a file and searches them there. Add fills pending_, Flush
 * writes it behind the written_ bytes already out, and Find flushes first so that its search
 * includes the newest lines. Reads and writes carry their own offsets, so a search doesn't move
 * the place of the next write.
 */
#include "tools/harness/RunLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
// Lines held before they go to the file without waiting for the pass's end.
constexpr size_t kPendingBytes = 64 << 10;
}  // namespace

RunLog::~RunLog() {
    // Must come before the close. With a temporary file, fd_ belongs to file_, so fclose alone
    // closes both.
    Flush();
    if (file_)
        std::fclose(file_);
    else if (fd_ >= 0)
        close(fd_);
}

bool RunLog::Open(const char* path) {
    if (path) {
        fd_ = open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } else {
        file_ = std::tmpfile();
        fd_ = file_ ? fileno(file_) : -1;
    }
    return fd_ >= 0;
}

void RunLog::Add(const std::string& line) {
    pending_ += line;
    pending_ += '\n';
    if (pending_.size() >= kPendingBytes)
        Flush();
}

void RunLog::Flush() {
    if (fd_ < 0)
        return;   // kept until the file is open
    size_t done = 0;
    while (intact_ && done < pending_.size()) {
        const ssize_t n =
            pwrite(fd_, pending_.data() + done, pending_.size() - done, static_cast<off_t>(written_ + done));
        if (n < 0 && errno == EINTR)
            continue;
        // One failure stops writing for good: later flushes skip the loop and still empty
        // pending_, so memory use stays bounded.
        if (n <= 0)
            intact_ = false;
        else
            done += static_cast<size_t>(n);
    }
    written_ += done;
    pending_.clear();
}

bool RunLog::Find(const std::string& text, uint64_t* from) {
    Flush();
    std::string line;   // the part of the line read so far
    char chunk[1 << 16];
    uint64_t at = *from;
    while (at < written_) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(sizeof chunk, written_ - at));
        const ssize_t n = pread(fd_, chunk, want, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (const char* p = chunk; p < chunk + n;) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(chunk + n - p)));
            const char* end = nl ? nl : chunk + n;
            line.append(p, end);
            // The newline counts too: "ab\n" read at 0 moves at to 3, the start of the next line.
            at += static_cast<uint64_t>(end - p) + (nl ? 1 : 0);
            p = nl ? nl + 1 : end;
            if (!nl)
                break;
            if (line.find(text) != std::string::npos) {
                *from = at;
                return true;
            }
            line.clear();
        }
    }
    *from = written_;
    return false;
}
