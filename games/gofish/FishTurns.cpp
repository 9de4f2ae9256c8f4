// The room script's states of a Go Fish hand from the pond's filling to the
// standings, the remarks the characters make, and the balloons.
#include <cstdio>

#include "games/gofish/FishComputer.h"
#include "games/gofish/FishGame.h"
#include "games/gofish/FishLayout.h"
#include "scene/kelCycle.h"
#include "scene/kelGame.h"
#include "scene/kelMotion.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace fish;

namespace {

int D1() { return BoardRoom::SpeedDelay(1); }
int D2() { return BoardRoom::SpeedDelay(2); }

bool SpeechOn() {
    Game* game = TheGame();
    return game && game->SpeechOn() != 0;
}

// Without a shell game animations count as on, while SpeechOn counts speech as off.
bool AnimationsOn() {
    Game* game = TheGame();
    return !game || game->AnimationsOn() != 0;
}

int GameSpeed() {
    Game* game = TheGame();
    return game ? game->GameSpeed() : 0;
}

// Drops the countdown, so the script moves on by a cue instead: a finished motion, cycler, speech
// or sub-script, or the person's action.
void Wait(kelScript* s) {
    if (s)
        s->ClearTimer();
}

}  // namespace

// Runs one state of the room script. A state normally names its successor and then either sets a
// timer or hands the script to something that will cue it; a state that did neither would stall
// the hand.
void FishGame::EnterState(int state, kelScript* s) {
    if (!s)
        return;
    // Saving, the choosers and the input phase are reset on every entry, so a state that needs
    // them has to switch them on again itself.
    BoardRoom::EnableSaveMenu(0);
    ShowChoosers(false);
    rules_.SetInputPhase(INPUT_NONE);
    FishPlayer* current = CurrentPlayer();
    FishHand* hand = current ? current->Hand() : nullptr;
    switch (state) {
    case STATE_NEW_HAND:
        SetUpHand();
        [[fallthrough]];
    case STATE_DEAL:
        s->SetScript(new FishDealScript(this));
        break;
    case STATE_FILL_POND:
        FillPond();
        // No seat holding cards: the hand is over at once.
        s->SetNextState(rules_.AdvanceTurn() ? STATE_ASK : STATE_HAND_CHECK);
        s->SetTimer(30);
        break;
    case STATE_ASK: StateAsk(s); break;
    case STATE_ASKED: StateAsked(s); break;
    case STATE_ANSWER: StateAnswer(s); break;
    case STATE_TAKE: StateTake(s); break;
    case STATE_GO_FISH: StateGoFish(s); break;
    case STATE_FISH: StateFish(s); break;
    case STATE_NO_FISH:
        if (FishPlayer* asked = AskedPlayer())
            if (asked->Balloon())
                asked->Balloon()->Hide();
        s->SetNextState(STATE_HAND_CHECK);
        s->SetTimer(15);
        break;
    case STATE_BOOK_CHECK: StateBookCheck(s); break;
    case STATE_BOOK: StateBook(s); break;
    case STATE_BOOK_PAUSE:
        s->SetNextState(STATE_SPARKLE);
        s->SetTimer(D2());
        break;
    case STATE_SPARKLE: StateSparkle(s); break;
    case STATE_BOOK_DONE: StateBookDone(s); break;
    case STATE_NEXT_TURN: StateNextTurn(s); break;
    case STATE_HAND_CHECK: StateHandCheck(s); break;
    case STATE_HUMAN_WON:
        s->SetNextState(STATE_STANDINGS);
        if (room_)
            room_->AnnounceTurn(s, SeatName(0));
        else
            s->SetTimer(0);
        break;
    case STATE_STANDINGS:
        ShowStandings();
        s->SetNextState(STATE_AFTER_STANDINGS);
        s->SetTimer(0);
        break;
    case STATE_AFTER_STANDINGS: StateAfterStandings(s); break;
    default: break;
    }
    (void)hand;
}

// ---- asking ---------------------------------------------------------------------------

