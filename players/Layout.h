#pragma once
// Placing the parts of controls that lay themselves out when initialised.
#include "controls/EditBox.h"
#include "controls/kelButton.h"
#include "controls/kelListBox.h"

// Moves and sizes a group box with its frame and caption.
inline void PlaceGroupBox(kelGroupBox* box, int x, int y, int width, int height) {
    if (!box)
        return;
    box->SetPosition(x, y);
    box->SetSize(width, height);
    box->Init();
}

// Adds a row of text to a list box, drawn above its frame.
inline void AddListRow(kelListBox* list, kelListText* row, const char* text) {
    if (!list || !row)
        return;
    list->AddItem(row);
    row->Init();
    row->SetText(text);
    row->SetHeight(15);
    row->SetPriority(list->GetPriority() + 2);
}

// Enables or disables a button that may be missing.
inline void SetEnabled(kelButton* button, bool on) {
    if (!button)
        return;
    if (on)
        button->Enable();
    else
        button->Disable();
}
