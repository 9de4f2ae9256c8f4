/*
 * Runs one spades game as a chain of short steps. A step such as StartHand, NextTurn or EndTrick
 * does its work and then names the next state on the room's script, with a timer, a finished
 * movement or speech to set it off. Deals, bids and card plays all go through SendMove, which
 * passes them to the network session if there is one, and then ApplyMove changes state_. The
 * cards, hands, labels and score texts are redrawn from state_, so state_ must be changed before
 * they are refreshed.
 */
#include "games/spades/SpadesGame.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "games/spades/RoomSpades.h"
#include "games/spades/SpadesTable.h"
#include "network/Frame.h"
#include "network/SeatGlue.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelMotion.h"
#include "scene/kelPlane.h"
#include "scene/kelRoom.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/BoardSave.h"
#include "table/Character.h"
#include "table/PartnerNames.h"

using namespace spades;

namespace {

// Set by the constructor and cleared by the destructor, so it is null while no game exists.
SpadesGame* current = nullptr;

// Picks this game's block inside a player record; RankOrderAscending reads the card order setting
// from it.
constexpr int kGameNumber = 3;
constexpr int kBidPanel = 25196;
constexpr int kNumberButton = 25198;
constexpr int kWideButton = 25195;
constexpr int kWaitBackdrop = 25086;
constexpr int kScorePanel = 25205;
constexpr int kScorePanelSpace = 25212;
constexpr int kSoundDeal = 4002;
constexpr int kSoundBid = 4014;
constexpr int kSoundTrick = 4016;
constexpr int kSoundPlay = 4020;
// The bottom hand lies in front of its seat's picture, so the person sees
// every card.
constexpr int kBottomHandPriority = 120;

// Indexed by display position. Positions 0 and 2 spread their cards to the right, 1 and 3
// downwards, which is why LayOutHand shifts x for the bottom hand and y for the side hands.
const SpadesSeatPlace kPlaces[4] = {
    {245, 310, false, 300, 205, 185, 290, SPREAD_RIGHT, 320, 265, 4},
    {10, 155, false, 230, 155, 85, 125, SPREAD_DOWN, 85, 105, 4},
    {165, 10, false, 300, 110, 240, 15, SPREAD_RIGHT, 240, -25, 4},
    {530, 155, true, 370, 155, 500, 125, SPREAD_DOWN, 325, 105, 1},
};

// The session while this program plays a network game.
TREL* Session() { return NetworkSessionExists() ? CurrentTREL() : nullptr; }


// Names the state first and starts the timer second, so the state is in place when the timer runs
// out. Without a script it does nothing, so steps can call it with whatever Script() returns.
void Cue(kelScript* script, int next, int delay) {
    if (!script)
        return;
    script->SetNextState(next);
    script->SetTimer(delay);
}

// With a caller, the sound is meant to hold that script until it ends. If there is no room, no
// sound object or nothing to play, ticks is 0 and the caller's timer is set to 0 so the script
// moves on instead of waiting.
void PlaySound(int number, kelScript* caller = nullptr) {
    BoardRoom* room = CurrentBoardRoom();
    kelSound* sound = room ? (caller ? room->GetSoundA() : room->GetSoundB()) : nullptr;
    int ticks = sound ? sound->Play(number, -1, caller) : 0;
    if (caller && ticks <= 0)
        caller->SetTimer(0);
}

void LogLine(const char* text) {
    ScriptLogAs("spades", text);
}

// Any nonzero setting means ascending, and ascending is also the answer while there is no Game to
// ask.
int RankOrderAscending() {
    Game* game = TheGame();
    if (!game)
        return 1;
    return rec::GetI32(game->Record().Block(kGameNumber) + spades_block::kRankOrder) != 0;
}

}  // namespace

SpadesGame* CurrentSpadesGame() { return current; }

// The mask keeps the index inside the four rows: 5 gives row 1 and -1 gives row 3.
const SpadesSeatPlace& SpadesPlace(int displayPosition) { return kPlaces[displayPosition & 3]; }

// ---- SpadesGame: building ------------------------------------------------------------

SpadesGame::SpadesGame(RoomSpades* room) : room_(room) {
    current = this;
    // Until Build sets up the players, seat 0 has kind 0 and the other three have kind 3, the same
    // split Build uses for a game without a session.
    for (int i = 0; i < kSeats; ++i)
        state_.seats[i].kind = static_cast<int16_t>(i == 0 ? 0 : 3);
}

// The room's turn character is one that UpdateTurnCharacter got from a player here, so the room
// must let go of it before the players are deleted.
SpadesGame::~SpadesGame() {
    CloseSetupDialog();
    if (BoardRoom* room = CurrentBoardRoom())
        room->SetTurnCharacter(nullptr);
    delete deck_;
    for (SpadesPlayer*& p : players_) {
        delete p;
        p = nullptr;
    }
    for (SpadesBidButton* b : bidButtons_)
        delete b;
    delete showHandButton_;
    delete nilButton_;
    delete bidPanel_;
    delete waitingText_;
    delete waitingBackdrop_;
    for (kelText* t : scoreTexts_)
        delete t;
    delete scorePanel_;
    // A newer game may already have registered itself, and its pointer must survive the end of
    // this one.
    if (current == this)
        current = nullptr;
}

// Null when there is no room, so callers must test the result or hand it to Cue, which does.
kelScript* SpadesGame::Script() const { return room_ ? room_->GetScript() : nullptr; }

