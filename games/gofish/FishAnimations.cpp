// The sub-scripts of the Go Fish room script: the deal, the grabs that carry
// an asked seat's cards to the asker, the fishing rod drawing from the
// pond, and a computer's spoken question.
#include <cstdio>

#include "games/gofish/FishGame.h"
#include "games/gofish/FishLayout.h"
#include "scene/kelMotion.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace fish;

namespace {

// The grab picture and its two sound cels by the asked seat's position
// (row) and the asker's (column).
struct Grab {
    // soundA and soundB are compared with a grab's counter after it has been raised, so a value of
    // 11 sounds while cel 10 is on display.
    int view, soundA, soundB;
};
// The diagonal, where the asked seat and the asker would be the same, holds zeros. Cards going
// from the bottom seat (0) to the left seat (1) use row 0, column 1: picture 2480, with sounds at
// counts 11 and 18.
constexpr Grab kGrabs[4][4] = {
    {{0, 0, 0}, {2480, 11, 18}, {2482, 10, 15}, {2481, 11, 20}},
    {{2496, 9, 14}, {0, 0, 0}, {2495, 9, 16}, {2494, 9, 16}},
    {{2487, 9, 14}, {2488, 9, 14}, {0, 0, 0}, {2486, 9, 15}},
    {{2491, 9, 15}, {2492, 9, 15}, {2490, 9, 16}, {0, 0, 0}},
};
// The fishing picture by the fisher's position.
constexpr int kFishingViews[4] = {2479, 2497, 2498, 2493};

// A script that passes itself as caller waits for the sound to bring it to its next state. Without
// a sound object its timer is set to 0 instead, or it would stay where it is.
void Play(kelSound* sound, int number, kelScript* caller = nullptr) {
    if (sound)
        sound->Play(number, -1, caller);
    else if (caller)
        caller->SetTimer(0);
}

kelSound* SoundA() { return CurrentBoardRoom() ? CurrentBoardRoom()->GetSoundA() : nullptr; }
kelSound* SoundB() { return CurrentBoardRoom() ? CurrentBoardRoom()->GetSoundB() : nullptr; }

// The sub-script ends: the room script goes on after ticks.
void EndSubScript(FishGame* game, int ticks) {
    // The room script gets its timer before the sub-script is taken off it. Each caller makes this
    // its last act, after setting any next state the room script needs.
    kelScript* room = game->RoomScript();
    if (!room)
        return;
    room->SetTimer(ticks);
    room->SetScript(nullptr);
}

// A seat without a player counts as position 0, the bottom, so the result can always index the
// tables.
int PositionOf(FishGame* game, int seat) {
    FishPlayer* p = game->Player(seat);
    return p ? p->Position() : 0;
}

}  // namespace

// ---- the deal -------------------------------------------------------------------------

