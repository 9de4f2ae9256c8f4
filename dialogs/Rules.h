#pragma once
// The Rules dialog: the option page of the current room's game, a help pane
// that explains the option under the pointer (or why it is locked), OK and
// Cancel. OK writes the page into the game's block of the player record,
// saves the player file and tells the room.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelCheckBox.h"
#include "controls/kelDialogBox.h"
#include "scene/kelText.h"

class kelGroupBox;

class RulesOkayButton : public kelButton {
public:
    void Click() override;
};

class RulesCancelButton : public kelButton {
public:
    void Click() override;
};

class RulesApplyButton : public kelButton {
public:
    void Click() override;
};

// A Memory Match deck colour: its click shows the colour in the preview.
class MemoryBackButton : public kelRadioButton {
public:
    MemoryBackButton(int value, bool checked) : kelRadioButton(value, checked) {}
    void Click() override;
};

class RulesHelpText : public kelText {
public:
    int HandleEvent(kelEvent* event) override;
};

class RulesDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25051;
    static constexpr int kMaxBoxes = 6;
    static constexpr int kMaxGroups = 6;
    static constexpr int kMaxRadios = 24;
    static constexpr int kMaxChecks = 4;
    // Labels keep this far from their group's border; one that would not
    // takes the narrow faces.
    static constexpr int kLabelMargin = 3, kNarrowFont = 13, kNarrowDisabledFont = 16;

    // game -1: the game of the current room.
    RulesDialog(int number, bool modal, int game = -1);
    ~RulesDialog() override;

    void Build();
    void Show();
    int Apply();
    void StoreSettings();
    // The closing steps of OK and Cancel.
    void Close(kelButton* from);

    int GetGame() const { return game_; }
    // The help text for a pointer event, null over no listed control.
    const char* HelpAt(kelEvent* event) const;

    RulesOkayButton* GetOkay() const { return okay_; }
    RulesCancelButton* GetCancel() const { return cancel_; }
    RulesApplyButton* GetApply() const { return apply_; }
    RulesHelpText* GetHelp() const { return help_; }
    kelGroupBox* GetHelpBox() const { return helpBox_; }
    // The radio button or check box with that label, or null.
    kelCheckBox* FindOption(const char* label) const;
    kelGroupBox* FindBox(const char* caption) const;
    kelView* GetDeckPreview() const { return preview_; }
    int CountBoxes() const { return boxCount_; }
    int CountOptions() const { return radioCount_ + checkCount_; }

    // The solitaire kinds' variant options.
    static int SolitaireOptionCount(int kind);
    static const char* SolitaireOptionText(int kind, int option);

private:
    struct Choice {
        const char* label;
        int value;
        int x, y;
        int help;
    };
    void BuildFrame();
    void BuildPage();
    void BuildHelp();
    void CreateHelpPane(int x, int y, int width, int height);

    kelGroupBox* AddBox(const char* caption, int x, int y, int width, int height, int help = -1);
    kelButtonGroup* AddRadios(const Choice* choices, int count, bool memory = false);
    kelCheckBox* AddCheck(const char* label, int x, int y, int help, bool checked);
    void KeepLabelsInTheirGroups();
    // Checks the button of that value; direct: without its click.
    static void Select(kelButtonGroup* group, int value, bool direct = false);
    static void Lock(kelButtonGroup* group, bool locked);
    static void Lock(kelCheckBox* box, bool locked);
    void Register(kelFeature* control, int help);

    void BuildSolitairePage();
    void BuildCribbagePage();
    void BuildHeartsPage();
    void BuildSpadesPage();
    void BuildOldMaidPage();
    void BuildGinPage();
    void BuildEuchrePage();
    void BuildCrazyEightsPage();
    void BuildWarPage();
    void BuildPokerPage();
    void BuildBridgePage();
    void BuildPinochlePage();
    void BuildMemoryPage();
    void BuildGoFishPage();
    void StorePage(uint8_t* block) const;

    int game_ = -1;
    bool preGame_ = true;
    bool network_ = false;
    uint8_t block_[256] = {};

    RulesOkayButton* okay_ = nullptr;
    RulesCancelButton* cancel_ = nullptr;
    RulesApplyButton* apply_ = nullptr;
    kelGroupBox* boxes_[kMaxBoxes] = {};
    kelButtonGroup* groups_[kMaxGroups] = {};
    kelRadioButton* radios_[kMaxRadios] = {};
    kelCheckBox* checks_[kMaxChecks] = {};
    kelView* preview_ = nullptr;
    int boxCount_ = 0, groupCount_ = 0, radioCount_ = 0, checkCount_ = 0;
    kelGroupBox* helpBox_ = nullptr;
    RulesHelpText* help_ = nullptr;

    // The help table: controls with their help numbers, in number order.
    static constexpr int kMaxHelp = 40;
    struct HelpEntry {
        kelFeature* control;
        int help;
    };
    HelpEntry helpTable_[kMaxHelp] = {};
    int helpCount_ = 0;
};

// The open Rules dialog, or null.
RulesDialog* CurrentRulesDialog();
// The opening sequence of the menu, the hub and Getting Started; an open
// Rules dialog comes forward instead.
RulesDialog* OpenRulesDialog(int game = -1);
// In the solitaire room playing Four Free or Seahaven Towers: says there
// are no settings and answers true.
bool RefuseSolitaireWithoutSettings();
