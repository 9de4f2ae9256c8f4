// The characters' line files, the mouth shapes of spoken phonemes and the
// synthesizers' repeatability.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <set>
#include <sstream>
#include <string>

#include "tests/platform/TempDir.h"
#include "tools/resgen/src/CharacterArt.h"
#include "tools/resgen/src/LineFiles.h"
#include "tools/resgen/src/SpokenLines.h"
#include "tools/resgen/src/Synth.h"

using namespace resgen;

namespace {

const char* kVoice = "voice me engine=flite:kal\nvoice pal engine=flite:kal16 mouth=0\n";

std::vector<std::string> Errors(const std::string& text) {
    CharacterLines lines;
    std::vector<std::string> errors;
    ParseLines(text, "x.txt", lines, errors);
    return errors;
}

}  // namespace

// Every mistake in a line file stops the build with the file and the line.
TEST(LineFiles, MistakesNameTheirFileAndLine) {
    struct Case {
        std::string text, error;
    } cases[] = {
        {std::string(kVoice) + "[good-for-me]\nFine.\n[no-such-thing]\nHm.\n", "x.txt:5: unknown situation [no-such-thing]"},
        {std::string(kVoice) + "Hello.\n", "x.txt:3: a line before any [situation]"},
        {std::string(kVoice) + "[idle]\n{nobody} Hi.\n", "x.txt:4: unknown voice {nobody}"},
        {std::string(kVoice) + "[idle]\nA.\n[idle]\nB.\n", "x.txt:5: [idle] again (first at line 3)"},
        // The queen's group has room for one line only.
        {std::string(kVoice) + "[queen-played-by-me]\nOne.\nTwo.\n", "x.txt:3: 2 lines, the group has room for 1"},
        {"voice me engine=flite:kal loud=3\n", "x.txt:1: unknown voice setting loud"},
        {"voice me pitch=3\n", "x.txt:1: a voice needs engine="},
        {"[idle]\nHi.\n", "x.txt:2: a line before any voice"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors = Errors(c.text);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0], c.error);
    }
    CharacterLines lines;
    std::vector<std::string> errors;
    EXPECT_FALSE(ReadLineFile("/nonexistent/bart.txt", lines, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("/nonexistent/bart.txt: missing", 0), 0u) << errors[0];
}

TEST(LineFiles, VoicesSwitchWithinALine) {
    CharacterLines lines;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseLines(std::string(kVoice) + "[idle]\nWell. {pal} Hush! {} Fine.\n", "x.txt", lines, errors));
    const LineSpec& line = lines.groups[37].at(0);
    ASSERT_EQ(line.parts.size(), 3u);
    EXPECT_EQ(line.parts[0].voice, 0);
    EXPECT_EQ(line.parts[1].voice, 1);
    EXPECT_EQ(line.parts[1].text, "Hush!");
    EXPECT_EQ(line.parts[2].voice, 0);
    EXPECT_EQ(line.line, 4);
    EXPECT_TRUE(lines.voices[1].mouthStill);
}

// Ethel (6) has no home, Bart (0) calls space his home: only Bart speaks of it.
TEST(LineFiles, ACharacterNeedsEverySituationItSaysAndNoOther) {
    CharacterLines lines;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseLines(std::string(kVoice) + "[good-at-home]\nCosy.\n", "x.txt", lines, errors));
    CheckCharacterLines(lines, 6, errors);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "x.txt:3: Ethel never says [good-at-home] (no home)"), errors.end());
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& e) { return e.rfind("x.txt: no lines for [idle]", 0) == 0; }),
              errors.end());
    errors.clear();
    CheckCharacterLines(lines, 0, errors);
    for (const std::string& e : errors) EXPECT_EQ(e.find("good-at-home"), std::string::npos) << e;
}

