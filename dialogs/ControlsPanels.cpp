// The three pages of the Controls dialog and their controls' own behaviour.
#include <strings.h>

#include "controls/EditBox.h"
#include "controls/Owned.h"
#include "dialogs/Controls.h"
#include "platform/System.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"

namespace prefs {

// The rows are sorted by title after filling, so this order is not the one on screen. "Random"
// must stay last, because FillMusicList picks its font by table position, and must keep the number
// -1, which SelectStoredSong falls back on.
const Song kSongList[kSongs] = {
    {"Nature", 3503}, {"Anticipation", 3504}, {"Calm", 3505},   {"Detective", 3508},
    {"Eastern", 3509}, {"Snakey Vesk", 3510}, {"Winter", 3506}, {"Spring", 3513},
    {"Summer", 3512}, {"Fall", 3511},         {"Orbit", 3500},  {"Random", -1},
};

// A negative picture marks a row that is not a plain picture. FillBackgroundList gives those rows
// font 2, and SelectStoredBackground finds "Cabin" and "Space" by their negative values. The first
// entry's thumbnail is also the preview's starting view.
const Background kBackgroundList[kBackgrounds] = {
    {"Cityscape", 4006, 25029},
    {"Cubist", 4002, 25030},
    {"Green Felt", 4004, 25031},
    {"Green Marbled Paper", 4010, 25032},
    {"Knots", 4008, 25044},
    {"Metal", 4013, 25045},
    {"Nouveau", 4001, 25033},
    {"Pool of Leaves", 4009, 25034},
    {"Red Felt", 4015, 25035},
    {"Red Marbled Paper", 4011, 25036},
    {"Sandy Beach", 4003, 25037},
    {"Squares", 4019, 25038},
    {"Wild Horses", 4005, 25039},
    {"Zen", 4021, 25040},
    {"Marble H", 4007, 25101},
    {"Blue Marbled Paper", 4012, 25102},
    {"Music and Violin", 4014, 25103},
    {"Rust", 4016, 25104},
    {"Thatch", 4020, 25105},
    {"Weird Rocks", 4043, 25158},
    {"Mars", 4045, 25155},
    {"Steel Plate", 4046, 25156},
    {"Brown Gravel", 4047, 25153},
    {"Cabin", kCabinRow, 25160},
    {"Space", kSpaceRow, 25161},
    {"Blue Gravel", 4033, 25152},
    {"Sky", 4038, 25162},
    {"Tembra Logo", 4053, 25171},
    {"Sojourner", 4054, 25172},
    {"Random", kRandomRow, 25170},
};

// Unlike songs and backgrounds, these rows are not sorted after filling, and ShowCardBack uses the
// row index directly as an index into this table. Row 4, "Blue Pattern", therefore shows 27020.
// Sorting the list box alone would pair titles with the wrong pictures.
const CardBack kCardBackList[kCardBacks] = {
    {"Airplanes", 27008},
    {"Ancient Pattern", 27014},
    {"Automobiles", 27018},
    {"Blue Liquid Goo", 27012},
    {"Blue Pattern", 27020},
    {"Brown Pattern", 27021},
    {"Camouflage", 27757},
    {"Marisol's Hat", 27006},
    {"Cubist Cafe", 27007},
    {"Dragon Scales", 27011},
    {"Flowers", 27010},
    {"Zevra Blue", 27001},
    {"Zevra Red", 27002},
    {"Moo", 27009},
    {"Nice Mice", 27005},
    {"Red and Blue Pattern", 27019},
    {"Tillermoot", 27016},
    {"Tembra Green", 27003},
    {"Tembra Red", 27004},
    {"Smokey", 27013},
    {"Squares", 27022},
    {"Stained Glass", 27015},
    {"Train", 27017},
};

// Titles and bases run in parallel, indexed by the value of the card face button, so a change of
// order must be made in both.
const char* const kCardFaceTitles[kCardFaceSets] = {"Regular Small", "Regular Large", "Designer", "Space Blue"};
const int kCardFaceBases[kCardFaceSets] = {2800, 27023, 27075, 27127};

}  // namespace prefs

