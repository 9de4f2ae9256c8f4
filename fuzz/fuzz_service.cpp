// libFuzzer entry for ReadServiceMessage.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadServiceMessage(data, size);
    return 0;
}
