// What the seat characters say about the bids, the tricks and the score.
#include "games/euchre/EuchreGame.h"
#include "platform/Random.h"
#include "scene/kelScript.h"
#include "table/Character.h"
#include "table/SpeechSituations.h"

using namespace euchre;

// Chooses a speaker and a line, then hands the script to the lip sync. On each path where nobody
// speaks the script's timer is set to 0 instead, so a script that waits on this call still goes
// on; a new early return must do the same. A null script is allowed.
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
    // This loop ends only because the test above found at least one computer seat; with four
    // persons it would draw for ever.
    int randomComputer = RandomBelow(kSeats);
    while (!state_.seats[randomComputer].computer)
        randomComputer = RandomBelow(kSeats);
    // Where a line depends on tricks or points, north speaks when they favour south's team,
    // otherwise seat 1 or 3, drawn here.
    int odd = RandomBelow(2) ? 1 : 3;
    int north = state_.SeatAtPosition(NORTH);
    int south = state_.SouthSeat(), west = state_.WestSeat();
    int southTricks = state_.TeamTricks(south), westTricks = state_.TeamTricks(west);
    // With no maker yet (a negative seat) seat 0 takes its place, since the maker is the speaker
    // unless a case below names another.
    int maker = state_.maker >= 0 ? state_.maker : 0;
    int speaker = maker, game = SAY_NONE, generic = SAY_NONE;
    double importance = 1.0;
    switch (type) {
    case 1: game = SAY_PICK_IT_UP; break;
    case 3: game = SAY_ORDER_TO_PARTNER; generic = SAY_ORDER_IT_UP; break;
    case 4: game = SAY_GOING_ALONE; break;
    case 5: game = SAY_ORDER_TO_OPPONENT; generic = SAY_ORDER_IT_UP; break;
    case 6: speaker = state_.current; game = SAY_PASS; break;
    case 8:
        speaker = southTricks == 3 ? north : odd;
        game = southTricks == 3 ? SAY_MADE_OUR_BID_PARTNER : SAY_MADE_OUR_BID;
        break;
    case 9:
        speaker = southTricks == 3 ? north : odd;
        game = southTricks == 3 ? SAY_THEY_CANNOT_MAKE_IT : SAY_YOU_CANNOT_MAKE_IT;
        break;
    case 10:
    case 11: {
        bool n = southTricks > westTricks;
        speaker = n ? north : odd;
        game = type == 10 ? (n ? SAY_WON_BY_A_MILE : SAY_WON_BY_A_MILE_TEAM)
                          : (n ? SAY_WON_BY_A_HAIR : SAY_WON_BY_A_HAIR_TEAM);
        importance = 0.75;
        break;
    }
    case 12: {
        bool n = state_.Points(south) > state_.Points(west);
        speaker = n ? north : odd;
        game = n ? SAY_WON_COMFORTABLY : SAY_WON_COMFORTABLY_TEAM;
        break;
    }
    case 13:
        speaker = state_.dealer >= 0 && state_.seats[state_.dealer].computer ? state_.dealer : randomComputer;
        game = SAY_THROWN_IN;
        break;
    case 14: game = SAY_SPADES; break;
    case 15: game = SAY_CLUBS; break;
    case 16: game = SAY_DIAMONDS; break;
    case 17: game = SAY_HEARTS; break;
    // Cases 18 and 19 mirror each other: with 3 tricks for south's team 18 goes to north and 19 to
    // seat 1 or 3; with 2 tricks it is the other way round.
    case 18:
        speaker = southTricks > 2 ? north : odd;
        generic = SAY_GOOD_TURN;
        importance = 0.75;
        break;
    case 19:
        speaker = southTricks < 3 ? north : odd;
        generic = SAY_BAD_TURN;
        importance = 0.75;
        break;
    case 20: generic = SAY_GOOD_FOR_ME; importance = 0.75; break;
    case 21: generic = SAY_BAD_FOR_ME; importance = 0.75; break;
    default:
        cue();
        return;
    }
    BoardCharacter* c = speaker >= 0 ? SeatCharacter(speaker) : nullptr;
    // A person never gets a line: the seat's flag and the character itself must both say computer.
    if (!c || !state_.seats[speaker & 3].computer || !c->IsComputer()) {
        cue();
        return;
    }
    c->DoLipSyncComplete(game, generic, 0.5, importance, script, 0);
}
