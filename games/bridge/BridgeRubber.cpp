/*
 * Keeps bridge scores as a list of packed entries and derives totals, part scores and games by
 * summing over it. ScoreDeal appends entries under dealNumber_ and then advances it, so the newest
 * scored deal is dealNumber_ - 1 and UndoDeal can cut its entries from the end. The markers game2_
 * and game3_ hold the deal at which a later game begins and so bound the part-score sums. The
 * four-deal kind shares the list but has its own rules for vulnerability, bonuses and game3_.
 * Summaries carry totals, from which loading rebuilds a list of entries.
 */
#include "games/bridge/BridgeRubber.h"

#include <new>

namespace {

constexpr int kChunk = 32;
constexpr uint32_t kSideBit = 0x8000;

int Abs(int v) { return v < 0 ? -v : v; }

// The low 16 bits of an entry: category, side and deal.
uint32_t EntryKey(int category, int deal, BridgeSide side) {
    // Bits 0-11 hold the deal, 12-14 the category and 15 the side; AddEntry puts the points above
    // them. Category 3 for side 1 in deal 5 gives 0xB005.
    return uint32_t(category & 7) << 12 | (side.Value() == 1 ? kSideBit : 0) | uint32_t(deal & 0xFFF);
}

int EntryDeal(uint32_t e) { return int(e & 0xFFF); }
// Category and side agree, whatever the deal.
bool EntryOf(uint32_t e, int category, BridgeSide side) { return (e & 0xF000) == (EntryKey(category, 0, side) & 0xF000); }
int EntryPoints(uint32_t e) { return int(e >> 16); }

}  // namespace

BridgeRubber::BridgeRubber(const BridgeRubber& other) { *this = other; }

BridgeRubber& BridgeRubber::operator=(const BridgeRubber& other) {
    if (this == &other)
        return *this;
    status_ = other.status_;
    dealNumber_ = other.dealNumber_;
    game2_ = other.game2_;
    game3_ = other.game3_;
    entries_.reset();
    capacity_ = 0;
    count_ = 0;
    if (other.count_ > 0) {
        // Room is rounded up to a whole chunk, 33 entries taking 64 slots, because AddEntry grows
        // the array only when the count is a multiple of 32. If the allocation fails, the copy has
        // no entries.
        const int slots = (other.count_ + kChunk - 1) / kChunk * kChunk;
        entries_.reset(new (std::nothrow) uint32_t[slots]);
        if (entries_) {
            capacity_ = slots;
            for (int i = 0; i < other.count_; ++i)
                entries_[i] = other.entries_[i];
            count_ = other.count_;
        }
    }
    return *this;
}

void BridgeRubber::Reset() {
    status_ = kNoRubber;
    dealNumber_ = 0;
    game2_ = 0;
    game3_ = 0;
    count_ = 0;
    entries_.reset();
    capacity_ = 0;
}

void BridgeRubber::StartRubber(BridgeSeat firstDealer) {
    status_ = uint8_t(kInProgress | (firstDealer.Code() & 3));
    dealNumber_ = 1;
    game2_ = 0;
    game3_ = 0;
    count_ = 0;
}

void BridgeRubber::AddEntry(int points, BridgeSide side, int category, int deal) {
    if (count_ == UINT16_MAX)
        return;
    // A full chunk and an empty list both land here, so the first entry after StartRubber gets a
    // fresh array too. If memory runs out, the entry is not added and the earlier ones stay as
    // they are.
    if (count_ % kChunk == 0) {
        std::unique_ptr<uint32_t[]> grown(new (std::nothrow) uint32_t[count_ + kChunk]);
        if (!grown)
            return;
        for (int i = 0; i < count_; ++i)
            grown[i] = entries_[i];
        entries_ = std::move(grown);
        capacity_ = count_ + kChunk;
    }
    entries_[count_++] = uint32_t(points & 0xFFFF) << 16 | EntryKey(category, deal, side);
}

