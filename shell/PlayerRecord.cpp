// The player record: defaults, game blocks, the player file and the
// searches by name.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/SafeFile.h"
#include "scene/SceneServices.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRoom.h"

namespace {

// CardBackIndex returns a position in this list, so its order matters: the default back 27001
// gives 11.
constexpr int kCardBacks[] = {27008, 27014, 27018, 27012, 27020, 27021, 27757, 27006, 27007, 27011, 27010, 27001,
                              27002, 27009, 27005, 27019, 27016, 27003, 27004, 27013, 27022, 27015, 27017};
// CardFacesIndex returns the position here; the default 2800 gives 0.
constexpr int kCardFaceSets[] = {2800, 27023, 27075, 27127};

// Indexed by room number in GetGameName, so each name must stand at the number of its room.
const char* const kGameNames[kGameCount] = {"Solitaire", "Cribbage", "Hearts",       "Spades", "Old Maid",
                                            "Gin Rummy", "Euchre",   "Crazy Eights", "War",    "Poker",
                                            "Bridge",    "Pinochle", "Memory Match", "Go Fish"};

// The position is the character index: FindComputerCharacter returns it and ComputerCharacterName
// takes it, so reordering the list would change whom an index names.
const char* const kCharacterNames[kComputerCharacters] = {"Bart",    "Elayne", "Gax",    "Diruri", "Jasper",
                                                          "Maurice", "Ethel",  "Marvin", "Robin",  "Roswell"};

// Whether a fixed field holds exactly this text (and ends within it).
bool FieldIs(const uint8_t* field, int width, const char* text) {
    if (!text)
        return false;
    size_t n = std::strlen(text);
    // The text needs a byte left for its ending zero. This also keeps field[n] below inside the
    // field.
    if (n >= static_cast<size_t>(width))
        return false;
    // Testing the zero after the text turns down a longer name that merely begins with it: "Rob"
    // doesn't match a field holding "Robin".
    return std::memcmp(field, text, n) == 0 && field[n] == 0;
}

void Set32(uint8_t* b, int offset, int32_t v) { rec::SetI32(b + offset, v); }
void Set16(uint8_t* b, int offset, int16_t v) { rec::SetI16(b + offset, v); }

}  // namespace

// ---- the record types -------------------------------------------------------------

bool UserRecord::NameIs(const char* name) const { return FieldIs(bytes + urec::kName, urec::kNameWidth, name); }

// The skills are a table of 20 games by 20 characters, one byte each: game 2, character 5 lies 45
// bytes after kSkills. An index outside the table gives 1, the value InitUserRecord fills it with.
int UserRecord::Skill(int game, int character) const {
    if (game < 0 || game >= 20 || character < 0 || character >= 20)
        return 1;
    return bytes[urec::kSkills + game * 20 + character];
}

void UserRecord::SetSkill(int game, int character, int skill) {
    if (game < 0 || game >= 20 || character < 0 || character >= 20)
        return;
    // A skill is kept in one byte, so only the low eight bits of the value survive.
    bytes[urec::kSkills + game * 20 + character] = static_cast<uint8_t>(skill);
}

// Both names are cleared over their whole width, so nothing of an earlier occupant stays behind.
// The position is set to the index given, which must fit in a byte.
void SeatRecord::Empty(int index) {
    kind = kSeatEmpty;
    picture = kNoPicture;
    skill = 1;
    std::memset(name, 0, sizeof name);
    std::memset(faceName, 0, sizeof faceName);
    position = static_cast<uint8_t>(index);
}

bool SeatRecord::NameIs(const char* text) const {
    return FieldIs(reinterpret_cast<const uint8_t*>(name), sizeof name, text);
}

// ---- defaults ---------------------------------------------------------------------

