/*
 * Holds one process-wide copy of the application's callbacks and turns each unset one into a plain
 * false or null, so callers need no check of their own. AppSettingInt leaves *value untouched when
 * its callback is unset, so test the result first.
 */
#include "platform/AppServices.h"

namespace {
AppServices g_services;
}  // namespace

void SetAppServices(const AppServices& services) { g_services = services; }

bool AppExists() { return g_services.exists && g_services.exists(); }
VIniFile* AppSettings() { return g_services.settings ? g_services.settings() : nullptr; }
bool AppSettingInt(const char* key, int fallback, int* value) {
    return g_services.settingInt && g_services.settingInt(key, fallback, value);
}
Random* AppRandom() { return g_services.random ? g_services.random() : nullptr; }
VTimer* AppTimer() { return g_services.timer ? g_services.timer() : nullptr; }
VResourceCache* AppResources() { return g_services.resources ? g_services.resources() : nullptr; }
Window* AppWindow() { return g_services.window ? g_services.window() : nullptr; }
bool AppIsBusy() { return g_services.busy && g_services.busy(); }
