// "join INVITATION": the invitation's seat checked on its broker, then a
// program started for it in a folder of its own.
#include <cstdio>

#include "network/LaunchCheck.h"
#include "tools/netplay/Checks.h"
#include "tools/netplay/Commands.h"
#include "tools/netplay/LaunchFiles.h"

namespace netplay {

// Exits with 2 for something that is no invitation, 1 when a check or the folder fails, and
// otherwise with the program's own status. The checks come before the first folder is made, so a
// refused invitation leaves nothing on the disk.
int Join(Strings args) {
    // The options are taken out of args first; what is left over is the invitation.
    std::string name = PlayerName(args);
    std::string cafile = Absolute(Option(args, "--cafile", ""));
    if (args.empty())
        return Usage();
    std::string text = CleanInvitation(args);
    net::Launch launch;
    bool noSuchSeat = false;
    if (!net::ParseInvitation(text.c_str(), &launch, &noSuchSeat)) {
        if (noSuchSeat)
            std::fprintf(stderr, "netplay: the invitation names a seat no game has: a game has at most %d seats\n",
                         net::kMaxSeats);
        else
            std::fprintf(stderr, "netplay: that is not an invitation; an invitation looks like "
                                 "zc1:HOST:PORT:GAME:SEAT:PASSWORD (zct1: for a broker that speaks TLS), as "
                                 "\"./play host\" prints it\n");
        return 2;
    }
    std::string why = DisplayProblem();
    if (!why.empty()) {
        SayProblem(why);
        return 1;
    }
    // The name and the CA file are this player's own: Invitation formats a seat with an empty
    // name. Both are cut to the size of their fields.
    std::snprintf(launch.name, sizeof launch.name, "%s", name.c_str());
    std::snprintf(launch.caFile, sizeof launch.caFile, "%s", cafile.c_str());
    // The program itself would only go back to its start room.
    if (!Answers(launch.host, launch.port)) {
        SayProblem(net::NothingListening(launch.host, launch.port));
        return 1;
    }
    if (!SeatGetsIn(launch))
        return 1;
    std::string games = DataFolder() + "/net", program, data;
    // The folder is named after game and seat, for example net/GAME-2, so two seats of one game on
    // the same machine don't share settings or player files.
    if (!MakeFolder(DataFolder()) || !MakeFolder(games) ||
        !PrepareInstance(games + "/" + launch.game + "-" + std::to_string(launch.player), launch, &program, &data)) {
        std::fprintf(stderr, "netplay: could not prepare the program's folder\n");
        return 1;
    }
    return RunInstance(program, data);
}

}  // namespace netplay
