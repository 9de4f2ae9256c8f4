// The room script's states of an Old Maid hand, from the shuffle to the
// standings: the first pairs, the draws, the end of a hand and of a game,
// the voice hints and the characters' remarks.
#include <cstdio>

#include "games/oldmaid/OldMaidTable.h"
#include "platform/Debug.h"
#include "scene/SceneServices.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace oldmaid;

namespace {

// Ticks to wait between steps: 20 per unit of game speed, but at least 30. Speed 1 gives 20 and so
// 30, speed 2 gives 40, and without a game the result is 30.
int Pause() {
    Game* game = TheGame();
    int speed = game ? game->GameSpeed() : 0;
    return speed * 20 > 30 ? speed * 20 : 30;
}

// A missing sound must not leave the caller stuck. Callers clear their timer and count on the
// sound to wake them, so a timer of 0 takes its place.
void Play(kelSound* sound, int number, kelScript* caller = nullptr) {
    if (sound)
        sound->Play(number, -1, caller);
    else if (caller)
        caller->SetTimer(0);
}

}  // namespace

BoardCharacter* OldMaidTable::RandomComputer() { return room_ ? room_->RandomCharacter() : nullptr; }

// Only a computer character speaks. For a person or a null who, the caller just gets a timer of
// minTicks, so a script that waits for the remark still goes on.
void OldMaidTable::Speak(BoardCharacter* who, int situation, int generic, double chance, double importance,
                         kelScript* caller, int minTicks) {
    if (who && who->IsComputer()) {
        who->DoLipSyncComplete(situation, generic, chance, importance, caller, minTicks);
        return;
    }
    if (caller)
        caller->SetTimer(minTicks);
}

void OldMaidTable::PlayOldMaidSound(kelScript* caller) {
    Play(room_ ? room_->GetSoundA() : nullptr, SOUND_OLD_MAID + scene::RandomBelow(3), caller);
}

// Passes the turn on and resets the new seat: no highlighted card, and no right to pick until
// StatePick grants it. ShowSwitch puts back the switch cel that the blinking in UpdateHints may
// have changed.
void OldMaidTable::NextPlayer() {
    rules_.NextPlayer();
    DebugPrintf("Just changed to player %i.\n", rules_.Current());
    if (OldMaidPlayer* p = CurrentPlayer()) {
        p->pickCursor = -1;
        rules_.Seat(p->GetSeat()).mayPick = 0;
    }
    ShowSwitch();
}

// A state names its successor and then either sets a timer or leaves the wake-up to a sound, a
// motion, a remark, a sub-script or the person. Clearing the timer without such a waker would stop
// the hand.
void OldMaidTable::EnterState(int state, kelScript* s) {
    if (!s)
        return;
    OldMaidPlayer* me = CurrentPlayer();
    switch (state) {
    case STATE_SHUFFLE:
        s->SetNextState(STATE_DEAL);
        s->ClearTimer();
        Play(room_ ? room_->GetSoundA() : nullptr, SOUND_SHUFFLE, s);
        break;
    case STATE_DEAL:
        if (room_)
            room_->ShowTurnMarker(Character(rules_.Dealer()));
        s->SetNextState(STATE_PAIRS_HINT);
        s->SetScript(new OldMaidDealScript(this));
        break;
    case STATE_PAIRS_HINT:
        if (room_)
            room_->IdleChatter(1);
        HintPairs();
        s->SetNextState(STATE_FIRST_PAIRS);
        s->SetTimer(0);
        break;
    case STATE_FIRST_PAIRS: StateFirstPairs(s); break;
    case STATE_PAIRS_DONE: StatePairsDone(s); break;
    case STATE_DRAW_TURN: StateDrawTurn(s); break;
    case STATE_PICK: StatePick(s); break;
    case STATE_DRAWN:
        // The card has landed, so it trades its flight priority for one by hand size: 5 cards and
        // a lift of 0 give 18.
        if (drawnCard_ && me)
            drawnCard_->SetPriority(2 * me->Count() + 8 + me->Lift());
        s->SetNextState(STATE_AFTER_DRAW);
        s->SetTimer(Pause());
        break;
    case STATE_AFTER_DRAW:
        // STATE_FINISH_PAIR follows even when no pair was found, as FinishPair returns at once
        // without a selected card.
        s->SetNextState(STATE_FINISH_PAIR);
        AfterDraw(s);
        break;
    case STATE_FINISH_PAIR:
        EnableSaving(0);
        FinishPair(rules_.Current());
        s->SetNextState(STATE_END_CHECK);
        s->SetTimer(Pause());
        break;
    case STATE_END_CHECK:
        s->SetNextState(STATE_TROLL);
        // gameOver_ is set at the end of any hand, not just of a whole game. StateTroll uses it to
        // choose between the next draw and the troll.
        gameOver_ = EndOfHandCheck(s) ? 1 : 0;
        break;
    case STATE_TROLL: StateTroll(s); break;
    case STATE_TROLL_DONE:
        s->SetNextState(STATE_STANDINGS);
        s->SetTimer(0);
        break;
    case STATE_STANDINGS:
        s->SetNextState(STATE_NEXT_HAND);
        s->ClearTimer();
        ShowStandings(true);
        break;
    case STATE_NEXT_HAND: StateNextHand(s); break;
    default: break;
    }
}

