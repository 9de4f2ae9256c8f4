// libFuzzer entry for ReadSpadesRecord.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadSpadesRecord(data, size);
    return 0;
}
