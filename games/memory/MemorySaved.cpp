// The saved game and the harness's view of a Memory Match game.
#include <cstdio>
#include <cstring>
#include <string>

#include "games/memory/MemoryGame.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace memory;

// ---- the saved game -------------------------------------------------------------------

void MemoryGame::PackState() { rules_.Pack(record_, timer_ ? timer_->ticks : 0); }

// A seat without a character is left out of the save.
void MemoryGame::WriteSaveSeats(BoardSave* save) {
    if (!save)
        return;
    for (int i = 0; i < 2; ++i)
        if (BoardCharacter* c = Character(i))
            save->SetSeat(i, c);
}

// Rebuilds the table from record_ in dependent steps: the rules come first, because the cards,
// scores, lights and timer below are set from them. The record must already have passed
// MemoryRules::Check, as nothing is validated here.
void MemoryGame::UnpackState() {
    SavedMemory saved = MemoryRules::Read(record_);
    if (kelScript* script = RoomScript())
        script->SetScript(nullptr);
    BoardCharacter* first = Character(0);
    if (first) {
        // The saved rules replace those in the first character's options block, and SaveGameBlock
        // below stores them. The colour is deliberately not among them.
        uint8_t* block = first->GameBlock();
        PutI32(block, kGridField, saved.grid);
        PutI32(block, kDifficultyField, saved.difficulty);
        PutI32(block, kPeekField, saved.peek);
        PutI32(block, kPairsField, saved.pairsChoice);
    }
    rules_.Restore(saved);
    // The colour is the player's own.
    if (Game* shell = TheGame())
        rules_.TakeColour(shell->Record().Block(kGame));
    if (!deck_)
        deck_ = new MemoryDeck;
    // The record does not hold which cards were seen, so autoplay starts with no knowledge of the
    // opened board.
    for (bool& s : seen_)
        s = false;
    if (deck_) {
        deck_->Empty();
        // The deck adds new cards at the front, so making them from the last index down leaves
        // Card(i) matching index i of the rules.
        for (int i = rules_.DeckCount() - 1; i >= 0; --i)
            deck_->MakeCard(rules_.Pair(i), rules_);
        for (int i = 0; i < deck_->Count(); ++i) {
            MemoryCard* card = deck_->Card(i);
            card->SetDeckIndex(i);
            int x = 0, y = 0;
            rules_.PlaceXY(i, &x, &y);
            card->SetPosition(x, y);
            // Cards already taken still get an index and a position, which keeps the numbering
            // complete, but they are not turned face down.
            if (rules_.OnBoard(i))
                card->TurnFaceDown();
        }
        deck_->SetTop(-1);
    }
    if (first)
        first->SaveGameBlock();
    // Hiding the seats first keeps the second one from staying visible when a solo game is opened
    // after a two-player one.
    for (MemoryPlayer* seat : seats_)
        if (seat)
            seat->Hide();
    for (int i = 0; i < 2; ++i)
        if (BoardCharacter* c = Character(i))
            c->RestoreFromSave(i, 0);
    if (rules_.Players() == 1) {
        if (seats_[0]) {
            seats_[0]->ShowSoloScore(rules_.Matches(0), rules_.Misses());
            seats_[0]->Show();
        }
        if (!lights_) {
            BoardCharacter* c = Character(0);
            lights_ =
                new MemoryIndicator(c ? c->GetX() : MemoryPlayer::kSeatX[0], c ? c->GetY() : MemoryPlayer::kSeatY);
        }
        if (lights_) {
            lights_->Reset();
            lights_->HideAll();
            // Lights one lamp per saved triplet and stops at kMaxLights, as the triplet count may
            // be larger.
            for (int t = 0; t < rules_.Triplets() && t < kMaxLights; ++t)
                lights_->LightNext(0);
        }
    } else {
        // The triplet lights belong to solo play only. The pointer is cleared so that a later solo
        // game creates them anew.
        delete lights_;
        lights_ = nullptr;
        for (int i = 0; i < 2; ++i)
            if (seats_[i]) {
                seats_[i]->ShowMatches(rules_.Matches(i));
                seats_[i]->Show();
            }
    }
    // The timer is stopped while its ticks are replaced. It runs on only if a card had been chosen
    // before saving; in pre-game, Choose reports the start with the first card.
    if (timer_) {
        timer_->running = 0;
        timer_->ticks = saved.ticks;
        timer_->running = rules_.PreGame() ? 0 : 1;
    }
    char line[64];
    std::snprintf(line, sizeof line, "opened: round %d, %d cards on the board", rules_.Round(), rules_.LayoutCount());
    Log(line);
    Next(MEMORY_TURN);
}

// ---- the harness ----------------------------------------------------------------------

