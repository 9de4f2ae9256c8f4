/*
 * Feeds raw bytes to the application's parsers and then uses what they return, so that a bad
 * result shows up as a memory error or as a failed Expect, which aborts. A typical reader turns
 * away inputs of unsuitable size, parses, stops quietly when the parser refuses, and otherwise
 * walks, draws, plays or compares the result. The card game readers also write an accepted record
 * out again and require the same content. Values with no other use go to the shared g_sink.
 * Settings and face parts are read by path, so their bytes pass through temporary files reused
 * from input to input.
 */
#include "fuzz/Readers.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "games/crazy/CrazyRules.h"
#include "games/hearts/HeartsRecord.h"
#include "games/spades/SpadesRecord.h"
#include "network/Frame.h"
#include "network/NetworkText.h"
#include "platform/IniFile.h"
#include "platform/PixelBuffer.h"
#include "players/FaceFiles.h"
#include "players/PlayerRecordCheck.h"
#include "resources/Prf.h"
#include "resources/Resource.h"
#include "resources/ResourceTypes.h"
#include "resources/Sprite.h"
#include "resources/writers/TexWriter.h"
#include "scene/SceneServices.h"
#include "scene/kelPlane.h"
#include "scene/kelRailCycle.h"
#include "scene/kelText.h"
#include "shell/UserRecord.h"
#include "sound/Mixer.h"
#include "sound/Sound.h"
#include "table/CharacterRecord.h"
#include "table/Speech.h"

namespace {

// Being volatile, its stores cannot be optimised away, which keeps alive the reads that produced
// the stored values. The value itself is never looked at.
volatile uint32_t g_sink;

// Reads every sample and plays the sound through the mixer.
void UseSound(VSound& s) {
    const uint8_t* d = static_cast<const uint8_t*>(s.GetData());
    if (!d)
        return;
    // Unsigned, so a long sound may wrap the sum without undefined behaviour.
    uint32_t sum = 0;
    for (int32_t i = 0; i < s.GetSampleBytes(); ++i)
        sum += d[i];
    g_sink = sum;
    if (s.GetFormat() == kSampleNone)
        return;
    SoundMixer mixer(44100);
    if (!mixer.StartVoice(1, d, s.GetFormat(), s.GetLength(), s.GetRate(), 1, 0x4000))
        return;
    // Two samples for each of the 4096 frames of a block. At most 8 * 4096 = 32768 frames are
    // mixed, which bounds the time spent on a long sound.
    std::vector<int16_t> out(2 * 4096);
    for (int i = 0; i < 8 && mixer.Busy(); ++i)
        mixer.Mix(out.data(), 4096);
    g_sink = static_cast<uint32_t>(out[0]);
}

}  // namespace

void Expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        // Unlike assert, this also ends the process in builds with NDEBUG, so the checks hold in
        // each build type.
        std::abort();
    }
}

// SteadyDraw(52) gives 26 and SteadyDraw(5) gives 2; for n of 1 or less the answer is 0. For n
// above 1 the result stays below n, so it can index n items.
int SteadyDraw(int n) { return n > 1 ? n / 2 : 0; }

void DealCrazyEights(crazy::CrazyRules& rules) {
    rules.Seat(crazy::SOUTH).human = 1;
    rules.StartHand();
    // The deal begins with the player after the dealer and goes round one card at a time until the
    // rules report it done. The starter is turned only then.
    int receiver = rules.NextPlayer(rules.Dealer());
    while (!rules.DealDone()) {
        rules.DealCardTo(receiver);
        receiver = rules.NextPlayer(receiver);
    }
    rules.TurnStarter();
}

