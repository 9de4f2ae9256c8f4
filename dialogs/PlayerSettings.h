#pragma once
// The Player Settings dialog of network games: sound effects on or off and
// the player's own picture. OK stores both, gives the local seat the new
// picture and tells the other players; the game goes on behind it.
#include "controls/kelButton.h"
#include "controls/kelCheckBox.h"
#include "controls/kelDialogBox.h"
#include "players/PictureChooser.h"
#include "scene/kelText.h"

class InternetOkayButton : public kelButton {
public:
    void Click() override;
};

class InternetCancelButton : public kelButton {
public:
    void Click() override;
};

// The picture picker: 15 positions, the chosen picture above the bar.
class ShadowScroll : public UserScroll {
public:
    ShadowScroll() : UserScroll(nullptr) {}
    void SetValue(int value) { ScrollTo(value); }
    int GetValue() const { return GetPosition(); }
};

class InternetControlsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25249;

    InternetControlsDialog();
    ~InternetControlsDialog() override;

    void Build();
    void Show();
    void Apply();
    void Close(kelButton* from);

    kelRadioButton* GetOn() const { return on_; }
    kelRadioButton* GetOff() const { return off_; }
    ShadowScroll* GetPicker() const { return picker_; }
    InternetOkayButton* GetOkay() const { return okay_; }
    InternetCancelButton* GetCancel() const { return cancel_; }

private:
    InternetOkayButton* okay_ = nullptr;
    InternetCancelButton* cancel_ = nullptr;
    kelText* label_ = nullptr;
    kelButtonGroup* group_ = nullptr;
    kelRadioButton* on_ = nullptr;
    kelRadioButton* off_ = nullptr;
    ShadowScroll* picker_ = nullptr;
};

InternetControlsDialog* CurrentPlayerSettings();
// Opens the dialog during a network game; nothing otherwise, or while one
// is shown.
void OpenPlayerSettings();
