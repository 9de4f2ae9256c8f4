// The pinochle game's frame: building the table, a new game, the start of a
// hand and the deal, the choice of the next turn, and the moves.
#include "games/pinochle/PinochleGame.h"

#include <cstdio>
#include <cstring>

#include "games/pinochle/PinochleMelds.h"
#include "network/SeatGlue.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "scene/kelScript.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Deck.h"

namespace pinochle {

namespace {

// The game built last. The destructor clears it only if it still points to the dying game, so a
// replacement built earlier stays current.
PinochleGame* current = nullptr;

int Delay(int kind) { return BoardRoom::SpeedDelay(kind); }

// Null when there is no running Game, as in a bare test of the table. Callers then fall back to
// their own defaults or leave the block out.
const uint8_t* PinochleBlock() {
    Game* game = TheGame();
    return game ? game->Record().Block(kRoomPinochle) : nullptr;
}

}  // namespace

PinochleGame* CurrentPinochleGame() { return current; }

PinochleGame::PinochleGame(PinochleView* view) : ai_(state_), view_(view) {
    // Without a view from the caller the game makes its own and remembers it in ownView_, which is
    // the one the destructor deletes. A view passed in stays with the caller.
    if (!view_) {
        ownView_ = new PinochleView;
        view_ = ownView_;
    }
    shuffler_ = new Random;
    if (shuffler_)
        shuffler_->Seed(DeckSeed());
    current = this;
    // Kind 0 is a person and 3 a computer. Until SetUpSeats runs, seat 0 is the person and the
    // others are computers.
    for (int i = 0; i < kSeats; ++i)
        state_.seats[i].kind = static_cast<int16_t>(i == 0 ? 0 : 3);
}

PinochleGame::~PinochleGame() {
    if (current == this)
        current = nullptr;
    delete shuffler_;
    delete ownView_;
}

// Schedules the script's next state after the given number of ticks. Without a script nothing is
// scheduled, and whoever drives the game has to call the next step.
void PinochleGame::Cue(int next, int ticks) {
    if (!script_)
        return;
    script_->SetNextState(next);
    script_->SetTimer(ticks);
}

void PinochleGame::LogLine(const char* text) const {
    char line[256];
    // The text is cut at 240 characters, which with the ten of the prefix and the terminator fits
    // the buffer.
    std::snprintf(line, sizeof line, "pinochle: %.240s", text);
    view_->Log(line);
}

int PinochleGame::Skill(int seat) const {
    int skill = view_->CharacterSkill(seat);
    // A negative skill from the view means it has none to offer, and the game's own table is used.
    // The mask keeps the index within 0..3.
    return skill >= 0 ? skill : skills_[seat & 3];
}

// ---- setting up ------------------------------------------------------------------------

void PinochleGame::BuildTable() {
    state_.seatToAct = 0;
    state_.dealer = 0;
    state_.trickNumber = 0;
    state_.handNumber = 1;
    state_.carried = 1;
    awaitingInput_ = 0;
    view_->EnableSave(false);
    state_.humanActed = 0;
    meldPhase_ = MELD_PHASE_NONE;
    reviewedSeat_ = -1;
    view_->Build();
    // NewGame sets up the seats only for a local game, so a network game has it done here.
    if (IsNetworkGame())
        SetUpSeats();
}

void PinochleGame::SetUpSeats() {
    char line[48];
    std::snprintf(line, sizeof line, "game type is: %d\n", state_.type);
    DebugPrintf("PINOCHLE: %s", line);
    state_.PlaceSeats();
    if (TREL* session = Session()) {
        // Seats are filled with the session's players from 0 upward: with two players, seats 0 and
        // 1 are persons and seats 2 and 3 computers.
        for (int i = 0; i < kSeats; ++i)
            state_.seats[i].kind = static_cast<int16_t>(session->PlayerCount() > i ? 0 : 3);
    } else {
        // Locally only seat 0 can be a person, and allComputers_ gives that one to the computer
        // too.
        for (int i = 0; i < kSeats; ++i)
            state_.seats[i].kind = static_cast<int16_t>(i == 0 && !allComputers_ ? 0 : 3);
    }
    view_->SetUpSeats();
}

void PinochleGame::ApplyGameType(int type) {
    // The old type is kept for comparison, because the deck is rebuilt in any case but the seats
    // are placed again only when the type changes.
    int before = state_.type;
    state_.type = static_cast<int16_t>(IsGameType(type) ? type : PGT_TEAMAUCTION);
    state_.BuildDeck();
    if (state_.type != before)
        state_.PlaceSeats();
    // The bid starts one step below the lowest one: 90 in Team Auction and 490 in Double Pack. The
    // games without an auction get -1.
    state_.highBid = static_cast<int16_t>(OpeningHighBid(state_.type));
    view_->DeckChanged();
    view_->ShowScores();
}

void PinochleGame::NewGame() {
    // A step still waiting on the timer must not run on a half-reset table.
    if (script_)
        script_->ClearTimer();
    view_->ClearRevert();
    int type = defaultType_;
    if (const uint8_t* block = PinochleBlock())
        type = GameTypeOfBlock(block);
    // The person's stored choice of game counts only for a local game. A network game keeps the
    // type already in the state.
    if (!IsNetworkGame()) {
        state_.type = static_cast<int16_t>(IsGameType(type) ? type : PGT_TEAMAUCTION);
        SetUpSeats();
    }
    // After a local set-up the type is already in place, so this call sees no change and does not
    // place the seats a second time.
    ApplyGameType(state_.type);
    view_->ClearTable();
    state_.NewGame();
    for (int i = 0; i < kSeats; ++i)
        view_->SetStatus(i, "");
    playAgain_ = 0;
    gameEnded_ = 0;
    meldPhase_ = MELD_PHASE_NONE;
    reviewedSeat_ = -1;
    view_->ShowScores();
    view_->IdleChatter();
    Cue(ST_NEXT_STEP, Delay(1));
}

void PinochleGame::StopEverything() {
    // The timer and any script running under this one go first, so that nothing cues the game on
    // while speech, dialogs and cards are being taken away.
    if (script_) {
        script_->ClearTimer();
        script_->SetScript(nullptr);
    }
    view_->StopSpeech();
    view_->HideTrump();
    view_->HideDialogs();
    EndMelding();
    view_->ClearTable();
}

void PinochleGame::ConfirmNewGame() {
    // A local game in which the person has not acted yet is replaced without asking.
    bool begun = state_.humanActed != 0 || IsNetworkGame();
    if (begun && view_->Message("Are you sure you want to start\na new game?", "Pinochle",
                                MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    StopEverything();
    NewGame();
}

// ---- the start of a hand and the deal ---------------------------------------------------

void PinochleGame::NextStep(bool shuffle) {
    FindSeatToAct();
    // The trick number tells the two uses apart. Above zero a trick has just ended and is counted,
    // and zero means that a new hand begins with its deal.
    if (state_.trickNumber != 0) {
        state_.CountTrick();
        Cue(ST_TALK, 0);
        return;
    }
    state_.BeginHand();
    for (int i = 0; i < kSeats; ++i)
        view_->SetStatus(i, "");
    TREL* session = Session();
    // Once, before the game is set up, while the seats still sit in the
    // order of their players (so that the sender is the dealer's player).
    if (session && state_.handNumber == 1 && session->GetReplacementIndex() == -1 &&
        seats::FirstActivePlayer(*session) == session->MyPlayerNumber()) {
        uint8_t zeros[kMoveDataSize] = {};
        SendMove128(GMPI_SETTINGS, zeros);
    }
    // The machine whose turn it is deals for the table, and the others wait for its move.
    if (IsMyTurn()) {
        // In a session whose replacement index is still -1 the dealer's machine opens the setup
        // and stops. The deal is made on a later pass, when the index is set, and the setup is
        // closed then.
        if (session && session->GetReplacementIndex() == -1) {
            SetReady(true);
            view_->OpenSetup();
            return;
        }
        if (session)
            view_->CloseSetup();
        // With shuffle false, the deck goes out in the order it already has.
        if (shuffle && shuffler_)
            ShuffleCards(state_, *shuffler_);
        state_.ClearCardMelds();
        // The deal is the card byte of every deck position in order, so all machines deal from the
        // same deck. A 48-card deck leaves the bytes after the first 48 at zero.
        uint8_t codes[kMoveDataSize] = {};
        for (int i = 0; i < state_.deckSize; ++i)
            codes[i] = state_.cards[i].Code();
        SendMove128(GMPI_DEAL, codes);
        return;
    }
    if (session && state_.handNumber == 1 && session->GetReplacementIndex() == -1) {
        char text[96];
        std::snprintf(text, sizeof text, "Waiting for %s to start game...", MasterName());
        view_->ShowWaiting(MasterName());
        LogLine(text);
    }
    SetReady(true);
}

void PinochleGame::ApplyDeal(const PinochleMove& move) {
    view_->ShowScores();
    // This only puts the deck in the sent order. The cards reach the hands later, through
    // BeginDeal and DealNextCard, after the shuffle sound.
    state_.ApplyDeal(move.data);
    view_->HideTrump();
    Cue(ST_SHUFFLE_SOUND, 0);
}

void PinochleGame::BeginDeal() {
    // The seat after the dealer gets the first card. Taking the holder off every card matters
    // because PinochleCard::HandleEvent reads -1 as not in play.
    dealReceiver_ = state_.NextSeat(state_.dealer);
    for (int i = 0; i < state_.deckSize; ++i)
        state_.cards[i].holder = -1;
}

// Deals one step and returns true when a flight was started that will cue the script. On false
// nothing will call back, and the caller has to go on by itself.
bool PinochleGame::DealNextCard(kelScript* script) {
    DealtCard d = state_.DealCard(dealReceiver_);
    if (d.turnedUp)
        view_->ShowTrump(state_.trumpSuit);
    bool animated = d.card >= 0 && view_->DealFlight(d, script);
    // The receiver moves on only while cards are left, so after the last step it still names the
    // seat that was served last.
    if (state_.HasMoreToDeal())
        dealReceiver_ = state_.NextSeat(dealReceiver_);
    return animated;
}

void PinochleGame::FinishDeal() {
    view_->DealDone();
    LogLine("dealt");
}

// The whole deal at once, with no script to cue, followed by the same finish and next turn.
void PinochleGame::DealAll() {
    BeginDeal();
    while (state_.HasMoreToDeal())
        DealNextCard(nullptr);
    FinishDeal();
    Cue(ST_NEXT_TURN, 0);
}

// ---- the next turn ---------------------------------------------------------------------

bool PinochleGame::CheckAuction() {
    // The result tells NextTurn whether to go on. True means the bidding is settled, and false
    // means that a bid, a re-deal or another machine's move has to come first.
    switch (state_.CheckAuction()) {
    case AUCTION_REDEAL:
        view_->Message("Dealer must have at least a marriage to declare trump.", "Re-deal", MB_OK | MB_TASKMODAL);
        LogLine("re-deal: the dealer has no marriage");
        // Trick number 0 makes NextStep begin a new hand instead of counting a trick.
        state_.trickNumber = 0;
        ++state_.handNumber;
        view_->IdleChatter();
        Cue(ST_NEXT_STEP, 0);
        return false;
    case AUCTION_DUMPED: {
        std::snprintf(message_, sizeof message_, "All players passed. The bid is dumped on dealer.");
        // Set before the turn is checked, so that the waiting machines record the dumped bid as
        // well.
        state_.bidDumped = 1;
        if (!IsMyTurn()) {
            // The dealer's machine sends the bid; this one waits for it.
            SetReady(true);
            return false;
        }
        // If nobody bid, the high bid is still the opening value, so the dealer is given 100 in
        // Team Auction or 500 in Double Pack. The bytes go low first, as in the bidding dialog:
        // 100 becomes 64, 00 in hex.
        int bid = state_.highBid + 10;
        uint8_t data[kMoveDataSize] = {};
        data[0] = static_cast<uint8_t>(bid & 0xFF);
        data[1] = static_cast<uint8_t>(bid >> 8 & 0xFF);
        SendMove128(GMPI_BID, data);
        return true;
    }
    case AUCTION_OVER:
        std::snprintf(message_, sizeof message_, "You won the bid, now select the trump suit.");
        return true;
    default:
        std::snprintf(message_, sizeof message_, "You won the bid, now select the trump suit.");
        // The auction is still running, and the seat to act is asked unless the hand has not
        // reached its first trick.
        if (state_.trickNumber != 0)
            AskBid(true);
        return false;
    }
}

// Finds out what the table is waiting for and asks for it. The order of the tests is the order of
// a hand: bidding, trump, the nine of trump, melds, play, and last the step to the next trick. A
// test that applies returns at once, so later ones may rely on the earlier stages being over.
void PinochleGame::NextTurn() {
    SetReady(false);
    FindSeatToAct();
    int a = state_.seatToAct;
    if (state_.IsAuction()) {
        if (!CheckAuction())
            return;
        if (!state_.trumpNamed) {
            for (int i = 0; i < kSeats; ++i)
                view_->SetStatus(i, "");
            view_->Redraw();
            // The winner of the bid leads to the first trick, so this is set before the suit is
            // asked for.
            state_.leader = state_.bidWinner;
            AskTrump();
            return;
        }
        // Trump is named by now, and the status left beside the winner from the auction is
        // cleared.
        view_->SetStatus(state_.bidWinner, "");
    }
    // The two four-handed games without an auction give every seat a turn for the nine of trump
    // before any meld.
    if ((state_.type == PGT_TEAMPINOCHLE || state_.type == PGT_FOURHANDPINOCHLE) && !state_.AllHadDixTurn()) {
        DixTurn();
        return;
    }
    const PinSeat& s = state_.seats[a];
    if (!state_.IsTwoHand()) {
        // Once the melds are over and put away, the hands are laid out afresh for play.
        if (state_.AllMelded() && meldPhase_ == MELD_PHASE_NONE)
            for (int i = 0; i < state_.SeatCount(); ++i)
                view_->LayOutHand(i, LAYOUT_NORMAL);
        // The seat has not played to this trick. It melds first if it has not done so, waits and
        // asks again while a meld phase is still on the table, and otherwise plays.
        if (s.played < 0 && state_.trickNumber > 0) {
            if (!s.melded)
                AskMeld(true);
            else if (meldPhase_ != MELD_PHASE_NONE)
                Cue(ST_NEXT_TURN, Delay(1));
            else
                AskPlay(true);
            return;
        }
    }
    // The seat to act has already played, so the trick is complete and NextStep will count it. In
    // Two-Hand a seat without a card on the table goes straight to its play below, without a
    // question for melds.
    if (!state_.IsTwoHand() || s.played >= 0) {
        view_->IdleChatter();
        Cue(ST_NEXT_STEP, Delay(1));
        return;
    }
    AskPlay(true);
}

// ---- moves -----------------------------------------------------------------------------

void PinochleGame::SendMove128(uint8_t type, const uint8_t* data) {
    char line[64];
    std::snprintf(line, sizeof line, "SendMove128(%s):\n", MoveName(type));
    DebugPrintf("PINOCHLE: %s", line);
    // Input and saving are closed before the move goes out, so the person cannot act twice and no
    // save falls into the middle of a move.
    awaitingInput_ = 0;
    view_->EnableSave(false);
    PinochleMove move;
    move.type = type;
    // The full payload size is copied whatever the move, so callers must pass a buffer of
    // kMoveDataSize bytes and not just the bytes they use.
    if (data)
        std::memcpy(move.data, data, kMoveDataSize);
    // The record holds the state before the move together with the move, and the receiver restores
    // the one and then applies the other. It must be built before ApplyMove below, or the move
    // would count twice there.
    if (TREL* session = Session()) {
        uint8_t record[kRecordSize] = {};
        BuildStateWithMove(move, record);
        session->SendNewState(record);
    }
    ApplyMove(move);
}

void PinochleGame::SendMove(uint8_t type, uint8_t value) {
    DebugPrintf("PINOCHLE: SendMove(%s):\n", MoveName(type));
    uint8_t data[kMoveDataSize] = {};
    data[0] = value;
    SendMove128(type, data);
}

void PinochleGame::SendPlay(uint8_t code, uint8_t index) {
    DebugPrintf("PINOCHLE: SendPlay():\n");
    uint8_t data[kMoveDataSize] = {};
    // The deck has two or four copies of a card, so the code alone does not say which one was
    // played. The deck index does.
    data[0] = code;
    data[1] = index;
    SendMove128(GMPI_PLAY, data);
}

void PinochleGame::BuildStateWithMove(const PinochleMove& move, uint8_t* record) const {
    if (TREL* session = Session())
        session->FillNextStateRecord(record);
    else
        GetCurrentState(record);
    // The move is written last, over a record that already holds the state.
    SetRecordMove(record, move);
}

// Only a check: the game is not changed. In a session the players and the seating state are passed
// along, so that the sender can be judged too.
bool PinochleGame::AcceptsMove(const PinochleMove& move) const {
    char why[96] = "";
    SessionSeats seating;
    TREL* session = Session();
    if (session)
        seating = {seats::PlayersOf(*session), seated_};
    if (CheckMove(state_, move, IsNetworkGame(), why, session ? &seating : nullptr))
        return true;
    DebugPrintf("PINOCHLE: move %d refused: %s\n", move.type, why);
    return false;
}

void PinochleGame::RememberMove(const char* text) {
    // The lines move up by one and the oldest is dropped, leaving the newest last. The ranges
    // overlap, which memmove allows.
    std::memmove(moveLog_[0], moveLog_[1], sizeof moveLog_ - sizeof moveLog_[0]);
    std::snprintf(moveLog_[kMoveLog - 1], sizeof moveLog_[0], "%s", text);
}

void PinochleGame::ApplyMove(const PinochleMove& move) {
    // The settings change nothing: a machine waiting for the seating or the
    // deal goes on waiting.
    if (move.type != GMPI_SETTINGS)
        SetReady(false);
    if (move.type != GMPI_SETTINGS)
        view_->HideWaiting();
    char text[96];
    // The text is made before the move is applied, while seatToAct still names the seat that moves
    // and the cards are where it found them.
    DescribeMove(move, state_, view_->CharacterName(state_.seatToAct), text, sizeof text);
    if (move.type != GMPI_SETTINGS) {
        LogLine(text);
        RememberMove(text);
    }
    // The settings and any type without a case change nothing here. A pass from the bidding dialog
    // arrives as GMPI_BID with the value 0.
    switch (move.type) {
    case GMPI_SETNEXTAI: ApplySeating(move); break;
    case GMPI_DEAL: ApplyDeal(move); break;
    case GMPI_BID: ApplyBid(move); break;
    case GMPI_CHOOSETRUMP: ApplyTrump(move); break;
    case GMPI_MELD: ApplyMeld(move); break;
    case GMPI_PLAY: ApplyPlay(move); break;
    default: break;
    }
}

// ---- the record ------------------------------------------------------------------------

void PinochleGame::GetCurrentState(uint8_t* record) const {
    DebugPrintf("PINOCHLE: GetCurrentState():\n");
    TREL* session = Session();
    // The index is stored in one byte, so -1 becomes 255. Outside a session the byte is
    // kNoReplacement.
    uint8_t replacement = session ? static_cast<uint8_t>(session->GetReplacementIndex() & 0xFF) : kNoReplacement;
    WriteRecord(state_, replacement, record);
}

bool PinochleGame::CheckRecord(const uint8_t* record) const {
    // The record is read into a copy, so trying it out leaves the running game as it was.
    PinochleState scratch = state_;
    char why[96] = "";
    if (ReadRecord(record, IsNetworkGame(), &scratch, why))
        return true;
    DebugPrintf("PINOCHLE: refused a state record: %s\n", why);
    return false;
}

bool PinochleGame::RestoreState(const uint8_t* record) {
    // Reading into a copy means that a refused record changes nothing. From the assignment to
    // state_ onward the view is brought in line with the new state.
    PinochleState read = state_;
    char why[96] = "";
    TREL* session = Session();
    if (!ReadRecord(record, session != nullptr, &read, why)) {
        DebugPrintf("PINOCHLE: refused a state record: %s\n", why);
        return false;
    }
    if (script_)
        script_->ClearTimer();
    if (session) {
        session->SetReplacementIndex(record[kRecordReplacement] == kNoReplacement ? -1 : record[kRecordReplacement]);
        // Once the players have been seated the flag stays set, even if a later record carries no
        // replacement.
        seated_ = seated_ || record[kRecordReplacement] != kNoReplacement;
    }
    int before = state_.type;
    state_ = read;
    if (before != state_.type)
        view_->DeckChanged();
    view_->HideTrump();
    if (state_.trumpNamed || state_.turnedUp >= 0 || state_.trumpSuit != NO_SUIT)
        view_->ShowTrump(state_.trumpSuit);
    view_->ClearTable();
    // While the Two-Hand stock lasts, melded cards lie apart from the hand, which needs its own
    // layout.
    bool twoHandStock = state_.IsTwoHand() && state_.StockHasCards();
    for (int i = 0; i < state_.SeatCount(); ++i)
        view_->LayOutHand(i, twoHandStock ? LAYOUT_MELDS_TWOHAND : LAYOUT_NORMAL);
    view_->UpdateStock();
    view_->ShowScores();
    // A record from the network normally carries the move that follows its state, and that is
    // applied now. One without a move, such as a saved game, goes on with the next turn.
    PinochleMove move = RecordMove(record);
    if (move.type != MOVE_NONE)
        ApplyMove(move);
    else
        NextTurn();
    return true;
}

void PinochleGame::SaveState() {
    // Cleared first, so that bytes the record does not use are zero and not left over from an
    // earlier save.
    std::memset(saveBuffer_, 0, sizeof saveBuffer_);
    GetCurrentState(saveBuffer_);
}

bool PinochleGame::CheckSavedState(const uint8_t* record) const {
    PinochleState scratch = state_;
    char why[96] = "";
    // A saved game may hold neither a replacement nor a pending move. These are tested before the
    // reading, so an empty reason below means that one of them failed.
    if (record[kRecordReplacement] == kNoReplacement && record[kRecordMove] == MOVE_NONE &&
        ReadRecord(record, false, &scratch, why))
        return true;
    DebugPrintf("PINOCHLE: refused the saved game: %s\n", why[0] ? why : "a move or a session byte");
    return false;
}

bool PinochleGame::LoadSavedState() {
    if (!CheckSavedState(saveBuffer_)) {
        // A refused buffer is overwritten with the game now on the table, which goes on
        // undisturbed.
        SaveState();
        return false;
    }
    StopEverything();
    // The type is taken from the record ahead of the rest, because the deck and the seats have to
    // fit it before RestoreState lays out the cards.
    int type = saveBuffer_[798];
    if (type != state_.type) {
        state_.type = static_cast<int16_t>(type);
        state_.BuildDeck();
        SetUpSeats();
        view_->DeckChanged();
    }
    view_->ShowScores();
    if (!RestoreState(saveBuffer_))
        return false;
    if (Game* game = TheGame()) {
        // The loaded game's type becomes the person's stored choice, since the next NewGame reads
        // it from this block.
        uint8_t* block = game->Record().Block(kRoomPinochle);
        rec::SetI16(block + kBlockGameType, state_.type);
        game->SaveUserRecord();
    }
    return true;
}

// ---- the account for the scenario runner ------------------------------------------------

int PinochleGame::DescribeState(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    int n = 0;
    out[0] = 0;
    // Appends as much as fits and keeps one byte for the terminator. With size 10 and 7 characters
    // written, 2 more go in and the rest is cut, so the returned length never passes size - 1.
    auto put = [&](const char* text) {
        int len = static_cast<int>(std::strlen(text));
        if (len > size - 1 - n)
            len = size - 1 - n;
        std::memcpy(out + n, text, static_cast<size_t>(len));
        n += len;
        out[n] = 0;
    };
    const PinochleState& s = state_;
    char line[320];
    std::snprintf(line, sizeof line, "pinochle %s hand %d trick %d dealer %s leader %s to act %s trump %s\n",
                  GameTypeName(s.type), s.handNumber, s.trickNumber, PositionName(s.seats[s.dealer].position),
                  PositionName(s.seats[s.leader].position), PositionName(s.seats[s.seatToAct].position),
                  SuitName(s.trumpSuit));
    put(line);
    if (s.IsAuction()) {
        std::snprintf(line, sizeof line, "pinochle bid %d by %s\n", s.highBid,
                      s.bidWinner >= 0 ? PositionName(s.seats[s.bidWinner].position) : "nobody");
        put(line);
    }
    for (int i = 0; i < s.SeatCount(); ++i) {
        const PinSeat& seat = s.seats[i];
        std::snprintf(line, sizeof line, "pinochle %s %s score %d meld %d counters %d:", PositionName(seat.position),
                      seat.kind ? "computer" : "person", seat.gameScore, seat.meldTotal, seat.counters);
        put(line);
        for (int c = 0; c < seat.count; ++c) {
            char name[8];
            CardName(s.cards[seat.hand[c]].Code(), name);
            put(" ");
            // CardName pads one-character ranks with a space, which is skipped here because a
            // space has just been written.
            put(name[0] == ' ' ? name + 1 : name);
        }
        if (seat.played >= 0) {
            char name[8];
            CardName(s.cards[seat.played].Code(), name);
            put(" | on the table ");
            put(name[0] == ' ' ? name + 1 : name);
        }
        put("\n");
    }
    if (s.IsTwoHand()) {
        // deckTop is the index of the top card, so one is added to get the number left, and -1
        // gives an empty stock.
        std::snprintf(line, sizeof line, "pinochle stock %d\n", s.deckTop + 1);
        put(line);
    }
    // Oldest move first. Entries not filled yet are empty and are passed over.
    for (const char* move : moveLog_) {
        if (!*move)
            continue;
        std::snprintf(line, sizeof line, "pinochle move %s\n", move);
        put(line);
    }
    if (const uint8_t* b = PinochleBlock()) {
        std::snprintf(line, sizeof line, "pinochle statistics: games %d victories %d\n",
                      rec::GetI32(b + kBlockGamesPlayed), rec::GetI32(b + kBlockVictories));
        put(line);
    }
    return n;
}

}  // namespace pinochle