void FishDealScript::SetState(int state) {
    // State 0 prepares the deck, state 1 deals one card, and state 2 counts it and returns to
    // state 1 until the deal is complete. The base call comes first, so that a SetNextState below
    // overrides the plain step to the following state.
    kelScript::SetState(state);
    FishRules& rules = game_->Rules();
    BoardRoom* room = game_->Room();
    switch (state) {
    case 0: {
        target_ = rules.NextSeat(rules.Dealer());
        if (room)
            room->ShowTurnMarker(game_->Character(rules.Dealer()));
        // All cards start hidden and without an owner. Priorities fall with the index, from 104
        // for card 0 to 53 for card 51, so no two cards share one.
        if (FishDeck* deck = game_->Deck())
            for (int i = 0; i < deck->Count(); ++i)
                if (FishCard* c = deck->Card(i)) {
                    c->Hide();
                    c->SetPriority(104 - i);
                    c->SetOwner(nullptr);
                }
        toDeal_ = rules.CardsToDeal();
        dealt_ = 0;
        // The script passes itself along, so the first card waits for this sound.
        Play(SoundA(), FishGame::kSoundDeal, this);
        break;
    }
    case 1: {
        // The rules hand out the card before anything is drawn. If a piece of the picture is
        // missing, the step goes straight on, and state 2 still counts the card because the rules
        // have already dealt it.
        uint8_t code = rules.DealCardTo(target_);
        FishCard* card = game_->Deck() ? game_->Deck()->FindCode(code) : nullptr;
        FishPlayer* to = game_->Player(target_);
        BoardCharacter* dealer = game_->Character(rules.Dealer());
        if (!card || !to || !to->Hand()) {
            SetTimer(0);
            break;
        }
        card->SetOwner(to);
        // The card starts at the dealer's anchor, so that the motion below carries it from there
        // to the hand.
        if (dealer)
            card->SetPosition(dealer->AnchorX(), dealer->AnchorY());
        if (to->IsHuman())
            card->ShowFace();
        else
            card->ShowBack();
        game_->SyncHand(target_);
        card->SetMoveSpeed(BoardRoom::SpeedDelay(0));
        BoardCharacter* c = to->GetCharacter();
        if (c && c->IsSignedInUser())
            Play(SoundB(), FishGame::kSoundCard);
        FishHand* hand = to->Hand();
        // A moving card brings the script on when its motion ends. At speed 0 there is no motion
        // to wait for, so the card is put in place and the timer does it.
        if (card->GetMoveSpeed() != 0) {
            card->SetMotion(new kelMoveTo(this, hand->GetNextX(), hand->GetNextY()));
        } else {
            card->SetPosition(hand->GetNextX(), hand->GetNextY());
            SetTimer(0);
        }
        // The cursor moves only after its place has been read above, which leaves the next free
        // place for this hand's next card.
        hand->AdvanceCursor();
        break;
    }
    case 2:
        // dealt_ counts cards over all seats, not per seat: with toDeal_ at 20, state 1 runs 20
        // times, going round by NextSeat.
        ++dealt_;
        if (dealt_ < toDeal_) {
            target_ = rules.NextSeat(target_);
            SetNextState(1);
            SetTimer(0);
            break;
        }
        for (int s = 0; s < kSeats; ++s)
            if (FishPlayer* p = game_->Player(s))
                if (p->Hand())
                    p->Hand()->Layout(true);
        if (room)
            room->IdleChatter(1);
        // The room script's next state must be set before EndSubScript starts its timer and takes
        // this script off.
        if (kelScript* script = game_->RoomScript())
            script->SetNextState(STATE_FILL_POND);
        EndSubScript(game_, 0);
        break;
    default:
        break;
    }
}

// ---- the take -------------------------------------------------------------------------

void FishTakeCardsScript::StartGrab(int k) {
    // The resting card gives way to the moving picture, and the asked hand closes up behind it.
    // State 1 starts grab 0; state 2 starts the later ones while earlier ones are still running.
    running_[k] = 1;
    if (cards_[k])
        cards_[k]->Hide();
    if (kelView* grab = game_->GrabPicture(k))
        grab->Show();
    if (FishPlayer* asked = game_->Player(askedSeat_))
        if (asked->Hand())
            asked->Hand()->Layout(true);
}

// The rules receive the card first, then the asker's hand is synced, and only then is the card
// placed in front of the asker. k counts from 0 but index from 1, as the TakeCard functions are
// called elsewhere here. Clearing running_ keeps state 2 from stepping this grab again.
void FishTakeCardsScript::FinishGrab(int k, int priority, int index) {
    running_[k] = 0;
    if (kelView* grab = game_->GrabPicture(k))
        grab->Hide();
    FishRules& rules = game_->Rules();
    int turn = rules.Turn();
    rules.GiveTaken(k);
    game_->SyncHand(turn);
    FishCard* card = cards_[k];
    FishPlayer* asker = game_->Player(turn);
    if (!card)
        return;
    card->SetPriority(priority);
    int position = PositionOf(game_, turn);
    card->SetPosition(TakeCardX(position, count_, index), TakeCardY(position, count_, index));
    if (asker && asker->Hand())
        asker->Hand()->AdvanceCursor();
    card->ShowFace();
    cards_[k] = nullptr;
}

