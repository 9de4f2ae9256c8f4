#pragma once
// The face editor's face dialog: its save form saves the edited face under
// a name (asking before a saved face is replaced), its load form loads a
// saved face into the editor or deletes one.
#include "controls/EditBox.h"
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "controls/kelListBoxEx.h"
#include "players/FaceFiles.h"

class FaceMakerFace;
class SaveFaceDialog;
class SaveOverDialog;
class kelView;

// A row: the face's name (its file name up to the first point) with the
// real file name and a copy of the face.
class SavedFacesListText : public kelListTextEx {
public:
    char fileName[kFaceFileNameMax + 1] = {};
    FaceRecord record;
};

class SavedFacesListBox : public kelListBoxEx {
public:
    explicit SavedFacesListBox(SaveFaceDialog* dialog) : dialog_(dialog) {}
    void OnSelect(int index) override;

private:
    SaveFaceDialog* dialog_;
};

// The name box takes letters, digits, blanks and Backspace only, and
// selects the row of the name typed.
class SavedFacesEditBox : public EditBox {
public:
    explicit SavedFacesEditBox(SaveFaceDialog* dialog) : dialog_(dialog) {}
    int HandleEvent(kelEvent* event) override;

private:
    SaveFaceDialog* dialog_;
};

class SaveFaceButton : public kelButton {
public:
    using Operation = void (SaveFaceDialog::*)();
    SaveFaceButton(SaveFaceDialog* dialog, Operation operation) : dialog_(dialog), operation_(operation) {}
    void Click() override { (dialog_->*operation_)(); }

private:
    SaveFaceDialog* dialog_;
    Operation operation_;
};

class SaveFaceDialog : public kelDialogBox {
public:
    static constexpr int kLoadPicture = 2000052;
    static constexpr int kSavePicture = 2000053;
    static constexpr int kPreviewX = 58, kPreviewY = 92;
    static constexpr int kNameLength = 20;

    explicit SaveFaceDialog(int save);
    ~SaveFaceDialog() override;

    void Build();
    void Show();
    // The room disposes of the dialog; after the editor's exit question it
    // closes the editor too.
    void Close();

    void Accept();
    void Cancel();
    void DeleteFace();
    void RowSelected(int index);
    void NameTyped();
    // Saves under the typed name and closes (from the replace question).
    void SaveOver();
    void SaveOverClosed() { over_ = nullptr; }

    bool IsSaveForm() const { return save_; }
    SavedFacesListBox* GetList() const { return list_; }
    SavedFacesEditBox* GetNameBox() const { return name_; }
    SaveFaceButton* GetOk() const { return ok_; }
    SaveFaceButton* GetCancel() const { return cancel_; }
    SaveFaceButton* GetDelete() const { return delete_; }
    FaceMakerFace* GetPreview() const { return preview_; }
    SaveOverDialog* GetSaveOver() const { return over_; }
    // The typed name, trimmed ("" when blank).
    void TypedName(char* out, int size) const;

private:
    void AddRow(const char* fileName);
    SavedFacesListText* SelectedRow() const;

    FaceMakerFace* preview_ = nullptr;
    SavedFacesListBox* list_ = nullptr;
    SavedFacesEditBox* name_ = nullptr;
    SaveFaceButton* ok_ = nullptr;
    SaveFaceButton* cancel_ = nullptr;
    SaveFaceButton* delete_ = nullptr;
    kelView* nameFrame_ = nullptr;
    bool save_;
    SaveOverDialog* over_ = nullptr;
};

class SaveOverButton : public kelButton {
public:
    SaveOverButton(SaveOverDialog* dialog, int value) : dialog_(dialog), value_(value) {}
    void Click() override;

private:
    SaveOverDialog* dialog_;
    int value_;
};

// "Replace it?": shows the saved face that would be lost.
class SaveOverDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 2000081;

    explicit SaveOverDialog(SaveFaceDialog* owner);
    ~SaveOverDialog() override;

    void Build(const char* fileName);
    void Answer(int value);
    // The face dialog is going first.
    void ForgetOwner() { owner_ = nullptr; }
    FaceMakerFace* GetPreview() const { return preview_; }
    SaveOverButton* GetOk() const { return ok_; }
    SaveOverButton* GetCancel() const { return cancel_; }

private:
    SaveFaceDialog* owner_;
    FaceMakerFace* preview_ = nullptr;
    SaveOverButton* ok_ = nullptr;
    SaveOverButton* cancel_ = nullptr;
};
