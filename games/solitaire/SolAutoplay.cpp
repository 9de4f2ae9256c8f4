/*
 * Plays the table by feeding mouse events to the current game, one step of one gesture per call of
 * Step. A gesture in progress is finished before anything new is considered, then the steps left
 * of a plan are played, and only then does Choose look at the table. Choose asks the game for a
 * plan first, then follows a solved line, then weighs single moves against turning or resetting
 * the stock. Its memory of visited layouts and refused moves lasts until Forget, which must run
 * between games.
 */
#include "games/solitaire/SolAutoplay.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolStock.h"
#include "games/solitaire/SolitaireGame.h"
#include "platform/GameHost.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "table/BoardRoom.h"

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Points outside the 640 by 480 screen are pulled to its edge, so x = 700 is sent as 639 and y =
// -5 as 0. Without a current game the event is dropped.
void Post(int type, int x, int y, int modifiers) {
    kelGame* game = CurrentGame();
    if (!game)
        return;
    PlatformEvent e;
    e.type = type;
    e.x = Clamp(x, 0, 639);
    e.y = Clamp(y, 0, 479);
    e.modifiers = modifiers;
    game->DeliverEvent(e);
}

}  // namespace

SolAutoplay::SolAutoplay(Solitaire_Game* const* game) : game_(game) { solver_ = new sol::Solver; }

// Step sets standingsAutoClose on the game, so it is put back to -1 here. The slot game_ points at
// is read once more and must still exist.
SolAutoplay::~SolAutoplay() {
    if (Solitaire_Game* game = game_ ? *game_ : nullptr)
        game->standingsAutoClose = -1;
    delete solver_;
}

// Clears what belongs to one game but keeps the solver and the count of resigned games. A
// lineLength_ of -1 means no line to follow, and sinceBest_ at 0 makes the next Choose take the
// current score as its starting mark, whatever it is. expected_ and movedFrom_ may stay stale, as
// they are read only under lineLength_ and moved_.
void SolAutoplay::Forget() {
    action_ = Action();
    lineLength_ = -1;
    lineNext_ = 0;
    searched_ = false;
    actions_ = 0;
    visitedCount_ = 0;
    for (int i = 0; i < kVisited; ++i) {
        visited_[i] = 0;
        visits_[i] = 0;
    }
    plannedCount_ = plannedNext_ = 0;
    moved_ = false;
    refusedCount_ = 0;
    bestScore_ = 0;
    sinceBest_ = 0;
}

void SolAutoplay::Step() {
    Solitaire_Game* game = game_ ? *game_ : nullptr;
    if (!game)
        return;
    // Comes before all other checks, so a press is followed by its release even if the game turns
    // busy or a plane opens in between.
    if (action_.kind != NONE) {
        Continue();
        return;
    }
    game->standingsAutoClose = kStandingsTicks;
    if (game->GetStandings()) {
        Forget();
        return;
    }
    if ((game->Room() && game->Room()->GetModalPlane()) || game->gameOver || game->busy || game->IsBusy())
        return;
    if (game->GetStock() && game->GetStock()->IsTurning())
        return;
    // Actions counted while the game is back before its start belong to earlier play. A plan with
    // steps left is spared, since its own first step has already been counted.
    if (game->IsPreGame() && actions_ > 0 && plannedNext_ >= plannedCount_)
        Forget();
    if (actions_ >= kMaxActions) {
        Resign(game);
        return;
    }
    // One planned step is started at a time; the checks above hold the next one back until the
    // table is at rest again.
    if (plannedNext_ < plannedCount_) {
        StartPlay(planned_[plannedNext_++]);
        return;
    }
    Choose(game);
}

