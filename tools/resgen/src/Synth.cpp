/*
 * Turns a request for an utterance into samples and timed phonemes through flite or espeak-ng, and
 * keeps the results as files in a folder. SpeechCache::Prepare tries to decode a request's file
 * first; for one it cannot use, it forks a child that synthesizes, encodes and renames a new file
 * into place, which the parent then reads back, so speech crosses between the processes through
 * the folder. The canonical text of a request ties this together: it keys the map, is hashed into
 * the file name and is stored in the file. FindSpeech needs SetSpeech and Prepare first.
 */
#include "tools/resgen/src/Synth.h"

#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "tools/resgen/src/Bytes.h"

extern "C" {
cst_voice* register_cmu_us_slt(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
cst_voice* register_cmu_us_kal16(const char* voxdir);
cst_voice* register_cmu_us_kal(const char* voxdir);
}

namespace resgen {

namespace {

// Raised whenever what a cache file holds changes.
constexpr uint32_t kCacheVersion = 1;

// FNV-1a started from h, so two starting values give two different hashes of one string. Unsigned
// chars keep bytes above 127 from being sign-extended.
uint64_t Fnv(const std::string& s, uint64_t h) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

double Setting(const SynthRequest& r, const char* key, double def) {
    auto it = r.settings.find(key);
    return it == r.settings.end() ? def : it->second;
}

bool SpeakFlite(const SynthRequest& r, SynthOutput& out, std::string& error) {
    flite_init();
    cst_voice* v = nullptr;
    if (r.model == "slt") v = register_cmu_us_slt(nullptr);
    else if (r.model == "rms") v = register_cmu_us_rms(nullptr);
    else if (r.model == "awb") v = register_cmu_us_awb(nullptr);
    else if (r.model == "kal16") v = register_cmu_us_kal16(nullptr);
    else if (r.model == "kal") v = register_cmu_us_kal(nullptr);
    if (!v) {
        error = "flite has no voice " + r.model + " (slt, rms, awb, kal16, kal)";
        return false;
    }
    std::srand(1);
    cst_utterance* u = new_utterance();
    utt_set_input_text(u, r.text.c_str());
    utt_init(u, v);
    if (r.settings.count("mean")) feat_set_float(u->features, "int_f0_target_mean", float(Setting(r, "mean", 100)));
    if (r.settings.count("stddev")) feat_set_float(u->features, "int_f0_target_stddev", float(Setting(r, "stddev", 15)));
    feat_set_float(u->features, "duration_stretch", float(Setting(r, "stretch", 1)));
    if (!utt_synth(u)) {
        error = "flite could not speak it";
        return false;
    }
    const cst_wave* w = utt_wave(u);
    out.rate = w->sample_rate;
    out.samples.assign(w->samples, w->samples + w->num_samples);
    for (cst_item* s = relation_head(utt_relation(u, "Segment")); s; s = item_next(s))
        out.phones.push_back({item_feat_string(s, "name"), item_feat_float(s, "end")});
    delete_utterance(u);
    return true;
}

// Where EspeakChunk puts what it receives. SpeakEspeak sets it around one synthesis, so two must
// not run at once in a process.
SynthOutput* g_espeakOut = nullptr;

int EspeakChunk(short* wav, int count, espeak_EVENT* ev) {
    if (wav && count > 0) g_espeakOut->samples.insert(g_espeakOut->samples.end(), wav, wav + count);
    for (; ev && ev->type != espeakEVENT_LIST_TERMINATED; ++ev) {
        if (ev->type != espeakEVENT_PHONEME && ev->type != espeakEVENT_END) continue;
        // Positions come in milliseconds. Phonemes at 0 and 80 ms first give a phone ending at 0,
        // whose end the second event then moves to 0.08 s.
        double at = ev->audio_position / 1000.0;
        // A phoneme starts where the one before it ends.
        if (!g_espeakOut->phones.empty()) g_espeakOut->phones.back().end = at;
        if (ev->type == espeakEVENT_PHONEME) {
            // The id holds up to eight bytes and has no terminator when it uses them all; the
            // ninth byte here supplies it.
            char name[9] = {};
            std::memcpy(name, ev->id.string, 8);
            g_espeakOut->phones.push_back({name, at});
        } else {
            g_espeakOut->phones.push_back({"_", at});
        }
    }
    return 0;
}

bool SpeakEspeak(const SynthRequest& r, SynthOutput& out, std::string& error) {
    // Synchronous mode hands the sound to the callback instead of playing it. The last flag makes
    // missing data a return value to test here instead of an exit.
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                 espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        error = "espeak-ng did not start (is espeak-ng-data installed?)";
        return false;
    }
    if (espeak_SetVoiceByName(r.model.c_str()) != EE_OK) {
        error = "espeak-ng has no voice " + r.model;
        return false;
    }
    if (r.settings.count("wpm")) espeak_SetParameter(espeakRATE, int(Setting(r, "wpm", 175)), 0);
    if (r.settings.count("pitch")) espeak_SetParameter(espeakPITCH, int(Setting(r, "pitch", 50)), 0);
    if (r.settings.count("range")) espeak_SetParameter(espeakRANGE, int(Setting(r, "range", 50)), 0);
    out.rate = rate;
    g_espeakOut = &out;
    espeak_SetSynthCallback(EspeakChunk);
    espeak_ERROR e = espeak_Synth(r.text.c_str(), r.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                                  nullptr);
    espeak_Synchronize();
    g_espeakOut = nullptr;
    if (e != EE_OK) {
        error = "espeak-ng could not speak it";
        return false;
    }
    // No event follows the last phone to close it, so it ends with the sound: 11,025 samples at
    // 22,050 Hz give 0.5 s.
    if (!out.phones.empty()) out.phones.back().end = double(out.samples.size()) / rate;
    return true;
}

bool ReadAll(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), {});
    return true;
}

