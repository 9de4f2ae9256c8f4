/*
 * Builds and runs the one rules dialog, tracked by g_rules, for a given game or the current
 * room's. Build sets the state flags, then adds the frame, the game's own options, label fitting
 * and the help pane in that order. The Add functions keep each option in a fixed-size array, which
 * the destructor, the label fitting and the Find functions walk, and register it for help. OK and
 * Apply both go through Apply, which stores the page into the game's settings block, saves the
 * record and notifies the board room.
 */
#include "dialogs/Rules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "controls/EditBox.h"
#include "controls/HoverHelp.h"
#include "dialogs/DialogParts.h"
#include "platform/MessageBox.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRoom.h"
#include "table/BoardRoom.h"

namespace {

RulesDialog* g_rules = nullptr;

constexpr int kRadioPicture = 25004;
constexpr int kCheckPicture = 25003;
constexpr int kOptionPriority = 3;
// The help pane's text: a narrow face of the help font's size, so that the
// longest descriptions ("Stick the dealer", "Very Crazy Eights") stay inside
// their box.
constexpr int kHelpFont = 13;

}  // namespace

RulesDialog* CurrentRulesDialog() { return g_rules; }

// The game number counts only when a new dialog is made; one that is already open is shown again
// for the game it was built for.
RulesDialog* OpenRulesDialog(int game) {
    if (RulesDialog* open = g_rules) {
        open->Show();
        return open;
    }
    return OpenWithPicture(new RulesDialog(0, true, game), RulesDialog::kPicture);
}

// Returns true only after telling the player that the current solitaire has no settings; in other
// rooms it returns false without a message.
bool RefuseSolitaireWithoutSettings() {
    kelGame* game = CurrentGame();
    if (!game || game->GetRoomNumber() != kRoomSolitaire)
        return false;
    if (SolitaireHasSettings(SolitaireCurrentKind))
        return false;
    scene::MessageBox("There are no settings for this Solitaire game.", SolitaireKindName(SolitaireCurrentKind),
                      MB_TASKMODAL);
    return true;
}

// ---- the frame buttons --------------------------------------------------------------

void RulesOkayButton::Click() {
    if (RulesDialog* dialog = CurrentRulesDialog()) {
        // The settings must be stored before Close, which clears the pointer that
        // CurrentRulesDialog returns.
        dialog->Apply();
        dialog->Close(this);
    }
}

void RulesCancelButton::Click() {
    if (RulesDialog* dialog = CurrentRulesDialog())
        dialog->Close(this);
}

void RulesApplyButton::Click() {
    if (RulesDialog* dialog = CurrentRulesDialog())
        dialog->Apply();
    // The dialog stays open after this button, so its picture is put back to the unpressed state.
    SetButtonState(BUTTON_NORMAL);
}

void MemoryBackButton::Click() {
    if (RulesDialog* dialog = CurrentRulesDialog())
        if (kelView* preview = dialog->GetDeckPreview()) {
            // The preview cel is twice the button's value, so value 3 shows cel 6. The base Click
            // still runs afterwards to do the selecting.
            preview->SetCel(2 * GetValue());
            preview->Show();
        }
    kelRadioButton::Click();
}

// ---- the dialog ---------------------------------------------------------------------

RulesDialog::RulesDialog(int number, bool modal, int game) : kelDialogBox(number, modal) {
    g_rules = this;
    kelGame* current = CurrentGame();
    // A negative argument means the current room's game. With no game running game_ becomes -1,
    // for which neither a help pane is built nor settings are stored.
    game_ = game >= 0 ? game : (current ? current->GetRoomNumber() : -1);
}

RulesDialog::~RulesDialog() {
    delete okay_;
    delete cancel_;
    delete apply_;
    okay_ = nullptr;
    cancel_ = nullptr;
    apply_ = nullptr;
    DeleteControls(radios_);
    DeleteControls(checks_);
    DeleteControls(groups_);
    DeleteControls(boxes_);
    delete preview_;
    preview_ = nullptr;
    delete help_;
    // The help text and its box are not in the option arrays, so they are deleted separately.
    delete helpBox_;
    help_ = nullptr;
    helpBox_ = nullptr;
    if (g_rules == this)
        g_rules = nullptr;
}

void RulesDialog::Build() {
    SetDragBarHeight(25);
    ShellRoom* room = TheGame() ? TheGame()->CurrentShellRoom() : nullptr;
    // Must be set before BuildFrame, which picks the title by it. Without a shell room the dialog
    // counts as pre-game.
    preGame_ = !room || room->IsPreGame() != 0;
    network_ = NetworkSessionExists();
    BuildFrame();
    BuildPage();
    KeepLabelsInTheirGroups();
    BuildHelp();
}

