/*
 * Builds and runs the dialog that introduces one game with tabbed pages of text and pictures.
 * OpenGettingStarted keeps the dialog in g_gs, through which the buttons, the check box and the
 * help line reach it. Build makes the fixed frame, then the tabs from the game's topics, then the
 * elements that a layout table places. Captions and texts are cut out of one long string by
 * numbered markers. The Players and Settings buttons only hide the dialog, while Play! closes it.
 */
#include "dialogs/GettingStarted.h"

#include <cstdio>
#include <cstring>

#include "controls/EditBox.h"
#include "controls/HoverHelp.h"
#include "dialogs/DialogParts.h"
#include "dialogs/Rules.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
#include "scene/kelRect.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"

namespace {

// Set by OpenGettingStarted, not by the constructor; cleared by Close or the destructor.
GSDialog* g_gs = nullptr;
// Updates since the green frame last toggled (one count for the program).
int g_blink = 0;

constexpr int kPlayerPictures = 25259;
constexpr int kLastPlayerCel = 24;
// A full blink, shown and hidden, takes 40 updates.
constexpr int kBlinkUpdates = 20;
constexpr int kPageFont = 5;
constexpr int kPageLineHeight = 13;
constexpr int kElementPriority = 10;
constexpr int kHelpFont = 13;

// The buffer must hold 32 bytes. Solitaire is named here without asking the game; for other rooms
// the buffer is emptied first, so that it is a valid string even when there is no game.
void GameName(int game, char* out) {
    if (game == kRoomSolitaire) {
        std::snprintf(out, 32, "Solitaire");
        return;
    }
    out[0] = 0;
    if (Game* g = TheGame())
        g->GetGameName(game, out);
}

void ShowEach(std::initializer_list<kelFeature*> features) {
    for (kelFeature* f : features)
        if (f)
            f->Show();
}

}  // namespace

GSDialog* CurrentGSDialog() { return g_gs; }

GSDialog* OpenGettingStarted(int game) {
    // A dialog hidden by its Players or Settings button is still registered and is shown again as
    // it was built; the game argument counts only for a new one.
    if (g_gs) {
        g_gs->Show();
        return g_gs;
    }
    // The opener makes it the current dialog before it is built.
    g_gs = new GSDialog(game, true);
    GSDialog* dialog = OpenWithPicture(g_gs, GSDialog::kPicture);
    if (dialog && ScriptLogActive()) {
        char name[32], line[64];
        GameName(game, name);
        std::snprintf(line, sizeof line, "dialogs: Getting Started %s", name);
        ScriptLog(line);
    }
    return dialog;
}

// ---- reading the store -------------------------------------------------------------------

void GSDialog::GetHelpTopic(int section, char* out) {
    // A topic stands between two copies of its marker: in "#7#Deal#7#" section 7 yields "Deal". If
    // either marker is missing, the result stays empty. The caller's buffer must hold kTopicSize
    // bytes.
    if (!out)
        return;
    out[0] = 0;
    char marker[16];
    std::snprintf(marker, sizeof marker, "#%hd#", static_cast<short>(section));
    const char* first = std::strstr(gs::HelpTopicText, marker);
    if (!first)
        return;
    const char* text = first + std::strlen(marker);
    const char* end = std::strstr(text, marker);
    if (!end)
        return;
    size_t n = static_cast<size_t>(end - text);
    // A longer topic is cut so that the closing zero still fits.
    if (n > kTopicSize - 1)
        n = kTopicSize - 1;
    std::memcpy(out, text, n);
    out[n] = 0;
}

// ---- the buttons ---------------------------------------------------------------------------

void GSCloseButton::Click() {
    if (BoardRoom* room = CurrentBoardRoom())
        room->IdleChatter(1);
    if (GSDialog* dialog = CurrentGSDialog())
        dialog->Close(this);
}

void GSCheckBox::Click() {
    GSDialog* dialog = CurrentGSDialog();
    Game* game = TheGame();
    if (!dialog || !game)
        return;
    int at = dialog->GetGame();
    // The record is written only for game numbers 0 to 19, one byte each.
    if (at < 0 || at >= 20)
        return;
    // The click operation runs before the box toggles.
    game->Record().bytes[urec::kGettingStarted + at] = IsChecked() ? 0 : 1;
    game->SaveUserRecord();
}

// Hides the dialog without Close, so g_gs stays set and a later OpenGettingStarted brings the same
// dialog back.
void GSPlayersButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (GSDialog* dialog = CurrentGSDialog())
        dialog->Hide();
    if (Game* game = TheGame())
        game->ShowPlayersDialog();
}

