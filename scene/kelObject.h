#pragma once
#include "platform/Object.h"

// Root of every scene class; scene objects are deleted through it.
class kelObject : public Object {
public:
    ~kelObject() override = default;
};
