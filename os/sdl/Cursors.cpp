// Cursor pictures: filled outlines with a black edge.
#include "os/sdl/Cursors.h"

#include <cstring>
#include <vector>

namespace os::sdl {
namespace {

// A corner in pixel units, where pixel n covers n to n + 1 and has its centre at n + 0.5.
struct Point {
    float x, y;
};

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kGold = 0xFFFFD040;
constexpr uint32_t kGreen = 0xFF108A30;

// Even-odd fill of a polygon, sampled at pixel centres, into a mask.
void FillPolygon(const std::vector<Point>& poly, std::vector<uint8_t>* mask) {
    for (int y = 0; y < kCursorSize; ++y) {
        float cy = static_cast<float>(y) + 0.5f;
        for (int x = 0; x < kCursorSize; ++x) {
            float cx = static_cast<float>(x) + 0.5f;
            bool inside = false;
            // Each edge to the right of the sample flips the state, so an odd number of crossings
            // means inside. In row 15 of the left arrow the crossings lie at x = 1 and x = 30,
            // which fills columns 1 to 29.
            for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
                const Point& a = poly[i];
                const Point& b = poly[j];
                // Comparing both ends in the same strict way counts a corner lying exactly on the
                // sample line once where the outline passes through it. It also skips horizontal
                // edges, which would divide by zero.
                if ((a.y > cy) != (b.y > cy) && cx < (b.x - a.x) * (cy - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            if (inside) (*mask)[static_cast<size_t>(y) * kCursorSize + x] = 1;
        }
    }
}

// Paints the mask in a colour with a one-pixel black edge around it.
void PaintWithEdge(const std::vector<uint8_t>& mask, uint32_t color, uint32_t* pixels) {
    for (int y = 0; y < kCursorSize; ++y) {
        for (int x = 0; x < kCursorSize; ++x) {
            size_t i = static_cast<size_t>(y) * kCursorSize + x;
            if (mask[i]) {
                pixels[i] = color;
                continue;
            }
            // The edge lies outside the mask and is found from the mask, not from the pixels, so
            // black painted a moment ago does not spread. Pixels away from the shape keep what was
            // drawn before.
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < kCursorSize && ny < kCursorSize &&
                        mask[static_cast<size_t>(ny) * kCursorSize + nx])
                        edge = true;
                }
            if (edge) pixels[i] = kBlack;
        }
    }
}

void Shape(const std::vector<Point>& poly, uint32_t color, uint32_t* pixels) {
    std::vector<uint8_t> mask(kCursorSize * kCursorSize, 0);
    FillPolygon(poly, &mask);
    PaintWithEdge(mask, color, pixels);
}

// Both corners are included, so equal corners paint one pixel. Parts outside the picture are
// dropped.
void Rect(uint32_t* pixels, int x0, int y0, int x1, int y1, uint32_t color) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (x >= 0 && y >= 0 && x < kCursorSize && y < kCursorSize) pixels[y * kCursorSize + x] = color;
}

// "EXIT" in letters of 3 by 5 pixels.
void ExitLetters(uint32_t* pixels, int x, int y, uint32_t color) {
    static const char* const kLetters[4][5] = {
        {"###", "#..", "##.", "#..", "###"},
        {"#.#", "#.#", ".#.", "#.#", "#.#"},
        {"###", ".#.", ".#.", ".#.", "###"},
        {"###", ".#.", ".#.", ".#.", ".#."},
    };
    // Letters stand 5 pixels apart, 3 of picture and 2 of gap. Starting at x = 6 they cover
    // columns 6 to 23.
    for (int l = 0; l < 4; ++l)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (kLetters[l][row][col] == '#') Rect(pixels, x + l * 5 + col, y + row, x + l * 5 + col, y + row, color);
}

std::vector<Point> Mirror(std::vector<Point> poly) {
    // The outline is taken by value, so the shared arrow stays as it is. A tip at x = 1 lands at x
    // = 30.
    for (Point& p : poly) p.x = 31.0f - p.x;
    return poly;
}

std::vector<Point> Turn(std::vector<Point> poly) {   // left-pointing to up-pointing
    // Swapping x and y moves the tip from (1, 15.5) to (15.5, 1).
    for (Point& p : poly) p = {p.y, p.x};
    return poly;
}

// The outline is symmetric about y = 15.5, the centre of pixel row 15, so the tip falls on a
// sampled row and the hot spot can sit at (1, 15).
const std::vector<Point> kLeftArrow = {{1, 15.5f}, {13, 3}, {13, 10}, {30, 10}, {30, 21}, {13, 21}, {13, 28}};

}  // namespace

bool DrawCursorPicture(int id, uint32_t* pixels, int* hotX, int* hotY) {
    // Cleared before the id is looked at, so an unknown id still leaves a transparent picture; its
    // hot spot is not written.
    std::memset(pixels, 0, sizeof(uint32_t) * kCursorSize * kCursorSize);
    switch (id) {
        case 108:
            Shape(kLeftArrow, kGold, pixels);
            *hotX = 1;
            *hotY = 15;
            return true;
        case 111:
            Shape(Mirror(kLeftArrow), kGold, pixels);
            *hotX = 30;
            *hotY = 15;
            return true;
        case 112:
            Shape(Turn(kLeftArrow), kGold, pixels);
            *hotX = 15;
            *hotY = 1;
            return true;
        case 109: {
            // a green exit sign over a right arrow
            Rect(pixels, 3, 1, 28, 11, kBlack);
            // Painted one pixel smaller on each side than the black plate beneath, which leaves a
            // black rim. The letters must follow, or the green would cover them.
            Rect(pixels, 4, 2, 27, 10, kGreen);
            ExitLetters(pixels, 6, 4, kWhite);
            std::vector<Point> arrow = {{30, 22}, {21, 14}, {21, 19}, {4, 19}, {4, 25}, {21, 25}, {21, 30}};
            Shape(arrow, kGold, pixels);
            *hotX = 16;
            *hotY = 16;
            return true;
        }
        case 110: {
            // a hand pointing up with the index finger
            std::vector<Point> hand = {{10, 2},  {11, 1},  {13, 1},  {14, 2},  {14, 11}, {16, 10}, {18, 11},
                                       {20, 11}, {22, 12}, {24, 13}, {26, 15}, {26, 22}, {24, 28}, {12, 28},
                                       {9, 23},  {4, 17},  {4, 15},  {5, 14},  {7, 14},  {10, 17}};
            // The hand comes before the gap lines, since its fill would paint over them.
            Shape(hand, kWhite, pixels);
            // the gaps between the folded fingers
            Rect(pixels, 18, 12, 18, 16, kBlack);
            Rect(pixels, 22, 13, 22, 16, kBlack);
            *hotX = 12;
            *hotY = 1;
            return true;
        }
        case 127: {
            std::vector<Point> arrows = {{15.5f, 1}, {23, 9},  {18, 9},  {18, 22}, {23, 22},
                                         {15.5f, 30}, {8, 22}, {13, 22}, {13, 9},  {8, 9}};
            // The outline is symmetric around its middle, so the hot spot is the centre and not
            // one of the tips.
            Shape(arrows, kWhite, pixels);
            *hotX = 15;
            *hotY = 15;
            return true;
        }
        default: return false;
    }
}

}  // namespace os::sdl
