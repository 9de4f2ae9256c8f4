#pragma once
// The meld panel of the pinochle table: the person chooses the cards of a
// meld and adds it, then reviews every seat's melds as tiles (pointing at a
// seat's cards shows its melds, pointing at a tile describes it and lights
// its cards). Also the Yes/No offer to trade the dix.
#include "controls/kelButton.h"
#include "scene/kelFeature.h"

class kelText;

namespace pinochle {

class PinochleCardSet;
class PinochleGame;
class PinMeldDialog;

class PinochleHumanMeldingButton : public kelButton {
public:
    explicit PinochleHumanMeldingButton(PinMeldDialog* panel) : panel_(panel) {}
    void Click() override;

private:
    PinMeldDialog* panel_;
};

class PinochleHumanMeldingTwoHandButton : public kelButton {
public:
    explicit PinochleHumanMeldingTwoHandButton(PinMeldDialog* panel) : panel_(panel) {}
    void Click() override;

private:
    PinMeldDialog* panel_;
};

class PinMeldTile : public kelView {
public:
    static constexpr int kView = 25311;
    void Init() override;
    int entry = -1;
};

class PinMeldDialog : public kelView {
public:
    static constexpr int kView = 25312;
    static constexpr int kX = 188, kY = 125;
    static constexpr int kSlots = 12;

    PinMeldDialog(PinochleGame* game, PinochleCardSet* cards) : game_(game), cards_(cards) {}
    ~PinMeldDialog() override;

    // Made once: the panel hidden with its buttons, texts and tiles.
    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void Hide() override;
    void Show() override;

    // The seat's melds as tiles, and the title.
    void ShowMelds(int seat);
    void HideTiles();
    void RefreshTitle(int seat);
    // The description of a meld entry of the reviewed seat (its cards lit
    // while reviewing).
    void DescribeMeld(int seat, int entry, char* out, int size);
    void ClearDescription();
    // The review's OK may end it (every meld is known).
    void EnableOK();

    // ---- the buttons' work ----
    void AddMeld();
    void FinishMelding();
    void CloseReview();
    void TwoHandDone();

    PinochleGame* Game() const { return game_; }
    PinochleHumanMeldingButton* AddMeldButton() const { return add_; }
    PinochleHumanMeldingButton* DoneButton() const { return done_; }
    PinochleHumanMeldingButton* OKButton() const { return ok_; }
    PinochleHumanMeldingTwoHandButton* TwoHandDoneButton() const { return twoHandDone_; }
    const char* TitleText() const;
    const char* InstructionText() const;
    kelText* Instructions() const { return instructions_; }
    const char* ScoreText() const;
    PinMeldTile* Tile(int slot) const { return slot >= 0 && slot < kSlots ? tiles_[slot] : nullptr; }
    PinMeldTile* SuitOverlay(int slot) const { return slot >= 0 && slot < kSlots ? suits_[slot] : nullptr; }
    PinMeldTile* Multiplier(int slot) const { return slot >= 0 && slot < kSlots ? multipliers_[slot] : nullptr; }

private:
    void HighlightMeld(int seat, int type, int suit, int multiplier);
    void Unselect(int seat);
    void ReviewSeatAt(int x, int y);

    PinochleGame* game_;
    PinochleCardSet* cards_;
    PinochleHumanMeldingButton* add_ = nullptr;
    PinochleHumanMeldingButton* done_ = nullptr;
    PinochleHumanMeldingButton* ok_ = nullptr;
    PinochleHumanMeldingTwoHandButton* twoHandDone_ = nullptr;
    kelText* title_ = nullptr;
    kelText* instructions_ = nullptr;
    kelText* score_ = nullptr;
    PinMeldTile* tiles_[kSlots] = {};
    PinMeldTile* suits_[kSlots] = {};
    PinMeldTile* multipliers_[kSlots] = {};
};

// The cel of a meld entry's tile and its suit overlay (-1: none).
int MeldTileCel(int type);
int MeldSuitCel(int type, int suit, int trump);

class PinochleDixOffer;

class PinochleHumanTradingDixButton : public kelButton {
public:
    explicit PinochleHumanTradingDixButton(PinochleDixOffer* offer) : offer_(offer) {}
    void Click() override;

private:
    PinochleDixOffer* offer_;
};

// "Do you want to trade your dix for the trump card?" with Yes and No.
class PinochleDixOffer {
public:
    static constexpr int kView = 25196;

    explicit PinochleDixOffer(PinochleGame* game);
    ~PinochleDixOffer();
    PinochleDixOffer(const PinochleDixOffer&) = delete;
    PinochleDixOffer& operator=(const PinochleDixOffer&) = delete;

    void Show();
    void Hide();
    bool IsShown() const;
    PinochleGame* Game() const { return game_; }
    int X() const;
    PinochleHumanTradingDixButton* Yes() const { return yes_; }
    PinochleHumanTradingDixButton* No() const { return no_; }

private:
    PinochleGame* game_;
    kelView* picture_ = nullptr;
    kelText* question_ = nullptr;
    PinochleHumanTradingDixButton* yes_ = nullptr;
    PinochleHumanTradingDixButton* no_ = nullptr;
};

}  // namespace pinochle
