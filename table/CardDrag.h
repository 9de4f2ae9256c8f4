#pragma once
// Dragging a card with the left button, as every card actor does it: the
// card rises above the others, follows the pointer where it was grabbed,
// and can go back to the place and priority it left.
#include <cstdint>

#include "scene/kelEvent.h"
#include "scene/kelFeature.h"

struct CardDrag {
    int32_t dragging = 0;
    int32_t grabX = 0, grabY = 0;
    int32_t savedX = 0, savedY = 0, savedPriority = 0;

    bool Active() const { return dragging != 0; }
    // A left-button press over the card: the grab offset and the place and
    // priority it leaves are kept; it rises to the priority given.
    void Begin(kelActor& card, const kelEvent& e, int priority) {
        savedX = card.GetX();
        savedY = card.GetY();
        savedPriority = card.GetPriority();
        card.SetPriority(priority);
        grabX = e.x - savedX;
        grabY = e.y - savedY;
        dragging = 1;
    }
    void Follow(kelActor& card, const kelEvent& e) const { card.SetPosition(e.x - grabX, e.y - grabY); }
    // The release: the card lies where the pointer let it go.
    void Drop(kelActor& card, const kelEvent& e) {
        Follow(card, e);
        dragging = 0;
    }
    void Return(kelActor& card) const {
        card.SetPosition(savedX, savedY);
        card.SetPriority(savedPriority);
    }
};