namespace {

constexpr int kRadioPicture = 25004;
constexpr int kKnobPicture = 25013;
constexpr int kTrackPicture = 25012;
constexpr int kMeterPicture = 25001;
constexpr int kListFrame = 25020;
constexpr int kMusicFrame = 25080;
// The distance from the lowest to the highest knob offset: the attitude knob runs from 278 to 450,
// the speed knob from 44 to 216.
constexpr int kSliderTravel = 172;
constexpr int kTalkSound = 20;
// The labels of the on/off rows: a bold face narrow enough that "Background
// Music" stays on its row beside its buttons.
constexpr int kPairLabelFont = 15;

// Ignores case and treats a missing text as empty. The casts are unchecked, so it suits only lists
// whose rows are kelText objects.
int CompareTitles(kelObject* a, kelObject* b) {
    const char* x = static_cast<kelText*>(a)->GetText();
    const char* y = static_cast<kelText*>(b)->GetText();
    return strcasecmp(x ? x : "", y ? y : "");
}

// True in the start, space and cabin rooms, where the music list is greyed and takes no clicks.
// Without a current game the room counts as -1.
bool InHomeRoom() {
    kelGame* game = CurrentGame();
    int room = game ? game->GetRoomNumber() : -1;
    return room == kRoomStart || room == kRoomSpace || room == kRoomCabin;
}

// A list box of the dialog with its frame, its rows above the frame.
template <class List>
List* MakeList(kelPlane* plane, int frame, int x, int y) {
    // The list comes back empty, and null if it could not be made. Callers fill it just when they
    // have created it, so building a page again does not double its rows.
    auto* list = new List;
    if (!list)
        return nullptr;
    list->SetPlane(plane);
    list->SetPriority(4);
    list->Init();
    list->SetFrameView(frame);
    list->SetFramePosition(x, y);
    return list;
}

// font -1 keeps the list's font.
void AddRow(kelListBox* list, kelListText* row, const char* title, int font) {
    list->AddItem(row);
    if (font >= 0)
        row->SetFont(font);
    row->Init();
    row->SetText(title);
    row->SetHeight(15);
    row->SetPriority(4);
}

}  // namespace

// ---- builders shared by the pages --------------------------------------------------------

kelTab* ControlsDialog::AddTab(int value, int view, int x, const char* label, int offset) {
    // The value is also the index into tabs_, so it must be 0 to 2. An existing tab is reused and
    // set up again.
    if (!tabs_[value])
        tabs_[value] = new kelTab(value, false);
    kelTab* tab = tabs_[value];
    if (!tab)
        return nullptr;
    tab->SetPlane(this);
    // The tab group has to exist before the pages are built, or the tab is left out of it.
    if (tabGroup_)
        tabGroup_->AddTab(tab);
    tab->Init();
    tab->SetLabel(label);
    tab->SetLabelFonts(2, 3, -1);
    tab->SetView(view);
    tab->SetPosition(x, 11);
    tab->SetPriorityOffset(offset);
    tab->Enable();
    // The tab starts unchecked; the page builders do not choose which page is open.
    tab->Uncheck();
    tab->Show();
    return tab;
}

kelText* ControlsDialog::AddPageText(kelTab* tab, kelText** slot, const char* text, int font, int x, int y,
                                     int width, int height) {
    // The slot is filled only when empty, so a repeated call reuses the object, and a caller may
    // put an object of a derived class there first, as AddHelpPane does.
    if (!*slot)
        *slot = new kelText;
    AddText(*slot, text, font, width, height, x, y, 4, ALIGN_LEFT | ALIGN_TOP);
    // Joins the text to the tab's page. Without a tab it is still added to the dialog but belongs
    // to no page.
    if (tab)
        tab->AddPageFeature(*slot);
    return *slot;
}

kelGroupBox* ControlsDialog::AddPageBox(kelTab* tab, kelGroupBox** slot, const char* caption, int x, int y,
                                        int width, int height, int priority) {
    if (!*slot)
        *slot = new kelGroupBox;
    AddGroupBox(*slot, caption, 2, x, y, width, height, priority);
    if (tab)
        tab->AddPageFeature(*slot);
    return *slot;
}

