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
class StockResetButton;
class kelScript;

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
    static constexpr int kMaxPiles = 32;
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
    // Where the kind keeps its piles in the save buffer; null when the kind
    // packs and unpacks itself.
    virtual const sol::SaveLayout* SaveLayout() { return nullptr; }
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
    virtual void UndoToStock() {}
    virtual void UndoFromPile(SolCard* card) { (void)card; }
    virtual int Score() { return foundationCount_; }
    virtual void ScoreText(char* buffer, int size);
    virtual void ShowStandings(bool resigned);
    virtual void ShowStockReset() {}
    virtual void HideStockReset() {}
    virtual void Redeal() {}
    virtual void SlideRow(int row) { (void)row; }
    virtual void Update() {}
    virtual void SeatsChanged() {}
    virtual int FinalScore() { return 0; }
    // After a saved game's cards are back on their piles.
    virtual void AfterUnpack() {}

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

    // ---- saving ----
    void PackCommon(uint8_t* record);
    void UnpackCommon(const uint8_t* record);
    // The bytes of a saved game (SaveSize of them) pass every check before
    // use: the common record, the piles by SaveLayout; a kind with bytes of
    // its own checks them too, after the framework's.
    virtual bool CheckSaveBuffer(const uint8_t* buffer);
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
    SolUndoButton* GetUndoButton() const { return undoButton_; }
    SolResignButton* GetResignButton() const { return resignButton_; }
    SolCard* AutoMoveCard() const { return autoCard_; }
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
    }
    // Before a saved game is unpacked: no deal running, every card reset,
    // the piles empty, no move under way.
    void ResetForUnpack();
    // The saved cards onto their piles by SaveLayout (in deal mode: nothing
    // is recorded) and each pile's next-card position.
    void UnpackPiles(const uint8_t* buffer);
    // The stock reset button (created at the first call), placed by the
    // stock and hidden.
    void CreateStockResetButton();
    // Piles first..first + count - 1 are foundations built up in suit from
    // the ace: one takes the card (an ace on an empty one, else the next
    // rank of its top card's suit). The end tests of such kinds use it.
    bool GoesOnFoundation(const SolCard* card, int first, int count);
    // Undo of a stock reset from the waste: the reset's cards are taken back
    // from the last deck position to the first, so the waste is rebuilt as
    // it was. False (nothing done) when the last move is not such a reset.
    bool UndoStockReset(int wastePile);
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
    SolHand* piles_[kMaxPiles] = {};
    int32_t foundationCount_ = 0;
    int32_t clockStart_ = 0, clockEnd_ = 0;
    int32_t carriedTicks_ = 0;
    bool resultRecorded_ = false;
    uint8_t save_[kMaxSaveSize] = {};
};
