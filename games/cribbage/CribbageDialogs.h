#pragma once
// The controls through which the person plays Cribbage and reads its counts:
// the crib tray with its OK button, the Go button, the itemised count of a
// hand or crib, and the muggins entry in which the person counts its own.
#include <cstdint>

#include "controls/EditBox.h"
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "scene/kelFeature.h"

class CribCard;
class Cribbage_Game;
class kelText;

// The dialog's title NAME followed by AFTER ("'s Crib"); a name too long for
// the title bar takes the narrow face, then ends in "..." so that the words
// after it still show.
void SetTitleNaming(kelDialogBox* dialog, const char* name, const char* after);

class CribOkayButton : public kelButton {
public:
    void Click() override;
};

// The crib tray at (227, 162): two cards laid in it and its OK.
class CribTray : public kelView {
public:
    static constexpr int kPicture = 27199;
    static constexpr int kOkPicture = 27198;
    static constexpr int kCardX = 277;
    static constexpr int kCardY = 190;

    CribTray() = default;
    ~CribTray() override;

    // Placed once, emptied, its OK made (once) and disabled, hidden.
    void Setup();
    void Show() override;
    void Hide() override;
    void AddCard(CribCard* card);
    void RemoveCard(CribCard* card);
    // The tray's cards laid again from the state (an opened game).
    void PlaceCards();
    int Count() const { return count_; }
    void SetCount(int count) { count_ = count; }
    CribOkayButton* GetButton() const { return ok_; }

private:
    CribOkayButton* ok_ = nullptr;
    int32_t nextX_ = kCardX;
    int32_t nextY_ = kCardY;
    int32_t count_ = 0;
};

class GoButton : public kelButton {
public:
    static constexpr int kPicture = 27650;
    void Click() override;
};

class CribHandScoreDialog;

class CribScoreOkayButton : public kelButton {
public:
    explicit CribScoreOkayButton(CribHandScoreDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    CribHandScoreDialog* dialog_;
};

// The itemised count: one line per item with its running total, or
// "Nothing for Zero".
class CribHandScoreDialog : public kelDialogBox {
public:
    static constexpr int kSmall = 27679;
    static constexpr int kMedium = 27677;
    static constexpr int kLarge = 27676;
    static constexpr int kMaxLines = 15;

    CribHandScoreDialog() : kelDialogBox(0, true) {}
    ~CribHandScoreDialog() override;

    void Fill(int lines, int isCrib);
    void Show();
    void Update() override;
    void Close();
    int Lines() const { return lines_; }
    const char* LineText(int k) const;
    CribScoreOkayButton* GetOk() const { return ok_; }

private:
    CribScoreOkayButton* ok_ = nullptr;
    kelText* texts_[kMaxLines] = {};
    int32_t lines_ = 0;
    int32_t total_ = 0;
    int32_t shownTick_ = 0;
};

// Digits and Backspace only.
class MugginsEditBox : public EditBox {
public:
    int HandleEvent(kelEvent* event) override;
};

class MugginsScoreDialog;

class MugginsOkayButton : public kelButton {
public:
    explicit MugginsOkayButton(MugginsScoreDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    MugginsScoreDialog* dialog_;
};

class MugginsScoreDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 27678;

    MugginsScoreDialog() : kelDialogBox(0, true) {}
    ~MugginsScoreDialog() override;

    void Fill(int truePoints, int isCrib);
    void Show();
    void Update() override;
    // The typed points, -1 for an empty box.
    int ReadEntry();
    void Close();
    MugginsEditBox* GetEdit() const { return edit_; }
    MugginsOkayButton* GetOk() const { return ok_; }
    int TruePoints() const { return truePoints_; }
    int IsCrib() const { return isCrib_; }

private:
    int32_t isCrib_ = 0;
    int32_t typed_ = -1;
    int32_t truePoints_ = 0;
    MugginsOkayButton* ok_ = nullptr;
    kelText* label_ = nullptr;
    MugginsEditBox* edit_ = nullptr;
    int32_t shownTick_ = 0;
};
