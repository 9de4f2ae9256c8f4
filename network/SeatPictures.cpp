/*
 * Measures where a seat's face and shown cards lie on the 640 by 480 table and tests that they
 * belong together. DescribePlayer and AddCard fill a SeatPicture, the hand growing card by card;
 * HandsBesideTheirPlayers then compares the sides TableSide gives for the centres of the two
 * boxes.
 */
#include "network/SeatPictures.h"

#include <cstdio>

#include "scene/kelFeature.h"
#include "table/Character.h"

namespace seats {

namespace {

constexpr int kWidth = 640, kHeight = 480;

void Include(int left, int top, int right, int bottom, int* l, int* t, int* r, int* b, bool first) {
    // The first card sets the box outright, so that earlier corner values can't stretch it.
    if (first) {
        *l = left, *t = top, *r = right, *b = bottom;
        return;
    }
    *l = left < *l ? left : *l;
    *t = top < *t ? top : *t;
    *r = right > *r ? right : *r;
    *b = bottom > *b ? bottom : *b;
}

}  // namespace

void DescribePlayer(BoardCharacter* character, SeatPicture* out) {
    kelProp* face = character ? character->GetFaceProp() : nullptr;
    if (!face)
        return;
    scene::Rect r = face->Bounds();
    out->playerLeft = r.left, out->playerTop = r.top, out->playerRight = r.right, out->playerBottom = r.bottom;
}

void AddCard(kelFeature* card, SeatPicture* out) {
    if (!card || card->IsHidden())
        return;
    scene::Rect r = card->Bounds();
    // The count is raised only afterwards, so 0 here marks the first shown card; hidden ones never
    // count.
    Include(r.left, r.top, r.right, r.bottom, &out->handLeft, &out->handTop, &out->handRight, &out->handBottom,
            out->cards == 0);
    ++out->cards;
}

// At (500,100) dx is 180 * 480 = 86400 and dy is -140 * 640 = -89600, so the side is N. A tie goes
// to N or S, and the exact centre gives S.
char TableSide(int x, int y) {
    // Scaled to a square table, so the diagonals split it.
    int dx = (x - kWidth / 2) * kHeight, dy = (y - kHeight / 2) * kWidth;
    if ((dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy))
        return dx < 0 ? 'W' : 'E';
    return dy < 0 ? 'N' : 'S';
}

bool HandsBesideTheirPlayers(const SeatPicture* seats, int count, std::string* why) {
    char text[200];
    for (int i = 0; i < count; ++i) {
        const SeatPicture& s = seats[i];
        // A single card shows no direction of spread.
        if (s.cards < 2)
            continue;
        char player = TableSide((s.playerLeft + s.playerRight) / 2, (s.playerTop + s.playerBottom) / 2);
        char hand = TableSide((s.handLeft + s.handRight) / 2, (s.handTop + s.handBottom) / 2);
        // A square box counts as spread across.
        bool across = s.handRight - s.handLeft >= s.handBottom - s.handTop;
        const char* wrong = nullptr;
        if (s.handLeft < 0 || s.handTop < 0 || s.handRight > kWidth || s.handBottom > kHeight)
            wrong = "reaches off the table";
        else if (hand != player)
            wrong = "lies on another side than its player";
        else if (across != (player == 'N' || player == 'S'))
            wrong = "is spread the wrong way for its side";
        // The first failed test of the first bad seat ends the check; why stays untouched when
        // every hand passes.
        if (wrong) {
            std::snprintf(text, sizeof text, "seat %d's hand of %d cards (%d,%d to %d,%d) %s (player %c at %d,%d to %d,%d)",
                          s.seat, s.cards, s.handLeft, s.handTop, s.handRight, s.handBottom, wrong, player,
                          s.playerLeft, s.playerTop, s.playerRight, s.playerBottom);
            *why = text;
            return false;
        }
    }
    return true;
}

}  // namespace seats
