// The menu resources, the menu bar of each room and the menu commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "ShellFixture.h"
#include "os/Os.h"
#include "os/headless/Headless.h"
#include "os/sdl/MenuView.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "shell/Help.h"
#include "shell/MenuIds.h"
#include "table/BoardRoom.h"
#include "table/TableHooks.h"

namespace {

// One line per item: indent by depth, text, [id], grayed, checked, barbreak.
void Dump(os::Menu menu, int depth, std::string* out) {
    for (int i = 0; i < os::GetMenuItemCount(menu); ++i) {
        // Items are addressed by position, because separators and popups have no command number to
        // find them by.
        int state = os::GetMenuState(menu, static_cast<uint32_t>(i), MF_BYPOSITION);
        // Without the mask a popup could be misread. With the usual Windows values, eight items
        // put 0x800 in the state, which is the separator flag, and the popup would be listed as
        // "-". The flags tested for popups below all fit in the low byte.
        if (os::GetSubMenu(menu, i))
            state &= 0xFF;   // a popup's item count is in the high byte
        std::string line(static_cast<size_t>(depth) * 2, ' ');
        if (state & MF_SEPARATOR) {
            line += "-";
        } else {
            char text[128];
            os::GetMenuString(menu, static_cast<uint32_t>(i), text, sizeof text, MF_BYPOSITION);
            line += text;
            os::Menu sub = os::GetSubMenu(menu, i);
            // Popups are listed without a number, which is why the expected texts give the
            // solitaire entry no brackets.
            if (!sub)
                line += " [" + std::to_string(os::GetMenuItemID(menu, i)) + "]";
            if (state & MF_GRAYED)
                line += " grayed";
            if (state & MF_CHECKED)
                line += " checked";
            if (state & MF_MENUBARBREAK)
                line += " break";
        }
        *out += line + "\n";
        // The children follow their parent directly, one level deeper, so the listing reads in
        // menu order.
        if (os::Menu sub = os::GetSubMenu(menu, i))
            Dump(sub, depth + 1, out);
    }
}

// Loads a fresh menu, lists it and destroys it, leaving the current menu bar alone. A number that
// cannot be loaded gives an empty string, so the comparison fails with the whole expected text in
// view.
std::string Listing(int number) {
    os::Menu menu = os::LoadMenu(number);
    std::string out;
    if (menu)
        Dump(menu, 0, &out);
    os::DestroyMenu(menu);
    return out;
}

// The game list with the solitaire popup; own is the room's game item.
std::string GameList(const std::string& own, bool solitaireChecked) {
    // The numbers are kept as text because they are pasted into the expected lines. Solitaire's is
    // empty, as it is a popup and is written by a branch of its own.
    const char* games[][2] = {{"&Bridge", "40064"},    {"Cra&zy Eights", "40065"}, {"&Cribbage", "40066"},
                              {"&Euchre", "40067"},    {"&Gin Rummy", "40068"},    {"Go &Fish", "40114"},
                              {"&Hearts", "40069"},    {"&Memory Match", "40111"}, {"&Old Maid", "40071"},
                              {"Pi&nochle", "40110"},  {"&Poker", "40072"},        {"S&olitaire", ""},
                              {"Sp&ades", "40056"},    {"&War", "40075"}};
    // Sorted by name and not by number: Four Free, 40145, stands between 40128 and 40129. The
    // order matters, because the listing is compared as one text.
    const char* kinds[][2] = {
        {"Aces Up", "40116"},     {"Baker's Dozen", "40117"}, {"Beleaguered Castle", "40118"},
        {"Bowling", "40119"},     {"Bristol", "40120"},       {"Calculation", "40121"},
        {"Canfield", "40122"},    {"Cribbage Square", "40123"}, {"Eagle Wing", "40124"},
        {"Eight Off", "40125"},   {"Eliminator", "40126"},    {"Flower Garden", "40127"},
        {"Fortress", "40128"},    {"Four Free", "40145"},     {"Gaps", "40129"},
        {"Golf", "40130"},        {"Klondike", "40131"},      {"La Belle Lucie", "40132"},
        {"Nestor", "40133"},      {"Penguin", "40134"},       {"Poker Square", "40135"},
        {"Pyramid", "40136"},     {"Scorpion", "40137"},      {"Seahaven Towers", "40155"},
        {"Shamrocks", "40138"},   {"Slide", "40139"},         {"Spiderette", "40140"},
        {"Strategy", "40141"},    {"Triplets", "40142"},      {"Yukon", "40143"}};
    std::string out;
    for (auto& g : games) {
        std::string name = g[0];
        if (name == "S&olitaire") {
            out += "  S&olitaire" + std::string(solitaireChecked ? " checked" : "") + "\n";
            for (auto& k : kinds) {
                std::string kind = k[0];
                // The list has thirty kinds, and a break before the 11th and the 21st splits it
                // into three columns of ten.
                bool column = kind == "Eliminator" || kind == "Poker Square";
                out += "    " + kind + " [" + k[1] + "]" + (column ? " break" : "") + "\n";
            }
        } else {
            // A room's own game is both grayed and checked. An empty own matches no name, which is
            // what the home menus and the solitaire room pass.
            out += "  " + name + " [" + g[1] + "]" + (name == own ? " grayed checked" : "") + "\n";
        }
    }
    return out;
}

std::string Preferences(bool seasons) {
    // The text after the tab is part of the item's string in the resource, so the shortcut has to
    // be listed with it. The Seasons line is the one difference between the two forms.
    return std::string("&Preferences\n"
                       "  &Customize... [40161]\n"
                       "  -\n"
                       "  C&ontrols... [40162]\n"
                       "  &Backgrounds... [40167]\n"
                       "  C&ards... [40154]\n") +
           (seasons ? "  &Seasons... [40156]\n" : "") +
           "  -\n"
           "  &Fill Screen\tAlt+Enter [40206]\n";
}

std::string HomeMenu(bool cabin) {
    // The two home menus differ in the cabin line and in Seasons, while the command number 40158
    // stays the same for entering and leaving. Save Game is 40076 here but 40054 in the game
    // rooms, so the File menus cannot share one helper.
    return std::string("&File\n"
                       "  &New Game [57600] grayed\n"
                       "  &Open Game... [57601] grayed\n"
                       "  &Save Game [40076] grayed\n"
                       "  Save Game &As... [40017] grayed\n"
                       "  &Revert to Saved Game [40053] grayed\n"
                       "  -\n"
                       "  E&xit [40011]\n"
                       "Go &To\n"
                       "  &Internet Games... [40157]\n"
                       "  -\n"
                       "  &Face Maker [40211]\n"
                       "  -\n") +
           (cabin ? "  Leave Cabi&n [40158]\n" : "  Cabi&n [40158]\n") +
           "  Spac&e [40159]\n"
           "  -\n" +
           GameList("", false) +
           "&Game\n"
           "  &Players... [40160]\n"
           "  &Statistics.. [40182]\n" +
           Preferences(cabin) +
           "&Help\n"
           "  &About Zevra Card Games [40004]\n"
           "  &Contents [40005]\n"
           "  &Index [40007]\n"
           "  &Help on Help [40006]\n"
           "  C&redits [40092]\n";
}

std::string GameFile() {
    // Shared by the game rooms. Revert is grayed in the resource itself; the graying of saving and
    // opening is added when a room shows its menu, so it does not appear in these listings.
    return "&File\n"
           "  &New Game [57600]\n"
           "  &Open Game... [57601]\n"
           "  &Save Game [40054]\n"
           "  Save Game &As... [40017]\n"
           "  &Revert to Saved Game [40053] grayed\n"
           "  -\n"
           "  E&xit [40011]\n";
}

std::string GameGoTo(const std::string& leave, const std::string& own, bool solitaire) {
    // The leave label is passed in whole, because its wording and letter vary, but the command is
    // 40153 for each game. For solitaire, own is empty and the popup is checked instead of an
    // item.
    return "Go &To\n"
           "  " + leave + " [40153]\n"
           "  -\n"
           "  &Internet Games... [40157]\n"
           "  -\n" +
           GameList(own, solitaire);
}

std::string GamePopup(bool standings) {
    // The standings flag removes no line. It decides whether Current Standings is grayed in the
    // resource, as it is for Spades and War.
    return std::string("&Game\n"
                       "  &Getting Started... [40163]\n"
                       "  -\n"
                       "  &Players... [40160]\n"
                       "  &Settings... [40165]\n"
                       "  S&tatistics... [40182]\n") +
           "  C&urrent Standings... [40185]" + (standings ? "" : " grayed") + "\n";
}

std::string GameHelp(const std::string& about, const std::string& id) {
    return "&Help\n"
           "  " + about + " [" + id + "]\n"
           "  About &Zevra Card Games... [40004]\n";
}

TEST(Menus, HomeMenusAsListed) {
    // These tests use no fixture, so each one registers the menus itself before loading them.
    RegisterShellMenus();
    EXPECT_EQ(Listing(101), HomeMenu(false));
    EXPECT_EQ(Listing(127), HomeMenu(true));
}

TEST(Menus, GameRoomMenusAsListed) {
    RegisterShellMenus();
    EXPECT_EQ(Listing(109), GameFile() + GameGoTo("&Leave Hearts", "&Hearts", false) + GamePopup(true) +
                                Preferences(false) + GameHelp("&About Hearts...", "40036"));
    EXPECT_EQ(Listing(111), GameFile() + GameGoTo("&Leave Spades", "Sp&ades", false) + GamePopup(false) +
                                Preferences(false) + GameHelp("About &Spades...", "40057"));
    // Solitaire has an Actions menu with Undo between Game and Preferences, which is why it is not
    // a row in the table of the next test.
    EXPECT_EQ(Listing(123), GameFile() + GameGoTo("&Leave Solitaire", "", true) + GamePopup(true) +
                                "&Actions\n  &Undo\tCtrl+Z [40045]\n" + Preferences(false) +
                                GameHelp("About &Solitaire...", "40031"));
}

TEST(Menus, BridgeAndWarHaveTheirActions) {
    RegisterShellMenus();
    std::string bridge = Listing(118);
    // Bridge writes "Lea&ve" and has no dots after Internet Games, so GameGoTo cannot produce its
    // menu and only the differing parts are searched for.
    EXPECT_NE(bridge.find("  Lea&ve Bridge [40153]\n  -\n  &Internet Games [40157]\n"), std::string::npos);
    // The text starts at the Actions title and runs on to the Preferences title, so an item added
    // or missing at either end of the menu fails the search.
    EXPECT_NE(bridge.find("&Actions\n"
                          "  Review &Auction [40100]\n"
                          "  -\n"
                          "  Re&deal Hand [40101]\n"
                          "  Re&bid Hand [40102]\n"
                          "  Re&play Hand [40103]\n"
                          "  -\n"
                          "  &Save Hand [40104]\n"
                          "  &Restore Hand [40105]\n&Preferences\n"),
              std::string::npos);
    std::string war = Listing(121);
    EXPECT_NE(war.find("&Actions\n  &Play Card <spacebar> [40109]\n&Preferences\n"), std::string::npos);
    EXPECT_NE(war.find("  C&urrent Standings... [40185] grayed\n"), std::string::npos);
    EXPECT_NE(war.find("  &War [40075] grayed checked\n"), std::string::npos);
    // The other game rooms, whole.
    struct {
        int menu;
        // The Help label is spelled out for each room, because the place of the letter and the
        // closing dots differ: "&About Pinochle..." but "About &Memory Match".
        const char *leave, *own, *about, *id;
        bool standings;
    } const rooms[] = {
        {105, "&Leave Old Maid", "&Old Maid", "About &Old Maid...", "40032", true},
        {106, "&Leave Gin Rummy", "&Gin Rummy", "About &Gin Rummy...", "40029", true},
        {110, "&Leave Euchre", "&Euchre", "About &Euchre...", "40038", true},
        {112, "&Leave Cribbage", "&Cribbage", "About &Cribbage...", "40098", true},
        {114, "&Leave Crazy Eights", "Cra&zy Eights", "About &Crazy Eights...", "40097", true},
        {115, "&Leave Poker", "&Poker", "About &Poker...", "40052", true},
        {116, "&Leave Memory Match", "&Memory Match", "About &Memory Match", "40113", false},
        {122, "&Leave Go Fish", "Go &Fish", "About &Go Fish", "40112", true},
        {124, "&Leave Pinochle", "Pi&nochle", "&About Pinochle...", "40186", false},
    };
    for (const auto& r : rooms)
        EXPECT_EQ(Listing(r.menu), GameFile() + GameGoTo(r.leave, r.own, false) + GamePopup(r.standings) +
                                       Preferences(false) + GameHelp(r.about, r.id))
            << r.menu;
}

TEST(Menus, SmallMenus) {
    RegisterShellMenus();
    EXPECT_EQ(Listing(102), "&Game\n  &Leave Credits [40008]\n  E&xit [40011]\n");
    EXPECT_EQ(Listing(113), "&Internet\n  &Leave Internet [40009]\n  E&xit [40011]\n");
    EXPECT_EQ(Listing(126), "&File\n  E&xit [40011]\n");
    EXPECT_EQ(Listing(130), "&Face Maker\n  &Save Face [40209]\n  &Load Face [40210]\n  &Close [40208]\n");
    EXPECT_EQ(Listing(117),
              "&Chat\n"
              "  &Balloons && Log [40078]\n"
              "  Balloons &Only [40079]\n"
              "  &Log Only [40080]\n"
              "  Start &Chat Line\t<Enter> [40088]\n"
              "  &Slow [40085]\n"
              "  &Medium [40086]\n"
              "  &Fast [40087]\n"
              "  F&ade [40089]\n");
}

// ---- the menu bar of a room ------------------------------------------------------

using MenuBar = ShellTest;

// Alt and a top item's letter opens that item in every bar: Alt+T the Go To
// menu, Alt+G the Game menu, and no two top items of a bar (nor the Chat
// popup of a network game) share a letter.
TEST_F(MenuBar, EveryTopItemOpensByItsOwnLetter) {
    StartGame();
    os::sdl::Font font;
    // The menu view needs a loaded font, so the test stops here on a machine that does not have
    // this file.
    ASSERT_TRUE(font.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12));
    // The Chat popup is not part of these bars, so its letter is taken from the label and compared
    // with every top item below.
    const char chatLetter = os::sdl::ParseMenuLabel("&Chat").mnemonic;
    const struct {
        int menu;
        bool game;
    } bars[] = {{101, false}, {127, false}, {105, true}, {106, true}, {109, true}, {110, true},
                {111, true},  {112, true},  {114, true}, {115, true}, {116, true}, {118, true},
                {121, true},  {122, true},  {123, true}, {124, true}};
    for (const auto& bar : bars) {
        SCOPED_TRACE(testing::Message() << "menu " << bar.menu);
        os::Menu old = os::GetMenu();
        // The new menu is set before the old one is destroyed, so the current menu is at no time
        // one that has been freed.
        os::SetMenu(os::LoadMenu(bar.menu));
        os::DestroyMenu(old);
        // A new view for each bar keeps an open item or a layout from carrying over from the
        // previous menu.
        os::sdl::MenuView view(&font);
        view.SetArea(640, 500);
        os::Menu menu = os::GetMenu();
        bool goTo = false, gamePopup = false;
        for (int i = 0; i < os::GetMenuItemCount(menu); ++i) {
            char text[64] = "";
            os::GetMenuString(menu, static_cast<uint32_t>(i), text, sizeof text, MF_BYPOSITION);
            os::sdl::MenuLabel label = os::sdl::ParseMenuLabel(text);
            ASSERT_NE(label.mnemonic, 0) << text;
            // This is how a shared letter is found. A letter opens one item, so if items 1 and 3
            // had the same one, at least one of them would open with the other's index and fail
            // the next check.
            ASSERT_TRUE(view.OpenByMnemonic(label.mnemonic)) << text;
            EXPECT_EQ(view.BarItem(), i) << text;
            EXPECT_NE(label.mnemonic, chatLetter) << text;
            // Closed again so that the next letter is tried on a bar with nothing open.
            view.Close();
            // The parsed label has lost its ampersand and the letter is in lower case, so "Go &To"
            // is matched as "Go To" and 't'. The flags gather over the whole bar, because the
            // item's position is not what is being tested.
            goTo = goTo || (label.text == "Go To" && label.mnemonic == 't');
            gamePopup = gamePopup || (label.text == "Game" && label.mnemonic == 'g');
        }
        EXPECT_TRUE(goTo);
        EXPECT_TRUE(gamePopup);
    }
}

