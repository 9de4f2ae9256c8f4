/*
 * Runs the space station room, where the player picks a planet, flies to its game or leaves by the
 * door. The buttons, the script and the astronaut's mover hold no room pointer; they reach the
 * room through CurrentSpace and do nothing when it is null. The script idles by repeating state 1,
 * which animates the station, until a button sends it to state 2 (door) or state 4 (departure).
 * ChangeScene clears the old scene and sets up the next, and on the return to the main scene the
 * script starts again at state 0.
 */
#include "shell/rooms/SpaceRoom.h"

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

namespace {

constexpr int kSpaceMenu = 101;
constexpr int kSpaceSong = 3500;
constexpr int kButtonsA = 5062;      // positions 0..5
constexpr int kButtonsB = 5063;      // positions 6..13
constexpr int kGoToPicture = 5011;
constexpr int kTitlePicture = 5068;
constexpr int kBackdropPicture = 5018;
constexpr int kFramePicture = 5027;
constexpr int kFirstPlanetPicture = 2332;
constexpr int kDoorButtonPicture = 5030;
constexpr int kDoorPicture = 5029;
constexpr int kAstronautPicture = 5024;
constexpr int kForegroundPicture = 5028;
constexpr int kGoToX = 281, kGoToY = 384;
constexpr int kBackdropCels = 7;

constexpr int kDoorOpenSound = 3057;
constexpr int kDoorSound = 3071;
constexpr int kPlanetSound = 3065;
constexpr int kDepartSound = 3067;

RoomSpace* g_space = nullptr;

int ButtonPicture(int position) { return position < 6 ? kButtonsA : kButtonsB; }

// A game without a room keeps its planet grayed and unchoosable.
void EnableIfPlayable(NewGameButton* b) {
    if (GameRoomExists(b->GetGame()))
        b->Enable();
    else
        b->Disable();
}

bool Cycles(kelProp* p) { return p && p->GetCycler(); }

void Stop(kelProp* p) {
    p->Hide();
    p->SetCycler(nullptr);
}

void Start(kelProp* p, int speed, kelCycle* cycler) {
    p->SetCel(0);
    p->Show();
    p->SetCycleSpeed(speed);
    p->SetCycler(cycler);
}

}  // namespace

// Indexed by place on screen, with the game number as the first value. Place 0 holds game 6, so
// its button shows kPlanets[6]: picture 5044 at 240, 139 with title cel 5.
const RoomSpace::ButtonPlace RoomSpace::kButtonPlaces[kButtons] = {
    {6, 140, 357},  {2, 174, 345},  {3, 208, 337},  {9, 405, 337},  {10, 439, 345},
    {8, 473, 357},  {4, 109, 394},  {1, 136, 378},  {5, 167, 366},  {7, 202, 356},
    {0, 411, 356},  {11, 446, 366}, {12, 477, 378}, {13, 504, 394},
};

const RoomSpace::Planet RoomSpace::kPlanets[kButtons] = {
    {5047, 220, 116, 2},  {5043, 270, 100, 4}, {5046, 245, 144, 6},  {5051, 240, 140, 0},
    {5048, 230, 123, 1},  {5045, 230, 115, 9}, {5044, 240, 139, 5},  {5042, 220, 130, 11},
    {5052, 185, 149, 7},  {5049, 225, 140, 10}, {5041, 220, 112, 3}, {5065, 0, 0, 13},
    {5066, 0, 0, 8},      {5067, 0, 0, 12},
};

const int RoomSpace::kAmbientPictures[kAmbientProps] = {5054, 5055, 5056, 5057, 5058, 5060, 5061, 5064};

const Corner RoomSpace::kLeftEdge[4] = {{0, 0}, {80, 0}, {80, 479}, {0, 479}};
const Corner RoomSpace::kRightEdge[4] = {{559, 0}, {639, 0}, {639, 479}, {559, 479}};

RoomSpace* CurrentSpace() { return g_space; }

// ---- buttons ------------------------------------------------------------------

void NewGameButton::Click() {
    if (RoomSpace* space = CurrentSpace())
        space->SelectGame(game_);
}

