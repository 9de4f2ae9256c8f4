/*
 * Collects entries and symbol records, then lays them out as one resource pack in either byte
 * order. Build makes two passes over the same entry list: the first writes directory records with
 * computed offsets, the second writes the contents, so both must agree on order and on every
 * length. The file size is patched in last, once it is known. WriteFile hands the finished bytes
 * to WriteWholeFile.
 */
#include "resources/writers/PrfWriter.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "resources/ResourceTypes.h"

namespace reswrite {
namespace {

constexpr bool kLittleHost = std::endian::native == std::endian::little;

// Appends to a vector it only refers to, so that vector must outlive it.
class Out {
public:
    Out(std::vector<uint8_t>& bytes, bool bigEndian) : b_(bytes), big_(bigEndian) {}
    void U32(uint32_t v) {
        if (big_) {
            b_.push_back(static_cast<uint8_t>(v >> 24));
            b_.push_back(static_cast<uint8_t>(v >> 16));
            b_.push_back(static_cast<uint8_t>(v >> 8));
            b_.push_back(static_cast<uint8_t>(v));
        } else {
            b_.push_back(static_cast<uint8_t>(v));
            b_.push_back(static_cast<uint8_t>(v >> 8));
            b_.push_back(static_cast<uint8_t>(v >> 16));
            b_.push_back(static_cast<uint8_t>(v >> 24));
        }
    }
    // Four-character codes keep their file order in both byte orders.
    void Code(uint32_t code) {
        for (int i = 0; i < 4; ++i)
            b_.push_back(static_cast<uint8_t>(code >> (8 * i)));
    }
    void Bytes(const void* p, size_t n) {
        const uint8_t* s = static_cast<const uint8_t*>(p);
        b_.insert(b_.end(), s, s + n);
    }
    // Overwrites four bytes that must already have been written; it does not grow the vector.
    void Put32At(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b_[at + i] = static_cast<uint8_t>(big_ ? v >> (24 - 8 * i) : v >> (8 * i));
    }

private:
    std::vector<uint8_t>& b_;
    bool big_;
};

// Symbol data is big-endian whatever the pack's order, so it bypasses Out. Only the low 16 bits of
// x are kept.
void PushBig16(std::vector<uint8_t>& v, int32_t x) {
    v.push_back(static_cast<uint8_t>(x >> 8));
    v.push_back(static_cast<uint8_t>(x));
}

}  // namespace

void PrfWriter::AddCode(uint32_t code, int32_t number, const void* data, size_t size,
                        const std::string& name) {
    Entry e;
    e.code = code;
    e.number = number;
    e.name = name;
    // With a size of 0 the data pointer is not used, so it may be null.
    if (size)
        e.data.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    entries_.push_back(std::move(e));
}

void PrfWriter::Add(int type, int32_t number, const std::vector<uint8_t>& data,
                    const std::string& name) {
    AddCode(ResourceTypeCode(type), number, data.data(), data.size(), name);
}

// A single non-empty name switches the whole pack to named entries, since the flag in the
// directory applies to all of them.
bool PrfWriter::Named() const {
    if (named_)
        return true;
    for (const Entry& e : entries_)
        if (!e.name.empty())
            return true;
    return false;
}

void PrfWriter::AddSymbolInt(const std::string& name, int32_t value) {
    Symbol s{name, 256, {}};
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 3; i >= 0; --i)
        s.value.push_back(static_cast<uint8_t>(v >> (8 * i)));
    symbols_.push_back(std::move(s));
}

void PrfWriter::AddSymbolList(const std::string& name, int16_t type,
                              const std::vector<int16_t>& values) {
    Symbol s{name, type, {}};
    // The count comes first: the values 5 and 7 are stored as 0 2 0 5 0 7.
    PushBig16(s.value, static_cast<int32_t>(values.size()));
    for (int16_t x : values)
        PushBig16(s.value, x);
    symbols_.push_back(std::move(s));
}

void PrfWriter::AddSymbolBytes(const std::string& name, int16_t type,
                               const std::vector<uint8_t>& value) {
    symbols_.push_back(Symbol{name, type, value});
}

std::vector<uint8_t> PrfWriter::SymbolTableData() const {
    std::vector<uint8_t> d;
    PushBig16(d, static_cast<int32_t>(symbols_.size()));
    for (const Symbol& s : symbols_) {
        // The stored length leaves out the zero byte that follows the name.
        PushBig16(d, static_cast<int32_t>(s.name.size()));
        d.insert(d.end(), s.name.begin(), s.name.end());
        d.push_back(0);
        PushBig16(d, s.type);
        PushBig16(d, static_cast<int32_t>(s.value.size()));
        d.insert(d.end(), s.value.begin(), s.value.end());
    }
    return d;
}

std::vector<uint8_t> PrfWriter::Build(PackOrder order) const {
    // On a little-endian host Native gives true != true, so little-endian output, and Swapped
    // gives big-endian; on a big-endian host both results flip.
    const bool big = (order == PackOrder::Native) != kLittleHost;
    std::vector<const Entry*> all;
    for (const Entry& e : entries_)
        all.push_back(&e);
    // Declared outside the branch because the list keeps a pointer to it until the contents are
    // written. Its name stays empty, so in a named pack it is preceded by a lone zero byte.
    Entry symb;
    if (order == PackOrder::Swapped && writeSymbols_) {
        symb.code = FourCC('S', 'Y', 'M', 'B');
        symb.number = 1;
        symb.data = SymbolTableData();
        all.push_back(&symb);
    }
    const bool named = Named();
    // Two entries make a directory of 40 bytes, so the first entry starts at 24 + 40 = 64.
    const uint32_t dirSize = 8 + 16 * static_cast<uint32_t>(all.size());

    std::vector<uint8_t> bytes;
    Out out(bytes, big);
    out.U32(1);
    out.Code(FourCC('P', 'R', 'F', 0));
    out.U32(2);
    out.U32(0);   // file size, filled in below
    out.U32(dirSize);
    out.U32(24);
    out.U32(static_cast<uint32_t>(all.size()));
    out.U32(named ? 1 : 0);
    uint32_t offset = 24 + dirSize;
    for (const Entry* e : all) {
        // Measured with strlen, as in the writing loop below, so a name holding a zero byte is cut
        // at the same place in both and the offsets stay right.
        const uint32_t nameBytes = named ? static_cast<uint32_t>(std::strlen(e->name.c_str())) : 0;
        out.Code(e->code);
        out.U32(static_cast<uint32_t>(e->number));
        out.U32(offset);
        out.U32(nameBytes + static_cast<uint32_t>(e->data.size()));
        // A 3-letter name with 10 data bytes is listed as 13 but moves the offset by 14.
        offset += (named ? nameBytes + 1 : 0) + static_cast<uint32_t>(e->data.size());
    }
    for (const Entry* e : all) {
        if (named)
            out.Bytes(e->name.c_str(), std::strlen(e->name.c_str()) + 1);
        out.Bytes(e->data.data(), e->data.size());
    }
    // The size field follows the byte-order mark, the code and the version, 4 bytes each.
    out.Put32At(12, static_cast<uint32_t>(bytes.size()));
    return bytes;
}

bool PrfWriter::WriteFile(const std::string& path, PackOrder order, std::string* error) const {
    return WriteWholeFile(path, Build(order), error);
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string* error) {
    // The target itself is touched only by the rename, so a failed write leaves an existing file
    // as it was.
    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        if (error)
            *error = "cannot create " + temp;
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The calls stand before "&& ok" so that they run even after a failed write; otherwise the
    // file would stay open.
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        if (error)
            *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace reswrite
