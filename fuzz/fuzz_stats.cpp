// libFuzzer entry for ReadPlayerStatistics.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadPlayerStatistics(data, size);
    return 0;
}
