// libFuzzer entry for ReadPinochleRecord.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadPinochleRecord(data, size);
    return 0;
}
