#include "scene/SceneServices.h"

namespace scene {

namespace {
class Platform : public Services {};
}  // namespace

Services& PlatformServices() {
    static Platform platform;
    return platform;
}

}  // namespace scene
