#include "games/hearts/HeartsTREL.h"

#include <cstring>
#include <new>

#include "games/hearts/HeartsGame.h"
#include "network/NetworkText.h"
#include "network/TREL.h"

using namespace hearts;

namespace {

HeartsTREL* g_glue = nullptr;

// Pictures a network peer may give its seat: the standard ones.
constexpr int kLastStandardPicture = 14;

GameTREL* MakeHeartsTREL(TREL* session) { return new HeartsTREL(session); }

// The comparison of two machines' records. A departure changes the next
// replacement (byte 12) and the seat's type on each machine when that
// machine notices it, a moment apart from the others; those fields are left
// out, so that the departure alone never resynchronises a machine.
bool NetworkRecordsEqual(const uint8_t* a, const uint8_t* b) {
    uint8_t x[kRecordSize], y[kRecordSize];
    std::memcpy(x, a, kRecordSize);
    std::memcpy(y, b, kRecordSize);
    x[kRecordReplacement] = y[kRecordReplacement] = 0;
    for (int i = 0; i < kSeats; ++i)
        x[kRecordSeats + kSeatBlockSize * i + 1] = y[kRecordSeats + kSeatBlockSize * i + 1] = 0;
    return RecordsEqual(x, y);
}

}  // namespace

HeartsTREL* CurrentHeartsTREL() { return g_glue; }

void InstallHeartsNetwork() { RegisterNetworkGame("Hearts", MakeHeartsTREL); }

HeartsTREL::HeartsTREL(TREL* session) : GameTREL(session) { g_glue = this; }

HeartsTREL::~HeartsTREL() {
    if (g_glue == this)
        g_glue = nullptr;
}

int HeartsTREL::HasGame() { return CurrentHeartsGame() ? 1 : 0; }

int HeartsTREL::IsReadyForMessages() {
    HeartsGame* game = CurrentHeartsGame();
    return game ? game->IsReadyForMessages() : 0;
}

int16_t HeartsTREL::GetActingPlayer() {
    HeartsGame* game = CurrentHeartsGame();
    return static_cast<int16_t>(game ? game->GetActingPlayer() : 0);
}

int HeartsTREL::IsMyTurn() {
    HeartsGame* game = CurrentHeartsGame();
    return game && game->IsMyTurn() ? 1 : 0;
}

uint8_t* HeartsTREL::AllocState() {
    auto* record = new (std::nothrow) uint8_t[kRecordSize];
    if (record)
        std::memset(record, 0, kRecordSize);
    return record;
}

void HeartsTREL::FreeState(uint8_t* record) { delete[] record; }

uint16_t HeartsTREL::StateSize() { return kRecordSize; }

void HeartsTREL::GetCurrentState(uint8_t* record) {
    if (HeartsGame* game = CurrentHeartsGame())
        game->WriteNetState(record);
}

void HeartsTREL::SetState(const uint8_t* record) {
    if (HeartsGame* game = CurrentHeartsGame())
        game->ReadNetState(record);
}

void HeartsTREL::BuildStateWithMove(const uint8_t* received, uint8_t* out) {
    if (HeartsGame* game = CurrentHeartsGame())
        game->BuildStateWithMove(RecordMove(received), out);
}

int HeartsTREL::EqualStates(const uint8_t* a, const uint8_t* b) {
    return CurrentHeartsGame() && NetworkRecordsEqual(a, b) ? 1 : 0;
}

int HeartsTREL::ApplyMove(const uint8_t* record) {
    HeartsGame* game = CurrentHeartsGame();
    return game && game->ApplyMove(RecordMove(record)) ? 1 : 0;
}

void HeartsTREL::DescribeState(const uint8_t* record, char* text, int size) {
    HeartsGame* game = CurrentHeartsGame();
    if (game)
        DescribeMove(RecordMove(record), game->State(), text, size);
    else if (text && size > 0)
        text[0] = 0;
}

int HeartsTREL::InSharedTurn() {
    HeartsGame* game = CurrentHeartsGame();
    return game ? game->WaitingForAll() : 0;
}

int HeartsTREL::PlayerReady(int sender, Message*) {
    HeartsGame* game = CurrentHeartsGame();
    return game && game->PlayerReady(sender) ? 1 : 0;
}

int HeartsTREL::AddPlayer(int) { return 0; }

int HeartsTREL::RemovePlayer(int player) {
    if (HeartsGame* game = CurrentHeartsGame())
        game->PlayerLeft(player);
    else if (session_)
        session_->SetLeft(player, true);
    return 1;
}

void HeartsTREL::PlayerInfo(int sender, Message* message) {
    HeartsGame* game = CurrentHeartsGame();
    int picture = 0;
    if (game && ReadIntParameter(message, "GENDER", 0, kLastStandardPicture, &picture))
        game->PlayerPicture(sender, picture);
}

void HeartsTREL::Detach() {
    if (g_glue == this)
        g_glue = nullptr;
}

bool HeartsTREL::AcceptsState(const uint8_t* record) {
    HeartsGame* game = CurrentHeartsGame();
    return game && game->CheckRecord(record);
}

void HeartsTREL::SendPlayerInfo() {
    if (HeartsGame* game = CurrentHeartsGame())
        game->SendPlayerInfo();
}
