#pragma once
#include "scene/kelPlane.h"

class kelButton;
class kelButtonGroup;
class kelCheckBox;
class kelGroupBox;
class kelRadioButton;
class kelText;
class EditBox;

// A dialog: a plane (usually modal) with a background picture, an optional
// title line and controls that are features of the plane. Showing it never
// blocks; its buttons do the work and close it with Dispose.
class kelDialogBox : public kelPlane {
public:
    explicit kelDialogBox(bool modal = true);
    kelDialogBox(int ignored, bool modal);
    ~kelDialogBox() override;

    // The menu bar is inert while the room has a modal plane; these keep it
    // so as the dialog comes and goes.
    void Show();
    void Hide();
    void Dispose();

    void MoveTo(int x, int y, int z = 0);
    // Centred in the play area above the bottom 40 rows.
    void Center();
    // The font counts only for the first call, which creates the title.
    void SetTitle(const char* text, int font);
    kelText* GetTitle() const { return title_; }

    // font -1: a plain picture button without a label.
    void AddButton(kelButton* button, int view, int x, int y, int priority, const char* label, int font,
                   int highlightFont, int disabledFont);
    void AddCheckBox(kelCheckBox* box, int view, int x, int y, int priority, const char* label, int font,
                     int highlightFont, int disabledFont, bool checked, bool enabled);
    void AddRadioButton(kelRadioButton* button, kelButtonGroup* group, int view, int x, int y, int priority,
                        const char* label, int font, int highlightFont, int disabledFont, bool checked,
                        bool enabled);
    void AddText(kelText* text, const char* string, int font, int width, int height, int x, int y, int priority,
                 int alignment);
    // Makes the text on its first use and sets it up again each time; it is
    // shown with the dialog.
    void PlaceText(kelText*& text, const char* string, int font, int width, int height, int x, int y, int priority,
                   int alignment);
    // Caption, caption font, rectangle and priority; initialised and shown.
    void AddGroupBox(kelGroupBox* box, const char* caption, int font, int x, int y, int width, int height,
                     int priority);
    void AddEditBox(EditBox* box, const char* string, int font, int width, int height, int x, int y, int priority,
                    int maxLength, int alignment);

private:
    kelText* title_ = nullptr;
};

// Makes the menu bar inert exactly while the current room has a modal plane
// other than the one given (which is going away).
void SyncMenuInert(kelPlane* leaving = nullptr);
