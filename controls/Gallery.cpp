/*
 * Builds a room that shows the controls side by side and reports what is done to them in a status
 * line and the script log. Small subclasses of the control classes forward clicks, selections,
 * drags and scrolling to the GalleryRoom they were made with, which answers in Act, ListSelected,
 * SliderMoved and Scrolled. OpenGallery puts the room in place of the game's current one and then
 * calls Init, which fills the first plane group by group and makes the status text last. The
 * controls call the room through a plain pointer without testing it, so it has to exist for as
 * long as they receive events.
 */
#include "controls/Gallery.h"

#include <cstdio>

#include "controls/EditBox.h"
#include "controls/kelButton.h"
#include "controls/kelCheckBox.h"
#include "controls/kelDialogBox.h"
#include "controls/kelListBox.h"
#include "controls/kelListBoxEx.h"
#include "controls/kelScrollBox.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelRect.h"
#include "scene/kelText.h"

namespace {
constexpr int kOkPicture = 25009;
constexpr int kSecondaryPicture = 25010;
constexpr int kCheckPicture = 25003;
constexpr int kRadioPicture = 25004;
constexpr int kTabPicture = 25147;
constexpr int kListFrame = 25141;
constexpr int kSliderTrack = 25012;
constexpr int kSliderKnob = 25013;
constexpr int kDialogPicture = 25360;

constexpr int kFont = 2;
constexpr int kHighlightFont = 3;
constexpr int kDisabledFont = 8;
constexpr int kSmallFont = 4;
constexpr int kRowFont = 5;
constexpr int kHeadingFont = 14;
constexpr int kSelectedRowFont = 22;   // white, for the dark selection

// The constructor stores the new room here and the destructor clears it.
GalleryRoom* g_gallery = nullptr;

const char* const kGames[] = {"Bridge",  "Crazy Eights", "Cribbage", "Euchre", "Gin Rummy",
                              "Go Fish", "Hearts",       "Memory Match", "Old Maid", "Pinochle",
                              "Poker",   "Spades",       "War"};
const char* const kSolitaires[] = {"Aces Up", "Baker's Dozen", "Canfield", "Four Free", "Golf",
                                   "Klondike", "Pyramid", "Spider", "Yukon"};
// BuildTabs loops over six names and Act checks its index against the same count, so a change in
// length has to be made in all three places. The three speeds below are tied to BuildToggles and
// Act in the same way.
const char* const kTabs[] = {"Hearts", "Spades", "Bridge", "Poker", "Cribbage", "War"};
const char* const kSpeeds[] = {"Slow", "Normal", "Fast"};

// Makes a text on the plane and shows it. Callers keep the result only when they need to change
// the text later or attach it to a tab.
kelText* AddText(kelPlane* plane, int font, const char* text, int x, int y, int w, int h, int priority,
                 int alignment = ALIGN_LEFT | ALIGN_VCENTER) {
    auto* t = new kelText;
    if (!t)
        return nullptr;
    t->SetPlane(plane);
    t->Setup(font, text, w, h, x, y, priority, alignment);
    t->Show();
    return t;
}

// Position and size are set before Init because Init places the frame's parts from them. The
// priority follows, when the parts exist to receive it: they end up at 1 to 3, below the controls
// at 4 and more.
kelGroupBox* AddGroup(kelPlane* plane, const char* caption, int x, int y, int w, int h) {
    auto* g = new kelGroupBox;
    if (!g)
        return nullptr;
    g->SetPlane(plane);
    g->SetPosition(x, y);
    g->SetSize(w, h);
    g->SetCaption(caption);
    g->SetCaptionFont(kFont);
    g->Init();
    g->SetPriority(1);
    g->Show();
    return g;
}
}  // namespace

// ---- the controls, each telling the room what happened ----------------------------

class GalleryButton : public kelButton {
public:
    GalleryButton(GalleryRoom* room, int action) : room_(room), action_(action) {}
    // Buttons have no value to report, so Act gets 0 and goes by the action alone.
    void Click() override { room_->Act(action_, 0); }

private:
    GalleryRoom* room_;
    int action_;
};