void ReadPackDirectory(const uint8_t* data, size_t size) {
    if (size > (1u << 24))
        return;
    // fmemopen takes a non-const buffer, hence the copy. The stream reads this memory in place, so
    // the copy is declared before the pack and is destroyed after it.
    std::vector<uint8_t> copy(data, data + size);
    // An empty input passes null with size 0. C libraries differ on whether they open a stream of
    // size 0, so both outcomes are handled.
    std::FILE* f = fmemopen(copy.empty() ? nullptr : copy.data(), copy.size(), "rb");
    if (!f)
        return;
    PRF pack;
    if (!pack.OpenStream(f))
        return;
    if (const SymbolTable* t = pack.Symbols()) {
        for (int i = 0; i < t->Count(); ++i) {
            // The outputs of the two lookups are not used; the calls are made for the reading they
            // do inside the table, with k from 0 to 3 whatever the entry holds.
            int32_t v;
            int16_t e;
            t->IntValue(i, &v);
            for (int k = 0; k < 4; ++k)
                t->ListValue(i, k, &e);
            const uint8_t* value = t->Value(i);
            for (int32_t k = 0; k < t->ValueSize(i); ++k)
                g_sink = value[k];
        }
    }
    // Only the first 64 entries are read, so a directory claiming a huge count cannot make one
    // input run for long.
    for (int i = 0; i < pack.EntryCount() && i < 64; ++i) {
        uint32_t code;
        int32_t number;
        pack.EntryAt(i, &code, &number);
        uint8_t* block;
        int32_t length;
        if (pack.ReadEntry(code, number, &block, &length)) {
            uint32_t sum = 0;
            for (int32_t k = 0; k < length; ++k)
                sum += block[k];
            g_sink = sum;
            // A block from a successful ReadEntry belongs to the caller and goes back through
            // CountedFree, not free or delete.
            CountedFree(block);
        }
    }
}

void ReadSprite(const uint8_t* data, size_t size) {
    if (size > (1u << 24))
        return;
    TSprite s(data, static_cast<int32_t>(size));
    PixelBuffer buffer;
    // Deliberately small: cels larger than 48 by 40 have to be clipped when drawn.
    if (!buffer.Init(48, 40))
        return;
    for (int l = 0; l < s.LoopCount() && l < 8; ++l) {
        for (int c = 0; c < s.CelCount(l) && c < 8; ++c) {
            const int w = s.CelWidth(l, c), h = s.CelHeight(l, c);
            // Samples a grid instead of each pixel: y runs 0, 3 .. 63 and x runs 0, 2 .. 62, so a
            // cel costs at most 22 * 32 = 704 lookups.
            for (int y = 0; y < h && y < 64; y += 3) {
                for (int x = 0; x < w && x < 64; x += 2) {
                    Rgba colour;
                    int kind;
                    s.GetPixel(l, c, x, y, &colour, &kind);
                    g_sink = colour.r + static_cast<uint32_t>(s.IsOpaqueAt(l, c, x, y));
                }
            }
            for (int alpha : {255, 100}) {
                // DrawingAlpha is a global that Draw takes no parameter for. Each cel is drawn at
                // 255 and at 100, and the value must return to 255 afterwards so that later
                // drawing in the process is not affected.
                DrawingAlpha = static_cast<uint8_t>(alpha);
                // The whole cel, shifted past the left and top edges by 3 and 2 pixels. A cel
                // wider than 51 or higher than 42 also passes the right or bottom edge of the
                // buffer.
                s.Draw(l, c, &buffer, Rect{-3, -2, w - 3, h - 2}, Rect{0, 0, w, h});
                // An inner part of the cel at its own size. For a 30 by 20 cel the source is 10, 5
                // to 25, 15 and the target 5, 7 to 20, 17, both 15 by 10. Since w / 3 + w / 2
                // never exceeds w, and likewise for h, the source stays inside the cel.
                s.Draw(l, c, &buffer, Rect{5, 7, 5 + w / 2, 7 + h / 2}, Rect{w / 3, h / 4, w / 3 + w / 2, h / 4 + h / 2});
            }
            DrawingAlpha = 255;
        }
    }
}

void ReadWave(const uint8_t* data, size_t size) {
    if (size > (1u << 24))
        return;
    Sound s(data, static_cast<int32_t>(size));
    // Sound and SoundC are both used through VSound, so the two sound readers differ only in the
    // class that decodes the bytes.
    UseSound(s);
}

void ReadCompressedSound(const uint8_t* data, size_t size) {
    if (size > (1u << 24))
        return;
    SoundC s(data, static_cast<int32_t>(size));
    UseSound(s);
}

// ---- settings ----------------------------------------------------------------------

