#pragma once
// Inside os/: the menu tree behind the Menu handles, read by the backends
// that draw the menu bar.
#include <cstdint>
#include <string>
#include <vector>

#include "os/OsTypes.h"

namespace os {

struct MenuItem {
    std::string text;          // with '&' mnemonics and an optional "\t" accelerator
    uint32_t id = 0;           // command id; 0 for popups and separators
    uint32_t flags = 0;        // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP, breaks
    MenuNode* popup = nullptr; // owned by the item
};

struct MenuNode {
    std::vector<MenuItem> items;
};

// True while the handle names a live menu.
bool MenuIsLive(Menu menu);
// Posts WM_COMMAND for a chosen item (the bar's own way; nothing while inert).
bool ChooseCommand(uint32_t id);
bool MenuIsInert();
// Finds the item with the command id anywhere in the tree (null: none).
const MenuItem* FindMenuCommand(Menu menu, uint32_t id);

}  // namespace os
