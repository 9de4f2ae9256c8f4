#include "games/gin/GinTREL.h"

namespace {
GameTREL* MakeGinTREL(TREL* session) { return new GinTREL(session); }
}  // namespace

GinTREL* CurrentGinTREL() { return static_cast<GinTREL*>(GinTREL::Current()); }

void InstallGinNetwork() { RegisterNetworkGame("Gin Rummy", MakeGinTREL); }

bool GinTREL::ShowsSeatReplaced(const uint8_t* record, int player) {
    GinTable* table = CurrentGinTable();
    if (!table || !record || player < 0 || player >= gin::kSeats)
        return false;
    return table->State().seats[player].computer == 0 &&
           record[gin::kRecordSeats + gin::kSeatBlockSize * player] != 0;
}
