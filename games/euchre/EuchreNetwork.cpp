// The moves: sent, checked and applied; the record a network game sends
// with each, the network setup and the players who come and go.
#include <cstdio>
#include <cstring>

#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreDialogs.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreSetup.h"
#include "games/euchre/EuchreTable.h"
#include "network/SeatGlue.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "scene/kelPlane.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace euchre;

namespace {

constexpr int kSoundShuffle = 4001;

// Null outside a network game. The callers take that to mean a local game: moves are applied
// without being sent, and there is no replacement index to read.
TREL* Session() { return NetworkSessionExists() ? CurrentTREL() : nullptr; }


}  // namespace

// ---- sending -------------------------------------------------------------------------------

void Euchre_Game::SendChooseTrump(int bid, int alone) {
    SendMove(EuchreMove::Of(MOVE_CHOOSETRUMP, static_cast<uint8_t>(bid), static_cast<uint8_t>(alone ? 1 : 0)));
}

// Hands hold deck positions, but a move carries the card's code, which ApplyMove turns back into a
// position with FindCard. An index outside the hand, such as 5 with five cards held, sends
// nothing.
void Euchre_Game::SendDiscard(int handIndex) {
    const EuchreSeat& s = state_.seats[state_.dealer & 3];
    if (handIndex < 0 || handIndex >= s.count)
        return;
    SendMove(EuchreMove::Of(MOVE_DISCARD, state_.Code(s.hand[handIndex])));
}

void Euchre_Game::SendPlay(int handIndex) {
    const EuchreSeat& s = state_.seats[state_.current & 3];
    if (handIndex < 0 || handIndex >= s.count)
        return;
    SendMove(EuchreMove::Of(MOVE_PLAY, state_.Code(s.hand[handIndex])));
}

// The record is built before the move is applied, so it holds the state as it was plus the move
// still to be made. ReadNetState unpacks that state and then applies the move itself; applying it
// first here would make it count twice there.
void Euchre_Game::SendMove(const EuchreMove& move) {
    if (TREL* session = Session()) {
        uint8_t record[kRecordSize] = {};
        BuildStateWithMove(move, record);
        session->SendNewState(record);
    }
    ApplyMove(move);
}

void Euchre_Game::BuildStateWithMove(const EuchreMove& move, uint8_t* out) const {
    if (TREL* session = Session())
        session->FillNextStateRecord(out);
    else
        WriteNetState(out);
    out[kRecordMove] = move.type;
    std::memcpy(out + kRecordMove + 1, move.data, kMoveDataSize);
}

void Euchre_Game::WriteNetState(uint8_t* record) const {
    TREL* session = Session();
    int index = session ? session->GetReplacementIndex() : -1;
    // Only 0 to 9 goes into the record; -1 and values above 9 become kNoReplacement. CheckRecord
    // accepts just these values, and ReadNetState turns kNoReplacement back into -1.
    uint8_t replacement = index >= 0 && index <= 9 ? static_cast<uint8_t>(index) : kNoReplacement;
    WriteRecord(state_, ai_ ? ai_->GetDiscardSuit() : -1, replacement, nullptr, record);
}

// ---- applying ------------------------------------------------------------------------------

Awaiting Euchre_Game::Awaits() const {
    switch (ScriptState()) {
    case S_START_HAND: return seatingAwaited_ ? AWAIT_SETUP : AWAIT_SEED;
    case S_SHUFFLE: return AWAIT_DEAL;
    case S_ASK_BID: return AWAIT_BID;
    case S_PICK_UP: return AWAIT_DISCARD;
    case S_ASK_PLAY: return AWAIT_PLAY;
    default: return AWAIT_NOTHING;
    }
}

// Checks a move against the step the script waits at and, when there is a session, against its
// players; otherwise an empty SeatPlayers is passed. The game state is not changed, so a refused
// move leaves only a debug line.
bool Euchre_Game::AcceptsMove(const EuchreMove& move) const {
    char why[96] = "";
    SeatPlayers players;
    if (TREL* session = Session())
        players = seats::PlayersOf(*session);
    if (CheckMove(state_, move, IsNetwork(), Awaits(), why, &players))
        return true;
    DebugPrintf("Euchre: move %d refused: %s\n", move.type, why);
    return false;
}

