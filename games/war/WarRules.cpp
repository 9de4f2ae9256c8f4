/*
 * Holds the state of a War game and decides what each card means, without drawing anything. A turn
 * runs through NextTurn, PlayTopCard and Resolve, and the first and last of these return the state
 * the room script enters next. Resolve compares the two face-up ranks once both seats have played
 * and queues steps for the display to play out later. A tie opens a war, in which warLaying_,
 * faceDown_ and the seats' warCards track the laying of face-down cards until two new face-up
 * cards decide it.
 */
#include "games/war/WarRules.h"

#include "shell/GameOptions.h"
#include "table/Deck.h"

namespace war {

// Reads four bytes, lowest first, whatever the machine's own byte order: 1, 2, 0, 0 gives 513.
// Each byte is widened to unsigned before the shift so that a high top byte cannot overflow a
// signed int.
int32_t GetI32(const uint8_t* p, int at) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[at]) | static_cast<uint32_t>(p[at + 1]) << 8 |
                                static_cast<uint32_t>(p[at + 2]) << 16 | static_cast<uint32_t>(p[at + 3]) << 24);
}

void PutI32(uint8_t* p, int at, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

int16_t GetI16(const uint8_t* p, int at) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[at] | p[at + 1] << 8));
}

void PutI16(uint8_t* p, int at, int16_t v) {
    uint16_t u = static_cast<uint16_t>(v);
    p[at] = static_cast<uint8_t>(u);
    p[at + 1] = static_cast<uint8_t>(u >> 8);
}

WarOptions WarOptions::Read(const uint8_t* block) {
    WarOptions o;
    o.tanks = ReadOption(block, war_option::kTanks);
    o.background = ReadOption(block, war_option::kBackground);
    o.helicopter = ReadOption(block, war_option::kHelicopter);
    o.winning = ReadOption(block, war_option::kWinning);
    return o;
}

WarRules::WarRules(int32_t seed, Dice dice) : dice_(dice) {
    random_.Seed(seed);
    // The deck as it is built: suits 0 to 3, ranks ace to king, each card
    // put at the front of the list; aces rank high.
    int n = 0;
    // The list fills from the back: the ace of suit 0 goes to index 51 and the king of suit 3 to
    // index 0. The ace is stored as rank 14, which lets Resolve compare ranks directly.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            deck_[kDeckSize - 1 - n++] = CardCode(rank == 1 ? 14 : rank, suit);
    for (int i = 0; i < 6; ++i)
        tanks_[i].y = static_cast<int16_t>(TankHome(i).y);
    table_.reserve(kDeckSize);
    steps_.reserve(256);
}

// NextTurn changes seats before it plays, so after this the first turn goes to the seat opposite
// 0.
void WarRules::Setup() {
    current_ = 0;
    preGame_ = true;
}

void WarRules::ResetTanks() {
    for (int i = 0; i < 6; ++i) {
        tanks_[i].wreck = false;
        tanks_[i].y = static_cast<int16_t>(TankHome(i).y);
    }
    for (WarSeat& s : seats_)
        s.tanksLeft = warTarget_;
}

void WarRules::ApplySettings(const WarOptions& options) {
    helicopter_ = options.helicopter != 0;
    warTarget_ = static_cast<int16_t>(options.WarTarget());
    // Once a person has played a card, the tanks stay as they are; the new war target then takes
    // effect at the next NewGame.
    if (preGame_)
        ResetTanks();
}

void WarRules::NewGame() {
    preGame_ = true;
    firstPlayRemarked_ = false;
    gameOver_ = tied_ = false;
    faceDown_ = 3;
    warLaying_ = false;
    upperPlayed_ = lowerPlayed_ = false;
    craters_ = 0;
    ClearSteps();
    // The shuffle works in place on the order the last game left in deck_, so the result depends
    // on that order as well as on the random state.
    ShuffleFivePassesWith(
        kDeckSize, [this](uint32_t bound) { return random_.Below(bound); },
        [this](int a, int b) {
            uint8_t held = deck_[a];
            deck_[a] = deck_[b];
            deck_[b] = held;
        });
    top_ = kDeckSize - 1;
    for (WarSeat& s : seats_) {
        s.pile.clear();
        s.lastCard = 0;
        s.warCards = 0;
        s.streak = 0;
        s.turn = false;
    }
    table_.clear();
    cardsDealt_ = 0;
    battle_ = WarBattle();
    ResetTanks();
}

