#pragma once
// The network session: the one object that exists while a network game is
// set up. It validates the launch, binds the game service's client library
// and carries every message between this machine and the other players'
// (frames, named parameters, numbered game states with a queue of future
// states, resynchronisation, players joining and leaving, chat), driving the
// attached game through its GameTREL.
#include <cstdint>

#include "network/Frame.h"
#include "network/RecordTally.h"
#include "network/ServiceLibrary.h"
#include "scene/kelList.h"
#include "scene/kelObject.h"

class ChatBalloon;
class ChatLog;
class GameTREL;
class Message;

class TREL : public kelObject {
public:
    static constexpr int kPlayers = 8;
    static constexpr int kNameBuffer = 64;
    static constexpr int kNoPlayer = 8;
    static constexpr uint32_t kPacingMs = 1000;
    static constexpr uint32_t kReminderMs = 10000;
    static constexpr uint32_t kStuckMs = 10000;
    // A head of the queue stuck this long means a state was lost: the
    // machine asks for it.
    static constexpr uint32_t kLostStateMs = 2000;
    // The player to act whose states have not followed from this game for
    // so long, with nothing applied meanwhile, can't go on in it.
    static constexpr uint32_t kDisagreementMs = 30000;
    // States this machine sent that it can send again to a machine behind.
    static constexpr int kOwnStates = 64;
    // Each sender's share of the queue of future states.
    static constexpr int kFutureStatesPerSender = 32;
    static constexpr int kPollTicks = 6;
    static constexpr int kDefaultStateSize = 12;

    // Validates the launch and binds the client library (the waiting room
    // passes "ZevraCard2" and " -startNetGame"); a session that failed
    // stays, unconnected.
    TREL(const char* application, const char* extraCommandLine);
    ~TREL() override;
    TREL(const TREL&) = delete;
    TREL& operator=(const TREL&) = delete;

    // ---- the session's own operations, in their order ----
    virtual void RefreshPlayers();
    // Types 16 to 23; true when the message was put back into the queue.
    virtual bool HandleStateMessage(Message* message);
    virtual void CheckPlayerConnection(int player);
    virtual void DropPlayer(int player);
    virtual int ActivatePlayer(int player);

    // ---- life ----
    void ResetSession();
    void SetGameTREL(GameTREL* glue);
    GameTREL* GetGameTREL() const { return glue_; }
    void CloseGame();
    void UnloadLibraries();
    bool IsConnected() const { return connected_ != 0; }
    int GetGameOption(const char* name, char* text);
    void Update();

    // ---- messages ----
    void SendRaw(int type, const void* payload, int length);
    void ReceiveMessages();
    // A received message joins the queue within its sender's share: a full
    // share loses its oldest expendable message (chat, remark, version, log,
    // ping), state record that can't be the next or copy of a queued record,
    // else its farthest state past the next (a new state or an answer), else
    // the new one. A state record past the sender's few different ones of its
    // number, or far ahead, is refused first.
    void QueueReceived(Message* message);
    void CheckForAMessage();
    void DiscardMessagesFrom(int player);
    bool HasQueuedStateMessage() const;
    void ClearParameters() { parameters_.Clear(); }
    void AddStringParameter(const char* name, const char* value);
    void AddIntParameter(const char* name, int value);
    void SendParameters(int type);
    // Writes a session line (with the "%s (player %d) (state = %ld) says:"
    // header) to the debug output; sent to the remote-log target too.
    void Log(const char* text);
    void ReportError(const char* text);
    void AssertNotHolding();
    int SentCount() const { return sentCount_; }
    int ReceivedCount() const { return receivedCount_; }
    // The reminders of that player this machine answered, the records it
    // sent in those answers and the shortest time between two of them (0
    // with fewer than two).
    int AnswersTo(int player) const { return player >= 0 && player < kPlayers ? answers_[player] : 0; }
    int AnswerRecordsTo(int player) const { return player >= 0 && player < kPlayers ? answerRecords_[player] : 0; }
    uint32_t ClosestAnswersMs(int player) const {
        return player >= 0 && player < kPlayers && answers_[player] > 1 ? closestAnswersMs_[player] : 0;
    }

