/*
 * Joins the rules of a pair-matching card game to what is on the screen: cards, seats, lights,
 * sounds and the standings dialog. The rules object decides what a chosen card means, and
 * CardChosen turns its answer into pictures and sounds. A match, the last card or a miss starts a
 * sub-script under the room script, which shows the result, updates the rules and then gives
 * control back by setting the room script's next state. The chosen cards are known by their
 * indices in the rules, so these must stay set until the cards have been dealt with.
 */
#include "games/memory/MemoryGame.h"

#include <cstdio>
#include <cstring>

#include "platform/Debug.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace memory;

namespace {

MemoryGame* g_game = nullptr;

int SceneDice(int n) { return scene::RandomBelow(n); }

// Null without a shell; callers then keep the present settings or work from a block of zeros.
uint8_t* PlayerBlock() {
    Game* shell = TheGame();
    return shell ? shell->Record().Block(kGame) : nullptr;
}

int SignedIn() {
    Game* shell = TheGame();
    return shell ? shell->CountSignedIn() : 1;
}

bool AnimationsOn() {
    Game* shell = TheGame();
    // Without a shell, animations count as on.
    return !shell || shell->AnimationsOn() != 0;
}

}  // namespace

MemoryGame* CurrentMemoryGame() { return g_game; }

// The room and the timer are borrowed: the destructor deletes neither.
MemoryGame::MemoryGame(BoardRoom* room, MemoryTimer* timer)
    : room_(room), timer_(timer), rules_(DeckSeed(), SceneDice) {
    wildSound_ = new kelSound;
    g_game = this;
    SetMemoryInput(this);
}

// Input and the turn character are released before the seats and the deck are deleted, so that
// neither leads to objects already gone. The input and the global pointer are cleared only if they
// still name this game, as a newer one may have taken them over.
MemoryGame::~MemoryGame() {
    if (MemoryInput() == this)
        SetMemoryInput(nullptr);
    if (room_)
        room_->SetTurnCharacter(nullptr);
    delete standings_;
    delete lights_;
    for (MemoryPlayer*& seat : seats_) {
        delete seat;
        seat = nullptr;
    }
    delete deck_;
    delete wildSound_;
    if (g_game == this)
        g_game = nullptr;
}

kelScript* MemoryGame::RoomScript() const { return room_ ? room_->GetScript() : nullptr; }

// Plans the room script's next state, to be entered when the ticks run out. Without a room script
// nothing happens.
void MemoryGame::Next(int state, int ticks) {
    if (kelScript* s = RoomScript()) {
        s->SetNextState(state);
        s->SetTimer(ticks);
    }
}

kelSound* MemoryGame::FirstSound() {
    kelGame* game = CurrentGame();
    return game ? game->GetSoundA() : nullptr;
}

void MemoryGame::Log(const char* text) const {
    ScriptLogAs("memory", text);
}

// ---- a game ---------------------------------------------------------------------------

void MemoryGame::ReadSettings() {
    if (const uint8_t* block = PlayerBlock())
        rules_.ReadSettings(block, SignedIn());
}

// The rules start first, because the deck and the seats are then built from their card set and
// player count. Without a player record the rules read a block of zeros.
void MemoryGame::NewGame() {
    uint8_t block[kBlockBytes] = {};
    if (const uint8_t* b = PlayerBlock())
        std::memcpy(block, b, kBlockBytes);
    rules_.NewGame(block, SignedIn());
    BuildDeck();
    for (bool& s : seen_)
        s = false;
    SetUpPlayers();
    BoardRoom::EnableSaveMenu(0);
    if (room_ && room_->GetSave())
        room_->GetSave()->ClearRevert();
    char line[96];
    std::snprintf(line, sizeof line, "new game: %d player%s, grid %d, deck %d, colour %d%s", rules_.Players(),
                  rules_.Players() == 1 ? "" : "s", rules_.Grid(), rules_.Difficulty(), rules_.Colour(),
                  rules_.WildDraw() ? ", wild cards" : "");
    Log(line);
}

void MemoryGame::Restart() {
    HighlightTurn(false);
    SetLocked(1);
    NewGame();
}

void MemoryGame::NewRound() {
    rules_.NewRound();
    if (deck_)
        deck_->Fill(rules_);
    for (bool& s : seen_)
        s = false;
    char line[64];
    std::snprintf(line, sizeof line, "round %d", rules_.Round());
    Log(line);
}

// The deck object is made once and filled again from the rules for later games.
void MemoryGame::BuildDeck() {
    if (!deck_)
        deck_ = new MemoryDeck;
    if (deck_) {
        DebugPrintf("WildCard: %d\n", rules_.WildDraw() ? 1 : 0);
        deck_->Fill(rules_);
    }
}

