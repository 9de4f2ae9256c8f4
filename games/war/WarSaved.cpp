// The saved game and the harness's view of a War game.
#include <cstdio>
#include <cstring>
#include <string>

#include "games/war/WarGame.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace war;

// Saves the rules' game into record_ together with the "Winning" setting, which Pack has to be
// given. Without a shell the block stays all zero, so 0, three wars, is stored.
void WarGame::PackState() {
    uint8_t block[kBlockBytes] = {};
    if (Game* shell = TheGame())
        Game::ReadGameBlock(kGame, &shell->Record(), block, kBlockBytes);
    rules_.Pack(record_, WarOptions::Read(block).winning);
}

// Rebuilds the table from record_, which must already have passed WarRules::Check, since Restore
// tests nothing. The rules come first because the table cards and the deck's codes are then taken
// from them; StartTurn comes last, when everything is in place.
void WarGame::UnpackState() {
    Game* shell = TheGame();
    uint8_t block[kBlockBytes] = {};
    if (shell)
        Game::ReadGameBlock(kGame, &shell->Record(), block, kBlockBytes);
    int winning = rules_.Restore(record_);
    // The block was read first so that only the four bytes at 16, the saved game's "Winning",
    // change and the other settings survive the write. This comes before ApplySettings, so that
    // the settings already hold the saved value by then.
    PutI32(block, 16, winning);
    if (shell)
        Game::WriteGameBlock(kGame, &shell->Record(), block, kBlockBytes);
    HideAllCards();
    if (deck_)
        deck_->TakeCodes(rules_.DeckCodes());
    SyncLists();
    for (const TableCard& t : rules_.Table())
        if (WarCard* card = Card(t.code)) {
            // A motion left over from before could carry the card away from its saved place.
            card->SetMotion(nullptr);
            card->SetPosition(t.x, t.y);
            card->SetPriority(10);
            if (!t.faceUp) {
                card->SetView(CurrentCardBack());
                card->SetCel(0);
                card->Show();
                card->ShowBack();
            } else {
                card->ShowFace();
                card->SetCel(0);
            }
        }
    SetupStacks();
    RefreshCounts();
    ShowTanks();
    ApplySettings();
    stepsRunning_ = false;
    loggedDecisions_ = rules_.Battle().decisions;
    char line[96];
    std::snprintf(line, sizeof line, "opened: %d and %d cards, %d on the table, the %s seat to play",
                  static_cast<int>(rules_.Seat(UPPER).pile.size()), static_cast<int>(rules_.Seat(LOWER).pile.size()),
                  static_cast<int>(rules_.Table().size()), rules_.Current() == UPPER ? "upper" : "lower");
    Log(line);
    StartTurn();
}

// Works over repeated calls: the first one with a human play due only notes the tick, and a later
// one plays once kAutoplayTicks have passed. -1 means no wait is running; losing the chance to
// play resets it, so the next wait is a full one.
void WarGame::AutoplayStep() {
    if (!autoplay_ || !CanHumanPlay()) {
        autoplayTick_ = -1;
        return;
    }
    int now = GameTick();
    if (autoplayTick_ == -1) {
        autoplayTick_ = now;
        return;
    }
    if (TickDiff(now, autoplayTick_) < kAutoplayTicks)
        return;
    autoplayTick_ = -1;
    PlayCard();
}

// Returns the length of the text without its end mark, or -1 when there is no room at all. Text
// too long is cut: a size of 10 gives 9 characters and the zero.
int WarGame::DescribeState(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    std::string text;
    char line[256];
    const WarBattle& b = rules_.Battle();
    std::snprintf(line, sizeof line,
                  "war: current %s, pre-game %d, war target %d, decisions %d (upper %d, lower %d), wars %d (upper %d, "
                  "lower %d), war %d depth %d laying %d face-down %d\n",
                  rules_.Current() == UPPER ? "upper" : "lower", rules_.PreGame() ? 1 : 0, rules_.WarTarget(),
                  b.decisions, b.upperTaken, b.lowerTaken, b.wars, b.upperWars, b.lowerWars, b.warOn, b.depth,
                  rules_.WarLaying() ? 1 : 0, rules_.FaceDownCount());
    text += line;
    for (int s : {UPPER, LOWER}) {
        const WarSeat& seat = rules_.Seat(s);
        int n = std::snprintf(line, sizeof line, "war: %s %s, tanks %d, streak %d, pile %d:", s == UPPER ? "upper" : "lower",
                              seat.computer ? "computer" : "person", seat.tanksLeft, seat.streak,
                              static_cast<int>(seat.pile.size()));
        for (size_t i = 0; i < seat.pile.size() && i < 8 && n < static_cast<int>(sizeof line) - 8; ++i)
            n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %02x", seat.pile[i]);
        text += line;
        text += '\n';
    }
    int n = std::snprintf(line, sizeof line, "war: table %d:", static_cast<int>(rules_.Table().size()));
    for (const TableCard& t : rules_.Table()) {
        // The longest entry two 16-bit coordinates allow takes 17 characters and an end mark, so
        // the 20 bytes kept free hold it.
        if (n > static_cast<int>(sizeof line) - 20)
            break;
        n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %02x@%d,%d", t.code, t.x, t.y);
    }
    text += line;
    text += '\n';
    n = std::snprintf(line, sizeof line, "war: tanks:");
    for (int p = 0; p < 6; ++p)
        n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %d%s@%d", p,
                           rules_.Tank(p).wreck ? "x" : "", rules_.Tank(p).y);
    text += line;
    text += '\n';
    int length = static_cast<int>(text.size());
    if (length >= size)
        length = size - 1;
    std::memcpy(out, text.data(), static_cast<size_t>(length));
    out[length] = '\0';
    return length;
}
