// libFuzzer entry for ReadMemoryRecord.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadMemoryRecord(data, size);
    return 0;
}
