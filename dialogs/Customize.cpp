/*
 * Builds and runs a modal hub whose tile buttons lead to other dialogs and rooms. The constructor
 * enters the hub in g_hub, and Build notes once whether a game room is current, which picks the
 * tile, texts and cels used afterwards. The controls hold no pointer to the hub: clicks and the
 * help line reach it through g_hub and do nothing when that is null. Update drives three
 * cross-fades from one clock reading.
 */
#include "dialogs/Customize.h"

#include <cstdio>

#include "controls/EditBox.h"
#include "controls/HoverHelp.h"
#include "dialogs/Controls.h"
#include "dialogs/DialogParts.h"
#include "dialogs/GettingStarted.h"
#include "dialogs/Rules.h"
#include "platform/System.h"
#include "scene/SceneServices.h"
#include "scene/kelRect.h"
#include "shell/Game.h"

namespace {

// Set by the constructor, before Build runs; cleared by Close or, without one, by the destructor.
CustomizeDialog* g_hub = nullptr;

constexpr int kTilePictures = 25260;
constexpr int kBackgroundPictures = 25261;
constexpr int kCardsPictures = 25262;
constexpr int kPlayerPictures = 25259;
constexpr int kButtonPicture = 25010;
constexpr int kTextFont = 4;
constexpr int kNarrowFont = 13;
constexpr int kTextLineHeight = 12;

// Tile picture cels.
constexpr int kControlsCel = 0;
constexpr int kNetworkCel = 1;
constexpr int kCabinCel = 3;
constexpr int kInCabinCel = 4;
constexpr int kSpaceCel = 5;
constexpr int kInSpaceCel = 6;
// The cel where the players fade starts and to which it wraps back: 0 takes in all cels up to the
// last, 10 leaves out cels 0 to 9.
constexpr int kPlayersCelInGame = 0;
constexpr int kPlayersCelElsewhere = 10;

// Cels of the game pictures (25281) by game number.
constexpr int kGamePictureCels[kGameCount] = {3, 2, 4, 11, 10, 5, 6, 8, 9, 13, 1, 12, 0, 7};

// Gives -1 without a game, which fails Build's range test, so the hub then gets the Location tile.
int CurrentRoomNumber() {
    Game* game = TheGame();
    return game ? game->GetRoomNumber() : -1;
}

// The help line's texts, by the order of the walk.
enum HelpCode : int {
    HELP_CLOSE,
    HELP_CONTROLS,
    HELP_BACKGROUND,
    HELP_NETWORK,
    HELP_CABIN,
    HELP_SPACE,
    HELP_GETTING_STARTED,
    HELP_RULES,
    HELP_CARDS,
    HELP_PLAYERS,
};

// Takes a code from HelpAt's table. The room is read at each call, so the cabin and space texts
// speak of leaving while the player is there.
const char* HelpText(int code, bool inGame) {
    int room = CurrentRoomNumber();
    switch (code) {
    case HELP_CLOSE:
        return "This dialog can be re-opened by selecting the Customize item in the Preferences menu.";
    case HELP_CONTROLS:
        return "The game controls can also be changed by selecting the Controls item in the Preferences menu.";
    case HELP_BACKGROUND:
        return "The background picture can also be changed by selecting the Background item in the Preferences "
               "menu.";
    case HELP_NETWORK:
        return inGame ? "" : "You can also reach the Internet by selecting the Internet item in the GoTo menu.";
    case HELP_CABIN:
        return room == kRoomCabin ? "You can also leave the cabin by selecting the Leave Cabin item in the GoTo menu."
                                  : "You can also reach the cabin by selecting the Cabin item in the GoTo menu.";
    case HELP_SPACE:
        return room == kRoomSpace ? "You can also leave space by selecting the Leave Space item in the GoTo menu."
                                  : "You can also reach space by selecting the Space item in the GoTo menu.";
    case HELP_GETTING_STARTED:
        return "You can also open the Getting Started dialog by selecting the Getting Started item in the Game menu.";
    case HELP_RULES:
        return "You can also change the game rules by selecting the Settings item in the Game menu.";
    case HELP_CARDS:
        return "You can also change the cards by selecting the Cards item in the Preferences menu.";
    case HELP_PLAYERS:
        return "You can also change the players by selecting the Players item in the Game menu.";
    default:
        return nullptr;
    }
}

// Null entries are skipped, because only one of the Settings and Location tiles is built and the
// members of the other stay null.
void ShowOrHide(std::initializer_list<kelFeature*> features, bool shown) {
    for (kelFeature* f : features)
        if (f) {
            if (shown)
                f->Show();
            else
                f->Hide();
        }
}

void ShowAll(std::initializer_list<kelFeature*> features) { ShowOrHide(features, true); }

}  // namespace

