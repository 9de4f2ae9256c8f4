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

template <class T>
Solitaire_Game* Make() {
    return new T;
}

// The class of each kind, from 100.
Solitaire_Game* (*const kMakers[kKindCount])() = {
    Make<AcesUp>,   // 100 Aces Up
    Make<BakersDozen>,   // 101 Baker's Dozen
    Make<BelCastle>,   // 102 Beleaguered Castle
    Make<Bowling>,   // 103 Bowling
    Make<Bristol>,   // 104 Bristol
    Make<Calculation>,   // 105 Calculation
    Make<Canfield>,   // 106 Canfield
    Make<CribSquare>,   // 107 Cribbage Square
    Make<Eagle>,   // 108 Eagle Wing
    Make<Eight>,   // 109 Eight Off
    Make<Eliminator>,   // 110 Eliminator
    Make<Flower>,   // 111 Flower Garden
    Make<Fortress>,   // 112 Fortress
    Make<FreeCell>,   // 113 Four Free
    Make<Gaps>,   // 114 Gaps
    Make<Golf>,   // 115 Golf
    Make<Klondike>,   // 116 Klondike
    Make<LaBelleLucie>,   // 117 La Belle Lucie
    Make<Nestor>,   // 118 Nestor
    Make<Penguin>,   // 119 Penguin
    Make<PokrSquare>,   // 120 Poker Square
    Make<Pyramid>,   // 121 Pyramid
    Make<Scorpion>,   // 122 Scorpion
    Make<SeaHaven>,   // 123 Seahaven Towers
    Make<Shamrock>,   // 124 Shamrocks
    Make<Slide>,   // 125 Slide
    Make<Spider>,   // 126 Spiderette
    Make<Strategy>,   // 127 Strategy
    Make<Triplets>,   // 128 Triplets
    Make<Yukon>,   // 129 Yukon
};

}  // namespace

Solitaire_Game* MakeGame(int kind) { return KindExists(kind) ? kMakers[kind - kFirstKind]() : nullptr; }

bool KindExists(int kind) { return IsKind(kind) && kMakers[kind - kFirstKind]; }

}  // namespace sol
