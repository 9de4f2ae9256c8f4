// The Gin Rummy table in network play and in saved games: who acts, the
// 244-byte record written and read back, players who leave, and the
// table's account of itself for the scenario runner.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "games/gin/GinPieces.h"
#include "games/gin/GinScoreDialog.h"
#include "games/gin/GinTable.h"
#include "network/SeatGlue.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace gin;

namespace {

constexpr int kGameNumber = kRoomGinRummy;

// Null stands for a game on this machine alone, and the methods below branch on that rather than
// asking about the network again.
TREL* Session() { return NetworkSessionExists() ? CurrentTREL() : nullptr; }

}  // namespace

// ---- who acts ------------------------------------------------------------------------------

int GinTable::GetActingPlayer() const {
    // Without a session seat 0 is reported whatever s_.current holds; in network play the
    // session's seating turns the current seat into a player number.
    TREL* session = Session();
    return session ? seats::ActingPlayer(*session, s_.current) : 0;
}

// Outside network play this is true for both seats, the computer's included, so it does not tell
// whether a person is to act.
bool GinTable::IsMyTurn() const {
    TREL* session = Session();
    return !session || GetActingPlayer() == session->MyPlayerNumber();
}

void GinTable::SetReadyForMessages(int flag) {
    // Both flags are reduced to zero or non-zero before comparing, so going from 1 to 2 logs
    // nothing. Only a real change in a network game does.
    if (IsNetwork() && (flag != 0) != (readyForMessages_ != 0))
        DebugPrintf(flag ? "GIN: ready for messages\n" : "GIN: NOT ready for messages\n");
    readyForMessages_ = flag;
}

// ---- the record ----------------------------------------------------------------------------

void GinTable::WriteNetState(uint8_t* record) const {
    TREL* session = Session();
    record[kRecordReplacement] =
        session ? static_cast<uint8_t>(session->GetReplacementIndex() & 0xFF) : kNoNetworkReplacement;
    // A default move fills the move's place, so the record describes a position alone.
    // BuildStateWithMove overwrites it when a move has to travel too.
    PutMove(GinMove{}, record);
    WriteState(s_, record);
}

// The record pairs a position with the move to be made on it. In a session the position comes from
// the session's next state record, otherwise from the table. The move goes in last, because
// WriteNetState has just put a default one there.
void GinTable::BuildStateWithMove(const GinMove& move, uint8_t* out) const {
    if (TREL* session = Session())
        session->FillNextStateRecord(out);
    else
        WriteNetState(out);
    PutMove(move, out);
}

bool GinTable::CheckRecord(const uint8_t* record) const {
    char why[96] = "";
    if (CheckState(record, why))
        return true;
    DebugPrintf("GIN: refused a state record: %s\n", why);
    return false;
}

// Tests the move against the table's present state, so the position it belongs to must already be
// in s_.
bool GinTable::AcceptsMove(const GinMove& move) const {
    char why[96] = "";
    if (CheckMove(s_, move, why))
        return true;
    DebugPrintf("GIN: move %d refused: %s\n", move.type, why);
    return false;
}

