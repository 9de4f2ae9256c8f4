/*
 * Provides three rooms around the games: the intro, the credits and the closing picture. Each
 * room's Init attaches a script whose SetState does the timed work, setting timers and next states
 * until another room is requested or the game quits. A mouse press or typed character, seen by the
 * room's HandleEvent, cuts this short. Rooms and scripts share g_skip, g_creditsY and g_credits,
 * which outlive a single room and so are set anew for each visit.
 */
#include "shell/rooms/FrameRooms.h"

#include "platform/Window.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "shell/Game.h"
#include "shell/rooms/Rooms.h"

namespace {

constexpr int kIntroPicture = 9998;
constexpr int kIntroMenu = 126;
constexpr int kEndMenu = 126;
constexpr int kCreditsMenu = 102;
constexpr int kCreditsPicture = 2403;
constexpr int kCreditsText = 2406;
constexpr int kCreditsTopBand = 2405;
constexpr int kCreditsBottomBand = 2404;
constexpr int kCreditsSong = 4501;
constexpr int kCreditsX = 10;

// The closing pictures; the setting "LastSplash" picks one.
const int kSplashPictures[] = {1331};
constexpr int kSplashCount = sizeof kSplashPictures / sizeof kSplashPictures[0];

bool g_skip = false;
int g_creditsY = RoomCredits::kStartY;
RoomCredits* g_credits = nullptr;

}  // namespace

// ---- intro ------------------------------------------------------------------

RoomIntro::RoomIntro() {
    SetPicture(kIntroPicture);
    // Without this, a skip asked for during an earlier intro would still count.
    g_skip = false;
    SetRoomMenu(kIntroMenu);
}

RoomIntro::~RoomIntro() = default;

void RoomIntro::Init() {
    kelRoom::Init();
    if (kelPlane* plane = FirstPlane())
        plane->SetFill(true, 0x000000);
    SetScript(new RoomIntroScript);
}

int RoomIntro::HandleEvent(kelEvent* event) {
    // Only notes the wish, leaving the event unclaimed; the script acts on it in state 1.
    if (event->type == EVT_MOUSE_DOWN || event->type == EVT_CHAR)
        g_skip = true;
    return 0;
}

bool RoomIntro::SkipRequested() { return g_skip; }

void RoomIntro::RequestSkip() { g_skip = true; }

void RoomIntroScript::SetState(int state) {
    kelScript::SetState(state);
    switch (state) {
    case 0:
        // There is no video device to play the intro movie on, which the
        // intro takes as a missing movie: it goes on to the game choice.
        RoomIntro::RequestSkip();
        SetTimer(0);
        break;
    case 1:
        // State 0 has already set the flag, so the first pass goes on to the game choice. With the
        // flag clear, state 1 would name itself as next and look again after a timer of 6.
        if (!RoomIntro::SkipRequested()) {
            SetNextState(1);
            SetTimer(6);
        } else {
            SpecialRoom::RequestRoom(kRoomGameChoice);
        }
        break;
    default:
        break;
    }
}

// ---- credits ----------------------------------------------------------------

RoomCredits* CurrentCreditsRoom() { return g_credits; }

// State 1 moves the value on after placing the text, so from then on this is the next position,
// not the one on screen.
int RoomCredits::ScrollY() { return g_creditsY; }

RoomCredits::RoomCredits() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Credits");
    SetBackground(kCreditsPicture);
    g_credits = this;
}

RoomCredits::~RoomCredits() {
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    if (g_credits == this)
        g_credits = nullptr;
}

void RoomCredits::Init() {
    SpecialRoom::Init();
    SetRoomMenu(kCreditsMenu);
    // Not shown yet: the script's state 0 first puts the text at its starting place. The two bands
    // show at once, with priority 11 against the text's 10.
    credits_ = new kelView;
    if (credits_)
        credits_->InitAt(kCreditsText, 0, 0, 10);
    top_ = new kelView;
    if (top_) {
        top_->InitAt(kCreditsTopBand, 0, 0, 11);
        top_->Show();
    }
    bottom_ = new kelView;
    if (bottom_) {
        bottom_->InitAt(kCreditsBottomBand, 0, 318, 11);
        bottom_->Show();
    }
    SetScript(new RoomCreditsScript);
}

int RoomCredits::HandleEvent(kelEvent* event) {
    // Only an unclaimed press or character on the first plane leaves the credits. It is claimed
    // before the base class gets it, which can then tell that it was used.
    if (!event->claimed && (event->type == EVT_MOUSE_DOWN || event->type == EVT_CHAR) && event->plane &&
        event->plane == FirstPlane()) {
        RequestRoom(kRoomHome);
        event->claimed = 1;
    }
    return SpecialRoom::HandleEvent(event);
}

void RoomCreditsScript::SetState(int state) {
    kelScript::SetState(state);
    RoomCredits* room = CurrentCreditsRoom();
    // Without a room or view the steps below still run, with a height of 0.
    kelView* view = room ? room->GetCreditsView() : nullptr;
    switch (state) {
    case 0:
        SpecialRoom::PlayMusic(kCreditsSong);
        g_creditsY = RoomCredits::kStartY;
        if (view) {
            view->SetPosition(kCreditsX, g_creditsY);
            view->Show();
        }
        SetTimer(0);
        break;
    case 1:
        if (view)
            view->SetPosition(kCreditsX, g_creditsY);
        g_creditsY -= RoomCredits::kStep;
        // Starts over once the text's bottom edge has passed above y 0. With a height of 600, -600
        // is still used, and the first value below it becomes kRestartY.
        if (g_creditsY < -(view ? view->GetHeight() : 0))
            g_creditsY = RoomCredits::kRestartY;
        SetNextState(1);
        SetTimer(RoomCredits::kStepTicks);
        break;
    default:
        break;
    }
}

// ---- closing ----------------------------------------------------------------

RoomEnd::RoomEnd() {
    SpecialRoom::EndNetworkSession();
    int index = scene::IniInt("LastSplash", 0);
    // Only one closing picture exists: any other index shows it too.
    if (index < 0 || index >= kSplashCount)
        index = 0;
    SetPicture(kSplashPictures[index]);
    SetRoomMenu(kEndMenu);
}

RoomEnd::~RoomEnd() {
    if (Window* window = MainWindow())
        window->ClearPlayArea();
}

void RoomEnd::Init() {
    kelRoom::Init();
    SetScript(new RoomEndScript);
}

int RoomEnd::HandleEvent(kelEvent* event) {
    // Ends the script's wait at once: during the three seconds of state 1 this leads straight to
    // state 3, which quits. The script is missing until Init has run.
    if ((event->type == EVT_MOUSE_DOWN || event->type == EVT_CHAR) && GetScript())
        GetScript()->SetTimer(0);
    // Claimed whatever its type, so the closing room lets no event through as unused.
    event->claimed = 1;
    return 1;
}

void RoomEndScript::SetState(int state) {
    kelScript::SetState(state);
    switch (state) {
    case 0:
        SetTimer(0);
        break;
    case 1:
        SetSeconds(3);
        // The next state is named because the step skips 2.
        SetNextState(3);
        break;
    case 3:
        if (kelGame* game = CurrentGame())
            game->Quit(true);
        break;
    default:
        break;
    }
}

kelRoom* CreateIntroRoom() { return new RoomIntro; }
kelRoom* CreateCreditsRoom() { return new RoomCredits; }
kelRoom* CreateClosingRoom() { return new RoomEnd; }
