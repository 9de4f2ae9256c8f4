/*
 * Runs a game of War on a board room: rules_ decides what happens, and this code copies the
 * outcome onto cards, piles, tanks, sounds and menus. A game goes from Setup through NewGame and
 * Deal to turns, in which PlayTopCard lays a card and Resolve settles it. These steps hand over by
 * naming the room script's next state, then either set its timer or let a sound or a gliding card
 * cue it. The card lists are only a mirror, so SyncLists must follow a change in the rules before
 * the lists are used.
 */
#include "games/war/WarGame.h"

#include <cstdio>
#include <cstring>

#include "os/Os.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "platform/System.h"
#include "scene/SceneServices.h"
#include "scene/kelCycle.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace war;

namespace {

// Set by the constructor; the destructor clears it only if it still points to the game being
// destroyed, so a newer game keeps its place.
WarGame* g_game = nullptr;

int SceneDice(int n) { return scene::RandomBelow(n); }

}  // namespace

WarGame* CurrentWarGame() { return g_game; }

// Either sound array may be null, which leaves its channels null. The channels are borrowed: the
// destructor deletes none of them.
WarGame::WarGame(BoardRoom* room, kelSound* const* explosions, kelSound* const* tankChannels)
    : room_(room), rules_(DeckSeed(), SceneDice) {
    stage_.room = room;
    for (int i = 0; i < 3; ++i)
        stage_.explosions[i] = explosions ? explosions[i] : nullptr;
    for (int i = 0; i < 6; ++i)
        stage_.tankChannels[i] = tankChannels ? tankChannels[i] : nullptr;
    g_game = this;
    SetWarInput(this);
}

// The input hook is given up only if it is still this game's. The seats and the table list go
// before the deck, because their lists point at the deck's cards.
WarGame::~WarGame() {
    if (WarInput() == this)
        SetWarInput(nullptr);
    if (room_)
        room_->SetTurnCharacter(nullptr);
    delete standings_;
    for (WarPlayer*& seat : seats_) {
        delete seat;
        seat = nullptr;
    }
    delete table_;
    delete deck_;
    delete helicopter_;
    delete letters_;
    delete craters_;
    for (kelView*& v : effects_) {
        delete v;
        v = nullptr;
    }
    if (g_game == this)
        g_game = nullptr;
}

kelScript* WarGame::RoomScript() const { return room_ ? room_->GetScript() : nullptr; }

// Without a room, or a room script, this does nothing and the game stays where it is.
void WarGame::Next(int state, int ticks) {
    if (kelScript* s = RoomScript()) {
        s->SetNextState(state);
        s->SetTimer(ticks);
    }
}

// Positions 0 to 2 are the upper seat's tanks and 3 to 5 the lower's, so position 4 is the lower
// group's tank 1. Null if the seat or its group is not there yet.
Tank* WarGame::TankAt(int position) const {
    WarPlayer* seat = Seat(position < 3 ? UPPER : LOWER);
    TankGroup* group = seat ? seat->GetTanks() : nullptr;
    return group ? group->At(position % 3) : nullptr;
}

const char* WarGame::SeatName(int seat) const { return seat == UPPER ? "upper" : "lower"; }

void WarGame::Log(const char* text) const {
    ScriptLogAs("war", text);
}

WarOptions WarGame::Options() const {
    uint8_t block[kBlockBytes] = {};
    // Preset before the read, so that without a shell the options are read from a block that is
    // zero but for this 1.
    PutI32(block, 12, 1);
    if (Game* shell = TheGame())
        Game::ReadGameBlock(kGame, &shell->Record(), block, kBlockBytes);
    return WarOptions::Read(block);
}

// ---- set-up ---------------------------------------------------------------------------------

void WarGame::Setup() {
    // Can run again for a new game in the same room, since the helpers keep the objects that
    // already exist. The order matters: SetupHelicopter fills stage_ with the craters and effects
    // that SetupTanks hands to the tanks, and ApplySettings comes last because it works on seats,
    // tanks and helicopter.
    EnableInput(0);
    SetupNetWait();
    rules_.Setup();
    SetupHelicopter();
    if (!table_)
        table_ = new WarHand;
    BuildDeck();
    SetupSeats();
    SetupTanks();
    ApplySettings();
    if (room_)
        room_->IdleChatter(1);
}

