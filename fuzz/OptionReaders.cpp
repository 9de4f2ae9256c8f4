// The games' option readers over a player's game block: every field they
// read lies in its game's range, and a game set up from the options (Crazy
// Eights, Memory Match, Old Maid, Poker, War) saves a game that its check
// takes.
#include <algorithm>
#include <cstring>

#include "fuzz/Readers.h"
#include "games/bridge/BridgeBlock.h"
#include "games/crazy/CrazyRules.h"
#include "games/cribbage/CribbageState.h"
#include "games/euchre/EuchreRules.h"
#include "games/gin/GinState.h"
#include "games/gofish/FishRules.h"
#include "games/hearts/HeartsSettings.h"
#include "games/memory/MemoryRules.h"
#include "games/oldmaid/OldMaidRun.h"
#include "games/pinochle/PinochleCodes.h"
#include "games/poker/PokerTable.h"
#include "games/war/WarRules.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"

namespace {

bool In(int value, int low, int high) { return value >= low && value <= high; }

// A Crazy Eights game of the options dealt and played to the person's first
// turn at south: its saved block is taken.
void PlayCrazyEights(const crazy::CrazyOptions& o) {
    crazy::CrazyRules r(5);
    r.NewGame();
    r.PrepareTable(o, o.players);
    DealCrazyEights(r);
    for (int turn = 0; turn < 8 && (r.Current() != crazy::SOUTH || !r.Seat(crazy::SOUTH).isTurn); ++turn) {
        r.BeginTurn();
        r.TurnStep();
    }
    if (r.Current() != crazy::SOUTH || !r.Seat(crazy::SOUTH).isTurn)
        return;
    uint8_t saved[crazy::CrazyRules::kSaveSize];
    r.WriteSaveBlock(saved);
    char why[96] = "";
    Expect(crazy::CrazyRules::CheckSaveBlock(saved, crazy::CrazyRules::kSaveSize, why),
           "a Crazy Eights game of the block's options saves a block its check refuses");
}

// A Memory Match game of the block laid out for one and for two players:
// its record is taken.
void PlayMemoryMatch(const uint8_t* block) {
    for (int players = 1; players <= 2; ++players) {
        memory::MemoryRules r(3, SteadyDraw);
        r.NewGame(block, players);
        r.LayOut();
        uint8_t saved[memory::kSaveSize];
        r.Pack(saved, 0);
        Expect(memory::MemoryRules::Check(saved, memory::kSaveSize),
               "a Memory Match game of the block's options saves a record its check refuses");
    }
}

// An Old Maid hand of the options dealt and its first pairs thrown away, at
// its first draw (a pick when the person draws): its saved block is taken.
void PlayOldMaid(const oldmaid::OldMaidOptions& o) {
    oldmaid::OldMaidRules r(3, 4);
    r.Start(o.deck, o.hints);
    oldmaid::PlayFirstPairs(r);
    r.Seat(r.Current()).mayPick = r.Current() == oldmaid::kPersonSeat ? 1 : 0;
    uint8_t saved[oldmaid::OldMaidRules::kSaveSize];
    r.Pack(saved);
    char why[96] = "";
    Expect(oldmaid::OldMaidRules::CheckSaved(saved, oldmaid::OldMaidRules::kSaveSize, why),
           "an Old Maid game of the block's options saves a block its check refuses");
}

// A Poker table of the options at its first ante: its saved record is taken.
void PlayPoker(const uint8_t* block) {
    poker::PokerTable t(1);
    t.CreateSeats();
    t.SeatPlayers(poker::PlayersOfBlock(block));
    t.SetStartingBankrolls();
    t.SetLengthMode(poker::LengthModeOfBlock(block));
    t.SetLimitLevel(1);
    t.SetDealer(poker::kHumanSeat);
    uint8_t saved[poker::kSavedSize];
    t.PackSaved(saved);
    Expect(poker::PokerTable::CheckSaved(saved, poker::kSavedSize),
           "a Poker game of the block's options saves a record its check refuses");
}

// A War game of the options dealt and played to the person's first turn:
// its record, with the options' "Winning", is taken.
void PlayWar(const war::WarOptions& o) {
    war::WarRules r(7, SteadyDraw);
    r.Setup();
    r.ApplySettings(o);
    r.Seat(war::LOWER).computer = false;
    r.NewGame();
    r.Deal();
    int state = war::STATE_NEXT_TURN;
    for (int pass = 0; pass < 1000 && state != war::STATE_HUMAN && !r.GameOver(); ++pass) {
        if (state == war::STATE_NEXT_TURN)
            state = r.NextTurn();
        else if (state == war::STATE_COMPUTER || state == war::STATE_WAR_CARD)
            state = r.PlayTopCard().played ? war::STATE_RESOLVE : war::STATE_STEPS;
        else if (state == war::STATE_RESOLVE)
            state = r.Resolve();
        else {
            r.RunAllSteps();
            state = war::STATE_NEXT_TURN;
        }
    }
    if (state != war::STATE_HUMAN)
        return;
    uint8_t saved[war::kSaveSize];
    r.Pack(saved, o.winning);
    Expect(war::WarRules::Check(saved, war::kSaveSize),
           "a War game of the block's options saves a record its check refuses");
}

}  // namespace

