#pragma once
// Resource packs (.prf): a header, a directory of typed, numbered entries and
// the entries' data, in either byte order. Packs of the other byte order also
// carry a symbol table (entry "SYMB" 1), read and kept with the pack.
//
// Everything read is checked against the file: a pack whose header or
// directory doesn't fit is not opened, and an entry whose data lies outside
// the file is never found.
#include <cstdint>
#include <cstdio>

#include "platform/Object.h"

class SymbolTable : public Object {
public:
    static constexpr int kMaxRecords = 1000;

    explicit SymbolTable(bool swap);
    ~SymbolTable() override;

    // Reads the table from the file's position, taking at most `available`
    // bytes. 0, or -1 after an error (the records read so far stay).
    int Read(std::FILE* file, int32_t available);

    int Count() const { return count_; }
    const char* Name(int i) const;
    int16_t Type(int i) const;
    const uint8_t* Value(int i) const;
    int32_t ValueSize(int i) const;
    // A 32-bit value (type 256) or element k of a list (types 512, 513) in
    // this machine's byte order.
    bool IntValue(int i, int32_t* value) const;
    bool ListValue(int i, int k, int16_t* value) const;

private:
    struct Record {
        char* name;
        int16_t type;
        int32_t size;
        uint8_t* value;
    };
    Record records_[kMaxRecords];
    int16_t count_ = 0;
    int16_t swap_;
};

class PRF : public Object {
public:
    PRF();
    ~PRF() override;

    // Opens the file (matching the name without regard to case when it isn't
    // found as written) and reads the header and directory. False when the
    // file doesn't open or isn't a pack; such a PRF finds nothing.
    bool Open(const char* path, const char* mode = "rb");
    // The same on a file already open for reading (taken over, closed with
    // the pack).
    bool OpenStream(std::FILE* file);

    // Index of the first entry with this code and number, or the entry
    // count when there is none.
    int FindEntry(uint32_t code, int32_t number) const;
    // The pack's file positioned at the entry's data, with the data's offset
    // and length; null when not found. The file is shared: seek before reading.
    std::FILE* LocateEntry(uint32_t code, int32_t number, int32_t* offset, int32_t* length);
    // A new counted block (CountedAlloc) holding the data; null when not found.
    bool ReadEntry(uint32_t code, int32_t number, uint8_t** block, int32_t* length);

    // The code and number of directory entry i; false outside the directory.
    bool EntryAt(int i, uint32_t* code, int32_t* number) const;

    bool IsOpen() const { return file_ != nullptr; }
    bool IsSwapped() const { return swapped_; }
    bool IsNamed() const { return named_; }
    int EntryCount() const { return count_; }
    int32_t FileSize() const { return fileSize_; }
    const SymbolTable* Symbols() const { return symbols_; }
    const char* Path() const { return path_; }

private:
    struct Entry {
        uint32_t code;
        int32_t number;
        int32_t offset;
        int32_t size;
        bool bad;
    };
    bool ReadDirectory();
    void Close();

    std::FILE* file_ = nullptr;
    int32_t fileSize_ = 0;
    uint8_t header_[24] = {};
    Entry* entries_ = nullptr;
    int count_ = 0;
    bool swapped_ = false;
    bool named_ = false;
    SymbolTable* symbols_ = nullptr;
    char path_[260] = {};
};

// Opens a file, trying the name as written and then each part of the path
// without regard to case.
std::FILE* OpenFileAnyCase(const char* path, const char* mode);
// The file's length, its position kept; -1 on failure.
int64_t OpenFileLength(std::FILE* file);
