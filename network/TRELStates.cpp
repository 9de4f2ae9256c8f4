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

// A record starts with its number in bytes 0 to 3 and its sender in byte 4, followed by the link
// in bytes 8 to 11. The game's own content begins at byte 12.
constexpr int kRecordNumber = 0;
constexpr int kRecordSender = 4;
constexpr int kRecordLink = 8;
constexpr int kRecordHeader = kRecordLink + 4;
// A peer can't fill the memory with early states.
constexpr int kMaxFutureStates = 256;
// Kinds of the network boxes shown at most once a session.
constexpr int kBoxGivenUp = 8;

const char kResyncText[] =
    "Due to a network error, your game has gotten out of step with that of your opponent(s).  It will be updated now "
    "to resynchronize.";

// Whether two records of size bytes hold the same past their headers.
bool SameAfterHeader(const uint8_t* a, const uint8_t* b, int size) {
    // The size must be at least kRecordHeader, because the difference is turned into an unsigned
    // count.
    return std::memcmp(a + kRecordHeader, b + kRecordHeader, static_cast<size_t>(size - kRecordHeader)) == 0;
}

// Writes the low byte first whatever the machine's own byte order: 258 becomes 2, 1, 0, 0.
void PutNumber(uint8_t* record, int32_t n) {
    uint32_t u = static_cast<uint32_t>(n);
    for (int i = 0; i < 4; ++i)
        record[kRecordNumber + i] = static_cast<uint8_t>(u >> (8 * i));
}

}  // namespace

int32_t TREL::RecordNumber(const uint8_t* record) const { return net::StateRecordNumber(record + kRecordNumber); }

int TREL::InSharedTurn() { return glue_ ? glue_->InSharedTurn() : 0; }

// ---- sending ------------------------------------------------------------------------------

void TREL::WriteHeader(uint8_t* record, int32_t number) const {
    PutNumber(record, number);
    record[kRecordSender] = static_cast<uint8_t>(myPlayer_);
    // The link means nothing on another machine, so it is sent as zeros and not with whatever the
    // buffer held.
    std::memset(record + kRecordLink, 0, 4);
}

// Writes a header numbered one past the current state and leaves the content to the caller. The
// sum is made unsigned, where passing the largest number wraps and is not undefined.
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

// The content is that of the current state and only the number is one higher: in state 41 the
// record says 42.
uint8_t* TREL::FillNextStateRecord(uint8_t* record) {
    if (FillStateRecord(record))
        PutNumber(record, static_cast<int32_t>(static_cast<uint32_t>(RecordNumber(record)) + 1));
    return record;
}

// Sends this machine's move and makes its number the current one. The record is also kept twice:
// among the own states, to answer reminders, and as the current record, to recognise it if it
// comes back. A joining machine sends nothing and keeps its number.
void TREL::SendNewState(const uint8_t* record) {
    if (IsJoining()) {
        Log("------> XXXXXXX Not Sending SM_NEWSTATE because I am joining\n");
        return;
    }
    Log("------> Sending SM_NEWSTATE\n");
    SendRaw(net::SM_NEWSTATE, record, StateSize());
    stateNumber_ = RecordNumber(record);
    // For kPacingMs after this, HandleStateMessage() leaves reminders unanswered, since the state
    // just sent is probably what the asker lacks.
    lastNewStateMs_ = Now();
    KeepOwnState(record);
    NoteCurrentRecord(record);
    ClearDisagreement();
}

// Repeats a state made earlier, so unlike SendNewState() it leaves the state number and the kept
// records alone.
void TREL::SendPrevState(const uint8_t* record) {
    if (IsJoining()) {
        Log("------> XXXXXXX Not Sending SM_PREVSTATE because I am joining\n");
        return;
    }
    Log("------> Sending SM_PREVSTATE\n");
    SendRaw(net::SM_PREVSTATE, record, StateSize());
}

// Asks the player to act for the states after this machine's current one. Nothing is sent while
// joining or during a shared turn.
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
    // Remembered so that AnswersReminder() and MayAdopt() can tell an answer to this reminder from
    // a state nobody here asked for.
    remindedPlayer_ = acting;
    remindedState_ = stateNumber_;
}

// ---- the own states -----------------------------------------------------------------------

