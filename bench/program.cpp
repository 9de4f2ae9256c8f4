// The built program on a display (run this under xvfb-run): how long it
// takes from the start until its first frame is on the screen, started
// alone or through ./play with nothing to rebuild, and the share of one core
// it takes while it sits at the Hearts table waiting for the person and in
// the start room with a player signed in.
//
// The program is bin/zevracards beside this one, or the one ZC_PROGRAM
// names; ./play is a copy of the source tree's beside the benchmark's own
// build folder (nothing is built inside the source tree), or the one of the
// folder ZC_PLAY_ROOT names. The screen is read, and a key pressed, through
// libX11 and libXtst (loaded at run time).
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/RoomBench.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path BuildFolder() { return roombench::PacksFolder().parent_path(); }

fs::path Program() {
    if (const char* named = std::getenv("ZC_PROGRAM"))
        return named;
    return BuildFolder() / "bin" / "zevracards";
}

// ./play of ZC_PLAY_ROOT as it stands; else the source tree's ./play and
// scripts copied into `scratch`, whose build folder is this benchmark's.
fs::path PlayScript(const fs::path& scratch) {
    if (const char* root = std::getenv("ZC_PLAY_ROOT"))
        return fs::path(root) / "play";
    const fs::path source = ZC_SOURCE_DIR, tree = scratch / "tree";
    fs::create_directories(tree / "scripts");
    fs::copy_file(source / "play", tree / "play");
    for (const char* script : {"setup.sh", "build.sh"})
        fs::copy_file(source / "scripts" / script, tree / "scripts" / script);
    fs::create_directory_symlink(BuildFolder(), tree / "build");
    return tree / "play";
}

// The centre of the X screen, read through libX11. Its headers are not
// included (their names clash with the program's): the few calls are
// declared here with the library's own types.
class XScreen {
    struct Display;
    struct Image;
    using Drawable = unsigned long;
    static constexpr int kZPixmap = 2;

public:
    XScreen() {
        lib_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!lib_)
            return;
        auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(lib_, "XOpenDisplay"));
        getImage_ = reinterpret_cast<Image* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int)>(
            dlsym(lib_, "XGetImage"));
        getPixel_ = reinterpret_cast<unsigned long (*)(Image*, int, int)>(dlsym(lib_, "XGetPixel"));
        destroyImage_ = reinterpret_cast<int (*)(Image*)>(dlsym(lib_, "XDestroyImage"));
        close_ = reinterpret_cast<int (*)(Display*)>(dlsym(lib_, "XCloseDisplay"));
        auto screen = reinterpret_cast<int (*)(Display*)>(dlsym(lib_, "XDefaultScreen"));
        auto root = reinterpret_cast<Drawable (*)(Display*, int)>(dlsym(lib_, "XRootWindow"));
        auto width = reinterpret_cast<int (*)(Display*, int)>(dlsym(lib_, "XDisplayWidth"));
        auto height = reinterpret_cast<int (*)(Display*, int)>(dlsym(lib_, "XDisplayHeight"));
        if (!open || !getImage_ || !getPixel_ || !destroyImage_ || !close_ || !screen || !root || !width || !height)
            return;
        display_ = open(nullptr);
        if (!display_)
            return;
        const int s = screen(display_);
        root_ = root(display_, s);
        x_ = width(display_, s) / 2 - kSide / 2;
        y_ = height(display_, s) / 2 - kSide / 2;
        keycode_ = reinterpret_cast<unsigned char (*)(Display*, unsigned long)>(dlsym(lib_, "XKeysymToKeycode"));
        flush_ = reinterpret_cast<int (*)(Display*)>(dlsym(lib_, "XFlush"));
        test_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (test_) {
            fakeKey_ = reinterpret_cast<int (*)(Display*, unsigned, int, unsigned long)>(dlsym(test_, "XTestFakeKeyEvent"));
            fakeMotion_ =
                reinterpret_cast<int (*)(Display*, int, int, int, unsigned long)>(dlsym(test_, "XTestFakeMotionEvent"));
        }
    }

    // Return pressed and let go over the centre of the screen, as a person
    // would close a dialog; false without the X test extension's library.
    bool PressReturn() {
        constexpr unsigned long kReturn = 0xFF0D;   // XK_Return
        if (!fakeKey_ || !fakeMotion_ || !keycode_ || !flush_)
            return false;
        fakeMotion_(display_, -1, x_, y_, 0);
        const unsigned code = keycode_(display_, kReturn);
        fakeKey_(display_, code, 1, 0);
        fakeKey_(display_, code, 0, 0);
        flush_(display_);
        return true;
    }
    ~XScreen() {
        if (display_)
            close_(display_);
        if (test_)
            dlclose(test_);
        if (lib_)
            dlclose(lib_);
    }
    bool Ready() const { return display_ != nullptr; }

    // The pixels of the square at the centre.
    std::vector<unsigned long> Centre() {
        std::vector<unsigned long> pixels;
        Image* image = getImage_(display_, root_, x_, y_, kSide, kSide, ~0UL, kZPixmap);
        if (!image)
            return pixels;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                pixels.push_back(getPixel_(image, x, y) & 0xFFFFFF);
        destroyImage_(image);
        return pixels;
    }

