#include "program/Parts.h"

void InstallProgramParts() {
    // The game (the scene library's main loop with the shell's rooms) is
    // installed here with SetGameFactory once it is part of the program.
}
