/*
 * Turns the rules' card codes into sprites on the table and turns mouse events on cards and stock
 * into moves. The deck owns the card objects' order and finds them by code; hands and the talon
 * look their cards up there, so a hand must be synced before it is laid out. Clicks and drags go
 * through one shared table input, which decides who may act and carries out the play or draw.
 * Piles redraw themselves from their current count, and each seat ties a hand, a character and a
 * score label to fixed table places.
 */
#include "games/crazy/CrazyPieces.h"

#include <cstdio>

#include "scene/kelEvent.h"
#include "scene/kelText.h"
#include "table/BoardRoom.h"
#include "table/CardCode.h"
#include "table/Character.h"
#include "table/MyCardGame.h"

using namespace crazy;

namespace {

// Shared by every card and by the stock, and may be null: a card then claims an event that hits
// it, while the stock leaves it unclaimed.
CrazyTableInput* g_input = nullptr;

static_assert(CrazyHand::kFrontPriority > kFacePriority + 1, "south's cards lie in front of the character's plaque");

constexpr int kEdgeSmall = 27631, kEdgeMiddle = 27630, kEdgeLarge = 27629;
constexpr int kSpaceEdgeSmall = 27756, kSpaceEdgeMiddle = 27755, kSpaceEdgeLarge = 27754;

// The pile's edge by its count, placed from the home position, and where
// the top picture lies over it.
void PlaceEdge(MyCardStack& stack, int count, bool spaceLook) {
    // Offsets start from the home position on each call, so repeated refreshes don't drift. With
    // home at (100, 100), 4 cards put the edge at (90, 100) and the pile at (97, 104); 8 cards put
    // the pile at (99, 102).
    int x = stack.GetHomeX() - 10, y = stack.GetHomeY();
    kelView* edge = stack.GetThicknessView();
    if (edge)
        edge->SetPosition(x, y);
    int picture;
    if (count >= 2 && count <= 5) {
        picture = spaceLook ? kSpaceEdgeSmall : kEdgeSmall;
        x += 7;
        y += 4;
    } else if (count >= 6 && count <= 10) {
        picture = spaceLook ? kSpaceEdgeMiddle : kEdgeMiddle;
        x += 9;
        y += 2;
    } else {
        // Counts of 0 and 1 also end up here, so callers must hide the edge for such small piles
        // themselves.
        picture = spaceLook ? kSpaceEdgeLarge : kEdgeLarge;
        x += 11;
    }
    stack.SetPosition(x, y);
    if (edge) {
        edge->SetView(picture);
        edge->SetPriority(1);
        edge->Init();
    }
}

}  // namespace

CrazyTableInput* CrazyInput() { return g_input; }
void SetCrazyInput(CrazyTableInput* input) { g_input = input; }

// ---- CrazyCard ------------------------------------------------------------------------

int CrazyCard::HandleEvent(kelEvent* event) {
    CardDrag drag = Drag();
    // An active drag keeps receiving events even when the pointer has left the card; otherwise a
    // fast move would lose it.
    if ((!drag.Active() && !HitTestEvent(event)) || event->claimed)
        return 0;
    CrazyTableInput* game = CrazyInput();
    if (!game || !game->CanHumanAct()) {
        // The event is swallowed while nobody may act, so nothing behind the card reacts to it.
        event->claimed = 1;
        return 1;
    }
    if (reinterpret_cast<MyCardPlayer*>(game->CurrentPlayer()) != GetOwner())
        return 0;
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        // A right press plays at once, so it tests playability here. A left press starts a drag
        // with any card, and the test waits for the release.
        if ((event->modifiers & MOD_RIGHT_BUTTON) && !drag.Active() && game->AwaitingCard()) {
            if (game->IsPlayable(this)) {
                BoardRoom::EnableSaveMenu(0);
                game->PlayCard(this);
            } else {
                game->RefuseCard();
            }
            dragging_ = 0;
        } else if ((event->modifiers & MOD_LEFT_BUTTON) && !drag.Active() && game->AwaitingCard()) {
            drag.Begin(*event, kDragPriority);
        }
        event->claimed = 1;
        break;
    case EVT_MOUSE_UP:
        if ((event->modifiers & MOD_LEFT_BUTTON) && drag.Active()) {
            // The card follows the release point first, because the area test below reads the
            // card's own edges. All four must lie strictly inside the area, so a card that touches
            // the border goes back.
            drag.Follow(*event);
            bool inside = GetLeft() > kAreaLeft && GetTop() > kAreaTop && GetRight() < kAreaRight &&
                          GetBottom() < kAreaBottom;
            dragging_ = 0;
            if (game->AwaitingCard() && inside && game->IsPlayable(this)) {
                game->PlayCard(this);
            } else {
                drag.Return();
            }
            event->claimed = 1;
        }
        break;
    case EVT_MOUSE_MOVE:
        if (drag.Active())
            drag.Follow(*event);
        break;
    default:
        break;
    }
    return event->claimed;
}

