#pragma once
#include <cstdint>

#include "scene/kelObject.h"

class ResourceManager;
class kelScript;

// Plays one WAVE resource through the sound output and can cue a script
// when it ends.
class kelSound : public kelObject {
public:
    // Null means the application's main resource manager.
    explicit kelSound(ResourceManager* manager = nullptr);
    ~kelSound() override = default;

    // number -1 plays the stored number, pan -1 keeps the stored pan; the
    // volume is ignored. Returns the ticks until the sound ends (0 when
    // nothing plays).
    int Play(int number = -1, int volume = -1, kelScript* caller = nullptr, int pan = -1);
    void Stop();
    int GetPlayPosition() const;

    void SetNumber(int number) { number_ = number; }
    int GetNumber() const { return number_; }
    void SetLoops(int loops) { loops_ = loops; }
    int GetLoops() const { return loops_; }
    // The pan of the next play, and of the sound playing now.
    void SetPan(int pan);
    int GetPan() const { return pan_; }
    void SetExclusive(bool exclusive) { exclusive_ = exclusive; }
    bool IsExclusive() const { return exclusive_; }
    int GetPlayId() const { return playId_; }
    void SetResourceManager(ResourceManager* manager) { manager_ = manager; }

private:
    bool exclusive_ = false;
    int32_t number_ = -1;
    ResourceManager* manager_ = nullptr;
    int32_t loops_ = 0;
    int32_t playId_ = 0;
    int32_t pan_ = -1;
};