void WarGame::SetupHelicopter() {
    if (!helicopter_) {
        helicopter_ = new Helicopter;
        if (helicopter_) {
            helicopter_->Init();
            helicopter_->SetCelBase(10);
            helicopter_->Hide();
            // Replaces the priority of 400 that Init gave it.
            helicopter_->SetPriority(Helicopter::kPriority);
        }
    }
    if (!craters_)
        craters_ = new CraterSet;
    if (!letters_)
        letters_ = new WarLetters;
    if (letters_)
        for (int i = 0; i < 3; ++i)
            letters_->channels[i] = stage_.explosions[i];
    stage_.craters = craters_;
    for (int i = 0; i < 3; ++i) {
        // With low memory only the first explosion effect is made; the other two stay null.
        if (effects_[i] || (LowMemory && i > 0))
            continue;
        effects_[i] = new kelView;
        if (effects_[i]) {
            effects_[i]->InitAt(kExplosionPictures[i], 0, 0, 300);
            effects_[i]->Hide();
        }
        stage_.effects[i] = effects_[i];
    }
}

// The deck is built once; a later set-up only hides its cards.
void WarGame::BuildDeck() {
    if (!deck_) {
        deck_ = new WarDeck;
        if (deck_)
            deck_->Build();
    } else {
        for (int i = 0; i < deck_->Count(); ++i)
            deck_->Card(i)->Hide();
    }
}

void WarGame::SetupSeats() {
    for (int s = 0; s < 2; ++s)
        if (!seats_[s]) {
            seats_[s] = new WarPlayer;
            if (seats_[s]) {
                seats_[s]->SetIndex(s);
                seats_[s]->SetSeat(s == LOWER ? 1 : 0);
            }
        }
    for (int s : {LOWER, UPPER})
        if (seats_[s])
            seats_[s]->Setup();
    ReadSeatKinds();
}

// A seat without a character counts as a computer of the random kind. The rules and the seat
// object both keep the flag, so both are written here.
void WarGame::ReadSeatKinds() {
    for (int s = 0; s < 2; ++s) {
        BoardCharacter* c = Character(s);
        rules_.Seat(s).computer = !c || !c->IsHuman();
        rules_.Seat(s).kind = c ? c->GetKind() : KIND_RANDOM;
        if (seats_[s])
            seats_[s]->SetComputerFlag(rules_.Seat(s).computer ? 1 : 0);
    }
}

void WarGame::SetupTanks() {
    for (int s : {LOWER, UPPER}) {
        WarPlayer* seat = seats_[s];
        if (!seat)
            continue;
        if (!seat->GetTanks())
            seat->SetTanks(new TankGroup);
        if (TankGroup* g = seat->GetTanks()) {
            g->Setup(s == UPPER, &stage_);
            for (int i = 0; i < 3; ++i)
                if (Tank* t = g->At(i))
                    t->Show();
        }
    }
    // The groups can be linked only when both exist, hence after the loop.
    if (seats_[0] && seats_[1] && seats_[0]->GetTanks() && seats_[1]->GetTanks()) {
        seats_[0]->GetTanks()->SetOpposing(seats_[1]->GetTanks());
        seats_[1]->GetTanks()->SetOpposing(seats_[0]->GetTanks());
    }
}

void WarGame::SetupStacks() {
    for (int s : {LOWER, UPPER}) {
        WarHand* pile = seats_[s] ? seats_[s]->GetPile() : nullptr;
        WarStack* stack = pile ? pile->GetStack() : nullptr;
        if (!stack)
            continue;
        int y = s == UPPER ? 137 : 222;
        stack->SetView(CurrentCardBack());
        stack->SetCel(0);
        stack->SetPosition(30, y);
        stack->SetHome(30, y);
        stack->SetPriority(WarStack::kPriority);
        stack->Refresh();
    }
}

// Tanks drawn as the rules hold them: markings, wrecks, places.
void WarGame::ShowTanks() {
    for (int p = 0; p < 6; ++p)
        if (Tank* t = TankAt(p)) {
            // Script and mover go first, so that an animation still under way cannot move the tank
            // after it has been placed. The x comes from the tank's home, but the y from the
            // rules, which keep track of it during the game.
            t->SetScript(nullptr);
            t->SetMotion(nullptr);
            t->SetWreck(rules_.Tank(p).wreck);
            t->Reset();
            t->SetPosition(TankHome(p).x, rules_.Tank(p).y);
            t->SetAlpha(255);
            t->Show();
        }
}

