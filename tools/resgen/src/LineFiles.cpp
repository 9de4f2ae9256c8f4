/*
 * Turns the text of a character's line file into voices and spoken lines, and collects every
 * problem as a message instead of stopping at the first. ReadLineFile loads the text and hands it
 * to ParseLines, which sends voice definitions to ParseVoice and spoken lines to ParseLine. Voices
 * must stand above the lines that use them, because ParseLine looks names up among the voices read
 * so far. CheckCharacterLines is a separate pass over the parsed result. The folder of the line
 * files is one process-wide setting, read and changed through LinesDir and SetLinesDir.
 */
#include "tools/resgen/src/LineFiles.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/resgen/src/CharacterArt.h"

namespace resgen {

namespace {

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// "engine" is not among VoiceKeys, so ParseVoice has to deal with it before it asks here.
bool KnownKey(const std::string& k) {
    for (const auto& [key, what] : VoiceKeys())
        if (key == k) return true;
    return false;
}

}  // namespace

// Walks from switch to switch, adding the text before each under the voice then in force. In
// "{pierre} Sacre bleu! {} Hush, Pierre." the empty piece before the first brace is dropped,
// "Sacre bleu!" goes to pierre's index and the rest to voice 0. On failure out may already hold
// some parts, so the caller must discard it.
bool ParseLine(const std::string& text, const CharacterLines& file, LineSpec& out, std::string& error) {
    int voice = 0;
    size_t at = 0;
    // When a line ends in a switch, at equals text.size(); substr still accepts that and gives an
    // empty piece, and the loop ends.
    while (at <= text.size()) {
        size_t open = text.find('{', at);
        std::string piece = Trim(text.substr(at, open == std::string::npos ? std::string::npos : open - at));
        if (!piece.empty()) out.parts.push_back({voice, piece});
        if (open == std::string::npos) break;
        size_t close = text.find('}', open);
        if (close == std::string::npos) {
            error = "a { without its }";
            return false;
        }
        std::string name = Trim(text.substr(open + 1, close - open - 1));
        voice = -1;
        if (name.empty()) voice = 0;
        // The search stops once voice is set: {} keeps 0 without a lookup, and of two voices with
        // the same name the first wins.
        for (size_t v = 0; v < file.voices.size() && voice < 0; ++v)
            if (file.voices[v].name == name) voice = int(v);
        if (voice < 0) {
            error = "unknown voice {" + name + "}";
            return false;
        }
        at = close + 1;
    }
    if (out.parts.empty()) error = "a line with nothing to say";
    return !out.parts.empty();
}

const std::vector<std::pair<std::string, std::string>>& VoiceKeys() {
    static const std::vector<std::pair<std::string, std::string>> keys = {
        {"mean", "flite: the mean pitch in Hz"},
        {"stddev", "flite: how far the pitch moves, in Hz"},
        {"stretch", "flite: duration factor, above 1 slower"},
        {"pitch", "espeak-ng: base pitch 0..99"},
        {"range", "espeak-ng: pitch range 0..99"},
        {"wpm", "espeak-ng: words per minute"},
        {"formant", "scales pitch, vowel resonances and speed together: above 1 a smaller head"},
        {"vibrato", "depth of a pitch wobble, as a fraction"},
        {"vibrato-hz", "how fast the pitch wobbles"},
        {"tremolo", "depth of a loudness wobble, 0..1"},
        {"tremolo-hz", "how fast the loudness wobbles"},
        {"gravel", "a rough growl, 0..1"},
        {"ring", "ring modulation in Hz: an unearthly voice"},
        {"ring-mix", "how much of the ring-modulated voice is heard, 0..1"},
        {"bright", "treble lift, 0..1 (negative: duller)"},
        {"mouth", "0: the character's mouth rests while this voice speaks"},
    };
    return keys;
}

// Reads blank-separated settings into spec; a repeated key keeps its last value. The engine may
// come anywhere among the words, so its absence can only be noticed after the loop.
bool ParseVoice(const std::string& words, VoiceSpec& spec, std::string& error) {
    std::istringstream in(words);
    std::string word;
    while (in >> word) {
        size_t eq = word.find('=');
        if (eq == std::string::npos) {
            error = "expected key=value, found \"" + word + "\"";
            return false;
        }
        std::string key = word.substr(0, eq), value = word.substr(eq + 1);
        if (key == "engine") {
            // Splits at the first colon: "flite:rms" gives engine "flite" and model "rms". Without
            // a colon the model stays empty and is rejected below.
            size_t colon = value.find(':');
            spec.engine = value.substr(0, colon);
            spec.model = colon == std::string::npos ? "" : value.substr(colon + 1);
            if ((spec.engine != "flite" && spec.engine != "espeak") || spec.model.empty()) {
                error = "engine is flite:MODEL or espeak:VOICE";
                return false;
            }
            continue;
        }
        if (!KnownKey(key)) {
            error = "unknown voice setting " + key;
            return false;
        }
        char* end = nullptr;
        double v = std::strtod(value.c_str(), &end);
        // strtod stops at the first character it can't use, so "92Hz" leaves end at 'H' and is
        // refused.
        if (value.empty() || !end || *end) {
            error = key + " needs a number";
            return false;
        }
        spec.settings[key] = v;
    }
    if (spec.engine.empty()) {
        error = "a voice needs engine=";
        return false;
    }
    spec.mouthStill = spec.Get("mouth", 1) == 0;
    return true;
}

// Adds to out without clearing it, so pass a fresh CharacterLines. A faulty line is reported and
// left out while reading goes on, which lets one run show all the errors of a file.
bool ParseLines(const std::string& text, const std::string& file, CharacterLines& out,
                std::vector<std::string>& errors) {
    out.file = file;
    // The caller's list may already hold errors of other files; success means that none were added
    // here.
    size_t before = errors.size();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    const Situation* current = nullptr;
    bool skipping = false;  // the lines under a bad heading
    auto fail = [&](const std::string& msg) { errors.push_back(file + ":" + std::to_string(number) + ": " + msg); };
    while (std::getline(in, raw)) {
        ++number;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        // Voice definitions are recognised before headings and spoken text, even under a heading,
        // and they leave the current situation as it is. A spoken line therefore can't begin with
        // "voice ".
        if (line.rfind("voice ", 0) == 0) {
            std::istringstream words(line.substr(6));
            VoiceSpec spec;
            // The first word is taken as the name whatever it looks like: "voice engine=flite:rms"
            // makes that setting the name and then fails for want of an engine.
            words >> spec.name;
            std::string rest, error;
            std::getline(words, rest);
            if (!ParseVoice(rest, spec, error)) fail(error);
            else out.voices.push_back(spec);
            continue;
        }
        if (line[0] == '[') {
            size_t close = line.find(']');
            std::string key = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            current = FindSituation(key);
            // Lines under an unknown situation are passed over silently, so one wrong heading
            // doesn't raise an error for each line below it.
            skipping = !current;
            if (close == std::string::npos || !Trim(line.substr(close + 1)).empty()) fail("a heading is [situation] alone");
            else if (!current) fail("unknown situation [" + key + "]");
            else if (out.headings.count(current->number)) {
                // Without clearing current, the lines under the repeated heading would join the
                // group of the first one.
                fail("[" + key + "] again (first at line " + std::to_string(out.headings[current->number]) + ")");
                current = nullptr;
                skipping = true;
            } else {
                out.headings[current->number] = number;
            }
            continue;
        }
        if (skipping) continue;
        if (!current) {
            fail("a line before any [situation]");
            continue;
        }
        if (out.voices.empty()) {
            fail("a line before any voice");
            continue;
        }
        LineSpec spec;
        spec.line = number;
        std::string error;
        if (!ParseLine(line, out, spec, error)) fail(error);
        else out.groups[current->number].push_back(spec);
    }
    // Sizes can be judged only now that every line is in its group; the message points at the
    // group's heading.
    for (const auto& [situation, lines] : out.groups) {
        int room = SituationRoom(situation);
        if (int(lines.size()) > room)
            errors.push_back(file + ":" + std::to_string(out.headings[situation]) + ": " + std::to_string(lines.size()) +
                             " lines, the group has room for " + std::to_string(room));
    }
    // Said only when nothing else went wrong, since a rejected voice line has already been
    // reported.
    if (out.voices.empty() && errors.size() == before) errors.push_back(file + ": no voice");
    return errors.size() == before;
}

// Binary mode leaves "\r" at line ends on platforms that would convert it; Trim removes it. The
// path also serves as the file name in messages.
bool ReadLineFile(const std::string& path, CharacterLines& out, std::vector<std::string>& errors) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        errors.push_back(path + ": missing (every character needs its line file)");
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return ParseLines(ss.str(), path, out, errors);
}

