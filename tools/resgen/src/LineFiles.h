#pragma once
// A character's line file: the voices it speaks with and, under one
// [situation] heading each, the lines it says.
//
//   # a comment
//   voice bart engine=flite:rms mean=92 stddev=14 stretch=1.1 formant=0.96
//   [good-for-me]
//   Well now, that went handsomely.
//   {pierre} Sacre bleu! {} Hush, Pierre.
//
// The first voice is the character's own; {NAME} switches to another voice
// of the file for the rest of the line (or up to the next switch), {} back.
#include <map>
#include <string>
#include <vector>

#include "tools/resgen/src/Situations.h"

namespace resgen {

// A voice: the synthesizer, its model and settings, and what is done to
// its sound afterwards (see VoiceKeys for every key).
struct VoiceSpec {
    std::string name;
    std::string engine;  // "flite" or "espeak"
    std::string model;   // the flite voice or the espeak-ng voice name
    std::map<std::string, double> settings;
    bool mouthStill = false;  // the face's mouth rests while this voice speaks
    double Get(const std::string& key, double def) const {
        auto it = settings.find(key);
        return it == settings.end() ? def : it->second;
    }
};

// The keys a voice line may set, with what they do.
const std::vector<std::pair<std::string, std::string>>& VoiceKeys();

// Parses "engine=E:M key=value ..." into spec; false with a message.
bool ParseVoice(const std::string& words, VoiceSpec& spec, std::string& error);

struct LinePart {
    int voice = 0;  // index into the file's voices
    std::string text;
};
struct LineSpec {
    std::vector<LinePart> parts;
    int line = 0;  // where it stands in its file
};

struct CharacterLines {
    std::string file;
    std::vector<VoiceSpec> voices;
    std::map<int, std::vector<LineSpec>> groups;  // by situation number, in file order
    std::map<int, int> headings;                  // the line of each situation's heading
};

// Splits one line at its {voice} switches.
bool ParseLine(const std::string& text, const CharacterLines& file, LineSpec& out, std::string& error);

// Reads and checks a line file: unknown situations, voices and settings,
// a heading twice and more lines than a group has room for are errors
// ("file:line: message").
bool ReadLineFile(const std::string& path, CharacterLines& out, std::vector<std::string>& errors);
bool ParseLines(const std::string& text, const std::string& file, CharacterLines& out,
                std::vector<std::string>& errors);

// Checks that character k has lines for every situation it says and none
// for one it never says.
void CheckCharacterLines(const CharacterLines& lines, int k, std::vector<std::string>& errors);

// The line file of character k in dir ("dir/bart.txt").
std::string LineFilePath(const std::string& dir, int k);

// The folder the recipes read line files from.
void SetLinesDir(const std::string& dir);
const std::string& LinesDir();

}  // namespace resgen
