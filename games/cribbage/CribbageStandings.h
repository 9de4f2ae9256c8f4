#pragma once
// The Cribbage standings: each seat's score and the points it still needs;
// at the end of a game "%s Wins" with the winner's row marked, and its OK
// starts the next game.
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class CribStandingsDialog;
class kelGroupBox;
class kelText;

class CribDialogOkayButton : public kelButton {
public:
    explicit CribDialogOkayButton(CribStandingsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    CribStandingsDialog* dialog_;
};

class CribStandingsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25182;
    static constexpr int kWinnerPicture = 2288;

    CribStandingsDialog() : kelDialogBox(0, true) {}
    ~CribStandingsDialog() override;

    void Fill();
    void Show();
    // With autoplay on, OK after a moment.
    void Update() override;
    void Close();

    const char* TitleText() const;
    // Seat 1's row (0) and seat 0's (1): name, score, points remaining.
    const char* CellText(int row, int column) const;
    int RowFont(int row) const;
    bool WinnerShown() const;
    int WinnerY() const;
    CribDialogOkayButton* GetOk() const { return ok_; }

private:
    CribDialogOkayButton* ok_ = nullptr;
    kelGroupBox* box_ = nullptr;
    kelText* heads_[2] = {};
    kelText* cells_[2][3] = {};
    kelView* winner_ = nullptr;
    int rowFonts_[2] = {4, 4};
    bool gameOver_ = false;
    int32_t shownTick_ = 0;
};
