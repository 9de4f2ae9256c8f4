#pragma once
// What the scenario runner asks of a game on the card table: "autoplay on"
// lets the game's computer player make the human's decisions through the
// same routine a click uses, and "state" writes the game's own account of
// its state and moves to the runner's log. A game room derives from
// TableAutoplay as well as from BoardRoom to answer them.

class TableAutoplay {
public:
    virtual ~TableAutoplay() = default;
    virtual void SetAutoplay(bool on) = 0;
    // Lines for the runner's log (ScriptLog).
    virtual void DescribeState() = 0;
};

// The last "autoplay" setting of the run; a game room built later starts
// with it.
bool HarnessAutoplay();

// Registers the commands "autoplay on|off" and "state".
void InstallTableHarness();
