/*
 * Runs the cabin around two values, viewpoint_ and season_. Init creates the views hidden and
 * ShowViewpoint brings up those that fit. A mouse event then goes from HandleEvent to
 * TrackPointer, which finds the edge, window or game object under the pointer and, on a release,
 * turns the view through ChangeViewpoint or asks for a game's room. Redress changes the room in
 * place when the season changes. The props depend on both values, so ShowViewpoint,
 * ChangeViewpoint and Redress have to agree on them.
 */
#include "shell/rooms/CabinRoom.h"

#include "os/Os.h"
#include "platform/Window.h"
#include "scene/SceneServices.h"
#include "scene/kelCycle.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/rooms/Rooms.h"
#include "shell/rooms/Seasons.h"

namespace {

constexpr int kCabinMenu = 127;
constexpr int kPropBPicture = 3004;
constexpr int kHighlightPicture = 3041;
constexpr int kCoverLoop = 1;   // the highlight picture's grayed objects
constexpr int kCoverPriority = 6;
constexpr int kAmbientSound = 3507;
constexpr int kSaveGameItem = 40076;

constexpr int kPanLeft = 0x4000;
constexpr int kPanMiddle = 0x8000;
constexpr int kPanRight = 0xFFFF;

RoomCabin* g_cabin = nullptr;

}  // namespace

// Pictures() picks a row with season_ & 3, so the row order has to match the season numbers. Each
// view triple is indexed by viewpoint_.
const RoomCabin::SeasonPictures RoomCabin::kSeasons[4] = {
    {{3033, 3034, 3035}, 3002, 3003, 3004, 4026, 3506},   // winter
    {{3027, 3028, 3029}, 3015, 3016, 3004, 4040, 3513},   // spring
    {{3030, 3031, 3032}, 3014, 3021, 3004, 4041, 3512},   // summer
    {{3024, 3025, 3026}, 3010, 3012, 3004, 4036, 3511},   // fall
};

// The order matters: GameAreaAt and ShowCovers take indexes 0 and 1 as viewpoint A's and the rest
// as viewpoint C's. An index is not a game number: index 1 is game 2 and index 2 is game 1. So
// covers_ goes by index, but cels and room requests go by game.
const RoomCabin::GameArea RoomCabin::kAreas[kGameAreas] = {
    {0, {{326, 384}, {368, 366}, {445, 374}, {420, 393}}},    // Solitaire (viewpoint A)
    {2, {{103, 398}, {193, 376}, {193, 405}, {103, 427}}},    // Hearts (viewpoint A)
    {1, {{399, 367}, {407, 342}, {465, 344}, {454, 373}}},    // Cribbage; the rest in viewpoint C
    {3, {{408, 170}, {480, 170}, {480, 257}, {408, 257}}},    // Spades
    {4, {{327, 403}, {352, 364}, {380, 403}, {356, 440}}},    // Old Maid
    {5, {{175, 190}, {234, 190}, {234, 260}, {175, 260}}},    // Gin Rummy
    {6, {{204, 402}, {239, 419}, {238, 426}, {163, 427}}},    // Euchre
    {7, {{456, 374}, {533, 384}, {534, 421}, {457, 411}}},    // Crazy Eights
    {8, {{377, 411}, {454, 393}, {453, 423}, {411, 434}}},    // War
    {9, {{328, 223}, {406, 223}, {406, 261}, {328, 261}}},    // Poker
    {10, {{240, 204}, {311, 204}, {311, 259}, {240, 259}}},   // Bridge
    {11, {{239, 406}, {313, 406}, {308, 432}, {242, 432}}},   // Pinochle
    {12, {{183, 332}, {225, 332}, {225, 358}, {183, 358}}},   // Memory Match
    {13, {{241, 268}, {305, 268}, {305, 357}, {241, 357}}},   // Go Fish
};

const Corner RoomCabin::kLeftEdge[4] = {{0, 0}, {100, 0}, {100, 479}, {0, 479}};
const Corner RoomCabin::kRightEdge[4] = {{539, 0}, {639, 0}, {639, 479}, {539, 479}};
const Corner RoomCabin::kWindow[4] = {{90, 158}, {260, 182}, {259, 377}, {88, 405}};

RoomCabin* CurrentCabin() { return g_cabin; }

RoomCabin::RoomCabin() {
    EndNetworkSession();
    SetSeasonPictures();
    // Pictures() reads the inherited season_, which must hold the season by now.
    SetBackground(Pictures().room);
    g_cabin = this;
    ForgetSignIn();
}