// What the characters say at the Cribbage table (its own situations, the
// generic ones it names, and idle chatter) speaks of no other game's things.
TEST(LineFiles, TheCribbageTableHearsNoOtherGamesThings) {
    std::set<int> situations = {10, 11, 12, 13, 16, 17, 37, 209, 210, 225, 226};
    for (int s = 100; s <= 117; ++s) situations.insert(s);
    const std::set<std::string> foreign = {"pot", "pots", "trump", "trumps", "bid", "bids", "meld", "melds", "chips"};
    for (int k = 0; k < kCharacterCount; ++k) {
        CharacterLines lines;
        std::vector<std::string> errors;
        ASSERT_TRUE(ReadLineFile(LineFilePath(ZC_SOURCE_DIR "/tools/resgen/lines", k), lines, errors)) << k;
        for (int situation : situations)
            for (const LineSpec& line : lines.groups[situation])
                for (const LinePart& part : line.parts) {
                    std::string text = part.text;
                    for (char& c : text)
                        c = std::isalpha(static_cast<unsigned char>(c))
                                ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                                : ' ';
                    std::istringstream words(text);
                    for (std::string w; words >> w;)
                        EXPECT_EQ(foreign.count(w), 0u) << lines.file << ":" << line.line << ": " << part.text;
                }
    }
}

// Lines that several games speak say nothing only one of them has: a trump
// is any suit (Pinochle), a first bid is 100 or 500, a side that went set was
// not always set before, and only Poker has a pot.
TEST(LineFiles, SharedSituationsFitEveryGameThatSpeaksThem) {
    struct Rule {
        std::vector<int> situations;
        std::vector<std::string> words;
    } rules[] = {
        {{211, 212}, {"spade", "heart", "club", "diamond"}},
        {{259}, {"hundred", "five", "100", "500"}},
        {{217, 218}, {"again", "twice", "two in a row"}},
        {{0, 1, 5, 10, 11, 12, 13, 16, 17, 37, 38, 47, 225, 226}, {" pot"}},
    };
    for (int k = 0; k < kCharacterCount; ++k) {
        CharacterLines lines;
        std::vector<std::string> errors;
        ASSERT_TRUE(ReadLineFile(LineFilePath(ZC_SOURCE_DIR "/tools/resgen/lines", k), lines, errors)) << errors[0];
        for (const Rule& r : rules)
            for (int situation : r.situations)
                for (const LineSpec& line : lines.groups[situation]) {
                    std::string text = " ";
                    for (const LinePart& part : line.parts)
                        text += part.text + " ";
                    for (char& c : text)
                        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    for (const std::string& w : r.words)
                        EXPECT_EQ(text.find(w), std::string::npos) << lines.file << ":" << line.line << ":" << text;
                }
    }
}

// Only Poker plays for a pot. The situations that games without one name
// too (here every one the Gin Rummy table uses, with the remarks a won
// hand's line may turn into) speak of no pot, chips or purse.
TEST(LineFiles, LinesSharedWithGamesWithoutStakesSpeakOfNoPot) {
    const std::vector<std::string> shared = {
        "good-for-me", "good-at-home", "bad-for-me", "bad-at-home", "i-won-the-game", "you-won-the-game",
        "you-lost-by-far", "you-won-by-far", "you-lost-narrowly", "you-won-narrowly", "idle", "taking-over",
        "gin-by-me", "i-knock", "undercut-on-me", "undercut-by-me", "took-your-discard", "you-took-my-discard",
        "pass", "part-score-ours", "you-took-the-pot", "good-turn"};
    const std::vector<std::string> stakes = {"pot", "pots", "chips", "discs", "purse", "winnings", "jackpot"};
    for (int k = 0; k < 10; ++k) {
        CharacterLines lines;
        std::vector<std::string> errors;
        ASSERT_TRUE(ReadLineFile(LineFilePath(ZC_SOURCE_DIR "/tools/resgen/lines", k), lines, errors)) << k;
        for (const std::string& key : shared) {
            const Situation* s = FindSituation(key);
            ASSERT_NE(s, nullptr) << key;
            for (const LineSpec& line : lines.groups[s->number]) {
                std::string text;
                for (const LinePart& part : line.parts) text += " " + part.text + " ";
                std::string word;
                for (char c : text) {
                    if (std::isalpha(static_cast<unsigned char>(c))) {
                        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                        continue;
                    }
                    EXPECT_EQ(std::find(stakes.begin(), stakes.end(), word), stakes.end())
                        << lines.file << ":" << line.line << " [" << key << "]" << text;
                    word.clear();
                }
            }
        }
    }
}

