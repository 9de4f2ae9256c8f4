// How the seat characters speak: whether and what they say, which line, who
// answers instead, and the face script that blinks, shows habits and plays
// the line with its gestures.
#include <cstring>

#include "platform/Debug.h"
#include "platform/System.h"
#include "scene/SceneServices.h"
#include "scene/kelCycle.h"
#include "scene/kelGame.h"
#include "scene/kelRailCycle.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"
#include "table/Speech.h"

namespace {

constexpr int kSyncType = 3;
constexpr int kNeverPlayedBy5 = 681;
constexpr int kAccessoryGroups = 16000;
constexpr int kAccessorySyncOffset = 2000;

// Without a game the level is 7. IDLE draws below 30 minus this level, so it has to stay under 30.
int TalkLevel() {
    Game* game = TheGame();
    return game ? game->CharacterAttitude() : 7;
}

bool SpeechOn() {
    Game* game = TheGame();
    return game && game->SpeechOn() != 0;
}

void Cue(kelScript* script, int ticks) {
    if (script)
        script->SetTimer(ticks);
}

// A negative number, a missing resource and a negative count all come back as 0, so callers treat
// them alike as having no lines.
int SyncCount(ResourceManager* manager, int number) {
    if (number < 0)
        return 0;
    Resource* res = scene::GetResource(manager, kSyncType, number);
    if (!res)
        return 0;
    int count = kelRailCycle::CountSyncEntries(scene::ResourceData(res), static_cast<size_t>(scene::ResourceSize(res)));
    scene::ReleaseResource(manager, res);
    return count < 0 ? 0 : count;
}

// A lip-sync cycler on a prop that cues the script when it has played.
kelRailCycle* PlayOn(kelProp* prop, kelScript* caller, kelSound* voice) {
    if (!prop)
        return nullptr;
    auto* rail = new kelRailCycle(caller);
    if (!rail)
        return nullptr;
    rail->SetSound(voice);
    prop->SetCycler(rail);
    return rail;
}

}  // namespace

// ---- choosing what to say -----------------------------------------------------------

int BoardCharacter::CountLines(int situation) { return SyncCount(manager_, speech::GroupOf(syncBase_, situation)); }

// An offset outside the table reads as unused, and MarkLine ignores it, so such a line can always
// be picked again.
bool BoardCharacter::IsLineUsed(int offset) const {
    return offset >= 0 && offset < speech::kUsedLineFlags && usedLines_[offset] != 0;
}

void BoardCharacter::MarkLine(int offset, uint8_t used) {
    if (offset >= 0 && offset < speech::kUsedLineFlags)
        usedLines_[offset] = used;
}

