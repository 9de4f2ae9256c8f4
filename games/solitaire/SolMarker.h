#pragma once
// The mark over a selected card in the kinds played by clicks: a view of
// its own picture, shown just above the card and hidden while nothing is
// selected.
#include "scene/kelFeature.h"

class SolCard;

class SolMarker : public kelView {
public:
    static constexpr int kPicture = 27628;

    // Created hidden at the priority given.
    explicit SolMarker(int priority);
    // Over the card, one priority above it, shown.
    void Mark(const SolCard* card);
    // Hidden, marking nothing.
    void Clear();
    const SolCard* Marked() const { return card_; }

private:
    const SolCard* card_ = nullptr;
};
