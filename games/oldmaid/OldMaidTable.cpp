/*
 * Keeps the pictures on the table in step with the rules object and hands control to the room
 * script. Start prepares a hand, making the deck, seats, sparkles and switch once and resetting
 * them on later calls; Next then tells the script which state to enter and when. Clicks arrive
 * through CardPressed and SwitchToggled, which act only as far as the rules' mayPick and the
 * table's playerMayRemove_ and busy_ allow. Autoplay presses cards through that same path. Options
 * and statistics live in the game block of seat 0's character.
 */
#include "games/oldmaid/OldMaidTable.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "games/oldmaid/OldMaidDialogs.h"
#include "platform/Debug.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace oldmaid;

namespace {

OldMaidTable* g_current = nullptr;

// Flips fixed bits of the deck's seed, so one DeckSeed settles both numbers while the two stay
// different.
int32_t TableSeed() { return DeckSeed() ^ 0x4F4D; }

constexpr int kAutoplayTicks = 20;

}  // namespace

OldMaidTable* CurrentOldMaidTable() { return g_current; }

// ---- the hint clock -------------------------------------------------------------------

void OldMaidHintClock::Start(uint32_t now) {
    blink = cursor = now;
    started = true;
}

bool OldMaidHintClock::BlinkDue(uint32_t now) {
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFF00 to 0xF4 is 0x1F4, or
    // 500 ms, and the blink is due.
    if (now - blink < kBlinkMs)
        return false;
    // The next period counts from now, not from the missed moment: a blink due at 500 but noticed
    // at 1200 is next due at 1700, with no burst to catch up.
    blink = now;
    return true;
}

bool OldMaidHintClock::CursorDue(uint32_t now) {
    if (now - cursor < kCursorMs)
        return false;
    cursor = now;
    return true;
}

// ---- the table ------------------------------------------------------------------------

OldMaidTable::OldMaidTable(BoardRoom* room) : room_(room), rules_(DeckSeed(), TableSeed()) {
    g_current = this;
    SetOldMaidInput(this);
}

OldMaidTable::~OldMaidTable() {
    // Scripts, motions and cyclers are stopped while the cards and sparkles they work on still
    // exist.
    StopAnimations();
    // Another table may have registered itself since, and its registration must stay. The same
    // holds for g_current below.
    if (OldMaidInput() == this)
        SetOldMaidInput(nullptr);
    if (room_)
        room_->SetTurnCharacter(nullptr);
    delete standings_;
    standings_ = nullptr;
    // Seats go before the deck, since their first, second and hint pointers refer to its cards.
    for (OldMaidPlayer*& p : seats_) {
        delete p;
        p = nullptr;
    }
    delete deck_;
    deck_ = nullptr;
    for (kelProp*& s : sparkles_) {
        delete s;
        s = nullptr;
    }
    delete switch_;
    switch_ = nullptr;
    if (g_current == this)
        g_current = nullptr;
}

BoardCharacter* OldMaidTable::Character(int seat) const {
    OldMaidPlayer* p = Seat(seat);
    return p ? p->Character() : nullptr;
}

const char* OldMaidTable::SeatName(int seat) const {
    BoardCharacter* c = Character(seat);
    return c ? c->GetName() : "";
}

kelScript* OldMaidTable::RoomScript() const { return room_ ? room_->GetScript() : nullptr; }

// Sets the room script's next state and the ticks until it is entered. Without a room script the
// request is dropped.
void OldMaidTable::Next(int state, int ticks) {
    if (kelScript* s = RoomScript()) {
        s->SetNextState(state);
        s->SetTimer(ticks);
    }
}

void OldMaidTable::Log(const char* text) const {
    ScriptLogAs("oldmaid", text);
}

OldMaidOptions OldMaidTable::ReadOptions() const {
    return ReadGameOptions<OldMaidOptions>(kGame);
}

void OldMaidTable::ReadSettings() {
    OldMaidOptions o = ReadOptions();
    rules_.SetDeckChoice(o.deck);
    rules_.SetHints(o.hints);
}

void OldMaidTable::CreateSeats() {
    for (int s = 0; s < kSeats; ++s)
        if (!seats_[s])
            seats_[s] = new OldMaidPlayer(s);
    ReadSeatKinds();
}

void OldMaidTable::ReadSeatKinds() {
    for (int s = 0; s < kSeats; ++s) {
        BoardCharacter* c = Character(s);
        // A seat with no character counts as a computer.
        rules_.Seat(s).human = c && c->IsHuman() ? 1 : 0;
    }
}

