/*
 * Decides for each incoming state record whether it is new, a copy or one to refuse. Each sender
 * has a ring of 97 places, one a state number, and a place holds the keyed hashes of the different
 * records seen for its number. The secret is drawn for each tally, so hashes compare only within
 * one object.
 */
#include "network/RecordTally.h"

#include "network/Frame.h"

#include <random>

namespace {

uint64_t Rotl(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

void Round(uint64_t v[4]) {
    v[0] += v[1];
    v[1] = Rotl(v[1], 13) ^ v[0];
    v[0] = Rotl(v[0], 32);
    v[2] += v[3];
    v[3] = Rotl(v[3], 16) ^ v[2];
    v[0] += v[3];
    v[3] = Rotl(v[3], 21) ^ v[0];
    v[2] += v[1];
    v[1] = Rotl(v[1], 17) ^ v[2];
    v[2] = Rotl(v[2], 32);
}

// SipHash-2-4: a peer that doesn't know the secret can't make two records
// count as one.
uint64_t SipHash(const uint64_t k[2], const uint8_t* in, int length) {
    uint64_t v[4] = {k[0] ^ 0x736f6d6570736575ull, k[1] ^ 0x646f72616e646f6dull, k[0] ^ 0x6c7967656e657261ull,
                     k[1] ^ 0x7465646279746573ull};
    auto word = [](const uint8_t* p, int n) {
        uint64_t w = 0;
        for (int i = 0; i < n; ++i)
            w |= static_cast<uint64_t>(p[i]) << (8 * i);
        return w;
    };
    // A length of 20 gives whole = 16; the 4 bytes left go into the last word, whose top byte
    // holds the length.
    int whole = length / 8 * 8;
    for (int i = 0; i < whole; i += 8) {
        uint64_t m = word(in + i, 8);
        v[3] ^= m;
        Round(v);
        Round(v);
        v[0] ^= m;
    }
    uint64_t last = (static_cast<uint64_t>(length) << 56) | word(in + whole, length - whole);
    v[3] ^= last;
    Round(v);
    Round(v);
    v[0] ^= last;
    v[2] ^= 0xff;
    for (int i = 0; i < 4; ++i)
        Round(v);
    return v[0] ^ v[1] ^ v[2] ^ v[3];
}

}  // namespace

RecordTally::RecordTally() {
    std::random_device random;
    // A draw gives 32 bits, so two fill each half of the secret.
    for (uint64_t& s : secret_)
        s = (static_cast<uint64_t>(random()) << 32) ^ random();
}

uint64_t RecordTally::Key(const uint8_t* bytes, int length) const { return SipHash(secret_, bytes, length); }

RecordTally::Verdict RecordTally::Count(int sender, int32_t state, const uint8_t* record, int length) {
    if (sender < 0 || sender >= kSenders || !record || length < 4)
        return kPassed;
    int32_t n = net::StateRecordNumber(record);
    // A negative number must not get further: its remainder would index before the ring.
    if (n < state || n < 0)
        return kPassed;
    // Taken in 64 bits, since a large number minus a negative state can overflow 32.
    if (static_cast<int64_t>(n) - state > kAhead)
        return kFar;
    // Each number from the state on has a place of its own; one below the
    // state leaves its place to a number ahead.
    Number& at = numbers_[sender][n % (kAhead + 1)];
    // With state 10 the ring holds 10 to 106; 107 falls on 10's place and clears it once the state
    // is 11.
    if (at.number != n)
        at = Number{n, 0, {}};
    uint64_t key = Key(record, length);
    for (int i = 0; i < at.count; ++i)
        if (at.keys[i] == key)
            return kCopy;
    // Tested after the search, so copies of counted records still pass as copies when the place is
    // full.
    if (at.count >= kDifferent)
        return kTooMany;
    at.keys[at.count++] = key;
    return kNew;
}

void RecordTally::Forget(int sender) {
    if (sender < 0 || sender >= kSenders)
        return;
    // The number goes back to -1, which no counted record has.
    for (Number& at : numbers_[sender])
        at = Number{};
}

void RecordTally::ForgetAll() {
    for (int s = 0; s < kSenders; ++s)
        Forget(s);
}
