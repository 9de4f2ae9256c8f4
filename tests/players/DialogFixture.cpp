/*
 * Runs each dialog test with its own Game, folder, settings file and fake services. The headless
 * system is started once for the whole test program, while SetUp and TearDown exchange the state
 * the tests share: current folder, services, hooks and room registrations. After SetUp a test
 * registers rooms and writes player files, calls StartGame and then moves the game on with Pass.
 */
#include "DialogFixture.h"

#include <fstream>

#include "os/Os.h"
#include "players/PlayerFiles.h"
#include "shell/ShellHooks.h"

namespace {

class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(os::Init(os::Backend::Headless)); }
    void TearDown() override { os::Shutdown(); }
};
// The environment must be registered before the tests run, which this initialiser does. The test
// framework owns and deletes the object.
[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

kelRoom* MakeTable() { return new FakeTableRoom; }

}  // namespace

// Call this after SetUp, which clears all room registrations.
void RegisterFakeTable(int game) { RegisterGameRoom(game, MakeTable); }

void DialogTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(ZC_BINARY_DIR) / "testtmp" /
           (std::string("players.") + info->test_suite_name() + "." + info->name());
    // Removes what an interrupted run of the same test may have left.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    previousServices_ = scene::InstallServices(&fake);
    Hooks() = ShellHooks{};
    for (int g = 0; g <= kRoomLipSync; ++g)
        RegisterGameRoom(g, nullptr);
    settings = std::make_unique<IniFile>((dir_ / "KORVANTE.INI").c_str(), "Settings");
    UseLastLoginSettings(settings.get());
}

void DialogTest::TearDown() {
    // The game goes first, while the services and settings it was using are still there.
    delete game;
    game = nullptr;
    if (os::GetMenu())
        os::DestroyMenu(os::GetMenu());
    // The pointer is withdrawn before the settings object is freed.
    UseLastLoginSettings(nullptr);
    settings.reset();
    scene::InstallServices(previousServices_);
    Hooks() = ShellHooks{};
    for (int g = 0; g <= kRoomLipSync; ++g)
        RegisterGameRoom(g, nullptr);
    // The folder is left before it is removed, as some systems refuse to delete a current folder.
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(dir_);
}

void DialogTest::StartGame() {
    game = new Game;
    Pass();
}

void DialogTest::Pass() {
    // The tick moves first, so each update sees a new one.
    ++fake.ticks;
    game->Update();
}

UserRecord DialogTest::MakePlayer(int slot, const char* name, int picture) {
    UserRecord r;
    Game::InitUserRecord(&r);
    r.SetName(name);
    r.SetPicture(picture);
    char file[16];
    PlayerFileName(slot, file);
    r.SetFileName(file);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(r.bytes), sizeof r.bytes);
    return r;
}

void DialogTest::SignIn(const char* name, int slot, int picture) {
    UserRecord r = MakePlayer(slot, name, picture);
    // Needs StartGame first, since game is null until then.
    game->Record() = r;
    SeatRecord& s = game->Seat(0);
    s.kind = kSeatHuman;
    s.picture = static_cast<uint8_t>(picture);
    s.SetName(name);
}

std::string DialogTest::LastLogin() {
    char buf[17];
    GetLastLogin(buf);
    return buf;
}

void DialogTest::SetLastLoginValue(const char* name) { SetLastLogin(name); }

std::string DialogTest::ReadFile(const std::string& path) const {
    // A missing file reads as an empty string; Exists tells the two apart.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