void TREL::KeepOwnState(const uint8_t* record) {
    int size = StateSize();
    uint8_t* copy;
    // In a full ring the oldest copy gives up its buffer to the new one. This needs a state size
    // that stays the same while copies are kept; ForgetOwnStates() frees them all.
    if (ownStateCount_ == kOwnStates) {
        copy = ownStates_[ownStateFirst_];
        ownStateFirst_ = (ownStateFirst_ + 1) % kOwnStates;
        --ownStateCount_;
    } else {
        // Without memory the state is just not kept. SendOwnStatesSince() later stops at the gap.
        copy = new (std::nothrow) uint8_t[static_cast<size_t>(size)];
        if (!copy)
            return;
    }
    std::memcpy(copy, record, static_cast<size_t>(size));
    ownStates_[(ownStateFirst_ + ownStateCount_) % kOwnStates] = copy;
    ++ownStateCount_;
}

void TREL::ForgetOwnStates() {
    for (uint8_t*& r : ownStates_) {
        delete[] r;
        r = nullptr;
    }
    ownStateFirst_ = 0;
    ownStateCount_ = 0;
}

// Sends the asker an unbroken run of this machine's own states. If the asker is in state 10, this
// machine in 13, and 11 and 12 are kept but 13 was made by another player, then 11 and 12 are
// sent.
void TREL::SendOwnStatesSince(int sender, int32_t state) {
    char text[96];
    std::snprintf(text, sizeof text, "*** TREL: About to send SM_PREVSTATE to user %d who is in state %ld.\n", sender,
                  static_cast<long>(state));
    Log(text);
    int sent = 0;
    // The next state the asker lacks, while this machine made it.
    for (int32_t next = state; next < stateNumber_;) {
        ++next;
        const uint8_t* own = nullptr;
        for (int i = 0; i < ownStateCount_ && !own; ++i) {
            const uint8_t* r = ownStates_[(ownStateFirst_ + i) % kOwnStates];
            if (RecordNumber(r) == next)
                own = r;
        }
        // A state past a gap would be of no use to the asker, who can't follow it without the
        // missing one.
        if (!own)
            break;
        SendPrevState(own);
        ++sent;
    }
    if (sender >= 0 && sender < kPlayers)
        answerRecords_[sender] += sent;
    if (!sent)
        DebugPrintf("TREL: no state of this machine's after state %ld to send\n", static_cast<long>(state));
}

// Allows one answer per player in kPacingMs and keeps count of the answers. The sender must be a
// valid slot, since it is used as a shift and as an index without a check.
bool TREL::TakeAnswerTurn(int sender) {
    uint32_t now = Now(), bit = 1u << sender;
    // The bit tells whether lastAnswerMs_ holds a real time yet. The unsigned difference stays
    // right when the millisecond clock wraps around.
    if ((answeredPlayers_ & bit) && now - lastAnswerMs_[sender] < kPacingMs) {
        DebugPrintf("TREL: a reminder of player %d within a second of the last answer: not answered\n", sender);
        return false;
    }
    if (!(answeredPlayers_ & bit))
        closestAnswersMs_[sender] = UINT32_MAX;
    else if (now - lastAnswerMs_[sender] < closestAnswersMs_[sender])
        closestAnswersMs_[sender] = now - lastAnswerMs_[sender];
    answeredPlayers_ |= bit;
    lastAnswerMs_[sender] = now;
    ++answers_[sender];
    return true;
}

// ---- receiving ----------------------------------------------------------------------------

bool TREL::SenderMayAct(int sender) { return glue_ && glue_->GetActingPlayer() == sender; }

bool TREL::AnswersReminder(int sender) const {
    return remindedPlayer_ >= 0 && (remindedPlayer_ == sender || !IsActivePlayer(remindedPlayer_));
}

// A state may be taken from the player to act, or as an answer to this machine's reminder. The
// second way closes once the state number moves: after a reminder sent in state 20, an answer that
// arrives in state 21 no longer counts as one.
bool TREL::MayAdopt(int sender, int kind) {
    return SenderMayAct(sender) ||
           (kind == net::SM_PREVSTATE && remindedState_ == stateNumber_ && AnswersReminder(sender));
}

