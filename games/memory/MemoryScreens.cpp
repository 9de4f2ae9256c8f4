/*
 * Puts up what a head-to-head round opens with and takes it down again by timers. One
 * MemoryPlayerStart owns the banner, backdrop and label, and both scripts borrow it, calling Show
 * on entry and Hide near their end. Each script is a small state machine: SetState performs a
 * step, then arms the timer for the next, until the last state unlinks the script from its parent.
 * The blackout script also sets the timer flag it was given to 1 just before it leaves.
 */
#include "games/memory/MemoryScreens.h"

#include <cstdio>

#include "platform/Script.h"
#include "scene/kelCycle.h"
#include "scene/kelFeature.h"
#include "scene/kelText.h"
#include "shell/Game.h"

namespace {

bool AnimationsOn() {
    Game* shell = TheGame();
    // With no shell to ask, animations count as on.
    return !shell || shell->AnimationsOn() != 0;
}

// The banner's text and its narrow face for a name too wide for it.
constexpr int kLabelFont = 12, kNarrowLabelFont = 23;

// The sub-script leaves its parent, which deletes it.
void Unlink(kelScript* script) {
    // The script may be gone once SetScript returns, so callers do this last and touch no member
    // afterwards.
    if (auto* parent = dynamic_cast<kelScript*>(script->GetClient()))
        parent->SetScript(nullptr);
}

}  // namespace

// ---- the banner -----------------------------------------------------------------------

MemoryPlayerStart::MemoryPlayerStart() {
    banner_ = new kelView;
    if (banner_) {
        // Priorities set the stacking: backdrop 9005 behind banner 9010 behind label 9020, with
        // the peek picture at 9000 under them all.
        banner_->InitAt(kBanner, 0, -8, 9010);
        banner_->Hide();
    }
    backdrop_ = new kelView;
    if (backdrop_) {
        backdrop_->InitAt(kBackdrop, 0, 0, 9005);
        backdrop_->Hide();
    }
    label_ = new kelText;
    if (label_) {
        label_->Setup(kLabelFont, "", 186, 89, 225, 318, 9020, ALIGN_HCENTER | ALIGN_VCENTER);
        label_->Hide();
    }
}

MemoryPlayerStart::~MemoryPlayerStart() {
    delete label_;
    delete backdrop_;
    delete banner_;
}

void MemoryPlayerStart::Show(const char* name, int withBackdrop) {
    if (banner_)
        banner_->Show();
    if (backdrop_) {
        // A backdrop left up by an earlier Show is taken down here unless withBackdrop is exactly
        // 1.
        if (withBackdrop == 1)
            backdrop_->Show();
        else
            backdrop_->Hide();
    }
    if (label_) {
        // The name on a line of its own: in the narrow face, then cut with
        // "...", when it is too wide for the banner.
        char held[16];
        std::snprintf(held, sizeof held, "%s", name ? name : "");
        // The label serves as scratch space: it fits the bare name first, and the fitted result is
        // read back into text_ before the second line joins it.
        label_->SetNameToFit(held, kLabelFont, kNarrowLabelFont);
        std::snprintf(text_, sizeof text_, "%s\nbegins this round", label_->GetText());
        label_->SetPosition(225, 318);
        label_->SetText(text_);
        label_->Show();
    }
    if (ScriptLogActive()) {
        char line[96];
        std::snprintf(line, sizeof line, "memory: banner \"%.15s begins this round\"%s", name ? name : "",
                      withBackdrop == 1 ? " with the backdrop" : "");
        ScriptLog(line);
    }
}

void MemoryPlayerStart::Hide() {
    if (banner_)
        banner_->Hide();
    if (backdrop_)
        backdrop_->Hide();
    if (label_)
        label_->Hide();
}

bool MemoryPlayerStart::IsShown() const { return banner_ && banner_->IsVisible(); }

// ---- the peek screen ------------------------------------------------------------------

PeekScreenScript::PeekScreenScript(MemoryPlayerStart* banner, const char* name) : banner_(banner) {
    // Copied, so the caller's string may go away; the banner is only borrowed and must outlive the
    // script.
    std::snprintf(name_, sizeof name_, "%s", name ? name : "");
    picture_ = new kelView;
    if (picture_) {
        picture_->InitAt(kPicture, 0, 0, 9000);
        picture_->Hide();
    }
}

PeekScreenScript::~PeekScreenScript() { delete picture_; }

void PeekScreenScript::SetState(int state) {
    kelScript::SetState(state);
    switch (state) {
    case 0:
        if (picture_)
            picture_->Show();
        if (banner_)
            banner_->Show(name_, 0);
        ScriptLog("memory: peek screen");
        SetTimer(180);
        break;
    case 1:
        if (picture_)
            picture_->Hide();
        if (banner_)
            banner_->Hide();
        SetTimer(20);
        break;
    default:
        Unlink(this);
        break;
    }
}

// ---- the blackout screen --------------------------------------------------------------

BlackOutScript::BlackOutScript(MemoryPlayerStart* banner, const char* name, int32_t* timerRunning)
    : banner_(banner), timerRunning_(timerRunning) {
    std::snprintf(name_, sizeof name_, "%s", name ? name : "");
}

BlackOutScript::~BlackOutScript() {
    if (prop_) {
        prop_->SetCycler(nullptr);
        prop_->Hide();
        delete prop_;
        prop_ = nullptr;
    }
}

void BlackOutScript::SetState(int state) {
    kelScript::SetState(state);
    switch (state) {
    case 0:
        if (banner_)
            banner_->Show(name_, 1);
        ScriptLog("memory: blackout screen");
        prop_ = new kelProp;
        if (prop_) {
            prop_->Init();
            prop_->SetView(kPicture);
            prop_->SetPriority(500);
            prop_->Show();
        }
        if (AnimationsOn()) {
            if (prop_)
                prop_->SetAlpha(0);
            SetTimer(0);
        } else {
            // Without animations the fade state is skipped and the picture simply stands for 180
            // ticks.
            SetNextState(2);
            SetTimer(180);
        }
        break;
    case 1: {
        // Alpha climbs from 0 in steps of 25; at 225 it takes one more step, and at 250 it is past
        // 230 and the picture starts playing. The limit also keeps a + 25 from exceeding 255. With
        // no prop, 255 skips the fade.
        int a = prop_ ? prop_->GetAlpha() : 255;
        if (a > 230) {
            if (prop_) {
                prop_->SetCycleSpeed(7);
                prop_->SetCycler(new kelEndLoop);
            }
            SetNextState(2);
        } else {
            if (prop_)
                prop_->SetAlpha(a + 25);
            SetNextState(1);
        }
        SetTimer(0);
        break;
    }
    default:
        // State 2 repeats itself while the prop still has a cycler, that is, while the picture
        // plays. With animations off none was set, so it ends on the first visit.
        if (prop_ && prop_->GetCycler()) {
            SetNextState(2);
            SetTimer(0);
            break;
        }
        if (banner_)
            banner_->Hide();
        if (timerRunning_)
            *timerRunning_ = 1;
        Unlink(this);
        break;
    }
}
