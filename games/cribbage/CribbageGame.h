#pragma once
// The Cribbage game at the table (game 1, room 1): the state (CribState) with
// the cards, seats, crib, pile and table objects that show it, carried
// through a hand by the room script: the deal, the discards to the crib by
// the tray, the cut, pegging with Go, the show with its itemised counts and
// muggins, and the end of a game with its statistics and standings. Every
// decision becomes a move (SendMove) that is applied alike whoever made it:
// the person's card, a computer seat, or another machine.
#include <cstdint>

#include "games/cribbage/CribbageRecord.h"
#include "games/cribbage/CribbageState.h"
#include "scene/kelList.h"
#include "scene/kelObject.h"

class BoardCharacter;
class BoardRoom;
class CribCard;
class CribHand;
class CribHandScoreDialog;
class CribPlayer;
class CribStandingsDialog;
class CribTray;
class CribTrick;
class Cribbage_Deck;
class GoButton;
class MugginsScoreDialog;
class kelScript;
class kelText;
class kelView;

// States of the room script.
enum CribScriptState : int {
    CS_START_HAND = 0,
    CS_SEND_DEAL = 1,
    CS_DEAL = 2,
    CS_CONTINUE = 3,
    CS_COMPUTER_DISCARDS = 4,
    CS_PROMPT_DISCARD = 5,
    CS_CUT = 6,
    CS_PEG_TURN = 7,
    CS_SEND_GO = 8,
    CS_SCORE_PLAY = 9,
    CS_NEXT_PEG_TURN = 10,
    CS_COUNT_HAND = 11,
    CS_COUNT_CRIB = 12,
    CS_AFTER_SHOW = 13,
    CS_NEXT_HAND = 14,
    CS_NEW_GAME = 15,
    CS_RESTART = 16,
    CS_ANNOUNCE_WIN = 17,
};

class Cribbage_Game : public kelObject {
public:
    static constexpr int kBoardPicture = 27647;
    static constexpr int kStockBasePicture = 27629;
    static constexpr int kCountPicture = 27675;
    static constexpr int kBubblePictures[3] = {27680, 27681, 27682};
    static constexpr int kStockX = 41;
    static constexpr int kStockY = 192;

    explicit Cribbage_Game(BoardRoom* room);
    ~Cribbage_Game() override;
    Cribbage_Game(const Cribbage_Game&) = delete;
    Cribbage_Game& operator=(const Cribbage_Game&) = delete;

    // ---- the steps of the room script ----
    void StartHand();
    void SendDeal();
    void ContinueHand();
    void ComputerDiscards();
    void PromptDiscard();
    void CutStarter();
    void StartPegTurn();
    void ScorePeggedCard();
    void NextPegTurn();
    void CountHand();
    void CountCrib();
    // After a won game, the menu's New Game (asks first) and the settings.
    void NewGame();

    // ---- the hand ----
    void ReadOptions();
    void NewHand();
    void PrepareDeck();
    void ChooseDealer();
    void SwitchTurn();
    int GetDealer() const { return state_.Dealer(); }
    int GetCurrentIndex() const { return state_.current; }
    // The deal script's step: the top card to the seat's hand.
    void DealCard(int seat, kelScript* script);
    bool DealComplete() const { return state_.dealComplete != 0; }
    int RevealCrib();
    void MarkOpponentCards();
    void BuildTable();
    // The crib's cards as the state has them, at the dealer's hand.
    void PlaceCrib();

    // ---- card input ----
    bool CanTouchCard(CribCard* card);
    void QuickPlayCard(CribCard* card);
    void CardPickedUp(CribCard* card);
    // A card let go over the table while being dragged.
    void CardDropped(CribCard* card);
    void SendCribDiscard();
    void SendPegPlay(CribCard* card);
    void TrayOkay();
    void GoPressed();

