// The game object's table: building and taking down its pieces, the seats
// and their labels, the hands laid out from the state, the score board, the
// settings and the statistics.
#include <cstdio>
#include <cstring>

#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreDialogs.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreSetup.h"
#include "games/euchre/EuchreStandings.h"
#include "games/euchre/EuchreTable.h"
#include "network/TREL.h"
#include "platform/Random.h"
#include "scene/kelScript.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/GameOptions.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace euchre;

namespace {

constexpr int kDeckView = 27631;
constexpr int kWaitBackdrop = 25086;
constexpr int kUpCardX = 303, kUpCardY = 200;

// Null means a local game, and the callers below branch on that.
TREL* Session() { return NetworkSessionExists() ? CurrentTREL() : nullptr; }

}  // namespace

Euchre_Game::Euchre_Game(BoardRoom* room) : room_(room) { SetCurrentEuchreGame(this, true); }

Euchre_Game::~Euchre_Game() {
    // The room lets go of its turn character and marker before the players behind them are
    // deleted. The room itself is not deleted here.
    if (room_) {
        room_->SetTurnCharacter(nullptr);
        room_->ShowTurnMarker(nullptr);
    }
    delete deck_;
    for (EuchrePlayer*& p : players_) {
        delete p;
        p = nullptr;
    }
    delete ai_;
    delete discardTray_;
    delete deckView_;
    delete scoreBoard_;
    delete waitingText_;
    delete waitingBackdrop_;
    SetCurrentEuchreGame(this, false);
}

void Euchre_Game::CreateTable() {
    // The table can be set up repeatedly: a piece is built only if it does not exist yet, and an
    // existing deck has its cards reset and hidden instead.
    if (!deck_)
        deck_ = new Euchre_Deck;
    else
        StopCards();
    if (!ai_)
        ai_ = new EuchreAI;
    // The assignment inside the condition means InitAt runs only on the call that creates the
    // piece. The Hide that follows runs on every call.
    if (!discardTray_ && (discardTray_ = new DiscardTray))
        discardTray_->InitAt(DiscardTray::kPicture, 227, 145, 1);
    if (discardTray_)
        discardTray_->Hide();
    if (!deckView_ && (deckView_ = new kelView))
        deckView_->InitAt(kDeckView, 296, 196, 1);
    if (deckView_)
        deckView_->Hide();
    if (!scoreBoard_ && (scoreBoard_ = new ScoreBoard))
        scoreBoard_->InitAt(BoardRoom::IsHomeSpace() ? ScoreBoard::kSpacePicture : ScoreBoard::kPicture, 447, 340,
                            1);
    if (scoreBoard_) {
        // The picture is chosen again for a board that already existed, as the home space setting
        // may differ from when it was made.
        scoreBoard_->SetView(BoardRoom::IsHomeSpace() ? ScoreBoard::kSpacePicture : ScoreBoard::kPicture);
        scoreBoard_->Hide();
    }
    if (!waitingBackdrop_ && (waitingBackdrop_ = new kelView)) {
        waitingBackdrop_->InitAt(kWaitBackdrop, 0, 0, 1000);
        waitingBackdrop_->CenterInPlane();
    }
    if (!waitingText_ && (waitingText_ = new kelText)) {
        waitingText_->Setup(2, "Waiting for master to start game...", 350, 15, 0, 0, 1001,
                            ALIGN_HCENTER | ALIGN_VCENTER);
        waitingText_->CenterInPlane();
    }
    if (waitingBackdrop_)
        waitingBackdrop_->Hide();
    if (waitingText_)
        waitingText_->Hide();
}

void Euchre_Game::StopCards() {
    if (!deck_)
        return;
    for (int i = 0; i < deck_->Count(); ++i)
        if (EuchreCard* c = deck_->Card(i)) {
            c->ResetCard();
            c->Hide();
        }
}

