/*
 * Asks the player what to do when too many people are signed in and passes the answer on.
 * OpenTooManyLoginsDialog builds the dialog, shows it and registers it with Game. A click then
 * goes from TMLButton to Answer, which closes the dialog and calls AnswerTooManyLogins with the
 * game number and the button's id.
 */
#include "shell/TooManyLoginsDialog.h"

#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/TooManyLogins.h"

namespace {
constexpr int kPicture = 25166;
constexpr int kButtonView = 25010;
}  // namespace

void TMLButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (dialog_)
        dialog_->Answer(id_);
}

TooManyLoginsDialog::TooManyLoginsDialog(int game) : kelDialogBox(true), game_(game) {}

TooManyLoginsDialog::~TooManyLoginsDialog() {
    delete text_;
    for (TMLButton*& b : buttons_) {
        delete b;
        b = nullptr;
    }
    // Game holds a pointer to the dialog, so it is told of the end, but only if that pointer still
    // means this dialog.
    if (Game* game = TheGame())
        if (game->GetTooManyDialog() == this)
            game->TooManyDialogClosed();
}

void TooManyLoginsDialog::Build() {
    SetPicture(kPicture);
    Center();
    SetDragBarHeight(25);
    SetTitle("Too Many People Signed In", 2);
    int seats = 0, minimum = 0, humans = 0;
    if (Game* game = TheGame())
        game->GetSeatLimits(game_, &seats, &minimum, &humans);
    char message[256];
    TooManyLoginsText(humans, message, sizeof message);
    text_ = new kelText;
    if (text_) {
        text_->SetLineHeight(14);
        AddText(text_, message, 2, 230, 80, 37, 41, 4, ALIGN_HCENTER | ALIGN_TOP);
    }
    // A button's index here is also its answer id. Hotkey 13 is Enter and 27 is Escape; 0 means no
    // hotkey.
    static const struct {
        const char* label;
        int x;
        int hotkey;
    } kButtons[3] = {{"OK", 40, 13}, {"Cancel", 120, 27}, {"Players", 201, 0}};
    for (int id = 0; id < 3; ++id) {
        buttons_[id] = new TMLButton(this, id);
        if (!buttons_[id])
            continue;
        if (kButtons[id].hotkey)
            buttons_[id]->SetHotkey(kButtons[id].hotkey);
        AddButton(buttons_[id], kButtonView, kButtons[id].x, 120, 5, kButtons[id].label, 2, 3, 2);
    }
}

void TooManyLoginsDialog::Show() {
    kelDialogBox::Show();
    if (text_)
        text_->Show();
    for (TMLButton* b : buttons_)
        if (b)
            b->Show();
}

void TooManyLoginsDialog::Answer(int id) {
    Hide();
    // Copied first, because after Dispose no member may be read.
    int game = game_;
    Dispose();
    AnswerTooManyLogins(game, id);
}

bool OpenTooManyLoginsDialog(int room) {
    Game* game = TheGame();
    if (!game || !game->GetRoom())
        return false;
    auto* dialog = new TooManyLoginsDialog(room);
    if (!dialog)
        return false;
    dialog->Build();
    dialog->Show();
    game->SetTooManyDialog(dialog);
    return true;
}
