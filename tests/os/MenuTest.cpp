// The menu tree: templates, item state by command and by position, popups
// inserted and removed, the bar replaced, and choosing from the bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/Os.h"
#include "os/headless/Headless.h"

namespace {

// A small room menu: File, Go To with a nested popup, Preferences.
const os::MenuTemplateItem kRoomMenu[] = {
    {"&File", 0, MF_POPUP, 0},
    {"&New Game", 57600, 0, 1},
    {"&Save Game", 40054, MF_GRAYED, 1},
    {nullptr, 0, MF_SEPARATOR, 1},
    {"E&xit", 40011, 0, 1},
    {"&Go To", 0, MF_POPUP, 0},
    {"&Leave Hearts", 40153, 0, 1},
    {"S&olitaire", 0, MF_POPUP, 1},
    {"Aces Up", 40116, 0, 2},
    {"Eliminator", 40126, MF_MENUBARBREAK, 2},
    {"&Hearts", 40069, MF_GRAYED | MF_CHECKED, 1},
    {"&Preferences", 0, MF_POPUP, 0},
    {"&Fill Screen\tAlt+Enter", 40206, 0, 1},
};
// Registering and loading go by this number. The value itself is free as long as both use the same
// one and it differs from 999, which TemplateBuildsTheTree expects to be unknown.
constexpr int kRoomMenuNumber = 109;

// Each test starts from a fresh headless start with a window that still has its class menu. The
// room menu is only registered here, so a test loads its own tree and decides whether it becomes
// the bar.
class Menus : public ::testing::Test {
protected:
    // A new bar in place of the window's; the old one is freed.
    static void ReplaceBar(os::Menu menu) {
        // The old handle has to be read before SetMenu, since GetMenu answers with the new bar
        // afterwards and the wrong tree would be destroyed. SetMenu leaves the replaced bar alive,
        // so it is freed here.
        os::Menu old = os::GetMenu();
        os::SetMenu(menu);
        os::DestroyMenu(old);
    }
    void SetUp() override {
        ASSERT_TRUE(os::Init(os::Backend::Headless));
        // The lambda captures nothing, so the vector reaches it through the user pointer. TearDown
        // shuts the backend down before the fixture's members are destroyed, so the pointer
        // outlives its use.
        os::headless::SetLogSink([](const char* line, void* user) {
            static_cast<std::vector<std::string>*>(user)->push_back(line);
        }, &log);
        os::RegisterMenuTemplate(kRoomMenuNumber, kRoomMenu, static_cast<int>(std::size(kRoomMenu)));
        ASSERT_TRUE(os::CreateMainWindow("Test", 640, 480));
    }
    void TearDown() override { os::Shutdown(); }
    std::vector<std::string> log;
};

TEST_F(Menus, WindowStartsWithTheClassMenu) {
    EXPECT_EQ(os::headless::MenuBarText(), "&File\n  E&xit [57665]\n");
    // A successful choice only queues WM_COMMAND with the item's number in wParam; the test has to
    // take it out with PeekMessage.
    EXPECT_TRUE(os::headless::MenuCommand(57665));
    os::Message m;
    ASSERT_TRUE(os::PeekMessage(&m));
    EXPECT_EQ(m.message, WM_COMMAND);
    EXPECT_EQ(m.wParam, 57665u);
}

TEST_F(Menus, TemplateBuildsTheTree) {
    os::Menu menu = os::LoadMenu(kRoomMenuNumber);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(os::LoadMenu(999), nullptr);
    // Only level 0 entries count here: File, Go To and Preferences. Nested items belong to their
    // own popups.
    EXPECT_EQ(os::GetMenuItemCount(menu), 3);
    os::Menu file = os::GetSubMenu(menu, 0);
    ASSERT_EQ(os::GetMenuItemCount(file), 4);
    EXPECT_EQ(os::GetMenuItemID(file, 0), 57600u);
    // The separator has no command number of its own to search for, so it is reached by position.
    EXPECT_EQ(os::GetMenuState(file, 2, MF_BYPOSITION), static_cast<int>(MF_SEPARATOR));
    os::Menu go = os::GetSubMenu(menu, 1);
    EXPECT_EQ(os::GetMenuItemID(go, 1), 0xFFFFFFFFu);   // the popup
    os::Menu solitaire = os::GetSubMenu(go, 1);
    ASSERT_NE(solitaire, nullptr);
    EXPECT_EQ(os::GetMenuItemID(solitaire, 1), 40126u);
    // The search by command starts at the bar and goes down two popups, through Go To and
    // Solitaire.
    EXPECT_EQ(os::GetMenuState(menu, 40126, MF_BYCOMMAND), static_cast<int>(MF_MENUBARBREAK));
    // A popup's state carries its item count above the low byte: Solitaire holds 2 items, so 2 <<
    // 8 is joined to MF_POPUP.
    EXPECT_EQ(os::GetMenuState(go, 1, MF_BYPOSITION), static_cast<int>(MF_POPUP | (2 << 8)));
    EXPECT_EQ(os::GetMenuState(menu, 40069, MF_BYCOMMAND), static_cast<int>(MF_GRAYED | MF_CHECKED));
    // Two loads are two independent trees.
    os::Menu other = os::LoadMenu(kRoomMenuNumber);
    os::EnableMenuItem(other, 40054, MF_BYCOMMAND | MF_ENABLED);
    EXPECT_EQ(os::GetMenuState(menu, 40054, MF_BYCOMMAND), static_cast<int>(MF_GRAYED));
    // Neither tree was made the window's bar, so the test frees both itself.
    os::DestroyMenu(other);
    os::DestroyMenu(menu);
    EXPECT_EQ(os::GetMenuItemCount(menu), -1);   // a destroyed handle is refused
}

TEST_F(Menus, GrayCheckAndRelabelByCommandAndPosition) {
    os::Menu menu = os::LoadMenu(kRoomMenuNumber);
    os::Menu old = os::GetMenu();
    os::SetMenu(menu);
    os::DestroyMenu(old);
    // Creating the window already logs "menu bar set". Starting from an empty log lets the
    // comparison at the end list item changes exactly.
    log.clear();
    // by command, found inside nested popups; the previous state comes back
    EXPECT_EQ(os::EnableMenuItem(menu, 40116, MF_BYCOMMAND | MF_GRAYED), 0);
    // The result is the state before the call, not whether anything changed: the first call gave 0
    // for enabled, this one gives MF_GRAYED.
    EXPECT_EQ(os::EnableMenuItem(menu, 40116, MF_BYCOMMAND | MF_GRAYED), static_cast<int>(MF_GRAYED));
    EXPECT_EQ(os::CheckMenuItem(menu, 40206, MF_BYCOMMAND | MF_CHECKED), 0);
    // A missing item gives -1, which keeps it apart from 0, the answer for an item that was
    // enabled or unchecked.
    EXPECT_EQ(os::EnableMenuItem(menu, 12345, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(os::CheckMenuItem(menu, 12345, MF_BYCOMMAND | MF_CHECKED), -1);
    // by position in the given menu only
    os::Menu file = os::GetSubMenu(menu, 0);
    // Position 1 of File is Save Game, 40054, which the template grays. That explains the old
    // state returned here and the "40054 enabled" line in the log.
    EXPECT_EQ(os::EnableMenuItem(file, 1, MF_BYPOSITION | MF_ENABLED), static_cast<int>(MF_GRAYED));
    EXPECT_EQ(os::EnableMenuItem(file, 9, MF_BYPOSITION | MF_GRAYED), -1);
    EXPECT_TRUE(os::ModifyMenuText(menu, 40153, MF_BYCOMMAND, "Lea&ve Bridge"));
    // Position 0 of Go To is item 40153 again, so this text replaces "Lea&ve Bridge". Both changes
    // are logged, but only the second is read back below.
    EXPECT_TRUE(os::ModifyMenuText(os::GetSubMenu(menu, 1), 0, MF_BYPOSITION, "&Leave Hearts Network Game"));
    EXPECT_FALSE(os::ModifyMenuText(file, 2, MF_BYPOSITION, "not on a separator"));

    // This lookup takes no menu handle and searches the window's bar, which is why the loaded tree
    // was set as the bar first.
    os::headless::MenuItemState s = os::headless::MenuItem(40116);
    EXPECT_TRUE(s.found && s.grayed && !s.checked);
    EXPECT_EQ(s.text, "Aces Up");
    EXPECT_TRUE(os::headless::MenuItem(40206).checked);
    EXPECT_FALSE(os::headless::MenuItem(40054).grayed);
    EXPECT_EQ(os::headless::MenuItem(40153).text, "&Leave Hearts Network Game");
    EXPECT_FALSE(os::headless::MenuItem(777).found);

    char text[8];
    // Eight bytes hold 7 characters and the terminator, and the result counts only the characters
    // copied.
    EXPECT_EQ(os::GetMenuString(menu, 40206, text, sizeof text, MF_BYCOMMAND), 7);
    EXPECT_STREQ(text, "&Fill S");   // cut to the buffer
    // With no buffer the call gives the full length: 12 characters for "&Fill Screen", 1 for the
    // tab and 9 for "Alt+Enter" make 22.
    EXPECT_EQ(os::GetMenuString(menu, 40206, nullptr, 0, MF_BYCOMMAND), 22);
    // The buffer still holds "&Fill S" at this point, so the empty string afterwards shows that a
    // failed lookup clears it.
    EXPECT_EQ(os::GetMenuString(menu, 4242, text, sizeof text, MF_BYCOMMAND), 0);
    EXPECT_STREQ(text, "");

    // Only changes are logged; a repeated gray is not a change.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "menu item 40116 grayed", "menu item 40206 checked", "menu item 40054 enabled",
                       "menu item 40153 text \"Lea&ve Bridge\"",
                       "menu item 40153 text \"&Leave Hearts Network Game\""}));
}

