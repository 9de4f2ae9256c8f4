/*
 * Runs a fan solitaire in which the loose cards can be gathered and dealt again a limited number
 * of times. Preparing the deck groups the aces for the foundations, and the foundation count
 * starts at four to match. The number of redeals made is shared by the redeal, its button, the end
 * test and the save buffer, so those places must stay in step. While a redeal remains the game
 * counts as playable, whatever the piles show.
 */
#include "games/solitaire/LaBelleLucie.h"

#include "games/solitaire/SolButtons.h"
#include "games/solitaire/SolCard.h"

using namespace sol;

void LaBelleHand::Init(int i) {
    static const int kFanX[8] = {59, 117, 175, 234, 292, 350, 409, 467};
    static const int kFoundationY[4] = {35, 113, 192, 271};
    SolPileSpec s;
    if (i < LaBelleLucie::kFans) {
        s.x = kFanX[i % 8];
        s.y = i < 8 ? 35 : 193;
        // PileMoveLeft tests for fewer than 7 cards on its own, so the two limits must agree.
        s.capacity = 7;
        s.build = BUILD_DOWN_SUIT;
        s.spreadStep = LaBelleLucie::kFanStep;
        s.faceUp = 3;
        s.outline = false;
    } else {
        s = SuitFoundationSpec(528, kFoundationY[i - LaBelleLucie::kFirstFoundation], SPREAD_NONE);
        s.empty = EMPTY_NOTHING;
    }
    Apply(i, s);
}

void LaBelleLucie::CreatePiles() {
    CreatePilesOf<LaBelleHand>();
    redealsMade_ = 0;
    CreateRedealButton();
}

void LaBelleLucie::PrepareDeck() {
    Solitaire_Deck* deck = GetDeck();
    // Suits run from 3 down to 0, so the ace of suit 0 ends up last in the deck.
    for (int suit = 3; deck && suit >= 0; --suit)
        for (int i = 0; i < deck->Count(); ++i) {
            SolCard* c = Card(i);
            if (c->GetRank() == 1 && c->GetSuit() == suit) {
                deck->Remove(c);
                deck->AddToEnd(c);
                break;
            }
        }
    SetFoundationCount(4);
}


void LaBelleLucie::PackState() {
    Solitaire_Game::PackState();
    SaveBuffer()[kRedealsByte] = static_cast<uint8_t>(redealsMade_);
}


void LaBelleLucie::AfterUnpack() {
    redealsMade_ = SaveBuffer()[kRedealsByte];
    ShowRedealButton(redealsMade_ < RedealsAllowed());
}

void LaBelleLucie::Redeal() {
    Solitaire_Deck* deck = GetDeck();
    if (!deck || redealsMade_ >= RedealsAllowed())
        return;
    dealing = 1;
    deck->Shuffle();
    deck->SetTop(51);
    int home = 0;
    // Only 52 - home cards are dealt below, so the cards already home go to the front of the deck,
    // out of the deal's reach. They stay on their foundation piles.
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
        for (int j = 0; j < Pile(f)->Count(); ++j) {
            SolCard* c = Pile(f)->CardAt(j);
            deck->Remove(c);
            deck->AddToFront(c);
            ++home;
        }
    for (int i = 0; i < kFans; ++i)
        Pile(i)->Empty();
    // Rounds up: with 11 cards home, (41 + 2) / 3 gives 14 fans. Cards go one to each fan in turn,
    // so the last fan gets two.
    int fans = (52 - home + 2) / 3;
    for (int k = 0; fans > 0 && k < 52 - home; ++k) {
        SolHand* fan = Pile(k % fans);
        SolCard* card = static_cast<SolCard*>(deck->DealTop());
        if (!card)
            break;
        fan->Add(card);
        card->SetPosition(fan->GetNextX(), fan->GetNextY());
        card->ShowFace();
        fan->AdvanceSpread();
        PlaySound(kSoundDeal);
    }
    ++redealsMade_;
    dealing = 0;
    // Moves recorded before the shuffle no longer match the piles, so the counter, the histories
    // and the Undo menu are reset together.
    deck->SetMoveCounter(0);
    for (int i = 0; i < deck->Count(); ++i)
        Card(i)->ClearHistory();
    EnableUndoMenu(false);
    if (redealsMade_ >= RedealsAllowed()) {
        ShowRedealButton(false);
        // The last redeal may leave no move: the end test runs at once.
        GoTo(SOL_PLAY);
    }
}

bool LaBelleLucie::PileMoveLeft() {
    for (int i = 0; i < kFans; ++i) {
        SolCard* c = Pile(i)->Top();
        if (!c)
            continue;
        if (FitsAFoundation(c))
            return true;
        for (int j = 0; j < kFans; ++j) {
            SolHand* other = Pile(j);
            // An empty fan is no target, and a full one has no room.
            if (j != i && other->Count() > 0 && other->Count() < 7 && other->Follows(other->Top(), c))
                return true;
        }
    }
    return false;
}

bool LaBelleLucie::MovesAvailable() { return redealsMade_ < RedealsAllowed() || PileMoveLeft(); }

int LaBelleLucie::PlanPlay(SolPlay* plays, int max) {
    // The button is planned only once the piles offer nothing, which saves the limited redeals.
    if (max < 1 || PileMoveLeft() || redealsMade_ >= RedealsAllowed() || !GetRedealButton())
        return 0;
    plays[0] = PlayClick(GetRedealButton());
    return 1;
}