// Chooses between the two situations, may pass the reaction to another line or character, and
// otherwise hands the chosen line to the face script. The caller is cued on each path: after
// minTicks at once when nothing is said, or from the script's DONE state after a line.
void BoardCharacter::DoLipSyncComplete(int gameSituation, int genericSituation, double chanceGeneric,
                                       double importance, kelScript* caller, int minTicks) {
    char gameName[32] = "";
    if (Game* game = TheGame())
        game->GetGameName(-1, gameName);
    DebugPrintf(
        "DoLipSyncComplete() called: game = %s, gameSpecificSituation = %d, genericSituation = %d, chanceGeneric = "
        "%lf, importance = %lf, caller = %ld\n",
        gameName, gameSituation, genericSituation, chanceGeneric, importance,
        static_cast<long>(caller ? caller->Serial() : 0));
    if (IsHuman())
        DebugPrintf("  >>> WARNING: DoLipSyncComplete() called on a BOARD_HUMAN character!<<<\n");

    int talk = TalkLevel();
    bool speak = speech::MaySpeak(talk, importance, scene::RandomBelow(256));

    int situation;
    // A situation of -1 means not given. With both present a draw of 0 to 255 decides: a chance of
    // 0.5 accepts draws 0 to 128 for the generic one.
    if (genericSituation == -1)
        situation = gameSituation;
    else if (gameSituation == -1)
        situation = genericSituation;
    else
        situation = scene::RandomBelow(256) / 256.0 <= chanceGeneric ? genericSituation : gameSituation;

    // A situation without lines gives way to the other one if that has some; otherwise the
    // character stays quiet.
    if (speak && CountLines(situation) == 0) {
        int other = situation == genericSituation ? gameSituation : genericSituation;
        if (other != -1 && other != situation && CountLines(other) > 0)
            situation = other;
        else
            speak = false;
    }
    if (!speak || !SpeechOn()) {
        Cue(caller, minTicks);
        return;
    }

    // In one of four cases these situations may become a reaction, and for 0 and 5 half of those
    // try the home room first. The reactions use situations 2, 3, 4, 7, 8, 9, 18 and 19, none of
    // them listed here, so the nested call cannot react again.
    if ((situation == 0 || situation == 5 || situation == 16 || situation == 20 || situation == 24 ||
         situation == 28) &&
        scene::RandomBelow(4) == 0) {
        if ((situation == 0 || situation == 5) && scene::RandomBelow(2) != 0 &&
            ReactToHomeRoom(situation, caller, minTicks))
            return;
        if (ReactFriendOrRival(situation, caller, minTicks))
            return;
    }

    int n = CountLines(situation);
    int count = n;
    // In a group of more than five lines, those past the fifth are in reach only part of the time:
    // level 7 opens the whole group on 7 of 16 draws. Level 16 always opens it.
    if (n > 5 && talk != 16)
        count = scene::RandomBelow(16) < talk ? n : 5;

    if (face_)
        face_->SetCycler(nullptr);
    CharacterScript* script = GetScript();
    if (!script) {
        // Nobody can speak for it: the caller goes on as if it had been quiet.
        Cue(caller, minTicks);
        return;
    }
    int group = speech::GroupOf(syncBase_, situation);
    // The timer starts LEAD_IN on the script's next pass, so Prepare and PickLine below still set
    // the group and line before that state reads them.
    script->SetNextState(CharacterScript::LEAD_IN);
    script->SetTimer(0);
    script->Prepare(group, caller, minTicks, scene::TimerTicks());
    PickLine(group, count, caller);
}

// With no generic situation the 0.0 chance is never consulted, and with no minimum time the caller
// is cued as soon as the line ends or is skipped.
void BoardCharacter::Say(int situation, kelScript* caller) { DoLipSyncComplete(situation, -1, 0.0, 0.5, caller, 0); }

// Draws an unused line among the first count lines of the group and marks it used, so lines do not
// repeat until that range is spent. Then the marks of the range are cleared and the draw starts
// afresh. A count below 1 becomes 1 to keep the draw valid.
void BoardCharacter::PickLine(int group, int count, kelScript* caller) {
    (void)caller;
    if (count < 1)
        count = 1;
    auto offsetOf = [&](int a) { return speech::UsedLineOffset(group, a, syncBase_); };
    int a = scene::RandomBelow(count);
    // The constant is an offset into the used-line flags, not a line index. Marking it before the
    // scan keeps that line from counting as open.
    if (kind_ == 5)
        MarkLine(kNeverPlayedBy5, 1);
    bool open = false;
    for (int i = 0; i < count && !open; ++i)
        open = !IsLineUsed(offsetOf(i));
    if (open) {
        // This ends because the scan above found at least one unused line in the same range.
        while (IsLineUsed(offsetOf(a))) {
            DebugPrintf("Picked a used line. Trying again.\n");
            a = scene::RandomBelow(count);
        }
    } else {
        DebugPrintf("No open lines. Resetting group.\n");
        for (int i = 0; i < count; ++i)
            MarkLine(offsetOf(i), 0);
        a = scene::RandomBelow(count);
        if (kind_ == 5) {
            // The reset above may have cleared this mark, so it is set again.
            MarkLine(kNeverPlayedBy5, 1);
            // A group whose only line is the one never played keeps it.
            while (count > 1 && offsetOf(a) == kNeverPlayedBy5)
                a = scene::RandomBelow(count);
        }
    }
    if (CharacterScript* script = GetScript())
        script->SetLine(a);
    MarkLine(offsetOf(a), 1);
    DebugPrintf("DoLipSyncComplete() will play: syncGroup = %d, sync = %d\n", group, a);
}

// Plays one given line, without the talk level, chances or used marks. The index must be below
// CountLines(situation). With speech off the script still runs through its states and cues the
// caller.
void BoardCharacter::SayLine(int situation, int index, kelScript* caller) {
    CharacterScript* script = GetScript();
    if (!script || CountLines(situation) == 0) {
        Cue(caller, 0);
        return;
    }
    if (face_)
        face_->SetCycler(nullptr);
    script->SetNextState(CharacterScript::LEAD_IN);
    script->SetTimer(0);
    script->Prepare(speech::GroupOf(syncBase_, situation), caller, 0, scene::TimerTicks());
    script->SetLine(index);
}

