#include "scene/SceneServices.h"

namespace scene {

namespace {
Services* g_installed = nullptr;
}

// The platform's services; until the layers below provide them, the
// neutral answers of the base class.
Services& PlatformServices();

Services* g_servicesInUse = nullptr;

Services& FindServices() {
    g_servicesInUse = g_installed ? g_installed : &PlatformServices();
    return *g_servicesInUse;
}

Services* InstallServices(Services* services) {
    Services* previous = g_installed;
    g_installed = services;
    g_servicesInUse = nullptr;
    return previous;
}

}  // namespace scene
