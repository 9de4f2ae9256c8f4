/*
 * Checks the program's outer shell: frame and tick timing, the joystick used as a mouse, the
 * start-up check of the machine, the run from start to teardown, the debug log, and palettes and
 * resources. Much of this works through global state such as the settings file, the game factory,
 * the current host and the message box observer, so tests set it and put it back. The usual order
 * is os::Init, then the settings, then the Application and its Window. Teardown goes the other
 * way, with the window deleted before the application and os::Shutdown last.
 */
#include "platform/Application.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestHost.h"
#include "os/headless/Headless.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "resources/Resource.h"
#include "resources/ResourceTypes.h"

namespace {
struct Box {
    std::string text, caption;
    uint32_t flags;
};
// The observer is a plain function and cannot carry data, so it finds the list of the living
// BoxesSeen here; null means nothing is recorded.
std::vector<Box>* g_boxes = nullptr;
int g_answer = IDYES;
// Stands in for the user: notes what the box would say and answers with g_answer at once.
bool KeepBox(const char* text, const char* caption, uint32_t flags, int* answer) {
    if (g_boxes)
        g_boxes->push_back({text, caption, flags});
    *answer = g_answer;
    return true;
}

// Records message boxes for as long as it lives. Only one may exist at a time, because the
// destructor clears the observer and the list pointer instead of restoring earlier ones.
class BoxesSeen {
public:
    explicit BoxesSeen(int answer = IDYES) {
        g_boxes = &boxes;
        g_answer = answer;
        SetMessageBoxObserver(KeepBox);
    }
    // Runs before the member boxes is destroyed, so the observer never sees a dead list.
    ~BoxesSeen() {
        SetMessageBoxObserver(nullptr);
        g_boxes = nullptr;
    }
    std::vector<Box> boxes;
};
}  // namespace

TEST(FrameBudget, SleepsTheRestOfTenMilliseconds) {
    EXPECT_EQ(FrameWaitMs(1009, 1000), 0u);   // 1 ms left counts as none
    EXPECT_EQ(FrameWaitMs(1003, 1000), 7u);
    EXPECT_EQ(FrameWaitMs(1008, 1000), 2u);
    EXPECT_EQ(FrameWaitMs(1000, 1000), 10u);
    // 30 ms have passed, more than the budget; the wait must be 0 and not a huge unsigned number.
    EXPECT_EQ(FrameWaitMs(1030, 1000), 0u);
    // In 32-bit unsigned arithmetic 3 - 0xFFFFFFFE is 5 ms elapsed, which leaves 5 of the 10.
    EXPECT_EQ(FrameWaitMs(3, 0xFFFFFFFEu), 5u);   // across the wrap of the clock

    ASSERT_TRUE(os::Init(os::Backend::Headless));
    Application* app = new Application;
    // Moves the start of the pass back by 3 ms, so 7 ms of the budget remain. The exact comparison
    // below works because the headless clock is moved by the program and not by real time.
    PassStartTime = os::TimeMs() - 3;
    uint32_t before = os::TimeMs();
    app->WaitForFrameBudget();
    EXPECT_EQ(os::TimeMs() - before, 7u);
    delete app;
    os::Shutdown();
}

// Ticks are ms * 3 / 50: tick 1 begins at 17 ms, tick 2 at 34 ms.
TEST(FrameBudget, IdleWaitLastsUntilTheNextTick) {
    EXPECT_EQ(Timer::MsToNextTick(0), 17u);
    EXPECT_EQ(Timer::MsToNextTick(16), 1u);
    EXPECT_EQ(Timer::MsToNextTick(17), 17u);
    EXPECT_EQ(Timer::MsToNextTick(33), 1u);
    EXPECT_EQ(Timer::MsToNextTick(20), 14u);
    // 4294967295 * 3 / 50 is tick 257698037, and the next one begins at 4294967300, 5 ms later.
    // The sum must be done in more than 32 bits.
    EXPECT_EQ(Timer::MsToNextTick(0xFFFFFFFFu), 5u);   // the count goes on past 2^32 ms
}

