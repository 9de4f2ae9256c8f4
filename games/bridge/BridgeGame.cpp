/*
 * Holds a bridge game together: it seats the players, lays out the cards, has the computer choose,
 * and carries each move into the flow of the room's script. A call or card chosen here goes to
 * SendMove, which in a network game first sends the state with the move, and then to ApplyMove,
 * which notes the move and picks the script's next state. The steps end by cueing that script or
 * by handing it to a speech or a gliding card, and a path that did neither would stall the game.
 * Seats belong to the deal and places to the screen; orientation_ converts between them.
 */
#include "games/bridge/BridgeGame.h"

#include <cstdio>
#include <cstring>

#include "games/bridge/BridgeComputer.h"
#include "games/bridge/BridgeDialogs.h"
#include "games/bridge/BridgeSaveDialog.h"
#include "games/bridge/BridgeTable.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "scene/SceneServices.h"
#include "platform/Random.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelRoom.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/CardCode.h"
#include "table/Character.h"
#include "table/SpeechSituations.h"
#include "table/ZevraCard.h"

namespace {

// The game that the dialogs look up, set by its constructor and cleared by its destructor. It is
// not owned here.
BridgeGame* g_current = nullptr;

constexpr int kWaitingView = 25086;
constexpr int kSoundLocalPlay = 4017;
constexpr int kLargeFaces = 27023;
constexpr int kBridgeLargeFaces = 27694;

// A negative state keeps the one already chosen and only sets the timer. Without a script nothing
// happens.
void Cue(kelScript* script, int next, int ticks) {
    if (!script)
        return;
    if (next >= 0)
        script->SetNextState(next);
    script->SetTimer(ticks);
}

bool Ask(const char* text) {
    return scene::MessageBox(text, "Bridge", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}

// Adds to a 32-bit statistic of the block, stopping at the ends.
void AddToStatistic(uint8_t* block, int offset, int64_t delta) {
    // Added in 64 bits, so a sum past the 32-bit range is seen and held at the end: INT32_MAX plus
    // 1 stays INT32_MAX.
    int64_t v = int64_t(rec::GetI32(block + offset)) + delta;
    if (v > INT32_MAX)
        v = INT32_MAX;
    if (v < INT32_MIN)
        v = INT32_MIN;
    rec::SetI32(block + offset, int32_t(v));
}

}  // namespace

BridgeGame* CurrentBridgeGame() { return g_current; }

namespace {
BridgeNetSessionSource g_sessionSource = nullptr;
}  // namespace

void SetBridgeNetSessionSource(BridgeNetSessionSource source) { g_sessionSource = source; }

// The source is asked at each call, so its answer may change. Without an installed source the
// result is null.
BridgeNetSession* CurrentBridgeNetSession() { return g_sessionSource ? g_sessionSource() : nullptr; }

// The text is cut at 300 characters, which with the 8 of the prefix fits the line. Nothing is
// formatted while the script log is off.
void BridgeGame::Log(const char* text) {
    if (!ScriptLogActive())
        return;
    char line[320];
    std::snprintf(line, sizeof line, "bridge: %.300s", text);
    ScriptLog(line);
}

BridgeGame::BridgeGame(BoardRoom* room) : room_(room) {
    g_current = this;
    readyForMessages_ = 0;
}

// Each dialog deleted here calls back to ForgetDialog through the current game, so g_current has
// to last until the deletes are done. It is cleared only if it still names this game, so a newer
// game stays registered.
BridgeGame::~BridgeGame() {
    DeleteBridgeSaveDialog();
    // Done before the players go, so the room is not left with one of their characters as the one
    // to move.
    if (room_)
        room_->SetTurnCharacter(nullptr);
    delete deck_;
    for (BridgePlayer*& p : players_) {
        delete p;
        p = nullptr;
    }
    delete playSummary_;
    delete biddingBox_;
    delete biddingBox2_;
    delete scoreSheet_;
    delete scoreSheetModal_;
    delete auction_;
    delete auctionReview_;
    delete statusText_;
    delete waitingView_;
    if (g_current == this)
        g_current = nullptr;
}

kelScript* BridgeGame::Script() const { return room_ ? room_->GetScript() : nullptr; }

// Called from the destructors of the dialogs, so the pointer is only compared and must not be used
// to reach the object.
void BridgeGame::ForgetDialog(const kelObject* dialog) {
    if (dialog == playSummary_)
        playSummary_ = nullptr;
    if (dialog == biddingBox_)
        biddingBox_ = nullptr;
    if (dialog == biddingBox2_)
        biddingBox2_ = nullptr;
    if (dialog == scoreSheet_)
        scoreSheet_ = nullptr;
    if (dialog == scoreSheetModal_)
        scoreSheetModal_ = nullptr;
    if (dialog == auction_)
        auction_ = nullptr;
    if (dialog == auctionReview_)
        auctionReview_ = nullptr;
}

// ---- set-up ---------------------------------------------------------------------------------

void BridgeGame::Start() {
    // Without a room there is no deck, status text or waiting view, but the players are still
    // made; other methods test for these being null.
    deck_ = room_ ? new BridgeDeck : nullptr;
    orientation_ = 2;
    seatToAct_ = nullptr;
    for (int i = 0; i < 4; ++i)
        players_[i] = new BridgePlayer;
    if (net_) {
        net_->OpenChatLog(100, 300, 5);
        const int m = net_->LocalPlayer();
        // Turns the table so that the local player m is at place 0. For m = 1 the orientation is 1
        // and players 0 to 3 get places 3, 0, 1 and 2. The seats stay common to all machines:
        // player 1 has seat code (0 - 1) & 3 = 3 here and (1 - 2) & 3 = 3 on the machine of player
        // 0.
        orientation_ = int16_t((2 - m) & 3);
        for (int i = 0; i < 4; ++i)
            if (players_[i])
                players_[i]->SetNumberAndPlace(i, (i - m) & 3);
        for (int i = 0; i < 4; ++i) {
            if (!players_[i])
                continue;
            char name[32] = "";
            // Player 0 counts as human whatever the count; the others do if their index is below
            // the number of players. With two players, 2 and 3 are run by the computer.
            const bool human = i == 0 || net_->PlayerCount() >= i + 1;
            if (human)
                net_->PlayerName(i, name, sizeof name);
            if (room_)
                players_[i]->Setup(human ? 0 : 1, KIND_HUMAN, name);
            else
                players_[i]->SetKind(human ? 0 : 1);
        }
        if (Game* game = TheGame())
            net_->SendPicture(game->GetPlayerPicture());
    } else {
        for (int i = 0; i < 4; ++i) {
            if (!players_[i])
                continue;
            // Offline the index is also the place, with the person at 0 and the computer at the
            // other three.
            players_[i]->SetNumberAndPlace(i, i);
            if (room_)
                players_[i]->Setup(i == 0 ? 0 : 1, i == 0 ? KIND_HUMAN : KIND_RANDOM, nullptr);
            else
                players_[i]->SetKind(i == 0 ? 0 : 1);
        }
    }
    started_ = scored_ = dealing_ = storedSeed_ = 0;
    if (!room_)
        return;
    // Both waiting signs are made once and kept hidden; ShowWaitingMessage reveals them and
    // ApplyMove hides them again.
    statusText_ = new kelText;
    if (statusText_) {
        statusText_->Setup(2, "Waiting for master to start game...", 350, 25, 0, 0, 1001, ALIGN_HCENTER | ALIGN_VCENTER);
        statusText_->CenterInPlane();
        statusText_->Hide();
    }
    waitingView_ = new kelView;
    if (waitingView_) {
        waitingView_->InitAt(kWaitingView, 0, 0, 1000);
        waitingView_->CenterInPlane();
        waitingView_->Hide();
    }
}

// ---- settings -------------------------------------------------------------------------------

const uint8_t* BridgeGame::BottomBlock() const {
    // The settings come from the bottom player if that is a person, otherwise from the record of
    // the user. If neither is there the result is null, and the getters below fall back on 1 for
    // the rank order and 0 for the options.
    BridgePlayer* p = Player(IndexAt(0));
    BoardCharacter* c = p ? p->Character() : nullptr;
    if (c && c->IsHuman())
        return c->GameBlock();
    Game* game = TheGame();
    return game ? game->Record().Block(kBridgeGameNumber) : nullptr;
}

uint8_t* BridgeGame::BottomBlockForWriting() {
    // Unlike the reading form this has no fallback: null unless a person sits at the bottom, so
    // statistics are then not written.
    BridgePlayer* p = Player(IndexAt(0));
    BoardCharacter* c = p ? p->Character() : nullptr;
    return c && c->IsHuman() ? c->GameBlock() : nullptr;
}

int BridgeGame::RankOrder() const {
    const uint8_t* b = BottomBlock();
    return b ? rec::GetI32(b + bridge_block::kRankOrder) : 1;
}

int BridgeGame::DummyOption() const {
    const uint8_t* b = BottomBlock();
    return b ? bridge_block::DummyOption(b) : 0;
}

int BridgeGame::GameOption() const {
    const uint8_t* b = BottomBlock();
    return b ? bridge_block::GameOption(b) : 0;
}

// ---- places and seats -----------------------------------------------------------------------

int BridgeGame::PlaceOfIndex(int index) const {
    const BridgePlayer* p = Player(index);
    return p ? p->Place() & 3 : 0;
}

// The inverse of SeatAt. With orientation 2, seat code 3 is at place (3 + 2) & 3 = 1, and
// SeatAt(1) gives back (1 - 2) & 3 = 3. The mask also wraps negative differences. Something that
// is no seat is given place 2.
int BridgeGame::PlaceOf(BridgeSeat seat) const {
    if (!seat.IsSeat())
        return 2;
    return (seat.Code() + orientation_) & 3;
}

BridgeSeat BridgeGame::SeatAt(int place) const { return BridgeSeat::FromCode((place - orientation_) & 3); }

// Falls back on the first player when nobody has the place, so a result alone does not prove that
// the seat is taken.
BridgePlayer* BridgeGame::PlayerOf(BridgeSeat seat) const {
    const int place = PlaceOf(seat);
    for (BridgePlayer* p : players_)
        if (p && p->Place() == place)
            return p;
    return players_[0];
}

BridgeSeat BridgeGame::SeatOf(const BridgePlayer* player) const {
    return player ? SeatAt(player->Place()) : BridgeSeat(0);
}

// Any integer will do as the place, since it is reduced to 0 to 3. Index 0 is the answer when no
// player is there.
int BridgeGame::IndexAt(int place) const {
    for (int i = 0; i < 4; ++i)
        if (players_[i] && players_[i]->Place() == (place & 3))
            return i;
    return 0;
}

BridgePlayer* BridgeGame::LastTrickWinner() const {
    const BridgePlay* p = history_.CurrentPlay();
    if (!p)
        return players_[0];
    // While play goes on, the last completed trick is the one before the current number, so 4 when
    // TrickNumber is 5. A finished play has no current trick and uses the 13th.
    return PlayerOf(p->TrickWinner(p->IsOver() ? 13 : p->TrickNumber() - 1));
}

// Missing players and missing hand lists do not count as incomplete, so LayOutHands can finish
// without them.
bool BridgeGame::HandsIncomplete() const {
    for (BridgePlayer* p : players_)
        if (p && p->HandList() && p->HandList()->Count() < 13)
            return true;
    return false;
}

// A card is refused while the room's script has a script of its own attached, even if one is
// awaited. Without a room the flag alone decides.
bool BridgeGame::AcceptsPlayerCard() const {
    kelScript* script = Script();
    return !(script && script->GetScript()) && waitingForCard_;
}

bool BridgeGame::IsLocalHuman(BridgeSeat seat) const { return IsLocalPlayer(PlayerOf(seat)); }

// In a network game the person here is told by player number, since other people have kind 0 too.
// Offline, kind 0 is enough.
bool BridgeGame::IsLocalPlayer(const BridgePlayer* player) const {
    if (!player)
        return false;
    if (net_)
        return player->Number() == net_->LocalPlayer();
    return player->Kind() == 0;
}

// With dummy option 2 in an offline game all four hands are played from here, so the answer is
// true whoever is asked about.
bool BridgeGame::PlayedFromHere(const BridgePlayer* player) const {
    return IsLocalPlayer(player) || (!net_ && DummyOption() == 2);
}

// ---- cards ----------------------------------------------------------------------------------

int BridgeGame::CardFacePicture(int rankCode, int suitCode) const {
    // The general large faces are replaced by bridge's own large set, which is laid out in the
    // same rows and columns.
    int base = CurrentCardFaces();
    if (base == kLargeFaces)
        base = kBridgeLargeFaces;
    // Face rows: 0 spades, 1 clubs, 2 diamonds, 3 hearts; columns from the ace.
    const int row = suitCode == 4 ? 0 : suitCode == 2 ? 1 : suitCode == 1 ? 2 : 3;
    // Rank codes run down from ace 1 to two 13. The remainder turns the ace's 13 into column 0, so
    // the ace of diamonds is base + 26 + 0 and the two of diamonds base + 26 + 1.
    const int rank = 14 - rankCode;   // two 1 .. ace 13
    return base + 13 * row + rank % 13;
}

// The whole card has to lie within x 145 to 482 and y 109 to 296; one that sticks out over an edge
// does not count. The cast is there only to call the getters.
bool BridgeGame::IsInTrickArea(const BridgeCardActor* card) {
    if (!card)
        return false;
    auto* c = const_cast<BridgeCardActor*>(card);
    const int x = c->GetX(), y = c->GetY();
    return x >= 145 && y >= 109 && x + c->GetWidth() <= 482 && y + c->GetHeight() <= 296;
}

BridgeCard BridgeGame::CardOfSprite(const BridgeCardActor* card) {
    return card ? BridgeCardOfCodes(card->RankCode(), card->SuitCode()) : BridgeCard();
}

bool BridgeGame::IsLegalPlay(const BridgeCardActor* card) const {
    const BridgePlay* p = history_.CurrentPlay();
    return p && card && p->IsLegal(CardOfSprite(card));
}

// A card that no sprite matches gives the first card of the deck, so a result alone does not prove
// a match.
BridgeCardActor* BridgeGame::SpriteOfCard(BridgeCard card) const {
    if (!deck_)
        return nullptr;
    if (BridgeCardActor* c = deck_->FindCard(BridgeRankCode(card), BridgeSuitCode(card)))
        return c;
    return deck_->Card(0);
}

// Legality is not tested here; IsLegalPlay is the test for it and has to come first.
void BridgeGame::PlayCardFromHand(BridgeCardActor* card) {
    if (!card)
        return;
    if (room_)
        room_->IdleChatter(1);
    SendMove(BridgeMove::Play(card->RankCode(), card->SuitCode()));
}

// ---- the table ------------------------------------------------------------------------------

void BridgeGame::ClearTable() {
    // Detached before anything is taken away, so that a script still running there does not act on
    // cards and dialogs that are being cleared.
    if (kelScript* script = Script())
        script->SetScript(nullptr);
    for (BridgePlayer* p : players_)
        if (p && p->Character())
            p->Character()->StopSpeech();
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i)
            if (BridgeCardActor* c = deck_->Card(i))
                c->PutAway();
    ShowAuction(0);
    ShowPlaySummary(0);
    if (scoreSheet_)
        scoreSheet_->Hide();
    ShowBiddingBox(0);
    ShowBiddingBox2(0);
    for (BridgePlayer* p : players_)
        if (p)
            p->ShowDummy(false);
    if (room_) {
        room_->ShowTurnMarker(nullptr);
        room_->SetTurnCharacter(nullptr);
    }
    EmptyHands();
    dealing_ = 0;
    // No card is awaited any more: a card played before the flow asks for
    // one again would be taken as a move of the new deal or auction.
    waitingForCard_ = 0;
}

