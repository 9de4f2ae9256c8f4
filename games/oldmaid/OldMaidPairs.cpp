// Old Maid's cards in flight and its pairs: a card moved into a hand, the
// deal, a computer's first pairs, the person's clicks on a pair, and one
// pair turned up, moved to its spots, commented on, sparkling and fading.
#include <cstdio>

#include "games/oldmaid/OldMaidTable.h"
#include "platform/Debug.h"
#include "scene/SceneServices.h"
#include "scene/kelCycle.h"
#include "scene/kelMotion.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace oldmaid;

namespace {

// Null without a room, so callers that wait for a sound have to set a timer instead.
kelSound* SoundA() { return CurrentBoardRoom() ? CurrentBoardRoom()->GetSoundA() : nullptr; }

int GameSpeed() {
    Game* game = TheGame();
    return game ? game->GameSpeed() : 0;
}

// The sub-script ends: the script it belongs to goes on after ticks.
void EndSubScript(kelScript* self, int ticks) {
    // The client has to be the script that started this one, as the cast isn't checked. The parent
    // gets its timer first and then lets go of the sub-script, so callers do nothing more after
    // this call.
    auto* parent = static_cast<kelScript*>(self->GetClient());
    if (!parent)
        return;
    parent->SetTimer(ticks);
    parent->SetScript(nullptr);
}

const char* RankWord(int rank) {
    static const char* const kWords[16] = {"",     "",      "2s",    "3s",    "4s",    "5s",   "6s",    "7s",
                                           "8s",   "9s",    "10s",   "jacks", "queens", "kings", "aces", "trolls"};
    // The mask keeps any rank inside the 16 words: 11 gives jacks, 14 gives aces, and 27 would
    // wrap round to 11.
    return kWords[rank & 15];
}

}  // namespace

// ---- a card into a hand ---------------------------------------------------------------

void OldMaidTable::MoveCardTo(OldMaidPlayer* seat, OldMaidCard* card, kelScript* script) {
    if (!seat || !card)
        return;
    // With a script the card flies and its arrival wakes that script. Without one the card is
    // placed at once and busy_ stays as it was.
    if (script) {
        card->SetMoveSpeed(BoardRoom::SpeedDelay(rules_.Phase() == PHASE_DEAL ? 0 : 3));
        // A card in flight needs a priority above the hands. Landed cards get twice the hand count
        // plus 8 or 10, which is 20 for a fifth dealt card, against 100 here, each with the seat's
        // lift added.
        card->SetPriority(100 + seat->Lift());
        busy_ = 1;
        card->SetMotion(new kelMoveTo(script, seat->GetNextX(), seat->GetNextY()));
    } else {
        card->SetPosition(seat->GetNextX(), seat->GetNextY());
    }
    // The seat's next place moves on only after it was read for this card. CursorBack takes such a
    // step back when a card leaves.
    seat->CursorOn();
}

// ---- pairs ----------------------------------------------------------------------------

bool OldMaidTable::FindHintPair(OldMaidPlayer* seat) {
    if (!seat)
        return false;
    int i, j;
    if (!rules_.FindPair(seat->GetSeat(), &i, &j)) {
        // SelectForPair ignores the result and compares the clicked card with these pointers, so
        // they must not keep an old pair. With both null it refuses every card.
        seat->hintA = seat->hintB = nullptr;
        return false;
    }
    seat->hintA = seat->CardAt(i);
    seat->hintB = seat->CardAt(j);
    return true;
}

// False means that no pair script was started; OldMaidRemoveAllPairsScript takes that as the end
// of its loop.
bool OldMaidTable::RemoveFirstPair(int seat, kelScript* script) {
    OldMaidPlayer* p = Seat(seat);
    if (!p || !script)
        return false;
    p->first = p->second = nullptr;
    rules_.Seat(seat).noPairYet = 0;
    int i, j;
    if (!rules_.FindPair(seat, &i, &j))
        return false;
    OldMaidCard* ci = p->CardAt(i);
    OldMaidCard* cj = p->CardAt(j);
    if (!ci || !cj)
        return false;
    // In a row the left card comes first, and in a column with equal x the upper one does.
    bool iFirst = ci->GetX() < cj->GetX() || ci->GetY() < cj->GetY();
    OldMaidCard* a = iFirst ? ci : cj;
    OldMaidCard* b = iFirst ? cj : ci;
    for (OldMaidCard* c : {p->hintA, p->hintB})
        if (c)
            c->SetHighlight(0);
    p->hintA = p->hintB = nullptr;
    rules_.ThrowPair(seat, a->Code(), b->Code(), true);
    SyncHand(seat);
    p->CursorBack();
    p->CursorBack();
    p->first = a;
    p->second = b;
    script->SetScript(new OldMaidRemoveSinglePairScript(this, seat, a, b));
    return true;
}

