/*
 * Draws the stock as one card over a picture of the pile's thickness, turns cards from the deck
 * onto the game's target pile, and takes the waste back when asked. HandleEvent turns a click into
 * Turn, while StockResetButton leads to ResetToStock. Both change count_ and then call Redraw,
 * which brings up the reset button at zero. count_ is kept apart from the deck's own top, so a
 * change to one has to be matched in the other.
 */
#include "games/solitaire/SolStock.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolKindTable.h"
#include "games/solitaire/SolitaireGame.h"
#include "scene/kelEvent.h"

namespace {
constexpr int kUnderPriority = 4;
}  // namespace

Stock::Stock(Solitaire_Game* game) : game_(game) {}

Stock::~Stock() { delete under_; }

void Stock::Init() {
    kelProp::Init();
    pressed_ = 0;
    busy_ = 0;
    if (!under_) {
        under_ = new kelView;
        if (under_) {
            under_->InitAt(kThick, x_ - 10, y_, kUnderPriority);
            under_->Hide();
        }
    }
}

void Stock::Place(int x, int y) {
    x_ = x;
    y_ = y;
    SetPosition(x, y);
}

// The top card is shifted to sit on the picture below it. With 7 cards and the stock placed at
// 100, 50, the medium picture goes to 90, 50 and the card to 99, 52.
void Stock::Redraw() {
    int ux = x_ - 10, uy = y_;
    if (count_ >= 2) {
        int picture = count_ <= 5 ? kThin : count_ <= 10 ? kMedium : kThick;
        if (under_) {
            under_->SetView(picture);
            under_->SetPosition(ux, uy);
            under_->SetPriority(1);
            under_->Show();
        }
        int dx = picture == kThick ? 11 : picture == kMedium ? 9 : 7;
        int dy = picture == kThick ? 0 : picture == kMedium ? 2 : 4;
        SetPosition(ux + dx, uy + dy);
        Show();
    } else if (count_ == 1) {
        // The same shift as on the thin picture, so the card stays put when the count drops from 2
        // to 1.
        SetPosition(ux + 7, uy + 4);
        Show();
        if (under_)
            under_->Hide();
    } else {
        if (under_)
            under_->Hide();
        Hide();
        if (game_)
            game_->ShowStockReset();
    }
}

bool Stock::CanTurn() const {
    return !busy_ && count_ > 0 && game_ && !game_->gameOver && !game_->busy && game_->Kind() != sol::kCribbageSquare;
}

int Stock::HandleEvent(kelEvent* event) {
    if (event->claimed)
        return 0;
    bool over = HitTestEvent(event);
    // Once pressed, the stock also handles events outside its area, so a release elsewhere clears
    // pressed_ without turning a card.
    if (!over && !pressed_)
        return 0;
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if (event->modifiers & MOD_LEFT_BUTTON)
            pressed_ = 1;
        event->claimed = 1;
        break;
    case EVT_MOUSE_UP:
        if (over && (event->modifiers & MOD_LEFT_BUTTON) && pressed_ && CanTurn()) {
            // Makes CanTurn refuse until Turn is through; Turn clears it on every way out.
            busy_ = 1;
            Turn();
        }
        pressed_ = 0;
        event->claimed = 1;
        break;
    default:
        return 0;
    }
    return event->claimed;
}

void Stock::Turn() {
    Solitaire_Deck* deck = game_ ? game_->GetDeck() : nullptr;
    SolHand* target = game_ ? game_->StockTargetPile() : nullptr;
    if (!deck || !target || target->Count() >= target->GetCapacity()) {
        busy_ = 0;
        return;
    }
    game_->PlaySound(Solitaire_Game::kSoundMove);
    const int before = count_;
    // Lowered in advance by a full turn and held at zero: 2 cards with a turnCount_ of 3 leave 0.
    count_ -= turnCount_;
    if (count_ < 0)
        count_ = 0;
    int turned = 0, skipped = 0;
    while (turned < turnCount_ && deck->GetTop() >= 0) {
        SolCard* card = static_cast<SolCard*>(deck->DealTop());
        // Cards already placed are passed over and don't count as turned; the limit on skipped
        // keeps the loop from running on when it meets nothing else.
        if (!card || card->IsPlaced()) {
            if (++skipped >= deck->Count()) {
                busy_ = 0;
                return;
            }
            continue;
        }
        target->Add(card);
        ++turned;
        if (turned < turnCount_) {
            target = game_->StockTargetPile();
            // A full pile takes no more: the rest stay in the stock.
            if (!target || target->Count() >= target->GetCapacity()) {
                // Corrects the advance above: from 10 cards with a turnCount_ of 3, a pile that is
                // full after one card leaves 9, not 7.
                count_ = before - turned;
                break;
            }
        }
    }
    if (!game_->compoundMove && !game_->dealing)
        deck->SetMoveCounter(deck->GetMoveCounter() + 1);
    Redraw();
    busy_ = 0;
    if (count_ == 0)
        game_->GoTo(SOL_PLAY);
}

void Stock::ResetToStock() {
    Solitaire_Deck* deck = game_ ? game_->GetDeck() : nullptr;
    SolHand* waste = game_ ? game_->StockTargetPile() : nullptr;
    if (!deck || !waste)
        return;
    game_->batchMove = 1;
    // Read before the waste is emptied below, since its cards become the new stock.
    count_ = waste->Count();
    deck->SetTop(game_->stockSize > 51 ? 51 : game_->stockSize);
    Redraw();
    for (int i = 0; i < waste->Count(); ++i) {
        SolCard* card = waste->CardAt(i);
        if (!card)
            continue;
        // Without this, Turn would pass the card over on the next round.
        card->SetPlaced(false);
        card->SetPosition(x_, y_);
        card->RecordMove();
        card->SetHand(-1);
        card->SetPile(nullptr);
        card->Hide();
    }
    waste->Empty();
    waste->RedrawStack(-1);
    // One step for the whole waste, however many cards went back.
    deck->SetMoveCounter(deck->GetMoveCounter() + 1);
    game_->batchMove = 0;
}

void StockResetButton::Click() {
    if (!game_ || !game_->GetStock() || game_->busy || game_->IsBusy())
        return;
    game_->GetStock()->ResetToStock();
    game_->HideStockReset();
}