// The cards are put away before the list is emptied, as afterwards they could no longer be reached
// through it. Resetting the cursor makes the next hand start at its first position.
void BridgeGame::EmptyHands() {
    for (BridgePlayer* p : players_) {
        BridgeHandList* hand = p ? p->HandList() : nullptr;
        if (!hand)
            continue;
        for (int i = 0; i < hand->Count(); ++i)
            if (BridgeCardActor* c = hand->Card(i))
                c->PutAway();
        hand->RemoveAll();
        hand->ResetCursor();
        p->ClearPlayedCard();
    }
}

// Rebuilds the hands from scratch in the order of a deal, one card to each seat in turn from the
// dealer, or from seat 4 without an auction.
void BridgeGame::LayOutHands(bool allFaceUp) {
    if (!deck_)
        return;
    for (BridgePlayer* p : players_)
        if (p && p->HandList()) {
            p->HandList()->RemoveAll();
            p->HandList()->ResetCursor();
        }
    const BridgeAuction* a = history_.CurrentAuction();
    BridgeSeat seat = a ? a->Dealer() : BridgeSeat::Seat4;
    // The limit of 52 ends the loop even when some hand cannot be filled, for example because a
    // card is missing.
    for (int guard = 0; guard < 52 && HandsIncomplete(); ++guard, seat = seat.Next()) {
        BridgePlayer* p = PlayerOf(seat);
        BridgeHandList* hand = p ? p->HandList() : nullptr;
        if (!hand || hand->Count() >= 13)
            continue;
        // The deck holds 13 cards in a row for each seat code. The third card for seat code 1,
        // when the hand has 2, is card 13 + 2 = 15.
        BridgeCardActor* c = deck_->Card(13 * seat.Code() + hand->Count());
        if (!c)
            continue;
        c->SetMotion(nullptr);
        c->SetOwner(p);
        // The priority rises with the number of cards already held, so neighbouring cards in a
        // hand have a fixed order. Priority and position must be set before the card joins the
        // hand and the cursor moves on.
        c->SetPriority(hand->Count() + 10 + BridgeHandPriorityBase(p->Place()));
        c->SetPosition(hand->GetNextX(), hand->GetNextY());
        if (allFaceUp || IsLocalPlayer(p))
            c->ShowFace();
        else
            c->ShowBack();
        hand->AddCard(c);
        hand->AdvanceCursor();
    }
    if (room_)
        room_->ShowTurnMarker(a && PlayerOf(a->Dealer()) ? PlayerOf(a->Dealer())->Character() : nullptr);
}

