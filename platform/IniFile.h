#pragma once
#include "platform/Object.h"

// Typed keys of one section of one INI file. Reads follow the profile
// rules: section and key names match without regard to case, the value is
// trimmed (and loses one pair of enclosing quotes), lines starting with ';'
// are comments, the first match wins. Writes are refused except for the
// sign-in key "LastLogin" of section "Settings".
class VIniFile : public Object {
public:
    ~VIniFile() override = default;
    // Copies the value (or the default) into buffer, cut to fit; returns the
    // number of characters stored.
    virtual int GetString(const char* key, const char* def, char* buffer, int size) = 0;
    // False only when a key that is written could not be.
    virtual bool SetString(const char* key, const char* value) = 0;

    // The leading decimal number of the value (0 when there is none; an
    // empty value gives 0, not the default).
    int GetInt(const char* key, int def);
    void SetInt(const char* key, int value);
};

class IniFile : public VIniFile {
public:
    IniFile(const char* path, const char* section);
    int GetString(const char* key, const char* def, char* buffer, int size) override;
    bool SetString(const char* key, const char* value) override;

    const char* Path() const { return path_; }
    const char* Section() const { return section_; }

private:
    char path_[255];
    char section_[255];
};

// The leading decimal number of a text: blanks, an optional sign, digits.
int LeadingNumber(const char* text);

// Writes key = value into a section of an INI file through a temporary file
// renamed over the old one (platform/SafeFile.h); every other line stays
// byte for byte, and the value reads back exactly (quoted when it must be).
// False on failure, when the value holds a line break, or when the file
// exists but could not be read whole.
bool WriteIniValue(const char* path, const char* section, const char* key, const char* value);
