/*
 * A small rectangle value type for scene code, with the arithmetic for moving, clipping and
 * comparing areas.
 */
#pragma once
#include <algorithm>
#include <cstdint>

namespace scene {

// A rectangle with right and bottom exclusive (update and dirty rectangles).
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    Rect Offset(int32_t dx, int32_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect Intersect(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
        // Rectangles that don't meet would leave crossed edges: {0, 0, 10, 10} with {20, 0, 30,
        // 10} gives left 20, right 10. All zeros instead makes such results equal under ==.
        if (r.IsEmpty())
            return {};
        return r;
    }
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

}  // namespace scene