void Euchre_Game::CreateSeats() {
    TREL* session = Session();
    if (session) {
        session->OpenChatLog(100, 300, 5);
        int mine = session->MyPlayerNumber();
        static const int kByOffset[4] = {SOUTH, WEST, NORTH, EAST};
        // Seats are turned so that this machine's player sits South. If mine is 2, seat 2 gets
        // offset 0 (South), seat 3 gets 1 (West), seat 0 gets 6 & 3 = 2 (North) and seat 1 gets 7
        // & 3 = 3 (East). Adding 8 keeps the difference from going negative.
        for (int s = 0; s < kSeats; ++s)
            state_.seats[s].position = static_cast<int8_t>(kByOffset[(s - mine + 8) & 3]);
    } else {
        for (int s = 0; s < kSeats; ++s)
            state_.seats[s].position = static_cast<int8_t>(euchre::LocalPosition(s));
    }
    for (int s = 0; s < kSeats; ++s) {
        players_[s] = new EuchrePlayer(s);
        if (!players_[s])
            continue;
        // A local game passes null to Setup, while a network seat beyond the session's players
        // passes an empty name.
        const char* name = nullptr;
        if (session)
            name = s < session->PlayerCount() ? session->PlayerName(s) : "";
        players_[s]->Setup(name);
    }
    seatsMade_ = true;
    if (session)
        SendPlayerInfo();
}

BoardCharacter* Euchre_Game::SeatCharacter(int seat) const {
    // The result is null before CreateSeats has made the player, so callers have to test it.
    EuchrePlayer* p = players_[seat & 3];
    return p ? p->GetCharacter() : nullptr;
}

const char* Euchre_Game::SeatName(int seat) const {
    BoardCharacter* c = SeatCharacter(seat);
    return c ? c->GetName() : "";
}

EuchreCard* Euchre_Game::Card(uint8_t position) const {
    // Picture cards share their index with state_.deck, so a position from the rules finds its
    // picture directly. A position outside the deck gives null.
    return deck_ && position < kDeckSize ? deck_->Card(position) : nullptr;
}

EuchreCard* Euchre_Game::CardOfCode(uint8_t code) const { return Card(state_.FindCard(code)); }

// ---- turns and labels ----------------------------------------------------------------------

void Euchre_Game::SetCurrentPlayer(int seat) {
    // The rules resolve -1 to a real seat first, which is why the room is given state_.current and
    // not the argument.
    state_.SetCurrentPlayer(seat);
    if (room_)
        room_->SetTurnCharacter(SeatCharacter(state_.current));
}

void Euchre_Game::ChooseDealer() {
    // The random seat matters only while there is no dealer; later calls move on from the last
    // one.
    state_.ChooseDealer(RandomBelow(kSeats));
    if (room_)
        room_->ShowTurnMarker(SeatCharacter(state_.dealer));
}

void Euchre_Game::ShowBidLabel(int bid) {
    // The label goes to the current seat, so it has to be shown before ProcessBid moves the turn.
    int seat = state_.current & 3;
    const char* text;
    // This test comes first, so a lone bid shows neither the suit nor the pick-up wording.
    if (state_.alone && bid != kPass)
        text = "I'll play alone";
    else if (bid >= SPADES && bid <= HEARTS)
        text = SuitName(bid);
    else if (bid == kTakeItUp)
        text = seat == state_.dealer ? "I'll pick it up" : "Pick it up";
    else if (bid == kPass)
        text = "Pass";
    else
        text = "Doh!";
    if (players_[seat])
        players_[seat]->SetLabel(text);
}

void Euchre_Game::HideLabels() {
    for (EuchrePlayer* p : players_)
        if (p)
            p->HideLabel();
}

void Euchre_Game::ShowTrickLabels() {
    // These are each seat's own tricks, not the team total.
    for (int s = 0; s < kSeats; ++s)
        if (players_[s])
            players_[s]->ShowTricks(state_.seats[s].tricks);
}

