// Trick play, the Two-Hand stock play after each of the first 12 tricks,
// the end of a hand and the end of a game.
#include <cstdio>

#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleMelds.h"
#include "network/Frame.h"
#include "network/TREL.h"
#include "platform/Debug.h"
#include "scene/kelScript.h"
#include "table/BoardRoom.h"

namespace pinochle {

namespace {
int Delay(int kind) { return BoardRoom::SpeedDelay(kind); }
}  // namespace

// ---- trick play ------------------------------------------------------------------------

void PinochleGame::AskPlay(bool delay) {
    // A seat whose card already lies on the table is not asked again, so a repeated call for the
    // same turn does nothing.
    int seat = state_.seatToAct;
    if (state_.seats[seat].played >= 0)
        return;
    // For the person this only opens the input and returns; no state is cued, and the turn goes on
    // when HumanPlay() sends a card.
    if (IsLocalHuman(seat)) {
        awaitingInput_ = 1;
        SetReady(IsNetworkGame());
        view_->EnableSave(true);
        LogLine("the person's card");
        return;
    }
    if (!IsMyTurn()) {
        SetReady(true);
        return;
    }
    // With delay set no card is chosen yet: ST_ASK_PLAY is cued and the method ends. A call
    // without it plays at once.
    if (delay) {
        Cue(ST_ASK_PLAY, Delay(1));
        return;
    }
    ComputerPlay();
}

// The computer player's choice is checked only while the rules apply; a negative or illegal one is
// then replaced by the first legal card. Otherwise it comes back as it is, even when negative, so
// the caller has to test it.
int PinochleGame::ComputerCard(int seat) {
    ai_.SetSeatName(seat, view_->CharacterName(seat));
    int card = ai_.ChooseCard(seat, Skill(seat));
    if (state_.RulesApply() && (card < 0 || !state_.IsLegalPlay(card, nullptr)))
        card = state_.FirstLegalCard(seat);
    return card;
}

// Sends the choice as a card code and its place in the hand, and leaves the hand itself alone.
// With no usable card it logs the seat and sends nothing.
void PinochleGame::ComputerPlay() {
    int seat = state_.seatToAct;
    int card = ComputerCard(seat);
    int index = state_.seats[seat].IndexInHand(card);
    if (card < 0 || index < 0) {
        DebugPrintf("PINOCHLE: seat %d has no legal card\n", seat);
        return;
    }
    SendPlay(state_.cards[card].Code(), static_cast<uint8_t>(index));
}

// Plays a card for the seat to act. The card is found by its place in the hand, data[1], so the
// hand must still be in the order it had when that index was taken.
void PinochleGame::ApplyPlay(const PinochleMove& move) {
    int seat = state_.seatToAct;
    PinSeat& s = state_.seats[seat];
    int index = move.data[1];
    // Refuses a place past the end of the hand, and a second card from a seat that has already
    // played to this trick.
    if (index >= s.count || s.played >= 0) {
        DebugPrintf("PINOCHLE: seat %d can't play the card at %d\n", seat, index);
        return;
    }
    int card = s.hand[index];
    if (s.kind == 0) {
        if (state_.trickNumber == 1) {
            if (state_.IsPartnership())
                view_->SetStatus(seat, "");
            else
                view_->ShowScores();
        }
        state_.humanActed = 1;
        // Following the partner's winning card with the same card.
        int w = state_.TrickWinner();
        // This runs before NotePlay(), so the winner is that of the cards played earlier. Codes
        // are compared because the two copies of a card have different numbers: if the partner is
        // winning with one ace of spades and this seat adds the other, sameCard is set for spades.
        if (w >= 0 && w != seat && w == state_.Partner(seat) && state_.cards[state_.seats[w].played].Code() ==
                                                                    state_.cards[card].Code())
            s.sameCard[state_.cards[card].suit] = 1;
    }
    // Cleared before the play is noted, so that TalkPending() does not pick up a remark left from
    // an earlier card.
    pendingSpeech_ = -1;
    state_.NotePlay(seat, card);
    // The next state is set before the flight starts. If there is no flight to wait for, the timer
    // of 0 moves the script on; without it the trick would stop here.
    if (script_)
        script_->SetNextState(ST_CARD_ARRIVED);
    if (!view_->PlayFlight(seat, card, script_) && script_)
        script_->SetTimer(0);
}

void PinochleGame::CardArrived() { Talk(PSL_CARDPLAYED, script_, ST_NEXT_TURN, 0); }

void PinochleGame::TalkPending() { Talk(pendingSpeech_, script_, ST_GATHER, Delay(2)); }

void PinochleGame::GatherTrick() {
    // Works like the flight in ApplyPlay(): the next state comes first, and a trick without a
    // winner or a flight goes on through the timer.
    int winner = state_.GatherTrick();
    if (script_)
        script_->SetNextState(ST_CLOSE_TRICK);
    if ((winner < 0 || !view_->GatherFlight(winner, script_)) && script_)
        script_->SetTimer(0);
}

void PinochleGame::CloseTrick() {
    // The played cards are copied before state_.CloseTrick(), because the view is told of them
    // only afterwards, when the seats may no longer hold them.
    int16_t cards[kSeats];
    int n = 0;
    for (int i = 0; i < state_.SeatCount(); ++i)
        if (state_.seats[i].played >= 0)
            cards[n++] = state_.seats[i].played;
    state_.CloseTrick();
    view_->TrickClosed(cards, n);
    // The number is compared after the trick is closed, so a hand of 12 cards ends once
    // trickNumber stands at 13.
    if (!state_.IsTwoHand()) {
        if (state_.trickNumber > state_.HandSize())
            EndOfHand(0);
        else
            Talk(PSL_TRICKOVER, script_, ST_NEXT_TURN, 0);
        return;
    }
    // A Two-Hand hand runs past its hand size, since drawing refills the hands during the first 12
    // tricks and the cards held are then played out.
    if (state_.trickNumber > 24) {
        EndOfHand(0);
        return;
    }
    // Once the stock is gone there is neither a meld nor a draw after a trick, so play goes
    // straight to the next turn.
    if (!state_.StockHasCards()) {
        Talk(PSL_TRICKOVER, script_, ST_NEXT_TURN, 0);
        return;
    }
    int w = state_.trickWinner;
    int up = state_.turnedUp;
    // The trade is offered only to a trick winner who holds a nine of trump, and only while the
    // turned-up card is not a nine itself. It comes before the meld; a refusal leads to
    // ST_MELDS_TWOHAND as well.
    if (w >= 0 && up >= 0 && state_.cards[up].rank != NINE && state_.FindCard(w, NINE, state_.trumpSuit) >= 0)
        OfferDixTwoHand();
    else
        Talk(PSL_TRICKOVER, script_, ST_MELDS_TWOHAND, 0);
}

// ---- the Two-Hand stock ----------------------------------------------------------------

void PinochleGame::ShowMeldsTwoHand() {
    TwoHandMeld();
    for (int i = 0; i < state_.SeatCount(); ++i)
        view_->LayOutHand(i, LAYOUT_MELDS_TWOHAND);
}

void PinochleGame::TwoHandMeld() {
    // Only the winner of the trick may meld; with no winner the step is passed over and the draw
    // follows.
    int w = state_.trickWinner;
    if (w < 0) {
        Cue(ST_DRAW, 0);
        return;
    }
    // No state is cued for the person: the script waits until HumanTwoHandDone() cues ST_DRAW.
    if (IsLocalHuman(w)) {
        awaitingInput_ = 1;
        meldPhase_ = MELD_PHASE_MELDING;
        reviewedSeat_ = w;
        view_->OpenMeldPanel(w);
        LogLine("the person's meld");
        return;
    }
    // FindMeld() is the same search that serves the person's chosen cards, so for the computer the
    // whole hand is selected first. The selection has to be taken back afterwards, or the cards
    // would still count as chosen.
    state_.SetAllSelected(w, true);
    FindMeld(state_, w, false);
    state_.SetAllSelected(w, false);
    state_.seats[w].meldTotal = static_cast<int16_t>(state_.TotalMeld(w));
    view_->LayOutHand(w, LAYOUT_MELDS_TWOHAND);
    Talk(PSL_MELD, script_, ST_DRAW, Delay(2));
}

void PinochleGame::DrawFromStock() {
    // The winner of the trick draws first; the leader stands in when there is no winner.
    int w = state_.trickWinner >= 0 ? state_.trickWinner : state_.leader;
    int other = state_.NextSeat(w);
    Cue(ST_WAIT_DRAW, 0);
    int order[2] = {w, other};
    for (int k = 0; k < 2; ++k) {
        int seat = order[k];
        // Read before DrawCard(), which changes the answer. A card is shown face up if the stock
        // was already empty or if this draw empties it: when the winner takes the last stock card,
        // that card and the one the other seat then gets are both shown.
        bool turned = !state_.StockHasCards();
        int top = state_.deckTop;
        int card = state_.DrawCard(seat);
        drawn_[k] = card;
        if (card < 0)
            continue;
        char name[8];
        CardName(state_.cards[card].Code(), name);
        char line[96];
        std::snprintf(line, sizeof line, "%s picked %s from the deck at %d\n", view_->CharacterName(seat), name, top);
        DebugPrintf("PINOCHLE: %s", line);
        bool faceUp = turned || !state_.StockHasCards();
        view_->DrawFlight(seat, card, faceUp, nullptr);
        view_->UpdateStock();
    }
}

void PinochleGame::WaitForDraw() {
    // Cues itself again until no card is moving, so the hands are not laid out while a drawn card
    // is still in flight.
    if (view_->CardsMoving()) {
        Cue(ST_WAIT_DRAW, 1);
        return;
    }
    drawn_[0] = drawn_[1] = -1;
    Cue(ST_AFTER_DRAW, 0);
}

void PinochleGame::AfterDraw() {
    int layout = state_.StockHasCards() ? LAYOUT_MELDS_TWOHAND : LAYOUT_NORMAL;
    for (int i = 0; i < state_.SeatCount(); ++i)
        view_->LayOutHand(i, layout);
    Cue(ST_NEXT_TURN, Delay(2));
}

// ---- the end of a hand and of a game ---------------------------------------------------

void PinochleGame::EndOfHand(int step) {
    // The steps of a hand's end. Step 0 scores, then goes to 2, or through GameOver() to 1 when
    // the game is decided; 2 shows the standings and the last step starts a hand or a game. An
    // opened standings window cues nothing here, so step 3 must be called for from outside this
    // method.
    switch (step) {
    case 0:
        view_->HideTrump();
        state_.dealer = static_cast<int16_t>(state_.NextSeat(state_.dealer));
        state_.pileCount = 0;
        state_.ScoreHand();
        view_->ShowScores();
        CountGame(false, false);
        {
            char line[96];
            // Two scores are logged: South's against North's in Two-Hand, otherwise against
            // West's, which in a partnership belongs to the other side.
            int a = state_.SeatAtPosition(SOUTH), b = state_.SeatAtPosition(state_.IsTwoHand() ? NORTH : WEST);
            std::snprintf(line, sizeof line, "hand %d scored: %d (%+d) against %d (%+d)", state_.handNumber,
                          state_.seats[a].gameScore, state_.seats[a].handScore, state_.seats[b].gameScore,
                          state_.seats[b].handScore);
            LogLine(line);
        }
        if (state_.GameOverReached()) {
            GameOver();
            return;
        }
        // The script is not passed, so this talk cues no state and step 2 follows at once.
        Talk(PSL_HANDOVER, nullptr, 0, 0);
        EndOfHand(2);
        return;
    case 1: {
        int p0 = state_.SeatAtPosition(SOUTH);
        bool ahead;
        // Without partners South must be strictly ahead of every other seat; an equal score, such
        // as 100 to 100, is not ahead.
        if (state_.type == PGT_FOURHANDPINOCHLE) {
            ahead = true;
            for (int i = 0; i < kSeats; ++i)
                if (i != p0 && state_.seats[p0].gameScore <= state_.seats[i].gameScore)
                    ahead = false;
        } else {
            int other = state_.SeatAtPosition(state_.IsTwoHand() ? NORTH : WEST);
            ahead = state_.seats[p0].gameScore > state_.seats[other].gameScore;
        }
        if (ahead) {
            if (script_)
                script_->SetNextState(ST_END_HAND_2);
            view_->AnnounceTurn(script_, p0);
            if (script_)
                script_->SetTimer(0);
            return;
        }
        EndOfHand(2);
        return;
    }
    case 2:
        if (!view_->OpenStandings(true))
            EndOfHand(3);
        return;
    default:
        // Asked again because both paths, after an ordinary hand and after the last one, end in
        // this step.
        if (state_.GameOverReached()) {
            PlayAgain();
            return;
        }
        state_.NextHand();
        Cue(ST_NEXT_STEP, Delay(1));
        return;
    }
}

void PinochleGame::GameOver() {
    bool tie = false;
    int w = state_.GameWinner(&tie);
    // A tie is never counted as a victory, even if the seat returned is a person's.
    bool victory = !tie && view_->IsHumanCharacter(w);
    CountGame(true, victory);
    char line[64];
    std::snprintf(line, sizeof line, "game over: %s %s", PositionName(state_.seats[w].position), tie ? "ties" : "wins");
    LogLine(line);
    gameEnded_ = 1;
    // The last argument carries seat and outcome together: 2 when seat 2 wins, 102 when it ties.
    Talk(PSL_GAMEOVER, script_, ST_END_HAND_1, 0, w + (tie ? 100 : 0));
}

void PinochleGame::CountGame(bool played, bool victory) {
    if (IsNetworkGame())
        return;
    view_->CountGame(played, victory);
}

void PinochleGame::PlayAgain() {
    // Without a session a new game starts at once. With one, playAgain_ is set before the seats
    // are gone through, and a true PlayerReady() ends the method before the request is sent.
    TREL* session = Session();
    if (!session) {
        NewGame();
        return;
    }
    playAgain_ = 1;
    for (int i = 0; i < kSeats; ++i)
        if (state_.seats[i].kind != 0) {
            state_.seats[i].networkEnd = 1;
            if (PlayerReady(i))
                return;
        }
    SetReady(true);
    if (PlayerReady(session->MyPlayerNumber()))
        return;
    // Cleared first, so that SM_PLAYAGAIN does not carry parameters set for an earlier message.
    session->ClearParameters();
    session->SendParameters(net::SM_PLAYAGAIN);
    LogLine("play again");
}

}  // namespace pinochle