void OldMaidTable::Start(bool logged) {
    showAll_ = scene::IniInt("OldMaidShowAllCards", 0);
    // Must come before the rules start, which are given the deck choice and hints read here.
    ReadSettings();
    if (!deck_)
        deck_ = new OldMaidDeck;
    CreateSeats();
    rules_.Start(rules_.DeckChoice(), rules_.Hints());
    if (deck_) {
        deck_->Arrange(rules_);
        for (int i = 0; i < kFullDeck; ++i)
            if (OldMaidCard* c = deck_->AnyCard(i)) {
                // The card objects are reused from hand to hand, so movement, animation and the
                // user word left from the last one are cleared.
                c->SetMotion(nullptr);
                c->SetCycler(nullptr);
                c->SetFacePicture(FacePicture(CurrentCardFaces(), c->Code()));
                c->SetBackPicture(CurrentCardBack());
                c->Reset();
                c->SetUserWord(0);
                c->Hide();
            }
    }
    for (OldMaidPlayer* p : seats_)
        if (p) {
            p->RemoveAll();
            p->ResetCursor();
            // These point at cards of the last hand and would otherwise survive as selections or
            // hints in the new one.
            p->first = p->second = p->hintA = p->hintB = nullptr;
            p->pickCursor = -1;
        }
    playerMayRemove_ = 0;
    if (room_)
        room_->SetTurnCharacter(nullptr);
    busy_ = 0;
    drawnCard_ = nullptr;
    cardInFlight_ = nullptr;
    // The sparkles are made on the first call only; every call hides them.
    for (kelProp*& s : sparkles_)
        if (!s) {
            s = new kelProp;
            if (s)
                s->InitAt(kSparkle, 0, 0, 200);
        }
    for (kelProp* s : sparkles_)
        if (s)
            s->Hide();
    if (!switch_) {
        switch_ = new OldMaidFlashSwitch;
        if (switch_)
            switch_->InitAt(OldMaidFlashSwitch::kPicture, OldMaidFlashSwitch::kX, OldMaidFlashSwitch::kY,
                            OldMaidFlashSwitch::kPriority);
    }
    ShowSwitch();
    for (int s = 0; s < kSeats; ++s)
        if (OldMaidPlayer* p = seats_[s]) {
            if (p->Character())
                p->Character()->Show();
            p->ShowTrollMarks(rules_.Seat(s).trollMarks);
        }
    if (room_)
        room_->IdleChatter(1);
    if (!logged)
        return;
    char line[96];
    std::snprintf(line, sizeof line, "hand: %s, dealer %s",
                  rules_.DeckChoice() == DECK_STANDARD ? "standard" : "standard plus troll", SeatName(rules_.Dealer()));
    Log(line);
}

void OldMaidTable::SyncHand(int seat) {
    OldMaidPlayer* p = Seat(seat);
    if (p && deck_)
        p->Sync(rules_.Seat(seat).hand, *deck_);
}

void OldMaidTable::StopAnimations() {
    if (room_)
        room_->SilenceCharacters();
    for (int i = 0; deck_ && i < kFullDeck; ++i)
        if (OldMaidCard* c = deck_->AnyCard(i)) {
            c->SetMotion(nullptr);
            c->SetCycler(nullptr);
        }
    for (kelProp* s : sparkles_)
        if (s)
            s->SetCycler(nullptr);
    if (kelScript* s = RoomScript()) {
        // The innermost script is dropped first, then the sub-script that ran it. The room script
        // itself stays, with its state untouched.
        if (kelScript* sub = s->GetScript())
            sub->SetScript(nullptr);
        s->SetScript(nullptr);
    }
}

void OldMaidTable::EnableSaving(int on) { BoardRoom::EnableSaveMenu(on && MaySave(rules_) ? 1 : 0); }

void OldMaidTable::ShowStandings(bool resume) {
    // A dialog already open is kept, and its resume flag with it.
    if (standings_)
        return;
    standings_ = new OMScoreDialog(resume);
    if (!standings_)
        return;
    OMScoreData data;
    int loser = rules_.HandLoser();
    for (int s = 0; s < kSeats; ++s) {
        if (BoardCharacter* c = Character(s))
            c->CopyName(data.names[s]);
        // Ends the name at 15 characters at most, whatever was copied.
        data.names[s][15] = 0;
        data.marks[s] = rules_.Seat(s).trollMarks;
    }
    // Without a loser the title is built from a null name and zero marks.
    StandingsTitle(loser >= 0 ? data.names[loser] : nullptr, loser >= 0 ? rules_.Seat(loser).trollMarks : 0,
                   data.title, sizeof data.title);
    standings_->SetPicture(OMScoreDialog::kPicture);
    standings_->Build(data);
    standings_->Center();
    standings_->Fill(autoplay_);
}

