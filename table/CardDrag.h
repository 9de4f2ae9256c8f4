#pragma once
// Dragging a card with the left button, as every card actor does it: the
// card rises above the others, follows the pointer where it was grabbed,
// and can go back to the place and priority it left. A view over the
// card's own fields.
#include <cstdint>

#include "scene/kelEvent.h"
#include "scene/kelFeature.h"

struct CardDrag {
    kelActor& card;
    int32_t& dragging;
    int32_t& grabX;
    int32_t& grabY;
    int32_t& savedX;
    int32_t& savedY;
    int32_t& savedPriority;

    bool Active() const { return dragging != 0; }
    // A left-button press over the card: the grab offset and the place and
    // priority it leaves are kept; it rises to the priority given.
    void Begin(const kelEvent& e, int priority) const {
        savedX = card.GetX();
        savedY = card.GetY();
        savedPriority = card.GetPriority();
        card.SetPriority(priority);
        grabX = e.x - savedX;
        grabY = e.y - savedY;
        dragging = 1;
    }
    void Follow(const kelEvent& e) const { card.SetPosition(e.x - grabX, e.y - grabY); }
    // The release: the card lies where the pointer let it go.
    void Drop(const kelEvent& e) const {
        Follow(e);
        dragging = 0;
    }
    void Return() const {
        card.SetPosition(savedX, savedY);
        card.SetPriority(savedPriority);
    }
};
