#pragma once
#include <cstdint>
#include <vector>

#include "tools/resgen/src/Canvas.h"
#include "tools/resgen/src/Formats.h"

namespace resgen {

constexpr int kRate = 22050;

// A voice: pitch in Hz and a little character of its own.
struct Voice {
    double pitch = 160;
    double rate = 1.0;     // syllable speed
    double breath = 0.05;  // noise in the voice
    bool buzzy = false;    // a metallic voice
    double formant = 1.0;  // vowel resonances scaled: above 1 a small head, below 1 a big one
    double vibrato = 0.02, vibratoHz = 5.5;  // pitch wobble
    double gravel = 0;     // a rough, growled edge, 0 .. 1
    double ring = 0;       // ring modulation in Hz, 0 for none: an unearthly voice
};

// A short voiced babble of `syllables` syllables; frames get the matching
// mouth cels (0 rest, 1 small, 2 "a", 3 "e", 4 "o", 5 "f", 6 "m") in ticks of 1/60 s.
std::vector<float> Babble(const Voice& v, Rng& rng, int syllables, bool question, std::vector<SyncFrame>& frames);

// Sound pieces for habits and effects.
std::vector<float> Laugh(const Voice& v, int count);
std::vector<float> Whistle(double from, double to, double seconds);

// Adds src, scaled by gain, into dst from `at` seconds on (dst grows to fit).
void MixAt(std::vector<float>& dst, const std::vector<float>& src, double at, double gain = 1.0);

std::vector<int16_t> ToPcm16(const std::vector<float>& s, double peak = 0.75);
std::vector<uint8_t> ToPcm8(const std::vector<float>& s, double peak = 0.75);

// Formant filter state, shared with the sound effects.
struct Resonator {
    double a1 = 0, a2 = 0, b = 0, y1 = 0, y2 = 0;
    void Set(double freq, double bandwidth);
    double Step(double x) {
        double y = a1 * y1 + a2 * y2 + b * x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace resgen
