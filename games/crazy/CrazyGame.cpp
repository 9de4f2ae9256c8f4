/*
 * Joins the rules to the table on the screen. rules_ holds the hands, scores and turns, and the
 * methods here copy them into cards, piles, labels and dialogs. Control passes through the room
 * script: Next gives it a state and a timer, so StartHand leads to the deal, ScoreHand to the
 * finish, and FinishHand to the next hand or a new game. PrepareTable has to run before cards are
 * dealt, because it makes the seats, deck and piles the other methods use. Anything that abandons
 * play calls StopAll first and sets the new state afterwards.
 */
#include "games/crazy/CrazyGame.h"

#include <cstdio>
#include <cstring>

#include "games/crazy/CrazyDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace crazy;

namespace {

CrazyGame* g_current = nullptr;

// Gives the rules and the computer players the scene's random numbers through one plain function.
int SceneDice(int n) { return scene::RandomBelow(n); }

// South, north, east, west: the order seats are set up and committed in.
constexpr int kSetupOrder[4] = {SOUTH, NORTH, EAST, WEST};

}  // namespace

CrazyGame* CurrentCrazyGame() { return g_current; }

CrazyGame::CrazyGame(BoardRoom* room, kelSound* ownSound)
    : room_(room), ownSound_(ownSound), rules_(DeckSeed(), SceneDice) {
    // Registers the game for CurrentCrazyGame and as the receiver of input; the destructor
    // withdraws both, but only where they still point to this game.
    g_current = this;
    SetCrazyInput(this);
}

CrazyGame::~CrazyGame() {
    if (CrazyInput() == this)
        SetCrazyInput(nullptr);
    // The room lets go of its turn character while the seats still exist.
    if (room_)
        room_->SetTurnCharacter(nullptr);
    delete suitDialog_;
    delete standings_;
    for (CrazyPlayer*& p : seats_) {
        delete p;
        p = nullptr;
    }
    delete deck_;
    delete stock_;
    delete talon_;
    delete indicator_;
    delete eight_;
    delete animation_;
    delete morph_;
    delete ai_;
    if (g_current == this)
        g_current = nullptr;
}

BoardCharacter* CrazyGame::Character(int position) const {
    CrazyPlayer* p = Player(position);
    return p ? p->GetCharacter() : nullptr;
}

kelScript* CrazyGame::RoomScript() const { return room_ ? room_->GetScript() : nullptr; }

// Without a room script the call does nothing. The state is set before the timer, so the cue finds
// it in place.
void CrazyGame::Next(int state, int ticks) {
    if (kelScript* s = RoomScript()) {
        s->SetNextState(state);
        s->SetTimer(ticks);
    }
}

const char* CrazyGame::SeatName(int position) const {
    BoardCharacter* c = Character(position);
    return c ? c->GetName() : "";
}

void CrazyGame::Log(const char* text) const {
    ScriptLogAs("crazy", text);
}

CrazyStage CrazyGame::Stage() const {
    CrazyStage s;
    s.ownSound = ownSound_;
    s.firstSound = room_ ? room_->GetSoundA() : nullptr;
    s.animation = animation_;
    s.morph = morph_;
    // Before the talon is made, its home stands in for its position.
    s.talonX = talon_ ? talon_->GetX() : CrazyTalon::kHomeX;
    s.talonY = talon_ ? talon_->GetY() : CrazyTalon::kHomeY;
    return s;
}

// ---- options --------------------------------------------------------------------------

CrazyOptions CrazyGame::Options() const { return ReadGameOptions<CrazyOptions>(kGame); }

void CrazyGame::WriteOptions(const CrazyOptions& options) {
    WriteGameOptions(kGame, options);
}

int CrazyGame::ReadPlayerCount() {
    CrazyOptions o = Options();
    // The stored count is held to 2..4 and then raised to the number of people seated. With 2
    // stored and 3 people the result is 3, and the options are rewritten to match. Without a shell
    // one person is assumed.
    int players = o.players < 2 ? 2 : (o.players > 4 ? 4 : o.players);
    Game* shell = TheGame();
    int humans = shell ? shell->CountHumanSeats() : 1;
    if (players < humans)
        players = humans > 4 ? 4 : humans;
    if (players != o.players) {
        o.players = static_cast<int16_t>(players);
        WriteOptions(o);
    }
    return players;
}

void CrazyGame::ReadOptions() { rules_.ReadOptions(Options()); }

// ---- the table ------------------------------------------------------------------------

