#pragma once
// Pieces every preference dialog uses.
class kelButton;
class kelDialogBox;

// A labelled button: fonts 2 and 3 (disabled: the normal font), priority
// 3, enabled, with a hot key (0 for none).
void AddFrameButton(kelDialogBox* dialog, kelButton* button, int view, int x, int y, const char* label, int hotkey);

// The closing steps of a dialog's button: the button back to normal, the
// dialog hidden (the previous modal plane takes over) and disposed.
void CloseFrom(kelDialogBox* dialog, kelButton* from);

// The opening sequence of a dialog just created: its picture, Build,
// centred, shown. Null stays null.
template <class Dialog>
Dialog* OpenWithPicture(Dialog* dialog, int picture) {
    if (!dialog)
        return nullptr;
    dialog->SetPicture(picture);
    dialog->Build();
    dialog->Center();
    dialog->Show();
    return dialog;
}

// Deletes the controls of a slot array and empties the slots.
template <class Control, int N>
void DeleteControls(Control* (&slots)[N]) {
    for (Control*& c : slots) {
        delete c;
        c = nullptr;
    }
}