void BridgeGame::SetHandFaces() {
    // Hand faces are not arranged by this method in a network game.
    if (net_)
        return;
    const int option = DummyOption();
    for (BridgePlayer* p : players_) {
        if (!p || !p->HandList())
            continue;
        // The person's own hand is face up, and with option 2 so is each hand. With option 0 the
        // declarer's hand is up too when the person is dummy, which is the case of a partner who
        // is both local and dummy.
        BridgePlayer* partner = p->FindPartner();
        bool up = IsLocalPlayer(p) || option == 2 ||
                  (option == 0 && partner && IsLocalPlayer(partner) && partner->IsDummy());
        // Dummy is on the table for everybody, whatever the option.
        if (!up)
            up = p->IsDummy();
        p->HandList()->LayOut(up);
    }
}

// Sends the four cards of the trick to the winner's character. The next state is set before the
// cards move, because the end of a glide cues the script.
void BridgeGame::GatherTrick() {
    BridgePlayer* winner = LastTrickWinner();
    kelScript* script = Script();
    if (script)
        script->SetNextState(kStateTrickGathered);
    BoardCharacter* wc = winner ? winner->Character() : nullptr;
    const int x = wc ? wc->GetX() : 300, y = wc ? wc->GetY() : 200;
    Game* game = TheGame();
    const int speed = game ? game->GameSpeed() / 2 : 0;
    BridgePlayer* partner = winner ? winner->FindPartner() : nullptr;
    bool cued = false;
    for (BridgePlayer* p : players_) {
        BridgeCardActor* c = p ? p->PlayedCard() : nullptr;
        if (!c)
            continue;
        // Only the card of the winner's partner carries the script, so the flow is cued once and
        // not by each card. If that partner has no card on the table, the timer below does it.
        const bool cues = p == partner;
        c->GlideTo(x, y, speed, cues ? script : nullptr);
        cued = cued || cues;
    }
    if (!cued && script)
        script->SetTimer(0);
}

