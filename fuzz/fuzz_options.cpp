// libFuzzer entry for ReadGameOptions.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadGameOptions(data, size);
    return 0;
}
