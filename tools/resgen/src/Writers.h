#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/src/Image.h"

namespace resgen {

// The sprite and pack writers of the resources library, seen from the generator.
bool EncodeTex(const Sprite& s, std::vector<uint8_t>& out, std::string& error);

struct PackItem {
    int type;
    int number;
    const std::vector<uint8_t>* bytes;
};
bool BuildPack(const std::vector<PackItem>& items, std::vector<uint8_t>& out, std::string& error);

}  // namespace resgen
