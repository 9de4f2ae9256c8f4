/*
 * Runs the pieces handled at the Euchre table: cards, hands, seats and the discard tray. A card
 * receives mouse events and acts by the game's script state, either offering itself as a play or
 * moving into and out of the tray. The tray counts its cards and switches its OK button to match,
 * and that button tells the game that the discard is confirmed. Each seat turns its local position
 * into places for its hand, character, label and chat balloon.
 */
#include "games/euchre/EuchreTable.h"

#include <cstdio>

#include "games/euchre/EuchreGame.h"
#include "network/TREL.h"
#include "platform/Random.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/CardMotion.h"
#include "table/Character.h"

using namespace euchre;

namespace {

constexpr int kDragPriority = 200;   // above every hand
constexpr int kLabelFont = 4;
constexpr int kLabelPriority = 201;
constexpr int kOKPicture = 27198;

// The game speed as a card's move speed (0 puts it in place at once).
int MoveSpeed() {
    Game* game = TheGame();
    return game ? game->GameSpeed() : 0;
}

}  // namespace

// ---- EuchreCard ------------------------------------------------------------------------------

void EuchreCard::ResetCard() {
    SetMotion(nullptr);
    discardMark_ = 0;
    dragging_ = 0;
}

// Takes the card back to the place and priority last saved, so SavePriority and SavePosition must
// have run first. The motion is detached so that it cannot go on steering the card.
void EuchreCard::ReturnToSaved() {
    SetMotion(nullptr);
    SetPriority(savedPriority_);
    kelActor::SetPosition(savedX_, savedY_);
}

int EuchreCard::HandleEvent(kelEvent* event) {
    Euchre_Game* game = CurrentEuchreGame();
    // A dragged card skips the hit test: a quick pointer can leave its area between two events,
    // and the card must still get the move and the release.
    if (!game || event->claimed || (!dragging_ && !HitTestEvent(event)) || game->IsCardLocked(this))
        return 0;
    int state = game->ScriptState();
    bool discarding = state == Euchre_Game::S_PICK_UP;
    DiscardTray* tray = game->GetDiscardTray();
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if (dragging_)
            break;
        if (event->modifiers & MOD_RIGHT_BUTTON) {
            if (discarding && tray) {
                // A right click is the short way: it puts the card into an empty tray or takes a
                // marked card out. If another card fills the tray, the click is claimed but
                // changes nothing.
                if (tray->Count() == 0) {
                    SavePriority();
                    SavePosition();
                    tray->AddCard(this);
                } else if (discardMark_) {
                    tray->RemoveCard(this);
                }
            } else if (state == Euchre_Game::S_ASK_PLAY && game->CheckHumanPlay(this)) {
                game->HumanPlays(this);
            }
            event->claimed = 1;
        } else if (event->modifiers & MOD_LEFT_BUTTON) {
            // A card lifted from the tray keeps its saved place, which is still its spot in the
            // hand; saving here would make the tray the place it returns to.
            if (discarding && discardMark_) {
                discardMark_ = 0;
                if (tray)
                    tray->CardTakenOut();
            } else {
                SavePriority();
                SavePosition();
            }
            // The offset keeps the card from jumping to the pointer: grabbed at x 210 with the
            // card at 200, a move to 250 puts it at 240.
            grabX_ = event->x - GetX();
            grabY_ = event->y - GetY();
            SetPriority(kDragPriority);
            dragging_ = 1;
            event->claimed = 1;
        }
        break;
    case EVT_MOUSE_UP:
        if (!dragging_ || !(event->modifiers & MOD_LEFT_BUTTON))
            break;
        dragging_ = 0;
        event->claimed = 1;
        if (discarding) {
            // The tray takes one card, so a release over a filled tray, or away from it, sends the
            // card back.
            if (!tray || tray->Count() > 0 || !tray->HitTestEvent(event))
                ReturnToSaved();
            else
                tray->AddCard(this);
        } else if (state == Euchre_Game::S_ASK_PLAY && game->IsOnTable(this) && game->CheckHumanPlay(this)) {
            game->HumanPlays(this);
        } else {
            ReturnToSaved();
        }
        break;
    case EVT_MOUSE_MOVE:
        if (dragging_)
            kelActor::SetPosition(event->x - grabX_, event->y - grabY_);
        break;
    default:
        break;
    }
    return event->claimed;
}

// ---- Euchre_Deck -----------------------------------------------------------------------------

Euchre_Deck::Euchre_Deck() {
    if (random_)
        random_->Seed(DeckSeed());
    for (int suit = SPADES; suit <= HEARTS; ++suit)
        for (int rank = kNine; rank <= kAce; ++rank) {
            auto* card = new EuchreCard;
            if (!card)
                continue;
            AddCard(card, rank, suit, 1);
            card->Reset();
            card->ResetCard();
        }
    // Positions follow the order of adding: spades first and hearts last, nine up to ace within
    // each suit.
    for (int i = 0; i < Count(); ++i)
        if (EuchreCard* c = Card(i))
            c->SetPosition8(static_cast<uint8_t>(i));
    SetTop(kDeckSize - 1);
}

// ---- EuchreHand ------------------------------------------------------------------------------

void EuchreHand::Place(int seat, int position) {
    const EuchrePlace& p = EuchrePlaceAt(position);
    SetId(seat);
    SetSpread(p.spread);
    SetX(p.handX);
    SetY(p.handY);
    firstPriority_ = p.handPriority;
    ResetCursor();
}

// ---- EuchrePlayer ----------------------------------------------------------------------------

EuchrePlayer::EuchrePlayer(int seat) : seat_(static_cast<int16_t>(seat)) {}

EuchrePlayer::~EuchrePlayer() {
    delete label_;
    delete character_;
    delete hand_;
}