class GalleryCheck : public kelCheckBox {
public:
    GalleryCheck(GalleryRoom* room, int action, bool checked) : kelCheckBox(checked), room_(room), action_(action) {}
    // Click sees the state before the click: the box is about to flip.
    void Click() override { room_->Act(action_, IsChecked() ? 0 : 1); }

private:
    GalleryRoom* room_;
    int action_;
};

class GalleryRadio : public kelRadioButton {
public:
    // The value is the index into kSpeeds. The button starts unchecked, and BuildToggles checks
    // one after it has joined the group.
    GalleryRadio(GalleryRoom* room, int value) : kelRadioButton(value, false), room_(room) {}
    void Click() override { room_->Act(GalleryRoom::kSpeed, GetValue()); }

private:
    GalleryRoom* room_;
};

class GalleryTab : public kelTab {
public:
    GalleryTab(GalleryRoom* room, int value) : kelTab(value, false), room_(room) {}
    void Click() override { room_->Act(GalleryRoom::kTab, GetValue()); }

private:
    GalleryRoom* room_;
};

class GalleryList : public kelListBox {
public:
    explicit GalleryList(GalleryRoom* room) : room_(room) {}
    // The row's text is passed on untested, since ListSelected writes "nothing" for a null or
    // empty one.
    void OnSelect(int index) override { room_->ListSelected("list", GetTextAt(index)); }

private:
    GalleryRoom* room_;
};

class GalleryListEx : public kelListBoxEx {
public:
    explicit GalleryListEx(GalleryRoom* room) : room_(room) {}
    void OnSelect(int index) override { room_->ListSelected("styled list", GetTextAt(index)); }

private:
    GalleryRoom* room_;
};

class GallerySlider : public kelSlider {
public:
    explicit GallerySlider(GalleryRoom* room) : kelSlider(true), room_(room) {}
    // Movement during a drag updates only the label; the drop is reported separately by
    // HandleEvent.
    void OnSlide(int offset, int) override { room_->SliderMoved(offset, false); }
    int HandleEvent(kelEvent* event) override {
        // A drop is recognised by comparing the dragging state around the base class's handling:
        // dragging before and not after means that this event ended the drag.
        bool was = IsDragging();
        int claimed = kelSlider::HandleEvent(event);
        if (was && !IsDragging())
            room_->SliderMoved(GetValue(), true);
        return claimed;
    }

private:
    GalleryRoom* room_;
};

// A horizontal bar over 21 positions, one at a time.
class GalleryScroll : public kelScrollBox {
public:
    explicit GalleryScroll(GalleryRoom* room) : kelScrollBox(true), room_(room) {}
    // With a page of 1, the 21 items give positions 0 to 20, the range that ScrollTo clamps to;
    // the numbers must change together.
    int GetItemCount() override { return 21; }
    int GetPageSize() override { return 1; }
    // Direction 1 goes back towards 0 and any other goes forward. ScrollTo does the clamping, so a
    // step of 1 forward from 20 asks for 21 and stays at 20.
    void Scroll(int direction, int amount) override { ScrollTo(direction == 1 ? position_ - amount : position_ + amount); }
    void ScrollTo(int position) override {
        position = position < 0 ? 0 : (position > 20 ? 20 : position);
        // The thumb is placed before the test for a change, so it goes to the clamped position
        // even when the value stays the same. The room hears only of real changes.
        SetThumbPosition(position);
        if (position != position_) {
            position_ = position;
            room_->Scrolled(position_);
        }
    }

private:
    GalleryRoom* room_;
    int position_ = 0;
};

// ---- the room -------------------------------------------------------------------

GalleryRoom::GalleryRoom() { g_gallery = this; }

GalleryRoom::~GalleryRoom() {
    // Not features: the groups are deleted here, their buttons with the plane.
    delete speed_;
    delete tabs_;
    // A gallery made later may have taken the pointer over, and then it must stay.
    if (g_gallery == this)
        g_gallery = nullptr;
}

// Null while there is no gallery.
GalleryRoom* CurrentGallery() { return g_gallery; }

