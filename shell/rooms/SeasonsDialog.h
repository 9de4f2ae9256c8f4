#pragma once
// The Seasons dialog: how the cabin picks its season (by the clock of
// either hemisphere, or always one season).
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "scene/kelText.h"

class kelButtonGroup;
class kelGroupBox;
class kelRadioButton;

class SeasonOkayButton : public kelButton {
public:
    void Click() override;
};

class SeasonCancelButton : public kelButton {
public:
    void Click() override;
};

// Explains the radio button under the pointer; never claims an event.
class SeasonsHelpText : public kelText {
public:
    int HandleEvent(kelEvent* event) override;
};

class SeasonsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25052;
    static constexpr int kChoices = 6;
    static const char* const kLabels[kChoices];

    SeasonsDialog();
    ~SeasonsDialog() override;
    void Build();
    void Show();
    // Hides and disposes the dialog and forgets it.
    void Close(kelButton* from);

    kelButtonGroup* GetGroup() const { return group_; }
    kelRadioButton* GetChoice(int value) const { return choices_[value]; }
    SeasonsHelpText* GetHelp() const { return help_; }
    SeasonOkayButton* GetOkay() const { return okay_; }
    SeasonCancelButton* GetCancel() const { return cancel_; }

    // The help text for a choice.
    static void HelpFor(int value, char* out, int size);

private:
    SeasonOkayButton* okay_ = nullptr;
    SeasonCancelButton* cancel_ = nullptr;
    kelGroupBox* helpBox_ = nullptr;
    kelGroupBox* optionsBox_ = nullptr;
    SeasonsHelpText* help_ = nullptr;
    kelButtonGroup* group_ = nullptr;
    kelRadioButton* choices_[kChoices] = {};
};

// The open Seasons dialog, or null.
SeasonsDialog* CurrentSeasonsDialog();
