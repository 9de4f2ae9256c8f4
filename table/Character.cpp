/*
 * Runs one seat of a table: who sits there, the portrait and name plaque, and the occupant's
 * settings for the current game. Setup builds the parts once; SetKind and RestoreFromSave later
 * change the occupant by loading new data, which Show turns into views and scripts. The room is
 * told of each human or computer seat, so a change of kind takes the character out and enters it
 * again. Settings live in the signed-in user's record or, for another human, in a copy read from
 * that player's stored record.
 */
#include "table/Character.h"

#include <cstdio>
#include <cstring>

#include "platform/Debug.h"
#include "platform/SafeFile.h"
#include "os/Win.h"
#include "scene/SceneServices.h"
#include "scene/kelCycle.h"
#include "scene/kelGame.h"
#include "scene/kelRailCycle.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/CharacterChanger.h"
#include "table/TableHooks.h"

namespace {

constexpr int kWarRoom = 8;
constexpr int kWarMouth = 1041;
constexpr int kChangerWidth = 100, kChangerHeight = 84;
constexpr int kBigChangerWidth = 233, kBigChangerHeight = 196;

// Zero-fills all width bytes, then copies at most width - 1, so the result always ends in a zero
// and holds no old bytes behind the name. A null text gives an empty string. The text must not lie
// inside out, which is wiped before it is read; width must be at least 1.
void CopyCut(char* out, int width, const char* text) {
    std::memset(out, 0, static_cast<size_t>(width));
    if (!text)
        return;
    // Reads no more than fits, so fixed fields need no terminator.
    size_t n = strnlen(text, static_cast<size_t>(width - 1));
    std::memcpy(out, text, n);
}

// Without a game the number is -1, which the range checks in the settings functions turn away.
int CurrentGameNumber() {
    Game* game = TheGame();
    return game ? game->GetRoomNumber() : -1;
}

// The first Game seat of a human whose place among the human seats is k.
const SeatRecord* HumanSeat(int k) {
    Game* game = TheGame();
    if (!game)
        return nullptr;
    for (int i = 0; i < kSeatCount; ++i) {
        const SeatRecord& s = game->Seat(i);
        // The count drops only at human seats, because the kind is tested first. With humans in
        // seats 0 and 2 and k = 1, seat 0 lowers k to 0, seat 1 leaves it alone and seat 2 is
        // returned.
        if (s.kind == kSeatHuman && k-- == 0)
            return &s;
    }
    return nullptr;
}

// Finishes a running cycle through its own CycleDone before the caller changes the prop's view or
// script.
void EndCycler(kelProp* prop) {
    if (prop && prop->GetCycler())
        prop->GetCycler()->CycleDone();
}

}  // namespace

// Pictures outside 0..14 get group 0, the same value the table holds for pictures 0, 1, 3 and 14.
int PictureBlinkGroup(int picture) {
    static const int kGroups[15] = {0, 0, 1297, 0, 1299, 1293, 1288, 1295, 1289, 1292, 1291, 1290, 1298, 1296, 0};
    return picture >= 0 && picture < 15 ? kGroups[picture] : 0;
}

// ---- Character ----------------------------------------------------------------------

Character::Character() : manager_(scene::MainResources()) {}

Character::~Character() {
    // Talking stops while the mouth, face and voice still exist.
    StopTalking();
    delete mouth_;
    delete face_;
    delete voice_;
    delete[] name_;
}

// The old name is freed before the new one is read, so name must not point into name_. A null name
// is stored as an empty string.
void Character::SetName(const char* name) {
    delete[] name_;
    name_ = nullptr;
    size_t n = name ? std::strlen(name) : 0;
    name_ = new char[n + 1];
    if (name_) {
        if (n)
            std::memcpy(name_, name, n);
        name_[n] = 0;
    }
}

void Character::ShowViews(int x, int y) {
    if (face_) {
        face_->SetView(faceView_);
        face_->SetPosition(x, y);
    }
    if (mouth_)
        mouth_->SetView(mouthView_);
}

// ---- BoardCharacter: construction ---------------------------------------------------