bool OldMaidTable::SelectForPair(OldMaidCard* card, kelScript* script) {
    OldMaidPlayer* p = CurrentPlayer();
    if (!p || !card || !script)
        return false;
    int seat = p->GetSeat();
    // With hints on, only the two cards of the hinted pair are accepted, and a click on another
    // card changes no selection.
    if (rules_.Hints()) {
        FindHintPair(p);
        if (card != p->hintA && card != p->hintB)
            return false;
    }
    card->SetHighlight(1);
    if (!p->first) {
        p->first = card;
        p->second = nullptr;
        return false;
    }
    if (card == p->first) {
        card->SetHighlight(0);
        p->first = p->second = nullptr;
        return false;
    }
    // A card of another rank becomes the new selection: after a 7, a click on a 9 darkens the 7,
    // and another 9 then makes the pair.
    if (card->GetRank() != p->first->GetRank()) {
        p->first->SetHighlight(0);
        p->first = card;
        p->second = nullptr;
        return false;
    }
    if (p->first->GetX() < card->GetX()) {
        p->second = card;
    } else {
        p->second = p->first;
        p->first = card;
    }
    rules_.ThrowPair(seat, p->first->Code(), p->second->Code(), false);
    SyncHand(seat);
    p->CursorBack();
    p->CursorBack();
    script->SetScript(new OldMaidRemoveSinglePairScript(this, seat, p->first, p->second));
    return true;
}

// Does nothing without a selected card, so EnterState can call it after each draw whether or not a
// pair was thrown.
void OldMaidTable::FinishPair(int seat) {
    OldMaidPlayer* p = Seat(seat);
    if (!p || !p->first)
        return;
    for (OldMaidCard* c : {p->first, p->second})
        if (c) {
            c->SetHighlight(0);
            c->Hide();
        }
    p->first = p->second = nullptr;
    p->ArrangeHand();
    busy_ = 0;
}

// ---- the deal -------------------------------------------------------------------------

void OldMaidDealScript::SetState(int state) {
    kelScript::SetState(state);
    OldMaidRules& rules = table_->Rules();
    // States 1 and 2 repeat for each card: 1 deals it and sends it off, 2 runs when it has landed
    // and picks the next seat until DealComplete. A state that names no successor runs on to the
    // next number.
    switch (state) {
    case 0:
        seat_ = OldMaidRules::NextSeatIndex(rules.Dealer());
        table_->SetBusy(1);
        SetTimer(0);
        break;
    case 1: {
        uint8_t code = rules.DealNextCard(seat_);
        OldMaidCard* card = table_->Deck() ? table_->Deck()->FindCode(code) : nullptr;
        OldMaidPlayer* to = table_->Seat(seat_);
        table_->SetCardInFlight(card);
        // A missing card or seat leaves the loop through state 3, so that state 4 still clears the
        // busy flag and wakes the parent.
        if (!card || !to) {
            SetNextState(3);
            SetTimer(0);
            break;
        }
        if (BoardCharacter* dealer = table_->Character(rules.Dealer()))
            card->SetPosition(dealer->AnchorX(), dealer->AnchorY());
        table_->SyncHand(seat_);
        if (to->GetTag())
            card->ShowFace();
        else
            card->ShowBack();
        ClearTimer();
        table_->MoveCardTo(to, card, this);
        if (kelSound* sound = SoundA())
            sound->Play(SOUND_DEAL);
        break;
    }
    case 2: {
        // The priority grows by 2 with each card, 12 for a seat's first and 20 for its fifth at a
        // lift of 0, so later cards lie over earlier ones.
        if (OldMaidCard* card = table_->CardInFlight())
            card->SetPriority(2 * rules.HandCount(seat_) + 10 + (table_->Seat(seat_) ? table_->Seat(seat_)->Lift() : 0));
        if (!rules.DealComplete()) {
            seat_ = OldMaidRules::NextSeatIndex(seat_);
            SetNextState(1);
        }
        SetTimer(0);
        break;
    }
    case 3:
        // The sound is for a person in seat 0 only; a computer dealt the old maid doesn't give it
        // away.
        if (rules.HoldsOldMaid(0) && table_->Seat(0) && table_->Seat(0)->IsHuman()) {
            ClearTimer();
            table_->PlayOldMaidSound(this);
        } else {
            SetTimer(0);
        }
        break;
    case 4:
        table_->SetCardInFlight(nullptr);
        table_->SetBusy(0);
        EndSubScript(this, 0);
        break;
    default:
        break;
    }
}