// ---- CrazyDeck ------------------------------------------------------------------------

void CrazyDeck::Build() {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            auto* card = new CrazyCard;
            if (!card)
                continue;
            AddCard(card, rank, suit, 0);
            card->SetHand(-1);
            card->PrepareViews();
        }
    // Top is an index, not a count: with 52 cards it is 51.
    SetTop(Count() - 1);
}

CrazyCard* CrazyDeck::FindCard(int rank, int suit) const {
    for (int i = 0; i < Count(); ++i) {
        CrazyCard* c = Card(i);
        if (c && c->GetRank() == rank && c->GetSuit() == suit)
            return c;
    }
    return nullptr;
}

CrazyCard* CrazyDeck::FindCode(uint8_t code) const {
    // Codes that are not cards give null before rank and suit are taken from them, so callers can
    // pass an empty slot's code and test the result.
    return IsCard(code) ? FindCard(RankOf(code), SuitOf(code)) : nullptr;
}

void CrazyDeck::Arrange(const CrazyRules& rules) {
    // An incomplete deck keeps both its order and its top.
    if (Count() != kDeckSize)
        return;
    // All cards are looked up before any slot is written. FindCode searches the deck itself, so
    // writing while searching could overwrite a card that a later slot still needs.
    CrazyCard* order[kDeckSize] = {};
    for (int i = 0; i < kDeckSize; ++i)
        order[i] = FindCode(rules.DeckCard(i));
    for (int i = 0; i < kDeckSize; ++i)
        if (order[i])
            SetAt(i, order[i]);
    SetTop(rules.DeckTop());
}

// ---- CrazyHand ------------------------------------------------------------------------

CrazyHand::CrazyHand() {
    id_ = -1;
    kind_ = 0;
    flag_ = 0;
    tag_ = -1;
    spread_ = SPREAD_RIGHT;
}

void CrazyHand::SetOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
    SetX(x);
    SetY(y);
    SetNext(x, y);
}

bool CrazyHand::IsSouth() const { return owner_ && owner_->Position() == SOUTH; }

// East sits at the right side, so its further columns grow to the left, towards the middle.
int CrazyHand::ColumnStep() const { return owner_ && owner_->Position() == EAST && spread_ == SPREAD_DOWN ? -1 : 1; }

// Rebuilds the hand in the order of the codes; a code without a card is skipped and the rest close
// up. The owner set here is what a card's event handler compares with the current player.
// Positions stay as they were until LayOut.
void CrazyHand::Sync(const HandCodes& codes, const CrazyDeck& deck) {
    RemoveAll();
    for (int i = 0; i < codes.count; ++i) {
        CrazyCard* card = deck.FindCode(codes.cards[i]);
        if (!card)
            continue;
        AddToEnd(card);
        card->SetOwner(owner_);
        card->SetHandTag(cardTag_);
        card->SetHand(GetId());
    }
}