// ---- hands ---------------------------------------------------------------------------------

void Euchre_Game::LayOutHand(int seat) {
    EuchrePlayer* p = players_[seat & 3];
    EuchreHand* hand = p ? p->GetHand() : nullptr;
    if (!hand)
        return;
    const EuchreSeat& s = state_.seats[seat & 3];
    TREL* session = Session();
    // Hands of computer seats lie face down, and in a network game so do those of everyone but
    // this machine's player.
    bool down = s.computer || (session && seat != session->MyPlayerNumber());
    // A lone maker's partner keeps the cards in the state, but their pictures are hidden.
    bool out = state_.SittingOut() == seat;
    // The hand is rebuilt from nothing, and the cursor must restart with it because each card
    // takes its place from the cursor before it advances.
    hand->RemoveAll();
    hand->ResetCursor();
    for (int i = 0; i < s.count; ++i) {
        EuchreCard* c = Card(s.hand[i]);
        if (!c)
            continue;
        hand->AddToEnd(c);
        c->SetHand(seat);
        c->SetMotion(nullptr);
        c->SetPosition(hand->GetNextX(), hand->GetNextY());
        c->SetPriority(hand->CardPriority(i));
        if (out)
            c->Hide();
        else if (down)
            c->ShowBack();
        else
            c->ShowFace();
        hand->AdvanceCursor();
    }
}

void Euchre_Game::LayOutHands() {
    for (int s = 0; s < kSeats; ++s)
        LayOutHand(s);
}

void Euchre_Game::RefreshCardPictures() {
    if (!deck_)
        return;
    for (int i = 0; i < deck_->Count(); ++i) {
        EuchreCard* c = deck_->Card(i);
        if (!c)
            continue;
        c->SetBackPicture(CurrentCardBack());
        // A shuffle changes which code sits at each position, so the code is set again along with
        // the back.
        c->SetCode(ZevraCardCode(state_.deck[i]));
        // Hidden cards take the new back and code but are not shown. For the others, the call for
        // the side already up is repeated to bring in the new picture.
        if (c->IsHidden())
            continue;
        if (c->IsFaceUp())
            c->ShowFace();
        else
            c->ShowBack();
    }
}

// ---- the score board -----------------------------------------------------------------------

void Euchre_Game::PlaceScoreBoard() {
    // Without a maker there is no side to place the board for, and it is left untouched.
    if (!scoreBoard_ || state_.maker < 0)
        return;
    // The rows are indexed by position value, so their order has to match the numbering of the
    // positions.
    static const int kAt[4][2] = {{14, 22}, {474, 334}, {474, 63}, {14, 300}};   // N, S, E, W
    int position = LocalPosition(state_.maker);
    scoreBoard_->SetPosition(kAt[position][0], kAt[position][1]);
    RefreshScoreBoard();
}

void Euchre_Game::RefreshScoreBoard() {
    if (!scoreBoard_ || state_.maker < 0)
        return;
    // Every completed trick that the makers did not take counts as lost: 4 played with 3 made
    // gives 1 lost.
    int made = state_.TeamTricks(state_.maker);
    // The side by the positions every machine shares, as the standings name it.
    scoreBoard_->SetValues(state_.Trump(), IsEastWest(state_.seats[state_.maker].position), made,
                           state_.trick.tricksPlayed - made);
    scoreBoard_->Show();
    char line[96];
    // The log line reads its texts back from the board, so it has to come after SetValues.
    std::snprintf(line, sizeof line, "board %s %s made %s lost %s", SuitName(state_.Trump()), scoreBoard_->SideText(),
                  scoreBoard_->MadeText(), scoreBoard_->LostText());
    EuchreLog(line);
}

// ---- settings and statistics ---------------------------------------------------------------

