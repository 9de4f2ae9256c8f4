/*
 * Builds short sound effects sample by sample from oscillators, noise and resonant filters.
 * Lengths in seconds become sample counts through N, and most sounds then fill a buffer of that
 * size while an envelope fades both ends. Clicks and snaps are instead added into a silent buffer
 * by Burst. Oscillators, filters and noise generators are locals, with fixed seeds for the noise,
 * so one sound does not disturb the next. Join and MixIn combine finished sounds.
 */
#include "tools/resgen/src/HabitSounds.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

// Rounds down to whole samples; a negative length gives 0 rather than a huge unsigned number.
size_t N(double seconds) { return size_t(std::max(0.0, seconds) * kRate); }

// A swell that rises over `attack` and falls away at the end.
double Env(double pos, double attack, double release) {
    // pos runs from 0 to 1 over the sound, and attack and release are fractions of it, not
    // seconds. With attack 0.12, pos 0.06 gives half level. Both must be above zero, since they
    // divide.
    return std::min(1.0, pos / attack) * std::min(1.0, (1 - pos) / release);
}

// A short burst of filtered noise: clicks, snaps and taps.
void Burst(Samples& out, size_t at, double seconds, double freq, double q, double gain, uint64_t seed) {
    Resonator r;
    r.Set(freq, freq / q);
    Rng rng(seed);
    size_t n = N(seconds);
    // The buffer grows when a burst runs past its end, so callers need not leave room for the last
    // one. Samples are added, not overwritten, which lets bursts overlap.
    if (out.size() < at + n) out.resize(at + n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        double k = double(i) / double(n);
        // The decay falls to exp(-5), under 1% of the start, so the burst ends without an audible
        // step.
        out[at + i] += float(r.Step(rng.Range(-1, 1)) * gain * std::exp(-k * 5));
    }
}

}  // namespace

Samples Silence(double seconds) { return Samples(N(seconds), 0.0f); }

// a is taken by value, extended and returned, so the caller's copy stays as it was.
Samples Join(Samples a, const Samples& b, double gap) {
    a.insert(a.end(), N(gap), 0.0f);
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Samples MixIn(Samples a, const Samples& b, double at, double gain) {
    MixAt(a, b, at, gain);
    return a;
}

Samples Hmm(const Voice& v, double seconds, double rise) {
    Samples out(N(seconds));
    Resonator r1, r2;
    r1.Set(300 * v.formant, 80);
    r2.Set(900 * v.formant, 150);
    double phase = 0, sub = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double pos = double(i) / double(out.size()), t = double(i) / kRate;
        // rise is relative: 0.2 ends the hum 20% above v.pitch, and a negative value makes it
        // fall. Phase is summed from sample to sample because the pitch keeps moving; f0 * t would
        // make the wave jump.
        double f0 = v.pitch * (1 + rise * pos) * (1 + v.vibrato * std::sin(2 * M_PI * v.vibratoHz * t));
        phase += f0 / kRate;
        phase -= std::floor(phase);
        // A buzzy voice gets a square wave, any other a falling sawtooth from 1 to -1.
        double src = v.buzzy ? (phase < 0.5 ? 0.6 : -0.6) : 1 - 2 * phase;
        if (v.gravel > 0) {
            // sub runs at half the pitch, so alternate periods come out quieter, by up to the full
            // gravel amount, which roughens the tone.
            sub += f0 / (2 * kRate);
            sub -= std::floor(sub);
            src *= 1 - v.gravel * 0.5 * (1 + std::sin(2 * M_PI * sub));
        }
        double y = r1.Step(src) + 0.3 * r2.Step(src);
        // The factor swings between -0.2 and 1, giving a metallic wobble at v.ring cycles a
        // second.
        if (v.ring > 0) y *= 0.4 + 0.6 * std::cos(2 * M_PI * v.ring * t);
        out[i] = float(y * Env(pos, 0.12, 0.2));
    }
    return out;
}

Samples Riffle(double seconds) {
    // The extra 0.05 s holds the last 0.01 s click, which may start just before `seconds`.
    Samples out(N(seconds) + N(0.05), 0.0f);
    double t = 0, gap = 0.012;
    for (uint64_t k = 0; t < seconds; ++k) {
        Burst(out, N(t), 0.01, 2500 + double(k % 5) * 300, 2, 0.7, 100 + k);
        t += gap;
        // Each gap is 1.5% longer than the last, so the cards slow down; after about 47 clicks the
        // gap has doubled.
        gap *= 1.015;
    }
    return out;
}

Samples Ring(int rings) {
    Samples out;
    for (int r = 0; r < rings; ++r) {
        size_t n = N(0.32);
        for (size_t i = 0; i < n; ++i) {
            // The tone swaps between 1650 and 1320 Hz 24 times a second. Each ring takes 0.32 s
            // plus 0.12 s of silence, which also follows the last one.
            double t = double(i) / kRate, f = int(t * 24) % 2 ? 1320 : 1650;
            double pos = double(i) / double(n);
            out.push_back(float(std::sin(2 * M_PI * f * t) * 0.6 * Env(pos, 0.03, 0.05)));
        }
        out.insert(out.end(), N(0.12), 0.0f);
    }
    return out;
}

