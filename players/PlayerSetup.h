#pragma once
// The Player Setup dialog: one box per seat of the current game with the
// person or computer character in it, and buttons to add, replace, clear or
// change the settings of a seat. Row 0 is the host.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "scene/kelRect.h"
#include "shell/UserRecord.h"

class MultiPlayerDialog;
class MultiPlayerBox;

class MultiOkayButton : public kelButton {
public:
    explicit MultiOkayButton(MultiPlayerDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    MultiPlayerDialog* dialog_;
};

class MultiCancelButton : public kelButton {
public:
    explicit MultiCancelButton(MultiPlayerDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    MultiPlayerDialog* dialog_;
};

// The buttons of a seat box.
class SettingsButton : public kelButton {
public:
    explicit SettingsButton(MultiPlayerDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    MultiPlayerDialog* dialog_;
};

class AddReplaceButton : public kelButton {
public:
    explicit AddReplaceButton(MultiPlayerDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    MultiPlayerDialog* dialog_;
};

class ClearButton : public kelButton {
public:
    explicit ClearButton(MultiPlayerDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    MultiPlayerDialog* dialog_;
};

// One seat box: an etched frame around an inner panel with the name and
// the picture, and the three buttons at its right.
class MultiPlayerBox : public kelFeature {
public:
    MultiPlayerBox(MultiPlayerDialog* dialog, int row) : dialog_(dialog), row_(row) {}
    ~MultiPlayerBox() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void Hide() override;
    void Show() override;

    void Highlight();
    void Unhighlight();
    // Shows the row's seat: its name, picture and buttons.
    void Refresh(const SeatRecord& seat, bool occupied);
    int Row() const { return row_; }
    SettingsButton* GetSettings() const { return settings_; }
    AddReplaceButton* GetAddReplace() const { return addReplace_; }
    ClearButton* GetClear() const { return clear_; }
    kelText* GetNameText() const { return name_; }
    kelView* GetPicture() const { return picture_; }
    bool InInnerPanel(int x, int y) const;
    // Not the host's row, more seats taken than the game needs, before a game.
    bool MayClear() const;
    // Texts in the inner panel end before this x (from the box's left), 4
    // pixels clear of the panel's frame (its right-hand line at x 141).
    static constexpr int kPanelTextRight = 137;

private:
    // A name too wide for its row takes the narrow bold face.
    static constexpr int kNameFont = 2, kNarrowNameFont = 15;
    void SetFill(uint32_t rgb);

    MultiPlayerDialog* dialog_;
    int row_;
    SettingsButton* settings_ = nullptr;
    AddReplaceButton* addReplace_ = nullptr;
    ClearButton* clear_ = nullptr;
    kelText* name_ = nullptr;
    kelView* picture_ = nullptr;
    kelRect* rects_[6] = {};
    bool pressed_ = false;
    bool lit_ = false;
    bool pictureShown_ = false;
};

class MultiPlayerDialog : public kelDialogBox {
public:
    MultiPlayerDialog(int mode, int owner, bool modal);
    ~MultiPlayerDialog() override;

    void Build();
    void Show();

    // ---- rows ----
    int GetSeatIndex(int row) const;
    int CountOccupied() const;
    bool IsNameSeated(const char* name) const;
    int GetRowPicture(int row) const;
    void GetRowFaceName(int row, char* out, int size) const;
    int GetSelectedKind() const;
    int GetHostApplyToAll() const;
    void SetHostApplyToAll(int flag);
    void GetRowName(int row, char* out, int size) const;
    void GetSelectedName(char* out, int size) const;
    int GetSelectedSeatIndex() const;
    int GetSelectedRow() const { return selected_; }
    void SetSelectedRow(int row) { selected_ = row; }
    // The row whose seat holds computer character k (-1 none).
    int RowOfCharacter(int character) const;
    int RowSkill(int row) const;
    SeatRecord* Row(int row) const { return row >= 0 && row < 8 ? rows_[row] : nullptr; }

    void SetRowPlayer(int row, const char* name, int picture);
    void ClearRow(int row);
    void RefreshRow(int row);
    void ApplyHostChange();

    // ---- the buttons ----
    void AddReplaceClicked();
    void SettingsClicked();
    void ClearClicked();
    void OkayClicked();
    void CancelClicked();

    // ---- state ----
    bool InGameRoom() const { return gameRoom_; }
    bool IsPreGame() const;
    int Seats() const { return seats_; }
    int MinimumPlayers() const { return minimum_; }
    int HumansAllowed() const { return humans_; }
    const char* HostName() const { return hostName_; }
    void SetHostName(const char* name);
    UserRecord& HostRecord() { return hostRecord_; }
    bool HostRecordTaken() const { return hostRecordTaken_; }
    void TakeHostRecord(const UserRecord& record);
    uint8_t* Skills() { return skills_; }
    MultiPlayerBox* GetBox(int row) const { return row >= 0 && row < 8 ? boxes_[row] : nullptr; }
    MultiOkayButton* GetOkButton() const { return ok_; }
    MultiCancelButton* GetCancelButton() const { return cancel_; }
    kelText* GetNote() const { return note_; }

private:
    void CreateControls();
    void FillRows();
    // Rows of the occupied seats first, then the empty ones.
    void OrderRows(SeatRecord* seats);
    void Dispose();

    MultiOkayButton* ok_ = nullptr;
    MultiCancelButton* cancel_ = nullptr;
    kelText* note_ = nullptr;
    MultiPlayerBox* boxes_[8] = {};
    SeatRecord* rows_[8] = {};
    // The seat records of a room without a table.
    SeatRecord ownSeats_[8];
    bool gameRoom_ = false;
    int game_ = -1;
    int selected_ = -1;
    int seats_ = 4, minimum_ = 1, humans_ = 4;
    char hostName_[16] = {};
    UserRecord hostRecord_{};
    bool hostRecordTaken_ = false;
    uint8_t skills_[10] = {};
};

// The open Player Setup dialog, null when none is.
MultiPlayerDialog* CurrentPlayerSetup();
// The Players command: a new Player Setup dialog, built, centred and shown.
MultiPlayerDialog* OpenPlayerSetup();