CustomizeDialog* CurrentCustomizeDialog() { return g_hub; }

CustomizeDialog* OpenCustomizeDialog() {
    return OpenWithPicture(new CustomizeDialog, CustomizeDialog::kPicture);
}

// ---- the small controls ---------------------------------------------------------------

void CustomizeButton::Click() {
    CustomizeDialog* hub = CurrentCustomizeDialog();
    if (!hub)
        return;
    SetButtonState(BUTTON_NORMAL);
    // The hub goes out of sight before the action, which may open another dialog, and is disposed
    // only afterwards. Close gets null because the button is already back to normal.
    hub->Hide();
    hub->RunTileAction(action_);
    hub->Close(nullptr);
}

void CustomCloseButton::Click() {
    if (CustomizeDialog* hub = CurrentCustomizeDialog())
        hub->Close(this);
}

int CustomizeView::HandleEvent(kelEvent*) { return 0; }

// Each event looks up the control under the pointer anew. Returning 0 leaves the event unclaimed,
// as in CustomizeView.
int CustomHelpText::HandleEvent(kelEvent* event) {
    if (CustomizeDialog* hub = CurrentCustomizeDialog())
        ShowHoverText(this, hub->HelpAt(event), event);
    return 0;
}

// ---- the hub ----------------------------------------------------------------------------

CustomizeDialog::CustomizeDialog() : kelDialogBox(0, true) { g_hub = this; }

CustomizeDialog::~CustomizeDialog() {
    // A new control member must be listed here too. Members of the tile that was not built are
    // null, which delete ignores. The fades only borrow the A and B views, so nothing is deleted
    // through them.
    kelFeature* owned[] = {close_,          help_,           controlsBox_,    backgroundBox_,  locationBox_,
                           settingsBox_,    cardsBox_,       playersBox_,     controlsText_,   backgroundText_,
                           locationText_,   gsText_,         rulesText_,      cardsText_,      playersText_,
                           controlsPicture_, networkPicture_, cabinPicture_,  spacePicture_,   gamePicture_,
                           backgroundA_,    backgroundB_,    cardsA_,         cardsB_,         playersA_,
                           playersB_,       backgroundFrame_, playersFrame_};
    for (kelFeature* f : owned)
        delete f;
    DeleteControls(buttons_);
    // If another hub has registered itself since, its entry must stay.
    if (g_hub == this)
        g_hub = nullptr;
}

// Actions run from 1 to 9, so slot 0 of buttons_ stays empty; other numbers give null instead of
// reading outside the array.
CustomizeButton* CustomizeDialog::GetTileButton(int action) const {
    return action >= 1 && action <= 9 ? buttons_[action] : nullptr;
}

// An existing box is reused, not replaced. The left edge picks the width: tiles at x 24 are 323
// wide and end at 347, those at 361 are 215 wide and end at 576.
kelGroupBox* CustomizeDialog::AddTileBox(kelGroupBox** slot, const char* caption, int x, int y) {
    if (!*slot)
        *slot = new kelGroupBox;
    AddGroupBox(*slot, caption, 2, x, y, x == 24 ? 323 : 215, 86, 3);
    return *slot;
}

kelText* CustomizeDialog::AddTileText(kelText** slot, const char* text, int x, int y, int width, int height,
                                      int font) {
    if (!*slot && !(*slot = new kelText))
        return nullptr;
    // The line height takes effect with the font.
    (*slot)->SetLineHeight(kTextLineHeight);
    AddText(*slot, text, font, width, height, x, y, 4, ALIGN_LEFT | ALIGN_TOP);
    return *slot;
}

// A view already in the slot is kept and set up again. The fades store the returned pointer,
// sharing the view with the member behind the slot.
CustomizeView* CustomizeDialog::AddTilePicture(CustomizeView** slot, int view, int cel, int x, int y,
                                               int priority) {
    if (!*slot)
        *slot = new CustomizeView;
    CustomizeView* v = *slot;
    if (!v)
        return nullptr;
    v->SetPlane(this);
    v->SetView(view);
    v->SetCel(cel);
    v->SetPosition(x, y);
    v->Init();
    v->SetPriority(priority);
    return v;
}

