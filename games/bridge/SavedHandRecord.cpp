// The saved deal's record as it lies in its file, and the hands of a seed:
// what is read of a file another program (or a damaged disk) may have
// written.
#include "games/bridge/SavedHands.h"

#include <cstdio>
#include <cstring>

#include "games/bridge/BridgeDeal.h"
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