// Builds one row of label, On and Off. With speech set, the buttons are AttitudeRadioButtons,
// whose click also greys or restores the attitude controls.
void ControlsDialog::AddPair(OnOffPair& pair, const char* label, int y, int priority, bool speech) {
    kelTab* tab = tabs_[CONTROLS_TAB];
    AddPageText(tab, &pair.label, label, kPairLabelFont, 41, y, 114, 15);
    // The group is made before the buttons because AddRadioButton needs it to join them into one
    // choice.
    if (!pair.group && (pair.group = new kelButtonGroup)) {
        pair.group->SetPlane(this);
        pair.group->Init();
        pair.group->SetPriority(4);
    }
    if (tab)
        tab->AddPageFeature(pair.group);
    kelRadioButton** buttons[2] = {&pair.on, &pair.off};
    const char* labels[2] = {"On", "Off"};
    // v is both the button's value and its column: On is 0 at x 155, Off is 1 at x 195.
    for (int v = 0; v < 2; ++v) {
        if (!*buttons[v])
            *buttons[v] = speech ? new AttitudeRadioButton(v) : new kelRadioButton(v);
        AddRadioButton(*buttons[v], pair.group, kRadioPicture, 155 + 40 * v, y, priority, labels[v], 4, 4, 4, false,
                       true);
        if (tab)
            tab->AddPageFeature(*buttons[v]);
    }
}

// Accepts null, so callers can pass the result of new directly, and returns the same pointer it
// was given. The plane is set before Init because AttitudeSlider::Init hands it on to the meter.
kelSlider* ControlsDialog::AddSlider(kelSlider* slider, int trackX, int trackY, int knobY, int minimum) {
    if (!slider)
        return nullptr;
    slider->SetPlane(this);
    slider->SetView(kKnobPicture);
    slider->Init();
    slider->SetPriority(4);
    // The minimum serves as both the knob's starting x and the low end of the range, so slider
    // values are x offsets and not settings. The prefs functions convert between the two.
    slider->SetPosition(minimum, knobY);
    slider->SetRange(minimum, minimum + kSliderTravel);
    slider->SetTrack(kTrackPicture, trackX, trackY, 3);
    if (tabs_[CONTROLS_TAB])
        tabs_[CONTROLS_TAB]->AddPageFeature(slider);
    return slider;
}

// ---- the Controls tab --------------------------------------------------------------------

void ControlsDialog::BuildControlsPanel() {
    kelTab* tab = AddTab(CONTROLS_TAB, 25017, 4, "Controls", 1);
    AddPageBox(tab, &generalBox_, "General", 28, 41, 213, 111, 3);
    // The rows are not built in screen order: from the top they are speech at 62, animations at
    // 84, music at 106 and sound effects at 128, 22 apart.
    AddPair(animations_, "Animations", 84, 4, false);
    AddPair(speech_, "Character Speech", 62, 10, true);
    AddPair(music_, "Background Music", 106, 10, false);
    // Background music is not available under Win32s, so its buttons are disabled here, and
    // MusicListText ignores events there too.
    if (IsWin32s && music_.group)
        music_.group->DisableAll();
    AddPair(sound_, "Sound Effects", 128, 4, false);

    AddPageBox(tab, &musicBox_, "Background Music Selection", 28, 219, 213, 121, 3);
    if (!musicList_ && (musicList_ = MakeList<MusicListBox>(this, kMusicFrame, 37, 236)))
        FillMusicList();
    // Runs on every build, even when the list already existed, so the selection follows the stored
    // choice.
    SelectStoredSong();
    if (tab)
        tab->AddPageFeature(musicList_);

    AddPageBox(tab, &attitudeBox_, "Character Attitude", 262, 41, 213, 121, 1);
    AddPageText(tab, &serious_, "Serious", 4, 277, 143, 60, 15);
    AddPageText(tab, &talkative_, "Talkative", 4, 420, 143, 60, 15);
    // The cast holds because AddSlider returns the very object passed in.
    if (!attitude_)
        attitude_ = static_cast<AttitudeSlider*>(AddSlider(new AttitudeSlider, 275, 126, 128, 278));

    AddPageBox(tab, &speedBox_, "Game Speed", 28, 161, 213, 50, 1);
    if (!speed_)
        speed_ = AddSlider(new kelSlider(true), 41, 176, 178, 44);
    AddPageText(tab, &slow_, "Slow", 4, 43, 193, 30, 15);
    AddPageText(tab, &fast_, "Fast", 4, 208, 193, 30, 15);
}

