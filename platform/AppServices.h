#pragma once
// What the lower platform pieces (debug output, the random generator, the
// palette, the window) ask of the running application. The application
// sets the calls when it is made; each answers "none" while no application
// exists, so these pieces never include the application itself.

class VIniFile;
class Random;
class VTimer;
class Window;
class VResourceCache;

struct AppServices {
    bool (*exists)() = nullptr;
    VIniFile* (*settings)() = nullptr;
    // False without settings; otherwise *value is the key's number (or
    // the fallback).
    bool (*settingInt)(const char* key, int fallback, int* value) = nullptr;
    Random* (*random)() = nullptr;
    VTimer* (*timer)() = nullptr;
    VResourceCache* (*resources)() = nullptr;
    Window* (*window)() = nullptr;
    bool (*busy)() = nullptr;
};
void SetAppServices(const AppServices& services);

// The answers: false or null without an application (or before it has
// the piece).
bool AppExists();
VIniFile* AppSettings();
bool AppSettingInt(const char* key, int fallback, int* value);
Random* AppRandom();
VTimer* AppTimer();
VResourceCache* AppResources();
Window* AppWindow();
bool AppIsBusy();