// Showing a tank again lets it pick up a changed stage_.shadows. Hidden tanks are skipped, as Show
// would bring them back.
void WarGame::UpdateShadows() {
    for (int p = 0; p < 6; ++p)
        if (Tank* t = TankAt(p))
            if (t->IsVisible())
                t->Show();
}

// The two sides get opposite markings. The option is applied to the lower seat if a person sits
// there, otherwise to the upper: with tanks 1 and a person below, positions 3 to 5 get 1 and 0 to
// 2 get 0.
void WarGame::ApplyMarkings(int tanks) {
    int chosen = rules_.IsHuman(LOWER) ? LOWER : UPPER;
    int markings = tanks == 1 ? 1 : 0;
    for (int p = 0; p < 6; ++p)
        if (Tank* t = TankAt(p)) {
            int seat = p < 3 ? UPPER : LOWER;
            t->SetMarkings(seat == chosen ? markings : 1 - markings);
        }
}

void WarGame::ApplySettings() {
    WarOptions o = Options();
    ReadSeatKinds();
    if (room_) {
        if (o.background == 0)
            room_->SetBackground(kDesertTerrain);
        else if (o.background == 1)
            room_->SetBackground(kRockyTerrain);
        Game* shell = TheGame();
        kelPlane* plane = room_->FirstPlane();
        bool missing = !plane || !plane->GetBackgroundView() || !plane->GetBackgroundView()->GetSprite();
        // The player's own background also stands in for a terrain the packs lack.
        if ((o.background == 2 || (o.background < 2 && missing)) && shell)
            room_->SetBackground(shell->Background());
    }
    // Shadows go only with the two terrains, and not in the home space or home cabin. The tanks
    // read this through stage_, so it is set before they are shown again.
    stage_.shadows = o.background < 2 && !BoardRoom::IsHomeSpace() && !BoardRoom::IsHomeCabin();
    UpdateShadows();
    if (o.helicopter == 0 && helicopter_) {
        helicopter_->Hide();
        helicopter_->SetScript(nullptr);
        helicopter_->SetMotion(nullptr);
    }
    // Noted before the new settings go in. In mid-game the tanks are not redrawn, because
    // ShowTanks would strip them of running scripts and movers.
    bool wasPreGame = rules_.PreGame();
    rules_.ApplySettings(o);
    if (wasPreGame)
        ShowTanks();
    ApplyMarkings(o.tanks);
}

// ---- a game ---------------------------------------------------------------------------------

void WarGame::HideAllCards() {
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i) {
            deck_->Card(i)->SetMotion(nullptr);
            deck_->Card(i)->Hide();
        }
}

// Rebuilds both piles and the table list from the rules' card codes. The fill clears each card's
// owner, so the pile cards get their seat afterwards, while table cards are left with none. A code
// without a card is skipped.
void WarGame::SyncLists() {
    auto fill = [this](WarHand* list, const std::vector<uint8_t>& codes) {
        if (!list)
            return;
        list->RemoveAll();
        for (uint8_t code : codes)
            if (WarCard* card = Card(code)) {
                list->AddToEnd(card);
                card->SetOwner(nullptr);
            }
    };
    for (int s = 0; s < 2; ++s)
        if (seats_[s]) {
            fill(seats_[s]->GetPile(), rules_.Seat(s).pile);
            WarHand* pile = seats_[s]->GetPile();
            for (int i = 0; pile && i < pile->Count(); ++i)
                pile->Card(i)->SetOwner(seats_[s]);
        }
    std::vector<uint8_t> table;
    for (const TableCard& t : rules_.Table()) {
        table.push_back(t.code);
        if (WarCard* card = Card(t.code))
            card->SetFaceDownSlot(t.slot);
    }
    fill(table_, table);
}

void WarGame::RefreshCounts() {
    for (int s : {UPPER, LOWER})
        if (seats_[s])
            seats_[s]->ShowCount(static_cast<int>(rules_.Seat(s).pile.size()));
}

