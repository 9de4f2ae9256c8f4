// libFuzzer entry for ReadSessionMessages.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadSessionMessages(data, size);
    return 0;
}
