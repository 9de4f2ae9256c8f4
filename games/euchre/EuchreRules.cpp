/*
 * Cards are handled as deck positions throughout, and their code is looked up only where a rule
 * needs a suit or rank. BeginHand clears the hand, ChooseDealer must run before DealTo so the end
 * of the deal can be noticed, and ProcessBid then fixes trump, maker, bowers and trick size, on
 * which card values, following suit and scoring all rest. Each played card passes CheckPlay,
 * PlayCard and AddToTrick. CompleteTrick counts a trick before NextTrick clears it and picks the
 * leader, and ScoreHand reads the trick counts at the end. The field current is the shared turn
 * marker that most steps read or move.
 */
#include "games/euchre/EuchreRules.h"

#include <algorithm>

#include "platform/Random.h"
#include "shell/GameOptions.h"

namespace euchre {

namespace {

// The order of the suit lists in a sorted hand: Hearts, Clubs, Diamonds,
// Spades.
int SuitRank(int suit) {
    // Neighbouring suits differ in colour in this order. The default takes spades, and also sends
    // any value that is not a suit to the end.
    switch (suit) {
    case HEARTS: return 0;
    case CLUBS: return 1;
    case DIAMONDS: return 2;
    default: return 3;
    }
}

}  // namespace

int EuchreSeat::IndexOf(uint8_t card) const {
    // The search must stop at count, because RemoveFromHand leaves old entries behind the live
    // ones.
    for (int i = 0; i < count; ++i)
        if (hand[i] == card)
            return i;
    return -1;
}

// Trump, size, suit leaders and the trick count go back to their defaults too, so this belongs
// between hands. Between tricks NextTrick clears only the cards.
void EuchreTrick::Reset() {
    *this = EuchreTrick();
}

EuchreState::EuchreState() {
    // Each card was put at the front of the list as it was made, suit by
    // suit and nine to ace.
    int i = kDeckSize - 1;
    for (int suit = SPADES; suit <= HEARTS; ++suit)
        for (int rank = kNine; rank <= kAce; ++rank)
            deck[i--] = CardCode(rank, suit);
    for (int s = 0; s < kSeats; ++s)
        seats[s].position = static_cast<int8_t>(LocalPosition(s));
}

// ---- cards ---------------------------------------------------------------------------------

int EuchreState::EffectiveSuit(uint8_t card) const {
    // With hearts as trump the jack of diamonds counts as a heart here. The kNoCard test keeps an
    // unset left bower from matching an empty card.
    if (card == leftBower && leftBower != kNoCard && Trump() >= 0)
        return Trump();
    return CardSuit(Code(card));
}

int EuchreState::Value(uint8_t card, bool bowerAware) const {
    // Before SetBowers has run, or when the caller asks for plain values, a jack counts by its
    // rank alone.
    if (bowerAware && BowersKnown()) {
        if (card == rightBower)
            return kRightBowerValue;
        if (card == leftBower)
            return kLeftBowerValue;
    }
    return CardRank(Code(card));
}

// Shuffling moves codes between positions, so a result holds only until the next shuffle.
uint8_t EuchreState::FindCard(uint8_t code) const {
    for (int i = 0; i < kDeckSize; ++i)
        if (deck[i] == code)
            return static_cast<uint8_t>(i);
    return kNoCard;
}

// ---- seats ---------------------------------------------------------------------------------

int EuchreState::SeatAtPosition(int position) const {
    // Next and Partner rest on this search, so the four seats need distinct positions; a position
    // nobody holds yields seat 0.
    for (int s = 0; s < kSeats; ++s)
        if (seats[s].position == position)
            return s;
    return 0;
}

int EuchreState::Points(int seat) const {
    // The stored points may run past the target: 4 + 2 is kept as 6 but reads as 5 in a game to 5.
    int p = seats[seat & 3].points;
    return p < target ? p : target;
}

void EuchreState::SetCurrentPlayer(int seat) {
    if (seat >= 0) {
        current = seat & 3;
        return;
    }
    int from = current >= 0 ? current : 0;
    // A single skip is enough, since at most one seat sits out.
    int next = Next(from);
    if (next == SittingOut())
        next = Next(next);
    current = next;
}

// ---- hands ---------------------------------------------------------------------------------

void EuchreState::AddToHand(int seat, uint8_t card, bool trumpAware) {
    EuchreSeat& s = seats[seat & 3];
    // A full hand or a position outside the deck is ignored without a signal to the caller.
    if (s.count >= kMaxHand || card >= kDeckSize)
        return;
    int suit = CardSuit(Code(card));
    if (trumpAware && card == leftBower && leftBower != kNoCard && Trump() >= 0)
        suit = Trump();
    s.hand[s.count] = card;
    s.listSuit[s.count] = static_cast<int8_t>(suit);
    s.sortValue[s.count] = static_cast<int8_t>(Value(card, trumpAware));
    ++s.count;
    if (sortMode == 0)
        return;
    // The hand rebuilt from its suit lists, each ascending or descending.
    bool descending = sortMode == 2;
    // Indices are sorted instead of cards, because hand, listSuit and sortValue are parallel
    // arrays and must all be moved by the same order.
    int order[kMaxHand];
    for (int i = 0; i < s.count; ++i)
        order[i] = i;
    std::stable_sort(order, order + s.count, [&s, descending](int a, int b) {
        int ra = SuitRank(s.listSuit[a]), rb = SuitRank(s.listSuit[b]);
        if (ra != rb)
            return ra < rb;
        return descending ? s.sortValue[a] > s.sortValue[b] : s.sortValue[a] < s.sortValue[b];
    });
    // The reordering reads from a copy, since writing in place would overwrite entries that are
    // still needed.
    EuchreSeat copy = s;
    for (int i = 0; i < s.count; ++i) {
        s.hand[i] = copy.hand[order[i]];
        s.listSuit[i] = copy.listSuit[order[i]];
        s.sortValue[i] = copy.sortValue[order[i]];
    }
}

bool EuchreState::RemoveFromHand(int seat, uint8_t card) {
    EuchreSeat& s = seats[seat & 3];
    int i = s.IndexOf(card);
    if (i < 0)
        return false;
    // Closing the gap from the left keeps the remaining cards in their sorted order.
    for (int k = i; k + 1 < s.count; ++k) {
        s.hand[k] = s.hand[k + 1];
        s.listSuit[k] = s.listSuit[k + 1];
        s.sortValue[k] = s.sortValue[k + 1];
    }
    --s.count;
    return true;
}

void EuchreState::Resort(int seat) {
    if (sortMode == 0)
        return;
    EuchreSeat& s = seats[seat & 3];
    // The cards are copied out first because AddToHand refills the same array from index 0. Adding
    // them again also recomputes each suit and value, which is how the left bower moves over to
    // the trumps.
    uint8_t cards[kMaxHand];
    int n = s.count;
    std::copy(s.hand, s.hand + n, cards);
    s.count = 0;
    for (int i = 0; i < n; ++i)
        AddToHand(seat, cards[i], true);
}

int EuchreState::CountFollowing(int seat, int suit) const {
    const EuchreSeat& s = seats[seat & 3];
    int n = 0;
    for (int i = 0; i < s.count; ++i)
        n += EffectiveSuit(s.hand[i]) == suit;
    return n;
}

// ---- the steps of a hand -------------------------------------------------------------------

void EuchreState::ReadRules(const uint8_t* block, bool network) {
    // Without a block the hand sorts ascending. The sort mode is read for network games as well,
    // unlike the target and stick the dealer.
    sortMode = block ? ReadOption(block, euchre_option::kSortMode) : 1;
    if (network) {
        target = 5;
        stickTheDealer = 1;
    } else {
        target = TargetOfChoice(block ? ReadOption(block, euchre_option::kTargetChoice) : 0);
        stickTheDealer = block ? ReadOption(block, euchre_option::kStickTheDealer) : 0;
    }
}

void EuchreState::BeginHand() {
    // The dealer is left as it was, because ChooseDealer moves on from the previous one.
    deckTop = kDeckSize - 1;
    discardMark = kNoCard;
    playedCount = 0;
    trick.Reset();
    for (EuchreSeat& s : seats) {
        if (newGame)
            s.points = 0;
        s.count = 0;
        for (int& v : s.voids)
            v = 0;
        s.tricks = s.lastPoints = s.bids = s.hasDiscarded = s.played = 0;
    }
    maker = kNoSeat;
    upCard = rightBower = leftBower = dealerDiscard = kNoCard;
    awaitingHuman = cardMoving = dealComplete = gameOver = alone = 0;
    round = 1;
}

void EuchreState::Shuffle(Random& random) { ShuffleCodes(deck, random); }

void EuchreState::ChooseDealer(int firstDraw) {
    dealer = dealer >= 0 ? Next(dealer) : Next(firstDraw & 3);
    current = dealer;
}

uint8_t EuchreState::DealTo(int seat) {
    if (deckTop < 0)
        return kNoCard;
    uint8_t card = static_cast<uint8_t>(deckTop--);
    AddToHand(seat, card, false);
    // This marks the end of the deal only when the dealer is served last in each round of cards.
    if (dealer >= 0 && seats[dealer].count >= kHandSize)
        dealComplete = 1;
    return card;
}

void EuchreState::TurnUpCard() {
    // After five cards to each of four seats, positions 23 to 4 are gone and position 3 is turned
    // up.
    upCard = deckTop >= 0 ? static_cast<uint8_t>(deckTop--) : kNoCard;
}

void EuchreState::SetBowers() {
    // Clearing first leaves both bowers unset when there is no trump. With spades as trump, the
    // right bower is the jack of spades and the left the jack of clubs.
    rightBower = leftBower = kNoCard;
    if (Trump() < 0)
        return;
    rightBower = FindCard(CardCode(kJack, Trump()));
    leftBower = FindCard(CardCode(kJack, SameColourSuit(Trump())));
}

BidOutcome EuchreState::ProcessBid() {
    int seat = current >= 0 ? current : 0;
    ++seats[seat].bids;
    // A value that is no valid bid counts as a pass. The turn stays where it is on a pass, so the
    // caller has to advance it.
    if (bid == kPass || !IsBid(bid)) {
        // The dealer bids last, so a dealer's pass closes the round: the first takes round from 1
        // to 2, the second to 3, which throws the hand in.
        if (seat == dealer) {
            ++round;
            if (round >= 3) {
                upCard = kNoCard;
                return BID_THROWN_IN;
            }
        }
        return BID_NEXT_BIDDER;
    }
    if (bid == kTakeItUp) {
        preGame = 0;
        trick.trump = CardSuit(Code(upCard));
    } else {
        trick.trump = bid;
    }
    maker = seat;
    SetBowers();
    if (alone) {
        trick.size = 3;
        // Naming a seat outright bypasses the skip, so the partner can be current here although
        // SittingOut already reports that seat. SetUpLoneHand moves the turn on afterwards.
        SetCurrentPlayer(Partner(maker));
        return BID_ALONE;
    }
    trick.size = 4;
    if (bid == kTakeItUp) {
        current = dealer;
        return BID_PICK_UP;
    }
    current = Next(dealer);
    return BID_PLAY;
}

bool EuchreState::SetUpLoneHand() {
    int partner = Partner(maker);
    // There is no pick-up if a suit was named or if the dealer is the partner sitting out. The
    // seat after the maker is an opponent, so it can lead without a skip check.
    if (bid != kTakeItUp || partner == dealer) {
        current = Next(maker);
        return false;
    }
    current = dealer;
    return true;
}

void EuchreState::PickUpCard() {
    // This puts the dealer one card over until Discard runs.
    if (upCard != kNoCard && dealer >= 0)
        AddToHand(dealer, upCard, false);
}

bool EuchreState::Discard(uint8_t card) {
    if (dealer < 0 || !RemoveFromHand(dealer, card))
        return false;
    dealerDiscard = card;
    discardMark = kNoCard;
    seats[dealer].hasDiscarded = 1;
    if (alone) {
        current = Next(maker);
    } else {
        // SetCurrentPlayer(-1) steps on from current, so current has to be the dealer first for
        // the seat after the dealer to lead.
        current = dealer;
        SetCurrentPlayer(-1);
    }
    return true;
}

void EuchreState::StartPlay() {
    for (int s = 0; s < kSeats; ++s)
        if (!seats[s].computer)
            Resort(s);
}

PlayRefusal EuchreState::CheckPlay(int seat, uint8_t card) const {
    const EuchreSeat& s = seats[seat & 3];
    if (!s.Holds(card))
        return PLAY_NOT_HELD;
    if (trick.count == 0)
        return PLAY_OK;
    int led = trick.ledSuit;
    // The left bower follows trump and not its printed suit. With hearts as trump and diamonds
    // led, the jack of diamonds does not follow, and it may be played only by a seat with no other
    // diamond.
    bool left = card == leftBower && leftBower != kNoCard;
    bool trumpLed = led == Trump();
    if (CardSuit(Code(card)) == led && !left)
        return PLAY_OK;
    if (left && trumpLed)
        return PLAY_OK;
    for (int i = 0; i < s.count; ++i) {
        uint8_t other = s.hand[i];
        bool otherLeft = other == leftBower && leftBower != kNoCard;
        if ((CardSuit(Code(other)) == led && !otherLeft) || (otherLeft && trumpLed))
            return PLAY_MUST_FOLLOW;
    }
    return PLAY_OK;
}

bool EuchreState::PlayCard(uint8_t card) {
    // This only takes the card out of the hand; AddToTrick enters it in the trick.
    int seat = current & 3;
    if (!RemoveFromHand(seat, card))
        return false;
    seats[seat].played = 1;
    return true;
}

void EuchreState::AddToTrick(uint8_t card, int seat) {
    EuchreTrick& t = trick;
    if (t.count >= kSeats)
        return;
    t.cards[t.count] = card;
    t.seats[t.count] = static_cast<int8_t>(seat);
    ++t.count;
    int value = Value(card);
    int trump = Trump();
    bool isTrump = IsTrump(card);
    if (t.count == 1) {
        t.ledSuit = EffectiveSuit(card);
        t.bestLed = value;
        // Zero means no trump has been played yet. Once it is above zero, no plain card can win
        // the trick.
        t.bestTrump = t.ledSuit == trump ? value : 0;
        t.currentWinner = seat;
        t.winningCard = card;
        if (IsSuit(t.ledSuit))
            t.suitLeader[t.ledSuit] = seat;
    } else if (!isTrump) {
        int suit = CardSuit(Code(card));
        if (t.bestTrump == 0 && suit == t.ledSuit && value > t.bestLed) {
            t.bestLed = value;
            t.currentWinner = seat;
            t.winningCard = card;
        }
        if (suit != t.ledSuit) {
            // Not following shows a void in the led suit. If the seat's skill is above 0 and its
            // partner was not winning, it is also marked void in trump, on the assumption that it
            // would have trumped. That second mark is an inference, not proof.
            seats[seat].SetVoid(t.ledSuit);
            if (seats[seat].skill != 0 && Partner(seat) != t.currentWinner && t.ledSuit != trump)
                seats[seat].SetVoid(trump);
        }
    } else {
        if (t.ledSuit != trump)
            seats[seat].SetVoid(t.ledSuit);
        if (value > t.bestTrump) {
            t.bestTrump = value;
            if (t.ledSuit == trump)
                t.bestLed = value;
            t.currentWinner = seat;
            t.winningCard = card;
        }
    }
    t.winner = t.currentWinner;
}

TrickRemark EuchreState::CompleteTrick() {
    EuchreTrick& t = trick;
    int w = t.winner & 3;
    ++seats[w].tricks;
    // The winner, the cards and the count stay, because NextTrick still needs them.
    t.ledSuit = -1;
    t.bestLed = 0;
    t.bestTrump = 0;
    t.winningCard = kNoCard;
    ++t.tricksPlayed;
    for (EuchreSeat& s : seats)
        s.played = 0;
    // Testing for exactly three makes the remark come once per team. After a 2-2 split, the makers
    // taking the fifth trick gives TRICK_MAKERS_LAST.
    if (TeamTricks(w) != 3)
        return TRICK_NO_REMARK;
    if (!IsMakersTeam(w))
        return TRICK_DEFENDERS_THIRD;
    return t.tricksPlayed < kTricks ? TRICK_MAKERS_THIRD : TRICK_MAKERS_LAST;
}

bool EuchreState::NextTrick() {
    EuchreTrick& t = trick;
    if (t.IsFull()) {
        for (int i = 0; i < t.count && playedCount < kTricks * kSeats; ++i)
            played[playedCount++] = t.cards[i];
        for (int i = 0; i < kSeats; ++i) {
            t.cards[i] = kNoCard;
            t.seats[i] = -1;
        }
        t.count = 0;
    }
    // After a full trick the count is now 0 and the winner leads; otherwise the turn passes to the
    // next seat.
    if (t.count == 0)
        SetCurrentPlayer(t.winner);
    else
        SetCurrentPlayer(-1);
    return t.tricksPlayed >= kTricks;
}

HandScore EuchreState::ScoreHand() {
    HandScore h;
    int south = SouthSeat();
    h.scoringSeat = TeamTricks(south) >= 3 ? south : WestSeat();
    h.teamTricks = TeamTricks(h.scoringSeat);
    h.makers = IsMakersTeam(h.scoringSeat);
    // Makers score 1 for three or four tricks, 2 for all five and 4 for all five alone; defenders
    // score 2 whenever they take three or more.
    if (h.teamTricks >= kTricks)
        h.points = h.makers && alone ? 4 : 2;
    else
        h.points = h.makers ? 1 : 2;
    int w = h.scoringSeat, partner = Partner(w);
    seats[w].lastPoints = h.points;
    seats[w].points += h.points;
    seats[partner].lastPoints = h.points;
    // The partner's total is copied, not added to, so both partners stay equal.
    seats[partner].points = seats[w].points;
    h.southReached = Points(south) >= target;
    h.gameOver = h.southReached || Points(WestSeat()) >= target;
    gameOver = h.gameOver ? 1 : 0;
    return h;
}

void ShuffleCodes(uint8_t* deck, Random& random) {
    for (int pass = 0; pass < 5; ++pass)
        for (int j = 0; j < kDeckSize; ++j) {
            int a = static_cast<int>(random.Below(kDeckSize - 1));
            std::swap(deck[j], deck[a]);
        }
}

}  // namespace euchre