// Returns 1 when the state was taken, 0 when it was dropped, and -1 when memory ran out before it
// could be judged, so that a queued record can be tried again. A joining machine may take the
// record as a snapshot instead.
int TREL::TakeNextState(const uint8_t* record, int kind) {
    if (IsJoining())
        return ApplyOrResynchronize(record, kind);
    int32_t n = RecordNumber(record);
    int sender = record[kRecordSender];
    if (!SenderMayAct(sender)) {
        DebugPrintf("TREL: state %ld from player %d, who is not to act, dropped\n", static_cast<long>(n), sender);
        return 0;
    }
    // From here on the sender is the player to act, so a record that doesn't fit is noted as a
    // disagreement. States from others are dropped above without a note, since they say nothing
    // about the player the game is waiting for.
    if (!glue_->CarriesMove(record)) {
        DebugPrintf("TREL: state %ld from player %d carries no move: dropped\n", static_cast<long>(n), sender);
        NoteDisagreement(sender);
        return 0;
    }
    int follows = FollowsFromThisGame(record);
    if (follows < 0)
        return -1;
    if (!follows) {
        DebugPrintf("TREL: state %ld from player %d does not follow from this game: dropped\n", static_cast<long>(n),
                    sender);
        NoteDisagreement(sender);
        return 0;
    }
    if (!ApplyRecordMove(record)) {
        NoteDisagreement(sender);
        return 0;
    }
    NoteCurrentRecord(record);
    ClearDisagreement();
    // Claims are read only from a move that was accepted, and each accepted move replaces the
    // sender's earlier claim.
    NoteSeatClaim(sender, glue_->ShowsSeatReplaced(record, myPlayer_));
    return 1;
}

// Plays the record's move on a scratch copy and compares the result with the state the sender
// reached. Returns 1 or 0 for the outcome, or -1 when there is no memory for the copy. The game
// itself is not changed.
int TREL::FollowsFromThisGame(const uint8_t* record) {
    uint8_t* scratch = glue_->AllocState();
    if (!scratch)
        return -1;
    glue_->BuildStateWithMove(record, scratch);
    bool follows = glue_->EqualStates(scratch, record) != 0;
    glue_->FreeState(scratch);
    return follows ? 1 : 0;
}

bool TREL::ApplyRecordMove(const uint8_t* record) {
    int32_t n = RecordNumber(record);
    int32_t before = stateNumber_;
    // The number is changed before ApplyMove() so that whatever runs inside it sees the new one. A
    // refused move puts the old number back.
    stateNumber_ = n;
    if (glue_->ApplyMove(record))
        return true;
    stateNumber_ = before;
    DebugPrintf("TREL: the move of state %ld was refused\n", static_cast<long>(n));
    return false;
}

// Keeps the record behind the current state, so that IsCurrentRecord() can recognise a second copy
// of it. A state larger than kMaxPayload is not kept, and IsCurrentRecord() tests the same bound.
void TREL::NoteCurrentRecord(const uint8_t* record) {
    int size = StateSize();
    if (size > net::kMaxPayload)
        return;
    std::memcpy(currentRecord_, record, static_cast<size_t>(size));
    currentRecordNumber_ = RecordNumber(record);
}

// Compares the number and the content but not the sender. A negative currentRecordNumber_ matches
// nothing.
bool TREL::IsCurrentRecord(const uint8_t* record) const {
    int size = glue_ ? glue_->StateSize() : 0;
    return currentRecordNumber_ >= 0 && currentRecordNumber_ == RecordNumber(record) && size <= net::kMaxPayload &&
           SameAfterHeader(currentRecord_, record, size);
}

void TREL::NoteDisagreement(int player) {
    if (player < 0 || player >= kPlayers)
        return;
    // The clock starts with the first disagreement and is not restarted by later ones, so a player
    // that keeps sending unfit states can't put the limit off.
    if (!disagreeing_)
        disagreementSinceMs_ = Now();
    disagreeing_ |= 1u << player;
}

void TREL::ClearDisagreement() { disagreeing_ = 0; }

