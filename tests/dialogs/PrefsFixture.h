#pragma once
// The preference dialogs over a card-table room of a game (or the start
// room), with a signed-in player whose record the dialogs change.
#include <cstring>
#include <string>

#include "DialogFixture.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "table/BoardRoom.h"

// What the dialogs told the room.
struct TableCalls {
    int preGame = 1;
    int settingsChanged = 0;
    int cardBack = 0;
    int cardFaces = 0;
};
extern TableCalls g_table;

class PrefsTest : public DialogTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Enters the table room of a game (or the start room for 9000) with
    // Ann signed in.
    void Enter(int room);
    // While set, a network session exists.
    void SetNetworkSession(bool on);
    uint8_t* Block(int g) { return game->Record().Block(g); }
    int32_t I32(int g, int at) { return rec::GetI32(Block(g) + at); }
    int16_t I16(int g, int at) { return rec::GetI16(Block(g) + at); }
    std::string SavedFile() { return ReadFile("user0.log"); }
    std::string Record() const {
        return std::string(reinterpret_cast<const char*>(game->Record().bytes), kUserRecordSize);
    }
    // A mouse event of the given type at a plane point.
    static kelEvent At(int x, int y, int type = EVT_MOUSE_MOVE) {
        kelEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        return e;
    }
    // Over the top-left corner of a control.
    static kelEvent Over(kelFeature* f, int type = EVT_MOUSE_MOVE) { return At(f->GetLeft(), f->GetTop(), type); }
    // A key typed.
    static kelEvent Char(int key) {
        kelEvent e;
        e.type = EVT_CHAR;
        e.key = key;
        return e;
    }

};
