// The launch validation's stand-in ("TNWValid.DLL"): a launch is valid when
// the program was started for a network game and the instance's folder
// holds a launch file the launcher wrote. Its outputs are a token for the
// client library, the seat and the broker's port. A launch file that is
// missing or damaged is told in a box.
#include <cstring>
#include <string>

#include "network/Launch.h"
#include "network/ServiceLibrary.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "scene/SceneServices.h"

namespace {

int32_t TNWValidate(const char* app, uint8_t* out20, int32_t* outA, int32_t* outB, const char* folder,
                    const char* commandLine, intptr_t window) {
    (void)app;
    (void)folder;
    (void)window;
    if (!out20 || !outA || !outB || !commandLine || !std::strstr(commandLine, "-startNetGame"))
        return -1;
    net::Launch launch;
    const char* why = net::kNoLaunchFile;
    if (!net::ReadLaunchFile(net::kLaunchFile, &launch, &why)) {
        DebugPrintf("TNWValid: no usable launch file \"%s\" here (%s)\n", net::kLaunchFile, why);
        std::string file = std::string("\"") + net::kLaunchFile + "\"";
        std::string text = why == net::kNoLaunchFile
                               ? "This network game has no launch file " + file + " here"
                               : "The launch file " + file + " of this network game is damaged (" + std::string(why) + ")";
        text += ": start the game again with \"./play host\" or \"./play join\".";
        scene::MessageBox(text.c_str(), "Network Error", MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    net::StoreValidatedLaunch(launch, out20);
    *outA = launch.player;
    *outB = launch.port;
    return 0;
}

const net::EntryPoint kEntries[] = {
    {"TNWValidate", reinterpret_cast<void*>(&TNWValidate)},
};

const net::LinkedLibrary kLibrary = {"TNWValid.DLL", kEntries, 1, 0};

}  // namespace

const net::LinkedLibrary* net::LaunchValidationLibrary() { return &kLibrary; }