int MemoryGame::AutoplayPick() const {
    // With no card chosen it looks for a pair it has seen; with one chosen, for its seen twin and
    // then for a seen wild card. Failing that, it picks at random among unseen cards.
    int first = rules_.FirstCard();
    // Both tests reject indexes out of range, so the kNoCard that FindTwin may return can be
    // passed straight in. A card already chosen is not selectable and fits neither.
    auto known = [this](int index) { return index >= 0 && index < kMaxCards && seen_[index] && rules_.Selectable(index); };
    auto unseen = [this](int index) { return index >= 0 && index < kMaxCards && !seen_[index] && rules_.Selectable(index); };
    if (first == kNoCard) {
        // A pair both of whose cards were seen; else a card not seen yet.
        for (int k = 0; k < rules_.LayoutCount(); ++k) {
            int a = rules_.LayoutAt(k);
            // Wild cards are not used to open a turn here, which saves them for a card whose twin
            // is unknown.
            if (!known(a) || rules_.IsWild(a))
                continue;
            int twin = rules_.FindTwin(a);
            if (known(twin))
                return a;
        }
    } else {
        int twin = rules_.FindTwin(first);
        if (known(twin) || (rules_.IsWild(first) && rules_.LayoutCount() > 1)) {
            if (known(twin))
                return twin;
        }
        for (int k = 0; k < rules_.LayoutCount(); ++k) {
            int a = rules_.LayoutAt(k);
            if (known(a) && a != first && rules_.IsWild(a))
                return a;
        }
    }
    int choices[kMaxCards], n = 0;
    for (int k = 0; k < rules_.LayoutCount(); ++k)
        if (unseen(rules_.LayoutAt(k)))
            choices[n++] = rules_.LayoutAt(k);
    if (n > 0)
        return choices[scene::RandomBelow(n)];
    // Reached when no unseen card is left and no match was found, for example when a lone wild
    // card that was already seen remains.
    for (int k = 0; k < rules_.LayoutCount(); ++k)
        if (rules_.Selectable(rules_.LayoutAt(k)))
            return rules_.LayoutAt(k);
    return kNoCard;
}

// Sends a left press at the card's centre through its own event handler, so autoplay takes the
// same path as a mouse click.
void MemoryGame::ClickCard(MemoryCard* card) {
    if (!card)
        return;
    kelEvent event;
    event.type = EVT_MOUSE_DOWN;
    event.modifiers = MOD_LEFT_BUTTON;
    event.x = card->GetLeft() + card->GetWidth() / 2;
    event.y = card->GetTop() + card->GetHeight() / 2;
    event.plane = card->GetPlane();
    card->HandleEvent(&event);
}

// Acts only while the room is idle in MEMORY_WAIT with no script, no running timer and no lock.
void MemoryGame::AutoplayStep() {
    kelScript* script = RoomScript();
    if (!autoplay_ || !script || script->GetScript() || script->GetState() != MEMORY_WAIT || script->GetTimer() != 0 ||
        rules_.Locked())
        return;
    int now = GameTick();
    // The first idle call only notes the tick, and later calls wait until kAutoplayTicks have
    // passed. A tick count that went backwards restarts the wait.
    if (autoplayTick_ == -1 || TickDiff(now, autoplayTick_) < 0) {
        autoplayTick_ = now;
        return;
    }
    if (TickDiff(now, autoplayTick_) < kAutoplayTicks)
        return;
    // Resetting the mark gives the next pick a full wait of its own.
    autoplayTick_ = -1;
    ClickCard(Card(AutoplayPick()));
}

// Returns the number of characters written, without the terminator, or -1 if there is no room for
// even that. Longer text is cut to size - 1 characters.
int MemoryGame::DescribeState(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    std::string text;
    char line[160];
    std::snprintf(line, sizeof line, "memory: %d player%s, grid %d, deck %d, colour %d, peek %d, pairs to win %d\n",
                  rules_.Players(), rules_.Players() == 1 ? "" : "s", rules_.Grid(), rules_.Difficulty(),
                  rules_.Colour(), rules_.Peek(), PairsToWin(rules_.PairsChoice()));
    text += line;
    std::snprintf(line, sizeof line,
                  "memory: round %d, seat %d, pre-game %d, matches %d/%d, misses %d, triplets %d, streak %d\n",
                  rules_.Round(), rules_.Current(), rules_.PreGame() ? 1 : 0, rules_.Matches(0), rules_.Matches(1),
                  rules_.Misses(), rules_.Triplets(), rules_.Streak());
    text += line;
    GridShape g = memory::Grid(rules_.Grid());
    for (int row = 0; row < g.rows; ++row) {
        std::snprintf(line, sizeof line, "memory: row %d:", row);
        text += line;
        for (int column = 0; column < g.columns; ++column) {
            // Inverse of PlaceOf: in a 24-card, 6-column grid row 1, column 2 is place 8 and so
            // deck index 15. With no deck the index is negative and prints as an empty place.
            int index = rules_.DeckCount() - 1 - (row * g.columns + column);
            if (rules_.OnBoard(index)) {
                std::snprintf(line, sizeof line, " %2d", rules_.Pair(index));
                text += line;
            } else {
                // Three characters wide like the pair numbers, so the columns stay aligned.
                text += "  .";
            }
        }
        text += '\n';
    }
    int n = static_cast<int>(text.size());
    if (n >= size)
        n = size - 1;
    std::memcpy(out, text.data(), static_cast<size_t>(n));
    out[n] = '\0';
    return n;
}
