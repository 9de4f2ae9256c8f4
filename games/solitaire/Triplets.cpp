/*
 * Deals a deck into eighteen small fans and lets three clicks on fan tops send a matching triplet
 * to the foundation. Drop gathers the clicks in first_ and second_, with a marker kept in step for
 * both; the third click is tested by IsTriplet and either plays the cards or starts a new
 * selection. FindTriplet scans the fan tops for the no-moves check and for the planned clicks.
 * Winning and scoring both read the foundation count, which Score may replace by a special value.
 */
#include "games/solitaire/Triplets.h"

#include <algorithm>

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolMarker.h"

using namespace sol;

namespace {
// One toggle for every game of the kind: Undo's way of taking back the
// three cards of a triplet together.
int g_tripletUndo = 0;
}  // namespace

void TripletsHand::Init(int i) {
    static const int kFanX[6] = {20, 105, 190, 275, 360, 445};
    static const int kFanY[3] = {43, 154, 265};
    SolPileSpec s;
    if (i < Triplets::kFans) {
        // Six fans to a row: fan 8 gets column 2 and row 1, so x 190 and y 154.
        s.x = kFanX[i % 6];
        s.y = kFanY[i / 6];
        s.spread = SPREAD_RIGHT_20;
        s.spreadStep = Triplets::kFanStep;
        s.capacity = 3;
        s.take = TAKE_TO_FOUNDATION;
        // Sixteen fans of three and two of two make 16 * 3 + 2 * 2 = 52 cards.
        s.faceUp = i == 11 || i == 17 ? 2 : 3;
        s.outline = false;
    } else {
        s = DiscardSpec(540, 154);
    }
    Apply(i, s);
}

void TripletsHand::Add(SolCard* card) {
    SolHand::Add(card);
    Solitaire_Game* game = GetGame();
    if (game && IsFoundation() && !game->dealing && !game->undoing && game->IsWon())
        game->GoTo(SOL_PLAY);
}

Triplets::~Triplets() {
    for (SolMarker*& m : markers_) {
        delete m;
        m = nullptr;
    }
}

void Triplets::UpdateMenus() {
    // Markers are made just where missing, so a repeated call leaks none.
    for (SolMarker*& m : markers_)
        if (!m)
            m = new SolMarker(kMarkerPriority);
    ClearSelection();
}

// Rounds one and two deal 36 cards; the third skips fans 11 and 17, which already hold their two,
// and ends on fan 16 after 16 more.
int Triplets::NextDealPile(int i) {
    if (i == 17 || (i == 16 && Pile(17)->Count() == 2))
        return 0;
    if (i == 10 && Pile(11)->Count() == 2)
        return 12;
    return i + 1;
}

bool Triplets::IsTripletOfRanks(int a, int b, int c) {
    int r[3] = {a, b, c};
    std::sort(r, r + 3);
    if (r[0] == r[1] || r[1] == r[2])
        return false;
    bool run = r[1] == r[0] + 1 && r[2] == r[1] + 1;
    // Sorting puts the ace first, so Q-K-A arrives as 1, 12, 13 and K-A-2 as 1, 2, 13.
    bool queenKingAce = r[0] == 1 && r[1] == 12 && r[2] == 13;
    bool aceTwoKing = r[0] == 1 && r[1] == 2 && r[2] == 13;
    return run || queenKingAce || aceTwoKing;
}

bool Triplets::IsTriplet(const SolCard* a, const SolCard* b, const SolCard* c, bool differentSuits) {
    if (!a || !b || !c || !IsTripletOfRanks(a->GetRank(), b->GetRank(), c->GetRank()))
        return false;
    // The three pairs are compared separately because a != b and b != c still allow a == c.
    return !differentSuits ||
           (a->GetSuit() != b->GetSuit() && b->GetSuit() != c->GetSuit() && a->GetSuit() != c->GetSuit());
}

void Triplets::SetSelection(SolCard** slot, SolMarker* marker, SolCard* card) {
    *slot = card;
    if (marker)
        marker->Mark(card);
}