// Puts the cards on the board in the order the rules drew. Here k counts the places and index
// names the card in the deck; the two differ, so card data must be looked up by index.
void MemoryGame::LayOut() {
    rules_.LayOut();
    if (!deck_)
        return;
    deck_->MakeAllSelectable();
    GridShape g = memory::Grid(rules_.Grid());
    char row[128];
    int used = 0;
    for (int k = 0; k < rules_.LayoutCount(); ++k) {
        int index = rules_.LayoutAt(k);
        MemoryCard* card = Card(index);
        if (!card)
            continue;
        int x = 0, y = 0;
        rules_.PlaceXY(index, &x, &y);
        // Whatever the last turn left behind is undone: a script still running could go on
        // changing the card, and a fade may have left it partly transparent.
        card->SetScript(nullptr);
        card->SetAlpha(255);
        card->SetPosition(x, y);
        card->TurnFaceDown();
        used += std::snprintf(row + used, sizeof row - static_cast<size_t>(used), "%d ", rules_.Pair(index));
        // The pair numbers are gathered into one debug line for each row; with 4 columns a row
        // ends at k = 3, 7, 11 and so on.
        if ((k + 1) % g.columns == 0) {
            DebugPrintf("%s\n", row);
            used = 0;
        }
    }
}

void MemoryGame::SetUpPlayers() {
    for (int i = 0; i < 2; ++i) {
        if (!seats_[i])
            seats_[i] = new MemoryPlayer;
        if (seats_[i])
            seats_[i]->Init(i);
    }
    // The lights belong to the solo game only. They are dropped for each new game and the pointer
    // is cleared, so in a two-player game it stays null and CardChosen leaves them alone.
    delete lights_;
    lights_ = nullptr;
    if (rules_.Players() == 1) {
        BoardCharacter* c = Character(0);
        lights_ = new MemoryIndicator(c ? c->GetX() : MemoryPlayer::kSeatX[0], c ? c->GetY() : MemoryPlayer::kSeatY);
        if (lights_) {
            lights_->Reset();
            lights_->HideAll();
        }
        if (seats_[0]) {
            seats_[0]->ShowSoloScore(0, 0);
            seats_[0]->Show();
        }
    } else {
        for (MemoryPlayer* seat : seats_)
            if (seat) {
                seat->ShowMatches(0);
                seat->Show();
            }
    }
}

// With two players only the current seat's text is renewed, so this must run before the turn
// passes on. Both settling scripts call it in their first state.
void MemoryGame::UpdateScoreText() {
    MemoryPlayer* seat = GetCurrentPlayer();
    if (!seat)
        return;
    if (rules_.Players() == 1)
        seat->ShowSoloScore(rules_.Matches(0), rules_.Misses());
    else
        seat->ShowMatches(rules_.Matches(rules_.Current()));
}

void MemoryGame::HighlightTurn(bool on) {
    if (!room_)
        return;
    // A turn is marked only with two players; in a solo game the mark is cleared even when on is
    // true.
    room_->SetTurnCharacter(on && rules_.Players() == 2 ? Character(rules_.Current()) : nullptr);
}

// Asks the rules what the card means and acts on the answer. A first card just stays open, while
// the other accepted results start a sub-script that settles the turn.
void MemoryGame::CardChosen(MemoryCard* card) {
    if (!card)
        return;
    int index = card->GetDeckIndex();
    ChoiceResult r = rules_.Choose(index);
    // A refused card loses its script and lies face down again, so a turn already begun on it does
    // not go on to show its face.
    if (r.what == Choice::kIgnored) {
        card->SetScript(nullptr);
        card->TurnFaceDown();
        return;
    }
    if (index >= 0 && index < kMaxCards)
        seen_[index] = true;
    if (r.timerStarts && timer_)
        timer_->running = 1;
    if (r.wildSound && wildSound_)
        wildSound_->Play(kWildSound);
    char line[96];
    std::snprintf(line, sizeof line, "seat %d turns place %d (pair %d)", rules_.Current(), rules_.PlaceOf(index),
                  rules_.Pair(index));
    Log(line);
    kelScript* script = RoomScript();
    switch (r.what) {
    case Choice::kFirst:
        BoardRoom::EnableSaveMenu(0);
        break;
    case Choice::kLastCard:
        BoardRoom::EnableSaveMenu(0);
        Log("the last card leaves the board");
        if (script)
            script->SetScript(new MatchScript(this));
        break;
    case Choice::kMatch:
        // The partner is a third card that goes with the two chosen. The player did not click it,
        // so it has to be locked and turned up here.
        if (MemoryCard* partner = Card(r.partner)) {
            partner->SetSelectable(0);
            if (AnimationsOn())
                partner->SetScript(new WildCardBackToFrontScript);
            else
                partner->ShowFace();
        }
        if (r.tripletLit && lights_)
            lights_->LightNext(1);
        std::snprintf(line, sizeof line, "match for seat %d (%d)%s", rules_.Current(), rules_.Matches(rules_.Current()),
                      r.tripletLit ? ", a triplet" : "");
        Log(line);
        if (script)
            script->SetScript(new MatchScript(this));
        break;
    case Choice::kMiss:
        // The mark goes out while the two cards are still open; the seat itself changes later, in
        // the state that NoMatchScript sets.
        if (room_)
            room_->SetTurnCharacter(nullptr);
        Log("miss");
        if (script)
            script->SetScript(new NoMatchScript(this));
        break;
    default:
        break;
    }
}