// Cels: 0 rest, 1 small, 2 "a", 3 "e", 4 "o", 5 "f", 6 "m".
TEST(MouthShapes, PhonemesOfBothSynthesizersOpenTheMouthTheirWay) {
    // "movie" and "map" as flite spells them, then as espeak-ng does.
    std::vector<std::string> flite = {"pau", "m", "uw", "v", "iy", "m", "ae", "p"};
    std::vector<int> cels = {0, 6, 4, 5, 3, 6, 2, 6};
    for (size_t i = 0; i < flite.size(); ++i) EXPECT_EQ(MouthCel("flite", flite[i]), cels[i]) << flite[i];
    std::vector<std::string> espeak = {"_:", "m", "u:", "v", "i", "m", "a", "p"};
    for (size_t i = 0; i < espeak.size(); ++i) EXPECT_EQ(MouthCel("espeak", espeak[i]), cels[i]) << espeak[i];
    EXPECT_EQ(MouthCel("flite", "t"), 1);
    EXPECT_EQ(MouthCel("espeak", "oU"), 4);
}

// Frames last exactly as long as the sound (rounded up to a tick); a
// one-tick flicker is folded into its neighbour, but a closing of the lips
// stays however short.
TEST(MouthShapes, FramesCoverTheSoundAndDropFlickers) {
    // 1 s of sound: 60 ticks. "a" until 0.2 s, one tick of "e", "m" for one tick, "o" to 0.5 s.
    std::vector<TimedCel> timeline = {{0, 0.05}, {2, 0.2}, {3, 0.2167}, {6, 0.2334}, {4, 0.5}};
    std::vector<SyncFrame> f = MouthFrames(timeline, 22050);
    int total = std::accumulate(f.begin(), f.end(), 0, [](int t, const SyncFrame& x) { return t + x.ticks; });
    EXPECT_EQ(total, 60);
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].cel, 0);
    EXPECT_EQ(f[1].cel, 2);
    EXPECT_EQ(f[1].ticks, 10);  // 3 .. 12, with the flicker of "e"
    EXPECT_EQ(f[2].cel, 6);
    EXPECT_EQ(f[2].ticks, 1);
    EXPECT_EQ(f[3].cel, 4);
    EXPECT_EQ(f.back().cel, 0);  // rest to the end of the sound
    // A sound one sample past a tick gets one tick more.
    total = 0;
    for (const SyncFrame& x : MouthFrames(timeline, 22050 + 1)) total += x.ticks;
    EXPECT_EQ(total, 61);
}

// Two builds speak the same bytes: each utterance comes from a process of
// its own, whatever was spoken before it and in whichever order.
TEST(Speech, FreshCachesHoldTheSameBytesWhateverTheOrder) {
    TempDir a, b;
    SynthRequest flite{"flite", "slt", {{"mean", 180}, {"stretch", 0.9}}, "The queen of spades!"};
    SynthRequest espeak{"espeak", "en-us+klatt2", {{"pitch", 70}}, "Hearts are open."};
    SynthRequest again = flite;
    again.text = "Hearts are open.";
    std::vector<std::string> errors;
    SpeechCache first(a.File("cache")), second(b.File("cache"));
    ASSERT_TRUE(first.Prepare({flite, espeak, again}, 1, errors)) << errors[0];
    ASSERT_TRUE(second.Prepare({again, espeak, flite}, 3, errors)) << errors[0];
    EXPECT_EQ(first.Spoken(), 3);
    for (const SynthRequest* r : {&flite, &espeak, &again}) {
        std::string one = TempDir::Read(a.File("cache/" + r->Key() + ".spk"));
        EXPECT_FALSE(one.empty()) << r->text;
        EXPECT_EQ(one, TempDir::Read(b.File("cache/" + r->Key() + ".spk"))) << r->engine;
        const SynthOutput* o = first.Find(*r);
        ASSERT_NE(o, nullptr);
        EXPECT_GT(o->samples.size(), size_t(o->rate / 2)) << r->text;
        EXPECT_GT(o->phones.size(), 5u) << r->text;
    }
    // A warm cache speaks nothing again.
    SpeechCache warm(a.File("cache"));
    ASSERT_TRUE(warm.Prepare({flite, espeak}, 2, errors));
    EXPECT_EQ(warm.Spoken(), 0);
    EXPECT_EQ(warm.Loaded(), 2);
    // Something no synthesizer can say is an error that names it.
    SpeechCache bad(a.File("cache"));
    EXPECT_FALSE(bad.Prepare({{"flite", "nobody", {}, "Hello."}}, 1, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Hello.\""), std::string::npos) << errors[0];
}
