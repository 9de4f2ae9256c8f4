/*
 * A minimal game: each room change runs the base class's change, then initialises a plain kelRoom,
 * and 9004 also sets the quit flag.
 */
#include "tools/harness/BareGame.h"

#include "scene/kelGame.h"
#include "scene/kelRoom.h"

namespace {

constexpr int kClosingRoom = 9004;

class BareGame : public kelGame {
public:
    void ChangeRoom(int room) override {
        kelGame::ChangeRoom(room);
        if (kelRoom* r = new kelRoom)
            r->Init();
        if (room == kClosingRoom)
            SetQuitFlag();
    }
};

}  // namespace

VGameHost* MakeBareGame() { return new BareGame; }
