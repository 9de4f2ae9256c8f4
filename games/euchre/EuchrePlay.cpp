// The play of the five tricks, the score of the hand, the standings, a new
// game, and the person's cards and autoplay.
#include <cstdio>
#include <cstdlib>

#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreDialogs.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreStandings.h"
#include "games/euchre/EuchreTable.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/CardMotion.h"
#include "table/Character.h"

using namespace euchre;

namespace {

constexpr int kSoundCard = 4020;
constexpr int kSoundRightBower = 4029;
constexpr int kSoundMarch = 4028;
constexpr int kSoundComputerMarch = 4031;
constexpr int kTablePriority = 10;
constexpr int kFlyingPriority = 200;   // above every hand and character on its way
constexpr int kAutoplayTicks = 10;


void Play(BoardRoom* room, int sound, bool second = false) {
    if (!room)
        return;
    if (kelSound* s = second ? room->GetSoundB() : room->GetSoundA())
        s->Play(sound);
}

}  // namespace

void Euchre_Game::StartPlay() {
    state_.StartPlay();
    LayOutHands();
    if (ai_)
        ai_->StartPlay(state_);
    ShowTrickLabels();
    SetCurrentPlayer(state_.current);
    if (kelScript* script = Script())
        script->SetNextState(S_ASK_PLAY);
}

// Asks the current seat in one of three ways. A turn on another machine just opens the messages; a
// computer seat chooses and sends at once; a person gets awaitingHuman, which IsCardLocked needs
// to free the cards, and the save menu until HumanPlays shuts it again.
void Euchre_Game::AskForPlay() {
    int seat = state_.current & 3;
    if (!IsMyTurn()) {
        SetReadyForMessages(1);
    } else if (state_.seats[seat].computer) {
        uint8_t card = ai_ ? ai_->ChoosePlay(state_) : kNoCard;
        SendPlay(state_.seats[seat].IndexOf(card));
    } else {
        if (IsNetwork())
            SetReadyForMessages(1);
        state_.awaitingHuman = 1;
        BoardRoom::EnableSaveMenu(1);
        EuchreLog("the person's card");
    }
    if (room_)
        room_->IdleChatter(1);
}

// Starts the card on its way to the table. The script's next step is set before the glide, so
// whatever cues the script leads to S_PLACE_CARD; without a card the timer cues it at once.
void Euchre_Game::PlayCardOnTable(EuchreCard* card) {
    kelScript* script = Script();
    state_.cardMoving = 1;
    if (script)
        script->SetNextState(S_PLACE_CARD);
    if (!card) {
        if (script)
            script->SetTimer(0);
        return;
    }
    bool right = card->GetDeckPosition() == state_.rightBower;
    Play(room_, right ? kSoundRightBower : kSoundCard, right);
    EuchrePlayer* p = players_[state_.current & 3];
    card->ShowFace();
    card->SetPriority(kFlyingPriority);
    LayOutHand(state_.current);
    GlideOrPlace(card, p ? p->GetTrickX() : 300, p ? p->GetTrickY() : 200, BoardRoom::SpeedDelay(3), script);
}

// The card joins the trick only here, once it has landed; until then cardMoving keeps the person's
// cards locked. A full trick goes on to its completion after a pause, a shorter one straight to
// the next turn.
void Euchre_Game::PlaceCard() {
    state_.awaitingHuman = 0;
    state_.cardMoving = 0;
    int seat = state_.current & 3;
    EuchreCard* card = selectedCard_;
    if (card) {
        card->ShowFace();
        // The count is read before AddToTrick: the first card gets 10 and the fourth 13, so later
        // cards lie above earlier ones and all of them below a card in flight.
        card->SetPriority(kTablePriority + state_.trick.count);
        state_.AddToTrick(card->GetDeckPosition(), seat);
    }
    LayOutHand(seat);
    if (state_.trick.IsFull())
        Cue(S_COMPLETE_TRICK, BoardRoom::SpeedDelay(2));
    else
        Cue(S_NEXT_TRICK, 0);
}

void Euchre_Game::CompleteTrick() {
    int winner = state_.trick.winner & 3;
    // This counts the trick, so it must come before ShowTricks and the log line, which read the
    // new totals.
    TrickRemark remark = state_.CompleteTrick();
    if (players_[winner])
        players_[winner]->ShowTricks(state_.seats[winner].tricks);
    char line[64];
    std::snprintf(line, sizeof line, "trick %d to %s", state_.trick.tricksPlayed,
                  PositionName(state_.seats[winner].position));
    EuchreLog(line);
    kelScript* script = Script();
    if (script)
        script->SetNextState(S_GATHER_TRICK);
    if (remark != TRICK_NO_REMARK)
        Speak(remark, script);
    else if (script)
        script->SetTimer(0);
}

