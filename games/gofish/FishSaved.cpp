// Go Fish and the dialogs: the saved game packed and restored, the Rules
// page's settings, and the Player Setup's seats.
#include <cstdio>

#include "games/gofish/FishGame.h"
#include "games/gofish/FishLayout.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace fish;

void FishGame::SaveToBuffer() { rules_.Pack(saveBuffer_); }

// The script, speech and animations still running are stopped first; then the rules are unpacked,
// and the table, cards and seats are brought in line with them. The block must have passed
// CheckSaved before this runs.
void FishGame::RestoreFromBuffer() {
    if (kelScript* s = RoomScript())
        s->SetScript(nullptr);
    for (int seat = 0; seat < kSeats; ++seat)
        if (BoardCharacter* c = Character(seat))
            c->StopSpeech();
    StopAnimations();
    // The saved options become the player's (the statistics stay).
    FishOptions options = ReadOptions();
    FishRules::SavedOptions(saveBuffer_, &options);
    WriteOptions(options);
    rules_.Unpack(saveBuffer_);
    SetUpTable();
    if (deck_)
        deck_->Arrange(rules_);
    SyncHands();
    if (room_)
        room_->ShowTurnMarker(Character(rules_.Dealer()));
    for (int i = 0; pond_ && i < pond_->Count(); ++i)
        if (FishCard* c = pond_->CardAt(i)) {
            c->Hide();
            c->SetPosition(kPondCardX, kPondCardY);
        }
    for (int seat = 0; seat < kSeats; ++seat)
        if (BoardCharacter* c = Character(seat))
            c->RestoreFromSave(seat, 1);
    ReadSeatKinds();
    for (int seat = 0; seat < kSeats; ++seat)
        if (FishPlayer* p = Player(seat))
            if (p->Hand())
                p->Hand()->Layout(true);
    UpdateScoreTexts();
    Log("restored");
    // A game saved in phase INPUT_RESTORED goes on at the go-fish answer; any other phase starts
    // again from the turn's ask.
    Next(rules_.InputPhase() == INPUT_RESTORED ? STATE_GO_FISH : STATE_ASK, 0);
}

// Card pictures and balloons change within the running game, but another player count or reserved
// value starts a new one.
void FishGame::SettingsChanged() {
    FishOptions o = ReadOptions();
    if ((o.fishCards != 0) != (rules_.FishCards() != 0)) {
        rules_.SetFishCards(o.fishCards);
        RefreshCardPictures();
    }
    rules_.SetBalloons(o.balloons);
    int players = o.players < 2 ? 2 : o.players > 4 ? 4 : o.players;
    // The rules keep reserved as a signed byte: an option of 200 would come back as -56, and
    // masking both sides to 200 keeps that from looking like a change.
    if (players != rules_.PlayerCount() || (o.reserved & 0xFF) != (rules_.Reserved() & 0xFF)) {
        StopAnimations();
        EnableSaving();
        Log("settings: a new game");
        Next(STATE_NEW_GAME, 0);
    }
}

// The count of occupied seats becomes the player count. It is written before SettingsChanged,
// which reads the options again and restarts the game if the count differs.
void FishGame::CommitSeats() {
    if (!room_)
        return;
    FishOptions o = ReadOptions();
    int count = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        BoardCharacter* c = Character(seat);
        room_->CommitSeat(seat, c);
        if (c && !c->IsEmpty())
            ++count;
    }
    o.players = static_cast<int16_t>(count);
    WriteOptions(o);
    if (Game* shell = TheGame())
        shell->SaveUserRecord();
    SettingsChanged();
}
