#pragma once
// The bridge table's rules object: the deal history with its rubbers, the
// deal seed, the deck of card sprites, the four seats, the seat to act, the
// bridge dialogs, the rubber summary of saved games and the flags the room's
// script and the network glue read. The room's script (RoomBridge) runs the
// game through it; every call and card, a person's, a computer's or another
// machine's, arrives as a bridge move through SendMove and ApplyMove.
//
// Places at the table: 0 bottom (the person here), 1 left, 2 top, 3 right.
// Seat s sits at place (seat code of s + orientation) mod 4; offline the
// orientation is 2: seat 2 (South) at the bottom, seat 1 left, seat 4 top,
// seat 3 right.
#include <cstdint>

#include "games/bridge/BridgeBlock.h"
#include "games/bridge/BridgeMoves.h"
#include "games/bridge/DealHistory.h"
#include "games/bridge/RubberSummary.h"
#include "games/bridge/SavedHands.h"
#include "scene/kelObject.h"

class BoardCharacter;
class BoardRoom;
class BridgeAuctionDialog;
class BridgeCallDialog;
class BridgeCardActor;
class BridgeDeck;
class BridgePlaySummaryDialog;
class BridgePlayer;
class BridgeRubberScoreDialog;
class kelScript;
class kelText;
class kelView;

constexpr int kBridgeGameNumber = 10;

// What a network game's session does for the bridge table; the network glue
// provides it. A game without one is played on this machine alone.
class BridgeNetSession {
public:
    virtual ~BridgeNetSession() = default;
    // This machine's network player number.
    virtual int LocalPlayer() const = 0;
    // The number of people in the game.
    virtual int PlayerCount() const = 0;
    // The network player (0..7) is connected and has not left.
    virtual bool IsPlaying(int player) const = 0;
    // The next computer character that replaces a leaving player; -1 before
    // the game is set up.
    virtual int ReplacementIndex() const = 0;
    virtual void SetReplacementIndex(int index) = 0;
    // Fills the header of a new state record (this machine's state number
    // and player) and counts the state on.
    virtual void FillHeader(uint8_t* record) = 0;
    // Sends the record as the next numbered state.
    virtual void SendNewState(const uint8_t* record) = 0;
    virtual void PlayerName(int player, char* out, int size) const = 0;
    virtual void Log(const char* text) = 0;
    // The chat log at (x, y) with so many lines; a player's chat balloon.
    virtual void OpenChatLog(int x, int y, int lines) = 0;
    virtual void SetChatBalloon(int player, int x, int y, int kind) = 0;
    // The local player's picture to the other machines.
    virtual void SendPicture(int picture) = 0;
    // The setup dialog of the machine that starts the game.
    virtual void OpenSetupDialog() = 0;
    virtual void CloseSetupDialog() = 0;
    // The player has left: no longer connected for the acting player.
    virtual void MarkLeft(int player) = 0;
    // Players connected and not left.
    virtual int ConnectedCount() const = 0;
    virtual void SetPlayerName(int player, const char* name) = 0;
};

class BridgeGame : public kelObject {
public:
    // Room script states the game sets.
    enum : int {
        kStateDispatch = 1,
        kStateStartGame = 2,
        kStateCallPending = 15,
        kStateLeadPending = 30,
        kStateCardPending = 37,
        kStateTrickGathered = 48,
    };
    // Dialog positions.
    static constexpr int kPictureAuction = 27635;
    static constexpr int kPictureAuctionReview = 27651;
    static constexpr int kPictureBiddingBox = 27652;
    static constexpr int kPictureScoreSheet = 27653;
    static constexpr int kPictureFourDealSheet = 25240;
    static constexpr int kPicturePlaySummary = 27654;
    static constexpr int kSuitSymbol = 27641;   // + 0 clubs, 1 diamonds, 2 hearts, 3 spades

    // Without a room the game has no pictures (the tests use it so).
    explicit BridgeGame(BoardRoom* room = nullptr);
    ~BridgeGame() override;
    BridgeGame(const BridgeGame&) = delete;
    BridgeGame& operator=(const BridgeGame&) = delete;

    // The deck, the four seats with their characters, the waiting text.
    void Start();

    DealHistory& History() { return history_; }
    const DealHistory& History() const { return history_; }
    uint32_t DealSeed() const { return dealSeed_; }
    void SetDealSeed(uint32_t seed) { dealSeed_ = seed; }
    BridgeCall LastCall() const { return lastCall_; }
    BridgeCard LastCard() const { return lastCard_; }
    BridgeDeck* Deck() const { return deck_; }
    BridgePlayer* Player(int index) const { return index >= 0 && index < 4 ? players_[index] : nullptr; }
    BridgePlayer* SeatToAct() const { return seatToAct_; }
    void SetSeatToAct(BridgePlayer* player) { seatToAct_ = player; }
    kelScript* Script() const;
    BoardRoom* Room() const { return room_; }

