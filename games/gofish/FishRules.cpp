/*
 * Keeps the whole state of a Go Fish game as one-byte card codes and numbers, with no drawing.
 * NewGame resets the match and SetUpHand each hand; DealCardTo then moves cards from the deck to
 * the hands, and FillPond turns the rest into the pond. The steps of a turn share askedSeat_,
 * askedRank_ and taken_, so their order matters: CollectAskedCards lists the cards, BeginTake
 * removes them from the asked hand and GiveTaken adds them to the asker's. Alongside, memory_
 * notes for each rank and seat what the asks have shown, and ChooseRemark picks what a character
 * says.
 */
#include "games/gofish/FishRules.h"

#include <cstring>

#include "table/Deck.h"

namespace fish {

namespace {

// Used when the constructor gets no dice. Shuffling draws on deckRandom_ instead, so the two
// sources stay apart.
int AppDice(int n) { return RandomBelow(n); }

}  // namespace

// ---- hands ----------------------------------------------------------------------------

int FishHandCodes::IndexOf(uint8_t code) const {
    for (int i = 0; i < count; ++i)
        if (cards[i] == code)
            return i;
    return -1;
}

int FishHandCodes::CountRank(int rank) const {
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (RankOf(cards[i]) == rank)
            ++n;
    return n;
}

// Places the card behind those of equal rank and returns its index, or -1 when the hand is full.
// Into ranks 5, 9, 9, 12 a new 9 goes to index 3, before the 12.
int FishHandCodes::InsertSorted(uint8_t code) {
    if (count >= kDeckSize)
        return -1;
    int at = count;
    for (int i = 0; i < count; ++i)
        if (RankOf(cards[i]) > RankOf(code)) {
            at = i;
            break;
        }
    for (int i = count; i > at; --i)
        cards[i] = cards[i - 1];
    cards[at] = code;
    ++count;
    return at;
}

// Adds at the end without sorting, so the caller must supply the cards in rank order.
bool FishHandCodes::Append(uint8_t code) {
    if (count >= kDeckSize)
        return false;
    cards[count++] = code;
    return true;
}

bool FishHandCodes::Remove(uint8_t code) {
    int at = IndexOf(code);
    if (at < 0)
        return false;
    for (int i = at; i + 1 < count; ++i)
        cards[i] = cards[i + 1];
    --count;
    return true;
}

// Returns the first rank held four times, the lowest in a sorted hand; 0 means none, as no card
// has that rank.
int FishHandCodes::FindBook() const {
    for (int i = 0; i < count; ++i)
        if (CountRank(RankOf(cards[i])) >= 4)
            return RankOf(cards[i]);
    return 0;
}

// ---- the game -------------------------------------------------------------------------

FishRules::FishRules(int32_t deckSeed, Dice dice) : dice_(dice ? dice : AppDice) {
    deckRandom_.Seed(deckSeed);
    // Built suit 1..4, rank 2..14, each card put at the front.
    int i = kDeckSize;
    // Filled from the back: rank 2 of suit 1 lands at index 51, the top, and the ace of suit 4 at
    // index 0.
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = kFirstRank; rank <= kAce; ++rank)
            deck_[--i] = CardCode(rank, suit);
    deckTop_ = kDeckSize - 1;
}

// With nothing to choose from the result is 0 and the dice are not thrown.
int FishRules::Draw(int n) const { return n <= 0 ? 0 : dice_(n); }

void FishRules::Shuffle() { ShuffleFivePasses(deck_, kDeckSize, deckRandom_); }

// Needs kDeckSize codes and replaces the order only; deckTop_ stays where it is.
void FishRules::SetDeck(const uint8_t* codes) { std::memcpy(deck_, codes, kDeckSize); }

// Clears only the hand wins of the seats; books and hands wait for SetUpHand, which has to follow.
// A player count of 1 becomes 2, and 7 becomes 4.
void FishRules::NewGame(const FishOptions& options) {
    inputPhase_ = INPUT_NONE;
    dealer_ = 0;
    handNumber_ = 0;
    preGame_ = 1;
    playerCount_ = static_cast<int16_t>(options.players < 2 ? 2 : options.players > 4 ? 4 : options.players);
    reserved_ = static_cast<int8_t>(options.reserved & 0xFF);
    fishCards_ = options.fishCards;
    balloons_ = options.balloons;
    for (FishSeat& s : seats_)
        s.handWins = 0;
}

