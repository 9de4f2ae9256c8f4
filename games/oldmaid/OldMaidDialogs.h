#pragma once
// The Old Maid score card: each seat's name and three troll slots, one
// troll for each hand the seat lost in this game; after every lost hand
// and from the menu.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class kelGroupBox;
class kelText;
class kelView;

struct OMScoreData {
    char names[4][16] = {};
    int16_t marks[4] = {};
    char title[64] = {};
};

// Closes the dialog through the table (OldMaidTableInput::StandingsClosed).
class OMScoresOKButton : public kelButton {
public:
    void Click() override;
};

class OMScoreDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25214;
    static constexpr int kSlotPicture = 25216;
    static constexpr int kTrollPicture = 25215;
    static constexpr int kAutoplayTicks = 30;

    // resume: the room script waits for the OK.
    explicit OMScoreDialog(bool resume);
    ~OMScoreDialog() override;

    void Build(const OMScoreData& data);
    // Shown and filled; autoplay closes it after a while.
    void Fill(bool autoplay = false);
    void Update() override;
    bool Resumes() const { return resume_; }
    const char* GetTitleText() const { return data_.title; }
    OMScoresOKButton* GetOK() const { return ok_; }

private:
    void View(kelView*& view, int picture, int x, int y, int priority);

    OMScoreData data_;
    bool resume_;
    OMScoresOKButton* ok_ = nullptr;
    kelGroupBox* group_ = nullptr;
    kelText* header_ = nullptr;
    kelText* names_[4] = {};
    kelView* slots_[4][3] = {};
    kelView* trolls_[4][3] = {};
    bool autoplay_ = false;
    int shownTick_ = -1;
};