void WarRules::Deal() {
    // Cards come off the high end: indexes 51 to 26 go to UPPER and 25 to 0 to LOWER. Each is
    // added at the back of its pile, so the first card dealt is the first played.
    for (int i = 0; i < kDeckSize && top_ >= 0; ++i) {
        uint8_t code = deck_[top_--];
        Seat(i < kDeckSize / 2 ? UPPER : LOWER).pile.push_back(code);
        ++cardsDealt_;
    }
}

int WarRules::NextTurn() {
    Seat(current_).turn = false;
    current_ = static_cast<int16_t>(Other(current_));
    WarSeat& s = Seat(current_);
    s.turn = true;
    // A person who has laid nothing yet in this war goes straight to the war card state, so the
    // face-down cards go down without waiting for a click.
    if (!s.computer && warLaying_ && s.warCards == 0)
        return STATE_WAR_CARD;
    // A seat without cards plays nothing, and the game ends.
    if (s.pile.empty())
        return STATE_WAR_CARD;
    return StartTurn();
}

int WarRules::StartTurn() {
    WarSeat& s = Seat(current_);
    s.lastCard = 0;
    s.turn = true;
    return s.computer ? STATE_COMPUTER : STATE_HUMAN;
}

bool WarRules::PlaceCard(int seat, int* x, int* y) {
    WarSlot& slot = battle_.Slot(seat);
    bool upper = seat == UPPER;
    bool faceUp = true;
    int d = battle_.depth;
    if (!slot.warMode) {
        *x = 110;
        *y = upper ? 140 : 226;
    } else {
        // In a war, placed counts the card's position: 1 to 3 lie face down at x 150, 210 and 270,
        // and the fourth is face up. At depth 0 the upper row is at y 20 and the face-up card at x
        // 225; at depth 1 they are at y 5 and x 240, so a repeated war stays visible beside the
        // first.
        ++slot.placed;
        if (slot.placed >= 1 && slot.placed <= 3) {
            *x = 150 + 60 * (slot.placed - 1);
            *y = upper ? 20 - 15 * d : 337 + 15 * d;
            faceUp = false;
        } else {
            *x = 225 + 15 * d;
            *y = upper ? 140 : 226;
        }
    }
    slot.x = static_cast<int16_t>(*x);
    slot.y = static_cast<int16_t>(*y);
    return faceUp;
}

PlayResult WarRules::PlayTopCard() {
    PlayResult r;
    int seat = current_;
    WarSeat& s = Seat(seat);
    // A seat that must play but has no cards loses at once, and the empty result is returned with
    // the closing steps already queued.
    if (s.pile.empty()) {
        gameOver_ = true;
        int winner = Other(seat);
        upperVictor_ = winner == UPPER;
        QueueWarShots(3, winner);
        QueueEndRemark(winner);
        return r;
    }
    uint8_t code = s.pile.front();
    r.played = true;
    r.code = code;
    r.fromX = 30;
    r.fromY = seat == UPPER ? 137 : 222;
    r.faceUp = PlaceCard(seat, &r.x, &r.y);
    // Every card overwrites the slot's rank, face-down ones too; the face-up card comes last, so
    // its rank is the one Resolve compares.
    battle_.Slot(seat).rank = static_cast<int16_t>(CodeRank(code));
    if (seat == UPPER)
        upperPlayed_ = true;
    else
        lowerPlayed_ = true;
    s.lastCard = code;
    // The first card played by a person ends the time in which settings may still reset the tanks.
    if (!s.computer)
        preGame_ = false;
    s.pile.erase(s.pile.begin());
    TableCard t;
    t.code = code;
    t.x = static_cast<int16_t>(r.x);
    t.y = static_cast<int16_t>(r.y);
    t.faceUp = r.faceUp;
    // Face-down cards remember their position from 1 to 3; 0 marks a face-up card.
    t.slot = static_cast<uint8_t>(r.faceUp ? 0 : battle_.Slot(seat).placed);
    table_.insert(table_.begin(), t);
    return r;
}

