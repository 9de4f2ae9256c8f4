#include "table/CardMotion.h"

#include "scene/kelFeature.h"

CardMotion::CardMotion(kelScript* caller) : kelMotion(caller) {}

void CardMotion::Init(kelActor* actor) {
    kelMotion::Init(actor);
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