// The rules start over first, because the deck order, lists, counts and tanks below are all taken
// from them. The decision count is reset too, so that Resolve logs the new game's first decision.
void WarGame::NewGame() {
    rules_.NewGame();
    loggedDecisions_ = 0;
    if (letters_)
        letters_->Clear();
    stepsRunning_ = false;
    if (craters_)
        craters_->Clear();
    EnableInput(0);
    HideAllCards();
    if (deck_)
        deck_->TakeCodes(rules_.DeckCodes());
    SyncLists();
    RefreshCounts();
    rules_.ApplySettings(Options());
    ShowTanks();
    ApplyMarkings(Options().tanks);
    if (room_)
        room_->IdleChatter(1);
    Log("new game");
    kelScript* script = RoomScript();
    // Named before the sound starts, since the shuffle is given the script to cue when it ends.
    // Without a sound, Next moves on by itself.
    if (script)
        script->SetNextState(STATE_DEAL);
    kelSound* first = room_ ? room_->GetSoundA() : nullptr;
    if (first)
        first->Play(kShuffleSound, -1, script);
    else
        Next(STATE_DEAL);
}

void WarGame::Deal() {
    rules_.Deal();
    for (int s = 0; s < 2; ++s) {
        const std::vector<uint8_t>& pile = rules_.Seat(s).pile;
        for (size_t i = 0; i < pile.size(); ++i)
            if (WarCard* card = Card(pile[i])) {
                card->Hide();
                // Earlier cards get the higher priority. With 26 cards each, the upper pile runs
                // from 52 down to 27 and the lower from 26 down to 1.
                int dealt = s == UPPER ? static_cast<int>(i) : 26 + static_cast<int>(i);
                card->SetPriority(52 - dealt);
            }
    }
    SyncLists();
    // Needs the piles filled by SyncLists, as it ends by refreshing each stack.
    SetupStacks();
    RefreshCounts();
    Next(STATE_NEXT_TURN);
}

// Input is shut first and opened again only if the rules answer with the human state; for a
// computer the room script goes straight on to the state they name.
void WarGame::NextTurn() {
    RefreshCounts();
    EnableInput(0);
    int state = rules_.NextTurn();
    if (room_)
        room_->IdleChatter(1);
    if (state == STATE_HUMAN) {
        EnableInput(1);
        Log(rules_.Current() == UPPER ? "the upper seat's card" : "the person's card");
    }
    Next(state);
}

// Asks the rules again how the current turn should be played. CommitSeats uses it when a seat
// changes hands in the middle of a turn.
void WarGame::StartTurn() {
    int state = rules_.StartTurn();
    if (state == STATE_HUMAN) {
        EnableInput(1);
        Log(rules_.Current() == UPPER ? "the upper seat's card" : "the person's card");
    } else
        EnableInput(0);
    Next(state);
}

void WarGame::ComputerPlays() { PlayTopCard(); }

// Computer and person both lay their cards through here. The environment is filled in before the
// rules are asked, so that they work with the present settings; without a shell, animations count
// as on and the attitude as 7.
void WarGame::PlayTopCard() {
    Game* shell = TheGame();
    WarEnvironment& env = rules_.Environment();
    env.animations = !shell || shell->AnimationsOn() != 0;
    env.attitude = shell ? shell->CharacterAttitude() : 7;
    env.lowMemory = LowMemory;
    // Read before the play, so the log names the right seat even if the rules move the turn on.
    int seat = rules_.Current();
    PlayResult played = rules_.PlayTopCard();
    if (!played.played) {
        DebugPrintf("can't play card.\n");
        Log("no card to play: the game is over");
        // With no card to lay there is nothing to glide or resolve, so the script goes directly to
        // the steps.
        Next(STATE_STEPS);
        return;
    }
    char line[64];
    std::snprintf(line, sizeof line, "%s plays %d of suit %d", SeatName(seat), CodeRank(played.code),
                  CodeSuit(played.code));
    Log(line);
    PlaceCard(played);
}

