/*
 * Runs saving, opening, reverting and deleting of saved games for a table. SaveRestore is the
 * entry: a quick save or a revert finishes within the call, while the other modes leave a
 * SaveRestoreDialog open whose buttons call back into ConfirmSave, OpenSelected and DeleteFile.
 * current_ is the header that describes the table and is refreshed through FillHeader before files
 * are compared or written; read_ is scratch space for the header last read from disk. revert_ and
 * currentFile_ remember the file that a quick save overwrites and a revert reads, and data_ and
 * size_ point to the room's game bytes while the dialog works.
 */
#include "players/SavedGames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "os/Os.h"
#include "os/Win.h"
#include "platform/Bitmap.h"
#include "platform/Debug.h"
#include "platform/Object.h"
#include "platform/SafeFile.h"
#include "platform/Window.h"
#include "players/PlayerFiles.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardRoom.h"
#include "table/Character.h"
#include "table/TableHooks.h"

using namespace savefile;

namespace {

constexpr uint32_t kRevertCommand = 40053;

void Warn(const char* text, const char* caption) {
    scene::MessageBox(text, caption, MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
}

// Without a game this is -1, for which Prefix returns null, so listing and saving stop before any
// file is touched.
int RoomNumber() {
    Game* game = TheGame();
    return game ? game->GetRoomNumber() : -1;
}

// The kind byte of the table: the game number, or in the solitaire room the
// current solitaire kind.
int TableKind() {
    int room = RoomNumber();
    return room == kRoomSolitaire ? SolitaireCurrentKind : room;
}

void RedrawPlayArea() {
    if (Window* w = CurrentWindow())
        w->RedrawAll();
}

// The file carries the program's own calendar time as its modification
// time, which the dialog shows (the scripted date when run headless).
void StampTime(const char* path) {
    // Access and modification time get the same whole second. The result isn't checked: a file
    // whose time can't be set still counts as saved.
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(os::CalendarTime());
    times[0].tv_nsec = times[1].tv_nsec = 0;
    utimensat(AT_FDCWD, path, times, 0);
}

}  // namespace

SavedGameFiles::SavedGameFiles() { EnableRevert(false); }

// A dialog still open is not closed here, only told to stop calling an owner that is about to
// vanish.
SavedGameFiles::~SavedGameFiles() {
    if (dialog_)
        dialog_->ForgetOwner();
}

// ---- seats -----------------------------------------------------------------------------

void SavedGameFiles::ClearSeats() { current_.ClearSeats(); }

void SavedGameFiles::SetSeat(int index, BoardCharacter* character) {
    // An empty seat is saved as one: as a computer seat it would come back
    // as a character.
    if (!character || character->IsEmpty())
        current_.SetEmptySeat(index);
    else if (character->IsHuman())
        current_.SetPlayerSeat(index, character->GetPicture(), character->GetOccupantName());
    else
        current_.SetComputerSeat(index, character->GetKind(), character->GetSkill());
}

bool SavedGameFiles::GetSeat(int i, SavedSeat* out) { return current_.GetSeat(i, out); }

// ---- the four modes ----------------------------------------------------------------------

void SavedGameFiles::EnableRevert(bool on) {
    if (os::Menu bar = os::GetMenu())
        os::EnableMenuItem(bar, kRevertCommand, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

// With revert_ at 0 the next plain save shows the dialog and asks for a name instead of
// overwriting currentFile_.
void SavedGameFiles::ClearRevert() {
    revert_ = 0;
    EnableRevert(false);
}

void SavedGameFiles::DialogClosed(SaveRestoreDialog* dialog) {
    // The comparison keeps the closing of an older dialog from clearing the pointer to a newer
    // one.
    if (dialog_ == dialog)
        dialog_ = nullptr;
}

void SavedGameFiles::CloseDialog() {
    if (dialog_)
        dialog_->Close();
    dialog_ = nullptr;
}

// data is the room's own buffer. In the dialog modes it is used after this call returns, by the
// buttons, so it must stay valid until the dialog is done.
void SavedGameFiles::SaveRestore(void* data, int size, int mode) {
    if (mode < SAVE || mode > REVERT || !data || size <= 0 || size > kMaxGameSize) {
        DebugPrintf("SaveRestore: no game data to work on (mode %d, %d bytes).\n", mode, size);
        if (mode == SAVE || mode == SAVE_AS)
            Warn("Unable to save game.", "File Error");
        return;
    }
    CloseDialog();
    mode_ = mode;
    selectionMade_ = false;
    replace_ = false;
    // A dialog is built even for the modes that never show it: FillHeader takes the table's
    // picture through the dialog's thumbnail bitmap.
    dialog_ = new SaveRestoreDialog(this);
    if (dialog_) {
        dialog_->SetPicture(SaveRestoreDialog::kPicture);
        dialog_->Build(mode != OPEN);
        dialog_->Center();
    }
    auto* bytes = static_cast<uint8_t*>(data);
    // A save with a known file goes straight to that file and never reaches the dialog. With
    // revert_ at 0 it drops through to the save form below, like SAVE_AS.
    if (mode == SAVE && revert_) {
        FillHeader(true);
        char path[32];
        if (!BuildPath(currentFile_, path) || !WriteGame(path, true, bytes, size))
            Warn("Unable to save game.", "File Error");
        CloseDialog();
        if (kelGame* game = CurrentGame())
            game->ShowBusyCursor();
        return;
    }
    if (mode == REVERT) {
        // The buffer of this call: it is the room's own, and one kept from an
        // earlier call may belong to a game that has since been replaced.
        data_ = bytes;
        size_ = size;
        char path[32];
        // ReadGame has already warned when it answers Refused, so only Missing gets a message
        // here. After a deletion currentFile_ is empty, BuildPath fails, and that counts as
        // Missing too.
        Read r = BuildPath(currentFile_, path) ? ReadGame(path, nullptr) : Read::Missing;
        if (r == Read::Missing)
            Warn("Unable to revert the game.", "File Error");
        CloseDialog();
        if (r == Read::Done) {
            revert_ = 1;
            // ReadGame has just copied the file's game bytes into the room's buffer, so the room
            // can now unpack them.
            if (BoardRoom* room = CurrentBoardRoom())
                room->UnpackGameState();
        }
        if (kelGame* game = CurrentGame())
            game->ShowBusyCursor();
        return;
    }
    data_ = bytes;
    size_ = size;
    if (mode == SAVE || mode == SAVE_AS) {
        // The result is ignored because a save form with an empty list is fine; the open form
        // below needs at least one file.
        ListFiles();
        if (dialog_) {
            dialog_->Show();
            if (dialog_->GetThumbnail())
                dialog_->GetThumbnail()->Show();
        }
        return;
    }
    if (!ListFiles()) {
        char name[32] = "";
        if (Game* game = TheGame())
            game->GetGameName(-1, name);
        char text[96];
        std::snprintf(text, sizeof text, "You have no saved %s games.", name);
        Warn(text, "Open Game");
        CloseDialog();
        return;
    }
    if (!dialog_)
        return;
    if (dialog_->GetThumbnail())
        dialog_->GetThumbnail()->Hide();
    dialog_->Show();
    // OpenSelected refuses to work until this is set. It is set here because the first row is
    // selected right away.
    selectionMade_ = true;
    if (dialog_->GetList())
        dialog_->GetList()->SelectIndex(0);
}

// ---- the header and the files ------------------------------------------------------------

bool SavedGameFiles::BuildPath(const char* fileName, char* out) {
    // out is made empty first, so a failed call leaves no stale path. A name containing a slash is
    // refused, which keeps the path inside the player's folder. An empty name is refused as well,
    // and callers rely on that when currentFile_ has been cleared.
    out[0] = 0;
    Game* game = TheGame();
    if (!game || !fileName || !fileName[0] || std::strchr(fileName, '/'))
        return false;
    char playerFile[16];
    game->GetPlayerFileName(playerFile);
    int slot = PlayerFileSlot(playerFile);
    if (slot < 0)
        return false;
    char folder[16];
    PlayerFolderName(slot, folder);
    // This fails harmlessly when the folder already exists; if it can't be made, the later file
    // operation reports the failure.
    mkdir(folder, 0777);
    std::snprintf(path_, sizeof path_, "%s/%s", folder, fileName);
    std::memcpy(out, path_, sizeof path_);
    return true;
}

const char* SavedGameFiles::SelectedName() const {
    SavedGamesListBox* list = dialog_ ? dialog_->GetList() : nullptr;
    const char* text = list ? list->GetSelectedText() : nullptr;
    return text ? text : "";
}

// Refreshes the name, flag, kind and, if asked, the picture of current_. The seats are left as
// SetSeat put them. The source of the name depends on the mode: the existing file, the name box or
// the selected row.
void SavedGameFiles::FillHeader(bool withThumbnail) {
    char name[kNameWidth] = "";
    if (mode_ == SAVE && revert_) {
        // A quick save keeps the name under which the file was saved.
        char path[32];
        // This overwrites read_, so a caller must not expect an earlier header to survive the
        // call.
        if (BuildPath(currentFile_, path) && ReadHeader(path, &read_))
            read_.Name(name);
        else
            current_.Name(name);
    } else if (mode_ == SAVE || mode_ == SAVE_AS) {
        FileNameEditBox* box = dialog_ ? dialog_->GetNameBox() : nullptr;
        std::snprintf(name, sizeof name, "%s", box ? box->GetText() : "");
    } else {
        std::snprintf(name, sizeof name, "%s", SelectedName());
    }
    current_.SetName(name);
    Game* game = TheGame();
    current_.SetApplyToAll(game && game->ApplySkillToAll() != 0);
    current_.SetKind(TableKind());
    BitmapFeature* thumbnail = dialog_ ? dialog_->GetThumbnail() : nullptr;
    // Without a usable bitmap the thumbnail already in current_ stays as it was.
    if (!withThumbnail || !thumbnail || !thumbnail->GetBitmap() || !thumbnail->GetBitmap()->GetPixels())
        return;
    dialog_->CaptureTable();
    Bitmap* b = thumbnail->GetBitmap();
    // Rows are copied one by one because the bitmap's stride may differ from the 832 bytes of a
    // stored row. 156 rows make 129,792 bytes, which from offset 235 end exactly at the header
    // size of 130,027.
    for (int y = 0; y < kThumbHeight; ++y)
        std::memcpy(current_.Thumbnail() + static_cast<size_t>(y) * kThumbRowBytes,
                    b->GetPixels() + static_cast<size_t>(y) * b->GetStride(), kThumbRowBytes);
}

// More than a getter: it refills current_ and captures the table, and callers count on that before
// they compare headers or write. The null for a room without saves tells them to stop.
const char* SavedGameFiles::GetPrefix() {
    FillHeader(true);
    return Prefix(RoomNumber());
}

// Reads the header alone and checks only that it is complete, not its contents or the game bytes
// after it. On a short file header is left partly overwritten.
bool SavedGameFiles::ReadHeader(const char* path, SavedGameHeader* header) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    size_t n = std::fread(header->bytes, 1, kHeaderSize, f);
    std::fclose(f);
    return n == static_cast<size_t>(kHeaderSize);
}

bool SavedGameFiles::ListFiles() {
    if (!GetPrefix())
        return false;
    fileCount_ = 0;
    if (dialog_ && dialog_->GetList())
        dialog_->GetList()->RemoveAll();
    bool found = false;
    // All kinds of solitaire share the prefix "sol" and its hundred numbers, so BelongsToTable,
    // not the file name, decides what is listed. Gaps left by deleted files are simply skipped.
    for (int n = 0; n < kFiles; ++n) {
        char file[16], path[32];
        if (!FileName(RoomNumber(), n, file) || !BuildPath(file, path))
            continue;
        if (!ReadHeader(path, &read_) || !BelongsToTable(current_, read_))
            continue;
        char name[kNameWidth];
        read_.Name(name);
        SavedGamesListBox* list = dialog_ ? dialog_->GetList() : nullptr;
        // Two files may carry the same saved-game name. Only the first gets a row, but both go
        // into files_, so fileCount_ can be larger than the number of rows.
        if (list && !list->ContainsText(name, true))
            dialog_->AddRow(name, file);
        std::snprintf(files_[fileCount_++], sizeof files_[0], "%s", file);
        found = true;
    }
    if (dialog_)
        dialog_->SortRows();
    return found;
}

// Writes whatever current_ holds, so the header must be filled before the call. Header and game
// are joined in one buffer to be written in a single step.
bool SavedGameFiles::WriteGame(const char* path, bool replace, const uint8_t* data, int size) {
    size_t total = static_cast<size_t>(kHeaderSize) + static_cast<size_t>(size);
    auto* bytes = static_cast<uint8_t*>(CountedAlloc(total));
    if (!bytes)
        return false;
    std::memcpy(bytes, current_.bytes, kHeaderSize);
    std::memcpy(bytes + kHeaderSize, data, static_cast<size_t>(size));
    bool ok = replace ? WriteFileAtomically(path, bytes, total) : CreateFileAtomically(path, bytes, total);
    CountedFree(bytes);
    if (ok)
        StampTime(path);
    return ok;
}

// Missing leaves the message to the caller, while Refused means the user has been warned already.
// expectName is null for a revert, which takes the file whatever its name; opening passes the name
// the user chose.
SavedGameFiles::Read SavedGameFiles::ReadGame(const char* path, const char* expectName) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return Read::Missing;
    // One byte more than a right file holds, so a longer one shows.
    size_t room = static_cast<size_t>(kHeaderSize) + static_cast<size_t>(size_) + 1;
    auto* bytes = static_cast<uint8_t*>(CountedAlloc(room));
    if (!bytes) {
        std::fclose(f);
        return Read::Missing;
    }
    size_t n = std::fread(bytes, 1, room, f);
    std::fclose(f);
    const auto* header = reinterpret_cast<const SavedGameHeader*>(bytes);
    // The length comes first, since the name can only be read from a complete header.
    if (expectName && (n < static_cast<size_t>(kHeaderSize) || !header->NameIs(expectName))) {
        CountedFree(bytes);
        return Read::Missing;
    }
    char why[96] = "";
    // The game is unpacked into a buffer of its own, so a file that fails a later check leaves the
    // running game's bytes untouched.
    auto* game = static_cast<uint8_t*>(CountedAlloc(static_cast<size_t>(size_)));
    bool ok = game && ReadSavedGame(bytes, n, size_, &read_, game, why);
    // The prefix can't tell one solitaire from another, so the kind byte must match the table as
    // well.
    if (ok && read_.Kind() != TableKind()) {
        ok = false;
        std::snprintf(why, sizeof why, "a game of another kind");
    }
    BoardRoom* table = CurrentBoardRoom();
    // The room judges the game bytes last, once length, header and kind have passed. Without a
    // room the file is refused.
    if (ok && (!table || !table->CheckSavedGame(game, size_))) {
        ok = false;
        std::snprintf(why, sizeof why, "the game's bytes were refused");
    }
    // Header and game are replaced together, and only here, so current_ and data_ always describe
    // the same game after a read.
    if (ok) {
        std::memcpy(current_.bytes, read_.bytes, kHeaderSize);
        std::memcpy(data_, game, static_cast<size_t>(size_));
    } else {
        DebugPrintf("Saved game %s refused: %s.\n", path, why);
    }
    CountedFree(game);
    CountedFree(bytes);
    if (!ok) {
        Warn("Unable to open the game.", "File Error");
        return Read::Refused;
    }
    return Read::Done;
}

// ---- the dialog's buttons ------------------------------------------------------------------

bool SavedGameFiles::ConfirmSave() {
    FileNameEditBox* box = dialog_ ? dialog_->GetNameBox() : nullptr;
    std::snprintf(chosen_, sizeof chosen_, "%s", box ? box->GetText() : "");
    SavedGamesListBox* list = dialog_ ? dialog_->GetList() : nullptr;
    // A name already in the list needs the user's consent, and answering No keeps the dialog open
    // for another name. Replacing takes no new file, so the limit of 100 is tested only for new
    // names.
    if (list && list->ContainsText(chosen_, true)) {
        if (scene::MessageBox("The game you have named already exists.  Do you want to replace the old one with "
                              "this new one?",
                              "Save Game", MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) != IDYES)
            return false;
        replace_ = true;
    } else if (fileCount_ >= kFiles) {
        Warn("You have too many saved games to save another.  Delete an old saved game to make room for a new "
             "one.",
             "Save Game");
        return false;
    }
    if (!chosen_[0])
        return false;
    // SaveFile captures the table once more through GetPrefix, so the dialog is hidden and the
    // play area redrawn before it runs.
    if (dialog_)
        dialog_->Hide();
    RedrawPlayArea();
    // A save that wrote nothing is never passed over in silence; the
    // dialog closes either way.
    if (!SaveFile())
        Warn("Unable to save game.", "File Error");
    return true;
}

// Replacing searches the numbers for the file with the chosen name; a new game takes the first
// free number, so with hearts0.sav and hearts1.sav present it becomes hearts2.sav. It returns
// false when no number fits or nothing could be written, and ConfirmSave then warns.
bool SavedGameFiles::SaveFile() {
    if (!GetPrefix())
        return false;
    for (int n = 0; n < kFiles; ++n) {
        char file[16], path[32];
        if (!FileName(RoomNumber(), n, file) || !BuildPath(file, path))
            continue;
        bool written = false;
        if (replace_) {
            // Only a file of this table is replaced: another table's game of
            // the same name (another solitaire, say) is left alone.
            if (ReadHeader(path, &read_) && read_.NameIs(chosen_) && BelongsToTable(current_, read_) &&
                WriteGame(path, true, data_, size_)) {
                replace_ = false;
                written = true;
            }
        } else if (access(path, F_OK) != 0) {
            written = WriteGame(path, false, data_, size_);
        }
        if (written) {
            // From here on a plain save overwrites this file without asking, and Revert reads it
            // back.
            revert_ = 1;
            EnableRevert(true);
            std::snprintf(currentFile_, sizeof currentFile_, "%s", file);
            return true;
        }
    }
    return false;
}

bool SavedGameFiles::OpenSelected() {
    if (!selectionMade_)
        return false;
    std::snprintf(chosen_, sizeof chosen_, "%s", SelectedName());
    SavedGamesListBox* list = dialog_ ? dialog_->GetList() : nullptr;
    // The text must still be a row of the list, which also stops an empty selection from going
    // further.
    if (!list || !list->ContainsText(chosen_, false))
        return false;
    return OpenFile();
}

bool SavedGameFiles::OpenFile() {
    GetPrefix();
    SavedGamesListBox* list = dialog_ ? dialog_->GetList() : nullptr;
    auto* row = list ? static_cast<SavedGameListText*>(list->GetSelectedItem()) : nullptr;
    char path[32];
    if (!row || !BuildPath(row->GetFileName(), path))
        return false;
    // chosen_ is checked against the name inside the file, so a file that has changed since it was
    // listed isn't opened as the wrong game.
    if (ReadGame(path, chosen_) != Read::Done)
        return false;
    int room = RoomNumber();
    Game* game = TheGame();
    // The player's record keeps one 4-byte flag per room, so room 2 has its own 8 bytes after the
    // first. This offset is urec's, not the header's byte 201 of the same name.
    if (game && room >= 0 && room <= kRoomLipSync)
        game->Record().SetI32(urec::kApplyToAll + 4 * room, current_.ApplyToAll() ? 1 : 0);
    revert_ = 1;
    EnableRevert(true);
    std::snprintf(currentFile_, sizeof currentFile_, "%s", row->GetFileName());
    return true;
}

// The result points at read_, which the next header read overwrites, so it must be used or copied
// before another call here.
const SavedGameHeader* SavedGameFiles::FindFileByName(const char* name) {
    for (int i = 0; i < fileCount_; ++i) {
        char path[32];
        if (BuildPath(files_[i], path) && ReadHeader(path, &read_) && read_.NameIs(name))
            return &read_;
    }
    return nullptr;
}

bool SavedGameFiles::DeleteFile() {
    GetPrefix();
    char name[kNameWidth];
    // The name is copied because it is needed again after the file is gone, to remove the row.
    std::snprintf(name, sizeof name, "%s", SelectedName());
    for (int i = 0; i < fileCount_; ++i) {
        char path[32];
        if (!BuildPath(files_[i], path) || !ReadHeader(path, &read_) || !read_.NameIs(name))
            continue;
        if (std::remove(path) != 0) {
            DebugPrintf("Can't delete the saved game %s.\n", path);
            return false;
        }
        // Revert must not point to a deleted file, so losing the current one greys the command and
        // makes the next save ask for a name.
        if (std::strcmp(files_[i], currentFile_) == 0) {
            currentFile_[0] = 0;
            ClearRevert();
        }
        // The later entries move down one place to close the gap: deleting entry 1 of 3 moves
        // entry 2 to place 1 and leaves a count of 2.
        for (int k = i; k + 1 < fileCount_; ++k)
            std::memcpy(files_[k], files_[k + 1], sizeof files_[k]);
        --fileCount_;
        SavedGamesListBox* list = dialog_ ? dialog_->GetList() : nullptr;
        if (list) {
            list->RemoveText(name, true);
            // With the last row gone there is nothing left to open, so the dialog is cancelled.
            // This comes last because list may not be used once the dialog closes.
            if (list->GetItemCount() == 0 && dialog_)
                dialog_->CancelClicked();
        }
        return true;
    }
    return false;
}

void InstallSavedGames() {
    // Each call of the factory makes a new object, whose constructor greys the Revert command
    // until a game is saved or opened.
    TableServices().makeBoardSave = [] { return static_cast<BoardSave*>(new SavedGameFiles); };
}