void FishRules::SeatPlayers() {
    for (int s = 0; s < kSeats; ++s) {
        FishSeat& seat = seats_[s];
        seat.position = static_cast<int16_t>(SeatPosition(s, playerCount_));
        seat.style = static_cast<int16_t>(s == 0 ? 0 : 3);
        seat.inPlay = SeatInPlay(s, playerCount_) ? 1 : 0;
    }
}

void FishRules::SetUpHand() {
    // Dealing only moves this index and leaves the codes in deck_, so resetting it brings all 52
    // cards back.
    deckTop_ = kDeckSize - 1;
    Shuffle();
    ++handNumber_;
    // Must come before NextSeat below, which looks for seats in play.
    SeatPlayers();
    for (FishSeat& s : seats_) {
        s.books = 0;
        s.hand.Clear();
    }
    ClearMemory();
    pondCount_ = 0;
    askedSeat_ = kNoSeat;
    askedRank_ = 0;
    turnPasses_ = 0;
    for (uint8_t& t : taken_)
        t = kNoCard;
    // The deal stays with the same seat until a person has asked, as preGame_ is cleared in Ask.
    if (!preGame_)
        dealer_ = static_cast<int16_t>(NextSeat(dealer_));
    turn_ = dealer_;
}

// Tries the given seat itself last and returns it unchanged when no seat is in play.
int FishRules::NextSeat(int seat) const {
    int s = seat;
    for (int i = 0; i < kSeats; ++i) {
        s = (s + 1) % kSeats;
        // The remainder of a negative number is negative in C++: from seat -3 the step gives -2,
        // which becomes 2.
        if (s < 0)
            s += kSeats;
        if (seats_[s].inPlay)
            return s;
    }
    return seat;
}

// Passes over seats without cards. The fourth step comes back to the current seat, so a lone
// holder keeps the turn; with no holder turn_ stays and the result is false.
bool FishRules::AdvanceTurn() {
    int s = turn_;
    for (int i = 0; i < kSeats; ++i) {
        s = (s + 1) % kSeats;
        if (seats_[s].inPlay && seats_[s].hand.count > 0) {
            turn_ = static_cast<int16_t>(s);
            return true;
        }
    }
    return false;
}

void FishRules::SetTurn(int seat) {
    if (seat >= 0 && seat < playerCount_)
        turn_ = static_cast<int16_t>(seat);
}

uint8_t FishRules::DealCardTo(int seat) {
    if (deckTop_ < 0 || deckTop_ >= kDeckSize || !ValidSeat(seat))
        return kNoCard;
    uint8_t code = deck_[deckTop_--];
    seats_[seat].hand.InsertSorted(code);
    return code;
}

// Takes the deck from the top down. With deckTop_ at 37, pond_[0] is deck_[37] and pond_[37] is
// deck_[0], which DrawFromPond fishes first because it takes from the end.
void FishRules::FillPond() {
    pondCount_ = 0;
    while (deckTop_ >= 0 && deckTop_ < kDeckSize)
        pond_[pondCount_++] = deck_[deckTop_--];
    deckTop_ = -1;
}

// ---- a turn ---------------------------------------------------------------------------

void FishRules::BeginAsk() {
    askedSeat_ = kNoSeat;
    askedRank_ = 0;
    inputPhase_ = static_cast<int16_t>(IsHuman(turn_) ? INPUT_ASK : INPUT_NONE);
}

// Seat 0 and seats held by people can't be asked.
bool FishRules::CanBeAsked(int seat) const {
    return seat >= 1 && seat < kSeats && seats_[seat].inPlay && !seats_[seat].human && seats_[seat].hand.count > 0;
}

void FishRules::Ask() {
    // Ageing comes first so that the new entry starts at 1. An entry above 0 stands for a rank
    // shown to be held, one below 0 for a rank found missing, and its size grows by one with each
    // ask: 1 becomes 3 two asks later.
    AgeMemory();
    SetMemory(askedRank_, turn_, 1);
    if (IsHuman(turn_))
        preGame_ = 0;
}

// Only lists the cards; they stay in the asked hand until BeginTake. Finding none is remembered as
// a missing rank.
bool FishRules::CollectAskedCards() {
    for (uint8_t& t : taken_)
        t = kNoCard;
    if (!ValidSeat(askedSeat_))
        return false;
    const FishHandCodes& hand = seats_[askedSeat_].hand;
    int n = 0;
    for (int i = 0; i < hand.count && n < kMaxTaken; ++i)
        if (RankOf(hand.cards[i]) == askedRank_)
            taken_[n++] = hand.cards[i];
    if (n == 0)
        SetMemory(askedRank_, askedSeat_, -1);
    return n > 0;
}

