#include "scene/SceneServices.h"

namespace scene {

namespace {
Services* g_installed = nullptr;
Services* g_platform = nullptr;   // PlatformServices(), once asked for
}

// The platform's services; until the layers below provide them, the
// neutral answers of the base class.
Services& PlatformServices();

Services& Env() {
    if (g_installed)
        return *g_installed;
    if (!g_platform)
        g_platform = &PlatformServices();
    return *g_platform;
}

Services* InstallServices(Services* services) {
    Services* previous = g_installed;
    g_installed = services;
    return previous;
}

}  // namespace scene
