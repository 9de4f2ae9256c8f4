// The battle show: each step of War's queue played out on the table.
#include <cstdio>

#include "games/war/WarGame.h"
#include "scene/kelCycle.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace war;

// Takes the next step from the rules and plays it on the table. NextStep has already applied the
// step to the game state, so this method only shows the result. It returns 0 once the queue is
// used up, otherwise 1. Every path has to leave something that resumes the room script, either a
// cue from a motion, sound or shot, or a zero timer; a new step type without one would stall the
// game.
int WarGame::RunNextStep(int nextState) {
    kelScript* script = RoomScript();
    // Set before any step starts, so that a cue or timer finds the script already pointed at its
    // next state.
    if (script)
        script->SetNextState(nextState);
    WarStep step;
    if (!rules_.NextStep(&step)) {
        if (room_)
            room_->IdleChatter(1);
        stepsRunning_ = false;
        if (script)
            script->SetTimer(0);
        return 0;
    }
    kelSound* first = room_ ? room_->GetSoundA() : nullptr;
    kelSound* second = room_ ? room_->GetSoundB() : nullptr;
    // The engine and rotor of earlier steps end here.
    if (second) {
        second->SetLoops(0);
        second->Stop();
    }
    // A step that does not wait gets no caller: its motion or sound runs on by itself while the
    // zero timer at the end releases the script.
    kelScript* caller = step.wait ? script : nullptr;
    // Stays true when the card or sound a step needs is absent, so such a step is passed over and
    // does not hold up the script.
    bool done = true;   // the step completes at once
    WarCard* card = Card(step.card);
    char line[96];
    switch (step.type) {
    case STEP_MOVE:
        if (first)
            first->Play(kCardSound);
        if (card) {
            card->MoveTo(step.a, step.b, caller, step.c);
            // The priority depends on how many cards the rules hold on the table as the step runs:
            // two cards give 503, a table already cleared by TakeTable gives 501.
            card->SetPriority(static_cast<int>(rules_.Table().size()) + 501);
            done = false;
        }
        break;
    case STEP_FACE_UP:
        if (card) {
            card->SetView(card->GetFacePicture());
            card->SetCel(0);
            card->Show();
            card->ShowFace();
        }
        break;
    case STEP_HIDE:
        if (card)
            card->Hide();
        break;
    case STEP_PAUSE: {
        Game* shell = TheGame();
        int speed = shell ? shell->GameSpeed() : 0;
        if (caller) {
            // The longer of the step's own pause and the game speed wins: a step of 0 at speed 6
            // waits 6. Without a caller the pause takes no time.
            caller->SetTimer(step.a > speed ? step.a : speed);
            done = false;
        }
        break;
    }
    case STEP_SOUND: {
        // Only 1 selects the first sound. A sound on the second one lasts no longer than its step,
        // since the next call stops it above.
        kelSound* sound = step.b == 1 ? first : second;
        if (sound) {
            sound->Play(step.a, -1, caller);
            done = false;
        }
        break;
    }
    case STEP_SPEECH:
        Speak(step.a, step.b, caller);
        // Speak sees to the cue itself, even when nothing is said, so the timer below must not
        // fire as well.
        done = false;
        break;
    case STEP_DESTROY:
    case STEP_HARMLESS: {
        Tank* shooter = TankAt(step.shooter);
        Tank* target = TankAt(step.target);
        // ApplyStep sets shooter and target to -1 when either row has no live tank. The step then
        // shows nothing and ends through the zero timer.
        if (step.shooter >= 0 && shooter && target) {
            std::snprintf(line, sizeof line, "tank %d fires at tank %d%s", step.shooter, step.target,
                          step.type == STEP_DESTROY ? " and destroys it" : "");
            Log(line);
            shooter->Fire(step.type == STEP_DESTROY, target, step.impactX, step.impactY);
            // The shot cues the room script when it is over.
            return 1;
        }
        break;
    }
    case STEP_RESERVE:
        if (Tank* t = step.tank >= 0 ? TankAt(step.tank) : nullptr) {
            std::snprintf(line, sizeof line, "a reserve tank takes place %d", step.tank);
            Log(line);
            t->EnterBattle();
            return 1;
        }
        break;
    case STEP_ADVANCE:
    case STEP_RETREAT:
        // The tank is -1 when the row had none alive to move. Otherwise toY is already held within
        // the row's limits by ApplyStep, so the tank can drive straight to it.
        if (Tank* t = step.tank >= 0 ? TankAt(step.tank) : nullptr) {
            std::snprintf(line, sizeof line, "tank %d %s to y %d", step.tank,
                          step.type == STEP_ADVANCE ? "advances" : "retreats", step.toY);
            Log(line);
            t->DriveTo(step.toY);
            return 1;
        }
        break;
    case STEP_COLLECT_UPPER:
    case STEP_COLLECT_LOWER: {
        int seat = step.type == STEP_COLLECT_UPPER ? UPPER : LOWER;
        if (first)
            first->Play(kCardSound);
        // ApplyStep has just put this card on the winner's pile, so lists, stack and counts are
        // brought up to date before the card sets off.
        SyncLists();
        if (seats_[seat] && seats_[seat]->GetPile() && seats_[seat]->GetPile()->GetStack())
            seats_[seat]->GetPile()->GetStack()->Refresh();
        RefreshCounts();
        if (card) {
            card->MoveTo(step.a, step.b, caller, step.c);
            card->SetPriority(600);
            done = false;
        }
        break;
    }
    case STEP_FLYBY:
        FlyBy(step, caller);
        done = false;
        break;
    case STEP_VICTORY:
        VictoryFlight(caller);
        done = false;
        break;
    case STEP_REFRESH:
        // Needed after a plain two-card battle, where TakeTable adds the cards to the pile while
        // queueing and no collect step runs to update the view.
        SyncLists();
        for (WarPlayer* seat : seats_)
            if (seat && seat->GetPile() && seat->GetPile()->GetStack())
                seat->GetPile()->GetStack()->Refresh();
        RefreshCounts();
        break;
    default:
        break;
    }
    // This timer and the next exclude each other, since a caller is always the room script. A step
    // still running with a caller sets neither and waits for its cue.
    if (done && caller)
        caller->SetTimer(0);
    if (!caller && script)
        script->SetTimer(0);
    return 1;
}

