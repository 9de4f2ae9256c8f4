// The family games' saved blocks: Go Fish's 329 bytes, as a block and inside
// a saved-game file.
#include <cstring>

#include "fuzz/Readers.h"
#include "games/gofish/FishRun.h"
#include "players/SavedGameFile.h"

namespace {

volatile uint32_t g_familySink = 0;

// Draws that do not depend on the application's generator.
int Steady(int n) { return n > 1 ? n / 2 : 0; }

// A game of four in the person's turn after a few asks.
fish::FishRules GoFishInPlay() {
    fish::FishRules rules(7, Steady);
    fish::FishOptions o;
    rules.NewGame(o);
    rules.SetUpHand();
    int target = rules.NextSeat(rules.Dealer());
    for (int i = 0; i < rules.CardsToDeal(); ++i) {
        rules.DealCardTo(target);
        target = rules.NextSeat(target);
    }
    rules.FillPond();
    rules.SetMemory(9, 2, 3);
    rules.SetMemory(4, 1, -2);
    rules.SetTurn(0);
    rules.BeginAsk();
    rules.SetInputPhase(fish::INPUT_ASK);
    return rules;
}

}  // namespace

void ReadGoFishBlock(const uint8_t* data, size_t size) {
    if (size != fish::FishRules::kSaveSize || !fish::FishRules::CheckSaved(data, static_cast<int>(size)))
        return;
    fish::FishRules rules(1, Steady);
    rules.Unpack(data);
    uint8_t again[fish::FishRules::kSaveSize];
    rules.Pack(again);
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
    return accepted;
}
