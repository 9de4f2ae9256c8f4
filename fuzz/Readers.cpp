#include "fuzz/Readers.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "network/Frame.h"
#include "network/NetworkText.h"
#include "platform/PixelBuffer.h"
#include "resources/Prf.h"
#include "resources/Sprite.h"
#include "sound/Mixer.h"
#include "sound/Sound.h"

namespace {

volatile uint32_t g_sink;

// Reads every sample and plays the sound through the mixer.
void UseSound(VSound& s) {
    const uint8_t* d = static_cast<const uint8_t*>(s.GetData());
    if (!d)
        return;
    uint32_t sum = 0;
    for (int32_t i = 0; i < s.GetSampleBytes(); ++i)
        sum += d[i];
    g_sink = sum;
    if (s.GetFormat() == kSampleNone)
        return;
    SoundMixer mixer(44100);
    if (!mixer.StartVoice(1, d, s.GetFormat(), s.GetLength(), s.GetRate(), 1, 0x4000))
        return;
    std::vector<int16_t> out(2 * 4096);
    for (int i = 0; i < 8 && mixer.Busy(); ++i)
        mixer.Mix(out.data(), 4096);
    g_sink = static_cast<uint32_t>(out[0]);
}

}  // namespace

void ReadPackDirectory(const uint8_t* data, size_t size) {
    if (size > (1u << 24))
        return;
    std::vector<uint8_t> copy(data, data + size);
    std::FILE* f = fmemopen(copy.empty() ? nullptr : copy.data(), copy.size(), "rb");
    if (!f)
        return;
    PRF pack;
    if (!pack.OpenStream(f))
        return;
    if (const SymbolTable* t = pack.Symbols()) {
        for (int i = 0; i < t->Count(); ++i) {
            int32_t v;
            int16_t e;
            t->IntValue(i, &v);
            for (int k = 0; k < 4; ++k)
                t->ListValue(i, k, &e);
            const uint8_t* value = t->Value(i);
            for (int32_t k = 0; k < t->ValueSize(i); ++k)
                g_sink = value[k];
        }
    }
    for (int i = 0; i < pack.EntryCount() && i < 64; ++i) {
        uint32_t code;
        int32_t number;
        pack.EntryAt(i, &code, &number);
        uint8_t* block;
        int32_t length;
        if (pack.ReadEntry(code, number, &block, &length)) {
            uint32_t sum = 0;
            for (int32_t k = 0; k < length; ++k)
                sum += block[k];
            g_sink = sum;
            CountedFree(block);
        }
    }
}

void ReadSprite(const uint8_t* data, size_t size) {
    if (size > (1u << 24))
        return;
    TSprite s(data, static_cast<int32_t>(size));
    PixelBuffer buffer;
    if (!buffer.Init(48, 40))
        return;
    for (int l = 0; l < s.LoopCount() && l < 8; ++l) {
        for (int c = 0; c < s.CelCount(l) && c < 8; ++c) {
            const int w = s.CelWidth(l, c), h = s.CelHeight(l, c);
            for (int y = 0; y < h && y < 64; y += 3) {
                for (int x = 0; x < w && x < 64; x += 2) {
                    Rgba colour;
                    int kind;
                    s.GetPixel(l, c, x, y, &colour, &kind);
                    g_sink = colour.r + static_cast<uint32_t>(s.IsOpaqueAt(l, c, x, y));
                }
            }
            for (int alpha : {255, 100}) {
                DrawingAlpha = static_cast<uint8_t>(alpha);
                s.Draw(l, c, &buffer, Rect{-3, -2, w - 3, h - 2}, Rect{0, 0, w, h});
                s.Draw(l, c, &buffer, Rect{5, 7, 5 + w / 2, 7 + h / 2}, Rect{w / 3, h / 4, w / 3 + w / 2, h / 4 + h / 2});
            }
            DrawingAlpha = 255;
        }
    }
}

void ReadWave(const uint8_t* data, size_t size) {
    if (size > (1u << 24))
        return;
    Sound s(data, static_cast<int32_t>(size));
    UseSound(s);
}

void ReadCompressedSound(const uint8_t* data, size_t size) {
    if (size > (1u << 24))
        return;
    SoundC s(data, static_cast<int32_t>(size));
    UseSound(s);
}

void ReadNetworkFrame(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(net::kMaxFrame))
        return;
    int length = static_cast<int>(size);
    int n = net::FramePayloadLength(data, length);
    if (n < 0 || n + net::kFrameHeader != length)
        return;
    // The payload as the session keeps it: a copy of exactly n bytes.
    std::vector<uint8_t> payload(data + net::kFrameHeader, data + length);
    const uint8_t* p = payload.empty() ? nullptr : payload.data();
    static const char* const kNames[] = {"PLAYERNUM", "STATENUM", "VERSION", "STRING", "SOUND", "COUNT", "GENDER"};
    volatile int sum = 0;
    for (const char* name : kNames) {
        char value[net::kFieldChars + 1];
        if (net::FindParameter(p, n, name, value))
            sum = sum + static_cast<int>(std::strlen(value));
        sum = sum + net::ParameterInt(p, n, name);
    }
    for (int pos = 0; pos < n;) {
        char field[net::kFieldChars + 1];
        int next = net::ScanParameterField(p, n, pos, field);
        sum = sum + static_cast<int>(std::strlen(field));
        pos = next > pos ? next : pos + 1;
    }
    char text[201];
    CleanRemoteText(reinterpret_cast<const char*>(p), n, text, 200);
    sum = sum + static_cast<int>(std::strlen(text));
}
