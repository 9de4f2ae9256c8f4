#include "scene/kelGame.h"

#include <algorithm>
#include <cstdio>

#include "os/Win.h"
#include "platform/System.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"
#include "scene/kelList.h"
#include "scene/kelPlane.h"
#include "scene/kelRoom.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"

namespace {
kelGame* g_game = nullptr;
kelRoom* g_standaloneRoom = nullptr;
MenuCommandHook g_menuHook = nullptr;
NetworkSessionHooks g_network;

constexpr int kClosingRoom = 9004;
constexpr int kHomeRoom = 9000;
}  // namespace

kelGame* CurrentGame() { return g_game; }

kelRoom* CurrentRoom() { return g_game ? g_game->GetRoom() : g_standaloneRoom; }

int32_t GameTick() { return g_game ? g_game->GetTick() : 0; }

bool GameIsQuitting() { return g_game && g_game->IsQuitting(); }

void RoomConstructed(kelRoom* room) {
    if (g_game) {
        if (!g_game->GetRoom())
            g_game->SetRoom(room);
    } else if (!g_standaloneRoom) {
        g_standaloneRoom = room;
    }
}

void RoomDestroyed(kelRoom* room) {
    if (g_game && g_game->GetRoom() == room)
        g_game->SetRoom(nullptr);
    if (g_standaloneRoom == room)
        g_standaloneRoom = nullptr;
}

void SetMenuCommandHook(MenuCommandHook hook) { g_menuHook = hook; }

void SetNetworkSessionHooks(const NetworkSessionHooks& hooks) { g_network = hooks; }

bool NetworkSessionExists() { return g_network.exists && g_network.exists(); }

kelGame::kelGame() {
    g_game = this;
    SetCurrentGameHost(this);
    ShowBusyCursor();
    tick_ = static_cast<int32_t>(scene::TimerTicks());
    previousTick_ = tick_;
    requestedRoom_ = scene::IniInt("Room", kHomeRoom);
    soundA_ = new kelSound(nullptr);
    soundB_ = new kelSound(nullptr);
    if (soundB_)
        soundB_->SetExclusive(true);
}

kelGame::~kelGame() {
    kelGame::ChangeRoom(-1);
    kelScript* script = script_;
    script_ = nullptr;
    delete script;
    delete soundA_;
    delete soundB_;
    soundA_ = soundB_ = nullptr;
    if (g_game == this)
        g_game = nullptr;
    if (CurrentGameHost() == this)
        SetCurrentGameHost(nullptr);
}

int32_t kelGame::GetTimerTicks() const { return static_cast<int32_t>(scene::TimerTicks()); }

void kelGame::Run() {
    while (!quit_)
        Update();
}

void kelGame::Update() {
    previousTick_ = tick_;
    scene::SetPassStartTime(scene::TimeMs());
    int32_t t = static_cast<int32_t>(scene::TimerTicks());
    if (t == previousTick_) {
        // Nothing to do until the tick changes; yield a millisecond rather
        // than spin (a virtual clock only moves when the program sleeps).
        scene::IdleWait();
        return;
    }
    tick_ = t;
    if (requestedRoom_ != -1) {
        previousRoom_ = roomNumber_;
        roomNumber_ = requestedRoom_;
        requestedRoom_ = -1;
        ChangeRoom(roomNumber_);
    }
    if (script_)
        script_->Update();
    if (room_) {
        if (kelPlane* modal = room_->GetModalPlane())
            modal->Update();
        else
            room_->Update();
    }
    if (g_network.update && NetworkSessionExists())
        g_network.update();
    scene::PumpMessages();
    scene::Present();
    scene::WaitForFrameBudget();
}

void kelGame::RequestRoom(int room) { requestedRoom_ = room; }

void kelGame::ChangeRoom(int) {
    if (room_) {
        scene::StopAllChannels();
        kelRoom* room = room_;
        delete room;
        room_ = nullptr;
        kelList& pending = PendingFeatures();
        while (auto* f = pending.Get<kelFeature>(0)) {
            pending.Remove(f);
            delete f;
        }
    }
    scene::PurgeAllResources();
    scene::ClearDirtyRects();
}

bool kelGame::Quit(bool force) {
    if (g_network.validating && g_network.validating())
        return false;
    if (quit_ || force) {
        quit_ = true;
        return true;
    }
    char text[128];
    std::snprintf(text, sizeof text, "Are you sure you want to quit\n%s?", kProductTitle);
    int answer = scene::MessageBox(text, "Quitting", MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO);
    if (answer == IDYES) {
        if (roomNumber_ == kClosingRoom) {
            quit_ = true;
        } else {
            RequestRoom(kClosingRoom);
            return true;
        }
    }
    return quit_;
}

void kelGame::SetScript(kelScript* script) { kelScript::Replace(script_, script, this); }

int kelGame::HandleEvent(kelEvent* event) {
    if (chatLog_ && event->IsKey()) {
        chatLog_->HandleEvent(event);
        return event->claimed;
    }
    if (room_)
        room_->HandleEvent(event);
    return event->claimed;
}

void kelGame::SetTitle(const char* text) {
    char caption[256];
    // An empty text clears the room's part, as no text does.
    if (text && *text)
        std::snprintf(caption, sizeof caption, "%s - %s", kProductTitleMark, text);
    else
        std::snprintf(caption, sizeof caption, "%s", kProductTitleMark);
    scene::SetCaption(caption);
}

void kelGame::ShowBusyCursor() { scene::BeginWait(); }

void kelGame::ShowNormalCursor() { scene::EndWait(); }

bool kelGame::HasModalPlane() { return room_ && room_->GetModalPlane(); }

void kelGame::DeliverEvent(const PlatformEvent& in) {
    if (!room_)
        return;
    kelEvent event;
    event.type = in.type;
    event.x = in.x;
    event.y = in.y;
    event.key = static_cast<uint8_t>(in.key);
    event.modifiers = in.modifiers;
    event.navigation = in.navigation;
    kelPlane* plane = event.IsMouse() ? room_->PlaneAt(in.x, in.y) : room_->PlaneAt(0, 0);
    if (!plane)
        return;
    if (event.IsMouse()) {
        event.x -= plane->GetLeft();
        event.y -= plane->GetTop();
    }
    event.plane = plane;
    HandleEvent(&event);
}

void kelGame::DrawRoom(int left, int top, int right, int bottom) {
    if (!room_)
        return;
    kelPlane::DrawPlanes(room_->Planes(), scene::Rect{left, top, right, bottom});
}

namespace {
constexpr int kMaxRoomRects = 16;   // drawn in one go
}  // namespace

void kelGame::DrawRoomRects(const Rect* rects, int count) {
    if (!room_ || count <= 0)
        return;
    scene::Rect updates[kMaxRoomRects];
    for (int start = 0; start < count; start += kMaxRoomRects) {
        const int n = std::min(count - start, kMaxRoomRects);
        for (int i = 0; i < n; ++i) {
            const Rect& r = rects[start + i];
            updates[i] = scene::Rect{r.left, r.top, r.right, r.bottom};
        }
        kelPlane::DrawPlanes(room_->Planes(), updates, n);
    }
}

void kelGame::MenuCommand(uint32_t command) {
    if (g_menuHook)
        g_menuHook(command);
}
