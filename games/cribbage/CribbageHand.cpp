// The hand flow of the Cribbage table: the steps the room script calls, from
// the deal through the discards, the cut, the pegging and the show, and the
// table objects that show them.
#include <cstdio>
#include <cstring>

#include "games/cribbage/CribbageBoard.h"
#include "games/cribbage/CribbageDialogs.h"
#include "games/cribbage/CribbageGame.h"
#include "games/cribbage/CribbagePlayer.h"
#include "games/cribbage/CribbageTable.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Random.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelScript.h"
#include "scene/kelText.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace crib;

namespace {

// Carries a hand from the shuffled deck to the counted crib, one room script step at a time. A
// step changes the state, brings cards and views in line with it, and names the next state with
// GoTo. Where GoTo gets -1 ticks, the script is cued separately: by a timer, by an announcement,
// by a peg movement or by a player's action. ContinueHand is the junction that reads from the
// state how far the hand has come. The state names cards by their position in the deck, so deck
// order and state must agree throughout the hand.
constexpr int kSoundBigCount = 4027;
constexpr int kSoundZeroCount = 4029;
constexpr int kStarterPriority = 5;

}  // namespace

// ---- the seats -----------------------------------------------------------------------

void Cribbage_Game::CueForCurrent() {
    CribPlayer* p = Current();
    if (kelScript* s = Script())
        s->SetTimer(p && p->IsHuman() ? 0 : BoardRoom::SpeedDelay(1));
}

BoardCharacter* Cribbage_Game::Character(int seat) const {
    CribPlayer* p = Player(seat);
    return p ? p->GetCharacter() : nullptr;
}

CribHand* Cribbage_Game::HandOf(int seat) const {
    CribPlayer* p = Player(seat);
    return p ? p->GetHand() : nullptr;
}

void Cribbage_Game::SyncHand(int seat) {
    CribHand* hand = HandOf(seat);
    if (!hand || !deck_)
        return;
    const SeatState& s = state_.seats[seat & 1];
    // Fill comes first because the loop pairs table card i with s.hand[i]; the flags are then
    // worked out afresh from the state, which overrides whatever the cards carried.
    hand->Fill(s.hand, s.count, *deck_);
    for (int i = 0; i < hand->Count(); ++i)
        if (CribCard* c = hand->CardAt(i)) {
            c->SetHand(seat);
            c->inTray = state_.InTray(s.hand[i]) ? 1 : 0;
            c->played = state_.IsPlayed(s.hand[i]) ? 1 : 0;
            c->inCrib = 0;
        }
}

void Cribbage_Game::SyncTray() {
    state_.trayCount = 0;
    // The search runs by deck position and stops at two cards, so the tray is in deck order, not
    // in the order of the drops: cards at 30 and then 12 give 12, 30.
    for (int p = 0; deck_ && p < deck_->Count() && state_.trayCount < 2; ++p)
        if (CribCard* c = deck_->CardAt(p); c && c->inTray)
            state_.tray[state_.trayCount++] = static_cast<uint8_t>(p);
}

// A missing seat does not count against the result, so the answer is also true before any seat
// exists. IsHotSeat therefore checks both seats itself.
bool Cribbage_Game::AllHuman() const {
    for (CribPlayer* p : players_)
        if (p && !p->IsHuman())
            return false;
    return true;
}

bool Cribbage_Game::IsHotSeat() const { return !NetworkSessionExists() && players_[0] && players_[1] && AllHuman(); }

void Cribbage_Game::TellHotSeatPlayer(const char* before, const char* after) {
    char name[BoardCharacter::kNameWidth] = "";
    CopySeatName(Character(state_.current), name);
    char text[96];
    std::snprintf(text, sizeof text, "%s%s%s", before, name, after);
    scene::MessageBox(text, "Cribbage", MB_TASKMODAL | MB_OK);
}

bool Cribbage_Game::IsHumanSeat(int seat) const {
    CribPlayer* p = Player(seat);
    return p && p->IsHuman();
}

