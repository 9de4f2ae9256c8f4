#pragma once
// The launcher's commands (main.cpp tells them), each given its arguments
// after the command's name; their exit status.
#include <string>

#include "tools/netplay/Basics.h"

namespace netplay {

// The players' usage, and the line of one of the tests' commands.
int Usage();
int ToolUsage(const std::string& command);

int Host(Strings args);
int Join(Strings args);
int MakeGame(Strings args);
int ClearPresence(const Strings& args);
int Raw(Strings args);

}  // namespace netplay
