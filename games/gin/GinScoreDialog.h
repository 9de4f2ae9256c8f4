#pragma once
// The Gin Rummy standings: after every scored hand the hand's rows for both
// seats, the running game and match, and the winner line; from the
// standings command the game and match rows alone. OK closes it and, after
// a hand, lets the flow go on.
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class GinScoreDialog;
class GinTableView;
class kelGroupBox;
class kelText;
class kelView;

class GinScoresOKButton : public kelButton {
public:
    explicit GinScoresOKButton(GinScoreDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    GinScoreDialog* dialog_;
};

class GinScoreDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25276;
    static constexpr int kRows = 14;
    static constexpr int kColumns = 3;
    static constexpr int kSeparators = 6;

    GinScoreDialog(GinTableView* table, bool cont, bool handResult);
    ~GinScoreDialog() override;

    // The picture, the texts, the place (85, 50), the values; shown.
    void Open();
    // OK: hidden, the flow cued after a hand, disposed, forgotten.
    void Close();
    // With autoplay on, OK after half a second.
    void Update() override;

    const char* Cell(int row, int column) const;
    bool RowShown(int row) const;
    const char* TitleText() const { return title_; }
    kelView* GetWinnerMark() const { return winner_; }
    kelView* GetSuitView() const { return suit_; }
    GinScoresOKButton* GetOK() const { return ok_; }
    bool Continues() const { return continue_; }

private:
    void Build();
    void Fill();
    void SetCell(int row, int column, const char* text);
    void HideRow(int row);

    GinTableView* table_;
    bool continue_;
    bool handResult_;
    GinScoresOKButton* ok_ = nullptr;
    kelText* cells_[kRows][kColumns] = {};
    kelGroupBox* separators_[kSeparators] = {};
    kelView* suit_ = nullptr;
    kelView* winner_ = nullptr;
    bool rowShown_[kRows] = {};
    bool showWinner_ = false;
    bool showSuit_ = false;
    char title_[96] = "";
    int32_t shownTick_ = 0;
    bool closed_ = false;
};