// Needs to run once before any step: it creates the deck, the players and the views the steps use.
// It starts no hand itself; NewGame does that by cueing S_START_HAND.
void SpadesGame::Build() {
    deck_ = new SpadesDeck;
    state_.dealer = 0;
    state_.actingSeat = 0;
    state_.spare = 1;
    state_.handNumber = 1;
    state_.trickNumber = 0;
    humanInputEnabled_ = 0;

    for (int i = 0; i < kSeats; ++i) {
        state_.seats[i].position = static_cast<int16_t>(i);
        players_[i] = new SpadesPlayer(i);
    }
    TREL* session = Session();
    if (session)
        session->OpenChatLog(100, 300, 5);
    for (int i = 0; i < kSeats; ++i) {
        if (!players_[i])
            continue;
        if (session) {
            // Seats are filled from 0 upwards by the session's players. With a PlayerCount of 2,
            // seats 0 and 1 get names and kind 0, while seats 2 and 3 get kind 3 and no name. Seat
            // 0 counts as a person whatever the count is.
            bool person = i == 0 || session->PlayerCount() > i;
            players_[i]->Setup(person ? 0 : 3, KIND_HUMAN, person ? session->PlayerName(i) : nullptr);
        } else {
            players_[i]->Setup(i == 0 ? 0 : 3, i == 0 ? KIND_HUMAN : KIND_RANDOM, nullptr);
        }
    }

    bidPanel_ = new kelView;
    if (bidPanel_) {
        bidPanel_->InitAt(kBidPanel, 0, 0, 1);
        bidPanel_->CenterInPlane();
        bidPanel_->SetPosition(bidPanel_->GetX(), bidPanel_->GetY() + 10);
        bidPanel_->Hide();
    }
    // The buttons are placed relative to the panel, so fixed coordinates stand in when there is no
    // panel.
    int px = bidPanel_ ? bidPanel_->GetX() : 174, py = bidPanel_ ? bidPanel_->GetY() : 207;
    auto bidButton = [](int value, const char* label, int picture, int x, int y) {
        auto* b = new SpadesBidButton(value);
        if (b) {
            b->InitLabeled(2, label, picture, x, y, 10);
            b->SetLabelFonts(2, 2, 8);
            b->Hide();
        }
        return b;
    };
    // Slot i holds the button for bid i + 1, which GetBidButton relies on. The buttons are 20
    // pixels apart, so bid 1 sits at px + 12 and bid 13 at px + 252.
    for (int i = 0; i < 13; ++i) {
        char label[8];
        std::snprintf(label, sizeof label, "%hd", static_cast<short>(i + 1));
        bidButtons_[i] = bidButton(i + 1, label, kNumberButton, px + 12 + 20 * i, py + 12);
    }
    // The two wide buttons use values outside 1 to 13: -1 shows the hand and 0 bids nil. The nil
    // button starts with no label because ShowBidPanel chooses between its two texts.
    showHandButton_ = bidButton(-1, "Show Hand", kWideButton, px + 13, py + 51);
    nilButton_ = bidButton(0, "", kWideButton, px + 146, py + 51);

    waitingText_ = new kelText;
    if (waitingText_) {
        waitingText_->Setup(2, "Waiting for master to start game...", 350, 25, 0, 0, 1001,
                            ALIGN_HCENTER | ALIGN_VCENTER);
        waitingText_->CenterInPlane();
        waitingText_->Hide();
    }
    waitingBackdrop_ = new kelView;
    if (waitingBackdrop_) {
        waitingBackdrop_->InitAt(kWaitBackdrop, 0, 0, 1000);
        waitingBackdrop_->CenterInPlane();
        waitingBackdrop_->Hide();
    }

    scorePanel_ = new kelView;
    if (scorePanel_) {
        scorePanel_->InitAt(kScorePanel, 3, 3, 1);
        RefreshScorePanel();
        scorePanel_->Show();
    }
    // Two lines each; the score column holds "-120" over "10 bags".
    static const int kTexts[4][4] = {{11, 9, 90, 32}, {108, 9, 52, 32}, {11, 49, 90, 32}, {108, 49, 52, 32}};
    // Texts 0 and 2 hold the names of the two teams and texts 1 and 3 their scores;
    // UpdateScoreTexts finds a score at 2 * team + 1.
    for (int i = 0; i < 4; ++i) {
        scoreTexts_[i] = new kelText;
        if (!scoreTexts_[i])
            continue;
        scoreTexts_[i]->Setup(kScoreFont, "", kTexts[i][2], kTexts[i][3], kTexts[i][0], kTexts[i][1], 10, ALIGN_TOP);
        // Names in the narrow face keep to the score column's lines.
        scoreTexts_[i]->SetLineHeight(scoreTexts_[i]->GetLineHeight());
        scoreTexts_[i]->Show();
    }
    if (room_)
        room_->IdleChatter(1);
    autoplay_ = room_ && room_->GetAutoplay();
    if (session)
        SendPlayerInfo();
}

// ---- the steps of a game -------------------------------------------------------------

void SpadesGame::PutAwayCards() {
    if (!deck_)
        return;
    for (int i = 0; i < deck_->Count(); ++i)
        if (SpadesCard* c = deck_->Card(i))
            c->PutAway();
}