TEST_F(Menus, ChoosingHonoursGrayAndInert) {
    os::Menu menu = os::LoadMenu(kRoomMenuNumber);
    ReplaceBar(menu);
    EXPECT_FALSE(os::headless::MenuCommand(40054));   // grayed
    EXPECT_FALSE(os::headless::MenuCommand(57665));   // the old bar's item
    os::SetMenuInert(true);
    // Item 57600 is enabled, so only the inert bar can be the reason for the refusal.
    EXPECT_FALSE(os::headless::MenuCommand(57600));
    os::SetMenuInert(false);
    EXPECT_TRUE(os::headless::MenuCommand(40116));    // inside a nested popup
    os::Message m;
    ASSERT_TRUE(os::PeekMessage(&m));
    EXPECT_EQ(m.wParam, 40116u);
    // One message in all: the three refused choices queued nothing.
    EXPECT_FALSE(os::PeekMessage(&m));
}

TEST_F(Menus, InsertAndRemovePopupsAndItems) {
    os::Menu menu = os::LoadMenu(kRoomMenuNumber);
    ReplaceBar(menu);
    os::Menu chat = os::CreatePopupMenu();
    ASSERT_TRUE(os::AppendMenu(chat, MF_STRING, 40078, "&Balloons && Log"));
    ASSERT_TRUE(os::AppendMenu(chat, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(os::AppendMenu(chat, MF_STRING | MF_CHECKED, 40085, "&Slow"));
    // before the last popup, by position
    int count = os::GetMenuItemCount(menu);
    // The bar has 3 entries, so position 2 is Preferences, which moves to 3. With MF_POPUP the
    // number argument carries the popup's handle, hence the cast.
    ASSERT_TRUE(os::InsertMenu(menu, static_cast<uint32_t>(count - 1), MF_BYPOSITION | MF_POPUP,
                               reinterpret_cast<uintptr_t>(chat), "&Chat"));
    EXPECT_EQ(os::GetSubMenu(menu, count - 1), chat);
    EXPECT_TRUE(os::headless::MenuItem(40085).checked);
    // The chat popup already hangs in this bar, so putting the bar inside it would close a circle
    // and is refused.
    EXPECT_FALSE(os::InsertMenu(chat, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<uintptr_t>(menu), "loop"));
    // by command: before that item, in the popup that holds it
    ASSERT_TRUE(os::InsertMenu(menu, 40011, MF_BYCOMMAND, 40099, "Before Exit"));
    os::Menu file = os::GetSubMenu(menu, 0);
    // Exit stood at position 3, after New Game, Save Game and the separator; the new item takes
    // that place and Exit moves to 4.
    EXPECT_EQ(os::GetMenuItemID(file, 3), 40099u);
    EXPECT_EQ(os::GetMenuItemID(file, 4), 40011u);
    EXPECT_FALSE(os::InsertMenu(menu, 31337, MF_BYCOMMAND, 1, "nowhere"));
    // past the end appends
    ASSERT_TRUE(os::InsertMenu(file, 100, MF_BYPOSITION, 40001, "Last"));
    EXPECT_EQ(os::GetMenuItemID(file, os::GetMenuItemCount(file) - 1), 40001u);

    // Removing the popup keeps it alive for its holder.
    ASSERT_TRUE(os::RemoveMenu(menu, static_cast<uint32_t>(count - 1), MF_BYPOSITION));
    // The bar went from 3 entries to 4 with Chat and is back at 3.
    EXPECT_EQ(os::GetMenuItemCount(menu), count);
    EXPECT_EQ(os::GetMenuItemCount(chat), 3);
    EXPECT_FALSE(os::headless::MenuItem(40085).found);
    EXPECT_TRUE(os::RemoveMenu(menu, 40099, MF_BYCOMMAND));
    EXPECT_FALSE(os::RemoveMenu(menu, 40099, MF_BYCOMMAND));
    // Once removed, the popup no longer goes with the bar, so its holder has to destroy it.
    os::DestroyMenu(chat);
}

TEST_F(Menus, DestroyingTakesPopupsAlongAndReplacingTheBarKeepsTheOld) {
    os::Menu first = os::GetMenu();
    os::Menu menu = os::LoadMenu(kRoomMenuNumber);
    // Both popup handles are taken while the tree is whole, so they can be tried after parts of it
    // are gone.
    os::Menu go = os::GetSubMenu(menu, 1);
    os::Menu solitaire = os::GetSubMenu(go, 1);
    os::SetMenu(menu);
    EXPECT_EQ(os::GetMenu(), menu);
    EXPECT_EQ(os::GetMenuItemCount(first), 1);   // the old bar stays alive
    os::DestroyMenu(first);
    // Destroying a popup on its own detaches it from its holder.
    os::DestroyMenu(solitaire);
    // Go To had Leave Hearts, Solitaire and Hearts; its entry for the destroyed popup is gone too,
    // leaving no dangling handle.
    EXPECT_EQ(os::GetMenuItemCount(go), 2);
    EXPECT_FALSE(os::headless::MenuItem(40116).found);
    // This tree is the window's current bar. Destroying it leaves the window without one, and the
    // dump and the choice below must cope with that.
    os::DestroyMenu(menu);
    EXPECT_EQ(os::GetMenu(), nullptr);
    EXPECT_EQ(os::GetMenuItemCount(go), -1);
    EXPECT_EQ(os::headless::MenuBarText(), "");
    EXPECT_FALSE(os::headless::MenuCommand(40153));
}

TEST_F(Menus, BarDumpShowsTheWholeTree) {
    ReplaceBar(os::LoadMenu(kRoomMenuNumber));
    // Each level is indented by two spaces. Popups show no number, a separator is a dash, and
    // state words follow the number. The tab is written as a backslash and t, so an item stays on
    // one line.
    EXPECT_EQ(os::headless::MenuBarText(),
              "&File\n"
              "  &New Game [57600]\n"
              "  &Save Game [40054] grayed\n"
              "  -\n"
              "  E&xit [40011]\n"
              "&Go To\n"
              "  &Leave Hearts [40153]\n"
              "  S&olitaire\n"
              "    Aces Up [40116]\n"
              "    Eliminator [40126] barbreak\n"
              "  &Hearts [40069] grayed checked\n"
              "&Preferences\n"
              "  &Fill Screen\\tAlt+Enter [40206]\n");
}

}  // namespace
