/*
 * Appends to one growing vector; wider integers are split into bytes through U8, lowest first, so
 * the output doesn't depend on the host's byte order.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

// Little-endian byte builder.
struct Bytes {
    std::vector<uint8_t> data;
    void U8(uint32_t v) { data.push_back(uint8_t(v)); }
    void U16(uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v);
        U16(v >> 16);
    }
    // Needs four readable chars; no terminator or length is written.
    void Tag(const char* four) {
        for (int i = 0; i < 4; ++i) U8(uint8_t(four[i]));
    }
    void Raw(const std::vector<uint8_t>& v) { data.insert(data.end(), v.begin(), v.end()); }
    void Zeros(size_t n) { data.insert(data.end(), n, 0); }
    void Str(const std::string& s) { data.insert(data.end(), s.begin(), s.end()); }
};

}  // namespace resgen
