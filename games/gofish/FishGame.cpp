/*
 * Runs the table side of Go Fish. The rules object holds the hands, the pond and the turn, and the
 * cards, piles and pictures here are set from it. SetUpHand has the rules prepare a hand and then
 * sets the table to match, while SyncHands copies the rules' card codes into the shown piles.
 * CardChosen and SeatChosen take clicks only while the person may ask, and once a rank and a seat
 * are both known the room script is sent on to its next state. The game owns its pieces but only
 * borrows the room.
 */
#include "games/gofish/FishGame.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "games/gofish/FishComputer.h"
#include "games/gofish/FishDialogs.h"
#include "games/gofish/FishLayout.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
#include "scene/kelCycle.h"
#include "scene/kelGame.h"
#include "scene/kelMotion.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace fish;

namespace {

FishGame* g_current = nullptr;

int SceneDice(int n) { return scene::RandomBelow(n); }

// The kind each seat's character gets for the player count.
int SeatKind(int seat, int players) {
    // Seat 0 is the person's at any player count. The others get a random character, or an empty
    // one when out of play.
    if (seat == 0)
        return KIND_HUMAN;
    return SeatInPlay(seat, players) ? KIND_RANDOM : KIND_EMPTY;
}

// How many ticks a wait for the person must last before autoplay clicks.
constexpr int kAutoplayTicks = 20;

}  // namespace

FishGame* CurrentFishGame() { return g_current; }

// The newest game takes over both global pointers, so clicks on the pieces reach the game built
// last.
FishGame::FishGame(BoardRoom* room) : room_(room), rules_(DeckSeed(), SceneDice) {
    g_current = this;
    SetFishInput(this);
}

// Each global pointer is cleared only if it still names this game, so deleting an old game after a
// new one was made does not cut the new one off.
FishGame::~FishGame() {
    if (FishInput() == this)
        SetFishInput(nullptr);
    // Done while the players still exist, because the seats' characters are reached through them.
    if (room_)
        room_->SetTurnCharacter(nullptr);
    delete standings_;
    standings_ = nullptr;
    for (FishPlayer*& p : players_) {
        delete p;
        p = nullptr;
    }
    delete pond_;
    delete deck_;
    for (kelView*& v : pondViews_) {
        delete v;
        v = nullptr;
    }
    delete fishing_;
    for (kelView*& v : grabs_) {
        delete v;
        v = nullptr;
    }
    delete button_;
    for (kelProp*& p : sparkles_) {
        delete p;
        p = nullptr;
    }
    if (g_current == this)
        g_current = nullptr;
}

// Null for a seat number outside the table as well as for a seat without a player or character
// yet, so callers must test the result.
BoardCharacter* FishGame::Character(int seat) const {
    FishPlayer* p = Player(seat);
    return p ? p->GetCharacter() : nullptr;
}

const char* FishGame::SeatName(int seat) const {
    BoardCharacter* c = Character(seat);
    return c ? c->GetName() : "";
}

kelScript* FishGame::RoomScript() const { return room_ ? room_->GetScript() : nullptr; }

// Hands the state and its delay to the room script. Without a room or a script the call is
// dropped.
void FishGame::Next(int state, int ticks) {
    if (kelScript* s = RoomScript()) {
        s->SetNextState(state);
        s->SetTimer(ticks);
    }
}

void FishGame::Log(const char* text) const {
    ScriptLogAs("gofish", text);
}

// ---- options --------------------------------------------------------------------------

FishOptions FishGame::ReadOptions() const {
    return ReadGameOptions<FishOptions>(kGame);
}

void FishGame::WriteOptions(const FishOptions& options) const {
    WriteGameOptions(kGame, options);
}

// ---- the game and its hands -----------------------------------------------------------

void FishGame::NewGame() {
    rules_.NewGame(ReadOptions());
    Log("new game");
}

