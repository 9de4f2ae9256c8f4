#pragma once
// The base of every solitaire kind. It runs the whole flow of a game: start,
// deal, lifting and dropping cards, moving a card home by right-click, the
// end test after every move, Undo, new game, the clock and the result, and
// it saves and opens a game through the kind's save layout. A kind declares
// its piles (CreatePiles with its pile class), its deal (FirstDealPile,
// NextDealPile, IsDealComplete, DealsFaceUp), its moves (the pile rules, and
// MovesAvailable), its end (IsWon), its score, its options (ReadOptions) and
// its saved size (SaveSize, SaveLayout).
//
// The room drives the game through its script (states below) and hands the
// game the room and the script; the game reaches nothing else of the room.
#include <cstdint>

#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolKindTable.h"
#include "games/solitaire/SolSave.h"
#include "scene/kelObject.h"

class BoardCharacter;
class BoardRoom;
class SolCard;
class SolResignButton;
class SolStandingsDialog;
class SolUndoButton;
class Solitaire_Deck;
class Stock;
class ReDealButton;
class StockResetButton;
class kelFeature;
class kelScript;

// One step of a move as a person makes it with the mouse: a click, a drag
// from (x, y) let go at (toX, toY), or a right click.
struct SolPlay {
    enum Kind : int { NONE, CLICK, DRAG, RIGHT_CLICK };
    int kind = NONE;
    int x = 0, y = 0;
    int toX = 0, toY = 0;
};

// States of the room script.
enum SolRoomState : int {
    SOL_START = 0,
    SOL_BEGIN = 1,
    SOL_DEAL = 2,
    SOL_PLAY = 3,
    SOL_AUTO_MOVE = 4,
    SOL_WON = 5,
    SOL_OVER = 6,
};

class Solitaire_Game : public kelObject {
public:
    static constexpr int kMaxPiles = sol::kMaxPiles;
    static constexpr int kMaxSaveSize = 1216;
    static constexpr int kUndoPicture = 2483;
    static constexpr int kResignPicture = 2484;
    static constexpr int kUndoCommand = 40045;
    static constexpr int kSettingsCommand = 40165;
    static constexpr int kStandingsCommand = 40185;
    static constexpr int kSoundDeal = 4002;
    static constexpr int kSoundHome = 4017;
    static constexpr int kSoundMove = 4020;
    static constexpr int kDealFromX = 300;
    static constexpr int kDealFromY = 560;
    static constexpr int kDropCheckTicks = 5;
    static constexpr int kBeginTicks = 10;
    // The deal script's last state (after the last card).
    static constexpr int kDealEndState = 3;

    explicit Solitaire_Game(int kind);
    ~Solitaire_Game() override;
    Solitaire_Game(const Solitaire_Game&) = delete;
    Solitaire_Game& operator=(const Solitaire_Game&) = delete;

    // The room the game plays in and its script (the room sets both).
    void Attach(BoardRoom* room, kelScript* roomScript);
    kelScript* RoomScript() const { return script_; }
    BoardRoom* Room() const { return room_; }

