#pragma once
// Old Maid on the table: the rules (OldMaidRules) shown through the four
// seats, the 53 cards, the sparkles of a thrown-away pair, the light switch
// and the standings. The room script (RoomOldMaidScript) enters one state
// per step; each state asks the rules, shows what changed and sets the
// script's next state. The deal, a computer's first pairs, the removal of
// one pair and the troll transformations are the sub-scripts below.
#include <cstdint>

#include "games/oldmaid/OldMaidPieces.h"
#include "games/oldmaid/OldMaidRules.h"
#include "scene/kelScript.h"

class BoardCharacter;
class BoardRoom;
class OMScoreDialog;
class kelProp;
class kelView;

// The two clocks of the hints on the millisecond clock: the blink every
// 500 ms and the pick cursor every 200 ms, both started at the first call.
struct OldMaidHintClock {
    static constexpr uint32_t kBlinkMs = 500;
    static constexpr uint32_t kCursorMs = 200;
    uint32_t blink = 0;
    uint32_t cursor = 0;
    bool started = false;

    void Start(uint32_t now);
    // A period has passed when at least that many milliseconds have; the
    // clock restarts then.
    bool BlinkDue(uint32_t now);
    bool CursorDue(uint32_t now);
};

class OldMaidTable : public kelObject, public OldMaidTableInput {
public:
    static constexpr int kGame = 4;
    static constexpr int kSaveSize = oldmaid::OldMaidRules::kSaveSize;
    static constexpr int kSparkle = 27753;

    explicit OldMaidTable(BoardRoom* room);
    ~OldMaidTable() override;
    OldMaidTable(const OldMaidTable&) = delete;
    OldMaidTable& operator=(const OldMaidTable&) = delete;

    oldmaid::OldMaidRules& Rules() { return rules_; }
    const oldmaid::OldMaidRules& Rules() const { return rules_; }
    BoardRoom* Room() const { return room_; }
    OldMaidPlayer* Seat(int seat) const { return seat >= 0 && seat < oldmaid::kSeats ? seats_[seat] : nullptr; }
    OldMaidPlayer* CurrentPlayer() const { return Seat(rules_.Current()); }
    BoardCharacter* Character(int seat) const;
    const char* SeatName(int seat) const;
    OldMaidDeck* Deck() const { return deck_; }
    kelProp* Sparkle(int i) const { return i >= 0 && i < 2 ? sparkles_[i] : nullptr; }
    OldMaidFlashSwitch* Switch() const { return switch_; }
    OMScoreDialog* Standings() const { return standings_; }
    uint8_t* SaveBuffer() { return saveBuffer_; }
    kelScript* RoomScript() const;
    void Next(int state, int ticks);

    // ---- a hand ----
    // The settings, the deck, the seats, the dealer and the pictures of a
    // new hand (logged unless a saved game is being restored).
    void Start(bool logged = true);
    // Whether the save commands may be on: no hand holds 15 cards (the
    // saved block keeps 14 a seat).
    static bool MaySave(const oldmaid::OldMaidRules& rules) { return rules.LargestHand() < 15; }
    void ReadSettings();
    void CreateSeats();
    void StopAnimations();
    // The save commands on only while no hand holds 15 cards.
    void EnableSaving(int on);
    // The seats' persons told to the rules.
    void ReadSeatKinds();
    void SyncHand(int seat);
    void ShowStandings(bool resume);
    void RecordGameStatistics();
    void ResetTrollMarks();
    void NewGameReset();

    // ---- the room script's states (OldMaidFlow.cpp) ----
    void EnterState(int state, kelScript* script);
    void NextPlayer();
    void ComputerPick(kelScript* script);
    void HumanPick(OldMaidCard* card);
    void AfterDraw(kelScript* script);
    bool EndOfHandCheck(kelScript* script);
    void Speak(BoardCharacter* who, int situation, int generic, double chance, double importance, kelScript* caller,
               int minTicks);
    // A random computer character of the room.
    BoardCharacter* RandomComputer();
    void PlayOldMaidSound(kelScript* caller);

    // ---- cards in flight and pairs (OldMaidPairs.cpp) ----
    // The card to the seat's hand at the next-card position (at once
    // without a script; with one, moving and cueing it).
    void MoveCardTo(OldMaidPlayer* seat, OldMaidCard* card, kelScript* script);
    // Algorithms 1 of the pair removal: the first pair found goes; false
    // when there is none.
    bool RemoveFirstPair(int seat, kelScript* script);
    bool SelectForPair(OldMaidCard* card, kelScript* script);
    void FinishPair(int seat);
    int Busy() const { return busy_; }
    void SetBusy(int on) { busy_ = on; }
    int PlayerMayRemove() const { return playerMayRemove_; }
    void SetPlayerMayRemove(int on) { playerMayRemove_ = on; }
    OldMaidCard* CardInFlight() const { return cardInFlight_; }
    void SetCardInFlight(OldMaidCard* card) { cardInFlight_ = card; }
    // The seat finds the pair of its hand (the hint pair); false for none.
    bool FindHintPair(OldMaidPlayer* seat);

