#include "scene/SceneServices.h"

namespace scene {

namespace {
Services* g_installed = nullptr;
}

// The platform's services; until the layers below provide them, the
// neutral answers of the base class.
Services& PlatformServices();

Services& Env() { return g_installed ? *g_installed : PlatformServices(); }

Services* InstallServices(Services* services) {
    Services* previous = g_installed;
    g_installed = services;
    return previous;
}

}  // namespace scene
