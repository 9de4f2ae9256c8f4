/*
 * Reads and writes single values of INI files as text, keeping no file contents between calls: a
 * read loads the whole file anew. GetString and WriteIniValue both walk the text with ForEachLine
 * and recognise lines through SectionName and KeyValue, so a write changes the very line that a
 * read would find. GetInt and SetInt go through the virtual string calls. A write edits the loaded
 * text in memory and hands all of it to WriteFileAtomically.
 */
#include "platform/IniFile.h"

#include <errno.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Debug.h"
#include "platform/SafeFile.h"

namespace {

// Folds only A to Z, so other bytes must match exactly and the locale plays no part.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// A '\r' is dropped only at the end, where a line of a CRLF file leaves it once cut at '\n'.
std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

// The whole file; false when it does not open or a read fails. *missing
// tells a file that is not there from one that could not be read.
bool ReadWholeFile(const char* path, std::string* out, bool* missing = nullptr) {
    out->clear();
    std::FILE* f = std::fopen(path, "rb");
    // errno is looked at right after fopen, before another call can change it.
    if (missing)
        *missing = !f && errno == ENOENT;
    if (!f)
        return false;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        out->append(chunk, n);
    // A read error ends the loop just as the end of the file does; only ferror tells them apart,
    // and *out may then hold a part of the file.
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// The value as it must stand in the file to read back exactly: quoted when
// reading would trim blanks or take away a pair of quotes.
std::string StoredValue(std::string_view value) {
    if (value.empty())
        return std::string();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // KeyValue takes off one pair of equal quotes, so a value that already has such a pair needs
    // an outer one to lose instead. A single quote character alone is shorter than two and stays
    // as it is.
    bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    if (blank(value.front()) || blank(value.back()) || quoted)
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

// Calls f(line, start offset) for each line of the text.
template <typename F>
void ForEachLine(std::string_view text, F f) {
    // f returns false to stop the walk. Skipping the byte order mark lets a section on the first
    // line be recognised, while the offsets still count from the start of the text, as the
    // replacing and inserting in WriteIniValue need.
    size_t pos = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        pos = 3;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        if (!f(text.substr(pos, end - pos), pos, end))
            return;
        pos = end + 1;
    }
}

// The section name of a "[name]" line, or false.
bool SectionName(std::string_view line, std::string_view* name) {
    line = Trim(line);
    if (line.empty() || line[0] != '[')
        return false;
    // Without a closing bracket the rest of the line is the name: "[Abc" has size 4, so substr(1,
    // 3) gives "Abc".
    size_t close = line.find(']');
    if (close == std::string_view::npos)
        close = line.size();
    *name = Trim(line.substr(1, close - 1));
    return true;
}

bool KeyValue(std::string_view line, std::string_view* key, std::string_view* value) {
    std::string_view t = Trim(line);
    if (t.empty() || t[0] == ';')
        return false;
    // The first '=' divides the line, so the value may hold more of them: "a = b=c" gives the key
    // "a" and the value "b=c".
    size_t eq = t.find('=');
    if (eq == std::string_view::npos)
        return false;
    *key = Trim(t.substr(0, eq));
    // Trimmed before the quotes come off, so blanks inside the quotes survive.
    std::string_view v = Trim(t.substr(eq + 1));
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
        v = v.substr(1, v.size() - 2);
    *value = v;
    return true;
}

// Stops at a NUL inside the text and always leaves room for the closing one: "abcdef" into a
// buffer of 4 stores "abc" and returns 3. With no buffer or no room nothing is written.
int CopyCut(std::string_view text, char* buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    size_t n = text.size();
    size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        n = nul;
    if (n > static_cast<size_t>(size - 1))
        n = static_cast<size_t>(size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

}  // namespace

int LeadingNumber(const char* text) {
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long v = 0;
    while (*text >= '0' && *text <= '9') {
        v = v * 10 + (*text++ - '0');
        // Held at 2147483648 after each digit, so a long run of digits can't overflow. Negated,
        // that is the smallest int; without a minus it is lowered to 2147483647 below.
        if (v > 0x80000000LL)
            v = 0x80000000LL;
    }
    if (negative)
        v = -v;
    if (v > 0x7FFFFFFFLL)
        v = 0x7FFFFFFFLL;
    return static_cast<int>(v);
}

// The default travels as text and is parsed back, so GetString alone chooses between it and the
// stored value. At most 30 characters of a value are looked at.
int VIniFile::GetInt(const char* key, int def) {
    char defText[16];
    std::snprintf(defText, sizeof defText, "%d", def);
    char value[32];
    GetString(key, defText, value, 31);
    return LeadingNumber(value);
}

void VIniFile::SetInt(const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    SetString(key, text);
}

// Null becomes an empty text, and longer names are cut to 254 characters.
IniFile::IniFile(const char* path, const char* section) {
    std::snprintf(path_, sizeof path_, "%s", path ? path : "");
    std::snprintf(section_, sizeof section_, "%s", section ? section : "");
}

int IniFile::GetString(const char* key, const char* def, char* buffer, int size) {
    std::string_view fallback = def ? std::string_view(def) : std::string_view();
    while (!fallback.empty() && (fallback.back() == ' ' || fallback.back() == '\t'))
        fallback.remove_suffix(1);
    std::string text;
    if (!key || !ReadWholeFile(path_, &text))
        return CopyCut(fallback, buffer, size);
    bool inSection = false, found = false;
    // A view into text, so it must be copied out before text goes away.
    std::string_view result;
    ForEachLine(text, [&](std::string_view line, size_t, size_t) {
        std::string_view name;
        if (SectionName(line, &name)) {
            if (inSection)
                return false;   // the first matching section only
            inSection = SameName(name, section_);
            return true;
        }
        std::string_view k, v;
        if (inSection && KeyValue(line, &k, &v) && SameName(k, key)) {
            result = v;
            found = true;
            return false;
        }
        return true;
    });
    return CopyCut(found ? result : fallback, buffer, size);
}

bool IniFile::SetString(const char* key, const char* value) {
    // Settings are only read, except the last signed-in player.
    if (key && value && SameName(section_, "Settings") && SameName(key, "LastLogin"))
        return WriteIniValue(path_, section_, key, value);
    return true;
}

bool WriteIniValue(const char* path, const char* section, const char* key, const char* value) {
    // A line break in the value would split it into a second line of the file, which could pass
    // for another key or section.
    if (!path || !*path || !section || !key || !value || std::strpbrk(value, "\r\n"))
        return false;
    // Only a file read whole is rewritten; a missing one is made.
    std::string text;
    bool missing = false;
    if (!ReadWholeFile(path, &text, &missing) && !missing) {
        DebugPrintf("%s could not be read: %s not written.\n", path, key);
        return false;
    }

    // Find the section and the key's line.
    size_t sectionEnd = std::string::npos, keyStart = std::string::npos, keyEnd = 0;
    bool inSection = false, seen = false;
    ForEachLine(text, [&](std::string_view line, size_t start, size_t end) {
        std::string_view name;
        if (SectionName(line, &name)) {
            if (inSection)
                return false;
            inSection = SameName(name, section);
            if (inSection) {
                seen = true;
                sectionEnd = end < text.size() ? end + 1 : end;
            }
            return true;
        }
        std::string_view k, v;
        if (inSection) {
            if (KeyValue(line, &k, &v) && SameName(k, key)) {
                keyStart = start;
                keyEnd = end;
                return false;
            }
            // Only lines with content move the insertion point, so a new key goes before the blank
            // lines that part this section from the next.
            if (!Trim(line).empty())
                sectionEnd = end < text.size() ? end + 1 : end;
        }
        return true;
    });
    std::string line = std::string(key) + "=" + StoredValue(value);
    if (keyStart != std::string::npos) {
        // The replaced range stops before the '\n' but includes a '\r', which is therefore put
        // back. For "k=1\r\n" keyStart is 0 and keyEnd 4, and text[3] is the '\r'.
        text.replace(keyStart, keyEnd - keyStart, line + (keyEnd > keyStart && text[keyEnd - 1] == '\r' ? "\r" : ""));
    } else if (seen) {
        // The section may end with a last line that has no line break. In "[S]\na=1" sectionEnd is
        // 7, the size of the text; the break goes in at 7 and the new key at 8.
        if (sectionEnd > 0 && sectionEnd <= text.size() && text[sectionEnd - 1] != '\n') {
            text.insert(sectionEnd, "\n");
            ++sectionEnd;
        }
        text.insert(sectionEnd, line + "\n");
    } else {
        if (!text.empty() && text.back() != '\n')
            text += "\n";
        text += "[" + std::string(section) + "]\n" + line + "\n";
    }

    return WriteFileAtomically(path, text.data(), text.size());
}
