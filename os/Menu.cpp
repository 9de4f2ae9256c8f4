// Menus: templates registered by number, trees behind handles, and the item
// operations the program uses on the menu bar.
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "os/Os.h"
#include "os/Backend.h"
#include "os/MenuTree.h"

namespace os {
namespace {

// Keeps menus as trees of heap nodes and applies the program's item operations to them. A
// registered template is a flat list with depths; LoadMenu turns it into a tree whose root is the
// handle. Nodes enter one set when made and leave it when freed, and calls that take a handle
// check it against that set before following it. Item operations first locate the menu and index,
// by position or by command, then edit in place. Such edits are reported through NoteMenuChange
// when the menu hangs under the current bar.
struct TemplateCopy {
    std::string text;
    uint32_t id;
    uint32_t flags;
    int depth;
};

// The class menu of the main window: "File" with "E&xit".
constexpr uint32_t kClassMenuExit = 57665;

// Built on the first call, so a registration made during static initialisation finds the table
// ready. Number 126 is the menu CreateMainWindow loads for a new window.
std::map<int, std::vector<TemplateCopy>>& Templates() {
    static std::map<int, std::vector<TemplateCopy>> templates = [] {
        std::map<int, std::vector<TemplateCopy>> t;
        t[126] = {{"&File", 0, MF_POPUP, 0}, {"E&xit", kClassMenuExit, 0, 1}};
        return t;
    }();
    return templates;
}

// NewNode adds to this set and FreeNode takes out. A lookup compares addresses without reading
// through the handle, so it can be asked about a menu already freed.
std::set<MenuNode*>& Live() {
    static std::set<MenuNode*> live;
    return live;
}

// Either null or a live node: SetMenu checks the handle, and FreeNode clears this when the node
// goes.
Menu gBar = nullptr;
bool gInert = false;

MenuNode* NewNode() {
    MenuNode* node = new MenuNode;
    Live().insert(node);
    return node;
}

// The node leaves the live set before the recursion, so a popup reached twice is freed once and
// the second visit stops at the check.
void FreeNode(MenuNode* node) {
    if (!node || !Live().count(node)) return;
    Live().erase(node);
    for (MenuItem& item : node->items) FreeNode(item.popup);
    if (gBar == node) gBar = nullptr;
    delete node;
}

bool Contains(const MenuNode* tree, const MenuNode* node) {
    if (tree == node) return true;
    for (const MenuItem& item : tree->items)
        if (item.popup && Contains(item.popup, node)) return true;
    return false;
}

// The menu holding an item and its index there; by command the search goes
// depth first through the popups, as the window system does.
struct Where {
    // Null means not found; the index counts only when this is set.
    MenuNode* menu = nullptr;
    int index = -1;
};

// When an id occurs twice, the first match in item order wins. Separators are skipped because they
// carry id 0 and would otherwise answer a search for 0.
Where FindByCommand(MenuNode* menu, uint32_t id) {
    for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
        MenuItem& item = menu->items[i];
        if (item.popup) {
            Where w = FindByCommand(item.popup, id);
            if (w.menu) return w;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
            return {menu, i};
        }
    }
    return {};
}

// A position covers only the given menu's own items, while a command may turn up in a nested
// popup, so callers must edit the menu returned and not the one they passed.
Where Find(Menu menu, uint32_t item, uint32_t flags) {
    if (!MenuIsLive(menu)) return {};
    if (flags & MF_BYPOSITION) {
        if (item >= menu->items.size()) return {};
        return {menu, static_cast<int>(item)};
    }
    return FindByCommand(menu, item);
}

bool InBar(const MenuNode* menu) { return gBar && Contains(gBar, menu); }

void Note(const MenuNode* menu, const char* what) {
    if (InBar(menu)) NoteMenuChange(what);
}

std::string Describe(const MenuItem& item) {
    char buffer[48];
    if (item.popup) return "popup \"" + item.text + "\"";
    if (item.flags & MF_SEPARATOR) return "separator";
    std::snprintf(buffer, sizeof buffer, "%u", item.id);
    return std::string(buffer);
}

// The bits an item may store or report. Lookup flags such as MF_BYPOSITION are not among them and
// drop out when a caller's flags are stored.
constexpr uint32_t kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP |
                                MF_MENUBARBREAK | MF_MENUBREAK;

bool MakeItem(uint32_t flags, uintptr_t idOrPopup, const char* text, MenuItem* out) {
    // MF_POPUP is masked off here and set again only once the popup proves live, so the flag and
    // the pointer appear together.
    out->flags = flags & (kStateBits & ~MF_POPUP);
    out->text = text && !(flags & MF_SEPARATOR) ? text : "";
    if (flags & MF_POPUP) {
        MenuNode* popup = reinterpret_cast<MenuNode*>(idOrPopup);
        if (!MenuIsLive(popup)) return false;
        out->popup = popup;
        out->flags |= MF_POPUP;
        out->id = 0;
    } else {
        out->id = (flags & MF_SEPARATOR) ? 0 : static_cast<uint32_t>(idOrPopup);
    }
    return true;
}

}  // namespace

