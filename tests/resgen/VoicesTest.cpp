// The characters' voices stay about as easy to understand as plain speech:
// a recognizer hears a few of each character's lines in its own voice and
// in flite's plain voice, and the word error of the character's voice is
// at most a quarter above the plain one's.
#include <gtest/gtest.h>
#include <pocketsphinx.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/platform/TempDir.h"
#include "tools/resgen/src/CharacterArt.h"
#include "tools/resgen/src/LineFiles.h"
#include "tools/resgen/src/SpokenLines.h"
#include "tools/resgen/src/Synth.h"
#include "tools/resgen/src/Voice.h"

using namespace resgen;

namespace {

constexpr const char* kModel = "/usr/share/pocketsphinx/model/en-us";
constexpr const char* kLines = ZC_SOURCE_DIR "/tools/resgen/lines";
constexpr double kAllowance = 0.25;
constexpr size_t kLinesPerVoice = 6;
// The situations whose first plain line each character says.
const char* const kSituations[] = {"good-for-me", "good-for-you", "friend-cheers", "rival-jeers",
                                   "tie-game",    "won-by-a-mile", "you-won-the-game", "idle"};

// pocketsphinx's US English acoustic model and pronouncing dictionary,
// listening at the lines' own rate with a language model of words.
class Recognizer {
public:
    explicit Recognizer(const std::string& languageModel) {
        std::string hmm = std::string(kModel) + "/en-us", dict = std::string(kModel) + "/cmudict-en-us.dict";
        cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-lm", languageModel.c_str(),
                                       "-dict", dict.c_str(), "-samprate", "22050", "-nfft", "1024", "-fwdflat", "no",
                                       "-bestpath", "no", "-maxhmmpf", "3000", "-logfn", "/dev/null", nullptr);
        decoder_ = config ? ps_init(config) : nullptr;
        if (config)
            cmd_ln_free_r(config);
    }
    ~Recognizer() {
        if (decoder_)
            ps_free(decoder_);
    }
    bool Ready() const { return decoder_ != nullptr; }
    std::string Hear(const std::vector<int16_t>& pcm) {
        ps_start_utt(decoder_);
        ps_process_raw(decoder_, pcm.data(), pcm.size(), FALSE, TRUE);
        ps_end_utt(decoder_);
        const char* hyp = ps_get_hyp(decoder_, nullptr);
        return hyp ? hyp : "";
    }

private:
    ps_decoder_t* decoder_ = nullptr;
};

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text + " ") {
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u) || c == '\'') {
            word += char(std::tolower(u));
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    return out;
}

