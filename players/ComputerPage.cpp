// The computer page of the sign-in dialog: which computer character sits in
// a seat, how well each one plays the current game, and the favourites.
#include <strings.h>

#include <cstdio>
#include <cstring>

#include "controls/EditBox.h"
#include "players/CharacterPreview.h"
#include "players/CharacterTexts.h"
#include "players/Layout.h"
#include "players/LoginDialog.h"
#include "players/PlayerSetup.h"
#include "players/SeatRoom.h"
#include "scene/kelEvent.h"
#include "scene/kelText.h"
#include "shell/Game.h"

namespace {

// Ignores case. The casts hold because ListComputerPlayers empties the list and adds only text
// rows before it sorts.
int CompareRows(kelObject* a, kelObject* b) {
    return strcasecmp(static_cast<kelListText*>(a)->GetText(), static_cast<kelListText*>(b)->GetText());
}

// Also false when there is no game, so a true result means TheGame() can be used.
bool InGameRoom() {
    Game* game = TheGame();
    return game && game->IsInGame();
}

// The character number of a list text, " (favorite)" or not.
int CharacterOf(const char* text) {
    char name[32];
    StripFavorite(text, name, sizeof name);
    return Game::FindComputerCharacter(name);
}

}  // namespace

void LoginSkillButton::Click() { dialog_->SkillClicked(GetValue()); }
void LoginSkillApplyCheckBox::Click() { dialog_->ApplyToAllClicked(); }
void LoginFavoriteCheckBox::Click() { dialog_->FavoriteClicked(); }

const char* LoginDialog::GetCharacterBio(int character) { return CharacterBio(character); }

const char* LoginDialog::GetCharacterFavoriteGames(int character) { return CharacterFavoriteGames(character); }

void LoginDialog::StripFavorite(const char* name, char* out, int size) { ::StripFavorite(name, out, size); }

void LoginDialog::CreateComputerControls() {
    gamePiece_ = new kelText;
    if (gamePiece_)
        AddText(gamePiece_, "Game Piece", 2, 100, 15, 460, 49, 3, ALIGN_LEFT | ALIGN_TOP);
    bio_ = new kelText;
    if (bio_) {
        bio_->SetLineHeight(14);
        AddText(bio_, "", 4, 175, 130, 199, 175, 4, ALIGN_LEFT | ALIGN_TOP);
    }
    preview_ = new AICharPreview(this);
    if (preview_) {
        preview_->SetPlane(this);
        // Position and priority come before Init, which gives them to the views it creates.
        preview_->SetPosition(222, 49);
        preview_->SetPriority(3);
        preview_->Init();
    }
    namePlate_ = new kelView;
    if (namePlate_) {
        namePlate_->SetPlane(this);
        namePlate_->InitAt(1038, 223, 133, 3);
        namePlate_->SetCel(0);
    }
    plateName_ = new kelText;
    if (plateName_) {
        // The text box is 10 narrower than the plate and starts 5 to its right (228 against 223),
        // which leaves 5 free on both sides. The fixed size is used only without a plate.
        int w = namePlate_ ? namePlate_->GetWidth() - 10 : 88;
        int h = namePlate_ ? namePlate_->GetHeight() : 24;
        AddText(plateName_, "", 4, w, h, 228, 133, 4, ALIGN_HCENTER | ALIGN_VCENTER);
    }
    skillBox_ = new kelGroupBox;
    if (skillBox_) {
        skillBox_->SetPlane(this);
        skillBox_->Init();
        skillBox_->SetCaptionFont(2);
        skillBox_->SetCaption("Skill Level");
        skillBox_->SetPriority(2);
        PlaceGroupBox(skillBox_, 395, 202, 190, 90);
    }
    skillGroup_ = new kelButtonGroup;
    if (skillGroup_) {
        skillGroup_->SetPlane(this);
        skillGroup_->Init();
    }
    const char* levels[3] = {"Beginner", "Intermediate", "Expert"};
    // The loop index is the button's value and so the skill number kept in a row, 0 to 2. The
    // buttons stand 22 apart, at y 220, 242 and 264.
    for (int level = 0; level < 3; ++level) {
        skill_[level] = new LoginSkillButton(this, level);
        if (!skill_[level])
            continue;
        AddRadioButton(skill_[level], skillGroup_, 25004, 403, 220 + 22 * level, 3, levels[level], 4, 4, 7, level == 1,
                       true);
    }
    applyAll_ = new LoginSkillApplyCheckBox(this);
    if (applyAll_)
        AddCheckBox(applyAll_, 25003, 494, 264, 3, "Apply to all", 4, 4, 7, false, true);
    favorite_ = new LoginFavoriteCheckBox(this);
    if (favorite_)
        AddCheckBox(favorite_, 25003, 22, 230, 3, "", 4, 4, 7, true, true);
    favoritesNote_ = new kelText;
    if (favoritesNote_) {
        favoritesNote_->SetLineHeight(12);
        AddText(favoritesNote_, "Favorite characters are chosen as your opponents in every game.", 4, 140, 50, 25, 250,
                3, ALIGN_LEFT | ALIGN_TOP);
    }
}

