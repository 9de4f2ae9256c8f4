/*
 * Shows one player's statistics for one game and lets the user clear them. The list holds a row
 * for each player file found, and choosing a row or a tab leads to ShowStatistics, which reads the
 * file again and formats the game's block. Clearing only sets a mark in the row; the files change
 * when OkayClicked works through the marks, and Cancel drops them. The dialog must be built before
 * it is shown, because Show picks a tab and a row from what Build made. g_stats points to the open
 * dialog, so a second request gets the same one.
 */
#include "players/StatsDialog.h"

#include <cstdio>
#include <cstring>

#include "controls/EditBox.h"
#include "os/Win.h"
#include "players/Layout.h"
#include "players/PlayerFiles.h"
#include "scene/SceneServices.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"

namespace {

StatsDialog* g_stats = nullptr;

// The lines' font, and the condensed face of its size for a line with a
// large number that would otherwise wrap out of its box.
constexpr int kLineFont = 4;
constexpr int kCondensedLineFont = 13;

void SetLine(kelText* line, const char* text) {
    line->SetText(text);
    // Must follow SetText, because the choice between the two fonts depends on the text that has
    // to fit.
    line->SetFontToFit(kLineFont, kCondensedLineFont);
}

// The place in the table is the game number, so the order must match the numbers given to
// GetGameName and UserRecord::Block. The tabs stand in three rows (y 7, 24 and 41), and within a
// row the offset falls from left to right: in the top row x 4, 93, 179, 265 and 363 have 5, 4, 3,
// 2 and 1.
struct TabPlace {
    int x, y, offset, sprite;
};
constexpr TabPlace kTabs[14] = {
    {236, 24, 3, 25142}, {363, 7, 1, 25145},  {134, 24, 4, 25144}, {4, 24, 5, 25146},  {405, 24, 1, 25147},
    {4, 41, 4, 25244},   {179, 7, 3, 25142},  {4, 7, 5, 25143},    {322, 24, 2, 25142}, {265, 7, 2, 25144},
    {93, 7, 4, 25142},   {384, 41, 1, 25243}, {251, 41, 2, 25242}, {115, 41, 3, 25242},
};

// The slot of the current player's file, or -1 without a game. Names may repeat between files, so
// OkayClicked needs the slot to tell them apart.
int CurrentSlot() {
    Game* game = TheGame();
    if (!game)
        return -1;
    char file[16];
    game->GetPlayerFileName(file);
    return PlayerFileSlot(file);
}

}  // namespace

StatsDialog* CurrentStatsDialog() { return g_stats; }

// While a dialog is open it is returned as it stands and the game argument is ignored. The
// constructor sets g_stats, so nothing is stored here.
StatsDialog* OpenStatsDialog(int game) {
    if (g_stats)
        return g_stats;
    auto* dialog = new StatsDialog(0, true);
    if (!dialog)
        return nullptr;
    dialog->SetPicture(25054);
    dialog->Build();
    dialog->Center();
    dialog->Show(game);
    return dialog;
}

void StatsOkayButton::Click() { dialog_->OkayClicked(); }
void StatsCancelButton::Click() { dialog_->CancelClicked(); }
void StatsClearButton::Click() { dialog_->ClearClicked(); }

// Keeps the game on view and changes just the player. The index is not needed, since
// ShowStatistics asks the list for its selected row.
void PlayerListBox::OnSelect(int) { dialog_->ShowStatistics(dialog_->ShownGame()); }

void StatsTab::Click() {
    if (dialog_->GetList() && dialog_->GetList()->GetSelectedIndex() >= 0)
        dialog_->ShowStatistics(GetValue());
}

StatsDialog::StatsDialog(int owner, bool modal) : kelDialogBox(owner, modal) { g_stats = this; }

StatsDialog::~StatsDialog() {
    // Close has already let go of the pointer, and another dialog may have been opened before this
    // one is destroyed; the test keeps that one registered.
    if (g_stats == this)
        g_stats = nullptr;
}

// Clears g_stats itself, so the dialog can't be found any more once it is closed. After Dispose
// only the value of this is compared; don't touch members there.
void StatsDialog::Close() {
    Hide();
    Dispose();
    if (g_stats == this)
        g_stats = nullptr;
}

void StatsDialog::Build() {
    SetDragBarHeight(10);
    CreateControls();
    // Needs the list that CreateControls makes, and returns at once without it.
    FillPlayers();
}

