#pragma once
// The poker standings: the game length, the limits and every player's
// bankroll, richest first. Opened from the menu, and by the table at the
// end of a game with the result as its title; then its OK starts the next.
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class PokerGame;
class PokerStandingsDialog;
class kelGroupBox;
class kelText;

class PokerStandingsOKButton : public kelButton {
public:
    explicit PokerStandingsOKButton(PokerStandingsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    PokerStandingsDialog* dialog_;
};

class PokerStandingsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25200;

    explicit PokerStandingsDialog(bool modal) : kelDialogBox(modal) {}
    ~PokerStandingsDialog() override;

    void Fill(PokerGame* game);
    void Open(const char* title);
    // With autoplay on, OK after half a second.
    void Update() override;
    void Close();
    // The game is going away before the dialog.
    void Detach() { game_ = nullptr; }

    const char* TitleText() const;
    const char* InfoText(int i) const;
    const char* RowText(int r) const;
    int RowFont(int r) const;
    PokerStandingsOKButton* GetOK() const { return ok_; }

private:
    PokerGame* game_ = nullptr;
    PokerStandingsOKButton* ok_ = nullptr;
    kelGroupBox* players_ = nullptr;
    kelText* info_[4] = {};
    kelText* rows_[8] = {};
    int32_t shownTick_ = 0;
};