    // ---- the operations a kind may override ----
    // Starts a new game (room state 0); no kind overrides it.
    virtual void Start();
    virtual void ReadOptions() {}
    // The bits of the option byte that change the deal: changed before the
    // first move, they start a new game.
    virtual int RedealOptions() { return 0; }
    // Gives the piles the parameters the options set (after CreatePiles,
    // and when an option changes before the first move).
    virtual void ApplyOptions() {}
    // Creates the piles at the first call (else empties them) and leaves
    // each at its outline with its stack picture hidden.
    virtual void CreatePiles() {}
    virtual void UpdateMenus() {}
    virtual int GetOption(int n) {
        (void)n;
        return 0;
    }
    virtual int Kind() { return kind_; }
    virtual SolHand* StockTargetPile() { return nullptr; }
    virtual void PrepareDeck() {}
    virtual bool DealsFaceUp(SolHand* pile, SolCard* card);
    virtual bool IsDealComplete(SolHand* pile) {
        (void)pile;
        return false;
    }
    virtual int FirstDealPile() { return 0; }
    virtual int NextDealPile(int i) { return i + 1; }
    virtual void AfterDeal() {}
    // True while the room script is not in its play state: cards ignore the
    // mouse then.
    virtual bool IsBusy();
    virtual int FindFoundationFor(SolCard* card);
    virtual int FindTableauFor(SolCard* card);
    virtual SolCard* PickUp(SolCard* card, int x, int y);
    virtual void AutoMove(SolCard* card);
    virtual void Drop(SolCard* card);
    virtual void CheckEnd();
    virtual void FinishAutoMove();
    virtual uint8_t* SaveBuffer() { return save_; }
    virtual int SaveSize() { return 0; }
    // Where the kind keeps its piles in the save buffer, by the options of
    // the running game.
    const sol::SaveLayout* SaveLayout() const { return sol::KindSaveLayout(kind_, gameOptions_); }
    // The common record, then the piles by SaveLayout; a kind with bytes of
    // its own writes them after calling this.
    virtual void PackState();
    // False (the game left as it was) when the buffer is refused. A kind with
    // bytes of its own reads them in AfterUnpack.
    virtual bool UnpackState();
    virtual bool IsPreGame();
    virtual SolHand* Pile(int i);
    virtual bool DropOnBestPile(SolCard* card);
    virtual bool MovesAvailable() { return true; }
    virtual void Undo();
    virtual void NewGame();
    virtual void Relayout();
    virtual bool IsWon() { return false; }
    // The result the standings and the statistics take: won only once the
    // deal is over (before it, empty piles may look like a cleared table).
    bool HasWon() { return dealDone != 0 && IsWon(); }
    virtual void UndoToStock() {}
    virtual void UndoFromPile(SolCard* card) { (void)card; }
    virtual int Score() { return foundationCount_; }
    virtual void ScoreText(char* buffer, int size);
    virtual void ShowStandings(bool resigned);
    virtual void ShowStockReset() {}
    virtual void HideStockReset() {}
    virtual void Redeal() {}
    // Slide's arrows: direction 0 enters the row from the left, 1 from the
    // right.
    virtual void SlideRow(int direction, int row) {
        (void)direction;
        (void)row;
    }
    virtual void Update() {}
    virtual void SeatsChanged() {}
    virtual int FinalScore() { return 0; }
    // After a saved game's cards are back on their piles.
    virtual void AfterUnpack() {}
    // For the harness's autoplay: the steps of one move the pile rules do
    // not describe (cards played by clicks, buttons, a card placed in a
    // grid), at most max of them; 0 leaves the move to the autoplay's own
    // search over the pile rules.
    virtual int PlanPlay(SolPlay* plays, int max) {
        (void)plays;
        (void)max;
        return 0;
    }
    // Steps for PlanPlay: a click on a card's top strip or on a button or
    // the stock, a card dragged onto a pile's top card (or its outline), a
    // right click on a card.
    static SolPlay PlayClick(kelFeature* feature);
    static SolPlay PlayDrag(SolCard* card, SolHand* to);
    static SolPlay PlayRightClick(SolCard* card);

    // ---- the flow ----
    // Undo as the player asks for it (button, menu, Ctrl+Z): ignored while a
    // card is lifted or flying, while the room is busy, or while undoing.
    void RequestUndo();
    // The deal: one card from the top index onto the pile; the card's
    // flight (or the immediate cue) cues the script.
    void DealOneCard(SolHand* pile, kelScript* script);
    // The room script enters state n at its next update.
    void GoTo(int state, int ticks = 0);
    // The room script's next state, entered on its next cue.
    void GoToOnCue(int state);
    // The deal under way goes straight to its end: no card is dealt (for
    // the kinds whose table starts empty, from PrepareDeck).
    void SkipDeal();
    // Play by clicks: the pressed card is only held, not lifted, so that its
    // release comes to Drop as a click.
    SolCard* HoldForClick(SolCard* card);

    // ---- the clock (game ticks, 60 a second) ----
    void ClockMark(int start);
    int32_t ElapsedTicks() const;
    int ClockMinutes() const;
    int ClockSeconds() const;

