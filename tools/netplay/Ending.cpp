/*
 * Keeps note of what a running host has put in place and undoes it once, whether the game ends
 * normally or a signal ends the launcher. The Keep functions fill the globals; RemoveLeftovers
 * acts on them and forgets them, so a later caller finds nothing to do. The watched signals are
 * blocked and collected by a detached thread, which lets the removal run as ordinary code and not
 * inside a signal handler. WatchEndingSignals must run before other threads start, because a new
 * thread inherits its creator's signal mask.
 */
#include "tools/netplay/Ending.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "tools/netplay/Broker.h"

namespace netplay {

namespace {

// Guards the broker, folder and account values below. g_watched is set before its reader thread
// starts, and g_signalled is atomic.
std::mutex g_lock;
pid_t g_broker = -1;
std::string g_folder;
bool g_accounts = false;
GameSetup g_game;
AdminAccount g_admin;
sigset_t g_watched;
std::atomic<bool> g_signalled{false};

const char* EndedBy(int signal) {
    return signal == SIGHUP ? "the terminal was closed" : signal == SIGINT ? "stopped by Ctrl-C" : "stopped by kill (SIGTERM)";
}

void WaitForSignal(sigset_t signals) {
    int ending = 0;
    if (sigwait(&signals, &ending) != 0)
        return;
    // sigwait has taken the signal off the pending set, so this flag is what still tells
    // LetAnEndingSignalEndUs about it.
    g_signalled = true;
    Removed removed = RemoveLeftovers();
    std::string what = removed.problem.empty() ? removed.done : removed.problem;
    std::fprintf(stderr, "netplay: %s%s%s\n", EndedBy(ending), what.empty() ? "" : ": ", what.c_str());
    std::fflush(stderr);
    // Ends as that signal ends a program.
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigaction(ending, &standard, nullptr);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, ending);
    // The signal is blocked in this thread too; raise would leave it pending without this. Should
    // raise return, the exit status follows the shell's rule, 128 + 2 = 130 for SIGINT.
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(ending);
    _exit(128 + ending);
}

}  // namespace

void WatchEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    // (one the launcher was started to ignore, as nohup does, stays so)
    for (int s : {SIGHUP, SIGINT, SIGTERM}) {
        struct sigaction now = {};
        if (sigaction(s, nullptr, &now) == 0 && now.sa_handler != SIG_IGN)
            sigaddset(&signals, s);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    g_watched = signals;
    std::thread(WaitForSignal, signals).detach();
}

void LetAnEndingSignalEndUs() {
    sigset_t pending;
    if (sigpending(&pending) != 0)
        return;
    // Nothing in the loop below changes this value: the caller stays there until WaitForSignal
    // ends the process, so that main can't return halfway through the removal.
    bool waiting = g_signalled;
    for (int s : {SIGHUP, SIGINT, SIGTERM})
        waiting = waiting || (sigismember(&g_watched, s) == 1 && sigismember(&pending, s) == 1);
    // The signal's thread tells it and ends the launcher by it.
    while (waiting)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

void KeepFolder(const std::string& folder) {
    std::lock_guard<std::mutex> hold(g_lock);
    g_folder = folder;
}

void KeepBroker(pid_t broker) {
    std::lock_guard<std::mutex> hold(g_lock);
    g_broker = broker;
}

void KeepAccounts(const GameSetup& g, const AdminAccount& admin) {
    std::lock_guard<std::mutex> hold(g_lock);
    g_game = g;
    g_admin = admin;
    g_accounts = true;
}

Removed RemoveLeftovers() {
    std::lock_guard<std::mutex> hold(g_lock);
    Removed removed;
    // The broker stops before its folder is deleted, as it runs from the files in it.
    if (g_broker > 0) {
        StopBroker(g_broker);
        removed.done = "the game's broker has stopped";
    }
    if (!g_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(g_folder, ignored);
        removed.done += removed.done.empty() ? "the game's broker files are deleted" : " and its files are deleted";
    }
    if (g_accounts) {
        removed.problem = DeleteDynsecClients(g_game, g_admin);
        if (removed.problem.empty())
            removed.done = "the game's clients and roles are deleted from the broker";
    }
    // Forgotten even when the accounts could not be deleted: a second call doesn't try again and
    // returns two empty texts.
    g_broker = -1;
    g_folder.clear();
    g_accounts = false;
    return removed;
}

}  // namespace netplay
