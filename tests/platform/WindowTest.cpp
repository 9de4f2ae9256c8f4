/*
 * Sends window messages through the headless system to a real Window and checks what comes out:
 * events and commands at the RecordingHost, pixels, menu items, cursors, message boxes and debug
 * lines. Start builds the settings file, Application, Window and host in that order, and TearDown
 * takes them apart, the window before the application. A test may call Start again to run under
 * other settings. Switches that lie outside the fixture, such as drawing when seen or the in-game
 * box, are put back by the test that sets them.
 */
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "TestHost.h"
#include "os/Os.h"
#include "os/headless/Headless.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/System.h"

namespace {
// The sink function has no context argument, so it finds the running test's list through this
// pointer. While it is null, lines are dropped.
std::vector<std::string>* g_lines = nullptr;
void KeepLine(const char* text) {
    if (g_lines)
        g_lines->push_back(text);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { Start("[Settings]\n"); }
    // Tearing down first lets a test restart halfway; on the first call the pointers are null and
    // deleting them does nothing. The settings file is named before the Application and Window
    // exist, so both are created under it. The sink comes last, which keeps the lines of creation
    // out of lines_. host_ and lines_ are not renewed: flags and records set before a restart are
    // still there after it.
    void Start(const std::string& ini) {
        TearDown();
        ASSERT_TRUE(os::Init(os::Backend::Headless));
        SetSettingsFile(dir_.Write("KORVANTE.INI", ini).c_str());
        app_ = new Application;
        window_ = new Window;
        window_->Create();
        SetCurrentGameHost(&host_);
        g_lines = &lines_;
        SetDebugSink(KeepLine);
    }
    void TearDown() override {
        // Sink and host are detached before the window goes, so nothing its destruction sends
        // reaches the test's records. The pointers are set to null because TearDown runs again
        // after each Start.
        SetDebugSink(nullptr);
        g_lines = nullptr;
        SetCurrentGameHost(nullptr);
        delete window_;
        window_ = nullptr;
        delete app_;
        app_ = nullptr;
        SetSettingsFile(nullptr);
        os::Shutdown();
    }
    LRESULT Send(uint32_t m, WPARAM w, LPARAM l = 0) { return os::SendMessage(m, w, l); }
    // The fields of an event that the tests compare, in the order type, key, modifiers, x, y. The
    // navigation flag is not among them and is read from host_.events directly.
    struct Ev {
        int type, key, modifiers, x, y;
        bool operator==(const Ev&) const = default;
    };
    // Empties the host's list, so each check sees only what came since the last one. Read
    // host_.events before calling this, not after.
    std::vector<Ev> Events() {
        std::vector<Ev> v;
        for (const PlatformEvent& e : host_.events)
            v.push_back({e.type, e.key, e.modifiers, e.x, e.y});
        host_.events.clear();
        return v;
    }

    TempDir dir_;
    RecordingHost host_;
    Application* app_ = nullptr;
    Window* window_ = nullptr;
    std::vector<std::string> lines_;
};
}  // namespace

TEST_F(WindowTest, KeyMessagesBecomeEvents) {
    // Codes 1 and 13 carry modifier 2 although no Ctrl key is held down here; 'A' (65) and the
    // left arrow (37) below carry 0.
    Send(WM_CHAR, 1);   // Ctrl+A
    EXPECT_EQ(Events(), (std::vector<Ev>{{4, 1, 2, 0, 0}}));
    Send(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(Events(), (std::vector<Ev>{{21, 13, 2, 0, 0}}));
    Send(WM_KEYDOWN, 'A');
    EXPECT_EQ(Events(), (std::vector<Ev>{{21, 65, 0, 0, 0}}));
    Send(WM_KEYUP, 'A');
    EXPECT_EQ(Events(), (std::vector<Ev>{{22, 65, 0, 0, 0}}));

    Send(WM_KEYDOWN, VK_LEFT);   // navigation: a character event first
    ASSERT_EQ(host_.events.size(), 2u);
    // The flag tells the arrow from a typed '%', whose character code is 37 as well.
    EXPECT_TRUE(host_.events[0].navigation);
    EXPECT_FALSE(host_.events[1].navigation);
    EXPECT_EQ(Events(), (std::vector<Ev>{{4, 37, 0, 0, 0}, {21, 37, 0, 0, 0}}));
    Send(WM_KEYDOWN, VK_SPACE);   // 32 is not a navigation key
    EXPECT_EQ(Events(), (std::vector<Ev>{{21, 32, 0, 0, 0}}));
}

TEST_F(WindowTest, MouseMessagesAreRelativeToThePlayArea) {
    // Offsets of 80 and 60 centre a 640 x 480 area: (800 - 640) / 2 and (600 - 480) / 2.
    window_->PlacePlayArea(800, 600);   // a larger client area: offset (80, 60)
    Send(WM_LBUTTONDOWN, 0, MAKELPARAM(80 + 10, 60 + 20));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(80 + 10, 60 + 20));
    // This click lies left of and above the play area and is still delivered, with negative
    // coordinates: 70 - 80 = -10 and 50 - 60 = -10.
    Send(WM_RBUTTONDOWN, 0, MAKELPARAM(70, 50));
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
    EXPECT_EQ(Events(), (std::vector<Ev>{{1, 0, 8, 10, 20}, {2, 0, 8, 10, 20}, {1, 0, 16, -10, -10}, {3, 0, 0, 20, 40}}));

    // The held Shift adds 1 to the left button's 8, so the click carries 9.
    os::headless::KeyDown(VK_SHIFT);
    os::PeekMessage(nullptr);
    Send(WM_LBUTTONDOWN, 0, MAKELPARAM(80, 60));
    EXPECT_EQ(Events(), (std::vector<Ev>{{1, 0, 9, 0, 0}}));
}

