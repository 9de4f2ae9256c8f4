/*
 * Connects the program to a script runner through a pass hook, a command table and a log sink, and
 * converts text between the two. Log lines go through ScriptText before they reach the sink.
 * Without a hook or sink the calls do nothing.
 */
#include "platform/Script.h"

#include <cstdint>
#include <cstdio>
#include <map>

namespace {
PassHook g_pass = nullptr;
ScriptLogSink g_log = nullptr;
// Built on first use, so commands can be registered from static initialisers in any order.
std::map<std::string, ScriptCommand>& Commands() {
    static std::map<std::string, ScriptCommand> commands;
    return commands;
}
}  // namespace

void SetPassHook(PassHook hook) { g_pass = hook; }
void RunPassHook() {
    if (g_pass)
        g_pass();
}

void RegisterScriptCommand(const char* name, ScriptCommand command) {
    if (name)
        Commands()[name] = command;
}

ScriptCommand FindScriptCommand(const std::string& name) {
    auto it = Commands().find(name);
    return it == Commands().end() ? nullptr : it->second;
}

void SetScriptLogSink(ScriptLogSink sink) { g_log = sink; }
void ScriptLog(const char* line) {
    if (g_log && line)
        g_log(ScriptText(line).c_str());
}
void ScriptLogAs(const char* prefix, const char* text) {
    if (!g_log)
        return;
    char line[256];
    // The cut happens while a character is still one byte, so it can't split a UTF-8 sequence.
    std::snprintf(line, sizeof line, "%s: %.240s", prefix, text);
    g_log(ScriptText(line).c_str());
}
bool ScriptLogActive() { return g_log != nullptr; }

std::string ProgramText(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 1;
        bool whole = i + length <= utf8.size();
        // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and the next step gives (3
        // << 6) | 0x29 = 0xE9.
        uint32_t code = c & (0x7F >> length);
        for (int k = 1; whole && k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (length == 1 || !whole) {
            out += static_cast<char>(c);
            // Moves on by one byte only, so the bytes after a broken lead are examined afresh.
            ++i;
            continue;
        }
        out += code <= 0xFF ? static_cast<char>(code) : '?';
        i += static_cast<size_t>(length);
    }
    return out;
}

std::string ScriptText(const char* latin1) {
    std::string out;
    for (const char* p = latin1; p && *p; ++p) {
        auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Two bytes are enough for 0x80 to 0xFF: 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
