// resgen: draws the program's pictures, fonts, characters and sounds and
// writes them as resource packs.
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "resources/writers/AudioWriter.h"
#include "tools/resgen/src/CharacterArt.h"
#include "tools/resgen/src/Demo.h"
#include "tools/resgen/src/Generator.h"
#include "tools/resgen/src/LineFiles.h"
#include "tools/resgen/src/SpokenLines.h"
#include "tools/resgen/src/Voice.h"

#ifndef RESGEN_MANIFESTS
// These defaults are relative, so they depend on the folder the program is started from unless the
// build or an option gives another.
#define RESGEN_MANIFESTS "tools/resgen/manifests"
#endif
#ifndef RESGEN_LINES
#define RESGEN_LINES "tools/resgen/lines"
#endif
#ifndef RESGEN_SPEECH_CACHE
#define RESGEN_SPEECH_CACHE "speech-cache"
#endif

using namespace resgen;

// Speaks a text in a character's voices into a WAVE file, for trying lines.
static int Speak(const std::string& linesDir, const std::string& cacheDir, const std::string& who,
                 const std::string& text, const std::string& file) {
    // k stops at kCharacterCount when no name matches, and the test below turns that into an
    // error.
    int k = 0;
    while (k < kCharacterCount && who != CharacterName(k)) ++k;
    std::vector<std::string> errors;
    CharacterLines lines;
    LineSpec line;
    std::string error;
    if (k == kCharacterCount) errors.push_back("no character " + who);
    else if (ReadLineFile(LineFilePath(linesDir, k), lines, errors) && !ParseLine(text, lines, line, error))
        errors.push_back(error);
    SpeechCache cache(cacheDir);
    // Each later stage runs only while errors is empty, so text that does not parse starts no
    // synthesizer and writes no file.
    if (errors.empty()) {
        std::vector<SynthRequest> requests;
        for (const LinePart& p : line.parts) requests.push_back(RequestFor(lines.voices[size_t(p.voice)], p.text));
        cache.Prepare(requests, 2, errors);
        // RenderLine is given no cache, so it must be set before the call below.
        SetSpeech(&cache);
    }
    SpokenLine spoken;
    if (errors.empty() && !RenderLine(lines, line, spoken, error)) errors.push_back(error);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;
    std::vector<uint8_t> wave = reswrite::BuildWave(spoken.pcm.data(), spoken.pcm.size() * 2, kRate, 16, 1);
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f || std::fwrite(wave.data(), 1, wave.size(), f) != wave.size()) return 1;
    std::fclose(f);
    // Summed so the mouth can be compared with the sound: 1.5 s goes with 90 ticks.
    int ticks = 0;
    for (const SyncFrame& fr : spoken.frames) {
        std::printf("%d:%d ", fr.cel, fr.ticks);
        ticks += fr.ticks;
    }
    std::printf("\n%.2f s of sound, %d ticks of mouth\n", double(spoken.pcm.size()) / kRate, ticks);
    return 0;
}

// The cores this process may run on (all of them unless it was confined).
static int Cores() {
    // The affinity mask comes first because a confined process may have fewer cores than the
    // machine; the fallback may report 0, hence the floor of 1.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    return std::max(1, int(std::thread::hardware_concurrency()));
}

// A line at the start and at every tenth of what is to be spoken, so a long
// first build says what it is doing.
static void SpeechProgress(int done, int total) {
    // Leaves early with nothing to speak, which also keeps the tenths below from dividing by zero.
    // With 25 utterances, 3 done gives 1 against 0 before it and prints; 4 gives 1 again and does
    // not.
    if (total == 0) return;
    if (done == 0) std::printf("speech: %d utterances to speak\n", total);
    else if (done * 10 / total != (done - 1) * 10 / total) std::printf("speech: %d of %d spoken\n", done, total);
    std::fflush(stdout);
}

// A line at every tenth of the resources drawn.
static void DrawingProgress(int done, int total) {
    if (total == 0 || done * 10 / total == (done - 1) * 10 / total) return;
    std::printf("drawing: %d of %d drawn\n", done, total);
    // Flushed so the line shows at once even when stdout is a pipe or file.
    std::fflush(stdout);
}

static int Usage() {
    std::fprintf(stderr,
                 "usage: resgen [--manifests DIR] [--lines DIR] [--speech-cache DIR] [--threads N] [--only N[,N...]]\n"
                 "              (--out DIR | --list | --check | --preview DIR | --demo DIR) ...\n"
                 "       resgen [--lines DIR] --speak CHARACTER TEXT FILE.wav\n");
    return 2;
}

