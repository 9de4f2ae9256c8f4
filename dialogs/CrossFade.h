#pragma once
// Two views of one sprite lying on top of each other that trade places by
// their alpha levels, so the picture steps through its cels softly. A phase
// lasts step x 255 milliseconds of the system clock; a cel change takes two.
#include <cstdint>

class kelView;

struct CrossFade {
    kelView* a = nullptr;
    kelView* b = nullptr;
    int16_t celA = 0;
    int16_t celB = 0;
    uint32_t start = 0;

    // One update: the cels wrap to wrapCel after lastCel.
    void Step(int wrapCel, int lastCel, int step, uint32_t now);
};
