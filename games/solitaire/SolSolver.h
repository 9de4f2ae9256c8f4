#pragma once
// A solitaire layout on ranks and suits alone, the moves its pile rules
// allow, and a search for a line of moves that brings every card home. The
// autoplay of the harness plays with it; the rules are those of SolRules.h,
// the same the piles on the table decide with.
#include <cstdint>

#include "games/solitaire/SolRules.h"
#include "platform/Object.h"

namespace sol {

struct LayoutCard {
    uint8_t rank = 0, suit = 0;
    bool faceUp = false;
};

struct LayoutPile {
    PileRules rules;
    int count = 0;
    LayoutCard cards[52];
};

struct Layout {
    static constexpr int kMaxPiles = 32;
    int pileCount = 0;
    int homeCards = 0;   // cards on foundations
    LayoutPile piles[kMaxPiles];
};

// Lift the cards from index up of pile from and put them on pile to.
struct Move {
    int16_t from = 0, index = 0, to = 0;
};

// The cards from index up may be lifted (face up, by the pick-up and take
// rules).
bool CanLift(const Layout& layout, int from, int index);
// Pile to takes the cards from index up of pile from.
bool Accepts(const Layout& layout, int to, int from, int index);
// What the move changes, enough to take it back.
struct Applied {
    Move move;
    int moved = 0;
    bool revealed = false;   // the card under the moved ones turned face up
    bool alone = false;      // one card taken from where it lay
};
Applied Apply(Layout& layout, const Move& move);
void TakeBack(Layout& layout, const Applied& applied);
// Every legal move, at most max of them; their number.
int LegalMoves(const Layout& layout, Move* out, int max);
// The runs on single-card columns that free cells and empty columns let
// move as one (each is a series of single-card moves).
int RunMoves(const Layout& layout, Move* out, int max);
// The single-card moves that carry the run of a RunMoves move, applied to
// the layout as they are written; their number, -1 when one is refused.
int ExpandRun(Layout& layout, const Move& move, Move* out, int max);
// The layout's identity: piles with the same rules count as one another.
uint64_t LayoutHash(const Layout& layout);
// How much a move brings when it is the only move looked at: 0 for a move
// that changes nothing that matters.
int MoveValue(const Layout& layout, const Move& move);

// A best-first search: the layout that looks nearest to done is taken up
// next (fewer cards away from home, the next cards of each suit less
// buried, free cells and columns kept), with a table of the layouts seen.
class Solver : public Object {
public:
    static constexpr int kTableBits = 19;
    static constexpr int kMaxNodes = 150000;
    static constexpr int kMaxPath = 600;
    static constexpr int kMaxLine = 1200;

    // Up to maxLine single-card or run moves the layout's rules allow that
    // bring all 52 cards home, looking at no more than nodeBudget layouts;
    // their number, or -1 when none was found.
    int Solve(const Layout& start, Move* line, int maxLine, int nodeBudget);
    int NodesUsed() const { return expanded_; }

private:
    // One node in kWholeEvery, by its depth, keeps its whole layout; the
    // others are the layout of the nearest such ancestor with the moves
    // down from it made again. The tables are written only as a search
    // takes them, so a solver holds pages only for what it has looked at.
    static constexpr int kWholeEvery = 4;
    struct Node {
        int32_t parent;
        int32_t whole;      // its layout in wholes_, -1 when it keeps none
        uint16_t move;      // from and to in 5 bits each, index in 6
        uint16_t depth;     // below the ancestor that keeps its layout
    };
    struct Whole {
        uint8_t cards[52];
        uint8_t counts[Layout::kMaxPiles];
    };
    // Room left unwritten until it is taken.
    template <typename T>
    union Slot {
        Slot() {}
        T value;
    };
    struct Entry {
        int32_t key;
        int32_t node;
    };

    bool Seen(uint64_t hash);
    void Encode(const Layout& layout, Whole* whole) const;
    void Decode(const Whole& whole, Layout* layout) const;
    // The node's layout into layout_.
    void Restore(int node);
    bool Add(int parent, const Move& move, int key);
    void Push(Entry e);
    Entry Pop();

    Layout layout_;
    int nodeCount_ = 0;
    int wholeCount_ = 0;
    int heapCount_ = 0;
    int expanded_ = 0;
    int entries_ = 0;   // layouts in the table
    Slot<Node> nodes_[kMaxNodes];
    Slot<Whole> wholes_[kMaxNodes];
    Entry heap_[kMaxNodes];
    Move path_[kMaxPath];
    uint64_t table_[1 << kTableBits];   // cleared by each search
};

}  // namespace sol