private:
    static constexpr int kSide = 16;
    void* lib_ = nullptr;
    Display* display_ = nullptr;
    Drawable root_ = 0;
    int x_ = 0, y_ = 0;
    Image* (*getImage_)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int) = nullptr;
    unsigned long (*getPixel_)(Image*, int, int) = nullptr;
    int (*destroyImage_)(Image*) = nullptr;
    int (*close_)(Display*) = nullptr;
    unsigned char (*keycode_)(Display*, unsigned long) = nullptr;
    int (*flush_)(Display*) = nullptr;
    void* test_ = nullptr;
    int (*fakeKey_)(Display*, unsigned, int, unsigned long) = nullptr;
    int (*fakeMotion_)(Display*, int, int, int, unsigned long) = nullptr;
};

// Starts a program in a folder, its output thrown away, with extra
// environment entries.
pid_t Start(const std::vector<std::string>& args, const fs::path& folder, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> strings = args;
    std::vector<char*> argv;
    for (std::string& a : strings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = extraEnv;
    std::vector<char*> env;
    for (std::string& e : envStrings)
        env.push_back(e.data());
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void Stop(pid_t pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGKILL);
    int status;
    waitpid(pid, &status, 0);
}

// A folder holding the program and its settings file, and a data folder
// (the current folder of the program) whose "resource" is the generated
// packs.
struct Setup {
    fs::path root, bin, data;
    explicit Setup(const char* name, const std::string& settings) {
        root = fs::temp_directory_path() / (std::string("zc_bench_") + name);
        fs::remove_all(root);
        bin = root / "bin";
        data = root / "data";
        fs::create_directories(bin);
        fs::create_directories(data);
        fs::copy_file(Program(), bin / "zevracards");
        std::ofstream(bin / "KORVANTE.INI") << settings;
        fs::create_directory_symlink(roombench::PacksFolder(), data / "resource");
    }
    ~Setup() { fs::remove_all(root); }
};

// Waits until the centre of the screen shows something other than black
// and what it showed before; the seconds since `since`, or -1.
double UntilFirstFrame(XScreen& screen, const std::vector<unsigned long>& before, Clock::time_point since,
                       pid_t pid) {
    const Clock::time_point limit = since + std::chrono::seconds(20);
    while (Clock::now() < limit) {
        const std::vector<unsigned long> now = screen.Centre();
        for (size_t i = 0; i < now.size() && i < before.size(); ++i)
            if (now[i] != 0 && now[i] != before[i])
                return std::chrono::duration<double>(Clock::now() - since).count();
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return -1;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return -1;
}

// Manual time: the seconds from the start to the first frame.
void FirstFrame(benchmark::State& state, bool throughPlay) {
    XScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    Setup setup(throughPlay ? "play" : "program", "");
    const fs::path xdg = setup.root / "xdg";
    std::vector<std::string> args = {Program().string()};
    std::vector<std::string> env;
    if (throughPlay) {
        args = {"/bin/sh", PlayScript(setup.root).string()};
        env = {"XDG_DATA_HOME=" + xdg.string()};
        // The first run links the resources into the data folder.
        pid_t pid = Start(args, setup.data, env);
        UntilFirstFrame(screen, screen.Centre(), Clock::now(), pid);
        Stop(pid);
    }
    for (auto _ : state) {
        const std::vector<unsigned long> before = screen.Centre();
        const Clock::time_point start = Clock::now();
        pid_t pid = Start(args, setup.data, env);
        const double seconds = UntilFirstFrame(screen, before, start, pid);
        Stop(pid);
        if (seconds < 0) {
            state.SkipWithError("no frame was shown");
            return;
        }
        state.SetIterationTime(seconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));   // the window goes
    }
}

void BM_FirstFrame_Program(benchmark::State& s) { FirstFrame(s, false); }
void BM_FirstFrame_Play(benchmark::State& s) { FirstFrame(s, true); }
BENCHMARK(BM_FirstFrame_Program)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstFrame_Play)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// CPU time of every thread of a process, in nanoseconds.
int64_t ProcessCpuNs(pid_t pid) {
    const fs::path tasks = fs::path("/proc") / std::to_string(pid) / "task";
    int64_t total = 0;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator(tasks, ec)) {
        std::ifstream in(task.path() / "schedstat");
        int64_t ns = 0;
        if (in >> ns)
            total += ns;
    }
    return total;
}