void StatsDialog::CreateControls() {
    ok_ = new StatsOkayButton(this);
    if (ok_) {
        AddButton(ok_, 25009, 250, 314, 3, "OK", 2, 3, -1);
        ok_->SetHotkey(13);
    }
    cancel_ = new StatsCancelButton(this);
    if (cancel_) {
        AddButton(cancel_, 25010, 328, 314, 3, "Cancel", 2, 3, -1);
        cancel_->SetHotkey(27);
    }
    clear_ = new StatsClearButton(this);
    if (clear_)
        AddButton(clear_, 25010, 406, 314, 3, "Clear", 2, 3, -1);
    list_ = new PlayerListBox(this);
    if (list_) {
        list_->SetPlane(this);
        // The scroll bar takes the list's priority + 1 when it is made,
        // above the frame (3).
        list_->SetPriority(4);
        list_->Init();
        list_->SetFont(4);
        list_->SetFrameView(25049);
        list_->SetFramePosition(28, 97);
    }
    for (int i = 0; i < kStatsLines; ++i) {
        lines_[i] = new kelText;
        if (lines_[i])
            AddText(lines_[i], "", kLineFont, 215, 15, 254, 100 + 18 * i, 4, ALIGN_LEFT | ALIGN_TOP);
    }
    // Holds the addresses of the two members, so one loop can create both boxes and store them.
    // The players' box runs from x 21 for 209 pixels to 230, which leaves 8 before the statistics
    // box at 238.
    kelGroupBox** boxes[2] = {&playersBox_, &statsBox_};
    const char* captions[2] = {"Players", "Statistics"};
    int xs[2] = {21, 238}, ws[2] = {209, 237};
    for (int i = 0; i < 2; ++i) {
        kelGroupBox* box = new kelGroupBox;
        *boxes[i] = box;
        if (!box)
            continue;
        box->SetPlane(this);
        box->Init();
        box->SetCaptionFont(2);
        box->SetCaption(captions[i]);
        box->SetPriority(1);
        PlaceGroupBox(box, xs[i], 82, ws[i], 208);
    }
    tabGroup_ = new kelTabGroup;
    if (tabGroup_) {
        tabGroup_->SetPlane(this);
        tabGroup_->Init();
        tabGroup_->SetTabFonts(5, 6, 2, 3);
    }
    Game* game = TheGame();
    for (int g = 0; g < 14; ++g) {
        // The number given here comes back through GetValue when the tab is clicked, and is used
        // as the game number.
        tabs_[g] = new StatsTab(this, g);
        if (!tabs_[g])
            continue;
        // Stays empty without a game object, so the tab is still made but has no label.
        char name[32] = "";
        if (game)
            game->GetGameName(g, name);
        StatsTab* tab = tabs_[g];
        tab->SetPlane(this);
        if (tabGroup_)
            tabGroup_->AddTab(tab);
        tab->Init();
        tab->SetLabel(name);
        tab->SetView(kTabs[g].sprite);
        tab->SetPosition(kTabs[g].x, kTabs[g].y);
        tab->SetPriorityOffset(kTabs[g].offset);
        // All tabs start unchecked; Show checks the one that fits shown_.
        tab->Uncheck();
        tab->Show();
    }
}

void StatsDialog::FillPlayers() {
    if (!list_)
        return;
    // Emptied first, so that filling again doesn't double the rows. Marks not yet carried out go
    // with the old rows.
    list_->RemoveAll();
    PlayerEntry entries[kMaxPlayerFiles];
    int count = ListPlayerFiles(entries, kMaxPlayerFiles);
    for (int i = 0; i < count; ++i) {
        auto* row = new PlayerListText;
        if (!row)
            break;
        row->picture = entries[i].picture;
        // The slot, not the name, is what later reads and writes of the player's file go by.
        row->slot = entries[i].slot;
        AddListRow(list_, row, entries[i].name);
    }
}

void StatsDialog::Show(int game) {
    kelDialogBox::Show();
    Game* g = TheGame();
    int tab = 0;
    // The argument wins if it is in range, then the tab remembered by the game, then tab 0. The
    // value 14 is accepted although there are only tabs 0 to 13: it becomes -1 below, so no tab is
    // checked. For example, -1 with a remembered 5 gives 5, and 14 gives -1.
    if (game >= 0 && game <= 14)
        tab = game;
    else if (g && g->LastStatsTab() >= 0 && g->LastStatsTab() <= 14)
        tab = g->LastStatsTab();
    shown_ = tab < 14 ? tab : -1;
    for (int i = 0; i < 14; ++i)
        if (tabs_[i]) {
            if (i == shown_)
                tabs_[i]->Check();
            else
                tabs_[i]->Uncheck();
        }
    kelFeature* controls[] = {ok_, cancel_, clear_, list_, playersBox_, statsBox_};
    for (kelFeature* f : controls)
        if (f)
            f->Show();
    for (kelText* line : lines_)
        if (line)
            line->Show();
    if (!g || !list_)
        return;
    char name[17];
    g->GetPlayerName(name);
    for (int i = 0; i < list_->GetItemCount(); ++i) {
        auto* row = static_cast<PlayerListText*>(list_->GetItemAt(i));
        // Both name and picture must match, as two files may hold the same name. The first match
        // is taken; without one, no row is selected here.
        if (row && std::strcmp(row->GetText(), name) == 0 && row->picture == g->GetPlayerPicture()) {
            list_->SelectIndex(i);
            break;
        }
    }
}