bool Cribbage_Game::IsLocalHuman(int seat) const {
    CribPlayer* p = Player(seat);
    if (!p || !p->IsHuman())
        return false;
    // Outside a network game LocalSeat is -1 and every person's seat is local; in one, only the
    // seat of this machine is.
    int local = LocalSeat();
    return local < 0 || local == seat;
}

// ---- the hand ------------------------------------------------------------------------

void Cribbage_Game::StartHand() {
    busy_ = 0;
    state_.dealComplete = 0;
    state_.firstCountDone = 0;
    humanMayAct_ = 0;
    state_.gameOver = 0;
    state_.matchOver = 0;
    lastCardPending_ = 0;
    restartWithoutAsking_ = 0;
    starter_ = nullptr;
    // ContinueHand takes a starter below 0 to mean that the cut is still to come.
    state_.starter = -1;
    BoardRoom::EnableSaveMenu(0);
    PrepareDeck();
    TREL* session = NetworkSessionExists() ? CurrentTREL() : nullptr;
    // The seats are made on the first hand and kept for later ones. Setup runs in its own loop,
    // after both seats exist.
    if (!players_[0]) {
        for (int i = 0; i < kSeats; ++i)
            players_[i] = new CribPlayer(this, i);
        if (session) {
            session->OpenChatLog(100, 300, 5);
            SendPlayerInfo();
        }
        for (int i = 0; i < kSeats; ++i)
            if (players_[i])
                players_[i]->Setup(i);
    }
    // In a network game the options and the random number travel together in one move, so the two
    // machines do not each draw their own. The machine that does not send only declares itself
    // ready, and the local start below is skipped.
    if (session) {
        if (IsMyTurn() || !AllHuman()) {
            ReadOptions();
            SendMove(CribMove::Seed(state_.options, RandomBelow(10)));
        } else {
            SetReadyForMessages(1);
        }
        return;
    }
    ReadOptions();
    // NewHand must come before ChooseDealer, which places the crib that NewHand creates.
    NewHand();
    ChooseDealer();
    if (room_)
        room_->IdleChatter(1);
}

void Cribbage_Game::NewHand() {
    // Read before state_.NewHand() starts the hand; ChooseDealer recognises the same first hand by
    // a count of 1.
    bool first = state_.handsDealt == 0;
    BuildTable();
    for (int i = 0; i < kSeats; ++i)
        if (players_[i])
            players_[i]->ChooseTrack();
    state_.NewHand();
    // Only the first hand puts the pegs on the board afresh; on later hands they stay where the
    // scoring left them.
    if (first) {
        for (CribPlayer* p : players_)
            if (p)
                p->PlacePegs();
        ClearScoreEvents();
        pegBreakdown_ = PegBreakdown();
        HideScoreBubble();
    }
    if (!crib_ && (crib_ = new CribHand))
        crib_->Setup(CribHand::kCrib, 0);
    if (crib_)
        crib_->Clear();
    for (int i = 0; i < kSeats; ++i)
        if (CribHand* h = HandOf(i))
            h->Clear();
    HideTableViews();
    if (boardView_)
        boardView_->Show();
    playedCards_.RemoveAll();
}

void Cribbage_Game::HideTableViews() {
    if (goButton_) {
        goButton_->Disable();
        goButton_->Hide();
    }
    if (stockView_)
        stockView_->Hide();
    if (stockBaseView_)
        stockBaseView_->Hide();
    if (tray_)
        tray_->Setup();
    if (trick_)
        trick_->Reset();
    if (countView_)
        countView_->Hide();
    if (countText_)
        countText_->Hide();
}

void Cribbage_Game::PrepareDeck() {
    if (!deck_)
        deck_ = new Cribbage_Deck;
    if (!deck_)
        return;
    for (int i = 0; i < deck_->Count(); ++i)
        if (CribCard* c = deck_->CardAt(i))
            c->Reset();
    if (trick_)
        trick_->HideMarkers();
    // The cards are reset before the shuffle, and the order it leaves is the one SendDeal passes
    // on as codes. Positions run from 0 to 51, so 51 is the top of a full deck.
    deck_->Shuffle();
    deck_->SetTop(51);
}

