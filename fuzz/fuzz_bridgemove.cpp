// libFuzzer entry for ReadBridgeMoves.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadBridgeMoves(data, size);
    return 0;
}
