#include "scene/kelMotion.h"

#include <cmath>
#include <cstdlib>

#include "scene/kelFeature.h"
#include "scene/kelGame.h"

kelMotion::kelMotion(kelScript* caller) : caller_(caller) {}

kelMoveTo::kelMoveTo(kelScript* caller, int x, int y) : kelMotion(caller) { SetTarget(x, y); }

void kelMotion::Init(kelActor* actor) {
    client_ = actor;
    active_ = true;
    x_ = static_cast<float>(actor->GetX());
    y_ = static_cast<float>(actor->GetY());
    stepX_ = static_cast<float>(targetX_) - x_;
    stepY_ = static_cast<float>(targetY_) - y_;
    int s = actor->GetStepSize();
    int dx = std::abs(static_cast<int>(stepX_));
    int dy = std::abs(static_cast<int>(stepY_));
    int n = (dx > dy ? dx : dy) / s;
    if (n == 0 || actor->GetMoveSpeed() == 0)
        n = 1;
    stepX_ /= static_cast<float>(n);
    stepY_ /= static_cast<float>(n);
    lastTick_ = GameTick();
}

void kelMotion::Update() {
    if (!active_ || !client_)
        return;
    int now = GameTick();
    if (std::abs(TickDiff(now, lastTick_)) < client_->GetMoveSpeed())
        return;
    lastTick_ = now;
    x_ += stepX_;
    y_ += stepY_;
    int px = static_cast<int>(std::trunc(x_));
    int py = static_cast<int>(std::trunc(y_));
    client_->SetPosition(px, py);
    if (std::abs(px - targetX_) < 5 && std::abs(py - targetY_) < 5)
        MotionDone();
}

void kelMotion::MotionDone() {
    caller_.Cue();
    active_ = false;
    kelActor* actor = client_;
    actor->SetPosition(targetX_, targetY_);
    if (actor->GetMotion() == this)
        actor->SetMotion(nullptr);
}