// State 0 lays out the taken cards and lets the giver speak, state 1 starts the first grab, and
// state 2 repeats until the last grab has landed. States 3 and 4 pause, tidy the asker's hand and
// return to the room script.
void FishTakeCardsScript::SetState(int state) {
    kelScript::SetState(state);
    FishRules& rules = game_->Rules();
    switch (state) {
    case 0: {
        for (int k = 0; k < 3; ++k) {
            running_[k] = 0;
            // Counting starts at 1 because cel 0 is already set on each grab picture below.
            counter_[k] = 1;
            cards_[k] = game_->Deck() ? game_->Deck()->FindCode(rules.Taken(k)) : nullptr;
        }
        askedSeat_ = rules.AskedSeat();
        count_ = rules.TakenCount();
        rules.BeginTake();
        game_->SyncHand(askedSeat_);
        FishPlayer* asked = game_->Player(askedSeat_);
        if (asked && asked->Hand())
            asked->Hand()->Layout(true);
        int from = PositionOf(game_, askedSeat_), to = PositionOf(game_, rules.Turn());
        // The masks keep both indexes within the table's four rows and columns.
        const Grab& g = kGrabs[from & 3][to & 3];
        view_ = g.view;
        soundA_ = g.soundA;
        soundB_ = g.soundB;
        for (int i = 0; i < count_; ++i) {
            if (FishCard* c = cards_[i]) {
                c->SetPosition(TakeCardX(from, count_, i + 1), TakeCardY(from, count_, i + 1));
                c->ShowFace();
                // The first card gets the highest priority: three cards get 903, 902 and 901.
                c->SetPriority(count_ - i + 900);
            }
            if (kelView* grab = game_->GrabPicture(i)) {
                grab->SetView(view_);
                grab->SetCel(0);
            }
        }
        kelView* first = game_->GrabPicture(0);
        // The number of cels is the last cel's index plus one. It sets both when the next grab
        // starts and when a grab ends.
        cels_ = first ? first->GetLastCel() + 1 : 1;
        char line[64];
        std::snprintf(line, sizeof line, "%s takes %d", game_->SeatName(rules.Turn()), count_);
        game_->Log(line);
        // The remark gets this script as its caller and takes over the timing, so a timer still
        // running must not move the script on as well.
        ClearTimer();
        game_->Speak(TALK_CARDS_GIVEN, BoardRoom::SpeedDelay(1) / 4 + 60, this, count_);
        break;
    }
    case 1:
        StartGrab(0);
        SetNextState(2);
        SetTimer(5);
        break;
    case 2: {
        // One pass steps every running grab by a cel and asks for state 2 again. The checks
        // further down may replace that choice when a grab finishes.
        for (int k = 0; k < 3; ++k)
            if (running_[k]) {
                if (kelView* grab = game_->GrabPicture(k))
                    grab->SetCel(counter_[k]);
                ++counter_[k];
                SetNextState(2);
            }
        // The flags gather the cues of all running grabs, so each sound is played at most once in
        // a pass.
        bool a = false, b = false;
        for (int k = 0; k < 3; ++k)
            if (running_[k]) {
                a = a || counter_[k] == soundA_;
                b = b || counter_[k] == soundB_;
            }
        if (a)
            Play(SoundA(), FishGame::kSoundGrab);
        if (b)
            Play(SoundB(), FishGame::kSoundSplash);
        // Grabs overlap by half a picture. With 22 cels, the second starts when the first's
        // counter reaches 11, and the first finishes when its counter passes 22. A finished grab's
        // counter stands still, so it can't start the next one twice.
        if (counter_[0] == cels_ / 2 && count_ > 1) {
            StartGrab(1);
        } else if (counter_[0] > cels_ && running_[0]) {
            FinishGrab(0, 200, 1);
            // With more cards to come the script stays in state 2, and only the last card's
            // landing leads to state 3. For three cards the first two landings choose 2 and the
            // third chooses 3.
            SetNextState(count_ > 1 ? 2 : 3);
        }
        if (counter_[1] == cels_ / 2 && count_ > 2)
            StartGrab(2);
        if (counter_[1] > cels_ && running_[1]) {
            FinishGrab(1, 201, 2);
            SetNextState(count_ > 2 ? 2 : 3);
        }
        if (counter_[2] > cels_ && running_[2]) {
            FinishGrab(2, 202, 3);
            SetNextState(3);
        }
        SetTimer(6);
        break;
    }
    case 3:
        SetNextState(4);
        // The 60 is a fixed part added to a quarter of the speed delay, so a delay of 40 gives 70
        // ticks.
        SetTimer(BoardRoom::SpeedDelay(1) / 4 + 60);
        break;
    case 4:
        if (FishPlayer* asker = game_->CurrentPlayer())
            if (asker->Hand())
                asker->Hand()->Layout(true);
        Play(SoundA(), FishGame::kSoundLanded);
        EndSubScript(game_, BoardRoom::SpeedDelay(2));
        break;
    default:
        break;
    }
}