BoardCharacter::BoardCharacter(int x, int y, int flags, const char* netName) {
    Game* game = TheGame();
    BoardRoom* room = CurrentBoardRoom();
    // Counted before Setup enters this character in the room, so the count is also this player's
    // place among the human seats. With one human already seated, HumanSeat(1) finds the second.
    int humansSeated = room ? room->Humans().Count() : 0;
    int kind;
    bool net = netName && netName[0];
    // A network name always means a human. Without a session, humans are seated until the game's
    // human seats are used up; later seats stay empty in a solo game and get a random computer
    // player elsewhere.
    if (net || (!NetworkSessionExists() && game && humansSeated < game->CountHumanSeats()))
        kind = KIND_HUMAN;
    else if (Game::IsSoloGame(CurrentGameNumber()))
        kind = KIND_EMPTY;
    else
        kind = KIND_RANDOM;
    Setup(x, y, 0, kind, flags, net ? 0 : 1, netName);
    // Setup has filled in the signed-in player by now. The seat record replaces that name, picture
    // and face, since a local human need not be the one signed in.
    if (kind_ == KIND_HUMAN && !net) {
        if (const SeatRecord* seat = HumanSeat(humansSeated)) {
            char name[kNameWidth];
            CopyCut(name, kNameWidth, seat->name);
            SetOccupantName(name);
            picture_ = seat->picture;
            char face[kFaceNameWidth];
            // One more than the field's size lets CopyCut take every byte of it and still end the
            // string.
            CopyCut(face, static_cast<int>(sizeof seat->faceName) + 1, seat->faceName);
            SetCustomFace(face);
            // Setup labelled the plaque with the earlier name, so it is labelled again.
            if (plaque_)
                plaque_->SetName(GetName());
        }
        // Comes after the name is settled, because the settings are looked up by occupant_.
        LoadGameBlock();
    }
}

BoardCharacter::BoardCharacter(int x, int y, int seat, int kind, int flags, int changeable, const char* netName) {
    Setup(x, y, seat, kind, flags, changeable, netName);
}

// Builds the seat in a fixed order: the props first, since loading a character positions them,
// then the occupant, then the plaque that shows the name, and last the position and the room's
// lists, which need all of these.
void BoardCharacter::Setup(int x, int y, int seat, int kind, int flags, int changeable, const char* netName) {
    room_ = CurrentBoardRoom();
    seat_ = seat;
    seatX_ = x;
    seatY_ = y;
    flags_ = flags;
    changeable_ = changeable != 0;
    std::memset(block_, 0, sizeof block_);
    manager_ = scene::MainResources();
    face_ = new kelProp;
    mouth_ = new kelProp;
    if (face_) {
        face_->SetResourceManager(manager_);
        face_->InitAt(x, y, kFacePriority);
    }
    if (mouth_) {
        mouth_->SetResourceManager(manager_);
        mouth_->InitAt(x, y, kMouthPriority);
    }
    accessory_ = new kelProp;
    if (accessory_) {
        accessory_->SetResourceManager(manager_);
        accessory_->InitAt(x, y, kMouthPriority);
    }
    // Resolved before kind_ is stored, so that kind_ names an actual character whose record can be
    // loaded.
    if (kind == KIND_RANDOM)
        kind = PickRandomCharacter();
    kind_ = kind;
    if (IsComputer())
        LoadCharacterData(kind_);
    if (netName && netName[0]) {
        TakeSignedInPlayer();
        char shown[kNameWidth];
        CopyCut(shown, kNameWidth, netName);
        SetName(shown);
    } else if (kind_ == KIND_HUMAN) {
        TakeSignedInPlayer();
        if (faceName_[0])
            SetCustomFace(faceName_);
    } else if (kind_ == KIND_EMPTY) {
        SetOccupantName("");
    }
    if (!(flags_ & (CHAR_BIG_PORTRAIT | CHAR_NO_PLATE))) {
        plaque_ = new Plaque(this);
        if (plaque_) {
            // The highlight sets the plaque's view, and SetName sizes its text from that view's
            // width, so this comes before SetName.
            plaque_->SetHighlight(0);
            plaque_->Init();
            plaque_->SetPosition(x, y);
            plaque_->SetPriority(kFacePriority + 1);
            plaque_->SetName(GetName());
        }
    }
    changer_ = new BoardCharacterChanger(this);
    if (changer_) {
        bool big = (flags_ & CHAR_BIG_PORTRAIT) != 0;
        changer_->Place(x, y, big ? kBigChangerWidth : kChangerWidth, big ? kBigChangerHeight : kChangerHeight);
        changer_->SetChangeable(changeable_);
    }
    // Made before SetPosition, which sets the voice's pan from the seat's x.
    voice_ = new kelSound(manager_);
    SetPosition(x, y);
    EnterRoomList();
    std::memset(usedLines_, 0, sizeof usedLines_);
}

