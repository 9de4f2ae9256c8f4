/*
 * Marking reads the card's position and priority once, so a card that moves later must be marked
 * again for the view to follow.
 */
#include "games/solitaire/SolMarker.h"

#include "games/solitaire/SolCard.h"

SolMarker::SolMarker(int priority) {
    InitAt(kPicture, 0, 0, priority);
    Hide();
}

void SolMarker::Mark(const SolCard* card) {
    card_ = card;
    if (!card) {
        Hide();
        return;
    }
    SolCard* c = const_cast<SolCard*>(card);
    SetPosition(c->GetX(), c->GetY());
    SetPriority(c->GetPriority() + 1);
    Show();
}

void SolMarker::Clear() {
    card_ = nullptr;
    Hide();
}