// Leaves for the chosen planet by sending the script to state 4, whose timer leads on to the room
// request in state 5. With no planet chosen the selection is -1 and nothing happens. A press
// during state 4 is dropped, so that a departure under way is not started again.
void GoToButton::Click() {
    RoomSpace* space = CurrentSpace();
    kelScript* script = space ? space->GetScript() : nullptr;
    if (!script || script->GetState() == 4)
        return;
    int game = space->GetSelectedGame();
    if (game < 0 || game > 14)
        return;
    // A game without a room yet: no departure that could never arrive.
    if (!GameRoomExists(game))
        return;
    if (kelSound* sound = space->GetSoundB())
        sound->Play(kDepartSound);
    script->SetNextState(4);
    script->SetTimer(0);
}

void DoorButton::Click() {
    RoomSpace* space = CurrentSpace();
    kelScript* script = space ? space->GetScript() : nullptr;
    if (!script)
        return;
    kelSound* sound = space->GetSoundB();
    // ShowPlanet left this sound looping with -1. The door sound must come to an end, since the
    // script is handed to it and waits for that end to enter state 2.
    if (sound) {
        sound->Stop();
        sound->SetLoops(0);
    }
    script->SetNextState(2);
    if (sound)
        sound->Play(kDoorOpenSound, -1, script);
    else
        script->SetTimer(0);
}

// ---- script and astronaut -----------------------------------------------------------

void RoomSpaceScript::SetState(int state) {
    kelScript::SetState(state);
    RoomSpace* space = CurrentSpace();
    if (!space)
        return;
    // States 0 and 1 are the idle loop, 2 and 3 the way out by the door, 4 and 5 the departure to
    // a game. Unless SetNextState says otherwise, a state is followed by the next number.
    switch (state) {
    case 0:
        space->WanderAstronaut();
        SetTimer(0);
        break;
    case 1:
        space->AnimateStation();
        // Without this the script would go on to state 2 and open the door.
        SetNextState(1);
        SetTimer(0);
        break;
    case 2:
        if (DoorButton* door = space->GetDoorButton())
            door->Hide();
        if (kelSound* sound = space->GetSoundB())
            sound->Play(kDoorSound);
        if (kelProp* door = space->GetDoorProp())
            door->SetCycler(new kelEndLoop(this));
        else
            SetTimer(0);
        break;
    case 3:
        // The request names only the home room, so which room that is must be recorded first.
        SpecialRoom::SetHomeRoom(kRoomStart);
        SpecialRoom::RequestRoom(kRoomHome);
        break;
    case 4:
        if (space->GetScene() == RoomSpace::SCENE_MAIN)
            space->ChangeScene(RoomSpace::SCENE_MAIN, RoomSpace::TURN_RIGHT);
        SetTimer(100);
        break;
    case 5: {
        int game = space->GetSelectedGame();
        SpecialRoom::RequestRoom(game);
        // Refused (too many people signed in): back to the station instead
        // of staying on the deck with the edges and buttons gone.
        Game* theGame = TheGame();
        // A requested room other than the game means the request did not go through. TURN_LEFT
        // from the third scene undoes the TURN_RIGHT of state 4, and the main scene restarts the
        // script at state 0.
        if (theGame && theGame->GetRequestedRoom() != game && space->GetScene() == RoomSpace::SCENE_THIRD)
            space->ChangeScene(RoomSpace::SCENE_THIRD, RoomSpace::TURN_LEFT);
        break;
    }
    default:
        break;
    }
}

// Each arrival starts another leg, so the drift has no end of its own; ChangeScene stops it by
// removing the motion.
void AstronautMotion::MotionDone() {
    kelMoveTo::MotionDone();
    // The mover is gone now; the room starts the next leg.
    if (RoomSpace* space = CurrentSpace())
        space->WanderAstronaut();
}

// ---- the room -------------------------------------------------------------------

RoomSpace::RoomSpace() {
    EndNetworkSession();
    SetBackground(SCENE_MAIN);
    g_space = this;
    // Clears the flag an earlier room may have left, or OpenSignInIfNeeded in Init would not open
    // the dialog for a player who is not signed in.
    ForgetSignIn();
}

RoomSpace::~RoomSpace() {
    for (auto*& b : buttons_) {
        delete b;
        b = nullptr;
    }
    for (auto*& p : props_) {
        delete p;
        p = nullptr;
    }
    delete goTo_;
    delete doorButton_;
    delete door_;
    delete planet_;
    delete frame_;
    delete title_;
    delete backdrop_;
    delete astronaut_;
    delete foreground_;
    goTo_ = nullptr;
    doorButton_ = nullptr;
    door_ = nullptr;
    planet_ = astronaut_ = nullptr;
    frame_ = title_ = backdrop_ = foreground_ = nullptr;
    SetCursor(0);
    // A new room may already have taken the pointer in its constructor, and then it must not be
    // cleared.
    if (g_space == this)
        g_space = nullptr;
}

