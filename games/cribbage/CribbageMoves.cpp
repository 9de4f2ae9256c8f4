// The Cribbage moves and snapshots: a decision becomes a move that every
// machine applies alike; the block of the whole game is written for saved
// games and network records and read back, checked whole first.
#include <cstdio>
#include <cstring>

#include "games/cribbage/CribbageDialogs.h"
#include "games/cribbage/CribbageGame.h"
#include "games/cribbage/CribbagePlayer.h"
#include "games/cribbage/CribbageTable.h"
#include "games/cribbage/RoomCrib.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelMotion.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/Character.h"

using namespace crib;

namespace {

constexpr int kSoundShuffle = 4001;
constexpr int kSoundCard = 4020;
constexpr int kSoundGo = 4014;

TREL* Session() { return NetworkSessionExists() ? CurrentTREL() : nullptr; }

}  // namespace

// ---- sending and applying ------------------------------------------------------------

void Cribbage_Game::SendMove(const CribMove& move) {
    if (TREL* session = Session()) {
        uint8_t record[kRecordSize] = {};
        BuildStateWithMove(move, record);
        session->SendNewState(record);
    }
    ApplyMove(move);
}

void Cribbage_Game::NoteMove(const CribMove& move) const {
    char text[96], line[128];
    crib::DescribeMove(move, text, sizeof text);
    DebugPrintf("Cribbage: %s\n", text);
    std::snprintf(line, sizeof line, "cribbage: move %s", text);
    Log(line);
}

bool Cribbage_Game::ApplyMove(const CribMove& move) {
    char why[128] = "";
    if (!crib::CheckMove(state_, move, Session() != nullptr, why)) {
        DebugPrintf("Cribbage: move %d refused: %s\n", move.Type(), why);
        return false;
    }
    SetReadyForMessages(0);
    NoteMove(move);
    switch (move.Type()) {
    case MOVE_SEEDAI:
        ApplySeeding(move);
        break;
    case MOVE_DEAL:
        ApplyDeal(move);
        break;
    case MOVE_PLAY:
        if (move.bytes[1] == PLAY_CRIB)
            ApplyDiscard(move);
        else if (move.bytes[1] == PLAY_PEG)
            ApplyPeg(move);
        else
            ApplyGo();
        break;
    default:
        break;
    }
    return true;
}

void Cribbage_Game::ApplySeeding(const CribMove& move) {
    SetReadyForMessages(1);
    if (TREL* session = Session())
        session->SetReplacementIndex(move.bytes[5]);
    CribOptions& o = state_.options;
    o.muggins = 0;
    o.sevenGameMatch = 1;
    o.rankOrder = move.bytes[1];
    o.pegColour = move.bytes[2];
    o.track = move.bytes[3];
    o.firstDealer = move.bytes[4];
    NewHand();
    ChooseDealer();
    GoTo(CS_SEND_DEAL, 0);
}

void Cribbage_Game::ApplyDeal(const CribMove& move) {
    state_.ApplyDeal(move.bytes + 1);
    if (deck_) {
        deck_->TakeCodes(move.bytes + 1);
        deck_->SetTop(51);
    }
    GoTo(CS_DEAL, -1);
    PlaySoundA(kSoundShuffle, Script());
}

void Cribbage_Game::ApplyDiscard(const CribMove& move) {
    int seat = move.bytes[4];
    // The other seat's cards, still on their way to the crib, arrive at once.
    kelScript* script = Script();
    if (script && script->GetScript()) {
        script->SetScript(nullptr);
        for (int i = 0; i < kSeats; ++i)
            if (CribHand* h = HandOf(i)) {
                SyncHand(i);
                h->Relayout(IsLocalHuman(i) ? state_.options.rankOrder : 1, 0);
            }
        PlaceCrib();
    }
    int moved[2] = {-1, -1};
    if (!state_.ApplyDiscard(seat, move.bytes[2], move.bytes[3], moved))
        return;
    CribCard* first = deck_ ? deck_->CardAt(moved[0]) : nullptr;
    CribCard* second = deck_ ? deck_->CardAt(moved[1]) : nullptr;
    if (kelScript* s = Script())
        s->SetScript(new MoveCardsToCribScript(seat, first, second));
}

