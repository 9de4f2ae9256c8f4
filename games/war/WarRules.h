#pragma once
// War without pictures: the deck and the two piles as card codes, the turns,
// the battles and the wars, the battle record, the tanks each seat commands,
// the craters, and the queue of steps through which the table shows every
// decision afterwards. Each step of the room script is one call here; the
// table (WarGame) shows what it returns.
#include <cstdint>
#include <vector>

#include "games/war/WarTables.h"
#include "platform/Random.h"
#include "table/SpeechSituations.h"

namespace war {

constexpr int kGame = 8;
constexpr int kDeckSize = 52;
constexpr int kSaveSize = 640;
constexpr int kBlockBytes = 28;
constexpr int kMaxCraters = 100;
// A seat: 0 the lower seat, 1 the upper seat.
enum : int { LOWER = 0, UPPER = 1 };
inline int Other(int seat) { return 1 - seat; }

// The room script's states.
enum State : int {
    STATE_SETUP = 0,
    STATE_NEW_GAME = 1,
    STATE_NEXT_TURN = 2,
    STATE_DEAL = 3,
    STATE_HUMAN = 4,
    STATE_COMPUTER = 5,
    STATE_RESOLVE = 6,
    STATE_STEPS = 7,
    STATE_NEXT_STEP = 8,
    STATE_PAUSE = 9,
    STATE_END = 10,
    STATE_STANDINGS = 11,
    STATE_WAR_CARD = 200,
};

// A card code: rank (2 to 14, aces 14) in the low bits, suit above.
inline uint8_t CardCode(int rank, int suit) { return static_cast<uint8_t>((rank & 15) | (suit & 15) << 4); }
inline int CodeRank(uint8_t code) { return code & 15; }
inline int CodeSuit(uint8_t code) { return code >> 4; }

int32_t GetI32(const uint8_t* p, int at);
void PutI32(uint8_t* p, int at, int32_t v);
int16_t GetI16(const uint8_t* p, int at);
void PutI16(uint8_t* p, int at, int16_t v);

// The options of GameBlock 8.
struct WarOptions {
    int32_t tanks = 0;        // 0 jungle, 1 desert markings for the chosen seat
    int32_t background = 0;   // 0 desert, 1 rocky, 2 the player's own
    int32_t helicopter = 1;   // 0 off, 1 on
    int32_t winning = 0;      // 0 three wars, 1 six, 2 nine
    // "Tanks" or "Background" out of range reads as its default, a
    // "Helicopter" other than 0 as on, a "Winning" other than 0 and 1 as nine
    // wars.
    static WarOptions Read(const uint8_t* block);
    int WarTarget() const { return winning == 0 ? 3 : (winning == 1 ? 6 : 9); }
};

// The table position given to a seat's last card, and the war it is in.
struct WarSlot {
    int16_t x = 0, y = 0, rank = 0;
    int32_t warMode = 0;
    int16_t placed = 0, last = 0;
};

// The battle record: 56 bytes of a saved game.
struct WarBattle {
    int16_t decisions = 0, upperTaken = 0, lowerTaken = 0;
    int16_t wars = 0, upperWars = 0, lowerWars = 0;
    int16_t lastResult = -1;
    int32_t warOn = 0;
    int16_t depth = 0;
    WarSlot upper, lower;
    WarSlot& Slot(int seat) { return seat == UPPER ? upper : lower; }
    const WarSlot& Slot(int seat) const { return seat == UPPER ? upper : lower; }
    void Write(uint8_t* at) const;
    static WarBattle Read(const uint8_t* at);
};

// A card on the table, most recently played first.
struct TableCard {
    uint8_t code = 0;
    int16_t x = 0, y = 0;
    uint8_t slot = 0;   // face-down place 1 to 3, 0 for a face-up card
    bool faceUp = true;
};

struct WarSeat {
    std::vector<uint8_t> pile;   // first card = next to play
    bool computer = true;
    int kind = 102;              // the character's kind (0..9 computer, 100 person)
    bool turn = false;
    uint8_t lastCard = 0;
    int16_t warCards = 0;
    int16_t streak = 0;
    int16_t tanksLeft = 3;
};

// One tank on the field: position 0..2 the upper row, 3..5 the lower.
struct TankState {
    bool wreck = false;
    int16_t y = 0;
};

// The step record (see StepType in WarTables.h).
struct WarStep {
    int32_t type = 0, a = 0, b = 0, c = 0, wait = 1;
    uint8_t card = 0;
    // What running the step decided: the shooter and target positions, the
    // impact of a harmless shot, the tank that moves and where to.
    int shooter = -1, target = -1, impactX = 0, impactY = 0, tank = -1, toY = 0;
};

// What the game needs of the player's settings while it decides.
struct WarEnvironment {
    bool animations = true;
    int attitude = 7;
    bool lowMemory = false;
};

// The outcome of playing a card.
struct PlayResult {
    bool played = false;
    uint8_t code = 0;
    int fromX = 0, fromY = 0, x = 0, y = 0;
    bool faceUp = true;
};

class WarRules {
public:
    using Dice = int (*)(int n);   // 0 to n - 1

    // The deck's generator is seeded with seed; dice is the shared one.
    WarRules(int32_t seed, Dice dice);