// Carries out one move, whether made here through SendMove or read from a record by ReadNetState.
// It changes the state and sets the script's next step, and the rest follows when the script gets
// there. Returns false for an unknown type or a card the seat doesn't hold.
bool Euchre_Game::ApplyMove(const EuchreMove& move) {
    if (move.type != MOVE_SEEDAI) {
        if (waitingText_)
            waitingText_->Hide();
        if (waitingBackdrop_)
            waitingBackdrop_->Hide();
    }
    SetReadyForMessages(0);
    LogMove(move);
    kelScript* script = Script();
    switch (move.type) {
    case MOVE_SEEDAI:
        if (!IsNetwork())
            return true;
        seatingAwaited_ = false;
        // data[0] tells the two uses apart: kNextHandSeed with the dealer in data[1], or a whole
        // seating for ApplySetup.
        if (move.data[0] == kNextHandSeed) {
            state_.dealer = state_.current = move.data[1] & 3;
            if (room_)
                room_->ShowTurnMarker(SeatCharacter(state_.dealer));
            Cue(S_SHUFFLE, 0);
        } else {
            ApplySetup(move);
        }
        return true;
    case MOVE_DEAL:
        for (int i = 0; i < kDeckSize; ++i) {
            // data[i] is the code of the card at deck position i. The card object at that position
            // is given the same code, so the table and the state agree.
            state_.deck[i] = move.data[i];
            if (EuchreCard* c = Card(static_cast<uint8_t>(i)))
                c->SetCode(ZevraCardCode(move.data[i]));
        }
        if (script) {
            script->SetNextState(S_DEAL);
            kelSound* sound = room_ ? room_->GetSoundA() : nullptr;
            // The shuffle sound is given the script to cue. When there is no sound or it doesn't
            // start, the timer moves the script on instead, or the deal would never begin.
            if (!sound || sound->Play(kSoundShuffle, -1, script) <= 0)
                script->SetTimer(0);
        }
        return true;
    case MOVE_CHOOSETRUMP: {
        state_.bid = static_cast<int8_t>(move.data[0]);
        state_.alone = move.data[1] ? 1 : 0;
        bool human = state_.current >= 0 && !state_.seats[state_.current].computer;
        Cue(S_PROCESS_BID, human ? 0 : BoardRoom::SpeedDelay(1));
        return true;
    }
    case MOVE_DISCARD: {
        int dealer = state_.dealer & 3;
        uint8_t card = state_.FindCard(move.data[0]);
        if (!state_.seats[dealer].Holds(card))
            return false;
        state_.discardMark = card;
        if (EuchreCard* c = Card(card))
            c->SetDiscardMark(1);
        DiscardMarkedCard();
        // The pick-up may run as a script nested in the main one. If so, its timer is set to let
        // it go on; otherwise FinishPickUp does the rest directly.
        kelScript* pickUp = script ? script->GetScript() : nullptr;
        if (pickUp)
            pickUp->SetTimer(0);
        else
            FinishPickUp(script);
        return true;
    }
    case MOVE_PLAY: {
        uint8_t card = state_.FindCard(move.data[0]);
        if (!state_.seats[state_.current & 3].Holds(card))
            return false;
        // PlaceCard takes the card from selectedCard_ once it has landed, so this must be set
        // before the card starts to move.
        selectedCard_ = Card(card);
        state_.PlayCard(card);
        PlayCardOnTable(selectedCard_);
        return true;
    }
    default:
        return false;
    }
}

// Reads the seating move: data[0..3] the occupant of each seat, data[8..11] the positions,
// data[12] the replacement index and data[13] the first dealer. An occupant below kHumanOccupant
// is the kind of a computer character; for a person's seat the character and the computer flag
// stay as they are.
void Euchre_Game::ApplySetup(const EuchreMove& move) {
    // The pointer is cleared before Dispose, so a SetupDialogClosed that comes during it finds no
    // match and leaves the member alone.
    if (EuchreSetupDialog* dialog = setupDialog_) {
        setupDialog_ = nullptr;
        dialog->Dispose();
    }
    const uint8_t* d = move.data;
    for (int s = 0; s < kSeats; ++s) {
        BoardCharacter* c = SeatCharacter(s);
        if (d[s] < kHumanOccupant && c) {
            c->SetKind(d[s], 0);
            c->Show();
            state_.seats[s].computer = 1;
            state_.seats[s].skill = static_cast<int8_t>(c->GetSkill());
        }
        state_.seats[s].position = static_cast<int8_t>(d[8 + s] & 3);
    }
    for (EuchrePlayer* p : players_)
        if (p)
            p->Relocate();
    char line[96];
    std::snprintf(line, sizeof line, "seating: 0 %s, 1 %s, 2 %s, 3 %s", PositionName(state_.seats[0].position),
                  PositionName(state_.seats[1].position), PositionName(state_.seats[2].position),
                  PositionName(state_.seats[3].position));
    EuchreLog(line);
    if (TREL* session = Session())
        session->SetReplacementIndex(d[12]);
    state_.target = 5;
    state_.stickTheDealer = 1;
    state_.dealer = state_.current = d[13] & 3;
    if (room_)
        room_->ShowTurnMarker(SeatCharacter(state_.dealer));
    Cue(S_SHUFFLE, 0);
}