void Euchre_Game::GatherTrick() {
    for (EuchreSeat& s : state_.seats)
        s.played = 0;
    int winner = state_.trick.winner & 3;
    BoardCharacter* w = SeatCharacter(winner);
    int x = w ? w->GetX() : 300, y = w ? w->GetY() : 200;
    bool vertical = !IsEastWest(LocalPosition(winner));
    kelScript* script = Script();
    if (script)
        script->SetNextState(S_NEXT_TRICK);
    // The card that lies farthest from the winner cues the script.
    int cue = -1, farthest = -1;
    for (int i = 1; i < state_.trick.count; ++i)
        if (EuchreCard* c = Card(state_.trick.cards[i])) {
            // Only the distance along the winner's own axis counts. For a winner at y 50, cards at
            // y 150 and 250 give 100 and 200, so the second becomes the cue; on a tie the earlier
            // card keeps it.
            int d = vertical ? std::abs(c->GetY() - y) : std::abs(c->GetX() - x);
            if (d > farthest) {
                farthest = d;
                cue = i;
            }
        }
    int speed = BoardRoom::SpeedDelay(3);
    // Only the cue card is given the script, so it goes on once and not once for each card; with
    // no cue the timer does it.
    for (int i = 0; i < state_.trick.count; ++i)
        if (EuchreCard* c = Card(state_.trick.cards[i]))
            GlideOrPlace(c, x, y, speed, i == cue ? script : nullptr);
    if (cue < 0 && script)
        script->SetTimer(0);
    int maker = state_.maker;
    int sound = kSoundCard;
    // Once the makers have every trick, the winner of the last one is a maker too, so winner and
    // partner are the making team. One person among the two is enough for kSoundMarch.
    if (maker >= 0 && state_.TeamTricks(maker) == kTricks) {
        int partner = state_.Partner(winner);
        bool human = !state_.seats[winner].computer || !state_.seats[partner].computer;
        sound = human ? kSoundMarch : kSoundComputerMarch;
    }
    Play(room_, sound);
    RefreshScoreBoard();
}

// Runs after each card, not just after a full trick: PlaceCard comes here directly until the trick
// is full. The cards are hidden only when it is, and before state_.NextTrick moves on from the
// trick that names them.
void Euchre_Game::NextTrick() {
    if (state_.trick.IsFull())
        for (int i = 0; i < state_.trick.count; ++i)
            if (EuchreCard* c = Card(state_.trick.cards[i])) {
                c->SetMotion(nullptr);
                c->Hide();
            }
    bool over = state_.NextTrick();
    SetCurrentPlayer(state_.current);
    Cue(over ? S_SCORE_HAND : S_ASK_PLAY, 0);
}

void Euchre_Game::ScoreHand() {
    HandScore h = state_.ScoreHand();
    char line[128];
    std::snprintf(line, sizeof line, "score %s takes %d tricks, %d points: NS %d EW %d%s",
                  IsEastWest(state_.seats[h.scoringSeat].position) ? "East/West" : "North/South", h.teamTricks,
                  h.points, state_.Points(state_.SouthSeat()), state_.Points(state_.WestSeat()),
                  h.gameOver ? ", game over" : "");
    EuchreLog(line);
    kelScript* script = Script();
    if (script)
        script->SetNextState(h.southReached ? S_ANNOUNCE : S_STANDINGS);
    int maker = state_.maker;
    int type;
    // The first case that fits wins. While the game goes on, a computer maker alone with five
    // tricks gets 20, not 10, and with two tricks 21; five tricks won with a partner give 10.
    // Otherwise one of two types is drawn at random.
    if (h.gameOver)
        type = 12;
    else if (state_.alone && maker >= 0 && state_.seats[maker].computer)
        type = state_.TeamTricks(maker) > 2 ? 20 : 21;
    else if (h.teamTricks == kTricks)
        type = 10;
    else
        type = RandomBelow(2) ? 18 : 19;
    Speak(type, script);
}

void Euchre_Game::ShowStandings(int afterHand) {
    if (standingsDialog_ || !room_) {
        // Without a room there is no dialog to close, so the end of the hand is reported at once,
        // or the script would stay at the standings.
        if (!room_ && afterHand)
            StandingsClosed(nullptr, afterHand);
        return;
    }
    standingsDialog_ = new EuchreStandingsDialog(this, afterHand);
    if (!standingsDialog_)
        return;
    standingsDialog_->SetPicture(EuchreStandingsDialog::kPicture);
    standingsDialog_->Fill();
    standingsDialog_->Center();
    standingsDialog_->Show();
    char line[160];
    std::snprintf(line, sizeof line, "standings \"%s\"", standingsDialog_->TitleText());
    EuchreLog(line);
    for (int row = 0; row < 2; ++row) {
        std::snprintf(line, sizeof line, "standings %s %s %s %s", row ? "EW" : "NS", standingsDialog_->Number(row, 0),
                      standingsDialog_->Number(row, 1), standingsDialog_->Number(row, 2));
        EuchreLog(line);
    }
}

void Euchre_Game::StandingsClosed(EuchreStandingsDialog* dialog, int afterHand) {
    if (standingsDialog_ == dialog)
        standingsDialog_ = nullptr;
    // Only standings shown with afterHand 1 move the script on; closing them after any other call
    // leaves the game where it was.
    if (afterHand == 1)
        Cue(state_.gameOver ? S_NEW_GAME : S_START_HAND, 0);
}