// A drag takes six calls: the press at frame 0, moves at frames 1 to 4, the release at frame 5.
// From x0 = 100 to x1 = 200 the moves go to 125, 150, 175 and 200. Clicks take two calls. Setting
// kind to NONE with the release is what lets Step choose again.
void SolAutoplay::Continue() {
    Action& a = action_;
    switch (a.kind) {
    case DRAG:
        if (a.frame == 0) {
            Post(EVT_MOUSE_DOWN, a.x0, a.y0, MOD_LEFT_BUTTON);
        } else if (a.frame <= kDragSteps) {
            int x = a.x0 + (a.x1 - a.x0) * a.frame / kDragSteps;
            int y = a.y0 + (a.y1 - a.y0) * a.frame / kDragSteps;
            Post(EVT_MOUSE_MOVE, x, y, MOD_LEFT_BUTTON);
        } else {
            Post(EVT_MOUSE_UP, a.x1, a.y1, MOD_LEFT_BUTTON);
            a.kind = NONE;
        }
        break;
    case RIGHT_CLICK:
    case CLICK: {
        int button = a.kind == CLICK ? MOD_LEFT_BUTTON : MOD_RIGHT_BUTTON;
        if (a.frame == 0) {
            Post(EVT_MOUSE_DOWN, a.x0, a.y0, button);
        } else {
            Post(EVT_MOUSE_UP, a.x0, a.y0, button);
            a.kind = NONE;
        }
        break;
    }
    default:
        a.kind = NONE;
        break;
    }
    ++a.frame;
}

// A missing pile keeps its place with no cards, so pile numbers in the layout match those of the
// table and a sol::Move can be used on both.
void SolAutoplay::BuildLayout(Solitaire_Game* game, sol::Layout* layout) const {
    layout->pileCount = 0;
    layout->homeCards = 0;
    int n = game->PileCount();
    if (n > sol::Layout::kMaxPiles)
        n = sol::Layout::kMaxPiles;
    for (int i = 0; i < n; ++i) {
        sol::LayoutPile& p = layout->piles[i];
        SolHand* pile = game->Pile(i);
        p.count = 0;
        if (!pile)
            continue;
        p.rules = pile->Rules();
        for (int j = 0; j < pile->Count() && j < 52; ++j) {
            SolCard* c = pile->CardAt(j);
            p.cards[j].rank = static_cast<uint8_t>(c->GetRank());
            p.cards[j].suit = static_cast<uint8_t>(c->GetSuit());
            p.cards[j].faceUp = c->IsFaceUp();
            ++p.count;
        }
        if (p.rules.type == sol::FOUNDATION)
            layout->homeCards += p.count;
    }
    layout->pileCount = n;
}

// The stock's count is raised by one before it is mixed in, so an empty stock still changes the
// hash and differs from having no stock. The same table with 10 and with 9 cards in the stock
// counts as two states.
uint64_t SolAutoplay::StateHash(Solitaire_Game* game, const sol::Layout& layout) const {
    uint64_t h = sol::LayoutHash(layout);
    if (Stock* stock = game->GetStock())
        h ^= (static_cast<uint64_t>(stock->GetCount()) + 1) * 0x9E3779B97F4A7C15ULL;
    return h;
}

int SolAutoplay::Visits(uint64_t hash) const {
    for (int i = 0; i < visitedCount_; ++i)
        if (visited_[i] == hash)
            return visits_[i];
    return 0;
}

void SolAutoplay::Visit(uint64_t hash) {
    for (int i = 0; i < visitedCount_; ++i)
        if (visited_[i] == hash) {
            // Stops at 255, since the byte would wrap to 0 and the layout would pass for unseen.
            if (visits_[i] < 255)
                ++visits_[i];
            return;
        }
    // Once kVisited layouts are held, further ones are not recorded and Visits goes on answering 0
    // for them.
    if (visitedCount_ < kVisited) {
        visited_[visitedCount_] = hash;
        visits_[visitedCount_] = 1;
        ++visitedCount_;
    }
}

bool SolAutoplay::Refused(uint64_t hash, const sol::Move& m) const {
    for (int i = 0; i < refusedCount_; ++i) {
        const RefusedMove& r = refused_[i];
        if (r.hash == hash && r.move.from == m.from && r.move.index == m.index && r.move.to == m.to)
            return true;
    }
    return false;
}