// ---- the voice hints ------------------------------------------------------------------

void OldMaidTable::HintPairs() {
    OldMaidPlayer* me = CurrentPlayer();
    // The pending flag stays set here, since HintDraw tests the same flag for its own hint and
    // clears it there.
    if (!rules_.Hints() || !me || !me->IsHuman() || !rules_.FirstHintPending() ||
        !rules_.FindPair(me->GetSeat(), nullptr, nullptr))
        return;
    DebugPrintf("Tell human to remove pairs now.\n");
    Play(room_ ? room_->GetSoundA() : nullptr, SOUND_HINT_PAIRS);
}

// The start of a drawing turn: the voice hint, or a remark on the cards
// left. A computer's own remark is waited for.
void OldMaidTable::HintDraw(kelScript* s) {
    OldMaidPlayer* me = CurrentPlayer();
    if (!me)
        return;
    int seat = me->GetSeat();
    const OldMaidSeat& mine = rules_.Seat(seat);
    int sourceCards = rules_.HandCount(SourceSeat(seat));
    bool human = me->IsHuman();
    if (human && rules_.Hints() && sourceCards > 0 && rules_.FirstHintPending()) {
        rules_.SetFirstHintPending(0);
        DebugPrintf("Tell human to choose card from opponent.\n");
        Play(room_ ? room_->GetSoundA() : nullptr, SOUND_HINT_DRAW);
        s->SetTimer(0);
        return;
    }
    // lastCard means that the source is down to one card while the drawing seat still holds some;
    // fewCards means 5 or fewer cards in play. A source with 1 card and 4 in all counts only as
    // lastCard, a source with 2 and 5 in all as fewCards. A seat marked cantLose gets neither.
    bool lastCard = sourceCards == 1 && mine.hand.count >= 1 && !mine.cantLose;
    bool fewCards = sourceCards > 0 && rules_.CountCards() <= 5 && !mine.cantLose && !lastCard;
    // When a person is to move, a computer character makes the remark and no script is passed, so
    // the pick doesn't wait for the voice.
    if (human) {
        if (lastCard)
            Speak(RandomComputer(), SAY_LAST_TO_DRAW_YOU, -1, 0, 0.25, nullptr, 0);
        else if (fewCards)
            Speak(RandomComputer(), SAY_FEW_CARDS_YOU, -1, 0, 0.5, nullptr, 0);
        s->SetTimer(0);
        return;
    }
    if (lastCard || fewCards) {
        s->ClearTimer();
        Speak(me->Character(), lastCard ? SAY_LAST_TO_DRAW : SAY_FEW_CARDS, -1, 0, 0.25, s, 0);
        return;
    }
    s->SetTimer(0);
}