    // ---- options and statistics in the player's solitaire block ----
    int ReadOptionBit(int n);
    int ReadOptionByte();
    void WriteOptionByte(int value);
    uint32_t ReadStatsWord();
    void WriteStatsWord(uint32_t value);
    // Once per game: played + 1, and a win or the score into the word.
    void RecordResult(bool win, int score);
    bool ResultRecorded() const { return resultRecorded_; }

    // The options the running game plays by (the option byte read at its
    // start, or of the saved game it came from); a saved game records them.
    int GameOptions() const { return gameOptions_; }

    // Pile to would take the card with the cards a lift takes with it, were
    // it lifted now (the test a drop makes).
    bool WouldAccept(SolHand* to, SolCard* card);

    // ---- saving ----
    void PackCommon(uint8_t* record);
    void UnpackCommon(const uint8_t* record);
    // The bytes of a saved game (SaveSize of them) pass every check before
    // use (sol::CheckSavedGame).
    bool CheckSaveBuffer(const uint8_t* buffer) { return sol::CheckSavedGame(buffer, SaveSize(), kind_); }
    void WriteSaveSeats();

    // ---- the parts of the table ----
    Solitaire_Deck* GetDeck() const { return deck_; }
    SolCard* Card(int deckPosition) const;
    int DeckPositionOf(const SolCard* card) const;
    Stock* GetStock() const { return stock_; }
    void CreateStockView();
    int PileCount() const;
    BoardCharacter* Character(int i) const { return i >= 0 && i < 4 ? characters_[i] : nullptr; }
    SolStandingsDialog* GetStandings() const { return standings_; }
    void StandingsClosed(SolStandingsDialog* dialog);
    // The button that takes the waste back into the stock, for the kinds
    // that have one.
    StockResetButton* GetResetButton() const { return resetButton_; }
    // The redeal button, for the kinds that have one.
    ReDealButton* GetRedealButton() const { return redealButton_; }
    SolUndoButton* GetUndoButton() const { return undoButton_; }
    SolResignButton* GetResignButton() const { return resignButton_; }
    SolCard* AutoMoveCard() const { return autoCard_; }
    // After a card left the column: an emptied column takes the reserve's
    // top card at once, as a move of its own (not while undoing).
    void RefillFromReserve(SolHand* column, SolHand* reserve);
    // Plays a sound of the table.
    void PlaySound(int number);
    static void EnableUndoMenu(bool on);

    // Lines describing the piles and the stock for the harness.
    int Describe(char* out, int size);

    // ---- flags ----
    int32_t preGameFlag = 1;
    int32_t busy = 0;          // a drag or an automatic move is under way
    int32_t batchMove = 0;     // a stock reset is under way
    int32_t gameOver = 0;
    int32_t undoing = 0;
    int32_t undoAgain = 0;
    int32_t compoundMove = 0;
    int32_t dealing = 0;
    int32_t dealDone = 0;      // the deal of this game has ended
    int32_t stockTurnCount = 0;
    int32_t stockSize = 0;
    // Ticks after which the standings close themselves (the harness's
    // autoplay); -1 never.
    int32_t standingsAutoClose = -1;