// Clears the table without touching state_. The cursor reset matters for the deal, since Deal
// sends each card to the hand's cursor and then advances it.
void SpadesGame::GatherCards() {
    if (!deck_)
        return;
    PutAwayCards();
    for (SpadesPlayer* p : players_) {
        if (!p)
            continue;
        if (p->GetHand()) {
            p->GetHand()->RemoveAll();
            p->GetHand()->ResetCursor();
        }
        p->RefreshLabel();
    }
}

// Resets the game state before the labels and scores are refreshed, then leaves the first deal to
// StartHand.
void SpadesGame::NewGame() {
    if (room_) {
        room_->IdleChatter(1);
        if (room_->GetSave())
            room_->GetSave()->ClearRevert();
    }
    HideBidPanel();
    state_.NewGame();
    GatherCards();
    UpdateScoreTexts();
    Cue(Script(), S_START_HAND, BoardRoom::SpeedDelay(1));
}

// Serves two purposes, told apart by trickNumber. Zero means a new hand must be dealt; any other
// value means a hand is under way and NextTurn has come here to finish a trick, or the whole hand
// once the number is past 13.
void SpadesGame::StartHand() {
    state_.UpdateActingSeat();
    if (room_)
        room_->IdleChatter(1);
    if (state_.trickNumber != 0) {
        if (state_.trickNumber > 13)
            EndHand();
        else
            Speak(TRICK_END, Script(), S_END_TRICK, BoardRoom::SpeedDelay(2));
        return;
    }
    // Comes before the IsMyTurn test, so a machine that only waits for the deal has also cleared
    // its state and table for the new hand.
    state_.BeginHand();
    GatherCards();
    TREL* session = Session();
    // Another machine deals this hand, so this one only listens for the move. The waiting text
    // appears just for the first hand, and ApplyMove hides it when a move arrives.
    if (!IsMyTurn()) {
        if (session && state_.handNumber == 1 && session->GetReplacementIndex() == -1)
            ShowWaitingText();
        SetReadyForMessages(1);
        return;
    }
    if (session) {
        // The machine that deals in a network game opens the setup dialog and stops here instead
        // of dealing. With a replacement index set, the dialog is closed and the deal goes ahead
        // at once.
        if (session->GetReplacementIndex() == -1) {
            SetReadyForMessages(1);
            OpenSetupDialog();
            return;
        }
        CloseSetupDialog();
    }
    if (!deck_)
        return;
    deck_->Shuffle();
    uint8_t codes[kMoveDataSize];
    // The shuffled order becomes the data of the deal move, so applying the move gives the same
    // order wherever it is done. An absent card is sent as code 0.
    for (int i = 0; i < kDeckSize; ++i) {
        SpadesCard* c = deck_->Card(i);
        codes[i] = c ? c->GetCode() : 0;
    }
    SendMove(MOVE_DEAL, codes);
}

void SpadesGame::NextTurn() {
    state_.UpdateActingSeat();
    if (room_)
        room_->IdleChatter(1);
    const SpadesSeat& s = state_.seats[state_.actingSeat];
    // A seat that has bid and already has a card in the trick means the turn has gone all the way
    // round, so StartHand is cued to end the trick. A trickNumber below 1 sends control there too,
    // to deal.
    if ((s.HasBid() && s.trickCard) || state_.trickNumber < 1) {
        Cue(Script(), S_START_HAND, BoardRoom::SpeedDelay(1));
        return;
    }
    if (!s.HasBid())
        DoBid(true);
    else
        DoPlay(true);
}

// The order of the tests decides who bids: a person at this machine gets the panel, a seat run
// elsewhere is waited for, and what remains is a computer bid made here. With deferred set, the
// computer's bid is put off to S_BID after a pause; without it the bid is made now.
void SpadesGame::DoBid(bool deferred) {
    int seat = state_.actingSeat;
    if (state_.seats[seat].HasBid())
        return;
    if (IsLocalHuman(seat)) {
        // Bidding opens with double nil on offer, so the cards stay face down until the person
        // asks to see them.
        ShowBidPanel(true);
        EnableHumanInput(true);
        SetReadyForMessages(Session() ? 1 : 0);
        LogLine("the person's bid");
        return;
    }
    if (!IsMyTurn()) {
        SetReadyForMessages(1);
        return;
    }
    if (deferred) {
        Cue(Script(), S_BID, BoardRoom::SpeedDelay(1));
        return;
    }
    ComputerBid(seat);
    if (room_)
        room_->IdleChatter(1);
}

// Works like DoBid, with the seat's trick card as the sign that its turn is already done. Leaving
// early then keeps a repeated call from playing a second card.
void SpadesGame::DoPlay(bool deferred) {
    int seat = state_.actingSeat;
    if (state_.seats[seat].trickCard)
        return;
    if (IsLocalHuman(seat)) {
        EnableHumanInput(true);
        SetReadyForMessages(Session() ? 1 : 0);
        LogLine("the person's play");
        return;
    }
    if (!IsMyTurn()) {
        SetReadyForMessages(1);
        return;
    }
    if (deferred) {
        Cue(Script(), S_PLAY, BoardRoom::SpeedDelay(1));
        return;
    }
    ComputerPlay(seat);
}

