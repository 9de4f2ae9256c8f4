// The uncontested situation tables and the slam conventions.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "games/bridge_ai/bidding/SituationTables.h"
#include "games/bridge_ai/bidding/uncontested/SlamConventions.h"
#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

// Our side's calls "1C-1D-1H" as an auction with the opponents passing,
// North opening; the code of the side of the auction's first bid.
uint32_t CodeOfCalls(const std::vector<std::string>& calls) {
    // Puts a pass between our calls and one at the end: "1C-1D-1H" becomes "1C P 1D P 1H P". The
    // last pass brings the turn back to our side, whose code is then ourCode.
    std::string text;
    for (size_t i = 0; i < calls.size(); ++i)
        text += (i ? " P " : "") + calls[i];
    text += " P";
    // The same hand serves every auction, since only the code of the calls is read from the
    // result.
    Evaluated e("S:KQ74 H:AJ83 D:952 C:63", 'N', text);
    return e.context.ourCode;
}

std::vector<std::string> Split(const std::string& auction) {
    std::vector<std::string> out;
    size_t i = 0;
    // An auction without a hyphen gives one piece. The bound includes the size, so a text ending
    // in a hyphen would still give its empty last piece; substr allows a start equal to the size.
    while (i <= auction.size()) {
        const size_t j = auction.find('-', i);
        out.push_back(auction.substr(i, j == std::string::npos ? std::string::npos : j - i));
        if (j == std::string::npos)
            break;
        i = j + 1;
    }
    return out;
}

// The entries of one table, or only its roots. A missing list is a null pointer with a count of 0,
// so the loops over it never read the pointer.
struct Lists {
    const SituationEntry* rules;
    int ruleCount;
    const SituationEntry* passes;
    int passCount;
    const SlamRoot* roots;
    int rootCount;
};

TEST(SituationTables, CountsAsPrinted) {
    EXPECT_EQ(kMinorRuleCount, 212);
    EXPECT_EQ(kMinorPassCount, 327);
    // A root stands for 25 codes: the ask itself, 4 answers to it, 4 king asks after those
    // answers, and 4 king answers after each king ask, 1 + 4 + 4 + 16. So 38 roots give 950 codes.
    EXPECT_EQ(kMinorBlackwoodCount * 25, 950);
    EXPECT_EQ(kMajorRuleCount, 220);
    EXPECT_EQ(kMajorPassCount, 358);
    EXPECT_EQ(kMajorBlackwoodCount * 25, 1325);
    EXPECT_EQ(kOtherRuleCount, 186);
    EXPECT_EQ(kOtherPassCount, 283);
    EXPECT_EQ(kOtherBlackwoodCount * 25, 1050);
    EXPECT_EQ(kOtherGerberCount * 25, 75);
    // By opening: 1C 111 rules, 173 passes, 18 roots; 1D 101, 154, 20.
    int counts[2][3] = {};
    // The second letter of an auction is the strain of its opening. The comparison gives row 0 for
    // 1C and row 1 for 1D; the column is 0 for rules, 1 for passes and 2 for roots.
    for (int i = 0; i < kMinorRuleCount; ++i)
        ++counts[kMinorRuleEntries[i].auction[1] == 'D'][0];
    for (int i = 0; i < kMinorPassCount; ++i)
        ++counts[kMinorPassEntries[i].auction[1] == 'D'][1];
    for (int i = 0; i < kMinorBlackwoodCount; ++i)
        ++counts[kMinorBlackwoodRoots[i].auction[1] == 'D'][2];
    EXPECT_EQ(counts[0][0], 111);
    EXPECT_EQ(counts[0][1], 173);
    EXPECT_EQ(counts[0][2], 18);
    EXPECT_EQ(counts[1][0], 101);
    EXPECT_EQ(counts[1][1], 154);
    EXPECT_EQ(counts[1][2], 20);
    // With the two ace asks the lists lack (1C-2H-4N, 1H-2N-3S-4N), every
    // code is a key once.
    EXPECT_EQ(SituationCount(SituationTable::kMinor), 1489 + 25);
    // 220 rules, 358 passes and 1325 slam codes make 1903; the added root brings another 25.
    EXPECT_EQ(SituationCount(SituationTable::kMajor), 1903 + 25);
    // No added root here: 186 + 283 + 1050 + 75, the last being the Gerber codes.
    EXPECT_EQ(SituationCount(SituationTable::kOther), 1594);
    // Strictly rising codes prove both the order of the table and that no code occurs twice. An
    // equal pair fails as well, and the message names the later entry.
    for (SituationTable t : {SituationTable::kMinor, SituationTable::kMajor, SituationTable::kOther}) {
        for (int i = 1; i < SituationCount(t); ++i)
            EXPECT_LT(SituationAt(t, i - 1).code, SituationAt(t, i).code) << SituationAt(t, i).auction;
    }
}

