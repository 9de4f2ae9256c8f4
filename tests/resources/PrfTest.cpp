/*
 * Checks how PRF resource packs are read by building small ones, opening them through the PRF
 * class and comparing what comes out with what went in. Most packs come from PrfWriter; where a
 * test needs exact or damaged bytes, it patches them with Put32 or builds the file by hand. Entry
 * turns a lookup into a vector for easy comparison, while the debug log shows why something was
 * refused. The last tests turn to the file system: names must match whatever their case, even
 * after the folder's contents change.
 */
#include "resources/Prf.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/Object.h"
#include "resources/ResourceTypes.h"
#include "resources/writers/PrfWriter.h"
#include "tests/resources/TestSupport.h"

using namespace testsupport;
using reswrite::PackOrder;
using reswrite::PrfWriter;

namespace {

// The code is four characters with a trailing space; the same letters ending in a zero byte make a
// different type, as CodesAndDuplicates checks.
const uint32_t kTex = FourCC('T', 'E', 'X', ' ');
const uint32_t kWave = FourCC('W', 'A', 'V', 'E');

// An empty result means either a failed read or an entry of length zero, so a test that must tell
// the two apart calls ReadEntry itself. The bytes are copied before the block goes back through
// CountedFree.
std::vector<uint8_t> Entry(PRF& pack, uint32_t code, int number) {
    uint8_t* block = nullptr;
    int32_t length = 0;
    if (!pack.ReadEntry(code, number, &block, &length))
        return {};
    std::vector<uint8_t> v(block, block + length);
    CountedFree(block);
    return v;
}

// Stores the lowest byte first, so 53 becomes 35 00 00 00 in hex, the order of a native pack. The
// vector is not grown: at + 4 must already lie within it.
void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

TEST(Prf, NativeRoundTrip) {
    ScratchFolder scratch;
    PrfWriter w;
    w.Add(RES_TEX, 12, Bytes("twelve"));
    w.Add(RES_WAVE, 40, Bytes("forty!!"));
    w.Add(RES_PAL, 1002, {});
    ASSERT_TRUE(w.WriteFile("a.prf"));

    PRF pack;
    ASSERT_TRUE(pack.Open("a.prf"));
    EXPECT_FALSE(pack.IsSwapped());
    EXPECT_FALSE(pack.IsNamed());
    EXPECT_EQ(pack.Symbols(), nullptr);
    EXPECT_EQ(pack.EntryCount(), 3);
    EXPECT_EQ(Entry(pack, kTex, 12), Bytes("twelve"));
    EXPECT_EQ(Entry(pack, kWave, 40), Bytes("forty!!"));
    uint8_t* block;
    int32_t length;
    // Read without the Entry helper, whose empty vector could not show that an entry of no bytes
    // is found rather than missing.
    EXPECT_TRUE(pack.ReadEntry(FourCC('P', 'A', 'L', ' '), 1002, &block, &length));
    EXPECT_EQ(length, 0);
    CountedFree(block);
    EXPECT_FALSE(pack.ReadEntry(kTex, 13, &block, &length));
    EXPECT_EQ(block, nullptr);
    // A failed search gives the entry count, one past the last valid index: here 3, with entries 0
    // to 2.
    EXPECT_EQ(pack.FindEntry(kTex, 13), 3);
    // The open file is shared and positioned at the data.
    int32_t offset;
    std::FILE* f = pack.LocateEntry(kWave, 40, &offset, &length);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(length, 7);
    EXPECT_EQ(std::fgetc(f), 'f');
}

TEST(Prf, NamedEntriesSkipTheirNames) {
    ScratchFolder scratch;
    PrfWriter w;
    w.Add(RES_TEX, 1, Bytes("data one"), "first picture");
    w.Add(RES_TEX, 2, Bytes("two"));   // no name: an empty one is written
    ASSERT_TRUE(w.WriteFile("n.prf"));
    PRF pack;
    ASSERT_TRUE(pack.Open("n.prf"));
    // The names flag holds for the whole pack, so one named entry is enough to set it. That is why
    // the nameless second entry needs an empty name: otherwise the start of its data would be
    // taken for one.
    EXPECT_TRUE(pack.IsNamed());
    EXPECT_EQ(Entry(pack, kTex, 1), Bytes("data one"));
    EXPECT_EQ(Entry(pack, kTex, 2), Bytes("two"));
}

TEST(Prf, NamedEntryOffsetsAsStored) {
    // One entry named "abc" at offset 100 with size 53: the data starts at
    // 104 and is 50 bytes long.
    ScratchFolder scratch;
    // A 24-byte header, 8 bytes of entry count and flags, and one 16-byte record make 48 bytes.
    // The file then grows to 154, so that 50 data bytes fit from 104; the 0xEE filler keeps stray
    // zeros out of the gap.
    std::vector<uint8_t> v(24 + 8 + 16, 0);
    v.resize(154, 0xEE);
    Put32(v, 0, 1);
    v[4] = 'P'; v[5] = 'R'; v[6] = 'F'; v[7] = 0;
    Put32(v, 8, 2);
    // The directory's size counts its 8-byte head as well as its records, and the next field gives
    // its position, straight after the header.
    Put32(v, 16, 8 + 16);
    Put32(v, 20, 24);
    Put32(v, 24, 1);
    Put32(v, 28, 1);
    // The record holds type, number, offset and size, four bytes each, from 32 to 47.
    Put32(v, 32, kTex);
    Put32(v, 36, 7);
    Put32(v, 40, 100);
    Put32(v, 44, 53);
    v[100] = 'a'; v[101] = 'b'; v[102] = 'c'; v[103] = 0;
    // Each data byte holds its own position in the file, so a first byte of 104 and a last of 153
    // prove that the range is neither shifted nor cut.
    for (int i = 104; i < 154; ++i)
        v[i] = static_cast<uint8_t>(i);
    WriteFile("p.prf", v);
    PRF pack;
    ASSERT_TRUE(pack.Open("p.prf"));
    int32_t offset, length;
    ASSERT_NE(pack.LocateEntry(kTex, 7, &offset, &length), nullptr);
    EXPECT_EQ(offset, 104);
    // The stored size counts the name's letters but not its zero byte: the start moves by 4, from
    // 100 to 104, while the length drops only by 3, from 53 to 50.
    EXPECT_EQ(length, 50);
    std::vector<uint8_t> data = Entry(pack, kTex, 7);
    ASSERT_EQ(data.size(), 50u);
    EXPECT_EQ(data.front(), 104);
    EXPECT_EQ(data.back(), 153);

    // Names flag clear: the data is exactly offset and size.
    Put32(v, 28, 0);
    WriteFile("q.prf", v);
    PRF plain;
    ASSERT_TRUE(plain.Open("q.prf"));
    ASSERT_NE(plain.LocateEntry(kTex, 7, &offset, &length), nullptr);
    EXPECT_EQ(offset, 100);
    EXPECT_EQ(length, 53);
}

TEST(Prf, SwappedPackWithSymbolTable) {
    ScratchFolder scratch;
    PrfWriter w;
    w.Add(RES_TEX, 300, Bytes("big-endian sprite"), "sprite");
    // The number is above 65535, so it survives only if all 32 bits are kept and swapped.
    w.Add(RES_SYNC, 70000, Bytes("sync"));
    w.AddSymbolInt("kWidth", 0x01020304);
    w.AddSymbolList("kCels", 512, {5, -2, 300});
    w.AddSymbolBytes("kName", 7, Bytes("xyz"));
    ASSERT_TRUE(w.WriteFile("s.prf", PackOrder::Swapped));

    std::vector<uint8_t> raw = ReadFile("s.prf");
    ASSERT_GE(raw.size(), 8u);
    // The order mark 1 appears with its high byte first, which identifies the swapped order, but
    // the letters of the magic stay in reading order.
    EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.begin() + 8),
              (std::vector<uint8_t>{0, 0, 0, 1, 'P', 'R', 'F', 0}));

    PRF pack;
    ASSERT_TRUE(pack.Open("s.prf"));
    EXPECT_TRUE(pack.IsSwapped());
    EXPECT_EQ(Entry(pack, kTex, 300), Bytes("big-endian sprite"));
    EXPECT_EQ(Entry(pack, FourCC('S', 'Y', 'N', 'C'), 70000), Bytes("sync"));
    const SymbolTable* t = pack.Symbols();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Count(), 3);
    EXPECT_STREQ(t->Name(0), "kWidth");
    int32_t i32 = 0;
    EXPECT_TRUE(t->IntValue(0, &i32));
    // Values arrive in the machine's own order; left unswapped, this one would read 0x04030201.
    EXPECT_EQ(i32, 0x01020304);
    int16_t e = 0;
    EXPECT_EQ(t->Type(1), 512);
    EXPECT_TRUE(t->ListValue(1, 1, &e));
    EXPECT_EQ(e, -2);
    EXPECT_TRUE(t->ListValue(1, 2, &e));
    EXPECT_EQ(e, 300);
    // The list has three elements, so index 3 is the first one past its end and must be refused.
    EXPECT_FALSE(t->ListValue(1, 3, &e));
    ASSERT_EQ(t->ValueSize(2), 3);
    EXPECT_EQ(t->Value(2)[0], 'x');
}

