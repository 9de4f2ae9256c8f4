/*
 * Deals with more people signed in than a game room takes. CheckTooManyPlayers decides whether a
 * dialog is needed, TooManyLoginsText words the question, and AnswerTooManyLogins acts on the
 * reply. The text names the first seats as those who stay, and the answer empties the seats after
 * them.
 */
#include "shell/TooManyLogins.h"

#include <cstdio>
#include <cstring>

#include "shell/Game.h"
#include "scene/kelGame.h"

void TooManyLoginsText(int humans, char* out, size_t size) {
    if (!out || size == 0)
        return;
    Game* game = TheGame();
    const char* n[4] = {"", "", "", ""};
    for (int i = 0; game && i < 4; ++i)
        n[i] = game->Seat(i).name;
    // The seat names are fixed fields; copies keep them terminated.
    char names[4][17];
    for (int i = 0; i < 4; ++i)
        std::snprintf(names[i], sizeof names[i], "%.16s", n[i]);
    // Four names of 16 characters and the words around them fit well within 160.
    char first[160];
    switch (humans) {
    case 1:
        std::snprintf(first, sizeof first, "Only %s will be able to play this game.", names[0]);
        break;
    case 2:
        std::snprintf(first, sizeof first, "Only %s and %s will be able to play this game.", names[0], names[1]);
        break;
    case 3:
        std::snprintf(first, sizeof first, "Only %s, %s, and %s will be able to play this game.", names[0], names[1],
                      names[2]);
        break;
    case 4:
        std::snprintf(first, sizeof first, "Only %s, %s, %s, and %s will be able to play this game.", names[0],
                      names[1], names[2], names[3]);
        break;
    default:
        std::snprintf(first, sizeof first, "Only the first %d people signed in will be able to play this game.",
                      humans);
        break;
    }
    std::snprintf(out, size, "%s  The rest will be signed out.  Is this OK?", first);
}

void AnswerTooManyLogins(int room, int answer) {
    Game* game = TheGame();
    if (!game)
        return;
    // Runs for every answer; one other than 0 or 2 does nothing more.
    game->TooManyDialogClosed();
    if (answer == 0) {
        int seats, minimum, humans;
        game->GetSeatLimits(room, &seats, &minimum, &humans);
        // With a limit of 2, seats 0 and 1 stay and the rest are emptied before the room is
        // requested.
        for (int i = humans; i < kSeatCount; ++i)
            if (i >= 0)
                game->EmptySeat(i);
        game->RequestRoom(room);
    } else if (answer == 2) {
        game->ShowPlayersDialog();
    }
}

namespace {
// Leaves out 14, the lip-sync room.
bool IsGameRoom(int room) { return room >= 0 && room <= 13; }
}  // namespace

// The game's check before it enters a game room for more people than the
// room seats: 1 while the dialog is open or opened now.
int Game::CheckTooManyPlayers(int room) {
    if (NetworkSessionExists())
        return 0;
    int current = roomNumber_;
    // Only a move out of the home room or a game room is checked.
    if (current != HomeRoom() && !IsGameRoom(current))
        return 0;
    if (!IsGameRoom(room))
        return 0;
    int seats, minimum, humans;
    GetSeatLimits(room, &seats, &minimum, &humans);
    if (CountSignedIn() <= humans)
        return 0;
    // A dialog already open counts as the answer, so a second one isn't opened.
    if (tooMany_)
        return 1;
    return OpenTooManyLoginsDialog(room) ? 1 : 0;
}
