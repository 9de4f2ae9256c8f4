// The message queue's ordering rules and dispatch.
#include <gtest/gtest.h>

#include <vector>

#include "os/Os.h"
#include "os/headless/Headless.h"

namespace {

// Recorder takes this number as an order to zero its count, and does not count it.
constexpr uint32_t kReset = 0x0400;

// Takes messages until PeekMessage finds none. Taking has a side effect that the key state test
// relies on: the state that KeyIsDown reports moves on with the messages taken.
std::vector<os::Message> Drain() {
    std::vector<os::Message> out;
    os::Message m;
    while (os::PeekMessage(&m)) out.push_back(m);
    return out;
}

// Keeps only the message numbers, so one comparison checks both the order and the count, and a
// failure prints the whole sequence.
std::vector<uint32_t> Kinds(const std::vector<os::Message>& ms) {
    std::vector<uint32_t> out;
    for (const os::Message& m : ms) out.push_back(m.message);
    return out;
}

// Runs each test between its own Init and Shutdown of the headless backend. If Init fails, the
// ASSERT in SetUp keeps the test body from running.
class Queue : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(os::Init(os::Backend::Headless)); }
    void TearDown() override { os::Shutdown(); }
};

TEST_F(Queue, MouseMovesCoalesceButNotAcrossButtons) {
    os::PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    os::PostMessage(WM_KEYDOWN, 'A', 0);
    os::PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));   // replaces the first, after the key
    os::PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    os::PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5));
    os::PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(9, 9));   // replaces (5, 5)
    os::PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(9, 9));
    auto ms = Drain();
    EXPECT_EQ(Kinds(ms), (std::vector<uint32_t>{WM_KEYDOWN, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MOUSEMOVE,
                                                WM_LBUTTONUP}));
    // The surviving move carries the later position and stands after the key, so the older move
    // was removed and not updated in place.
    EXPECT_EQ(ms[1].lParam, MAKELPARAM(2, 2));
    EXPECT_EQ(ms[3].lParam, MAKELPARAM(9, 9));
}

TEST_F(Queue, CharacterFollowsItsKeyDown) {
    os::PostMessage(WM_KEYDOWN, 'B', 0);
    os::PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 4));
    os::PostMessage(WM_CHAR, 'b', 0);          // arrives late, still goes right after its key
    os::PostMessage(WM_KEYDOWN, VK_LEFT, 0);   // no character
    os::PostMessage(WM_CHAR, 'x', 0);          // attaches to the Left key, the latest without one
    os::PostMessage(WM_CHAR, 'y', 0);          // nothing left to attach to: at the end
    auto ms = Drain();
    EXPECT_EQ(Kinds(ms), (std::vector<uint32_t>{WM_KEYDOWN, WM_CHAR, WM_MOUSEMOVE, WM_KEYDOWN, WM_CHAR,
                                                WM_CHAR}));
    EXPECT_EQ(ms[1].wParam, static_cast<WPARAM>('b'));
    EXPECT_EQ(ms[4].wParam, static_cast<WPARAM>('x'));
    EXPECT_EQ(ms[5].wParam, static_cast<WPARAM>('y'));
}

TEST_F(Queue, DeleteKeyAlsoGivesCharacter127) {
    // One posted message becomes two here: the queue adds the WM_CHAR with 127 itself.
    os::PostMessage(WM_KEYDOWN, VK_DELETE, 1);
    os::PostMessage(WM_CHAR, 'q', 0);   // the Delete key already has its character
    auto ms = Drain();
    ASSERT_EQ(Kinds(ms), (std::vector<uint32_t>{WM_KEYDOWN, WM_CHAR, WM_CHAR}));
    EXPECT_EQ(ms[1].wParam, 127u);
    EXPECT_EQ(ms[2].wParam, static_cast<WPARAM>('q'));
}

TEST_F(Queue, F1AlsoAsksForHelpOncePerPress) {
    os::PostMessage(WM_KEYDOWN, VK_F1, 1);
    // The repeat bit marks this as the same press, so only the first F1 brings a WM_HELP.
    os::PostMessage(WM_KEYDOWN, VK_F1, 1 | KF_REPEAT_BIT);   // held down
    os::PostMessage(WM_KEYDOWN, VK_F1 + 1, 1);   // F2
    EXPECT_EQ(Kinds(Drain()), (std::vector<uint32_t>{WM_KEYDOWN, WM_HELP, WM_KEYDOWN, WM_KEYDOWN}));
}

TEST_F(Queue, AltKeyGivesSystemMessagesInOrder) {
    os::headless::AltKey('F');
    auto ms = Drain();
    ASSERT_EQ(Kinds(ms), (std::vector<uint32_t>{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP,
                                                WM_KEYUP}));
    EXPECT_EQ(ms[0].wParam, static_cast<WPARAM>(VK_MENU));
    EXPECT_EQ(ms[1].wParam, static_cast<WPARAM>('F'));
    EXPECT_EQ(ms[2].wParam, static_cast<WPARAM>('f'));
    EXPECT_NE(ms[1].lParam & KF_ALTDOWN_BIT, 0);
}

