#pragma once
// The two displays of the Euchre score: the board on the table (trump, the
// side that made it, the tricks made and lost) and the standings dialog
// (each team's tricks, points of the last hand and total, the winner).
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "scene/kelFeature.h"

class Euchre_Game;
class EuchreStandingsDialog;
class kelGroupBox;
class kelText;

class ScoreBoard : public kelView {
public:
    static constexpr int kPicture = 27689;
    static constexpr int kSpacePicture = 27690;

    ScoreBoard() = default;
    ~ScoreBoard() override;
    void Init() override;
    void SetPosition(int x, int y) override;
    void Hide() override;
    void Show() override;
    // The values shown: trump, the makers' side, their tricks and the
    // tricks lost.
    void SetValues(int trump, bool eastWest, int made, int lost);
    const char* SideText() const;
    const char* MadeText() const;
    const char* LostText() const;
    int TrumpPicture() const;

private:
    kelView* trump_ = nullptr;
    kelText* side_ = nullptr;
    kelText* madeCaption_ = nullptr;
    kelText* lostCaption_ = nullptr;
    kelText* made_ = nullptr;
    kelText* lost_ = nullptr;
};

class EuchreDialogOkayButton : public kelButton {
public:
    explicit EuchreDialogOkayButton(EuchreStandingsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    EuchreStandingsDialog* dialog_;
};

class EuchreStandingsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25183;
    static constexpr int kMarker = 2288;

    EuchreStandingsDialog(Euchre_Game* game, int afterHand);
    ~EuchreStandingsDialog() override;
    void Fill();
    void Show();
    // With autoplay on, OK after half a second.
    void Update() override;
    void Close();

    const char* TitleText() const { return title_; }
    // Row 0 North/South, 1 East/West; column 0 tricks, 1 last hand, 2 total.
    const char* Number(int row, int column) const;
    const char* NameText(int i) const;
    kelView* GetMarker() const { return marker_; }
    EuchreDialogOkayButton* GetOK() const { return ok_; }
    int AfterHand() const { return afterHand_; }
    bool GameOver() const { return over_; }

private:
    Euchre_Game* game_;
    int32_t afterHand_;
    bool over_ = false;
    EuchreDialogOkayButton* ok_ = nullptr;
    kelGroupBox* group_ = nullptr;
    kelText* heads_[3] = {};
    kelText* names_[4] = {};
    kelText* numbers_[6] = {};
    kelView* marker_ = nullptr;
    char title_[64] = "";
    int32_t shownTick_ = 0;
};