// The action is also the index in buttons_ and is not checked here, so an action above 9 needs a
// longer array and a higher limit in GetTileButton.
CustomizeButton* CustomizeDialog::AddTileButton(int action, int x, int y, int priority) {
    if (!buttons_[action])
        buttons_[action] = new CustomizeButton(action);
    CustomizeButton* b = buttons_[action];
    AddButton(b, kButtonPicture, x, y, priority, "Click Here", 2, 3, -1);
    if (b)
        b->Enable();
    return b;
}

void CustomizeDialog::Build() {
    int room = CurrentRoomNumber();
    // Settled here until the next Build. The upper bound also keeps the room number a legal index
    // into kGamePictureCels.
    inGame_ = room >= 0 && room < kGameCount;
    SetDragBarHeight(25);
    SetTitle("Customize", 2);
    if (!close_)
        close_ = new CustomCloseButton;
    AddButton(close_, kButtonPicture, 512, 327, 5, "Close", 2, 3, -1);
    if (close_) {
        // The hub's only button of its own: Escape and Enter both close it.
        close_->SetHotkey(27);
        close_->SetAltHotkey(13);
        close_->Enable();
    }
    if (!help_ && (help_ = new CustomHelpText))
        help_->SetLineHeight(kTextLineHeight);
    AddText(help_, "", kTextFont, 200, 50, 371, 264, 4, ALIGN_LEFT | ALIGN_TOP);

    BuildControlsTile();
    BuildBackgroundTile();
    if (inGame_)
        BuildSettingsTile();
    else
        BuildLocationTile();
    BuildCardsTile();
    BuildPlayersTile();

    uint32_t now = scene::TimeMs();
    backgroundFade_.celA = backgroundFade_.celB = 0;
    // At step 3 a phase lasts 765 ms, so an age of 1500 ms lies in the second phase, with A at
    // (1530 - 1500) / 3 = 10 and B at 245. This sets the background out of time with the cards,
    // which start at age 0. Should the subtraction wrap, Step's unsigned difference undoes it.
    backgroundFade_.start = now - 1500;
    cardsFade_.celA = cardsFade_.celB = 0;
    cardsFade_.start = now;
    int players = inGame_ ? kPlayersCelInGame : kPlayersCelElsewhere;
    playersFade_.celA = playersFade_.celB = static_cast<int16_t>(players);
    // Once the clock has passed 4080 ms, a whole cycle at step 4, the first Step only moves start
    // to now.
    playersFade_.start = 0;
}

void CustomizeDialog::BuildControlsTile() {
    AddTileBox(&controlsBox_, "Controls", 24, 49);
    AddTileText(&controlsText_,
                "Change the background music, the game speed, the animations, and how much the characters talk.",
                109, 63, 225, 42);
    AddTilePicture(&controlsPicture_, kTilePictures, kControlsCel, 0, 0, 3);
    AddTileButton(CUSTOMIZE_CONTROLS, 185, 108, 3);
}

void CustomizeDialog::BuildBackgroundTile() {
    AddTileBox(&backgroundBox_, "Background", 361, 49);
    AddTileText(&backgroundText_, "Change the background image.", 461, 67, 97, 38);
    if (!backgroundFrame_ && (backgroundFrame_ = new EmbossedRect)) {
        backgroundFrame_->SetPlane(this);
        backgroundFrame_->SetPosition(379, 67);
        backgroundFrame_->SetSize(66, 50);
        backgroundFrame_->Init();
        backgroundFrame_->SetPriority(2);
    }
    backgroundFade_.a = AddTilePicture(&backgroundA_, kBackgroundPictures, 0, 0, 0, 5);
    backgroundFade_.b = AddTilePicture(&backgroundB_, kBackgroundPictures, 0, 0, 0, 5);
    AddTileButton(CUSTOMIZE_BACKGROUND, 472, 108, 3);
}

void CustomizeDialog::BuildLocationTile() {
    // In the cabin or in space the matching picture takes its other cel; the button's action stays
    // the same.
    int room = CurrentRoomNumber();
    AddTileBox(&locationBox_, "Location", 24, 149);
    AddTileText(&locationText_, "Play in a special place.", 36, 163, 63, 57);
    AddTilePicture(&networkPicture_, kTilePictures, kNetworkCel, 0, 0, 3);
    AddTilePicture(&cabinPicture_, kTilePictures, room == kRoomCabin ? kInCabinCel : kCabinCel, 0, 0, 3);
    AddTilePicture(&spacePicture_, kTilePictures, room == kRoomSpace ? kInSpaceCel : kSpaceCel, 0, 0, 3);
    AddTileButton(CUSTOMIZE_NETWORK, 105, 208, 3);
    AddTileButton(CUSTOMIZE_CABIN, 185, 208, 3);
    AddTileButton(CUSTOMIZE_SPACE, 265, 208, 3);
}

