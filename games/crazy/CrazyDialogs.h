#pragma once
// The two dialogs of Crazy Eights: "Choose a Suit" after the person's eight
// (no cancel), and the standings after every hand and from the menu.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class SuitDialog;
class kelGroupBox;
class kelText;
class kelView;

class SuitButton : public kelButton {
public:
    SuitButton(SuitDialog* dialog, int suit) : dialog_(dialog), suit_(static_cast<int16_t>(suit)) {}
    void Click() override;
    int GetSuit() const { return suit_; }

private:
    SuitDialog* dialog_;
    int16_t suit_ = 0;
};

class SuitDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25213;
    // Ticks the dialog stays up before autoplay clicks.
    static constexpr int kAutoplayTicks = 30;

    SuitDialog();
    ~SuitDialog() override;

    // The drag bar, the four buttons (made once) and the title.
    void Build();
    // Shown with its buttons; with autoSuit 0..3 (autoplay) that suit's
    // button is clicked after a while.
    void Open(int autoSuit = -1);
    void Update() override;
    int GetChosenSuit() const { return chosen_; }
    void SetChosenSuit(int suit) { chosen_ = static_cast<int16_t>(suit); }
    SuitButton* Button(int i) const { return i >= 0 && i < 4 ? buttons_[i] : nullptr; }
    // The button of a suit.
    SuitButton* ButtonOf(int suit) const;

private:
    SuitButton* buttons_[4] = {};
    int16_t chosen_ = 0;
    int autoSuit_ = -1;
    int shownTick_ = -1;
};

// The one suit dialog, or null.
SuitDialog* CurrentSuitDialog();

class CrazyStandingsDialog;

class CrazyDialogOkayButton : public kelButton {
public:
    explicit CrazyDialogOkayButton(CrazyStandingsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    CrazyStandingsDialog* dialog_;
};

// What the standings show, the seats in the order north, south, east, west.
struct CrazyStandingsData {
    char names[4][16] = {};
    int16_t points[4] = {};
    int16_t scores[4] = {};
    int winner = -1;                // a seat, or -1
    const char* winVerb = "Wins";   // for the winner's name
    bool allPassed = false;
    bool handOver = false;
    int16_t winningScore = 400;
    int players = 4;
};

class CrazyStandingsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25214;
    static constexpr int kWinnerPicture = 2288;
    static constexpr int kAutoplayTicks = 30;

    CrazyStandingsDialog();
    ~CrazyStandingsDialog() override;

    // The title and the rows, sorted by score (ties keep the seat order).
    void Build(const CrazyStandingsData& data);
    // Shown; autoplay closes it after a while.
    void Open(bool autoplay = false);
    void Update() override;
    void Close();

    const char* GetTitleText() const { return title_; }
    // Row p of the sorted order: name, points in hand, score.
    const char* RowText(int row, int column) const;
    bool RowShown(int row) const;
    bool PointsShown() const;
    bool WinnerShown() const { return winnerShown_ != 0; }
    int SeatOfRow(int row) const { return row >= 0 && row < 4 ? order_[row] : -1; }
    CrazyDialogOkayButton* GetOK() const { return ok_; }

private:
    CrazyDialogOkayButton* ok_ = nullptr;
    kelGroupBox* group_ = nullptr;
    kelText* names_[4] = {};
    kelText* pointsHeading_ = nullptr;
    kelText* points_[4] = {};
    kelText* scoreHeading_ = nullptr;
    kelText* scores_[4] = {};
    kelView* winner_ = nullptr;
    int32_t winnerShown_ = 0;
    CrazyStandingsData data_;
    int order_[4] = {0, 1, 2, 3};
    char title_[64] = {};
    char cells_[4][3][24] = {};
    bool autoplay_ = false;
    int shownTick_ = -1;
};