void CrazyGame::CreateGame() {
    PrepareTable();
    rules_.NewGame();
    UpdateScoreLabels();
    Log("new game");
}

// Runs for a new game and again before every hand, so each step must bear repeating: objects are
// made when absent and otherwise only reset.
void CrazyGame::PrepareTable() {
    int players = ReadPlayerCount();
    SetHumanInput(0);
    SetupNetWait();
    CreateMarkers();
    // The rules seat the players first, because SeatPlayers reads from them which seats are
    // active.
    rules_.SeatPlayers(players);
    SeatPlayers();
    CreateStockAndTalon();
    GatherCards();
    rules_.PrepareTable(Options(), players);
    // The deck takes its order from the rules, so it is arranged only after they have prepared the
    // table.
    deck_->Arrange(rules_);
    if (!ai_)
        ai_ = new CrazyAI(SceneDice);
    // Comes after the seating, since a seat's kind depends on both its character and its active
    // flag.
    ReadSeatKinds();
}

void CrazyGame::CreateMarkers() {
    if (!indicator_) {
        indicator_ = new CrazyTurnIndicator;
        if (indicator_)
            indicator_->InitAt(CrazyTurnIndicator::kPicture, CrazyTurnIndicator::kX, CrazyTurnIndicator::kY,
                               CrazyTurnIndicator::kPriority);
    }
    // The markers return to their starting look each time: the indicator is shown without a
    // script, while the eight, the animation and the morph view are hidden.
    if (indicator_) {
        indicator_->SetScript(nullptr);
        indicator_->SetCel(0);
        indicator_->Show();
    }
    if (!eight_) {
        eight_ = new CrazyEight;
        if (eight_)
            eight_->InitAt(CrazyEight::kPicture, CrazyEight::kX, CrazyEight::kY, CrazyEight::kPriority);
    }
    if (eight_) {
        eight_->SetCel(0);
        eight_->Hide();
    }
    if (!animation_) {
        animation_ = new kelActor;
        if (animation_)
            animation_->InitAt(0, 0, 500);
    }
    if (animation_) {
        animation_->SetCel(0);
        animation_->Hide();
    }
    if (!morph_) {
        morph_ = new kelView;
        if (morph_)
            morph_->InitAt(0, 0, 500);
    }
    if (morph_) {
        morph_->SetCel(0);
        morph_->Hide();
    }
}

void CrazyGame::CreateStockAndTalon() {
    // The deck is made before the talon, whose constructor is given it.
    if (!deck_) {
        deck_ = new CrazyDeck;
        if (deck_)
            deck_->Build();
    }
    if (!stock_) {
        stock_ = new CrazyStock(&rules_);
        if (stock_) {
            stock_->SetHome(CrazyStock::kHomeX, CrazyStock::kHomeY);
            stock_->SetView(CurrentCardBack());
            stock_->InitAt(CrazyStock::kHomeX, CrazyStock::kHomeY, 100);
        }
    }
    if (stock_) {
        // The stock stays hidden here; StartStarter refreshes it once the deal is over, and
        // StarterLanded does the same for the talon.
        stock_->Hide();
        if (stock_->GetThicknessView())
            stock_->GetThicknessView()->Hide();
    }
    if (!talon_) {
        talon_ = new CrazyTalon(&rules_, deck_);
        if (talon_) {
            talon_->SetHome(CrazyTalon::kHomeX, CrazyTalon::kHomeY);
            talon_->SetView(CurrentCardBack());
            talon_->InitAt(CrazyTalon::kHomeX, CrazyTalon::kHomeY, 500);
        }
    }
    if (talon_) {
        talon_->Hide();
        if (talon_->GetThicknessView())
            talon_->GetThicknessView()->Hide();
    }
}

void CrazyGame::SeatPlayers() {
    for (int position : kSetupOrder) {
        if (!seats_[position])
            seats_[position] = new CrazyPlayer;
        if (seats_[position])
            seats_[position]->Setup(position, rules_.Seat(position).active != 0);
    }
    for (int position = 0; position < 4; ++position)
        if (rules_.Seat(position).active)
            if (BoardCharacter* c = Character(position))
                seatKinds_[position] = static_cast<int16_t>(c->GetKind());
}

