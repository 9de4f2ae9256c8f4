/*
 * Builds the player's home screen of game and room buttons, and the smaller screen that offers
 * only play or internet. The constructors choose the picture; Init creates the controls, and in
 * Room0 it may first restore the last player or stop early to open the sign-in dialog. Buttons and
 * globe find their room through g_start, which is set only while a Room0 exists, so their event
 * code copes with a missing room or button. A click ends in a room request, a hook of another
 * layer or the internet games page.
 */
#include "shell/rooms/StartRoom.h"

#include <cstdlib>
#include <cstring>

#include "controls/kelCheckBox.h"
#include "platform/Application.h"
#include "platform/IniFile.h"
#include "platform/System.h"
#include "platform/Util.h"
#include "platform/Window.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/rooms/Rooms.h"

namespace {

constexpr int kHomeMenu = 101;
constexpr int kSignedInPicture = 6054;
constexpr int kSignedOutPicture = 4053;
constexpr int kButtonsPicture = 6053;
constexpr int kFaceMakerPicture = 25342;
constexpr int kGlobePicture = 25273;
constexpr int kSlidesPicture = 25344;
constexpr int kChoicePicture = 25400;
constexpr int kChoiceButtons = 25348;
constexpr int kChoiceCheckBox = 25347;

Room0* g_start = nullptr;

void OpenInternetGamesPage() { OpenDocument(kInternetGamesPage); }

// A game without a room, or a dialog whose layer is missing: the button is
// grayed like its menu item.
bool TargetAvailable(int target) {
    // Games count from 0, so the negative dialog targets fall through to the tests below; cabin,
    // space and internet have no condition and reach the final true.
    if (target >= 0 && target < kGameCount)
        return GameRoomExists(target);
    if (target == TARGET_CUSTOMIZE)
        return Hooks().showCustomize != nullptr;
    if (target == TARGET_FACE_MAKER)
        return Hooks().openFaceMaker != nullptr;
    return true;
}

}  // namespace

// Indexed by position, so the order must agree with the POS_ constants; a game's position equals
// its number. The cel is the first of a pair: {3, 30} shows cels 30 and 31. The face maker can use
// cel 0 again because it has a picture of its own.
const Room0::ButtonSlot Room0::kSlots[kButtons] = {
    {0, 14},  {1, 12},  {2, 16},  {3, 30},  {4, 28},  {5, 18},  {6, 20},
    {7, 24},  {8, 26},  {9, 34},  {10, 10}, {11, 32}, {12, 8},  {13, 22},
    {kRoomCabin, 2}, {kRoomSpace, 4}, {kRoomNetwork, 0}, {TARGET_CUSTOMIZE, 6}, {TARGET_FACE_MAKER, 0},
};

Room0* CurrentStartRoom() { return g_start; }

// ---- buttons --------------------------------------------------------------------

int GameButton::HandleEvent(kelEvent* event) {
    if (IsVisible() && IsEnabled() && event->IsMouse()) {
        // Counts how many of the first 18 buttons lie under the pointer, this one included. With
        // two or more, the button drops back to its normal state before the base class sees the
        // event.
        Room0* room = CurrentStartRoom();
        int over = 0;
        for (int i = 0; room && i < Room0::kGameButtons; ++i) {
            GameButton* b = room->GetButton(i);
            if (b && b->HitTest(event->x, event->y))
                ++over;
        }
        if (over > 1)
            SetButtonState(BUTTON_NORMAL);
        // The priority 1 given by Init lasts only until the first mouse event; from then on the
        // pointer decides it, and only the cabin rests at 1.
        if (HitTest(event->x, event->y))
            SetPriority(2);
        else
            SetPriority(target_ == kRoomCabin ? 1 : 3);
    }
    return kelButton::HandleEvent(event);
}

void GameButton::Click() {
    switch (target_) {
    case TARGET_FACE_MAKER:
        if (Game* game = TheGame()) {
            if (ShellRoom* room = game->CurrentShellRoom())
                room->OpenFaceMaker(nullptr);
        }
        break;
    case TARGET_CUSTOMIZE:
        if (Hooks().showCustomize)
            Hooks().showCustomize();
        break;
    case kRoomNetwork:
        OpenInternetGamesPage();
        break;
    case kRoomSpace:
    case kRoomCabin:
        // The home room must be set before the request, since kRoomHome stands for whatever room
        // is the home. With target_ changed, another click lands in the default case, where it is
        // no game number and requests nothing.
        SpecialRoom::SetHomeRoom(target_);
        target_ = kRoomHome;
        SpecialRoom::RequestRoom(kRoomHome);
        break;
    default:
        if (target_ >= 0 && target_ < kGameCount && GameRoomExists(target_))
            SpecialRoom::RequestRoom(target_);
        break;
    }
}