    // ---- states ----
    uint8_t* FillStateRecord(uint8_t* record);
    // The current state numbered as the one that follows it: a move's record.
    uint8_t* FillNextStateRecord(uint8_t* record);
    // Only the header of the state that follows the current one, from this
    // machine; the game writes the rest.
    uint8_t* FillNextHeader(uint8_t* record);
    void AdvanceStateNumber() { ++stateNumber_; }
    void SendNewState(const uint8_t* record);
    void SendPrevState(const uint8_t* record);
    void SendWaitingForYourMove();
    // kind: the message the record came in (SM_NEWSTATE or SM_PREVSTATE).
    // A machine that plays takes a record only as the next state's move,
    // from the player to act, when the record's snapshot is this game's; a
    // watching machine also takes the snapshot of the player to act.
    void ReceiveState(const uint8_t* record, int kind);
    void AddFutureState(const uint8_t* record, int kind);
    void ClearFutureStates();
    int FutureStateCount() const;
    // Whether a state of that number from that sender waits in the queue.
    bool QueuedFrom(int32_t number, int sender) const;
    // Whether messages of that player wait (received, or states in the
    // queue): its departure comes after them.
    bool MessagesWaitFrom(int player) const;
    // The state number of the queued record at index (0 the head), -1 past
    // the end.
    int FutureStateNumber(int index) const;
    // Only a watching machine replaces its game by a received snapshot.
    bool Resynchronize(const uint8_t* record);
    void ResetTimers();
    bool IsJoining() const { return myPlayer_ >= 0 && myPlayer_ < kPlayers && joining_[myPlayer_]; }
    int InSharedTurn();
    int32_t StateNumber() const { return stateNumber_; }
    int StateSize();

    // ---- players ----
    int CheckConnection();
    // The library's reason for a connection that is gone, in a box once a
    // session; false when it gives none.
    bool SayConnectionLost();
    bool IsPlayerPresent(int player) const { return player >= 0 && player < kPlayers && present_[player]; }
    bool HasLeft(int player) const { return player >= 0 && player < kPlayers && left_[player]; }
    void SetLeft(int player, bool left);
    bool IsPlayerJoining(int player) const { return player >= 0 && player < kPlayers && joining_[player]; }
    // Present, not replaced and not watching: a player whose machine may act.
    bool IsActivePlayer(int player) const;
    const char* PlayerName(int player) const;
    // The slot's name replaced (a computer character's, after a departure).
    void SetPlayerName(int player, const char* name);
    int PlayerCount() const { return playerCount_; }
    int MyPlayerNumber() const { return myPlayer_; }
    const char* MyName() const { return PlayerName(myPlayer_); }
    void SetReplacementIndex(int index) { replacementIndex_ = index; }
    int GetReplacementIndex() const { return replacementIndex_; }
    void EjectPlayer(const char* name);
    int RemoteLogTarget() const { return remoteLogTarget_; }

    // ---- chat ----
    void OpenChatLog(int x, int y, int lines);
    int SetChatBalloon(int seat, int x, int y, int kind);
    void ChatMenuCommand(uint32_t command);
    ChatLog* GetChatLog() const { return chatLog_; }
    ChatBalloon* GetChatBalloon(int seat) const { return seat >= 0 && seat < kPlayers ? balloons_[seat] : nullptr; }
    // Forgets a chat feature its plane deletes.
    void ChatFeatureGone(const void* feature);
    // Alt+0..9: the remark sound 202..211 played, sent and shown.
    void SendRemark(int sound);
    // A typed chat line sent to the others (message 128), in UTF-8.
    void SendChatLine(const char* text);
    // This seat's picture told to the others (message 129).
    void SendPlayerPicture(int picture);

private:
    // Which of a sender's messages a full share loses first: 0 expendable,
    // 1 states past the next, -1 never.
    int LossRank(const Message* m) const;
    // Number, sender and a cleared link field.
    void WriteHeader(uint8_t* record, int32_t number) const;
    struct QueuedState {
        uint8_t* record;
        int kind;
        QueuedState* next;
        // Its sender might replace this game when it came: only such a
        // state is ever jumped to.
        bool fromActing;
    };

