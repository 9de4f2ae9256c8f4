/*
 * Runs the shared part of a card-table room: it tracks who sits at the table, whose turn it is and
 * what the room looks like. The room keeps its own eight seat records, and ApplySeatToCharacter
 * carries one of them over to a character and, for humans, on to the Game's list of signed-in
 * players. Characters enter and leave through AddCharacter and RemoveCharacter, and the two lists
 * these fill drive the turn highlight, the idle remarks and the name lookups. Update runs the
 * timed work on each call, measured with the scene clock. Functions of other modules are reached
 * through the TableServices hooks, which are tested for null before use.
 */
#include "table/BoardRoom.h"

#include <cstring>

#include "os/Os.h"
#include "scene/SceneServices.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/rooms/Seasons.h"
#include "sound/Sounder.h"
#include "table/BoardSave.h"
#include "table/Character.h"
#include "table/SpeechSituations.h"
#include "table/TableHooks.h"

namespace {

// Command numbers passed to EnableMenuItem with MF_BYCOMMAND, so they have to match the items of
// the menu bar.
constexpr uint32_t kSaveGame = 40054;
constexpr uint32_t kSaveGameAs = 40017;

// Shared by all rooms and not reset by the constructor, so the idle time carries over from one
// room to the next unless IdleChatter(1) restarts it.
uint32_t g_idleClock = 0;

const int kTablePictures[27] = {4006, 4002, 4004, 4010, 4008, 4013, 4001, 4009, 4015, 4011, 4003, 4019, 4005, 4021,
                                4007, 4012, 4014, 4016, 4020, 4043, 4045, 4046, 4047, 4033, 4038, 4053, 4054};

bool SameName(const char* a, const char* b, size_t width) { return std::strncmp(a, b, width) == 0; }

// The result is always terminated and zero-filled to its full width: at most width - 1 characters
// are copied, so a 17-byte buffer takes 16. Null text gives an empty string.
void CopyField(char* out, size_t width, const char* text) {
    std::memset(out, 0, width);
    if (!text)
        return;
    size_t n = strnlen(text, width - 1);
    std::memcpy(out, text, n);
}

// Removes Game seat i: the seats after it move up, the last becomes empty.
void RemoveGameSeat(Game* game, int i, bool renumber) {
    for (int k = i; k < kSeatCount - 1; ++k) {
        game->Seat(k) = game->Seat(k + 1);
        // Without renumber the moved records keep the position they had before the move, and the
        // caller has to deal with it.
        if (renumber)
            game->Seat(k).position = static_cast<uint8_t>(k);
    }
    // The loop has copied the last seat one place down, so without this its player would be listed
    // twice.
    game->EmptySeat(kSeatCount - 1);
}

// Unnamed seats are skipped, so an empty name finds nothing. Returns the first match, or -1.
int FindGameSeatNamed(Game* game, const char* name) {
    for (int i = 0; i < kSeatCount; ++i)
        if (game->Seat(i).HasName() && game->Seat(i).NameIs(name))
            return i;
    return -1;
}

int FirstEmptyNamedGameSeat(Game* game) {
    for (int i = 0; i < kSeatCount; ++i)
        if (!game->Seat(i).HasName())
            return i;
    return -1;
}

void FillGameSeat(SeatRecord& seat, BoardCharacter* c, int position) {
    seat.SetName(c->GetOccupantName());
    seat.picture = static_cast<uint8_t>(c->GetPicture());
    seat.kind = kSeatHuman;
    seat.SetFaceName(c->GetFaceName());
    seat.position = static_cast<uint8_t>(position);
}

}  // namespace

// Null also when the current room is of a kind not derived from BoardRoom, so callers have to test
// the result.
BoardRoom* CurrentBoardRoom() { return dynamic_cast<BoardRoom*>(CurrentRoom()); }

uint32_t BoardRoom::IdleClock() { return g_idleClock; }

// An index outside 0 to 26 gives the entry at 13, picture 4021.
int BoardRoom::TablePicture(int index) { return index >= 0 && index < 27 ? kTablePictures[index] : kTablePictures[13]; }