void SolAutoplay::Choose(Solitaire_Game* game) {
    plannedCount_ = game->PlanPlay(planned_, kMaxPlan);
    plannedNext_ = 0;
    if (plannedCount_ > 0) {
        moved_ = false;
        StartPlay(planned_[plannedNext_++]);
        return;
    }
    // The first choice after Forget, or a better score, sets the counter to 1. Each later choice
    // adds one, so the 500th without a gain reaches 501 and resigns. Choices answered by PlanPlay
    // return earlier and do not count here.
    if (game->Score() > bestScore_ || sinceBest_ == 0) {
        bestScore_ = game->Score();
        sinceBest_ = 1;
    } else if (++sinceBest_ > kPatience) {
        Resign(game);
        return;
    }
    static sol::Layout layout;
    BuildLayout(game, &layout);
    Stock* stock = game->GetStock();
    // A layout in full view without a stock: look for a whole line first.
    if (!searched_ && !stock && solver_) {
        bool allShown = true;
        for (int i = 0; i < layout.pileCount; ++i)
            for (int j = 0; j < layout.piles[i].count; ++j)
                allShown = allShown && layout.piles[i].cards[j].faceUp;
        // Set whether or not the search runs, so the costly search happens at most once until
        // Forget.
        searched_ = true;
        if (allShown) {
            lineLength_ = solver_->Solve(layout, line_, sol::Solver::kMaxLine, kNodeBudget);
            lineNext_ = 0;
            expected_ = sol::LayoutHash(layout);
        }
    }
    // The line holds only while the table looks as predicted after the previous move. A refused
    // move or another change makes the hashes differ, and the line is then given up for good
    // below.
    if (lineLength_ > 0 && lineNext_ < lineLength_ && sol::LayoutHash(layout) == expected_ &&
        Allowed(game, line_[lineNext_])) {
        sol::Move m = line_[lineNext_++];
        // The move is made on the layout only to learn the hash expected at the next choice, then
        // taken back.
        sol::Applied a = sol::Apply(layout, m);
        expected_ = sol::LayoutHash(layout);
        sol::TakeBack(layout, a);
        StartMove(game, m);
        return;
    }
    lineLength_ = -1;
    uint64_t here = StateHash(game, layout);
    // A refused move left the layout as it was: that is no new visit.
    bool refused = moved_ && movedFrom_ == here;
    if (refused && refusedCount_ < kRefused)
        refused_[refusedCount_++] = RefusedMove{here, lastMove_};
    moved_ = false;
    // Counting a refused move as a visit would use up the repeats allowed for the stock below.
    if (!refused)
        Visit(here);
    constexpr int kMaxMoves = 256;
    static sol::Move moves[kMaxMoves];
    int n = TableMoves(game, moves, kMaxMoves);
    int best = -1, bestValue = 0;
    for (int i = 0; i < n; ++i) {
        int v = sol::MoveValue(layout, moves[i]);
        // bestValue starts at 0, so moves worth nothing or less are not taken, and among equals
        // the first found stays.
        if (v <= bestValue || Refused(here, moves[i]))
            continue;
        // Tries the move on the layout to see where it leads, and passes over it if that state was
        // visited before.
        sol::Applied a = sol::Apply(layout, moves[i]);
        bool seen = Visits(StateHash(game, layout)) > 0;
        sol::TakeBack(layout, a);
        if (!seen) {
            best = i;
            bestValue = v;
        }
    }
    // A table move goes before the stock from a value of 100 and before the reset from 90; one
    // worth 95 waits for the stock but beats the reset. The visit just counted is included, so on
    // the fourth visit to the same state neither is clicked, which ends endless turning.
    constexpr int kStockValue = 100, kResetValue = 90, kRepeats = 3;
    bool again = Visits(here) <= kRepeats;
    if (stock && stock->CanTurn() && again && kStockValue > bestValue) {
        StartClick(stock->GetLeft() + stock->GetWidth() / 2, stock->GetTop() + stock->GetHeight() / 2);
        return;
    }
    kelButton* reset = game->GetResetButton();
    if (reset && reset->IsVisible() && again && kResetValue > bestValue) {
        StartClick(reset->GetLeft() + reset->GetWidth() / 2, reset->GetTop() + reset->GetHeight() / 2);
        return;
    }
    if (best < 0) {
        Resign(game);
        return;
    }
    StartMove(game, moves[best]);
    // Remembered for the next choice: if the hash is then still the same, this move goes on the
    // refused list.
    moved_ = true;
    movedFrom_ = here;
    lastMove_ = moves[best];
}

