// War's 640-byte saved record: written, checked whole, read.
#include <cstring>

#include "games/war/WarRules.h"

namespace war {

namespace {

// Byte offsets into the record, shared by Pack, Check and Restore, so a changed value no longer
// fits records already saved. Two seats of 58 bytes from 128 end at 244, 52 table codes from 248
// end at 300, 52 two-byte x values end at 404 and the y values at 508, where the 56-byte battle
// record runs to 564.
enum : int {
    kPreGameAt = 66,
    kDeckAt = 74,
    kTopAt = 126,
    kSeatAt = 128,   // seat 0 (lower), then seat 1 (upper) 58 bytes on
    kSeatSize = 58,
    kCurrentAt = 244,
    kTableAt = 248,
    kTableXAt = 300,
    kTableYAt = 404,
    kBattleAt = 508,
    kWrecksAt = 564,
    kTankYAt = 588,
    kUpperPlayedAt = 600,
    kLowerPlayedAt = 604,
    kUpperTanksAt = 608,
    kLowerTanksAt = 610,
    kWarCards0At = 612,
    kWarCards1At = 614,
    kFaceDownAt = 616,
    kDealtAt = 618,
    kWarLayingAt = 620,
    kGameOverAt = 624,
    kTiedAt = 628,
    kUpperStreakAt = 632,
    kLowerStreakAt = 634,
    kWinningAt = 636,
};

// The record's tank order: seat 0's (the lower row), then seat 1's.
int TankOfEntry(int i) { return i < 3 ? 3 + i : i - 3; }

// A face-down table card lies in a row above y 21 or below y 336; its place
// in the row follows from its x.
uint8_t SlotOf(int x, int y) {
    // Both borders count as face up: y 21 and y 336 give 0. Outside them x 150 is place 1, x 151
    // to 210 place 2 and anything larger place 3.
    if (y >= 21 && y <= 336)
        return 0;
    return static_cast<uint8_t>(x <= 150 ? 1 : (x <= 210 ? 2 : 3));
}

}  // namespace

// Clearing all 56 bytes first keeps the unused gaps at 14, 22 and within each slot at 6 zero, so
// equal battles give equal bytes. The slots take 16 bytes each, upper at 24 and lower at 40,
// ending exactly at 56.
void WarBattle::Write(uint8_t* at) const {
    std::memset(at, 0, 56);
    PutI16(at, 0, decisions);
    PutI16(at, 2, upperTaken);
    PutI16(at, 4, lowerTaken);
    PutI16(at, 6, wars);
    PutI16(at, 8, upperWars);
    PutI16(at, 10, lowerWars);
    PutI16(at, 12, lastResult);
    PutI32(at, 16, warOn);
    PutI16(at, 20, depth);
    const WarSlot* slots[2] = {&upper, &lower};
    for (int i = 0; i < 2; ++i) {
        uint8_t* s = at + 24 + 16 * i;
        PutI16(s, 0, slots[i]->x);
        PutI16(s, 2, slots[i]->y);
        PutI16(s, 4, slots[i]->rank);
        PutI32(s, 8, slots[i]->warMode);
        PutI16(s, 12, slots[i]->placed);
        PutI16(s, 14, slots[i]->last);
    }
}

// Takes the fields from the offsets Write uses, so the two must change together. Nothing is
// range-checked here; Check calls this and then tests the values it returns.
WarBattle WarBattle::Read(const uint8_t* at) {
    WarBattle b;
    b.decisions = GetI16(at, 0);
    b.upperTaken = GetI16(at, 2);
    b.lowerTaken = GetI16(at, 4);
    b.wars = GetI16(at, 6);
    b.upperWars = GetI16(at, 8);
    b.lowerWars = GetI16(at, 10);
    b.lastResult = GetI16(at, 12);
    b.warOn = GetI32(at, 16);
    b.depth = GetI16(at, 20);
    WarSlot* slots[2] = {&b.upper, &b.lower};
    for (int i = 0; i < 2; ++i) {
        const uint8_t* s = at + 24 + 16 * i;
        slots[i]->x = GetI16(s, 0);
        slots[i]->y = GetI16(s, 2);
        slots[i]->rank = GetI16(s, 4);
        slots[i]->warMode = GetI32(s, 8);
        slots[i]->placed = GetI16(s, 12);
        slots[i]->last = GetI16(s, 14);
    }
    return b;
}

// Fills a buffer that must hold kSaveSize bytes. The step queue and its cursor are not part of the
// record, and Restore starts with an empty queue. The zero fill has a second use: the first zero
// byte ends a pile or the table list when it is read back.
void WarRules::Pack(uint8_t* r, int winning) const {
    std::memset(r, 0, kSaveSize);
    r[12] = r[13] = 0xFF;
    r[kPreGameAt] = preGame_ ? 1 : 0;
    PutI16(r, 70, 1);
    PutI16(r, 72, 1);
    std::memcpy(r + kDeckAt, deck_, kDeckSize);
    r[kTopAt] = static_cast<uint8_t>(static_cast<int8_t>(top_));
    for (int seat = 0; seat < 2; ++seat) {
        uint8_t* s = r + kSeatAt + kSeatSize * seat;
        const WarSeat& w = Seat(seat == 0 ? LOWER : UPPER);
        s[0] = seat == 0 ? 1 : 0;
        s[1] = w.computer ? 1 : 0;
        s[4] = w.lastCard;
        // Codes start at byte 5 of the seat's block, so a full pile of 52 ends at byte 56 and
        // still fits the 58 bytes. No card code is 0, since ranks start at 2, which leaves 0 free
        // as the end mark.
        for (size_t i = 0; i < w.pile.size() && i < static_cast<size_t>(kDeckSize); ++i)
            s[5 + i] = w.pile[i];
    }
    PutI32(r, kCurrentAt, current_);
    for (size_t i = 0; i < table_.size() && i < static_cast<size_t>(kDeckSize); ++i) {
        r[kTableAt + i] = table_[i].code;
        PutI16(r, kTableXAt + 2 * static_cast<int>(i), table_[i].x);
        PutI16(r, kTableYAt + 2 * static_cast<int>(i), table_[i].y);
    }
    battle_.Write(r + kBattleAt);
    for (int i = 0; i < 6; ++i) {
        PutI32(r, kWrecksAt + 4 * i, tanks_[TankOfEntry(i)].wreck ? 1 : 0);
        PutI16(r, kTankYAt + 2 * i, tanks_[TankOfEntry(i)].y);
    }
    PutI32(r, kUpperPlayedAt, upperPlayed_ ? 1 : 0);
    PutI32(r, kLowerPlayedAt, lowerPlayed_ ? 1 : 0);
    PutI16(r, kUpperTanksAt, Seat(UPPER).tanksLeft);
    PutI16(r, kLowerTanksAt, Seat(LOWER).tanksLeft);
    PutI16(r, kWarCards0At, Seat(LOWER).warCards);
    PutI16(r, kWarCards1At, Seat(UPPER).warCards);
    PutI16(r, kFaceDownAt, faceDown_);
    PutI16(r, kDealtAt, cardsDealt_);
    PutI32(r, kWarLayingAt, warLaying_ ? 1 : 0);
    PutI32(r, kGameOverAt, gameOver_ ? 1 : 0);
    PutI32(r, kTiedAt, tied_ ? 1 : 0);
    PutI16(r, kUpperStreakAt, Seat(UPPER).streak);
    PutI16(r, kLowerStreakAt, Seat(LOWER).streak);
    r[kWinningAt] = static_cast<uint8_t>(static_cast<int8_t>(winning));
}

// Tests the record without touching any game, and must pass before Restore, which takes the values
// as they are. It stops at the first failure; why, when given, receives a string literal, so
// nothing has to be freed, and it is left alone on success.
bool WarRules::Check(const uint8_t* r, int size, const char** why) {
    auto refuse = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!r || size != kSaveSize)
        return refuse("the record is not 640 bytes");
    // The deck: each of the 52 cards once.
    bool inDeck[256] = {};
    // Thirteen ranks in four suits allow just 52 codes, so 52 valid entries without a repeat are a
    // full deck.
    for (int i = 0; i < kDeckSize; ++i) {
        uint8_t code = r[kDeckAt + i];
        int rank = CodeRank(code), suit = CodeSuit(code);
        if (rank < 2 || rank > 14 || suit > 3)
            return refuse("a deck code that is no card");
        if (inDeck[code])
            return refuse("a card twice in the deck");
        inDeck[code] = true;
    }
    // Top and count are both needed, as -1 is also the value top_ starts with, when cardsDealt_ is
    // still 0.
    if (static_cast<int8_t>(r[kTopAt]) != -1 || GetI16(r, kDealtAt) != kDeckSize)
        return refuse("a game saved before its deal");
    // Every card in one place: a pile or the table.
    bool placed[256] = {};
    int cards = 0;
    // Accepts a code once, and only if the deck has it. The piles and the table share placed, so
    // the later test for 52 cards in total proves that none is missing or doubled.
    auto take = [&](uint8_t code) {
        if (!inDeck[code] || placed[code])
            return false;
        placed[code] = true;
        ++cards;
        return true;
    };
    int pileCounts[2] = {0, 0};
    for (int seat = 0; seat < 2; ++seat) {
        const uint8_t* s = r + kSeatAt + kSeatSize * seat;
        for (int i = 0; i < kDeckSize && s[5 + i] != 0; ++i) {
            if (!take(s[5 + i]))
                return refuse("a pile card that is no card or is somewhere else too");
            ++pileCounts[seat];
        }
    }
    int tableCount = 0;
    for (int i = 0; i < kDeckSize && r[kTableAt + i] != 0; ++i) {
        if (!take(r[kTableAt + i]))
            return refuse("a table card that is no card or is somewhere else too");
        int x = GetI16(r, kTableXAt + 2 * i), y = GetI16(r, kTableYAt + 2 * i);
        if (x < -1000 || x > 1000 || y < -1000 || y > 1000)
            return refuse("a table card far off the table");
        ++tableCount;
    }
    if (cards != kDeckSize)
        return refuse("cards missing from the piles and the table");
    int current = GetI32(r, kCurrentAt);
    if (current != 0 && current != 1)
        return refuse("current seat not 0 or 1");
    int faceDown = GetI16(r, kFaceDownAt);
    if (faceDown < 0 || faceDown > 3)
        return refuse("face-down count outside 0..3");
    for (int at : {kUpperPlayedAt, kLowerPlayedAt, kWarLayingAt, kGameOverAt, kTiedAt})
        if (GetI32(r, at) != 0 && GetI32(r, at) != 1)
            return refuse("a flag other than 0 or 1");
    if (GetI32(r, kGameOverAt) != 0 || GetI32(r, kTiedAt) != 0)
        return refuse("a game that is over");
    if (r[kPreGameAt] > 1)
        return refuse("pre-game flag other than 0 or 1");
    if (r[kWinningAt] > 2)
        return refuse("a \"Winning\" value other than 0, 1 or 2");
    for (int at : {kWarCards0At, kWarCards1At})
        if (GetI16(r, at) < 0 || GetI16(r, at) > 3)
            return refuse("war cards outside 0..3");
    for (int at : {kUpperStreakAt, kLowerStreakAt})
        if (GetI16(r, at) < 0 || GetI16(r, at) > kDeckSize)
            return refuse("a streak outside 0..52");
    // The tanks: 1 to 9 left a side, as many on the field as stand there.
    for (int side = 0; side < 2; ++side) {
        int left = GetI16(r, side == 0 ? kLowerTanksAt : kUpperTanksAt);
        if (left < 1 || left > 9)
            return refuse("tanks left outside 1..9");
        int live = 0;
        for (int i = 3 * side; i < 3 * side + 3; ++i) {
            int32_t wreck = GetI32(r, kWrecksAt + 4 * i);
            if (wreck != 0 && wreck != 1)
                return refuse("a wreck flag other than 0 or 1");
            live += wreck == 0 ? 1 : 0;
            int y = GetI16(r, kTankYAt + 2 * i);
            bool lower = side == 0;
            if (lower ? (y < kAdvanceLower || y > kRetreatLower) : (y < kRetreatUpper || y > kAdvanceUpper))
                return refuse("a tank outside its limits");
        }
        // At most three tanks a side stand on the field: with 5 left all three must stand, with 2
        // left exactly one entry must be a wreck.
        if (live != (left < 3 ? left : 3))
            return refuse("the tanks on the field do not match the tanks left");
    }
    WarBattle b = WarBattle::Read(r + kBattleAt);
    // Battles taken may sum to less than the decisions, but wars must match exactly: 10 decisions
    // with 4 and 5 taken pass, 3 wars with 1 and 1 fail.
    if (b.decisions < 0 || b.upperTaken < 0 || b.lowerTaken < 0 || b.wars < 0 || b.upperWars < 0 ||
        b.lowerWars < 0 || b.upperTaken + b.lowerTaken > b.decisions || b.upperWars + b.lowerWars != b.wars)
        return refuse("battle counts that do not add up");
    if (b.lastResult < -1 || b.lastResult > 1 || (b.warOn != 0 && b.warOn != 1) || b.depth < 0 || b.depth > 26)
        return refuse("a battle state outside its range");
    for (const WarSlot* s : {&b.upper, &b.lower})
        if ((s->warMode != 0 && s->warMode != 1) || s->placed < 0 || s->placed > 4 || s->rank < 0 || s->rank > 14)
            return refuse("a table slot outside its range");
    if (GetI32(r, kWarLayingAt) && !b.warOn)
        return refuse("war cards laid outside a war");
    // One card alone passes, as when only one seat has played its card.
    if (!b.warOn && tableCount > 1)
        return refuse("cards left on the table between battles");
    return true;
}

