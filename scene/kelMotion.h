#pragma once
#include <cstdint>

#include "scene/kelObject.h"
#include "scene/kelScript.h"

class kelActor;

// Walks an actor in equal steps to a target point at the actor's move
// speed. Owned by the actor; on arrival it cues its caller, snaps the actor
// onto the target and deletes itself.
class kelMotion : public kelObject {
public:
    explicit kelMotion(kelScript* caller = nullptr);
    ~kelMotion() override = default;
    kelMotion(const kelMotion&) = delete;
    kelMotion& operator=(const kelMotion&) = delete;

    virtual void Update();
    virtual void MotionDone();
    virtual void Init(kelActor* actor);

    void SetTarget(int x, int y) {
        targetX_ = x;
        targetY_ = y;
    }
    int GetTargetX() const { return targetX_; }
    int GetTargetY() const { return targetY_; }
    float GetStepX() const { return stepX_; }
    float GetStepY() const { return stepY_; }
    bool IsActive() const { return active_; }

protected:
    kelActor* client_ = nullptr;
    kelScriptRef caller_;
    bool active_ = false;
    int32_t targetX_ = 0, targetY_ = 0;
    float x_ = 0, y_ = 0;
    float stepX_ = 0, stepY_ = 0;
    int32_t lastTick_ = 0;
};

class kelMoveTo : public kelMotion {
public:
    kelMoveTo(kelScript* caller, int x, int y);
};
