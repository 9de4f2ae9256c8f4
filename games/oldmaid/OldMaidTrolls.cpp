// The loser of an Old Maid hand turns into a troll: a computer character
// cross-fades through its troll pictures and back, the signed-in player's
// picture goes up in a puff and a troll wags in its place.
#include "games/oldmaid/OldMaidTable.h"
#include "scene/kelSound.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace oldmaid;

namespace {

// Ends a sub-script by acting on its client, the script that started it. The parent's timer is
// armed first and its script slot is cleared last. Nothing reads self after that, so a caller
// should do no more work on its own members once this returns.
void EndSubScript(kelScript* self, int ticks) {
    auto* parent = static_cast<kelScript*>(self->GetClient());
    if (!parent)
        return;
    parent->SetTimer(ticks);
    parent->SetScript(nullptr);
}

kelView* NewView(int sprite, int x, int y) {
    auto* v = new kelView;
    if (!v)
        return nullptr;
    v->SetView(sprite);
    v->SetPosition(x, y);
    return v;
}

}  // namespace

// ---- the cross-fade -------------------------------------------------------------------

void MorphScript::SetState(int state) {
    // Runs one cross-fade between two views that the caller owns. State 0 stacks them, state 1
    // repeats once per alpha step, state 2 settles the final alphas and state 3 hands control back
    // to the parent.
    kelScript::SetState(state);
    switch (state) {
    case 0:
        steps_ = 0;
        if (a_ && b_) {
            a_->SetAlpha(255);
            // The view whose alpha will change gets the higher priority, 116, and the other stays
            // opaque at 115. Fading in brings b_ up from 0 over a_, and fading out takes a_ down
            // from 255 to uncover b_.
            a_->SetPriority(fadeIn_ ? 115 : 116);
            b_->SetPriority(fadeIn_ ? 116 : 115);
            b_->SetAlpha(fadeIn_ ? 0 : 255);
            a_->Show();
            b_->Show();
        }
        SetTimer(0);
        break;
    case 1:
        ++steps_;
        // Steps 1 to 25 move the alpha by 10 each, up to 250 for b_ or down to 5 for a_. Step 26
        // would give 260, so state 1 is not chosen again and the script moves on to state 2.
        if (steps_ * 10 <= 255) {
            if (fadeIn_ && b_)
                b_->SetAlpha(steps_ * 10);
            else if (!fadeIn_ && a_)
                a_->SetAlpha(255 - steps_ * 10);
            SetNextState(1);
        }
        SetTimer(0);
        break;
    case 2:
        // Both directions finish with a_ clear and b_ opaque, which closes the gap left at 250 or
        // 5.
        if (a_)
            a_->SetAlpha(0);
        if (b_)
            b_->SetAlpha(255);
        SetTimer(0);
        break;
    case 3:
        EndSubScript(this, 0);
        break;
    default:
        break;
    }
}

// ---- a computer character -------------------------------------------------------------

AnimateTrollScript::AnimateTrollScript(BoardCharacter* character, int from, int to)
    : character_(character), from_(from), to_(to) {
    if (character_)
        sprite_ = TrollSprite(character_->GetKind(), (character_->GetFlags() & 4) != 0);
}

// The sub-script goes first because a running MorphScript holds pointers to both views deleted
// here.
AnimateTrollScript::~AnimateTrollScript() {
    SetScript(nullptr);
    delete a_;
    delete b_;
}

