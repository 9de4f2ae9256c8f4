/*
 * Lets the player choose how the cabin picks its season. Opening publishes one dialog through a
 * file-wide pointer, then builds and shows it, and the buttons and the help text find it through
 * that pointer. The radio buttons' values are the season settings themselves, so OK can store the
 * checked value as it stands. Both buttons end in Close, which hides, disposes and forgets the
 * dialog.
 */
#include "shell/rooms/SeasonsDialog.h"

#include <cstdio>

#include "controls/EditBox.h"
#include "controls/HoverHelp.h"
#include "controls/kelCheckBox.h"
#include "shell/Game.h"
#include "shell/rooms/Rooms.h"

namespace {

// Null when no dialog is open. Close clears it, and so does the destructor in case the dialog goes
// without Close.
SeasonsDialog* g_seasons = nullptr;

// The choices' labels: a condensed face of font 4's size, so that "System
// clock (Southern Hemisphere)" fits beside its button inside the frame.
constexpr int kChoiceFont = 13;

const char* const kSeasonNames[4] = {"Winter", "Spring", "Summer", "Fall"};

}  // namespace

const char* const SeasonsDialog::kLabels[kChoices] = {
    "System clock (Northern Hemisphere)",
    "System clock (Southern Hemisphere)",
    "Winter",
    "Spring",
    "Summer",
    "Fall",
};

SeasonsDialog* CurrentSeasonsDialog() { return g_seasons; }

// Writes the text cut to fit size. An unknown value gives an empty string; value 4 takes name 4 -
// 2 = 2, Summer.
void SeasonsDialog::HelpFor(int value, char* out, int size) {
    if (value == 0 || value == 1)
        std::snprintf(out, static_cast<size_t>(size),
                      "This button sets the cabin seasons to match the %s Hemisphere. Seasons are displayed "
                      "automatically based on your system clock.",
                      value == 0 ? "Northern" : "Southern");
    else if (value >= 2 && value < kChoices)
        std::snprintf(out, static_cast<size_t>(size),
                      "This button sets the cabin season to %s. Automatic seasonal changes are disabled.",
                      kSeasonNames[value - 2]);
    else if (size > 0)
        out[0] = 0;
}

SeasonsDialog::SeasonsDialog() : kelDialogBox(0, true) {}

SeasonsDialog::~SeasonsDialog() {
    delete okay_;
    delete cancel_;
    delete helpBox_;
    delete optionsBox_;
    delete help_;
    for (auto*& c : choices_) {
        delete c;
        c = nullptr;
    }
    delete group_;
    // By now a newer dialog may hold the pointer, since Close gives it up earlier; that one must
    // stay.
    if (g_seasons == this)
        g_seasons = nullptr;
}

void SeasonsDialog::Build() {
    SetDragBarHeight(25);
    SetTitle("Seasons", 2);

    okay_ = new SeasonOkayButton;
    AddButton(okay_, 25009, 327, 214, 3, "OK", 2, 3, 2);
    if (okay_) {
        okay_->Enable();
        okay_->SetHotkey(13);
    }
    cancel_ = new SeasonCancelButton;
    AddButton(cancel_, 25010, 405, 214, 3, "Cancel", 2, 3, 2);
    if (cancel_) {
        cancel_->Enable();
        cancel_->SetHotkey(27);
    }

    helpBox_ = new kelGroupBox;
    AddGroupBox(helpBox_, "Help / Info", 2, 270, 48, 203, 150, 3);
    help_ = new SeasonsHelpText;
    AddText(help_, "", 4, 180, 130, 282, 68, 10, ALIGN_LEFT | ALIGN_TOP);
    if (help_)
        help_->SetLineHeight(12);

    optionsBox_ = new kelGroupBox;
    AddGroupBox(optionsBox_, "Options", 2, 30, 48, 220, 150, 3);
    // The group must exist before the loop below, which passes it along with every radio button.
    if ((group_ = new kelButtonGroup)) {
        group_->SetPlane(this);
        group_->Init();
        group_->SetPriority(3);
    }
    // Value v is also the index in choices_ and kLabels. Rows are 22 apart, from y 63 for v = 0 to
    // 63 + 22 * 5 = 173 for the last.
    for (int v = 0; v < kChoices; ++v) {
        choices_[v] = new kelRadioButton(v);
        AddRadioButton(choices_[v], group_, 25004, 42, 63 + 22 * v, 3, kLabels[v], kChoiceFont, kChoiceFont, 7, false,
                       true);
    }
    Game* game = TheGame();
    if (group_)
        group_->SelectValue(game ? game->SeasonSetting() : 0);
}

void SeasonsDialog::Show() {
    kelDialogBox::Show();
    for (kelFeature* f : {static_cast<kelFeature*>(okay_), static_cast<kelFeature*>(cancel_),
                          static_cast<kelFeature*>(helpBox_), static_cast<kelFeature*>(optionsBox_),
                          static_cast<kelFeature*>(help_), static_cast<kelFeature*>(group_)})
        if (f)
            f->Show();
    for (kelRadioButton* c : choices_)
        if (c)
            c->Show();
}

void SeasonsDialog::Close(kelButton* from) {
    if (from)
        from->SetButtonState(BUTTON_NORMAL);
    Hide();
    Dispose();
    // Forgotten here so that the menu command can open a new dialog without waiting for this one's
    // destructor.
    if (g_seasons == this)
        g_seasons = nullptr;
}

void SeasonOkayButton::Click() {
    SeasonsDialog* dialog = CurrentSeasonsDialog();
    Game* game = TheGame();
    if (!dialog)
        return;
    // -1 stands for no choice to store; it and an unchanged value skip the save but still close
    // the dialog.
    int value = dialog->GetGroup() ? dialog->GetGroup()->GetCheckedValue() : -1;
    if (game && value >= 0 && value != game->SeasonSetting()) {
        game->Record().SetSeason(value);
        // A failed write says so and keeps the choice in memory.
        game->SaveUserRecord();
        // Comes after SetSeason because the cabin works out its season from the stored setting.
        RedressCabin();
    }
    dialog->Close(this);
}

void SeasonCancelButton::Click() {
    if (SeasonsDialog* dialog = CurrentSeasonsDialog())
        dialog->Close(this);
}

int SeasonsHelpText::HandleEvent(kelEvent* event) {
    SeasonsDialog* dialog = CurrentSeasonsDialog();
    if (!dialog)
        return 0;
    HoverEntry entries[SeasonsDialog::kChoices];
    for (int v = 0; v < SeasonsDialog::kChoices; ++v)
        entries[v] = {dialog->GetChoice(v), v};
    int value = FindHovered(entries, SeasonsDialog::kChoices, event);
    char text[256];
    // The buffer is filled only for a hovered choice, so null is passed in its place otherwise.
    if (value >= 0)
        SeasonsDialog::HelpFor(value, text, sizeof text);
    ShowHoverText(this, value >= 0 ? text : nullptr, event);
    return 0;
}

void OpenSeasonsDialog() {
    if (CurrentSeasonsDialog())
        return;
    auto* dialog = new SeasonsDialog;
    if (!dialog)
        return;
    // Set before Build and Show, so that the help text and buttons can already find the dialog.
    g_seasons = dialog;
    dialog->SetPicture(SeasonsDialog::kPicture);
    dialog->Center();
    dialog->Build();
    dialog->Show();
}
