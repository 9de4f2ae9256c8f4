// Old Maid and the dialogs: the saved game packed and restored, the Rules
// page's settings, the Player Setup's seats, new card pictures, and what
// the room asks of the table.
#include <cstdio>

#include "games/oldmaid/OldMaidTable.h"
#include "platform/Debug.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace oldmaid;

// Copies each seat's character into the room's save. A seat without a character is skipped and its
// entry left as it was; without a room or a save nothing happens.
void OldMaidTable::WriteSeats() {
    BoardSave* save = room_ ? room_->GetSave() : nullptr;
    if (!save)
        return;
    for (int s = 0; s < kSeats; ++s)
        if (BoardCharacter* c = Character(s))
            save->SetSeat(s, c);
}

void OldMaidTable::PackState() { rules_.Pack(saveBuffer_); }

void OldMaidTable::UnpackState() {
    StopAnimations();
    // Start makes the deck, seats and pictures and begins a fresh hand, which Unpack then
    // overwrites; the other way round the restored hand would be lost.
    Start(false);
    rules_.Unpack(saveBuffer_);
    // Start took the deck choice and hints from the settings, so the restored values are written
    // back to seat 0's block.
    WriteSeatBlock(rules_.DeckChoice(), rules_.Hints());
    if (deck_)
        deck_->Arrange(rules_);
    for (int s = 0; s < kSeats; ++s) {
        OldMaidPlayer* p = Seat(s);
        if (!p)
            continue;
        if (BoardCharacter* c = p->Character())
            c->RestoreFromSave(s, 1);
        p->ShowTrollMarks(rules_.Seat(s).trollMarks);
        SyncHand(s);
        p->ArrangeHand();
    }
    // Read only after RestoreFromSave has run for the seats, because the restored characters
    // decide which seats are human.
    ReadSeatKinds();
    ShowSwitch();
    Log("restored");
    kelScript* script = RoomScript();
    if (!script)
        return;
    if (room_)
        room_->ShowTurnMarker(nullptr);
    // The script position is worked out from the rules: first pairs, a pick still to make, a pair
    // still to throw, or else the end check.
    if (rules_.Phase() == PHASE_FIRST_PAIRS) {
        Next(STATE_FIRST_PAIRS, 0);
        return;
    }
    OldMaidPlayer* me = CurrentPlayer();
    if (room_)
        room_->SetTurnCharacter(me ? me->Character() : nullptr);
    int seat = rules_.Current();
    OldMaidSeat& mine = rules_.Seat(seat);
    mine.foundPair = 0;
    EnableSaving(1);
    if (mine.mayPick) {
        if (rules_.HandCount(SourceSeat(seat)) == 0) {
            mine.mayPick = 0;
            DebugPrintf("No card for human to pick.  Passing...\n");
            Next(STATE_END_CHECK, 0);
        } else {
            // The timer is cleared instead of set through Next, because the script now waits for a
            // click and not for time to pass.
            script->SetNextState(STATE_DRAWN);
            script->ClearTimer();
            Log("the person's pick");
        }
    } else if (rules_.FindPair(seat, nullptr, nullptr)) {
        playerMayRemove_ = 1;
        script->SetNextState(STATE_DRAWN);
        script->ClearTimer();
        Log("the person's pair");
    } else {
        Next(STATE_END_CHECK, 0);
    }
}

void OldMaidTable::SettingsChanged() {
    OldMaidOptions o = ReadOptions();
    rules_.SetHints(o.hints);
    // Hints change at once, but another deck restarts the game only before play. Later the choice
    // waits in the settings until Start reads them again.
    if (o.deck == rules_.DeckChoice() || !IsPreGame())
        return;
    rules_.SetDeckChoice(o.deck);
    Log("settings: a new game with the other deck");
    NewGameReset();
}

void OldMaidTable::CommitSeats() {
    if (!room_)
        return;
    for (int s = 0; s < kSeats; ++s)
        room_->CommitSeat(s, Character(s));
    // The kinds follow the committed characters, so this must come after the loop.
    ReadSeatKinds();
    if (Game* shell = TheGame())
        shell->SaveUserRecord();
    SettingsChanged();
}

void OldMaidTable::CardBackChanged() {
    for (int i = 0; deck_ && i < kFullDeck; ++i)
        if (OldMaidCard* c = deck_->AnyCard(i)) {
            c->SetBackPicture(CurrentCardBack());
            // Only a card now showing its back is redrawn; the others just keep the new picture
            // for later.
            if (c->IsVisible() && !c->IsFaceUp())
                c->ShowBack();
        }
}

void OldMaidTable::CardFacesChanged() {
    for (int i = 0; deck_ && i < kFullDeck; ++i)
        if (OldMaidCard* c = deck_->AnyCard(i)) {
            c->SetFacePicture(FacePicture(CurrentCardFaces(), c->Code()));
            if (c->IsVisible() && c->IsFaceUp())
                c->ShowFace();
        }
}

bool OldMaidTable::IsPreGame() const {
    if (!rules_.Seat(0).noPairYet || !rules_.FirstHintPending())
        return false;
    for (int s = 0; s < kSeats; ++s)
        if (rules_.Seat(s).trollMarks)
            return false;
    return true;
}

bool OldMaidTable::CanIdleChatter() const {
    if (rules_.Phase() != PHASE_FIRST_PAIRS || rules_.Hints() || !rules_.IsHuman(rules_.Current()))
        return false;
    // The fullest dealt hand is 14 of the 53 cards, so a single thrown pair (14 - 2 = 12) already
    // ends the chatter.
    for (int s = 0; s < kSeats; ++s)
        if (rules_.HandCount(s) < 13)
            return false;
    return true;
}