void StatsDialog::ShowStatistics(int game) {
    shown_ = game;
    // Blanked before anything can fail, so a missing selection, a game out of range or an
    // unreadable file leaves empty lines and not another player's numbers.
    for (kelText* line : lines_)
        if (line)
            line->SetText("");
    auto* row = list_ ? static_cast<PlayerListText*>(list_->GetSelectedItem()) : nullptr;
    if (!row || game < 0 || game > 13)
        return;
    UserRecord record;
    if (!ReadPlayerFile(row->slot, &record))
        return;
    uint8_t block[kGameBlockSize];
    // Works on a copy of the block. A marked game is cleared in this copy each time it is shown:
    // after clearing game 5, a visit to tab 6 and back reads the old file again, yet still shows
    // game 5 cleared.
    std::memcpy(block, record.Block(game), sizeof block);
    if (row->clear[game])
        Game::ClearGameStatistics(game, block);
    char lines[kStatsLines][kStatsLineSize];
    FormatGameStatistics(game, block, SolitaireCurrentKind, lines);
    for (int i = 0; i < kStatsLines; ++i)
        if (lines_[i])
            SetLine(lines_[i], lines[i]);
}

void StatsDialog::ClearClicked() {
    auto* row = list_ ? static_cast<PlayerListText*>(list_->GetSelectedItem()) : nullptr;
    if (!row) {
        scene::MessageBox("Highlight a player's name in the list on the left before clicking this button.",
                          "Clear Statistics", MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // With no tab checked shown_ is -1, which must not be used as an index into the row's marks.
    if (shown_ < 0 || shown_ > 13)
        return;
    char game[32] = "";
    if (TheGame())
        TheGame()->GetGameName(shown_, game);
    char text[128];
    std::snprintf(text, sizeof text, "Are you sure you want to clear %s's %s statistics?", row->GetText(), game);
    if (scene::MessageBox(text, "Clear Statistics", MB_TASKMODAL | MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Only a mark, which ShowStatistics applies to what it displays; the file keeps its numbers
    // until OK is clicked.
    row->clear[shown_] = 1;
    ShowStatistics(shown_);
}

void StatsDialog::OkayClicked() {
    Hide();
    Game* g = TheGame();
    // Used below to keep a namesake's block out of the game's memory. If the current player is Ann
    // in slot 2, a row Ann in slot 5 has its file cleared but is not passed to
    // UpdateUserGameBlock, while a row Bob in slot 3 is.
    int currentSlot = CurrentSlot();
    char current[17] = "";
    if (g)
        g->GetPlayerName(current);
    for (int i = 0; list_ && i < list_->GetItemCount(); ++i) {
        auto* row = static_cast<PlayerListText*>(list_->GetItemAt(i));
        if (!row)
            continue;
        for (int game = 0; game < 14; ++game) {
            if (!row->clear[game])
                continue;
            // Read again for each marked game, so a second clear for the same player builds on the
            // record the first one wrote.
            UserRecord record;
            if (!ReadPlayerFile(row->slot, &record))
                continue;
            uint8_t block[kGameBlockSize];
            std::memcpy(block, record.Block(game), sizeof block);
            Game::ClearGameStatistics(game, block);
            Game::WriteGameBlock(static_cast<short>(game), &record, block, kGameBlockSize);
            // A failed write is reported and skips the update in memory, so the running game
            // doesn't take over a clear that its file lacks. The remaining marks are still tried.
            if (!WritePlayerFile(row->slot, record)) {
                Game::ShowSettingsNotSaved();
                continue;
            }
            // Another file of the same name is not the current player's.
            if (g && (std::strcmp(current, row->GetText()) != 0 || currentSlot == row->slot))
                g->UpdateUserGameBlock(row->GetText(), static_cast<short>(game), block);
        }
    }
    // Comes last, because the loop needs the list and its rows.
    Close();
}

// Closing without a write is enough to undo the clears, since they exist only as marks in the
// rows.
void StatsDialog::CancelClicked() { Close(); }
