/*
 * Flies the helicopter across the table and turns a victory title into letters that burst into
 * view as it passes. Both movers advance through StepTaken; the winning one then hands the new x
 * to BombNextLetter, which compares it with the x the next letter waits for and gives that letter
 * a script of its own. Prepare has to lay the title out before such a flight, and Clear takes it
 * away.
 */
#include "games/war/WarFlight.h"

#include <cmath>
#include <cstdlib>

#include "games/war/WarTables.h"
#include "platform/System.h"
#include "scene/SceneServices.h"
#include "scene/kelCycle.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"

using namespace war;

// ---- the helicopter -----------------------------------------------------------------------

void Helicopter::Init() {
    SetMotion(nullptr);
    SetPosition(320, 240);
    SetPriority(400);
    SetView(kPicture);
    SetCel(0);
    kelProp::Init();
    Hide();
}

void Helicopter::SetCelBase(int base) {
    celBase_ = base;
    SetCel(base);
    SetCycler(new kelToggle(base, base + 1));
}

// Steps are paced by game ticks against the helicopter's move speed. Fractions stay in x_ and y_
// and only the drawn position is truncated, so steps of 2.5 from 0 show as 2, 5, 7 without
// drifting.
bool HelicopterNormalMotion::StepTaken() {
    if (!active_ || !client_)
        return false;
    int now = GameTick();
    if (std::abs(TickDiff(now, lastTick_)) < client_->GetMoveSpeed())
        return false;
    lastTick_ = now;
    x_ += stepX_;
    y_ += stepY_;
    int px = static_cast<int>(std::trunc(x_)), py = static_cast<int>(std::trunc(y_));
    client_->SetPosition(px, py);
    if (panned_)
        panned_->SetPan(PanFor(px));
    return true;
}

// A step can jump over the exact target, so up to 4 pixels off on both axes counts as there.
bool HelicopterNormalMotion::Arrived() const {
    return std::abs(client_->GetX() - targetX_) < 5 && std::abs(client_->GetY() - targetY_) < 5;
}

void HelicopterNormalMotion::Update() {
    if (StepTaken() && Arrived())
        MotionDone();
}

void HelicopterWinMotion::Update() {
    if (!StepTaken())
        return;
    if (letters_)
        letters_->BombNextLetter(client_->GetX());
    // Tested after the letter, so the last step can still set one off.
    if (Arrived())
        MotionDone();
}

// ---- the letters ----------------------------------------------------------------------------

WarLetters::~WarLetters() { Clear(); }

void WarLetters::Clear() {
    for (WarLetter*& l : letters_) {
        if (l) {
            l->Hide();
            delete l;
        }
        l = nullptr;
    }
    count_ = 0;
    next_ = 0;
    reachX_ = kStartX + 23;
}

void WarLetters::Prepare(const std::string& title) {
    Clear();
    std::vector<Letter> layout = LayOutLetters(title);
    for (const Letter& at : layout) {
        if (count_ >= kCapacity)
            break;
        WarLetter* l = new WarLetter;
        if (!l)
            break;
        letters_[count_++] = l;
        l->SetPriority(1);
        l->Init();
        l->glyph = static_cast<int16_t>(at.glyph);
        int r = scene::RandomBelow(100);
        // Draws 0 to 29 take picture 2, 30 to 70 picture 1, and 71 to 99 picture 0.
        l->SetView(r < 30 ? kExplosionPictures[2] : (r <= 70 ? kExplosionPictures[1] : kExplosionPictures[0]));
        l->SetCel(0);
        l->SetPosition(at.x, kLetterY);
        l->Hide();
    }
    next_ = 0;
    reachX_ = kStartX + 23;
}

// One call sets off at most one letter, in title order. The first waits for x 123, a later one for
// its own x.
void WarLetters::BombNextLetter(int x) {
    if (next_ >= count_ || x < reachX_)
        return;
    if (WarLetter* l = letters_[next_])
        l->SetScript(new WarLetterBombScript(this));
    ++next_;
    if (next_ < count_ && letters_[next_])
        reachX_ = letters_[next_]->GetX();
}

void WarLetters::StopScripts() {
    for (int i = 0; i < count_; ++i)
        if (letters_[i])
            letters_[i]->SetScript(nullptr);
}

void WarLetterBombScript::SetState(int state) {
    kelScript::SetState(state);
    auto* l = dynamic_cast<WarLetter*>(GetClient());
    if (!l)
        return;
    switch (state) {
    case 0:
        l->counter = 0;
        l->notedX = static_cast<int16_t>(l->GetX());
        l->notedY = static_cast<int16_t>(l->GetY());
        l->Show();
        l->SetPosition(l->notedX - 50, l->notedY - 70);
        // The first idle channel takes the blast; with none idle the burst is silent.
        if (!LowMemory && letters_)
            for (kelSound* channel : letters_->channels)
                if (channel && channel->GetPlayPosition() == -1) {
                    channel->Play(WarLetter::kBlastSound);
                    break;
                }
        SetTimer(0);
        break;
    case 1:
        // Cels 0 to 11 are shown; then counter is 12 and the glyph follows.
        l->SetCel(l->counter++);
        SetNextState(l->counter < 12 ? 1 : 2);
        SetTimer(3);
        break;
    default:
        l->SetPosition(l->notedX, l->notedY);
        l->SetView(WarLetter::kGlyphs);
        l->SetCel(l->glyph);
        l->Show();
        l->SetScript(nullptr);
        break;
    }
}
