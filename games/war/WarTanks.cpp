/*
 * Shows War's tank battle in timed steps. Fire, EnterBattle and DriveTo give a tank a script or a
 * motion that carries the room's script as its caller, and the room's script is cued when the show
 * is over. The scripts keep their progress in their own fields and step from state to state by
 * timer. Sounds, explosion views and craters come from the WarStage that the tanks share, so one
 * shot's views serve the next shot too. TankGroup::Setup makes and resets the tanks before any of
 * this.
 */
#include "games/war/WarTanks.h"

#include "games/war/WarTables.h"
#include "platform/System.h"
#include "scene/SceneServices.h"
#include "scene/kelMotion.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"

using namespace war;

namespace {

// An offset of up to 5 pixels either way.
int Jitter() {
    // The size is drawn before the sign, so the result runs from -5 to 5.
    int r = scene::RandomBelow(6);
    return scene::RandomBelow(2) == 1 ? -r : r;
}

void PlayOn(kelSound* sound, int number) {
    if (sound)
        sound->Play(number);
}

// The explosion of a harmless shot bursts around the point where the shot
// lands: the middle of its picture goes there.
void BurstAt(kelView* view, int x, int y) {
    // The size and offsets are those of the view's current picture, so that must be set
    // beforehand. With no cel offset, a picture of 40 by 30 landing at (200, 100) is placed at
    // (180, 85).
    view->SetPosition(x - view->GetCelOffsetX() - view->GetWidth() / 2,
                      y - view->GetCelOffsetY() - view->GetHeight() / 2);
}

}  // namespace

// The delay the scripts hand to SetTimer between steps. Without a Game it is 0, while
// StageAnimations then answers true, so the scripts still go through their animated states.
int StageSpeed() {
    Game* shell = TheGame();
    return shell ? shell->GameSpeed() : 0;
}

bool StageAnimations() {
    Game* shell = TheGame();
    return !shell || shell->AnimationsOn() != 0;
}

kelScript* WarStage::RoomScript() const { return room ? room->GetScript() : nullptr; }
kelSound* WarStage::First() const { return room ? room->GetSoundA() : nullptr; }
kelSound* WarStage::Second() const { return room ? room->GetSoundB() : nullptr; }

// ---- a tank -----------------------------------------------------------------------------

Tank::Tank(TankGroup* group, int position, WarStage* stage) : group_(group), stage_(stage), position_(position) {}

// The shadow is made in Reset and belongs to this tank alone.
Tank::~Tank() { delete shadow_; }

// The shadow setting is read at each Show, so after a change of WarStage::shadows a tank must be
// shown again for its shadow to follow.
void Tank::Show() {
    kelActor::Show();
    if (shadow_) {
        if (stage_ && stage_->shadows)
            shadow_->Show();
        else
            shadow_->Hide();
    }
}

void Tank::Hide() {
    kelActor::Hide();
    if (shadow_)
        shadow_->Hide();
}

// Positions 0 to 5 run across both rows and index the six channels directly.
kelSound* Tank::Channel() const { return stage_ ? stage_->tankChannels[position_] : nullptr; }

void Tank::ShowPicture() { SetView(TankPicture(markings_, IsUpper(), wreck_ != 0)); }

void Tank::ShowWreck() {
    SetView(TankPicture(markings_, IsUpper(), true));
    SetCel(0);
}

void Tank::SetMarkings(int markings) {
    markings_ = markings == 1 ? 1 : 0;
    // The cel is read before the picture changes and put back afterwards, so an intact tank keeps
    // its aim. A wreck is shown with cel 0.
    int cel = GetCel();
    ShowPicture();
    SetCel(wreck_ ? 0 : cel);
}

