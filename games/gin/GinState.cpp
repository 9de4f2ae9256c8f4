/*
 * Plays the rules of a hand, a game and a match on plain numbers. The deck array keeps its order
 * through a hand: the stock is the part from 0 to top, and the discard pile is a list of positions
 * in the deck. A hand runs from StartHand through the deal, TurnUpCard and the moves of the
 * current seat to Knock, which merely marks the knock. ResolveKnock judges it and leaves both
 * hands evaluated; ScoreHand reads those evaluations, so it must come after. Game scores add up in
 * the seats until ResetGameScores.
 */
#include "games/gin/GinState.h"

#include <cstring>

#include "shell/GameOptions.h"
#include "shell/UserRecord.h"

namespace gin {

// ---- options and seats ---------------------------------------------------------------------

namespace {
bool IsGameType(int type) { return type == GIN_RUMMY || type == OKLAHOMA_GIN; }
}  // namespace

Options Options::FromBlock(const uint8_t* b) {
    Options o;
    o.gameType = ReadOption(b, kGameTypeOption);
    o.manualSort = ReadOption(b, kManualSortOption);
    o.matchType = static_cast<int8_t>(b[block::kMatchType]);
    o.gamesInMatch = GamesInMatchOfBlock(b);
    o.matchTarget = MatchTargetOfBlock(b);
    return o;
}

bool Options::InRange() const {
    return IsGameType(gameType) && (manualSort == 0 || manualSort == 1) && IsGamesInMatch(gamesInMatch) &&
           IsMatchTarget(matchTarget);
}

void Options::ToBlock(uint8_t* b) const {
    b[block::kGameType] = static_cast<uint8_t>(gameType);
    b[block::kManualSort] = static_cast<uint8_t>(manualSort);
    b[block::kMatchType] = static_cast<uint8_t>(matchType);
    b[block::kGames] = static_cast<uint8_t>(gamesInMatch);
    rec::SetI16(b + block::kTarget, static_cast<int16_t>(matchTarget));
}

bool Options::ByGames() const { return !MatchTypeIsPoints(matchType); }

Options Options::Network(int manualSort) {
    Options o;
    o.gameType = GIN_RUMMY;
    o.manualSort = manualSort;
    o.matchType = 1;
    o.gamesInMatch = 3;
    return o;
}

// gameScore and handWins stay, as ScoreHand adds to them from hand to hand.
void Seat::ClearHandResult() {
    handWinner = layOffPoints = deadwood = deadwoodPoints = 0;
    ginBonus = undercutBonus = spadesBonus = handPoints = 0;
}

void Seat::ClearGame() { handWins = gameScore = gameTotal = gameBonus = shutoutBonus = lineBonus = 0; }

void Seat::ClearMatch() { matchTotal = gameWins = 0; }

// ---- queries ---------------------------------------------------------------------------------

GinState::GinState() {
    // The order in which the deck is made: each card put in front.
    int i = kDeckSize;
    // Filling from the back puts the ace of suit 0 at the last position, the top of the stock.
    for (int suit = 0; suit < kSuits; ++suit)
        for (int rank = 1; rank <= kRanks; ++rank)
            deck[--i] = CardCode(rank, suit);
}

int GinState::PositionOf(uint8_t code) const {
    for (int i = 0; i < kDeckSize; ++i)
        if (deck[i] == code)
            return i;
    return -1;
}

bool GinState::InPile(int rank, int suit) const {
    if (rank < 1 || rank > kRanks)
        return false;
    uint8_t code = CardCode(rank, suit);
    for (int i = 0; i < pileCount; ++i)
        if (deck[pile[i]] == code)
            return true;
    return false;
}

int GinState::CountPileRank(int rank) const {
    int n = 0;
    for (int i = 0; i < pileCount; ++i)
        n += RankOf(deck[pile[i]]) == rank;
    return n;
}

bool GinState::IsRevealed(int rank, int suit) const {
    if (rank < 1 || rank > kRanks)
        return false;
    uint8_t code = CardCode(rank, suit);
    for (int i = 0; i < revealedCount; ++i)
        if (revealed[i] == code)
            return true;
    return false;
}

int GinState::CountRevealedRank(int rank) const {
    int n = 0;
    for (int i = 0; i < revealedCount; ++i)
        n += RankOf(revealed[i]) == rank;
    return n;
}

// The deal runs with the flow idle, so dealt cards do not keep their order even under manual
// sorting; cards taken from the offer on do.
bool GinState::KeepsOrder(int seat) const {
    return options.manualSort && !seats[seat & 1].opponent && flow != FLOW_IDLE;
}

// ---- a match, a game, a hand -------------------------------------------------------------------

void GinState::StartMatch(const Options& o, bool networkGame) {
    options = o;
    network = networkGame;
    for (Seat& s : seats) {
        s.hand.Clear();
        s.ClearMatch();
    }
    top = kDeckSize - 1;
    pileCount = 0;
    // DealNext serves the non-dealer first, so the first card goes to seat 0 alone and to seat 1
    // in a network game.
    dealer = networkGame ? 0 : 1;
    current = dealer;
    settingsDue = 1;
}

void GinState::ApplySettings(int gameType) {
    options.gameType = gameType;
    settingsDue = 0;
}

void GinState::ResetGameScores() {
    for (Seat& s : seats)
        s.ClearGame();
}

void GinState::PrepareHand() {
    flow = FLOW_IDLE;
    current = dealer;
    top = kDeckSize - 1;
    pileCount = 0;
    for (Seat& s : seats) {
        s.hand.Clear();
        s.passedCard = kNoCard;
        s.mayTakeUpCard = 1;
    }
    revealedCount = 0;
    cardsDealt = dealDone = 0;
    upRank = 10;
    knockLimit = knockLimitCopy = 10;
    knockPending = computerKnocked = 0;
    knocker = -1;
    // With 1 here the first NextPlayer, from the dealer to the other seat after the deal, is not
    // counted; the second raises turnCounter to 1, the fourth to 2.
    turnToggle = 1;
    turnCounter = 0;
    mayTakeDiscard = 0;
    drawnFromStock = -1;
    gameWinner = gameLoser = -1;
}

void GinState::StartHand() {
    PrepareHand();
    upRank = -1;
    for (Seat& s : seats)
        s.ClearHandResult();
}

// As many valid codes as the deck has places, none of them twice, make up the whole deck. The copy
// waits until all are checked, so a bad deal leaves the old order as it was.
bool GinState::ApplyDeal(const uint8_t* codes) {
    bool seen[256] = {};
    for (int i = 0; i < kDeckSize; ++i) {
        if (!IsCardCode(codes[i]) || seen[codes[i]])
            return false;
        seen[codes[i]] = true;
    }
    std::memcpy(deck, codes, kDeckSize);
    return true;
}

// With dealer 1 the seats go 0, 1, 0, 1 and the twentieth card goes to seat 1. That card sets
// dealDone, so the next call returns -1, which ends DealAll.
int GinState::DealNext() {
    if (dealDone || top < 0)
        return -1;
    if (cardsDealt == 0)
        dealingSeat = OtherSeat(dealer);
    int seat = dealingSeat;
    seats[seat].hand.Add(deck[top--], KeepsOrder(seat));
    if (++cardsDealt >= kDealtCards)
        dealDone = 1;
    else
        dealingSeat = OtherSeat(seat);
    return seat;
}

void GinState::DealAll() {
    while (DealNext() >= 0) {
    }
}

uint8_t GinState::TurnUpCard() {
    if (top < 0)
        return kNoCard;
    int position = top--;
    if (flow != FLOW_IDLE)
        ++flow;
    drawnFromStock = 1;
    for (int i = pileCount; i > 0; --i)
        pile[i] = pile[i - 1];
    pile[0] = position;
    ++pileCount;
    uint8_t code = deck[position];
    // Plain Gin Rummy ignores the card's own rank and keeps the limit at 10. An ace in Oklahoma
    // Gin makes it 0, so a knock is then within the limit with no deadwood at all.
    if (options.gameType == OKLAHOMA_GIN) {
        upRank = RankOf(code);
        upSuit = SuitOf(code);
        knockLimit = upRank == 1 ? 0 : CardValue(upRank);
    } else {
        upRank = 10;
        knockLimit = 10;
    }
    knockLimitCopy = knockLimit;
    return code;
}

int GinState::NextPlayer() {
    current = OtherSeat(current);
    if (turnToggle == 0)
        ++turnCounter;
    turnToggle = turnToggle ? 0 : 1;
    return current;
}

// ---- the moves --------------------------------------------------------------------------------

bool GinState::Pass() {
    // With dealer 1, seat 0 passes first: seat 1 may still take the card, so seat 0's passedCard
    // is noted and the result is true. When seat 1 passes too, seat 0's flag is already 0, the
    // result is false and the turn is back with seat 0.
    Seat& passer = CurrentSeat();
    passer.mayTakeUpCard = 0;
    bool otherMay = seats[OtherSeat(current)].mayTakeUpCard != 0;
    if (otherMay)
        passer.passedCard = UpCard();
    NextPlayer();
    return otherMay;
}

uint8_t GinState::TakeInto(int seat, uint8_t code) {
    Seat& s = seats[seat & 1];
    s.mayTakeUpCard = 0;
    if (!s.opponent)
        mayTakeDiscard = 0;
    s.hand.Add(code, KeepsOrder(seat));
    return code;
}

uint8_t GinState::TakeFromPile() {
    if (pileCount <= 0)
        return kNoCard;
    uint8_t code = deck[pile[0]];
    --pileCount;
    for (int i = 0; i < pileCount; ++i)
        pile[i] = pile[i + 1];
    // The raise relies on the order of the Flow values: an offer (1) becomes FLOW_TAKEN_UP (2), a
    // draw (3) becomes FLOW_DRAWN (4).
    if (flow != FLOW_IDLE)
        ++flow;
    drawnFromStock = 0;
    return TakeInto(current, code);
}

uint8_t GinState::DrawFromStock() {
    if (top < 0)
        return kNoCard;
    uint8_t code = deck[top--];
    if (flow != FLOW_IDLE)
        ++flow;
    drawnFromStock = 1;
    return TakeInto(current, code);
}

// The position is looked up before the card leaves the hand, so an unknown code changes nothing.
// The pile gets the card's old deck position, and the deck itself is left alone.
bool GinState::Discard(uint8_t code) {
    int position = PositionOf(code);
    if (position < 0 || !CurrentSeat().hand.Remove(code))
        return false;
    for (int i = pileCount; i > 0; --i)
        pile[i] = pile[i - 1];
    pile[0] = position;
    ++pileCount;
    return true;
}

void GinState::Knock() {
    knocker = current;
    knockPending = 1;
}

// Tries the discard on a copy, so the real hand stays as it is.
int GinState::DeadwoodWithout(uint8_t code) const {
    MeldHand rest = CurrentSeat().hand;
    rest.Remove(code);
    rest.Evaluate(nullptr);
    return rest.Deadwood();
}

// ---- ending a hand -----------------------------------------------------------------------------

int GinState::ResolveKnock(int* knockerDeadwood) {
    if (knocker < 0)
        return 0;
    Seat& k = seats[knocker];
    Seat& d = seats[OtherSeat(knocker)];
    k.hand.Evaluate(nullptr);
    d.hand.Evaluate(nullptr);
    // The knocker's melds must be grouped before the defender's second evaluation, which lays
    // cards off on them.
    k.hand.GroupMelds();
    d.hand.Evaluate(&k.hand);
    if (knockerDeadwood)
        *knockerDeadwood = k.hand.Deadwood();
    bool within = k.hand.Deadwood() <= knockLimit;
    if (computerKnocked || k.computer || within)
        return 1;
    if (network) {
        ClearKnock();
        return 0;
    }
    if (!IsPerson(0))
        return 1;
    // With limit 10, knocker 15 and defender 12 the knock stands and is scored as an undercut;
    // against a defender with 20 it would have won, so it is refused.
    if (k.hand.Deadwood() >= d.hand.Deadwood())
        return 1;
    // The check keeps a card shown by an earlier refused knock of this hand from being listed
    // twice.
    for (int i = 0; i < k.hand.Count(); ++i) {
        uint8_t code = k.hand.At(i).code;
        if (!IsRevealed(RankOf(code), SuitOf(code)) && revealedCount < kDeckSize)
            revealed[revealedCount++] = code;
    }
    ClearKnock();
    return 0;
}

void GinState::EvaluateBothHands() {
    if (knocker < 0)
        return;
    seats[knocker].hand.Evaluate(nullptr);
    seats[OtherSeat(knocker)].hand.Evaluate(&seats[knocker].hand);
}

void GinState::ClearKnock() {
    // The groups go first, while knocker still names the seat; a second call finds -1 and skips
    // them.
    if (knocker >= 0)
        seats[knocker].hand.ClearMeldGroups();
    knocker = -1;
    knockPending = 0;
}

HandOutcome GinState::ScoreHand() {
    HandOutcome o;
    o.knocker = knocker;
    if (knocker < 0)
        return o;
    for (Seat& s : seats) {
        s.hand.GroupMelds();
        s.layOffPoints = s.hand.DeadwoodBeforeLayOffs() - s.hand.Deadwood();
        s.deadwood = s.hand.Deadwood();
    }
    int low = seats[0].deadwood < seats[1].deadwood ? 0 : 1;
    seats[low].deadwoodPoints = seats[OtherSeat(low)].deadwood - seats[low].deadwood;
    Seat& k = seats[knocker];
    Seat& d = seats[OtherSeat(knocker)];
    o.gin = k.deadwood == 0;
    o.undercut = k.deadwood >= d.deadwood;
    // Gin beats an undercut: if both seats have 0, both flags are set and the knocker wins, so
    // code that reads the outcome must test gin first. Without gin, equal deadwood is an undercut.
    o.winner = o.gin || !o.undercut ? knocker : OtherSeat(knocker);
    Seat& w = seats[o.winner];
    w.handWinner = 1;
    dealer = o.winner;
    if (o.gin)
        w.ginBonus = kGinBonus;
    else if (o.undercut)
        w.undercutBonus = kUndercutBonus;
    // Doubles the hand when the up card was a spade: 12 points of deadwood and 25 for gin give 37,
    // the bonus is another 37 and the hand counts 74.
    if (options.gameType == OKLAHOMA_GIN && upSuit == SPADES)
        w.spadesBonus = w.deadwoodPoints + w.ginBonus + w.undercutBonus;
    w.handPoints = w.deadwoodPoints + w.ginBonus + w.undercutBonus + w.spadesBonus;
    w.gameScore += w.handPoints;
    ++w.handWins;
    if (IsGameOver()) {
        o.gameOver = true;
        gameWinner = seats[0].gameScore > seats[1].gameScore ? 0 : 1;
        gameLoser = OtherSeat(gameWinner);
        Seat& gw = seats[gameWinner];
        Seat& gl = seats[gameLoser];
        gw.gameBonus = kGameBonus;
        if (gl.handWins == 0) {
            o.shutout = true;
            // Taken before the line bonus: 110 points and the 100 for the game give another 210.
            gw.shutoutBonus = gw.gameScore + gw.gameBonus;
        }
        for (Seat& s : seats)
            s.lineBonus = s.handWins * kLineBonus;
        ++gw.gameWins;
        // For 110 points in four hands against 40 in one: 110 + 100 + 0 + 100 - 40 - 25 = 245. The
        // match total and gameWins must be raised before IsMatchOver reads them.
        gw.gameTotal =
            gw.gameScore + gw.gameBonus + gw.shutoutBonus + gw.lineBonus - gl.gameScore - gl.lineBonus;
        gw.matchTotal += gw.gameTotal;
        o.matchOver = IsMatchOver();
    }
    return o;
}

bool GinState::IsGameOver() const { return seats[0].gameScore >= kGameScore || seats[1].gameScore >= kGameScore; }

bool GinState::IsMatchOver() const {
    // Counts the games played, not a lead: a match of three goes to the third game even at 2 to 0.
    if (options.ByGames())
        return seats[0].gameWins + seats[1].gameWins >= options.gamesInMatch;
    return seats[0].matchTotal >= options.matchTarget || seats[1].matchTotal >= options.matchTarget;
}

// By games the points decide, not gameWins, so one big win can beat two small ones. To a target,
// the last game's winner is the seat whose total has just risen.
int GinState::MatchWinner() const {
    if (options.ByGames()) {
        if (seats[0].matchTotal == seats[1].matchTotal)
            return -1;
        return seats[0].matchTotal > seats[1].matchTotal ? 0 : 1;
    }
    return gameWinner;
}

void GinState::UpdateStatistics(uint8_t* b, bool matchEnded) const {
    int32_t hands = rec::GetI32(b + block::kHandsRecorded) + 1;
    int32_t points = seats[0].handPoints;
    rec::SetI32(b + block::kHandsRecorded, hands);
    if (points > rec::GetI32(b + block::kBestHand))
        rec::SetI32(b + block::kBestHand, points);
    // A running mean in whole numbers: 20 over four hands and then 30 gives (20 * 4 + 30) / 5 =
    // 22. The product is formed in 64 bits so that it cannot overflow.
    int64_t average = rec::GetI32(b + block::kAverageHand);
    average = hands <= 1 ? points : (average * (hands - 1) + points) / hands;
    rec::SetI32(b + block::kAverageHand, static_cast<int32_t>(average));
    if (!matchEnded)
        return;
    rec::SetI32(b + block::kMatchesPlayed, rec::GetI32(b + block::kMatchesPlayed) + 1);
    if (MatchWinner() == 0)
        rec::SetI32(b + block::kMatchWins, rec::GetI32(b + block::kMatchWins) + 1);
}

Remark GinState::HandRemark(const HandOutcome& o) const {
    if (o.knocker < 0)
        return {};
    bool personKnocked = o.knocker == 0;
    if (o.gin)
        return personKnocked ? Remark{SAY_YOU_TOOK_THE_POT, SAY_NONE, 0.0, 0.5}
                             : Remark{SAY_GIN_BY_ME, SAY_NONE, 0.0, 1.0};
    if (o.undercut)
        return personKnocked ? Remark{SAY_UNDERCUT_BY_ME, SAY_GOOD_FOR_ME, 0.5, 0.5}
                             : Remark{SAY_UNDERCUT_ON_ME, SAY_BAD_FOR_ME, 0.5, 0.5};
    // Without gin or undercut the knocker has strictly less deadwood, so the difference is not 0
    // and its sign names the winner: 4 against 20 gives -16, a win for seat 0 in the middle range.
    int difference = seats[0].deadwood - seats[1].deadwood;
    if (difference < 0) {
        int by = -difference;
        return {by <= 3 ? SAY_YOU_WON_NARROWLY : (by <= 20 ? SAY_YOU_TOOK_THE_POT : SAY_YOU_WON_BY_FAR), SAY_NONE,
                0.0, 0.5};
    }
    return {difference <= 3 ? SAY_YOU_LOST_NARROWLY : (difference <= 20 ? SAY_PART_SCORE_OURS : SAY_YOU_LOST_BY_FAR),
            SAY_NONE, 0.0, 0.5};
}

}  // namespace gin
