/*
 * Checks how planes place themselves, receive events, hold the modal role, drag and draw. Most
 * tests deliver platform events to the game and read what Listener features recorded; the drawing
 * tests read the fake's list of sprite draws instead. The default plane starts with a 640 by 480
 * picture and the listener `back`, so an event that gets past a front plane shows up there. Mouse
 * positions go in as room coordinates and reach a listener relative to its plane's corner.
 */
#include <vector>

#include "SceneFixture.h"
#include "os/Os.h"
#include "os/MenuTree.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"

namespace {
// A feature that records the events it is offered, and claims mouse-downs
// when asked to.
class Listener : public kelFeature {
public:
    struct Seen {
        int type, x, y, claimed;
        kelPlane* plane;
    };
    std::vector<Seen> seen;
    bool claimDowns = false;
    int HandleEvent(kelEvent* e) override {
        // Recorded before the claim below, so claimed tells what happened to the event before it
        // came here.
        seen.push_back({e->type, e->x, e->y, e->claimed, e->plane});
        if (claimDowns && e->type == EVT_MOUSE_DOWN && !e->claimed && HitTestEvent(e))
            e->claimed = 1;
        return 0;
    }
};

// A plane of the given rectangle with one listener covering it.
struct PlaneWithListener {
    kelPlane* plane;
    Listener* listener;
};

// Returns the plane not yet shown; the caller shows it when the test needs it. The size goes to
// the listener alone, as the plane has no picture. A drag bar of 0 keeps a mouse-down from
// starting a drag.
PlaneWithListener MakePlane(bool modal, int x, int y, int w, int h) {
    auto* plane = new kelPlane(modal);
    plane->MoveTo(x, y);
    plane->SetDragBarHeight(0);
    auto* l = new Listener;
    // Set before Init so that the listener joins this plane; one without a plane, such as `back`,
    // ends up on the default plane.
    l->SetPlane(plane);
    l->Init();
    l->SetSize(w, h);
    l->Show();
    return {plane, l};
}

PlatformEvent Mouse(int type, int x, int y) {
    PlatformEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    // Downs and ups carry the left button, moves carry no button.
    e.modifiers = type == EVT_MOUSE_MOVE ? 0 : MOD_LEFT_BUTTON;
    return e;
}

PlatformEvent Key(int type, int key) {
    PlatformEvent e;
    e.type = type;
    e.key = key;
    return e;
}
}  // namespace

class PlaneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The default plane gets a 640 by 480 picture and a listener.
        fake.AddSprite(900, {{Cel(640, 480)}});
        DefaultPlane()->SetPicture(900);
        back = new Listener;
        back->Init();
        back->SetSize(639, 479);
        back->Show();
    }
    Listener* back = nullptr;
};

TEST_F(PlaneTest, PlaneAtIncludesTheFarEdgesAndFallsBackToTheFirstPlane) {
    // The plane spans 200 to 300 across and 100 to 150 down, both ends included, so x 301 falls
    // through to the default plane. The point (700, 700) lies outside that one too and still gets
    // it.
    auto* plane = new kelPlane(false);
    fake.AddSprite(901, {{Cel(100, 50)}});
    plane->SetPicture(901);
    plane->MoveTo(200, 100);
    EXPECT_EQ(Room()->PlaneAt(250, 120), DefaultPlane());  // not shown yet
    plane->Show();
    EXPECT_EQ(Room()->PlaneAt(300, 150), plane);  // x = left + width, y = top + height
    EXPECT_EQ(Room()->PlaneAt(301, 150), DefaultPlane());
    EXPECT_EQ(Room()->PlaneAt(700, 700), DefaultPlane());
}

