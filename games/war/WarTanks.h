#pragma once
// The battle on War's table: each seat's row of three tanks with their
// markings and shadows, the shots they fire (the recoil and the explosions
// over the target or at the impact of a harmless shot), the craters those
// leave, a reserve tank fading in and driving onto the field, and tanks
// moving forward and back. The rules decide who fires at whom and where a
// tank goes; these show it.
#include <cstdint>

#include "scene/kelFeature.h"
#include "scene/kelScript.h"

class BoardRoom;
class CraterSet;
class TankGroup;
class kelSound;

// What the tanks' scripts use of the room and the game.
struct WarStage {
    BoardRoom* room = nullptr;
    kelSound* explosions[3] = {};
    kelSound* tankChannels[6] = {};
    kelView* effects[3] = {};   // on a small machine only the first
    CraterSet* craters = nullptr;
    bool shadows = true;
    // The room's script, cued by the shots and moves.
    kelScript* RoomScript() const;
    kelSound* First() const;
    kelSound* Second() const;
};

int StageSpeed();
bool StageAnimations();

class Tank : public kelActor {
public:
    static constexpr int kPriority = 200;
    static constexpr int kFireSound = 4008;
    static constexpr int kBlastSound = 4015;
    static constexpr int kEngineSound = 4073;
    static constexpr int kReserveSound = 4074;

    Tank(TankGroup* group, int position, WarStage* stage);
    ~Tank() override;

    int HandleEvent(kelEvent*) override { return 0; }
    void Show() override;
    void Hide() override;

    // Intact (or a wreck by its flag), at home, aiming straight ahead.
    void Reset();
    void SetAim(int aim);
    int GetAim() const { return aim_; }
    // Markings 0 jungle, 1 desert; the picture follows.
    void SetMarkings(int markings);
    int GetMarkings() const { return markings_; }
    void ShowWreck();
    void ShowPicture();
    // A shot at the target, destroying it or landing at (impactX, impactY).
    void Fire(bool destroying, Tank* target, int impactX, int impactY);
    void Destroy() { wreck_ = 1; }
    // A wreck replaced by a reserve tank.
    void EnterBattle();
    // Driven to its x and y; at once when it stands there.
    void DriveTo(int y);

    int GetPosition() const { return position_; }
    bool IsUpper() const { return position_ < 3; }
    bool IsWreck() const { return wreck_ != 0; }
    void SetWreck(bool on) { wreck_ = on ? 1 : 0; }
    kelView* GetShadow() const { return shadow_; }
    WarStage* GetStage() const { return stage_; }
    bool IsDestroying() const { return destroying_ != 0; }
    Tank* GetTarget() const { return target_; }
    int ImpactX() const { return impactX_; }
    int ImpactY() const { return impactY_; }
    kelSound* Channel() const;

private:
    TankGroup* group_;
    WarStage* stage_;
    int32_t markings_ = 0;
    int32_t position_;
    int32_t wreck_ = 0;
    kelView* shadow_ = nullptr;
    Tank* target_ = nullptr;
    int32_t destroying_ = 0;
    int32_t aim_ = 2;
    int16_t impactX_ = 0, impactY_ = 0;
};

class TankGroup : public kelObject {
public:
    TankGroup() = default;
    ~TankGroup() override;
    TankGroup(const TankGroup&) = delete;
    TankGroup& operator=(const TankGroup&) = delete;

    // Positions 0 to 2 for the upper seat, else 3 to 5; made once, reset.
    void Setup(bool upper, WarStage* stage);
    Tank* At(int i) const { return i >= 0 && i < 3 ? tanks_[i] : nullptr; }
    void SetOpposing(TankGroup* group) { opposing_ = group; }
    TankGroup* GetOpposing() const { return opposing_; }
    int16_t tanksLeft = 3;
    void StopScripts();

private:
    Tank* tanks_[3] = {};
    TankGroup* opposing_ = nullptr;
};

// The shot: recoil, then three explosions over a destroyed target, or one
// where a harmless shot lands and its crater.
class TankFireScript : public kelScript {
public:
    explicit TankFireScript(kelScript* caller) : kelScript(caller) {}
    void SetState(int state) override;

protected:
    Tank* Shooter() const { return dynamic_cast<Tank*>(GetClient()); }
    void PlaceViews(int count);
    // State 0: the aim, the views placed, the shot's sound, then the recoil
    // (or at once the target's end when animations are off).
    void BeginShot(Tank* s, Tank* t, int views, bool animate, int speed);
    int first_ = 0, current_ = 0, last_ = 0, counter_ = 0;
};

// The same with one explosion view, on a small machine.
class TankLowMemFireScript : public TankFireScript {
public:
    explicit TankLowMemFireScript(kelScript* caller) : TankFireScript(caller) {}
    void SetState(int state) override;
};

// A reserve tank: the wreck fades out, the new tank drives in from off the
// field to where the wreck stood.
class TankEnterBattleScript : public kelScript {
public:
    explicit TankEnterBattleScript(kelScript* caller) : kelScript(caller) {}
    void SetState(int state) override;

private:
    int alpha_ = 255, x_ = 0, y_ = 0, targetY_ = 0, step_ = 0;
};

// Up to 100 craters on the field.
class CraterSet : public kelObject {
public:
    static constexpr int kCount = 100;
    CraterSet();
    ~CraterSet() override;
    CraterSet(const CraterSet&) = delete;
    CraterSet& operator=(const CraterSet&) = delete;
    void Add(int x, int y);
    void Clear();
    int Count() const { return count_; }
    kelView* View(int i) const { return i >= 0 && i < kCount ? views_[i] : nullptr; }

private:
    kelView* views_[kCount] = {};
    int count_ = 0;
};