void GalleryRoom::Init() {
    kelRoom::Init();
    kelPlane* plane = FirstPlane();
    auto* back = new kelRect;
    back->SetPlane(plane);
    back->Init();
    back->SetSize(640, 480);
    back->SetFillColorRGB(0xC9D1DA);
    // Far below the other priorities in the room, so the background stays behind everything.
    back->SetPriority(-100);
    back->Show();
    AddText(plane, kHeadingFont, "Controls", 20, 8, 600, 22, 2);
    BuildButtons();
    BuildToggles();
    BuildEditAndSlider();
    BuildTabs();
    BuildLists();
    // Until this text exists, SetStatus only stores and logs its message.
    statusText_ = AddText(plane, kFont, "", 20, 456, 600, 18, 2);
    SetStatus("Ready");
}

void GalleryRoom::BuildButtons() {
    kelPlane* plane = FirstPlane();
    AddGroup(plane, "Buttons", 20, 42, 290, 102);
    // Hotkeys are character codes, 13 for Enter and 27 for Escape, with 0 where a button is given
    // none. Front lies 26 pixels right of Back and 18 below it at the higher priority, so it is
    // the upper one where the two overlap.
    struct Def {
        int action, picture, x, y, priority, hotkey, alt;
        const char* label;
    } defs[] = {
        {kOk, kOkPicture, 32, 56, 5, 13, 'o', "OK"},
        {kCancel, kSecondaryPicture, 114, 56, 5, 27, 0, "Cancel"},
        {kLocked, kSecondaryPicture, 196, 56, 5, 'l', 0, "Locked"},
        {kRepeat, kSecondaryPicture, 32, 100, 5, 'r', 0, "Repeat"},
        {kBack, kSecondaryPicture, 196, 92, 5, 0, 0, "Back"},
        {kFront, kOkPicture, 222, 110, 7, 0, 0, "Front"},
        {kDialog, kSecondaryPicture, 20, 420, 5, 'g', 0, "Dialog"},
        {kMessage, kSecondaryPicture, 102, 420, 5, 'm', 0, "Message"},
    };
    for (const Def& d : defs) {
        auto* b = new GalleryButton(this, d.action);
        if (!b)
            continue;
        b->SetPlane(plane);
        b->InitLabeled(kFont, d.label, d.picture, d.x, d.y, d.priority);
        b->SetLabelFonts(kFont, kHighlightFont, kDisabledFont);
        b->SetHotkey(d.hotkey);
        b->SetAltHotkey(d.alt);
        if (d.action == kRepeat)
            b->SetRepeat(10, 10);
        b->Show();
        if (d.action == kLocked)
            b->Disable();
    }
    // Kept in a field because Act rewrites it with each click of Repeat.
    repeatText_ = AddText(plane, kSmallFont, "Repeats: 0", 114, 100, 76, 24, 3);
}

void GalleryRoom::BuildToggles() {
    kelPlane* plane = FirstPlane();
    AddGroup(plane, "Check boxes and radio buttons", 20, 158, 290, 104);
    struct Def {
        int action, y;
        bool checked, enabled;
        const char* label;
    } defs[] = {
        {kSound, 174, true, true, "Sound effects"},
        {kMusic, 198, false, true, "Music"},
        {kLockedBox, 222, true, false, "Locked"},
    };
    for (const Def& d : defs) {
        auto* box = new GalleryCheck(this, d.action, d.checked);
        if (!box)
            continue;
        box->SetPlane(plane);
        box->SetLabelOffset(20, 0);
        box->InitLabeled(kFont, d.label, kCheckPicture, 34, d.y, 5);
        box->SetLabelFonts(kFont, kHighlightFont, kDisabledFont);
        box->Show();
        if (!d.enabled)
            box->Disable();
    }
    // The group only ties the radio buttons together and is not on the plane, so the room keeps it
    // for its destructor.
    speed_ = new kelButtonGroup;
    for (int i = 0; i < 3; ++i) {
        auto* radio = new GalleryRadio(this, i);
        if (!radio || !speed_)
            continue;
        speed_->AddButton(radio);
        radio->SetPlane(plane);
        radio->SetLabelOffset(20, 0);
        // Rows at 174, 198 and 222, level with the three check boxes on the left.
        radio->InitLabeled(kFont, kSpeeds[i], kRadioPicture, 180, 174 + 24 * i, 5);
        radio->SetLabelFonts(kFont, kHighlightFont, kDisabledFont);
        radio->Show();
        // Normal is the starting speed, and also the one Act falls back to for a value out of
        // range.
        if (i == 1)
            radio->Check();
    }
}

