// Numbered game states: sending moves as state records, receiving them in
// number order with the queue of future states, the pacing and waiting
// reminders of the per-pass work, and resynchronisation.
#include <cstdio>
#include <cstring>
#include <new>

#include "network/GameTREL.h"
#include "network/Message.h"
#include "network/NetworkText.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "scene/SceneServices.h"

namespace {

constexpr int kRecordNumber = 0;
constexpr int kRecordSender = 4;
constexpr int kRecordLink = 8;
// A peer can't fill the memory with early states.
constexpr int kMaxFutureStates = 256;

const char kResyncText[] =
    "Due to a network error, your game has gotten out of step with that of your opponent(s).  It will be updated now "
    "to resynchronize.";

void PutNumber(uint8_t* record, int32_t n) {
    uint32_t u = static_cast<uint32_t>(n);
    for (int i = 0; i < 4; ++i)
        record[kRecordNumber + i] = static_cast<uint8_t>(u >> (8 * i));
}

}  // namespace

int32_t TREL::RecordNumber(const uint8_t* record) const {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(record[kRecordNumber + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

int TREL::InSharedTurn() { return glue_ ? glue_->InSharedTurn() : 0; }

// ---- sending ------------------------------------------------------------------------------

void TREL::WriteHeader(uint8_t* record, int32_t number) const {
    PutNumber(record, number);
    record[kRecordSender] = static_cast<uint8_t>(myPlayer_);
    std::memset(record + kRecordLink, 0, 4);
}

uint8_t* TREL::FillNextHeader(uint8_t* record) {
    if (record)
        WriteHeader(record, static_cast<int32_t>(static_cast<uint32_t>(stateNumber_) + 1));
    return record;
}

uint8_t* TREL::FillStateRecord(uint8_t* record) {
    if (!record)
        return record;
    WriteHeader(record, stateNumber_);
    if (glue_)
        glue_->GetCurrentState(record);
    return record;
}

uint8_t* TREL::FillNextStateRecord(uint8_t* record) {
    if (FillStateRecord(record))
        PutNumber(record, static_cast<int32_t>(static_cast<uint32_t>(RecordNumber(record)) + 1));
    return record;
}

void TREL::SendNewState(const uint8_t* record) {
    if (IsJoining()) {
        Log("------> XXXXXXX Not Sending SM_NEWSTATE because I am joining\n");
        return;
    }
    Log("------> Sending SM_NEWSTATE\n");
    SendRaw(net::SM_NEWSTATE, record, StateSize());
    stateNumber_ = RecordNumber(record);
    lastNewStateMs_ = Now();
}

void TREL::SendPrevState(const uint8_t* record) {
    if (IsJoining()) {
        Log("------> XXXXXXX Not Sending SM_PREVSTATE because I am joining\n");
        return;
    }
    Log("------> Sending SM_PREVSTATE\n");
    SendRaw(net::SM_PREVSTATE, record, StateSize());
}

void TREL::SendWaitingForYourMove() {
    if (IsJoining()) {
        Log("------> XXXXXXX Not Sending SM_WAITINGFORYOURMOVE because I am joining\n");
        return;
    }
    if (InSharedTurn()) {
        Log("------> XXXXXXX Not Sending SM_WAITINGFORYOURMOVE because I am in a shared turn\n");
        return;
    }
    int acting = glue_ ? glue_->GetActingPlayer() : 0;
    char text[80];
    std::snprintf(text, sizeof text, "------> Sending SM_WAITINGFORYOURMOVE to player: %hd\n",
                  static_cast<short>(acting));
    Log(text);
    AssertNotHolding();
    ClearParameters();
    AddIntParameter("PLAYERNUM", acting);
    AddIntParameter("STATENUM", stateNumber_);
    SendParameters(net::SM_WAITINGFORYOURMOVE);
    remindedPlayer_ = acting;
    remindedState_ = stateNumber_;
}

// ---- receiving ----------------------------------------------------------------------------

bool TREL::SenderMayAct(int sender) { return glue_ && glue_->GetActingPlayer() == sender; }

bool TREL::AnswersReminder(int sender) const {
    return remindedPlayer_ >= 0 && remindedState_ == stateNumber_ &&
           (remindedPlayer_ == sender || !IsActivePlayer(remindedPlayer_));
}

bool TREL::MayAdopt(int sender, int kind) {
    return SenderMayAct(sender) || (kind == net::SM_PREVSTATE && AnswersReminder(sender));
}

int TREL::ApplyOrResynchronize(const uint8_t* record, int kind) {
    int32_t n = RecordNumber(record);
    if (!MayAdopt(record[kRecordSender], kind)) {
        DebugPrintf("TREL: state %ld from player %d, who is not to act, dropped\n", static_cast<long>(n),
                    record[kRecordSender]);
        return 0;
    }
    uint8_t* scratch = glue_->AllocState();
    if (!scratch)
        return -1;
    glue_->BuildStateWithMove(record, scratch);
    if (glue_->EqualStates(scratch, record)) {
        int32_t before = stateNumber_;
        stateNumber_ = n;
        if (!glue_->ApplyMove(record)) {
            stateNumber_ = before;
            DebugPrintf("TREL: the move of state %ld was refused\n", static_cast<long>(n));
        }
    } else if (Resynchronize(record)) {
        ResetTimers();
    }
    if (glue_)
        glue_->FreeState(scratch);
    else
        delete[] scratch;
    return 1;
}

void TREL::ReceiveState(const uint8_t* record, int kind) {
    if (!glue_ || !record)
        return;
    int32_t n = RecordNumber(record);
    int32_t c = stateNumber_;
    if (c < INT32_MAX && n == c + 1) {
        if (!MayAdopt(record[kRecordSender], kind)) {
            DebugPrintf("TREL: state %ld from player %d, who is not to act, dropped\n", static_cast<long>(n),
                        record[kRecordSender]);
            return;
        }
        uint32_t now = Now();
        // Behind the sender's own state of that number, still waiting.
        if (now - lastAppliedMs_ < kPacingMs || now - lastFutureAppliedMs_ < kPacingMs ||
            QueuedFrom(n, record[kRecordSender])) {
            AddFutureState(record, kind);
            return;
        }
        // A dropped state holds nothing up.
        if (ApplyOrResynchronize(record, kind) > 0)
            lastAppliedMs_ = Now();
    } else if (n > c) {
        AddFutureState(record, kind);
    } else if (n == c) {
        Log("TREL: received state with my current state number\n");
        uint8_t* scratch = glue_->AllocState();
        if (!scratch)
            return;
        FillStateRecord(scratch);
        if (!glue_->EqualStates(scratch, record)) {
            Log("TREL: state with my current state number NOT EQUAL\n");
            int sender = record[kRecordSender];
            if (sender < myPlayer_ && !MayAdopt(sender, kind))
                DebugPrintf("TREL: state %ld from player %d, who is not to act, not adopted\n", static_cast<long>(n),
                            sender);
            else if (sender < myPlayer_ && Resynchronize(record))
                ResetTimers();
        }
        if (glue_)
            glue_->FreeState(scratch);
        else
            delete[] scratch;
    }
}

// ---- the future-state queue ---------------------------------------------------------------

void TREL::AddFutureState(const uint8_t* record, int kind) {
    if (!glue_)
        return;
    if (FutureStateCount() >= kMaxFutureStates) {
        // The nearest states are kept: a flood of far ones can't push out
        // the next.
        QueuedState* last = futureStates_;
        while (last->next && last->next->next)
            last = last->next;
        QueuedState* tail = last->next ? last->next : last;
        if (RecordNumber(record) >= RecordNumber(tail->record)) {
            DebugPrintf("TREL: future-state queue full, state %ld dropped\n", static_cast<long>(RecordNumber(record)));
            return;
        }
        DebugPrintf("TREL: future-state queue full, state %ld dropped\n", static_cast<long>(RecordNumber(tail->record)));
        if (tail == futureStates_)
            futureStates_ = nullptr;
        else
            last->next = nullptr;
        glue_->FreeState(tail->record);
        delete tail;
    }
    // A program sends one state of each number: a second, different one
    // from the same sender is not its move (the first to come is).
    for (QueuedState* p = futureStates_; p; p = p->next)
        if (RecordNumber(p->record) == RecordNumber(record) && p->record[kRecordSender] == record[kRecordSender] &&
            !glue_->EqualStates(p->record, record)) {
            DebugPrintf("TREL: state %ld from player %d, unlike the one it sent before, dropped\n",
                        static_cast<long>(RecordNumber(record)), record[kRecordSender]);
            return;
        }
    uint8_t* copy = glue_->AllocState();
    bool fromActing = MayAdopt(record[kRecordSender], kind);
    auto* node = copy ? new (std::nothrow) QueuedState{copy, kind, nullptr, fromActing} : nullptr;
    if (!node) {
        if (copy)
            glue_->FreeState(copy);
        DebugPrintf("*** Out of memory in TREL::AddFutureState()\n");
        if (MayShowBox(3))
            ReportError("*** Out of memory in TREL::AddFutureState()\n");
        return;
    }
    std::memcpy(copy, record, glue_->StateSize());
    std::memset(copy + kRecordLink, 0, 4);
    int32_t n = RecordNumber(copy);
    // States of the same number stay in the order they came.
    if (!futureStates_ || n < RecordNumber(futureStates_->record)) {
        node->next = futureStates_;
        futureStates_ = node;
    } else {
        QueuedState* p = futureStates_;
        while (p->next && RecordNumber(p->next->record) <= n)
            p = p->next;
        node->next = p->next;
        p->next = node;
    }
    for (QueuedState* p = futureStates_; p && p->next; p = p->next) {
        if (RecordNumber(p->record) == RecordNumber(p->next->record) &&
            !glue_->EqualStates(p->record, p->next->record)) {
            DebugPrintf("*** Have conflicting FUTURE states in TREL::AddFutureState()\n");
            if (MayShowBox(2))
                ReportError("*** Have conflicting FUTURE states in TREL::AddFutureState()\n");
            break;
        }
    }
}

void TREL::UnlinkHead() {
    QueuedState* head = futureStates_;
    if (!head)
        return;
    futureStates_ = head->next;
    if (glue_)
        glue_->FreeState(head->record);
    else
        delete[] head->record;
    delete head;
}

void TREL::ClearFutureStates() {
    while (futureStates_)
        UnlinkHead();
}

bool TREL::QueuedFrom(int32_t number, int sender) const {
    for (QueuedState* p = futureStates_; p; p = p->next)
        if (RecordNumber(p->record) == number && p->record[kRecordSender] == sender)
            return true;
    return false;
}

bool TREL::MessagesWaitFrom(int player) const {
    for (QueuedState* p = futureStates_; p; p = p->next)
        if (p->record[kRecordSender] == player)
            return true;
    for (int i = 0; i < receiveQueue_.Count(); ++i) {
        if (receiveQueue_.Get<Message>(i)->Sender() == player)
            return true;
    }
    return false;
}

int TREL::FutureStateCount() const {
    int n = 0;
    for (QueuedState* p = futureStates_; p; p = p->next)
        ++n;
    return n;
}

int TREL::FutureStateNumber(int index) const {
    QueuedState* p = futureStates_;
    for (int i = 0; p && i < index; ++i)
        p = p->next;
    return p ? RecordNumber(p->record) : -1;
}

bool TREL::Resynchronize(const uint8_t* record) {
    if (!glue_ || !glue_->AcceptsState(record)) {
        Log("TREL: a state the game's checks refuse was not used to resynchronize\n");
        return false;
    }
    // A game in which the others play this seat is left, not taken.
    if (!IsJoining() && glue_->ShowsSeatReplaced(record, myPlayer_)) {
        Log("TREL: the state shows this machine's seat played by another\n");
        seatReplaced_ = true;
        return false;
    }
    stateNumber_ = RecordNumber(record);
    char text[320];
    std::snprintf(text, sizeof text, "%s: %s", MyName(), kResyncText);
    DebugPrintf("TREL: resynchronizing to state %ld\n", static_cast<long>(stateNumber_));
    if (MayShowBox(0))
        scene::MessageBox(text, "Resynchronizing", MB_TASKMODAL | MB_OK);
    if (glue_)
        glue_->SetState(record);
    return true;
}

// ---- the state messages -------------------------------------------------------------------

bool TREL::HandleStateMessage(Message* message) {
    int type = message->Type();
    bool isState = type == net::SM_NEWSTATE || type == net::SM_PREVSTATE;
    const uint8_t* record = message->Payload();
    if (isState) {
        if (!glue_ || message->Length() != glue_->StateSize()) {
            DebugPrintf("TREL: state message of %d bytes from player %d dropped (the game's states have %d)\n",
                        message->Length(), message->Sender(), StateSize());
            return false;
        }
        if (record[kRecordSender] != message->Sender()) {
            DebugPrintf("TREL: state message naming player %d came from player %d: dropped\n", record[kRecordSender],
                        message->Sender());
            return false;
        }
        // An answer to a reminder counts from the player reminded, or from
        // anyone once that player is gone, while this machine is still in
        // the state it reminded of.
        if (type == net::SM_PREVSTATE && !AnswersReminder(message->Sender())) {
            DebugPrintf("TREL: previous state from player %d, not an answer to this machine, dropped\n",
                        message->Sender());
            return false;
        }
    }
    int32_t c = stateNumber_;
    if (processing_) {
        switch (type) {
        case net::SM_NEWSTATE:
            Log("*** Queueing SM_NEWSTATE message received while processing.\n");
            AddFutureState(record, type);
            return false;
        case net::SM_PREVSTATE:
            if (RecordNumber(record) > c && !futureStates_ && !HasQueuedStateMessage()) {
                Log("*** Queueing SM_PREVSTATE message received while processing.\n");
                AddFutureState(record, type);
            }
            return false;
        case net::SM_WAITINGFORYOURMOVE:
            Log("*** Ignoring SM_WAITINGFORYOURMOVE message received while processing.\n");
            return false;
        default:
            Log("*** Requeuing miscellaneous message received while processing.\n");
            return receiveQueue_.AddToEnd(message) >= 0;
        }
    }
    processing_ = 1;
    int sender = message->Sender();
    switch (type) {
    case net::SM_NEWSTATE:
        ReceiveState(record, type);
        break;
    case net::SM_PREVSTATE:
        if (RecordNumber(record) < c || futureStates_ || HasQueuedStateMessage())
            Log("*** Ignoring old SM_PREVSTATE message.\n");
        else
            ReceiveState(record, type);
        break;
    case net::SM_WAITINGFORYOURMOVE: {
        int player = GetMessageIntParameter(message, "PLAYERNUM", 0, kNoPlayer);
        int state = GetMessageIntParameter(message, "STATENUM", 0, INT32_MAX);
        if (player != myPlayer_ && IsActivePlayer(player))
            break;
        if (state > c) {
            Log("*** Ignoring future SM_WAITINGFORYOURMOVE message.\n");
        } else if (glue_ && glue_->GetActingPlayer() == myPlayer_ && c == state) {
            Log("*** Ignoring SM_WAITINGFORYOURMOVE message because we're waiting for the user.\n");
        } else if (Now() - lastNewStateMs_ < kPacingMs) {
            Log("*** Ignoring SM_WAITINGFORYOURMOVE message because we've sent an SM_NEWSTATE recently.\n");
        } else if (glue_) {
            if (uint8_t* answer = glue_->AllocState()) {
                char text[96];
                std::snprintf(text, sizeof text, "*** TREL: About to send SM_PREVSTATE to user %d who is in state %ld.\n",
                              sender, static_cast<long>(state));
                Log(text);
                FillStateRecord(answer);
                SendPrevState(answer);
                glue_->FreeState(answer);
            }
        }
        break;
    }
    case net::SM_PLAYAGAIN:
        if (glue_)
            glue_->PlayerReady(sender, message);
        break;
    case net::SM_READGAMESTATE:
        if (glue_)
            glue_->ProcessREADGAMESTATE(sender, message->Payload(), message->Length());
        break;
    case net::SM_ACTIVATEPLAYER:
        if (glue_)
            glue_->ActivatePlayerMessage(sender, message);
        break;
    case net::SM_REMOVEMENOW:
        DropPlayer(sender);
        break;
    case net::SM_SHAREDDATA:
        if (glue_)
            glue_->WriteSharedData(sender, message->Payload(), message->Length());
        break;
    default:
        break;
    }
    processing_ = 0;
    return false;
}

// ---- the per-pass work --------------------------------------------------------------------

void TREL::Update() {
    if (!glue_ || !glue_->HasGame())
        return;
    if (seatReplaced_) {
        LeaveReplacedSeat();
        return;
    }
    ReceiveMessages();
    if (!glue_ || !glue_->IsReadyForMessages())
        return;
    uint32_t now = Now();
    if (!processing_ && !futureStates_ && !HasQueuedStateMessage() && !glue_->IsMyTurn() &&
        now - lastReminderMs_ > kReminderMs) {
        SendWaitingForYourMove();
        lastReminderMs_ = Now();
    }
    now = Now();
    if (now - lastAppliedMs_ < kPacingMs || now - lastFutureAppliedMs_ < kPacingMs)
        return;
    if (processing_ || !glue_ || glue_->InSharedTurn() || !futureStates_)
        return;
    QueuedState* head = futureStates_;
    int32_t n = RecordNumber(head->record);
    int32_t c = stateNumber_;
    if (c < INT32_MAX && n == c + 1) {
        Log("PROCESSING FUTURE STATE\n");
        processing_ = 1;
        int outcome = ApplyOrResynchronize(head->record, head->kind);
        processing_ = 0;
        if (outcome < 0)
            return;
        if (outcome > 0) {
            lastFutureAppliedMs_ = Now();
            stuckStateNumber_ = -1;
        }
    } else if (n == stuckStateNumber_) {
        if (Now() - stuckSinceMs_ > kStuckMs) {
            JumpPastStuckHead();
            return;
        }
    } else {
        stuckStateNumber_ = n;
        stuckSinceMs_ = Now();
    }
    if (!glue_ || futureStates_ != head)
        return;
    c = stateNumber_;
    if (n <= c || (c < INT32_MAX && n == c + 1)) {
        Log("DELETING FUTURE STATE THAT WE'VE PASSED\n");
        UnlinkHead();
    }
}

void TREL::JumpPastStuckHead() {
    QueuedState* target = futureStates_;
    while (target && !(target->fromActing && MayAdopt(target->record[kRecordSender], target->kind)))
        target = target->next;
    if (!target) {
        DebugPrintf("TREL: %d future states from players who are not to act dropped\n", FutureStateCount());
        ClearFutureStates();
        stuckStateNumber_ = -1;
        return;
    }
    // The states before the one adopted are passed with it.
    while (futureStates_ != target)
        UnlinkHead();
    processing_ = 1;
    bool adopted = Resynchronize(target->record);
    if (adopted)
        ResetTimers();
    processing_ = 0;
    if (!glue_ || futureStates_ != target)
        return;
    if (!adopted || RecordNumber(target->record) <= stateNumber_) {
        Log("DELETING FUTURE STATE THAT WE'VE PASSED\n");
        UnlinkHead();
    }
}