void CrazyHand::LayOut(bool faceUp) {
    int n = Count();
    // Counts the rows beyond the first: exactly kRowCards cards give 0, one more gives 1. South is
    // raised by that many rows so that its last row rests on the origin line.
    int rows = n > 0 ? (n - 1) / kRowCards : 0;
    int top = IsSouth() ? originY_ - rows * kRowStep : originY_;
    int c = ColumnStep();
    SetNext(originX_, top);
    for (int i = 0; i < n; ++i) {
        CrazyCard* card = Card(i);
        if (card) {
            card->SetPosition(nextX_, nextY_);
            card->SetPriority(PriorityBase() + i + 1);
            if (faceUp) {
                card->ShowFace();
            } else {
                card->SetBackPicture(CurrentCardBack());
                card->ShowBack();
            }
        }
        // This runs after the last card too, leaving the cursor where the next card should land.
        // After card kRowCards - 1, line is 1 and the cursor starts the second row or column.
        if (i > 0 && i % kRowCards == kRowCards - 1) {
            int line = (i + 1) / kRowCards;
            if (spread_ == SPREAD_RIGHT)
                SetNext(originX_, top + line * kRowStep);
            else
                SetNext(originX_ + line * c * kColumnStep, originY_);
        } else {
            AdvanceCursor();
        }
    }
    // A full last row has just sent the cursor one row below the origin. South takes new cards on
    // the origin line, and its older rows move up at the next LayOut.
    if (IsSouth())
        nextY_ = originY_;
}

// Call this once the card is in the hand, since the count must include it: the card that makes
// kRowCards starts a new line.
void CrazyHand::AdvanceAfterAdd() {
    int n = Count();
    if (n > 0 && n % kRowCards == 0) {
        int line = n / kRowCards;
        if (spread_ == SPREAD_RIGHT)
            SetNext(originX_, IsSouth() ? originY_ : originY_ + line * kRowStep);
        else
            SetNext(originX_ + line * ColumnStep() * kColumnStep, originY_);
    } else {
        AdvanceCursor();
    }
}

void CrazyHand::ShowFaces() {
    bool east = owner_ && owner_->Position() == EAST;
    for (int i = 0; i < Count(); ++i)
        if (CrazyCard* card = Card(i)) {
            // East loses 26 per column because its later columns lie further left and should go
            // behind earlier ones: card 0 gets 300, card i of the second column 274 + i.
            card->SetPriority(east ? i - (i / kRowCards) * 26 + 300 : 200 + i);
            card->ShowFace();
        }
}

void CrazyHand::ShowBacks() {
    for (int i = 0; i < Count(); ++i)
        if (CrazyCard* card = Card(i)) {
            // Returns to the priorities LayOut gives, undoing those of ShowFaces, without moving
            // the cards.
            card->SetPriority(PriorityBase() + i + 1);
            card->SetBackPicture(CurrentCardBack());
            card->ShowBack();
        }
}

// ---- CrazyStock -----------------------------------------------------------------------

int CrazyStock::HandleEvent(kelEvent* event) {
    if ((!HitTestEvent(event) && !pressed_) || event->claimed)
        return 0;
    CrazyTableInput* game = CrazyInput();
    if (!game || game->CardPlayedThisTurn() || !game->CanHumanAct())
        return 0;
    if (event->type == EVT_MOUSE_DOWN) {
        if ((event->modifiers & MOD_LEFT_BUTTON) && !pressed_) {
            pressed_ = 1;
            event->claimed = 1;
        } else if ((event->modifiers & MOD_RIGHT_BUTTON) && !pressed_) {
            game->DrawFromStock();
            event->claimed = 1;
        }
    } else if (event->type == EVT_MOUSE_UP) {
        // The draw needs press and release both on the pile; releasing elsewhere cancels it. The
        // result is kept before pressed_ is cleared, and the press is over before the draw starts.
        bool draw = HitTestEvent(event) && (event->modifiers & MOD_LEFT_BUTTON) && pressed_;
        pressed_ = 0;
        event->claimed = 1;
        if (draw)
            game->DrawFromStock();
    }
    return event->claimed;
}

void CrazyStock::Refresh() {
    int n = CardCount();
    kelView* edge = GetThicknessView();
    if (n <= 0) {
        if (edge)
            edge->Hide();
        Hide();
        return;
    }
    PlaceEdge(*this, n, false);
    if (edge) {
        // A single card has no visible edge, though PlaceEdge still sets the pile at one pixel
        // right of home (-10 + 11).
        if (n > 1)
            edge->Show();
        else
            edge->Hide();
    }
    Show();
}

// ---- CrazyTalon -----------------------------------------------------------------------

CrazyCard* CrazyTalon::TopCard() const { return rules_ && deck_ ? deck_->FindCode(rules_->TalonTop()) : nullptr; }

