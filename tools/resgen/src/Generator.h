#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/resgen/src/Image.h"
#include "tools/resgen/src/Manifest.h"
#include "tools/resgen/src/Synth.h"

namespace resgen {

// One resource made by a recipe.
struct Product {
    int type = 0;
    int number = 0;
    std::string pack;
    std::shared_ptr<Sprite> sprite;  // TEX only, encoded later
    std::vector<uint8_t> bytes;      // every other type, and TEX once encoded
    const Entry* entry = nullptr;
};

// What a recipe writes into.
class Output {
public:
    explicit Output(const Entry& e) : entry_(e) {}
    void AddSprite(int number, Sprite s, const std::string& pack = "");
    void AddBytes(int type, int number, std::vector<uint8_t> b, const std::string& pack = "");
    // Loose files (not packed), written beside the packs, e.g. "facemaker/facemaker.ini".
    void AddFile(const std::string& relPath, const std::string& text);
    void Fail(const std::string& msg) { errors.push_back(entry_.Where() + ": " + msg); }
    const Entry& entry() const { return entry_; }

    std::vector<Product> products;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> errors;

private:
    const Entry& entry_;
};

using Recipe = std::function<void(const Entry&, Output&)>;
// What a recipe will ask the synthesizers to say (spoken before the recipes run).
using SpeechList = std::function<std::vector<SynthRequest>(const Entry&)>;

class Registry {
public:
    // A second recipe of one type and name would silently replace the first:
    // it is kept out and named by Clashes.
    void Add(int type, const std::string& name, Recipe r) {
        if (!map_.emplace(std::make_pair(type, name), std::move(r)).second)
            clashes_.push_back(std::string(TypeName(type)) + " " + name);
    }
    const std::vector<std::string>& Clashes() const { return clashes_; }
    void AddSpeech(int type, const std::string& name, SpeechList s) { speech_[{type, name}] = std::move(s); }
    const Recipe* Find(int type, const std::string& name) const {
        auto it = map_.find({type, name});
        return it == map_.end() ? nullptr : &it->second;
    }
    const SpeechList* Speech(int type, const std::string& name) const {
        auto it = speech_.find({type, name});
        return it == speech_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::pair<int, std::string>, Recipe> map_;
    std::map<std::pair<int, std::string>, SpeechList> speech_;
    std::vector<std::string> clashes_;
};

// Every recipe of the generator.
const Registry& Recipes();

// Numbers an entry declares beyond its own (a font's glyph sheet, a character's
// pictures), for --list and --check.
std::vector<std::pair<int, int>> DeclaredExtras(const Entry& e);

// Checks that no two entries (or declared extras) share a type and number.
std::vector<std::string> CheckEntries(const std::vector<Entry>& entries);

struct RunResult {
    std::vector<Product> products;  // sorted by pack, type, number
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> errors;
};

// Speaks what the entries' recipes need into the cache (each utterance in a
// process of its own, `workers` at a time) and makes it the one the recipes
// read. Call it before any other thread runs.
bool PrepareSpeech(const std::vector<Entry>& entries, SpeechCache& cache, int workers, std::vector<std::string>& errors,
                   const SpeechCache::Progress& progress = nullptr);

// Runs every entry's recipe (threads), checks sizes and cels, encodes sprites;
// progress hears how many recipes are done, one call at a time.
RunResult Generate(const std::vector<Entry>& entries, int threads, const SpeechCache::Progress& progress = nullptr);

// Writes the packs and loose files into dir; files whose bytes are unchanged
// are left alone. Returns false with errors on failure.
bool WriteOutput(const RunResult& r, const std::string& dir, std::vector<std::string>& errors, bool verbose);

// PNG contact sheets of every sprite, one file per sprite.
void WritePreviews(const RunResult& r, const std::string& dir);

}  // namespace resgen
