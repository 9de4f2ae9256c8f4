#pragma once
// The Go Fish standings: each seat's name, its books this hand and its hand
// wins as marks in three slots, after every hand and from the menu.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class FishGame;
class FishStandingsDialog;
class kelGroupBox;
class kelText;
class kelView;

// "Current Standings" with no winner, "Game Over -- NAME VERB!" with one,
// "It's a Tie!" with more.
void FishStandingsTitle(int winners, const char* name, const char* verb, char* out, int size);

class FishStandingsOKButton : public kelButton {
public:
    explicit FishStandingsOKButton(FishGame* game) : game_(game) {}
    void Click() override;

private:
    FishGame* game_;
};

class FishStandingsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25214;
    static constexpr int kSlotPicture = 25216;
    static constexpr int kMarkPicture = 2438;
    static constexpr int kAutoplayTicks = 30;

    explicit FishStandingsDialog(FishGame* game);
    ~FishStandingsDialog() override;

    // The title and the controls.
    void Build();
    // Shown and filled; autoplay closes it after a while.
    void Present(bool autoplay = false);
    void Update() override;

    const char* GetTitleText() const { return title_; }
    FishStandingsOKButton* GetOK() const { return ok_; }

private:
    void View(kelView*& view, int picture, int x, int y, int priority);

    FishGame* game_;
    FishStandingsOKButton* ok_ = nullptr;
    kelGroupBox* frame_ = nullptr;
    kelText* winsHeading_ = nullptr;
    kelText* scoreHeading_ = nullptr;
    kelText* names_[4] = {};
    kelText* scores_[4] = {};
    kelView* slots_[4][3] = {};
    kelView* marks_[4][3] = {};
    char title_[64] = {};
    char nameText_[4][16] = {};
    char scoreText_[4][8] = {};
    bool autoplay_ = false;
    int shownTick_ = -1;
};