// Makes only what is missing, so it can run before each hand and keep the pictures of the last
// one. The pond's three pictures are made together, and the first one stands for them in the test.
void FishGame::CreatePictures() {
    if (!pondViews_[0]) {
        // ResetPictures holds the same cels and priorities, so a change here must be made there
        // too.
        const int cels[3] = {1, 2, 14}, priorities[3] = {10, 11, 12};
        for (int i = 0; i < 3; ++i) {
            pondViews_[i] = new kelView;
            if (pondViews_[i]) {
                pondViews_[i]->SetCel(cels[i]);
                pondViews_[i]->InitAt(kPondPicture, 0, 0, priorities[i]);
            }
        }
    }
    if (!fishing_) {
        fishing_ = new kelView;
        if (fishing_)
            fishing_->InitAt(kFishingPicture, 0, 0, 1000);
    }
    for (kelView*& g : grabs_)
        if (!g) {
            g = new kelView;
            if (g)
                g->InitAt(kFishingPicture, 0, 0, 1000);
        }
    for (kelProp*& s : sparkles_)
        if (!s) {
            s = new kelProp;
            if (s)
                s->InitAt(kSparkle, 0, 0, 200);
        }
    if (!button_) {
        button_ = new GoFishButton;
        if (button_)
            button_->InitAt(GoFishButton::kPicture, 0, 0, 1000);
    }
}

// Puts the pictures back to how a hand starts, since play may have changed their cels, priorities
// and visibility.
void FishGame::ResetPictures() {
    const int cels[3] = {1, 2, 14}, priorities[3] = {10, 11, 12};
    for (int i = 0; i < 3; ++i)
        if (pondViews_[i]) {
            pondViews_[i]->SetPriority(priorities[i]);
            pondViews_[i]->SetCel(cels[i]);
            pondViews_[i]->Show();
        }
    if (fishing_)
        fishing_->Hide();
    for (kelView* g : grabs_)
        if (g)
            g->Hide();
    for (kelProp* s : sparkles_)
        if (s) {
            s->SetCycler(nullptr);
            s->Hide();
        }
    // The button stays in view but takes no clicks, because its event handler returns at once
    // while it is not armed.
    if (button_) {
        button_->Disarm();
        button_->Show();
    }
}

// The rules go first: SetUpTable reads the deck order, positions and player count from them.
void FishGame::SetUpHand() {
    rules_.SetUpHand();
    SetUpTable();
    char line[96];
    std::snprintf(line, sizeof line, "hand %d: %d players, dealer %s", rules_.HandNumber(), rules_.PlayerCount(),
                  SeatName(rules_.Dealer()));
    Log(line);
}

// Builds the table from whatever hand the rules hold, creating missing pieces and reusing the
// rest. It ends with hands and pond empty and the cards hidden; SyncHands fills the piles.
void FishGame::SetUpTable() {
    if (!deck_) {
        deck_ = new FishDeck;
        if (deck_)
            deck_->Build();
    }
    if (deck_) {
        deck_->Arrange(rules_);
        for (int i = 0; i < deck_->Count(); ++i)
            if (FishCard* c = deck_->Card(i)) {
                c->Hide();
                // Tested first because the call is a toggle: on a face-down card without a marker
                // it would switch one on.
                if (c->MarkerShown())
                    c->ToggleMarker();
                c->SetOwner(nullptr);
            }
    }
    // Saving stays off until EnableSaving turns it back on.
    BoardRoom::EnableSaveMenu(0);
    for (int s = 0; s < kSeats; ++s) {
        if (!players_[s])
            players_[s] = new FishPlayer;
        FishPlayer* p = players_[s];
        if (!p)
            continue;
        // The position must be set before Seat, which uses it to look up where the seat's pieces
        // go.
        p->SetSeat(s, rules_.Seat(s).position);
        p->Seat(rules_.Seat(s).style, SeatKind(s, rules_.PlayerCount()));
        p->ResetHand();
    }
    // Has to follow the loop above, because the characters it reads are created there.
    ReadSeatKinds();
    if (!pond_)
        pond_ = new FishPond;
    if (pond_)
        pond_->RemoveAll();
    CreatePictures();
    ResetPictures();
    RefreshCardPictures();
}

// A seat without a character counts as a computer with skill 1.
void FishGame::ReadSeatKinds() {
    for (int s = 0; s < kSeats; ++s) {
        BoardCharacter* c = Character(s);
        FishSeat& seat = rules_.Seat(s);
        seat.human = c && c->IsHuman() ? 1 : 0;
        seat.skill = c ? c->GetSkill() : 1;
    }
}

