// Commands of the headless scenario runner for the sound output:
//   sound N [LOOPS [PAN]]   plays WAVE resource N (loops -1: endless)
//   song N                  plays song N (0 stops the music, -1 a random one)
//   record-sound FILE       writes everything played from now on to a WAV file
// The output's own log lines tell when sounds and songs start and end.
#include <cstdlib>

#include "platform/Script.h"
#include "sound/Sounder.h"

namespace {

bool Int(const std::string& text, int* out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (!end || end == text.c_str() || *end)
        return false;
    *out = static_cast<int>(v);
    return true;
}

ScriptStatus Fail(std::string* error, const char* why) {
    *error = why;
    return ScriptStatus::Fail;
}

ScriptStatus CmdSound(const std::vector<std::string>& a, int, std::string* error) {
    int number, loops = 0, pan = -1;
    if (a.size() < 2 || a.size() > 4 || !Int(a[1], &number) || (a.size() > 2 && !Int(a[2], &loops)) ||
        (a.size() > 3 && !Int(a[3], &pan)))
        return Fail(error, "usage: sound NUMBER [LOOPS [PAN]]");
    Sounder* s = TheSounder();
    if (!s)
        return Fail(error, "there is no sound output");
    int id = 0;
    s->PlaySound(number, nullptr, loops, &id, -1, pan, 0);
    if (id == 0)
        return Fail(error, "the sound did not start");
    return ScriptStatus::Done;
}

ScriptStatus CmdSong(const std::vector<std::string>& a, int, std::string* error) {
    int number;
    if (a.size() != 2 || !Int(a[1], &number))
        return Fail(error, "usage: song NUMBER");
    Sounder* s = TheSounder();
    if (!s)
        return Fail(error, "there is no sound output");
    s->PlayMusic(number);
    return ScriptStatus::Done;
}

ScriptStatus CmdRecord(const std::vector<std::string>& a, int, std::string* error) {
    if (a.size() != 2)
        return Fail(error, "usage: record-sound FILE");
    Sounder* s = TheSounder();
    if (!s)
        return Fail(error, "there is no sound output");
    if (!s->RecordTo(a[1].c_str()))
        return Fail(error, "the file can't be written");
    return ScriptStatus::Done;
}

}  // namespace

void RegisterSoundScriptCommands() {
    RegisterScriptCommand("sound", CmdSound);
    RegisterScriptCommand("song", CmdSong);
    RegisterScriptCommand("record-sound", CmdRecord);
}
