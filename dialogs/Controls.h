#pragma once
// The Controls dialog: the presentation settings of the player record
// (animations, music and its piece, sound effects, speech, the characters'
// attitude, game speed, the background or home room, the card back and the
// card faces) on three tabs. Nothing is stored until Apply (also run by OK).
#include "controls/kelButton.h"
#include "controls/kelCheckBox.h"
#include "controls/kelDialogBox.h"
#include "controls/kelListBox.h"
#include "controls/kelScrollBox.h"
#include "scene/kelText.h"

class kelGroupBox;

// Tabs.
enum : int {
    CONTROLS_TAB = 0,
    BACKGROUNDS_TAB = 1,
    CARDS_TAB = 2,
};

// The stored settings and the controls that show them.
namespace prefs {
// Speed 0 (fastest) to 10 and the speed knob's offset on its track.
int SpeedPosition(int speed);
int SpeedFromPosition(int position);
// Attitude 0 ("Serious") to 16 ("Talkative") and the attitude knob's offset.
int AttitudePosition(int attitude);
int AttitudeFromPosition(int position);

constexpr int kSongs = 12;
constexpr int kCardBacks = 23;
constexpr int kCardFaceSets = 4;
constexpr int kBackgrounds = 30;
struct Song {
    const char* title;
    int number;
};
struct Background {
    const char* title;
    int picture;
    int thumbnail;
};
struct CardBack {
    const char* title;
    int picture;
};
extern const Song kSongList[kSongs];
extern const Background kBackgroundList[kBackgrounds];
extern const CardBack kCardBackList[kCardBacks];
extern const char* const kCardFaceTitles[kCardFaceSets];
extern const int kCardFaceBases[kCardFaceSets];
constexpr int kCabinRow = -1;
constexpr int kSpaceRow = -2;
constexpr int kRandomRow = -3;
}  // namespace prefs

class ControlsDialog;

class OkayButton : public kelButton {
public:
    void Click() override;
};

class CancelButton : public kelButton {
public:
    void Click() override;
};

class ApplyButton : public kelButton {
public:
    void Click() override;
};

class MusicListBox : public kelListBox {};

class MusicListText : public kelListText {
public:
    int HandleEvent(kelEvent* event) override;
    int song = 0;
};

class AttitudeSlider : public kelSlider {
public:
    AttitudeSlider() : kelSlider(true) {}
    ~AttitudeSlider() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    void OnSlide(int offset, int position) override;
    void SetValueAndMeter(int position);
    kelView* GetMeter() const { return meter_; }

private:
    kelView* meter_ = nullptr;
};

class AttitudeRadioButton : public kelRadioButton {
public:
    explicit AttitudeRadioButton(int value) : kelRadioButton(value) {}
    void Click() override;
};

class BackgroundListText : public kelListText {
public:
    int thumbnail = 0;
    int picture = 0;
};

class BackgroundListBox : public kelListBox {
public:
    void OnSelect(int index) override;
    // Selects the row of the home room or the stored background and makes
    // it the applied row.
    void SelectStoredBackground();
    int GetAppliedRow() const { return applied_; }
    void SetAppliedRow(int row) { applied_ = row; }

private:
    int applied_ = -1;
};

class CardBackListBox : public kelListBox {
public:
    void OnSelect(int index) override;
};

class CardFaceButton : public kelRadioButton {
public:
    explicit CardFaceButton(int value) : kelRadioButton(value) {}
    void Click() override;
};

class ControlsHelpText : public kelText {
public:
    int HandleEvent(kelEvent* event) override;
};

// An on/off pair: the On button has the value 0, Off 1.
struct OnOffPair {
    kelText* label = nullptr;
    kelButtonGroup* group = nullptr;
    kelRadioButton* on = nullptr;
    kelRadioButton* off = nullptr;
};

class ControlsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25002;

    ControlsDialog(int ignored, bool modal);
    ~ControlsDialog() override;

    void Build();
    void Load(int tab);
    void ShowBackgrounds();
    void ShowCards();
    int Apply();
    void ApplyCardBack();
    void ApplyCardFaces();
    void ShowCardBack(int index);
    void ShowCardFaces(int index);
    // The closing steps of OK and Cancel.
    void Close(kelButton* from);
    // The help text for a pointer event, null over no listed control.
    const char* HelpAt(kelEvent* event) const;

    kelTabGroup* GetTabGroup() const { return tabGroup_; }
    kelTab* GetTab(int tab) const { return tab >= 0 && tab < 3 ? tabs_[tab] : nullptr; }
    OkayButton* GetOkay() const { return okay_; }
    CancelButton* GetCancel() const { return cancel_; }
    ApplyButton* GetApply() const { return apply_; }
    const OnOffPair& Animations() const { return animations_; }
    const OnOffPair& Speech() const { return speech_; }
    const OnOffPair& Music() const { return music_; }
    const OnOffPair& SoundEffects() const { return sound_; }
    MusicListBox* GetMusicList() const { return musicList_; }
    AttitudeSlider* GetAttitudeSlider() const { return attitude_; }
    kelSlider* GetSpeedSlider() const { return speed_; }
    kelText* GetSerious() const { return serious_; }
    kelText* GetTalkative() const { return talkative_; }
    BackgroundListBox* GetBackgroundList() const { return backgrounds_; }
    kelView* GetBackgroundPreview() const { return backgroundPreview_; }
    CardBackListBox* GetCardBackList() const { return cardBacks_; }
    kelView* GetCardBackPreview() const { return cardBackPreview_; }
    kelView* GetCardFacePreview() const { return cardFacePreview_; }
    kelButtonGroup* GetFaceGroup() const { return faceGroup_; }
    CardFaceButton* GetFaceButton(int i) const { return i >= 0 && i < 4 ? faceButtons_[i] : nullptr; }
    ControlsHelpText* GetHelp(int tab) const { return tab >= 0 && tab < 3 ? helpTexts_[tab] : nullptr; }

    // Greys the attitude controls while speech is off (and back).
    void ShowAttitudeFor(bool speechOn);

private:
    void BuildFrame();
    void BuildControlsPanel();
    void BuildBackgroundsPanel();
    void BuildCardsPanel();
    void BuildHelpPanes();
    kelTab* AddTab(int value, int view, int x, const char* label, int offset);
    kelText* AddPageText(kelTab* tab, kelText** slot, const char* text, int font, int x, int y, int width,
                         int height);
    kelGroupBox* AddPageBox(kelTab* tab, kelGroupBox** slot, const char* caption, int x, int y, int width,
                            int height, int priority);
    void AddPair(OnOffPair& pair, const char* label, int y, int priority, bool speech);
    kelSlider* AddSlider(kelSlider* slider, int trackX, int trackY, int knobY, int minimum);
    void FillMusicList();
    void SelectStoredSong();
    void FillBackgroundList();
    void FillCardBackList();
    void AddHelpPane(int tab, int x, int y, int width, int height);
    void CheckPair(const OnOffPair& pair, bool on);
    static bool PairOn(const OnOffPair& pair);

    kelTabGroup* tabGroup_ = nullptr;
    kelTab* tabs_[3] = {};
    OkayButton* okay_ = nullptr;
    CancelButton* cancel_ = nullptr;
    ApplyButton* apply_ = nullptr;

    kelGroupBox* generalBox_ = nullptr;
    OnOffPair animations_, speech_, music_, sound_;
    kelGroupBox* speedBox_ = nullptr;
    kelSlider* speed_ = nullptr;
    kelText* slow_ = nullptr;
    kelText* fast_ = nullptr;
    kelGroupBox* musicBox_ = nullptr;
    MusicListBox* musicList_ = nullptr;
    kelGroupBox* attitudeBox_ = nullptr;
    AttitudeSlider* attitude_ = nullptr;
    kelText* serious_ = nullptr;
    kelText* talkative_ = nullptr;

    BackgroundListBox* backgrounds_ = nullptr;
    kelView* backgroundPreview_ = nullptr;

    CardBackListBox* cardBacks_ = nullptr;
    kelView* cardBackPreview_ = nullptr;
    kelView* cardFacePreview_ = nullptr;
    kelGroupBox* cardFacesBox_ = nullptr;
    kelButtonGroup* faceGroup_ = nullptr;
    CardFaceButton* faceButtons_[4] = {};

    kelGroupBox* helpBoxes_[3] = {};
    ControlsHelpText* helpTexts_[3] = {};
};

// The open Controls dialog, or null.
ControlsDialog* CurrentControlsDialog();
// The openers' sequence, on a tab; an open dialog comes forward instead.
ControlsDialog* OpenControlsDialog(int tab);