TEST(SituationTables, KindsOfTheSlamGroups) {
    std::map<int, int> kinds;
    for (int i = 0; i < SituationCount(SituationTable::kOther); ++i)
        ++kinds[SituationAt(SituationTable::kOther, i).kind];
    // 42 Blackwood roots give 42 asks, 42 x 4 = 168 continuations, 168 king asks and 168 x 4 = 672
    // last steps. The 3 Gerber roots grow the same way, up to 3 x 16 = 48.
    EXPECT_EQ(kinds[SituationAction::kAnswerBlackwood], 42);
    EXPECT_EQ(kinds[SituationAction::kContinueAfterAceAnswer], 168);
    EXPECT_EQ(kinds[SituationAction::kAnswerKingAsk], 168);
    EXPECT_EQ(kinds[SituationAction::kContinueAfterKingAnswer], 672);
    EXPECT_EQ(kinds[SituationAction::kAnswerGerber], 3);
    EXPECT_EQ(kinds[SituationAction::kContinueAfterGerberKingAnswer], 48);
    EXPECT_EQ(kinds[SituationAction::kRule], 186);
    EXPECT_EQ(kinds[SituationAction::kPass], 283);
}

TEST(SituationTables, EveryCodeIsTheEncodingOfItsAuction) {
    const Lists lists[] = {
        {kMinorRuleEntries, kMinorRuleCount, kMinorPassEntries, kMinorPassCount, kMinorBlackwoodRoots, kMinorBlackwoodCount},
        {kMajorRuleEntries, kMajorRuleCount, kMajorPassEntries, kMajorPassCount, kMajorBlackwoodRoots, kMajorBlackwoodCount},
        {kOtherRuleEntries, kOtherRuleCount, kOtherPassEntries, kOtherPassCount, kOtherBlackwoodRoots, kOtherBlackwoodCount},
        {nullptr, 0, nullptr, 0, kMinorAddedBlackwoodRoots, kMinorAddedBlackwoodCount},
        {nullptr, 0, nullptr, 0, kMajorAddedBlackwoodRoots, kMajorAddedBlackwoodCount},
        {nullptr, 0, nullptr, 0, kOtherGerberRoots, kOtherGerberCount},
    };
    // Counted across all the lists, so that the final comparison fails if a list is empty or cut
    // short and its loop had nothing to check.
    int checked = 0;
    for (const Lists& l : lists) {
        for (int i = 0; i < l.ruleCount; ++i, ++checked) {
            EXPECT_EQ(CodeOfCalls(Split(l.rules[i].auction)), l.rules[i].code) << l.rules[i].auction;
        }
        for (int i = 0; i < l.passCount; ++i, ++checked) {
            EXPECT_EQ(CodeOfCalls(Split(l.passes[i].auction)), l.passes[i].code) << l.passes[i].auction;
        }
        for (int i = 0; i < l.rootCount; ++i, ++checked) {
            const SlamRoot& r = l.roots[i];
            const std::vector<std::string> calls = Split(r.auction);
            EXPECT_EQ(CodeOfCalls(calls), r.code) << r.auction;
            // The ask is the last call: the opener's when the count is odd.
            EXPECT_EQ(r.askedBy, calls.size() % 2 ? kOpener : kResponder) << r.auction;
        }
    }
    // Rules, passes and roots of the minor, major and other tables, then the two added Blackwood
    // roots and the three Gerber roots: 1724 entries.
    EXPECT_EQ(checked, 212 + 327 + 38 + 220 + 358 + 53 + 186 + 283 + 42 + 1 + 1 + 3);
}

