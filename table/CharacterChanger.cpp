/*
 * Turns mouse input over a seat into actions. A mouse press first silences the character, then the
 * base button handles the event; a click opens a player dialog and a right click goes to the
 * character's room.
 */
#include "table/CharacterChanger.h"

#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"
#include "table/TableHooks.h"

namespace {
constexpr int kPictureThatIgnoresKeys = 6;
}

BoardCharacterChanger::BoardCharacterChanger(BoardCharacter* character) : character_(character) {}

void BoardCharacterChanger::Place(int x, int y, int width, int height) {
    InitButton(0, 0);
    SetSize(width, height);
    SetPosition(x, y);
    SetPriority(1);
    Enable();
}

int BoardCharacterChanger::HandleEvent(kelEvent* event) {
    int claimed = event->claimed;
    if (event->type == EVT_MOUSE_DOWN && character_)
        character_->StopTalking();
    Game* game = TheGame();
    if (event->IsKey() && IsPressed() && game && game->GetPlayerPicture() == kPictureThatIgnoresKeys)
        return 0;
    kelButton::HandleEvent(event);
    // Puts back the claimed flag as it was on entry, so this button never hides an event from
    // later handlers.
    event->claimed = claimed;
    return 0;
}

void BoardCharacterChanger::Show() {
    SetStateCels(2, 2, 2, 2);
    kelButton::Show();
}

void BoardCharacterChanger::Click() {
    // During a network session the ordinary players dialog stays closed, even when no settings
    // hook is set.
    if (NetworkSessionExists()) {
        if (TableServices().openPlayerSettings)
            TableServices().openPlayerSettings(character_);
        return;
    }
    if (Game* game = TheGame())
        game->ShowPlayersDialog();
}

void BoardCharacterChanger::RightClick() {
    if (character_ && character_->GetRoom())
        character_->GetRoom()->EjectPlayer(character_);
}