// Takes the cards off the table but leaves each player's PlayedCard set.
void BridgeGame::ClearTrick() {
    for (BridgePlayer* p : players_)
        if (p && p->PlayedCard())
            p->PlayedCard()->PutAway();
    Cue(Script(), kStateDispatch, 0);
}

void BridgeGame::NewGame() {
    if (!Ask("Are you sure you want to start\na new game?"))
        return;
    ClearTable();
    Cue(Script(), kStateStartGame, 0);
}

// Only an unfinished rubber in one of the two kinds of scoring is worth resuming. In other cases a
// fresh summary is packed, which carries no old score along.
void BridgeGame::PackSummary() {
    const BridgeRubber* r = history_.CurrentRubber();
    const uint8_t kind = history_.CurrentRubberKind();
    if (r && !r->IsOver() && (kind == kBridgeRubberScoring || kind == kBridgeFourDealScoring))
        history_.WriteSummary(summary_);
    else
        summary_.MakeFresh(false);
}

// Expects summary_ to have been filled already. The table is cleared before the characters and the
// history are put back, and the dispatch state then picks up from the restored history.
void BridgeGame::RestoreSaved() {
    ClearTable();
    started_ = 1;
    if (BoardSave* save = room_ ? room_->GetSave() : nullptr)
        for (int i = 0; i < 4; ++i) {
            SavedSeat seat;
            if (BridgePlayer* p = players_[i];
                p && p->Character() && save->GetSeat(i, &seat) && seat.type != SavedSeat::EMPTY)
                p->Character()->RestoreFromSave(i, 1);
        }
    history_.ResetFromSummary(summary_);
    loadedRubber_ = true;
    // The history has been replaced, so the count of entries already logged starts again.
    loggedEntries_ = 0;
    Cue(Script(), kStateDispatch, 0);
}

// Records the latest deal, or takes it back when undo is set. Undoing reads the same figures with
// the sign turned, so the deal must still be the latest in the history at that moment.
void BridgeGame::RecordStatistics(bool undo) {
    // A network game, or one where all four hands are played from here, does not count.
    if (net_ || DummyOption() == 2)
        return;
    const BridgeRubber* r = history_.CurrentRubber();
    uint8_t* block = BottomBlockForWriting();
    BridgePlayer* bottom = Player(IndexAt(0));
    if (!r || !block || !bottom)
        return;
    const BridgeSide ours = SeatAt(0).Side(), theirs = SeatAt(3).Side();
    const int deal = r->DealsPlayed();
    const int b = r->DealScore(deal, ours), d = r->DealScore(deal, theirs);
    // Net points are our score less theirs: 120 against 50 adds 70, and undoing it adds -70.
    AddToStatistic(block, bridge_block::kNetPoints, undo ? d - b : b - d);
    // Saved at once, because a deal that does not finish the rubber returns just below.
    bottom->Character()->SaveGameBlock();
    if (!r->IsFinished())
        return;
    // Won or lost by the rubber's totals, not by the last deal.
    const int we = r->TotalScore(ours), they = r->TotalScore(theirs);
    // Equal totals count neither as won nor as lost.
    if (we > they)
        AddToStatistic(block, bridge_block::kRubbersWon, undo ? -1 : 1);
    else if (they > we)
        AddToStatistic(block, bridge_block::kRubbersLost, undo ? -1 : 1);
    bottom->Character()->SaveGameBlock();
}

// ---- computer turns and remarks -------------------------------------------------------------

int BridgeGame::SkillLevel(const BoardCharacter* character, bool network) {
    // Skill 2 gives level 3, skill 1 level 2 and anything else level 1. A network game uses 3 for
    // any character, and a missing character is treated as skill 1.
    const int skill = character ? character->GetSkill() : 1;
    if (skill == 2 || network)
        return 3;
    return skill == 1 ? 2 : 1;
}

// The computer is given the hand of the seat to call, the auction and the rubber, and not the
// other hands. If no computer player can be made, it passes.
void BridgeGame::ChooseComputerCall() {
    const BridgeAuction* a = history_.CurrentAuction();
    const BridgeDealCode* d = history_.CurrentDeal();
    const BridgeRubber* r = history_.CurrentRubber();
    if (!a || !d || !r)
        return;
    const BridgeHand hand = d->HandOf(a->NextCaller());
    auto player = MakeBridgeComputerPlayer(SkillLevel(seatToAct_ ? seatToAct_->Character() : nullptr, net_));
    const BridgeCall call = player ? ChooseCheckedCall(*player, hand, *a, *r) : BridgeCall(BridgeCallKind::Pass);
    SendMove(BridgeMove::Bid(BridgeBidCode(call)));
}

