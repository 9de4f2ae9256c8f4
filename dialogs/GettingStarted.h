#pragma once
// The Getting Started dialog: a row of tabs, each a page of pictures and
// short texts about one game, the Players and Settings boxes below, a
// slideshow of player pictures, "Always show this dialog when starting
// <game>", a help line and the "Play!" button behind which a green frame
// blinks. Its pages come from the game's layout table and the help topic
// text store.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelCheckBox.h"
#include "controls/kelDialogBox.h"
#include "dialogs/CrossFade.h"
#include "scene/kelText.h"

class EmbossedRect;
class kelGroupBox;
class kelRect;

// One element of a game's page layout; a table ends with kind -1.
struct GSLayoutRecord {
    int16_t kind;     // GS_TEXT, GS_PICTURE, GS_PLAYERS_BOX ...
    int16_t topic;    // section of a text, else -1
    int16_t picture;  // sprite of a picture, else -1
    int16_t cel;      // cel of a picture, else -1
    int32_t left, top, right, bottom;
    int16_t reserved;
    int16_t page;     // tab of a text or picture; -1 on every page
};

enum : int16_t {
    GS_END = -1,
    GS_TEXT = 1,
    GS_PICTURE = 2,
    GS_PLAYERS_BOX = 4,
    GS_PLAYERS_BUTTON = 5,
    GS_SETTINGS_BOX = 6,
    GS_SETTINGS_BUTTON = 7,
};

namespace gs {
// The help topic text store: every section as "#n#text#n#".
extern const char* const HelpTopicText;
// The game's layout table (0 to 13), null for another number.
const GSLayoutRecord* GameLayout(int game);
// The topics of the game's tab captions; returns their count.
int GameTabs(int game, const int16_t** topics);
}  // namespace gs

class GSCloseButton : public kelButton {
public:
    void Click() override;
};

class GSCheckBox : public kelCheckBox {
public:
    void Click() override;
};

class GSPlayersButton : public kelButton {
public:
    void Click() override;
};

class GSSettingsButton : public kelButton {
public:
    void Click() override;
};

class GSHelpText : public kelText {
public:
    int HandleEvent(kelEvent* event) override;
};

class GSDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25263;
    static constexpr int kGamePicture = 25281;
    static constexpr int kMaxTabs = 10;
    static constexpr int kMaxElements = 100;
    static constexpr int kTopicSize = 512;

    GSDialog(int game, bool modal);
    ~GSDialog() override;

    void Build();
    void Show();
    void Update() override;
    // Copies a section of the store into out (kTopicSize characters); an
    // absent section reads as the empty text.
    static void GetHelpTopic(int section, char* out);
    // The closing steps of "Play!".
    void Close(kelButton* from);

    int GetGame() const { return game_; }
    int FirstPictureCel() const { return firstPictureCel_; }
    int CountTabs() const { return tabCount_; }
    kelTab* GetTab(int i) const { return i >= 0 && i < tabCount_ ? tabs_[i] : nullptr; }
    kelTabGroup* GetTabGroup() const { return tabGroup_; }
    int CountTexts() const { return textCount_; }
    kelText* GetText(int i) const { return i >= 0 && i < textCount_ ? texts_[i] : nullptr; }
    int CountPictures() const { return pictureCount_; }
    kelView* GetPicture(int i) const { return i >= 0 && i < pictureCount_ ? pictures_[i] : nullptr; }
    GSCheckBox* GetCheckBox() const { return check_; }
    GSCloseButton* GetPlayButton() const { return play_; }
    GSPlayersButton* GetPlayersButton() const { return playersButton_; }
    GSSettingsButton* GetSettingsButton() const { return settingsButton_; }
    kelText* GetNameText() const { return nameText_; }
    kelText* GetSecondLine() const { return secondLine_; }
    GSHelpText* GetHelp() const { return help_; }
    kelRect* GetPlayFrame() const { return playFrame_; }
    const CrossFade& PlayersFade() const { return fade_; }
    const char* HelpAt(kelEvent* event) const;

private:
    void BuildFrame();
    void BuildTabs();
    void BuildLayout();

    int16_t game_;
    int firstPictureCel_ = 0;
    kelText* nameText_ = nullptr;
    EmbossedRect* pageFrame_ = nullptr;
    kelRect* darkLine_ = nullptr;
    kelRect* lightLine_ = nullptr;
    EmbossedRect* pictureFrame_ = nullptr;
    kelView* playersA_ = nullptr;
    kelView* playersB_ = nullptr;
    GSHelpText* help_ = nullptr;
    GSCheckBox* check_ = nullptr;
    kelText* secondLine_ = nullptr;
    GSCloseButton* play_ = nullptr;
    kelRect* playFrame_ = nullptr;
    kelTabGroup* tabGroup_ = nullptr;
    kelTab* tabs_[kMaxTabs] = {};
    int16_t tabCount_ = 0;
    kelGroupBox* playersBox_ = nullptr;
    kelGroupBox* settingsBox_ = nullptr;
    GSPlayersButton* playersButton_ = nullptr;
    GSSettingsButton* settingsButton_ = nullptr;
    kelView* pictures_[kMaxElements] = {};
    kelText* texts_[kMaxElements] = {};
    int16_t pictureCount_ = 0;
    int16_t textCount_ = 0;
    CrossFade fade_;
};

// The current Getting Started dialog, or null.
GSDialog* CurrentGSDialog();
// Opens the dialog for a game number; an open one comes forward instead.
GSDialog* OpenGettingStarted(int game);
