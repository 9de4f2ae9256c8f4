#pragma once
// The solitaire standings: the player's name, score and time under a title
// that tells a won, a lost or resigned, or a running game.
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class Solitaire_Game;
class SolStandingsDialog;
class kelGroupBox;
class kelText;

// Starts the next game when the game is over or was resigned, then closes.
class SolDialogOkayButton : public kelButton {
public:
    explicit SolDialogOkayButton(SolStandingsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    SolStandingsDialog* dialog_;
};

class SolStandingsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25182;
    static constexpr int kOKPicture = 25009;

    SolStandingsDialog(Solitaire_Game* game, bool final);
    ~SolStandingsDialog() override;

    void Build();
    void Show();
    void Update() override;
    void Close();
    // The game is going away.
    void Detach() { game_ = nullptr; }

    bool IsFinal() const { return final_; }
    const char* TitleText() const { return title_; }
    const char* ScoreText() const { return score_; }
    const char* TimeText() const { return time_; }
    const char* NameText() const { return name_; }
    SolDialogOkayButton* GetOK() const { return ok_; }

private:
    Solitaire_Game* game_;
    SolDialogOkayButton* ok_ = nullptr;
    kelGroupBox* group_ = nullptr;
    kelText* texts_[5] = {};
    bool final_;
    bool closing_ = false;
    int32_t shownTick_ = -1;
    char title_[32] = {};
    char name_[32] = {};
    char score_[32] = {};
    char time_[48] = {};
};
