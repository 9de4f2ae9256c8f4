#pragma once
// A saved-game object for room tests that keeps the last saved bytes in
// memory; opening or reverting gives them back when the size matches.
#include <cstdint>
#include <cstring>
#include <vector>

#include "table/BoardSave.h"

class MemorySave : public BoardSave {
public:
    static std::vector<uint8_t>& Stored() {
        static std::vector<uint8_t> data;
        return data;
    }
    void ClearSeats() override {}
    void SetSeat(int, BoardCharacter*) override {}
    bool GetSeat(int, SavedSeat*) override { return false; }
    void ClearRevert() override {}
    void SaveRestore(void* data, int size, int mode) override {
        auto* bytes = static_cast<uint8_t*>(data);
        if (mode <= 1)
            Stored().assign(bytes, bytes + size);
        else if (static_cast<int>(Stored().size()) == size)
            std::memcpy(bytes, Stored().data(), static_cast<size_t>(size));
    }
};
