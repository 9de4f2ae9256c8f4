/*
 * Resets, checks and converts the record of a rubber. The dealer field decides which form Validate
 * tests the points against, and a record that fails is overwritten in place, so afterwards the
 * fields hold either what passed or a fresh start. Write and Read only convert between integers
 * and bytes, so the checking is a separate call to Validate.
 */
#include "games/bridge/RubberSummary.h"

#include "os/Os.h"
#include "shell/UserRecord.h"

RubberSummary::RubberSummary() { MakeFresh(false); }

void RubberSummary::MakeFresh(bool fourDeal) {
    for (auto& f : fields)
        f = 0;
    // The low two bits give a seat code 0..3; adding 4 means four-deal form with no deal played,
    // since 4 / 4 - 1 is 0.
    fields[kDealer] = int32_t(os::CalendarTime() & 3) + (fourDeal ? 4 : 0);
}

bool RubberSummary::Validate() {
    const int32_t* f = fields;
    bool bad = f[kDealer] < 0 || f[kDealer] > 19;
    for (int i = 1; i < kFields; ++i)
        if (f[i] < 0 || f[i] % 10 != 0 || f[i] > kMaxPoints)
            bad = true;
    for (int s = 0; s < 2; ++s)
        if (f[kOvertricks + s] != 0 && f[kUndertricks + s] != 0)
            bad = true;
    for (int g = kGame1; g <= kGame3 + 1; ++g)
        if (f[g] > kMostBelowTheLine)
            bad = true;
    if (!bad && IsFourDeal()) {
        for (int g = kGame1; g <= kGame3; g += 2)
            if (f[g] > 0 && f[g + 1] > 0)
                bad = true;
        // Scores only of the deals the first field counts as played: no
        // points at all before the first deal, none before the last with one.
        const int played = f[kDealer] / 4 - 1;
        // A dealer field of 9 gives played = 9 / 4 - 1 = 1, so deals 2 and 3 must be blank.
        for (int deal = played + 1; deal <= 3; ++deal)
            if (f[kGame1 + 2 * (deal - 1)] != 0 || f[kGame1 + 2 * (deal - 1) + 1] != 0)
                bad = true;
        // With two or more deals played the end equals the start, so the loop checks nothing.
        const int blankEnd = played == 0 ? kFields : played == 1 ? kOvertricks : kAboveLineBefore;
        for (int i = kAboveLineBefore; i < blankEnd; ++i)
            if (f[i] != 0)
                bad = true;
    } else if (!bad) {
        auto made = [&](int g) { return f[g] >= 100 || f[g + 1] >= 100; };
        auto any = [&](int g) { return f[g] != 0 || f[g + 1] != 0; };
        if ((f[kGame1] >= 100 && f[kGame1 + 1] >= 100) || (f[kGame2] >= 100 && f[kGame2 + 1] >= 100))
            bad = true;
        if (!made(kGame1) && (any(kGame2) || any(kGame3)))
            bad = true;
        if (made(kGame1) && !made(kGame2) && any(kGame3))
            bad = true;
        if (made(kGame2) && made(kGame3))
            bad = true;
        // A side with two games has won the rubber, which then is over.
        auto winner = [&](int g) { return f[g] >= 100 ? 0 : f[g + 1] >= 100 ? 1 : -1; };
        // Without made(kGame1), two unfinished games would both give -1 and count as won by the
        // same side.
        if (made(kGame1) && winner(kGame1) == winner(kGame2))
            bad = true;
    }
    if (bad)
        MakeFresh(fields[kDealer] > 3);
    return !bad;
}

void RubberSummary::Write(uint8_t out[kSize]) const {
    for (int i = 0; i < kFields; ++i)
        rec::SetI32(out + 4 * i, fields[i]);
}

void RubberSummary::Read(const uint8_t in[kSize]) {
    for (int i = 0; i < kFields; ++i)
        fields[i] = rec::GetI32(in + 4 * i);
}
