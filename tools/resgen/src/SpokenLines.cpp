/*
 * Turns a character's written lines into finished sound with matching mouth frames. LineRequests
 * lists the speech a set of lines needs, and that speech must exist before RenderLine is called,
 * which looks it up and fails if a part is absent. RenderLine trims, resamples and shapes each
 * part in its own voice, joins the parts, levels the whole line and converts the phone times into
 * frames. Both sides build their requests through RequestFor, so that they agree.
 */
#include "tools/resgen/src/SpokenLines.h"

#include <algorithm>
#include <cmath>

#include "tools/resgen/src/Voice.h"

namespace resgen {

namespace {

constexpr double kGap = 0.12;       // between two voices of one line
constexpr double kLeadIn = 0.03;    // silence before a line
constexpr double kTail = 0.08;      // and after it
constexpr double kLoudness = 0.13;  // RMS of the voiced part

// Tells the settings the synthesizer obeys from those applied here afterwards, such as formant or
// gravel. Voices that differ only in the latter make equal requests.
bool IsSynthSetting(const std::string& engine, const std::string& key) {
    if (engine == "flite") return key == "mean" || key == "stddev" || key == "stretch";
    return key == "pitch" || key == "range" || key == "wpm";
}

// Catmull-Rom between in[i] and in[i + 1].
double Cubic(const std::vector<float>& in, double pos) {
    long i = long(pos);
    double t = pos - double(i);
    // Samples beyond either end read as silence, so the curve needs no special case there. Halfway
    // between two samples the result is (-p0 + 9 p1 + 9 p2 - p3) / 16.
    auto at = [&](long k) { return k < 0 || k >= long(in.size()) ? 0.0 : double(in[size_t(k)]); };
    double p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    return p1 + 0.5 * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
}

// A windowed-sinc low-pass at `cut` (a fraction of the sample rate).
std::vector<float> LowPass(const std::vector<float>& in, double cut) {
    const int half = 16;
    std::vector<double> taps(2 * half + 1);
    double sum = 0;
    for (int k = -half; k <= half; ++k) {
        double x = 2 * M_PI * cut * k, w = 0.5 + 0.5 * std::cos(M_PI * k / (half + 1));
        // The centre tap is the limit of sin(x) / (pi k), which would be 0 / 0 at k = 0.
        taps[size_t(k + half)] = (k == 0 ? 2 * cut : std::sin(x) / (M_PI * k)) * w;
        sum += taps[size_t(k + half)];
    }
    std::vector<float> out(in.size());
    for (size_t n = 0; n < in.size(); ++n) {
        double y = 0;
        for (int k = -half; k <= half; ++k) {
            long j = long(n) + k;
            if (j >= 0 && j < long(in.size())) y += taps[size_t(k + half)] * in[size_t(j)];
        }
        // Dividing by the sum of the taps leaves the level of low tones unchanged.
        out[n] = float(y / sum);
    }
    return out;
}

// The synthesizer's sound at 22,050 Hz: read `formant` times faster (all
// pitches and resonances go up by it), with an optional pitch wobble.
std::vector<float> Resample(std::vector<float> in, double rate, const VoiceSpec& v) {
    // Input samples per output sample. At equal rates and formant 1.25, 1000 samples become 800,
    // shorter and higher. formant must be above 0, or the loop below would not end.
    double step = rate * v.Get("formant", 1) / kRate;
    // Reading faster folds high tones back as false ones, so they are removed first; a step of
    // 1.25 cuts at 0.36 of the input rate.
    if (step > 1.02) in = LowPass(in, 0.45 / step);
    double vib = v.Get("vibrato", 0), vibHz = v.Get("vibrato-hz", 5.5);
    std::vector<float> out;
    out.reserve(size_t(double(in.size()) / step) + 8);
    double pos = 0;
    for (size_t n = 0; pos < double(in.size()); ++n) {
        out.push_back(float(Cubic(in, pos)));
        // The wobble changes the reading speed, not the level. vibrato has to stay below 1 so that
        // pos keeps moving forward.
        pos += step * (1 + vib * std::sin(2 * M_PI * vibHz * double(n) / kRate));
    }
    return out;
}

void Shape(std::vector<float>& s, const VoiceSpec& v) {
    double trem = v.Get("tremolo", 0), tremHz = v.Get("tremolo-hz", 6);
    double gravel = v.Get("gravel", 0), ring = v.Get("ring", 0), ringMix = v.Get("ring-mix", 0.6);
    double bright = v.Get("bright", 0);
    double last = 0, low = 0;
    for (size_t n = 0; n < s.size(); ++n) {
        double t = double(n) / kRate, y = s[n];
        if (bright > 0) {
            // Above 0, bright adds the difference between neighbouring samples, which is largest
            // in high tones. last keeps the sample as it was before the boost, so the boost
            // doesn't feed on itself.
            double d = y - last;
            last = y;
            y += bright * 2 * d;
        } else if (bright < 0) {
            // Below 0 it is a smoothing filter: at -1 each sample moves only 0.15 of the way to
            // the new value.
            low += (y - low) * (1 + bright * 0.85);
            y = low;
        }
        if (trem > 0) y *= 1 - trem * (0.5 + 0.5 * std::sin(2 * M_PI * tremHz * t));
        if (gravel > 0) {
            // A rough flutter and a little grit.
            double flutter = 0.5 + 0.5 * std::sin(2 * M_PI * 31 * t + 2.1 * std::sin(2 * M_PI * 7 * t));
            y *= 1 - gravel * 0.6 * flutter;
            // The division maps a full-scale 1 back to 1, so quiet parts are lifted and peaks
            // flattened.
            y = std::tanh(y * (1 + 4 * gravel) * 4) / std::tanh((1 + 4 * gravel) * 4);
        }
        if (ring > 0) y = (1 - ringMix) * y + ringMix * y * std::cos(2 * M_PI * ring * t) * 1.6;
        s[n] = float(y);
    }
}

// The first and last sample louder than a whisper of the peak.
void Voiced(const std::vector<float>& s, size_t& from, size_t& to) {
    // The small floor lets a silent piece end with from == to, as its zeros then lie below the
    // threshold.
    float peak = 1e-6f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    from = 0, to = s.size();
    while (from < to && std::abs(s[from]) < peak * 0.03f) ++from;
    while (to > from && std::abs(s[to - 1]) < peak * 0.03f) --to;
}

}  // namespace

SynthRequest RequestFor(const VoiceSpec& voice, const std::string& text) {
    SynthRequest r;
    r.engine = voice.engine;
    r.model = voice.model;
    for (const auto& [k, v] : voice.settings)
        if (IsSynthSetting(voice.engine, k)) r.settings[k] = v;
    r.text = text;
    return r;
}

// Keeps repeats, in the order of groups, lines and parts. part.voice must be a valid index into
// voices.
std::vector<SynthRequest> LineRequests(const CharacterLines& lines) {
    std::vector<SynthRequest> out;
    for (const auto& [situation, group] : lines.groups)
        for (const LineSpec& line : group)
            for (const LinePart& part : line.parts) out.push_back(RequestFor(lines.voices[size_t(part.voice)], part.text));
    return out;
}

int MouthCel(const std::string& engine, const std::string& p) {
    if (p.empty()) return 0;
    if (engine == "flite") {
        static const struct {
            const char* phone;
            int cel;
        } table[] = {{"pau", 0}, {"h#", 0}, {"aa", 2}, {"ae", 2}, {"ah", 2}, {"ay", 2}, {"aw", 2}, {"ax", 1},
                     {"ix", 1},  {"eh", 3}, {"ey", 3}, {"ih", 3}, {"iy", 3}, {"y", 3},  {"er", 3}, {"axr", 3},
                     {"ch", 3},  {"jh", 3}, {"sh", 3}, {"zh", 3}, {"ao", 4}, {"ow", 4}, {"oy", 4}, {"uw", 4},
                     {"uh", 4},  {"w", 4},  {"f", 5},  {"v", 5},  {"m", 6},  {"b", 6},  {"p", 6},  {"em", 6}};
        for (const auto& t : table)
            if (p == t.phone) return t.cel;
        return 1;
    }
    // espeak-ng's English phoneme names.
    if (p[0] == '_') return 0;
    // These match the whole name, since by first letter alone they would fall through to 1. The
    // tests below look at the first letter only, so "i:" gives 3 just as "i" does.
    if (p == "tS" || p == "dZ" || p == "S" || p == "Z") return 3;
    if (p == "aU" || p == "aI" || p[0] == 'a' || p[0] == 'A' || p[0] == 'V') return 2;
    if (p[0] == '@') return 1;
    if (p[0] == '3' || p[0] == 'E' || p[0] == 'e' || p[0] == 'I' || p[0] == 'i' || p[0] == 'j') return 3;
    if (p[0] == '0' || p[0] == 'O' || p[0] == 'o' || p[0] == 'U' || p[0] == 'u' || p[0] == 'w') return 4;
    if (p[0] == 'f' || p[0] == 'v') return 5;
    if (p[0] == 'm' || p[0] == 'b' || p[0] == 'p') return 6;
    return 1;
}

std::vector<SyncFrame> MouthFrames(const std::vector<TimedCel>& cels, size_t samples) {
    // Rounds up to ticks of 1/60 second, so the frames cover the last sample: one second gives 60
    // ticks, one sample more gives 61. The 64-bit product avoids overflow.
    int total = int((uint64_t(samples) * 60 + kRate - 1) / kRate);
    struct F {
        int cel, ticks;
    };
    std::vector<F> f;
    int at = 0;
    auto add = [&](int cel, int ticks) {
        if (ticks <= 0) return;
        if (!f.empty() && f.back().cel == cel) f.back().ticks += ticks;
        else f.push_back({cel, ticks});
    };
    for (const TimedCel& c : cels) {
        // Rounds the end times, not the lengths, so errors don't add up: ends at 0.03, 0.10 and
        // 0.11 s become ticks 2, 6 and 7, lengths 2, 4 and 1. The clamp keeps time from running
        // backwards.
        int end = std::clamp(int(std::lround(c.end * 60)), at, total);
        add(c.cel, end - at);
        at = end;
    }
    add(0, total - at);
    // A one-tick flicker joins the frame before it (or after it), except a
    // closing of the lips, which the eye looks for.
    std::vector<F> smooth;
    // Ticks are moved, never dropped, so the mouth stays in step with the sound. Cel 2 for 4
    // ticks, cel 3 for 1 and cel 2 for 5 become cel 2 for 10.
    for (size_t i = 0; i < f.size(); ++i) {
        bool lips = f[i].cel == 5 || f[i].cel == 6;
        if (f[i].ticks < 2 && !lips && !smooth.empty()) smooth.back().ticks += f[i].ticks;
        else if (f[i].ticks < 2 && !lips && i + 1 < f.size()) f[i + 1].ticks += f[i].ticks;
        else if (!smooth.empty() && smooth.back().cel == f[i].cel) smooth.back().ticks += f[i].ticks;
        else smooth.push_back(f[i]);
    }
    std::vector<SyncFrame> out;
    for (const F& x : smooth) {
        if (!out.empty() && out.back().cel == x.cel) out.back().ticks = uint16_t(out.back().ticks + x.ticks);
        else out.push_back({uint16_t(x.cel), uint16_t(x.ticks)});
    }
    return out;
}

bool RenderLine(const CharacterLines& lines, const LineSpec& line, SpokenLine& out, std::string& error) {
    std::vector<float> sound(size_t(kLeadIn * kRate), 0.0f);
    std::vector<TimedCel> cels;
    for (size_t p = 0; p < line.parts.size(); ++p) {
        const LinePart& part = line.parts[p];
        const VoiceSpec& voice = lines.voices[size_t(part.voice)];
        const SynthOutput* said = FindSpeech(RequestFor(voice, part.text));
        // Nothing has been written to out yet, so a failure leaves it as it was.
        if (!said) {
            error = lines.file + ":" + std::to_string(line.line) + ": not spoken yet";
            return false;
        }
        std::vector<float> raw(said->samples.size());
        for (size_t i = 0; i < raw.size(); ++i) raw[i] = said->samples[i] / 32768.0f;
        size_t from, to;
        Voiced(raw, from, to);
        // Keeps 20 ms before and 40 ms after the voiced part, so soft beginnings and endings
        // aren't clipped. The signed sum lets the start stop at 0 instead of wrapping round.
        from = size_t(std::max<long>(0, long(from) - long(0.02 * said->rate)));
        to = std::min(raw.size(), to + size_t(0.04 * said->rate));
        std::vector<float> piece = Resample(std::vector<float>(raw.begin() + long(from), raw.begin() + long(to)),
                                            said->rate, voice);
        Shape(piece, voice);
        if (p > 0) {
            sound.insert(sound.end(), size_t(kGap * kRate), 0.0f);
            cels.push_back({0, double(sound.size()) / kRate});
        }
        double start = double(sound.size()) / kRate, formant = voice.Get("formant", 1);
        double cut = double(from) / said->rate, length = double(piece.size()) / kRate;
        cels.push_back({0, start});
        for (const Phone& ph : said->phones) {
            // Phone times count from the untrimmed speech at normal speed. With a cut of 0.10 s
            // and formant 1.25, an end at 0.50 s moves to 0.32 s. Phones inside the trimmed
            // silence shrink to nothing, and MouthFrames drops them.
            double end = std::clamp((ph.end - cut) / formant, 0.0, length);
            cels.push_back({voice.mouthStill ? 0 : MouthCel(voice.engine, ph.name), start + end});
        }
        sound.insert(sound.end(), piece.begin(), piece.end());
    }
    sound.insert(sound.end(), size_t(kTail * kRate), 0.0f);
    // Every voice at one loudness, its peaks kept below full scale.
    double energy = 0, peak = 1e-6;
    size_t voiced = 0;
    for (float x : sound) {
        peak = std::max(peak, double(std::abs(x)));
        // Quiet samples are left out, so pauses and gaps don't make a line count as softer than it
        // is.
        if (std::abs(x) > 0.01f) energy += double(x) * x, ++voiced;
    }
    double rms = voiced ? std::sqrt(energy / double(voiced)) : 1;
    // The smaller gain wins: RMS 0.05 asks for 2.6, but a peak of 0.6 allows only about 1.58. A
    // line with no voiced sample gets at most 0.13.
    double gain = std::min(kLoudness / std::max(rms, 1e-6), 0.95 / peak);
    out.pcm.resize(sound.size());
    for (size_t i = 0; i < sound.size(); ++i)
        out.pcm[i] = int16_t(std::clamp<long>(std::lround(sound[i] * gain * 32767), -32767, 32767));
    // Counted from the whole sound, tail included; MouthFrames fills the time after the last phone
    // with cel 0.
    out.frames = MouthFrames(cels, out.pcm.size());
    return true;
}

}  // namespace resgen
