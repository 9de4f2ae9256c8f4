// The menu command dispatcher: every command of the menu bar comes here.
#include <cstdio>

#include "os/Os.h"
#include "platform/Debug.h"
#include "platform/Util.h"
#include "platform/Window.h"
#include "scene/SceneServices.h"
#include "shell/Game.h"
#include "shell/Help.h"
#include "shell/MenuIds.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRoom.h"
#include "shell/rooms/Rooms.h"

namespace {

bool Ask(const char* text, const char* caption) {
    return scene::MessageBox(text, caption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES;
}

// A null room counts as being before a game, so no question is asked about a hand that isn't
// there.
bool PreGame(ShellRoom* room) { return !room || room->IsPreGame(); }

// The menu items pass page 0 for Controls, 1 for Backgrounds and 2 for Cards. Without the hook the
// command does nothing.
void ShowControls(int page) {
    if (Hooks().showControls)
        Hooks().showControls(page);
}

// The commands that need a dialog of a layer that is not in the program
// are grayed with the game items (see GrayMissingGames).
struct ServiceCommand {
    uint32_t command;
    // A function instead of a stored flag, so the hooks are looked at when the menu is grayed and
    // not when this table is set up.
    bool (*present)();
};
// Three commands share showControls because they open pages of one dialog. Open Game needs two
// answers: the hook must be set and must also report that saved games are present.
const ServiceCommand kServiceCommands[] = {
    {40160, [] { return Hooks().showPlayerSetup != nullptr; }},
    {40182, [] { return Hooks().showStatistics != nullptr; }},
    {40161, [] { return Hooks().showCustomize != nullptr; }},
    {40162, [] { return Hooks().showControls != nullptr; }},
    {40167, [] { return Hooks().showControls != nullptr; }},
    {40154, [] { return Hooks().showControls != nullptr; }},
    {40163, [] { return Hooks().showGettingStarted != nullptr; }},
    {40165, [] { return Hooks().showRules != nullptr; }},
    {40211, [] { return Hooks().openFaceMaker != nullptr; }},
    {57601, [] { return Hooks().savedGamesPresent && Hooks().savedGamesPresent(); }},
};

}  // namespace

// This only grays. An item whose hook is set later is not turned back on here.
void GrayMissingServices() {
    os::Menu bar = os::GetMenu();
    if (!bar)
        return;
    for (const ServiceCommand& s : kServiceCommands)
        if (!s.present())
            os::EnableMenuItem(bar, s.command, MF_BYCOMMAND | MF_GRAYED);
}

// Tables and number ranges are tried first, and each that matches returns at once; the switch sees
// only what is left. room is null in a plain room, so the cases that use it test it first.
void OnMenuCommand(uint32_t command) {
    Game* game = TheGame();
    if (!game)
        return;
    ShellRoom* room = game->CurrentShellRoom();
    int current = game->GetRoomNumber();

    int topic = HelpTopicOfCommand(command);
    if (topic >= 0) {
        OpenHelpTopic(topic);
        return;
    }
    // Solitaire is game 0, so the test has to be >= 0; -1 is the answer for a command that enters
    // no game.
    int target = GameOfCommand(command);
    if (target >= 0) {
        if (game->ConfirmLeaveGame())
            game->RequestRoom(target);
        return;
    }
    int kind = SolitaireKindOfCommand(command);
    if (kind >= 0) {
        if (game->ConfirmLeaveGame()) {
            // The kind changes only after the player agreed to leave, so a refusal keeps the
            // running solitaire's kind. It is set before the room is requested, so the request
            // already finds the new kind.
            SolitaireCurrentKind = kind;
            game->RequestRoom(kRoomSolitaire);
        }
        return;
    }
    // The range leaves out 40081, which falls through to the switch and does nothing. Chat
    // commands end here even when there is no network session.
    if ((command >= 40078 && command <= 40080) || (command >= 40082 && command <= 40089)) {
        if (NetworkSessionExists() && Hooks().chatMenuCommand)
            Hooks().chatMenuCommand(command);
        return;
    }
    if (command >= 40100 && command <= 40105) {
        if (current == kRoomBridge && room && Hooks().bridgeAction)
            Hooks().bridgeAction(command);
        return;
    }

    switch (command) {
    case 40004:
        OpenHelpTopic(1);
        break;
    case 40005:
        OpenHelpTopic(kHelpContents);
        break;
    case 40006:
        OpenHelpTopic(kHelpOnHelp);
        break;
    case 40007:
        OpenHelpTopic(kHelpIndex);
        break;
    case 40008:
        game->RequestRoom(kRoomHome);
        break;
    case 40009:
        // The session is ended before the move home, and the player is not asked.
        if (Hooks().endNetworkSession)
            Hooks().endNetworkSession();
        game->RequestRoom(kRoomHome);
        break;
    case 40011:
        os::SendMessage(WM_CLOSE, 0, 0);
        break;
    case 40017:
        if (room) {
            // The seats and the game state are gathered before the dialog runs, so that what it
            // saves is current. The dialog's mode is 1 for Save As, 0 for Save, 3 for Revert and 2
            // for Open.
            room->WriteSaveSeats();
            room->PackGameState();
            room->SaveGameDialog(1);
        }
        break;
    case 40054:
        if (room) {
            room->WriteSaveSeats();
            room->PackGameState();
            room->SaveGameDialog(0);
        }
        break;
    case 40053:
        if (room) {
            // Before a game has begun there is nothing to lose and no question. Answering No
            // leaves before anything is written. The game state is not packed here, unlike when
            // saving.
            if (!PreGame(room) && !Ask("Are you sure you want to revert?", "Revert Game"))
                break;
            room->WriteSaveSeats();
            room->SaveGameDialog(3);
        }
        break;
    case 57601:
        if (room) {
            if (!PreGame(room) &&
                !Ask("Are you sure you want to end your current game and open another?", "Open Game"))
                break;
            room->WriteSaveSeats();
            room->SaveGameDialog(2);
        }
        break;
    case 57600:
        if (room)
            room->NewGame();
        break;
    case 40045:
        if (current == kRoomSolitaire && room && Hooks().solitaireUndo)
            Hooks().solitaireUndo();
        break;
    case 40092:
        game->RequestRoom(kRoomCredits);
        break;
    case 40109:
        if (current == kRoomWar && room && Hooks().warPlayCard)
            Hooks().warPlayCard();
        break;
    case kLeaveGameCommand:
        if (game->ConfirmLeaveGame())
            game->RequestRoom(kRoomHome);
        break;
    case 40154:
        ShowControls(2);
        break;
    case 40162:
        ShowControls(0);
        break;
    case 40167:
        ShowControls(1);
        break;
    case 40156:
        OpenSeasonsDialog();
        break;
    case 40157:
        // At home the player is not asked, because the left test already settles it. Elsewhere a
        // refusal keeps the page closed.
        if (current != kRoomHome && !game->ConfirmLeaveGame())
            break;
        if (!OpenDocument(kInternetGamesPage))
            DebugPrintf("The internet game page did not open.\n");
        break;
    case 40158:
        // A toggle on the record: with the cabin as home it goes back to kRoomStart, from any
        // other home it goes to the cabin. Requesting kRoomHome afterwards leads to the home just
        // stored, so the record must be changed first.
        game->Record().SetHomeRoom(game->HomeRoom() == kRoomCabin ? kRoomStart : kRoomCabin);
        game->RequestRoom(kRoomHome);
        break;
    case 40159:
        game->Record().SetHomeRoom(game->HomeRoom() == kRoomSpace ? kRoomStart : kRoomSpace);
        game->RequestRoom(kRoomHome);
        break;
    case 40160:
        game->ShowPlayersDialog();
        break;
    case 40161:
        if (Hooks().showCustomize)
            Hooks().showCustomize();
        break;
    case 40163:
        // The mark is set even when no hook is there to show the dialog.
        if (room)
            room->MarkGettingStartedShown();
        if (Hooks().showGettingStarted)
            Hooks().showGettingStarted(current);
        break;
    case 40165:
        if (Hooks().showRules)
            Hooks().showRules();
        break;
    case 40182:
        if (Hooks().showStatistics)
            Hooks().showStatistics(current);
        break;
    case 40185:
        if (room)
            room->ShowStandings();
        break;
    case kFillScreenCommand:
        if (Window* w = MainWindow())
            w->ToggleFullScreen();
        break;
    case 40208:
        if (room)
            room->CloseFaceMaker();
        break;
    case 40209:
        // 1 saves a face and 0 loads one, as the Face Maker menu items name them.
        if (room)
            room->OpenSaveFaceDialog(1);
        break;
    case 40210:
        if (room)
            room->OpenSaveFaceDialog(0);
        break;
    case 40211:
        if (room)
            room->OpenFaceMaker(nullptr);
        break;
    default:
        break;
    }
}
