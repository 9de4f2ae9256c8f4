#pragma once
// The Go Fish standings: each seat's name, its books this hand and its hand
// wins as marks in three slots, after every hand and from the menu.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class FishStandingsDialog;
class kelGroupBox;
class kelText;
class kelView;

// "Current Standings" with no winner, "Game Over -- NAME VERB!" with one,
// "It's a Tie!" with more.
void FishStandingsTitle(int winners, const char* name, const char* verb, char* out, int size);

// What the standings show, by seat.
struct FishStandingsData {
    char names[4][16] = {};
    int16_t books[4] = {};
    int16_t handWins[4] = {};
    int players = 4;
    char title[64] = {};
};

// Tells the game (FishTableInput::StandingsClosed) and closes the dialog.
class FishStandingsOKButton : public kelButton {
public:
    void Click() override;
};

class FishStandingsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25214;
    static constexpr int kSlotPicture = 25216;
    static constexpr int kMarkPicture = 2438;
    static constexpr int kAutoplayTicks = 30;

    FishStandingsDialog();
    ~FishStandingsDialog() override;

    // The title and the controls.
    void Build(const FishStandingsData& data);
    // Shown and filled; autoplay closes it after a while.
    void Present(bool autoplay = false);
    void Update() override;

    const char* GetTitleText() const { return data_.title; }
    FishStandingsOKButton* GetOK() const { return ok_; }

private:
    void View(kelView*& view, int picture, int x, int y, int priority);

    FishStandingsData data_;
    FishStandingsOKButton* ok_ = nullptr;
    kelGroupBox* frame_ = nullptr;
    kelText* winsHeading_ = nullptr;
    kelText* scoreHeading_ = nullptr;
    kelText* names_[4] = {};
    kelText* scores_[4] = {};
    kelView* slots_[4][3] = {};
    kelView* marks_[4][3] = {};
    char scoreText_[4][8] = {};
    bool autoplay_ = false;
    int shownTick_ = -1;
};