void ControlsDialog::FillMusicList() {
    // Fonts are chosen once, when the list is filled. In a home room "Random" gets font 8 and the
    // others 9; elsewhere "Random" gets 2 and the others keep the list's own font.
    bool greyed = InHomeRoom();
    for (int i = 0; i < prefs::kSongs; ++i) {
        auto* row = new MusicListText;
        if (!row)
            break;
        bool last = i == prefs::kSongs - 1;
        AddRow(musicList_, row, prefs::kSongList[i].title, greyed ? (last ? 8 : 9) : (last ? 2 : -1));
        row->song = prefs::kSongList[i].number;
    }
    // Sorting waits until the loop is done, since the test for the last entry relies on table
    // order. The number travels with its row, so later code does not need the table index.
    musicList_->Sort(CompareTitles);
}

void ControlsDialog::SelectStoredSong() {
    Game* game = TheGame();
    if (!musicList_ || !game)
        return;
    // Remembers the "Random" row but keeps searching, since sorted titles such as "Winter" come
    // after it. With 3506 stored, the loop passes "Random" and stops at "Winter".
    int random = -1;
    for (int i = 0; i < musicList_->GetItemCount(); ++i) {
        auto* row = static_cast<MusicListText*>(musicList_->GetItemAt(i));
        if (!row)
            continue;
        if (row->song == game->MusicChoice()) {
            musicList_->SelectIndex(i);
            return;
        }
        if (row->song == -1 && random < 0)
            random = i;
    }
    // A piece the list does not have plays as "Random".
    if (random >= 0)
        musicList_->SelectIndex(random);
}

// Where music cannot be chosen, the event's claimed state is returned unchanged and the row does
// not react. HelpAt tests the list's frame instead, so the help text does not depend on this.
int MusicListText::HandleEvent(kelEvent* event) {
    if (IsWin32s || InHomeRoom())
        return event->claimed;
    return kelListText::HandleEvent(event);
}

// ---- the attitude slider -----------------------------------------------------------------

AttitudeSlider::~AttitudeSlider() { DeletePart(&meter_); }

// Makes the meter on the first call. The slider owns it and deletes it in its destructor. plane_
// must be set by now.
void AttitudeSlider::Init() {
    kelProp::Init();
    if (!meter_ && NewPart(&meter_)) {
        meter_->SetPlane(plane_);
        meter_->SetView(kMeterPicture);
        meter_->SetPosition(325, 65);
        meter_->Init();
        meter_->SetPriority(3);
    }
}

void AttitudeSlider::OnSlide(int offset, int) {
    if (!meter_)
        return;
    // The old cel is read before the new one is set, so the sound plays on reaching 16 and not
    // again while the knob stays there. Going from 15 to 16 plays it; moving within 16 does not.
    int before = meter_->GetCel();
    int cel = prefs::AttitudeFromPosition(offset);
    meter_->SetCel(cel);
    if (cel == 16 && before != 16)
        if (kelGame* game = CurrentGame(); game && game->GetSoundA())
            game->GetSoundA()->Play(kTalkSound);
}

// Takes a knob offset, not an attitude from 0 to 16; convert with AttitudePosition first. The
// meter's cel is set to match.
void AttitudeSlider::SetValueAndMeter(int position) {
    SetValue(position);
    if (meter_)
        meter_->SetCel(prefs::AttitudeFromPosition(position));
}

void AttitudeSlider::Show() {
    ControlsDialog* dialog = CurrentControlsDialog();
    // Speech counts as on unless the Off button exists and is checked, so a half-built dialog
    // shows the slider normally.
    bool speechOn = !dialog || !dialog->Speech().off || !dialog->Speech().off->IsChecked();
    kelSlider::Show();
    // This must follow kelSlider::Show: with speech off it hides the slider again, so coming back
    // to the page does not bring it out.
    if (dialog)
        dialog->ShowAttitudeFor(speechOn);
    if (meter_)
        meter_->Show();
}