// Stops at the first empty slot, so read it before GiveTaken starts to clear them.
int FishRules::TakenCount() const {
    int n = 0;
    while (n < kMaxTaken && taken_[n] != kNoCard)
        ++n;
    return n;
}

// From here until GiveTaken the cards lie in no hand, only in taken_.
void FishRules::BeginTake() {
    RecordTake(turn_, askedSeat_, askedRank_);
    if (ValidSeat(askedSeat_))
        for (uint8_t t : taken_)
            if (t != kNoCard)
                seats_[askedSeat_].hand.Remove(t);
}

// Returns the card's index in the asker's hand, or -1 for an empty slot; clearing the slot keeps a
// card from being given twice.
int FishRules::GiveTaken(int i) {
    if (i < 0 || i >= kMaxTaken || taken_[i] == kNoCard)
        return -1;
    int at = seats_[turn_ & 3].hand.InsertSorted(taken_[i]);
    taken_[i] = kNoCard;
    return at;
}

// The card enters the hand but also stays in the pond until TakeFromPond removes it; a second draw
// before that would return the same card.
uint8_t FishRules::DrawFromPond(int fisher) {
    if (pondCount_ <= 0 || !ValidSeat(fisher))
        return kNoCard;
    uint8_t code = pond_[pondCount_ - 1];
    seats_[fisher].hand.InsertSorted(code);
    return code;
}

void FishRules::RevealDrawn(int fisher, uint8_t code) {
    // An asker who fishes the asked rank keeps the turn, and the others now know of the card.
    // Otherwise the drawn card is unknown, so what the fisher was noted as lacking no longer
    // holds.
    if (fisher == turn_ && RankOf(code) == askedRank_) {
        SetMemory(askedRank_, fisher, 1);
        turnPasses_ = 0;
    } else {
        ForgetMissing(fisher);
    }
    // Cleared last, because the test above still needs it.
    askedRank_ = 0;
}

void FishRules::TakeFromPond(uint8_t code) {
    for (int i = 0; i < pondCount_; ++i)
        if (pond_[i] == code) {
            for (int j = i; j + 1 < pondCount_; ++j)
                pond_[j] = pond_[j + 1];
            --pondCount_;
            return;
        }
}

// The book count rises by one however many cards match, so pass a rank that FindBook has returned.
// Unused places in out hold kNoCard.
void FishRules::LayDownBook(int seat, int rank, uint8_t out[4]) {
    int n = 0;
    for (int i = 0; i < 4; ++i)
        out[i] = kNoCard;
    if (!ValidSeat(seat))
        return;
    FishHandCodes& hand = seats_[seat].hand;
    // After a removal the next card slides into index i, so i moves on only past a card that
    // stays.
    for (int i = 0; i < hand.count && n < 4;)
        if (RankOf(hand.cards[i]) == rank) {
            out[n++] = hand.cards[i];
            hand.Remove(hand.cards[i]);
        } else {
            ++i;
        }
    ++seats_[seat].books;
}

bool FishRules::AllCardsGone() const { return pondCount_ == 0 && !AnyCardsHeld(); }

bool FishRules::AnyCardsHeld() const {
    for (const FishSeat& s : seats_)
        if (s.hand.count > 0)
            return true;
    return false;
}

// Flags every seat that shares the highest count; with no books at all that is all of them, even
// empty seats. For books 4, 4, 3, 2 it flags seats 0 and 1.
void FishRules::FindLeaders(int flags[kSeats]) const {
    int best = 0;
    for (const FishSeat& s : seats_)
        if (s.books > best)
            best = s.books;
    for (int i = 0; i < kSeats; ++i)
        flags[i] = seats_[i].books == best ? 1 : 0;
}

// Unlike FindLeaders this needs a clear lead: with books 4, 4, 3, 2 nobody is the leader.
bool FishRules::IsLeader(int seat) const {
    if (!ValidSeat(seat))
        return false;
    for (int i = 0; i < kSeats; ++i)
        if (i != seat && seats_[i].books >= seats_[seat].books)
            return false;
    return true;
}

void FishRules::AwardHand() {
    int leaders[kSeats];
    FindLeaders(leaders);
    // The limit keeps empty seats from winning when all counts are zero. Seats that tie each get a
    // win.
    for (int i = 0; i < playerCount_ && i < kSeats; ++i)
        if (leaders[i])
            ++seats_[i].handWins;
}

// If several seats have enough wins, the lowest seat number is returned.
int FishRules::GameWinner() const {
    for (int i = 0; i < kSeats; ++i)
        if (seats_[i].handWins >= kWinsForGame)
            return i;
    return kNoSeat;
}