BoardCharacter::~BoardCharacter() {
    // The room must not keep a turn pointer to a character that is going away.
    if (room_ && room_->GetTurnCharacter() == this)
        room_->SetTurnCharacter(nullptr);
    StopTalking();
    delete changer_;
    changer_ = nullptr;
    delete plaque_;
    plaque_ = nullptr;
    LeaveRoomList();
    delete accessory_;
    accessory_ = nullptr;
    delete customFace_;
    customFace_ = nullptr;
}

// Empty seats are not entered, so kind_ must be final before this is called.
void BoardCharacter::EnterRoomList() {
    if (room_ && (IsHuman() || IsComputer()))
        room_->AddCharacter(this);
}

void BoardCharacter::LeaveRoomList() {
    if (room_)
        room_->RemoveCharacter(this);
}

// Keeps the name twice: occupant_, cut to a fixed width and used to find the player's record, and
// name_, the copy made by SetName. The argument must not be occupant_ itself, which CopyCut wipes
// first.
void BoardCharacter::SetOccupantName(const char* name) {
    CopyCut(occupant_, kNameWidth, name);
    SetName(occupant_);
}

// Copies the whole field, terminator and zero padding included, so buffer must hold kNameWidth
// bytes.
void BoardCharacter::CopyName(char* buffer) const {
    if (buffer)
        std::memcpy(buffer, occupant_, kNameWidth);
}

// Takes name, picture and face name from the game's current player. It only notes the face name;
// loading the face is left to SetCustomFace. With no game the fields are set to an empty player.
void BoardCharacter::TakeSignedInPlayer() {
    Game* game = TheGame();
    if (!game) {
        SetOccupantName("");
        picture_ = kNoPicture;
        faceName_[0] = 0;
        return;
    }
    char name[17];
    game->GetPlayerName(name);
    SetOccupantName(name);
    picture_ = static_cast<uint8_t>(game->GetPlayerPicture());
    char face[urec::kFaceNameWidth + 1];
    game->Record().FaceName(face);
    CopyCut(faceName_, kFaceNameWidth, face);
}

void BoardCharacter::ClearData() {
    blinkGroup_ = 0;
    for (int32_t& v : blinkViews_)
        v = 0;
    habitCount_ = 0;
    std::memset(habitMain_, 0, sizeof habitMain_);
    std::memset(habitAlternate_, 0, sizeof habitAlternate_);
    std::memset(habitGroups_, 0, sizeof habitGroups_);
    bigHabitBase_ = 0;
    bigHabitCount_ = 0;
    mouthX_ = mouthY_ = 0;
    accessoryX_ = accessoryY_ = 0;
    accessoryView_ = 0;
    syncBase_ = 0;
    faceView_ = 0;
    mouthView_ = 0;
    // With the offsets now zero this puts the mouth back at the seat's own corner.
    PlaceMouth();
}

// ---- occupant changes ---------------------------------------------------------------

void BoardCharacter::SetKind(int kind, int keepName) {
    // Leaves the room while kind_ still has its old value, and enters again once the new one is
    // set.
    LeaveRoomList();
    if (kind == KIND_RANDOM)
        kind = PickRandomCharacter();
    kind_ = kind;
    if (kind_ == KIND_HUMAN) {
        ClearData();
        // With keepName the old name stays and the block is loaded for it. RestoreFromSave uses
        // this, then sets the saved name and loads the block again.
        if (!keepName)
            TakeSignedInPlayer();
        LoadGameBlock();
    } else if (kind_ == KIND_EMPTY || !IsComputer()) {
        // A kind that is neither human nor a computer character is cleared just like an empty
        // seat.
        ClearData();
        picture_ = kNoPicture;
        SetOccupantName("");
    } else {
        LoadCharacterData(kind_);
    }
    EnterRoomList();
    if (plaque_) {
        plaque_->SetHighlight(0);
        plaque_->SetName(GetName());
    }
}

