#pragma once
// Process-wide values set at start-up and read across the program, and the
// machine checks that run before the application exists.
#include <cstdint>

constexpr int kMaxPath = 260;

// The product's title, plain and with the registered sign (window caption).
extern const char kProductTitle[];        // "Zevra Card Games 3"
extern const char kProductTitleMark[];    // "Zevra® Card Games 3"

extern char ProgramPath[kMaxPath];     // empty when unknown
extern char ProgramFolder[kMaxPath];   // ends in '/'; empty when unknown
extern char HelpFilePath[kMaxPath];
extern bool IsWin32s;                  // always false here
extern uint8_t WaveOutBits;            // 16, 8 or 0
extern uint8_t ScreenBitsPerPixel;
extern uint64_t TotalPhysicalMemory;   // bytes
extern int32_t MemoryBudget;
extern bool LowMemory;
extern char PatchVersion[32];
extern bool OutputResources, ListResources, ChangeDisplay, UseDirectDraw;
extern int AutoReturnRoom;
extern bool ReloginRequested;
extern uint32_t PassStartTime;         // ms, start of the current pass
extern int JoystickSpeed;              // 1..80

// Budget = total - 4 MB, at least 8 MB and at most INT32_MAX; low memory is
// a total below 10 MB.
void SetMemoryValues(uint64_t totalPhysical);

// What the machine offers, as the checks see it.
struct MachineInfo {
    int desktopWidth = 640, desktopHeight = 480, bitsPerPixel = 32;
    uint64_t physicalMemory = 0;
    int waveDevices = 1;
    bool waveSynchronousOnly = false;
    bool wave16Bit = true, wave8Bit = true;   // 22,050 Hz mono
};
MachineInfo CurrentMachine();

// The start-up checks: sets the values above and reports the last failing
// check to the user. False when the user chose not to go on.
bool CheckSystem();
bool CheckSystem(const MachineInfo& machine);

// Sets ProgramPath, ProgramFolder and HelpFilePath from a program path.
void SetProgramPath(const char* path);

// The help file name in the program folder.
extern const char kHelpFileName[];   // "PEMB5.HLP"
