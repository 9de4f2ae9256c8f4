// A Spades game's snapshot: the state record sent to the other machines and
// read from them, the saved game packed from it, and the state lines.
#include <cstdio>
#include <cstring>

#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesTable.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace spades;

namespace {

// The session while this program plays a network game.
TREL* Session() { return NetworkSessionExists() ? CurrentTREL() : nullptr; }

}  // namespace

// ---- the record ------------------------------------------------------------------------

void SpadesGame::WriteNetState(uint8_t* record) const {
    TREL* session = Session();
    // The index is cut to one byte, so -1 is stored as 255, the same value as without a session.
    // ReadNetState turns 255 back into -1.
    uint8_t replacement = session ? static_cast<uint8_t>(session->GetReplacementIndex() & 0xFF) : kNoNetworkReplacement;
    WriteRecord(state_, replacement, nullptr, record);
}

bool SpadesGame::CheckRecord(const uint8_t* record) const {
    // A trial read into a copy: the game stays as it is whatever the record holds. The copy starts
    // from the current state because reading keeps that deck order.
    SpadesState read = state_;
    char why[96] = "";
    if (ReadRecord(record, Session() != nullptr, &read, why))
        return true;
    DebugPrintf("SPADES: refused a state record: %s\n", why);
    return false;
}

bool SpadesGame::ReadNetState(const uint8_t* record) {
    // The record is read into a copy first, so a refusal returns before the timer, the session or
    // the table has been touched.
    SpadesState read = state_;
    char why[96] = "";
    TREL* session = Session();
    if (!ReadRecord(record, session != nullptr, &read, why)) {
        DebugPrintf("SPADES: refused a state record: %s\n", why);
        return false;
    }
    // A step still timed for the old state must not fire on the new one; the move or NextTurn at
    // the end sets play going again.
    if (kelScript* script = Script())
        script->ClearTimer();
    if (session) {
        uint8_t replacement = record[kRecordReplacement];
        session->SetReplacementIndex(replacement == kNoNetworkReplacement ? -1 : replacement);
    }
    // From here the new state is in force, and the panel, hands, labels and trick cards are
    // rebuilt from it.
    state_ = read;
    HideBidPanel();
    PutAwayCards();
    for (int seat = 0; seat < kSeats; ++seat) {
        SpadesSeat& s = state_.seats[seat];
        // A person at this machine who has yet to bid gets the flag set, whatever the record says;
        // other seats keep the record's value.
        if (IsLocalHuman(seat) && !s.HasBid())
            s.doubleNil = 1;
        if (players_[seat]) {
            players_[seat]->RefreshLabel();
            LayOutHand(seat, true);
        }
        // A card lying on the trick is given to its seat and shown face up at that player's trick
        // spot, or at 300, 200 if the seat has no player object.
        if (SpadesCard* c = CardOf(s.trickCard)) {
            c->SetOwner(seat);
            c->SetPosition(players_[seat] ? players_[seat]->GetTrickX() : 300,
                           players_[seat] ? players_[seat]->GetTrickY() : 200);
            c->SetPriority(10);
            c->ShowFace();
        }
    }
    UpdateScoreTexts();
    // The move was checked against the state it came with, so it is applied last, once that state
    // is in place. A bare snapshot carries no move and play resumes with the next turn.
    SpadesMove move = RecordMove(record);
    if (move.type != MOVE_NONE)
        ApplyMove(move);
    else
        NextTurn();
    return true;
}

// The saved game uses the same layout as the network record and carries no pending move.
void SpadesGame::PackSaveState() { WriteNetState(saveBuffer_); }

bool SpadesGame::CheckSavedState(const uint8_t* record) const {
    SpadesState scratch = state_;
    char why[96] = "";
    // Passing false applies the offline rules, so a record carrying a seeding move is refused even
    // while a session runs.
    if (ReadRecord(record, false, &scratch, why))
        return true;
    DebugPrintf("SPADES: refused the saved game: %s\n", why);
    return false;
}