// Lets a seated friend or rival speak in this character's place. A result of 1 means that the
// partner's call has taken over the caller, so it must not be cued again; 0 means nothing was
// started.
int BoardCharacter::ReactFriendOrRival(int situation, kelScript* caller, int minTicks) {
    Game* game = TheGame();
    if (!game || !IsComputer())
        return 0;
    int partners[4];
    speech::Friends(kind_, partners);
    speech::Rivals(kind_, partners + 2);
    BoardCharacter* seated[4] = {};
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        if (partners[i] != speech::kNobody)
            seated[i] = game->FindSeatCharacter(partners[i]);
        // The character itself is no partner, which also keeps it from answering itself.
        if (seated[i] == this)
            seated[i] = nullptr;
        any = any || seated[i];
    }
    if (!any)
        return 0;
    // Redraws until an occupied slot comes up, so each seated partner has the same chance. The
    // check above guarantees that there is one.
    int pick;
    do
        pick = scene::RandomBelow(4);
    while (!seated[pick]);
    // Slots 0 and 1 are friends and take the base number, slots 2 and 3 are rivals and take the
    // next. Situation 16 gives 18 for a friend and 19 for a rival; situation 0 gives 2 or 3.
    int c = situation == 5 || situation == 24 ? 7 : situation == 16 ? 18 : 2;
    seated[pick]->DoLipSyncComplete(-1, pick < 2 ? c : c + 1, 1.0, 1.0, caller, minTicks);
    return 1;
}

// Replaces situation 0 with 4, or 5 with 9, when the current room is the character's home. As with
// friends and rivals, 1 means the caller has been taken care of.
int BoardCharacter::ReactToHomeRoom(int situation, kelScript* caller, int minTicks) {
    Game* game = TheGame();
    if (!game || (situation != 0 && situation != 5))
        return 0;
    int home = speech::Home(kind_);
    int room = game->HomeRoom();
    if (!((home == 2 && room == kRoomSpace) || (home == 1 && room == kRoomCabin)))
        return 0;
    DoLipSyncComplete(-1, situation == 0 ? 4 : 9, 1.0, 1.0, caller, minTicks);
    return 1;
}

// ---- talking ------------------------------------------------------------------------

bool BoardCharacter::IsTalking() {
    CharacterScript* script = GetScript();
    if (!script)
        return false;
    // 29 is a speech asked for and starting on the next pass.
    int s = script->GetState();
    return s >= CharacterScript::LEAD_IN - 1 && s <= CharacterScript::DONE;
}

// Stops only the mouth's lip sync and leaves the script's state alone, whereas StopSpeech clears
// all the props and sends the script back to idling.
void BoardCharacter::StopTalking() {
    if (!IsTalking())
        return;
    if (auto* rail = mouth_ ? dynamic_cast<kelRailCycle*>(mouth_->GetCycler()) : nullptr)
        rail->Stop();
}

// Cuts a speech short, puts the face at rest and lets the script idle again after 3 to 5 seconds.
// The caller given to Prepare is not cued here.
void BoardCharacter::StopSpeech() {
    if (voice_)
        voice_->Stop();
    if (mouth_)
        mouth_->SetCycler(nullptr);
    if (face_)
        face_->SetCycler(nullptr);
    if (accessory_) {
        accessory_->SetCycler(nullptr);
        accessory_->Hide();
    }
    if (CharacterScript* script = GetScript()) {
        if (face_) {
            face_->SetView(faceView_);
            face_->SetCel(mouthView_ == faceView_ ? face_->GetLastCel() : 0);
        }
        script->SetNextState(CharacterScript::IDLE);
        script->SetSeconds(scene::RandomBelow(3) + 3);
    }
}

// ---- CharacterScript ----------------------------------------------------------------

CharacterScript::CharacterScript(BoardCharacter* character) : kelScript(nullptr), character_(character) {}

// Must run before LEAD_IN. The start tick lets DONE work out how much of the minimum time is left,
// and clearing the gesture drops one left from an interrupted line.
void CharacterScript::Prepare(int group, kelScript* caller, int minTicks, uint32_t startTick) {
    group_ = group;
    caller_.Set(caller);
    minTicks_ = minTicks;
    startTick_ = startTick;
    gesture_ = 0;
}