void BridgeGame::ChooseComputerOpeningLead() {
    const BridgeAuction* a = history_.CurrentAuction();
    const BridgeDealCode* d = history_.CurrentDeal();
    const BridgeRubber* r = history_.CurrentRubber();
    if (!a || !d || !r)
        return;
    // The player after the declarer leads to the first trick. Any card may be led there, so the
    // first held one serves when no computer player can be made.
    const BridgeHand hand = d->HandOf(a->Declarer().Next());
    auto player = MakeBridgeComputerPlayer(SkillLevel(seatToAct_ ? seatToAct_->Character() : nullptr, net_));
    const BridgeCard card = player ? ChooseCheckedLead(*player, hand, *a, *r) : hand.HeldCard(1);
    if (BridgeCardActor* sprite = SpriteOfCard(card))
        SendMove(BridgeMove::Play(sprite->RankCode(), sprite->SuitCode()));
}

void BridgeGame::ChooseComputerCard() {
    const BridgeAuction* a = history_.CurrentAuction();
    const BridgePlay* p = history_.CurrentPlay();
    const BridgeRubber* r = history_.CurrentRubber();
    if (!a || !p || !r)
        return;
    const BridgeSeat toPlay = p->PlayerToPlay();
    const BridgeSeat declarer = a->Declarer();
    // Dummy's cards are chosen by the declarer, so it is the declarer's skill that counts for
    // them.
    BridgePlayer* decider = toPlay == declarer.Partner() ? PlayerOf(declarer) : seatToAct_;
    auto player = MakeBridgeComputerPlayer(SkillLevel(decider ? decider->Character() : nullptr, net_));
    BridgeCard card;
    if (player) {
        card = ChooseCheckedCard(*player, *p, *a, *r);
    } else {
        const BridgeHand& hand = p->HandOf(toPlay);
        // Runs downward and overwrites, so the lowest legal index is left at the end: with 9, 5
        // and 2 legal, held card 2 is played. Held cards are numbered from 1.
        for (int i = hand.HeldCount(); i >= 1; --i)
            if (p->IsLegal(hand.HeldCard(i)))
                card = hand.HeldCard(i);
    }
    if (BridgeCardActor* sprite = SpriteOfCard(card))
        SendMove(BridgeMove::Play(sprite->RankCode(), sprite->SuitCode()));
}

// Either the speech gets the script and cues it, or, with nobody to speak, the script is cued
// here. Dropping the second case would leave the game waiting after a person's turn.
void BridgeGame::SpeakFor(BridgePlayer* player, int situation, int generic, double chance, kelScript* script) {
    BoardCharacter* c = player ? player->Character() : nullptr;
    if (!c || c->IsHuman()) {
        Cue(script, -1, 0);
        return;
    }
    c->DoLipSyncComplete(situation, generic, chance, 1.0, script, 0);
}

void BridgeGame::RemarkOnCall(kelScript* script) {
    // Remarks on bids are found by level, level 4 giving SAY_BID_1 + 3, so those seven situations
    // must stay consecutive.
    const BridgeCallKind kind = lastCall_.Kind();
    int situation = SAY_PASS;
    if (kind == BridgeCallKind::Double)
        situation = SAY_DOUBLE;
    else if (kind == BridgeCallKind::Redouble)
        situation = SAY_REDOUBLE;
    else if (kind == BridgeCallKind::Bid)
        situation = SAY_BID_1 + lastCall_.Bid().Level().Number() - 1;
    SpeakFor(seatToAct_, situation, -1, 0.0, script);
}

void BridgeGame::RemarkOnStrain(kelScript* script) {
    if (!lastCall_.IsBid()) {
        Cue(script, -1, 0);
        return;
    }
    const BridgeBid bid = lastCall_.Bid();
    const BridgeStrain s = bid.Strain();
    // A bid of one has its own wording for the suits; no-trump uses the same remark at each level.
    const bool one = bid.Level().Number() == 1;
    int situation = SAY_NO_TRUMP;
    if (s == BridgeStrain::Spades)
        situation = one ? SAY_ONE_SPADE : SAY_SPADES;
    else if (s == BridgeStrain::Hearts)
        situation = one ? SAY_ONE_HEART : SAY_HEARTS;
    else if (s == BridgeStrain::Diamonds)
        situation = one ? SAY_ONE_DIAMOND : SAY_DIAMONDS;
    else if (s == BridgeStrain::Clubs)
        situation = one ? SAY_ONE_CLUB : SAY_CLUBS;
    SpeakFor(seatToAct_, situation, -1, 0.0, script);
}

BridgePlayer* BridgeGame::DeclaringSpeaker() {
    const BridgeAuction* a = history_.CurrentAuction();
    const BridgeSeat declarer = a ? a->Declarer() : BridgeSeat::Seat4;
    // RandomBelow(3) gives 0, 1 or 2, so the declarer speaks two times in three and the partner
    // otherwise.
    return RandomBelow(3) < 2 ? PlayerOf(declarer) : PlayerOf(declarer.Partner());
}

