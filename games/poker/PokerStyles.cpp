/*
 * Holds the constant numbers of the ten computer styles and copies one style's share of them into
 * the tables a seat carries. Bet sizes are grouped by style first, while the betting parameters
 * and win chances keep one row per parameter and one column per style, so each fill function picks
 * out its style and rearranges it into the target's layout. Both functions share the same guard
 * and leave the target as it was when the pointer is null or the style is outside 1 to 10.
 * PokerSeat::SetStyle calls the two with one style number, which keeps a seat's bet sizes and its
 * betting habits matched.
 */
#include "games/poker/PokerStyles.h"

namespace poker {

namespace {

// [style - 1][bet-size class - 1][amount kind - 1].
const int16_t kBetSizes[kStyleCount][3][4] = {
    {{2, 28, 40, 20}, {1, 19, 35, 25}, {1, 14, 30, 30}},
    {{10, 30, 30, 20}, {10, 10, 35, 30}, {2, 18, 25, 35}},
    {{2, 28, 30, 20}, {1, 14, 25, 30}, {1, 9, 25, 30}},
    {{2, 28, 25, 20}, {5, 2, 33, 30}, {5, 1, 29, 30}},
    {{5, 25, 40, 25}, {1, 19, 40, 25}, {1, 14, 30, 35}},
    {{10, 40, 20, 20}, {2, 27, 26, 30}, {1, 22, 30, 26}},
    {{2, 28, 40, 20}, {1, 19, 35, 25}, {1, 14, 30, 30}},
    {{2, 28, 40, 20}, {1, 19, 35, 25}, {1, 14, 30, 30}},
    {{2, 28, 40, 20}, {1, 19, 35, 25}, {1, 14, 30, 30}},
    {{2, 18, 40, 30}, {1, 14, 30, 35}, {1, 14, 25, 30}},
};

// Fields 1 to 26 and 59 of the betting table, one row per field, one
// column per style.
enum Field {
    // The order here must match the rows of kFields, as nothing but position ties a name to its
    // numbers. DRAW_TWO comes straight after BLUFFINESS although it is field 59, because the 32
    // win chances that lie between them (fields 27 to 58) have their own table, kWinChances.
    LOOSENESS, UNCONTESTED_PRIOR, SUSPICION, PRIOR_WEIGHT, EARLIER_RAISE, EARLIER_CALL, RAISE, CALL,
    STOOD_PAT, DREW_ONE, DREW_TWO, DREW_THREE, KEEP_CALLING, LARGE_MARGIN, MEDIUM_MARGIN, SMALL_MARGIN,
    MARGIN_SPREAD, CALL_NOISE, LARGE_CHANCE, MEDIUM_CHANCE, SMALL_CHANCE, STEP_DOWN, REPLAN, CHECK_BLUFF,
    RAISE_BLUFF, BLUFFINESS, DRAW_TWO, FIELD_COUNT
};
// The rows do not share one unit. PokerSeat divides the suspicion threshold and the raise, call
// and draw weights by 100.0 when it hands them out, so a stoodPatWeight of 200 is read as 2.0,
// while looseness, margins and chances are handed out as stored. A row left out would shift the
// rows after it and fill the last one with zeros without a compile error.
const int16_t kFields[FIELD_COUNT][kStyleCount] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},                          // looseness
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},                 // uncontestedPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},                 // suspicionThreshold
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},                // priorWeight
    {20, 35, 15, 18, 23, 38, 18, 25, 15, 18},                 // earlierRaiseWeight
    {15, 22, 9, 12, 17, 27, 8, 17, 10, 11},                   // earlierCallWeight
    {30, 50, 20, 27, 35, 50, 25, 32, 20, 25},                 // raiseWeight
    {20, 30, 14, 17, 24, 35, 11, 22, 16, 15},                 // callWeight
    {200, 280, 120, 180, 230, 320, 180, 190, 200, 160},       // stoodPatWeight
    {80, 100, 50, 80, 100, 120, 90, 80, 80, 80},              // drewOneWeight
    {130, 180, 80, 115, 160, 240, 160, 150, 130, 100},        // drewTwoWeight
    {40, 55, 23, 35, 50, 60, 35, 33, 40, 29},                 // drewThreeWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},                  // keepCallingChance
    {40, 45, 30, 38, 35, 46, 43, 41, 41, 32},                 // largeBetMargin
    {20, 30, 18, 21, 27, 30, 23, 23, 26, 21},                 // mediumBetMargin
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},                        // smallBetMargin
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},                  // marginSpread
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},                           // callNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},                 // largeBetChance
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},                 // mediumBetChance
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},                 // smallBetChance
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},                 // stepDownChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},                 // replanChance
    {3, 1, 6, 5, 2, 1, 2, 6, 3, 6},                           // checkBluffBonus
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},                 // raiseBluffPenalty
    {60, 35, 83, 70, 50, 25, 40, 80, 50, 80},                 // bluffiness
    {3, 1, 5, 2, 2, 1, 4, 6, 3, 3},                           // drawTwoChance
};