void GSSettingsButton::Click() {
    // Asked before anything changes, so that a refused click leaves the dialog on screen.
    if (RefuseSolitaireWithoutSettings())
        return;
    SetButtonState(BUTTON_NORMAL);
    if (GSDialog* dialog = CurrentGSDialog())
        dialog->Hide();
    OpenRulesDialog();
}

int GSHelpText::HandleEvent(kelEvent* event) {
    if (GSDialog* dialog = CurrentGSDialog())
        ShowHoverText(this, dialog->HelpAt(event), event);
    return 0;
}

// ---- the dialog ----------------------------------------------------------------------------

GSDialog::GSDialog(int game, bool modal) : kelDialogBox(0, modal), game_(static_cast<int16_t>(game)) {}

// Pictures, texts and tabs are deleted by their counts, so each count must match the slots filled.
// The fade only borrows playersA_ and playersB_.
GSDialog::~GSDialog() {
    kelFeature* owned[] = {nameText_, pageFrame_, darkLine_, lightLine_,  pictureFrame_, playersA_,
                           playersB_, help_,      check_,    secondLine_, play_,         playFrame_,
                           playersBox_, settingsBox_, playersButton_, settingsButton_};
    for (kelFeature* f : owned)
        delete f;
    for (int i = 0; i < pictureCount_; ++i)
        delete pictures_[i];
    for (int i = 0; i < textCount_; ++i)
        delete texts_[i];
    for (int i = 0; i < tabCount_; ++i)
        delete tabs_[i];
    delete tabGroup_;
    if (g_gs == this)
        g_gs = nullptr;
}

// The order matters: BuildTabs shows the name text that BuildFrame makes, and BuildLayout looks up
// each record's page among the tabs that BuildTabs made.
void GSDialog::Build() {
    SetDragBarHeight(-1);
    BuildFrame();
    BuildTabs();
    BuildLayout();
}