// Picks one speaker and one remark for the deal just scored. The tests run from the rarest event
// to the plainest and the first that fits wins, so a doubled slam is remarked on as a slam. A path
// without a remark still cues the script.
void BridgeGame::RemarkOnDeal(kelScript* script) {
    const BridgeRubber* r = history_.CurrentRubber();
    const BridgeAuction* a = history_.CurrentAuction();
    if (!r || !a || r->DealsPlayed() <= 0 || DummyOption() == 2) {
        Cue(script, -1, 0);
        return;
    }
    const BridgeSide we = SeatAt(0).Side(), they = SeatAt(3).Side();
    const int ourTotal = r->TotalScore(we), theirTotal = r->TotalScore(they);
    const int deal = r->DealsPlayed();
    const int ourTricks = r->DealTrickScore(deal, we), theirTricks = r->DealTrickScore(deal, they);
    const BridgeContract c = a->Contract();
    const BridgeSeat declarer = a->Declarer();
    BridgePlayer* partnerAtTop = Player(IndexAt(2));
    BridgePlayer* speaker = nullptr;
    int situation = -1, generic = -1;
    auto choose = [&](BridgePlayer* who, int s, int g) {
        speaker = who;
        situation = s;
        generic = g;
    };
    const int level = c.IsNone() ? 0 : c.Bid().Level().Number();
    // Only a made contract earns a trick score, and only for the declaring side. No score on
    // either side therefore means that the contract failed, and with one present, ourTricks == 0
    // means that the opponents made theirs.
    const bool anyTricks = ourTricks > 0 || theirTricks > 0;
    // Two games alone are not enough: the side must lead on points as well, since bonuses can give
    // the other side the higher total. Otherwise the later tests decide.
    if (r->GameCount(we) == 2 && ourTotal > theirTotal) {
        choose(partnerAtTop, SAY_RUBBER_OURS_PARTNER, SAY_WON_COMFORTABLY);
    } else if (r->GameCount(they) == 2 && theirTotal > ourTotal) {
        choose(DeclaringSpeaker(), SAY_RUBBER_THEIRS, SAY_WON_COMFORTABLY_TEAM);
    } else if (c.IsNone()) {
        Cue(script, -1, 0);
        return;
    } else if (level == 6 && anyTricks) {
        ourTricks == 0 ? choose(DeclaringSpeaker(), SAY_SMALL_SLAM, SAY_WON_COMFORTABLY_TEAM)
                       : choose(partnerAtTop, SAY_SMALL_SLAM_PARTNER, SAY_WON_COMFORTABLY);
    } else if (level == 7 && anyTricks) {
        ourTricks == 0 ? choose(DeclaringSpeaker(), SAY_GRAND_SLAM, SAY_WON_COMFORTABLY_TEAM)
                       : choose(partnerAtTop, SAY_GRAND_SLAM_PARTNER, SAY_WON_COMFORTABLY);
    } else if (c.Doubling() == BridgeDoubling::Doubled && anyTricks) {
        ourTricks == 0 ? choose(DeclaringSpeaker(), SAY_DOUBLED_MADE, SAY_GOOD_TURN)
                       : choose(partnerAtTop, SAY_DOUBLED_MADE_PARTNER, SAY_GOOD_TURN);
    } else if (c.Doubling() == BridgeDoubling::Redoubled && anyTricks) {
        ourTricks == 0 ? choose(DeclaringSpeaker(), SAY_REDOUBLED_MADE, SAY_GOOD_TURN)
                       : choose(partnerAtTop, SAY_REDOUBLED_MADE_PARTNER, SAY_GOOD_TURN);
    } else if (r->MadeGameAt(deal, we)) {
        choose(partnerAtTop, SAY_WON_COMFORTABLY, SAY_WON_COMFORTABLY);
    } else if (r->MadeGameAt(deal, they)) {
        if (RandomBelow(3) < 2)
            choose(PlayerOf(declarer), SAY_WON_COMFORTABLY_TEAM, SAY_WON_COMFORTABLY_TEAM);
        else
            choose(PlayerOf(declarer.Partner()), SAY_WON_COMFORTABLY_TEAM, SAY_GOOD_TURN);
    } else if (!anyTricks) {
        // After a failed contract the side that declared does the complaining.
        if (declarer.Side() == we)
            choose(partnerAtTop, SAY_BAD_TURN, SAY_BAD_TURN);
        else
            choose(DeclaringSpeaker(), SAY_BAD_TURN, SAY_BAD_TURN);
    } else if (theirTricks > 0) {
        if (RandomBelow(3) == 0)
            choose(PlayerOf(declarer.Partner()), SAY_GOOD_TURN, SAY_GOOD_TURN);
        else
            choose(PlayerOf(declarer), RandomBelow(2) ? SAY_GOOD_TURN : SAY_PART_SCORE_OURS, SAY_GOOD_TURN);
    } else {
        // What is left is a part score made by our side.
        choose(partnerAtTop, SAY_GOOD_TURN, SAY_GOOD_TURN);
    }
    BoardCharacter* ch = speaker ? speaker->Character() : nullptr;
    // A person at the table says nothing by machine, but the flow has to go on.
    if (!ch || ch->IsHuman()) {
        Cue(script, -1, 0);
        return;
    }
    ch->DoLipSyncComplete(situation, generic, 0.01, 1.0, script, 0);
}

// Speaks only for an offline rubber that the bottom side has won with two games and the higher
// total. The script then goes to AnnounceTurn, so it is not cued here as well.
void BridgeGame::RemarkOnRubber(kelScript* script) {
    const BridgeRubber* r = history_.CurrentRubber();
    if (r && DummyOption() != 2 && !net_ && r->IsOver() && room_) {
        const BridgeSide we = SeatAt(0).Side(), they = SeatAt(3).Side();
        if (r->TotalScore(we) > r->TotalScore(they) && r->GameCount(we) == 2) {
            char name[32] = "";
            if (Game* game = TheGame())
                game->GetPlayerName(name);
            room_->AnnounceTurn(script, name);
            return;
        }
    }
    Cue(script, -1, 0);
}

// ---- moves ----------------------------------------------------------------------------------

const char* BridgeGame::PositionName(const BridgePlayer* player) {
    return player ? SeatPositionName(player->Place()) : "Error";
}

void BridgeGame::DescribeMove(const BridgeMove& move, char* text, int size) const {
    DescribeBridgeMove(move, PositionName(seatToAct_), text, size);
}

// Players are written by index with seat codes instead of screen places, as places differ from
// machine to machine.
void BridgeGame::WriteNetState(uint8_t* record) const {
    BridgeNetPlayer players[4];
    for (int i = 0; i < 4; ++i) {
        const BridgePlayer* p = players_[i];
        if (!p)
            continue;
        players[i].seatCode = uint8_t(BridgeNetSeatCode(SeatAt(p->Place())));
        players[i].kind = uint8_t(p->Kind());
        const BridgeHandList* hand = p->HandList();
        // Stops at 13 cards, the size of a full hand in the record.
        for (int k = 0; hand && k < hand->Count() && k < 13; ++k) {
            players[i].ranks[k] = uint8_t(hand->RankCodeAt(k));
            players[i].suits[k] = uint8_t(hand->SuitCodeAt(k));
        }
    }
    // A replacement index that is not set, or no session, is written as 255 because the byte has
    // no room for -1.
    const int replacement = net_ ? net_->ReplacementIndex() : -1;
    WriteBridgeSnapshot(history_, players, replacement < 0 ? 255 : uint8_t(replacement), record);
}