// Refills the pile and sets the cards' owner but does not place or show them; that takes a Layout
// call on the hand.
void FishGame::SyncHand(int seat) {
    FishPlayer* p = Player(seat);
    if (p && p->Hand() && deck_)
        p->Hand()->Sync(rules_.Seat(seat).hand, *deck_);
}

void FishGame::SyncHands() {
    for (int s = 0; s < kSeats; ++s)
        SyncHand(s);
    if (pond_ && deck_)
        pond_->Sync(rules_, *deck_);
}

// The rules fill their pond first, then the deck's top and the shown pile are brought in line. The
// cards go to the pond hidden, and the pond's own pictures stand for them.
void FishGame::FillPond() {
    rules_.FillPond();
    if (deck_)
        deck_->SetTop(rules_.DeckTop());
    if (pond_ && deck_)
        pond_->Sync(rules_, *deck_);
    for (int i = 0; pond_ && i < pond_->Count(); ++i)
        if (FishCard* c = pond_->CardAt(i)) {
            c->SetOwner(nullptr);
            c->Hide();
            c->SetMoveSpeed(BoardRoom::SpeedDelay(0));
            c->SetMotion(new kelMoveTo(nullptr, kPondCardX, kPondCardY));
        }
    for (kelView* v : pondViews_)
        if (v)
            v->Show();
}

// Starts at seat 1 because seat 0 is the person, who cannot be asked by himself. With show set, a
// seat that the rules say cannot be asked still has its chooser hidden.
void FishGame::ShowChoosers(bool show) {
    for (int s = 1; s < kSeats; ++s) {
        FishPlayer* p = Player(s);
        if (!p || !p->Chooser())
            continue;
        if (show && rules_.CanBeAsked(s))
            p->Chooser()->Show();
        else
            p->Chooser()->Hide();
    }
}

// Undoes the save lock set in SetUpTable and clears the revert data of the room's save, if there
// is one.
void FishGame::EnableSaving() {
    BoardRoom::EnableSaveMenu(1);
    if (room_ && room_->GetSave())
        room_->GetSave()->ClearRevert();
}

// Removes motions, cyclers and the room script's sub-script, so nothing goes on changing the table
// afterwards. Positions and visibility stay as they are at that moment.
void FishGame::StopAnimations() {
    if (room_)
        room_->SilenceCharacters();
    for (int i = 0; deck_ && i < deck_->Count(); ++i)
        if (FishCard* c = deck_->Card(i)) {
            c->SetMotion(nullptr);
            c->SetCycler(nullptr);
        }
    for (kelProp* s : sparkles_)
        if (s)
            s->SetCycler(nullptr);
    if (kelScript* s = RoomScript())
        s->SetScript(nullptr);
}

void FishGame::UpdateScoreTexts() {
    for (int s = 0; s < kSeats; ++s)
        if (FishPlayer* p = Player(s))
            p->ShowBooks(rules_.Seat(s).books);
}

// Keeps two 32-bit counters in the game block of seat 0's character: games at byte 12, wins at
// byte 16. With 7 games and 3 wins stored, a call with both flags set stores 8 and 4. Without a
// character or block nothing is counted.
void FishGame::RecordGame(bool played, bool win) {
    BoardCharacter* c = Character(0);
    uint8_t* block = c ? c->GameBlock() : nullptr;
    if (!block)
        return;
    if (played)
        rec::SetI32(block + 12, rec::GetI32(block + 12) + 1);
    if (win)
        rec::SetI32(block + 16, rec::GetI32(block + 16) + 1);
    c->SaveGameBlock();
    char line[96];
    std::snprintf(line, sizeof line, "statistics of %s: games %d won %d", c->GetName(), rec::GetI32(block + 12),
                  rec::GetI32(block + 16));
    Log(line);
}

