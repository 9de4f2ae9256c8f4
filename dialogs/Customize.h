#pragma once
// The Customize hub: six tiles, each a framed group with a caption, a line
// of description, a picture and a "Click Here" button that closes the hub
// and sends the player to the place where that part of the program is
// changed. In a game room the hub shows the game's Getting Started and
// Rules (the Settings tile); elsewhere the network room, the cabin and space
// (the Location tile).
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "dialogs/CrossFade.h"
#include "scene/kelFeature.h"
#include "scene/kelText.h"

class EmbossedRect;
class kelGroupBox;

// Tile actions.
enum : int {
    CUSTOMIZE_CONTROLS = 1,
    CUSTOMIZE_BACKGROUND = 2,
    CUSTOMIZE_CARDS = 3,
    CUSTOMIZE_NETWORK = 4,
    CUSTOMIZE_CABIN = 5,
    CUSTOMIZE_SPACE = 6,
    CUSTOMIZE_GETTING_STARTED = 7,
    CUSTOMIZE_RULES = 8,
    CUSTOMIZE_PLAYERS = 9,
};

class CustomizeButton : public kelButton {
public:
    explicit CustomizeButton(int action) : action_(static_cast<int16_t>(action)) {}
    void Click() override;
    int GetAction() const { return action_; }

private:
    int16_t action_;
};

class CustomCloseButton : public kelButton {
public:
    void Click() override;
};

// A tile picture; it never claims an event.
class CustomizeView : public kelView {
public:
    int HandleEvent(kelEvent* event) override;
};

class CustomHelpText : public kelText {
public:
    int HandleEvent(kelEvent* event) override;
};

class CustomizeDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25246;

    CustomizeDialog();
    ~CustomizeDialog() override;

    void Build();
    void Show();
    void Update() override;
    void RunTileAction(int action);
    // The hub's closing steps from one of its buttons.
    void Close(kelButton* from);

    bool InGame() const { return inGame_; }
    CustomizeButton* GetTileButton(int action) const;
    CustomCloseButton* GetCloseButton() const { return close_; }
    CustomHelpText* GetHelp() const { return help_; }
    kelText* GetPlayersText() const { return playersText_; }
    kelText* GetGettingStartedText() const { return gsText_; }
    kelText* GetRulesText() const { return rulesText_; }
    CustomizeView* GetGamePicture() const { return gamePicture_; }
    const CrossFade& PlayersFade() const { return playersFade_; }
    const CrossFade& BackgroundFade() const { return backgroundFade_; }
    const CrossFade& CardsFade() const { return cardsFade_; }
    // The text the help line shows over the point (plane coordinates),
    // null over no listed control.
    const char* HelpAt(kelEvent* event) const;

private:
    kelGroupBox* AddTileBox(kelGroupBox** slot, const char* caption, int x, int y);
    kelText* AddTileText(kelText** slot, const char* text, int x, int y, int width, int height, int font = 4);
    CustomizeView* AddTilePicture(CustomizeView** slot, int view, int cel, int x, int y, int priority);
    CustomizeButton* AddTileButton(int action, int x, int y, int priority);
    void BuildControlsTile();
    void BuildBackgroundTile();
    void BuildLocationTile();
    void BuildSettingsTile();
    void BuildCardsTile();
    void BuildPlayersTile();

    bool inGame_ = false;
    CustomCloseButton* close_ = nullptr;
    CustomHelpText* help_ = nullptr;
    kelGroupBox* controlsBox_ = nullptr;
    kelGroupBox* backgroundBox_ = nullptr;
    kelGroupBox* locationBox_ = nullptr;
    kelGroupBox* settingsBox_ = nullptr;
    kelGroupBox* cardsBox_ = nullptr;
    kelGroupBox* playersBox_ = nullptr;
    kelText* controlsText_ = nullptr;
    kelText* backgroundText_ = nullptr;
    kelText* locationText_ = nullptr;
    kelText* gsText_ = nullptr;
    kelText* rulesText_ = nullptr;
    kelText* cardsText_ = nullptr;
    kelText* playersText_ = nullptr;
    CustomizeView* controlsPicture_ = nullptr;
    CustomizeView* networkPicture_ = nullptr;
    CustomizeView* cabinPicture_ = nullptr;
    CustomizeView* spacePicture_ = nullptr;
    CustomizeView* gamePicture_ = nullptr;
    CustomizeView* backgroundA_ = nullptr;
    CustomizeView* backgroundB_ = nullptr;
    CustomizeView* cardsA_ = nullptr;
    CustomizeView* cardsB_ = nullptr;
    CustomizeView* playersA_ = nullptr;
    CustomizeView* playersB_ = nullptr;
    EmbossedRect* backgroundFrame_ = nullptr;
    EmbossedRect* playersFrame_ = nullptr;
    CustomizeButton* buttons_[10] = {};
    CrossFade playersFade_;
    CrossFade backgroundFade_;
    CrossFade cardsFade_;
};

// The open hub, or null.
CustomizeDialog* CurrentCustomizeDialog();
// The opening sequence of the menu command and the start room's button.
CustomizeDialog* OpenCustomizeDialog();