void CustomizeDialog::BuildSettingsTile() {
    // Build calls this only with inGame_ set, so room can index kGamePictureCels. GetGameName is
    // given no length, so name must have room for the longest game name.
    int room = CurrentRoomNumber();
    char name[32] = "";
    if (Game* game = TheGame())
        game->GetGameName(room, name);
    char text[96];
    AddTileBox(&settingsBox_, "Settings", 24, 149);
    // The two narrow texts use a narrow face, so that long game names stay
    // above the buttons.
    std::snprintf(text, sizeof text, "For information on getting started with %s.", name);
    AddTileText(&gsText_, text, 36, 163, 100, 57, kNarrowFont);
    std::snprintf(text, sizeof text, "To change the game settings for %s.", name);
    AddTileText(&rulesText_, text, 240, 163, 100, 57, kNarrowFont);
    AddTilePicture(&gamePicture_, GSDialog::kGamePicture, kGamePictureCels[room], 154, 149, 3);
    AddTileButton(CUSTOMIZE_GETTING_STARTED, 46, 208, 3);
    AddTileButton(CUSTOMIZE_RULES, 252, 208, 3);
}

void CustomizeDialog::BuildCardsTile() {
    AddTileBox(&cardsBox_, "Cards", 361, 149);
    AddTileText(&cardsText_, "Change the look of the cards.", 461, 167, 97, 38);
    // No alpha is set here: cardsFade_ starts at the current time, so an update within the first
    // phase sets 255 and 0.
    cardsFade_.a = AddTilePicture(&cardsA_, kCardsPictures, 0, 0, 0, 3);
    cardsFade_.b = AddTilePicture(&cardsB_, kCardsPictures, 0, 0, 0, 3);
    AddTileButton(CUSTOMIZE_CARDS, 472, 208, 4);
}

void CustomizeDialog::BuildPlayersTile() {
    AddTileBox(&playersBox_, "Players", 24, 249);
    AddTileText(&playersText_,
                inGame_ ? "View and modify the list of players in the current game."
                        : "Add or remove a friend or family member from the list of signed-in players.",
                109, 263, 225, 42);
    if (!playersFrame_ && (playersFrame_ = new EmbossedRect)) {
        playersFrame_->SetPlane(this);
        playersFrame_->SetPosition(36, 263);
        playersFrame_->SetSize(62, 54);
        playersFrame_->Init();
        playersFrame_->SetPriority(2);
    }
    int cel = inGame_ ? kPlayersCelInGame : kPlayersCelElsewhere;
    playersFade_.a = AddTilePicture(&playersA_, kPlayerPictures, cel, 36, 267, 6);
    playersFade_.b = AddTilePicture(&playersB_, kPlayerPictures, cel, 36, 267, 6);
    // Needed until the fade runs, because the first Step may only restart the cycle and return
    // before it sets any alpha.
    if (playersA_)
        playersA_->SetAlpha(255);
    if (playersB_)
        playersB_->SetAlpha(0);
    AddTileButton(CUSTOMIZE_PLAYERS, 185, 308, 4);
}

void CustomizeDialog::Show() {
    kelDialogBox::Show();
    ShowAll({controlsBox_, controlsText_, controlsPicture_, buttons_[CUSTOMIZE_CONTROLS]});
    ShowAll({backgroundBox_, backgroundText_, backgroundFrame_, backgroundA_, backgroundB_,
             buttons_[CUSTOMIZE_BACKGROUND]});
    ShowAll({cardsBox_, cardsText_, cardsA_, cardsB_, buttons_[CUSTOMIZE_CARDS]});
    ShowAll({playersBox_, playersText_, playersFrame_, playersA_, playersB_, buttons_[CUSTOMIZE_PLAYERS]});
    // Go Fish has no rules to change; a Win32s host has no network room.
    if (inGame_) {
        ShowAll({settingsBox_, gsText_, buttons_[CUSTOMIZE_GETTING_STARTED], gamePicture_});
        bool rules = CurrentRoomNumber() != kRoomGoFish;
        ShowOrHide({rulesText_, buttons_[CUSTOMIZE_RULES]}, rules);
    } else {
        ShowAll({locationBox_, locationText_});
        ShowOrHide({networkPicture_, buttons_[CUSTOMIZE_NETWORK]}, !IsWin32s);
        ShowAll({cabinPicture_, buttons_[CUSTOMIZE_CABIN], spacePicture_, buttons_[CUSTOMIZE_SPACE]});
    }
    ShowAll({close_, help_});
}

