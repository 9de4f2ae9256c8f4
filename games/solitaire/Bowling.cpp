/*
 * Runs the game as a cycle of balls: the turned card goes to a pin or a waste pile, CheckEnd asks
 * BallOver, and a finished ball is counted by PinsDown and stored in the current Bowler.
 * AdvanceBall then decides between another ball and NextBowler, which racks fresh pins and passes
 * the turn on. These steps share current_, which picks the bowler's record. Between two balls of a
 * frame the piles stay as they are, unless the tenth frame calls for a new rack.
 */
#include "games/solitaire/Bowling.h"

#include <cstdio>
#include <cstdlib>

#include "games/solitaire/BowlingSheet.h"
#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolSave.h"
#include "games/solitaire/SolStock.h"
#include "platform/Debug.h"
#include "scene/SceneServices.h"
#include "shell/Game.h"
#include "table/Character.h"

using namespace sol;

namespace {
const int kPinX[Bowling::kPins] = {200, 165, 235, 131, 201, 271, 98, 168, 238, 308};
const int kPinY[Bowling::kPins] = {270, 186, 186, 102, 102, 102, 19, 19, 19, 19};

// The result is held between 1 and kBowlers because it bounds the loops over bowlers_; without a
// Game there is one bowler.
int SignedIn() {
    Game* game = TheGame();
    int n = game ? game->CountSignedIn() : 1;
    return n < 1 ? 1 : n > Bowling::kBowlers ? Bowling::kBowlers : n;
}
}  // namespace

void BowlingHand::Init(int i) {
    SolPileSpec s;
    s.empty = EMPTY_ANY;
    if (i < Bowling::kPins) {
        s.x = kPinX[i];
        s.y = kPinY[i];
        s.spread = SPREAD_NONE;
        s.capacity = 4;
        s.take = TAKE_NEVER;
    } else if (i == Bowling::kBall) {
        s.type = RESERVE_PILE;
        s.x = 405;
        s.y = 55;
        s.spread = SPREAD_NONE;
        s.capacity = 1;
    } else {
        s.type = FOUNDATION;
        s.x = 41;
        s.y = i == Bowling::kFirstWaste ? 120 : 243;
        s.capacity = 3;
        s.build = BUILD_ANY;
        s.take = TAKE_NEVER;
    }
    Apply(i, s);
}

// The second waste pile opens only when the first is full, which lets BallOver tell the first ball
// from the second. An empty pin takes a card if the pins below it hold lower ranks and the pins
// above it higher ones: with a 5 on pin 2 and a 9 on pin 6, a 7 may go on pins 3 to 5. An equal
// rank on another pin refuses the card too, so no rank stands on two pins.
bool BowlingHand::CanAccept(SolCard* card) {
    Solitaire_Game* game = GetGame();
    if (!card || !game)
        return false;
    if (IsFoundation() && Count() < GetCapacity()) {
        SolHand* first = game->Pile(Bowling::kFirstWaste);
        return GetId() == Bowling::kFirstWaste || first->Count() >= first->GetCapacity();
    }
    if (GetId() >= Bowling::kPins)
        return false;
    if (SolCard* base = CardAt(0))
        return base->GetRank() == card->GetRank() && Count() < GetCapacity();
    for (int p = 0; p < Bowling::kPins; ++p) {
        SolCard* base = game->Pile(p)->CardAt(0);
        if (!base || p == GetId())
            continue;
        if (p < GetId() ? base->GetRank() >= card->GetRank() : base->GetRank() <= card->GetRank())
            return false;
    }
    return true;
}

Bowling::Bowling() : Solitaire_Game(kKind) { bowlerCount_ = SignedIn(); }

Bowling::~Bowling() {
    for (Bowler*& b : bowlers_) {
        delete b;
        b = nullptr;
    }
    if (marker_) {
        marker_->Hide();
        delete marker_;
        marker_ = nullptr;
    }
}