void Cribbage_Game::ApplyPeg(const CribMove& move) {
    BoardRoom::EnableSaveMenu(0);
    busy_ = 1;
    GoTo(CS_SCORE_PLAY, -1);
    CribPlayer* current = Current();
    if (current && current->IsHuman()) {
        HideScoreBubble();
        humanMayAct_ = 0;
    }
    int seat = state_.current;
    int index = move.bytes[2];
    int position = state_.seats[seat].hand[index];
    CribCard* last = playedCards_.Count() ? playedCards_.Get<CribCard>(playedCards_.Count() - 1) : nullptr;
    if (!state_.PlayCard(index))
        return;
    CribCard* card = deck_ ? deck_->CardAt(position) : nullptr;
    if (!card) {
        if (kelScript* s = Script())
            s->SetTimer(0);
        return;
    }
    card->SetLayer(last ? last->GetPriority() + 2 : 5);
    card->played = 1;
    card->inTray = 0;
    card->ShowFace();
    playedCards_.AddToEnd(card);
    int x = 0, y = 0;
    if (trick_)
        trick_->NextPlace(seat, &x, &y);
    card->SetPriority(card->GetLayer());
    PlaySoundB(kSoundCard);
    Game* game = TheGame();
    int speed = game ? game->GameSpeed() : 0;
    card->MoveCard(x, y, speed, Script());
}

void Cribbage_Game::ApplyGo() {
    CribPlayer* current = Current();
    bool humanCurrent = current && current->IsHuman();
    if (humanCurrent) {
        PlaySoundA(kSoundGo);
        if (goButton_)
            goButton_->Disable();
        state_.goButton = 0;
    }
    if (IsHotSeat())
        for (int i = 0; i < kSeats; ++i)
            if (CribHand* h = HandOf(i))
                h->HideFaces();
    int before = state_.current;
    GoOutcome go = state_.ApplyGo();
    GoTo(CS_PEG_TURN, -1);
    if (go.scorer >= 0) {
        ShowScoreBubble(0, 1, players_[go.scorer] && players_[go.scorer]->IsBottom() ? 1 : 0);
        TrickResetCount();
        if (go.endsTurn && humanCurrent)
            humanMayAct_ = 0;
        if (kelScript* s = Script())
            s->SetScript(new MovePegScript(go.endsTurn ? 1 : 0, go.scorer != before ? 1 : 0, 0));
        return;
    }
    if (room_)
        room_->SetTurnCharacter(Character(state_.current));
    CueForCurrent();
}

// ---- the network ---------------------------------------------------------------------

void Cribbage_Game::BuildStateWithMove(const CribMove& move, uint8_t* record) const {
    if (TREL* session = Session())
        session->FillNextStateRecord(record);
    else
        WriteNetState(record);
    PutMove(move, record);
}

void Cribbage_Game::WriteNetState(uint8_t* record) const {
    TREL* session = Session();
    uint8_t replacement = session ? static_cast<uint8_t>(session->GetReplacementIndex() & 0xFF) : kNoReplacement;
    crib::WriteRecord(state_, replacement, record);
}

bool Cribbage_Game::CheckRecord(const uint8_t* record) const {
    char why[128] = "";
    if (crib::CheckBlock(record + kRecordBlock, Session() != nullptr, why))
        return true;
    DebugPrintf("Cribbage: state record refused: %s\n", why);
    return false;
}

bool Cribbage_Game::ReadNetState(const uint8_t* record) {
    if (!CheckRecord(record))
        return false;
    if (TREL* session = Session()) {
        uint8_t replacement = record[kRecordReplacement];
        session->SetReplacementIndex(replacement == kNoReplacement ? -1 : replacement);
    }
    int before = ScriptState();
    std::memcpy(block_, record + kRecordBlock, kBlockSize);
    RestoreSnapshot(false);
    CribMove move = RecordMove(record);
    if (move.Type() != MOVE_NONE)
        ApplyMove(move);
    else if (before == CS_PROMPT_DISCARD)
        GoTo(CS_COMPUTER_DISCARDS, 0);
    else
        ResumeAfterState();
    return true;
}

void Cribbage_Game::ResumeAfterState() {
    if (ScriptState() == CS_PROMPT_DISCARD) {
        GoTo(CS_COMPUTER_DISCARDS, 0);
        return;
    }
    if (players_[0] && players_[1] && state_.seats[0].cribDone && state_.seats[1].cribDone &&
        state_.cribCount == kKept)
        GoTo(CS_PEG_TURN, 0);
}

