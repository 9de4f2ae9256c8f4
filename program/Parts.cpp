#include "program/Parts.h"

#include "controls/Install.h"
#include "dialogs/Install.h"
#include "dialogs/NetworkQueries.h"
#include "games/bridge/BridgeTREL.h"
#include "games/bridge/RoomBridge.h"
#include "games/bridge_ai/BridgeAIPlayer.h"
#include "games/crazy/RoomCrazy.h"
#include "games/cribbage/CribbageTREL.h"
#include "games/cribbage/RoomCrib.h"
#include "games/euchre/EuchreTREL.h"
#include "games/gofish/FishRoom.h"
#include "games/oldmaid/RoomOldMaid.h"
#include "games/euchre/RoomEuchre.h"
#include "games/gin/GinTREL.h"
#include "games/gin/RoomGin.h"
#include "games/hearts/HeartsTREL.h"
#include "games/hearts/RoomHearts.h"
#include "games/memory/MemoryRoom.h"
#include "games/war/WarRoom.h"
#include "games/pinochle/PinochleTREL.h"
#include "games/pinochle/RoomPinochle.h"
#include "games/poker/RoomPoker.h"
#include "games/solitaire/RoomSol.h"
#include "games/spades/RoomSpades.h"
#include "games/spades/SpadesTREL.h"
#include "network/Install.h"
#include "network/TREL.h"
#include "players/Install.h"
#include "platform/RunServices.h"
#include "resources/Resource.h"
#include "shell/Game.h"
#include "sound/Sounder.h"
#include "table/RoomChar.h"
#include "table/TableHarness.h"

namespace {

// The run's resource manager; the player hears of a missing pack at once.
VResourceCache* MakeResourceManager() {
    ResourceManager* manager = new ResourceManager;
    if (manager)
        manager->ReportMissingPacks();
    return manager;
}
VSoundOutput* MakeSounder() { return new Sounder; }

// What the preference dialogs ask of network play, answered by the session
// and the games' network glue.
bool NetworkGameObject(int game) {
    return (game == kRoomHearts && CurrentHeartsTREL()) || (game == kRoomSpades && CurrentSpadesTREL()) ||
           (game == kRoomBridge && CurrentBridgeTREL()) || (game == kRoomEuchre && CurrentEuchreTREL()) ||
           (game == kRoomPinochle && CurrentPinochleTREL()) || (game == kRoomGinRummy && CurrentGinTREL()) ||
           (game == kRoomCribbage && CurrentCribbageTREL());
}

int LocalNetworkPlayer() {
    TREL* session = CurrentTREL();
    return session ? session->MyPlayerNumber() : 0;
}

void SendPlayerInfo(int room) {
    if (room == kRoomHearts)
        HeartsTREL::SendPlayerInfo();
    else if (room == kRoomSpades)
        SpadesTREL::SendPlayerInfo();
    else if (room == kRoomBridge)
        BridgeTREL::SendPlayerInfo();
    else if (room == kRoomEuchre)
        EuchreTREL::SendPlayerInfo();
    else if (room == kRoomGinRummy)
        GinTREL::SendPlayerInfo();
    else if (room == kRoomPinochle)
        PinochleTREL::SendPlayerInfo();
    else if (room == kRoomCribbage)
        CribbageTREL::SendPlayerInfo();
}

// The game type of the pinochle game being played (the Rules page shows it).
int PinochleGameType() {
    pinochle::PinochleGame* game = pinochle::CurrentPinochleGame();
    return game ? game->State().type : 1;
}

}  // namespace

void InstallProgramParts() {
    // Each run's resource manager and sound output.
    SetRunServices(RunServices{MakeResourceManager, MakeSounder});
    // The controls: the in-game message box and their scenario commands.
    InstallControls();
    // The game shell: its menus and its Game with the room factory. The
    // game rooms join it through RegisterGameRoom as they are built.
    InstallShell();
    // Players: sign-in, Player Setup, statistics and the player files.
    InstallPlayers();
    // The preference and rules dialogs: Customize, Controls, Getting
    // Started, Rules and the network games' Player Settings.
    InstallDialogs();
    // The card table: the lip-sync tuning room, and the scenario commands
    // of the card games (autoplay, state).
    InstallTable();
    InstallTableHarness();
    // Network play: the session, the waiting room (9008) and the chat.
    InstallNetwork();
    // The games: solitaire as room 0, Hearts as room 2, Spades as room 3,
    // Bridge as room 10, Poker as room 9.
    InstallSolitaire();
    InstallHearts();
    InstallSpades();
    InstallBridge();
    // The computer bridge player answers the bridge table's computer seats.
    InstallBridgeAI();
    InstallPoker();
    // Pinochle as room 11.
    InstallPinochle();
    // Euchre as room 6, and in network games.
    InstallEuchre();
    // Crazy Eights as room 7.
    InstallCrazyEights();
    // Gin Rummy as room 5, also over the network.
    InstallGinRummy();
    // Cribbage as room 1, and in network games.
    InstallCribbage();
    // Go Fish as room 13.
    InstallGoFish();
    // Memory Match as room 12.
    InstallMemoryMatch();
    // War as room 8.
    InstallWar();
    // Old Maid as room 4.
    InstallOldMaid();
    DialogNetwork& dialogs = DialogNetworkHooks();
    dialogs.gameObjectExists = NetworkGameObject;
    dialogs.localPlayer = LocalNetworkPlayer;
    dialogs.sendPlayerInfo = SendPlayerInfo;
    dialogs.pinochleGameType = PinochleGameType;
}
