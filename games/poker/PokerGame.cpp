/*
 * Ties the poker rules to the room: it builds the pieces, starts, saves and reopens games, and
 * draws what a hand does. A hand runs as a script under the room's script, and each state goes to
 * the driver, whose reply sets the next state and timer. The driver calls back through
 * PokerTableView, which turns its requests into card flights, balloons, dialogs and log lines.
 * Card flights and speech are given the hand's script to cue, so DealOneCard and Say cue it
 * themselves when there is nothing to show. Build must come first, since it makes the pictures and
 * seats that the rest works on.
 */
#include "games/poker/PokerGame.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "controls/MBDialog.h"
#include "games/poker/PokerDialogs.h"
#include "games/poker/PokerPieces.h"
#include "games/poker/PokerStandings.h"
#include "games/poker/RoomPoker.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/BoardSave.h"
#include "table/Deck.h"

using namespace poker;

namespace {

// Set by Build and cleared by the destructor, so it is null before the first game is built and
// after the last built one is gone.
PokerGame* current = nullptr;

int SceneRandom(int n) { return scene::RandomBelow(n); }

// The high half of a code counts from 1 and the low half from 0, 13 to a group: 0x23 gives (2 - 1)
// * 13 + 3 = 16. Build makes the codes with the reverse sum, so the two must change together.
// Anything that is not a card code gives -1, which Actor turns into null.
int CodeIndex(uint8_t code) { return IsCardCode(code) ? ((code >> 4) - 1) * 13 + (code & 0x0F) : -1; }

// Waits while the shuffle sound plays, then sends the card on its way.
class ReshufflePause : public kelScript {
public:
    ReshufflePause(PokerCardActor* card, int x, int y, bool fast, kelScript* caller)
        : card_(card), x_(x), y_(y), fast_(fast), caller_(caller) {}
    // State 0 only starts the timer. The flight begins in state 1, and the caller is handed on to
    // it there, so the hand stays waiting through both the pause and the flight.
    void SetState(int state) override {
        kelScript::SetState(state);
        if (state == 0) {
            SetTimer(90);
        } else if (state == 1) {
            card_->FlyTo(x_, y_, fast_, caller_.Get());
        }
    }

private:
    PokerCardActor* card_;
    int x_, y_;
    bool fast_;
    kelScriptRef caller_;
};

// A seat without a character gives an empty string and not null, because callers pass the result
// straight to a %s format.
const char* SeatName(const PokerGame* g, int seat) {
    BoardCharacter* c = g->SeatCharacter(seat);
    return c ? c->GetName() : "";
}

}  // namespace

PokerGame* CurrentPokerGame() { return current; }

// The driver keeps references to the table, the AI and the view and owns none of them, so they are
// members here and live as long as it does. No pictures or seats exist yet; Build makes them.
PokerGame::PokerGame(RoomPoker* room)
    : room_(room), table_(DeckSeed(), SceneRandom), ai_(table_), view_(this), driver_(table_, ai_, view_) {}

// The standings dialog is detached, not deleted, so that it no longer leads back to this game. The
// room's turn character is cleared before the players are deleted, since it may be one of the seat
// characters reached through them.
PokerGame::~PokerGame() {
    if (standings_)
        standings_->Detach();
    standings_ = nullptr;
    if (room_)
        room_->SetTurnCharacter(nullptr);
    table_.ClearDiscards();
    for (PokerCardActor*& a : actors_) {
        delete a;
        a = nullptr;
    }
    for (PokerPlayer*& p : players_) {
        delete p;
        p = nullptr;
    }
    delete potText_;
    delete handText_;
    delete potPlaque_;
    for (kelView*& c : chips_) {
        delete c;
        c = nullptr;
    }
    if (room_)
        room_->HidePlayDialogs();
    // Tested first so that deleting an old game does not wipe the pointer when another game has
    // been built in the meantime.
    if (current == this)
        current = nullptr;
}

BoardCharacter* PokerGame::SeatCharacter(int seat) const {
    PokerPlayer* p = Player(seat);
    return p ? p->GetCharacter() : nullptr;
}

PokerCardActor* PokerGame::Actor(uint8_t code) const {
    int i = CodeIndex(code);
    return i >= 0 ? actors_[i] : nullptr;
}

// The room's script carries the hand's script as its own script, put there by StartHand. The
// result is null when no hand is running, so callers must test it before cueing.
kelScript* PokerGame::HandScript() const {
    kelScript* roomScript = room_ ? room_->GetScript() : nullptr;
    return roomScript ? roomScript->GetScript() : nullptr;
}

void PokerGame::Log(const char* text) const {
    ScriptLogAs("poker", text);
}

// ---- building and the game -------------------------------------------------------------

