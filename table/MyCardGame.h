#pragma once
// The rules-object base shared by Crazy Eights and War: a block of state
// fields the deriving game gives meaning to, and the network wait message.
#include <cstdint>

#include "scene/kelObject.h"

class kelText;
class kelView;

class MyCardGame : public kelObject {
public:
    MyCardGame() = default;
    ~MyCardGame() override;
    MyCardGame(const MyCardGame&) = delete;
    MyCardGame& operator=(const MyCardGame&) = delete;

    // Resets the state block and builds the wait text and picture (hidden)
    // the first time.
    void SetupNetWait();
    // "Waiting for NAME to start game..." over the wait picture.
    void ShowNetWait(const char* name);
    // 2 for the Designer faces, 1 for Space Blue, else 0.
    static int CardFaceStyle();

    kelText* GetWaitText() const { return waitText_; }
    kelView* GetWaitPicture() const { return waitPicture_; }

protected:
    void ResetState();

    int32_t a_[3] = {0, 0, 0};
    int16_t b_[7] = {0, 0, 0, 0, 0, 0, 0};
    int32_t c_[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    kelText* waitText_ = nullptr;
    kelView* waitPicture_ = nullptr;
};
