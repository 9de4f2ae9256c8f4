#pragma once
// What the network session asks of the networked game it drives: every
// networked game implements this class (HeartsTREL, SpadesTREL) and the
// waiting room attaches the one of the game the service starts. The
// operations stand in their slot order; the session owns the object and
// deletes it after Detach.
#include <cstdint>

#include "scene/kelObject.h"

class Message;
class TREL;

// Where a seat's player and the cards of its hand are drawn on this
// machine (play-area rectangles, right and bottom exclusive).
struct SeatPicture {
    int seat = -1;
    int playerLeft = 0, playerTop = 0, playerRight = 0, playerBottom = 0;
    int cards = 0;
    int handLeft = 0, handTop = 0, handRight = 0, handBottom = 0;
};

class GameTREL : public kelObject {
public:
    explicit GameTREL(TREL* session) : session_(session) {}
    ~GameTREL() override = default;
    GameTREL(const GameTREL&) = delete;
    GameTREL& operator=(const GameTREL&) = delete;

    // Nonzero while the game's rules object exists.
    virtual int HasGame() = 0;
    // Nonzero while the game waits for another machine's state.
    virtual int IsReadyForMessages() = 0;
    // The player whose machine makes the next move; -1 when there is none.
    virtual int16_t GetActingPlayer() = 0;
    virtual int IsMyTurn() = 0;
    // A record of StateSize() bytes, or null.
    virtual uint8_t* AllocState() = 0;
    virtual void FreeState(uint8_t* record) = 0;
    virtual uint16_t StateSize() = 0;
    // Byte 12, a move type of 0 and the snapshot of the game now.
    virtual void GetCurrentState(uint8_t* record) = 0;
    // The game replaced by the record's snapshot, then its move applied.
    virtual void SetState(const uint8_t* record) = 0;
    // The record this machine would send for the received record's move.
    virtual void BuildStateWithMove(const uint8_t* received, uint8_t* out) = 0;
    virtual int EqualStates(const uint8_t* a, const uint8_t* b) = 0;
    // Applies the record's move; 0 when the game refuses it (nothing changed).
    virtual int ApplyMove(const uint8_t* record) = 0;
    // Whether the record carries a move (byte 13, the move type, not 0 in
    // the games' records) rather than only a snapshot.
    virtual bool CarriesMove(const uint8_t* record) { return record[13] != 0; }
    virtual void DescribeState(const uint8_t* record, char* text, int size) = 0;
    // Nonzero when the game took the message.
    virtual int16_t PreFilterMessage(Message* message) {
        (void)message;
        return 0;
    }
    virtual void PlayersRefreshed() = 0;
    virtual int InSharedTurn() = 0;
    // Nonzero when every seat was ready and the next game started.
    virtual int PlayerReady(int sender, Message* message) = 0;
    virtual int AddPlayer(int player) = 0;
    virtual void ActivatePlayerMessage(int sender, Message* message) {
        (void)sender;
        (void)message;
    }
    // Nonzero when the game dealt with the departure itself.
    virtual int RemovePlayer(int player) = 0;
    virtual void PlayerInfo(int sender, Message* message) = 0;
    virtual int16_t ReservedQuery() { return 0; }
    virtual void ProcessREADGAMESTATE(int sender, const uint8_t* payload, int length) {
        (void)sender;
        (void)payload;
        (void)length;
    }
    virtual void WriteSharedData(int sender, const uint8_t* payload, int length) {
        (void)sender;
        (void)payload;
        (void)length;
    }
    virtual void ReservedNotify(int a, int b, int c) {
        (void)a;
        (void)b;
        (void)c;
    }
    virtual void Detach() = 0;

    // Whether a received record passes every check of the game's snapshot
    // reader (the checks of a saved game); a refused record is never used.
    virtual bool AcceptsState(const uint8_t* record) = 0;
    // Whether a record shows the player's seat played by a computer (the
    // others replaced that player).
    virtual bool ShowsSeatReplaced(const uint8_t* record, int player) {
        (void)record;
        (void)player;
        return false;
    }
    // The seats as this machine draws them (at most max); 0 when the game
    // does not tell.
    virtual int DescribeSeats(SeatPicture* out, int max) {
        (void)out;
        (void)max;
        return 0;
    }

    TREL* Session() const { return session_; }

protected:
    TREL* session_;
};

// The waiting room makes the glue of the game the service names; games join
// the table of network games with the game number of their room.
using GameTRELMaker = GameTREL* (*)(TREL* session);
void RegisterNetworkGame(const char* option, GameTRELMaker maker);
GameTRELMaker FindNetworkGame(const char* option);
