// Sound effects, remarks and songs: 8-bit mono 22,050 Hz WAVE files.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/resgen/src/Formats.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/SpokenLines.h"
#include "tools/resgen/src/Voice.h"

namespace resgen {

namespace {

using Buf = std::vector<float>;

// Lengths are cut to whole samples, so at 22,050 Hz 0.03 s gives 661, not 661.5. s must not be
// negative, since the cast to size_t would then be undefined.
size_t Secs(double s) { return size_t(s * kRate); }


// A card snapping against another: a short band of filtered noise.
Buf Flick(Rng& rng, double len, double bright) {
    // Time runs here as a fraction of the length, so a longer flick is the same shape stretched
    // out. The level climbs over the first sixtieth, 0.5 ms of a 30 ms flick, and has dropped to
    // about 0.0001 by the end, so it stops without a click.
    Buf b(Secs(len));
    Resonator r;
    // bright runs from 0 to 1 and puts the band between 1800 and 4300 Hz.
    r.Set(1800 + bright * 2500, 1500);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / b.size();
        double env = std::exp(-t * 9) * std::min(1.0, t * 60);
        b[i] = float(r.Step(rng.Range(-1, 1)) * env * 3);
    }
    return b;
}

// Noise through a band that glides from one frequency to the other. from may be above to, as in
// "deal", which gives a falling swish. The half sine starts and ends at zero, so the ends need no
// further fade.
Buf Swish(Rng& rng, double len, double from, double to) {
    Buf b(Secs(len));
    Resonator r;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / b.size();
        // The filter is retuned only once in 64 samples, about 3 ms, which is fine enough for a
        // smooth glide. Sample 0 passes the test too, so the filter is set before its first step.
        if (i % 64 == 0) r.Set(from + (to - from) * t, 900);
        b[i] = float(r.Step(rng.Range(-1, 1)) * std::sin(M_PI * t) * 2.5);
    }
    return b;
}

// attack and decay are in seconds and both count from the start: a linear rise multiplied by an
// exponential fall to about 37% after decay seconds. vib is the share of f by which the pitch
// sways, five times a second, so 0.004 is 0.4% either way.
Buf Tone(double f, double len, double attack, double decay, int wave, double vib = 0) {
    Buf b(Secs(len));
    double ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / kRate;
        // The phase is summed sample by sample, in cycles, rather than computed as f * t, so the
        // vibrato bends the pitch without jumps in the wave. Keeping it in 0 to 1 is what the
        // square and triangle formulas rely on.
        ph += f * (1 + vib * std::sin(t * 2 * M_PI * 5)) / kRate;
        ph -= std::floor(ph);
        double s;
        switch (wave) {
            case 1: s = ph < 0.5 ? 0.6 : -0.6; break;                     // square
            case 2: s = 4 * std::abs(ph - 0.5) - 1; break;                // triangle
            case 3: s = std::sin(2 * M_PI * ph) + 0.3 * std::sin(4 * M_PI * ph); break;  // organ
            default: s = std::sin(2 * M_PI * ph); break;
        }
        // The floor of 1e-4 keeps an attack or decay of zero from dividing by zero.
        double env = std::min(1.0, t / std::max(attack, 1e-4)) * std::exp(-t / std::max(decay, 1e-4));
        b[i] = float(s * env);
    }
    return b;
}

// There is no envelope: the noise holds its level from end to end, and a caller that wants a swell
// has to shape it itself.
Buf Noise(Rng& rng, double len, double freq, double bw, double gain) {
    Buf b(Secs(len));
    Resonator r;
    r.Set(freq, bw);
    for (auto& x : b) x = float(r.Step(rng.Range(-1, 1)) * gain);
    return b;
}

// Semitone 9 is the A of 440 Hz, 0 comes to about 261.6 Hz, and each 12 doubles or halves the
// pitch. Negative values are fine: -10 is about 147 Hz.
double Note(int semitone) { return 440.0 * std::pow(2.0, (semitone - 9) / 12.0); }  // 0 = middle C

