/*
 * Keeps the rules of a card-matching game in plain arrays indexed by deck position, with no
 * drawing. NewGame or NewRound builds and shuffles the deck, LayOut then puts it on the board, and
 * Choose judges the picks, holding their indexes in first_, second_ and partner_. A second card
 * locks further choices until SettleTurn, or a caller using the removal and restore methods,
 * finishes the turn. Pack writes the state to a fixed record; Check must accept a record before
 * Read and Restore turn it back into a game, since those two validate nothing.
 */
#include "games/memory/MemoryRules.h"

#include <initializer_list>

#include "shell/GameOptions.h"
#include "table/Deck.h"

namespace memory {

namespace {

// Columns, rows, then the origin of the first place. With kPitch 70 the origins keep the grids
// centred on one point: 180 + 4 * 70 / 2 and 110 + 6 * 70 / 2 are both 320 across, and 75 + 140
// and 5 + 210 are both 215 down.
constexpr GridShape kGrids[3] = {{4, 4, 180, 75}, {6, 4, 110, 75}, {6, 6, 110, 5}};
// Rows are grid sizes, columns are deck difficulties. The factors are even, so the half and
// one-and-a-half multiples in SoloScore stay whole numbers.
constexpr int kFactors[3][4] = {{2, 4, 6, 8}, {8, 10, 12, 14}, {14, 16, 18, 20}};
constexpr int kFaces[4] = {2465, 2466, 2467, 2524};

int Clamp4(int v, int fallback) { return v >= 0 && v <= 3 ? v : fallback; }

}  // namespace

// An index outside 0..2 falls back to the 6 by 4 entry, so the table is not read out of bounds.
GridShape Grid(int grid) { return kGrids[grid >= 0 && grid <= 2 ? grid : 1]; }

int ScoreFactor(int grid, int difficulty) {
    return kFactors[grid >= 0 && grid <= 2 ? grid : 1][Clamp4(difficulty, 1)];
}

int PairsToWin(int choice) { return choice == 1 ? 40 : (choice == 2 ? 60 : 20); }

// The time drops by 60 ticks every third round, from 300 in rounds 1 and 2 to 240 in rounds 3 to
// 5, and stays at 60 from round 12 on. The clamps keep a large round from giving zero or less and
// a negative one from exceeding 300.
int PeekTime(int round) {
    int step = round / 3;
    if (step > 4)
        step = 4;
    if (step < 0)
        step = 0;
    return (5 - step) * 60;
}

int FacePicture(int difficulty) { return kFaces[Clamp4(difficulty, 1)]; }

// For grid 1 and difficulty 1 the factor is 10, so 8 matches, 5 misses and 1 triplet give 80 - 25
// + 15 = 70. Enough misses make the score negative; nothing here stops it at zero.
int SoloScore(int grid, int difficulty, int matches, int misses, int triplets) {
    double f = ScoreFactor(grid, difficulty);
    return static_cast<int>(matches * f - misses * (f / 2) + triplets * (1.5 * f));
}

// Little-endian whatever the host, and at needs no alignment. The bytes are widened to unsigned
// before shifting, because a top byte of 128 or more shifted by 24 would overflow a signed int.
int32_t GetI32(const uint8_t* p, int at) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[at]) | static_cast<uint32_t>(p[at + 1]) << 8 |
                                static_cast<uint32_t>(p[at + 2]) << 16 | static_cast<uint32_t>(p[at + 3]) << 24);
}