void LoginDialog::HideGamePieceControls() {
    if (skillBox_)
        skillBox_->Hide();
    for (LoginSkillButton* b : skill_)
        if (b)
            b->Hide();
    if (applyAll_)
        applyAll_->Hide();
}

void LoginDialog::HideSeatOptionControls() {
    if (gamePiece_)
        gamePiece_->Hide();
    // Without human_ the second label and the separators are left as they are.
    if (!human_)
        return;
    if (label2_)
        label2_->Hide();
    for (kelGroupBox* s : separator_)
        if (s)
            s->Hide();
}

void LoginDialog::HideGamePieceCaption() {
    if (gamePiece_)
        gamePiece_->Hide();
    if (human_ && label2_)
        label2_->Hide();
}

// For callers that hold no dialog; does nothing when none is open.
void HideCurrentSeatOptions() {
    if (LoginDialog* dialog = CurrentLoginDialog())
        dialog->HideSeatOptionControls();
}

void HideCurrentGamePieceControls() {
    if (LoginDialog* dialog = CurrentLoginDialog())
        dialog->HideGamePieceControls();
}

// Arranges and shows the page's controls, fills the list, and only then picks a row, since the
// searches need the rows and the favourites that ListComputerPlayers loads.
void LoginDialog::ShowComputerPage() {
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    Game* game = TheGame();
    if (ok_)
        ok_->SetPosition(425, 323);
    if (quit_) {
        quit_->SetLabel("Cancel");
        quit_->SetPosition(503, 323);
    }
    if (list_) {
        list_->SetFrameView(25253);
        list_->SetFramePosition(23, 49);
        list_->Show();
    }
    int separatorX[2] = {180, 383};
    for (int i = 0; i < 2; ++i) {
        if (!separator_[i])
            continue;
        PlaceGroupBox(separator_[i], separatorX[i], 48, 3, 245);
        separator_[i]->Show();
    }
    if (gamePiece_)
        gamePiece_->Show();
    if (bio_)
        bio_->Show();
    if (namePlate_)
        namePlate_->Show();
    if (plateName_)
        plateName_->Show();
    if (favorite_)
        favorite_->Show();
    if (favoritesNote_)
        favoritesNote_->Show();
    // The skill controls are shown only in a game room; elsewhere this method leaves them as they
    // were. When this is true, game is not null, which the caption code below relies on.
    bool inGame = InGameRoom();
    if (skillBox_) {
        if (inGame) {
            char name[32], caption[48];
            game->GetGameName(-1, name);
            std::snprintf(caption, sizeof caption, "%s Skill Level", name);
            skillBox_->SetCaption(caption);
        }
        if (inGame)
            skillBox_->Show();
    }
    for (LoginSkillButton* b : skill_)
        if (b && inGame)
            b->Show();
    if (applyAll_ && inGame)
        applyAll_->Show();
    if (pieceNote_) {
        pieceNote_->SetPosition(25, 320);
        pieceNote_->SetWidth(325);
        // The note appears only for Cribbage, and only once the room is past its pre-game stage.
        if (setup && setup->InGameRoom() && game && game->GetRoomNumber() == kRoomCribbage && !seatroom::IsPreGame())
            pieceNote_->Show();
    }

    ListComputerPlayers();
    int index = -1;
    // Without settings_ the page proposes a character who has no seat yet; with it, the page looks
    // for the one named in the selected seat.
    if (!settings_) {
        index = FirstFreeCharacter();
    } else if (setup && list_) {
        char seat[17];
        setup->GetSelectedName(seat, sizeof seat);
        index = list_->FindText(seat, true);
        // A favourite's row carries the suffix, so "Bart" may be listed only as "Bart (favorite)";
        // the second search covers that case.
        if (index < 0) {
            char withSuffix[40];
            std::snprintf(withSuffix, sizeof withSuffix, "%s%s", seat, kFavoriteSuffix);
            index = list_->FindText(withSuffix, true);
        }
    }
    // The index is still -1 when nobody is free or the seat's name is not in the list, and then
    // nothing is selected here.
    if (list_ && index >= 0)
        list_->SelectIndex(index);
    // The box is set from the setup's stored choice each time the page opens, and is cleared when
    // there is no setup.
    if (applyAll_) {
        if (setup && setup->GetHostApplyToAll())
            applyAll_->Check();
        else
            applyAll_->Uncheck();
    }
    if (preview_)
        preview_->Show();
}

