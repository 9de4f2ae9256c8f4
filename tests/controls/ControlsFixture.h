#pragma once
// Controls on the scene's fake services: a game with its first room, the
// control pictures (button, check box, radio, scroll parts, tab), fonts 1 to
// 12, and input delivered through the game as the window procedure does.
#include <cstdint>
#include <vector>

#include "platform/GameHost.h"
#include "scene/kelEvent.h"
#include "tests/scene/SceneFixture.h"

constexpr int kButtonPicture = 25009;   // 74 x 24, 4 cels
constexpr int kCheckPicture = 25003;    // 15 x 15, 8 cels
constexpr int kTabPicture = 25017;      // 60 x 17, 8 cels

// Font 2: every glyph 6 wide and 10 high on sheet 1902, lines 12 high.
inline std::vector<uint8_t> SixPixelFont() {
    std::vector<uint8_t> f(12 + 256 * 8, 0);
    auto put = [&](size_t at, int v) {
        f[at] = static_cast<uint8_t>(v & 255);
        f[at + 1] = static_cast<uint8_t>((v >> 8) & 255);
    };
    put(0, 1902);
    put(8, 12);
    put(10, 256);
    for (int c = 0; c < 256; ++c) {
        size_t g = 12 + static_cast<size_t>(c) * 8;
        put(g, 0);          // top
        put(g + 2, 0);      // left
        put(g + 4, 9);      // bottom
        put(g + 6, 5);      // right
    }
    return f;
}

class ControlsTest : public SceneTest {
protected:
    void SetUp() override {
        AddCels(kButtonPicture, 74, 24, 4);
        AddCels(kCheckPicture, 15, 15, 8);
        AddCels(25004, 15, 15, 8);
        AddCels(kTabPicture, 60, 17, 8);
        for (int n : {25022, 25019, 25021, 25098, 25099, 25100})
            AddCels(n, 16, 16, 4);
        fake.AddSprite(1902, {{Cel(64, 16)}});
        for (int font = 1; font <= 12; ++font)
            fake.AddData(4, font, SixPixelFont());
        SceneTest::SetUp();
    }

    void AddCels(int number, int w, int h, int cels) {
        std::vector<FakeCel> loop(static_cast<size_t>(cels), Cel(w, h));
        fake.AddSprite(number, {loop});
    }

    void Send(int type, int x, int y, int modifiers) {
        PlatformEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.modifiers = modifiers;
        game->DeliverEvent(e);
    }
    void Down(int x, int y, int button = MOD_LEFT_BUTTON) { Send(EVT_MOUSE_DOWN, x, y, button); }
    void Up(int x, int y, int button = MOD_LEFT_BUTTON) { Send(EVT_MOUSE_UP, x, y, button); }
    void Move(int x, int y) { Send(EVT_MOUSE_MOVE, x, y, 0); }
    void Click(int x, int y) {
        Move(x, y);
        Down(x, y);
        Up(x, y);
    }
    // A character as the window procedure makes it: control characters
    // carry the control bit.
    void Char(int c, bool navigation = false) {
        PlatformEvent e;
        e.type = EVT_CHAR;
        e.key = c;
        e.modifiers = c <= 26 ? MOD_CONTROL : 0;
        e.navigation = navigation;
        game->DeliverEvent(e);
    }
};
