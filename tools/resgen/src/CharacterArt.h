#pragma once
// The ten computer characters' pictures: each has its own drawing in a
// 100 x 84 portrait and shows its habits as short animations of it.
#include <vector>

#include "tools/resgen/src/Canvas.h"
#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Formats.h"

namespace resgen {

constexpr int kCharacterCount = 10;
constexpr int kHabitsPerCharacter = 3;

// The name the character's record carries.
const char* CharacterName(int k);

// The seat's face is 100 x 84; the big portrait is that scaled by kBigScale.
constexpr double kBigScale = 233.0 / 100.0;

// The part of the face the mouth and blink views cover (Faces.h gives it
// for the seat), in the pixels of the seat or of the big portrait.
struct FaceWindow {
    int x, y, w, h;
};
FaceWindow CharacterWindow(bool big);

// Draws character k in a pose into a 100 x 84 box scaled by `scale`
// (mirror flips it). Only the eyes and the mouth change with the pose
// unless pose.habit names one of the character's habits.
void DrawCharacter(Canvas& c, int k, const Pose& pose, double scale, bool mirror);

// One habit: its cels (cel 0 is the face at rest) and how its lip-sync
// entry plays them.
struct HabitPlan {
    std::vector<Pose> cels;
    std::vector<SyncFrame> frames;
};
HabitPlan CharacterHabit(int k, int habit);

}  // namespace resgen
