#pragma once
// What the pinochle table shows: the seats' characters and texts, the
// cards in the hands, the tricks and the stock, the trump picture, the
// score panel, and the dialogs and panels of the person's turns. It answers
// the game's PinochleView questions for the room.
#include <cstdint>

#include "games/pinochle/PinochleView.h"

class BoardCharacter;
class BoardRoom;
class kelText;
class kelView;

namespace pinochle {

class PinHumanBiddingDialog;
class PinMeldDialog;
class PinTrumpDialog;
class PinochleCard;
class PinochleCardSet;
class PinochleDixOffer;
class PinochleGame;
class PinochleSetupDialog;
class PinochleStandingsBase;

// A seat's place on the screen by its displayed position.
struct SeatPlace {
    int characterX, characterY;
    bool altViews;
    int handX, handY;
    int spread;
    int trickX, trickY;
    int balloonX, balloonY, balloonKind;
};
SeatPlace PlaceOf(int displayPosition, bool doublePack);

class PinochleTable : public PinochleView {
public:
    static constexpr int kNamePlate = 2188;
    static constexpr int kScorePanel = 25205;
    static constexpr int kScorePanelSpace = 25212;
    // The score panel's names and scores, light on its dark wood, and the
    // narrow face for names too long for the regular one.
    static constexpr int kScoreFont = 21;
    static constexpr int kNarrowScoreFont = 22;
    static constexpr int kWaitPanel = 25086;
    static constexpr int kStockPictures[3] = {27629, 27630, 27631};
    // The bottom hand lies in front of its seat's character.
    static constexpr int kBottomHandPriority = 120;

    explicit PinochleTable(BoardRoom* room);
    ~PinochleTable() override;
    PinochleTable(const PinochleTable&) = delete;
    PinochleTable& operator=(const PinochleTable&) = delete;

    // The game the table shows (made after the table).
    void Attach(PinochleGame* game) { game_ = game; }
    PinochleGame* Game() const { return game_; }

    // ---- PinochleView ----
    void Build() override;
    bool IsHumanCharacter(int seat) override;
    const char* CharacterName(int seat) override;
    int CharacterSkill(int seat) override;
    void SetStatus(int seat, const char* text) override;
    void ShowScores() override;
    void SetUpSeats() override;
    void ArrangeSeats() override;
    void SeatComputerCharacter(int seat, int kind) override;
    void ReplaceLeaver(int seat, char* text) override;
    void Greet(int seat) override;
    void SetSeatPicture(int seat, int picture) override;
    bool Speak(int seat, int g, int n, double c, double i, kelScript* caller, int ticks) override;
    void StopSpeech() override;
    void AnnounceTurn(kelScript* script, int seat) override;
    void CountGame(bool played, bool victory) override;
    void DeckChanged() override;
    void ClearTable() override;
    void DealStarting() override;
    bool DealFlight(const DealtCard& dealt, kelScript* script) override;
    void DealDone() override;
    void LayOutHand(int seat, int layout) override;
    bool PlayFlight(int seat, int card, kelScript* script) override;
    bool GatherFlight(int winner, kelScript* script) override;
    void TrickClosed(const int16_t* cards, int count) override;
    bool DrawFlight(int seat, int card, bool faceUp, kelScript* script) override;
    bool CardsMoving() override;
    void UpdateStock() override;
    bool DixFlight(int seat, int taken, int nine, kelScript* script) override;
    void ShowTrump(int suit) override;
    void HideTrump() override;
    void ShowWaiting(const char* master) override;
    void HideWaiting() override;
    void OpenBidding() override;
    void OpenTrump(const char* message) override;
    void OfferDix() override;
    void OpenMeldPanel(int seat) override;
    void RefreshMeldPanel() override;
    void MeldsAllReceived() override;
    void CloseMeldPanel() override;
    bool OpenStandings(bool endOfHand) override;
    void OpenSetup() override;
    void CloseSetup() override;
    void HideDialogs() override;
    void EnableSave(bool on) override;
    void ClearRevert() override;
    void IdleChatter() override;
    void Redraw() override;
    int Message(const char* text, const char* caption, unsigned flags) override;
    void Log(const char* text) override;

