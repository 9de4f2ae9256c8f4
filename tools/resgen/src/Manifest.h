#pragma once
#include <map>
#include <string>
#include <vector>

namespace resgen {

// Resource type numbers and pack codes.
enum ResType { kWave = 1, kPal = 2, kSync = 3, kFont = 4, kPlyr = 5, kCmp = 6, kSong = 7, kTex = 8 };
const char* TypeCode(int type);        // "TEX " etc.
const char* TypeName(int type);        // "TEX" etc., as manifests spell it
int TypeFromName(const std::string&);  // 0 when unknown

// One manifest line:
//   TYPE NUMBER PACK RECIPE key=value ... | note
// Values may be quoted ("two words"). size=WxH and cels=N[,N...] (one count per
// loop) describe the sprite; the recipe reads the other keys.
struct Entry {
    int type = 0;
    int number = 0;
    std::string pack;    // without ".prf"
    std::string recipe;
    std::map<std::string, std::string> params;
    std::string note;
    std::string file;
    int line = 0;

    bool Has(const std::string& k) const { return params.count(k) != 0; }
    std::string Str(const std::string& k, const std::string& def = "") const;
    int Int(const std::string& k, int def = 0) const;
    double Real(const std::string& k, double def = 0) const;
    unsigned Hex(const std::string& k, unsigned def) const;  // colours: 0xRRGGBB or #RRGGBB
    std::vector<int> Ints(const std::string& k) const;       // "1,2,3"
    int W() const;
    int H() const;
    std::vector<int> Cels() const;  // default one loop of one cel
    std::string Where() const { return file + ":" + std::to_string(line); }
};

// Parses one manifest text; errors are appended as "file:line: message".
std::vector<Entry> ParseManifest(const std::string& text, const std::string& file, std::vector<std::string>& errors);

// Reads every *.txt of a folder, in name order.
std::vector<Entry> LoadManifests(const std::string& dir, std::vector<std::string>& errors);

}  // namespace resgen
