#pragma once
// The harness's player of the solitaire room: it plays whatever kind is on
// the table with the mouse, as a person would (drags, right clicks, clicks
// on the stock and its reset button), one event a frame, choosing among
// the moves the table's piles take. A layout whose
// cards all show and that has no stock is first searched for a line that
// brings every card home; otherwise, and when no such line is found, it
// takes the move that brings the most and that leads to a layout it has not
// seen (a move the table refused is not tried again from the same layout),
// and resigns when none is left or when its moves bring no better score
// for long. A kind whose moves its pile rules do not
// describe plans its own (Solitaire_Game::PlanPlay). It closes the standings
// after a moment, so games follow one another.
#include <cstdint>

#include "games/solitaire/SolSolver.h"
#include "games/solitaire/SolitaireGame.h"
#include "platform/Object.h"

class Solitaire_Game;

class SolAutoplay : public Object {
public:
    static constexpr int kStandingsTicks = 30;
    static constexpr int kMaxActions = 2000;
    // Moves of its own search without a better score before it resigns.
    static constexpr int kPatience = 500;
    static constexpr int kNodeBudget = 120000;
    static constexpr int kDragSteps = 4;
    static constexpr int kMaxPlan = 8;
    static constexpr int kRefused = 256;

    // Plays the game the room holds at *game (the room replaces it between
    // deals) while the game's room has no modal plane.
    explicit SolAutoplay(Solitaire_Game* const* game);
    ~SolAutoplay() override;
    SolAutoplay(const SolAutoplay&) = delete;
    SolAutoplay& operator=(const SolAutoplay&) = delete;

    // One frame's work.
    void Step();
    // The room changed its game: nothing planned is kept.
    void GameReplaced() { Forget(); }
    int GamesResigned() const { return resigned_; }

private:
    enum ActionKind { NONE, DRAG, RIGHT_CLICK, CLICK };
    struct Action {
        ActionKind kind = NONE;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int frame = 0;
    };

    void Forget();
    void Continue();
    void Choose(Solitaire_Game* game);
    void StartMove(Solitaire_Game* game, const sol::Move& move);
    // The table's own piles take the move (their rules may say more than
    // the layout's).
    bool Allowed(Solitaire_Game* game, const sol::Move& move) const;
    // Every move the table's piles allow, at most max; their number.
    int TableMoves(Solitaire_Game* game, sol::Move* out, int max) const;
    void StartClick(int x, int y);
    void StartPlay(const SolPlay& play);
    bool Refused(uint64_t hash, const sol::Move& move) const;
    void Resign(Solitaire_Game* game);
    void BuildLayout(Solitaire_Game* game, sol::Layout* layout) const;
    // The layout and the stock as one number.
    uint64_t StateHash(Solitaire_Game* game, const sol::Layout& layout) const;
    int Visits(uint64_t hash) const;
    void Visit(uint64_t hash);

    Solitaire_Game* const* game_;
    Action action_;
    sol::Solver* solver_ = nullptr;
    sol::Move line_[sol::Solver::kMaxLine];
    int lineLength_ = -1;
    int lineNext_ = 0;
    uint64_t expected_ = 0;
    bool searched_ = false;
    int actions_ = 0;
    int resigned_ = 0;
    int bestScore_ = 0;
    int sinceBest_ = 0;
    static constexpr int kVisited = 4096;
    uint64_t visited_[kVisited] = {};
    uint8_t visits_[kVisited] = {};
    int visitedCount_ = 0;
    // The steps the kind planned, and the next one to make.
    SolPlay planned_[kMaxPlan];
    int plannedCount_ = 0;
    int plannedNext_ = 0;
    // The last move from the pile rules and the layout it was made in; when
    // the layout is still the same at the next choice, the table refused it.
    uint64_t movedFrom_ = 0;
    sol::Move lastMove_;
    bool moved_ = false;
    struct RefusedMove {
        uint64_t hash;
        sol::Move move;
    };
    RefusedMove refused_[kRefused];
    int refusedCount_ = 0;
};