void CharacterScript::RestFace() {
    kelProp* face = character_->GetFaceProp();
    if (!face)
        return;
    face->SetView(character_->GetFaceView());
    // When face and mouth share one view, the resting face is that view's last cel; otherwise it
    // is cel 0.
    face->SetCel(character_->GetMouthView() == character_->GetFaceView() ? face->GetLastCel() : 0);
}

// Plays one random habit on the face, which cues the script when it ends. A view of 0 means there
// is no habit to show, and the script moves straight on to HABIT_REST.
void CharacterScript::StartHabit() {
    BoardCharacter* c = character_;
    int view = 0, group = 0;
    if (c->GetFlags() & CHAR_BIG_PORTRAIT) {
        int count = c->GetBigHabitCount();
        if (count > 0) {
            int d = scene::RandomBelow(count);
            view = c->GetBigHabitBase() + d;
            group = c->GetHabitGroup(d);
            // For this base the draws collapse onto four views with their own sync groups. A draw
            // of 4 would give view 1239 but becomes 1235 with group 1138, as do 0, 1 and 5.
            if (c->GetBigHabitBase() == 1235 && d <= 9) {
                if (d == 2 || d == 3) {
                    view = 1237;
                    group = 1140;
                } else if (d == 6 || d == 7) {
                    view = 1241;
                    group = 1144;
                } else if (d == 8 || d == 9) {
                    view = 1243;
                    group = 1146;
                } else {
                    view = 1235;
                    group = 1138;
                }
            }
        }
    } else if (c->GetHabitCount() > 0) {
        int d = scene::RandomBelow(c->GetHabitCount());
        view = c->GetHabitView(d);
        group = c->GetHabitGroup(d);
    }
    SetNextState(HABIT_REST);
    if (view == 0) {
        SetTimer(0);
        return;
    }
    kelProp* face = c->GetFaceProp();
    // The mouth stays hidden until IDLE shows it for a blink or SPEAK shows it for a line.
    if (c->GetMouthProp())
        c->GetMouthProp()->Hide();
    if (!face) {
        SetTimer(0);
        return;
    }
    face->SetView(view);
    face->SetCel(c->GetMouthView() == c->GetFaceView() ? face->GetLastCel() : 0);
    if (kelRailCycle* rail = PlayOn(face, this, c->GetVoice()))
        rail->QueueRandomSync(group);
    else
        SetTimer(0);
}