// Replaces the whole table with the record's position, then plays the record's move on it. The
// check comes before any change, so a refused record leaves the table as it was and gives false. A
// refused move still gives true, with the position kept.
bool GinTable::ReadNetState(const uint8_t* record, bool saved) {
    if (!CheckRecord(record))
        return false;
    StopAnimations();
    if (scoreDialog_) {
        GinScoreDialog* d = scoreDialog_;
        // The member is cleared before Dispose, so code that runs during the disposal finds the
        // table without a dialog.
        scoreDialog_ = nullptr;
        d->Dispose();
    }
    // Without a Game the block stays zeroed and the options are read from that.
    uint8_t b[block::kSize] = {};
    Game* game = TheGame();
    if (game)
        Game::ReadGameBlock(kGameNumber, &game->Record(), b, block::kSize);
    Options stored = Options::FromBlock(b);
    Options recorded = RecordOptions(record);
    // Only an opened game changes the player's options; a peer's never.
    if (saved && game) {
        // The recorded options are laid over the block just read, so whatever ToBlock does not
        // write keeps its stored value.
        recorded.ToBlock(b);
        Game::WriteGameBlock(kGameNumber, &game->Record(), b, block::kSize);
        stored = recorded;
    }
    PrepareHand(false);
    // In network play manual sorting is the only thing taken from this player's stored options.
    s_.options = IsNetwork() ? Options::Network(stored.manualSort) : stored;
    ReadState(record, &s_);
    if (TREL* session = Session()) {
        uint8_t r = record[kRecordReplacement];
        // The record's byte cannot hold -1, so the sentinel is turned back into it here.
        session->SetReplacementIndex(r == kNoNetworkReplacement ? -1 : r);
        if (!saved)
            AdoptReplacements(record);
    }
    int next = S_HAND;
    // An idle flow with no cards dealt means the table is between hands. Nothing is placed then,
    // and the script goes on with S_HAND. An idle flow with, say, 7 cards dealt is an interrupted
    // deal and ends up at S_OFFER.
    bool dealt = s_.flow != FLOW_IDLE || s_.cardsDealt > 0;
    if (dealt) {
        if (s_.flow == FLOW_IDLE) {
            // A deal under way is finished at once, and the up card turned.
            s_.DealAll();
            if (s_.pileCount == 0)
                LayOutTable();
            else
                PlaceTable();
            s_.NextPlayer();
            s_.flow = FLOW_OFFER;
        } else {
            PlaceTable();
        }
        // A hand back at kHandSize has already given up its extra card. So a seat in FLOW_DRAWN
        // resumes at S_DISCARDED with kHandSize cards, and at S_DISCARD with one more.
        bool discarded = s_.CurrentSeat().hand.Count() == kHandSize;
        switch (s_.flow) {
        case FLOW_OFFER:
            next = S_OFFER;
            break;
        case FLOW_TAKEN_UP:
            next = discarded ? S_FIRST_DISCARDED : S_TOOK_UP_CARD;
            break;
        case FLOW_DRAW:
            next = S_DRAW;
            break;
        default:
            next = discarded ? S_DISCARDED : S_DISCARD;
            break;
        }
        // By the time cards are drawn from the stock the offer of the up card is over, so neither
        // seat may keep the right to it.
        if (s_.flow == FLOW_DRAW || s_.flow == FLOW_DRAWN)
            for (Seat& st : s_.seats)
                st.mayTakeUpCard = 0;
    }
    ShowPile();
    LayOutHands();
    if (room_) {
        // The two calls follow different seats: the turn character is the seat to act, the turn
        // marker goes to the dealer.
        room_->SetTurnCharacter(CharacterOf(s_.current));
        room_->ShowTurnMarker(CharacterOf(s_.dealer));
    }
    EnableSave(s_.IsPerson(s_.current) && dealt);
    // The step is cued before the move is looked at, so a record without an acceptable move still
    // leaves the script something to run.
    Cue(next, 0);
    GinMove move = RecordMove(record);
    if (move.type != MOVE_NONE && AcceptsMove(move))
        ApplyMove(move);
    return true;
}

// Brings this machine's seats into line with a peer's record in which the computer has taken over
// for a player.
void GinTable::AdoptReplacements(const uint8_t* record) {
    TREL* session = Session();
    // One index serves both seats. It runs round from 0 to 9, so 3 gives kind 2, 0 gives 9, and a
    // value above 9 gives kind 0.
    uint8_t next = record[kRecordReplacement];
    for (int seat = 0; seat < kSeats && session; ++seat) {
        Seat& st = s_.seats[seat];
        BoardCharacter* c = CharacterOf(seat);
        // Only a seat whose player no longer plays here: a peer never makes
        // a playing person's seat the computer's.
        if (!record[kRecordSeats + kSeatBlockSize * seat] || st.computer || session->IsActivePlayer(seat) || !c)
            continue;
        st.computer = 1;
        if (seat != LocalSeat()) {
            st.opponent = 1;
            st.hand.Sort();
        }
        // The character that came in is the one before the next replacement.
        int kind = next <= 9 ? (next + 9) % 10 : 0;
        // A character that is not human stays as it is; only the seat's flags change.
        if (c->IsHuman()) {
            c->SetKind(kind, 0);
            c->Show();
        }
        char line[64];
        std::snprintf(line, sizeof line, "seat %d is played by %s", seat, c->GetName());
        LogLine(line);
    }
}

// The room hands this same buffer to the save dialog, and UnpackState reads it back.
void GinTable::PackState() { WriteNetState(saveBuffer_); }

bool GinTable::CheckSavedState(const uint8_t* data) const {
    char why[96] = "";
    if (CheckState(data, why))
        return true;
    DebugPrintf("GIN: refused the saved game: %s\n", why);
    return false;
}

// The position is restored first; the characters are touched only once the record has been
// accepted.
bool GinTable::UnpackState() {
    if (!ReadNetState(saveBuffer_, true))
        return false;
    BoardSave* save = room_ ? room_->GetSave() : nullptr;
    for (int seat = 0; seat < kSeats; ++seat)
        if (BoardCharacter* c = CharacterOf(seat)) {
            if (save)
                c->RestoreFromSave(seat, 1);
            // Runs once, in seat 0's pass and after that character's own restoring, whether or not
            // there is a save object.
            if (BoardCharacter* first = CharacterOf(0); seat == 0 && first)
                first->SaveGameBlock();
        }
    return true;
}

void GinTable::RecordSaveSeats() {
    BoardSave* save = room_ ? room_->GetSave() : nullptr;
    if (!save)
        return;
    for (int seat = 0; seat < kSeats; ++seat)
        if (BoardCharacter* c = CharacterOf(seat))
            save->SetSeat(seat, c);
}

