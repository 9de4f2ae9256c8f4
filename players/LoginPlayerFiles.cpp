// The sign-in dialog's player files: a free file for a new player, the
// players it makes, signs in, seats, pictures, deletes and lists.
#include "players/LoginDialog.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "os/Os.h"
#include "os/Win.h"
#include "platform/Script.h"
#include "players/Accounts.h"
#include "players/Layout.h"
#include "players/CharacterPreview.h"
#include "players/PictureChooser.h"
#include "players/PlayerFiles.h"
#include "players/PlayerSetup.h"
#include "players/SeatRoom.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/rooms/Rooms.h"

namespace {

// Turns the player chosen in the dialog into a loaded record, a seat and, when one is new or
// changed, a file on disk. Creating and signing in both fill record_ first, then pass it to
// SeatUser, and after that hand it to whoever keeps it. signIn_ decides who that is: the game's
// own record and seat 0 when set, otherwise the selected row of Player Setup, where row 0 is the
// host. List rows carry their file slot, so deleting and signing in go by slot, while picture
// changes start from a name.
int RoomNumber() {
    Game* game = TheGame();
    return game ? game->GetRoomNumber() : -1;
}

// Ignores case, so "anna" sorts before "Bob". Both objects must be LoginListText or kelListText
// rows, as the casts are unchecked.
int CompareRows(kelObject* a, kelObject* b) {
    return strcasecmp(static_cast<kelListText*>(a)->GetText(), static_cast<kelListText*>(b)->GetText());
}

// Cuts text that is too long and always ends it with a zero: a 28-byte buffer keeps at most 27
// characters. Null text is copied as an empty string.
void CopyText(char* out, int size, const char* text) {
    if (out && size > 0)
        std::snprintf(out, static_cast<size_t>(size), "%s", text ? text : "");
}

// A line for the scenario runner's log.
void Note(const char* what, const char* name, int slot) {
    if (!ScriptLogActive())
        return;
    char line[96];
    std::snprintf(line, sizeof line, "players: %s %s (user%d.log)", what, name, slot);
    ScriptLog(line);
}

}  // namespace

// ---- player files ------------------------------------------------------------------

bool LoginDialog::FindFreeUserFile() {
    // Both names are built from the same slot; when no slot is free they keep their old values.
    int slot = FindFreePlayerSlot();
    if (slot < 0)
        return false;
    PlayerFileName(slot, newFileName_);
    PlayerFolderName(slot, newFolder_);
    return true;
}

// The result is empty for a standard picture, and callers store that empty name to mean that no
// saved face is used.
void LoginDialog::ChosenFaceName(char* out, int size) const {
    CopyText(out, size, "");
    if (!standardPicture_ && chooser_)
        CopyText(out, size, chooser_->FaceName(chooser_->GetPosition()));
}

// Returns 1 once the player exists and is seated, 0 when no file is free or the account can't be
// made. In both failures neither the seat nor the last login is touched.
int LoginDialog::CreateUser(const char* name, int picture, int standard) {
    char face[28] = "";
    if (!standard && chooser_)
        CopyText(face, sizeof face, chooser_->FaceName(picture));
    // Stops early when every number is taken. The slot used from here on is the one
    // CreatePlayerAccount returns.
    if (!FindFreeUserFile())
        return 0;
    // Only the cabin passes on the season kept in savedSeason_; every other room, or no game at
    // all (room -1), passes -1.
    int season = RoomNumber() == kRoomCabin ? savedSeason_ : -1;
    int slot = CreatePlayerAccount(name, picture, face, season, &record_);
    if (slot < 0)
        return 0;
    Note("created", name, slot);
    SeatUser(record_);
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    if (signIn_) {
        if (Game* game = TheGame())
            game->Record() = record_;
        SetLastLogin(name);
    } else if (setup && setup->GetSelectedRow() == 0) {
        // Only row 0 replaces the host's record; a player made for another row is just seated
        // there.
        setup->TakeHostRecord(record_);
    }
    return 1;
}

// Reads the file again by the row's slot instead of relying on what the list shows, so a file that
// has gone since gives 0 and changes no seat.
int LoginDialog::SignInUser(LoginListText* row) {
    if (!row || !ReadPlayerFile(row->slot, &record_))
        return 0;
    Note("signed in", row->GetText(), row->slot);
    SeatUser(record_);
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    if (signIn_) {
        if (Game* game = TheGame()) {
            game->Record() = record_;
            // The last login is taken from the record just read, not from the text of the row.
            char name[17];
            record_.Name(name);
            SetLastLogin(name);
            game->SaveUserRecord();
        }
    } else if (setup && setup->GetSelectedRow() == 0) {
        setup->TakeHostRecord(record_);
    }
    return 1;
}

void LoginDialog::SeatUser(const UserRecord& record) {
    // The chooser's position wins over the picture stored in the record, which counts only when
    // there is no chooser.
    int picture = chooser_ ? chooser_->GetPosition() : record.Picture();
    char name[17];
    record.Name(name);
    if (signIn_) {
        if (Game* game = TheGame()) {
            SeatRecord& seat = game->Seat(0);
            seat.SetName(name);
            seat.picture = static_cast<uint8_t>(picture);
            seat.kind = kSeatHuman;
            char face[28];
            ChosenFaceName(face, sizeof face);
            seat.SetFaceName(face);
            seat.position = 0;
        }
    } else if (MultiPlayerDialog* setup = CurrentPlayerSetup()) {
        setup->SetRowPlayer(setup->GetSelectedRow(), name, picture);
    }
}

