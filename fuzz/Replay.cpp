// Runs every reader over a corpus of damaged inputs: good packs, sprites
// and sounds made by the writers, good saved games, solitaire save buffers
// of every kind, a face file, a face parts file and network frames, each cut
// short at every length, with every byte's bits flipped
// in turn, and with 0xFFFF, 0x7FFF, 0xFFFFFFFF and 0x7FFFFFFF written over
// every position (of a saved game only the header's fields and the game
// part: the thumbnail is pixels). Built with the address sanitizer, any read
// or write outside the data ends the run.
//
//   fuzz_replay                 the generated corpus
//   fuzz_replay --write-corpus DIR   writes the good inputs as seeds (DIR/prf, tex, wave, ...)
//   fuzz_replay KIND FILE...    one reader (prf, tex, wave, cmp, ini, player, sync, font,
//                               character, hearts, spades, euchre, gin, cribbage, cribbagemove, crazy, pinochle, face,
//                               faceparts, solitaire, sav,
//                               frame, bridgehand, launch, bridgemove, session, stats,
//                               service, options) over files
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/Readers.h"
#include "games/bridge/SavedHands.h"
#include "games/hearts/HeartsRecord.h"
#include "games/solitaire/SolKindTable.h"
#include "games/solitaire/SolSave.h"
#include "games/spades/SpadesRecord.h"
#include "platform/Random.h"
#include "players/SavedGameFile.h"
#include "resources/ResourceTypes.h"
#include "resources/writers/AudioWriter.h"
#include "resources/writers/PrfWriter.h"
#include "resources/writers/TexWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Reader = void (*)(const uint8_t*, size_t);

// The byte positions [first, last) that are damaged; none: all of them.
struct Window {
    // The range is half open and counts from the start of the seed. RunDamaged cuts last down to
    // the seed's size, so a window may reach past a short seed.
    size_t first, last;
};

// One reader with its good inputs. The name serves both as the KIND argument and as the corpus
// directory, and the windows hold for all of the kind's seeds.
struct Kind {
    const char* name;
    Reader read;
    std::vector<Bytes> seeds;
    std::vector<Window> windows;
};

Bytes MixedSprite() {
    std::vector<reswrite::TexLoop> loops(2);
    for (int l = 0; l < 2; ++l) {
        reswrite::TexCel c;
        c.width = 13 + l;
        c.height = 5;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                // The alpha gives each row four stretches: columns 0 and 1 clear, 2 to 5 opaque, 6
                // to 8 at 120, and the rest opaque. The writer thus meets clear, solid and
                // half-clear pixels in one row.
                const uint8_t a = x < 2 ? 0 : x < 6 ? 255 : x < 9 ? 120 : 255;
                const uint8_t px[4] = {static_cast<uint8_t>(x * 19), static_cast<uint8_t>(y * 40),
                                       static_cast<uint8_t>(x < 6 ? 7 : x * y), a};
                c.rgba.insert(c.rgba.end(), px, px + 4);
            }
        }
        if (l == 1)
            c.blend = reswrite::TexBlend::Multiply;
        // The same cel goes in twice, so each loop has more than one cel and the two are equal.
        loops[l].cels.push_back(c);
        loops[l].cels.push_back(c);
    }
    Bytes out;
    reswrite::BuildTex(loops, reswrite::TexOptions{}, &out);
    return out;
}