void MemoryGame::RemoveChosen() { rules_.RemoveChosen(); }

void MemoryGame::ClearChosen() { rules_.ClearChosen(); }

// Changes only how the cards look; the rules are not told, so the choice and the matches stay as
// they were.
void MemoryGame::FlipAll(int faceUp) {
    for (int k = 0; k < rules_.LayoutCount(); ++k)
        if (MemoryCard* card = Card(rules_.LayoutAt(k))) {
            if (faceUp)
                card->ShowFace();
            else
                card->TurnFaceDown();
        }
}

void MemoryGame::GameOver() {
    char line[96];
    if (rules_.Players() == 1) {
        int score = rules_.Score();
        if (seats_[0])
            seats_[0]->RecordSoloGame(score);
        std::snprintf(line, sizeof line, "game over: score %d (%d matches, %d misses, %d triplets)", score,
                      rules_.Matches(0), rules_.Misses(), rules_.Triplets());
    } else {
        int m0 = rules_.Matches(0), m1 = rules_.Matches(1);
        // Each side needs strictly more matches to win, so at 6 to 6 both seats record a game
        // without a win.
        if (seats_[0])
            seats_[0]->RecordTwoPlayerGame(m0 > m1 ? 1 : 0);
        if (seats_[1])
            seats_[1]->RecordTwoPlayerGame(m1 > m0 ? 1 : 0);
        std::snprintf(line, sizeof line, "game over: %d to %d", m0, m1);
    }
    Log(line);
    // Logged after the results are recorded, so that the figures include the game just finished.
    for (int i = 0; i < rules_.Players(); ++i)
        if (BoardCharacter* c = Character(i)) {
            const uint8_t* b = c->GameBlock();
            std::snprintf(line, sizeof line, "statistics of %.15s: solo %d, high %d, total %d, two-player %d, wins %d",
                          c->GetName(), GetI32(b, kSoloGamesField), GetI32(b, kSoloHighField),
                          GetI32(b, kSoloTotalField), GetI32(b, kTwoPlayerGamesField), GetI32(b, kTwoPlayerWinsField));
            Log(line);
        }
    ShowStandings();
}

void MemoryGame::ShowStandings() {
    // The dialog is made at the first showing and built anew from fresh data each time after that.
    if (!standings_)
        standings_ = new MemoryStandingsDialog;
    if (!standings_)
        return;
    MemoryStandingsData d;
    d.players = rules_.Players();
    d.grid = rules_.Grid();
    d.difficulty = rules_.Difficulty();
    d.matches[0] = rules_.Matches(0);
    d.matches[1] = rules_.Matches(1);
    d.misses = rules_.Misses();
    d.triplets = rules_.Triplets();
    d.ticks = timer_ ? timer_->ticks : 0;
    for (int i = 0; i < 2; ++i)
        if (BoardCharacter* c = Character(i))
            c->CopyName(d.names[i]);
    standings_->SetPicture(d.players == 1 ? MemoryStandingsDialog::kSoloPicture
                                          : MemoryStandingsDialog::kTwoPlayerPicture);
    standings_->Build(d);
    standings_->Center();
    // The room script is named as caller before the dialog opens, so that it is in place however
    // soon the dialog closes.
    standings_->SetCaller(RoomScript());
    standings_->ShowDialog(autoplay_);
}

void MemoryGame::SettingsChanged() {
    const uint8_t* block = PlayerBlock();
    if (!block)
        return;
    // True means that the change needs a new game. The sub-script is dropped first, or a turn
    // still being settled would go on to work on the new game's cards. Otherwise only the deck's
    // colour is renewed.
    if (rules_.SettingsChanged(block)) {
        if (kelScript* s = RoomScript())
            s->SetScript(nullptr);
        Next(MEMORY_NEW_GAME);
        return;
    }
    if (deck_)
        deck_->SetColour(rules_.Colour());
}