// Loads the manifests, lists or checks them, and stops there unless something is to be drawn; then
// come the choice by number, speech, drawing and writing, in that order. Returns 0 on success, 1
// when a stage reports errors and 2 for bad usage.
int main(int argc, char** argv) {
    std::string manifests = RESGEN_MANIFESTS, lines = RESGEN_LINES, speech = RESGEN_SPEECH_CACHE, out, preview, only, demo;
    bool list = false, check = false, verbose = false;
    int threads = Cores();
    // --speak acts as soon as it is met, so --lines and --speech-cache must come before it to have
    // an effect.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument as the value; at the end of the line it gives null, no
        // branch matches and Usage answers.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--out" && (v = next())) out = v;
        else if (a == "--preview" && (v = next())) preview = v;
        else if (a == "--demo" && (v = next())) demo = v;
        else if (a == "--manifests" && (v = next())) manifests = v;
        else if (a == "--lines" && (v = next())) lines = v;
        else if (a == "--speech-cache" && (v = next())) speech = v;
        else if (a == "--threads" && (v = next())) threads = std::atoi(v);
        else if (a == "--only" && (v = next())) only = std::string(",") + v + ",";
        else if (a == "--list") list = true;
        else if (a == "--check") check = true;
        else if (a == "-v" || a == "--verbose") verbose = true;
        else if (a == "--speak" && i + 3 < argc) return Speak(lines, speech, argv[i + 1], argv[i + 2], argv[i + 3]);
        else return Usage();
    }
    if (out.empty() && preview.empty() && demo.empty() && !list && !check) return Usage();

    std::vector<std::string> errors;
    std::vector<Entry> entries = LoadManifests(manifests, errors);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;

    if (list) {
        for (const auto& e : entries) {
            std::string shape = e.Str("size", "-") + " cels=" + e.Str("cels", "1");
            std::printf("%-4s %7d %-9s %-14s %-22s %s\n", TypeName(e.type), e.number, e.pack.c_str(), e.recipe.c_str(),
                        e.type == kTex ? shape.c_str() : "", e.note.c_str());
            for (auto [t, n] : DeclaredExtras(e)) std::printf("%-4s %7d %-9s   (made by %d)\n", TypeName(t), n, e.pack.c_str(), e.number);
        }
    }
    // Checks the whole set, since --only is applied further down.
    if (check) {
        auto errs = CheckEntries(entries);
        for (const auto& e : errs) std::fprintf(stderr, "%s\n", e.c_str());
        if (!errs.empty()) return 1;
        std::printf("%zu entries, no duplicates\n", entries.size());
    }
    if (out.empty() && preview.empty() && demo.empty()) return 0;

    // The commas around the list and the number make whole numbers match: --only 12,7 becomes
    // ,12,7, where 12 is found and 1 is not.
    if (!only.empty()) {
        std::vector<Entry> sel;
        for (auto& e : entries)
            if (only.find("," + std::to_string(e.number) + ",") != std::string::npos) sel.push_back(e);
        entries.swap(sel);
    }
    // Speech first, while this process runs no threads: every utterance is
    // spoken by a child process of its own.
    SetLinesDir(lines);
    // Lives in main until the end, so speech loaded here is still there while Generate draws.
    SpeechCache cache(speech);
    if (!PrepareSpeech(entries, cache, threads, errors, SpeechProgress)) {
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        return 1;
    }
    // Says nothing when the cache held all the speech, unless asked to be verbose.
    if (cache.Spoken() > 0 || verbose)
        std::printf("speech: %d utterances, %d newly spoken (cache %s)\n", cache.Loaded(), cache.Spoken(), speech.c_str());
    if (verbose) {
        std::printf("drawing %zu resources\n", entries.size());
        std::fflush(stdout);
    }
    RunResult r = Generate(entries, threads, verbose ? DrawingProgress : nullptr);
    // Previews and demos are written before the errors are looked at, so they come out even when
    // some resources fail; packs need a run without errors.
    if (!preview.empty()) WritePreviews(r, preview);
    if (!demo.empty()) WriteDemos(r, demo);
    for (const auto& e : r.errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!r.errors.empty()) return 1;
    if (!out.empty()) {
        if (!WriteOutput(r, out, errors, verbose)) {
            for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
            return 1;
        }
    }
    return 0;
}