void BridgeRubber::AddPointsSplit(int points, BridgeSide side, int category, int deal) {
    // Summaries may carry more than one entry holds: split, keeping tens.
    while (points > 0) {
        // 65530 is the largest multiple of ten that fits 16 bits: 70000 becomes 65530 and 4470.
        // Zero or negative points add nothing.
        const int part = points > 65530 ? 65530 : points;
        AddEntry(part, side, category, deal);
        points -= part;
    }
}

// Cuts from the end and stops at the first entry of another deal, so it relies on entries being
// appended in deal order. Closing bonuses carry deal 0 and come last, which is why callers drop
// deal 0 before a real deal.
void BridgeRubber::DropTrailingEntries(int deal) {
    while (count_ > 0 && EntryDeal(entries_[count_ - 1]) == (deal & 0xFFF))
        --count_;
}

int BridgeRubber::CategoryAtDeal(int category, int deal, BridgeSide side) const {
    const uint32_t key = EntryKey(category, deal, side);
    int sum = 0;
    for (int i = 0; i < count_; ++i)
        if ((entries_[i] & 0xFFFF) == key)
            sum += EntryPoints(entries_[i]);
    return sum;
}

int BridgeRubber::CategoryTotal(int category, BridgeSide side) const {
    int sum = 0;
    for (int i = 0; i < count_; ++i)
        if (EntryOf(entries_[i], category, side))
            sum += EntryPoints(entries_[i]);
    return sum;
}

int BridgeRubber::DealAboveLine(int deal, BridgeSide side) const {
    int sum = 0;
    // The loop needs the above-line categories to be numbered without gaps, from overtricks to
    // rubber bonus.
    for (int c = kCategoryOvertricks; c <= kCategoryRubberBonus; ++c)
        sum += CategoryAtDeal(c, deal, side);
    return sum;
}

int BridgeRubber::TotalAboveLine(BridgeSide side) const {
    int sum = 0;
    for (int c = kCategoryOvertricks; c <= kCategoryRubberBonus; ++c)
        sum += CategoryTotal(c, side);
    return sum;
}

int BridgeRubber::TrickScoreOfDeals(int first, int last, BridgeSide side) const {
    int sum = 0;
    for (int i = 0; i < count_; ++i) {
        const uint32_t e = entries_[i];
        const int d = EntryDeal(e);
        if (EntryOf(e, kCategoryTrickScore, side) && d >= first && d <= last)
            sum += EntryPoints(e);
    }
    return sum;
}

BridgeSeat BridgeRubber::DealerOf(int n) const {
    const BridgeSeat first = FirstDealer();
    // The dealer moves on one seat per deal, so deal 5 is the first dealer's again. The double
    // remainder keeps the case in 0..3 for a negative n as well.
    switch (((n % 4) + 4) % 4) {
    case 1: return first;
    case 2: return first.Next();
    case 3: return first.Partner();
    default: return first.Previous();
    }
}

// Sums the trick score from the start of the current game to the last scored deal. The later
// marker wins, so a game made by either side sets both sides' part scores back to zero.
int BridgeRubber::PartScore(BridgeSide side) const {
    if (game3_ != 0)
        return TrickScoreOfDeals(Abs(game3_), dealNumber_ - 1, side);
    if (game2_ != 0)
        return TrickScoreOfDeals(Abs(game2_), dealNumber_ - 1, side);
    return TrickScoreOfDeals(1, 0xFFF, side);
}