// Lets the computer character make a remark, or cues the caller at once when nobody is to speak.
// Each path either cues or hands the caller on, which RunNextStep relies on.
void WarGame::Speak(int situation, int generic, kelScript* caller) {
    auto cue = [caller] {
        if (caller)
            caller->SetTimer(0);
    };
    // A won battle says nothing.
    if (situation == SAY_PART_SCORE_OURS || situation == SAY_YOU_TOOK_THE_POT) {
        cue();
        return;
    }
    // Ordinary remarks pass a chance of 0.5. The four war and streak situations below replace the
    // generic remark and pass 1.0.
    double chance = 0.5;
    if (situation == SAY_WAR_WON || situation == SAY_BATTLE_STREAK) {
        generic = SAY_GOOD_FOR_ME;
        chance = 1.0;
    } else if (situation == SAY_WAR_WON_YOU || situation == SAY_BATTLE_STREAK_YOU) {
        generic = SAY_GOOD_FOR_YOU;
        chance = 1.0;
    }
    // A negative speaker means no one. A human's character stays silent too, so only a computer
    // seat gets past this check.
    int speaker = rules_.Speaker();
    BoardCharacter* c = speaker >= 0 ? Character(speaker) : nullptr;
    if (!c || !c->IsComputer()) {
        cue();
        return;
    }
    char line[64];
    std::snprintf(line, sizeof line, "remark %d (%d) by the %s seat", situation, generic,
                  speaker == UPPER ? "upper" : "lower");
    Log(line);
    c->DoLipSyncComplete(situation, generic, chance, 1.0, caller, 0);
}

void WarGame::FlyBy(const WarStep& step, kelScript* caller) {
    kelSound* second = room_ ? room_->GetSoundB() : nullptr;
    if (!helicopter_) {
        if (caller)
            caller->SetTimer(0);
        return;
    }
    bool left = step.a == 1;
    // Direction 1 flies right to left over the lower half, from 650 to -300 at y 240. Any other
    // direction flies left to right at y 40. Both ends are the same two x values swapped.
    int startX = left ? 650 : -300, endX = left ? -300 : 650, y = left ? 240 : 40;
    helicopter_->SetMotion(nullptr);
    helicopter_->SetCelBase(left ? 10 : 2);
    helicopter_->SetMoveSpeed(12);
    helicopter_->SetStepSize(8);
    helicopter_->SetPosition(startX, y);
    helicopter_->Show();
    char line[96];
    std::snprintf(line, sizeof line, "fly-by over the %s half, sound %d", left ? "lower" : "upper", step.b);
    Log(line);
    Game* shell = TheGame();
    // The caller goes to either the sound or the motion, not both, so the script is cued once.
    // With sound effects off the motion has to carry it, because no sound is played that could.
    if ((!shell || shell->SoundEffectsOn()) && second) {
        second->Play(step.b, -1, caller);
        helicopter_->SetMotion(new HelicopterNormalMotion(nullptr, endX, y, second));
    } else {
        helicopter_->SetMotion(new HelicopterNormalMotion(caller, endX, y, second));
    }
}

void WarGame::VictoryFlight(kelScript* caller) {
    int victor = rules_.Victor();
    // Stays empty when the victor has no character, and the title then begins with a blank.
    char name[16] = "";
    BoardCharacter* c = Character(victor);
    if (c)
        c->CopyName(name);
    char title[48];
    std::snprintf(title, sizeof title, "%s %s!", name, BoardRoom::WinVerb(c, 1));
    // The letters are prepared before the motion that receives them is created, and even when
    // there is no helicopter to fly.
    if (letters_)
        letters_->Prepare(title);
    char line[96];
    std::snprintf(line, sizeof line, "victory flight \"%s\"", title);
    Log(line);
    if (!helicopter_) {
        if (caller)
            caller->SetTimer(0);
        return;
    }
    helicopter_->SetMotion(nullptr);
    helicopter_->SetCelBase(2);
    helicopter_->SetMoveSpeed(12);
    helicopter_->SetStepSize(8);
    helicopter_->SetPosition(-300, 145);
    helicopter_->Show();
    if (kelSound* first = room_ ? room_->GetSoundA() : nullptr)
        first->Play(kVictorySound);
    helicopter_->SetMotion(
        new HelicopterWinMotion(caller, 650, 145, room_ ? room_->GetSoundB() : nullptr, letters_));
}
