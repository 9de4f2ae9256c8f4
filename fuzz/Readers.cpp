#include "fuzz/Readers.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "games/hearts/HeartsRecord.h"
#include "games/poker/PokerTable.h"
#include "games/spades/SpadesRecord.h"
#include "platform/PixelBuffer.h"
#include "players/FaceFiles.h"
#include "players/SavedGameFile.h"
#include "resources/Prf.h"
#include "resources/Sprite.h"
#include "sound/Mixer.h"
#include "sound/Sound.h"

namespace {

volatile uint32_t g_sink;

// Reads every sample and plays the sound through the mixer.
void UseSound(VSound& s) {
    const uint8_t* d = static_cast<const uint8_t*>(s.GetData());
    if (!d)
        return;
    uint32_t sum = 0;
    for (int32_t i = 0; i < s.GetSampleBytes(); ++i)
        sum += d[i];
    g_sink = sum;
    if (s.GetFormat() == kSampleNone)
        return;
    SoundMixer mixer(44100);
    if (!mixer.StartVoice(1, d, s.GetFormat(), s.GetLength(), s.GetRate(), 1, 0x4000))
        return;
    std::vector<int16_t> out(2 * 4096);
    for (int i = 0; i < 8 && mixer.Busy(); ++i)
        mixer.Mix(out.data(), 4096);
    g_sink = static_cast<uint32_t>(out[0]);
}

}  // namespace

void ReadPackDirectory(const uint8_t* data, size_t size) {
    if (size > (1u << 24))
        return;
    std::vector<uint8_t> copy(data, data + size);
    std::FILE* f = fmemopen(copy.empty() ? nullptr : copy.data(), copy.size(), "rb");
    if (!f)
        return;
    PRF pack;
    if (!pack.OpenStream(f))
        return;
    if (const SymbolTable* t = pack.Symbols()) {
        for (int i = 0; i < t->Count(); ++i) {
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
            CountedFree(block);
        }
    }
}

