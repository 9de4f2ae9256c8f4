#pragma once
// The saved-game object of a card table: it saves the game at the table to
// a file of the player's folder, lists and opens the saved games of that
// table, reverts to the file last saved or opened and deletes saved games.
// It knows nothing of any game: the room hands it a buffer and its size
// (SaveRestore), packs and unpacks the buffer, and checks bytes read from a
// file before anything changes (BoardRoom::CheckSavedGame).
#include <cstdint>

#include "players/SaveRestoreDialog.h"
#include "players/SavedGameFile.h"
#include "table/BoardSave.h"

class SavedGameFiles : public BoardSave, public SaveRestoreOwner {
public:
    enum Mode { SAVE = 0, SAVE_AS = 1, OPEN = 2, REVERT = 3 };

    SavedGameFiles();
    ~SavedGameFiles() override;

    // ---- BoardSave ----
    void ClearSeats() override;
    void SetSeat(int index, BoardCharacter* character) override;
    bool GetSeat(int i, SavedSeat* out) override;
    void ClearRevert() override;
    void SaveRestore(void* data, int size, int mode) override;

    // ---- SaveRestoreOwner ----
    bool ConfirmSave() override;
    bool OpenSelected() override;
    bool DeleteFile() override;
    void SetSelectionMade() override { selectionMade_ = true; }
    bool BuildPath(const char* fileName, char* out) override;
    const SavedGameHeader* FindFileByName(const char* name) override;
    void DialogClosed(SaveRestoreDialog* dialog) override;

    // The file prefix of the current room, the current header refreshed
    // (with a new thumbnail); null in a room without saved games.
    const char* GetPrefix();
    void FillHeader(bool withThumbnail);
    // Lists the saved games of this table; true when there is any.
    bool ListFiles();
    bool SaveFile();
    bool OpenFile();

    // ---- state ----
    SaveRestoreDialog* GetDialog() const { return dialog_; }
    int GetMode() const { return mode_; }
    int FileCount() const { return fileCount_; }
    const char* ListedFile(int i) const { return i >= 0 && i < fileCount_ ? files_[i] : ""; }
    // The file last saved or opened, "" for none.
    const char* CurrentFile() const { return currentFile_; }
    bool CanRevert() const { return revert_ != 0; }
    const SavedGameHeader& CurrentHeader() const { return current_; }

private:
    // Reads a whole header; false when the file does not open or is shorter.
    bool ReadHeader(const char* path, SavedGameHeader* header);
    // Reads a file whose game part is size_ bytes, checked by the header's
    // and the room's checks, into the current header and the game buffer;
    // shows "Unable to open the game." when it is refused.
    enum class Read { Done, Missing, Refused };
    Read ReadGame(const char* path, const char* expectName);
    // The current header and the game's bytes, through a temporary file.
    bool WriteGame(const char* path, bool replace, const uint8_t* data, int size);
    void EnableRevert(bool on);
    void CloseDialog();
    const char* SelectedName() const;

    SaveRestoreDialog* dialog_ = nullptr;
    char path_[32] = {};
    int mode_ = SAVE;
    int fileCount_ = 0;
    bool selectionMade_ = false;
    bool replace_ = false;
    char chosen_[savefile::kNameWidth] = {};
    char files_[savefile::kFiles][16] = {};
    uint8_t* data_ = nullptr;
    int size_ = 0;
    SavedGameHeader current_;
    SavedGameHeader read_;
    char currentFile_[16] = {};
    int revert_ = 0;
};

// Puts the saved games into the program: every card table gets one.
void InstallSavedGames();
