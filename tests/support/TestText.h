#pragma once
// Small helpers the tests share: a command's output, a file's text, and
// waiting for a condition in real time.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace testtext {

// What the shell command writes to its standard output; its exit status in
// *status when given (-1 when it could not be started).
inline std::string CommandOutput(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) {
        if (status)
            *status = -1;
        return out;
    }
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0)
        out.append(buffer, n);
    int result = pclose(p);
    if (status)
        *status = result;
    return out;
}

// The file's bytes, empty when it can't be read.
inline std::string FileText(const std::string& path) {
    std::string out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        out.append(buffer, n);
    std::fclose(f);
    return out;
}

// Whether done() turns true within ms milliseconds, asked every 10 ms.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
    for (int i = 0; i < ms / 10; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

}  // namespace testtext