// Draws a computer character, favourites first, until one is found that no other seat has. After
// 10000 tries the last draw stands, so the loop also ends when every character is seated.
int BoardCharacter::PickRandomCharacter() {
    Game* game = TheGame();
    int candidates[kComputerCharacters];
    int count = 0;
    if (game)
        for (int i = 0; i < kComputerCharacters; ++i)
            if (game->Record().bytes[urec::kFavourites + i] == 1)
                candidates[count++] = i;
    int drawn = 0;
    for (int tries = 0; tries < 10000; ++tries) {
        if (count > 0) {
            int at = scene::RandomBelow(count);
            drawn = candidates[at];
            // The last candidate fills the gap, so no favourite is drawn twice. From {2, 5, 9} a
            // draw at 0 gives 2 and leaves {9, 5}. Once none are left, the draw is from all
            // characters.
            candidates[at] = candidates[--count];
        } else {
            drawn = scene::RandomBelow(kComputerCharacters);
        }
        bool seated = false;
        if (room_) {
            kelList& list = room_->Computers();
            for (int i = 0; i < list.Count() && !seated; ++i) {
                auto* c = list.Get<BoardCharacter>(i);
                seated = c && c != this && c->GetKind() == drawn;
            }
        }
        if (!seated)
            break;
    }
    return drawn;
}

// The big portrait wins when both flags are set. The result indexes the view sets of the character
// and accessory records alike.
int BoardCharacter::GetViewSet() const {
    if (flags_ & CHAR_BIG_PORTRAIT)
        return VIEWS_BIG;
    if (flags_ & CHAR_ALT_VIEWS)
        return VIEWS_ALTERNATE;
    return VIEWS_MAIN;
}

void BoardCharacter::LoadCharacterData(int kind) {
    CharacterRecord record;
    // Records are numbered from 1 and kinds from 0, so kind 0 reads record 1.
    Resource* res = scene::GetResource(manager_, kPlyrType, kind + 1);
    const uint8_t* data = scene::ResourceData(res);
    size_t size = static_cast<size_t>(scene::ResourceSize(res));
    if (!ParseCharacterRecord(data, size, &record))
        DebugPrintf("Character record %d is missing or damaged.\n", kind + 1);
    scene::ReleaseResource(manager_, res);

    blinkGroup_ = record.blinkGroup;
    for (int i = 0; i < 3; ++i)
        blinkViews_[i] = record.blinkViews[i];
    habitCount_ = record.habitCount;
    std::memcpy(habitMain_, record.habitMain, sizeof habitMain_);
    std::memcpy(habitAlternate_, record.habitAlternate, sizeof habitAlternate_);
    std::memcpy(habitGroups_, record.habitGroups, sizeof habitGroups_);
    bigHabitBase_ = record.bigHabitBase;
    bigHabitCount_ = record.bigHabitCount;
    const FaceViews& views = record.views[GetViewSet()];
    faceView_ = views.face;
    mouthView_ = views.mouth;
    mouthX_ = views.mouthX;
    mouthY_ = views.mouthY;
    SetOccupantName(record.name);
    syncBase_ = record.syncBase;
    // Cleared first, so a character without an accessory, or with one that cannot be parsed, keeps
    // view 0, which Show does not display.
    accessoryView_ = 0;
    accessoryX_ = accessoryY_ = 0;
    if (record.accessory != 0) {
        Resource* acc = scene::GetResource(manager_, kPlyrType, record.accessory);
        AccessoryView sets[3];
        if (ParseAccessoryRecord(scene::ResourceData(acc), static_cast<size_t>(scene::ResourceSize(acc)), sets)) {
            accessoryView_ = sets[GetViewSet()].view;
            accessoryX_ = sets[GetViewSet()].x;
            accessoryY_ = sets[GetViewSet()].y;
        }
        scene::ReleaseResource(manager_, acc);
    }
    // In room 8 this character gets its own face, mouth and habits and no blinking. The test uses
    // the main set's mouth, so it holds for every view set. It must come after the normal fields
    // are filled, which it overwrites, and before PlaceMouth, which uses the new offsets: a seat
    // at x 100 puts the mouth at 140.
    if (record.views[VIEWS_MAIN].mouth == kWarMouth && CurrentGameNumber() == kWarRoom) {
        faceView_ = 1440;
        mouthView_ = 1441;
        mouthX_ = 40;
        mouthY_ = 23;
        static const int kWarHabits[4] = {1435, 1436, 1437, 1442};
        habitCount_ = 4;
        for (int i = 0; i < 4; ++i)
            habitMain_[i] = habitAlternate_[i] = habitGroups_[i] = kWarHabits[i];
        blinkGroup_ = 0;
        for (int32_t& v : blinkViews_)
            v = 0;
    }
    PlaceMouth();
    PlaceAccessory();
}

