/*
 * Translates Pinochle's small numbers into names, points and picture numbers. The functions are
 * lookups without shared mutable state: the caller passes a code and gets a constant string or a
 * number, or has text written into its own buffer. Codes outside a table fall back to a neutral
 * entry instead of being used as an index. DescribeMeld builds its line from MeldValue and
 * SuitName, so points and wording come from the same tables as elsewhere.
 */
#include "games/pinochle/PinochleCodes.h"

#include <cstdio>

#include "shell/GameOptions.h"

namespace pinochle {

namespace {

// Rows follow the MeldType codes and columns the multiplier less one, so a new meld type needs its
// row at the matching place. The points do not grow evenly: a pinochle is worth 40, 300, 900 and
// 2700.
const int kMeldValues[kMeldTypes][4] = {
    {0, 0, 0, 0},           // empty
    {10, 20, 30, 40},       // nine of trump
    {10, 20, 30, 40},       // traded nine of trump
    {40, 300, 900, 2700},   // pinochle
    {100, 1000, 2000, 4000},
    {80, 800, 1600, 3200},
    {60, 600, 1200, 2400},
    {40, 400, 800, 1600},
    {20, 40, 60, 80},       // marriage
    {40, 80, 120, 160},     // royal marriage
    {150, 1500, 3000, 6000},
    {150, 0, 0, 0},         // reduced run
};

// Both tables are indexed by the multiplier itself. Entry 0 only fills the place before 1.
const char* const kPrefix[5] = {"", "", "Double-", "Triple-", "Quadruple-"};
const char* const kSuffix[5] = {".", ".", "!", "!!", "!!!"};

}  // namespace

const char* SuitName(int suit) {
    static const char* const kNames[5] = {"No suit", "Diamonds", "Clubs", "Hearts", "Spades"};
    return suit >= DIAMONDS && suit <= SPADES ? kNames[suit] : kNames[0];
}

const char* SuitWord(int suit) {
    static const char* const kWords[5] = {"", "diamonds", "clubs", "hearts", "spades"};
    return suit >= DIAMONDS && suit <= SPADES ? kWords[suit] : kWords[0];
}

const char* GameTypeName(int type) {
    static const char* const kNames[6] = {"ILLEGAL GAME TYPE!",   "PGT_TEAMAUCTION",      "PGT_DOUBLEPACK",
                                          "PGT_TEAMPINOCHLE",     "PGT_FOURHANDPINOCHLE", "PGT_TWOHANDPINOCHLE"};
    return IsGameType(type) ? kNames[type] : kNames[0];
}

const char* PositionName(int position) {
    // The shorter names are padded to five characters, so the names of the four positions line up
    // in text.
    static const char* const kNames[4] = {"SOUTH", "WEST ", "NORTH", "EAST "};
    return position >= 0 && position <= 3 ? kNames[position] : "Error";
}

// The result is three characters for real cards, with a leading space unless the rank is ten: code
// 0x19 has rank 9 and suit 1 and gives " 9D", and the ten of spades gives "10S". A suit outside
// 1..4 is written as a question mark.
void CardName(uint8_t code, char* out) {
    static const char kSuits[5] = {'?', 'D', 'C', 'H', 'S'};
    int rank = CodeRank(code), suit = CodeSuit(code);
    const char* face = rank == JACK ? " J" : rank == QUEEN ? " Q" : rank == KING ? " K" : rank == ACE ? " A" : nullptr;
    if (face)
        std::snprintf(out, 8, "%s%c", face, kSuits[suit >= 1 && suit <= 4 ? suit : 0]);
    else
        std::snprintf(out, 8, "%2hd%c", static_cast<short>(rank), kSuits[suit >= 1 && suit <= 4 ? suit : 0]);
}

int FacePicture(int faceBase, uint8_t code) {
    static const int kRows[5] = {0, 2, 1, 3, 0};
    int suit = CodeSuit(code), rank = CodeRank(code);
    // A suit without a row is drawn from the spades row, which keeps the index inside kRows.
    if (suit < DIAMONDS || suit > SPADES)
        suit = SPADES;
    // The ace stands first in its row, before the two. The ace of hearts is base + 39 + 1 - 1 =
    // base + 39, and the king of diamonds is base + 26 + 13 - 1 = base + 38.
    return faceBase + kRows[suit] * 13 + (rank == ACE ? 1 : rank) - 1;
}

const char* MoveName(int type) {
    switch (type) {
    case MOVE_NONE: return "NONE";
    case GMPI_SETNEXTAI: return "GMPI_SETNEXTAI";
    case GMPI_SETTINGS: return "GMPI_SETTINGS";
    case GMPI_DEAL: return "GMPI_DEAL";
    case GMPI_BID: return "GMPI_BID";
    case GMPI_CHOOSETRUMP: return "GMPI_CHOOSETRUMP";
    case GMPI_PASS: return "GMPI_PASS";
    case GMPI_MELD: return "GMPI_MELD";
    case GMPI_PLAY: return "GMPI_PLAY";
    default: return "UNKNOWN";
    }
}

int MeldValue(int type, int multiplier) {
    // The multiplier is checked as well as the type, because it becomes a column after one is
    // taken off. Anything outside the table is worth 0 points.
    if (type < 0 || type >= kMeldTypes || multiplier < 1 || multiplier > 4)
        return 0;
    return kMeldValues[type][multiplier - 1];
}

void DescribeMeld(int type, int multiplier, int suit, char* out, int size) {
    if (!out || size <= 0)
        return;
    // A multiplier outside 1..4 gets the wording of a single meld, while MeldValue still sees the
    // original number and returns 0 points. Within range the two agree: a triple marriage in
    // hearts reads "Triple-Marriage in Hearts.  60 points!!".
    int m = multiplier >= 1 && multiplier <= 4 ? multiplier : 1;
    const char* pre = kPrefix[m];
    const char* post = kSuffix[m];
    int points = MeldValue(type, multiplier);
    const char* name = SuitName(suit);
    switch (type) {
    case MELD_DIX: std::snprintf(out, size, "%s9 of trump.  %d points%s", pre, points, post); break;
    case MELD_TRADED_NINE: std::snprintf(out, size, "Traded %s9 of trump.  %d points%s", pre, points, post); break;
    case MELD_PINOCHLE: std::snprintf(out, size, "%sPinochle.  %d points%s", pre, points, post); break;
    case MELD_ACES: std::snprintf(out, size, "%sAces Around.  %d points%s", pre, points, post); break;
    case MELD_KINGS: std::snprintf(out, size, "%sKings Around.  %d points%s", pre, points, post); break;
    case MELD_QUEENS: std::snprintf(out, size, "%sQueens Around.  %d points%s", pre, points, post); break;
    case MELD_JACKS: std::snprintf(out, size, "%sJacks Around.  %d points%s", pre, points, post); break;
    case MELD_MARRIAGE: std::snprintf(out, size, "%sMarriage in %s.  %d points%s", pre, name, points, post); break;
    // The suit name is consumed and not shown.
    case MELD_ROYAL_MARRIAGE: std::snprintf(out, size, "Royal %sMarriage.  %d points%s", pre, points, post); break;
    case MELD_RUN: std::snprintf(out, size, "%sRun in %s.  %d points%s", pre, name, points, post); break;
    case MELD_REDUCED_RUN:
        std::snprintf(out, size, "%sReduced Run in %s.  %d points%s", pre, name, points, post);
        break;
    default: std::snprintf(out, size, "Empty Meld"); break;
    }
}

int GameTypeOfBlock(const uint8_t* block) { return ReadOption(block, pinochle_option::kGameType); }

}  // namespace pinochle
