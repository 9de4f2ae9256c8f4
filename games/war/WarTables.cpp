/*
 * Holds the fixed numbers of the battle show and the small functions that look them up. Tanks are
 * addressed by position, 0 to 2 in the upper row and 3 to 5 in the lower. A shooter and target
 * give an aim from 0 to 4, and that aim selects the cel, angle and reach from which ImpactPoint
 * works out where a shot lands. Nothing here keeps state, and an index out of range gets a default
 * or -1.
 */
#include "games/war/WarTables.h"

#include <cctype>
#include <cmath>

namespace war {

namespace {

constexpr Point kHomes[6] = {{349, 9}, {431, 9}, {513, 9}, {339, 235}, {421, 235}, {503, 235}};
constexpr Point kShadows[6] = {{393, 0}, {475, 0}, {557, 0}, {396, 386}, {478, 386}, {560, 386}};
// Shooter by target; -1 within a row.
constexpr int kAims[6][6] = {{-1, -1, -1, 2, 3, 4}, {-1, -1, -1, 1, 2, 3}, {-1, -1, -1, 0, 1, 2},
                             {2, 3, 4, -1, -1, -1}, {1, 2, 4, -1, -1, -1}, {0, 1, 2, -1, -1, -1}};
// This table, the reaches and both cel tables are indexed by aim, so they must keep the same order
// and length.
constexpr int kAngles[5] = {-45, -10, 0, 10, 45};
constexpr int kReaches[5] = {170, 150, 125, 150, 170};
constexpr int kUpperCels[5] = {9, 5, 0, 13, 17};
constexpr int kLowerCels[5] = {17, 13, 1, 5, 9};

struct FlyBy {
    int target, n, side0, side1;
};
constexpr FlyBy kFlyBys[] = {
    {3, 1, 4062, 4033}, {3, 2, 4063, 4034}, {6, 1, 4067, 4076}, {6, 2, 4072, 4035}, {6, 3, 4062, 4033},
    {6, 4, 4064, 4040}, {6, 5, 4063, 4034}, {9, 1, 4070, 4058}, {9, 2, 4072, 4035}, {9, 3, 4062, 4033},
    {9, 4, 4067, 4076}, {9, 5, 4066, 4075}, {9, 6, 4065, 4036}, {9, 7, 4064, 4040}, {9, 8, 4063, 4034},
};

const char* const kStepNames[16] = {"move",    "face up",     "hide",         "pause",         "sound",   "speech",
                                    "destroy", "harmless",    "reserve tank", "advance",       "retreat", "collect upper",
                                    "collect lower", "fly-by", "victory flight", "refresh"};

}  // namespace

const char* StepName(int type) { return type >= 0 && type < 16 ? kStepNames[type] : "?"; }

Point TankHome(int position) { return kHomes[position >= 0 && position < 6 ? position : 0]; }
Point ShadowPlace(int position) { return kShadows[position >= 0 && position < 6 ? position : 0]; }

int TankPicture(int markings, bool upperRow, bool wreck) {
    int base = wreck ? 2399 : 2391;
    // Markings other than 1 count as jungle. A desert wreck in the upper row is 2399 + 2 + 1 =
    // 2402.
    return base + (markings == 1 ? 2 : 0) + (upperRow ? 1 : 0);
}

int AimFor(int shooter, int target) {
    if (shooter < 0 || shooter > 5 || target < 0 || target > 5)
        return -1;
    return kAims[shooter][target];
}

int AimCel(int aim, bool upperRow) {
    if (aim < 0 || aim > 4)
        aim = 2;
    return upperRow ? kUpperCels[aim] : kLowerCels[aim];
}

int AimAngle(int aim) { return aim >= 0 && aim <= 4 ? kAngles[aim] : 0; }
int AimReach(int aim) { return aim >= 0 && aim <= 4 ? kReaches[aim] : 125; }

Chances SkirmishChances(int attitude, bool lowMemory) {
    // Low memory outranks the attitude and leaves a single shot at a chance of 10, with no answer
    // to it.
    if (lowMemory || attitude < 5)
        return {10, 0, 0, 0};
    if (attitude < 10)
        return {30, 20, 8, 0};
    if (attitude < 15)
        return {30, 20, 50, 10};
    return {80, 40, 50, 30};
}

// Starts at an offset within the firing tank and goes 100 plus the draw along the aim's angle,
// down for the upper row and up for the lower. Position 0 at 349, 9 with aim 2 and draw 0 starts
// at 385, 43 and hits 385, 143.
Point ImpactPoint(int position, int tankX, int tankY, int aim, int draw) {
    bool upper = UpperRow(position);
    int ox = tankX + (upper ? 36 : 46), oy = tankY + (upper ? 34 : 88);
    double a = AimAngle(aim) * M_PI / 180.0, d = draw + 100;
    int dx = static_cast<int>(std::sin(a) * d), dy = static_cast<int>(std::cos(a) * d);
    return {ox + dx, upper ? oy + dy : oy - dy};
}

int TanksLeftSound(int warTarget, int side, int n) {
    for (const FlyBy& f : kFlyBys)
        if (f.target == warTarget && f.n == n)
            return side == 0 ? f.side0 : f.side1;
    return -1;
}

int CharacterSound(int kind) {
    switch (kind) {
    case 0: return 4050;
    case 1: return 4051;
    case 2: return 4052;
    case 3: return 4053;
    case 4: return 4042;
    case 5: return 4044;
    case 8: return 4049;
    default: return -1;
    }
}

int PanFor(int x) {
    if (x < 270)
        return 10922;
    if (x <= 370)
        return 32768;
    return 54612;
}

PilePicture PileFor(int cards) {
    // An empty pile has no picture. A single card skips both ranges below and shares the last
    // entry with piles of 11 or more.
    if (cards < 1)
        return {0, 0, 0};
    if (cards >= 2 && cards <= 5)
        return {27631, -3, 4};
    if (cards >= 6 && cards <= 10)
        return {27630, -1, 2};
    return {27629, 1, 0};
}

int GlyphOf(char c) {
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    // Digits follow the 26 letters with 1 first, so '1' is 26, '9' is 34 and '0' comes after them
    // at 35.
    if (c >= '1' && c <= '9')
        return 26 + (c - '1');
    switch (c) {
    case '0': return 35;
    case '-': return 36;
    case '!': return 37;
    case '?': return 38;
    case '\'': return 39;
    case '.': return 40;
    default: return -1;
    }
}

std::vector<Letter> LayOutLetters(const std::string& text) {
    std::vector<Letter> out;
    int x = 100;
    for (char c : text) {
        int glyph = GlyphOf(c);
        // The position advances before the glyph is checked, so a blank leaves a gap: "A B" puts A
        // at 123 and B at 169.
        x += 23;
        if (glyph < 0 || static_cast<int>(out.size()) >= kMaxLetters)
            continue;
        out.push_back({glyph, x});
    }
    return out;
}

}  // namespace war
