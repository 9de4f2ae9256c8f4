/*
 * Turns bridge moves and table states into byte records and back, so that machines can exchange
 * and compare them. The factories write a type byte and the fields of that type at fixed offsets,
 * and the code converters translate calls, cards, seats and strains. WriteBridgeSnapshot puts the
 * current deal into a state record, and CompareBridgeSnapshots decides whether two such records
 * agree. CheckReceivedBridgeMove tests a move against the deal history without changing it. It
 * belongs before the move is applied, because some converters turn a bad code into a valid-looking
 * value.
 */
#include "games/bridge/BridgeMoves.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "shell/UserRecord.h"

int32_t BridgeMove::Seed() const { return rec::GetI32(bytes + 4); }

BridgeMove BridgeMove::Deal(int32_t seed) {
    BridgeMove m;
    m.bytes[0] = kBridgeMoveDeal;
    rec::SetI32(m.bytes + 4, seed);
    return m;
}

BridgeMove BridgeMove::Bid(int bidCode) {
    BridgeMove m;
    m.bytes[0] = kBridgeMoveBid;
    m.bytes[8] = uint8_t(bidCode);
    return m;
}

BridgeMove BridgeMove::Play(int rankCode, int suitCode) {
    BridgeMove m;
    m.bytes[0] = kBridgeMovePlay;
    m.bytes[9] = uint8_t(rankCode);
    m.bytes[10] = uint8_t(suitCode);
    return m;
}

// Characters go to bytes 11 to 14 and seat codes to bytes 15 to 18, with the same index in both
// runs. CheckReceivedBridgeMove reads these offsets too, so they must change together.
BridgeMove BridgeMove::SeedAI(const uint8_t characters[4], const uint8_t seatCodes[4], uint8_t scoring,
                              uint8_t firstDealer) {
    BridgeMove m;
    m.bytes[0] = kBridgeMoveSeedAI;
    for (int i = 0; i < 4; ++i) {
        m.bytes[11 + i] = characters[i];
        m.bytes[15 + i] = seatCodes[i];
    }
    m.bytes[19] = scoring;
    m.bytes[20] = firstDealer;
    return m;
}

int BridgeBidCode(BridgeCall call) {
    const BridgeCallKind kind = call.Kind();
    if (kind == BridgeCallKind::Pass)
        return 0;
    if (kind == BridgeCallKind::Double)
        return 1;
    if (kind == BridgeCallKind::Redouble)
        return 2;
    const BridgeBid bid = call.Bid();
    // Five strains to a level, after the three codes for pass, double and redouble: one club is 3,
    // three no-trump is 3 + 5 * 2 + 5 - 1 = 17, and seven no-trump is 37.
    return 3 + 5 * (bid.Level().Number() - 1) + bid.Strain().Number() - 1;
}

BridgeCall BridgeCallOfBidCode(int code) {
    if (code == 0)
        return BridgeCall(BridgeCallKind::Pass);
    if (code == 1)
        return BridgeCall(BridgeCallKind::Double);
    if (code == 2)
        return BridgeCall(BridgeCallKind::Redouble);
    // A code outside the range gives the no-call value, which CheckReceivedBridgeMove relies on to
    // refuse it.
    if (code < 3 || code > 37)
        return BridgeCall();
    // The reverse of BridgeBidCode: 17 gives level 14 / 5 + 1 = 3 and strain 14 % 5 + 1 = 5,
    // no-trump. The level's own byte holds the number in its high nibble, hence the shift.
    const int level = (code - 3) / 5 + 1, strain = (code - 3) % 5 + 1;
    return BridgeCall(BridgeBid(BridgeLevel(uint8_t(level << 4)), BridgeStrain(uint8_t(strain))));
}

// Rank codes run downwards from the ace: code 1 becomes rank value 13 and code 13 becomes 1, the
// two. Bad codes do not fail but fall back to a two or to clubs, so BridgeCodesAreCard has to be
// asked first when the codes come from outside.
BridgeCard BridgeCardOfCodes(int rankCode, int suitCode) {
    const BridgeSuit suit = suitCode == 4 ? BridgeSuit::Spades : suitCode == 3 ? BridgeSuit::Hearts
                          : suitCode == 1 ? BridgeSuit::Diamonds : BridgeSuit::Clubs;
    const BridgeRank rank = rankCode >= 1 && rankCode <= 13 ? BridgeRank(uint8_t(14 - rankCode)) : BridgeRank::Two;
    return BridgeCard(rank, suit);
}

bool BridgeCodesAreCard(int rankCode, int suitCode) {
    return rankCode >= 1 && rankCode <= 13 && suitCode >= 1 && suitCode <= 4;
}

// Net codes are the seat codes turned by half a table. Adding 2 twice comes back to the start
// modulo 4, so the function below uses the same sum: 1 becomes 3, and 3 becomes 1.
int BridgeNetSeatCode(BridgeSeat seat) { return (seat.Code() + 2) & 3; }

