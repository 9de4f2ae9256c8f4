// libFuzzer entry for ReadCompressedSound.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadCompressedSound(data, size);
    return 0;
}