// winChance in thousandths: one row per hand class, one column per style.
const int16_t kWinChances[kWinChanceClasses][kStyleCount] = {
    {24, 24, 24, 24, 24, 24, 24, 24, 24, 24},                        // 0
    {72, 72, 72, 72, 72, 72, 72, 72, 72, 72},                        // 1
    {138, 138, 138, 138, 138, 138, 138, 138, 138, 138},              // 2
    {243, 243, 243, 243, 243, 243, 243, 243, 243, 243},              // 3
    {404, 404, 404, 404, 404, 404, 404, 404, 404, 404},              // 4
    {517, 507, 517, 517, 517, 517, 507, 517, 517, 517},              // 5
    {550, 540, 550, 550, 550, 550, 540, 550, 550, 550},              // 6
    {582, 572, 582, 582, 582, 582, 572, 582, 582, 582},              // 7
    {615, 605, 615, 615, 615, 615, 605, 615, 615, 615},              // 8
    {647, 637, 647, 647, 647, 647, 637, 647, 647, 647},              // 9
    {680, 670, 680, 680, 680, 680, 670, 680, 680, 680},              // 10
    {712, 702, 712, 712, 712, 712, 702, 712, 712, 712},              // 11
    {745, 735, 745, 745, 745, 745, 735, 745, 745, 745},              // 12
    {777, 767, 777, 777, 777, 777, 767, 777, 777, 777},              // 13
    {810, 800, 810, 810, 810, 810, 800, 810, 810, 810},              // 14
    {842, 832, 842, 842, 842, 842, 832, 842, 842, 842},              // 15
    {875, 865, 875, 875, 875, 875, 865, 875, 875, 875},              // 16
    {907, 897, 907, 907, 907, 907, 897, 907, 907, 907},              // 17
    {935, 915, 935, 935, 915, 905, 910, 935, 935, 935},              // 18
    {955, 935, 955, 955, 935, 925, 925, 955, 955, 955},              // 19
    {968, 948, 968, 968, 948, 938, 938, 968, 968, 968},              // 20
    {979, 969, 979, 979, 969, 964, 949, 979, 979, 979},              // 21
    {988, 978, 988, 988, 978, 973, 958, 988, 988, 988},              // 22
    {992, 982, 992, 992, 982, 977, 962, 992, 992, 992},              // 23
    {994, 984, 994, 994, 989, 979, 964, 994, 994, 994},              // 24
    {997, 987, 997, 997, 997, 982, 967, 997, 997, 997},              // 25
    {999, 994, 999, 999, 999, 989, 984, 999, 999, 999},              // 26
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},    // 27
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},    // 28
    {191, 171, 211, 161, 181, 151, 191, 206, 226, 206},              // 29
    {170, 150, 190, 140, 160, 130, 170, 185, 205, 185},              // 30
    {85, 65, 105, 55, 75, 45, 85, 100, 85, 85},                      // 31
};

