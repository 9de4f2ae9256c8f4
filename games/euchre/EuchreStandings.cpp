/*
 * Draws two score displays. The board is a view that owns a trump picture and five texts; Init
 * builds them hidden, and moving, showing or hiding the board is passed on to them. The standings
 * dialog is built by Fill, which reads the game state once, so its figures stay as they were at
 * that moment. Show starts a tick count that Update checks under autoplay, and both that path and
 * the OK button end in Close, which reports to the game.
 */
#include "games/euchre/EuchreStandings.h"

#include <cstdio>
#include <cstring>

#include "controls/EditBox.h"
#include "games/euchre/EuchreGame.h"
#include "scene/kelGame.h"
#include "scene/kelScript.h"
#include "scene/kelText.h"
#include "table/Character.h"

using namespace euchre;

namespace {

constexpr int kOKPicture = 25009;
// The trump pictures by suit: spades, clubs, diamonds, hearts.
constexpr int kTrumpPictures[4] = {27644, 27641, 27642, 27643};

// x and y are offsets from the board's own position, so the same values serve creation and later
// moves: with the board at (100, 50), kMade lands at (138, 98).
struct Part {
    int x, y, width, height, font, priority;
};
constexpr Part kSide = {38, 9, 77, 15, 4, 2};
constexpr Part kMadeCaption = {26, 33, 60, 15, 2, 5};
constexpr Part kLostCaption = {104, 33, 60, 15, 2, 5};
constexpr Part kMade = {38, 48, 30, 15, 2, 5};
constexpr Part kLost = {112, 48, 30, 15, 2, 5};
constexpr int kTrumpX = 13, kTrumpY = 11;

kelText* MakePart(const Part& p, const char* text, int x, int y) {
    auto* t = new kelText;
    if (t) {
        t->Setup(p.font, text, p.width, p.height, x + p.x, y + p.y, p.priority, ALIGN_LEFT | ALIGN_TOP);
        t->Hide();
    }
    return t;
}

void Place(kelFeature* f, int x, int y) {
    if (f)
        f->SetPosition(x, y);
}

}  // namespace

// ---- the score board -----------------------------------------------------------------------

ScoreBoard::~ScoreBoard() {
    delete trump_;
    delete side_;
    delete madeCaption_;
    delete lostCaption_;
    delete made_;
    delete lost_;
}

void ScoreBoard::Init() {
    int x = GetX(), y = GetY();
    // Parts already made are kept, so a second Init neither leaks nor doubles them. The clubs
    // picture only fills the place until SetValues brings a suit.
    if (!trump_ && (trump_ = new kelView)) {
        trump_->InitAt(kTrumpPictures[CLUBS], x + kTrumpX, y + kTrumpY, 2);
        trump_->Hide();
    }
    if (!side_) {
        side_ = MakePart(kSide, "", x, y);
        madeCaption_ = MakePart(kMadeCaption, "Made:", x, y);
        lostCaption_ = MakePart(kLostCaption, "Lost:", x, y);
        made_ = MakePart(kMade, "", x, y);
        lost_ = MakePart(kLost, "", x, y);
    }
    kelView::Init();
}

void ScoreBoard::SetPosition(int x, int y) {
    kelView::SetPosition(x, y);
    Place(trump_, x + kTrumpX, y + kTrumpY);
    Place(side_, x + kSide.x, y + kSide.y);
    Place(madeCaption_, x + kMadeCaption.x, y + kMadeCaption.y);
    Place(lostCaption_, x + kLostCaption.x, y + kLostCaption.y);
    Place(made_, x + kMade.x, y + kMade.y);
    Place(lost_, x + kLost.x, y + kLost.y);
}

void ScoreBoard::Hide() {
    kelView::Hide();
    for (kelFeature* f : {static_cast<kelFeature*>(trump_), static_cast<kelFeature*>(side_),
                          static_cast<kelFeature*>(madeCaption_), static_cast<kelFeature*>(lostCaption_),
                          static_cast<kelFeature*>(made_), static_cast<kelFeature*>(lost_)})
        if (f)
            f->Hide();
}

