/*
 * Plays Old Maid on card codes, with no knowledge of pictures or timing. Start shuffles and clears
 * the seats, DealNextCard moves codes into the hands until the deal is complete, and the phase
 * then goes from first pairs to drawing once four seats are done. In the drawing phase the caller
 * combines Draw, ThrowPair, EndOfHandCheck and NextPlayer itself; these methods do not check that
 * they are called in turn. Shuffles and table draws use separate generators, so picks do not
 * disturb the order of later decks.
 */
#include "games/oldmaid/OldMaidRules.h"

#include <cstring>

#include "table/Deck.h"

namespace oldmaid {

// ---- hands ----------------------------------------------------------------------------

int OldMaidHand::IndexOf(uint8_t code) const {
    for (int i = 0; i < count; ++i)
        if (cards[i] == code)
            return i;
    return -1;
}

bool OldMaidHand::Append(uint8_t code) {
    if (count >= kFullDeck)
        return false;
    cards[count++] = code;
    return true;
}

bool OldMaidHand::InsertAfter(int k, uint8_t code) {
    // An empty hand has no index k and is refused, which is why Draw appends in that case.
    if (count >= kFullDeck || k < 0 || k >= count)
        return false;
    // Shifts from the end backwards so no card is overwritten: A B C with X after index 0 becomes
    // A X B C.
    for (int i = count; i > k + 1; --i)
        cards[i] = cards[i - 1];
    cards[k + 1] = code;
    ++count;
    return true;
}

bool OldMaidHand::Remove(uint8_t code) {
    int at = IndexOf(code);
    if (at < 0)
        return false;
    // Closes the gap and keeps the order, so every index behind the removed card drops by one.
    for (int i = at; i + 1 < count; ++i)
        cards[i] = cards[i + 1];
    --count;
    return true;
}

void OldMaidSeat::Reset() {
    // The human flag is left alone as well as the marks.
    hand.Clear();
    noPairYet = 1;
    foundPair = 0;
    cantLose = 0;
    mayPick = 0;
}

// ---- a hand ---------------------------------------------------------------------------

OldMaidRules::OldMaidRules(int32_t deckSeed, int32_t tableSeed) {
    deckRandom_.Seed(deckSeed);
    tableRandom_.Seed(tableSeed);
    // Suit 0..3, rank 1..13 (the ace high), each put at the front; then the
    // troll card at the front.
    int i = kFullDeck;
    // Filled from the back: suit 0's ace lands at index 52 and the troll card at 0. Rank 1 is
    // stored as kAce.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            deck_[--i] = CardCode(rank == 1 ? kAce : rank, suit);
    deck_[--i] = kTrollCode;
    deckCount_ = kFullDeck;
    deckTop_ = kFullDeck - 1;
}

void OldMaidRules::PrepareDeck(int deckChoice) {
    // Does nothing when the card is already out, so the same choice can be prepared hand after
    // hand.
    auto remove = [this](uint8_t code) {
        for (int i = 0; i < deckCount_; ++i)
            if (deck_[i] == code) {
                for (int j = i; j + 1 < deckCount_; ++j)
                    deck_[j] = deck_[j + 1];
                --deckCount_;
                return;
            }
    };
    // Adds a card only if it is absent, so the deck cannot outgrow its 53 places.
    auto putBack = [this](uint8_t code) {
        for (int i = 0; i < deckCount_; ++i)
            if (deck_[i] == code)
                return;
        for (int j = deckCount_; j > 0; --j)
            deck_[j] = deck_[j - 1];
        deck_[0] = code;
        ++deckCount_;
    };
    if (deckChoice == DECK_STANDARD) {
        remove(kTrollCode);
        remove(kRemovableQueen);
    } else {
        putBack(kRemovableQueen);
        putBack(kTrollCode);
    }
    deckTop_ = deckCount_ - 1;
    // Shuffles the order left by the previous hand, so a deal depends on the seed and on all the
    // decks prepared before it.
    ShuffleFivePasses(deck_, deckCount_, deckRandom_);
}

void OldMaidRules::SetDeck(const uint8_t* codes, int count) {
    // Clamped before the copy: a negative count gives an empty deck with top -1, and a count over
    // 53 is cut to 53.
    deckCount_ = count < 0 ? 0 : count > kFullDeck ? kFullDeck : count;
    std::memcpy(deck_, codes, static_cast<size_t>(deckCount_));
    deckTop_ = deckCount_ - 1;
}

void OldMaidRules::NextDealer() {
    // Dealer -1 becomes 0 with seat 1 to play; dealer 3 wraps to 0.
    dealer_ = dealer_ < 0 || dealer_ >= kSeats ? 0 : (dealer_ + 1) % kSeats;
    current_ = NextSeatIndex(dealer_);
}

void OldMaidRules::Start(int deckChoice, int hints) {
    deckChoice_ = deckChoice;
    hints_ = hints;
    PrepareDeck(deckChoice);
    for (OldMaidSeat& s : seats_)
        s.Reset();
    // Every Start moves the dealer on, so a caller that wants a certain dealer must set it
    // afterwards, as Unpack does.
    NextDealer();
    dealComplete_ = 0;
    phase_ = PHASE_DEAL;
    seatsDone_ = 0;
    handLoser_ = -1;
    queenPairGone_ = 0;
    dealt_ = 0;
}

uint8_t OldMaidRules::DealNextCard(int seat) {
    if (deckTop_ < 0 || deckTop_ >= deckCount_ || !ValidSeat(seat))
        return kNoCard;
    // Only the top index moves. The code stays in deck_, where DeckPosition must still find it
    // when the game is saved.
    uint8_t code = deck_[deckTop_--];
    seats_[seat].hand.Append(code);
    if (++dealt_ >= deckCount_) {
        dealComplete_ = 1;
        phase_ = PHASE_FIRST_PAIRS;
    }
    return code;
}

// ---- pairs ----------------------------------------------------------------------------

bool OldMaidRules::FindPair(int seat, int* i, int* j) const {
    if (!ValidSeat(seat))
        return false;
    const OldMaidHand& h = seats_[seat].hand;
    // The lowest first index wins: ranks 5 9 5 9 give 0 and 2. Without a pair, i and j are left
    // unwritten.
    for (int a = 0; a < h.count; ++a)
        for (int b = a + 1; b < h.count; ++b)
            if (RankOf(h.cards[a]) == RankOf(h.cards[b])) {
                if (i)
                    *i = a;
                if (j)
                    *j = b;
                return true;
            }
    return false;
}

void OldMaidRules::ThrowPair(int seat, uint8_t a, uint8_t b, bool automatic) {
    if (!ValidSeat(seat))
        return;
    OldMaidSeat& s = seats_[seat];
    // Works by code because the first removal shifts the indexes behind it. Equal rank is not
    // checked here, so the caller must pass a true pair.
    s.hand.Remove(a);
    s.hand.Remove(b);
    s.noPairYet = 0;
    if (automatic && RankOf(a) == kQueen)
        queenPairGone_ = 1;
    if (phase_ == PHASE_DRAW)
        s.foundPair = 1;
}

bool OldMaidRules::CheckInitialPairsDone() {
    if (seatsDone_ < kSeats)
        return false;
    phase_ = PHASE_DRAW;
    return true;
}

// ---- drawing --------------------------------------------------------------------------

void OldMaidRules::NextPlayer() { current_ = NextSeatIndex(current_ < 0 ? 0 : current_); }

int OldMaidRules::ComputerPickIndex(int n) {
    // A single card uses up no random number.
    if (n <= 1)
        return 0;
    return static_cast<int>(tableRandom_.Below(static_cast<uint32_t>(n)));
}

int OldMaidRules::Draw(uint8_t code, bool randomPlace) {
    if (!ValidSeat(current_))
        return -1;
    // The result is not checked: the code must be one the source seat holds, or the card would end
    // up in two hands.
    seats_[SourceSeat(current_)].hand.Remove(code);
    OldMaidHand& hand = seats_[current_].hand;
    if (randomPlace && hand.count > 0) {
        // With 5 cards k is 0 to 3, so the new card lands at 1 to 4 of 6, neither first nor last.
        // One card would make the range zero, hence the separate case.
        int k = hand.count == 1 ? 0 : static_cast<int>(tableRandom_.Below(static_cast<uint32_t>(hand.count - 1)));
        hand.InsertAfter(k, code);
        return k + 1;
    }
    hand.Append(code);
    return hand.count - 1;
}

int OldMaidRules::CountCards() const {
    int n = 0;
    for (const OldMaidSeat& s : seats_)
        n += s.hand.count;
    return n;
}

int OldMaidRules::EndOfHandCheck() {
    // Call it once per finished hand: each call with one card left adds another mark.
    if (CountCards() != 1)
        return -1;
    for (int s = 0; s < kSeats; ++s)
        if (seats_[s].hand.count > 0) {
            ++seats_[s].trollMarks;
            handLoser_ = s;
            return s;
        }
    return -1;
}

void OldMaidRules::ResetTrollMarks() {
    for (OldMaidSeat& s : seats_)
        s.trollMarks = 0;
}

bool OldMaidRules::IsOldMaid(uint8_t code) const {
    // With three queens in this deck, one remains once a pair has gone; before that no queen
    // counts as the old maid.
    if (deckChoice_ == DECK_STANDARD)
        return RankOf(code) == kQueen && queenPairGone_;
    return code == kTrollCode;
}

bool OldMaidRules::HoldsOldMaid(int seat) const {
    if (!ValidSeat(seat))
        return false;
    const OldMaidHand& h = seats_[seat].hand;
    for (int i = 0; i < h.count; ++i)
        if (IsOldMaid(h.cards[i]))
            return true;
    return false;
}

int OldMaidRules::DeckPosition(uint8_t code) const {
    // Looks through dealt cards too. A code outside this variant gives -1, which Pack would write
    // as an empty slot.
    for (int i = 0; i < deckCount_; ++i)
        if (deck_[i] == code)
            return i;
    return -1;
}

int OldMaidRules::LargestHand() const {
    int n = 0;
    for (const OldMaidSeat& s : seats_)
        n = s.hand.count > n ? s.hand.count : n;
    return n;
}

}  // namespace oldmaid