void CrazyGame::ReadSeatKinds() {
    for (int position = 0; position < 4; ++position) {
        BoardCharacter* c = Character(position);
        CrazySeat& s = rules_.Seat(position);
        // A person on an inactive seat does not count as a human player. A seat without a
        // character gets skill 1.
        s.human = c && c->IsHuman() && s.active ? 1 : 0;
        s.skill = c ? c->GetSkill() : 1;
        if (CrazyPlayer* p = Player(position))
            if (p->GetHand())
                p->GetHand()->SetKind(s.human ? 0 : 1);
    }
}

void CrazyGame::GatherCards() {
    if (!deck_)
        return;
    for (int i = 0; i < deck_->Count(); ++i)
        if (CrazyCard* c = deck_->Card(i)) {
            // Motion and cycling are dropped before hiding, so no card goes on moving from the
            // hand before.
            c->SetMotion(nullptr);
            c->SetCycler(nullptr);
            c->Hide();
        }
}

void CrazyGame::StartHand() {
    // Preparing the table again lets changed options and seats take effect with the new hand.
    PrepareTable();
    rules_.StartHand();
    GatherCards();
    SetHumanInput(0);
    for (int position = 0; position < 4; ++position) {
        // The hands are taken over from the rules, and the placing cursor goes back to the origin,
        // where the first card dealt will land.
        SyncHand(position);
        if (CrazyPlayer* p = Player(position))
            if (CrazyHand* h = p->GetHand())
                h->SetNext(h->OriginX(), h->OriginY());
    }
    // A card still being drawn when the last hand ended must not be settled in this one.
    cardInFlight_ = nullptr;
    UpdateScoreLabels();
    if (room_)
        room_->IdleChatter(1);
    char line[96];
    std::snprintf(line, sizeof line, "hand: %d players, %s, dealer %s", rules_.PlayerCount(),
                  rules_.Variant() ? "very crazy" : "normal", PositionName(rules_.Dealer()));
    Log(line);
    Next(STATE_DEAL);
}

// Copies in one direction only: the rules' hand is the truth and the hand on the screen follows
// it. Code that changes a hand in the rules has to call this before it uses the screen's hand.
void CrazyGame::SyncHand(int position) {
    CrazyPlayer* p = Player(position);
    if (p && p->GetHand() && deck_)
        p->GetHand()->Sync(rules_.Seat(position).hand, *deck_);
}

void CrazyGame::UpdateScoreLabels() {
    for (int position = 0; position < 4; ++position)
        if (CrazyPlayer* p = Player(position)) {
            p->SetScore(rules_.Seat(position).score);
            p->ShowScore(rules_.Seat(position).score);
        }
}

void CrazyGame::LayOutHands() {
    bool hot = HotSeat();
    for (int position = 0; position < 4; ++position) {
        CrazyPlayer* p = Player(position);
        if (!p || !p->GetHand())
            continue;
        SyncHand(position);
        // Only a person's hand is laid out with true, and in a hot seat game none is.
        p->GetHand()->LayOut(rules_.IsHuman(position) && !hot);
    }
}

void CrazyGame::UpdateTurnMarker() {
    // Until the deal is done the marker is left alone, because the deal script uses it to show the
    // dealer.
    if (!room_ || !rules_.DealDone())
        return;
    int current = rules_.Current();
    // Between turns there is no character, and the room's marker is cleared.
    BoardCharacter* c = rules_.ValidSeat(current) && rules_.Seat(current).isTurn ? Character(current) : nullptr;
    // The room is compared as well as the remembered character, so a turn character set elsewhere
    // is corrected too.
    if (c != turnShown_ || room_->GetTurnCharacter() != c) {
        turnShown_ = c;
        room_->SetTurnCharacter(c);
    }
}

void CrazyGame::SetHumanInput(int on) {
    // The save menu follows the input flag, so saving is possible only while a person may act.
    // Other code should change the flag through this method to keep the two together.
    rules_.SetHumanInput(on);
    BoardRoom::EnableSaveMenu(on);
}

// ---- stopping and a new game ----------------------------------------------------------

void CrazyGame::StopAll() {
    // The announcements still waiting are dropped first, so none of them begins while the rest is
    // being stopped.
    rules_.EmptyQueue();
    kelScript* script = RoomScript();
    if (script)
        script->ClearTimer();
    // Only the computer players' speech is cut off.
    for (int position = 0; position < 4; ++position)
        if (rules_.Seat(position).active && !rules_.IsHuman(position))
            if (BoardCharacter* c = Character(position))
                c->StopSpeech();
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i)
            if (CrazyCard* c = deck_->Card(i)) {
                // Motions and sounds may hold the script under the room script as their caller, so
                // they are stopped before that script is dropped below.
                c->SetMotion(nullptr);
                c->SetCycler(nullptr);
            }
    if (room_) {
        if (room_->GetSoundA())
            room_->GetSoundA()->Stop();
        if (room_->GetSoundB())
            room_->GetSoundB()->Stop();
    }
    if (ownSound_)
        ownSound_->Stop();
    if (script)
        script->SetScript(nullptr);
    // Nothing still running may cue the room script later.
    if (eight_)
        eight_->SetScript(nullptr);
    if (indicator_)
        indicator_->SetScript(nullptr);
    if (animation_)
        animation_->SetScript(nullptr);
}

