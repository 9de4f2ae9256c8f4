#pragma once
// What the four-seat games that the waiting room starts share in network
// play: the glue through which the session questions the game (one template;
// each game's traits name its rules object, record and moves), and the rules
// by which the machines agree on who acts and who takes a leaver's seat.
#include <cstdint>
#include <cstring>
#include <new>

#include "network/GameTREL.h"
#include "network/NetworkText.h"
#include "network/SeatPlayers.h"

class BoardCharacter;
class Message;
class TREL;

namespace seats {

constexpr int kSeats = 4;
// Pictures a network peer may give its seat: the standard ones.
constexpr int kLastStandardPicture = 14;
constexpr int kReplacementAfterCreatorLeft = 5;
// What a computer character that comes in for a leaver says.
constexpr int kGreeting = 47;

// The player whose machine moves for the seat: the seat's own player while
// it plays (present, not replaced, not watching), else the lowest player who
// plays; -1 when none does.
int ActingPlayer(const TREL& session, int seat);
int FirstActivePlayer(const TREL& session);
// Per seat s: a person plays it while player s plays; nobody has it when
// no player s joined the game.
SeatPlayers PlayersOf(const TREL& session);
// A position turned so that the seat at ownPosition is at the bottom.
inline int ScreenPosition(int position, int ownPosition) { return (position - ownPosition + 8) & 3; }

// The seats of a game's record: its traits' kSeatCount, else four.
template <class Traits>
constexpr int GlueSeats() {
    if constexpr (requires { Traits::kSeatCount; })
        return Traits::kSeatCount;
    else
        return kSeats;
}

// The byte of a seat's block that is 0 for a person: the traits'
// kSeatKindByte, else 1.
template <class Traits>
constexpr int SeatKindByte() {
    if constexpr (requires { Traits::kSeatKindByte; })
        return Traits::kSeatKindByte;
    else
        return 1;
}

// The seating move a machine makes by itself when the player who was to set
// the game up left before doing so: the people stay, computer character s
// takes every other seat s (skill 3), seat s sits at position s, and the
// fifth character comes in for the next leaver.
void CreatorLeftSeating(const TREL& session, int leaver, uint8_t data[52]);

// Puts the next computer character in the leaver's seat: the seat's
// character becomes it, the replacement index moves on (9 wraps to 0), the
// slot takes its name, and with one player left every seat may be changed by
// that player. The box text "%s has left the game, but has been replaced by
// the computer player %s." goes to text (at least 200 bytes).
void ReplaceLeaver(TREL* session, int player, BoardCharacter* seat, BoardCharacter* const all[kSeats], char* text);

// Whether a seating move received from another machine (per seat the
// computer character or 100, then the seat types) keeps a person in every
// seat whose player plays; one that makes a computer of such a seat is
// logged.
bool SeatingKeepsPlayers(const uint8_t* data);

// Without a game the player is only marked as gone.
void MarkLeft(TREL* session, int player);
// The debug line of a picture a player gave its seat.
void LogPicture(int player, int picture);

// What the glue asks of the game's rules object, by the names most games
// give it; a game's traits derive from this and answer otherwise where the
// game does.
template <class Game>
struct GameCalls {
    static int ReadyForMessages(Game* g) { return g->IsReadyForMessages(); }
    // The game replaced by a received record's snapshot.
    static void TakeState(Game* g, const uint8_t* record) { g->ReadNetState(record); }
    static bool PlayerReady(Game* g, int sender) { return g->PlayerReady(sender); }
    static void PlayerPicture(Game* g, int player, int picture) { g->PlayerPicture(player, picture); }
    // A record passes the checks of the game's snapshot reader.
    static bool AcceptsRecord(Game* g, const uint8_t* record) { return g->CheckRecord(record); }
};

}  // namespace seats

// The glue of a four-seat game. Traits (a seats::GameCalls of its game)
// gives: Game, Move, kRecordSize, kRecordReplacement, kRecordSeats,
// kSeatBlockSize, Current(), RecordMove(), RecordsEqual(), Describe(), Apply()
// (false when the game refuses the move) and SharedTurn(); a game of fewer
// than four seats also gives kSeatCount, and one whose seat blocks mark a
// person elsewhere than in byte 1 gives kSeatKindByte.
template <class Traits>
class SeatGlue : public GameTREL {
public:
    using Game = typename Traits::Game;

    explicit SeatGlue(TREL* session) : GameTREL(session) { current_ = this; }
    ~SeatGlue() override {
        if (current_ == this)
            current_ = nullptr;
    }
    static SeatGlue* Current() { return current_; }

