// libFuzzer entry for ReadSavedGameFile.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadSavedGameFile(data, size);
    return 0;
}