TEST(SituationTables, SlamGroupCodesAreTheirAuctions) {
    // Every expanded code is the encoding of its root's calls followed by
    // the answers and asks of its step: Blackwood 5x, 5N, 6y; Gerber 4x,
    // 5C, 5y.
    using A = SituationAction;
    const std::string strains = "CDHSN";
    for (SituationTable t : {SituationTable::kMinor, SituationTable::kMajor, SituationTable::kOther}) {
        for (int i = 0; i < SituationCount(t); ++i) {
            const A& a = SituationAt(t, i);
            // Rule and pass entries carry their whole auction. The others carry only the root's,
            // so the calls after it have to be read back from the code.
            if (a.kind == A::kRule || a.kind == A::kPass)
                continue;
            // Relies on the order of the enum: four Blackwood kinds in a row from
            // kAnswerBlackwood, then the four Gerber kinds in the same order of steps. Inserting a
            // kind among them would break both this test and the remainder below.
            const bool gerber = a.kind >= A::kAnswerGerber;
            const int step = (a.kind - A::kAnswerBlackwood) % 4;  // calls after the root
            std::vector<std::string> calls = Split(a.auction);
            const char* levels = gerber ? "455" : "556";
            for (int k = 0; k < step; ++k) {
                // The last digits of the code are the calls after the root, the earliest highest.
                // In 0x5d6413, three steps into Gerber, the shifts 8, 4 and 0 give 4, 1 and 3,
                // which are 4S, 5C and 5H. Each digit must be 1 to 5 to index the strains.
                const int digit = int(a.code >> (4 * (step - 1 - k)) & 0xF);
                calls.push_back(std::string(1, levels[k]) + strains[size_t(digit - 1)]);
            }
            EXPECT_EQ(CodeOfCalls(calls), a.code) << a.auction << " +" << step;
            // After one or three steps the last call is an answer, and its strain is the lowest
            // digit. After none or two it is an ask, so the answer field is not checked.
            if (step == 1 || step == 3) {
                EXPECT_EQ(a.answer, a.code & 0xF) << a.auction;
            }
        }
    }
}

// The call of the bidder after our side's calls, the opponents passing.
std::string After(const char* ours, const char* hand) {
    // The auction ends with a pass by the opponents, so the hand is the responder's after an odd
    // number of our calls and the opener's after an even number.
    std::string text;
    const std::vector<std::string> calls = Split(ours);
    for (size_t i = 0; i < calls.size(); ++i)
        text += (i ? " P " : "") + calls[i];
    text += " P";
    return CallFor(hand, 'N', text).Text();
}