std::string PathOf(const std::string& dir, const SynthRequest& r) { return dir + "/" + r.Key() + ".spk"; }

// The child's work: speak one request into its cache file.
int SpeakInto(const SynthRequest& r, const std::string& path) {
    SynthOutput o;
    std::string error;
    if (!SynthesizeHere(r, o, error)) {
        std::fprintf(stderr, "%s: \"%s\"\n", error.c_str(), r.text.c_str());
        return 1;
    }
    std::vector<uint8_t> bytes = EncodeSynth(r, o);
    // Written under a name with the process id and then renamed, so a reader does not meet a
    // half-written file at the final path.
    std::string tmp = path + "." + std::to_string(getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return 2;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first in the test so the file is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    return ok && std::rename(tmp.c_str(), path.c_str()) == 0 ? 0 : 2;
}

const SpeechCache* g_speech = nullptr;

}  // namespace

// The map gives the settings in sorted order, so equal requests give equal text, such as
// v1|flite:slt|mean=180;stretch=1.1;|Hello. Values that agree to six significant digits count as
// the same.
std::string SynthRequest::Canonical() const {
    std::string s = "v" + std::to_string(kCacheVersion) + "|" + engine + ":" + model + "|";
    char num[64];
    for (const auto& [k, v] : settings) {
        std::snprintf(num, sizeof num, "%s=%.6g;", k.c_str(), v);
        s += num;
    }
    return s + "|" + text;
}

// Sixteen digits from one hash and eight from the top half of a second make a 24-digit name.
// Should two requests still share it, DecodeSynth sees the other's canonical text and refuses the
// file.
std::string SynthRequest::Key() const {
    std::string c = Canonical();
    uint64_t a = Fnv(c, 1469598103934665603ull), b = Fnv(c + "#", 0x84222325cbf29ce4ull);
    char hex[40];
    std::snprintf(hex, sizeof hex, "%016llx%08llx", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b >> 32));
    return hex;
}

bool SynthesizeHere(const SynthRequest& r, SynthOutput& out, std::string& error) {
    out = {};
    if (r.engine == "flite") return SpeakFlite(r, out, error);
    if (r.engine == "espeak") return SpeakEspeak(r, out, error);
    error = "no synthesizer " + r.engine;
    return false;
}

// After the tag come the canonical text, rate, samples and phones, with a length or count before
// each variable part. A phone's end of 0.08 s is stored as 80000. DecodeSynth must follow each
// change.
std::vector<uint8_t> EncodeSynth(const SynthRequest& r, const SynthOutput& o) {
    Bytes b;
    b.Tag("ZSPK");
    std::string c = r.Canonical();
    b.U32(uint32_t(c.size()));
    b.Str(c);
    b.U32(uint32_t(o.rate));
    b.U32(uint32_t(o.samples.size()));
    for (int16_t s : o.samples) b.U16(uint16_t(s));
    b.U32(uint32_t(o.phones.size()));
    for (const Phone& p : o.phones) {
        b.U8(uint32_t(p.name.size()));
        b.Str(p.name);
        b.U32(uint32_t(std::lround(p.end * 1e6)));  // microseconds
    }
    return b.data;
}