// ---- records -------------------------------------------------------------------------------

bool Euchre_Game::CheckRecord(const uint8_t* record) const {
    // The record is read into a copy, so a bad one leaves the game untouched. Its move is checked
    // against that copy, the state it was made in, and with AWAIT_ANY because the script here may
    // stand at another step than the record.
    EuchreState read = state_;
    char why[96] = "";
    if (!ReadSnapshot(record + kRecordSnapshot, &read, nullptr, why)) {
        DebugPrintf("Euchre: refused a state record: %s\n", why);
        return false;
    }
    EuchreMove move = RecordMove(record);
    if (move.type != MOVE_NONE && !CheckMove(read, move, true, AWAIT_ANY, why)) {
        DebugPrintf("Euchre: refused the move of a state record: %s\n", why);
        return false;
    }
    if (record[kRecordReplacement] != kNoReplacement && record[kRecordReplacement] > 9) {
        DebugPrintf("Euchre: refused a state record: replacement %d\n", record[kRecordReplacement]);
        return false;
    }
    return true;
}

bool Euchre_Game::ReadNetState(const uint8_t* record) {
    if (!CheckRecord(record))
        return false;
    if (TREL* session = Session()) {
        uint8_t r = record[kRecordReplacement];
        session->SetReplacementIndex(r == kNoReplacement ? -1 : r);
    }
    if (!UnpackState(record + kRecordSnapshot, false))
        return false;
    EuchreMove move = RecordMove(record);
    // A record without a move is a bare state, so nothing would drive the script on if the turn is
    // a computer seat's; this machine then acts for it where it may.
    if (move.type != MOVE_NONE)
        ApplyMove(move);
    else
        ActForComputer();
    return true;
}

bool Euchre_Game::CompareNetState(const uint8_t* a, const uint8_t* b) const {
    return RecordsEqual(a, b, state_.seats[0].count == 0);
}

// Makes the decision the script waits for when the current seat is a computer's and the turn is
// this machine's; otherwise it does nothing. ReadNetState and PlayerLeft need it because the
// script may already stand at the question when the seat falls to this machine.
void Euchre_Game::ActForComputer() {
    int seat = state_.current;
    if (seat < 0 || !IsMyTurn() || !state_.seats[seat].computer || !ai_)
        return;
    switch (ScriptState()) {
    case S_START_HAND:
        // The machine that was to start the hand has gone: this one starts
        // it (the seats stay as they were set up).
        if (TREL* session = Session(); session && session->GetReplacementIndex() >= 0 && !setupDialog_) {
            SetReadyForMessages(1);
            ChooseDealer();
            SendMove(EuchreMove::Of(MOVE_SEEDAI, kNextHandSeed, static_cast<uint8_t>(state_.dealer)));
        }
        break;
    case S_SHUFFLE:
        SendDeal();
        break;
    case S_ASK_BID: {
        int alone = 0;
        int bid = ai_->ChooseBid(state_, &alone);
        SendChooseTrump(bid, alone);
        break;
    }
    case S_PICK_UP:
        // Only a dealer with kMaxHand cards has taken the up card and still owes a discard; with
        // fewer, no discard is due.
        if (seat == state_.dealer && state_.seats[seat].count == kMaxHand) {
            if (EuchreCard* c = Card(state_.upCard))
                c->ShowBack();
            SendDiscard(ai_->ChooseDiscard(state_));
        }
        break;
    case S_ASK_PLAY:
        if (!state_.trick.IsFull() && !state_.cardMoving)
            SendPlay(state_.seats[seat].IndexOf(ai_->ChoosePlay(state_)));
        break;
    default:
        break;
    }
}

// ---- the setup and the players -------------------------------------------------------------

void Euchre_Game::OpenSetupDialog() {
    if (!IsNetwork() || setupDialog_ || !room_)
        return;
    int16_t positions[4];
    for (int i = 0; i < kSeats; ++i)
        positions[i] = state_.seats[i].position;
    EuchreSetupDialog::ResetChoices(positions);
    setupDialog_ = new EuchreSetupDialog(this);
    if (!setupDialog_)
        return;
    setupDialog_->SetPicture(NetworkSetupDialog::kPicture);
    setupDialog_->Build();
    setupDialog_->Center();
    setupDialog_->Show();
    EuchreLog("network game setup");
}

void Euchre_Game::SetupDialogClosed(EuchreSetupDialog* dialog) {
    if (setupDialog_ == dialog)
        setupDialog_ = nullptr;
}

