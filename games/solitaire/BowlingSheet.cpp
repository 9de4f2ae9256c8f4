/*
 * Keeps one bowler's frames, works out the running totals and writes them on the sheet. RecordBall
 * is the way in: it stores the pins, lets UpdateScores settle this frame and earlier ones that
 * waited for a bonus, then has the sheet draw the ball and any new totals. AdvanceBall must follow
 * it, because the scoring reads ball_ and frame_ as they were for the ball bowled. A score of 0
 * stands for an unscored frame throughout, and HasTotal sorts out the frames that truly total 0.
 */
#include "games/solitaire/BowlingSheet.h"

#include <cctype>
#include <cstdio>

#include "games/solitaire/SolitaireGame.h"
#include "scene/kelEvent.h"
#include "shell/Game.h"
#include "table/Character.h"

void BowlingFrame::Reset() {
    for (int b = 0; b < 3; ++b) {
        played[b] = 0;
        pins[b] = 0;
    }
    score = 0;
}

// Returns 0 and leaves the event unclaimed even when the click opens the dialog.
int BowlerName::HandleEvent(kelEvent* event) {
    if (event->claimed || !HitTestEvent(event))
        return 0;
    if (event->type == EVT_MOUSE_DOWN) {
        pressed_ = true;
        if (Game* game = TheGame())
            game->ShowPlayersDialog();
    } else if (event->type == EVT_MOUSE_UP) {
        pressed_ = false;
    }
    return 0;
}

BowlingScoreSheet::~BowlingScoreSheet() {
    ClearMarks();
    if (name_) {
        name_->Hide();
        delete name_;
        name_ = nullptr;
    }
}

void BowlingScoreSheet::Show() {
    kelView::Show();
    if (name_)
        name_->Show();
    // The marks and the name are separate views from the sheet, so they have to be shown and
    // hidden along with it.
    for (kelText* m : marks_)
        if (m)
            m->Show();
}

void BowlingScoreSheet::Hide() {
    kelView::Hide();
    if (name_)
        name_->Hide();
    for (kelText* m : marks_)
        if (m)
            m->Hide();
}

void BowlingScoreSheet::ShowName() {
    char text[4] = {};
    BoardCharacter* seat = bowler_ && bowler_->Game() ? bowler_->Game()->Character(bowler_->Index()) : nullptr;
    if (seat) {
        char name[BoardCharacter::kNameWidth] = {};
        seat->CopyName(name);
        name[BoardCharacter::kNameWidth - 1] = 0;
        // Stops at three letters, so the fourth byte of text stays 0 and ends the string. toupper
        // needs the unsigned cast, as a negative char is outside its range.
        for (int i = 0; i < 3 && name[i]; ++i)
            text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    }
    if (!name_) {
        name_ = new BowlerName;
        if (!name_)
            return;
        name_->Setup(kNameFont, "", 75, 25, GetX() + 8, GetY() + 5, GetPriority() + 1, ALIGN_LEFT | ALIGN_TOP);
    }
    name_->SetText(text);
}

void BowlingScoreSheet::Write(int i, const char* text, int x, int y, int width) {
    // A mark already written is left alone; only ClearMarks frees the slot for another text.
    if (i < 0 || i >= kMarks || marks_[i])
        return;
    kelText* t = new kelText;
    if (!t)
        return;
    t->Setup(kMarkFont, text, width, 12, x, y, GetPriority() + 1, ALIGN_LEFT | ALIGN_TOP);
    t->Show();
    marks_[i] = t;
}