// Ends the wait for a player whose states don't fit. Any state that is accepted or sent in the
// meantime clears the marks, so the limit is reached only when the game has stood still for
// kDisagreementMs.
void TREL::GiveUpOnDisagreeingPlayer() {
    if (!disagreeing_ || !glue_)
        return;
    int acting = glue_->GetActingPlayer();
    // The player to act has to be one that disagreed. Giving up someone the game is not waiting
    // for would not get it moving.
    if (acting < 0 || acting >= kPlayers || acting == myPlayer_ || !(disagreeing_ & (1u << acting)) ||
        !IsActivePlayer(acting) || Now() - disagreementSinceMs_ < kDisagreementMs)
        return;
    ClearDisagreement();
    char text[240];
    std::snprintf(text, sizeof text,
                  "TREL: the states of player %d have not followed from this game for %u seconds: its seat is "
                  "given up\n",
                  acting, static_cast<unsigned>(kDisagreementMs / 1000));
    Log(text);
    char name[kNameBuffer];
    std::snprintf(name, sizeof name, "%s", PlayerName(acting));
    std::snprintf(text, sizeof text, "The moves sent for %s don't fit this game, so %s can't go on in it.", name, name);
    GiveUpPlayer(acting, kBoxGivenUp, text);
}

// Tells the others first, then the user, and then clears the player out of the queue and the
// table. Both WeighSeatClaims() and GiveUpOnDisagreeingPlayer() end here.
void TREL::GiveUpPlayer(int player, int boxKind, const char* text) {
    ClearParameters();
    AddIntParameter("PLAYERNUM", player);
    SendParameters(net::MSG_SEAT_GIVEN_UP);
    Box(boxKind, text, "Network Game", MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION);
    // What it sent and sends from now on is not this game's.
    for (QueuedState* p = futureStates_; p;) {
        // Unlink() frees the node, so the next one is read beforehand.
        QueuedState* next = p->next;
        if (p->record[kRecordSender] == player)
            Unlink(p);
        p = next;
    }
    DropPlayer(player);
    // The mark makes CheckPlayerConnection() pass over the seat, whose program may still be
    // connected. ActivatePlayer() removes it when a new program takes the seat.
    SetLeft(player, true);
}

// The way a joining machine takes a state: as a move if it follows from what this machine has,
// otherwise as a snapshot of the whole game.
int TREL::ApplyOrResynchronize(const uint8_t* record, int kind) {
    int32_t n = RecordNumber(record);
    if (!MayAdopt(record[kRecordSender], kind)) {
        DebugPrintf("TREL: state %ld from player %d, who is not to act, dropped\n", static_cast<long>(n),
                    record[kRecordSender]);
        return 0;
    }
    int follows = FollowsFromThisGame(record);
    if (follows < 0)
        return -1;
    if (follows)
        ApplyRecordMove(record);
    else if (Resynchronize(record))
        ResetTimers();
    // A snapshot that was refused also gives 1, which tells the caller that the record is dealt
    // with and need not be kept.
    return 1;
}

// Sorts a state by its number. With this machine in state 20, state 21 is taken now or queued, 22
// and later are queued, 20 is compared with the current state, and 19 or earlier is ignored.
void TREL::ReceiveState(const uint8_t* record, int kind) {
    if (!glue_ || !record)
        return;
    int32_t n = RecordNumber(record);
    int32_t c = stateNumber_;
    int sender = record[kRecordSender];
    // The first test keeps c + 1 from overflowing when the state number is already the largest
    // there is.
    if (c < INT32_MAX && n == c + 1) {
        if (IsJoining() && !MayAdopt(sender, kind)) {
            DebugPrintf("TREL: state %ld from player %d, who is not to act, dropped\n", static_cast<long>(n), sender);
            return;
        }
        // Behind the states of that number that wait, in the order they came.
        uint32_t now = Now();
        // States are taken at least kPacingMs apart, so that moves arriving in a burst are played
        // one after the other. The rest wait in the queue for Update().
        if (now - lastAppliedMs_ < kPacingMs || now - lastFutureAppliedMs_ < kPacingMs || QueuedFrom(n, -1)) {
            AddFutureState(record, kind);
            return;
        }
        // A dropped state holds nothing up.
        if (TakeNextState(record, kind) > 0)
            lastAppliedMs_ = Now();
    } else if (n > c) {
        AddFutureState(record, kind);
    } else if (n == c) {
        Log("TREL: received state with my current state number\n");
        // The record that made this state, once more (an answer crossing a
        // state taken meanwhile).
        if (IsCurrentRecord(record))
            return;
        uint8_t* scratch = glue_->AllocState();
        if (!scratch)
            return;
        FillStateRecord(scratch);
        // A joining machine settles a difference by seat: it takes the state of a lower seat only.
        // If seats 1 and 2 are both joining and differ, 2 may take the state of 1 but not the
        // reverse, so the two don't swap states.
        if (!glue_->EqualStates(scratch, record)) {
            Log("TREL: state with my current state number NOT EQUAL\n");
            // A machine that plays never takes a snapshot: this machine made
            // its state itself or took it as the move of the player to act.
            if (!MayAdopt(sender, kind))
                DebugPrintf("TREL: state %ld from player %d, who is not to act, not adopted\n", static_cast<long>(n),
                            sender);
            else if (!IsJoining())
                DebugPrintf("TREL: state %ld from player %d, unlike this machine's, dropped\n", static_cast<long>(n),
                            sender);
            else if (sender < myPlayer_ && Resynchronize(record))
                ResetTimers();
        }
        // Resynchronize() can show a box, and the game may be gone when it closes. The scratch
        // record is then freed without it.
        if (glue_)
            glue_->FreeState(scratch);
        else
            delete[] scratch;
    }
}