void Triplets::ClearSelection() {
    SetSelection(&first_, markers_[0], nullptr);
    SetSelection(&second_, markers_[1], nullptr);
}

SolCard* Triplets::PickUp(SolCard* card, int, int) { return HoldForClick(card); }

void Triplets::Drop(SolCard* card) {
    SolHand* pile = card ? card->GetPile() : nullptr;
    if (!pile || pile->IsFoundation() || pile->Top() != card)
        return;
    // A second click on a selected card lets it go. Releasing the first leaves second_ set, and
    // the next new card then refills first_.
    if (card == first_) {
        SetSelection(&first_, markers_[0], nullptr);
        return;
    }
    if (card == second_) {
        SetSelection(&second_, markers_[1], nullptr);
        return;
    }
    if (first_ && second_) {
        if (IsTriplet(first_, second_, card, differentSuits_ != 0)) {
            PlaySound(kSoundDeal);
            SolHand* home = Pile(kFoundation);
            for (SolCard* c : {first_, second_, card}) {
                // The fan is remembered before Add, so Remove works on it whatever Add does to the
                // card's own pile.
                SolHand* from = c->GetPile();
                home->Add(c);
                from->Remove(c);
            }
            ClearSelection();
            GoTo(SOL_PLAY);
        } else {
            ClearSelection();
            // The card that failed to match becomes the first of a new selection.
            SetSelection(&first_, markers_[0], card);
        }
        return;
    }
    if (first_)
        SetSelection(&second_, markers_[1], card);
    else
        SetSelection(&first_, markers_[0], card);
}

void Triplets::Undo() {
    // Cards that come back may cover the selected ones, so the selection goes first.
    ClearSelection();
    Solitaire_Game::Undo();
}

void Triplets::UndoFromPile(SolCard* card) {
    bool fromHome = card && card->GetPile() && card->GetPile()->IsFoundation();
    // For three foundation cards in a row undoAgain becomes 1, 1, 0 while the toggle goes 1, 0, 0,
    // which leaves both ready for the next triplet.
    if (fromHome && (!undoAgain || g_tripletUndo == 1)) {
        undoAgain = 1;
        g_tripletUndo = 1 - g_tripletUndo;
    } else {
        undoAgain = 0;
    }
}


bool Triplets::FindTriplet(int* a, int* b, int* c) {
    // With i < j < k a set of fans is tried once, at most 816 sets; the outputs are written only
    // on success.
    for (int i = 0; i < kFans; ++i)
        for (int j = i + 1; Pile(i)->Top() && j < kFans; ++j)
            for (int k = j + 1; Pile(j)->Top() && k < kFans; ++k)
                if (IsTriplet(Pile(i)->Top(), Pile(j)->Top(), Pile(k)->Top(), differentSuits_ != 0)) {
                    *a = i;
                    *b = j;
                    *c = k;
                    return true;
                }
    return false;
}

bool Triplets::MovesAvailable() {
    int a, b, c;
    return FindTriplet(&a, &b, &c);
}

int Triplets::Score() {
    // Once the count is 156 this test fails, so the replacement happens once and IsWon must accept
    // both values.
    if (GetFoundationCount() == 51)
        for (int i = 0; i < kFans; ++i)
            if (Pile(i)->Count() == 1 && Pile(i)->Top()->GetRank() == 13)
                SetFoundationCount(kKingLeftScore);
    return GetFoundationCount();
}

bool Triplets::IsWon() {
    return GetFoundationCount() == 51 || GetFoundationCount() == kKingLeftScore;
}

int Triplets::PlanPlay(SolPlay* plays, int max) {
    int a, b, c;
    // Two releases and three clicks are the longest plan. Without the releases, a click on a
    // selected card would drop it instead of choosing it.
    if (max < 5 || !FindTriplet(&a, &b, &c))
        return 0;
    int n = 0;
    // Whatever is selected is let go first.
    if (second_)
        plays[n++] = PlayClick(second_);
    if (first_)
        plays[n++] = PlayClick(first_);
    for (int f : {a, b, c})
        plays[n++] = PlayClick(Pile(f)->Top());
    return n;
}