TEST(SituationTables, Dispatch) {
    struct Row {
        const char* ours;
        const char* hand;
        const char* made;
    };
    // The pass rows share one hand of 23 points, so the pass comes from the entry and not from
    // weakness. After "1C-2S-4N-5H", two aces of our own and the two shown make four and lead to
    // 5NT. With one ace the total is three: 6S with four spades, 6NT with three.
    const Row rows[] = {
        // Pass entries.
        {"1C-2C-3N", "S:AKQ2 H:AK2 D:AK2 C:432", "Pass"},
        {"1D-5D", "S:AKQ2 H:AK2 D:AK2 C:432", "Pass"},
        {"1H-4H", "S:AKQ2 H:AK2 D:AK2 C:432", "Pass"},
        {"1N-4N-6N", "S:AKQ2 H:AK2 D:AK2 C:432", "Pass"},
        {"3N-4C-4D-4N", "S:AKQ2 H:AK2 D:AK2 C:432", "Pass"},
        // Blackwood answers: none or four aces 5C, one 5D, two 5H, three 5S.
        {"1C-2S-4N", "S:KQ742 H:KQ3 D:K52 C:Q3", "5C"},
        {"1C-2S-4N", "S:AQ742 H:KQ3 D:K52 C:Q3", "5D"},
        {"1C-2S-4N", "S:AQ742 H:AQ3 D:K52 C:Q3", "5H"},
        {"1C-2S-4N", "S:AQ742 H:AQ3 D:A52 C:Q3", "5S"},
        {"1C-2S-4N", "S:AQ742 H:AQ3 D:A52 C:A3", "5C"},
        // The ace ask continued: 5H shows two; with two more, the king ask.
        {"1C-2S-4N-5H", "S:A742 H:A32 D:K52 C:KQ3", "5NT"},
        {"1C-2S-4N-5H", "S:A742 H:K32 D:K52 C:KQ3", "6S"},
        {"1C-2S-4N-5H", "S:A74 H:K32 D:K52 C:KQ32", "6NT"},
        {"1D-3N-4N-5D", "S:A7 H:K32 D:KQ52 C:KQ32", "6NT"},
        {"1D-3N-4N-5D", "S:A7 H:K3 D:KQ652 C:KQ32", "6D"},
        // 1C-2H-4N has its group like its siblings: hearts with four hearts.
        {"1C-2H-4N-5S", "S:K7 H:KQ32 D:K52 C:KQ32", "6H"},
        {"1C-2H-4N-5S", "S:K7 H:KQ3 D:K532 C:KQ32", "6NT"},
        {"1H-2N-3S-4N", "S:A7 H:K32 D:AK52 C:K432", "5H"},
        // King ask and its continuation.
        {"1D-1S-4S-4N-5S-5N", "S:Q7432 H:K32 D:K52 C:K3", "6S"},
        {"1D-1S-4S-4N-5S-5N-6S", "S:AK742 H:A32 D:A52 C:K3", "Pass"},
        {"1D-1S-4S-4N-5S-5N-6H", "S:AQ742 H:A32 D:A52 C:K3", "6S"},
        {"1D-1S-4S-4N-5S-5N-6S", "S:AQ742 H:A32 D:A52 C:K3", "7S"},
        {"1H-3N-4N-5D-5N-6H", "S:A2 H:AQJ32 D:A52 C:K32", "6NT"},
        {"1H-3N-4N-5D-5N-6H", "S:A2 H:AQJ432 D:A52 C:K2", "Pass"},
        // Gerber over notrump: 4D none or four, 4H one, 4S two, 4NT three.
        {"1N-4C", "S:KQ2 H:KQ32 D:KQ2 C:QJ2", "4D"},
        {"2N-4C", "S:AQ2 H:AQ32 D:KQ2 C:KQ2", "4S"},
        {"2C-2D-2N-4C", "S:AQ2 H:AQ32 D:AQ2 C:KQ2", "4NT"},
        // 1N-4C-4H: the first suit with six cards and 8 points is agreed.
        {"1N-4C-4H", "S:AK5432 H:AKQ432 D:- C:2", "6H"},
        {"1N-4C-4H", "S:AKJ432 H:AKQ432 D:- C:2", "6S"},
        {"1N-4C-4N", "S:A5432 H:K432 D:K2 C:K2", "5C"},
        {"1N-4C-4N-5C-5S", "S:A5432 H:K432 D:K2 C:Q2", "7NT"},
        {"1N-4C-4N-5C-5H", "S:A5432 H:K432 D:K2 C:Q2", "6NT"},
        // Not a key: our 4NT is answered, else Pass.
        {"1N-2C-2H-4N", "S:A742 H:A32 D:K52 C:K32", "5H"},
        {"2C-3C-4N-5D", "S:A7 H:K32 D:K52 C:KQ432", "6C"},
        {"2C-3C-4N-5D", "S:A7 H:K32 D:K5432 C:KQ3", "6NT"},
    };
    // In the "1N-4C-4H" rows, spades headed by A K count 7 points, one short of 8, so hearts with
    // A K Q are agreed. A K J makes 8, and spades, looked at first, are chosen.
    for (const Row& r : rows) {
        EXPECT_EQ(After(r.ours, r.hand), r.made) << r.ours << " " << r.hand;
    }
}