// ---- the first pairs ------------------------------------------------------------------

void OldMaidTable::StateFirstPairs(kelScript* s) {
    if (room_) {
        room_->ShowTurnMarker(nullptr);
        room_->SetTurnCharacter(CurrentPlayer() ? CurrentPlayer()->Character() : nullptr);
    }
    s->SetNextState(STATE_PAIRS_DONE);
    OldMaidPlayer* me = CurrentPlayer();
    if (me && me->IsHuman()) {
        // With a pair in hand the script waits for the clicks that SelectForPair turns into a
        // thrown pair. Without one it moves on at once.
        if (rules_.FindPair(me->GetSeat(), nullptr, nullptr)) {
            EnableSaving(1);
            playerMayRemove_ = 1;
            Log("the person's pairs");
            s->ClearTimer();
        } else {
            s->SetTimer(0);
        }
        return;
    }
    s->SetScript(new OldMaidRemoveAllPairsScript(this));
}

void OldMaidTable::StatePairsDone(kelScript* s) {
    OldMaidPlayer* me = CurrentPlayer();
    if (!me)
        return;
    int seat = me->GetSeat();
    // For a person this state repeats: FinishPair clears the pair just thrown, and while FindPair
    // finds another the script waits to come back here. With three pairs the state is entered
    // three times and passes on at the third.
    if (me->IsHuman()) {
        FinishPair(seat);
        if (rules_.FindPair(seat, nullptr, nullptr)) {
            s->SetNextState(STATE_PAIRS_DONE);
            s->ClearTimer();
            return;
        }
        EnableSaving(0);
        // A computer's seat is reported by OldMaidRemoveAllPairsScript, so calling this for it as
        // well would report it twice.
        rules_.SeatDone();
    }
    playerMayRemove_ = 0;
    s->SetNextState(rules_.CheckInitialPairsDone() ? STATE_DRAW_TURN : STATE_PAIRS_HINT);
    NextPlayer();
    s->SetTimer(0);
}

// ---- the draws ------------------------------------------------------------------------

void OldMaidTable::StateDrawTurn(kelScript* s) {
    OldMaidPlayer* me = CurrentPlayer();
    if (room_)
        room_->SetTurnCharacter(me ? me->Character() : nullptr);
    s->SetNextState(STATE_PICK);
    if (me && me->IsHuman())
        EnableSaving(1);
    HintDraw(s);
}

void OldMaidTable::StatePick(kelScript* s) {
    OldMaidPlayer* me = CurrentPlayer();
    if (!me)
        return;
    int seat = me->GetSeat();
    OldMaidSeat& mine = rules_.Seat(seat);
    // EndOfHandCheck reads this flag later in the turn, so a value left from an earlier turn would
    // be taken for a pair found now.
    mine.foundPair = 0;
    s->SetNextState(STATE_DRAWN);
    if (me->IsHuman()) {
        if (rules_.HandCount(SourceSeat(seat)) > 0) {
            // mayPick lets UpdateHints run the highlight over the source's cards, while the script
            // waits for HumanPick.
            mine.mayPick = 1;
            Log("the person's pick");
            s->ClearTimer();
        } else {
            mine.mayPick = 0;
            DebugPrintf("No card for human to pick.  Passing...\n");
            s->SetTimer(0);
        }
        return;
    }
    mine.mayPick = 0;
    ComputerPick(s);
}

