// The in-game message box on the real application, window and resources
// (headless): input goes through the window procedure as the player's does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/MBDialog.h"
#include "os/Os.h"
#include "os/headless/Headless.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "platform/Window.h"
#include "resources/Resource.h"
#include "resources/writers/TexWriter.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelRoom.h"
#include "scene/kelScript.h"

namespace {

// Writes a picture of one loop with opaque cels that differ only in red: 0, 40, 80 and 120 for
// four. A failed assertion here leaves only this helper, so the caller runs on with the test
// already marked as failed.
void WriteTex(const std::filesystem::path& path, int w, int h, int cels) {
    reswrite::TexLoop loop;
    for (int c = 0; c < cels; ++c) {
        reswrite::TexCel cel;
        cel.width = w;
        cel.height = h;
        cel.rgba.assign(static_cast<size_t>(w * h) * 4, 255);
        for (size_t i = 0; i < cel.rgba.size(); i += 4)
            cel.rgba[i] = static_cast<uint8_t>(40 * c);
        loop.cels.push_back(cel);
    }
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(reswrite::BuildTex({loop}, reswrite::TexOptions(), &bytes));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Entered again on every pass in which the room runs, because each entry sets the timer anew.
class Counter : public kelScript {
public:
    int entered = 0;
    void SetState(int state) override {
        kelScript::SetState(state);
        ++entered;
        SetTimer(1);
    }
};

class RoomGame : public kelGame {
public:
    Counter* roomScript = nullptr;
    void ChangeRoom(int room) override {
        kelGame::ChangeRoom(room);
        // A negative number leaves the game without a new room, and roomScript keeps its old
        // value.
        if (room < 0)
            return;
        auto* r = new kelRoom;
        // Makes the new room current only if there is none after its construction; a room already
        // in place is not replaced.
        if (!GetRoom())
            SetRoom(r);
        r->Init();
        roomScript = new Counter;
        r->SetScript(roomScript);
    }
};

// What a pass hook saw while a box was open.
struct During {
    int calls = 0;
    bool secondButtonVisible = false;
    bool menuRefused = false;
    // Stays -1 if no box was open on the first pass watched.
    int tick = -1;
    int nestedAnswer = 0;
    bool nest = false;
    bool quit = false;
};
// Global because the pass hook is a plain function without an argument. A test resets it before
// each box it wants watched.
During g_during;

// Called on each pass. It looks at the open box once, on the first call after a reset, and only
// counts from then on. That limit also stops the nested case: the inner box runs passes of its
// own, which would otherwise open yet another box.
void Watch() {
    ++g_during.calls;
    kelRoom* room = CurrentRoom();
    auto* box = room ? dynamic_cast<MBDialog*>(room->GetModalPlane()) : nullptr;
    if (!box || g_during.calls != 1)
        return;
    g_during.secondButtonVisible = box->GetButton2() && box->GetButton2()->IsVisible();
    // A refused command returns false, so this is true when the open box holds the menu back.
    g_during.menuRefused = !os::headless::MenuCommand(901);
    g_during.tick = GameTick();
    if (g_during.quit)
        CurrentGame()->Quit(true);
    if (g_during.nest) {
        // Enter is queued before the inner box opens and Escape after it has closed, so each box
        // finds exactly one key of its own.
        os::headless::KeyPress(VK_RETURN, 13);
        g_during.nestedAnswer = ShowMessageBox(nullptr, "Inner", "Two", MB_YESNO);
        os::headless::KeyPress(VK_ESCAPE, 27);
    }
}

int g_boxes = 0;
// Called once for each box answered, which also shows a box that a test didn't expect.
void CountBox(const char*, const char*, uint32_t, int) { ++g_boxes; }

const os::MenuTemplateItem kMenu[] = {{"&File", 0, MF_POPUP, 0}, {"&Go", 901, 0, 1}};

}  // namespace

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // One directory per test, named after it, so that tests run side by side don't delete each
        // other's files.
        dir_ = std::filesystem::path(ZC_BINARY_DIR) / "testtmp" / (std::string("controls.") + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "resource");
        // The expected positions in the tests follow from these sizes: the box, the taller box,
        // then the two button pictures.
        WriteTex(dir_ / "resource" / "25060.TEX", 320, 140, 1);
        WriteTex(dir_ / "resource" / "25166.TEX", 340, 190, 1);
        WriteTex(dir_ / "resource" / "25009.TEX", 74, 24, 4);
        WriteTex(dir_ / "resource" / "25010.TEX", 74, 24, 4);
        std::ofstream(dir_ / "KORVANTE.INI") << "[Settings]\nRoom=100\n";

