// The game object's own parts: the current game, the seat places, the room
// script, the options, who acts in a network game and the log of moves.
#include "games/euchre/EuchreGame.h"

#include <cstdio>
#include <cstring>

#include "network/SeatGlue.h"
#include "network/TREL.h"
#include "platform/Debug.h"
#include "platform/Script.h"
#include "scene/kelRoom.h"
#include "scene/kelScript.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Hand.h"

using namespace euchre;

namespace {

Euchre_Game* current = nullptr;

// By table position on this screen: North, South, East, West.
const EuchrePlace kPlaces[4] = {
    {255, 20, SPREAD_RIGHT, 165, 10, 300, 120, 240, -25, 4, false, 1},
    {200, 315, SPREAD_RIGHT, 330, 305, 300, 215, 140, 265, 1, true, 121},
    {500, 155, SPREAD_DOWN, 530, 155, 370, 165, 325, 105, 1, true, 1},
    {85, 155, SPREAD_DOWN, 10, 155, 230, 165, 85, 105, 4, false, 1},
};

TREL* Session() { return NetworkSessionExists() ? CurrentTREL() : nullptr; }

}  // namespace

Euchre_Game* CurrentEuchreGame() { return current; }

void SetCurrentEuchreGame(Euchre_Game* game, bool set) {
    if (set)
        current = game;
    else if (current == game)
        current = nullptr;
}

const EuchrePlace& EuchrePlaceAt(int position) { return kPlaces[position & 3]; }

kelScript* Euchre_Game::Script() const { return room_ ? room_->GetScript() : nullptr; }

int Euchre_Game::ScriptState() const {
    kelScript* script = Script();
    return script ? script->GetState() : -1;
}

void Euchre_Game::Cue(int next, int delay) {
    if (kelScript* script = Script()) {
        script->SetNextState(next);
        script->SetTimer(delay);
    }
}

void Euchre_Game::ReadRules() {
    uint8_t block[euchre_block::kSize] = {};
    uint8_t defaults[3] = {0, 1, 0};
    if (Game* game = TheGame())
        Game::ReadGameBlock(euchre_block::kGame, &game->Record(), block, euchre_block::kSize);
    else
        std::memcpy(block, defaults, sizeof defaults);
    state_.ReadRules(block, IsNetwork());
}

int Euchre_Game::LocalPosition(int seat) const {
    int position = state_.seats[seat & 3].position & 3;
    TREL* session = Session();
    if (!session)
        return position;
    int mine = session->MyPlayerNumber();
    int own = mine >= 0 && mine < kSeats ? state_.seats[mine].position & 3 : SOUTH;
    // Clockwise steps that bring the own seat to South.
    int steps = own == SOUTH ? 0 : own == EAST ? 1 : own == NORTH ? 2 : 3;
    for (int i = 0; i < steps; ++i)
        position = NextPosition(position);
    return position;
}

// ---- network play --------------------------------------------------------------------------

bool Euchre_Game::IsNetwork() const { return Session() != nullptr; }

int Euchre_Game::GetActingPlayer() const {
    TREL* session = Session();
    if (!session || state_.current < 0)
        return 0;
    return seats::ActingPlayer(*session, state_.current);
}

bool Euchre_Game::IsMyTurn() const {
    TREL* session = Session();
    return !session || GetActingPlayer() == session->MyPlayerNumber();
}

bool Euchre_Game::IsLocalHuman(int seat) const {
    if (seat < 0 || state_.seats[seat & 3].computer)
        return false;
    TREL* session = Session();
    return !session || (seat == session->MyPlayerNumber() && !session->IsJoining());
}

void Euchre_Game::SetReadyForMessages(int flag) {
    if (Session() && (flag != 0) != (readyForMessages_ != 0))
        DebugPrintf(flag ? "Euchre: ready for messages\n" : "Euchre: NOT ready for messages\n");
    readyForMessages_ = flag;
}

bool Euchre_Game::PlayerReady(int player) {
    if (player >= 0 && player < kSeats)
        state_.seats[player].ready = 1;
    return false;
}

// ---- the log -------------------------------------------------------------------------------

void EuchreLog(const char* text) {
    ScriptLogAs("euchre", text);
}

void Euchre_Game::LogMove(const EuchreMove& move) {
    char text[96];
    DescribeMove(move, text, sizeof text);
    char line[160];
    if (move.type == MOVE_PLAY || move.type == MOVE_DISCARD) {
        char card[4];
        CardName(move.data[0], card);
        int seat = move.type == MOVE_PLAY ? state_.current : state_.dealer;
        std::snprintf(line, sizeof line, "%s (%s %s)", text, PositionName(state_.seats[seat & 3].position), card);
    } else {
        std::snprintf(line, sizeof line, "%s", text);
    }
    std::memmove(moveLog_[0], moveLog_[1], sizeof moveLog_ - sizeof moveLog_[0]);
    std::snprintf(moveLog_[kMoveLog - 1], sizeof moveLog_[0], "%s", line);
    DebugPrintf("Euchre: %s\n", line);
    EuchreLog(line);
}