void GalleryRoom::BuildEditAndSlider() {
    kelPlane* plane = FirstPlane();
    AddGroup(plane, "Edit box", 20, 278, 290, 56);
    AddText(plane, kFont, "Name:", 34, 298, 50, 20, 3);
    // The edit box brings only text and caret, so this white rectangle serves as its field. It is
    // 200 wide at 88 and the text 190 wide at 93, which leaves 5 pixels on either side; priority 3
    // keeps it behind the text at 4.
    auto* well = new kelRect;
    well->SetPlane(plane);
    well->Init();
    well->SetSize(200, 20);
    well->SetPosition(88, 298);
    well->SetFillColorRGB(0xFFFFFF);
    well->SetFrameColorRGB(0x6A7480);
    well->SetPriority(3);
    well->Show();
    edit_ = new EditBox;
    if (edit_) {
        edit_->SetPlane(plane);
        edit_->Setup(kFont, "", 190, 20, 93, 298, 4, ALIGN_LEFT | ALIGN_VCENTER);
        // Well under the edit box's own limit of 254, so this is the one that stops typing.
        edit_->SetMaxLength(20);
        edit_->Show();
    }

    AddGroup(plane, "Slider", 20, 350, 290, 56);
    auto* slider = new GallerySlider(this);
    if (slider) {
        slider->SetPlane(plane);
        slider->SetView(kSliderKnob);
        slider->Init();
        slider->SetPriority(4);
        slider->SetPosition(36, 372);
        // The range begins at 36, the x the knob was just given, so the slider starts at its low
        // end in step with the label's 0.
        slider->SetRange(36, 210);
        slider->SetTrack(kSliderTrack, 34, 370, 3);
        slider->Show();
    }
    sliderText_ = AddText(plane, kSmallFont, "Slider: 0", 232, 368, 70, 20, 3);
}

void GalleryRoom::BuildTabs() {
    kelPlane* plane = FirstPlane();
    AddGroup(plane, "Tabs", 330, 42, 290, 102);
    tabs_ = new kelTabGroup;
    if (!tabs_)
        return;
    tabs_->SetTabFonts(kSmallFont, kSmallFont, kFont, kHighlightFont);
    for (int i = 0; i < 6; ++i) {
        auto* tab = new GalleryTab(this, i);
        if (!tab)
            continue;
        tab->SetPlane(plane);
        tabs_->AddTab(tab);
        tab->Init();
        tab->SetLabel(kTabs[i]);
        tab->SetView(kTabPicture);
        // Two rows of three: the column is i % 3 and the row changes at 3. Cribbage, i = 4, gets x
        // = 342 + 72 = 414 and y = 71.
        tab->SetPosition(342 + 72 * (i % 3), i < 3 ? 54 : 71);
        tab->SetPriorityOffset(1);
        tab->Show();
        char page[48];
        std::snprintf(page, sizeof page, "The %s page.", kTabs[i]);
        // The six page texts share one place, so each is attached to its tab, whose selection
        // decides which is seen.
        kelText* text = AddText(plane, kFont, page, 342, 100, 266, 30, 3);
        tab->AddPageFeature(text);
    }
    // Selects Poker, index 3. This waits for the end of the loop because AddText has shown all six
    // pages on top of each other.
    tabs_->SelectValue(3);
}

