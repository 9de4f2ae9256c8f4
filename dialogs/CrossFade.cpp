/*
 * Cross-fades two views by elapsed time in four phases: A stands while B takes the next cel, B
 * fades in, B stands while A takes the next, A fades in.
 */
#include "dialogs/CrossFade.h"

#include "scene/kelFeature.h"

namespace {
int16_t NextCel(int cel, int wrapCel, int lastCel) {
    return static_cast<int16_t>(cel + 1 > lastCel ? wrapCel : cel + 1);
}
}  // namespace

void CrossFade::Step(int wrapCel, int lastCel, int step, uint32_t now) {
    if (step <= 0)
        return;
    const int64_t phase = int64_t{step} * 255;
    // The 32-bit difference survives the clock's wrap: start 0xFFFFFFF0 and now 0x10 give 32.
    const int64_t e = static_cast<int64_t>(static_cast<uint32_t>(now - start));
    int alphaA = -1, alphaB = -1;
    if (e <= phase) {
        celB = NextCel(celA, wrapCel, lastCel);
        alphaA = 255;
        alphaB = 0;
        if (b)
            b->SetCel(celB);
    } else if (e <= 2 * phase) {
        // With step 4 a phase is 1020, so at e = 1530 both alphas are 127.
        alphaA = static_cast<int>((2 * phase - e) / step);
        alphaB = static_cast<int>((e - phase) / step);
    } else if (e <= 3 * phase) {
        celA = NextCel(celB, wrapCel, lastCel);
        alphaA = 0;
        alphaB = 255;
        if (a)
            a->SetCel(celA);
    } else if (e <= 4 * phase) {
        alphaA = static_cast<int>((e - 3 * phase) / step);
        alphaB = static_cast<int>((4 * phase - e) / step);
    } else {
        start = now;
        return;
    }
    if (a)
        a->SetAlpha(alphaA);
    if (b)
        b->SetAlpha(alphaB);
}
