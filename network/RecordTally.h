#pragma once
// The different state records each sender sent per state number, counted as
// they arrive, before a queue can lose any: every machine gets a sender's
// messages in the same order, so all decide alike which records to refuse.
// An honest machine sends one record per number (its answers are copies).
#include <cstdint>

class RecordTally {
public:
    static constexpr int kSenders = 8;
    // Different records of one number that a sender may send: room for a
    // forger's tries beside its move, yet never a full share of the
    // receive queue.
    static constexpr int kDifferent = 24;
    // Numbers counted: this machine's state and those up to 96 after it.
    static constexpr int kAhead = 96;

    enum Verdict { kPassed, kNew, kCopy, kFar, kTooMany };

    RecordTally();
    // Counts a record of `length` bytes (at least 4, the number first) from
    // sender while this machine is at state: kPassed (below it, not
    // counted), kNew, kCopy of one counted, or refused: kFar or kTooMany.
    Verdict Count(int sender, int32_t state, const uint8_t* record, int length);
    // A new program took the sender's seat.
    void Forget(int sender);
    void ForgetAll();

private:
    struct Number {
        int64_t number = -1;
        int count = 0;
        uint64_t keys[kDifferent] = {};
    };
    uint64_t Key(const uint8_t* bytes, int length) const;

    Number numbers_[kSenders][kAhead + 1];
    uint64_t secret_[2] = {};
};
