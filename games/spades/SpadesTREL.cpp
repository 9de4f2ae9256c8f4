#include "games/spades/SpadesTREL.h"

#include <cstring>
#include <new>

#include "games/spades/SpadesGame.h"
#include "network/NetworkText.h"
#include "network/TREL.h"

using namespace spades;

namespace {

SpadesTREL* g_glue = nullptr;

// Pictures a network peer may give its seat: the standard ones.
constexpr int kLastStandardPicture = 14;

GameTREL* MakeSpadesTREL(TREL* session) { return new SpadesTREL(session); }

// The comparison of two machines' records. A departure changes the next
// replacement (byte 12) and the seat's kind on each machine when that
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

SpadesTREL* CurrentSpadesTREL() { return g_glue; }

void InstallSpadesNetwork() { RegisterNetworkGame("Spades", MakeSpadesTREL); }

SpadesTREL::SpadesTREL(TREL* session) : GameTREL(session) { g_glue = this; }

SpadesTREL::~SpadesTREL() {
    if (g_glue == this)
        g_glue = nullptr;
}

int SpadesTREL::HasGame() { return CurrentSpadesGame() ? 1 : 0; }

int SpadesTREL::IsReadyForMessages() {
    SpadesGame* game = CurrentSpadesGame();
    return game ? game->IsReadyForMessages() : 0;
}

int16_t SpadesTREL::GetActingPlayer() {
    SpadesGame* game = CurrentSpadesGame();
    return static_cast<int16_t>(game ? game->GetActingPlayer() : 0);
}

int SpadesTREL::IsMyTurn() {
    SpadesGame* game = CurrentSpadesGame();
    return game && game->IsMyTurn() ? 1 : 0;
}

uint8_t* SpadesTREL::AllocState() {
    auto* record = new (std::nothrow) uint8_t[kRecordSize];
    if (record)
        std::memset(record, 0, kRecordSize);
    return record;
}

void SpadesTREL::FreeState(uint8_t* record) { delete[] record; }

uint16_t SpadesTREL::StateSize() { return kRecordSize; }

void SpadesTREL::GetCurrentState(uint8_t* record) {
    if (SpadesGame* game = CurrentSpadesGame())
        game->WriteNetState(record);
}

void SpadesTREL::SetState(const uint8_t* record) {
    if (SpadesGame* game = CurrentSpadesGame())
        game->ReadNetState(record);
}

void SpadesTREL::BuildStateWithMove(const uint8_t* received, uint8_t* out) {
    if (SpadesGame* game = CurrentSpadesGame())
        game->BuildStateWithMove(RecordMove(received), out);
}

int SpadesTREL::EqualStates(const uint8_t* a, const uint8_t* b) {
    return CurrentSpadesGame() && NetworkRecordsEqual(a, b) ? 1 : 0;
}

int SpadesTREL::ApplyMove(const uint8_t* record) {
    SpadesGame* game = CurrentSpadesGame();
    SpadesMove move = RecordMove(record);
    if (!game || !game->AcceptsMove(move))
        return 0;
    game->ApplyMove(move);
    return 1;
}

void SpadesTREL::DescribeState(const uint8_t* record, char* text, int size) {
    SpadesGame* game = CurrentSpadesGame();
    if (game)
        DescribeMove(RecordMove(record), game->State(), text, size);
    else if (text && size > 0)
        text[0] = 0;
}

int SpadesTREL::InSharedTurn() {
    SpadesGame* game = CurrentSpadesGame();
    return game ? game->WaitingForPlayAgain() : 0;
}

int SpadesTREL::PlayerReady(int sender, Message*) {
    SpadesGame* game = CurrentSpadesGame();
    return game && game->PlayerReady(sender) ? 1 : 0;
}

int SpadesTREL::AddPlayer(int) { return 0; }

int SpadesTREL::RemovePlayer(int player) {
    if (SpadesGame* game = CurrentSpadesGame())
        game->PlayerLeft(player);
    else if (session_)
        session_->SetLeft(player, true);
    return 1;
}

void SpadesTREL::PlayerInfo(int sender, Message* message) {
    SpadesGame* game = CurrentSpadesGame();
    int picture = 0;
    if (game && ReadIntParameter(message, "GENDER", 0, kLastStandardPicture, &picture))
        game->PlayerPicture(sender, picture);
}

void SpadesTREL::Detach() {
    if (g_glue == this)
        g_glue = nullptr;
}

bool SpadesTREL::AcceptsState(const uint8_t* record) {
    SpadesGame* game = CurrentSpadesGame();
    return game && game->CheckRecord(record);
}

void SpadesTREL::SendPlayerInfo() {
    if (SpadesGame* game = CurrentSpadesGame())
        game->SendPlayerInfo();
}
