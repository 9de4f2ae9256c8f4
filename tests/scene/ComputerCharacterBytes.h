#pragma once
// The character record of a computer character for room tests: its face and
// mouth pictures (6000 + 10 kind + set, 6100 + 10 kind + set) and the name
// "CharKIND".
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline std::vector<uint8_t> ComputerCharacterBytes(int kind) {
    std::string name = "Char" + std::to_string(kind);
    std::vector<uint8_t> b(341 + name.size(), 0);
    auto put32 = [&b](size_t at, int v) {
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    };
    for (int set = 0; set < 3; ++set) {
        put32(static_cast<size_t>(16 * set), 6000 + 10 * kind + set);
        put32(static_cast<size_t>(16 * set + 4), 6100 + 10 * kind + set);
    }
    b[340] = static_cast<uint8_t>(name.size());
    std::memcpy(b.data() + 341, name.data(), name.size());
    return b;
}
