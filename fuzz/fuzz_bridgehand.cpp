// libFuzzer entry for ReadSavedBridgeHand.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadSavedBridgeHand(data, size);
    return 0;
}
