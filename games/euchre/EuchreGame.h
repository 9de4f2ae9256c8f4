#pragma once
// The rules object of Euchre at the table: it owns the deck, the four
// seats, the computer player, the table pieces and the open dialogs, and
// carries a hand through the room script's numbered states (each state one
// operation below). The state of the table lives in an EuchreState; the
// pictures follow it. Every bid, discard and play, a person's or a
// computer seat's, becomes a move that goes through SendMove.
//
// The table pieces, dialogs, standings, setup dialog, network glue and room
// include this header; the operations that touch them are written in the
// files that include them (EuchreDeal.cpp, EuchreBidding.cpp, EuchrePlay.cpp,
// EuchreTalk.cpp, EuchreNetwork.cpp, EuchreRestore.cpp).
#include <cstdint>

#include "games/euchre/EuchreRecord.h"
#include "games/euchre/EuchreRules.h"
#include "scene/kelObject.h"

class BoardCharacter;
class BoardRoom;
class DiscardTray;
class EuchreAI;
class EuchreCard;
class EuchreHand;
class EuchrePlayer;
class EuchreSetupDialog;
class EuchreStandingsDialog;
class Euchre_Deck;
class PassTakeOrAloneDialog;
class PickTrumpDialog;
class ScoreBoard;
class kelDialogBox;
class kelScript;
class kelText;
class kelView;

// Offsets of Euchre's part of the player's game block (game 6).
namespace euchre_block {
constexpr int kGame = 6;
constexpr int kSize = 12;
constexpr int kTarget = 0;
constexpr int kSortMode = 1;
constexpr int kStickTheDealer = 2;
constexpr int kGamesPlayed = 4;
constexpr int kGamesWon = 8;
}  // namespace euchre_block

// Where the pieces of a seat lie by its table position on this screen.
struct EuchrePlace {
    int handX, handY;
    int spread;
    int characterX, characterY;
    int trickX, trickY;
    int balloonX, balloonY, balloonKind;
    bool altViews;
    int handPriority;   // the first card's; South's cards lie in front of its character
};
const EuchrePlace& EuchrePlaceAt(int position);

class Euchre_Game : public kelObject {
public:
    // The room script's states.
    enum State : int {
        S_START_HAND = 0,
        S_SHUFFLE = 1,
        S_DEAL = 2,
        S_TURN_UP = 3,
        S_ASK_BID = 4,
        S_PROCESS_BID = 5,
        S_LONE_HAND = 6,
        S_PICK_UP = 7,
        S_START_PLAY = 8,
        S_ASK_PLAY = 9,
        S_PLACE_CARD = 10,
        S_COMPLETE_TRICK = 11,
        S_NEXT_TRICK = 12,
        S_SCORE_HAND = 13,
        S_NEW_GAME = 14,
        S_LONE_COMPUTER = 15,
        S_GATHER_TRICK = 16,
        S_STANDINGS = 17,
        S_ANNOUNCE = 18,
    };

    explicit Euchre_Game(BoardRoom* room);
    ~Euchre_Game() override;
    Euchre_Game(const Euchre_Game&) = delete;
    Euchre_Game& operator=(const Euchre_Game&) = delete;

    euchre::EuchreState& State() { return state_; }
    const euchre::EuchreState& State() const { return state_; }
    EuchreAI* GetAI() const { return ai_; }
    EuchrePlayer* Player(int seat) const { return players_[seat & 3]; }
    BoardCharacter* SeatCharacter(int seat) const;
    // The character's name, "" without one.
    const char* SeatName(int seat) const;
    Euchre_Deck* GetDeck() const { return deck_; }
    EuchreCard* Card(uint8_t position) const;
    EuchreCard* CardOfCode(uint8_t code) const;
    DiscardTray* GetDiscardTray() const { return discardTray_; }
    ScoreBoard* GetScoreBoard() const { return scoreBoard_; }
    kelView* GetDeckView() const { return deckView_; }
    BoardRoom* GetRoom() const { return room_; }
    kelScript* Script() const;
    // The room script's state, -1 without one.
    int ScriptState() const;

    // ---- the room script's states ----
    void ReadRules();
    void StartHand();
    void SendDeal();
    void TurnUpCard();
    void AskForBid();
    void ProcessBid();
    void SetUpLoneHand();
    void PickUpCard();
    void StartPlay();
    void AskForPlay();
    void PlaceCard();
    void CompleteTrick();
    void GatherTrick();
    void NextTrick();
    void ScoreHand();
    // From state 14 and the New Game command (which asks first).
    void NewGame();
    void ShowStandings(int afterHand);

    // ---- the deal and the pick-up (the deal and pick-up scripts) ----
    void DealCard(int seat, kelScript* script);
    static int NextSeat(int seat) { return euchre::EuchreState::NextDealSeat(seat); }
    bool IsDealComplete() const { return state_.dealComplete != 0; }
    void LayOutHands();
    // The pick-up script's states 0 to 2.
    void MoveUpCardToDealer(kelScript* script);
    void AskForDiscard();
    void FinishPickUp(kelScript* script);
    void DiscardMarkedCard();

    // ---- moves ----
    void SendChooseTrump(int bid, int alone);
    void SendDiscard(int handIndex);
    void SendPlay(int handIndex);
    void SendMove(const euchre::EuchreMove& move);
    // False when the move is refused (nothing changes).
    bool ApplyMove(const euchre::EuchreMove& move);
    // Whether a received move can be applied now.
    bool AcceptsMove(const euchre::EuchreMove& move) const;
    euchre::Awaiting Awaits() const;

