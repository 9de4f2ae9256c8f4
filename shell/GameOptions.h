#pragma once
// Option fields of game blocks that a game and its Rules page read the
// same way, and the range checks of the games' option readers: a field
// outside its values reads as the value the game plays for it, so the page
// shows what is in force and a game saves only values its own check takes.
#include <cstdint>
#include <initializer_list>

// value when it lies in low..high, else fallback.
inline int OptionInRange(int value, int low, int high, int fallback) {
    return value >= low && value <= high ? value : fallback;
}

// Whether value is one of choices.
inline bool IsOneOf(int value, std::initializer_list<int> choices) {
    for (int choice : choices)
        if (value == choice)
            return true;
    return false;
}

// One option field of a game block: where it lies (offset, 1, 2 or 4 bytes,
// signed, little-endian), the values low..high it takes, and what any other
// stored value reads as.
struct OptionField {
    int offset;
    int width;
    int low, high;
    int otherwise;
};

// The field's bytes as stored.
inline int StoredOption(const uint8_t* block, const OptionField& f) {
    uint32_t u = 0;
    for (int i = 0; i < f.width; ++i)
        u |= static_cast<uint32_t>(block[f.offset + i]) << (8 * i);
    int unused = 32 - 8 * f.width;
    return static_cast<int32_t>(u << unused) >> unused;
}

// The field's value in force.
inline int ReadOption(const uint8_t* block, const OptionField& f) {
    return OptionInRange(StoredOption(block, f), f.low, f.high, f.otherwise);
}

// The fields of each game's block. A 0/1 field reads any other value as its
// default; a field the game reads as "any other value means ..." reads as
// that choice.
namespace cribbage_option {
constexpr OptionField kMuggins{0, 1, 0, 1, 0};
constexpr OptionField kFirstDealer{1, 1, 0, 2, 0};   // you, the opponent, at random
constexpr OptionField kRankOrder{2, 1, 0, 2, 1};     // none, ascending, descending
constexpr OptionField kPegColour{3, 1, 0, 1, 0};
constexpr OptionField kTrack{4, 1, 0, 1, 1};
constexpr OptionField kSevenGameMatch{5, 1, 0, 1, 0};
}  // namespace cribbage_option

namespace hearts_option {
constexpr OptionField kQueenBreaks{0, 4, 0, 1, 1};
constexpr OptionField kHeartsFirst{4, 4, 0, 1, 0};
constexpr OptionField kAscending{8, 4, 0, 1, 1};
constexpr OptionField kPassAlternates{12, 4, 0, 1, 1};
constexpr OptionField kPassLeft{16, 4, 0, 1, 0};
constexpr OptionField kTwoLeads{20, 4, 0, 1, 1};
}  // namespace hearts_option

namespace spades_option {
constexpr OptionField kAscending{0, 4, 0, 1, 1};
}

namespace oldmaid_option {
constexpr OptionField kDeck{0, 4, 1, 2, 2};   // 1 the standard deck, anything else the troll's
constexpr OptionField kHints{4, 4, 0, 1, 1};  // 0 off, anything else on
}  // namespace oldmaid_option

namespace gin {
constexpr OptionField kGameTypeOption{0, 1, 1, 2, 1};   // Gin Rummy, Oklahoma Gin
constexpr OptionField kManualSortOption{1, 1, 0, 1, 0};
// Byte 2 of the Gin Rummy block: 1 plays a number of games, any other value
// plays to a points target.
inline bool MatchTypeIsPoints(int matchType) { return static_cast<int8_t>(matchType) != 1; }
inline bool MatchIsPoints(const uint8_t* block) { return MatchTypeIsPoints(static_cast<int8_t>(block[2])); }
inline bool IsGamesInMatch(int games) { return IsOneOf(games, {3, 5, 7}); }
inline bool IsMatchTarget(int target) { return IsOneOf(target, {300, 500, 1000}); }
// The number of games (byte 3) and the points target (16 bits at offset 4)
// of a match; 5 games and 500 points for any other value.
inline int GamesInMatchOfBlock(const uint8_t* block) {
    int games = StoredOption(block, {3, 1, 0, 0, 0});
    return IsGamesInMatch(games) ? games : 5;
}
inline int MatchTargetOfBlock(const uint8_t* block) {
    int target = StoredOption(block, {4, 2, 0, 0, 0});
    return IsMatchTarget(target) ? target : 500;
}
}  // namespace gin

namespace euchre_option {
constexpr OptionField kTargetChoice{0, 1, 0, 2, 0};   // 5, 7 or 10 points
constexpr OptionField kSortMode{1, 1, 0, 2, 1};       // none, ascending, descending
constexpr OptionField kStickTheDealer{2, 1, 0, 1, 0};
}  // namespace euchre_option

namespace crazy_option {
constexpr OptionField kVariant{0, 4, 0, 1, 0};    // normal, very crazy
constexpr OptionField kDrawMode{4, 4, 0, 1, 0};   // manual, automatic
constexpr OptionField kPlayers{8, 2, 2, 4, 4};
inline bool IsWinningScore(int score) { return IsOneOf(score, {100, 200, 300, 400}); }
// The winning score (16 bits at offset 10); 400 for any other value.
inline int WinningScoreOfBlock(const uint8_t* block) {
    int score = StoredOption(block, {10, 2, 0, 0, 0});
    return IsWinningScore(score) ? score : 400;
}
}  // namespace crazy_option

namespace war_option {
constexpr OptionField kTanks{4, 4, 0, 1, 0};        // jungle, desert markings
constexpr OptionField kBackground{8, 4, 0, 2, 0};   // desert, rocky, the player's own
constexpr OptionField kHelicopter{12, 4, 0, 1, 1};  // 0 off, anything else on
constexpr OptionField kWinning{16, 4, 0, 2, 2};     // 3, 6, any other value 9 wars
}  // namespace war_option

namespace poker_option {
constexpr OptionField kPlayers{0, 2, 2, 8, 8};
constexpr OptionField kLengthMode{2, 2, 0, 2, 2};   // win it all, 25 hands, any other value 50
}  // namespace poker_option

namespace bridge_option {
constexpr OptionField kAscending{0, 4, 0, 1, 1};
constexpr OptionField kDummy{4, 2, 0, 2, 0};        // never, can be, double dummy
constexpr OptionField kGameOption{20, 4, 0, 1, 0};  // rubber, four-deal bridge
}  // namespace bridge_option

namespace pinochle_option {
constexpr OptionField kAscending{0, 4, 0, 1, 1};
constexpr OptionField kGameType{4, 2, 1, 5, 1};
}  // namespace pinochle_option

namespace memory_option {
constexpr OptionField kPeek{0, 4, 0, 1, 0};
constexpr OptionField kGrid{4, 4, 0, 2, 1};         // 4 x 4, 6 x 4, 6 x 6; any other value 6 x 4
constexpr OptionField kColour{8, 4, 0, 3, 0};
constexpr OptionField kDifficulty{12, 4, 0, 3, 1};
constexpr OptionField kPairs{16, 4, 0, 2, 0};       // 20, 40, 60 pairs; any other value 20
}  // namespace memory_option

namespace fish_option {
constexpr OptionField kPlayers{0, 2, 2, 4, 4};
constexpr OptionField kFishCards{4, 4, 0, 1, 1};    // 0 regular cards, anything else fish cards
constexpr OptionField kBalloons{8, 4, 0, 1, 1};
}  // namespace fish_option