namespace {

int UndertrickPoints(int u, BridgeDoubling doubling, bool vulnerable) {
    if (doubling == BridgeDoubling::Undoubled)
        return (vulnerable ? 100 : 50) * u;
    const int m = doubling == BridgeDoubling::Redoubled ? 2 : 1;
    // Doubled and vulnerable, one, two and three down cost 200, 500 and 800; redoubling doubles
    // that.
    if (vulnerable)
        return m * (300 * u - 100);
    if (u == 1)
        return m * 100;
    // Doubled and not vulnerable, the steps are 100, 300 and 500, then 300 more for each further
    // trick: four down give 300 x 4 - 400 = 800.
    if (u <= 3)
        return m * (200 * u - 100);
    return m * (300 * u - 400);
}

// Points for the tricks bid, without overtricks. Three no trump gives 100, four spades 120, five
// clubs 100, and two hearts doubled 120, so a doubled part score can reach the 100 needed for
// game.
int TrickScore(BridgeBid bid, BridgeDoubling doubling) {
    const int m = doubling == BridgeDoubling::Redoubled ? 4 : doubling == BridgeDoubling::Doubled ? 2 : 1;
    const int level = bid.Level().Number();
    const BridgeStrain strain = bid.Strain();
    if (strain == BridgeStrain::NoTrump)
        return (level == 1 ? 40 : 30 * level + 10) * m;
    if (strain == BridgeStrain::Spades || strain == BridgeStrain::Hearts)
        return 30 * level * m;
    return 20 * level * m;
}

}  // namespace

// Appends the entries of one deal under dealNumber_ and tells whether the contract was made; the
// caller advances the deal afterwards. Four spades doubled, vulnerable, with 11 tricks gives 200
// for the overtrick, 50 for the doubled contract and 240 trick score.
bool BridgeRubber::ScoreContract(BridgeSide declarerSide, BridgeContract contract, int tricks,
                                 const BridgeHand* hands, const BridgeSeat* seats, bool vulnerable) {
    const BridgeBid bid = contract.Bid();
    const BridgeStrain strain = bid.Strain();
    const BridgeDoubling doubling = contract.Doubling();
    // Honours count for whichever side holds them, even when the contract fails, so they are
    // scored before the result is looked at. hands[i] belongs to seats[i]; without both arrays
    // honours are skipped.
    if (hands && seats) {
        for (int i = 0; i < 4; ++i) {
            int honours = 0;
            int points = 0;
            if (strain == BridgeStrain::NoTrump) {
                for (uint8_t s = 0x10; s <= 0x40; s += 0x10)
                    if (hands[i].Contains(BridgeCard(BridgeRank::Ace, BridgeSuit(s))))
                        ++honours;
                points = honours == 4 ? 150 : 0;
            } else {
                // The five trump honours run from ten to ace: all five in one hand give 150, four
                // give 100. In no trump the four aces in one hand give 150.
                for (uint8_t r = BridgeRank::Ten.Value(); r <= BridgeRank::Ace.Value(); ++r)
                    if (hands[i].Contains(BridgeCard(BridgeRank(r), strain.Suit())))
                        ++honours;
                points = honours == 5 ? 150 : honours == 4 ? 100 : 0;
            }
            if (points)
                AddEntry(points, seats[i].Side(), kCategoryHonours, dealNumber_);
        }
    }
    // The level counts tricks above six, so a level of 4 needs 10 tricks.
    const int needed = bid.Level().Number() + 6;
    if (tricks < needed) {
        AddEntry(UndertrickPoints(needed - tricks, doubling, vulnerable), declarerSide.Other(), kCategoryUndertricks,
                 dealNumber_);
        return false;
    }
    const int over = tricks - needed;
    if (over > 0) {
        int each;
        if (doubling == BridgeDoubling::Doubled)
            each = vulnerable ? 200 : 100;
        else if (doubling == BridgeDoubling::Redoubled)
            each = vulnerable ? 400 : 200;
        else
            each = strain == BridgeStrain::Clubs || strain == BridgeStrain::Diamonds ? 20 : 30;
        AddEntry(each * over, declarerSide, kCategoryOvertricks, dealNumber_);
    }
    if (doubling == BridgeDoubling::Doubled)
        AddEntry(50, declarerSide, kCategoryDoubledBonus, dealNumber_);
    else if (doubling == BridgeDoubling::Redoubled)
        AddEntry(100, declarerSide, kCategoryDoubledBonus, dealNumber_);
    const int level = bid.Level().Number();
    if (level == 6)
        AddEntry(vulnerable ? 750 : 500, declarerSide, kCategorySlamBonus, dealNumber_);
    else if (level == 7)
        AddEntry(vulnerable ? 1500 : 1000, declarerSide, kCategorySlamBonus, dealNumber_);
    // Overtricks have their own entry and stay out of this one, since PartScore sums trick scores
    // alone and overtricks must not help towards game.
    AddEntry(TrickScore(bid, doubling), declarerSide, kCategoryTrickScore, dealNumber_);
    return true;
}

