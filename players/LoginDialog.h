#pragma once
// The sign-in dialog: signs a person in, creates and deletes players,
// chooses a player's picture, and fills or edits one seat of the Player
// Setup dialog (a person, or a computer character on the computer page).
#include <cstdint>
#include <string>

#include "controls/EditBox.h"
#include "controls/kelButton.h"
#include "controls/kelCheckBox.h"
#include "controls/kelDialogBox.h"
#include "controls/kelListBox.h"
#include "shell/UserRecord.h"

class LoginDialog;
class UserScroll;
class AICharPreview;
class kelGroupBox;
class kelView;
class kelButtonGroup;

// Modes of Build: -1 signs in; otherwise bit 0 adds (else replaces), bit 1
// picks a computer character (else a person), bit 2 edits the settings.
enum : int {
    kLoginSignIn = -1,
    kLoginAdd = 1,
    kLoginComputer = 2,
    kLoginSettings = 4,
};

class LoginOkayButton : public kelButton {
public:
    explicit LoginOkayButton(LoginDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    LoginDialog* dialog_;
};

class LoginQuitButton : public kelButton {
public:
    explicit LoginQuitButton(LoginDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    LoginDialog* dialog_;
};

class DeleteUserButton : public kelButton {
public:
    explicit DeleteUserButton(LoginDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    LoginDialog* dialog_;
};

class LoginNameEditBox : public EditBox {
public:
    explicit LoginNameEditBox(LoginDialog* dialog) : dialog_(dialog) {}
    int HandleEvent(kelEvent* event) override;

private:
    LoginDialog* dialog_;
};

// A row: a player (with the slot of its file) or a computer character.
class LoginListText : public kelListText {
public:
    int picture = 0;        // -2 on computer rows
    char faceName[28] = {};
    int skill = 1;          // computer rows
    int slot = -1;          // player rows: the player file's number
};

class LoginNamesListBox : public kelListBox {
public:
    explicit LoginNamesListBox(LoginDialog* dialog) : dialog_(dialog) {}
    void OnSelect(int index) override;

private:
    LoginDialog* dialog_;
};

class LoginHelpText : public kelText {
public:
    explicit LoginHelpText(LoginDialog* dialog) : dialog_(dialog) {}
    int HandleEvent(kelEvent* event) override;

private:
    LoginDialog* dialog_;
};

// Face buttons: 0 "Create", 1 "Edit", 2 "Delete".
class LoginFaceButton : public kelButton {
public:
    LoginFaceButton(LoginDialog* dialog, int value) : dialog_(dialog), value_(value) {}
    void Click() override;

private:
    LoginDialog* dialog_;
    int value_;
};

// Picture type: 0 "Standard", 1 "Face Maker".
class PictureTypeRadioButton : public kelRadioButton {
public:
    PictureTypeRadioButton(LoginDialog* dialog, int value) : kelRadioButton(value, false), dialog_(dialog) {}
    void Click() override;

private:
    LoginDialog* dialog_;
};

// Computer page: one skill level (0 Beginner, 1 Intermediate, 2 Expert).
class LoginSkillButton : public kelRadioButton {
public:
    LoginSkillButton(LoginDialog* dialog, int value) : kelRadioButton(value, false), dialog_(dialog) {}
    void Click() override;

private:
    LoginDialog* dialog_;
};

class LoginSkillApplyCheckBox : public kelCheckBox {
public:
    explicit LoginSkillApplyCheckBox(LoginDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    LoginDialog* dialog_;
};

class LoginFavoriteCheckBox : public kelCheckBox {
public:
    explicit LoginFavoriteCheckBox(LoginDialog* dialog) : kelCheckBox(true), dialog_(dialog) {}
    void Click() override;

private:
    LoginDialog* dialog_;
};

class LoginDialog : public kelDialogBox {
public:
    LoginDialog(int owner, bool modal);
    ~LoginDialog() override;

    void Build(int mode);
    void Show();
    // Hides and disposes of the dialog; the current dialog is no longer it.
    void Close();