// Only one dialog can exist: while standings_ is set, further calls do nothing until
// StandingsClosed clears it.
void FishGame::ShowStandings() {
    if (standings_)
        return;
    standings_ = new FishStandingsDialog;
    if (!standings_)
        return;
    FishStandingsData data;
    data.players = rules_.PlayerCount();
    int winners = 0, first = -1;
    for (int s = 0; s < kSeats; ++s) {
        const FishSeat& seat = rules_.Seat(s);
        if (BoardCharacter* c = Character(s))
            c->CopyName(data.names[s]);
        // Ends the name at 15 characters at most, however the copy left it.
        data.names[s][15] = 0;
        data.books[s] = seat.books;
        data.handWins[s] = seat.handWins;
        // The increment sits last, so only seats in the game with enough hand wins are counted,
        // and first keeps the lowest of them. If seats 1 and 3 both qualify, winners is 2 and
        // first is 1.
        if (s < data.players && seat.handWins >= kWinsForGame && winners++ == 0)
            first = s;
    }
    BoardCharacter* winner = first >= 0 ? Character(first) : nullptr;
    FishStandingsTitle(winners, first >= 0 ? data.names[first] : "", winner ? BoardRoom::WinVerb(winner, 1) : "Wins",
                       data.title, sizeof data.title);
    standings_->SetPicture(FishStandingsDialog::kPicture);
    standings_->Build(data);
    standings_->Center();
    standings_->Present(autoplay_);
}

// Clearing the pointer lets ShowStandings open a new dialog and lets autoplay go on.
void FishGame::StandingsClosed() {
    if (standings_)
        standings_->Dispose();
    standings_ = nullptr;
}

void FishGame::WriteSaveSeats() {
    BoardSave* save = room_ ? room_->GetSave() : nullptr;
    if (!save)
        return;
    for (int s = 0; s < rules_.PlayerCount() && s < kSeats; ++s)
        if (BoardCharacter* c = Character(s))
            save->SetSeat(s, c);
}

// Gives each card the picture numbers of the current options, then redraws the ones in view.
void FishGame::RefreshCardPictures() {
    bool fishCards = rules_.FishCards() != 0;
    int faces = CurrentCardFaces(), back = CurrentCardBack();
    for (int i = 0; deck_ && i < deck_->Count(); ++i) {
        FishCard* c = deck_->Card(i);
        if (!c)
            continue;
        uint8_t code = c->Code();
        c->SetPictures(FaceView(fishCards, faces, code), FaceCel(fishCards, code), BackView(fishCards, back));
        // Hidden cards stop here with their new numbers stored, because ShowFace and ShowBack
        // would both bring them into view.
        if (c->IsHidden())
            continue;
        if (c->IsFaceUp())
            c->ShowFace();
        else
            c->ShowBack();
    }
}

// ---- the person's ask -----------------------------------------------------------------

bool FishGame::ChoosingAsk() { return rules_.InputPhase() == INPUT_ASK && rules_.IsHuman(rules_.Turn()); }

// A click on one of the asker's own cards picks the rank; a click on another seat's card picks
// that seat, as its chooser would.
void FishGame::CardChosen(FishCard* card) {
    if (!card || !ChoosingAsk())
        return;
    FishPlayer* owner = card->Owner();
    FishPlayer* current = CurrentPlayer();
    if (owner && owner == current) {
        // Puts the hand back in its places, lowering a card raised by an earlier choice. It must
        // come before the new card is raised by 15 pixels, or it would undo that.
        if (current->Hand())
            current->Hand()->Layout(true);
        rules_.SetAskedRank(card->GetRank());
        card->SetPosition(card->GetX(), card->GetY() - 15);
        // The seat may have been chosen before the rank, and then this click completes the
        // question.
        if (FishRules::ValidSeat(rules_.AskedSeat()))
            HumanAsks();
        return;
    }
    // The chooser is visible only for seats that can be asked, so cards of the others are ignored.
    if (owner && owner->Chooser() && owner->Chooser()->IsVisible())
        SeatChosen(owner->GetSeat());
}

void FishGame::SeatChosen(int seat) {
    if (!ChoosingAsk() || !rules_.CanBeAsked(seat))
        return;
    // Markers are toggled off at the old seat before the new seat is stored, then on at the new
    // one. Choosing seat 2 twice toggles it off and on again, so it ends up marked.
    if (FishPlayer* before = AskedPlayer())
        if (before->Hand())
            before->Hand()->ToggleMarkers();
    rules_.SetAskedSeat(seat);
    if (FishPlayer* asked = AskedPlayer())
        if (asked->Hand())
            asked->Hand()->ToggleMarkers();
    // Rank 0 means no card is chosen yet; CardChosen then sends the question when the rank comes.
    if (rules_.AskedRank() != 0)
        HumanAsks();
}