// The speed grows by 1 with each poll while the stick is pushed, up to 80, and the pointer moves
// by speed / 8.
TEST(JoystickMouse, SpeedRampsAndResets) {
    int speed = 1, dx = 0, dy = 0;
    std::vector<int> moves;
    for (int poll = 1; poll <= 90; ++poll) {
        JoystickMotion(0xFFFF, 0x8000, &speed, &dx, &dy);
        moves.push_back(dx);
        EXPECT_EQ(dy, 0);
    }
    // These polls have speeds 2 to 7, which divide by 8 to 0, so a short tap does not move the
    // pointer.
    for (int poll = 0; poll < 6; ++poll)
        EXPECT_EQ(moves[poll], 0) << poll;
    EXPECT_EQ(moves[6], 1);    // the seventh poll: speed 8
    EXPECT_EQ(moves[78], 10);  // speed 80
    EXPECT_EQ(moves[89], 10);
    EXPECT_EQ(speed, 80);
    JoystickMotion(0x8000, 0x8000, &speed, &dx, &dy);
    EXPECT_EQ(speed, 1);
    EXPECT_EQ(dx, 0);
    speed = 20;
    // The speed becomes 21 and 21 / 8 gives 2 on both axes, cut towards zero before the sign is
    // applied.
    JoystickMotion(0, 0, &speed, &dx, &dy);   // up-left
    EXPECT_EQ(dx, -2);
    EXPECT_EQ(dy, -2);
    speed = 20;
    // This deflection is too small to move the pointer, but it still counts as pushed, so the
    // speed climbs instead of falling back to 1.
    JoystickMotion(0x4000, 0x8000, &speed, &dx, &dy);   // the zone edge is not centred
    EXPECT_EQ(speed, 21);
    EXPECT_EQ(dx, 0);
}

TEST(JoystickMouse, ButtonsClickInsideTheWindow) {
    ASSERT_TRUE(os::Init(os::Backend::Headless));
    os::headless::SetJoystickCount(1);
    os::headless::SetJoystick(0, os::JoyInfo{0x8000, 0x8000, 0x8000, 0});
    TempDir dir;
    SetSettingsFile(dir.Write("K.INI", "[Settings]\nUseJoystick=1\n").c_str());
    Application* app = new Application;
    Window* window = new Window;
    window->Create();
    RecordingHost host;
    SetCurrentGameHost(&host);
    // Joystick clicks carry no position of their own; they land where the cursor is.
    os::SetCursorPos(100, 50);
    os::headless::SetJoystick(0, os::JoyInfo{0x8000, 0x8000, 0x8000, 3});   // both at once
    app->PollJoystickMouse();
    os::headless::SetJoystick(0, os::JoyInfo{0x8000, 0x8000, 0x8000, 0});
    app->PollJoystickMouse();
    // The two polls give two events each: a press for either button, then a release for either
    // button.
    ASSERT_EQ(host.events.size(), 4u);
    EXPECT_EQ(host.events[0].modifiers & 8, 8);
    EXPECT_EQ(host.events[1].modifiers & 16, 16);
    EXPECT_EQ(host.events[0].x, 100);
    EXPECT_EQ(host.events[0].y, 50);
    EXPECT_EQ(host.events[2].type, 2);

    SetCurrentGameHost(nullptr);
    delete window;
    delete app;
    SetSettingsFile(nullptr);
    os::Shutdown();
}

TEST(CheckSystem, OnlyTheLastFailingCheckIsShown) {
    {
        BoxesSeen seen;
        MachineInfo m;
        m.physicalMemory = 64ull << 20;
        EXPECT_TRUE(CheckSystem(m));
        EXPECT_TRUE(seen.boxes.empty());
        EXPECT_EQ(MemoryBudget, 60 << 20);
        EXPECT_EQ(WaveOutBits, 16);
    }
    {
        BoxesSeen seen;
        MachineInfo m;
        m.desktopHeight = 400;
        m.bitsPerPixel = 8;   // the depth warning replaces the serious size message
        // This box has only an OK button, so a warning cannot stop the program.
        EXPECT_TRUE(CheckSystem(m));
        ASSERT_EQ(seen.boxes.size(), 1u);
        EXPECT_EQ(seen.boxes[0].text, "Zevra Card Games 3 runs best when run in the video driver is set to 16bit color mode.");
        EXPECT_EQ(seen.boxes[0].caption, "Zevra Card Games 3 - WARNING");
        EXPECT_EQ(seen.boxes[0].flags, MB_TASKMODAL | MB_ICONINFORMATION | MB_OK);
        EXPECT_EQ(ScreenBitsPerPixel, 8);
    }
    {
        BoxesSeen seen(IDNO);
        MachineInfo m;
        m.desktopWidth = 600;
        // Missing 16-bit sound lowers WaveOutBits to 8 but brings no message, so the resolution
        // error is still the one shown.
        m.wave16Bit = false;
        EXPECT_FALSE(CheckSystem(m));
        ASSERT_EQ(seen.boxes.size(), 1u);
        EXPECT_EQ(seen.boxes[0].text,
                  "Zevra Card Games 3 requires a screen resolution of 640x480 or larger.  Serious errors prevent "
                  "certain aspects of Zevra Card Games 3 from working.  Do you wish to continue?");
        EXPECT_EQ(seen.boxes[0].caption, "Zevra Card Games 3 - SERIOUS ERROR");
        EXPECT_EQ(seen.boxes[0].flags, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO);
        EXPECT_EQ(WaveOutBits, 8);
    }
    {
        BoxesSeen seen(IDYES);
        MachineInfo m;
        m.waveSynchronousOnly = true;
        m.wave16Bit = m.wave8Bit = false;
        EXPECT_TRUE(CheckSystem(m));
        ASSERT_EQ(seen.boxes.size(), 1u);
        // Searching backwards from position 0 can only match at the very start, so this compares
        // just the beginning of the text.
        EXPECT_EQ(seen.boxes[0].text.rfind("The currently installed sound driver doesn't allow for asynchronous "
                                           "playback.  Serious",
                                           0),
                  0u);
        EXPECT_EQ(WaveOutBits, 0);
    }
}

