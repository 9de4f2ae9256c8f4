#pragma once
// Hooks for the headless scenario runner (tools/harness): a pass hook the
// message pump calls, a registry of script commands that any library can
// extend, and a log that libraries write game lines to.
#include <string>
#include <vector>

// Called at the start of every message pump (once per working pass, and in
// the nested loop of a message box).
using PassHook = void (*)();
void SetPassHook(PassHook hook);
void RunPassHook();

// A script command is called once per pass with the words of its line
// (args[0] is the command) until it stops waiting; calls counts the earlier
// calls for this line (0 the first time).
enum class ScriptStatus { Done, Wait, Fail };
using ScriptCommand = ScriptStatus (*)(const std::vector<std::string>& args, int calls, std::string* error);
// Later registrations of a name replace earlier ones.
void RegisterScriptCommand(const char* name, ScriptCommand command);
ScriptCommand FindScriptCommand(const std::string& name);

// A line for the runner's log (sounds started and stopped, game lines...);
// nothing when no runner listens.
using ScriptLogSink = void (*)(const char* line);
void SetScriptLogSink(ScriptLogSink sink);
void ScriptLog(const char* line);
// "PREFIX: TEXT", the text cut to 240 characters.
void ScriptLogAs(const char* prefix, const char* text);
bool ScriptLogActive();
