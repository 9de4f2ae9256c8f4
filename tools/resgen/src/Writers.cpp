#include "tools/resgen/src/Writers.h"

namespace resgen {

bool EncodeTex(const Sprite&, std::vector<uint8_t>&, std::string& error) {
    error = "no sprite writer";
    return false;
}

bool BuildPack(const std::vector<PackItem>&, std::vector<uint8_t>&, std::string& error) {
    error = "no pack writer";
    return false;
}

}  // namespace resgen
