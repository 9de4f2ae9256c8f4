#include "network/NetworkText.h"

#include <cstdint>

namespace {

bool IsContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The length of the well-formed UTF-8 character at p (at most n bytes, none
// of them zero) and its code point; 0 when none starts there.
int Utf8Character(const unsigned char* p, int n, uint32_t* code) {
    unsigned char c = p[0];
    int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (length == 0 || length > n)
        return 0;
    // The second byte's range also refuses overlong forms, surrogates and
    // code points past U+10FFFF.
    unsigned char low = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
    unsigned char high = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
    if (p[1] < low || p[1] > high)
        return 0;
    uint32_t v = c & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (!IsContinuation(p[i]))
            return 0;
        v = (v << 6) | (p[i] & 0x3F);
    }
    *code = v;
    return length;
}

}  // namespace

// The program's fonts draw one glyph a byte, 0xA0 to 0xFF being the Latin-1
// letters (and the program's own typed text holds them as single bytes):
// those stay, in UTF-8 or as a byte of their own, except 0xFE and 0xFF,
// which as bytes of their own are never text (UTF-8 has no such bytes, and
// this program sends those letters in UTF-8); everything else above 127
// becomes "?".
void CleanRemoteText(const char* in, int inLength, char* out, int maxChars) {
    int n = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(in);
    int end = 0;
    while (in && end < inLength && p[end])
        ++end;
    for (int i = 0; i < end && n < maxChars;) {
        unsigned char c = p[i];
        if (c < 0x80) {
            if (c >= 32 && c != 127)
                out[n++] = static_cast<char>(c);
            ++i;
            continue;
        }
        uint32_t code = 0;
        if (int length = Utf8Character(p + i, end - i, &code)) {
            out[n++] = code >= 0xA0 && code <= 0xFF ? static_cast<char>(code) : '?';
            i += length;
        } else if (c >= 0xC0 && i + 1 < end && IsContinuation(p[i + 1])) {
            // A malformed UTF-8 character: its lead and continuation bytes.
            out[n++] = '?';
            ++i;
            for (int k = 0; k < 3 && i < end && IsContinuation(p[i]); ++k)
                ++i;
        } else {
            out[n++] = c >= 0xA0 && c < 0xFE ? static_cast<char>(c) : '?';
            ++i;
        }
    }
    out[n] = 0;
}

int ProgramTextToUtf8(const char* text, char* out, int size) {
    int n = 0;
    if (size <= 0)
        return 0;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
        int length = *p < 0x80 ? 1 : 2;
        if (n + length >= size)
            break;
        if (length == 1) {
            out[n++] = static_cast<char>(*p);
        } else {
            out[n++] = static_cast<char>(0xC0 | (*p >> 6));
            out[n++] = static_cast<char>(0x80 | (*p & 0x3F));
        }
    }
    out[n] = 0;
    return n;
}

bool NetworkName(const char* in, int inLength, char* out, int size) {
    char text[kNetworkNameChars + 1];
    CleanRemoteText(in, inLength, text, kNetworkNameChars);
    ProgramTextToUtf8(text, out, size);
    return text[0] != 0;
}

int Utf8Boundary(const char* text, int length, int at) {
    if (at >= length)
        return length;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    int lead = at;
    while (lead > 0 && at - lead < 3 && IsContinuation(p[lead]))
        --lead;
    uint32_t code = 0;
    return lead < at && Utf8Character(p + lead, length - lead, &code) > at - lead ? lead : at;
}