BridgeSeat BridgeSeatOfNetCode(int code) { return BridgeSeat::FromCode((code + 2) & 3); }

int BridgeStrainCode(BridgeStrain strain) {
    // No-trump is handled first because it has no suit to ask. The suits use the display order,
    // which is not the strain number that BridgeBidCode uses.
    if (strain == BridgeStrain::NoTrump)
        return 5;
    return strain.Suit().DisplayOrder();
}

void BridgeCardText(int rankCode, int suitCode, char* out) {
    // Rank code 1 gives 14, the ace, and code 4 gives 11, the jack; code 5 gives 10 and is printed
    // as a number, so the ten of spades reads "10S".
    const int face = 15 - rankCode;
    static const char* const kFaces[] = {"J", "Q", "K", "A"};
    static const char* const kSuits[] = {"", "D", "C", "H", "S"};
    char value[8];
    if (face >= 11 && face <= 14)
        std::snprintf(value, sizeof value, "%s", kFaces[face - 11]);
    else
        std::snprintf(value, sizeof value, "%hd", short(face));
    std::snprintf(out, 8, "%.4s%s", value, suitCode >= 1 && suitCode <= 4 ? kSuits[suitCode] : "");
}

void WriteBridgeSnapshot(const DealHistory& history, const BridgeNetPlayer players[4], uint8_t replacement,
                         uint8_t* record) {
    // Cleared first so that fields skipped below, such as the contract or the trick number, do not
    // keep bytes from an earlier use of the record. The header in front is the caller's.
    std::memset(record + kBridgeStateSnapshot, 0, kBridgeStateSize - kBridgeStateSnapshot);
    record[12] = replacement;
    record[13] = record[14] = record[15] = 0;
    record[kBridgeStateMove] = kBridgeMoveNone;
    const BridgeAuction* a = history.CurrentAuction();
    if (history.AuctionCount() == 0 || !a) {
        // Seat codes stop at 3, so 255 in the dealer's byte can mark a record without a deal.
        // CompareBridgeSnapshots looks for this mark.
        record[40] = 255;
        return;
    }
    record[40] = uint8_t(BridgeNetSeatCode(a->Dealer()));
    record[41] = a->IsOver() ? 1 : 0;
    const BridgeContract c = a->Contract();
    if (c.IsNone()) {
        // A declarer code of 4 lies outside the seats and means that there is no contract yet; the
        // doubling, level and strain stay 0.
        record[45] = 4;
    } else {
        const BridgeDoubling d = c.Doubling();
        record[42] = d == BridgeDoubling::Undoubled ? 1 : d == BridgeDoubling::Doubled ? 2 : 3;
        record[43] = uint8_t(c.Bid().Level().Number());
        record[44] = uint8_t(BridgeStrainCode(c.Bid().Strain()));
        record[45] = uint8_t(BridgeNetSeatCode(a->Declarer()));
        const BridgePlay* p = history.CurrentPlay();
        // The trick number is written only once the auction is over and the play has started;
        // until then it stays 0.
        if (a->IsOver() && history.PlayCount() > 0 && p && p->IsStarted())
            record[46] = uint8_t(p->TrickNumber());
    }
    for (int i = 0; i < 4; ++i) {
        uint8_t* b = record + 47 + kBridgePlayerBlock * i;
        b[0] = players[i].seatCode;
        b[1] = players[i].kind;
        // Ranks and suits are two parallel runs of 13 bytes, so a card is the pair at the same
        // index in both.
        std::memcpy(b + 2, players[i].ranks, 13);
        std::memcpy(b + 15, players[i].suits, 13);
    }
}

// Returns 1 when the states agree and 0 when they differ. Two records without a deal agree
// whatever else they hold; if only one lacks a deal, the dealer bytes differ and the loop below
// returns 0.
int CompareBridgeSnapshots(const uint8_t* a, const uint8_t* b) {
    if (a[40] == 255 && b[40] == 255)
        return 1;
    if (a[12] != b[12])
        return 0;
    for (int i = 40; i <= 46; ++i)
        if (a[i] != b[i])
            return 0;
    auto contains = [](const uint8_t* block, uint8_t rank, uint8_t suit) {
        for (int k = 0; k < 13; ++k)
            if (block[2 + k] == rank && block[15 + k] == suit)
                return true;
        return false;
    };
    for (int i = 0; i < 4; ++i) {
        const uint8_t* x = a + 47 + kBridgePlayerBlock * i;
        const uint8_t* y = b + 47 + kBridgePlayerBlock * i;
        if (x[0] != y[0] || x[1] != y[1])
            return 0;
        // Cards may stand in a different order on each machine, so they are looked up rather than
        // compared slot by slot. Both directions are needed because slots can repeat a pair:
        // thirteen equal empty slots would all be found in a hand with one such slot and twelve
        // cards.
        for (int k = 0; k < 13; ++k)
            if (!contains(y, x[2 + k], x[15 + k]) || !contains(x, y[2 + k], y[15 + k]))
                return 0;
    }
    return 1;
}

