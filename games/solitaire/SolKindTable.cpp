#include "games/solitaire/SolKindTable.h"

namespace sol {

namespace {

struct KindInfo {
    int piles;
    int saveSize;
    int stockX, stockY;   // -1: no stock
};

// By kind, from 100.
const KindInfo kKinds[kKindCount] = {
    {6, 800, 77, 116},   // 100 Aces Up
    {17, 972, -1, -1},   // 101 Baker's Dozen
    {12, 892, -1, -1},   // 102 Beleaguered Castle
    {13, 796, 484, 48},   // 103 Bowling
    {15, 972, 72, 308},   // 104 Bristol
    {10, 864, 43, 261},   // 105 Calculation
    {10, 904, 87, 265},   // 106 Canfield
    {18, 808, 498, 98},   // 107 Cribbage Square
    {14, 904, 71, 284},   // 108 Eagle Wing
    {20, 948, -1, -1},   // 109 Eight Off
    {13, 1216, -1, -1},   // 110 Eliminator
    {11, 888, -1, -1},   // 111 Flower Garden
    {14, 940, -1, -1},   // 112 Fortress
    {16, 968, -1, -1},   // 113 Four Free
    {4, 724, -1, -1},   // 114 Gaps
    {8, 792, 131, 282},   // 115 Golf
    {12, 960, 155, 298},   // 116 Klondike
    {20, 968, -1, -1},   // 117 La Belle Lucie
    {17, 888, -1, -1},   // 118 Nestor
    {18, 976, -1, -1},   // 119 Penguin
    {27, 888, 498, 98},   // 120 Poker Square
    {11, 1048, 434, 5},   // 121 Pyramid
    {7, 852, 51, 298},   // 122 Scorpion
    {18, 1020, -1, -1},   // 123 Seahaven Towers
    {22, 928, -1, -1},   // 124 Shamrocks
    {31, 1012, 535, 307},   // 125 Slide
    {7, 872, 69, 300},   // 126 Spiderette
    {13, 904, 248, 298},   // 127 Strategy
    {19, 900, -1, -1},   // 128 Triplets
    {11, 936, -1, -1},   // 129 Yukon
};

const KindInfo* Info(int kind) { return IsKind(kind) ? &kKinds[kind - kFirstKind] : nullptr; }

}  // namespace

bool IsKind(int kind) { return kind >= kFirstKind && kind < kFirstKind + kKindCount; }

int PileCount(int kind) {
    const KindInfo* k = Info(kind);
    return k ? k->piles : 0;
}

bool HasStock(int kind) {
    const KindInfo* k = Info(kind);
    return k && k->stockX >= 0;
}

bool StockPosition(int kind, int* x, int* y) {
    const KindInfo* k = Info(kind);
    if (!k || k->stockX < 0)
        return false;
    *x = k->stockX;
    *y = k->stockY;
    return true;
}

int SaveSize(int kind) {
    const KindInfo* k = Info(kind);
    return k ? k->saveSize : 0;
}

}  // namespace sol