void RulesDialog::BuildFrame() {
    char name[32] = "";
    if (Game* game = TheGame())
        game->GetGameName(game_, name);
    char title[96];
    // A name of 31 characters with the longer ending makes 60 characters, which fits the 96-byte
    // buffer.
    std::snprintf(title, sizeof title, preGame_ ? "%s Settings -- Pre-Game" : "%s Settings -- Game In Progress",
                  name);
    SetTitle(title, 2);
    if (!okay_)
        okay_ = new RulesOkayButton;
    AddFrameButton(this, okay_, 25009, 328, 314, "OK", 13);
    if (!cancel_)
        cancel_ = new RulesCancelButton;
    AddFrameButton(this, cancel_, 25010, 406, 314, "Cancel", 27);
    if (!apply_)
        apply_ = new RulesApplyButton;
    // Apply takes the same place as Cancel and starts hidden, so the two do not overlap on screen.
    AddFrameButton(this, apply_, 25010, 406, 314, "Apply", 0);
    if (apply_)
        apply_->Hide();
    Register(okay_, 0);
    Register(cancel_, 1);
    Register(apply_, 2);
}

void RulesDialog::Show() {
    kelDialogBox::Show();
    if (okay_)
        okay_->Show();
    if (cancel_)
        cancel_->Show();
}

int RulesDialog::Apply() {
    StoreSettings();
    Game* game = TheGame();
    if (game)
        game->SaveUserRecord();
    // The room is told last, when the record already holds the new settings.
    if (BoardRoom* room = CurrentBoardRoom())
        room->SettingsChanged();
    return 1;
}

void RulesDialog::StoreSettings() {
    Game* game = TheGame();
    if (!game || game_ < 0 || game_ >= kGameCount)
        return;
    uint8_t block[kGameBlockSize];
    // The whole block is read before the page changes it, so bytes that StorePage leaves alone are
    // written back unchanged.
    Game::ReadGameBlock(static_cast<short>(game_), &game->Record(), block, kGameBlockSize);
    StorePage(block);
    Game::WriteGameBlock(static_cast<short>(game_), &game->Record(), block, kGameBlockSize);
}

void RulesDialog::Close(kelButton* from) {
    CloseFrom(this, from);
    if (g_rules == this)
        g_rules = nullptr;
    GettingStartedReturns();
}

void RulesDialog::BuildHelp() {
    if (helpBox_)
        return;
    // Both panes end at y 300 (51 + 249 and 179 + 121); the Crazy Eights one starts higher and so
    // has more room for text.
    if (game_ == kRoomCrazyEights)
        CreateHelpPane(262, 51, 213, 249);
    else if (game_ >= 0 && game_ < kGameCount)
        CreateHelpPane(262, 179, 213, 121);
}

void RulesDialog::CreateHelpPane(int x, int y, int width, int height) {
    helpBox_ = new kelGroupBox;
    AddGroupBox(helpBox_, "Help / Info", 2, x, y, width, height, 3);
    if (!help_ && (help_ = new RulesHelpText))
        help_->SetLineHeight(12);
    // The text is inset by 10 on each side: a pane 213 wide at x 262 gives text 193 wide at x 272.
    AddText(help_, "", kHelpFont, width - 20, height, x + 10, y + 20, 4, ALIGN_LEFT | ALIGN_TOP);
}

// ---- building the options -------------------------------------------------------------

void RulesDialog::Register(kelFeature* control, int help) {
    // A negative help number marks a control without help. When the table is full, further
    // controls still work but get no entry.
    if (!control || help < 0 || helpCount_ >= kMaxHelp)
        return;
    helpTable_[helpCount_++] = {control, help};
    // The table stays ordered by help number after each insertion; the stable sort leaves controls
    // with the same number in the order they were registered.
    std::stable_sort(helpTable_, helpTable_ + helpCount_,
                     [](const HelpEntry& a, const HelpEntry& b) { return a.help < b.help; });
}

// Returns null once kMaxBoxes boxes exist, so callers must allow for that. The box belongs to the
// dialog, which deletes it.
kelGroupBox* RulesDialog::AddBox(const char* caption, int x, int y, int width, int height, int help) {
    if (boxCount_ >= kMaxBoxes)
        return nullptr;
    kelGroupBox* box = new kelGroupBox;
    boxes_[boxCount_++] = box;
    AddGroupBox(box, caption, 2, x, y, width, height, kOptionPriority);
    Register(box, help);
    return box;
}

