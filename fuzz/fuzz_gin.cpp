// libFuzzer entry for ReadGinRecord.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadGinRecord(data, size);
    return 0;
}