// Every run kind once, written by hand.
Bytes EveryKindSprite() {
    Bytes v(8, 0);
    for (int i = 0; i < 256 * 3; ++i)
        v.push_back(static_cast<uint8_t>(i));
    // Low byte first. A negative number keeps its two's complement form, so -3 becomes FD FF.
    auto put16 = [&](int x) {
        v.push_back(static_cast<uint8_t>(x));
        v.push_back(static_cast<uint8_t>(x >> 8));
    };
    const uint8_t row[] = {1, 1, 0, 2, 2, 0, 5, 6, 4, 1, 0, 7, 90, 8, 2, 0, 3, 16, 1, 0, 9,
                           32, 1, 0, 10, 64, 1, 0, 11, 130, 1, 0, 1, 2, 3, 132, 1, 0, 4, 5, 6, 7,
                           136, 2, 0, 8, 9, 10, 1, 0, 0};
    put16(1);
    put16(1);
    put16(14);
    put16(2);
    put16(0);
    put16(0);
    put16(-3);
    put16(4);
    for (int y = 0; y < 2; ++y) {
        // Each row is led by its length in bytes. The row above has 51, written as 33 00, and
        // sizeof keeps the length right when the row is changed.
        put16(static_cast<int>(sizeof row));
        v.insert(v.end(), row, row + sizeof row);
    }
    return v;
}

// Both byte orders get the same entries, except that the sprite has a name only in the swapped
// pack. Between them the two seeds cover named and unnamed entries, and symbols that are a number,
// a list and raw bytes.
Bytes Pack(reswrite::PackOrder order) {
    reswrite::PrfWriter w;
    w.Add(RES_TEX, 12, MixedSprite(), order == reswrite::PackOrder::Swapped ? "sprite" : "");
    w.Add(RES_PAL, 1002, Bytes(48, 3));
    w.Add(RES_SYNC, 7, Bytes{1, 0, 2, 0});
    w.AddSymbolInt("one", 1);
    w.AddSymbolList("list", 512, {3, 4, 5});
    w.AddSymbolBytes("text", 9, Bytes{'a', 'b'});
    return w.Build(order);
}

Bytes Wave(int bits, int channels) {
    // The sound is always 50 frames long: 50 bytes for 8-bit mono, 200 for 16-bit stereo.
    Bytes pcm(static_cast<size_t>(bits / 8 * channels) * 50);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<uint8_t>(i * 13);
    return reswrite::BuildWave(pcm.data(), pcm.size(), 22050, bits, channels);
}

Bytes Cmp() {
    std::vector<int16_t> pcm(300);
    // The peak of 20000 stays inside the 16-bit range, so the cast can't overflow.
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(20000 * std::sin(i * 0.2));
    return reswrite::BuildCmp(pcm.data(), pcm.size());
}

// A 16-bit WAVE of the extremes in turn at an odd rate: 113 bytes in all.
Bytes ExtremeWave() {
    // 34 samples are 68 bytes; with the 44-byte header and the byte added at the end they make
    // 113.
    std::vector<int16_t> pcm(34);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(i % 2 ? 32767 : -32768);
    Bytes b = reswrite::BuildWave(reinterpret_cast<const uint8_t*>(pcm.data()), 2 * pcm.size(), 33075, 16, 1);
    // This byte lies after the sound data and gives the file an odd length.
    b.push_back(0x55);
    return b;
}

Bytes Text(const char* text) { return Bytes(text, text + std::strlen(text)); }

