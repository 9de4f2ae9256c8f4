// The end of a Cribbage game (the statistics, the standings, a new game),
// the settings and card pictures applied to the table, and the table's
// pieces put away with the game.
#include <cstdio>
#include <cstring>

#include "games/cribbage/CribbageDialogs.h"
#include "games/cribbage/CribbageGame.h"
#include "games/cribbage/CribbagePlayer.h"
#include "games/cribbage/CribbageStandings.h"
#include "games/cribbage/CribbageTable.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelScript.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace crib;

// Closes out a won or abandoned game and keeps the table's look in step with the settings. NewGame
// either records a finished game and shows the standings or, after a question, sends the room
// script to a restart; both paths then stop whatever was still moving. RecordResult and
// RecordBestCount write into a player's block at fixed byte offsets, and SettingsChanged can lead
// into NewGame through restartWithoutAsking_. When the table is taken down, the played pile is
// emptied before the deck, which goes last.
void Cribbage_Game::DeleteTablePieces() {
    if (mugginsDialog_)
        mugginsDialog_->Close();
    if (handScoreDialog_)
        handScoreDialog_->Close();
    if (standingsDialog_)
        standingsDialog_->Close();
    mugginsDialog_ = nullptr;
    handScoreDialog_ = nullptr;
    standingsDialog_ = nullptr;
    for (CribPlayer*& p : players_) {
        delete p;
        p = nullptr;
    }
    delete crib_;
    delete trick_;
    delete tray_;
    delete goButton_;
    delete boardView_;
    delete scoreBubble_;
    for (kelText* t : bubbleText_)
        delete t;
    delete countView_;
    delete countText_;
    delete stockView_;
    delete stockBaseView_;
    playedCards_.RemoveAll();
    delete deck_;
    deck_ = nullptr;
}

// ---- the end of a game ---------------------------------------------------------------

void Cribbage_Game::NewGame() {
    // Both machines of a network game start their next game together.
    if (NetworkSessionExists() && !state_.gameOver)
        return;
    // RecordResult reads the winner, the scores and the skunk level of the finished game, so it
    // has to run before StartNextGame moves the state on.
    if (state_.gameOver) {
        if (room_)
            room_->SilenceCharacters();
        RecordResult();
        state_.StartNextGame(true);
        ShowStandings();
    } else {
        // The flag skips the question for one restart only: it is cleared once used, so the next
        // New Game asks again.
        if (!restartWithoutAsking_) {
            int answer = scene::MessageBox("Are you sure you want to start\na new game?", "Cribbage",
                                           MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO);
            if (answer != IDYES)
                return;
        }
        restartWithoutAsking_ = 0;
        GoTo(CS_RESTART, 0);
        state_.StartNextGame(false);
    }
    // Both paths stop what the old game still had running. The sub-script, the pegs, the moving
    // cards and the count dialogs would otherwise carry on against a state that already belongs to
    // the next game.
    if (kelScript* s = Script())
        s->SetScript(nullptr);
    if (room_ && room_->GetSave())
        room_->GetSave()->ClearRevert();
    for (CribPlayer* p : players_)
        if (p)
            p->StopPegs();
    for (int i = 0; deck_ && i < deck_->Count(); ++i)
        if (CribCard* c = deck_->CardAt(i))
            c->SetMotion(nullptr);
    if (mugginsDialog_)
        mugginsDialog_->Dispose();
    if (handScoreDialog_)
        handScoreDialog_->Dispose();
    mugginsDialog_ = nullptr;
    handScoreDialog_ = nullptr;
}