// Walks the picture from from_ to to_ and back, one cross-fade per step. States 2 and 3 alternate
// on the way up, states 4 and 5 on the way down. In both loops a_ carries the picture on screen
// and b_ the one to come, while current_ names the cel in b_.
void AnimateTrollScript::SetState(int state) {
    kelScript::SetState(state);
    int x = character_ ? character_->GetX() : 0, y = character_ ? character_->GetY() : 0;
    switch (state) {
    case 0:
        current_ = from_;
        if (!a_)
            a_ = NewView(sprite_, x, y);
        if (!b_)
            b_ = NewView(sprite_, x, y);
        if (a_) {
            a_->SetCel(current_);
            a_->Init();
            a_->SetPosition(x, y);
        }
        // From here current_ is one step ahead of a_. With from_ 0, to_ 2 and steps of one cel,
        // the first fade shows 0 to 1, state 3 then loads 1 and 2, and after the second fade
        // current_ equals to_.
        current_ = Toward(current_);
        if (b_) {
            b_->SetCel(current_);
            b_->Init();
            b_->SetPosition(x, y);
        }
        SetTimer(0);
        break;
    case 1:
        if (a_ && b_) {
            a_->SetPriority(115);
            b_->SetPriority(116);
            a_->SetAlpha(255);
            a_->Show();
        }
        if (character_)
            character_->Hide(0);
        if (BoardRoom* room = CurrentBoardRoom())
            if (kelSound* sound = room->GetSoundA())
                sound->Play(to_ >= kMarksForGame ? SOUND_TROLL_GAME : SOUND_TROLL);
        SetTimer(0);
        break;
    case 2:
        // The next state is chosen before the morph starts, and no timer is set here. The morph's
        // EndSubScript arms this script's timer, and that resumes the flow at state 3.
        SetNextState(3);
        SetScript(new MorphScript(a_, b_, true));
        break;
    case 3:
        if (current_ == to_) {
            SetNextState(5);
            // The final picture is held for 240 ticks before the way back begins.
            SetTimer(240);
            break;
        }
        // After a fade b_ is the visible view. Its cel moves to a_ at full alpha and b_ goes clear
        // before it takes the next cel, so the picture on screen stays the same between fades.
        if (a_ && b_) {
            a_->SetCel(current_);
            a_->SetAlpha(255);
            b_->SetAlpha(0);
            current_ = Toward(current_);
            b_->SetCel(current_);
        } else {
            // With a view missing there is nothing to fade, so current_ jumps to the end and the
            // loop still finishes.
            current_ = to_;
        }
        SetNextState(2);
        SetTimer(0);
        break;
    case 4:
        SetNextState(5);
        SetScript(new MorphScript(a_, b_, false));
        break;
    case 5:
        if (current_ == from_) {
            SetNextState(6);
            SetTimer(30);
            break;
        }
        if (a_ && b_) {
            a_->SetCel(current_);
            // On the way back a_ is the view that fades out, so it takes the upper priority here,
            // before the morph sets the same order.
            a_->SetPriority(116);
            a_->SetAlpha(255);
            current_ = Back(current_);
            b_->SetCel(current_);
            b_->SetPriority(115);
            b_->SetAlpha(0);
        } else {
            current_ = from_;
        }
        SetNextState(4);
        SetTimer(0);
        break;
    case 6:
        if (character_)
            character_->Show();
        for (kelView* v : {a_, b_})
            if (v)
                v->Hide();
        SetTimer(30);
        break;
    case 7:
        EndSubScript(this, 0);
        break;
    default:
        break;
    }
}

// ---- the signed-in player -------------------------------------------------------------

HumanToTrollScript::HumanToTrollScript(BoardCharacter* character) : character_(character) {
    // Flag 4 on the character picks the alternate sprite. The puff and the troll are two views of
    // that one sprite and differ by cel.
    int sprite = character && (character->GetFlags() & 4) ? kHumanTrollAlternate : kHumanTroll;
    int x = character ? character->GetX() : 0, y = character ? character->GetY() : 0;
    puff_ = NewView(sprite, x, y);
    troll_ = NewView(sprite, x, y);
}

HumanToTrollScript::~HumanToTrollScript() {
    delete puff_;
    delete troll_;
}

void HumanToTrollScript::SetState(int state) {
    kelScript::SetState(state);
    int x = character_ ? character_->GetX() : 0, y = character_ ? character_->GetY() : 0;
    switch (state) {
    case 0:
        if (troll_) {
            troll_->SetCel(trollCel_);
            // The troll sits one priority below the puff, so the puff covers the moment when
            // character and troll change places.
            troll_->SetPriority(1001);
            troll_->Init();
            troll_->SetPosition(x, y);
            troll_->Hide();
        }
        if (puff_) {
            puff_->SetCel(0);
            puff_->SetPriority(1002);
            puff_->Init();
            puff_->SetPosition(x, y);
            puff_->Show();
        }
        SetTimer(9);
        break;
    case 1:
        ++counter_;
        if (puff_)
            puff_->SetCel(counter_);
        // The swap happens on the first pass, while the puff is still playing. Passes 1 to 5 show
        // puff cels 1 to 5, 9 ticks apart, and the fifth leads to state 2.
        if (counter_ == 1) {
            if (character_)
                character_->Hide(0);
            if (troll_)
                troll_->Show();
        }
        SetNextState(counter_ < 5 ? 1 : 2);
        SetTimer(9);
        break;
    case 2:
        if (puff_)
            puff_->Hide();
        // State 4 reuses counter_ for the returning puff and relies on this reset to begin at cel
        // 0.
        counter_ = 0;
        ++trollCel_;
        if (troll_)
            troll_->SetCel(trollCel_);
        // The troll's cel climbs to 8 at 6 ticks a step and rests there for 15. State 3 then steps
        // back through 7 to 6 and holds cel 6 for 120 ticks.
        SetNextState(trollCel_ >= 8 ? 3 : 2);
        SetTimer(trollCel_ >= 8 ? 15 : 6);
        break;
    case 3:
        --trollCel_;
        if (troll_)
            troll_->SetCel(trollCel_);
        SetNextState(trollCel_ > 6 ? 3 : 4);
        SetTimer(trollCel_ > 6 ? 6 : 120);
        break;
    case 4:
        if (puff_) {
            puff_->SetCel(counter_);
            puff_->Show();
        }
        // The cel is set before the count goes up, so six passes show puff cels 0 to 5. The first
        // pass swaps the character back in, and the sixth leads to state 5.
        ++counter_;
        if (counter_ == 1) {
            if (troll_)
                troll_->Hide();
            if (character_)
                character_->Show();
        }
        SetNextState(counter_ < 6 ? 4 : 5);
        SetTimer(9);
        break;
    case 5:
        if (puff_)
            puff_->Hide();
        EndSubScript(this, 0);
        break;
    default:
        break;
    }
}
