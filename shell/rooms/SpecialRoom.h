#pragma once
// The base of the shell's own rooms: what they share of the card-table room
// base (the season of the cabin, the room picture, two sound players, the
// room music) and the services of the layers around them (the sign-in
// dialog, the network session, the sound output).
#include "shell/ShellRoom.h"

class kelSound;

// A corner of an area of the play area (areas are quadrilaterals).
struct Corner {
    int x, y;
};
// True when the point lies in the quadrilateral or on its edge.
bool InsideArea(const Corner (&area)[4], int x, int y);

class SpecialRoom : public ShellRoom {
public:
    SpecialRoom();
    // Stops the room music and deletes the two sound players.
    ~SpecialRoom() override;

    // The season from the player's season setting and today's date.
    void ComputeSeason();
    int GetSeason() const { return season_; }
    // The room picture (the shell's rooms use it as given).
    void SetBackground(int picture) { SetPicture(picture); }
    kelSound* GetSoundA() const { return soundA_; }
    kelSound* GetSoundB() const { return soundB_; }

    // The room music: a song number, -1 a random one, 0 none.
    static void PlayMusic(int song);
    static void StopSong();

    // True when the current player record names a player.
    static bool PlayerSignedIn();
    // The program-wide sign-in dialog: open, opened (when the player layer
    // is there) and forgotten by the home rooms' constructors.
    static bool SignInOpen();
    static void OpenSignIn();
    static void ForgetSignIn();
    // Opens the sign-in dialog when it is not open and nobody is signed in.
    static void OpenSignInIfNeeded();
    // Resets and deletes the network session when one exists.
    static void EndNetworkSession();
    // True while the room's face editor is open.
    static bool FaceMakerOpen();
    // The pointer's shape: a cursor resource number, 0 the default arrow.
    static void SetCursor(int cursor);
    // The shape the rooms last set.
    static int RoomCursor();
    // Asks the game for a room (9000 stands for the home room).
    static void RequestRoom(int room);
    // The player's home room (9000 start room, 9010 space, 9012 cabin).
    static int HomeRoom();
    static void SetHomeRoom(int room);

protected:
    int season_ = 0;
    kelSound* soundA_ = nullptr;
    kelSound* soundB_ = nullptr;
};