// Packs two facts into one result: the command in the low part and the number of calls in units of
// 100000. Command 40011 as the first call gives 140011. The count is static and outlives a test,
// so a test sends kReset first.
LRESULT Recorder(uint32_t message, WPARAM wParam, LPARAM) {
    static int calls = 0;
    if (message == kReset) calls = 0;
    else ++calls;
    return message == WM_COMMAND ? static_cast<LRESULT>(wParam) + calls * 100000 : 0;
}

TEST_F(Queue, DispatchReachesTheWindowProcedure) {
    EXPECT_EQ(os::SendMessage(WM_NCHITTEST, 0, 0), HTCLIENT);   // no procedure: the default one
    os::SetWindowProc(Recorder);
    os::SendMessage(kReset, 0, 0);
    os::PostMessage(WM_COMMAND, 40011, 0);
    os::Message m;
    ASSERT_TRUE(os::PeekMessage(&m));
    // A count of 1 shows that neither posting nor peeking called the procedure; one extra call
    // would give 240011.
    EXPECT_EQ(os::DispatchMessage(m), 40011 + 100000);
    EXPECT_FALSE(os::PeekMessage(&m));
    os::SetWindowProc(nullptr);
}

TEST_F(Queue, KeyStateFollowsTakenMessagesAndMouseCarriesIt) {
    os::headless::KeyDown(VK_SHIFT);
    os::headless::Click(10, 20);
    os::headless::KeyUp(VK_SHIFT);
    EXPECT_FALSE(os::KeyIsDown(VK_SHIFT));   // nothing taken yet
    os::Message m;
    ASSERT_TRUE(os::PeekMessage(&m));
    EXPECT_TRUE(os::KeyIsDown(VK_SHIFT));
    ASSERT_TRUE(os::PeekMessage(&m));
    EXPECT_EQ(m.message, WM_LBUTTONDOWN);
    // The release of Shift is already in the queue by now, yet the click still carries MK_SHIFT:
    // the modifiers follow queue order, not the latest input.
    EXPECT_EQ(m.wParam, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(m.lParam, MAKELPARAM(10, 20));
    // Takes what is left, including the release of Shift, which is what clears the key state.
    Drain();
    EXPECT_FALSE(os::KeyIsDown(VK_SHIFT));
}

TEST_F(Queue, CapturedJoystickPostsChangesOnly) {
    os::headless::SetJoystickCount(1);
    // Polls every 16 ms and reports a move only past a threshold of 512; the offset of 100 below
    // stays under it.
    ASSERT_TRUE(os::CaptureJoystick(0, 16, 512));
    EXPECT_FALSE(os::CaptureJoystick(1, 16, 512));   // no second joystick
    EXPECT_TRUE(Drain().empty());
    os::headless::SetJoystick(0, {0x8000 + 100, 0x8000, 0x8000, 0});   // below the threshold
    os::headless::AdvanceClock(16);
    EXPECT_TRUE(Drain().empty());
    os::headless::SetJoystick(0, {0, 0x8000, 0x8000, JOY_BUTTON1 | JOY_BUTTON2});
    os::headless::AdvanceClock(16);
    auto ms = Drain();
    // Two buttons pressed within one poll share a single message with both change bits, and it
    // comes before the move.
    ASSERT_EQ(Kinds(ms), (std::vector<uint32_t>{MM_JOY1BUTTONDOWN, MM_JOY1MOVE}));
    EXPECT_EQ(ms[0].wParam, JOY_BUTTON1CHG | JOY_BUTTON2CHG | JOY_BUTTON1 | JOY_BUTTON2);
    EXPECT_EQ(LOWORD(static_cast<uintptr_t>(ms[1].lParam)), 0);
    os::headless::SetJoystick(0, {0, 0x8000, 0x8000, JOY_BUTTON2});
    os::headless::AdvanceClock(5);   // inside the polling period: nothing yet
    EXPECT_TRUE(Drain().empty());
    // 5 + 11 completes the 16 ms period. The position is unchanged since the last poll, so only
    // the button message comes.
    os::headless::AdvanceClock(11);
    ms = Drain();
    ASSERT_EQ(Kinds(ms), (std::vector<uint32_t>{MM_JOY1BUTTONUP}));
    // The change bit names button 1 alone, while the state bit shows button 2 still held.
    EXPECT_EQ(ms[0].wParam, JOY_BUTTON1CHG | JOY_BUTTON2);
    os::ReleaseJoystick(0);
    os::headless::SetJoystick(0, {0xFFFF, 0xFFFF, 0x8000, 0});
    os::headless::AdvanceClock(16);
    EXPECT_TRUE(Drain().empty());
}

}  // namespace