void BridgeRubber::ScoreDeal(BridgeSide declarerSide, BridgeContract contract, int tricks, const BridgeHand* hands,
                             const BridgeSeat* seats) {
    if (contract.IsNone()) {
        // A passed-out deal leaves no entries but still uses up a deal number, and with it a turn
        // as dealer.
        ++dealNumber_;
        return;
    }
    const BridgeSide side(declarerSide.Value() == 1 ? 1 : 0);
    // Vulnerability is read before the deal is scored, so a game made now does not affect its own
    // deal.
    const bool made = ScoreContract(side, contract, tricks, hands, seats, HasGame(side));
    // Advancing first brings the deal just scored into PartScore, which sums up to dealNumber_ -
    // 1.
    ++dealNumber_;
    if (!made || PartScore(side) < 100)
        return;
    const int s = side.Value();
    if (HasGame(side)) {
        // A second game ends the rubber: 500 when the other side has a game too, 700 when it has
        // none. The entry goes to the deal just scored, so undoing that deal removes it.
        AddEntry(HasGame(side.Other()) ? 500 : 700, side, kCategoryRubberBonus, dealNumber_ - 1);
        status_ |= kTwoGamesBit[s];
        SetStatus(kFinished);
        return;
    }
    status_ |= kGameBit[s];
    // The marker is the first deal of the next game, its sign the side that won the last one. If
    // side 1 makes game in deal 3, dealNumber_ is now 4 and game2_ becomes -4.
    const int16_t marker = int16_t(s == 1 ? -dealNumber_ : dealNumber_);
    if (HasGame(side.Other()))
        game3_ = marker;
    else
        game2_ = marker;
}

void BridgeRubber::UndoDeal() {
    DropTrailingEntries(0);
    DropTrailingEntries(dealNumber_ - 1);
    // A marker equal to dealNumber_ was set by the deal being undone, so that game is withdrawn;
    // the sign tells whose bit to clear. The test needs dealNumber_ before it is lowered.
    if (dealNumber_ == game2_) {
        status_ &= uint8_t(~kGameBit[0]);
        game2_ = 0;
    } else if (dealNumber_ == -game2_) {
        status_ &= uint8_t(~kGameBit[1]);
        game2_ = 0;
    } else if (dealNumber_ == game3_) {
        status_ &= uint8_t(~kGameBit[0]);
        game3_ = 0;
    } else if (dealNumber_ == -game3_) {
        status_ &= uint8_t(~kGameBit[1]);
        game3_ = 0;
    }
    // Only the latest deal can have brought a second game, so the bits go without a test.
    status_ &= uint8_t(~(kTwoGamesBit[0] | kTwoGamesBit[1]));
    if (Status() == kFinished || Status() == kEndedEarly)
        SetStatus(kInProgress);
    --dealNumber_;
}

// Closes an unfinished rubber with 300 to a side that alone has a game and 100 to a side that
// alone has a part score; when both or neither qualify, nothing is given. The entries carry deal
// 0, so ResumeRubber and UndoDeal can take them off the end again.
void BridgeRubber::EndRubber() {
    const bool game0 = HasGame(BridgeSide::Side0), game1 = HasGame(BridgeSide::Side1);
    if (game0 != game1)
        AddEntry(300, game0 ? BridgeSide::Side0 : BridgeSide::Side1, kCategoryRubberBonus, 0);
    const bool part0 = PartScore(BridgeSide::Side0) > 0, part1 = PartScore(BridgeSide::Side1) > 0;
    if (part0 != part1)
        AddEntry(100, part0 ? BridgeSide::Side0 : BridgeSide::Side1, kCategoryRubberBonus, 0);
    SetStatus(kEndedEarly);
}

void BridgeRubber::ResumeRubber() {
    DropTrailingEntries(0);
    SetStatus(kInProgress);
}

