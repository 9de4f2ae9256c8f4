#pragma once
// What the pictures of the Getting Started pages show that their texts
// depend on.
#include <vector>

namespace resgen {

struct PictureCard {
    int suit;   // 0 spades, 1 clubs, 2 diamonds, 3 hearts
    int rank;   // 1 ace to 13 king
};

// The cards of the Cribbage pegging picture in the order played; its labels
// say "15 for 2" and "31".
const std::vector<PictureCard>& PeggingPictureCards();

}  // namespace resgen
