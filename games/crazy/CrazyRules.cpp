/*
 * Plays a hand as a chain of small steps, most of which change the fields and answer the next
 * state. PrepareTable and StartHand must come before the deal, which takes cards from the top
 * index of the deck downward. Each turn then runs from BeginTurn through TurnStep to a draw, a
 * pass or PlayCard, and CardLanded applies the card's effect. What a card does to the next seat is
 * carried in penaltyCards_, skipNext_, twosInRow_ and currentSuit_. Announcements gather in a
 * queue that the caller reads with NextEvent before QueueDone empties it and decides between a new
 * turn and scoring.
 */
#include "games/crazy/CrazyRules.h"

#include "table/Deck.h"

namespace crazy {

// ---- HandCodes ------------------------------------------------------------------------

int HandCodes::IndexOf(uint8_t code) const {
    for (int i = 0; i < count; ++i)
        if (cards[i] == code)
            return i;
    return -1;
}

int HandCodes::AddSorted(uint8_t code) {
    if (count >= kDeckSize)
        return -1;
    // From the last card back: after the highest lower card of the suit, or
    // after the card of another suit that precedes the suit; a suit new to
    // the hand goes to the front.
    int at = 0;
    bool passedSuit = false;
    // With suit 0 ranks 3 and 9 followed by suit 2 rank 5, a suit 0 rank 7 skips the 5, passes the
    // 9 and stops at the 3, so at is 1. A suit 2 rank 1 passes the 5 and stops at the 9, so at is
    // 2.
    for (int i = count - 1; i >= 0; --i) {
        if (SuitOf(cards[i]) == SuitOf(code)) {
            passedSuit = true;
            if (RankOf(cards[i]) < RankOf(code)) {
                at = i + 1;
                break;
            }
        } else if (passedSuit) {
            at = i + 1;
            break;
        }
    }
    // Runs from the end so that no card is overwritten before it has moved.
    for (int i = count; i > at; --i)
        cards[i] = cards[i - 1];
    cards[at] = code;
    ++count;
    return at;
}

bool HandCodes::Append(uint8_t code) {
    if (count >= kDeckSize)
        return false;
    cards[count++] = code;
    return true;
}

// Closes the gap, so the other cards keep their order. A code that is not held changes nothing.
bool HandCodes::Remove(uint8_t code) {
    int i = IndexOf(code);
    if (i < 0)
        return false;
    for (; i + 1 < count; ++i)
        cards[i] = cards[i + 1];
    --count;
    return true;
}

uint8_t HandCodes::FindRank(int rank) const {
    for (int i = 0; i < count; ++i)
        if (RankOf(cards[i]) == rank)
            return cards[i];
    return kNoCard;
}

uint8_t HandCodes::FindSuit(int suit) const {
    for (int i = 0; i < count; ++i)
        if (SuitOf(cards[i]) == suit)
            return cards[i];
    return kNoCard;
}

uint8_t HandCodes::FindRankSuit(int rank, int suit) const {
    uint8_t code = CardCode(rank, suit);
    return Holds(code) ? code : kNoCard;
}

int HandCodes::CountRank(int rank) const {
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += RankOf(cards[i]) == rank ? 1 : 0;
    return n;
}

int HandCodes::CountSuit(int suit) const {
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += SuitOf(cards[i]) == suit ? 1 : 0;
    return n;
}

int HandCodes::Points() const {
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += CardPoints(cards[i]);
    return n;
}

// ---- the game -------------------------------------------------------------------------

CrazyRules::CrazyRules(int32_t deckSeed, Dice dice) : dice_(dice ? dice : RandomBelow) {
    deckRandom_.Seed(deckSeed);
    // The deck as it is made: suit 0..3, rank 1..13, each put at the front.
    int i = kDeckSize;
    // The index falls from 52, so suit 0 rank 1 lands at 51, the top that is drawn first, and suit
    // 3 rank 13 at 0.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            deck_[--i] = CardCode(rank, suit);
    deckTop_ = kDeckSize - 1;
    for (int s = 0; s < kSeats; ++s)
        seats_[s].score = 0;
}

// Works on the deck in its present order with a generator that is never reseeded here, so one
// hand's deck depends on the shuffles before it. The top index is left alone.
void CrazyRules::Shuffle() { ShuffleFivePasses(deck_, kDeckSize, deckRandom_); }

void CrazyRules::SetDeck(const uint8_t* codes) {
    for (int i = 0; i < kDeckSize; ++i)
        deck_[i] = codes[i];
}

void CrazyRules::NewGame() {
    previousDealer_ = NO_SEAT;
    preGame_ = 1;
    for (CrazySeat& s : seats_)
        s.score = 0;
}

void CrazyRules::ReadOptions(const CrazyOptions& options) {
    variant_ = options.variant;
    drawMode_ = options.drawMode;
    winningScore_ = options.winningScore;
    SetRuleFlags(variant_);
}

void CrazyRules::PrepareTable(const CrazyOptions& options, int players) {
    playerCount_ = players < 2 ? 2 : (players > 4 ? 4 : players);
    drawMode_ = options.drawMode;
    winningScore_ = options.winningScore;
    humanInput_ = 0;
    // StartHand does not reset this count, so without PrepareTable before each hand dealDone_
    // would be set too early.
    dealtCount_ = 0;
    keptField_ = 1;
    SeatPlayers(playerCount_);
    Shuffle();
    // Drawing only lowers the index and leaves the codes in the array, so 51 brings the whole deck
    // back.
    deckTop_ = kDeckSize - 1;
    ReadOptions(options);
}

// Hands and scores are not touched. A count outside 2 to 4 is brought to the nearer end, as 1 to 2
// or 6 to 4.
void CrazyRules::SeatPlayers(int players) {
    playerCount_ = players < 2 ? 2 : (players > 4 ? 4 : players);
    for (int s = 0; s < kSeats; ++s) {
        CrazySeat& seat = seats_[s];
        seat.isTurn = 0;
        seat.wentOut = 0;
        seat.cardPlayed = kNoCard;
    }
    seats_[SOUTH].active = 1;
    seats_[NORTH].active = 1;
    seats_[EAST].active = playerCount_ >= 3 ? 1 : 0;
    seats_[WEST].active = playerCount_ >= 4 ? 1 : 0;
}

void CrazyRules::StartHand() {
    firstPlayMade_ = 0;
    queueRunning_ = 0;
    handOver_ = 0;
    direction_ = 0;
    currentSuit_ = 0;
    penaltyCards_ = 0;
    skipNext_ = 0;
    twosInRow_ = 0;
    passes_ = 0;
    // A lifted two rule belongs to the hand it was lifted in.
    twoRuleSuspended_ = 0;
    // Needs direction_ already back at 0, because the next dealer is found with NextPlayer, which
    // follows the direction.
    AdvanceDealer();
    humanInput_ = 0;
    EmptyQueue();
    for (CrazySeat& s : seats_) {
        s.cardPlayed = kNoCard;
        s.hand.Clear();
        s.wentOut = 0;
    }
    talonTop_ = kNoCard;
    talonCount_ = 0;
    dealDone_ = 0;
}

// South deals first after NewGame. If the last dealer's seat is no longer in play, the search goes
// on from south. current_ is set to the dealer too, and since BeginTurn moves on before anything
// else, the first turn falls to the seat after the dealer.
void CrazyRules::AdvanceDealer() {
    int dealer = SOUTH;
    if (previousDealer_ != NO_SEAT) {
        if (!seats_[previousDealer_ & 3].active)
            previousDealer_ = SOUTH;
        dealer = NextPlayer(previousDealer_);
    }
    dealer_ = previousDealer_ = current_ = dealer;
}

uint8_t CrazyRules::DealCardTo(int receiver) {
    if (!ValidSeat(receiver) || deckTop_ < 0)
        return kNoCard;
    uint8_t code = deck_[deckTop_--];
    seats_[receiver].hand.AddSorted(code);
    ++dealtCount_;
    // Two players make it 7 * 2, so the 14th card ends the deal; four make it 5 * 4, so the 20th
    // does.
    if (dealtCount_ >= CardsPerHand() * playerCount_)
        dealDone_ = 1;
    return code;
}

uint8_t CrazyRules::TurnStarter() {
    if (deckTop_ < 0)
        return kNoCard;
    uint8_t code = deck_[deckTop_--];
    talonTop_ = code;
    ++talonCount_;
    currentSuit_ = static_cast<int16_t>(SuitOf(code));
    return code;
}

// ---- seats ----------------------------------------------------------------------------

int CrazyRules::NextPlayer(int seat) const {
    int p = ValidSeat(seat) ? seat : NORTH;
    // Four steps cover the whole table and come back to the starting seat, so a lone active seat
    // is its own successor.
    for (int i = 0; i < kSeats; ++i) {
        p = PositionAfter(p, direction_);
        if (seats_[p].active)
            return p;
    }
    return NORTH;
}

bool CrazyRules::HasSeveralHumans() const {
    return seats_[NORTH].human || seats_[EAST].human || seats_[WEST].human;
}

// Draws once and does not try again: a person's seat or an empty one gives NO_SEAT, which callers
// must expect.
int CrazyRules::RandomComputerSeat() {
    int seat = dice_(4);
    return IsComputer(seat) ? seat : NO_SEAT;
}

// ---- legality -------------------------------------------------------------------------

bool CrazyRules::IsPlayable(int seat, uint8_t code) const {
    if (!ValidSeat(seat) || !IsCard(code))
        return false;
    // While a run of twos is open, a seat that holds a two may play nothing else, not even an
    // eight. Once the rule is suspended the ordinary test below applies again.
    if ((ruleFlags_ & RULE_TWOS) && twosInRow_ > 0 && HoldsTwo(seat) && !twoRuleSuspended_)
        return RankOf(code) == TWO;
    if (talonTop_ == kNoCard)
        return false;
    // The suit is compared with currentSuit_ and not with the talon's card, because an eight may
    // have named another. With an eight on top and suit 2 named, suit 2 cards and other eights
    // fit.
    return SuitOf(code) == currentSuit_ || RankOf(code) == RankOf(talonTop_) || RankOf(code) == EIGHT;
}

bool CrazyRules::HasPlayable(int seat) const {
    if (!ValidSeat(seat))
        return false;
    const HandCodes& hand = seats_[seat].hand;
    for (int i = 0; i < hand.count; ++i)
        if (IsPlayable(seat, hand.cards[i]))
            return true;
    return false;
}

// Not a plain query: a true answer adds to passes_ and a false one sets it to 0, so asking twice
// in one blocked turn counts two passes. AllPassed compares this count with the number of players.
// IsBlocked makes the same test without counting.
bool CrazyRules::MustPass() {
    if (StockCount() > 0 || HasPlayable(current_)) {
        passes_ = 0;
        return false;
    }
    ++passes_;
    return true;
}

bool CrazyRules::IsBlocked(int seat) const { return StockCount() <= 0 && !HasPlayable(seat); }

// ---- a turn ---------------------------------------------------------------------------

void CrazyRules::BeginTurn() {
    humanInput_ = 0;
    // The old seat gives up its mark before current_ moves, so that two seats are not marked at
    // once.
    seats_[current_ & 3].isTurn = 0;
    current_ = NextPlayer(current_);
    CrazySeat& s = seats_[current_];
    humanInput_ = s.human ? 1 : 0;
    s.cardPlayed = kNoCard;
    s.isTurn = 1;
}

int CrazyRules::TurnStep() {
    // A skip or a penalty is answered before MustPass, so such a turn neither adds to the passes
    // nor clears them.
    if (skipNext_)
        return STATE_SKIPPED;
    if (penaltyCards_ > 0)
        return STATE_PENALTY;
    if (MustPass())
        return STATE_PASS;
    // The stock has cards here, since an empty one with nothing playable was already answered as a
    // pass.
    if (!HasPlayable(current_))
        return STATE_DRAW;
    humanInput_ = IsHuman(current_) ? 1 : 0;
    return humanInput_ ? STATE_HUMAN_TURN : STATE_COMPUTER_TURN;
}

int CrazyRules::BeginHumanTurn() {
    // This also holds with an empty stock; Draw then finds the pass itself, and it is counted
    // there.
    if (drawMode_ && !HasPlayable(current_))
        return STATE_DRAW;
    if (MustPass())
        return STATE_PASS;
    return -1;
}

DrawOrder CrazyRules::Draw(bool fromClick) {
    if (MustPass())
        return {STATE_PASS, 0};
    if (IsHuman(current_)) {
        // After two twos this orders 4 cards. Suspending the rule lets any fitting card be played
        // afterwards and makes a further draw in this turn an ordinary one.
        if ((ruleFlags_ & RULE_TWOS) && twosInRow_ > 0 && !twoRuleSuspended_) {
            // The person declines to answer the twos and takes them.
            twoRuleSuspended_ = 1;
            return {STATE_HUMAN_TURN, 2 * twosInRow_};
        }
        // Without automatic drawing the person has to click the stock, so the order is for no
        // cards and the turn stays theirs.
        if (!drawMode_ && !fromClick)
            return {STATE_HUMAN_TURN, 0};
        return {STATE_HUMAN_TURN, 1};
    }
    return {STATE_COMPUTER_TURN, 1};
}

DrawOrder CrazyRules::TakePenalty() {
    DrawOrder order;
    order.cards = StockCount() != 0 ? penaltyCards_ : 0;
    // Penalties for twos are even, so 5 can only come from the queen of spades. That one costs the
    // turn as well, while a seat that took cards for twos still plays.
    if (penaltyCards_ == 5) {
        order.next = STATE_SKIPPED;
    } else {
        // The cards taken may include a two, which IsPlayable would otherwise force the seat to
        // play.
        twoRuleSuspended_ = 1;
        order.next = IsHuman(current_) ? STATE_HUMAN_TURN : STATE_COMPUTER_TURN;
    }
    penaltyCards_ = 0;
    return order;
}

uint8_t CrazyRules::DrawOne() {
    if (deckTop_ < 0)
        return kNoCard;
    uint8_t code = deck_[deckTop_--];
    seats_[current_ & 3].hand.AddSorted(code);
    return code;
}

// MustPass has already counted the pass; here a computer seat just says so.
int CrazyRules::Pass() {
    if (IsComputer(current_))
        QueueSpeech(current_, SAY_PASS, SAY_NONE);
    return STATE_QUEUE;
}

int CrazyRules::EndSkippedTurn() {
    // Left set, it would skip the following seat as well.
    skipNext_ = 0;
    return STATE_QUEUE;
}

// Does not test legality, so the caller asks IsPlayable first. currentSuit_ and the card's effect
// wait for CardLanded, which finds the card in cardPlayed.
void CrazyRules::PlayCard(uint8_t code) {
    CrazySeat& s = seats_[current_ & 3];
    if (!firstPlayMade_ && IsComputer(current_))
        QueueSpeech(current_, SAY_NONE, SAY_FIRST_PLAY);
    firstPlayMade_ = 1;
    if (s.human)
        preGame_ = 0;
    s.cardPlayed = code;
    s.hand.Remove(code);
    if (s.hand.count == 0)
        s.wentOut = 1;
    talonTop_ = code;
    ++talonCount_;
}

int CrazyRules::CardLanded() {
    uint8_t code = seats_[current_ & 3].cardPlayed;
    int rank = RankOf(code), suit = SuitOf(code);
    // An eight leaves currentSuit_ as it is, so a computer's chosen suit has to be set before this
    // call to be the one announced below.
    if (rank != EIGHT)
        currentSuit_ = static_cast<int16_t>(suit);
    // Decided before the special cards, so a jack or queen that ends the hand queues no effect.
    handOver_ = SomeoneWentOut() || AllPassed() ? 1 : 0;
    if (handOver_) {
        // A hand that ended by passes alone has nobody to congratulate.
        if (PlayerWhoWentOut() != NO_SEAT) {
            if (IsHuman(current_))
                QueueSpeech(NextPlayer(current_), SAY_YOU_WON_THE_GAME, SAY_NONE);
            else
                QueueSpeech(current_, SAY_I_WON_THE_GAME, SAY_NONE);
        }
        return STATE_QUEUE;
    }
    if (rank == EIGHT) {
        if (IsHuman(current_))
            return STATE_SUIT_DIALOG;
        QueueSuitAnnouncement(currentSuit_);
    }
    if (ruleFlags_ == RULE_PLAIN) {
        QueuePlayRemark(rank, suit);
    } else {
        // The count is taken after the suit announcement, so only what the special card itself
        // queues holds back the ordinary remark.
        int before = eventCount_;
        ApplySpecialCard(rank, suit);
        if (eventCount_ == before)
            QueuePlayRemark(rank, suit);
    }
    return STATE_QUEUE;
}

void CrazyRules::ApplySpecialCard(int rank, int suit) {
    // Taken before a king can turn the direction, which is why the king's branch looks up the next
    // seat again.
    int next = NextPlayer(current_);
    bool curHuman = IsHuman(current_), nextHuman = IsHuman(next);
    bool nextHasTwo = HoldsTwo(next);
    // The effects reach one turn ahead: each card that comes through here starts from none.
    penaltyCards_ = 0;
    skipNext_ = 0;
    if (rank == JACK && (ruleFlags_ & RULE_JACKS)) {
        QueueEvent(EVENT_JACK, -1);
        skipNext_ = 1;
        if (!curHuman && nextHuman)
            QueueSpeech(current_, SAY_SKIP_YOU, SAY_GOOD_FOR_ME);
        else if (!curHuman)
            QueueSpeech(next, SAY_SKIPPED, SAY_NONE);
        else if (!nextHuman)
            QueueSpeech(next, SAY_SKIPPED, SAY_GOOD_FOR_YOU);
    }
    if (rank == QUEEN && suit == SPADES && (ruleFlags_ & RULE_QUEEN)) {
        penaltyCards_ = 5;
        QueueEvent(EVENT_QUEEN, -1);
        if (nextHuman && !curHuman)
            QueueSpeech(current_, SAY_QUEEN_ON_YOU, SAY_GOOD_FOR_ME);
        else if (!nextHuman)
            QueueSpeech(next, SAY_QUEEN_ON_ME, SAY_BAD_TURN);
    }
    if (ruleFlags_ & RULE_TWOS) {
        if (rank == TWO && StockCount() != 0) {
            ++twosInRow_;
            // The third two in a row gives 2 * 3 = 6 cards, and n = 2 picks the third of the
            // speech lines, which stop at the fourth.
            penaltyCards_ = static_cast<int16_t>(2 * twosInRow_);
            QueueEvent(EVENT_TWO, penaltyCards_);
            int n = twosInRow_ - 1;
            if (!nextHuman && !nextHasTwo)
                QueueSpeech(next, SAY_DRAW_TWO + (n > 3 ? 3 : n), SAY_BAD_TURN);
            else if (!curHuman)
                QueueSpeech(current_, SAY_TWO_PLAYED, SAY_GOOD_FOR_ME);
            // A seat that can answer with a two is not charged yet. The run stays open in
            // twosInRow_, and the event queued above already holds the full amount.
            if (nextHasTwo)
                penaltyCards_ = 0;
        } else {
            // Any other card closes the run, and so does a two played on an empty stock, where
            // there is nothing to draw.
            twosInRow_ = 0;
            twoRuleSuspended_ = 0;
        }
    }
    if (rank == KING && (ruleFlags_ & RULE_KINGS)) {
        direction_ = static_cast<int16_t>(direction_ ? 0 : 1);
        QueueEvent(EVENT_KING, direction_);
        if (!curHuman) {
            QueueSpeech(current_, SAY_REVERSE, SAY_NONE);
        } else {
            int newNext = NextPlayer(current_);
            if (IsComputer(newNext))
                QueueSpeech(newNext, SAY_NONE, SAY_GOOD_FOR_YOU);
        }
    }
}

void CrazyRules::QueuePlayRemark(int rank, int suit) {
    (void)suit;
    int next = NextPlayer(current_);
    bool fewLeft = rank == EIGHT && seats_[current_ & 3].hand.count < 5;
    if (IsHuman(next) || !IsHuman(current_)) {
        if (fewLeft)
            QueueSpeech(current_, SAY_NONE, SAY_GOOD_FOR_ME);
    } else if (IsBlocked(next)) {
        // A computer speaks up when the person's card leaves it with no card to play and no stock
        // to draw from.
        QueueSpeech(next, SAY_NONE, SAY_GOOD_FOR_YOU);
    }
}

void CrazyRules::AnnounceHumanSuit(int suit) {
    // Set first, because whether the next seat can play depends on the named suit.
    SetCurrentSuit(suit);
    QueueSuitAnnouncement(currentSuit_);
    int next = NextPlayer(current_);
    QueueSpeech(!HasPlayable(next) ? next : NO_SEAT, SAY_NONE, SAY_GOOD_FOR_YOU);
}

// Unlike BeginTurn this does not move current_ on, so the seat that was to play when the game was
// saved is not passed over.
int CrazyRules::ResumeAtFirstHuman() {
    CrazySeat& s = seats_[current_ & 3];
    s.isTurn = 1;
    humanInput_ = s.human ? 1 : 0;
    return s.human ? STATE_HUMAN_TURN : STATE_COMPUTER_TURN;
}

int CrazyRules::QueueDone() {
    EmptyQueue();
    // Worked out again because a pass comes here without going through CardLanded.
    handOver_ = SomeoneWentOut() || AllPassed() ? 1 : 0;
    return handOver_ ? STATE_SCORE : STATE_START_TURN;
}

// ---- the announcement queue -----------------------------------------------------------

void CrazyRules::QueueEvent(int kind, int a) {
    // With 20 entries waiting a further one is dropped silently. Slots are reused after
    // EmptyQueue, so each is reset to its defaults before it is filled.
    if (eventCount_ >= kQueueSize)
        return;
    CrazyEvent& e = events_[eventCount_++];
    e = CrazyEvent();
    e.kind = kind;
    e.a = a;
}

void CrazyRules::QueueSpeech(int seat, int situation, int generic) {
    if (eventCount_ >= kQueueSize)
        return;
    CrazyEvent& e = events_[eventCount_++];
    e = CrazyEvent();
    e.kind = EVENT_SPEECH;
    e.a = situation;
    e.b = generic;
    e.seat = ValidSeat(seat) ? seat : NO_SEAT;
}

void CrazyRules::QueueSuitAnnouncement(int suit) {
    QueueEvent(EVENT_SUIT, suit);
    if (IsComputer(current_))
        QueueSpeech(current_, NamedSuitSituation(suit), SAY_NONE);
}

bool CrazyRules::NextEvent(CrazyEvent* out) {
    // Reading only moves the read index; space comes back when EmptyQueue sets both indexes to 0.
    if (eventRead_ >= eventCount_)
        return false;
    *out = events_[eventRead_++];
    return true;
}

// ---- the end of a hand ----------------------------------------------------------------

int CrazyRules::HandValue(int seat) const { return ValidSeat(seat) ? seats_[seat].hand.Points() : 0; }

int CrazyRules::PlayerWhoWentOut() const {
    for (int s = 0; s < kSeats; ++s)
        if (seats_[s].active && seats_[s].wentOut)
            return s;
    return NO_SEAT;
}

// Goes by empty hands, not by the wentOut flag. StartHand clears the hands, so before the deal
// this is true and means nothing.
bool CrazyRules::SomeoneWentOut() const {
    for (const CrazySeat& s : seats_)
        if (s.active && s.hand.count == 0)
            return true;
    return false;
}

// The seat that went out gets the points left in the other active hands: 12, 30 and 8 give it 50.
// When everybody passed nobody went out, and the scores stay as they are.
void CrazyRules::AwardHandPoints() {
    int out = PlayerWhoWentOut();
    if (out == NO_SEAT)
        return;
    int points = 0;
    for (int s = 0; s < kSeats; ++s)
        if (s != out && seats_[s].active)
            points += HandValue(s);
    int total = seats_[out].score + points;
    // The sum is made in int and capped to fit the 16-bit score, so 32760 + 50 becomes 32767 and
    // does not wrap to a negative number.
    seats_[out].score = static_cast<int16_t>(total > 32767 ? 32767 : total);
}

void CrazyRules::ScoreHand() { AwardHandPoints(); }

// Reads the scores as they stand, so ScoreHand has to come first for the hand just ended to count.
int CrazyRules::Winner() const {
    for (int s = 0; s < kSeats; ++s)
        if (seats_[s].active && seats_[s].score >= winningScore_)
            return s;
    return NO_SEAT;
}

}  // namespace crazy