void FishGame::StateAsk(kelScript* s) {
    rules_.BeginAsk();
    int turn = rules_.Turn();
    FishPlayer* current = CurrentPlayer();
    if (room_)
        room_->SetTurnCharacter(current ? current->GetCharacter() : nullptr);
    // The turn needs cards in hand and at least one other seat with cards to ask; otherwise the
    // hand check decides how to go on.
    bool someone = false;
    for (int seat = 0; seat < kSeats; ++seat)
        someone = someone || (seat != turn && rules_.HandCount(seat) > 0);
    if (rules_.HandCount(turn) == 0 || !someone) {
        Next(STATE_HAND_CHECK, 0);
        return;
    }
    if (rules_.IsHuman(turn)) {
        // Of the states here, this one alone turns the save menu back on. The rules are then
        // between steps, with no cards on the move, and a restored game can start again from
        // STATE_ASK.
        BoardRoom::EnableSaveMenu(1);
        rules_.SetInputPhase(INPUT_ASK);
        ShowChoosers(true);
        Log("the person's ask");
        // No next state is set on this path: the person's choice has to move the script on.
        Wait(s);
        return;
    }
    AskChoice ask = ChooseAsk(rules_, rules_.Seat(turn).skill);
    if (ask.seat == kNoSeat) {
        Next(STATE_HAND_CHECK, 0);
        return;
    }
    rules_.SetAskedSeat(ask.seat);
    rules_.SetAskedRank(ask.rank);
    Next(STATE_ASKED, 0);
}

void FishGame::StateAsked(kelScript* s) {
    int turn = rules_.Turn();
    // The asked seat and rank must be set by now, since Ask works from them.
    rules_.Ask();
    char rank[8], line[96];
    RankName(rules_.AskedRank(), rank);
    std::snprintf(line, sizeof line, "%s asks %s for %ss", SeatName(turn), SeatName(rules_.AskedSeat()), rank);
    Log(line);
    s->SetNextState(STATE_ANSWER);
    // The person's own ask gets no balloon and no remark, so the script goes straight to the
    // answer.
    if (rules_.IsHuman(turn)) {
        s->SetTimer(0);
        return;
    }
    ShowAskBalloon();
    Wait(s);
    Speak(TALK_ASK, 0, s);
}

// The answer has three ways on: cards to hand over lead to the take, a person without them must
// press the button, and a computer seat without them goes to its go-fish reply after a pause.
void FishGame::StateAnswer(kelScript* s) {
    bool humanTurn = rules_.IsHuman(rules_.Turn());
    // The pause after a computer's ask grows with the speed setting: a D1 of 60 ticks would give
    // 60 / 4 + 30 = 45.
    int pause = humanTurn ? 15 : D1() / 4 + 30;
    if (rules_.CollectAskedCards()) {
        s->SetNextState(STATE_TAKE);
        s->SetTimer(pause);
        return;
    }
    if (rules_.IsHuman(rules_.AskedSeat())) {
        if (button_)
            button_->Arm();
        Log("the person's go fish");
        Wait(s);
        return;
    }
    s->SetNextState(STATE_GO_FISH);
    s->SetTimer(humanTurn ? 30 : D1() / 4 + 30);
}

void FishGame::StateTake(kelScript* s) {
    // Getting cards keeps the turn, so after the book check the same seat asks again.
    rules_.SetTurnPasses(0);
    // After a computer's ask this is the second toggle of a pair: ShowAskBalloon made the first.
    // When no cards change hands, ShowGoFishBalloon makes the second instead.
    if (FishPlayer* asked = AskedPlayer())
        if (asked->Hand())
            asked->Hand()->ToggleMarkers();
    FishPlayer* current = CurrentPlayer();
    if (current && current->Balloon())
        current->Balloon()->Hide();
    if (current && current->Hand())
        current->Hand()->Layout(true);
    s->SetNextState(STATE_BOOK_CHECK);
    s->SetScript(new FishTakeCardsScript(this));
}

void FishGame::StateGoFish(kelScript* s) {
    // Set before the fishing starts, so that revealing a card of the asked rank can still give the
    // turn back.
    rules_.SetTurnPasses(1);
    s->SetNextState(STATE_FISH);
    ShowGoFishBalloon();
    Log("go fish");
    if (!FishRules::ValidSeat(rules_.AskedSeat()) || rules_.IsHuman(rules_.AskedSeat())) {
        s->SetTimer(0);
        return;
    }
    // Wait comes before Speak because Speak sets the timer itself when nobody can talk; in the
    // other order that timer would be cleared and the script would hang.
    Wait(s);
    Speak(TALK_GO_FISH, D1() / 2 + 90, s);
}