BoardRoom::BoardRoom() {
    Game* game = TheGame();
    // Set before anything else because IsTableRoom, used by SetBackground and the music test
    // below, depends on it.
    roomNumber_ = game ? game->GetRoomNumber() : -1;
    soundA_ = new kelSound;
    soundB_ = new kelSound;
    // Has to come before SetBackground, which may choose its picture from season_.
    ComputeSeason();
    SetBackground(game ? game->Background() : kRandomBackground);
    if (IsTableRoom() && game && game->MusicOn())
        if (Sounder* sounder = TheSounder())
            sounder->PlayMusic(game->MusicChoice());
    for (int i = 0; i < 8; ++i) {
        std::memset(&seats_[i], 0, sizeof seats_[i]);
        seats_[i].Empty(i);
        seats_[i].applyToAll = 0;
    }
    blinkClock_ = 0;
}

BoardRoom::~BoardRoom() {
    if (Sounder* sounder = TheSounder())
        sounder->StopSong();
    // The room owns its save, sounds and turn marker and deletes them here. The characters belong
    // to others, so the lists and turnCharacter_ just let go of them.
    delete save_;
    save_ = nullptr;
    delete soundA_;
    delete soundB_;
    delete turnMarker_;
    turnMarker_ = nullptr;
    turnCharacter_ = nullptr;
    computers_.RemoveAll();
    humans_.RemoveAll();
}

void BoardRoom::Init() {
    ShellRoom::Init();
    Game* game = TheGame();
    // IsGameRoom stops at room 13, so room 14 gets no marker although it counts as a table room.
    // The test of turnMarker_ keeps a second Init from making another one.
    if (game && game->GetRoom() && IsGameRoom() && !turnMarker_) {
        turnMarker_ = new kelView;
        if (turnMarker_) {
            turnMarker_->InitAt(kTurnMarker, 0, 0, kTurnMarkerPriority);
            turnMarker_->SetCel(0);
            turnMarker_->Hide();
        }
    }
}

int BoardRoom::HandleEvent(kelEvent* event) { return ShellRoom::HandleEvent(event); }

void BoardRoom::Update() {
    IdleChatter(0);
    BlinkTurnCharacter();
    ShellRoom::Update();
}

// ---- the base operations ------------------------------------------------------------

void BoardRoom::CharacterRestored(BoardCharacter*, int) {}

// Does something only for a human character in a network session with the hook installed;
// otherwise the call is ignored.
void BoardRoom::EjectPlayer(BoardCharacter* character) {
    if (NetworkSessionExists() && character && character->IsHuman() && TableServices().ejectPlayer)
        TableServices().ejectPlayer(character->GetName());
}

int BoardRoom::IsCharacterBusy(BoardCharacter*) { return 0; }
void BoardRoom::CardBackChanged(int) {}
void BoardRoom::CardFacesChanged(int) {}
void BoardRoom::SeatRefreshed(int) {}
void BoardRoom::ShowSeatExtras(int) {}
void BoardRoom::PrepareSeatOptions(int) {}
void BoardRoom::ApplySeatOptions(int) {}
void BoardRoom::RemoveSeatOptions(int) {}

void BoardRoom::HideSeatOptionControls() {
    if (TableServices().hideSeatOptions)
        TableServices().hideSeatOptions();
}

void BoardRoom::HideGamePieceControls() {
    if (TableServices().hideGamePieceControls)
        TableServices().hideGamePieceControls();
}

void BoardRoom::WriteSaveSeats() {
    if (save_)
        save_->ClearSeats();
}

void BoardRoom::SetSave(BoardSave* save) {
    // Handing in the object already held must not delete it. Null deletes the old save and leaves
    // the room without one.
    if (save_ != save)
        delete save_;
    save_ = save;
}

// For a computer character the kind doubles as its character number, so the index is compared with
// GetKind and not with the place in the list. Null when that character is not seated.
BoardCharacter* BoardRoom::FindComputerCharacter(int index) {
    for (int i = 0; i < computers_.Count(); ++i) {
        auto* c = computers_.Get<BoardCharacter>(i);
        if (c && c->GetKind() == index)
            return c;
    }
    return nullptr;
}