bool BridgeRubber::IsOver() const { return Status() == kFinished || Status() == kEndedEarly; }

bool BridgeRubber::IsFinished() const { return Status() == kFinished; }

// Works out the state at a past deal from the markers. With game2_ -4 and game3_ 7, nobody was
// vulnerable in deals 1-3, side 1 alone in deals 4-6, and from deal 7 HasGame decides.
bool BridgeRubber::WasVulnerable(int deal, BridgeSide side) const {
    if (game2_ == 0 || deal < Abs(game2_))
        return false;
    if (game3_ != 0 && deal < Abs(game3_))
        return (game2_ > 0) == (side.Value() == 0);
    return HasGame(side);
}

bool BridgeRubber::IsVulnerable(BridgeSide side) const { return HasGame(side); }

int BridgeRubber::TrickScoreInGame(int game, BridgeSide side) const {
    // Markers 4 and 7 split the deals into 1-3, 4-6 and 7 to the last; a game that has not begun
    // gives 0.
    const int j = Abs(game2_), i = Abs(game3_), last = dealNumber_ - 1;
    switch (game) {
    case 1: return TrickScoreOfDeals(1, j > 0 ? j - 1 : last, side);
    case 2: return j > 0 ? TrickScoreOfDeals(j, i > 0 ? i - 1 : last, side) : 0;
    case 3: return j > 0 && i > 0 ? TrickScoreOfDeals(i, last, side) : 0;
    default: return 0;
    }
}

// The trick score the side already had in the game that the deal belongs to, leaving out the deal
// itself. MadeGameAt adds that deal's own score to find where 100 was reached.
int BridgeRubber::TrickScoreBefore(int deal, BridgeSide side) const {
    const int j = Abs(game2_), i = Abs(game3_);
    if (i > 0 && deal >= i)
        return TrickScoreOfDeals(i, deal - 1, side);
    if (j > 0 && deal >= j)
        return TrickScoreOfDeals(j, deal - 1, side);
    return TrickScoreOfDeals(1, deal - 1, side);
}

// A passed-out deal has no entries and so counts as unscored too.
bool BridgeRubber::IsDealUnscored(int deal) const {
    for (int i = 0; i < count_; ++i)
        if (EntryDeal(entries_[i]) == (deal & 0xFFF))
            return false;
    return true;
}

bool BridgeRubber::MadeGameAt(int deal, BridgeSide side) const {
    return TrickScoreBefore(deal, side) + DealTrickScore(deal, side) > 99;
}

int BridgeRubber::GameCount(BridgeSide side) const {
    if (status_ & kTwoGamesBit[side.Value() & 1])
        return 2;
    return HasGame(side) ? 1 : 0;
}

bool BridgeRubber::operator==(const BridgeRubber& other) const {
    if (Status() != other.Status())
        return false;
    // Without a rubber, leftover fields do not matter. Otherwise the entries must agree in order
    // as well as content.
    if (Status() == kNoRubber)
        return true;
    if ((status_ & 0x3F) != (other.status_ & 0x3F) || dealNumber_ != other.dealNumber_ || game2_ != other.game2_ ||
        game3_ != other.game3_ || count_ != other.count_)
        return false;
    for (int i = 0; i < count_; ++i)
        if (entries_[i] != other.entries_[i])
            return false;
    return true;
}

// ---- the rubber summary -----------------------------------------------------

