#pragma once
// Memory Match without pictures: the options block, the grids, the deck of
// pair numbers and its shuffle, the layout on the board, what a chosen card
// means, the turns and rounds of a head-to-head game, the solo score and the
// saved game's 352-byte record. The table (MemoryGame) shows it.
#include <cstdint>

#include "platform/Random.h"

namespace memory {

constexpr int kGame = 12;
constexpr int kMaxCards = 36;
constexpr int kBlockBytes = 40;
constexpr int kSaveSize = 352;
constexpr int kWildPair = 1;
constexpr int kNoCard = -1;
constexpr int kPitch = 70;
constexpr int kMaxLights = 6;

// Offsets of the options block (GameBlock 12).
enum BlockField : int {
    kPeekField = 0,
    kGridField = 4,
    kColourField = 8,
    kDifficultyField = 12,
    kPairsField = 16,
    kSoloGamesField = 20,
    kSoloHighField = 24,
    kSoloTotalField = 28,
    kTwoPlayerWinsField = 32,
    kTwoPlayerGamesField = 36,
};

struct GridShape {
    int columns, rows, x, y;
};

// The grid of a (mapped) grid size 0..2.
GridShape Grid(int grid);
inline int CardCount(int grid) { return Grid(grid).columns * Grid(grid).rows; }
// The stored grid value as the game reads it: 0 and 2 stay, anything else
// is 6 x 4.
inline int MapGrid(int stored) { return stored == 0 || stored == 2 ? stored : 1; }
// Points per match of a grid and deck difficulty.
int ScoreFactor(int grid, int difficulty);
// 20, 40 or 60 pairs for the stored choice (anything else is 20).
int PairsToWin(int choice);
// Ticks the cards show face up at the start of head-to-head round r.
int PeekTime(int round);
inline bool IsBlackoutRound(int round) { return round > 0 && round % 3 == 0; }
// The face sprite of a deck difficulty; the back sprite; its cel of a colour.
int FacePicture(int difficulty);
constexpr int kBackPicture = 2464;
inline int BackCel(int colour) { return 2 * colour; }
// matches x f - misses x f / 2 + triplets x 1.5 f, truncated.
int SoloScore(int grid, int difficulty, int matches, int misses, int triplets);

int32_t GetI32(const uint8_t* p, int at);
void PutI32(uint8_t* p, int at, int32_t v);

// The options of the block. A difficulty or colour outside 0..3, a peek
// option other than 0 and 1 or pairs to win outside 0..2 read as the
// default (Medium, red, no peek, 20 pairs); a grid outside 0..2 reads as
// 6 x 4.
struct MemorySettings {
    int32_t peek = 0;
    int32_t grid = 0;
    int32_t colour = 0;
    int32_t difficulty = 1;
    int32_t pairs = 0;
    static MemorySettings Read(const uint8_t* block);
};

// What a chosen card did.
enum class Choice : int {
    kIgnored,    // locked, not on the board or not selectable
    kFirst,      // the first card of a turn; the turn waits for the second
    kLastCard,   // the only card left (a lone wild card): removed unscored
    kMatch,
    kMiss,
};

struct ChoiceResult {
    Choice what = Choice::kIgnored;
    bool timerStarts = false;     // the game stopped being pre-game
    bool wildSound = false;       // sound 4021
    bool tripletLit = false;      // a triplet: one more light
    int partner = kNoCard;        // deck index of the wild card's partner
};

// The saved game's record, checked before anything changes.
struct SavedMemory {
    int8_t pairs[kMaxCards] = {};
    bool hidden[kMaxCards] = {};
    int32_t misses = 0, matches[2] = {0, 0}, wildDraw = 0, wildCel = 18, preGame = 1, ticks = 0;
    int32_t streak = 0, triplets = 0, players = 1, round = 1, current = 0;
    int32_t grid = 0, peek = 0, pairsChoice = 0, difficulty = 1;
};

class MemoryRules {
public:
    using Dice = int (*)(int n);   // 0 to n - 1

    // The deck's generator is seeded with seed; dice is the shared one.
    MemoryRules(int32_t seed, Dice dice);