void WarRules::SetFaceDownCount() {
    size_t u = Seat(UPPER).pile.size(), l = Seat(LOWER).pile.size();
    // Each seat must keep one card to play face up, so the shorter pile sets the number for both:
    // 3 cards allow 2 face down, 2 allow 1, and 1 allows none. The tests run from larger to
    // smaller so that the smaller pile wins: with 3 and 1 the value goes to 2 and then to 0.
    faceDown_ = 3;
    if (u == 3 || l == 3)
        faceDown_ = 2;
    if (u == 2 || l == 2)
        faceDown_ = 1;
    if (u == 1 || l == 1)
        faceDown_ = 0;
    // A seat with no card left cannot fight the war, so the game ends as a tie.
    if (u == 0 || l == 0) {
        faceDown_ = 0;
        gameOver_ = true;
        tied_ = true;
        QueueSpeech(SAY_TIE_GAME, SAY_NONE);
    }
    // Counting starts late when fewer cards go down, so that the face-up card is still number 4:
    // with 2 face down, placed starts at 1, the cards take 2 and 3, and the next one is face up.
    battle_.upper.placed = battle_.lower.placed = static_cast<int16_t>(3 - faceDown_);
}

int WarRules::Resolve() {
    int seat = current_;
    WarSeat& s = Seat(seat);
    if (!firstPlayRemarked_) {
        if (s.computer)
            QueueSpeech(SAY_NONE, SAY_FIRST_PLAY);
        firstPlayRemarked_ = true;
    }
    if (warLaying_) {
        if (faceDown_ > 0) {
            int c = s.warCards++;
            // With faceDown_ 3, counts 0 and 1 ask for another card and count 2 completes the
            // seat's row; with faceDown_ 1 the first card completes it.
            if (c < faceDown_ - 1) {
                if (!s.computer)
                    return STATE_WAR_CARD;
                // NextTurn will change seats again, so changing here first gives the turn back to
                // the same computer seat.
                current_ = static_cast<int16_t>(Other(current_));
                return STATE_NEXT_TURN;
            }
            // Its face-down cards are down; its face-up card comes later.
            if (seat == UPPER)
                upperPlayed_ = false;
            else
                lowerPlayed_ = false;
            // PlayTopCard marks face-down cards as played too, which is why the seat's flag was
            // just cleared. Laying ends when both seats have their full number down; each then
            // plays one face-up card.
            if (Seat(UPPER).warCards >= faceDown_ && Seat(LOWER).warCards >= faceDown_)
                warLaying_ = false;
        } else {
            // No face-down cards: that was the seat's face-up card, and the
            // other seat plays its own before the war is decided.
            warLaying_ = false;
        }
    }
    // A decision needs a face-up card from both seats. Until then the script passes through the
    // step states, where whatever is queued is shown, and on to the next turn.
    if (warLaying_ || !upperPlayed_ || !lowerPlayed_)
        return STATE_STEPS;
    upperPlayed_ = lowerPlayed_ = false;
    ++battle_.decisions;
    int upperRank = battle_.upper.rank, lowerRank = battle_.lower.rank;
    int winner = -1;
    if (upperRank > lowerRank) {
        ++battle_.upperTaken;
        // The last result is 0 for UPPER, 1 for LOWER and -1 for a tie.
        battle_.lastResult = 0;
        winner = UPPER;
    } else if (lowerRank > upperRank) {
        ++battle_.lowerTaken;
        battle_.lastResult = 1;
        winner = LOWER;
    } else {
        battle_.lastResult = -1;
    }
    if (!battle_.warOn) {
        if (winner >= 0) {
            DecideOutsideWar(winner);
            return STATE_STEPS;
        }
        // A war begins.
        Seat(UPPER).streak = Seat(LOWER).streak = 0;
        battle_.warOn = 1;
        for (WarSlot* slot : {&battle_.upper, &battle_.lower}) {
            slot->warMode = 1;
            slot->placed = 0;
            slot->last = 0;
        }
        // The counts must be zero before laying starts, since NextTurn and Resolve use them to
        // tell how far each seat has got.
        Seat(UPPER).warCards = Seat(LOWER).warCards = 0;
        warLaying_ = true;
        SetFaceDownCount();
        // SetFaceDownCount may just have ended the game as a tie, and then the war is not
        // announced.
        if (!gameOver_) {
            QueueStep(STEP_SOUND, 4018, 1);
            QueueSpeech(SAY_WAR_BEGINS, SAY_NONE);
        }
        SlideTiedCards();
        return STATE_STEPS;
    }
    if (winner < 0) {
        // The war is tied again.
        for (WarSlot* slot : {&battle_.upper, &battle_.lower}) {
            slot->placed = 0;
            slot->last = 1;
        }
        // The greater depth shifts the next cards by 15 pixels, clear of those already on the
        // table.
        ++battle_.depth;
        Seat(UPPER).warCards = Seat(LOWER).warCards = 0;
        warLaying_ = true;
        SetFaceDownCount();
        if (!gameOver_)
            QueueSpeech(SAY_WAR_AGAIN, SAY_NONE);
        return STATE_STEPS;
    }
    DecideWar(winner);
    return STATE_STEPS;
}

