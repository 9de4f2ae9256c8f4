/*
 * Builds the application object, runs one game inside it and takes both apart again. ProgramMain
 * turns command-line switches into globals, then RunApplication constructs the object, calls the
 * start-up hook, runs the game and deletes the object. Construction has two stages: the base reads
 * the settings and seeds the random generator, then the derived class publishes itself through
 * g_app, the service callbacks and the purge hook. A PumpMessages call handles at most one message
 * and one joystick poll.
 */
#include "platform/Application.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/AppServices.h"
#include "platform/Debug.h"
#include "platform/GameHost.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "platform/Script.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "platform/Window.h"

namespace {
Application* g_app = nullptr;
char g_settingsFile[kMaxPath * 2] = "";
bool g_settingsOverride = false;
StartupHook g_startup = nullptr;

void PurgeThroughApplication(int32_t budget) {
    if (g_app)
        g_app->PurgeResources(budget);
}

// What the lower platform pieces ask of the application.
AppServices ApplicationServices() {
    // The lambdas capture nothing, so they convert to plain function pointers. They look up g_app
    // at call time, so they answer none again once the application is deleted.
    AppServices s;
    s.exists = [] { return g_app != nullptr; };
    s.settings = []() -> VIniFile* { return g_app ? g_app->Settings() : nullptr; };
    s.settingInt = [](const char* key, int fallback, int* value) {
        if (!g_app || !g_app->Settings())
            return false;
        *value = g_app->Settings()->GetInt(key, fallback);
        return true;
    };
    s.random = []() -> Random* { return g_app ? g_app->GetRandom() : nullptr; };
    s.timer = []() -> VTimer* { return g_app ? g_app->GetTimer() : nullptr; };
    s.resources = []() -> VResourceCache* { return g_app ? g_app->GetResourceManager() : nullptr; };
    s.window = []() -> Window* { return g_app ? g_app->GetWindow() : nullptr; };
    s.busy = [] { return g_app && g_app->IsBusy(); };
    return s;
}
}  // namespace

Application* TheApplication() { return g_app; }
void SetStartupHook(StartupHook hook) { g_startup = hook; }

void SetSettingsFile(const char* path) {
    g_settingsOverride = path && *path;
    std::snprintf(g_settingsFile, sizeof g_settingsFile, "%s", g_settingsOverride ? path : "");
}

const char* SettingsFile() {
    // The default path is rebuilt on each call, so it follows the current ProgramFolder.
    if (!g_settingsOverride)
        std::snprintf(g_settingsFile, sizeof g_settingsFile, "%sKORVANTE.INI", ProgramFolder);
    return g_settingsFile;
}

// ---- VApplication ---------------------------------------------------------

VApplication::VApplication() {
    random_ = new Random;
    int32_t seed;
    if (random_)
        random_->Seed(SeedOverride(&seed) ? seed : static_cast<int32_t>(os::CalendarTime()));
    SetCurrentGameHost(nullptr);
    managers_ = new List;
    settings_ = new IniFile(SettingsFile(), "Settings");

    char identPath[kMaxPath * 2];
    std::snprintf(identPath, sizeof identPath, "%stembra.inf", ProgramFolder);
    if (IniFile* ident = new IniFile(identPath, "Ident")) {
        ident->GetString("PatchVersion", "0.0.0.0", PatchVersion, sizeof PatchVersion);
        delete ident;
    }
    // These are read in the base so that ChangeDisplay is set before Application's constructor
    // tests it.
    if (settings_) {
        OutputResources = settings_->GetInt("OutputResources", 0) != 0;
        ListResources = settings_->GetInt("ListResources", 0) != 0;
        ChangeDisplay = settings_->GetInt("ChangeDisplay", 0) != 0;
        UseDirectDraw = settings_->GetInt("UseDirectDraw", 0) != 0;
    }
    if (OutputResources)
        mkdir("prfout", 0755);
}

VApplication::~VApplication() {
    delete settings_;
    settings_ = nullptr;
    delete random_;
    random_ = nullptr;
    delete managers_;
    managers_ = nullptr;
}

