/*
 * Steps numbered states by timer and keeps a list of live scripts, so that a pointer to a deleted
 * one can be detected. Update passes control to the innermost sub-script; its parents' timers wait
 * meanwhile. A script that is destroyed cues its caller.
 */
#include "scene/kelScript.h"

#include "scene/kelGame.h"
#include "scene/kelList.h"

namespace {
kelList& LiveScripts() {
    // The list is never freed, so scripts destroyed during program exit can still leave it.
    static kelList* live = new kelList;
    return *live;
}
}  // namespace

bool kelScript::IsLive(const kelScript* s, int32_t serial) {
    if (!s)
        return false;
    kelList& live = LiveScripts();
    for (int i = live.Count() - 1; i >= 0; --i) {
        // The pointer is compared before it is used; the serial then tells a new script at a
        // reused address from the old one.
        if (live.At(i) == s)
            return s->Serial() == serial;
    }
    return false;
}

kelScript::kelScript(kelScript* caller) : caller_(caller) {
    LiveScripts().AddToEnd(this);
    if (caller_) {
        callerSerial_ = caller_->Serial();
        caller_->callee_ = this;
    }
}

kelScript::~kelScript() {
    delete sub_;
    sub_ = nullptr;
    // Several scripts may name one caller; only the last is linked back, so
    // the others check that their caller still exists.
    if (caller_ && IsLive(caller_, callerSerial_)) {
        caller_->SetTimer(0);
        if (caller_->callee_ == this)
            caller_->callee_ = nullptr;
    }
    if (callee_ && callee_->caller_ == this)
        callee_->caller_ = nullptr;
    caller_ = nullptr;
    callee_ = nullptr;
    LiveScripts().Remove(this);
}

void kelScript::SetState(int state) { state_ = state; }

void kelScript::SetTimer(int ticks) {
    timer_ = TickAfter(GameTick(), ticks);
    if (timer_ == 0)   // 0 is no timer
        timer_ = 1;
}

void kelScript::ClearTimer() { timer_ = 0; }

// Advance adds one: SetNextState(5) stores 4 and the next step enters 5.
void kelScript::SetNextState(int state) { state_ = state - 1; }

void kelScript::Attach(kelObject* client) {
    client_ = client;
    // Makes the first Update due at once, taking a fresh script from -1 to state 0.
    SetTimer(0);
}

void kelScript::Replace(kelScript*& slot, kelScript* script, kelObject* client) {
    ReplaceOwned(slot, script, [client](kelScript* s) { s->Attach(client); });
}

void kelScript::SetScript(kelScript* sub) { Replace(sub_, sub, this); }

void kelScript::Advance() {
    if (GameIsQuitting())
        return;
    if (sub_)
        sub_->Advance();
    else
        SetState(state_ + 1);
}

void kelScript::Update() {
    if (sub_) {
        sub_->Update();
        return;
    }
    if (timer_ != 0 && TickDiff(GameTick(), timer_) >= 0) {
        // Cleared before Advance, so a timer set by the new state survives.
        timer_ = 0;
        Advance();
    }
}
