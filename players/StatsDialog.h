#pragma once
// The statistics dialog: one tab per game, the statistics of any player
// chosen from the list of all players, and clearing one game's statistics
// of one player.
#include "controls/kelButton.h"
#include "controls/kelCheckBox.h"
#include "controls/kelDialogBox.h"
#include "controls/kelListBox.h"
#include "players/StatsFormat.h"

class StatsDialog;
class kelGroupBox;

class StatsOkayButton : public kelButton {
public:
    explicit StatsOkayButton(StatsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    StatsDialog* dialog_;
};

class StatsCancelButton : public kelButton {
public:
    explicit StatsCancelButton(StatsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    StatsDialog* dialog_;
};

class StatsClearButton : public kelButton {
public:
    explicit StatsClearButton(StatsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    StatsDialog* dialog_;
};

// A row: a player (with the slot of its file) and a clear flag per game.
class PlayerListText : public kelListText {
public:
    int picture = 255;
    int slot = -1;
    int clear[15] = {};
};

class PlayerListBox : public kelListBox {
public:
    explicit PlayerListBox(StatsDialog* dialog) : dialog_(dialog) {}
    void OnSelect(int index) override;

private:
    StatsDialog* dialog_;
};

class StatsTab : public kelTab {
public:
    StatsTab(StatsDialog* dialog, int game) : kelTab(game, false), dialog_(dialog) {}
    void Click() override;

private:
    StatsDialog* dialog_;
};

class StatsDialog : public kelDialogBox {
public:
    StatsDialog(int owner, bool modal);
    ~StatsDialog() override;

    void Build();
    void FillPlayers();
    void Show(int game);

    // The game of the shown tab, -1 when no tab is selected.
    int ShownGame() const { return shown_; }
    void ShowStatistics(int game);
    void ClearClicked();
    void OkayClicked();
    void CancelClicked();

    PlayerListBox* GetList() const { return list_; }
    kelText* GetLine(int i) const { return i >= 0 && i < kStatsLines ? lines_[i] : nullptr; }
    StatsTab* GetTab(int game) const { return game >= 0 && game < 14 ? tabs_[game] : nullptr; }
    StatsClearButton* GetClearButton() const { return clear_; }
    StatsOkayButton* GetOkButton() const { return ok_; }
    StatsCancelButton* GetCancelButton() const { return cancel_; }

private:
    void CreateControls();
    void Close();

    kelTabGroup* tabGroup_ = nullptr;
    StatsOkayButton* ok_ = nullptr;
    StatsCancelButton* cancel_ = nullptr;
    StatsClearButton* clear_ = nullptr;
    PlayerListBox* list_ = nullptr;
    kelText* lines_[kStatsLines] = {};
    kelGroupBox* playersBox_ = nullptr;
    kelGroupBox* statsBox_ = nullptr;
    StatsTab* tabs_[14] = {};
    int shown_ = -1;
};

// The Statistics command: a new dialog on the tab of a game.
StatsDialog* OpenStatsDialog(int game);
// The open statistics dialog, null when none is.
StatsDialog* CurrentStatsDialog();
