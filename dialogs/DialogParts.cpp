/*
 * Sets up a dialog's labelled button and runs the shared closing steps, both allowing null
 * arguments.
 */
#include "dialogs/DialogParts.h"

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

void AddFrameButton(kelDialogBox* dialog, kelButton* button, int view, int x, int y, const char* label, int hotkey) {
    if (!dialog || !button)
        return;
    dialog->AddButton(button, view, x, y, 3, label, 2, 3, -1);
    button->Enable();
    if (hotkey)
        button->SetHotkey(hotkey);
}

// The button is reset even without a dialog; hiding comes before disposal.
void CloseFrom(kelDialogBox* dialog, kelButton* from) {
    if (from)
        from->SetButtonState(BUTTON_NORMAL);
    if (!dialog)
        return;
    dialog->Hide();
    dialog->Dispose();
}
