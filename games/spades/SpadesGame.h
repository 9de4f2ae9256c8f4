#pragma once
// The rules and state object of Spades: four seats in two partnerships, the
// deal, the bidding with nil and blind double nil, the play, the scoring,
// the end of the game, the statistics and the characters' remarks, and the
// computer player. Every deal, bid and play is a move that goes through
// SendMove and ApplyMove. The table state (SpadesState) is the truth; the
// cards, hands, labels and panels on the table are laid out from it.
#include <cstdint>

#include "games/spades/SpadesRecord.h"
#include "games/spades/SpadesScoring.h"
#include "games/spades/SpadesState.h"
#include "scene/kelObject.h"

class BoardCharacter;
class RoomSpades;
class SpadesBidButton;
class SpadesCard;
class SpadesDeck;
class SpadesHand;
class SpadesSetupDialog;
class SpadesStandingsDialog;
class kelScript;
class kelText;
class kelView;

// Offsets of the Spades block of the player record.
namespace spades_block {
constexpr int kRankOrder = 0;   // 1 ascending, 0 descending
constexpr int kReserved = 4;
constexpr int kGamesPlayed = 8;
constexpr int kWins = 12;
constexpr int kNilBid = 16;
constexpr int kNilMade = 20;
constexpr int kDoubleNilBid = 24;
constexpr int kDoubleNilMade = 28;
}  // namespace spades_block

// Seat layout by displayed position (0 bottom, 1 left, 2 top, 3 right).
struct SpadesSeatPlace {
    int characterX, characterY;
    bool altViews;
    int trickX, trickY;
    int handX, handY;
    int spread;
    int balloonX, balloonY, balloonKind;
};
const SpadesSeatPlace& SpadesPlace(int displayPosition);

// One seat on the table: its character, its bid line and its hand of cards.
// The seat's numbers live in the game's SpadesState.
class SpadesPlayer : public kelObject {
public:
    SpadesPlayer(int seatIndex);
    ~SpadesPlayer() override;

    // Creates the hand, the character and the label the first time.
    void Setup(int kind, int characterKind, const char* name);
    // Character, label, hand and trick spot at the seat's displayed position.
    void ApplyLayout();
    void RefreshLabel();

    BoardCharacter* GetCharacter() const { return character_; }
    kelText* GetLabel() const { return label_; }
    SpadesHand* GetHand() const { return hand_; }
    int GetTrickX() const { return trickX_; }
    int GetTrickY() const { return trickY_; }

private:
    int16_t seatIndex_;
    BoardCharacter* character_ = nullptr;
    kelText* label_ = nullptr;
    SpadesHand* hand_ = nullptr;
    int16_t trickX_ = 0, trickY_ = 0;
};

// What the computer player knows of the scores while it decides.
struct SpadesAIContext {
    int seat = 0;
    int ownScore = 0, ownBags = 0;
    int oppScore = 0, oppBags = 0;
    int skill = 2;
    int leftOpponent = 1;
};

class SpadesGame : public kelObject {
public:
    enum Skill : int { BEGINNER = 0, INTERMEDIATE = 1, EXPERT = 2 };
    // Room script states.
    enum State : int {
        S_CREATE = 0,
        S_START_HAND = 1,
        S_END_TRICK = 2,
        S_COLLECT = 3,
        S_CHECK_END = 4,
        S_STANDINGS = 5,
        S_NEXT_TURN = 6,
        S_DEAL_SOUND = 7,
        S_DEAL = 8,
        S_BID = 9,
        S_PLAY = 10,
        S_PLAYED = 11,
        S_RESTART = 12,
        S_GAME_OVER = 13,
    };
    // Speech kinds.
    enum Remark : int { AFTER_BID = 1, AFTER_PLAY = 2, TRICK_END = 3, HAND_END = 4 };

    // A game without a room has no pictures: its state, rules and computer
    // player work alone (the tests and the benchmark use it so).
    explicit SpadesGame(RoomSpades* room = nullptr);
    ~SpadesGame() override;
    SpadesGame(const SpadesGame&) = delete;
    SpadesGame& operator=(const SpadesGame&) = delete;

    spades::SpadesState& State() { return state_; }
    const spades::SpadesState& State() const { return state_; }
    SpadesPlayer* Player(int seat) const { return players_[seat & 3]; }
    SpadesDeck* GetDeck() const { return deck_; }
    kelScript* Script() const;