// Makes the globe act as a second surface of the internet button: hovering swaps that button
// between its cels 0 and 1, and a press runs its Click(). A move is claimed only when the cel
// really changes, so other moves stay free for the rest of the room.
int InternetGlobe::HandleEvent(kelEvent* event) {
    Room0* room = CurrentStartRoom();
    GameButton* internet = room ? room->GetButton(Room0::POS_INTERNET) : nullptr;
    if (IsWin32s || !internet || event->claimed)
        return event->claimed;
    bool over = HitTest(event->x, event->y);
    if (event->type == EVT_MOUSE_MOVE) {
        if (over && internet->GetCel() == 0) {
            internet->SetCel(1);
            event->claimed = 1;
        } else if (!over && internet->GetCel() == 1) {
            internet->SetCel(0);
            event->claimed = 1;
        }
    } else if (event->type == EVT_MOUSE_DOWN && over) {
        internet->Click();
        event->claimed = 1;
    }
    return event->claimed;
}

void FadeCycle::Update() {
    if (!active_ || !client_)
        return;
    int now = GameTick();
    // A cycle speed of 0 can never exceed the distance, so the prop then takes one alpha step at
    // every update.
    if (std::abs(TickDiff(now, lastTick_)) < client_->GetCycleSpeed())
        return;
    lastTick_ = now;
    int alpha = client_->GetAlpha();
    // The cel changes only at alpha 0, where the swap can't be seen. At speed 0 a fade from 255 to
    // 0 takes 255 updates and the way back another 255; after cel 6 comes cel 0.
    if (alpha == 0) {
        int cel = client_->GetCel() + 1;
        client_->SetCel(cel >= kCels ? 0 : cel);
        direction_ = 1;
    } else if (alpha == 255) {
        direction_ = -1;
    }
    client_->SetAlpha(alpha + direction_);
}

// ---- the start room ---------------------------------------------------------------

namespace {
// Without the player layer nobody can sign in: the start room then serves
// the guest record as if a player were signed in.
bool NoSignIn() { return !Hooks().showSignIn; }
}  // namespace

Room0::Room0() {
    EndNetworkSession();
    SetBackground(PlayerSignedIn() || NoSignIn() ? kSignedInPicture : kSignedOutPicture);
    g_start = this;
    // Init opens the dialog only while none counts as open, so one left from an earlier room is
    // forgotten first.
    ForgetSignIn();
}

Room0::~Room0() {
    // Each pointer is cleared right after its delete because GetButton() can still be asked
    // through g_start until the end of the destructor.
    for (auto*& b : buttons_) {
        delete b;
        b = nullptr;
    }
    delete globe_;
    delete slides_;
    globe_ = slides_ = nullptr;
    // If a newer start room has already registered itself, its pointer must survive the end of
    // this one.
    if (g_start == this)
        g_start = nullptr;
}

// Looks the name up among the player records, copies the record found into the game's current one
// and puts that player in seat 0 as a human. On every false return the current record and the seat
// are untouched.
bool Room0::RestoreLastLogin() {
    Game* game = TheGame();
    if (!game)
        return false;
    // Room for 16 characters and the terminating zero.
    char name[17] = {};
    Application* app = TheApplication();
    if (app && app->Settings()) {
        app->Settings()->GetString("LastLogin", "", name, sizeof name);
    } else if (const char* path = SettingsFile()) {
        IniFile settings(path, "Settings");
        settings.GetString("LastLogin", "", name, sizeof name);
    }
    // An empty name would only match a record that names nobody.
    if (!name[0])
        return false;
    char fileName[16] = {};
    UserRecord* found = game->FindUserByName(name, fileName);
    if (!found)
        return false;
    // The byte copy requires UserRecord to stay trivially copyable. The found record belongs to
    // this function and is deleted once copied; the file name is set afterwards, as the copy would
    // overwrite it.
    std::memcpy(&game->Record(), found, sizeof(UserRecord));
    delete found;
    if (fileName[0])
        game->Record().SetFileName(fileName);
    SeatRecord& seat = game->Seat(0);
    seat.kind = kSeatHuman;
    seat.picture = static_cast<uint8_t>(game->Record().Picture());
    seat.position = 0;
    seat.SetName(name);
    return true;
}