// ---- fishing --------------------------------------------------------------------------

void FishGoFishScript::SetState(int state) {
    // counter_ drives the whole script: it rises through the cast in states 1 and 2, is put back
    // to 12, and falls again in state 4 to run the pond backwards. The card reaches the fisher in
    // state 2, is turned in state 3, and leaves the pond in state 5.
    kelScript::SetState(state);
    FishRules& rules = game_->Rules();
    kelView* second = game_->PondPicture(1);
    kelView* third = game_->PondPicture(2);
    kelView* rod = game_->FishingPicture();
    FishPlayer* fisher = game_->Player(fisher_);
    // As counter_ goes from 1 to 12, the second picture shows cels 2 to 13 and the third cels 14
    // to 25.
    auto pondCels = [&] {
        if (second)
            second->SetCel(counter_ + 1);
        if (third)
            third->SetCel(counter_ + 13);
    };
    switch (state) {
    case 0:
        counter_ = 0;
        // For the cast the third picture is raised far above the second. State 4 sets them to 11
        // and 12 once the pond has come to rest.
        if (second)
            second->SetPriority(10);
        if (third)
            third->SetPriority(1000);
        if (rod) {
            rod->SetView(kFishingViews[PositionOf(game_, fisher_) & 3]);
            lastCel_ = rod->GetLastCel();
        }
        SetTimer(0);
        break;
    case 1:
        ++counter_;
        pondCels();
        if (counter_ < 9) {
            if (counter_ == 4)
                Play(SoundA(), FishGame::kSoundCast);
            SetNextState(1);
            SetTimer(5);
        } else {
            // The rod's cels lag the counter by 9: it appears with cel 0 at count 9, together with
            // the splash, and has reached cel 3 when state 2 takes over after count 12.
            if (counter_ == 9)
                Play(SoundB(), FishGame::kSoundSplash);
            if (rod) {
                rod->SetCel(counter_ - 9);
                rod->Show();
            }
            SetNextState(counter_ < 12 ? 1 : 2);
            SetTimer(6);
        }
        break;
    case 2:
        ++counter_;
        if (rod)
            rod->SetCel(counter_ - 9);
        // With a last cel of 10, count 19 shows that cel and count 20 ends the loop and draws the
        // card.
        if (counter_ < lastCel_ + 10) {
            SetNextState(2);
            SetTimer(6);
            break;
        }
        code_ = rules.DrawFromPond(fisher_);
        card_ = game_->Deck() ? game_->Deck()->FindCode(code_) : nullptr;
        game_->SyncHand(fisher_);
        if (card_) {
            card_->SetOwner(fisher);
            card_->SetPriority(200);
            int position = PositionOf(game_, fisher_);
            card_->SetPosition(TakeCardX(position, 1, 1), TakeCardY(position, 1, 1));
        }
        if (rod)
            rod->Hide();
        // The pond pictures were last set at count 12, so state 4 must start from there to run
        // back without a jump.
        counter_ = 12;
        SetTimer(0);
        break;
    case 3: {
        // The card counts as kept only when the fisher is also the seat on turn. Code 42 is rank
        // 10 of suit 2, so it is kept when 10 was asked, and then it is shown face up even for a
        // computer.
        bool kept = fisher_ == rules.Turn() && RankOf(code_) == rules.AskedRank();
        if (card_) {
            if (kept || (fisher && fisher->IsHuman()))
                card_->ShowFace();
            else
                card_->ShowBack();
        }
        rules.RevealDrawn(fisher_, code_);
        char line[64];
        std::snprintf(line, sizeof line, "%s draws from the pond%s", game_->SeatName(fisher_),
                      kept ? ": the asked rank" : "");
        game_->Log(line);
        SetTimer(45);
        break;
    }
    case 4:
        --counter_;
        pondCels();
        if (counter_ > 1) {
            SetNextState(4);
            SetTimer(3);
        } else {
            if (second)
                second->SetPriority(11);
            if (third)
                third->SetPriority(12);
            SetNextState(5);
            SetTimer(45);
        }
        break;
    case 5:
        SetNextState(6);
        rules.TakeFromPond(code_);
        if (game_->Pond() && game_->Deck())
            game_->Pond()->Sync(rules, *game_->Deck());
        // Only a fisher holding more than one card makes a remark, which then times the next step.
        // Otherwise a plain pause of 30 ticks does.
        if (rules.HandCount(fisher_) > 1) {
            ClearTimer();
            game_->Speak(TALK_DREW, 30, this);
        } else {
            SetTimer(30);
        }
        break;
    case 6:
        if (fisher && fisher->Hand())
            fisher->Hand()->Layout(true);
        // The sound marks a person's draw, or any draw after which the turn stays where it is.
        if ((fisher && fisher->IsHuman()) || !rules.TurnPasses())
            Play(SoundA(), FishGame::kSoundLanded);
        EndSubScript(game_, 30);
        break;
    default:
        break;
    }
}