void BowlingScoreSheet::ShowBall(int f, int b, int pins) {
    const BowlingFrame* frame = bowler_ ? bowler_->GetFrame(f) : nullptr;
    if (!frame || b < 0 || b > 2)
        return;
    int X = GetX(), Y = GetY();
    // A ten is an X only on a full rack: the first ball, or in the tenth frame a ball after a
    // strike or a spare. Otherwise a ball that completes ten is a slash, so 10, 4, 6 in the tenth
    // frame shows X, 4 and a slash. The frame must already hold this ball's pins for the sums to
    // come out.
    bool freshRack = b == 0 || (f == 9 && frame->pins[b - 1] == 10) ||
                     (f == 9 && b == 2 && frame->pins[0] + frame->pins[1] == 10);
    char text[8];
    if (freshRack && pins == 10)
        std::snprintf(text, sizeof text, "X");
    else if (!freshRack && ((f == 9 && b == 2 && frame->pins[0] == 10 && frame->pins[1] + frame->pins[2] == 10) ||
                            frame->PinsTotal() == 10))
        std::snprintf(text, sizeof text, "/");
    else
        std::snprintf(text, sizeof text, "%d", pins);
    int x;
    if (f == 9)
        x = X + 289 + 13 * b;
    else if (b == 0)
        x = X + (pins == 10 ? 71 : 60) + 25 * f;
    else
        x = X + (frame->PinsTotal() == 10 ? 71 : 72) + 25 * f;
    Write(3 * f + b, text, x, Y + 17, 11);
    ShowTotals();
}

void BowlingScoreSheet::ShowTotals() {
    if (!bowler_)
        return;
    int X = GetX(), Y = GetY();
    for (int i = 0; i < Bowler::kFrames; ++i) {
        // Frames 0 to 8 have two balls at most, which leaves their third slot for the total. The
        // tenth needs slots 27 to 29 for its balls, so its total goes in 30.
        int slot = i < 9 ? 3 * i + 2 : 30;
        if (marks_[slot] || !bowler_->HasTotal(i))
            continue;
        int score = bowler_->FrameScore(i);
        char text[12];
        std::snprintf(text, sizeof text, "%d", score);
        int dx = score < 10 ? 12 : score < 100 ? 6 : 4;
        int width = score < 10 ? 11 : score < 100 ? 22 : 33;
        Write(slot, text, X + 59 + 25 * i + dx, Y + 33, width);
    }
}

void BowlingScoreSheet::ClearMarks() {
    for (kelText*& m : marks_) {
        if (!m)
            continue;
        m->Hide();
        delete m;
        m = nullptr;
    }
}

Bowler::~Bowler() {
    // Deleting the sheet below also frees its marks and name through its own destructor.
    for (BowlingFrame*& f : frames_) {
        delete f;
        f = nullptr;
    }
    if (sheet_) {
        sheet_->Hide();
        delete sheet_;
        sheet_ = nullptr;
    }
}

void Bowler::Reset() {
    // Frames and sheet are made on the first call and used again for later games.
    for (BowlingFrame*& f : frames_) {
        if (!f)
            f = new BowlingFrame;
        if (f)
            f->Reset();
    }
    if (!sheet_) {
        sheet_ = new BowlingScoreSheet(this);
        if (sheet_) {
            sheet_->SetView(BowlingScoreSheet::kPicture);
            sheet_->Init();
            int height = sheet_->GetHeight() > 0 ? sheet_->GetHeight() : 50;
            sheet_->SetPosition(kSheetX, kSheetY + height * index_);
            sheet_->SetPriority(1);
            sheet_->ShowName();
        }
    }
    BoardCharacter* seat = game_ ? game_->Character(index_) : nullptr;
    if (sheet_) {
        if (seat && seat->IsHuman()) {
            sheet_->ShowName();
            sheet_->ClearMarks();
            sheet_->Show();
        } else {
            sheet_->Hide();
        }
    }
    ball_ = 0;
    frame_ = 0;
}

void Bowler::RecordBall(int pins, int ball, int frame) {
    if (ball < 0)
        ball = ball_;
    if (frame < 0)
        frame = frame_;
    BowlingFrame* f = GetFrame(frame);
    if (!f || ball < 0 || ball > 2)
        return;
    // The sound is for ten pins on ball 0 or straight after another ten; ten pins after a 0 in the
    // same frame make a spare and stay silent.
    if (pins == 10 && (ball == 0 || f->pins[ball - 1] == 10) && game_)
        game_->PlaySound(kStrikeSound);
    f->played[ball] = 1;
    f->pins[ball] = pins;
    UpdateScores(frame);
    if (sheet_)
        sheet_->ShowBall(frame, ball, pins);
}

