/*
 * Each click puts the button back to its normal look and then passes the request to the game, if
 * there is one and its state allows it.
 */
#include "games/solitaire/SolButtons.h"

#include "games/solitaire/SolitaireGame.h"
#include "os/Win.h"
#include "scene/SceneServices.h"

void SolUndoButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (game_)
        game_->RequestUndo();
}

void SolResignButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    // With the standings already up there is no game left to resign, so no question is asked.
    if (!game_ || game_->GetStandings())
        return;
    if (scene::MessageBox("Are you sure you want to resign this game?", "Resign",
                          MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES)
        game_->ShowStandings(true);
}

void ReDealButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    // Not before the deal is over, nor while a card is lifted or flying.
    if (game_ && !game_->dealing && !game_->busy && !game_->IsBusy())
        game_->Redeal();
}
