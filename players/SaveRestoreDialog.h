#pragma once
// The save and open dialog of a card table: in its save form a list of the
// table's saved games, a name box and the picture of the table; in its open
// form the list, the picture stored in the selected game and a Delete
// button. The dialog holds the controls; the file work is its owner's.
#include <cstdint>

#include "controls/EditBox.h"
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "controls/kelListBox.h"

class Bitmap;
class SaveRestoreDialog;
struct SavedGameHeader;

// What the dialog's controls ask of the saved-game object that made it.
class SaveRestoreOwner {
public:
    virtual ~SaveRestoreOwner() = default;
    // OK in the save form: false keeps the dialog open.
    virtual bool ConfirmSave() = 0;
    // OK in the open form: true when the game was read.
    virtual bool OpenSelected() = 0;
    virtual bool DeleteFile() = 0;
    virtual void SetSelectionMade() = 0;
    // The path of a saved-game file of the player's folder (out holds 32).
    virtual bool BuildPath(const char* fileName, char* out) = 0;
    // The header of the first listed file whose saved-game name is name,
    // null when none has it.
    virtual const SavedGameHeader* FindFileByName(const char* name) = 0;
    // The dialog is going away.
    virtual void DialogClosed(SaveRestoreDialog* dialog) = 0;
};

// A row: the saved-game name and the file that holds it.
class SavedGameListText : public kelListText {
public:
    void SetFileName(const char* name);
    const char* GetFileName() const { return fileName_; }

private:
    char fileName_[16] = {};
};

class SavedGamesListBox : public kelListBox {
public:
    explicit SavedGamesListBox(SaveRestoreDialog* dialog) : dialog_(dialog) {}
    void OnSelect(int index) override;

private:
    SaveRestoreDialog* dialog_;
};

class FileNameEditBox : public EditBox {
public:
    explicit FileNameEditBox(SaveRestoreDialog* dialog) : dialog_(dialog) {}
    int HandleEvent(kelEvent* event) override;

private:
    SaveRestoreDialog* dialog_;
};

// Shows the top-left part of a 32-bit picture that it owns.
class BitmapFeature : public kelFeature {
public:
    BitmapFeature(int width, int height);
    ~BitmapFeature() override;
    void Hide() override;
    void Show() override;
    void Draw(const scene::Rect& update) override;
    // Its pixels are the bitmap's, whatever they hold now.
    bool GetLook(FeatureLook*) override { return false; }
    Bitmap* GetBitmap() const { return bitmap_; }

private:
    Bitmap* bitmap_ = nullptr;
};

class SaveRestoreOkayButton : public kelButton {
public:
    explicit SaveRestoreOkayButton(SaveRestoreDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    SaveRestoreDialog* dialog_;
};

class CancelSRButton : public kelButton {
public:
    explicit CancelSRButton(SaveRestoreDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    SaveRestoreDialog* dialog_;
};

class DeleteButton : public kelButton {
public:
    explicit DeleteButton(SaveRestoreDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    SaveRestoreDialog* dialog_;
};

class SaveRestoreDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 28008;
    static constexpr int kMaxName = 31;

    explicit SaveRestoreDialog(SaveRestoreOwner* owner);
    ~SaveRestoreDialog() override;

    void Build(bool saveForm);
    void Show();
    // Hidden and disposed; the owner forgets it.
    void Close();
    // The owner is gone before the dialog: nothing more is asked of it.
    void ForgetOwner() { owner_ = nullptr; }

    // ---- the controls' work ----
    void OkayClicked();
    void CancelClicked();
    void DeleteClicked();
    void NameTyped();
    void RowSelected(int index);

    // The play area scaled by one third into the thumbnail's picture.
    void CaptureTable();
    // Copies a stored thumbnail (156 rows of 832 bytes) into the picture.
    void ShowStoredThumbnail(const uint8_t* rows);

    // Adds a row for a saved game; the list is sorted by SortRows.
    void AddRow(const char* name, const char* fileName);
    void SortRows();

    bool IsSaveForm() const { return saveForm_; }
    SavedGamesListBox* GetList() const { return list_; }
    FileNameEditBox* GetNameBox() const { return nameBox_; }
    kelText* GetInfoText() const { return info_; }
    BitmapFeature* GetThumbnail() const { return thumbnail_; }
    SaveRestoreOkayButton* GetOkButton() const { return ok_; }
    CancelSRButton* GetCancelButton() const { return cancel_; }
    DeleteButton* GetDeleteButton() const { return delete_; }
    kelText* GetSaveAsLabel() const { return saveAsLabel_; }

private:
    void CreateControls();

    SaveRestoreOwner* owner_;
    kelText* saveAsLabel_ = nullptr;
    kelText* info_ = nullptr;
    SavedGamesListBox* list_ = nullptr;
    FileNameEditBox* nameBox_ = nullptr;
    BitmapFeature* thumbnail_ = nullptr;
    SaveRestoreOkayButton* ok_ = nullptr;
    CancelSRButton* cancel_ = nullptr;
    DeleteButton* delete_ = nullptr;
    bool saveForm_ = true;
    kelGroupBox* infoBox_ = nullptr;
    kelView* thumbnailFrame_ = nullptr;
    kelView* nameFrame_ = nullptr;
};

// The rows' order: their texts ignoring case.
int CompareSavedGameNames(kelObject* a, kelObject* b);
