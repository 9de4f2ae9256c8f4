#include "games/bridge/SavedHands.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "games/bridge/BridgeDeal.h"
#include "os/Os.h"
#include "platform/SafeFile.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"

void SavedBridgeHand::SetName(const char* text) {
    std::memset(name, 0, sizeof name);
    if (text)
        std::snprintf(name, sizeof name, "%s", text);
}

void SavedBridgeHand::Pack(uint8_t out[kSavedHandSize]) const {
    std::memset(out, 0, kSavedHandSize);
    const size_t n = strnlen(name, kSavedHandNameSize - 1);
    std::memcpy(out, name, n);
    rec::SetI32(out + kSavedHandNameSize, seed);
}

void SavedBridgeHand::Unpack(const uint8_t in[kSavedHandSize]) {
    std::memset(name, 0, sizeof name);
    const size_t n = strnlen(reinterpret_cast<const char*>(in), kSavedHandNameSize - 1);
    std::memcpy(name, in, n);
    // A damaged file's control bytes (line breaks among them) would break the
    // name over the list's next rows.
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(name[i]) < 32 || name[i] == 127)
            name[i] = '?';
    seed = rec::GetI32(in + kSavedHandNameSize);
}

bool SavedHandFolder(char* out) {
    out[0] = 0;
    Game* game = TheGame();
    if (!game)
        return false;
    char file[16];
    game->GetPlayerFileName(file);
    const int slot = PlayerFileSlot(file);
    if (slot < 0)
        return false;
    // The player's folder, as the player files name it.
    std::snprintf(out, 16, "user%d", slot);
    return true;
}

void SavedHandPath(const char* folder, int slot, char* out, size_t size) {
    std::snprintf(out, size, "%s/bhand%hd.sav", folder, short(slot));
}

bool ReadSavedHand(const char* path, SavedBridgeHand* out) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    uint8_t bytes[kSavedHandSize];
    const bool whole = std::fread(bytes, 1, sizeof bytes, f) == sizeof bytes;
    std::fclose(f);
    if (whole && out)
        out->Unpack(bytes);
    return whole;
}

bool SavedHandSlotTaken(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

bool WriteSavedHand(const char* path, const SavedBridgeHand& hand) {
    uint8_t bytes[kSavedHandSize];
    hand.Pack(bytes);
    if (!WriteFileAtomically(path, bytes, sizeof bytes))
        return false;
    // Saved at the program's time (the harness's clock in its runs).
    const int64_t now = os::CalendarTime();
    if (now > 0) {
        struct timespec times[2] = {{time_t(now), 0}, {time_t(now), 0}};
        utimensat(AT_FDCWD, path, times, 0);
    }
    return true;
}

void DescribeBridgeDeal(uint32_t seed, char out[208]) {
    std::memset(out, 0, 208);
    const BridgeDealCode code = BridgeDealCode::OfSeed(seed);
    const BridgeSeat seats[4] = {BridgeSeat::Seat2, BridgeSeat::Seat1, BridgeSeat::Seat4, BridgeSeat::Seat3};
    const BridgeSuit suits[4] = {BridgeSuit::Spades, BridgeSuit::Hearts, BridgeSuit::Diamonds, BridgeSuit::Clubs};
    for (int s = 0; s < 4; ++s) {
        const BridgeHand hand = code.HandOf(seats[s]);
        for (int u = 0; u < 4; ++u) {
            char* field = out + 52 * s + 13 * u;
            int n = 0;
            for (int r = 13; r >= 1; --r) {
                const BridgeCard card(BridgeRank(uint8_t(r)), suits[u]);
                if (hand.Contains(card))
                    field[n++] = BridgeRankLetter(card.Rank());
            }
        }
    }
}
