// A Hearts game's snapshot: the state record sent to the other machines and
// read from them, and the saved game packed from it.
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsRules.h"
#include "games/hearts/HeartsSettings.h"
#include "games/hearts/HeartsTable.h"
#include "network/TREL.h"
#include "os/Os.h"
#include "platform/Debug.h"
#include "scene/SceneServices.h"
#include "scene/kelScript.h"
#include "shell/Game.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace hearts;

namespace {

bool NetworkGame() { return NetworkSessionExists(); }

TREL* Session() { return CurrentTREL(); }

}  // namespace

// ---- the state record ----------------------------------------------------------------

void HeartsGame::WriteNetState(uint8_t* record) const {
    TREL* session = NetworkGame() ? Session() : nullptr;
    // The record has one byte for the index, so only the low 8 bits are kept; ReadNetState turns
    // the marker value back into -1.
    uint8_t replacement = session ? static_cast<uint8_t>(session->GetReplacementIndex() & 0xFF) : kNoNetworkReplacement;
    WriteRecord(state_, replacement, record);
}

bool HeartsGame::ReadNetState(const uint8_t* record) {
    // The timer stops even if the record is then refused; the script itself is dropped only after
    // the record is accepted.
    if (kelScript* s = Script())
        s->ClearTimer();
    char why[128] = "";
    if (!ReadRecord(record, NetworkGame(), &state_, why)) {
        DebugPrintf("HEARTS: state record refused: %s\n", why);
        return false;
    }
    if (kelScript* s = Script())
        s->SetScript(nullptr);
    if (TREL* session = NetworkGame() ? Session() : nullptr) {
        uint8_t replacement = record[kRecordReplacement];
        session->SetReplacementIndex(replacement == kNoNetworkReplacement ? -1 : replacement);
    }
    ShowTray(false);
    pendingRemark_ = -1;
    humanMayAct_ = 0;
    // Every card is stopped, hidden and left without an owner before the seats and the pile claim
    // theirs from the new state. Done later, this would undo what SyncFromState and Fill set up.
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i)
            if (HeartsCard* c = deck_->CardAt(i)) {
                c->StopMoving();
                c->Hide();
                c->SetOwner(nullptr);
            }
    for (HeartsPlayer* p : seats_)
        if (p)
            p->SyncFromState();
    if (pile_ && deck_)
        pile_->Fill(state_.pile, state_.pileCount, *deck_);
    if (deck_)
        deck_->SetTop(state_.deckTop);
    LayoutTable();
    int local = LocalSeat();
    // The tray returns only while passing is still under way before the first trick and the local
    // seat has yet to pass.
    if (!state_.IsDealing() && state_.trickNumber == 1 && !state_.AllPassed() && !state_.seats[local].passed &&
        IsLocalSeat(local))
        ShowTray(true);
    ShowScores();
    // A record can carry a move along with the state. It is applied once the table is rebuilt;
    // without one, play resumes with NextTurn.
    HeartsMove move = RecordMove(record);
    if (move.type != MOVE_NONE)
        ApplyMove(move);
    else
        NextTurn();
    return true;
}


// ---- saved games ---------------------------------------------------------------------

void HeartsGame::PackGameState() { WriteNetState(image_); }

bool HeartsGame::CheckRecord(const uint8_t* record) const {
    // The trial read goes into a copy, so state_ stays untouched whatever the result.
    HeartsState scratch = state_;
    char why[128] = "";
    if (ReadRecord(record, NetworkGame(), &scratch, why))
        return true;
    DebugPrintf("HEARTS: state record refused: %s\n", why);
    return false;
}

bool HeartsGame::UnpackGameState() {
    // Checked before StopEverything, so that a refused save leaves the running game going.
    if (!CheckRecord(image_)) {
        scene::MessageBox("Unable to open the game.", "Open Game", MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
        return false;
    }
    StopEverything();
    if (!ReadNetState(image_))
        return false;
    // Follows ReadNetState because the seat types tested here come from the record just read.
    // Seats of type -1 are skipped.
    for (int i = 0; i < kSeats; ++i)
        if (seats_[i] && seats_[i]->GetCharacter() && state_.seats[i].type != -1)
            seats_[i]->GetCharacter()->RestoreFromSave(i, 1);
    int south = state_.SeatAtPosition(SOUTH);
    BoardCharacter* c = seats_[south] ? seats_[south]->GetCharacter() : nullptr;
    // The loaded game's options are stored for the person sitting south. If that seat has no human
    // block, the program's own player record takes them instead, and no character is saved.
    uint8_t* block = c && c->IsHuman() ? c->GameBlock() : nullptr;
    if (!block)
        if (Game* game = TheGame())
            block = game->Record().Block(kGameNumber);
    if (block) {
        WriteOptions(block, state_.options);
        if (c && c->IsHuman())
            c->SaveGameBlock();
    }
    return true;
}
