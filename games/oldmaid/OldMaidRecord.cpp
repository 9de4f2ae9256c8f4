// The saved state of Old Maid: 134 signed bytes: the phase, the deck choice,
// the hints, the turn, the dealer, the deck list's codes, and per seat its
// troll marks (16 bits) and its hand as deck list positions.
#include <cstdio>
#include <cstring>

#include "games/oldmaid/OldMaidRules.h"

namespace oldmaid {

namespace {

// The deck's 53 bytes fill 7 to 59, and 61 to 63 stay unused. These offsets are the saved format:
// moving one makes existing blocks unreadable.
enum Offset : int {
    AT_PHASE = 0,
    AT_DECK_CHOICE = 1,
    AT_HINTS = 2,
    AT_CURRENT = 3,
    AT_DEALER = 4,
    AT_MAY_PICK = 5,
    AT_DECK_TOP = 6,
    AT_DECK = 7,
    AT_SEATS_DONE = 60,
    AT_SEATS = 64,
};
// The stride from seat to seat, of which two bytes hold the marks and 14 the hand. The last seat
// starts at 64 + 3 * 18 = 118 and its hand ends at 134, the block size, so nothing may be written
// to its last two bytes.
constexpr int kSeatBytes = 18;

// Lets a stored 255 come back as -1, the mark of an empty hand slot or a used-up deck.
int8_t Signed(uint8_t b) { return static_cast<int8_t>(b); }
// Low byte first, matching the order in which Pack writes the marks.
int16_t Get16(const uint8_t* b) { return static_cast<int16_t>(b[0] | b[1] << 8); }

// Returns false so that a check can report and leave in one statement.
bool Fail(char* why, const char* text) {
    if (why)
        std::snprintf(why, 96, "%s", text);
    return false;
}

}  // namespace

void OldMaidRules::Pack(uint8_t* b) const {
    // Clears the gaps too, so equal games give equal blocks.
    std::memset(b, 0, kSaveSize);
    b[AT_PHASE] = static_cast<uint8_t>(phase_);
    b[AT_DECK_CHOICE] = static_cast<uint8_t>(deckChoice_);
    b[AT_HINTS] = static_cast<uint8_t>(hints_);
    b[AT_CURRENT] = static_cast<uint8_t>(current_);
    b[AT_DEALER] = static_cast<uint8_t>(dealer_);
    // Only the current seat's flag is kept; Unpack gives it back to that same seat.
    b[AT_MAY_PICK] = static_cast<uint8_t>(ValidSeat(current_) ? seats_[current_].mayPick : 0);
    b[AT_SEATS_DONE] = static_cast<uint8_t>(seatsDone_);
    b[AT_DECK_TOP] = static_cast<uint8_t>(deckTop_);
    for (int i = 0; i < kFullDeck; ++i)
        b[AT_DECK + i] = i < deckCount_ ? deck_[i] : kNoCard;
    for (int s = 0; s < kSeats; ++s) {
        uint8_t* seat = b + AT_SEATS + kSeatBytes * s;
        seat[0] = static_cast<uint8_t>(seats_[s].trollMarks);
        seat[1] = static_cast<uint8_t>(seats_[s].trollMarks >> 8);
        const OldMaidHand& h = seats_[s].hand;
        // Hands are stored as indexes into the deck bytes above, not as codes. Cards past
        // kSavedHandCards are dropped, so the caller has to look at LargestHand first.
        for (int i = 0; i < kSavedHandCards; ++i)
            seat[2 + i] = static_cast<uint8_t>(i < h.count ? DeckPosition(h.cards[i]) : -1);
    }
}

int OldMaidRules::SavedDeckChoice(const uint8_t* b) { return Signed(b[AT_DECK_CHOICE]); }
int OldMaidRules::SavedHints(const uint8_t* b) { return Signed(b[AT_HINTS]); }

bool OldMaidRules::CheckSaved(const uint8_t* b, int size, char* why) {
    // Comes first because every later read relies on the full length.
    if (!b || size != kSaveSize)
        return Fail(why, "the block is not 134 bytes");
    int phase = Signed(b[AT_PHASE]);
    // The dealing phase is refused: Unpack restores each game as fully dealt.
    if (phase != PHASE_FIRST_PAIRS && phase != PHASE_DRAW)
        return Fail(why, "phase outside 1..2");
    int current = Signed(b[AT_CURRENT]), dealer = Signed(b[AT_DEALER]);
    if (!ValidSeat(current) || !ValidSeat(dealer))
        return Fail(why, "current seat or dealer outside 0..3");
    int mayPick = Signed(b[AT_MAY_PICK]), done = Signed(b[AT_SEATS_DONE]);
    if ((mayPick != 0 && mayPick != 1) || done < 0 || done > kSeats)
        return Fail(why, "the may-pick flag or the seats done out of range");
    int deckChoice = SavedDeckChoice(b), hints = SavedHints(b);
    if ((deckChoice != DECK_STANDARD && deckChoice != DECK_TROLL) || (hints != 0 && hints != 1))
        return Fail(why, "the deck choice or the hints out of range");
    // The saved variant's deck: its cards once each, the rest empty.
    int count = deckChoice == DECK_STANDARD ? kStandardDeck : kFullDeck;
    int top = Signed(b[AT_DECK_TOP]);
    // -1 is valid and means that every card has been dealt.
    if (top < -1 || top >= count)
        return Fail(why, "deck top index outside the deck");
    bool seen[256] = {};
    for (int i = 0; i < kFullDeck; ++i) {
        uint8_t code = b[AT_DECK + i];
        if (i >= count) {
            if (code != kNoCard)
                return Fail(why, "a card past the end of the deck");
            continue;
        }
        // A 51-card deck may hold neither the troll card nor the removable queen, even though both
        // are cards.
        bool fits = IsCard(code) && (count == kFullDeck || (code != kTrollCode && code != kRemovableQueen));
        if (!fits || seen[code])
            return Fail(why, "the deck is not the saved variant's");
        seen[code] = true;
    }
    // The hands: deck positions, each in one hand once.
    bool held[kFullDeck] = {};
    int inHands = 0;
    for (int s = 0; s < kSeats; ++s) {
        const uint8_t* seat = b + AT_SEATS + kSeatBytes * s;
        int marks = Get16(seat);
        if (marks < 0 || marks >= kMarksForGame)
            return Fail(why, "troll marks outside 0..2");
        for (int i = 0; i < kSavedHandCards; ++i) {
            int position = Signed(seat[2 + i]);
            if (position == -1)
                continue;
            // held is shared by all four seats, so a card is refused whether it appears twice in
            // one hand or in two hands.
            if (position < 0 || position >= count || held[position])
                return Fail(why, "a hand position outside the deck or held twice");
            held[position] = true;
            ++inHands;
        }
    }
    if (inHands == 0)
        return Fail(why, "no card in play");
    // What is in no hand was thrown away in pairs; the troll card is never.
    int thrown[16] = {};
    for (int i = 0; i < count; ++i) {
        uint8_t code = b[AT_DECK + i];
        if (held[i])
            continue;
        if (code == kTrollCode)
            return Fail(why, "the troll card is in no hand");
        ++thrown[RankOf(code)];
    }
    // Cards leave play two of a rank, so the number missing must be even. Three queens with two
    // thrown pass; four sevens with three in hands leave one missing and fail.
    for (int rank = 0; rank < 16; ++rank)
        if (thrown[rank] % 2 != 0)
            return Fail(why, "a card is missing from its pair");
    return true;
}

bool OldMaidRules::WaitsOnlyForThePerson(const uint8_t* b) {
    int current = Signed(b[AT_CURRENT]);
    if (current == kPersonSeat)
        return true;
    // From here on a computer seat is to act. A pending pick would need a click that it cannot
    // give.
    if (Signed(b[AT_MAY_PICK]))
        return false;
    if (Signed(b[AT_PHASE]) != PHASE_DRAW)
        return true;
    // FindPair needs real hands, so the block is unpacked into a scratch game. The seeds do not
    // matter, since the saved deck replaces the shuffled one.
    OldMaidRules restored(0, 0);
    restored.Unpack(b);
    return !restored.FindPair(current, nullptr, nullptr);
}

void OldMaidRules::Unpack(const uint8_t* b) {
    int choice = SavedDeckChoice(b);
    // Must come first: it resets the seats, moves the dealer on and shuffles, and the saved values
    // then overwrite the results. The shuffle still advances the deck's generator.
    Start(choice, SavedHints(b));
    phase_ = Signed(b[AT_PHASE]);
    current_ = Signed(b[AT_CURRENT]);
    dealer_ = Signed(b[AT_DEALER]);
    seatsDone_ = Signed(b[AT_SEATS_DONE]);
    deckCount_ = choice == DECK_STANDARD ? kStandardDeck : kFullDeck;
    // Restored before the hands, whose saved positions are looked up in deck_.
    std::memcpy(deck_, b + AT_DECK, static_cast<size_t>(deckCount_));
    deckTop_ = Signed(b[AT_DECK_TOP]);
    dealt_ = deckCount_;
    dealComplete_ = 1;
    for (int s = 0; s < kSeats; ++s) {
        const uint8_t* seat = b + AT_SEATS + kSeatBytes * s;
        OldMaidSeat& f = seats_[s];
        f.trollMarks = Get16(seat);
        f.hand.Clear();
        for (int i = 0; i < kSavedHandCards; ++i) {
            int position = Signed(seat[2 + i]);
            // Skips the -1 of empty slots, so the cards close up in the hand.
            if (position >= 0 && position < deckCount_)
                f.hand.Append(deck_[position]);
        }
    }
    if (ValidSeat(current_))
        seats_[current_].mayPick = Signed(b[AT_MAY_PICK]);
}

}  // namespace oldmaid
