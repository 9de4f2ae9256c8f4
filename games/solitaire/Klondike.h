#pragma once
// Klondike (kind 116): seven columns of 1 to 7 cards, the top one face up,
// built down in alternating colours, kings on empty columns, any face-up run
// moved; four foundations up in suit from the ace; the other 24 cards in the
// stock, turned three at a time onto the waste and reset as often as
// wished, or, with option 0 ("Flip one card, no resets"), one at a time and
// once only. Won with all 52 cards on the foundations.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class KlonHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class Klondike : public Solitaire_Game {
public:
    static constexpr int kKind = 116;
    static constexpr int kColumns = 7;
    static constexpr int kFirstFoundation = 7;
    static constexpr int kWaste = 11;

    Klondike() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    void CreatePiles() override;
    void UpdateMenus() override { EnableUndoMenu(false); }
    SolHand* StockTargetPile() override { return Pile(kWaste); }
    bool IsDealComplete(SolHand* pile) override;
    int NextDealPile(int i) override;
    void AfterDeal() override;
    int SaveSize() override { return 960; }
    bool MovesAvailable() override;
    void Undo() override;
    void Relayout() override;
    bool IsWon() override { return GetFoundationCount() == 52; }
    void ShowStockReset() override;
    void HideStockReset() override;
    void AfterUnpack() override;

    bool DrawOne() const { return drawOne_ != 0; }

private:
    int drawOne_ = 0;
};
