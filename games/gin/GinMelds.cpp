/*
 * Splits one hand into sets, runs and deadwood with the least deadwood its tries can find.
 * Evaluate works in rank-then-suit order: it marks the possible sets and runs, then tries
 * arrangements that settle which cards serve in a set and which in a run. The candidate and
 * deadwood fields carry the arrangement being tried, best_ the lowest total so far, and meldId the
 * committed choice. GroupMelds and ShowMeldsOrder read meldId, so they need an Evaluate first. For
 * lay-offs the knocker must be evaluated and grouped before the defender is evaluated.
 */
#include "games/gin/GinMelds.h"

#include <initializer_list>

namespace gin {

namespace {

// Starting value of best_. It has to stay above a real deadwood total, because an arrangement is
// committed only when its total is no higher than best_, and the first one tried must get in.
constexpr int kNoBest = 1000;

bool Before(uint8_t a, uint8_t b) {
    return RankOf(a) != RankOf(b) ? RankOf(a) < RankOf(b) : SuitOf(a) < SuitOf(b);
}

// Set ids are 100 plus a rank of 1 to 13, so 101 to 113. Run ids must stay below 100 for this test
// to tell the two kinds apart.
bool IsSetId(int id) { return id > kSetIdBase; }

}  // namespace

// ---- the cards ------------------------------------------------------------------------

int MeldHand::IndexOf(uint8_t code) const {
    for (int i = 0; i < count_; ++i)
        if (cards_[i].code == code)
            return i;
    return -1;
}

int MeldHand::FindCard(int rank, int suit) const {
    // The range is tested before a code is built, so a caller stepping past the end of a suit to
    // rank 0 or 14 gets -1.
    if (rank < 1 || rank > kRanks || suit < 0 || suit >= kSuits)
        return -1;
    return IndexOf(CardCode(rank, suit));
}

int MeldHand::CountRank(int rank) const {
    int n = 0;
    for (int i = 0; i < count_; ++i)
        n += cards_[i].Rank() == rank;
    return n;
}

// Add, Remove and Move leave the totals and groups of the last evaluation as they were; these
// describe the old hand until Evaluate and GroupMelds run again.
bool MeldHand::Add(uint8_t code, bool atEnd) {
    if (count_ >= kHandCapacity || !IsCardCode(code) || IndexOf(code) >= 0)
        return false;
    // The slot may still hold a card that Remove or Clear left behind, since both only lower the
    // count, so every field is reset first.
    cards_[count_] = MeldCard{};
    cards_[count_].code = code;
    ++count_;
    if (!atEnd)
        Sort();
    return true;
}

bool MeldHand::Remove(uint8_t code) {
    int i = IndexOf(code);
    if (i < 0)
        return false;
    for (int k = i; k + 1 < count_; ++k)
        cards_[k] = cards_[k + 1];
    --count_;
    return true;
}

void MeldHand::Clear() {
    count_ = 0;
    ClearResults();
    ClearMeldGroups();
}

void MeldHand::ClearResults() {
    deadwood_ = deadwoodBeforeLayOffs_ = highestValue_ = 0;
    highestCard_ = kNoCard;
    setCount_ = 0;
}

void MeldHand::Sort() {
    for (int i = 1; i < count_; ++i) {
        // Whole MeldCards are moved, not just codes, so the scores and meld fields travel with
        // their card.
        MeldCard c = cards_[i];
        int k = i;
        for (; k > 0 && Before(c.code, cards_[k - 1].code); --k)
            cards_[k] = cards_[k - 1];
        cards_[k] = c;
    }
}

bool MeldHand::IsSorted() const {
    for (int i = 1; i < count_; ++i)
        if (Before(cards_[i].code, cards_[i - 1].code))
            return false;
    return true;
}

void MeldHand::Move(int from, int to) {
    if (from < 0 || from >= count_ || to < 0 || to >= count_ || from == to)
        return;
    MeldCard c = cards_[from];
    if (from < to)
        for (int k = from; k < to; ++k)
            cards_[k] = cards_[k + 1];
    else
        for (int k = from; k > to; --k)
            cards_[k] = cards_[k - 1];
    cards_[to] = c;
}

int MeldHand::Codes(uint8_t* out) const {
    for (int i = 0; i < count_; ++i)
        out[i] = cards_[i].code;
    return count_;
}

// ---- the evaluation -------------------------------------------------------------------

void MeldHand::Evaluate(const MeldHand* knocker) {
    // This must be tested before the sorted copy is made: the copy has another address, so the
    // similar test in ScoreArrangement would not recognise the hand as its own knocker.
    if (knocker == this)
        knocker = nullptr;
    if (IsSorted()) {
        EvaluateSorted(knocker);
        return;
    }
    // A hand the player has arranged is evaluated through a sorted copy. The results are then
    // fetched back card by card by code, which always finds a match because both hands hold the
    // same cards. The groups are not copied; GroupMelds builds them from the meld ids.
    MeldHand sorted = *this;
    sorted.Sort();
    sorted.EvaluateSorted(knocker);
    for (int i = 0; i < count_; ++i)
        cards_[i] = sorted.cards_[sorted.IndexOf(cards_[i].code)];
    deadwood_ = sorted.deadwood_;
    deadwoodBeforeLayOffs_ = sorted.deadwoodBeforeLayOffs_;
    highestValue_ = sorted.highestValue_;
    highestCard_ = sorted.highestCard_;
    setCount_ = sorted.setCount_;
    for (int i = 0; i < kMaxSets; ++i) {
        setRank_[i] = sorted.setRank_[i];
        setSize_[i] = sorted.setSize_[i];
    }
}

void MeldHand::EvaluateSorted(const MeldHand* knocker) {
    for (int i = 0; i < count_; ++i) {
        MeldCard& c = cards_[i];
        // keepScore and dangerScore are left alone, as they do not belong to the evaluation.
        c.runId = c.candidate = c.meldId = c.deadwood = c.setId = c.extra = 0;
        c.layOffGroup = kNoGroup;
    }
    BuildSuitLists();
    FindSets();
    FindRuns();
    ChooseArrangement(knocker);
    deadwood_ = best_;
}

// The lists hold indices into cards_, in rising rank because the hand is sorted. Any change of
// card order makes them stale, so they are rebuilt for each evaluation.
void MeldHand::BuildSuitLists() {
    for (int s = 0; s < kSuits; ++s)
        suitCount_[s] = 0;
    for (int i = 0; i < count_; ++i) {
        int s = cards_[i].Suit();
        suitList_[s][suitCount_[s]++] = i;
    }
}

// Relies on sorted order, where cards of one rank are neighbours, so three equal ranks in a row
// are enough to prove a set.
void MeldHand::FindSets() {
    setCount_ = 0;
    for (int i = 0; i < count_ - 2 && setCount_ < kMaxSets; ++i) {
        int r = cards_[i].Rank();
        if (cards_[i + 1].Rank() != r || cards_[i + 2].Rank() != r)
            continue;
        for (int k = 0; k < 3; ++k)
            cards_[i + k].setId = r + kSetIdBase;
        int size = 3;
        if (i < count_ - 3 && cards_[i + 3].Rank() == r) {
            cards_[i + 3].setId = r + kSetIdBase;
            cards_[i + 3].extra = 1;
            size = 4;
            // Together with the step below and the loop's own, this passes the whole set: with
            // four sevens at 0 to 3, i goes 0, 1, 3 and then 4.
            ++i;
        }
        setRank_[setCount_] = r;
        setSize_[setCount_] = size;
        ++setCount_;
        i += 2;
    }
}

void MeldHand::FindRuns() {
    for (int i = 0; i < count_; ++i)
        cards_[i].runId = 0;
    for (int s = 0; s < kSuits; ++s)
        for (int start = 0; start < suitCount_[s]; ++start)
            MarkRuns(s, start);
}

// Grows a run from start one card at a time until the sequence breaks. Later starts inside the
// same run mark its cards again with the same id, so overlapping passes do no harm.
void MeldHand::MarkRuns(int suit, int start) {
    const int* list = suitList_[suit];
    int n = suitCount_[suit];
    for (int length = 3; start + length <= n; ++length) {
        bool sequence = true;
        for (int k = 1; k < length && sequence; ++k)
            sequence = cards_[list[start + k]].Rank() == cards_[list[start]].Rank() + k;
        if (!sequence)
            break;
        bool anyInList = false, aboveTen = false, anyInRun = false;
        for (int k = 0; k < n; ++k) {
            int id = cards_[list[k]].runId;
            anyInList |= id != 0;
            aboveTen |= id > 10;
            if (k >= start && k < start + length)
                anyInRun |= id != 0;
        }
        // The block tells apart separate runs of one suit. With A-2-3 and 5-6-7 in suit 0, the
        // first run finds no ids and gets 1; the second sees an id elsewhere in the list and gets
        // 11; a third would see one above ten and get 21. A window that already has ids keeps the
        // block of its first card.
        int block = 0;
        if (anyInList && !anyInRun) {
            block = aboveTen ? 20 : 10;
        } else if (anyInRun) {
            int id = cards_[list[start]].runId;
            block = id < 10 ? 0 : (id > 20 ? 20 : 10);
        }
        for (int k = start; k < start + length; ++k)
            cards_[list[k]].runId = suit + 1 + block;
        // Each length from four up marks its own last card, so in 3-4-5-6-7 both the 6 and the 7
        // end up marked.
        if (length >= 4)
            cards_[list[start + length - 1]].extra = 1;
    }
}

// The order of the tries matters: on equal deadwood the later one replaces the earlier, so sets
// win over runs alone, and a set kept whole wins over the same choice with a card dropped. A total
// of zero cannot be beaten and ends the search.
void MeldHand::ChooseArrangement(const MeldHand* knocker) {
    for (int i = 0; i < count_; ++i)
        cards_[i].meldId = 0;
    best_ = kNoBest;
    TryRunsOnly(knocker);
    if (best_ == 0)
        return;
    switch (setCount_) {
    case 1:
        // A set of four stays valid without one of its cards, so each card in turn is freed to
        // serve in a run.
        if (setSize_[0] == 4)
            for (int n = 1; n <= 4; ++n)
                if (TryArrangement(knocker, -1, {n, setRank_[0]}))
                    return;
        TryArrangement(knocker, -1);
        break;
    case 2: {
        for (int k = 0; k < 2; ++k) {
            if (setSize_[k] == 4)
                for (int n = 1; n <= 4; ++n)
                    if (TryArrangement(knocker, setRank_[k], {n, setRank_[k]}))
                        return;
            if (TryArrangement(knocker, setRank_[k]))
                return;
        }
        // A sum of 7 means one set of three and one of four; only the four can spare a card.
        if (setSize_[0] + setSize_[1] == 7) {
            int four = setSize_[0] == 4 ? 0 : 1;
            for (int n = 1; n <= 4; ++n)
                if (TryArrangement(knocker, -1, {n, setRank_[four]}))
                    return;
        } else if (setSize_[0] == 4 && setSize_[1] == 4) {
            for (int n = 1; n <= 4; ++n)
                for (int m = 1; m <= 4; ++m)
                    if (TryArrangement(knocker, -1, {n, setRank_[0]}, {m, setRank_[1]}))
                        return;
            for (int k = 0; k < 2; ++k)
                for (int n = 1; n <= 4; ++n)
                    if (TryArrangement(knocker, -1, {n, setRank_[k]}))
                        return;
        }
        TryArrangement(knocker, -1);
        break;
    }
    case 3:
        TrySetsOnly(knocker);
        break;
    default:
        break;
    }
}

void MeldHand::TryRunsOnly(const MeldHand* knocker) {
    for (int i = 0; i < count_; ++i) {
        cards_[i].candidate = cards_[i].runId;
        cards_[i].deadwood = cards_[i].runId == 0;
    }
    ScoreArrangement(knocker);
}

void MeldHand::TrySetsOnly(const MeldHand* knocker) {
    for (int i = 0; i < count_; ++i) {
        cards_[i].candidate = cards_[i].setId;
        cards_[i].deadwood = cards_[i].setId == 0;
    }
    ScoreArrangement(knocker);
}

// Starts with every card as deadwood, puts in the chosen sets, takes out the dropped cards and
// only then looks for runs, because AddFreeRuns builds from what is still deadwood.
bool MeldHand::TryArrangement(const MeldHand* knocker, int sets, Drop a, Drop b) {
    for (int i = 0; i < count_; ++i) {
        MeldCard& c = cards_[i];
        c.candidate = 0;
        c.layOffGroup = kNoGroup;
        c.deadwood = 1;
        if (c.setId != 0 && (sets < 0 || c.setId == sets + kSetIdBase)) {
            c.candidate = c.setId;
            c.deadwood = 0;
        }
    }
    DropFromSet(a);
    DropFromSet(b);
    AddFreeRuns();
    ScoreArrangement(knocker);
    return best_ == 0;
}

void MeldHand::DropFromSet(Drop drop) {
    if (drop.n <= 0)
        return;
    int seen = 0;
    for (int i = 0; i < count_; ++i) {
        if (cards_[i].setId != drop.rank + kSetIdBase || ++seen != drop.n)
            continue;
        cards_[i].deadwood = 1;
        cards_[i].candidate = 0;
        return;
    }
}

// Takes runs from deadwood cards only. If A to 7 of a suit share run id 1 and the 4 sits in a set,
// A-2-3 keeps id 1; the next window fails and raises the offset to 10, so 5-6-7 gets id 11 and
// counts as a separate meld.
void MeldHand::AddFreeRuns() {
    int offset = 0;
    bool found = false;
    for (int s = 0; s < kSuits; ++s) {
        const int* list = suitList_[s];
        for (int i = 0; i + 2 < suitCount_[s]; ++i) {
            MeldCard& x = cards_[list[i]];
            MeldCard& y = cards_[list[i + 1]];
            MeldCard& z = cards_[list[i + 2]];
            if (x.deadwood && y.deadwood && z.deadwood && y.Rank() == x.Rank() + 1 && z.Rank() == x.Rank() + 2) {
                for (MeldCard* c : {&x, &y, &z}) {
                    // -1 still counts as deadwood in the test above, so the next overlapping
                    // window can extend the run: 4-5-6 and then 5-6-7 cover all of 4 to 7. A 0
                    // here would stop every run at three cards.
                    c->deadwood = -1;
                    c->candidate = c->runId + offset;
                }
                found = true;
            } else if (found) {
                offset += 10;
                found = false;
            }
        }
    }
    for (int i = 0; i < count_; ++i)
        if (cards_[i].deadwood == -1)
            cards_[i].deadwood = 0;
}

void MeldHand::ScoreArrangement(const MeldHand* knocker) {
    for (int i = 0; i < count_; ++i)
        cards_[i].layOffGroup = kNoGroup;
    // A knocker with no deadwood allows no lay-offs.
    bool layOff = knocker && knocker != this && knocker->deadwood_ != 0;
    int total = 0, dead = 0;
    for (int i = 0; i < count_; ++i) {
        if (!cards_[i].deadwood)
            continue;
        total += cards_[i].Value();
        bool laidOff = false;
        if (layOff)
            for (int g = 0; g < kLayOffGroups && g < knocker->groupCount_ && !laidOff; ++g)
                laidOff = TestLayOff(i, *knocker, g);
        if (!laidOff)
            dead += cards_[i].Value();
    }
    // The total before lay-offs is stored for the chosen arrangement, but the choice itself goes
    // by what is left after them.
    if (dead <= best_) {
        best_ = dead;
        deadwoodBeforeLayOffs_ = total;
        CommitArrangement();
    }
}

bool MeldHand::HoldsDeadwood(int rank, int suit) const {
    int i = FindCard(rank, suit);
    return i >= 0 && cards_[i].deadwood != 0;
}

// Reads the first and last codes of a group as the ends of a run, so the knocker's hand must be in
// rank order when GroupMelds gathers it.
bool MeldHand::TestLayOff(int i, const MeldHand& knocker, int group) {
    const MeldGroup& g = knocker.groups_[group];
    if (g.count == 0)
        return false;
    int k = knocker.IndexOf(g.codes[0]);
    int id = k >= 0 ? knocker.cards_[k].meldId : 0;
    MeldCard& c = cards_[i];
    int first = RankOf(g.codes[0]), last = RankOf(g.codes[g.count - 1]);
    bool fits = false;
    if (IsSetId(id)) {
        fits = c.Rank() == first;
    } else if (id != 0 && c.Suit() == SuitOf(g.codes[0])) {
        int r = c.Rank(), s = c.Suit();
        // With a knocker's 5-6-7, the 4 and 8 of the suit fit directly; the 9 fits only if this
        // hand also has the 8 as deadwood, and the 3 only with the 4.
        fits = r == first - 1 || r == last + 1 || (r == first - 2 && HoldsDeadwood(first - 1, s)) ||
               (r == last + 2 && HoldsDeadwood(last + 1, s));
    }
    if (fits) {
        c.layOffGroup = group;
        // Taking the knocker's id makes the candidate nonzero, so CommitArrangement no longer
        // counts the card as deadwood.
        c.candidate = id;
    }
    return fits;
}

void MeldHand::CommitArrangement() {
    highestValue_ = 0;
    highestCard_ = kNoCard;
    for (int i = 0; i < count_; ++i) {
        MeldCard& c = cards_[i];
        c.meldId = c.candidate;
        c.deadwood = c.candidate == 0;
        if (c.deadwood && c.Value() > highestValue_) {
            highestValue_ = c.Value();
            highestCard_ = c.code;
        }
    }
}

// ---- groups and display ----------------------------------------------------------------

void MeldHand::ClearMeldGroups() {
    for (MeldGroup& g : groups_)
        g.count = 0;
    groupCount_ = 0;
}

// Sets are gathered before runs, which also decides which groups are among the first few that take
// lay-offs.
void MeldHand::GroupMelds() {
    ClearMeldGroups();
    auto gather = [this](int id) {
        if (groupCount_ >= kMeldGroups)
            return;
        MeldGroup& g = groups_[groupCount_];
        for (int i = 0; i < count_; ++i)
            if (cards_[i].meldId == id)
                g.codes[g.count++] = cards_[i].code;
        if (g.count)
            ++groupCount_;
    };
    for (int id = kSetIdBase; id <= kLastSetId; ++id)
        gather(id);
    // Run ids: 1..24 from the run finder, higher ones from free runs found
    // beside other runs of their suit.
    for (int id = 1; id < kSetIdBase; ++id)
        gather(id);
}

int MeldHand::ShowMeldsOrder(uint8_t* codes, int* steps) const {
    MeldHand shown = *this;
    shown.Sort();
    bool placed[kHandCapacity] = {};
    int n = 0, step = 0;
    auto place = [&](int i) {
        placed[i] = true;
        codes[n] = shown.cards_[i].code;
        steps[n] = step;
        ++n;
        ++step;
    };
    auto placeMeld = [&](int meld, bool ownPass) {
        bool any = false;
        for (int i = 0; i < shown.count_; ++i) {
            const MeldCard& c = shown.cards_[i];
            // A laid-off card carries the knocker's meld id, so its own set or run mark decides
            // whether it is shown in the first pass or the second.
            bool own = IsSetId(meld) ? c.setId != 0 : c.runId != 0;
            if (!placed[i] && c.meldId == meld && own == ownPass) {
                place(i);
                any = true;
            }
        }
        // Ids without cards add no gap. A first meld of three takes steps 0 to 2 and the next
        // starts at 6; if deadwood follows instead, it starts at 7.
        if (any)
            step += 3;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int id = kSetIdBase; id <= kLastSetId; ++id)
            placeMeld(id, pass == 0);
        for (int id = 1; id < kSetIdBase; ++id)
            placeMeld(id, pass == 0);
    }
    ++step;
    for (int i = 0; i < shown.count_; ++i)
        if (!placed[i] && shown.cards_[i].meldId == 0)
            place(i);
    // A meld id no group covers (none is made) still shows its cards.
    for (int i = 0; i < shown.count_; ++i)
        if (!placed[i])
            place(i);
    return n;
}

}  // namespace gin
