/*
 * Registers Spades with the network layer under its name, supplying a factory that wraps each
 * session in a SpadesTREL, and describes seats by each player's character and hand pictures.
 */
#include "games/spades/SpadesTREL.h"

#include "games/spades/SpadesTable.h"
#include "network/SeatPictures.h"

namespace {
GameTREL* MakeSpadesTREL(TREL* session) { return new SpadesTREL(session); }
}  // namespace

// The cast is unchecked, so the current glue must be a SpadesTREL or null.
SpadesTREL* CurrentSpadesTREL() { return static_cast<SpadesTREL*>(SpadesTREL::Current()); }

void InstallSpadesNetwork() { RegisterNetworkGame("Spades", MakeSpadesTREL); }

int SpadesGlueTraits::DescribeSeats(Game* game, SeatPicture* out, int max) {
    return seats::DescribeSeatsOf(game, out, max, [](const SpadesPlayer* p) { return p->GetCharacter(); },
                                  [](const SpadesPlayer* p) { return p->GetHand(); });
}
