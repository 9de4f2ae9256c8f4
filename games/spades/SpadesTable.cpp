/*
 * Puts the Spades table on screen and turns mouse input into plays. Cards read SpadesState to
 * decide whether they may be dragged and pass accepted plays to SpadesGame. The deal script clears
 * the cards, repeats its dealing step while the state still has cards to deal, then returns
 * control to the room's script. The standings dialog builds its score lines and title from the
 * game's state, and on closing tells the game so that play can go on.
 */
#include "games/spades/SpadesTable.h"

#include <cstdio>
#include <cstring>

#include "controls/EditBox.h"
#include "games/spades/SpadesGame.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelMotion.h"
#include "scene/kelText.h"
#include "table/BoardRoom.h"
#include "table/CardMotion.h"
#include "table/ZevraCard.h"

using namespace spades;

namespace {
// Above the bottom hand and the seat pictures.
constexpr int kDragPriority = 200;
}  // namespace

// ---- SpadesCard -------------------------------------------------------------------------

SpadesCard::SpadesCard() = default;

// Only a visible face-up card is redrawn; a hidden or face-down one shows its new code at the next
// ShowFace.
void SpadesCard::SetCode(uint8_t code) {
    rank_ = static_cast<int16_t>(CardRank(code));
    suit_ = static_cast<int16_t>(CardSuit(code));
    if (faceUp_ && !IsHidden())
        ShowFace();
}

// Gives 0 while rank or suit is negative, meaning no card has been set.
uint8_t SpadesCard::GetCode() const { return rank_ < 0 || suit_ < 0 ? 0 : CardCode(rank_, suit_); }

void SpadesCard::ShowFace() {
    SetView(spades::FacePicture(CurrentCardFaces(), GetCode()));
    SetCel(0);
    Show();
    faceUp_ = 1;
}

void SpadesCard::ShowBack() {
    SetView(CurrentCardBack());
    SetCel(0);
    Show();
    faceUp_ = 0;
}

// Clearing the owner also stops HandleEvent from treating the card as playable, since it requires
// an owner of 0 or more.
void SpadesCard::PutAway() {
    SetMotion(nullptr);
    Hide();
    SetOwner(-1);
}

void SpadesCard::MoveTo(int x, int y, int speed, kelScript* script) { GlideOrPlace(this, x, y, speed, script); }

// Relies on the position and priority saved by the left press that began the drag.
void SpadesCard::DropBack() {
    SetPriority(savedPriority_);
    SetPosition(savedX_, savedY_);
}

// A right press plays the card directly, while a left press starts a drag that is settled on
// release. The return value is the event's claimed flag, or 0 if the event arrived already
// claimed.
int SpadesCard::HandleEvent(kelEvent* event) {
    if (event->claimed)
        return 0;
    bool over = HitTestEvent(event);
    // A press on the card is claimed even when it can't be played, so handlers that check the
    // flag, as this one does, won't react to the same press.
    if (event->type == EVT_MOUSE_DOWN && over)
        event->claimed = 1;
    SpadesGame* game = CurrentSpadesGame();
    bool mayAct = false;
    if (game && owner_ >= 0 && game->CanHumanAct()) {
        const SpadesState& s = game->State();
        // Playing needs finished bidding, an incomplete trick, this owner's turn, and the card
        // still in the hand held by the state, not just drawn on the table.
        mayAct = !s.seats[owner_].trickCard && s.AllBid() && !s.AllPlayed() && owner_ == s.actingSeat &&
                 s.seats[owner_].Holds(GetCode());
    }
    if (!mayAct) {
        // The right to act can end in the middle of a drag. The card then stops following the
        // pointer, and the left release puts it back so it isn't stranded.
        if (dragging_ && event->type == EVT_MOUSE_UP && (event->modifiers & MOD_LEFT_BUTTON)) {
            DropBack();
            dragging_ = 0;
        }
        return event->claimed;
    }
    int reason = 0;
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if (!over || dragging_)
            break;
        if (event->modifiers & MOD_RIGHT_BUTTON) {
            game->HumanPlays(GetCode());
        } else if (event->modifiers & MOD_LEFT_BUTTON) {
            dragging_ = 1;
            // Keeps the point where the card was gripped. With the card at x 100 and the pointer
            // at 112 the offset is 12, so moving the pointer to 150 places the card at 138.
            grabX_ = event->x - GetX();
            grabY_ = event->y - GetY();
            savedX_ = GetX();
            savedY_ = GetY();
            savedPriority_ = GetPriority();
            SetPriority(kDragPriority);
        }
        break;
    case EVT_MOUSE_MOVE:
        if (dragging_)
            SetPosition(event->x - grabX_, event->y - grabY_);
        break;
    case EVT_MOUSE_UP:
        if (!(event->modifiers & MOD_LEFT_BUTTON) || !dragging_)
            break;
        dragging_ = 0;
        if (over) {
            event->claimed = 1;
            // The card's own rectangle is tested, not the pointer's position.
            bool inside = SpadesGame::InPlayArea(GetLeft(), GetTop(), GetRight(), GetBottom());
            // reason is filled only when the card is inside the play area, so a card dropped
            // elsewhere returns without a message.
            if (inside && game->State().IsLegalPlay(owner_, GetCode(), &reason)) {
                game->HumanPlays(GetCode());
                break;
            }
            DropBack();
            if (inside)
                game->ShowInvalidPlay(reason);
        } else {
            DropBack();
        }
        break;
    default:
        break;
    }
    return event->claimed;
}

