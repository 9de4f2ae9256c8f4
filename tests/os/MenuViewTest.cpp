// The drawn menu bar: keyboard and mouse walk the popups, a chosen item
// posts WM_COMMAND, grayed items and an inert bar post nothing.
#include <gtest/gtest.h>

#include <vector>

#include "os/Os.h"
#include "os/headless/Headless.h"
#include "os/sdl/MenuView.h"

namespace {

const os::MenuTemplateItem kMenu[] = {
    {"&File", 0, MF_POPUP, 0},
    {"&New Game", 57600, 0, 1},
    {"&Save Game", 40054, MF_GRAYED, 1},
    {nullptr, 0, MF_SEPARATOR, 1},
    {"E&xit", 40011, 0, 1},
    {"&Go To", 0, MF_POPUP, 0},
    {"&Leave Hearts", 40153, 0, 1},
    {"S&olitaire", 0, MF_POPUP, 1},
    {"&Aces Up", 40116, 0, 2},
    {"&Bristol", 40120, 0, 2},
    {"&Baker's Dozen", 40117, MF_MENUBREAK, 2},
    {"Sp&ades", 40056, 0, 1},
    {"&Preferences", 0, MF_POPUP, 0},
    {"&Fill Screen\tAlt+Enter", 40206, MF_CHECKED, 1},
};

class MenuViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(os::Init(os::Backend::Headless));
        ASSERT_TRUE(font.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12));
        os::RegisterMenuTemplate(200, kMenu, static_cast<int>(std::size(kMenu)));
        ASSERT_TRUE(os::CreateMainWindow("Test", 640, 480));
        os::Menu old = os::GetMenu();
        os::SetMenu(os::LoadMenu(200));
        os::DestroyMenu(old);
        view.SetArea(640, 500);
    }
    void TearDown() override { os::Shutdown(); }

    std::vector<uint32_t> Commands() {
        std::vector<uint32_t> out;
        os::Message m;
        while (os::PeekMessage(&m))
            if (m.message == WM_COMMAND) out.push_back(static_cast<uint32_t>(m.wParam));
        return out;
    }

    os::sdl::Font font;
    os::sdl::MenuView view{&font};
};

TEST(MenuLabel, SplitsMnemonicAndAccelerator) {
    os::sdl::MenuLabel l = os::sdl::ParseMenuLabel("&Fill Screen\tAlt+Enter");
    EXPECT_EQ(l.text, "Fill Screen");
    EXPECT_EQ(l.mnemonicAt, 0);
    EXPECT_EQ(l.mnemonic, 'f');
    EXPECT_EQ(l.accelerator, "Alt+Enter");
    l = os::sdl::ParseMenuLabel("&Balloons && Lo&g");
    EXPECT_EQ(l.text, "Balloons & Log");
    EXPECT_EQ(l.mnemonic, 'b');
    l = os::sdl::ParseMenuLabel("Tom && Jerry &");
    EXPECT_EQ(l.text, "Tom & Jerry ");
    EXPECT_EQ(l.mnemonicAt, -1);
}

TEST_F(MenuViewTest, KeyboardWalksAndChooses) {
    view.FocusBar();   // Alt or F10
    EXPECT_TRUE(view.Active());
    EXPECT_FALSE(view.IsOpen());
    view.Key(VK_RIGHT);
    EXPECT_EQ(view.BarItem(), 1);
    view.Key(VK_LEFT);
    view.Key(VK_DOWN);   // opens File on its first item
    ASSERT_TRUE(view.IsOpen());
    EXPECT_EQ(view.HotItem(), 0);
    view.Key(VK_DOWN);   // onto the grayed item: it can be highlighted
    EXPECT_EQ(view.HotItem(), 1);
    view.Key(VK_RETURN);   // but not chosen
    EXPECT_TRUE(view.IsOpen());
    view.Key(VK_DOWN);   // the separator is skipped
    EXPECT_EQ(view.HotItem(), 3);
    view.Key(VK_DOWN);   // wraps round
    EXPECT_EQ(view.HotItem(), 0);
    view.Key(VK_UP);
    view.Key(VK_RETURN);
    EXPECT_FALSE(view.Active());
    EXPECT_EQ(Commands(), (std::vector<uint32_t>{40011}));
}

