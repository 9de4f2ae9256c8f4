#pragma once
// A game-piece choice button for a game's own seat options on the sign-in
// dialog (the colour of a player's pegs, say): an embossed panel with a
// picture, one of a group of which one is selected.
#include <cstdint>

#include "scene/kelRect.h"

class kelView;

class PieceButton : public EmbossedRect {
public:
    PieceButton() = default;
    ~PieceButton() override;

    // After SetPlane. The buttons of the group (this one among them) are in
    // group[0..count).
    // A negative width or height takes the picture's size + 10.
    void Setup(int value, PieceButton** group, int count, int view, int cel, int x, int y, int width, int height,
               int dx, int dy);
    int HandleEvent(kelEvent* event) override;
    void Hide() override;
    void Show() override;

    int GetValue() const { return value_; }
    bool IsPressed() const { return pressed_; }
    bool IsSelected() const { return selected_; }
    bool IsDisabled() const { return disabled_; }
    void SetDisabled(bool disabled);
    // Selects this one of its group (pressed), the others not.
    void Select();
    kelView* GetPicture() const { return picture_; }

private:
    bool Inside(int x, int y) const;
    void SetPressed(bool pressed);

    int16_t value_ = 0;
    PieceButton** group_ = nullptr;
    int count_ = 0;
    kelView* picture_ = nullptr;
    int dx_ = 0, dy_ = 0;
    bool pressed_ = false, selected_ = false, disabled_ = false, tracking_ = false;
};