void PokerGame::Build() {
    current = this;
    // One actor for each card of the deck, kept for the whole game and found again by code. Index
    // 27 gives (27 / 13 + 1) * 0x10 + 27 % 13 = 0x31, and CodeIndex turns 0x31 back into 27.
    for (int i = 0; i < kPokerDeckSize; ++i)
        actors_[i] = new PokerCardActor(static_cast<uint8_t>((i / 13 + 1) * 0x10 + i % 13));
    potText_ = new kelText;
    if (potText_) {
        potText_->Setup(2, "$0", 640, 20, 0, 160, 4, ALIGN_HCENTER | ALIGN_VCENTER);
        potText_->Hide();
    }
    potPlaque_ = new kelView;
    if (potPlaque_) {
        potPlaque_->InitAt(kPotPlaque, 0, 161, 3);
        // The width is known only once the picture is loaded, so the plaque is first put at x 0
        // and then centred on x 320, the middle of the 640 wide texts.
        potPlaque_->SetPosition(320 - potPlaque_->GetWidth() / 2, 161);
        potPlaque_->Hide();
    }
    handText_ = new kelText;
    if (handText_) {
        handText_->Setup(2, "", 640, 20, 0, 175, 4, ALIGN_HCENTER | ALIGN_VCENTER);
        handText_->Hide();
    }
    CreateSeats();
}

void PokerGame::CreateSeats() {
    table_.CreateSeats();
    for (int s = 0; s < kSeats; ++s) {
        // Each seat gets a player object, even one that stays empty in the coming game;
        // SeatPlayers later hides the unused ones.
        players_[s] = new PokerPlayer(s);
        if (players_[s])
            players_[s]->Setup(s == kHumanSeat ? int{KIND_HUMAN} : int{KIND_RANDOM});
    }
}

// Starts a game from the stored options: limits go back to level 1, the hand counter to 0, and the
// table is cleared before seats are filled. It does not deal; it leaves the room waiting at the
// ante dialog, and the hand begins with StartHand. A hand still running must be stopped first, as
// ConfirmNewGame does.
void PokerGame::NewGame() {
    if (room_ && room_->GetSave())
        room_->GetSave()->ClearRevert();
    table_.SetLimitLevel(1);
    // Zeroed so that the options are defined even if nothing is read into the block. With no shell
    // the block is not used at all, and the game has 8 players and length mode 0.
    uint8_t block[kBlockBytes] = {};
    Game* shell = TheGame();
    if (shell)
        Game::ReadGameBlock(kRoomPoker, &shell->Record(), block, kBlockBytes);
    int players = shell ? PlayersOfBlock(block) : 8;
    table_.SetLengthMode(shell ? LengthModeOfBlock(block) : 0);
    ResetTable(true);
    table_.SetHandCounter(0);
    SeatPlayers(players);
    table_.SetStartingBankrolls();
    // SeatPlayers has already drawn the seats, but with the bankrolls they held before
    // SetStartingBankrolls, so they are drawn again here.
    ShowSeats();
    if (room_) {
        room_->PreparePlayDialog(play_dialog::Ante);
        RoomPoker::SetAnteWaiting(true);
        if (kelScript* s = room_->GetScript())
            s->SetNextState(1);
    }
    UpdateHandText();
    char line[64];
    std::snprintf(line, sizeof line, "new game: %d players, length mode %d", players, table_.GetLengthMode());
    Log(line);
}