void Euchre_Game::SettingsChanged() {
    Game* game = TheGame();
    if (!game)
        return;
    uint8_t block[euchre_block::kSize] = {};
    Game::ReadGameBlock(euchre_block::kGame, &game->Record(), block, euchre_block::kSize);
    // Only a local game still in preGame rereads all the rules, the target included. Later on,
    // just the sort mode and, in a local game, stick the dealer can change.
    if (!IsNetwork() && state_.preGame) {
        ReadRules();
        // Seat 0 is laid out again only when it holds exactly a full hand, not during a deal.
        if (state_.seats[0].count == kHandSize) {
            state_.Resort(0);
            LayOutHand(0);
        }
        return;
    }
    int sort = ReadOption(block, euchre_option::kSortMode);
    // Hands are redone only if the mode changed. Resort does nothing in mode 0, so switching to it
    // leaves the cards in their present order.
    if (sort != state_.sortMode) {
        state_.sortMode = sort;
        for (int s = 0; s < kSeats; ++s) {
            state_.Resort(s);
            LayOutHand(s);
        }
    }
    // A network game keeps the value that ReadRules fixed.
    if (!IsNetwork())
        state_.stickTheDealer = ReadOption(block, euchre_option::kStickTheDealer);
}

void Euchre_Game::CountGame() {
    if (IsNetwork())
        return;
    BoardCharacter* c = SeatCharacter(0);
    // Statistics are kept only for a human in seat 0; otherwise the block is null and nothing is
    // counted.
    uint8_t* block = c && c->IsHuman() ? c->GameBlock() : nullptr;
    if (!block)
        return;
    auto bump = [block](int offset) {
        int32_t v = rec::GetI32(block + offset);
        // A counter at its maximum stays there instead of overflowing, and a negative one is left
        // as it is.
        if (v >= 0 && v < INT32_MAX)
            rec::SetI32(block + offset, v + 1);
    };
    bump(euchre_block::kGamesPlayed);
    // Points is capped at the target, so a total beyond it still counts as a win. The game has
    // been counted as played either way.
    if (state_.Points(0) >= state_.target)
        bump(euchre_block::kGamesWon);
    c->SaveGameBlock();
}

void Euchre_Game::WriteSaveSeats() {
    BoardSave* save = room_ ? room_->GetSave() : nullptr;
    if (!save)
        return;
    // A seat without a character is skipped, so its entry in the save is not written.
    for (int i = 0; i < kSeats; ++i)
        if (BoardCharacter* c = SeatCharacter(i))
            save->SetSeat(i, c);
}

void Euchre_Game::ShowWaiting() {
    TREL* session = Session();
    char text[128];
    int acting = GetActingPlayer();
    const char* name = acting >= 0 && acting < kSeats ? SeatName(acting) : "";
    // The name is sought in order: the seat's character, then the session, then the word master.
    // Both null and empty move on to the next choice.
    if ((!name || !*name) && session)
        name = session->PlayerName(acting);
    if (!name || !*name)
        name = "master";
    // This text goes only to the log; the line on screen is put together from its parts below.
    std::snprintf(text, sizeof text, "Waiting for %s to start game...", name);
    if (waitingText_) {
        // A name too wide for the line takes the narrow face, else is cut.
        waitingText_->SetNameToFit("Waiting for ", name, " to start game...", 2, 15);
        waitingText_->Show();
    }
    if (waitingBackdrop_)
        waitingBackdrop_->Show();
    EuchreLog(text);
}

void Euchre_Game::TurnUpCard() {
    if (deckView_)
        deckView_->Show();
    // The state picks the card first, since upCard names the picture to place. When the deck has
    // run out, Card gives null and no picture is moved, but the cue still follows.
    state_.TurnUpCard();
    if (EuchreCard* c = Card(state_.upCard)) {
        c->SetMotion(nullptr);
        c->SetPosition(kUpCardX, kUpCardY);
        c->SetPriority(2);
        c->ShowFace();
    }
    Cue(S_ASK_BID, 50);
}
