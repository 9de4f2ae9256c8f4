/*
 * Gives a saved game its file name and reads, writes and checks its header, all on bytes in
 * memory. The setters put values at fixed offsets, and the getters copy them out as terminated
 * texts. Bytes read from a file go through ReadSavedGame, which checks the length, then has
 * CheckSavedHeader look at every seat, and only then copies anything to the caller. BelongsToTable
 * compares two headers to decide whether a file is one that a table may use.
 */
#include "players/SavedGameFile.h"

#include <cstdio>
#include <cstring>

using namespace savefile;

namespace {

// Indexed by room number, so the order is part of the file naming: moving an entry would make a
// room look for its files under another prefix.
const char* const kPrefixes[14] = {"sol", "cribb", "hearts", "spades", "oldmai", "gin",    "euchre",
                                   "crazy", "war", "poker",  "bridge", "pin",    "memory", "gofish"};

// A text of a fixed field, terminated within width - 1 characters.
void FieldText(const uint8_t* field, int width, char* out) {
    // Stops at the first zero or at width - 1, so a 16-byte field without a zero gives 15
    // characters. out needs width bytes.
    int n = 0;
    while (n < width - 1 && field[n])
        ++n;
    std::memcpy(out, field, static_cast<size_t>(n));
    out[n] = 0;
}

void SetField(uint8_t* field, int width, const char* text) {
    // Zeroing the whole field first keeps the tail of a longer old text out of the file. A null
    // text leaves the field empty, and a long one is cut so that a final zero remains.
    std::memset(field, 0, static_cast<size_t>(width));
    size_t n = text ? std::strlen(text) : 0;
    if (n > static_cast<size_t>(width - 1))
        n = static_cast<size_t>(width - 1);
    if (n)
        std::memcpy(field, text, n);
}

void Why(char* why, const char* text, int seat = -1) {
    if (!why)
        return;
    if (seat >= 0)
        std::snprintf(why, 96, "seat %d: %s", seat, text);
    else
        std::snprintf(why, 96, "%s", text);
}

}  // namespace

const char* savefile::Prefix(int room) { return room >= 0 && room < 14 ? kPrefixes[room] : nullptr; }

bool savefile::FileName(int room, int n, char* out) {
    const char* prefix = Prefix(room);
    if (!prefix || n < 0 || n >= kFiles)
        return false;
    // The longest prefix has six characters, so the longest name, such as "hearts99.sav", takes 13
    // bytes with its zero and fits in 16.
    std::snprintf(out, 16, "%s%d.sav", prefix, n);
    return true;
}

void SavedGameHeader::Name(char* out) const { FieldText(bytes + kName, kNameWidth, out); }

bool SavedGameHeader::NameIs(const char* name) const {
    char own[kNameWidth];
    Name(own);
    return name && std::strcmp(own, name) == 0;
}

void SavedGameHeader::SetName(const char* name) { SetField(bytes + kName, kNameWidth, name); }

void SavedGameHeader::ClearSeats() {
    for (int i = 0; i < kSeatCount; ++i)
        Seat(i)[kSeatType] = SavedSeat::EMPTY;
}

void SavedGameHeader::SetEmptySeat(int i) {
    if (i >= 0 && i < kSeatCount)
        Seat(i)[kSeatType] = SavedSeat::EMPTY;
}

void SavedGameHeader::SetPlayerSeat(int i, int picture, const char* name) {
    if (i < 0 || i >= kSeatCount)
        return;
    // The character and skill bytes keep their old values here, which is harmless because
    // CheckSavedHeader tests them for computer seats only.
    uint8_t* s = Seat(i);
    s[kSeatType] = SavedSeat::PLAYER;
    s[kSeatPicture] = static_cast<uint8_t>(picture);
    SetField(s + kSeatName, kSeatNameWidth, name);
}

void SavedGameHeader::SetComputerSeat(int i, int character, int skill) {
    if (i < 0 || i >= kSeatCount)
        return;
    uint8_t* s = Seat(i);
    s[kSeatType] = SavedSeat::COMPUTER;
    s[kSeatCharacter] = static_cast<uint8_t>(character);
    s[kSeatSkill] = static_cast<uint8_t>(skill);
}

bool SavedGameHeader::GetSeat(int i, SavedSeat* out) const {
    if (i < 0 || i >= kSeatCount || !out)
        return false;
    const uint8_t* s = Seat(i);
    out->type = s[kSeatType];
    out->character = s[kSeatCharacter];
    out->picture = s[kSeatPicture];
    out->skill = s[kSeatSkill];
    FieldText(s + kSeatName, kSeatNameWidth, out->name);
    return true;
}

bool BelongsToTable(const SavedGameHeader& table, const SavedGameHeader& file) {
    if (table.Kind() != file.Kind())
        return false;
    // Seats are compared crosswise, so a player who sat in seat 0 when saving is still found from
    // seat 3. One shared name is enough; a table without a named player matches nothing.
    for (int i = 0; i < kSeatCount; ++i) {
        SavedSeat mine;
        if (!table.GetSeat(i, &mine) || mine.type != SavedSeat::PLAYER || !mine.name[0])
            continue;
        for (int k = 0; k < kSeatCount; ++k) {
            SavedSeat theirs;
            if (file.GetSeat(k, &theirs) && theirs.type == SavedSeat::PLAYER && std::strcmp(mine.name, theirs.name) == 0)
                return true;
        }
    }
    return false;
}

bool CheckSavedHeader(const SavedGameHeader& header, char* why) {
    for (int i = 0; i < kSeatCount; ++i) {
        SavedSeat s;
        header.GetSeat(i, &s);
        if (s.type > SavedSeat::COMPUTER) {
            Why(why, "unknown seat type", i);
            return false;
        }
        if (s.type == SavedSeat::COMPUTER && (s.character > 9 || s.skill > 2)) {
            Why(why, "computer character or skill out of range", i);
            return false;
        }
        if (s.type == SavedSeat::PLAYER && !s.name[0]) {
            Why(why, "player without a name", i);
            return false;
        }
    }
    return true;
}

bool ReadSavedGame(const uint8_t* file, size_t size, int gameSize, SavedGameHeader* header, uint8_t* game,
                   char* why) {
    // The length is tested before the bytes are viewed as a header, as a shorter file would be
    // read past its end. With gameSize 1000 the file must be 131,027 bytes.
    if (!file || gameSize <= 0 || gameSize > kMaxGameSize ||
        size != static_cast<size_t>(kHeaderSize) + static_cast<size_t>(gameSize)) {
        Why(why, "the file is not exactly the header and the game's bytes long");
        return false;
    }
    const auto* read = reinterpret_cast<const SavedGameHeader*>(file);
    if (!CheckSavedHeader(*read, why))
        return false;
    if (header)
        std::memcpy(header->bytes, file, kHeaderSize);
    if (game)
        std::memcpy(game, file + kHeaderSize, static_cast<size_t>(gameSize));
    return true;
}