int VApplication::Run() {
    const RunServices& services = CurrentRunServices();
    timer_ = new Timer;
    resources_ = services.makeResources ? services.makeResources() : nullptr;
    window_ = new Window;
    if (window_)
        window_->Create();
    sounder_ = services.makeSound ? services.makeSound() : nullptr;
    VGameHost* game = nullptr;
    if (GameFactory factory = GetGameFactory())
        game = factory();
    if (game) {
        // A game that registered a host while it was being made keeps that host; otherwise the new
        // game becomes it.
        if (!CurrentGameHost())
            SetCurrentGameHost(game);
        game->Run();
    } else {
        DebugPrintf("Application: no game to run.\n");
    }
    // Sound goes first and the timer last. The game is deleted while the resource manager and the
    // window still exist, and the host pointer is cleared right after it so that it does not
    // dangle.
    delete sounder_;
    sounder_ = nullptr;
    delete game;
    SetCurrentGameHost(nullptr);
    delete resources_;
    resources_ = nullptr;
    delete window_;
    window_ = nullptr;
    delete timer_;
    timer_ = nullptr;
    return exitCode_;
}

void VApplication::PumpMessages() {
    RunPassHook();
    if (sounder_)
        sounder_->Service();
    os::Message m;
    if (os::PeekMessage(&m))
        os::DispatchMessage(m);
}

void VApplication::BeginWait() {
    busy_ = 1;
    if (Window* w = MainWindow())
        w->RefreshCursor();
}

void VApplication::EndWait() {
    busy_ = 0;
    if (Window* w = MainWindow())
        w->RefreshCursor();
}

void VApplication::PurgeResources(int32_t budget) {
    if (budget == -1)
        budget = MemoryBudget;
    if (!managers_)
        return;
    // BytesInUse is tested before each manager, so later ones keep their cache once enough is
    // free. With a budget of 100 and 150 in use, a first manager that frees 60 ends the loop.
    for (int i = 0; i < managers_->Count() && BytesInUse > budget; ++i)
        static_cast<VResourceCache*>(managers_->At(i))->Purge(budget);
}

// ---- Application ----------------------------------------------------------

Application::Application() {
    // This comes before the callbacks and the purge hook are handed out, since both work through
    // g_app. The base constructor has already filled settings_ and random_.
    g_app = this;
    SetAppServices(ApplicationServices());
    SetPurgeHook(PurgeThroughApplication);
    if (ChangeDisplay)
        SetDisplayMode();
    if (settings_)
        useJoystick_ = settings_->GetInt("UseJoystick", 0) != 0;
    joystickCount_ = os::JoystickCount();
    joyNow_ = static_cast<os::JoyInfo*>(CountedAlloc(sizeof(os::JoyInfo), true));
    joyBefore_ = static_cast<os::JoyInfo*>(CountedAlloc(sizeof(os::JoyInfo), true));
    // Both snapshots start equal, so a button already held at start-up is not taken for a new
    // press.
    if (joyNow_ && joyBefore_ && joystickCount_ > 0 && os::JoystickPosition(0, joyNow_))
        *joyBefore_ = *joyNow_;
}

Application::~Application() {
    CountedFree(joyNow_);
    CountedFree(joyBefore_);
    joyNow_ = joyBefore_ = nullptr;
    // The hook and g_app are cleared before the base destructor deletes settings_, random_ and
    // managers_, so a late service call answers none instead of reaching a half-destroyed object.
    SetPurgeHook(nullptr);
    g_app = nullptr;
}

void Application::SetDisplayMode() {
    // The display keeps its mode here: no 640 by 480 mode is ever switched
    // to, so nothing is logged; the depth is read again.
    ScreenBitsPerPixel = static_cast<uint8_t>(os::Desktop().bitsPerPixel);
}

void Application::BeginWait() { VApplication::BeginWait(); }
void Application::EndWait() { VApplication::EndWait(); }

void Application::PumpMessages() {
    VApplication::PumpMessages();
    if (useJoystick_)
        PollJoystickMouse();
}