namespace {

// A file of this process for the reader's bytes.
std::string ScratchFile(const char* name) {
    // Kept for the whole process: the first call makes the folder and later calls reuse it, so
    // each input overwrites the same file.
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/zc_fuzz_XXXXXX";
        if (mkdtemp(pattern))
            folder = pattern;
        // The folder string was constructed before this registration, so the handler runs ahead of
        // its destructor. The files go first because rmdir removes only an empty folder; a new
        // name passed to ScratchFile must therefore be added to this list too.
        std::atexit([] {
            for (const char* n : {"/KORVANTE.INI"})
                unlink((folder + n).c_str());
            rmdir(folder.c_str());
        });
    }
    return folder + "/" + name;
}

bool WriteBytes(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts as well, because buffered bytes may only fail to reach the disk at this point.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

void ReadIniFile(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return;
    const std::string path = ScratchFile("KORVANTE.INI");
    if (!WriteBytes(path, data, size))
        return;
    // Ordinary names together with "a" and "[", which resembles the start of a section line. The
    // loops and arrays below use the literal 7, so a change to this list must change them too.
    static const char* const kKeys[] = {"Room", "Sound", "Gamma", "MaximizeWindow", "DebugStringToFile", "a", "["};
    IniFile ini(path.c_str(), "Settings");
    char before[7][64], after[7][64], buffer[64];
    for (int i = 0; i < 7; ++i) {
        // The values are noted before the write, with "none" standing for a missing key, to be
        // compared with those read after it.
        ini.GetString(kKeys[i], "none", before[i], sizeof before[i]);
        g_sink = static_cast<uint32_t>(ini.GetInt(kKeys[i], 9000));
    }
    // A name made of the input's first bytes, without line breaks.
    char name[17] = {};
    // At most 16 bytes are taken, so the last of the 17 zeroed characters remains the terminator.
    // A line break or zero byte becomes 'x', as either would cut the value short: the bytes A,
    // newline, 0, B give "AxxB". Characters such as '=', ';' and spaces stay and have to survive
    // the round trip.
    for (size_t i = 0; i < 16 && i < size; ++i)
        name[i] = data[i] == '\r' || data[i] == '\n' || data[i] == 0 ? 'x' : static_cast<char>(data[i]);
    if (!ini.SetString("LastLogin", name))
        return;
    ini.GetString("LastLogin", "none", buffer, sizeof buffer);
    Expect(std::strcmp(buffer, name) == 0, "LastLogin reads back something else");
    for (int i = 0; i < 7; ++i) {
        ini.GetString(kKeys[i], "none", after[i], sizeof after[i]);
        Expect(std::strcmp(before[i], after[i]) == 0, "writing LastLogin changed another key");
    }
}

// ---- player records --------------------------------------------------------------------

void ReadPlayerRecord(const uint8_t* data, size_t size) {
    // Two bytes in front of the record choose the slot and the number of faces, so the fuzzer can
    // vary them along with the record.
    if (size < kUserRecordSize + 2)
        return;
    UserRecord r;
    std::memcpy(r.bytes, data + 2, kUserRecordSize);
    int slot = data[0] % 110;   // some past the last slot
    int faces = data[1] % 8;
    // Repairs the record in place instead of refusing it, which is why the checks below apply to
    // any input that is long enough.
    CheckPlayerRecord(&r, slot, faces);
    const uint8_t* b = r.bytes;
    // A zero must lie within the field's own width; otherwise reading the name as a string would
    // run on into the next field.
    Expect(std::memchr(b + urec::kName, 0, urec::kNameWidth) != nullptr, "name not terminated");
    Expect(std::memchr(b + urec::kFaceName, 0, urec::kFaceNameWidth) != nullptr, "face name not terminated");
    // The expected name stays empty for a slot that is not valid, so the record's file name must
    // then be empty too.
    char file[urec::kFileNameWidth + 1], expected[16] = "";
    r.FileName(file);
    if (ValidPlayerSlot(slot))
        PlayerFileName(slot, expected);
    Expect(std::strcmp(file, expected) == 0, "file name field names another file");
    // The first byte of the face name decides which range applies. With a name, the picture is a
    // position among the faces: 0 to 2 pass for three faces. Without one, the limit is 14, or
    // kNoPicture for none.
    int picture = r.Picture();
    // A bad face position becomes 0 (a player needs a picture), even without faces.
    Expect(b[urec::kFaceName] ? picture < faces || picture == 0 : picture <= 14 || picture == kNoPicture,
           "picture out of range");
    Expect(r.I32(urec::kSpeed) >= 0 && r.I32(urec::kSpeed) <= 10, "speed out of range");
    Expect(r.I32(urec::kAttitude) >= 0 && r.I32(urec::kAttitude) <= 16, "talk out of range");
    Expect(b[urec::kSeason] <= 5, "season out of range");
    for (int i = 0; i < 400; ++i)
        Expect(b[urec::kSkills + i] <= 2, "skill out of range");
    // Checking must settle in one pass. The second pass gets the same slot and number of faces,
    // and any byte it changes means that the first left something to repair or that two repairs
    // undo each other.
    UserRecord again = r;
    CheckPlayerRecord(&again, slot, faces);
    Expect(std::memcmp(again.bytes, r.bytes, kUserRecordSize) == 0, "a checked record changes when checked again");
}

// ---- lip-sync tracks -------------------------------------------------------------------

void ReadSyncTrack(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return;
    int count = kelRailCycle::CountSyncEntries(data, size);
    auto* rail = new kelRailCycle(nullptr);
    // Starts one before the first entry and ends one after the last, to test both bounds. With a
    // count of 2 the indexes are -1, 0, 1 and 2, and -1 and 2 must find nothing.
    for (int i = -1; i <= count && i < 64; ++i) {
        size_t entrySize = 0;
        const uint8_t* entry = kelRailCycle::FindSyncEntry(data, size, i, &entrySize);
        Expect(entry == nullptr || (i >= 0 && i < count), "an entry outside the track");
        if (!entry)
            continue;
        // The 6 bytes are the least an entry needs for its frame count at offsets 4 and 5, which
        // is read next.
        Expect(entry >= data && entry + entrySize <= data + size && entrySize >= 6, "an entry outside the data");
        // The frame count is little-endian, and frames of 4 bytes follow from offset 6 with their
        // ticks in the last two. Two frames take 6 + 4 * 2 = 14 bytes, with ticks at offsets 8 and
        // 12.
        int frames = entry[4] | entry[5] << 8, total = 0;
        for (int k = 0; k < frames; ++k) {
            int ticks = entry[8 + 4 * k] | entry[9 + 4 * k] << 8;
            total += ticks;
            Expect(ticks <= kelRailCycle::kMaxFrameTicks, "a frame longer than a line");
        }
        Expect(total <= kelRailCycle::kMaxEntryTicks, "a line longer than a line can be");
        // A full ring may rightly turn an entry away, so queueing is required to succeed only
        // while there is room.
        if (rail->QueuedCount() < kelRailCycle::kRingSize)
            Expect(rail->QueueEntryBytes(entry, entrySize), "a found entry is not queued");
    }
    delete rail;
}

// ---- fonts -----------------------------------------------------------------------------

namespace {

// Scene services with one font (number 2) and one glyph sheet, drawing
// into a buffer.
class FontServices : public scene::Services {
public:
    FontServices(const uint8_t* data, size_t size) : font_(RES_FONT, data, static_cast<int32_t>(size)) {}
    Resource* GetResource(ResourceManager*, int type, int number) override {
        if (type == RES_FONT && number == 2)
            return &font_;
        // The font's first two bytes name its glyph sheet, low byte first: 0x34, 0x12 asks for
        // number 4660. The sheet is supplied under whatever number the font names, so layout and
        // drawing can go on. A font shorter than two bytes uses -1, and its data is not touched.
        if (type == RES_TEX && number == (font_.GetSize() >= 2 ? (Data()[0] | Data()[1] << 8) : -1))
            return sheet_;
        return nullptr;
    }
    const uint8_t* ResourceData(Resource* r) override { return static_cast<const uint8_t*>(r->GetData()); }
    int ResourceSize(Resource* r) override { return r->GetSize(); }
    // Decided by identity: only the shared sheet counts as a sprite, and the font resource gives
    // null.
    TSprite* AsSprite(Resource* r) override { return r == sheet_ ? sheet_ : nullptr; }
    int SpriteLoopCount(TSprite* s) override { return s->LoopCount(); }
    int SpriteCelCount(TSprite* s, int loop) override { return s->CelCount(loop); }
    int SpriteCelWidth(TSprite* s, int loop, int cel) override { return s->CelWidth(loop, cel); }
    int SpriteCelHeight(TSprite* s, int loop, int cel) override { return s->CelHeight(loop, cel); }
    void SpriteDraw(TSprite* s, int loop, int cel, int dl, int dt, int dr, int db, int sl, int st, int sr, int sb,
                    uint8_t) override {
        // Text is never scaled, so source and target must have equal width and height, for example
        // 40 to 48 in the sheet onto 10 to 18 in the buffer.
        Expect(dr - dl == sr - sl && db - dt == sb - st, "a glyph drawn at another size");
        s->Draw(loop, cel, Buffer(), Rect{dl, dt, dr, db}, Rect{sl, st, sr, sb});
    }

private:
    const uint8_t* Data() { return static_cast<const uint8_t*>(font_.GetData()); }
    // A 300 by 20 sheet, opaque on its left half, made once.
    static TSprite* Sheet() {
        // Built through the tex writer and decoded by TSprite. The static pointer keeps it for the
        // process, shared by each FontServices, so no instance may delete it.
        static TSprite* sheet = [] {
            std::vector<reswrite::TexLoop> loops(1);
            reswrite::TexCel cel;
            cel.width = 300;
            cel.height = 20;
            cel.rgba.assign(static_cast<size_t>(cel.width * cel.height) * 4, 0);
            for (size_t i = 0; i < cel.rgba.size(); i += 4) {
                // A row takes 300 * 4 = 1200 bytes, so i / 1200 is the row and i / 4 % 300 the
                // column. Red grows by 40 a row and wraps in a byte: row 6 has 240, row 7 has 280
                // - 256 = 24. Alpha is 255 for columns 0 to 149 and 0 from 150 on.
                cel.rgba[i] = static_cast<uint8_t>(i / 1200 * 40);
                cel.rgba[i + 3] = i / 4 % 300 < 150 ? 255 : 0;
            }
            loops[0].cels.push_back(cel);
            std::vector<uint8_t> tex;
            reswrite::BuildTex(loops, reswrite::TexOptions{}, &tex);
            return new TSprite(tex.data(), static_cast<int32_t>(tex.size()));
        }();
        return sheet;
    }
    static PixelBuffer* Buffer() {
        static PixelBuffer* buffer = [] {
            auto* b = new PixelBuffer;
            b->Init(320, 240);
            return b;
        }();
        return buffer;
    }
    Resource font_;
    TSprite* sheet_ = Sheet();
};

}  // namespace

void ReadFont(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return;
    FontServices services(data, size);
    // The installed services are global while this object is local, so the previous ones must be
    // back before the function returns. The inner block makes sure the plane is destroyed while
    // the font services are still installed.
    scene::Services* previous = scene::InstallServices(&services);
    {
        kelPlane plane;
        char text[160];
        // The codes run from 1 to 255 and never hit 0, so the string is 159 characters long. As 37
        // and 255 share no factor, all 159 codes differ: i = 0 gives 1, i = 1 gives 38, i = 7
        // gives 5.
        for (int i = 0; i < 159; ++i)
            text[i] = static_cast<char>((i * 37) % 255 + 1);
        text[159] = 0;
        for (int alignment : {ALIGN_LEFT | ALIGN_TOP, ALIGN_RIGHT | ALIGN_BOTTOM, ALIGN_HCENTER | ALIGN_VCENTER}) {
            auto* t = new kelText;
            t->SetPlane(&plane);
            // Font 2 is the number FontServices answers to.
            t->Setup(2, text, 200, 60, -20, 200, 0, alignment);
            t->EnableCaret();
            t->SetCaretVisible(true);
            t->Show();
            // A line that does not move forward still advances p by one, so the walk ends; 40
            // lines are the limit in any case.
            for (int p = 0, lines = 0; p < 159 && lines < 40; ++lines) {
                kelText::Line line = t->NextLine(p);
                g_sink = static_cast<uint32_t>(line.width);
                p = line.next > p ? line.next : p + 1;
            }
            g_sink = static_cast<uint32_t>(t->GetWrappedWidth() + t->GetWrappedHeight());
            // This area reaches past the 320 by 240 buffer on all four sides. The second drawing
            // uses exactly the buffer's area, laid out as a single line.
            t->Draw({-100, -100, 400, 300});
            t->SetSingleLine(true);
            t->Draw({0, 0, 320, 240});
            // The text was given the plane's address, so it goes before the plane leaves its
            // block.
            delete t;
        }
    }
    scene::InstallServices(previous);
}

// ---- character records -----------------------------------------------------------------

void ReadCharacterRecord(const uint8_t* data, size_t size) {
    CharacterRecord record;
    bool ok = ParseCharacterRecord(data, size, &record);
    // The checks here also run on a refused record, which must still hold a usable count and a
    // terminated name.
    Expect(ok || record.syncBase == 0, "a refused record is not left empty");
    Expect(record.habitCount >= 0 && record.habitCount <= kMaxHabits, "habit count out of range");
    Expect(std::memchr(record.name, 0, sizeof record.name) != nullptr, "name not terminated");
    // Situations run from -1 to 266 to try values at and beyond the ends. A negative group means
    // there is none, and the line lookups are then skipped.
    for (int situation = -1; situation <= 266; ++situation) {
        int group = speech::GroupOf(record.syncBase, situation);
        for (int index = 0; index < 4 && group >= 0; ++index)
            g_sink = static_cast<uint32_t>(speech::UsedLineOffset(group, index, record.syncBase) +
                                           speech::GestureLetter(group, index));
    }
    // Placed as the table places the mouth on a face at the screen's edges.
    for (const FaceViews& v : record.views)
        for (int seat : {0, 540})
            g_sink = static_cast<uint32_t>(seat + v.mouthX + 100) + static_cast<uint32_t>(seat + v.mouthY + 84);
    // The same bytes are parsed a second time as an accessory record, whatever came of the
    // character record, and all three sets are read afterwards.
    AccessoryView sets[3];
    ParseAccessoryRecord(data, size, sets);
    for (const AccessoryView& a : sets)
        g_sink = static_cast<uint32_t>(540 + a.x) + static_cast<uint32_t>(540 + a.y);
}

// ---- Hearts and Spades state records ------------------------------------------------------

namespace {

// The layout of a state record: where the seat blocks start, their size,
// and the bytes nobody writes (of the game part, and within a seat block).
struct RecordLayout {
    int seats;
    int block;
    // Offsets from the start of the record.
    std::vector<int> unwrittenGame;
    // Offsets from the start of a seat block, the same for all four seats.
    std::vector<int> unwrittenSeat;
};

bool Listed(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Equal over every byte from 12 on that a record gives a meaning to (the
// move aside), the 13 card codes of a seat as a set.
bool SameGame(const uint8_t* a, const uint8_t* b, const RecordLayout& layout) {
    // Byte 12 is compared alone because the move fills 13 to 65; the game part resumes at 66 and
    // runs up to the first seat block.
    if (a[12] != b[12])
        return false;
    for (int o = 66; o < layout.seats; ++o)
        if (a[o] != b[o] && !Listed(layout.unwrittenGame, o))
            return false;
    for (int i = 0; i < 4; ++i) {
        const uint8_t* x = a + layout.seats + layout.block * i;
        const uint8_t* y = b + layout.seats + layout.block * i;
        for (int o = 0; o < layout.block; ++o)
            if ((o < 12 || o >= 25) && x[o] != y[o] && !Listed(layout.unwrittenSeat, o))
                return false;
        // The cards at offsets 12 to 24 are sorted in copies, so 5, 9, 2 equals 2, 5, 9. Repeated
        // codes still count: 3, 3, 7 and 3, 7, 7 differ.
        uint8_t p[13], q[13];
        std::memcpy(p, x + 12, 13);
        std::memcpy(q, y + 12, 13);
        std::sort(p, p + 13);
        std::sort(q, q + 13);
        if (std::memcmp(p, q, 13) != 0)
            return false;
    }
    return true;
}

}  // namespace

void ReadHeartsRecord(const uint8_t* data, size_t size) {
    // A record is exactly its size; longer inputs give their first bytes.
    if (size < hearts::kRecordSize)
        return;
    for (bool network : {false, true}) {
        hearts::HeartsState state;
        char why[128];
        if (!hearts::ReadRecord(data, network, &state, why))
            continue;
        uint8_t again[hearts::kRecordSize];
        // Starting from the input means that bytes WriteRecord leaves alone compare equal, so a
        // difference can only come from something it wrote.
        std::memcpy(again, data, sizeof again);
        hearts::WriteRecord(state, data[hearts::kRecordReplacement], again);
        static const RecordLayout kHearts{hearts::kRecordSeats, hearts::kSeatBlockSize, {}, {9, 26, 31}};
        Expect(SameGame(data, again, kHearts), "an accepted Hearts record is another game written again");
        int seat = state.actingSeat;
        // A legal card is demanded only when a play is really due: dealing and passing are over,
        // the trick number is 1 to 13, and the seat has cards but none played to this trick.
        if (!state.IsDealing() && state.AllPassed() && state.trickNumber >= 1 && state.trickNumber <= 13 &&
            state.seats[seat].played == hearts::kNoCard && state.seats[seat].count > 0)
            Expect(state.FirstLegalCard(seat) != hearts::kNoCard, "the Hearts seat to play has no legal card");
    }
}

void ReadSpadesRecord(const uint8_t* data, size_t size) {
    if (size < spades::kRecordSize)
        return;
    for (bool network : {false, true}) {
        spades::SpadesState state;
        char why[96];
        if (!spades::ReadRecord(data, network, &state, why))
            continue;
        uint8_t again[spades::kRecordSize];
        std::memcpy(again, data, sizeof again);
        // The move is taken from the record itself and handed back to the writer, since it is not
        // part of the state. SameGame skips its bytes.
        spades::SpadesMove move = spades::RecordMove(data);
        spades::WriteRecord(state, data[spades::kRecordReplacement], &move, again);
        static const RecordLayout kSpades{spades::kRecordSeats, spades::kSeatBlockSize, {75}, {9, 25}};
        Expect(SameGame(data, again, kSpades), "an accepted Spades record is another game written again");
    }
}

void ReadCrazyBlock(const uint8_t* data, size_t size) {
    if (size < static_cast<size_t>(crazy::CrazyRules::kSaveSize))
        return;
    char why[96];
    // The check must come before ReadSaveBlock, which returns no verdict that is looked at here.
    if (!crazy::CrazyRules::CheckSaveBlock(data, crazy::CrazyRules::kSaveSize, why))
        return;
    crazy::CrazyRules rules(1);
    crazy::CrazyOptions options;
    rules.ReadSaveBlock(data, &options);
    // Seat blocks are 58 bytes each from offset 128, and a 0 in their second byte marks a person.
    // For seat 2 that byte is at 128 + 116 + 1 = 245.
    for (int s = 0; s < crazy::kSeats; ++s)
        rules.Seat(s).human = data[128 + 58 * s + 1] == 0;
    uint8_t again[crazy::CrazyRules::kSaveSize];
    rules.WriteSaveBlock(again);
    // The bytes the game reads come back as they were read (the cards
    // played in a turn are cleared by an open; byte 13 is only written; the
    // lifted twos byte comes back 1 only when it was 1).
    static const int kFields[][2] = {{66, 3}, {70, 2}, {74, 53}, {360, 5}, {366, 17}, {384, 12}};
    // Each pair is an offset and a length: {66, 3} covers bytes 66 to 68, and {384, 12} covers 384
    // to 395. Byte 69 falls between two pairs and is checked separately below.
    for (const auto& f : kFields)
        Expect(std::memcmp(data + f[0], again + f[0], static_cast<size_t>(f[1])) == 0,
               "an accepted Crazy Eights block is another game written again");
    // Any value but 1 counts as not lifted, so a 7 in the input comes back as 0.
    Expect(again[69] == (data[69] == 1 ? 1 : 0), "the Crazy Eights lifted twos byte is not read as 1 or not");
    for (int s = 0; s < crazy::kSeats; ++s) {
        const uint8_t* r = data + 128 + 58 * s;
        int n = 0;
        // A hand is a list of at most 52 card codes from offset 5, ended by 0. Only the codes
        // before that 0 are compared, as bytes after it mean nothing to the game.
        while (n < 52 && r[5 + n] != 0)
            ++n;
        Expect(std::memcmp(r + 2, again + 128 + 58 * s + 2, 2) == 0 &&
                   std::memcmp(r + 5, again + 128 + 58 * s + 5, static_cast<size_t>(n)) == 0,
               "an accepted Crazy Eights seat is another seat written again");
    }
    // Stock, talon and hands together must account for the whole deck.
    int cards = rules.StockCount() + rules.TalonCount();
    for (int s = 0; s < crazy::kSeats; ++s)
        cards += rules.Seat(s).hand.count;
    Expect(cards == crazy::kDeckSize, "an accepted Crazy Eights block loses or doubles cards");
    Expect(rules.Seat(rules.Current()).active != 0, "the Crazy Eights seat to play is not in play");
    g_sink = static_cast<uint32_t>(rules.HasPlayable(rules.Current())) + static_cast<uint32_t>(rules.ResumeState());
}

// ---- faces ----------------------------------------------------------------------------

void ReadFaceRecord(const uint8_t* data, size_t size) {
    FaceRecord r;
    if (!r.Load(data, size))
        return;
    // Exactly the size of a packed record, so that a write beyond it is noticed.
    uint8_t out[kFaceRecordSize];
    r.Store(out);
    uint32_t sum = out[0] + r.skin;
    // Each part shows the picture and the two after it.
    for (int i = 0; i < kFaceParts; ++i)
        if (r.parts[i] > 0)
            sum += static_cast<uint32_t>(r.parts[i] + 2) + static_cast<uint32_t>(r.shiftX[i] + r.shiftY[i]);
    g_sink = sum;
}

void ReadFaceParts(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return;
    // The parts file is read by name, so the bytes go to a file of our own.
    static std::string path;
    // The file is created once and its name kept for later inputs. If creation fails the path
    // stays empty and the next input tries again.
    if (path.empty()) {
        char name[] = "/tmp/fuzz_facepartsXXXXXX";
        int fd = mkstemp(name);
        if (fd < 0)
            return;
        // mkstemp also opens the file, but only the name is needed, as each input opens it anew.
        close(fd);
        path = name;
    }
    // Opening with "wb" empties the file, so a short input is not followed by the tail of a longer
    // one before it.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fwrite(data, 1, size, f);
    // Closing flushes the bytes to the file before the resource manager opens it by name.
    std::fclose(f);
    FMResourceManager parts(path.c_str());
    uint32_t sum = 0;
    for (int t = 0; t < parts.GetCount(FACE_TORSO, 0); ++t) {
        int32_t torso = parts.GetPicture(FACE_TORSO, t, 0);
        sum += static_cast<uint32_t>(parts.IndexOfTorso(torso));
        // The picture index runs up to and including the count, so the position just past the last
        // picture is asked for as well.
        for (int part = 0; part < kFaceParts; ++part)
            for (int i = 0; i <= parts.GetCount(part, torso); ++i)
                sum += static_cast<uint32_t>(parts.GetPicture(part, i, torso) + parts.IndexOf(part, 1, torso));
    }
    g_sink = sum;
}

void ReadNetworkFrame(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(net::kMaxFrame))
        return;
    int length = static_cast<int>(size);
    int n = net::FramePayloadLength(data, length);
    // The input must be exactly one whole frame: a negative length is a refusal, and missing or
    // extra bytes end the run here.
    if (n < 0 || n + net::kFrameHeader != length)
        return;
    // The payload as the session keeps it: a copy of exactly n bytes.
    std::vector<uint8_t> payload(data + net::kFrameHeader, data + length);
    // A frame without payload is passed on as null with length 0, so the parsers below must cope
    // with that pair.
    const uint8_t* p = payload.empty() ? nullptr : payload.data();
    static const char* const kNames[] = {"PLAYERNUM", "STATENUM", "VERSION", "STRING", "SOUND", "COUNT", "GENDER"};
    uint32_t sum = 0;
    for (const char* name : kNames) {
        char value[net::kFieldChars + 1];
        if (net::FindParameter(p, n, name, value))
            sum += static_cast<uint32_t>(std::strlen(value));
        // Asked for even when the name was not found, to cover the missing case too.
        sum += static_cast<uint32_t>(net::ParameterInt(p, n, name));
    }
    for (int pos = 0; pos < n;) {
        char field[net::kFieldChars + 1];
        int next = net::ScanParameterField(p, n, pos, field);
        sum += static_cast<uint32_t>(std::strlen(field));
        // If the scan does not move forward, pos still grows by one, so the loop ends after at
        // most n rounds.
        pos = next > pos ? next : pos + 1;
    }
    // One more than the limit of 200 passed below, leaving room for the terminator that strlen
    // relies on.
    char text[201];
    CleanRemoteText(reinterpret_cast<const char*>(p), n, text, 200);
    g_sink = sum + static_cast<uint32_t>(std::strlen(text));
}