void Cribbage_Game::ChooseDealer() {
    // A random dealer is drawn only for the first hand, when the option decides the deal and is
    // set to 2. In the other cases 0 is passed and no random number is used up.
    int random = state_.dealerByOption && state_.handsDealt == 1 && state_.options.firstDealer == 2 ? RandomBelow(2)
                                                                                                    : 0;
    state_.ChooseDealer(random);
    if (room_)
        room_->SetTurnCharacter(Character(state_.current));
    // The crib lies at the dealer's hand, so it can be placed only after the state has settled who
    // deals.
    PlaceCrib();
    if (room_)
        room_->ShowTurnMarker(Character(state_.current));
}

void Cribbage_Game::SwitchTurn() {
    state_.SwitchTurn();
    if (room_)
        room_->SetTurnCharacter(Character(state_.current));
}

void Cribbage_Game::PlaceCrib() {
    if (!crib_)
        return;
    int dealer = state_.Dealer();
    CribHand* dealerHand = HandOf(dealer);
    if (dealerHand) {
        // The crib follows the dealer's hand at a fixed offset: a hand at 200, 300 puts it at 380,
        // 285.
        crib_->SetX(dealerHand->GetX() + 180);
        crib_->SetY(dealerHand->GetY() - 15);
    }
    crib_->Clear();
    if (!deck_)
        return;
    for (int i = 0; i < state_.cribCount; ++i) {
        CribCard* c = deck_->CardAt(state_.crib[i]);
        if (!c)
            continue;
        c->inCrib = 1;
        c->inTray = 0;
        // A crib card belongs to neither seat, so its seat is -1, and any movement still running
        // is dropped before the card is placed.
        c->SetHand(-1);
        c->SetMotion(nullptr);
        c->SetPriority(crib_->NextPriority());
        crib_->AddToEnd(c);
        c->SetPosition(crib_->GetNextX(), crib_->GetNextY());
        crib_->AdvanceCursor();
        // After the game the crib lies open. During a hand a card already face up stays so, except
        // while restoring, when every crib card is turned down.
        if (state_.gameOver)
            c->ShowFace();
        else if (!c->IsFaceUp() || state_.restoring)
            c->ShowBack();
    }
}

void Cribbage_Game::SendDeal() {
    if (!IsMyTurn()) {
        SetReadyForMessages(1);
        return;
    }
    // The whole deck order goes into the move, so whoever applies it deals the same cards. Without
    // a deck object the unshuffled order is sent.
    uint8_t codes[kDeckSize];
    if (deck_)
        deck_->Codes(codes);
    else
        BuiltDeck(codes);
    SendMove(CribMove::Deal(codes));
}

void Cribbage_Game::DealCard(int seat, kelScript* script) {
    // The position is read before DealNext, which takes that card off the top. The receiver comes
    // from the state's own dealing order, not from the argument.
    int position = state_.deckTop;
    int receiver = state_.DealNext();
    CribCard* card = deck_ && position >= 0 ? deck_->CardAt(position) : nullptr;
    CribHand* hand = HandOf(receiver);
    BoardCharacter* dealer = Character(state_.Dealer());
    (void)seat;
    // With no card or hand to show, the script is still cued, or the deal would stop here.
    if (!card || !hand) {
        if (script)
            script->SetTimer(0);
        return;
    }
    if (dealer)
        card->SetPosition(dealer->AnchorX(), dealer->AnchorY());
    // The target is read before the cursor moves on to the next card's place. SyncHand then
    // rebuilds the hand including the new card, so the count used below already contains it.
    int x = hand->GetNextX(), y = hand->GetNextY();
    hand->AdvanceCursor();
    SyncHand(receiver);
    card->SetPriority(state_.seats[receiver].count + 5);
    int dealtToHand = state_.seats[receiver].count;
    // In a hot-seat game everything is dealt face down. Otherwise the first FaceDownCount cards
    // are: with 6, cards one to six show their backs, and with 0 the whole hand is open.
    if (IsHotSeat() || (hand->FaceDownCount() > 0 && dealtToHand <= hand->FaceDownCount()))
        card->ShowBack();
    else
        card->ShowFace();
    int speed = BoardRoom::SpeedDelay(0);
    if (speed == 1) {
        card->MoveCard(x, y, speed, script);
        return;
    }
    card->MoveCard(x, y, 0, script);
}