TEST_F(PlaneTest, PictureOffsetPlacesThePlane) {
    fake.AddSprite(902, {{Cel(300, 200, 170, 140)}});
    auto* plane = new kelPlane(true);
    plane->SetPicture(902);
    EXPECT_EQ(plane->GetLeft(), 170);
    EXPECT_EQ(plane->GetTop(), 140);
    EXPECT_EQ(plane->GetWidth(), 300);
    EXPECT_EQ(plane->GetHeight(), 200);
    // The picture's offset moves the plane, so the view inside it stays at 0; with 170 in both
    // places the picture would appear at 340.
    EXPECT_EQ(plane->GetBackgroundView()->GetLeft(), 0);
    EXPECT_FALSE(plane->Features().Contains(plane->GetBackgroundView()));
}

TEST_F(PlaneTest, MouseDownGoesToTheFrontPlaneOnlyAndKeysToAll) {
    auto front = MakePlane(false, 100, 100, 200, 100);
    front.plane->Show();
    game->DeliverEvent(Mouse(EVT_MOUSE_DOWN, 150, 120));
    ASSERT_EQ(front.listener->seen.size(), 1u);
    // Room position (150, 120) less the plane's corner (100, 100).
    EXPECT_EQ(front.listener->seen[0].x, 50);
    EXPECT_EQ(front.listener->seen[0].y, 20);
    EXPECT_TRUE(back->seen.empty());

    // A key has no position to choose a plane by, so both listeners get it. It is the first event
    // `back` records, as the mouse-down stopped at the front plane.
    game->DeliverEvent(Key(EVT_KEY_DOWN, 'A'));
    ASSERT_EQ(front.listener->seen.size(), 2u);
    ASSERT_EQ(back->seen.size(), 1u);  // front to back
    EXPECT_EQ(back->seen[0].plane, DefaultPlane());

    // A move reaches every plane in its own coordinates.
    game->DeliverEvent(Mouse(EVT_MOUSE_MOVE, 150, 120));
    EXPECT_EQ(front.listener->seen.back().x, 50);
    EXPECT_EQ(back->seen.back().x, 150);
    EXPECT_EQ(back->seen.back().y, 120);
}

TEST_F(PlaneTest, ModalPlaneTakesClicksOutsideItAndClaimsThem) {
    auto dialog = MakePlane(true, 200, 200, 100, 100);
    dialog.plane->Show();
    EXPECT_TRUE(game->HasModalPlane());
    // Built by hand, with the plane chosen and the position made relative to it, because the claim
    // has to be read from the event afterwards.
    kelEvent e;
    e.type = EVT_MOUSE_DOWN;
    e.x = 10;
    e.y = 10;
    e.plane = Room()->PlaneAt(10, 10);
    EXPECT_EQ(e.plane, dialog.plane);
    e.x -= e.plane->GetLeft();
    e.y -= e.plane->GetTop();
    game->HandleEvent(&e);
    ASSERT_EQ(dialog.listener->seen.size(), 1u);
    EXPECT_EQ(dialog.listener->seen[0].x, -190);
    EXPECT_EQ(dialog.listener->seen[0].y, -190);
    // The listener was not told to claim, so the claim comes from the modal handling. It holds
    // although the click at 10 - 200 = -190 is far outside the dialog.
    EXPECT_EQ(e.claimed, 1);
    EXPECT_TRUE(back->seen.empty());
}

TEST_F(PlaneTest, ModalPlanesStack) {
    auto first = MakePlane(true, 0, 0, 50, 50);
    auto second = MakePlane(true, 0, 0, 50, 50);
    first.plane->Show();
    second.plane->Show();
    // The plane shown last holds the role and hands it back to the one before it when hidden; the
    // menu stays inert until none is left.
    EXPECT_EQ(Room()->GetModalPlane(), second.plane);
    EXPECT_TRUE(os::MenuIsInert());
    second.plane->Hide();
    EXPECT_EQ(Room()->GetModalPlane(), first.plane);
    EXPECT_TRUE(os::MenuIsInert());
    first.plane->Hide();
    EXPECT_EQ(Room()->GetModalPlane(), nullptr);
    EXPECT_FALSE(os::MenuIsInert());

    // Deleting a plane that another one would give the modal role back to.
    first.plane->Show();
    second.plane->Show();
    // Hiding the second plane must now end at null and not at the deleted one.
    delete first.plane;
    second.plane->Hide();
    EXPECT_EQ(Room()->GetModalPlane(), nullptr);
}