void Bowling::ReadOptions() {
    twoCardWaste_ = ReadOptionBit(0);
    stockTurnCount = 1;
    stockSize = 52;
}

void Bowling::ApplyOptions() {
    for (int w = kFirstWaste; w < kFirstWaste + 2; ++w)
        if (SolHand* waste = Pile(w))
            waste->Rules().capacity = twoCardWaste_ ? 2 : 3;
}

void Bowling::CreatePiles() {
    CreatePilesOf<BowlingHand>();
    for (int i = 0; i < kBowlers; ++i) {
        if (!bowlers_[i])
            bowlers_[i] = new Bowler(this, i);
        if (bowlers_[i])
            bowlers_[i]->Reset();
    }
    current_ = 0;
    PlaceMarker();
}

void Bowling::AfterDeal() {
    dealing = 0;
    if (GetStock())
        GetStock()->Redraw();
    ClockMark(1);
}

Bowler* Bowling::CurrentBowlerRecord() const { return BowlerAt(current_); }

// Answers with a pin, although the pins are not of type FOUNDATION; the waste piles are, and
// FindTableauFor finds those. If a pin already holds the rank, it is the only candidate, otherwise
// the lowest accepting pin is taken.
int Bowling::FindFoundationFor(SolCard* card) {
    if (!card || card->GetPile() != Pile(kBall))
        return -1;
    for (int p = 0; p < kPins; ++p) {
        SolCard* base = Pile(p)->CardAt(0);
        if (base && base->GetRank() == card->GetRank())
            return Pile(p)->CanAccept(card) ? p : -1;
    }
    for (int p = 0; p < kPins; ++p)
        if (Pile(p)->CanAccept(card))
            return p;
    return -1;
}

int Bowling::FindTableauFor(SolCard* card) {
    if (!card || card->GetPile() != Pile(kBall))
        return -1;
    for (int w = kFirstWaste; w < kFirstWaste + 2; ++w)
        if (Pile(w)->CanAccept(card))
            return w;
    return -1;
}

bool Bowling::AllPinsDown() {
    for (int p = 0; p < kPins; ++p)
        if (Pile(p)->Count() == 0)
            return false;
    return true;
}

// The pins holding cards include those of the ball before, unless the rack is new, so the earlier
// ball is taken off. With 6 down after the first ball and 9 after the second, the second scores 3.
// In the tenth frame a ball after a strike or a spare starts from a new rack and keeps the full
// count; after 10 and 6, a third ball that leaves 9 down scores 9 - 6 = 3.
int Bowling::PinsDown(int ball) {
    Bowler* b = CurrentBowlerRecord();
    int down = 0;
    for (int p = 0; p < kPins; ++p)
        down += Pile(p)->Count() > 0 ? 1 : 0;
    if (!b)
        return down;
    int first = b->BallPins(0), second = b->BallPins(1);
    bool tenth = b->Frame() == Bowler::kFrames - 1;
    if (ball == 0 || (tenth && ball == 1 && first == 10) || (ball == 2 && (first + second == 10 || first + second == 20)))
        return down;
    if (tenth && ball == 2 && first == 10 && second != 10)
        return down - second;
    return down - first;
}

bool Bowling::BallOver() {
    Bowler* b = CurrentBowlerRecord();
    if (!b)
        return false;
    SolHand* first = Pile(kFirstWaste);
    SolHand* second = Pile(kFirstWaste + 1);
    if (AllPinsDown() || second->Count() >= second->GetCapacity())
        return true;
    // Before the tenth frame, a full first waste pile ends ball 0. Ball 1 starts with that pile
    // still full and goes on until the second one is full too or every pin is down.
    if (first->Count() < first->GetCapacity())
        return false;
    int ball = b->Ball(), p0 = b->BallPins(0), p1 = b->BallPins(1);
    if (b->Frame() < Bowler::kFrames - 1)
        return ball == 0;
    return ball == 0 || (ball == 1 && p0 == 10) || (ball == 2 && p0 == 10 && p1 == 10) ||
           (ball == 2 && p0 < 10 && p1 < 10);
}