// The question is asked only when the room is past its pre-game stage; before that there is no
// game to lose and the new one starts at once. Any answer but Yes leaves the running game as it
// is.
void PokerGame::ConfirmNewGame() {
    if (room_ && !room_->IsPreGame() &&
        ShowMessageBox(nullptr, "Are you sure you want to start\na new game?", "Poker",
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    StopHand();
    NewGame();
}

// Ends whatever could still move the hand on: cards in flight, speech, and last the hand's own
// script. The table's cards and money are not changed, so callers follow it with a reset.
void PokerGame::StopHand() {
    for (PokerCardActor* a : actors_)
        if (a) {
            a->Stop();
            // A card waiting for the shuffle sound has a ReshufflePause as its script; removing it
            // keeps the card from taking off after the hand has stopped.
            a->SetScript(nullptr);
        }
    for (int s = 0; s < kSeats; ++s)
        if (!table_.Seat(s).IsEmpty())
            if (BoardCharacter* c = SeatCharacter(s))
                c->StopSpeech();
    if (room_ && room_->GetScript())
        room_->GetScript()->SetScript(nullptr);
}

// The table decides which seats are taken, and the characters are then made to agree with it. The
// table must therefore be filled first, as the loop reads each seat's emptiness from it.
void PokerGame::SeatPlayers(int players) {
    table_.SeatPlayers(players);
    for (int s = 0; s < kSeats; ++s) {
        PokerPlayer* p = players_[s];
        BoardCharacter* c = p ? p->GetCharacter() : nullptr;
        if (!p || !c)
            continue;
        if (!table_.Seat(s).IsEmpty()) {
            // Only a seat with no character yet gets a random one. A character already sitting
            // there stays, which keeps those restored from a saved game.
            if (c->IsEmpty())
                c->SetKind(KIND_RANDOM, 0);
            p->ShowSeat(table_.Seat(s).GetBankroll(), table_.Seat(s).GetSeatKind());
        } else {
            c->SetKind(KIND_EMPTY, 0);
            p->HideSeat();
            HideCards(s);
        }
    }
}

void PokerGame::ShowSeats() {
    for (int s = 0; s < kSeats; ++s)
        if (players_[s] && !table_.Seat(s).IsEmpty())
            players_[s]->ShowSeat(table_.Seat(s).GetBankroll(), table_.Seat(s).GetSeatKind());
}

// Counts the hand, records whether the person is in it, tells of changed limits and then hands
// over to the deal script. With no human seat the status step is skipped and the computers play
// alone.
void PokerGame::StartHand(bool playerAntes) {
    table_.SetHandCounter(table_.GetHandCounter() + 1);
    int human = table_.HumanSeat();
    if (human >= 0)
        table_.Seat(human).SetHandStatus(playerAntes ? ACTIVE : NOT_IN_HAND);
    char line[96];
    std::snprintf(line, sizeof line, "hand %d: the person %s", table_.GetHandCounter(),
                  playerAntes ? "antes" : "sits out");
    Log(line);
    if (table_.AdjustLimits()) {
        char ante[32], minimum[32], before[32], after[32], text[256];
        FormatMoney(table_.GetAnte(), ante, sizeof ante);
        FormatMoney(table_.GetMinBet(), minimum, sizeof minimum);
        FormatMoney(table_.GetMaxBetBeforeDraw(), before, sizeof before);
        FormatMoney(table_.GetMaxBetAfterDraw(), after, sizeof after);
        std::snprintf(text, sizeof text,
                      "Ante: %s\nMinimum bet: %s\nMaximum bet before draw: %s\nMaximum bet after draw: %s", ante,
                      minimum, before, after);
        // With autoplay on the notice is acknowledged as a click would.
        if (autoplay_)
            QueueScriptedAnswer(IDOK);
        // The call returns only when the box is answered, so the deal starts after the notice is
        // gone. This is also why the autoplay answer has to be queued before the box opens.
        ShowMessageBox(nullptr, text, "Limits Changed for Fewer Players", MB_OK | MB_TASKMODAL | MBDialog::kTallBox);
    }
    if (room_ && room_->GetScript())
        room_->GetScript()->SetScript(new DealDrawScript(this));
}

// With withPot false the pot text, its chips and the hand text stay on the table, while the cards,
// the seats' texts and the play dialogs are still cleared.
void PokerGame::ResetTable(bool withPot) {
    table_.ResetCards(withPot);
    view_.TableReset(withPot);
}

// Returns false without side effects of its own while the game goes on. Once it is over, each call
// that gets here records a result in the person's block, so it should be asked once per finished
// game. With no character or block the statistics are skipped and the result is still true.
bool PokerGame::CheckGameOver() {
    char text[64];
    bool wins = false;
    if (!table_.IsGameOver(text, sizeof text, &wins))
        return false;
    if (BoardCharacter* c = SeatCharacter(kHumanSeat))
        if (uint8_t* block = c->GameBlock()) {
            table_.RecordGameResult(block, wins);
            c->SaveGameBlock();
            char net[32], stats[128];
            // The log line takes three 32-bit values from the block: games at offset 4, wins at 8
            // and net at 12. They are read after RecordGameResult, so they include this game.
            FormatMoney(rec::GetI32(block + 12), net, sizeof net);
            std::snprintf(stats, sizeof stats, "statistics of %s: games %d wins %d net %s", c->GetName(),
                          rec::GetI32(block + 4), rec::GetI32(block + 8), net);
            Log(stats);
        }
    char line[96];
    std::snprintf(line, sizeof line, "game over: \"%s\"", text);
    Log(line);
    return true;
}

// The caller waits for a cue in either case: Talk is given the caller when there is a remark and a
// poker character to say it, and otherwise a timer of 0 moves the caller on at once.
void PokerGame::SayGameOverRemark(kelScript* caller) {
    Remark r = GameOverRemark(table_);
    auto* c = r.Any() ? dynamic_cast<PokerCharacter*>(SeatCharacter(r.seat)) : nullptr;
    if (c)
        c->Talk(caller, r);
    else if (caller)
        caller->SetTimer(0);
}

// Only one standings dialog is open at a time; a second request is ignored until StandingsClosed
// has cleared the pointer.
void PokerGame::OpenStandings(const char* title) {
    if (standings_)
        return;
    standings_ = new PokerStandingsDialog(true);
    if (!standings_)
        return;
    standings_->SetPicture(PokerStandingsDialog::kPicture);
    standings_->Fill(this);
    standings_->Center();
    standings_->Open(title);
}

void PokerGame::StandingsClosed(PokerStandingsDialog* dialog) {
    // The comparison keeps a late notice from another dialog from clearing the pointer to the one
    // now open.
    if (standings_ == dialog)
        standings_ = nullptr;
}

// ---- the table's pictures --------------------------------------------------------------

void PokerGame::UpdateHandText() {
    char line[48];
    table_.LengthLine(line, sizeof line);
    if (handText_) {
        handText_->SetText(line);
        handText_->Show();
    }
    if (potPlaque_)
        potPlaque_->Show();
}

void PokerGame::UpdatePotText() {
    char money[32];
    // The pot is counted in chips and shown as money. Widening before the multiplication keeps
    // large products whole: 50,000 chips at a unit of 100,000 would be 5,000,000,000, which does
    // not fit in 32 bits.
    FormatMoney(static_cast<int64_t>(table_.Pot().GetTotal()) * table_.GetChipUnit(), money, sizeof money);
    if (potText_) {
        potText_->SetText(money);
        potText_->Show();
    }
}

void PokerGame::ShowPot(int32_t amount) {
    UpdatePotText();
    if (potPlaque_)
        potPlaque_->Show();
    if (amount > 0)
        AddPotChip(amount);
}

// Hides the chips but keeps chipCount_, so the next chip added still takes the slot after them.
// RemovePotChips is the one that starts the pile afresh.
void PokerGame::HidePot() {
    if (potText_)
        potText_->Hide();
    if (potPlaque_)
        potPlaque_->Hide();
    for (kelView* c : chips_)
        if (c)
            c->Hide();
}

// The views are kept and only the count goes back to 0; AddPotChip then reuses them from the first
// slot with a new picture.
void PokerGame::RemovePotChips() {
    for (kelView* c : chips_)
        if (c)
            c->Hide();
    chipCount_ = 0;
}

// Throws one chip on the pile, its picture chosen by the size of the amount and not its exact
// value. When kMaxChips are lying there, further bets change only the pot text.
void PokerGame::AddPotChip(int32_t amount) {
    if (amount == 0 || chipCount_ >= kMaxChips)
        return;
    // Each limit belongs to the next picture up: 99 still gives kFirstChip + 2, while 100 gives
    // kFirstChip + 3. Amounts of 25,000 and more share the last picture.
    int picture = amount < 5        ? kFirstChip
                  : amount < 25     ? kFirstChip + 1
                  : amount < 100    ? kFirstChip + 2
                  : amount < 500    ? kFirstChip + 3
                  : amount < 1000   ? kFirstChip + 4
                  : amount < 5000   ? kFirstChip + 5
                  : amount < 25000  ? kFirstChip + 6
                                    : kFirstChip + 7;
    kelView*& chip = chips_[chipCount_];
    if (!chip) {
        chip = new kelView;
        if (!chip)
            return;
        chip->InitAt(picture, 275, 193, 2);
        chip->Hide();
    } else {
        chip->SetView(picture);
    }
    // The number of left positions that keep the whole chip between x 275 and 358. A chip 20 wide
    // has 358 - 20 - 275 + 1 = 64 of them, 275 to 338, and at 338 its right side reaches 358. The
    // height works the same way between 193 and 276.
    int w = (358 - chip->GetWidth()) - 275 + 1;
    int h = (276 - chip->GetHeight()) - 193 + 1;
    // The average of two draws makes the middle of the area likelier than its edges, so the chips
    // heap up: draws of 10 and 50 give an offset of 30. Separate statements also fix the order in
    // which the random numbers are used.
    int x1 = table_.R(w);
    int x2 = table_.R(w);
    int y1 = table_.R(h);
    int y2 = table_.R(h);
    chip->SetPosition(275 + (x1 + x2) / 2, 193 + (y1 + y2) / 2);
    chip->SetPriority(2);
    chip->Show();
    ++chipCount_;
}

void PokerGame::PlaySound(int number) {
    kelSound* sound = room_ ? room_->GetSoundB() : nullptr;
    if (sound)
        sound->Play(number, -1, nullptr);
}

void PokerGame::RefreshBankroll(int seat) {
    if (PokerPlayer* p = Player(seat))
        p->RefreshBankroll(table_.Seat(seat).GetBankroll(), table_.Seat(seat).GetSeatKind());
}

// Moves the seat's cards to their places, 13 pixels apart in hand order, without turning or
// showing them. Use ShowHand when the face or back has to be set as well.
void PokerGame::PlaceCards(int seat) {
    PokerPlayer* p = Player(seat);
    if (!p)
        return;
    const PokerSeat& s = table_.Seat(seat);
    for (int i = 0; i < s.CardCount(); ++i)
        if (PokerCardActor* a = Actor(s.CardAt(i))) {
            a->SetPosition(p->CardX() + 13 * i, p->CardY());
            a->SetPriority(50 + i);
        }
}

void PokerGame::ShowHand(int seat, bool faceUp) {
    PokerPlayer* p = Player(seat);
    if (!p)
        return;
    const PokerSeat& s = table_.Seat(seat);
    int n = s.CardCount();
    for (int i = 0; i < n; ++i)
        if (PokerCardActor* a = Actor(s.CardAt(i))) {
            a->SetPosition(p->CardX() + 13 * i, p->CardY());
            // Counted back from the last card, so that one has the same priority however many are
            // held. Five cards get 99 to 103 face up and 8 to 12 face down; three get 101 to 103
            // or 10 to 12.
            a->SetPriority(faceUp ? i - n + 104 : i - n + 13);
            if (faceUp)
                a->ShowFace();
            else
                a->ShowBack();
        }
}

// The actors are found through the cards the seat holds, so this has to run before those cards are
// taken from the seat. Afterwards it would find nothing to hide.
void PokerGame::HideCards(int seat) {
    const PokerSeat& s = table_.Seat(seat);
    for (int i = 0; i < s.CardCount() && i < 7; ++i)
        if (PokerCardActor* a = Actor(s.CardAt(i)))
            a->Hide();
}

// Sends one card from the dealer's place to the seat. The driver waits for its arrival, so the
// hand's script travels along as the caller of the flight.
void PokerGame::DealOneCard(int seat, uint8_t code, bool faceUp, bool reshuffled) {
    kelScript* caller = HandScript();
    PokerCardActor* a = Actor(code);
    PokerPlayer* p = Player(seat);
    PlaySound(kSoundDeal);
    if (!a || !p) {
        // No card will arrive to cue the hand, so it is cued here; without this the deal would
        // wait for good.
        if (caller)
            caller->SetTimer(0);
        return;
    }
    // The seat is expected to hold the new card already, so its place is that of the last one.
    // With three cards held, n - 1 is 2 and the card lands at CardX() + 26.
    int n = table_.Seat(seat).CardCount();
    int x = p->CardX() + 13 * (n > 0 ? n - 1 : 0), y = p->CardY();
    a->Stop();
    a->SetPosition(dealX_, dealY_);
    if (faceUp)
        a->ShowFace();
    else
        a->ShowBack();
    bool fast = BoardRoom::SpeedDelay(0) != 0;
    Game* shell = TheGame();
    if (reshuffled) {
        PlaySound(kSoundShuffle);
        Log("the discards are shuffled");
        // The pause only makes room for the shuffle sound. With sound effects off, or with no
        // shell, the card leaves at once.
        if (shell && shell->SoundEffectsOn()) {
            a->SetScript(new ReshufflePause(a, x, y, fast, caller));
            return;
        }
    }
    a->FlyTo(x, y, fast, caller);
}

// Shows the back again on cards that already lie visible and face down, so no card turns over and
// no hidden card appears. RefreshCardFaces does the same for the other side.
void PokerGame::RefreshCardBacks() {
    for (PokerCardActor* a : actors_)
        if (a && a->IsVisible() && !a->IsFaceUp())
            a->ShowBack();
}

void PokerGame::RefreshCardFaces() {
    for (PokerCardActor* a : actors_)
        if (a && a->IsVisible() && a->IsFaceUp())
            a->ShowFace();
}

// Has to run after the dealer changes and before the first card leaves, since DealOneCard starts
// each flight from this point. If the dealer's seat has no character, the previous point stays.
void PokerGame::UpdateDealOrigin() {
    if (BoardCharacter* c = SeatCharacter(table_.GetDealer())) {
        dealX_ = c->AnchorX();
        dealY_ = c->AnchorY();
    }
}

// Gives what can be read on the table now: a missing, hidden or unset text comes back as an empty
// string and never as null.
const char* PokerGame::PotText() const {
    return potText_ && potText_->IsVisible() && potText_->GetText() ? potText_->GetText() : "";
}

const char* PokerGame::HandText() const {
    return handText_ && handText_->IsVisible() && handText_->GetText() ? handText_->GetText() : "";
}

bool PokerGame::PotShown() const { return potPlaque_ && potPlaque_->IsVisible(); }

// ---- the saved game --------------------------------------------------------------------

void PokerGame::PackGameState() { table_.PackSaved(saved_); }

// Replaces the running game by the one in saved_. The data is read and checked before anything is
// touched, so on false the current game goes on undisturbed. The game resumes between hands, at
// the ante dialog.
bool PokerGame::UnpackGameState() {
    SavedPoker saved;
    if (!PokerTable::ReadSaved(saved_, kSavedSize, &saved))
        return false;
    StopHand();
    if (room_) {
        if (kelScript* s = room_->GetScript())
            s->ClearTimer();
        room_->SilenceCharacters();
    }
    ResetTable(true);
    table_.SetLengthMode(saved.lengthMode);
    for (int s = 0; s < kSeats; ++s) {
        // A saved bankroll of -1 marks an empty seat. A bankroll of 0 therefore still means a
        // taken seat, whose character is restored.
        bool occupied = saved.bankrolls[s] != -1;
        table_.Seat(s).SetSeatKind(!occupied ? SEAT_EMPTY : s == kHumanSeat ? SEAT_HUMAN : SEAT_COMPUTER);
        if (occupied)
            if (BoardCharacter* c = SeatCharacter(s))
                c->RestoreFromSave(s, 1);
    }
    int count = saved.Occupied();
    if (Game* shell = TheGame()) {
        uint8_t block[kBlockBytes] = {};
        // The block is read first and written back whole, so only the player count at offset 0 and
        // the length mode at offset 2 change. The stored options then match the opened game.
        Game::ReadGameBlock(kRoomPoker, &shell->Record(), block, kBlockBytes);
        rec::SetI16(block, static_cast<int16_t>(count));
        rec::SetI16(block + 2, static_cast<int16_t>(saved.lengthMode));
        Game::WriteGameBlock(kRoomPoker, &shell->Record(), block, kBlockBytes);
    }
    table_.SetHandCounter(saved.handCounter);
    table_.SetLimitLevel(saved.level);
    SeatPlayers(count);
    // The bankrolls go in after SeatPlayers, which fills the seats by count, and before ShowSeats,
    // which draws the amounts.
    for (int s = 0; s < kSeats; ++s)
        if (saved.bankrolls[s] != -1)
            table_.Seat(s).SetBankroll(saved.bankrolls[s]);
    ShowSeats();
    // The dealer must be set first: DealerMarker reads it from the table for the marker and for
    // the point the cards fly from.
    table_.SetDealer(saved.dealer);
    view_.DealerMarker();
    if (room_) {
        room_->PreparePlayDialog(play_dialog::Ante);
        RoomPoker::SetAnteWaiting(true);
        if (kelScript* s = room_->GetScript())
            s->SetNextState(1);
        room_->SyncSignedInPlayers();
    }
    UpdateHandText();
    char line[96];
    std::snprintf(line, sizeof line, "game opened: %d players, hand %d, level %d, dealer %d", count,
                  table_.GetHandCounter(), table_.GetLimitLevel(), table_.GetDealer());
    Log(line);
    return true;
}

// ---- the harness -----------------------------------------------------------------------

void PokerGame::AutoplayStep() {
    // Plays the person's part by clicking the real dialogs, so the hand runs through the same
    // answers as with a person. A call handles at most one dialog and at least 10 ticks lie
    // between two steps. While a modal box is open it does nothing and leaves the tick alone, so
    // it can act as soon as the box closes.
    if (!autoplay_ || !room_)
        return;
    int32_t now = GameTick();
    if (TickDiff(now, autoplayTick_) < 10)
        return;
    AnteDialog* ante = room_->GetAnteDialog();
    MakePlayDialog* play = room_->GetPlayDialog();
    BetDialog* bet = room_->GetBetDialog();
    DiscardDialog* discard = room_->GetDiscardDialog();
    kelPlane* modal = room_->GetModalPlane();
    if (modal)
        return;
    autoplayTick_ = now;
    int seat = table_.GetCurrentSeat();
    if (ante && ante->IsShown() && ante->GetAnte()) {
        autoplayBetTries_ = 0;
        ante->GetAnte()->Click();
        return;
    }
    if (play && play->IsShown() && table_.IsHumanSeat(seat)) {
        // After a bet that had to be cancelled the choice is a plain call. Otherwise the AI could
        // pick the same bet again and the two dialogs would open in turn without end.
        int choice = autoplayBetTries_ > 0 ? CALL
                                           : ai_.ChooseBetHigh(driver_.afterDraw ? 0 : 1, driver_.dealtCount,
                                                               driver_.activeCount);
        bool raise = (choice == BET || choice == RAISE) && play->GetRaiseOpen() && play->GetRaiseOpen()->IsEnabled();
        if (raise) {
            int32_t m = table_.GetMinBet();
            int32_t M = driver_.afterDraw ? table_.GetMaxBetAfterDraw() : table_.GetMaxBetBeforeDraw();
            // The amount is kept in the seat because the bet dialog opens only after this click; a
            // later step reads it there as its target.
            table_.Seat(seat).SetChosenAmount(table_.Seat(seat).ChooseBetAmount(m, M, table_.GetRandom()));
            play->GetRaiseOpen()->Click();
        } else if (choice == FOLD && play->GetFold()) {
            play->GetFold()->Click();
        } else if (play->GetCallCheck()) {
            play->GetCallCheck()->Click();
        }
        return;
    }
    if (bet && bet->IsShown()) {
        int32_t target = table_.Seat(seat).GetChosenAmount();
        if (target > bet->GetMaximum() && bet->GetMaximum() > 0)
            target = bet->GetMaximum();
        // Builds the amount from the highest chip index down, taking the first chip that still
        // fits: with a rest of 30 and chips worth 25 and 5, it clicks 25 and then 5. It stops when
        // no chip fits, when a click changes nothing, or after 200 clicks.
        for (int guard = 0; guard < 200 && bet->GetAmount() < target; ++guard) {
            int32_t rest = target - bet->GetAmount();
            BetDollarButton* chip = nullptr;
            for (int i = BetDialog::kChips - 1; i >= 0 && !chip; --i)
                if (bet->GetChip(i) && bet->GetChip(i)->GetValue() <= rest)
                    chip = bet->GetChip(i);
            int32_t before = bet->GetAmount();
            if (chip)
                chip->Click();
            if (!chip || bet->GetAmount() == before)
                break;
        }
        // An amount below the minimum or below 1 is not confirmed. Cancelling raises the try
        // count, which turns the next play into a call; the count goes back to 0 at the next ante
        // or discard.
        if (bet->GetAmount() >= 1 && bet->GetAmount() >= bet->GetMinimum()) {
            bet->GetOK()->Click();
        } else {
            ++autoplayBetTries_;
            bet->GetCancel()->Click();
        }
        return;
    }
    if (discard && discard->IsShown() && table_.IsHumanSeat(seat)) {
        autoplayBetTries_ = 0;
        int32_t marks[5] = {};
        ai_.ChooseDiscardsHigh(marks, driver_.activeCount);
        // The dialog numbers its cards from the other end, so mark 0 belongs to card 4 and mark 4
        // to card 0.
        for (int p = 0; p < 5; ++p)
            if (marks[p] && discard->GetCard(4 - p))
                discard->GetCard(4 - p)->Click();
        if (discard->GetOK())
            discard->GetOK()->Click();
    }
}

// Writes the table as lines of text and returns the number of characters without the closing zero,
// or -1 when there is no room for even that zero.
int PokerGame::DescribeState(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    std::string text;
    char line[256], money[32];
    FormatMoney(table_.Pot().GetTotal(), money, sizeof money);
    std::snprintf(line, sizeof line, "poker hand %d mode %d level %d dealer %d\n", table_.GetHandCounter(),
                  table_.GetLengthMode(), table_.GetLimitLevel(), table_.GetDealer());
    text += line;
    std::snprintf(line, sizeof line, "poker turn seat %d pot %s\n", table_.GetCurrentSeat(), money);
    text += line;
    static const char* const kKinds[3] = {"empty", "computer", "person"};
    static const char* const kStatus[4] = {"out", "active", "all in", "folded"};
    for (int s = 0; s < kSeats; ++s) {
        const PokerSeat& seat = table_.Seat(s);
        FormatMoney(seat.GetBankroll(), money, sizeof money);
        std::string cards;
        for (int i = 0; i < seat.CardCount(); ++i)
            cards += std::string(i ? " " : "") + CardName(seat.CardAt(i));
        int kind = seat.GetSeatKind(), status = seat.GetHandStatus();
        // Kind and status index the name tables, so each is checked against its range first and
        // shown as a question mark outside it.
        std::snprintf(line, sizeof line, "seat %d %s %s: %s %s cards [%s]\n", s,
                      kind >= 0 && kind <= 2 ? kKinds[kind] : "?", seat.IsEmpty() ? "" : SeatName(this, s), money,
                      status >= 0 && status <= 3 ? kStatus[status] : "?", cards.c_str());
        text += line;
    }
    // Text that is too long is cut to leave room for the zero: 300 characters into a size of 100
    // copies 99 and puts the zero at out[99].
    int n = static_cast<int>(text.size()) < size - 1 ? static_cast<int>(text.size()) : size - 1;
    std::memcpy(out, text.data(), static_cast<size_t>(n));
    out[n] = 0;
    return n;
}

// ---- the hand's scripts ----------------------------------------------------------------

namespace {

// A step of the driver as the script's next state and timer; at the end the
// client (the room script) is cued and this script removed.
void Follow(kelScript* script, PokerDriver::Next next) {
    if (next.state == PokerDriver::kDone) {
        auto* client = dynamic_cast<kelScript*>(script->GetClient());
        if (client) {
            // The client gets its cue before the script is taken away. Removing it ends this
            // script, so nothing may use it after SetScript and the function returns directly.
            client->SetTimer(0);
            client->SetScript(nullptr);
        }
        return;
    }
    script->SetNextState(next.state);
    // A tick count of 0 still sets the timer and goes on by itself. kWait is -1 and sets none, so
    // the state stays pending until a card, a speaker or a dialog cues the script.
    if (next.ticks >= 0)
        script->SetTimer(next.ticks);
}

}  // namespace

// The script carries only the number of the step; the variables of the hand live in the driver.
// That is how the play script can go on from what the deal left there.
void DealDrawScript::SetState(int state) {
    kelScript::SetState(state);
    Follow(this, game_->Driver().DealStep(state));
}

void PokerDrawPlayScript::SetState(int state) {
    kelScript::SetState(state);
    Follow(this, game_->Driver().PlayStep(state));
}

// ---- what the hand shows ---------------------------------------------------------------

void PokerTableView::TableReset(bool withPot) {
    for (PokerPlayer* p : game_->players_)
        if (p)
            p->ClearTableTexts();
    if (withPot) {
        game_->HidePot();
        game_->RemovePotChips();
        if (game_->handText_)
            game_->handText_->Hide();
    }
    // Goes through the whole deck and not the seats' hands, because ResetTable resets the table's
    // cards before calling here. Stop comes first so that a card in flight does not carry on.
    for (PokerCardActor* a : game_->actors_)
        if (a) {
            a->Stop();
            a->Hide();
        }
    if (game_->room_)
        game_->room_->HidePlayDialogs();
}

void PokerTableView::HandTextChanged() { game_->UpdateHandText(); }

void PokerTableView::DealerMarker() {
    // Done with the marker so that the next cards fly from the new dealer's place.
    game_->UpdateDealOrigin();
    if (game_->room_)
        game_->room_->ShowTurnMarker(game_->SeatCharacter(game_->table_.GetDealer()));
    char line[64];
    std::snprintf(line, sizeof line, "dealer %d %s", game_->table_.GetDealer(),
                  SeatName(game_, game_->table_.GetDealer()));
    game_->Log(line);
}

void PokerTableView::DeckRestarted() { game_->PlaySound(PokerGame::kSoundShuffle); }

void PokerTableView::ShowPot(int32_t amount) { game_->ShowPot(amount); }

void PokerTableView::ChipSound() { game_->PlaySound(PokerGame::kSoundChips); }

void PokerTableView::BankrollChanged(int seat) { game_->RefreshBankroll(seat); }

void PokerTableView::ShowAction(int seat, int code, int32_t amount) {
    PokerPlayer* p = game_->Player(seat);
    if (!p)
        return;
    p->ShowAction(code, amount);
    // A draw shows its balloon once for each card dealt: it is logged once.
    bool again = seat == lastLoggedSeat_ && code == lastLoggedCode_ && code >= poker::balloon::StandPat;
    // Remembered for Thinking too, though that is never logged. If seat 3 shows code 102 twice in
    // a row, only the first is logged; with another balloon in between, the second is logged as
    // well.
    lastLoggedSeat_ = seat;
    lastLoggedCode_ = code;
    if (code != poker::balloon::Thinking && !again) {
        char line[128];
        std::snprintf(line, sizeof line, "seat %d %s %s%s%s", seat, SeatName(game_, seat), p->ActionLine(1),
                      p->ActionLine(2)[0] ? " " : "", p->ActionLine(2));
        game_->Log(line);
    }
}

void PokerTableView::ClearAction(int seat) {
    if (PokerPlayer* p = game_->Player(seat))
        p->ClearAction();
}

void PokerTableView::CardDealt(int seat, uint8_t code, bool faceUp, bool reshuffled) {
    game_->DealOneCard(seat, code, faceUp, reshuffled);
}

void PokerTableView::LayOutHand(int seat) {
    if (seat >= 0) {
        game_->PlaceCards(seat);
        return;
    }
    for (int s = 0; s < kSeats; ++s)
        game_->PlaceCards(s);
}

void PokerTableView::ShowHand(int seat, bool faceUp) { game_->ShowHand(seat, faceUp); }

void PokerTableView::HideCards(int seat) { game_->HideCards(seat); }

// The discards are hidden by the codes passed in, and the seat's hand is then laid out again from
// the cards it holds now, which closes the gaps.
void PokerTableView::CardsDiscarded(int seat, const uint8_t* codes, int count, bool faceUp) {
    for (int i = 0; i < count; ++i)
        if (PokerCardActor* a = game_->Actor(codes[i]))
            a->Hide();
    game_->ShowHand(seat, faceUp);
}

void PokerTableView::SetTurn(int seat) {
    if (game_->room_)
        game_->room_->SetTurnCharacter(seat >= 0 ? game_->SeatCharacter(seat) : nullptr);
}

void PokerTableView::ShowHandName(int seat, HandCategory category) {
    PokerPlayer* p = game_->Player(seat);
    if (!p)
        return;
    p->ShowHandName(category);
    const PokerSeat& s = game_->table_.Seat(seat);
    char line[128], cards[32] = "";
    for (int i = 0; i < s.CardCount(); ++i) {
        // strncat adds its zero beyond the given limit, so one byte is held back from the space
        // left. A list that is too long is cut short and stays terminated.
        std::strncat(cards, i ? " " : "", sizeof cards - std::strlen(cards) - 1);
        std::strncat(cards, CardName(s.CardAt(i)), sizeof cards - std::strlen(cards) - 1);
    }
    std::snprintf(line, sizeof line, "seat %d %s shows %s: %s", seat, SeatName(game_, seat), cards,
                  p->HandNameText());
    game_->Log(line);
}

void PokerTableView::WinnerMarker(int seat) {
    PokerPlayer* p = game_->Player(seat);
    if (!p)
        return;
    p->ShowWinnerMarker();
    char line[96];
    std::snprintf(line, sizeof line, "pot to seat %d %s", seat, SeatName(game_, seat));
    game_->Log(line);
}

// The hand is waiting for a cue when this is called. Talk receives the script to cue; a seat
// without a poker character says nothing, and the script is cued at once.
void PokerTableView::Say(const Remark& r) {
    kelScript* caller = game_->HandScript();
    auto* c = dynamic_cast<PokerCharacter*>(game_->SeatCharacter(r.seat));
    if (c) {
        c->Talk(caller, r);
        return;
    }
    if (caller)
        caller->SetTimer(0);
}

// PreparePlayDialog runs before the dialog is fetched and shown. The person's choice does not come
// back from here; the driver reads it later through Answer.
void PokerTableView::OpenPlayDialog(int32_t bankroll, int32_t toCall, bool canRaise, bool canCheck,
                                    int raiseCheck) {
    RoomPoker* room = game_->room_;
    if (!room)
        return;
    room->PreparePlayDialog(play_dialog::MakePlay);
    if (MakePlayDialog* d = room->GetPlayDialog())
        d->Show(bankroll, toCall, canRaise, canCheck, raiseCheck);
    game_->Log("the person's play");
}

void PokerTableView::OpenBetDialog(bool raise, int32_t bankroll, int32_t minimum, int32_t maximum) {
    RoomPoker* room = game_->room_;
    if (!room)
        return;
    room->PreparePlayDialog(play_dialog::Bet);
    BetDialog* d = room->GetBetDialog();
    if (!d)
        return;
    // One dialog serves both cases, so its label is set each time before it is shown; otherwise it
    // could keep the one from the previous use.
    if (raise)
        d->SetRaiseLabel();
    else
        d->SetBetLabel();
    d->Show(bankroll, minimum, maximum, 0);
}

void PokerTableView::OpenDiscardDialog(int seat, int maxMarks) {
    RoomPoker* room = game_->room_;
    if (!room)
        return;
    room->PreparePlayDialog(play_dialog::Discard);
    if (DiscardDialog* d = room->GetDiscardDialog())
        d->Show(seat, maxMarks);
    game_->Log("the person's discard");
}

int PokerTableView::Answer(int dialog) { return game_->room_ ? game_->room_->Answer(dialog) : -1; }

void PokerTableView::SetAnswer(int dialog, int value) {
    if (game_->room_)
        game_->room_->SetAnswer(dialog, value);
}

int32_t PokerTableView::BetAmount() {
    BetDialog* d = game_->room_ ? game_->room_->GetBetDialog() : nullptr;
    return d ? d->GetAmount() : 0;
}

// Without a room each mark is 0, which reads as keeping all five cards, the same answer the base
// view gives.
void PokerTableView::ReadDiscardMarks(int32_t marks[5]) {
    for (int i = 0; i < 5; ++i)
        marks[i] = game_->room_ ? game_->room_->DiscardMarks()[i] : 0;
}

int PokerTableView::ThinkTicks() { return BoardRoom::SpeedDelay(1); }