namespace {
std::vector<std::string>* g_order = nullptr;
// A game that ends at once and notes what already exists, or still exists, when it is built, run
// and deleted.
class QuickGame : public RecordingHost {
public:
    QuickGame() {
        if (g_order)
            g_order->push_back(TheApplication() && TheApplication()->GetWindow() && TheApplication()->GetTimer()
                                   ? "game after window and timer"
                                   : "game too early");
    }
    // Uses the application without a null check, so the game must be deleted while the application
    // is still there.
    ~QuickGame() override {
        if (g_order)
            g_order->push_back(TheApplication()->GetWindow() ? "game deleted before window" : "window gone");
    }
    void Run() override {
        if (g_order)
            g_order->push_back(std::string("run ") + (CurrentGameHost() == this ? "current" : "not current"));
    }
};
// The caller owns the game; the order list below shows that it gets deleted.
VGameHost* MakeQuickGame() { return new QuickGame; }
}  // namespace

TEST(RunApplication, StartsRunsAndTearsDownInOrder) {
    ASSERT_TRUE(os::Init(os::Backend::Headless));
    TempDir dir;
    SetSettingsFile(dir.Write("K.INI", "[Settings]\n").c_str());
    std::vector<std::string> order;
    g_order = &order;
    SetGameFactory(MakeQuickGame);
    // Known starting values, so that the changes checked below must come from the two switches on
    // the command line.
    AutoReturnRoom = 0;
    ReloginRequested = false;
    BoxesSeen seen;
    EXPECT_EQ(ProgramMain("-startNetGameNow -relogin"), 0);
    SetGameFactory(nullptr);
    g_order = nullptr;
    EXPECT_EQ(AutoReturnRoom, 9000);
    EXPECT_TRUE(ReloginRequested);
    EXPECT_EQ(order, (std::vector<std::string>{"game after window and timer", "run current",
                                               "game deleted before window"}));
    EXPECT_EQ(TheApplication(), nullptr);
    EXPECT_EQ(CurrentGameHost(), nullptr);
    EXPECT_FALSE(os::HasMainWindow());
    EXPECT_TRUE(seen.boxes.empty());
    AutoReturnRoom = 0;
    ReloginRequested = false;
    SetSettingsFile(nullptr);
    os::Shutdown();
}

TEST(RunApplication, NoInTheSeriousBoxEndsWithZero) {
    ASSERT_TRUE(os::Init(os::Backend::Headless));
    os::headless::SetDesktop(os::DesktopInfo{600, 400, 32, 0, 0, 600, 400});
    BoxesSeen seen(IDNO);
    SetGameFactory(MakeQuickGame);
    std::vector<std::string> order;
    g_order = &order;
    // Refusing returns 0, just like a normal run, so only the empty order list shows that no game
    // was made.
    EXPECT_EQ(RunApplication(), 0);
    g_order = nullptr;
    SetGameFactory(nullptr);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(seen.boxes.size(), 1u);
    os::Shutdown();
}

TEST(Application, ReadsSettingsIdentAndSeed) {
    ASSERT_TRUE(os::Init(os::Backend::Headless));
    TempDir dir;
    // A leading blank and trailing letters do not spoil a number: this value still switches the
    // option on.
    SetSettingsFile(dir.Write("K.INI", "[Settings]\nChangeDisplay= 16abc\nUseDirectDraw=0\n").c_str());
    // The override has to be in place while the Application is built, because its random generator
    // takes the seed then; it is switched off right after.
    SetSeedOverride(true, 4242);
    Application* app = new Application;
    SetSeedOverride(false, 0);
    EXPECT_TRUE(ChangeDisplay);
    EXPECT_FALSE(UseDirectDraw);
    EXPECT_STREQ(PatchVersion, "0.0.0.0");   // no ident file beside the program
    EXPECT_EQ(app->GetRandom()->GetSeed(), 4242);
    EXPECT_EQ(ApplicationRandom(), app->GetRandom());
    delete app;
    ChangeDisplay = false;
    SetSettingsFile(nullptr);
    os::Shutdown();
}