// ---- the future-state queue ---------------------------------------------------------------

void TREL::AddFutureState(const uint8_t* record, int kind) {
    // The queue is sorted by number, lowest first, and holds its own copies of the records.
    // Update() and the rules for a full queue depend on that order.
    if (!glue_)
        return;
    int32_t number = RecordNumber(record);
    int sender = record[kRecordSender];
    int size = glue_->StateSize();
    // A record that waits already is not kept twice.
    int queued = 0, fromSender = 0;
    for (QueuedState* p = futureStates_; p; p = p->next) {
        ++queued;
        if (p->record[kRecordSender] != sender)
            continue;
        ++fromSender;
        // Two records with the same number and sender but different content are both kept, and
        // TakeNextState() decides between them later.
        if (RecordNumber(p->record) == number && SameAfterHeader(p->record, record, size))
            return;
    }
    // Each sender has its share, and the queue as a whole its bound; the
    // nearest states are kept, so a flood of far ones can't push out the
    // next.
    bool senderFull = fromSender >= kFutureStatesPerSender;
    // A sender that has used up its share can push out only its own records; otherwise the last
    // record of the whole queue gives way. As the queue is sorted, the last match found is the
    // farthest.
    if (senderFull || queued >= kMaxFutureStates) {
        QueuedState* farthest = nullptr;
        for (QueuedState* p = futureStates_; p; p = p->next)
            if (!senderFull || p->record[kRecordSender] == sender)
                farthest = p;
        // If the farthest record is 28, an arriving 25 takes its place, while an arriving 28 or 30
        // is dropped.
        if (!farthest || number >= RecordNumber(farthest->record)) {
            DebugPrintf("TREL: future-state queue full, state %ld dropped\n", static_cast<long>(number));
            return;
        }
        DebugPrintf("TREL: future-state queue full, state %ld dropped\n",
                    static_cast<long>(RecordNumber(farthest->record)));
        Unlink(farthest);
    }
    uint8_t* copy = glue_->AllocState();
    // Records whether the sender was entitled to act when the state arrived. The clean-up of a
    // stuck queue asks this again at its own time and wants both answers to be yes.
    bool fromActing = MayAdopt(sender, kind);
    auto* node = copy ? new (std::nothrow) QueuedState{copy, kind, nullptr, fromActing} : nullptr;
    if (!node) {
        if (copy)
            glue_->FreeState(copy);
        DebugPrintf("*** Out of memory in TREL::AddFutureState()\n");
        if (MayShowBox(3))
            ReportError("*** Out of memory in TREL::AddFutureState()\n");
        return;
    }
    std::memcpy(copy, record, static_cast<size_t>(size));
    std::memset(copy + kRecordLink, 0, 4);
    // States of the same number stay in the order they came: the first of
    // them that applies is taken, the others are passed.
    if (!futureStates_ || number < RecordNumber(futureStates_->record)) {
        node->next = futureStates_;
        futureStates_ = node;
    } else {
        QueuedState* p = futureStates_;
        // Passing over equal numbers as well puts the new record behind them, which keeps the
        // order of arrival.
        while (p->next && RecordNumber(p->next->record) <= number)
            p = p->next;
        node->next = p->next;
        p->next = node;
    }
    // A conflict is only logged; both records stay in the queue.
    for (QueuedState* p = futureStates_; p && p->next; p = p->next) {
        if (RecordNumber(p->record) == RecordNumber(p->next->record) &&
            !glue_->EqualStates(p->record, p->next->record)) {
            DebugPrintf("*** Have conflicting FUTURE states in TREL::AddFutureState()\n");
            break;
        }
    }
}

