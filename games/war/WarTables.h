#pragma once
// The fixed tables of War's battle show: the step types, the tanks' places,
// pictures and aim, the skirmish chances, the helicopter's sounds and pan,
// the pile pictures and the victory letters' layout.
#include <cstdint>
#include <string>
#include <vector>

namespace war {

enum StepType : int {
    STEP_MOVE = 0,
    STEP_FACE_UP = 1,
    STEP_HIDE = 2,
    STEP_PAUSE = 3,
    STEP_SOUND = 4,
    STEP_SPEECH = 5,
    STEP_DESTROY = 6,
    STEP_HARMLESS = 7,
    STEP_RESERVE = 8,
    STEP_ADVANCE = 9,
    STEP_RETREAT = 10,
    STEP_COLLECT_UPPER = 11,
    STEP_COLLECT_LOWER = 12,
    STEP_FLYBY = 13,
    STEP_VICTORY = 14,
    STEP_REFRESH = 15,
};
const char* StepName(int type);

// ---- the tanks ----
struct Point {
    int x, y;
};
Point TankHome(int position);
Point ShadowPlace(int position);
inline bool UpperRow(int position) { return position < 3; }
// The tank picture: markings 0 jungle, 1 desert.
int TankPicture(int markings, bool upperRow, bool wreck);
constexpr int kShadowPicture = 2395;
constexpr int kCraterPicture = 2386;
constexpr int kExplosionPictures[3] = {2388, 2387, 2389};
// The aim a shooter takes at its target (positions), 0 to 4; -1 for two
// tanks of one row.
int AimFor(int shooter, int target);
// The cel of an aim in a row, its angle in degrees and its reach.
int AimCel(int aim, bool upperRow);
int AimAngle(int aim);
int AimReach(int aim);
// The four skirmish chances of an attitude 0..16.
struct Chances {
    int c1, c2, c3, c4;
};
Chances SkirmishChances(int attitude, bool lowMemory);
// Where a harmless shot lands for a draw d of RandomBelow(reach).
Point ImpactPoint(int position, int tankX, int tankY, int aim, int draw);
// Advance and retreat limits.
constexpr int kAdvanceUpper = 70, kAdvanceLower = 200, kRetreatUpper = 9, kRetreatLower = 235;

// ---- the helicopter ----
// The fly-by announcement for a war target, the losing seat's tanks left n
// after the loss, and the side (0 the upper seat lost, 1 the lower); -1 for
// no entry.
int TanksLeftSound(int warTarget, int side, int n);
constexpr int kNoFlyBySound = 4033;
// The computer character's own announcement of its defeat by its kind; -1
// for kinds without one.
int CharacterSound(int kind);
inline int LossSound(int x) { return x == 0 ? 4025 : 4060; }
// The pan of the helicopter's sound by its x.
int PanFor(int x);

// ---- the piles ----
struct PilePicture {
    int edge;         // the edge picture beside the pile, or 0 for none
    int dx, dy;       // the pile picture's place from the pile's own
};
PilePicture PileFor(int cards);

// ---- the victory letters ----
struct Letter {
    int glyph, x;
};
constexpr int kLetterY = 220;
constexpr int kMaxLetters = 30;
// The glyph of a character (lower case), -1 for none.
int GlyphOf(char c);
// The letters of a title from x 100, 23 apart; at most kMaxLetters (the
// rest dropped).
std::vector<Letter> LayOutLetters(const std::string& text);

}  // namespace war
