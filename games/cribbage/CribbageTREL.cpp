/*
 * Passes the network session's questions on to the Cribbage game in play and answers with a
 * neutral value when there is none. The glue holds no game state; g_glue just points to the newest
 * instance, set by the constructor and cleared by Detach or the destructor. A received record goes
 * through ApplyMove, which checks its sender with SenderMayMove before the game gets the decoded
 * move. InstallCribbageNetwork has to run before a session can create this glue by the game's
 * name.
 */
#include "games/cribbage/CribbageTREL.h"

#include <cstring>
#include <new>

#include "games/cribbage/CribbageGame.h"
#include "network/NetworkText.h"
#include "network/SeatGlue.h"
#include "platform/Debug.h"

using namespace crib;

namespace {

CribbageTREL* g_glue = nullptr;
// Byte offset of the sending seat within a record, which is separate from the move that RecordMove
// decodes.
constexpr int kRecordSender = 4;

GameTREL* MakeCribbageTREL(TREL* session) { return new CribbageTREL(session); }

}  // namespace

CribbageTREL* CurrentCribbageTREL() { return g_glue; }

void InstallCribbageNetwork() { RegisterNetworkGame("Cribbage", MakeCribbageTREL); }

CribbageTREL::CribbageTREL(TREL* session) : GameTREL(session) { g_glue = this; }

CribbageTREL::~CribbageTREL() {
    // A newer glue may have taken over g_glue already; clearing it without this test would cut off
    // the live instance.
    if (g_glue == this)
        g_glue = nullptr;
}

int CribbageTREL::HasGame() { return CurrentCribbageGame() ? 1 : 0; }

int CribbageTREL::IsReadyForMessages() {
    Cribbage_Game* g = CurrentCribbageGame();
    return g ? g->IsReadyForMessages() : 0;
}

int16_t CribbageTREL::GetActingPlayer() {
    Cribbage_Game* g = CurrentCribbageGame();
    return static_cast<int16_t>(g ? g->GetActingPlayer() : 0);
}

int CribbageTREL::IsMyTurn() {
    Cribbage_Game* g = CurrentCribbageGame();
    return g && g->IsMyTurn() ? 1 : 0;
}

// Gives null when memory runs out, as the allocation does not throw. The record goes back through
// FreeState, whose delete[] matches the array made here.
uint8_t* CribbageTREL::AllocState() {
    auto* record = new (std::nothrow) uint8_t[kRecordSize];
    if (record)
        std::memset(record, 0, kRecordSize);
    return record;
}

void CribbageTREL::FreeState(uint8_t* record) { delete[] record; }

uint16_t CribbageTREL::StateSize() { return kRecordSize; }

void CribbageTREL::GetCurrentState(uint8_t* record) {
    if (Cribbage_Game* g = CurrentCribbageGame())
        g->WriteNetState(record);
}

void CribbageTREL::SetState(const uint8_t* record) {
    if (Cribbage_Game* g = CurrentCribbageGame())
        g->ReadNetState(record);
}

void CribbageTREL::BuildStateWithMove(const uint8_t* received, uint8_t* out) {
    if (Cribbage_Game* g = CurrentCribbageGame())
        g->BuildStateWithMove(RecordMove(received), out);
}

int CribbageTREL::EqualStates(const uint8_t* a, const uint8_t* b) {
    Cribbage_Game* g = CurrentCribbageGame();
    return g && g->CompareNetState(a, b) ? 1 : 0;
}

bool CribbageTREL::SenderMayMove(const uint8_t* record) {
    Cribbage_Game* g = CurrentCribbageGame();
    if (!g || !record)
        return false;
    int sender = record[kRecordSender];
    CribMove move = RecordMove(record);
    switch (move.Type()) {
    case MOVE_NONE:
        // A record without a move passes from any sender, as there is no seat's turn to protect.
        return true;
    case MOVE_SEEDAI:
    case MOVE_DEAL:
        return sender == g->GetActingPlayer();
    case MOVE_PLAY:
        // A discard names its seat in byte 4 of the move and is checked against that, so a seat
        // may discard while the other one is current.
        if (move.bytes[1] == PLAY_CRIB)
            return sender == move.bytes[4];
        return sender == g->State().current;
    default:
        return false;
    }
}

int CribbageTREL::ApplyMove(const uint8_t* record) {
    Cribbage_Game* g = CurrentCribbageGame();
    if (!g)
        return 0;
    if (!SenderMayMove(record)) {
        DebugPrintf("Cribbage: a move from player %d, who does not play that seat, refused\n", record[kRecordSender]);
        return 0;
    }
    return g->ApplyMove(RecordMove(record)) ? 1 : 0;
}

void CribbageTREL::DescribeState(const uint8_t* record, char* text, int size) {
    if (Cribbage_Game* g = CurrentCribbageGame())
        g->DescribeMove(RecordMove(record), text, size);
    else if (text && size > 0)
        text[0] = 0;
}

int CribbageTREL::PlayerReady(int sender, Message*) {
    if (Cribbage_Game* g = CurrentCribbageGame())
        g->PlayerReady(sender);
    return 0;
}

int CribbageTREL::RemovePlayer(int player) {
    // The session marks the player as gone even when no game is running to be told.
    seats::MarkLeft(session_, player);
    if (Cribbage_Game* g = CurrentCribbageGame())
        g->OpponentLeft();
    return 1;
}

void CribbageTREL::PlayerInfo(int sender, Message* message) {
    Cribbage_Game* g = CurrentCribbageGame();
    int picture = 0;
    // The seat range is tested first, so the message of a sender outside the two seats is not even
    // read.
    if (g && sender >= 0 && sender < kSeats &&
        ReadIntParameter(message, "GENDER", 0, seats::kLastStandardPicture, &picture)) {
        g->PlayerPicture(sender, picture);
        seats::LogPicture(sender, picture);
    }
}

void CribbageTREL::Detach() {
    // From here CurrentCribbageTREL gives null although the object still exists; the destructor's
    // own test then finds nothing to clear.
    if (g_glue == this)
        g_glue = nullptr;
}

bool CribbageTREL::AcceptsState(const uint8_t* record) {
    Cribbage_Game* g = CurrentCribbageGame();
    return g && record && g->CheckRecord(record);
}

void CribbageTREL::SendPlayerInfo() {
    if (Cribbage_Game* g = CurrentCribbageGame())
        g->SendPlayerInfo();
}
