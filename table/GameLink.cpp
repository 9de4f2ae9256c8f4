// What the cards read of the Game's player record.
#include "shell/Game.h"
#include "table/CardCode.h"
#include "table/ZevraCard.h"

int CurrentCardFaces() {
    Game* game = TheGame();
    return game ? game->CardFaces() : kFacesRegularSmall;
}

int CurrentCardBack() {
    Game* game = TheGame();
    return game ? game->CardBack() : kDefaultCardBack;
}