// The record is zeroed first, so bytes that nobody fills go out as zeros. It holds the state as it
// is before the move, with the move laid in at its own offset.
void BridgeGame::BuildStateWithMove(const BridgeMove& move, uint8_t* record) {
    std::memset(record, 0, kBridgeStateSize);
    if (net_)
        net_->FillHeader(record);
    WriteNetState(record);
    std::memcpy(record + kBridgeStateMove, move.bytes, kBridgeMoveSize);
}

// The state must be packed before ApplyMove changes it, so the other machines get the position
// that the move starts from. Offline the move is simply applied.
void BridgeGame::SendMove(const BridgeMove& move) {
    if (net_) {
        uint8_t record[kBridgeStateSize];
        BuildStateWithMove(move, record);
        net_->SendNewState(record);
    }
    ApplyMove(move);
}

// Gives a move its effect on this machine. A call or card is only noted in lastCall_ or lastCard_,
// and the script state chosen here deals with it later; a deal enters the history at once.
void BridgeGame::ApplyMove(const BridgeMove& move) {
    if (statusText_)
        statusText_->Hide();
    if (waitingView_)
        waitingView_->Hide();
    // No longer ready for messages while this move is worked on.
    SetReadyForMessages(false);
    char text[96];
    DescribeMove(move, text, sizeof text);
    char line[128];
    std::snprintf(line, sizeof line, "move %s", text);
    Log(line);
    // The call or card by the table's seat, the same line on every machine.
    if ((move.Type() == kBridgeMoveBid || move.Type() == kBridgeMovePlay) && seatToAct_ && ScriptLogActive()) {
        char what[8];
        if (move.Type() == kBridgeMoveBid)
            BridgeCallText(BridgeCallOfBidCode(move.BidCode()), what);
        else
            BridgeCardText(move.RankCode(), move.SuitCode(), what);
        std::snprintf(line, sizeof line, "%s %s %s", SeatPositionName(BridgeNetSeatCode(SeatOf(seatToAct_))),
                      move.Type() == kBridgeMoveBid ? "calls" : "plays", what);
        Log(line);
    }
    kelScript* script = Script();
    switch (move.Type()) {
    case kBridgeMoveSeedAI: {
        if (!net_)
            break;
        int next = 0;
        // The seats after the connected players get computer characters. With two players, indexes
        // 2 and 3 take bytes 11 and 12 of the move.
        for (int i = net_->PlayerCount(); i < 4 && next < 3; ++i, ++next)
            if (BridgePlayer* p = players_[i]; p && p->Character()) {
                // The remainder keeps a byte from the move within the range of known characters.
                p->Character()->SetKind(move.bytes[11 + next] % kBridgeComputerCharacters, 0);
                p->Character()->Show();
            }
        net_->SetReplacementIndex(move.bytes[14]);
        const int local = net_->LocalPlayer() & 3;
        // Bytes 15 to 18 give the seat of each player. The others are placed relative to the local
        // one, who is already at place 0: with o = 1, a player at seat 3 goes to place 2, and the
        // orientation becomes 1.
        const int o = move.bytes[15 + local] & 3;
        for (int i = 0; i < 4; ++i) {
            const int t = move.bytes[15 + i] & 3;
            if (players_[i] && t != o)
                players_[i]->SetNumberAndPlace(i, (t - o) & 3);
        }
        orientation_ = int16_t((2 - o) & 3);
        // The players are laid out anew once the places and the orientation have all been settled.
        for (BridgePlayer* p : players_)
            if (p)
                p->Relayout();
        rubberForm_ = move.bytes[19];
        firstDealer_ = move.bytes[20];
        seated_ = true;
        Cue(script, -1, 60);
        break;
    }
    case kBridgeMoveDeal:
        // The move carries just the seed, from which the history deals the cards.
        dealSeed_ = uint32_t(move.Seed());
        history_.DealFromSeed(dealSeed_);
        Cue(script, -1, 0);
        break;
    case kBridgeMoveBid:
        lastCall_ = BridgeCallOfBidCode(move.BidCode());
        Cue(script, kStateCallPending, 0);
        break;
    case kBridgeMovePlay: {
        lastCard_ = BridgeCardOfCodes(move.RankCode(), move.SuitCode());
        // Taken back at once, so that a second card is not accepted before the flow asks for one.
        waitingForCard_ = 0;
        const BridgePlay* p = history_.CurrentPlay();
        // The history does not hold this card yet, so trick 1 with nothing played means the
        // opening lead, which has its own state.
        const bool lead = p && p->TrickNumber() == 1 && p->PlaceInTrick() == 0;
        if (script)
            script->SetNextState(lead ? kStateLeadPending : kStateCardPending);
        BridgeCardActor* sprite = deck_ ? deck_->FindCard(move.RankCode(), move.SuitCode()) : nullptr;
        // With nothing to animate, the script is cued directly so that the move still goes
        // through.
        if (!sprite || !seatToAct_) {
            Cue(script, -1, 0);
            break;
        }
        // The local player's card is put straight into its trick position and the script is cued
        // here. Any other card goes through PlayCard, which is handed the script, so it is not
        // cued again.
        if (IsLocalPlayer(seatToAct_)) {
            sprite->SetMotion(nullptr);
            sprite->SetPosition(seatToAct_->TrickX(), seatToAct_->TrickY());
            sprite->SetPriority(BridgeHandPriorityBase(seatToAct_->Place()) + 20);
            sprite->ShowFace();
            seatToAct_->SetPlayedCard(sprite);
            if (room_ && room_->GetSoundB())
                room_->GetSoundB()->Play(kSoundLocalPlay);
            Cue(script, -1, 0);
        } else {
            seatToAct_->PlayCard(sprite, script);
        }
        break;
    }
    default:
        break;
    }
}

