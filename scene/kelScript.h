#pragma once
#include <cstdint>

#include "scene/kelObject.h"

// A numbered state machine advanced by a timer counted in game ticks. A
// worker started by a script cues it (SetTimer(0)) when it is done.
class kelScript : public kelObject {
public:
    explicit kelScript(kelScript* caller = nullptr);
    ~kelScript() override;
    kelScript(const kelScript&) = delete;
    kelScript& operator=(const kelScript&) = delete;

    virtual void SetState(int state);
    virtual void SetTimer(int ticks);
    virtual void ClearTimer();
    virtual void SetNextState(int state);

    void Attach(kelObject* client);
    // A holder's script slot takes a new script (ReplaceOwned), attached to
    // the client.
    static void Replace(kelScript*& slot, kelScript* script, kelObject* client);
    void SetSeconds(int seconds) { SetTimer(seconds * 60); }
    void SetStateNumber(int state) { state_ = state; }
    int GetState() const { return state_; }
    void SetScript(kelScript* sub);
    kelScript* GetScript() const { return sub_; }
    void Advance();
    void Update();

    kelObject* GetClient() const { return client_; }
    kelScript* GetCaller() const { return caller_; }
    int32_t GetTimer() const { return timer_; }

    // True while s is a script that has not been deleted since it got the
    // serial number given.
    static bool IsLive(const kelScript* s, int32_t serial);

private:
    kelScript* sub_ = nullptr;
    kelScript* callee_ = nullptr;
    kelObject* client_ = nullptr;
    kelScript* caller_ = nullptr;
    int32_t callerSerial_ = 0;
    int32_t state_ = -1;
    int32_t timer_ = 0;
};

// A caller as a worker (cycler, mover, sound) keeps it: cueing a script that
// was deleted meanwhile does nothing.
class kelScriptRef {
public:
    kelScriptRef() = default;
    explicit kelScriptRef(kelScript* script) { Set(script); }
    void Set(kelScript* script) {
        script_ = script;
        serial_ = script ? script->Serial() : 0;
    }
    kelScript* Get() const { return kelScript::IsLive(script_, serial_) ? script_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // SetTimer(ticks) on the script when it still exists.
    void Cue(int ticks = 0) const {
        if (kelScript* s = Get())
            s->SetTimer(ticks);
    }

private:
    kelScript* script_ = nullptr;
    int32_t serial_ = 0;
};