namespace {
// Changes the working directory for one scope. Declare it after the TempDir, so that it is
// destroyed first and the directory is left before it is removed.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& p) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(p);
    }
    ~InFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};
}  // namespace

TEST(DebugLog, WrittenOnlyWhenAskedAndEmptiedByTheFirstLine) {
    ASSERT_TRUE(os::Init(os::Backend::Headless));
    TempDir dir;
    InFolder in(dir.Path());
    dir.Write("DEBUGLOG.TXT", "old run\n");
    // The first pass must leave the old file alone; the second must empty it once and then append.
    for (int on = 0; on <= 1; ++on) {
        SetSettingsFile(dir.Write("K.INI", on ? "[Settings]\nDebugStringToFile=1\n" : "[Settings]\n").c_str());
        ResetDebugLog();
        DebugPrintf("before the application\n");   // dropped: no settings yet
        Application* app = new Application;
        // The argument looks like a format itself. It must come out as plain text, so the finished
        // line may not be formatted a second time.
        DebugPrintf("line %d %s\n", 1, "%s%n");
        WriteDebugString("line 2\n");
        delete app;
        ResetDebugLog();
        EXPECT_EQ(TempDir::Read(dir.File("DEBUGLOG.TXT")), on ? "line 1 %s%n\nline 2\n" : "old run\n");
    }

    // Never through a symbolic link.
    std::filesystem::remove(dir.File("DEBUGLOG.TXT"));
    dir.Write("target.txt", "keep\n");
    std::filesystem::create_symlink(dir.File("target.txt"), dir.File("DEBUGLOG.TXT"));
    // The settings of the last pass still ask for the log file, so only the link can be what stops
    // this line.
    Application* app = new Application;
    DebugPrintf("through the link?\n");
    delete app;
    ResetDebugLog();
    EXPECT_EQ(TempDir::Read(dir.File("target.txt")), "keep\n");
    SetSettingsFile(nullptr);
    os::Shutdown();
}

TEST(Application, WindowPaletteFromResourceAndPurgeThroughManagers) {
    ASSERT_TRUE(os::Init(os::Backend::Headless));
    TempDir dir;
    InFolder in(dir.Path());
    std::filesystem::create_directories(dir.Path() / "resource");
    // The entries start after 24 bytes: 256 of them at 4 bytes each make the 1024.
    std::string pal(24 + 1024, '\0');
    pal[24 + 5 * 4] = 10;       // entry 5: red 10, green 20, blue 30
    pal[24 + 5 * 4 + 1] = 20;
    pal[24 + 5 * 4 + 2] = 30;
    dir.Write("resource/1002.PAL", pal);
    dir.Write("resource/7.PAL", std::string(5000, 'x'));
    SetSettingsFile(dir.Write("K.INI", "[Settings]\n").c_str());

    Application* app = new Application;
    // The order of Run, without a game.
    ResourceManager* manager = new ResourceManager;
    // The manager has entered itself in the application's list on being made; deleting it takes it
    // out again, as the count of 0 near the end shows.
    ASSERT_EQ(app->ResourceManagers()->Count(), 1);
    // The protected member through a member pointer: no cast to a type the
    // object is not.
    struct Hold : Application {
        static void Set(Application* a, ResourceManager* m) { a->*(&Hold::resources_) = m; }
    };
    // Comes before Create, since the window's palette is loaded as a resource.
    Hold::Set(app, manager);
    Window* window = new Window;
    window->Create();
    const auto& c = window->GetPalette()->Current()[5];
    // The current palette holds blue first, so red is at index 2.
    EXPECT_EQ((std::vector<int>{c[2], c[1], c[0]}), (std::vector<int>{10, 20, 30}));

    Resource* r = manager->Get(RES_PAL, 7);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->GetData(), nullptr);
    // Gives up the reference but not the data: this resource and the window's palette both stay
    // cached until the purge.
    manager->Release(r);
    EXPECT_EQ(manager->CachedCount(), 2);
    app->PurgeResources(0);   // every unreferenced resource goes
    EXPECT_EQ(manager->CachedCount(), 0);

    delete window;
    // Clears the application's pointer before the manager is deleted, so deleting the application
    // later cannot reach freed memory.
    Hold::Set(app, nullptr);
    delete manager;
    EXPECT_EQ(app->ResourceManagers()->Count(), 0);
    delete app;
    SetSettingsFile(nullptr);
    os::Shutdown();
}
