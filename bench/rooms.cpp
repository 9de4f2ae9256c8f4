// Every game room on the headless platform with the generated packs at the
// fastest game speed, the person's seat played by autoplay and every frame
// drawn, for 30,000 passes (eight and a half minutes of play): the time of
// a pass in frame copies (one timed beside each) and the memory the room
// holds at its most: the program's counted memory (what the room reports as
// "Max Memory used"), the sprites' prepared cels, and the two together
// (`room_MB`), and the process's resident memory. The resident memory is the
// process's own: run one room a process for it,
//   bench_rooms --benchmark_filter=gofish
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "bench/FrameCopy.h"
#include "bench/RoomBench.h"
#include "games/bridge/RoomBridge.h"
#include "games/bridge_ai/BridgeAIPlayer.h"
#include "games/crazy/RoomCrazy.h"
#include "games/cribbage/RoomCrib.h"
#include "games/euchre/RoomEuchre.h"
#include "games/gin/RoomGin.h"
#include "games/gofish/FishRoom.h"
#include "games/hearts/RoomHearts.h"
#include "games/memory/MemoryRoom.h"
#include "games/oldmaid/RoomOldMaid.h"
#include "games/pinochle/RoomPinochle.h"
#include "games/poker/RoomPoker.h"
#include "games/solitaire/RoomSol.h"
#include "games/spades/RoomSpades.h"
#include "games/war/WarRoom.h"
#include "platform/Object.h"
#include "platform/Window.h"
#include "resources/Sprite.h"
#include "shell/Game.h"

namespace {

constexpr int kPasses = 30000;

const char* NoStandings() { return nullptr; }

roombench::RoomGame Room(const char* name, int room, void (*install)()) {
    return roombench::RoomGame{name, room, install, CurrentBoardRoom, NoStandings, kPasses};
}

// A field of /proc/self/status in kilobytes, 0 when it isn't there.
double StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::atof(line.c_str() + length + 1);
    return 0;
}

// The resident memory's peak starts again from what is resident now.
void ResetResidentPeak() {
    malloc_trim(0);
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

void BM_Room(benchmark::State& state, roombench::RoomGame game) {
    ResetResidentPeak();
    ResetPeakPreparedCelBytes();
    const double residentBefore = StatusKb("VmRSS");
    roombench::RoomFixture f(game);
    if (!f.Ready()) {
        state.SkipWithError("the game room was not built");
        return;
    }
    VWindow::SetDrawWhenSeen(false);
    benchframe::RunInCopies(state, [&] { f.Pass(); });
    constexpr double kMB = 1e6;
    const double counted = static_cast<double>(PeakBytesInUse) / kMB;
    const double cels = static_cast<double>(PeakPreparedCelBytes()) / kMB;
    state.counters["counted_MB"] = counted;
    state.counters["cels_MB"] = cels;
    state.counters["room_MB"] = counted + cels;
    state.counters["resident_MB"] = StatusKb("VmHWM") * 1024 / kMB;
    state.counters["resident_before_MB"] = residentBefore * 1024 / kMB;
}

void InstallBridgeWithItsComputer() {
    InstallBridge();
    InstallBridgeAI();
}

}  // namespace

BENCHMARK_CAPTURE(BM_Room, solitaire, Room("solitaire", kRoomSolitaire, InstallSolitaire))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, cribbage, Room("cribbage", kRoomCribbage, InstallCribbage))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, hearts, Room("hearts", kRoomHearts, InstallHearts))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, spades, Room("spades", kRoomSpades, InstallSpades))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, oldmaid, Room("oldmaid", kRoomOldMaid, InstallOldMaid))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, gin, Room("gin", kRoomGinRummy, InstallGinRummy))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, euchre, Room("euchre", kRoomEuchre, InstallEuchre))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, crazy, Room("crazy", kRoomCrazyEights, InstallCrazyEights))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, war, Room("war", kRoomWar, InstallWar))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, poker, Room("poker", kRoomPoker, InstallPoker))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, bridge, Room("bridge", kRoomBridge, InstallBridgeWithItsComputer))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, pinochle, Room("pinochle", kRoomPinochle, InstallPinochle))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, memory, Room("memory", kRoomMemoryMatch, InstallMemoryMatch))->Iterations(kPasses);
BENCHMARK_CAPTURE(BM_Room, gofish, Room("gofish", kRoomGoFish, InstallGoFish))->Iterations(kPasses);

BENCHMARK_MAIN();