TEST_F(MenuBar, GamesWithoutRoomsAndMissingDialogsAreGrayed) {
    // Hearts is the one game with a room here, so its item is the control for all the grayed ones.
    RegisterFakeGameRooms({2});
    StartGame();
    SetRoomMenu(101);
    EXPECT_FALSE(os::headless::MenuItem(40069).grayed) << "Hearts exists";
    // Besides the other games, this includes the first and the last solitaire kind, since a kind
    // is no use without the solitaire room.
    for (uint32_t id : {40064u, 40065u, 40066u, 40067u, 40068u, 40114u, 40111u, 40071u, 40110u, 40072u, 40056u,
                        40075u, 40116u, 40143u})
        EXPECT_TRUE(os::headless::MenuItem(id).grayed) << id;
    os::Menu goTo = os::GetSubMenu(os::GetMenu(), 1);
    // The popup has no command number and must be found by position. In the Go To menu of the
    // start room, seven entries come before the games, at 0 to 6, and Solitaire is the twelfth
    // game entry: 7 + 11 = 18.
    int state = os::GetMenuState(goTo, 18, MF_BYPOSITION);   // the solitaire popup
    EXPECT_TRUE(state & MF_GRAYED);
    // These commands open something that a hook supplies. No such hook is set yet, so they are
    // grayed.
    for (uint32_t id : {40160u, 40182u, 40161u, 40162u, 40167u, 40154u, 40211u})
        EXPECT_TRUE(os::headless::MenuItem(id).grayed) << id;
    // These work without any hook, so they must stay available.
    for (uint32_t id : {40157u, 40158u, 40159u, 40004u, 40005u, 40092u, 40206u, 40011u})
        EXPECT_FALSE(os::headless::MenuItem(id).grayed) << id;

    // With the solitaire room, only the kinds that can be played are offered.
    Hooks().showPlayerSetup = [] {};
    // Kind numbers follow the list from 100: Four Free is 14th, so 113, and Klondike is 17th, so
    // 116. Their menu numbers, 40145 and 40131, do not have that order, so the two cannot be
    // converted by one subtraction.
    Hooks().solitaireKindExists = [](int kind) { return kind == 116 || kind == 113; };
    RegisterFakeGameRooms({0});
    // Set again after the hooks and the new room, because the graying is worked out when a room's
    // menu is set. Player Setup is now available although its hook does nothing: that it exists is
    // enough.
    SetRoomMenu(101);
    EXPECT_FALSE(os::headless::MenuItem(40160).grayed);
    EXPECT_FALSE(os::headless::MenuItem(40131).grayed);
    EXPECT_FALSE(os::headless::MenuItem(40145).grayed);
    for (uint32_t id : {40116u, 40130u, 40155u, 40143u})
        EXPECT_TRUE(os::headless::MenuItem(id).grayed) << id;
    // The popup itself is available again as soon as the solitaire room exists, even though most
    // of its kinds stay grayed.
    EXPECT_FALSE(os::GetMenuState(os::GetSubMenu(os::GetMenu(), 1), 18, MF_BYPOSITION) & MF_GRAYED);
}