void Euchre_Game::PlayerPicture(int player, int picture) {
    if (player < 0 || player >= kSeats)
        return;
    if (BoardCharacter* c = SeatCharacter(player))
        c->SetPicture(picture);
}

void Euchre_Game::SendPlayerInfo() {
    TREL* session = Session();
    Game* game = TheGame();
    if (!session || !game)
        return;
    int picture = game->GetPlayerPicture();
    PlayerPicture(session->MyPlayerNumber(), picture);
    session->SendPlayerPicture(picture);
}

// A seat that is no player's or already a computer's is merely marked. When the creator leaves
// before the setup, a default seating is applied. Any other leaver's seat passes to a computer
// player, who acts at once if the turn was the leaver's, was not shared and now falls to this
// machine.
void Euchre_Game::PlayerLeft(int player) {
    TREL* session = Session();
    if (!session || player < 0 || player >= kSeats) {
        seats::MarkLeft(session, player);
        return;
    }
    BoardCharacter* leaving = SeatCharacter(player);
    // The seat's character is no longer a person's, so the replacement is done and a repeated
    // notice changes nothing.
    if (session->HasLeft(player) && leaving && !leaving->IsHuman())
        return;
    if (state_.seats[player].computer) {
        // A watcher, or a seat a computer player already took.
        seats::MarkLeft(session, player);
        return;
    }
    // These three are read before the leaver is marked and replaced, as they describe the game at
    // the moment of leaving. A replacement index of -1 means that no setup has been applied yet.
    bool notSetUp = session->GetReplacementIndex() == -1;
    bool wasActing = GetActingPlayer() == player;
    bool shared = sharedTurn_ != 0;
    session->SetLeft(player, true);
    if (wasActing && notSetUp) {
        EuchreLog("The game creator has left the game before setting it up.");
        ShowMessageBox(nullptr, "The game creator has left the game before setting it up.", "Euchre",
                       MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        if (EuchreSetupDialog* d = setupDialog_) {
            setupDialog_ = nullptr;
            d->Dispose();
        }
        // The people stay where they sit; computer character s takes each
        // other seat s; the first player who plays on deals.
        EuchreMove seating;
        seating.type = MOVE_SEEDAI;
        for (int s = 0; s < kSeats; ++s) {
            // If player 0 leaves while 1 and 2 play on, seats 0 and 3 get computer characters 0
            // and 3, seats 1 and 2 get kHumanOccupant, and player 1 deals.
            bool person = s < session->PlayerCount() && session->IsActivePlayer(s);
            seating.data[s] = person ? kHumanOccupant : static_cast<uint8_t>(s);
            seating.data[4 + s] = person ? 0 : 2;
            seating.data[8 + s] = static_cast<uint8_t>(euchre::LocalPosition(s));
        }
        seating.data[12] = seats::kReplacementAfterCreatorLeft;
        int first = seats::FirstActivePlayer(*session);
        seating.data[13] = static_cast<uint8_t>(first >= 0 ? first & 3 : 0);
        ApplyMove(seating);
        return;
    }
    if (session->GetReplacementIndex() == -1)
        session->SetReplacementIndex(0);
    BoardCharacter* all[kSeats] = {};
    for (int i = 0; i < kSeats; ++i)
        all[i] = SeatCharacter(i);
    // Copied before ReplaceLeaver, after which PlayerName gives the computer player's name for
    // this seat.
    char leaverName[TREL::kNameBuffer];
    std::snprintf(leaverName, sizeof leaverName, "%s", session->PlayerName(player));
    char unused[200];
    seats::ReplaceLeaver(session, player, all[player], all, unused);
    state_.seats[player].computer = 1;
    state_.seats[player].skill = 2;
    if (room_)
        for (int i = 0; i < room_->Planes().Count(); ++i)
            if (kelPlane* plane = room_->Planes().Get<kelPlane>(i))
                plane->InvalidateAll();
    char text[200];
    std::snprintf(text, sizeof text, "%s has left the game, but has been replaced by the\ncomputer player %s.",
                  leaverName, session->PlayerName(player));
    char oneLine[200];
    std::snprintf(oneLine, sizeof oneLine, "%s has left the game, but has been replaced by the computer player %s.",
                  leaverName, session->PlayerName(player));
    EuchreLog(oneLine);
    ShowMessageBox(nullptr, text, "Euchre", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    if (all[player])
        all[player]->DoLipSyncComplete(-1, seats::kGreeting, 1.0, 0.75, nullptr, 0);
    if (!shared && wasActing && IsMyTurn())
        ActForComputer();
}