// The meter is not a page feature of its own, so Show and Hide have to carry it along with the
// slider.
void AttitudeSlider::Hide() {
    kelSlider::Hide();
    if (meter_)
        meter_->Hide();
}

void ControlsDialog::ShowAttitudeFor(bool speechOn) {
    if (attitude_) {
        // The calls name kelSlider to bypass the overrides. AttitudeSlider::Show calls this
        // method, so an unqualified call would recurse without end, and AttitudeSlider::Hide would
        // take the meter away instead of fading it.
        if (speechOn)
            attitude_->kelSlider::Show();
        else
            attitude_->kelSlider::Hide();
        // With speech off the meter stays faintly visible, at 20 of 255, or about 8 percent.
        if (kelView* meter = attitude_->GetMeter())
            meter->SetAlpha(speechOn ? 255 : 20);
    }
    for (kelText* t : {serious_, talkative_})
        if (t)
            t->SetFont(speechOn ? 4 : 7);
}

// The On button has the value 0, so the button's own value tells whether speech is now on. This
// changes the display and stores nothing.
void AttitudeRadioButton::Click() {
    kelButton::Click();
    if (ControlsDialog* dialog = CurrentControlsDialog())
        dialog->ShowAttitudeFor(GetValue() == 0);
}

// ---- the Backgrounds tab -----------------------------------------------------------------

void ControlsDialog::BuildBackgroundsPanel() {
    kelTab* tab = AddTab(BACKGROUNDS_TAB, 25018, 92, "Backgrounds", 3);
    if (!backgrounds_ && (backgrounds_ = MakeList<BackgroundListBox>(this, kListFrame, 30, 56)))
        FillBackgroundList();
    if (!backgroundPreview_ && (backgroundPreview_ = new kelView)) {
        backgroundPreview_->SetPlane(this);
        backgroundPreview_->SetView(prefs::kBackgroundList[0].thumbnail);
        backgroundPreview_->SetCel(0);
        backgroundPreview_->SetPosition(265, 56);
        backgroundPreview_->Init();
        backgroundPreview_->SetPriority(3);
    }
    if (tab) {
        tab->AddPageFeature(backgrounds_);
        tab->AddPageFeature(backgroundPreview_);
    }
    // Selecting comes last, once the rows and the preview exist, because OnSelect does nothing
    // without a preview.
    if (backgrounds_)
        backgrounds_->SelectStoredBackground();
}

void ControlsDialog::FillBackgroundList() {
    for (const prefs::Background& b : prefs::kBackgroundList) {
        auto* row = new BackgroundListText;
        if (!row)
            break;
        AddRow(backgrounds_, row, b.title, b.picture < 0 ? 2 : -1);
        // Both numbers are copied into the row because the sort below breaks the link between row
        // index and table index.
        row->thumbnail = b.thumbnail;
        row->picture = b.picture;
    }
    backgrounds_->Sort(CompareTitles);
}

// The index refers to the sorted list, so the thumbnail is read from the row and not from
// kBackgroundList. The applied row is left alone, as this is just a preview.
void BackgroundListBox::OnSelect(int index) {
    ControlsDialog* dialog = CurrentControlsDialog();
    auto* row = static_cast<BackgroundListText*>(GetItemAt(index));
    kelView* preview = dialog ? dialog->GetBackgroundPreview() : nullptr;
    if (!preview || !row)
        return;
    preview->SetView(row->thumbnail);
    preview->Show();
}

void BackgroundListBox::SelectStoredBackground() {
    Game* game = TheGame();
    if (!game)
        return;
    // The home room takes precedence over the stored background: a space home room looks for -2,
    // "Space", whatever Background() holds. If no row matches, the selection and applied_ stay as
    // they were.
    int wanted = game->HomeRoom() == kRoomSpace  ? prefs::kSpaceRow
                 : game->HomeRoom() == kRoomCabin ? prefs::kCabinRow
                                                  : game->Background();
    for (int i = 0; i < GetItemCount(); ++i) {
        auto* row = static_cast<BackgroundListText*>(GetItemAt(i));
        if (row && row->picture == wanted) {
            SelectIndex(i);
            applied_ = i;
            return;
        }
    }
}