TEST_F(MenuBar, HeartsRoomShowsItsMenu) {
    RegisterFakeGameRooms({2});
    StartGame();
    game->RequestRoom(2);
    Pass();
    // Read from the bar that is showing, so this covers the room change as well as the resource.
    os::headless::MenuItemState hearts = os::headless::MenuItem(40069);
    EXPECT_TRUE(hearts.grayed);
    EXPECT_TRUE(hearts.checked);
    EXPECT_EQ(hearts.text, "&Hearts");
    // Saving waits for a game that can be saved.
    EXPECT_TRUE(os::headless::MenuItem(40054).grayed);
    EXPECT_TRUE(os::headless::MenuItem(40017).grayed);
    EXPECT_FALSE(os::headless::MenuItem(57600).grayed);
    // Opening a game needs the saved-game service.
    EXPECT_TRUE(os::headless::MenuItem(57601).grayed);
    Hooks().savedGamesPresent = [] { return true; };
    // The hook was set while the room was already open, so the test goes home and back to have the
    // menu set up with it.
    game->RequestRoom(kRoomHome);
    Pass();
    game->RequestRoom(2);
    Pass();
    EXPECT_FALSE(os::headless::MenuItem(57601).grayed);
}

TEST_F(MenuBar, TheTableOffersSavingOnlyWithTheSavedGameService) {
    RegisterFakeGameRooms({2});
    StartGame();
    game->RequestRoom(2);
    Pass();
    // Asks for saving to be turned on, which has no effect while there is no service to save with.
    BoardRoom::EnableSaveMenu(1);
    EXPECT_TRUE(os::headless::MenuItem(40054).grayed);
    EXPECT_TRUE(os::headless::MenuItem(40017).grayed);
    // The maker returns null, and that is enough: the menu depends on a maker being set and not on
    // what it makes.
    TableServices().makeBoardSave = [] { return static_cast<BoardSave*>(nullptr); };
    BoardRoom::EnableSaveMenu(1);
    EXPECT_FALSE(os::headless::MenuItem(40054).grayed);
    EXPECT_FALSE(os::headless::MenuItem(40017).grayed);
    // The table services are shared by the whole process. Left in place, this maker would turn
    // saving on in later tests that expect it grayed.
    TableServices().makeBoardSave = nullptr;
}

