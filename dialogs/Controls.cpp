/*
 * Runs the preferences dialog: it opens or reuses the one dialog, loads the game's settings into
 * its controls, and writes them back to the user record. One global pointer registers the open
 * dialog, and the frame buttons find it through that pointer. Settings flow from the game through
 * Load into the controls and return only in Apply, which compares the new choices with the old
 * state before overwriting it, then saves the record and updates the table. Slider positions and
 * stored levels are converted by the small functions in prefs.
 */
#include "dialogs/Controls.h"

#include <cstring>

#include "controls/EditBox.h"
#include "dialogs/DialogParts.h"
#include "platform/System.h"
#include "scene/kelList.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "sound/Sounder.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

namespace {

// The dialog now open, or null. The constructor sets it; Close and the destructor clear it if it
// still points to their own dialog.
ControlsDialog* g_controls = nullptr;

// Decides in Apply whether music and background changes act on the room at once.
bool InTableRoom(int room) { return room >= 0 && room <= kRoomLipSync; }

void PlayMusic(int song) {
    if (Sounder* sounder = TheSounder())
        sounder->PlayMusic(song);
}

// Every seat's name plate takes the picture of the new home room.
void RefreshNamePlates(BoardRoom* room) {
    for (kelList* list : {&room->Computers(), &room->Humans()})
        for (int i = 0; i < list->Count(); ++i)
            if (auto* c = list->Get<BoardCharacter>(i))
                c->SetHighlight(0);
}

}  // namespace

namespace prefs {

// Speed 0 lies at position 170 and speed 10 at 0, so a higher speed is a smaller offset.
int SpeedPosition(int speed) { return 170 - 17 * speed; }
// Each step covers 17 positions and the division rounds down: 102 gives 10 - 6 = 4, and so does
// anything up to 118. Positions made by SpeedPosition come back unchanged.
int SpeedFromPosition(int position) { return 10 - position / 17; }
// One attitude level is 10.625 = 85 / 8 pixels of the track.
int AttitudePosition(int attitude) { return attitude <= 0 ? 0 : (2 * attitude + 1) * 85 / 16; }
// Rounds down to the level whose stretch holds the position. AttitudePosition aims at the middle
// of a stretch for this reason: level 3 is stored at 37, and 37 * 8 / 85 gives 3 again, whereas
// the start of the stretch, cut to 31, would read as 2.
int AttitudeFromPosition(int position) { return position * 8 / 85; }

}  // namespace prefs

ControlsDialog* CurrentControlsDialog() { return g_controls; }

// A dialog that is already open is only shown and switched to the tab. Its controls aren't loaded
// again, so choices not yet applied stay. A new one must be built before Load, which fills only
// controls that exist.
ControlsDialog* OpenControlsDialog(int tab) {
    if (ControlsDialog* open = g_controls) {
        open->kelDialogBox::Show();
        if (open->GetTabGroup())
            open->GetTabGroup()->SelectValue(tab);
        return open;
    }
    auto* dialog = new ControlsDialog(0, true);
    if (!dialog)
        return nullptr;
    dialog->SetPicture(ControlsDialog::kPicture);
    dialog->Build();
    dialog->Center();
    if (tab == BACKGROUNDS_TAB)
        dialog->ShowBackgrounds();
    else if (tab == CARDS_TAB)
        dialog->ShowCards();
    else
        dialog->Load(CONTROLS_TAB);
    return dialog;
}

// ---- the frame buttons --------------------------------------------------------------

void OkayButton::Click() {
    // Apply comes first, while the dialog is still open and its controls can be read.
    if (ControlsDialog* dialog = CurrentControlsDialog()) {
        dialog->Apply();
        dialog->Close(this);
    }
}

void CancelButton::Click() {
    if (ControlsDialog* dialog = CurrentControlsDialog())
        dialog->Close(this);
}

void ApplyButton::Click() {
    if (ControlsDialog* dialog = CurrentControlsDialog())
        dialog->Apply();
    SetButtonState(BUTTON_NORMAL);
}

// ---- the dialog ---------------------------------------------------------------------

ControlsDialog::ControlsDialog(int ignored, bool modal) : kelDialogBox(ignored, modal) { g_controls = this; }

// Deletes every control the dialog holds; those never built are null, which delete accepts.
ControlsDialog::~ControlsDialog() {
    kelFeature* owned[] = {okay_,      cancel_,   apply_,         generalBox_,      speedBox_,      speed_,
                           slow_,      fast_,     musicBox_,      musicList_,       attitudeBox_,   attitude_,
                           serious_,   talkative_, backgrounds_,  backgroundPreview_, cardBacks_,   cardBackPreview_,
                           cardFacePreview_, cardFacesBox_, faceGroup_};
    for (kelFeature* f : owned)
        delete f;
    for (OnOffPair* pair : {&animations_, &speech_, &music_, &sound_}) {
        delete pair->on;
        delete pair->off;
        delete pair->group;
        delete pair->label;
        *pair = OnOffPair{};
    }
    DeleteControls(faceButtons_);
    DeleteControls(helpTexts_);
    DeleteControls(helpBoxes_);
    DeleteControls(tabs_);
    delete tabGroup_;
    tabGroup_ = nullptr;
    // Close may have cleared the pointer already and a new dialog taken its place, so only this
    // dialog's own entry is removed.
    if (g_controls == this)
        g_controls = nullptr;
}