namespace {

void WriteCommonSummary(const BridgeRubber& r, RubberSummary& record) {
    int32_t* f = record.fields;
    for (int g = 1; g <= 3; ++g) {
        f[RubberSummary::kGame1 + 2 * (g - 1)] = r.TrickScoreInGame(g, BridgeSide::Side0);
        f[RubberSummary::kGame1 + 2 * (g - 1) + 1] = r.TrickScoreInGame(g, BridgeSide::Side1);
    }
    // Callers write the dealer field before this runs, so it has to lie outside the range cleared
    // here. The zeros stand when no deal has been played.
    for (int i = RubberSummary::kAboveLineBefore; i < RubberSummary::kFields; ++i)
        f[i] = 0;
    const int n = r.DealsPlayed();
    if (n <= 0)
        return;
    for (int s = 0; s < 2; ++s) {
        const BridgeSide side{uint8_t(s)};
        // Above the line, the last deal is itemised in the fields below, while the deals before it
        // are lumped into one sum.
        f[RubberSummary::kAboveLineBefore + s] = r.TotalAboveLine(side) - r.DealAboveLine(n, side);
        f[RubberSummary::kOvertricks + s] = r.DealOvertricks(n, side);
        f[RubberSummary::kUndertricks + s] = r.DealUndertricks(n, side);
        f[RubberSummary::kHonours + s] = r.DealHonours(n, side);
        f[RubberSummary::kDoubledBonus + s] = r.DealDoubledBonus(n, side);
        f[RubberSummary::kSlamBonus + s] = r.DealSlamBonus(n, side);
    }
}

}  // namespace

void BridgeRubber::SaveSummary(RubberSummary& record) const {
    record.fields[RubberSummary::kDealer] = Dealer().Code();
    WriteCommonSummary(*this, record);
    record.Validate();
}

void BridgeRubber::SaveFourDealSummary(RubberSummary& record) const {
    // Packs the deals played in with the dealer: dealer code 2 after one deal gives 2 + 4 x 2 =
    // 10, which loading splits into 10 % 4 = 2 and 10 / 4 - 1 = 1.
    record.fields[RubberSummary::kDealer] = Dealer().Code() + 4 * (DealsPlayed() + 1);
    WriteCommonSummary(*this, record);
    record.Validate();
}

void BridgeRubber::LoadSummary(const RubberSummary& saved) {
    RubberSummary record = saved;
    record.Validate();
    const int32_t* f = record.fields;
    Reset();
    StartRubber(BridgeSeat::FromCode(f[RubberSummary::kDealer] % 4));
    dealNumber_ = int16_t(dealNumber_ + 4);
    // Game 1 is placed in deal 1, game 2 in deal 2 and game 3 in deal 3, so the markers are always
    // 2 and 3. A side with 100 or more won that game and gives the marker its sign.
    if (f[RubberSummary::kGame1] > 99) {
        status_ |= kGameBit[0];
        game2_ = 2;
    } else if (f[RubberSummary::kGame1 + 1] > 99) {
        status_ |= kGameBit[1];
        game2_ = -2;
    }
    if (f[RubberSummary::kGame2] > 99) {
        status_ |= kGameBit[0];
        game3_ = 3;
    } else if (f[RubberSummary::kGame2 + 1] > 99) {
        status_ |= kGameBit[1];
        game3_ = -3;
    }
    // Rows run in rising deal order, as DropTrailingEntries needs. The lump from earlier deals
    // goes in as overtricks of deal 3; its real categories are not in the summary.
    struct {
        int field, category, deal;
    } const kEntries[] = {
        {RubberSummary::kGame1, kCategoryTrickScore, 1},      {RubberSummary::kGame2, kCategoryTrickScore, 2},
        {RubberSummary::kGame3, kCategoryTrickScore, 3},      {RubberSummary::kAboveLineBefore, kCategoryOvertricks, 3},
        {RubberSummary::kOvertricks, kCategoryOvertricks, 4}, {RubberSummary::kUndertricks, kCategoryUndertricks, 4},
        {RubberSummary::kHonours, kCategoryHonours, 4},       {RubberSummary::kDoubledBonus, kCategoryDoubledBonus, 4},
        {RubberSummary::kSlamBonus, kCategorySlamBonus, 4},
    };
    for (const auto& e : kEntries)
        for (int s = 0; s < 2; ++s)
            AddPointsSplit(f[e.field + s], BridgeSide(uint8_t(s)), e.category, e.deal);
}

