#pragma once
// Glides a card to a point above everything else, then gives it back its
// priority and cues the caller. Unlike other movers it stays attached to
// the card, inactive, until the card gets another mover.
#include <cstdint>

#include "scene/kelMotion.h"

class CardMotion : public kelMotion {
public:
    static constexpr int kMovingPriority = 1000;

    explicit CardMotion(kelScript* caller = nullptr);
    void Init(kelActor* actor) override;
    void MotionDone() override;

    void SetCueOnArrival(bool on) { cueOnArrival_ = on ? 1 : 0; }
    bool CuesOnArrival() const { return cueOnArrival_ != 0; }
    int GetSavedPriority() const { return savedPriority_; }

private:
    int32_t cueOnArrival_ = 1;
    int32_t savedPriority_ = 0;
};

// Walks the actor to (x, y), a step every speed ticks, and cues the script
// on arrival; with a speed of 0 it is put there and the script cued at once.
void GlideOrPlace(kelActor* actor, int x, int y, int speed, kelScript* script);
