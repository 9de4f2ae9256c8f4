/*
 * Holds the rules and state of a two-seat cribbage game and applies each step to it. A hand runs
 * through NewHand, ChooseDealer, the deal, two discards, CutStarter, the pegging and the show;
 * EndGame and StartNextGame lead from one game to the next. Hands, crib, tray and played cards
 * hold deck positions, which CodeAt turns into card codes, so a card keeps its identity wherever
 * it goes. Scoring methods change the score through AddScore, while the pegs wait for MovePeg.
 * While restoring is set, cards keep the order they are given in instead of being sorted.
 */
#include "games/cribbage/CribbageState.h"

#include <cstring>

#include "games/cribbage/CribbageBoard.h"
#include "shell/GameOptions.h"

namespace crib {

int SeatState::IndexOf(int position) const {
    for (int i = 0; i < count; ++i)
        if (hand[i] == position)
            return i;
    return -1;
}

CribState::CribState() {
    BuiltDeck(deck);
    seats[0].bottom = 1;
    for (int s = 0; s < kSeats; ++s) {
        // The seats always start on opposite tracks. The track is set before PlacePegs, which
        // derives the drawing priorities from it.
        seats[s].track = s == 0 ? options.track : 1 - options.track;
        PlacePegs(s);
    }
}

int CribState::Dealer() const {
    for (int s = 0; s < kSeats; ++s)
        if (seats[s].dealer)
            return s;
    return -1;
}

namespace {
bool Lists(const uint8_t* list, int n, int position) {
    for (int i = 0; i < n; ++i)
        if (list[i] == position)
            return true;
    return false;
}
}  // namespace

bool CribState::IsPlayed(int position) const { return Lists(played, playedCount, position); }
bool CribState::InTray(int position) const { return Lists(tray, trayCount, position); }
bool CribState::InCrib(int position) const { return Lists(crib, cribCount, position); }

int CribState::HolderOf(int position) const {
    for (int s = 0; s < kSeats; ++s)
        if (seats[s].Holds(position))
            return s;
    return -1;
}

// ---- the flow of a game ----------------------------------------------------------------

void CribState::ResetForGame(int seat) {
    // In a seven game match the wins carry over from game to game. PlacePegs comes last because it
    // reads them.
    SeatState& s = seats[seat & 1];
    if (!options.sevenGameMatch)
        s.gameWins = 0;
    s.frontPeg = 0;
    s.score = 0;
    s.goFlag = 0;
    s.cribDone = 0;
    PlacePegs(seat);
}

// Clears everything that belongs to one hand. StartNextGame leaves handsDealt at 0, so the next
// call counts it to 1 and also resets the scores and pegs and makes seat 0 current; later hands
// keep them.
void CribState::NewHand() {
    ++handsDealt;
    bool first = handsDealt == 1;
    if (first)
        preGame = 1;
    cribCount = 0;
    for (SeatState& s : seats) {
        s.count = 0;
        s.cribDone = 0;
        s.discard[0] = s.discard[1] = -1;
        s.opponentFloor = 1;
        s.points = 0;
        s.lastCard = 0;
    }
    if (first) {
        for (int s = 0; s < kSeats; ++s)
            ResetForGame(s);
        current = 0;
    }
    mugginsCredited = 0;
    goButton = 0;
    pile = PileState();
    playedCount = 0;
    trayCount = 0;
    starter = -1;
    deckTop = kDeckSize - 1;
    dealComplete = 0;
    firstCountDone = 0;
}

// The first dealer option is used once per game: dealerByOption is cleared here and set again by
// StartNextGame. Later hands pass -1, which gives the deal to the other seat.
void CribState::ChooseDealer(int randomSeat) {
    if (dealerByOption && handsDealt == 1) {
        SetDealer(options.firstDealer, randomSeat);
        dealerByOption = 0;
    } else {
        SetDealer(-1, randomSeat);
    }
}

// Makes the chosen seat both current and dealer. Rule -1 takes the seat that is not current; rule
// 0 gives odd game numbers to seat 0 and even ones to seat 1, rule 1 the reverse; other values use
// the low bit of randomSeat. For game 3, rule 0 picks seat 0 and rule 1 seat 1.
void CribState::SetDealer(int rule, int randomSeat) {
    if (rule == -1) {
        SwitchTurn();
    } else {
        int chosen;
        if (rule == 0)
            chosen = gameNumber % 2 ? 0 : 1;
        else if (rule == 1)
            chosen = gameNumber % 2 ? 1 : 0;
        else
            chosen = randomSeat & 1;
        if (chosen != current)
            SwitchTurn();
    }
    Current().dealer = 1;
    OtherSeat().dealer = 0;
    cribCount = 0;
    dealReceiver = Other();
}

// Takes over a ready order of cards and rewinds the deal. The dealer has to be chosen already,
// since the first card goes to the other seat.
void CribState::ApplyDeal(const uint8_t codes[kDeckSize]) {
    std::memcpy(deck, codes, kDeckSize);
    deckTop = kDeckSize - 1;
    int dealer = Dealer();
    dealReceiver = dealer >= 0 ? 1 - dealer : 0;
    dealComplete = 0;
}

// Keeps the hand in rising rank, a new card going before those of equal rank: a 7 added to 3, 7, 9
// lands at index 1. While restoring it is appended, because saved indexes refer to the saved
// order. A full hand ignores the card.
void CribState::InsertInHand(int seat, int position) {
    SeatState& s = seats[seat & 1];
    if (s.count >= kDealt)
        return;
    int at = s.count;
    if (!restoring) {
        int rank = CardRank(CodeAt(position));
        for (int i = 0; i < s.count; ++i)
            if (CardRank(CodeAt(s.hand[i])) >= rank) {
                at = i;
                break;
            }
    }
    for (int i = s.count; i > at; --i)
        s.hand[i] = s.hand[i - 1];
    s.hand[at] = static_cast<uint8_t>(position);
    ++s.count;
}

// Deals one card from the top position downwards and returns the seat that got it, or -1 when the
// deal is over. The dealer receives second, so the deal is complete when the dealer's hand is
// full. With 52 cards and six each, positions 51 to 40 are dealt and 39 is left for the starter.
int CribState::DealNext() {
    if (dealComplete || deckTop < 0)
        return -1;
    int seat = dealReceiver & 1;
    InsertInHand(seat, deckTop--);
    int dealer = Dealer();
    if (seats[seat].count == kDealt && seat == dealer)
        dealComplete = 1;
    dealReceiver = 1 - seat;
    return seat;
}

namespace {
void InsertInCrib(CribState& st, int position) {
    int at = st.cribCount;
    if (!st.restoring) {
        int rank = CardRank(st.CodeAt(position));
        for (int i = 0; i < st.cribCount; ++i)
            if (CardRank(st.CodeAt(st.crib[i])) >= rank) {
                at = i;
                break;
            }
    }
    for (int i = st.cribCount; i > at; --i)
        st.crib[i] = st.crib[i - 1];
    st.crib[at] = static_cast<uint8_t>(position);
    ++st.cribCount;
}

void RemoveFromHand(SeatState& s, int index) {
    for (int i = index; i + 1 < s.count; ++i)
        s.hand[i] = s.hand[i + 1];
    --s.count;
}
}  // namespace

// Moves two cards of a full hand to the crib, and changes nothing when it refuses. Both indexes
// refer to the hand before either card leaves. moved, if given, receives the deck positions, that
// of the higher index first.
bool CribState::ApplyDiscard(int seat, int a, int b, int moved[2]) {
    if (seat < 0 || seat >= kSeats || a == b || cribCount > kKept - 2)
        return false;
    SeatState& s = seats[seat];
    if (s.count != kDealt || a < 0 || b < 0 || a >= kDealt || b >= kDealt)
        return false;
    int high = a > b ? a : b, low = a > b ? b : a;
    s.discard[0] = high;
    s.discard[1] = low;
    s.discardRank[0] = CardRank(HandCode(seat, high));
    s.discardRank[1] = CardRank(HandCode(seat, low));
    int first = s.hand[high], second = s.hand[low];
    // The higher index goes first: removing index 1 before index 4 would shift the later cards
    // down and make 4 point at the wrong one.
    RemoveFromHand(s, high);
    RemoveFromHand(s, low);
    InsertInCrib(*this, first);
    InsertInCrib(*this, second);
    // Discarded cards may still lie in the tray. They are marked first and the gaps closed
    // afterwards, which keeps the order of the rest.
    for (int i = 0; i < trayCount; ++i)
        if (tray[i] == first || tray[i] == second)
            tray[i] = kNone;
    int kept = 0;
    for (int i = 0; i < trayCount; ++i)
        if (tray[i] != kNone)
            tray[kept++] = tray[i];
    trayCount = kept;
    s.cribDone = 1;
    if (moved) {
        moved[0] = first;
        moved[1] = second;
    }
    // The crib is full once both seats have discarded, and from here the game counts as begun.
    if (cribCount == kKept)
        preGame = 0;
    return true;
}

// The turn goes to the seat that does not deal, so Other() below is the dealer, who gets the two
// points for a jack. Returns whether the starter was one.
bool CribState::CutStarter() {
    if (Current().dealer)
        SwitchTurn();
    if (deckTop < 0)
        deckTop = 0;
    starter = deckTop--;
    if (CardRank(CodeAt(starter)) != JACK)
        return false;
    AddScore(Other(), 2);
    return true;
}

// ---- pegging -------------------------------------------------------------------------

int CribState::CountUnplayed(int seat) {
    SeatState& s = seats[seat & 1];
    int n = 0;
    for (int i = 0; i < s.count; ++i)
        if (!IsPlayed(s.hand[i]))
            ++n;
    s.unplayed = n;
    return n;
}

bool CribState::CanPlayCard(int position) const {
    // The count may reach 31 but not pass it: at 25 a card worth 6 can be played and one worth 7
    // cannot.
    return !IsPlayed(position) && CardValue(CodeAt(position)) + pile.count < 32;
}

bool CribState::CanPlay(int seat) const {
    const SeatState& s = seats[seat & 1];
    for (int i = 0; i < s.count; ++i)
        if (CanPlayCard(s.hand[i]))
            return true;
    return false;
}

bool CribState::PlayCard(int handIndex) {
    SeatState& s = Current();
    if (handIndex < 0 || handIndex >= s.count || playedCount >= 8)
        return false;
    int position = s.hand[handIndex];
    if (IsPlayed(position))
        return false;
    int value = CardValue(CodeAt(position));
    // In play a card that would pass 31 is refused. While restoring it shows that a new count had
    // begun, since the list of played cards does not record where counts ended.
    if (value + pile.count > 31) {
        if (!restoring)
            return false;
        ResetCount();
    }
    played[playedCount++] = static_cast<uint8_t>(position);
    pile.Push(CardRank(CodeAt(position)));
    return true;
}

// Notes the points of the last play for the current seat without adding them to its score.
PegScore CribState::ScorePlay() {
    PegScore score = crib::ScorePlay(pile);
    Current().points = score.points;
    Current().lastCard = score.parts.lastCard;
    return score;
}

// Decides who plays after a card. At 31 the count restarts and the turn passes if the other seat
// has cards. Below 31 it passes to a seat with cards that has not said Go. Otherwise the current
// seat plays on, and once it cannot and the other has no cards left, it scores one for the last
// card and the count restarts. A seat found to be out of cards gets its Go flag set, so later
// calls do not pass the turn to it.
GoOutcome CribState::NextPegTurn() {
    GoOutcome out;
    SeatState& other = OtherSeat();
    if (pile.count == 31) {
        ResetCount();
        if (CountUnplayed(Other())) {
            other.goFlag = 0;
            SwitchTurn();
        } else {
            other.goFlag = 1;
        }
    } else if (!other.goFlag && CountUnplayed(Other())) {
        SwitchTurn();
    } else if (other.goFlag) {
        if (!CanPlay(current) && !CountUnplayed(Other())) {
            AddScore(current, 1);
            ResetCount();
            out.scorer = current;
        }
    } else {
        other.goFlag = 1;
    }
    return out;
}

GoOutcome CribState::ApplyGo() {
    GoOutcome out;
    SeatState& other = OtherSeat();
    // The other seat has already said Go, so this second Go ends the count and the current seat
    // takes the point. If the other seat still has cards, endsTurn tells the caller so; the turn
    // is not switched here.
    if (other.goFlag) {
        AddScore(current, 1);
        out.scorer = current;
        if (CountUnplayed(Other())) {
            other.goFlag = 0;
            out.endsTurn = true;
        }
        ResetCount();
        return out;
    }
    // A Go reveals that every card left is too high. At a count of 25 nothing up to 6 is held, so
    // the other seat notes 32 - 25 = 7 as the lowest value its opponent can have.
    other.opponentFloor = 32 - pile.count;
    if (CountUnplayed(Other())) {
        Current().goFlag = 1;
        SwitchTurn();
        return out;
    }
    // The other seat has no cards left to play on with, so it gets the point at once and the count
    // restarts.
    AddScore(Other(), 1);
    out.scorer = Other();
    ResetCount();
    return out;
}

// ---- the show ------------------------------------------------------------------------

HandBreakdown CribState::CountHandOf(int seat) {
    SeatState& s = seats[seat & 1];
    uint8_t cards[kShowCards];
    for (int i = 0; i < kKept; ++i)
        cards[i] = i < s.count ? HandCode(seat, i) : kNone;
    cards[4] = CodeAt(starter);
    HandBreakdown b = ScoreHand(cards, false);
    s.points = b.Total();
    return b;
}

HandBreakdown CribState::CountCrib() {
    uint8_t cards[kShowCards];
    for (int i = 0; i < kKept; ++i)
        cards[i] = i < cribCount ? CodeAt(crib[i]) : kNone;
    cards[4] = CodeAt(starter);
    HandBreakdown b = ScoreHand(cards, true);
    int dealer = Dealer();
    // The crib belongs to the dealer, so its total replaces whatever the dealer's points held
    // before.
    if (dealer >= 0)
        seats[dealer].points = b.Total();
    return b;
}

// Stops at kGameHole, so points beyond the last hole are lost and a winner's score is exactly that
// value.
void CribState::AddScore(int seat, int points) {
    SeatState& s = seats[seat & 1];
    s.score += points;
    if (s.score > kGameHole)
        s.score = kGameHole;
    if (s.score < 0)
        s.score = 0;
}

int CribState::SkunkLevel() const { return crib::SkunkLevel(Current().score, OtherSeat().score); }

// The current seat is tested first, and -1 means nobody has won yet.
int CribState::Winner() const {
    if (Current().HasWon())
        return current & 1;
    return OtherSeat().HasWon() ? Other() : -1;
}

int CribState::EndGame(int winner) {
    int level = SkunkLevel();
    gameOver = 1;
    SeatState& w = seats[winner & 1];
    // A win counts one game plus the skunk level, so level 1 adds two. The sum is cut at
    // kMatchWins and must be final before MoveGamePeg, which uses it as the peg's hole.
    w.gameWins += 1 + level;
    if (w.gameWins >= kMatchWins) {
        w.gameWins = kMatchWins;
        if (options.sevenGameMatch)
            matchOver = 1;
    }
    if (options.sevenGameMatch)
        MoveGamePeg(winner);
    return level;
}

// After a win the game number advances and the wins are kept, unless the current seat has
// completed a match; otherwise the wins are cleared and the number stays. Resetting handsDealt is
// what makes the next NewHand start a game.
void CribState::StartNextGame(bool afterWin) {
    if (afterWin) {
        ++gameNumber;
        if (Current().gameWins >= kMatchWins)
            for (SeatState& s : seats)
                s.gameWins = 0;
    } else {
        for (SeatState& s : seats)
            s.gameWins = 0;
    }
    dealerByOption = 1;
    handsDealt = 0;
}

// ---- the pegs ------------------------------------------------------------------------

void CribState::PlacePegs(int seat) {
    SeatState& s = seats[seat & 1];
    for (int k = 0; k < kPegs; ++k) {
        bool gameCount = k == PEG_GAME && options.sevenGameMatch && s.gameWins != 0;
        s.pegHole[k] = gameCount ? s.gameWins : 0;
        if (k == PEG_MARKER)
            s.pegPriority[k] = 500;
        else if (k != PEG_GAME || s.gameWins == 0)
            s.pegPriority[k] = k + (s.track == 0 ? 1 : 4);
    }
}

// Chooses which peg is drawn in front from the stretches of board the two stand on. It expects
// frontPeg to name the peg just moved. On track 0, holes 50 and 40 are both in the far stretch and
// 50 is within mid, so the moved peg gets 6 and the other 5. The two pairs tested first, 37 with
// 36 and 82 with 81, sit across the ends of that stretch and need their own values.
void CribState::SetPegPriorities(int seat) {
    SeatState& s = seats[seat & 1];
    int f = s.frontPeg & 1, b = 1 - f;
    int hf = s.pegHole[f], hb = s.pegHole[b];
    auto far = [&](int h) {
        bool inner = h >= 37 && h <= 81;
        return s.track == 0 ? inner : !inner;
    };
    auto mid = [](int h) { return h >= 43 && h <= 83; };
    int pf = s.pegPriority[f], pb = s.pegPriority[b];
    if (s.track == 0 && hf == 37 && hb == 36) {
        pf = 5;
        pb = 6;
    } else if (s.track == 0 && hf == 82 && hb == 81) {
        pf = 4;
        pb = 3;
    } else if (far(hf) && !far(hb)) {
        pf = 6;
    } else if (far(hf) && far(hb)) {
        pf = mid(hf) ? 6 : 5;
        pb = mid(hf) ? 5 : 6;
    } else if (!far(hf) && far(hb)) {
        pf = 3;
    } else {
        pf = mid(hf) ? 4 : 3;
        pb = mid(hf) ? 3 : 4;
    }
    s.pegPriority[f] = pf;
    // A peg still at the start keeps its place among the start holes.
    if (hb != 0 || PegStartHole(s.track, b).y != 347)
        s.pegPriority[b] = pb;
}

// The pegs leapfrog: one goes to the new score while the other stays on the old one, and frontPeg
// then names the one left behind for the next move. Priorities are set before that switch because
// they need the moved peg. A call with an unchanged score would put both pegs in one hole.
void CribState::MovePeg(int seat) {
    SeatState& s = seats[seat & 1];
    s.pegHole[s.frontPeg & 1] = s.score;
    SetPegPriorities(seat);
    s.frontPeg = 1 - (s.frontPeg & 1);
}

void CribState::MoveGamePeg(int seat) {
    SeatState& s = seats[seat & 1];
    s.pegHole[PEG_GAME] = s.gameWins;
    s.pegPriority[PEG_GAME] = s.track == 0 ? 6 : 5;
}

CribOptions OptionsOfBlock(const uint8_t* block) {
    CribOptions o;
    o.muggins = ReadOption(block, cribbage_option::kMuggins);
    o.firstDealer = ReadOption(block, cribbage_option::kFirstDealer);
    o.rankOrder = ReadOption(block, cribbage_option::kRankOrder);
    o.pegColour = ReadOption(block, cribbage_option::kPegColour);
    o.track = ReadOption(block, cribbage_option::kTrack);
    o.sevenGameMatch = ReadOption(block, cribbage_option::kSevenGameMatch);
    return o;
}

}  // namespace crib
