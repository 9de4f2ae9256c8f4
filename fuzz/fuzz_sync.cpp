// libFuzzer entry for ReadSyncTrack.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadSyncTrack(data, size);
    return 0;
}
