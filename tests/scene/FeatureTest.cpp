#include <functional>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "scene/kelCycle.h"
#include "scene/kelFeature.h"
#include "scene/kelList.h"
#include "scene/kelMotion.h"
#include "scene/kelScript.h"

namespace {
std::vector<kelFeature*> Order(kelPlane* plane) {
    std::vector<kelFeature*> out;
    for (int i = 0; i < plane->Features().Count(); ++i)
        out.push_back(plane->Features().Get<kelFeature>(i));
    return out;
}

// A feature set up in the default plane at the priority.
kelFeature* FeatureAt(int priority) {
    auto* f = new kelFeature;
    f->InitAt(0, 0, priority);
    return f;
}

class Probe : public kelScript {
public:
    explicit Probe(bool* deleted) : deleted_(deleted) {}
    ~Probe() override { *deleted_ = true; }

private:
    bool* deleted_;
};
}  // namespace

using FeatureTest = SceneTest;

TEST_F(FeatureTest, NewFeatureIsHiddenAndPending) {
    auto* f = new kelFeature;
    EXPECT_TRUE(PendingFeatures().Contains(f));
    f->Init();
    f->SetSize(10, 10);
    EXPECT_FALSE(PendingFeatures().Contains(f));
    EXPECT_EQ(f->GetPlane(), DefaultPlane());
    EXPECT_FALSE(f->HitTest(5, 5));
    f->Show();
    EXPECT_TRUE(f->HitTest(5, 5));
}

TEST_F(FeatureTest, HitTestIncludesTheRightAndBottomEdges) {
    auto* f = new kelFeature;
    f->InitAt(10, 20, 0);
    f->SetSize(30, 40);
    f->Show();
    EXPECT_TRUE(f->HitTest(40, 60));
    EXPECT_TRUE(f->HitTest(10, 20));
    EXPECT_FALSE(f->HitTest(41, 60));
    EXPECT_FALSE(f->HitTest(40, 61));
    EXPECT_FALSE(f->HitTest(9, 20));
}

TEST_F(FeatureTest, PriorityOrderAndTies) {
    kelPlane* plane = DefaultPlane();
    auto* low = new kelFeature;
    low->InitAt(0, 0, -3);
    auto* a = new kelFeature;
    a->InitAt(0, 0, 5);
    auto* b = new kelFeature;
    b->InitAt(0, 0, 5);  // set last: in front of a
    auto* zero = new kelFeature;
    zero->Init();  // priority 0 stays at the end, behind even negative ones
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{b, a, low, zero}));
    a->SetPriority(6);
    a->SetPriority(5);  // re-set: in front of b again
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{a, b, low, zero}));
}

TEST_F(FeatureTest, ChangedPriorityGoesInFrontOfTheFirstAtOrBelowIt) {
    kelPlane* plane = DefaultPlane();
    kelFeature* a = FeatureAt(5);
    kelFeature* b = FeatureAt(4);
    kelFeature* low = FeatureAt(-3);
    auto* zero = new kelFeature;
    zero->Init();
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{a, b, low, zero}));
    a->SetPriority(-5);  // nothing at or below -5: to the end
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{b, low, zero, a}));
    a->SetPriority(0);  // in front of low, the first at or below 0
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{b, a, low, zero}));
    zero->SetPriority(9);  // from the end to the front
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{zero, b, a, low}));
    b->SetPriority(0);  // in front of a, which is at 0 too: no move
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{zero, b, a, low}));
    low->SetPriority(4);  // past a and b, behind zero
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{zero, low, b, a}));
}

