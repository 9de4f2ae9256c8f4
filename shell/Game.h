#pragma once
// The one game object of the program: the main loop of the scene library
// with the shell's rules on top. It owns the current player's record and the
// eight signed-in seats, builds every room by number and checks that no
// more people are signed in than the chosen game allows.
#include <cstdint>

#include "scene/kelGame.h"
#include "shell/UserRecord.h"

class BoardCharacter;
class ShellRoom;

// What the face maker tells after it saved a face; nothing listens yet.
class FaceOwner {
public:
    void SetFaceFile(const char* fileName) { (void)fileName; }
};
class TooManyLoginsDialog;

// Room numbers.
enum : int {
    kRoomSolitaire = 0,
    kRoomCribbage = 1,
    kRoomHearts = 2,
    kRoomSpades = 3,
    kRoomOldMaid = 4,
    kRoomGinRummy = 5,
    kRoomEuchre = 6,
    kRoomCrazyEights = 7,
    kRoomWar = 8,
    kRoomPoker = 9,
    kRoomBridge = 10,
    kRoomPinochle = 11,
    kRoomMemoryMatch = 12,
    kRoomGoFish = 13,
    kRoomLipSync = 14,
    kRoomHome = 9000,      // stands for the player's home room; also the start room
    kRoomStart = 9000,
    kRoomIntro = 9002,
    kRoomClosing = 9004,
    kRoomCredits = 9006,
    kRoomNetwork = 9008,
    kRoomSpace = 9010,
    kRoomCabin = 9012,
    kRoomGameChoice = 9014,
};
constexpr int kGameCount = 14;   // game numbers 0..13
constexpr int kSeatCount = 8;
constexpr int kComputerCharacters = 10;

// Start-up settings of section "Settings" that rule the shell.
extern int MegaHabits;
extern int NoHabits;
extern int UseJoystickSetting;
extern int ConfirmQuit;
extern int ShowRoom0Minus1;

class Game : public kelGame {
public:
    Game();
    ~Game() override;

    void RequestRoom(int room) override;
    void ChangeRoom(int room) override;

    // 1 when it opened the too-many dialog (the request is dropped).
    int CheckTooManyPlayers(int room);
    void GetSeatLimits(int game, int* seats, int* minimum, int* humans) const;
    int CountSignedIn() const;
    int CountHumanSeats() const;
    bool IsInGame() const;
    static bool IsSoloGame(int game) { return game == 0 || game == 12; }
    void ShowGettingStarted(int game);
    void ShowPlayersDialog();
    int SpeedDelay(int kind) const;
    BoardCharacter* FindSeatCharacter(int index);
    static int PlayerPictureView(int picture, int kind, int variant);
    static int FilterPictureView(int view, int kind) { return kind == 0 ? view : 0; }
    void FullScreenLeft() {}
    ::FaceOwner* FaceOwner() { return nullptr; }
    void FaceSaved() {}
    // The current room as the shell's room type, or null for a plain room.
    ShellRoom* CurrentShellRoom() const;
    // True when the leave may go on (asked when a hand is under way or in
    // a network game).
    bool ConfirmLeaveGame();

    // ---- the player record ----
    UserRecord& Record() { return record_; }
    const UserRecord& Record() const { return record_; }
    SeatRecord& Seat(int index) { return seats_[index & 7]; }
    const SeatRecord& Seat(int index) const { return seats_[index & 7]; }
    // Empties seat index as the constructor does.
    void EmptySeat(int index) { seats_[index & 7].Empty(index & 7); }

    static void InitUserRecord(UserRecord* record);
    static void InitGameBlock(UserRecord* record, int game);
    static void ClearGameStatistics(int game, uint8_t* block);
    static void ReadGameBlock(short game, const UserRecord* record, void* dst, short n);
    static void WriteGameBlock(short game, UserRecord* record, const void* src, short n);
    // 1 when written; 0 without a file name or when the write failed (the
    // box of a failed write is shown once until the file is written again).
    int SaveUserRecord();
    // The box of a failed write of a player's settings: "Unable to save
    // settings." (caption "File Error").
    static void ShowSettingsNotSaved();
    // A new copy of the first player file 0..99 whose name is name (the
    // caller deletes it), or null; fileName (when given) gets its name.
    UserRecord* FindUserByName(const char* name, char* fileName);
    void UpdateUserGameBlock(const char* name, short game, const void* block);
    // -1 is the current room number. out holds at least 32 characters.
    void GetGameName(int game, char* out) const;
    static void ComputerCharacterName(int index, char* out);
    static int FindComputerCharacter(const char* name);