// ---- SpadesDeck -------------------------------------------------------------------------

SpadesDeck::SpadesDeck() {
    // Counts upward because each card is added to the front: the ace of spades goes in last and
    // ends up first, matching the deck order built by the SpadesState constructor.
    for (int suit = DIAMONDS; suit <= SPADES; ++suit)
        for (int rank = 2; rank <= kAce; ++rank) {
            auto* card = new SpadesCard;
            if (!card)
                continue;
            card->SetCode(CardCode(rank, suit));
            card->Init();
            card->Hide();
            AddToFront(card);
        }
    SetTop(51);
}

// A rank or suit of 0 matches anything, so FindCard(0, HEARTS) gives the first heart in deck
// order. Null means no match.
SpadesCard* SpadesDeck::FindCard(int rank, int suit) const {
    for (int i = 0; i < Count(); ++i) {
        SpadesCard* c = Card(i);
        if (c && (rank == 0 || c->GetRank() == rank) && (suit == 0 || c->GetSuit() == suit))
            return c;
    }
    return nullptr;
}

// ---- SpadesBidButton ----------------------------------------------------------------------

void SpadesBidButton::Click() {
    if (SpadesGame* game = CurrentSpadesGame())
        game->BidClicked(value_);
}

// ---- SpadesDealScript ---------------------------------------------------------------------

SpadesDealScript::SpadesDealScript(SpadesGame* game, kelScript* caller)
    : kelScript(nullptr), game_(game), roomScript_(caller) {}

// State 0 clears the table, state 1 deals, and state 2 goes back to 1 while IsDealing holds. Once
// the deck is out, state 2 sends the room's script to its next turn.
void SpadesDealScript::SetState(int state) {
    kelScript::SetState(state);
    SpadesState& s = game_->State();
    switch (state) {
    case 0: {
        if (BoardRoom* room = CurrentBoardRoom()) {
            SpadesPlayer* dealer = game_->Player(s.dealer);
            room->ShowTurnMarker(dealer ? dealer->GetCharacter() : nullptr);
        }
        SpadesDeck* deck = game_->GetDeck();
        for (int i = 0; deck && i < deck->Count(); ++i)
            if (SpadesCard* c = deck->Card(i)) {
                c->PutAway();
                // Earlier deck indexes get higher priorities, from 52 at index 0 down to 1 at
                // index 51.
                c->SetPriority(52 - i);
            }
        SetTimer(0);
        break;
    }
    case 1:
        game_->Deal();
        break;
    case 2:
        if (s.IsDealing()) {
            SetNextState(1);
            SetTimer(0);
            break;
        }
        {
            // The pointer is copied to a local because SetScript(nullptr) destroys this object,
            // and reading roomScript_ for the SetTimer call would then touch freed memory. No
            // member may be used after that point.
            kelScript* room = roomScript_;
            room->SetNextState(SpadesGame::S_NEXT_TURN);
            room->SetScript(nullptr);   // deletes this script
            room->SetTimer(0);
        }
        break;
    default:
        break;
    }
}