// Returns the slot with its record in out, or -1. A listed row is tried first; if its file can't
// be read, the search goes on through all files.
int LoginDialog::FindPlayerFile(const char* name, UserRecord* out) {
    // The listed row of that name knows its own file.
    if (list_ && human_) {
        if (auto* row = static_cast<LoginListText*>(list_->FindItem(name, true)))
            if (row->slot >= 0 && ReadPlayerFile(row->slot, out))
                return row->slot;
    }
    // An exact match beats one that differs in case: with "bob" in slot 0 and "Bob" in slot 3,
    // asking for "Bob" gives 3, and asking for "BOB" gives 0.
    int slot = FindPlayerSlot(name, true, out);
    return slot >= 0 ? slot : FindPlayerSlot(name, false, out);
}

void LoginDialog::SetUserPicture(const char* name, int picture) {
    Game* game = TheGame();
    if (!game || !name)
        return;
    char face[28];
    ChosenFaceName(face, sizeof face);
    char current[17];
    game->GetPlayerName(current);
    // Another player's picture is changed in that player's file. The current player's record is
    // held by the game, so it is changed there and saved through the game.
    if (!signIn_ && strcasecmp(name, current) != 0) {
        UserRecord* other = &record_;
        int slot = FindPlayerFile(name, other);
        if (slot >= 0) {
            char oldFace[27];
            other->FaceName(oldFace);
            // Skips the write when neither the picture number nor the face name differs.
            if (other->Picture() != picture || std::strcmp(oldFace, face) != 0) {
                other->SetPicture(picture);
                other->SetFaceName(face);
                if (!WritePlayerFile(slot, *other))
                    Game::ShowSettingsNotSaved();
            }
            MultiPlayerDialog* setup = CurrentPlayerSetup();
            if (setup && setup->GetSelectedRow() == 0)
                setup->TakeHostRecord(*other);
        }
    } else {
        game->Record().SetPicture(picture);
        game->Record().SetFaceName(face);
        game->SaveUserRecord();
    }
    // Brings the seat in memory into line with the record; the first seat with that name is
    // enough.
    for (int i = 0; i < 8; ++i) {
        SeatRecord& seat = game->Seat(i);
        if (seat.picture != kNoPicture && strcasecmp(seat.name, name) == 0) {
            seat.picture = static_cast<uint8_t>(picture);
            seat.SetFaceName(face);
            break;
        }
    }
}

int LoginDialog::DeleteUser(LoginListText* row) {
    if (!row || !list_)
        return 0;
    // Name and slot are copied before the row leaves the list, because both are needed after
    // RemoveIndex and row isn't used again from there.
    char name[17];
    CopyText(name, sizeof name, row->GetText());
    int slot = row->slot;
    char last[17];
    GetLastLogin(last);
    // Otherwise the settings would go on naming a player whose file is gone.
    if (last[0] && strcasecmp(last, name) == 0)
        SetLastLogin("");
    if (nameBox_ && strcasecmp(nameBox_->GetText(), name) == 0)
        nameBox_->SetText("");
    list_->RemoveIndex(row->GetIndex());
    // With no row selected any more, the picture goes back to standard picture 0.
    if (list_->GetSelectedIndex() < 0)
        ShowPicture(0, "", 1);
    DeletePlayerFiles(slot);
    Note("deleted", name, slot);
    if (Game* game = TheGame()) {
        // A record still held in memory for that file (the host just
        // replaced in Player Setup) must never write it back.
        char file[urec::kFileNameWidth + 1];
        game->Record().FileName(file);
        if (PlayerFileSlot(file) == slot)
            game->Record().SetFileName("");
        // Nobody stays signed in beside the host as a player that is gone.
        for (int i = 1; i < kSeatCount; ++i)
            if (game->Seat(i).name[0] && strcasecmp(game->Seat(i).name, name) == 0)
                game->EmptySeat(i);
    }
    // Keeps the count in step with the rows without listing again, and never lets it fall below
    // zero.
    if (listedCount_ > 0)
        --listedCount_;
    if (list_->GetItemCount() == 0) {
        if (ok_) {
            ok_->SetLabel("New");
            ok_->Disable();
        }
        SetEnabled(quit_, true);
    }
    return 1;
}

// Rebuilds the list from the files and returns the number of rows, not of files: with five players
// of whom two are already seated in Player Setup, it returns 3.
int LoginDialog::ListUsers() {
    if (!list_)
        return 0;
    list_->RemoveAll();
    listedCount_ = 0;
    PlayerEntry entries[kMaxPlayerFiles];
    int count = ListPlayerFiles(entries, kMaxPlayerFiles);
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    for (int i = 0; i < count; ++i) {
        if (setup && setup->IsNameSeated(entries[i].name))
            continue;
        auto* row = new LoginListText;
        if (!row)
            break;
        row->picture = entries[i].picture;
        CopyText(row->faceName, sizeof row->faceName, entries[i].faceName);
        // Sorting moves the rows, so a row's index says nothing about its file; the slot has to
        // travel with it.
        row->slot = entries[i].slot;
        AddListRow(list_, row, entries[i].name);
        ++listedCount_;
    }
    list_->Sort(CompareRows);
    return listedCount_;
}