// The wreck flag is an input here: callers that want an intact tank clear it first, as Setup and
// EnterBattle do. The tank's position returns to its home, so a caller that wants it elsewhere
// must place it afterwards. The shadow is made on the first call and reused later; whether it is
// seen is left to Show.
void Tank::Reset() {
    SetPixelHitTest(true);
    ShowPicture();
    SetCel(0);
    Point home = TankHome(position_);
    SetPosition(home.x, home.y);
    SetPriority(kPriority);
    if (!IsInitialised())
        Init();
    if (!shadow_) {
        shadow_ = new kelView;
        if (shadow_)
            shadow_->SetPlane(GetPlane());
    }
    if (shadow_) {
        Point s = ShadowPlace(position_);
        shadow_->SetView(kShadowPicture);
        shadow_->SetCel(0);
        shadow_->SetPosition(s.x, s.y);
        // Half the tank's priority of 200, and above the 0 given to craters.
        shadow_->SetPriority(100);
        if (!shadow_->IsInitialised())
            shadow_->Init();
    }
    // ShowPicture has chosen the wreck's picture when the flag is set, and that stays at cel 0;
    // the stored aim is then left alone too.
    if (!wreck_)
        SetAim(2);
}

// Aims run from 0 to 4 with 2 straight ahead, which also replaces a value out of range. A wreck
// only remembers the aim, since its picture has no cel for it.
void Tank::SetAim(int aim) {
    if (aim < 0 || aim > 4)
        aim = 2;
    aim_ = aim;
    if (!wreck_)
        SetCel(AimCel(aim, IsUpper()));
}

// The outcome, target and impact are stored before the script is attached, because the script
// reads them back from its shooter. The choice of script depends on LowMemory: one explosion view
// or three.
void Tank::Fire(bool destroying, Tank* target, int impactX, int impactY) {
    destroying_ = destroying ? 1 : 0;
    target_ = target;
    impactX_ = static_cast<int16_t>(impactX);
    impactY_ = static_cast<int16_t>(impactY);
    SetScript(nullptr);
    kelScript* caller = stage_ ? stage_->RoomScript() : nullptr;
    if (LowMemory)
        SetScript(new TankLowMemFireScript(caller));
    else
        SetScript(new TankFireScript(caller));
}

void Tank::EnterBattle() {
    // Clearing the flag does not change the picture, so the script can still fade out the wreck;
    // the intact picture appears when Reset runs.
    wreck_ = 0;
    kelScript* caller = stage_ ? stage_->RoomScript() : nullptr;
    if (!StageAnimations()) {
        Hide();
        Reset();
        Show();
        // No script was attached that could cue the room's script, so its timer does it.
        if (caller)
            caller->SetTimer(0);
        return;
    }
    SetScript(nullptr);
    SetScript(new TankEnterBattleScript(caller));
}

void Tank::DriveTo(int y) {
    SetMotion(nullptr);
    kelScript* caller = stage_ ? stage_->RoomScript() : nullptr;
    // A tank already in place gets no motion, so the caller is cued by its timer instead;
    // otherwise it would wait for the end of a move that never began.
    if (y == GetY()) {
        if (caller)
            caller->SetTimer(0);
        return;
    }
    if (stage_)
        PlayOn(stage_->Second(), kEngineSound);
    SetMotion(new kelMoveTo(caller, GetX(), y));
}

// ---- a row of tanks -----------------------------------------------------------------------

TankGroup::~TankGroup() {
    for (Tank*& t : tanks_) {
        delete t;
        t = nullptr;
    }
}

// Tanks are made once and kept for later games. The lower row starts at 3, so its middle tank, i =
// 1, has position 4. The wreck flag is cleared before Reset because Reset picks the picture and
// aim by it.
void TankGroup::Setup(bool upper, WarStage* stage) {
    for (int i = 0; i < 3; ++i) {
        if (!tanks_[i])
            tanks_[i] = new Tank(this, (upper ? 0 : 3) + i, stage);
        if (tanks_[i]) {
            tanks_[i]->SetWreck(false);
            tanks_[i]->Reset();
        }
    }
}

