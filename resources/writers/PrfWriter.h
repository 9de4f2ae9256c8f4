#pragma once
// Writes resource packs (.prf): a 24-byte header, the directory and the
// entries. Used by the resource generator and the tests; it needs nothing of
// the program.
//
// Layout written: header (byte-order mark 1, "PRF\0", version 2, file size,
// directory size, directory offset 24), the directory (entry count, names
// flag, 16 bytes per entry: code, number, offset, size), then the entries in
// the order they were added. With names, each entry starts with its name and
// a zero byte, and its directory size is name length + data length (the zero
// byte is not counted), which is how the reader finds the data.
#include <cstdint>
#include <string>
#include <vector>

namespace reswrite {

enum class PackOrder {
    Native,    // this machine's byte order
    Swapped,   // the other byte order; such packs carry a symbol table ("SYMB" 1)
};

class PrfWriter {
public:
    // Adds an entry under a four-character code ("TEX " as a little-endian
    // word, see resources/ResourceTypes.h FourCC) or a resource type 1..8.
    void AddCode(uint32_t code, int32_t number, const void* data, size_t size,
                 const std::string& name = std::string());
    void Add(int type, int32_t number, const std::vector<uint8_t>& data,
             const std::string& name = std::string());

    // Every entry begins with its name (empty names are allowed). Set by
    // itself as soon as an entry has a non-empty name.
    void SetNamed(bool named) { named_ = named; }
    bool Named() const;

    // Symbol table records, written as entry "SYMB" 1 of a swapped pack
    // (native packs have none). Type 256 holds a 32-bit integer, 512 and 513
    // lists of 16-bit integers; other types plain bytes.
    void AddSymbolInt(const std::string& name, int32_t value);
    void AddSymbolList(const std::string& name, int16_t type, const std::vector<int16_t>& values);
    void AddSymbolBytes(const std::string& name, int16_t type, const std::vector<uint8_t>& value);
    // Swapped packs get their symbol table unless this is cleared.
    void SetWriteSymbolTable(bool write) { writeSymbols_ = write; }

    size_t EntryCount() const { return entries_.size(); }

    std::vector<uint8_t> Build(PackOrder order = PackOrder::Native) const;
    // Writes through a temporary file renamed over the target; false (with a
    // reason) when anything fails.
    bool WriteFile(const std::string& path, PackOrder order = PackOrder::Native,
                   std::string* error = nullptr) const;

private:
    struct Entry {
        uint32_t code;
        int32_t number;
        std::string name;
        std::vector<uint8_t> data;
    };
    struct Symbol {
        std::string name;
        int16_t type;
        std::vector<uint8_t> value;   // big-endian, as stored
    };
    std::vector<uint8_t> SymbolTableData() const;

    std::vector<Entry> entries_;
    std::vector<Symbol> symbols_;
    bool named_ = false;
    bool writeSymbols_ = true;
};

// Writes bytes to a file through a temporary file and a rename.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string* error = nullptr);

}  // namespace reswrite
