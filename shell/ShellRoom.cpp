/*
 * Passes the room's closing and its face editor requests on to the hooks, and does nothing where a
 * hook is empty.
 */
#include "shell/ShellRoom.h"

#include "shell/ShellHooks.h"

ShellRoom::~ShellRoom() {
    if (Hooks().roomClosing)
        Hooks().roomClosing();
}

void ShellRoom::OpenFaceMaker(const char* faceName) {
    if (Hooks().openFaceMaker)
        Hooks().openFaceMaker(faceName);
}

void ShellRoom::CloseFaceMaker() {
    if (Hooks().closeFaceMaker)
        Hooks().closeFaceMaker();
}

void ShellRoom::OpenSaveFaceDialog(int save) {
    if (Hooks().openSaveFace)
        Hooks().openSaveFace(save);
}
