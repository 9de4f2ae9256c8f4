/*
 * Gives the shell's special rooms their shared services: season, music, cursor, sign-in, home room
 * and room changes. The helpers look up the game, sounder, window or hook when it is needed and do
 * without it if there is none, so the rooms need not check. The cursor and the sign-in flag are
 * file-wide, shared by the rooms rather than kept in one.
 */
#include "shell/rooms/SpecialRoom.h"

#include "platform/Util.h"
#include "platform/Window.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "sound/Sounder.h"
#include "shell/ShellHooks.h"
#include "shell/rooms/Seasons.h"

namespace {
// Set when a home room opened the sign-in dialog; the home rooms' constructors
// clear it.
bool g_signInOpen = false;
int g_cursor = 0;
}  // namespace

bool InsideArea(const Corner (&area)[4], int x, int y) { return PointInPolygon(Corner{x, y}, area, 4) != 0; }

void SpecialRoom::SetCursor(int cursor) {
    // Recorded even when there is no window, so RoomCursor reports the last request.
    g_cursor = cursor;
    if (cursor == 0)
        scene::SetDefaultCursor();
    else if (Window* window = MainWindow())
        window->SetCursor(cursor);
}

int SpecialRoom::RoomCursor() { return g_cursor; }

SpecialRoom::SpecialRoom() {
    soundA_ = new kelSound(nullptr);
    soundB_ = new kelSound(nullptr);
    ComputeSeason();
}

SpecialRoom::~SpecialRoom() {
    // The song plays through the shared sounder, so deleting the two sounds below would not end
    // it.
    StopSong();
    delete soundA_;
    delete soundB_;
    soundA_ = soundB_ = nullptr;
}

// Runs in the constructor; a later change of setting or date shows only after another call.
void SpecialRoom::ComputeSeason() {
    Game* game = TheGame();
    season_ = SeasonToday(game ? game->SeasonSetting() : SEASONS_NORTH);
}

void SpecialRoom::PlayMusic(int song) {
    if (Sounder* sounder = TheSounder())
        sounder->PlayMusic(song);
}

void SpecialRoom::StopSong() {
    if (Sounder* sounder = TheSounder())
        sounder->StopSong();
}

bool SpecialRoom::PlayerSignedIn() {
    Game* game = TheGame();
    return game && game->GetPlayerPicture() != kNoPicture;
}

bool SpecialRoom::SignInOpen() { return g_signInOpen; }

void SpecialRoom::OpenSignIn() {
    if (Hooks().showSignIn) {
        // Set before the hook runs, so that SignInOpen is already true while the dialog is being
        // opened.
        g_signInOpen = true;
        Hooks().showSignIn();
    }
}

void SpecialRoom::ForgetSignIn() { g_signInOpen = false; }

void SpecialRoom::OpenSignInIfNeeded() {
    if (!SignInOpen() && !PlayerSignedIn())
        OpenSignIn();
}

void SpecialRoom::EndNetworkSession() {
    if (NetworkSessionExists() && Hooks().endNetworkSession)
        Hooks().endNetworkSession();
}

bool SpecialRoom::FaceMakerOpen() { return Hooks().faceMakerOpen && Hooks().faceMakerOpen(); }

void SpecialRoom::RequestRoom(int room) {
    if (kelGame* game = CurrentGame())
        game->RequestRoom(room);
}

int SpecialRoom::HomeRoom() {
    Game* game = TheGame();
    return game ? game->Record().HomeRoom() : kRoomStart;
}

void SpecialRoom::SetHomeRoom(int room) {
    if (Game* game = TheGame())
        game->Record().SetHomeRoom(room);
}