// Input stays shut while the card glides, so a second press cannot play another. The lists are
// synced first, which moves the card from its pile to the table.
void WarGame::PlaceCard(const PlayResult& played) {
    EnableInput(0);
    WarCard* card = Card(played.code);
    SyncLists();
    RefreshCounts();
    if (!card) {
        // Without its sprite the card is decided at once, so the game goes on.
        DebugPrintf("card is null.\n");
        Next(STATE_RESOLVE);
        return;
    }
    card->SetPosition(played.fromX, played.fromY);
    if (kelSound* first = room_ ? room_->GetSoundA() : nullptr)
        first->Play(kCardSound);
    kelScript* script = RoomScript();
    // Set before the glide starts, because the mover is given the script to cue. The card sound
    // gets no script, so it cannot advance the game early.
    if (script)
        script->SetNextState(STATE_RESOLVE);
    card->MoveTo(played.x, played.y, script, played.faceUp ? 1 : 0);
    // Grows with the cards on the table, so later ones lie over earlier ones: with three there,
    // the priority is 504.
    card->SetPriority(static_cast<int>(rules_.Table().size()) + 501);
}

// The rules settle the table first; then lists and stacks are brought into line with whatever
// cards changed hands.
void WarGame::Resolve() {
    int state = rules_.Resolve();
    SyncLists();
    for (int s = 0; s < 2; ++s)
        if (seats_[s] && seats_[s]->GetPile() && seats_[s]->GetPile()->GetStack())
            seats_[s]->GetPile()->GetStack()->Refresh();
    const WarBattle& b = rules_.Battle();
    // The count changes only when something was decided, so a call that decides nothing adds no
    // line to the log.
    if (b.decisions != loggedDecisions_) {
        loggedDecisions_ = b.decisions;
        char line[96];
        std::snprintf(line, sizeof line, "decision %d: %s%s", b.decisions,
                      b.lastResult == 0 ? "upper takes" : (b.lastResult == 1 ? "lower takes" : "tie"),
                      rules_.GameOver() ? ", game over" : "");
        Log(line);
    }
    Next(state);
}

bool WarGame::IsHumanTurn() const { return rules_.IsHuman(rules_.Current()); }

// A child script on the room script means something is still playing out, so a card is refused
// even with input on.
bool WarGame::CanHumanPlay() {
    kelScript* script = RoomScript();
    return script && !script->GetScript() && inputOn_ && IsHumanTurn();
}

WarHand* WarGame::CurrentPile() {
    WarPlayer* seat = Seat(rules_.Current());
    return seat ? seat->GetPile() : nullptr;
}

void WarGame::PlayFromPile() { PlayCard(); }

// True means the press was accepted, not that a card was laid: PlayTopCard may still find none.
bool WarGame::PlayCard() {
    if (!CanHumanPlay())
        return false;
    PlayTopCard();
    return true;
}