// ---- a computer's first pairs ---------------------------------------------------------

void OldMaidRemoveAllPairsScript::SetState(int state) {
    kelScript::SetState(state);
    OldMaidRules& rules = table_->Rules();
    int seat = rules.Current();
    switch (state) {
    case 0:
        removed_ = 0;
        SetTimer(0);
        break;
    case 1:
        ClearTimer();
        // Each pair runs as a sub-script. When that ends, this script wakes in state 1 again and
        // looks for another, until RemoveFirstPair returns false.
        if (table_->RemoveFirstPair(seat, this)) {
            ++removed_;
            SetNextState(1);
        } else {
            SetTimer(0);
        }
        break;
    case 2: {
        OldMaidPlayer* p = table_->Seat(seat);
        char line[64];
        std::snprintf(line, sizeof line, "%s threw away %d pairs", table_->SeatName(seat), removed_);
        table_->Log(line);
        // 0 or 1 pairs bring a complaint, 5 or more a pleased remark, and 2 to 4 pass in silence.
        if (p && !p->IsHuman() && (removed_ <= 1 || removed_ >= 5)) {
            ClearTimer();
            table_->Speak(p->Character(), removed_ <= 1 ? SAY_BAD_FOR_ME : SAY_GOOD_FOR_ME, -1, 0, 0.5, this, 0);
        } else {
            SetTimer(0);
        }
        break;
    }
    case 3:
        // The seat has to be reported before the parent goes on, since StatePairsDone then asks
        // CheckInitialPairsDone and doesn't call SeatDone for a computer.
        rules.SeatDone();
        table_->SetBusy(0);
        EndSubScript(this, 30);
        break;
    default:
        break;
    }
}

// ---- one pair -------------------------------------------------------------------------

OldMaidRemoveSinglePairScript::OldMaidRemoveSinglePairScript(OldMaidTable* table, int seat, OldMaidCard* a,
                                                             OldMaidCard* b)
    : table_(table), seat_(seat), a_(a), b_(b) {
    DebugPrintf("Removing pair of cards whose ranks are %i.\n", a ? a->GetRank() : 0);
    char line[64];
    std::snprintf(line, sizeof line, "%s throws away a pair of %s", table->SeatName(seat), RankWord(a ? a->GetRank() : 0));
    table->Log(line);
}