TEST_F(FeatureTest, PriorityAfterTheListChangedUnderneath) {
    kelPlane* plane = DefaultPlane();
    kelFeature* a = FeatureAt(5);
    kelFeature* b = FeatureAt(4);
    kelFeature* c = FeatureAt(3);
    kelFeature* d = FeatureAt(2);
    a->SetPriority(1);  // to the end, behind d
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{b, c, d, a}));
    delete b;  // a is now third
    auto* z = new kelFeature;
    plane->AddFeature(z);  // and z fourth, where a stood
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{c, d, a, z}));
    a->SetPriority(4);  // in front of c
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{a, c, d, z}));
    d->SetPriority(3);  // in front of c, which is at 3 too
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{a, d, c, z}));
    delete a;
    d->SetPriority(1);  // past c and z (priority 0 is at or below 1)
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{c, d, z}));
}

TEST_F(FeatureTest, ANewPictureGoesInFrontOfItsPriority) {
    fake.AddSprite(13, {{Cel(10, 10)}});
    fake.AddSprite(14, {{Cel(10, 10)}});
    kelPlane* plane = DefaultPlane();
    kelFeature* a = FeatureAt(5);
    auto* v = new kelView;
    v->InitAt(13, 0, 0, 5);
    kelFeature* b = FeatureAt(5);
    kelFeature* low = FeatureAt(2);
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{b, v, a, low}));
    v->Show();
    fake.dirty.clear();
    v->SetView(14);  // set up again: in front of b, its area invalidated throughout
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{v, b, a, low}));
    EXPECT_EQ(v->GetPriority(), 5);
    ASSERT_EQ(fake.dirty.size(), 6u);
    for (const scene::Rect& r : fake.dirty)
        EXPECT_EQ(r, (scene::Rect{0, 0, 10, 10}));
    low->SetPriority(6);  // the moves after it start from where it went
    EXPECT_EQ(Order(plane), (std::vector<kelFeature*>{low, v, b, a}));
}

TEST_F(FeatureTest, ViewTakesItsCelSizeAndOffset) {
    fake.AddSprite(10, {{Cel(20, 30, -5, -6), Cel(8, 8), Cel(8, 8), Cel(8, 8)}, {Cel(4, 4), Cel(4, 4)}});
    auto* v = new kelView;
    v->SetCel(99);  // stored as given before Init
    EXPECT_EQ(v->GetCel(), 99);
    v->InitAt(10, 100, 50, 0);
    EXPECT_EQ(v->GetCel(), 3);
    EXPECT_EQ(v->GetLastCel(), 3);
    v->SetCel(0);
    EXPECT_EQ(v->GetX(), 100);
    EXPECT_EQ(v->GetLeft(), 95);
    EXPECT_EQ(v->GetTop(), 44);
    EXPECT_EQ(v->GetRight(), 115);
    EXPECT_EQ(v->GetBottom(), 74);
    v->SetCel(99);
    EXPECT_EQ(v->GetCel(), 3);
    v->SetLoop(1);  // two cels: the cel is clamped and the view re-placed
    EXPECT_EQ(v->GetCel(), 1);
    EXPECT_EQ(v->GetWidth(), 4);
    v->SetLoop(7);
    EXPECT_EQ(v->GetLoop(), 1);
}

TEST_F(FeatureTest, ViewInvalidatesOnlyWhenItShows) {
    fake.AddSprite(11, {{Cel(10, 10), Cel(10, 10)}});
    auto* nothing = new kelView;
    fake.dirty.clear();
    nothing->Init();  // view 0: no picture, nothing invalidated
    EXPECT_TRUE(fake.dirty.empty());
    auto* v = new kelView;
    v->InitAt(11, 0, 0, 0);
    fake.dirty.clear();
    v->SetPosition(50, 50);  // hidden: a move invalidates nothing
    EXPECT_TRUE(fake.dirty.empty());
    v->Show();
    ASSERT_EQ(fake.dirty.size(), 1u);
    EXPECT_EQ(fake.dirty[0], (scene::Rect{50, 50, 60, 60}));
    fake.dirty.clear();
    v->SetCel(1);  // old and new areas
    EXPECT_EQ(fake.dirty.size(), 2u);
}