// Settles the trick and slides its cards to the winner. The cards stay in the trick until
// CollectTrick puts them away in the next state.
void SpadesGame::EndTrick() {
    int winner = state_.EndTrick();
    if (winner < 0) {
        Cue(Script(), S_COLLECT, 0);
        return;
    }
    if (players_[winner])
        players_[winner]->RefreshLabel();
    kelScript* script = Script();
    // The state is named before any card moves, because the end of a movement is what sets the
    // script going.
    if (script)
        script->SetNextState(S_COLLECT);
    BoardCharacter* w = SeatCharacter(winner);
    int x = w ? w->GetX() : 300, y = w ? w->GetY() : 200;
    int speed = BoardRoom::SpeedDelay(3);
    int partner = state_.PartnerSeat(winner);
    bool cued = false;
    for (int s = 0; s < kSeats; ++s) {
        SpadesCard* c = CardOf(state_.seats[s].trickCard);
        if (!c)
            continue;
        // Just one card, that of the winner's partner, reports to the script, so four movements
        // advance it once rather than four times.
        bool cues = s == partner;
        c->MoveTo(x, y, speed, cues ? script : nullptr);
        cued = cued || cues;
    }
    // If the partner's card could not be found, nothing would wake the script, so its timer is set
    // to 0.
    if (!cued && script)
        script->SetTimer(0);
    PlaySound(kSoundTrick);
}

// Reads the trick cards first, while state_ still lists them, and then lets state_ close the
// trick. A true result from state_ means the hand is over.
void SpadesGame::CollectTrick() {
    for (const SpadesSeat& s : state_.seats) {
        if (SpadesCard* c = CardOf(s.trickCard))
            c->PutAway();
    }
    if (state_.CollectTrick())
        EndHand();
    else
        Cue(Script(), S_NEXT_TURN, 0);
}

// Both teams are scored before the texts are updated. The score lines are kept in nsLines_ and
// ewLines_, and the game's end is checked after the speech.
void SpadesGame::EndHand() {
    ScoreSpadesHand(state_, SOUTH, NORTH, &nsLines_);
    ScoreSpadesHand(state_, EAST, WEST, &ewLines_);
    UpdateScoreTexts();
    Speak(HAND_END, Script(), S_CHECK_END, 0);
}

void SpadesGame::CheckGameEnd() {
    Cue(Script(), S_STANDINGS, 0);
}

// Closes the hand's books and opens the standings. No state is cued while the dialog is open; the
// game goes on from StandingsClosed.
void SpadesGame::ShowStandings() {
    // The deal passes on here, before the next hand begins, and StandingsClosed leaves the dealer
    // alone.
    state_.dealer = static_cast<int16_t>(state_.NextSeat(state_.dealer));
    if (room_)
        for (int i = 0; i < room_->Planes().Count(); ++i)
            if (kelPlane* p = room_->Planes().Get<kelPlane>(i))
                p->InvalidateAll();
    state_.playedCount = 0;
    UpdateStatistics(false, false);
    if (!room_)
        return;
    standings_ = new SpadesStandingsDialog(this);
    if (!standings_) {
        StandingsClosed();
        return;
    }
    standings_->Fill();
    standings_->Center();
    standings_->Show();
    char line[192];
    std::snprintf(line, sizeof line, "standings \"%s\"", standings_->TitleText());
    LogLine(line);
    // The first six lines belong to north and south and the last six to east and west; lines with
    // neither text nor value are left out of the log.
    for (int i = 0; i < 12; ++i) {
        const char* text = standings_->LineText(i);
        const char* value = standings_->ValueText(i);
        if (!*text && !*value)
            continue;
        std::snprintf(line, sizeof line, "standings %s %s %s", i < 6 ? "NS" : "EW", text, value);
        LogLine(line);
    }
}

// Clearing the pointer lets AutoplayStep act again, as it holds still while a dialog is set.
void SpadesGame::StandingsClosed() {
    standings_ = nullptr;
    if (state_.GameEnded()) {
        GameOver();
        return;
    }
    ++state_.handNumber;
    // Zero makes StartHand deal a new hand instead of trying to end a trick.
    state_.trickNumber = 0;
    Cue(Script(), S_START_HAND, BoardRoom::SpeedDelay(1));
}

void SpadesGame::GameOver() {
    bool nsWins = state_.NorthSouthWins();
    UpdateStatistics(true, nsWins);
    char line[64];
    std::snprintf(line, sizeof line, "game over: %s", nsWins ? "NS win" : "NS don't win");
    LogLine(line);
    Cue(Script(), S_RESTART, 0);
}

// Without a session a new game starts at once. With one, this machine reports itself ready through
// SM_PLAYAGAIN and then listens for the others.
void SpadesGame::Restart() {
    TREL* session = Session();
    if (!session) {
        NewGame();
        return;
    }
    waitingForPlayAgain_ = 1;
    // A player ready before this machine got here stays ready.
    for (int i = 0; i < kSeats; ++i)
        if (IsComputerSeat(i)) {
            // Computer seats have nobody to answer for them, so they are marked ready here. If
            // PlayerReady returns true for one of them, nothing more is done, not even the message
            // to the others.
            state_.seats[i].readyAgain = 1;
            if (PlayerReady(i))
                return;
        }
    SetReadyForMessages(1);
    PlayerReady(session->MyPlayerNumber());
    session->ClearParameters();
    session->SendParameters(net::SM_PLAYAGAIN);
}