void GSDialog::BuildFrame() {
    // Memory Match and Solitaire run the players' pictures through cels 10 to 24, the other games
    // through 0 to 24.
    firstPictureCel_ = game_ == kRoomMemoryMatch || game_ == kRoomSolitaire ? 10 : 0;
    char name[32];
    GameName(game_, name);
    char starting[48];
    std::snprintf(starting, sizeof starting, "starting %s", name);
    Game* game = TheGame();

    if (!check_ && (check_ = new GSCheckBox)) {
        // Its label and the second line stand 12 pixels apart (the line
        // height comes with the label's font).
        check_->SetLabel("");
        if (kelText* label = check_->GetLabel())
            label->SetLineHeight(12);
    }
    AddCheckBox(check_, 25003, 330, 392, 5, "Always show this dialog when", 22, 22, 22,
                game && game->ShowGettingStartedFlag(game_), true);
    if (check_) {
        check_->SetLabelOffset(23, 0);
        check_->SetPosition(330, 392);
    }
    // Continues the check box's label as a separate text; for Solitaire the two read "Always show
    // this dialog when starting Solitaire".
    if (!secondLine_ && (secondLine_ = new kelText))
        secondLine_->SetLineHeight(12);
    AddText(secondLine_, starting, 22, 150, 30, 353, 404, 8, ALIGN_LEFT | ALIGN_TOP);
    if (!play_)
        play_ = new GSCloseButton;
    AddFrameButton(this, play_, 25009, 512, 390, "Play!", 13);
    if (play_)
        play_->SetAltHotkey(27);
    // Above the green frame that blinks behind it.
    if (play_)
        play_->SetPriority(10);
    if (!nameText_)
        nameText_ = new kelText;
    AddText(nameText_, name, 2, 150, 20, 435, 3, 8, ALIGN_RIGHT | ALIGN_VCENTER);
    if (nameText_)
        nameText_->Hide();
    if (!pageFrame_ && (pageFrame_ = new EmbossedRect)) {
        pageFrame_->SetPlane(this);
        pageFrame_->SetPosition(14, 35);
        pageFrame_->SetSize(577, 247);
        pageFrame_->Init();
        pageFrame_->SetPriority(2);
    }
    if (!pictureFrame_ && (pictureFrame_ = new EmbossedRect)) {
        pictureFrame_->SetPlane(this);
        pictureFrame_->SetPosition(25, 310);
        pictureFrame_->SetSize(62, 54);
        pictureFrame_->Init();
        pictureFrame_->SetPriority(3);
    }
    // Both views lie on the same spot. A begins opaque and B transparent, which must hold until
    // the fade runs, since a first Step past the end of a cycle sets no alpha.
    for (kelView** slot : {&playersA_, &playersB_}) {
        if (*slot || !(*slot = new kelView))
            continue;
        kelView* v = *slot;
        v->SetPlane(this);
        v->SetView(kPlayerPictures);
        v->SetCel(firstPictureCel_);
        v->SetPosition(25, 314);
        v->Init();
        v->SetPriority(6);
        v->SetAlpha(slot == &playersA_ ? 255 : 0);
    }
    if (!help_ && (help_ = new GSHelpText))
        help_->SetLineHeight(12);
    // A narrow face of the help font's size: the longest help takes two lines.
    AddText(help_, "This is the help text", kHelpFont, 275, 30, 17, 387, 10, ALIGN_LEFT | ALIGN_TOP);
    // Two lines, each one pixel wide, stand side by side, dark at x 300 and light at 301, and
    // together look like a groove down the page.
    const struct {
        kelRect** slot;
        int x, y, priority;
        uint32_t colour;
    } lines[2] = {{&darkLine_, 300, 46, 15, 0xA1A1A1}, {&lightLine_, 301, 45, 16, 0xFBFBFB}};
    for (const auto& l : lines) {
        if (*l.slot || !(*l.slot = new kelRect))
            continue;
        kelRect* r = *l.slot;
        r->SetPlane(this);
        r->SetFrameColorRGB(l.colour);
        r->SetPosition(l.x, l.y);
        r->SetSize(1, 230);
        r->Init();
        r->SetPriority(l.priority);
    }
    if (!playFrame_ && (playFrame_ = new kelRect)) {
        playFrame_->SetPlane(this);
        playFrame_->SetFillColor(0, 200, 0);
        // Play! stands at 512, 390. Starting 3 pixels further left and up and adding 6 to each
        // dimension leaves a border of 3 all round; without a button the frame is 80 by 30.
        playFrame_->SetPosition(509, 387);
        playFrame_->SetSize((play_ ? play_->GetWidth() : 74) + 6, (play_ ? play_->GetHeight() : 24) + 6);
        playFrame_->Init();
        playFrame_->SetPriority(5);
    }
    fade_.a = playersA_;
    fade_.b = playersB_;
    fade_.celA = fade_.celB = static_cast<int16_t>(firstPictureCel_);
    fade_.start = 0;
    textCount_ = pictureCount_ = 0;
}

void GSDialog::BuildTabs() {
    if (nameText_)
        nameText_->Show();
    const int16_t* topics = nullptr;
    int count = gs::GameTabs(game_, &topics);
    if (!tabGroup_ && (tabGroup_ = new kelTabGroup)) {
        tabGroup_->SetPlane(this);
        tabGroup_->Init();
        tabGroup_->SetTabFonts(5, 6, 2, 3);
    }
    int x = 4;
    for (int i = 0; i < count && i < kMaxTabs; ++i) {
        char caption[kTopicSize];
        GetHelpTopic(topics[i], caption);
        kelTab* tab = new kelTab(i, false);
        tabs_[tabCount_++] = tab;
        if (!tab)
            continue;
        tab->SetPlane(this);
        if (tabGroup_)
            tabGroup_->AddTab(tab);
        tab->Init();
        tab->SetLabel(caption);
        tab->SetView(i == 0 ? 25146 : 25018);
        tab->SetPosition(x, 6);
        tab->SetPriority(3);
        tab->Enable();
        tab->Uncheck();
        tab->Show();
        // The next tab starts where this one ends, so the width is read after label and view are
        // set. Widths of 80 and 100 would put the first three tabs at 4, 84 and 184.
        x += tab->GetWidth();
    }
}

