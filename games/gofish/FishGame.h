#pragma once
// Go Fish on the table: the rules (FishRules) shown through the four seats,
// the 52 cards, the pond and its pictures, the fishing and grabbing
// pictures, the Go Fish button, the book sparkles and the standings. The
// room script (FishRoomScript) enters one state per step; each state asks
// the rules, shows what changed and sets the script's next state. The deal,
// the take, the fishing and a computer's question are the sub-scripts
// below.
#include <cstdint>

#include "games/gofish/FishPieces.h"
#include "games/gofish/FishRules.h"
#include "scene/kelScript.h"

class BoardCharacter;
class BoardRoom;
class FishStandingsDialog;
class kelProp;
class kelView;

class FishGame : public kelObject, public FishTableInput {
public:
    static constexpr int kGame = 13;
    static constexpr int kSaveSize = fish::FishRules::kSaveSize;
    static constexpr int kPondPicture = 2454;
    static constexpr int kFishingPicture = 2479;
    static constexpr int kSparkle = 27753;
    static constexpr int kSoundDeal = 4001;
    static constexpr int kSoundCard = 4002;
    static constexpr int kSoundLanded = 4017;
    static constexpr int kSoundSparkle = 4021;
    static constexpr int kSoundGrab = 5031;
    static constexpr int kSoundCast = 5032;
    static constexpr int kSoundSplash = 5033;

    explicit FishGame(BoardRoom* room);
    ~FishGame() override;
    FishGame(const FishGame&) = delete;
    FishGame& operator=(const FishGame&) = delete;

    fish::FishRules& Rules() { return rules_; }
    const fish::FishRules& Rules() const { return rules_; }
    BoardRoom* Room() const { return room_; }
    FishPlayer* Player(int seat) const { return seat >= 0 && seat < fish::kSeats ? players_[seat] : nullptr; }
    FishPlayer* CurrentPlayer() const { return Player(rules_.Turn()); }
    FishPlayer* AskedPlayer() const { return Player(rules_.AskedSeat()); }
    BoardCharacter* Character(int seat) const;
    FishDeck* Deck() const { return deck_; }
    FishPond* Pond() const { return pond_; }
    kelView* PondPicture(int i) const { return i >= 0 && i < 3 ? pondViews_[i] : nullptr; }
    kelView* FishingPicture() const { return fishing_; }
    kelView* GrabPicture(int i) const { return i >= 0 && i < 3 ? grabs_[i] : nullptr; }
    GoFishButton* Button() const { return button_; }
    kelProp* Sparkle(int k) const { return k >= 0 && k < 4 ? sparkles_[k] : nullptr; }
    FishStandingsDialog* Standings() const { return standings_; }
    uint8_t* SaveBuffer() { return saveBuffer_; }
    kelScript* RoomScript() const;
    void Next(int state, int ticks);

    // ---- the game ----
    void NewGame();
    void SetUpHand();
    // The seats, cards and pictures of the table for the rules' hand.
    void SetUpTable();
    // The seats' persons and skills told to the rules.
    void ReadSeatKinds();
    void FillPond();
    void ShowChoosers(bool show);
    void EnableSaving();
    void StopAnimations();
    void UpdateScoreTexts();
    void RecordGame(bool played, bool win);
    void ShowStandings();
    void WriteSaveSeats();
    void RefreshCardPictures();
    // Every hand and the pond as the rules have them.
    void SyncHands();

    // ---- the room script's states (FishTurns.cpp) ----
    void EnterState(int state, kelScript* script);
    void Speak(int kind, int ticks, kelScript* caller, int cards = 0);
    void ShowAskBalloon();
    void ShowGoFishBalloon();
    // A drawn card's place among the fisher's cards: the table's hand
    // follows the rules'.
    void SyncHand(int seat);
    void StartGoFish(int fisher, kelScript* script);

    // ---- the saved game (FishSaved.cpp) ----
    void SaveToBuffer();
    // The game from the save buffer (checked before).
    void RestoreFromBuffer();
    void SettingsChanged();
    void CommitSeats();

