#pragma once
// The launcher started as a child process by the tests, a child found by
// its command name, and mosquitto's dynamic-security plugin.
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestText.h"

extern char** environ;

namespace testnetplay {

// The netplay of the build.
inline std::string NetplayPath() { return std::string(ZC_BINARY_DIR) + "/bin/netplay"; }

// netplay (the build's unless given) run in a folder (cwd, empty for this
// process's own) with its data folder home (HOME and XDG_DATA_HOME) and the
// program's window and sound on SDL's dummy drivers; its output goes to
// home/netplay.out and home/netplay.err. extraEnv holds further "K=V"; an
// empty "K=" leaves K out (USER, SDL_VIDEODRIVER).
inline pid_t StartNetplay(const std::filesystem::path& home, const std::filesystem::path& cwd,
                          std::vector<std::string> args, const std::vector<std::string>& extraEnv = {},
                          std::string netplay = NetplayPath()) {
    std::string out = (home / "netplay.out").string();
    std::vector<std::string> env = {"XDG_DATA_HOME=" + home.string(), "HOME=" + home.string(), "SDL_VIDEODRIVER=dummy",
                                    "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (!std::strncmp(*e, "PATH=", 5) || !std::strncmp(*e, "USER=", 5))
            env.push_back(*e);
    for (const std::string& e : extraEnv) {
        std::string key = e.substr(0, e.find('=') + 1);
        std::erase_if(env, [&](const std::string& have) { return have.compare(0, key.size(), key) == 0; });
        if (e.size() > key.size())
            env.push_back(e);
    }
    std::vector<char*> envp, argv;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    args.insert(args.begin(), netplay);
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, (home / "netplay.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The launcher runs where the player stands.
    char here[4096];
    pid_t pid = -1;
    if (cwd.empty()) {
        if (posix_spawn(&pid, netplay.c_str(), &files, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
    } else if (getcwd(here, sizeof here) && chdir(cwd.c_str()) == 0) {
        if (posix_spawn(&pid, netplay.c_str(), &files, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
        if (chdir(here) != 0)
            pid = -1;
    }
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// The pid of the child of process parent whose command is name, -1 if none.
inline pid_t ChildNamed(pid_t parent, const std::string& name) {
    std::string p = std::to_string(parent);
    FILE* f = std::fopen(("/proc/" + p + "/task/" + p + "/children").c_str(), "r");
    if (!f)
        return -1;
    pid_t found = -1;
    int child = 0;
    while (found < 0 && std::fscanf(f, "%d", &child) == 1)
        if (testtext::FileText("/proc/" + std::to_string(child) + "/comm") == name + "\n")
            found = child;
    std::fclose(f);
    return found;
}

// The dynamic-security plugin of the installed mosquitto, "" if none.
inline std::string DynamicSecurityPlugin() {
    std::string plugin;
    for (const char* candidate : {"/usr/lib/x86_64-linux-gnu/mosquitto_dynamic_security.so",
                                  "/usr/lib/aarch64-linux-gnu/mosquitto_dynamic_security.so",
                                  "/usr/lib/mosquitto_dynamic_security.so"})
        if (std::filesystem::exists(candidate))
            plugin = candidate;
    return plugin;
}

}  // namespace testnetplay