    // ---- hints (OldMaidHints.cpp) ----
    void UpdateHints();
    void ShowSwitch();
    void ResetPickCursor(OldMaidPlayer* seat);

    // ---- the saved game and the dialogs (OldMaidSaved.cpp) ----
    void WriteSeats();
    void PackState();
    // The game from the save buffer (checked before).
    void UnpackState();
    void SettingsChanged();
    void CommitSeats();
    void CardBackChanged();
    void CardFacesChanged();
    bool IsPreGame() const;
    bool CanIdleChatter() const;

    // ---- OldMaidTableInput ----
    void CardPressed(OldMaidCard* card) override;
    void SwitchToggled() override;
    bool ShowAllCards() override { return showAll_ != 0; }
    void StandingsClosed() override;

    // ---- the harness ----
    void SetAutoplay(bool on) { autoplay_ = on; }
    void AutoplayStep();
    int DescribeState(char* out, int size) const;
    void Log(const char* text) const;

private:
    void StateFirstPairs(kelScript* s);
    void StatePairsDone(kelScript* s);
    void StateDrawTurn(kelScript* s);
    void StatePick(kelScript* s);
    void StateTroll(kelScript* s);
    void StateNextHand(kelScript* s);
    void HintPairs();
    void HintDraw(kelScript* s);
    oldmaid::OldMaidOptions ReadOptions() const;
    void WriteSeatBlock(int deckChoice, int hints);

    BoardRoom* room_;
    oldmaid::OldMaidRules rules_;
    OMScoreDialog* standings_ = nullptr;
    OldMaidDeck* deck_ = nullptr;
    OldMaidPlayer* seats_[oldmaid::kSeats] = {};
    kelProp* sparkles_[2] = {};
    OldMaidFlashSwitch* switch_ = nullptr;
    OldMaidCard* drawnCard_ = nullptr;
    OldMaidCard* cardInFlight_ = nullptr;
    int32_t busy_ = 0;
    int32_t playerMayRemove_ = 0;
    int32_t showAll_ = 0;
    int32_t gameOver_ = 0;
    int32_t blinkPhase_ = 0;
    OldMaidHintClock clock_;
    uint8_t saveBuffer_[kSaveSize] = {};
    bool autoplay_ = false;
    int32_t autoplayTick_ = -1;
};

// The deal, one card at a time from the seat after the dealer.
class OldMaidDealScript : public kelScript {
public:
    explicit OldMaidDealScript(OldMaidTable* table) : table_(table) {}
    void SetState(int state) override;

private:
    OldMaidTable* table_;
    int seat_ = 0;
};

// A computer seat throws away every pair it was dealt.
class OldMaidRemoveAllPairsScript : public kelScript {
public:
    explicit OldMaidRemoveAllPairsScript(OldMaidTable* table) : table_(table) {}
    void SetState(int state) override;

private:
    OldMaidTable* table_;
    int removed_ = 0;
};

// One pair turned face up, moved to the seat's two spots, commented on,
// sparkling and fading.
class OldMaidRemoveSinglePairScript : public kelScript {
public:
    OldMaidRemoveSinglePairScript(OldMaidTable* table, int seat, OldMaidCard* a, OldMaidCard* b);
    void SetState(int state) override;

private:
    OldMaidTable* table_;
    int seat_;
    OldMaidCard* a_;
    OldMaidCard* b_;
};

// A cross-fade of two views: B faded in over A, or A faded out over B.
class MorphScript : public kelScript {
public:
    MorphScript(kelView* a, kelView* b, bool fadeIn) : a_(a), b_(b), fadeIn_(fadeIn) {}
    void SetState(int state) override;

private:
    kelView* a_;
    kelView* b_;
    bool fadeIn_;
    int steps_ = 0;
};

// A computer character morphs through its troll pictures up to its marks
// and back.
class AnimateTrollScript : public kelScript {
public:
    AnimateTrollScript(BoardCharacter* character, int from, int to);
    ~AnimateTrollScript() override;
    void SetState(int state) override;

private:
    int Toward(int cel) const { return from_ < to_ ? cel + 1 : cel - 1; }
    int Back(int cel) const { return from_ < to_ ? cel - 1 : cel + 1; }

    BoardCharacter* character_;
    int sprite_ = 0;
    kelView* a_ = nullptr;
    kelView* b_ = nullptr;
    int from_, to_, current_ = 0;
};

// The signed-in player's picture puffs into a troll and back.
class HumanToTrollScript : public kelScript {
public:
    explicit HumanToTrollScript(BoardCharacter* character);
    ~HumanToTrollScript() override;
    void SetState(int state) override;

private:
    BoardCharacter* character_;
    kelView* puff_ = nullptr;
    kelView* troll_ = nullptr;
    int counter_ = 0;
    int trollCel_ = 6;
};

// The one Old Maid table, or null.
OldMaidTable* CurrentOldMaidTable();
