#pragma once
// The one application object: it owns the platform services, runs the game
// and tears everything down in a fixed order.
#include <cstdint>

#include "os/Os.h"
#include "platform/List.h"
#include "platform/Object.h"
#include "platform/RunServices.h"

class VIniFile;
class Random;
class VTimer;
class Window;
class VGameHost;

class VApplication : public Object {
public:
    VApplication();
    ~VApplication() override;

    // Creates the timer, the resource manager, the window, the sound output
    // and the game, runs the game's main loop and destroys them again (the
    // resource manager and the sound output as the run services make them).
    virtual int Run();
    // One message of the queue per call (plus the sound service).
    virtual void PumpMessages();
    virtual void BeginWait();
    virtual void EndWait();

    // Frees unreferenced cached resources until BytesInUse is no more than
    // the budget: -1 is MemoryBudget, 0 frees every unreferenced one.
    void PurgeResources(int32_t budget);

    VIniFile* Settings() const { return settings_; }
    Random* GetRandom() const { return random_; }
    VTimer* GetTimer() const { return timer_; }
    Window* GetWindow() const { return window_; }
    VResourceCache* GetResourceManager() const { return resources_; }
    VSoundOutput* GetSounder() const { return sounder_; }
    // Every resource manager adds itself here on construction and removes
    // itself on destruction.
    List* ResourceManagers() const { return managers_; }
    int IsBusy() const { return busy_; }
    int ExitCode() const { return exitCode_; }

protected:
    VSoundOutput* sounder_ = nullptr;
    VTimer* timer_ = nullptr;
    Window* window_ = nullptr;
    VResourceCache* resources_ = nullptr;
    List* managers_ = nullptr;
    VIniFile* settings_ = nullptr;
    Random* random_ = nullptr;
    int busy_ = 0;
    int exitCode_ = 0;
};

class Application : public VApplication {
public:
    Application();
    ~Application() override;

    void PumpMessages() override;
    void BeginWait() override;
    void EndWait() override;
    // Sleeps out the rest of 10 ms since PassStartTime, unless less than
    // 2 ms would be left.
    void WaitForFrameBudget();
    void SetDisplayMode();

    // The joystick as a mouse: one poll of joystick 0.
    void PollJoystickMouse();
    bool UsesJoystick() const { return useJoystick_; }

private:
    int joystickCount_ = 0;
    os::JoyInfo* joyNow_ = nullptr;
    os::JoyInfo* joyBefore_ = nullptr;
    bool useJoystick_ = false;
};

// The application, null before it exists and after it is deleted.
Application* TheApplication();

// The milliseconds WaitForFrameBudget sleeps at time now.
uint32_t FrameWaitMs(uint32_t now, uint32_t passStart);

// One step of the joystick-as-mouse speed: centred (both axes strictly
// between 0x4000 and 0xC000) resets the speed to 1, otherwise it grows up to
// 80; the movement is speed / 8 towards each axis that is off centre.
void JoystickMotion(uint32_t x, uint32_t y, int* speed, int* dx, int* dy);

// The whole life of the application; returns the exit code (0).
int RunApplication();
// The entry: reads "-startNetGame" and "-relogin" anywhere in the command
// line, then runs the application.
int ProgramMain(const char* commandLine);
int ProgramMain(int argc, char** argv);

// The settings file: ProgramFolder + "KORVANTE.INI" unless replaced (the
// harness points it elsewhere); null restores the default.
void SetSettingsFile(const char* path);
const char* SettingsFile();

// Called after the application is made and before it runs (the face
// folder set-up of the player layer).
using StartupHook = void (*)();
void SetStartupHook(StartupHook hook);
