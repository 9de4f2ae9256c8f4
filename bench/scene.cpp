// One working pass of a card table (update + present): a 640 by 480
// background and 52 card-sized sprites of which 13 move, next to a plain
// copy of the frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "os/Os.h"
#include "os/headless/Headless.h"
#include "platform/Application.h"
#include "platform/Window.h"
#include "resources/Resource.h"
#include "resources/writers/TexWriter.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelMotion.h"
#include "scene/kelPlane.h"
#include "scene/kelRoom.h"

namespace {

constexpr int kBackground = 1;
constexpr int kCard = 2;
constexpr int kCardW = 71, kCardH = 96;

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before anything can read it back.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Felt with a little texture, and a white card with a border, a red pip and
// transparent corners.
void WriteResources(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    reswrite::TexCel felt;
    felt.width = 640;
    felt.height = 480;
    felt.rgba.resize(640 * 480 * 4);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            uint8_t* p = &felt.rgba[static_cast<size_t>(y * 640 + x) * 4];
            // n stays within 0 to 15, so the channels reach at most 35, 130 and 55 and the casts
            // lose nothing. At x = 8, y = 0 it is (56 ^ 1) & 15 = 9, giving 29, 118, 49.
            int n = ((x * 7 + y * 13) ^ (x >> 3)) & 15;
            p[0] = static_cast<uint8_t>(20 + n);
            p[1] = static_cast<uint8_t>(100 + n * 2);
            p[2] = static_cast<uint8_t>(40 + n);
            p[3] = 255;
        }
    reswrite::TexCel card;
    card.width = kCardW;
    card.height = kCardH;
    card.rgba.resize(kCardW * kCardH * 4);
    for (int y = 0; y < kCardH; ++y)
        for (int x = 0; x < kCardW; ++x) {
            uint8_t* p = &card.rgba[static_cast<size_t>(y * kCardW + x) * 4];
            // Four 3 by 3 squares get alpha 0 below, whatever colour the border test gave them.
            bool corner = (x < 3 || x >= kCardW - 3) && (y < 3 || y >= kCardH - 3);
            bool border = x == 0 || y == 0 || x == kCardW - 1 || y == kCardH - 1;
            // A disc of radius 12 around (35, 48), the middle of the 71 by 96 card; comparing
            // squares avoids a root.
            bool pip = (x - 35) * (x - 35) + (y - 48) * (y - 48) < 144;
            p[0] = border ? 0 : pip ? 200 : 250;
            p[1] = border ? 0 : pip ? 20 : 250;
            p[2] = border ? 0 : pip ? 30 : 250;
            p[3] = corner ? 0 : 255;
        }
    std::vector<uint8_t> bytes;
    reswrite::TexOptions options;
    reswrite::BuildTexSingle(felt, options, &bytes);
    WriteFile(folder / "1.TEX", bytes);
    // Set only after the felt is built, so this choice applies to the card alone.
    options.allowedKinds = reswrite::kClickableKinds;
    reswrite::BuildTexSingle(card, options, &bytes);
    WriteFile(folder / "2.TEX", bytes);
}

class TableRoom : public kelRoom {
public:
    TableRoom() { picture_ = kBackground; }
    void Init() override {
        kelRoom::Init();
        for (int i = 0; i < 52; ++i) {
            auto* card = new kelActor;
            card->SetView(kCard);
            card->Init();
            // Four rows of 13. Columns are 45 apart and cards 71 wide, so neighbours overlap by 26
            // pixels; the last card, at (560, 350), ends at (631, 446), still inside the frame.
            card->SetPosition(20 + (i % 13) * 45, 20 + (i / 13) * 110);
            card->SetPriority(i + 1);
            card->Show();
            // Cards 0, 4, ... 48 move: 13 of the 52, spread over all four rows.
            if (i % 4 == 0) {
                card->SetMoveSpeed(1);
                card->SetStepSize(6);
                movers.push_back(card);
            }
        }
    }
    // Keeps the 13 moving cards walking between two rows.
    void Steer() {
        for (size_t i = 0; i < movers.size(); ++i) {
            kelActor* card = movers[i];
            // A card still under way keeps its motion, so calling this every pass doesn't restart
            // a walk.
            if (!card->GetMotion()) {
                int x = 20 + static_cast<int>(i) * 45;
                // Cards starting at y 20 or 130 go down to 360, those at 240 or 350 up to 20;
                // after that each alternates between the two. The column is the index in movers,
                // so card 4, second in the list, first walks from x = 200 to x = 65.
                int y = card->GetY() < 200 ? 360 : 20;
                card->SetMotion(new kelMoveTo(nullptr, x, y));
            }
        }
    }
    std::vector<kelActor*> movers;
};

class TableGame : public kelGame {
public:
    void ChangeRoom(int room) override {
        kelGame::ChangeRoom(room);
        if (room < 0)
            return;
        table = new TableRoom;
        // The room is in place before Init creates the cards.
        if (!GetRoom())
            SetRoom(table);
        table->Init();
    }
    TableRoom* table = nullptr;
};

struct Fixture {
    std::filesystem::path dir;
    std::filesystem::path oldCwd;
    Application* app = nullptr;
    Window* window = nullptr;
    ResourceManager* resources = nullptr;
    TableGame* game = nullptr;

    Fixture() {
        oldCwd = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / "zc_bench_scene";
        // Clears what an interrupted run may have left behind.
        std::filesystem::remove_all(dir);
        WriteResources(dir / "resource");
        std::ofstream(dir / "KORVANTE.INI") << "[Settings]\n";
        std::filesystem::current_path(dir);
        os::Init(os::Backend::Headless);
        SetSettingsFile((dir / "KORVANTE.INI").c_str());
        app = new Application;
        window = new Window;
        window->Create();
        resources = new ResourceManager;
        game = new TableGame;
        // The constructor never calls ChangeRoom itself, and the benchmark uses game->table
        // straight after it, so the table must come into being during this untimed pass.
        Pass();
    }
    ~Fixture() {
        // Teardown runs in reverse order of creation, while the platform is still up.
        delete game;
        delete resources;
        delete window;
        delete app;
        SetSettingsFile(nullptr);
        os::Shutdown();
        // The working folder belongs to the whole process, so it is put back before the folder it
        // pointed to is deleted.
        std::filesystem::current_path(oldCwd);
        std::filesystem::remove_all(dir);
    }
    void Pass() {
        os::headless::AdvanceClock(17);
        game->Update();
    }
};

void BM_CardTablePass(benchmark::State& state) {
    Fixture f;
    // Gives all 13 movers a motion before timing starts, so the first measured pass already has
    // walking cards.
    f.game->table->Steer();
    for (auto _ : state) {
        f.game->table->Steer();
        f.Pass();
    }
}
BENCHMARK(BM_CardTablePass);

// The plain copy of one 640 by 480 frame of 32-bit pixels.
void BM_FrameCopy(benchmark::State& state) {
    std::vector<uint32_t> from(640 * 480, 0x336699), to(640 * 480);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        // Together with the clobber below, this keeps the compiler from dropping a copy whose
        // result nobody reads.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameCopy);

}  // namespace

BENCHMARK_MAIN();
