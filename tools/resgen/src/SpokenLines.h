#pragma once
// A character's line as the program plays it: the synthesizer's speech in
// the character's voice at 22,050 Hz, and the mouth cels that follow its
// phonemes.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/src/Formats.h"
#include "tools/resgen/src/LineFiles.h"
#include "tools/resgen/src/Synth.h"

namespace resgen {

// What the synthesizer is asked for a text in a voice (the settings that
// shape the sound afterwards are left out, so changing them speaks nothing
// again).
SynthRequest RequestFor(const VoiceSpec& voice, const std::string& text);
std::vector<SynthRequest> LineRequests(const CharacterLines& lines);

struct SpokenLine {
    std::vector<int16_t> pcm;  // 16-bit mono, 22,050 Hz
    std::vector<SyncFrame> frames;
};

// Renders a line from the speech the cache holds; false when it is missing.
bool RenderLine(const CharacterLines& lines, const LineSpec& line, SpokenLine& out, std::string& error);

// The mouth cel of a phoneme: 0 rest, 1 small, 2 "a", 3 "e", 4 "o", 5 "f", 6 "m".
int MouthCel(const std::string& engine, const std::string& phone);

// Turns cels that each last until a time (seconds) into frames of ticks of
// 1/60 s that together last exactly as long as `samples` samples, with no
// frame shorter than two ticks but the lips' closures.
struct TimedCel {
    int cel;
    double end;
};
std::vector<SyncFrame> MouthFrames(const std::vector<TimedCel>& cels, size_t samples);

}  // namespace resgen