int RoomSpace::GetScriptState() const { return GetScript() ? GetScript()->GetState() : -1; }

void RoomSpace::Init() {
    SpecialRoom::Init();
    SetRoomMenu(kSpaceMenu);
    // Here and below an object that already exists is skipped, so a second Init adds only what is
    // missing. The music and the script at the end are started anew each time.
    for (int i = 0; i < kButtons; ++i) {
        if (buttons_[i])
            continue;
        auto* b = new NewGameButton(kButtonPlaces[i].game);
        buttons_[i] = b;
        if (!b)
            continue;
        b->SetView(ButtonPicture(i));
        b->InitButton(0, 0);
        b->SetPosition(kButtonPlaces[i].x, kButtonPlaces[i].y);
        b->SetPriority(5);
        EnableIfPlayable(b);
        b->Show();
    }
    for (int i = 0; i < kAmbientProps; ++i) {
        if (props_[i])
            continue;
        props_[i] = new kelProp;
        if (!props_[i])
            continue;
        props_[i]->InitAt(kAmbientPictures[i], 0, 0, 25);
        // Props 2 and 6 stay hidden at first; AnimateStation starts them in turn with 7 and 5.
        if (i != 2 && i != 6)
            props_[i]->Show();
    }
    if (!goTo_ && (goTo_ = new GoToButton)) {
        goTo_->SetView(kGoToPicture);
        goTo_->InitButton(0, 0);
        goTo_->SetPosition(kGoToX, kGoToY);
        goTo_->SetPriority(5);
        goTo_->Enable();
        goTo_->Show();
    }
    // Title, frame and planet are placed but not shown; they wait for the first choice of a
    // planet.
    if (!title_ && (title_ = new kelView))
        title_->InitAt(kTitlePicture, 0, 0, 5);
    if (!backdrop_ && (backdrop_ = new kelView)) {
        backdrop_->InitAt(kBackdropPicture, 96, 0, 10);
        backdrop_->SetCel(scene::RandomBelow(kBackdropCels));
        backdrop_->Show();
    }
    if (!frame_ && (frame_ = new kelView))
        frame_->InitAt(kFramePicture, 200, 150, 51);
    if (!planet_ && (planet_ = new kelActor)) {
        planet_->InitAt(kFirstPlanetPicture, 220, 131, 50);
        planet_->SetCel(0);
        planet_->SetCycleSpeed(6);
    }
    if (!doorButton_ && (doorButton_ = new DoorButton)) {
        doorButton_->SetView(kDoorButtonPicture);
        doorButton_->InitButton(0, 0);
        doorButton_->SetPosition(184, 58);
        doorButton_->SetPriority(3);
        doorButton_->Enable();
    }
    if (!door_ && (door_ = new kelProp))
        door_->InitAt(kDoorPicture, 124, 2, 2);
    if (!astronaut_ && (astronaut_ = new kelActor)) {
        int x = scene::RandomBelow(640), y = scene::RandomBelow(70);
        astronaut_->InitAt(kAstronautPicture, x, y, 15);
        astronaut_->Show();
        astronaut_->SetMoveSpeed(20);
        astronaut_->SetStepSize(1);
        astronaut_->SetCycleSpeed(80);
    }
    if (!foreground_ && (foreground_ = new kelView)) {
        foreground_->InitAt(kForegroundPicture, 0, 0, 20);
        foreground_->Show();
    }
    OpenSignInIfNeeded();
    PlayMusic(kSpaceSong);
    SetScript(new RoomSpaceScript);
}