int Bowler::BallPins(int ball, int frame) const {
    const BowlingFrame* f = GetFrame(frame < 0 ? frame_ : frame);
    return f && ball >= 0 && ball < 3 ? f->pins[ball] : 0;
}

int Bowler::FrameScore(int frame) const {
    const BowlingFrame* f = GetFrame(frame);
    return f ? f->score : 0;
}

bool Bowler::IsStrike(int frame) const {
    const BowlingFrame* f = GetFrame(frame < 0 ? frame_ : frame);
    return f && f->IsStrike();
}

bool Bowler::IsSpare(int frame) const {
    const BowlingFrame* f = GetFrame(frame < 0 ? frame_ : frame);
    return f && f->IsSpare();
}

// A score of 0 counts as a total only when two balls were bowled and hit nothing; a strike or
// spare waiting for its bonus has pins and so gives false.
bool Bowler::HasTotal(int frame) const {
    const BowlingFrame* f = GetFrame(frame);
    return f && (f->score != 0 || (f->played[0] && f->played[1] && f->pins[0] + f->pins[1] == 0));
}

bool Bowler::AdvanceBall() {
    if (frame_ == kFrames - 1) {
        // Ball 2 ends the tenth frame and leaves ball_ at 3, which NextBowler sets back to 0 for
        // whoever bowls next. After ball 1 a strike or spare earns the third ball.
        int was = ball_++;
        if (was == 2)
            return false;
        if (was == 0)
            return true;
        if (IsStrike() || IsSpare())
            return true;
        ball_ = 0;
        return false;
    }
    if (!IsStrike() && ball_ != 1) {
        ball_ = 1;
        return true;
    }
    ball_ = 0;
    return false;
}

// Older frames are settled first, since each total builds on the one before. A strike followed by
// 3 and 4 gets 10 + 7 = 17 at ball 1, and the last step then makes this frame 17 + 7 = 24. On ball
// 0 a frame two back can be open only after two strikes in a row. A strike or spare in the current
// frame is left at 0 until its bonus is known; in the tenth, ball 2 closes it.
void Bowler::UpdateScores(int i) {
    BowlingFrame* f = GetFrame(i);
    if (!f)
        return;
    const BowlingFrame* before2 = GetFrame(i - 2);
    const BowlingFrame* before1 = GetFrame(i - 1);
    if (ball_ == 0 && before2 && before2->score == 0 && before2->PinsTotal() != 0)
        ScoreBonusFrame(i - 2);
    if (ball_ == 0 && before1 && before1->score == 0 && before1->IsSpare())
        ScoreBonusFrame(i - 1);
    if (ball_ == 1 && before1 && before1->score == 0 && before1->IsStrike())
        ScoreBonusFrame(i - 1);
    if (ball_ == 2 || (ball_ == 1 && !f->IsStrike() && !f->IsSpare()))
        f->score = FrameScore(i - 1) + f->PinsTotal();
}

// frame_ tells how the bonus is made up. Two frames on, the next frame was a strike as well: 10,
// 10, 4 gives the first 10 + 10 + 4 = 24. One frame on, the pins bowled there so far are the
// bonus, one ball for a spare and two for a strike. For k = 0, FrameScore(-1) gives 0.
void Bowler::ScoreBonusFrame(int k) {
    BowlingFrame* f = GetFrame(k);
    if (!f)
        return;
    if (frame_ == k + 2)
        f->score = FrameScore(k - 1) + BallPins(0, k + 1) + BallPins(0, k + 2) + 10;
    else if (frame_ == k + 1)
        f->score = FrameScore(k - 1) + (GetFrame(k + 1) ? GetFrame(k + 1)->PinsTotal() : 0) + 10;
}
