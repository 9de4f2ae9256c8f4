#include "tools/harness/BareGame.h"

#include <cstdio>

#include "os/Os.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Object.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "platform/Window.h"

namespace {

class BareGame : public Object, public VGameHost {
public:
    BareGame() {
        Application* app = TheApplication();
        requested_ = app && app->Settings() ? app->Settings()->GetInt("Room", 9000) : 9000;
        SetCurrentGameHost(this);
    }
    ~BareGame() override {
        if (CurrentGameHost() == this)
            SetCurrentGameHost(nullptr);
    }

    void Run() override {
        Application* app = TheApplication();
        uint32_t previous = 0xFFFFFFFFu;
        while (!quit_) {
            PassStartTime = os::TimeMs();
            uint32_t t = app->GetTimer()->Ticks();
            if (t == previous)
                continue;
            previous = t;
            if (requested_ != -1) {
                room_ = requested_;
                requested_ = -1;
                if (Window* w = app->GetWindow()) {
                    w->ClearDirtyRects();
                    w->InvalidatePlayArea();
                }
            }
            app->PumpMessages();
            if (Window* w = app->GetWindow())
                w->Present();
            app->WaitForFrameBudget();
        }
    }
    bool HasRoom() override { return room_ != -1; }
    int RoomNumber() override { return room_; }
    bool HasModalPlane() override { return false; }
    void DeliverEvent(const PlatformEvent&) override {}
    void DrawRoom(int left, int top, int right, int bottom) override {
        Application* app = TheApplication();
        if (Window* w = app ? app->GetWindow() : nullptr)
            w->GetBackBuffer()->FillRect(left, top, right - 1, bottom - 1, 0xFF000000u, 4);
    }
    bool Quit(bool force) override {
        if (quit_ || force) {
            quit_ = true;
            return true;
        }
        char text[128];
        std::snprintf(text, sizeof text, "Are you sure you want to quit\n%s?", kProductTitle);
        if (ShowMessage(text, "Quitting", MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES)
            quit_ = true;
        return quit_;
    }
    void ShowNormalCursor() override {
        if (Application* app = TheApplication())
            app->EndWait();
    }
    void MenuCommand(uint32_t command) override {
        if (command == 57665)   // File, Exit
            Quit(false);
    }

private:
    bool quit_ = false;
    int room_ = -1;
    int requested_ = 9000;
};

}  // namespace

VGameHost* MakeBareGame() { return new BareGame; }