// Walks the links themselves, so the head needs no case of its own. A node that is not in the
// queue, or null, changes nothing, which lets UnlinkHead() run on an empty queue.
void TREL::Unlink(QueuedState* node) {
    QueuedState** link = &futureStates_;
    while (*link && *link != node)
        link = &(*link)->next;
    if (!*link)
        return;
    *link = node->next;
    if (glue_)
        glue_->FreeState(node->record);
    else
        delete[] node->record;
    delete node;
}

void TREL::UnlinkHead() { Unlink(futureStates_); }

void TREL::ClearFutureStates() {
    while (futureStates_)
        UnlinkHead();
}

// A sender of -1 stands for any.
bool TREL::QueuedFrom(int32_t number, int sender) const {
    for (QueuedState* p = futureStates_; p; p = p->next)
        if (RecordNumber(p->record) == number && (sender < 0 || p->record[kRecordSender] == sender))
            return true;
    return false;
}

// Looks both among the future states and among the messages not yet handled. A departure is put
// off while either holds something from the player.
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

// An index past the end gives -1, which is no state's number as long as numbers are not negative.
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
    // The number is taken over before the box opens, so work done while it is shown already
    // compares with the new state.
    stateNumber_ = RecordNumber(record);
    char text[320];
    std::snprintf(text, sizeof text, "%s: %s", MyName(), kResyncText);
    DebugPrintf("TREL: resynchronizing to state %ld\n", static_cast<long>(stateNumber_));
    if (MayShowBox(0))
        scene::MessageBox(text, "Resynchronizing", MB_TASKMODAL | MB_OK);
    // Asked again because the game may have been closed while the box was open.
    if (glue_)
        glue_->SetState(record);
    return true;
}

// ---- the state messages -------------------------------------------------------------------

