// libFuzzer entry for ReadCharacterRecord.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadCharacterRecord(data, size);
    return 0;
}
