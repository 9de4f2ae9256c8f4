// The Bridge table's Actions menu.
#include "games/bridge/BridgeGame.h"

#include <cstdio>
#include <cstring>

#include "games/bridge/BridgeComputer.h"
#include "games/bridge/BridgeDialogs.h"
#include "games/bridge/BridgeSaveDialog.h"
#include "games/bridge/BridgeTable.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "scene/SceneServices.h"
#include "platform/Random.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelRoom.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/CardCode.h"
#include "table/Character.h"
#include "table/ZevraCard.h"

namespace {

// A null script is ignored. A negative next leaves the script's next state as it was and only the
// timer is set.
void Cue(kelScript* script, int next, int ticks) {
    if (!script)
        return;
    if (next >= 0)
        script->SetNextState(next);
    script->SetTimer(ticks);
}

// Only Yes counts as agreement; No or a failed box gives false, and callers then leave the game as
// it is.
bool Ask(const char* text) {
    return scene::MessageBox(text, "Bridge", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}

}  // namespace

// ---- the Actions menu -----------------------------------------------------------------------

void BridgeGame::ActionCommand(uint32_t command) {
    switch (command) {
    case 40100: ReviewAuction(); break;
    case 40101: RedealHand(); break;
    case 40102: RebidHand(); break;
    case 40103: ReplayHand(); break;
    case 40104: SaveHand(); break;
    case 40105: RestoreHandFromMenu(); break;
    default: break;
    }
}

// Steps the history back one rewind at a time. It makes none if the history is already at the
// step, and it gives up at kEmpty or after 2000 rewinds, so a step that is never met cannot hang
// the game.
void BridgeGame::RewindTo(BridgeGameStep step) {
    for (int guard = 0; guard < 2000 && history_.Step() != step; ++guard)
        if (history_.Rewind() == BridgeGameStep::kEmpty)
            break;
}

void BridgeGame::ReviewAuction() { ShowAuctionReview(1); }

void BridgeGame::TakeBackScoredDeal() {
    if (!scored_)
        return;
    // The flag drops first, so a second call returns at once and one scoring is taken back only
    // once.
    scored_ = 0;
    RecordStatistics(true);
}

void BridgeGame::RedealHand() {
    if (history_.DealCount() == 0)
        return;
    if (!Ask("Are you sure you want to start\nthe hand over with a new deal?"))
        return;
    ClearTable();
    // Runs ahead of the rewind, while the history still holds the deal that was scored.
    TakeBackScoredDeal();
    RewindTo(BridgeGameStep::kDealWanted);
    BoardRoom::EnableSaveMenu(1);
    Cue(Script(), kStateDispatch, 0);
}

void BridgeGame::RebidHand() {
    if (history_.AuctionCount() == 0)
        return;
    if (!Ask("Are you sure you want to start\nthe hand over with a new auction?"))
        return;
    ClearTable();
    // The deal is kept, so the hands are laid out again from it; RedealHand skips this because its
    // cards are about to change.
    LayOutHands(false);
    SetHandFaces();
    TakeBackScoredDeal();
    RewindTo(BridgeGameStep::kAuctionStarted);
    BoardRoom::EnableSaveMenu(1);
    Cue(Script(), kStateDispatch, 0);
}

void BridgeGame::ReplayHand() {
    if (history_.DealCount() == 0)
        return;
    const BridgeAuction* a = history_.CurrentAuction();
    const BridgePlay* p = history_.CurrentPlay();
    const BridgeDealCode* d = history_.CurrentDeal();
    // Play counts as begun only if the auction is over and, for all four seats, the play's hand
    // equals the dealt hand once played cards are taken back in both. The loop stops at the first
    // seat that differs.
    bool begun = a && a->IsOver() && p && d && history_.AuctionCount() > 0;
    for (uint8_t s = 4; begun && s >= 1; --s) {
        BridgeHand played = p->SortedHandOf(BridgeSeat(s));
        played.TakeBackAll();
        BridgeHand dealt = d->HandOf(BridgeSeat(s));
        dealt.TakeBackAll();
        begun = played == dealt;
    }
    if (!begun) {
        scene::MessageBox("You have not begun playing cards\nin this hand.", "Bridge", MB_OK | MB_TASKMODAL);
        return;
    }
    if (!Ask("Are you sure you want to\nplay the cards over?"))
        return;
    ClearTable();
    LayOutHands(false);
    SetHandFaces();
    TakeBackScoredDeal();
    RewindTo(BridgeGameStep::kPlaySetUp);
    // The save menu goes off here, whereas a new deal or a new auction turns it on.
    BoardRoom::EnableSaveMenu(0);
    Cue(Script(), kStateDispatch, 0);
}

void BridgeGame::SaveHand() {
    SavedBridgeHand hand;
    // Only the seed is filled in. A seed of 4294967295 is held as -1, and the cast in RestoreHand
    // turns it back.
    hand.seed = int32_t(dealSeed_);
    RestoreBridgeHand(&hand);
}

void BridgeGame::RestoreHandFromMenu() {
    if (history_.DealCount() == 0) {
        scene::MessageBox("Unable to restore hand until\na deal has started.", "Bridge", MB_OK | MB_TASKMODAL);
        return;
    }
    // The question is put only when an unscored deal is under way in a room past its pre-game
    // stage; otherwise nothing is asked.
    if (!scored_ && room_ && room_->IsPreGame() == 0 &&
        !Ask("Are you sure you want to start\nthe hand over with a saved hand?"))
        return;
    // Null means there is no hand to hand over, unlike the call in SaveHand.
    RestoreBridgeHand(nullptr);
}

void BridgeGame::RestoreHand(const SavedBridgeHand& hand) {
    dealSeed_ = uint32_t(hand.seed);
    storedSeed_ = 1;
    // After scoring, the seed is kept but the table and history stay untouched and the score is
    // shown. Otherwise the history goes back to the point where a deal is wanted.
    if (scored_) {
        ShowRubberScore(0);
        return;
    }
    ClearTable();
    RewindTo(BridgeGameStep::kDealWanted);
    BoardRoom::EnableSaveMenu(1);
    Cue(Script(), kStateDispatch, 0);
}