// ---- the commands ------------------------------------------------------------

bool g_session = false;
// Put into the session hooks by StartSession, so a test can enter a room first and have the
// session begin afterwards.
bool SessionExists() { return g_session; }
// The hooks add a line here when they run, so one comparison checks which of them ran, with what
// argument and in what order.
std::vector<std::string> g_calls;

class Commands : public ShellTest {
protected:
    // The fake rooms are registered before the Game starts. Solitaire, Hearts and Spades are
    // enough: one room that changes in place and two games to move between.
    void SetUp() override {
        ShellTest::SetUp();
        g_session = false;
        g_calls.clear();
        RegisterFakeGameRooms({0, 2, 3});
        StartGame();
    }
    // Checks that the room was really reached, since a command tested in the wrong room could pass
    // for the wrong reason. The ASSERT ends this helper, not the test that called it.
    void Enter(int room) {
        game->RequestRoom(room);
        Pass();
        ASSERT_EQ(game->GetRoomNumber(), room);
    }
    // Goes straight to the command handler, as if the item had been chosen. The pass afterwards
    // carries out a room change the command asked for, so the new room can be checked right away.
    void Command(uint32_t id) {
        OnMenuCommand(id);
        Pass();
    }
    void StartSession() {
        g_session = true;
        NetworkSessionHooks h;
        h.exists = SessionExists;
        SetNetworkSessionHooks(h);
    }
    // Looks for a line that begins with "open" and contains the given text. Taking the log empties
    // it, so a second call sees only what was logged since, and two different texts cannot be
    // looked for in the same lines.
    bool Opened(const std::string& what) {
        std::vector<std::string> log = TakeOsLog();
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find("open") == 0 && l.find(what) != std::string::npos; });
    }
};