    int GetFoundationCount() const { return foundationCount_; }
    void SetFoundationCount(int n) { foundationCount_ = n; }
    void AddFoundationCount(int d) { foundationCount_ += d; }

protected:
    // Creates the kind's piles of class H at the first call, else empties
    // them; every pile ends at its outline, ready for the deal.
    template <class H>
    void CreatePilesOf() {
        int n = PileCount();
        for (int i = 0; i < n; ++i) {
            if (!piles_[i]) {
                piles_[i] = new H(this);
                if (piles_[i])
                    piles_[i]->Init(i);
            } else {
                piles_[i]->Empty();
            }
            if (piles_[i])
                piles_[i]->ResetForDeal();
        }
        ApplyOptions();
    }
    // Every card reset and hidden, the top index 51, the move counter 0, the
    // deck shuffled.
    void ResetDeck();
    // A drop that failed: the lifted cards fly back to where they were.
    void ReturnLifted(SolCard* card);
    // Before a saved game is unpacked: no deal running, every card reset,
    // the piles empty, no move under way.
    void ResetForUnpack();
    // The saved cards onto their piles by SaveLayout (in deal mode: nothing
    // is recorded) and each pile's next-card position.
    void UnpackPiles(const uint8_t* buffer);
    // Every card face up or down and shown or hidden as the common record
    // says (adding the cards to their piles may have turned some).
    void RestoreFaces(const uint8_t* common);
    // The stock reset button (created at the first call), placed by the
    // stock and hidden.
    void CreateStockResetButton();
    // Foundations started by a dealt card: the rank every one of them takes
    // when empty (the EmptyRank of the first that has one; 0 when none).
    int FoundationBaseRank();
    void SetFoundationBaseRank(int rank);
    // Some foundation takes the card by its rank and suit: an empty one by
    // its empty rule, another by its build rule on its top card.
    bool FitsAFoundation(const SolCard* card);
    // The redeal button (created at the first call) under the table, shown.
    void CreateRedealButton();
    void ShowRedealButton(bool on);
    // Deals count cards from the deck's top onto a reserve that shows only
    // its top card face up (in deal mode: nothing is recorded).
    void DealReserve(SolHand* reserve, int count);
    // Undo's test for such a refill: the card goes back to the reserve from
    // a column where it lies alone, so the move before it goes back too.
    bool IsRefill(const SolCard* card, const SolHand* reserve) const;
    // Undo taking back the last move's cards from the last deck position to
    // the first (a stock reset so rebuilds the waste in its order).
    void UndoInReverse();
    // The last move's cards back, in deck order (no more: the counter and
    // the rest are EndUndo's); true when one of them carried a chain mark.
    bool UndoLastMoveCards();
    // After a deal that ends with one card on the first foundation: the
    // reserve's cards, the card's rank the base of every foundation, the
    // score 1, the stock shown, the clock started.
    void StartWithBaseCard(SolHand* reserve, int reserveCards, SolHand* firstFoundation);
    // Piles first..first + count - 1 are foundations built up in suit from
    // the ace: one takes the card (an ace on an empty one, else the next
    // rank of its top card's suit). The end tests of such kinds use it.
    bool GoesOnFoundation(const SolCard* card, int first, int count);
    // Undo of a stock reset from the waste: the reset's cards are taken back
    // from the last deck position to the first, so the waste is rebuilt as
    // it was. False (nothing done) when the last move is not such a reset.
    bool UndoStockReset(int wastePile);
    // Some non-empty pile of first..first + count - 1 has a top card that
    // one of the piles toFirst..toFirst + toCount - 1 (another) takes.
    bool TopGoesTo(int first, int count, int toFirst, int toCount);
    // The card's newest entry belongs to the move being taken back.
    bool InLastMove(const SolCard* card) const;
    // Finishes an undo: stock redrawn, counter down, the menu item grayed at
    // 0, one more when asked.
    void EndUndo();
    void StopCardMotions();

    int kind_;
    BoardRoom* room_ = nullptr;
    kelScript* script_ = nullptr;
    Solitaire_Deck* deck_ = nullptr;
    BoardCharacter* characters_[4] = {};
    Stock* stock_ = nullptr;
    SolCard* autoCard_ = nullptr;
    SolHand* autoTarget_ = nullptr;
    SolStandingsDialog* standings_ = nullptr;
    SolUndoButton* undoButton_ = nullptr;
    SolResignButton* resignButton_ = nullptr;
    StockResetButton* resetButton_ = nullptr;
    ReDealButton* redealButton_ = nullptr;
    SolHand* piles_[kMaxPiles] = {};
    int32_t foundationCount_ = 0;
    int32_t clockStart_ = 0, clockEnd_ = 0;
    int32_t carriedTicks_ = 0;
    bool resultRecorded_ = false;
    int32_t gameOptions_ = 0;
    uint8_t save_[kMaxSaveSize] = {};
};
