#pragma once
// Who plays each seat of a four-seat game by the session, as a rules
// object checks a received seating move against it.

namespace seats {

struct SeatPlayers {
    bool person[4] = {};   // a person plays the seat: it stays a person's
    bool nobody[4] = {};   // no player has the seat: a computer takes it

    // Whether a seating may give the seat a person (or a computer).
    bool Fits(int seat, bool personOccupant) const {
        return personOccupant ? !nobody[seat] : !person[seat];
    }
};

}  // namespace seats
