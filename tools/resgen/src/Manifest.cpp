/*
 * Reads manifest text into Entry records and gives typed access to their parameters. LoadManifests
 * gathers the files of a folder and passes each to ParseManifest, which checks the fixed columns
 * and the size and keeps the other values as strings. Conversion happens when a recipe asks,
 * through the Entry getters, which all go through Str. A faulty line costs one error message and
 * is dropped, while the lines around it are still read.
 */
#include "tools/resgen/src/Manifest.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>

namespace resgen {

namespace {
// Codes are padded with blanks to four characters, while kNames holds the spelling used in
// manifests. Both are indexed by ResType, so index 0 stands for no type and the two tables must
// keep the same order.
const char* kCodes[9] = {"", "WAVE", "PAL ", "SYNC", "FONT", "PLYR", "CMP ", "SONG", "TEX "};
const char* kNames[9] = {"", "WAVE", "PAL", "SYNC", "FONT", "PLYR", "CMP", "SONG", "TEX"};

// Base 0 accepts decimal, 0x hexadecimal and octal with a leading zero: "0x10" is 16 and "010" is
// 8. Anything left after the number makes it fail.
bool ToInt(const std::string& s, long& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtol(s.c_str(), &end, 0);
    return end && *end == 0;
}
}  // namespace

const char* TypeCode(int t) { return t >= 1 && t <= 8 ? kCodes[t] : "????"; }
const char* TypeName(int t) { return t >= 1 && t <= 8 ? kNames[t] : "?"; }
int TypeFromName(const std::string& n) {
    for (int t = 1; t <= 8; ++t)
        if (n == kNames[t]) return t;
    return 0;
}

std::string Entry::Str(const std::string& k, const std::string& def) const {
    auto it = params.find(k);
    return it == params.end() ? def : it->second;
}

// A value that isn't wholly a number gives def, just like a missing key.
int Entry::Int(const std::string& k, int def) const {
    long v;
    return ToInt(Str(k), v) ? int(v) : def;
}

// Only a missing or empty value gives def; text that doesn't start with a number reads as 0.
double Entry::Real(const std::string& k, double def) const {
    std::string s = Str(k);
    if (s.empty()) return def;
    return std::strtod(s.c_str(), nullptr);
}

// "#1D4F9C" is rewritten to "0x1D4F9C" because strtoul doesn't know the '#' form. Digits without a
// prefix are read as decimal, or as octal after a leading zero.
unsigned Entry::Hex(const std::string& k, unsigned def) const {
    std::string s = Str(k);
    if (s.empty()) return def;
    if (s[0] == '#') s = "0x" + s.substr(1);
    return unsigned(std::strtoul(s.c_str(), nullptr, 0));
}

// Mixes single numbers and ranges in the order written: "1,4-6" gives 1, 4, 5, 6. Empty items are
// skipped.
std::vector<int> Entry::Ints(const std::string& k) const {
    std::vector<int> out;
    std::stringstream ss(Str(k));
    std::string part;
    while (std::getline(ss, part, ',')) {
        if (part.empty()) continue;
        // The search starts at index 1 so that a leading minus is a sign: "-3" is one number and
        // "-3-2" runs from -3 to 2.
        size_t dash = part.find('-', 1);
        if (dash == std::string::npos) {
            out.push_back(std::atoi(part.c_str()));
            continue;
        }
        // "a-b": every number from a to b.
        int a = std::atoi(part.c_str()), b = std::atoi(part.c_str() + dash + 1);
        // A range that runs backwards, or that spans 100000 or more, adds nothing.
        for (int n = a; n <= b && b - a < 100000; ++n) out.push_back(n);
    }
    return out;
}

// atoi stops at the 'x', so "640x480" gives 640.
int Entry::W() const {
    std::string s = Str("size");
    return std::atoi(s.c_str());
}

int Entry::H() const {
    std::string s = Str("size");
    size_t x = s.find('x');
    return x == std::string::npos ? 0 : std::atoi(s.c_str() + x + 1);
}

std::vector<int> Entry::Cels() const {
    std::vector<int> c = Ints("cels");
    if (c.empty()) c.push_back(1);
    return c;
}

std::vector<Entry> ParseManifest(const std::string& text, const std::string& file, std::vector<std::string>& errors) {
    std::vector<Entry> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw;
        std::string note;
        // The note follows the first '|' outside quotes; '#' starts a comment.
        bool quoted = false;
        // The first unquoted mark ends the scan, so a '#' inside a note is kept. A #RRGGBB colour
        // among the parameters must be quoted, or it would be cut off as a comment.
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            if (!quoted && line[i] == '|') {
                note = line.substr(i + 1);
                line = line.substr(0, i);
                break;
            }
            if (!quoted && line[i] == '#') {
                line = line.substr(0, i);
                break;
            }
        }
        auto trim = [](std::string s) {
            size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
            return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
        };
        line = trim(line);
        note = trim(note);
        if (line.empty()) continue;
        std::vector<std::string> tok;
        std::string cur;
        quoted = false;
        // Remembers that the token had quotes, so that "" counts as an empty token rather than as
        // none.
        bool any = false;
        // Quotes only protect blanks and are dropped themselves: title="two words" becomes the
        // single token title=two words.
        for (char c : line) {
            if (c == '"') {
                quoted = !quoted;
                any = true;
            } else if (!quoted && (c == ' ' || c == '\t')) {
                if (any || !cur.empty()) tok.push_back(cur);
                cur.clear();
                any = false;
            } else {
                cur += c;
            }
        }
        if (any || !cur.empty()) tok.push_back(cur);
        std::string where = file + ":" + std::to_string(lineNo) + ": ";
        if (quoted) {
            errors.push_back(where + "unterminated quote");
            continue;
        }
        if (tok.size() < 4) {
            errors.push_back(where + "expected TYPE NUMBER PACK RECIPE");
            continue;
        }
        Entry e;
        e.file = file;
        e.line = lineNo;
        e.type = TypeFromName(tok[0]);
        long num;
        if (!e.type) {
            errors.push_back(where + "unknown type " + tok[0]);
            continue;
        }
        if (!ToInt(tok[1], num) || num <= 0 || num > 0x7fffffff) {
            errors.push_back(where + "bad number " + tok[1]);
            continue;
        }
        e.number = int(num);
        e.pack = tok[2];
        e.recipe = tok[3];
        e.note = note;
        bool bad = false;
        // Splits at the first '=', so a value may contain more of them. A key given twice keeps
        // the last value.
        for (size_t i = 4; i < tok.size(); ++i) {
            size_t eq = tok[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                errors.push_back(where + "expected key=value, got " + tok[i]);
                bad = true;
                break;
            }
            e.params[tok[i].substr(0, eq)] = tok[i].substr(eq + 1);
        }
        if (bad) continue;
        // From here on an entry that has a size has a positive width and height, so recipes
        // needn't check a given size again.
        if (e.Has("size") && (e.W() <= 0 || e.H() <= 0)) {
            errors.push_back(where + "bad size " + e.Str("size"));
            continue;
        }
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<Entry> LoadManifests(const std::string& dir, std::vector<std::string>& errors) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* de = readdir(d)) {
            std::string n = de->d_name;
            // The length test leaves out a file named just ".txt".
            if (n.size() > 4 && n.substr(n.size() - 4) == ".txt") names.push_back(n);
        }
        closedir(d);
    } else {
        errors.push_back(dir + ": cannot open the manifest folder");
    }
    // readdir returns names in no particular order; sorting makes the order of the entries the
    // same on every machine.
    std::sort(names.begin(), names.end());
    std::vector<Entry> all;
    for (const auto& n : names) {
        std::ifstream f(dir + "/" + n, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        auto es = ParseManifest(ss.str(), n, errors);
        all.insert(all.end(), std::make_move_iterator(es.begin()), std::make_move_iterator(es.end()));
    }
    return all;
}

}  // namespace resgen