// Fire and EnterBattle keep a tank busy with a script, DriveTo with a motion, so both are dropped.
void TankGroup::StopScripts() {
    for (Tank* t : tanks_)
        if (t) {
            t->SetScript(nullptr);
            t->SetMotion(nullptr);
        }
}

// ---- a shot -------------------------------------------------------------------------------

void TankFireScript::PlaceViews(int count) {
    Tank* s = Shooter();
    Tank* t = s ? s->GetTarget() : nullptr;
    WarStage* stage = s ? s->GetStage() : nullptr;
    if (!t || !stage)
        return;
    int x = t->GetX(), y = t->GetY();
    bool upper = t->IsUpper();
    // Offsets from the target's position, different for the two rows. An upper target at (100, 50)
    // gets its first explosion at (71, 25), before the jitter moves it by up to 5 pixels each way.
    const Point at[3] = {upper ? Point{x - 29, y - 25} : Point{x - 20, y + 57},
                         upper ? Point{x - 13, y + 9} : Point{x - 4, y + 89},
                         upper ? Point{x + 38, y - 13} : Point{x + 48, y + 69}};
    for (int i = 0; i < count; ++i)
        if (kelView* v = stage->effects[i]) {
            int jx = Jitter(), jy = Jitter();
            v->SetPosition(at[i].x + jx, at[i].y + jy);
            v->SetPriority(t->GetPriority() + 100);
        }
}

void TankFireScript::BeginShot(Tank* s, Tank* t, int views, bool animate, int speed) {
    // The aim comes first, since the recoil below starts from the cel it selects.
    s->SetAim(AimFor(s->GetPosition(), t->GetPosition()));
    PlaceViews(views);
    PlayOn(s->Channel(), Tank::kFireSound);
    // Without animation the recoil is skipped, so the target's wreck flag is set here rather than
    // at the recoil's end in state 1. State 3 still plays the blast.
    if (!animate) {
        if (s->IsDestroying())
            t->Destroy();
        SetNextState(3);
        SetTimer(0);
        return;
    }
    // The recoil covers four cels: from an aim cel of 4 it shows 4, 5, 6 and 7, then state 1
    // returns to 4.
    first_ = current_ = s->GetCel();
    last_ = first_ + 3;
    SetTimer(speed);
}

