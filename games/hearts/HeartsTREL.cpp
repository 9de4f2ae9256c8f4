/*
 * Ties Hearts to the network session by registering a factory for its glue and describing each
 * seat through its character and hand.
 */
#include "games/hearts/HeartsTREL.h"

#include "games/hearts/HeartsTable.h"
#include "network/SeatPictures.h"

namespace {
GameTREL* MakeHeartsTREL(TREL* session) { return new HeartsTREL(session); }
}  // namespace

// The cast is unchecked and relies on the current glue being the Hearts one.
HeartsTREL* CurrentHeartsTREL() { return static_cast<HeartsTREL*>(HeartsTREL::Current()); }

void InstallHeartsNetwork() { RegisterNetworkGame("Hearts", MakeHeartsTREL); }

int HeartsGlueTraits::DescribeSeats(Game* game, SeatPicture* out, int max) {
    return seats::DescribeSeatsOf(game, out, max, [](const HeartsPlayer* p) { return p->GetCharacter(); },
                                  [](const HeartsPlayer* p) { return p->GetHand(); });
}