TEST(Prf, SwappedPackWithoutSymbolTableIsUsed) {
    ScratchFolder scratch;
    PrfWriter w;
    w.Add(RES_TEX, 5, Bytes("five"));
    w.SetWriteSymbolTable(false);
    ASSERT_TRUE(w.WriteFile("s.prf", PackOrder::Swapped));
    PRF pack;
    ASSERT_TRUE(pack.Open("s.prf"));
    // The missing table is only reported in the debug log; the pack still opens and its entries
    // can be read.
    EXPECT_NE(DebugLines().find("Symbol Table resource not found.\n"), std::string::npos);
    EXPECT_EQ(Entry(pack, kTex, 5), Bytes("five"));
}

TEST(Prf, CodesAndDuplicates) {
    ScratchFolder scratch;
    PrfWriter w;
    w.Add(RES_TEX, 9, Bytes("first"));
    w.Add(RES_TEX, 9, Bytes("second"));
    w.AddCode(FourCC('T', 'E', 'X', 0), 10, "zero", 4);
    // The length is passed separately because the data begins with a zero byte, where a C string
    // would end.
    w.AddCode(FourCC('S', 'Y', 'M', 'B'), 1, "\0\1", 2);
    ASSERT_TRUE(w.WriteFile("d.prf"));
    PRF pack;
    ASSERT_TRUE(pack.Open("d.prf"));
    // With two entries of the same type and number, the earlier one in the pack wins.
    EXPECT_EQ(Entry(pack, kTex, 9), Bytes("first"));
    EXPECT_EQ(pack.FindEntry(kTex, 10), pack.EntryCount());
    EXPECT_EQ(Entry(pack, FourCC('T', 'E', 'X', 0), 10), Bytes("zero"));
    // A native pack has no symbol table even with a "SYMB" entry.
    EXPECT_EQ(pack.Symbols(), nullptr);
}