        // Kept so that TearDown can step out of the directory before removing it.
        oldCwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        ASSERT_TRUE(os::Init(os::Backend::Headless));
        SetSettingsFile((dir_ / "KORVANTE.INI").c_str());
        app_ = new Application;
        window_ = new Window;
        window_->Create();
        resources_ = new ResourceManager;
        InstallInGameMessageBox();
        SetMessageBoxResultObserver(CountBox);
        os::RegisterMenuTemplate(900, kMenu, 2);
        os::Menu classMenu = os::GetMenu();   // the window's own, replaced and freed
        os::SetMenu(os::LoadMenu(900));
        os::DestroyMenu(classMenu);
        game_ = new RoomGame;
        // The first pass brings the game into its room, so roomScript is set before a test uses
        // it.
        Pass();
        g_during = During();
        g_boxes = 0;
        // Installed last, so the starting pass is neither watched nor counted.
        SetPassHook(Watch);
    }
    void TearDown() override {
        // The hooks go first, so no pass or box during the teardown can call them. The objects
        // then go in reverse order of creation, and the system layer after them.
        SetPassHook(nullptr);
        SetMessageBoxResultObserver(nullptr);
        SetInGameMessageBox(nullptr);
        delete game_;
        delete resources_;
        delete window_;
        delete app_;
        SetSettingsFile(nullptr);
        os::Shutdown();
        // Must come before the removal: on Windows a process's current directory can't be deleted.
        std::filesystem::current_path(oldCwd_);
        std::filesystem::remove_all(dir_);
    }
    void Pass() {
        // The headless clock moves only when told to, so each pass here is 17 ms long, whatever
        // the machine's speed.
        os::headless::AdvanceClock(17);
        game_->Update();
    }

    // The box of 320 by 140 sits at (160, 150); its buttons 10 apart on
    // row 98, or the one button in the middle.
    static constexpr int kYesX = 160 + 81 + 37, kNoX = 160 + 165 + 37, kOkX = 160 + 123 + 37;
    static constexpr int kButtonY = 150 + 98 + 12;

    std::filesystem::path dir_, oldCwd_;
    Application* app_ = nullptr;
    Window* window_ = nullptr;
    ResourceManager* resources_ = nullptr;
    RoomGame* game_ = nullptr;
};

// Each case queues its input before the box is opened, because ShowMessageBox returns only once
// there is an answer. A clickX of 0 marks a case answered by key.
TEST_F(MessageBoxTest, YesNoIsAnsweredByClickEnterEscapeAndN) {
    struct Case {
        int vk, ch;
        int clickX;
        int answer;
    } cases[] = {
        {0, 0, kYesX, IDYES},      {0, 0, kNoX, IDNO},
        {VK_RETURN, 13, 0, IDYES}, {VK_ESCAPE, 27, 0, IDNO},
        {'N', 'n', 0, IDNO},       {'Y', 'y', 0, IDYES},
    };
    for (const Case& c : cases) {
        g_during = During();
        if (c.clickX) {
            os::headless::MouseMove(c.clickX, kButtonY);
            os::headless::Click(c.clickX, kButtonY);
        } else {
            os::headless::KeyPress(c.vk, c.ch);
        }
        int answer = ShowMessageBox(nullptr, "Are you sure?", "Question", MB_YESNO | MB_TASKMODAL);
        EXPECT_EQ(answer, c.answer) << c.vk << " " << c.clickX;
        EXPECT_TRUE(g_during.secondButtonVisible);
        EXPECT_EQ(game_->GetRoom()->GetModalPlane(), nullptr);
    }
    // All six were answered in the game's own box; the system's was not used.
    EXPECT_EQ(os::headless::MessageBoxCount(), 0);
}

TEST_F(MessageBoxTest, AnOkBoxHasOneButtonAnsweredByEnterOrAClick) {
    os::headless::KeyPress(VK_RETURN, 13);
    EXPECT_EQ(ShowMessageBox(nullptr, "Saved.", "Note", MB_OK), IDOK);
    EXPECT_FALSE(g_during.secondButtonVisible);
    g_during = During();
    os::headless::Click(kOkX, kButtonY);
    EXPECT_EQ(ShowMessageBox(nullptr, "Saved.", "Note", MB_OK), IDOK);
}

TEST_F(MessageBoxTest, OkCancelTakesSpaceAndEscape) {
    os::headless::KeyPress(VK_SPACE, ' ');
    EXPECT_EQ(ShowMessageBox(nullptr, "Go on?", "Note", MB_OKCANCEL), IDOK);
    os::headless::KeyPress(VK_ESCAPE, 27);
    EXPECT_EQ(ShowMessageBox(nullptr, "Go on?", "Note", MB_OKCANCEL), IDCANCEL);
}

