#pragma once
// The standings: each seat's name, points taken this hand and total, by
// total, under a title that tells the hand's or the game's end.
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class HeartsGame;
class HeartsStandingsDialog;
class kelGroupBox;
class kelText;
class kelView;

class HeartsStandingsOKButton : public kelButton {
public:
    explicit HeartsStandingsOKButton(HeartsStandingsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    HeartsStandingsDialog* dialog_;
};

class HeartsStandingsDialog : public kelDialogBox {
public:
    // Ticks a dialog stays up before autoplay closes it.
    static constexpr int kAutoplayTicks = 30;

    explicit HeartsStandingsDialog(HeartsGame* game);
    ~HeartsStandingsDialog() override;

    void Build();
    void Show();
    void Update() override;
    // The OK button's work: the next hand (after a hand) and closing.
    void Close();
    // The game is going away.
    void Detach() { game_ = nullptr; }

    const char* GetTitleText() const { return title_; }
    // Row i (0 the lowest total): name, points taken, total.
    const char* RowText(int row, int column) const;
    HeartsStandingsOKButton* GetOK() const { return ok_; }
    // Writes the title and rows to the scenario log.
    void LogLines() const;

private:
    HeartsGame* game_;
    HeartsStandingsOKButton* ok_ = nullptr;
    kelGroupBox* group_ = nullptr;
    kelText* headers_[2] = {};
    kelView* winner_ = nullptr;
    kelText* rows_[4][3] = {};
    char title_[64] = {};
    char cells_[4][3][64] = {};
    int shownTick_ = -1;
    bool closing_ = false;
};
