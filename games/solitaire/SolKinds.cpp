#include "games/solitaire/SolKinds.h"

#include "games/solitaire/AcesUp.h"
#include "games/solitaire/BakersDozen.h"
#include "games/solitaire/BelCastle.h"
#include "games/solitaire/Bowling.h"
#include "games/solitaire/Bristol.h"
#include "games/solitaire/Calculation.h"
#include "games/solitaire/Canfield.h"
#include "games/solitaire/CribSquare.h"
#include "games/solitaire/Eagle.h"
#include "games/solitaire/EightOff.h"
#include "games/solitaire/Eliminator.h"
#include "games/solitaire/FlowerGarden.h"
#include "games/solitaire/Fortress.h"
#include "games/solitaire/FreeCell.h"
#include "games/solitaire/Gaps.h"
#include "games/solitaire/Golf.h"
#include "games/solitaire/Klondike.h"
#include "games/solitaire/LaBelleLucie.h"
#include "games/solitaire/Nestor.h"
#include "games/solitaire/Penguin.h"
#include "games/solitaire/PokrSquare.h"
#include "games/solitaire/Pyramid.h"
#include "games/solitaire/Scorpion.h"
#include "games/solitaire/SeaHaven.h"
#include "games/solitaire/Shamrock.h"
#include "games/solitaire/Slide.h"
#include "games/solitaire/Spider.h"
#include "games/solitaire/Strategy.h"
#include "games/solitaire/Triplets.h"
#include "games/solitaire/Yukon.h"

namespace sol {

namespace {

struct KindInfo {
    int piles;
    int saveSize;
    int stockX, stockY;   // -1: no stock
    Solitaire_Game* (*make)();
};

template <class T>
Solitaire_Game* Make() {
    return new T;
}

// By kind, from 100.
const KindInfo kKinds[kKindCount] = {
    {6, 800, 77, 116, Make<AcesUp>},   // 100 Aces Up
    {17, 972, -1, -1, Make<BakersDozen>},   // 101 Baker's Dozen
    {12, 892, -1, -1, Make<BelCastle>},   // 102 Beleaguered Castle
    {13, 796, 484, 48, Make<Bowling>},   // 103 Bowling
    {15, 972, 72, 308, Make<Bristol>},   // 104 Bristol
    {10, 864, 43, 261, Make<Calculation>},   // 105 Calculation
    {10, 904, 87, 265, Make<Canfield>},   // 106 Canfield
    {18, 808, 498, 98, Make<CribSquare>},   // 107 Cribbage Square
    {14, 904, 71, 284, Make<Eagle>},   // 108 Eagle Wing
    {20, 948, -1, -1, Make<Eight>},   // 109 Eight Off
    {13, 1216, -1, -1, Make<Eliminator>},   // 110 Eliminator
    {11, 888, -1, -1, Make<Flower>},   // 111 Flower Garden
    {14, 940, -1, -1, Make<Fortress>},   // 112 Fortress
    {16, 968, -1, -1, Make<FreeCell>},   // 113 Four Free
    {4, 724, -1, -1, Make<Gaps>},   // 114 Gaps
    {8, 792, 131, 282, Make<Golf>},   // 115 Golf
    {12, 960, 155, 298, Make<Klondike>},   // 116 Klondike
    {20, 968, -1, -1, Make<LaBelleLucie>},   // 117 La Belle Lucie
    {17, 888, -1, -1, Make<Nestor>},   // 118 Nestor
    {18, 976, -1, -1, Make<Penguin>},   // 119 Penguin
    {27, 888, 498, 98, Make<PokrSquare>},   // 120 Poker Square
    {11, 1048, 434, 5, Make<Pyramid>},   // 121 Pyramid
    {7, 852, 51, 298, Make<Scorpion>},   // 122 Scorpion
    {18, 1020, -1, -1, Make<SeaHaven>},   // 123 Seahaven Towers
    {22, 928, -1, -1, Make<Shamrock>},   // 124 Shamrocks
    {31, 1012, 535, 307, Make<Slide>},   // 125 Slide
    {7, 872, 69, 300, Make<Spider>},   // 126 Spiderette
    {13, 904, 248, 298, Make<Strategy>},   // 127 Strategy
    {19, 900, -1, -1, Make<Triplets>},   // 128 Triplets
    {11, 936, -1, -1, Make<Yukon>},   // 129 Yukon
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

bool KeepsAverage(int kind) { return kind == 103 || kind == 107 || kind == 120 || kind == 125; }

Solitaire_Game* MakeGame(int kind) {
    const KindInfo* k = Info(kind);
    return k && k->make ? k->make() : nullptr;
}

bool KindExists(int kind) {
    const KindInfo* k = Info(kind);
    return k && k->make;
}

}  // namespace sol
