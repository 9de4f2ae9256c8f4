// libFuzzer entry for ReadPlayerRecord.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadPlayerRecord(data, size);
    return 0;
}