// A helicopter passing: rotor beats over a turbine whine, swelling as it
// comes and fading as it goes.
Buf Rotor(Rng& rng, double seconds) {
    Buf out(Secs(seconds), 0.0f);
    // The last beat starts more than 0.08 s before the end and lasts 0.06 s, so no beat runs past
    // the length asked for.
    for (double at = 0; at < seconds - 0.08; at += 0.09) {
        double swell = std::sin(M_PI * std::clamp(at / seconds, 0.0, 1.0));
        MixAt(out, Noise(rng, 0.06, 140, 90, 4), at, 0.15 + 0.55 * swell);
    }
    // A decay of 1e6 s leaves the tone practically flat; the half sine below does the swelling, in
    // step with the beats.
    Buf whine = Tone(1250, seconds, 0.3, 1e6, 2);
    for (size_t i = 0; i < whine.size(); ++i) whine[i] *= float(0.05 * std::sin(M_PI * double(i) / double(whine.size())));
    MixAt(out, whine, 0, 1);
    return out;
}

// Random draws come from this one generator, so a name and a seed give the same sound each time.
// An added or removed draw changes all the noise that follows it in that branch. out starts empty
// and takes its length from what is mixed in.
Buf Effect(const std::string& name, uint64_t seed) {
    Rng rng(seed);
    Buf out;
    if (name == "shuffle") {
        // Two riffles of quick clicks, then the cards squared up.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < 26; ++i) {
                // Both draws are made before the call. Inside it, the order of evaluating the
                // arguments, and so which draw goes where, would be left to the compiler.
                double at = pass * 0.75 + i * 0.022 + rng.Range(0, 0.006), tone = rng.Unit();
                MixAt(out, Flick(rng, 0.03, tone), at, 0.6);
            }
        // The second riffle's last click starts near 0.75 + 25 * 0.022 = 1.3 s, so the squaring up
        // follows after a short pause.
        MixAt(out, Swish(rng, 0.18, 500, 1500), 1.55, 0.8);
    } else if (name == "deal") {
        MixAt(out, Swish(rng, 0.12, 2500, 900), 0, 0.9);
        MixAt(out, Flick(rng, 0.05, 0.3), 0.1, 0.8);
    } else if (name == "flick") {
        MixAt(out, Flick(rng, 0.07, 0.6), 0, 1);
    } else if (name == "land") {
        // A card set down on its pile: a soft knock under a short flick.
        MixAt(out, Noise(rng, 0.08, 180, 120, 3), 0, 0.7);
        MixAt(out, Flick(rng, 0.05, 0.4), 0.01, 0.6);
    } else if (name == "chips") {
        // Clay chips dropped onto the pot: a few hard clacks settling.
        double at = 0;
        for (int i = 0; i < 5; ++i) {
            Buf clack(Secs(0.045));
            Resonator r;
            r.Set(2600 + rng.Range(-300, 500), 700);
            for (size_t k = 0; k < clack.size(); ++k) {
                double t = double(k) / clack.size();
                clack[k] = float(r.Step(rng.Range(-1, 1)) * std::exp(-t * 14) * 4);
            }
            MixAt(out, clack, at, 0.9 - i * 0.12);
            // The gaps widen as the chips settle: 35 to 65 ms after the first clack, 53 to 83 ms
            // after the fourth.
            at += 0.035 + rng.Range(0, 0.03) + i * 0.006;
        }
        MixAt(out, Noise(rng, 0.06, 400, 300, 2), 0, 0.4);
    } else if (name == "strike") {
        // The ball's rumble, then the pins clattering down.
        MixAt(out, Noise(rng, 0.45, 90, 60, 3), 0, 0.7);
        for (int i = 0; i < 10; ++i)
            MixAt(out, Flick(rng, 0.08, 0.2 + 0.08 * i), 0.42 + i * 0.035 + rng.Range(0, 0.02), 0.7);
        MixAt(out, Noise(rng, 0.35, 700, 500, 1.5), 0.45, 0.5);
    } else if (name == "peg") {
        // A wooden peg pushed home: a short hollow knock.
        MixAt(out, Noise(rng, 0.06, 420, 160, 4), 0, 0.8);
        MixAt(out, Tone(Note(-10), 0.08, 0.002, 0.03, 0), 0, 0.5);
    } else if (name == "fanfare") {
        static const int kNotes[4] = {0, 4, 7, 12};
        for (int i = 0; i < 4; ++i)
            MixAt(out, Tone(Note(kNotes[i]), 0.35, 0.01, 0.25, 2), i * 0.12, 0.45);
        // The long note starts at 4 * 0.12 = 0.48 s, just where a fifth note of the run would
        // fall.
        MixAt(out, Tone(Note(12), 0.8, 0.01, 0.5, 2), 0.48, 0.5);
    } else if (name == "whoosh") {
        MixAt(out, Swish(rng, 0.35, 600, 3000), 0, 1);
    } else if (name == "chime") {
        for (int k : {0, 4, 7}) MixAt(out, Tone(Note(12 + k), 0.9, 0.005, 0.35, 0), k * 0.06, 0.5);
    } else if (name == "queen") {
        // A low, ominous pair of chords.
        for (int k : {-24, -17, -12, -9}) MixAt(out, Tone(Note(k), 0.5, 0.01, 0.4, 3), 0, 0.35);
        // Each note lies a semitone below its partner in the first chord, and the chord enters at
        // 0.45 s, while the first, 0.5 s long, still sounds.
        for (int k : {-25, -18, -13, -10}) MixAt(out, Tone(Note(k), 1.1, 0.01, 0.6, 3), 0.45, 0.35);
        MixAt(out, Noise(rng, 0.3, 80, 60, 4), 0, 0.6);
    } else if (name == "spin") {
        // A turning wheel: clicks that speed up under a rising swish.
        for (int i = 0; i < 9; ++i) MixAt(out, Flick(rng, 0.03, 0.2 + 0.07 * i), 0.32 * (1 - std::sqrt(1 - i / 9.0)), 0.5);
        MixAt(out, Swish(rng, 0.4, 400, 2200), 0, 0.6);
    } else if (name == "sparkle") {
        // A quick run of high bell notes.
        for (int i = 0; i < 6; ++i) MixAt(out, Tone(Note(24 + 2 * i + (i % 2) * 3), 0.4, 0.002, 0.12, 0), i * 0.045, 0.32);
    } else if (name == "grab") {
        // A quick snatch: a swish ending in a papery snap.
        MixAt(out, Swish(rng, 0.16, 900, 2600), 0, 0.7);
        MixAt(out, Flick(rng, 0.05, 0.8), 0.13, 0.9);
    } else if (name == "cast") {
        // A rod swung and its reel whirring out.
        MixAt(out, Swish(rng, 0.3, 400, 2800), 0, 0.8);
        for (int i = 0; i < 14; ++i) MixAt(out, Flick(rng, 0.02, 0.9), 0.2 + i * 0.03, 0.3);
    } else if (name == "plop") {
        // Something small dropped into water.
        Buf b(Secs(0.25));
        double ph = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            double t = double(i) / kRate;
            // The pitch falls from 900 Hz to 350 Hz over the 0.25 s. With this slope it would
            // reach zero near 0.41 s, so a longer plop needs a gentler one.
            ph += (900 - 2200 * t) / kRate;
            b[i] = float(std::sin(2 * M_PI * ph) * std::exp(-t * 18));
        }
        MixAt(out, b, 0, 0.8);
        MixAt(out, Noise(rng, 0.18, 1400, 900, 1.2), 0.02, 0.3);
    } else if (name == "growl" || name == "roar") {
        // A low growl of rough noise over a falling tone; the roar longer.
        bool roar = name == "roar";
        double len = roar ? 1.2 : 0.7;
        Buf b(Secs(len));
        Resonator r;
        double ph = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            double t = double(i) / b.size();
            if (i % 64 == 0) r.Set(300 + 200 * std::sin(t * 9), 250);
            // The tone sinks by 30% over the sound, from 95 to about 67 Hz for the roar and from
            // 120 to 84 Hz for the growl.
            ph += (roar ? 95 : 120) * (1 - 0.3 * t) / kRate;
            double env = std::min(1.0, t * 10) * (1 - t);
            b[i] = float((0.6 * std::sin(2 * M_PI * ph) + r.Step(rng.Range(-1, 1)) * 1.6) * env);
        }
        MixAt(out, b, 0, 0.9);
    } else if (name == "buzz") {
        // A short low buzz: that card can't be played.
        MixAt(out, Tone(Note(-22), 0.22, 0.005, 0.3, 1), 0, 0.5);
        // A semitone above the first tone, about 78 against 73 Hz, so the two beat roughly against
        // each other.
        MixAt(out, Tone(Note(-21), 0.22, 0.005, 0.3, 1), 0, 0.3);
    } else if (name == "door") {
        MixAt(out, Noise(rng, 0.9, 3000, 2500, 0.6), 0, 0.5);
        // The thud falls at 0.9 s, exactly where the sliding noise stops; the two figures have to
        // change together.
        MixAt(out, Tone(70, 0.4, 0.002, 0.1, 0), 0.9, 0.9);
    } else if (name == "servo") {
        Buf b(Secs(1.0));
        double ph = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            double t = double(i) / b.size();
            ph += (220 + 180 * std::sin(t * M_PI)) / kRate;
            // The phase is not wrapped in this loop, so its fraction is taken here to pick the
            // half of the square wave.
            b[i] = float((ph - std::floor(ph) < 0.5 ? 0.4 : -0.4) * std::sin(M_PI * t));
        }
        MixAt(out, b, 0, 0.6);
    } else if (name == "hum") {
        // Each tone makes whole cycles in the 2 s: 110, 220 and 331. The third is 0.5 Hz above a
        // true harmonic, so it drifts once against the others in that time.
        for (double f : {55.0, 110.0, 165.5}) MixAt(out, Tone(f, 2.0, 0.01, 100, 0, 0.003), 0, 0.3);
    } else if (name == "launch") {
        Buf b(Secs(1.6));
        Resonator r;
        for (size_t i = 0; i < b.size(); ++i) {
            double t = double(i) / b.size();
            // Squaring t holds the sweep back: 200 Hz at the start, 825 Hz halfway, 2700 Hz at the
            // end.
            if (i % 64 == 0) r.Set(200 + 2500 * t * t, 700);
            b[i] = float(r.Step(rng.Range(-1, 1)) * std::min(1.0, t * 4) * (1 - t * 0.6) * 2);
        }
        MixAt(out, b, 0, 1);
    } else if (name == "wind") {
        Buf b(Secs(3.0));
        Resonator r;
        for (size_t i = 0; i < b.size(); ++i) {
            double t = double(i) / kRate;
            // The two sines run at unrelated rates, so the gusts don't plainly repeat. Together
            // they sway by at most 450 Hz, which keeps the centre between 50 and 950 Hz and above
            // zero.
            if (i % 64 == 0) r.Set(500 + 300 * std::sin(t * 2.1) + 150 * std::sin(t * 5.3), 400);
            // One full swing takes 3 s, the length of the buffer, so the level leaves and returns
            // at 0.6. Change both together.
            b[i] = float(r.Step(rng.Range(-1, 1)) * (0.6 + 0.4 * std::sin(t * M_PI / 3.0 * 2)));
        }
        MixAt(out, b, 0, 1);
    } else if (name == "tada") {
        // Two quick notes and a held chord.
        MixAt(out, Tone(Note(7), 0.12, 0.005, 0.1, 3), 0, 0.4);
        for (int k : {12, 16, 19}) MixAt(out, Tone(Note(k), 0.8, 0.01, 0.4, 3), 0.13, 0.3);
    } else if (name == "fanfare") {
        // A bugle call: three short notes and a long one.
        const int notes[4] = {7, 7, 12, 16};
        for (int i = 0; i < 4; ++i)
            MixAt(out, Tone(Note(notes[i]), i == 3 ? 0.6 : 0.12, 0.01, i == 3 ? 0.5 : 0.1, 1, 0.004), i * 0.15, 0.35);
    } else if (name == "cannon") {
        // A tank's gun: a hard crack and its low boom.
        MixAt(out, Noise(rng, 0.05, 2500, 2500, 4), 0, 0.9);
        MixAt(out, Noise(rng, 0.5, 90, 70, 5), 0.01, 0.9);
    } else if (name == "blast") {
        // An explosion: a roar of noise that rolls away.
        Buf b(Secs(0.9));
        Resonator r;
        for (size_t i = 0; i < b.size(); ++i) {
            double t = double(i) / b.size();
            if (i % 64 == 0) r.Set(900 - 750 * t, 600);
            b[i] = float(r.Step(rng.Range(-1, 1)) * std::exp(-t * 4) * std::min(1.0, t * 80) * 4);
        }
        MixAt(out, b, 0, 1);
        MixAt(out, Noise(rng, 0.7, 60, 50, 5), 0, 0.7);
    } else if (name == "engine") {
        // A tank's engine and tracks: a steady, loopable rumble.
        Buf b(Secs(1.0));
        Resonator r;
        r.Set(110, 80);
        for (size_t i = 0; i < b.size(); ++i) {
            double t = double(i) / kRate;
            // 12 chugs and 55 cycles of the tone fit the 1 s buffer exactly, so both meet
            // themselves when it loops. Other rates should also be whole numbers per second.
            double chug = 0.7 + 0.3 * std::sin(2 * M_PI * 12 * t);
            b[i] = float(r.Step(rng.Range(-1, 1)) * 3 * chug + 0.15 * std::sin(2 * M_PI * 55 * t));
        }
        MixAt(out, b, 0, 0.8);
    } else if (name == "rumble") {
        // A column of tanks far off: a low, even, loopable rumble.
        MixAt(out, Noise(rng, 1.0, 70, 50, 4), 0, 0.7);
        MixAt(out, Noise(rng, 1.0, 400, 300, 0.6), 0, 0.3);
    } else if (name == "rotor") {
        MixAt(out, Rotor(rng, 3.0), 0, 1);
    } else if (name == "victory") {
        // Rotor beats under a bugle fanfare.
        for (int i = 0; i < 24; ++i) MixAt(out, Noise(rng, 0.07, 150, 100, 4), i * 0.13, 0.5);
        const int notes[6] = {0, 4, 7, 12, 7, 12};
        for (int i = 0; i < 6; ++i)
            MixAt(out, Tone(Note(notes[i] + 7), i == 5 ? 0.9 : 0.2, 0.01, i == 5 ? 0.7 : 0.15, 1, 0.004), 0.3 + i * 0.22, 0.3);
    } else {
        // An unknown name is not an error: it gives a plain flick.
        MixAt(out, Flick(rng, 0.06, 0.5), 0, 1);
    }
    return out;
}

