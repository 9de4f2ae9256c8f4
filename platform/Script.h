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

// Scripts and the log are UTF-8; the program's texts hold a character a
// byte, Latin-1 (what its fonts draw and its window types). The program's
// form of a script's text: a character past Latin-1 becomes "?", a byte
// that starts no UTF-8 character stands for itself.
std::string ProgramText(const std::string& utf8);
// The UTF-8 of a program's text.
std::string ScriptText(const char* latin1);
