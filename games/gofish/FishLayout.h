#pragma once
// Where Go Fish puts things, by the seat's position at the table: the
// character, the hand and its spread, the balloon, the cards held out
// beside a seat, each card of a laid-out hand, and the book's cards.
namespace fish {

struct SeatPlace {
    int characterX, characterY;
    bool altViews;   // the right seat's left-facing pictures (seat flag 4)
    int handX, handY;
    int spread;      // 0 down, 1 right
    int balloonX, balloonY, balloonCel;
};
const SeatPlace& SeatLayout(int position);

// A card held out beside the seat at a position: count cards (1..3), the
// card's index 1..count; any other count gives 0 along the spread.
int TakeCardX(int position, int count, int index);
int TakeCardY(int position, int count, int index);

struct CardSpot {
    int x, y, priority;
};
// Added to the bottom hand's priorities so the person's cards lie over the
// person's picture (the faces stand at 110 and 111).
constexpr int kBottomLift = 100;
// Card i of n of a hand laid out from its origin (position -1: a hand
// without an owner, laid out without centring, rows or priorities).
CardSpot HandCardSpot(int position, int originX, int originY, int spread, int n, int i, bool show);

// Where book card k (0..3) flies: (390 - 60k, 160).
int BookCardX(int k);
constexpr int kBookCardY = 160;

// The balloon text's offset from the balloon, by the balloon's cel.
void BalloonTextOffset(int cel, int* dx, int* dy);

// The pond: where its cards lie, and the hidden pile's origin.
constexpr int kPondCardX = 300, kPondCardY = 180;
constexpr int kPondX = 293, kPondY = 152;

}  // namespace fish