void EffectRecipe(const Entry& e, Output& o) {
    // The entry's number is the seed, so a rebuild repeats the noise exactly, while renumbering an
    // entry changes it.
    o.AddBytes(kWave, e.number, Wave8(ToPcm8(Effect(e.Str("sound"), uint64_t(e.number)), e.Real("peak", 0.8))));
}

// Applause: many hands clapping, swelling and dying away.
Buf Applause(Rng& rng, double seconds) {
    Buf out(Secs(seconds), 0.0f);
    // Sixty claps a second, 96 for 1.6 s, at random times. Each starts at least 0.05 s before the
    // end and lasts 0.03 s, so seconds must be more than 0.05.
    for (int clap = 0; clap < int(seconds * 60); ++clap) {
        double at = rng.Range(0, seconds - 0.05), swell = std::sin(M_PI * at / seconds);
        MixAt(out, Flick(rng, 0.03, rng.Range(0.1, 0.6)), at, 0.3 + 0.7 * swell);
    }
    return out;
}

// Breathless panting: short breaths of shaped noise.
Buf Pant(Rng& rng, int breaths) {
    Buf out;
    for (int i = 0; i < breaths; ++i) {
        Buf b(Secs(0.22));
        Resonator r1, r2;
        r1.Set(i % 2 ? 900 : 1100, 300);
        r2.Set(1700, 500);
        for (size_t n = 0; n < b.size(); ++n) {
            // One noise sample feeds both filters, so the two bands sound as a single breath and
            // not as two.
            double t = double(n) / b.size(), x = rng.Range(-1, 1);
            b[n] = float((r1.Step(x) + 0.5 * r2.Step(x)) * std::sin(M_PI * t) * (1 - 0.4 * t) * 3);
        }
        // Breaths of 0.22 s start 0.36 s apart, leaving 0.14 s of silence between them; three take
        // 0.94 s.
        MixAt(out, b, i * 0.36, 1);
    }
    return out;
}

