#pragma once
// Helpers of the resource tests: a scratch folder made current for the
// test, files written into it, and the debug lines of the test.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Debug.h"

namespace testsupport {

inline std::string& DebugLines() {
    static std::string lines;
    return lines;
}

inline void CollectDebug(const char* text) { DebugLines() += text; }

// Makes a fresh folder the current one for its lifetime and collects the
// debug lines written meanwhile.
class ScratchFolder {
public:
    ScratchFolder() {
        char tmpl[] = "/tmp/zc_res_XXXXXX";
        path_ = mkdtemp(tmpl);
        char here[4096];
        old_ = getcwd(here, sizeof here) ? here : "/";
        if (chdir(path_.c_str()) != 0)
            std::abort();
        DebugLines().clear();
        SetDebugSink(CollectDebug);
    }
    ~ScratchFolder() {
        SetDebugSink(nullptr);
        if (chdir(old_.c_str()) != 0)
            std::abort();
        std::string cmd = "rm -rf '" + path_ + "'";
        if (std::system(cmd.c_str()) != 0)
            std::abort();
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_, old_;
};

inline void MakeFolder(const std::string& path) {
    std::string cmd = "mkdir -p '" + path + "'";
    if (std::system(cmd.c_str()) != 0)
        std::abort();
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return bytes;
}

inline std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// A TEX resource built by hand: a colour table and loops of cels whose
// rows are given as raw run bytes.
struct HandCel {
    int width, height, originX = 0, originY = 0;
    std::vector<std::vector<uint8_t>> rows;
};

inline void Put16(std::vector<uint8_t>& v, int x) {
    v.push_back(static_cast<uint8_t>(x & 0xFF));
    v.push_back(static_cast<uint8_t>((x >> 8) & 0xFF));
}

inline std::vector<uint8_t> HandTex(const std::vector<std::vector<HandCel>>& loops,
                                    const uint8_t table[256][3]) {
    std::vector<uint8_t> v(8, 0);
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k)
            v.push_back(table[i][k]);
    Put16(v, static_cast<int>(loops.size()));
    for (const auto& loop : loops) {
        Put16(v, static_cast<int>(loop.size()));
        for (const HandCel& c : loop) {
            Put16(v, c.width);
            Put16(v, c.height);
            Put16(v, 0);
            Put16(v, 0);
            Put16(v, c.originX);
            Put16(v, c.originY);
            for (const auto& row : c.rows) {
                Put16(v, static_cast<int>(row.size()));
                v.insert(v.end(), row.begin(), row.end());
            }
        }
    }
    return v;
}

// A run head: kind, then the count as two bytes.
inline std::vector<uint8_t> RunBytes(int kind, int count, std::vector<uint8_t> data = {}) {
    std::vector<uint8_t> v{static_cast<uint8_t>(kind), static_cast<uint8_t>(count & 0xFF),
                           static_cast<uint8_t>(count >> 8)};
    for (uint8_t b : data)
        v.push_back(b);
    return v;
}

inline std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

}  // namespace testsupport