// The frame comes first, so the tab group exists before the panels are built.
void ControlsDialog::Build() {
    SetDragBarHeight(10);
    BuildFrame();
    BuildControlsPanel();
    BuildBackgroundsPanel();
    BuildCardsPanel();
    BuildHelpPanes();
}

void ControlsDialog::BuildFrame() {
    // Made only once, as are the buttons below, so a second call doesn't replace them.
    if (!tabGroup_ && (tabGroup_ = new kelTabGroup)) {
        tabGroup_->SetPlane(this);
        tabGroup_->Init();
        tabGroup_->SetTabFonts(5, 6, 2, 3);
    }
    if (!okay_)
        okay_ = new OkayButton;
    AddFrameButton(this, okay_, 25009, 250, 314, "OK", 13);
    if (!cancel_)
        cancel_ = new CancelButton;
    AddFrameButton(this, cancel_, 25010, 328, 314, "Cancel", 27);
    if (!apply_)
        apply_ = new ApplyButton;
    AddFrameButton(this, apply_, 25010, 406, 314, "Apply", 0);
    // The buttons stay hidden until Load has filled the controls and shows them.
    for (kelButton* b : {static_cast<kelButton*>(okay_), static_cast<kelButton*>(cancel_),
                         static_cast<kelButton*>(apply_)})
        if (b)
            b->Hide();
}

// Sets both buttons of the pair, so they always end up opposite whatever they showed before.
void ControlsDialog::CheckPair(const OnOffPair& pair, bool on) {
    if (pair.on)
        on ? pair.on->Check() : pair.on->Uncheck();
    if (pair.off)
        on ? pair.off->Uncheck() : pair.off->Check();
}

// Reads the "on" button alone; if it is missing the switch counts as off, and Apply stores 0.
bool ControlsDialog::PairOn(const OnOffPair& pair) { return pair.on && pair.on->IsChecked(); }

// Overwrites whatever the controls show with the game's current settings. Without a game the
// controls keep their values, but the tab and the buttons still appear.
void ControlsDialog::Load(int tab) {
    Game* game = TheGame();
    kelDialogBox::Show();
    if (game) {
        CheckPair(animations_, game->AnimationsOn() != 0);
        // On Win32s the music switch shows off whatever the game says, and Apply leaves the player
        // alone there.
        CheckPair(music_, game->MusicOn() != 0 && !IsWin32s);
        SelectStoredSong();
        CheckPair(sound_, game->SoundEffectsOn());
        CheckPair(speech_, game->SpeechOn() != 0);
        // Stored levels are turned into track offsets first: speed 4 sets the slider to 102.
        if (speed_)
            speed_->SetValue(prefs::SpeedPosition(game->GameSpeed()));
        if (attitude_)
            attitude_->SetValueAndMeter(prefs::AttitudePosition(game->CharacterAttitude()));
        if (backgrounds_)
            backgrounds_->SelectStoredBackground();
        if (cardBacks_)
            cardBacks_->SelectIndex(game->CardBackIndex());
        if (faceGroup_)
            faceGroup_->SelectValue(game->CardFacesIndex());
    }
    if (tabGroup_)
        tabGroup_->SelectValue(tab);
    for (kelButton* b : {static_cast<kelButton*>(okay_), static_cast<kelButton*>(cancel_),
                         static_cast<kelButton*>(apply_)})
        if (b)
            b->Show();
}

void ControlsDialog::ShowBackgrounds() {
    if (backgrounds_)
        backgrounds_->SelectStoredBackground();
    Load(BACKGROUNDS_TAB);
}

void ControlsDialog::ShowCards() { Load(CARDS_TAB); }

void ControlsDialog::ApplyCardBack() {
    Game* game = TheGame();
    // Needs both a table and a game, and otherwise does nothing. It reads the card back from the
    // game, so Apply has to store the choice first.
    if (BoardRoom* room = CurrentBoardRoom(); room && game)
        room->CardBackChanged(game->CardBack());
}

void ControlsDialog::ApplyCardFaces() {
    Game* game = TheGame();
    if (BoardRoom* room = CurrentBoardRoom(); room && game)
        room->CardFacesChanged(game->CardFaces());
}