// The block must hold kGameBlockSize bytes and belong to this room's game, otherwise nothing is
// stored. Each seated human with that name receives a copy, and the result is how many did.
int BoardRoom::StoreHumanGameBlock(const char* name, int game, const void* block) {
    if (!name || !block || game != roomNumber_)
        return 0;
    int n = 0;
    for (int i = 0; i < humans_.Count(); ++i) {
        auto* c = humans_.Get<BoardCharacter>(i);
        if (c && SameName(c->GetOccupantName(), name, BoardCharacter::kNameWidth)) {
            std::memcpy(c->OwnGameBlock(), block, kGameBlockSize);
            ++n;
        }
    }
    return n;
}

void BoardRoom::AddCharacter(BoardCharacter* character) {
    if (!character)
        return;
    // Whatever is not human goes into computers_. The Contains test below matters because a double
    // entry would raise the count that RandomCharacter draws from.
    kelList& list = character->IsHuman() ? humans_ : computers_;
    if (!list.Contains(character))
        list.AddToEnd(character);
}

void BoardRoom::RemoveCharacter(BoardCharacter* character) {
    // Taken out of both lists because the character may have changed between human and computer
    // since it was added. The turn pointer is dropped too, or BlinkTurnCharacter would go on using
    // a character that has left.
    computers_.Remove(character);
    humans_.Remove(character);
    if (turnCharacter_ == character)
        turnCharacter_ = nullptr;
}

// ---- turn display -------------------------------------------------------------------

void BoardRoom::SetTurnCharacter(BoardCharacter* character) {
    // Naming the same character again leaves its blink rhythm undisturbed.
    if (character == turnCharacter_)
        return;
    // Clears the highlight of everyone seated, not just the previous holder, so that no stale
    // highlight stays behind.
    for (kelList* list : {&computers_, &humans_})
        for (int i = 0; i < list->Count(); ++i)
            if (auto* c = list->Get<BoardCharacter>(i))
                c->SetHighlight(0);
    turnCharacter_ = character;
    if (character) {
        character->SetHighlight(1);
        // This is the state the next blink will set, not the one showing now. The first blink
        // after 300 ms therefore sets 1 again, and the highlight first goes off at about 600 ms;
        // from then on it changes every 300 ms.
        highlightState_ = 1;
        blinkClock_ = scene::TimeMs();
    }
}

void BoardRoom::BlinkTurnCharacter() {
    uint32_t now = scene::TimeMs();
    // True from 300 ms on. The unsigned subtraction stays right when the millisecond clock wraps
    // around to zero.
    if (now - blinkClock_ > kBlinkMs - 1 && turnCharacter_) {
        turnCharacter_->SetHighlight(highlightState_);
        highlightState_ = !highlightState_;
        blinkClock_ = now;
    }
}

void BoardRoom::ShowTurnMarker(BoardCharacter* character) {
    if (!turnMarker_)
        return;
    if (!character) {
        turnMarker_->Hide();
        return;
    }
    // The marker's offset depends on which views the character uses: at x 100, y 50 it stands at
    // 102 with the main views and at 184 with the others, in both cases at y 120.
    int x = character->GetX() + (character->UsesMainViews() ? 2 : 84);
    turnMarker_->SetPosition(x, character->GetY() + 70);
    turnMarker_->Show();
}

void BoardRoom::AnnounceTurn(kelScript* script, const char*) {
    if (script)
        script->SetTimer(0);
}

// ---- idle chatter -------------------------------------------------------------------

