// Messages: sending frames, polling the client library into the receive
// queue, picking the next message to handle, the outgoing parameters and the
// session's debug lines.
#include <cstdio>
#include <cstring>
#include <new>

#include "network/GameTREL.h"
#include "network/Message.h"
#include "network/NetworkText.h"
#include "network/SessionTap.h"
#include "network/TREL.h"
#include "os/Os.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/System.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"

namespace {

// Incoming traffic takes two steps: ReceiveMessages moves frames from the client library into
// receiveQueue_, past the game's own filter and the limits of QueueReceived, and CheckForAMessage
// later takes one message out and hands it to its handler. A message belongs to whoever holds it
// last: the queue, the code that removed it, or a handler that put it back. Outgoing traffic ends
// in SendRaw, whether it comes as a ready payload or as parameters gathered in parameters_. The
// poll time and the first reader are file-wide and outlive a session.
int32_t g_lastPoll = 0;
bool g_polled = false;
// The player read first at the next poll: reads go round the players.
int g_firstReader = 0;

// In this room a lost connection posts no closing command.
constexpr int kNetworkRoom = 9008;
// A peer can't grow the queue without end, nor hold up a pass with reading;
// each sender has its own share of the queue.
constexpr int kMaxQueued = 512;
// 512 / 8 gives each sender 64 waiting messages.
constexpr int kSenderShare = kMaxQueued / TREL::kPlayers;
// What is left after this many reads waits in the library for a later poll.
constexpr int kMaxReadsPerPoll = 128;

// Optional hooks: sending can swallow an outgoing message, handling only sees an incoming one.
SessionTap g_tap;

}  // namespace

// Clearing the flag is enough: the next poll then skips the tick comparison, whatever g_lastPoll
// still holds.
void TRELForgetLastPoll() { g_polled = false; }

void SetSessionTap(const SessionTap& tap) { g_tap = tap; }

const SessionTap& CurrentSessionTap() { return g_tap; }

// The payload is copied, so the caller keeps its own buffer. After a failed copy the length is set
// but the payload is null, so Valid() must be asked before the payload is read.
Message::Message(int sender, int type, const uint8_t* payload, int length) : sender_(sender), type_(type) {
    if (length > 0 && payload) {
        payload_ = new (std::nothrow) uint8_t[static_cast<size_t>(length)];
        if (payload_) {
            std::memcpy(payload_, payload, static_cast<size_t>(length));
            length_ = length;
        } else {
            length_ = length;   // Valid() reports the failed copy
        }
    }
}

Message::~Message() { delete[] payload_; }

// ---- sending --------------------------------------------------------------------------

void TREL::SendRaw(int type, const void* payload, int length) {
    // A session that failed to connect stays alive, so sending on it has to be a silent no-op.
    if (!connected_ || !lib_.SendTCPMessage)
        return;
    uint8_t frame[net::kMaxFrame];
    int n = net::BuildFrame(type, payload, length, frame, sizeof frame);
    if (n < 0) {
        DebugPrintf("TREL: message type %d of %d bytes not sent: too long\n", type, length);
        return;
    }
    // A hook that returns true has taken the message: it neither reaches the library nor counts as
    // sent.
    if (g_tap.sending && !g_tap.sending(type, static_cast<const uint8_t*>(payload), length))
        return;
    lib_.SendTCPMessage(frame, n);
    ++sentCount_;
}

void TREL::AddStringParameter(const char* name, const char* value) {
    if (!parameters_.Add(name, value))
        DebugPrintf("*** Out of memory in AddStringParameter()\n");
}

void TREL::AddIntParameter(const char* name, int value) {
    // The longest value, -2147483648, needs 11 characters and the terminator, so 16 bytes hold any
    // int.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    AddStringParameter(name, text);
}

void TREL::SendParameters(int type) {
    static const uint8_t kEmpty = 0;
    // Without parameters a single zero byte goes out, so the payload is never empty.
    if (parameters_.Length() > 0)
        SendRaw(type, parameters_.Data(), parameters_.Length());
    else
        SendRaw(type, &kEmpty, 1);
    // Cleared even when SendRaw sent nothing, so that the next message doesn't inherit these
    // parameters.
    parameters_.Clear();
}

// ---- receiving ------------------------------------------------------------------------