// The line break is part of the message, so the comparison also fixes where the text wraps.
const char kLeaveHearts[] = "You have a game of Hearts in progress.  Are you sure you want\nto leave?";

TEST_F(Commands, LeavingAsksOnlyAfterAHandWasPlayed) {
    Enter(2);
    Command(40153);   // before the first hand: at once
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(game->GetRoomNumber(), 9000);

    Enter(2);
    // Zero means that the first hand has been played. A room just entered still has another value,
    // which is why the first leave above did not ask.
    GameRoom()->preGame = 0;
    // Each message box takes its reply from this list, so it has to be filled before the command
    // that asks.
    fake.answers = {IDNO};
    Command(40153);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, kLeaveHearts);
    EXPECT_EQ(fake.boxes[0].caption, "Leaving");
    // Only the yes-and-no bits are compared, so the box may carry an icon or other style flags as
    // well.
    EXPECT_EQ(fake.boxes[0].flags & MB_YESNO, MB_YESNO);
    EXPECT_EQ(game->GetRoomNumber(), 2);

    fake.answers = {IDYES};
    Command(40056);   // another game: the same question
    // The boxes add up over the test: one from the answer No and one from this answer Yes. Spades
    // is the game entered, number 3.
    EXPECT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(game->GetRoomNumber(), 3);
}