bool MenuIsLive(Menu menu) { return menu && Live().count(menu) != 0; }
bool MenuIsInert() { return gInert; }

// The pointer leads into the menu's item vector, so an insert or removal there can leave it
// dangling.
const MenuItem* FindMenuCommand(Menu menu, uint32_t id) {
    if (!MenuIsLive(menu)) return nullptr;
    Where w = FindByCommand(menu, id);
    return w.menu ? &w.menu->items[w.index] : nullptr;
}

bool ChooseCommand(uint32_t id) {
    if (gInert) return false;
    const MenuItem* item = FindMenuCommand(gBar, id);
    if (!item || (item->flags & (MF_GRAYED | MF_DISABLED))) return false;
    PostMessage(WM_COMMAND, id & 0xFFFF, 0);
    return true;
}

// The strings are copied, so the caller's array need not outlive the call. Registering a number
// again replaces its list but leaves menus already loaded from it unchanged.
void RegisterMenuTemplate(int number, const MenuTemplateItem* items, int count) {
    std::vector<TemplateCopy> copy;
    for (int i = 0; items && i < count; ++i)
        copy.push_back({items[i].text ? items[i].text : "", items[i].id, items[i].flags, items[i].depth});
    Templates()[number] = std::move(copy);
}

// Each call builds a separate tree. With template 126, "&File" at depth 0 goes into the root and
// pushes its popup as stack[1]; "E&xit" at depth 1 then lands in that popup.
Menu LoadMenu(int number) {
    auto found = Templates().find(number);
    if (found == Templates().end()) return nullptr;
    MenuNode* root = NewNode();
    // stack[d] is the menu that takes items of depth d.
    std::vector<MenuNode*> stack{root};
    for (const TemplateCopy& t : found->second) {
        int depth = t.depth < 0 ? 0 : t.depth;
        // A depth with no open popup falls back to the deepest one: depth 3 with two menus on the
        // stack becomes 1.
        if (depth >= static_cast<int>(stack.size())) depth = static_cast<int>(stack.size()) - 1;
        // Closes popups deeper than this item, so later items can't fall into an earlier branch.
        stack.resize(depth + 1);
        MenuItem item;
        item.flags = t.flags & kStateBits;
        item.text = (t.flags & MF_SEPARATOR) ? "" : t.text;
        item.id = (t.flags & (MF_POPUP | MF_SEPARATOR)) ? 0 : t.id;
        if (t.flags & MF_POPUP) item.popup = NewNode();
        stack[depth]->items.push_back(item);
        if (item.popup) stack.push_back(item.popup);
    }
    return root;
}

Menu CreatePopupMenu() { return NewNode(); }

void DestroyMenu(Menu menu) {
    if (!MenuIsLive(menu)) return;
    // Noted now because FreeNode clears gBar.
    bool wasBar = (menu == gBar);
    // A popup still held by another menu is detached from it first.
    for (MenuNode* other : Live()) {
        auto& items = other->items;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].popup == menu) {
                items.erase(items.begin() + static_cast<long>(i));
                break;
            }
        }
    }
    FreeNode(menu);
    if (wasBar) NoteMenuChange("bar none");
}

void SetMenu(Menu menu) {
    // A handle that is not live empties the bar.
    gBar = MenuIsLive(menu) ? menu : nullptr;
    NoteMenuChange(gBar ? "bar set" : "bar none");
}

Menu GetMenu() { return gBar; }

Menu GetSubMenu(Menu menu, int position) {
    if (!MenuIsLive(menu) || position < 0 || position >= static_cast<int>(menu->items.size()))
        return nullptr;
    return menu->items[position].popup;
}

int GetMenuItemCount(Menu menu) {
    // An empty menu gives 0, which keeps it apart from a dead handle.
    return MenuIsLive(menu) ? static_cast<int>(menu->items.size()) : -1;
}

uint32_t GetMenuItemID(Menu menu, int position) {
    if (!MenuIsLive(menu) || position < 0 || position >= static_cast<int>(menu->items.size()))
        return 0xFFFFFFFF;
    const MenuItem& item = menu->items[position];
    return item.popup ? 0xFFFFFFFF : item.id;
}

