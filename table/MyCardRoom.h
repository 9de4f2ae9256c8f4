#pragma once
// The room base shared by Crazy Eights and War: a card table with four
// integers for the deriving room.
#include <cstdint>

#include "table/BoardRoom.h"

class MyCardRoom : public BoardRoom {
public:
    MyCardRoom() = default;
    ~MyCardRoom() override = default;

protected:
    int32_t values_[4] = {0, 0, 0, 0};
};