// Drops the script nested in the room's script, such as a running deal, and cuts off speech, so
// neither carries on into whatever follows.
void SpadesGame::StopScriptAndSpeech() {
    if (kelScript* script = Script())
        script->SetScript(nullptr);
    for (int i = 0; i < kSeats; ++i)
        if (BoardCharacter* c = SeatCharacter(i))
            c->StopSpeech();
}

void SpadesGame::ConfirmNewGame() {
    if (ShowMessageBox(nullptr, "Are you sure you want to start\na new game?", "Spades",
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    // Has to come before NewGame cues the first hand, or an unfinished deal or speech could run on
    // into it.
    StopScriptAndSpeech();
    GatherCards();
    NewGame();
}

// Counts only for a signed-up human in the south seat and only without a session. It runs after
// every hand for nil bids and once more at the end for games and wins, so won has no effect unless
// gameEnded is true.
void SpadesGame::UpdateStatistics(bool gameEnded, bool won) {
    if (Session())
        return;
    int south = state_.SeatAtPosition(SOUTH);
    SpadesPlayer* p = players_[south];
    BoardCharacter* c = p ? p->GetCharacter() : nullptr;
    if (!c || !c->IsHuman())
        return;
    uint8_t* block = c->GameBlock();
    if (!block)
        return;
    // A count read from a damaged player file stops at its largest value.
    auto bump = [block](int offset) {
        int32_t v = rec::GetI32(block + offset);
        if (v < INT32_MAX)
            rec::SetI32(block + offset, v + 1);
    };
    const SpadesSeat& s = state_.seats[south];
    if (gameEnded) {
        bump(spades_block::kGamesPlayed);
        if (won)
            bump(spades_block::kWins);
    } else if (s.BidNil()) {
        // Nil is counted once a hand, here and not again at the game's end.
        bump(s.doubleNil ? spades_block::kDoubleNilBid : spades_block::kNilBid);
        // Zero tricks means the nil was made. A double nil that holds therefore raises two counts,
        // bid and made; one that fails raises just the first.
        if (!s.tricks)
            bump(s.doubleNil ? spades_block::kDoubleNilMade : spades_block::kNilMade);
    } else {
        // Nothing was counted for an ordinary bid, so the block is not saved.
        return;
    }
    c->SaveGameBlock();
}

// ---- moves -----------------------------------------------------------------------------

void SpadesGame::SendMove(uint8_t type, const uint8_t* data) {
    // Input goes off first, so a second click can't send another move for the same turn.
    EnableHumanInput(false);
    SpadesMove move;
    move.type = type;
    if (data)
        std::memcpy(move.data, data, kMoveDataSize);
    if (TREL* session = Session()) {
        uint8_t record[kRecordSize] = {};
        // The record is built before ApplyMove runs, so it carries the state from before the move
        // with the move beside it, and the receiver can apply the move itself.
        BuildStateWithMove(move, record);
        session->SendNewState(record);
    }
    ApplyMove(move);
}

// Writes the whole state first and then puts the move over its own area: the type byte at
// kRecordMove and the data straight after it. The other order would let the state overwrite the
// move.
void SpadesGame::BuildStateWithMove(const SpadesMove& move, uint8_t* out) const {
    if (TREL* session = Session()) {
        session->FillNextStateRecord(out);
    } else {
        WriteNetState(out);
    }
    out[kRecordMove] = move.type;
    std::memcpy(out + kRecordMove + 1, move.data, kMoveDataSize);
}

// Only tests the move against state_ and changes nothing; a refusal goes to the debug output with
// its reason.
bool SpadesGame::AcceptsMove(const SpadesMove& move) const {
    char why[96] = "";
    if (CheckMove(state_, move, Session() != nullptr, why))
        return true;
    DebugPrintf("SPADES: move %d refused: %s\n", move.type, why);
    return false;
}

// For moves that carry a single value, a bid or a card code. The rest of the data is zero.
void SpadesGame::SendCardMove(uint8_t type, uint8_t value) {
    uint8_t data[kMoveDataSize] = {};
    data[0] = value;
    SendMove(type, data);
}

// The one place where a move changes state_. Each handled case ends by cueing a state, or by
// giving speech or a moving card the script, so the game doesn't stall.
void SpadesGame::ApplyMove(const SpadesMove& move) {
    if (waitingText_)
        waitingText_->Hide();
    if (waitingBackdrop_)
        waitingBackdrop_->Hide();
    // No further message is taken until the step that follows this move asks for one.
    SetReadyForMessages(0);
    char text[96];
    // The description is made from the state before the move, so it must come before the switch.
    DescribeMove(move, state_, text, sizeof text);
    LogLine(text);
    // Drops the oldest entry, moves the rest down one place and leaves the last slot for the new
    // text.
    std::memmove(moveLog_[0], moveLog_[1], sizeof moveLog_ - sizeof moveLog_[0]);
    std::snprintf(moveLog_[kMoveLog - 1], sizeof moveLog_[0], "%s", text);

    switch (move.type) {
    case MOVE_SEED:
        if (Session())
            ApplySeeding(move);
        break;
    case MOVE_DEAL:
        UpdateScoreTexts();
        state_.ApplyDeal(move.data);
        // The deck's own cards take on the dealt codes, so CardOf finds the same cards that state_
        // now holds.
        if (deck_)
            for (int i = 0; i < kDeckSize && i < deck_->Count(); ++i)
                if (SpadesCard* c = deck_->Card(i))
                    c->SetCode(move.data[i]);
        Cue(Script(), S_DEAL_SOUND, 0);
        break;
    case MOVE_BID: {
        // The seat is kept from before the bid, since applying it may change whose turn it is, and
        // the label to refresh is the bidder's.
        int seat = state_.actingSeat;
        state_.ApplyBid(move.data[0]);
        if (players_[seat])
            players_[seat]->RefreshLabel();
        Speak(AFTER_BID, Script(), S_NEXT_TURN, 0);
        break;
    }
    case MOVE_PLAY: {
        int seat = state_.actingSeat;
        uint8_t code = move.data[0];
        // A refused play leaves the turn open, so S_NEXT_TURN offers it again instead of stopping
        // the game.
        if (!state_.ApplyPlay(code)) {
            DebugPrintf("SPADES: seat %d can't play card %d; the turn is offered again\n", seat, code);
            Cue(Script(), S_NEXT_TURN, 0);
            break;
        }
        PlayCardOnTable(seat, code);
        break;
    }
    default:
        break;
    }
}

// Expects state_ to have taken the card out of the hand already; laying out the hand first closes
// the gap it leaves. The script then goes to S_PLAYED when the card arrives, or at once if there
// is no such card.
void SpadesGame::PlayCardOnTable(int seat, uint8_t code) {
    PlaySound(kSoundPlay);
    SpadesCard* card = CardOf(code);
    kelScript* script = Script();
    LayOutHand(seat, true);
    if (script)
        script->SetNextState(S_PLAYED);
    if (!card) {
        if (script)
            script->SetTimer(0);
        return;
    }
    card->SetOwner(seat);
    card->ShowFace();
    // 100 puts the card in front of the other seats' hands, which use 1 to 13, but behind the
    // bottom hand, which starts at 121.
    card->SetPriority(100);
    SpadesPlayer* p = players_[seat];
    card->MoveTo(p ? p->GetTrickX() : 300, p ? p->GetTrickY() : 200, BoardRoom::SpeedDelay(3), script);
}

void SpadesGame::Deal() {
    // One card of the deal script: from the top of the deck to the next seat.
    uint8_t code = 0;
    // state_ hands out the next card and says who gets it; a negative seat means there is nobody
    // to deal to. The timers below belong to the nested deal script, not to the room's main one.
    int seat = state_.DealNext(&code);
    kelScript* dealScript = Script() ? Script()->GetScript() : nullptr;
    SpadesCard* card = CardOf(code);
    if (seat < 0 || !card || !players_[seat]) {
        if (dealScript)
            dealScript->SetTimer(0);
        return;
    }
    SpadesPlayer* receiver = players_[seat];
    SpadesPlayer* dealer = players_[state_.dealer];
    BoardCharacter* dc = dealer ? dealer->GetCharacter() : nullptr;
    card->SetOwner(seat);
    card->SetMotion(nullptr);
    if (DisplayPosition(state_.seats[seat].position) == SOUTH)
        card->SetPriority(card->GetPriority() + kBottomHandPriority);
    // The card starts at the dealer's character, or near the middle of the table if there is none,
    // and flies from there face down.
    card->SetPosition(dc ? dc->AnchorX() : 300, dc ? dc->AnchorY() : 200);
    card->ShowBack();
    SpadesHand* hand = receiver->GetHand();
    if (hand) {
        // The hand is rebuilt from state_ instead of having the card added, so its order always
        // matches the order there.
        hand->RemoveAll();
        for (int i = 0; i < state_.seats[seat].count; ++i)
            if (SpadesCard* c = CardOf(state_.seats[seat].hand[i]))
                hand->AddToEnd(c);
    }
    BoardCharacter* rc = receiver->GetCharacter();
    // Plays the dealing sound only for cards that go to the signed-in user, not for all four
    // hands.
    if (rc && rc->IsSignedInUser())
        PlaySound(kSoundDeal);
    // The cursor marks where this card goes; it is advanced only after the movement starts, ready
    // for the seat's next card.
    int x = hand ? hand->GetNextX() : 300, y = hand ? hand->GetNextY() : 200;
    card->MoveTo(x, y, BoardRoom::SpeedDelay(0), dealScript);
    if (hand)
        hand->AdvanceCursor();
}

// ---- turns and the human ---------------------------------------------------------------

bool SpadesGame::CanHumanAct() const {
    kelScript* script = Script();
    // A nested script, such as the deal, is still running, so clicks have to wait even if input is
    // enabled.
    if (script && script->GetScript())
        return false;
    return humanInputEnabled_ && IsLocalHuman(state_.actingSeat);
}

// The save menu follows the person's turn: it is on only while input is.
void SpadesGame::EnableHumanInput(bool on) {
    humanInputEnabled_ = on ? 1 : 0;
    if (room_)
        BoardRoom::EnableSaveMenu(on ? 1 : 0);
}

// Values outside -1 to 13 give null.
SpadesBidButton* SpadesGame::GetBidButton(int value) const {
    if (value >= 1 && value <= 13)
        return bidButtons_[value - 1];
    return value == -1 ? showHandButton_ : value == 0 ? nilButton_ : nullptr;
}

// Has two forms. While double nil is offered the number buttons are dimmed and Show Hand is live;
// once it is no longer offered the numbers come alive and the wide button reads "Bid Nil".
void SpadesGame::ShowBidPanel(bool offerDoubleNil) {
    if (bidPanel_)
        bidPanel_->Show();
    if (showHandButton_) {
        showHandButton_->Show();
        if (offerDoubleNil)
            showHandButton_->Enable();
        else
            showHandButton_->Disable();
    }
    if (nilButton_) {
        nilButton_->SetLabel(offerDoubleNil ? "Bid Double Nil" : "Bid Nil");
        nilButton_->Show();
        nilButton_->Enable();
    }
    for (SpadesBidButton* b : bidButtons_) {
        if (!b)
            continue;
        b->Show();
        if (offerDoubleNil)
            b->Disable();
        else
            b->Enable();
    }
    // During bidding this flag means the offer still stands. LayOutHand keeps the cards face down
    // while it is set, and BidClicked uses it to tell double nil from plain nil.
    state_.seats[state_.actingSeat].doubleNil = offerDoubleNil ? 1 : 0;
}

void SpadesGame::HideBidPanel() {
    if (bidPanel_)
        bidPanel_->Hide();
    for (SpadesBidButton* b : bidButtons_)
        if (b)
            b->Hide();
    if (showHandButton_)
        showHandButton_->Hide();
    if (nilButton_)
        nilButton_->Hide();
}

// Value -1 shows the hand without ending the turn; any other value becomes a bid move. Clicks that
// come after the bid, or while input is off, are ignored.
void SpadesGame::BidClicked(int value) {
    int seat = state_.actingSeat;
    SpadesSeat& s = state_.seats[seat];
    if (!humanInputEnabled_ || !IsLocalHuman(seat) || s.HasBid())
        return;
    PlaySound(kSoundBid);
    if (room_)
        room_->IdleChatter(1);
    if (value < 0) {
        if (showHandButton_)
            showHandButton_->Disable();
        // Seeing the cards gives up double nil. The flag must be cleared before LayOutHand, which
        // would otherwise keep the cards face down.
        s.doubleNil = 0;
        if (nilButton_) {
            nilButton_->SetLabel("Bid Nil");
            nilButton_->Show();
        }
        LayOutHand(seat, true);
        for (SpadesBidButton* b : bidButtons_)
            if (b) {
                b->Show();
                b->Enable();
            }
        if (room_)
            BoardRoom::EnableSaveMenu(0);
        return;
    }
    // The same button sends 0 for both nils, so the flag decides. A click on it before Show Hand
    // bids double nil; after Show Hand it bids plain nil.
    int bid = value == 0 && s.doubleNil ? kDoubleNilBid : value;
    SendCardMove(MOVE_BID, static_cast<uint8_t>(bid));
    HideBidPanel();
    // A double nil is bid without seeing the cards, so they are turned up only now that the bid
    // stands.
    if (bid == kDoubleNilBid)
        LayOutHand(seat, true);
}

// Plays for whichever seat is acting, so the caller must first ask CanHumanAct, as AutoplayStep
// does. An illegal card sends no move and leaves the turn as it was.
void SpadesGame::HumanPlays(uint8_t code) {
    int reason = 0;
    if (!state_.IsLegalPlay(state_.actingSeat, code, &reason)) {
        ShowInvalidPlay(reason);
        return;
    }
    if (room_)
        room_->IdleChatter(1);
    SendCardMove(MOVE_PLAY, code);
}

void SpadesGame::ShowInvalidPlay(int reason) {
    const char* text = reason == PLAY_SPADES_UNBROKEN ? "You can't lead a spade until spades have been broken."
                       : reason == PLAY_MUST_FOLLOW   ? "You must follow suit."
                                                      : nullptr;
    // Other reasons have no text and are passed over without a message.
    if (text)
        ShowMessageBox(nullptr, text, "Invalid Play", MB_OK | MB_TASKMODAL);
}

// The whole rectangle has to lie inside, edges included: one with its left side at 145 passes, and
// one at 144 does not.
bool SpadesGame::InPlayArea(int left, int top, int right, int bottom) {
    return left >= 145 && right <= 482 && top >= 109 && bottom <= 296;
}

void SpadesGame::UpdateTurnCharacter() {
    if (!room_)
        return;
    const SpadesSeat& s = state_.seats[state_.actingSeat];
    // Nobody is marked during the deal, during bidding, after trick 13, or when the acting seat
    // has already played.
    if (state_.IsDealing() || state_.trickNumber == 0 || state_.trickNumber > 13 || s.trickCard) {
        room_->SetTurnCharacter(nullptr);
        return;
    }
    room_->SetTurnCharacter(SeatCharacter(state_.actingSeat));
}

BoardCharacter* SpadesGame::SeatCharacter(int seat) const {
    SpadesPlayer* p = players_[seat & 3];
    return p ? p->GetCharacter() : nullptr;
}

const char* SpadesGame::SeatName(int seat) const {
    BoardCharacter* c = SeatCharacter(seat);
    // An empty name instead of null lets callers use the result as text straight away.
    return c ? c->GetName() : "";
}

void SpadesGame::UpdateScoreTexts() {
    static const int kFirst[2] = {SOUTH, EAST}, kSecond[2] = {NORTH, WEST};
    kelText* const names[2] = {scoreTexts_[0], scoreTexts_[2]};
    const char* partners[2][2];
    // All four names are collected first because ShowPartnerNames takes both teams in one call.
    for (int team = 0; team < 2; ++team) {
        partners[team][0] = SeatName(state_.SeatAtPosition(kFirst[team]));
        partners[team][1] = SeatName(state_.SeatAtPosition(kSecond[team]));
    }
    ShowPartnerNames(names, partners, kScoreFont, kNarrowScoreFont);
    for (int team = 0; team < 2; ++team) {
        int first = state_.SeatAtPosition(kFirst[team]);
        if (kelText* score = scoreTexts_[2 * team + 1]) {
            int bags = state_.TeamBags(first);
            char text[48];
            // Gives two lines, the score over the bags. A score of 61 with one bag reads "61" over
            // "1 bag"; any other count, zero included, gets the plural.
            std::snprintf(text, sizeof text, "%hd\n%hd bag%s", static_cast<short>(state_.TeamScore(first)),
                          static_cast<short>(bags), bags == 1 ? "" : "s");
            score->SetText(text);
        }
    }
}

void SpadesGame::RefreshScorePanel() {
    Game* game = TheGame();
    bool space = game && game->HomeRoom() == kRoomSpace;
    if (scorePanel_)
        scorePanel_->SetView(space ? kScorePanelSpace : kScorePanel);
}

// Looks a card up by rank and suit among the codes the deck holds now. It returns null for a code
// that is no card, so callers have to test the result.
SpadesCard* SpadesGame::CardOf(uint8_t code) const {
    if (!deck_ || !IsCardCode(code))
        return nullptr;
    return deck_->FindCard(CardRank(code), CardSuit(code));
}

// Rebuilds the hand's list from state_ and places every card anew. Without recentre the cards
// start at the hand's own origin and keep the side they show.
void SpadesGame::LayOutHand(int seat, bool recentre) {
    SpadesPlayer* p = players_[seat & 3];
    SpadesHand* hand = p ? p->GetHand() : nullptr;
    if (!hand)
        return;
    const SpadesSeat& s = state_.seats[seat & 3];
    hand->RemoveAll();
    for (int i = 0; i < s.count; ++i)
        if (SpadesCard* c = CardOf(s.hand[i])) {
            c->SetOwner(seat);
            hand->AddToEnd(c);
        }
    int n = hand->Count();
    int x = hand->GetX(), y = hand->GetY();
    int display = DisplayPosition(s.position);
    if (recentre) {
        // Each missing card moves the start in, 5 pixels for the side hands and 9 for the bottom
        // one, so a shrinking hand stays centred. With 10 cards left that is 15 down or 27 to the
        // right. The top hand is not shifted.
        if (display == 1 || display == 3)
            y += 5 * (13 - n);
        else if (display == 0)
            x += 9 * (13 - n);
    }
    hand->SetNext(x, y);
    // Cards are face up only for a person at this machine, and only after the bid or, during it,
    // once the double nil offer has been given up.
    bool faces = IsLocalHuman(seat) && (s.HasBid() || (seat == state_.actingSeat && !s.doubleNil));
    bool ascending = RankOrderAscending();
    int base = display == SOUTH ? kBottomHandPriority : 0;
    for (int k = 0; k < n; ++k) {
        int i = ascending ? k : n - 1 - k;
        SpadesCard* c = hand->Card(i);
        c->SetMotion(nullptr);
        c->SetPosition(hand->GetNextX(), hand->GetNextY());
        // Both orders come to k + 1, so each card lies in front of the one placed before it. With
        // five cards in descending order, index 4 goes first with 1 and index 0 last with 5.
        c->SetPriority(base + (ascending ? i + 1 : n - i));
        if (recentre) {
            if (faces)
                c->ShowFace();
            else
                c->ShowBack();
        }
        hand->AdvanceCursor();
    }
}

void SpadesGame::LayOutHands() {
    for (int s = 0; s < kSeats; ++s)
        LayOutHand(s, true);
}

// Sets each visible card again to the side it already shows, so the picture is renewed while
// neither the side nor the position changes.
void SpadesGame::RefreshCardPictures() {
    if (!deck_)
        return;
    for (int i = 0; i < deck_->Count(); ++i) {
        SpadesCard* c = deck_->Card(i);
        if (!c || c->IsHidden())
            continue;
        if (c->IsFaceUp())
            c->ShowFace();
        else
            c->ShowBack();
    }
}

void SpadesGame::SetAutoplay(bool on) { autoplay_ = on; }

// Acts through BidClicked and HumanPlays, the same way as a person's clicks, so the same checks
// apply. It waits while the standings are open or the person could not act.
void SpadesGame::AutoplayStep() {
    if (!autoplay_)
        return;
    if (standings_)
        return;
    int seat = state_.actingSeat;
    if (!CanHumanAct() || !SetUpAIContext(seat))
        return;
    SpadesSeat& s = state_.seats[seat];
    if (!s.HasBid()) {
        int bid = RegularBid(seat);
        // Double nil can be bid only while the offer stands, so it is taken before the hand is
        // shown.
        if (bid == kDoubleNilBid && s.doubleNil) {
            BidClicked(0);
            return;
        }
        // Any other bid needs the hand shown first. For a bid of 4 this clicks -1 and then 4; for
        // plain nil, the first click clears the flag so that 0 isn't taken as double nil.
        if (s.doubleNil)
            BidClicked(-1);
        BidClicked(bid == kDoubleNilBid ? 0 : bid);
        return;
    }
    // A code of 0 means no card was chosen, and nothing is played in this step.
    if (uint8_t code = ComputerCard(seat))
        HumanPlays(code);
}