// Mouth offsets are relative to the seat, so this must run again after the seat or the offsets
// change.
void BoardCharacter::PlaceMouth() {
    if (mouth_)
        mouth_->SetPosition(seatX_ + mouthX_, seatY_ + mouthY_);
}

void BoardCharacter::PlaceAccessory() {
    if (accessory_)
        accessory_->SetPosition(seatX_ + accessoryX_, seatY_ + accessoryY_);
}

void BoardCharacter::SetCustomFace(const char* faceName) {
    // The name may be the character's own field.
    char name[kFaceNameWidth];
    CopyCut(name, kFaceNameWidth, faceName);
    std::memcpy(faceName_, name, sizeof faceName_);
    if (faceName_[0]) {
        CharacterFace* loaded = nullptr;
        // The loader is optional. Without it loaded stays null and the name is cleared below, just
        // as when a face cannot be loaded.
        if (TableServices().loadCustomFace)
            loaded = TableServices().loadCustomFace(faceName_, face_ ? face_->GetPlane() : nullptr,
                                                    face_ ? face_->GetPriority() : kFacePriority);
        if (customFace_) {
            customFace_->Hide();
            delete customFace_;
        }
        customFace_ = loaded;
        if (!customFace_) {
            // Keeps the two fields in step: after this function a face name is set only while
            // customFace_ exists.
            faceName_[0] = 0;
            return;
        }
        // Only a big portrait takes its picture number, 0 or 1, from the face's head part;
        // otherwise picture_ is left as it was.
        if (flags_ & CHAR_BIG_PORTRAIT) {
            int head = customFace_->GetPart(kFaceHeadPart);
            picture_ = head == 1001002 || head == 1001004 ? 0 : 1;
        }
    } else if (customFace_) {
        customFace_->Hide();
        delete customFace_;
        customFace_ = nullptr;
    }
}

// Show works out the view from picture_, so redrawing is what makes the new picture appear.
void BoardCharacter::SetPicture(int picture) {
    picture_ = static_cast<uint8_t>(picture);
    Show();
}

void BoardCharacter::AllowChange() {
    changeable_ = true;
    if (changer_)
        changer_->SetChangeable(true);
}