// ---- a computer's question ------------------------------------------------------------

void FishAskScript::SetState(int state) {
    // State 0 addresses the asked seat, state 1 names the rank and state 2 returns to the room
    // script. Where a line can't be spoken the timer is set to 0, so the question never stalls the
    // game.
    kelScript::SetState(state);
    FishRules& rules = game_->Rules();
    BoardCharacter* asker = game_->Character(rules.Turn());
    BoardCharacter* asked = game_->Character(rules.AskedSeat());
    switch (state) {
    case 0:
        if (!asker || !asked) {
            SetTimer(0);
        } else if (asked->IsHuman()) {
            asker->DoLipSyncComplete(SAY_ASK_YOU, -1, 0.0, 1.0, this, 0);
        } else {
            // A pair of kinds without a line gives -1, and the address is skipped while the rank
            // is still spoken.
            int line = NameLine(asker->GetKind(), asked->GetKind());
            if (line >= 0)
                asker->SayLine(SAY_ASK_NAME, line, this);
            else
                SetTimer(0);
        }
        break;
    case 1:
        if (asker)
            asker->SayLine(SAY_ASK_RANK, RankLine(rules.AskedRank()), this);
        else
            SetTimer(0);
        break;
    case 2: {
        Game* shell = TheGame();
        // Without speech, a pause takes the place of the spoken lines. A missing shell counts as
        // speech off.
        EndSubScript(game_, shell && shell->SpeechOn() ? 0 : BoardRoom::SpeedDelay(1) / 6 + 60);
        break;
    }
    default:
        break;
    }
}