bool Cribbage_Game::CompareNetState(const uint8_t* a, const uint8_t* b) const { return crib::RecordsEqual(a, b); }

void Cribbage_Game::DescribeMove(const CribMove& move, char* text, int size) const {
    crib::DescribeMove(move, text, size);
}

int Cribbage_Game::GetActingPlayer() const {
    TREL* session = Session();
    if (!session || !players_[0] || !players_[1])
        return 0;
    int seat = state_.current & 1;
    // While laying away, seat 0's cards go first, then seat 1's.
    bool dealt = state_.seats[0].count > 0 && state_.seats[1].count > 0;
    if (dealt && state_.cribCount < kKept && AllHuman())
        seat = state_.seats[0].count == kDealt ? 0 : 1;
    if (session->IsPlayerPresent(seat) && !session->HasLeft(seat))
        return seat;
    for (int p = 0; p < TREL::kPlayers; ++p)
        if (session->IsPlayerPresent(p) && !session->HasLeft(p))
            return p;
    return -1;
}

bool Cribbage_Game::IsMyTurn() const {
    TREL* session = Session();
    return !session || GetActingPlayer() == session->MyPlayerNumber();
}

void Cribbage_Game::SetReadyForMessages(int flag) {
    if (Session() && (flag != 0) != (readyForMessages_ != 0))
        DebugPrintf(flag ? "Cribbage: ready for messages\n" : "Cribbage: NOT ready for messages\n");
    readyForMessages_ = flag;
}

void Cribbage_Game::PlayerReady(int seat) {
    if (seat >= 0 && seat < kSeats)
        state_.seats[seat].ready = 1;
}

void Cribbage_Game::PlayerPicture(int seat, int picture) {
    if (BoardCharacter* c = Character(seat))
        c->SetPicture(picture);
}

void Cribbage_Game::SendPlayerInfo() {
    TREL* session = Session();
    Game* game = TheGame();
    if (!session || !game)
        return;
    int picture = game->GetPlayerPicture();
    PlayerPicture(session->MyPlayerNumber(), picture);
    session->SendPlayerPicture(picture);
}

void Cribbage_Game::OpponentLeft() {
    Log("cribbage: the opponent has left");
    scene::MessageBox("Your Cribbage opponent has left the game.  The game is over.", "Cribbage",
                      MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION);
    if (kelGame* game = CurrentGame())
        game->RequestRoom(9000);
}

// ---- the block -----------------------------------------------------------------------

void Cribbage_Game::WriteSnapshot() {
    SyncTray();
    crib::WriteBlock(state_, block_);
}

bool Cribbage_Game::CheckBlock(const uint8_t* data, int size) const {
    char why[128] = "";
    if (data && size == kBlockSize && crib::CheckBlock(data, false, why))
        return true;
    DebugPrintf("Cribbage: saved game refused: %s\n", why);
    return false;
}

