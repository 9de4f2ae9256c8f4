#pragma once
// What the table calls in the layers above it (players and faces, saved
// games, network play). Each layer fills its entries when the program is put
// together; an empty entry means that part is not in the program, and the
// table then does the least it can.
#include <cstdint>

#include "platform/Object.h"

class BoardCharacter;
class BoardSave;
class ChatBalloon;

class kelPlane;

// The place of the head among the parts of a composed face.
constexpr int kFaceHeadPart = 2;

// A composed face shown in place of a human's picture.
class CharacterFace : public Object {
public:
    ~CharacterFace() override = default;
    // Top-left of the face area on the screen.
    virtual void SetOrigin(int x, int y) = 0;
    virtual void SetPriority(int base) = 0;
    // Lays out and shows every part at the origin.
    virtual void Refresh() = 0;
    virtual void Hide() = 0;
    // Picture of part i, 0 for none.
    virtual int GetPart(int i) = 0;
};

struct TableHooks {
    // The composed face of that name from the face folder, its sprites made
    // in the plane (null: the room's first) at the priority given; null when
    // it can't be loaded.
    CharacterFace* (*loadCustomFace)(const char* faceName, kelPlane* plane, int priority) = nullptr;
    // The saved-game object of a game room; null without saved games.
    BoardSave* (*makeBoardSave)() = nullptr;
    // The Player Settings dialog of a seat (network games).
    void (*openPlayerSettings)(BoardCharacter* character) = nullptr;
    // Asks the network session to eject the player of that name.
    void (*ejectPlayer)(const char* name) = nullptr;
    // While Player Setup is open, the dialog row showing a seat; else -1.
    int (*playerSetupRow)(int seat) = nullptr;
    // Hides the seat-settings dialog's game-piece caption (and, on a
    // person's page, its dividers) for a game without per-seat options.
    void (*hideSeatOptions)() = nullptr;
    // Hides the skill level and "Apply to all" of the computer page, for a
    // game whose computer characters have no skill levels.
    void (*hideGamePieceControls)() = nullptr;
    // ---- network chat ----
    // Sends a typed chat line to the other players.
    void (*sendChatLine)(const char* text) = nullptr;
    // The network name of a player, "" when none.
    const char* (*networkPlayerName)(int player) = nullptr;
    // This machine's player number, -1 outside network games.
    int (*localNetworkPlayer)() = nullptr;
    // The chat balloon beside a player's seat, or null.
    ChatBalloon* (*chatBalloon)(int player) = nullptr;
    // A chat log or balloon is being deleted (by its plane).
    void (*chatFeatureGone)(const void* feature) = nullptr;
};

// The one set of hooks; layers assign their entries.
TableHooks& TableServices();
