// The headless backend: virtual clock, the described machine, message-box
// scripting, the kept frame, the audio sink and the logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/Os.h"
#include "os/headless/Headless.h"

namespace {

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(os::Init(os::Backend::Headless));
        os::headless::SetLogSink([](const char* line, void* user) {
            static_cast<std::vector<std::string>*>(user)->push_back(line);
        }, &log);
    }
    void TearDown() override { os::Shutdown(); }
    std::vector<std::string> log;
};

TEST_F(HeadlessTest, ClockMovesOnlyWhenTold) {
    EXPECT_EQ(os::TimeMs(), os::headless::kStartTimeMs);
    EXPECT_EQ(os::TimeMs(), os::headless::kStartTimeMs);
    os::SleepMs(7);
    os::headless::AdvanceClock(3);
    EXPECT_EQ(os::TimeMs(), os::headless::kStartTimeMs + 10);
    os::headless::SetClockStepPerRead(2);
    EXPECT_EQ(os::TimeMs(), os::headless::kStartTimeMs + 10);
    EXPECT_EQ(os::TimeMs(), os::headless::kStartTimeMs + 12);
    // A new start is the same start.
    ASSERT_TRUE(os::Init(os::Backend::Headless));
    EXPECT_EQ(os::TimeMs(), os::headless::kStartTimeMs);
    EXPECT_EQ(os::TimeMs(), os::headless::kStartTimeMs);
}

TEST_F(HeadlessTest, CalendarIsScriptedAndFollowsTheClock) {
    EXPECT_EQ(os::CalendarTime(), os::headless::kStartCalendar);
    os::SleepMs(1999);
    EXPECT_EQ(os::CalendarTime(), os::headless::kStartCalendar + 1);
    os::headless::SetCalendarTime(1000000000);
    EXPECT_EQ(os::CalendarTime(), 1000000000);
    os::SleepMs(60000);
    EXPECT_EQ(os::CalendarTime(), 1000000060);
    // Setting the clock (to days on) keeps the date where it was.
    os::headless::SetClock(1431655765);
    EXPECT_EQ(os::TimeMs64(), 1431655765u);
    EXPECT_EQ(os::CalendarTime(), 1000000060);
    os::SleepMs(1000);
    EXPECT_EQ(os::CalendarTime(), 1000000061);
}

TEST_F(HeadlessTest, MachineValuesCanBeSet) {
    os::DesktopInfo d = os::Desktop();
    EXPECT_EQ(d.width, 1024);
    EXPECT_EQ(d.bitsPerPixel, 32);
    EXPECT_EQ(os::PhysicalMemory(), 2ull << 30);
    EXPECT_TRUE(os::WaveOut().mono16);
    os::headless::SetDesktop({640, 400, 8, 0, 0, 640, 372});
    os::headless::SetPhysicalMemory(6ull << 20);
    os::headless::SetWaveOut({1, false, true, true});
    EXPECT_EQ(os::Desktop().height, 400);
    EXPECT_EQ(os::Desktop().workHeight, 372);
    EXPECT_EQ(os::PhysicalMemory(), 6ull << 20);
    os::headless::SetPhysicalMemory(16ull << 30);   // more than 32 bits hold
    EXPECT_EQ(os::PhysicalMemory(), 16ull << 30);
    os::WaveOutInfo w = os::WaveOut();
    EXPECT_FALSE(w.mono16);
    EXPECT_TRUE(w.mono8 && w.synchronousOnly);
}