// Used by both RemarkSpeech and Remark, so the voice asked for in advance is the one that is later
// rendered.
bool RemarkVoice(const Entry& e, VoiceSpec& voice, std::string& error) {
    voice.name = "remark";
    return ParseVoice(e.Str("voice", "engine=flite:kal16"), voice, error);
}

// What a spoken remark asks the synthesizer.
std::vector<SynthRequest> RemarkSpeech(const Entry& e) {
    VoiceSpec voice;
    std::string error;
    // A bad voice yields no requests and its error is dropped here; Remark parses the voice again
    // and reports it.
    if (!e.Has("say") || !RemarkVoice(e, voice, error)) return {};
    return {RequestFor(voice, e.Str("say"))};
}

// A canned chat remark: spoken words (say=), or applause or panting (effect=).
void Remark(const Entry& e, Output& o) {
    Rng rng(uint64_t(e.number) * 31 + 7);
    std::string effect = e.Str("effect");
    // A known effect wins over say=. Any other effect name falls through to the spoken words.
    if (effect == "applause") return o.AddBytes(kWave, e.number, Wave8(ToPcm8(Applause(rng, 1.6), 0.8)));
    if (effect == "pant") return o.AddBytes(kWave, e.number, Wave8(ToPcm8(Pant(rng, 3), 0.8)));
    if (!e.Has("say")) return o.Fail("a remark needs say=TEXT or effect=applause|pant");
    // The remark is wrapped as a cast of one voice with a single line of one part, so that
    // RenderLine can speak it.
    CharacterLines lines;
    lines.file = e.Where();
    lines.voices.emplace_back();
    std::string error;
    if (!RemarkVoice(e, lines.voices[0], error)) return o.Fail(error);
    LineSpec line;
    line.line = e.line;
    line.parts.push_back({0, e.Str("say")});
    SpokenLine spoken;
    if (!RenderLine(lines, line, spoken, error)) return o.Fail(error);
    Buf b(spoken.pcm.size());
    // Scales 16-bit samples to floats from -1 to just under 1: 16384 becomes 0.5.
    for (size_t i = 0; i < b.size(); ++i) b[i] = spoken.pcm[i] / 32768.0f;
    if (e.Str("bed") == "rotor") {
        // Said from a passing helicopter: the rotor under the words.
        double lead = 0.9, len = double(b.size()) / kRate;
        // Two seconds of words get 3.8 s of rotor and start at 0.9 s, so the loudest beats fall in
        // the middle of the speech.
        Buf mixed = Rotor(rng, len + 2 * lead);
        MixAt(mixed, b, lead, 1.6);
        b = std::move(mixed);
    }
    o.AddBytes(kWave, e.number, Wave8(ToPcm8(b, 0.8)));
}