void Room0::Init() {
    SpecialRoom::Init();
    SetRoomMenu(kHomeMenu);
    // A failed restore clears AutoReturnRoom, so later visits don't try again.
    if (AutoReturnRoom != 0) {
        if (RestoreLastLogin())
            RequestRoom(kRoomNetwork);
        else
            AutoReturnRoom = 0;
    }
    if (ReloginRequested) {
        if (RestoreLastLogin())
            RequestRoom(kRoomHome);
        // Cleared whether or not the restore worked, so one request causes one attempt.
        ReloginRequested = false;
    }
    // Returning here leaves the room without controls. A later Init can complete it, which is why
    // the steps below create only what doesn't exist yet.
    if (!SignInOpen() && !PlayerSignedIn() && !NoSignIn()) {
        OpenSignIn();
        return;
    }
    if (!globe_ && (globe_ = new InternetGlobe)) {
        globe_->SetView(kGlobePicture);
        globe_->Init();
        globe_->SetPriority(1);
        globe_->Show();
        if (IsWin32s)
            globe_->SetAlpha(100);
        else
            globe_->SetCycler(new kelForward);
    }
    for (int i = 0; i < kButtons; ++i) {
        if (buttons_[i])
            continue;
        auto* b = new GameButton(kSlots[i].target);
        buttons_[i] = b;
        if (!b)
            continue;
        int cel = kSlots[i].cel;
        b->SetView(i == POS_FACE_MAKER ? kFaceMakerPicture : kButtonsPicture);
        // One cel for the first state and its neighbour for the other three: Customize, with cel
        // 6, gets 6, 7, 7, 7.
        b->SetStateCels(cel, cel + 1, cel + 1, cel + 1);
        b->SetCel(cel);
        b->SetPriority(1);
        b->InitButton(0, 0);
        b->SetPosition(0, 0);
        b->Show();
        if (!TargetAvailable(kSlots[i].target)) {
            // Loop 1 holds the grayed signs.
            b->SetLoop(1);
            b->Disable();
        }
        if (i == POS_INTERNET && IsWin32s) {
            b->Disable();
            b->SetAlpha(100);
        }
    }
    if (!slides_ && (slides_ = new kelProp)) {
        slides_->InitAt(kSlidesPicture, 0, 0, 5);
        slides_->SetCycleSpeed(0);
        // FadeCycle starts with direction -1, so the first slide, picked at random, must begin
        // fully opaque.
        slides_->SetAlpha(255);
        slides_->SetCel(scene::RandomBelow(FadeCycle::kCels));
        slides_->Show();
        slides_->SetCycler(new FadeCycle);
    }
}

// ---- the game choice ----------------------------------------------------------------

void GameChoiceButton::Click() {
    if (choice_ == 0)
        SpecialRoom::RequestRoom(kRoomHome);
    else
        OpenInternetGamesPage();
}

Room0Minus1::Room0Minus1() { SetBackground(kChoicePicture); }

Room0Minus1::~Room0Minus1() {
    for (auto*& b : choices_) {
        delete b;
        b = nullptr;
    }
    delete globe_;
    globe_ = nullptr;
    // An unchecked box would turn the screen off for the next start, but the
    // settings file is never written; nothing is stored.
    delete check_;
    check_ = nullptr;
}

void Room0Minus1::Init() {
    SpecialRoom::Init();
    for (int i = 0; i < 2; ++i) {
        auto* b = new GameChoiceButton(i);
        choices_[i] = b;
        if (!b)
            continue;
        b->SetView(kChoiceButtons);
        // Choice 0 alternates between cels 0 and 1, choice 1 between 2 and 3.
        b->SetStateCels(2 * i, 2 * i + 1, 2 * i, 2 * i + 1);
        b->InitButton(0, 0);
        b->SetPosition(0, 0);
        b->SetPriority(2);
        b->Show();
    }
    // A plain prop, not an InternetGlobe: that one acts through the start room's internet button,
    // which this room doesn't have.
    if ((globe_ = new kelProp)) {
        globe_->InitAt(kGlobePicture, -89, 25, 3);
        globe_->Show();
        globe_->SetCycler(new kelForward);
    }
    if ((check_ = new kelCheckBox(false))) {
        check_->SetView(kChoiceCheckBox);
        check_->InitButton(0, 0);
        check_->SetPosition(0, 0);
        check_->SetPriority(4);
        check_->Show();
        check_->Check();
    }
}

kelRoom* CreateStartRoom() { return new Room0; }
kelRoom* CreateGameChoiceRoom() { return new Room0Minus1; }