void PutI32(uint8_t* p, int at, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

MemorySettings MemorySettings::Read(const uint8_t* block) {
    MemorySettings s;
    s.peek = ReadOption(block, memory_option::kPeek);
    s.grid = ReadOption(block, memory_option::kGrid);
    s.colour = ReadOption(block, memory_option::kColour);
    s.difficulty = ReadOption(block, memory_option::kDifficulty);
    s.pairs = ReadOption(block, memory_option::kPairs);
    return s;
}

MemoryRules::MemoryRules(int32_t seed, Dice dice) : dice_(dice) { random_.Seed(seed); }

// Without dice the draw is 1, so the result is true and the deck gets wild cards.
bool MemoryRules::DrawWildCard() {
    // RandomBetween(1, 10) below 5.
    int draw = 1 + (dice_ ? dice_(10) : 0);
    return draw < 5;
}

// Rules may change only before the first card is chosen, because the deck, the board and the score
// depend on them. The colour affects none of these and is taken at any time.
void MemoryRules::ReadSettings(const uint8_t* block, int signedIn) {
    MemorySettings s = MemorySettings::Read(block);
    if (preGame_) {
        players_ = signedIn >= 2 ? 2 : 1;
        peek_ = s.peek;
        pairsChoice_ = s.pairs;
        grid_ = s.grid;
        difficulty_ = s.difficulty;
    }
    colour_ = s.colour;
}

// The order matters: preGame_ must be set before ReadSettings, which otherwise takes only the
// colour, and BuildDeck needs the grid read there and the wild draw. The board stays empty until
// LayOut is called.
void MemoryRules::NewGame(const uint8_t* block, int signedIn) {
    wildDraw_ = DrawWildCard();
    preGame_ = true;
    matches_[0] = matches_[1] = 0;
    triplets_ = streak_ = misses_ = 0;
    round_ = 1;
    current_ = 0;
    ReadSettings(block, signedIn);
    ClearChosen();
    BuildDeck();
    layoutCount_ = 0;
    for (bool& on : onBoard_)
        on = false;
    firstPlayer_ = 0;
    // Only a two-player game draws for the first seat; without dice, seat 0 starts.
    if (players_ == 2)
        firstPlayer_ = current_ = dice_ ? dice_(2) : 0;
}

// Matches and misses carry over from round to round, and the seat that did not start the last
// round starts this one. locked_ stays set, so Choose ignores picks until a caller unlocks the
// board.
void MemoryRules::NewRound() {
    locked_ = true;
    ++round_;
    firstPlayer_ = 1 - firstPlayer_;
    current_ = firstPlayer_;
    ClearChosen();
    BuildDeck();
    layoutCount_ = 0;
    for (bool& on : onBoard_)
        on = false;
    // This draw comes after BuildDeck, so it decides the next round's deck. The deck just built
    // used the draw left by NewGame or by the previous round.
    wildDraw_ = DrawWildCard();
}

// Fills pairs_ with two cards of each number and shuffles them. The two wild cards replace one
// ordinary pair, so the deck still fills the grid: 16 cards are pairs 2 to 9, or two wild cards
// and pairs 2 to 8.
void MemoryRules::BuildDeck() {
    int count = CardCount(grid_);
    // Each card goes to the front of the list, as the deck adds them.
    int8_t made[kMaxCards];
    int n = 0;
    if (wildDraw_) {
        wildCel_ = 18 + (dice_ ? dice_(2) : 0);
        made[n++] = kWildPair;
        made[n++] = kWildPair;
        count -= 2;
    }
    for (int i = 0; i < count / 2; ++i) {
        made[n++] = static_cast<int8_t>(i + 2);
        made[n++] = static_cast<int8_t>(i + 2);
    }
    deckCount_ = n;
    // The list is reversed before the shuffle, so the wild cards start at the end. Changing this
    // starting order would change the deck that a given seed produces.
    for (int i = 0; i < n; ++i) {
        pairs_[i] = made[n - 1 - i];
        onBoard_[i] = false;
        selectable_[i] = true;
    }
    // The shuffle takes its numbers from random_, not from dice_, so the draws made with the
    // shared dice do not advance the deck's generator.
    ShuffleFivePassesWith(
        n, [this](uint32_t bound) { return random_.Below(bound); },
        [this](int a, int b) {
            int8_t held = pairs_[a];
            pairs_[a] = pairs_[b];
            pairs_[b] = held;
        });
}

// Deals from the highest deck index down, which matches PlaceOf: in a 24-card deck index 23 goes
// to place 0 and index 0 to place 23.
void MemoryRules::LayOut() {
    layoutCount_ = 0;
    for (int place = 0; place < deckCount_; ++place) {
        int index = deckCount_ - 1 - place;
        selectable_[index] = true;
        onBoard_[index] = true;
        layout_[layoutCount_++] = static_cast<int8_t>(index);
    }
}

// Pair 2 maps to cel 0 and pair 19 to cel 17, which leaves 18 and 19 free for the wild cards. An
// index outside the deck yields cel 0.
int MemoryRules::FaceCel(int index) const {
    int p = Pair(index);
    if (p == kWildPair)
        return wildCel_;
    return p >= 2 ? p - 2 : 0;
}

// The position follows from the deck index, not from layout_, so the remaining cards keep their
// places when others leave. In the 6 by 4 grid index 0 has place 23, column 5 and row 3, giving x
// = 110 + 350 = 460 and y = 75 + 210 = 285.
void MemoryRules::PlaceXY(int index, int* x, int* y) const {
    GridShape g = memory::Grid(grid_);
    int place = PlaceOf(index);
    if (place < 0)
        place = 0;
    *x = g.x + kPitch * (place % g.columns);
    *y = g.y + kPitch * (place / g.columns);
}

// Looks at the whole deck, including cards already off the board, so callers must check the state
// of the result themselves. For a wild card the twin is the other wild card.
int MemoryRules::FindTwin(int index) const {
    if (index < 0 || index >= deckCount_)
        return kNoCard;
    for (int i = 0; i < deckCount_; ++i)
        if (i != index && pairs_[i] == pairs_[index])
            return i;
    return kNoCard;
}

// Handles both picks of a turn. The first is only remembered; the second is judged and locks the
// board, and the cards stay on it until the turn is settled. An ignored pick returns the default
// result and changes nothing.
ChoiceResult MemoryRules::Choose(int index) {
    ChoiceResult r;
    if (locked_ || !Selectable(index) || index == first_)
        return r;
    // A chosen card cannot be picked again until RestoreChosen or a new layout makes it
    // selectable.
    selectable_[index] = false;
    if (preGame_) {
        preGame_ = false;
        r.timerStarts = true;
    }
    if (first_ == kNoCard) {
        first_ = index;
        r.wildSound = IsWild(index);
        // With one card left there can be no second pick, so the turn ends here without a match or
        // a miss being counted.
        if (layoutCount_ == 1) {
            locked_ = true;
            r.what = Choice::kLastCard;
        } else {
            r.what = Choice::kFirst;
        }
        return r;
    }
    second_ = index;
    locked_ = true;
    bool firstWild = IsWild(first_), secondWild = IsWild(second_);
    // When the first card was wild too, the sound was already reported with that pick.
    if (secondWild && !firstWild)
        r.wildSound = true;
    if (pairs_[first_] == pairs_[second_] || firstWild || secondWild) {
        // A wild card paired with an ordinary one also takes that card's twin, which could
        // otherwise never be matched by its own number. If card 5 is wild and card 7 has its twin
        // at 12, cards 5, 7 and 12 leave for one match. Two wild cards have no partner.
        partner_ = kNoCard;
        if (firstWild && !secondWild)
            partner_ = FindTwin(second_);
        else if (secondWild && !firstWild)
            partner_ = FindTwin(first_);
        if (partner_ != kNoCard && !onBoard_[partner_])
            partner_ = kNoCard;
        if (partner_ != kNoCard)
            selectable_[partner_] = false;
        r.partner = partner_;
        ++matches_[current_];
        // The short circuit keeps streak_ untouched in two-player games. In a solo game the third
        // match in a row counts a triplet and starts the streak again from 0.
        if (players_ == 1 && ++streak_ == 3) {
            ++triplets_;
            streak_ = 0;
            r.tripletLit = true;
        }
        r.what = Choice::kMatch;
        return r;
    }
    ++misses_;
    streak_ = 0;
    r.what = Choice::kMiss;
    return r;
}

// Closes the gap in layout_ while keeping the order of the rest. The guard accepts kNoCard and
// cards already gone, so RemoveChosen can pass a missing partner.
void MemoryRules::RemoveFromLayout(int index) {
    if (index < 0 || index >= deckCount_ || !onBoard_[index])
        return;
    onBoard_[index] = false;
    int k = 0;
    for (int i = 0; i < layoutCount_; ++i)
        if (layout_[i] != index)
            layout_[k++] = layout_[i];
    layoutCount_ = k;
}

void MemoryRules::RemoveChosen() {
    RemoveFromLayout(first_);
    RemoveFromLayout(second_);
    RemoveFromLayout(partner_);
}

void MemoryRules::RestoreChosen() {
    if (OnBoard(first_))
        selectable_[first_] = true;
    if (OnBoard(second_))
        selectable_[second_] = true;
}

void MemoryRules::ClearChosen() { first_ = second_ = partner_ = kNoCard; }

// The chosen indexes must be used before ClearChosen wipes them. Only a miss passes the turn; a
// match lets the same seat go on.
void MemoryRules::SettleTurn(Choice second) {
    if (second == Choice::kMatch)
        RemoveChosen();
    else
        RestoreChosen();
    ClearChosen();
    locked_ = false;
    if (second == Choice::kMiss)
        SwitchTurn();
}

void MemoryRules::SwitchTurn() {
    if (players_ == 2 && !preGame_)
        current_ = 1 - current_;
}

// A solo game is won when the board is empty, which also holds between BuildDeck and LayOut. Two
// players add up matches over rounds: a 24-card deck gives at most 12, so even the target of 20
// takes more than one round.
bool MemoryRules::IsGameWon() const {
    if (players_ == 1)
        return layoutCount_ == 0;
    int target = PairsToWin(pairsChoice_);
    return matches_[0] >= target || matches_[1] >= target;
}

// When it returns true nothing has been stored, not even the colour; the new game reads the whole
// block itself.
bool MemoryRules::SettingsChanged(const uint8_t* block) {
    MemorySettings s = MemorySettings::Read(block);
    if (preGame_ && (s.peek != peek_ || s.pairs != pairsChoice_ || s.difficulty != difficulty_ || s.grid != grid_))
        return true;
    colour_ = s.colour;
    return false;
}

// ---- the saved game ---------------------------------------------------------------------

namespace {
// Byte offsets of 32-bit fields. The two arrays take 36 * 4 = 144 bytes each, and the last field
// ends at 348 + 4 = 352, which must stay equal to kSaveSize.
enum : int {
    kPairsAt = 0,
    kHiddenAt = 144,
    kMissesAt = 288,
    kMatches0At = 292,
    kMatches1At = 296,
    kWildDrawAt = 300,
    kWildCelAt = 304,
    kPreGameAt = 308,
    kTicksAt = 312,
    kStreakAt = 316,
    kTripletsAt = 320,
    kPlayersAt = 324,
    kRoundAt = 328,
    kCurrentAt = 332,
    kGridAt = 336,
    kPeekAt = 340,
    kPairsChoiceAt = 344,
    kDifficultyAt = 348,
};
}  // namespace

// Entries beyond the deck are written as -1 in both arrays, and Check insists on that. For real
// cards hidden is 0 on the board and 1 off it.
void MemoryRules::Pack(uint8_t* record, int32_t ticks) const {
    for (int i = 0; i < kMaxCards; ++i) {
        PutI32(record, kPairsAt + 4 * i, i < deckCount_ ? pairs_[i] : -1);
        PutI32(record, kHiddenAt + 4 * i, i < deckCount_ ? (onBoard_[i] ? 0 : 1) : -1);
    }
    PutI32(record, kMissesAt, misses_);
    PutI32(record, kMatches0At, matches_[0]);
    PutI32(record, kMatches1At, matches_[1]);
    PutI32(record, kWildDrawAt, wildDraw_ ? 1 : 0);
    PutI32(record, kWildCelAt, wildCel_);
    PutI32(record, kPreGameAt, preGame_ ? 1 : 0);
    PutI32(record, kTicksAt, ticks);
    PutI32(record, kStreakAt, streak_);
    PutI32(record, kTripletsAt, triplets_);
    PutI32(record, kPlayersAt, players_);
    PutI32(record, kRoundAt, round_);
    PutI32(record, kCurrentAt, current_);
    PutI32(record, kGridAt, grid_);
    PutI32(record, kPeekAt, peek_);
    PutI32(record, kPairsChoiceAt, pairsChoice_);
    PutI32(record, kDifficultyAt, difficulty_);
}

SavedMemory MemoryRules::Read(const uint8_t* record) {
    SavedMemory s;
    for (int i = 0; i < kMaxCards; ++i) {
        s.pairs[i] = static_cast<int8_t>(GetI32(record, kPairsAt + 4 * i));
        s.hidden[i] = GetI32(record, kHiddenAt + 4 * i) != 0;
    }
    s.misses = GetI32(record, kMissesAt);
    s.matches[0] = GetI32(record, kMatches0At);
    s.matches[1] = GetI32(record, kMatches1At);
    s.wildDraw = GetI32(record, kWildDrawAt);
    s.wildCel = GetI32(record, kWildCelAt);
    s.preGame = GetI32(record, kPreGameAt);
    s.ticks = GetI32(record, kTicksAt);
    s.streak = GetI32(record, kStreakAt);
    s.triplets = GetI32(record, kTripletsAt);
    s.players = GetI32(record, kPlayersAt);
    s.round = GetI32(record, kRoundAt);
    s.current = GetI32(record, kCurrentAt);
    s.grid = GetI32(record, kGridAt);
    s.peek = GetI32(record, kPeekAt);
    s.pairsChoice = GetI32(record, kPairsChoiceAt);
    s.difficulty = GetI32(record, kDifficultyAt);
    return s;
}

// Tests run from the fields that others depend on: the grid gives the card count, and the player
// count bounds the current seat. The reason is stored only if why is not null.
bool MemoryRules::Check(const uint8_t* record, int size, const char** why) {
    auto refuse = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!record || size != kSaveSize)
        return refuse("the record is not 352 bytes");
    int grid = GetI32(record, kGridAt);
    if (grid < 0 || grid > 2)
        return refuse("grid size outside 0..2");
    int difficulty = GetI32(record, kDifficultyAt);
    if (difficulty < 0 || difficulty > 3)
        return refuse("deck difficulty outside 0..3");
    int players = GetI32(record, kPlayersAt);
    if (players != 1 && players != 2)
        return refuse("player count not 1 or 2");
    int current = GetI32(record, kCurrentAt);
    if (current < 0 || current >= players)
        return refuse("current seat not in play");
    int n = CardCount(grid);
    // Indexed by pair number 1 to 19; 36 cards without wild ones use 2 to 19.
    int counts[20] = {};
    bool wildShown = false;
    int shown = 0;
    for (int i = 0; i < kMaxCards; ++i) {
        int32_t pair = GetI32(record, kPairsAt + 4 * i);
        int32_t hidden = GetI32(record, kHiddenAt + 4 * i);
        if (i >= n) {
            if (pair != -1 || hidden != -1)
                return refuse("an entry beyond the deck is not -1");
            continue;
        }
        if (pair < 1 || pair > 19)
            return refuse("a pair number outside 1..19");
        ++counts[pair];
        if (hidden == 0)
            ++shown;
        if (pair == kWildPair && hidden == 0)
            wildShown = true;
    }
    for (int p = 1; p < 20; ++p)
        if (counts[p] != 0 && counts[p] != 2)
            return refuse("pair numbers that do not form pairs");
    // An ordinary pair leaves the board together.
    for (int i = 0; i < n; ++i) {
        int32_t pair = GetI32(record, kPairsAt + 4 * i);
        // Wild cards are exempt, since one can leave with an ordinary pair while the other stays.
        if (pair == kWildPair)
            continue;
        for (int j = i + 1; j < n; ++j)
            if (GetI32(record, kPairsAt + 4 * j) == pair &&
                (GetI32(record, kHiddenAt + 4 * i) != 0) != (GetI32(record, kHiddenAt + 4 * j) != 0))
                return refuse("one card of a pair is on the board without its twin");
    }
    if (shown == 0)
        return refuse("no card on the board");
    if (shown == 1 && !wildShown)
        return refuse("a lone card that is not wild");
    auto flag = [&](int at) {
        int32_t v = GetI32(record, at);
        return v == 0 || v == 1;
    };
    // The wild draw is not compared with the deck, because after NewRound it already belongs to
    // the next one.
    if (!flag(kWildDrawAt) || !flag(kPreGameAt) || !flag(kPeekAt))
        return refuse("a flag other than 0 or 1");
    int wildCel = GetI32(record, kWildCelAt);
    if (wildCel != 18 && wildCel != 19)
        return refuse("wild card cel not 18 or 19");
    int pairsChoice = GetI32(record, kPairsChoiceAt);
    if (pairsChoice < 0 || pairsChoice > 2)
        return refuse("pairs to win outside 0..2");
    int streak = GetI32(record, kStreakAt);
    if (streak < 0 || streak > 2)
        return refuse("streak outside 0..2");
    constexpr int32_t kMaxCount = 1000000;
    // Ticks have no upper limit beyond the type, so for them only a negative value is refused.
    for (int at : {kMissesAt, kMatches0At, kMatches1At, kTripletsAt, kTicksAt})
        if (GetI32(record, at) < 0 || GetI32(record, at) > (at == kTicksAt ? INT32_MAX : kMaxCount))
            return refuse("a count below 0 or too large");
    int round = GetI32(record, kRoundAt);
    if (round < 1 || round > kMaxCount)
        return refuse("round number outside its range");
    // A finished two-player game cannot be resumed. Solo games skip this, as they end on an empty
    // board instead.
    int target = PairsToWin(pairsChoice);
    if (players == 2 && (GetI32(record, kMatches0At) >= target || GetI32(record, kMatches1At) >= target))
        return refuse("a seat already has the pairs to win");
    return true;
}

// Needs a record that passed Check: the grid sets deckCount_ and the values are copied as they
// are. The board stays locked, and no card is chosen, so a turn in progress starts over.
void MemoryRules::Restore(const SavedMemory& s) {
    peek_ = s.peek;
    pairsChoice_ = s.pairsChoice;
    difficulty_ = s.difficulty;
    misses_ = s.misses;
    grid_ = s.grid;
    preGame_ = s.preGame != 0;
    wildDraw_ = s.wildDraw != 0;
    wildCel_ = s.wildCel;
    streak_ = s.streak;
    triplets_ = s.triplets;
    matches_[0] = s.matches[0];
    matches_[1] = s.matches[1];
    current_ = s.current;
    round_ = s.round;
    players_ = s.players;
    ClearChosen();
    locked_ = true;
    deckCount_ = CardCount(grid_);
    layoutCount_ = 0;
    for (int i = 0; i < deckCount_; ++i) {
        pairs_[i] = s.pairs[i];
        onBoard_[i] = !s.hidden[i];
        selectable_[i] = true;
        if (onBoard_[i])
            layout_[layoutCount_++] = static_cast<int8_t>(i);
    }
}

}  // namespace memory