int RoomSpace::HandleEvent(kelEvent* event) {
    SpecialRoom::HandleEvent(event);
    // The base class sees the event first. While the face maker is open the room only resets the
    // cursor and takes no clicks.
    if (FaceMakerOpen()) {
        SetCursor(0);
        return event->claimed;
    }
    // From state 2 on, a door exit or a departure is under way, and a turn would pull the scene
    // from under it.
    if (event->claimed || GetScriptState() >= 2)
        return event->claimed;
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        // Only a press that nothing else claimed counts, so a release on an edge after a claimed
        // press turns nothing.
        if (event->modifiers & (MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON))
            pressed_ = true;
        break;
    case EVT_MOUSE_UP:
        if ((event->modifiers & MOD_LEFT_BUTTON) && pressed_ && GetScriptState() < 3) {
            if (InsideArea(kLeftEdge, event->x, event->y)) {
                // The planet's sound loops without end, and ChangeScene does not stop it.
                if (soundB_)
                    soundB_->Stop();
                ChangeScene(GetPicture(), TURN_LEFT);
            } else if (InsideArea(kRightEdge, event->x, event->y)) {
                if (soundB_)
                    soundB_->Stop();
                ChangeScene(GetPicture(), TURN_RIGHT);
            }
            pressed_ = false;
            event->claimed = 1;
        } else if ((event->modifiers & MOD_RIGHT_BUTTON) && pressed_) {
            pressed_ = false;
            event->claimed = 1;
        }
        break;
    case EVT_MOUSE_MOVE:
        if (InsideArea(kLeftEdge, event->x, event->y))
            SetCursor(os::CURSOR_108);
        else if (InsideArea(kRightEdge, event->x, event->y))
            SetCursor(os::CURSOR_111);
        else
            SetCursor(0);
        break;
    default:
        break;
    }
    return event->claimed;
}

void RoomSpace::SelectGame(int game) {
    selected_ = game;
    if (title_ && game >= 0 && game < kButtons) {
        title_->SetCel(kPlanets[game].titleCel);
        title_->Show();
    }
    ShowPlanet(game);
}

void RoomSpace::ShowPlanet(int game) {
    if (!planet_)
        return;
    // ChangeScene passes -1 to clear the preview. The choice in selected_ is not touched.
    if (game < 0 || game >= kButtons) {
        planet_->SetCycler(nullptr);
        planet_->Hide();
        if (frame_)
            frame_->Hide();
        return;
    }
    const Planet& p = kPlanets[game];
    planet_->SetView(p.picture);
    planet_->SetPosition(p.x, p.y);
    planet_->SetCel(0);
    planet_->SetAlpha(150);
    planet_->Show();
    planet_->SetCycler(new kelForward);
    if (frame_)
        frame_->Show();
    if (soundB_) {
        soundB_->SetLoops(-1);
        soundB_->Play(kPlanetSound);
    }
}

void RoomSpace::ShowMainScene() {
    SetBackground(SCENE_MAIN);
    for (NewGameButton* b : buttons_) {
        if (!b)
            continue;
        b->Show();
        EnableIfPlayable(b);
    }
    for (int i = 0; i < kButtons; ++i) {
        if (buttons_[i])
            buttons_[i]->SetPosition(kButtonPlaces[i].x, kButtonPlaces[i].y);
    }
    for (kelProp* p : props_) {
        if (p)
            p->Show();
    }
    if (goTo_) {
        goTo_->SetPosition(kGoToX, kGoToY);
        goTo_->Show();
    }
    if (backdrop_) {
        backdrop_->SetCel(scene::RandomBelow(kBackdropCels));
        backdrop_->Show();
    }
    if (foreground_)
        foreground_->Show();
    if (astronaut_)
        astronaut_->Show();
    if (kelScript* script = GetScript()) {
        // ChangeScene took away the astronaut's motion and cycler, and state 0 is what gives them
        // back.
        script->SetNextState(0);
        script->SetTimer(0);
    }
}

void RoomSpace::ChangeScene(int picture, int how) {
    if (picture == SCENE_MAIN) {
        for (NewGameButton* b : buttons_) {
            if (!b)
                continue;
            b->Hide();
            b->Disable();
        }
        for (kelProp* p : props_) {
            if (!p)
                continue;
            p->Hide();
            p->SetCycler(nullptr);
            p->SetCel(0);
        }
        if (goTo_)
            goTo_->Hide();
        if (title_)
            title_->Hide();
        if (backdrop_)
            backdrop_->Hide();
        if (foreground_)
            foreground_->Hide();
        if (astronaut_) {
            astronaut_->Hide();
            astronaut_->SetCycler(nullptr);
            astronaut_->SetMotion(nullptr);
        }
        ShowPlanet(-1);
    } else if (picture == SCENE_DOOR) {
        if (doorButton_)
            doorButton_->Hide();
        if (door_)
            door_->Hide();
    }
    bool left = how == TURN_LEFT;
    // The scenes form a ring: turning left goes from 4027 to 4030, 4031 and back to 4027, turning
    // right the other way.
    int next = picture == SCENE_MAIN ? (left ? SCENE_DOOR : SCENE_THIRD)
             : picture == SCENE_DOOR ? (left ? SCENE_THIRD : SCENE_MAIN)
                                     : (left ? SCENE_MAIN : SCENE_DOOR);
    if (next == SCENE_MAIN) {
        ShowMainScene();
    } else if (next == SCENE_DOOR) {
        SetBackground(SCENE_DOOR);
        if (doorButton_) {
            doorButton_->Show();
            doorButton_->Enable();
        }
        if (door_)
            door_->Show();
    } else {
        SetBackground(SCENE_THIRD);
    }
}

