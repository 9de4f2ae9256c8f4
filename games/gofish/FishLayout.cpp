/*
 * Turns a seat's position, and a card's place in a hand, into table coordinates. The functions
 * keep no state: they read fixed tables and compute the rest, so equal arguments give equal spots.
 */
#include "games/gofish/FishLayout.h"

#include "games/gofish/FishCodes.h"

namespace fish {

namespace {

const SeatPlace kPlaces[4] = {
    {200, 305, false, 185, 290, 1, 0, 0, 0},
    {10, 155, false, 85, 125, 0, 80, 110, 4},
    {165, 10, false, 240, 15, 1, 230, -33, 4},
    {530, 155, true, 500, 125, 0, 330, 42, 2},
};

constexpr int kBalloonText[7][2] = {{54, 60}, {42, 54}, {55, 48}, {67, 47}, {76, 55}, {67, 60}, {54, 47}};

// Centres up to three cards on base. From 292, two cards stand at 282 and 302, and three at 272,
// 292 and 312.
int Spread(int base, int count, int index) {
    switch (count) {
    case 1: return base;
    case 2: return index == 1 ? base - 10 : base + 10;
    case 3: return base + (index - 2) * 20;
    default: return 0;
    }
}

}  // namespace

// An unknown position gets the bottom seat's entry, so the reference is valid for any argument.
const SeatPlace& SeatLayout(int position) { return kPlaces[position >= 0 && position < 4 ? position : 0]; }

int TakeCardX(int position, int count, int index) {
    const SeatPlace& p = SeatLayout(position);
    switch (position) {
    case POS_BOTTOM: return Spread(292, count, index);
    case POS_LEFT: return p.handX + 10;
    case POS_TOP: return Spread(296, count, index);
    case POS_RIGHT: return p.handX - 10;
    default: return 0;
    }
}

int TakeCardY(int position, int count, int index) {
    const SeatPlace& p = SeatLayout(position);
    switch (position) {
    case POS_BOTTOM: return p.handY - 10;
    case POS_LEFT: return Spread(159, count, index);
    case POS_TOP: return p.handY + 10;
    case POS_RIGHT: return Spread(160, count, index);
    default: return 0;
    }
}

CardSpot HandCardSpot(int position, int originX, int originY, int spread, int n, int i, bool show) {
    bool owned = position >= 0;
    int x = originX, y = originY;
    // Short hands are centred by 5 pixels per missing card: 5 cards at the bottom start 40 pixels
    // further right. The top seat is not shifted.
    if (show && owned && n < 13) {
        if (position == POS_LEFT || position == POS_RIGHT)
            y += (13 - n) * 5;
        else if (position == POS_BOTTOM)
            x += (13 - n) * 5;
    }
    // Rows of 13: side seats step right, the top seat down, the bottom up.
    int row = owned ? i / 13 : 0, column = owned ? i % 13 : i;
    // With 20 cards at the bottom, card 15 is in row 1, column 2: 40 pixels right and 20 up from
    // the origin.
    int startX = x, startY = y;
    if (row > 0) {
        if (position == POS_LEFT || position == POS_RIGHT)
            startX = x + 20 * row, startY = originY;
        else if (position == POS_TOP)
            startY = y + 20 * row, startX = originX;
        else
            startY = y - 20 * row, startX = originX;
    }
    CardSpot spot;
    spot.x = startX + (spread == 1 ? 20 * column : 0);
    spot.y = startY + (spread == 0 ? 17 * column : 0);
    // In a bottom hand of over 13 cards the second row lies beneath the first: card 12 gets 104,
    // card 13 gets 54.
    spot.priority = position == POS_BOTTOM && n > 13 ? (i % 13) * 2 - (i / 13) * 26 + 80 : 2 * i + 20;
    // The person's cards lie over the person's picture.
    if (position == POS_BOTTOM)
        spot.priority += kBottomLift;
    return spot;
}

int BookCardX(int k) { return 390 - 60 * k; }

void BalloonTextOffset(int cel, int* dx, int* dy) {
    int c = cel >= 0 && cel < 7 ? cel : 0;
    *dx = kBalloonText[c][0];
    *dy = kBalloonText[c][1];
}

}  // namespace fish
