#pragma once
// The buttons of the solitaire table; each forwards its click to the game.
#include "controls/kelButton.h"

class Solitaire_Game;

class SolUndoButton : public kelButton {
public:
    explicit SolUndoButton(Solitaire_Game* game) : game_(game) {}
    void Click() override;

private:
    Solitaire_Game* game_;
};

// Asks first; Yes shows the standings of a resigned game.
class SolResignButton : public kelButton {
public:
    explicit SolResignButton(Solitaire_Game* game) : game_(game) {}
    void Click() override;

private:
    Solitaire_Game* game_;
};

// The game's Redeal (Gaps, La Belle Lucie), only while the game waits for
// the player (not before its deal is over).
class ReDealButton : public kelButton {
public:
    static constexpr int kPicture = 27746;
    static constexpr int kX = 277, kY = 405;
    explicit ReDealButton(Solitaire_Game* game) : game_(game) {}
    void Click() override;

private:
    Solitaire_Game* game_;
};