void CrazyTalon::Refresh(kelView* animation, kelView* morph) {
    if (animation && animation->IsVisible())
        animation->Hide();
    if (morph && morph->IsVisible())
        morph->Hide();
    CrazyCard* top = TopCard();
    if (!top) {
        if (GetThicknessView())
            GetThicknessView()->Hide();
        Hide();
        return;
    }
    // The picture is fetched anew so that a change of card faces reaches the talon.
    top->SetFacePicture(FacePicture(CurrentCardFaces(), top->GetSuit(), top->GetRank()));
    if (top->IsFaceUp() && top->IsVisible())
        top->ShowFace();
    top->SetView(top->GetFacePicture());
    top->SetCel(0);
    top->ShowFace();
    // The talon takes over the top card's picture and the card's own sprite is then hidden, so the
    // card is not drawn twice.
    SetView(top->GetView());
    SetCel(0);
    top->Hide();
    RefreshThickness();
}

void CrazyTalon::RefreshThickness() {
    int n = CardCount();
    kelView* edge = GetThicknessView();
    // Up to two cards lie flat at home; a third moves the pile to 3 left and 4 down, with the
    // small edge.
    if (n <= 2) {
        if (edge)
            edge->Hide();
        SetPosition(GetHomeX(), GetHomeY());
    } else {
        PlaceEdge(*this, n, MyCardGame::CardFaceStyle() == 1);
        if (edge)
            edge->Show();
    }
    Show();
}

// ---- CrazyPlayer ----------------------------------------------------------------------

const CrazyPlayer::Place& CrazyPlayer::PlaceOf(int position) {
    static const Place kPlaces[kSeats] = {
        {165, 10, 240, 15, SPREAD_RIGHT, 0},
        {245, 305, 185, 290, SPREAD_RIGHT, 0},
        {530, 155, 500, 125, SPREAD_DOWN, CHAR_ALT_VIEWS},
        {10, 155, 85, 125, SPREAD_DOWN, 0},
    };
    // The mask keeps the index inside the table: 5 reads entry 1 and -1 entry 3.
    return kPlaces[position & 3];
}

CrazyPlayer::CrazyPlayer() { score_ = 0; }

CrazyPlayer::~CrazyPlayer() {
    delete hand_;
    hand_ = nullptr;
    delete scoreLabel_;
    scoreLabel_ = nullptr;
}

// May be called again for the same seat: hand, character and label are created once, while places,
// owner and visibility are set anew.
void CrazyPlayer::Setup(int position, bool active) {
    const Place& place = PlaceOf(position);
    if (!hand_)
        hand_ = new CrazyHand;
    position_ = position;
    SetSeat(position);
    if (!character_)
        character_ = new BoardCharacter(place.characterX, place.characterY, place.flags, nullptr);
    if (hand_) {
        hand_->SetSpread(place.spread);
        hand_->SetOrigin(place.handX, place.handY);
        hand_->SetOwner(this);
        hand_->SetKind(character_ && !character_->IsHuman() ? 1 : 0);
    }
    // The label is placed from the plaque, so without one it is not created and a later call tries
    // again.
    if (!scoreLabel_ && character_ && character_->GetPlaque()) {
        Plaque* plaque = character_->GetPlaque();
        scoreLabel_ = new kelText;
        if (scoreLabel_)
            scoreLabel_->Setup(4, "0", plaque->GetWidth() - 12, 15, plaque->PlateX() + 8, plaque->PlateY() + 23, 199,
                               ALIGN_HCENTER | ALIGN_VCENTER);
    }
    // An unused seat keeps its objects; its character becomes empty and its score is hidden.
    if (!active) {
        if (character_ && !character_->IsEmpty())
            character_->SetKind(KIND_EMPTY, 0);
        if (scoreLabel_)
            scoreLabel_->Hide();
    } else if (scoreLabel_) {
        scoreLabel_->Show();
    }
    if (character_)
        character_->Show();
}

void CrazyPlayer::ShowScore(int score) {
    if (!scoreLabel_)
        return;
    // The longest 32-bit score, -2147483648, needs 19 bytes with its prefix and terminator.
    char text[24];
    std::snprintf(text, sizeof text, "Score: %d", score);
    scoreLabel_->SetText(text);
}