// Overwrites the game from a record that Check has passed; nothing is tested again. Who plays a
// seat is left as it stands, because computer and kind are not read. The war target is not set
// either: the "Winning" value goes back to the caller, which has to apply it.
int WarRules::Restore(const uint8_t* r) {
    preGame_ = r[kPreGameAt] != 0;
    std::memcpy(deck_, r + kDeckAt, kDeckSize);
    top_ = static_cast<int8_t>(r[kTopAt]);
    for (int seat = 0; seat < 2; ++seat) {
        const uint8_t* s = r + kSeatAt + kSeatSize * seat;
        WarSeat& w = Seat(seat == 0 ? LOWER : UPPER);
        w.pile.clear();
        for (int i = 0; i < kDeckSize && s[5 + i] != 0; ++i)
            w.pile.push_back(s[5 + i]);
        w.lastCard = 0;
        w.turn = false;
    }
    current_ = static_cast<int16_t>(GetI32(r, kCurrentAt) & 1);
    table_.clear();
    for (int i = 0; i < kDeckSize && r[kTableAt + i] != 0; ++i) {
        TableCard t;
        t.code = r[kTableAt + i];
        t.x = GetI16(r, kTableXAt + 2 * i);
        t.y = GetI16(r, kTableYAt + 2 * i);
        // The record has no face or place for a table card, so both follow from the position: a
        // card at x 180, y 10 gets place 2 and lies face down, one at y 200 lies face up.
        t.slot = SlotOf(t.x, t.y);
        t.faceUp = t.slot == 0;
        table_.push_back(t);
    }
    battle_ = WarBattle::Read(r + kBattleAt);
    for (int i = 0; i < 6; ++i) {
        tanks_[TankOfEntry(i)].wreck = GetI32(r, kWrecksAt + 4 * i) != 0;
        tanks_[TankOfEntry(i)].y = GetI16(r, kTankYAt + 2 * i);
    }
    upperPlayed_ = GetI32(r, kUpperPlayedAt) != 0;
    lowerPlayed_ = GetI32(r, kLowerPlayedAt) != 0;
    Seat(UPPER).tanksLeft = GetI16(r, kUpperTanksAt);
    Seat(LOWER).tanksLeft = GetI16(r, kLowerTanksAt);
    Seat(LOWER).warCards = GetI16(r, kWarCards0At);
    Seat(UPPER).warCards = GetI16(r, kWarCards1At);
    faceDown_ = GetI16(r, kFaceDownAt);
    cardsDealt_ = GetI16(r, kDealtAt);
    warLaying_ = GetI32(r, kWarLayingAt) != 0;
    gameOver_ = GetI32(r, kGameOverAt) != 0;
    tied_ = GetI32(r, kTiedAt) != 0;
    Seat(UPPER).streak = GetI16(r, kUpperStreakAt);
    Seat(LOWER).streak = GetI16(r, kLowerStreakAt);
    // Steps still queued for the previous game would otherwise be applied to the restored one.
    ClearSteps();
    return static_cast<int8_t>(r[kWinningAt]);
}

}  // namespace war
