// The family games' saved blocks: Go Fish's 329 bytes and Old Maid's 134,
// as blocks and inside saved-game files.
#include <cstring>

#include "fuzz/Readers.h"
#include "games/gofish/FishRun.h"
#include "games/oldmaid/OldMaidRun.h"
#include "players/SavedGameFile.h"

namespace {

// Results of the replays are written here. Being volatile, the writes must be carried out, so the
// compiler cannot drop the work that leads up to them.
volatile uint32_t g_familySink = 0;

// A game of four in the person's turn after a few asks.
fish::FishRules GoFishInPlay() {
    fish::FishRules rules(7, SteadyDraw);
    fish::FishOptions o;
    rules.NewGame(o);
    rules.SetUpHand();
    // Deals one card at a time round the table, starting with the seat after the dealer. The pond
    // is filled only after the last hand card is out.
    int target = rules.NextSeat(rules.Dealer());
    for (int i = 0; i < rules.CardsToDeal(); ++i) {
        rules.DealCardTo(target);
        target = rules.NextSeat(target);
    }
    rules.FillPond();
    // One positive and one negative memory entry, so the packed block carries values of both
    // signs.
    rules.SetMemory(9, 2, 3);
    rules.SetMemory(4, 1, -2);
    rules.SetTurn(0);
    rules.BeginAsk();
    rules.SetInputPhase(fish::INPUT_ASK);
    return rules;
}

}  // namespace

// The size is tested before the contents, so CheckSaved and Unpack see only a block of full
// length. A block that fails either test is simply ignored; one that passes must restore, pack
// again and play to its end.
void ReadGoFishBlock(const uint8_t* data, size_t size) {
    if (size != fish::FishRules::kSaveSize || !fish::FishRules::CheckSaved(data, static_cast<int>(size)))
        return;
    fish::FishRules rules(1, SteadyDraw);
    rules.Unpack(data);
    uint8_t again[fish::FishRules::kSaveSize];
    rules.Pack(again);
    // The new block is put through the check, not compared byte for byte with the input, so
    // packing may write a different but valid block.
    Expect(fish::FishRules::CheckSaved(again, fish::FishRules::kSaveSize),
           "a restored Go Fish game packs into a block the check takes");
    Expect(fish::PlayOn(rules) && rules.AllCardsGone(), "a restored Go Fish game plays to the end of its hand");
    g_familySink = again[0] + static_cast<uint32_t>(rules.Seat(0).books);
}

std::vector<uint8_t> GoodGoFishBlock() {
    fish::FishRules rules = GoFishInPlay();
    std::vector<uint8_t> block(fish::FishRules::kSaveSize);
    rules.Pack(block.data());
    return block;
}

std::vector<uint8_t> GoodSavedGoFish() {
    std::vector<uint8_t> block = GoodGoFishBlock();
    return SavedFileOf(13, block.data(), static_cast<int>(block.size()));
}

// Works like the Go Fish reader, but only a game in its drawing phase is played on; other phases
// get the packing test alone.
void ReadOldMaidBlock(const uint8_t* data, size_t size) {
    if (size != oldmaid::OldMaidRules::kSaveSize || !oldmaid::OldMaidRules::CheckSaved(data, static_cast<int>(size)))
        return;
    oldmaid::OldMaidRules rules(1, 2);
    rules.Unpack(data);
    uint8_t again[oldmaid::OldMaidRules::kSaveSize];
    rules.Pack(again);
    Expect(oldmaid::OldMaidRules::CheckSaved(again, oldmaid::OldMaidRules::kSaveSize),
           "a restored Old Maid game packs into a block the check takes");
    // PlayOn has to run first, as the card count is taken after it: with all pairs thrown, one
    // card without a partner must be left.
    if (rules.Phase() == oldmaid::PHASE_DRAW)
        Expect(oldmaid::PlayOn(rules) >= 0 && rules.CountCards() == 1,
               "a restored Old Maid game plays to the end of its hand");
    g_familySink = again[0] + static_cast<uint32_t>(rules.CountCards());
}

std::vector<uint8_t> GoodOldMaidBlock() {
    oldmaid::OldMaidRules rules(3, 4);
    rules.Start(oldmaid::DECK_TROLL, 1);
    int seat = oldmaid::OldMaidRules::NextSeatIndex(rules.Dealer());
    // Stops at a complete deal or when no card comes back, whichever is first, so the loop ends
    // even if the deal is not reported complete.
    while (!rules.DealComplete() && rules.DealNextCard(seat) != oldmaid::kNoCard)
        seat = oldmaid::OldMaidRules::NextSeatIndex(seat);
    for (int n = 0; n < oldmaid::kSeats; ++n) {
        int i, j, s = rules.Current();
        // Searches again after each throw, because the positions i and j hold only for the hand as
        // it was before the pair left it.
        while (rules.FindPair(s, &i, &j))
            rules.ThrowPair(s, rules.Seat(s).hand.At(i), rules.Seat(s).hand.At(j), true);
        rules.SeatDone();
        rules.CheckInitialPairsDone();
        rules.NextPlayer();
    }
    // Sets marks and a pick flag that are not zero, so the sample block also carries these fields
    // with real contents.
    rules.Seat(3).trollMarks = 2;
    rules.Seat(rules.Current()).mayPick = 1;
    std::vector<uint8_t> block(oldmaid::OldMaidRules::kSaveSize);
    rules.Pack(block.data());
    return block;
}

std::vector<uint8_t> GoodSavedOldMaid() {
    std::vector<uint8_t> block = GoodOldMaidBlock();
    return SavedFileOf(4, block.data(), static_cast<int>(block.size()));
}

// Tries the file as each game in turn, and accepting either is enough. The buffer has room for the
// largest game and is reused, so each block is checked and replayed before the next read
// overwrites it. CheckSaved looks at the buffer only after a successful read.
bool FamilySavedGameAccepted(const uint8_t* data, size_t size) {
    static SavedGameHeader header;
    uint8_t part[savefile::kMaxGameSize];
    char why[128];
    bool accepted = false;
    if (ReadSavedGame(data, size, fish::FishRules::kSaveSize, &header, part, why) &&
        fish::FishRules::CheckSaved(part, fish::FishRules::kSaveSize)) {
        accepted = true;
        ReadGoFishBlock(part, fish::FishRules::kSaveSize);
    }
    if (ReadSavedGame(data, size, oldmaid::OldMaidRules::kSaveSize, &header, part, why) &&
        oldmaid::OldMaidRules::CheckSaved(part, oldmaid::OldMaidRules::kSaveSize)) {
        accepted = true;
        ReadOldMaidBlock(part, oldmaid::OldMaidRules::kSaveSize);
    }
    return accepted;
}