Samples Slurp(double seconds) {
    Samples out(N(seconds));
    Rng rng(7);
    Resonator r;
    for (size_t i = 0; i < out.size(); ++i) {
        double pos = double(i) / double(out.size());
        // The filter is retuned at each sample, sweeping from 600 up to 2000 while a 23 Hz flutter
        // moves the level between 0.2 and 1.
        r.Set(600 + 1400 * pos, 300);
        double flutter = 0.6 + 0.4 * std::sin(2 * M_PI * 23 * double(i) / kRate);
        out[i] = float(r.Step(rng.Range(-1, 1)) * flutter * Env(pos, 0.15, 0.2));
    }
    return out;
}

Samples Ticks(int n, double every) {
    Samples out(N(every * n), 0.0f);
    // Even and odd ticks differ in pitch, for a tick and a tock.
    for (int k = 0; k < n; ++k) Burst(out, N(every * k), 0.015, k % 2 ? 3200 : 2600, 6, 1.0, 200 + uint64_t(k));
    return out;
}

Samples Boing(double pitch, double seconds) {
    Samples out(N(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double pos = double(i) / double(out.size()), t = double(i) / kRate;
        // The pitch glides from 1.8 to 0.9 times the given one, so 200 starts at 360 and ends at
        // 180. The 11 Hz wobble starts at 25% and dies out by the end.
        double f = pitch * (1.8 - 0.9 * pos) * (1 + 0.25 * std::sin(2 * M_PI * 11 * t) * (1 - pos));
        phase += f / kRate;
        out[i] = float(std::sin(2 * M_PI * phase) * 0.7 * Env(pos, 0.02, 0.4));
    }
    return out;
}

Samples Bubbles(int n, double seconds) {
    Samples out(N(seconds), 0.0f);
    Rng rng(31);
    for (int k = 0; k < n; ++k) {
        // Up to 0.04 s of random delay keeps the bubbles from sounding regular. It can push the
        // last one past the end, hence the resize below.
        size_t at = N(seconds * k / n + rng.Range(0, 0.04)), len = N(0.07);
        double f0 = rng.Range(300, 600), phase = 0;
        if (out.size() < at + len) out.resize(at + len, 0.0f);
        for (size_t i = 0; i < len; ++i) {
            double pos = double(i) / double(len);
            // Each bubble rises to 3.5 times its starting pitch, for example from 300 to 1050 Hz.
            // The half-sine level is zero at both ends, so it does not click.
            phase += f0 * (1 + 2.5 * pos) / kRate;
            out[at + i] += float(std::sin(2 * M_PI * phase) * 0.6 * std::sin(M_PI * pos));
        }
    }
    return out;
}

Samples GumPop(double blow) {
    Samples out(N(blow));
    Rng rng(17);
    Resonator r;
    r.Set(900, 700);
    for (size_t i = 0; i < out.size(); ++i) {
        double pos = double(i) / double(out.size());
        out[i] = float(r.Step(rng.Range(-1, 1)) * 0.35 * Env(pos, 0.3, 0.1));
    }
    Samples pop(N(0.12), 0.0f);
    // The pop is a sharp, higher crack followed 0.01 s later by a longer, low thump. Both fit in
    // the 0.12 s buffer.
    Burst(pop, 0, 0.05, 1200, 1, 2.5, 18);
    Burst(pop, N(0.01), 0.08, 300, 1.5, 2.0, 19);
    return Join(out, pop, 0.02);
}

Samples Raspberry(double seconds) {
    Samples out(N(seconds));
    Rng rng(23);
    Resonator r;
    r.Set(500, 400);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double pos = double(i) / double(out.size());
        phase += (38 + 10 * std::sin(pos * 9)) / kRate;
        // phase counts lip flaps, between 28 and 48 a second. The lips are open for 35% of each
        // flap and let little through for the rest.
        double flap = std::fmod(phase, 1.0) < 0.35 ? 1.0 : 0.15;
        out[i] = float(r.Step(rng.Range(-1, 1) * flap + flap * 0.3) * Env(pos, 0.05, 0.15));
    }
    return out;
}

Samples Bass(const std::vector<double>& notes, double beat) {
    // Plucked strings (Karplus-Strong), each note rung for a beat.
    Samples out;
    Rng rng(53);
    for (double f : notes) {
        // The delay line holds one period of the note, so its length sets the pitch. Each
        // frequency must be above zero and no higher than kRate, or period would be 0 and the
        // modulo below would fail.
        size_t period = size_t(kRate / f), n = N(beat);
        std::vector<double> line(period);
        for (double& x : line) x = rng.Range(-1, 1);
        double last = 0;
        for (size_t i = 0; i < n; ++i) {
            size_t j = i % period;
            // Averaging neighbours on each pass wears down the high overtones first, as on a real
            // string, and 0.996 adds a slow overall decay.
            double y = 0.5 * (line[j] + line[(j + 1) % period]) * 0.996;
            line[j] = y;
            last = 0.6 * last + 0.4 * y;
            double pos = double(i) / double(n);
            // The last twelfth of the beat fades to zero so that the next note starts without a
            // click.
            out.push_back(float(last * std::min(1.0, (1 - pos) * 12)));
        }
    }
    return out;
}

