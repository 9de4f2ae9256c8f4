// The turns on the table: the start of a turn, the person's and the
// computer's choices, a played card and its landing, draws, penalties,
// passes and skipped turns, the suit dialog, the announcement queue and
// the characters' remarks, and autoplay.
#include <cstdio>

#include "games/crazy/CrazyDialogs.h"
#include "games/crazy/CrazyGame.h"
#include "platform/MessageBox.h"
#include "scene/kelGame.h"
#include "scene/kelMotion.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace crazy;

namespace {

// Indexed by suit number; the callers mask with 3 to stay inside the four names.
const char* const kSuitNames[4] = {"spades", "clubs", "diamonds", "hearts"};

}  // namespace

// ---- the start of a turn --------------------------------------------------------------

void CrazyGame::StartTurn() {
    UpdateScoreLabels();
    // Input is closed while the turn is being set up, then follows the rules' answer. It is set
    // again after TurnStep, which may change that answer.
    SetHumanInput(0);
    rules_.BeginTurn();
    SetHumanInput(rules_.HumanInput());
    if (room_)
        room_->IdleChatter(1);
    int current = rules_.Current();
    // With several persons at one screen the message box has to come before the turn goes on, as
    // it is what uncovers the hand.
    if (HotSeat() && rules_.IsHuman(current))
        ShowTurnMessage();
    int next = rules_.TurnStep();
    SetHumanInput(rules_.HumanInput());
    Next(next);
}

// The cards are turned up only after the box is closed, which gives the person named time to take
// the seat.
void CrazyGame::ShowTurnMessage() {
    const char* name = SeatName(rules_.Current());
    char text[128], caption[64];
    std::snprintf(text, sizeof text, "%s's turn.  Click OK to see %s's cards.", name, name);
    std::snprintf(caption, sizeof caption, "%s's Turn", name);
    ShowMessageBox(nullptr, text, caption, MB_OK | MB_TASKMODAL);
    if (CrazyPlayer* p = CurrentPlayer())
        if (p->GetHand()) {
            // Brings the hand on the table in line with the rules before its faces are shown.
            SyncHand(rules_.Current());
            p->GetHand()->ShowFaces();
        }
}

// The counterpart of ShowTurnMessage: covers the hand again once OK is clicked. It does nothing
// for a computer seat or outside hot-seat play, and mustPass changes only the caption. Both
// callers run their rules step first, so the seat named is the one current after that step.
void CrazyGame::HideHandAfter(bool mustPass) {
    int current = rules_.Current();
    if (!HotSeat() || !rules_.IsHuman(current))
        return;
    const char* name = SeatName(current);
    char text[128], caption[64];
    std::snprintf(text, sizeof text, "Click OK to hide %s's cards.", name);
    if (mustPass)
        std::snprintf(caption, sizeof caption, "%s Must Pass", name);
    else
        std::snprintf(caption, sizeof caption, "End of %s's Turn", name);
    ShowMessageBox(nullptr, text, caption, MB_OK | MB_TASKMODAL);
    if (CrazyPlayer* p = CurrentPlayer())
        if (p->GetHand()) {
            SyncHand(current);
            p->GetHand()->LayOut(false);
        }
}

void CrazyGame::BeginHumanTurn() {
    int next = rules_.BeginHumanTurn();
    // Zero or more is a state to go to at once. A negative answer sets no next state, so the room
    // stays in this one until a card is played or the stock is drawn from, by click or by
    // AutoplayStep.
    if (next >= 0) {
        Next(next);
        return;
    }
    // Makes autoplay start a fresh wait for this turn.
    autoplayTick_ = -1;
    Log("the person's card");
}

void CrazyGame::BeginComputerTurn() {
    // Without a computer player, or with no card object for its choice, the turn becomes a draw.
    uint8_t card = ai_ ? ai_->ChooseCard(rules_) : kNoCard;
    if (CrazyCard* c = Card(card)) {
        PlayCard(c);
        return;
    }
    Next(STATE_DRAW);
}

// ---- a card played --------------------------------------------------------------------