void OldMaidRemoveSinglePairScript::SetState(int state) {
    kelScript::SetState(state);
    OldMaidRules& rules = table_->Rules();
    const SeatPlace& place = SeatLayout(seat_);
    switch (state) {
    case 0:
        table_->SetBusy(1);
        for (OldMaidCard* c : {a_, b_})
            if (c)
                c->ShowFace();
        if (kelSound* sound = SoundA())
            sound->Play(SOUND_PAIR_SHOWN);
        SetTimer(BoardRoom::SpeedDelay(1));
        break;
    case 1:
        ClearTimer();
        for (OldMaidCard* c : {a_, b_})
            if (c) {
                c->SetHighlight(0);
                c->SetMoveSpeed(GameSpeed());
            }
        if (b_)
            b_->SetMotion(new kelMoveTo(nullptr, place.spotBX, place.spotBY));
        // Only the first card's motion wakes the script; if both did, one step would be answered
        // twice.
        if (a_)
            a_->SetMotion(new kelMoveTo(this, place.spotAX, place.spotAY));
        else
            SetTimer(0);
        break;
    case 2:
        ClearTimer();
        if (kelSound* sound = SoundA())
            sound->Play(SOUND_PAIR_DOWN, -1, this);
        else
            SetTimer(0);
        break;
    case 3: {
        // Remarks belong to the draws. During the first pairs this state just passes on, and so it
        // does with at most one card left in play, where EndOfHandCheck has the word on the lost
        // hand.
        if (rules.CountCards() <= 1 || rules.Phase() != PHASE_DRAW) {
            SetTimer(0);
            break;
        }
        OldMaidPlayer* p = table_->Seat(seat_);
        bool human = p && p->IsHuman();
        ClearTimer();
        // A seat down to one card or none is marked as unable to lose, and HintDraw then leaves
        // out its remarks on last and few cards.
        if (rules.HandCount(seat_) <= 1) {
            rules.Seat(seat_).cantLose = 1;
            DebugPrintf(human ? "Human can't lose this game.\n" : "Character can't lose this game.\n");
            table_->Speak(human ? table_->RandomComputer() : table_->Character(seat_),
                          human ? SAY_CANT_LOSE_YOU : SAY_CANT_LOSE, human ? SAY_GOOD_FOR_YOU : SAY_GOOD_FOR_ME, 0.5,
                          0.75, this, 0);
        } else if (human) {
            DebugPrintf("Human found a pair.\n");
            table_->Speak(table_->RandomComputer(), SAY_PAIR_GONE_YOU, SAY_GOOD_FOR_YOU, 0.5, 0.5, this, 0);
        } else {
            DebugPrintf("Character found a pair.\n");
            int generic = scene::RandomBelow(2) == 0 ? SAY_GOOD_TURN : SAY_GOOD_FOR_ME;
            table_->Speak(table_->Character(seat_), SAY_PAIR_GONE, generic, 0.5, 0.5, this, 0);
        }
        break;
    }
    case 4: {
        Game* game = TheGame();
        bool animations = !game || game->AnimationsOn();
        kelProp* first = table_->Sparkle(0);
        kelProp* second = table_->Sparkle(1);
        // Without animations, or with a sparkle or a card missing, the cards are hidden at once in
        // place of the fade.
        if (!animations || !first || !second || !a_ || !b_) {
            for (OldMaidCard* c : {a_, b_})
                if (c)
                    c->Hide();
            SetTimer(0);
            break;
        }
        ClearTimer();
        // The cycle speed has a floor of 5, so game speeds 0 to 5 give the same sparkle.
        int speed = GameSpeed() > 5 ? GameSpeed() : 5;
        first->SetPosition(a_->GetX() - 10, a_->GetY() - 10);
        second->SetPosition(b_->GetX() - 10, b_->GetY() - 10);
        // A sparkle of one cel would never reach its end.
        bool cues = first->GetLastCel() > 0;
        for (kelProp* sparkle : {first, second}) {
            sparkle->SetCel(0);
            sparkle->SetCycleSpeed(speed);
            // Only the first sparkle wakes the script, when it reaches its last cel.
            sparkle->SetCycler(new kelCycleForwardTo(sparkle->GetLastCel(), sparkle == first && cues ? this : nullptr));
            sparkle->Show();
        }
        a_->FadeOut(nullptr);
        b_->FadeOut(nullptr);
        if (kelSound* sound = SoundA())
            sound->Play(SOUND_SPARKLE);
        // Stands in for the wake-up that a first sparkle of one cel can't give.
        if (!cues)
            SetTimer(30);
        break;
    }
    case 5:
        for (int i = 0; i < 2; ++i)
            if (kelProp* sparkle = table_->Sparkle(i))
                sparkle->Hide();
        if (OldMaidPlayer* p = table_->CurrentPlayer())
            p->ArrangeHand();
        // The parent goes on 30 ticks later with the state it had named, such as STATE_FINISH_PAIR
        // after a draw or another round of the first pairs.
        EndSubScript(this, 30);
        break;
    default:
        break;
    }
}