    // ---- the steps of the game, from the room script ----
    void Build();
    void NewGame();
    void StartHand();
    void NextTurn();
    void DoBid(bool deferred);
    void DoPlay(bool deferred);
    void EndTrick();
    void CollectTrick();
    void EndHand();
    void CheckGameEnd();
    void ShowStandings();
    void StandingsClosed();
    void GameOver();
    void Restart();
    void ConfirmNewGame();
    void UpdateStatistics(bool gameEnded, bool won);
    void Speak(int kind, kelScript* script, int nextState, int delay);

    // ---- moves ----
    void SendMove(uint8_t type, const uint8_t* data);
    void SendCardMove(uint8_t type, uint8_t value);
    void ApplyMove(const spades::SpadesMove& move);

    // ---- network play ----
    bool IsMyTurn() const;
    // The player whose machine moves for the acting seat (0 without a
    // network game, -1 when nobody plays any more).
    int GetActingPlayer() const;
    // The position on this machine's screen: turned in a network game so
    // that its own seat is at the bottom.
    int DisplayPosition(int position) const;
    void SetReadyForMessages(int flag);
    int IsReadyForMessages() const { return readyForMessages_; }
    int WaitingForPlayAgain() const { return waitingForPlayAgain_; }
    // The record this machine sends for a move (Part of SendMove).
    void BuildStateWithMove(const spades::SpadesMove& move, uint8_t* out) const;
    // Whether the move can be applied to the game now.
    bool AcceptsMove(const spades::SpadesMove& move) const;
    bool PlayerReady(int player);
    bool PlayerLeft(int player);
    void PlayerPicture(int player, int picture);
    void SendPlayerInfo();
    void OpenSetupDialog();
    void CloseSetupDialog();
    void SetupDialogClosed(SpadesSetupDialog* dialog);
    SpadesSetupDialog* GetSetupDialog() const { return setupDialog_; }
    // Whether a record would be read (nothing changes).
    bool CheckRecord(const uint8_t* record) const;

    // ---- turns and the human ----
    bool IsLocalHuman(int seat) const;
    bool CanHumanAct() const;
    void EnableHumanInput(bool on);
    bool IsDealing() const { return state_.IsDealing(); }
    void ShowBidPanel(bool offerDoubleNil);
    void HideBidPanel();
    // What the bid panel's buttons do: -1 Show Hand, 0 nil (double nil
    // while offered), 1..13.
    void BidClicked(int value);
    void ShowInvalidPlay(int reason);
    // The person plays a card (a click or autoplay): the play is sent when
    // it is legal, else refused with its reason.
    void HumanPlays(uint8_t code);
    // The card's rectangle lies inside x 145..482, y 109..296.
    static bool InPlayArea(int left, int top, int right, int bottom);
    void UpdateTurnCharacter();
    void UpdateScoreTexts();
    // The score panel's picture for the player's home room.
    void RefreshScorePanel();
    void LayOutHand(int seat, bool recentre);
    void LayOutHands();
    void RefreshCardPictures();
    SpadesCard* CardOf(uint8_t code) const;
    SpadesStandingsDialog* GetStandingsDialog() const { return standings_; }
    void ForgetStandingsDialog() { standings_ = nullptr; }
    const spades::SpadesScoreLines& Lines(int partnership) const { return partnership ? ewLines_ : nsLines_; }
    bool Autoplay() const { return autoplay_; }
    void SetAutoplay(bool on);
    // With autoplay on: the human's bid or play chosen by the computer
    // player and made as a click makes it (the standings dialog closes
    // itself).
    void AutoplayStep();
    kelView* GetBidPanel() const { return bidPanel_; }
    SpadesBidButton* GetBidButton(int value) const;
    // The seat's character, or null.
    BoardCharacter* SeatCharacter(int seat) const;
    // Name of the seat's character ("" without one).
    const char* SeatName(int seat) const;

    // ---- the record ----
    void WriteNetState(uint8_t* record) const;
    // Checks and reads a record; false (with a debug line) when it is refused.
    bool ReadNetState(const uint8_t* record);
    void PackSaveState();
    bool UnpackSaveState();
    // Whether a saved record would be read (nothing changes).
    bool CheckSavedState(const uint8_t* record) const;
    uint8_t* SaveBuffer() { return saveBuffer_; }
    // The game's account of itself for the scenario runner.
    int DescribeState(char* out, int size) const;

