// Old Maid's hints: the pair the person should throw away blinks twice a
// second with the light switch, and a highlight runs across the hand the
// person draws from, one card every 200 ms, on the millisecond clock.
#include "games/oldmaid/OldMaidTable.h"
#include "scene/SceneServices.h"

using namespace oldmaid;

void OldMaidTable::ShowSwitch() {
    if (switch_) {
        switch_->SetCel(rules_.Hints() ? 0 : 1);
        switch_->Show();
    }
}

void OldMaidTable::ResetPickCursor(OldMaidPlayer* seat) {
    if (seat)
        seat->pickCursor = -1;
}

void OldMaidTable::UpdateHints() {
    uint32_t now = scene::TimeMs();
    if (!clock_.started)
        clock_.Start(now);
    OldMaidPlayer* me = CurrentPlayer();
    if (!me || !me->IsHuman())
        return;
    kelScript* script = RoomScript();
    bool idle = script && !script->GetScript();
    if (clock_.BlinkDue(now)) {
        blinkPhase_ = blinkPhase_ ? 0 : 1;
        if (switch_)
            switch_->SetCel(blinkPhase_ ? 3 : 0);
        if (idle && playerMayRemove_ && FindHintPair(me)) {
            for (OldMaidCard* c : {me->hintA, me->hintB})
                if (c && (blinkPhase_ || (c != me->first && c != me->second)))
                    c->SetHighlight(blinkPhase_);
            return;
        }
    }
    if (!idle || !clock_.CursorDue(now) || !rules_.Seat(me->GetSeat()).mayPick)
        return;
    OldMaidPlayer* source = Seat(SourceSeat(me->GetSeat()));
    int n = source ? source->Count() : 0;
    if (n >= 2) {
        if (OldMaidCard* c = source->CardAt(me->pickCursor))
            c->SetHighlight(0);
        me->pickCursor = me->pickCursor + 1 >= n ? 0 : me->pickCursor + 1;
        if (OldMaidCard* c = source->CardAt(me->pickCursor))
            c->SetHighlight(1);
    } else if (n == 1) {
        me->pickCursor = 0;
        if (OldMaidCard* c = source->CardAt(0))
            c->SetHighlight(blinkPhase_);
    }
}
