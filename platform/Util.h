#pragma once
#include <cstdint>
#include <cstdio>

// 1 when t lies inside the polygon or on its boundary, 0 outside. P is any
// type with x and y. Ray casting towards growing x; the walk ends when the
// vertex two ahead of the edge is back at vertex 2's coordinates.
template <typename P>
int PointInPolygon(const P& t, const P* v, int n) {
    if (!v || n < 3)
        return 0;
    auto between = [](int64_t a, int64_t lo, int64_t hi) {
        return lo <= hi ? (a >= lo && a <= hi) : (a >= hi && a <= lo);
    };
    const int64_t tx = t.x, ty = t.y;
    int crossings = 0;
    int a = 0;
    for (int guard = 0; guard < n; ++guard) {
        const P& A = v[a];
        const P& B = v[(a + 1) % n];
        const P& C = v[(a + 2) % n];
        const P& D = v[(a + 3) % n];
        const int64_t ax = A.x, ay = A.y, bx = B.x, by = B.y;
        if (between(ty, ay, by) && between(tx, ax, bx) && (tx - ax) * (by - ay) == (ty - ay) * (bx - ax))
            return 1;
        if ((ty > ay && ty < by) || (ty > by && ty < ay)) {
            int64_t ex = bx - ax, ey = by - ay;
            if (ey < 0) {
                ex = -ex;
                ey = -ey;
            }
            if (ex * (ty - ay) - ey * (tx - ax) > 0)
                ++crossings;
        } else if (ty == by && tx < bx) {
            if (C.y != B.y) {
                if ((by - ay) * (static_cast<int64_t>(C.y) - by) > 0)
                    ++crossings;
            } else if ((by - ay) * (static_cast<int64_t>(D.y) - C.y) > 0) {
                ++crossings;
            }
        }
        a = (a + 1) % n;
        const P& next = v[(a + 2) % n];
        if (next.x == v[2].x && next.y == v[2].y)
            break;
    }
    return crossings & 1;
}

// Area of the intersection of two rectangles (right and bottom exclusive); 0
// when they don't intersect. R is any type with left, top, right, bottom.
template <typename R>
int64_t RectOverlapArea(const R& a, const R& b) {
    int64_t l = a.left > b.left ? a.left : b.left;
    int64_t t = a.top > b.top ? a.top : b.top;
    int64_t r = a.right < b.right ? a.right : b.right;
    int64_t bo = a.bottom < b.bottom ? a.bottom : b.bottom;
    if (r <= l || bo <= t)
        return 0;
    return (r - l) * (bo - t);
}

// Length of an open file in bytes; the position is kept. -1 on failure.
long FileLength(std::FILE* file);

// The internet game rooms' web page.
extern const char kInternetGamesPage[];

// Opens the program's own web page or a file of the program folder (a bare
// name that exists there) with the desktop's opener. Anything else is
// refused. True when the opener was started.
bool OpenDocument(const char* nameOrAddress);
