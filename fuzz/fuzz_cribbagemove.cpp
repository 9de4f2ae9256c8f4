// libFuzzer entry for ReadCribbageRecord.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadCribbageRecord(data, size);
    return 0;
}
