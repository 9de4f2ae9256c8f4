/*
 * Moves the layout cursor one step along the spread; a stacked hand leaves it in place.
 */
#include "table/Hand.h"

void Hand::AdvanceCursor() {
    if (spread_ == SPREAD_DOWN)
        nextY_ += kStepDown;
    else if (spread_ == SPREAD_RIGHT)
        nextX_ += kStepRight;
}

void Hand::RetreatCursor() {
    if (spread_ == SPREAD_DOWN)
        nextY_ -= kStepDown;
    else if (spread_ == SPREAD_RIGHT)
        nextX_ -= kStepRight;
}
