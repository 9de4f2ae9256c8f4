#pragma once
// A solitaire pile: a tableau column, foundation, waste or reserve. Its
// parameters make most rules declarative (see SolRules.h); each kind's pile
// class sets them for pile i in Init and may override the rule and spread
// operations. The pile lists its cards bottom first and owns none of them.
#include <cstdint>

#include "games/solitaire/SolRules.h"
#include "table/Hand.h"

class SolCard;
class Solitaire_Game;
class kelView;

// One row of a kind's pile table.
struct SolPileSpec {
    int type = sol::TABLEAU;
    int x = 0, y = 0;
    int spread = sol::SPREAD_DOWN_17;
    int spreadOnAdd = 1;
    int capacity = 0;
    int build = sol::BUILD_NOTHING;
    int step = 1;
    int wrap = 0;
    int empty = sol::EMPTY_NOTHING;
    int emptyRank = 0;
    int pickUp = sol::PICK_TOP;
    int take = sol::TAKE_FREE;
    int faceDown = 0;   // cards the deal puts face down
    int faceUp = 0;     // and face up after them
    int spreadStep = 0;   // pixels between cards; 0: the spread's own
    // A foundation whose empty rank is still 0 makes the rank of the first
    // card put on it the empty rank of every foundation.
    bool firstCardSetsBase = false;
    bool stackView = false;
    bool outline = true;
    bool stockOnly = false;   // no card dropped on it: only the stock's
    int refillFrom = -1;      // the reserve whose top card fills it when emptied
};

// A pile whose cards lie stacked at (x, y) under a stack picture; none
// leaves a foundation.
SolPileSpec StackedSpec(int type, int x, int y, int capacity);
// The row most kinds give their foundations: up in suit from the ace, 13
// cards stacked at (x, y) under a stack picture, none ever leaving.
SolPileSpec SuitFoundationSpec(int x, int y, int spread);
// A free cell: one card, any card.
SolPileSpec CellSpec(int x, int y);
// Foundations started by a dealt card: up in suit from its rank, round the
// corner (the rank is set after the deal).
SolPileSpec BaseFoundationSpec(int x, int y);
// The waste the stock turns its cards onto, stacked; no card is dropped on
// it.
SolPileSpec StockWasteSpec(int x, int y);
// A reserve dealt face down under its face-up top card, stacked under a
// stack picture; it takes no card.
SolPileSpec ReserveSpec(int x, int y, int capacity);
// A pile every card goes to and none leaves (a discard pile, a single
// foundation), stacked under a stack picture.
SolPileSpec DiscardSpec(int x, int y);

class SolHand : public Hand {
public:
    static constexpr int kOutlinePicture = 27759;
    static constexpr int kDealtCursor = -1;

    explicit SolHand(Solitaire_Game* game);
    ~SolHand() override;
    SolHand(const SolHand&) = delete;
    SolHand& operator=(const SolHand&) = delete;

    // ---- set by each kind's pile class ----
    virtual void Init(int i) { (void)i; }
    // Takes a table row for pile index, then makes its views.
    void Apply(int index, const SolPileSpec& spec);
    virtual void CreateMarker(bool stackView, bool outline);
    // The empty-pile outline shown or hidden (for piles an option takes
    // out of play).
    void ShowOutline(bool on);

    // ---- the pile's rules ----
    virtual bool CanAccept(SolCard* card);
    // Shows the top cards and the stack picture for n cards (-1: all).
    virtual void RedrawStack(int n);
    // Puts a card (with its lifted group) on top: a move, the deal or Undo
    // by the game's flags.
    virtual void Add(SolCard* card);
    // Takes the card (with its group) off; the new top card turns face up.
    virtual void Remove(SolCard* card);
    virtual void AdvanceSpread();
    virtual void RetreatSpread();
    virtual int NextPriority() const { return Count() + 5; }

    SolCard* Top() const;
    SolCard* CardAt(int i) const;
    int PositionOf(const SolCard* card) const;
    bool Follows(const SolCard* top, const SolCard* card) const;
    bool IsUp(int topRank, int rank) const { return sol::IsUp(rules_.step, rules_.wrap, topRank, rank); }
    bool IsDown(int topRank, int rank) const { return sol::IsDown(rules_.step, rules_.wrap, topRank, rank); }
    static bool SameSuit(const SolCard* a, const SolCard* b);
    static bool OtherColour(const SolCard* a, const SolCard* b);
    bool AcceptsOnEmpty(const SolCard* card) const;
    bool IsMovableRun(const SolCard* card) const;
    bool SourceAllows(const SolCard* card) const;
    // Every foundation of the game starts with the card's rank.
    void SetFoundationBase(const SolCard* card);
    // Drops every card from the list (the cards stay where they are) and
    // puts the next-card position back at the outline.
    void Empty();
    // The cursor at the outline, the face-down counter at 0, the stack
    // picture hidden: the state CreatePiles leaves every pile in.
    void ResetForDeal();
    // Its cards are lifted one by one from wherever they lie.
    bool LiftsAlone() const { return rules_.pickUp == sol::PICK_ANY_ALONE; }
    // Each card (back from a saved game) keeps the spot where it lies as
    // the place Undo returns it to, drawn over the cards before it.
    void KeepSpots();
    // A stack picture under the top card from now on, or none.
    void UseStackView(bool on);

    // ---- parameters ----
    sol::PileRules& Rules() { return rules_; }
    const sol::PileRules& Rules() const { return rules_; }
    int GetType() const { return GetKind(); }
    bool IsFoundation() const { return GetKind() == sol::FOUNDATION; }
    int GetCapacity() const { return rules_.capacity; }
    bool SpreadsOnAdd() const { return GetFlag() != 0; }
    int OutlineX() const { return outlineX_; }
    int OutlineY() const { return outlineY_; }
    int FaceDownCount() const { return faceDownCount_; }
    int FaceUpCount() const { return faceUpCount_; }
    int FaceDownDealt() const { return faceDownDealt_; }
    void SetFaceDownDealt(int n) { faceDownDealt_ = n; }
    void SetDealCounts(int faceDown, int faceUp) {
        faceDownCount_ = faceDown;
        faceUpCount_ = faceUp;
    }
    kelView* GetStackView() const { return stackView_; }
    kelView* GetOutline() const { return outline_; }
    Solitaire_Game* GetGame() const { return game_; }

protected:
    // The outline cel for this pile's type and kind.
    int OutlineCel() const;
    // The stack pictures of the player's card faces, thin to thick.
    static int StackPicture(int n, int countInPile);
    void AddNormal(SolCard* card, bool dealing);
    void AddUndo(SolCard* card);
    // Appends a card as the pile's top card, face up at the cursor.
    void PlaceOnTop(SolCard* card);

    Solitaire_Game* game_;
    kelView* stackView_ = nullptr;
    kelView* outline_ = nullptr;
    sol::PileRules rules_;
    int32_t outlineX_ = 0, outlineY_ = 0;
    int32_t faceDownCount_ = 0;
    int32_t faceUpCount_ = 0;
    int32_t faceDownDealt_ = 0;
    int32_t spreadStep_ = 0;
    bool firstCardSetsBase_ = false;
    int32_t refillFrom_ = -1;
};