// ---- the standings --------------------------------------------------------------------------

void SpadesStandingsOKButton::Click() {
    if (dialog_)
        dialog_->Close();
}

SpadesStandingsDialog::SpadesStandingsDialog(SpadesGame* game) : kelDialogBox(true), game_(game) {}

// The dialog owns its button, boxes, texts and marker. If the game still points at this dialog,
// that pointer is dropped too so it can't dangle.
SpadesStandingsDialog::~SpadesStandingsDialog() {
    delete ok_;
    for (kelGroupBox* g : groups_)
        delete g;
    for (int i = 0; i < 12; ++i) {
        delete lines_[i];
        delete values_[i];
    }
    delete marker_;
    if (SpadesGame* g = CurrentSpadesGame())
        if (g->GetStandingsDialog() == this)
            g->ForgetStandingsDialog();
}

// An index out of range, a line not created or a null text all give an empty string, so callers
// needn't check for null.
const char* SpadesStandingsDialog::LineText(int i) const {
    return i >= 0 && i < 12 && lines_[i] && lines_[i]->GetText() ? lines_[i]->GetText() : "";
}

const char* SpadesStandingsDialog::ValueText(int i) const {
    return i >= 0 && i < 12 && values_[i] && values_[i]->GetText() ? values_[i]->GetText() : "";
}