bool TREL::HandleStateMessage(Message* message) {
    // Returns true only when the message was put back into receiveQueue_, which then still needs
    // it. In the other cases the message is finished with.
    int type = message->Type();
    bool isState = type == net::SM_NEWSTATE || type == net::SM_PREVSTATE;
    const uint8_t* record = message->Payload();
    if (isState) {
        // The length has to match exactly before a byte of the record is read, because the code
        // below reads a full state without further checks.
        if (!glue_ || message->Length() != glue_->StateSize()) {
            DebugPrintf("TREL: state message of %d bytes from player %d dropped (the game's states have %d)\n",
                        message->Length(), message->Sender(), StateSize());
            return false;
        }
        // Later code takes the sender from the record and not from the message, so the two must
        // agree here or a player could send states in another's name.
        if (record[kRecordSender] != message->Sender()) {
            DebugPrintf("TREL: state message naming player %d came from player %d: dropped\n", record[kRecordSender],
                        message->Sender());
            return false;
        }
        // An answer to a reminder counts from the player reminded, or from
        // anyone once that player is gone; from the player to act it may be
        // its move, whichever machine asked for it.
        if (type == net::SM_PREVSTATE && !AnswersReminder(message->Sender()) && !SenderMayAct(message->Sender())) {
            DebugPrintf("TREL: previous state from player %d, not an answer to this machine, dropped\n",
                        message->Sender());
            return false;
        }
    }
    int32_t c = stateNumber_;
    // Reached when a message arrives while an earlier one or a queued state is still being worked
    // on, as can happen while a box is open. States that are still ahead are queued, reminders are
    // dropped because they are repeated, and other messages go back to the receive queue.
    if (processing_) {
        switch (type) {
        case net::SM_NEWSTATE:
            Log("*** Queueing SM_NEWSTATE message received while processing.\n");
            AddFutureState(record, type);
            return false;
        case net::SM_PREVSTATE:
            if (RecordNumber(record) > c) {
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
    // The switch below has to be left by break. A return inside it would skip the reset at the
    // end, and all later states would then just pile up in the queue.
    processing_ = 1;
    int sender = message->Sender();
    switch (type) {
    case net::SM_NEWSTATE:
        ReceiveState(record, type);
        break;
    case net::SM_PREVSTATE:
        // An answer may hold several states: each is taken like a new one.
        if (RecordNumber(record) < c || (IsJoining() && (futureStates_ || HasQueuedStateMessage())))
            Log("*** Ignoring old SM_PREVSTATE message.\n");
        else
            ReceiveState(record, type);
        break;
    case net::SM_WAITINGFORYOURMOVE: {
        int player = GetMessageIntParameter(message, "PLAYERNUM", 0, kNoPlayer);
        int state = GetMessageIntParameter(message, "STATENUM", 0, INT32_MAX);
        // Another machine is ahead of this one: this one asks for the states
        // it lacks.
        if (state > c && !IsJoining() && !behindNoticed_) {
            char text[96];
            std::snprintf(text, sizeof text, "TREL: player %d is in state %ld, ahead of this machine\n", sender,
                          static_cast<long>(state));
            Log(text);
            // Lets Update() send its own reminder early instead of waiting out kReminderMs.
            behindNoticed_ = true;
        }
        // A reminder meant for another active player is that player's to answer. Once that player
        // is gone, the other machines go on and offer the states they made themselves.
        if (player != myPlayer_ && IsActivePlayer(player))
            break;
        // With this machine in state 12, an asker in 10 is sent the own states from 11 on. An
        // asker in 14 can't be helped, and one in 12 is waiting for the user here if it is this
        // machine's turn.
        if (state > c) {
            Log("*** Ignoring future SM_WAITINGFORYOURMOVE message.\n");
        } else if (glue_ && glue_->GetActingPlayer() == myPlayer_ && c == state) {
            Log("*** Ignoring SM_WAITINGFORYOURMOVE message because we're waiting for the user.\n");
        } else if (Now() - lastNewStateMs_ < kPacingMs) {
            Log("*** Ignoring SM_WAITINGFORYOURMOVE message because we've sent an SM_NEWSTATE recently.\n");
        } else if (glue_ && TakeAnswerTurn(sender)) {
            SendOwnStatesSince(sender, state);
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
    // One pass handles messages, drops outdated states, weighs claims and disagreements, sends a
    // reminder if one is due, and then takes at most one queued state. A seat found replaced in an
    // earlier pass is left before anything else.
    if (!glue_ || !glue_->HasGame())
        return;
    if (seatReplaced_) {
        LeaveReplacedSeat();
        return;
    }
    ReceiveMessages();
    // Handling a message can close the game, an ejection for instance, so glue_ is tested again
    // here and after later steps.
    if (!glue_ || !glue_->IsReadyForMessages())
        return;
    uint32_t now = Now();
    int32_t c = stateNumber_;
    // States this machine has passed go at once.
    while (futureStates_ && RecordNumber(futureStates_->record) <= c) {
        Log("DELETING FUTURE STATE THAT WE'VE PASSED\n");
        UnlinkHead();
    }
    bool joining = IsJoining();
    if (!joining) {
        WeighSeatClaims();
        if (!seatReplaced_)
            GiveUpOnDisagreeingPlayer();
        if (!glue_ || seatReplaced_)
            return;
        // Giving a player up shows a box and changes the table, so the state number is read
        // afresh.
        c = stateNumber_;
    }
    bool nextWaits = futureStates_ && c < INT32_MAX && RecordNumber(futureStates_->record) == c + 1;
    // A machine that plays asks for the states it lacks whenever nothing in
    // its queue can follow: at once when it finds itself behind (a peer ahead,
    // or a head stuck long enough for a lost state), else every 10 seconds.
    bool stuck = futureStates_ && !nextWaits && RecordNumber(futureStates_->record) == stuckStateNumber_ &&
                 now - stuckSinceMs_ >= kLostStateMs;
    bool behind = !joining && (behindNoticed_ || stuck);
    // A joining machine asks only when its queue is empty, since it can jump to a queued state. A
    // machine that plays can't, so it asks whenever the very next state is missing, even if later
    // ones wait.
    bool queueQuiet = joining ? !futureStates_ : !nextWaits;
    if (!processing_ && queueQuiet && !HasQueuedStateMessage() && !glue_->IsMyTurn()) {
        // One early reminder is sent for each state number. If it brings nothing, the next one has
        // to wait the full kReminderMs.
        bool early = behind && remindedBehindAt_ != c && now - lastReminderMs_ >= kPacingMs;
        if (early || now - lastReminderMs_ > kReminderMs) {
            if (behind) {
                remindedBehindAt_ = c;
                behindNoticed_ = false;
            }
            SendWaitingForYourMove();
            lastReminderMs_ = Now();
        }
    }
    now = Now();
    // The same spacing as in ReceiveState(), so queued states and fresh ones together keep one
    // pace.
    if (now - lastAppliedMs_ < kPacingMs || now - lastFutureAppliedMs_ < kPacingMs)
        return;
    if (processing_ || !glue_ || glue_->InSharedTurn() || !futureStates_)
        return;
    // Remembered to see afterwards whether the queue still starts with this record. The number is
    // copied because the record may be freed by then.
    QueuedState* head = futureStates_;
    int32_t n = RecordNumber(head->record);
    if (c < INT32_MAX && n == c + 1) {
        Log("PROCESSING FUTURE STATE\n");
        processing_ = 1;
        // On -1 the record stays in place for the next pass. On 0 it is removed at the end of this
        // method, so that another record with the same number gets its turn.
        int outcome = TakeNextState(head->record, head->kind);
        processing_ = 0;
        if (outcome < 0)
            return;
        if (outcome > 0) {
            lastFutureAppliedMs_ = Now();
            stuckStateNumber_ = -1;
        }
    } else if (n == stuckStateNumber_) {
        // In state 10 with 13 at the head, the first pass notes 13 and the time. If 13 is still
        // the head after kStuckMs, a joining machine jumps ahead, while one that plays clears out
        // what can't help it and goes on asking for 11.
        if (Now() - stuckSinceMs_ > kStuckMs) {
            if (joining)
                JumpPastStuckHead();
            else
                DropQueuedFromPlayersNotToAct();
            return;
        }
    } else {
        stuckStateNumber_ = n;
        stuckSinceMs_ = Now();
    }
    // The head may have been removed or freed by the work above. Only the addresses are compared,
    // so the old node is not touched.
    if (!glue_ || futureStates_ != head)
        return;
    c = stateNumber_;
    // A next state that was tried and turned down goes as well as a passed one. A stuck head
    // farther ahead stays.
    if (n <= c || (c < INT32_MAX && n == c + 1)) {
        Log("DELETING FUTURE STATE THAT WE'VE PASSED\n");
        UnlinkHead();
    }
}

// Keeps just the records whose sender was entitled to act on arrival and is also the player to act
// now; the others would block the head.
void TREL::DropQueuedFromPlayersNotToAct() {
    int dropped = 0;
    for (QueuedState* p = futureStates_; p;) {
        QueuedState* next = p->next;
        if (!(p->fromActing && SenderMayAct(p->record[kRecordSender]))) {
            Unlink(p);
            ++dropped;
        }
        p = next;
    }
    if (dropped)
        DebugPrintf("TREL: %d future states from players who are not to act dropped\n", dropped);
    // The clock for a stuck head starts anew for whatever record comes first now.
    stuckStateNumber_ = -1;
}

// Takes the nearest queued state that may be adopted, skipping those before it. With 13 from a
// player who is not to act and 14 from the one who is, 13 is dropped and the game moves to 14.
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
    // Resynchronize() may show a box. With processing_ set, states that arrive meanwhile are
    // queued and not applied in the middle of the change, and the target stays in the queue so
    // that its record remains valid.
    processing_ = 1;
    bool adopted = Resynchronize(target->record);
    if (adopted)
        ResetTimers();
    processing_ = 0;
    if (!glue_ || futureStates_ != target)
        return;
    // The target is removed after a refusal too; otherwise the same record would be found and
    // refused again after the next wait.
    if (!adopted || RecordNumber(target->record) <= stateNumber_) {
        Log("DELETING FUTURE STATE THAT WE'VE PASSED\n");
        UnlinkHead();
    }
}