    // ---- pages ----
    void ShowNamePage();
    void ShowHumanSettingsPage();
    void ShowComputerPage();
    int GetGameSettingsX() const;
    int GetGameSettingsY() const;
    void HideGamePieceControls();
    // The game-piece caption, and on a person's page the two dividers.
    void HideSeatOptionControls();
    // The game-piece caption alone (a game that shows its own pieces).
    void HideGamePieceCaption();

    // ---- player files ----
    // Notes the first free file name and folder; false when none is free.
    bool FindFreeUserFile();
    int CreateUser(const char* name, int picture, int standard);
    // The player of a list row (by its file); 0 when that file holds no
    // whole record any more.
    int SignInUser(LoginListText* row);
    void SetUserPicture(const char* name, int picture);
    int DeleteUser(LoginListText* row);
    int ListUsers();
    void SeatUser(const UserRecord& record);

    // ---- the name page ----
    bool IsKnownName();
    void NameTyped();
    // The name box's text without its trailing blanks (out: 17 bytes).
    void TypedName(char* out) const;
    void RowSelected(int index);
    void OkayClicked();
    void QuitClicked();
    void DeleteClicked();
    void ShowHelpFor(kelEvent* event);

    // ---- pictures ----
    void ShowPicture(int picture, const char* faceName, int selectType);
    bool IsStandardPicture() const { return standardPicture_; }
    void PictureTypeClicked(int value);
    void FaceButtonClicked(int value);
    void FaceSaved(const char* faceName);
    void FaceRemoved(const char* faceName);
    void AfterFaceMakerClosed();
    void ConfirmDeleteFace();
    // The chooser moved: the selected row notes its new picture.
    void ChooserMoved(int position);
    int CurrentStandardPicture() const { return standardIndex_; }
    int CurrentFaceIndex() const { return faceIndex_; }
    void SetCurrentStandardPicture(int n) { standardIndex_ = n; }
    void SetCurrentFaceIndex(int n) { faceIndex_ = n; }
    // The face file name of the chooser's position ("" for a standard one).
    void ChosenFaceName(char* out, int size) const;

    // ---- the computer page ----
    void ListComputerPlayers();
    int FirstFreeCharacter();
    void ShowCharacter(int character, const char* name);
    void CharacterSelected(int index);
    void SkillClicked(int value);
    void ApplyToAllClicked();
    void FavoriteClicked();
    void SaveComputerSkills();
    static const char* GetCharacterBio(int character);
    static const char* GetCharacterFavoriteGames(int character);
    static void StripFavorite(const char* name, char* out, int size);
    // Hover over the preview or its name plate.
    void PreviewHover(kelEvent* event);

    // ---- state ----
    bool IsSignIn() const { return signIn_; }
    bool IsAdd() const { return add_; }
    bool IsHuman() const { return human_; }
    bool IsSettings() const { return settings_; }
    int ListedCount() const { return listedCount_; }
    const char* NewFileName() const { return newFileName_; }
    const char* NewFolderName() const { return newFolder_; }
    int SavedSeason() const { return savedSeason_; }
    const uint8_t* Favorites() const { return favorites_; }
    UserRecord& Buffer() { return record_; }

