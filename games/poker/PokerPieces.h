#pragma once
// The pieces of the poker table: the card sprites, the seats' characters
// with their poker remarks, and a seat as it is drawn (character, bankroll
// under the plaque, the panel with the last action or the hand's name, and
// the winner marker). The seats' numbers live in the table's PokerSeat.
#include <cstdint>

#include "games/poker/PokerTalk.h"
#include "scene/kelFeature.h"
#include "table/Character.h"

class kelScript;
class kelText;
class kelView;

// A card of the table: its face or the player's card back. It takes no input.
class PokerCardActor : public kelActor {
public:
    explicit PokerCardActor(uint8_t code);
    int HandleEvent(kelEvent* event) override;

    void UpdatePicture();
    void ShowFace();
    void ShowBack();
    bool IsFaceUp() const { return faceUp_ != 0; }
    int GetFacePicture() const { return facePicture_; }
    uint8_t GetCode() const { return code_; }
    // Glides from where it is to (x, y), cueing the caller on arrival.
    void FlyTo(int x, int y, bool fast, kelScript* caller);
    void Stop() { SetMotion(nullptr); }

private:
    int32_t faceUp_ = 0;
    int16_t facePicture_ = 0;
    uint8_t code_;
};

class PokerCharacter : public BoardCharacter {
public:
    PokerCharacter(int x, int y, int seat, int kind, int flags, int changeable, const char* netName);
    void SetSeat(int seat) override { seat_ = seat; }
    // Says the line (or nothing), then cues the caller.
    void Talk(kelScript* caller, const poker::Remark& remark);
};

class PokerPlayer : public kelObject {
public:
    static constexpr int kRightPanel = 25206;
    static constexpr int kLeftPanel = 25207;
    static constexpr int kWinnerMarker = 27692;

    explicit PokerPlayer(int seat);
    ~PokerPlayer() override;
    PokerPlayer(const PokerPlayer&) = delete;
    PokerPlayer& operator=(const PokerPlayer&) = delete;

    // Makes the character of the kind and the seat's texts and views.
    void Setup(int characterKind);

    int GetSeat() const { return seat_; }
    PokerCharacter* GetCharacter() const { return character_; }
    bool IsLeftSide() const { return (flags_ & CHAR_ALT_VIEWS) != 0; }
    int CardX() const { return cardX_; }
    int CardY() const { return cardY_; }

    void ShowSeat(int32_t bankroll, int32_t kind);
    void HideSeat();
    void RefreshBankroll(int32_t bankroll, int32_t kind);
    void ShowAction(int code, int32_t amount);
    void ClearAction();
    void ShowHandName(HandCategory category);
    void HideHandName();
    void ShowWinnerMarker();
    void HideWinnerMarker();
    // The panel's texts cleared for the next hand.
    void ClearTableTexts();

    // For tests and the scenario log.
    const char* ActionLine(int line) const;
    const char* HandNameText() const;
    const char* BankrollText() const;
    bool WinnerMarkerShown() const;

private:
    int seat_;
    PokerCharacter* character_ = nullptr;
    int32_t seatX_ = 0, seatY_ = 0;
    int32_t cardX_ = 0, cardY_ = 0;
    int32_t textX_ = 0, textY_ = 0;
    int32_t markerX_ = 0, markerY_ = 0;
    int16_t flags_ = 0;
    kelText* bankrollText_ = nullptr;
    kelText* actionLine1_ = nullptr;
    kelText* actionLine2_ = nullptr;
    kelView* panel_ = nullptr;
    kelText* handName_ = nullptr;
    kelView* winnerMarker_ = nullptr;
};

// Shows or hides a feature that may be missing.
void ShowFeature(kelFeature* feature, bool shown);

// A seat's place on the table by seat index (-1 the spare, 0..7).
struct PokerSeatPlace {
    int x, y;
    bool left;
};
PokerSeatPlace PokerPlace(int seat);