void Cribbage_Game::RestoreSnapshot(bool fromSavedGame) {
    CribState next = state_;
    if (!crib::ReadBlock(block_, !fromSavedGame, &next, nullptr))
        return;
    state_.restoring = 1;
    if (room_)
        room_->SilenceCharacters();
    if (kelScript* s = Script())
        s->SetScript(nullptr);
    for (CribPlayer* p : players_)
        if (p)
            p->StopPegs();
    if (mugginsDialog_)
        mugginsDialog_->Dispose();
    if (handScoreDialog_)
        handScoreDialog_->Dispose();
    mugginsDialog_ = nullptr;
    handScoreDialog_ = nullptr;
    busy_ = humanMayAct_ = lastCardPending_ = 0;
    starter_ = nullptr;
    PrepareDeck();
    if (deck_)
        deck_->SetTop(39);
    HideScoreBubble();
    ClearScoreEvents();
    BuildTable();
    if (!crib_ && (crib_ = new CribHand))
        crib_->Setup(CribHand::kCrib, 0);
    state_ = next;
    state_.restoring = 1;
    if (fromSavedGame) {
        if (Game* game = TheGame()) {
            // The saved game's six options become the player's.
            uint8_t options[kGameBlockSize];
            Game::ReadGameBlock(kGameNumber, &game->Record(), options, kGameBlockSize);
            std::memcpy(options, block_ + 138, 6);
            Game::WriteGameBlock(kGameNumber, &game->Record(), options, kGameBlockSize);
            game->SaveUserRecord();
        }
    }
    CribOptions kept = state_.options;
    ReadOptions();
    state_.options.pegColour = kept.pegColour;
    state_.options.track = kept.track;
    if (deck_)
        deck_->TakeCodes(state_.deck);
    for (int i = 0; i < kSeats; ++i) {
        CribPlayer* p = players_[i];
        if (!p)
            continue;
        if (fromSavedGame && p->GetCharacter())
            p->GetCharacter()->RestoreFromSave(i, 1);
        p->ChooseTrack();
    }
    if (state_.starter >= 0 && deck_) {
        starter_ = deck_->CardAt(state_.starter);
        if (starter_) {
            starter_->SetPosition(kStockX, kStockY);
            starter_->SetPriority(5);
            starter_->ShowFace();
        }
    }
    for (int i = 0; i < kSeats; ++i)
        if (CribPlayer* p = players_[i])
            for (int k = 0; k < 4; ++k) {
                p->PositionPeg(k);
                if (Peg* peg = p->GetPeg(k))
                    peg->Show();
            }
    HideTableViews();
    if (room_) {
        room_->ShowTurnMarker(Character(state_.Dealer()));
        room_->SetTurnCharacter(Character(state_.current));
    }
    // The hands, face up for the person who plays them here.
    bool hotSeat = IsHotSeat();
    for (int i = 0; i < kSeats; ++i) {
        CribHand* hand = HandOf(i);
        if (!hand)
            continue;
        hand->Clear();
        SyncHand(i);
        bool faces = IsLocalHuman(i) && !hotSeat;
        for (int k = 0; k < hand->Count(); ++k) {
            CribCard* c = hand->CardAt(k);
            if (!c || c->played)
                continue;
            c->SetPosition(hand->GetNextX(), hand->GetNextY());
            c->SetPriority(hand->NextPriority());
            hand->AdvanceCursor();
            faces ? c->ShowFace() : c->ShowBack();
        }
        hand->Relayout(state_.options.rankOrder, 0);
    }
    if (tray_)
        tray_->PlaceCards();
    PlaceCrib();
    // The pile again, card by card, a new count where a card would pass 31.
    playedCards_.RemoveAll();
    int count = 0;
    for (int i = 0; i < state_.playedCount && deck_; ++i) {
        CribCard* c = deck_->CardAt(state_.played[i]);
        if (!c)
            continue;
        if (count + c->CountValue() > 31) {
            count = 0;
            if (trick_)
                trick_->MarkPlayed(playedCards_);
        }
        count += c->CountValue();
        CribCard* last = playedCards_.Count() ? playedCards_.Get<CribCard>(playedCards_.Count() - 1) : nullptr;
        c->SetLayer(last ? last->GetPriority() + 2 : 5);
        c->played = 1;
        c->ShowFace();
        playedCards_.AddToEnd(c);
        int x = 0, y = 0;
        if (trick_)
            trick_->NextPlace(state_.HolderOf(state_.played[i]), &x, &y);
        c->SetPosition(x, y);
        c->SetPriority(c->GetLayer());
    }
    if (state_.pile.count == 0 && state_.playedCount > 0 && trick_)
        trick_->MarkPlayed(playedCards_);
    GoTo(CS_CONTINUE, -1);
    if (state_.cribCount == kKept && state_.playedCount > 0) {
        if (stockView_)
            stockView_->Show();
        if (stockBaseView_)
            stockBaseView_->Show();
        if (goButton_) {
            goButton_->Show();
            if (state_.goButton)
                goButton_->Enable();
        }
        if (countView_)
            countView_->Show();
        ShowCountText();
        GoTo(CS_PEG_TURN, -1);
    }
    if (Session()) {
        if (state_.pile.count == 31)
            state_.ResetCount();
        if (state_.AllPlayed()) {
            state_.restoring = 0;
            GoTo(CS_START_HAND, 0);
            return;
        }
    } else if (kelScript* s = Script()) {
        s->SetTimer(0);
    }
    state_.restoring = 0;
    Log("cribbage: restored");
}