TEST_F(PlaneTest, DragBarStartsADragAtTwentyButNotTwentyOne) {
    // A bar of 20 takes rows 0 to 20, the last included. A height of 0 means no bar at all, so
    // even row 0 does not drag.
    struct Case {
        int barHeight, y;
        bool drags;
    } cases[] = {{20, 20, true}, {20, 21, false}, {20, 0, true}, {0, 0, false}};
    for (const Case& c : cases) {
        auto p = MakePlane(false, 100, 100, 300, 200);
        p.plane->Show();
        p.plane->SetDragBarHeight(c.barHeight);
        p.listener->claimDowns = true;  // a claimed down still starts a drag
        game->DeliverEvent(Mouse(EVT_MOUSE_DOWN, 150, 100 + c.y));
        EXPECT_EQ(p.plane->IsDragging(), c.drags) << c.barHeight << " " << c.y;
        EXPECT_EQ(Room()->GetCapturePlane() == p.plane, c.drags);
        game->DeliverEvent(Mouse(EVT_MOUSE_UP, 150, 100 + c.y));
        EXPECT_FALSE(p.plane->IsDragging());
        // Deleted so that the next case's plane, at the same place, is the one that gets the
        // mouse-down.
        delete p.plane;
    }
    // The room's own plane never drags.
    game->DeliverEvent(Mouse(EVT_MOUSE_DOWN, 5, 5));
    EXPECT_FALSE(DefaultPlane()->IsDragging());
}

TEST_F(PlaneTest, DraggingStaysInsideThePlayArea) {
    fake.AddSprite(903, {{Cel(300, 100)}});
    auto* dialog = new kelPlane(false);
    dialog->SetPicture(903);
    dialog->MoveTo(100, 100);
    dialog->Show();
    // Grabs the plane 10 right of and 5 below its corner. The move to (160, 125) keeps that
    // distance, which puts the corner at (150, 120).
    game->DeliverEvent(Mouse(EVT_MOUSE_DOWN, 110, 105));
    game->DeliverEvent(Mouse(EVT_MOUSE_MOVE, 160, 125));
    EXPECT_EQ(dialog->GetLeft(), 150);
    EXPECT_EQ(dialog->GetTop(), 120);
    game->DeliverEvent(Mouse(EVT_MOUSE_MOVE, 2000, 105));
    // The corner would go to 1990 but stops at 640 - 300 - 1 = 339, so that left plus width is
    // 639.
    EXPECT_EQ(dialog->GetLeft(), 339);
    game->DeliverEvent(Mouse(EVT_MOUSE_MOVE, -500, -500));
    EXPECT_EQ(dialog->GetLeft(), 0);
    EXPECT_EQ(dialog->GetTop(), 0);
    game->DeliverEvent(Mouse(EVT_MOUSE_UP, 0, 0));
    EXPECT_EQ(Room()->GetCapturePlane(), nullptr);
}

TEST_F(PlaneTest, DisposedDialogGoesAtTheNextRoomUpdate) {
    auto lower = MakePlane(true, 0, 0, 50, 50);
    auto upper = MakePlane(true, 0, 0, 50, 50);
    lower.plane->Show();
    upper.plane->Show();
    // Dispose hides the plane at once but leaves the deletion to the room's update, which does not
    // run while a modal plane is up.
    upper.plane->Dispose();
    EXPECT_TRUE(upper.plane->IsHidden());
    Pass();  // the lower dialog is modal: the room does not update
    EXPECT_TRUE(Room()->Planes().Contains(upper.plane));
    // With no modal plane left the room updates in the next pass and removes both; the default
    // plane is the one that remains.
    lower.plane->Dispose();
    Pass();
    EXPECT_FALSE(Room()->Planes().Contains(upper.plane));
    EXPECT_FALSE(Room()->Planes().Contains(lower.plane));
    EXPECT_EQ(Room()->Planes().Count(), 1);
}

