#pragma once
// The shell's own rooms, built by the room factory by number. Each function
// constructs the room (which becomes the current room when none is) and
// returns it; the factory then calls its Init.
class kelRoom;

kelRoom* CreateStartRoom();        // 9000 when the start room is home, and any unknown number
kelRoom* CreateGameChoiceRoom();   // 9014
kelRoom* CreateCabinRoom();        // 9012
kelRoom* CreateSpaceRoom();        // 9010
kelRoom* CreateIntroRoom();        // 9002
kelRoom* CreateCreditsRoom();      // 9006
kelRoom* CreateClosingRoom();      // 9004

// Menu command "&Seasons...": opens the Seasons dialog over the current room.
void OpenSeasonsDialog();
// After the player's season setting changed elsewhere (a sign-in): the cabin,
// when it is the current room, recomputes its season and redresses itself.
void RedressCabin();