void JoystickMotion(uint32_t x, uint32_t y, int* speed, int* dx, int* dy) {
    // From speed 1, the division by 8 keeps the pointer still until the seventh off-centre step
    // brings speed to 8; at 80 it moves 10 per call. An axis exactly at 0x4000 or 0xC000 lets the
    // speed grow but gives no movement.
    if (x > 0x4000 && x < 0xC000 && y > 0x4000 && y < 0xC000)
        *speed = 1;
    else if (*speed < 80)
        ++*speed;
    int step = *speed / 8;
    *dx = (x > 0xC000 ? step : 0) - (x < 0x4000 ? step : 0);
    *dy = (y > 0xC000 ? step : 0) - (y < 0x4000 ? step : 0);
}

void Application::PollJoystickMouse() {
    if (!joyNow_ || !joyBefore_ || !os::JoystickPosition(0, joyNow_))
        return;
    int cx, cy;
    os::GetCursorPos(&cx, &cy);
    os::ClientInfo client = os::Client();
    // Clicks go only to our own window, and only while the pointer is in it.
    bool inside = os::HasMainWindow() && cx >= 0 && cy >= 0 && cx < client.width && cy < client.height;
    if (inside) {
        LPARAM at = MAKELPARAM(cx, cy);
        // Comparing two polls turns a held button into one down and one up message; without the
        // test of before, each poll would send another press. Bit 0 is the left button, bit 1 the
        // right.
        uint32_t now = joyNow_->buttons, before = joyBefore_->buttons;
        if ((now & 1) && !(before & 1))
            os::SendMessage(WM_LBUTTONDOWN, 0, at);
        if (!(now & 1) && (before & 1))
            os::SendMessage(WM_LBUTTONUP, 0, at);
        if ((now & 2) && !(before & 2))
            os::SendMessage(WM_RBUTTONDOWN, 0, at);
        if (!(now & 2) && (before & 2))
            os::SendMessage(WM_RBUTTONUP, 0, at);
    }
    int dx, dy;
    JoystickMotion(joyNow_->x, joyNow_->y, &JoystickSpeed, &dx, &dy);
    if (dx) {
        // The position is read back so that the vertical move starts from where the pointer really
        // is, not from where it was asked to go.
        os::SetCursorPos(cx + dx, cy);
        os::GetCursorPos(&cx, &cy);
    }
    if (dy) {
        os::SetCursorPos(cx, cy + dy);
        os::GetCursorPos(&cx, &cy);
    }
    *joyBefore_ = *joyNow_;
}

uint32_t FrameWaitMs(uint32_t now, uint32_t passStart) {
    // The unsigned subtraction survives a wrap of the clock: now 5 and passStart 0xFFFFFFFE give 7
    // elapsed and 3 to wait. The signed result covers late passes: 25 elapsed gives -15, so no
    // sleep.
    int32_t remaining = 10 - static_cast<int32_t>(now - passStart);
    if (remaining < 2)
        return 0;
    return static_cast<uint32_t>(remaining);
}

void Application::WaitForFrameBudget() {
    uint32_t ms = FrameWaitMs(os::TimeMs(), PassStartTime);
    if (ms > 0)
        os::SleepMs(ms);
}

// ---- start-up ---------------------------------------------------------------

int RunApplication() {
    if (!CheckSystem())
        return 0;
    Application* app = new Application;
    if (!app)
        return 0;
    if (g_startup)
        g_startup();
    int result = app->Run();
    delete app;
    return result;
}

int ProgramMain(const char* commandLine) {
    // A second instance is never refused.
    if (commandLine && std::strstr(commandLine, "-startNetGame"))
        AutoReturnRoom = 9000;
    if (commandLine && std::strstr(commandLine, "-relogin"))
        ReloginRequested = true;
    return RunApplication();
}

int ProgramMain(int argc, char** argv) {
    std::string line;
    // Starting at 1 keeps the program's own path out of the search for switches.
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    return ProgramMain(line.c_str());
}
