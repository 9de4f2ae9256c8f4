/*
 * Drives the game object pass by pass and checks what a pass does with room requests, scripts,
 * modal planes, quitting, keys, the caption and the network hooks. Tests queue a request or change
 * a state, run a pass, and compare the fake services' counters with values sampled before it. The
 * fixture's factory records the room numbers it is asked for, and a debug sink gathers log text in
 * g_log. Sink and hooks live outside the fixture object, so they have to be put back before the
 * next test.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"
#include "scene/kelList.h"
#include "scene/kelScript.h"

namespace {
std::string g_log;
void Capture(const char* text) { g_log += text; }

// Sets a timer of one again on entering a state, so the script re-enters on the next pass that
// runs it, and entered counts the passes it was given.
class Counter : public kelScript {
public:
    int entered = 0;
    void SetState(int state) override {
        kelScript::SetState(state);
        ++entered;
        SetTimer(1);
    }
};

// Leaves the event unclaimed, so a sink that misses a key was skipped by the routing and not by a
// claim.
class KeySink : public kelFeature {
public:
    int keys = 0;
    int HandleEvent(kelEvent* e) override {
        if (e->IsKey())
            ++keys;
        return 0;
    }
};

bool g_validating = false;
}  // namespace

class GameLoopTest : public SceneTest {
protected:
    void SetUp() override {
        // Log and sink are ready before the base setup, so text logged there is caught. The
        // factory has to wait until the game exists; by then room 100 has been entered, so entered
        // starts empty.
        g_log.clear();
        SetDebugSink(Capture);
        SceneTest::SetUp();
        game->factory = [this](int n) {
            entered.push_back(n);
            return new kelRoom;
        };
    }
    void TearDown() override {
        SceneTest::TearDown();
        SetDebugSink(nullptr);
    }
    std::vector<int> entered;
};

TEST_F(GameLoopTest, FirstPassEntersTheRoomOfTheSettings) {
    EXPECT_EQ(game->GetRoomNumber(), 100);
    EXPECT_EQ(game->GetPreviousRoom(), -1);
    EXPECT_NE(Room(), nullptr);
    EXPECT_TRUE(DefaultPlane()->IsShown());
}

TEST_F(GameLoopTest, OnlyTheLastRequestOfAPassIsEntered) {
    game->RequestRoom(3);
    game->RequestRoom(2);
    Pass();
    EXPECT_EQ(entered, std::vector<int>{2});
    EXPECT_EQ(game->GetRoomNumber(), 2);
    EXPECT_EQ(game->GetPreviousRoom(), 100);
    // The current number rebuilds the room: the old one is deleted.
    static int deleted;
    // Static because a local struct's destructor can't use the function's automatic variables;
    // reset in case the test runs again in one process.
    deleted = 0;
    struct Counted : kelRoom {
        ~Counted() override { ++deleted; }
    };
    game->factory = [this](int n) {
        entered.push_back(n);
        return new Counted;
    };
    game->RequestRoom(2);
    Pass();
    // This pass replaced a plain kelRoom, which is not counted; the next one deletes the first
    // Counted.
    EXPECT_EQ(deleted, 0);
    game->RequestRoom(2);
    Pass();
    EXPECT_EQ(entered, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(deleted, 1);
    EXPECT_NE(Room(), nullptr);
}

TEST_F(GameLoopTest, RoomChangeDeletesFeaturesPurgesAndLogs) {
    int32_t live = Object::LiveCount();
    new kelFeature;  // never initialised
    new kelView;
    auto* placed = new kelProp;
    placed->Init();
    // The prop left the pending list in Init; the two that were not initialised are still on it.
    EXPECT_EQ(PendingFeatures().Count(), 2);
    int purges = fake.purgeCount, stops = fake.stopAllCount, clears = fake.clearPlayAreaCount;
    fake.dirty.push_back({0, 0, 5, 5});
    g_log.clear();
    game->RequestRoom(5);
    Pass();
    EXPECT_EQ(PendingFeatures().Count(), 0);
    EXPECT_EQ(fake.purgeCount, purges + 1);
    EXPECT_EQ(fake.stopAllCount, stops + 1);
    EXPECT_EQ(fake.clearPlayAreaCount, clears + 1);
    EXPECT_NE(g_log.find("Max Memory used = "), std::string::npos);
    EXPECT_NE(g_log.find(".\n"), std::string::npos);
    EXPECT_EQ(fake.OutstandingReferences(), 0);
    // The old room, its plane and the three features are gone; the new room
    // and its plane exist.
    EXPECT_EQ(Object::LiveCount(), live);
}

TEST_F(GameLoopTest, SameTickDoesNothing) {
    auto* script = new Counter;
    game->SetScript(script);
    Pass();
    int entered0 = script->entered, pumps = fake.pumpCount, presents = fake.presentCount;
    // If Update did not return early here, the counts would move; the Pass below shows that they
    // do once the tick advances.
    game->Update();  // tick unchanged
    game->Update();
    EXPECT_EQ(script->entered, entered0);
    EXPECT_EQ(fake.pumpCount, pumps);
    EXPECT_EQ(fake.presentCount, presents);
    Pass();
    EXPECT_EQ(fake.pumpCount, pumps + 1);
    EXPECT_EQ(fake.presentCount, presents + 1);
}

TEST_F(GameLoopTest, ModalPlaneFreezesTheRoomScriptAndOtherPlanes) {
    auto* roomScript = new Counter;
    Room()->SetScript(roomScript);
    Pass();
    auto* dialog = new kelPlane(true);
    auto* dialogProp = new kelProp;
    dialogProp->SetPlane(dialog);
    dialogProp->Init();
    auto* dialogScript = new Counter;
    dialogProp->SetScript(dialogScript);
    dialog->Show();
    // Sampled after the dialog is shown, since the room's script has already run by then.
    int frozen = roomScript->entered;
    Passes(5);
    EXPECT_EQ(roomScript->entered, frozen);
    EXPECT_EQ(dialogScript->entered, 5);
    dialog->Dispose();
    Pass();
    EXPECT_EQ(roomScript->entered, frozen + 1);
}

TEST_F(GameLoopTest, QuitAsksAndGoesThroughTheClosingRoom) {
    fake.messageBoxAnswer = IDNO;
    EXPECT_FALSE(game->Quit(false));
    EXPECT_EQ(game->GetRequestedRoom(), -1);
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0], "Are you sure you want to quit\nZevra Card Games 3?");
    fake.messageBoxAnswer = IDYES;
    // Yes returns true but just requests the closing room; IsQuitting turns true on a second Quit,
    // made from room 9004.
    EXPECT_TRUE(game->Quit(false));
    EXPECT_FALSE(game->IsQuitting());
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 9004);
    EXPECT_TRUE(game->Quit(false));
    EXPECT_TRUE(game->IsQuitting());
}

TEST_F(GameLoopTest, QuitIsRefusedDuringLaunchValidation) {
    NetworkSessionHooks hooks;
    hooks.validating = [] { return g_validating; };
    SetNetworkSessionHooks(hooks);
    g_validating = true;
    // Refused before any question is shown; the same call succeeds once the hook answers false.
    EXPECT_FALSE(game->Quit(true));
    EXPECT_FALSE(game->IsQuitting());
    EXPECT_TRUE(fake.messageBoxes.empty());
    g_validating = false;
    EXPECT_TRUE(game->Quit(true));
    SetNetworkSessionHooks(NetworkSessionHooks());
}

TEST_F(GameLoopTest, ChatLogTakesKeysAwayFromTheRoom) {
    auto* inRoom = new KeySink;
    inRoom->Init();
    auto* chat = new KeySink;
    chat->Init();
    game->SetChatLog(chat);
    PlatformEvent key;
    key.type = EVT_KEY_DOWN;
    key.key = 'x';
    game->DeliverEvent(key);
    key.type = EVT_CHAR;
    game->DeliverEvent(key);
    // EVT_KEY_DOWN and EVT_CHAR both count as keys, hence two.
    EXPECT_EQ(chat->keys, 2);
    EXPECT_EQ(inRoom->keys, 0);
    game->SetChatLog(nullptr);
    game->DeliverEvent(key);
    EXPECT_EQ(inRoom->keys, 1);
}

TEST_F(GameLoopTest, TitleCarriesTheRegisteredSign) {
    game->SetTitle("Hearts");
    // C2 AE is the registered sign in UTF-8; the space after it also ends the hex escape.
    EXPECT_EQ(fake.caption, "Zevra\xC2\xAE Card Games 3 - Hearts");
    game->SetTitle(nullptr);
    EXPECT_EQ(fake.caption, "Zevra\xC2\xAE Card Games 3");
    // A room that clears its title with an empty text leaves no dangling " - ".
    game->SetTitle("Hearts");
    game->SetTitle("");
    EXPECT_EQ(fake.caption, "Zevra\xC2\xAE Card Games 3");
}

TEST_F(GameLoopTest, NetworkSessionWorkRunsEachPassWhileOneExists) {
    static int updates;
    static bool exists;
    updates = 0;
    exists = false;
    NetworkSessionHooks hooks;
    hooks.exists = [] { return exists; };
    hooks.update = [] { ++updates; };
    SetNetworkSessionHooks(hooks);
    Pass();
    EXPECT_EQ(updates, 0);
    exists = true;
    Passes(2);
    EXPECT_EQ(updates, 2);
    SetNetworkSessionHooks(NetworkSessionHooks());
}
