/*
 * Holds the shell's single game object, which moves the program from room to room and answers the
 * host's menu and network calls. InstallShell gives the host a factory for it, and the constructor
 * reads the settings and notes the first room. RequestRoom redirects or refuses a room number
 * before passing it to kelGame; ChangeRoom does the change, saves the record and starts what
 * BuildRoom returns. Services that a program may lack are reached through Hooks() and called here
 * only when they are set.
 */
#include "shell/Game.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "os/Os.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/GameHost.h"
#include "platform/IniFile.h"
#include "platform/System.h"
#include "scene/SceneServices.h"
#include "scene/kelRoom.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRoom.h"
#include "shell/rooms/Rooms.h"
#include "sound/Sounder.h"

// Game's constructor reads these from the settings file; the values here match the defaults it
// uses there.
int MegaHabits = 0;
int NoHabits = 0;
int UseJoystickSetting = 0;
int ConfirmQuit = 1;
int ShowRoom0Minus1 = 1;

namespace {

// Set by Game's constructor and cleared by its destructor, so TheGame() is null outside that time.
Game* g_game = nullptr;

bool IsGameRoom(int room) { return room >= 0 && room <= 13; }

// The home room kept in a record: only the three homes count.
int ValidHome(int room) { return room == kRoomSpace || room == kRoomCabin ? room : kRoomStart; }

}  // namespace

Game* TheGame() { return g_game; }

Game::Game() {
    // Set first, so code called from the rest of the constructor can already reach the game.
    g_game = this;
    RegisterShellMenus();
    // 0 means not set: a number put there earlier wins over the settings file.
    if (AutoReturnRoom == 0)
        AutoReturnRoom = scene::IniInt("TRELAutoReturnRoom", 0);
    // The setting is read and compared as before; both answers start in the
    // room named by "Room".
    char skip[8] = "";
    Application* app = TheApplication();
    if (app && app->Settings())
        app->Settings()->GetString("SkipMovie", IsWin32s ? "Yes" : "No", skip, sizeof skip);
    (void)strcasecmp(skip, "Yes");
    requestedRoom_ = scene::IniInt("Room", kRoomHome);
    // A negative number names no room: the window would stay black.
    if (requestedRoom_ < 0)
        requestedRoom_ = kRoomHome;
    MegaHabits = scene::IniInt("MegaHabits", 0);
    NoHabits = scene::IniInt("NoHabits", 0);
    UseJoystickSetting = scene::IniInt("UseJoystick", 0);
    ConfirmQuit = scene::IniInt("ConfirmQuit", 1);
    ShowRoom0Minus1 = scene::IniInt("ShowRoom0Minus1", 1);
    // Clears the raw bytes, then lets each seat set itself up with its own index.
    std::memset(seats_, 0, sizeof seats_);
    for (int i = 0; i < kSeatCount; ++i)
        seats_[i].Empty(i);
    InitUserRecord(&record_);
    tooMany_ = nullptr;
}

Game::~Game() {
    // The room goes first, while the game it may ask is still whole.
    kelGame::ChangeRoom(-1);
    // A program that ends leaves its network game, its last move sent.
    if (NetworkSessionExists() && Hooks().endNetworkSession)
        Hooks().endNetworkSession();
    tooMany_ = nullptr;
    // Leaves the pointer alone if another Game has taken it over.
    if (g_game == this)
        g_game = nullptr;
}

// ---- room changes -------------------------------------------------------------

void Game::RequestRoom(int room) {
    // During a network session home means the network room. This comes first so that the checks
    // below see the final number.
    if (NetworkSessionExists() && room == kRoomHome)
        room = kRoomNetwork;
    // room_ is tested too, as the room number alone does not show that the room was built.
    if (room == kRoomSolitaire && room_ && roomNumber_ == kRoomSolitaire) {
        // A solitaire kind chosen while playing solitaire: a new deal of
        // that kind in the same room.
        if (Hooks().solitaireNewKind)
            Hooks().solitaireNewKind(SolitaireCurrentKind);
        return;
    }
    if (room >= 0 && room <= kRoomLipSync && !GameRoomExists(room)) {
        DebugPrintf("Game: room %d does not exist yet.\n", room);
        return;
    }
    // A true answer ends the request, and the current room stays.
    if (CheckTooManyPlayers(room))
        return;
    kelGame::RequestRoom(room);
}

