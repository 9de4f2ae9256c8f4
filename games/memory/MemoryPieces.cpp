/*
 * Turns cards over on a press and builds the deck that holds them. A press goes first to the
 * registered MemoryCardInput, which can refuse it through its lock and is told of the choice; a
 * two-state script on the card then plays the turn. Cards copy rank, picture and cels from the
 * rules when made, so later changes in the rules reach them only through SetColour or another
 * Fill.
 */
#include "games/memory/MemoryPieces.h"

#include "games/memory/MemoryRules.h"
#include "scene/kelEvent.h"
#include "scene/kelSound.h"
#include "shell/Game.h"

namespace {
MemoryCardInput* g_input = nullptr;

// Without a Game object animations count as on.
bool AnimationsOn() {
    Game* game = TheGame();
    return !game || game->AnimationsOn() != 0;
}
}  // namespace

MemoryCardInput* MemoryInput() { return g_input; }
void SetMemoryInput(MemoryCardInput* input) { g_input = input; }

// ---- the card -------------------------------------------------------------------------

void MemoryCard::ShowFace() {
    faceUp_ = 1;
    if (GetView() != facePicture_)
        SetView(facePicture_);
    SetCel(faceCel_);
    Show();
}

void MemoryCard::ShowBack() {
    if (GetView() != backPicture_)
        SetView(backPicture_);
    SetCel(backCel_);
}

void MemoryCard::ShowHalfTurned() {
    if (GetView() != backPicture_)
        SetView(backPicture_);
    // The half-turned picture is the cel right after the back: back cel 3 turns through cel 4.
    SetCel(backCel_ + 1);
}

void MemoryCard::TurnFaceDown() {
    faceUp_ = 0;
    ShowBack();
    Show();
}

int MemoryCard::HandleEvent(kelEvent* event) {
    if (event->claimed || !HitTestEvent(event))
        return 0;
    MemoryCardInput* game = MemoryInput();
    if (!game || game->IsLocked() || !selectable_)
        return 0;
    if (event->type != EVT_MOUSE_DOWN)
        return 0;
    // A face-up card that is still selectable is only laid down again: the game is not told, and
    // the card stays selectable.
    if (IsFaceUp()) {
        TurnFaceDown();
    } else {
        // The animated turn sets the face-up flag only when its script reaches ShowFace; the plain
        // one has set it before CardChosen runs.
        if (AnimationsOn())
            SetScript(new BackToFrontScript);
        else
            ShowFace();
        game->CardChosen(this);
        // Cleared after CardChosen, so this wins over what the game sets there; the card refuses
        // presses until it is made selectable again.
        selectable_ = 0;
    }
    if (kelSound* sound = game->FirstSound())
        sound->Play(kClickSound);
    event->claimed = 1;
    return 1;
}

// ---- the deck -------------------------------------------------------------------------

MemoryCard* MemoryDeck::MakeCard(int pairNumber, const memory::MemoryRules& rules) {
    auto* card = new MemoryCard;
    if (!card)
        return nullptr;
    AddToFront(card);
    card->SetRank(pairNumber);
    card->SetFacePicture(memory::FacePicture(rules.Difficulty()));
    // Ordinary pairs count from 2: pair 2 shows cel 0, pair 9 cel 7. Lower numbers fall back to
    // cel 0.
    card->SetFaceCel(pairNumber == memory::kWildPair ? rules.WildCel() : (pairNumber >= 2 ? pairNumber - 2 : 0));
    card->SetBackPicture(memory::kBackPicture);
    card->SetBackCel(memory::BackCel(rules.Colour()));
    card->SetPriority(MemoryCard::kPriority);
    card->Init();
    card->SetHand(-1);
    return card;
}

void MemoryDeck::Fill(const memory::MemoryRules& rules) {
    Empty();
    // Front insertion: the last card of the rules' deck first.
    for (int i = rules.DeckCount() - 1; i >= 0; --i)
        MakeCard(rules.Pair(i), rules);
    // With four cards the loop above made 3, 2, 1, 0, so Card(0) is the rules' card 0 and the
    // index stored here serves both lists.
    for (int i = 0; i < Count(); ++i)
        Card(i)->SetDeckIndex(i);
    SetTop(Count() - 1);
}

void MemoryDeck::Empty() {
    while (MemoryCard* card = Card(0)) {
        card->Hide();
        // Unlinked before it is deleted, so the list never holds a dead card and Card(0) moves on
        // to the next.
        Remove(card);
        delete card;
    }
}

MemoryCard* MemoryDeck::FindTwin(MemoryCard* card) const {
    if (!card)
        return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (Card(i) != card && Card(i)->GetRank() == card->GetRank())
            return Card(i);
    return nullptr;
}

void MemoryDeck::MakeAllSelectable() {
    for (int i = 0; i < Count(); ++i)
        Card(i)->MakeSelectable();
}

void MemoryDeck::SetColour(int colour) {
    for (int i = 0; i < Count(); ++i) {
        MemoryCard* card = Card(i);
        card->SetBackCel(memory::BackCel(colour));
        // TurnFaceDown also shows the card, so hidden ones are passed over; a face-up card shows
        // the new back when it next turns.
        if (card->IsVisible() && !card->IsFaceUp())
            card->TurnFaceDown();
    }
}

// ---- turning over ---------------------------------------------------------------------

void BackToFrontScript::SetState(int state) {
    kelScript::SetState(state);
    auto* card = dynamic_cast<MemoryCard*>(GetClient());
    if (!card)
        return;
    if (state == 0) {
        card->ShowHalfTurned();
        card->Show();
        SetTimer(4);
    } else {
        card->ShowFace();
        card->SetScript(nullptr);
    }
}

void FrontToBackScript::SetState(int state) {
    kelScript::SetState(state);
    auto* card = dynamic_cast<MemoryCard*>(GetClient());
    if (!card)
        return;
    // The face-up flag stays set through this state and falls with TurnFaceDown in the next.
    if (state == 0) {
        card->ShowBack();
        card->ShowHalfTurned();
        SetTimer(4);
    } else {
        card->TurnFaceDown();
        card->SetScript(nullptr);
    }
}
