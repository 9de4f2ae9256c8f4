/*
 * The waiting room between the launcher and a network game. Its script opens or resets the session
 * in state 0, asks for the connection in state 1, and then goes to state 2, which builds the
 * game's glue and requests its room, or to state 3, which ends the session and goes home. The
 * states share no session pointer: each fetches it through CurrentTREL, while the room holds the
 * status text and the room to go to.
 */
#include "network/RoomTREL.h"

#include <cstdio>
#include <cstring>

#include "network/GameTREL.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/Script.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "scene/SceneServices.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"

namespace {

constexpr int kHomeRoom = 9000;

struct OptionGame {
    const char* option;
    int game;
};
// The games the waiting room can start, by the exact text of the option.
const OptionGame kOptionGames[] = {
    {"Spades", 3}, {"Hearts", 2}, {"Gin Rummy", 5}, {"Bridge", 10}, {"Pinochle", 11}, {"Cribbage", 1}, {"Euchre", 6},
};

void EndSession() {
    if (TREL* session = CurrentTREL())
        delete session;
}

}  // namespace

// The whole text must match, case included: "spades" gives -1, and so does a null option.
int NetworkGameNumber(const char* option) {
    for (const OptionGame& g : kOptionGames)
        if (option && std::strcmp(option, g.option) == 0)
            return g.game;
    return -1;
}

// Handed to the service library in state 0 as its callback, which is why it answers 1 or 0 and not
// the game's number.
int AcceptNetworkGame(const char* gameName) { return NetworkGameNumber(gameName) >= 0 ? 1 : 0; }

RoomTREL::RoomTREL(int returnRoom) : returnRoom_(returnRoom) {
    char title[64];
    std::snprintf(title, sizeof title, "Network %s", PatchVersion);
    if (kelGame* game = CurrentGame())
        game->SetTitle(title);
    SetPicture(kPicture);
    if (Window* w = MainWindow())
        if (w->IsFullScreen())
            w->LeaveFullScreen();
}

RoomTREL::~RoomTREL() {
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    // Both stay null when ShowParts never ran; deleting null does nothing.
    delete status_;
    delete backdrop_;
}

void RoomTREL::Init() {
    kelRoom::Init();
    SetRoomMenu(kMenu);
    SetScript(new RoomTRELScript(this));
}

void RoomTREL::Update() { kelRoom::Update(); }

void RoomTREL::ShowParts() {
    // Each part is made once, so state 0 can be entered again without a second backdrop or text.
    if (!backdrop_ && (backdrop_ = new kelView)) {
        backdrop_->InitAt(kBackdrop, 0, 0, 1);
        backdrop_->CenterInPlane();
        backdrop_->Show();
    }
    if (!status_ && (status_ = new kelText)) {
        status_->Setup(2, "", 210, 25, 0, 0, 10, ALIGN_HCENTER | ALIGN_VCENTER);
        status_->CenterInPlane();
        status_->Show();
    }
}

void RoomTREL::SetStatus(const char* text) {
    if (status_)
        status_->SetText(text);
    // The log gets the text even when there is no status view. The line holds 95 characters, 9 of
    // them the prefix, so a text is cut after 86.
    if (ScriptLogActive()) {
        char line[96];
        std::snprintf(line, sizeof line, "network: %s", text);
        ScriptLog(line);
    }
}

GameTREL* RoomTREL::CreateGameTREL() {
    TREL* session = CurrentTREL();
    if (!session)
        return nullptr;
    char option[256];
    session->GetGameOption("game", option);
    int game = NetworkGameNumber(option);
    // A known name is not enough: a game without a maker gives null too, and returnRoom_ is then
    // left as it was.
    GameTRELMaker maker = game >= 0 ? FindNetworkGame(option) : nullptr;
    if (!maker)
        return nullptr;
    // The game's number serves as the number of its room, which state 2 requests.
    returnRoom_ = game;
    return maker(session);
}

void RoomTRELScript::SetState(int state) {
    kelScript::SetState(state);
    kelGame* game = CurrentGame();
    switch (state) {
    case 0: {
        room_->ShowParts();
        room_->SetStatus("Waiting for network game...");
        TREL* session = CurrentTREL();
        if (session)
            session->ResetSession();
        else
            session = new TREL("ZevraCard2", " -startNetGame");
        // The library's entry can be null, so it is tested before the call.
        if (session && session->CheckConnection() && session->Library().TellMeGameAttempted)
            session->Library().TellMeGameAttempted(1, AcceptNetworkGame, 0, 0);
        SetTimer(0);
        break;
    }
    case 1: {
        TREL* session = CurrentTREL();
        int status = session ? session->CheckConnection() : 0;
        if (status == 1) {
            // Enters the same state again, so the connection is asked for until its status
            // changes.
            SetNextState(1);
        } else if (status == 2) {
            session->DiscardMessagesFrom(-1);
            SetNextState(2);
        } else {
            // A connection that was there and is gone is told.
            if (session && session->IsConnected())
                session->SayConnectionLost();
            SetNextState(3);
        }
        SetTimer(0);
        break;
    }
    case 2: {
        TREL* session = CurrentTREL();
        // Without a session this returns null as well, so the test below covers both failures.
        GameTREL* glue = room_->CreateGameTREL();
        if (!session || !glue) {
            // An option text that no game of this program answers.
            DebugPrintf("TREL: the service's game is not one this program plays\n");
            // The session is gone before the box opens, so nothing of it runs on while the player
            // reads.
            EndSession();
            scene::MessageBox("This network game is not available in this version.", "Network Error",
                              MB_TASKMODAL | MB_OK);
            if (game)
                game->RequestRoom(kHomeRoom);
            break;
        }
        session->SetGameTREL(glue);
        session->RefreshPlayers();
        room_->SetStatus("Starting game...");
        // Has to follow CreateGameTREL, which puts the game's room into returnRoom_.
        if (game)
            game->RequestRoom(room_->GetReturnRoom());
        scene::ShowWindow();
        break;
    }
    case 3:
        // Also reached when no session was there; EndSession then does nothing.
        EndSession();
        room_->SetStatus("Leaving network...");
        if (game)
            game->RequestRoom(kHomeRoom);
        break;
    default:
        break;
    }
}