TEST_F(Commands, InANetworkGameEveryLeaveAsks) {
    Enter(2);
    // preGame is left as it was on entering, so no hand has been played and the question can come
    // only from the session. The player is asked even at the point where a local game would let go
    // at once.
    StartSession();
    fake.answers = {IDNO};
    Command(40153);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, kLeaveHearts);
    EXPECT_EQ(game->GetRoomNumber(), 2);
}

TEST_F(Commands, SolitaireKindSwitchesInPlaceAfterAskingAboutTheRunningKind) {
    Hooks().solitaireNewKind = [](int kind) { g_calls.push_back("kind " + std::to_string(kind)); };
    Enter(0);
    // Kept so that the same pointer afterwards shows the switch took place without a new room.
    kelRoom* room = game->GetRoom();
    GameRoom()->preGame = 0;
    fake.answers = {IDYES};
    Command(40131);   // Klondike
    ASSERT_EQ(fake.boxes.size(), 1u);
    // The question names the kind being left, Four Free, and not the one chosen. It must therefore
    // be put together before SolitaireCurrentKind changes.
    EXPECT_EQ(fake.boxes[0].text, "You have a game of Four Free in progress.  Are you sure you want\nto leave?");
    EXPECT_EQ(SolitaireCurrentKind, 116);
    EXPECT_EQ(game->GetRoom(), room);
    EXPECT_EQ(g_calls, std::vector<std::string>{"kind 116"});

    fake.answers = {IDNO};
    Command(40143);   // Yukon, answered No
    // No must stop the command before anything is changed: the kind is still 116 and the hook has
    // not run a second time.
    EXPECT_EQ(SolitaireCurrentKind, 116);
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(Commands, SolitaireKindFromTheStartRoomEntersSolitaire) {
    // There is no running kind to ask about here. The kind is set and the room entered by the one
    // command, so the room opens with Bowling and not with the kind used before.
    Command(40119);   // Bowling
    EXPECT_EQ(SolitaireCurrentKind, 103);
    EXPECT_EQ(game->GetRoomNumber(), 0);
}

TEST_F(Commands, SavingAndOpeningReachTheRoomInOrder) {
    Enter(2);
    FakeGameRoom* room = GameRoom();
    // Saving runs in a fixed order: the seats are written, the game state is packed, and then the
    // dialog opens, with 0 for Save and 1 for Save As. The dialog comes last so that what it saves
    // is already up to date.
    Command(40054);
    Command(40017);
    Command(57600);
    Command(40185);
    EXPECT_EQ(room->calls, (std::vector<std::string>{"WriteSaveSeats", "PackGameState", "SaveGameDialog 0",
                                                     "WriteSaveSeats", "PackGameState", "SaveGameDialog 1",
                                                     "NewGame", "ShowStandings"}));
    room->calls.clear();
    // Opening and reverting use the same dialog call with 2 and 3. They write the seats but do not
    // pack the state, since the current game is about to be replaced and not stored.
    Command(57601);   // before the first hand: no question
    Command(40053);
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(room->calls, (std::vector<std::string>{"WriteSaveSeats", "SaveGameDialog 2", "WriteSaveSeats",
                                                     "SaveGameDialog 3"}));
    room->calls.clear();
    room->preGame = 0;
    // Two replies, one for each command below. With No, neither command gets as far as writing the
    // seats, so the list of calls stays empty.
    fake.answers = {IDNO, IDNO};
    Command(57601);
    Command(40053);
    ASSERT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(fake.boxes[0].text, "Are you sure you want to end your current game and open another?");
    EXPECT_EQ(fake.boxes[0].caption, "Open Game");
    EXPECT_EQ(fake.boxes[1].text, "Are you sure you want to revert?");
    EXPECT_EQ(fake.boxes[1].caption, "Revert Game");
    EXPECT_TRUE(room->calls.empty());
}

TEST_F(Commands, CabinAndSpaceChangeTheHome) {
    // One command both enters and leaves the cabin, depending on where the player is. It changes
    // the home room stored by the Game as well as the open room, so a later trip home ends in the
    // same place.
    Command(40158);
    EXPECT_EQ(game->HomeRoom(), 9012);
    EXPECT_EQ(game->GetRoomNumber(), 9012);
    Command(40158);   // "Leave Cabin"
    EXPECT_EQ(game->HomeRoom(), 9000);
    EXPECT_EQ(game->GetRoomNumber(), 9000);
    Command(40159);
    EXPECT_EQ(game->GetRoomNumber(), 9010);
    // The rooms are visited as 9000, 9012, 9000, 9010, 9012, 9010, 9000. Each command leads to its
    // own room from elsewhere and back to the start room when it is already there, so leaving
    // space does not return to the cabin visited before it.
    Command(40158);   // from space straight to the cabin
    EXPECT_EQ(game->GetRoomNumber(), 9012);
    Command(40159);
    EXPECT_EQ(game->GetRoomNumber(), 9010);
    Command(40159);
    EXPECT_EQ(game->GetRoomNumber(), 9000);
}

TEST_F(Commands, CreditsAndLeavingThem) {
    // No hand is in progress, so both steps happen without a question, each within the single pass
    // that Command makes.
    Command(40092);
    EXPECT_EQ(game->GetRoomNumber(), 9006);
    Command(40008);
    EXPECT_EQ(game->GetRoomNumber(), 9000);
}

TEST_F(Commands, InternetPageOpensFromTheStartRoomWithoutAsking) {
    // Starting the Game may have logged something, so the log is emptied before the command whose
    // effect is being checked.
    TakeOsLog();
    Command(40157);
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(Opened("https://"));
    Enter(2);
    // With a hand played, the page counts as leaving the game. The answer No has to prevent the
    // page from opening, not just keep the room.
    GameRoom()->preGame = 0;
    fake.answers = {IDNO};
    Command(40157);
    EXPECT_EQ(fake.boxes.size(), 1u);
    EXPECT_FALSE(Opened("https://"));
}

TEST_F(Commands, RoomlessCommandsDoNothingOutsideTheirRooms) {
    // All the hooks are set, so silence below means that the command was held back because of the
    // room, and not that there was nothing to call.
    Hooks().solitaireUndo = [] { g_calls.push_back("undo"); };
    Hooks().warPlayCard = [] {
        g_calls.push_back("war");
        return 1;
    };
    Hooks().bridgeAction = [](uint32_t c) { g_calls.push_back("bridge " + std::to_string(c)); };
    Hooks().chatMenuCommand = [](uint32_t c) { g_calls.push_back("chat " + std::to_string(c)); };
    // Undo, the War card, a Bridge action and a chat command are sent in the start room, where
    // none of them has anything to act on.
    Command(40045);
    Command(40109);
    Command(40101);
    Command(40078);
    EXPECT_TRUE(g_calls.empty());
    Enter(0);
    Command(40045);
    // Chat depends on the session and not on the game: 40078 was dropped before there was one, and
    // 40086 now gets through from the solitaire room.
    StartSession();
    Command(40086);
    // 40081 lies between the numbers of the Chat menu but belongs to none of its items, so a plain
    // test from the lowest to the highest number would wrongly pass it on.
    Command(40081);   // not a chat command
    EXPECT_EQ(g_calls, (std::vector<std::string>{"undo", "chat 40086"}));
}

TEST_F(Commands, DialogCommandsOpenTheirDialogs) {
    Hooks().showControls = [](int page) { g_calls.push_back("controls " + std::to_string(page)); };
    Hooks().showStatistics = [](int g) { g_calls.push_back("stats " + std::to_string(g)); };
    Hooks().showPlayerSetup = [] { g_calls.push_back("players"); };
    Hooks().showCustomize = [] { g_calls.push_back("customize"); };
    Hooks().showRules = [] { g_calls.push_back("rules"); };
    Hooks().showGettingStarted = [](int g) { g_calls.push_back("started " + std::to_string(g)); };
    Enter(3);
    // Controls, Backgrounds and Cards open one dialog on pages 0, 1 and 2. Statistics and Getting
    // Started receive the number of the current room, which is why the test enters 3 and not 0,
    // the value of the first page.
    for (uint32_t id : {40162u, 40167u, 40154u, 40182u, 40160u, 40161u, 40165u, 40163u})
        Command(id);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"controls 0", "controls 1", "controls 2", "stats 3", "players",
                                                 "customize", "rules", "started 3"}));
    // Getting Started chosen from the menu counts as shown for this visit.
    g_calls.clear();
    game->ShowGettingStarted(3);
    EXPECT_TRUE(g_calls.empty());
    // Entering another room begins a new visit, so the first call opens the dialog and the second,
    // in the same visit, does not.
    Enter(2);
    game->ShowGettingStarted(2);
    game->ShowGettingStarted(2);
    EXPECT_EQ(g_calls, std::vector<std::string>{"started 2"});
    // A zero in the game's byte of the record turns the automatic showing off. The visit to room 3
    // is new, yet the count stays at the one call made for game 2.
    game->Record().bytes[urec::kGettingStarted + 3] = 0;
    Enter(3);
    game->ShowGettingStarted(3);
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(Commands, HelpOpensTheProgramsPagesOrSaysItIsMissing) {
    // The whole buffer is saved, not just its text, because ProgramFolder is a global that the
    // test overwrites and copies back at the end.
    char saved[sizeof ProgramFolder];
    std::memcpy(saved, ProgramFolder, sizeof saved);
    // Ends in a slash so that page names such as help/index.html can follow it directly.
    std::string folder = Folder() + "/";
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", folder.c_str());
    std::filesystem::create_directory("help");
    // Each stream is a temporary and closes at the end of its line, so both pages exist on disk
    // before the first command looks for them.
    std::ofstream("help/topic26.html") << "<html></html>";
    std::ofstream("help/index.html") << "<html></html>";
    TakeOsLog();
    Command(40036);   // About Hearts
    EXPECT_TRUE(Opened("help/topic26.html"));
    Command(40005);
    EXPECT_TRUE(Opened("help/index.html"));
    EXPECT_TRUE(fake.boxes.empty());
    // No page was written for this topic. The missing file has to be noticed before anything is
    // opened, so the log shows no attempt and the player gets a message instead.
    Command(40057);   // About Spades: no page
    EXPECT_FALSE(Opened("help"));
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Help is not available.");
    std::memcpy(ProgramFolder, saved, sizeof saved);
}

}  // namespace

namespace {

// Every help command of the menus has a page of its own in help/.
TEST(HelpPages, EveryTopicOfTheMenusHasAPage) {
    // Starts with the topics that do not come from a game's About command; the loop below adds one
    // for each game.
    std::vector<int> topics = {kHelpContents, kHelpIndex, kHelpOnHelp, 1, 1000};
    for (int game = 0; game < kGameCount; ++game) {
        uint32_t command = AboutGameCommand(game);
        // A zero command would mean that the game has no About item, and looking up a topic for it
        // would test nothing, so the test stops there.
        ASSERT_NE(command, 0u) << "game " << game;
        topics.push_back(HelpTopicOfCommand(command));
    }
    for (int topic : topics) {
        char page[32];
        HelpPageName(topic, page);
        // The page name already includes its folder, so it is added to the top of the source tree.
        // The pages are checked where they are kept, without a build or an installed copy.
        std::string path = std::string(ZC_SOURCE_DIR) + "/" + page;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // A file that is missing or empty gives an empty text, so this one search covers both that
        // the page exists and that it has a heading.
        EXPECT_NE(text.find("<h1>"), std::string::npos) << path;
    }
}

}  // namespace
