#pragma once
// The runner's log: its lines go to a file as the run goes, so that other
// programs can watch it grow, and are read back from there; the run holds
// only the few lines not yet written out, however long it plays.
#include <cstdint>
#include <cstdio>
#include <string>

class RunLog {
public:
    RunLog() = default;
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // Writes to the file at path, made anew, or (path null) to a nameless
    // file that goes with the run. False when it can't be made.
    bool Open(const char* path);
    void Add(const std::string& line);
    // Hands the lines it holds to the file.
    void Flush();
    // Whether every line so far reached the file.
    bool Intact() const { return intact_; }
    // The place after the last line: the log's bytes so far.
    uint64_t End() const { return written_ + pending_.size(); }

    // Looks at the lines from place *from on for one that holds text: true
    // with *from after the first that does; false with *from at the end.
    bool Find(const std::string& text, uint64_t* from);

private:
    std::FILE* file_ = nullptr;
    int fd_ = -1;
    uint64_t written_ = 0;
    std::string pending_;
    bool intact_ = true;
};