// Finds the next step from the state alone, and the order of the tests matters: crib not full, no
// starter, no card played, announcements waiting, and last the points of the card just played.
// Each earlier test rules out a stage that the later ones take for granted.
void Cribbage_Game::ContinueHand() {
    if (state_.cribCount < kKept) {
        if (stockView_)
            stockView_->Show();
        if (stockBaseView_)
            stockBaseView_->Show();
        if (state_.options.rankOrder != 0)
            for (int i = 0; i < kSeats; ++i)
                if (IsLocalHuman(i))
                    if (CribHand* h = HandOf(i))
                        h->Relayout(state_.options.rankOrder, BoardRoom::SpeedDelay(3));
        // With two persons at one machine there is no computer discard to wait for. Both hands are
        // turned down before the first player is called.
        if (IsHotSeat()) {
            for (int i = 0; i < kSeats; ++i)
                if (CribHand* h = HandOf(i))
                    h->HideFaces();
            SwitchTurn();
            GoTo(CS_PROMPT_DISCARD, 0);
        } else {
            GoTo(CS_COMPUTER_DISCARDS, 0);
        }
        return;
    }
    if (state_.starter < 0) {
        if (IsHotSeat())
            for (int i = 0; i < kSeats; ++i)
                if (CribHand* h = HandOf(i))
                    h->HideFaces();
        // From here on SettingsChanged no longer applies a new track or peg colour.
        state_.preGame = 0;
        GoTo(CS_CUT, 0);
        return;
    }
    if (state_.playedCount == 0) {
        if (goButton_ && goButton_->IsHidden())
            goButton_->Show();
        if (countView_)
            countView_->Show();
        ShowCountText();
        GoTo(CS_PEG_TURN, -1);
        CueForCurrent();
        return;
    }
    // The step names itself as the next state and so comes back until the queue is empty. The
    // points are added only after that, so an announcement is heard before its pegs move.
    if (eventCount_ > 0) {
        GoTo(CS_CONTINUE, -1);
        AnnounceScore(EVENT_NONE, Script());
        return;
    }
    int seat = state_.current;
    int points = state_.Current().points;
    if (state_.AllPlayed()) {
        busy_ = 0;
        // Set when a computer laid the last card and the count is not 31: a hand ending on 25 sets
        // it, one ending on 31 does not.
        if (!Current()->IsHuman() && state_.pile.count != 31)
            lastCardPending_ = 1;
        GoTo(CS_COUNT_HAND, -1);
    } else {
        GoTo(CS_NEXT_PEG_TURN, -1);
    }
    // The next state is already named, so the script goes on there when the peg movement ends.
    // Without points there is nothing to wait for and it is cued at once.
    if (points > 0) {
        state_.AddScore(seat, points);
        Log("cribbage: pegged");
        if (kelScript* s = Script())
            s->SetScript(new MovePegScript(0, 0, 0));
        return;
    }
    if (kelScript* s = Script())
        s->SetTimer(0);
}

void Cribbage_Game::ComputerDiscards() {
    for (int seat = 0; seat < kSeats; ++seat) {
        CribPlayer* p = players_[seat];
        // A seat that no longer holds the full deal has already discarded and is passed over,
        // which lets the step run again on a hand in progress.
        if (!p || p->IsHuman() || state_.seats[seat].count != kDealt)
            continue;
        if (state_.current != seat)
            SwitchTurn();
        // The next state is named before the computer chooses, so the script already points to the
        // person's prompt while the discard is carried out.
        GoTo(CS_PROMPT_DISCARD, -1);
        p->ChooseCrib();
        state_.seats[seat].cribDone = 1;
        return;
    }
    GoTo(CS_PROMPT_DISCARD, 0);
}