TEST_F(FeatureTest, ViewSetAgainWhereItStandsInvalidatesNothing) {
    fake.AddSprite(12, {{Cel(10, 10), Cel(10, 10), Cel(6, 6)}});
    auto* v = new kelView;
    v->InitAt(12, 20, 20, 0);
    v->Show();
    fake.dirty.clear();
    v->SetPosition(20, 20);
    v->SetCel(0);
    EXPECT_TRUE(fake.dirty.empty());
    v->SetCel(1);  // same place and size, other pixels
    EXPECT_EQ(fake.dirty, (std::vector<scene::Rect>{{20, 20, 30, 30}, {20, 20, 30, 30}}));
    fake.dirty.clear();
    v->SetPosition(23, 20);
    EXPECT_EQ(fake.dirty, (std::vector<scene::Rect>{{20, 20, 30, 30}, {23, 20, 33, 30}}));
    fake.dirty.clear();
    v->SetCel(2);
    EXPECT_EQ(fake.dirty, (std::vector<scene::Rect>{{23, 20, 33, 30}, {23, 20, 29, 26}}));
}

TEST_F(FeatureTest, PixelHitTestUsesOpaquePixels) {
    FakeCel c = Cel(4, 1);
    c.alpha = {255, 0, 128, 255};
    fake.AddSprite(12, {{c}});
    auto* v = new kelView;
    v->InitAt(12, 10, 10, 0);
    v->Show();
    EXPECT_TRUE(v->HitTest(11, 10));
    EXPECT_TRUE(v->HitTest(14, 10));  // the extra column of the rectangle
    v->SetPixelHitTest(true);
    EXPECT_TRUE(v->HitTest(10, 10));
    EXPECT_FALSE(v->HitTest(11, 10));
    EXPECT_FALSE(v->HitTest(12, 10));
    EXPECT_TRUE(v->HitTest(13, 10));
    EXPECT_FALSE(v->HitTest(14, 10));
}

TEST_F(FeatureTest, OpaqueRectSkipsTransparentMargins) {
    FakeCel c = Cel(5, 4);
    c.alpha.assign(20, 0);
    c.alpha[1 * 5 + 1] = 255;
    c.alpha[2 * 5 + 3] = 255;
    c.alpha[3 * 5 + 2] = 200;  // translucent pixels do not count
    fake.AddSprite(13, {{c}});
    auto* v = new kelView;
    v->InitAt(13, 0, 0, 0);
    EXPECT_EQ(v->GetOpaqueRect(), (scene::Rect{1, 1, 4, 3}));
}

TEST_F(FeatureTest, OffScreenParkingKeepsTheAnchor) {
    auto* v = new kelView;
    v->InitAt(0, 40, 60, 0);
    v->MoveOffScreen();
    EXPECT_EQ(v->GetX(), 10040);
    v->MoveOffScreen();
    EXPECT_EQ(v->GetX(), 10040);
    v->MoveOnScreen();
    EXPECT_EQ(v->GetX(), 40);
    EXPECT_EQ(v->GetY(), 60);
}

TEST_F(FeatureTest, MissingSpriteKeepsSizeAndDrawsNothing) {
    auto* v = new kelView;
    v->SetSize(12, 12);
    v->InitAt(404, 5, 5, 0);
    v->Show();
    EXPECT_EQ(v->GetSprite(), nullptr);
    EXPECT_EQ(v->GetWidth(), 12);
    EXPECT_TRUE(v->HitTest(17, 17));
    game->DrawRoom(0, 0, 640, 480);
    EXPECT_TRUE(fake.draws.empty());
    EXPECT_EQ(fake.References(8, 404), 0);  // the empty resource went back
}

