#pragma once
#include <cstdint>

#include "scene/kelObject.h"
#include "scene/kelScript.h"

class kelProp;

// Steps a prop through the cels of its current loop at the prop's cycle
// speed. Owned by the prop; a cycler that finishes cues its caller and
// deletes itself.
class kelCycle : public kelObject {
public:
    explicit kelCycle(kelScript* caller = nullptr);
    ~kelCycle() override = default;
    kelCycle(const kelCycle&) = delete;
    kelCycle& operator=(const kelCycle&) = delete;

    virtual void Init(kelProp* prop);
    // Cues the caller, clears active and removes the cycler from its prop,
    // which deletes it: nothing of the cycler may be touched afterwards.
    virtual void CycleDone();
    virtual void Update();

    int NextCel();
    bool IsActive() const { return active_; }
    kelProp* GetClient() const { return client_; }
    int GetDirection() const { return direction_; }

protected:
    kelProp* client_ = nullptr;
    kelScriptRef caller_;
    int32_t direction_ = 0;
    int32_t lastTick_ = 0;
    int32_t lastCel_ = 0;
    bool active_ = false;
};

// Forward through the loop, wrapping to cel 0; never finishes.
class kelForward : public kelCycle {
public:
    explicit kelForward(kelScript* caller = nullptr);
    void CycleDone() override;
    void Update() override;
};

// Steps until it lands exactly on its target cel, then finishes.
class kelCycleTo : public kelCycle {
public:
    explicit kelCycleTo(kelScript* caller = nullptr);
    void Update() override;
    void SetTarget(int cel) { target_ = cel; }
    int GetTarget() const { return target_; }

protected:
    int32_t target_ = 0;
};

class kelCycleForwardTo : public kelCycleTo {
public:
    explicit kelCycleForwardTo(kelScript* caller = nullptr);
    kelCycleForwardTo(int target, kelScript* caller);
};

// Backwards to cel 0.
class kelBegLoop : public kelCycleTo {
public:
    explicit kelBegLoop(kelScript* caller = nullptr);
    void Init(kelProp* prop) override;
};

// Forwards to the last cel.
class kelEndLoop : public kelCycleTo {
public:
    explicit kelEndLoop(kelScript* caller = nullptr);
    void Init(kelProp* prop) override;
};

// Back and forth between the ends, pausing one step at each; never finishes.
class kelOscillate : public kelCycle {
public:
    kelOscillate();
    void CycleDone() override;
    void Update() override;
};

// Flips between two cels on every pass, without regard to the cycle speed.
class kelToggle : public kelCycle {
public:
    kelToggle(int celA, int celB, kelScript* caller = nullptr);
    void Update() override;

protected:
    int32_t celA_ = 0, celB_ = 0;
};
