// What the seat characters say about the bids, the tricks and the score.
#include "games/euchre/EuchreGame.h"
#include "platform/Random.h"
#include "scene/kelScript.h"
#include "table/Character.h"

using namespace euchre;

namespace {
constexpr int kNone = -1;
}  // namespace

void Euchre_Game::Speak(int type, kelScript* script) {
    auto cue = [script]() {
        if (script)
            script->SetTimer(0);
    };
    bool anyComputer = false;
    for (const EuchreSeat& s : state_.seats)
        anyComputer = anyComputer || s.computer;
    if (!anyComputer) {
        cue();
        return;
    }
    int randomComputer = RandomBelow(kSeats);
    while (!state_.seats[randomComputer].computer)
        randomComputer = RandomBelow(kSeats);
    int odd = RandomBelow(2) ? 1 : 3;
    int north = state_.SeatAtPosition(NORTH);
    int south = state_.SouthSeat(), west = state_.WestSeat();
    int southTricks = state_.TeamTricks(south), westTricks = state_.TeamTricks(west);
    int maker = state_.maker >= 0 ? state_.maker : 0;
    int speaker = maker, game = kNone, generic = kNone;
    double importance = 1.0;
    switch (type) {
    case 1: game = 161; break;
    case 3: game = 164; generic = 162; break;
    case 4: game = 163; break;
    case 5: game = 165; generic = 162; break;
    case 6: speaker = state_.current; game = 206; break;
    case 8:
        speaker = southTricks == 3 ? north : odd;
        game = southTricks == 3 ? 214 : 213;
        break;
    case 9:
        speaker = southTricks == 3 ? north : odd;
        game = southTricks == 3 ? 215 : 216;
        break;
    case 10:
    case 11: {
        bool n = southTricks > westTricks;
        speaker = n ? north : odd;
        game = type == 10 ? (n ? 219 : 220) : (n ? 221 : 222);
        importance = 0.75;
        break;
    }
    case 12: {
        bool n = state_.Points(south) > state_.Points(west);
        speaker = n ? north : odd;
        game = n ? 223 : 224;
        break;
    }
    case 13:
        speaker = state_.dealer >= 0 && state_.seats[state_.dealer].computer ? state_.dealer : randomComputer;
        game = 227;
        break;
    case 14: game = 185; break;
    case 15: game = 187; break;
    case 16: game = 192; break;
    case 17: game = 190; break;
    case 18:
        speaker = southTricks > 2 ? north : odd;
        generic = 225;
        importance = 0.75;
        break;
    case 19:
        speaker = southTricks < 3 ? north : odd;
        generic = 226;
        importance = 0.75;
        break;
    case 20: generic = 0; importance = 0.75; break;
    case 21: generic = 5; importance = 0.75; break;
    default:
        cue();
        return;
    }
    BoardCharacter* c = speaker >= 0 ? SeatCharacter(speaker) : nullptr;
    if (!c || !state_.seats[speaker & 3].computer || !c->IsComputer()) {
        cue();
        return;
    }
    c->DoLipSyncComplete(game, generic, 0.5, importance, script, 0);
}