// Seats the occupant a saved game recorded. With no save object, or a seat it has no record for,
// the seat is left as it is; the same goes for an empty record, which also skips the display and
// the call to the room at the end.
void BoardCharacter::RestoreFromSave(int seat, int show) {
    BoardSave* save = room_ ? room_->GetSave() : nullptr;
    SavedSeat record;
    if (!save || !save->GetSeat(seat, &record))
        return;
    Game* game = TheGame();
    if (record.type == SavedSeat::EMPTY) {
        return;
    } else if (record.type == SavedSeat::PLAYER) {
        char name[kNameWidth];
        CopyCut(name, kNameWidth, record.name);
        // The kind comes first, because LoadGameBlock works only for a human, and the name before
        // the load below, because the lookup goes by name.
        SetKind(KIND_HUMAN, 1);
        SetOccupantName(name);
        picture_ = record.picture;
        // A failed load means that no player of this name can be found. The portrait is hidden
        // while the message is up, then the seat is emptied in a solo game or given a computer
        // player in others.
        if (!LoadGameBlock()) {
            Hide(1);
            char text[200];
            if (Game::IsSoloGame(CurrentGameNumber())) {
                std::snprintf(text, sizeof text,
                              "%s, who was a player in this saved game, is no longer registered.  The game will be "
                              "opened as a single-player game.",
                              name);
                scene::MessageBox(text, "Open Game", MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
                SetKind(KIND_EMPTY, 0);
            } else {
                std::snprintf(text, sizeof text,
                              "%s, who was a player in this saved game, is no longer registered and will be replaced "
                              "with a computer player.",
                              name);
                scene::MessageBox(text, "Open Game", MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
                SetKind(KIND_RANDOM, 0);
            }
        }
    } else if (record.type == SavedSeat::COMPUTER) {
        // A character number outside the known ones is replaced by a random character.
        SetKind(record.character < kComputerCharacters ? static_cast<int>(record.character) : int{KIND_RANDOM}, 0);
        if (game && IsComputer())
            game->Record().SetSkill(CurrentGameNumber(), kind_, record.skill);
    }
    if (plaque_)
        plaque_->SetName(GetName());
    if (show)
        Show();
    else
        Hide(1);
    if (room_)
        room_->CharacterRestored(this, KIND_EMPTY);
}

// ---- display ------------------------------------------------------------------------

CharacterScript* BoardCharacter::GetScript() const {
    // Gives null when the face has no script or one of another type, which is how Show knows to
    // attach one.
    return face_ ? dynamic_cast<CharacterScript*>(face_->GetScript()) : nullptr;
}

void BoardCharacter::Show() {
    ShowViews(seatX_, seatY_);
    // Running cycles are ended before the scripts and cels below are set.
    EndCycler(face_);
    EndCycler(mouth_);
    if (face_ && !GetScript())
        face_->SetScript(new CharacterScript(this));
    if (mouth_)
        mouth_->SetScript(nullptr);
    bool big = (flags_ & CHAR_BIG_PORTRAIT) != 0;
    if (IsHuman()) {
        // A human's view is worked out anew on each Show, from the picture, the portrait size and
        // the view set in use.
        faceView_ = Game::PlayerPictureView(picture_ + 10, big ? 2 : 1, UsesMainViews() ? 0 : 1);
        if (face_) {
            face_->SetView(faceView_);
            // The face rests on the view's last cel, while the mouth prop below uses the same view
            // from cel 0.
            face_->SetCel(face_->GetLastCel());
        }
        if (customFace_) {
            customFace_->SetOrigin(seatX_, seatY_);
            customFace_->Refresh();
        }
        // A view with a single cel has none to spare for the mouth, so the mouth view becomes 0
        // and the mouth is not shown.
        mouthView_ = face_ && face_->GetLastCel() > 0 ? faceView_ : 0;
        accessoryView_ = 0;
        syncBase_ = 0;
        if (mouth_) {
            mouth_->SetView(mouthView_);
            mouth_->SetCel(0);
            mouth_->SetScript(new ShadowBlinkScript(this, PictureBlinkGroup(picture_)));
        }
    } else if (IsEmpty()) {
        if (face_)
            face_->Hide();
        if (mouth_)
            mouth_->Hide();
        if (accessory_)
            accessory_->Hide();
        syncBase_ = 0;
    } else {
        if (face_) {
            face_->SetView(faceView_);
            face_->SetCel(0);
        }
        if (mouth_) {
            mouth_->SetView(mouthView_);
            mouth_->SetCel(0);
        }
        if (accessory_) {
            accessory_->SetView(accessoryView_);
            accessory_->SetCel(0);
        }
    }
    PlaceMouth();
    PlaceAccessory();
    if (!IsEmpty()) {
        // At normal size a custom face stands in for face and mouth. A big portrait goes to the
        // other branch, where the picture's own views are shown.
        if (IsHuman() && customFace_ && !big) {
            if (face_)
                face_->Hide();
            if (mouth_)
                mouth_->Hide();
            customFace_->Refresh();
        } else {
            if (face_ && faceView_)
                face_->Show();
            if (mouth_ && mouthView_)
                mouth_->Show();
            if (accessory_ && accessoryView_)
                accessory_->Show();
        }
    }
    if (plaque_) {
        if (IsEmpty())
            plaque_->Hide();
        else
            plaque_->Show();
    }
    if (changer_)
        changer_->Show();
}

// Also drops the face's script, so the next Show attaches a new CharacterScript. With withPlaque 0
// the plaque stays as it is.
void BoardCharacter::Hide(int withPlaque) {
    EndCycler(face_);
    EndCycler(mouth_);
    if (face_)
        face_->SetScript(nullptr);
    if (mouth_)
        mouth_->SetScript(nullptr);
    if (customFace_)
        customFace_->Hide();
    if (face_)
        face_->Hide();
    if (mouth_)
        mouth_->Hide();
    if (accessory_)
        accessory_->Hide();
    if (plaque_ && withPlaque)
        plaque_->Hide();
    if (changer_)
        changer_->Hide();
}

// Moves every part with the seat; mouth and accessory keep their offsets from it, and the plaque
// adds its own.
void BoardCharacter::SetPosition(int x, int y) {
    seatX_ = x;
    seatY_ = y;
    if (face_)
        face_->SetPosition(x, y);
    if (changer_)
        changer_->SetPosition(x, y);
    PlaceMouth();
    PlaceAccessory();
    if (customFace_)
        customFace_->SetOrigin(x, y);
    if (plaque_ && !(flags_ & (CHAR_BIG_PORTRAIT | CHAR_NO_PLATE)))
        plaque_->SetPosition(x, y);
    // Below 150 the voice pans left, above 400 right, and from 150 to 400 it is centred.
    if (voice_)
        voice_->SetPan(x < 150 ? kLeftPan : x > 400 ? kRightPan : kCentrePan);
}

void BoardCharacter::SetHighlight(int on) {
    if (plaque_)
        plaque_->SetHighlight(on);
}

// With the main views this is the middle of the plate, otherwise its left edge. A seat without a
// plaque uses its own corner.
int BoardCharacter::AnchorX() {
    if (!plaque_)
        return seatX_;
    if (UsesMainViews())
        return plaque_->PlateX() + plaque_->GetWidth() / 2;
    return plaque_->PlateX();
}

int BoardCharacter::AnchorY() { return plaque_ ? plaque_->PlateY() : seatY_; }

int BoardCharacter::GetPlaqueView() const { return plaque_ ? plaque_->GetView() : 0; }

int BoardCharacter::GetHabitView(int i) const {
    if (i < 0 || i >= kMaxHabits)
        return 0;
    return (flags_ & CHAR_ALT_VIEWS) ? habitAlternate_[i] : habitMain_[i];
}

int BoardCharacter::GetHabitGroup(int i) const { return i >= 0 && i < kMaxHabits ? habitGroups_[i] : 0; }

// ---- queries ------------------------------------------------------------------------

bool BoardCharacter::IsSignedInUser() const {
    Game* game = TheGame();
    // Compares occupant_, not the displayed name_.
    return IsHuman() && game && game->Record().NameIs(occupant_);
}

int BoardCharacter::GetSkill() const {
    if (IsHuman() || IsEmpty() || !IsComputer())
        return 1;
    // During a network session each computer player has skill 2, whatever the user's own record
    // says.
    if (NetworkSessionExists())
        return 2;
    Game* game = TheGame();
    return game ? game->CharacterSkill(kind_) : 1;
}

// ---- the human's settings block -----------------------------------------------------

int BoardCharacter::LoadGameBlock() {
    // Returns 1 only when a block was copied. RestoreFromSave relies on the 0 to notice a player
    // who is no longer registered.
    Game* game = TheGame();
    int room = CurrentGameNumber();
    if (!game || !IsHuman() || room < 0 || room > 14)
        return 0;
    if (IsSignedInUser()) {
        std::memcpy(block_, game->Record().Block(room), kGameBlockSize);
        return 1;
    }
    UserRecord* other = game->FindUserByName(occupant_, nullptr);
    if (!other)
        return 0;
    std::memcpy(block_, other->Block(room), kGameBlockSize);
    // The record found belongs to the caller, so it is freed once the block is copied.
    delete other;
    return 1;
}

// For the signed-in user this points into the live record, for others at the local copy. Writes
// through it reach the disk only with SaveGameBlock, and the pointer should be fetched again after
// a change of occupant.
uint8_t* BoardCharacter::GameBlock() {
    Game* game = TheGame();
    int room = CurrentGameNumber();
    if (game && IsSignedInUser() && room >= 0 && room <= 14)
        return game->Record().Block(room);
    return block_;
}

void BoardCharacter::SaveGameBlock() {
    Game* game = TheGame();
    int room = CurrentGameNumber();
    if (!game || !IsHuman() || room < 0 || room > 14 || NetworkSessionExists())
        return;
    if (IsSignedInUser()) {
        // The live record is the master here, so block_ is refreshed from it and not the other way
        // round.
        std::memcpy(block_, game->Record().Block(room), kGameBlockSize);
        game->SaveUserRecord();
        return;
    }
    char fileName[32];
    UserRecord* other = game->FindUserByName(occupant_, fileName);
    if (!other)
        return;
    // The other player's record is read afresh and only this room's block replaced, so the
    // settings of other rooms are written back unchanged.
    std::memcpy(other->Block(room), block_, kGameBlockSize);
    int slot = PlayerFileSlot(fileName);
    char path[16];
    std::snprintf(path, sizeof path, "user%d.log", slot);
    // A negative slot skips the write and shows the same message as a failed one. Slot 3 writes
    // user3.log.
    if (slot < 0 || !WriteFileAtomically(path, other->bytes, sizeof other->bytes))
        Game::ShowSettingsNotSaved();
    delete other;
}

// ---- Plaque -------------------------------------------------------------------------

Plaque::Plaque(BoardCharacter* character) : character_(character) { SetPixelHitTest(true); }

Plaque::~Plaque() { delete text_; }

// Takes the seat's position and adds the plaque's offset; the text follows, 10 to the right of the
// plate's edge.
void Plaque::SetPosition(int x, int y) {
    kelView::SetPosition(x + kOffsetX, y + kOffsetY);
    if (text_)
        text_->SetPosition(PlateX() + 10, PlateY());
}

// The picture depends on the kind of room, the home room and the highlight. In room 8 with the
// space home room it is 25202 when on and 25201 when off.
int Plaque::HighlightPicture(int on) {
    Game* game = TheGame();
    int room = CurrentGameNumber();
    bool space = game && game->HomeRoom() == kRoomSpace;
    bool tableRooms = room == 2 || room == 3 || room == 6 || room == 7 || room == 8 || room == 9 || room == 11 ||
                      room == 12 || room == 13;
    if (tableRooms) {
        if (space)
            return on ? 25202 : 25201;
        return on ? 25211 : 27657;
    }
    if (space)
        return on ? 25203 : 1428;
    return on ? 2385 : 1038;
}

void Plaque::SetHighlight(int on) { SetView(HighlightPicture(on)); }

void Plaque::SetName(const char* text) {
    // The text is made with the first name and reused afterwards, so only its wording changes
    // later.
    if (!text_) {
        text_ = new kelText;
        if (!text_)
            return;
        text_->SetFont(kNameFont);
        text_->Init();
        text_->SetPosition(PlateX() + 10, PlateY());
        // Starting 10 in and 16 narrower than the plate, the text leaves 6 free on the right.
        text_->SetWidth(GetWidth() - 16);
        text_->SetHeight(27);
        text_->SetAlignment(ALIGN_HCENTER | ALIGN_VCENTER);
        text_->SetPriority(GetPriority() + 1);
        // If the plaque is not visible yet, its own Show brings up the text.
        if (IsVisible())
            text_->Show();
    }
    text_->SetNameToFit(text ? text : "", kNameFont, kNarrowNameFont);
}

void Plaque::Hide() {
    kelView::Hide();
    // The text is a separate object and has to be hidden along with the plate.
    if (text_)
        text_->Hide();
}

void Plaque::Show() {
    kelView::Show();
    if (text_) {
        // Set again in case the plaque's priority has changed since the text was made; the name
        // must lie above the plate.
        text_->SetPriority(GetPriority() + 1);
        text_->Show();
    }
}