void BoardRoom::IdleChatter(int resetOnly) {
    uint32_t now = scene::TimeMs();
    if (resetOnly) {
        g_idleClock = now;
        return;
    }
    // The clock is not restarted here, so time spent while remarks are barred still counts, and a
    // remark can follow as soon as the room allows one.
    if (!CanIdleChatter())
        return;
    if (now - g_idleClock <= kIdleMs)
        return;
    BoardCharacter* c = RandomCharacter();
    // With a single computer character a new draw would give the same one, so the busy test is
    // skipped and it may speak even when busy.
    if (computers_.Count() >= 2) {
        // Every character may be busy: give up after a few draws.
        int draws = 1;
        while (c && IsCharacterBusy(c)) {
            // draws equals the number of characters drawn so far, so the search ends when the
            // twentieth is busy too, and nobody speaks this time.
            if (draws++ >= kIdleDraws) {
                c = nullptr;
                break;
            }
            c = RandomCharacter();
        }
    }
    if (c)
        c->DoLipSyncComplete(SAY_NONE, SAY_IDLE, 1.0, 1.0, nullptr, 0);
    // Restarted even when nobody spoke, so the next try comes after another full wait. The time is
    // read anew so that time spent starting the speech does not count towards it.
    g_idleClock = scene::TimeMs();
}

BoardCharacter* BoardRoom::RandomCharacter() {
    int n = computers_.Count();
    // Keeps RandomBelow from being asked for a number below zero entries; callers have to expect
    // null.
    if (n == 0)
        return nullptr;
    return computers_.Get<BoardCharacter>(scene::RandomBelow(n));
}

void BoardRoom::SilenceCharacters() {
    for (int i = 0; i < computers_.Count(); ++i) {
        auto* c = computers_.Get<BoardCharacter>(i);
        if (c && c->IsTalking())
            c->StopSpeech();
    }
}

// ---- background and season ----------------------------------------------------------

void BoardRoom::ComputeSeason() {
    Game* game = TheGame();
    season_ = static_cast<uint8_t>(SeasonToday(game ? game->SeasonSetting() : 0));
}

int BoardRoom::SeasonBackground() const {
    static const int kPictures[4] = {4052, 4050, 4051, 4049};
    // The mask keeps the index inside the four pictures whatever season_ holds.
    return kPictures[season_ & 3];
}

bool BoardRoom::IsHomeSpace() {
    Game* game = TheGame();
    return game && game->HomeRoom() == kRoomSpace;
}

bool BoardRoom::IsHomeCabin() {
    Game* game = TheGame();
    return game && game->HomeRoom() == kRoomCabin;
}

void BoardRoom::SetBackground(int picture) {
    // In a table room the home setting overrides the picture asked for, with space tested before
    // cabin, and kRandomBackground is replaced by one of the 27 table pictures. In other rooms the
    // number goes to SetPicture as given.
    if (IsTableRoom()) {
        if (IsHomeSpace())
            picture = kSpaceBackground;
        else if (IsHomeCabin())
            picture = SeasonBackground();
        if (picture == kRandomBackground)
            picture = kTablePictures[scene::RandomBelow(27)];
    }
    SetPicture(picture);
}

// ---- seats --------------------------------------------------------------------------

void BoardRoom::RecordSeat(int index, BoardCharacter* character) {
    // Seat masks the index with 7, so 8 would silently write seat 0. The character must not be
    // null.
    SeatRecord& seat = Seat(index);
    Game* game = TheGame();
    seat.SetName(character->GetOccupantName());
    seat.kind = static_cast<uint8_t>(character->GetKind());
    if (character->IsHuman())
        seat.picture = static_cast<uint8_t>(character->GetPicture());
    else if (character->IsEmpty())
        seat.picture = kNoPicture;
    else
        seat.picture = kSeatComputerPicture;
    seat.SetFaceName(character->IsHuman() ? character->GetFaceName() : "");
    seat.skill = static_cast<uint8_t>(character->GetSkill());
    seat.applyToAll = static_cast<uint8_t>(game ? game->ApplySkillToAll() : 0);
    seat.position = static_cast<uint8_t>(index);
}

// Empties the record where it stands and leaves its face name and applyToAll alone; ClearSeat is
// the one that also closes the gap.
void BoardRoom::EmptySeat(int index) {
    SeatRecord& seat = Seat(index);
    seat.SetName("");
    seat.picture = kNoPicture;
    seat.kind = kSeatEmpty;
    seat.position = static_cast<uint8_t>(index);
    seat.skill = 1;
}