void CrazyGame::PlayCard(CrazyCard* card) {
    if (!card)
        return;
    int current = rules_.Current();
    uint8_t code = card->Code();
    char line[64], name[4];
    CardName(code, name);
    std::snprintf(line, sizeof line, "%s plays %s", PositionName(current), name);
    Log(line);
    // The rules take the card first, so that SyncHand below lays out the hand without it.
    rules_.PlayCard(code);
    // The landing state is set and the timer cleared before the card moves, so the script stays
    // here until the move or the timer set below sends it on.
    if (kelScript* s = RoomScript()) {
        s->SetNextState(STATE_CARD_LANDED);
        s->ClearTimer();
    }
    CrazyPlayer* p = Player(current);
    CrazyHand* hand = p ? p->GetHand() : nullptr;
    if (hand) {
        SyncHand(current);
        hand->RetreatCursor();
    }
    card->SetMotion(nullptr);
    card->SetPriority(600);
    card->ShowFace();
    card->SetMoveSpeed(BoardRoom::SpeedDelay(3));
    if (room_ && room_->GetSoundB())
        room_->GetSoundB()->Play(kSoundCard, -1, nullptr);
    // At speed 0 there is no motion to report back to the script, so the card is placed directly
    // and a timer of 0 moves the script on.
    if (card->GetMoveSpeed() != 0) {
        card->SetMotion(new kelMoveTo(RoomScript(), CrazyTalon::kHomeX, CrazyTalon::kHomeY));
    } else {
        card->SetPosition(CrazyTalon::kHomeX, CrazyTalon::kHomeY);
        if (kelScript* s = RoomScript())
            s->SetTimer(0);
    }
    if (hand) {
        bool human = rules_.IsHuman(current);
        hand->LayOut(human);
        // In hot-seat play the hand is covered as soon as its card is played. After an eight it
        // stays open, because the person has yet to name a suit; SuitChosen covers it then.
        if (HotSeat() && human && RankOf(code) != EIGHT)
            hand->LayOut(false);
    }
}

void CrazyGame::CardLanded() {
    if (ownSound_)
        ownSound_->Play(kSoundLanded, -1, nullptr);
    UpdateScoreLabels();
    int current = rules_.Current();
    uint8_t code = rules_.Seat(current).cardPlayed;
    if (CrazyPlayer* p = Player(current))
        if (p->GetHand()) {
            SyncHand(current);
            // A person's hand stays face up, except in hot-seat play, where it does so only after
            // an eight. A computer's hand is laid out covered.
            p->GetHand()->LayOut(rules_.IsHuman(current) && (!HotSeat() || RankOf(code) == EIGHT));
        }
    if (talon_)
        talon_->Refresh(animation_, morph_);
    int next = rules_.CardLanded();
    // The queue has to wait until the person has named a suit; SuitChosen starts it.
    if (next == STATE_SUIT_DIALOG) {
        Next(STATE_SUIT_DIALOG);
        return;
    }
    // Reached for an eight only when no dialog is needed, so the suit is already the one in the
    // rules.
    if (RankOf(code) == EIGHT && !rules_.HandOver()) {
        char line[64];
        std::snprintf(line, sizeof line, "%s names %s", PositionName(current), kSuitNames[rules_.CurrentSuit() & 3]);
        Log(line);
    }
    Next(STATE_QUEUE, kLandedTicks);
}

// ---- the announcement queue -----------------------------------------------------------

void CrazyGame::StartQueue() {
    // The saved block has no room for waiting announcements, so saving is turned off before they
    // play.
    BoardRoom::EnableSaveMenu(0);
    rules_.SetQueueRunning(1);
    Next(STATE_PLAY_EVENTS);
}

// Starts one announcement per visit and comes back to the same state for the next. Only when none
// is left does QueueDone choose where the turn goes.
void CrazyGame::PlayQueue() {
    if (PlayNextEvent(STATE_PLAY_EVENTS))
        return;
    int next = rules_.QueueDone();
    Next(next, kQueueTicks);
}

