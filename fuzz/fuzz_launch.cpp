// libFuzzer entry for ReadLaunchText.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadLaunchText(data, size);
    return 0;
}