void ReadSprite(const uint8_t* data, size_t size) {
    if (size > (1u << 24))
        return;
    TSprite s(data, static_cast<int32_t>(size));
    PixelBuffer buffer;
    if (!buffer.Init(48, 40))
        return;
    for (int l = 0; l < s.LoopCount() && l < 8; ++l) {
        for (int c = 0; c < s.CelCount(l) && c < 8; ++c) {
            const int w = s.CelWidth(l, c), h = s.CelHeight(l, c);
            for (int y = 0; y < h && y < 64; y += 3) {
                for (int x = 0; x < w && x < 64; x += 2) {
                    Rgba colour;
                    int kind;
                    s.GetPixel(l, c, x, y, &colour, &kind);
                    g_sink = colour.r + static_cast<uint32_t>(s.IsOpaqueAt(l, c, x, y));
                }
            }
            for (int alpha : {255, 100}) {
                DrawingAlpha = static_cast<uint8_t>(alpha);
                s.Draw(l, c, &buffer, Rect{-3, -2, w - 3, h - 2}, Rect{0, 0, w, h});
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
    UseSound(s);
}

void ReadCompressedSound(const uint8_t* data, size_t size) {
    if (size > (1u << 24))
        return;
    SoundC s(data, static_cast<int32_t>(size));
    UseSound(s);
}

bool SavedGameAccepted(const uint8_t* data, size_t size) {
    static SavedGameHeader header;
    uint8_t part[savefile::kMaxGameSize];
    char why[128];
    bool accepted = false;
    if (ReadSavedGame(data, size, hearts::kRecordSize, &header, part, why)) {
        hearts::HeartsState state;
        if (hearts::ReadRecord(part, false, &state, why)) {
            accepted = true;
            uint8_t again[hearts::kRecordSize] = {};
            hearts::WriteRecord(state, hearts::kNoNetworkReplacement, again);
            char text[128];
            hearts::DescribeMove(hearts::RecordMove(part), state, text, sizeof text);
            g_sink = hearts::RecordsEqual(part, again) + static_cast<uint32_t>(text[0]);
        }
    }
    if (ReadSavedGame(data, size, spades::kRecordSize, &header, part, why)) {
        spades::SpadesState state;
        if (spades::ReadRecord(part, false, &state, why)) {
            accepted = true;
            uint8_t again[spades::kRecordSize] = {};
            spades::WriteRecord(state, spades::kNoNetworkReplacement, nullptr, again);
            char text[128];
            spades::DescribeMove(spades::RecordMove(part), state, text, sizeof text);
            g_sink = spades::RecordsEqual(part, again) + static_cast<uint32_t>(text[0]);
        }
    }
    if (ReadSavedGame(data, size, poker::kSavedSize, &header, part, why)) {
        poker::SavedPoker saved;
        if (poker::PokerTable::ReadSaved(part, poker::kSavedSize, &saved)) {
            accepted = true;
            // The table the room rebuilds from it, packed again.
            poker::PokerTable table(saved.handCounter);
            table.CreateSeats();
            table.SeatPlayers(saved.Occupied());
            for (int s = 0; s < poker::kSeats; ++s)
                if (saved.bankrolls[s] != -1)
                    table.Seat(s).SetBankroll(saved.bankrolls[s]);
            table.SetDealer(saved.dealer);
            table.SetLengthMode(saved.lengthMode);
            table.SetLimitLevel(saved.level);
            table.SetHandCounter(saved.handCounter);
            uint8_t again[poker::kSavedSize];
            table.PackSaved(again);
            char line[48];
            table.LengthLine(line, sizeof line);
            g_sink = static_cast<uint32_t>(std::memcmp(again, part, 6) + std::memcmp(again + 8, part + 8, 36)) +
                     static_cast<uint32_t>(line[0]) + static_cast<uint32_t>(table.GetAnte());
        }
    }
    return accepted;
}

void ReadSavedGameFile(const uint8_t* data, size_t size) {
    SavedGameAccepted(data, size);
    if (size < static_cast<size_t>(savefile::kHeaderSize))
        return;
    // The header as the listing reads it, whatever the game part.
    static SavedGameHeader header;
    char why[128];
    std::memcpy(header.bytes, data, savefile::kHeaderSize);
    char name[savefile::kNameWidth];
    header.Name(name);
    uint32_t sum = BelongsToTable(header, header) + CheckSavedHeader(header, why);
    for (int i = 0; i < savefile::kSeatCount; ++i) {
        SavedSeat seat;
        header.GetSeat(i, &seat);
        for (char c : seat.name)
            sum += static_cast<uint8_t>(c);
    }
    g_sink = sum + static_cast<uint32_t>(name[0]);
}

namespace {

std::vector<uint8_t> SavedFile(int kind, const uint8_t* game, int size) {
    SavedGameHeader header;
    header.SetKind(kind);
    header.SetName("A saved game");
    header.SetPlayerSeat(0, 3, "Tester");
    for (int i = 1; i < 4; ++i)
        header.SetComputerSeat(i, i + 2, 1);
    for (int i = 0; i < savefile::kThumbHeight * savefile::kThumbRowBytes; ++i)
        header.Thumbnail()[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> file(header.bytes, header.bytes + savefile::kHeaderSize);
    file.insert(file.end(), game, game + size);
    return file;
}

template <class State>
void DealAll(State& s) {
    uint8_t deck[52];
    for (int i = 0; i < 52; ++i)
        deck[i] = static_cast<uint8_t>((i % 13 + 2) | (i / 13 + 1) << 4);
    // A deck in a plain order, dealt round the table.
    s.ApplyDeal(deck);
    uint8_t code;
    while (s.DealNext(&code) >= 0) {
    }
}

}  // namespace

std::vector<uint8_t> GoodSavedHearts() {
    hearts::HeartsState s;
    s.StartGame(hearts::HeartsOptions());
    for (int i = 0; i < hearts::kSeats; ++i)
        s.seats[i].type = static_cast<int16_t>(i == 0 ? 0 : 3);
    s.BeginHand();
    DealAll(s);
    s.SkipPassing();
    for (int i = 0; i < 2; ++i) {
        s.UpdateActingSeat();
        s.PlayToTrick(s.FirstLegalCard(s.actingSeat));
    }
    s.UpdateActingSeat();
    uint8_t record[hearts::kRecordSize] = {};
    hearts::WriteRecord(s, hearts::kNoNetworkReplacement, record);
    return SavedFile(2, record, hearts::kRecordSize);
}

std::vector<uint8_t> GoodSavedSpades() {
    spades::SpadesState s;
    s.NewGame();
    for (int i = 0; i < spades::kSeats; ++i)
        s.seats[i].kind = static_cast<int16_t>(i == 0 ? 0 : 3);
    s.BeginHand();
    DealAll(s);
    s.UpdateActingSeat();
    s.ApplyBid(3);
    s.UpdateActingSeat();
    uint8_t record[spades::kRecordSize] = {};
    spades::WriteRecord(s, spades::kNoNetworkReplacement, nullptr, record);
    return SavedFile(3, record, spades::kRecordSize);
}

std::vector<uint8_t> GoodSavedPoker() {
    poker::PokerTable t(1);
    t.CreateSeats();
    t.SeatPlayers(4);
    t.SetDealer(2);
    t.SetLengthMode(1);
    t.SetLimitLevel(2);
    t.SetHandCounter(7);
    const int32_t bankrolls[4][2] = {{0, 4100}, {1, 0}, {2, 9900}, {5, 6000}};
    for (const auto& b : bankrolls)
        t.Seat(b[0]).SetBankroll(b[1]);
    uint8_t record[poker::kSavedSize];
    t.PackSaved(record);
    return SavedFile(9, record, poker::kSavedSize);
}

void ReadFaceRecord(const uint8_t* data, size_t size) {
    FaceRecord r;
    if (!r.Load(data, size))
        return;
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
    if (path.empty()) {
        char name[] = "/tmp/fuzz_facepartsXXXXXX";
        int fd = mkstemp(name);
        if (fd < 0)
            return;
        close(fd);
        path = name;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    FMResourceManager parts(path.c_str());
    uint32_t sum = 0;
    for (int t = 0; t < parts.GetCount(FACE_TORSO, 0); ++t) {
        int32_t torso = parts.GetPicture(FACE_TORSO, t, 0);
        sum += static_cast<uint32_t>(parts.IndexOfTorso(torso));
        for (int part = 0; part < kFaceParts; ++part)
            for (int i = 0; i <= parts.GetCount(part, torso); ++i)
                sum += static_cast<uint32_t>(parts.GetPicture(part, i, torso) + parts.IndexOf(part, 1, torso));
    }
    g_sink = sum;
}