// A song: a chord progression with bass, pads, a melody and a light beat.
void Song(const Entry& e, Output& o) {
    Rng rng(uint64_t(e.number) * 7919 + 3);
    double bpm = e.Real("tempo", 96), beat = 60.0 / bpm, seconds = e.Real("seconds", 24);
    int key = e.Int("key", 0);
    bool minor = e.Str("mood") == "minor";
    int leadWave = e.Int("lead", 2), padWave = e.Int("pad", 0);
    bool drums = e.Int("drums", 1) != 0;
    const int major[7] = {0, 2, 4, 5, 7, 9, 11}, minorScale[7] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = minor ? minorScale : major;
    // These are steps of the scale counted from 0, not semitones; degree() turns them into
    // pitches.
    const int progMajor[4] = {0, 5, 3, 4}, progMinor[4] = {0, 5, 2, 6};
    const int* prog = minor ? progMinor : progMajor;
    // Turns a scale step into semitones, with steps past 6 or below 0 running into the next
    // octaves. Division in C++ rounds toward zero, hence the correction: in C major step -1 gives
    // octave -1 and index 6, so 11 - 12 = -1. Step 9 gives 4 + 12 = 16.
    auto degree = [&](int d, int octave) {
        int oct = d / 7 + (d < 0 && d % 7 ? -1 : 0);
        int idx = ((d % 7) + 7) % 7;
        return key + scale[idx] + 12 * (oct + octave);
    };
    Buf out(Secs(seconds), 0.0f);
    // Only whole bars are played. The defaults give 2.5 s a bar, so 24 s holds 9 bars, and what is
    // left after 22.5 s gets no new notes. The tempo must be above zero.
    int bars = int(seconds / (beat * 4));
    // Kept outside the loop so that the melody carries on from bar to bar.
    int melodyDeg = 4;
    for (int bar = 0; bar < bars; ++bar) {
        double t0 = bar * beat * 4;
        int root = prog[bar % 4];
        // Pad: the chord's three notes.
        for (int k = 0; k < 3; ++k) MixAt(out, Tone(Note(degree(root + 2 * k, 0)), beat * 4, 0.08, beat * 3, padWave), t0, 0.10);
        // Bass on beats one and three.
        for (int b = 0; b < 4; b += 2) MixAt(out, Tone(Note(degree(root, -2)), beat * 1.8, 0.01, beat * 0.9, 2), t0 + b * beat, 0.28);
        // Melody: stepwise, landing on chord notes.
        for (int n = 0; n < 8; ++n) {
            // About one slot in five is a rest, and it leaves the melody where it was.
            if (rng.Below(5) == 0) continue;
            int step = rng.Below(5) - 2;
            melodyDeg = std::clamp(melodyDeg + step, 0, 11);
            // On beats one and three the step is replaced by a note of the chord, in the upper
            // octave if the melody is already there. With root 5 and the melody at 8, the choice
            // is 12, 14 or 16. That may pass the limit of 11; the next step's clamp brings it
            // back.
            if (n % 4 == 0) melodyDeg = root + 2 * rng.Below(3) + 7 * (melodyDeg >= 7 ? 1 : 0);
            // A slot is half a beat, so the one note in three that lasts a whole beat sounds on
            // under the next slot.
            double len = beat * (rng.Below(3) == 0 ? 1.0 : 0.5);
            MixAt(out, Tone(Note(degree(melodyDeg, 0)), len * 1.2, 0.01, len * 0.8, leadWave, 0.004), t0 + n * beat * 0.5, 0.22);
        }
        // The drums' noise draws from the same generator as the melody, so drums=0 also changes
        // the tune from the second bar on.
        if (drums)
            for (int b = 0; b < 8; ++b) {
                double t = t0 + b * beat * 0.5;
                // b counts half beats: the thump falls on beats one and three, the snare noise
                // below on two and four, and the tick on each half beat.
                if (b % 4 == 0) MixAt(out, Tone(60, 0.15, 0.001, 0.06, 0), t, 0.5);
                if (b % 4 == 2) MixAt(out, Noise(rng, 0.08, 2500, 2000, 0.8), t, 0.25);
                MixAt(out, Noise(rng, 0.03, 7000, 3000, 0.5), t, 0.08);
            }
    }
    // Fixes the exact length, since held notes can ring past the last bar and the fade below is
    // timed from seconds.
    out.resize(Secs(seconds));
    // Ends fade so the loop joins softly.
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kRate;
        // A rise over the first 0.3 s and a fall over the last 0.8 s.
        out[i] *= float(std::min(1.0, t / 0.3) * std::min(1.0, (seconds - t) / 0.8));
    }
    o.AddBytes(kWave, e.number, Wave8(ToPcm8(out, 0.8)));
}

}  // namespace

void RegisterSounds(Registry& r) {
    r.Add(kWave, "effect", EffectRecipe);
    r.Add(kWave, "remark", Remark);
    // Registered under the same type and name as Remark, so that an entry's speech requests belong
    // to the recipe that renders it.
    r.AddSpeech(kWave, "remark", RemarkSpeech);
    r.Add(kWave, "song", Song);
}

}  // namespace resgen