Samples Snaps(int n, double every) {
    Samples out(N(every * n), 0.0f);
    for (int k = 0; k < n; ++k) {
        // Two bursts start together, a bright one and a shorter, lower one for body. Their seeds
        // differ so that the noise is not the same in both.
        Burst(out, N(every * k), 0.03, 3600, 1.2, 1.6, 300 + uint64_t(k));
        Burst(out, N(every * k), 0.02, 1800, 3, 0.8, 400 + uint64_t(k));
    }
    return out;
}

Samples Roar(double pitch, double seconds) {
    Samples out(N(seconds));
    Rng rng(61);
    Resonator r1, r2;
    r1.Set(420, 160);
    r2.Set(900, 300);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double pos = double(i) / double(out.size()), t = double(i) / kRate;
        // The pitch falls from 1.3 to 0.8 times the given one, with a fast 27 Hz shake for the
        // growl.
        double f = pitch * (1.3 - 0.5 * pos) * (1 + 0.08 * std::sin(2 * M_PI * 27 * t));
        phase += f / kRate;
        phase -= std::floor(phase);
        double src = (1 - 2 * phase) * 0.7 + rng.Range(-1, 1) * 0.5;
        out[i] = float((r1.Step(src) + 0.5 * r2.Step(src)) * Env(pos, 0.1, 0.35));
    }
    return out;
}

Samples Chirps(int n) {
    Samples out;
    for (int k = 0; k < n; ++k) {
        size_t len = N(0.07);
        double phase = 0;
        for (size_t i = 0; i < len; ++i) {
            double pos = double(i) / double(len);
            // Even chirps fall from 3600 to 2000 Hz and odd ones from 4200 to 2600, with a bulge
            // in the middle: an even chirp is at 3300 halfway.
            double f = (k % 2 ? 4200 : 3600) - 1600 * pos + 500 * std::sin(pos * M_PI);
            phase += f / kRate;
            out.push_back(float(std::sin(2 * M_PI * phase) * 0.55 * std::sin(M_PI * pos)));
        }
        out.insert(out.end(), N(0.05), 0.0f);
    }
    return out;
}

Samples Swish(int n, double every) {
    Samples out(N(every * n) + N(0.1), 0.0f);
    Rng rng(71);
    for (int k = 0; k < n; ++k) {
        // A new filter for each stroke keeps the previous stroke from ringing on. A stroke fills
        // 90% of its slot, so it ends inside the buffer and leaves a short pause.
        Resonator r;
        size_t at = N(every * k), len = N(every * 0.9);
        for (size_t i = 0; i < len; ++i) {
            double pos = double(i) / double(len);
            // Even strokes sweep up from 900 to 1500 and odd ones back down, like a push and a
            // pull.
            r.Set(k % 2 ? 1500 - 600 * pos : 900 + 600 * pos, 900);
            out[at + i] += float(r.Step(rng.Range(-1, 1)) * 0.5 * std::sin(M_PI * pos));
        }
    }
    return out;
}

Samples Theremin(double from, double to, double seconds) {
    Samples out(N(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double pos = double(i) / double(out.size()), t = double(i) / kRate;
        // The cosine eases the glide in and out: from 400 to 800 it passes 600 halfway and moves
        // slowest at the ends. A 6 Hz vibrato of 4% lies on top.
        double f = (from + (to - from) * (0.5 - 0.5 * std::cos(pos * M_PI))) * (1 + 0.04 * std::sin(2 * M_PI * 6 * t));
        phase += f / kRate;
        out[i] = float(std::sin(2 * M_PI * phase) * 0.6 * Env(pos, 0.1, 0.2));
    }
    return out;
}

Samples Clicks(int n, double every) {
    Samples out(N(every * n), 0.0f);
    for (int k = 0; k < n; ++k) Burst(out, N(every * k), 0.025, k % 2 ? 2100 : 2500, 8, 1.0, 500 + uint64_t(k));
    return out;
}

Samples Wind(double seconds) {
    Samples out(N(seconds));
    Rng rng(83);
    Resonator r;
    for (size_t i = 0; i < out.size(); ++i) {
        double pos = double(i) / double(out.size());
        // The centre climbs to 800 about a third of the way in, then sinks to about 200 near the
        // end, which makes a single gust.
        r.Set(500 + 300 * std::sin(pos * 5), 250);
        out[i] = float(r.Step(rng.Range(-1, 1)) * 0.4 * Env(pos, 0.35, 0.35));
    }
    return out;
}

}  // namespace resgen