    // ---- the computer player ----
    void ComputerBid(int seat);
    void ComputerPlay(int seat);
    // The card ComputerPlay sends (0 when the hand has no legal card).
    uint8_t ComputerCard(int seat);
    bool SetUpAIContext(int seat);
    int SkillOf(int seat) const;
    // Skill of a seat without a character (a game without a room).
    void SetSeatSkill(int seat, int skill) { skills_[seat & 3] = skill; }
    bool IsBeginner() const { return ai_.skill == BEGINNER; }
    bool IsIntermediate() const { return ai_.skill == INTERMEDIATE; }
    bool IsExpert() const { return ai_.skill == EXPERT; }
    int RegularBid(int seat);
    bool WantsNil(int seat);
    bool WantsDoubleNil(int seat);
    int BidValue(int seat) const;
    int LiveRank(uint8_t card);
    bool SuitExhausted(int seat, int suit);
    bool KnownVoid(int seat, int suit);
    int PlayedCount(int suit);
    int PlanTricks(int seat);
    int RateCard(int seat, uint8_t card);
    bool ShouldWinTricks(int seat, int sureWinners);
    bool OpponentsThreaten(int seat, bool oppsMade, bool oppsCan, bool ownMade, bool ownCan) const;
    uint8_t ChooseCard(int seat);
    uint8_t ChooseLead(int seat, bool want);
    uint8_t ChooseFollow(int seat, bool want);
    uint8_t ChooseDiscard(int seat, bool want, int sureWinners);
    bool WinsSoFar(int seat, uint8_t card) const;
    bool GivesTrickToNilOpponent(int seat, uint8_t card) const;
    bool MayRuff(int deciding, int seat, int suit);
    bool TrickMayBeRuffed(int seat, int suit, bool deep);
    int ShortestSideSuit(int seat) const;
    // The plan mark of the deciding seat's card at hand index i.
    int PlanMark(int i) const { return i >= 0 && i < spades::kHandSize ? planMark_[i] : 0; }

private:
    void Deal();
    void PlayCardOnTable(int seat, uint8_t code);
    // Every card of the deck put away.
    void PutAwayCards();
    void GatherCards();
    // The room script's running step and every character's speech cut off.
    void StopScriptAndSpeech();
    bool IsComputerSeat(int seat) const { return state_.seats[seat & 3].kind != 0; }
    void ApplySeeding(const spades::SpadesMove& move);
    void ShowWaitingText();

    friend class SpadesDealScript;
    friend struct SpadesSeatingCalls;

    RoomSpades* room_ = nullptr;
    spades::SpadesState state_;
    SpadesPlayer* players_[4] = {nullptr, nullptr, nullptr, nullptr};
    SpadesDeck* deck_ = nullptr;
    kelView* bidPanel_ = nullptr;
    SpadesBidButton* bidButtons_[13] = {};
    SpadesBidButton* showHandButton_ = nullptr;
    SpadesBidButton* nilButton_ = nullptr;
    int32_t humanInputEnabled_ = 0;
    int32_t readyForMessages_ = 0;
    int32_t waitingForPlayAgain_ = 0;
    SpadesSetupDialog* setupDialog_ = nullptr;
    kelText* waitingText_ = nullptr;
    kelView* waitingBackdrop_ = nullptr;
    kelView* scorePanel_ = nullptr;
    // The score panel's font and its narrow face, for names too wide for it.
    static constexpr int kScoreFont = 12, kNarrowScoreFont = 23;
    kelText* scoreTexts_[4] = {nullptr, nullptr, nullptr, nullptr};
    SpadesStandingsDialog* standings_ = nullptr;
    spades::SpadesScoreLines nsLines_, ewLines_;
    int previousScores_[2] = {0, 0};
    bool autoplay_ = false;
    int skills_[4] = {2, 2, 2, 2};
    SpadesAIContext ai_;
    int16_t planMark_[spades::kHandSize] = {};
    int32_t tacticFlag_ = 0;
    uint8_t saveBuffer_[spades::kRecordSize] = {};
    // The log texts of the last moves applied, oldest first.
    static constexpr int kMoveLog = 4;
    char moveLog_[kMoveLog][96] = {};
};

// The one game, or null.
SpadesGame* CurrentSpadesGame();