void LoginDialog::ListComputerPlayers() {
    if (!list_)
        return;
    // Emptied first so that showing the page again does not add the characters twice.
    list_->RemoveAll();
    Game* game = TheGame();
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    for (int k = 0; k < 10; ++k) {
        // A working copy of the record's favourites, indexed by character number. FavoriteClicked
        // changes this copy, and listing again reads it afresh from the record.
        favorites_[k] = game ? game->Record().bytes[urec::kFavourites + k] : 0;
        char name[16], text[32];
        Game::ComputerCharacterName(k, name);
        std::snprintf(text, sizeof text, "%s%s", name, favorites_[k] ? kFavoriteSuffix : "");
        if (list_->ContainsText(text, true))
            continue;
        auto* row = new LoginListText;
        if (!row)
            break;
        row->picture = -2;
        int seated = setup ? setup->RowOfCharacter(k) : -1;
        // A seated character shows the skill of its seat, any other the setup's stored skill; with
        // no setup at all the value is 1.
        row->skill = seated >= 0 ? setup->RowSkill(seated) : setup ? setup->Skills()[k] : 1;
        AddListRow(list_, row, text);
    }
    // After sorting, a row's index no longer equals its character number, so the other methods
    // find the character through the row's text.
    list_->Sort(CompareRows);
}

// Returns a list index, not a character number. The first unseated favourite wins; otherwise the
// first unseated character does. If Bart is free and Elayne is a free favourite further down,
// Bart's index is remembered but Elayne's is returned. With everyone seated the result is -1.
int LoginDialog::FirstFreeCharacter() {
    if (!list_)
        return -1;
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    int firstFree = -1;
    for (int i = 0; i < list_->GetItemCount(); ++i) {
        int k = CharacterOf(list_->GetTextAt(i));
        if (k < 0 || (setup && setup->RowOfCharacter(k) >= 0))
            continue;
        if (favorites_[k])
            return i;
        if (firstFree < 0)
            firstFree = i;
    }
    return firstFree;
}

// Brings the preview, the favourite box and the skill buttons into line with the selected row;
// with no selection they keep their state.
void LoginDialog::CharacterSelected(int) {
    auto* row = list_ ? static_cast<LoginListText*>(list_->GetSelectedItem()) : nullptr;
    if (!row)
        return;
    char name[32];
    StripFavorite(row->GetText(), name, sizeof name);
    // May be negative for an unknown name; the biography is then empty and the favourite box is
    // cleared.
    int k = Game::FindComputerCharacter(name);
    ShowCharacter(k, name);
    if (favorite_) {
        char label[48];
        std::snprintf(label, sizeof label, "%s is a favorite", name);
        favorite_->SetLabel(label);
        if (k >= 0 && favorites_[k])
            favorite_->Check();
        else
            favorite_->Uncheck();
    }
    // The range test guards the index into skill_. A row with any other skill leaves the buttons
    // untouched.
    if (row->skill >= 0 && row->skill < 3 && skill_[row->skill]) {
        for (int level = 0; level < 3; ++level)
            if (skill_[level]) {
                if (level == row->skill)
                    skill_[level]->Check();
                else
                    skill_[level]->Uncheck();
            }
    }
}