void Game::ChangeRoom(int room) {
    // Stays set until TakeRoomChangedMark reads it.
    roomChanged_ = true;
    ShowBusyCursor();
    kelGame::ChangeRoom(room);
    // A negative number only takes the old room away; nothing is built or saved.
    if (room < 0)
        return;
    if (room >= 0 && room <= kRoomLipSync && !GameRoomExists(room)) {
        // Named by the settings file before the room exists: go home.
        DebugPrintf("Game: room %d does not exist yet.\n", room);
        RequestRoom(kRoomHome);
        return;
    }
    // kRoomHome is replaced by the player's real home (start, space or cabin), and the room number
    // is corrected to match before the record is saved.
    if (room == kRoomHome) {
        room = ValidHome(HomeRoom());
        SetRoomNumber(room);
        SaveUserRecord();
    }
    // Must come before BuildRoom, which turns the record's music off for kRoomLipSync; saved
    // later, that would be kept as the player's choice.
    if (room >= 0 && room <= kRoomLipSync) {
        record_.SetI32(urec::kLastGame, room);
        SaveUserRecord();
    }
    // With the setting off the choice room is passed over by a new request for home.
    if (room == kRoomGameChoice && !ShowRoom0Minus1) {
        RequestRoom(kRoomHome);
        return;
    }
    kelRoom* built = BuildRoom(room);
    // Also reached when BuildRoom has asked for home in place of the network room; that request
    // then brings the next room.
    if (!built) {
        DebugPrintf("Game: room %d could not be built.\n", room);
        return;
    }
    // Init runs only after room_ is filled, so CurrentShellRoom can already find the room from
    // inside it.
    if (!room_)
        room_ = built;
    built->Init();
}

// Returns a room that is built but not started, or null. Numbers from 0 to kRoomLipSync go through
// the table of makers; of the others, an unknown one gives the start room.
kelRoom* Game::BuildRoom(int room) {
    if (room == kRoomLipSync) {
        // The tuning room plays no music; the record was saved above.
        record_.SetI32(urec::kMusic, 0);
    }
    if (room >= 0 && room <= kRoomLipSync) {
        RoomMaker maker = GameRoomMaker(room);
        return maker ? maker() : nullptr;
    }
    switch (room) {
    case kRoomIntro:
        return CreateIntroRoom();
    case kRoomClosing:
        return CreateClosingRoom();
    case kRoomCredits:
        return CreateCreditsRoom();
    case kRoomNetwork: {
        // Cleared as it is taken, so the number serves one visit only.
        int back = AutoReturnRoom;
        AutoReturnRoom = 0;
        if (Hooks().makeNetworkRoom)
            return Hooks().makeNetworkRoom(back);
        // No network play in this program: home instead.
        DebugPrintf("Game: no network room.\n");
        RequestRoom(kRoomHome);
        return nullptr;
    }
    case kRoomSpace:
        return CreateSpaceRoom();
    case kRoomCabin:
        return CreateCabinRoom();
    case kRoomGameChoice:
        return CreateGameChoiceRoom();
    default:
        return CreateStartRoom();
    }
}

// Reads and clears the mark, so several changes between two calls count as one.
bool Game::TakeRoomChangedMark() {
    bool mark = roomChanged_;
    roomChanged_ = false;
    return mark;
}

// ---- seats and limits -----------------------------------------------------------

void Game::GetSeatLimits(int game, int* seats, int* minimum, int* humans) const {
    // These stand for any game without a case below.
    int s = 4, m = 1, h = 4;
    switch (game) {
    case kRoomSolitaire:
        s = m = h = 1;
        // Kind 103 seats four, while its minimum stays 1.
        if (SolitaireCurrentKind == 103)
            s = h = 4;
        break;
    case kRoomCribbage:
        s = m = h = 2;
        break;
    case kRoomHearts:
    case kRoomSpades:
    case kRoomEuchre:
    case kRoomBridge:
    case kRoomOldMaid:
        s = m = 4;
        h = 1;
        break;
    case kRoomGinRummy:
        s = m = 2;
        h = 1;
        break;
    case kRoomCrazyEights:
        s = 4;
        m = 2;
        h = 4;
        break;
    case kRoomWar:
        s = m = h = 2;
        break;
    case kRoomPoker:
        s = 8;
        m = 2;
        h = 1;
        break;
    case kRoomPinochle:
        s = m = 4;
        h = 1;
        // A 5 in the record's pinochle block makes it a game for two; h stays 1.
        if (rec::GetI16(record_.Block(kRoomPinochle) + 4) == 5)
            s = m = 2;
        break;
    case kRoomMemoryMatch:
        s = 2;
        m = 1;
        h = 2;
        break;
    case kRoomGoFish:
        s = 4;
        m = 2;
        h = 1;
        break;
    default:
        break;
    }
    // A caller passes null for a limit it doesn't need.
    if (seats)
        *seats = s;
    if (minimum)
        *minimum = m;
    if (humans)
        *humans = h;
}

// Counts names whatever the kind of seat, whereas CountHumanSeats goes by kind alone, so the two
// can differ.
int Game::CountSignedIn() const {
    int n = 0;
    for (const SeatRecord& s : seats_)
        n += s.HasName() ? 1 : 0;
    return n;
}

