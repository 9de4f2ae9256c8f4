#pragma once
// The room operations through which the menu commands and the Game reach
// whatever room is current. The card-table base derives from this class and
// overrides what its games need; every operation here has the answer of a
// room without a game on it (a home room, the credits).
#include "scene/kelRoom.h"

class BoardCharacter;

class ShellRoom : public kelRoom {
public:
    ShellRoom() = default;
    ~ShellRoom() override;

    // 1 while no hand of the current game has been played.
    virtual int IsPreGame() { return 1; }
    virtual void NewGame() {}
    // 0 Save, 1 Save As, 2 Open, 3 Revert.
    virtual void SaveGameDialog(int mode) { (void)mode; }
    virtual void WriteSaveSeats() {}
    virtual void PackGameState() {}
    virtual void ShowStandings() {}
    // The face editor and the face save/load dialog of the room.
    virtual void OpenFaceMaker(const char* faceName);
    virtual void CloseFaceMaker();
    virtual void OpenSaveFaceDialog(int save);
    // The seated computer character with this character index, or null.
    virtual BoardCharacter* FindComputerCharacter(int index) {
        (void)index;
        return nullptr;
    }
    // Copies a 256-byte game block into the own copy of every human
    // character of the room named name; returns how many there were.
    virtual int StoreHumanGameBlock(const char* name, int game, const void* block) {
        (void)name;
        (void)game;
        (void)block;
        return 0;
    }

    // Getting Started opens once per visit of a room.
    bool GettingStartedShown() const { return gettingStartedShown_; }
    void MarkGettingStartedShown() { gettingStartedShown_ = true; }

private:
    bool gettingStartedShown_ = false;
};