void LoginDialog::ShowCharacter(int character, const char* name) {
    // Remembered for PreviewHover, which needs the character again to switch between its two
    // texts.
    shownCharacter_ = character;
    if (preview_)
        preview_->SetCharacter(character);
    if (namePlate_)
        namePlate_->Show();
    // A name too wide for the plate takes the narrow face.
    if (plateName_)
        plateName_->SetNameToFit(name ? name : "", 4, 13);
    if (bio_)
        bio_->SetText(GetCharacterBio(character));
}

// The choice lives only in the selected row until SaveComputerSkills copies it to the setup.
void LoginDialog::SkillClicked(int value) {
    if (auto* row = list_ ? static_cast<LoginListText*>(list_->GetSelectedItem()) : nullptr)
        row->skill = value;
}

// IsChecked still gives the state before the click, so an unticked box stores 1 and a ticked one
// 0.
void LoginDialog::ApplyToAllClicked() {
    // The box changes after this click.
    if (MultiPlayerDialog* setup = CurrentPlayerSetup())
        setup->SetHostApplyToAll(applyAll_ && !applyAll_->IsChecked() ? 1 : 0);
}

void LoginDialog::FavoriteClicked() {
    auto* row = list_ ? static_cast<LoginListText*>(list_->GetSelectedItem()) : nullptr;
    if (!row || !favorite_)
        return;
    // The old suffix is cut off first, so it can neither double up nor spoil the lookup.
    char name[32];
    StripFavorite(row->GetText(), name, sizeof name);
    int k = Game::FindComputerCharacter(name);
    if (k < 0)
        return;
    // Inverted for the same reason as in ApplyToAllClicked: the box has not flipped yet.
    bool becomesChecked = !favorite_->IsChecked();
    favorites_[k] = becomesChecked ? 1 : 0;
    char text[48];
    std::snprintf(text, sizeof text, "%s%s", name, becomesChecked ? kFavoriteSuffix : "");
    // The row text has to follow the flag, because a later search for the seat's name depends on
    // the suffix.
    row->SetText(text);
}

// Moves the skills from the rows into the setup's table, which is indexed by character number,
// then has the game save the user record.
void LoginDialog::SaveComputerSkills() {
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    if (setup && list_) {
        uint8_t* skills = setup->Skills();
        if (applyAll_ && applyAll_->IsChecked()) {
            auto* chosen = static_cast<LoginListText*>(list_->GetSelectedItem());
            // The selected row's skill goes to all ten characters, or 1 when no row is selected.
            int skill = chosen ? chosen->skill : 1;
            for (int k = 0; k < 10; ++k)
                skills[k] = static_cast<uint8_t>(skill);
        } else {
            // Rows are in name order, so each character number is looked up from the text.
            // Characters without a row keep their stored skill.
            for (int i = 0; i < list_->GetItemCount(); ++i) {
                auto* row = static_cast<LoginListText*>(list_->GetItemAt(i));
                int k = row ? CharacterOf(row->GetText()) : -1;
                if (k >= 0)
                    skills[k] = static_cast<uint8_t>(row->skill);
            }
        }
    }
    // Runs even when there was no setup or list to copy from.
    if (Game* game = TheGame())
        game->SaveUserRecord();
}

// Starts from the biography and changes to the favourite games only for a mouse move over the
// picture or the name plate. Moving off both, or an event of another type, brings the biography
// back.
void LoginDialog::PreviewHover(kelEvent* event) {
    if (signIn_ || !bio_ || !preview_ || shownCharacter_ < 0)
        return;
    const char* text = GetCharacterBio(shownCharacter_);
    if (event->type == EVT_MOUSE_MOVE &&
        (preview_->Covers(event->x, event->y) || (namePlate_ && namePlate_->HitTest(event->x, event->y))))
        text = GetCharacterFavoriteGames(shownCharacter_);
    // Mouse moves come in quick succession, so the text is set only when it really changes.
    if (std::strcmp(bio_->GetText(), text) != 0)
        bio_->SetText(text);
}