// ---- the players --------------------------------------------------------------------------------

bool GinTable::PlayerReady(int player) {
    if (player >= 0 && player < kSeats)
        ready_[player] = true;
    return false;
}

// Gives the leaver's seat to the computer and gets the game moving again. With no session, no
// character, or a seat the computer already plays, the player is only marked as gone.
bool GinTable::PlayerLeft(int player) {
    TREL* session = Session();
    BoardCharacter* c = player >= 0 && player < kSeats ? CharacterOf(player) : nullptr;
    if (!session || !c || (s_.seats[player].computer && !c->IsHuman())) {
        seats::MarkLeft(session, player);
        return true;
    }
    session->SetLeft(player, true);
    // The seat helper works on seats::kSeats places, so the two unused at this table are passed as
    // null.
    BoardCharacter* all[seats::kSeats] = {CharacterOf(0), CharacterOf(1), nullptr, nullptr};
    char text[200];
    seats::ReplaceLeaver(session, player, c, all, text);
    Seat& st = s_.seats[player];
    st.computer = 1;
    if (player != LocalSeat()) {
        st.opponent = 1;
        st.hand.Sort();
        // The hand is sorted in any case, but it is not laid out afresh while a card is moving.
        if (GinHand* h = HandOf(player); h && !cardMoving_)
            h->LayOut();
    }
    if (room_)
        for (int i = 0; i < room_->Planes().Count(); ++i)
            if (kelPlane* plane = room_->Planes().Get<kelPlane>(i))
                plane->InvalidateAll();
    LogLine(text);
    ShowMessageBox(nullptr, text, "Gin Rummy", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    c->Say(seats::kGreeting, nullptr);
    // Between hands or during the deal, the hand simply begins again from S_HAND.
    if (s_.flow == FLOW_IDLE) {
        StopAnimations();
        Cue(S_HAND, 0);
    } else if (player == s_.current) {
        // Indexed by s_.flow, so the entries must keep the order of the FLOW_ values, and a new
        // value needs an entry here. If the other seat is to act, nothing is cued, since its turn
        // is not disturbed.
        static const int kRestart[] = {S_HAND, S_OFFER, S_TOOK_UP_CARD, S_DRAW, S_DISCARD};
        // A card on its way cues the script itself when it lands.
        Cue(kRestart[s_.flow], cardMoving_ ? kKeepTimer : 0);
    }
    return true;
}

void GinTable::PlayerPicture(int player, int picture) {
    if (player < 0 || player >= kSeats)
        return;
    if (BoardCharacter* c = CharacterOf(player))
        c->SetPicture(picture);
}

// The picture is set on this machine's own character as well as sent to the others.
void GinTable::SendPlayerInfo() {
    TREL* session = Session();
    Game* game = TheGame();
    if (!session || !game)
        return;
    int picture = game->GetPlayerPicture();
    PlayerPicture(session->MyPlayerNumber(), picture);
    session->SendPlayerPicture(picture);
}

// ---- the table's account ----------------------------------------------------------------------

namespace {
// Adds text at *n and keeps *n at the length written. vsnprintf returns the length it wanted, not
// what fitted, so the sum is capped: with size 100 and *n at 90, a text of 20 leaves *n at 99, and
// later calls return at once.
__attribute__((format(printf, 4, 5))) void Append(char* out, int size, int* n, const char* format, ...) {
    if (*n >= size - 1)
        return;
    va_list args;
    va_start(args, format);
    int wrote = std::vsnprintf(out + *n, static_cast<size_t>(size - *n), format, args);
    va_end(args);
    *n = wrote < 0 ? *n : (*n + wrote > size - 1 ? size - 1 : *n + wrote);
}
}  // namespace

// Returns the length without the closing zero, or -1 when there is no buffer. Text that does not
// fit is cut off without notice.
int GinTable::DescribeState(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    int n = 0;
    out[0] = 0;
    char up[4];
    CardName(s_.UpCard(), up);
    Append(out, size, &n, "gin: flow %d seat %d dealer %d stock %d pile %d up %s limit %d knock %s pass %s\n", s_.flow,
           s_.current, s_.dealer, s_.StockCount(), s_.pileCount, s_.pileCount ? up : "-", s_.knockLimit,
           knock_ && knock_->IsEnabled() ? "on" : "off", pass_ && pass_->IsEnabled() ? "on" : "off");
    for (int seat = 0; seat < kSeats; ++seat) {
        const Seat& st = s_.seats[seat];
        Append(out, size, &n, "gin: seat %d %s:", seat, SeatName(seat));
        for (int i = 0; i < st.hand.Count(); ++i) {
            char name[4];
            CardName(st.hand.At(i).code, name);
            Append(out, size, &n, " %s", name);
        }
        Append(out, size, &n, " | score %d wins %d match %d games %d\n", st.gameScore, st.handWins, st.matchTotal,
               st.gameWins);
    }
    return n;
}
