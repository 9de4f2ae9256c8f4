// The saved game on the table: the block written from the game, the table
// rebuilt from an opened block, and the state lines of the harness.
#include <cstdio>
#include <cstring>
#include <string>

#include "games/crazy/CrazyGame.h"
#include "scene/kelScript.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace crazy;

void CrazyGame::WriteSaveBlock() { rules_.WriteSaveBlock(saveBuffer_); }

// Puts the saved game back on the table. The rules are filled first, because the dealer, deck
// order, direction and current seat used further down are read from them; the script then goes on
// in the state ResumeState gives.
void CrazyGame::RestoreGame() {
    StopAll();
    for (int position = 0; position < 4; ++position)
        if (BoardCharacter* c = Character(position))
            c->RestoreFromSave(position, 1);
    // The present options are the starting point, so a setting the block does not carry keeps its
    // value when they are written back.
    CrazyOptions options = Options();
    StopAll();
    rules_.ReadSaveBlock(saveBuffer_, &options);
    WriteOptions(options);
    GatherCards();
    if (room_)
        room_->ShowTurnMarker(Character(rules_.Dealer()));
    if (deck_)
        deck_->Arrange(rules_);
    // The seats as the saved number of players has them, with their
    // persons and skills.
    SeatPlayers();
    ReadSeatKinds();
    LayOutHands();
    if (talon_)
        talon_->Refresh(animation_, morph_);
    if (stock_)
        stock_->Refresh();
    if (indicator_) {
        indicator_->SetScript(nullptr);
        indicator_->ShowDirection(rules_.Direction());
    }
    ReadOptions();
    UpdateScoreLabels();
    int current = rules_.Current();
    // In hot seat play only the current seat's hand is turned up here, and only when a person sits
    // there.
    if (HotSeat() && rules_.IsHuman(current))
        if (CrazyPlayer* p = Player(current))
            if (p->GetHand())
                p->GetHand()->ShowFaces();
    char line[96];
    std::snprintf(line, sizeof line, "opened: %d players, current %s", rules_.PlayerCount(), PositionName(current));
    Log(line);
    int next = rules_.ResumeState();
    // STATE_RESUME leaves early: the talon's edges and the suit in force are shown, and the
    // person's input is not set on this path.
    if (next == STATE_RESUME) {
        Next(STATE_RESUME);
        if (kelScript* script = RoomScript())
            script->ClearTimer();
        if (talon_)
            talon_->RefreshThickness();
        if (eight_)
            eight_->ShowSuit(rules_.CurrentSuit(), Stage(), RoomScript());
        return;
    }
    SetHumanInput(rules_.HumanInput());
    Next(next);
}

// Returns the length written without the terminator, or -1 when there is no room at all. Text that
// does not fit is cut, so a result of size - 1 may mean only part of it.
int CrazyGame::DescribeState(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    std::string text;
    char line[320];
    char top[4];
    CardName(rules_.TalonTop(), top);
    std::snprintf(line, sizeof line,
                  "crazy %s dealer %s current %s direction %d suit %d stock %d talon %d top %s passes %d penalty %d "
                  "skip %d twos %d players %d to %d\n",
                  rules_.Variant() ? "very-crazy" : "normal", PositionName(rules_.Dealer()),
                  PositionName(rules_.Current()), rules_.Direction(), rules_.CurrentSuit(), rules_.StockCount(),
                  rules_.TalonCount(), top, rules_.Passes(), rules_.PenaltyCards(), rules_.SkipNext(),
                  rules_.TwosInRow(), rules_.PlayerCount(), rules_.WinningScore());
    text += line;
    for (int position = 0; position < kSeats; ++position) {
        const CrazySeat& s = rules_.Seat(position);
        int n = std::snprintf(line, sizeof line, "crazy %s %s%s score %d:", PositionName(position),
                              !s.active ? "empty" : (s.human ? "person" : "computer"), s.isTurn ? " turn" : "",
                              s.score);
        // Each card adds a space and at most 3 characters, which is what name can hold beside its
        // terminator. A last card starting at 313 therefore ends by 317, inside the 320 bytes.
        for (int i = 0; i < s.hand.count && n < static_cast<int>(sizeof line) - 6; ++i) {
            char name[4];
            CardName(s.hand.cards[i], name);
            n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %s", name);
        }
        text += line;
        text += '\n';
    }
    int n = static_cast<int>(text.size());
    // One byte is kept for the terminator: with size 10 and 300 characters, n becomes 9 and the
    // copy takes 10 bytes.
    if (n >= size) {
        n = size - 1;
        text.resize(static_cast<size_t>(n));
    }
    std::memcpy(out, text.c_str(), static_cast<size_t>(n) + 1);
    return n;
}