// Word edits (substitutions, insertions, deletions) from said to heard.
size_t WordEdits(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
    std::vector<size_t> row(heard.size() + 1);
    for (size_t j = 0; j <= heard.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= said.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= heard.size(); ++j) {
            size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (said[i - 1] == heard[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[heard.size()];
}

// The first lines a character says in its own voice alone, without digits.
std::vector<std::string> SampleLines(const CharacterLines& lines) {
    std::vector<std::string> out;
    for (const char* key : kSituations) {
        const Situation* s = FindSituation(key);
        auto group = s ? lines.groups.find(s->number) : lines.groups.end();
        if (group == lines.groups.end())
            continue;
        for (const LineSpec& line : group->second) {
            const std::string& text = line.parts[0].text;
            if (line.parts.size() == 1 && line.parts[0].voice == 0 && Words(text).size() >= 3 &&
                std::none_of(text.begin(), text.end(),
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
                out.push_back(text);
                break;
            }
        }
        if (out.size() == kLinesPerVoice)
            break;
    }
    return out;
}

// A language model of single words (no word leads to another): every word
// of every character's lines, as often as the lines use it.
bool WriteWordModel(const std::string& path) {
    std::map<std::string, int> counts;
    int total = 0;
    for (int k = 0; k < kCharacterCount; ++k) {
        CharacterLines lines;
        std::vector<std::string> errors;
        if (!ReadLineFile(LineFilePath(kLines, k), lines, errors))
            return false;
        for (const auto& [situation, group] : lines.groups)
            for (const LineSpec& line : group)
                for (const LinePart& part : line.parts)
                    for (const std::string& w : Words(part.text)) {
                        ++counts[w];
                        ++total;
                    }
    }
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        return false;
    std::fprintf(f, "\\data\\\nngram 1=%zu\n\n\\1-grams:\n-99 <s>\n%.4f </s>\n", counts.size() + 2, std::log10(0.1));
    for (const auto& [word, n] : counts)
        std::fprintf(f, "%.4f %s\n", std::log10(0.9 * n / total), word.c_str());
    std::fprintf(f, "\n\\end\\\n");
    return std::fclose(f) == 0;
}

class Voices : public ::testing::TestWithParam<int> {};

TEST_P(Voices, EachCharacterIsHeardAboutAsWellAsPlainSpeech) {
    const int k = GetParam();
    CharacterLines own;
    std::vector<std::string> errors;
    ASSERT_TRUE(ReadLineFile(LineFilePath(kLines, k), own, errors)) << errors[0];
    std::vector<std::string> texts = SampleLines(own);
    ASSERT_EQ(texts.size(), kLinesPerVoice) << own.file;

    // The same texts in the character's voice and in plain flite.
    CharacterLines plain;
    ASSERT_TRUE(ParseLines("voice plain engine=flite:kal16\n", "plain.txt", plain, errors));
    std::vector<SynthRequest> requests;
    for (const std::string& t : texts) {
        requests.push_back(RequestFor(own.voices[0], t));
        requests.push_back(RequestFor(plain.voices[0], t));
    }
    TempDir dir;
    SpeechCache cache(dir.File("speech"));
    ASSERT_TRUE(cache.Prepare(requests, 4, errors)) << errors[0];
    SetSpeech(&cache);

    ASSERT_TRUE(WriteWordModel(dir.File("words.lm")));
    // One recognizer for each voice: a recognizer keeps a little of what it
    // heard before.
    Recognizer ownEar(dir.File("words.lm")), plainEar(dir.File("words.lm"));
    ASSERT_TRUE(ownEar.Ready() && plainEar.Ready());
    size_t words = 0, ownEdits = 0, plainEdits = 0;
    std::string heard;
    for (const std::string& t : texts) {
        std::vector<std::string> said = Words(t);
        words += said.size();
        for (const CharacterLines* voice : {&own, &plain}) {
            LineSpec line;
            line.parts.push_back({0, t});
            SpokenLine spoken;
            std::string error;
            ASSERT_TRUE(RenderLine(*voice, line, spoken, error)) << error;
            std::string h = (voice == &own ? ownEar : plainEar).Hear(spoken.pcm);
            (voice == &own ? ownEdits : plainEdits) += WordEdits(said, Words(h));
            heard += "\n  " + (voice == &own ? own.voices[0].name : "plain") + ": \"" + t + "\" -> \"" + h + "\"";
        }
    }
    SetSpeech(nullptr);
    double ownError = double(ownEdits) / double(words), plainError = double(plainEdits) / double(words);
    std::printf("%s: word error %.2f, plain flite %.2f\n", own.voices[0].name.c_str(), ownError, plainError);
    EXPECT_LE(ownError, plainError + kAllowance) << own.voices[0].name << heard;
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, Voices, ::testing::Range(0, kCharacterCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(CharacterName(info.param));
                         });

// No two characters sound alike: another synthesizer voice, or a pitch or a
// size of head (the resonances) of their own.
TEST(Voices, NoTwoCharactersShareAVoice) {
    std::vector<VoiceSpec> voices;
    for (int k = 0; k < kCharacterCount; ++k) {
        CharacterLines lines;
        std::vector<std::string> errors;
        ASSERT_TRUE(ReadLineFile(LineFilePath(kLines, k), lines, errors)) << errors[0];
        voices.push_back(lines.voices[0]);
    }
    auto apart = [](double a, double b, double ratio) { return std::max(a, b) / std::min(a, b) >= ratio; };
    for (size_t a = 0; a < voices.size(); ++a)
        for (size_t b = a + 1; b < voices.size(); ++b) {
            const VoiceSpec &x = voices[a], &y = voices[b];
            bool distinct = x.engine != y.engine || x.model != y.model ||
                            apart(x.Get("mean", 100), y.Get("mean", 100), 1.1) ||
                            apart(x.Get("formant", 1), y.Get("formant", 1), 1.05);
            EXPECT_TRUE(distinct) << x.name << " and " << y.name;
        }
}

}  // namespace