// ---- the Cards tab -----------------------------------------------------------------------

void ControlsDialog::BuildCardsPanel() {
    kelTab* tab = AddTab(CARDS_TAB, 25018, 189, "Cards", 4);
    if (!cardBacks_ && (cardBacks_ = MakeList<CardBackListBox>(this, kListFrame, 30, 56)))
        FillCardBackList();
    kelView** previews[2] = {&cardBackPreview_, &cardFacePreview_};
    const int views[2] = {prefs::kCardBackList[0].picture, prefs::kCardFaceBases[0]};
    const int xs[2] = {297, 371};
    for (int i = 0; i < 2; ++i) {
        // Skips a preview that already exists as well as one that could not be made, so the setup
        // below runs once for each new view.
        if (*previews[i] || !(*previews[i] = new kelView))
            continue;
        kelView* v = *previews[i];
        v->SetPlane(this);
        v->SetView(views[i]);
        v->SetCel(0);
        v->SetPosition(xs[i], 57);
        v->Init();
        v->SetPriority(3);
    }
    AddPageBox(tab, &cardFacesBox_, "Card Faces", 265, 154, 210, 60, 3);
    if (!faceGroup_ && (faceGroup_ = new kelButtonGroup)) {
        faceGroup_->SetPlane(this);
        faceGroup_->Init();
        faceGroup_->SetPriority(3);
    }
    // The right-hand pair stands a little further right than 370 so that
    // "Regular Large" keeps clear of its button.
    const int fx[4] = {275, 275, 378, 378}, fy[4] = {167, 189, 167, 189};
    // v is the button's value and the index into the titles and bases. Buttons 0 and 1 fill the
    // left column, 2 and 3 the right.
    for (int v = 0; v < prefs::kCardFaceSets; ++v) {
        if (!faceButtons_[v])
            faceButtons_[v] = new CardFaceButton(v);
        AddRadioButton(faceButtons_[v], faceGroup_, kRadioPicture, fx[v], fy[v], 3, prefs::kCardFaceTitles[v], 4, 4,
                       7, false, true);
    }
    if (tab) {
        for (kelFeature* f : {static_cast<kelFeature*>(cardBacks_), static_cast<kelFeature*>(cardBackPreview_),
                              static_cast<kelFeature*>(cardFacePreview_), static_cast<kelFeature*>(faceGroup_)})
            tab->AddPageFeature(f);
        for (CardFaceButton* b : faceButtons_)
            tab->AddPageFeature(b);
    }
    // Selects the first row, which matches the preview's starting picture; the stored card back is
    // not read here.
    if (cardBacks_)
        cardBacks_->SelectIndex(0);
}

void ControlsDialog::FillCardBackList() {
    for (const prefs::CardBack& b : prefs::kCardBackList) {
        auto* row = new kelListText;
        if (!row)
            break;
        AddRow(cardBacks_, row, b.title, -1);
        // Narrows the row to its text plus 2, so "Moo" ends up with a shorter row than "Red and
        // Blue Pattern".
        row->SetWidth(row->GetWrappedWidth() + 2);
    }
}

void CardBackListBox::OnSelect(int index) {
    if (ControlsDialog* dialog = CurrentControlsDialog())
        dialog->ShowCardBack(index);
}

void ControlsDialog::ShowCardBack(int index) {
    if (!cardBackPreview_)
        return;
    // An index outside the table, such as -1 for no row, keeps the current picture, but the
    // preview is still shown.
    if (index >= 0 && index < prefs::kCardBacks)
        cardBackPreview_->SetView(prefs::kCardBackList[index].picture);
    cardBackPreview_->Show();
}

void CardFaceButton::Click() {
    if (ControlsDialog* dialog = CurrentControlsDialog())
        dialog->ShowCardFaces(GetValue());
}

void ControlsDialog::ShowCardFaces(int index) {
    // In contrast to ShowCardBack, an index out of range leaves the preview entirely untouched,
    // even if it is hidden.
    if (!cardFacePreview_ || index < 0 || index >= prefs::kCardFaceSets)
        return;
    cardFacePreview_->SetView(prefs::kCardFaceBases[index]);
    cardFacePreview_->Show();
}
