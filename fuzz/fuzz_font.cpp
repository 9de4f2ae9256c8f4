// libFuzzer entry for ReadFont.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadFont(data, size);
    return 0;
}
