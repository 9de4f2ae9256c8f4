/*
 * Searches for a line of moves that brings all 52 cards home. Solve takes the most promising
 * layout from a heap, rebuilds it with Restore, tries its moves with Apply and TakeBack, and adds
 * each new layout as a node that links to its parent. Seen drops layouts met before, and Distance
 * orders the heap. These steps share layout_, which must hold the node's own layout whenever a
 * move is tried. A run move is one step in the search and is written out at the end as single-card
 * moves by ExpandRun.
 */
#include "games/solitaire/SolSolver.h"

#include <cstring>

namespace sol {

namespace {

bool CardFollows(const PileRules& rules, const LayoutCard& top, const LayoutCard& card) {
    return Follows(rules, top.rank, top.suit, card.rank, card.suit);
}

// Whether the cards from i to the top each build on the one before. With PICK_RUN_BASE the run
// must also start at i: in a face-up 9 8 7 built down, the 8 fails because it still builds on the
// 9, while PICK_RUN lets it go with the 7.
bool MovableRun(const LayoutPile& p, int i) {
    for (int j = i + 1; j < p.count; ++j)
        if (!CardFollows(p.rules, p.cards[j - 1], p.cards[j]))
            return false;
    if (p.rules.pickUp == PICK_RUN_BASE && i > 0 && p.cards[i - 1].faceUp &&
        CardFollows(p.rules, p.cards[i - 1], p.cards[i]))
        return false;
    return true;
}

uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

uint64_t RulesKey(const PileRules& r) {
    const int fields[9] = {r.type, r.capacity, r.build, r.step, r.wrap, r.empty, r.emptyRank, r.pickUp, r.take};
    uint64_t h = 1469598103934665603ULL;
    for (int f : fields)
        h = (h ^ static_cast<uint64_t>(static_cast<uint32_t>(f))) * 1099511628211ULL;
    return h;
}

uint64_t PileContent(const LayoutPile& p) {
    uint64_t h = 1469598103934665603ULL;
    for (int i = 0; i < p.count; ++i) {
        const LayoutCard& c = p.cards[i];
        // One byte a card: rank, suit from bit 4, 128 for face up. A face-up rank 13 of suit 2 is
        // 13 + 32 + 128 = 173.
        h = (h ^ static_cast<uint64_t>(c.rank | c.suit << 4 | (c.faceUp ? 128 : 0))) * 1099511628211ULL;
    }
    return Mix(h ^ static_cast<uint64_t>(p.count));
}

// The highest rank home of each suit on foundations built up in suit from
// the ace; false when the foundations are not of that kind.
bool HomeRanks(const Layout& layout, int* ranks) {
    for (int s = 0; s < 4; ++s)
        ranks[s] = 0;
    bool any = false;
    for (int i = 0; i < layout.pileCount; ++i) {
        const LayoutPile& p = layout.piles[i];
        if (p.rules.type != FOUNDATION)
            continue;
        if (p.rules.build != BUILD_UP_SUIT || p.rules.empty != EMPTY_ACE)
            return false;
        any = true;
        if (p.count > 0) {
            const LayoutCard& top = p.cards[p.count - 1];
            ranks[top.suit & 3] = top.rank;
        }
    }
    return any;
}

// A move home that no other card can need to wait for: the card is an ace
// or a two, or both cards of the other colour one rank lower are home.
bool SafeHomeMove(const Layout& layout, Move* out) {
    int ranks[4];
    if (!HomeRanks(layout, ranks))
        return false;
    for (int from = 0; from < layout.pileCount; ++from) {
        const LayoutPile& p = layout.piles[from];
        if (p.count == 0 || p.rules.type == FOUNDATION || !CanLift(layout, from, p.count - 1))
            continue;
        const LayoutCard& c = p.cards[p.count - 1];
        int a = c.suit < 2 ? 2 : 0;   // the suits of the other colour
        // A card at home can't be built on in the tableau any more. For a rank 5 of suit 0, a is
        // 2: once suits 2 and 3 both stand at rank 4 or higher, no rank 4 of the other colour is
        // left that might need it.
        bool safe = c.rank <= 2 || (ranks[a] >= c.rank - 1 && ranks[a + 1] >= c.rank - 1);
        if (!safe)
            continue;
        for (int to = 0; to < layout.pileCount; ++to)
            if (layout.piles[to].rules.type == FOUNDATION && Accepts(layout, to, from, p.count - 1)) {
                *out = Move{static_cast<int16_t>(from), static_cast<int16_t>(p.count - 1), static_cast<int16_t>(to)};
                return true;
            }
    }
    return false;
}

}  // namespace

bool CanLift(const Layout& layout, int from, int index) {
    if (from < 0 || from >= layout.pileCount)
        return false;
    const LayoutPile& p = layout.piles[from];
    if (index < 0 || index >= p.count || !p.cards[index].faceUp)
        return false;
    // A card lifted alone counts as the top, because nothing goes with it.
    bool top = index == p.count - 1 || p.rules.pickUp == PICK_ANY_ALONE;
    if (p.rules.pickUp == PICK_TOP && !top)
        return false;
    if ((p.rules.pickUp == PICK_RUN_BASE || p.rules.pickUp == PICK_RUN) && !top && !MovableRun(p, index))
        return false;
    return p.rules.take != TAKE_NEVER;
}

bool Accepts(const Layout& layout, int to, int from, int index) {
    if (to == from || to < 0 || to >= layout.pileCount)
        return false;
    const LayoutPile& p = layout.piles[from];
    const LayoutPile& q = layout.piles[to];
    int moving = p.rules.pickUp == PICK_ANY_ALONE ? 1 : p.count - index;
    if (q.rules.type == FOUNDATION && moving > 1)
        return false;
    if (q.rules.build == BUILD_NOTHING || q.rules.stockOnly || q.rules.capacity < q.count + moving)
        return false;
    int take = p.rules.take;
    if (!(take == TAKE_FREE || (take == TAKE_TO_FOUNDATION && q.rules.type == FOUNDATION)))
        return false;
    const LayoutCard& card = p.cards[index];
    if (q.count > 0 ? !CardFollows(q.rules, q.cards[q.count - 1], card) : !AcceptsOnEmpty(q.rules, card.rank))
        return false;
    return !(q.rules.type == WASTE && p.rules.type == TABLEAU);
}

// Makes the move without testing it, so it must come from the move finders or have passed CanLift
// and Accepts. The result holds what TakeBack needs to undo it.
Applied Apply(Layout& layout, const Move& move) {
    Applied a;
    a.move = move;
    LayoutPile& p = layout.piles[move.from];
    LayoutPile& q = layout.piles[move.to];
    a.alone = p.rules.pickUp == PICK_ANY_ALONE;
    a.moved = a.alone ? 1 : p.count - move.index;
    for (int k = 0; k < a.moved; ++k) {
        q.cards[q.count] = p.cards[move.index + k];
        q.cards[q.count].faceUp = true;
        ++q.count;
    }
    if (a.alone) {
        for (int j = move.index; j + 1 < p.count; ++j)
            p.cards[j] = p.cards[j + 1];
        --p.count;
    } else {
        p.count = move.index;
    }
    if (q.rules.type == FOUNDATION)
        layout.homeCards += a.moved;
    if (p.rules.type == FOUNDATION)
        layout.homeCards -= a.moved;
    // Turning up the new top card is recorded, since TakeBack could not tell otherwise that it had
    // been face down.
    if (p.count > 0 && !p.cards[p.count - 1].faceUp) {
        p.cards[p.count - 1].faceUp = true;
        a.revealed = true;
    }
    return a;
}

// Undoes the latest Apply only: it counts on the moved cards still lying on top of the target and
// on the source being as the move left it.
void TakeBack(Layout& layout, const Applied& a) {
    LayoutPile& p = layout.piles[a.move.from];
    LayoutPile& q = layout.piles[a.move.to];
    // This comes first, while the turned card is still the top of its pile.
    if (a.revealed && p.count > 0)
        p.cards[p.count - 1].faceUp = false;
    q.count -= a.moved;
    if (a.alone) {
        for (int j = p.count; j > a.move.index; --j)
            p.cards[j] = p.cards[j - 1];
        p.cards[a.move.index] = q.cards[q.count];
        ++p.count;
    } else {
        for (int k = 0; k < a.moved; ++k)
            p.cards[p.count + k] = q.cards[q.count + k];
        p.count += a.moved;
    }
    if (q.rules.type == FOUNDATION)
        layout.homeCards -= a.moved;
    if (p.rules.type == FOUNDATION)
        layout.homeCards += a.moved;
}

int LegalMoves(const Layout& layout, Move* out, int max) {
    int n = 0;
    for (int from = 0; from < layout.pileCount; ++from) {
        const LayoutPile& p = layout.piles[from];
        for (int index = p.count - 1; index >= 0 && CanLift(layout, from, index); --index)
            for (int to = 0; to < layout.pileCount; ++to)
                if (Accepts(layout, to, from, index)) {
                    if (n >= max)
                        return n;
                    out[n++] = Move{static_cast<int16_t>(from), static_cast<int16_t>(index), static_cast<int16_t>(to)};
                }
    }
    return n;
}

namespace {

bool IsFreeCell(const LayoutPile& p) {
    return p.rules.type == RESERVE_CELL && p.count == 0 && p.rules.empty == EMPTY_ANY && p.rules.capacity >= 1 &&
           p.rules.build != BUILD_NOTHING;
}

// A column that takes only kings or aces is no stopping place for a run, so only EMPTY_ANY counts.
bool IsFreeColumn(const LayoutPile& p) {
    return p.rules.type == TABLEAU && p.count == 0 && p.rules.empty == EMPTY_ANY && p.rules.build != BUILD_NOTHING;
}

// The source and target are left out: an empty target is where the run ends up and can't hold
// cards on the way.
void CountFree(const Layout& layout, int from, int to, int* cells, int* columns) {
    *cells = *columns = 0;
    for (int i = 0; i < layout.pileCount; ++i) {
        if (i == from || i == to)
            continue;
        if (IsFreeCell(layout.piles[i]))
            ++*cells;
        else if (IsFreeColumn(layout.piles[i]))
            ++*columns;
    }
}

// Cards one run move carries onto pile to: one more than the free cells,
// doubled for every free column.
int RunCapacity(const Layout& layout, int from, int to) {
    int cells, columns;
    CountFree(layout, from, to, &cells, &columns);
    int capacity = cells + 1;
    // Two cells and one free column carry (2 + 1) * 2 = 6 cards. Doubling stops once 64 is
    // reached, more than a deck holds.
    for (int c = 0; c < columns && capacity < 64; ++c)
        capacity *= 2;
    return capacity;
}

}  // namespace

// Finds runs of two or more cards on piles where only the top card may be lifted, which LegalMoves
// can't offer. Each is one move here but needs enough free places to be carried card by card, as
// ExpandRun does later.
int RunMoves(const Layout& layout, Move* out, int max) {
    int n = 0;
    for (int from = 0; from < layout.pileCount; ++from) {
        const LayoutPile& p = layout.piles[from];
        if (p.rules.type != TABLEAU || p.rules.pickUp != PICK_TOP || p.rules.take != TAKE_FREE)
            continue;
        for (int index = p.count - 2;
             index >= 0 && p.cards[index].faceUp && CardFollows(p.rules, p.cards[index], p.cards[index + 1]); --index) {
            int k = p.count - index;
            for (int to = 0; to < layout.pileCount; ++to) {
                const LayoutPile& q = layout.piles[to];
                if (to == from || q.rules.type != TABLEAU || q.rules.capacity < q.count + k)
                    continue;
                if (q.count > 0 ? !CardFollows(q.rules, q.cards[q.count - 1], p.cards[index])
                                : !AcceptsOnEmpty(q.rules, p.cards[index].rank))
                    continue;
                if (k > RunCapacity(layout, from, to))
                    continue;
                if (n >= max)
                    return n;
                out[n++] = Move{static_cast<int16_t>(from), static_cast<int16_t>(index), static_cast<int16_t>(to)};
            }
        }
    }
    return n;
}

namespace {

// One single-card move of the top card, checked, applied and written.
bool Emit(Layout& layout, int from, int to, Move* out, int* n, int max) {
    int index = layout.piles[from].count - 1;
    if (*n >= max || index < 0 || !CanLift(layout, from, index) || !Accepts(layout, to, from, index))
        return false;
    Move m{static_cast<int16_t>(from), static_cast<int16_t>(index), static_cast<int16_t>(to)};
    Apply(layout, m);
    out[(*n)++] = m;
    return true;
}

// Moves the top k cards from one pile to another in single steps. A run that fits the free cells
// goes through them; a longer one is split: part of it goes to an empty column, the rest to the
// target, then the part follows. With 2 cells and 1 free column, 5 cards split into 3 and 2: 3 to
// the column, 2 to the target, then the 3 on top of them. On false the steps already made stay in
// layout and out.
bool Carry(Layout& layout, int from, int k, int to, Move* out, int* n, int max) {
    if (k == 1)
        return Emit(layout, from, to, out, n, max);
    int cells[Layout::kMaxPiles], columns[Layout::kMaxPiles];
    int cellCount = 0, columnCount = 0;
    for (int i = 0; i < layout.pileCount; ++i) {
        if (i == from || i == to)
            continue;
        if (IsFreeCell(layout.piles[i]))
            cells[cellCount++] = i;
        else if (IsFreeColumn(layout.piles[i]))
            columns[columnCount++] = i;
    }
    if (k <= cellCount + 1) {
        // The cells fill from the top of the run down, so they are emptied in reverse below to
        // restore its order.
        for (int i = 0; i < k - 1; ++i)
            if (!Emit(layout, from, cells[i], out, n, max))
                return false;
        if (!Emit(layout, from, to, out, n, max))
            return false;
        for (int i = k - 2; i >= 0; --i)
            if (!Emit(layout, cells[i], to, out, n, max))
                return false;
        return true;
    }
    if (columnCount == 0)
        return false;
    int spare = columns[0];
    int part = cellCount + 1;
    // The part may use the other free columns, one doubling for each, but not the spare column it
    // is going to.
    for (int c = 1; c < columnCount; ++c)
        part *= 2;
    // At least one card must be left to go straight to the target.
    if (part >= k)
        part = k - 1;
    return Carry(layout, from, part, spare, out, n, max) && Carry(layout, from, k - part, to, out, n, max) &&
           Carry(layout, spare, part, to, out, n, max);
}

}  // namespace

// Plays the run move on layout itself as it writes the single moves, and returns their number, or
// -1 when a step is refused or out is full.
int ExpandRun(Layout& layout, const Move& move, Move* out, int max) {
    int n = 0;
    int k = layout.piles[move.from].count - move.index;
    return Carry(layout, move.from, k, move.to, out, &n, max) ? n : -1;
}

// Piles with the same rules add up to one sum, so swapping two such columns gives the same hash
// and the search takes both layouts as one. A sum also keeps equal piles: two empty columns would
// cancel out under exclusive or.
uint64_t LayoutHash(const Layout& layout) {
    uint64_t keys[Layout::kMaxPiles];
    uint64_t sums[Layout::kMaxPiles];
    int classes = 0;
    for (int i = 0; i < layout.pileCount; ++i) {
        uint64_t key = RulesKey(layout.piles[i].rules);
        int c = 0;
        while (c < classes && keys[c] != key)
            ++c;
        if (c == classes) {
            keys[c] = key;
            sums[c] = 0;
            ++classes;
        }
        sums[c] += PileContent(layout.piles[i]);
    }
    uint64_t h = 0;
    for (int c = 0; c < classes; ++c)
        h += Mix(keys[c] ^ Mix(sums[c]));
    return h;
}

// Solve only asks whether the value is above 0. The order of the tests decides, so a move that
// uncovers a face-down card gets 800 even when its target is empty.
int MoveValue(const Layout& layout, const Move& m) {
    const LayoutPile& p = layout.piles[m.from];
    const LayoutPile& q = layout.piles[m.to];
    if (q.rules.type == FOUNDATION)
        return 1000;
    bool empties = p.rules.pickUp == PICK_ANY_ALONE ? p.count == 1 : m.index == 0;
    if (m.index > 0 && !p.cards[m.index - 1].faceUp)
        return 800;
    if (q.count == 0) {
        if (empties && p.rules.type == q.rules.type)
            return 0;   // a whole pile onto an empty one like it changes nothing
        return q.rules.type == TABLEAU ? 200 : 50;
    }
    if (p.rules.type != TABLEAU)
        return 600;
    // A card already built on the card under it gains nothing by moving.
    if (m.index > 0 && CardFollows(p.rules, p.cards[m.index - 1], p.cards[m.index]))
        return 0;
    return empties ? 400 : 300;
}

// ---- the search ---------------------------------------------------------------------------

namespace {

// Lower is nearer to done: the cards away from home count most, then how
// deep the next card of each suit lies, then the free places used up.
int Distance(const Layout& layout) {
    int ranks[4];
    int d = 20 * (52 - layout.homeCards);
    if (!HomeRanks(layout, ranks))
        return d;
    for (int i = 0; i < layout.pileCount; ++i) {
        const LayoutPile& p = layout.piles[i];
        if (p.rules.type == FOUNDATION)
            continue;
        if (p.rules.type == RESERVE_CELL) {
            d += 3 * p.count;
            continue;
        }
        if (p.count == 0 && p.rules.type == TABLEAU)
            d -= 6;
        for (int j = 0; j < p.count; ++j) {
            const LayoutCard& c = p.cards[j];
            // Each card lying on the next one needed costs 4: at index 2 in a pile of 6, three
            // cards cover it, so 12.
            if (c.rank == ranks[c.suit & 3] + 1)
                d += 4 * (p.count - 1 - j);
            // A card lying on a card it does not build on is out of order.
            if (j > 0 && !CardFollows(p.rules, p.cards[j - 1], c))
                d += 2;
        }
    }
    return d;
}

// A move in 16 bits: its piles below 32, its index below 52.
uint16_t PackMove(const Move& m) {
    // From 3, to 7 and index 4 give 3 + 7 * 32 + 4 * 1024 = 4323.
    return static_cast<uint16_t>(m.from | m.to << 5 | m.index << 10);
}

Move UnpackMove(uint16_t bits) {
    return Move{static_cast<int16_t>(bits & 31), static_cast<int16_t>(bits >> 10), static_cast<int16_t>(bits >> 5 & 31)};
}

}  // namespace

// Asks and records in one call: a new hash is stored and gives false, so asking twice about the
// same layout gives true.
bool Solver::Seen(uint64_t hash) {
    constexpr uint32_t mask = (1u << kTableBits) - 1;
    // A table three quarters full takes no more: every new layout counts as
    // seen, which ends the search instead of probing ever longer.
    if (entries_ >= static_cast<int>((mask + 1) / 4 * 3))
        return true;
    // Zero marks an empty slot, so a stored hash must never be 0.
    hash |= 1;
    uint32_t slot = static_cast<uint32_t>(hash) & mask;
    for (uint32_t probes = 0; probes <= mask; ++probes) {
        uint64_t& entry = table_[slot];
        if (entry == hash)
            return true;
        if (entry == 0) {
            entry = hash;
            ++entries_;
            return false;
        }
        slot = (slot + 1) & mask;
    }
    return true;
}

void Solver::Encode(const Layout& layout, Whole* whole) const {
    int n = 0;
    for (int i = 0; i < layout.pileCount; ++i) {
        const LayoutPile& p = layout.piles[i];
        whole->counts[i] = static_cast<uint8_t>(p.count);
        for (int j = 0; j < p.count && n < 52; ++j, ++n)
            whole->cards[n] = static_cast<uint8_t>(p.cards[j].rank | p.cards[j].suit << 4 | (p.cards[j].faceUp ? 128 : 0));
    }
}

void Solver::Decode(const Whole& whole, Layout* layout) const {
    int n = 0;
    layout->homeCards = 0;
    for (int i = 0; i < layout->pileCount; ++i) {
        LayoutPile& p = layout->piles[i];
        p.count = whole.counts[i];
        for (int j = 0; j < p.count && n < 52; ++j, ++n) {
            p.cards[j].rank = whole.cards[n] & 15;
            p.cards[j].suit = whole.cards[n] >> 4 & 7;
            p.cards[j].faceUp = (whole.cards[n] & 128) != 0;
        }
        if (p.rules.type == FOUNDATION)
            layout->homeCards += p.count;
    }
}

// Rebuilds a node's layout in layout_: climbs to the nearest ancestor stored whole, then replays
// the moves from there in order. Add stores a whole layout whenever depth wraps to 0, the start
// included, so fewer than kWholeEvery moves need replaying.
void Solver::Restore(int node) {
    uint16_t down[kWholeEvery];
    int moves = 0;
    while (nodes_[node].value.whole < 0 && moves < kWholeEvery) {
        down[moves++] = nodes_[node].value.move;
        node = nodes_[node].value.parent;
    }
    Decode(wholes_[nodes_[node].value.whole].value, &layout_);
    while (moves > 0)
        Apply(layout_, UnpackMove(down[--moves]));
}

void Solver::Push(Entry e) {
    int i = heapCount_++;
    while (i > 0) {
        int up = (i - 1) / 2;
        if (heap_[up].key <= e.key)
            break;
        heap_[i] = heap_[up];
        i = up;
    }
    heap_[i] = e;
}

// Needs a heap that isn't empty. The last entry sinks from the root to where no child is smaller.
Solver::Entry Solver::Pop() {
    Entry top = heap_[0];
    Entry last = heap_[--heapCount_];
    int i = 0;
    for (;;) {
        int child = 2 * i + 1;
        if (child >= heapCount_)
            break;
        if (child + 1 < heapCount_ && heap_[child + 1].key < heap_[child].key)
            ++child;
        if (heap_[child].key >= last.key)
            break;
        heap_[i] = heap_[child];
        i = child;
    }
    if (heapCount_ > 0)
        heap_[i] = last;
    return top;
}

// layout_ must already stand after the move, because a node of depth 0 stores it as it is. When
// the nodes run out the layout is dropped, and the search goes on with those it has.
bool Solver::Add(int parent, const Move& move, int key) {
    if (nodeCount_ >= kMaxNodes)
        return false;
    Node& node = nodes_[nodeCount_].value;
    node.parent = parent;
    node.move = PackMove(move);
    node.depth = parent < 0 ? 0 : static_cast<uint16_t>((nodes_[parent].value.depth + 1) % kWholeEvery);
    node.whole = -1;
    if (node.depth == 0) {
        node.whole = wholeCount_;
        Encode(layout_, &wholes_[wholeCount_++].value);
    }
    Push(Entry{key, nodeCount_});
    ++nodeCount_;
    return true;
}

// Returns the number of moves written to line, 0 when the start is already finished, or -1 when
// nothing was found within the budget, the line is too long or a step can't be expanded.
int Solver::Solve(const Layout& start, Move* line, int maxLine, int nodeBudget) {
    layout_ = start;
    nodeCount_ = wholeCount_ = heapCount_ = expanded_ = 0;
    std::memset(table_, 0, sizeof table_);
    entries_ = 0;
    Seen(LayoutHash(layout_));
    Add(-1, Move{}, Distance(layout_));
    int done = -1;
    while (heapCount_ > 0 && expanded_ < nodeBudget && done < 0) {
        Entry e = Pop();
        Restore(e.node);
        ++expanded_;
        if (layout_.homeCards == 52) {
            done = e.node;
            break;
        }
        Move forced;
        // When such a move exists it is the only one tried from this layout, which keeps the
        // search narrow.
        if (SafeHomeMove(layout_, &forced)) {
            Apply(layout_, forced);
            if (!Seen(LayoutHash(layout_)))
                Add(e.node, forced, Distance(layout_));
            continue;
        }
        constexpr int kMaxMoves = 128;
        Move moves[kMaxMoves];
        int n = LegalMoves(layout_, moves, kMaxMoves);
        n += RunMoves(layout_, moves + n, kMaxMoves - n);
        for (int i = 0; i < n; ++i) {
            if (MoveValue(layout_, moves[i]) <= 0)
                continue;
            Applied a = Apply(layout_, moves[i]);
            if (!Seen(LayoutHash(layout_)))
                Add(e.node, moves[i], Distance(layout_));
            // Puts layout_ back, so the next move starts from the same node.
            TakeBack(layout_, a);
        }
    }
    if (done < 0)
        return -1;
    int length = 0;
    // Parents lead from the end to node 0, the start, so the path is stored backwards and read in
    // reverse below.
    for (int k = done; k > 0 && nodes_[k].value.parent >= 0; k = nodes_[k].value.parent) {
        if (length >= kMaxPath)
            return -1;
        path_[length++] = UnpackMove(nodes_[k].value.move);
    }
    // The found path from the start, each run move written as its
    // single-card moves.
    static Layout scratch;
    // scratch is one static layout for all solvers, so calls to Solve must not overlap.
    scratch = start;
    int n = 0;
    for (int i = length - 1; i >= 0; --i) {
        const Move& m = path_[i];
        // A run on a pile that gives only its top card fails CanLift and goes on to ExpandRun,
        // which also applies it to scratch.
        if (CanLift(scratch, m.from, m.index) && Accepts(scratch, m.to, m.from, m.index)) {
            if (n >= maxLine)
                return -1;
            Apply(scratch, m);
            line[n++] = m;
            continue;
        }
        int k = ExpandRun(scratch, m, line + n, maxLine - n);
        if (k < 0)
            return -1;
        n += k;
    }
    return n;
}

}  // namespace sol