RoomCabin::~RoomCabin() {
    if (os::Menu bar = os::GetMenu())
        os::EnableMenuItem(bar, kSaveGameItem, MF_BYCOMMAND | MF_GRAYED);
    delete background_;
    delete propA_;
    delete propB_;
    delete highlight_;
    background_ = highlight_ = nullptr;
    for (kelView*& cover : covers_) {
        delete cover;
        cover = nullptr;
    }
    propA_ = propB_ = nullptr;
    SetCursor(0);
    // Cleared only if it still points here, so that a cabin created before this one was destroyed
    // stays registered.
    if (g_cabin == this)
        g_cabin = nullptr;
}

// Sets the viewpoint, not the pictures. Coming back from a game whose object lies in viewpoint C,
// such as Cribbage, opens the room there; Solitaire, Hearts, or no current game at all give
// viewpoint A.
void RoomCabin::SetSeasonPictures() {
    int previous = CurrentGame() ? CurrentGame()->GetPreviousRoom() : -1;
    bool fromViewC = previous == kRoomCribbage || (previous >= kRoomSpades && previous <= kRoomGoFish);
    viewpoint_ = fromViewC ? VIEW_C : VIEW_A;
}

void RoomCabin::Init() {
    SpecialRoom::Init();
    SetRoomMenu(kCabinMenu);
    SetScript(new RoomCabinScript);
    const SeasonPictures& p = Pictures();
    // Views that already exist are used again, so a second Init makes no duplicates. They start
    // hidden because ShowViewpoint, at the end, decides which ones fit.
    if (!background_)
        background_ = new kelView;
    if (background_) {
        background_->InitAt(p.view[viewpoint_], 0, 0, 4);
        background_->Hide();
    }
    if (!propA_)
        propA_ = new kelProp;
    if (propA_) {
        propA_->InitAt(p.propInA, season_ == SEASON_SUMMER ? 342 : 302, 0, 3);
        propA_->Hide();
    }
    if (!propB_)
        propB_ = new kelProp;
    if (propB_) {
        propB_->InitAt(kPropBPicture, 46, 272, 5);
        propB_->SetCycleSpeed(0);
        propB_->Hide();
    }
    if (!highlight_)
        highlight_ = new kelView;
    if (highlight_) {
        highlight_->InitAt(kHighlightPicture, 0, 0, 100);
        highlight_->Hide();
    }
    for (int i = 0; i < kGameAreas; ++i) {
        // Only a game without a room gets a cover. TrackPointer takes a non-null cover as the sign
        // that the object must not react.
        if (covers_[i] || GameRoomExists(kAreas[i].game))
            continue;
        if ((covers_[i] = new kelView)) {
            covers_[i]->InitAt(kHighlightPicture, 0, 0, kCoverPriority);
            covers_[i]->SetLoop(kCoverLoop);
            // The cel goes by game number: Hearts, at index 1, uses cel 2.
            covers_[i]->SetCel(kAreas[i].game);
            covers_[i]->Hide();
        }
    }
    PlayMusic(p.song);
    if (season_ == SEASON_WINTER)
        PlayAmbient(kPanLeft);
    OpenSignInIfNeeded();
    ShowViewpoint();
}

void RoomCabin::PlayAmbient(int pan) {
    if (!soundB_)
        return;
    soundB_->SetLoops(-1);
    soundB_->Play(kAmbientSound, -1, nullptr, pan);
}

void RoomCabin::ShowCovers() {
    for (int i = 0; i < kGameAreas; ++i) {
        if (!covers_[i])
            continue;
        bool inView = i < 2 ? viewpoint_ == VIEW_A : viewpoint_ == VIEW_C;
        if (inView)
            covers_[i]->Show();
        else
            covers_[i]->Hide();
    }
}

void RoomCabin::ShowViewpoint() {
    if (background_)
        background_->Show();
    ShowCovers();
    // Neither prop appears in viewpoint C, so there is nothing more to start.
    if (!propA_ || viewpoint_ == VIEW_C)
        return;
    bool summer = season_ == SEASON_SUMMER;
    if (viewpoint_ == VIEW_B && season_ != SEASON_WINTER) {
        propA_->SetCycleSpeed(8);
    } else if (summer) {
        propA_->SetCycleSpeed(6);
        // Summer starts on a random cel. The + 1 lets the last one come up too: with a last cel of
        // 5, RandomBelow gets 6.
        propA_->SetCel(scene::RandomBelow(propA_->GetLastCel() + 1));
    } else {
        propA_->SetCycleSpeed(0);
    }
    // In summer propA_ is not shown in viewpoint B; ChangeViewpoint and Redress keep the same
    // rule.
    if (!(summer && viewpoint_ == VIEW_B)) {
        propA_->SetCycler(new kelForward);
        propA_->Show();
    }
    if (season_ == SEASON_WINTER && viewpoint_ == VIEW_A && propB_) {
        propB_->SetCycler(new kelForward);
        propB_->Show();
    }
}