void Cribbage_Game::PromptDiscard() {
    // The turn passes from a computer to the person and, in a network game, to this machine's own
    // seat, so each machine prompts its own player.
    if (Current() && !Current()->IsHuman())
        SwitchTurn();
    int local = LocalSeat();
    if (local >= 0 && state_.current != local)
        SwitchTurn();
    if (room_)
        room_->SetTurnCharacter(Character(state_.current));
    if (state_.Current().count == kDealt && tray_)
        tray_->Show();
    // The box comes before the faces, so the cards turn up only after the named player has
    // answered it.
    if (IsHotSeat()) {
        TellHotSeatPlayer("Select your two crib cards ", ".");
        if (CribHand* h = HandOf(state_.current))
            h->ShowFaces();
    }
    humanMayAct_ = 1;
    SetReadyForMessages(1);
    BoardRoom::EnableSaveMenu(1);
    Log("cribbage: the person's discard");
}

void Cribbage_Game::CutStarter() {
    // ContinueHand comes next and, finding a starter but no played card, opens the pegging.
    GoTo(CS_CONTINUE, -1);
    bool heels = state_.CutStarter();
    if (room_)
        room_->SetTurnCharacter(Character(state_.current));
    starter_ = deck_ ? deck_->CardAt(state_.starter) : nullptr;
    if (starter_) {
        // The starter lies exactly on the stock, and its priority of 5 puts it above the stock's
        // 2.
        starter_->SetPosition(kStockX, kStockY);
        starter_->SetPriority(kStarterPriority);
        starter_->ShowFace();
    }
    char line[64], name[4];
    CardText(state_.CodeAt(state_.starter), name);
    std::snprintf(line, sizeof line, "cribbage: starter %s", name);
    Log(line);
    if (!heels) {
        if (kelScript* s = Script())
            s->SetTimer(0);
        return;
    }
    // A jack turned up is "his heels" and scores for the dealer, who is the other seat at this
    // point. That seat speaks only if it is a computer; the pegs move in either case.
    ShowScoreBubble(1, 0, -1);
    if (!Other()->IsHuman())
        AnnounceScore(EVENT_HEELS, nullptr);
    if (kelScript* s = Script())
        s->SetScript(new MovePegScript(0, 1, 0));
}

void Cribbage_Game::StartPegTurn() {
    ClearScoreEvents();
    pegBreakdown_ = PegBreakdown();
    CribPlayer* current = Current();
    if (current && !current->IsHuman()) {
        HideScoreBubble();
        // Named before PlayTurn, so a card laid by the computer leads straight to its scoring.
        GoTo(CS_SCORE_PLAY, -1);
        // If no card was played, Go is announced unless the opponent has already said it; in that
        // case the script simply moves on.
        if (!current->PlayTurn()) {
            if (!state_.OtherSeat().goFlag)
                AnnounceScore(EVENT_GO, Script());
            else if (kelScript* s = Script())
                s->SetTimer(0);
        }
        busy_ = 0;
        return;
    }
    if (IsHotSeat()) {
        // hotSeatTold_ remembers who was called last, so a player with several turns in a row sees
        // the box once. The first card of a hand always brings it up again.
        if (hotSeatTold_ != state_.current || state_.playedCount == 0) {
            TellHotSeatPlayer("It's ", "'s turn.");
            hotSeatTold_ = state_.current;
        }
        if (CribHand* h = HandOf(state_.current))
            h->ShowFaces();
    }
    // A person either may play a card or gets the Go button, never both, so Go cannot be pressed
    // while a card fits.
    if (state_.CanPlay(state_.current)) {
        if (goButton_)
            goButton_->Disable();
        state_.goButton = 0;
        humanMayAct_ = 1;
    } else {
        if (goButton_)
            goButton_->Enable();
        state_.goButton = 1;
    }
    SetReadyForMessages(1);
    BoardRoom::EnableSaveMenu(1);
    busy_ = 0;
    Log(state_.goButton ? "cribbage: the person's go" : "cribbage: the person's card");
}