TEST_F(MessageBoxTest, TheTallBoxUsesItsOwnPicture) {
    // Opened directly and not through ShowMessageBox, so nothing waits for an answer and the test
    // deletes the box itself.
    auto* box = new MBDialog;
    box->Open("Tall", "Text", MBDialog::kTallBox | MB_OK);
    EXPECT_EQ(box->GetWidth(), 340);
    EXPECT_EQ(box->GetHeight(), 190);
    // The button keeps 18 below it: 190 - 24 - 18 = 148, as row 98 does in the box of 140.
    EXPECT_EQ(box->GetButton1()->GetY(), 190 - 24 - 18);
    delete box;
}

TEST_F(MessageBoxTest, NothingOfTheGameRunsWhileTheBoxIsOpen) {
    Counter* script = game_->roomScript;
    int entered = script->entered;
    int tick = GameTick();
    uint32_t before = os::TimeMs();
    // X matches no button, so these keys only keep the box open until the Enter queued behind
    // them.
    for (int i = 0; i < 30; ++i)
        os::headless::KeyPress('X', 'x');
    os::headless::Close();
    os::headless::KeyPress(VK_RETURN, 13);
    EXPECT_EQ(ShowMessageBox(nullptr, "Wait", "Note", MB_YESNO), IDYES);
    EXPECT_GT(os::TimeMs() - before, 500u);
    EXPECT_EQ(g_during.tick, tick);
    // The clock went on by more than half a second, yet the game's tick and the room's script
    // stood still.
    EXPECT_EQ(GameTick(), tick);
    EXPECT_EQ(script->entered, entered);
    // The menu did nothing and closing the window asked nothing.
    EXPECT_TRUE(g_during.menuRefused);
    // Only the box itself. A question about leaving, asked on the close, would have made it two.
    EXPECT_EQ(g_boxes, 1);
    EXPECT_FALSE(game_->IsQuitting());
    EXPECT_TRUE(os::headless::MenuCommand(901));
    Pass();
    EXPECT_GT(script->entered, entered);
}

TEST_F(MessageBoxTest, BoxesStack) {
    // Watch opens the second box from inside a pass of the first. The answers differ, so a key
    // that reached the wrong box would show.
    g_during.nest = true;
    int outer = ShowMessageBox(nullptr, "Outer", "One", MB_YESNO);
    EXPECT_EQ(g_during.nestedAnswer, IDYES);
    EXPECT_EQ(outer, IDNO);
    EXPECT_EQ(g_boxes, 2);
}

TEST_F(MessageBoxTest, ScriptedAnswersClickTheMatchingButton) {
    QueueScriptedAnswer(IDNO);
    EXPECT_EQ(ShowMessageBox(nullptr, "Sure?", "Q", MB_YESNO), IDNO);
    // An answer the box doesn't offer clicks its first button.
    QueueScriptedAnswer(IDCANCEL);
    EXPECT_EQ(ShowMessageBox(nullptr, "Sure?", "Q", MB_YESNO), IDYES);
    // Each box uses up one queued answer, also one it doesn't offer.
    EXPECT_EQ(PendingScriptedAnswers(), 0);
}

TEST_F(MessageBoxTest, AnEndingProgramDoesNotWaitForTheAnswer) {
    // No input is queued, so only the quit can end the wait. A question then counts as refused,
    // and a plain note as read.
    g_during.quit = true;
    EXPECT_EQ(ShowMessageBox(nullptr, "Sure?", "Q", MB_YESNO), IDNO);
    EXPECT_EQ(ShowMessageBox(nullptr, "Done.", "Q", MB_OK), IDOK);
}

TEST_F(MessageBoxTest, TheIntroRoomUsesTheSystemBox) {
    // The request takes effect in the next pass, hence the check of the room number before the box
    // is shown.
    game_->RequestRoom(9002);
    Pass();
    ASSERT_EQ(game_->GetRoomNumber(), 9002);
    g_during = During();
    EXPECT_EQ(ShowMessageBox(nullptr, "Sure?", "Q", MB_YESNO), IDYES);
    EXPECT_EQ(os::headless::MessageBoxCount(), 1);
    // The system box runs no passes of the game, so the hook was never called.
    EXPECT_EQ(g_during.calls, 0);
}

// The leave question's own break stands after a line the box must wrap
// anyway: the box wraps the whole text evenly instead. Texts whose lines
// fit keep their breaks.
TEST(MessageBoxLines, ABreakAfterALineTooLongGoesWhileShortLinesKeepTheirs) {
    // Stands for the box's width with 40 characters. The first text's opening line has 61, so its
    // break turns into a space; the second's lines of 29 and 19 fit and stay apart.
    auto fits = [](const std::string& line) { return line.size() <= 40; };
    EXPECT_EQ(BoxLines("You have a game of Hearts in progress.  Are you sure you want\nto leave?", fits),
              "You have a game of Hearts in progress.  Are you sure you want to leave?");
    EXPECT_EQ(BoxLines("Are you sure you want to quit\nZevra Card Games 3?", fits),
              "Are you sure you want to quit\nZevra Card Games 3?");
    EXPECT_EQ(BoxLines("", fits), "");
}