// Appends the low 16 bits, low byte first, so -1 and 65535 both come out as FF FF.
void Put16(Bytes& b, int v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// Overwrites four bytes in place, low byte first; the buffer must already reach at + 4. The cast
// to unsigned gives negative values a plain bit pattern to shift.
void Put32(Bytes& b, size_t at, int v) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Two bytes (slot, face count), then a plausible player record.
Bytes PlayerRecord() {
    Bytes b(2 + 4864, 0);
    b[0] = 3;
    b[1] = 2;
    // From here on r is the record itself, past the two leading bytes, and the offsets below count
    // from it.
    uint8_t* r = b.data() + 2;
    // Only the letters are copied. The buffer was filled with zeros, and these end the name, as
    // they do the file name below.
    std::memcpy(r, "Ann", 3);
    r[16] = 7;
    std::memcpy(r + 17, "user3.log", 9);
    const int fields[][2] = {{56, 1}, {64, 1}, {68, 1}, {76, 4}, {80, 7}, {84, -1}, {88, 4021}, {92, 27001},
                             {96, 2800}, {100, 9010}};
    // Put32 counts from the start of b, so the two leading bytes are added again: the field at 56
    // goes to byte 58.
    for (const auto& f : fields)
        Put32(b, 2 + static_cast<size_t>(f[0]), f[1]);
    r[104] = 3;
    std::memset(r + 105, 1, 400);
    std::memset(r + 608, 1, 20);
    for (int g = 0; g < 15; ++g)
        r[764 + 2 * g] = 5;
    r[640] = 30;
    r[642] = 5;
    return b;
}

Bytes SyncTrack() {
    Bytes b;
    Put16(b, 3);
    // Each row holds two leading words, the number of pairs that follow, and the second word of
    // each pair. The last row has no pairs, which gives the reader an empty entry.
    const int entries[3][4] = {{5000, 0, 3, 5}, {65535, 65535, 1, 600}, {12, 2, 0, 0}};
    for (const auto& e : entries) {
        Put16(b, e[0]);
        Put16(b, e[1]);
        Put16(b, e[2]);
        for (int k = 0; k < e[2]; ++k) {
            // The middle pair of the first entry starts with the extreme 65535; its three pairs
            // start with 1, 65535 and 3.
            Put16(b, k == 1 ? 65535 : k + 1);
            Put16(b, e[3]);
        }
    }
    return b;
}

// A font on sheet 3000: glyph i at x = 2i, 2 wide, 10 high.
Bytes Font(int glyphs, int overhang) {
    Bytes b;
    // Six words come first, the last of them the glyph count, and then four words for each glyph.
    // With 96 glyphs that is 12 + 768 = 780 bytes.
    for (int v : {3000, overhang, overhang, -1, 12, glyphs})
        Put16(b, v);
    for (int i = 0; i < glyphs; ++i)
        for (int v : {0, 2 * i, 9, 2 * i + 1})
            Put16(b, v);
    return b;
}

Bytes CharacterRecord(bool accessory) {
    const char name[] = "Gax";
    // The fixed part takes 341 bytes and the name follows it. Byte 340, the last fixed one, holds
    // the name's length, so the two must change together.
    Bytes b(341 + 3, 0);
    // Three sets of 16 bytes fill bytes 0 to 47, and the next field starts at 48.
    for (int set = 0; set < 3; ++set) {
        Put32(b, static_cast<size_t>(16 * set), 6000 + set);
        Put32(b, static_cast<size_t>(16 * set + 4), 6100 + set);
        Put32(b, static_cast<size_t>(16 * set + 8), 30);
        Put32(b, static_cast<size_t>(16 * set + 12), 45);
    }
    Put32(b, 48, 10000);
    Put32(b, 52, 1235);
    Put32(b, 56, 10);
    Put32(b, 68, 1200);
    Put32(b, 92, accessory ? 20 : 0);
    // This 2 matches the two numbers written from byte 100 on.
    Put32(b, 96, 2);
    for (size_t i = 0; i < 2; ++i)
        Put32(b, 100 + 4 * i, 7300 + static_cast<int>(i));
    b[340] = 3;
    std::memcpy(b.data() + 341, name, 3);
    return b;
}

// Hearts records along a hand: before the deal, while passing (one seat
// passed), in the first trick and later, the last with the play to come.
std::vector<Bytes> HeartsRecords() {
    using namespace hearts;
    std::vector<Bytes> out;
    Random random;
    random.Seed(5);
    HeartsState s;
    s.spare = 1;
    for (int i = 0; i < kSeats; ++i)
        s.seats[i].type = static_cast<int16_t>(i == 0 ? 0 : 3);
    s.StartGame(HeartsOptions());
    s.BeginHand();
    // A record holds the state as it is now, so a move has to be written before it is applied.
    // With no move, the record is the state alone.
    auto write = [&](const HeartsMove* move) {
        Bytes b(kRecordSize, 0);
        if (move)
            WriteRecordWithMove(s, kNoNetworkReplacement, *move, b.data());
        else
            WriteRecord(s, kNoNetworkReplacement, b.data());
        out.push_back(b);
    };
    uint8_t deck[kDeckSize];
    // The shuffle works on a copy; the state takes the new order only through ApplyDeal, as it
    // would from a received move.
    std::memcpy(deck, s.deck, kDeckSize);
    ShuffleDeck(deck, random);
    HeartsMove deal = HeartsMove::Deal(deck);
    write(&deal);
    s.ApplyDeal(deck);
    while (s.DealNext(nullptr) >= 0) {
    }
    s.UpdateActingSeat();
    const HeartsSeat& first = s.seats[s.actingSeat];
    uint8_t pass[3] = {first.hand[0], first.hand[5], first.hand[12]};
    s.ApplyPass(pass);
    write(nullptr);
    while (!s.AllPassed()) {
        s.UpdateActingSeat();
        const HeartsSeat& h = s.seats[s.actingSeat];
        // The codes are copied out first, because h refers to the live hand that ApplyPass is
        // about to change.
        uint8_t codes[3] = {h.hand[1], h.hand[2], h.hand[3]};
        s.ApplyPass(codes);
    }
    s.ExchangePassedCards();
    s.FinishPassing();
    for (int plays = 0; plays < 23; ++plays) {
        s.UpdateActingSeat();
        // Four cards make a trick, so play 2 is the third card of the first trick and play 22,
        // after five full tricks, the third card of the sixth.
        if (plays == 2 || plays == 22) {
            HeartsMove play = HeartsMove::Of(MOVE_PLAY, s.FirstLegalCard(s.actingSeat));
            write(&play);
        }
        s.PlayToTrick(s.FirstLegalCard(s.actingSeat));
        if (s.AllPlayed()) {
            // A full trick is scored, gathered and collected in this order before the next card is
            // played.
            s.ScoreTrick();
            s.GatherTrick();
            s.CollectTrick();
        }
    }
    return out;
}

std::vector<Bytes> SpadesRecords() {
    using namespace spades;
    std::vector<Bytes> out;
    Random random;
    random.Seed(9);
    SpadesState s;
    s.seats[0].kind = 0;
    for (int i = 1; i < kSeats; ++i)
        s.seats[i].kind = 3;
    s.NewGame();
    s.BeginHand();
    auto write = [&](const SpadesMove* move) {
        Bytes b(kRecordSize, 0);
        WriteRecord(s, kNoNetworkReplacement, move, b.data());
        out.push_back(b);
    };
    // This record is taken before the deal and carries no move.
    write(nullptr);
    uint8_t deck[kDeckSize];
    std::memcpy(deck, s.deck, kDeckSize);
    ShuffleDeck(deck, random);
    s.ApplyDeal(deck);
    uint8_t dealt;
    while (s.DealNext(&dealt) >= 0) {
    }
    s.UpdateActingSeat();
    // The bid in the record is the first one applied below, so the record shows a bid that the
    // hand really went on with.
    SpadesMove bid = SpadesMove::Of(MOVE_BID, 3);
    write(&bid);
    for (int value : {3, 0, 4, 2}) {
        s.UpdateActingSeat();
        s.ApplyBid(value);
    }
    for (int plays = 0; plays < 19; ++plays) {
        s.UpdateActingSeat();
        uint8_t card = 0;
        // The first legal card in the hand is taken; zero stands for none found yet and keeps the
        // search going.
        for (int i = 0; i < s.seats[s.actingSeat].count && !card; ++i) {
            int reason;
            if (s.IsLegalPlay(s.actingSeat, s.seats[s.actingSeat].hand[i], &reason))
                card = s.seats[s.actingSeat].hand[i];
        }
        // Play 1 is the second card of the first trick, and play 18, after four full tricks, the
        // third card of the fifth.
        if (plays == 1 || plays == 18) {
            SpadesMove play = SpadesMove::Of(MOVE_PLAY, card);
            write(&play);
        }
        s.ApplyPlay(card);
        if (s.AllPlayed()) {
            s.EndTrick();
            s.CollectTrick();
        }
    }
    return out;
}

Bytes FaceRecordBytes() {
    // Twelve four-byte numbers fill bytes 0 to 47, one byte stands at 48, and two rows of twelve
    // bytes start at 49 and 61. The last three bytes stay zero.
    Bytes b(76, 0);
    for (int i = 0; i < 12; ++i) {
        // The numbers run from 1001001 to 1012001 in steps of 1000.
        const uint32_t p = 1001001u + 1000u * static_cast<uint32_t>(i);
        for (int k = 0; k < 4; ++k)
            b[4 * i + k] = static_cast<uint8_t>(p >> (8 * k));
        // These bytes go from -6 to 5 and the next row from 6 to -5, so both signs occur; -6 is
        // stored as FA.
        b[49 + i] = static_cast<uint8_t>(i - 6);
        b[61 + i] = static_cast<uint8_t>(6 - i);
    }
    b[48] = 2;
    return b;
}

Bytes FacePartsText() {
    // The two TORSO lines differ on purpose: one has a range of 1-3, the other a range of a single
    // number, 4-4, and a double space.
    const std::string text =
        "[TORSO]\r\n1=1001001 1-3 5\r\n2=1001002 4-4  6\r\n[CLOTHING]\r\n1=1101\r\n2=1102\r\n3=0\r\n"
        "4=1104\r\n5=1105\r\n6=1106\r\n[HEAD]\r\n1=1201\r\n2=1202\r\n[LEYE]\r\n1=1301\r\n[REYE]\r\n1=1311\r\n"
        "[HAIR]\r\n1=1401\r\n[GLASSES]\r\n1=1901\r\n";
    return Bytes(text.begin(), text.end());
}

// A frame of the network: its length, its type, then its payload.
Bytes NetworkFrame(int type, const std::string& payload) {
    // The length counts the payload only and takes four bytes, of which the upper two are always
    // zero here, so a payload must stay under 65536 bytes. A payload of 24 bytes with type 18
    // starts 18 00 00 00 12 in hex.
    Bytes f = {static_cast<uint8_t>(payload.size()), static_cast<uint8_t>(payload.size() >> 8), 0, 0,
               static_cast<uint8_t>(type)};
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

Bytes SavedDeal(const std::string& name, int32_t seed) {
    SavedBridgeHand hand;
    hand.SetName(name.c_str());
    hand.seed = seed;
    Bytes b(kSavedHandSize);
    hand.Pack(b.data());
    return b;
}

// A player record whose game blocks hold counts of games played and won.
Bytes PlayerStatistics() {
    Bytes b = PlayerRecord();
    // The two bytes that PlayerRecord puts in front are cut off, because this reader takes the
    // bare record.
    b.erase(b.begin(), b.begin() + 2);
    for (int game = 0; game < 15; ++game)
        for (int i = 0; i < 64; i += 4)
            Put32(b, 1024 + 256 * static_cast<size_t>(game) + 64 + static_cast<size_t>(i), game * 100 + i);
    return b;
}

// A broker's message: the topic's length, the topic, the payload.
Bytes TopicMessage(const std::string& topic, const std::string& payload) {
    // One byte holds the topic's length, so a topic may have at most 255 characters. For
    // zc/g1/info it is 10.
    Bytes b = {static_cast<uint8_t>(topic.size())};
    b.insert(b.end(), topic.begin(), topic.end());
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

std::vector<Kind> Kinds() {
    std::vector<Kind> k;
    k.push_back({"prf", ReadPackDirectory, {Pack(reswrite::PackOrder::Native), Pack(reswrite::PackOrder::Swapped)}, {}});
    k.push_back({"tex", ReadSprite, {MixedSprite(), EveryKindSprite()}, {}});
    k.push_back({"wave", ReadWave, {Wave(8, 1), Wave(16, 2), Wave(8, 2), ExtremeWave()}, {}});
    k.push_back({"cmp", ReadCompressedSound, {Cmp()}, {}});
    k.push_back({"ini", ReadIniFile,
                 {Text("; settings\r\n[Other]\r\nRoom=5\r\n[ Settings ]\r\nRoom = 9012\r\nSound=\"On\"\r\n"
                       "LastLogin= Ann \r\nGamma=1.1\r\n[Settings]\r\na=b\r\n"),
                  Text("\xEF\xBB\xBF[Settings]\nMaximizeWindow=0\n[x]\nLastLogin=Bob")}, {}});
    k.push_back({"player", ReadPlayerRecord, {PlayerRecord()}, {}});
    k.push_back({"sync", ReadSyncTrack, {SyncTrack()}, {}});
    k.push_back({"font", ReadFont, {Font(96, 0), Font(3, 2)}, {}});
    k.push_back({"character", ReadCharacterRecord, {CharacterRecord(false), CharacterRecord(true)}, {}});
    k.push_back({"hearts", ReadHeartsRecord, HeartsRecords(), {}});
    k.push_back({"spades", ReadSpadesRecord, SpadesRecords(), {}});
    k.push_back({"euchre", ReadEuchreRecord, EuchreRecords(), {}});
    k.push_back({"gin", ReadGinRecord, GinRecords(), {}});
    k.push_back({"cribbage", ReadCribbageBlock, CribbageBlocks(), {}});
    k.push_back({"cribbagemove", ReadCribbageRecord, CribbageRecords(), {}});
    k.push_back({"crazy", ReadCrazyBlock, {GoodCrazyBlock()}, {}});
    k.push_back({"memory", ReadMemoryRecord, {GoodMemoryRecord()}, {}});
    k.push_back({"war", ReadWarRecord, {GoodWarRecord()}, {}});
    k.push_back({"pinochle", ReadPinochleRecord, GoodPinochleRecords(), {}});
    k.push_back({"face", ReadFaceRecord, {FaceRecordBytes()}, {}});
    k.push_back({"faceparts", ReadFaceParts, {FacePartsText()}, {}});
    Kind solitaire{"solitaire", ReadSolitaireGame, {}, {}};
    // One good game of each solitaire kind becomes a seed of the same reader.
    for (int kind = sol::kFirstKind; kind < sol::kFirstKind + sol::kKindCount; ++kind)
        solitaire.seeds.push_back(GoodSolitaireGame(kind));
    k.push_back(solitaire);
    // The lengths are given because the payloads hold zero bytes: 24 takes in the zero that ends
    // the first text, while 20 leaves it off the second. The literals are split after \x01 so that
    // a digit following it isn't read as part of the escape.
    k.push_back({"frame",
                 ReadNetworkFrame,
                 {NetworkFrame(18, std::string("PLAYERNUM\x01" "3\x01" "STATENUM\x01" "57", 24)),
                  NetworkFrame(135, std::string("PLAYERNUM\x01" "1\x01" "COUNT\x01" "-1", 20)),
                  NetworkFrame(128, std::string("Hello there\0", 12)), NetworkFrame(16, std::string(208, '\x05'))},
                 {}});
    // One name is short and one is 31 characters long, and the second seed is negative.
    k.push_back({"bridgehand", ReadSavedBridgeHand, {SavedDeal("Slam in spades", 915), SavedDeal(std::string(31, 'x'), -7)}, {}});
    k.push_back({"launch",
                 ReadLaunchText,
                 {Text("[Launch]\nInvitation=zc1:127.0.0.1:1883:hearts7:1:pw12345\nName=Bert\nGame=Hearts\nSeats=3\n"),
                  Text("[Launch]\r\nInvitation=zct1:[::1]:8883:g2:0:secret9\r\nCAFile=/tmp/ca.pem\r\n"),
                  Text("zc1:games.example:1883:g3:3:abcdef")},
                 {}});
    k.push_back({"bridgemove", ReadBridgeMoves, {GoodBridgeMoves()}, {}});
    k.push_back({"session", ReadSessionMessages, {GoodSessionMessages()}, {}});
    k.push_back({"stats", ReadPlayerStatistics, {PlayerStatistics()}, {}});
    // The third payload is itself a network frame: length 3, type 128, then hi and its zero byte,
    // eight bytes in all.
    k.push_back({"service",
                 ReadServiceMessage,
                 {TopicMessage("zc/g1/info", "status=running;game=Hearts;seats=3;creator=0;players=n0,n1,n2"),
                  TopicMessage("zc/g1/p/1/presence", "n1 Bert"),
                  TopicMessage("zc/g1/p/2/frame", std::string("\x03\0\0\0\x80hi\0", 8))},
                 {}});
    k.push_back({"gofish", ReadGoFishBlock, {GoodGoFishBlock()}, {}});
    k.push_back({"oldmaid", ReadOldMaidBlock, {GoodOldMaidBlock()}, {}});
    // Every game's block as a new player's record has it; the options and
    // statistics lie in its first 40 bytes but for the solitaires' words.
    k.push_back({"options", ReadGameOptions, GoodGameBlocks(), {{0, 40}}});
    // The saved games come last (their good seeds are checked first).
    const size_t header = savefile::kHeaderSize;
    // The two windows leave out the bytes between thumbnail + 4 and header - 4, and end 210 bytes
    // into the game part. main takes this kind as kinds.back(), so a kind added after it would
    // break the check of the good saves.
    k.push_back({"sav", ReadSavedGameFile,
                 {GoodSavedHearts(), GoodSavedSpades(), GoodSavedGin(), GoodSavedPinochle(), GoodSavedBridge(), GoodSavedPoker(), GoodSavedCrazy(),
                  GoodSavedCribbage(),
                  GoodSavedSolitaire(116), GoodSavedSolitaire(121), GoodSavedGoFish(), GoodSavedMemory(), GoodSavedOldMaid(), GoodSavedWar()},
                 {{0, savefile::kThumbnail + 4}, {header - 4, header + 210}}});
    return k;
}

// Returns how many inputs were run. A window of 40 bytes inside the seed gives 1 whole input, 40
// cut short, 80 with a flipped bit, 78 with two bytes overwritten and 111 with four, 310 in all.
size_t RunDamaged(const Kind& kind, const Bytes& seed) {
    size_t runs = 0;
    auto run = [&](const Bytes& b) {
        kind.read(b.data(), b.size());
        ++runs;
    };
    // The windows are copied because their ends are fitted to this seed, and the next seed of the
    // kind may have another length.
    std::vector<Window> windows = kind.windows;
    if (windows.empty())
        windows.push_back({0, seed.size()});
    for (Window& w : windows)
        w.last = w.last < seed.size() ? w.last : seed.size();
    run(seed);
    for (const Window& w : windows)
        for (size_t n = w.first; n < w.last; ++n)
            run(Bytes(seed.begin(), seed.begin() + static_cast<long>(n)));
    // One working copy serves all the changes below. Each is undone after its run, so every input
    // differs from the seed in one place only.
    Bytes b = seed;
    for (const Window& w : windows) {
        for (size_t i = w.first; i < w.last; ++i) {
            // Each byte has two bits flipped in turn: one that moves along with the position, and
            // the top one, which changes a sign or makes a number large. Byte 10 gets bits 2 and
            // 7; where i % 8 is 7 the same input runs twice.
            for (int bit : {static_cast<int>(i % 8), 7}) {
                b[i] ^= static_cast<uint8_t>(1 << bit);
                run(b);
                b[i] = seed[i];
            }
        }
        // The test adds to i instead of subtracting from last, which is unsigned and would wrap
        // round for an empty seed.
        for (size_t i = w.first; i + 1 < w.last; ++i) {
            for (uint16_t v : {uint16_t(0xFFFF), uint16_t(0x7FFF)}) {
                b[i] = static_cast<uint8_t>(v);
                b[i + 1] = static_cast<uint8_t>(v >> 8);
                run(b);
                b[i] = seed[i];
                b[i + 1] = seed[i + 1];
            }
        }
        for (size_t i = w.first; i + 3 < w.last; ++i) {
            // As signed numbers the first two are -1 and the largest 32-bit value; the third has
            // only its top byte clear.
            for (uint32_t v : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x00FFFFFFu}) {
                for (int k = 0; k < 4; ++k)
                    b[i + k] = static_cast<uint8_t>(v >> (8 * k));
                run(b);
                for (int k = 0; k < 4; ++k)
                    b[i + k] = seed[i + k];
            }
        }
    }
    return runs;
}

bool ReadFile(const char* path, Bytes* out) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    // An int is needed here: in a char, the byte FF could not be told from EOF.
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out->push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Kind> kinds = Kinds();
    if (argc == 3 && std::strcmp(argv[1], "--write-corpus") == 0) {
        // The result is not looked at, so a directory that already exists is simply used again.
        mkdir(argv[2], 0755);
        for (const Kind& k : kinds) {
            const std::string dir = std::string(argv[2]) + "/" + k.name;
            mkdir(dir.c_str(), 0755);
            for (size_t i = 0; i < k.seeds.size(); ++i) {
                const std::string path = dir + "/seed" + std::to_string(i);
                if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
                    std::fwrite(k.seeds[i].data(), 1, k.seeds[i].size(), f);
                    std::fclose(f);
                }
            }
        }
        return 0;
    }
    // The corpus option was dealt with above, so the first argument here must be a kind. Each file
    // is given to the reader once, undamaged, which repeats a single failure.
    if (argc >= 3) {
        for (const Kind& k : kinds) {
            if (std::strcmp(argv[1], k.name) != 0)
                continue;
            for (int i = 2; i < argc; ++i) {
                Bytes b;
                if (!ReadFile(argv[i], &b)) {
                    std::fprintf(stderr, "fuzz_replay: can't read %s\n", argv[i]);
                    // The exit code is 2 for a wrong argument or a file that can't be read, and 1
                    // for a good seed that was refused.
                    return 2;
                }
                k.read(b.data(), b.size());
            }
            return 0;
        }
        std::fprintf(stderr, "fuzz_replay: unknown kind %s\n", argv[1]);
        return 2;
    }
    // The good saved games must be read, or the damaged ones prove little.
    for (const Bytes& seed : kinds.back().seeds) {
        if (!SavedGameAccepted(seed.data(), seed.size())) {
            std::fprintf(stderr, "fuzz_replay: a good saved game was refused\n");
            return 1;
        }
    }
    for (int kind = sol::kFirstKind; kind < sol::kFirstKind + sol::kKindCount; ++kind) {
        Bytes seed = GoodSolitaireGame(kind);
        // The reader returns nothing, so a refused seed would go unnoticed there; the check is
        // called directly to find out.
        if (!sol::CheckSavedGame(seed.data(), static_cast<int>(seed.size()), kind)) {
            std::fprintf(stderr, "fuzz_replay: a good solitaire game of kind %d was refused\n", kind);
            return 1;
        }
    }
    for (const Bytes& seed : CribbageRecords()) {
        if (!CribbageRecordTaken(seed.data())) {
            std::fprintf(stderr, "fuzz_replay: a good Cribbage record was refused (move %d)\n", seed[13]);
            return 1;
        }
    }
    // The readers report nothing back, so a fault shows by ending the process; a kind whose line
    // is printed has got through all its inputs.
    for (const Kind& k : kinds) {
        size_t runs = 0;
        // The steady clock can't be set back, so the time shown is never wrong through a change of
        // the system time.
        auto start = std::chrono::steady_clock::now();
        for (const Bytes& seed : k.seeds)
            runs += RunDamaged(k, seed);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("%s: %zu inputs in %.1f s\n", k.name, runs, took.count());
    }
    return 0;
}