void BoardRoom::ClearSeat(int index) {
    if (index < 0 || index > 7)
        return;
    SeatRecord& seat = seats_[index];
    seat.SetName("");
    seat.kind = kSeatEmpty;
    seat.picture = kNoPicture;
    // Swaps the emptied record towards the end until the next seat is empty. With A, B, C in seats
    // 0 to 2, clearing seat 0 gives B, C, empty, with positions renumbered. It relies on the
    // occupied seats standing together, as it stops at the first empty one.
    for (int i = index; i < 7 && seats_[i + 1].kind != kSeatEmpty; ++i) {
        SeatRecord held = seats_[i];
        seats_[i] = seats_[i + 1];
        seats_[i + 1] = held;
        seats_[i].position = static_cast<uint8_t>(i);
        seats_[i + 1].position = static_cast<uint8_t>(i + 1);
    }
}

void BoardRoom::ApplySeatToCharacter(int index, BoardCharacter* character) {
    if (!character)
        return;
    Game* game = TheGame();
    SeatRecord& seat = Seat(index);
    char seatName[17];
    CopyField(seatName, sizeof seatName, seat.name);
    char seatFace[26];
    CopyField(seatFace, sizeof seatFace, seat.faceName);
    // Remembered now because SetKind below changes what the character is, and the Game's seats are
    // handled differently for a former human.
    bool wasHuman = character->IsHuman();

    // Same occupant as before: at most a human's face or picture needs changing, and the Game's
    // seats stay untouched.
    if (SameName(seatName, character->GetOccupantName(), BoardCharacter::kNameWidth) &&
        seat.kind == character->GetKind()) {
        if (character->IsHuman() && (seat.picture != character->GetPicture() ||
                                     !SameName(seatFace, character->GetFaceName(), sizeof seatFace))) {
            character->SetCustomFace(seatFace);
            character->SetPicture(seat.picture);
        }
        return;
    }

    // Stays empty for computer and empty seats, so that SetCustomFace below clears the face of a
    // human who sat here before.
    char faceName[26] = "";
    if (seat.kind == kSeatHuman) {
        CopyField(faceName, sizeof faceName, seatFace);
        character->SetOccupantName(seatName);
        character->SetPictureNumber(seat.picture);
        if (game) {
            // A human replacing a human takes over the Game seat of the same index. One replacing
            // a computer or an empty seat is added to the first free Game seat, unless the name is
            // already signed in; with no free seat the sign-in is skipped.
            if (wasHuman) {
                SeatRecord& signedIn = game->Seat(index);
                signedIn.SetName(seatName);
                signedIn.picture = seat.picture;
                signedIn.kind = kSeatHuman;
                signedIn.SetFaceName(seatFace);
                signedIn.position = static_cast<uint8_t>(index);
            } else if (FindGameSeatNamed(game, seatName) < 0) {
                int free = FirstEmptyNamedGameSeat(game);
                if (free >= 0) {
                    SeatRecord& signedIn = game->Seat(free);
                    signedIn.SetName(seatName);
                    signedIn.picture = seat.picture;
                    signedIn.kind = kSeatHuman;
                    signedIn.SetFaceName(seatFace);
                    signedIn.position = static_cast<uint8_t>(free);
                }
            }
        }
    }

    // The name is saved before SetKind empties the character, since it is needed afterwards to
    // find the player's Game seat.
    char leaving[17] = "";
    if (wasHuman && seat.kind == kSeatEmpty)
        CopyField(leaving, sizeof leaving, character->GetOccupantName());

    character->SetKind(seat.kind, 1);
    character->SetCustomFace(faceName);
    if (seat.kind == kSeatEmpty)
        character->Hide(1);
    else
        character->Show();

    if (leaving[0] && game) {
        int at = FindGameSeatNamed(game, leaving);
        if (at >= 0) {
            RemoveGameSeat(game, at, false);
            game->Seat(kSeatCount - 1).position = kSeatCount - 1;
        }
    }
}