    // Controls, for the rooms' own seat options and for tests.
    LoginOkayButton* GetOkButton() const { return ok_; }
    LoginQuitButton* GetQuitButton() const { return quit_; }
    DeleteUserButton* GetDeleteButton() const { return delete_; }
    LoginNamesListBox* GetList() const { return list_; }
    LoginNameEditBox* GetNameBox() const { return nameBox_; }
    UserScroll* GetChooser() const { return chooser_; }
    kelText* GetHelpPane() const { return help_; }
    kelText* GetBioPane() const { return bio_; }
    kelText* GetPlateName() const { return plateName_; }
    LoginSkillButton* GetSkillButton(int level) const { return level >= 0 && level < 3 ? skill_[level] : nullptr; }
    LoginSkillApplyCheckBox* GetApplyAll() const { return applyAll_; }
    LoginFavoriteCheckBox* GetFavoriteBox() const { return favorite_; }
    PictureTypeRadioButton* GetTypeButton(int value) const { return value == 0 || value == 1 ? type_[value] : nullptr; }
    LoginFaceButton* GetFaceButton(int value) const { return value >= 0 && value < 3 ? face_[value] : nullptr; }
    AICharPreview* GetPreview() const { return preview_; }
    kelView* GetNamePlate() const { return namePlate_; }
    kelText* GetGamePieceLabel() const { return gamePiece_; }
    // The two divider lines of a page (0 and 1).
    kelGroupBox* GetDivider(int i) const { return i == 0 || i == 1 ? separator_[i] : nullptr; }

private:
    void CreateControls();
    void CreateComputerControls();
    void HideAllControls();
    // The face buttons and the picture type as far as faces can be made.
    void UpdateFaceControls();
    void SetMode(int mode);
    // The title of the mode; the player's name in it goes to name (empty
    // when it names nobody) and the texts around it to before and after.
    void MakeTitle(char* out, int size, std::string* before, std::string* name, std::string* after) const;
    // The picture type chosen: 0 standard, 1 face.
    int PictureType() const;
    void ShowNewState();
    void CopyToHostRecord(const UserRecord& record);
    int SelectedRow() const;
    // The file slot of the player named, this row's when the row is known.
    int FindPlayerFile(const char* name, UserRecord* out);

    bool signIn_ = false, add_ = false, human_ = true, settings_ = false;
    int listedCount_ = 0;
    char newFileName_[13] = {};
    char newFolder_[16] = {};
    UserRecord record_{};
    int savedSeason_ = 0;
    uint8_t favorites_[10] = {};
    bool standardPicture_ = true;
    uint8_t faceIndex_ = 0;
    uint8_t standardIndex_ = 0;
    char lastLogin_[16] = {};
    bool built_ = false;

    LoginOkayButton* ok_ = nullptr;
    LoginQuitButton* quit_ = nullptr;
    DeleteUserButton* delete_ = nullptr;
    LoginNamesListBox* list_ = nullptr;
    LoginNameEditBox* nameBox_ = nullptr;
    kelView* nameFrame_ = nullptr;
    kelText* label1_ = nullptr;
    kelText* label2_ = nullptr;
    kelText* label3_ = nullptr;
    UserScroll* chooser_ = nullptr;
    kelGroupBox* separator_[2] = {};
    kelGroupBox* helpBox_ = nullptr;
    LoginHelpText* help_ = nullptr;
    kelText* pieceNote_ = nullptr;
    kelText* faceLabel_ = nullptr;
    LoginFaceButton* face_[3] = {};
    kelButtonGroup* typeGroup_ = nullptr;
    PictureTypeRadioButton* type_[2] = {};
    // The computer page.
    kelGroupBox* skillBox_ = nullptr;
    kelButtonGroup* skillGroup_ = nullptr;
    LoginSkillButton* skill_[3] = {};
    LoginSkillApplyCheckBox* applyAll_ = nullptr;
    LoginFavoriteCheckBox* favorite_ = nullptr;
    kelText* favoritesNote_ = nullptr;
    kelText* bio_ = nullptr;
    AICharPreview* preview_ = nullptr;
    kelView* namePlate_ = nullptr;
    kelText* plateName_ = nullptr;
    kelText* gamePiece_ = nullptr;
    int shownCharacter_ = -1;
};

// The open sign-in dialog, null when none is.
LoginDialog* CurrentLoginDialog();
// HideSeatOptionControls on the open sign-in dialog, if any.
void HideCurrentSeatOptions();
// HideGamePieceControls on the open sign-in dialog, if any.
void HideCurrentGamePieceControls();
// Opens a new sign-in dialog in a mode (the one before it is closed).
LoginDialog* OpenLoginDialog(int mode);

// The special pictures of the table characters, switched on at the sign-in
// dialog's OK with Ctrl and Shift or Alt and Shift held.
extern bool SpecialPicturesMode;