void FishGame::StateFish(kelScript* s) {
    if (FishPlayer* asked = AskedPlayer())
        if (asked->Balloon())
            asked->Balloon()->Hide();
    FishPlayer* current = CurrentPlayer();
    if (current && current->Hand())
        current->Hand()->Layout(true);
    // With an empty pond the turn still passes: STATE_NO_FISH leads to the hand check, which ends
    // the hand or sends it on to the next turn.
    if (rules_.PondCount() > 0) {
        s->SetNextState(STATE_BOOK_CHECK);
        StartGoFish(rules_.Turn(), s);
        return;
    }
    if (current && current->Hand())
        current->Hand()->Layout(true);
    s->SetNextState(STATE_NO_FISH);
    s->SetTimer(60);
}

// Fishes for the asker or for an asked seat that ran out. The caller sets the script's next state
// first, because this only attaches the sub-script.
void FishGame::StartGoFish(int fisher, kelScript* s) { s->SetScript(new FishGoFishScript(this, fisher)); }

// ---- books ----------------------------------------------------------------------------

void FishGame::StateBookCheck(kelScript* s) {
    int turn = rules_.Turn();
    if (rules_.FindBook(turn)) {
        s->SetNextState(STATE_BOOK);
    } else {
        if (FishPlayer* current = CurrentPlayer())
            if (current->Hand())
                current->Hand()->Layout(true);
        s->SetNextState(STATE_NEXT_TURN);
    }
    s->SetTimer(15);
}

void FishGame::StateBook(kelScript* s) {
    int turn = rules_.Turn();
    FishPlayer* current = CurrentPlayer();
    if (rules_.IsHuman(turn))
        rules_.SetInputPhase(INPUT_BOOK);
    // The rank is kept in a member because StateBookDone needs it two states later, when these
    // cards have left the hand and FindBook can no longer report them.
    bookRank_ = rules_.FindBook(turn);
    uint8_t codes[4];
    rules_.LayDownBook(turn, bookRank_, codes);
    if (current)
        current->ShowBooks(rules_.Seat(turn).books);
    s->SetNextState(STATE_BOOK_PAUSE);
    // The shown hand is matched to the rules and laid out again before its next position is read,
    // so the book's cards start from where the shortened hand ends.
    SyncHand(turn);
    FishHand* hand = current ? current->Hand() : nullptr;
    if (hand)
        hand->Layout(true);
    char rank[8], line[96];
    RankName(bookRank_, rank);
    std::snprintf(line, sizeof line, "%s lays down a book of %ss", SeatName(turn), rank);
    Log(line);
    bool horizontal = hand && hand->GetSpread() == SPREAD_RIGHT;
    int baseX = hand ? hand->GetNextX() : 0, baseY = hand ? hand->GetNextY() : 0;
    Wait(s);
    bool cued = false;
    for (int k = 0; k < 4; ++k) {
        FishCard* card = deck_ ? deck_->FindCode(codes[k]) : nullptr;
        book_[k] = card;
        if (!card)
            continue;
        card->SetOwner(nullptr);
        // The cards start fanned out in reverse: for k = 0 to 3 the offsets are 60, 40, 20 and 0
        // across, or 51, 34, 17 and 0 down.
        card->SetPosition(baseX + (horizontal ? (3 - k) * 20 : 0), baseY + (horizontal ? 0 : (3 - k) * 17));
        card->ShowFace();
        card->SetPriority(1000);
        card->SetMoveSpeed(BoardRoom::SpeedDelay(3));
        // Just the fourth card cues the script, so the four moves advance it once and not four
        // times.
        card->SetMotion(new kelMoveTo(k == 3 ? s : nullptr, BookCardX(k), kBookCardY));
        cued = cued || k == 3;
    }
    // If the fourth card was not found, nothing will cue the script, so the timer moves it on.
    if (!cued)
        s->SetTimer(0);
}

