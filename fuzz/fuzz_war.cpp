// libFuzzer entry for ReadWarRecord.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadWarRecord(data, size);
    return 0;
}
