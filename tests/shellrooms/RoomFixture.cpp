/*
 * Drives a real Game by hand for the room tests. Start sets the calendar and the settings, builds
 * the game and runs the first pass. Each pass then moves the fake clock one tick and updates the
 * game once, while mouse and key calls deliver platform events directly, between passes. TearDown
 * deletes the game before the headless backend shuts down.
 */
#include "RoomFixture.h"

#include "../scene/FakeServices.cpp"
#include "platform/GameHost.h"
#include "shell/ShellHooks.h"

int64_t NoonOf(int y, int m, int d) {
    // January and February count with the year before, which puts the leap day at the end of the
    // shifted year.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Days since 1 March: 15 January gives (153 * 10 + 2) / 5 + 14 = 320.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 15 January 2026 the day count is 5 * 146097 + 9451 - 719468 = 20468 days since 1970;
    // twelve hours make it noon.
    return (era * 146097 + doe - 719468) * 86400 + 12 * 3600;
}

void RoomTest::SetUp() { ASSERT_TRUE(os::Init(os::Backend::Headless)); }

void RoomTest::TearDown() {
    delete game;
    game = nullptr;
    // Each test registers the game rooms it needs.
    for (int room = 0; room <= kRoomLipSync; ++room)
        RegisterGameRoom(room, nullptr);
    os::Shutdown();
}

void RoomTest::Start(int room, int64_t date) {
    os::headless::SetCalendarTime(date);
    fake.ini["Room"] = previousRoom >= 0 ? previousRoom : room;
    game = new Game;
    // The player is filled in before the first pass, because a room may look at the record as it
    // is entered.
    if (signedIn) {
        game->Record().SetName("Tess");
        game->Record().SetPicture(3);
    }
    Pass();
    // The first pass entered the previous room; this request and one more pass lead from there to
    // the wanted room.
    if (previousRoom >= 0) {
        game->RequestRoom(room);
        Pass();
    }
}

void RoomTest::Pass() {
    ++fake.ticks;
    game->Update();
}

void RoomTest::Passes(int n) {
    for (int i = 0; i < n; ++i)
        Pass();
}

bool RoomTest::PassUntilRoom(int room, int limit) {
    // The room is checked before each pass, so being there already costs no pass.
    for (int i = 0; i < limit && Room() != room; ++i)
        Pass();
    return Room() == room;
}

namespace {
void Deliver(Game* game, int type, int x, int y, int modifiers, int key = 0) {
    PlatformEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.modifiers = modifiers;
    e.key = key;
    game->DeliverEvent(e);
}
}  // namespace

void RoomTest::Move(int x, int y) { Deliver(game, EVT_MOUSE_MOVE, x, y, 0); }
void RoomTest::Down(int x, int y, bool right) {
    Deliver(game, EVT_MOUSE_DOWN, x, y, right ? MOD_RIGHT_BUTTON : MOD_LEFT_BUTTON);
}
void RoomTest::Up(int x, int y, bool right) {
    Deliver(game, EVT_MOUSE_UP, x, y, right ? MOD_RIGHT_BUTTON : MOD_LEFT_BUTTON);
}
void RoomTest::Click(int x, int y, bool right) {
    Down(x, y, right);
    Up(x, y, right);
}
void RoomTest::Key(int ch) { Deliver(game, EVT_CHAR, 0, 0, 0, ch); }

void RoomTest::Sprite(int number, int cels, int w, int h, int ox, int oy) {
    std::vector<FakeCel> loop;
    for (int i = 0; i < cels; ++i)
        loop.push_back(Cel(w, h, ox, oy));
    fake.AddSprite(number, {loop});
}

bool RoomTest::SoundPlayed(int number) const {
    for (const SoundCall& s : fake.sounds)
        if (s.number == number)
            return true;
    return false;
}
