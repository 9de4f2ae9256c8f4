#include "table/TableHarness.h"

#include <string>
#include <vector>

#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelRoom.h"

namespace {

bool autoplay = false;

TableAutoplay* CurrentTableGame() { return dynamic_cast<TableAutoplay*>(CurrentRoom()); }

ScriptStatus CmdAutoplay(const std::vector<std::string>& args, int, std::string* error) {
    if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) {
        *error = "expects on or off";
        return ScriptStatus::Fail;
    }
    autoplay = args[1] == "on";
    if (TableAutoplay* game = CurrentTableGame())
        game->SetAutoplay(autoplay);
    return ScriptStatus::Done;
}

ScriptStatus CmdState(const std::vector<std::string>&, int, std::string* error) {
    TableAutoplay* game = CurrentTableGame();
    if (!game) {
        *error = "the room holds no game that describes its state";
        return ScriptStatus::Fail;
    }
    game->DescribeState();
    return ScriptStatus::Done;
}

}  // namespace

bool HarnessAutoplay() { return autoplay; }

void InstallTableHarness() {
    RegisterScriptCommand("autoplay", CmdAutoplay);
    RegisterScriptCommand("state", CmdState);
}