// The steps depend on their order: the music and home room are compared with the game's old state
// before new values are stored, and the table is updated last from the stored ones. Without a game
// nothing is written and the result is still 1.
int ControlsDialog::Apply() {
    Game* game = TheGame();
    if (!game)
        return 1;
    UserRecord& record = game->Record();
    int room = game->GetRoomNumber();
    bool tableRoom = InTableRoom(room);
    // The cast relies on the music list holding only MusicListText rows. With no row selected the
    // song falls back to the game's present choice, so it counts as unchanged.
    MusicListText* songRow = musicList_ ? static_cast<MusicListText*>(musicList_->GetSelectedItem()) : nullptr;
    int song = songRow ? songRow->song : game->MusicChoice();

    // 1. Music: switched on, off, or a new piece while it plays.
    bool musicOn = PairOn(music_);
    if (!IsWin32s) {
        // Has to be decided before the switches are stored below, because it depends on whether
        // music was on until now. Turning it on outside a table room only stores the song.
        if (musicOn && game->MusicOn() == 0) {
            record.SetI32(urec::kMusicChoice, song);
            if (tableRoom)
                PlayMusic(song);
        } else if (!musicOn) {
            if (tableRoom)
                PlayMusic(0);
        } else if (song != game->MusicChoice()) {
            record.SetI32(urec::kMusicChoice, song);
            PlayMusic(song);
        }
    }
    // 2-5. The piece, the switches, the speed and the attitude.
    record.SetI32(urec::kMusicChoice, song);
    record.SetI32(urec::kMusic, musicOn ? 1 : 0);
    record.SetI32(urec::kAnimations, PairOn(animations_) ? 1 : 0);
    record.SetI32(urec::kSoundEffects, PairOn(sound_) ? 1 : 0);
    record.SetI32(urec::kSpeech, PairOn(speech_) ? 1 : 0);
    if (speed_)
        record.SetI32(urec::kSpeed, prefs::SpeedFromPosition(speed_->GetValue()));
    if (attitude_)
        record.SetI32(urec::kAttitude, prefs::AttitudeFromPosition(attitude_->GetValue()));

    // 6. The background, or the cabin or space as the home room.
    if (backgrounds_) {
        int selected = backgrounds_->GetSelectedIndex();
        auto* row = static_cast<BackgroundListText*>(backgrounds_->GetSelectedItem());
        // Skipped when the selection is the row applied last, so a second Apply, or OK after
        // Apply, doesn't change the room again.
        if (row && selected != backgrounds_->GetAppliedRow()) {
            const char* title = row->GetText() ? row->GetText() : "";
            // Kept from before any SetHomeRoom, as the tests below need the old home room.
            int home = game->HomeRoom();
            BoardRoom* board = CurrentBoardRoom();
            if (tableRoom) {
                bool spaceChanged = false;
                // Cabin and Space are home rooms rather than pictures. Picking the one that is
                // already home falls through to the empty branch, without which the last branch
                // would store its row number as a background and leave that room. spaceChanged is
                // set when Space is entered or left, but not on going from the start room to the
                // cabin.
                if (std::strcmp(title, "Cabin") == 0 && home != kRoomCabin) {
                    spaceChanged = home == kRoomSpace;
                    record.SetHomeRoom(kRoomCabin);
                } else if (std::strcmp(title, "Space") == 0 && home != kRoomSpace) {
                    spaceChanged = true;
                    record.SetHomeRoom(kRoomSpace);
                } else if ((row->picture == prefs::kCabinRow && home == kRoomCabin) ||
                           (row->picture == prefs::kSpaceRow && home == kRoomSpace)) {
                } else {
                    // An ordinary picture also makes the start room the home room, which takes the
                    // player out of the cabin or space.
                    record.SetI32(urec::kBackground, row->picture);
                    spaceChanged = home == kRoomSpace;
                    record.SetHomeRoom(kRoomStart);
                }
                // Comes after the record has changed, so the table gets the background that now
                // applies.
                if (board)
                    board->SetBackground(game->Background());
                if (spaceChanged && board)
                    RefreshNamePlates(board);
            } else {
                // Away from a table there is nothing to repaint. An ordinary picture is stored,
                // and a room change is requested only if the home room differs: from Space to
                // Cabin asks for one, while a new picture with the start room as home doesn't.
                int newHome = kRoomStart;
                if (std::strcmp(title, "Cabin") == 0) {
                    newHome = kRoomCabin;
                } else if (std::strcmp(title, "Space") == 0) {
                    newHome = kRoomSpace;
                } else {
                    record.SetI32(urec::kBackground, row->picture);
                }
                if (newHome != home) {
                    record.SetHomeRoom(newHome);
                    game->RequestRoom(kRoomHome);
                }
            }
        }
        backgrounds_->SetAppliedRow(selected);
    }
    // 7. The card faces and back the previews show.
    if (cardFacePreview_ && cardFacePreview_->GetView() > 0)
        record.SetI32(urec::kCardFaces, cardFacePreview_->GetView());
    // A preview with no picture has no positive view and leaves the stored card back as it was.
    if (cardBackPreview_ && cardBackPreview_->GetView() > 0)
        record.SetI32(urec::kCardBack, cardBackPreview_->GetView());
    // 8-9. Saved (a failed write says so), then the table re-skins.
    game->SaveUserRecord();
    // These read the card back and faces from the game, so they follow the writes above.
    ApplyCardBack();
    ApplyCardFaces();
    return 1;
}

void ControlsDialog::Close(kelButton* from) {
    CloseFrom(this, from);
    // Once the pointer is cleared, the next OpenControlsDialog builds a new dialog instead of
    // showing this one.
    if (g_controls == this)
        g_controls = nullptr;
    GettingStartedReturns();
}