    // ---- the room's calls ----
    BoardCharacter* Character(int seat) const { return seat >= 0 && seat < 4 ? seats_[seat].character : nullptr; }
    // Every card that shows its back or face shows the new one.
    void RefreshCardPictures();
    // The score panel's picture for the player's home room.
    void RefreshScorePanel();
    void UpdateTurnMarker();
    void SetAutoplay(bool on) { autoplay_ = on; }
    bool Autoplay() const { return autoplay_; }
    // With autoplay: the person's decision made as its button or card would.
    void AutoplayStep();

    // ---- for the tests ----
    PinochleCardSet* Cards() const { return cards_; }
    PinochleCard* CardActor(int index) const;
    PinHumanBiddingDialog* BiddingDialog() const { return bidding_; }
    PinTrumpDialog* TrumpDialog() const { return trumpDialog_; }
    PinMeldDialog* MeldPanel() const { return meldPanel_; }
    PinochleDixOffer* DixOffer() const { return dixOffer_; }
    PinochleStandingsBase* Standings() const { return standings_ ? standings_ : fourHand_; }
    PinochleSetupDialog* Setup() const { return setup_; }
    kelView* TrumpView() const { return trumpView_; }
    kelView* StockPile() const { return stockPile_; }
    kelView* StockCard() const { return stockCard_; }
    kelView* ScorePanel() const { return scorePanel_; }
    const char* ScoreText(int i) const;
    const char* StatusText(int seat) const;
    const char* WaitingText() const;
    int HandX(int seat) const { return seats_[seat & 3].handX; }
    int HandY(int seat) const { return seats_[seat & 3].handY; }

private:
    struct SeatView {
        BoardCharacter* character = nullptr;
        kelView* plate = nullptr;
        kelText* score = nullptr;
        kelText* status = nullptr;
        int rememberedKind = -1;
        int handX = 0, handY = 0, spread = 1;
        int trickX = 0, trickY = 0;
        int nextX = 0, nextY = 0;
    };
    void BuildSeat(int seat, int kind, int characterKind, const char* name);
    void ArrangeSeat(int seat);
    int Display(int seat) const;
    int BasePriority(int seat) const;
    bool FaceShown(int seat) const;
    void AdvanceCursor(int seat);
    void LayOutNormal(int seat);
    void LayOutMelds(int seat);
    void LayOutMeldsTwoHand(int seat);
    template <class Priority>
    int LayGroups(int seat, int* x, int* y, int stepDown, int stepRight, Priority priority);
    void PlaySound(int number);
    void PlaceTrumpView();

    BoardRoom* room_;
    PinochleGame* game_ = nullptr;
    PinochleCardSet* cards_ = nullptr;
    SeatView seats_[4];
    kelView* trumpView_ = nullptr;
    kelView* stockPile_ = nullptr;
    kelView* stockCard_ = nullptr;
    kelText* waitingText_ = nullptr;
    kelView* waitingPanel_ = nullptr;
    kelView* scorePanel_ = nullptr;
    kelText* scoreTexts_[4] = {};
    PinMeldDialog* meldPanel_ = nullptr;
    PinochleDixOffer* dixOffer_ = nullptr;
    PinHumanBiddingDialog* bidding_ = nullptr;
    PinTrumpDialog* trumpDialog_ = nullptr;
    PinochleStandingsBase* standings_ = nullptr;
    PinochleStandingsBase* fourHand_ = nullptr;
    PinochleSetupDialog* setup_ = nullptr;
    bool autoplay_ = false;
    int autoplayTick_ = 0;
    int autoplayAsk_ = 0;
};

}  // namespace pinochle
