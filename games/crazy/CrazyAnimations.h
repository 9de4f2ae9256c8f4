#pragma once
// The pictures that tell what the last card did: the direction indicator
// that turns when a king reverses the play, the suit marker that grows out
// of a played eight, and the very crazy card's picture that fades in over
// the talon in three phases.
#include <cstdint>

#include "scene/kelFeature.h"
#include "scene/kelScript.h"

class kelSound;

// Where the pictures play and what they play on.
struct CrazyStage {
    kelSound* ownSound = nullptr;     // the room's own sound
    kelSound* firstSound = nullptr;   // the room's first sound
    kelActor* animation = nullptr;    // carries a very crazy picture
    kelView* morph = nullptr;         // the second picture and the eight's morph
    int talonX = 320, talonY = 155;
};

class CrazyTurnIndicator : public kelActor {
public:
    static constexpr int kPicture = 27633;
    static constexpr int kCels = 21;
    static constexpr int kX = 318, kY = 102, kPriority = 500;
    static constexpr int kSound = 4009;

    // Cel 0 clockwise, cel 20 reversed.
    void ShowDirection(int direction);
    // Turns to the direction (at once without animations); the caller, when
    // there is one, is cued at the end.
    void Rotate(int direction, kelSound* sound, kelScript* caller);
};

class CrazyEight : public kelActor {
public:
    static constexpr int kPicture = 27659;
    static constexpr int kX = 320, kY = 180, kPriority = 100;
    static constexpr int kSound = 4011;
    static constexpr int kMorphCels = 27;

    // The suit marker grows over the talon (or stands at its last cel
    // without animations); the caller is cued when it stands.
    void ShowSuit(int suit, const CrazyStage& stage, kelScript* caller);
};

// The suit marker's picture: 27671 spades, 27659 clubs, 27663 diamonds,
// 27667 hearts, and the offset of the card-face style (2: 2 for spades and
// clubs, 1 for diamonds and hearts; 1: none; else 3).
int SuitMarkerView(int suit, int faceStyle);

class TurnRotateScript : public kelScript {
public:
    TurnRotateScript(kelScript* caller, int direction) : caller_(caller), direction_(direction) {}
    void SetState(int state) override;

private:
    kelScriptRef caller_;
    int32_t direction_;
    int32_t cel_ = 0;
};

class CrazyEightMorphScript : public kelScript {
public:
    CrazyEightMorphScript(kelScript* caller, int suit, kelView* morph, kelSound* sound)
        : caller_(caller), suit_(suit), morph_(morph), sound_(sound) {}
    void SetState(int state) override;

private:
    kelScriptRef caller_;
    int32_t suit_;
    kelView* morph_;
    kelSound* sound_;
    int32_t counter_ = 0;
};

// The picture of a very crazy card on the animation actor: cel 0, then
// cel 1 over it (on the morph view), then cel 2 replacing both, each fading
// in over about half a second of the millisecond clock; the room script
// given is cued at the end.
class VeryCrazyAnimationScript : public kelScript {
public:
    static constexpr uint32_t kPhaseMs = 509;

    VeryCrazyAnimationScript(int picture, const CrazyStage& stage, kelScript* roomScript);
    void SetState(int state) override;

private:
    kelView* PhaseView() const;

    int32_t picture_;
    CrazyStage stage_;
    kelScriptRef roomScript_;
    int32_t counter_ = 0;
    uint32_t start_ = 0;
};

// The very crazy pictures.
enum : int {
    kPictureDrawTwo = 2470,
    kPictureDrawFour = 2471,
    kPictureQueen = 2472,
    kPictureDrawSix = 2473,
    kPictureDrawEight = 2474,
    kPictureReverse = 2475,
    kPictureSkip = 2476,
};
// The picture of a two's draw count (2, 4, 6, 8).
int DrawPicture(int cards);
