#pragma once
#include "platform/Object.h"

// Root of every scene class; scene objects are deleted through it.
class kelObject : public Object {
public:
    ~kelObject() override = default;
};

// A holder's slot takes a new worker (script, cycler, mover): the old one is
// deleted first, with the slot already empty so nothing reaches it while it
// goes; then the new one is put in and started with start(new).
template <class T, class Start>
void ReplaceOwned(T*& slot, T* worker, Start start) {
    T* old = slot;
    slot = nullptr;
    delete old;
    slot = worker;
    if (slot)
        start(slot);
}