TEST_F(WindowTest, NothingReachesTheGameBeforeTheFirstRoom) {
    host_.room = false;
    Send(WM_KEYDOWN, 'A');
    Send(WM_COMMAND, 57665);
    EXPECT_TRUE(host_.events.empty());
    EXPECT_TRUE(host_.commands.empty());
    // The room number is still 1, so the forced quit comes from the missing room and not from a
    // special room number.
    Send(WM_CLOSE, 0);   // nothing to ask from yet: the program ends
    EXPECT_EQ(host_.quits, (std::vector<bool>{true}));
}

TEST_F(WindowTest, JoystickZonesAndButtons) {
    // Each zone entered sends its own event, 6 for north and 12 for west, before the move event 23
    // with the position. Modifier 64 stands for joystick 1 and 128 for joystick 2.
    Send(MM_JOY1MOVE, 0, MAKELPARAM(0, 0));   // centre to top-left
    EXPECT_EQ(Events(), (std::vector<Ev>{{6, 0, 64, 0, 0}, {12, 0, 64, 0, 0}, {23, 0, 64, 0, 0}}));
    EXPECT_EQ(lines_, (std::vector<std::string>{"GAMEPAD_NORTH_DOWN\n", "GAMEPAD_WEST_DOWN\n"}));
    Send(MM_JOY1MOVE, 0, MAKELPARAM(0, 0));   // no change: nothing
    EXPECT_TRUE(Events().empty());
    // Positions are moved into the upper 16 bits: 0xFFFF becomes 0xFFFF0000, which is negative as
    // an int. The y value 0x8000 is the centre, so only the east zone sends an event. The x is
    // checked first because Events() empties the list.
    Send(MM_JOY2MOVE, 0, MAKELPARAM(0xFFFF, 0x8000));   // joystick 2 east
    ASSERT_EQ(host_.events.size(), 2u);
    EXPECT_EQ(host_.events[1].x, static_cast<int>(0xFFFF0000u));
    EXPECT_EQ(Events()[0], (Ev{10, 0, 128, 0, 0}));
    Send(MM_JOY1MOVE, 0, MAKELPARAM(0x8000, 0x8000));   // back: north and west left
    EXPECT_EQ(Events(), (std::vector<Ev>{{5, 0, 64, 0, 0}, {11, 0, 64, 0, 0},
                                         {23, 0, 64, static_cast<int>(0x80000000u), static_cast<int>(0x80000000u)}}));

    lines_.clear();
    // 0x100 and 0x200 mark buttons 1 and 2 as changed, and the low bits, 3, say both are down.
    // Only one event comes out, while the debug lines name both buttons.
    Send(MM_JOY1BUTTONDOWN, 0x100 | 0x200 | 3);   // both between two polls: the higher decides
    EXPECT_EQ(Events(), (std::vector<Ev>{{15, 0, 64, 0, 0}}));
    EXPECT_EQ(lines_, (std::vector<std::string>{"JOYSTICK_BUTTON_1_DOWN\n", "JOYSTICK_BUTTON_2_DOWN\n"}));
    // 0x800 marks button 4 as changed, with no button left down.
    Send(MM_JOY2BUTTONUP, 0x800);
    EXPECT_EQ(Events(), (std::vector<Ev>{{20, 0, 128, 0, 0}}));
}