void GalleryRoom::BuildLists() {
    kelPlane* plane = FirstPlane();
    AddGroup(plane, "List box", 330, 158, 290, 146);
    auto* list = new GalleryList(this);
    if (list) {
        list->SetPlane(plane);
        // The scroll bar takes the list's priority + 1 when it is made.
        list->SetPriority(4);
        list->Init();
        list->SetFrameView(kListFrame);
        list->SetFramePosition(342, 172);
        for (const char* name : kGames) {
            // The row joins the list before its own Init, here and in the styled list. Its
            // priority of 6 puts it above the list at 4 and the scroll bar at 5.
            auto* row = new kelListText;
            list->AddItem(row);
            row->Init();
            row->SetText(name);
            row->SetHeight(15);
            row->SetPriority(6);
        }
        list->Show();
    }

    AddGroup(plane, "Styled list box", 330, 318, 290, 100);
    auto* styled = new GalleryListEx(this);
    if (styled) {
        styled->SetPlane(plane);
        // A reference into the list, so these assignments set its style directly; they have to be
        // complete before Configure. The height of 75 holds five rows of 15.
        ListBoxExStyle& s = styled->Style();
        s.areaX = 342;
        s.areaY = 336;
        s.areaWidth = 170;
        s.areaHeight = 75;
        s.rowFont = kRowFont;
        s.selectedRowFont = kSelectedRowFont;
        s.backView = 25022;
        s.forwardView = 25019;
        s.thumbView = 25021;
        styled->Configure(nullptr);
        styled->SetPriority(3);
        for (const char* name : kSolitaires) {
            auto* row = new kelListTextEx;
            styled->AddItem(row);
            row->Init();
            row->SetText(name);
            row->SetHeight(15);
            row->SetPriority(8);
        }
        styled->Show();
    }
    AddText(plane, kSmallFont, "Nine solitaires, five at a time.", 520, 336, 92, 75, 3,
            ALIGN_LEFT | ALIGN_TOP);

    auto* bar = new GalleryScroll(this);
    if (bar) {
        bar->SetPlane(plane);
        bar->Init();
        bar->SetSize(190, 16);
        bar->SetPosition(342, 428);
        bar->SetPriority(4);
        bar->EnableScrolling();
        bar->Show();
        // Matches the initial position_ of 0, so there is no change to report to the room.
        bar->SetThumbPosition(0);
    }
    scrollText_ = AddText(plane, kSmallFont, "Position: 0", 540, 426, 80, 20, 3);
}

// Opens at most one dialog: dialog_ stays set until Act handles its OK or Cancel, and a call
// before then does nothing.
void GalleryRoom::OpenDialog() {
    if (dialog_)
        return;
    dialog_ = new kelDialogBox(true);
    if (!dialog_)
        return;
    dialog_->SetPicture(kDialogPicture);
    dialog_->Center();
    dialog_->SetTitle("A dialog", kFont);
    auto* prompt = new kelText;
    dialog_->AddText(prompt, "Type a name and press Enter:", kFont, 210, 40, 20, 50, 3,
                     ALIGN_LEFT | ALIGN_VCENTER);
    auto* well = new kelRect;
    // The dialog serves as the plane here, so the rectangle's coordinates are the dialog's own and
    // not those of the room's plane.
    well->SetPlane(dialog_);
    well->Init();
    well->SetSize(210, 20);
    well->SetPosition(20, 96);
    well->SetFillColorRGB(0xFFFFFF);
    well->SetFrameColorRGB(0x6A7480);
    well->SetPriority(3);
    well->Show();
    // Kept so that Act can read the typed name when OK is clicked.
    dialogEdit_ = new EditBox;
    dialog_->AddEditBox(dialogEdit_, "", kFont, 200, 20, 25, 96, 4, 20, ALIGN_LEFT | ALIGN_VCENTER);
    auto* ok = new GalleryButton(this, kDialogOk);
    // Enter here and Escape below work while the user types, because EditBox leaves both keys
    // unclaimed.
    ok->SetHotkey(13);
    dialog_->AddButton(ok, kOkPicture, 40, 217, 5, "OK", kFont, kHighlightFont, -1);
    auto* cancel = new GalleryButton(this, kDialogCancel);
    cancel->SetHotkey(27);
    dialog_->AddButton(cancel, kSecondaryPicture, 154, 217, 5, "Cancel", kFont, kHighlightFont, -1);
    dialog_->Show();
}

// Keeps the message, shows it if the status text exists, and logs it with the prefix "gallery: ".
void GalleryRoom::SetStatus(const std::string& text) {
    status_ = text;
    if (statusText_)
        statusText_->SetText(text.c_str());
    ScriptLog(("gallery: " + text).c_str());
}

