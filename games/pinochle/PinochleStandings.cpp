/*
 * Shows the scores in a dialog, either as two boxes of rows for partnership and Two-Hand games or
 * as a table of four ranked players. Build reads the game's state once, makes the texts and works
 * out whether someone has won; Show then reveals what Build made and stamps the tick from which
 * the automatic close is counted. The OK button and Update both end in the shared Close, which
 * empties the owner's slot and, at the end of a hand, moves the game on.
 */
#include "games/pinochle/PinochleStandings.h"

#include <cstdio>
#include <cstring>

#include "controls/EditBox.h"
#include "games/pinochle/PinochleGame.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"

namespace pinochle {

namespace {
constexpr int kPriority = 3;
constexpr int kAutoCloseTicks = 30;

// A missing text or a null string reads as "", so the accessors built on this never return null.
const char* TextOf(const kelText* t) { return t && t->GetText() ? t->GetText() : ""; }
}  // namespace

// ---- shared ----------------------------------------------------------------------------

PinochleStandingsBase::~PinochleStandingsBase() {
    delete ok_;
    delete marker_;
    // The owner's pointer is cleared only while it still names this dialog; a newer dialog put in
    // the same slot is left alone.
    if (slot_ && *slot_ == this)
        *slot_ = nullptr;
}

void PinochleStandingsBase::MakeOK(int x, int y) {
    ok_ = new PinochleStandingsOKButton(this);
    if (!ok_)
        return;
    ok_->SetHotkey(13);
    AddButton(ok_, 25009, x, y, kPriority, "OK", 2, 3, 2);
    ok_->InitButton(0, 0);
    ok_->Enable();
}

// The marker starts hidden, and Build shows it only beside a single winner. MarkerShown therefore
// tells whether a winner was marked.
void PinochleStandingsBase::MakeMarker() {
    marker_ = new kelView;
    if (!marker_)
        return;
    marker_->SetPlane(this);
    marker_->InitAt(kMarker, 0, 0, 100);
    marker_->Hide();
}

bool PinochleStandingsBase::MarkerShown() const { return marker_ && marker_->IsVisible(); }

// Scores and names are stored by seat while the dialogs are laid out by position, so the position
// is turned into a seat first.
const char* PinochleStandingsBase::NameAt(int position) const {
    return game_->View().CharacterName(game_->State().SeatAtPosition(position));
}

void PinochleStandingsBase::Update() {
    kelDialogBox::Update();
    // The count runs from the tick stamped by Show, and a dialog that is hidden or already
    // disposed is not closed again.
    if (autoClose_ && IsShown() && !IsDisposed() && TickDiff(GameTick(), shownTick_) >= kAutoCloseTicks)
        Close();
}

// May be reached from the button and from Update. The test for a disposed dialog keeps a second
// call from running EndOfHand(3) twice, which would advance the game two times for one hand.
void PinochleStandingsBase::Close() {
    if (IsDisposed())
        return;
    Hide();
    Dispose();
    // The slot is emptied before EndOfHand, so the game no longer finds this dialog there.
    // Forgetting slot_ as well means that the destructor will not touch a dialog put in the slot
    // later.
    if (slot_ && *slot_ == this)
        *slot_ = nullptr;
    slot_ = nullptr;
    if (endOfHand_ && game_)
        game_->EndOfHand(3);
}

void PinochleStandingsOKButton::Click() {
    if (dialog_)
        dialog_->Close();
}

// ---- partnership and Two-Hand ------------------------------------------------------------

PinochleStandingsDialog::~PinochleStandingsDialog() {
    for (kelGroupBox* b : boxes_)
        delete b;
    for (int i = 0; i < kRows; ++i) {
        delete labels_[i];
        delete values_[i];
    }
}

const char* PinochleStandingsDialog::Label(int row) const { return row >= 0 && row < kRows ? TextOf(labels_[row]) : ""; }
const char* PinochleStandingsDialog::Value(int row) const { return row >= 0 && row < kRows ? TextOf(values_[row]) : ""; }
const char* PinochleStandingsDialog::Caption(int box) const {
    return box >= 0 && box < 2 && boxes_[box] ? boxes_[box]->GetCaption() : "";
}

// Fills arrays of labels and figures by row number first, then makes the texts from them in one
// loop. Rows 0 to 5 belong to the upper box and rows 6 to 11 to the lower one.
void PinochleStandingsDialog::Build() {
    const PinochleState& st = game_->State();
    bool twoHand = st.IsTwoHand();
    SetTitle("Scores", 2);
    char caption[2][64];
    if (twoHand) {
        std::snprintf(caption[0], sizeof caption[0], "%s", NameAt(SOUTH));
        std::snprintf(caption[1], sizeof caption[1], "%s", NameAt(NORTH));
    } else {
        std::snprintf(caption[0], sizeof caption[0], "%s & %s", NameAt(SOUTH), NameAt(NORTH));
        std::snprintf(caption[1], sizeof caption[1], "%s & %s", NameAt(EAST), NameAt(WEST));
    }
    for (int b = 0; b < 2; ++b)
        if ((boxes_[b] = new kelGroupBox))
            AddGroupBox(boxes_[b], caption[b], 5, 22, b == 0 ? 48 : 182, 254, 116, kPriority);

    // Zeroed so that a row nobody fills shows as blank, such as row 0 in Two-Hand or the bid row
    // of the side that did not win the bid.
    char label[kRows][64] = {};
    char value[kRows][16] = {};
    bool total[kRows] = {};
    const char* meldOwner[kRows] = {};
    auto number = [&](int row, int v) { std::snprintf(value[row], sizeof value[row], "%hd", static_cast<short>(v)); };
    // The bid winner is kept as a seat, but the sides below are pairs of positions. With no winner
    // yet, -1 matches neither side and no bid row is written.
    int bidder = st.bidWinner >= 0 ? st.seats[st.bidWinner].position : -1;
    if (twoHand) {
        const int sides[2] = {SOUTH, NORTH};
        for (int k = 0; k < 2; ++k) {
            const PinSeat& s = st.seats[st.SeatAtPosition(sides[k])];
            // South takes rows 1 to 4 and North rows 7 to 10, leaving the first row of each box
            // empty because Two-Hand shows no bid.
            int base = k == 0 ? 1 : 7;
            std::snprintf(label[base], sizeof label[0], "Meld");
            number(base, s.meldTotal);
            std::snprintf(label[base + 1], sizeof label[0], "Tricks taken this hand");
            number(base + 1, s.counters);
            std::snprintf(label[base + 2], sizeof label[0], "Score this hand");
            number(base + 2, s.handScore);
            std::snprintf(label[base + 3], sizeof label[0], "Total Score");
            number(base + 3, s.gameScore);
            total[base + 3] = true;
        }
    } else {
        struct Side {
            int first, second, team;
        };
        // The third value is the partner whose seat supplies the figures for the team: South for
        // one side and West for the other. Melds are still read from each partner's own seat.
        const Side sides[2] = {{SOUTH, NORTH, SOUTH}, {EAST, WEST, WEST}};
        for (int k = 0; k < 2; ++k) {
            int base = 6 * k;
            if (bidder >= 0 && (bidder == sides[k].first || bidder == sides[k].second)) {
                std::snprintf(label[base], sizeof label[0], "Bid");
                number(base, st.highBid);
            }
            const int meldOf[2] = {sides[k].first, sides[k].second};
            for (int m = 0; m < 2; ++m) {
                const PinSeat& s = st.seats[st.SeatAtPosition(meldOf[m])];
                std::snprintf(label[base + 1 + m], sizeof label[0], "%s's meld", NameAt(meldOf[m]));
                // Kept beside the finished label so that the name alone can be shortened below,
                // without cutting "'s meld".
                meldOwner[base + 1 + m] = NameAt(meldOf[m]);
                number(base + 1 + m, s.meldTotal);
            }
            const PinSeat& team = st.seats[st.SeatAtPosition(sides[k].team)];
            std::snprintf(label[base + 3], sizeof label[0], "Tricks taken this hand");
            number(base + 3, team.counters);
            std::snprintf(label[base + 4], sizeof label[0], "Score this hand");
            number(base + 4, team.handScore);
            std::snprintf(label[base + 5], sizeof label[0], "Total Score");
            number(base + 5, team.gameScore);
            total[base + 5] = true;
        }
    }
    // Two-Hand ends at row 10, North's total, so no texts are made for row 11.
    int rows = twoHand ? 11 : kRows;
    for (int i = 0; i < rows; ++i) {
        // The second group starts 134 below the first, the same distance as between the two boxes
        // (182 - 48). Row 5 lies at 63 + 80 = 143 and row 6 at 197.
        int y = i < 6 ? 63 + 16 * i : 197 + 16 * (i - 6);
        if ((labels_[i] = new kelText)) {
            AddText(labels_[i], label[i], 4, 180, 15, 44, y, kPriority, ALIGN_LEFT | ALIGN_TOP);
            // A name too wide for the row takes the narrow face, then ends
            // in "..." before "'s meld".
            if (meldOwner[i])
                labels_[i]->SetNameToFit("", meldOwner[i], "'s meld", 4, 13);
        }
        if ((values_[i] = new kelText))
            AddText(values_[i], value[i], total[i] ? 2 : 4, 40, 15, 230, y, kPriority, ALIGN_RIGHT | ALIGN_TOP);
    }
    MakeOK(207, 315);
    MakeMarker();

    int threshold = TargetScore(st.type);
    int a = st.seats[st.SeatAtPosition(SOUTH)].gameScore;
    // West stands for the East and West team, as in the rows above; the score compared must be the
    // one shown.
    int b = st.seats[st.SeatAtPosition(twoHand ? NORTH : WEST)].gameScore;
    int markRow = -1;
    if (a >= threshold || b >= threshold) {
        // The winners' first name and what follows it in the title.
        const char* first = nullptr;
        char afterFirst[64] = "";
        auto won = [&](int position, int partner) {
            first = NameAt(position);
            if (twoHand)
                std::snprintf(afterFirst, sizeof afterFirst, " Wins!");
            else
                std::snprintf(afterFirst, sizeof afterFirst, " & %s Win!", NameAt(partner));
            std::snprintf(title_, sizeof title_, "Game Over -- %s%s", first, afterFirst);
        };
        // Reaching the target is not enough: the side must also be strictly ahead. With a target
        // of 100, totals of 104 and 101 give the game to the first side, while 101 and 101 fall
        // through to the tie, which leaves markRow at -1 and the marker hidden.
        if (a >= threshold && a > b) {
            won(SOUTH, NORTH);
            markRow = twoHand ? 4 : 5;
        } else if (b >= threshold && b > a) {
            // The partner argument is used only in a partnership game, so passing West in Two-Hand
            // has no effect. The marked row is the winner's "Total Score": 7 + 3 = 10 in Two-Hand,
            // 6 + 5 = 11 otherwise.
            won(twoHand ? NORTH : EAST, WEST);
            markRow = twoHand ? 10 : 11;
        } else {
            std::snprintf(title_, sizeof title_, "Game Over -- It's a Tie!");
        }
        SetTitle(title_, 2);
        // A title too wide for its bar takes the narrow face, then cuts the
        // first name with "...", keeping the rest whole.
        if (first && GetTitle())
            GetTitle()->SetNameToFit("Game Over -- ", first, afterFirst, 2, 15);
    } else {
        std::snprintf(title_, sizeof title_, "Scores");
    }
    if (marker_ && markRow >= 0 && values_[markRow]) {
        // Beside the figure, which stands at the right of its box.
        kelText* v = values_[markRow];
        // The figure is right-aligned, so its visible left edge is the box's left plus the unused
        // width. For a box at 230, 40 wide, holding a line of 24, that is 246, and the marker goes
        // to 219. Without a measured width the box's own left edge serves.
        int left = v->GetLeft() + (v->GetLineWidth() > 0 ? v->GetBoxWidth() - v->GetLineWidth() : 0);
        marker_->SetPosition(left - 27, v->GetTop() - 9);
        marker_->Show();
    }
}

void PinochleStandingsDialog::Show() {
    kelDialogBox::Show();
    if (ok_)
        ok_->Show();
    for (kelGroupBox* b : boxes_)
        if (b)
            b->Show();
    for (int i = 0; i < kRows; ++i) {
        if (labels_[i])
            labels_[i]->Show();
        if (values_[i])
            values_[i]->Show();
    }
    // Shown again only if Build had made it visible; an unconditional Show would mark a winner in
    // a game still going on.
    if (marker_ && marker_->IsVisible())
        marker_->Show();
    shownTick_ = GameTick();
}

// ---- Four-Hand -------------------------------------------------------------------------

PinochleFourHandStandingDialog::~PinochleFourHandStandingDialog() {
    delete box_;
    for (kelText* h : headers_)
        delete h;
    for (auto& row : cells_)
        for (kelText* t : row)
            delete t;
}

const char* PinochleFourHandStandingDialog::Cell(int row, int column) const {
    return row >= 0 && row < 4 && column >= 0 && column < 5 ? TextOf(cells_[row][column]) : "";
}

// Ranks the positions by total score before anything is laid out, since the title, the marker and
// the row order all depend on who comes first.
void PinochleFourHandStandingDialog::Build() {
    const PinochleState& st = game_->State();
    int order[4] = {SOUTH, WEST, NORTH, EAST};
    auto total = [&](int position) { return st.seats[st.SeatAtPosition(position)].gameScore; };
    for (bool swapped = true; swapped;) {
        swapped = false;
        // Swaps neighbours until a pass changes nothing, highest total first. The comparison must
        // stay strict: equal totals would otherwise be swapped back and forth without end. Ties
        // keep the starting order, so South 50, West 80, North 50, East 20 becomes West, South,
        // North, East.
        for (int i = 0; i + 1 < 4; ++i)
            if (total(order[i]) < total(order[i + 1])) {
                int t = order[i];
                order[i] = order[i + 1];
                order[i + 1] = t;
                swapped = true;
            }
    }
    MakeMarker();
    int top = total(order[0]), second = total(order[1]);
    // After the sort the first total is the highest, so testing it alone tells whether anyone has
    // reached the target, and comparing it with the second finds a tie for the lead.
    bool over = top >= TargetScore(st.type);
    if (!over) {
        std::snprintf(title_, sizeof title_, "%s",
                      st.trickNumber > st.HandSize() ? "Hand Results" : "Current Standings");
    } else if (top == second) {
        std::snprintf(title_, sizeof title_, "Game Over -- It's a Tie!");
    } else {
        int w = st.SeatAtPosition(order[0]);
        const char* name = game_->View().CharacterName(w);
        // The verb follows the name: "You Win!" but "Anna Wins!".
        std::snprintf(title_, sizeof title_, "Game Over -- %s %s!", name, std::strcmp(name, "You") == 0 ? "Win" : "Wins");
        if (marker_) {
            // A fixed place is enough because the sole winner is sorted into the first row.
            marker_->SetPosition(380, 64);
            marker_->Show();
        }
    }
    SetTitle(title_, 2);
    MakeOK(212, 154);
    if ((box_ = new kelGroupBox))
        AddGroupBox(box_, "Players", 5, 22, 44, 454, 109, kPriority);
    static const char* const kHeaders[4] = {"Meld", "Tricks", "Points Taken", "Total Points"};
    static const int kHeaderX[4] = {107, 202, 290, 390};
    // Wide enough for each header on one line.
    for (int i = 0; i < 4; ++i)
        if ((headers_[i] = new kelText))
            AddText(headers_[i], kHeaders[i], 4, 90, 15, kHeaderX[i], 56, kPriority, ALIGN_LEFT | ALIGN_TOP);
    // On a tie for the lead nobody is singled out, and the first row looks like the others.
    bool leaderBold = over && top > second;
    // The figures line up by their right edges, under their header's.
    int cellX[5] = {33, 112, 207, 318, 410}, cellWidth[5] = {130, 75, 75, 75, 75};
    for (int c = 1; c < 5; ++c)
        if (headers_[c - 1] && headers_[c - 1]->GetLineWidth() > 0) {
            // The cell is placed to end where its header's text ends. A header at 107 that
            // measures 30 ends at 137, so its 40-wide cell starts at 97. If the header has no
            // measured width, the preset position and width stay.
            int right = kHeaderX[c - 1] + headers_[c - 1]->GetLineWidth();
            cellWidth[c] = 40;
            cellX[c] = right - cellWidth[c];
        }
    for (int r = 0; r < 4; ++r) {
        int seat = st.SeatAtPosition(order[r]);
        const PinSeat& s = st.seats[seat];
        int y = 75 + 19 * r;
        char text[5][32];
        // A name longer than 31 characters is cut here by the buffer.
        std::snprintf(text[0], sizeof text[0], "%s", game_->View().CharacterName(seat));
        std::snprintf(text[1], sizeof text[1], "%hd", static_cast<short>(s.meldTotal));
        std::snprintf(text[2], sizeof text[2], "%hd", static_cast<short>(s.counters));
        std::snprintf(text[3], sizeof text[3], "%hd", static_cast<short>(s.handScore));
        std::snprintf(text[4], sizeof text[4], "%hd", static_cast<short>(s.gameScore));
        for (int c = 0; c < 5; ++c)
            if ((cells_[r][c] = new kelText))
                AddText(cells_[r][c], text[c], r == 0 && leaderBold ? 2 : 4, cellWidth[c], 15, cellX[c], y, kPriority,
                        (c == 0 ? ALIGN_LEFT : ALIGN_RIGHT) | ALIGN_TOP);
    }
}

// Each part is shown on its own and may be missing, hence the tests. The tick is stamped last and
// restarts the wait for the automatic close at every Show.
void PinochleFourHandStandingDialog::Show() {
    kelDialogBox::Show();
    if (ok_)
        ok_->Show();
    if (box_)
        box_->Show();
    for (kelText* h : headers_)
        if (h)
            h->Show();
    for (auto& row : cells_)
        for (kelText* t : row)
            if (t)
                t->Show();
    if (marker_ && marker_->IsVisible())
        marker_->Show();
    shownTick_ = GameTick();
}

}  // namespace pinochle