    // ---- flags ----
    bool Started() const { return started_ != 0; }
    void SetStarted(bool on) { started_ = on ? 1 : 0; }
    bool Debug() const { return debug_ != 0; }
    void ToggleDebug() { debug_ = debug_ ? 0 : 1; }
    bool Scored() const { return scored_ != 0; }
    void SetScored(bool on) { scored_ = on ? 1 : 0; }
    bool Dealing() const { return dealing_ != 0; }
    void SetDealing(bool on) { dealing_ = on ? 1 : 0; }
    bool StoredSeed() const { return storedSeed_ != 0; }
    void SetStoredSeed(bool on) { storedSeed_ = on ? 1 : 0; }
    bool WaitingForCard() const { return waitingForCard_ != 0; }
    void SetWaitingForCard(bool on) { waitingForCard_ = on ? 1 : 0; }
    bool ReadyForMessages() const { return readyForMessages_ != 0; }
    bool SharedTurn() const { return sharedTurn_ != 0; }
    // The rubber came from a saved game (kept whatever the game option).
    bool LoadedRubber() const { return loadedRubber_; }
    void SetLoadedRubber(bool on) { loadedRubber_ = on; }
    BridgeCardActor* CardBeingDealt() const { return cardBeingDealt_; }
    void SetCardBeingDealt(BridgeCardActor* card) { cardBeingDealt_ = card; }
    // The seating of a network game (SEEDAI) has been applied.
    bool Seated() const { return seated_; }
    // The network game was given up (the machines are out of step).
    bool Abandoned() const { return abandoned_; }
    uint8_t RubberForm() const { return rubberForm_; }
    uint8_t FirstDealerIndex() const { return firstDealer_; }

    // ---- settings of the person at the bottom ----
    int RankOrder() const;
    // The readers of bridge_block on the bottom person's block.
    int DummyOption() const;
    int GameOption() const;

    // ---- places and seats ----
    int Orientation() const { return orientation_; }
    int PlaceOf(BridgeSeat seat) const;
    BridgeSeat SeatAt(int place) const;
    BridgePlayer* PlayerOf(BridgeSeat seat) const;
    BridgeSeat SeatOf(const BridgePlayer* player) const;
    int IndexAt(int place) const;
    int NextPlayer(int index) const { return IndexAt((PlaceOfIndex(index) + 1) & 3); }
    static int NextPlace(int place) { return (place + 1) & 3; }
    BridgePlayer* LastTrickWinner() const;
    bool HandsIncomplete() const;
    // The room runs no sub-script and a person's card is awaited.
    bool AcceptsPlayerCard() const;
    // The seat is played by a person on this machine.
    bool IsLocalHuman(BridgeSeat seat) const;
    // The seat is played from this machine: its player is local, or the
    // person plays every seat (double dummy, offline).
    bool PlayedFromHere(const BridgePlayer* player) const;

    // ---- the dialogs (1 shows, 0 hides) ----
    void ShowAuction(int show);
    void ShowAuctionReview(int show);
    void ShowPlaySummary(int show);
    void ShowRubberScore(int show);
    void ShowRubberScoreModal(int show);
    void ShowBiddingBox(int show);
    void ShowBiddingBox2(int show);
    void UpdatePlaySummary();
    void UpdateRubberScores();
    BridgeCallDialog* BiddingBox(int which) const { return which ? biddingBox2_ : biddingBox_; }
    BridgeAuctionDialog* AuctionDialog(bool review) const { return review ? auctionReview_ : auction_; }
    BridgePlaySummaryDialog* PlaySummary() const { return playSummary_; }
    BridgeRubberScoreDialog* ScoreSheet(bool modal) const { return modal ? scoreSheetModal_ : scoreSheet_; }
    // A dialog going away forgets itself here.
    void ForgetDialog(const kelObject* dialog);
    // One auction line: "PASS", "DBL", "REDBL", "1 NT", or the level and
    // four blanks with the suit symbol shown.
    void ShowCall(BridgeCall call, kelText* text, kelView* suit) const;
    static void CallLabel(BridgeCall call, char* out);
    void ShowMessage(const char* text, const char* caption);

    // ---- cards ----
    int CardFacePicture(int rankCode, int suitCode) const;
    static bool IsInTrickArea(const BridgeCardActor* card);
    bool IsLegalPlay(const BridgeCardActor* card) const;
    static BridgeCard CardOfSprite(const BridgeCardActor* card);
    BridgeCardActor* SpriteOfCard(BridgeCard card) const;
    // The person plays a card (a click, a drop or autoplay).
    void PlayCardFromHand(BridgeCardActor* card);

    // ---- the table ----
    void ClearTable();
    // Every hand laid out again from the deal, without dealing.
    void LayOutHands(bool allFaceUp);
    void SetHandFaces();
    void EmptyHands();
    void GatherTrick();
    void ClearTrick();
    void NewGame();
    // The game's summary for saving, and the game rebuilt from it.
    void PackSummary();
    void RestoreSaved();
    RubberSummary& Summary() { return summary_; }
    void RecordStatistics(bool undo);

