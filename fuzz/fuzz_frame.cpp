// libFuzzer entry for ReadNetworkFrame.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadNetworkFrame(data, size);
    return 0;
}