void DescribeBridgeMove(const BridgeMove& move, const char* positionName, char* out, int size) {
    if (!out || size <= 0)
        return;
    // Ended at once, so a move type the switch does not know leaves an empty text.
    out[0] = 0;
    const size_t n = size_t(size);
    switch (move.Type()) {
    case kBridgeMoveNone: std::snprintf(out, n, "NONE"); break;
    case kBridgeMoveSeedAI: std::snprintf(out, n, "SEEDAI: seed = %hd", short(move.bytes[14])); break;
    case kBridgeMoveDeal: std::snprintf(out, n, "DEAL: seed = %d", int(move.Seed())); break;
    case kBridgeMoveBid: std::snprintf(out, n, "BID: %s: %hd", positionName, short(move.BidCode())); break;
    case kBridgeMovePlay: {
        char card[8];
        BridgeCardText(move.RankCode(), move.SuitCode(), card);
        std::snprintf(out, n, "PLAY: %s: %s", positionName, card);
        break;
    }
    default: break;
    }
}

namespace {

// Returns false in every case, so a check can refuse and give its reason in one statement. The
// reason may be null; otherwise it needs 96 bytes, and longer text is cut.
__attribute__((format(printf, 2, 3))) bool Refuse(char* why, const char* format, ...) {
    if (why) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(why, 96, format, args);
        va_end(args);
    }
    return false;
}

}  // namespace

// The move is judged by the step the history has reached: SEEDAI is accepted only before the game
// is set up, the other types only after it and at their own step.
bool CheckReceivedBridgeMove(const BridgeMove& move, const DealHistory& history, bool setUp, int computerSeats,
                             char* why) {
    const BridgeGameStep step = history.Step();
    switch (move.Type()) {
    case kBridgeMoveSeedAI: {
        if (setUp)
            return Refuse(why, "a second SEEDAI");
        const int read = computerSeats < 0 ? 0 : computerSeats > 3 ? 3 : computerSeats;
        bool used[kBridgeComputerCharacters] = {};
        for (int i = 0; i < 4; ++i) {
            // Only the entries for the computer seats and the last entry are checked. With two
            // computer seats these are bytes 11, 12 and 14, and byte 13 may hold anything. The
            // range test must come before used is indexed.
            if (i < read || i == 3) {
                const uint8_t c = move.bytes[11 + i];
                if (c >= kBridgeComputerCharacters || used[c])
                    return Refuse(why, "SEEDAI character %d", int(c));
                used[c] = true;
            }
        }
        // Four codes from 0 to 3 without a repeat give every seat exactly one player.
        bool seen[4] = {};
        for (int i = 0; i < 4; ++i) {
            const uint8_t s = move.bytes[15 + i];
            if (s > 3 || seen[s])
                return Refuse(why, "SEEDAI seat code %d", int(s));
            seen[s] = true;
        }
        if (move.bytes[20] > 3)
            return Refuse(why, "SEEDAI first dealer %d", int(move.bytes[20]));
        return true;
    }
    case kBridgeMoveDeal:
        if (!setUp || step != BridgeGameStep::kWaitForDeal)
            return Refuse(why, "a DEAL while no deal is awaited");
        return true;
    case kBridgeMoveBid: {
        const BridgeAuction* a = history.CurrentAuction();
        if (!setUp || step != BridgeGameStep::kWaitForCall || !a || a->IsOver())
            return Refuse(why, "a BID while no call is awaited");
        const BridgeCall call = BridgeCallOfBidCode(move.BidCode());
        // The no-call value is sorted out before IsLegal is asked, so an unknown code does not
        // reach the auction.
        if (call.IsNone() || !a->IsLegal(call))
            return Refuse(why, "BID code %d is not a legal call", move.BidCode());
        return true;
    }
    case kBridgeMovePlay: {
        const BridgePlay* p = history.CurrentPlay();
        if (!setUp || (step != BridgeGameStep::kWaitForLead && step != BridgeGameStep::kWaitForCard) || !p ||
            !p->IsStarted())
            return Refuse(why, "a PLAY while no card is awaited");
        // Must come before the conversion: rank code 0 with suit code 9 would otherwise pass as
        // the two of clubs.
        if (!BridgeCodesAreCard(move.RankCode(), move.SuitCode()))
            return Refuse(why, "PLAY codes %d %d", move.RankCode(), move.SuitCode());
        const BridgeCard card = BridgeCardOfCodes(move.RankCode(), move.SuitCode());
        // The card must still be held by the seat whose turn it is, and the play must also allow
        // it at this point of the trick.
        if (!p->HandOf(p->PlayerToPlay()).HasHeld(card) || !p->IsLegal(card))
            return Refuse(why, "PLAY of a card the seat to play may not play");
        return true;
    }
    default:
        return Refuse(why, "move type %d", int(move.Type()));
    }
}
