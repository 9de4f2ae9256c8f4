#pragma once
// An ordered hand, pile or trick of cards with a layout cursor. The hand
// does not own its cards (the deck does). Deriving hands set every field.
#include <cstdint>

#include "scene/kelList.h"

// Spreads: downwards 17 pixels apart, rightwards 20 apart, anything else
// stacked on one spot.
enum HandSpread : int { SPREAD_DOWN = 0, SPREAD_RIGHT = 1, SPREAD_STACKED = 2 };

class Hand : public kelList {
public:
    static constexpr int kStepDown = 17;
    static constexpr int kStepRight = 20;

    Hand() = default;
    ~Hand() override = default;

    void SetId(int id) { id_ = id; }
    int GetId() const { return id_; }
    void SetKind(int kind) { kind_ = kind; }
    int GetKind() const { return kind_; }
    void SetX(int x) { originX_ = x; }
    int GetX() const { return originX_; }
    void SetY(int y) { originY_ = y; }
    int GetY() const { return originY_; }
    void SetSpread(int spread) { spread_ = spread; }
    int GetSpread() const { return spread_; }
    void SetFlag(int flag) { flag_ = flag; }
    int GetFlag() const { return flag_; }
    void SetTag(int tag) { tag_ = tag; }
    int GetTag() const { return tag_; }

    // The layout cursor: where the next card is laid.
    void SetNext(int x, int y) {
        nextX_ = x;
        nextY_ = y;
    }
    int GetNextX() const { return nextX_; }
    int GetNextY() const { return nextY_; }

    // Drawing priority for a card about to be laid on top.
    int NextPriority() const { return Count() + 5; }
    void AdvanceCursor();
    void RetreatCursor();

protected:
    int32_t nextX_ = 0, nextY_ = 0;
    int32_t words_[3] = {0, 0, 0};   // for the deriving hands
    int32_t originX_ = 0, originY_ = 0;
    int32_t spread_ = 0;
    int32_t kind_ = 0;
    int32_t flag_ = 0;
    int32_t id_ = -1;
    int32_t tag_ = 0;
};