    int HasGame() override { return Traits::Current() ? 1 : 0; }
    int IsReadyForMessages() override {
        Game* g = Traits::Current();
        return g ? Traits::ReadyForMessages(g) : 0;
    }
    int16_t GetActingPlayer() override {
        Game* g = Traits::Current();
        return static_cast<int16_t>(g ? g->GetActingPlayer() : 0);
    }
    int IsMyTurn() override {
        Game* g = Traits::Current();
        return g && g->IsMyTurn() ? 1 : 0;
    }
    uint8_t* AllocState() override {
        auto* record = new (std::nothrow) uint8_t[Traits::kRecordSize];
        if (record)
            std::memset(record, 0, Traits::kRecordSize);
        return record;
    }
    void FreeState(uint8_t* record) override { delete[] record; }
    uint16_t StateSize() override { return Traits::kRecordSize; }
    void GetCurrentState(uint8_t* record) override {
        if (Game* g = Traits::Current())
            g->WriteNetState(record);
    }
    void SetState(const uint8_t* record) override {
        if (Game* g = Traits::Current())
            Traits::TakeState(g, record);
    }
    void BuildStateWithMove(const uint8_t* received, uint8_t* out) override {
        if (Game* g = Traits::Current())
            g->BuildStateWithMove(Traits::RecordMove(received), out);
    }
    // A departure changes the next replacement (byte 12) and the seat's
    // type (in a record with seat blocks) on each machine when that machine
    // notices it, a moment apart from the others; those fields are left
    // out, so that the departure alone never resynchronises a machine.
    int EqualStates(const uint8_t* a, const uint8_t* b) override {
        if (!Traits::Current())
            return 0;
        uint8_t x[Traits::kRecordSize], y[Traits::kRecordSize];
        std::memcpy(x, a, Traits::kRecordSize);
        std::memcpy(y, b, Traits::kRecordSize);
        x[Traits::kRecordReplacement] = y[Traits::kRecordReplacement] = 0;
        if constexpr (Traits::kSeatBlockSize > 0)
            for (int i = 0; i < seats::GlueSeats<Traits>(); ++i)
                x[Traits::kRecordSeats + Traits::kSeatBlockSize * i + 1] =
                    y[Traits::kRecordSeats + Traits::kSeatBlockSize * i + 1] = 0;
        return Traits::RecordsEqual(x, y) ? 1 : 0;
    }
    bool CarriesMove(const uint8_t* record) override {
        const typename Traits::Move move = Traits::RecordMove(record);
        if constexpr (requires { move.Type(); })
            return move.Type() != 0;
        else
            return move.type != 0;
    }
    int ApplyMove(const uint8_t* record) override {
        Game* g = Traits::Current();
        return g && Traits::Apply(g, Traits::RecordMove(record)) ? 1 : 0;
    }
    void DescribeState(const uint8_t* record, char* text, int size) override {
        Game* g = Traits::Current();
        if (g)
            Traits::Describe(g, Traits::RecordMove(record), text, size);
        else if (text && size > 0)
            text[0] = 0;
    }
    void PlayersRefreshed() override {}
    int InSharedTurn() override {
        Game* g = Traits::Current();
        return g ? Traits::SharedTurn(g) : 0;
    }
    int PlayerReady(int sender, Message*) override {
        Game* g = Traits::Current();
        return g && Traits::PlayerReady(g, sender) ? 1 : 0;
    }
    // A late joiner is not seated: it watches.
    int AddPlayer(int) override { return 0; }
    int RemovePlayer(int player) override;
    void PlayerInfo(int sender, Message* message) override {
        Game* g = Traits::Current();
        int picture = 0;
        if (g && ReadIntParameter(message, "GENDER", 0, seats::kLastStandardPicture, &picture)) {
            Traits::PlayerPicture(g, sender, picture);
            seats::LogPicture(sender, picture);
        }
    }
    void Detach() override {
        if (current_ == this)
            current_ = nullptr;
    }
    bool AcceptsState(const uint8_t* record) override {
        Game* g = Traits::Current();
        return g && Traits::AcceptsRecord(g, record);
    }
    // A game's traits tell where its seats are drawn with DescribeSeats.
    int DescribeSeats(SeatPicture* out, int max) override {
        Game* g = Traits::Current();
        if constexpr (requires { Traits::DescribeSeats(g, out, max); })
            return g ? Traits::DescribeSeats(g, out, max) : 0;
        else
            return 0;
    }
    // Seat s belongs to player s; byte 1 of its block (the traits'
    // kSeatKindByte where they give one) is 0 for a person. The record makes
    // a computer of the seat this game holds a person in.
    bool ShowsSeatReplaced(const uint8_t* record, int player) override {
        Game* g = Traits::Current();
        if constexpr (Traits::kSeatBlockSize > 0) {
            if (!g || player < 0 || player >= seats::GlueSeats<Traits>())
                return false;
            uint8_t own[Traits::kRecordSize] = {};
            g->WriteNetState(own);
            const int kind = Traits::kRecordSeats + Traits::kSeatBlockSize * player + seats::SeatKindByte<Traits>();
            return own[kind] == 0 && record[kind] != 0;
        } else {
            (void)g;
            (void)record;
            (void)player;
            return false;
        }
    }

    // The own picture to the own seat and to the others (message 129).
    static void SendPlayerInfo() {
        if (Game* g = Traits::Current())
            g->SendPlayerInfo();
    }

private:
    static inline SeatGlue* current_ = nullptr;
};


template <class Traits>
int SeatGlue<Traits>::RemovePlayer(int player) {
    if (Game* g = Traits::Current())
        g->PlayerLeft(player);
    else
        seats::MarkLeft(session_, player);
    return 1;
}