TEST(SituationTables, LookupDeclinesOtherCodes) {
    EXPECT_EQ(FindSituation(SituationTable::kMinor, 0x3), nullptr);
    EXPECT_EQ(FindSituation(SituationTable::kMinor, 0), nullptr);
    EXPECT_EQ(FindSituation(SituationTable::kMinor, kOverflowCode), nullptr);
    EXPECT_EQ(FindSituation(SituationTable::kMajor, 0x3aa), nullptr);
    // 0x1 is 1C, a key of the minor table as the lookup below shows. A search is confined to the
    // table it is given.
    EXPECT_EQ(FindSituation(SituationTable::kMajor, 0x1), nullptr);
    EXPECT_EQ(FindSituation(SituationTable::kOther, 0x513da), nullptr);
    // Rule entries and their names.
    const SituationAction* oneClub = FindSituation(SituationTable::kMinor, 0x1);
    // ASSERT rather than EXPECT, because the lines after it read through the pointer.
    ASSERT_NE(oneClub, nullptr);
    EXPECT_EQ(oneClub->kind, SituationAction::kRule);
    EXPECT_STREQ(oneClub->auction, "1C");
    const SituationAction* stayman = FindSituation(SituationTable::kOther, 0x51);
    ASSERT_NE(stayman, nullptr);
    EXPECT_STREQ(stayman->auction, "1N-2C");
    for (const uint32_t code : {0x5dau, 0xaau, 0x625au}) {
        EXPECT_EQ(FindSituation(SituationTable::kOther, code)->kind, SituationAction::kRule) << std::hex << code;
    }
    // Ends in 3, 5, 4: the ace answer 5H, the king ask 5N and the king answer 6S, hence spades as
    // its answer.
    const SituationAction* kingAnswer = FindSituation(SituationTable::kMajor, 0x31d85354);
    ASSERT_NE(kingAnswer, nullptr);
    EXPECT_EQ(kingAnswer->kind, SituationAction::kContinueAfterKingAnswer);
    EXPECT_EQ(kingAnswer->answer, BridgeStrain::Spades.Value());
    EXPECT_EQ(FindSituation(SituationTable::kOther, 0x5d6413)->kind, SituationAction::kContinueAfterGerberKingAnswer);
    EXPECT_EQ(FindSituation(SituationTable::kOther, 0x5d6513)->answer, BridgeStrain::Hearts.Value());
    EXPECT_EQ(FindSituation(SituationTable::kOther, 0x62da25)->kind, SituationAction::kAnswerKingAsk);
}

// A context whose hand holds the given numbers of aces and kings.
struct Counted {
    Evaluated e;
    // The auction and hand only serve to build a valid context. The counts are then overwritten
    // and the ratings cleared, so that a 3 found later was set by the convention under test.
    Counted(int aces, int kings) : e("S:32 H:32 D:32 C:32", 'N', "1N P 4N P") {
        e.context.aces = aces;
        e.context.kings = kings;
        for (int& r : e.context.ratings)
            r = 0;
    }
    // Gives the lowest call rated 3, or "none" if the convention rated no call so. It does not
    // notice a second 3.
    std::string Made() const {
        for (int i = 0; i < kCallCount; ++i)
            if (e.context.ratings[i] == 3)
                return Text(CallAtIndex(i));
        return "none";
    }
};

