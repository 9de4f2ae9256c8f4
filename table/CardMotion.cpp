/*
 * Raises a card's priority for the length of a glide and restores it at the target, and starts
 * plain walks.
 */
#include "table/CardMotion.h"

#include "scene/kelFeature.h"

CardMotion::CardMotion(kelScript* caller) : kelMotion(caller) {}

void CardMotion::Init(kelActor* actor) {
    kelMotion::Init(actor);
    // Read before the raise, or MotionDone would restore kMovingPriority.
    savedPriority_ = actor->GetPriority();
    actor->SetPriority(kMovingPriority);
}

void CardMotion::MotionDone() {
    if (cueOnArrival_)
        caller_.Cue();
    active_ = false;
    if (client_) {
        client_->SetPosition(targetX_, targetY_);
        client_->SetPriority(savedPriority_);
    }
}

void GlideOrPlace(kelActor* actor, int x, int y, int speed, kelScript* script) {
    if (!actor) {
        // Without an actor nothing would ever arrive, so the script is cued here.
        if (script)
            script->SetTimer(0);
        return;
    }
    if (speed > 0) {
        actor->SetMoveSpeed(speed);
        actor->SetMotion(new kelMoveTo(script, x, y));
        return;
    }
    actor->SetMotion(nullptr);
    actor->SetPosition(x, y);
    if (script)
        script->SetTimer(0);
}
