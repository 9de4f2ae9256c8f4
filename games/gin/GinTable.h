#pragma once
// The rules object of the Gin Rummy room: the table with its deck, stock,
// discard pile, two seats and Knock and Pass buttons. It runs a hand from
// the deal to the score dialog for the room's flow script, turns every
// decision (the person's clicks, the computer's choices, the deal) into a
// move that goes through SendMove and ApplyMove, and keeps the state
// (GinState) from which the cards are laid out. Its network half (the
// record, who acts, players leaving) is in GinTableNet.cpp.
#include <cstdint>

#include "games/gin/GinRecord.h"
#include "games/gin/GinState.h"
#include "games/gin/GinTableView.h"
#include "platform/Random.h"
#include "scene/kelObject.h"

class BoardCharacter;
class BoardRoom;
class GinCard;
class GinDeck;
class GinDiscard;
class GinHand;
class GinKnockButton;
class GinPassButton;
class GinScoreDialog;
class GinStock;
class GinTable;
class kelScript;

// One seat: its hand on the table and its character (the numbers are the
// state's seat).
class GinPlayer : public kelObject {
public:
    GinPlayer(GinTable* table, int seat);
    ~GinPlayer() override;

    GinHand* GetHand() const { return hand_; }
    BoardCharacter* GetCharacter() const { return character_; }
    void SetCharacter(BoardCharacter* c) { character_ = c; }
    int GetSeat() const { return seat_; }

private:
    GinHand* hand_ = nullptr;
    BoardCharacter* character_ = nullptr;
    int32_t seat_;
};

class GinTable : public kelObject, public GinTableView {
public:
    // The flow script's states.
    enum FlowStep : int {
        S_MATCH = 0,
        S_HAND = 1,
        S_DEAL = 2,
        S_OFFER = 3,
        S_COMPUTER = 4,
        S_TOOK_UP_CARD = 5,
        S_COMPUTER_DISCARD = 6,
        S_FIRST_DISCARDED = 7,
        S_DRAW = 8,
        S_DREW = 9,
        S_DISCARD = 10,
        S_COMPUTER_DISCARD_AGAIN = 11,
        S_DISCARDED = 12,
        S_KNOCKED = 13,
        S_SCORE = 14,
        S_GAME_REMARK = 15,
        S_ANNOUNCE = 16,
        S_SCORE_DIALOG = 17,
        S_NEXT_HAND = 18,
    };

    explicit GinTable(BoardRoom* room);
    ~GinTable() override;
    GinTable(const GinTable&) = delete;
    GinTable& operator=(const GinTable&) = delete;

    gin::GinState& State() override { return s_; }
    const gin::GinState& State() const { return s_; }
    kelScript* Script() const;
    GinDeck* GetDeck() const override { return deck_; }
    GinStock* GetStock() const { return stock_; }
    GinDiscard* GetPile() const override { return pile_; }
    GinKnockButton* GetKnockButton() const { return knock_; }
    GinPassButton* GetPassButton() const { return pass_; }
    GinScoreDialog* GetScoreDialog() const { return scoreDialog_; }
    GinPlayer* Player(int seat) const { return players_[seat & 1]; }
    GinHand* HandOf(int seat) const override;
    BoardCharacter* CharacterOf(int seat) const;
    // Name of the seat's character ("" without one).
    const char* SeatName(int seat) const override;

    // ---- the flow script's steps ----
    void Step(int state);
    void ReadOptions();
    void StartMatch();
    void ResetGameScores();
    void StartHand();
    // The hand's values anew; with deal, the acting machine deals.
    void PrepareHand(bool deal);
    void ShowDealer();
    // The deck's top card from the dealer's seat to the seat's hand.
    GinCard* DealCardTo(int seat, kelScript* caller);
    // After the deal: the stock, the up card, the buttons, the hands.
    void LayOutTable();
    // The deal script ends: the hands laid out, the non-dealer to play.
    void DealDone();
    void FinishCardMotion();
    void HideTable();
    void ClearTable();
    void StopAnimations();
    void UpdateStatistics(bool matchEnded);
    // cont: the OK button lets the flow go on; handResult: with the rows
    // of the hand and the winner line.
    void ShowScoreDialog(int cont, int handResult);
    void ScoreDialogClosed(GinScoreDialog* dialog, bool cont) override;
    gin::HandOutcome LastOutcome() const { return outcome_; }

    // ---- moves ----
    void SendMove(const gin::GinMove& move);
    void ApplyMove(const gin::GinMove& move);