void ScoreBoard::Show() {
    kelView::Show();
    for (kelFeature* f : {static_cast<kelFeature*>(trump_), static_cast<kelFeature*>(side_),
                          static_cast<kelFeature*>(madeCaption_), static_cast<kelFeature*>(lostCaption_),
                          static_cast<kelFeature*>(made_), static_cast<kelFeature*>(lost_)})
        if (f)
            f->Show();
}

// A trump that is not a suit leaves the previous picture in place, while the side and both counts
// are still replaced.
void ScoreBoard::SetValues(int trump, bool eastWest, int made, int lost) {
    if (trump_ && IsSuit(trump))
        trump_->SetView(kTrumpPictures[trump]);
    if (side_)
        side_->SetText(eastWest ? "East/West" : "North/South");
    char text[16];
    std::snprintf(text, sizeof text, "%d", made);
    if (made_)
        made_->SetText(text);
    // The sign is dropped: -2 and 2 both show as 2.
    std::snprintf(text, sizeof text, "%d", lost < 0 ? -lost : lost);
    if (lost_)
        lost_->SetText(text);
}

const char* ScoreBoard::SideText() const { return side_ ? side_->GetText() : ""; }
const char* ScoreBoard::MadeText() const { return made_ ? made_->GetText() : ""; }
const char* ScoreBoard::LostText() const { return lost_ ? lost_->GetText() : ""; }
int ScoreBoard::TrumpPicture() const { return trump_ ? trump_->GetView() : 0; }

// ---- the standings -------------------------------------------------------------------------

void EuchreDialogOkayButton::Click() {
    // The state is set first because Close disposes of the dialog that owns this button.
    SetButtonState(BUTTON_NORMAL);
    if (dialog_)
        dialog_->Close();
}

EuchreStandingsDialog::EuchreStandingsDialog(Euchre_Game* game, int afterHand)
    : kelDialogBox(0, true), game_(game), afterHand_(afterHand) {}

EuchreStandingsDialog::~EuchreStandingsDialog() {
    delete ok_;
    delete group_;
    for (kelText*& t : heads_) {
        delete t;
        t = nullptr;
    }
    for (kelText*& t : names_) {
        delete t;
        t = nullptr;
    }
    for (kelText*& t : numbers_) {
        delete t;
        t = nullptr;
    }
    delete marker_;
    // Close reports afterHand_, destruction reports -1. A dialog that was closed and is then
    // destroyed while a game exists therefore reports twice, with different values.
    if (Euchre_Game* game = CurrentEuchreGame())
        game->StandingsClosed(this, -1);
}

