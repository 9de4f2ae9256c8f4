/*
 * Small helpers over POSIX calls: they take options out of the argument list, write and read small
 * files, run programs, and build paths and shell words. They share no state, and the file helpers
 * and Run tell a failure by what they return, so the caller decides what to print. A forked child
 * calls ResetChildSignals before its exec.
 */
#include "tools/netplay/Basics.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace netplay {

std::string Option(Strings& args, const char* name, const char* fallback) {
    // The last word is never taken as a name, since no value follows it; i + 1 also keeps an empty
    // args from wrapping below zero.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) {
            std::string v = args[i + 1];
            // Only the first match goes: a second "--port 5" would stay in args.
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            return v;
        }
    return fallback;
}

bool WriteFile(const std::string& path, const std::string& text, mode_t mode) {
    std::string tmp = path + ".new";
    // A leftover from an interrupted run would make O_EXCL fail.
    unlink(tmp.c_str());
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    if (fd < 0)
        return false;
    // A short write counts as a failure, so a cut-off file never replaces path.
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close comes first in the condition so that it runs even after a failed write.
    ok = close(fd) == 0 && ok;
    // The rename swaps the file in one step: a reader finds the old text or the new.
    ok = ok && rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok)
        unlink(tmp.c_str());
    return ok;
}

bool MakeFolder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST; }

bool ReadCredential(const std::string& file, std::string* user, std::string* password) {
    char u[128] = "", p[128] = "";
    FILE* f = std::fopen(file.c_str(), "r");
    // 127 characters leave room for the closing zero; on false the outputs are still set, to
    // whatever was read.
    bool read = f && std::fscanf(f, "%127s %127s", u, p) == 2;
    if (f)
        std::fclose(f);
    *user = u;
    *password = p;
    return read;
}

void SayProblem(std::string reason) {
    if (!reason.empty())
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    std::fprintf(stderr, "netplay: %s\n", reason.c_str());
}

void ResetChildSignals() {
    sigset_t none;
    sigemptyset(&none);
    // exec keeps the signal mask, so signals blocked here would stay blocked in the new program.
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

int Run(const Strings& argv, const char* folder) {
    // These pointers lead into argv's strings, and the list is built before the fork so that the
    // child needn't allocate.
    std::vector<char*> v;
    for (const std::string& a : argv)
        v.push_back(const_cast<char*>(a.c_str()));
    v.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        ResetChildSignals();
        if (folder && chdir(folder) != 0)
            _exit(127);
        execvp(v[0], v.data());
        // _exit leaves the stdio buffers copied from the parent unflushed, which would otherwise
        // print twice.
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ProgramFolder() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink adds no closing zero, hence the byte kept free above.
    if (n <= 0)
        return ".";
    path[n] = 0;
    std::string p = path;
    return p.substr(0, p.find_last_of('/'));
}

std::string DataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
    return base + "/zevracards";
}

std::string Absolute(const std::string& path) {
    if (path.empty() || path[0] == '/')
        return path;
    char here[4096];
    if (!getcwd(here, sizeof here))
        return path;
    return std::string(here) + "/" + path;
}

std::string ShellWord(const std::string& word) {
    // An empty word needs quotes, or sh would drop it.
    bool plain = !word.empty();
    for (char c : word)
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || std::string("/._-:+=@,").find(c) != std::string::npos);
    if (plain)
        return word;
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so the quote is closed and reopened: it's
    // becomes 'it'\''s'.
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace netplay
