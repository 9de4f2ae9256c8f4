#include "platform/Script.h"

#include <cstdio>
#include <map>

namespace {
PassHook g_pass = nullptr;
ScriptLogSink g_log = nullptr;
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
        g_log(line);
}
void ScriptLogAs(const char* prefix, const char* text) {
    if (!g_log)
        return;
    char line[256];
    std::snprintf(line, sizeof line, "%s: %.240s", prefix, text);
    g_log(line);
}
bool ScriptLogActive() { return g_log != nullptr; }
