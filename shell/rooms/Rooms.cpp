#include "shell/rooms/Rooms.h"

#include "scene/kelRoom.h"

// Placeholders until these rooms are in: a plain room with the room's picture.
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
kelRoom* CreateSpaceRoom() { return PlainRoom(4027); }
void OpenSeasonsDialog() {}
