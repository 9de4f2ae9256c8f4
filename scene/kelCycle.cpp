/*
 * Chooses which cel a prop shows from one pass to the next. The stepping cyclers ask NextCel in
 * Update; it returns the current cel until the prop's cycle speed has passed, and each subclass
 * then shows the new cel, wraps, turns round or finishes. Init must run first, as it ties the
 * cycler to its prop and takes the last cel that the bounds are checked against.
 */
#include "scene/kelCycle.h"

#include <cstdlib>

#include "scene/kelFeature.h"
#include "scene/kelGame.h"

// Time counts from construction, so a cycler given to a prop later may take its first step early.
kelCycle::kelCycle(kelScript* caller) : caller_(caller), lastTick_(GameTick()) {}

void kelCycle::Init(kelProp* prop) {
    client_ = prop;
    lastCel_ = prop ? prop->GetLastCel() : 0;
    active_ = true;
}

int kelCycle::NextCel() {
    int now = GameTick();
    if (std::abs(TickDiff(now, lastTick_)) < client_->GetCycleSpeed())
        return client_->GetCel();
    lastTick_ = now;
    return client_->GetCel() + direction_;
}

void kelCycle::CycleDone() {
    caller_.Cue();
    active_ = false;
    // The prop may hold another cycler by now, and that one must stay.
    if (client_ && client_->GetCycler() == this)
        client_->SetCycler(nullptr);
}

void kelCycle::Update() {}

// ---- kelForward -----------------------------------------------------------------

kelForward::kelForward(kelScript* caller) : kelCycle(caller) { direction_ = 1; }

// Wraps without the base's cue or removal: with a last cel of 3, a step to 4 shows cel 0.
void kelForward::CycleDone() { client_->SetCel(0); }

void kelForward::Update() {
    if (!active_ || !client_)
        return;
    int n = NextCel();
    if (n == client_->GetCel())
        return;
    if (n > lastCel_)
        CycleDone();
    else
        client_->SetCel(n);
}

// ---- kelCycleTo and its forms -----------------------------------------------------

kelCycleTo::kelCycleTo(kelScript* caller) : kelCycle(caller) {}

void kelCycleTo::Update() {
    if (!active_ || !client_)
        return;
    int n = NextCel();
    if (n == client_->GetCel())
        return;
    if (n == target_) {
        // The cel is set first, as CycleDone can delete this cycler.
        client_->SetCel(target_);
        CycleDone();
    } else {
        client_->SetCel(n);
    }
}

kelCycleForwardTo::kelCycleForwardTo(kelScript* caller) : kelCycleTo(caller) { direction_ = 1; }

kelCycleForwardTo::kelCycleForwardTo(int target, kelScript* caller) : kelCycleTo(caller) {
    direction_ = 1;
    target_ = target;
}

kelBegLoop::kelBegLoop(kelScript* caller) : kelCycleTo(caller) {}

void kelBegLoop::Init(kelProp* prop) {
    kelCycleTo::Init(prop);
    target_ = 0;
    direction_ = -1;
}

kelEndLoop::kelEndLoop(kelScript* caller) : kelCycleTo(caller) {}

void kelEndLoop::Init(kelProp* prop) {
    kelCycleTo::Init(prop);
    // Relies on the base Init having just set lastCel_.
    target_ = lastCel_;
    direction_ = 1;
}

// ---- kelOscillate -----------------------------------------------------------------

kelOscillate::kelOscillate() : kelCycle(nullptr) { direction_ = 1; }

// With a last cel of 2, the step to 3 just flips the direction and the next step shows cel 1.
void kelOscillate::CycleDone() { direction_ = -direction_; }

void kelOscillate::Update() {
    if (!active_ || !client_)
        return;
    int n = NextCel();
    if (n == client_->GetCel())
        return;
    if (n > lastCel_ || n < 0)
        CycleDone();
    else
        client_->SetCel(n);
}

// ---- kelToggle --------------------------------------------------------------------

kelToggle::kelToggle(int celA, int celB, kelScript* caller) : kelCycle(caller), celA_(celA), celB_(celB) {}

void kelToggle::Update() {
    if (!active_ || !client_)
        return;
    // A prop on neither of the two cels goes to celA_.
    client_->SetCel(client_->GetCel() == celA_ ? celB_ : celA_);
}