void FishGame::StateSparkle(kelScript* s) {
    s->SetNextState(STATE_BOOK_DONE);
    // With animations off the cards vanish at once, and the sparkles and their sound are skipped.
    if (!AnimationsOn()) {
        for (FishCard* card : book_)
            if (card)
                card->Hide();
        s->SetTimer(0);
        return;
    }
    Wait(s);
    bool cued = false;
    for (int k = 0; k < 4; ++k) {
        kelProp* sparkle = sparkles_[k];
        FishCard* card = book_[k];
        if (!sparkle || !card)
            continue;
        sparkle->SetPosition(card->GetX() - 10, card->GetY() - 10);
        sparkle->SetCel(0);
        // The cycle speed has a floor of 5: a game speed of 3 gives 5, while 8 stays 8.
        sparkle->SetCycleSpeed(GameSpeed() > 5 ? GameSpeed() : 5);
        // A sparkle of one cel would never reach its end.
        bool cues = k == 3 && sparkle->GetLastCel() > 0;
        sparkle->SetCycler(new kelCycleForwardTo(sparkle->GetLastCel(), cues ? s : nullptr));
        sparkle->Show();
        // The fade gets no script to cue; the fourth sparkle does that, or the timer below when it
        // cannot.
        card->FadeOut(nullptr);
        cued = cued || cues;
    }
    if (room_ && room_->GetSoundA())
        room_->GetSoundA()->Play(kSoundSparkle);
    if (!cued)
        s->SetTimer(0);
}

void FishGame::StateBookDone(kelScript* s) {
    for (kelProp* sparkle : sparkles_)
        if (sparkle)
            sparkle->Hide();
    // The loop takes the slots by reference so that they are emptied too, and no card of this book
    // is left for the next one.
    for (FishCard*& card : book_) {
        if (card)
            card->Hide();
        card = nullptr;
    }
    int turn = rules_.Turn();
    rules_.BookDone(turn, bookRank_);
    FishPlayer* current = CurrentPlayer();
    if (current && current->Hand())
        current->Hand()->Layout(true);
    // A book that empties the hand ends the turn without a remark. The seat fishes one card if the
    // pond has any, and the hand check then decides whether play goes on.
    if (rules_.HandCount(turn) == 0) {
        s->SetNextState(STATE_HAND_CHECK);
        rules_.SetTurnPasses(1);
        if (rules_.PondCount() > 0)
            StartGoFish(turn, s);
        else
            s->SetTimer(30);
        return;
    }
    // A hand can hold a second book, which is laid down before the turn moves on.
    s->SetNextState(rules_.FindBook(turn) ? STATE_BOOK : STATE_NEXT_TURN);
    Wait(s);
    Speak(TALK_BOOK, 30, s);
}

// ---- the next turn and the end of the hand --------------------------------------------

void FishGame::StateNextTurn(kelScript* s) {
    s->SetNextState(STATE_ASK);
    int asked = rules_.AskedSeat();
    bool waits = false;
    // An asked seat without cards fishes one, or remarks on being out when the pond is empty.
    // Either way the script is cued or timed from there, so the zero timer at the end must be left
    // out.
    if (FishRules::ValidSeat(asked) && rules_.HandCount(asked) == 0) {
        waits = true;
        Wait(s);
        if (rules_.PondCount() == 0)
            Speak(TALK_OUT_OF_CARDS, 30, s);
        else
            StartGoFish(asked, s);
    }
    // A kept turn skips AdvanceTurn, so the same seat asks again. When the turn passes and no seat
    // in play holds cards, this replaces the STATE_ASK set above.
    if (rules_.TurnPasses() && !rules_.AdvanceTurn())
        s->SetNextState(STATE_HAND_CHECK);
    if (!waits)
        s->SetTimer(0);
}