// A game still running is given up only after a yes; a finished one is counted without a question.
// Both then start a hand with newGame set.
void Euchre_Game::NewGame() {
    if (!state_.gameOver) {
        if (ShowMessageBox(nullptr, "Are you sure you want to start\na new game?", "Euchre",
                           MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
            return;
        if (room_)
            room_->SilenceCharacters();
    } else {
        CountGame();
        EuchreLog("game over");
    }
    HideLabels();
    state_.newGame = 1;
    state_.gameOver = 0;
    // A nested script, such as the pick-up's, is dropped first so that it can't carry on into the
    // new game.
    if (kelScript* script = Script())
        script->SetScript(nullptr);
    Cue(S_START_HAND, 0);
}

// ---- the person's cards --------------------------------------------------------------------

bool Euchre_Game::IsCardLocked(EuchreCard* card) const {
    int seat = state_.current;
    if (seat < 0 || !card)
        return true;
    TREL* session = NetworkSessionExists() ? CurrentTREL() : nullptr;
    if (session && seat != session->MyPlayerNumber())
        return true;
    // HumanPlays doesn't clear awaitingHuman; PlaceCard does when the card lands. Until then
    // cardMoving is what stops a second card.
    return state_.seats[seat].computer || !state_.awaitingHuman || state_.cardMoving || card->GetHand() != seat;
}

bool Euchre_Game::IsOnTable(EuchreCard* card) const {
    // The whole card must lie inside the area: one 70 wide and 100 high fits with its left edge
    // from 145 to 412 and its top from 109 to 225.
    return card && card->GetLeft() >= 145 && card->GetLeft() + card->GetWidth() <= 482 && card->GetTop() >= 109 &&
           card->GetTop() + card->GetHeight() <= 325;
}

bool Euchre_Game::CheckHumanPlay(EuchreCard* card) {
    if (!card)
        return false;
    PlayRefusal why = state_.CheckPlay(state_.current, card->GetDeckPosition());
    if (why == PLAY_MUST_FOLLOW) {
        EuchreLog("invalid play");
        ShowMessageBox(nullptr, "You must follow suit.", "Invalid Play", MB_OK | MB_TASKMODAL);
    }
    return why == PLAY_OK;
}

void Euchre_Game::HumanPlays(EuchreCard* card) {
    if (!card)
        return;
    BoardRoom::EnableSaveMenu(0);
    if (room_)
        room_->IdleChatter(1);
    SendPlay(state_.seats[state_.current & 3].IndexOf(card->GetDeckPosition()));
}

// Decides for the local person through the same calls as the person's own choices, so a card still
// passes CheckHumanPlay. It does at most one thing a call and relies on being called again: first
// to start the wait, later to act.
void Euchre_Game::AutoplayStep() {
    if (!autoplay_ || !ai_ || standingsDialog_)
        return;
    int seat = state_.current;
    if (seat < 0 || !IsLocalHuman(seat)) {
        autoplayTick_ = 0;
        return;
    }
    int state = ScriptState();
    // A person takes a moment: the decision is made a few ticks after it
    // is asked for.
    int waiting = (bidDialog_ || trumpDialog_) ? 1 : state_.awaitingHuman ? 2 : 0;
    if (!waiting) {
        autoplayTick_ = 0;
        return;
    }
    if (!autoplayTick_) {
        autoplayTick_ = GameTick();
        return;
    }
    // An autoplayTick_ of 0 means that no wait has begun. If it began at tick 500, the decision
    // falls at 510, when the difference is no longer below 10.
    if (TickDiff(GameTick(), autoplayTick_) < kAutoplayTicks)
        return;
    autoplayTick_ = 0;
    if ((bidDialog_ || trumpDialog_) && state == S_ASK_BID) {
        int alone = 0;
        int bid = ai_->ChooseBid(state_, &alone);
        if (bid == kPass)
            HumanPasses();
        else
            HumanChooses(bid, alone);
        return;
    }
    if (!state_.awaitingHuman || state_.cardMoving)
        return;
    // The tray must be empty, or a second card would be added before the first discard has gone
    // through.
    if (state == S_PICK_UP && discardTray_ && discardTray_->IsVisible() && discardTray_->Count() == 0) {
        const EuchreSeat& s = state_.seats[seat];
        int index = ai_->ChooseDiscard(state_);
        if (EuchreCard* c = index >= 0 && index < s.count ? Card(s.hand[index]) : nullptr) {
            c->SavePriority();
            c->SavePosition();
            discardTray_->AddCard(c);
            if (DiscardTrayOkayButton* ok = discardTray_->GetOK())
                ok->Click();
        }
        return;
    }
    if (state == S_ASK_PLAY) {
        uint8_t card = ai_->ChoosePlay(state_);
        if (EuchreCard* c = Card(card))
            if (CheckHumanPlay(c))
                HumanPlays(c);
    }
}