// Counters: the share of one core over kWindows windows of kWindowMs after
// kSettleMs, on average ("cpu_percent") and in the quietest window
// ("quiet_percent"). Manual time: the time measured.
void Idle(benchmark::State& state, const char* name, const std::string& settings,
          const std::vector<std::string>& args, bool closeDialog = false) {
    constexpr int kSettleMs = 6000, kWindowMs = 2000, kWindows = 10;
    XScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    Setup setup(name, settings);
    if (!args.empty()) {
        // A player file for the settings' LastLogin, made by the harness.
        const fs::path script = setup.root / "sign-in.txt";
        std::ofstream(script) << "until-room 9000 60\nplayers-sign-in Bench\n";
        pid_t pid = Start({(BuildFolder() / "bin" / "harness").string(), script.string()}, setup.data, {});
        int status;
        waitpid(pid, &status, 0);
    }
    for (auto _ : state) {
        std::vector<std::string> command = {(setup.bin / "zevracards").string()};
        command.insert(command.end(), args.begin(), args.end());
        pid_t pid = Start(command, setup.data, {});
        std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs / 2));
        if (closeDialog && !screen.PressReturn()) {
            Stop(pid);
            state.SkipWithError("no X test extension to press a key with");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs / 2));
        double total = 0, quietest = 1e9;
        int64_t last = ProcessCpuNs(pid);
        for (int w = 0; w < kWindows; ++w) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kWindowMs));
            const int64_t now = ProcessCpuNs(pid);
            const double share = static_cast<double>(now - last) / (kWindowMs * 1e6);
            total += share;
            if (share < quietest)
                quietest = share;
            last = now;
        }
        Stop(pid);
        state.SetIterationTime(kWindows * kWindowMs / 1000.0);
        state.counters["cpu_percent"] = 100 * total / kWindows;
        state.counters["quiet_percent"] = 100 * quietest;
    }
}

// The Hearts table with its first visit's Getting Started closed (Return).
void BM_Idle_HeartsTable(benchmark::State& s) {
    Idle(s, "idle_hearts", "[Settings]\nRoom=2\nConfirmQuit=0\n", {}, true);
}
void BM_Idle_StartRoom(benchmark::State& s) {
    Idle(s, "idle_start", "[Settings]\nLastLogin=Bench\nConfirmQuit=0\n", {"-relogin"});
}
BENCHMARK(BM_Idle_HeartsTable)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_Idle_StartRoom)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