    // Accessors of the record's header.
    void GetPlayerName(char* out) const { record_.Name(out); }
    int GetPlayerPicture() const { return record_.Picture(); }
    void GetPlayerFileName(char* out) const { record_.FileName(out); }
    int AnimationsOn() const { return record_.I32(urec::kAnimations); }
    int MusicOn() const { return record_.I32(urec::kMusic); }
    int SpeechOn() const { return record_.I32(urec::kSpeech); }
    int GameSpeed() const { return record_.I32(urec::kSpeed); }
    int CharacterAttitude() const { return record_.I32(urec::kAttitude); }
    int MusicChoice() const { return record_.I32(urec::kMusicChoice); }
    int Background() const { return record_.I32(urec::kBackground); }
    int CardBack() const { return record_.I32(urec::kCardBack); }
    int CardFaces() const { return record_.I32(urec::kCardFaces); }
    int CardBackIndex() const;
    int CardFacesIndex() const;
    int SeasonSetting() const { return record_.Season(); }
    // The skill of computer character index in the row of the current room.
    int CharacterSkill(int index) const;
    int ApplySkillToAll() const;
    int LastStatsTab() const { return record_.I32(urec::kLastGame); }
    bool ShowGettingStartedFlag(int game) const {
        return game >= 0 && game < 20 && record_.bytes[urec::kGettingStarted + game] != 0;
    }
    void GetChatSettings(void* out) const;
    void SetChatSettings(const void* in);

    // VGameHost and kelGame answers from the record.
    int HomeRoom() override { return record_.HomeRoom(); }
    bool SoundEffectsOn() override { return record_.I32(urec::kSoundEffects) != 0; }
    bool NetworkGameActive() override;
    bool NetworkRemark(int number) override;
    bool TakeRoomChangedMark() override;
    void MenuCommand(uint32_t command) override;
    void MenuLoaded(int number) override;
    bool ShowHelp(int topic) override;

    // The open too-many dialog, and its closing.
    void SetTooManyDialog(TooManyLoginsDialog* dialog) { tooMany_ = dialog; }
    void TooManyDialogClosed() { tooMany_ = nullptr; }
    TooManyLoginsDialog* GetTooManyDialog() const { return tooMany_; }

private:
    kelRoom* BuildRoom(int room);

    UserRecord record_;
    SeatRecord seats_[kSeatCount];
    TooManyLoginsDialog* tooMany_ = nullptr;
    bool roomChanged_ = false;
    // The player file whose last write failed and was reported.
    char unsavedFile_[urec::kFileNameWidth + 1] = {};
};

// The current Game, null before it exists and after it is deleted.
Game* TheGame();

// A game's options (a type with kBytes, Write and a static Read) from the
// current player's block; the type's defaults where there is no player.
template <class Options>
Options ReadGameOptions(short game) {
    uint8_t block[Options::kBytes] = {};
    Options defaults;
    defaults.Write(block);
    if (Game* shell = TheGame())
        Game::ReadGameBlock(game, &shell->Record(), block, Options::kBytes);
    return Options::Read(block);
}

// Stores a game's options in the current player's block (nothing without one).
template <class Options>
void WriteGameOptions(short game, const Options& options) {
    Game* shell = TheGame();
    if (!shell)
        return;
    uint8_t block[Options::kBytes] = {};
    options.Write(block);
    Game::WriteGameBlock(game, &shell->Record(), block, Options::kBytes);
}

// The menu command dispatcher of the main window.
void OnMenuCommand(uint32_t command);

// Registers the menu resources 101 to 130 (and 117) with the platform.
void RegisterShellMenus();
// Grays the game items of the menu bar whose rooms don't exist, and the
// commands whose dialogs are not in the program.
void GrayMissingGames();
void GrayMissingServices();

// Puts the shell into the program: its menus and its Game as the game.
void InstallShell();
