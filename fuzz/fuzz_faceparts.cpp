// libFuzzer entry for ReadFaceParts.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadFaceParts(data, size);
    return 0;
}
