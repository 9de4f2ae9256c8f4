/*
 * Plays the effects that follow a card: the turning direction indicator, the suit marker of an
 * eight and the very crazy pictures. With animations on, a script attached to an actor advances
 * through SetState, each step choosing the next state and a timer, and at the end it cues the
 * waiting script and detaches itself. With animations off, the final picture is shown at once and
 * the waiting script is still told to go on.
 */
#include "games/crazy/CrazyAnimations.h"

#include "scene/SceneServices.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/MyCardGame.h"

namespace {

// Counts as on when there is no game object to ask.
bool AnimationsOn() {
    Game* game = TheGame();
    return !game || game->AnimationsOn() != 0;
}

void Play(kelSound* sound, int number, kelScript* caller = nullptr) {
    if (sound)
        sound->Play(number, -1, caller);
    else if (caller)
        caller->SetTimer(0);
}

}  // namespace

// The mask keeps the table index within 0 to 3. Hearts (3) in style 2 give 27667 + 1 = 27668,
// spades (0) give 27671 + 2 = 27673.
int SuitMarkerView(int suit, int faceStyle) {
    static const int kBase[4] = {27671, 27659, 27663, 27667};
    int base = kBase[suit & 3];
    if (faceStyle == 2)
        return base + ((suit & 3) <= 1 ? 2 : 1);
    if (faceStyle == 1)
        return base;
    return base + 3;
}

// Any count other than 2, 4 or 6 gets the picture for eight.
int DrawPicture(int cards) {
    switch (cards) {
    case 2: return kPictureDrawTwo;
    case 4: return kPictureDrawFour;
    case 6: return kPictureDrawSix;
    default: return kPictureDrawEight;
    }
}

// ---- the direction indicator ----------------------------------------------------------

void CrazyTurnIndicator::ShowDirection(int direction) { SetCel(direction ? kCels - 1 : 0); }

void CrazyTurnIndicator::Rotate(int direction, kelSound* sound, kelScript* caller) {
    Play(sound, kSound);
    if (AnimationsOn()) {
        SetScript(new TurnRotateScript(caller, direction));
    } else {
        ShowDirection(direction);
        if (caller)
            caller->SetTimer(0);
    }
}

// State 0 picks the starting cel, state 1 repeats once per cel, and state 2 finishes. A nonzero
// direction runs from cel 0 to 20, zero runs from 20 back to 0.
void TurnRotateScript::SetState(int state) {
    kelScript::SetState(state);
    auto* indicator = static_cast<CrazyTurnIndicator*>(GetClient());
    if (!indicator)
        return;
    switch (state) {
    case 0:
        cel_ = direction_ ? 0 : CrazyTurnIndicator::kCels - 1;
        SetNextState(1);
        SetTimer(0);
        break;
    case 1:
        indicator->SetCel(cel_);
        // The cel moves on after it was shown, so the end values 21 and -1 only select state 2 and
        // never reach SetCel.
        if (direction_) {
            ++cel_;
            SetNextState(cel_ < CrazyTurnIndicator::kCels ? 1 : 2);
        } else {
            --cel_;
            SetNextState(cel_ < 0 ? 2 : 1);
        }
        SetTimer(BoardRoom::SpeedDelay(3));
        break;
    case 2:
        // The cue comes before detaching, and nothing of the script is used after it.
        caller_.Cue();
        indicator->SetScript(nullptr);
        return;
    default:
        break;
    }
}

// ---- the eight's suit marker ----------------------------------------------------------

void CrazyEight::ShowSuit(int suit, const CrazyStage& stage, kelScript* caller) {
    // The morph view is optional: without it the sound and the cue still happen, so the caller is
    // not left waiting.
    kelView* morph = stage.morph;
    if (morph) {
        morph->SetPosition(stage.talonX, stage.talonY);
        morph->SetView(SuitMarkerView(suit, MyCardGame::CardFaceStyle()));
        morph->SetPriority(501);
        morph->Show();
    }
    if (AnimationsOn()) {
        if (morph)
            morph->SetCel(0);
        SetScript(new CrazyEightMorphScript(caller, suit, morph, stage.ownSound));
    } else {
        Play(stage.ownSound, kSound);
        if (morph)
            morph->SetCel(kMorphCels - 1);
        if (caller)
            caller->SetTimer(0);
    }
}

