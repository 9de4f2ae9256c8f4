/*
 * Builds and reads the frames of network messages and the named parameters inside their payloads.
 * ParameterBuffer gathers the outgoing text, whose Data and Length can be handed to BuildFrame as
 * a payload. On the receiving side FramePayloadLength checks the announced length, and
 * FindParameter and ParameterInt walk the payload field by field with ScanParameterField. The
 * functions that rank messages for a full queue look at the type alone.
 */
#include "network/Frame.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

namespace net {

namespace {

// Shifting an unsigned value makes the byte order independent of the machine: 300 is written as 2C
// 01 00 00 in hexadecimal.
void PutLE32(uint8_t* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t GetLE32(const uint8_t* p) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(u);
}

// The end of the field at pos: the first 0x01 or zero byte, or the end.
int FieldEnd(const uint8_t* payload, int length, int pos) {
    while (pos < length && payload[pos] != kFieldSeparator && payload[pos] != 0)
        ++pos;
    return pos;
}

}  // namespace

int BuildFrame(int type, const void* payload, int length, uint8_t* out, int capacity) {
    // The length is limited before the header size is added, so the sum cannot overflow. A null
    // payload is allowed only with length 0.
    if (length < 0 || length > kMaxPayload || !out || capacity < length + kFrameHeader || (length && !payload))
        return -1;
    PutLE32(out, length);
    out[4] = static_cast<uint8_t>(type);
    if (length)
        std::memcpy(out + kFrameHeader, payload, static_cast<size_t>(length));
    return length + kFrameHeader;
}

bool IsExpendable(int type) {
    // The range takes in types 130 to 134; player info (129) and ejection (135) lie just outside
    // it and are kept.
    return type == MSG_CHAT || (type >= MSG_VERSION_REQUEST && type <= MSG_SOUND) || type == MSG_PING ||
           type == MSG_PING_ANSWER;
}

int LossOrder(int type) { return IsExpendable(type) ? 0 : type == SM_PREVSTATE ? 1 : -1; }

int FramePayloadLength(const uint8_t* bytes, int available) {
    if (!bytes || available < 4)
        return -1;
    int32_t n = GetLE32(bytes);
    // A length with its top bit set decodes as negative and is refused here as well.
    return n < 0 || n > kMaxPayload ? -1 : n;
}

// ---- the outgoing parameters --------------------------------------------------------

ParameterBuffer::~ParameterBuffer() { Clear(); }

void ParameterBuffer::Clear() {
    delete[] data_;
    data_ = nullptr;
    used_ = 0;
    capacity_ = 0;
}

bool ParameterBuffer::Add(const char* name, const char* value) {
    if (!name || !value)
        return false;
    int nameLength = static_cast<int>(std::strlen(name));
    int valueLength = static_cast<int>(std::strlen(value));
    // The first entry is NAME 0x01 VALUE 0; a later one replaces the
    // terminating zero with 0x01 NAME 0x01 VALUE 0.
    int start = used_ ? used_ - 1 : 0;
    // A first entry A = 1 needs 4 bytes. Adding BC = 22 starts at 3, on the old zero, and needs 3
    // + 1 + 2 + 1 + 2 + 1 = 10.
    int needed = start + (used_ ? 1 : 0) + nameLength + 1 + valueLength + 1;
    if (needed > capacity_) {
        int capacity = capacity_;
        while (capacity < needed)
            capacity += 1000;
        auto* grown = new (std::nothrow) uint8_t[static_cast<size_t>(capacity)];
        // The old buffer is still in place, so the earlier parameters survive a failure. After a
        // successful growth, pointers obtained from Data are no longer valid.
        if (!grown)
            return false;
        if (used_)
            std::memcpy(grown, data_, static_cast<size_t>(used_));
        delete[] data_;
        data_ = grown;
        capacity_ = capacity;
    }
    int p = start;
    if (used_)
        data_[p++] = kFieldSeparator;
    std::memcpy(data_ + p, name, static_cast<size_t>(nameLength));
    p += nameLength;
    data_[p++] = kFieldSeparator;
    std::memcpy(data_ + p, value, static_cast<size_t>(valueLength));
    p += valueLength;
    data_[p++] = 0;
    used_ = p;
    return true;
}

bool ParameterBuffer::AddInt(const char* name, int value) {
    // The longest value, -2147483648, takes 12 bytes with its zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return Add(name, text);
}

// ---- reading parameters -------------------------------------------------------------

int ScanParameterField(const uint8_t* payload, int length, int pos, char* out) {
    if (!payload || pos < 0 || pos >= length) {
        if (out)
            out[0] = 0;
        return pos < 0 ? 0 : pos;
    }
    if (!out) {
        int end = FieldEnd(payload, length, pos);
        return end < length && payload[end] == kFieldSeparator ? end + 1 : end;
    }
    int n = 0;
    while (pos < length && payload[pos] != kFieldSeparator && payload[pos] != 0 && n < kFieldChars)
        out[n++] = static_cast<char>(payload[pos++]);
    out[n] = 0;
    // A field of exactly 127 characters falls through and its separator is stepped over. One of
    // 130 returns the position of its 128th character, so a further call reads the rest.
    if (n == kFieldChars && pos < length && payload[pos] != kFieldSeparator && payload[pos] != 0)
        return pos;
    return pos < length && payload[pos] == kFieldSeparator ? pos + 1 : pos;
}

bool FindParameter(const uint8_t* payload, int length, const char* name, char* out) {
    if (out)
        out[0] = 0;
    if (!payload || !name)
        return false;
    int nameLength = static_cast<int>(std::strlen(name));
    int pos = 0;
    while (pos < length && payload[pos] != 0) {
        int end = FieldEnd(payload, length, pos);
        // Lengths are compared too, so a name that merely begins with the wanted one does not
        // match.
        bool match = end - pos == nameLength && std::memcmp(payload + pos, name, static_cast<size_t>(nameLength)) == 0;
        int next = ScanParameterField(payload, length, pos, nullptr);
        // A matching name at the end of the payload counts as found, with an empty value.
        if (match) {
            char scratch[kFieldChars + 1];
            ScanParameterField(payload, length, next, out ? out : scratch);
            return true;
        }
        if (next == end)   // the payload ends after a name without a value
            return false;
        // Values are skipped whole, even beyond 127 characters, so that pos lands on a name again.
        pos = ScanParameterField(payload, length, next, nullptr);
    }
    return false;
}

int ParameterInt(const uint8_t* payload, int length, const char* name, bool* found) {
    char text[kFieldChars + 1];
    bool present = FindParameter(payload, length, name, text);
    if (found)
        *found = present;
    if (!present)
        return 0;
    const char* p = text;
    bool negative = *p == '-';
    if (negative || *p == '+')
        ++p;
    long long v = 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + (*p - '0');
        // Holding the value at INT_MAX + 1 keeps long digit strings from overflowing, yet leaves
        // room for INT_MIN: -2147483648 is read exactly, while 2147483648 becomes INT_MAX below.
        // Reading stops at the first character that is no digit, so 12abc gives 12.
        if (v > static_cast<long long>(INT_MAX) + 1)
            v = static_cast<long long>(INT_MAX) + 1;
        ++p;
    }
    if (negative)
        v = -v;
    if (v > INT_MAX)
        v = INT_MAX;
    return static_cast<int>(v);
}

}  // namespace net
