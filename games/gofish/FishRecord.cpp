// The saved state of Go Fish: 329 bytes, each value the low byte of its
// field (read back sign-extended): flags, seats and options, the memory,
// the deck list, the pond and the four seats with their hands.
#include <cstdio>
#include <cstring>

#include "games/gofish/FishRules.h"

namespace fish {

namespace {

// The blocks follow each other without gaps: the memory takes 13 ranks by 4 seats, 52 bytes (10 to
// 61), the deck 52 (62 to 113), the pond 39 (114 to 152), and the seats 4 times 44, which ends at
// 329. A changed length moves every offset behind it.
enum Offset : int {
    AT_PRE_GAME = 0,
    AT_DEALER = 1,
    AT_TURN = 2,
    AT_PLAYERS = 3,
    AT_HAND_NUMBER = 4,
    AT_RESERVED = 5,
    AT_FISH_CARDS = 6,
    AT_BALLOONS = 7,
    AT_INPUT = 8,
    AT_DECK_TOP = 9,
    AT_MEMORY = 10,
    AT_DECK = 62,
    AT_POND = 114,
    AT_SEATS = 153,
};
// Room for 38 codes and the closing 255.
constexpr int kPondBytes = 39;
constexpr int kSeatBytes = 44;
// Room for 39 codes and the closing 255: a hand without a book holds at most three cards of each
// of the 13 ranks. With the four bytes in front this makes kSeatBytes.
constexpr int kHandBytes = 40;

// Brings small negative values back: a deck top of -1 is stored as 255 and read as -1 again.
int8_t Signed(uint8_t b) { return static_cast<int8_t>(b); }

// A given why must have room for 96 bytes; null drops the reason.
bool Fail(char* why, const char* text) {
    if (why)
        std::snprintf(why, 96, "%s", text);
    return false;
}

// The codes of a list ended by 255 within max bytes; -1 when no end.
int ListLength(const uint8_t* b, int max) {
    for (int i = 0; i < max; ++i)
        if (b[i] == kNoCard)
            return i;
    return -1;
}

}  // namespace

// The ask under way (askedSeat_, askedRank_, taken_, turnPasses_) and the seats in play are not
// stored: Unpack clears the first and works the second out from the player count. b needs
// kSaveSize bytes.
void FishRules::Pack(uint8_t* b) const {
    // Filling with 255 first gives the pond and each hand their end mark, so the loops below write
    // codes only.
    std::memset(b, kNoCard, kSaveSize);
    b[AT_PRE_GAME] = static_cast<uint8_t>(preGame_);
    b[AT_DEALER] = static_cast<uint8_t>(dealer_);
    b[AT_TURN] = static_cast<uint8_t>(turn_);
    b[AT_PLAYERS] = static_cast<uint8_t>(playerCount_);
    b[AT_HAND_NUMBER] = static_cast<uint8_t>(handNumber_);
    b[AT_RESERVED] = static_cast<uint8_t>(reserved_);
    b[AT_FISH_CARDS] = static_cast<uint8_t>(fishCards_);
    b[AT_BALLOONS] = static_cast<uint8_t>(balloons_);
    b[AT_INPUT] = static_cast<uint8_t>(inputPhase_);
    b[AT_DECK_TOP] = static_cast<uint8_t>(deckTop_);
    for (int r = 0; r < kRanks; ++r)
        for (int s = 0; s < kSeats; ++s)
            b[AT_MEMORY + 4 * r + s] = static_cast<uint8_t>(memory_[r][s]);
    std::memcpy(b + AT_DECK, deck_, kDeckSize);
    // Stops after 38 codes so that the last pond byte keeps its 255; the hands stop after 39 for
    // the same reason.
    for (int i = 0; i < pondCount_ && i < kPondBytes - 1; ++i)
        b[AT_POND + i] = pond_[i];
    for (int s = 0; s < kSeats; ++s) {
        uint8_t* seat = b + AT_SEATS + kSeatBytes * s;
        const FishSeat& f = seats_[s];
        seat[0] = static_cast<uint8_t>(f.position);
        seat[1] = static_cast<uint8_t>(f.style);
        seat[2] = static_cast<uint8_t>(f.books);
        seat[3] = static_cast<uint8_t>(f.handWins);
        for (int i = 0; i < f.hand.count && i < kHandBytes - 1; ++i)
            seat[4 + i] = f.hand.cards[i];
    }
}

// Unpack copies without these tests, so a block has to pass here first. It only reads the block
// and changes no game.
bool FishRules::CheckSaved(const uint8_t* b, int size, char* why) {
    if (!b || size != kSaveSize)
        return Fail(why, "the block is not 329 bytes");
    // Tested before the seats, whose expected positions and emptiness are worked out from this
    // count.
    int players = Signed(b[AT_PLAYERS]);
    if (players < 2 || players > 4)
        return Fail(why, "player count outside 2..4");
    if (b[AT_FISH_CARDS] > 1 || b[AT_BALLOONS] > 1)
        return Fail(why, "the card style or the balloons option is neither 0 nor 1");
    int input = Signed(b[AT_INPUT]);
    if (input != INPUT_ASK && input != INPUT_RESTORED)
        return Fail(why, "the game does not wait for an ask");
    int top = Signed(b[AT_DECK_TOP]);
    if (top < -1 || top >= kDeckSize)
        return Fail(why, "deck top index outside -1..51");
    // The deck list: every card once.
    bool seen[kDeckSize] = {};
    for (int i = 0; i < kDeckSize; ++i) {
        int index = CardIndex(b[AT_DECK + i]);
        if (index < 0)
            return Fail(why, "a deck entry is no card");
        if (seen[index])
            return Fail(why, "a card twice in the deck");
        seen[index] = true;
    }
    // Hands and pond: cards of the deck, each in one place.
    bool placed[kDeckSize] = {};
    int rankCount[kAce + 1] = {};
    // Shared by the pond and the hands, so a card lying in both, or in two hands, fails at its
    // second call. It also counts the ranks for the book test at the end.
    auto place = [&](uint8_t code) {
        int index = CardIndex(code);
        if (index < 0 || placed[index])
            return false;
        placed[index] = true;
        ++rankCount[RankOf(code)];
        return true;
    };
    int pond = ListLength(b + AT_POND, kPondBytes);
    if (pond < 0)
        return Fail(why, "the pond has no end");
    for (int i = 0; i < pond; ++i)
        if (!place(b[AT_POND + i]))
            return Fail(why, "a pond card is no card or lies in two places");
    int books = 0;
    int dealer = Signed(b[AT_DEALER]), turn = Signed(b[AT_TURN]);
    for (int s = 0; s < kSeats; ++s) {
        const uint8_t* seat = b + AT_SEATS + kSeatBytes * s;
        bool inPlay = SeatInPlay(s, players);
        // These must equal what SeatPlayers sets for the same player count.
        if (Signed(seat[0]) != SeatPosition(s, players) || Signed(seat[1]) != (s == 0 ? 0 : 3))
            return Fail(why, "a seat's position or style does not fit the player count");
        int seatBooks = Signed(seat[2]), wins = Signed(seat[3]);
        if (seatBooks < 0 || seatBooks > kRanks || wins < 0 || wins > kWinsForGame)
            return Fail(why, "books or hand wins out of range");
        int n = ListLength(seat + 4, kHandBytes);
        if (n < 0)
            return Fail(why, "a hand has no end");
        if (!inPlay && (n > 0 || seatBooks > 0 || wins > 0))
            return Fail(why, "an empty seat holds cards or books");
        // Zero lies below every rank, so the first card passes; equal neighbours pass too, and
        // only a falling rank is refused.
        int lastRank = 0;
        int perRank[kAce + 1] = {};
        for (int i = 0; i < n; ++i) {
            uint8_t code = seat[4 + i];
            if (!place(code))
                return Fail(why, "a hand card is no card or lies in two places");
            if (RankOf(code) < lastRank)
                return Fail(why, "a hand is not sorted by rank");
            lastRank = RankOf(code);
            if (++perRank[lastRank] >= 4)
                return Fail(why, "a hand holds a book");
        }
        if ((s == dealer || s == turn) && !inPlay)
            return Fail(why, "the dealer or the turn is an empty seat");
        if (s == turn && n == 0)
            return Fail(why, "the seat to ask holds no cards");
        books += seatBooks;
    }
    // The seat loop only compares these two with seat numbers, so a value such as 7 matches no
    // seat there and is caught here.
    if (dealer < 0 || dealer >= kSeats || turn < 0 || turn >= kSeats)
        return Fail(why, "dealer or turn outside 0..3");
    // The cards in no hand and not in the pond are the books laid down.
    int ranksDown = 0;
    // A rank found in no hand and not in the pond counts as laid down. If two seats have 3 and 2
    // books, five ranks must be gone and the other eight present with four cards each, 32 in all.
    for (int rank = kFirstRank; rank <= kAce; ++rank) {
        if (rankCount[rank] == 0)
            ++ranksDown;
        else if (rankCount[rank] != 4)
            return Fail(why, "a rank is partly laid down");
    }
    if (ranksDown != books)
        return Fail(why, "the books do not match the cards laid down");
    return true;
}

// Copies the values as stored; the player count is clamped later, in NewGame.
void FishRules::SavedOptions(const uint8_t* b, FishOptions* options) {
    options->players = Signed(b[AT_PLAYERS]);
    options->reserved = Signed(b[AT_RESERVED]);
    options->fishCards = Signed(b[AT_FISH_CARDS]);
    options->balloons = Signed(b[AT_BALLOONS]);
}

void FishRules::Unpack(const uint8_t* b) {
    FishOptions options;
    SavedOptions(b, &options);
    NewGame(options);
    preGame_ = Signed(b[AT_PRE_GAME]);
    inputPhase_ = Signed(b[AT_INPUT]);
    // Run for its side effects: it marks the seats in play and clears the ask. It also shuffles,
    // raises the hand number and may move the dealer, so those fields are written only after it.
    SetUpHand();
    dealer_ = Signed(b[AT_DEALER]);
    // SetTurn ignores a seat at or above the player count, which NewGame has already set.
    SetTurn(Signed(b[AT_TURN]));
    handNumber_ = Signed(b[AT_HAND_NUMBER]);
    std::memcpy(deck_, b + AT_DECK, kDeckSize);
    deckTop_ = Signed(b[AT_DECK_TOP]);
    for (int r = 0; r < kRanks; ++r)
        for (int s = 0; s < kSeats; ++s)
            memory_[r][s] = Signed(b[AT_MEMORY + 4 * r + s]);
    for (int s = 0; s < kSeats; ++s) {
        const uint8_t* seat = b + AT_SEATS + kSeatBytes * s;
        FishSeat& f = seats_[s];
        f.position = Signed(seat[0]);
        f.style = Signed(seat[1]);
        f.books = Signed(seat[2]);
        f.handWins = Signed(seat[3]);
        f.hand.Clear();
        // Append keeps the stored order, so the hand is sorted by rank only because the saved one
        // was.
        for (int i = 0; i < kHandBytes && seat[4 + i] != kNoCard; ++i)
            f.hand.Append(seat[4 + i]);
    }
    pondCount_ = 0;
    for (int i = 0; i < kPondBytes && b[AT_POND + i] != kNoCard; ++i)
        pond_[pondCount_++] = b[AT_POND + i];
}

}  // namespace fish