void OldMaidTable::ComputerPick(kelScript* s) {
    OldMaidPlayer* me = CurrentPlayer();
    OldMaidPlayer* source = me ? Seat(SourceSeat(me->GetSeat())) : nullptr;
    // Cleared first, so that a pass leaves no earlier card for the next states to act on.
    drawnCard_ = nullptr;
    if (!me || !source || source->Count() == 0) {
        DebugPrintf("No card for computer to pick.  Passing...\n");
        s->SetTimer(60);
        return;
    }
    const OldMaidHand& from = rules_.Seat(source->GetSeat()).hand;
    // The code is copied out before Draw, because from refers to the live hand that Draw changes.
    uint8_t code = from.At(rules_.ComputerPickIndex(from.count));
    OldMaidCard* card = deck_ ? deck_->FindCode(code) : nullptr;
    rules_.Draw(code, true);
    SyncHand(source->GetSeat());
    source->CursorBack();
    SyncHand(me->GetSeat());
    s->ClearTimer();
    if (card) {
        card->ShowBack();
        MoveCardTo(me, card, s);
    } else {
        s->SetTimer(0);
    }
    if (room_)
        Play(room_->GetSoundA(), SOUND_DRAW);
    drawnCard_ = card;
    char line[96];
    std::snprintf(line, sizeof line, "%s draws from %s", SeatName(me->GetSeat()), SeatName(source->GetSeat()));
    Log(line);
}

void OldMaidTable::HumanPick(OldMaidCard* card) {
    OldMaidPlayer* me = CurrentPlayer();
    if (!me || !card)
        return;
    int seat = me->GetSeat();
    OldMaidPlayer* source = Seat(SourceSeat(seat));
    rules_.Seat(seat).mayPick = 0;
    busy_ = 1;
    // pickCursor is an index into the hand as it was before the draw, so the highlight goes out
    // before Draw and SyncHand change the hand.
    if (source)
        if (OldMaidCard* c = source->CardAt(me->pickCursor))
            c->SetHighlight(0);
    rules_.Draw(card->Code(), false);
    if (source) {
        SyncHand(source->GetSeat());
        source->CursorBack();
    }
    SyncHand(seat);
    card->SetHighlight(0);
    card->ShowFace();
    Next(STATE_DRAWN, 0);
    if (kelScript* s = RoomScript()) {
        // The timer is cleared after Next, so that the card's arrival and not a tick brings on
        // STATE_DRAWN.
        s->ClearTimer();
        MoveCardTo(me, card, s);
    }
    if (room_)
        Play(room_->GetSoundA(), SOUND_DRAW);
    drawnCard_ = card;
    char line[96];
    std::snprintf(line, sizeof line, "%s draws from %s", SeatName(seat), source ? SeatName(source->GetSeat()) : "");
    Log(line);
}

void OldMaidTable::AfterDraw(kelScript* s) {
    OldMaidPlayer* me = CurrentPlayer();
    if (!me)
        return;
    int seat = me->GetSeat();
    if (OldMaidPlayer* source = Seat(SourceSeat(seat)))
        source->ArrangeHand();
    // With a pair, the drawing hand isn't arranged here; that waits until the two cards are gone,
    // in the pair's own script and in FinishPair.
    if (rules_.FindPair(seat, nullptr, nullptr)) {
        s->ClearTimer();
        if (me->IsHuman()) {
            playerMayRemove_ = 1;
            EnableSaving(1);
            Log("the person's pair");
        } else {
            RemoveFirstPair(seat, s);
        }
    } else {
        // A person hears a sound only on drawing the old maid. A computer with 2 or more cards
        // complains about any draw that makes no pair, so its remark doesn't tell which card it
        // drew.
        if (drawnCard_ && me->IsHuman() && rules_.IsOldMaid(drawnCard_->Code())) {
            s->ClearTimer();
            PlayOldMaidSound(s);
        } else if (drawnCard_ && !me->IsHuman() && me->Count() >= 2) {
            s->ClearTimer();
            Speak(me->Character(), SAY_BAD_FOR_ME, -1, 0, 0.25, s, 30);
        } else {
            s->SetTimer(30);
        }
        me->ArrangeHand();
        playerMayRemove_ = 0;
    }
    drawnCard_ = nullptr;
    busy_ = 0;
}

// ---- the end of a hand ----------------------------------------------------------------

