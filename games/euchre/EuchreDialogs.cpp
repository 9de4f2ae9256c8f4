#include "games/euchre/EuchreDialogs.h"

#include "controls/EditBox.h"
#include "controls/kelCheckBox.h"
#include "games/euchre/EuchreGame.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "table/BoardRoom.h"

using namespace euchre;

namespace {

constexpr int kCheckPicture = 25003;
constexpr int kPassPicture = 25218;
constexpr int kTakePicture = 25219;
constexpr int kOKPicture = 25009;
constexpr int kSuitPictures[4] = {27691, 27686, 27687, 27688};   // spades, clubs, diamonds, hearts
constexpr int kSoundDeal = 4002;

void AddAlone(kelDialogBox* dialog, kelCheckBox* box, int x, int y) {
    if (!box)
        return;
    dialog->AddCheckBox(box, kCheckPicture, x, y, 6, "Play Alone", 4, 4, 7, false, true);
    box->Enable();
}

}  // namespace

// ---- the buttons ---------------------------------------------------------------------------

void EuchrePassButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (Euchre_Game* game = CurrentEuchreGame())
        game->HumanPasses();
}

void EuchreTakeItUpButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    Euchre_Game* game = CurrentEuchreGame();
    PassTakeOrAloneDialog* dialog = game ? game->GetBidDialog() : nullptr;
    if (game)
        game->HumanChooses(kTakeItUp, dialog && dialog->AloneChecked() ? 1 : 0);
}

int SuitTrumpButton::SuitAt(int x, int y) {
    if (x == 26)
        return y == 60 ? SPADES : DIAMONDS;
    return y == 60 ? HEARTS : CLUBS;
}

void SuitTrumpButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    Euchre_Game* game = CurrentEuchreGame();
    PickTrumpDialog* dialog = game ? game->GetTrumpDialog() : nullptr;
    if (!game || !dialog)
        return;
    int suit = SuitAt(GetX(), GetY());
    game->HumanChooses(suit, dialog->AloneChecked() ? 1 : 0);
}

// ---- the first round -----------------------------------------------------------------------

PassTakeOrAloneDialog::PassTakeOrAloneDialog() : kelDialogBox(0, false) {}

PassTakeOrAloneDialog::~PassTakeOrAloneDialog() {
    delete alone_;
    delete pass_;
    delete take_;
    if (Euchre_Game* game = CurrentEuchreGame())
        game->BidDialogClosed(this);
}

void PassTakeOrAloneDialog::Fill(bool dealer) {
    SetTitle("Choose Trump", 2);
    alone_ = new kelCheckBox;
    AddAlone(this, alone_, 18, 38);
    if ((take_ = new EuchreTakeItUpButton)) {
        take_->SetHotkey(127);
        AddButton(take_, kTakePicture, 18, 63, 3, dealer ? "Pick It Up" : "Order It Up", 2, 3, 2);
        take_->Enable();
    }
    if ((pass_ = new EuchrePassButton)) {
        pass_->SetHotkey(13);
        AddButton(pass_, kPassPicture, 18, 93, 3, "Pass", 2, 3, 2);
        pass_->Enable();
    }
}

void PassTakeOrAloneDialog::Show() {
    kelDialogBox::Show();
    for (kelButton* b : {static_cast<kelButton*>(alone_), static_cast<kelButton*>(take_),
                         static_cast<kelButton*>(pass_)})
        if (b)
            b->Show();
}

bool PassTakeOrAloneDialog::AloneChecked() const { return alone_ && alone_->IsChecked(); }

// ---- the second round ----------------------------------------------------------------------

PickTrumpDialog::PickTrumpDialog(Euchre_Game* game) : kelDialogBox(0, true), game_(game) {}

PickTrumpDialog::~PickTrumpDialog() {
    delete pass_;
    for (SuitTrumpButton*& b : suits_) {
        delete b;
        b = nullptr;
    }
    delete group_;
    delete patch_;
    delete alone_;
    if (Euchre_Game* game = CurrentEuchreGame())
        game->BidDialogClosed(this);
}