void GSDialog::BuildLayout() {
    const GSLayoutRecord* r = gs::GameLayout(game_);
    // The table must end with GS_END; a null table adds nothing. A page number outside the tabs
    // made leaves page null, and a text or picture is then tied to no tab.
    for (; r && r->kind != GS_END; ++r) {
        kelTab* page = r->page >= 0 && r->page < tabCount_ ? tabs_[r->page] : nullptr;
        switch (r->kind) {
        case GS_TEXT: {
            // This break leaves only the switch: with the array full, more texts are dropped but
            // later records are still read.
            if (textCount_ >= kMaxElements)
                break;
            char text[kTopicSize];
            GetHelpTopic(r->topic, text);
            kelText* t = new kelText;
            texts_[textCount_++] = t;
            if (!t)
                break;
            t->SetPlane(this);
            if (page)
                page->AddPageFeature(t);
            t->SetText(text);
            t->Init();
            // Set before the font, because the line height takes effect with it.
            t->SetLineHeight(kPageLineHeight);
            t->SetFont(kPageFont);
            t->SetPosition(r->left, r->top);
            t->SetWidth(r->right - r->left);
            t->SetHeight(r->bottom - r->top);
            t->SetPriority(kElementPriority);
            break;
        }
        case GS_PICTURE: {
            if (pictureCount_ >= kMaxElements)
                break;
            kelView* v = new kelView;
            pictures_[pictureCount_++] = v;
            if (!v)
                break;
            v->SetPlane(this);
            if (page)
                page->AddPageFeature(v);
            v->SetView(r->picture);
            v->SetCel(r->cel);
            v->SetPosition(r->left, r->top);
            v->Init();
            v->SetPriority(kElementPriority);
            break;
        }
        // Each kind has one member, so a second record of that kind reuses the box. Boxes and
        // buttons are not tied to the record's page.
        case GS_PLAYERS_BOX:
        case GS_SETTINGS_BOX: {
            kelGroupBox** slot = r->kind == GS_PLAYERS_BOX ? &playersBox_ : &settingsBox_;
            if (!*slot)
                *slot = new kelGroupBox;
            AddGroupBox(*slot, r->kind == GS_PLAYERS_BOX ? "Players" : "Settings", 2, r->left, r->top,
                        r->right - r->left, r->bottom - r->top, 3);
            break;
        }
        case GS_PLAYERS_BUTTON:
        case GS_SETTINGS_BUTTON: {
            kelButton* b;
            if (r->kind == GS_PLAYERS_BUTTON)
                b = playersButton_ ? playersButton_ : (playersButton_ = new GSPlayersButton);
            else
                b = settingsButton_ ? settingsButton_ : (settingsButton_ = new GSSettingsButton);
            AddButton(b, 25010, r->left, r->top, kElementPriority, "Click Here", 2, 3, -1);
            if (b)
                b->Enable();
            break;
        }
        default:
            break;
        }
    }
}

void GSDialog::Show() {
    kelDialogBox::Show();
    ShowEach({check_, secondLine_, play_, nameText_, pageFrame_, pictureFrame_, playersA_, playersB_, help_,
              darkLine_, lightLine_, playFrame_, playersBox_, settingsBox_, playersButton_, settingsButton_});
    for (int i = 0; i < pictureCount_; ++i)
        ShowEach({pictures_[i]});
    for (int i = 0; i < textCount_; ++i)
        ShowEach({texts_[i]});
    // Comes last, after the elements of all pages have been shown, so that the tab group acts on
    // the finished set.
    if (tabCount_ > 0 && tabGroup_)
        tabGroup_->SelectValue(0);
}

void GSDialog::Update() {
    if (!g_gs)
        return;
    kelDialogBox::Update();
    fade_.Step(firstPictureCel_, kLastPlayerCel, 4, scene::TimeMs());
    // The count is not reset when a dialog opens, so the first change may come before 20 updates.
    if (++g_blink >= kBlinkUpdates) {
        g_blink = 0;
        if (playFrame_) {
            if (playFrame_->IsHidden())
                playFrame_->Show();
            else
                playFrame_->Hide();
        }
    }
}

void GSDialog::Close(kelButton* from) {
    // Unlike mere hiding, this disposes the dialog and clears g_gs, so the next OpenGettingStarted
    // builds a new one for its game.
    CloseFrom(this, from);
    if (g_gs == this)
        g_gs = nullptr;
}

const char* GSDialog::HelpAt(kelEvent* event) const {
    // The numbers are the case labels below, and the 4 passed to FindHovered is this table's
    // length, so they must change together. A box that the layout does not ask for is null here.
    const HoverEntry entries[] = {{play_, 0}, {playersBox_, 1}, {settingsBox_, 2}, {check_, 3}};
    switch (FindHovered(entries, 4, event)) {
    case 0:
        return "Click this button to close this dialog box.";
    case 1:
        return "You can also change the players by selecting the Players item from the Game menu.";
    case 2:
        return "You can also change the play options by selecting the Settings item from the Game menu.";
    case 3:
        return "Select this check box if you always want to see this dialog box before playing.";
    default:
        return nullptr;
    }
}