bool SpadesGame::UnpackSaveState() {
    // This check comes before anything is stopped or closed, so a bad file leaves the running game
    // going.
    SpadesState check = state_;
    char why[96] = "";
    if (!ReadRecord(saveBuffer_, false, &check, why)) {
        DebugPrintf("SPADES: refused the saved game: %s\n", why);
        ShowMessageBox(nullptr, "Unable to open the game.", "Open Game", MB_OK | MB_TASKMODAL);
        // The buffer still holds the refused record; packing again makes it match the running
        // game.
        PackSaveState();
        return false;
    }
    // Script, speech and standings belong to the old game and must end before its state is
    // replaced.
    StopScriptAndSpeech();
    if (standings_) {
        standings_->Close();
        standings_ = nullptr;
    }
    // Reads the buffer again, this time installing it. This pass follows the session's rules if
    // there is one, so it can still refuse.
    if (!ReadNetState(saveBuffer_))
        return false;
    for (int i = 0; i < kSeats; ++i)
        if (BoardCharacter* c = SeatCharacter(i))
            c->RestoreFromSave(i, 1);
    UpdateScoreTexts();
    return true;
}

// Returns the number of characters written, without the closing zero, or -1 if there is no room
// for even that zero. Text that does not fit is cut.
int SpadesGame::DescribeState(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    int n = 0;
    out[0] = 0;
    auto put = [&](const char* text) {
        int len = static_cast<int>(std::strlen(text));
        // One byte is kept for the closing zero: with size 10 and 7 characters written, 2 more
        // fit. Once full, further calls add nothing.
        if (len > size - 1 - n)
            len = size - 1 - n;
        std::memcpy(out + n, text, static_cast<size_t>(len));
        n += len;
        out[n] = 0;
    };
    char line[256];
    const SpadesState& s = state_;
    std::snprintf(line, sizeof line, "spades hand %d trick %d dealer %s leader %s acting %s%s\n", s.handNumber,
                  s.trickNumber, PositionName(s.seats[s.dealer].position), PositionName(s.seats[s.leader].position),
                  PositionName(s.seats[s.actingSeat].position), s.SpadesBroken() ? " spades broken" : "");
    put(line);
    // South's seat stands for its partnership and East's for the other, since the team totals can
    // be asked through either partner.
    std::snprintf(line, sizeof line, "spades NS %d (%d bags) EW %d (%d bags)\n", s.TeamScore(s.SeatAtPosition(SOUTH)),
                  s.TeamBags(s.SeatAtPosition(SOUTH)), s.TeamScore(s.SeatAtPosition(EAST)),
                  s.TeamBags(s.SeatAtPosition(EAST)));
    put(line);
    for (int i = 0; i < kSeats; ++i) {
        const SpadesSeat& seat = s.seats[i];
        char label[48];
        SeatLabel(seat, label, sizeof label);
        std::snprintf(line, sizeof line, "spades %s %s%s [%s]:", PositionName(seat.position),
                      seat.kind ? "computer" : "person", seat.HasBid() ? "" : " to bid", label);
        put(line);
        for (int c = 0; c < seat.count; ++c) {
            char name[4];
            CardName(seat.hand[c], name);
            put(" ");
            put(name);
        }
        // Card 0 means the seat has nothing on the table.
        if (seat.trickCard) {
            char name[4];
            CardName(seat.trickCard, name);
            put(" | on the table ");
            put(name);
        }
        put("\n");
    }
    std::snprintf(line, sizeof line, "spades played %d cards\n", s.playedCount);
    put(line);
    // Unused log entries are empty strings and are passed over.
    for (const char* move : moveLog_) {
        if (!*move)
            continue;
        std::snprintf(line, sizeof line, "spades move %s\n", move);
        put(line);
    }
    SpadesPlayer* south = players_[s.SeatAtPosition(SOUTH)];
    BoardCharacter* c = south ? south->GetCharacter() : nullptr;
    // Statistics are listed just for a person in the South position whose character has a block
    // for this game.
    if (c && c->IsHuman() && c->GameBlock()) {
        const uint8_t* b = c->GameBlock();
        std::snprintf(line, sizeof line,
                      "spades statistics of %s: games %d won %d nil %d made %d double nil %d made %d\n",
                      c->GetName(), rec::GetI32(b + spades_block::kGamesPlayed), rec::GetI32(b + spades_block::kWins),
                      rec::GetI32(b + spades_block::kNilBid), rec::GetI32(b + spades_block::kNilMade),
                      rec::GetI32(b + spades_block::kDoubleNilBid), rec::GetI32(b + spades_block::kDoubleNilMade));
        put(line);
    }
    return n;
}
