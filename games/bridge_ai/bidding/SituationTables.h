#pragma once
// The situation tables of the uncontested auctions: after our one-of-a-major
// opening, after our one-of-a-minor opening, and after our notrump, two-level
// and higher openings. Each maps our side's situation code, exactly, to one
// action: the rule of that very auction (BidRules.h), a Pass, or a step of a
// slam convention. The data is kept as lists of codes with our side's calls
// written beside them ("1C-1D-1H", opener first, N for notrump); the slam
// groups are expanded from their roots:
//
//   Blackwood root R (our 4NT):  R            AnswerBlackwood
//                                R-5x         ContinueAfterAceAnswer(agreed, x)
//                                R-5x-5N      AnswerKingAsk
//                                R-5x-5N-6y   ContinueAfterKingAnswer(agreed, y)
//   Gerber root R (our 4C):      R            AnswerGerber
//                                R-4x         ContinueAfterGerberAnswer(agreed, x)
//                                R-4x-5C      AnswerGerberKingAsk
//                                R-4x-5C-5y   ContinueAfterGerberKingAnswer(agreed, y)
//
// with x, y over C, D, H, S (Blackwood) or D, H, S, N (Gerber).
#include <cstdint>

#include "games/bridge/BridgeCalls.h"
#include "games/bridge_ai/bidding/BidRules.h"

struct BiddingContext;

struct SituationEntry {
    uint32_t code;
    const char* auction;
};

// How a slam group finds the strain to play in, judged from the hand of the
// seat that asked each time one of its continuations runs.
struct AgreedStrain {
    enum Kind : uint8_t { kFixed, kIfLength, kGerberSearch };
    Kind kind;
    uint8_t strain;     // kFixed: the strain; kIfLength: the suit's strain
    uint8_t minLength;  // kIfLength: that strain with at least this many cards, else notrump

    // kGerberSearch: the first of spades, hearts, diamonds and clubs with at
    // least six cards and 8 high-card points, else notrump.
    BridgeStrain Of(const BiddingContext& c) const;
};

constexpr AgreedStrain Fixed(BridgeStrain s) { return {AgreedStrain::kFixed, s.Value(), 0}; }
constexpr AgreedStrain IfLength(BridgeSuit s, int n) {
    return {AgreedStrain::kIfLength, uint8_t(s.Value() >> 4), uint8_t(n)};
}
constexpr AgreedStrain GerberSuitSearch() { return {AgreedStrain::kGerberSearch, 5, 0}; }

// Which partner bid the ask.
enum SlamAsker : uint8_t { kOpener, kResponder };

struct SlamRoot {
    uint32_t code;
    const char* auction;
    SlamAsker askedBy;
    AgreedStrain agreed;
};

extern const SituationEntry kMinorRuleEntries[];
extern const int kMinorRuleCount;
extern const SituationEntry kMinorPassEntries[];
extern const int kMinorPassCount;
extern const SlamRoot kMinorBlackwoodRoots[];
extern const int kMinorBlackwoodCount;
extern const SlamRoot kMinorAddedBlackwoodRoots[];
extern const int kMinorAddedBlackwoodCount;

extern const SituationEntry kMajorRuleEntries[];
extern const int kMajorRuleCount;
extern const SituationEntry kMajorPassEntries[];
extern const int kMajorPassCount;
extern const SlamRoot kMajorBlackwoodRoots[];
extern const int kMajorBlackwoodCount;
extern const SlamRoot kMajorAddedBlackwoodRoots[];
extern const int kMajorAddedBlackwoodCount;

extern const SituationEntry kOtherRuleEntries[];
extern const int kOtherRuleCount;
extern const SituationEntry kOtherPassEntries[];
extern const int kOtherPassCount;
extern const SlamRoot kOtherBlackwoodRoots[];
extern const int kOtherBlackwoodCount;
extern const SlamRoot kOtherGerberRoots[];
extern const int kOtherGerberCount;

// One expanded entry of a table.
struct SituationAction {
    enum Kind : uint8_t {
        kRule,
        kPass,
        kAnswerBlackwood,
        kContinueAfterAceAnswer,
        kAnswerKingAsk,
        kContinueAfterKingAnswer,
        kAnswerGerber,
        kContinueAfterGerberAnswer,
        kAnswerGerberKingAsk,
        kContinueAfterGerberKingAnswer,
    };
    uint32_t code;
    Kind kind;
    uint8_t answer;        // the answer strain of a continuation
    AgreedStrain agreed;   // of a continuation
    const char* auction;   // kRule and kPass: the entry's calls; slam steps: the root's
    BidRule rule;          // kRule: the rule registered for the auction, null when none is
};

// The three tables, sorted by code (built on first use).
enum class SituationTable { kMajor, kMinor, kOther };
const SituationAction* FindSituation(SituationTable table, uint32_t code);
// Every entry of a table, in code order.
int SituationCount(SituationTable table);
const SituationAction& SituationAt(SituationTable table, int i);
// Runs the action of an entry.
void RunSituation(const SituationAction& action, BiddingContext& c);
