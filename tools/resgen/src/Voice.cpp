/*
 * Computes voices and small sounds as float samples at kRate. For a voice, a saw or square wave
 * mixed with noise passes through resonators tuned to vowel formants. Babble draws up a plan of
 * syllables, then renders it and writes mouth cels from the same tick counts. MixAt lays one piece
 * over another, and ToPcm16 or ToPcm8 comes last, scaling the loudest sample to the wanted peak,
 * so the pieces need no fixed level before that.
 */
#include "tools/resgen/src/Voice.h"

#include <algorithm>
#include <cmath>

namespace resgen {

// A two-pole filter that rings at f; a wider bw makes it die away sooner. At 90 Hz, r is about
// 0.987 and b 0.013. y1 and y2 are left alone, so retuning for the next syllable does not cut off
// the sound.
void Resonator::Set(double f, double bw) {
    double r = std::exp(-M_PI * bw / kRate);
    a1 = 2 * r * std::cos(2 * M_PI * f / kRate);
    a2 = -r * r;
    b = 1 - r;
}

namespace {

struct Vowel { double f1, f2, f3; int cel; };
const Vowel kVowels[5] = {{800, 1200, 2500, 2}, {500, 1850, 2500, 3}, {320, 2300, 3000, 3}, {520, 900, 2400, 4}, {360, 800, 2300, 4}};

// Consonant kinds: 0 plosive, 1 fricative, 2 nasal, 3 liquid, 4 lip (m/b/p), 5 f/v.
struct Consonant { int kind; int cel; };
const Consonant kConsonants[8] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 6}, {5, 5}, {0, 1}, {3, 1}};

// One tick of 1/60 s is 367.5 samples, so three ticks truncate to 1102.
double Tick() { return kRate / 60.0; }

}  // namespace

std::vector<float> Babble(const Voice& v, Rng& rng, int syllables, bool question, std::vector<SyncFrame>& frames) {
    std::vector<float> out;
    frames.clear();
    double phase = 0, sub = 0, t = 0;
    Resonator r1, r2, r3;
    double total = 0;
    // Plan first so the pitch contour can follow the whole line.
    struct Syl { int c, vow, cTicks, vTicks, gap; };
    std::vector<Syl> plan;
    for (int i = 0; i < syllables; ++i) {
        Syl s;
        s.c = rng.Below(8);
        s.vow = rng.Below(5);
        s.cTicks = int(std::lround((3 + rng.Below(2)) / v.rate));
        s.vTicks = int(std::lround((6 + rng.Below(5)) / v.rate));
        s.gap = (i + 1 < syllables && rng.Below(3) == 0) ? 3 + rng.Below(3) : 0;
        plan.push_back(s);
        total += s.cTicks + s.vTicks + s.gap;
    }
    auto addFrame = [&](int cel, int ticks) {
        if (ticks <= 0) return;
        if (!frames.empty() && frames.back().cel == cel) frames.back().ticks = uint16_t(frames.back().ticks + ticks);
        else frames.push_back({uint16_t(cel), uint16_t(ticks)});
    };
    double elapsed = 0;
    for (const auto& s : plan) {
        const Vowel& vw = kVowels[s.vow];
        const Consonant& cn = kConsonants[s.c];
        addFrame(cn.cel, s.cTicks);
        addFrame(vw.cel, s.vTicks);
        addFrame(0, s.gap);
        int cN = int(s.cTicks * Tick()), vN = int(s.vTicks * Tick()), gN = int(s.gap * Tick());
        r1.Set(vw.f1 * v.formant, 90);
        r2.Set(vw.f2 * v.formant, 120);
        r3.Set(vw.f3 * v.formant, 200);
        for (int n = 0; n < cN + vN; ++n, ++t) {
            double pos = (elapsed + n / Tick()) / total;
            // pos runs from 0 to 1 over the line: a question rises from 0.95 to 1.25 of the pitch,
            // a statement falls from 1.12 to 0.87.
            double contour = question ? 0.95 + 0.3 * pos * pos : 1.12 - 0.25 * pos;
            double f0 = v.pitch * contour * (1 + v.vibrato * std::sin(t / kRate * 2 * M_PI * v.vibratoHz));
            // Phase counts cycles and is carried over, so a changing f0 bends the wave without a
            // jump.
            phase += f0 / kRate;
            phase -= std::floor(phase);
            double src = v.buzzy ? (phase < 0.5 ? 1.0 : -1.0) * 0.6 : (1 - 2 * phase);  // saw
            if (v.gravel > 0) {
                // Every other period weaker: the voice growls.
                sub += f0 / (2 * kRate);
                sub -= std::floor(sub);
                src *= 1 - v.gravel * 0.5 * (1 + std::sin(2 * M_PI * sub));
            }
            // Drawn for each sample, used or not, so the later random values do not depend on the
            // kind of consonant.
            double noise = rng.Range(-1, 1);
            double x, amp;
            if (n < cN) {
                double k = double(n) / cN;
                // A plosive is silent for the first 60 percent and then bursts; a lip sound stays
                // muffled until 70 percent.
                switch (cn.kind) {
                    case 0: x = k > 0.6 ? noise * 0.8 : 0; amp = 0.5; break;
                    case 1: x = noise * 0.35; amp = 0.6; break;
                    case 2: x = src * 0.4; amp = 0.5; break;
                    case 4: x = k > 0.7 ? src : src * 0.15; amp = 0.6; break;
                    case 5: x = noise * 0.3 + src * 0.1; amp = 0.6; break;
                    default: x = src * 0.7; amp = 0.7; break;
                }
            } else {
                double k = double(n - cN) / vN;
                // The vowel is at full level from 1/8 of its length to 4/5, and the fades at both
                // ends prevent clicks.
                amp = std::min(1.0, k * 8) * std::min(1.0, (1 - k) * 5);
                x = src + noise * v.breath;
            }
            double y = r1.Step(x) * 1.0 + r2.Step(x) * 0.6 + r3.Step(x) * 0.25;
            if (v.ring > 0) y *= 0.4 + 0.6 * std::cos(2 * M_PI * v.ring * t / kRate);
            out.push_back(float(y * amp));
        }
        out.insert(out.end(), size_t(gN), 0.0f);
        elapsed += s.cTicks + s.vTicks + s.gap;
    }
    // The last syllable has no gap, so these two ticks close the mouth, with 735 samples of
    // silence to match.
    addFrame(0, 2);
    out.insert(out.end(), size_t(2 * Tick()), 0.0f);
    return out;
}