void SolAutoplay::StartMove(Solitaire_Game* game, const sol::Move& m) {
    SolHand* from = game->Pile(m.from);
    SolHand* to = game->Pile(m.to);
    SolCard* card = from ? from->CardAt(m.index) : nullptr;
    if (!card || !to)
        return;
    ++actions_;
    int w = card->GetWidth();
    // Under a card spread to the right only its left edge shows.
    bool covered = m.index < from->Count() - 1 && from->GetSpread() == sol::SPREAD_RIGHT_20;
    // The grab point must lie on a visible part of the card: 6 pixels in when covered, otherwise
    // 20, or half the width for cards up to 40 wide.
    int px = card->GetLeft() + (covered ? 6 : w > 40 ? 20 : w / 2);
    int py = card->GetTop() + 8;
    // A right click names no target, so it is used only when FindFoundationFor picks this very
    // pile; otherwise the card is dragged.
    if (to->IsFoundation() && m.index == from->Count() - 1 && game->FindFoundationFor(card) == m.to) {
        action_ = Action{RIGHT_CLICK, px, py, px, py, 0};
        return;
    }
    SolCard* top = to->Top();
    int tx = top ? top->GetX() : to->OutlineX();
    int ty = top ? top->GetY() + 8 : to->OutlineY();
    // The release point keeps the grab offset, so the card itself lands on the target. A card at x
    // = 100 grabbed at 120 and bound for 300 is released at 320.
    action_ = Action{DRAG, px, py, px + tx - card->GetX(), py + ty - card->GetY(), 0};
}

bool SolAutoplay::Allowed(Solitaire_Game* game, const sol::Move& m) const {
    SolHand* from = game->Pile(m.from);
    return from && game->WouldAccept(game->Pile(m.to), from->CardAt(m.index));
}

// Goes through each pile from its top card down and stops early once out is full. The order
// matters, since Choose keeps the first of equal moves.
int SolAutoplay::TableMoves(Solitaire_Game* game, sol::Move* out, int max) const {
    int n = 0;
    for (int from = 0; from < game->PileCount(); ++from) {
        SolHand* pile = game->Pile(from);
        for (int index = pile ? pile->Count() - 1 : -1; index >= 0; --index) {
            SolCard* card = pile->CardAt(index);
            if (!card || !card->CanLift())
                continue;
            for (int to = 0; to < game->PileCount(); ++to)
                if (game->WouldAccept(game->Pile(to), card)) {
                    if (n >= max)
                        return n;
                    out[n++] = sol::Move{static_cast<int16_t>(from), static_cast<int16_t>(index), static_cast<int16_t>(to)};
                }
        }
    }
    return n;
}

void SolAutoplay::StartClick(int x, int y) {
    ++actions_;
    action_ = Action{CLICK, x, y, x, y, 0};
}

void SolAutoplay::StartPlay(const SolPlay& play) {
    // Counted even for a kind that starts nothing, so such plans still run into kMaxActions.
    ++actions_;
    switch (play.kind) {
    case SolPlay::CLICK: action_ = Action{CLICK, play.x, play.y, play.x, play.y, 0}; break;
    case SolPlay::DRAG: action_ = Action{DRAG, play.x, play.y, play.toX, play.toY, 0}; break;
    case SolPlay::RIGHT_CLICK: action_ = Action{RIGHT_CLICK, play.x, play.y, play.x, play.y, 0}; break;
    default: action_ = Action(); break;
    }
}

// Forget leaves resigned_ alone, and clears the action count so that Step does not resign again at
// once.
void SolAutoplay::Resign(Solitaire_Game* game) {
    ++resigned_;
    Forget();
    game->ShowStandings(true);
}