void BridgeRubber::LoadFourDealSummary(const RubberSummary& saved) {
    RubberSummary record = saved;
    record.Validate();
    const int32_t* f = record.fields;
    Reset();
    // The count is held to 0..3, as the summary has trick-score fields for three deals. A dealer
    // value below 4 gives -1 and is taken as no deals played.
    int played = f[RubberSummary::kDealer] / 4 - 1;
    if (played < 0)
        played = 0;
    if (played > 3)
        played = 3;
    const BridgeSeat current = BridgeSeat::FromCode(f[RubberSummary::kDealer] % 4);
    // Steps back from the current dealer by the deals played; three seats back is the same as one
    // forward.
    const BridgeSeat first = played == 0 ? current : played == 1 ? current.Previous() : played == 2 ? current.Partner()
                                                                                                    : current.Next();
    StartRubber(first);
    for (int k = 1; k <= played; ++k) {
        // In a four-deal summary the game fields hold the scores of deals 1 to 3, as the four-deal
        // TrickScoreInGame returns them.
        for (int s = 0; s < 2; ++s)
            AddPointsSplit(f[RubberSummary::kGame1 + 2 * (k - 1) + s], BridgeSide(uint8_t(s)), kCategoryTrickScore, k);
        ++dealNumber_;
        // dealNumber_ is already past deal k, so the part score includes it, and at 100 the next
        // game starts with the following deal.
        if (PartScore(BridgeSide::Side0) >= 100 || PartScore(BridgeSide::Side1) >= 100)
            game3_ = dealNumber_;
    }
    if (played > 1)
        for (int s = 0; s < 2; ++s)
            AddPointsSplit(f[RubberSummary::kAboveLineBefore + s], BridgeSide(uint8_t(s)), kCategoryOvertricks, played - 1);
    if (played > 0) {
        const int fields[] = {RubberSummary::kOvertricks, RubberSummary::kUndertricks, RubberSummary::kHonours,
                              RubberSummary::kDoubledBonus, RubberSummary::kSlamBonus};
        // Fields are paired with categories by position, so this list has to follow the category
        // numbers from overtricks on.
        for (int c = 0; c < 5; ++c)
            for (int s = 0; s < 2; ++s)
                AddPointsSplit(f[fields[c] + s], BridgeSide(uint8_t(s)), kCategoryOvertricks + c, played);
    }
}

// ---- four deals ----------------------------------------------------------------

void BridgeFourDealRubber::Reset() {
    BridgeRubber::Reset();
    // In this kind game3_ is the first deal of the current game and starts at 1, so PartScore uses
    // it from the outset. The base call zeroes it, so this has to come after.
    game3_ = 1;
}

void BridgeFourDealRubber::StartRubber(BridgeSeat firstDealer) {
    BridgeRubber::StartRubber(firstDealer);
    game3_ = 1;
}

bool BridgeFourDealRubber::WasVulnerable(int deal, BridgeSide side) const {
    if (deal == 1)
        return false;
    // Nobody is vulnerable in deal 1, the dealer's side in deals 2 and 3, and both sides in deal
    // 4.
    if (deal == 4)
        return true;
    return DealerOf(deal).Side() == side;
}

bool BridgeFourDealRubber::GameBonusOn(int deal) const {
    return CategoryAtDeal(kCategoryRubberBonus, deal, BridgeSide::Side0) > 0 ||
           CategoryAtDeal(kCategoryRubberBonus, deal, BridgeSide::Side1) > 0;
}

void BridgeFourDealRubber::ScoreDeal(BridgeSide declarerSide, BridgeContract contract, int tricks,
                                     const BridgeHand* hands, const BridgeSeat* seats) {
    // Unlike the plain rubber, a passed-out deal does not advance the number, so the same dealer
    // deals again. After the fourth deal nothing more is scored.
    if (contract.IsNone() || dealNumber_ >= 5)
        return;
    const BridgeSide side(declarerSide.Value() == 1 ? 1 : 0);
    const bool vulnerable = WasVulnerable(dealNumber_, side);
    const bool made = ScoreContract(side, contract, tricks, hands, seats, vulnerable);
    ++dealNumber_;
    if (!made) {
        if (dealNumber_ == 5)
            SetStatus(kFinished);
        return;
    }
    const int part = PartScore(side);
    // A part score still open when the side makes its contract on the fourth deal earns 100. It is
    // filed under deal 0 so that GameBonusOn does not take it for a game.
    if (dealNumber_ == 5 && part < 100) {
        AddEntry(100, side, kCategoryRubberBonus, 0);
        SetStatus(kFinished);
    } else if (part >= 100) {
        AddEntry(vulnerable ? 500 : 300, side, kCategoryRubberBonus, dealNumber_ - 1);
        if (dealNumber_ == 5)
            SetStatus(kFinished);
        else
            game3_ = dealNumber_;
    }
}

