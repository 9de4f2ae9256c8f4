#pragma once
// The question shown when more people are signed in than a game allows:
// keep the first ones and sign out the rest, cancel, or open Player Setup.
#include <cstddef>

class TooManyLoginsDialog;

// The message for a game whose limit of humans at this computer is humans,
// with the names of the first seats.
void TooManyLoginsText(int humans, char* out, size_t size);

// Asks about a request of room; true when the question was put (the
// request then waits for the answer).
bool OpenTooManyLoginsDialog(int room);

// The answers: 0 OK (sign out the rest and enter the room), 1 Cancel, 2 Players.
void AnswerTooManyLogins(int room, int answer);