// State 1 runs 27 times, for cels 0 to 26; cel 26 is the one shown directly when animations are
// off.
void CrazyEightMorphScript::SetState(int state) {
    kelScript::SetState(state);
    auto* eight = static_cast<CrazyEight*>(GetClient());
    switch (state) {
    case 0:
        counter_ = 0;
        Play(sound_, CrazyEight::kSound);
        SetNextState(1);
        SetTimer(0);
        break;
    case 1:
        if (morph_)
            morph_->SetCel(counter_);
        ++counter_;
        SetNextState(counter_ < CrazyEight::kMorphCels ? 1 : 2);
        SetTimer(BoardRoom::SpeedDelay(3));
        break;
    case 2:
        if (morph_)
            morph_->SetPriority(500);
        caller_.Cue();
        if (eight)
            eight->SetScript(nullptr);
        return;
    default:
        break;
    }
}

// ---- the very crazy pictures ----------------------------------------------------------

VeryCrazyAnimationScript::VeryCrazyAnimationScript(int picture, const CrazyStage& stage, kelScript* roomScript)
    : picture_(picture), stage_(stage), roomScript_(roomScript) {
    // Both views get the picture up front because the phases switch between them. The cast gives
    // the list a single element type, which the loop needs.
    for (kelView* v : {static_cast<kelView*>(stage_.animation), stage_.morph})
        if (v) {
            v->SetPosition(stage_.talonX, stage_.talonY);
            v->SetView(picture_);
        }
}

// The middle phase uses the morph view, so cel 1 can fade in while cel 0 stays visible on the
// actor below.
kelView* VeryCrazyAnimationScript::PhaseView() const {
    return counter_ == 1 ? stage_.morph : static_cast<kelView*>(stage_.animation);
}

// State 0 opens a phase and state 1 fades it in; counter_ is both the phase and its cel. The pair
// runs three times before the room script is cued.
void VeryCrazyAnimationScript::SetState(int state) {
    kelScript::SetState(state);
    switch (state) {
    case 0: {
        if (counter_ == 0) {
            // Reverse and skip share one pair of sounds, the other pictures another; one of the
            // two is drawn at random, in the first phase only.
            bool turn = picture_ == kPictureReverse || picture_ == kPictureSkip;
            int sounds[2] = {turn ? 4011 : 4026, turn ? 4028 : 4031};
            Play(stage_.firstSound, sounds[scene::RandomBelow(2)]);
        }
        if (!AnimationsOn()) {
            if (stage_.animation) {
                stage_.animation->SetCel(2);
                stage_.animation->SetPriority(550);
                stage_.animation->Show();
            }
            roomScript_.Cue();
            if (stage_.animation)
                stage_.animation->SetScript(nullptr);
            return;
        }
        if (kelView* v = PhaseView()) {
            // Made transparent before Show, so that it does not appear at full strength first. The
            // priorities 550, 551 and 552 put each phase above the one before.
            v->SetAlpha(0);
            v->SetCel(counter_);
            v->SetPriority(550 + counter_);
            v->Show();
        }
        start_ = scene::TimeMs();
        SetNextState(1);
        SetTimer(0);
        break;
    }
    case 1: {
        // Timing follows the clock, not the number of timer steps, and the unsigned difference
        // stays right when the clock wraps around.
        uint32_t elapsed = scene::TimeMs() - start_;
        kelView* v = PhaseView();
        if (elapsed > kPhaseMs) {
            if (v)
                v->SetAlpha(255);
            ++counter_;
            if (counter_ < 3) {
                SetNextState(0);
                SetTimer(0);
            } else {
                roomScript_.Cue();
                // The eight's marker uses this same view and does not set its alpha, so the view
                // must be made opaque again here after fading out.
                if (stage_.morph) {
                    stage_.morph->Hide();
                    stage_.morph->SetAlpha(255);
                    stage_.morph->SetPriority(500);
                }
                if (stage_.animation) {
                    stage_.animation->SetPriority(500);
                    stage_.animation->SetScript(nullptr);
                    return;
                }
            }
        } else {
            // At the limit of 509 ms this gives 254, so it stays in range; the branch above then
            // sets the full 255.
            int alpha = static_cast<int>(elapsed / 2);
            if (v)
                v->SetAlpha(alpha);
            // In the last phase cel 1 fades out as cel 2 fades in: at alpha 100 the morph view has
            // 155.
            if (counter_ == 2 && stage_.morph)
                stage_.morph->SetAlpha(255 - alpha);
            SetNextState(1);
            SetTimer(0);
        }
        break;
    }
    default:
        break;
    }
}