TEST_F(WindowTest, CloseAsksTheGameToQuit) {
    // By default the game is asked, so force is false, and the host's refusal leaves the window in
    // place for the next message.
    Send(WM_CLOSE, 0);
    host_.roomNumber = 9004;   // the closing room quits without the question
    Send(WM_CLOSE, 0);
    host_.roomNumber = 1;
    host_.modal = true;        // a modal dialog: nothing
    Send(WM_CLOSE, 0);
    // Three closes leave two entries: the one under the modal dialog never got to the host.
    EXPECT_EQ(host_.quits, (std::vector<bool>{false, true}));

    Start("[Settings]\nConfirmQuit=0\n");
    // Start keeps host_, so the modal flag and the old answers have to be cleared by hand.
    host_.modal = false;
    host_.quits.clear();
    Send(WM_CLOSE, 0);
    EXPECT_EQ(host_.quits, (std::vector<bool>{true}));
}

TEST_F(WindowTest, SystemKeys) {
    EXPECT_FALSE(window_->IsFullScreen());
    // Alt+Enter arrives as a system key and switches both ways; UseDirectDraw has to follow the
    // mode each time.
    Send(WM_SYSKEYDOWN, VK_RETURN);
    EXPECT_TRUE(window_->IsFullScreen());
    EXPECT_TRUE(UseDirectDraw);
    Send(WM_SYSKEYDOWN, VK_RETURN);
    EXPECT_FALSE(window_->IsFullScreen());
    EXPECT_FALSE(UseDirectDraw);

    Send(WM_SYSKEYDOWN, '5');   // no network game: no remark
    host_.network = true;
    Send(WM_SYSKEYDOWN, '5');
    Send(WM_SYSKEYDOWN, '0');
    // The numbers are 202 plus the digit: '5' gives 207 and '0' gives 202. The first '5' left
    // nothing, as no network game was active.
    EXPECT_EQ(host_.remarks, (std::vector<int>{207, 202}));

    host_.modal = true;
    // Under a modal dialog both messages are answered with 0, the result for a message that has
    // been handled.
    EXPECT_EQ(Send(WM_SYSKEYDOWN, 'F'), 0);
    EXPECT_EQ(Send(WM_SYSCOMMAND, SC_MOVE), 0);
}

TEST_F(WindowTest, FullScreenRefusedLeavesTheWindow) {
    // A refused switch must leave both flags as they were, or drawing would go on as if the screen
    // were full.
    os::headless::SetFullScreenAllowed(false);
    window_->EnterFullScreen();
    EXPECT_FALSE(window_->IsFullScreen());
    EXPECT_FALSE(UseDirectDraw);
}

TEST_F(WindowTest, CommandsCursorsAndCaption) {
    Send(WM_COMMAND, 57665);
    EXPECT_EQ(host_.commands, (std::vector<uint32_t>{57665}));
    // Chosen before a dialog opened, dispatched after: nothing runs.
    host_.modal = true;
    Send(WM_COMMAND, 40182);
    host_.modal = false;
    EXPECT_EQ(host_.commands, (std::vector<uint32_t>{57665}));

    window_->SetCursor(window_->CursorSlot(0));
    EXPECT_EQ(os::CurrentCursor(), os::CURSOR_108);
    app_->BeginWait();
    EXPECT_EQ(os::CurrentCursor(), os::CURSOR_WAIT);
    // While waiting, a cursor message over the client area is answered with 1, so default handling
    // doesn't replace the wait cursor. EndWait then brings back the cursor chosen before, not the
    // arrow.
    EXPECT_EQ(Send(WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, 0)), 1);
    EXPECT_EQ(os::CurrentCursor(), os::CURSOR_WAIT);
    app_->EndWait();
    EXPECT_EQ(os::CurrentCursor(), os::CURSOR_108);
    window_->SetCursor(0);
    EXPECT_EQ(os::CurrentCursor(), os::CURSOR_ARROW);

    // The title is UTF-8: the two escaped bytes are one character, the registered sign.
    EXPECT_STREQ(os::WindowTitle(), "Zevra\xC2\xAE Card Games 3");
    window_->SetCaption("Hearts");
    EXPECT_STREQ(os::WindowTitle(), "Hearts");
}