// This can run again for the same seat: the hand is placed anew, but an existing character is kept
// and a later networkName is not used. PlaceParts comes last because it needs both label and
// character.
void EuchrePlayer::Setup(const char* networkName) {
    Euchre_Game* game = CurrentEuchreGame();
    int position = game ? game->LocalPosition(seat_) : LocalPosition(seat_);
    const EuchrePlace& place = EuchrePlaceAt(position);
    if (!hand_)
        hand_ = new EuchreHand;
    if (hand_)
        hand_->Place(seat_, position);
    if (!character_) {
        character_ = new BoardCharacter(place.characterX, place.characterY, place.altViews ? CHAR_ALT_VIEWS : 0,
                                        networkName);
        if (character_)
            character_->Show();
    }
    if (!label_ && (label_ = new kelText)) {
        label_->Setup(kLabelFont, "", 86, 15, 0, 0, kLabelPriority, ALIGN_HCENTER | ALIGN_VCENTER);
        label_->Hide();
    }
    PlaceParts(position);
}

void EuchrePlayer::Relocate() {
    Euchre_Game* game = CurrentEuchreGame();
    int position = game ? game->LocalPosition(seat_) : LocalPosition(seat_);
    const EuchrePlace& place = EuchrePlaceAt(position);
    if (hand_)
        hand_->Place(seat_, position);
    if (character_) {
        // Setup picks the view set when it creates the character; an existing one has to be
        // switched when its position changes.
        if (place.altViews)
            character_->UseAltViews();
        else
            character_->UseMainViews();
        character_->SetPosition(place.characterX, place.characterY);
        if (character_->IsComputer())
            character_->SetKind(character_->GetKind(), 0);
        character_->Show();
    }
    PlaceParts(position);
}

void EuchrePlayer::PlaceParts(int position) {
    const EuchrePlace& place = EuchrePlaceAt(position);
    trickX_ = static_cast<int16_t>(place.trickX);
    trickY_ = static_cast<int16_t>(place.trickY);
    if (label_ && character_) {
        Plaque* plaque = character_->GetPlaque();
        // The label sits 6 right of and 23 below the plate's origin. A plaque 100 wide gives a
        // label of 88; one of 12 or less, or none, gives 86.
        int x = plaque ? plaque->PlateX() : place.characterX;
        int y = plaque ? plaque->PlateY() : place.characterY + 84;
        int width = plaque && plaque->GetWidth() > 12 ? plaque->GetWidth() - 12 : 86;
        label_->SetWidth(width);
        label_->SetPosition(x + 6, y + 23);
    }
    if (TREL* session = NetworkSessionExists() ? CurrentTREL() : nullptr)
        session->SetChatBalloon(seat_, place.balloonX, place.balloonY, place.balloonKind);
}

void EuchrePlayer::SetLabel(const char* text) {
    if (!label_)
        return;
    label_->SetText(text);
    label_->Show();
}

void EuchrePlayer::HideLabel() {
    if (label_)
        label_->Hide();
}

void EuchrePlayer::ShowTricks(int tricks) {
    char text[32];
    std::snprintf(text, sizeof text, "Tricks Won: %d", tricks);
    SetLabel(text);
}

// Gives -1 while the seat has no character, 0 for a person and 1 for a computer, so a plain truth
// test would take a missing character for a computer.
int EuchrePlayer::IsComputer() const {
    if (!character_)
        return -1;
    return character_->IsHuman() ? 0 : 1;
}

int EuchrePlayer::GetSkill() const { return character_ ? character_->GetSkill() : 2; }

// ---- the discard tray ------------------------------------------------------------------------

void DiscardTrayOkayButton::Click() {
    // Disabled before the game is told, so one confirmation is not followed by another from the
    // same button.
    Disable();
    if (Euchre_Game* game = CurrentEuchreGame())
        game->TrayConfirmed();
}

DiscardTray::~DiscardTray() { delete ok_; }

void DiscardTray::Init() {
    kelView::Init();
    count_ = 0;
    if (!ok_ && (ok_ = new DiscardTrayOkayButton(this))) {
        ok_->SetView(kOKPicture);
        ok_->InitButton(0, 0);
        ok_->kelView::InitAt(kOKPicture, 263, 268, 2);
        ok_->SetHotkey('o');
        ok_->Disable();
        ok_->Hide();
    }
}

void DiscardTray::Show() {
    kelView::Show();
    // Each showing starts from an empty tray, which is why OK stays disabled until AddCard.
    count_ = 0;
    if (ok_) {
        ok_->Disable();
        ok_->Show();
    }
}

void DiscardTray::Hide() {
    kelView::Hide();
    if (ok_)
        ok_->Hide();
}

void DiscardTray::AddCard(EuchreCard* card) {
    if (!card)
        return;
    // Counting comes first, so the first card gets priority 11. The caller must have saved the
    // card's place, since RemoveCard sends it back there.
    ++count_;
    card->SetDiscardMark(1);
    card->SetPriority(count_ + 10);
    GlideOrPlace(card, kCardX, kCardY, MoveSpeed(), nullptr);
    if (ok_)
        ok_->Enable();
}

void DiscardTray::RemoveCard(EuchreCard* card) {
    if (!card)
        return;
    card->SetDiscardMark(0);
    CardTakenOut();
    card->SetPriority(card->GetSavedPriority());
    GlideOrPlace(card, card->GetSavedX(), card->GetSavedY(), MoveSpeed(), nullptr);
}

// Settles only the count and the button. A drag calls it alone, because there the pointer moves
// the card and no glide is wanted.
void DiscardTray::CardTakenOut() {
    if (count_ > 0)
        --count_;
    if (ok_)
        ok_->Disable();
}
