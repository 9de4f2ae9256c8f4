// The help panes of the Controls dialog: one "Help / Info" box per tab
// whose text explains the control under the pointer.
#include "controls/EditBox.h"
#include "controls/HoverHelp.h"
#include "dialogs/Controls.h"
#include "platform/System.h"
#include "scene/kelGame.h"
#include "shell/Game.h"

namespace {

// Picks the help text for a code from HelpAt's table. Some codes look at selectedTab or room as
// well, and either may be -1 when there is no tab group or no current game; the tab codes then
// give their "Click on this tab" text. The strings are literals, so the caller must not free them.
const char* TextOfCode(int code, int selectedTab, int room) {
    switch (code) {
    case 0:
        return "Click on this button to save all changes and close this dialog box.";
    case 1:
        return "Click on this button to discard all changes and close this dialog box.";
    case 2:
        return "Click on this button to save all changes.";
    case 3:
        // The tab that is already open describes its own page, while a tab that is not open says
        // how to get there.
        return selectedTab == CONTROLS_TAB ? "You are at the control panel. Set general game preferences here."
                                           : "Click on this tab to go to the controls panel.";
    case 5:
        return selectedTab == BACKGROUNDS_TAB ? "You are at the backgrounds panel. Choose a background here."
                                              : "Click on this tab to go to the backgrounds panel.";
    case 6:
        return selectedTab == CARDS_TAB ? "You are at the cards panel. Choose the look of your playing cards here."
                                        : "Click on this tab to go to the card panel.";
    case 10:
        return "Choose whether to display all animations. This setting affects many game animations as well as win "
               "animations.";
    case 11:
        return IsWin32s ? "Background music is not available in Windows 3.1."
                        : "Choose whether you want to hear background music. This setting does not affect other "
                          "sound settings such as sound effects or character speech.";
    case 12:
        return "Choose whether to hear sound effects during a game.  This setting does not affect other sound "
               "settings such as background music or character speech.";
    case 13:
        return "This slider adjusts the overall speed of all games. While this product was designed to run well on "
               "most computers, you may need to adjust the speed to better fit your computer's performance or your "
               "speed preference.";
    case 14:
        return "This is the \"attitude meter\" and controls how often the characters speak and say humorous lines.  "
               "Be careful not to give the characters more \"tude\" than you can handle...";
    case 15:
        return IsWin32s ? "Background music is not available in Windows 3.1."
                        : "Select a musical piece from the list to hear it as background music.  You can only choose "
                          "a piece when you are playing a game.";
    case 16:
        return "Choose whether you want the animated characters to talk.  This setting does not affect other sound "
               "settings such as sound effects or background music.";
    case 30:
        // The room is tested before the general text, because in these two games a background
        // chosen here does not simply take effect.
        if (room == kRoomGoFish)
            return "Changes made here will not appy to Go Fish.";
        if (room == kRoomWar)
            return "To use these backgrounds, select the \"Normal\" background option in the War Settings dialog.";
        return "Choose a new background from this list.";
    // The card back list and the card faces share the two room texts and part again at the end,
    // where 40 means the backs and 41 the faces.
    case 40:
    case 41:
        if (room == kRoomGoFish)
            return "To use these cards, select \"Use regular cards\" in Settings.";
        if (room == kRoomMemoryMatch)
            return "Changes made here will not apply to Memory Match.";
        return code == 40 ? "Choose a new card back design from this list."
                          : "Click a button in this area to choose the look of the card faces.";
    // A code added to HelpAt's table without a case here ends up as null, the same result as
    // pointing at nothing.
    default:
        return nullptr;
    }
}

}  // namespace

// Run this after the page builders: AddHelpPane reads tabs_, and a pane made while its tab is
// still null is not attached to a page.
void ControlsDialog::BuildHelpPanes() {
    AddHelpPane(CONTROLS_TAB, 262, 179, 213, 121);
    AddHelpPane(BACKGROUNDS_TAB, 265, 234, 210, 60);
    AddHelpPane(CARDS_TAB, 265, 234, 210, 60);
}

void ControlsDialog::AddHelpPane(int tab, int x, int y, int width, int height) {
    // An existing box means the pane was built before, so a second call changes nothing.
    if (helpBoxes_[tab])
        return;
    kelTab* page = tabs_[tab];
    AddPageBox(page, &helpBoxes_[tab], "Help / Info", x, y, width, height, 3);
    // The text object is made here because AddPageText would fill an empty slot with a plain
    // kelText, which lacks the HandleEvent override that updates the help.
    if (!helpTexts_[tab] && !(helpTexts_[tab] = new ControlsHelpText))
        return;
    // AddPageText takes a kelText**, so a local pointer stands in for the member. It is not null,
    // so AddPageText keeps the object and helpTexts_ stays correct.
    kelText* text = helpTexts_[tab];
    text->SetLineHeight(12);
    AddPageText(page, &text, "", 4, x + 10, y + 20, width - 20, height);
}

// The table is rebuilt from the current pointers on every call, as controls may not exist yet.
// Parts of one setting share a code: the speed knob, its track and the "Slow" and "Fast" labels
// are 13 alike.
const char* ControlsDialog::HelpAt(kelEvent* event) const {
    kelFeature* speedTrack = speed_ ? speed_->GetTrack() : nullptr;
    kelFeature* attitudeTrack = attitude_ ? attitude_->GetTrack() : nullptr;
    kelFeature* meter = attitude_ ? attitude_->GetMeter() : nullptr;
    const HoverEntry entries[] = {
        {okay_, 0},
        {cancel_, 1},
        {apply_, 2},
        {tabs_[CONTROLS_TAB], 3},
        {tabs_[BACKGROUNDS_TAB], 5},
        {tabs_[CARDS_TAB], 6},
        {animations_.on, 10},
        {animations_.off, 10},
        {music_.on, 11},
        {music_.off, 11},
        {sound_.on, 12},
        {sound_.off, 12},
        {speed_, 13},
        {speedTrack, 13},
        {slow_, 13},
        {fast_, 13},
        {attitude_, 14},
        {meter, 14},
        {attitudeTrack, 14},
        {serious_, 14},
        {talkative_, 14},
        {musicList_ ? musicList_->GetFrame() : nullptr, 15},
        {speech_.on, 16},
        {speech_.off, 16},
        {backgrounds_ ? backgrounds_->GetFrame() : nullptr, 30},
        {cardBacks_ ? cardBacks_->GetFrame() : nullptr, 40},
        {cardFacesBox_, 41},
    };
    // The count comes from the array itself, so a new row needs no other change here.
    int code = FindHovered(entries, static_cast<int>(sizeof entries / sizeof entries[0]), event);
    if (code < 0)
        return nullptr;
    kelGame* game = CurrentGame();
    return TextOfCode(code, tabGroup_ ? tabGroup_->GetCheckedValue() : -1, game ? game->GetRoomNumber() : -1);
}

// Each of the three help texts asks the dialog about the whole set of controls, not just those of
// its own tab. The result is 0 whether or not a text was found.
int ControlsHelpText::HandleEvent(kelEvent* event) {
    if (ControlsDialog* dialog = CurrentControlsDialog())
        ShowHoverText(this, dialog->HelpAt(event), event);
    return 0;
}
