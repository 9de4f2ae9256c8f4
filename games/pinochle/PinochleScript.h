#pragma once
// The pinochle table's scripts: the table script, whose numbered states
// call the game's steps, and the deal script that deals one card at a time.
// A game without a table runs its table script with RunPending.
#include "scene/kelScript.h"

namespace pinochle {

class PinochleGame;

class PinochleTableScript : public kelScript {
public:
    explicit PinochleTableScript(PinochleGame* game) : game_(game) {}

    void SetState(int state) override;
    void SetTimer(int ticks) override;
    void ClearTimer() override;
    void SetNextState(int state) override;

    PinochleGame* Game() const { return game_; }
    void SetGame(PinochleGame* game) { game_ = game; }
    // A cue or timer is waiting.
    bool Pending() const { return pending_; }
    // Runs the states that follow one another until none waits, or limit
    // states have run; how many ran (a game without a table).
    int RunPending(int limit);

protected:
    // State 0: the game made and its table built; a new game.
    virtual void CreateGame();
    // State 9: the shuffle's sound, cueing this script when it ends.
    virtual void PlayShuffle();
    // State 10: the deal (a deal script, or every card at once).
    virtual void Deal();

private:
    PinochleGame* game_;
    bool pending_ = false;
};

// Deals one card at a time to the seats in turn from the seat after the
// dealer, each when the one before it has arrived, then moves the table
// script on to the next turn.
class PinochleDealScript : public kelScript {
public:
    PinochleDealScript(PinochleGame* game, kelScript* table) : game_(game), table_(table) {}
    void SetState(int state) override;

private:
    PinochleGame* game_;
    kelScript* table_;
};

}  // namespace pinochle
