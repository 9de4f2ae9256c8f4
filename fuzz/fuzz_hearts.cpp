// libFuzzer entry for ReadHeartsRecord.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadHeartsRecord(data, size);
    return 0;
}
