#include "shell/rooms/Rooms.h"

#include "scene/kelGame.h"
#include "scene/kelRoom.h"

// Placeholders until the rooms themselves are in: a plain room with the
// room's picture.
namespace {
kelRoom* PlainRoom(int picture) {
    auto* room = new kelRoom;
    if (room)
        room->SetPicture(picture);
    return room;
}
}  // namespace

kelRoom* CreateStartRoom() { return PlainRoom(6054); }
kelRoom* CreateGameChoiceRoom() { return PlainRoom(25400); }
kelRoom* CreateCabinRoom() { return PlainRoom(4026); }
kelRoom* CreateSpaceRoom() { return PlainRoom(4027); }
kelRoom* CreateIntroRoom() { return PlainRoom(9998); }
kelRoom* CreateCreditsRoom() { return PlainRoom(2403); }
namespace {
// The closing screen ends the program at its first update.
class PlainClosingRoom : public kelRoom {
public:
    void Update() override {
        kelRoom::Update();
        if (kelGame* game = CurrentGame())
            game->SetQuitFlag();
    }
};
}  // namespace
kelRoom* CreateClosingRoom() { return new PlainClosingRoom; }
void OpenSeasonsDialog() {}
void RedressCabin() {}