    // ---- the person ----
    // The bid dialogs' buttons: a pass; the turned card ordered (picked)
    // up; a suit named.
    void HumanPasses();
    void HumanChooses(int bid, int alone);
    void CloseBidDialogs();
    void BidDialogClosed(kelDialogBox* dialog);
    PassTakeOrAloneDialog* GetBidDialog() const { return bidDialog_; }
    PickTrumpDialog* GetTrumpDialog() const { return trumpDialog_; }
    // The tray's OK: the marked card of the dealer's hand laid away.
    void TrayConfirmed();
    bool IsCardLocked(EuchreCard* card) const;
    bool IsOnTable(EuchreCard* card) const;
    // The card may be played now; otherwise the box says why.
    bool CheckHumanPlay(EuchreCard* card);
    // A legal card of the person's played (a right-click or a drop).
    void HumanPlays(EuchreCard* card);
    int AwaitingHuman() const { return state_.awaitingHuman; }
    int CardMoving() const { return state_.cardMoving; }
    bool IsPreGame() const { return state_.preGame != 0; }
    void SetAutoplay(bool on) { autoplay_ = on; }
    bool Autoplay() const { return autoplay_; }
    // With autoplay on: the person's bid, discard or card chosen by the
    // computer player and made as the dialogs and cards make it.
    void AutoplayStep();

    // ---- seats and labels ----
    void SetCurrentPlayer(int seat);
    void ChooseDealer();
    void ShowBidLabel(int bid);
    void HideLabels();
    void ShowTrickLabels();
    // The position of a seat on this screen (the local seat at South).
    int LocalPosition(int seat) const;
    void PlaceScoreBoard();
    void RefreshScoreBoard();
    // A seat character comments; the script (if any) is cued when it is done.
    void Speak(int type, kelScript* script);

    // ---- standings and statistics ----
    EuchreStandingsDialog* GetStandingsDialog() const { return standingsDialog_; }
    void StandingsClosed(EuchreStandingsDialog* dialog, int afterHand);
    // Seat 0's games played and games won, in a local game.
    void CountGame();

    // ---- the settings and the table's looks ----
    // After the Rules dialog or the player setup.
    void SettingsChanged();
    void RefreshCardPictures();

    // ---- network play ----
    bool IsNetwork() const;
    bool IsMyTurn() const;
    int GetActingPlayer() const;
    void SetReadyForMessages(int flag);
    int IsReadyForMessages() const { return readyForMessages_; }
    int SharedTurn() const { return sharedTurn_; }
    bool PlayerReady(int player);
    void PlayerLeft(int player);
    void PlayerPicture(int player, int picture);
    void SendPlayerInfo();
    void OpenSetupDialog();
    void SetupDialogClosed(EuchreSetupDialog* dialog);
    EuchreSetupDialog* GetSetupDialog() const { return setupDialog_; }
    void BuildStateWithMove(const euchre::EuchreMove& move, uint8_t* out) const;
    void WriteNetState(uint8_t* record) const;
    // Checks the record whole; false (with a debug line) when it is refused.
    bool CheckRecord(const uint8_t* record) const;
    bool ReadNetState(const uint8_t* record);
    bool CompareNetState(const uint8_t* a, const uint8_t* b) const;
    void ActForComputer();

    // ---- saved games ----
    uint8_t* SaveBuffer() { return saveBuffer_; }
    void PackState();
    bool CheckSavedState(const uint8_t* block) const;
    // The saved block opened: the table rebuilt from it.
    bool UnpackSavedState();
    void WriteSaveSeats();

    // The game's account of itself for the scenario runner.
    int DescribeState(char* out, int size) const;

private:
    void CreateTable();
    void CreateSeats();
    void ApplySetup(const euchre::EuchreMove& move);
    // The table rebuilt from a snapshot (of a network record or a saved
    // game); false when the snapshot is refused.
    bool UnpackState(const uint8_t* snapshot, bool savedGame);
    void StopCards();
    void LayOutHand(int seat);
    void PlayCardOnTable(EuchreCard* card);
    void ShowWaiting();
    void LogMove(const euchre::EuchreMove& move);
    void Cue(int next, int delay);
    bool IsLocalHuman(int seat) const;

    BoardRoom* room_;
    euchre::EuchreState state_;
    int32_t readyForMessages_ = 0;
    int32_t sharedTurn_ = 0;
    EuchreStandingsDialog* standingsDialog_ = nullptr;
    PassTakeOrAloneDialog* bidDialog_ = nullptr;
    PickTrumpDialog* trumpDialog_ = nullptr;
    EuchreSetupDialog* setupDialog_ = nullptr;
    ScoreBoard* scoreBoard_ = nullptr;
    Euchre_Deck* deck_ = nullptr;
    EuchrePlayer* players_[euchre::kSeats] = {};
    EuchreAI* ai_ = nullptr;
    DiscardTray* discardTray_ = nullptr;
    kelView* deckView_ = nullptr;
    kelText* waitingText_ = nullptr;
    kelView* waitingBackdrop_ = nullptr;
    EuchreCard* selectedCard_ = nullptr;
    bool seatsMade_ = false;
    // This hand starts a new game: a network game may be seated again.
    bool seatingAwaited_ = false;
    bool autoplay_ = false;
    int32_t autoplayTick_ = 0;
    uint8_t saveBuffer_[euchre::kSaveSize] = {};
    // The last moves applied, for the state description.
    static constexpr int kMoveLog = 4;
    char moveLog_[kMoveLog][160] = {};
};

// The one Euchre game, or null.
Euchre_Game* CurrentEuchreGame();
// "euchre: TEXT" to the scenario runner's log.
void EuchreLog(const char* text);
// The game's constructor and destructor publish and forget it.
void SetCurrentEuchreGame(Euchre_Game* game, bool set);
