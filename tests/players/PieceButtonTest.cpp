/*
 * Plays mouse events to a group of three linked buttons and checks which one is pressed and which
 * is selected. The fixture starts the game first, then puts the buttons on a dialog. A test aims
 * by coordinates alone, and the buttons decide between them whose event it is.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "controls/kelDialogBox.h"
#include "players/PieceButton.h"
#include "scene/kelEvent.h"

namespace {

class PieceButtonTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        StartGame();
        dialog = new kelDialogBox(0, true);
        // Button i starts at x = 10 + 40 * i and is 30 wide, so the three begin at 10, 50 and 90.
        // An x of 15, 55 or 95 therefore lands on button 0, 1 or 2.
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new PieceButton;
            buttons[i]->SetPlane(dialog);
            buttons[i]->Setup(i, buttons, 3, 0, 0, 10 + 40 * i, 10, 30, 30, 0, 0);
            buttons[i]->Show();
        }
    }
    int Send(int type, int x, int y) {
        kelEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.modifiers = MOD_LEFT_BUTTON;
        int claimed = 0;
        // Every button gets the event even after one has claimed it, so a pressed button also
        // hears of moves and releases outside it.
        for (PieceButton* b : buttons)
            claimed |= b->HandleEvent(&e);
        return claimed;
    }
    kelDialogBox* dialog = nullptr;
    PieceButton* buttons[3] = {};
};

TEST_F(PieceButtonTest, AReleaseInsideSelectsOneOfTheGroup) {
    EXPECT_EQ(Send(EVT_MOUSE_DOWN, 55, 20), 1);
    EXPECT_TRUE(buttons[1]->IsPressed());
    EXPECT_FALSE(buttons[1]->IsSelected());
    Send(EVT_MOUSE_UP, 55, 20);
    EXPECT_TRUE(buttons[1]->IsSelected());

    // Pressed on another, dragged off and let go: nothing changes.
    Send(EVT_MOUSE_DOWN, 95, 20);
    EXPECT_TRUE(buttons[2]->IsPressed());
    Send(EVT_MOUSE_MOVE, 200, 200);
    EXPECT_FALSE(buttons[2]->IsPressed());
    Send(EVT_MOUSE_MOVE, 95, 20);
    EXPECT_TRUE(buttons[2]->IsPressed());
    Send(EVT_MOUSE_MOVE, 200, 200);
    Send(EVT_MOUSE_UP, 200, 200);
    EXPECT_FALSE(buttons[2]->IsSelected());
    EXPECT_TRUE(buttons[1]->IsSelected());

    Send(EVT_MOUSE_DOWN, 15, 20);
    Send(EVT_MOUSE_UP, 15, 20);
    EXPECT_TRUE(buttons[0]->IsSelected());
    EXPECT_FALSE(buttons[1]->IsSelected());
    EXPECT_FALSE(buttons[1]->IsPressed());
}

TEST_F(PieceButtonTest, DisabledAndSelectedButtonsIgnoreTheMouse) {
    buttons[0]->SetDisabled(true);
    EXPECT_EQ(Send(EVT_MOUSE_DOWN, 15, 20), 0);
    buttons[1]->Select();
    EXPECT_EQ(Send(EVT_MOUSE_DOWN, 55, 20), 0);   // already pressed
    EXPECT_EQ(buttons[2]->GetWidth(), 30);
}

}  // namespace