void WarRules::DecideOutsideWar(int w) {
    int l = Other(w);
    WarSeat& winner = Seat(w);
    WarSeat& loser = Seat(l);
    ++winner.streak;
    loser.streak = 0;
    // The winner's side advances at streaks of 3, 6, 9 and so on, while the loser's side retreats
    // at each win from the fourth: a streak of 4 only retreats, and one of 6 does both.
    if (winner.streak % 3 == 0) {
        QueueStep(STEP_ADVANCE, w == UPPER ? 0 : 1);
        QueueSpeech(winner.computer ? SAY_BATTLE_STREAK : SAY_BATTLE_STREAK_YOU, SAY_NONE);
    } else {
        QueueSpeech(winner.computer ? SAY_PART_SCORE_OURS : SAY_YOU_TOOK_THE_POT, SAY_NONE);
    }
    if (winner.streak > 3)
        QueueStep(STEP_RETREAT, l == UPPER ? 0 : 1);
    // The loser's card already left its pile in PlayTopCard, so an empty pile here means that its
    // last card has lost.
    gameOver_ = loser.pile.empty();
    if (!gameOver_) {
        TakeTable(w);
        QueueSkirmish(w, 0, 0, 0, 0);
        if (battle_.upper.rank >= 10 && battle_.lower.rank >= 10)
            QueueSpeech(SAY_NONE, winner.computer ? SAY_GOOD_FOR_ME : SAY_GOOD_FOR_YOU);
    } else {
        TakeTable(w);
        upperVictor_ = w == UPPER;
        if (helicopter_)
            QueueVictoryFlight(1);
        QueueEndRemark(w);
    }
    warLaying_ = false;
}

void WarRules::DecideWar(int w) {
    int l = Other(w);
    WarSeat& winner = Seat(w);
    ++battle_.wars;
    if (w == UPPER)
        ++battle_.upperWars;
    else
        ++battle_.lowerWars;
    // The battle goes back to its peacetime state, so the next cards land at x 110 again and a
    // later tie starts a war at depth 0.
    battle_.depth = 0;
    battle_.warOn = 0;
    battle_.upper.warMode = battle_.lower.warMode = 0;
    battle_.upper.placed = battle_.lower.placed = 0;
    QueueSpeech(winner.computer ? SAY_WAR_WON : SAY_WAR_WON_YOU, winner.computer ? SAY_GOOD_FOR_ME : SAY_GOOD_FOR_YOU);
    QueueWarShots(1, w);
    warLaying_ = false;
    // A war can end the game in two ways: the loser was down to its last tank, tested here, or it
    // has no cards left, tested after the table is taken.
    gameOver_ = Seat(l).tanksLeft < 2;
    upperVictor_ = w == UPPER;
    if (!gameOver_) {
        if (helicopter_)
            QueueFlyBy(l == UPPER ? 0 : 1, -1, 1);
        TakeTable(w);
        gameOver_ = Seat(l).pile.empty();
        if (!gameOver_) {
            QueueReserveTank(l);
            QueueLeadRemark(l);
        } else {
            QueueWarShots(3, w);
            if (helicopter_)
                QueueVictoryFlight(1);
            QueueEndRemark(w);
        }
        return;
    }
    if (helicopter_) {
        int sound;
        // The order of these tests matters. The last branch is reached when UPPER is a computer
        // that lost, or a person who beat a computer, and it uses the sound of the computer's
        // character, UPPER's first. Two persons with UPPER winning get -1.
        if (upperVictor_ && Seat(UPPER).computer)
            sound = LossSound(0);
        else if (!upperVictor_ && !Seat(UPPER).computer)
            sound = LossSound(1);
        else if (!Seat(UPPER).computer && !Seat(LOWER).computer)
            sound = -1;
        else
            sound = CharacterSound(Seat(Seat(UPPER).computer ? UPPER : LOWER).kind);
        QueueFlyBy(1, sound, 1);
    }
    TakeTable(w);
    if (helicopter_)
        QueueVictoryFlight(1);
    QueueEndRemark(w);
}

// LOWER is preferred when both seats are computers; -1 means that both are persons and there is no
// one to speak.
int WarRules::Speaker() const {
    if (Seat(LOWER).computer)
        return LOWER;
    if (Seat(UPPER).computer)
        return UPPER;
    return -1;
}

}  // namespace war