// Idling runs from IDLE to REST or to HABIT and HABIT_REST, then back; a speech runs LEAD_IN,
// SPEAK, LEAD_OUT, DONE and returns to IDLE. Each state names its successor and then arranges one
// cue, by a timer or by a cycler that has this script as its caller. A branch that arranges
// neither would stall the face.
void CharacterScript::SetState(int state) {
    kelScript::SetState(state);
    BoardCharacter* c = character_;
    kelProp* face = c->GetFaceProp();
    kelProp* mouth = c->GetMouthProp();
    kelProp* accessory = c->GetAccessoryProp();
    speech::Gesture g{};
    // Only the letter is kept between states, so the gesture is looked up on each entry. Its
    // fields are valid only while this flag is true.
    bool gestures = gesture_ && speech::FindGesture(c->GetFaceView(), gesture_, &g);

    switch (state) {
    case IDLE: {
        bool blinking = false;
        if (c->GetBlinkGroup()) {
            if (accessory)
                accessory->Hide();
            if (mouth)
                mouth->Show();
            RestFace();
            if (mouth) {
                mouth->SetView(c->GetBlinkView());
                if (kelRailCycle* rail = PlayOn(mouth, this, c->GetVoice())) {
                    rail->QueueRandomSync(c->GetBlinkGroup());
                    blinking = true;
                }
            }
        }
        int talk = TalkLevel();
        // A higher talk level makes habits more frequent: level 7 gives one chance in 23, level 16
        // one in 14.
        int d = scene::RandomBelow(30 - talk);
        if (MegaHabits)
            d = 0;
        // Tested last, so it wins when both switches are on.
        if (NoHabits)
            d = 1;
        SetNextState(talk > 0 && d == 0 && !LowMemory ? HABIT : REST);
        // A blink cues the script when it ends, so the timer is needed only without one.
        if (!blinking)
            SetTimer(0);
        break;
    }
    case REST:
    case HABIT_REST:
        SetNextState(IDLE);
        SetSeconds(scene::RandomBelow(3) + 3);
        break;
    case HABIT:
        StartHabit();
        break;
    case LEAD_IN: {
        SetNextState(SPEAK);
        gesture_ = 0;
        if (SpeechOn() && speech::HasGestures(group_)) {
            if (face)
                face->SetCycler(nullptr);
            if (mouth)
                mouth->SetCycler(nullptr);
            char letter = speech::GestureLetter(group_, line_);
            // Without a gesture for this face and letter, the timer below starts SPEAK directly.
            if (face && speech::FindGesture(c->GetFaceView(), letter, &g)) {
                gesture_ = letter;
                face->SetView(g.leadIn);
                face->SetCel(0);
                face->SetCycler(new kelEndLoop(this));
                break;
            }
        }
        SetTimer(0);
        break;
    }
    case SPEAK: {
        SetNextState(LEAD_OUT);
        if (!SpeechOn() || !mouth) {
            SetTimer(0);
            break;
        }
        mouth->SetView(c->GetMouthView());
        mouth->SetCel(0);
        mouth->Show();
        RestFace();
        // Groups 16000 to 16999 have an accessory track 2000 higher with the same line index, so
        // 16040 pairs with 18040. It gets no caller, so only the mouth moves the script on.
        if (group_ >= kAccessoryGroups && group_ < kAccessoryGroups + 1000 && accessory && c->GetAccessoryView()) {
            accessory->SetView(c->GetAccessoryView());
            accessory->Show();
            if (kelRailCycle* rail = PlayOn(accessory, nullptr, nullptr))
                rail->QueueSync(group_ + kAccessorySyncOffset, line_);
        }
        // Has to follow RestFace and the mouth's cel 0, since it replaces both with the gesture's
        // pose.
        if (gestures && face) {
            mouth->SetCel(g.mouthCel);
            face->SetView(g.speakingView);
            face->SetCel(g.speakingCel);
        }
        if (kelRailCycle* rail = PlayOn(mouth, this, c->GetVoice()))
            rail->QueueSync(group_, line_);
        else
            SetTimer(0);
        break;
    }
    case LEAD_OUT:
        SetNextState(DONE);
        if (gestures && face) {
            // Uses the lead-in view again, starting from its last cel, to take the gesture back.
            face->SetView(g.leadIn);
            face->SetCel(face->GetLastCel());
            face->SetCycler(new kelBegLoop(this));
            break;
        }
        SetTimer(0);
        break;
    case DONE: {
        RestFace();
        int d = 0;
        if (minTicks_ >= 1) {
            // Leaves what remains of the minimum time. With 120 ticks, a start at 1000 and an end
            // at 1050, the caller waits 70 more; an end at 1200 gives -80, which becomes 0. The
            // unsigned difference stays right when the tick counter wraps.
            d = minTicks_ + static_cast<int32_t>(startTick_ - scene::TimerTicks());
            if (d < 0)
                d = 0;
        }
        if (kelScript* caller = caller_.Get())
            caller->SetTimer(d);
        // Forgets the caller once cued, so that it is not cued twice for one speech.
        caller_.Set(nullptr);
        gesture_ = 0;
        SetNextState(IDLE);
        SetTimer(0);
        break;
    }
    default:
        break;
    }
}

// ---- ShadowBlinkScript --------------------------------------------------------------

ShadowBlinkScript::ShadowBlinkScript(BoardCharacter* character, int group)
    : kelScript(nullptr), character_(character), group_(group) {}

// Alternates between a blink in state 0 and a pause of 3 to 5 seconds. Group 0 sets no timer and
// no cycler, so the script then stays still. Without a mouth prop the timer leads on to the pause.
void ShadowBlinkScript::SetState(int state) {
    kelScript::SetState(state);
    if (group_ == 0)
        return;
    kelProp* mouth = character_->GetMouthProp();
    if (state == 0) {
        SetNextState(1);
        if (kelRailCycle* rail = PlayOn(mouth, this, character_->GetVoice()))
            rail->QueueRandomSync(group_);
        else
            SetTimer(0);
    } else {
        SetNextState(0);
        SetSeconds(scene::RandomBelow(3) + 3);
    }
}