void TREL::ReceiveMessages() {
    if (!connected_)
        return;
    int32_t tick = Tick();
    // A difference of up to 6 ticks is too soon; the first poll of a session passes regardless.
    if (g_polled && TickDiff(tick, g_lastPoll) <= kPollTicks)
        return;
    g_polled = true;
    g_lastPoll = tick;
    int reads = 0;
    // One message of each player in turn, from a first player that moves on
    // each poll.
    int first = g_firstReader;
    // With first at 7 the players are read in the order 7, 0, 1 to 6, and the next poll starts at
    // 0. The read limit therefore doesn't always cut off the same players.
    g_firstReader = (g_firstReader + 1) % kPlayers;
    bool any = true;
    // Zero from the library means that something waits. The flag any ends the loop when it says so
    // but no player has a message to peek, which would otherwise spin forever.
    while (any && reads < kMaxReadsPerPoll && lib_.CheckForAnyTCPMessage && lib_.CheckForAnyTCPMessage() == 0) {
        any = false;
        for (int k = 0; k < kPlayers && reads < kMaxReadsPerPoll; ++k) {
            int p = (first + k) % kPlayers;
            uint8_t peek[net::kMaxFrame];
            int total = lib_.PeekForTCPMessage(peek, net::kMaxFrame, p);
            if (total == -1 || total == -2)
                continue;
            any = true;
            ++reads;
            ++receivedCount_;
            // The total can be larger than the peek buffer, so the length is read from no more
            // than the bytes that fit. A negative n marks a frame to refuse.
            int n = total >= 4 ? net::FramePayloadLength(peek, total < net::kMaxFrame ? total : net::kMaxFrame) : -1;
            uint8_t* bytes = n >= 0 ? new (std::nothrow) uint8_t[static_cast<size_t>(n + net::kFrameHeader)] : nullptr;
            int got;
            if (bytes) {
                got = lib_.RecvTCPMessage(bytes, n + net::kFrameHeader, p);
            } else {
                // A refused frame is still received, into a throwaway buffer, so that it doesn't
                // stay in front of that player's later messages.
                uint8_t discard[net::kMaxFrame];
                got = lib_.RecvTCPMessage(discard, sizeof discard, p);
            }
            // The peeked size, the received size and the length in the header must all agree
            // before a byte of the payload is used.
            if (bytes && got == n + net::kFrameHeader && total == n + net::kFrameHeader) {
                auto* m = new Message(p, bytes[4], bytes + net::kFrameHeader, n);
                if (m && !m->Valid()) {
                    delete m;
                    m = nullptr;
                }
                // A true result means the game has dealt with the message at once, so it never
                // enters the queue.
                if (m && glue_ && glue_->HasGame() && glue_->PreFilterMessage(m))
                    delete m;
                else if (m)
                    QueueReceived(m);
            } else {
                DebugPrintf("TREL: incoming message of %d bytes from player %d refused (got %d, length field %d)\n",
                            total, p, got, n);
                Box(1, "Incorrect size of incoming message.", kProductTitle, MB_TASKMODAL | MB_OK);
            }
            delete[] bytes;
        }
    }
    // The connection is looked at only while the game can take messages; each early return below
    // also leaves the queue unhandled for this pass.
    if (glue_ && glue_->IsReadyForMessages()) {
        int status = CheckConnection();
        if (status == 0) {
            kelGame* game = CurrentGame();
            if (!game || game->GetRoomNumber() != kNetworkRoom) {
                // The player learns why the table closes.
                SayConnectionLost();
                os::PostMessage(WM_COMMAND, 40009, 0);
            }
            return;
        }
        if (status == 1)
            return;
        // A newcomer is exempt while it is still joining. For the others -1 means the seat was
        // given away, and the flag defers the leaving to a later pass.
        if (!IsJoining() && lib_.CheckPlayerConnectStatus(myPlayer_) == -1) {
            Log("TREL: this machine's seat is no longer its own\n");
            seatReplaced_ = true;
            return;
        }
        for (int p = 0; p < kPlayers; ++p)
            if (IsPlayerPresent(p))
                CheckPlayerConnection(p);
    }
    // The tick test at the top holds this call back too: a poll may read 128 messages but takes at
    // most one from the queue here.
    if (glue_ && glue_->HasGame())
        CheckForAMessage();
}

// Example for a machine that plays, at state 10: records 9 and 10 rank 0, record 11 ranks -1 and
// is kept, record 12 ranks 1. While joining, record 10 is kept as well, since it may be the
// snapshot the newcomer needs.
int TREL::LossRank(const Message* m) const {
    int t = m->Type();
    if (t != net::SM_NEWSTATE && t != net::SM_PREVSTATE)
        return net::LossOrder(t);
    // A record that can't be the next state goes first: one of the wrong
    // size, passed or (to a machine that plays) of the current number.
    if (!glue_ || m->Length() != glue_->StateSize())
        return 0;
    // Held in 64 bits, and compared so below, so that adding 1 to the state number can't overflow.
    int64_t n = RecordNumber(m->Payload());
    if (n < stateNumber_ || (n == stateNumber_ && !IsJoining()))
        return 0;
    // By its number, whichever message brings it: the next is kept.
    return n > static_cast<int64_t>(stateNumber_) + 1 ? 1 : -1;
}