    void BindLibraries(const char* application, const char* extraCommandLine);
    void HandleMiscMessage(Message* message);
    // The next state's record tried (shared by receiving and the queue): its
    // move applied when it comes from the player to act and its snapshot is
    // this game's; a watching machine takes a snapshot that differs. 1
    // applied, 0 dropped, -1 no memory to compare.
    int TakeNextState(const uint8_t* record, int kind);
    int ApplyOrResynchronize(const uint8_t* record, int kind);
    // 1 when the record's snapshot is this game's with its move made, 0 when
    // not, -1 with no memory to compare.
    int FollowsFromThisGame(const uint8_t* record);
    // Makes the record's move as the state of its number; false, nothing
    // changed, when the game refuses it.
    bool ApplyRecordMove(const uint8_t* record);
    bool SenderMayAct(int sender);
    // Whether a watching machine may take a received record's snapshot: it
    // comes from the player to act now, or answers this machine's reminder.
    bool MayAdopt(int sender, int kind);
    // A previous state counts from the player named in this machine's last
    // reminder, or from anyone once that player is gone.
    bool AnswersReminder(int sender) const;
    // A watching machine's stuck head of the queue adopted when its sender
    // may replace this game (now, and when it came); else the first queued
    // record whose sender may, else none of them.
    void JumpPastStuckHead();
    // A machine that plays drops the queued states of players who are not
    // to act (now, or when they came) once the head has been stuck long.
    void DropQueuedFromPlayersNotToAct();
    void UnlinkHead();
    void Unlink(QueuedState* node);
    // Whether a reminder of the sender is answered now: at most one a second
    // per asking machine.
    bool TakeAnswerTurn(int sender);
    // The states this machine sent, kept to answer reminders with.
    void KeepOwnState(const uint8_t* record);
    void ForgetOwnStates();
    // Sends again what a reminder at state asks of this machine: its own
    // states from the one after state on, as long as each follows the last.
    void SendOwnStatesSince(int sender, int32_t state);
    // A record taken as the sender's move says whether it shows this
    // machine's seat played by a computer; a give-up notice says so for good.
    void NoteSeatClaim(int sender, bool replaced);
    void NoteSeatGivenUp(int sender, const Message* message);
    // Once every other player who plays claims this machine's seat: with two
    // or more of them the machine leaves; the only other one's seat goes to
    // a computer player instead.
    void WeighSeatClaims();
    // The player to act sent a state at the next number that does not
    // follow from this game; any state taken clears that.
    void NoteDisagreement(int player);
    void ClearDisagreement();
    // The player to act whose states have not followed for kDisagreementMs
    // is given up: a box, then its seat goes to a computer player as for a
    // player who left, and its messages are ignored.
    void GiveUpOnDisagreeingPlayer();
    // The player's seat goes to a computer player as for a player who left,
    // with the box (once per kind), and the player's machine is told.
    void GiveUpPlayer(int player, int boxKind, const char* text);
    int32_t RecordNumber(const uint8_t* record) const;
    uint32_t Now() const;
    int32_t Tick() const;
    // A network box shown at most once per kind and session; resync boxes at
    // most once per 10 seconds.
    bool MayShowBox(int kind);
    void Box(int kind, const char* text, const char* caption, uint32_t flags);
    void ClearSlot(int player);
    // The others play this machine's seat now: the game is closed with a box
    // and the waiting room sends the player home (once).
    void LeaveReplacedSeat();

