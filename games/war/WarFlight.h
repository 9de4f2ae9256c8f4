#pragma once
// War's helicopter: the fly-by over the half of the seat that lost a tank,
// its sound panned with it across the table, and the victory flight that
// writes "NAME Wins!" letter by letter, each letter bursting out of an
// explosion as the helicopter passes over it.
#include <cstdint>
#include <string>

#include "scene/kelFeature.h"
#include "scene/kelMotion.h"
#include "scene/kelScript.h"

class WarLetters;
class kelSound;

class Helicopter : public kelActor {
public:
    static constexpr int kPicture = 2390;
    static constexpr int kPriority = 900;

    // At (320, 240), hidden, the rotor turning (cels 10 and 11).
    void Init() override;
    int HandleEvent(kelEvent*) override { return 0; }
    // Cel base 10 flying left, 2 flying right; the rotor between the base
    // and the next cel.
    void SetCelBase(int base);
    int GetCelBase() const { return celBase_; }

private:
    int32_t celBase_ = 10;
};

// The fly-by's mover: the sound's pan follows the helicopter's x.
class HelicopterNormalMotion : public kelMoveTo {
public:
    HelicopterNormalMotion(kelScript* caller, int x, int y, kelSound* panned)
        : kelMoveTo(caller, x, y), panned_(panned) {}
    void Update() override;

protected:
    // One step when its time has come; true when it was taken.
    bool StepTaken();
    bool Arrived() const;
    kelSound* panned_;
};

// The victory flight's: each step may set off the next letter.
class HelicopterWinMotion : public HelicopterNormalMotion {
public:
    HelicopterWinMotion(kelScript* caller, int x, int y, kelSound* panned, WarLetters* letters)
        : HelicopterNormalMotion(caller, x, y, panned), letters_(letters) {}
    void Update() override;

private:
    WarLetters* letters_;
};

class WarLetter : public kelActor {
public:
    static constexpr int kGlyphs = 25224;
    static constexpr int kBlastSound = 4015;
    int HandleEvent(kelEvent*) override { return 0; }
    int16_t glyph = 0;
    int16_t counter = 0;
    int16_t notedX = 0, notedY = 0;
};

// The letters of a victory title, at most 30.
class WarLetters : public kelObject {
public:
    static constexpr int kStartX = 100;
    static constexpr int kCapacity = 30;

    WarLetters() = default;
    ~WarLetters() override;
    WarLetters(const WarLetters&) = delete;
    WarLetters& operator=(const WarLetters&) = delete;

    // The title laid out from x 100 at y 220, each letter hidden.
    void Prepare(const std::string& title);
    void Clear();
    // The next letter explodes into view once the helicopter passes it.
    void BombNextLetter(int x);
    void StopScripts();
    int Count() const { return count_; }
    WarLetter* At(int i) const { return i >= 0 && i < count_ ? letters_[i] : nullptr; }
    int NextLetter() const { return next_; }
    // The room's three explosion channels for the letters' bursts.
    kelSound* channels[3] = {};

private:
    WarLetter* letters_[kCapacity] = {};
    int count_ = 0;
    int next_ = 0;
    int reachX_ = kStartX + 23;
};

// A letter's burst, then the letter itself.
class WarLetterBombScript : public kelScript {
public:
    explicit WarLetterBombScript(WarLetters* letters) : letters_(letters) {}
    void SetState(int state) override;

private:
    WarLetters* letters_;
};
