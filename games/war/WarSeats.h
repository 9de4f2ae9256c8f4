#pragma once
// The two seats of War (the character at the left edge, the pile with the
// number of its cards, the row of tanks) and the standings dialog at the
// end of a game.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "games/war/WarPieces.h"
#include "games/war/WarTanks.h"
#include "scene/kelScript.h"
#include "table/MyCard.h"

class kelGroupBox;
class kelText;
class kelView;

class WarPlayer : public MyCardPlayer {
public:
    WarPlayer() = default;
    // Deletes the pile (not its cards), the tanks and the count text.
    ~WarPlayer() override;

    // The character (made once: the next signed-in player or a computer
    // character), the pile and the count text at the seat's place.
    void Setup();
    void PlaceCharacter();
    void ShowCount(int cards);
    void StopTankScripts();

    bool IsUpper() const { return GetSeat() == 0; }
    WarHand* GetPile() const { return pile_; }
    kelText* GetCountText() const { return countText_; }
    TankGroup* GetTanks() const { return tanks_; }
    void SetTanks(TankGroup* tanks) { tanks_ = tanks; }

private:
    WarHand* pile_ = nullptr;
    kelText* countText_ = nullptr;
    TankGroup* tanks_ = nullptr;
    char count_[8] = "0";
};

class WarStandingsDialog;

class WarDialogOkayButton : public kelButton {
public:
    explicit WarDialogOkayButton(WarStandingsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    WarStandingsDialog* dialog_;
};

// What the standings show: the victor's row first.
struct WarStandingsData {
    bool tied = false;
    char names[2][16] = {};
    const char* verb = "Wins";
    int tanks[2] = {0, 0};
    int battlesLost[2] = {0, 0};
};

class WarStandingsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25182;
    static constexpr int kVictoryPicture = 2288;
    static constexpr int kOKPicture = 25009;
    static constexpr int kAutoplayTicks = 30;

    WarStandingsDialog();
    ~WarStandingsDialog() override;

    void Build(const WarStandingsData& data);
    void ShowDialog(bool autoplay = false);
    void Update() override;
    // OK: hidden; the script given is cued.
    void Close();
    void SetCaller(kelScript* script) { caller_.Set(script); }
    const char* GetTitleText() const { return title_; }
    const char* Cell(int row, int column) const;
    bool VictoryShown() const;
    WarDialogOkayButton* GetOK() const { return ok_; }

private:
    WarDialogOkayButton* ok_ = nullptr;
    kelGroupBox* group_ = nullptr;
    kelText* captions_[2] = {};
    kelText* cells_[2][3] = {};
    char cellText_[2][3][20] = {};
    kelView* victory_ = nullptr;
    int32_t victoryShown_ = 0;
    char title_[48] = {};
    kelScriptRef caller_;
    bool autoplay_ = false;
    int32_t shownTick_ = -1;
};
