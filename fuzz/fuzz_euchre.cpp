// libFuzzer entry for ReadEuchreRecord.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadEuchreRecord(data, size);
    return 0;
}