// Call this once per dialog: each part pointer is overwritten without freeing what it held. With
// no game, nothing is built.
void EuchreStandingsDialog::Fill() {
    if (!game_)
        return;
    const EuchreState& s = game_->State();
    over_ = s.gameOver != 0;
    auto reached = [&s](int seat) { return s.Points(seat) >= s.target; };
    if (over_) {
        // The lowest seat at the target decides the title by its position. If the game is over and
        // no seat has reached the target, the title is the North/South one.
        int first = -1;
        for (int seat = 0; seat < kSeats && first < 0; ++seat)
            if (reached(seat))
                first = seat;
        std::snprintf(title_, sizeof title_, "%s",
                      first >= 0 && IsEastWest(s.seats[first].position) ? "East/West Team Wins" : "North/South Team Wins");
    } else {
        std::snprintf(title_, sizeof title_, "Current Standings (%d-Point Game)", s.target);
    }
    SetTitle(title_, 2);
    if ((ok_ = new EuchreDialogOkayButton(this))) {
        ok_->SetHotkey(13);
        AddButton(ok_, kOKPicture, 309, 229, 3, "OK", 2, 3, 2);
        ok_->Enable();
    }
    if ((group_ = new kelGroupBox))
        AddGroupBox(group_, "Players", 5, 22, 50, 357, 166, 3);
    static const char* const kHeads[3] = {"Tricks\nWon", "Points\nWon", "Total\nPoints"};
    static const int kHeadX[3] = {169, 249, 330};
    for (int i = 0; i < 3; ++i)
        if ((heads_[i] = new kelText))
            AddText(heads_[i], kHeads[i], 4, 60, 30, kHeadX[i], 59, 4, ALIGN_LEFT | ALIGN_TOP);
    int markerY = s.seats[0].position == SOUTH && reached(0) ? 99 : 156;
    static const int kNameY[4] = {102, 118, 159, 175};   // North, South, East, West
    for (int seat = 0; seat < kSeats; ++seat) {
        // Names are stored by seat but placed by position, so the rows keep their compass order
        // however the players sit: a seat at position 2 gets y 159.
        int position = s.seats[seat].position & 3;
        char text[48];
        std::snprintf(text, sizeof text, " (%c)", PositionLetter(position));
        bool winner = over_ && reached(seat);
        // A name too wide for the row takes the plain or the narrow face,
        // then ends in "..." before its seat's letter.
        if ((names_[seat] = new kelText)) {
            AddText(names_[seat], "", winner ? 19 : 4, 130, 15, 33, kNameY[position], 4, ALIGN_LEFT | ALIGN_TOP);
            names_[seat]->SetNameToFit("", game_->SeatName(seat), text, winner ? 19 : 4, winner ? 4 : 13);
        }
        // The marker goes beside the winning pair: y 102 or 118 gives 99, and 159 or 175 gives
        // 156.
        if (reached(seat))
            markerY = kNameY[position] < 120 ? 99 : 156;
    }
    static const int kNumberX[3] = {180, 259, 339};
    // One seat stands for each team. South's fills numbers_ 0 to 2 and West's 3 to 5, the layout
    // that Number relies on.
    const int teams[2] = {s.SouthSeat(), s.WestSeat()};
    for (int team = 0; team < 2; ++team) {
        int seat = teams[team];
        bool winner = over_ && reached(seat);
        char cells[3][16];
        std::snprintf(cells[0], sizeof cells[0], "%d", s.TeamTricks(seat));
        // Without a hand just finished there are no last points to show, so the cell holds a dash.
        if (afterHand_)
            std::snprintf(cells[1], sizeof cells[1], "%d", s.seats[seat].lastPoints);
        else
            std::snprintf(cells[1], sizeof cells[1], "-");
        std::snprintf(cells[2], sizeof cells[2], "%d", s.Points(seat));
        for (int c = 0; c < 3; ++c)
            if ((numbers_[3 * team + c] = new kelText))
                AddText(numbers_[3 * team + c], cells[c], winner ? 19 : 4, 75, 15, kNumberX[c], team ? 165 : 108, 4,
                        ALIGN_LEFT | ALIGN_TOP);
    }
    if ((marker_ = new kelView)) {
        // Unlike the texts, the marker is not added through a dialog call, so it gets the dialog's
        // plane here and Show must settle its visibility.
        marker_->SetPlane(this);
        marker_->InitAt(kMarker, 309, markerY, 5);
        marker_->Hide();
    }
}

void EuchreStandingsDialog::Show() {
    kelDialogBox::Show();
    if (ok_)
        ok_->Show();
    if (group_)
        group_->Show();
    for (kelText* t : heads_)
        if (t)
            t->Show();
    for (kelText* t : names_)
        if (t)
            t->Show();
    for (kelText* t : numbers_)
        if (t)
            t->Show();
    if (marker_) {
        if (over_)
            marker_->Show();
        else
            marker_->Hide();
    }
    shownTick_ = GameTick();
}

void EuchreStandingsDialog::Update() {
    kelDialogBox::Update();
    if (game_ && game_->Autoplay() && IsShown() && !IsDisposed() && TickDiff(GameTick(), shownTick_) >= 30)
        Close();
}

void EuchreStandingsDialog::Close() {
    if (ok_)
        ok_->Disable();
    // Both values are copied and game_ is cleared before Dispose, so no field is read after it,
    // and a second Close or a later Update finds no game to report to.
    Euchre_Game* game = game_;
    int after = afterHand_;
    game_ = nullptr;
    Dispose();
    if (game)
        game->StandingsClosed(this, after);
}

const char* EuchreStandingsDialog::Number(int row, int column) const {
    // An index out of range and a cell that was not built both give an empty text. Row 1, column 2
    // reads numbers_[5].
    kelText* t = row >= 0 && row < 2 && column >= 0 && column < 3 ? numbers_[3 * row + column] : nullptr;
    return t ? t->GetText() : "";
}

const char* EuchreStandingsDialog::NameText(int i) const {
    kelText* t = i >= 0 && i < 4 ? names_[i] : nullptr;
    return t ? t->GetText() : "";
}