bool DecodeSynth(const std::vector<uint8_t>& b, const SynthRequest& r, SynthOutput& o) {
    size_t at = 0;
    auto need = [&](size_t n) { return at + n <= b.size(); };
    auto u32 = [&]() {
        uint32_t v = uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
        at += 4;
        return v;
    };
    if (!need(8) || std::memcmp(b.data(), "ZSPK", 4) != 0) return false;
    at = 4;
    uint32_t n = u32();
    if (!need(n) || std::string(b.begin() + long(at), b.begin() + long(at + n)) != r.Canonical()) return false;
    at += n;
    if (!need(8)) return false;
    o = {};
    o.rate = int(u32());
    n = u32();
    // Two bytes per sample plus the four of the phone count, so 100 samples need 204 bytes;
    // checking before resize keeps a damaged count from asking for huge memory.
    if (!need(size_t(n) * 2 + 4)) return false;
    o.samples.resize(n);
    for (uint32_t i = 0; i < n; ++i, at += 2) o.samples[i] = int16_t(b[at] | b[at + 1] << 8);
    n = u32();
    for (uint32_t i = 0; i < n; ++i) {
        if (!need(1)) return false;
        size_t len = b[at++];
        if (!need(len + 4)) return false;
        std::string name(b.begin() + long(at), b.begin() + long(at + len));
        at += len;
        o.phones.push_back({name, u32() / 1e6});
    }
    return o.rate > 0 && at == b.size();
}

bool SpeechCache::Prepare(const std::vector<SynthRequest>& requests, int workers, std::vector<std::string>& errors,
                          const Progress& progress) {
    std::error_code ignored;
    std::filesystem::create_directories(dir_, ignored);
    size_t before = errors.size();
    std::vector<const SynthRequest*> todo;
    std::set<std::string> seen;
    for (const SynthRequest& r : requests) {
        if (!seen.insert(r.Canonical()).second) continue;
        std::vector<uint8_t> bytes;
        SynthOutput o;
        if (ReadAll(PathOf(dir_, r), bytes) && DecodeSynth(bytes, r, o)) outputs_[r.Canonical()] = std::move(o);
        else todo.push_back(&r);
    }
    std::map<pid_t, const SynthRequest*> running;
    size_t next = 0;
    int finished = 0;
    if (progress) progress(0, int(todo.size()));
    // Empties the stdio buffers so no child inherits text that is still waiting to be printed.
    std::fflush(nullptr);
    // Fills the free slots first, then waits for one child at a time: with five requests and two
    // workers, two start, and each child that ends makes room for the next.
    while (next < todo.size() || !running.empty()) {
        if (next < todo.size() && int(running.size()) < std::max(1, workers)) {
            const SynthRequest* r = todo[next++];
            pid_t pid = fork();
            if (pid == 0) _exit(SpeakInto(*r, PathOf(dir_, *r)));
            if (pid < 0) {
                errors.push_back("speech: cannot start a process");
                break;
            }
            running[pid] = r;
            continue;
        }
        int status = 0;
        pid_t done = wait(&status);
        if (done < 0) break;
        auto it = running.find(done);
        // wait reports any child of the process, so one not started here is passed over.
        if (it == running.end()) continue;
        const SynthRequest* r = it->second;
        running.erase(it);
        std::vector<uint8_t> bytes;
        SynthOutput o;
        // A good exit status is not enough: the file must also decode for this request before its
        // speech is kept.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && ReadAll(PathOf(dir_, *r), bytes) &&
            DecodeSynth(bytes, *r, o)) {
            outputs_[r->Canonical()] = std::move(o);
            ++spoken_;
        } else {
            errors.push_back("speech: " + r->engine + ":" + r->model + " could not speak \"" + r->text + "\"");
        }
        if (progress) progress(++finished, int(todo.size()));
    }
    return errors.size() == before;
}

// Null when the request was not loaded. The pointer leads into the map and holds as long as the
// cache does, whose entries are not erased.
const SynthOutput* SpeechCache::Find(const SynthRequest& r) const {
    auto it = outputs_.find(r.Canonical());
    return it == outputs_.end() ? nullptr : &it->second;
}

void SetSpeech(const SpeechCache* cache) { g_speech = cache; }

const SynthOutput* FindSpeech(const SynthRequest& r) { return g_speech ? g_speech->Find(r) : nullptr; }

}  // namespace resgen