void BoardRoom::CommitSeat(int index, BoardCharacter* character) {
    // Comes first so that the tests and GetKind below see the new occupant, not the old one.
    ApplySeatToCharacter(index, character);
    Game* game = TheGame();
    if (!game || !character || !character->IsComputer() || roomNumber_ < 0 || roomNumber_ > 14)
        return;
    SeatRecord& seat = Seat(index);
    UserRecord& record = game->Record();
    if (seat.applyToAll) {
        // One 32-bit flag for each room, so room 3 has its flag 12 bytes after the first. The
        // range test above keeps the offset within rooms 0 to 14.
        record.SetI32(urec::kApplyToAll + 4 * roomNumber_, 1);
        for (int c = 0; c < kComputerCharacters; ++c)
            record.SetSkill(roomNumber_, c, seat.skill);
    } else {
        record.SetI32(urec::kApplyToAll + 4 * roomNumber_, 0);
        record.SetSkill(roomNumber_, character->GetKind(), seat.skill);
    }
}

// Makes the Game's signed-in players match the humans in this room. Those no longer seated are
// removed first, which frees seats for the newcomers added afterwards. In a network session the
// list is left alone.
void BoardRoom::SyncSignedInPlayers() {
    Game* game = TheGame();
    if (!game || NetworkSessionExists())
        return;
    auto humanNamed = [&](const SeatRecord& seat) {
        for (int i = 0; i < humans_.Count(); ++i) {
            auto* c = humans_.Get<BoardCharacter>(i);
            if (c && seat.NameIs(c->GetOccupantName()))
                return true;
        }
        return false;
    };
    // Each removal shifts the seats behind it, so the scan starts again from the first. It ends
    // because every round empties one named seat.
    for (bool removed = true; removed;) {
        removed = false;
        for (int i = 0; i < kSeatCount; ++i) {
            if (game->Seat(i).HasName() && !humanNamed(game->Seat(i))) {
                RemoveGameSeat(game, i, true);
                removed = true;
                break;
            }
        }
    }
    for (int i = 0; i < humans_.Count(); ++i) {
        auto* c = humans_.Get<BoardCharacter>(i);
        if (!c || FindGameSeatNamed(game, c->GetOccupantName()) >= 0)
            continue;
        int free = FirstEmptyNamedGameSeat(game);
        if (free < 0)
            break;
        FillGameSeat(game->Seat(free), c, free);
    }
}

int BoardRoom::DialogSeatIndex(int index) {
    if (TableServices().playerSetupRow) {
        // A negative row means the hook has no answer, and the index is used unchanged.
        int row = TableServices().playerSetupRow(index);
        if (row >= 0)
            return row;
    }
    return index;
}

// ---- for the games ------------------------------------------------------------------

const char* BoardRoom::WinVerb(BoardCharacter* character, int capitalised) {
    static char verb[8];
    // A null character counts as an empty name and so gets "wins".
    const char* name = character ? character->GetName() : "";
    bool you = std::strcmp(name, "You") == 0 || std::strcmp(name, "you") == 0;
    std::strcpy(verb, you ? (capitalised ? "Win" : "win") : (capitalised ? "Wins" : "wins"));
    return verb;
}

int BoardRoom::SpeedDelay(int kind) {
    Game* game = TheGame();
    return game ? game->SpeedDelay(kind) : 0;
}

void BoardRoom::EnableSaveMenu(int enable) {
    os::Menu bar = os::GetMenu();
    if (!bar)
        return;
    // Without the saved-game service nothing could be saved.
    bool canSave = TableServices().makeBoardSave != nullptr;
    // Both save commands are also greyed during a network session, whatever the caller asks for.
    uint32_t state = enable && canSave && !NetworkSessionExists() ? MF_ENABLED : MF_GRAYED;
    os::EnableMenuItem(bar, kSaveGame, MF_BYCOMMAND | state);
    os::EnableMenuItem(bar, kSaveGameAs, MF_BYCOMMAND | state);
}

// ---- hooks --------------------------------------------------------------------------

TableHooks& TableServices() {
    // Built on the first call, so hooks can be installed at any time, even while other static
    // objects are being set up.
    static TableHooks hooks;
    return hooks;
}

// Null when no saved-game service is installed. An object passed on to SetSave belongs to the room
// from then on.
BoardSave* NewBoardSave() { return TableServices().makeBoardSave ? TableServices().makeBoardSave() : nullptr; }