void BridgeFourDealRubber::UndoDeal() {
    DropTrailingEntries(0);
    DropTrailingEntries(dealNumber_ - 1);
    int n = dealNumber_ - 1;
    // Finds where the game of the undone deal began by walking back to the last deal with a game
    // bonus. Undoing deal 3 with a bonus on deal 1 goes from 3 to 2 and stops, so game3_ becomes
    // 2.
    while (n > 1 && !GameBonusOn(n - 1))
        --n;
    game3_ = int16_t(n < 1 ? 1 : n);
    if (Status() == kFinished)
        SetStatus(kInProgress);
    --dealNumber_;
}

int BridgeFourDealRubber::TrickScoreInGame(int deal, BridgeSide side) const {
    return deal < dealNumber_ ? DealTrickScore(deal, side) : 0;
}

int BridgeFourDealRubber::TrickScoreBefore(int deal, BridgeSide side) const {
    const int first = game3_;
    // From the current game's start a plain sum will do. For earlier deals game3_ has moved on, so
    // the bonus entries show where the game of that time began.
    if (deal >= first)
        return TrickScoreOfDeals(first, deal - 1, side);
    if (deal <= 1)
        return 0;
    if (deal == 2)
        return GameBonusOn(1) ? 0 : DealTrickScore(1, side);
    // Deal 3 is the one left here: a game on deal 2 leaves nothing, a game on deal 1 leaves deal 2
    // alone, and otherwise deals 1 and 2 count.
    if (GameBonusOn(2))
        return 0;
    if (GameBonusOn(1))
        return DealTrickScore(2, side);
    return TrickScoreOfDeals(1, 2, side);
}

bool BridgeFourDealRubber::MadeGameAt(int deal, BridgeSide side) const {
    return CategoryAtDeal(kCategoryRubberBonus, deal, side) > 0;
}

int BridgeFourDealRubber::GameCount(BridgeSide side) const {
    int games = 0;
    // Starting at 1 keeps the part-score bonus under deal 0 out of the count. A side can have more
    // than two games here, so the two-games bits would not do.
    for (int d = 1; d < dealNumber_; ++d)
        if (MadeGameAt(d, side))
            ++games;
    return games;
}

// ---- the simplified kinds ----------------------------------------------------

void BridgeSimplifiedRubber::ScoreDeal(BridgeSide declarerSide, BridgeContract contract, int tricks,
                                       const BridgeHand* hands, const BridgeSeat* seats) {
    // A passed-out deal counts as well, matching the base, which advances its deal number for it.
    ++scored_;
    BridgeRubber::ScoreDeal(declarerSide, contract, tricks, hands, seats);
}

void BridgeSimplifiedRubber::UndoDeal() {
    // The count stops at zero even if the base still has deals to undo.
    if (scored_ > 0)
        --scored_;
    BridgeRubber::UndoDeal();
}

void BridgeSimplifiedFourDealRubber::ScoreDeal(BridgeSide declarerSide, BridgeContract contract, int tricks,
                                               const BridgeHand* hands, const BridgeSeat* seats) {
    // The four-deal base ignores a passed-out deal, so it must not be counted here or a later undo
    // would lower scored_ for the wrong deal.
    if (!contract.IsNone())
        ++scored_;
    BridgeFourDealRubber::ScoreDeal(declarerSide, contract, tricks, hands, seats);
}

void BridgeSimplifiedFourDealRubber::UndoDeal() {
    if (scored_ > 0)
        --scored_;
    BridgeFourDealRubber::UndoDeal();
}