    // ---- computer turns and remarks ----
    static int SkillLevel(const BoardCharacter* character, bool network);
    void ChooseComputerCall();
    void ChooseComputerOpeningLead();
    void ChooseComputerCard();
    void RemarkOnCall(kelScript* script);
    void RemarkOnStrain(kelScript* script);
    void RemarkOnDeal(kelScript* script);
    void RemarkOnRubber(kelScript* script);

    // ---- the Actions menu ----
    void ActionCommand(uint32_t command);
    void ReviewAuction();
    void RedealHand();
    void RebidHand();
    void ReplayHand();
    // A scored deal started over leaves the player's statistics.
    void TakeBackScoredDeal();
    void SaveHand();
    // From the menu (checks and asks, then the dialog).
    void RestoreHandFromMenu();
    // From the saved-hand dialog: the next deal is made from the hand.
    void RestoreHand(const SavedBridgeHand& hand);

    // ---- moves ----
    void SendMove(const BridgeMove& move);
    void ApplyMove(const BridgeMove& move);
    void BuildStateWithMove(const BridgeMove& move, uint8_t* record);
    void WriteNetState(uint8_t* record) const;
    static int CompareNetState(const uint8_t* a, const uint8_t* b) { return CompareBridgeSnapshots(a, b); }
    void DescribeMove(const BridgeMove& move, char* text, int size) const;
    int GetActingPlayer() const;
    bool IsMyTurn() const;
    bool IsLocalPlayer(const BridgePlayer* player) const;
    void SetReadyForMessages(bool on);
    void ShowWaitingMessage();
    void AbandonNetworkGame();
    // The network game's session (null offline); the glue sets it.
    void SetNetSession(BridgeNetSession* session) { net_ = session; }
    BridgeNetSession* NetSession() const { return net_; }
    bool NetworkGame() const { return net_ != nullptr; }
    // A network player has left: a computer character takes the seat (the
    // game is set up here first when its creator left before starting it).
    void PlayerLeft(int player);
    // A player's picture from its player-info message, and ours to them.
    void SetPlayerPicture(int player, int picture);
    void SendPlayerInfo();
    // "SOUTH", "WEST", "NORTH", "EAST" for the player's place; "Error".
    static const char* PositionName(const BridgePlayer* player);

    // ---- the scenario runner ----
    void SetAutoplay(bool on) { autoplay_ = on; }
    bool Autoplay() const { return autoplay_; }
    // With autoplay on: the person's call or card chosen by the computer
    // player and made as a click would make it.
    void AutoplayStep();
    int DescribeState(char* out, int size) const;
    // A line to the scenario log ("bridge: ...").
    static void Log(const char* text);
    // The score entries added since the last call, to the scenario log.
    void LogScoreEntries();

private:
    int PlaceOfIndex(int index) const;
    const uint8_t* BottomBlock() const;
    uint8_t* BottomBlockForWriting();
    void SpeakFor(BridgePlayer* player, int situation, int generic, double chance, kelScript* script);
    BridgePlayer* DeclaringSpeaker();
    void RewindTo(BridgeGameStep step);

    BoardRoom* room_ = nullptr;
    DealHistory history_;
    uint32_t dealSeed_ = 0;
    BridgeCall lastCall_;
    BridgeCard lastCard_;
    int16_t orientation_ = -1;
    BridgeCardActor* cardBeingDealt_ = nullptr;
    int32_t started_ = 0;
    int32_t debug_ = 0;
    int32_t scored_ = 0;
    int32_t dealing_ = 0;
    int32_t storedSeed_ = 0;
    BridgeDeck* deck_ = nullptr;
    BridgePlayer* players_[4] = {nullptr, nullptr, nullptr, nullptr};
    BridgePlayer* seatToAct_ = nullptr;
    BridgePlaySummaryDialog* playSummary_ = nullptr;
    BridgeCallDialog* biddingBox_ = nullptr;
    BridgeCallDialog* biddingBox2_ = nullptr;
    BridgeRubberScoreDialog* scoreSheet_ = nullptr;
    BridgeRubberScoreDialog* scoreSheetModal_ = nullptr;
    BridgeAuctionDialog* auction_ = nullptr;
    BridgeAuctionDialog* auctionReview_ = nullptr;
    int32_t waitingForCard_ = 0;
    RubberSummary summary_;
    int32_t sharedTurn_ = 0;
    int32_t readyForMessages_ = 0;
    kelText* statusText_ = nullptr;
    kelView* waitingView_ = nullptr;
    uint8_t rubberForm_ = 0;
    uint8_t firstDealer_ = 0;
    BridgeNetSession* net_ = nullptr;
    bool autoplay_ = false;
    bool loadedRubber_ = false;
    bool seated_ = false;
    bool abandoned_ = false;
    int32_t autoplayTick_ = 0;
    int loggedEntries_ = 0;
};

// The one game while it exists, or null.
BridgeGame* CurrentBridgeGame();

// The network game's session for a game the bridge room makes (null when
// none runs); the network glue installs it.
using BridgeNetSessionSource = BridgeNetSession* (*)();
void SetBridgeNetSessionSource(BridgeNetSessionSource source);
BridgeNetSession* CurrentBridgeNetSession();