void OldMaidTable::StandingsClosed() {
    // The answer is read before Dispose, after which the dialog is no longer used. Clearing the
    // pointer lets ShowStandings open a new one.
    bool resume = standings_ && standings_->Resumes();
    if (standings_)
        standings_->Dispose();
    standings_ = nullptr;
    if (resume)
        if (kelScript* s = RoomScript())
            s->SetTimer(0);
}

// Counts a game for seat 0's character: the number at offset 8 rises each time, the one at offset
// 12 only when seat 0 lost. It must run while HandLoser still tells the result. Offsets 0 and 4 of
// the same block hold the deck choice and hints.
void OldMaidTable::RecordGameStatistics() {
    BoardCharacter* c = Character(0);
    uint8_t* block = c ? c->GameBlock() : nullptr;
    if (!block)
        return;
    rec::SetI32(block + 8, rec::GetI32(block + 8) + 1);
    if (rules_.HandLoser() == 0)
        rec::SetI32(block + 12, rec::GetI32(block + 12) + 1);
    c->SaveGameBlock();
    char line[96];
    std::snprintf(line, sizeof line, "statistics of %s: games %d trolled %d", c->GetName(), rec::GetI32(block + 8),
                  rec::GetI32(block + 12));
    Log(line);
}

void OldMaidTable::ResetTrollMarks() {
    rules_.ResetTrollMarks();
    for (OldMaidPlayer* p : seats_)
        if (p)
            p->HideTrollMarks();
}

// Drops the game in progress and sends the script to STATE_START; no cards are dealt here.
// Animations stop first, so none runs on into the reset, and the cleared marks with the pending
// first hint are part of what IsPreGame looks for.
void OldMaidTable::NewGameReset() {
    if (room_)
        room_->SetTurnCharacter(nullptr);
    StopAnimations();
    if (room_ && room_->GetSave())
        room_->GetSave()->ClearRevert();
    ResetTrollMarks();
    rules_.SetDealer(-1);
    rules_.SetFirstHintPending(1);
    Log("new game");
    Next(STATE_START, 0);
}

void OldMaidTable::WriteSeatBlock(int deckChoice, int hints) {
    BoardCharacter* c = Character(0);
    uint8_t* block = c ? c->GameBlock() : nullptr;
    if (!block)
        return;
    rec::SetI32(block, deckChoice);
    rec::SetI32(block + 4, hints);
    c->SaveGameBlock();
}

// ---- the person's clicks --------------------------------------------------------------

void OldMaidTable::CardPressed(OldMaidCard* card) {
    OldMaidPlayer* me = CurrentPlayer();
    if (!card || !me || !me->IsHuman())
        return;
    OldMaidSeat& seat = rules_.Seat(me->GetSeat());
    OldMaidPlayer* source = Seat(SourceSeat(me->GetSeat()));
    // A pick from the source seat is tried first, then a card of the person's own for a pair. Any
    // other card gives the refusal sound, but only while a click is expected; when busy or out of
    // turn the press is silent.
    if (rules_.Phase() == PHASE_DRAW && seat.mayPick && source && source->Contains(card)) {
        HumanPick(card);
    } else if (playerMayRemove_ && !busy_ && me->Contains(card)) {
        SelectForPair(card, RoomScript());
    } else if (!busy_ && (seat.mayPick || playerMayRemove_)) {
        if (room_ && room_->GetSoundA())
            room_->GetSoundA()->Play(SOUND_REFUSED);
    }
}

void OldMaidTable::SwitchToggled() {
    if (room_ && room_->GetSoundB())
        room_->GetSoundB()->Play(SOUND_SWITCH);
    rules_.SetHints(rules_.Hints() ? 0 : 1);
    if (BoardCharacter* c = Character(0))
        if (uint8_t* block = c->GameBlock()) {
            rec::SetI32(block + 4, rules_.Hints());
            c->SaveGameBlock();
        }
    ShowSwitch();
    Log(rules_.Hints() ? "hints on" : "hints off");
    OldMaidPlayer* me = CurrentPlayer();
    if (!me || !me->IsHuman())
        return;
    // A half-made selection is dropped with the change of mode. While busy_ is set only the
    // highlights go and the two pointers stay.
    if (playerMayRemove_) {
        for (OldMaidCard* c : {me->first, me->second})
            if (c)
                c->SetHighlight(0);
        if (!busy_)
            me->first = me->second = nullptr;
    }
    // Hints just turned on leave nothing to undo. Turned off, the highlights they put on the pair
    // and on the pick cursor's card are removed below.
    if (rules_.Hints())
        return;
    // FindHintPair looks the pair up again, so hintA and hintB match the present hand before their
    // highlights go.
    if (playerMayRemove_ && FindHintPair(me))
        for (OldMaidCard* c : {me->hintA, me->hintB})
            if (c)
                c->SetHighlight(0);
    OldMaidPlayer* source = Seat(SourceSeat(me->GetSeat()));
    if (rules_.Seat(me->GetSeat()).mayPick && source)
        if (OldMaidCard* c = source->CardAt(me->pickCursor))
            c->SetHighlight(0);
}