// MF_ENABLED has no bit of its own, so flags without MF_GRAYED or MF_DISABLED clear both. The bar
// is told only when the bits differ.
int EnableMenuItem(Menu menu, uint32_t item, uint32_t flags) {
    Where w = Find(menu, item, flags);
    if (!w.menu) return -1;
    MenuItem& it = w.menu->items[w.index];
    int previous = static_cast<int>(it.flags & (MF_GRAYED | MF_DISABLED));
    it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    if (static_cast<uint32_t>(previous) != (it.flags & (MF_GRAYED | MF_DISABLED)))
        Note(w.menu, ("item " + Describe(it) + ((it.flags & MF_GRAYED) ? " grayed" : " enabled")).c_str());
    return previous;
}

int CheckMenuItem(Menu menu, uint32_t item, uint32_t flags) {
    Where w = Find(menu, item, flags);
    if (!w.menu) return -1;
    MenuItem& it = w.menu->items[w.index];
    int previous = static_cast<int>(it.flags & MF_CHECKED);
    it.flags = (it.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    if (static_cast<uint32_t>(previous) != (it.flags & MF_CHECKED))
        Note(w.menu, ("item " + Describe(it) + ((it.flags & MF_CHECKED) ? " checked" : " unchecked")).c_str());
    return previous;
}

int GetMenuState(Menu menu, uint32_t item, uint32_t flags) {
    Where w = Find(menu, item, flags);
    if (!w.menu) return -1;
    const MenuItem& it = w.menu->items[w.index];
    // A popup with 3 items gets 0x300 on top of these bits.
    int state = static_cast<int>(it.flags & kStateBits);
    // A popup also gives its item count in the high byte.
    if (it.popup) state |= static_cast<int>(it.popup->items.size() & 0xFF) << 8;
    return state;
}

bool ModifyMenuText(Menu menu, uint32_t item, uint32_t flags, const char* text) {
    Where w = Find(menu, item, flags);
    if (!w.menu) return false;
    MenuItem& it = w.menu->items[w.index];
    if (it.flags & MF_SEPARATOR) return false;
    it.text = text ? text : "";
    Note(w.menu, ("item " + Describe(it) + " text \"" + it.text + "\"").c_str());
    return true;
}

int GetMenuString(Menu menu, uint32_t item, char* buffer, int size, uint32_t flags) {
    Where w = Find(menu, item, flags);
    if (!w.menu) {
        if (buffer && size > 0) buffer[0] = 0;
        return 0;
    }
    const std::string& text = w.menu->items[w.index].text;
    int length = static_cast<int>(text.size());
    // Without a usable buffer the full length comes back, so a caller can ask for the size first
    // and add one for the terminator.
    if (!buffer || size <= 0) return length;
    // One byte is kept for the terminator: "&File" with size 5 is cut to "&Fil" and 4 is returned.
    int n = length < size - 1 ? length : size - 1;
    std::memcpy(buffer, text.data(), static_cast<size_t>(n));
    buffer[n] = 0;
    return n;
}

// The item goes in front of the given index or the found command, whichever popup holds that
// command. An inserted popup then belongs to the tree, and destroying the tree frees it.
bool InsertMenu(Menu menu, uint32_t position, uint32_t flags, uintptr_t idOrPopup, const char* text) {
    if (!MenuIsLive(menu)) return false;
    MenuItem item;
    if (!MakeItem(flags, idOrPopup, text, &item)) return false;
    // A menu never holds itself or one of its ancestors.
    if (item.popup && Contains(item.popup, menu)) return false;
    MenuNode* target = menu;
    size_t index;
    if (flags & MF_BYPOSITION) {
        index = position >= menu->items.size() ? menu->items.size() : position;
    } else {
        Where w = FindByCommand(menu, position);
        if (!w.menu) return false;
        target = w.menu;
        index = static_cast<size_t>(w.index);
    }
    target->items.insert(target->items.begin() + static_cast<long>(index), item);
    Note(target, ("insert " + Describe(item)).c_str());
    return true;
}

bool AppendMenu(Menu menu, uint32_t flags, uintptr_t idOrPopup, const char* text) {
    if (!MenuIsLive(menu)) return false;
    // 0xFFFFFFFF lies past the last item, so InsertMenu clamps it to the end. Without
    // MF_BYPOSITION it would be searched for as a command id.
    return InsertMenu(menu, 0xFFFFFFFF, flags | MF_BYPOSITION, idOrPopup, text);
}

bool RemoveMenu(Menu menu, uint32_t position, uint32_t flags) {
    Where w = Find(menu, position, flags);
    if (!w.menu) return false;
    // Copied first, because the notice describes the item after it has left the vector.
    MenuItem item = w.menu->items[w.index];
    w.menu->items.erase(w.menu->items.begin() + w.index);
    Note(w.menu, ("remove " + Describe(item)).c_str());
    return true;   // a removed popup stays alive for its holder
}

void DrawMenuBar() { NoteMenuChange("redraw"); }

void SetMenuInert(bool inert) { gInert = inert; }

}  // namespace os