// Tells which network player has to make the next move. A human declarer plays for dummy, and a
// human dummy plays for a declarer run by the computer.
int BridgeGame::GetActingPlayer() const {
    if (!net_)
        return 0;
    int r = seatToAct_ ? seatToAct_->Number() : 0;
    const BridgePlay* p = history_.CurrentPlay();
    const BridgeAuction* a = history_.CurrentAuction();
    if (seatToAct_ && p && a && p->IsStarted()) {
        const BridgeSeat declarer = a->Declarer();
        BridgePlayer* decl = PlayerOf(declarer);
        BridgePlayer* dummy = PlayerOf(declarer.Partner());
        if (seatToAct_ == dummy && decl && decl->Kind() == 0)
            r = decl->Number();
        else if (seatToAct_ == decl && decl && decl->Kind() == 1 && dummy && dummy->Kind() == 0)
            r = dummy->Number();
    }
    // A seat whose number is not playing falls to the lowest number that is. With players 0 and 1
    // connected and the turn at 3, player 0 acts, so the machines agree on one. The result is -1
    // when nobody is playing.
    if (net_->IsPlaying(r))
        return r;
    for (int i = 0; i < 8; ++i)
        if (net_->IsPlaying(i))
            return i;
    return -1;
}

bool BridgeGame::IsMyTurn() const { return !net_ || GetActingPlayer() == net_->LocalPlayer(); }

// Once the game is abandoned this stays off, whatever is asked for.
void BridgeGame::SetReadyForMessages(bool on) {
    readyForMessages_ = on && !abandoned_ ? 1 : 0;
    if (net_)
        net_->Log(readyForMessages_ ? "BRIDGE: ready for messages\n" : "BRIDGE: NOT ready for messages\n");
}

void BridgeGame::ShowWaitingMessage() {
    if (waitingView_)
        waitingView_->Show();
    if (!statusText_)
        return;
    // The acting player may be -1 or above 3, so it is tested before it is used as an index.
    const int acting = GetActingPlayer();
    BridgePlayer* p = acting >= 0 && acting < 4 ? players_[acting] : nullptr;
    const char* name = p && p->Character() ? p->Character()->GetName() : "";
    // A name too wide for the line takes the narrow face, else is cut.
    statusText_->SetNameToFit("Waiting for ", name, " to start game...", 2, 15);
    statusText_->Show();
}

void BridgeGame::AbandonNetworkGame() {
    if (abandoned_)
        return;
    // Set before the message box opens, so that another call in the meantime does nothing and the
    // next line cannot turn messages on again.
    abandoned_ = true;
    SetReadyForMessages(false);
    scene::MessageBox("Unable to synchronize bridge games.  Your game will be terminated.", "Bridge",
                   MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    if (Game* game = TheGame())
        game->RequestRoom(kRoomHome);
}

void BridgeGame::PlayerLeft(int player) {
    if (!net_)
        return;
    // Both answers are taken before MarkLeft, which changes who is playing and with it whom
    // GetActingPlayer names.
    const bool unset = net_->ReplacementIndex() == -1;
    const bool acting = player == GetActingPlayer();
    net_->MarkLeft(player);
    if (acting && unset) {
        scene::MessageBox("The game creator has left the game before setting it up.", "Bridge",
                          MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        // The set-up move of the creator will not come any more, so a default one is applied here,
        // with each player index keeping its own seat.
        const uint8_t characters[4] = {0, 1, 2, 3}, seats[4] = {0, 1, 2, 3};
        ApplyMove(BridgeMove::SeedAI(characters, seats, 0, 0));
    }
    // The set-up may have chosen an index already; only without one does the choice start at 0.
    if (net_->ReplacementIndex() == -1)
        net_->SetReplacementIndex(0);
    BridgePlayer* p = player >= 0 && player < 4 ? players_[player] : nullptr;
    BoardCharacter* c = p ? p->Character() : nullptr;
    // The name is copied now, because SetKind below turns the character into the computer's.
    char leaving[32] = "";
    if (c)
        std::snprintf(leaving, sizeof leaving, "%s", c->GetName());
    const int index = net_->ReplacementIndex();
    char computer[32] = "";
    Game::ComputerCharacterName(index, computer);
    if (c) {
        c->SetKind(index, 0);
        c->Show();
    }
    // Moves on for the next replacement and wraps from 9 to 0, so players leaving one after
    // another get different characters.
    net_->SetReplacementIndex(index + 1 > 9 ? 0 : index + 1);
    if (p)
        p->SetKind(1);
    net_->SetPlayerName(player, computer);
    if (net_->ConnectedCount() == 1 && c)
        c->AllowChange();
    // The whole room is redrawn.
    if (room_)
        for (int i = 0; i < room_->Planes().Count(); ++i)
            if (kelPlane* plane = room_->Planes().Get<kelPlane>(i))
                plane->InvalidateAll();
    char text[160];
    std::snprintf(text, sizeof text, "%.40s has left the game, but has been replaced by the computer player %.40s.",
                  leaving, computer);
    scene::MessageBox(text, "Bridge", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    if (c)
        c->Say(SAY_TAKING_OVER, nullptr);
    // If it was the leaver's turn, the flow is dispatched again after 60 ticks so that the turn is
    // taken over. In the case without a set-up, ApplyMove has cued the script already.
    if (!unset && acting)
        Cue(Script(), kStateDispatch, 60);
}

// A picture number outside 0 to 255 is replaced by 0, and an unknown player is ignored.
void BridgeGame::SetPlayerPicture(int player, int picture) {
    BridgePlayer* p = player >= 0 && player < 4 ? players_[player] : nullptr;
    if (p && p->Character())
        p->Character()->SetPicture(picture >= 0 && picture <= 255 ? picture : 0);
}

void BridgeGame::SendPlayerInfo() {
    Game* game = TheGame();
    if (!net_ || !game)
        return;
    const int picture = game->GetPlayerPicture();
    // Set here as well as sent, so this machine shows the picture without waiting for a message.
    SetPlayerPicture(net_->LocalPlayer(), picture);
    net_->SendPicture(picture);
}
