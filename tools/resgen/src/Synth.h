#pragma once
// Speech from the Debian synthesizers (flite, espeak-ng), with the timing
// of every phoneme, and the cache of what they said.
//
// Both synthesizers keep state between utterances (flite draws noise from
// rand(), espeak-ng carries its own), so each utterance is spoken by a
// fresh child process: the same request always gives the same samples.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace resgen {

struct SynthRequest {
    std::string engine;  // "flite" or "espeak"
    std::string model;
    std::map<std::string, double> settings;  // only the synthesizer's own
    std::string text;
    // The canonical form the cache is keyed by.
    std::string Canonical() const;
    std::string Key() const;  // 16 hex digits
};

struct Phone {
    std::string name;  // the synthesizer's phoneme name ("pau", "aa"; "_:", "a#")
    double end;        // seconds from the start
};

struct SynthOutput {
    int rate = 0;
    std::vector<int16_t> samples;
    std::vector<Phone> phones;
};

// Speaks in this process. Not repeatable from one call to the next (see
// above): the cache calls it in a child of its own.
bool SynthesizeHere(const SynthRequest& r, SynthOutput& out, std::string& error);

std::vector<uint8_t> EncodeSynth(const SynthRequest& r, const SynthOutput& o);
bool DecodeSynth(const std::vector<uint8_t>& b, const SynthRequest& r, SynthOutput& o);

// Spoken lines kept in a folder, one file per request, named by its key.
class SpeechCache {
public:
    explicit SpeechCache(std::string dir) : dir_(std::move(dir)) {}
    // Speaks whatever the folder does not hold yet (up to `workers` at a
    // time, each in its own process), then loads every request; progress
    // hears how many of those to speak are done, and of how many. Call it
    // while the process runs no other threads.
    using Progress = std::function<void(int done, int total)>;
    bool Prepare(const std::vector<SynthRequest>& requests, int workers, std::vector<std::string>& errors,
                 const Progress& progress = nullptr);
    const SynthOutput* Find(const SynthRequest& r) const;
    int Spoken() const { return spoken_; }
    int Loaded() const { return int(outputs_.size()); }

private:
    std::string dir_;
    std::map<std::string, SynthOutput> outputs_;  // by canonical request
    int spoken_ = 0;
};

// The cache the recipes read (set by the program before generating).
void SetSpeech(const SpeechCache* cache);
const SynthOutput* FindSpeech(const SynthRequest& r);

}  // namespace resgen