// Returns 1 after starting an event and 0 when the queue is empty. The state given is the one the
// script enters next; on 0 PlayQueue replaces it with its own.
int CrazyGame::PlayNextEvent(int state) {
    kelScript* script = RoomScript();
    if (script)
        script->SetNextState(state);
    CrazyEvent e;
    if (!rules_.NextEvent(&e)) {
        if (room_)
            room_->IdleChatter(1);
        rules_.SetQueueRunning(0);
        if (script)
            script->SetTimer(0);
        return 0;
    }
    // An event that waits passes the script along, to be moved on by the effect. Otherwise the
    // effect gets null, and the timer set after the switch moves the script on while the effect
    // still plays.
    kelScript* caller = e.waits ? script : nullptr;
    // The suit marker stands over the talon as its edge places it.
    if (e.kind == EVENT_SUIT && talon_)
        talon_->RefreshThickness();
    CrazyStage stage = Stage();
    static const char* const kPictures[] = {"reverse", "draw", "skip", "queen of spades"};
    // kPictures is indexed from EVENT_KING, so the kinds king, two, jack and queen must stay
    // consecutive and in that order.
    if (e.kind >= EVENT_KING && e.kind <= EVENT_QUEEN) {
        char line[48];
        std::snprintf(line, sizeof line, "picture %s", kPictures[e.kind - EVENT_KING]);
        Log(line);
    } else if (e.kind == EVENT_SUIT) {
        char line[48];
        std::snprintf(line, sizeof line, "suit marker %s", kSuitNames[e.a & 3]);
        Log(line);
    }
    switch (e.kind) {
    case EVENT_SPEECH:
        Speak(e.seat, e.a, e.b, caller);
        break;
    case EVENT_KING:
        // The indicator turns with no caller; of the two effects only the picture can move the
        // script on.
        if (indicator_)
            indicator_->Rotate(e.a, ownSound_, nullptr);
        if (animation_)
            animation_->SetScript(new VeryCrazyAnimationScript(kPictureReverse, stage, caller));
        break;
    case EVENT_TWO:
        if (animation_)
            animation_->SetScript(new VeryCrazyAnimationScript(DrawPicture(e.a), stage, caller));
        break;
    case EVENT_JACK:
        if (animation_)
            animation_->SetScript(new VeryCrazyAnimationScript(kPictureSkip, stage, caller));
        break;
    case EVENT_QUEEN:
        if (animation_)
            animation_->SetScript(new VeryCrazyAnimationScript(kPictureQueen, stage, caller));
        break;
    case EVENT_SUIT:
        if (eight_)
            eight_->ShowSuit(e.a, stage, caller);
        break;
    default:
        if (caller)
            caller->SetTimer(0);
        break;
    }
    if (!e.waits && script)
        script->SetTimer(0);
    return 1;
}

// An event without a valid seat is spoken by a random computer seat. If that gives no character
// either, the caller's timer is set to 0 so the queue does not stop on a missing voice.
void CrazyGame::Speak(int seat, int situation, int generic, kelScript* caller) {
    if (!rules_.ValidSeat(seat))
        seat = rules_.RandomComputerSeat();
    BoardCharacter* c = rules_.ValidSeat(seat) ? Character(seat) : nullptr;
    if (c)
        c->DoLipSyncComplete(situation, generic, 0.5, 1.0, caller, 0);
    else if (caller)
        caller->SetTimer(0);
}

// ---- draws, penalties, passes ---------------------------------------------------------

void CrazyGame::StartHitScript(int cards) {
    kelScript* script = RoomScript();
    if (!script)
        return;
    // With no cards to draw there is no script to run, and the timer leads straight to the state
    // the caller has set.
    if (cards > 0) {
        char line[64];
        std::snprintf(line, sizeof line, "%s draws %d", PositionName(rules_.Current()), cards);
        Log(line);
        // While this script is attached CanHumanAct answers false, so the person cannot act in the
        // middle of a draw.
        script->SetScript(new CrazyHitScript(this, cards));
    } else {
        script->SetTimer(0);
    }
}

void CrazyGame::Draw(bool fromClick) {
    DrawOrder order = rules_.Draw(fromClick);
    // A pass needs no drawing, so the order's card count is not used.
    if (order.next == STATE_PASS) {
        Next(STATE_PASS);
        return;
    }
    if (kelScript* script = RoomScript()) {
        script->SetScript(nullptr);
        script->SetNextState(order.next);
        // This must come before StartHitScript, which sets the timer to 0 for an order of no
        // cards; clearing it afterwards would leave the script waiting.
        script->ClearTimer();
    }
    StartHitScript(order.cards);
}

void CrazyGame::TakePenalty() {
    // A script still attached is dropped before the penalty is taken, as the drawing script takes
    // its place.
    if (kelScript* script = RoomScript())
        script->SetScript(nullptr);
    DrawOrder order = rules_.TakePenalty();
    if (kelScript* script = RoomScript()) {
        script->SetNextState(order.next);
        script->ClearTimer();
    }
    StartHitScript(order.cards);
}

void CrazyGame::Pass() {
    char line[48];
    // The line is written before the rules act, so it names the seat that passes.
    std::snprintf(line, sizeof line, "%s passes", PositionName(rules_.Current()));
    Log(line);
    int next = rules_.Pass();
    HideHandAfter(true);
    Next(next);
}

void CrazyGame::EndSkippedTurn() {
    char line[48];
    std::snprintf(line, sizeof line, "%s loses the turn", PositionName(rules_.Current()));
    Log(line);
    int next = rules_.EndSkippedTurn();
    HideHandAfter(false);
    Next(next);
}

// ---- the suit after the person's eight ------------------------------------------------

