#include "platform/Debug.h"

int main() {
    DebugPrintf("start\n");
    return 0;
}