kelButtonGroup* RulesDialog::AddRadios(const Choice* choices, int count, bool memory) {
    if (groupCount_ >= kMaxGroups)
        return nullptr;
    kelButtonGroup* group = new kelButtonGroup;
    groups_[groupCount_++] = group;
    if (group) {
        group->SetPlane(this);
        group->Init();
        group->SetPriority(kOptionPriority);
    }
    // Stops early when the radio array is full, so the group may hold fewer buttons than count.
    // The array is shared by all groups of the dialog.
    for (int i = 0; i < count && radioCount_ < kMaxRadios; ++i) {
        const Choice& c = choices[i];
        kelRadioButton* b = memory ? new MemoryBackButton(c.value, false) : new kelRadioButton(c.value, false);
        radios_[radioCount_++] = b;
        AddRadioButton(b, group, kRadioPicture, c.x, c.y, kOptionPriority, c.label, 4, -1, 7, false, true);
        Register(b, c.help);
    }
    return group;
}

kelCheckBox* RulesDialog::AddCheck(const char* label, int x, int y, int help, bool checked) {
    if (checkCount_ >= kMaxChecks)
        return nullptr;
    kelCheckBox* box = new kelCheckBox(false);
    checks_[checkCount_++] = box;
    AddCheckBox(box, kCheckPicture, x, y, kOptionPriority, label, 4, -1, 7, checked, true);
    Register(box, help);
    return box;
}

// The labels of a group box of which one would reach the border take the
// narrow face of their size, all alike (a few pixels stay between a text
// and the border).
void RulesDialog::KeepLabelsInTheirGroups() {
    // Sized for both arrays at their limits, so gathering the radios and checks cannot overrun it.
    kelButton* controls[kMaxRadios + kMaxChecks];
    int count = 0;
    for (int i = 0; i < radioCount_; ++i)
        controls[count++] = radios_[i];
    for (int i = 0; i < checkCount_; ++i)
        controls[count++] = checks_[i];
    for (int b = 0; b < boxCount_; ++b) {
        kelGroupBox* box = boxes_[b];
        if (!box)
            continue;
        // A control belongs to a box when its top left corner lies within the box, edges included;
        // its width does not matter here.
        auto inside = [box](kelButton* c) {
            return c && c->GetLabel() && c->GetLeft() >= box->GetLeft() && c->GetLeft() <= box->GetRight() &&
                   c->GetTop() >= box->GetTop() && c->GetTop() <= box->GetBottom();
        };
        // First pass: one label past the limit marks the whole box. In a box with right edge 240,
        // a label starting at 150 and 95 wide ends at 245 and is too long. Only then does the
        // second pass change the fonts of all labels inside.
        bool crowded = false;
        for (int i = 0; i < count; ++i)
            if (inside(controls[i]))
                crowded = crowded || controls[i]->GetLabel()->GetLeft() + controls[i]->GetLabel()->GetLineWidth() >
                                         box->GetRight() - kLabelMargin;
        for (int i = 0; i < count && crowded; ++i)
            if (inside(controls[i]))
                controls[i]->SetLabelFonts(kNarrowFont, -1, kNarrowDisabledFont);
    }
}

// Selects by the buttons' values, not their positions. With direct set, each button is checked or
// unchecked one by one, so a value that no button has leaves all of them unchecked.
void RulesDialog::Select(kelButtonGroup* group, int value, bool direct) {
    if (!group)
        return;
    if (!direct) {
        group->SelectValue(value);
    } else {
        for (int i = 0; i < group->Count(); ++i)
            if (kelRadioButton* b = group->ButtonAt(i)) {
                if (b->GetValue() == value)
                    b->Check();
                else
                    b->Uncheck();
            }
    }
    group->Show();
}

// Works one way only: passing false leaves the group as it is and does not enable it again.
void RulesDialog::Lock(kelButtonGroup* group, bool locked) {
    if (group && locked)
        group->DisableAll();
}

void RulesDialog::Lock(kelCheckBox* box, bool locked) {
    if (box && locked)
        box->Disable();
}

// Matches the full label text, case included. Radios are searched before checks, so a radio wins
// when both carry the same label.
kelCheckBox* RulesDialog::FindOption(const char* label) const {
    if (!label)
        return nullptr;
    for (int i = 0; i < radioCount_; ++i)
        if (radios_[i] && std::strcmp(radios_[i]->GetLabelText(), label) == 0)
            return radios_[i];
    for (int i = 0; i < checkCount_; ++i)
        if (checks_[i] && std::strcmp(checks_[i]->GetLabelText(), label) == 0)
            return checks_[i];
    return nullptr;
}

kelGroupBox* RulesDialog::FindBox(const char* caption) const {
    for (int i = 0; i < boxCount_; ++i)
        if (boxes_[i] && caption && std::strcmp(boxes_[i]->GetCaption(), caption) == 0)
            return boxes_[i];
    return nullptr;
}

int RulesHelpText::HandleEvent(kelEvent* event) {
    RulesDialog* dialog = CurrentRulesDialog();
    // Events can arrive when no dialog is current, and then there is no help table to look in.
    if (!dialog)
        return 0;
    ShowHoverText(this, dialog->HelpAt(event), event);
    return 0;
}