void Cribbage_Game::ScorePeggedCard() {
    if (goButton_)
        goButton_->Disable();
    state_.goButton = 0;
    ShowCountText();
    ClearScoreEvents();
    if (CribHand* h = HandOf(state_.current))
        h->Relayout(state_.options.rankOrder, BoardRoom::SpeedDelay(3));
    // The card is only valued and announced here. ContinueHand adds the points to the score
    // afterwards, so adding them here as well would count them twice.
    PegScore score = state_.ScorePlay();
    pegBreakdown_ = score.parts;
    QueueScoreEvent(score);
    ShowScoreBubble(0, 0, -1);
    GoTo(CS_CONTINUE, -1);
    if (eventCount_ > 0)
        AnnounceScore(EVENT_NONE, Script());
    else if (kelScript* s = Script())
        s->SetTimer(0);
}

void Cribbage_Game::NextPegTurn() {
    GoTo(CS_PEG_TURN, -1);
    // Both hands are turned down between turns; StartPegTurn opens only the hand of the player it
    // calls.
    if (IsHotSeat())
        for (int i = 0; i < kSeats; ++i)
            if (CribHand* h = HandOf(i))
                h->HideFaces();
    // Read before the state moves on, because that step can start a new count and the 31 would be
    // lost.
    bool at31 = state_.pile.count == 31;
    GoOutcome go = state_.NextPegTurn();
    if (room_)
        room_->SetTurnCharacter(Character(state_.current));
    if (at31)
        TrickResetCount();
    // A scorer of 0 or more is the seat that gets the Go point. The pegs then move first, and the
    // script reaches the next turn when they are done.
    if (go.scorer >= 0) {
        ShowScoreBubble(0, 1, players_[go.scorer] && players_[go.scorer]->IsBottom() ? 1 : 0);
        TrickResetCount();
        if (kelScript* s = Script())
            s->SetScript(new MovePegScript(0, 0, 0));
        return;
    }
    CueForCurrent();
}

// The count is read from the state, so this must run after the state has started the new count, or
// the old total stays on the table.
void Cribbage_Game::TrickResetCount() {
    if (trick_)
        trick_->MarkPlayed(playedCards_);
    ShowCountText();
}

void Cribbage_Game::ShowCountText() {
    if (!countText_)
        return;
    char text[24];
    std::snprintf(text, sizeof text, "Count: %d", state_.pile.count);
    countText_->SetText(text);
    countText_->Show();
}

void Cribbage_Game::CountHand() {
    HideScoreBubble();
    // The step runs twice. The first pass counts the non-dealer and names itself again; the second
    // switches seats and leads to the crib. If seat 0 deals, seat 1 is counted first, then seat 0,
    // then seat 0's crib.
    if (state_.firstCountDone) {
        SwitchTurn();
        GoTo(CS_COUNT_CRIB, -1);
    } else {
        GoTo(CS_COUNT_HAND, -1);
        if (state_.Current().dealer)
            SwitchTurn();
    }
    // The dealer is reached only on the second pass, so the crib stays closed while the
    // non-dealer's hand is counted.
    if (state_.Current().dealer)
        RevealCrib();
    MarkOpponentCards();
    int seat = state_.current;
    handBreakdown_ = state_.CountHandOf(seat);
    int points = handBreakdown_.Total();
    // Under muggins a person types the count, so nothing is added here; adding the true points now
    // would score the hand before the entry is settled. The best count still uses the true points.
    bool muggins = state_.options.muggins && Current()->IsHuman();
    if (!muggins)
        state_.AddScore(seat, points);
    RecordBestCount(seat, points, false);
    if (!state_.Current().HasWon())
        state_.firstCountDone = 1;
    state_.seats[0].goFlag = state_.seats[1].goFlag = 0;
    StartShowDialog(points, 0);
}

