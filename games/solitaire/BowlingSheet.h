#pragma once
// Bowling's bowlers: each seat's ten frames, scored as ten-pin bowling (a
// strike scores 10 and the next two balls, a spare 10 and the next ball, the
// tenth frame has a third ball after either), and its score sheet on the
// table with the balls' marks, the running totals and the bowler's initials
// (a click on them opens the player setup).
#include <cstdint>

#include "scene/kelFeature.h"
#include "scene/kelObject.h"
#include "scene/kelText.h"

class Solitaire_Game;
class Bowler;

class BowlingFrame : public kelObject {
public:
    void Reset();
    bool IsStrike() const { return played[0] && pins[0] == 10; }
    bool IsSpare() const { return !IsStrike() && played[1] && pins[0] + pins[1] == 10; }
    int PinsTotal() const { return pins[0] + pins[1] + pins[2]; }

    uint8_t played[3] = {};
    int32_t pins[3] = {};
    int32_t score = 0;   // the game's total up to this frame; 0 while unscored
};

// The bowler's initials on the sheet.
class BowlerName : public kelText {
public:
    int HandleEvent(kelEvent* event) override;
    bool IsPressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

class BowlingScoreSheet : public kelView {
public:
    static constexpr int kPicture = 2478;
    static constexpr int kMarkFont = 21;
    static constexpr int kNameFont = 12;
    static constexpr int kMarks = 31;

    explicit BowlingScoreSheet(Bowler* bowler) : bowler_(bowler) {}
    ~BowlingScoreSheet() override;

    void Show() override;
    void Hide() override;
    // The first three letters of the seat's name, in capitals.
    void ShowName();
    // The mark of ball b of frame f, then the totals.
    void ShowBall(int f, int b, int pins);
    void ShowTotals();
    void ClearMarks();

    // The mark text i (3 f + b; 3 f + 2 a total for frames 0-8, 30 the
    // tenth frame's total), null while not written.
    kelText* Mark(int i) const { return i >= 0 && i < kMarks ? marks_[i] : nullptr; }
    BowlerName* Name() const { return name_; }

private:
    void Write(int i, const char* text, int x, int y, int width);

    Bowler* bowler_;
    kelText* marks_[kMarks] = {};
    BowlerName* name_ = nullptr;
};

class Bowler : public kelObject {
public:
    static constexpr int kFrames = 10;
    static constexpr int kSheetX = 313, kSheetY = 200;
    static constexpr int kStrikeSound = 5030;

    Bowler(Solitaire_Game* game, int index) : game_(game), index_(index) {}
    ~Bowler() override;
    Bowler(const Bowler&) = delete;
    Bowler& operator=(const Bowler&) = delete;

    // A new game: the frames cleared, the sheet shown for a person's seat.
    void Reset();
    // Ball and frame -1: the current ones.
    void RecordBall(int pins, int ball = -1, int frame = -1);
    int BallPins(int ball, int frame = -1) const;
    int FrameScore(int frame) const;
    bool IsStrike(int frame = -1) const;
    bool IsSpare(int frame = -1) const;
    // The next ball: true when the bowler bowls again in this frame.
    bool AdvanceBall();
    void UpdateScores(int frame);
    void ScoreBonusFrame(int frame);
    // The frame has a total to show: scored, or two balls of no pin.
    bool HasTotal(int frame) const;
    void NextFrame() { ++frame_; }

    int Index() const { return index_; }
    int Frame() const { return frame_; }
    int Ball() const { return ball_; }
    void SetBall(int ball) { ball_ = ball; }
    BowlingFrame* GetFrame(int f) const { return f >= 0 && f < kFrames ? frames_[f] : nullptr; }
    BowlingScoreSheet* Sheet() const { return sheet_; }
    Solitaire_Game* Game() const { return game_; }

private:
    Solitaire_Game* game_;
    int index_;
    int frame_ = 0;
    int ball_ = 0;
    BowlingFrame* frames_[kFrames] = {};
    BowlingScoreSheet* sheet_ = nullptr;
};