TEST_F(HeadlessTest, MessageBoxesAnswerFromTheScript) {
    // Defaults: Yes for Yes/No, OK otherwise.
    EXPECT_EQ(os::SystemMessageBox("Quit?", "Quitting", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(os::SystemMessageBox("Note", "Zevra", MB_OK), IDOK);
    EXPECT_EQ(os::SystemMessageBox("Go on?", "Zevra", MB_OKCANCEL), IDOK);
    os::headless::QueueMessageBoxAnswer(IDNO);
    os::headless::QueueMessageBoxAnswer(IDCANCEL);
    os::headless::QueueMessageBoxAnswer(IDNO);   // an OK box can't say No: OK
    EXPECT_EQ(os::headless::PendingMessageBoxAnswers(), 3);
    EXPECT_EQ(os::SystemMessageBox("Serious\nerror", "Zevra - SERIOUS ERROR", MB_YESNO), IDNO);
    EXPECT_EQ(os::SystemMessageBox("Go on?", "Zevra", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(os::SystemMessageBox("Note", "Zevra", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(os::headless::PendingMessageBoxAnswers(), 0);
    EXPECT_EQ(os::headless::MessageBoxCount(), 6);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[3], "msgbox \"Zevra - SERIOUS ERROR\" \"Serious\\nerror\" 0x4 -> 7");
    EXPECT_EQ(log[5], "msgbox \"Zevra\" \"Note\" 0x40 -> 1");
}

// A bottom-up 32-bit buffer like the program's back buffer.
struct BackBuffer {
    int width, height;
    std::vector<uint8_t> bytes;
    BackBuffer(int w, int h) : width(w), height(h), bytes(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* Row0() { return bytes.data() + static_cast<size_t>(height - 1) * width * 4; }
    int Step() const { return -width * 4; }
    void Put(int x, int y, uint32_t rgb) {
        uint8_t* p = Row0() + static_cast<intptr_t>(y) * Step() + x * 4;
        p[0] = rgb & 0xFF;
        p[1] = (rgb >> 8) & 0xFF;
        p[2] = (rgb >> 16) & 0xFF;
    }
};

TEST_F(HeadlessTest, BlitCopiesIntoTheKeptFrameWithClipping) {
    ASSERT_TRUE(os::CreateMainWindow("Zevra", 640, 480));
    EXPECT_EQ(os::Client().width, 640);
    EXPECT_EQ(os::Client().height, 480);
    BackBuffer b(640, 480);
    b.Put(0, 0, 0x112233);
    b.Put(19, 19, 0x445566);
    b.Put(20, 20, 0x778899);
    b.Put(639, 479, 0xABCDEF);
    // (-10, -10, 20, 20) is clipped to (0, 0, 10, 10) on both sides.
    ASSERT_TRUE(os::Blit(b.Row0(), b.Step(), 640, 480, -10, -10, -10, -10, 20, 20));
    EXPECT_EQ(os::headless::FramePixel(0, 0), 0x112233u);
    EXPECT_EQ(os::headless::FramePixel(19, 19), 0u);
    ASSERT_TRUE(os::Blit(b.Row0(), b.Step(), 640, 480, 0, 0, 0, 0, 640, 480));
    EXPECT_EQ(os::headless::FramePixel(19, 19), 0x445566u);
    EXPECT_EQ(os::headless::FramePixel(639, 479), 0xABCDEFu);
    // a rectangle moved to another place of the frame
    ASSERT_TRUE(os::Blit(b.Row0(), b.Step(), 640, 480, 630, 470, 20, 20, 50, 50));
    EXPECT_EQ(os::headless::FramePixel(630, 470), 0x778899u);
    EXPECT_EQ(os::headless::FramePixel(700, 0), 0u);
    EXPECT_FALSE(os::Blit(nullptr, 0, 640, 480, 0, 0, 0, 0, 10, 10));
    EXPECT_EQ(os::headless::BlitCount(), 3);
    std::vector<uint8_t> rgb;
    os::headless::FrameRgb(&rgb);
    ASSERT_EQ(rgb.size(), 640u * 480 * 3);
    EXPECT_EQ(rgb[0], 0x11);
    EXPECT_EQ(rgb[2], 0x33);
}

// Blits from the registered back buffer are copied when the frame is read:
// the frame shows what each blit showed, in order with blits from other
// buffers, and a forgotten buffer's blits are copied before it goes.
TEST_F(HeadlessTest, BackBufferBlitsShowWhenTheFrameIsRead) {
    ASSERT_TRUE(os::CreateMainWindow("Zevra", 640, 480));
    BackBuffer back(640, 480), other(640, 480);
    os::SetBackBuffer(back.Row0(), back.Step(), 640, 480);
    back.Put(5, 5, 0x010203);
    back.Put(50, 50, 0x0A0B0C);
    ASSERT_TRUE(os::Blit(back.Row0(), back.Step(), 640, 480, 0, 0, 0, 0, 10, 10));
    // Drawn again where the next blit shows it: the frame gets the newer pixel.
    back.Put(5, 5, 0x040506);
    ASSERT_TRUE(os::Blit(back.Row0(), back.Step(), 640, 480, 0, 0, 0, 0, 20, 20));
    EXPECT_EQ(os::headless::FramePixel(5, 5), 0x040506u);
    EXPECT_EQ(os::headless::FramePixel(50, 50), 0u);   // never blitted
    // Another source: what waited goes first, then the other buffer's pixels.
    ASSERT_TRUE(os::Blit(back.Row0(), back.Step(), 640, 480, 40, 40, 40, 40, 20, 20));
    other.Put(50, 50, 0x777777);
    ASSERT_TRUE(os::Blit(other.Row0(), other.Step(), 640, 480, 50, 50, 50, 50, 1, 1));
    EXPECT_EQ(os::headless::FramePixel(50, 50), 0x777777u);
    EXPECT_EQ(os::headless::FramePixel(51, 50), 0u);
    back.Put(60, 60, 0x123456);
    ASSERT_TRUE(os::Blit(back.Row0(), back.Step(), 640, 480, 60, 60, 60, 60, 1, 1));
    os::ForgetBackBuffer(back.Row0());
    back.Put(60, 60, 0x654321);   // no longer shown
    EXPECT_EQ(os::headless::FramePixel(60, 60), 0x123456u);
    EXPECT_EQ(os::headless::BlitCount(), 5);
}

// Waiting blits that overlap, some moving the picture elsewhere, show as
// copying each of them in order would.
TEST_F(HeadlessTest, OverlappingWaitingBlitsShowAsCopiedInOrder) {
    ASSERT_TRUE(os::CreateMainWindow("Zevra", 640, 480));
    BackBuffer back(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            back.Put(x, y, static_cast<uint32_t>(x * 1000 + y + 1));
    os::SetBackBuffer(back.Row0(), back.Step(), 640, 480);
    const os::BlitRect blits[] = {
        {0, 0, 0, 0, 30, 30},       // in place
        {10, 10, 100, 100, 30, 30}, // from elsewhere, over the first
        {5, 5, 5, 5, 30, 30},       // in place again, over both
        {20, 0, 20, 0, 10, 40},
        {25, 25, 125, 125, 10, 10},
        {0, 0, 0, 0, 12, 12},
    };
    std::vector<uint32_t> expected(64 * 64, 0);
    for (const os::BlitRect& r : blits) {
        ASSERT_TRUE(os::Blit(back.Row0(), back.Step(), 640, 480, &r, 1));
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                expected[static_cast<size_t>(r.dy + y) * 64 + r.dx + x] =
                    static_cast<uint32_t>((r.sx + x) * 1000 + r.sy + y + 1);
    }
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(os::headless::FramePixel(x, y), expected[static_cast<size_t>(y) * 64 + x]) << x << "," << y;
    os::ForgetBackBuffer(back.Row0());
}

TEST_F(HeadlessTest, WindowSendsItsMessagesAndAlwaysHasThePlayAreaAsClient) {
    static std::vector<uint32_t> seen;
    seen.clear();
    os::SetWindowProc([](uint32_t message, WPARAM, LPARAM) -> LRESULT {
        seen.push_back(message);
        return 0;
    });
    ASSERT_TRUE(os::CreateMainWindow("Zevra Card Games 3", 640, 480));
    EXPECT_STREQ(os::WindowTitle(), "Zevra Card Games 3");
    os::ShowMainWindow(true);
    os::ShowMainWindow(false);
    EXPECT_EQ(seen, (std::vector<uint32_t>{WM_CREATE, WM_ACTIVATEAPP, WM_SIZE, WM_MOVE, WM_SIZE, WM_MOVE}));
    EXPECT_FALSE(os::Client().maximised);
    EXPECT_EQ(os::Client().width, 640);
    os::SetWindowProc(nullptr);
    // Full screen can be refused, as a display would.
    EXPECT_TRUE(os::EnterFullScreen());
    EXPECT_TRUE(os::IsFullScreen());
    os::LeaveFullScreen();
    os::headless::SetFullScreenAllowed(false);
    EXPECT_FALSE(os::EnterFullScreen());
    EXPECT_FALSE(os::IsFullScreen());
    EXPECT_EQ(log, (std::vector<std::string>{"menu bar set", "fullscreen on", "fullscreen off",
                                             "fullscreen refused"}));
}

TEST_F(HeadlessTest, AudioSinkPlaysByTheClock) {
    EXPECT_FALSE(os::AudioOpen(22050, 12, 1));
    ASSERT_TRUE(os::AudioOpen(22050, 16, 1));   // 44,100 bytes a second
    os::headless::CaptureAudio(true);
    std::vector<uint8_t> samples(4410, 7);      // 100 ms
    os::AudioQueue(samples.data(), static_cast<uint32_t>(samples.size()));
    EXPECT_EQ(os::AudioQueuedBytes(), 4410u);
    os::SleepMs(50);   // 1,102.5 frames: 1,102 played, the half carried over
    EXPECT_EQ(os::AudioQueuedBytes(), 4410u - 2204);
    os::SleepMs(1);    // 1,124.55 frames in all
    EXPECT_EQ(os::AudioQueuedBytes(), 4410u - 2248);
    os::SleepMs(19);   // 1,543.5
    EXPECT_EQ(os::AudioQueuedBytes(), 4410u - 3086);
    EXPECT_EQ(os::headless::AudioUnderruns(), 0);
    os::SleepMs(100);   // runs dry
    EXPECT_EQ(os::AudioQueuedBytes(), 0u);
    EXPECT_EQ(os::headless::AudioUnderruns(), 1);
    os::SleepMs(100);   // silence is no new underrun
    EXPECT_EQ(os::headless::AudioUnderruns(), 1);
    EXPECT_EQ(os::headless::AudioBytesQueued(), 4410u);
    EXPECT_EQ(os::headless::AudioBytesPlayed(), 4410u);
    EXPECT_EQ(os::headless::AudioCaptured().size(), 4410u);
    os::AudioClose();
    EXPECT_FALSE(os::AudioIsOpen());
    EXPECT_EQ(os::AudioQueuedBytes(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"audio open 22050 16 1", "audio underrun", "audio close"}));
}

TEST_F(HeadlessTest, DocumentsAreOneArgumentAndNeverAnOption) {
    EXPECT_TRUE(os::OpenDocument("https://example.invalid/games"));
    EXPECT_FALSE(os::OpenDocument("--help"));
    EXPECT_FALSE(os::OpenDocument(""));
    EXPECT_EQ(log, (std::vector<std::string>{"open https://example.invalid/games"}));
}

TEST_F(HeadlessTest, CursorAndPointer) {
    os::SetCursor(os::CURSOR_110);
    EXPECT_EQ(os::CurrentCursor(), os::CURSOR_110);
    os::SetCursor(4711);
    EXPECT_EQ(os::CurrentCursor(), os::CURSOR_ARROW);
    os::headless::MouseMove(100, 200);
    int x, y;
    os::GetCursorPos(&x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    os::SetCursorPos(101, 200);   // moving the pointer gives a move message
    os::Message m;
    ASSERT_TRUE(os::PeekMessage(&m));
    EXPECT_EQ(m.lParam, MAKELPARAM(101, 200));   // the earlier move was replaced
    EXPECT_FALSE(os::PeekMessage(&m));
}

}  // namespace
