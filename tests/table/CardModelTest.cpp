/*
 * Checks the card table's building blocks: card codes, decks, dragging, hands and card motion.
 * Pure conversions and the rectangle test run as plain tests, while whatever needs sprites or an
 * event plane runs on CardTest, which registers cel sizes before a card is made. TestDeck fills a
 * seeded deck in a known order, so shuffles and deals can be compared position by position. Mouse
 * events go either straight to a card, to check its own answer, or through the default plane, to
 * check what the features beneath it still receive.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SceneFixture.h"
#include "platform/Random.h"
#include "scene/kelEvent.h"
#include "table/CardCode.h"
#include "table/CardMotion.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/ZevraCard.h"

namespace {

// A feature under the cards that notes the unclaimed events it is offered.
class Underneath : public kelFeature {
public:
    int unclaimedDowns = 0;
    // Returns 0 so that it never claims a press itself. Claimed events are left out of the count,
    // so the result holds whether or not the plane goes on offering an event after a card has
    // claimed it.
    int HandleEvent(kelEvent* e) override {
        if (e->type == EVT_MOUSE_DOWN && !e->claimed)
            ++unclaimedDowns;
        return 0;
    }
};

class CardTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Hit tests need a picture size, so all 52 faces and the default back get the same cel. A
        // card then covers the same area whichever side it shows.
        for (int n = kFacesRegularSmall; n < kFacesRegularSmall + 52; ++n)
            fake.AddSprite(n, {{Cel(56, 80)}});
        fake.AddSprite(kDefaultCardBack, {{Cel(56, 80)}});
    }

    kelEvent Mouse(int type, int x, int y, int modifiers) {
        kelEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.modifiers = modifiers;
        e.plane = DefaultPlane();
        return e;
    }
};

class TestDeck : public ZevraDeck {
public:
    // Card i gets rank i % 13 + 1 and row i / 13, so card 51 is rank 13 of row 3. Seeding comes
    // first, and decks of the same size start in the same order, so only the seed can make their
    // shuffles differ.
    explicit TestDeck(int cards, int32_t seed) {
        random_->Seed(seed);
        for (int i = 0; i < cards; ++i)
            AddCard(new ZevraCard, i % 13 + 1, i / 13, 0);
        // The top is the last position, or -1 for a deck of no cards.
        SetTop(cards - 1);
    }
    // Lists the code values from position 0 up. AddCard puts new cards at the front, so the card
    // added last is listed first.
    std::vector<int> Order() const {
        std::vector<int> out;
        for (int i = 0; i < Count(); ++i)
            out.push_back(Get<ZevraCard>(i)->GetCode().value);
        return out;
    }
};

}  // namespace

TEST(CardCode, ZevraAndTrickCodesConvertBothWays) {
    struct Case {
        int zevraRank, row, trickRank, suit;
    } cases[] = {
        {1, ROW_SPADES, 14, SUIT_SPADES},     {14, ROW_SPADES, 14, SUIT_SPADES}, {2, ROW_CLUBS, 2, SUIT_CLUBS},
        {12, ROW_HEARTS, 12, SUIT_HEARTS},    {13, ROW_DIAMONDS, 13, SUIT_DIAMONDS},
    };
    // Ranks 1 and 14 both name an ace. Each becomes trick rank 14, and the way back gives 14 too,
    // so a low ace doesn't return as 1.
    for (const Case& c : cases) {
        ZevraCardCode z = ZevraCardCode::Of(c.zevraRank, c.row);
        TrickCardCode t = ToTrickCode(z);
        EXPECT_EQ(t.Rank(), c.trickRank);
        EXPECT_EQ(t.Suit(), c.suit);
        ZevraCardCode back = ToZevraCode(t);
        EXPECT_EQ(back.Row(), c.row);
        EXPECT_EQ(back.Rank(), c.trickRank);
        // Both name the same picture.
        EXPECT_EQ(FacePicture(kFacesRegularSmall, z), FacePicture(kFacesRegularSmall, t));
    }
    // Every Hearts/Spades card has its own picture of the set.
    std::set<int> pictures;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            pictures.insert(FacePicture(kFacesDesigner, TrickCardCode::Of(rank, suit)));
    // 52 different numbers with the lowest at the base and the highest at base + 51 leave no gap
    // and no picture outside the set.
    EXPECT_EQ(pictures.size(), 52u);
    EXPECT_EQ(*pictures.begin(), kFacesDesigner);
    EXPECT_EQ(*pictures.rbegin(), kFacesDesigner + 51);
}

TEST_F(CardTest, SetCodeSplitsTheByteAndPicksTheFace) {
    auto* card = new ZevraCard;
    card->SetBackPicture(1234);
    // 0x3C splits into 3 in the high four bits, the suit, and 12 in the low four, the rank. The
    // face is then 3 * 13 + (12 - 1) = 50 past the first picture.
    card->SetCode(ZevraCardCode(0x3C));
    EXPECT_EQ(card->GetRank(), 12);
    EXPECT_EQ(card->GetSuit(), 3);
    EXPECT_EQ(card->GetFacePicture(), kFacesRegularSmall + 39 + 11);
    EXPECT_EQ(card->GetBackPicture(), 1234);
    // Setting a code picks the face but doesn't turn the card: the view stays 0 until ShowFace or
    // ShowBack is called.
    EXPECT_EQ(card->GetView(), 0);
    EXPECT_EQ(card->GetCode(), ZevraCardCode(0x3C));
    delete card;
}

TEST_F(CardTest, AceHighHasRankFourteenAndTheAcePicture) {
    TestDeck deck(0, 1);
    auto* low = new ZevraCard;
    auto* high = new ZevraCard;
    // The last argument decides how an ace ranks: 0 keeps it at 1, 1 raises it to 14. Picture and
    // row are the same either way.
    deck.AddCard(low, 1, ROW_HEARTS, 0);
    deck.AddCard(high, 1, ROW_HEARTS, 1);
    EXPECT_EQ(low->GetRank(), 1);
    EXPECT_EQ(high->GetRank(), 14);
    EXPECT_EQ(high->GetFacePicture(), low->GetFacePicture());
    EXPECT_EQ(high->GetBackPicture(), kDefaultCardBack);
    EXPECT_EQ(deck.At(0), high);   // added at the front
    high->ShowFace();
    EXPECT_TRUE(high->IsFaceUp());
    EXPECT_EQ(high->GetView(), kFacesRegularSmall + 39);
    high->ShowBack();
    EXPECT_FALSE(high->IsFaceUp());
    EXPECT_EQ(high->GetView(), kDefaultCardBack);
}

TEST_F(CardTest, ShuffleIsReproducibleAndKeepsEveryCard) {
    // Two decks share a seed and the third differs by one. Equal seeds must give equal orders, or
    // a game could not be replayed from its seed.
    TestDeck a(52, 4242), b(52, 4242), c(52, 4243);
    std::vector<int> before = a.Order();
    a.Shuffle();
    b.Shuffle();
    c.Shuffle();
    EXPECT_EQ(a.Order(), b.Order());
    EXPECT_NE(a.Order(), c.Order());
    EXPECT_NE(a.Order(), before);
    std::vector<int> after = a.Order();
    // Sorted multisets ignore the order but keep duplicates, so a card lost or doubled by the
    // shuffle shows up here.
    std::multiset<int> x(before.begin(), before.end()), y(after.begin(), after.end());
    EXPECT_EQ(x, y);
}

TEST_F(CardTest, ShuffleOfSmallDecks) {
    // Nothing to do, and no draw made, for none or one card.
    for (int n : {0, 1}) {
        TestDeck deck(n, 99);
        std::vector<int> before = deck.Order();
        deck.Shuffle();
        EXPECT_EQ(deck.Order(), before);
        Random fresh;
        fresh.Seed(99);
        // If the shuffle had drawn a number, the deck's generator would be one step ahead of a
        // fresh one with the same seed.
        EXPECT_EQ(deck.GetRandom()->Next(), fresh.Next());
    }
    // With two cards the partner is always position 0, never the last: each
    // pass exchanges them once, so five passes leave them exchanged.
    for (int seed : {1, 2, 3}) {
        // Several seeds give the same result because the partner is forced. An even number of
        // passes would put the two cards back.
        TestDeck deck(2, seed);
        std::vector<int> before = deck.Order();
        deck.Shuffle();
        EXPECT_EQ(deck.Order(), (std::vector<int>{before[1], before[0]}));
    }
}

// DealTop hands out the card at the top index and then lowers the index, so three cards come from
// positions 2, 1 and 0 before null.
TEST_F(CardTest, DealTopRunsOutIntoNull) {
    TestDeck deck(3, 5);
    EXPECT_EQ(deck.GetTop(), 2);
    EXPECT_EQ(deck.DealTop(), deck.At(2));
    EXPECT_EQ(deck.DealTop(), deck.At(1));
    EXPECT_EQ(deck.DealTop(), deck.At(0));
    EXPECT_EQ(deck.DealTop(), nullptr);
    EXPECT_LE(deck.GetTop(), -1);
    EXPECT_EQ(deck.DealTop(), nullptr);
    // A top past the end deals null as well, yet it still steps down, from 7 to 6, and is not
    // pulled back to the last card.
    deck.SetTop(7);
    EXPECT_EQ(deck.DealTop(), nullptr);
    EXPECT_EQ(deck.GetTop(), 6);
}

// Both corners belong to the rectangle, so a shared edge or corner counts as overlap. The result
// is compared with exactly 1 or 0.
TEST(RectsOverlap, EdgesCountAndOnePixelApartDoesNot) {
    EXPECT_EQ(RectsOverlap(0, 0, 10, 10, 10, 0, 20, 10), 1);   // touching along an edge
    EXPECT_EQ(RectsOverlap(0, 0, 10, 10, 0, 10, 10, 20), 1);
    EXPECT_EQ(RectsOverlap(0, 0, 10, 10, 10, 10, 20, 20), 1);  // one corner
    EXPECT_EQ(RectsOverlap(0, 0, 10, 10, 11, 0, 20, 10), 0);   // one pixel apart
    EXPECT_EQ(RectsOverlap(0, 0, 10, 10, 0, 11, 10, 20), 0);
}

TEST(RectsOverlap, AgreesWithClosedIntersectionEverywhere) {
    // Every placement of a second rectangle of a few sizes around a fixed one.
    const int l1 = 4, t1 = 4, r1 = 9, b1 = 7;
    int mismatches = 0;
    // Sizes start at 0, so lines and single points are tried too. A point at x = 9 still touches
    // the right edge, one at x = 10 doesn't. Mismatches are counted so that a fault gives one
    // failure, not thousands.
    for (int w = 0; w <= 12; w += 3)
        for (int h = 0; h <= 12; h += 4)
            for (int x = -2; x <= 14; ++x)
                for (int y = -2; y <= 12; ++y) {
                    int l2 = x, t2 = y, r2 = x + w, b2 = y + h;
                    int expected = l1 <= r2 && l2 <= r1 && t1 <= b2 && t2 <= b1;
                    if (RectsOverlap(l1, t1, r1, b1, l2, t2, r2, b2) != expected)
                        ++mismatches;
                }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(CardTest, DragMovesTheCardAboveOthersAndBack) {
    auto* card = new ZevraCard;
    card->SetFacePicture(kFacesRegularSmall);
    card->InitAt(100, 100, 7);
    card->ShowFace();
    // The press is 10 right of and 20 below the card's corner, and that offset holds for the whole
    // drag: the move to 300, 330 puts the corner at 290, 310.
    kelEvent down = Mouse(EVT_MOUSE_DOWN, 110, 120, MOD_LEFT_BUTTON);
    EXPECT_EQ(card->HandleEvent(&down), 1);
    EXPECT_TRUE(card->IsDragging());
    EXPECT_EQ(card->GetPriority(), 100);
    kelEvent move = Mouse(EVT_MOUSE_MOVE, 300, 330, 0);
    EXPECT_EQ(card->HandleEvent(&move), 0);   // moves are not claimed
    EXPECT_EQ(card->GetX(), 290);
    EXPECT_EQ(card->GetY(), 310);
    // The release moves the card once more, to 305 - 10 and 335 - 20, and gives back the priority
    // of 7. The saved place stays where the drag began, so the card can be sent back there.
    kelEvent up = Mouse(EVT_MOUSE_UP, 305, 335, MOD_LEFT_BUTTON);
    EXPECT_EQ(card->HandleEvent(&up), 1);
    EXPECT_FALSE(card->IsDragging());
    EXPECT_EQ(card->GetPriority(), 7);
    EXPECT_EQ(card->GetX(), 295);
    EXPECT_EQ(card->GetY(), 315);
    EXPECT_EQ(card->GetSavedX(), 100);
    EXPECT_EQ(card->GetSavedY(), 100);
    // A press that misses the card is left alone; so is a claimed one.
    kelEvent miss = Mouse(EVT_MOUSE_DOWN, 10, 10, MOD_LEFT_BUTTON);
    EXPECT_EQ(card->HandleEvent(&miss), 0);
    // This point lies on the card, now at 295, 315, so only the claimed flag keeps the drag from
    // starting.
    kelEvent claimed = Mouse(EVT_MOUSE_DOWN, 300, 330, MOD_LEFT_BUTTON);
    claimed.claimed = 1;
    card->HandleEvent(&claimed);
    EXPECT_FALSE(card->IsDragging());
}

TEST_F(CardTest, RightPressOnACardReachesNothingElse) {
    auto* under = new Underneath;
    under->InitAt(0, 0, 1);
    under->SetSize(640, 480);
    under->Show();
    auto* card = new ZevraCard;
    card->SetBackPicture(kDefaultCardBack);
    card->InitAt(100, 100, 50);
    card->ShowBack();
    kelEvent right = Mouse(EVT_MOUSE_DOWN, 120, 120, MOD_RIGHT_BUTTON);
    // Sent through the plane, not to the card, since the point is what the feature below gets to
    // see.
    DefaultPlane()->HandleEvent(&right);
    EXPECT_EQ(right.claimed, 1);
    EXPECT_FALSE(card->IsDragging());
    EXPECT_EQ(under->unclaimedDowns, 0);
    // A press off the card does reach the feature below, which proves that the zero above came
    // from the card's claim.
    kelEvent elsewhere = Mouse(EVT_MOUSE_DOWN, 400, 400, MOD_RIGHT_BUTTON);
    DefaultPlane()->HandleEvent(&elsewhere);
    EXPECT_EQ(under->unclaimedDowns, 1);
}

TEST(HandTest, CursorStepsBySpread) {
    struct Case {
        int spread, dx, dy;
    } cases[] = {{SPREAD_DOWN, 0, 17}, {SPREAD_RIGHT, 20, 0}, {SPREAD_STACKED, 0, 0}, {7, 0, 0}};
    // An unknown spread such as 7 steps by nothing, like a stacked one. To the right, two steps
    // take x from 50 to 90 and one retreat brings it to 70.
    for (const Case& c : cases) {
        Hand hand;
        hand.SetSpread(c.spread);
        hand.SetNext(50, 60);
        hand.AdvanceCursor();
        hand.AdvanceCursor();
        EXPECT_EQ(hand.GetNextX(), 50 + 2 * c.dx);
        EXPECT_EQ(hand.GetNextY(), 60 + 2 * c.dy);
        hand.RetreatCursor();
        EXPECT_EQ(hand.GetNextX(), 50 + c.dx);
        EXPECT_EQ(hand.GetNextY(), 60 + c.dy);
    }
    Hand hand;
    EXPECT_EQ(hand.NextPriority(), 5);
}

TEST_F(CardTest, CardMotionPassesOverEverythingAndStaysAttached) {
    auto* card = new ZevraCard;
    card->SetFacePicture(kFacesRegularSmall);
    card->InitAt(0, 0, 12);
    card->ShowFace();
    card->SetMoveSpeed(1);
    card->SetStepSize(10);
    auto* caller = new kelScript;
    // Cleared first, so that the tick found in the timer at the end must have been set during the
    // move.
    caller->ClearTimer();
    auto* motion = new CardMotion(caller);
    motion->SetTarget(40, 30);
    card->SetMotion(motion);
    EXPECT_EQ(card->GetPriority(), CardMotion::kMovingPriority);
    // The limit of 20 keeps a motion that never ends from hanging the test; at ten pixels a step
    // this path needs far fewer.
    for (int i = 0; i < 20 && motion->IsActive(); ++i) {
        Pass();
        card->Update();
    }
    EXPECT_FALSE(motion->IsActive());
    // A finished motion is inactive but not detached, so a card's motion pointer being set doesn't
    // mean that it is moving.
    EXPECT_EQ(card->GetMotion(), motion);
    EXPECT_EQ(card->GetX(), 40);
    EXPECT_EQ(card->GetY(), 30);
    EXPECT_EQ(card->GetPriority(), 12);
    EXPECT_EQ(caller->GetTimer(), GameTick());
    delete caller;
}
