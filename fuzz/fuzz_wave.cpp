// libFuzzer entry for ReadWave.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadWave(data, size);
    return 0;
}