// A destroying shot goes through the recoil in state 1, then states 3 to 8 with three explosions;
// a harmless one jumps from 1 to 7 and uses the third view only. Both finish in state 9 and the
// default state. The animation setting is read anew in each state.
void TankFireScript::SetState(int state) {
    kelScript::SetState(state);
    Tank* s = Shooter();
    Tank* t = s ? s->GetTarget() : nullptr;
    WarStage* stage = s ? s->GetStage() : nullptr;
    // Detaching the script deletes it, so the method returns at once and touches no field
    // afterwards.
    if (!s || !t || !stage) {
        if (s)
            s->SetScript(nullptr);
        return;
    }
    int speed = StageSpeed();
    bool animate = StageAnimations();
    kelView** views = stage->effects;
    auto show = [](kelView* v, int cel) {
        if (v) {
            v->SetCel(cel);
            v->Show();
        }
    };
    auto hide = [](kelView* v) {
        if (v)
            v->Hide();
    };
    switch (state) {
    case 0:
        BeginShot(s, t, 3, animate, speed);
        break;
    case 1:
        if (current_ > last_) {
            s->SetCel(first_);
            if (s->IsDestroying()) {
                t->Destroy();
                SetNextState(3);
            } else {
                SetNextState(7);
            }
            SetTimer(0);
        } else {
            s->SetCel(current_++);
            SetNextState(1);
            SetTimer(speed);
        }
        break;
    case 2:
    case 3:
        PlayOn(t->Channel(), Tank::kBlastSound);
        if (!animate) {
            SetNextState(9);
            SetTimer(0);
            break;
        }
        show(views[0], 0);
        PlayOn(stage->explosions[0], Tank::kBlastSound);
        counter_ = 0;
        SetNextState(4);
        SetTimer(speed);
        break;
    case 4:
        // Cels 0 to 11 are shown, one for each timer step; when the counter reaches 12 the next
        // explosion takes over.
        show(views[0], counter_++);
        SetNextState(counter_ >= 12 ? 5 : 4);
        SetTimer(speed);
        break;
    case 5:
        hide(views[0]);
        show(views[1], 0);
        PlayOn(stage->explosions[1], Tank::kBlastSound);
        counter_ = 0;
        SetTimer(0);
        break;
    case 6:
        show(views[1], counter_++);
        // The counter is already raised, so this is the step that shows cel 5: the wreck replaces
        // the tank halfway through, under the explosion.
        if (counter_ == 6)
            t->ShowWreck();
        SetNextState(counter_ >= 12 ? 7 : 6);
        SetTimer(speed);
        break;
    case 7:
        // PlaceViews put this view near the target, so a harmless shot moves it to the impact
        // before it is shown.
        if (!s->IsDestroying() && views[2])
            BurstAt(views[2], s->ImpactX(), s->ImpactY());
        hide(views[1]);
        show(views[2], 0);
        PlayOn(stage->explosions[2], Tank::kBlastSound);
        counter_ = 0;
        SetTimer(0);
        break;
    case 8:
        show(views[2], counter_++);
        // As with the wreck, the crater appears halfway through the explosion and is covered by it
        // at first.
        if (!s->IsDestroying() && counter_ == 6 && stage->craters)
            stage->craters->Add(s->ImpactX(), s->ImpactY());
        SetNextState(counter_ >= 12 ? 9 : 8);
        SetTimer(speed);
        break;
    case 9:
        // Without animation state 6 never ran, so the wreck's picture is set here.
        if (s->IsDestroying() && !animate)
            t->ShowWreck();
        hide(views[2]);
        SetTimer(0);
        break;
    default:
        // Deleting the script cues the room script.
        s->SetScript(nullptr);
        break;
    }
}

// One view does the work of three. States 4 and 5 step through the same twelve cels, 4 for a
// destroyed target and 5 for a harmless shot, and both go on to 7, which the default branch
// handles.
void TankLowMemFireScript::SetState(int state) {
    kelScript::SetState(state);
    Tank* s = Shooter();
    Tank* t = s ? s->GetTarget() : nullptr;
    WarStage* stage = s ? s->GetStage() : nullptr;
    if (!s || !t || !stage) {
        if (s)
            s->SetScript(nullptr);
        return;
    }
    int speed = StageSpeed();
    bool animate = StageAnimations();
    kelView* view = stage->effects[0];
    switch (state) {
    case 0:
        BeginShot(s, t, 1, animate, speed);
        break;
    case 1:
        if (current_ <= last_) {
            s->SetCel(current_++);
            SetNextState(1);
            SetTimer(speed);
            break;
        }
        s->SetCel(first_);
        counter_ = 0;
        if (!s->IsDestroying()) {
            // Picture and cel are set before BurstAt, which measures the view as it stands.
            if (view) {
                view->SetView(kExplosionPictures[2]);
                view->SetCel(0);
                BurstAt(view, s->ImpactX(), s->ImpactY());
                view->Show();
            }
            SetNextState(5);
        } else {
            t->Destroy();
            if (view)
                view->SetView(kExplosionPictures[0]);
            SetNextState(3);
        }
        SetTimer(0);
        break;
    case 3:
        PlayOn(t->Channel(), Tank::kBlastSound);
        if (!animate) {
            SetNextState(7);
        } else {
            if (view) {
                view->SetCel(0);
                view->Show();
            }
            counter_ = 0;
            SetNextState(4);
        }
        SetTimer(0);
        break;
    case 4:
    case 5:
        if (view)
            view->SetCel(counter_);
        ++counter_;
        SetNextState(counter_ >= 12 ? 7 : state);
        SetTimer(speed);
        break;
    default:
        if (view)
            view->Hide();
        // Crater and wreck wait until the explosion is hidden. Shots without animation come here
        // from state 3 as well, so they leave the same result.
        if (!s->IsDestroying()) {
            if (stage->craters)
                stage->craters->Add(s->ImpactX(), s->ImpactY());
        } else {
            t->ShowWreck();
        }
        s->SetScript(nullptr);
        break;
    }
}

