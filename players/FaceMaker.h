#pragma once
// The face editor: a plane of the current room (not modal) in which the
// player picks a part type, browses its pieces eight at a time on stands,
// picks one, shifts the part pixel by pixel, picks a skin colour or draws a
// random face, and saves or loads faces through the face dialog. While it is
// open the menu bar is the Face Maker menu. The edited face is one composed
// face for the whole program, shared with the face dialog.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelCheckBox.h"
#include "controls/kelDialogBox.h"
#include "players/FaceFiles.h"

class FaceMakerDialog;
class FaceMakerFace;
class kelView;

// A button bound to one editor operation, which its click calls with its
// value (the load button's 21 as 0).
class FuncButton : public kelButton {
public:
    using Operation = void (FaceMakerDialog::*)(int value);
    FuncButton(FaceMakerDialog* editor, Operation operation, int value)
        : editor_(editor), operation_(operation), value_(value) {}

    int HandleEvent(kelEvent* event) override;
    void Click() override;
    int GetValue() const { return value_; }

private:
    FaceMakerDialog* editor_;
    Operation operation_;
    int value_;
};

// A part type (its value the part: 0, 1, 2, 3, 5, 6, 7, 8, 10, 11).
class PieceTypeButton : public kelRadioButton {
public:
    PieceTypeButton(FaceMakerDialog* editor, int part) : kelRadioButton(part, false), editor_(editor) {}
    void Click() override;

private:
    FaceMakerDialog* editor_;
};

// A page of eight pieces (its value the page).
class PageButton : public kelRadioButton {
public:
    PageButton(FaceMakerDialog* editor, int page) : kelRadioButton(page, false), editor_(editor) {}
    void Click() override;

private:
    FaceMakerDialog* editor_;
};

// One piece of the shown page: its part, its place in the part's list (the
// value) and the sprites that show it, which it owns.
class PieceSelectButton : public kelRadioButton {
public:
    static constexpr int kPreviews = 6;
    PieceSelectButton(FaceMakerDialog* editor, int slot) : editor_(editor), slot_(slot) {}
    ~PieceSelectButton() override;

    void Click() override;
    void Hide() override;
    // Shows the piece on the button; picture 0 hides the button.
    void ShowPiece(int part, int index, int32_t picture, int skin);
    // The torso and head previews take the skin colour.
    void Recolour(int skin);
    int GetPart() const { return part_; }
    int32_t GetPicture() const { return picture_; }
    bool HasPiece() const { return picture_ != 0; }
    int GetSlot() const { return slot_; }
    kelView* GetPreview(int i) const { return i >= 0 && i < kPreviews ? previews_[i] : nullptr; }

private:
    void HidePreviews();

    FaceMakerDialog* editor_;
    int slot_;
    int part_ = 0;
    int32_t picture_ = 0;
    kelView* previews_[kPreviews] = {};
};

// A stand the pieces of a slot stand on: clicked while eyes or brows are
// shown, it picks both of its pieces.
class FeatureStand : public kelRadioButton {
public:
    FeatureStand(FaceMakerDialog* editor, int slot) : kelRadioButton(slot, false), editor_(editor) {}
    void Click() override;
    void SetSkin(int skin);

private:
    FaceMakerDialog* editor_;
};

class FaceMakerDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 2000017;
    static constexpr int kFaceX = 503, kFaceY = 24;
    static constexpr int kPageSize = 8;
    static constexpr int kPageButtons = 10;
    static constexpr int kStands = 8;
    static constexpr int kPieceButtons = 16;
    static constexpr int kPartTypes = 10;
    static constexpr int kMenu = 130;
    static constexpr int kHelpTopic = 1000;

    // The editor on a face file (null or "": a new face).
    explicit FaceMakerDialog(const char* faceFileName);
    ~FaceMakerDialog() override;

    void Build();
    void Show();

    // ---- what the controls do ----
    void SelectPartType(int part);
    // first -1: the page of the current piece.
    void ShowPage(int first, bool keepPageButtons);
    void PageArrow(int value);
    void PageChosen(int page);
    void PieceClicked(PieceSelectButton* button);
    void StandClicked(int slot);
    void Nudge(int direction);
    void RemovePiece(int value);
    void SkinChosen(int skin);
    void NewFace(int value = 0);
    void RandomFace(int value = 0);
    void Help(int value);
    void Load(int value);
    void Save(int value);
    void Exit(int value);

    // Writes the edited face as "Name.fac" (name without ".fac"); false,
    // with the failure shown, when it was not written.
    bool SaveFace(const char* name);
    bool SaveFaceFile(const char* fileName);
    // Reads a face file into the edited face: the name as it stands when
    // complete, else with ".fac" added. Nothing changes when it can't be
    // read.
    void LoadFace(const char* name, bool complete);

    // ---- state ----
    FaceMakerFace* GetFace() const;
    const FMResourceManager& Parts() const { return parts_; }
    int CurrentPart() const { return part_; }
    int CurrentPiece() const { return piece_; }
    int CurrentPage() const { return page_; }
    bool IsModified() const { return modified_; }
    bool ExitAfterSave() const { return exitAfterSave_; }
    int PageCount() const;
    // The menu the room had before the editor put the Face Maker menu up.
    int PreviousMenu() const { return previousMenu_; }

    // Controls, for tests and the scenario runner.
    FuncButton* GetFunction(int i) const { return i >= 0 && i < 7 ? functions_[i] : nullptr; }
    FuncButton* GetArrow(int i) const { return i == 0 || i == 1 ? arrows_[i] : nullptr; }
    FuncButton* GetShift(int i) const { return i >= 0 && i < 4 ? shifts_[i] : nullptr; }
    FuncButton* GetSkinButton(int i) const { return i >= 0 && i < 4 ? skins_[i] : nullptr; }
    PieceTypeButton* GetTypeButton(int part) const;
    PieceSelectButton* GetPieceButton(int i) const { return i >= 0 && i < kPieceButtons ? pieces_[i] : nullptr; }
    FeatureStand* GetStand(int i) const { return i >= 0 && i < kStands ? stands_[i] : nullptr; }
    PageButton* GetPageButton(int i) const { return i >= 0 && i < kPageButtons ? pageButtons_[i] : nullptr; }
    kelProp* GetPartLabel() const { return label_; }
    int32_t Torso() const;

private:
    void CreateControls();
    static bool IsPairPart(int part);
    // The part-type button's part for a part (the right eye and brow go
    // with the left ones).
    static int TypeOf(int part);
    void UpdateShiftButtons();
    void UpdateArrows();
    void RenumberPageButtons();
    void ApplySkin();
    void CheckTypeButton(int part);
    // Marks the face modified when it differs from before.
    void NoteChange(const FaceRecord& before);
    int ListLength(int part) const;

    FMResourceManager parts_;
    char startName_[28] = {};
    int part_ = FACE_TORSO;
    int8_t piece_ = 0;
    uint8_t page_ = 0;
    bool exitAfterSave_ = false;
    bool modified_ = false;
    int previousMenu_ = 0;

    // Random face, remove piece, new face, help, load, save, exit.
    FuncButton* functions_[7] = {};
    FuncButton* arrows_[2] = {};
    FuncButton* shifts_[4] = {};
    FuncButton* skins_[4] = {};
    kelButtonGroup* typeGroup_ = nullptr;
    PieceTypeButton* types_[kPartTypes] = {};
    kelButtonGroup* pieceGroup_ = nullptr;
    PieceSelectButton* pieces_[kPieceButtons] = {};
    kelButtonGroup* pageGroup_ = nullptr;
    PageButton* pageButtons_[kPageButtons] = {};
    kelButtonGroup* standGroup_ = nullptr;
    FeatureStand* stands_[kStands] = {};
    kelProp* label_ = nullptr;
};

// ---- the room's face maker (one editor, one edited face, one face dialog) ------------

FaceMakerDialog* CurrentFaceMaker();
FaceMakerFace* EditedFace();
// Opens the editor once, on a face file or a new face, and shows it.
void OpenFaceMaker(const char* faceFileName);
// Frees the edited face, disposes of the editor, puts the room's menu back
// and shows the Player Setup and sign-in dialogs again when they are open.
void CloseFaceMaker();
class SaveFaceDialog;
SaveFaceDialog* CurrentSaveFaceDialog();
// The face dialog in its save (1) or load (0) form, while the editor is open.
void OpenSaveFaceDialog(int save);
void CloseSaveFaceDialog();
// The room is going: a face the editor left behind goes with it.
void FreeLeftoverFace();

// Puts faces into the program: the room's face maker, the composed faces of
// the table's human seats and the sign-in dialog's face buttons.
void InstallFaces();
