#include "table/TableHarness.h"

#include <string>
#include <vector>

#include "platform/Script.h"
#include "table/BoardRoom.h"

namespace {
using Args = std::vector<std::string>;

ScriptStatus CmdAutoplay(const Args& a, int, std::string* error) {
    if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) {
        *error = "expects on or off";
        return ScriptStatus::Fail;
    }
    BoardRoom* room = CurrentBoardRoom();
    if (!room || !room->SetAutoplay(a[1] == "on")) {
        *error = "the current room has no game that plays itself";
        return ScriptStatus::Fail;
    }
    ScriptLog(a[1] == "on" ? "autoplay on" : "autoplay off");
    return ScriptStatus::Done;
}

ScriptStatus CmdState(const Args&, int, std::string* error) {
    constexpr int kSize = 16384;
    static char text[kSize];
    BoardRoom* room = CurrentBoardRoom();
    int n = room ? room->DescribeState(text, kSize) : -1;
    if (n < 0) {
        *error = "the current room has no game state";
        return ScriptStatus::Fail;
    }
    std::string all(text, static_cast<size_t>(n < kSize ? n : kSize - 1));
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        ScriptLog(all.substr(start, end - start).c_str());
        start = end + 1;
    }
    return ScriptStatus::Done;
}
}  // namespace

void InstallTableHarness() {
    RegisterScriptCommand("autoplay", CmdAutoplay);
    RegisterScriptCommand("state", CmdState);
}