TEST(Prf, DamagedPacksAndEntries) {
    ScratchFolder scratch;
    PrfWriter w;
    w.Add(RES_TEX, 1, Bytes("0123456789"));
    w.Add(RES_TEX, 2, Bytes("abc"));
    const std::vector<uint8_t> good = w.Build();

    // Each case overwrites one 32-bit header or directory field in a fresh copy of a good pack, so
    // a refusal can be traced to that field. The count 0xFFFFFFFF is there because it reads as -1
    // when signed, and would slip past a check that only looks for counts that are too large.
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
    } refused[] = {
        {"byte-order mark", 0, 7},
        {"magic", 4, FourCC('P', 'R', 'G', 0)},
        {"version", 8, 3},
        {"directory size below 8", 16, 4},
        {"directory past the end", 20, 1000},
        {"entry count beyond the directory", 24, 0x7FFF},
        {"entry count 0xFFFFFFFF", 24, 0xFFFFFFFFu},
    };
    for (const Case& c : refused) {
        std::vector<uint8_t> v = good;
        Put32(v, c.at, c.value);
        WriteFile("x.prf", v);
        PRF pack;
        // Cleared for each case, so that a message from the one before cannot satisfy the check
        // below.
        DebugLines().clear();
        EXPECT_FALSE(pack.Open("x.prf")) << c.what;
        EXPECT_FALSE(pack.IsOpen());
        EXPECT_EQ(pack.FindEntry(kTex, 1), pack.EntryCount());
        EXPECT_NE(DebugLines().find("is damaged"), std::string::npos) << c.what;
    }

    // An entry reaching past the end is never found; the others still are.
    std::vector<uint8_t> v = good;
    // Byte 44 is the size in the first record. Adding any positive offset to this value overflows
    // a signed 32-bit integer, so a bounds check relying on that sum could wrap and accept the
    // entry.
    Put32(v, 32 + 12, 0x7FFFFFFF);
    WriteFile("y.prf", v);
    PRF pack;
    ASSERT_TRUE(pack.Open("y.prf"));
    EXPECT_TRUE(Entry(pack, kTex, 1).empty());
    EXPECT_EQ(Entry(pack, kTex, 2), Bytes("abc"));

    // A pack cut short inside its header.
    WriteFile("z.prf", std::vector<uint8_t>(good.begin(), good.begin() + 20));
    // Twenty bytes stop just before the directory's position, the header's last field at 20 to 23.
    PRF cut;
    EXPECT_FALSE(cut.Open("z.prf"));
    PRF none;
    EXPECT_FALSE(none.Open("missing.prf"));
}