    // ---- the game ----
    // Every entry into the room: the seats' persons, the current seat 0.
    void Setup();
    // The settings (the tanks reset while pre-game).
    void ApplySettings(const WarOptions& options);
    // A new game: counters, tanks, a shuffled deck, empty piles.
    void NewGame();
    // 26 cards each from the top, the upper seat first.
    void Deal();
    // The turn passes; the state to go to.
    int NextTurn();
    int StartTurn();
    // The current seat's top card onto the table (the game ends when it has
    // none). The state to go to is STATE_RESOLVE, or STATE_STEPS at the end.
    PlayResult PlayTopCard();
    // The decision when a card has arrived: steps queued; the next state.
    int Resolve();
    // ---- the step queue ----
    int StepCount() const { return static_cast<int>(steps_.size()); }
    int StepCursor() const { return cursor_; }
    const WarStep& StepAt(int i) const { return steps_[static_cast<size_t>(i)]; }
    // The next step, its decisions made and its changes to the game applied;
    // false when the queue is done.
    bool NextStep(WarStep* out);
    void ClearSteps();
    // A whole step queue at once (for games played without a table).
    void RunAllSteps();

    // ---- queueing (the decision's helpers) ----
    void QueueStep(int type, int a = 0, int b = 0, int c = 0, int wait = 1, uint8_t card = 0);
    void QueuePause() { QueueStep(STEP_PAUSE, 20); }
    void QueueSpeech(int situation, int generic) { QueueStep(STEP_SPEECH, situation, generic); }
    void TakeTable(int winner);
    void SlideTiedCards();
    void QueueSkirmish(int side, int c1, int c2, int c3, int c4);
    void QueueWarShots(int count, int side);
    void QueueReserveTank(int loserSide);
    void QueueLeadRemark(int loserSide);
    void QueueFlyBy(int direction, int sound, int wait);
    void QueueVictoryFlight(int wait);
    // The end remark for the victor (10 computer, 11 person).
    void QueueEndRemark(int winner);

    // ---- the battle record and the table ----
    WarBattle& Battle() { return battle_; }
    const WarBattle& Battle() const { return battle_; }
    const std::vector<TableCard>& Table() const { return table_; }
    // Where the seat's next card goes and whether face up.
    bool PlaceCard(int seat, int* x, int* y);

    // ---- state ----
    WarSeat& Seat(int seat) { return seats_[seat & 1]; }
    const WarSeat& Seat(int seat) const { return seats_[seat & 1]; }
    int Current() const { return current_; }
    void SetCurrent(int seat) { current_ = static_cast<int16_t>(seat & 1); }
    bool PreGame() const { return preGame_; }
    void SetPreGame(bool on) { preGame_ = on; }
    bool GameOver() const { return gameOver_; }
    bool Tied() const { return tied_; }
    bool UpperVictor() const { return upperVictor_; }
    int Victor() const { return upperVictor_ ? UPPER : LOWER; }
    int WarTarget() const { return warTarget_; }
    bool WarLaying() const { return warLaying_; }
    int FaceDownCount() const { return faceDown_; }
    bool Played(int seat) const { return seat == UPPER ? upperPlayed_ : lowerPlayed_; }
    int CardsDealt() const { return cardsDealt_; }
    bool HelicopterOn() const { return helicopter_; }
    void SetHelicopter(bool on) { helicopter_ = on; }
    int Craters() const { return craters_; }
    const TankState& Tank(int position) const { return tanks_[position]; }
    TankState& Tank(int position) { return tanks_[position]; }
    const uint8_t* DeckCodes() const { return deck_; }
    int DeckTop() const { return top_; }
    // The seat whose character speaks for the game: the lower seat when it
    // is a computer, else the upper when it is, else none (-1).
    int Speaker() const;
    bool IsHuman(int seat) const { return !Seat(seat).computer; }
    WarEnvironment& Environment() { return env_; }
    const WarEnvironment& Environment() const { return env_; }
    bool FirstPlayRemarked() const { return firstPlayRemarked_; }

    // ---- the saved game ----
    void Pack(uint8_t* record, int winning) const;
    // Every field of a record checked; false (with the reason) leaves all.
    static bool Check(const uint8_t* record, int size, const char** why = nullptr);
    // The game of a checked record; the record's "Winning" value.
    int Restore(const uint8_t* record);

    Random& DeckRandom() { return random_; }
    int Dice100() { return Roll(100); }

private:
    int Roll(int n) { return dice_ ? dice_(n) : 0; }
    void SetFaceDownCount();
    int PickLive(int seat);
    void ResetTanks();
    void DecideOutsideWar(int winner);
    void DecideWar(int winner);
    void ApplyStep(WarStep& step);

    Random random_;
    Dice dice_;
    WarEnvironment env_;
    uint8_t deck_[kDeckSize] = {};
    int top_ = -1;
    WarSeat seats_[2];
    std::vector<TableCard> table_;
    WarBattle battle_;
    TankState tanks_[6];
    std::vector<WarStep> steps_;
    int cursor_ = 0;
    int16_t current_ = 0;
    int16_t cardsDealt_ = 0;
    int16_t faceDown_ = 3;
    int16_t warTarget_ = 3;
    bool preGame_ = true;
    bool gameOver_ = false;
    bool tied_ = false;
    bool upperVictor_ = false;
    bool warLaying_ = false;
    bool upperPlayed_ = false, lowerPlayed_ = false;
    bool firstPlayRemarked_ = false;
    bool helicopter_ = true;
    int craters_ = 0;
};

}  // namespace war
