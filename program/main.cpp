#include <cstdio>

#include "os/Os.h"
#include "platform/Application.h"
#include "platform/GameHost.h"
#include "program/Parts.h"
#include "scene/kelGame.h"

namespace {
// The main loop alone, until the program installs a game with rooms.
VGameHost* MakeLoopOnly() { return new kelGame; }
}  // namespace

int main(int argc, char** argv) {
    if (!os::Init(os::Backend::Sdl)) {
        std::fprintf(stderr, "zevracards: no display to open the window on.\n");
        return 1;
    }
    InstallProgramParts();
    if (!GetGameFactory())
        SetGameFactory(MakeLoopOnly);
    int result = ProgramMain(argc, argv);
    os::Shutdown();
    return result;
}
