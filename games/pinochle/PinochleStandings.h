#pragma once
// The pinochle standings: the partnership (and Two-Hand) scores of both
// sides, and the Four-Hand table of every seat sorted by total. Each OK
// closes its dialog and, at the end of a hand, lets the game go on.
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class kelGroupBox;
class kelText;
class kelView;

namespace pinochle {

class PinochleGame;
class PinochleStandingsBase;

class PinochleStandingsOKButton : public kelButton {
public:
    explicit PinochleStandingsOKButton(PinochleStandingsBase* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    PinochleStandingsBase* dialog_;
};

// What both standings dialogs share: the game, the OK, the winner's mark,
// the slot of the table that holds them and whether a hand just ended.
class PinochleStandingsBase : public kelDialogBox {
public:
    static constexpr int kMarker = 2288;

    PinochleStandingsBase(PinochleGame* game, bool endOfHand) : kelDialogBox(0, true), game_(game), endOfHand_(endOfHand) {}
    ~PinochleStandingsBase() override;

    virtual void Build() = 0;
    virtual void Show() = 0;
    // OK: the dialog disposed; after a hand the game goes on.
    void Close();
    void SetSlot(PinochleStandingsBase** slot) { slot_ = slot; }
    // With autoplay the dialog closes itself after half a second.
    void SetAutoClose(bool on) { autoClose_ = on; }
    void Update() override;
    const char* TitleText() const { return title_; }
    PinochleStandingsOKButton* OK() const { return ok_; }
    kelView* Marker() const { return marker_; }
    bool MarkerShown() const;

protected:
    void MakeOK(int x, int y);
    void MakeMarker();
    const char* NameAt(int position) const;

    PinochleGame* game_;
    bool endOfHand_;
    PinochleStandingsBase** slot_ = nullptr;
    PinochleStandingsOKButton* ok_ = nullptr;
    kelView* marker_ = nullptr;
    char title_[128] = "";
    bool autoClose_ = false;
    int32_t shownTick_ = 0;
};

class PinochleStandingsDialog : public PinochleStandingsBase {
public:
    static constexpr int kRows = 12;
    using PinochleStandingsBase::PinochleStandingsBase;
    ~PinochleStandingsDialog() override;

    void Build() override;
    void Show() override;
    const char* Label(int row) const;
    const char* Value(int row) const;
    const char* Caption(int box) const;

private:
    kelGroupBox* boxes_[2] = {};
    kelText* labels_[kRows] = {};
    kelText* values_[kRows] = {};
};

class PinochleFourHandStandingDialog : public PinochleStandingsBase {
public:
    using PinochleStandingsBase::PinochleStandingsBase;
    ~PinochleFourHandStandingDialog() override;

    void Build() override;
    void Show() override;
    // Row r (by total, highest first): 0 name, 1 meld, 2 tricks, 3 points
    // taken, 4 total.
    const char* Cell(int row, int column) const;

private:
    kelGroupBox* box_ = nullptr;
    kelText* headers_[4] = {};
    kelText* cells_[4][5] = {};
};

}  // namespace pinochle