    // ---- the person ----
    // The current seat is a person, this machine acts for it and no card
    // is moving.
    bool PersonMayAct() const override;
    bool IsLocalPerson(int seat) const;
    void TakeUpCard() override;
    void DrawFromStock() override;
    void DiscardCard(GinCard* card) override;
    // The discard's knock flag: the pending knock; in a network game only
    // when the knock is allowed (else refused with its message).
    int ValidateKnock(uint8_t code);
    void Knock() override;
    void Pass() override;
    void StockClickedInOffer() override;
    // The current hand spread or collapsed by Shift (each frame).
    void UpdateShiftSpread();
    bool IsCardMoving() const override { return cardMoving_ != 0; }
    bool IsDragging() const { return dragging_ != 0; }
    void SetDragging(bool on) override { dragging_ = on ? 1 : 0; }
    bool IsArranging() const override { return arranging_ != 0; }
    void SetArranging(bool on) override { arranging_ = on ? 1 : 0; }
    // The band of the local hand that an arranged card is dropped in.
    bool InHandDropArea(int left, int top, int right, int bottom) const override;
    // The manual sort option changed: taken at once; switched off, the
    // person's hand is sorted again.
    void SetManualSort(int on);
    // Every card shown face up (the setting, outside network games).
    bool ShowAllCards() const override { return showAllCards_ != 0; }
    int LocalSeat() const override;

    // ---- the computer ----
    void PlayTurn();
    int ComputerSkill() const;

    // ---- the card pictures ----
    void CardBackChanged();
    void CardFacesChanged();

    // ---- network play and saved games (GinTableNet.cpp) ----
    bool IsNetwork() const;
    // The chat log takes typed text now.
    bool IsNetworkTyping() const override;
    int GetActingPlayer() const;
    bool IsMyTurn() const;
    void SetReadyForMessages(int flag);
    int IsReadyForMessages() const { return readyForMessages_; }
    void WriteNetState(uint8_t* record) const;
    // A checked snapshot (false, with a debug line, when refused); saved:
    // an opened game, whose options the player's block takes.
    bool ReadNetState(const uint8_t* record, bool saved);
    bool CheckRecord(const uint8_t* record) const;
    void BuildStateWithMove(const gin::GinMove& move, uint8_t* out) const;
    bool AcceptsMove(const gin::GinMove& move) const;
    bool PlayerReady(int player);
    bool PlayerLeft(int player);
    void PlayerPicture(int player, int picture);
    void SendPlayerInfo();
    void PackState();
    bool UnpackState();
    bool CheckSavedState(const uint8_t* data) const;
    uint8_t* SaveBuffer() { return saveBuffer_; }
    void RecordSaveSeats();
    // A snapshot's seats that a computer plays since their player left,
    // seen by a machine that did not see the departure (one that watches).
    void AdoptReplacements(const uint8_t* record);

    // ---- the scenario runner ----
    void SetAutoplay(bool on) { autoplay_ = on; }
    bool Autoplay() const override { return autoplay_; }
    void AutoplayStep();
    int DescribeState(char* out, int size) const;

private:
    // The script's next state (none for -1) and its timer: ticks, -1 to
    // wait for a cue, kKeepTimer to leave it as it is.
    static constexpr int kKeepTimer = -2;
    void Cue(int next, int ticks);
    void CreatePlayers();
    void ResetDeck(bool shuffle);
    // The stock, the buttons and the hand's drop band in their places.
    void PlaceTable();
    void LayOutHands();
    void ShowPile();
    void EnableSave(bool on);
    int SpeedTicks() const;
    void Say(int seat, int situation, int general, double chance, double importance, kelScript* caller, int minTicks);
    void PlaySound(int number, kelScript* caller = nullptr);
    void LogLine(const char* text) const;
    // The card into the current hand with a motion (after a take).
    void ReceiveCard(GinCard* card);
    void DiscardOntoPile(GinCard* card, bool faceUp);
    void ApplyPass();
    void ApplyGetCard(int source);
    void ApplyDiscard(uint8_t code, bool knock);
    void ScoreHand();
    void RefusedKnock(int deadwood);
    void DrawnHand();
    void ComputerDiscardStep();
    // The discard is awaited: Knock for this machine's person (local), or a
    // move from the machine that acts.
    void WaitForDiscard(bool local);
    void RefreshCard(GinCard* card);

    BoardRoom* room_;
    gin::GinState s_;
    GinPlayer* players_[gin::kSeats] = {nullptr, nullptr};
    GinDeck* deck_ = nullptr;
    GinStock* stock_ = nullptr;
    GinDiscard* pile_ = nullptr;
    GinKnockButton* knock_ = nullptr;
    GinPassButton* pass_ = nullptr;
    GinScoreDialog* scoreDialog_ = nullptr;
    GinCard* movingCard_ = nullptr;
    int32_t cardMoving_ = 0;
    int32_t movingKind_ = -1;
    int32_t dragging_ = 0;
    int32_t arranging_ = 0;
    int32_t readyForMessages_ = 0;
    int32_t computerStart_ = 0;
    int32_t showAllCards_ = 0;
    int32_t dropTop_ = 0, dropBottom_ = 0;
    uint8_t computerDiscard_ = gin::kNoCard;
    gin::HandOutcome outcome_;
    bool autoplay_ = false;
    // A computer's pass waits for its remark.
    bool passSpeech_ = false;
    int32_t autoplayTick_ = 0;
    bool ready_[gin::kSeats] = {false, false};
    uint8_t saveBuffer_[gin::kRecordSize] = {};
    // In a network game the coin flips of the computer and of autoplay come
    // from the hand's deal, not from the generator the characters draw from
    // at the network's pace: a hand plays alike however fast its moves come.
    Random handCoin_;
};

// The table of the current Gin Rummy room, or null.
GinTable* CurrentGinTable();