TEST_F(FeatureTest, ViewDrawsItsClippedPartAtThePlaneOrigin) {
    fake.AddSprite(14, {{Cel(100, 50)}});
    auto* plane = new kelPlane(false);
    plane->MoveTo(200, 100);
    plane->Show();
    auto* v = new kelView;
    v->SetPlane(plane);
    v->InitAt(14, 10, 20, 0);
    v->SetAlpha(128);
    v->Show();
    fake.draws.clear();
    v->Draw({0, 0, 50, 40});
    ASSERT_EQ(fake.draws.size(), 1u);
    EXPECT_EQ(fake.draws[0].src, (scene::Rect{0, 0, 40, 20}));
    EXPECT_EQ(fake.draws[0].dst, (scene::Rect{210, 120, 250, 140}));
    EXPECT_EQ(fake.draws[0].alpha, 128);
}

namespace {
// A cycler that writes its prop's name into a log at each update, and may
// do one thing to the scene the first time.
class LoggingCycler : public kelCycle {
public:
    LoggingCycler(std::vector<char>* log, char name, std::function<void()> once = {})
        : log_(log), name_(name), once_(std::move(once)) {}
    void Update() override {
        log_->push_back(name_);
        if (once_) {
            auto act = std::move(once_);
            once_ = {};
            act();
        }
    }

private:
    std::vector<char>* log_;
    char name_;
    std::function<void()> once_;
};

kelProp* LoggingProp(std::vector<char>* log, char name, std::function<void()> once = {}) {
    auto* p = new kelProp;
    p->Init();
    p->SetCycler(new LoggingCycler(log, name, std::move(once)));
    return p;
}
}  // namespace

TEST_F(FeatureTest, PlaneUpdatesTheBusyPropsInListOrderAsTheListChanges) {
    std::vector<char> log;
    auto pass = [&] {
        log.clear();
        DefaultPlane()->Update();
        return std::string(log.begin(), log.end());
    };
    kelProp* a = LoggingProp(&log, 'a');
    auto* idle = new kelActor;
    idle->Init();
    kelProp* b = LoggingProp(&log, 'b');   // the newest is updated first
    EXPECT_EQ(pass(), "ba");
    EXPECT_EQ(pass(), "ba");
    idle->SetCycler(new LoggingCycler(&log, 'i'));   // busy from now on
    EXPECT_EQ(pass(), "bia");
    a->SetCycler(nullptr);
    EXPECT_EQ(pass(), "bi");
    idle->SetMotion(new kelMoveTo(nullptr, 500, 500));
    idle->SetCycler(nullptr);
    EXPECT_EQ(pass(), "b");   // the mover works, nothing is logged
    idle->SetMotion(nullptr);
    a->SetCycler(new LoggingCycler(&log, 'a'));

    // A prop added in front during an update shifts the list: the one being
    // updated comes round again, the new one waits for the next pass.
    kelProp* c = nullptr;
    b->SetCycler(new LoggingCycler(&log, 'b', [&] { c = LoggingProp(&log, 'c'); }));
    EXPECT_EQ(pass(), "bba");
    EXPECT_EQ(pass(), "cba");
    // A prop deleted by an earlier one's update is not reached.
    c->SetCycler(new LoggingCycler(&log, 'c', [&] { delete a; }));
    EXPECT_EQ(pass(), "cb");
    EXPECT_EQ(pass(), "cb");
    delete idle;
}

TEST_F(FeatureTest, DeletingPropsDeletesWhatTheyOwn) {
    bool scriptGone = false, moverScriptGone = false;
    auto* prop = new kelProp;
    prop->Init();
    prop->SetScript(new Probe(&scriptGone));
    prop->SetCycler(new kelForward);
    EXPECT_TRUE(DefaultPlane()->Actors().Contains(prop));
    delete prop;
    EXPECT_TRUE(scriptGone);
    EXPECT_EQ(DefaultPlane()->Actors().Count(), 0);
    EXPECT_EQ(DefaultPlane()->Features().Count(), 0);

    auto* actor = new kelActor;
    actor->Init();
    actor->SetScript(new Probe(&moverScriptGone));
    int32_t live = Object::LiveCount();
    actor->SetMotion(new kelMotion);
    EXPECT_EQ(Object::LiveCount(), live + 1);
    delete actor;
    EXPECT_TRUE(moverScriptGone);
}