void Bowling::ClearUndoHistory() {
    GetDeck()->SetMoveCounter(0);
    for (int i = 0; i < GetDeck()->Count(); ++i)
        Card(i)->ClearHistory();
    EnableUndoMenu(false);
}

void Bowling::CheckEnd() {
    if (!gameOver && BallOver()) {
        Bowler* b = CurrentBowlerRecord();
        int ball = b->Ball();
        // PinsDown and RecordBall work with the ball just bowled, so both must come before
        // AdvanceBall moves the number on. The history is cleared next, so that undo cannot reach
        // back into a ball already scored.
        b->RecordBall(PinsDown(ball));
        ClearUndoHistory();
        if (!b->AdvanceBall()) {
            NextBowler();
        } else if (b->Frame() == Bowler::kFrames - 1) {
            // The bowler stays in the tenth frame here, and AdvanceBall has already raised the
            // ball number: 1 with ten pins means a strike just fell, 2 with a sum of 10 or 20
            // means the second ball cleared the rack or followed a strike with 0.
            int p0 = b->BallPins(0), p1 = b->BallPins(1);
            if ((b->Ball() == 1 && p0 == 10) || (b->Ball() == 2 && (p0 + p1 == 20 || p0 + p1 == 10)))
                ResetPins();
        }
    }
    // Tested separately because NextBowler may have set gameOver a moment ago. Bowler 0's total
    // goes into the foundation count, which IsWon compares with kWinningScore.
    if (gameOver) {
        if (Bowler* first = BowlerAt(0))
            SetFoundationCount(first->FrameScore(Bowler::kFrames - 1));
        Solitaire_Game::CheckEnd();
    }
}

void Bowling::LogScores() {
    for (int i = 0; i < bowlerCount_; ++i) {
        char line[160];
        int n = std::snprintf(line, sizeof line, "Bowler%d's Score: ", i);
        for (int f = 0; f < Bowler::kFrames && n < static_cast<int>(sizeof line) - 8; ++f)
            n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%d ",
                               bowlers_[i] ? bowlers_[i]->FrameScore(f) : 0);
        DebugPrintf("%s\n", line);
    }
}

void Bowling::NextBowler() {
    LogScores();
    // The frame is raised on the outgoing bowler's record, so this must come before current_
    // changes. With one bowler the same record simply goes on to its next frame.
    if (Bowler* b = CurrentBowlerRecord())
        b->NextFrame();
    ResetPins();
    current_ = current_ + 1 < bowlerCount_ ? current_ + 1 : 0;
    if (Bowler* b = CurrentBowlerRecord())
        b->SetBall(0);
    PlaceMarker();
    blinkTick_ = scene::TimeMs();
    // The bowlers take each frame in turn, so the last one's tenth total closes the game. HasTotal
    // is asked instead of the score, as a total may be 0.
    Bowler* last = BowlerAt(bowlerCount_ - 1);
    if (last && last->HasTotal(Bowler::kFrames - 1))
        gameOver = 1;
}

// Touches only cards and piles, not the turn, the ball or the scores, so CheckEnd can also use it
// in the middle of the tenth frame.
void Bowling::ResetPins() {
    for (int i = 0; i < PileCount(); ++i)
        if (SolHand* pile = Pile(i)) {
            pile->Empty();
            pile->ResetForDeal();
        }
    ResetDeck();
    CreateStockView();
    if (GetStock())
        GetStock()->Redraw();
}

void Bowling::PlaceMarker() {
    Bowler* b = CurrentBowlerRecord();
    BowlingScoreSheet* sheet = b ? b->Sheet() : nullptr;
    if (!marker_) {
        marker_ = new kelView;
        if (marker_)
            marker_->InitAt(kMarkerPicture, 0, 0, 2);
    }
    if (!marker_ || !sheet)
        return;
    marker_->SetPriority(sheet->GetPriority() + 1);
    marker_->SetPosition(sheet->GetX(), sheet->GetY());
    marker_->Show();
}