// ---- settling a turn ------------------------------------------------------------------

int MemoryGame::FirstCardAlpha() const {
    MemoryCard* card = Card(rules_.FirstCard());
    // With no card the answer is 0, which makes MatchScript end its fade at once.
    return card ? card->GetAlpha() : 0;
}

void MemoryGame::FadeChosen(int alpha) {
    for (int index : {rules_.FirstCard(), rules_.SecondCard(), rules_.Partner()})
        if (MemoryCard* card = Card(index))
            card->SetAlpha(alpha);
}

void MemoryGame::HideChosen() {
    for (int index : {rules_.FirstCard(), rules_.SecondCard(), rules_.Partner()})
        if (MemoryCard* card = Card(index)) {
            // The script is stopped before the card is hidden, and full opacity comes back only
            // afterwards, so the faded card does not flash up again before it goes.
            card->SetScript(nullptr);
            card->Hide();
            card->SetAlpha(255);
        }
}

void MemoryGame::TurnChosenBack(bool animate) {
    // The partner is left out, because it is turned up only on a match.
    for (int index : {rules_.FirstCard(), rules_.SecondCard()})
        if (MemoryCard* card = Card(index)) {
            if (animate)
                card->SetScript(new FrontToBackScript);
            else
                card->TurnFaceDown();
        }
}

void MemoryGame::MakeChosenSelectable() {
    // The rules take the cards back into play first; the indices are still needed below, so
    // ClearChosen must come after this method.
    rules_.RestoreChosen();
    for (int index : {rules_.FirstCard(), rules_.SecondCard()})
        if (MemoryCard* card = Card(index))
            card->MakeSelectable();
}

// State 0 shows the score and waits, state 1 repeats until the cards have faded, and the last
// state takes them off the board and returns to the room script.
void MatchScript::SetState(int state) {
    kelScript::SetState(state);
    Game* shell = TheGame();
    int speed = shell ? shell->GameSpeed() : 0;
    switch (state) {
    case 0:
        game_->UpdateScoreText();
        // The wait grows with the speed value: 30 ticks at 0, 75 at 5.
        SetTimer(9 * speed + 30);
        // Skips the fade in state 1 and goes straight to clearing the cards.
        if (!AnimationsOn())
            SetNextState(2);
        break;
    case 1: {
        // The first card's opacity stands for all the chosen cards. At speed 0 it drops by 15 a
        // pass, from 255 to 240 and so on; the 17th pass reaches 0 and ends the fade. The speed
        // must stay below 15, or the value would never fall.
        int a = game_->FirstCardAlpha() - (15 - speed);
        if (a > 0) {
            game_->FadeChosen(a);
            SetNextState(1);
        } else {
            SetNextState(2);
        }
        SetTimer(0);
        break;
    }
    default:
        // The order matters: hiding and removing both need the chosen indices, which ClearChosen
        // then wipes.
        game_->HideChosen();
        game_->RemoveChosen();
        game_->ClearChosen();
        if (kelScript* room = game_->RoomScript()) {
            // The room's next state is set before the sub-script is taken off. Taking it off comes
            // last because it ends this script, so nothing after it may use the script's members.
            game_->Next(MEMORY_SETTLED);
            room->SetScript(nullptr);
        }
        break;
    }
}

// State 0 leaves both cards open for the player to remember, state 1 turns them back, and the last
// state returns them to play and passes on to the turn change.
void NoMatchScript::SetState(int state) {
    kelScript::SetState(state);
    Game* shell = TheGame();
    int speed = shell ? shell->GameSpeed() : 0;
    switch (state) {
    case 0:
        game_->UpdateScoreText();
        // 60 ticks at speed 0, 110 at speed 5.
        SetTimer(10 * speed + 60);
        break;
    case 1:
        if (AnimationsOn()) {
            game_->TurnChosenBack(true);
            // Gives the turning cards time before they can be chosen again; without animation they
            // lie face down at once and no wait is needed.
            SetTimer(10);
        } else {
            game_->TurnChosenBack(false);
            SetTimer(0);
        }
        if (kelSound* sound = game_->FirstSound())
            sound->Play(MemoryGame::kMissSound);
        break;
    default:
        game_->MakeChosenSelectable();
        game_->ClearChosen();
        if (kelScript* room = game_->RoomScript()) {
            // As in MatchScript, the next state is set first and the sub-script is dropped last.
            game_->Next(MEMORY_SWITCH_TURN);
            room->SetScript(nullptr);
        }
        break;
    }
}