void Game::InitUserRecord(UserRecord* record) {
    if (!record)
        return;
    // Must come first: fields not set below rely on being zero, and InitGameBlock later reads the
    // blocks out of this record.
    std::memset(record->bytes, 0, sizeof record->bytes);
    uint8_t* b = record->bytes;
    b[urec::kPicture] = kNoPicture;
    Set32(b, urec::kAnimations, 1);
    Set32(b, urec::kMusic, 0);
    Set32(b, urec::kSoundEffects, 1);
    Set32(b, urec::kSpeech, 1);
    Set32(b, urec::kReserved72, 1);
    Set32(b, urec::kSpeed, 4);
    Set32(b, urec::kAttitude, 7);
    Set32(b, urec::kMusicChoice, -1);
    Set32(b, urec::kBackground, 4021);
    Set32(b, urec::kCardBack, 27001);
    Set32(b, urec::kCardFaces, 2800);
    // A new record takes the current room as its home when that is one of the two rooms tested
    // here; in any other room, or with no game or room yet, it gets kRoomStart.
    int home = kRoomStart;
    if (Game* game = TheGame()) {
        if (game->GetRoom() && (game->GetRoomNumber() == kRoomSpace || game->GetRoomNumber() == kRoomCabin))
            home = game->GetRoomNumber();
    }
    Set32(b, urec::kHomeRoom, home);
    b[urec::kSeason] = 0;
    // 400 bytes are the whole 20 by 20 skill table, so every character starts at skill 1 in every
    // game.
    std::memset(b + urec::kSkills, 1, 400);
    // One 32-bit flag for each of 20 games; ApplySkillToAll reads them back by room number.
    for (int i = 0; i < 20; ++i)
        Set32(b, urec::kApplyToAll + 4 * i, 1);
    std::memset(b + urec::kGettingStarted, 1, 20);
    Set32(b, urec::kChatLogShown, 0);
    Set32(b, urec::kChatBalloons, 1);
    Set32(b, urec::kChatFade, 1);
    Set16(b, urec::kChatLogTime, 30);
    Set16(b, urec::kChatBalloonTime, 5);
    // Each game has a pair of 32-bit positions and a 16-bit line count, hence the steps of 8 and
    // 2: for g = 3 they lie at 24, 28 and 6 from their bases.
    for (int g = 0; g < kGameBlockCount; ++g) {
        Set32(b, urec::kChatLogPositions + 8 * g, -1);
        Set32(b, urec::kChatLogPositions + 8 * g + 4, -1);
        Set16(b, urec::kChatLogLines + 2 * g, 5);
    }
    Set32(b, urec::kLastGame, 0);
    for (int g = 0; g < kGameCount; ++g)
        InitGameBlock(record, g);
}