TEST_F(WindowTest, PresentShowsTheBackBuffer) {
    // FillRect includes its right and bottom pixel while Rect excludes them, so 10..19 and {10,
    // 10, 20, 20} are the same block. The buffer keeps red in the low byte and the frame in the
    // high one: 0xFF0000FF is seen as 0xFF0000.
    window_->GetBackBuffer()->FillRect(10, 10, 19, 19, 0xFF0000FFu, 4);
    window_->AddDirtyRect(Rect{10, 10, 20, 20});
    window_->Present();
    EXPECT_EQ(os::headless::FramePixel(15, 15), 0xFF0000u);
    EXPECT_EQ(os::headless::FramePixel(25, 15), 0u);
    EXPECT_EQ(host_.drawn, (std::vector<Rect>{{10, 10, 20, 20}}));

    ScreenBitsPerPixel = 8;   // the palette path: the colour cube's nearest red
    // The inverse table is marked stale before the rebuild so that it is worked out anew. Red 0xF0
    // then comes out as the cube's full red, 0xFF.
    window_->GetPalette()->MarkInverseStale();
    window_->GetPalette()->RebuildInverse();
    window_->GetBackBuffer()->FillRect(30, 30, 39, 39, 0xFF0000F0u, 4);
    window_->AddDirtyRect(Rect{30, 30, 40, 40});
    window_->Present();
    // The depth is a global that outlives this test, so it goes back to 32.
    ScreenBitsPerPixel = 32;
    EXPECT_EQ(os::headless::FramePixel(35, 35), 0xFF0000u);
}

// Presentations whose drawing waits gather their rectangles; the frame is
// drawn and shown once, when it is looked at, and holds what an eager
// presentation of each pass would have shown.
TEST_F(WindowTest, DrawingLeftUntilTheFrameIsLookedAt) {
    // Looking at the frame calls the hook, and the hook finishes the frame of the window handed
    // over as context.
    os::headless::SetFrameWantedHook([](void* w) { static_cast<Window*>(w)->FinishFrame(); }, window_);
    VWindow::SetDrawWhenSeen(true);
    window_->GetBackBuffer()->FillRect(10, 10, 19, 19, 0xFF00FF00u, 4);
    window_->AddDirtyRect(Rect{10, 10, 20, 20});
    window_->Present();
    window_->GetBackBuffer()->FillRect(50, 50, 59, 59, 0xFF0000FFu, 4);
    window_->AddDirtyRect(Rect{50, 50, 60, 60});
    window_->Present();
    window_->Present();   // nothing new
    EXPECT_TRUE(host_.drawn.empty());
    // The count is taken before the first look. That look draws both rectangles in the order they
    // were added and shows them with a single blit; the second finds nothing waiting, so the count
    // rises by 1 only.
    const int blits = os::headless::BlitCount();
    EXPECT_EQ(os::headless::FramePixel(15, 15), 0x00FF00u);
    EXPECT_EQ(os::headless::FramePixel(55, 55), 0xFF0000u);
    EXPECT_EQ(os::headless::BlitCount(), blits + 1);
    EXPECT_EQ(host_.drawn, (std::vector<Rect>{{10, 10, 20, 20}, {50, 50, 60, 60}}));
    EXPECT_EQ(os::headless::FramePixel(15, 15), 0x00FF00u);   // drawn once
    EXPECT_EQ(host_.drawn.size(), 2u);

    // Rectangles thrown away before a presentation are never drawn.
    window_->AddDirtyRect(Rect{70, 70, 80, 80});
    window_->ClearDirtyRects();
    window_->Present();
    window_->FinishFrame();
    EXPECT_EQ(host_.drawn.size(), 2u);

    // The switch is static and the hook holds this window's pointer, so both are undone before
    // TearDown deletes the window. The last Present then draws at once, without a look at the
    // frame.
    VWindow::SetDrawWhenSeen(false);
    os::headless::SetFrameWantedHook(nullptr, nullptr);
    window_->AddDirtyRect(Rect{0, 0, 5, 5});
    window_->Present();
    EXPECT_EQ(host_.drawn.size(), 3u);
}