// ---- the harness ----------------------------------------------------------------------

void OldMaidTable::AutoplayStep() {
    if (!autoplay_ || (standings_ && standings_->IsShown()))
        return;
    OldMaidPlayer* me = CurrentPlayer();
    // True only when a click would be accepted and no sub-script is running under the room script.
    bool waiting = me && me->IsHuman() && !busy_ &&
                   ((rules_.Seat(me->GetSeat()).mayPick && rules_.Phase() == PHASE_DRAW) || playerMayRemove_) &&
                   RoomScript() && !RoomScript()->GetScript();
    if (!waiting) {
        // -1 means no wait is being timed, so an interruption makes the full delay start over.
        autoplayTick_ = -1;
        return;
    }
    int now = GameTick();
    if (autoplayTick_ == -1)
        autoplayTick_ = now;
    // A wait first seen at tick 100 leads to a press on the first call at tick 120 or later.
    if (TickDiff(now, autoplayTick_) < kAutoplayTicks)
        return;
    autoplayTick_ = -1;
    OldMaidPlayer* source = Seat(SourceSeat(me->GetSeat()));
    if (rules_.Seat(me->GetSeat()).mayPick && rules_.Phase() == PHASE_DRAW) {
        if (source && source->Count() > 0)
            CardPressed(source->CardAt(rules_.ComputerPickIndex(source->Count())));
        return;
    }
    int i, j;
    if (rules_.FindPair(me->GetSeat(), &i, &j)) {
        OldMaidCard* a = me->CardAt(i);
        OldMaidCard* b = me->CardAt(j);
        // A card already chosen as the first is not pressed again; only its partner is.
        if (me->first != a)
            CardPressed(a);
        CardPressed(b);
    }
}

// Writes the state as text and returns its length without the ending zero, or -1 for a null buffer
// or a size below 1. Text too long for the buffer is cut.
int OldMaidTable::DescribeState(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    std::string text;
    char line[320];
    // The current seat is checked before its mayPick is read, as there may be no valid one yet; 0
    // is printed then.
    std::snprintf(line, sizeof line,
                  "oldmaid: %s phase %d dealer %d current %d seats done %d hints %d queen pair %d in play %d busy %d "
                  "remove %d pick %d\n",
                  rules_.DeckChoice() == DECK_STANDARD ? "standard" : "troll", rules_.Phase(), rules_.Dealer(),
                  rules_.Current(), rules_.SeatsDone(), rules_.Hints(), rules_.QueenPairGone(), rules_.CountCards(),
                  busy_, playerMayRemove_, rules_.ValidSeat(rules_.Current()) ? rules_.Seat(rules_.Current()).mayPick : 0);
    text += line;
    for (int s = 0; s < kSeats; ++s) {
        const OldMaidSeat& seat = rules_.Seat(s);
        int n = std::snprintf(line, sizeof line, "oldmaid: seat %d %s marks %d:", s, SeatName(s), seat.trollMarks);
        // Each card adds at most a space and three characters, so stopping 6 short of the end
        // leaves room for them and the ending zero. The test also skips the loop when the seat's
        // heading was cut, since snprintf returns the length it wanted.
        for (int i = 0; i < seat.hand.count && n > 0 && n < static_cast<int>(sizeof line) - 6; ++i) {
            char name[4];
            CardName(seat.hand.cards[i], name);
            n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %s", name);
        }
        text += line;
        text += '\n';
    }
    int n = static_cast<int>(text.size());
    // With size 100 and 250 characters of text, n becomes 99 and the copy fills exactly 100 bytes,
    // ending zero included.
    if (n >= size) {
        n = size - 1;
        text.resize(static_cast<size_t>(n));
    }
    std::memcpy(out, text.c_str(), static_cast<size_t>(n) + 1);
    return n;
}