void CustomizeDialog::Update() {
    // An update that still arrives after Close has cleared g_hub does nothing.
    if (!g_hub)
        return;
    kelDialogBox::Update();
    uint32_t now = scene::TimeMs();
    int players = inGame_ ? kPlayersCelInGame : kPlayersCelElsewhere;
    // Steps 4, 3 and 2 make a cycle of two cel changes last 4080, 3060 and 2040 ms. Without a view
    // the last cel equals the wrap cel, and NextCel keeps returning that one.
    playersFade_.Step(players, playersA_ ? playersA_->GetLastCel() : players, 4, now);
    backgroundFade_.Step(0, backgroundA_ ? backgroundA_->GetLastCel() : 0, 3, now);
    cardsFade_.Step(0, cardsA_ ? cardsA_->GetLastCel() : 0, 2, now);
}

void CustomizeDialog::Close(kelButton* from) {
    CloseFrom(this, from);
    // By now the dialog has been handed to Dispose; this test compares addresses and reads no
    // member.
    if (g_hub == this)
        g_hub = nullptr;
}

void CustomizeDialog::RunTileAction(int action) {
    // Without a game no action runs, not even one that only opens a dialog. CustomizeButton::Click
    // closes the hub all the same.
    Game* game = TheGame();
    if (!game)
        return;
    switch (action) {
    case CUSTOMIZE_CONTROLS:
        OpenControlsDialog(CONTROLS_TAB);
        break;
    case CUSTOMIZE_BACKGROUND:
        OpenControlsDialog(BACKGROUNDS_TAB);
        break;
    case CUSTOMIZE_CARDS:
        OpenControlsDialog(CARDS_TAB);
        break;
    case CUSTOMIZE_NETWORK:
        game->RequestRoom(kRoomNetwork);
        break;
    case CUSTOMIZE_CABIN:
        // The menu's "Cabin" command toggles the home room and goes home.
        OnMenuCommand(40158);
        break;
    case CUSTOMIZE_SPACE:
        OnMenuCommand(40159);
        break;
    case CUSTOMIZE_GETTING_STARTED:
        OpenGettingStarted(game->GetRoomNumber());
        break;
    case CUSTOMIZE_RULES:
        if (!RefuseSolitaireWithoutSettings())
            OpenRulesDialog();
        break;
    case CUSTOMIZE_PLAYERS:
        game->ShowPlayersDialog();
        break;
    default:
        break;
    }
}

// Four tiles answer over their whole box. Settings and Location hold parts with different texts,
// so their buttons and pictures are listed singly. Controls of the tile that was not built enter
// the table as null.
const char* CustomizeDialog::HelpAt(kelEvent* event) const {
    // Over the Location tile's pictures, or the game picture in a game.
    kelFeature* networkPicture = inGame_ ? static_cast<kelFeature*>(gamePicture_) : networkPicture_;
    const HoverEntry entries[] = {
        {close_, HELP_CLOSE},
        {controlsBox_, HELP_CONTROLS},
        {backgroundBox_, HELP_BACKGROUND},
        {buttons_[CUSTOMIZE_NETWORK], HELP_NETWORK},
        {networkPicture, HELP_NETWORK},
        {buttons_[CUSTOMIZE_CABIN], HELP_CABIN},
        {cabinPicture_, HELP_CABIN},
        {buttons_[CUSTOMIZE_SPACE], HELP_SPACE},
        {spacePicture_, HELP_SPACE},
        {buttons_[CUSTOMIZE_GETTING_STARTED], HELP_GETTING_STARTED},
        {buttons_[CUSTOMIZE_RULES], HELP_RULES},
        {cardsBox_, HELP_CARDS},
        {playersBox_, HELP_PLAYERS},
    };
    int code = FindHovered(entries, static_cast<int>(sizeof entries / sizeof entries[0]), event);
    return code < 0 ? nullptr : HelpText(code, inGame_);
}