// A heading with no accepted lines under it counts as missing, because a group comes into being
// with its first line. Pass lines that ParseLines accepted: headings.at throws if a group has no
// recorded heading.
void CheckCharacterLines(const CharacterLines& lines, int k, std::vector<std::string>& errors) {
    for (const Situation& s : SpokenSituations()) {
        bool has = lines.groups.count(s.number) != 0;
        if (CharacterSays(k, s) && !has)
            errors.push_back(lines.file + ": no lines for [" + std::string(s.key) + "] (" + s.when + ")");
        else if (!CharacterSays(k, s) && has)
            errors.push_back(lines.file + ":" + std::to_string(lines.headings.at(s.number)) + ": " + CharacterName(k) +
                             " never says [" + s.key + "] (no home)");
    }
}

namespace {
// The default is relative, so it depends on the working directory.
std::string g_linesDir = "tools/resgen/lines";
}

void SetLinesDir(const std::string& dir) { g_linesDir = dir; }
// Returns a reference to the setting itself, so a later SetLinesDir changes what a kept reference
// shows.
const std::string& LinesDir() { return g_linesDir; }

std::string LineFilePath(const std::string& dir, int k) {
    std::string name = CharacterName(k);
    // tolower is undefined for negative values other than EOF, hence the cast for characters above
    // 127.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return dir + "/" + name + ".txt";
}

}  // namespace resgen
