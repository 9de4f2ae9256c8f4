#pragma once
// A seat of the Cribbage table: its character, its hand on the table, its
// four pegs on the board and the play area in front of it; the peg
// animation that follows every score and the one that carries the laid-away
// cards into the crib. The seat's numbers (score, game wins, pegs' holes,
// discards) live in the game's state.
#include <cstdint>

#include "scene/kelObject.h"
#include "scene/kelScript.h"

class BoardCharacter;
class CribCard;
class CribHand;
class Cribbage_Game;
class Peg;

namespace crib {
struct SeatState;
}

class CribPlayer : public kelObject {
public:
    static constexpr int kPegPictures[2] = {27646, 27649};
    static constexpr int kMarkerPictures[2] = {27645, 27648};

    CribPlayer(Cribbage_Game* game, int seat);
    ~CribPlayer() override;
    CribPlayer(const CribPlayer&) = delete;
    CribPlayer& operator=(const CribPlayer&) = delete;

    // The hand, the play area, the track, the character (once) and, in a
    // network game, the chat balloon.
    void Setup(int seat);
    void ChooseTrack();
    void ResetForGame();
    // The four pegs made (once) and put at their holes.
    void PlacePegs();
    void PositionPeg(int peg);

    bool IsHuman() const;
    int GetSkill() const;
    bool IsBottom() const { return seat_ == 0; }
    int GetSeat() const { return seat_; }
    BoardCharacter* GetCharacter() const { return character_; }
    CribHand* GetHand() const { return hand_; }
    Peg* GetPeg(int k) const { return k >= 0 && k < 4 ? pegs_[k] : nullptr; }
    crib::SeatState& Seat() const;
    // The play area in front of the seat.
    void PlayArea(int* left, int* top, int* right, int* bottom) const;
    int PegColour() const;

    // The computer's decisions, sent as moves.
    void ChooseCrib();
    // 1 when a card was played; 0 when the seat has none to play (the room
    // script goes on to its Go).
    int PlayTurn();

    // One step of the peg animation of the front peg (or the game peg).
    void MovePegStep(int state, kelScript* script, int endTurn, int showCountAfter);
    void StopPegs();

private:
    void FinishPegMove(kelScript* script, int endTurn, int showCountAfter);

    Cribbage_Game* game_;
    int seat_;
    BoardCharacter* character_ = nullptr;
    CribHand* hand_ = nullptr;
    Peg* pegs_[4] = {};
    int movingPeg_ = 0;
    int movedFrom_ = 0;
};

// Moves a seat's front peg to its score (the current seat or the other),
// then ends the turn or opens the itemised count when asked.
class MovePegScript : public kelScript {
public:
    MovePegScript(int endTurn, int otherSeat, int showCountAfter);
    void SetState(int state) override;

private:
    int endTurn_;
    int seat_ = 0;
    int showCountAfter_;
};

// Carries a seat's two laid-away cards into the crib, one after the other.
class MoveCardsToCribScript : public kelScript {
public:
    MoveCardsToCribScript(int seat, CribCard* first, CribCard* second);
    void SetState(int state) override;

private:
    int seat_;
    CribCard* cards_[2];
    int counter_ = 0;
};