// Saving is stricter than playing: during a war it stays disabled even while input is on. The
// rules must therefore be up to date before this is called.
void WarGame::EnableInput(int on) {
    inputOn_ = on != 0;
    BoardRoom::EnableSaveMenu(on && !rules_.Battle().warOn);
    if (os::Menu bar = os::GetMenu())
        os::EnableMenuItem(bar, kPlayCard, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

// No one is shown while DeckTop is 0 or more. The last character is remembered, so the room is
// told only of a change.
void WarGame::ShowTurnCharacter() {
    int current = rules_.Current();
    BoardCharacter* c = rules_.Seat(current).turn && rules_.DeckTop() < 0 ? Character(current) : nullptr;
    if (c != turnShown_ && room_) {
        room_->SetTurnCharacter(c);
        turnShown_ = c;
    }
}

// ---- the end of a game ----------------------------------------------------------------------

void WarGame::RecordStatistics() {
    for (int s : {UPPER, LOWER}) {
        BoardCharacter* c = Character(s);
        if (!c || !c->IsHuman())
            continue;
        uint8_t* block = c->GameBlock();
        PutI32(block, 20, GetI32(block, 20) + 1);
        if (!rules_.Tied() && rules_.Victor() == s)
            PutI32(block, 24, GetI32(block, 24) + 1);
        c->SaveGameBlock();
        char line[96];
        std::snprintf(line, sizeof line, "statistics of %.15s: played %d, taken %d", c->GetName(), GetI32(block, 20),
                      GetI32(block, 24));
        Log(line);
    }
}

void WarGame::ShowStandings() {
    if (!standings_)
        standings_ = new WarStandingsDialog;
    if (!standings_)
        return;
    WarStandingsData d;
    d.tied = rules_.Tied();
    // The victor fills the first row. In a tie the same call still settles the order, and d.tied
    // marks the result.
    int first = rules_.Victor(), second = Other(first);
    const WarBattle& b = rules_.Battle();
    int rows[2] = {first, second};
    for (int row = 0; row < 2; ++row) {
        int s = rows[row];
        if (BoardCharacter* c = Character(s))
            c->CopyName(d.names[row]);
        d.tanks[row] = rules_.Seat(s).tanksLeft;
        // Battles lost are the wars the seat did not win: with 5 wars and 3 won by the upper seat,
        // its row shows 2.
        d.battlesLost[row] = b.wars - (s == UPPER ? b.upperWars : b.lowerWars);
    }
    d.verb = BoardRoom::WinVerb(Character(first), 1);
    standings_->SetPicture(WarStandingsDialog::kPicture);
    standings_->Build(d);
    standings_->Center();
    standings_->ShowDialog(autoplay_);
    char line[64];
    std::snprintf(line, sizeof line, "game over: %s", d.tied ? "tied" : (first == UPPER ? "upper wins" : "lower wins"));
    Log(line);
}

// Brings everything that moves, sounds or waits to a halt but names no next state. The caller has
// to do that afterwards, or the room script stays idle.
void WarGame::StopAll() {
    rules_.ClearSteps();
    stepsRunning_ = false;
    if (helicopter_) {
        helicopter_->Hide();
        helicopter_->SetScript(nullptr);
        helicopter_->SetMotion(nullptr);
    }
    for (WarPlayer* seat : seats_)
        if (seat)
            seat->StopTankScripts();
    if (letters_)
        letters_->StopScripts();
    kelScript* script = RoomScript();
    if (script)
        script->ClearTimer();
    for (int s = 0; s < 2; ++s)
        if (BoardCharacter* c = Character(s))
            c->StopSpeech();
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i) {
            deck_->Card(i)->SetMotion(nullptr);
            deck_->Card(i)->SetCycler(nullptr);
        }
    if (room_) {
        if (room_->GetSoundA())
            room_->GetSoundA()->Stop();
        if (room_->GetSoundB())
            room_->GetSoundB()->Stop();
    }
    for (kelSound* e : stage_.explosions)
        if (e)
            e->Stop();
    if (script) {
        if (script->GetScript())
            script->SetScript(nullptr);
        // Cleared a second time, so that a timer set while the things above were being stopped
        // does not survive.
        script->ClearTimer();
    }
}

void WarGame::ConfirmNewGame() {
    if (ShowMessageBox(nullptr, "Are you sure you want to start\na new game?", "War",
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    if (room_ && room_->GetSave())
        room_->GetSave()->ClearRevert();
    // Must come before Next: StopAll clears the room script's timer and would wipe out the one
    // that starts the new game.
    StopAll();
    Next(STATE_SETUP);
}

void WarGame::CommitSeats() {
    // Noted before the seats are read again, as the answer depends on who sits there now.
    bool humanTurn = IsHumanTurn();
    for (int s = 0; s < 2; ++s)
        if (room_)
            room_->CommitSeat(s, Character(s));
    ReadSeatKinds();
    int current = rules_.Current();
    // If a computer has taken over from a person who was due to play, the game would wait for a
    // press that never comes, so the turn is started afresh. This is left out while steps run or
    // once the seat's lastCard is set.
    if (humanTurn && rules_.Seat(current).computer && !stepsRunning_ && rules_.Seat(current).lastCard == 0)
        StartTurn();
    ApplySettings();
}

// Only visible face-down cards on the table change their picture; a face-up one would lose its
// face. The piles are drawn by their stacks, which take the new back and are refreshed.
void WarGame::CardBackChanged(int backPicture) {
    if (table_)
        for (int i = 0; i < table_->Count(); ++i) {
            WarCard* card = table_->Card(i);
            if (!card->IsFaceUp() && card->IsVisible()) {
                card->SetView(backPicture);
                card->SetCel(0);
            }
        }
    for (WarPlayer* seat : seats_)
        if (seat && seat->GetPile() && seat->GetPile()->GetStack()) {
            WarStack* stack = seat->GetPile()->GetStack();
            stack->SetView(backPicture);
            stack->Refresh();
        }
}

// The piles and the table list share the deck's cards, so changing the deck is enough.
void WarGame::CardFacesChanged() {
    if (deck_)
        deck_->SetFaces(CurrentCardFaces());
}