// Works on a local copy: the block is read, the game's settings and statistics are set in it, and
// the whole is written back. Bytes that neither switch sets keep the values they had, so calling
// this on a used record doesn't wipe its block.
void Game::InitGameBlock(UserRecord* record, int game) {
    if (!record || game < 0 || game >= kGameBlockCount)
        return;
    uint8_t block[kGameBlockSize];
    ReadGameBlock(static_cast<short>(game), record, block, kGameBlockSize);
    switch (game) {
    case kRoomSolitaire:
        for (int i = 0; i < 29; ++i) {
            Set32(block, 4 * i, 0);
            Set32(block, 120 + 4 * i, 0);
        }
        break;
    case kRoomCribbage:
        block[0] = 0;
        block[1] = 0;
        block[2] = 1;
        block[3] = 0;
        block[4] = 1;
        block[5] = 0;
        break;
    case kRoomHearts:
        Set32(block, 0, 1);
        Set32(block, 4, 0);
        Set32(block, 8, 1);
        Set32(block, 12, 1);
        Set32(block, 16, 0);
        Set32(block, 20, 1);
        break;
    case kRoomSpades:
        Set32(block, 0, 1);
        Set32(block, 4, 0);
        break;
    case kRoomOldMaid:
        Set32(block, 0, 2);
        Set32(block, 4, 1);
        break;
    case kRoomGinRummy:
        block[0] = 1;
        block[1] = 0;
        block[2] = 2;
        block[3] = 5;
        Set32(block, 4, 500);
        break;
    case kRoomEuchre:
        block[0] = 0;
        block[1] = 1;
        block[2] = 0;
        break;
    case kRoomCrazyEights:
        Set32(block, 0, 0);
        Set32(block, 4, 0);
        Set16(block, 8, 4);
        Set16(block, 10, 400);
        Set32(block, 12, 0);
        Set32(block, 16, 0);
        break;
    case kRoomWar:
        Set32(block, 4, 0);
        Set32(block, 8, 0);
        Set32(block, 12, 1);
        Set32(block, 16, 0);
        Set32(block, 20, 0);
        Set32(block, 24, 0);
        break;
    case kRoomPoker:
        Set16(block, 0, 8);
        Set16(block, 2, 0);
        break;
    case kRoomBridge:
        Set32(block, 0, 1);
        Set16(block, 4, 0);
        Set32(block, 20, 0);
        break;
    case kRoomPinochle:
        Set32(block, 0, 1);
        Set16(block, 4, 1);
        break;
    case kRoomMemoryMatch:
        Set32(block, 0, 0);
        Set32(block, 4, 0);
        Set32(block, 8, 0);
        Set32(block, 12, 1);
        Set32(block, 16, 0);
        break;
    case kRoomGoFish:
        Set16(block, 0, 4);
        Set16(block, 2, 0);
        Set32(block, 4, 1);
        Set32(block, 8, 1);
        Set32(block, 12, 0);
        Set32(block, 16, 0);
        break;
    default:
        break;
    }
    // Adds the starting statistics, which aren't all zero (Hearts has a 100). It changes only the
    // local copy, so it must run before the write below.
    ClearGameStatistics(game, block);
    WriteGameBlock(static_cast<short>(game), record, block, kGameBlockSize);
}

// Changes the caller's copy only; to keep the result, the caller has to write the block back. The
// offsets reach up to 239 for the last solitaire kind, so block must be a full game block. Bytes
// not named for the game stay as they are.
void Game::ClearGameStatistics(int game, uint8_t* block) {
    if (!block)
        return;
    auto zero = [block](std::initializer_list<int> offsets) {
        for (int o : offsets)
            Set32(block, o, 0);
    };
    switch (game) {
    case kRoomSolitaire: {
        // Only the kind being played is cleared, the other kinds keep theirs. Kind 113 gives index
        // 13 and so offset 172.
        int kind = SolitaireCurrentKind - kFirstSolitaireKind;
        if (kind >= 0 && kind < kSolitaireKinds)
            Set32(block, 120 + 4 * kind, 0);
        break;
    }
    case kRoomCribbage:
        zero({8, 12});
        // These two are single bytes; zero() would write four at a time and run over bytes 18 to
        // 21.
        block[16] = 0;
        block[17] = 0;
        zero({20, 24, 28, 32});
        break;
    case kRoomHearts:
        zero({24, 28, 36});
        // Starts at 100 instead of 0, so it must stay out of the list above.
        Set32(block, 32, 100);
        break;
    case kRoomSpades:
        zero({8, 12, 16, 20, 24, 28});
        break;
    case kRoomOldMaid:
        zero({8, 12});
        break;
    case kRoomGinRummy:
        zero({8, 12, 16, 20, 24});
        break;
    case kRoomEuchre:
        zero({4, 8});
        break;
    case kRoomCrazyEights:
        zero({12, 16});
        break;
    case kRoomWar:
        zero({20, 24});
        break;
    case kRoomPoker:
        zero({4, 8, 12});
        break;
    case kRoomBridge:
        zero({8, 12, 16});
        break;
    case kRoomPinochle:
        zero({8, 12});
        break;
    case kRoomMemoryMatch:
        zero({20, 24, 28, 32, 36});
        break;
    case kRoomGoFish:
        zero({12, 16});
        break;
    default:
        break;
    }
}

// ---- game blocks ------------------------------------------------------------------