void RoomSpace::WanderAstronaut() {
    if (!astronaut_)
        return;
    // The oscillation is kept from leg to leg and only made anew after ChangeScene removed it,
    // while the motion is new for each leg. Targets lie within x 0 to 639 and y 0 to 69, a strip
    // along the top.
    if (!astronaut_->GetCycler())
        astronaut_->SetCycler(new kelOscillate);
    astronaut_->SetCel(scene::RandomBelow(5));
    int x = scene::RandomBelow(640), y = scene::RandomBelow(70);
    astronaut_->SetMotion(new AstronautMotion(x, y));
}

void RoomSpace::AnimateStation() {
    // The script keeps repeating state 1 in the other scenes too, where the props must stay
    // hidden.
    if (GetScene() != SCENE_MAIN)
        return;
    auto chance = [](int a, int b) { return scene::RandomBelow(b) < a; };
    // RandomBelow(100) < RandomBelow(20), drawn in that order on every compiler.
    auto rarely = [] {
        // With even draws this holds in 190 of 2000 cases, or 9.5 percent: a second draw of r
        // leaves r of the 100 first draws below it, and r runs from 0 to 19.
        int first = scene::RandomBelow(100);
        return first < scene::RandomBelow(20);
    };
    kelProp** p = props_;
    for (int i = 0; i < kAmbientProps; ++i) {
        if (!p[i])
            return;
    }
    if (!Cycles(p[0]))
        p[0]->SetCycler(new kelForward);

    if (!Cycles(p[1]))
        p[1]->SetCycler(new kelForward);
    else if (chance(5, 20))
        p[1]->SetCycleSpeed(3 + scene::RandomBelow(6));

    // Props 7 and 2 take turns. Prop 7 runs first; within 4 cels of its last (cel 6 or later if
    // the last is 10) it gives way to prop 2. That one, once on its last cel, is stopped with a
    // chance of 30 percent a pass.
    if (!Cycles(p[2])) {
        if (Cycles(p[7]) && p[7]->GetCel() >= p[7]->GetLastCel() - 4) {
            Stop(p[7]);
            Start(p[2], 6, new kelEndLoop);
        } else if (!Cycles(p[7]) && rarely()) {
            Start(p[7], 6 + scene::RandomBelow(3), new kelEndLoop);
        }
    } else if (!Cycles(p[7]) && p[2]->GetCel() == p[2]->GetLastCel() && chance(30, 100)) {
        Stop(p[2]);
    }

    // Two blinkers: an idle one starts on the next pass, a running one stops with a chance of 3 in
    // 10.
    for (int i = 3; i <= 4; ++i) {
        if (!Cycles(p[i])) {
            p[i]->SetCycleSpeed(5);
            p[i]->SetCycler(new kelForward);
        } else if (chance(3, 10)) {
            p[i]->SetCycler(nullptr);
        }
    }

    // Props 5 and 6 alternate. Prop 5 stops with a chance of 5 percent a pass; with both idle prop
    // 6 may start, and while prop 6 runs alone it may be swapped for prop 5.
    if (Cycles(p[5])) {
        if (!Cycles(p[6]) && chance(5, 100))
            Stop(p[5]);
    } else if (!Cycles(p[6])) {
        if (rarely())
            Start(p[6], 4 + scene::RandomBelow(3), new kelForward);
    } else if (rarely()) {
        Stop(p[6]);
        Start(p[5], 4 + scene::RandomBelow(3), new kelForward);
    }
}

kelRoom* CreateSpaceRoom() { return new RoomSpace; }
