#pragma once
// The 76-byte record a saved bridge game keeps of its rubber: 19 signed
// 32-bit little-endian integers.
//
//   0       rubber form: the current dealer's seat code 0..3; four-deal form:
//           that code + 4 x (deals played + 1), 4..19
//   1-6     trick score of game 1, 2, 3 (four-deal: deal 1, 2, 3), side 0
//           then side 1 of each
//   7-8     above-the-line points of all deals but the last, side 0, side 1
//   9-18    the last deal's overtricks, undertricks, honours, doubled bonus
//           and slam bonus, side 0 then side 1 of each
//
// Every record is checked when written and when read; one that fails is
// replaced by a fresh one (a four-deal record by a fresh four-deal one).
#include <cstdint>

struct RubberSummary {
    static constexpr int kFields = 19;
    static constexpr int kSize = 76;
    // Points above this can't come from a rubber; a record holding them fails.
    static constexpr int32_t kMaxPoints = 999990;
    // The most trick points one side holds in one game: 90 from part-scores,
    // then seven notrump redoubled.
    static constexpr int32_t kMostBelowTheLine = 970;

    enum Field : int {
        kDealer = 0,
        kGame1 = 1,
        kGame2 = 3,
        kGame3 = 5,
        kAboveLineBefore = 7,
        kOvertricks = 9,
        kUndertricks = 11,
        kHonours = 13,
        kDoubledBonus = 15,
        kSlamBonus = 17,
    };

    // Fresh: the calendar time in seconds AND 3 as the dealer, no points.
    RubberSummary();

    // First field above 3 and below 20.
    bool IsFourDeal() const { return fields[kDealer] > 3 && fields[kDealer] < 20; }
    // Replaces a record that fails the checks by a fresh one; true when it
    // passed.
    bool Validate();
    // A fresh record (four-deal when asked: dealer field + 4).
    void MakeFresh(bool fourDeal);

    void Write(uint8_t out[kSize]) const;
    void Read(const uint8_t in[kSize]);

    int32_t fields[kFields];
};
