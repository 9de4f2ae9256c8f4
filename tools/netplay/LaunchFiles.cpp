/*
 * Turns a GameSetup into seat credentials, broker accounts, invitations and launch data, and gives
 * a seat's program a folder to run in. NewGame has to come first, with the seat count already set,
 * because SeatLaunch and Accounts look passwords up by seat number. PrepareInstance fills the
 * folder and hands back the two paths with which RunInstance starts the program and waits for it.
 */
#include "tools/netplay/LaunchFiles.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "network/NetworkText.h"
#include "players/PlayerFiles.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"

namespace netplay {

namespace {

// The instance's player file: the one of its name, else a new one.
bool MakePlayer(const std::string& data, const char* name) {
    // The player file functions take no folder, so the working directory moves to data around
    // them. It belongs to the whole process: other threads must not use relative paths meanwhile.
    char here[4096];
    if (!getcwd(here, sizeof here) || chdir(data.c_str()) != 0)
        return false;
    bool ok = FindPlayerSlot(name, true, nullptr) >= 0;
    if (!ok) {
        UserRecord record;
        Game::InitUserRecord(&record);
        record.SetName(name);
        record.SetPicture(0);
        int slot = FindFreePlayerSlot();
        ok = slot >= 0 && CreatePlayerFile(slot, &record);
    }
    // Going back stands first in the condition so that it happens even when no player could be
    // made.
    return chdir(here) == 0 && ok;
}

bool FillInstance(const std::string& folder, const net::Launch& launch, std::string* program, std::string* data) {
    std::string bin = folder + "/bin";
    *data = folder + "/data";
    if (!MakeFolder(folder) || !MakeFolder(bin) || !MakeFolder(*data))
        return false;
    std::string source = ProgramFolder() + "/zevracards";
    *program = bin + "/zevracards";
    // link fails on a name that exists, so the entry of an earlier run goes first. A hard link
    // can't cross file systems; cp takes over then.
    unlink(program->c_str());
    if (link(source.c_str(), program->c_str()) != 0 && Run({"cp", source, *program}) != 0)
        return false;
    std::string help = bin + "/help";
    unlink(help.c_str());
    if (symlink((ProgramFolder() + "/help").c_str(), help.c_str()) != 0 && errno != EEXIST)
        std::fprintf(stderr, "netplay: no help pages for the instance\n");
    // The player file and the settings hold the name as the program's text.
    char person[urec::kNameWidth];
    // One less than the record's name width, so that the cleaned name fits the record with its end
    // mark. The same text goes into the settings and the player file, which have to agree for the
    // program to find its player.
    CleanRemoteText(launch.name, sizeof launch.name, person, urec::kNameWidth - 1);
    if (!WriteFile(bin + "/KORVANTE.INI", std::string("[Settings]\nLastLogin=") + person + "\n", 0600))
        return false;
    std::string resources = DataFolder() + "/resource";
    // A resource folder in the data folder wins over the one beside the program's folder.
    struct stat st;
    if (stat(resources.c_str(), &st) != 0)
        resources = ProgramFolder() + "/../resource";
    std::string link = *data + "/resource";
    // unlink removes an old link but not a real directory; if one stands here, symlink fails and
    // so does the whole instance. The help pages and faces are optional and cost only a message.
    unlink(link.c_str());
    if (symlink(resources.c_str(), link.c_str()) != 0)
        return false;
    std::string faces = DataFolder() + "/facemaker";
    if (stat(faces.c_str(), &st) == 0) {
        std::string facesLink = *data + "/facemaker";
        unlink(facesLink.c_str());
        if (symlink(faces.c_str(), facesLink.c_str()) != 0)
            std::fprintf(stderr, "netplay: no face folder for the instance\n");
    }
    // The player the program restores at a network launch.
    return net::WriteLaunchFile((*data + "/" + net::kLaunchFile).c_str(), launch) && MakePlayer(*data, person);
}

}  // namespace

bool NewGame(GameSetup* g) {
    // Twelve characters and the terminating null; the 25 of the passwords are 24 and the null.
    char id[13];
    if (!net::RandomToken(id, 12))
        return false;
    g->id = id;
    // Passwords of an earlier call go, so that index i stays the password of seat i. After a
    // failure g is only partly filled and must not be used.
    g->passwords.clear();
    for (int i = 0; i < g->seats; ++i) {
        char password[25];
        if (!net::RandomToken(password, 24))
            return false;
        g->passwords.push_back(password);
    }
    char service[25];
    if (!net::RandomToken(service, 24))
        return false;
    g->servicePassword = service;
    return true;
}

// The seat counts from 0 and must be below g.seats, as it indexes the passwords. Texts longer than
// their fields in net::Launch are cut.
net::Launch SeatLaunch(const GameSetup& g, int seat, const std::string& name) {
    net::Launch l;
    std::snprintf(l.host, sizeof l.host, "%s", g.host.c_str());
    l.port = g.port;
    l.tls = g.tls;
    std::snprintf(l.game, sizeof l.game, "%s", g.id.c_str());
    l.player = seat;
    std::snprintf(l.password, sizeof l.password, "%s", g.passwords[static_cast<size_t>(seat)].c_str());
    std::snprintf(l.name, sizeof l.name, "%s", name.c_str());
    std::snprintf(l.caFile, sizeof l.caFile, "%s", g.caFile.c_str());
    // Only the first seat, the game's creator, is told which game to open and for how many
    // players.
    if (seat == 0) {
        std::snprintf(l.option, sizeof l.option, "%s", g.option.c_str());
        l.seats = g.seats;
    }
    return l;
}

// The name stays empty because the invited player gives one on joining.
std::string Invitation(const GameSetup& g, int seat) {
    char text[400];
    net::FormatInvitation(SeatLaunch(g, seat, ""), text, sizeof text);
    return text;
}

std::string ServiceUser(const GameSetup& g) { return g.id + "-service"; }

// A seat reads the game and publishes only under its own topics; the
// creator also writes the game's status and may eject. A seat's probe
// account (the seat's password) reads only that seat's presence and uses a
// topic of its own. The service's account watches and clears presences and
// alone writes the players' chat topics (lines of the gathering place).
std::vector<Account> Accounts(const GameSetup& g) {
    // The list depends on g alone, so deleting can work it out again and reach the same accounts
    // that were created. Three seats give 3 * 2 + 1 = 7 accounts: a seat and a probe for each, and
    // the service.
    std::vector<Account> accounts;
    std::string root = "zc/" + g.id + "/";
    char user[80];
    for (int i = 0; i < g.seats; ++i) {
        // Seat 1 may write zc/ID/p/1/presence and zc/ID/p/1/frame but nothing under p/0. In the
        // topics below, # covers all levels beneath it and + exactly one, so p/+/chat takes in the
        // chat topic of each seat.
        std::string own = root + "p/" + std::to_string(i) + "/";
        const std::string& password = g.passwords[static_cast<size_t>(i)];
        net::SeatUser(g.id.c_str(), i, user, sizeof user);
        Account seat{user, password, {{true, false, root + "#"}, {false, true, own + "presence"}, {false, true, own + "frame"}}};
        if (i == 0) {
            seat.rights.push_back({false, true, own + "admin"});
            seat.rights.push_back({false, true, root + "info"});
        }
        accounts.push_back(seat);
        net::ProbeUser(g.id.c_str(), i, user, sizeof user);
        accounts.push_back({user, password, {{true, false, own + "presence"}, {true, true, root + "probe/" + std::to_string(i)}}});
    }
    accounts.push_back({ServiceUser(g), g.servicePassword,
                        {{true, false, root + "#"}, {false, true, root + "p/+/chat"}, {false, true, root + "p/+/presence"}}});
    return accounts;
}

std::string PlayerName(Strings& args) {
    static_assert(kNetworkNameChars == urec::kNameWidth - 1, "a network name is a player record's name");
    // An empty USER counts as not set. The fallback then is the name of the effective user's
    // account, and "Player" when that has none.
    const char* user = std::getenv("USER");
    std::string fallback = user && *user ? user : "";
    if (fallback.empty()) {
        const struct passwd* account = getpwuid(geteuid());
        fallback = account && account->pw_name && *account->pw_name ? account->pw_name : "Player";
    }
    std::string typed = Option(args, "--name", fallback.c_str());
    char name[sizeof net::Launch::name];
    NetworkName(typed.c_str(), static_cast<int>(typed.size()), name, sizeof name);
    return name;
}

bool PrepareInstance(const std::string& folder, const net::Launch& launch, std::string* program, std::string* data) {
    std::error_code error;
    // Noted before anything is made: a folder from an earlier run is kept on failure, since it may
    // hold that player's files.
    bool existed = std::filesystem::exists(folder, error);
    if (FillInstance(folder, launch, program, data))
        return true;
    if (!existed)
        std::filesystem::remove_all(folder, error);
    return false;
}

int RunInstance(const std::string& program, const std::string& data) {
    pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        // A child inherits the blocked signals and exec keeps them blocked, so without this Ctrl-C
        // would not end the program.
        ResetChildSignals();
        if (chdir(data.c_str()) != 0)
            _exit(127);
        execl(program.c_str(), program.c_str(), "-startNetGame", static_cast<char*>(nullptr));
        // _exit leaves the output buffers copied from the launcher unwritten; exit could print
        // their text twice. 127 is the shell's status for a command that can't be started.
        _exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait while the program still runs, so it is taken up again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal has no exit status and counts as 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace netplay
