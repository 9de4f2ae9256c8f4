#pragma once
#include <utility>
#include <vector>

#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Manifest.h"
#include "tools/resgen/src/Voice.h"

namespace resgen {

// The fifteen standard player pictures (the computer characters are drawn
// by CharacterArt.h).
const Look& PictureLook(int p);

// Computer character k's voice in the babble of its habits.
Voice CharacterVoice(int k);

// Numbers a computer character's entry makes beyond its PLYR.
std::vector<std::pair<int, int>> CharacterNumbers(int k);

constexpr int CharacterSpriteBase(int k) { return 33000 + 100 * k; }
constexpr int CharacterSyncBase(int k) { return 20000 + 1000 * k; }
constexpr int CharacterLineSound(int k, int j) { return 50000 + 1000 * k + j; }
constexpr int CharacterHabitSound(int k, int h) { return 60000 + 10 * k + h; }

}  // namespace resgen