TEST_F(WindowTest, RoomMenuTexts) {
    static const os::MenuTemplateItem k101[] = {
        {"&File", 0, MF_POPUP, 0},        {"&New Game", 57600, 0, 1},   {"&Save Game", 40054, 0, 1},
        {"&Game", 0, MF_POPUP, 0},        {"&Hearts", 40200, 0, 1},     {"Spac&e", 40159, 0, 1},
        {"Cabi&n", 40158, 0, 1},          {"&Fill Screen\tAlt+Enter", 40206, 0, 1},
    };
    // The count must match the table's 8 entries. Their last field is 0 for a heading and 1 for an
    // item below it.
    os::RegisterMenuTemplate(101, k101, 8);
    host_.home = 9010;
    SetRoomMenu(101);
    // The "Leave" text goes with home room 9010. With home 9000 further down, the same item is
    // plain again, so a new SetRoomMenu doesn't build on the texts of the one before.
    EXPECT_EQ(os::headless::MenuItem(40159).text, "Leave Spac&e");
    EXPECT_EQ(os::headless::MenuItem(40158).text, "Cabi&n");
    EXPECT_TRUE(os::headless::MenuItem(40054).grayed);
    EXPECT_FALSE(os::headless::MenuItem(57600).grayed);
    EXPECT_FALSE(os::headless::MenuItem(40206).checked);

    host_.network = true;
    host_.home = 9000;
    window_->EnterFullScreen();
    SetRoomMenu(101);
    EXPECT_EQ(os::headless::MenuItem(40200).text, "&Hearts Network Game");
    EXPECT_TRUE(os::headless::MenuItem(57600).grayed);
    EXPECT_EQ(os::headless::MenuItem(40159).text, "Spac&e");
    EXPECT_TRUE(os::headless::MenuItem(40206).checked);
}

TEST_F(WindowTest, MessageBoxRouting) {
    // The callback captures nothing, so it can only write to a static list. The list outlives the
    // test, hence the clear.
    static std::vector<std::string> inGame;
    inGame.clear();
    SetInGameMessageBox([](const char* text, const char*, uint32_t) {
        inGame.push_back(text);
        return IDNO;
    });
    // Boxes counted earlier don't matter, as only the difference is checked: the intro and the
    // roomless message use the system's box, the first one doesn't.
    int before = os::headless::MessageBoxCount();
    EXPECT_EQ(ShowMessage("in a room", "T", MB_YESNO), IDNO);
    host_.roomNumber = 9002;   // the intro room uses the system's box
    os::headless::QueueMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(ShowMessage("intro", "T", MB_OKCANCEL), IDCANCEL);
    host_.room = false;
    // No answer is queued for this box; the headless system answers a Yes/No question with Yes.
    EXPECT_EQ(ShowMessage("no room", "T", MB_YESNO), IDYES);
    SetInGameMessageBox(nullptr);
    EXPECT_EQ(inGame, (std::vector<std::string>{"in a room"}));
    EXPECT_EQ(os::headless::MessageBoxCount(), before + 2);
}

// A page that no program could show is said in a box, not left unshown.
TEST_F(WindowTest, APageNoBrowserCouldShowIsSaidInABox) {
    static std::vector<std::string> shown;
    shown.clear();
    SetInGameMessageBox([](const char* text, const char*, uint32_t) {
        shown.push_back(text);
        return IDOK;
    });
    // The host reports an ordinary room here, so the text goes to the in-game box, where the
    // callback catches it.
    Send(WM_DOCUMENT_FAILED, 0, 0);
    SetInGameMessageBox(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("No web browser"), std::string::npos) << shown[0];
}

TEST_F(WindowTest, MaximisedByTheSettingOrANarrowScreen) {
    EXPECT_TRUE(os::Client().maximised);   // "MaximizeWindow" defaults to 1
    Start("[Settings]\nMaximizeWindow=0\n");
    EXPECT_FALSE(os::Client().maximised);
    Send(WM_SIZE, SIZE_MAXIMIZED);   // maximising changes nothing in the file
    EXPECT_EQ(TempDir::Read(dir_.File("KORVANTE.INI")), "[Settings]\nMaximizeWindow=0\n");

    // Start can't be used for this part: the small desktop has to be set after os::Init and before
    // the window is created. It maximises the window although the setting says 0.
    TearDown();
    ASSERT_TRUE(os::Init(os::Backend::Headless));
    os::headless::SetDesktop(os::DesktopInfo{640, 480, 16, 0, 0, 640, 480});
    SetSettingsFile(dir_.Write("KORVANTE.INI", "[Settings]\nMaximizeWindow=0\n").c_str());
    app_ = new Application;
    window_ = new Window;
    window_->Create();
    SetCurrentGameHost(&host_);
    EXPECT_TRUE(os::Client().maximised);
    // The system uses the low four bits of this parameter itself; dragging the caption sends
    // SC_MOVE | 2. A comparison with plain SC_MOVE has to mask them off first.
    EXPECT_EQ(Send(WM_SYSCOMMAND, SC_MOVE | 2), 0);   // the caption can't move the window
    EXPECT_EQ(Send(WM_SYSCOMMAND, SC_SIZE), 0);
}