// Answers the buttons, check boxes, radio buttons and tabs. The value matters only to the last
// three: 0 or 1 for a check box, an index for a speed or a tab.
void GalleryRoom::Act(int action, int value) {
    char line[96];
    switch (action) {
    case kOk:
        SetStatus("OK clicked");
        break;
    case kCancel:
        SetStatus("Cancel clicked");
        break;
    case kLocked:
        SetStatus("Locked clicked");
        break;
    case kRepeat:
        // Counts the click while formatting, so the label and the status show the same number.
        std::snprintf(line, sizeof line, "Repeats: %d", ++repeats_);
        if (repeatText_)
            repeatText_->SetText(line);
        SetStatus(line);
        break;
    case kBack:
        SetStatus("Back clicked");
        break;
    case kFront:
        SetStatus("Front clicked");
        break;
    case kSound:
    case kMusic:
    case kLockedBox:
        std::snprintf(line, sizeof line, "%s %s", action == kSound ? "Sound effects" : action == kMusic ? "Music" : "Locked",
                      value ? "on" : "off");
        SetStatus(line);
        break;
    case kSpeed:
        // An index outside the table is replaced before the lookup: a value of 3 reads "Speed
        // Normal". The tabs below fall back to the first name instead.
        std::snprintf(line, sizeof line, "Speed %s", kSpeeds[value < 0 || value > 2 ? 1 : value]);
        SetStatus(line);
        break;
    case kTab:
        std::snprintf(line, sizeof line, "Tab %s", kTabs[value < 0 || value > 5 ? 0 : value]);
        SetStatus(line);
        break;
    case kDialog:
        // With a dialog already open this changes nothing but the status.
        OpenDialog();
        SetStatus("Dialog open");
        break;
    case kDialogOk:
    case kDialogCancel:
        // The name is copied into the line before the dialog is disposed of, because the edit box
        // holding it belongs to that dialog.
        if (action == kDialogOk)
            std::snprintf(line, sizeof line, "Dialog OK, name \"%s\"", dialogEdit_ ? dialogEdit_->GetText() : "");
        else
            std::snprintf(line, sizeof line, "Dialog cancelled");
        // This runs inside the click of one of the dialog's own buttons, so the dialog is closed
        // through Dispose and not deleted here.
        if (dialog_)
            dialog_->Dispose();
        // Clearing both pointers lets OpenDialog make a new dialog and keeps Act from reading the
        // old edit box.
        dialog_ = nullptr;
        dialogEdit_ = nullptr;
        SetStatus(line);
        break;
    case kMessage: {
        int answer = ShowMessageBox(nullptr, "Do you like the controls?", "Question",
                                    MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
        // Any answer other than Yes counts as No.
        SetStatus(answer == IDYES ? "Message answered Yes" : "Message answered No");
        break;
    }
    default:
        break;
    }
}

// The first argument names the list, so choosing Hearts in the plain one gives "list Hearts".
void GalleryRoom::ListSelected(const char* which, const char* text) {
    SetStatus(std::string(which) + " " + (text && *text ? text : "nothing"));
}

void GalleryRoom::SliderMoved(int value, bool dropped) {
    char line[48];
    std::snprintf(line, sizeof line, "Slider: %d", value);
    if (sliderText_)
        sliderText_->SetText(line);
    // Only the drop reaches the status, so a long drag adds one line to the log and not one for
    // each movement.
    if (dropped)
        SetStatus(std::string("Slider dropped at ") + std::to_string(value));
}

void GalleryRoom::Scrolled(int position) {
    char line[48];
    std::snprintf(line, sizeof line, "Position: %d", position);
    if (scrollText_)
        scrollText_->SetText(line);
    SetStatus(line);
}

// Puts the gallery in place of the game's current room. Returns false, with the current room
// untouched, when there is no game or a modal plane is open.
bool OpenGallery(kelGame* game) {
    if (!game || (game->GetRoom() && game->GetRoom()->GetModalPlane()))
        return false;
    // The game's own room change disposes of the current room; the gallery
    // is no room of the game's, so it is put in place here.
    game->kelGame::ChangeRoom(kGalleryRoom);
    auto* room = new GalleryRoom;
    if (!room)
        return false;
    // SetRoom is called only if the game still has no room once the gallery has been constructed.
    if (!game->GetRoom())
        game->SetRoom(room);
    game->SetRoomNumber(kGalleryRoom);
    // Init comes last, when the game already has its room and room number.
    room->Init();
    return true;
}
