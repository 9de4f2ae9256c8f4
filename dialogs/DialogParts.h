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
