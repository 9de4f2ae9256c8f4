/*
 * Turns a help topic number into the name of an HTML page under the program folder and hands that
 * page to the desktop's viewer, taking the main window out of full screen first. A page that can't
 * be opened ends in a message box and a false result. Game::ShowHelp drops that result and answers
 * true either way.
 */
#include "shell/Help.h"

#include <sys/stat.h>

#include <cstdio>

#include "os/Os.h"
#include "platform/Debug.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "scene/SceneServices.h"
#include "shell/Game.h"

void HelpPageName(int topic, char* out) {
    if (topic == kHelpContents || topic == kHelpIndex)
        std::snprintf(out, 32, "help/index.html");
    else if (topic == kHelpOnHelp)
        std::snprintf(out, 32, "help/using.html");
    else
        std::snprintf(out, 32, "help/topic%d.html", topic);
}

bool OpenHelpTopic(int topic) {
    Window* w = MainWindow();
    if (w && w->IsFullScreen()) {
        w->LeaveFullScreen();
        if (Game* game = TheGame())
            game->FullScreenLeft();
    }
    char page[32];
    HelpPageName(topic, page);
    // Only the program's own pages, found in the program folder.
    char path[kMaxPath + 32];
    std::snprintf(path, sizeof path, "%s%s", ProgramFolder, page);
    struct stat st;
    // The tests run left to right, so an empty program folder or a path that isn't a regular file
    // never reaches the viewer.
    bool ok = ProgramFolder[0] && stat(path, &st) == 0 && S_ISREG(st.st_mode) && os::OpenDocument(path);
    if (!ok) {
        DebugPrintf("Help: no page %s\n", page);
        scene::MessageBox("Help is not available.", kProductTitle, MB_TASKMODAL | MB_ICONINFORMATION | MB_OK);
    }
    return ok;
}

// The game's Help: out of full screen, then the topic's page.
bool Game::ShowHelp(int topic) {
    FullScreenLeft();
    OpenHelpTopic(topic);
    return true;
}
