#pragma once
// What opens a head-to-head round of Memory Match: the banner naming the
// seat that begins, the screen before a peek and the blackout screen.
#include <cstdint>

#include "scene/kelScript.h"

class kelProp;
class kelText;
class kelView;

class MemoryPlayerStart : public kelObject {
public:
    static constexpr int kBanner = 2528;
    static constexpr int kBackdrop = 2529;

    MemoryPlayerStart();
    ~MemoryPlayerStart() override;
    MemoryPlayerStart(const MemoryPlayerStart&) = delete;
    MemoryPlayerStart& operator=(const MemoryPlayerStart&) = delete;

    // "NAME\nbegins this round" over the banner, the backdrop behind it
    // when asked.
    void Show(const char* name, int withBackdrop);
    void Hide();
    bool IsShown() const;
    const char* GetText() const { return text_; }

private:
    kelView* banner_ = nullptr;
    kelView* backdrop_ = nullptr;
    kelText* label_ = nullptr;
    char text_[64] = {};
};

// The screen before a peek: its picture and the banner for 180 ticks, then
// 20 ticks of nothing; then it unlinks itself from its parent.
class PeekScreenScript : public kelScript {
public:
    static constexpr int kPicture = 2523;

    PeekScreenScript(MemoryPlayerStart* banner, const char* name);
    ~PeekScreenScript() override;
    void SetState(int state) override;

private:
    MemoryPlayerStart* banner_;
    char name_[16] = {};
    kelView* picture_ = nullptr;
};

// The blackout screen: the banner with its backdrop and the blackout
// picture fading in and playing to its last cel. The timer runs when it is
// done.
class BlackOutScript : public kelScript {
public:
    static constexpr int kPicture = 2468;

    BlackOutScript(MemoryPlayerStart* banner, const char* name, int32_t* timerRunning);
    ~BlackOutScript() override;
    void SetState(int state) override;
    kelProp* GetProp() const { return prop_; }

private:
    MemoryPlayerStart* banner_;
    char name_[16] = {};
    int32_t* timerRunning_;
    kelProp* prop_ = nullptr;
};