// Creates all the controls, so it should run once per dialog: a second call would overwrite the
// pointers that the destructor frees. Team 0 is North-South in the upper box and team 1 is
// East-West in the lower one.
void SpadesStandingsDialog::Fill() {
    SetPicture(kPicture);
    const SpadesState& s = game_->State();
    int south = s.SeatAtPosition(SOUTH), north = s.SeatAtPosition(NORTH);
    int east = s.SeatAtPosition(EAST), west = s.SeatAtPosition(WEST);
    const int pairs[2][2] = {{south, north}, {east, west}};
    for (int g = 0; g < 2; ++g) {
        groups_[g] = new kelGroupBox;
        if (!groups_[g])
            continue;
        char caption[64];
        std::snprintf(caption, sizeof caption, "%s & %s", game_->SeatName(pairs[g][0]),
                      game_->SeatName(pairs[g][1]));
        groups_[g]->SetPlane(this);
        groups_[g]->Init();
        groups_[g]->SetCaptionFont(5);
        groups_[g]->SetCaption(caption);
        groups_[g]->SetPriority(3);
        groups_[g]->SetPosition(22, g == 0 ? 48 : 182);
        groups_[g]->SetSize(254, 116);
        groups_[g]->Init();
    }
    for (int i = 0; i < 12; ++i) {
        const SpadesScoreLines& lines = game_->Lines(i < 6 ? 0 : 1);
        int k = i % 6;
        int y = i < 6 ? 63 + 16 * i : 101 + 16 * i;
        lines_[i] = new kelText;
        if (lines_[i])
            AddText(lines_[i], lines.text[k], 4, 180, 15, 44, y, 3, ALIGN_LEFT | ALIGN_TOP);
        values_[i] = new kelText;
        if (values_[i]) {
            char value[16] = "";
            // A line without a value keeps an empty figure instead of showing the kNoValue number.
            if (lines.value[k] != kNoValue)
                std::snprintf(value, sizeof value, "%hd", lines.value[k]);
            AddText(values_[i], value, k == 5 ? 2 : 4, 40, 15, 230, y, 3, ALIGN_RIGHT | ALIGN_TOP);
        }
    }
    ok_ = new SpadesStandingsOKButton(this);
    if (ok_) {
        ok_->SetHotkey(13);
        AddButton(ok_, 25009, 207, 315, 3, "OK", 2, 3, 2);
        ok_->Enable();
    }
    marker_ = new kelView;
    if (marker_) {
        marker_->SetPlane(this);
        marker_->InitAt(kMarker, 0, 0, 100);
        marker_->Hide();
    }

    // These are the same limits as in SpadesState::GameEnded.
    int ns = s.TeamScore(south), ew = s.TeamScore(east);
    bool over = ns >= 500 || ns <= -300 || ew >= 500 || ew <= -300;
    if (!over) {
        std::snprintf(title_, sizeof title_, "Scores");
    } else {
        // The tie title is the default and stays only if none of the four cases below finds one
        // side ahead.
        std::snprintf(title_, sizeof title_, "Game Over -- It's a Tie!");
        int markTeam = -1;
        // Stores the title whole and also in parts, so the first name alone can be shortened
        // later. titleName_ is set only here, which keeps the "Scores" and tie titles out of that
        // fitting.
        auto titled = [&](const char* verb, int team) {
            std::snprintf(title_, sizeof title_, "Game Over -- %s & %s %s!", game_->SeatName(pairs[team][0]),
                          game_->SeatName(pairs[team][1]), verb);
            std::snprintf(titleAfterName_, sizeof titleAfterName_, " & %s %s!", game_->SeatName(pairs[team][1]), verb);
            titleName_ = game_->SeatName(pairs[team][0]);
        };
        // Wins are tested before losses, so at 510 to -320 the title says North-South win,
        // although East-West have also passed their limit.
        if (ns >= 500 && ns > ew) {
            titled("Win", 0);
            markTeam = 0;
        } else if (ew >= 500 && ew > ns) {
            titled("Win", 1);
            markTeam = 1;
        } else if (ns <= -300 && ns < ew) {
            // The title names the losers but the marker goes to the other team: at -310 to 120
            // North-South are named and East-West's end score is marked.
            titled("Lose", 0);
            markTeam = 1;
        } else if (ew <= -300 && ew < ns) {
            titled("Lose", 1);
            markTeam = 0;
        }
        // Left of the winners' end score, which stands at the right of its
        // box, centred on its line: 27 px left and 9 px up for a marker of
        // up to 27 by 33.
        kelText* v = markTeam >= 0 ? values_[markTeam == 0 ? 5 : 11] : nullptr;
        if (marker_ && v) {
            int w = marker_->GetWidth(), h = marker_->GetHeight();
            // Finds where the right-aligned digits begin. A box at 230 that is 40 wide with a 24
            // px line gives 230 + 40 - 24 = 246; a line width of 0 falls back to the box's left
            // edge.
            int figure = v->GetLeft() + (v->GetLineWidth() > 0 ? v->GetBoxWidth() - v->GetLineWidth() : 0);
            // A marker up to 24 px wide stands 27 px left of the digits, and a wider one keeps a 3
            // px gap. A height of 33 gives 7 - 16, or 9 px above the line's top.
            marker_->SetPosition(figure - (w + 3 > 27 ? w + 3 : 27), v->GetTop() + 7 - h / 2);
            showMarker_ = true;
        }
    }
    SetTitle(title_, 2);
    // A title too wide for its bar takes the narrow face, then cuts the
    // first name with "...", keeping the rest whole.
    if (titleName_ && GetTitle())
        GetTitle()->SetNameToFit("Game Over -- ", titleName_, titleAfterName_, 2, 15);
}

void SpadesStandingsDialog::Show() {
    kelDialogBox::Show();
    for (kelGroupBox* g : groups_)
        if (g)
            g->Show();
    for (int i = 0; i < 12; ++i) {
        if (lines_[i])
            lines_[i]->Show();
        if (values_[i])
            values_[i]->Show();
    }
    if (ok_)
        ok_->Show();
    if (marker_ && showMarker_)
        marker_->Show();
    // Starts the autoplay countdown that Update measures.
    shownTick_ = GameTick();
}

void SpadesStandingsDialog::Update() {
    kelDialogBox::Update();
    SpadesGame* game = CurrentSpadesGame();
    // Under autoplay nobody presses OK, so the dialog closes itself 30 ticks after Show. The shown
    // and disposed tests keep it from closing again once Close has run.
    if (game && game->Autoplay() && IsShown() && !IsDisposed() && TickDiff(GameTick(), shownTick_) >= 30)
        Close();
}

// The game is notified only while it still points at this dialog. The pointer is dropped before
// StandingsClosed, so the game no longer refers to a disposed dialog when it continues.
void SpadesStandingsDialog::Close() {
    Hide();
    Dispose();
    SpadesGame* game = CurrentSpadesGame();
    if (game && game->GetStandingsDialog() == this) {
        game->ForgetStandingsDialog();
        game->StandingsClosed();
    }
}
