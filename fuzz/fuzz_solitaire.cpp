// libFuzzer entry for ReadSolitaireGame.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadSolitaireGame(data, size);
    return 0;
}