// Styles count from 1 and the arrays from 0; this check is what keeps style - 1 a legal index in
// both fill functions.
bool ValidStyle(int style) { return style >= 1 && style <= kStyleCount; }

}  // namespace

// Turns the stored order around: the source lists four kinds per size class, the target three size
// classes per kind. For style 2, class 1, kind 2 the value 30 is read from kBetSizes[1][0][1] and
// written to values[3], where Chance(2, 1) finds it.
void FillBetSizeTable(int style, BetSizeTable* table) {
    if (!table || !ValidStyle(style))
        return;
    // The four chances of a class must not add up to more than 100, since ChooseBetAmount takes
    // them one after another from a single draw of 100. Style 1 in class 1 has 2 + 28 + 40 + 20 =
    // 90, which leaves 10 for the maximum bet.
    for (int sizeClass = 1; sizeClass <= 3; ++sizeClass)
        for (int kind = 1; kind <= 4; ++kind)
            table->values[(kind - 1) * 3 + (sizeClass - 1)] = kBetSizes[style - 1][sizeClass - 1][kind - 1];
}

// Overwrites all 59 parameters, so changes made earlier through EditBettingTable are lost. A new
// parameter needs an enumerator, a row in kFields at the same place and an assignment here.
void FillBettingTable(int style, BettingTable* t) {
    if (!t || !ValidStyle(style))
        return;
    // One column serves the whole function: style 7 reads column 6, which gives looseness 3 and
    // stoodPatWeight 180.
    int s = style - 1;
    t->looseness = kFields[LOOSENESS][s];
    t->uncontestedPrior = kFields[UNCONTESTED_PRIOR][s];
    t->suspicionThreshold = kFields[SUSPICION][s];
    t->priorWeight = kFields[PRIOR_WEIGHT][s];
    t->earlierRaiseWeight = kFields[EARLIER_RAISE][s];
    t->earlierCallWeight = kFields[EARLIER_CALL][s];
    t->raiseWeight = kFields[RAISE][s];
    t->callWeight = kFields[CALL][s];
    t->stoodPatWeight = kFields[STOOD_PAT][s];
    t->drewOneWeight = kFields[DREW_ONE][s];
    t->drewTwoWeight = kFields[DREW_TWO][s];
    t->drewThreeWeight = kFields[DREW_THREE][s];
    t->keepCallingChance = kFields[KEEP_CALLING][s];
    // Margins and chances are stored from large to small, while the size classes count from small
    // to large: GetBetMargin and GetBetChance map class 1 to the small value.
    t->largeBetMargin = kFields[LARGE_MARGIN][s];
    t->mediumBetMargin = kFields[MEDIUM_MARGIN][s];
    t->smallBetMargin = kFields[SMALL_MARGIN][s];
    t->marginSpread = kFields[MARGIN_SPREAD][s];
    t->callNoise = kFields[CALL_NOISE][s];
    t->largeBetChance = kFields[LARGE_CHANCE][s];
    t->mediumBetChance = kFields[MEDIUM_CHANCE][s];
    t->smallBetChance = kFields[SMALL_CHANCE][s];
    t->stepDownChance = kFields[STEP_DOWN][s];
    t->replanChance = kFields[REPLAN][s];
    t->checkBluffBonus = kFields[CHECK_BLUFF][s];
    t->raiseBluffPenalty = kFields[RAISE_BLUFF][s];
    t->bluffiness = kFields[BLUFFINESS][s];
    // The index is the hand class and the value is in thousandths, so style 2 gets 507 for class
    // 5, or 50.7 percent. Class numbers are not a ranking by chance: style 1 has 1000 in class 28
    // and 191 in class 29.
    for (int c = 0; c < kWinChanceClasses; ++c)
        t->winChance[c] = kWinChances[c][s];
    t->drawTwoChance = kFields[DRAW_TWO][s];
}

}  // namespace poker