TEST(Prf, NameWithoutEndIsNotFound) {
    ScratchFolder scratch;
    PrfWriter w;
    w.Add(RES_TEX, 1, Bytes("xy"), "name");
    std::vector<uint8_t> v = w.Build();
    // Replace the name's zero byte and shrink the entry so no zero lies
    // inside it.
    const size_t data = 24 + 8 + 16;
    // The data starts at 48, so this is byte 52, right after the four letters of the name. With
    // size 3 the entry covers only "nam", and a search for the zero must stop there instead of
    // running into what follows.
    v[data + 4] = 'Z';
    Put32(v, 32 + 12, 3);
    WriteFile("n.prf", v);
    PRF pack;
    ASSERT_TRUE(pack.Open("n.prf"));
    DebugLines().clear();
    // The fault costs only this entry: the pack itself has opened, and the reason goes to the
    // debug log.
    EXPECT_TRUE(Entry(pack, kTex, 1).empty());
    EXPECT_NE(DebugLines().find("has no end"), std::string::npos);
}

TEST(Prf, FileNamesMatchWithoutCase) {
    ScratchFolder scratch;
    MakeFolder("Resource");
    PrfWriter w;
    w.Add(RES_TEX, 1, Bytes("x"));
    ASSERT_TRUE(w.WriteFile("Resource/Chars.PRF"));
    PRF pack;
    // Both the folder and the file differ in case from what is on disk, so each part of the path
    // has to be matched.
    EXPECT_TRUE(pack.Open("resource/chars.prf"));
}

// Names are matched against the folder as it is now: files added, removed or
// renamed after an earlier lookup are seen.
TEST(Prf, FileNamesMatchWithoutCaseAfterTheFolderChanges) {
    ScratchFolder scratch;
    MakeFolder("Packs");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // lookups may now keep a listing
    auto found = [](const char* path) {
        std::FILE* f = OpenFileAnyCase(path, "rb");
        if (f)
            std::fclose(f);
        return f != nullptr;
    };
    // Looking before the file exists gives a kept listing the chance to go stale; the next lookup
    // must still find the new file.
    EXPECT_FALSE(found("packs/one.prf"));
    WriteFile("Packs/ONE.prf", Bytes("1"));
    EXPECT_TRUE(found("packs/one.prf"));
    ASSERT_EQ(std::rename("Packs/ONE.prf", "Packs/Two.prf"), 0);
    EXPECT_FALSE(found("packs/one.prf"));
    EXPECT_TRUE(found("PACKS/two.PRF"));
    // A second pause, so that the lookup after it may again keep a listing, which the removal must
    // then make invalid.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(found("packs/TWO.prf"));
    ASSERT_EQ(std::remove("Packs/Two.prf"), 0);
    EXPECT_FALSE(found("packs/two.prf"));
}

}  // namespace