TEST_F(MenuViewTest, MnemonicsOpenNestedPopupsAndEscapeStepsBack) {
    ASSERT_TRUE(view.OpenByMnemonic('G'));   // Alt+G
    EXPECT_FALSE(view.OpenByMnemonic('Q'));
    ASSERT_TRUE(view.OpenByMnemonic('g'));
    view.Key('O');   // S&olitaire: the nested popup
    EXPECT_EQ(view.OpenLevels(), 2);
    view.Key('B');   // two items have B: the highlight moves between them
    EXPECT_EQ(view.HotItem(), 1);
    view.Key('B');
    EXPECT_EQ(view.HotItem(), 2);
    EXPECT_EQ(view.OpenLevels(), 2);
    view.Key(VK_ESCAPE);
    EXPECT_EQ(view.OpenLevels(), 1);
    view.Key(VK_RIGHT);   // on a popup item: into it
    EXPECT_EQ(view.OpenLevels(), 2);
    view.Key(VK_RIGHT);   // on a plain item: the next bar popup
    EXPECT_EQ(view.OpenLevels(), 1);
    EXPECT_EQ(view.BarItem(), 2);
    view.Key('F');
    EXPECT_EQ(Commands(), (std::vector<uint32_t>{40206}));
    view.OpenByMnemonic('g');
    view.Key(VK_ESCAPE);   // back to the bar
    EXPECT_TRUE(view.Active());
    EXPECT_FALSE(view.IsOpen());
    view.Key(VK_ESCAPE);
    EXPECT_FALSE(view.Active());
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuViewTest, MouseOpensSwitchesAndChooses) {
    int x, y;
    ASSERT_TRUE(view.BarItemCentre(0, &x, &y));
    EXPECT_TRUE(view.MouseDown(x, y));
    EXPECT_TRUE(view.MouseUp(x, y));   // released on the bar: stays open
    EXPECT_TRUE(view.IsOpen());
    ASSERT_TRUE(view.BarItemCentre(1, &x, &y));
    EXPECT_TRUE(view.MouseMove(x, y));   // moving along the bar switches popups
    EXPECT_EQ(view.BarItem(), 1);
    ASSERT_TRUE(view.ItemCentre(0, 1, &x, &y));   // S&olitaire
    view.MouseMove(x, y);
    EXPECT_EQ(view.OpenLevels(), 2);
    ASSERT_TRUE(view.ItemCentre(1, 2, &x, &y));   // Baker's Dozen, in the second column
    int firstX, firstY;
    ASSERT_TRUE(view.ItemCentre(1, 0, &firstX, &firstY));
    EXPECT_GT(x, firstX);
    EXPECT_EQ(y, firstY);
    view.MouseMove(x, y);
    EXPECT_TRUE(view.MouseUp(x, y));
    EXPECT_FALSE(view.Active());
    EXPECT_EQ(Commands(), (std::vector<uint32_t>{40117}));
    // A click elsewhere closes an open menu and goes nowhere else; with the
    // menu closed it is not the menu's.
    ASSERT_TRUE(view.BarItemCentre(0, &x, &y));
    view.MouseDown(x, y);
    EXPECT_TRUE(view.MouseDown(300, 300));
    EXPECT_FALSE(view.Active());
    EXPECT_FALSE(view.MouseDown(300, 300));
    // A grayed item is not chosen by the mouse either.
    view.MouseDown(x, y);
    ASSERT_TRUE(view.ItemCentre(0, 1, &x, &y));
    view.MouseUp(x, y);
    EXPECT_TRUE(view.IsOpen());
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuViewTest, InertBarOpensNothingAndClosesWhatWasOpen) {
    view.OpenByMnemonic('f');
    os::SetMenuInert(true);
    view.Key(VK_RETURN);
    EXPECT_FALSE(view.Active());
    EXPECT_FALSE(view.OpenByMnemonic('f'));
    int x, y;
    view.BarItemCentre(0, &x, &y);
    EXPECT_TRUE(view.MouseDown(x, y));   // taken, so it reaches nothing else
    EXPECT_FALSE(view.Active());
    os::SetMenuInert(false);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuViewTest, ChangesToTheTreeWhileOpen) {
    view.OpenByMnemonic('g');
    view.Key('O');
    ASSERT_EQ(view.OpenLevels(), 2);
    os::ModifyMenuText(os::GetMenu(), 40153, MF_BYCOMMAND, "&Leave Spades");
    view.Changed();
    EXPECT_EQ(view.OpenLevels(), 2);   // relabelling keeps the chain open
    os::Menu go = os::GetSubMenu(os::GetMenu(), 1);
    os::Menu removed = os::GetSubMenu(go, 1);
    os::RemoveMenu(go, 1, MF_BYPOSITION);
    os::DestroyMenu(removed);
    view.Changed();
    EXPECT_EQ(view.OpenLevels(), 1);   // the nested popup went away
    os::Menu old = os::GetMenu();
    os::SetMenu(os::LoadMenu(126));
    os::DestroyMenu(old);
    view.Changed();
    EXPECT_FALSE(view.Active());
    view.OpenByMnemonic('f');
    view.Key('X');
    EXPECT_EQ(Commands(), (std::vector<uint32_t>{57665}));
}

TEST_F(MenuViewTest, DrawsTheHighlightedItem) {
    std::vector<uint32_t> pixels(640 * 500, 0xFF000000u);
    os::sdl::Canvas canvas{pixels.data(), 640, 500, 640};
    view.OpenByMnemonic('p');
    view.Draw(&canvas);
    int x, y;
    ASSERT_TRUE(view.ItemCentre(0, 0, &x, &y));
    EXPECT_EQ(pixels[static_cast<size_t>(y - 8) * 640 + x], 0xFF0A246Au);   // above the text, in the row
    EXPECT_EQ(pixels[static_cast<size_t>(2) * 640 + 1], 0xFFD4D0C8u);        // the bar's face
    ASSERT_TRUE(view.BarItemCentre(2, &x, &y));
    EXPECT_EQ(pixels[static_cast<size_t>(3) * 640 + x], 0xFF0A246Au);        // its bar item is highlighted
}

}  // namespace
