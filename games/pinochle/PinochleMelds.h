#pragma once
// The meld finder: each call finds the first kind of meld a seat's hand (or,
// for the local person, the selected cards) holds, in a fixed order, takes
// as many copies as the game type allows, records them in the seat's meld
// list, marks the cards used and gives a nominal count of points (0 when
// nothing was found). The points that count are the meld list's values.
#include "games/pinochle/PinochleState.h"

namespace pinochle {

// The seat's meld tests. With useSelection (the local person's seat) the
// selected cards must form the meld exactly; the hand part always holds.
struct MeldTests {
    PinochleState& state;
    int seat;
    bool useSelection;

    bool HasRun() const;
    bool HasRoyalMarriage() const;
    bool HasAround(int rank) const;
    bool HasPinochle() const;
    bool HasMarriage(int suit) const;
    bool HasDix() const;
    bool HasRunSelected() const;
};

// One kind of meld recorded; its nominal points, 0 when none was found.
int FindMeld(PinochleState& state, int seat, bool useSelection);
// Every meld of a computer seat, in the finder's order; the seat's new meld
// total (also stored).
int MeldAll(PinochleState& state, int seat);

}  // namespace pinochle
