/*
 * Holds the program-wide settings and fills in those that depend on the machine. CheckSystem
 * gathers the desktop, memory and sound figures, stores what the rest of the program reads, and
 * reports problems in a message box. The paths and the memory budget are set before any box
 * appears, so they are valid whatever the player answers.
 */
#include "platform/System.h"

#include <cstdio>
#include <cstring>

#include "os/Os.h"
#include "platform/MessageBox.h"

const char kProductTitle[] = "Zevra Card Games 3";
// C2 AE is the registered sign in UTF-8.
const char kProductTitleMark[] = "Zevra\xC2\xAE Card Games 3";
const char kHelpFileName[] = "PEMB5.HLP";

char ProgramPath[kMaxPath] = "";
char ProgramFolder[kMaxPath] = "";
char HelpFilePath[kMaxPath] = "PEMB5.HLP";
bool IsWin32s = false;
uint8_t WaveOutBits = 0;
uint8_t ScreenBitsPerPixel = 32;
uint64_t TotalPhysicalMemory = 0;
int32_t MemoryBudget = 0x800000;
bool LowMemory = false;
char PatchVersion[32] = "0.0.0.0";
bool OutputResources = false, ListResources = false, ChangeDisplay = false, UseDirectDraw = false;
int AutoReturnRoom = 0;
bool ReloginRequested = false;
uint32_t PassStartTime = 0;
int JoystickSpeed = 1;

void SetMemoryValues(uint64_t total) {
    TotalPhysicalMemory = total;
    // Leaves 4 MB out of the budget, then holds it between 8 MB and the largest int32_t: 16 MB of
    // memory gives 12 MB. The total is capped before the cast so that it can't turn negative.
    int64_t budget = static_cast<int64_t>(total > 0x7FFFFFFFFFFFFFFFull ? 0x7FFFFFFFFFFFFFFFull : total) - 0x400000;
    if (budget < 0x800000)
        budget = 0x800000;
    if (budget > 0x7FFFFFFF)
        budget = 0x7FFFFFFF;
    MemoryBudget = static_cast<int32_t>(budget);
    LowMemory = total <= 0x9FFFFF;
}

// An empty or overlong path leaves both the path and the folder empty rather than cut short. The
// folder keeps its final slash, so a file name can be appended directly: "/opt/cards/play" gives
// "/opt/cards/".
void SetProgramPath(const char* path) {
    ProgramPath[0] = ProgramFolder[0] = '\0';
    if (path && *path && std::strlen(path) < sizeof ProgramPath) {
        std::snprintf(ProgramPath, sizeof ProgramPath, "%s", path);
        std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", path);
        char* slash = std::strrchr(ProgramFolder, '/');
        if (slash)
            slash[1] = '\0';
        else
            ProgramFolder[0] = '\0';
    }
    char help[kMaxPath];
    std::snprintf(help, sizeof help, "%s%s", ProgramFolder, kHelpFileName);
    // Starts again from the bare name, so a second call can't keep an earlier folder's help file.
    // The full path is used only if the file opens.
    std::snprintf(HelpFilePath, sizeof HelpFilePath, "%s", kHelpFileName);
    if (ProgramFolder[0]) {
        if (FILE* f = std::fopen(help, "rb")) {
            std::fclose(f);
            std::snprintf(HelpFilePath, sizeof HelpFilePath, "%s", help);
        }
    }
}

MachineInfo CurrentMachine() {
    MachineInfo m;
    os::DesktopInfo d = os::Desktop();
    m.desktopWidth = d.width;
    m.desktopHeight = d.height;
    m.bitsPerPixel = d.bitsPerPixel;
    m.physicalMemory = os::PhysicalMemory();
    os::WaveOutInfo w = os::WaveOut();
    m.waveDevices = w.devices;
    m.waveSynchronousOnly = w.synchronousOnly;
    m.wave16Bit = w.mono16;
    m.wave8Bit = w.mono8;
    return m;
}

bool CheckSystem() { return CheckSystem(CurrentMachine()); }

// Returns whether the program should go on. A warning only informs and gives true, while a serious
// error leaves the choice to the player. Taking the figures as a parameter lets a caller check a
// machine other than the current one.
bool CheckSystem(const MachineInfo& m) {
    SetProgramPath(os::ProgramPath());
    IsWin32s = false;

    enum { None, Warning, Serious } severity = None;
    char message[512] = "";

    WaveOutBits = m.wave16Bit ? 16 : m.wave8Bit ? 8 : 0;
    if (m.waveDevices > 0 && m.waveSynchronousOnly) {
        std::snprintf(message, sizeof message, "%s",
                      "The currently installed sound driver doesn't allow for asynchronous playback.");
        severity = Serious;
    }
    ScreenBitsPerPixel = static_cast<uint8_t>(m.bitsPerPixel);
    if (m.desktopWidth < 640 || m.desktopHeight < 480) {
        std::snprintf(message, sizeof message, "%s requires a screen resolution of 640x480 or larger.",
                      kProductTitle);
        severity = Serious;
    }
    if (m.bitsPerPixel < 16) {
        std::snprintf(message, sizeof message,
                      "%s runs best when run in the video driver is set to 16bit color mode.", kProductTitle);
        severity = Warning;
    }
    SetMemoryValues(m.physicalMemory);

    if (severity == None)
        return true;
    char caption[128];
    if (severity == Warning) {
        std::snprintf(caption, sizeof caption, "%s - WARNING", kProductTitle);
        ShowMessage(message, caption, MB_TASKMODAL | MB_ICONINFORMATION | MB_OK);
        return true;
    }
    // Larger than message, since the whole of it is followed by the question.
    char text[768];
    std::snprintf(text, sizeof text, "%s  Serious errors prevent certain aspects of %s from working.  Do you wish to continue?",
                  message, kProductTitle);
    std::snprintf(caption, sizeof caption, "%s - %s ERROR", kProductTitle, "SERIOUS");
    return ShowMessage(text, caption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES;
}
