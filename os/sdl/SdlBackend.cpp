// The SDL2 backend.
#include "os/Backend.h"

namespace os {

BackendImpl* NewSdlBackend() { return nullptr; }

}  // namespace os