void Cribbage_Game::CountCrib() {
    GoTo(CS_AFTER_SHOW, -1);
    // The second pass of CountHand left the turn with the dealer, so the crib's points go to the
    // current seat without another switch.
    int seat = state_.current;
    handBreakdown_ = state_.CountCrib();
    int points = handBreakdown_.Total();
    bool muggins = state_.options.muggins && Current()->IsHuman();
    if (!muggins)
        state_.AddScore(seat, points);
    RecordBestCount(seat, points, true);
    StartShowDialog(points, 1);
}

void Cribbage_Game::StartShowDialog(int points, int isCrib) {
    char line[64];
    std::snprintf(line, sizeof line, "cribbage: %s %d %d", isCrib ? "crib" : "hand", state_.current, points);
    Log(line);
    // Returning before the sounds matters: they depend on the true count and would give it away to
    // the person about to type it. Otherwise 18 or more and 0 have a sound of their own, and 1 to
    // 17 have none.
    if (state_.options.muggins && Current()->IsHuman()) {
        ShowMugginsEntry(points, isCrib);
        return;
    }
    if (points > 17)
        PlaySoundA(kSoundBigCount);
    else if (points == 0)
        PlaySoundA(kSoundZeroCount);
    ShowCount(isCrib);
}

int Cribbage_Game::RevealCrib() {
    if (!crib_)
        return 0;
    for (int i = 0; i < crib_->Count(); ++i)
        if (CribCard* c = crib_->CardAt(i))
            c->ShowFace();
    return crib_->Count();
}

void Cribbage_Game::MarkOpponentCards() {
    if (!trick_)
        return;
    // Old markers go first, since only played cards get a new one. Marker i belongs to card i of
    // the hand, so the loop also stops at the number of markers.
    trick_->HideMarkers();
    CribHand* other = HandOf(state_.Other());
    if (!other)
        return;
    for (int i = 0; i < other->Count() && i < CribTrick::kMarkers; ++i)
        if (CribCard* c = other->CardAt(i); c && c->played)
            trick_->MarkCard(i, c);
}

void Cribbage_Game::BuildTable() {
    // Each piece is made once and found again on later hands. Apart from the board, the views made
    // here start hidden, and the later steps show them when the hand needs them.
    if (!boardView_ && (boardView_ = new kelView))
        boardView_->InitAt(kBoardPicture, kBoardX, kBoardY, 1);
    if (!stockBaseView_ && (stockBaseView_ = new kelView)) {
        stockBaseView_->InitAt(kStockBasePicture, 30, kStockY, 1);
        stockBaseView_->Hide();
    }
    if (!stockView_ && (stockView_ = new kelView)) {
        stockView_->InitAt(CurrentCardBack(), kStockX, kStockY, 2);
        stockView_->Hide();
    }
    if (!goButton_ && (goButton_ = new GoButton)) {
        goButton_->SetView(GoButton::kPicture);
        goButton_->InitButton(0, 0);
        goButton_->kelView::InitAt(GoButton::kPicture, 117, 239, 5);
        goButton_->SetHotkey('g');
        goButton_->Disable();
        goButton_->Hide();
    }
    if (!countView_ && (countView_ = new kelView)) {
        countView_->InitAt(kCountPicture, 117, 196, 1);
        countView_->Hide();
    }
    if (!countText_ && (countText_ = new kelText)) {
        // The text lies inside the count picture, with priority 2 over its 1.
        countText_->Setup(2, "Count: 0", 75, 15, 138, 205, 2, ALIGN_LEFT | ALIGN_VCENTER);
        countText_->Hide();
    }
    if (!tray_ && (tray_ = new CribTray))
        tray_->Setup();
    if (!trick_ && (trick_ = new CribTrick))
        trick_->Reset();
}