int Game::CountHumanSeats() const {
    int n = 0;
    for (const SeatRecord& s : seats_)
        n += s.kind == kSeatHuman ? 1 : 0;
    return n;
}

bool Game::IsInGame() const { return IsGameRoom(roomNumber_); }

// Null when there is no room or it is not a ShellRoom, so callers test it.
ShellRoom* Game::CurrentShellRoom() const { return dynamic_cast<ShellRoom*>(room_); }

void Game::ShowGettingStarted(int game) {
    ShellRoom* room = CurrentShellRoom();
    if (NetworkSessionExists() || !ShowGettingStartedFlag(game) || !room || room->GettingStartedShown())
        return;
    // Marked before the hook runs, so a call made meanwhile shows nothing. The mark is kept in the
    // room, so a newly built one can start unmarked.
    room->MarkGettingStartedShown();
    if (Hooks().showGettingStarted)
        Hooks().showGettingStarted(game);
}

void Game::ShowPlayersDialog() {
    if (Hooks().showPlayerSetup)
        Hooks().showPlayerSetup();
}

// Kind 0 answers yes or no: 1 only for a speed above 4 outside a network session. Kind 1 is 20 for
// each step of speed. Kind 2 is the same but at least 60: speed 2 gives 60, speed 4 gives 80.
// Other kinds return the speed itself.
int Game::SpeedDelay(int kind) const {
    int s = GameSpeed();
    switch (kind) {
    case 0:
        return s > 4 && !NetworkSessionExists() ? 1 : 0;
    case 1:
        return s * 20;
    case 2:
        return s * 20 > 60 ? s * 20 : 60;
    default:
        return s;
    }
}

BoardCharacter* Game::FindSeatCharacter(int index) {
    ShellRoom* room = CurrentShellRoom();
    return room ? room->FindComputerCharacter(index) : nullptr;
}

int Game::PlayerPictureView(int picture, int kind, int variant) {
    // One row for each picture from 10 to 24. The columns are kind 1, kind 1 with variant set, and
    // kind 2: picture 12 gives 1533, 1534 and 1549.
    static const int kViews[15][3] = {
        {1531, 1531, 1552}, {1525, 1525, 1542}, {1533, 1534, 1549}, {1528, 1529, 1546}, {1536, 1537, 1550},
        {1527, 1527, 1545}, {1519, 1519, 1538}, {1530, 1530, 1547}, {1520, 1520, 1539}, {1517, 1518, 1543},
        {1526, 1526, 1544}, {1523, 1524, 1541}, {1535, 1535, 1551}, {1532, 1532, 1548}, {1521, 1522, 1540},
    };
    if (kind == 0)
        return 25259;
    // Keeps the row index within 0 to 14; 0 is returned for no view.
    if (picture < 10 || picture > 24)
        return 0;
    const int* v = kViews[picture - 10];
    if (kind == 1)
        return variant ? v[1] : v[0];
    if (kind == 2)
        return v[2];
    return 0;
}

bool Game::ConfirmLeaveGame() {
    ShellRoom* room = CurrentShellRoom();
    // Without a shell room there is no game to lose. A network session asks the question even
    // then.
    bool preGame = !room || room->IsPreGame();
    if (!NetworkSessionExists() && preGame)
        return true;
    char name[32];
    GetGameName(-1, name);
    char text[160];
    std::snprintf(text, sizeof text, "You have a game of %s in progress.  Are you sure you want\nto leave?", name);
    // Only Yes lets the player leave.
    return scene::MessageBox(text, "Leaving", MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES;
}

// ---- the host -------------------------------------------------------------------

bool Game::NetworkGameActive() { return NetworkSessionExists(); }

bool Game::NetworkRemark(int number) {
    if (!NetworkSessionExists())
        return false;
    if (Hooks().networkRemark)
        Hooks().networkRemark(number);
    // True says that a session is running, whether or not a hook took the remark.
    return true;
}

void Game::MenuCommand(uint32_t command) { OnMenuCommand(command); }

void Game::MenuLoaded(int) {
    GrayMissingGames();
    GrayMissingServices();
}

// ---- putting the shell into the program ----------------------------------------

namespace {
VGameHost* MakeGame() { return new Game; }

bool PlayerSpeechOn() {
    Game* game = TheGame();
    // Before there is a game, speech counts as on.
    return !game || game->SpeechOn() != 0;
}
}  // namespace

void InstallShell() {
    // Game's constructor calls this again, so it has to bear a second call.
    RegisterShellMenus();
    SetGameFactory(MakeGame);
    SetSpeechOnQuery(PlayerSpeechOn);
}