TEST(SlamConventions, Answers) {
    // The index is the number of aces or kings held. Four shares the answer of none, so the asker
    // has to tell them apart from its own hand.
    const char* blackwood[5] = {"5C", "5D", "5H", "5S", "5C"};
    const char* kings[5] = {"6C", "6D", "6H", "6S", "6C"};
    const char* gerber[5] = {"4D", "4H", "4S", "4NT", "4D"};
    const char* gerberKings[5] = {"5D", "5H", "5S", "5NT", "5D"};
    for (int n = 0; n <= 4; ++n) {
        // A separate context for each convention: ratings left by one would otherwise be taken by
        // Made for the next one's answer.
        Counted a(n, n), b(n, n), c(n, n), d(n, n);
        AnswerBlackwood(a.e.context);
        AnswerKingAsk(b.e.context);
        AnswerGerber(c.e.context);
        AnswerGerberKingAsk(d.e.context);
        EXPECT_EQ(a.Made(), blackwood[n]);
        EXPECT_EQ(b.Made(), kings[n]);
        EXPECT_EQ(c.Made(), gerber[n]);
        EXPECT_EQ(d.Made(), gerberKings[n]);
    }
}

TEST(SlamConventions, Continuations) {
    using S = BridgeStrain;
    struct Row {
        int kind;  // 0 ace, 1 king, 2 Gerber ace, 3 Gerber king
        int own;
        S agreed;
        S answer;
        const char* made;
    };
    // In the king rows, four kings give seven of the agreed strain. With fewer, the result depends
    // on the room left: one king and a 6D answer over hearts allows 6H, while over clubs 6C is
    // already passed and 7C remains. If the answer is itself six of the agreed strain, as 6C with
    // one king held, the call is Pass.
    const Row rows[] = {
        {0, 0, S::Hearts, S::Clubs, "5NT"},
        {0, 1, S::Hearts, S::Spades, "5NT"},
        {0, 2, S::Hearts, S::Hearts, "5NT"},
        {0, 3, S::Hearts, S::Diamonds, "5NT"},
        {0, 2, S::Spades, S::Diamonds, "6S"},
        {0, 1, S::NoTrump, S::Diamonds, "6NT"},
        {0, 1, S::Clubs, S::NoTrump, "6C"},  // an unlisted answer counts none
        {1, 2, S::Spades, S::Hearts, "7S"},
        {1, 0, S::Clubs, S::Diamonds, "7C"},
        {1, 0, S::Clubs, S::Clubs, "7C"},    // 4 + 0: all four
        {1, 1, S::Clubs, S::Clubs, "Pass"},
        {1, 0, S::Spades, S::Spades, "Pass"},
        {1, 0, S::Hearts, S::Diamonds, "6H"},
        {1, 0, S::Hearts, S::Spades, "7H"},
        {1, 1, S::Diamonds, S::Clubs, "6D"},
        {1, 0, S::NoTrump, S::Diamonds, "6NT"},
        {2, 1, S::Spades, S::NoTrump, "5C"},
        {2, 1, S::Spades, S::Hearts, "6S"},
        {3, 2, S::Hearts, S::Spades, "7H"},
        {3, 2, S::Hearts, S::Hearts, "6H"},
        {3, 1, S::NoTrump, S::NoTrump, "7NT"},
    };
    for (const Row& r : rows) {
        // The number held is set for both aces and kings, so a row needs one field whichever of
        // the two its convention counts.
        Counted c(r.own, r.own);
        if (r.kind == 0)
            ContinueAfterAceAnswer(c.e.context, r.agreed, r.answer);
        else if (r.kind == 1)
            ContinueAfterKingAnswer(c.e.context, r.agreed, r.answer);
        else if (r.kind == 2)
            ContinueAfterGerberAnswer(c.e.context, r.agreed, r.answer);
        else
            ContinueAfterGerberKingAnswer(c.e.context, r.agreed, r.answer);
        EXPECT_EQ(c.Made(), r.made) << r.kind << " " << r.own;
    }
}

}  // namespace
