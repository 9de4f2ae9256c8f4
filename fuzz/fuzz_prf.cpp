// libFuzzer entry for ReadPackDirectory.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadPackDirectory(data, size);
    return 0;
}