int RoomCabin::HandleEvent(kelEvent* event) {
    // The base class gets the event first, and an event it claims goes no further than the checks
    // below.
    SpecialRoom::HandleEvent(event);
    // The face maker covers the room: its empty parts are not the cabin's.
    if (FaceMakerOpen()) {
        SetCursor(0);
        // Forgets a press made before the face maker opened, so that a later release does not
        // count as a click in the cabin.
        pressed_ = false;
        return event->claimed;
    }
    if (event->claimed)
        return event->claimed;
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if (event->modifiers & (MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON))
            pressed_ = true;
        break;
    case EVT_MOUSE_UP:
        // A left release acts only after a press that reached the cabin. A right release just ends
        // the press and claims the event.
        if ((event->modifiers & MOD_LEFT_BUTTON) && pressed_) {
            TrackPointer(event->x, event->y, false);
            pressed_ = false;
            event->claimed = 1;
        } else if ((event->modifiers & MOD_RIGHT_BUTTON) && pressed_) {
            pressed_ = false;
            event->claimed = 1;
        }
        break;
    case EVT_MOUSE_MOVE:
        TrackPointer(event->x, event->y, true);
        break;
    default:
        break;
    }
    return event->claimed;
}

// In viewpoint B last stays -1, so the loop does not run and the answer is -1. Otherwise the first
// area in table order that holds the point wins.
int RoomCabin::GameAreaAt(int x, int y) const {
    int first = 0, last = -1;
    if (viewpoint_ == VIEW_A) {
        first = 0;
        last = 1;
    } else if (viewpoint_ == VIEW_C) {
        first = 2;
        last = kGameAreas - 1;
    }
    for (int i = first; i <= last; ++i) {
        if (InsideArea(kAreas[i].corners, x, y))
            return i;
    }
    return -1;
}

// Serves both moves (hover true) and left releases (hover false). The left edge is tested first,
// then the right edge, the window and the objects, and the first hit ends the search. The window
// begins near x 88 while the left edge reaches x 100, so in viewpoint B a point such as (95, 300)
// counts as edge and does nothing.
void RoomCabin::TrackPointer(int x, int y, bool hover) {
    SetCursor(0);
    if (InsideArea(kLeftEdge, x, y)) {
        if (!hover && viewpoint_ != VIEW_B)
            ChangeViewpoint(TURN_LEFT);
        if (highlight_)
            highlight_->Hide();
        // Tested after the turn: a release that has just led to viewpoint B keeps the cursor 0 set
        // above.
        if (viewpoint_ != VIEW_B)
            SetCursor(os::CURSOR_108);
        return;
    }
    if (InsideArea(kRightEdge, x, y)) {
        if (!hover)
            ChangeViewpoint(TURN_RIGHT);
        if (highlight_)
            highlight_->Hide();
        // This too goes by the viewpoint after the turn: a release in viewpoint B leads to A and
        // so gets CURSOR_109.
        SetCursor(viewpoint_ == VIEW_A ? os::CURSOR_109 : os::CURSOR_111);
        return;
    }
    if (viewpoint_ == VIEW_B && InsideArea(kWindow, x, y)) {
        if (!hover)
            ChangeViewpoint(TURN_WINDOW);
        if (highlight_)
            highlight_->Hide();
        SetCursor(os::CURSOR_112);
        return;
    }
    int area = GameAreaAt(x, y);
    if (area >= 0 && covers_[area]) {
        // A game without a room: its object stays gray and does nothing.
        if (highlight_)
            highlight_->Hide();
        return;
    }
    if (area >= 0) {
        int game = kAreas[area].game;
        if (hover) {
            if (highlight_) {
                highlight_->SetCel(game);
                highlight_->Show();
            }
        } else {
            // The game number serves as the room number.
            RequestRoom(game);
        }
        return;
    }
    if (highlight_)
        highlight_->Hide();
}

// Gives propA_ viewpoint A's picture and place again, since viewpoint B uses another picture at
// (310, 138). Cycler, speed and visibility are left to the caller.
void RoomCabin::PropAInA() {
    if (!propA_)
        return;
    bool summer = season_ == SEASON_SUMMER;
    propA_->SetView(Pictures().propInA);
    propA_->SetPosition(summer ? 342 : 302, 0);
}