void CrazyGame::ShowSuitDialog() {
    // Built at the first eight and kept, so later ones only open it again.
    if (!suitDialog_) {
        suitDialog_ = new SuitDialog;
        if (!suitDialog_)
            return;
        suitDialog_->SetPicture(SuitDialog::kPicture);
        suitDialog_->Center();
        suitDialog_->MoveTo(140, 120);
        suitDialog_->Build();
    }
    // Autoplay hands over the suit it chose along with the eight; -1 stands for no choice. The
    // value is cleared afterwards so that it cannot serve for a later eight.
    suitDialog_->Open(autoplay_ ? autoplaySuit_ : -1);
    autoplaySuit_ = -1;
    Next(STATE_SUIT_CHOSEN);
}

void CrazyGame::SuitChosen() {
    int suit = suitDialog_ ? suitDialog_->GetChosenSuit() : rules_.CurrentSuit();
    if (suitDialog_)
        suitDialog_->Hide();
    int current = rules_.Current();
    if (HotSeat())
        if (CrazyPlayer* p = Player(current))
            if (p->GetHand())
                p->GetHand()->ShowBacks();
    char line[64];
    std::snprintf(line, sizeof line, "%s names %s", PositionName(current), kSuitNames[suit & 3]);
    Log(line);
    // The rules must have the suit before the queue state is entered, as the announcements are
    // played from there.
    rules_.AnnounceHumanSuit(suit);
    Next(STATE_QUEUE);
}

void CrazyGame::ResumeAtFirstHuman() {
    int next = rules_.ResumeAtFirstHuman();
    SetHumanInput(rules_.HumanInput());
    Next(next);
}

// ---- what the cards and the stock ask -------------------------------------------------

bool CrazyGame::CanHumanAct() {
    kelScript* script = RoomScript();
    // A person can act only when no deal or draw script is attached to the room script, the rules
    // accept input, and the current seat is a person's.
    return script && !script->GetScript() && rules_.HumanInput() && rules_.IsHuman(rules_.Current());
}

bool CrazyGame::AwaitingCard() {
    kelScript* script = RoomScript();
    return script && script->GetState() == STATE_HUMAN_TURN;
}

bool CrazyGame::CardPlayedThisTurn() {
    // The seat is tested first because it is then used to look up the record.
    return rules_.ValidSeat(rules_.Current()) && rules_.Seat(rules_.Current()).cardPlayed != kNoCard;
}

bool CrazyGame::IsPlayable(CrazyCard* card) { return card && rules_.IsPlayable(rules_.Current(), card->Code()); }

void CrazyGame::RefuseCard() {
    if (ownSound_)
        ownSound_->Play(kSoundRefused, -1, nullptr);
    Log("the card can't be played");
}

void CrazyGame::DrawFromStock() {
    // A person's draw ends the pre-game, as RoomCrazy::IsPreGame then reports.
    if (rules_.IsHuman(rules_.Current()))
        rules_.ClearPreGame();
    Draw(true);
}

// ---- autoplay -------------------------------------------------------------------------

void CrazyGame::SetAutoplay(bool on) {
    autoplay_ = on;
    autoplayTick_ = -1;
}

void CrazyGame::AutoplayStep() {
    // Called on every room update. Whenever the person cannot act, the wait is forgotten, so the
    // next chance to play starts with a full delay.
    if (!autoplay_ || !ai_ || !CanHumanAct() || !AwaitingCard()) {
        autoplayTick_ = -1;
        return;
    }
    int now = GameTick();
    // -1 means no wait is running: the first call only fixes the tick at which to play. If that is
    // 1030, a call at 1010 finds a difference of -20 and returns, and one at 1030 plays.
    if (autoplayTick_ == -1) {
        autoplayTick_ = TickAfter(now, BoardRoom::SpeedDelay(1));
        return;
    }
    if (TickDiff(now, autoplayTick_) < 0)
        return;
    autoplayTick_ = -1;
    // Choosing a card can change the rules' current suit, so the suit in force is kept here and
    // put back on both paths.
    int suit = rules_.CurrentSuit();
    CrazyCard* card = Card(ai_->ChooseCard(rules_));
    if (card && IsPlayable(card)) {
        // For an eight the suit chosen with it must be read before the old one is put back;
        // ShowSuitDialog passes it to the dialog.
        autoplaySuit_ = RankOf(card->Code()) == EIGHT ? rules_.CurrentSuit() : -1;
        rules_.SetCurrentSuit(suit);
        BoardRoom::EnableSaveMenu(0);
        PlayCard(card);
    } else {
        rules_.SetCurrentSuit(suit);
        DrawFromStock();
    }
}
