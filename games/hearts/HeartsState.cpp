/*
 * Keeps the rules of Hearts as plain data over card codes. A hand goes through BeginHand,
 * ApplyDeal and DealNext until the deck is empty, then either SkipPassing or one ApplyPass for
 * each seat followed by ExchangePassedCards and FinishPassing. A trick is a PlayToTrick for each
 * seat, then ScoreTrick, GatherTrick and CollectTrick; EndHand and NextHand close the hand.
 * ApplyPass and PlayToTrick work on actingSeat, which no step here updates, so UpdateActingSeat
 * must run between them. Seat indices and table positions are separate numbers, joined by
 * SeatAtPosition.
 */
#include "games/hearts/HeartsState.h"

#include <cstring>

#include "platform/Random.h"
#include "table/Deck.h"

namespace hearts {

int CountSuit(const uint8_t* cards, int n, int suit) {
    int c = 0;
    // Empty slots are skipped before the suit is asked for, so a list with gaps still counts
    // correctly.
    for (int i = 0; i < n; ++i)
        if (cards[i] != kNoCard && CardSuit(cards[i]) == suit)
            ++c;
    return c;
}

int CountInRange(const uint8_t* cards, int n, int suit, int low, int high) {
    int c = 0;
    for (int i = 0; i < n; ++i) {
        uint8_t code = cards[i];
        if (code != kNoCard && CardSuit(code) == suit && CardRank(code) >= low && CardRank(code) <= high)
            ++c;
    }
    return c;
}

bool ContainsCard(const uint8_t* cards, int n, uint8_t code) {
    for (int i = 0; i < n; ++i)
        if (cards[i] == code)
            return true;
    return false;
}

const char* RefusalText(int reason) {
    switch (reason) {
    case PLAY_HEARTS_NOT_BROKEN:
        return "You can't lead a heart until hearts have been broken.";
    case PLAY_MUST_FOLLOW:
        return "You must follow suit.";
    case PLAY_NO_HEART_FIRST_TRICK:
        return "You cannot play a heart in the first trick.";
    case PLAY_NO_QUEEN_FIRST_TRICK:
        return "You cannot play the queen of spades in the first trick.";
    case PLAY_LEAD_TWO_OF_CLUBS:
        return "You must lead the 2 of Clubs.";
    default:
        return "";
    }
}

// ---- HeartsSeat ----------------------------------------------------------------------

int HeartsSeat::IndexOf(uint8_t code) const {
    // The no-card code is turned away first, so Holds can never report an empty slot as a card.
    if (code == kNoCard)
        return -1;
    for (int i = 0; i < count; ++i)
        if (hand[i] == code)
            return i;
    return -1;
}

bool HeartsSeat::InsertSorted(uint8_t code) {
    // A full hand is refused before the tail is shifted, since the shift needs one free slot.
    // Refusing a held card keeps the hand free of duplicates.
    if (count >= kHandSize || code == kNoCard || Holds(code))
        return false;
    int at = 0;
    while (at < count && hand[at] < code)
        ++at;
    // Source and target overlap, hence memmove. With codes 5, 9, 20 in hand, inserting 12 stops at
    // index 2 and moves one byte, the 20, to index 3.
    std::memmove(hand + at + 1, hand + at, static_cast<size_t>(count - at));
    hand[at] = code;
    ++count;
    return true;
}

bool HeartsSeat::Remove(uint8_t code) {
    int at = IndexOf(code);
    if (at < 0)
        return false;
    // Closes the gap so the held cards stay contiguous and sorted; removing the last card moves
    // zero bytes.
    std::memmove(hand + at, hand + at + 1, static_cast<size_t>(count - at - 1));
    hand[--count] = kNoCard;
    return true;
}

int HeartsSeat::HighestRankOf(int suit) const {
    // The hand is ascending by code, so scanning from the end meets the highest card of the suit
    // first. This relies on codes rising with rank inside a suit.
    for (int i = count - 1; i >= 0; --i)
        if (CardSuit(hand[i]) == suit)
            return CardRank(hand[i]);
    return 0;
}

int HeartsSeat::LowestRankOf(int suit) const {
    for (int i = 0; i < count; ++i)
        if (CardSuit(hand[i]) == suit)
            return CardRank(hand[i]);
    return 0;
}

void HeartsSeat::ReturnSelection() {
    // InsertSorted puts each card at its sorted place, so the order in which they were selected
    // does not matter.
    for (int i = 0; i < selected; ++i)
        InsertSorted(selection[i]);
    std::memset(selection, 0, sizeof selection);
    selected = 0;
}

void HeartsSeat::ResetForHand() {
    // The total is left alone here because it runs across hands; BeginHand clears it on the first
    // one.
    lastTrickPoints = 0;
    handPoints = 0;
    played = kNoCard;
    passed = 0;
    std::memset(voids, 0, sizeof voids);
    moonSuspect = kNoSeat;
    std::memset(hand, 0, sizeof hand);
    count = 0;
    std::memset(selection, 0, sizeof selection);
    selected = 0;
}

// ---- HeartsState ---------------------------------------------------------------------

HeartsState::HeartsState() {
    for (int i = 0; i < kSeats; ++i)
        seats[i].position = static_cast<int16_t>(i);
    // Built from the two of diamonds up, each card put in front.
    int index = kDeckSize - 1;
    // Four suits of thirteen ranks fill indices 51 down to 0, so no slot of the deck is left
    // unset.
    for (int suit = DIAMONDS; suit <= SPADES; ++suit)
        for (int rank = 2; rank <= ACE; ++rank)
            deck[index--] = CardCode(rank, suit);
}

int HeartsState::SeatAtPosition(int position) const {
    // The fallback to seat 0 keeps NextSeat, and the loops that step with it, inside the seats
    // array.
    for (int i = 0; i < kSeats; ++i)
        if (seats[i].position == position)
            return i;
    return 0;
}

int HeartsState::HolderOf(uint8_t code) const {
    for (int i = 0; i < kSeats; ++i)
        if (seats[i].Holds(code))
            return i;
    return -1;
}

bool HeartsState::IsPassingHand() const {
    // Always-left makes every hand a passing hand; otherwise the cycle has one direction,
    // PASS_NONE, in which the cards are kept.
    return options.passLeft || (options.passAlternates && passDirection != PASS_NONE);
}

int HeartsState::PassDirectionNow() const {
    if (options.passLeft)
        return PASS_LEFT;
    return passDirection;
}

bool HeartsState::AllPassed() const {
    for (const HeartsSeat& s : seats)
        if (!s.passed)
            return false;
    return true;
}

bool HeartsState::AllPlayed() const {
    for (const HeartsSeat& s : seats)
        if (s.played == kNoCard)
            return false;
    return true;
}

int HeartsState::CardsOnTrick() const {
    int n = 0;
    for (const HeartsSeat& s : seats)
        if (s.played != kNoCard)
            ++n;
    return n;
}

bool HeartsState::HeartsBroken() const {
    if (PileCountSuit(HEARTS) > 0)
        return true;
    // QueenPlayed looks only in the pile, so a queen still lying on the current trick does not
    // break hearts yet.
    if (options.queenBreaks && QueenPlayed())
        return true;
    int onTrick = 0;
    for (const HeartsSeat& s : seats)
        if (IsHeart(s.played))
            ++onTrick;
    // One heart on the current trick does not count until CollectTrick moves it to the pile; two
    // on the table count at once.
    return onTrick > 1;
}

int HeartsState::LedSuit() const {
    if (leader < 0 || leader >= kSeats)
        return 0;
    uint8_t led = seats[leader].played;
    return led == kNoCard ? 0 : CardSuit(led);
}

int HeartsState::TrickWinner() const {
    if (leader < 0 || leader >= kSeats || seats[leader].played == kNoCard)
        return -1;
    int suit = LedSuit();
    int best = leader;
    int seat = leader;
    // Three steps clockwise visit the other seats, and those yet to play are passed over, so this
    // also works in mid-trick. If the 9 of clubs is led and the king of clubs, ace of hearts and
    // 10 of clubs follow, the king wins, since the ace fails the suit test.
    for (int i = 0; i < 3; ++i) {
        seat = NextSeat(seat);
        uint8_t card = seats[seat].played;
        if (card != kNoCard && CardSuit(card) == suit && CardRank(card) > CardRank(seats[best].played))
            best = seat;
    }
    return best;
}

int HeartsState::TrickPoints() const {
    int points = 0;
    for (const HeartsSeat& s : seats)
        points += CardPoints(s.played);
    return points;
}

int HeartsState::FindActingSeat() const {
    // The dealer acts until DealNext has taken deckTop to -1; the trick number covers the time
    // before the deal.
    if (IsDealing() || trickNumber == 0)
        return dealer;
    if (leader < 0 || leader >= kSeats)
        return 0;
    int seat = leader;
    // Every seat must have passed before anyone is asked for a card, so this loop comes before the
    // one over the trick cards.
    for (int i = 0; i < kSeats; ++i, seat = NextSeat(seat))
        if (!seats[seat].passed)
            return seat;
    seat = leader;
    for (int i = 0; i < kSeats; ++i, seat = NextSeat(seat))
        if (seats[seat].played == kNoCard)
            return seat;
    return 0;
}

int HeartsState::OrdinaryRefusal(int seat, uint8_t code) const {
    const HeartsSeat& owner = seats[seat];
    bool isLeader = seat == leader;
    // A leader without the two (only from a damaged record) leads anything.
    if (isLeader && trickNumber == 1 && options.twoLeads && code != kTwoOfClubs && owner.Holds(kTwoOfClubs))
        return PLAY_LEAD_TWO_OF_CLUBS;
    // The range test guards the index into seats. A follower is bound to the led suit only while a
    // card of it is left in the hand.
    if (!isLeader && leader >= 0 && leader < kSeats && seats[leader].played != kNoCard) {
        int led = LedSuit();
        if (CardSuit(code) != led && owner.CountSuit(led) > 0)
            return PLAY_MUST_FOLLOW;
    }
    // A hand made up entirely of point cards may lead a heart. With four hearts and the queen
    // left, and the queen counting, 5 < 5 is false and the lead goes through.
    if (isLeader && IsHeart(code) && !HeartsBroken() && PointCardCount(seat) < owner.count)
        return PLAY_HEARTS_NOT_BROKEN;
    return PLAY_OK;
}

int HeartsState::FirstTrickRefusal(int seat, uint8_t code) const {
    // A hand with nothing but point cards is exempt, as it could not play otherwise.
    if (trickNumber != 1 || options.heartsFirst || PointCardCount(seat) >= seats[seat].count)
        return PLAY_OK;
    if (IsHeart(code))
        return PLAY_NO_HEART_FIRST_TRICK;
    if (options.queenBreaks && code == kQueenOfSpades)
        return PLAY_NO_QUEEN_FIRST_TRICK;
    return PLAY_OK;
}

int HeartsState::PointCardCount(int seat) const {
    const HeartsSeat& s = seats[seat];
    return s.CountSuit(HEARTS) + (options.queenBreaks && s.Holds(kQueenOfSpades) ? 1 : 0);
}

bool HeartsState::CheckPlay(int seat, uint8_t code, int* reason) const {
    *reason = PLAY_OK;
    if (seat < 0 || seat >= kSeats || !seats[seat].Holds(code))
        return false;
    *reason = OrdinaryRefusal(seat, code);
    if (*reason != PLAY_OK)
        return false;
    int firstTrick = FirstTrickRefusal(seat, code);
    if (firstTrick == PLAY_OK)
        return true;
    // No points on the first trick only while another card may go instead.
    const HeartsSeat& owner = seats[seat];
    // Looks for a card that passes both sets of rules. If spades are led to the first trick and
    // the queen is the seat's only spade, the other cards fail for not following suit, so the
    // queen is let through.
    for (int i = 0; i < owner.count; ++i) {
        uint8_t other = owner.hand[i];
        if (OrdinaryRefusal(seat, other) == PLAY_OK && FirstTrickRefusal(seat, other) == PLAY_OK) {
            *reason = firstTrick;
            return false;
        }
    }
    return true;
}

uint8_t HeartsState::FirstLegalCard(int seat) const {
    if (seat < 0 || seat >= kSeats)
        return kNoCard;
    const HeartsSeat& s = seats[seat];
    int reason;
    for (int i = 0; i < s.count; ++i)
        if (CheckPlay(seat, s.hand[i], &reason))
            return s.hand[i];
    return kNoCard;
}

// ---- the steps -----------------------------------------------------------------------

void HeartsState::StartGame(const HeartsOptions& rules) {
    // The hands, trick cards and deckTop are left as they are; BeginHand resets them and must
    // follow.
    pileCount = 0;
    for (HeartsSeat& s : seats)
        s.total = 0;
    handNumber = 1;
    trickNumber = 0;
    dealer = 0;
    leader = 1;
    passDirection = PASS_LEFT;
    options = rules;
    humanHasMoved = 0;
}

void HeartsState::BeginHand() {
    for (HeartsSeat& s : seats) {
        if (handNumber == 1)
            s.total = 0;
        s.ResetForHand();
    }
    pileCount = 0;
    // From here IsDealing is true, so FindActingSeat names the dealer until the last card is out.
    deckTop = kDeckSize - 1;
}

void HeartsState::ApplyDeal(const uint8_t* codes) {
    // Copies exactly kDeckSize bytes, so the caller must supply a whole deck of codes.
    std::memcpy(deck, codes, kDeckSize);
    deckTop = kDeckSize - 1;
    pileCount = 0;
    trickNumber = 1;
    // On later hands EndHand has already moved the dealer on, so only the first hand chooses one.
    if (handNumber == 1)
        dealer = static_cast<int16_t>(SeatAtPosition(SOUTH));
    leader = static_cast<int16_t>(NextSeat(dealer));
}

int HeartsState::DealSeat() const {
    // The count of cards dealt follows from deckTop. With the dealer at position 0, deckTop 51
    // gives 0 dealt and position 1; deckTop 48 gives 3 dealt and (0 + 1 + 3) & 3 = 0, the dealer's
    // own card.
    int dealt = kDeckSize - 1 - deckTop;
    int position = seats[dealer & 3].position;
    return SeatAtPosition((position + 1 + dealt) & 3);
}

int HeartsState::DealNext(uint8_t* code) {
    if (deckTop < 0)
        return -1;
    // The seat must be worked out before deckTop is lowered, because DealSeat counts from it.
    int seat = DealSeat();
    uint8_t card = deck[deckTop--];
    seats[seat].InsertSorted(card);
    if (code)
        *code = card;
    return seat;
}

void HeartsState::SkipPassing() {
    // Marking everyone as passed lets FindActingSeat go straight on to the play.
    for (HeartsSeat& s : seats)
        s.passed = 1;
    if (options.twoLeads) {
        int holder = HolderOf(kTwoOfClubs);
        if (holder >= 0)
            leader = static_cast<int16_t>(holder);
    }
}

bool HeartsState::ToggleSelection(int seat, uint8_t code) {
    HeartsSeat& s = seats[seat & 3];
    for (int i = 0; i < s.selected; ++i) {
        if (s.selection[i] != code)
            continue;
        // Closes the gap so the selection stays filled from the front.
        for (int k = i; k < s.selected - 1; ++k)
            s.selection[k] = s.selection[k + 1];
        s.selection[--s.selected] = kNoCard;
        s.InsertSorted(code);
        return true;
    }
    if (s.selected >= 3 || !s.Holds(code))
        return false;
    // A selected card leaves the hand, so it is in one place at a time and the hand's counts do
    // not include it.
    s.Remove(code);
    s.selection[s.selected++] = code;
    return true;
}

bool HeartsState::ApplyPass(const uint8_t* codes) {
    if (actingSeat < 0 || actingSeat >= kSeats)
        return false;
    HeartsSeat& s = seats[actingSeat];
    if (s.passed)
        return false;
    // All three codes are checked, duplicates included, before anything changes, so a refused pass
    // leaves the seat as it was.
    for (int i = 0; i < 3; ++i) {
        if (!s.Holds(codes[i]) && !s.HasSelected(codes[i]))
            return false;
        for (int k = 0; k < i; ++k)
            if (codes[k] == codes[i])
                return false;
    }
    // Cards picked by clicks go back first. With A and B selected and B, C, D passed, A returns to
    // the hand and B can be removed from it like the others.
    s.ReturnSelection();
    for (int i = 0; i < 3; ++i) {
        s.Remove(codes[i]);
        s.selection[i] = codes[i];
    }
    s.selected = 3;
    s.passed = 1;
    if (s.type == 0)
        humanHasMoved = 1;
    return true;
}

void HeartsState::ExchangePassedCards() {
    int direction = PassDirectionNow();
    uint8_t moving[kSeats][3];
    int counts[kSeats];
    // Every selection is lifted out before the first card is handed over, so the second loop works
    // from copies only.
    for (int i = 0; i < kSeats; ++i) {
        counts[i] = seats[i].selected;
        std::memcpy(moving[i], seats[i].selection, 3);
        std::memset(seats[i].selection, 0, 3);
        seats[i].selected = 0;
    }
    for (int i = 0; i < kSeats; ++i) {
        int target = PassTargetPosition(seats[i].position, direction);
        // A negative target means the cards stay, so they return to their own seat.
        int to = target < 0 ? i : SeatAtPosition(target);
        for (int k = 0; k < counts[i]; ++k)
            seats[to].InsertSorted(moving[i][k]);
    }
}

void HeartsState::FinishPassing() {
    // HolderOf searches hands, not selections, so the exchange must be done first. Without
    // twoLeads the leader stays the seat after the dealer, as ApplyDeal set it.
    if (options.twoLeads) {
        int holder = HolderOf(kTwoOfClubs);
        if (holder >= 0)
            leader = static_cast<int16_t>(holder);
    }
}

bool HeartsState::PlayToTrick(uint8_t code) {
    if (actingSeat < 0 || actingSeat >= kSeats)
        return false;
    HeartsSeat& s = seats[actingSeat];
    // The trick slot is tested before Remove, so a refused second play costs no card. Whether the
    // card is legal is CheckPlay's matter and is not tested here.
    if (s.played != kNoCard || !s.Remove(code))
        return false;
    s.played = code;
    if (s.type == 0)
        humanHasMoved = 1;
    return true;
}

int HeartsState::ScoreTrick() {
    int winner = TrickWinner();
    if (winner < 0 || !AllPlayed())
        return -1;
    int points = TrickPoints();
    // Only the winner's entry is written; the other seats keep the points of the last trick they
    // won.
    seats[winner].lastTrickPoints = static_cast<int16_t>(points);
    seats[winner].handPoints = static_cast<int16_t>(seats[winner].handPoints + points);
    return winner;
}

void HeartsState::GatherTrick() {
    // Must run while the cards still lie on the seats, as TrickWinner reads them. A second call
    // before CollectTrick would overwrite previousLeader with the winner.
    previousLeader = leader;
    int winner = TrickWinner();
    if (winner >= 0)
        leader = static_cast<int16_t>(winner);
}

bool HeartsState::CollectTrick() {
    // After GatherTrick the leader is the trick's winner, so the winner's card enters the pile
    // first.
    int seat = leader >= 0 && leader < kSeats ? leader : 0;
    for (int i = 0; i < kSeats; ++i, seat = NextSeat(seat)) {
        HeartsSeat& s = seats[seat];
        if (s.played != kNoCard && pileCount < kDeckSize)
            pile[pileCount++] = s.played;
        s.played = kNoCard;
    }
    ++trickNumber;
    return trickNumber > 13;
}

bool HeartsState::EndHand() {
    dealer = static_cast<int16_t>(NextSeat(dealer));
    pileCount = 0;
    int add[kSeats] = {};
    for (int i = 0; i < kSeats; ++i) {
        // A seat with all 26 points gets nothing and the other three get 26 each; otherwise each
        // seat adds its own. The hand points are not cleared here, so this must run once for each
        // hand.
        if (seats[i].handPoints == 26) {
            for (int k = 0; k < kSeats; ++k)
                if (k != i)
                    add[k] += 26;
        } else {
            add[i] += seats[i].handPoints;
        }
    }
    for (int i = 0; i < kSeats; ++i)
        seats[i].total = static_cast<int16_t>(seats[i].total + add[i]);
    return GameEnded();
}

void HeartsState::NextHand() {
    ++handNumber;
    trickNumber = 0;
    // The mask wraps the direction from 3 back to 0.
    if (options.passAlternates)
        passDirection = static_cast<int16_t>((passDirection + 1) & 3);
}

bool HeartsState::GameEnded() const {
    for (const HeartsSeat& s : seats)
        if (s.total > 99)
            return true;
    return false;
}

GameResult HeartsState::Result() const {
    GameResult r;
    int best = 0;
    // The strict comparison keeps the lowest seat index among equal totals.
    for (int i = 1; i < kSeats; ++i)
        if (seats[i].total < seats[best].total)
            best = i;
    r.winner = best;
    for (int i = 0; i < kSeats; ++i) {
        if (i == best || seats[i].total != seats[best].total)
            continue;
        r.tie = true;
        // A tied computer seat is named ahead of the first one found. With totals 40, 70, 40, 103,
        // best is seat 0 and seat 2 makes a tie; seat 2 is named if it is a computer, otherwise
        // seat 0 stays.
        if (seats[i].IsComputer()) {
            r.winner = i;
            break;
        }
    }
    return r;
}

void ShuffleDeck(uint8_t* deck, Random& random) { ShuffleFivePasses(deck, kDeckSize, random); }

}  // namespace hearts