// Left or right leads from A or C to B and from B to A, and the window leads to C; right in A
// leaves the room instead. The old viewpoint's props are stopped first, then the new one's props,
// winter sound, background and covers are set.
void RoomCabin::ChangeViewpoint(int how) {
    if (viewpoint_ == VIEW_A && how == TURN_RIGHT) {
        // Set before the request, so that kRoomHome leads to the start room.
        SetHomeRoom(kRoomStart);
        RequestRoom(kRoomHome);
        return;
    }
    bool winter = season_ == SEASON_WINTER, summer = season_ == SEASON_SUMMER;
    // In viewpoint C both props are already hidden, so only A and B need this.
    if ((viewpoint_ == VIEW_A || viewpoint_ == VIEW_B) && propA_) {
        propA_->Hide();
        propA_->SetCel(0);
        propA_->SetCycler(nullptr);
    }
    if (viewpoint_ == VIEW_A && propB_) {
        propB_->Hide();
        propB_->SetCycler(nullptr);
    }
    int pan;
    bool turn = how == TURN_LEFT || how == TURN_RIGHT;
    if (turn && (viewpoint_ == VIEW_A || viewpoint_ == VIEW_C)) {
        viewpoint_ = VIEW_B;
        if (propA_) {
            propA_->SetView(Pictures().propInB);
            // Done in summer too, though the prop stays hidden then: Redress sets no position in
            // viewpoint B and relies on this one if the season changes there.
            propA_->SetPosition(310, 138);
            propA_->SetCycleSpeed(winter ? 0 : 8);
            if (!summer) {
                propA_->SetCycler(new kelForward);
                propA_->Show();
            }
        }
        pan = kPanRight;
    } else if (turn && viewpoint_ == VIEW_B) {
        viewpoint_ = VIEW_A;
        if (propA_) {
            // The picture has to be back before GetLastCel is asked below, as the cels belong to
            // it.
            PropAInA();
            if (summer) {
                propA_->SetCycleSpeed(6);
                propA_->SetCel(scene::RandomBelow(propA_->GetLastCel() + 1));
            } else {
                propA_->SetCycleSpeed(0);
            }
            propA_->SetCycler(new kelForward);
            propA_->Show();
        }
        if (winter && propB_) {
            propB_->SetCycler(new kelForward);
            propB_->Show();
        }
        pan = kPanLeft;
    } else {
        pan = kPanMiddle;
        if (how == TURN_WINDOW) {
            viewpoint_ = VIEW_C;
            pan = kPanRight;
        }
    }
    // The winter sound is played again after a turn with the new viewpoint's pan: left for A,
    // right for B and C.
    if (winter)
        PlayAmbient(pan);
    if (background_)
        background_->SetView(Pictures().view[viewpoint_]);
    ShowCovers();
}

void RoomCabin::Redress() {
    SetBackground(Pictures().room);
    // SetSeasonPictures picks a viewpoint from the previous room, which would turn the player's
    // view, so the current one is kept and put back.
    int viewpoint = viewpoint_;
    SetSeasonPictures();
    viewpoint_ = viewpoint;
    // The old season is stopped first. Otherwise propB_ and the ambient sound, which belong to
    // winter, could go on in a season that never stops them.
    if (propA_)
        propA_->SetCycler(nullptr);
    if (propB_) {
        propB_->SetCycler(nullptr);
        propB_->Hide();
    }
    if (soundA_)
        soundA_->Stop();
    if (soundB_)
        soundB_->Stop();
    bool winter = season_ == SEASON_WINTER, summer = season_ == SEASON_SUMMER;
    if (viewpoint_ == VIEW_A && propA_) {
        PropAInA();
        propA_->SetCycleSpeed(summer ? 6 : 0);
        propA_->SetCel(scene::RandomBelow(propA_->GetLastCel() + 1));
        propA_->SetCycler(new kelForward);
        propA_->Show();
        if (winter) {
            if (propB_) {
                propB_->SetCycler(new kelForward);
                propB_->Show();
            }
            PlayAmbient(kPanLeft);
        }
    } else if (viewpoint_ == VIEW_B && propA_) {
        if (summer) {
            // The former season may have left the prop showing here.
            propA_->Hide();
        } else {
            propA_->SetView(Pictures().propInB);
            propA_->SetCycleSpeed(winter ? 0 : 8);
            propA_->SetCycler(new kelForward);
            propA_->Show();
            if (winter)
                PlayAmbient(kPanRight);
        }
    } else if (viewpoint_ == VIEW_C && winter) {
        PlayAmbient(kPanRight);
    }
    if (background_)
        background_->SetView(Pictures().view[viewpoint_]);
    ShowCovers();
    PlayMusic(Pictures().song);
}

// ComputeSeason has to come first, because Redress reads season_ from its first line on. Without a
// current cabin nothing happens.
void RedressCabin() {
    if (RoomCabin* cabin = CurrentCabin()) {
        cabin->ComputeSeason();
        cabin->Redress();
    }
}

kelRoom* CreateCabinRoom() { return new RoomCabin; }
