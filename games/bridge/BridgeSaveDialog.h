#pragma once
// The saved-deal dialog of "&Save Hand" and "&Restore Hand": the list of the
// player's saved deals, in restore mode the four hands of the one selected,
// in save mode the name entry. One dialog at a time.
#include "controls/EditBox.h"
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "controls/kelListBox.h"
#include "games/bridge/SavedHands.h"

class BridgeSaveDialog;

class BridgeSaveListText : public kelListText {
public:
    void SetPath(const char* path);
    const char* Path() const { return path_; }

private:
    char path_[32] = {};
};

class BridgeSaveListBox : public kelListBox {
public:
    explicit BridgeSaveListBox(BridgeSaveDialog* dialog) : dialog_(dialog) {}
    void OnSelect(int index) override;

private:
    BridgeSaveDialog* dialog_;
};

class BridgeSaveEditBox : public EditBox {
public:
    explicit BridgeSaveEditBox(BridgeSaveDialog* dialog) : dialog_(dialog) {}
    int HandleEvent(kelEvent* event) override;

private:
    BridgeSaveDialog* dialog_;
};

class BridgeSaveOKButton : public kelButton {
public:
    explicit BridgeSaveOKButton(BridgeSaveDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    BridgeSaveDialog* dialog_;
};

class BridgeSaveCancelButton : public kelButton {
public:
    explicit BridgeSaveCancelButton(BridgeSaveDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    BridgeSaveDialog* dialog_;
};

class BridgeSaveDeleteButton : public kelButton {
public:
    explicit BridgeSaveDeleteButton(BridgeSaveDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    BridgeSaveDialog* dialog_;
};

class BridgeSaveDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 28008;

    BridgeSaveDialog() : kelDialogBox(0, true) {}
    ~BridgeSaveDialog() override;

    // Save mode for a record (its seed is saved), restore mode without one.
    void Build(const SavedBridgeHand* record);
    void ShowDialog();
    // 1 saved, 0 not.
    int WriteSavedHand();
    void ShowDealPreview(const SavedBridgeHand& hand);

    void RowSelected(int index);
    void NameTyped();
    void OkClicked();
    void CancelClicked();
    void DeleteClicked();

    bool SaveMode() const { return saveMode_; }
    BridgeSaveListBox* List() const { return list_; }
    BridgeSaveEditBox* NameBox() const { return name_; }
    BridgeSaveDeleteButton* DeleteButton() const { return delete_; }
    BridgeSaveOKButton* OkButton() const { return ok_; }
    kelText* HandText(int seat, int suit) const { return hands_[seat & 3][suit & 3]; }
    kelText* InfoText() const { return info_; }
    int RowCount() const;

private:
    void FillList();
    BridgeSaveListText* SelectedRow() const;
    void Close();

    bool saveMode_ = false;
    SavedBridgeHand record_;
    BridgeSaveOKButton* ok_ = nullptr;
    BridgeSaveCancelButton* cancel_ = nullptr;
    BridgeSaveDeleteButton* delete_ = nullptr;
    BridgeSaveEditBox* name_ = nullptr;
    kelView* nameFrame_ = nullptr;
    kelText* saveAs_ = nullptr;
    BridgeSaveListBox* list_ = nullptr;
    kelGroupBox* handsBox_ = nullptr;
    kelGroupBox* infoBox_ = nullptr;
    kelText* info_ = nullptr;
    kelView* suits_[4][4] = {};
    kelText* hands_[4][4] = {};
};

// Deletes an earlier dialog and opens one: in save mode for the record, in
// restore mode without one ("You have no saved bridge hands." when there are
// none).
void RestoreBridgeHand(const SavedBridgeHand* record);
void DeleteBridgeSaveDialog();
BridgeSaveDialog* CurrentBridgeSaveDialog();
