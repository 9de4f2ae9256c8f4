// libFuzzer entry for ReadIniFile.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadIniFile(data, size);
    return 0;
}