bool OldMaidTable::EndOfHandCheck(kelScript* s) {
    OldMaidPlayer* me = CurrentPlayer();
    bool pair = me && rules_.Seat(me->GetSeat()).foundPair;
    // A negative result means that the hand goes on. Otherwise the loser's remaining card is
    // stopped in its motion and turned up for the person to see.
    int loser = rules_.EndOfHandCheck();
    bool over = loser >= 0;
    if (over) {
        for (int seat = 0; seat < kSeats; ++seat)
            DebugPrintf("Player %i has lost %i games.\n", seat, rules_.Seat(seat).trollMarks);
        if (OldMaidPlayer* p = Seat(loser))
            if (OldMaidCard* last = p->CardAt(0)) {
                last->SetMotion(nullptr);
                last->ShowFace();
            }
        char line[96];
        std::snprintf(line, sizeof line, "hand over: %s loses, troll marks %d", SeatName(loser),
                      rules_.Seat(loser).trollMarks);
        Log(line);
    }
    // A remark follows only when this turn found a pair; a hand that ends without one gets just a
    // short pause.
    if (!pair) {
        s->SetTimer(30);
        return over;
    }
    if (!over) {
        s->SetTimer(0);
        return over;
    }
    bool human = Seat(loser) && Seat(loser)->IsHuman();
    s->ClearTimer();
    // Tested before the cases for a lost hand, because a seat with its last mark has lost both the
    // hand and the game.
    if (rules_.Seat(loser).trollMarks >= kMarksForGame) {
        DebugPrintf(human ? "Human lost game.\n" : "Character lost game.\n");
        Speak(human ? RandomComputer() : Character(loser), human ? SAY_TROLL_GAME_YOU : SAY_TROLL_GAME, -1, 0, 1.0, s,
              0);
    } else if (human) {
        DebugPrintf("Human lost hand.\n");
        Speak(RandomComputer(), SAY_TROLL_HAND_YOU, -1, 0, 1.0, s, 0);
    } else {
        DebugPrintf("Character lost hand.\n");
        Speak(Character(loser), SAY_TROLL_HAND, SAY_BAD_TURN, 0.5, 1.0, s, 0);
    }
    return over;
}

void OldMaidTable::StateTroll(kelScript* s) {
    // The hand goes on, so the turn passes and the states loop back to the draw.
    if (!gameOver_) {
        NextPlayer();
        s->SetNextState(STATE_DRAW_TURN);
        s->SetTimer(0);
        return;
    }
    if (room_)
        room_->SetTurnCharacter(nullptr);
    s->SetNextState(STATE_TROLL_DONE);
    int loser = rules_.HandLoser();
    OldMaidPlayer* p = Seat(loser);
    BoardCharacter* c = p ? p->Character() : nullptr;
    // Without a character there is nothing to animate, but the timer still leads on to the
    // standings.
    if (!c) {
        s->SetTimer(0);
        return;
    }
    char line[64];
    std::snprintf(line, sizeof line, "%s turns into a troll", SeatName(loser));
    Log(line);
    if (c->IsHuman())
        s->SetScript(new HumanToTrollScript(c));
    else
        s->SetScript(new AnimateTrollScript(c, 0, rules_.Seat(loser).trollMarks));
}

void OldMaidTable::StateNextHand(kelScript* s) {
    int loser = rules_.HandLoser();
    if (OldMaidPlayer* p = Seat(loser)) {
        if (OldMaidCard* last = p->CardAt(0)) {
            last->Hide();
            rules_.Seat(loser).hand.Remove(last->Code());
            SyncHand(loser);
        }
        if (rules_.Seat(loser).trollMarks >= kMarksForGame) {
            char line[64];
            std::snprintf(line, sizeof line, "game over: %s", SeatName(loser));
            Log(line);
            // The statistics are recorded before ResetTrollMarks, while the marks of the finished
            // game still stand.
            RecordGameStatistics();
            if (room_ && room_->GetSave())
                room_->GetSave()->ClearRevert();
            ResetTrollMarks();
            rules_.SetDealer(-1);
        } else {
            p->ShowTrollMarks(rules_.Seat(loser).trollMarks);
        }
    }
    s->SetNextState(STATE_START);
    s->SetTimer(0);
}