void FishGame::StateHandCheck(kelScript* s) {
    // Play goes on through STATE_NEXT_TURN and not straight to the ask, since that state refills
    // the asked seat and moves the turn.
    if (!rules_.AllCardsGone() && rules_.AnyCardsHeld()) {
        s->SetNextState(STATE_NEXT_TURN);
        s->SetTimer(0);
        return;
    }
    // The win must be counted before the log line and the test for the end of the game read
    // handWins.
    rules_.AwardHand();
    char line[128];
    // n is the write offset for the next piece. Even with four players and the longest 16-bit
    // numbers the text takes 16 + 28 + 11 + 28 = 83 characters, which fits the 128.
    int n = std::snprintf(line, sizeof line, "hand over: books");
    for (int seat = 0; seat < rules_.PlayerCount(); ++seat)
        n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %d", rules_.Seat(seat).books);
    n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), ", hand wins");
    for (int seat = 0; seat < rules_.PlayerCount(); ++seat)
        n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %d", rules_.Seat(seat).handWins);
    Log(line);
    // A game won by seat 0 is announced first; both ways lead to the standings.
    s->SetNextState(rules_.Seat(0).handWins >= kWinsForGame ? STATE_HUMAN_WON : STATE_STANDINGS);
    Wait(s);
    Speak(TALK_HAND_OVER, 0, s);
}

void FishGame::StateAfterStandings(kelScript* s) {
    // Several leaders can win one hand together. If seats 0 and 2 both reach three wins,
    // GameWinner returns the first of them, 0, and the game is recorded as won by seat 0.
    int winner = rules_.GameWinner();
    if (winner != kNoSeat) {
        char line[64];
        std::snprintf(line, sizeof line, "game over: %s", SeatName(winner));
        Log(line);
        RecordGame(true, winner == 0);
        s->SetNextState(STATE_NEW_GAME);
    } else {
        s->SetNextState(STATE_NEW_HAND);
    }
    s->SetTimer(0);
}

// ---- the remarks and the balloons -----------------------------------------------------

void FishGame::Speak(int kind, int ticks, kelScript* caller, int cards) {
    // An ask runs as its own script on the room script, and caller and ticks go unused. On a
    // person's turn nothing happens here, not even a cue, so StateAsked returns before calling
    // this.
    if (kind == TALK_ASK) {
        if (!rules_.IsHuman(rules_.Turn()))
            if (kelScript* room = RoomScript())
                room->SetScript(new FishAskScript(this));
        return;
    }
    // Chosen before the speech setting is looked at, so the random draws in ChooseRemark happen
    // with speech off as well.
    Remark r = rules_.ChooseRemark(kind, cards);
    BoardCharacter* speaker = r.Said() ? Character(r.seat) : nullptr;
    // A spoken remark cues the caller when it is done; if nobody speaks, the caller's timer is set
    // to ticks instead. Doing both would advance the script twice.
    if (speaker && speaker->IsComputer() && SpeechOn()) {
        speaker->DoLipSyncComplete(r.first, r.second, r.chance, r.importance, caller, 0);
        return;
    }
    if (caller)
        caller->SetTimer(ticks);
}

void FishGame::ShowAskBalloon() {
    // The markers are toggled before the balloon test, so they change even when no balloon is
    // shown.
    FishPlayer* asked = AskedPlayer();
    if (asked && asked->Hand())
        asked->Hand()->ToggleMarkers();
    FishPlayer* current = CurrentPlayer();
    // The question is written out when speech is off, or when the balloons option asks for text as
    // well as speech.
    if (!current || !current->Balloon() || (SpeechOn() && !rules_.Balloons()))
        return;
    char rank[8], text[96];
    RankName(rules_.AskedRank(), rank);
    std::snprintf(text, sizeof text, "%s, do you have any %ss?", SeatName(rules_.AskedSeat()), rank);
    current->Balloon()->SetText(text);
    current->Balloon()->Show();
}

void FishGame::ShowGoFishBalloon() {
    // The asker's question is hidden first, even if no reply balloon follows.
    FishPlayer* current = CurrentPlayer();
    if (current && current->Balloon())
        current->Balloon()->Hide();
    FishPlayer* asked = AskedPlayer();
    if (!asked)
        return;
    if (asked->Hand())
        asked->Hand()->ToggleMarkers();
    // A person who was asked has answered with the button, so the reply balloon is for computer
    // seats.
    if ((!SpeechOn() || rules_.Balloons()) && !asked->IsHuman() && asked->Balloon()) {
        asked->Balloon()->SetText("Go fish!");
        asked->Balloon()->Show();
    }
}
