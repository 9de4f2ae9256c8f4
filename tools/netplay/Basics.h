#pragma once
// What every part of the launcher uses: its arguments, files and folders
// of the owner's alone, programs run without a shell, and its lines on the
// terminal.
#include <sys/types.h>

#include <string>
#include <vector>

namespace netplay {

using Strings = std::vector<std::string>;

// The value of "--name VALUE" (both taken out of args), else fallback.
std::string Option(Strings& args, const char* name, const char* fallback = "");

// Writes a file readable by its owner (through a temporary file).
bool WriteFile(const std::string& path, const std::string& text, mode_t mode);
// A folder of the owner's alone; true when it is there.
bool MakeFolder(const std::string& path);
// The "USER PASSWORD" line of a file.
bool ReadCredential(const std::string& file, std::string* user, std::string* password);

// A reason of the checks as the launcher's line on the terminal.
void SayProblem(std::string reason);

// In a child between fork and exec: the signals the launcher holds back
// reach the program again.
void ResetChildSignals();
// Runs a program with an argument vector (no shell), in folder when given,
// and waits for it: its exit status, -1 when it did not end by itself.
int Run(const Strings& argv, const char* folder = nullptr);

// The folder of the launcher's own program file, and the data folder.
std::string ProgramFolder();
std::string DataFolder();
// A path as the launcher's own folder names it (the programs run in folders
// of their own).
std::string Absolute(const std::string& path);
// A word for sh, in single quotes when it needs them.
std::string ShellWord(const std::string& word);

}  // namespace netplay