// Takes ownership: the message may already be deleted on return, so the caller must not touch it
// again.
void TREL::QueueReceived(Message* m) {
    int sender = m->Sender();
    // A newcomer takes its state from records of any number.
    if ((m->Type() == net::SM_NEWSTATE || m->Type() == net::SM_PREVSTATE) && !IsJoining()) {
        // Counted before the share is looked at, so a record that is dropped further down has
        // still been tallied.
        RecordTally::Verdict v = tally_.Count(sender, stateNumber_, m->Payload(), m->Length());
        if (v == RecordTally::kFar || v == RecordTally::kTooMany) {
            DebugPrintf(v == RecordTally::kFar ? "TREL: state %ld from player %d, far ahead of this machine, refused\n"
                                               : "TREL: state %ld from player %d, one more different record of its "
                                                 "number, refused\n",
                        static_cast<long>(RecordNumber(m->Payload())), sender);
            delete m;
            return;
        }
    }
    int queued = 0;
    // The sender's message of the lowest loss rank: the oldest, or of far
    // states the farthest (of those, the newest).
    Message* lost = nullptr;
    int lostRank = -1;
    // A record that is a copy of one queued before it goes with the
    // expendable ones.
    auto copy = [&](const Message* q) {
        // The scan stops at the message itself, so only an earlier twin makes it a copy and the
        // first of equal records survives. The new message isn't queued yet and is compared with
        // the whole queue.
        for (int i = 0; i < receiveQueue_.Count(); ++i) {
            const Message* e = receiveQueue_.Get<Message>(i);
            if (e == q)
                return false;
            if (e->Sender() == sender && e->Length() == q->Length() &&
                (e->Type() == net::SM_NEWSTATE || e->Type() == net::SM_PREVSTATE) &&
                std::memcmp(e->Payload(), q->Payload(), static_cast<size_t>(q->Length())) == 0)
                return true;
        }
        return false;
    };
    auto consider = [&](Message* q) {
        int rank = LossRank(q);
        if (rank < 0 && copy(q))
            rank = 0;
        if (rank < 0)
            return;
        // In rank 0 the first one found stays chosen, which is the oldest. In rank 1 a number as
        // high or higher takes over: of far states 14, 17 and 17 the second 17 is lost.
        if (!lost || rank < lostRank ||
            (rank == 1 && rank == lostRank && RecordNumber(q->Payload()) >= RecordNumber(lost->Payload()))) {
            lost = q;
            lostRank = rank;
        }
    };
    for (int i = 0; i < receiveQueue_.Count(); ++i)
        queued += receiveQueue_.Get<Message>(i)->Sender() == sender ? 1 : 0;
    // With 64 already waiting, the new message would be the 65th, so exactly one of them has to
    // go.
    if (queued >= kSenderShare) {
        for (int i = 0; i < receiveQueue_.Count(); ++i) {
            Message* q = receiveQueue_.Get<Message>(i);
            if (q->Sender() == sender)
                consider(q);
        }
        // Considered last, so a new far state loses against queued ones of the same or a lower
        // number.
        consider(m);
        // Everything queued is worth keeping, so the newcomer is the one to go.
        if (!lost)
            lost = m;
        DebugPrintf("TREL: receive queue full for player %d, message type %d dropped\n", sender, lost->Type());
        if (lost == m) {
            delete m;
            return;
        }
        receiveQueue_.Remove(lost);
        delete lost;
    }
    // A negative result means the list didn't take the message, which then has no other owner.
    if (receiveQueue_.AddToEnd(m) < 0)
        delete m;
}

// Handles at most one message a call, the oldest the game can take now. Those passed over keep
// their place in the queue.
void TREL::CheckForAMessage() {
    if (!glue_)
        return;
    bool ready = glue_->IsReadyForMessages() != 0;
    bool shared = glue_->InSharedTurn() != 0;
    Message* picked = nullptr;
    for (int i = 0; i < receiveQueue_.Count() && !picked; ++i) {
        Message* m = receiveQueue_.Get<Message>(i);
        int t = m->Type();
        // These types don't wait for the game, so while it isn't ready they overtake the state
        // messages queued before them.
        if (t >= 128)
            picked = m;
        else if (!ready)
            continue;
        else if (shared)
            picked = t == net::SM_WAITINGFORYOURMOVE || t == net::SM_PLAYAGAIN || t == net::SM_REMOVEMENOW ? m : nullptr;
        else
            picked = m;
    }
    if (!picked)
        return;
    Log("TREL: CheckForAMessage() found a message\n");
    // Removed before it is handled, so a handler that discards a player's messages can't delete
    // the one in use.
    receiveQueue_.Remove(picked);
    if (g_tap.handling)
        g_tap.handling(*picked);
    bool requeued = false;
    int t = picked->Type();
    // Checked now and not on arrival: the sender may have left while its message waited.
    if (!IsPlayerPresent(picked->Sender()) || HasLeft(picked->Sender()))
        Log("TREL: Ignoring message from user who already left\n");
    else if (t >= net::SM_NEWSTATE && t <= net::SM_SHAREDDATA)
        requeued = HandleStateMessage(picked);
    else if (t >= net::MSG_CHAT && t <= net::MSG_SEAT_GIVEN_UP)
        HandleMiscMessage(picked);
    // A requeued message belongs to the queue again. One whose type fits neither range is simply
    // deleted here.
    if (!requeued)
        delete picked;
}