    // ---- a game ----
    // The options are read (all of them while pre-game, else the colour
    // only).
    void ReadSettings(const uint8_t* block, int signedIn);
    // A new game: wild-card draw, counters, settings, a shuffled deck, an
    // empty board, the first seat.
    void NewGame(const uint8_t* block, int signedIn);
    // The next head-to-head round on an empty board.
    void NewRound();
    // Builds and shuffles the deck with the current draw.
    void BuildDeck();
    // Deals the deck into the grid: every card on the board, selectable.
    void LayOut();
    ChoiceResult Choose(int index);
    // After the match: the chosen cards (and the partner) leave the board.
    void RemoveChosen();
    // After a miss: the chosen cards can be chosen again.
    void RestoreChosen();
    void ClearChosen();
    // A turn's second card settled at once, as the table settles it after
    // its pictures: the pair leaves or both turn back, and a miss passes
    // the turn (for runs without the table).
    void SettleTurn(Choice second);
    // Head to head and under way: the other seat.
    void SwitchTurn();
    bool IsGameWon() const;
    bool IsRoundOver() const { return players_ == 2 && layoutCount_ == 0; }
    int Score() const { return SoloScore(grid_, difficulty_, matches_[0], misses_, triplets_); }
    // The settings the Rules dialog applied: true when a new game must start
    // (pre-game and a rule changed); else only the colour is taken.
    bool SettingsChanged(const uint8_t* block);
    // The colour of the block (an opened game keeps the player's).
    void TakeColour(const uint8_t* block) { colour_ = MemorySettings::Read(block).colour; }
    // The twin of a card: the first other card of the same pair number.
    int FindTwin(int index) const;

    // ---- the saved game ----
    void Pack(uint8_t* record, int32_t ticks) const;
    // Every field of a record checked; false (with the reason) leaves all.
    static bool Check(const uint8_t* record, int size, const char** why = nullptr);
    static SavedMemory Read(const uint8_t* record);
    // The game of a checked record: the deck in its saved order, the cards
    // saved as on the board laid out again.
    void Restore(const SavedMemory& saved);

    // ---- state ----
    int Grid() const { return grid_; }
    int Colour() const { return colour_; }
    int Difficulty() const { return difficulty_; }
    int Peek() const { return peek_; }
    int PairsChoice() const { return pairsChoice_; }
    int Players() const { return players_; }
    int Matches(int seat) const { return matches_[seat & 1]; }
    int Misses() const { return misses_; }
    int Triplets() const { return triplets_; }
    int Streak() const { return streak_; }
    int Round() const { return round_; }
    int Current() const { return current_; }
    int FirstPlayer() const { return firstPlayer_; }
    bool PreGame() const { return preGame_; }
    bool Locked() const { return locked_; }
    void SetLocked(bool on) { locked_ = on; }
    bool WildDraw() const { return wildDraw_; }
    int WildCel() const { return wildCel_; }
    int DeckCount() const { return deckCount_; }
    int Pair(int index) const { return index >= 0 && index < deckCount_ ? pairs_[index] : kNoCard; }
    bool IsWild(int index) const { return Pair(index) == kWildPair; }
    bool OnBoard(int index) const { return index >= 0 && index < deckCount_ && onBoard_[index]; }
    bool Selectable(int index) const { return OnBoard(index) && selectable_[index]; }
    // The face cel of a card: 18 or 19 for the wild cards, pair - 2 else.
    int FaceCel(int index) const;
    // Cards on the board, in deal order (deck indexes).
    int LayoutCount() const { return layoutCount_; }
    int LayoutAt(int i) const { return i >= 0 && i < layoutCount_ ? layout_[i] : kNoCard; }
    // The grid place (row-major) of a card, where the deal put it.
    int PlaceOf(int index) const { return deckCount_ - 1 - index; }
    void PlaceXY(int index, int* x, int* y) const;
    int FirstCard() const { return first_; }
    int SecondCard() const { return second_; }
    int Partner() const { return partner_; }

    // The wild-card draw: 4 chances in 10.
    bool DrawWildCard();
    Random& DeckRandom() { return random_; }

private:
    void RemoveFromLayout(int index);

    Random random_;
    Dice dice_;
    int32_t grid_ = 0, colour_ = 0, difficulty_ = 1, peek_ = 0, pairsChoice_ = 0, players_ = 1;
    int32_t matches_[2] = {0, 0};
    int32_t misses_ = 0, triplets_ = 0, streak_ = 0, round_ = 1, current_ = 0, firstPlayer_ = 0;
    bool preGame_ = true, locked_ = false, wildDraw_ = false;
    int32_t wildCel_ = 18;
    int32_t deckCount_ = 0;
    int8_t pairs_[kMaxCards] = {};
    bool onBoard_[kMaxCards] = {};
    bool selectable_[kMaxCards] = {};
    int8_t layout_[kMaxCards] = {};
    int32_t layoutCount_ = 0;
    int32_t first_ = kNoCard, second_ = kNoCard, partner_ = kNoCard;
};

}  // namespace memory
