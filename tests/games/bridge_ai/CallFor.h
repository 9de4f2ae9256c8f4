#pragma once
// Test seam of the computer bidder: the call a hand makes after the calls
// so far, with all 38 ratings. Hands are written "S:KQ74 H:AJ83 D:952 C:63"
// (T or 10 for the ten, "-" or nothing for a void); calls "1D P 1S 2H X"
// (P pass, X double, XX redouble, N or NT notrump), the dealer first.
#include <gtest/gtest.h>

#include <string>

#include "games/bridge/BridgeAuction.h"
#include "games/bridge/BridgeHand.h"
#include "games/bridge_ai/BridgePlayerAI.h"
#include "tests/games/bridge/BridgeTestSupport.h"

namespace bridge_ai_test {

// Vulnerability of the bidder's side ("we") and of the other side.
enum class Vul { kNone, kWe, kThey, kBoth };

inline BridgeSuit SuitOfLetter(char c) {
    return c == 'C' ? BridgeSuit::Clubs : c == 'D' ? BridgeSuit::Diamonds : c == 'H' ? BridgeSuit::Hearts
                                                                                     : BridgeSuit::Spades;
}

inline BridgeRank RankOfLetter(char c) {
    switch (c) {
    case 'A': return BridgeRank::Ace;
    case 'K': return BridgeRank::King;
    case 'Q': return BridgeRank::Queen;
    case 'J': return BridgeRank::Jack;
    case 'T': return BridgeRank::Ten;
    default: return BridgeRank(uint8_t(c - '1'));
    }
}

// "S:KQ74 H:AJ83 D:952 C:63": the cards in the order written.
inline BridgeHand Hand(const std::string& text) {
    BridgeHand hand;
    BridgeSuit suit = BridgeSuit::Spades;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (i + 1 < text.size() && text[i + 1] == ':') {
            suit = SuitOfLetter(ch);
            ++i;
        } else if (ch == '1' && i + 1 < text.size() && text[i + 1] == '0') {
            hand.AddCard(BridgeCard(BridgeRank::Ten, suit));
            ++i;
        } else if (ch != ' ' && ch != '-') {
            hand.AddCard(BridgeCard(RankOfLetter(ch), suit));
        }
    }
    return hand;
}

// "10S", "TS", "AH".
inline BridgeCard CardOf(const std::string& text) { return bridge_test::Card(text); }

// "1S", "2N" or "2NT", "P", "X", "XX".
inline BridgeCall Call(const std::string& text) { return bridge_test::CallOfText(text); }

// Dealer 'N', 'E', 'S' or 'W'.
inline BridgeSeat SeatOf(char c) {
    return c == 'N' ? BridgeSeat::Seat4 : c == 'E' ? BridgeSeat::Seat3 : c == 'S' ? BridgeSeat::Seat2 : BridgeSeat::Seat1;
}

inline BridgeAuction Auction(char dealer, const std::string& calls) {
    BridgeAuction a;
    bridge_test::MakeCalls(a, SeatOf(dealer), calls);
    return a;
}

// "1S", "2NT", "Pass", "Dbl", "Rdbl".
inline std::string Text(BridgeCall call) {
    char buf[8];
    BridgeCallText(call, buf);
    return buf;
}

struct CallResult {
    BridgeCall call;
    int ratings[kCallCount];

    std::string Text() const { return bridge_ai_test::Text(call); }
    int Rating(const std::string& call) const { return ratings[CallIndexOf(bridge_ai_test::Call(call))]; }
};

inline BiddingScore ScoreOf(Vul vul, int partScore) {
    BiddingScore s;
    s.weVulnerable = vul == Vul::kWe || vul == Vul::kBoth;
    s.theyVulnerable = vul == Vul::kThey || vul == Vul::kBoth;
    s.ourPartScore = partScore;
    return s;
}

inline CallResult CallFor(const std::string& hand, char dealer, const std::string& calls, Vul vul = Vul::kNone,
                          int partScore = 0) {
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
    const BridgeHand h = Hand(hand);
    const BridgeAuction a = Auction(dealer, calls);
    CallResult r;
    r.call = ai.RateCalls(h, a, nullptr, ScoreOf(vul, partScore), r.ratings);
    return r;
}

// The evaluated context of a hand after the calls (codes, counts, points).
struct Evaluated {
    BridgeHand hand;
    BridgeAuction auction;
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
    BiddingContext context{auction, nullptr, ai, hand};

    Evaluated(const std::string& handText, char dealer, const std::string& calls)
        : hand(Hand(handText)), auction(Auction(dealer, calls)) {
        ai.EvaluateHand(context);
    }
};

}  // namespace bridge_ai_test