void Cribbage_Game::RecordResult() {
    int winner = state_.Winner();
    // With no winner in the state, the seat to move stands in, so the score lookups below keep a
    // valid index.
    if (winner < 0)
        winner = state_.current;
    BoardCharacter* c = Character(0);
    char line[96];
    std::snprintf(line, sizeof line, "cribbage: game over, seat %d wins %d to %d, skunk %d", winner,
                  state_.seats[winner].score, state_.seats[1 - winner].score, state_.SkunkLevel());
    Log(line);
    // These statistics go to seat 0's character and only outside a network game; the log line
    // above is written in either case.
    if (NetworkSessionExists() || !c || !c->IsHuman())
        return;
    uint8_t* block = c->GameBlock();
    if (!block)
        return;
    // The counters are 32-bit integers at byte offsets in a raw block, so memcpy is used and no
    // alignment is assumed.
    auto add = [block](int offset) {
        int32_t v = 0;
        std::memcpy(&v, block + offset, 4);
        ++v;
        std::memcpy(block + offset, &v, 4);
    };
    // Any person's win counts, so in a hot-seat game offset 12 goes up whichever seat won. A
    // single game won by a person at skunk level 1 raises 8, 12 and 28.
    bool humanWon = players_[winner] && players_[winner]->IsHuman();
    add(8);
    if (humanWon)
        add(12);
    if (state_.options.sevenGameMatch && state_.matchOver) {
        add(20);
        if (humanWon)
            add(24);
        // Cleared so that the same match is not counted a second time.
        state_.matchOver = 0;
    }
    int level = state_.SkunkLevel();
    if (level == 1)
        add(28);
    else if (level == 2)
        add(32);
    c->SaveGameBlock();
}

void Cribbage_Game::RecordBestCount(int seat, int points, bool crib) {
    BoardCharacter* c = Character(seat);
    // In a network game only the own seat's player has its record here.
    if (!c || !IsLocalHuman(seat))
        return;
    uint8_t* block = c->GameBlock();
    int offset = crib ? 17 : 16;
    // Only a better count is stored: with 12 in the block, another 12 changes nothing and 14
    // replaces it.
    if (!block || points <= block[offset])
        return;
    block[offset] = static_cast<uint8_t>(points);
    if (!NetworkSessionExists()) {
        c->SaveGameBlock();
        return;
    }
    // A character keeps no block in a network game: the player's record
    // itself is written.
    Game* game = TheGame();
    if (game && c->IsSignedInUser())
        game->SaveUserRecord();
}

// ---- settings and pictures -----------------------------------------------------------

void Cribbage_Game::SettingsChanged() {
    const uint8_t* block = nullptr;
    if (Game* game = TheGame())
        block = game->Record().Block(kGameNumber);
    // Without a block the current options stand in, so the comparison below finds no change.
    CribOptions stored = block ? crib::OptionsOfBlock(block) : state_.options;
    if (stored.rankOrder != state_.options.rankOrder) {
        state_.options.rankOrder = stored.rankOrder;
        if (state_.options.rankOrder != 0)
            if (CribHand* h = HandOf(0))
                h->Relayout(state_.options.rankOrder, 0);
    }
    RefreshCardPictures();
    ReadOptions();
    // Track and peg colour can change only until ContinueHand clears preGame on the way to the
    // cut. The track is chosen before the pegs are placed on it.
    if (state_.preGame && block && !NetworkSessionExists()) {
        state_.options.pegColour = stored.pegColour;
        state_.options.track = stored.track;
        for (CribPlayer* p : players_)
            if (p) {
                p->ChooseTrack();
                p->PlacePegs();
            }
    }
    if (restartWithoutAsking_)
        NewGame();
}

// Hidden cards only receive the new pictures; visible ones are also shown again on the side they
// already had, so no card turns over.
void Cribbage_Game::RefreshCardPictures() {
    int back = CurrentCardBack(), faces = CurrentCardFaces();
    for (int i = 0; deck_ && i < deck_->Count(); ++i)
        if (CribCard* c = deck_->CardAt(i)) {
            c->SetBackPicture(back);
            c->SetFacePicture(FacePicture(faces, c->GetSuit(), c->GetRank()));
            if (c->IsVisible())
                c->IsFaceUp() ? c->ShowFace() : c->ShowBack();
        }
    if (stockView_)
        stockView_->SetView(back);
}