void ReadGameOptions(const uint8_t* data, size_t size) {
    uint8_t block[kGameBlockSize] = {};
    if (data && size)
        std::memcpy(block, data, std::min(size, sizeof block));

    crazy::CrazyOptions c = crazy::CrazyOptions::Read(block);
    Expect(In(c.variant, 0, 1) && In(c.drawMode, 0, 1) && In(c.players, 2, 4) && crazy::IsWinningScore(c.winningScore),
           "Crazy Eights options out of range");
    PlayCrazyEights(c);

    crib::CribOptions k = crib::OptionsOfBlock(block);
    Expect(In(k.muggins, 0, 1) && In(k.firstDealer, 0, 2) && In(k.rankOrder, 0, 2) && In(k.pegColour, 0, 1) &&
               In(k.track, 0, 1) && In(k.sevenGameMatch, 0, 1),
           "Cribbage options out of range");

    Expect(gin::Options::FromBlock(block).InRange(), "Gin Rummy options out of range");

    hearts::HeartsOptions h = hearts::ReadOptions(block);
    Expect(In(h.queenBreaks, 0, 1) && In(h.heartsFirst, 0, 1) && In(h.passAlternates, 0, 1) && In(h.passLeft, 0, 1) &&
               In(h.twoLeads, 0, 1),
           "Hearts options out of range");

    for (bool network : {false, true}) {
        euchre::EuchreState e;
        e.ReadRules(block, network);
        Expect((e.target == 5 || e.target == 7 || e.target == 10) && In(e.sortMode, 0, 2) &&
                   In(e.stickTheDealer, 0, 1),
               "Euchre options out of range");
    }

    war::WarOptions w = war::WarOptions::Read(block);
    Expect(In(w.tanks, 0, 1) && In(w.background, 0, 2) && In(w.helicopter, 0, 1) && In(w.winning, 0, 2),
           "War options out of range");
    Expect(w.WarTarget() == 3 || w.WarTarget() == 6 || w.WarTarget() == 9, "War's target is not 3, 6 or 9");
    PlayWar(w);

    Expect(In(poker::PlayersOfBlock(block), 2, 8) && In(poker::LengthModeOfBlock(block), 0, 2),
           "Poker options out of range");
    PlayPoker(block);

    Expect(In(bridge_block::DummyOption(block), 0, 2) && In(bridge_block::GameOption(block), 0, 1),
           "Bridge options out of range");

    Expect(pinochle::IsGameType(pinochle::GameTypeOfBlock(block)), "Pinochle's game type out of range");

    memory::MemorySettings m = memory::MemorySettings::Read(block);
    Expect(In(m.peek, 0, 1) && In(m.grid, 0, 2) && In(m.colour, 0, 3) && In(m.difficulty, 0, 3) && In(m.pairs, 0, 2),
           "Memory Match options out of range");
    PlayMemoryMatch(block);

    fish::FishOptions f = fish::FishOptions::Read(block);
    Expect(In(f.players, 2, 4) && In(f.fishCards, 0, 1) && In(f.balloons, 0, 1), "Go Fish options out of range");
    fish::FishRules fishRules(9, SteadyDraw);
    fishRules.NewGame(f);
    Expect(fishRules.PlayerCount() == f.players, "Go Fish plays another player count than its options'");

    oldmaid::OldMaidOptions o = oldmaid::OldMaidOptions::Read(block);
    Expect(In(o.deck, 1, 2) && In(o.hints, 0, 1), "Old Maid options out of range");
    PlayOldMaid(o);
}

std::vector<std::vector<uint8_t>> GoodGameBlocks() {
    std::vector<std::vector<uint8_t>> blocks;
    UserRecord record;
    Game::InitUserRecord(&record);
    for (int game = 0; game < 14; ++game) {
        const uint8_t* b = record.Block(game);
        blocks.emplace_back(b, b + kGameBlockSize);
    }
    return blocks;
}