void CrazyGame::ConfirmNewGame() {
    if (ShowMessageBox(nullptr, "Are you sure you want to start\na new game?", "Crazy Eights",
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    // StopAll clears the room script's timer, so it has to come before Next; the other way round
    // the new game's cue would be lost.
    StopAll();
    if (room_ && room_->GetSave())
        room_->GetSave()->ClearRevert();
    Next(STATE_NEW_GAME);
}

// ---- the end of a hand ----------------------------------------------------------------

void CrazyGame::ScoreHand() {
    int out = rules_.PlayerWhoWentOut();
    // The score is noted before the rules add to it, since the log reports the difference: 120
    // before and 185 after are logged as 65 points.
    int before = rules_.ValidSeat(out) ? rules_.Seat(out).score : 0;
    rules_.ScoreHand();
    char line[96];
    if (rules_.ValidSeat(out))
        std::snprintf(line, sizeof line, "hand over: %s went out, %d points", PositionName(out),
                      rules_.Seat(out).score - before);
    else
        std::snprintf(line, sizeof line, "hand over: all passed");
    Log(line);
    UpdateScoreLabels();
    // The finishing state is set before the announcement, which is handed the room script. With no
    // person as winner, the script is cued directly.
    Next(STATE_FINISH);
    int winner = rules_.Winner();
    kelScript* script = RoomScript();
    if (rules_.IsHuman(winner) && room_)
        room_->AnnounceTurn(script, SeatName(winner));
    else if (script)
        script->SetTimer(0);
}

void CrazyGame::FinishHand() {
    for (int position : {SOUTH, WEST, NORTH, EAST}) {
        // Every hand is brought up to date and turned face up before the standings appear.
        SyncHand(position);
        if (CrazyPlayer* p = Player(position))
            if (p->GetHand())
                p->GetHand()->ShowFaces();
    }
    int winner = rules_.Winner();
    // Statistics are recorded only when somebody has won the game, not after each hand. Without a
    // winner the next hand follows.
    if (winner != NO_SEAT) {
        char line[64];
        std::snprintf(line, sizeof line, "game over: %s wins", PositionName(winner));
        Log(line);
        RecordStatistics();
        ShowStandings();
        if (room_ && room_->GetSave())
            room_->GetSave()->ClearRevert();
        Next(STATE_NEW_GAME);
    } else {
        ShowStandings();
        Next(STATE_NEXT_HAND);
    }
}

void CrazyGame::ShowStandings() {
    // The dialog is made at its first use and kept; each call fills it with fresh data.
    if (!standings_) {
        standings_ = new CrazyStandingsDialog;
        if (!standings_)
            return;
        standings_->SetPicture(CrazyStandingsDialog::kPicture);
    }
    CrazyStandingsData data;
    for (int position = 0; position < 4; ++position) {
        if (BoardCharacter* c = Character(position))
            c->CopyName(data.names[position]);
        // Ends the name inside its 16 bytes whatever was copied. An empty seat keeps the empty
        // name it started with.
        data.names[position][15] = 0;
        data.points[position] = static_cast<int16_t>(rules_.HandValue(position));
        data.scores[position] = rules_.Seat(position).score;
    }
    data.winner = rules_.Winner();
    // The verb is asked for only when there is a winner, since it depends on that character.
    if (data.winner != NO_SEAT)
        data.winVerb = BoardRoom::WinVerb(Character(data.winner), 1);
    data.allPassed = rules_.AllPassed();
    data.handOver = rules_.HandOver() != 0;
    data.winningScore = static_cast<int16_t>(rules_.WinningScore());
    data.players = rules_.PlayerCount();
    standings_->Build(data);
    standings_->Center();
    standings_->Open(autoplay_);
}

void CrazyGame::RecordStatistics() {
    int winner = rules_.Winner();
    for (int position = 0; position < 4; ++position) {
        BoardCharacter* c = Character(position);
        // Only people at active seats have games and wins counted.
        if (!rules_.Seat(position).active || !c || !c->IsHuman())
            continue;
        uint8_t* block = c->GameBlock();
        if (!block)
            continue;
        // Each person's games go up by one and only the winner's wins do, at the offsets
        // CrazyOptions uses for them. The block is changed in place and then saved.
        rec::SetI32(block + 12, rec::GetI32(block + 12) + 1);
        if (position == winner)
            rec::SetI32(block + 16, rec::GetI32(block + 16) + 1);
        c->SaveGameBlock();
        char line[96];
        std::snprintf(line, sizeof line, "statistics of %s: games %d won %d", c->GetName(), rec::GetI32(block + 12),
                      rec::GetI32(block + 16));
        Log(line);
    }
}

// ---- seats and settings from the dialogs ----------------------------------------------

void CrazyGame::CommitSeats() {
    if (!room_)
        return;
    // Who was a person is noted before the seats are committed, so the change can be seen
    // afterwards.
    bool humanBefore[4], changed = false;
    for (int position = 0; position < 4; ++position) {
        BoardCharacter* c = Character(position);
        humanBefore[position] = c && c->IsHuman();
    }
    // The room's seat index follows the setup order, not the position numbers: index 0 is south
    // and index 1 is north.
    for (int index = 0; index < 4; ++index)
        room_->CommitSeat(index, Character(kSetupOrder[index]));
    for (int position = 0; position < 4; ++position) {
        BoardCharacter* c = Character(position);
        if (c)
            seatKinds_[position] = static_cast<int16_t>(c->GetKind());
        if ((c && c->IsHuman()) != humanBefore[position])
            changed = true;
    }
    BoardCharacter* east = Character(EAST);
    BoardCharacter* west = Character(WEST);
    // East is filled before west: with east empty the count is 2 whatever west holds, and with
    // only west empty it is 3.
    int players = !east || east->IsEmpty() ? 2 : (!west || west->IsEmpty() ? 3 : 4);
    CrazyOptions o = Options();
    o.players = static_cast<int16_t>(players);
    WriteOptions(o);
    // The rules learn the new kinds before HotSeat is asked and before the settings are applied.
    ReadSeatKinds();
    if (HotSeat())
        for (int position = 0; position < 4; ++position)
            if (position != rules_.Current())
                if (CrazyPlayer* p = Player(position))
                    if (p->GetHand())
                        p->GetHand()->ShowBacks();
    if (Game* shell = TheGame())
        shell->SaveUserRecord();
    // A swap between a person and a computer player restarts the game only before play has begun.
    // Otherwise the game goes on with the new settings.
    if (rules_.PreGame() && changed) {
        StopAll();
        Next(STATE_NEW_GAME);
    } else {
        SettingsChanged();
    }
}

void CrazyGame::SettingsChanged() {
    ReadOptions();
    // A changed player count also restarts only before play; later it waits in the options until
    // PrepareTable reads it for the next hand.
    if (rules_.PreGame() && ReadPlayerCount() != rules_.PlayerCount()) {
        if (kelScript* s = RoomScript())
            s->SetScript(nullptr);
        StopAll();
        Next(STATE_NEW_GAME);
    }
}

void CrazyGame::CardBackChanged(int backPicture) {
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i) {
            CrazyCard* c = deck_->Card(i);
            if (!c)
                continue;
            c->SetBackPicture(backPicture);
            // Each card gets the new back, but only those now lying back up are redrawn; hidden
            // and face-up cards show it when they are next turned.
            if (c->IsVisible() && !c->IsFaceUp())
                c->ShowBack();
        }
    if (stock_) {
        // The visibility is noted first, so that a stock hidden before the change is hidden again
        // before it is refreshed.
        bool shown = stock_->IsVisible();
        stock_->SetView(backPicture);
        if (!shown)
            stock_->Hide();
        stock_->Refresh();
    }
}

void CrazyGame::CardFacesChanged() {
    int faces = CurrentCardFaces();
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i) {
            CrazyCard* c = deck_->Card(i);
            if (!c)
                continue;
            c->SetFacePicture(FacePicture(faces, c->GetSuit(), c->GetRank()));
            // Only cards lying face up are redrawn; the others keep the new picture for when they
            // are turned.
            if (c->IsVisible() && c->IsFaceUp())
                c->ShowFace();
        }
    if (talon_ && RankOf(rules_.TalonTop()) != EIGHT)
        talon_->Refresh(animation_, morph_);
}