void FishGame::HumanAsks() { Next(STATE_ASKED, 0); }

void FishGame::GoFishClicked() {
    Log("the person says \"Go fish!\"");
    Next(STATE_GO_FISH, 0);
}

// ---- the harness ----------------------------------------------------------------------

void FishGame::AutoplayStep() {
    // Meant to be called repeatedly: each call checks whether the game waits for the person and
    // makes at most one move. Open standings hold it back.
    if (!autoplay_ || (standings_ && standings_->IsShown()))
        return;
    int now = GameTick();
    bool waiting = ChoosingAsk() || (button_ && button_->IsArmed());
    if (!waiting) {
        // The value -1 means that no wait is being timed, so the next wait starts its count
        // afresh.
        autoplayTick_ = -1;
        return;
    }
    if (autoplayTick_ == -1)
        autoplayTick_ = now;
    // A wait first seen at tick 100 is answered at tick 120 at the earliest.
    if (TickDiff(now, autoplayTick_) < kAutoplayTicks)
        return;
    autoplayTick_ = -1;
    if (button_ && button_->IsArmed()) {
        button_->Click();
        return;
    }
    // The person's move is picked by the computer players' own routine, using the skill stored for
    // the seat.
    AskChoice ask = ChooseAsk(rules_, rules_.Seat(rules_.Turn()).skill);
    FishPlayer* me = CurrentPlayer();
    if (ask.seat == kNoSeat || !me || !me->Hand())
        return;
    // Goes through the same two calls as real clicks: the first card of the wanted rank, then the
    // asked seat's chooser, which sends the question.
    for (int i = 0; i < me->Hand()->Count(); ++i)
        if (FishCard* c = me->Hand()->Card(i))
            if (c->GetRank() == ask.rank) {
                CardChosen(c);
                break;
            }
    if (FishPlayer* asked = Player(ask.seat))
        if (asked->Chooser())
            asked->Chooser()->Click();
}

// Returns the length written without the closing zero, or -1 if there is no room for any text.
int FishGame::DescribeState(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    std::string text;
    char line[320];
    std::snprintf(line, sizeof line, "gofish: players %d dealer %d turn %d hand %d input %d pregame %d pond %d\n",
                  rules_.PlayerCount(), rules_.Dealer(), rules_.Turn(), rules_.HandNumber(), rules_.InputPhase(),
                  rules_.PreGame(), rules_.PondCount());
    text += line;
    for (int s = 0; s < kSeats; ++s) {
        const FishSeat& seat = rules_.Seat(s);
        int n = std::snprintf(line, sizeof line, "gofish: seat %d %s%s books %d wins %d:", s, SeatName(s),
                              seat.inPlay ? "" : " (empty)", seat.books, seat.handWins);
        // Stops 6 bytes before the end of the line, enough for a space, a name of up to 3
        // characters and the closing zero. A cut-off first part also ends the loop, since n then
        // exceeds the limit.
        for (int i = 0; i < seat.hand.count && n > 0 && n < static_cast<int>(sizeof line) - 6; ++i) {
            char name[4];
            CardName(seat.hand.cards[i], name);
            n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %s", name);
        }
        text += line;
        text += '\n';
    }
    text += "gofish: memory";
    // The numbers run through the seats for one rank before going on to the next rank.
    for (int rank = kFirstRank; rank <= kAce; ++rank)
        for (int s = 0; s < kSeats; ++s)
            text += " " + std::to_string(rules_.Memory(rank, s));
    text += '\n';
    int n = static_cast<int>(text.size());
    // Text that does not fit is cut: 250 characters into a buffer of 100 leaves 99 and the closing
    // zero.
    if (n >= size) {
        n = size - 1;
        text.resize(static_cast<size_t>(n));
    }
    std::memcpy(out, text.c_str(), static_cast<size_t>(n) + 1);
    return n;
}
