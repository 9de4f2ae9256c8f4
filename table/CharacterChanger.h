#pragma once
// The invisible button over a seat's face: a click opens the player dialogs,
// a right click asks the room to eject the player.
#include "controls/kelButton.h"

class BoardCharacter;

class BoardCharacterChanger : public kelButton {
public:
    explicit BoardCharacterChanger(BoardCharacter* character);

    int HandleEvent(kelEvent* event) override;
    void Show() override;
    void Click() override;
    void RightClick() override;

    // Initialised at (x, y) over width by height, priority 1.
    void Place(int x, int y, int width, int height);
    // Kept for the games; clicks reach the dialogs either way.
    void SetChangeable(bool on) { changeable_ = on; }
    bool IsChangeable() const { return changeable_; }
    BoardCharacter* GetCharacter() const { return character_; }

private:
    BoardCharacter* character_;
    bool changeable_ = false;
};