void Game::ReadGameBlock(short game, const UserRecord* record, void* dst, short n) {
    // A rejected call leaves dst untouched, so a caller that isn't sure of its arguments must fill
    // dst first. InitGameBlock tests the same range before it calls.
    if (!record || !dst || game < 0 || game >= kGameBlockCount || n <= 0)
        return;
    if (n > kGameBlockSize)
        n = kGameBlockSize;
    std::memcpy(dst, record->Block(game), static_cast<size_t>(n));
}

// Replaces the whole block, not just n bytes: whatever lies past n becomes zero, and a null src or
// an n of zero or less clears the block.
void Game::WriteGameBlock(short game, UserRecord* record, const void* src, short n) {
    if (!record || game < 0 || game >= kGameBlockCount)
        return;
    if (n < 0)
        n = 0;
    if (n > kGameBlockSize)
        n = kGameBlockSize;
    uint8_t* block = record->Block(game);
    // The source may be the block itself.
    uint8_t copy[kGameBlockSize];
    if (src && n > 0)
        std::memcpy(copy, src, static_cast<size_t>(n));
    // Has to follow the copy above, since it would wipe a source that lies in this block.
    std::memset(block, 0, kGameBlockSize);
    if (src && n > 0)
        std::memcpy(block, copy, static_cast<size_t>(n));
}

// ---- the player file --------------------------------------------------------------

int Game::SaveUserRecord() {
    char fileName[urec::kFileNameWidth + 1];
    record_.FileName(fileName);
    // A record without a file name isn't saved and shows no box; unsavedFile_ stays as it was.
    if (!fileName[0])
        return 0;
    // The path comes from the slot number alone, never from the field's text.
    int slot = PlayerFileSlot(fileName);
    char path[16];
    std::snprintf(path, sizeof path, "user%d.log", slot);
    // The slot is tested first: for -1 the path reads "user-1.log", and the short circuit keeps it
    // from being written.
    if (slot < 0 || !WriteFileAtomically(path, record_.bytes, sizeof record_.bytes)) {
        if (slot < 0)
            DebugPrintf("SaveUserRecord: the player record names no player file.\n");
        // One box for the failed writes of a file until it is written again
        // (signing in, the home room and a game room each write it).
        if (std::strcmp(unsavedFile_, fileName) != 0) {
            // Noted before the box opens, so a save that ran while it is up would find the name
            // here and not open a second one.
            std::snprintf(unsavedFile_, sizeof unsavedFile_, "%s", fileName);
            ShowSettingsNotSaved();
        }
        return 0;
    }
    // After a successful write, the next failure of the same file shows the box again.
    unsavedFile_[0] = 0;
    return 1;
}