TEST_F(PlaneTest, DrawOrderIsBackgroundThenLowestPriorityFirst) {
    fake.AddSprite(904, {{Cel(10, 10)}});
    auto* high = new kelView;
    high->InitAt(904, 0, 0, 9);
    high->Show();
    auto* low = new kelView;
    low->InitAt(904, 0, 0, 1);
    low->Show();
    fake.draws.clear();
    // Just the asked 20 by 20 area is drawn, so the background's rectangle is that area and not
    // the whole picture.
    game->DrawRoom(0, 0, 20, 20);
    ASSERT_EQ(fake.draws.size(), 3u);
    EXPECT_EQ(fake.draws[0].number, 900);
    EXPECT_EQ(fake.draws[0].dst, (scene::Rect{0, 0, 20, 20}));
    EXPECT_EQ(fake.draws[1].number, 904);
    EXPECT_EQ(fake.draws[2].number, 904);
    high->Hide();
    fake.draws.clear();
    game->DrawRoom(0, 0, 20, 20);
    EXPECT_EQ(fake.draws.size(), 2u);
}

// What opaque views drawn later cover is left out of the views below them,
// across planes too; a view drawn with less than full alpha covers nothing.
TEST_F(PlaneTest, CoveredPartsAreNotDrawn) {
    // The draw order test leaves this alone and gets both of two views stacked on one spot; here
    // the hidden parts are cut away.
    fake.opaqueCovers = true;
    fake.AddSprite(905, {{Cel(100, 100)}});
    fake.AddSprite(906, {{Cel(20, 20)}});
    auto* under = new kelView;   // wholly under `over`
    under->InitAt(906, 70, 10, 1);
    under->Show();
    auto* left = new kelView;    // its right half under `over`
    left->InitAt(905, 0, 0, 2);
    left->Show();
    auto* over = new kelView;
    over->InitAt(905, 50, 0, 3);
    over->Show();
    auto* faint = new kelView;   // over `left` at half alpha
    faint->InitAt(906, 10, 10, 4);
    faint->SetAlpha(128);
    faint->Show();
    auto* top = new kelPlane(false);   // a later plane covers the bottom of `over`
    auto* lid = new kelView;
    lid->SetPlane(top);
    lid->InitAt(905, 100, 80, 1);
    lid->Show();
    top->Show();
    fake.draws.clear();
    game->DrawRoom(0, 0, 640, 480);
    std::vector<scene::Rect> background, drawn906, drawn905;
    for (const SpriteDrawCall& d : fake.draws)
        (d.number == 900 ? background : d.number == 906 ? drawn906 : drawn905).push_back(d.dst);
    // The picture everywhere but under the opaque views, in pieces.
    long area = 0;
    for (const scene::Rect& r : background)
        area += static_cast<long>(r.Width()) * r.Height();
    // `left` and `over` together cover 150 by 100 and `lid` covers 100 by 100. Their common 50 by
    // 20 was taken off twice, so it is added back: 283,200. The sum holds however the background
    // is split into pieces.
    EXPECT_EQ(area, 640L * 480 - 150 * 100 - 100 * 100 + 50 * 20);
    // Only `faint` of the small ones; `left`'s visible half, `over` above
    // `lid`, and `lid` whole.
    EXPECT_EQ(drawn906, (std::vector<scene::Rect>{{10, 10, 30, 30}}));
    // `left` keeps its full 50 by 100 although `faint` lies on it, since half alpha covers
    // nothing. `lid` takes the corner from (100, 80) out of `over`, which splits it into two
    // rectangles.
    EXPECT_EQ(drawn905, (std::vector<scene::Rect>{{0, 0, 50, 100}, {50, 0, 150, 80}, {50, 80, 100, 100},
                                                  {100, 80, 200, 180}}));
}