// ---- a reserve tank -------------------------------------------------------------------------

void TankEnterBattleScript::SetState(int state) {
    kelScript::SetState(state);
    Tank* w = dynamic_cast<Tank*>(GetClient());
    WarStage* stage = w ? w->GetStage() : nullptr;
    if (!w || !stage)
        return;
    switch (state) {
    case 0:
        if (kelSound* first = stage->First()) {
            first->SetLoops(-1);
            first->Play(Tank::kReserveSound);
        }
        // The wreck's place is saved now because Reset in state 2 moves the tank to its home. The
        // new tank starts at y -140 and drives down in the upper row, or at 400 and drives up in
        // the lower.
        alpha_ = 255;
        x_ = w->GetX();
        targetY_ = w->GetY();
        y_ = w->IsUpper() ? -140 : 400;
        step_ = w->IsUpper() ? 2 : -2;
        SetTimer(0);
        break;
    case 1:
        // Starting from 255, the 63rd step leaves 3 and the 64th would give -1, so 0 is set
        // instead and the fade ends.
        alpha_ -= 4;
        if (alpha_ <= 0) {
            w->SetAlpha(0);
            SetNextState(2);
        } else {
            w->SetAlpha(alpha_);
            SetNextState(1);
        }
        SetTimer(0);
        break;
    case 2:
        w->Hide();
        // The tank is hidden while Reset makes it intact at home; position and full alpha follow
        // before it is shown, so it first appears at its starting point.
        w->Reset();
        w->SetPosition(x_, y_);
        w->SetAlpha(255);
        w->Show();
        if (kelSound* first = stage->First()) {
            first->Stop();
            first->SetLoops(0);
        }
        if (kelSound* second = stage->Second()) {
            second->Stop();
            second->SetLoops(-1);
            second->Play(Tank::kEngineSound);
        }
        SetTimer(0);
        break;
    case 3:
        y_ += step_;
        w->SetPosition(x_, y_);
        // Steps of 2 can pass the target, so the test depends on the direction and the last
        // position is set exactly. Driving down to 41, y goes from 40 to 42 and is put back to 41.
        if (step_ > 0 ? y_ >= targetY_ : y_ <= targetY_) {
            w->SetPosition(x_, targetY_);
            SetNextState(4);
        } else {
            SetNextState(3);
        }
        SetTimer(StageSpeed());
        break;
    default:
        if (kelSound* second = stage->Second()) {
            second->Stop();
            second->SetLoops(0);
        }
        w->SetScript(nullptr);
        break;
    }
}

// ---- craters --------------------------------------------------------------------------------

CraterSet::CraterSet() {
    // All the views are made in advance and hidden, so Add only has to place and show one.
    for (kelView*& v : views_) {
        v = new kelView;
        if (v) {
            v->InitAt(kCraterPicture, 0, 0, 100);
            v->Hide();
        }
    }
}

CraterSet::~CraterSet() {
    for (kelView*& v : views_) {
        delete v;
        v = nullptr;
    }
}

// Beyond 100 craters further ones are ignored. Priority 0 is lower than that of the shadows (100)
// and the tanks (200).
void CraterSet::Add(int x, int y) {
    if (count_ >= kCount)
        return;
    if (kelView* v = views_[count_]) {
        v->SetPriority(0);
        v->SetPosition(x, y);
        v->Show();
    }
    ++count_;
}

// The views are kept, and the next Add starts again with the first.
void CraterSet::Clear() {
    for (kelView* v : views_)
        if (v)
            v->Hide();
    count_ = 0;
}
