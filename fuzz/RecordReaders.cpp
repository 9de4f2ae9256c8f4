// The readers of records on disk that another program (or a damaged disk)
// may have written: saved bridge deals and the statistics blocks of a
// player record.
#include <cstring>
#include <vector>

#include "fuzz/Readers.h"
#include "games/bridge/SavedHands.h"
#include "players/StatsFormat.h"
#include "shell/ShellHooks.h"

namespace {

volatile uint32_t g_sink;

constexpr size_t kRecordSize = 4864;
constexpr size_t kFirstBlock = 1024;
constexpr size_t kBlockSize = 256;
constexpr int kGames = 15;

// Each of the tab's lines ended within its field.
void UseLines(char lines[kStatsLines][kStatsLineSize]) {
    uint32_t sum = 0;
    for (int i = 0; i < kStatsLines; ++i) {
        Expect(memchr(lines[i], 0, kStatsLineSize) != nullptr, "a statistics line past its field");
        sum += static_cast<uint32_t>(std::strlen(lines[i]));
    }
    g_sink = sum;
}

}  // namespace

void ReadSavedBridgeHand(const uint8_t* data, size_t size) {
    // A file shorter than a record is never read.
    if (size < static_cast<size_t>(kSavedHandSize))
        return;
    SavedBridgeHand hand;
    hand.Unpack(data);
    const size_t n = strnlen(hand.name, sizeof hand.name);
    Expect(n < sizeof hand.name, "a saved deal's name not ended");
    for (size_t i = 0; i < n; ++i)
        Expect(static_cast<unsigned char>(hand.name[i]) >= 32 && hand.name[i] != 127,
               "a control byte in a saved deal's name");
    uint8_t packed[kSavedHandSize];
    hand.Pack(packed);
    SavedBridgeHand again;
    again.Unpack(packed);
    Expect(std::strcmp(again.name, hand.name) == 0 && again.seed == hand.seed, "a saved deal that does not read back");
    char deal[208];
    DescribeBridgeDeal(static_cast<uint32_t>(hand.seed), deal);
    int cards = 0;
    for (int field = 0; field < 16; ++field)
        for (int k = 0; k < 13 && deal[13 * field + k]; ++k) {
            Expect(std::strchr("AKQJT98765432", deal[13 * field + k]) != nullptr, "a deal's rank letter unknown");
            ++cards;
        }
    Expect(cards == 52, "a deal without its 52 cards");
}

void ReadPlayerStatistics(const uint8_t* data, size_t size) {
    // The blocks as the statistics dialog reads them from a player file.
    std::vector<uint8_t> record(kRecordSize, 0);
    if (size)
        std::memcpy(record.data(), data, size < kRecordSize ? size : kRecordSize);
    char lines[kStatsLines][kStatsLineSize];
    for (int game = 0; game < kGames; ++game) {
        const uint8_t* block = record.data() + kFirstBlock + kBlockSize * static_cast<size_t>(game);
        if (game == 0) {
            for (int kind = kFirstSolitaireKind; kind < kFirstSolitaireKind + kSolitaireKinds; ++kind) {
                FormatGameStatistics(game, block, kind, lines);
                UseLines(lines);
            }
        } else {
            FormatGameStatistics(game, block, 0, lines);
            UseLines(lines);
        }
    }
}