void Game::ShowSettingsNotSaved() {
    scene::MessageBox("Unable to save settings.", "File Error", MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
}

// The caller owns the record returned and must delete it. fileName may be null; otherwise it needs
// room for urec::kFileNameWidth bytes and is left empty when nobody is found.
UserRecord* Game::FindUserByName(const char* name, char* fileName) {
    if (fileName)
        fileName[0] = 0;
    if (!name)
        return nullptr;
    auto* copy = new UserRecord;
    if (!copy)
        return nullptr;
    // Slots are tried in rising order, so of two files with the same player name the lower number
    // wins.
    for (int n = 0; n < kMaxPlayerFiles; ++n) {
        char path[16];
        std::snprintf(path, sizeof path, "user%d.log", n);
        long got = ReadFileStart(path, copy->bytes, sizeof copy->bytes);
        // One buffer serves every slot, and a short read could leave bytes of the file before in
        // it; only a full-length read is compared.
        if (got == static_cast<long>(sizeof copy->bytes) && copy->NameIs(name)) {
            // The file name field always names the file it came from.
            copy->SetFileName(path);
            // Runs for the matching record alone, after its file name was set, so the check sees
            // the corrected field.
            if (Hooks().checkPlayerRecord)
                Hooks().checkPlayerRecord(copy, n);
            if (fileName)
                std::snprintf(fileName, urec::kFileNameWidth, "user%d.log", n);
            return copy;
        }
    }
    delete copy;
    return nullptr;
}

void Game::UpdateUserGameBlock(const char* name, short game, const void* block) {
    if (!name || !block)
        return;
    // The block goes to two places: the signed-in record if it bears this name, and the human
    // characters of that name in the current room.
    bool current = record_.NameIs(name);
    if (current)
        WriteGameBlock(game, &record_, block, kGameBlockSize);
    // Stops here when the game isn't the one of the current room; the record has already been
    // updated by then.
    if (game < 0 || game > 14 || game != roomNumber_)
        return;
    ShellRoom* room = CurrentShellRoom();
    // The room is asked before current is tested, so characters get their copy also when the name
    // isn't that of the signed-in record.
    if (room && room->StoreHumanGameBlock(name, game, block) > 0 && current)
        WriteGameBlock(game, &record_, block, kGameBlockSize);
}

// ---- names ------------------------------------------------------------------------

void Game::GetGameName(int game, char* out) const {
    if (!out)
        return;
    if (game == -1)
        game = roomNumber_;
    const char* name = "???";
    // While the solitaire room is open, the kind's own name replaces "Solitaire", as in "Four
    // Free" for kind 113. An unknown kind has an empty name and falls through to the table.
    if (game == kRoomSolitaire && roomNumber_ == kRoomSolitaire && room_ && *SolitaireKindName(SolitaireCurrentKind))
        name = SolitaireKindName(SolitaireCurrentKind);
    else if (game >= 0 && game < kGameCount)
        name = kGameNames[game];
    std::snprintf(out, 32, "%s", name);
}

void Game::ComputerCharacterName(int index, char* out) {
    // The buffer must hold 16 characters; an index outside the list gives an empty string.
    if (!out)
        return;
    std::snprintf(out, 16, "%s", index >= 0 && index < kComputerCharacters ? kCharacterNames[index] : "");
}

int Game::FindComputerCharacter(const char* name) {
    if (!name)
        return -1;
    // The comparison is exact and minds case: "Gax" gives 2, "gax" gives -1.
    for (int i = 0; i < kComputerCharacters; ++i)
        if (std::strcmp(name, kCharacterNames[i]) == 0)
            return i;
    return -1;
}

// ---- accessors --------------------------------------------------------------------

int Game::CardBackIndex() const {
    // Gives -1 when the record holds a number that isn't in the list, so callers must test before
    // using it as an index.
    int back = CardBack();
    for (int i = 0; i < static_cast<int>(sizeof kCardBacks / sizeof kCardBacks[0]); ++i)
        if (kCardBacks[i] == back)
            return i;
    return -1;
}

int Game::CardFacesIndex() const {
    int faces = CardFaces();
    for (int i = 0; i < static_cast<int>(sizeof kCardFaceSets / sizeof kCardFaceSets[0]); ++i)
        if (kCardFaceSets[i] == faces)
            return i;
    return -1;
}

// In a room numbered outside the skill table this gives 1, through the range check in Skill.
int Game::CharacterSkill(int index) const { return record_.Skill(roomNumber_, index); }

int Game::ApplySkillToAll() const {
    // Keeps the offset inside the flags; rooms without one answer 0.
    if (roomNumber_ < 0 || roomNumber_ > 14)
        return 0;
    return record_.I32(urec::kApplyToAll + 4 * roomNumber_);
}

void Game::GetChatSettings(void* out) const {
    // Copies the settings as raw bytes, so the buffer must hold kChatSettingsSize bytes in the
    // record's own layout.
    if (out)
        std::memcpy(out, record_.bytes + urec::kChat, kChatSettingsSize);
}

void Game::SetChatSettings(const void* in) {
    // Changes the record in memory only; SaveUserRecord has to run before the settings reach the
    // player file.
    if (in)
        std::memcpy(record_.bytes + urec::kChat, in, kChatSettingsSize);
}