void PickTrumpDialog::Fill() {
    SetTitle("Choose Trump", 2);
    if ((group_ = new kelGroupBox))
        AddGroupBox(group_, nullptr, 5, 20, 44, 137, 142, 3);
    if ((patch_ = new kelText)) {
        AddText(patch_, "", 4, 77, 15, 30, 38, 5, ALIGN_LEFT | ALIGN_TOP);
        patch_->SetBackColorRGB(0xDDDDDD);
    }
    alone_ = new kelCheckBox;
    AddAlone(this, alone_, 32, 38);
    struct Place {
        int suit, x, y, key;
    };
    const Place places[4] = {{SPADES, 26, 60, 's'}, {HEARTS, 86, 60, 'h'}, {DIAMONDS, 26, 121, 'd'}, {CLUBS, 86, 121, 'c'}};
    for (const Place& p : places)
        if ((suits_[p.suit] = new SuitTrumpButton)) {
            suits_[p.suit]->SetHotkey(p.key);
            AddButton(suits_[p.suit], kSuitPictures[p.suit], p.x, p.y, 3, nullptr, -1, -1, -1);
            suits_[p.suit]->InitButton(0, 0);
        }
    if ((pass_ = new EuchrePassButton)) {
        pass_->SetHotkey(13);
        AddButton(pass_, kOKPicture, 88, 201, 3, "Pass", 2, 3, 2);
    }
}

void PickTrumpDialog::Show(bool offerPass, int turnedDownSuit) {
    kelDialogBox::Show();
    if (group_)
        group_->Show();
    if (patch_)
        patch_->Show();
    if (alone_)
        alone_->Show();
    for (int suit = 0; suit < 4; ++suit) {
        SuitTrumpButton* b = suits_[suit];
        if (!b)
            continue;
        b->Show();
        if (suit == turnedDownSuit)
            b->Disable();
        else
            b->Enable();
    }
    if (pass_) {
        if (offerPass) {
            pass_->Show();
            pass_->Enable();
        } else {
            pass_->Hide();
            pass_->Disable();
        }
    }
}

void PickTrumpDialog::Update() {
    kelDialogBox::Update();
    if (game_ && game_->Autoplay() && IsShown() && !IsDisposed())
        game_->AutoplayStep();
}

bool PickTrumpDialog::AloneChecked() const { return alone_ && alone_->IsChecked(); }

SuitTrumpButton* PickTrumpDialog::GetSuitButton(int suit) const { return IsSuit(suit) ? suits_[suit] : nullptr; }

// ---- the deal ------------------------------------------------------------------------------

namespace {
// The seat that receives the next card.
int g_dealSeat = 0;
}  // namespace

void EuchreDealScript::SetState(int state) {
    kelScript::SetState(state);
    Euchre_Game* game = CurrentEuchreGame();
    if (!game) {
        return;
    }
    switch (state) {
    case 0:
        g_dealSeat = Euchre_Game::NextSeat(game->State().dealer);
        SetTimer(0);
        break;
    case 1:
        if (BoardRoom* room = game->GetRoom())
            if (kelSound* sound = room->GetSoundA())
                sound->Play(kSoundDeal);
        game->DealCard(g_dealSeat, this);
        break;
    case 2:
        if (!game->IsDealComplete()) {
            g_dealSeat = Euchre_Game::NextSeat(g_dealSeat);
            SetNextState(1);
        }
        SetTimer(0);
        break;
    default:
        game->LayOutHands();
        if (roomScript_) {
            roomScript_->SetNextState(Euchre_Game::S_TURN_UP);
            roomScript_->SetTimer(0);
            roomScript_->SetScript(nullptr);
        }
        break;
    }
}

// ---- the pick-up ---------------------------------------------------------------------------

void MoveTopCardToHand::SetState(int state) {
    kelScript::SetState(state);
    Euchre_Game* game = CurrentEuchreGame();
    if (!game)
        return;
    switch (state) {
    case 0:
        game->MoveUpCardToDealer(this);
        break;
    case 1:
        game->AskForDiscard();
        break;
    default:
        game->FinishPickUp(roomScript_);
        break;
    }
}
