#pragma once
// The fixed data of the characters' speech and the pure rules on it: where
// a situation's lines lie, whether a character speaks, the gesture letter of
// a line, and the characters' friends, rivals and homes.
#include <cstdint>

#include "table/SpeechSituations.h"

namespace speech {

constexpr int kNobody = 101;
constexpr int kIdleRemark = SAY_IDLE;    // generic situation of an idle remark
constexpr int kUsedLineFlags = 2000;     // used-line flags per character
constexpr int kGestureSyncBase = 10000;  // the one character whose lines gesture

// The offset of a situation's group from the sync base; -1 when the
// situation has no lines (outside 0..265, or an entry of -1).
int GroupOffset(int situation);
// The group of a situation for a sync base, -1 for none.
int GroupOf(int syncBase, int situation);

// Step 2 of the speech rules: with r drawn below 256, whether a character
// at this talk level (0..16) may speak a line of this importance (0..1).
bool MaySpeak(int talkLevel, double importance, int r);
// The highest draw at which it still speaks (-1: never).
int SpeakLimit(int talkLevel, double importance);

// The used-line flag index of a line: group + index - sync base, minus
// 100000 when above 2000; -1 when the result lies outside the flags.
int UsedLineOffset(int group, int index, int syncBase);

// Whether a group's lines carry gesture letters.
bool HasGestures(int group);
// The gesture letter of a line ('a', 'e' or 'm'), 0 for none.
char GestureLetter(int group, int index);

// Gesture pictures for the two views that gesture (face views 1047, 1048).
struct Gesture {
    int leadIn;        // the lead-in view, run to its last cel and back
    int mouthCel;
    int speakingView;  // face view while the line plays, and its cel
    int speakingCel;
};
// False for any other letter or face view.
bool FindGesture(int faceView, char letter, Gesture* out);

// Partner tables of the ten computer characters (kNobody for none).
void Friends(int character, int out[2]);
void Rivals(int character, int out[2]);
// 2 at home in space, 1 in the cabin, 0 neither.
int Home(int character);

}  // namespace speech
