// libFuzzer entry for ReadFaceRecord.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadFaceRecord(data, size);
    return 0;
}