    // ---- moves and the network ----
    void SendMove(const crib::CribMove& move);
    // False (nothing changed) for a move the state refuses.
    bool ApplyMove(const crib::CribMove& move);
    void ApplyGo();
    void BuildStateWithMove(const crib::CribMove& move, uint8_t* record) const;
    void WriteNetState(uint8_t* record) const;
    // Checks the record and rebuilds the game from it; false (nothing
    // changed) when refused.
    bool ReadNetState(const uint8_t* record);
    bool CheckRecord(const uint8_t* record) const;
    bool CompareNetState(const uint8_t* a, const uint8_t* b) const;
    void DescribeMove(const crib::CribMove& move, char* text, int size) const;
    int GetActingPlayer() const;
    bool IsMyTurn() const;
    void SetReadyForMessages(int flag);
    int IsReadyForMessages() const { return readyForMessages_; }
    // This machine's seat in a network game, -1 outside one.
    int LocalSeat() const;
    bool IsLocalHuman(int seat) const;
    // The seat is a person's (on this machine or another).
    bool IsHumanSeat(int seat) const;
    bool AllHuman() const;
    bool IsHotSeat() const;
    void PlayerReady(int seat);
    void PlayerPicture(int seat, int picture);
    void SendPlayerInfo();
    void OpponentLeft();

    // ---- saved games ----
    void WriteSnapshot();
    // Rebuilds the game from the block (checked before).
    void RestoreSnapshot(bool fromSavedGame);
    void ResumeAfterState();
    uint8_t* Block() { return block_; }
    // Bytes read from a saved game: the check, nothing changed.
    bool CheckBlock(const uint8_t* data, int size) const;

    // ---- talk, the bubble and the counts ----
    void QueueScoreEvent(const crib::PegScore& score);
    void ClearScoreEvents();
    void AnnounceScore(int event, kelScript* caller);
    void ShowScoreBubble(int heels, int go, int goSide);
    void HideScoreBubble();
    void ShowCount(int isCrib);
    void ShowMugginsEntry(int points, int isCrib);
    void CountDialogClosed(CribHandScoreDialog* dialog);
    void MugginsDialogClosed(MugginsScoreDialog* dialog);
    void StandingsClosed(CribStandingsDialog* dialog);
    void ShowStandings();
    // The muggins entry: the typed points against the true ones.
    void SettleMuggins(int typed, int truePoints);
    const crib::HandBreakdown& HandBreakdown() const { return handBreakdown_; }
    const crib::PegBreakdown& PegBreakdown() const { return pegBreakdown_; }
    void ShowCountText();
    void TrickResetCount();

    // ---- the end of a game ----
    // The winner's game points, the statistics kept by NewGame.
    void RecordResult();
    // The best count of a person's hand or crib in its block.
    void RecordBestCount(int seat, int points, bool crib);

    // ---- settings and pictures ----
    void SettingsChanged();
    void RefreshCardPictures();
    void SetRestartWithoutAsking() { restartWithoutAsking_ = 1; }

    // ---- the scenario runner ----
    void SetAutoplay(bool on);
    bool GetAutoplay() const { return autoplay_; }
    void AutoplayStep();
    int Describe(char* out, int size) const;
    void Log(const char* line) const;