void Bowling::Update() {
    Bowler* b = CurrentBowlerRecord();
    if (bowlerCount_ == 1 || !b || !b->Sheet() || !marker_)
        return;
    uint32_t now = scene::TimeMs();
    // Unsigned subtraction stays right when the tick wraps past zero: from 4294967196 to 200 is
    // 300 ms, just enough to toggle the marker.
    if (now - blinkTick_ < static_cast<uint32_t>(kBlinkMs))
        return;
    if (marker_->IsVisible())
        marker_->Hide();
    else
        marker_->Show();
    blinkTick_ = now;
}

void Bowling::SeatsChanged() {
    bowlerCount_ = SignedIn();
    for (int i = 0; i < kBowlers; ++i) {
        BowlingScoreSheet* sheet = bowlers_[i] ? bowlers_[i]->Sheet() : nullptr;
        if (!sheet)
            continue;
        BoardCharacter* seat = Character(i);
        if (seat && seat->IsHuman()) {
            sheet->ShowName();
            sheet->Show();
        } else {
            sheet->Hide();
        }
    }
}

int Bowling::FinalScore() {
    Bowler* first = BowlerAt(0);
    // Frame scores are running totals and 0 while unscored, so the last one that is not 0 is the
    // score so far, even with a strike still waiting for its bonus.
    for (int f = Bowler::kFrames - 1; first && f >= 0; --f)
        if (first->FrameScore(f) != 0)
            return first->FrameScore(f);
    return 0;
}

bool Bowling::IsPreGame() {
    Bowler* first = BowlerAt(0);
    // A fresh rack comes with every frame, so bowler 0 must also still be in the first frame for
    // the game to count as not begun.
    return Solitaire_Game::IsPreGame() && (!first || first->Frame() == 0);
}


void Bowling::PackState() {
    Solitaire_Game::PackState();
    SaveBuffer()[kBowlerCountByte] = static_cast<uint8_t>(bowlerCount_);
}


void Bowling::AfterUnpack() {
    bowlerCount_ = SaveBuffer()[kBowlerCountByte];
    for (int i = 1; i < bowlerCount_; ++i)
        if (BoardCharacter* seat = Character(i))
            seat->RestoreFromSave(i, 1);
    SeatsChanged();
    // SeatsChanged has just set the count from the players signed in now, so the saved one is put
    // back.
    bowlerCount_ = SaveBuffer()[kBowlerCountByte];
}

int Bowling::PlanPlay(SolPlay* plays, int max) {
    if (max < 1 || gameOver)
        return 0;
    SolHand* ballPile = Pile(kBall);
    SolCard* ball = ballPile->Top();
    if (!ball) {
        if (!GetStock() || !GetStock()->CanTurn())
            return 0;
        plays[0] = PlayClick(GetStock());
        return 1;
    }
    // A pin of the card's rank, else the accepting pin nearest the place
    // of the rank among the ten, else a waste pile.
    int target = -1, bestDistance = 100;
    // Spreads ranks 1 to 13 over pins 0 to 9, dropping the fraction: an ace gives 0, a 7 gives 54
    // / 12 = 4 and a king 9.
    int ideal = (ball->GetRank() - 1) * (kPins - 1) / 12;
    for (int p = 0; p < kPins; ++p) {
        if (!Pile(p)->CanAccept(ball))
            continue;
        SolCard* base = Pile(p)->CardAt(0);
        // The -1 makes a pin of the same rank beat an empty one at distance 0; between equal
        // distances the lower pin stays.
        int distance = base ? -1 : std::abs(p - ideal);
        if (distance < bestDistance) {
            bestDistance = distance;
            target = p;
        }
    }
    if (target < 0)
        target = FindTableauFor(ball);
    if (target < 0)
        return 0;
    plays[0] = PlayDrag(ball, Pile(target));
    return 1;
}
