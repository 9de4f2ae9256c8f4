#pragma once
#include <cstdint>

#include "platform/GameHost.h"
#include "platform/Timer.h"   // TickDiff and TickAfter, for game ticks too
#include "scene/kelObject.h"

class kelEvent;
class kelFeature;
class kelRoom;
class kelScript;
class kelSound;

// The one game object: owns the current room, runs the main loop and the
// room changes, a game-wide script, two sound players, and routes input to
// the room or the chat log.
class kelGame : public kelObject, public VGameHost {
public:
    kelGame();
    ~kelGame() override;
    kelGame(const kelGame&) = delete;
    kelGame& operator=(const kelGame&) = delete;

    // One pass of the main loop.
    virtual void Update();
    virtual void RequestRoom(int room);
    // The base disposes of the current room; an override builds room n after
    // calling it and initialises the new room.
    virtual void ChangeRoom(int room);
    // Whether the player has sound effects on (the shell answers from the
    // player record).
    virtual bool SoundEffectsOn() { return true; }

    void Run() override;
    bool Quit(bool force) override;
    bool IsQuitting() const { return quit_; }
    int32_t GetTick() const { return tick_; }
    int32_t GetTimerTicks() const;
    int GetRoomNumber() const { return roomNumber_; }
    int GetPreviousRoom() const { return previousRoom_; }
    int GetRequestedRoom() const { return requestedRoom_; }
    void SetRoomNumber(int room) { roomNumber_ = room; }
    void SetScript(kelScript* script);
    kelScript* GetScript() const { return script_; }
    int HandleEvent(kelEvent* event);
    void SetChatLog(kelFeature* chatLog) { chatLog_ = chatLog; }
    kelFeature* GetChatLog() const { return chatLog_; }
    void SetTitle(const char* text);
    void ShowBusyCursor();
    void ShowNormalCursor() override;
    kelRoom* GetRoom() const { return room_; }
    // Makes the room just built the current one (the room's constructor does
    // this when no room is current).
    void SetRoom(kelRoom* room) { room_ = room; }
    kelSound* GetSoundA() const { return soundA_; }
    kelSound* GetSoundB() const { return soundB_; }
    // Sets the quit flag without asking (the closing room).
    void SetQuitFlag() { quit_ = true; }

    // VGameHost
    bool HasRoom() override { return room_ != nullptr; }
    int RoomNumber() override { return roomNumber_; }
    bool HasModalPlane() override;
    void DeliverEvent(const PlatformEvent& event) override;
    void DrawRoom(int left, int top, int right, int bottom) override;
    void DrawRoomRects(const Rect* rects, int count) override;
    void MenuCommand(uint32_t command) override;

protected:
    kelRoom* room_ = nullptr;
    kelSound* soundA_ = nullptr;
    kelSound* soundB_ = nullptr;
    int32_t tick_ = 0;
    bool quit_ = false;
    kelScript* script_ = nullptr;
    int requestedRoom_ = -1;
    int previousRoom_ = -1;
    int roomNumber_ = -1;
    kelFeature* chatLog_ = nullptr;
    int32_t previousTick_ = 0;
};

// The current game, null before it exists and after it is deleted.
kelGame* CurrentGame();
// The current game's room; without a game, the room last constructed.
kelRoom* CurrentRoom();
// The game tick of the current pass (0 without a game); it wraps, so compare
// ticks by TickDiff.
int32_t GameTick();
bool GameIsQuitting();
// Room bookkeeping for rooms made with or without a game.
void RoomConstructed(kelRoom* room);
void RoomDestroyed(kelRoom* room);

// Hooks filled by higher layers.
using MenuCommandHook = void (*)(uint32_t command);
void SetMenuCommandHook(MenuCommandHook hook);

// The network session seen from the main loop: whether one exists, its
// per-pass work, and the launch-validation flag during which quitting is
// refused. No session exists until the network layer installs these.
struct NetworkSessionHooks {
    bool (*exists)() = nullptr;
    void (*update)() = nullptr;
    bool (*validating)() = nullptr;
};
void SetNetworkSessionHooks(const NetworkSessionHooks& hooks);
bool NetworkSessionExists();