    // ---- access ----
    crib::CribState& State() { return state_; }
    const crib::CribState& State() const { return state_; }
    kelScript* Script() const;
    int ScriptState() const;
    Cribbage_Deck* GetDeck() const { return deck_; }
    CribPlayer* Player(int seat) const { return seat >= 0 && seat < 2 ? players_[seat] : nullptr; }
    CribPlayer* Current() const { return players_[state_.current & 1]; }
    CribPlayer* Other() const { return players_[1 - (state_.current & 1)]; }
    CribHand* GetCrib() const { return crib_; }
    CribTrick* GetTrick() const { return trick_; }
    CribTray* GetTray() const { return tray_; }
    GoButton* GetGoButton() const { return goButton_; }
    CribCard* Starter() const { return starter_; }
    kelList& PlayedCards() { return playedCards_; }
    CribHandScoreDialog* GetCountDialog() const { return handScoreDialog_; }
    MugginsScoreDialog* GetMugginsDialog() const { return mugginsDialog_; }
    CribStandingsDialog* GetStandings() const { return standingsDialog_; }
    int Busy() const { return busy_; }
    void SetBusy(int busy) { busy_ = busy; }
    int HumanMayAct() const { return humanMayAct_; }
    void SetHumanMayAct(int flag) { humanMayAct_ = flag; }
    int LastCardPending() const { return lastCardPending_; }
    void ClearLastCardPending() { lastCardPending_ = 0; }
    bool IsRestoring() const { return state_.restoring != 0; }
    BoardCharacter* Character(int seat) const;
    // The hand of a seat as the table shows it.
    CribHand* HandOf(int seat) const;
    // The table's list of a seat's hand and its cards' flags as the state
    // has them (nothing is moved).
    void SyncHand(int seat);
    // The state's tray from the cards lying in the tray.
    void SyncTray();
    int RankOrder() const { return state_.options.rankOrder; }
    void GoTo(int state, int ticks);
    // The room script's sub-script ends (from inside its own step: nothing
    // of it may be touched afterwards) and the room script goes on at the
    // state.
    void EndSubScript(int nextState);
    // Cue at once when the current seat is a person, else after the
    // computer's delay.
    void CueForCurrent();
    void PlaySoundA(int number, kelScript* caller = nullptr);
    void PlaySoundB(int number, kelScript* caller = nullptr);

private:
    void ApplySeeding(const crib::CribMove& move);
    void ApplyDeal(const crib::CribMove& move);
    void ApplyDiscard(const crib::CribMove& move);
    void ApplyPeg(const crib::CribMove& move);
    void NoteMove(const crib::CribMove& move) const;
    void StartShowDialog(int points, int isCrib);
    // The Go button, stock, tray, pile markers and count put away.
    void HideTableViews();
    // The dialogs, seats, cards and views of the table deleted (with the game).
    void DeleteTablePieces();
    // A hot-seat message box naming the seat to act: BEFORE name AFTER.
    void TellHotSeatPlayer(const char* before, const char* after);
    void PegGoPoint(const crib::GoOutcome& go, int endTurn);
    void AutoplayDiscard();
    void AutoplayPeg();

    BoardRoom* room_;
    crib::CribState state_;
    uint8_t block_[crib::kBlockSize] = {};
    int32_t readyForMessages_ = 0;
    MugginsScoreDialog* mugginsDialog_ = nullptr;
    CribStandingsDialog* standingsDialog_ = nullptr;
    CribHandScoreDialog* handScoreDialog_ = nullptr;
    Cribbage_Deck* deck_ = nullptr;
    CribTrick* trick_ = nullptr;
    CribPlayer* players_[2] = {};
    CribHand* crib_ = nullptr;
    CribTray* tray_ = nullptr;
    GoButton* goButton_ = nullptr;
    crib::HandBreakdown handBreakdown_;
    crib::PegBreakdown pegBreakdown_;
    kelView* boardView_ = nullptr;
    kelView* scoreBubble_ = nullptr;
    kelText* bubbleText_[3] = {};
    kelView* countView_ = nullptr;
    kelText* countText_ = nullptr;
    kelView* stockView_ = nullptr;
    kelView* stockBaseView_ = nullptr;
    CribCard* starter_ = nullptr;
    kelList playedCards_;
    int32_t eventQueue_[2] = {-1, -1};
    int32_t eventCount_ = 0;
    int32_t busy_ = 0;
    int32_t humanMayAct_ = 0;
    int32_t lastCardPending_ = 0;
    int32_t restartWithoutAsking_ = 0;
    int32_t hotSeatTold_ = -1;
    bool autoplay_ = false;
    int32_t autoplayWait_ = -1;
};

// The name a seat's character shows (a network player's own name), cut to
// the 16 bytes of name.
void CopySeatName(const BoardCharacter* character, char* name);

// The current Cribbage game, null while none exists.
Cribbage_Game* CurrentCribbageGame();