void TREL::DiscardMessagesFrom(int player) {
    // Runs backwards because each removal shifts the entries behind it. Player -1 discards
    // everyone's messages.
    for (int i = receiveQueue_.Count() - 1; i >= 0; --i) {
        Message* m = receiveQueue_.Get<Message>(i);
        if (player == -1 || m->Sender() == player) {
            receiveQueue_.Remove(m);
            delete m;
        }
    }
}

bool TREL::HasQueuedStateMessage() const {
    // Looks only at messages not yet handled; records already moved to the queue of future states
    // don't count.
    for (int i = 0; i < receiveQueue_.Count(); ++i) {
        int t = receiveQueue_.Get<Message>(i)->Type();
        if (t == net::SM_NEWSTATE || t == net::SM_PREVSTATE)
            return true;
    }
    return false;
}

// ---- debug lines ----------------------------------------------------------------------

void TREL::Log(const char* text) {
    char line[256];
    std::snprintf(line, sizeof line, "%s (player %d) (state = %ld) says:\n%s", MyName(), myPlayer_,
                  static_cast<long>(stateNumber_), text ? text : "");
    // Printed through "%s" because the player's name or the text may contain percent signs.
    DebugPrintf("%s", line);
    // SendRaw must not call Log itself: with a remote target set, each line would send another
    // without end.
    if (remoteLogTarget_ != -1 && connected_) {
        net::ParameterBuffer p;
        char sent[2 * sizeof line];
        ProgramTextToUtf8(line, sent, sizeof sent);
        if (p.Add("STRING", sent))
            SendRaw(net::MSG_LOG_LINE, p.Data(), p.Length());
    }
}

void TREL::ReportError(const char* text) {
    char line[300];
    std::snprintf(line, sizeof line, "Player %d says: %s", myPlayer_, text ? text : "");
    scene::MessageBox(line, "TREL Error", MB_TASKMODAL | MB_OK);
}

void TREL::AssertNotHolding() {
    if (glue_)
        DebugPrintf("TREL: Asserted not holding messages.\n");
}

// ---- reading parameters of received messages -------------------------------------------

int GetMessageIntParameter(const Message* message, const char* name, int lowest, int highest) {
    // Returns lowest for a value outside the range: with 0 to 7, a received 9 gives 0. The caller
    // can't tell that from a real 0; ReadIntParameter makes the difference visible.
    bool found = false;
    int v = message ? net::ParameterInt(message->Payload(), message->Length(), name, &found) : 0;
    if (!found)
        DebugPrintf("GetParameter(): parameter not found: %s\n", name);
    if (v < lowest || v > highest) {
        DebugPrintf("GetMessageIntParameter(): parameter: %s, got illegal value: %d\n", name, v);
        return lowest;
    }
    return v;
}

char* GetStringParameter(const Message* message, const char* name, char* text) {
    // No buffer size is passed along, so the caller's text must have room for the longest value.
    // It becomes an empty string when the parameter is missing.
    bool found = message && net::FindParameter(message->Payload(), message->Length(), name, text);
    if (!found) {
        if (text)
            text[0] = 0;
        DebugPrintf("GetParameter(): parameter not found: %s\n", name);
    }
    return text;
}

// On false the output is left untouched, so a caller can preset its default there.
bool ReadIntParameter(const Message* message, const char* name, int lowest, int highest, int* out) {
    bool found = false;
    int v = message ? net::ParameterInt(message->Payload(), message->Length(), name, &found) : 0;
    if (!found) {
        DebugPrintf("GetParameter(): parameter not found: %s\n", name);
        return false;
    }
    if (v < lowest || v > highest) {
        DebugPrintf("GetMessageIntParameter(): parameter: %s, got illegal value: %d\n", name, v);
        return false;
    }
    *out = v;
    return true;
}
