#pragma once
// The geometry of the cribbage board in play-area pixels: the 121 holes of
// each track (the outer track first), the start holes of the pegs, the
// game-count holes and the colour markers. The generated board picture puts
// its holes at these points, so the table data lives in one header.
#include <cstdint>

namespace crib {

struct HolePoint {
    int16_t x, y;
};

constexpr int kHolesPerTrack = 121;
constexpr int kBoardX = 481;
constexpr int kBoardY = 0;

namespace board_detail {

constexpr int16_t kLeftOuterY[36] = {323, 315, 308, 300, 293, 283, 275, 268, 260, 253, 243, 235,
                                     228, 220, 213, 203, 195, 188, 180, 173, 163, 155, 148, 140,
                                     133, 123, 116, 108, 100, 93,  83,  76,  68,  60,  53,  43};
constexpr int16_t kLeftInnerY[36] = {323, 315, 308, 300, 293, 283, 275, 268, 260, 253, 243, 235,
                                     228, 220, 213, 203, 195, 188, 180, 173, 163, 155, 148, 140,
                                     133, 123, 115, 108, 100, 93,  83,  76,  68,  60,  53,  43};
constexpr HolePoint kTopOuter[8] = {{498, 29}, {506, 16}, {518, 6}, {532, 1}, {547, 1}, {562, 7}, {573, 16}, {581, 30}};
constexpr HolePoint kTopInner[8] = {{510, 34}, {515, 24}, {523, 17}, {534, 13},
                                    {545, 13}, {556, 17}, {564, 24}, {569, 34}};
constexpr int16_t kRightOuterY[37] = {43,  53,  61,  68,  76,  83,  93,  101, 108, 116, 123, 133, 140,
                                      148, 156, 163, 173, 181, 188, 195, 203, 213, 220, 228, 235, 243,
                                      253, 260, 268, 275, 283, 293, 300, 308, 315, 323, 333};
constexpr int16_t kRightInnerY[37] = {43,  53,  60,  68,  75,  83,  93,  100, 108, 115, 123, 133, 140,
                                      148, 155, 163, 173, 180, 188, 195, 203, 213, 220, 228, 235, 243,
                                      253, 260, 268, 275, 283, 293, 300, 308, 315, 323, 333};
constexpr HolePoint kBottomOuter[3] = {{576, 350}, {559, 358}, {541, 350}};
constexpr HolePoint kBottomInner[3] = {{567, 342}, {558, 346}, {549, 342}};
constexpr int16_t kMiddleOuterY[36] = {333, 323, 315, 308, 300, 293, 283, 275, 268, 260, 253, 243,
                                       235, 228, 220, 213, 203, 195, 188, 180, 173, 163, 155, 148,
                                       140, 133, 123, 115, 108, 100, 93,  83,  75,  68,  61,  53};
constexpr int16_t kMiddleInnerY[36] = {333, 323, 315, 308, 300, 293, 283, 275, 268, 260, 253, 243,
                                       235, 228, 220, 213, 203, 195, 188, 180, 173, 163, 155, 148,
                                       140, 133, 123, 115, 108, 100, 93,  83,  75,  68,  60,  53};

constexpr HolePoint TrackHole(bool outer, int hole) {
    if (hole >= 121)
        return {539, 33};
    if (hole <= 36)
        return {static_cast<int16_t>(outer ? 495 : 507), (outer ? kLeftOuterY : kLeftInnerY)[hole - 1]};
    if (hole <= 44)
        return (outer ? kTopOuter : kTopInner)[hole - 37];
    if (hole <= 81)
        return {static_cast<int16_t>(outer ? 583 : 571), (outer ? kRightOuterY : kRightInnerY)[hole - 45]};
    if (hole <= 84)
        return (outer ? kBottomOuter : kBottomInner)[hole - 82];
    return {static_cast<int16_t>(outer ? 534 : 546), (outer ? kMiddleOuterY : kMiddleInnerY)[hole - 85]};
}

}  // namespace board_detail

// Hole 1..121 of a track: 0 the inner track, 1 the outer (the track
// orientation of a seat); holes outside 1..121 give the game hole.
constexpr HolePoint BoardHole(int track, int hole) {
    return board_detail::TrackHole(track == 1, hole < 1 ? 121 : hole);
}

// The hole table as the game keeps it: entry n - 1 is hole n of the outer
// track, entry 121 + n - 1 hole n of the inner track.
constexpr HolePoint HoleTableEntry(int entry) {
    return entry < kHolesPerTrack ? BoardHole(1, entry + 1) : BoardHole(0, entry - kHolesPerTrack + 1);
}

// Where peg 0, 1 or 2 waits before the first score.
constexpr HolePoint PegStartHole(int track, int peg) {
    return {static_cast<int16_t>(track == 1 ? 495 : 507), static_cast<int16_t>(338 + 9 * (peg < 0 ? 0 : peg > 2 ? 2 : peg))};
}

// Game-count hole 1..7.
constexpr HolePoint GameCountHole(int track, int count) {
    constexpr int16_t kX[7] = {500, 513, 526, 539, 553, 566, 579};
    int i = count < 1 ? 0 : count > 7 ? 6 : count - 1;
    return {kX[i], static_cast<int16_t>(track == 1 ? 381 : 393)};
}

// The colour marker beside a seat.
constexpr HolePoint MarkerPoint(bool bottom) { return {143, static_cast<int16_t>(bottom ? 374 : 76)}; }

}  // namespace crib
