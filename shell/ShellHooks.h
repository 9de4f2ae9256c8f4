#pragma once
// What the shell calls in the layers above it (players, dialogs, network
// play, the games). Each layer fills its entries when the program is put
// together; an empty entry means that part is not in the program, and the
// shell then does the least it can (nothing is opened, nothing is claimed).
#include <cstdint>

class kelRoom;
struct UserRecord;

using RoomMaker = kelRoom* (*)();

struct ShellHooks {
    // ---- players ----
    // The sign-in dialog (nobody is signed in).
    void (*showSignIn)() = nullptr;
    // The Player Setup dialog of the current game.
    void (*showPlayerSetup)() = nullptr;
    // The Statistics dialog on the tab of a game.
    void (*showStatistics)(int game) = nullptr;
    // Checks a record read from the player file of a slot: every header
    // field outside its range takes its default.
    void (*checkPlayerRecord)(UserRecord* record, int slot) = nullptr;
    // The face editor and the face save/load dialog (save 1, load 0) of
    // the current room.
    void (*openFaceMaker)(const char* faceName) = nullptr;
    void (*closeFaceMaker)() = nullptr;
    void (*openSaveFace)(int save) = nullptr;
    // True while the face editor is open.
    bool (*faceMakerOpen)() = nullptr;
    // The current room is being deleted (what the face editor left behind
    // goes with it).
    void (*roomClosing)() = nullptr;
    // True when games can be saved and opened (the saved-game service is
    // in the program); without it the menus' game-file items stay grayed.
    bool (*savedGamesPresent)() = nullptr;
    // ---- preference and rules dialogs ----
    // The Controls dialog on a page: 0 controls, 1 backgrounds, 2 cards.
    void (*showControls)(int page) = nullptr;
    void (*showCustomize)() = nullptr;
    void (*showGettingStarted)(int game) = nullptr;
    // The Rules dialog of the current game.
    void (*showRules)() = nullptr;
    // A dialog that may have been opened over the Getting Started dialog
    // closed: an open Getting Started dialog shows again on its first tab.
    void (*gettingStartedReturns)() = nullptr;
    // ---- network play ----
    // Ends the network session (the object is deleted).
    void (*endNetworkSession)() = nullptr;
    void (*chatMenuCommand)(uint32_t command) = nullptr;
    // Alt+0..9 in a network game: remark 202..211.
    void (*networkRemark)(int number) = nullptr;
    // Builds the network waiting room that returns to the room given.
    kelRoom* (*makeNetworkRoom)(int autoReturnRoom) = nullptr;
    // ---- games ----
    // In the solitaire room: the running game replaced by one of the kind,
    // which deals anew.
    void (*solitaireNewKind)(int kind) = nullptr;
    void (*solitaireUndo)() = nullptr;
    // Whether a solitaire kind can be played yet; the menus gray the others.
    bool (*solitaireKindExists)(int kind) = nullptr;
    // Bridge actions 40100..40105 on the bridge room's game.
    void (*bridgeAction)(uint32_t command) = nullptr;
    // The War room's game plays the current player's top card; 0 when not now.
    int (*warPlayCard)() = nullptr;
};

// The one set of hooks; layers assign their entries.
ShellHooks& Hooks();
// Calls the hook of that name when it is filled.
void GettingStartedReturns();

// Game rooms 0..14 (the games and the lip-sync room) join the room factory
// here; a number without a maker has no room yet: its menu items are grayed
// and it can't be entered.
void RegisterGameRoom(int room, RoomMaker maker);
RoomMaker GameRoomMaker(int room);
bool GameRoomExists(int room);

// The current solitaire kind, 100 ("Aces Up") to 129 ("Yukon"); starts as
// 113 (Four Free).
extern int SolitaireCurrentKind;
constexpr int kFirstSolitaireKind = 100;
constexpr int kSolitaireKinds = 30;
// The display name of a kind, "" for any other number.
const char* SolitaireKindName(int kind);
// Kinds whose statistics keep an average score instead of wins.
inline bool SolitaireKeepsAverage(int kind) { return kind == 103 || kind == 107 || kind == 120 || kind == 125; }
// Four Free and Seahaven have no settings.
inline bool SolitaireHasSettings(int kind) { return kind != 113 && kind != 123; }