std::vector<float> Laugh(const Voice& v, int count) {
    std::vector<float> out;
    // Seeded from the pitch, so a voice laughs the same way each time.
    Rng rng(uint64_t(v.pitch * 10));
    Resonator r1, r2;
    r1.Set(750 * v.formant, 100);
    r2.Set(1250 * v.formant, 130);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        int n = int(0.16 * kRate);
        for (int k = 0; k < n; ++k) {
            double pos = double(k) / n;
            double f0 = v.pitch * (1.3 - 0.1 * i) * (1 - 0.15 * pos);
            phase += f0 / kRate;
            phase -= std::floor(phase);
            double x = (1 - 2 * phase) + rng.Range(-1, 1) * (pos < 0.2 ? 0.8 : 0.1);
            double amp = std::sin(M_PI * pos);
            out.push_back(float((r1.Step(x) + 0.6 * r2.Step(x)) * amp));
        }
        out.insert(out.end(), size_t(0.06 * kRate), 0.0f);
    }
    return out;
}

void MixAt(std::vector<float>& dst, const std::vector<float>& src, double at, double gain) {
    size_t o = size_t(std::max(0.0, at) * kRate);
    if (dst.size() < o + src.size()) dst.resize(o + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[o + i] += float(src[i] * gain);
}

std::vector<float> Whistle(double from, double to, double seconds) {
    std::vector<float> out;
    double phase = 0;
    int n = int(seconds * kRate);
    for (int k = 0; k < n; ++k) {
        double pos = double(k) / n;
        double f = from + (to - from) * (0.5 - 0.5 * std::cos(pos * M_PI));
        phase += f / kRate;
        double amp = std::min(1.0, pos * 12) * std::min(1.0, (1 - pos) * 8);
        out.push_back(float(std::sin(2 * M_PI * phase) * amp * 0.6));
    }
    return out;
}

std::vector<int16_t> ToPcm16(const std::vector<float>& s, double peak) {
    // The floor keeps silence from dividing by zero. With peak 0.75 the loudest sample becomes
    // 24000; the cast has no clamp, so peak must not go above about 1.02.
    float m = 1e-6f;
    for (float x : s) m = std::max(m, std::abs(x));
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) out[i] = int16_t(std::lround(s[i] / m * peak * 32000));
    return out;
}

std::vector<uint8_t> ToPcm8(const std::vector<float>& s, double peak) {
    float m = 1e-6f;
    for (float x : s) m = std::max(m, std::abs(x));
    std::vector<uint8_t> out(s.size());
    // Unsigned bytes rest at 128; peak 0.75 spans 33 to 223.
    for (size_t i = 0; i < s.size(); ++i) out[i] = uint8_t(std::clamp<long>(128 + std::lround(s[i] / m * peak * 127), 0, 255));
    return out;
}

}  // namespace resgen