// ---- the memory -----------------------------------------------------------------------

int FishRules::Memory(int rank, int seat) const {
    if (rank < kFirstRank || rank > kAce || !ValidSeat(seat))
        return 0;
    return memory_[rank - kFirstRank][seat];
}

void FishRules::SetMemory(int rank, int seat, int value) {
    if (rank >= kFirstRank && rank <= kAce && ValidSeat(seat))
        memory_[rank - kFirstRank][seat] = static_cast<int16_t>(value);
}

void FishRules::AgeMemory() {
    for (auto& row : memory_)
        for (int16_t& e : row) {
            if (e > 0)
                ++e;
            else if (e < 0)
                --e;
        }
}

void FishRules::ClearMemory() { std::memset(memory_, 0, sizeof memory_); }

void FishRules::ForgetMissing(int seat) {
    if (!ValidSeat(seat))
        return;
    for (auto& row : memory_)
        if (row[seat] < 0)
            row[seat] = 0;
}

void FishRules::RecordTake(int asker, int asked, int rank) {
    SetMemory(rank, asker, 1);
    SetMemory(rank, asked, -1);
}

// ---- the remarks ----------------------------------------------------------------------

Remark FishRules::ChooseRemark(int kind, int cards) {
    Remark r;
    int speaker = turn_;
    // On a person's turn another seat speaks: with three players, 1 + Draw(2) gives seat 1 or 2.
    if (IsHuman(turn_))
        speaker = 1 + Draw(playerCount_ - 1);
    int lucky = Draw(3);
    bool computerTurn = !IsHuman(turn_);
    // One of three variants, used only by TALK_DREW.
    int second = computerTurn ? (lucky == 0 ? SAY_GOOD_FOR_ME : lucky == 1 ? SAY_LUCKY_ME : SAY_GOOD_TURN)
                              : (lucky == 0 ? SAY_GOOD_FOR_YOU : lucky == 1 ? SAY_LUCKY_YOU : SAY_BAD_TURN);
    bool askedComputer = ValidSeat(askedSeat_) && !IsHuman(askedSeat_);
    switch (kind) {
    case TALK_GO_FISH:
        if (askedComputer)
            r = {askedSeat_, SAY_GO_FISH, SAY_NONE, 0, 1.0};
        break;
    case TALK_CARDS_GIVEN:
        // Relies on the remarks for one, two and three cards having consecutive numbers: three
        // cards give SAY_GIVE_ONE + 2.
        if (askedComputer && cards >= 1 && cards <= 3)
            r = {askedSeat_, SAY_GIVE_ONE + cards - 1, SAY_NONE, 0, 1.0};
        break;
    case TALK_DREW:
        if (!turnPasses_)
            r = {speaker, computerTurn ? SAY_DREW_IT : SAY_GOOD_FOR_YOU, second, 0.5, 0.75};
        else if (computerTurn && FindBook(turn_) == 0)
            r = {speaker, SAY_BAD_FOR_ME, SAY_BAD_TURN, 0.5, 0.25};
        break;
    case TALK_BOOK:
        if (IsLeader(turn_))
            r = computerTurn ? Remark{speaker, SAY_LEADER_SCORES, SAY_FAR_AHEAD_AGAIN, 0.5, 0.5}
                             : Remark{speaker, SAY_YOU_LEAD_AND_SCORE, SAY_YOU_FAR_AHEAD, 0.5, 0.5};
        else
            r = computerTurn ? Remark{speaker, SAY_GOOD_FOR_ME, SAY_GOOD_TURN, 0.5, 0.5}
                             : Remark{speaker, SAY_GOOD_FOR_YOU, SAY_BAD_TURN, 0.5, 0.5};
        break;
    case TALK_OUT_OF_CARDS:
        if (askedComputer && seats_[askedSeat_].books == 0)
            r = {speaker, SAY_OUT_POND_DRY, SAY_OUT_OF_CARDS, 0.25, 1.0};
        break;
    case TALK_HAND_OVER: {
        int leaders[kSeats];
        FindLeaders(leaders);
        // Seat 0 is looked at first, so it is named the winner in a tie; among the others the
        // lowest seat speaks.
        if (leaders[0]) {
            r = {speaker, SAY_YOU_WON_THE_GAME, SAY_NONE, 0, 1.0};
        } else {
            for (int s = 1; s < kSeats; ++s)
                if (leaders[s]) {
                    r = {s, SAY_I_WON_THE_GAME, SAY_NONE, 0, 1.0};
                    break;
                }
        }
        break;
    }
    default:
        break;
    }
    return r;
}

}  // namespace fish