    // The client library's entry points.
    struct Entries {
        net::InitializeDLLFn InitializeDLL = nullptr;
        net::CloseDLLFn CloseDLL = nullptr;
        net::SendTCPMessageFn SendTCPMessage = nullptr;
        net::CheckForAnyTCPMessageFn CheckForAnyTCPMessage = nullptr;
        net::PeekForTCPMessageFn PeekForTCPMessage = nullptr;
        net::RecvTCPMessageFn RecvTCPMessage = nullptr;
        net::GetNumberOfPlayersFn GetNumberOfPlayers = nullptr;
        net::GetMyPlayerNumberFn GetMyPlayerNumber = nullptr;
        net::GetPlayerXNameFn GetPlayerXName = nullptr;
        net::CheckGameConnectStatusFn CheckGameConnectStatus = nullptr;
        net::GameCloseFn GameClose = nullptr;
        net::GetGameOptionFn GetGameOption = nullptr;
        net::CheckPlayerConnectStatusFn CheckPlayerConnectStatus = nullptr;
        net::ActivateNewPlayerXFn ActivateNewPlayerX = nullptr;
        net::GetNewPlayersIndexFn GetNewPlayersIndex = nullptr;
        net::WasGameRunningFn WasGameRunning = nullptr;
        net::SetGameStateFn SetGameState = nullptr;
        net::TellMeChatMessReceivedFn TellMeChatMessReceived = nullptr;
        net::TellMeSpecialChatReceivedFn TellMeSpecialChatReceived = nullptr;
        net::GameServerBufferFn SetGameServerBufferData = nullptr;
        net::GameServerBufferFn GetGameServerBufferData = nullptr;
        net::GetGatheringPlaceHwndFn GetGatheringPlaceHwnd = nullptr;
        net::UserGameDataFn SaveUserGameData = nullptr;
        net::UserGameDataFn GetUserGameData = nullptr;
        net::TellMeGameAttemptedFn TellMeGameAttempted = nullptr;
        net::GetGameCreatorFn GetGameCreator = nullptr;
        net::GetConnectionProblemFn GetConnectionProblem = nullptr;
    };

public:
    const Entries& Library() const { return lib_; }

private:
    int32_t playerCount_ = 0;
    int32_t myPlayer_ = 0;
    char names_[kPlayers][kNameBuffer] = {};
    int32_t present_[kPlayers] = {};
    int32_t joining_[kPlayers] = {};
    int32_t left_[kPlayers] = {};
    GameTREL* glue_ = nullptr;
    ChatBalloon* balloons_[kPlayers] = {};
    ChatLog* chatLog_ = nullptr;
    net::ParameterBuffer parameters_;
    int32_t connected_ = 0;
    int32_t processing_ = 0;
    kelList receiveQueue_;
    // Each sender's different records per state number, as they came.
    RecordTally tally_;
    const net::LinkedLibrary* clientLibrary_ = nullptr;
    const net::LinkedLibrary* validationLibrary_ = nullptr;
    int32_t sentCount_ = 0;
    int32_t receivedCount_ = 0;
    int32_t remoteLogTarget_ = -1;
    int32_t stateNumber_ = 0;
    QueuedState* futureStates_ = nullptr;
    int32_t replacementIndex_ = -1;
    uint32_t lastAppliedMs_ = 0;
    uint32_t lastFutureAppliedMs_ = 0;
    uint32_t lastReminderMs_ = 0;
    uint32_t stuckSinceMs_ = 0;
    uint32_t lastNewStateMs_ = 0;
    int32_t stuckStateNumber_ = -1;
    // The player named in the last reminder (-1 before any); previous-state
    // answers are taken from that player only while it is there.
    int32_t remindedPlayer_ = -1;
    // This machine's state number when it sent that reminder.
    int32_t remindedState_ = -1;
    // A peer's reminder showed it ahead of this machine: this machine asks
    // for the states it lacks, once a state at once, else every 10 seconds.
    bool behindNoticed_ = false;
    int32_t remindedBehindAt_ = -1;
    // Each asking machine gets at most one answer a second: when this
    // machine last answered it (the players answered so far in the bits).
    uint32_t answeredPlayers_ = 0;
    uint32_t lastAnswerMs_[kPlayers] = {};
    int32_t answers_[kPlayers] = {};
    int32_t answerRecords_[kPlayers] = {};
    uint32_t closestAnswersMs_[kPlayers] = {};
    // The record that made the current state (sent or taken here), so that
    // the same record again is known; -1 when there is none.
    uint8_t currentRecord_[net::kMaxPayload] = {};
    int32_t currentRecordNumber_ = -1;
    void NoteCurrentRecord(const uint8_t* record);
    bool IsCurrentRecord(const uint8_t* record) const;
    // Copies of the last states this machine sent (oldest first from
    // ownStateFirst_), StateSize() bytes each.
    uint8_t* ownStates_[kOwnStates] = {};
    int ownStateFirst_ = 0;
    int ownStateCount_ = 0;
    // Found that the others play this machine's seat; left at the next pass.
    bool seatReplaced_ = false;
    // The players whose last record taken here showed this machine's seat
    // played by a computer, and those who said they gave it up.
    uint32_t seatClaims_ = 0;
    uint32_t seatGivenUpBy_ = 0;
    // The players whose states at the next number did not follow from this
    // game since the last state taken, and when the first of them came.
    uint32_t disagreeing_ = 0;
    uint32_t disagreementSinceMs_ = 0;
    // The players whose version has been shown.
    uint32_t versionsShown_ = 0;
    // Boxes already shown and the time of the last resync box.
    uint32_t boxesShown_ = 0;
    uint32_t lastResyncBoxMs_ = 0;
    bool resyncBoxShown_ = false;
    Entries lib_;
};

// The current session, null outside network games.
TREL* CurrentTREL();
// Set only while the launch validation runs: quitting is refused meanwhile.
bool TRELValidating();
// A new session polls the client library at its first pass.
void TRELForgetLastPoll();