    // ---- FishTableInput ----
    bool ChoosingAsk() override;
    void CardChosen(FishCard* card) override;
    void SeatChosen(int seat) override;
    void GoFishClicked() override;
    void StandingsClosed() override;

    // ---- the harness ----
    void SetAutoplay(bool on) { autoplay_ = on; }
    bool Autoplay() const { return autoplay_; }
    // With autoplay on: the person's ask and "Go fish!" as clicks would.
    void AutoplayStep();
    int DescribeState(char* out, int size) const;
    void Log(const char* text) const;
    const char* SeatName(int seat) const;

private:
    friend class FishDealScript;
    friend class FishTakeCardsScript;
    friend class FishGoFishScript;
    friend class FishAskScript;

    void CreatePictures();
    void ResetPictures();
    fish::FishOptions ReadOptions() const;
    void WriteOptions(const fish::FishOptions& options) const;
    void HumanAsks();
    // The states that do more than a line.
    void StateAsk(kelScript* s);
    void StateAsked(kelScript* s);
    void StateAnswer(kelScript* s);
    void StateTake(kelScript* s);
    void StateGoFish(kelScript* s);
    void StateFish(kelScript* s);
    void StateBookCheck(kelScript* s);
    void StateBook(kelScript* s);
    void StateSparkle(kelScript* s);
    void StateBookDone(kelScript* s);
    void StateNextTurn(kelScript* s);
    void StateHandCheck(kelScript* s);
    void StateAfterStandings(kelScript* s);

    BoardRoom* room_;
    fish::FishRules rules_;
    FishStandingsDialog* standings_ = nullptr;
    FishDeck* deck_ = nullptr;
    FishPlayer* players_[fish::kSeats] = {};
    FishPond* pond_ = nullptr;
    kelView* pondViews_[3] = {};
    kelView* fishing_ = nullptr;
    kelView* grabs_[3] = {};
    GoFishButton* button_ = nullptr;
    kelProp* sparkles_[4] = {};
    FishCard* book_[4] = {};
    int bookRank_ = 0;
    uint8_t saveBuffer_[kSaveSize] = {};
    bool autoplay_ = false;
    int32_t autoplayTick_ = -1;
};

// The deal, one card at a time from the seat after the dealer.
class FishDealScript : public kelScript {
public:
    explicit FishDealScript(FishGame* game) : game_(game) {}
    void SetState(int state) override;

private:
    FishGame* game_;
    int target_ = 0;
    int toDeal_ = 0;
    int dealt_ = 0;
};

// The asked seat's cards grabbed and carried to the asker, up to three
// grabs overlapping.
class FishTakeCardsScript : public kelScript {
public:
    explicit FishTakeCardsScript(FishGame* game) : game_(game) {}
    void SetState(int state) override;

private:
    void StartGrab(int k);
    void FinishGrab(int k, int priority, int index);

    FishGame* game_;
    int running_[3] = {};
    int counter_[3] = {1, 1, 1};
    int count_ = 0;
    int view_ = 0;
    int cels_ = 0;
    int soundA_ = 0, soundB_ = 0;
    FishCard* cards_[3] = {};
    int askedSeat_ = fish::kNoSeat;
};

// The fisher draws the pond's last card with the rod.
class FishGoFishScript : public kelScript {
public:
    FishGoFishScript(FishGame* game, int fisher) : game_(game), fisher_(fisher) {}
    void SetState(int state) override;

private:
    FishGame* game_;
    int fisher_;
    int counter_ = 0;
    int lastCel_ = 0;
    FishCard* card_ = nullptr;
    uint8_t code_ = fish::kNoCard;
};

// A computer's question in two lines: the name, then the rank.
class FishAskScript : public kelScript {
public:
    explicit FishAskScript(FishGame* game) : game_(game) {}
    void SetState(int state) override;

private:
    FishGame* game_;
};

// The one game on the table, or null.
FishGame* CurrentFishGame();
