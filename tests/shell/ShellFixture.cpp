/*
 * Puts the process-wide state a Game relies on into a known condition around each test. A global
 * environment starts the headless platform once per run; SetUp then installs the fake services,
 * empty hooks, an empty room registry and a private working folder, and TearDown resets them after
 * deleting the game. StartGame has to come before Pass and SignIn, which work on the game it
 * creates.
 */
#include "ShellFixture.h"

#include <unistd.h>

#include "os/Os.h"
#include "os/headless/Headless.h"
#include "platform/System.h"
#include "platform/Window.h"

namespace {

std::vector<std::string> g_osLog;

void OsLine(const char* line, void*) { g_osLog.push_back(line); }

class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(os::Init(os::Backend::Headless));
        os::headless::SetLogSink(OsLine, nullptr);
    }
    void TearDown() override { os::Shutdown(); }
};
// googletest takes ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

// The menu of each game room; the tuning room keeps the menu shown.
int MenuOfGame(int game) {
    static const int kMenus[kGameCount + 1] = {123, 112, 109, 111, 105, 106, 110, 114, 121, 115, 118, 124, 116, 122, 0};
    return game >= 0 && game <= kGameCount ? kMenus[game] : 0;
}

template <int G>
kelRoom* MakeFakeRoom() {
    return new FakeGameRoom(MenuOfGame(G));
}

// A maker takes no arguments, so its game number is a template argument. The array turns a
// run-time number into the matching instance: game 2 gets MakeFakeRoom<2>, with menu 109.
template <int... G>
RoomMaker MakerOf(int game, std::integer_sequence<int, G...>) {
    RoomMaker makers[] = {&MakeFakeRoom<G>...};
    return game >= 0 && game < static_cast<int>(sizeof...(G)) ? makers[game] : nullptr;
}

}  // namespace

void FakeGameRoom::Init() {
    ShellRoom::Init();
    if (menu_)
        SetRoomMenu(menu_);
}

void RegisterFakeGameRooms(std::initializer_list<int> games) {
    for (int g : games)
        RegisterGameRoom(g, MakerOf(g, std::make_integer_sequence<int, kGameCount + 1>{}));
}

void ShellTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(ZC_BINARY_DIR) / "testtmp" /
           (std::string("shell.") + info->test_suite_name() + "." + info->name());
    // Clears what an interrupted earlier run left behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    previousServices_ = scene::InstallServices(&fake);
    Hooks() = ShellHooks{};
    for (int g = 0; g <= kRoomLipSync; ++g)
        RegisterGameRoom(g, nullptr);
    SolitaireCurrentKind = 113;
    AutoReturnRoom = 0;
    SetNetworkSessionHooks(NetworkSessionHooks{});
    g_osLog.clear();
}

void ShellTest::TearDown() {
    // The game goes first, while its services and folder are still in place.
    delete game;
    game = nullptr;
    if (os::GetMenu())
        os::DestroyMenu(os::GetMenu());
    scene::InstallServices(previousServices_);
    Hooks() = ShellHooks{};
    for (int g = 0; g <= kRoomLipSync; ++g)
        RegisterGameRoom(g, nullptr);
    SetNetworkSessionHooks(NetworkSessionHooks{});
    // Steps out of the test folder before it is removed.
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(dir_);
}

void ShellTest::StartGame() {
    game = new Game;
    Pass();
}

void ShellTest::Pass() {
    // Advances first, so Update sees a new tick.
    ++fake.ticks;
    game->Update();
}

void ShellTest::SignIn(int index, const char* name) {
    SeatRecord& s = game->Seat(index);
    s.kind = kSeatHuman;
    s.picture = 12;
    s.SetName(name);
    if (index == 0) {
        game->Record().SetName(name);
        game->Record().SetPicture(12);
    }
}

std::vector<std::string> ShellTest::TakeOsLog() {
    std::vector<std::string> out;
    out.swap(g_osLog);
    return out;
}
