#pragma once
// The card-table room: the base of every game room (and of the shell's
// special rooms). It keeps the room's own eight seat records that Player
// Setup edits, the computer and human characters seated in the room, the
// blinking turn highlight and the turn marker, the idle remarks of the
// computer characters, the background and season, and the operations
// through which the menus and dialogs reach the game on the table.
#include <cstdint>

#include "scene/kelList.h"
#include "shell/ShellRoom.h"
#include "shell/UserRecord.h"

class BoardCharacter;
class BoardSave;
class kelScript;
class kelSound;
class kelView;

class BoardRoom : public ShellRoom {
public:
    static constexpr int kTurnMarker = 27634;
    static constexpr int kTurnMarkerPriority = 220;
    static constexpr uint32_t kIdleMs = 15000;
    static constexpr uint32_t kBlinkMs = 300;
    static constexpr int kRandomBackground = -3;
    static constexpr int kSpaceBackground = 4025;
    // Idle chatter gives up after this many draws of busy characters.
    static constexpr int kIdleDraws = 20;

    BoardRoom();
    ~BoardRoom() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void Update() override;

    // ---- the operations the menus and dialogs call; the base does little ----
    virtual void CharacterRestored(BoardCharacter* character, int kind);
    virtual void EjectPlayer(BoardCharacter* character);
    virtual int SpareQueryA() { return 0; }
    virtual int SpareQueryB() { return 0; }
    // Nonzero while the game waits for the human (idle remarks allowed).
    virtual int CanIdleChatter() { return 0; }
    // Nonzero for the character that is to act now.
    virtual int IsCharacterBusy(BoardCharacter* character);
    virtual void CardBackChanged(int backPicture);
    virtual void CardFacesChanged(int faceBase);
    void WriteSaveSeats() override;
    virtual void UnpackGameState() {}
    // Whether bytes read from a saved game (size as the room handed its
    // buffer to BoardSave::SaveRestore) are a game this room can unpack;
    // nothing changes. A room that saves games checks every byte; the base
    // refuses everything.
    virtual bool CheckSavedGame(const uint8_t* data, int size) {
        (void)data;
        (void)size;
        return false;
    }
    virtual void SettingsChanged() {}
    virtual void SpareAction() {}
    // Empties seat index and moves it behind the occupied seats.
    virtual void ClearSeat(int index);
    virtual void RecordSeats() {}
    virtual void SeatRefreshed(int index);
    virtual void ShowSeatExtras(int index);
    virtual void CommitSeats() {}
    virtual void RemoveSeatExtras() {}
    virtual void PrepareSeatOptions(int index);
    virtual void ApplySeatOptions(int index);
    virtual void RemoveSeatOptions(int index);
    // For PrepareSeatOptions of a game without per-seat options.
    static void HideSeatOptionControls();
    // For PrepareSeatOptions of a game without skill levels.
    static void HideGamePieceControls();

    BoardCharacter* FindComputerCharacter(int index) override;
    int StoreHumanGameBlock(const char* name, int game, const void* block) override;

    // ---- turn display ----
    void SetTurnCharacter(BoardCharacter* character);
    BoardCharacter* GetTurnCharacter() const { return turnCharacter_; }
    void BlinkTurnCharacter();
    // Null hides the marker.
    void ShowTurnMarker(BoardCharacter* character);
    kelView* GetTurnMarker() const { return turnMarker_; }
    // Cues the script at once; the name is not shown.
    void AnnounceTurn(kelScript* script, const char* name);

    // ---- idle chatter ----
    void IdleChatter(int resetOnly);
    BoardCharacter* RandomCharacter();
    void SilenceCharacters();

    // ---- background and season ----
    void ComputeSeason();
    int GetSeason() const { return season_; }
    int SeasonBackground() const;
    static int SpaceBackground() { return kSpaceBackground; }
    void SetBackground(int picture);
    int GetBackground() const { return GetPicture(); }
    static bool IsHomeSpace();
    static bool IsHomeCabin();
    // The 27 table pictures in their order.
    static int TablePicture(int index);

    // ---- seats ----
    SeatRecord& Seat(int index) { return seats_[index & 7]; }
    void RecordSeat(int index, BoardCharacter* character);
    void EmptySeat(int index);
    void ApplySeatToCharacter(int index, BoardCharacter* character);
    void CommitSeat(int index, BoardCharacter* character);
    void SyncSignedInPlayers();
    int DialogSeatIndex(int index);

    // ---- for the games ----
    // "Win"/"win" for a character named "You"/"you", else "Wins"/"wins"; the
    // text is valid until the next call.
    static const char* WinVerb(BoardCharacter* character, int capitalised);
    static void EnableSaveMenu(int enable);
    // The game speed's delay in ticks for a kind of pause; 0 without a game.
    static int SpeedDelay(int kind);
    BoardSave* GetSave() const { return save_; }
    // The room owns the object it is given (the old one is deleted).
    void SetSave(BoardSave* save);
    kelSound* GetSoundA() const { return soundA_; }
    kelSound* GetSoundB() const { return soundB_; }
    // The room number this room was built for.
    int GetRoomNumber() const { return roomNumber_; }

    // The characters seated in the room, in seating order (not owned).
    kelList& Computers() { return computers_; }
    kelList& Humans() { return humans_; }
    // Called by the characters as they change occupant.
    void AddCharacter(BoardCharacter* character);
    void RemoveCharacter(BoardCharacter* character);

    // The program-wide idle clock (milliseconds).
    static uint32_t IdleClock();

    // ---- for the scenario runner (table/TableHarness.cpp) ----
    // The human seat's decisions made by the game's computer player and
    // applied as a click would; false when the room has no game for it.
    virtual bool SetAutoplay(bool on) {
        (void)on;
        return false;
    }
    virtual bool GetAutoplay() const { return false; }
    // The game's description of its state and moves, lines ended by '\n',
    // cut to fit size (with its end); -1 when the room has no game.
    virtual int DescribeState(char* out, int size) {
        (void)out;
        (void)size;
        return -1;
    }

protected:
    bool IsGameRoom() const { return roomNumber_ >= 0 && roomNumber_ <= 13; }
    bool IsTableRoom() const { return roomNumber_ >= 0 && roomNumber_ <= 14; }

    BoardCharacter* turnCharacter_ = nullptr;
    kelView* turnMarker_ = nullptr;
    int32_t highlightState_ = 0;
    uint32_t blinkClock_ = 0;
    BoardSave* save_ = nullptr;
    kelList computers_;
    kelList humans_;
    SeatRecord seats_[8];
    uint8_t season_ = 0;
    kelSound* soundA_ = nullptr;
    kelSound* soundB_ = nullptr;
    int roomNumber_ = -1;
};

// The current room as a card-table room, or null.
BoardRoom* CurrentBoardRoom();
